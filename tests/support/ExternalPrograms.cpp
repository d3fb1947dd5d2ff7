/*
 * Runs external programs for tests through one helper that starts a QProcess and waits within a
 * time limit. It returns an empty string on success, or a message naming the program and what it
 * printed. runProgram passes the caller's limit. runPython and convertWithLibreOffice fix the
 * program, its leading arguments and a limit of their own, and LibreOffice also gets its
 * environment set before starting.
 */
#include "tests/support/ExternalPrograms.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

namespace test_support {

namespace {

// Two minutes for a Python script and three for a LibreOffice conversion.
constexpr int PythonTimeoutMs = 120000;
constexpr int LibreOfficeTimeoutMs = 180000;

QString run(QProcess& process, const QString& program, const QStringList& arguments, int timeoutMs,
            QByteArray* output) {
    process.start(program, arguments);
    // waitForFinished also returns false when the program never started, so a missing program is
    // reported here as well. After kill, the second wait uses Qt's default limit of 30 seconds.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return program + QStringLiteral(" did not finish: ") +
               QString::fromLocal8Bit(process.readAllStandardError());
    }
    const QByteArray printed = process.readAllStandardOutput();
    if (output != nullptr)
        *output = printed;
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    // Standard output comes first in the message, then standard error.
    return program + QStringLiteral(" failed: ") +
           QString::fromLocal8Bit(printed + process.readAllStandardError());
}

} // namespace

QString runProgram(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess process;
    return run(process, program, arguments, timeoutMs, nullptr);
}

QString runPython(const QStringList& arguments, QByteArray* output) {
    QProcess process;
    return run(process, QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-B")} + arguments,
               PythonTimeoutMs, output);
}

QString convertWithLibreOffice(const QStringList& paths, const QString& filter, const QString& folder) {
    QProcess office;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    office.setProcessEnvironment(environment);
    // -env:UserInstallation takes a URL, so the profile's path is turned into a fully encoded file
    // URL.
    const QString profile =
        QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("profile"))).toString(QUrl::FullyEncoded);
    return run(office, QStringLiteral("soffice"),
               QStringList{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                           QStringLiteral("--norestore"), QStringLiteral("--convert-to"), filter,
                           QStringLiteral("--outdir"), folder} +
                   paths,
               LibreOfficeTimeoutMs, nullptr);
}

} // namespace test_support
