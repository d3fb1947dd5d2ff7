/*
 * Edits the active sheet of an opened workbook in memory: cells, formats, row heights and sheet
 * names change the sheet model at once, while pictures, buttons and hyperlinks are queued on the
 * sheet for the save to turn into parts. Cell setters create a cell on demand through cellAt,
 * while cell() only looks one up. Sheet names are tracked in sheetNames_, a case-folded count of
 * sheets per name, which renameSheet, addSheet and the open step must all keep up through
 * countSheetName so the duplicate checks stay right.
 */
#include "workbook/package/Workbook.h"

#include "workbook/CellTextLength.h"
#include "workbook/package/ColumnDeletion.h"
#include "workbook/package/SheetReader.h"

#include <QBuffer>
#include <QImage>
#include <cmath>

namespace workbook {

namespace {

constexpr qsizetype kLongestSheetName = 31;

bool isValidSheetName(const QString& name) {
    // Any of these characters makes a name invalid, as do an empty name, one over 31 characters,
    // and one starting or ending with an apostrophe.
    static const QString forbidden = QStringLiteral(":\\/?*[]");
    if (name.isEmpty() || name.size() > kLongestSheetName || name.startsWith(QLatin1Char('\'')) ||
        name.endsWith(QLatin1Char('\'')))
        return false;
    for (const QChar character : name)
        if (forbidden.contains(character))
            return false;
    return true;
}

// A worksheet part with no cells, fed through readSheet so an added sheet's model is filled the
// same way as one read from the package.
QByteArray emptySheetPart(double defaultRowHeight) {
    return QByteArrayLiteral(
               R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
               "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
               "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews><sheetFormatPr "
               "defaultRowHeight=\"") +
           QByteArray::number(defaultRowHeight) +
           QByteArrayLiteral(
               "\"/><sheetData/><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
               "header=\"0.3\" footer=\"0.3\"/></worksheet>");
}

} // namespace

void Workbook::setActiveSheet(int number) {
    // The number is counted from 1 while active_ counts from 0, so sheet 1 is index 0.
    if (number >= 1 && number <= sheetCount())
        active_ = number - 1;
}

Error Workbook::renameSheet(const QString& name) {
    if (!isValidSheetName(name))
        return Error::SheetNameInvalid;
    // A name differing only in case from the sheet's own is allowed: renaming "Data" to "DATA"
    // finds a count of 1 for "data", which is not above 1. If two sheets already share "data", the
    // count is 2 and even the sheet's own name is refused.
    const bool ownName = sheet().name.compare(name, Qt::CaseInsensitive) == 0;
    if (sheetNames_.value(name.toCaseFolded()) > (ownName ? 1 : 0))
        return Error::SheetNameInvalid;
    // The old name's count drops before the new one is added, so renaming a sheet to its own name
    // in another case leaves the count at 1.
    countSheetName(sheet().name, -1);
    sheet().name = name;
    countSheetName(name, 1);
    return Error::None;
}

void Workbook::countSheetName(const QString& name, int change) {
    const QString folded = name.toCaseFolded();
    // operator[] starts an unknown name at 0; a count that reaches 0 or less is removed, so
    // contains() means at least one sheet bears the name.
    if ((sheetNames_[folded] += change) <= 0)
        sheetNames_.remove(folded);
}

void Workbook::addSheet() {
    SheetModel added;
    // Takes the default row height of the first sheet; there are no shared strings, since the part
    // has no cells.
    readSheet(emptySheetPart(sheets_.front().defaultRowHeight()), {}, added);
    // One above the greatest id read or added, so no two sheets share an id.
    added.id = ++greatestSheetId_;
    added.part = parts_.freeName(QStringLiteral("xl/worksheets/sheet"), QStringLiteral(".xml"));
    // Holding the name keeps a later freeName call from handing it out again before the sheet's
    // bytes are put on save.
    parts_.hold(added.part);
    added.relationshipId =
        workbookRelationships_.add(relationship::kWorksheet, relativeTarget(workbookPart_, added.part));
    // With Sheet1, Sheet2 and Sheet4 present, the search starts at 4, finds it taken and names the
    // new sheet Sheet5.
    int number = sheetCount() + 1;
    while (sheetNames_.contains(QStringLiteral("Sheet%1").arg(number).toCaseFolded()))
        ++number;
    added.name = QStringLiteral("Sheet%1").arg(number);
    countSheetName(added.name, 1);
    sheets_.push_back(std::move(added));
}

Cell& Workbook::cellAt(int row, int column) {
    // Inserts a default cell when none is at that place, so setters can assign to it.
    return sheet().cells[{row, column}];
}

Cell Workbook::cell(int row, int column) const {
    const auto found = sheet().cells.find({row, column});
    // A missing cell reads as a default Cell and is not added to the sheet.
    return found != sheet().cells.end() ? found->second : Cell();
}

void Workbook::setValue(int row, int column, Cell::Kind kind, const QString& text, double number) {
    // Only kind, text and number are set, so the cell's format is kept.
    Cell& target = cellAt(row, column);
    target.kind = kind;
    target.text = text;
    target.number = number;
}

void Workbook::setText(int row, int column, const QString& text) {
    setValue(row, column, text.isEmpty() ? Cell::Kind::Blank : Cell::Kind::Text, cutToCellLength(text), 0);
}

void Workbook::setNumber(int row, int column, double number) {
    // NaN and infinities are stored as a blank cell with number 0.
    if (std::isfinite(number))
        setValue(row, column, Cell::Kind::Number, QString(), number);
    else
        setValue(row, column, Cell::Kind::Blank, QString(), 0);
}

void Workbook::setWholeNumber(int row, int column, qint64 number) {
    // Whole numbers above 2^53 in magnitude round to the nearest double.
    setValue(row, column, Cell::Kind::Number, QString(), static_cast<double>(number));
}

int Workbook::cellFormat(int row, int column) const {
    return cell(row, column).format;
}

void Workbook::setCellFormat(int row, int column, int format) {
    // A format index outside the styles, such as 7 with five formats, falls back to format 0.
    cellAt(row, column).format = format >= 0 && format < styles_.formatCount() ? format : 0;
}

double Workbook::rowHeight(int row) const {
    const auto found = sheet().rows.find(row);
    // A row with no entry, or an entry with no height of its own, takes the sheet's default
    // height.
    return found != sheet().rows.end() && found->second.height ? *found->second.height
                                                               : sheet().defaultRowHeight();
}

void Workbook::setRowHeight(int row, double points) {
    sheet().rows[row].height = points;
}

Error Workbook::addPicture(const QByteArray& image, const CellAnchor& anchor, const QString& name) {
    // Refused when the sheet's model reports a drawing of its own.
    if (sheet().hasOwnDrawing("drawing"))
        return Error::DrawingNotEditable;
    // Any image format QImage reads is decoded and then encoded again as PNG; a failure in either
    // step is PictureUnreadable.
    const QImage picture = QImage::fromData(image);
    if (picture.isNull())
        return Error::PictureUnreadable;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return Error::PictureUnreadable;
    // The decoded size is kept with the PNG bytes for the drawing writer.
    sheet().pictures.append({png, picture.size(), anchor, name});
    return Error::None;
}

Error Workbook::addButton(const CellAnchor& from, const CellAnchor& to, const QString& caption,
                          const QString& name, const QString& macro) {
    // Refused when the sheet's model reports a legacy drawing of its own.
    if (sheet().hasOwnDrawing("legacyDrawing"))
        return Error::DrawingNotEditable;
    sheet().buttons.append({from, to, caption, name, macro});
    return Error::None;
}

void Workbook::addHyperlink(const CellRange& range, const QString& location, const QString& description) {
    // Both texts go through xmlText, which drops characters XML cannot hold, and are kept as
    // attribute bytes.
    sheet().hyperlinks.append({range, {{"location", xmlText(location)}, {"display", xmlText(description)}}});
}

void Workbook::deleteColumns(int first, int last) {
    workbook::deleteColumns(sheet(), first, last);
}

} // namespace workbook
