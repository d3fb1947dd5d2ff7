#include "budget/Identificadores.h"

#include "budget/Mensajes.h"

qint64 Genera_GUID() {
    const std::optional<platform::GuidFields> guid = platform::newGuid();
    if (!guid) {
        ApplicationMessageBox(QByteArrayLiteral("Creating GUID failed!"), QByteArray(), 0);
        return 0;
    }
    return DaIdDeGUID(*guid);
}

qint64 DaIdDeGUID(const platform::GuidFields& guid) {
    const quint32 suma = guid.data1 + quint32(guid.data2) + quint32(guid.data3);
    return static_cast<qint64>(suma);
}
