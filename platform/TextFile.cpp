#include "platform/TextFile.h"

#include "platform/FileRead.h"
#include "platform/FileReplace.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

const ByteOrderMark* markOf(QByteArrayView bytes) {
    for (const ByteOrderMark& mark : byteOrderMarks) {
        if (bytes.startsWith(mark.bytes))
            return &mark;
    }
    return nullptr;
}

} // namespace

QString decodeText(QByteArrayView bytes, const CodePage& codePage) {
    const ByteOrderMark* mark = markOf(bytes);
    if (!mark)
        return codePage.decode(bytes);
    // Stateless: a truncated last character becomes a replacement character.
    QStringDecoder decoder(mark->encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes.sliced(mark->bytes.size()));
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

std::optional<TextFileLines> readTextFile(const QString& path, const CodePage& codePage) {
    const std::optional<QByteArray> bytes = readRegularFile(path).bytes;
    if (!bytes)
        return std::nullopt;
    const ByteOrderMark* mark = markOf(*bytes);
    return TextFileLines{splitLines(decodeText(*bytes, codePage)),
                         mark ? std::optional(mark->encoding) : std::nullopt};
}

std::optional<QStringList> readTextLines(const QString& path, const CodePage& codePage) {
    std::optional<TextFileLines> read = readTextFile(path, codePage);
    if (!read)
        return std::nullopt;
    return std::move(read->lines);
}

namespace {

QByteArray encodeLines(const QStringList& lines, QStringConverter::Encoding unicode) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    QStringEncoder encoder(unicode, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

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

bool replaceTextLines(const QString& path, const QStringList& lines, const CodePage& codePage,
                      std::optional<QStringConverter::Encoding> unicode) {
    const QByteArray bytes = unicode ? encodeLines(lines, *unicode) : encodeLines(lines, codePage);
    return replaceFile(path, bytes) == FileWriteError::None;
}

} // namespace platform
