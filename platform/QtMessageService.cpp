#include "platform/QtMessageService.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace platform {
namespace {

QWidget* dialogParent() {
    return QApplication::activeWindow();
}

QString withDefaultExtension(const QString& fileName, const QString& extension) {
    if (fileName.isEmpty() || extension.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + extension;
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
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), textForDialog(text),
                    QMessageBox::Ok, dialogParent());
    box.exec();
}

bool QtMessageService::askYesNo(const QString& text) {
    return QMessageBox::question(dialogParent(), QApplication::applicationDisplayName(), textForDialog(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMessageService::beep() {
    QApplication::beep();
}

SaveFileChoice QtMessageService::askSaveFile(const FileDialogRequest& request) {
    const QString filter = toQtFilter(request.filter);
    const QStringList filters = filter.split(QStringLiteral(";;"));
    QString selected = filters.first();
    const QString chosen =
        QFileDialog::getSaveFileName(dialogParent(), request.title, request.initialPath, filter, &selected);
    if (chosen.isEmpty())
        return {};
    return SaveFileChoice{withDefaultExtension(chosen, request.defaultExtension),
                          static_cast<int>(filters.indexOf(selected)) + 1};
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
