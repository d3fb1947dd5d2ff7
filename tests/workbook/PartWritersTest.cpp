/*
 * Checks the writers that turn a SheetModel back into parts: sheetBytes for the worksheet and its
 * shared strings, drawingBytes for pictures and vmlDrawingBytes for buttons. Each test reads a
 * small worksheet through readSheet, edits the model, writes, and compares fragments cut out with
 * element, so the surrounding output can change without failing them.
 */
#include "tests/support/QtPrinters.h"
#include "workbook/package/DrawingPart.h"
#include "workbook/package/SheetReader.h"
#include "workbook/package/SheetWriter.h"
#include "workbook/package/VmlDrawingPart.h"

#include <gtest/gtest.h>

namespace {

using namespace workbook;

const QByteArray kSheetStart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";

// Cuts out the first element whose tag starts with "<" and name, up to its first closing tag, or
// up to "/>" when its start tag ends that way; empty when the name is absent.
QByteArray element(const QByteArray& part, const char* name) {
    const qsizetype from = part.indexOf(QByteArray("<") + name);
    const QByteArray close = QByteArray("</") + name + ">";
    const qsizetype selfClosed = part.indexOf("/>", from);
    const qsizetype closed = part.indexOf(close, from);
    if (from < 0)
        return {};
    const bool empty = closed < 0 || (selfClosed >= 0 && selfClosed < part.indexOf('>', from) + 1);
    return part.mid(from, (empty ? selfClosed + 2 : closed + close.size()) - from);
}

// The read is checked with EXPECT, so a failed read is reported while the partly filled sheet is
// still returned; strings are the shared texts that t="s" cells index.
SheetModel readFixture(const QByteArray& body, const QList<QString>& strings = {}) {
    SheetModel sheet;
    EXPECT_TRUE(readSheet(kSheetStart + body + "</worksheet>", strings, sheet));
    return sheet;
}

TEST(SheetPart, CellsAndRowsAsTheModelHoldsThem) {
    SheetModel sheet =
        readFixture(R"(<sheetData><row r="2" ht="30" customHeight="1" hidden="1"><c r="B2" s="3"/>)"
                    R"(<c r="C2" t="s"><v>0</v></c></row><row r="5"><c r="A5"/></row></sheetData>)",
                    {QStringLiteral("texto")});
    sheet.cells[{2, 4}] = Cell{Cell::Kind::Number, {}, 0.1, 0};
    sheet.cells[{7, 1}] = Cell{Cell::Kind::Text, QStringLiteral("<a & b>"), 0, 2};
    SharedStringsWriter strings;
    // Row 5's unstyled empty A5 is not written back, the added D2 joins row 2 after C2, and the
    // text in A7 becomes shared string 1, after texto at 0, with its markup characters escaped.
    const QByteArray written = sheetBytes(sheet, false, {}, strings);
    EXPECT_EQ(element(written, "sheetData"),
              QByteArray(R"(<sheetData><row r="2" ht="30" customHeight="1" hidden="1"><c r="B2" s="3"/>)"
                         R"(<c r="C2" t="s"><v>0</v></c><c r="D2"><v>0.1</v></c></row>)"
                         R"(<row r="7"><c r="A7" s="2" t="s"><v>1</v></c></row></sheetData>)"));
    EXPECT_EQ(element(written, "dimension"), QByteArray(R"(<dimension ref="A2:D7"/>)"));
    EXPECT_TRUE(strings.bytes().contains("<si><t>texto</t></si><si><t>&lt;a &amp; b&gt;</t></si>"));
}

// Elements the model owns go back in their schema places among those kept as read.
TEST(SheetPart, OwnedElementsTakeTheirPlacesAmongTheKeptOnes) {
    SheetModel sheet = readFixture(
        R"(<sheetPr codeName="Hoja1"/><dimension ref="A1:Z9"/><sheetFormatPr defaultRowHeight="15"/>)"
        R"(<sheetData/><hyperlinks><hyperlink ref="B2" location="'X'!A1"/></hyperlinks>)"
        R"(<pageMargins left="0.7"/><pageSetup orientation="landscape"/><tableParts count="0"/>)");
    sheet.merges = {{1, 1, 1, 3}};
    SharedStringsWriter strings;
    // The read dimension A1:Z9 is rewritten as A1 for an empty sheetData. Merges go between
    // sheetData and hyperlinks, and the two ids become drawing and legacyDrawing between pageSetup
    // and tableParts. With true, a sheetViews marking the tab selected is added.
    const QByteArray written =
        sheetBytes(sheet, true, {QStringLiteral("rId7"), QStringLiteral("rId8")}, strings);
    const qsizetype body = written.indexOf("<sheetPr");
    EXPECT_EQ(written.mid(body),
              QByteArray(
                  R"(<sheetPr codeName="Hoja1"/><dimension ref="A1"/><sheetViews><sheetView tabSelected="1" )"
                  R"(workbookViewId="0"/></sheetViews><sheetFormatPr defaultRowHeight="15"/><sheetData/>)"
                  R"(<mergeCells count="1"><mergeCell ref="A1:C1"/></mergeCells><hyperlinks>)"
                  R"(<hyperlink ref="B2" location="'X'!A1"/></hyperlinks><pageMargins left="0.7"/>)"
                  R"(<pageSetup orientation="landscape"/><drawing r:id="rId7"/><legacyDrawing r:id="rId8"/>)"
                  R"(<tableParts count="0"/></worksheet>)"));
}

TEST(DrawingPart, APictureAnchoredAbsoluteAtItsCellAndItsOwnSize) {
    SheetModel sheet =
        readFixture(R"(<sheetFormatPr defaultRowHeight="15"/><cols><col min="3" max="3" width="14"/></cols>)"
                    R"(<sheetData/>)");
    sheet.pictures.append(
        {QByteArray(), QSize(120, 50), CellAnchor{2, 3, 0, 0}, QStringLiteral("Picture 1")});
    // Offsets are in EMU at 9525 per pixel. The 120 by 50 picture is 1143000 by 476250, its 22 and
    // 10 pixel overhangs give 209550 and 95250, x 1219200 is 128 pixels for columns A and B, and y
    // 190500 is one 20-pixel row.
    const QByteArray drawing = drawingBytes(sheet, {QStringLiteral("rId1")});
    // Column C is 98 pixels wide and rows 20 pixels high: the picture ends 22 pixels into D and
    // 10 pixels into row 4.
    EXPECT_TRUE(drawing.contains(R"(<xdr:twoCellAnchor editAs="absolute"><xdr:from>)"));
    EXPECT_EQ(element(drawing, "xdr:from"),
              QByteArray(R"(<xdr:from><xdr:col>2</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>1</xdr:row>)"
                         R"(<xdr:rowOff>0</xdr:rowOff></xdr:from>)"));
    EXPECT_EQ(element(drawing, "xdr:to"),
              QByteArray(R"(<xdr:to><xdr:col>3</xdr:col><xdr:colOff>209550</xdr:colOff><xdr:row>3</xdr:row>)"
                         R"(<xdr:rowOff>95250</xdr:rowOff></xdr:to>)"));
    EXPECT_EQ(element(drawing, "xdr:cNvPr"), QByteArray(R"(<xdr:cNvPr id="2" name="Picture 1"/>)"));
    EXPECT_TRUE(drawing.contains(R"(r:embed="rId1")"));
    EXPECT_EQ(
        element(drawing, "a:xfrm"),
        QByteArray(R"(<a:xfrm><a:off x="1219200" y="190500"/><a:ext cx="1143000" cy="476250"/></a:xfrm>)"));
}

// The caption's control character cannot stand in XML and is dropped.
TEST(VmlDrawingPart, AButtonWithItsNameCaptionMacroAndPixelAnchor) {
    SheetModel sheet = readFixture(R"(<sheetFormatPr defaultRowHeight="15"/><sheetData/>)");
    sheet.buttons.append({CellAnchor{1, 1, 13, 32}, CellAnchor{2, 2, 171, 621},
                          QStringLiteral("Vol\u0001ver"), QStringLiteral("Button 3"),
                          QStringLiteral("Volver")});
    // Positions are in points at 0.75 per pixel: margin-left 1.5pt is 2 pixels, width 75pt is 100
    // and height 24pt is 32. The anchor's end, column 1 offset 38 and row 1 offset 13, is 102
    // pixels less a 64-pixel column A and 33 less row 1's 20.
    const QByteArray vml = vmlDrawingBytes(sheet, 2);
    EXPECT_TRUE(vml.contains(R"(<o:idmap v:ext="edit" data="2"/>)"));
    EXPECT_TRUE(vml.contains(
        R"(<v:shape id="Button 3" o:spid="_x0000_s2049" type="#_x0000_t201" )"
        R"(style="position:absolute;margin-left:1.5pt;margin-top:0.75pt;width:75pt;height:24pt;)"));
    // The caption keeps its font run with the control character gone, and the macro is written as
    // [0]!Volver.
    EXPECT_TRUE(vml.contains(R"(<font face="Calibri" size="220" color="#000000">Volver</font>)"));
    EXPECT_EQ(element(vml, "x:ClientData"),
              QByteArray(R"(<x:ClientData ObjectType="Button"><x:Anchor>0, 2, 0, 1, 1, 38, 1, 13</x:Anchor>)"
                         R"(<x:PrintObject>False</x:PrintObject><x:AutoFill>False</x:AutoFill>)"
                         R"(<x:FmlaMacro>[0]!Volver</x:FmlaMacro><x:TextHAlign>Center</x:TextHAlign>)"
                         R"(<x:TextVAlign>Center</x:TextVAlign></x:ClientData>)"));
}

} // namespace
