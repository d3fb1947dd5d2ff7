/*
 * Drives the wizard's traceability report page through its buttons. It covers building the table
 * from the document's relations, the page layout, and exporting the table as a workbook. A
 * recording message service answers the save dialog and records the messages shown and the files
 * opened. Expected rows appear once as grid texts and once as typed workbook cells
 * (FilasAprobadas), and the written file is read back by two separate readers. Export failures are
 * forced through a missing folder and a file size limit; in both, the previous file must survive
 * and nothing may be opened.
 */
#include "wizard/TablaTrazabilidad.h"

#include "platform/RecordingMessageService.h"
#include "tests/support/ScopedFileSizeLimit.h"
#include "tests/support/ScopedLocale.h"
#include "tests/wizard/RejillasDePrueba.h"
#include "tests/workbook/readers/LibreOfficeCsv.h"
#include "tests/workbook/readers/XlrdReader.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

using workbook::Cell;
using workbook::SheetRow;

// Reads the literal as UTF-8, which the accented summaries and the euro sign need.
QString t(const char* texto) {
    return QString::fromUtf8(texto);
}

const SheetRow Cabeceras{t("BC3"),         t("IFC"),          t("Resumen"),
                         t("Precio"),      t("Unidades BC3"), t("Unidades IFC"),
                         t("Importe BC3"), t("Importe IFC"),  t("% Diferencia")};

// The approved relations that are not annulled, as the workbook holds them.
const QList<SheetRow> FilasAprobadas{
    Cabeceras,
    {t("01 | 02 | A"), t("01 | 02 | A"), t("Muro A"), 12.5, 10.0, 8.0, 125.0, 100.0, -20.0},
    {t("01 | 09 | P"), t("01 | 09 | P"), t("Hormigón ñ €"), 3.0, 2.0, 2.5, 6.0, 7.5, 25.0},
    {t("01 | 03 | Z"), t("01 | 03 | Z"), t("Sin medición BC3"), 7.0, 0.0, 4.0, 0.0, 28.0, 0.0},
    {t("01 | 07 | S"), QString(), t("007"), 1234.568, 1.0, 0.0, 1234.568, 0.0, -100.0},
};

class TablaTrazabilidad : public ::testing::Test, public RejillasDePrueba {
protected:
    TablaTrazabilidad() : RejillasDePrueba(4) {}

    // Each relation gets units m2 and is approved; callers can withdraw approval or annul it
    // through the returned reference.
    TCasaCapitulo& AnadeNumeros(const char* bc3, const char* ifc, const char* resumen, float precio,
                                float medicionBC3, float medicionIFC, float medicionUsuario = 0) {
        TCasaCapitulo& casa = Anade(bc3, ifc, "m2", resumen);
        casa.Aprobado = true;
        casa.PrecioBC3 = precio;
        casa.MedicionBC3 = medicionBC3;
        casa.MedicionIFC = medicionIFC;
        casa.MedicionUsuario = medicionUsuario;
        return casa;
    }

    // A user quantity that wins, a budget amount of 0, a relation with only its budget side, and
    // two that get no row.
    void LlenaDocumento() {
        // Amounts are price times quantity: 12.5 × 10 = 125 and 12.5 × 8 = 100, so the difference
        // is (100 − 125) / 125 = −20 %.
        AnadeNumeros("01 | 02 | A", "01 | 02 | A", "Muro A", 12.5F, 10, 8);
        // Not approved, so it gets no row.
        AnadeNumeros("01 | 05 | N", "01 | 05 | N", "Sin aprobar", 1, 1, 1).Aprobado = false;
        // The user quantity 2.5 replaces the model's 5: amounts are 3 × 2 = 6 and 3 × 2.5 = 7.5, a
        // difference of +25 %.
        AnadeNumeros("01 | 09 | P", "01 | 09 | P", "Hormigón ñ €", 3, 2, 5, 2.5F);
        // Annulled, so it gets no row although approved.
        AnadeNumeros("01 | 04 | D", "01 | 04 | D", "Anulada", 1, 1, 1).Anulado = true;
        // The budget amount is 0, and the difference shows 0 although the model amount is 7 × 4 =
        // 28.
        AnadeNumeros("01 | 03 | Z", "01 | 03 | Z", "Sin medición BC3", 7, 0, 4);
        // With no model side, the model amount is 0 and the difference −100 %; the price shows as
        // 1234.568.
        AnadeNumeros("01 | 07 | S", "", "007", 1234.5678F, 1, 0);
    }

    // The table is built by pressing the percentage button, as the user would.
    void Porcentaje() { asistente->PorcentajeTrazabilidadButton->click(); }

    // Reads every cell as text, column by column within each row, including the first column,
    // which the expected rows leave empty.
    QList<QStringList> Filas() const {
        QList<QStringList> filas;
        for (int fila = 0; fila < rejilla.rowCount(); ++fila) {
            QStringList textos;
            for (int columna = 0; columna < rejilla.columnCount(); ++columna)
                textos.append(rejilla.cell(columna, fila));
            filas.append(textos);
        }
        return filas;
    }

    // The recording service gives this path back from the save dialog; an empty name stands for a
    // cancelled dialog.
    QString Exporta(const QString& nombre) {
        mensajes.saveFileAnswer = nombre.isEmpty() ? QString() : carpeta.filePath(nombre);
        asistente->ExportaExcelBitBtn->click();
        return mensajes.saveFileAnswer;
    }

    static QByteArray Bytes(const QString& fichero) {
        QFile leido(fichero);
        return leido.open(QIODevice::ReadOnly) ? leido.readAll() : QByteArray();
    }

    // English locale, so the grid numbers in the expected texts use a decimal point.
    ScopedLocale locale{"en_US"};
    platform::RecordingMessageService mensajes;
    QTemporaryDir carpeta;
    // Bound once the base class has built the wizard; it names the report grid for the whole test.
    platform::Grid& rejilla = *asistente->RejillaInformes;
};

TEST_F(TablaTrazabilidad, OneRowForEachApprovedRelationNotAnnulledWithItsAmounts) {
    LlenaDocumento();
    Porcentaje();
    // Building the table also switches to the grid tab.
    EXPECT_EQ(asistente->PrincipalPageControl->currentWidget(), asistente->RejillaTabSheet);
    const QList<QStringList> esperadas{
        QStringLiteral(
            ",BC3,IFC,Resumen,Precio,Unidades BC3,Unidades IFC,Importe BC3,Importe IFC,% Diferencia")
            .split(u','),
        QStringLiteral(",01 | 02 | A,01 | 02 | A,Muro A,12.5,10,8,125,100,-20").split(u','),
        QStringLiteral(",01 | 09 | P,01 | 09 | P,Hormigón ñ €,3,2,2.5,6,7.5,25").split(u','),
        QStringLiteral(",01 | 03 | Z,01 | 03 | Z,Sin medición BC3,7,0,4,0,28,0").split(u','),
        QStringLiteral(",01 | 07 | S,,007,1234.568,1,0,1234.568,0,-100").split(u','),
    };
    EXPECT_EQ(Filas(), esperadas);
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());

    Porcentaje();
    EXPECT_EQ(Filas(), esperadas) << "a second press builds the same table";
}

TEST_F(TablaTrazabilidad, PageSixIsReadOnlyWithItsNumbersOnTheRight) {
    // Every column is read-only; the columns from InfPrecio onward hold numbers and are
    // right-aligned.
    for (int columna = 0; columna < TotalColumnasInforme; ++columna) {
        EXPECT_TRUE(rejilla.isReadOnly(columna, 1)) << columna;
        const bool numero = columna >= InfPrecio;
        EXPECT_EQ(rejilla.cellAlignment(columna, 1) & Qt::AlignRight,
                  numero ? Qt::AlignRight : Qt::Alignment())
            << columna;
    }
    EXPECT_EQ(asistente->ExportaExcelBitBtn->text(), QStringLiteral("&Excel"));
    EXPECT_EQ(asistente->ExportaExcelBitBtn->size(), QSize(100, 32));
    EXPECT_FALSE(asistente->ExportaExcelBitBtn->icon().isNull());
    EXPECT_EQ(asistente->PanelRejillaInformes->height(), 44);
}

TEST_F(TablaTrazabilidad, WithoutApprovedRelationsOnlyTheHeadersStayAndTheUserIsTold) {
    LlenaDocumento();
    Porcentaje();
    // Approval is withdrawn after a first build, so the second build must also remove the earlier
    // rows.
    for (int i = 0; i < Casas().DaTotal(); ++i)
        Casas().DaCasaCapituloPosicion(i)->Aprobado = false;
    Porcentaje();
    EXPECT_EQ(rejilla.rowCount(), 1);
    EXPECT_EQ(rejilla.cell(InfDiferencia, 0), QStringLiteral("% Diferencia"));
    EXPECT_EQ(mensajes.messagesShown, QStringList{QStringLiteral("No hay ninguna partida aprobada")});
}

// Only a numeric column's whole number text becomes a number, in the user's locale; codes and
// summaries stay texts.
TEST_F(TablaTrazabilidad, TheSheetTakesNumbersOnlyFromNumberColumns) {
    // With a decimal comma, "12,5" would read as a number, yet as a summary it stays text. The
    // amounts are 12.5 × 2 = 25 and 0, giving −100 %.
    const ScopedLocale coma("es_ES");
    AnadeNumeros("01 | 02 | A", "01 | 02 | A", "12,5", 12.5F, 2, 0);
    // An infinite price has no number to write, so its cell stays the text "INF".
    AnadeNumeros("01 | 02 | B", "", "007", std::numeric_limits<float>::infinity(), 1, 1);
    Porcentaje();
    const workbook::Sheet hoja = DaHojaTrazabilidad(rejilla);
    EXPECT_EQ(hoja.name, QStringLiteral("Trazabilidad"));
    ASSERT_EQ(hoja.rows.size(), 3);
    EXPECT_EQ(hoja.rows[0], Cabeceras);
    EXPECT_EQ(hoja.rows[1],
              (SheetRow{t("01 | 02 | A"), t("01 | 02 | A"), t("12,5"), 12.5, 2.0, 0.0, 25.0, 0.0, -100.0}));
    EXPECT_EQ(hoja.rows[2][2], Cell(t("007")));
    EXPECT_EQ(hoja.rows[2][3], Cell(t("INF"))) << "no number, so a text";
}

// The workbook read back by xlrd: one sheet, the headers, every text and number; the file that
// was there is replaced, and the written one opened.
TEST_F(TablaTrazabilidad, ExcelWritesTheTableAsAWorkbookAndOpensIt) {
    LlenaDocumento();
    Porcentaje();
    // A file with other content already sits at the target, so the test can show it is replaced.
    QFile viejo(carpeta.filePath(QStringLiteral("trazabilidad.xls")));
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("viejo");
    viejo.close();
    const QString fichero = Exporta(QStringLiteral("trazabilidad.xls"));
    ASSERT_EQ(mensajes.saveRequests.size(), 1);
    EXPECT_EQ(mensajes.saveRequests[0].filter, QStringLiteral("Archivos excel|*.xls|Todos los archivos|*.*"));
    EXPECT_EQ(mensajes.saveRequests[0].defaultExtension, QStringLiteral("xls"));
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
    EXPECT_EQ(mensajes.openedFiles, QStringList{fichero});

    // The read-back must find one sheet named Trazabilidad holding exactly the expected typed
    // rows.
    const QList<workbook_tests::ReadWorkbook> leidos = workbook_tests::readWithXlrd({fichero});
    ASSERT_EQ(leidos.size(), 1);
    ASSERT_EQ(leidos[0].sheets.size(), 1);
    EXPECT_EQ(leidos[0].sheets[0].name, QStringLiteral("Trazabilidad"));
    EXPECT_EQ(leidos[0].sheets[0].rows, FilasAprobadas);
}

TEST_F(TablaTrazabilidad, ATableWithoutRowsExportsItsHeaders) {
    Porcentaje();
    const QString fichero = Exporta(QStringLiteral("vacia.xls"));
    const QList<workbook_tests::ReadWorkbook> leidos = workbook_tests::readWithXlrd({fichero});
    ASSERT_EQ(leidos.size(), 1);
    EXPECT_EQ(leidos[0].sheets[0].rows, QList<SheetRow>{Cabeceras});
}

// Nothing is opened after a failure, and a workbook that was there stays as it was.
TEST_F(TablaTrazabilidad, AnExportThatFailsIsSaidAndKeepsTheFileThatWasThere) {
    LlenaDocumento();
    Porcentaje();
    // The folder does not exist, so the file cannot be created and the message gives that reason.
    const QString perdido = Exporta(QStringLiteral("no-existe/trazabilidad.xls"));
    EXPECT_EQ(mensajes.messagesShown,
              QStringList{QStringLiteral("No se pudo grabar el libro :") + perdido +
                          QStringLiteral("\nNo se puede crear el fichero en esa carpeta.")});
    EXPECT_FALSE(QFile::exists(perdido));

    const QString fichero = Exporta(QStringLiteral("trazabilidad.xls"));
    const QByteArray escrito = Bytes(fichero);
    ASSERT_FALSE(escrito.isEmpty());
    mensajes.messagesShown.clear();
    mensajes.openedFiles.clear();
    {
        // Limiting files to 1024 bytes lets the file be created but makes writing it fail, which
        // gives the second message; active() confirms the limit took effect.
        const ScopedFileSizeLimit limite(1024);
        ASSERT_TRUE(limite.active());
        Exporta(QStringLiteral("trazabilidad.xls"));
    }
    EXPECT_EQ(mensajes.messagesShown, QStringList{QStringLiteral("No se pudo grabar el libro :") + fichero +
                                                  QStringLiteral("\nNo se pudo escribir el fichero.")});
    EXPECT_TRUE(mensajes.openedFiles.isEmpty());
    EXPECT_EQ(Bytes(fichero), escrito);

    mensajes.messagesShown.clear();
    Exporta(QString());
    EXPECT_TRUE(mensajes.messagesShown.isEmpty()) << "a cancelled dialog writes nothing";
    EXPECT_TRUE(mensajes.openedFiles.isEmpty());
}

// A summary longer than a cell holds keeps its first 32,767 characters rather than losing the
// whole table.
TEST_F(TablaTrazabilidad, ASummaryLongerThanACellHoldsIsCutAndTheTableExported) {
    LlenaDocumento();
    TCasaCapitulo& larga = Anade("01 | 08 | L", "", "", "");
    larga.Aprobado = true;
    // 32,768 is one character more than a cell holds; the read-back must have six rows, the last
    // cut to 32,767 characters.
    larga.ResumenBC3 = QString(32768, u'x');
    Porcentaje();
    const QString fichero = Exporta(QStringLiteral("trazabilidad.xls"));
    EXPECT_TRUE(mensajes.messagesShown.isEmpty());
    EXPECT_EQ(mensajes.openedFiles, QStringList{fichero});

    const QList<workbook_tests::ReadWorkbook> leidos = workbook_tests::readWithXlrd({fichero});
    ASSERT_EQ(leidos.size(), 1);
    ASSERT_EQ(leidos[0].sheets.size(), 1);
    const QList<SheetRow>& filas = leidos[0].sheets[0].rows;
    ASSERT_EQ(filas.size(), 6);
    EXPECT_EQ(filas.first(5), FilasAprobadas);
    EXPECT_EQ(filas[5][2], Cell(QString(32767, u'x')));
}

TEST_F(TablaTrazabilidad, LibreOfficeReadsTheSameTextsAndNumbers) {
    LlenaDocumento();
    Porcentaje();
    const QString fichero = Exporta(QStringLiteral("trazabilidad.xls"));
    // A second reader must agree with the first, cell for cell.
    const QList<QList<SheetRow>> hojas = workbook_tests::convertWithLibreOffice({fichero});
    ASSERT_EQ(hojas.size(), 1);
    EXPECT_EQ(hojas[0], FilasAprobadas);
}

} // namespace
