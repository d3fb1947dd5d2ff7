#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace workbook::vba {

// The project-protection entries of the PROJECT stream (CMG, DPB, GC) hold their values
// obfuscated: keyed by the byte sum of the project's id text, started from a seed, as the
// uppercase hexadecimal text that the stream quotes.
QByteArray obfuscate(QByteArrayView data, QByteArrayView projectId, quint8 seed);

} // namespace workbook::vba
