/*
 * Builds a workbook through the same Workbook calls the report makes, saves it next to an
 * untouched copy of the template in a temporary folder, and has outside tools check it. The
 * fixture's SetUp calls reportLikeWorkbook, which opens the template resource and then writes
 * cells, adds a photo sheet, links to it, copies formats and deletes a column before taking the
 * package bytes. One test runs a Python script that gets the saved workbook and the template. The
 * other converts the workbook to ODS with LibreOffice and runs a second script on the result. Each
 * tool reports a failure as text, so an empty string is a pass.
 */
#include "platform/Resource.h"
#include "tests/support/ExternalPrograms.h"
#include "workbook/package/Workbook.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using workbook::CellAnchor;
using workbook::Error;
using workbook::Workbook;

// Encodes a solid-colour image of the given size as BMP bytes in memory, the form addPicture
// takes.
QByteArray bmp(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Writes one relation row. Columns 1 to 5 are texts, the third with a tab and CR LF inside and the
// fifth empty. Columns 6 to 10 hold measure times the column number, so 12.5 gives 75 in column 6
// and 125 in column 10. Column 11 is SI or an empty text, and columns 12 and 13 are numbers.
void writeRelationRow(Workbook& book, int row, const QString& code, double measure, bool approved) {
    const QStringList texts{code, QStringLiteral("IFC ") + code, QStringLiteral("Resumen\tcon\r\nsaltos"),
                            QStringLiteral("m2"), QString()};
    for (int column = 1; column <= texts.size(); ++column)
        book.setText(row, column, texts[column - 1]);
    for (int column = 6; column <= 10; ++column)
        book.setNumber(row, column, measure * column);
    book.setText(row, 11, approved ? QStringLiteral("SI") : QString());
    // 0.1f widened to double is 0.100000001490116..., not 0.1, so the cell holds the float's exact
    // value.
    book.setNumber(row, 12, static_cast<double>(0.1f));
    book.setWholeNumber(row, 13, 7);
}

void linkToPhotoSheet(Workbook& book, int row, int sheet) {
    // addPhotoSheet leaves the new sheet active, so the first sheet is chosen again before
    // anything is written to it.
    book.setActiveSheet(1);
    book.setCellFormat(row, 14, book.addFormat(book.hyperlinkFormat()));
    book.setText(row, 14, QStringLiteral("Imagen"));
    // The link targets row 1, column 1 of the sheet named Hoja with the given number, the name
    // addPhotoSheet gave that sheet.
    book.addHyperlink({row, 14, row, 14}, workbook::sheetCellName(QStringLiteral("Hoja%1").arg(sheet), 1, 1),
                      QStringLiteral("Imagen"));
}

void addPhotoSheet(Workbook& book) {
    book.addSheet();
    const int number = book.sheetCount();
    book.setActiveSheet(number);
    // Gives Hoja2 when the workbook held one sheet. A failed ASSERT returns from this helper only,
    // and the caller goes on.
    ASSERT_EQ(book.renameSheet(QStringLiteral("Hoja%1").arg(number)), Error::None);
    ASSERT_EQ(book.addButton(CellAnchor{1, 1, 13, 32}, CellAnchor{2, 2, 171, 621}, QStringLiteral("Volver"),
                             QStringLiteral("Button %1").arg(number), QStringLiteral("Volver")),
              Error::None);
    ASSERT_EQ(book.addPicture(bmp(40, 30), CellAnchor{2, 3, 0, 0}, QStringLiteral("Picture 1")), Error::None);
}

// The workbook the report makes, through the operations it calls: the template opened from the
// compiled-in bytes, two relation rows, a photo sheet with its button and picture, a link to it,
// the second row taking the first one's formats and height, and column E deleted.
QByteArray reportLikeWorkbook() {
    Workbook book;
    EXPECT_EQ(book.open(platform::resourceData(QStringLiteral("PLANTILLA_EXCEL"))), Error::None);
    book.setActiveSheet(1);
    EXPECT_EQ(book.renameSheet(QStringLiteral("Principal")), Error::None);
    book.setText(1, 1, QStringLiteral("edificio.ifc"));
    writeRelationRow(book, 3, QStringLiteral("01#\\02#\\E01"), 12.5, true);
    addPhotoSheet(book);
    linkToPhotoSheet(book, 3, 2);
    writeRelationRow(book, 4, QStringLiteral("01#\\02#\\E02"), 3.25, false);
    linkToPhotoSheet(book, 4, 2);
    for (int column = 1; column <= 14; ++column)
        book.setCellFormat(4, column, book.cellFormat(3, column));
    book.setRowHeight(4, book.rowHeight(3));
    // Runs after the links and formats are in place, so the deletion meets cells up to column 14.
    // Column 5 is the empty text of each row.
    book.deleteColumns(5, 5);
    return book.packageBytes();
}

class ReportWorkbook : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray bytes = reportLikeWorkbook();
        // An empty package stops SetUp, and with it the test, before any tool runs.
        ASSERT_FALSE(bytes.isEmpty());
        file.write(bytes);
        // The template is written too, so the openpyxl script can take it as its second argument.
        QFile templateFile(folder.filePath(QStringLiteral("plantilla.xlsm")));
        ASSERT_TRUE(templateFile.open(QIODevice::WriteOnly));
        templateFile.write(platform::resourceData(QStringLiteral("PLANTILLA_EXCEL")));
    }
    QString path() const { return folder.filePath(QStringLiteral("informe.xlsm")); }

    // Removed with its files when the fixture is destroyed, so each test gets a fresh folder.
    QTemporaryDir folder;
};

TEST_F(ReportWorkbook, ReadsBackWithOpenpyxlAsWritten) {
    const QString failure =
        test_support::runPython({QStringLiteral(MENSURIX_WORKBOOK_TESTS "/workbook_test.py"), path(),
                                 folder.filePath(QStringLiteral("plantilla.xlsm"))});
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

// LibreOffice, run headless with a profile of its own, converts the workbook without error and
// keeps the macro module and the button bound to Volver.
TEST_F(ReportWorkbook, LibreOfficeConvertsItKeepingTheMacroAndTheButton) {
    // The converter names its output after the input with the new extension, so informe.ods is
    // looked for before the script checks the Hoja2 sheet in it.
    const QString converted = folder.filePath(QStringLiteral("informe.ods"));
    const QString failure =
        test_support::convertWithLibreOffice({path()}, QStringLiteral("ods"), folder.path());
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(QFile::exists(converted));
    const QString check = test_support::runPython(
        {QStringLiteral(MENSURIX_WORKBOOK_TESTS "/ods_test.py"), converted, QStringLiteral("Hoja2")});
    EXPECT_TRUE(check.isEmpty()) << check.toStdString();
}

} // namespace
