#include "platform/QtMessageService.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace platform {
namespace {

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// Plain text: a message holds paths, codes and summaries, where a box would read "<b>" or "&amp;"
// as markup and show another name than the file's or the code's.
int runBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, textForDialog(text), buttons, dialogParent());
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

// Every letter of the patterns as a set of its two cases: "*.BC3" gives "*.[bB][cC]3".
QString anyCase(const QString& patterns) {
    QString result;
    for (const QChar c : patterns) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        if (lower == upper)
            result += c;
        else
            result += QLatin1Char('[') + lower + upper + QLatin1Char(']');
    }
    return result;
}

} // namespace

QString toQtFilter(const QString& filter, Qt::CaseSensitivity caseSensitivity) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
        // Qt takes the patterns from the last parentheses, so the label's own ones serve only
        // while they are meant as written.
        if (caseSensitivity == Qt::CaseSensitive && label.contains(QLatin1Char('(')))
            entries.append(label);
        else
            entries.append(label + QStringLiteral(" (") +
                           (caseSensitivity == Qt::CaseSensitive ? patterns : anyCase(patterns)) +
                           QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

QString textForDialog(const QString& text) {
    constexpr qsizetype longest = 4000;
    return text.size() <= longest ? text : text.left(longest) + QChar(0x2026);
}

void QtMessageService::showMessage(const QString& text) {
    runBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

// The system's one question, before it starts everything over, stands under an empty caption.
bool QtMessageService::askYesNo(const QString& text) {
    return runBox(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void QtMessageService::beep() {
    QApplication::beep();
}

// The dialog adds the default extension itself, so that it asks before replacing the file of
// the final name: "informe" typed over an existing "informe.xlsm" is asked about. A native
// dialog would ask about the name as typed and have the extension added after it returned.
SaveFileChoice QtMessageService::askSaveFile(const FileDialogRequest& request) {
    const QString filter = toQtFilter(request.filter);
    QFileDialog dialog(dialogParent(), request.title, request.initialPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const qsizetype chosenFilter = filter.split(QStringLiteral(";;")).indexOf(dialog.selectedNameFilter());
    return SaveFileChoice{dialog.selectedFiles().first(),
                          static_cast<int>(qMax<qsizetype>(chosenFilter, 0)) + 1};
}

QString QtMessageService::askOpenFileName(const FileDialogRequest& request) {
    QFileDialog dialog(dialogParent(), request.title, request.initialPath,
                       toQtFilter(request.filter, Qt::CaseInsensitive));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool QtMessageService::openWithDefaultApplication(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

int QtMessageService::runDialog(QDialog& dialog) {
    return dialog.exec();
}

} // namespace platform
