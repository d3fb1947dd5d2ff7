#include "budget/LeeFichero.h"

#include <QFile>
#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace {

// From this many bytes on, a file is read in pieces: a smaller one reads in less time than its
// threads take to start.
constexpr qint64 LargoEnPiezas = 1024 * 1024;

std::optional<QByteArray> LeeEntero(QFile& archivo) {
    QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

// Exactly largo bytes from desde on, through a handle of its own; false when fewer are there.
bool LeePieza(const QString& fichero, qint64 desde, qint64 largo, char* destino) {
    QFile archivo(fichero);
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !archivo.seek(desde)) {
        return false;
    }
    while (largo > 0) {
        const qint64 leidos = archivo.read(destino, largo);
        if (leidos <= 0) {
            return false;
        }
        destino += leidos;
        largo -= leidos;
    }
    return true;
}

// The file's bytes read in about one piece per processor; false when a piece read short.
bool LeePiezas(const QString& fichero, QByteArray& bytes) {
    const qint64 largo = bytes.size();
    const qint64 piezas = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::future<bool>> lecturas;
    lecturas.reserve(static_cast<std::size_t>(piezas));
    for (qint64 pieza = 0; pieza < piezas; ++pieza) {
        const qint64 desde = largo * pieza / piezas;
        const qint64 hasta = largo * (pieza + 1) / piezas;
        lecturas.push_back(
            std::async(std::launch::async, LeePieza, fichero, desde, hasta - desde, bytes.data() + desde));
    }
    // Every piece is waited for before bytes may go, also when get() carries over a thread's
    // exception: a future of std::async waits for its thread when it is destroyed.
    bool leidas = true;
    for (std::future<bool>& lectura : lecturas) {
        leidas = lectura.get() && leidas;
    }
    return leidas;
}

} // namespace

std::optional<QByteArray> LeeFichero(const QString& fichero) {
    QFile archivo(fichero);
    if (!archivo.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // A file that is not a regular one tells no size, and is read the plain way.
    const qint64 largo = archivo.size();
    if (largo < LargoEnPiezas) {
        return LeeEntero(archivo);
    }
    QByteArray bytes(largo, Qt::Uninitialized);
    if (LeePiezas(fichero, bytes)) {
        return bytes;
    }
    // A piece read short: the file changed, or went, while it was read. It is read again whole, as a
    // small one is: its reader gets the file as it now stands, as it would have had it opened the
    // file a moment later, rather than a buffer partly filled, and an error only if that fails too.
    bytes = QByteArray();
    return LeeEntero(archivo);
}
