#include "tests/support/QtPrinters.h"
#include "tests/workbook/SheetFixtures.h"
#include "tests/workbook/readers/LibreOfficeCsv.h"
#include "workbook/WorkbookStream.h"
#include "workbook/XlsFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace workbook;
using namespace workbook_tests;

// One run converts a table small enough to be padded with zeros past its last record and one
// whose texts go on in continued records; both come back with the same texts and numbers.
TEST(LibreOfficeTest, ConvertsWrittenWorkbooksToTheSameTextsAndNumbers) {
    const Sheet table = traceabilitySheet();
    ASSERT_EQ(workbookStream(table).size(), 4096);
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many.append(QStringLiteral("partida %1 \u00E1\u00F1").arg(i));
    many.append(QString(20000, u'\u00FC'));
    const Sheet texts = textSheet(many);

    const QTemporaryDir folder;
    const QStringList paths{folder.filePath(QStringLiteral("tabla.xls")),
                            folder.filePath(QStringLiteral("textos.xls"))};
    ASSERT_TRUE(writeXlsFile(paths[0], table).ok());
    ASSERT_TRUE(writeXlsFile(paths[1], texts).ok());

    const QList<QList<SheetRow>> converted = convertWithLibreOffice(paths);
    ASSERT_EQ(converted.size(), 2);
    EXPECT_EQ(converted[0], table.rows);
    EXPECT_EQ(converted[1], texts.rows);
}

} // namespace
