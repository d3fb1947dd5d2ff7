#pragma once

#include "workbook/vba/MacroProject.h"

#include <QByteArray>

namespace workbook::vba {

// A module's whole source as the module stream stores it before compression: the attribute
// lines for its kind, then its code, every line ending in CR LF, in the project's code page.
QByteArray moduleSource(const Module& module);

} // namespace workbook::vba
