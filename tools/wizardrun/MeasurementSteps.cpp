/*
 * Carries out the measurement-page steps of wizard-run on the wizard's own grid, and reports what
 * that page shows. performMeasurementStep passes each verb to edit, measure, copy or photo; each
 * gives back empty text on success, or the reason it failed. Steps that name a row go through
 * shownRow, which needs the measurement tab to be the current page. A static array gathers the
 * values the progress bar takes, fed by the connection watchProgress makes; measurementState
 * returns those values and then empties the array, so each state holds only what happened since
 * the one before.
 */
#include "tools/wizardrun/MeasurementSteps.h"

#include "host/driver/GridDriver.h"
#include "host/viewer/ViewerSession.h"
#include "platform/Grid.h"
#include "platform/RecordingMessageService.h"
#include "wizard/ColumnasRejilla.h"
#include "wizard/EstructuraCompletaCasaCapitulo.h"
#include "wizard/FotoF.h"
#include "wizard/MensurixWizard.h"

#include <QJsonArray>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

namespace wizardrun {
namespace {

// A function-local static, so the lambda in watchProgress needs no capture; it is shared with
// measurementState, which clears it.
QJsonArray& progressSeen() {
    static QJsonArray seen;
    return seen;
}

// Returns null unless TabSheet4 is the current page, so the grid can be reached only the way a
// user would.
platform::Grid* measurementGrid(Session& session) {
    if (session.wizard.PrincipalPageControl->currentWidget() != session.wizard.TabSheet4)
        return nullptr;
    return session.wizard.Rejilla_Mediciones;
}

// A row of the measurement grid that the user can reach.
std::optional<int> shownRow(Session& session, const QString& text, QString& why) {
    // Row 0 is never accepted. For example, " 3 " trims to 3, which passes only when the grid has
    // at least four rows and row 3 is not hidden.
    bool ok = false;
    const int row = text.trimmed().toInt(&ok);
    platform::Grid* grid = measurementGrid(session);
    if (!grid)
        why = QStringLiteral("the measurement grid is on page 3");
    else if (!ok || row <= 0 || row >= grid->rowCount() || grid->isRowHidden(row))
        why = QStringLiteral("row \"%1\" is not on show").arg(text);
    else
        return row;
    return std::nullopt;
}

QString edit(Session& session, const QString& argument) {
    // For "2,5:12.5", at is ["2","5"] and text is "12.5". Only the first colon splits, so the text
    // itself may contain colons. With no comma, at.value(1) is empty and shownRow rejects it.
    const QStringList at = argument.section(u':', 0, 0).split(u',');
    const QString text = argument.section(u':', 1);
    QString why;
    const std::optional<int> row = shownRow(session, at.value(1), why);
    if (!row)
        return why;
    // A column that is not a number reads as 0; the cellRect check then decides whether that
    // column is drawn.
    const int column = at.value(0).toInt();
    platform::Grid& grid = *measurementGrid(session);
    if (grid.cellRect(column, *row).isEmpty())
        return QStringLiteral("column %1 is not on show").arg(at.value(0));
    if (!griddriver::edit(grid, column, *row, text))
        return QStringLiteral("cell %1,%2 takes no typing").arg(column).arg(*row);
    return {};
}

QString measure(const QString& argument) {
    bool ok = false;
    const double length = argument.toDouble(&ok);
    if (!ok)
        return QStringLiteral("measure takes a number");
    host::ViewerSession::instance().setMeasure(length);
    return {};
}

QString pressRowButton(Session& session, int column, const QString& rowText) {
    QString why;
    const std::optional<int> row = shownRow(session, rowText, why);
    if (!row)
        return why;
    platform::Grid& grid = *measurementGrid(session);
    // Checking that the cell has a button before pressing it keeps "no button" apart from "cannot
    // be scrolled into view". The second message names the button's text and the header of the
    // column (row 0).
    if (!grid.hasCellButton(column, *row))
        return QStringLiteral("row %1 has no button there").arg(*row);
    if (!griddriver::pressButton(grid, column, *row))
        return QStringLiteral("the \"%1\" of \"%2\" in row %3 cannot be brought into view")
            .arg(grid.cellButtonText(column, *row), grid.cell(column, 0))
            .arg(*row);
    return {};
}

QPushButton* photoButton(TFotoFormulario& window, const QString& name) {
    if (name == u"paste")
        return window.PegarButton;
    if (name == u"accept")
        return window.AceptarButton;
    if (name == u"cancel")
        return window.CancelarButton;
    return nullptr;
}

QString photo(Session& session, const QString& argument) {
    const QStringList buttons = argument.section(u':', 1).split(u',', Qt::SkipEmptyParts);
    QString why;
    // The handler must be in place before the press, because the press opens the photo window.
    // Buttons are clicked in the given order, and the first unknown name stops the clicks and sets
    // why. It captures locals by reference, so it is cleared as soon as the press returns.
    session.messages.dialogAction = [&buttons, &why](QDialog& dialog) {
        auto* window = qobject_cast<TFotoFormulario*>(&dialog);
        for (const QString& name : buttons) {
            QPushButton* button = window ? photoButton(*window, name.trimmed()) : nullptr;
            if (!button) {
                why = QStringLiteral("the photo window has no button \"%1\"").arg(name);
                return;
            }
            button->click();
        }
    };
    const QString pressed = pressRowButton(session, ColFoto, argument.section(u':', 0, 0));
    session.messages.dialogAction = nullptr;
    // A failed press takes precedence over a failure inside the photo window.
    return pressed.isEmpty() ? why : pressed;
}

QJsonValue photoOf(const TMensurix_Wizard_Formulario& wizard, int row) {
    // Maps the grid row to a relation position through the grid's reference. A row with no
    // reference, or with an empty picture, gives null.
    const std::optional<int> position = wizard.Rejilla_Mediciones->reference(row);
    const TCasaCapitulo* relation =
        position
            ? std::as_const(wizard.EstructuraCompleta->TodosCasaCapitulo).DaCasaCapituloPosicion(*position)
            : nullptr;
    const QSize size = relation ? relation->Imagen.Picture.image().size() : QSize();
    if (size.isEmpty())
        return QJsonValue();
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QJsonObject viewerObjects() {
    const host::ViewerSession& viewer = host::ViewerSession::instance();
    int counts[3] = {0, 0, 0};
    for (std::uint32_t i = 0; i < viewer.objectCount(); ++i) {
        const int state = viewer.visibility(viewer.objectId(i));
        // Only states 0 to 2 are counted; any other value is skipped.
        if (state >= 0 && state < 3)
            ++counts[state];
    }
    return {{QStringLiteral("hidden"), counts[viewer::Hidden]},
            {QStringLiteral("shown"), counts[viewer::Shown]},
            {QStringLiteral("seeThrough"), counts[viewer::SeeThrough]},
            {QStringLiteral("measure"), viewer.measure()}};
}

} // namespace

std::optional<QString> performMeasurementStep(Session& session, const QString& verb,
                                              const QString& argument) {
    if (verb == u"edit")
        return edit(session, argument);
    if (verb == u"measure")
        return measure(argument);
    if (verb == u"copy")
        return pressRowButton(session, ColMedir, argument);
    if (verb == u"photo")
        return photo(session, argument);
    // nullopt tells the caller the verb is not a measurement step, so it can try the other steps.
    return std::nullopt;
}

QJsonObject measurementState(const TMensurix_Wizard_Formulario& wizard) {
    const QProgressBar& bar = *wizard.TMSFNCProgressBar;
    QJsonArray photos;
    // Starts at row 1, so element 0 of photos belongs to grid row 1.
    for (int row = 1; row < wizard.Rejilla_Mediciones->rowCount(); ++row)
        photos.append(photoOf(wizard, row));
    QJsonObject state{{QStringLiteral("progress"), QJsonObject{{QStringLiteral("visible"), bar.isVisible()},
                                                               {QStringLiteral("value"), bar.value()},
                                                               {QStringLiteral("seen"), progressSeen()}}},
                      {QStringLiteral("busy"), wizard.Ocupado},
                      {QStringLiteral("photos"), photos},
                      {QStringLiteral("viewer"), viewerObjects()}};
    progressSeen() = QJsonArray();
    return state;
}

void watchProgress(const TMensurix_Wizard_Formulario& wizard) {
    // Each call adds one more connection, so calling it twice would record every value twice.
    QObject::connect(wizard.TMSFNCProgressBar, &QProgressBar::valueChanged,
                     [](int value) { progressSeen().append(value); });
}

} // namespace wizardrun
