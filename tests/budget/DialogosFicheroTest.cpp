/*
 * Checks the budget file dialogs through a RecordingMessageService. AsignaFiltro must give the
 * same three-format filter for either flag. PideFichero and PideFicheroGuardar must pass the
 * filter, starting folder and default extension B5D, and return the chosen file and filter index.
 * On an empty answer they return false and leave their outputs unchanged.
 */
#include "budget/DialogosFichero.h"

#include "platform/RecordingMessageService.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QString Filtros = QStringLiteral("Archivos B5D|*.B5D|Archivos BC3|*.BC3|Archivos Excel|*.xlsx");

TEST(DialogosFichero, AsignaFiltroOfreceLosTresFormatos) {
    EXPECT_EQ(AsignaFiltro(false), Filtros);
    EXPECT_EQ(AsignaFiltro(true), Filtros);
}

// An empty filter argument means AsignaFiltro's filter, and an empty folder is passed through as
// empty.
TEST(DialogosFichero, PideFicheroPideConElFiltroDadoOElDeAsignaFiltro) {
    platform::RecordingMessageService mensajes;
    mensajes.openFileAnswer = QStringLiteral("/obras/a.bc3");
    QString fichero = QStringLiteral("antes");
    EXPECT_TRUE(PideFichero(fichero, QString(), QStringLiteral("/obras"), true));
    EXPECT_EQ(fichero, QStringLiteral("/obras/a.bc3"));
    EXPECT_TRUE(PideFichero(fichero, QStringLiteral("Solo BC3|*.bc3"), QString(), false));
    ASSERT_EQ(mensajes.openRequests.size(), 2);
    EXPECT_EQ(mensajes.openRequests[0].filter, Filtros);
    EXPECT_EQ(mensajes.openRequests[0].initialPath, QStringLiteral("/obras"));
    EXPECT_EQ(mensajes.openRequests[0].defaultExtension, QStringLiteral("B5D"));
    EXPECT_EQ(mensajes.openRequests[1].filter, QStringLiteral("Solo BC3|*.bc3"));
    EXPECT_TRUE(mensajes.openRequests[1].initialPath.isEmpty());

    // A cleared answer acts as a cancelled dialog: false is returned and fichero keeps its earlier
    // value.
    mensajes.openFileAnswer.clear();
    EXPECT_FALSE(PideFichero(fichero, QString(), QString(), false));
    EXPECT_EQ(fichero, QStringLiteral("/obras/a.bc3"));
}

TEST(DialogosFichero, PideFicheroGuardarDaElFiltroElegido) {
    platform::RecordingMessageService mensajes;
    mensajes.saveFileAnswer = QStringLiteral("/obras/b.BC3");
    mensajes.saveFilterAnswer = 2;
    QString fichero;
    qint32 indice = 0;
    EXPECT_TRUE(PideFicheroGuardar(fichero, indice));
    EXPECT_EQ(fichero, QStringLiteral("/obras/b.BC3"));
    EXPECT_EQ(indice, 2);
    ASSERT_EQ(mensajes.saveRequests.size(), 1);
    EXPECT_EQ(mensajes.saveRequests[0].filter, Filtros);
    EXPECT_EQ(mensajes.saveRequests[0].defaultExtension, QStringLiteral("B5D"));

    // On a cancelled save, both the file and the index keep their values from the previous call.
    mensajes.saveFileAnswer.clear();
    EXPECT_FALSE(PideFicheroGuardar(fichero, indice));
    EXPECT_EQ(fichero, QStringLiteral("/obras/b.BC3"));
    EXPECT_EQ(indice, 2);
}

} // namespace
