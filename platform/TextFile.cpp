#include "platform/TextFile.h"

#include "platform/FileReplace.h"

#include <QFile>
#include <QStringDecoder>

namespace platform {
namespace {

struct ByteOrderMark {
    QByteArrayView bytes;
    QStringConverter::Encoding encoding;
};

constexpr ByteOrderMark byteOrderMarks[] = {
    {"\xEF\xBB\xBF", QStringConverter::Utf8},
    {"\xFF\xFE", QStringConverter::Utf16LE},
    {"\xFE\xFF", QStringConverter::Utf16BE},
};

} // namespace

QString decodeText(QByteArrayView bytes, const CodePage& codePage) {
    for (const ByteOrderMark& mark : byteOrderMarks) {
        if (bytes.startsWith(mark.bytes)) {
            // Stateless: a truncated last character becomes a replacement character.
            QStringDecoder decoder(mark.encoding, QStringConverter::Flag::Stateless);
            return decoder.decode(bytes.sliced(mark.bytes.size()));
        }
    }
    return codePage.decode(bytes);
}

QStringList splitLines(QStringView text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, i - start).toString());
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start).toString());
    return lines;
}

std::optional<QStringList> readTextLines(const QString& path, const CodePage& codePage) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return splitLines(decodeText(bytes, codePage));
}

namespace {

QByteArray encodeLines(const QStringList& lines, const CodePage& codePage) {
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString& line : lines) {
        codePage.appendEncoded(line, bytes);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

bool writeTextLines(const QString& path, const QStringList& lines, const CodePage& codePage) {
    // Where no temporary file can be made beside it, the file is written in place.
    return replaceFile(path, encodeLines(lines, codePage), true) == FileWriteError::None;
}

bool replaceTextLines(const QString& path, const QStringList& lines, const CodePage& codePage) {
    return replaceFile(path, encodeLines(lines, codePage)) == FileWriteError::None;
}

} // namespace platform
