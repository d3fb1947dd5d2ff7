// The work file of a relation document.
#include "budget/Numeros.h"
#include "platform/FileReplace.h"
#include "platform/FreedMemory.h"
#include "platform/Pieces.h"
#include "platform/TextFile.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/LineasFIE.h"

#include <QFileInfo>
#include <future>
#include <utility>
#include <vector>

namespace {

// From this many relations on, their blocks are made on several threads.
constexpr qsizetype BloquesEnPiezasDesde = 64;

// The work file's bytes: the lines of its header, then the relations' blocks, made and encoded in
// pieces, each on a thread of its own: a block with a photo runs to megabytes, and a job's blocks
// together to hundreds of them.
QByteArray DaBytesFIE(const QStringList& cabecera, const TTodosCasaCapitulo& casas) {
    platform::CodePageLines lineas;
    for (const QString& linea : cabecera)
        lineas.append(linea);
    const auto codifica = [&casas](qsizetype desde, qsizetype hasta) {
        platform::CodePageLines bloques;
        for (qsizetype posicion = desde; posicion < hasta; ++posicion)
            bloques.append(casas.DaCasaCapituloPosicion(static_cast<int>(posicion))->DaBloque());
        return bloques.bytes();
    };
    const qsizetype total = casas.DaTotal();
    std::vector<QByteArray> partes{lineas.bytes()};
    for (auto& pieza : platform::startInPieces(
             total, total >= BloquesEnPiezasDesde ? std::launch::async : std::launch::deferred, codifica))
        partes.push_back(pieza.get());
    qsizetype largo = 0;
    for (const QByteArray& parte : partes)
        largo += parte.size();
    QByteArray bytes;
    bytes.reserve(largo);
    for (QByteArray& parte : partes)
        bytes += std::exchange(parte, QByteArray());
    return bytes;
}

} // namespace

bool TEstructuraCompletaCasaCapitulo::Exporta(const QString& fichero) {
    if (fichero.isEmpty())
        return true;
    QStringList cabecera;
    ExportaNombreFicheroBC3(cabecera);
    NombresPropiedades.Exporta(cabecera);
    const bool escrito = platform::replaceFile(fichero, DaBytesFIE(cabecera, TodosCasaCapitulo)) ==
                         platform::FileWriteError::None;
    // The bytes of a job with photos come to hundreds of megabytes, made on several threads.
    platform::returnFreedMemory();
    return escrito;
}

void TEstructuraCompletaCasaCapitulo::ExportaLista(QStringList& lista) const {
    lista.clear();
    ExportaNombreFicheroBC3(lista);
    NombresPropiedades.Exporta(lista);
    TodosCasaCapitulo.Exporta(lista);
}

void TEstructuraCompletaCasaCapitulo::ExportaNombreFicheroBC3(QStringList& lista) const {
    lista.append(QStringLiteral("CABECERA"));
    lista.append(QStringLiteral("NOMBREFICHEROBC3,") + ValorFIE(NombreFicheroBC3));
    lista.append(QStringLiteral("IMPORTETOTALBC3,") + NumeroFIE(TruncaAReal(ImporteTotalBC3), 2));
    lista.append(QStringLiteral("FIN"));
}

TLecturaFIE TEstructuraCompletaCasaCapitulo::LeeFicheroFIE(const QString& fichero, bool* conCabecera) {
    if (fichero.isEmpty() || !QFileInfo(fichero).isFile())
        return TLecturaFIE::SinFichero;
    std::optional<QStringList> lineas = platform::readTextLines(fichero);
    if (!lineas)
        return TLecturaFIE::Ilegible;
    if (conCabecera)
        *conCabecera = lineas->contains(QStringLiteral("CABECERA"));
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
