/*
 * Builds a VML drawing part holding one shape per button of the sheet. It writes a shape layout
 * naming the drawing's number, then one shape type shared by the buttons, then each button's shape
 * with its position, caption and client data. Positions come from the sheet geometry: in points
 * for the style, and as cells plus pixels for the anchor. drawingNumber also sets the block that
 * the shape ids are taken from.
 */
#include "workbook/package/VmlDrawingPart.h"

#include "workbook/package/SheetGeometry.h"
#include "workbook/package/Xml.h"

namespace workbook {

namespace {

const char kButtonShapeType[] = "_x0000_t201";

void writeShapeLayout(pugi::xml_node root, int drawingNumber) {
    pugi::xml_node layout = root.append_child("o:shapelayout");
    layout.append_attribute("v:ext") = "edit";
    pugi::xml_node idmap = layout.append_child("o:idmap");
    idmap.append_attribute("v:ext") = "edit";
    // The same number whose block of 1024 the shape ids are taken from.
    idmap.append_attribute("data") = drawingNumber;
}

void writeButtonShapeType(pugi::xml_node root) {
    pugi::xml_node type = root.append_child("v:shapetype");
    type.append_attribute("id") = kButtonShapeType;
    type.append_attribute("coordsize") = "21600,21600";
    type.append_attribute("o:spt") = "201";
    type.append_attribute("path") = "m,l,21600r21600,l21600,xe";
    type.append_child("v:stroke").append_attribute("joinstyle") = "miter";
    pugi::xml_node path = type.append_child("v:path");
    for (const char* name : {"shadowok", "o:extrusionok", "strokeok", "fillok"})
        path.append_attribute(name) = "f";
    path.append_attribute("o:connecttype") = "rect";
    pugi::xml_node lock = type.append_child("o:lock");
    lock.append_attribute("v:ext") = "edit";
    lock.append_attribute("shapetype") = "t";
}

QString points(qint64 pixels) {
    // Pixels to points at 96 per inch: 64 pixels is 48pt.
    return QString::number(pixels * 0.75) + QStringLiteral("pt");
}

// The anchor: left column, pixels into it, top row, pixels into it, then the same for the
// bottom-right corner, columns and rows counted from 0.
QString anchorText(const PixelPoint& from, const PixelPoint& to) {
    // A button from 10 pixels into column 1, row 2, to 20 pixels into column 3, row 5, with zero
    // row offsets, reads "1, 10, 2, 0, 3, 20, 5, 0".
    return QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8")
        .arg(from.column)
        .arg(from.columnPixels)
        .arg(from.row)
        .arg(from.rowPixels)
        .arg(to.column)
        .arg(to.columnPixels)
        .arg(to.row)
        .arg(to.rowPixels);
}

void writeCaption(pugi::xml_node shape, const QString& caption) {
    pugi::xml_node box = shape.append_child("v:textbox");
    box.append_attribute("style") = "mso-direction-alt:auto";
    box.append_attribute("o:singleclick") = "f";
    pugi::xml_node division = box.append_child("div");
    division.append_attribute("style") = "text-align:center";
    pugi::xml_node font = division.append_child("font");
    font.append_attribute("face") = "Calibri";
    font.append_attribute("size") = "220";
    font.append_attribute("color") = "#000000";
    // The caption is the font element's text, centred, in black.
    setText(font, caption);
}

void writeClientData(pugi::xml_node shape, const QString& anchor, const QString& macro) {
    pugi::xml_node data = shape.append_child("x:ClientData");
    data.append_attribute("ObjectType") = "Button";
    // Here the position is given in cells and pixels, whereas the shape's style gives it in
    // points.
    setText(data.append_child("x:Anchor"), anchor);
    data.append_child("x:PrintObject").text() = "False";
    data.append_child("x:AutoFill").text() = "False";
    // The application binds a button to a macro of the workbook itself as [0]!name.
    setText(data.append_child("x:FmlaMacro"), QStringLiteral("[0]!") + macro);
    data.append_child("x:TextHAlign").text() = "Center";
    data.append_child("x:TextVAlign").text() = "Center";
}

void writeButton(pugi::xml_node root, const SheetModel& sheet, const Button& button, int shapeId, int order) {
    // Both corners go through pointAt, so the to anchor is a cell position like from, not a size.
    const PixelPoint from = pointAt(sheet, button.from);
    const PixelPoint to = pointAt(sheet, button.to);
    pugi::xml_node shape = root.append_child("v:shape");
    // With o:spid holding the shape's id, id holds the name the user sees.
    setText(shape.append_attribute("id"), button.name);
    setText(shape.append_attribute("o:spid"), QStringLiteral("_x0000_s%1").arg(shapeId));
    // Refers to the shape type that is written once for the whole part.
    shape.append_attribute("type") = (QByteArray("#") + kButtonShapeType).constData();
    // The margins are the top-left corner measured from the sheet's origin, and width and height
    // are the distance to the bottom-right: from x 64 to x 192 gives margin-left 48pt and width
    // 96pt. z-index is the button's position in the model counted from 1, so later buttons lie
    // above earlier ones.
    setText(shape.append_attribute("style"),
            QStringLiteral("position:absolute;margin-left:%1;margin-top:%2;width:%3;height:%4;z-index:%5;"
                           "mso-wrap-style:tight")
                .arg(points(from.x), points(from.y), points(to.x - from.x), points(to.y - from.y))
                .arg(order));
    shape.append_attribute("o:button") = "t";
    shape.append_attribute("fillcolor") = "buttonFace [67]";
    shape.append_attribute("strokecolor") = "windowText [64]";
    shape.append_attribute("o:insetmode") = "auto";
    pugi::xml_node fill = shape.append_child("v:fill");
    fill.append_attribute("color2") = "buttonFace [67]";
    fill.append_attribute("o:detectmouseclick") = "t";
    pugi::xml_node lock = shape.append_child("o:lock");
    lock.append_attribute("v:ext") = "edit";
    lock.append_attribute("rotation") = "t";
    writeCaption(shape, button.caption);
    writeClientData(shape, anchorText(from, to), button.macro);
}

} // namespace

QByteArray vmlDrawingBytes(const SheetModel& sheet, int drawingNumber) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("xml");
    root.append_attribute("xmlns:v") = "urn:schemas-microsoft-com:vml";
    root.append_attribute("xmlns:o") = "urn:schemas-microsoft-com:office:office";
    root.append_attribute("xmlns:x") = "urn:schemas-microsoft-com:office:excel";
    writeShapeLayout(root, drawingNumber);
    // The shape type goes in before the buttons that refer to it.
    writeButtonShapeType(root);
    // With drawing number 1, the first button gets shape id 1025 and the next 1026.
    for (qsizetype index = 0; index < sheet.buttons.size(); ++index)
        writeButton(root, sheet, sheet.buttons[index], drawingNumber * 1024 + 1 + static_cast<int>(index),
                    static_cast<int>(index) + 1);
    return partBytes(document);
}

} // namespace workbook
