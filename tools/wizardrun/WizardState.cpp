/*
 * Builds the JSON record of what the wizard shows after a step, read from its widgets and from the
 * recording message service. The snapshot always holds the page index, shown buttons, labels, the
 * three lists with their ignore boxes, the grid popup menu's captions and the undo depth. It adds
 * the chart only on the charts page, rows and column widths only on a page with a grid, and the
 * measurement state only on TabSheet4. After reading the service's records it clears them, so a
 * second call with no step between reports no messages, questions, beeps, save dialogs or opened
 * files.
 */
#include "tools/wizardrun/WizardState.h"

#include "host/driver/MenuDriver.h"
#include "platform/FileNameEdit.h"
#include "platform/Grid.h"
#include "platform/RecordingMessageService.h"
#include "tools/wizardrun/MeasurementSteps.h"
#include "wizard/GraficaTarta.h"
#include "wizard/MensurixWizard.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>

namespace wizardrun {
namespace {

// The buttons of the bottom bar and of the page on show, as the user finds them.
QJsonArray buttons(const TMensurix_Wizard_Formulario& wizard) {
    QJsonArray shown;
    // The page's buttons come first, then the bottom bar's (Panel1), each in findChildren order.
    QList<QAbstractButton*> found =
        wizard.PrincipalPageControl->currentWidget()->findChildren<QAbstractButton*>();
    found += wizard.Panel1->findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : found) {
        // A button hidden at any level up to the wizard is skipped, and so is one with no caption,
        // so buttons without text never appear.
        if (!button->isVisibleTo(const_cast<TMensurix_Wizard_Formulario*>(&wizard)) ||
            button->text().isEmpty())
            continue;
        QJsonObject entry{{QStringLiteral("text"), button->text()},
                          {QStringLiteral("enabled"), button->isEnabled()}};
        // Only checkable buttons get a "checked" key, so its absence marks a plain button.
        if (button->isCheckable())
            entry.insert(QStringLiteral("checked"), button->isChecked());
        shown.append(entry);
    }
    return shown;
}

// Items are listed in order; "selected" is JSON null when the box has no current item (index -1,
// as in an empty list), not the empty text.
QJsonObject list(const QComboBox* box, const QCheckBox* ignore) {
    QJsonArray items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return {{QStringLiteral("items"), items},
            {QStringLiteral("selected"),
             box->currentIndex() >= 0 ? QJsonValue(box->currentText()) : QJsonValue()},
            {QStringLiteral("ignore"), ignore->isChecked()}};
}

QJsonObject lists(const TMensurix_Wizard_Formulario& wizard) {
    return {
        {QStringLiteral("capitulo"), list(wizard.CapituloComboBox, wizard.IgnorarCapituloCheckBox)},
        {QStringLiteral("subcapitulo"), list(wizard.SubCapituloComboBox, wizard.IgnorarSubCapituloCheckBox)},
        {QStringLiteral("unidad"), list(wizard.UnidadObraComboBox, wizard.IgnorarUnidadObraCheckBox)}};
}

// A photo's text form runs to megabytes: a long text shows its start and its length.
QJsonValue cellText(const QString& text) {
    // With longest at 80, a text of 80 characters comes back whole; one of 81 becomes its first 40
    // characters, an ellipsis and "(81 characters)".
    constexpr qsizetype longest = 80;
    if (text.size() <= longest)
        return text;
    return text.left(longest / 2) + QStringLiteral("\u2026 (%1 characters)").arg(text.size());
}

// Every stored row with every column's text; check-box columns as the box stands.
QJsonArray rows(const platform::Grid& grid) {
    QJsonArray all;
    for (int row = 0; row < grid.rowCount(); ++row) {
        QJsonArray cells;
        for (int column = 0; column < grid.columnCount(); ++column) {
            // Row 0 is the header, so it always reports text even in a check-box column; stored
            // rows of such a column report the box's state as a boolean.
            if (row > 0 && grid.cellClass(column, row) == platform::CellClass::CheckBox)
                cells.append(grid.checked(column, row));
            else
                cells.append(cellText(grid.cell(column, row)));
        }
        // Hidden rows are listed too, marked with "shown" false, so each entry's "row" stays the
        // stored row's index.
        all.append(QJsonObject{{QStringLiteral("row"), row},
                               {QStringLiteral("shown"), !grid.isRowHidden(row)},
                               {QStringLiteral("cells"), cells}});
    }
    return all;
}

QJsonArray widths(const platform::Grid& grid) {
    QJsonArray all;
    // A column of width 0 is listed as well; width 0 is how the resize step tells a column that is
    // not on show.
    for (int column = 0; column < grid.columnCount(); ++column)
        all.append(grid.columnWidth(column));
    return all;
}

// The grid of the page on show, if it has one.
const platform::Grid* pageGrid(const TMensurix_Wizard_Formulario& wizard) {
    // Only these three pages map to a grid; on any other page the snapshot gets no "grid" or
    // "widths" key.
    const QWidget* page = wizard.PrincipalPageControl->currentWidget();
    if (page == wizard.TabSheet3)
        return wizard.Rejilla_Casar;
    if (page == wizard.TabSheet4)
        return wizard.Rejilla_Mediciones;
    if (page == wizard.RejillaTabSheet)
        return wizard.RejillaInformes;
    return nullptr;
}

QJsonArray menu(const TMensurix_Wizard_Formulario& wizard) {
    QJsonArray captions;
    // The popup menu's actions are read whatever page is shown, in the menu's order, with captions
    // as menudriver::shownText gives them.
    for (const QAction* action : wizard.RejillaPopupMenu->actions())
        captions.append(menudriver::shownText(*action));
    return captions;
}

// The save dialogs shown, by their filter and default extension.
QJsonArray saveDialogs(const platform::RecordingMessageService& messages) {
    QJsonArray shown;
    // Every save request recorded since the last snapshot, in the order the dialogs were asked
    // for.
    for (const platform::FileDialogRequest& request : messages.saveRequests)
        shown.append(QJsonObject{{QStringLiteral("filter"), request.filter},
                                 {QStringLiteral("defaultExtension"), request.defaultExtension}});
    return shown;
}

// Works on anything that converts to bool and can be dereferenced; an empty value gives JSON null,
// so the key is present either way.
QJsonValue optional(const auto& value) {
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonObject yValues(const TValoresY& values) {
    return {{QStringLiteral("autoUnits"), values.UnidadesAutomaticas},
            {QStringLiteral("labelFormat"), values.FormatoEtiquetas},
            {QStringLiteral("majorUnit"), values.UnidadMayor},
            {QStringLiteral("minorUnit"), values.UnidadMenor},
            {QStringLiteral("autoRange"), values.RangoAutomatico},
            {QStringLiteral("minimum"), values.MinimoY},
            {QStringLiteral("maximum"), values.MaximoY}};
}

// The chart last drawn, as its description says it.
QJsonObject chart(const TDiagramaTarta& chart) {
    QJsonArray slices;
    for (const TPorcionTarta& slice : chart.Porciones)
        slices.append(QJsonObject{{QStringLiteral("legend"), slice.Leyenda},
                                  {QStringLiteral("value"), slice.Valor},
                                  {QStringLiteral("colour"), QColor::fromRgb(slice.Color).name()},
                                  {QStringLiteral("annotation"), slice.Anotacion}});
    const TAjustesTarta& pie = chart.Ajustes;
    // The legend position has two outcomes: ArribaIzquierda gives "top left" and any other
    // position "bottom right".
    QJsonObject described{
        {QStringLiteral("title"), chart.Titulo},
        {QStringLiteral("slices"), slices},
        {QStringLiteral("pie"),
         QJsonObject{{QStringLiteral("size"), optional(pie.Tamano)},
                     {QStringLiteral("autoSize"), optional(pie.TamanoAutomatico)},
                     {QStringLiteral("startAngle"), optional(pie.AnguloInicio)},
                     {QStringLiteral("leftMargin"), optional(pie.MargenIzquierdo)},
                     {QStringLiteral("legend"), pie.PosicionLeyenda == TPosicionLeyenda::ArribaIzquierda
                                                    ? QStringLiteral("top left")
                                                    : QStringLiteral("bottom right")}}}};
    // The "y" key appears only when the chart has Y values.
    if (chart.ValoresY)
        described.insert(QStringLiteral("y"), yValues(*chart.ValoresY));
    return described;
}

} // namespace

QJsonObject snapshot(const TMensurix_Wizard_Formulario& wizard, platform::RecordingMessageService& messages) {
    QJsonObject state{{QStringLiteral("page"), wizard.PrincipalPageControl->currentIndex()},
                      {QStringLiteral("buttons"), buttons(wizard)},
                      {QStringLiteral("modelLabel"), wizard.FicheroIFCLabel->text()},
                      {QStringLiteral("workLabel"), wizard.NombreFicheroFIELabel->text()},
                      {QStringLiteral("box"), wizard.SeleccionFicheroBC3AdvFileNameEdit->text()},
                      {QStringLiteral("lists"), lists(wizard)},
                      {QStringLiteral("menu"), menu(wizard)},
                      {QStringLiteral("undo"), static_cast<int>(wizard.PilaDeshacer.size())},
                      {QStringLiteral("undoEnabled"), wizard.UndoAction->isEnabled()},
                      {QStringLiteral("messages"), QJsonArray::fromStringList(messages.messagesShown)},
                      {QStringLiteral("questions"), QJsonArray::fromStringList(messages.questionsAsked)},
                      {QStringLiteral("beeps"), messages.beeps},
                      {QStringLiteral("saveDialogs"), saveDialogs(messages)},
                      {QStringLiteral("opened"), QJsonArray::fromStringList(messages.openedFiles)}};
    // The chart is read from TMSFNCChart1's Diagrama() only while the charts page is on show.
    if (wizard.PrincipalPageControl->currentWidget() == wizard.GraficasTabSheet)
        state.insert(QStringLiteral("chart"), chart(wizard.TMSFNCChart1->Diagrama()));
    if (const platform::Grid* grid = pageGrid(wizard)) {
        state.insert(QStringLiteral("grid"), rows(*grid));
        state.insert(QStringLiteral("widths"), widths(*grid));
    }
    if (wizard.PrincipalPageControl->currentWidget() == wizard.TabSheet4)
        state.insert(QStringLiteral("measurements"), measurementState(wizard));
    // Clearing comes after all reading, so this step's records are in the state. The beep counter
    // restarts at 0, while the answers that steps set on the service, such as the yes/no answer,
    // are not touched and carry over.
    messages.messagesShown.clear();
    messages.questionsAsked.clear();
    messages.beeps = 0;
    messages.saveRequests.clear();
    messages.openedFiles.clear();
    return state;
}

} // namespace wizardrun
