#pragma once

#include <QJsonObject>

class TMensurix_Wizard_Formulario;

namespace platform {
class RecordingMessageService;
}

namespace wizardrun {

// What a user sees of the wizard after a step: the page, its buttons, texts, lists and grid or
// chart, the menu last opened, the undo depth, and what was shown, asked, beeped, offered in a
// save dialog and opened during the step.
// The messages are taken out of the service, so each step reports only its own.
QJsonObject snapshot(const TMensurix_Wizard_Formulario& wizard, platform::RecordingMessageService& messages);

} // namespace wizardrun
