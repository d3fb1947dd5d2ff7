#pragma once

#include <QString>
#include <QStringList>

namespace test_support {

// Runs the program to its end; the empty text when it exited with 0 within the time, otherwise
// what it printed and why it failed.
QString runProgram(const QString& program, const QStringList& arguments, int timeoutMs);

// Debian's own Python (the one that has openpyxl, PIL, xlrd and olefile), writing no bytecode
// beside the scripts, with the arguments (a script and its own, or "-c" and a program); as
// runProgram, with what it printed on its standard output in `output` when given.
QString runPython(const QStringList& arguments, QByteArray* output = nullptr);

// Converts the files into the folder with LibreOffice run headless, with a profile of its own in
// that folder and numbers written with "." whatever the machine's locale; as runProgram.
QString convertWithLibreOffice(const QStringList& paths, const QString& filter, const QString& folder);

} // namespace test_support
