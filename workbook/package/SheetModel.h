#pragma once

#include "workbook/package/CellAnchor.h"
#include "workbook/package/CellReference.h"
#include "workbook/package/Relationships.h"
#include "workbook/package/Xml.h"

#include <QSize>
#include <QString>
#include <map>
#include <optional>
#include <pugixml.hpp>

namespace workbook {

struct Cell {
    enum class Kind { Blank, Text, Number };
    Kind kind = Kind::Blank;
    QString text;
    double number = 0;
    int format = 0; // the number of its cell format
};

struct Row {
    std::optional<double> height; // in points; the sheet's default row height when absent
    Attributes others;            // style, hidden, outline level and the like, as read
};

// A run of columns sharing width and format.
struct ColumnRun {
    int first = 1;
    int last = 1;
    Attributes attributes; // width, style, customWidth and the like, as read
};

struct Hyperlink {
    CellRange range;
    Attributes attributes; // location, display, r:id and the like, as read
};

struct Picture {
    QByteArray png;
    QSize pixels;
    CellAnchor anchor;
    QString name;
};

struct Button {
    CellAnchor from;
    CellAnchor to;
    QString caption;
    QString name;
    QString macro;
};

// One sheet as the workbook layer holds it: what it edits in a model of its own, the rest of the
// sheet's part as read, written back around the model. Named apart from Sheet, the table that the
// .xls writer takes: both live in one library, where two classes of one name are one class.
struct SheetModel {
    QString name;
    int id = 1;                                // the workbook's number for it, kept across renames and moves
    QString relationshipId;                    // of the workbook's relationship to its part
    Attributes entryAttributes;                // the rest of its entry in the workbook (its state), as read
    QString part;                              // its path in the package
    std::map<std::pair<int, int>, Cell> cells; // by row and column
    std::map<int, Row> rows;
    QList<ColumnRun> columns;
    QList<CellRange> merges;
    QList<Hyperlink> hyperlinks;
    QList<Picture> pictures;   // added by us, with a drawing part of their own
    QList<Button> buttons;     // added by us, with a VML drawing part of their own
    pugi::xml_document source; // the part as read less what the model holds, or a new empty sheet
    Relationships relationships;

    double defaultRowHeight() const;
    // Whether the part already names a drawing of that kind ("drawing", "legacyDrawing").
    bool hasOwnDrawing(const char* element) const;
};

} // namespace workbook
