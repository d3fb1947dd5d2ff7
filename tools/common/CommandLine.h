#pragma once

#include <QCommandLineParser>
#include <QStringList>

namespace tools {

// Parses the arguments with the parser's options. False when they are not what the usage shows:
// an option the tool does not know, one without its value, or one given an empty value, which
// names no file and would otherwise pass for an option never given.
bool parseArguments(QCommandLineParser& parser, const QStringList& arguments);

} // namespace tools
