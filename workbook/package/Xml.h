#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <initializer_list>
#include <pugixml.hpp>
#include <string_view>

namespace workbook {

// The attributes of an element that the model keeps without reading them, in their order.
using Attributes = QList<std::pair<QByteArray, QByteArray>>;

// Parses a part, keeping its declaration and any text made of blanks alone (a cell text of
// spaces). False when the part is not well-formed.
bool parsePart(const QByteArray& bytes, pugi::xml_document& document);
// The part's bytes as written, without indentation; a declaration is added when it has none.
QByteArray partBytes(const pugi::xml_document& document);

// Element or attribute names; for children, in the order in which they must stand.
using NameList = std::initializer_list<std::string_view>;
// A new child named `name`, put before the first child that the order places after it; children
// the order does not know are passed over.
pugi::xml_node insertInOrder(pugi::xml_node parent, const char* name, NameList order);
// Removes every child of that name.
void removeChildren(pugi::xml_node parent, const char* name);

// Whether XML can hold the character: not a control character other than tab, line feed and
// carriage return, nor one of the two non-characters U+FFFE and U+FFFF.
bool isXmlCharacter(QChar character);
// A text as XML can hold it: the characters it cannot are dropped; the serializer escapes the
// rest.
QByteArray xmlText(const QString& text);

QString text(const pugi::xml_attribute& attribute);
void setText(pugi::xml_attribute attribute, const QString& text);
void setText(pugi::xml_node element, const QString& text);

Attributes attributesExcept(const pugi::xml_node& element, NameList skipped);
void appendAttributes(pugi::xml_node element, const Attributes& attributes);

} // namespace workbook
