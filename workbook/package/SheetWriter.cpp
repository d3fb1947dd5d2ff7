/*
 * Writes a sheet part from a SheetModel. A copy of the kept document gets the model's dimension,
 * view selection, columns, rows and cells, merges, hyperlinks and drawing references. Text cells
 * become indexes into the shared strings writer that is passed in. That writer keeps growing
 * across sheets, so its part is complete only after every sheet has been written.
 */
#include "workbook/package/SheetWriter.h"

#include "workbook/package/CellText.h"

#include <algorithm>
#include <climits>

namespace workbook {

namespace {

// The order the schema fixes for a worksheet's children; place uses it to insert each element
// among those kept from the part.
const NameList kWorksheetOrder{"sheetPr",
                               "dimension",
                               "sheetViews",
                               "sheetFormatPr",
                               "cols",
                               "sheetData",
                               "sheetCalcPr",
                               "sheetProtection",
                               "protectedRanges",
                               "scenarios",
                               "autoFilter",
                               "sortState",
                               "dataConsolidate",
                               "customSheetViews",
                               "mergeCells",
                               "phoneticPr",
                               "conditionalFormatting",
                               "dataValidations",
                               "hyperlinks",
                               "printOptions",
                               "pageMargins",
                               "pageSetup",
                               "headerFooter",
                               "rowBreaks",
                               "colBreaks",
                               "customProperties",
                               "cellWatches",
                               "ignoredErrors",
                               "smartTags",
                               "drawing",
                               "legacyDrawing",
                               "legacyDrawingHF",
                               "picture",
                               "oleObjects",
                               "controls",
                               "webPublishItems",
                               "tableParts",
                               "extLst"};

pugi::xml_node place(pugi::xml_node root, const char* name) {
    return insertInOrder(root, name, kWorksheetOrder);
}

// The cells that carry a value or a format; a blank cell in the default format says nothing.
bool written(const Cell& cell) {
    // A blank cell in format 0 is left out of both the dimension and sheetData.
    return cell.kind != Cell::Kind::Blank || cell.format != 0;
}

void writeDimension(pugi::xml_node root, const SheetModel& sheet) {
    std::optional<CellRange> used;
    for (const auto& [position, cell] : sheet.cells) {
        if (!written(cell))
            continue;
        const auto [row, column] = position;
        // Widens the range to take in each written cell: B2 and D1 give rows 1 to 2 and columns 2
        // to 4, that is B1:D2.
        used = used ? CellRange{std::min(used->firstRow, row), std::min(used->firstColumn, column),
                                std::max(used->lastRow, row), std::max(used->lastColumn, column)}
                    : CellRange{row, column, row, column};
    }
    // With no written cell, the range is a default CellRange.
    setText(place(root, "dimension").append_attribute("ref"), rangeName(used.value_or(CellRange{})));
}

void writeColumns(pugi::xml_node root, const SheetModel& sheet) {
    if (sheet.columns.isEmpty())
        return;
    QList<ColumnRun> runs = sheet.columns;
    // Runs go out by first column, whatever order the model holds them in.
    std::sort(runs.begin(), runs.end(),
              [](const ColumnRun& a, const ColumnRun& b) { return a.first < b.first; });
    pugi::xml_node cols = place(root, "cols");
    for (const ColumnRun& run : runs) {
        pugi::xml_node col = cols.append_child("col");
        col.append_attribute("min") = run.first;
        col.append_attribute("max") = run.last;
        appendAttributes(col, run.attributes);
    }
}

void writeCell(pugi::xml_node rowElement, int row, int column, const Cell& cell,
               SharedStringsWriter& strings) {
    pugi::xml_node element = rowElement.append_child("c");
    setText(element.append_attribute("r"), cellName(row, column));
    if (cell.format != 0)
        element.append_attribute("s") = cell.format;
    if (cell.kind == Cell::Kind::Text) {
        // Every text is written as a shared string; inline strings and formula strings that were
        // read come back this way too.
        element.append_attribute("t") = "s";
        element.append_child("v").text() = strings.add(cell.text);
    } else if (cell.kind == Cell::Kind::Number) {
        element.append_child("v").text().set(numberText(cell.number).toLatin1().constData());
    }
}

pugi::xml_node rowElement(pugi::xml_node sheetData, int number, const Row* row) {
    pugi::xml_node element = sheetData.append_child("row");
    element.append_attribute("r") = number;
    // Any stored height is written as custom, whether or not the part marked it so when it was
    // read.
    if (row && row->height) {
        setText(element.append_attribute("ht"), numberText(*row->height));
        element.append_attribute("customHeight") = 1;
    }
    if (row)
        appendAttributes(element, row->others);
    return element;
}

// Rows in order, each with its cells in order; a row with neither cells nor properties is left out.
void writeSheetData(pugi::xml_node root, const SheetModel& sheet, SharedStringsWriter& strings) {
    pugi::xml_node sheetData = place(root, "sheetData");
    auto row = sheet.rows.begin();
    auto cell = sheet.cells.begin();
    // Merges the two sorted maps by row number, with INT_MAX keeping an exhausted map out of the
    // minimum. Rows {3} with cells in rows 1 and 3 give row 1 from its cells alone, then row 3
    // with its properties and cells.
    while (row != sheet.rows.end() || cell != sheet.cells.end()) {
        const int number = std::min(row != sheet.rows.end() ? row->first : INT_MAX,
                                    cell != sheet.cells.end() ? cell->first.first : INT_MAX);
        const bool hasRow = row != sheet.rows.end() && row->first == number;
        pugi::xml_node element = rowElement(sheetData, number, hasRow ? &row->second : nullptr);
        for (; cell != sheet.cells.end() && cell->first.first == number; ++cell)
            if (written(cell->second))
                writeCell(element, number, cell->first.second, cell->second, strings);
        // A row with properties is kept even without cells; a row made only for cells is removed
        // when none of them was written. Each pass advances row or cell, since number came from
        // one of them.
        if (hasRow)
            ++row;
        else if (!element.first_child())
            sheetData.remove_child(element);
    }
}

void writeRanges(pugi::xml_node root, const SheetModel& sheet) {
    if (!sheet.merges.isEmpty()) {
        pugi::xml_node merges = place(root, "mergeCells");
        // mergeCells carries a count of its children; hyperlinks has none.
        merges.append_attribute("count") = static_cast<int>(sheet.merges.size());
        for (const CellRange& range : sheet.merges)
            setText(merges.append_child("mergeCell").append_attribute("ref"), rangeName(range));
    }
    if (!sheet.hyperlinks.isEmpty()) {
        pugi::xml_node links = place(root, "hyperlinks");
        for (const Hyperlink& link : sheet.hyperlinks) {
            pugi::xml_node element = links.append_child("hyperlink");
            setText(element.append_attribute("ref"), rangeName(link.range));
            appendAttributes(element, link.attributes);
        }
    }
}

void selectSheet(pugi::xml_node root, bool selected) {
    // An existing sheetViews and its first sheetView are reused, which keeps the view settings
    // that were read; a new view gets workbookViewId 0.
    pugi::xml_node views = root.child("sheetViews") ? root.child("sheetViews") : place(root, "sheetViews");
    pugi::xml_node view = views.child("sheetView");
    if (!view) {
        view = views.append_child("sheetView");
        view.append_attribute("workbookViewId") = 0;
    }
    // Removed first so that the attribute appears at most once; an unselected sheet is left
    // without it, and a selected one has it as its first attribute.
    view.remove_attribute("tabSelected");
    if (selected)
        view.prepend_attribute("tabSelected") = 1;
}

void writeLink(pugi::xml_node root, const char* element, const QString& id) {
    if (!id.isEmpty())
        setText(place(root, element).append_attribute("r:id"), id);
}

} // namespace

QByteArray sheetBytes(const SheetModel& sheet, bool selected, const SheetLinks& links,
                      SharedStringsWriter& strings) {
    pugi::xml_document document;
    // Works on a copy of the kept document, so the model stays as it is and can be written again.
    document.reset(sheet.source);
    pugi::xml_node root = document.document_element();
    // The r:id attributes of hyperlinks and drawing references need this prefix bound.
    if (!root.attribute("xmlns:r"))
        root.append_attribute("xmlns:r") =
            "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    writeDimension(root, sheet);
    selectSheet(root, selected);
    writeColumns(root, sheet);
    writeSheetData(root, sheet, strings);
    writeRanges(root, sheet);
    writeLink(root, "drawing", links.drawing);
    writeLink(root, "legacyDrawing", links.legacyDrawing);
    return partBytes(document);
}

} // namespace workbook
