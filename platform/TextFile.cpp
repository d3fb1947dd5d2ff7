#include "platform/TextFile.h"

#include "platform/FileRead.h"
#include "platform/FileReplace.h"
#include "platform/Pieces.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <vector>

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

namespace {

// Where the next line end lies from `from` on; the size of the bytes when there is none. Each
// kind of line end is looked for once and kept until the lines pass it.
class LineEnds final {
public:
    explicit LineEnds(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype next(qsizetype from) {
        if (cr_ < from)
            cr_ = find('\r', from);
        if (lf_ < from)
            lf_ = find('\n', from);
        return std::min(cr_, lf_);
    }

private:
    qsizetype find(char end, qsizetype from) const {
        const void* found =
            std::memchr(bytes_.data() + from, end, static_cast<std::size_t>(bytes_.size() - from));
        return found != nullptr ? static_cast<const char*>(found) - bytes_.data() : bytes_.size();
    }

    QByteArrayView bytes_;
    qsizetype cr_ = -1;
    qsizetype lf_ = -1;
};

// The lines, without their ends, as splitLines finds them.
std::vector<QByteArrayView> lineBytes(QByteArrayView bytes) {
    std::vector<QByteArrayView> lines;
    LineEnds ends(bytes);
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = ends.next(start);
        lines.push_back(bytes.sliced(start, end - start));
        const bool crLf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

// From this many bytes on, a file's lines are decoded on a thread for each processor: a smaller
// one decodes in less time than threads take to start.
constexpr qsizetype decodeInPiecesFrom = 1024 * 1024;

// The lines of bytes in the code page, as splitLines would give them from the decoded text. Each
// line is decoded on its own, so that no text of the whole file is made first: work files carry
// photos and run to hundreds of megabytes.
QStringList decodeLines(QByteArrayView bytes, const CodePage& codePage) {
    const std::vector<QByteArrayView> found = lineBytes(bytes);
    QStringList lines(static_cast<qsizetype>(found.size()));
    QString* const decoded = lines.data();
    const auto decode = [&](qsizetype from, qsizetype to) {
        for (qsizetype line = from; line < to; ++line)
            decoded[line] = codePage.decode(found[static_cast<std::size_t>(line)]);
    };
    runInPieces(lines.size(), bytes.size() < decodeInPiecesFrom ? std::launch::deferred : std::launch::async,
                decode);
    return lines;
}

} // namespace

std::optional<TextFileLines> readTextFile(const QString& path, const CodePage& codePage) {
    const std::optional<QByteArray> bytes = readRegularFile(path).bytes;
    if (!bytes)
        return std::nullopt;
    const ByteOrderMark* mark = markOf(*bytes);
    if (!mark)
        return TextFileLines{decodeLines(*bytes, codePage), std::nullopt};
    return TextFileLines{splitLines(decodeText(*bytes, codePage)), mark->encoding};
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
    CodePageLines text(codePage);
    for (const QString& line : lines)
        text.append(line);
    return text.bytes();
}

} // namespace

void CodePageLines::append(QStringView line) {
    codePage_.appendEncoded(line, bytes_);
    bytes_ += "\r\n";
}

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
