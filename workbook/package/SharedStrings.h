#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <pugixml.hpp>

namespace workbook {

// The texts of the shared-strings part, read as plain texts (runs of rich text joined), and
// written anew from the texts the cells hold.
std::optional<QList<QString>> readSharedStrings(const QByteArray& bytes);
// The text of a string item (a shared one, or a cell's own): its t, or its runs' t joined;
// phonetic runs are not part of it.
QString itemText(const pugi::xml_node& item);

class SharedStringsWriter final {
public:
    // The text's number in the part, the same number for the same text.
    int add(const QString& text);
    QByteArray bytes() const;

private:
    QList<QString> texts_;
    QHash<QString, int> numbers_;
    int references_ = 0;
};

} // namespace workbook
