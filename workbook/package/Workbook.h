#pragma once

#include "workbook/package/CellAnchor.h"
#include "workbook/package/CellFormat.h"
#include "workbook/package/CellReference.h"
#include "workbook/package/Error.h"
#include "workbook/package/PackageParts.h"
#include "workbook/package/SheetModel.h"
#include "workbook/package/Styles.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace workbook {

// A macro-enabled workbook opened from a package: its sheets, cells and formats edited in memory
// and saved as a package again, every part the workbook does not edit (the macro project, the
// theme, the document properties) kept byte for byte. Rows and columns are counted from 1, sheets
// from 1; cell operations act on the active sheet.
class Workbook final {
public:
    Error open(const QString& fileName);
    // Opens the package held in memory, such as a template compiled into the program.
    Error open(const QByteArray& package);
    // Writes the package beside the file, then puts it in the file's place, so a save that fails
    // leaves any earlier file as it was. The active sheet is the one shown when the file opens.
    Error save(const QString& fileName) const;
    // The package as save writes it; empty when it cannot be put together.
    QByteArray packageBytes() const;

    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    int activeSheet() const { return active_ + 1; }
    // Makes the sheet of that number active; a number out of range changes nothing.
    void setActiveSheet(int number);
    QString sheetName() const { return sheet().name; }
    // Refuses a name that another sheet bears in any letter case.
    Error renameSheet(const QString& name);
    // Adds an empty sheet after the last one, named "Sheet" followed by the first number, from the
    // new count of sheets up, that gives a name no sheet bears in any letter case. The active sheet
    // stays the same.
    void addSheet();

    // A text, an empty text (a blank cell), a number or a whole number into a cell, which keeps
    // its format. A text longer than a cell holds is cut to fit; a number that is infinite or not
    // a number leaves the cell blank.
    void setText(int row, int column, const QString& text);
    void setNumber(int row, int column, double number);
    void setWholeNumber(int row, int column, qint64 number);
    Cell cell(int row, int column) const;

    int cellFormat(int row, int column) const;
    void setCellFormat(int row, int column, int format);
    CellFormat format(int index) const { return styles_.format(index); }
    int addFormat(const CellFormat& format) { return styles_.addFormat(format); }
    CellFormat hyperlinkFormat() { return styles_.hyperlinkFormat(); }

    double rowHeight(int row) const;
    void setRowHeight(int row, double points);

    // The picture (any format we read) anchored at a cell, at its own size, not moving with the
    // cells; stored as PNG.
    Error addPicture(const QByteArray& image, const CellAnchor& anchor, const QString& name);
    // A form button between two points that runs a macro of the workbook.
    Error addButton(const CellAnchor& from, const CellAnchor& to, const QString& caption, const QString& name,
                    const QString& macro);
    // A link from the cells to a place in this workbook ('Hoja2'!A1), shown as the description.
    void addHyperlink(const CellRange& range, const QString& location, const QString& description);
    void deleteColumns(int first, int last);

private:
    Error read(const QByteArray& package);
    Error readSheets(const QList<QString>& sharedStrings);
    const QByteArray* part(const QString& path) const;
    QByteArray workbookPartBytes() const;
    SheetModel& sheet() { return sheets_[active_]; }
    const SheetModel& sheet() const { return sheets_[active_]; }
    Cell& cellAt(int row, int column);
    void setValue(int row, int column, Cell::Kind kind, const QString& text, double number);
    void countSheetName(const QString& name, int change);

    PackageParts parts_; // as read, with the names of the added sheets' parts held
    QString workbookPart_;
    QString stylesPart_;
    QString sharedStringsPart_;
    Relationships workbookRelationships_;
    Styles styles_;
    std::vector<SheetModel> sheets_;
    // The sheets' names, case-folded, with the number of sheets of each: a damaged package may
    // give two sheets one name.
    QHash<QString, int> sheetNames_;
    int greatestSheetId_ = 0;
    int active_ = 0;
};

} // namespace workbook
