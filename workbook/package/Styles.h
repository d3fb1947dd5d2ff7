#pragma once

#include "workbook/package/CellFormat.h"

#include <QByteArray>
#include <pugixml.hpp>

namespace workbook {

// The styles part: fonts, fills, borders, number formats, cell styles and cell formats. Kept as
// read and changed in place, so whatever the workbook layer does not touch is written back as it
// was.
class Styles final {
public:
    bool read(const QByteArray& bytes);
    QByteArray bytes() const;

    int formatCount() const;
    // The cell format of that number; the default format (0) for a number there is none of.
    CellFormat format(int index) const;
    // The number of an equal format when there is one, otherwise of the format added.
    int addFormat(const CellFormat& format);
    // The format of a cell in the built-in Hyperlink cell style, which is added, underlined in the
    // theme's link colour, when the workbook lacks it.
    CellFormat hyperlinkFormat();

private:
    pugi::xml_node list(const char* name);
    int hyperlinkStyle();

    pugi::xml_document document_;
};

} // namespace workbook
