/*
 * Fills a SheetModel from a sheet part. Rows and cells go into the maps, column runs, merges and
 * hyperlinks into the lists, and texts are resolved through the shared strings already read. Once
 * read, those elements are taken out of the kept document, so writing puts back only the model's
 * version of them.
 */
#include "workbook/package/SheetReader.h"

#include "workbook/package/CellText.h"
#include "workbook/package/SharedStrings.h"

namespace workbook {

namespace {

Cell readCell(const pugi::xml_node& element, const QList<QString>& sharedStrings) {
    Cell cell;
    cell.format = element.attribute("s").as_int();
    const std::string_view type = element.attribute("t").value();
    const pugi::xml_node value = element.child("v");
    // An inline string is checked first, since it carries its text in is and has no v.
    if (type == "inlineStr") {
        cell.kind = Cell::Kind::Text;
        cell.text = itemText(element.child("is"));
    } else if (!value) {
        cell.kind = Cell::Kind::Blank;
    } else if (type == "s") {
        // A missing or non-numeric index reads as -1; that, or any index past the list, gives
        // empty text.
        const int index = value.text().as_int(-1);
        cell.kind = Cell::Kind::Text;
        cell.text = index >= 0 && index < sharedStrings.size() ? sharedStrings[index] : QString();
    } else if (type == "str" || type == "e") {
        cell.kind = Cell::Kind::Text;
        cell.text = decodeCellText(QString::fromUtf8(value.text().get()));
    } else {
        // Any other type, booleans included, is read as a number from v.
        cell.kind = Cell::Kind::Number;
        cell.number = value.text().as_double();
    }
    return cell;
}

// A row or cell without its reference comes right after the one before it.
void readRows(const pugi::xml_node& sheetData, const QList<QString>& sharedStrings, SheetModel& sheet) {
    int rowNumber = 0;
    for (const pugi::xml_node& rowElement : sheetData.children("row")) {
        rowNumber = rowElement.attribute("r").as_int(rowNumber + 1);
        // The writer makes r, ht and customHeight again from the row's number and height; spans is
        // not written back.
        Row row{std::nullopt, attributesExcept(rowElement, {"r", "spans", "ht", "customHeight"})};
        if (rowElement.attribute("ht"))
            row.height = rowElement.attribute("ht").as_double();
        // Rows with no properties of their own stay out of rows; their cells still go into cells.
        if (row.height || !row.others.isEmpty())
            sheet.rows[rowNumber] = row;
        int column = 0;
        for (const pugi::xml_node& cellElement : rowElement.children("c")) {
            const auto reference = parseRange(QString::fromUtf8(cellElement.attribute("r").value()));
            // A cell without a reference after C5 lands in column 4; a repeated reference replaces
            // the earlier cell.
            column = reference ? reference->firstColumn : column + 1;
            sheet.cells[{rowNumber, column}] = readCell(cellElement, sharedStrings);
        }
    }
}

void readColumns(const pugi::xml_node& cols, SheetModel& sheet) {
    for (const pugi::xml_node& col : cols.children("col"))
        sheet.columns.append({col.attribute("min").as_int(1), col.attribute("max").as_int(1),
                              attributesExcept(col, {"min", "max"})});
}

void readRanges(const pugi::xml_node& root, SheetModel& sheet) {
    for (const pugi::xml_node& merge : root.child("mergeCells").children("mergeCell"))
        if (const auto range = parseRange(QString::fromUtf8(merge.attribute("ref").value())))
            sheet.merges.append(*range);
    for (const pugi::xml_node& link : root.child("hyperlinks").children("hyperlink"))
        if (const auto range = parseRange(QString::fromUtf8(link.attribute("ref").value())))
            sheet.hyperlinks.append({*range, attributesExcept(link, {"ref"})});
}

} // namespace

bool readSheet(const QByteArray& bytes, const QList<QString>& sharedStrings, SheetModel& sheet) {
    if (!parsePart(bytes, sheet.source))
        return false;
    pugi::xml_node root = sheet.source.document_element();
    readRows(root.child("sheetData"), sharedStrings, sheet);
    readColumns(root.child("cols"), sheet);
    readRanges(root, sheet);
    // These are removed only after reading, because the readers above look at them; dimension goes
    // too, as the writer works it out from the cells.
    for (const char* owned : {"dimension", "cols", "sheetData", "mergeCells", "hyperlinks"})
        removeChildren(root, owned);
    // The model is already filled when the root is not a worksheet; only the result says so.
    return std::string_view(root.name()) == "worksheet";
}

} // namespace workbook
