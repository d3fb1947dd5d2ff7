// wizard-run MODEL.ifc [--budget FILE] [--dir DIR] STEP...
//
// Works the real wizard as a user would, without a screen: the plug-in starts in this process
// as the stand-in viewer starts it, over a copy of the model in a working folder, its button is
// pressed, and each step acts on the wizard's own controls. After the start and after each step
// one JSON line tells what the user would see (see WizardState.h). Questions and file dialogs
// are answered from the steps; nothing is shown on a screen.
//
// The working folder holds the copies of the model (with its work file, when one lies beside
// it) and of the budget, and is the user's temporary folder for the run, so the grid layout file
// of the user is not touched. It is DIR, kept afterwards, or a temporary folder removed at the
// end. An input that already lies there is used where it is; one that cannot be read, or copied
// there, stops the run, and one that cannot be read, or a model that is none, stops it before
// anything is written. A step's text may name "{dir}", "{model}", "{budget}" and "{work}".

#include "host/ifc/IfcReader.h"
#include "host/viewer/OffscreenDesktop.h"
#include "host/viewer/ViewerSession.h"
#include "platform/FileRead.h"
#include "platform/FileReplace.h"
#include "platform/FreedMemory.h"
#include "platform/RecordingMessageService.h"
#include "plugin/FileMensurix.h"
#include "tools/common/CommandLine.h"
#include "tools/common/StandardOutput.h"
#include "tools/wizardrun/MeasurementSteps.h"
#include "tools/wizardrun/WizardState.h"
#include "tools/wizardrun/WizardSteps.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

struct Arguments {
    QString model;
    QString budget;
    QString folder;
    QStringList steps;
};

// The arguments as given; none when they are not what the usage shows, so that a misspelt option
// is never taken for the model or a step.
std::optional<Arguments> parse(const QStringList& arguments) {
    const QCommandLineOption budget(QStringLiteral("budget"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption folder(QStringLiteral("dir"), QString(), QStringLiteral("DIR"));
    QCommandLineParser parser;
    parser.addOptions({budget, folder});
    if (!tools::parseArguments(parser, arguments) || parser.positionalArguments().isEmpty())
        return std::nullopt;
    QStringList positional = parser.positionalArguments();
    const QString model = positional.takeFirst();
    return Arguments{model, parser.value(budget), parser.value(folder), positional};
}

// The path in the folder of a file of that name.
QString placeIn(const QString& folder, const QString& file) {
    return QDir(folder).filePath(QFileInfo(file).fileName());
}

// Puts an input's bytes into the folder under its own name; its path there, or the empty text when
// it cannot. A file already there is used as it is: removing it first would lose the very input.
// Another file of that name is replaced only once the whole copy is written, and a link of that name
// is dropped rather than written through, so no file outside the folder is touched.
QString copyInto(const QString& folder, const QString& file, const QByteArray& bytes) {
    const QString copy = placeIn(folder, file);
    if (QFileInfo(file).canonicalFilePath() == QFileInfo(copy).canonicalFilePath())
        return copy;
    if (QFileInfo(copy).isSymLink() && !QFile::remove(copy))
        return {};
    return platform::replaceFile(copy, bytes) == platform::FileWriteError::None ? copy : QString();
}

// The model's work file: the name up to its last "." with ".FIE".
QString workFileOf(const QString& model) {
    const QFileInfo info(model);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".FIE"));
}

void print(QJsonObject line, const QString& step, const QString& failure) {
    if (!step.isEmpty())
        line.insert(QStringLiteral("step"), step);
    if (!failure.isEmpty())
        line.insert(QStringLiteral("error"), failure);
    std::fputs(QJsonDocument(line).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int fail(const QString& why) {
    std::fprintf(stderr, "wizard-run: %s\n", qPrintable(why));
    return 1;
}

// An input's bytes; none, once it is said why, when it cannot be read.
std::optional<QByteArray> readInput(const QString& file) {
    platform::FileBytes read = platform::readRegularFile(file);
    if (!read.bytes)
        fail(QStringLiteral("cannot read %1 (%2)").arg(file, read.error));
    return std::move(read.bytes);
}

// Loads the model into the viewer, starts the plug-in on the viewer's window and presses its
// button, as the stand-in viewer does when the user opens a model and the wizard.
TMensurix_Wizard_Formulario* startWizard(host::Model model, QWidget& viewerWindow, QString& why) {
    host::ViewerSession& session = host::ViewerSession::instance();
    session.addModel(std::move(model));
    on_plugin_load(nullptr, 0, &viewerWindow);
    if (session.buttons().empty() || !session.buttons().front().handler) {
        why = QStringLiteral("the plug-in made no button");
        return nullptr;
    }
    session.buttons().front().handler();
    return FileMensurix::Mensurix_Wizard_Formulario.data();
}

} // namespace

// The working folder, with the copies of the inputs, and the model read.
struct Workplace {
    QString folder;
    QMap<QString, QString> places;
    host::Model model;
};

// Reads every input before anything is written, so that one that cannot be read, or a model that is
// none, leaves the working folder as it was; then makes the folder and copies the inputs there.
// Their bytes live only here: a job's model and work file run to hundreds of megabytes, and the
// memory that the run shows must be the wizard's.
std::optional<Workplace> prepare(const Arguments& arguments, const QString& temporaryFolder) {
    const std::optional<QByteArray> modelBytes = readInput(arguments.model);
    if (!modelBytes)
        return std::nullopt;
    const QString work = workFileOf(arguments.model);
    const bool withWork = QFileInfo::exists(work);
    const std::optional<QByteArray> workBytes = withWork ? readInput(work) : QByteArray();
    if (!workBytes)
        return std::nullopt;
    const std::optional<QByteArray> budgetBytes =
        arguments.budget.isEmpty() ? QByteArray() : readInput(arguments.budget);
    if (!budgetBytes)
        return std::nullopt;
    const QString folder =
        QFileInfo(arguments.folder.isEmpty() ? temporaryFolder : arguments.folder).absoluteFilePath();
    host::ReadResult read = host::readIfcText(*modelBytes, placeIn(folder, arguments.model));
    if (!read.model) {
        fail(read.error);
        return std::nullopt;
    }
    if (!QDir().mkpath(folder)) {
        fail(QStringLiteral("cannot make the folder ") + folder);
        return std::nullopt;
    }

    QMap<QString, QString> places{{QStringLiteral("dir"), folder}};
    const auto copied = [&](const char* place, const QString& file, const QByteArray& bytes) {
        const QString copy = copyInto(folder, file, bytes);
        if (copy.isEmpty())
            fail(QStringLiteral("cannot copy ") + file);
        else if (place)
            places.insert(QString::fromLatin1(place), copy);
        return !copy.isEmpty();
    };
    if (!copied("model", arguments.model, *modelBytes))
        return std::nullopt;
    places.insert(QStringLiteral("work"), workFileOf(places[QStringLiteral("model")]));
    if ((withWork && !copied(nullptr, work, *workBytes)) ||
        (!arguments.budget.isEmpty() && !copied("budget", arguments.budget, *budgetBytes)))
        return std::nullopt;
    return Workplace{folder, places, std::move(*read.model)};
}

int main(int argc, char** argv) {
    std::optional<host::OffscreenDesktop> desktop;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        desktop.emplace();
    QApplication application(argc, argv);
    const std::optional<Arguments> arguments = parse(QApplication::arguments());
    if (!arguments) {
        std::fputs("usage: wizard-run MODEL.ifc [--budget FILE] [--dir DIR] STEP...\n", stderr);
        return 2;
    }
    QTemporaryDir temporary;
    std::optional<Workplace> workplace = prepare(*arguments, temporary.path());
    if (!workplace)
        return 1;
    platform::returnFreedMemory();
    const QString folder = workplace->folder;
    qputenv("TMPDIR", QFile::encodeName(folder));

    platform::RecordingMessageService messages;
    QWidget viewerWindow;
    QString why;
    TMensurix_Wizard_Formulario* wizard = startWizard(std::move(workplace->model), viewerWindow, why);
    if (!wizard)
        return fail(why);
    wizardrun::Session session{*wizard, messages, workplace->places};
    wizardrun::watchProgress(*wizard);
    QJsonObject start = wizardrun::snapshot(*wizard, messages);
    start.insert(QStringLiteral("folder"), folder);
    print(start, {}, {});
    int failures = 0;
    for (const QString& step : arguments->steps) {
        const QString failure = wizardrun::perform(session, step);
        QApplication::processEvents();
        failures += failure.isEmpty() ? 0 : 1;
        print(wizardrun::snapshot(*wizard, messages), step, failure);
    }
    on_plugin_unload();
    const bool printed = tools::standardOutputWritten("wizard-run");
    return failures == 0 && printed ? 0 : 1;
}
