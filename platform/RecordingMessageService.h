#pragma once

#include "platform/MessageService.h"

#include <QStringList>
#include <functional>

namespace platform {

// A service for tests: records every call and answers from values that the test sets.
// Installs itself while it lives.
class RecordingMessageService final : public MessageService {
public:
    RecordingMessageService();
    ~RecordingMessageService() override;
    RecordingMessageService(const RecordingMessageService&) = delete;
    RecordingMessageService& operator=(const RecordingMessageService&) = delete;

    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void beep() override;
    SaveFileChoice askSaveFile(const FileDialogRequest& request) override;
    QString askOpenFileName(const FileDialogRequest& request) override;
    bool openWithDefaultApplication(const QString& path) override;
    // Records the dialog's title, lets dialogAction work it, and gives the result it was left
    // with: without an action, closed as by its close box (rejected). No modal loop runs.
    int runDialog(QDialog& dialog) override;

    // What was shown or asked, in order.
    QStringList messagesShown;
    QStringList questionsAsked;
    int beeps = 0;
    QList<FileDialogRequest> saveRequests;
    QList<FileDialogRequest> openRequests;
    QStringList openedFiles;
    QStringList dialogsRun;

    // The answers given.
    bool yesNoAnswer = true;
    QString saveFileAnswer;
    int saveFilterAnswer = 1; // the chosen filter, when saveFileAnswer is not empty
    QString openFileAnswer;
    bool openResult = true;
    // Does in a dialog what the user would, pressing its buttons.
    std::function<void(QDialog&)> dialogAction;

private:
    MessageService* previous_;
};

} // namespace platform
