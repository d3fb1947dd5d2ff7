/*
 * Reads and writes one .rels part as a list of relationships with an index by id, and turns
 * targets into package paths and back. read replaces the list only once the bytes parse with a
 * Relationships root. bytes rebuilds the XML from the list, so only Id, Type, Target and
 * TargetMode are kept. add picks the first free rIdN at or above the count plus one.
 */
#include "workbook/package/Relationships.h"

#include "workbook/package/Xml.h"

#include <QDir>

namespace workbook {

bool Relationships::read(const QByteArray& bytes) {
    pugi::xml_document document;
    if (!parsePart(bytes, document) ||
        std::string_view(document.document_element().name()) != "Relationships")
        return false;
    // Cleared only after the parse succeeds, so a failed read keeps the earlier list.
    relationships_.clear();
    positions_.clear();
    for (const pugi::xml_node& element : document.document_element().children("Relationship"))
        append({text(element.attribute("Id")), text(element.attribute("Type")),
                text(element.attribute("Target")), text(element.attribute("TargetMode"))});
    return true;
}

QByteArray Relationships::bytes() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Relationships");
    root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
    for (const Relationship& relationship : relationships_) {
        pugi::xml_node element = root.append_child("Relationship");
        setText(element.append_attribute("Id"), relationship.id);
        setText(element.append_attribute("Type"), relationship.type);
        setText(element.append_attribute("Target"), relationship.target);
        // TargetMode is written only when set, so relationships inside the package carry no such
        // attribute.
        if (!relationship.targetMode.isEmpty())
            setText(element.append_attribute("TargetMode"), relationship.targetMode);
    }
    return partBytes(document);
}

const Relationship* Relationships::byId(const QString& id) const {
    const auto found = positions_.constFind(id);
    return found != positions_.constEnd() ? &relationships_[*found] : nullptr;
}

// Relationships are scanned in part order, so the first of that type wins.
const Relationship* Relationships::firstOfType(const char* type) const {
    for (const Relationship& relationship : relationships_)
        if (relationship.type == QLatin1String(type))
            return &relationship;
    return nullptr;
}

QString Relationships::add(const char* type, const QString& target) {
    // The search starts after the count: with rId1..rId3 it gives rId4, and if rId4 is already
    // used out of sequence, rId5. With ids "rId2" and "main", it tries rId3 first.
    int number = relationships_.size() + 1;
    while (byId(QStringLiteral("rId%1").arg(number)))
        ++number;
    append({QStringLiteral("rId%1").arg(number), QLatin1String(type), target, QString()});
    return relationships_.last().id;
}

void Relationships::append(const Relationship& relationship) {
    // An id given twice indexes its first relationship; the later one is still kept and written,
    // but byId never finds it.
    if (!positions_.contains(relationship.id))
        positions_.insert(relationship.id, relationships_.size());
    relationships_.append(relationship);
}

QString targetPath(const QString& sourcePart, const QString& target) {
    // A leading slash means the target is counted from the package root; the slash is dropped so
    // the path matches the parts' paths.
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    const qsizetype slash = sourcePart.lastIndexOf(QLatin1Char('/'));
    // Example: source "xl/worksheets/sheet1.xml" with target "../drawings/drawing1.xml" gives
    // "xl/drawings/drawing1.xml". A source with no folder uses the target as it is.
    return QDir::cleanPath(sourcePart.left(slash + 1) + target);
}

QString relationshipsPath(const QString& part) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    // Example: "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels".
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

QString relativeTarget(const QString& sourcePart, const QString& targetPart) {
    const qsizetype slash = sourcePart.lastIndexOf(QLatin1Char('/'));
    // Both paths get a leading slash so QDir treats them as rooted alike. Example: from
    // "xl/worksheets/sheet1.xml" to "xl/drawings/drawing1.xml" gives "../drawings/drawing1.xml".
    return QDir(QLatin1Char('/') + sourcePart.left(slash)).relativeFilePath(QLatin1Char('/') + targetPart);
}

} // namespace workbook
