#pragma once

#include "platform/MessageService.h"

namespace platform {

// The real service: Qt's message boxes and file dialogs, the application's beep and the
// desktop's default application for a file.
class QtMessageService final : public MessageService {
public:
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void beep() override;
    SaveFileChoice askSaveFile(const FileDialogRequest& request) override;
    QString askOpenFileName(const FileDialogRequest& request) override;
    bool openWithDefaultApplication(const QString& path) override;
    int runDialog(QDialog& dialog) override;
};

// "Label|*.a|Other|*.b;*.c" as Qt's "Label (*.a);;Other (*.b *.c)". A label that already shows
// its patterns keeps them once. Case-insensitive patterns match every letter in either case
// ("*.[bB][cC]3"), since some platform dialogs match patterns case-sensitively.
QString toQtFilter(const QString& filter, Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive);

// The text a dialog shows: a damaged file can hand the system a message of megabytes, which a
// dialog would take ages to lay out and no one could read, so it is cut after a few pages.
QString textForDialog(const QString& text);

} // namespace platform
