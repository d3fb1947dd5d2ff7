/*
 * Helpers for package XML through pugixml: parsing and writing parts with a declaration followed
 * by CRLF, placing new children in a required order, dropping characters XML cannot hold, and
 * carrying attributes the model does not read from reading to writing.
 */
#include "workbook/package/Xml.h"

#include <algorithm>
#include <sstream>

namespace workbook {

namespace {

qsizetype position(NameList order, std::string_view name) {
    const auto found = std::find(order.begin(), order.end(), name);
    // -1 marks a name the list does not hold.
    return found == order.end() ? -1 : found - order.begin();
}

} // namespace

bool parsePart(const QByteArray& bytes, pugi::xml_document& document) {
    return document.load_buffer(bytes.constData(), bytes.size(),
                                pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single);
}

QByteArray partBytes(const pugi::xml_document& document) {
    std::ostringstream out;
    // format_no_declaration stops pugixml from adding a declaration of its own; one that was read
    // is still written.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    std::string bytes = out.str();
    // The declaration stands on a line of its own, as the application writes it.
    if (document.first_child().type() != pugi::node_declaration)
        bytes.insert(0, R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
    // CRLF goes straight after the first "?>", which ends the declaration.
    bytes.insert(bytes.find("?>") + 2, "\r\n");
    return QByteArray::fromStdString(bytes);
}

pugi::xml_node insertInOrder(pugi::xml_node parent, const char* name, NameList order) {
    const qsizetype rank = position(order, name);
    // Unknown children have rank -1 and are never placed after. An unknown name also has rank -1,
    // so it goes before the first known child. Inserting sheets (rank 5) among workbookPr,
    // bookViews and calcPr puts it before calcPr.
    for (pugi::xml_node child : parent.children())
        if (const qsizetype childRank = position(order, child.name()); childRank > rank)
            return parent.insert_child_before(name, child);
    return parent.append_child(name);
}

void removeChildren(pugi::xml_node parent, const char* name) {
    while (pugi::xml_node child = parent.child(name))
        parent.remove_child(child);
}

bool isXmlCharacter(QChar character) {
    if (character == u'\t' || character == u'\n' || character == u'\r')
        return true;
    // Surrogate halves are at or above 0x20 and are kept, so characters outside the BMP pass
    // through whole.
    return character.unicode() >= 0x20 && character.unicode() != 0xFFFE && character.unicode() != 0xFFFF;
}

QByteArray xmlText(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar character : text)
        if (isXmlCharacter(character))
            kept += character;
    return kept.toUtf8();
}

QString text(const pugi::xml_attribute& attribute) {
    return QString::fromUtf8(attribute.value());
}

void setText(pugi::xml_attribute attribute, const QString& text) {
    attribute.set_value(xmlText(text).constData());
}

void setText(pugi::xml_node element, const QString& text) {
    element.text().set(xmlText(text).constData());
}

Attributes attributesExcept(const pugi::xml_node& element, NameList skipped) {
    Attributes kept;
    for (const pugi::xml_attribute& attribute : element.attributes())
        if (position(skipped, attribute.name()) < 0)
            kept.append(std::pair{QByteArray(attribute.name()), QByteArray(attribute.value())});
    return kept;
}

void appendAttributes(pugi::xml_node element, const Attributes& attributes) {
    for (const auto& [name, value] : attributes)
        element.append_attribute(name.constData()) = value.constData();
}

} // namespace workbook
