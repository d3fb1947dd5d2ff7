#pragma once

#include <QString>
#include <QStringList>

class QDialog;

namespace platform {

// What a file dialog asks for. The filter is in the "Label|*.ext|Label|*.*" form that the
// system's callers write; the service turns it into whatever its dialogs take.
struct FileDialogRequest {
    QString title;
    QString filter;
    // Without the dot; added when the chosen name has none, before a save dialog asks whether to
    // replace an existing file, so that the question is about the name that will be written.
    QString defaultExtension;
    QString initialPath;
};

// What the user chose in a save dialog.
struct SaveFileChoice {
    QString fileName; // the empty text when the user cancels
    // The chosen filter's place among the request's filters, counted from 1; 0 when the user
    // cancels.
    int filterIndex = 0;
};

// Every dialog, beep and "open with the default application" of the system goes through the
// installed service. The real one shows Qt dialogs; tests install a RecordingMessageService so
// no modal dialog ever runs in a test.
class MessageService {
public:
    virtual ~MessageService() = default;

    // A plain message dialog with an OK button; returns when the user closes it.
    virtual void showMessage(const QString& text) = 0;
    // A question with "yes" and "no", under an empty caption; true for yes.
    virtual bool askYesNo(const QString& text) = 0;
    virtual void beep() = 0;
    // A save dialog that opens on the request's first filter and asks before it gives the name
    // of an existing file.
    virtual SaveFileChoice askSaveFile(const FileDialogRequest& request) = 0;
    // The chosen file's full name, or the empty text when the user cancels.
    QString askSaveFileName(const FileDialogRequest& request) { return askSaveFile(request).fileName; }
    virtual QString askOpenFileName(const FileDialogRequest& request) = 0;
    // False when no application could be started for the file.
    virtual bool openWithDefaultApplication(const QString& path) = 0;
    // Shows a window of the system's own modally and gives its result once it closes
    // (QDialog::Accepted or QDialog::Rejected).
    virtual int runDialog(QDialog& dialog) = 0;
};

// The installed service: the Qt one unless a test installed another.
MessageService& messages();

// Installs a service (not owned) in place of the current one and gives back the previous one;
// nullptr restores the Qt service.
MessageService* installMessageService(MessageService* service);

} // namespace platform
