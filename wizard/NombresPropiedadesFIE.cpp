// The property-name block of the work file.
#include "budget/NombresPropiedades.h"
#include "budget/Numeros.h"
#include "wizard/LineasFIE.h"

// Writes a block that opens with "CAPITULOS" and closes with "FIN", which is what
// LeeNombresPropiedadesFIE looks for.
void TNombresPropiedades::Exporta(QStringList& lista) const {
    const QStringList lineas{
        QStringLiteral("CAPITULOS"),
        LineaFIE(QStringLiteral("CAPITULO"), Capitulo),
        LineaFIE(QStringLiteral("SUBCAPITULO"), SubCapitulo),
        LineaFIE(QStringLiteral("UNIDADOBRA"), UnidadObra),
        LineaFIE(QStringLiteral("IGNORACAPITULO"), EnteroFIE(BoolToInt(IgnoraCapitulo))),
        LineaFIE(QStringLiteral("IGNORASUBCAPITULO"), EnteroFIE(BoolToInt(IgnoraSubCapitulo))),
        LineaFIE(QStringLiteral("IGNORAUNIDADOBRA"), EnteroFIE(BoolToInt(IgnoraUnidadObra))),
        QStringLiteral("FIN"),
    };
    // The block goes in as one list item, its lines joined by newlines.
    lista.append(lineas.join(QLatin1Char('\n')));
}

bool TNombresPropiedades::LeeNombresPropiedadesFIE(const QStringList& lineas, QStringList& errores) {
    // Collects one block's keys; a key the block lacks keeps the value bloque had before, so it
    // never takes a value from the wizard's current choice.
    TNombresPropiedades bloque;
    // Returning false for an unknown key makes LeeBloquesTokenizados add "LeeNombresPropiedadesFIE
    // :" and the key to errores.
    const auto asigna = [&](const QString& clave, const QString& valor) {
        if (clave == QLatin1String("CAPITULO"))
            bloque.Capitulo = valor;
        else if (clave == QLatin1String("SUBCAPITULO"))
            bloque.SubCapitulo = valor;
        else if (clave == QLatin1String("UNIDADOBRA"))
            bloque.UnidadObra = valor;
        else if (clave == QLatin1String("IGNORACAPITULO"))
            bloque.IgnoraCapitulo = IntToBool(DaEntero(valor));
        else if (clave == QLatin1String("IGNORASUBCAPITULO"))
            bloque.IgnoraSubCapitulo = IntToBool(DaEntero(valor));
        else if (clave == QLatin1String("IGNORAUNIDADOBRA"))
            bloque.IgnoraUnidadObra = IntToBool(DaEntero(valor));
        else
            return false;
        return true;
    };
    const auto cierra = [&] {
        *this = bloque;
        bloque.Nulo();
    };
    // True when any key was unknown. With no "CAPITULOS" line, cierra never runs and *this is left
    // as it was.
    return LeeBloquesTokenizados(lineas, QStringLiteral("CAPITULOS"),
                                 QStringLiteral("LeeNombresPropiedadesFIE :"), errores, asigna, cierra);
}
