/*
 * Converts workbooks to CSV with LibreOffice through test_support::convertWithLibreOffice, then
 * parses each CSV back into sheet rows. parseCsv walks the text with one index that field and
 * quotedField advance past each field. After a field, that index rests on a comma, a line end or
 * the end of the text.
 */
#include "tests/workbook/readers/LibreOfficeCsv.h"

#include "tests/support/ExternalPrograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace workbook_tests {

namespace {

// Comma-separated, double quotes around texts, UTF-8; LibreOffice writes numbers with ".".
const QString CsvFilter = QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1");

void dropTrailingBlanks(workbook::SheetRow& row) {
    // Trailing empty texts are removed, so a row made only of blanks becomes empty.
    while (!row.isEmpty() && row.back() == workbook::Cell(QString()))
        row.removeLast();
}

// A quoted field from its opening quote on, doubled quotes read as one; ends past the closing one.
QString quotedField(const QString& text, qsizetype& i) {
    QString field;
    for (++i; i < text.size(); ++i) {
        if (text[i] != u'"') {
            field += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'"') {
            // A doubled quote adds one quote character; ++i skips its second half.
            field += text[++i];
        } else {
            // Steps past the closing quote. A quote that is never closed runs to the end of the
            // text.
            ++i;
            break;
        }
    }
    return field;
}

workbook::Cell field(const QString& text, qsizetype& i) {
    if (text[i] == u'"')
        return quotedField(text, i);
    const qsizetype start = i;
    while (i < text.size() && text[i] != u',' && text[i] != u'\r' && text[i] != u'\n')
        ++i;
    const QString plain = text.sliced(start, i - start);
    return plain.isEmpty() ? workbook::Cell(QString()) : workbook::Cell(plain.toDouble());
}

// RFC 4180 CSV: a quoted field may hold commas, doubled quotes and line ends.
QList<workbook::SheetRow> parseCsv(const QString& text) {
    QList<workbook::SheetRow> rows;
    workbook::SheetRow row;
    qsizetype i = 0;
    while (i < text.size()) {
        row.append(field(text, i));
        if (i < text.size() && text[i] == u',') {
            ++i;
            continue;
        }
        // Example: in "1,2\r\n3", after field 2 the index skips "\r\n" as two characters, giving
        // rows [1,2] and then [3]. A final line end does not add an empty row.
        i += text.mid(i, 2) == u"\r\n" ? 2 : 1;
        dropTrailingBlanks(row);
        rows.append(std::exchange(row, {}));
    }
    return rows;
}

} // namespace

QList<QList<workbook::SheetRow>> convertWithLibreOffice(const QStringList& paths) {
    const QTemporaryDir work;
    const QString failure = test_support::convertWithLibreOffice(paths, CsvFilter, work.path());
    if (!failure.isEmpty()) {
        ADD_FAILURE() << "LibreOffice did not convert: " << failure.toStdString();
        return {};
    }
    QList<QList<workbook::SheetRow>> sheets;
    for (const QString& path : paths) {
        // Each CSV is found by the input's complete base name followed by ".csv".
        QFile csv(QDir(work.path()).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv")));
        if (!csv.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "LibreOffice wrote no CSV for " << path.toStdString();
            return {};
        }
        sheets.append(parseCsv(QString::fromUtf8(csv.readAll())));
    }
    return sheets;
}

} // namespace workbook_tests
