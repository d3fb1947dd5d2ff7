#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace workbook::vba {

// The bytes as a compressed container of the macro format: a signature byte, then chunks of at
// most 4096 input bytes each, every chunk compressed on its own with copy tokens that never reach
// back past the chunk's start.
QByteArray compress(QByteArrayView bytes);

} // namespace workbook::vba
