#pragma once

#include "platform/CodePage.h"

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <optional>

namespace platform {

// The text of a file's bytes: a byte-order mark (UTF-8, UTF-16 LE or BE) decides the encoding
// and is dropped; without one the bytes are in the given code page.
QString decodeText(QByteArrayView bytes, const CodePage& codePage = windows1252());

// Lines end at CR LF, a lone CR or a lone LF; a line end at the very end adds no empty line.
QStringList splitLines(QStringView text);

// A text file as read: its lines, and the encoding its byte-order mark named, none when it was
// in the code page.
struct TextFileLines {
    QStringList lines;
    std::optional<QStringConverter::Encoding> unicode;
};

// The whole file as lines (see decodeText and splitLines); nullopt when it cannot be read or is
// no regular file (see readRegularFile).
std::optional<TextFileLines> readTextFile(const QString& path, const CodePage& codePage = windows1252());
std::optional<QStringList> readTextLines(const QString& path, const CodePage& codePage = windows1252());

// Lines in the code page, each followed by CR LF, as writeTextLines writes them, taken one at a
// time: a writer of a long file need not keep a list of all its lines first.
class CodePageLines final {
public:
    explicit CodePageLines(const CodePage& codePage = windows1252()) : codePage_(codePage) {}
    void append(QStringView line);
    const QByteArray& bytes() const { return bytes_; }

private:
    const CodePage& codePage_;
    QByteArray bytes_;
};

// Writes every line in the code page, without a byte-order mark, each followed by CR LF, and
// replaces the file only once everything is written. False when it could not be written.
bool writeTextLines(const QString& path, const QStringList& lines, const CodePage& codePage = windows1252());

// The same, but never in place: where no temporary file can be made beside the target, nothing
// is written and the previous file stays whole. For files whose loss would lose work. Given a
// Unicode encoding, the lines are written in it after its byte-order mark, as they were read.
bool replaceTextLines(const QString& path, const QStringList& lines, const CodePage& codePage = windows1252(),
                      std::optional<QStringConverter::Encoding> unicode = std::nullopt);

} // namespace platform
