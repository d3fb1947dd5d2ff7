/*
 * Builds a sheet's drawing XML from nothing, one two-cell anchor per picture. Each picture's
 * starting point comes from pointAt for its cell anchor, and its end from pointAfter, which moves
 * across the picture's pixel width and height. Pixel measures are turned into EMU for both markers
 * and the shape's transform. imageIds are matched to pictures by position, so the list must hold
 * at least one id per picture.
 */
#include "workbook/package/DrawingPart.h"

#include "workbook/package/SheetGeometry.h"
#include "workbook/package/Xml.h"

namespace workbook {

namespace {

// Example: a 100-pixel-wide picture is 952,500 EMU wide.
constexpr qint64 kEmuPerPixel = 9525;

void writeMarker(pugi::xml_node anchor, const char* name, const PixelPoint& point) {
    pugi::xml_node marker = anchor.append_child(name);
    marker.append_child("xdr:col").text() = point.column;
    // Offsets within the cell are turned to EMU and written as whole numbers.
    marker.append_child("xdr:colOff").text() = static_cast<long long>(point.columnPixels * kEmuPerPixel);
    marker.append_child("xdr:row").text() = point.row;
    marker.append_child("xdr:rowOff").text() = static_cast<long long>(point.rowPixels * kEmuPerPixel);
}

void writeNames(pugi::xml_node pic, int id, const QString& name) {
    pugi::xml_node names = pic.append_child("xdr:nvPicPr");
    pugi::xml_node properties = names.append_child("xdr:cNvPr");
    properties.append_attribute("id") = id;
    setText(properties.append_attribute("name"), name);
    // The aspect lock asks the application to keep the picture's proportions when it is resized.
    names.append_child("xdr:cNvPicPr").append_child("a:picLocks").append_attribute("noChangeAspect") = 1;
}

void writeShape(pugi::xml_node pic, const PixelPoint& from, const QSize& pixels) {
    pugi::xml_node shape = pic.append_child("xdr:spPr");
    pugi::xml_node transform = shape.append_child("a:xfrm");
    pugi::xml_node offset = transform.append_child("a:off");
    // The transform's offset is the same starting point as the from marker, in absolute EMU rather
    // than cell terms.
    offset.append_attribute("x") = static_cast<long long>(from.x * kEmuPerPixel);
    offset.append_attribute("y") = static_cast<long long>(from.y * kEmuPerPixel);
    pugi::xml_node extent = transform.append_child("a:ext");
    extent.append_attribute("cx") = static_cast<long long>(pixels.width() * kEmuPerPixel);
    extent.append_attribute("cy") = static_cast<long long>(pixels.height() * kEmuPerPixel);
    pugi::xml_node geometry = shape.append_child("a:prstGeom");
    geometry.append_attribute("prst") = "rect";
    geometry.append_child("a:avLst");
}

void writePicture(pugi::xml_node root, const SheetModel& sheet, const Picture& picture, int id,
                  const QString& imageId) {
    pugi::xml_node anchor = root.append_child("xdr:twoCellAnchor");
    anchor.append_attribute("editAs") = "absolute";
    const PixelPoint from = pointAt(sheet, picture.anchor);
    writeMarker(anchor, "xdr:from", from);
    // The to marker is reached from the from point by the picture's own size, so the anchor spans
    // exactly the picture.
    writeMarker(anchor, "xdr:to", pointAfter(sheet, from, picture.pixels.width(), picture.pixels.height()));
    pugi::xml_node pic = anchor.append_child("xdr:pic");
    writeNames(pic, id, picture.name);
    pugi::xml_node fill = pic.append_child("xdr:blipFill");
    pugi::xml_node blip = fill.append_child("a:blip");
    // The r prefix is declared here, on the one element that uses it; the root declares only xdr
    // and a.
    blip.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // The id names the relationship, in the drawing's own relationships part, that leads to the
    // image.
    setText(blip.append_attribute("r:embed"), imageId);
    fill.append_child("a:stretch").append_child("a:fillRect");
    writeShape(pic, from, picture.pixels);
    anchor.append_child("xdr:clientData");
}

} // namespace

QByteArray drawingBytes(const SheetModel& sheet, const QStringList& imageIds) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("xdr:wsDr");
    root.append_attribute("xmlns:xdr") =
        "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
    root.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    for (qsizetype index = 0; index < sheet.pictures.size(); ++index)
        writePicture(root, sheet, sheet.pictures[index], static_cast<int>(index) + 2, imageIds[index]);
    return partBytes(document);
}

} // namespace workbook
