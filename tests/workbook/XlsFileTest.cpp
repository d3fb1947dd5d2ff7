/*
 * Tests writeXlsFile by writing sheets into a temporary folder and reading them back with
 * readWithXlrd. readWithXlrd runs an external Python reader and returns the streams, fonts and
 * cells it found. Each test gets its own QTemporaryDir, so path and folderEntries see only that
 * test's files. writeAndReadBack groups the structural checks that every plain round trip shares.
 * Other tests check texts that cross continued records, repeatable bytes, replacement of an
 * existing file, rejected sheets that must leave the previous file untouched, overlong texts that
 * are cut, and targets where no file can be made. Several tests write many files and read them in
 * one readWithXlrd call.
 */
#include "workbook/XlsFile.h"

#include "tests/support/QtPrinters.h"
#include "tests/workbook/OverlongTexts.h"
#include "tests/workbook/SheetFixtures.h"
#include "tests/workbook/readers/XlrdReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace workbook;
using namespace workbook_tests;

class XlsFileTest : public ::testing::Test {
protected:
    // The default name is the one that the replacement and error tests expect folderEntries to
    // list.
    QString path(const QString& name = QStringLiteral("traza.xls")) const { return folder.filePath(name); }

    // A missing or unreadable file reads as an empty array, so comparing it with the expected
    // bytes fails instead of stopping the test.
    QByteArray read(const QString& file) const {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // ASSERT_TRUE inside a void helper returns only from this helper, so a file that could not be
    // opened fails the test but does not end it.
    void write(const QString& file, const QByteArray& bytes) const {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // Hidden entries are listed too, so a temporary or backup file left beside the target makes
    // any comparison with the expected listing fail, even if its name starts with a dot.
    QStringList folderEntries() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Writes the sheet, reads it back and checks that xlrd sees the same sheet in a compound
    // file that holds only the workbook stream, stored as a regular stream, with the five fonts
    // that readers count on and formats that name the written font.
    ReadWorkbook writeAndReadBack(const Sheet& sheet) {
        const SaveResult result = writeXlsFile(path(), sheet);
        EXPECT_TRUE(result.ok()) << saveErrorText(result.error).toStdString();
        const QList<ReadWorkbook> read = readWithXlrd({path()});
        // An empty list means readWithXlrd has already added a failure. The default ReadWorkbook
        // then has a stream size of 0, so a caller's size check fails as well.
        if (read.size() != 1)
            return {};
        EXPECT_EQ(read[0].streams, QStringList{QStringLiteral("Workbook")});
        EXPECT_TRUE(read[0].workbookStreamRegular) << read[0].workbookStreamSize << " bytes";
        EXPECT_EQ(read[0].fontRecords, 5);
        EXPECT_EQ(read[0].formatFonts, QStringList{QStringLiteral("Arial")});
        EXPECT_EQ(read[0].sheets.size(), 1);
        // This guard lets an empty sheet list fail the size check above without indexing past the
        // end.
        if (!read[0].sheets.isEmpty()) {
            EXPECT_EQ(read[0].sheets[0].name, sheet.name);
            EXPECT_EQ(read[0].sheets[0].rows, sheet.rows);
        }
        return read[0];
    }

    QTemporaryDir folder;
};

TEST_F(XlsFileTest, TheTableReadsBackCellByCellWithItsAccentsAndTextCodes) {
    writeAndReadBack(traceabilitySheet());
}

// The smallest table there is: its stream, far shorter in records, is padded out of the
// compound file's small-stream area.
TEST_F(XlsFileTest, AHeaderOnlyTableReadsBackFromARegularStream) {
    Sheet sheet = traceabilitySheet();
    // Keeping only the header row gives the shortest stream. 4096 bytes is the compound file
    // standard's small-stream cutoff, the same cutoff the reader script compares against.
    sheet.rows.resize(1);
    EXPECT_GE(writeAndReadBack(sheet).workbookStreamSize, 4096);
}

TEST_F(XlsFileTest, AnExistingFileIsReplacedAndNothingIsLeftBeside) {
    // The old contents are plain text, so the header check below can pass only if the file was
    // overwritten. The listing check then shows that no temporary file is left.
    write(path(), "previous workbook");
    ASSERT_TRUE(writeXlsFile(path(), traceabilitySheet()).ok());
    EXPECT_TRUE(read(path()).startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("traza.xls")});
}

TEST_F(XlsFileTest, TheSameSheetGivesTheSameBytes) {
    // Two separate writes of equal sheets must give identical bytes, so nothing that differs
    // between runs may end up in the file.
    ASSERT_TRUE(writeXlsFile(path(QStringLiteral("a.xls")), traceabilitySheet()).ok());
    ASSERT_TRUE(writeXlsFile(path(QStringLiteral("b.xls")), traceabilitySheet()).ok());
    EXPECT_EQ(read(path(QStringLiteral("a.xls"))), read(path(QStringLiteral("b.xls"))));
}

TEST_F(XlsFileTest, ASheetAtEveryLimitReadsBack) {
    // The sheet name has 31 characters. There are 65,535 numeric rows plus a last row of 256 cells
    // whose first text has 32,767 characters, making 65,536 rows. The rejected cases below are one
    // row and one cell beyond these counts.
    Sheet sheet{QString(31, u'\u00E1'), {}};
    for (int row = 0; row < 65535; ++row)
        sheet.rows.append(SheetRow{double(row)});
    SheetRow last;
    for (int column = 0; column < 256; ++column)
        last.append(column == 0 ? Cell(QString(32767, u'\u00F1')) : Cell(double(column)));
    sheet.rows.append(last);
    writeAndReadBack(sheet);
}

// Texts whose lengths put a text's header, or a character, on either side of the end of the
// shared-text record, and texts far longer than one record. Characters beyond the Basic
// Multilingual Plane, two units each, stand where a record would end between their halves, inside
// a text and right after a text's header.
TEST_F(XlsFileTest, TextsAcrossContinuedRecordsReadBack) {
    // One character outside the Basic Multilingual Plane, so the QString holds two UTF-16 units.
    const QString smile = QStringLiteral("\U0001F600");
    QList<Sheet> sheets;
    // The record holds 8,216 bytes after its counts; a text takes 3 bytes and 2 a unit.
    for (int length = 4100; length <= 4110; ++length)
        for (const QStringList& before : {QStringList(), QStringList{QStringLiteral("a")}}) {
            sheets.append(textSheet(
                before + QStringList{QString(length, u'x'), QStringLiteral("\u00E9l"), QStringLiteral("y")}));
            // smiles has as many units as the text of x's. For example, 4,101 becomes one "x" plus
            // 2,050 smiles, which is 4,101 units. Some lengths therefore put the record end
            // between the two halves of a pair.
            const QString smiles = QString(length % 2, u'x') + smile.repeated(length / 2);
            // smile + 'l' places a two-unit character right after the second text's header.
            sheets.append(textSheet(before + QStringList{smiles, smile + u'l', QStringLiteral("y")}));
        }
    // Each text has 32,767 units, taking 3 + 65,534 bytes, so it spans about eight records of
    // 8,216 bytes.
    sheets.append(textSheet({QString(32767, u'\u00D1'), QString(32767, u'\u20AC'), QStringLiteral("fin")}));
    // 16,383 smiles make 32,766 units; with the leading 'x' the text reaches 32,767 units.
    sheets.append(textSheet({smile.repeated(16383), u'x' + smile.repeated(16383), QStringLiteral("fin")}));
    QStringList many;
    // There are 3,000 distinct short texts of roughly 20 to 27 bytes each, so the many entries
    // cross several record ends.
    for (int i = 0; i < 3000; ++i)
        many.append(QStringLiteral("texto %1 \u00F3").arg(i));
    sheets.append(textSheet(many));

    QStringList paths;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        paths.append(path(QStringLiteral("%1.xls").arg(i)));
        ASSERT_TRUE(writeXlsFile(paths.back(), sheets[i]).ok());
    }
    const QList<ReadWorkbook> read = readWithXlrd(paths);
    // ASSERT rather than EXPECT keeps the indexing below in range.
    ASSERT_EQ(read.size(), sheets.size());
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(read[i].sheets.size(), 1);
        EXPECT_EQ(read[i].sheets[0].rows, sheets[i].rows);
    }
}

// Only the error, row and column of expected are compared against the writer's result.
struct LimitCase {
    const char* name;
    Sheet sheet;
    SaveResult expected;
};

Sheet withCell(const Cell& cell) {
    Sheet sheet = traceabilitySheet();
    // Row 2, column 5 is the cell that the limit and overlong cases replace, which is why
    // NumberNotFinite reports 2, 5.
    sheet.rows[2][5] = cell;
    return sheet;
}

Sheet named(const QString& name) {
    Sheet sheet = traceabilitySheet();
    sheet.name = name;
    return sheet;
}

QList<LimitCase> limitCases() {
    // 65,537 one-cell rows. The error names row 65,536, the first row index past the limit, and
    // column -1 because no column is at fault.
    Sheet tall{QStringLiteral("Hoja"), QList<SheetRow>(65537, SheetRow{1.0})};
    Sheet wide = traceabilitySheet();
    // Row 1 is grown to 257 cells, with the extra cells filled with "c". The error reports row 1,
    // column 256, the index of the first extra cell.
    wide.rows[1].resize(257, QStringLiteral("c"));
    return {
        {"65,537 rows", tall, {SaveError::TooManyRows, 65536, -1}},
        {"257 cells in a row", wide, {SaveError::TooManyColumns, 1, 256}},
        {"not a number",
         withCell(std::numeric_limits<double>::quiet_NaN()),
         {SaveError::NumberNotFinite, 2, 5}},
        {"minus infinity",
         withCell(-std::numeric_limits<double>::infinity()),
         {SaveError::NumberNotFinite, 2, 5}},
        {"an empty sheet name", named(QString()), {SaveError::BadSheetName}},
        {"a sheet name of 32 characters", named(QString(32, u'h')), {SaveError::BadSheetName}},
        {"a slash in the sheet name", named(QStringLiteral("BC3/IFC")), {SaveError::BadSheetName}},
        {"brackets in the sheet name", named(QStringLiteral("[1]")), {SaveError::BadSheetName}},
        {"a leading apostrophe", named(QStringLiteral("'Hoja")), {SaveError::BadSheetName}},
    };
}

TEST_F(XlsFileTest, ASheetBeyondTheLimitsWritesNothingAndKeepsThePreviousFile) {
    // Every case writes to the same path, which holds plain text. After each rejection the bytes
    // and the listing must be unchanged, so every case starts from the same file.
    write(path(), "previous workbook");
    for (const LimitCase& limit : limitCases()) {
        SCOPED_TRACE(limit.name);
        const SaveResult result = writeXlsFile(path(), limit.sheet);
        EXPECT_EQ(result.error, limit.expected.error);
        EXPECT_EQ(result.row, limit.expected.row);
        EXPECT_EQ(result.column, limit.expected.column);
        EXPECT_EQ(read(path()), QByteArray("previous workbook"));
        EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("traza.xls")});
    }
}

// A text longer than a cell holds is cut to fit, and the rest of the sheet is written as it is.
TEST_F(XlsFileTest, TextsLongerThanACellHoldsAreCutToFit) {
    // Each entry pairs a text with the part of it that must remain after writing.
    const QList<OverlongText> cases = overlongTexts();
    QStringList paths;
    for (const OverlongText& c : cases) {
        paths.append(path(QStringLiteral("%1.xls").arg(paths.size())));
        const SaveResult result = writeXlsFile(paths.back(), withCell(c.text));
        ASSERT_TRUE(result.ok()) << c.name << ": " << saveErrorText(result.error).toStdString();
    }
    const QList<ReadWorkbook> read = readWithXlrd(paths);
    ASSERT_EQ(read.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_EQ(read[i].sheets.size(), 1);
        // The expected rows come from kept through the same withCell, so they differ from the
        // written sheet only at cell 2, 5.
        EXPECT_EQ(read[i].sheets[0].rows, withCell(cases[i].kept).rows);
    }
}

TEST_F(XlsFileTest, APlaceWhereNoFileCanBeMadeIsAnErrorAndWritesNothing) {
    // A folder with the target's name makes the second path impossible to create as a file. The
    // first path fails because its parent folder does not exist.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("carpeta.xls")));
    for (const QString& target :
         {path(QStringLiteral("no-existe/traza.xls")), path(QStringLiteral("carpeta.xls"))}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_EQ(writeXlsFile(target, traceabilitySheet()).error, SaveError::CannotCreate);
        // After each failure the folder must still hold only that directory, and the directory
        // must stay empty, so no temporary file is left in either place.
        EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("carpeta.xls")});
        EXPECT_TRUE(QDir(path(QStringLiteral("carpeta.xls"))).isEmpty());
    }
}

} // namespace
