/*
 * Builds the package again from copies of the parts, relationships and content types as read, so
 * packageBytes stays const and gives the same bytes each time it is called. Each sheet writes its
 * pictures' drawing, its buttons' VML drawing and then its own XML, gathering shared strings
 * across all sheets. The shared strings part, styles, workbook part and workbook relationships
 * follow, and the content types come last because every earlier step adds to them. Save writes
 * these bytes through platform::replaceFile.
 */
#include "platform/FileReplace.h"
#include "workbook/container/ZipFile.h"
#include "workbook/package/ContentTypes.h"
#include "workbook/package/DrawingPart.h"
#include "workbook/package/SheetWriter.h"
#include "workbook/package/VmlDrawingPart.h"
#include "workbook/package/Workbook.h"

namespace workbook {

namespace {

constexpr char kContentTypesPart[] = "[Content_Types].xml";

// The order in which the workbook part's children must stand, used to place a new sheets or
// bookViews element.
const NameList kWorkbookOrder{"fileVersion",    "fileSharing",
                              "workbookPr",     "workbookProtection",
                              "bookViews",      "sheets",
                              "functionGroups", "externalReferences",
                              "definedNames",   "calcPr",
                              "oleSize",        "customWorkbookViews",
                              "pivotCaches",    "smartTagPr",
                              "smartTagTypes",  "webPublishing",
                              "fileRecoveryPr", "webPublishObjects",
                              "extLst"};

// The drawing with the sheet's pictures and their images; gives the sheet's relationship to it.
QString writePictures(const SheetModel& sheet, Relationships& sheetRelationships, PackageParts& parts,
                      ContentTypes& types) {
    const QString drawing = parts.freeName(QStringLiteral("xl/drawings/drawing"), QStringLiteral(".xml"));
    parts.put(drawing, QByteArray()); // holds the name while the images take theirs
    Relationships drawingRelationships;
    QStringList imageIds;
    for (const Picture& picture : sheet.pictures) {
        const QString image = parts.freeName(QStringLiteral("xl/media/image"), QStringLiteral(".png"));
        parts.put(image, picture.png);
        // Each image gets a relationship from the drawing; the ids, in picture order, let
        // drawingBytes point each picture at its own image.
        imageIds << drawingRelationships.add(relationship::kImage, relativeTarget(drawing, image));
    }
    parts.put(drawing, drawingBytes(sheet, imageIds));
    parts.put(relationshipsPath(drawing), drawingRelationships.bytes());
    types.addDefault("png", contentType::kPng);
    types.setOverride(drawing, contentType::kDrawing);
    // Returns the id of the sheet's new relationship to the drawing, which the sheet XML refers
    // to.
    return sheetRelationships.add(relationship::kDrawing, relativeTarget(sheet.part, drawing));
}

QString writeButtons(const SheetModel& sheet, int drawingNumber, Relationships& sheetRelationships,
                     PackageParts& parts, ContentTypes& types) {
    // drawingNumber counts only sheets with buttons, so sheets 1 and 3 having buttons get 1 and 2.
    const QString drawing = parts.freeName(QStringLiteral("xl/drawings/vmlDrawing"), QStringLiteral(".vml"));
    parts.put(drawing, vmlDrawingBytes(sheet, drawingNumber));
    types.addDefault("vml", contentType::kVmlDrawing);
    return sheetRelationships.add(relationship::kVmlDrawing, relativeTarget(sheet.part, drawing));
}

void writeSheetList(pugi::xml_node root, const std::vector<SheetModel>& sheets) {
    // The sheet list is rebuilt from the model, so renamed and added sheets appear, each keeping
    // its unread attributes between sheetId and r:id.
    removeChildren(root, "sheets");
    pugi::xml_node list = insertInOrder(root, "sheets", kWorkbookOrder);
    for (const SheetModel& sheet : sheets) {
        pugi::xml_node entry = list.append_child("sheet");
        setText(entry.append_attribute("name"), sheet.name);
        entry.append_attribute("sheetId") = sheet.id;
        appendAttributes(entry, sheet.entryAttributes);
        setText(entry.append_attribute("r:id"), sheet.relationshipId);
    }
}

void writeActiveTab(pugi::xml_node root, int active) {
    // An existing bookViews and first workbookView are reused; they are created only when missing.
    pugi::xml_node views =
        root.child("bookViews") ? root.child("bookViews") : insertInOrder(root, "bookViews", kWorkbookOrder);
    pugi::xml_node view =
        views.child("workbookView") ? views.child("workbookView") : views.append_child("workbookView");
    view.remove_attribute("firstSheet");
    (view.attribute("activeTab") ? view.attribute("activeTab") : view.append_attribute("activeTab")) = active;
}

} // namespace

QByteArray Workbook::workbookPartBytes() const {
    pugi::xml_document document;
    // Starts from the workbook part as read, so each save rewrites the original bytes rather than
    // an earlier output.
    parsePart(*part(workbookPart_), document);
    writeSheetList(document.document_element(), sheets_);
    writeActiveTab(document.document_element(), active_);
    return partBytes(document);
}

QByteArray Workbook::packageBytes() const {
    // A workbook with no sheets, such as one never opened, gives empty bytes, which save turns
    // into PackageNotWritten.
    if (sheets_.empty())
        return {};
    // The parts as read, each replaced or joined by what is written.
    PackageParts parts = parts_;
    ContentTypes types;
    types.read(*part(QLatin1String(kContentTypesPart)));
    Relationships workbookRelationships = workbookRelationships_;
    SharedStringsWriter strings;
    // Counts the VML drawings written so far; each sheet with buttons takes the next number.
    int vmlDrawings = 0;
    for (int index = 0; index < sheetCount(); ++index) {
        const SheetModel& sheet = sheets_[index];
        // Local copy, so the drawing links added for this save never build up in the model across
        // saves.
        Relationships relationships = sheet.relationships;
        SheetLinks links;
        if (!sheet.pictures.isEmpty())
            links.drawing = writePictures(sheet, relationships, parts, types);
        if (!sheet.buttons.isEmpty())
            links.legacyDrawing = writeButtons(sheet, ++vmlDrawings, relationships, parts, types);
        // The shared strings writer is shared by all sheets, so the same text gets one entry; the
        // flag marks the active sheet.
        parts.put(sheet.part, sheetBytes(sheet, index == active_, links, strings));
        // A relationships part is written only for a sheet that has at least one relationship.
        if (!relationships.all().isEmpty())
            parts.put(relationshipsPath(sheet.part), relationships.bytes());
        types.setOverride(sheet.part, contentType::kWorksheet);
    }
    QString sharedStrings = sharedStringsPart_;
    // A package read without shared strings gets a new part under a free name and a relationship
    // to it from the workbook.
    if (sharedStrings.isEmpty()) {
        sharedStrings = parts.freeName(QStringLiteral("xl/sharedStrings"), QStringLiteral(".xml"));
        workbookRelationships.add(relationship::kSharedStrings, relativeTarget(workbookPart_, sharedStrings));
    }
    // Written after all sheets, since the strings are gathered while they are written.
    parts.put(sharedStrings, strings.bytes());
    types.setOverride(sharedStrings, contentType::kSharedStrings);
    parts.put(stylesPart_, styles_.bytes());
    parts.put(workbookPart_, workbookPartBytes());
    parts.put(relationshipsPath(workbookPart_), workbookRelationships.bytes());
    // The workbook part is always declared macro-enabled, whatever type it had when read.
    types.setOverride(workbookPart_, contentType::kMacroEnabledWorkbook);
    // Last, after every step that adds a default or an override.
    parts.put(QLatin1String(kContentTypesPart), types.bytes());
    return zipFile(parts.all());
}

Error Workbook::save(const QString& fileName) const {
    const QByteArray package = packageBytes();
    if (package.isEmpty())
        return Error::PackageNotWritten;
    // Any failure from replaceFile maps to FileNotWritable.
    return platform::replaceFile(fileName, package) == platform::FileWriteError::None
               ? Error::None
               : Error::FileNotWritable;
}

} // namespace workbook
