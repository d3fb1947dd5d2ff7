#include "budget/LeeFichero.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

// Bytes that repeat nowhere, so that a piece read into the wrong place, or twice, shows.
QByteArray Azar(qsizetype largo) {
    std::mt19937 azar(static_cast<unsigned>(largo));
    QByteArray bytes(largo, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = static_cast<char>(azar());
    }
    return bytes;
}

// Small files are read whole, large ones in pieces whose ends fall at no round number.
TEST(LeeFichero, GivesExactlyTheFilesBytes) {
    QTemporaryDir carpeta;
    for (const qsizetype largo : {0, 1, 1024 * 1024 - 1, 1024 * 1024, 5 * 1024 * 1024 + 7}) {
        SCOPED_TRACE(largo);
        const QByteArray contenido = Azar(largo);
        QFile fichero(carpeta.filePath(QStringLiteral("f.bc3")));
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(fichero.write(contenido), largo);
        fichero.close();
        const std::optional<QByteArray> leidos = LeeFichero(fichero.fileName());
        ASSERT_TRUE(leidos);
        EXPECT_TRUE(*leidos == contenido);
    }
}

} // namespace
