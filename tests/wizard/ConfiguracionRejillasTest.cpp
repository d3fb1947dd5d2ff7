/*
 * Tests the file where the wizard keeps its grid layouts: on each run the file gets version 7 and
 * one layout text for each of the three grids, and the widths in a version 7 file are applied at
 * the next start. Each test builds a RejillasDePrueba inside a scope and reads the file with Lee
 * only after that scope ends, or builds a second one to see the widths it restored. Disposicion
 * makes the layout texts that the file holds. The RecordingMessageService counts the beeps given
 * for texts that do not fit.
 */
#include "platform/Grid.h"
#include "platform/RecordingMessageService.h"
#include "host/driver/GridDriver.h"
#include "tests/support/QtPrinters.h"
#include "tests/wizard/RejillasDePrueba.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The widths of a 20-column layout text: the given ones, then 68.
QString Disposicion(QList<int> anchos, int columnas = TotalColumnas) {
    // Three comma lists are joined as count#widths#indexes#ones. Columns past the given widths get
    // 68, and the indexes run in order. For example, Disposicion({32}, 2) gives "2#32,68#0,1#1,1".
    QStringList partes[3];
    for (int columna = 0; columna < columnas; ++columna) {
        partes[0].append(QString::number(columna < anchos.size() ? anchos[columna] : 68));
        partes[1].append(QString::number(columna));
        partes[2].append(QStringLiteral("1"));
    }
    return QString::number(columnas) + u'#' + partes[0].join(u',') + u'#' + partes[1].join(u',') + u'#' +
           partes[2].join(u',');
}

class ConfiguracionRejillas : public ::testing::Test {
protected:
    // Each test starts with no file, so one left by an earlier test never decides the widths that
    // are expected.
    void SetUp() override { QFile::remove(Fichero()); }

    static QString Fichero() { return NombreTemporal(QStringLiteral("rejilla.cfg")); }

    static void Escribe(const QByteArray& contenido) {
        QFile fichero(Fichero());
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(contenido);
    }

    // A missing file reads as an empty array, so the size checks fail instead of reading stale
    // bytes.
    static QByteArray Lee() {
        QFile fichero(Fichero());
        return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
    }

    // The file with version 7 and the three texts.
    static void EscribeVersion(int version, const QString& casar, const QString& mediciones,
                               const QString& informes) {
        // %1 takes the version first, and then one multi-argument arg fills %2 to %4 in a single
        // pass. This way a '%' inside a layout text is never taken for a placeholder.
        Escribe(QStringLiteral(
                    "[Configuracion]\r\nVersion=%1\r\nRejilla_Casar_Datos=%2\r\nRejilla_Mediciones=%3\r\n"
                    "Rejilla_Informes=%4\r\n")
                    .arg(version)
                    .arg(casar, mediciones, informes)
                    .toLatin1());
    }

    platform::RecordingMessageService mensajes;
};

TEST_F(ConfiguracionRejillas, TheFileNamesEveryGridAndKeepsItsOutOfSightColumnsOneWide) {
    {
        // The wizard must be gone before the file is read, which is why this block has its own
        // scope.
        RejillasDePrueba prueba(2, true);
        EXPECT_EQ(prueba.asistente->NombreConfiguracion(),
                  qEnvironmentVariable("TMPDIR") + QStringLiteral("/rejilla.cfg"));
        EXPECT_EQ(prueba.asistente->Rejilla_Casar->columnWidth(ColIFC), 230);
    }
    const QList<QByteArray> lineas = Lee().split('\n');
    // Five CRLF-ended lines split on '\n' give six pieces, and the last piece is empty.
    ASSERT_EQ(lineas.size(), 6);
    EXPECT_EQ(lineas[0], QByteArray("[Configuracion]\r"));
    EXPECT_EQ(lineas[1], QByteArray("Version=7\r"));
    // In the relation grid the out-of-sight columns are saved 1 wide and never 0, while the
    // columns that were shown keep their built widths, such as 230 for ColIFC.
    EXPECT_EQ(
        lineas[2],
        "Rejilla_Casar_Datos=" +
            Disposicion({32, 230, 230, 68, 40, 50, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}).toLatin1() +
            '\r');
    EXPECT_EQ(lineas[3],
              "Rejilla_Mediciones=" +
                  Disposicion({32, 68, 68, 68, 68, 1, 68, 68, 68, 68, 68, 68, 68, 68, 68, 68, 1, 1, 1, 1})
                      .toLatin1() +
                  '\r');
    // The report grid has only 10 columns: its first is 32 wide and the other nine get 68.
    EXPECT_EQ(lineas[4], "Rejilla_Informes=" + Disposicion({32}, 10).toLatin1() + '\r');
    EXPECT_EQ(lineas[5], QByteArray());
    EXPECT_EQ(mensajes.beeps, 0);
}

TEST_F(ConfiguracionRejillas, AColumnTheUserWidenedIsAsWideAtTheNextStart) {
    {
        RejillasDePrueba prueba(2, true);
        // The dragged width is saved when this wizard ends, so the second wizard below must show
        // 300.
        griddriver::dragColumnBorder(*prueba.asistente->Rejilla_Casar, ColIFC, 300);
    }
    RejillasDePrueba prueba(2, true);
    platform::Grid& rejilla = *prueba.asistente->Rejilla_Casar;
    EXPECT_EQ(rejilla.columnWidth(ColIFC), 300);
    // A column saved 1 wide comes back 1 wide, and it only drops to 0 when the grid is filled.
    EXPECT_EQ(rejilla.columnWidth(ColPrecio), 1);
    prueba.asistente->Pasa_TodosCasaCapitulo_Rejilla(rejilla, TModoRejilla::Casar);
    EXPECT_EQ(rejilla.columnWidth(ColPrecio), 0) << "the first fill puts it out of sight again";
    EXPECT_EQ(mensajes.beeps, 0);
}

TEST_F(ConfiguracionRejillas, OnlyAVersion7FileIsAppliedAndEveryRunWritesVersion7) {
    // Versions 6, 0 and 8 all lose their 300, so ColIFC stays at the built 230, yet each run
    // rewrites the file as version 7.
    for (const int version : {6, 0, 8}) {
        EscribeVersion(version, Disposicion({32, 230, 300}), Disposicion({}), Disposicion({}, 10));
        {
            RejillasDePrueba prueba(2, true);
            EXPECT_EQ(prueba.asistente->Rejilla_Casar->columnWidth(ColIFC), 230) << version;
        }
        EXPECT_TRUE(Lee().startsWith("[Configuracion]\r\nVersion=7\r\n")) << version;
    }
    EXPECT_EQ(mensajes.beeps, 0);
}

TEST_F(ConfiguracionRejillas, ATextThatDoesNotFitBeepsOnceAndLeavesItsGridAndTheNextAsBuilt) {
    // Each case holds the expected first-column widths of the three grids and the number of beeps.
    // When one text does not fit, that grid and every grid after it keep their built widths (230,
    // 68 and 32 here), even if their own texts fit.
    struct Caso {
        const char* que;
        QString casar;
        QString mediciones;
        int anchoCasar;
        int anchoMediciones;
        int anchoInformes;
        int pitidos;
    };
    const QString casar = Disposicion({32, 230, 300}), informes = Disposicion({40}, 10);
    const Caso casos[] = {
        {"all fit", casar, Disposicion({32, 90}), 300, 90, 40, 0},
        {"the measurement grid's has 19 columns", casar, Disposicion({32, 90}, 19), 300, 68, 32, 1},
        {"the relation grid's has a hidden column",
         Disposicion({32, 230, 300}).replace(QStringLiteral("#1,1,"), QStringLiteral("#1,0,")),
         Disposicion({32, 90}), 230, 68, 32, 1},
        {"the relation grid's is missing", QString(), Disposicion({32, 90}), 230, 68, 32, 1},
    };
    for (const Caso& caso : casos) {
        EscribeVersion(7, caso.casar, caso.mediciones, informes);
        // The counter is reset so that each case counts only its own beeps.
        mensajes.beeps = 0;
        RejillasDePrueba prueba(2, true);
        EXPECT_EQ(prueba.asistente->Rejilla_Casar->columnWidth(ColIFC), caso.anchoCasar) << caso.que;
        EXPECT_EQ(prueba.asistente->Rejilla_Mediciones->columnWidth(1), caso.anchoMediciones) << caso.que;
        EXPECT_EQ(prueba.asistente->RejillaInformes->columnWidth(0), caso.anchoInformes) << caso.que;
        EXPECT_EQ(mensajes.beeps, caso.pitidos) << caso.que;
    }
}

TEST_F(ConfiguracionRejillas, KeysAndSectionsOfOthersStay) {
    // This file has a section and a key that belong to others, plus an old version number.
    Escribe("[Otros]\r\nClave=valor\r\n[Configuracion]\r\nPropia=1\r\nVersion=6\r\n");
    { RejillasDePrueba prueba(0, true); }
    const QByteArray contenido = Lee();
    EXPECT_TRUE(contenido.startsWith("[Otros]\r\nClave=valor\r\n[Configuracion]\r\nPropia=1\r\nVersion=7\r\n"
                                     "Rejilla_Casar_Datos=20#"));
    // Every line end in the file is CRLF: if a bare '\n' were written, the two counts would
    // differ.
    EXPECT_EQ(contenido.count("\r\n"), contenido.count('\n'));
}

} // namespace
