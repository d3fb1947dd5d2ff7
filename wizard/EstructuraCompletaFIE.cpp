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
#include <vector>

namespace {

// From this many relations on, their blocks are made on several threads.
constexpr qsizetype BloquesEnPiezasDesde = 64;

// The work file's bytes, in parts: the lines of its header, then each relation's block, written
// as they are, never joined: a block with a photo runs to megabytes, and a job's blocks together
// to hundreds of them. The blocks are made and encoded in pieces, each on a thread of its own, into
// parts whose memory is taken and freed on this thread: what a thread of the pieces takes stays
// with its own heap when freed, where no giving back of freed memory reaches it.
QByteArrayList DaBytesFIE(const QStringList& cabecera, const TTodosCasaCapitulo& casas) {
    platform::CodePageLines lineas;
    for (const QString& linea : cabecera)
        lineas.append(linea);
    const qsizetype total = casas.DaTotal();
    const std::launch lanzamiento =
        total >= BloquesEnPiezasDesde ? std::launch::async : std::launch::deferred;
    const auto casa = [&casas](qsizetype posicion) {
        return casas.DaCasaCapituloPosicion(static_cast<int>(posicion));
    };
    std::vector<qsizetype> largos(static_cast<std::size_t>(total));
    platform::runInPieces(total, lanzamiento, [&](qsizetype desde, qsizetype hasta) {
        for (qsizetype posicion = desde; posicion < hasta; ++posicion)
            largos[static_cast<std::size_t>(posicion)] = casa(posicion)->DaLargoBloque();
    });
    QByteArrayList partes{lineas.bytes()};
    partes.reserve(total + 1);
    for (const qsizetype largo : largos) {
        partes.append(QByteArray());
        partes.back().reserve(largo);
    }
    QByteArray* const bloques = partes.data() + 1;
    platform::runInPieces(total, lanzamiento, [&](qsizetype desde, qsizetype hasta) {
        for (qsizetype posicion = desde; posicion < hasta; ++posicion)
            casa(posicion)->CodificaBloque(bloques[posicion]);
    });
    return partes;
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
