/*
 * Checks the text rules of the workbook package writer: how cell text is escaped and unescaped,
 * how other texts are cleaned for XML, how numbers are written, and how cell references are named
 * and parsed.
 */
#include "workbook/package/CellText.h"

#include "workbook/package/CellReference.h"
#include "workbook/package/Xml.h"

#include <gtest/gtest.h>

namespace {

using namespace workbook;

TEST(CellText, ControlCharactersAndEscapesInBothDirections) {
    struct Case {
        const char16_t* text;
        const char16_t* stored;
    };
    // CR is stored as _x000D_. Other control characters besides tab and LF are dropped, while DEL
    // is kept. U+FFFE and U+FFFF are dropped and U+FFFD is kept. Typed text shaped like an escape
    // gets its underscore escaped as _x005F_, so it decodes as typed; malformed shapes are left
    // alone.
    const Case cases[] = {
        {u"plain <&> \"text\"", u"plain <&> \"text\""},
        {u"tab\tand\nline", u"tab\tand\nline"},
        {u"cr\r\nlf", u"cr_x000D_\nlf"},
        {u"bell\u0007 esc\u001B del\u007F", u"bell esc del\u007F"},
        {u"non\uFFFEchar\uFFFFacters \uFFFD", u"noncharacters \uFFFD"},
        {u"_x0041_ as typed", u"_x005F_x0041_ as typed"},
        {u"_x41_ and _xZZZZ_ are no escapes", u"_x41_ and _xZZZZ_ are no escapes"},
        {u"\u00F1 \u20AC", u"\u00F1 \u20AC"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(encodeCellText(text), QString::fromUtf16(c.stored)) << text.toStdString();
    }
    // A NUL cannot stand in a literal above.
    EXPECT_EQ(encodeCellText(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), QStringLiteral("ab"));
    // Decoding accepts lowercase hex digits, as in _x00f1_.
    EXPECT_EQ(decodeCellText(QStringLiteral("cr_x000D_\nlf _x005F_x0041_ _x00f1_")),
              QStringLiteral("cr\r\nlf _x0041_ ") + QChar(0xF1));
}

// Names, captions and link texts, which go into attributes and elements as they are.
TEST(CellText, OtherTextsDropWhatXmlCannotHold) {
    // Control characters besides tab, CR and LF are dropped, as are the two noncharacters; markup
    // characters stay as they are, and the result is UTF-8.
    EXPECT_EQ(xmlText(QString::fromUtf16(u"a\u0001b\uFFFEc\uFFFF\t\r\n<&>\u00F1")),
              QByteArray("abc\t\r\n<&>\xC3\xB1"));
}

TEST(CellText, NumbersAreTheShortestTextThatReadsBack) {
    struct Case {
        double number;
        const char* text;
    };
    // Float 0.1 widened to double is not 0.1, so it needs seventeen significant digits; the second
    // check shows that each text reads back exactly.
    const Case cases[] = {
        {0, "0"},
        {12.5, "12.5"},
        {-3, "-3"},
        {0.1, "0.1"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
        {123456789012345, "123456789012345"},
        {1e21, "1e+21"},
        {5e-324, "5e-324"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numberText(c.number), QLatin1String(c.text)) << c.text;
        EXPECT_EQ(numberText(c.number).toDouble(), c.number) << c.text;
    }
}

TEST(CellReference, NamesAndRanges) {
    // The row comes first and the column second: column 27 is AA, and 16384 is XFD.
    EXPECT_EQ(cellName(1, 1), QStringLiteral("A1"));
    EXPECT_EQ(cellName(3, 26), QStringLiteral("Z3"));
    EXPECT_EQ(cellName(3, 27), QStringLiteral("AA3"));
    EXPECT_EQ(cellName(1048576, 16384), QStringLiteral("XFD1048576"));
    EXPECT_EQ(rangeName({1, 1, 1, 14}), QStringLiteral("A1:N1"));
    EXPECT_EQ(rangeName({3, 14, 3, 14}), QStringLiteral("N3"));
    EXPECT_EQ(sheetCellName(QStringLiteral("Hoja2"), 1, 1), QStringLiteral("'Hoja2'!A1"));
    // Sheet names are quoted, and an apostrophe inside one is doubled.
    EXPECT_EQ(sheetCellName(QStringLiteral("O'Neil"), 2, 3), QStringLiteral("'O''Neil'!C2"));

    struct Case {
        const char* text;
        std::optional<CellRange> range;
    };
    // CellRange holds first row, first column, last row and last column. Parsing ignores letter
    // case and orders reversed corners, so C5:A2 gives rows 2 to 5 and columns 1 to 3. A column
    // past XFD, row 0, a missing part, trailing text or empty input gives no range.
    const Case cases[] = {
        {"A1:N1", CellRange{1, 1, 1, 14}},
        {"n3", CellRange{3, 14, 3, 14}},
        {"C5:A2", CellRange{2, 1, 5, 3}},
        {"XFD1048576", CellRange{1048576, 16384, 1048576, 16384}},
        {"XFE1", std::nullopt},
        {"A0", std::nullopt},
        {"A", std::nullopt},
        {"1", std::nullopt},
        {"A1:", std::nullopt},
        {"A1B", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseRange(QString::fromLatin1(c.text)), c.range) << c.text;
}

} // namespace
