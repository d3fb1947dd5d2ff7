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

} // namespace

QString toQtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
        entries.append(label.contains(QLatin1Char('('))
                           ? label
                           : label + QStringLiteral(" (") + patterns + QLatin1Char(')'));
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
    return QFileDialog::getOpenFileName(dialogParent(), request.title, request.initialPath,
                                        toQtFilter(request.filter));
}

bool QtMessageService::openWithDefaultApplication(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace platform
