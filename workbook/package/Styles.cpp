/*
 * Keeps the styles part as a parsed document and changes it in place. Cell formats are handled as
 * raw XML text and compared by that text, so an equal one is found before anything is appended.
 * The Hyperlink style is looked up by its built-in id and, when absent, built from a copy of the
 * first font. Missing lists are created at their schema place, and each append updates the list's
 * count.
 */
#include "workbook/package/Styles.h"

#include "workbook/package/Xml.h"

#include <sstream>

namespace workbook {

namespace {

constexpr int kHyperlinkBuiltinId = 8;
constexpr int kLinkThemeColour = 10;

const NameList kStyleSheetOrder{"numFmts",    "fonts", "fills",       "borders", "cellStyleXfs", "cellXfs",
                                "cellStyles", "dxfs",  "tableStyles", "colors",  "extLst"};
const NameList kFontOrder{"b",         "i",  "strike", "condense", "extend", "outline", "shadow", "u",
                          "vertAlign", "sz", "color",  "name",     "family", "charset", "scheme"};

QByteArray elementText(const pugi::xml_node& element) {
    std::ostringstream out;
    // Raw output without indentation, so equal formats give equal bytes; a different attribute
    // order still makes two texts differ.
    element.print(out, "", pugi::format_raw);
    return QByteArray::fromStdString(out.str());
}

int childCount(const pugi::xml_node& list) {
    return static_cast<int>(std::distance(list.children().begin(), list.children().end()));
}

// Appends a copy of the element to a list and keeps the list's count right; gives its number.
int appendToList(pugi::xml_node list, const pugi::xml_node& element) {
    list.append_copy(element);
    const int count = childCount(list);
    (list.attribute("count") ? list.attribute("count") : list.append_attribute("count")) = count;
    // Adding to a list of 3 sets count to 4 and gives 3.
    return count - 1;
}

pugi::xml_node replaceChild(pugi::xml_node font, const char* name) {
    // Drops every existing child of that name and inserts a single empty one at its place among
    // the font's children.
    removeChildren(font, name);
    return insertInOrder(font, name, kFontOrder);
}

} // namespace

bool Styles::read(const QByteArray& bytes) {
    // Without cellXfs the part is refused, since format and formatCount read that list without
    // creating it.
    return parsePart(bytes, document_) && document_.document_element().child("cellXfs");
}

QByteArray Styles::bytes() const {
    return partBytes(document_);
}

pugi::xml_node Styles::list(const char* name) {
    pugi::xml_node root = document_.document_element();
    pugi::xml_node found = root.child(name);
    return found ? found : insertInOrder(root, name, kStyleSheetOrder);
}

int Styles::formatCount() const {
    return childCount(document_.document_element().child("cellXfs"));
}

CellFormat Styles::format(int index) const {
    pugi::xml_node xf = document_.document_element().child("cellXfs").first_child();
    // A negative index skips nothing, and one past the end runs out; both land on format 0.
    for (int skipped = 0; skipped < index && xf; ++skipped)
        xf = xf.next_sibling();
    if (!xf)
        xf = document_.document_element().child("cellXfs").first_child();
    return {elementText(xf)};
}

int Styles::addFormat(const CellFormat& format) {
    pugi::xml_node formats = list("cellXfs");
    int index = 0;
    for (const pugi::xml_node& xf : formats.children()) {
        if (elementText(xf) == format.xf)
            return index;
        ++index;
    }
    pugi::xml_document parsed;
    // Text that does not parse adds nothing and gives the default format 0.
    if (!parsed.load_buffer(format.xf.constData(), format.xf.size()))
        return 0;
    return appendToList(formats, parsed.document_element());
}

CellFormat Styles::hyperlinkFormat() {
    const int style = hyperlinkStyle();
    pugi::xml_node styleXf = list("cellStyleXfs").first_child();
    for (int skipped = 0; skipped < style && styleXf; ++skipped)
        styleXf = styleXf.next_sibling();
    pugi::xml_document made;
    // The copy of the style format becomes a cell format by pointing its xfId at that style.
    pugi::xml_node xf = made.append_copy(styleXf);
    (xf.attribute("xfId") ? xf.attribute("xfId") : xf.append_attribute("xfId")) = style;
    return {elementText(xf)};
}

// The number of the Hyperlink style's format among the style formats, made when missing: a
// font like the default one, underlined and in the theme's link colour.
int Styles::hyperlinkStyle() {
    // An existing style's xfId is used as it stands; one without that attribute gives 0.
    for (const pugi::xml_node& cellStyle : list("cellStyles").children("cellStyle"))
        if (cellStyle.attribute("builtinId").as_int(-1) == kHyperlinkBuiltinId)
            return cellStyle.attribute("xfId").as_int();
    pugi::xml_document made;
    // made is a scratch document: the font, format and style are built there and then copied into
    // their lists.
    pugi::xml_node font = made.append_copy(list("fonts").first_child());
    replaceChild(font, "u");
    // The copied font keeps the rest of its children but is underlined and coloured from the
    // theme.
    replaceChild(font, "color").append_attribute("theme") = kLinkThemeColour;
    const int fontId = appendToList(list("fonts"), font);

    pugi::xml_node xf = made.append_child("xf");
    // The new style format uses the font just added, with the first number format, fill and
    // border, and applies none of the others.
    const std::pair<const char*, int> attributes[] = {
        {"numFmtId", 0},    {"fontId", fontId},       {"fillId", 0},
        {"borderId", 0},    {"applyNumberFormat", 0}, {"applyFill", 0},
        {"applyBorder", 0}, {"applyAlignment", 0},    {"applyProtection", 0}};
    for (const auto& [name, value] : attributes)
        xf.append_attribute(name) = value;
    const int style = appendToList(list("cellStyleXfs"), xf);

    pugi::xml_node cellStyle = made.append_child("cellStyle");
    cellStyle.append_attribute("name") = "Hyperlink";
    cellStyle.append_attribute("xfId") = style;
    cellStyle.append_attribute("builtinId") = kHyperlinkBuiltinId;
    appendToList(list("cellStyles"), cellStyle);
    return style;
}

} // namespace workbook
