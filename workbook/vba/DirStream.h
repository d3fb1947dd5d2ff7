#pragma once

#include "workbook/vba/MacroProject.h"

#include <QByteArray>

namespace workbook::vba {

// The project's records before compression: its information, its one reference (OLE
// Automation), and each module with its stream name and a source that starts at offset 0.
QByteArray dirRecords(const MacroProject& project);

} // namespace workbook::vba
