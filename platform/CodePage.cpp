#include "platform/CodePage.h"

namespace platform {
namespace {

constexpr char unmappable = '?';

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

} // namespace

CodePage::CodePage(const UpperHalf& upperHalf) : upperHalf_(upperHalf) {
    for (int i = 0; i < 128; ++i)
        bytes_.insert(upperHalf_[i], static_cast<char>(0x80 + i));
}

QString CodePage::decode(QByteArrayView bytes) const {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code < 0x80 ? char16_t(code) : upperHalf_[code - 0x80]);
    }
    return text;
}

QByteArray CodePage::encode(QStringView text) const {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            bytes.append(static_cast<char>(unit));
        } else if (const auto found = bytes_.constFind(unit); found != bytes_.cend()) {
            bytes.append(found.value());
        } else {
            bytes.append(unmappable);
            if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
        }
    }
    return bytes;
}

const CodePage& windows1252() {
    static const CodePage codePage(makeWindows1252());
    return codePage;
}

QString fromSystemCodePage(QByteArrayView bytes) {
    return windows1252().decode(bytes);
}

QByteArray toSystemCodePage(QStringView text) {
    return windows1252().encode(text);
}

} // namespace platform
