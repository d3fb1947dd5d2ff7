#pragma once

#include "workbook/vba/MacroProject.h"

#include <QByteArray>

namespace workbook::vba {

// The project as the compound file a workbook carries (vbaProject.bin). Its _VBA_PROJECT stream
// is the version-independent header alone and each module stream holds only compressed source,
// so the application compiles the project from source when it opens the workbook. Empty when the
// compound file cannot be written.
QByteArray macroProjectFile(const MacroProject& project);

} // namespace workbook::vba
