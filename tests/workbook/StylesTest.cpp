/*
 * Tests how Styles reads a styles part, finds or creates the hyperlink cell format, numbers
 * formats, and writes the part back. Each test reads kWithoutHyperlink, edited or not, queries
 * formats and inspects the bytes written. between cuts one element out of those bytes so it can be
 * compared whole.
 */
#include "workbook/package/Styles.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using workbook::CellFormat;
using workbook::Styles;

// Holds one bold font and two cell formats: index 0 is plain and index 1 has number format 4.
// There is no cellStyles element, so no style is marked as the hyperlink.
const QByteArray kWithoutHyperlink =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts count="1"><font><b/><sz val="11"/><color theme="1"/><name val="Calibri"/></font></fonts>)"
    R"(<fills count="1"><fill><patternFill patternType="none"/></fill></fills>)"
    R"(<borders count="1"><border/></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
    R"(<xf numFmtId="4" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>)"
    R"(<dxfs count="0"/></styleSheet>)";

// Returns the bytes from the first start to the end of the first end after it, or empty when start
// is absent. For example, between(x, "<fonts", "</fonts>") gives the whole fonts element.
QByteArray between(const QByteArray& bytes, const char* start, const char* end) {
    const qsizetype from = bytes.indexOf(start);
    return from < 0 ? QByteArray() : bytes.mid(from, bytes.indexOf(end, from) + qstrlen(end) - from);
}

// Without a hyperlink style, the first call adds a font, a style format with xfId 1 and a
// cellStyle naming it. Later calls return the same format. Adding it twice gives index 2 both
// times, so cellXfs grows from 2 to 3.
TEST(Styles, HyperlinkStyleIsMadeOnceWhenMissing) {
    Styles styles;
    ASSERT_TRUE(styles.read(kWithoutHyperlink));
    const CellFormat link = styles.hyperlinkFormat();
    EXPECT_EQ(
        link.xf,
        QByteArray(R"(<xf numFmtId="0" fontId="1" fillId="0" borderId="0" applyNumberFormat="0" )"
                   R"(applyFill="0" applyBorder="0" applyAlignment="0" applyProtection="0" xfId="1"/>)"));
    EXPECT_EQ(styles.hyperlinkFormat(), link);
    const int index = styles.addFormat(link);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(styles.addFormat(styles.hyperlinkFormat()), index);

    const QByteArray written = styles.bytes();
    // The default font's copy, underlined and in the link colour, its children in schema order.
    EXPECT_EQ(between(written, "<fonts", "</fonts>"),
              QByteArray(
                  R"(<fonts count="2"><font><b/><sz val="11"/><color theme="1"/><name val="Calibri"/></font>)"
                  R"(<font><b/><u/><sz val="11"/><color theme="10"/><name val="Calibri"/></font></fonts>)"));
    EXPECT_EQ(
        between(written, "<cellStyles", "</cellStyles>"),
        QByteArray(
            R"(<cellStyles count="1"><cellStyle name="Hyperlink" xfId="1" builtinId="8"/></cellStyles>)"));
    // cellStyles is inserted before dxfs, keeping the schema's order of the stylesheet's children.
    EXPECT_TRUE(written.contains(R"(<cellStyles count="1">)") &&
                written.indexOf("<cellStyles") < written.indexOf("<dxfs"));
    EXPECT_TRUE(written.contains(R"(<cellXfs count="3">)"));
}

// A cellStyle with builtinId 8 is found whatever its name, here a Spanish one, and its xfId 0 is
// used. So no font is added and cellStyles keeps its count.
TEST(Styles, AnExistingHyperlinkStyleIsUsed) {
    QByteArray withHyperlink = kWithoutHyperlink;
    withHyperlink.replace("<dxfs",
                          R"(<cellStyles count="2"><cellStyle name="Normal" xfId="0" builtinId="0"/>)"
                          R"(<cellStyle name="Hipervínculo" xfId="0" builtinId="8"/></cellStyles><dxfs)");
    Styles styles;
    ASSERT_TRUE(styles.read(withHyperlink));
    EXPECT_EQ(styles.hyperlinkFormat().xf,
              QByteArray(R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"));
    EXPECT_FALSE(styles.bytes().contains("<u/>"));
    EXPECT_TRUE(styles.bytes().contains(R"(<cellStyles count="2">)"));
}

// format falls back to format 0 for an index past the end. addFormat returns an equal format's
// index, and 0 for text that is not an xf. A stylesheet lacking its lists fails to read.
TEST(Styles, FormatsByNumber) {
    Styles styles;
    ASSERT_TRUE(styles.read(kWithoutHyperlink));
    EXPECT_EQ(styles.formatCount(), 2);
    EXPECT_TRUE(styles.format(1).xf.contains(R"(numFmtId="4")"));
    EXPECT_EQ(styles.format(7), styles.format(0));
    EXPECT_EQ(styles.addFormat(styles.format(1)), 1);
    EXPECT_EQ(styles.addFormat(CellFormat{"not xml"}), 0);
    EXPECT_FALSE(Styles().read("<styleSheet/>"));
}

} // namespace
