#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>
#include <array>

namespace platform {

// A single-byte code page: bytes below 0x80 are ASCII, the table gives the characters of
// the bytes 0x80 to 0xFF. Each code page the system reads is one table handed to this class.
class CodePage final {
public:
    using UpperHalf = std::array<char16_t, 128>;

    explicit CodePage(const UpperHalf& upperHalf);

    QString decode(QByteArrayView bytes) const;
    // The same, appended to the text.
    void appendDecoded(QByteArrayView bytes, QString& text) const;
    // A character the code page cannot hold becomes "?"; a character outside the basic plane
    // (a surrogate pair) becomes a single "?".
    QByteArray encode(QStringView text) const;
    // The same, appended to the bytes.
    void appendEncoded(QStringView text, QByteArray& bytes) const;

private:
    char byteOf(char16_t unit) const;

    UpperHalf upperHalf_;
    std::array<char, 128> fromLatin1Supplement_{}; // U+0080 to U+00FF; 0 where not in the page
    QHash<char16_t, char> fromOthers_;             // every other character above U+007F
};

// Windows-1252, which stands for the system's 8-bit code page everywhere, so that texts and
// files stay exchangeable with the Windows world.
const CodePage& windows1252();

// Code page 850 (multilingual Latin-1) and code page 437 (the original PC set), which MS-DOS
// programs wrote.
const CodePage& codePage850();
const CodePage& codePage437();

// An 8-bit text "in the system code page" and back.
QString fromSystemCodePage(QByteArrayView bytes);
QByteArray toSystemCodePage(QStringView text);

} // namespace platform
