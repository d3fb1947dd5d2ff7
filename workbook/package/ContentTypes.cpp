/*
 * Keeps [Content_Types].xml as the parsed document and edits it in place. Two case-folded indexes,
 * defaults by extension and overrides by part name to their element, make lookups ignore letter
 * case. The edits write into the root element that read loaded, so they presume a successful read.
 * bytes writes the whole document, including elements kept as they were read.
 */
#include "workbook/package/ContentTypes.h"

#include "workbook/package/Xml.h"

namespace workbook {

bool ContentTypes::read(const QByteArray& bytes) {
    // Cleared first, so a failed read keeps no indexes from an earlier one.
    defaults_.clear();
    overrides_.clear();
    if (!parsePart(bytes, document_) || std::string_view(document_.document_element().name()) != "Types")
        return false;
    const pugi::xml_node types = document_.document_element();
    for (const pugi::xml_node& element : types.children("Default"))
        defaults_.insert(text(element.attribute("Extension")).toCaseFolded());
    for (const pugi::xml_node& element : types.children("Override"))
        if (const QString name = text(element.attribute("PartName")).toCaseFolded();
            !overrides_.contains(name))
            overrides_.insert(name, element);
    return true;
}

QByteArray ContentTypes::bytes() const {
    return partBytes(document_);
}

void ContentTypes::addDefault(const char* extension, const char* type) {
    const QString folded = QString::fromLatin1(extension).toCaseFolded();
    // An extension already present in any case is left alone: with "PNG" there, adding "png"
    // writes nothing and the existing type stays.
    if (defaults_.contains(folded))
        return;
    defaults_.insert(folded);
    pugi::xml_node types = document_.document_element();
    // Defaults come before the overrides, as the application writes them.
    pugi::xml_node element = types.child("Override")
                                 ? types.insert_child_before("Default", types.child("Override"))
                                 : types.append_child("Default");
    element.append_attribute("Extension") = extension;
    element.append_attribute("ContentType") = type;
}

void ContentTypes::setOverride(const QString& part, const char* type) {
    // Part paths come without the leading slash that PartName holds: "xl/worksheets/sheet2.xml"
    // becomes "/xl/worksheets/sheet2.xml".
    const QString name = QLatin1Char('/') + part;
    const QString folded = name.toCaseFolded();
    if (const auto found = overrides_.constFind(folded); found != overrides_.constEnd()) {
        // The existing element is changed where it stands, keeping its place in the document.
        found->attribute("ContentType") = type;
        return;
    }
    pugi::xml_node element = document_.document_element().append_child("Override");
    setText(element.append_attribute("PartName"), name);
    element.append_attribute("ContentType") = type;
    // Indexing the new element makes a second call for the same part update it rather than add
    // another.
    overrides_.insert(folded, element);
}

} // namespace workbook
