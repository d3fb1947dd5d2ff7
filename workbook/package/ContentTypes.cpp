#include "workbook/package/ContentTypes.h"

#include "workbook/package/Xml.h"

namespace workbook {

bool ContentTypes::read(const QByteArray& bytes) {
    return parsePart(bytes, document_) && std::string_view(document_.document_element().name()) == "Types";
}

QByteArray ContentTypes::bytes() const {
    return partBytes(document_);
}

void ContentTypes::addDefault(const char* extension, const char* type) {
    pugi::xml_node types = document_.document_element();
    for (const pugi::xml_node& element : types.children("Default"))
        if (QString::fromUtf8(element.attribute("Extension").value())
                .compare(QLatin1String(extension), Qt::CaseInsensitive) == 0)
            return;
    // Defaults come before the overrides, as the application writes them.
    pugi::xml_node element = types.child("Override")
                                 ? types.insert_child_before("Default", types.child("Override"))
                                 : types.append_child("Default");
    element.append_attribute("Extension") = extension;
    element.append_attribute("ContentType") = type;
}

void ContentTypes::setOverride(const QString& part, const char* type) {
    pugi::xml_node types = document_.document_element();
    const QString name = QLatin1Char('/') + part;
    for (pugi::xml_node element : types.children("Override"))
        if (text(element.attribute("PartName")).compare(name, Qt::CaseInsensitive) == 0) {
            element.attribute("ContentType") = type;
            return;
        }
    pugi::xml_node element = types.append_child("Override");
    setText(element.append_attribute("PartName"), name);
    element.append_attribute("ContentType") = type;
}

} // namespace workbook
