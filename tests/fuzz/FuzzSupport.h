#pragma once

#include "platform/MessageService.h"

#include <QByteArray>
#include <QDialog>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Answers every dialog at once, as a user who cancels would, and keeps nothing: millions of
// inputs must neither block on a dialog nor pile up what they showed.
class SilentMessages final : public platform::MessageService {
public:
    void showMessage(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
    void beep() override {}
    platform::SaveFileChoice askSaveFile(const platform::FileDialogRequest&) override { return {}; }
    QString askOpenFileName(const platform::FileDialogRequest&) override { return {}; }
    bool openWithDefaultApplication(const QString&) override { return false; }
    int runDialog(QDialog&) override { return QDialog::Rejected; }
};

// Installs the silent service for the life of the process.
void installSilentMessages();

// The input without a copy; valid while libFuzzer's buffer is.
inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace fuzz
