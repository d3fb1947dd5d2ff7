#pragma once

#include <QString>

namespace workbook {

// A cell's text as the package stores it: XML cannot hold most control characters, so the
// workbook format writes characters as _xHHHH_. Tab and line feed are kept as they are, carriage
// return becomes _x000D_, what else XML cannot hold is dropped, and a text that already holds an
// _xHHHH_ has its underscore written as _x005F_ so it reads back as written.
QString encodeCellText(const QString& text);
// The text back from the package, every _xHHHH_ turned into its character.
QString decodeCellText(const QString& stored);

// A number as the shortest text that reads back as the same number.
QString numberText(double number);

} // namespace workbook
