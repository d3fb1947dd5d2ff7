#pragma once

#include "workbook/package/SheetModel.h"

#include <QByteArray>

namespace workbook {

// The legacy (VML) drawing of a sheet's form buttons, each running its macro. The drawing's
// number keeps shape ids apart between sheets: the application gives each drawing 1024 of them.
QByteArray vmlDrawingBytes(const SheetModel& sheet, int drawingNumber);

} // namespace workbook
