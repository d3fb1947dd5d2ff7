// budget-generate WORKUNITS [--labour] FILE: writes the large generated BC3 budget that the reading
// benchmark reads (see tests/support/PresupuestoGenerado.h), so that tools such as budget-dump can
// read the very same file; --labour gives every work unit the labour concept decomposed last.

#include "platform/FileReplace.h"
#include "tests/support/PresupuestoGenerado.h"
#include "tools/common/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QCommandLineOption labourOption(QStringLiteral("labour"));
    QCommandLineParser parser;
    parser.addOption(labourOption);
    const bool parsed = tools::parseArguments(parser, QCoreApplication::arguments());
    const QStringList arguments = parser.positionalArguments();
    const bool labour = parser.isSet(labourOption);
    bool number = false;
    const int workUnits = parsed && arguments.size() == 2 ? arguments[0].toInt(&number) : 0;
    if (!number || workUnits < 0) {
        std::fputs("usage: budget-generate WORKUNITS [--labour] FILE\n", stderr);
        return 2;
    }
    const QByteArray text = GeneraPresupuestoBC3(workUnits, labour);
    if (platform::replaceFile(arguments[1], text) != platform::FileWriteError::None) {
        std::fprintf(stderr, "budget-generate: cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
