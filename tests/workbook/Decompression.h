#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace testing_support {

// A decompressor of the macro format's compressed containers, written from the format's
// description apart from the compressor it checks. Nullopt for a container that breaks the
// format: a wrong signature, a copy token reaching before its chunk, a chunk running past the end
// or holding more than 4096 bytes.
inline std::optional<QByteArray> decompress(QByteArrayView container) {
    if (container.isEmpty() || container[0] != '\x01')
        return std::nullopt;
    QByteArray out;
    qsizetype at = 1;
    while (at < container.size()) {
        if (at + 2 > container.size())
            return std::nullopt;
        const unsigned header = quint8(container[at]) | quint8(container[at + 1]) << 8;
        if (((header >> 12) & 7) != 3)
            return std::nullopt;
        const qsizetype end = at + (header & 0x0FFF) + 3;
        if (end > container.size())
            return std::nullopt;
        at += 2;
        const qsizetype chunkStart = out.size();
        if (!(header & 0x8000)) {
            out.append(container.sliced(at, end - at));
            at = end;
            continue;
        }
        while (at < end) {
            const quint8 flags = quint8(container[at++]);
            for (int bit = 0; bit < 8 && at < end; ++bit) {
                if (!(flags & (1 << bit))) {
                    out.append(container[at++]);
                    continue;
                }
                if (at + 2 > end)
                    return std::nullopt;
                const unsigned token = quint8(container[at]) | quint8(container[at + 1]) << 8;
                at += 2;
                const qsizetype difference = out.size() - chunkStart;
                int bitCount = 4;
                while ((qsizetype(1) << bitCount) < difference)
                    ++bitCount;
                const qsizetype length = (token & (0xFFFFu >> bitCount)) + 3;
                const qsizetype offset = (token >> (16 - bitCount)) + 1;
                if (offset > difference)
                    return std::nullopt;
                for (qsizetype copied = 0; copied < length; ++copied)
                    out.append(out[out.size() - offset]);
            }
            if (out.size() - chunkStart > 4096)
                return std::nullopt;
        }
    }
    return out;
}

} // namespace testing_support
