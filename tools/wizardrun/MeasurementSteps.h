#pragma once

#include "tools/wizardrun/WizardSteps.h"

#include <QJsonObject>
#include <optional>

namespace wizardrun {

// The steps of the measurement page; nullopt when the verb is none of them, otherwise as
// perform() answers.
//
//   edit=COLUMN,ROW:TEXT   types TEXT into a cell of the page's grid and presses Return
//   measure=LENGTH         the viewer's measuring tool now reads LENGTH, as after a measure
//   copy=ROW               presses the "..." of "Med." in that row with the mouse, where the grid
//                          draws it, scrolled into view first: the measurement into "M Usu"
//   photo=ROW[:BUTTONS]    presses the "..." of "Foto" in that row, then in the photo window the
//                          buttons paste, accept or cancel, comma-separated, in order; without
//                          them the window is closed by its close box
std::optional<QString> performMeasurementStep(Session& session, const QString& verb, const QString& argument);

// What the measurement page shows beyond its grid: the progress bar now and every value it took
// during the step, whether the wizard is busy, each row's photo (its size; null for none or an
// empty one) and how many of the viewer's objects are shown, hidden and seen through.
QJsonObject measurementState(const TMensurix_Wizard_Formulario& wizard);

// Starts taking down the values the progress bar takes; measurementState gives them.
void watchProgress(const TMensurix_Wizard_Formulario& wizard);

} // namespace wizardrun
