/*
 * Stores each call's arguments in the public lists and answers from the public fields; the
 * constructor installs the recorder and keeps the service it replaced, which the destructor puts
 * back.
 */
#include "platform/RecordingMessageService.h"

#include <QDialog>

namespace platform {

// Installing in the initializer makes previous_ hold whatever was installed before, so recorders
// made inside one another restore correctly when destroyed in reverse order.
RecordingMessageService::RecordingMessageService() : previous_(installMessageService(this)) {}

RecordingMessageService::~RecordingMessageService() {
    installMessageService(previous_);
}

void RecordingMessageService::showMessage(const QString& text) {
    messagesShown.append(text);
}

bool RecordingMessageService::askYesNo(const QString& text) {
    questionsAsked.append(text);
    return yesNoAnswer;
}

void RecordingMessageService::beep() {
    ++beeps;
}

SaveFileChoice RecordingMessageService::askSaveFile(const FileDialogRequest& request) {
    saveRequests.append(request);
    // An empty answer stands for a cancel and gives filter 0, as the Qt service does.
    return SaveFileChoice{saveFileAnswer, saveFileAnswer.isEmpty() ? 0 : saveFilterAnswer};
}

QString RecordingMessageService::askOpenFileName(const FileDialogRequest& request) {
    openRequests.append(request);
    return openFileAnswer;
}

bool RecordingMessageService::openWithDefaultApplication(const QString& path) {
    openedFiles.append(path);
    return openResult;
}

int RecordingMessageService::runDialog(QDialog& dialog) {
    dialogsRun.append(dialog.windowTitle());
    // Set before the action runs, so a dialog the action leaves alone reads as rejected; the
    // action can accept it to change that.
    dialog.setResult(QDialog::Rejected);
    if (dialogAction)
        dialogAction(dialog);
    return dialog.result();
}

} // namespace platform
