/*
 * Escapes and unescapes cell text in the _xHHHH_ form. Encoding walks the text one character at a
 * time: it turns carriage return into an escape, guards text that already looks like an escape,
 * and drops characters XML cannot hold. Decoding turns every escape back into its character.
 */
#include "workbook/package/CellText.h"

#include "workbook/package/Xml.h"

#include <QLocale>

namespace workbook {

namespace {

bool isHexDigit(QChar character) {
    return character.isDigit() || (character.toLower() >= u'a' && character.toLower() <= u'f');
}

// Whether an _xHHHH_ starts at the position.
bool isEscapeAt(const QString& text, qsizetype at) {
    // An escape is seven characters: underscore, lower-case x, four hex digits of either case,
    // underscore.
    if (at + 7 > text.size() || text[at] != u'_' || text[at + 1] != u'x' || text[at + 6] != u'_')
        return false;
    for (qsizetype digit = at + 2; digit < at + 6; ++digit)
        if (!isHexDigit(text[digit]))
            return false;
    return true;
}

} // namespace

QString encodeCellText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character == u'\r')
            out += QStringLiteral("_x000D_");
        else if (isEscapeAt(text, at))
            out += QStringLiteral("_x005F_");
        else if (isXmlCharacter(character))
            out += character;
    }
    return out;
}

QString decodeCellText(const QString& stored) {
    QString out;
    out.reserve(stored.size());
    for (qsizetype at = 0; at < stored.size(); ++at) {
        if (isEscapeAt(stored, at)) {
            // Example: "_x0041_" becomes 'A'; adding 6 here plus the loop's step skips all seven
            // characters. Each escape gives one UTF-16 unit.
            out += QChar(static_cast<char16_t>(stored.mid(at + 2, 4).toUShort(nullptr, 16)));
            at += 6;
            continue;
        }
        out += stored[at];
    }
    return out;
}

QString numberText(double number) {
    // Example: 0.1 gives "0.1" rather than a long expansion; with 'g', very large or very small
    // numbers take the exponent form.
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

} // namespace workbook
