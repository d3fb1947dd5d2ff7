#include "workbook/vba/Protection.h"

#include <QtEndian>

namespace workbook::vba {

namespace {

constexpr quint8 kFiller = 7;

// Each byte is hidden behind the sum of the two bytes written before it and the plain byte
// before it, so the state is those three bytes.
class Obfuscator final {
public:
    Obfuscator(quint8 seed, quint8 projectKey)
        : plainBefore_(projectKey), written_(static_cast<quint8>(seed ^ projectKey)),
          writtenBefore_(static_cast<quint8>(seed ^ kVersion)) {
        out_.append(static_cast<char>(seed))
            .append(static_cast<char>(writtenBefore_))
            .append(static_cast<char>(written_));
    }

    void put(quint8 plain) {
        const quint8 hidden = plain ^ static_cast<quint8>(writtenBefore_ + plainBefore_);
        out_.append(static_cast<char>(hidden));
        writtenBefore_ = written_;
        written_ = hidden;
        plainBefore_ = plain;
    }

    QByteArray hexText() const { return out_.toHex().toUpper(); }

    static constexpr quint8 kVersion = 2;

private:
    quint8 plainBefore_;
    quint8 written_;
    quint8 writtenBefore_;
    QByteArray out_;
};

} // namespace

QByteArray obfuscate(QByteArrayView data, QByteArrayView projectId, quint8 seed) {
    quint8 projectKey = 0;
    for (const char byte : projectId)
        projectKey = static_cast<quint8>(projectKey + static_cast<quint8>(byte));
    Obfuscator obfuscator(seed, projectKey);
    // The seed also says how many filler bytes come first. Any value will do; 7 is the one the
    // format's own example uses, so that example comes out the same.
    for (int filler = 0; filler < (seed & 6) / 2; ++filler)
        obfuscator.put(kFiller);
    quint32 length = qToLittleEndian(static_cast<quint32>(data.size()));
    for (const char byte : QByteArrayView(reinterpret_cast<const char*>(&length), sizeof length))
        obfuscator.put(static_cast<quint8>(byte));
    for (const char byte : data)
        obfuscator.put(static_cast<quint8>(byte));
    return obfuscator.hexText();
}

} // namespace workbook::vba
