#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <pugixml.hpp>

namespace workbook {

namespace contentType {
inline constexpr char kMacroEnabledWorkbook[] = "application/vnd.ms-excel.sheet.macroEnabled.main+xml";
inline constexpr char kWorksheet[] =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
inline constexpr char kSharedStrings[] =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";
inline constexpr char kDrawing[] = "application/vnd.openxmlformats-officedocument.drawing+xml";
inline constexpr char kVmlDrawing[] = "application/vnd.openxmlformats-officedocument.vmlDrawing";
inline constexpr char kPng[] = "image/png";
} // namespace contentType

// The package's [Content_Types].xml: a type for every part, by its extension or by its name.
class ContentTypes final {
public:
    bool read(const QByteArray& bytes);
    QByteArray bytes() const;

    // Gives every part with that extension the type, unless the extension has one already.
    void addDefault(const char* extension, const char* type);
    // Gives the part the type, in place of any it had by name.
    void setOverride(const QString& part, const char* type);

private:
    pugi::xml_document document_;
    // Both compared without regard to case; a name given twice leads to its first element.
    QSet<QString> defaults_;                   // the extensions, case-folded
    QHash<QString, pugi::xml_node> overrides_; // by part name, case-folded
};

} // namespace workbook
