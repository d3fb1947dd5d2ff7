#include "platform/CodePage.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace platform {
namespace {

constexpr char unmappable = '?';

// Texts are converted a run at a time: a run of ASCII, which every code page keeps as it is,
// needs no table. Photos travel through the work file as long lines of Base64.
constexpr qsizetype kRun = 256;

// Whether every unit is below 0x80, looking at a machine word of units at once.
template <typename Unit> bool isAscii(const Unit* first, const Unit* last) {
    constexpr std::size_t perWord = sizeof(quint64) / sizeof(Unit);
    constexpr quint64 highBits = sizeof(Unit) == 1 ? 0x8080808080808080ULL : 0xFF80FF80FF80FF80ULL;
    quint64 seen = 0;
    for (; last - first >= static_cast<std::ptrdiff_t>(perWord); first += perWord) {
        quint64 word = 0;
        std::memcpy(&word, first, sizeof word);
        seen |= word;
    }
    for (; first != last; ++first)
        seen |= static_cast<std::make_unsigned_t<Unit>>(*first);
    return (seen & highBits) == 0;
}

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. Its five unassigned bytes (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 controls of the same value, as Windows does, so
// every byte survives a round trip.
constexpr CodePage::UpperHalf makeWindows1252() {
    constexpr char16_t from80to9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    CodePage::UpperHalf table{};
    for (int i = 0; i < 32; ++i)
        table[i] = from80to9F[i];
    for (int i = 32; i < 128; ++i)
        table[i] = static_cast<char16_t>(0x80 + i);
    return table;
}

// The MS-DOS code pages of older budget files, byte 0x80 first.
constexpr CodePage::UpperHalf codePage850Table = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, //
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, //
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, //
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, //
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, //
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, //
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, //
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, //
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, //
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, //
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, //
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

constexpr CodePage::UpperHalf codePage437Table = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, //
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, //
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, //
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, //
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, //
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, //
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, //
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, //
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

} // namespace

CodePage::CodePage(const UpperHalf& upperHalf) : upperHalf_(upperHalf) {
    for (int i = 0; i < 128; ++i) {
        const char16_t unit = upperHalf_[i];
        const char byte = static_cast<char>(0x80 + i);
        if (unit >= 0x80 && unit <= 0xFF)
            fromLatin1Supplement_[unit - 0x80] = byte;
        else
            fromOthers_.insert(unit, byte);
    }
}

QString CodePage::decode(QByteArrayView bytes) const {
    QString text;
    text.reserve(bytes.size());
    appendDecoded(bytes, text);
    return text;
}

void CodePage::appendDecoded(QByteArrayView bytes, QString& text) const {
    const qsizetype start = text.size();
    text.resize(start + bytes.size());
    auto* out = reinterpret_cast<char16_t*>(text.data()) + start;
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    while (in != end) {
        const char* const runEnd = in + std::min<qsizetype>(kRun, end - in);
        if (isAscii(in, runEnd)) {
            out = std::transform(in, runEnd, out, [](char byte) { return static_cast<char16_t>(byte); });
            in = runEnd;
            continue;
        }
        for (; in != runEnd; ++in) {
            const auto code = static_cast<unsigned char>(*in);
            *out++ = code < 0x80 ? char16_t(code) : upperHalf_[code - 0x80];
        }
    }
}

char CodePage::byteOf(char16_t unit) const {
    if (unit < 0x80)
        return static_cast<char>(unit);
    if (unit <= 0xFF && fromLatin1Supplement_[unit - 0x80] != 0)
        return fromLatin1Supplement_[unit - 0x80];
    return fromOthers_.value(unit, unmappable);
}

QByteArray CodePage::encode(QStringView text) const {
    QByteArray bytes;
    appendEncoded(text, bytes);
    return bytes;
}

void CodePage::appendEncoded(QStringView text, QByteArray& bytes) const {
    // One byte for each code unit at most: write them in place, then cut off what a surrogate
    // pair (one "?") left over.
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* const first = bytes.data() + start;
    char* out = first;
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in < end) {
        const char16_t* const runEnd = in + std::min<qsizetype>(kRun, end - in);
        if (isAscii(in, runEnd)) {
            out = std::transform(in, runEnd, out, [](char16_t unit) { return static_cast<char>(unit); });
            in = runEnd;
            continue;
        }
        // A pair cut by the end of the run is still one character.
        while (in < runEnd) {
            const char16_t unit = *in++;
            *out++ = byteOf(unit);
            if (QChar::isHighSurrogate(unit) && in != end && QChar::isLowSurrogate(*in))
                ++in;
        }
    }
    bytes.truncate(start + (out - first));
}

const CodePage& windows1252() {
    static const CodePage codePage(makeWindows1252());
    return codePage;
}

const CodePage& codePage850() {
    static const CodePage codePage(codePage850Table);
    return codePage;
}

const CodePage& codePage437() {
    static const CodePage codePage(codePage437Table);
    return codePage;
}

QString fromSystemCodePage(QByteArrayView bytes) {
    return windows1252().decode(bytes);
}

QByteArray toSystemCodePage(QStringView text) {
    return windows1252().encode(text);
}

} // namespace platform
