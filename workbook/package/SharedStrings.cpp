/*
 * Reads the shared-strings part into plain texts, in the order cells' indexes refer to them, and
 * builds a new part from the texts that sheets add while they are written. The writer gives one
 * number to each distinct text and counts every reference for the part's count attribute.
 */
#include "workbook/package/SharedStrings.h"

#include "workbook/package/CellText.h"
#include "workbook/package/Xml.h"

namespace workbook {

QString itemText(const pugi::xml_node& item) {
    QString joined = QString::fromUtf8(item.child("t").text().get());
    // Only r children are runs; rPh and any other children add nothing to the text.
    for (const pugi::xml_node& run : item.children("r"))
        joined += QString::fromUtf8(run.child("t").text().get());
    return decodeCellText(joined);
}

std::optional<QList<QString>> readSharedStrings(const QByteArray& bytes) {
    pugi::xml_document document;
    if (!parsePart(bytes, document))
        return std::nullopt;
    QList<QString> texts;
    for (const pugi::xml_node& item : document.document_element().children("si"))
        texts.append(itemText(item));
    return texts;
}

int SharedStringsWriter::add(const QString& text) {
    // Counted before the lookup, so repeats count too: adding "a", "b", "a" gives 0, 1, 0, with
    // count 3 and uniqueCount 2.
    ++references_;
    const auto found = numbers_.constFind(text);
    if (found != numbers_.constEnd())
        return *found;
    texts_.append(text);
    return numbers_[text] = texts_.size() - 1;
}

QByteArray SharedStringsWriter::bytes() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("sst");
    root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    root.append_attribute("count") = references_;
    root.append_attribute("uniqueCount") = static_cast<int>(texts_.size());
    for (const QString& text : texts_) {
        const QString stored = encodeCellText(text);
        pugi::xml_node t = root.append_child("si").append_child("t");
        // Spaces at either end, or line breaks, get xml:space="preserve" so that they are kept as
        // written.
        if (stored != stored.trimmed() || stored.contains(QLatin1Char('\n')))
            t.append_attribute("xml:space") = "preserve";
        setText(t, stored);
    }
    return partBytes(document);
}

} // namespace workbook
