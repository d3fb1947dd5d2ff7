/*
 * Loads a package into a scratch Workbook that replaces this one only if every step succeeds. The
 * zip's entries become the parts; from the root relationships it finds the workbook part, then
 * through the workbook's relationships the styles, the optional shared strings and each sheet.
 * Shared strings are read before the sheets because the sheet reader resolves cell text through
 * them. A missing part gives PartMissing and one that does not parse gives PartMalformed, so
 * callers can tell the two apart.
 */
#include "workbook/container/ZipFile.h"
#include "workbook/package/SharedStrings.h"
#include "workbook/package/SheetReader.h"
#include "workbook/package/Workbook.h"

#include <QFile>
#include <algorithm>

namespace workbook {

namespace {

constexpr char kContentTypesPart[] = "[Content_Types].xml";

} // namespace

Error Workbook::open(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Error::FileNotReadable;
    // The whole file is read into memory and parsed like a package held in memory.
    return read(file.readAll());
}

Error Workbook::open(const QByteArray& package) {
    return read(package);
}

const QByteArray* Workbook::part(const QString& path) const {
    return parts_.find(path);
}

// Reads into a workbook of its own and takes its place only when all of it was read, so a
// failed open leaves this workbook as it was.
Error Workbook::read(const QByteArray& package) {
    const auto entries = readZip(package);
    // Bytes that readZip does not accept as a zip give NotAPackage.
    if (!entries)
        return Error::NotAPackage;
    Workbook opened;
    // Every entry is kept, so parts the workbook never edits are written back unchanged on save.
    opened.parts_ = PackageParts(*entries);
    Relationships packageRelationships;
    const QByteArray* rootRelationships = opened.part(QStringLiteral("_rels/.rels"));
    // Both the content types part and the root relationships part are required.
    if (!opened.part(QLatin1String(kContentTypesPart)) || !rootRelationships)
        return Error::PartMissing;
    if (!packageRelationships.read(*rootRelationships))
        return Error::PartMalformed;
    const Relationship* document = packageRelationships.firstOfType(relationship::kOfficeDocument);
    if (!document)
        return Error::PartMissing;
    // The root relationship's target is resolved from the package root, hence the empty base path.
    opened.workbookPart_ = targetPath(QString(), document->target);
    const QByteArray* workbookRelationships = opened.part(relationshipsPath(opened.workbookPart_));
    if (!workbookRelationships)
        return Error::PartMissing;
    if (!opened.workbookRelationships_.read(*workbookRelationships))
        return Error::PartMalformed;

    const Relationship* styles = opened.workbookRelationships_.firstOfType(relationship::kStyles);
    // A missing styles relationship and a missing styles part both give PartMissing.
    const QByteArray* stylesBytes =
        styles ? opened.part(targetPath(opened.workbookPart_, styles->target)) : nullptr;
    if (!stylesBytes)
        return Error::PartMissing;
    opened.stylesPart_ = targetPath(opened.workbookPart_, styles->target);
    if (!opened.styles_.read(*stylesBytes))
        return Error::PartMalformed;

    QList<QString> sharedStrings;
    // Shared strings are optional; when they are absent sharedStringsPart_ stays empty and the
    // save adds a new part. When the relationship exists, its part must both exist and parse.
    if (const Relationship* strings =
            opened.workbookRelationships_.firstOfType(relationship::kSharedStrings)) {
        opened.sharedStringsPart_ = targetPath(opened.workbookPart_, strings->target);
        const QByteArray* bytes = opened.part(opened.sharedStringsPart_);
        const auto texts = bytes ? readSharedStrings(*bytes) : std::nullopt;
        if (!texts)
            return bytes ? Error::PartMalformed : Error::PartMissing;
        sharedStrings = *texts;
    }
    // Runs on the scratch workbook, so a failure here also leaves this one untouched.
    if (const Error error = opened.readSheets(sharedStrings); error != Error::None)
        return error;
    *this = std::move(opened);
    return Error::None;
}

Error Workbook::readSheets(const QList<QString>& sharedStrings) {
    const QByteArray* workbookBytes = part(workbookPart_);
    pugi::xml_document workbook;
    if (!workbookBytes)
        return Error::PartMissing;
    if (!parsePart(*workbookBytes, workbook))
        return Error::PartMalformed;
    const pugi::xml_node root = workbook.document_element();
    // Sheets are read in the order the workbook part lists them, which is the order of sheets_ and
    // of sheet numbers.
    for (const pugi::xml_node& entry : root.child("sheets").children("sheet")) {
        SheetModel& sheet = sheets_.emplace_back();
        sheet.name = text(entry.attribute("name"));
        // A missing sheetId attribute gives 1.
        sheet.id = entry.attribute("sheetId").as_int(1);
        sheet.relationshipId = text(entry.attribute("r:id"));
        // Attributes the model does not read are kept verbatim so the save writes them back.
        sheet.entryAttributes = attributesExcept(entry, {"name", "sheetId", "r:id"});
        const Relationship* target = workbookRelationships_.byId(sheet.relationshipId);
        // With no relationship for the id the path is empty, the part lookup then fails, and the
        // sheet gives PartMissing.
        sheet.part = target ? targetPath(workbookPart_, target->target) : QString();
        const QByteArray* bytes = part(sheet.part);
        // A sheet's relationships part is optional; only one that exists and fails to parse is an
        // error.
        const QByteArray* relationships = part(relationshipsPath(sheet.part));
        if (!bytes)
            return Error::PartMissing;
        if (!readSheet(*bytes, sharedStrings, sheet) ||
            (relationships && !sheet.relationships.read(*relationships)))
            return Error::PartMalformed;
    }
    // A workbook with no sheets is refused, so the rest of the code can count on at least one
    // sheet.
    if (sheets_.empty())
        return Error::PartMissing;
    // Names are counted and ids compared only after every sheet was read, so addSheet's next id is
    // above all of them.
    for (const SheetModel& sheet : sheets_) {
        countSheetName(sheet.name, 1);
        greatestSheetId_ = std::max(greatestSheetId_, sheet.id);
    }
    const int activeTab = root.child("bookViews").child("workbookView").attribute("activeTab").as_int();
    // activeTab is counted from 0; a missing value reads as 0, and one out of range, such as 5
    // with three sheets, falls back to the first sheet.
    active_ = activeTab >= 0 && activeTab < sheetCount() ? activeTab : 0;
    return Error::None;
}

} // namespace workbook
