/*
 * Wraps QCommandLineParser::parse with one more rule: an option given an empty value makes the
 * whole command line count as wrong.
 */
#include "tools/common/CommandLine.h"

namespace tools {

bool parseArguments(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments))
        return false;
    for (const QString& name : parser.optionNames()) {
        for (const QString& value : parser.values(name)) {
            if (value.isEmpty())
                return false;
        }
    }
    return true;
}

} // namespace tools
