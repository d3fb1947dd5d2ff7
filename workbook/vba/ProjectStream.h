#pragma once

#include "workbook/vba/MacroProject.h"

#include <QByteArray>

namespace workbook::vba {

// The PROJECT stream: the project's properties as text lines, an unprotected and visible
// project without a password, and the editor's window list.
QByteArray projectText(const MacroProject& project);

// The PROJECTwm stream: each module's name in the code page and in UTF-16.
QByteArray projectNameMap(const MacroProject& project);

} // namespace workbook::vba
