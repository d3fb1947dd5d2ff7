#include "workbook/vba/Compression.h"

#include <QtEndian>
#include <algorithm>
#include <bit>

namespace workbook::vba {

namespace {

constexpr qsizetype kChunkSize = 4096;
constexpr int kMinimumMatch = 3;

// How the 16 bits of a copy token are split between offset and length depends on how far the
// position is into its chunk: the nearer the start, the fewer bits an offset can need.
struct TokenLayout {
    int lengthBits;
    int maximumLength;
};

TokenLayout tokenLayout(qsizetype positionInChunk) {
    const int offsetBits =
        std::max(4, static_cast<int>(std::bit_width(static_cast<quint32>(positionInChunk - 1))));
    const int lengthBits = 16 - offsetBits;
    return {lengthBits, (1 << lengthBits) - 1 + kMinimumMatch};
}

struct Match {
    qsizetype offset = 0;
    qsizetype length = 0;
};

// The longest earlier run in the chunk that repeats at the position; the nearest one wins a tie.
// A run may overlap the position, which is how a single repeated byte compresses.
Match longestMatch(QByteArrayView chunk, qsizetype position) {
    Match best;
    for (qsizetype candidate = position - 1; candidate >= 0; --candidate) {
        qsizetype length = 0;
        while (position + length < chunk.size() && chunk[candidate + length] == chunk[position + length])
            ++length;
        if (length > best.length)
            best = {position - candidate, length};
    }
    return best;
}

void appendLittleEndian16(QByteArray& out, quint16 value) {
    const quint16 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Token sequences: a flag byte whose bits tell, lowest first, whether each of up to eight tokens
// that follow is a copy token (1) or a literal byte (0).
QByteArray compressedChunkData(QByteArrayView chunk) {
    QByteArray data;
    qsizetype position = 0;
    while (position < chunk.size()) {
        const qsizetype flagIndex = data.size();
        data.append('\0');
        quint8 flags = 0;
        for (int token = 0; token < 8 && position < chunk.size(); ++token) {
            const Match match = longestMatch(chunk, position);
            if (match.length < kMinimumMatch) {
                data.append(chunk[position++]);
                continue;
            }
            const TokenLayout layout = tokenLayout(position);
            const qsizetype length = std::min<qsizetype>(match.length, layout.maximumLength);
            appendLittleEndian16(data, static_cast<quint16>(((match.offset - 1) << layout.lengthBits) |
                                                            (length - kMinimumMatch)));
            flags |= static_cast<quint8>(1 << token);
            position += length;
        }
        data[flagIndex] = static_cast<char>(flags);
    }
    return data;
}

// A chunk header holds the chunk's size less 3, the signature 0b011 and whether it is
// compressed. A chunk that compression would make larger than 4096 bytes is stored raw, and a raw
// chunk is always 4096 bytes long: a short last one is padded with zeros.
void appendChunk(QByteArray& out, QByteArrayView chunk) {
    const QByteArray data = compressedChunkData(chunk);
    if (data.size() <= kChunkSize) {
        appendLittleEndian16(out, static_cast<quint16>((data.size() - 1) | 0xB000));
        out.append(data);
        return;
    }
    appendLittleEndian16(out, static_cast<quint16>((kChunkSize - 1) | 0x3000));
    out.append(chunk);
    out.append(QByteArray(kChunkSize - chunk.size(), '\0'));
}

} // namespace

QByteArray compress(QByteArrayView bytes) {
    QByteArray out(1, '\x01');
    for (qsizetype start = 0; start < bytes.size(); start += kChunkSize)
        appendChunk(out, bytes.sliced(start, std::min(kChunkSize, bytes.size() - start)));
    return out;
}

} // namespace workbook::vba
