/*
 * Makes and reads the numeric ids of concepts and nodes.
 */
#include "budget/Identificadores.h"

#include "budget/Mensajes.h"
#include "budget/Numeros.h"

qint64 Genera_GUID() {
    const std::optional<platform::GuidFields> guid = platform::newGuid();
    if (!guid) {
        ApplicationMessageBox(QByteArrayLiteral("Creating GUID failed!"), QByteArray(), 0);
        return 0;
    }
    return DaIdDeGUID(*guid);
}

qint64 DaIdDeGUID(const platform::GuidFields& guid) {
    // The sum wraps at 2^32, so the id stays within 32 bits.
    const quint32 suma = guid.data1 + quint32(guid.data2) + quint32(guid.data3);
    return static_cast<qint64>(suma);
}

qint64 LeePuntero(const QString& texto) {
    // Through a double, ids above 2^53 would come back as a neighbour.
    bool entero = false;
    // Text like "12.7", or an overflowing whole number, fails here and is read through a double.
    const qint64 puntero = texto.toLongLong(&entero, 10);
    return entero ? puntero : TruncaAEntero64(DaReal(texto));
}
