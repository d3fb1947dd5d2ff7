#pragma once

#include "workbook/package/SheetModel.h"

#include <QByteArray>
#include <QStringList>

namespace workbook {

// The drawing part of a sheet's pictures, each anchored at its cell and not moving or sizing
// with the cells, at its own size in pixels; imageIds are the drawing's relationship ids of the
// pictures' images, in the same order.
QByteArray drawingBytes(const SheetModel& sheet, const QStringList& imageIds);

} // namespace workbook
