#include "wizard/NombresPropiedadesFIE.h"

#include "budget/Numeros.h"
#include "wizard/LineasFIE.h"

void ExportaNombresPropiedades(const TNombresPropiedades& nombres, QStringList& lista) {
    const QStringList lineas{
        QStringLiteral("CAPITULOS"),
        LineaFIE(QStringLiteral("CAPITULO"), nombres.Capitulo),
        LineaFIE(QStringLiteral("SUBCAPITULO"), nombres.SubCapitulo),
        LineaFIE(QStringLiteral("UNIDADOBRA"), nombres.UnidadObra),
        LineaFIE(QStringLiteral("IGNORACAPITULO"), EnteroFIE(BoolToInt(nombres.IgnoraCapitulo))),
        LineaFIE(QStringLiteral("IGNORASUBCAPITULO"), EnteroFIE(BoolToInt(nombres.IgnoraSubCapitulo))),
        LineaFIE(QStringLiteral("IGNORAUNIDADOBRA"), EnteroFIE(BoolToInt(nombres.IgnoraUnidadObra))),
        QStringLiteral("FIN"),
    };
    lista.append(lineas.join(QLatin1Char('\n')));
}

bool LeeNombresPropiedadesFIE(TNombresPropiedades& nombres, const QStringList& lineas, QStringList& errores) {
    TNombresPropiedades bloque;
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
        nombres = bloque;
        bloque.Nulo();
    };
    return LeeBloquesTokenizados(lineas, QStringLiteral("CAPITULOS"),
                                 QStringLiteral("LeeNombresPropiedadesFIE :"), errores, asigna, cierra);
}
