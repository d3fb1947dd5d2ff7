// The work file of a relation document.
#include "budget/Numeros.h"
#include "platform/FileReplace.h"
#include "platform/FreedMemory.h"
#include "platform/TextFile.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/LineasFIE.h"

#include <QFileInfo>

// Each relation's block is encoded as soon as it is made: a block with a photo runs to
// megabytes, and a job's blocks together to hundreds of them.
bool TEstructuraCompletaCasaCapitulo::Exporta(const QString& fichero) {
    if (fichero.isEmpty())
        return true;
    platform::CodePageLines texto;
    RecorreElementos([&texto](const QString& elemento) { texto.append(elemento); });
    return platform::replaceFile(fichero, texto.bytes()) == platform::FileWriteError::None;
}

void TEstructuraCompletaCasaCapitulo::ExportaLista(QStringList& lista) const {
    lista.clear();
    RecorreElementos([&lista](const QString& elemento) { lista.append(elemento); });
}

void TEstructuraCompletaCasaCapitulo::RecorreElementos(
    const std::function<void(const QString&)>& elemento) const {
    QStringList cabecera;
    ExportaNombreFicheroBC3(cabecera);
    NombresPropiedades.Exporta(cabecera);
    for (const QString& linea : std::as_const(cabecera))
        elemento(linea);
    for (int posicion = 0; posicion < TodosCasaCapitulo.DaTotal(); ++posicion)
        elemento(TodosCasaCapitulo.DaCasaCapituloPosicion(posicion)->DaBloque());
}

void TEstructuraCompletaCasaCapitulo::ExportaNombreFicheroBC3(QStringList& lista) const {
    lista.append(QStringLiteral("CABECERA"));
    lista.append(QStringLiteral("NOMBREFICHEROBC3,") + ValorFIE(NombreFicheroBC3));
    lista.append(QStringLiteral("IMPORTETOTALBC3,") + NumeroFIE(TruncaAReal(ImporteTotalBC3), 2));
    lista.append(QStringLiteral("FIN"));
}

TLecturaFIE TEstructuraCompletaCasaCapitulo::LeeFicheroFIE(const QString& fichero) {
    if (fichero.isEmpty() || !QFileInfo(fichero).isFile())
        return TLecturaFIE::SinFichero;
    std::optional<QStringList> lineas = platform::readTextLines(fichero);
    if (!lineas)
        return TLecturaFIE::Ilegible;
    const bool leido = LeeEstructuraCompletaCasaCapituloLista(*lineas, Errores);
    // The lines and the photos' decoding of a job with photos come to hundreds of megabytes.
    lineas.reset();
    platform::returnFreedMemory();
    return leido ? TLecturaFIE::Leido : TLecturaFIE::ConErrores;
}

bool TEstructuraCompletaCasaCapitulo::LeeEstructuraCompletaCasaCapituloFIE(const QString& fichero) {
    return LeeFicheroFIE(fichero) == TLecturaFIE::Leido;
}

bool TEstructuraCompletaCasaCapitulo::LeeEstructuraCompletaCasaCapituloLista(const QStringList& lineas,
                                                                             QStringList& errores) {
    Nulo();
    LeeNombreFicheroBC3(lineas, errores);
    NombresPropiedades.LeeNombresPropiedadesFIE(lineas, errores);
    return TodosCasaCapitulo.LeeCasaCapituloFIE(lineas, errores);
}

bool TEstructuraCompletaCasaCapitulo::LeeNombreFicheroBC3(const QStringList& lineas, QStringList& errores) {
    QString nombre;
    const auto asigna = [&](const QString& clave, const QString& valor) {
        // Some work files carry the name under a misspelt key.
        if (clave == QLatin1String("NOMBREFICHEROBC3") || clave == QLatin1String("NOBREFICHEROBC3"))
            nombre = valor;
        else if (clave == QLatin1String("IMPORTETOTALBC3"))
            ImporteTotalBC3 = DaReal(valor);
        else
            return false;
        return true;
    };
    const auto cierra = [&] {
        NombreFicheroBC3 = nombre;
        nombre.clear();
    };
    return LeeBloquesTokenizados(lineas, QStringLiteral("CABECERA"), QStringLiteral("LeeNombreFicheroBC3 :"),
                                 errores, asigna, cierra);
}
