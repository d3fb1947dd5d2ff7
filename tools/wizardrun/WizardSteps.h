#pragma once

#include <QMap>
#include <QString>

class TMensurix_Wizard_Formulario;

namespace platform {
class RecordingMessageService;
}

namespace wizardrun {

struct Session {
    TMensurix_Wizard_Formulario& wizard;
    platform::RecordingMessageService& messages;
    // What "{name}" stands for in a step's text: the working folder and the files copied there.
    QMap<QString, QString> places;
};

// Does one step as a user would, through the wizard's own controls and handlers. The empty
// text when it was done; otherwise why it could not be (the step named nothing on show).
//
//   type=TEXT              types TEXT into the budget file box, in place of what it holds
//   browse=PATH            presses the box's browse button; the dialog answers PATH
//   yes | no               how later questions are answered
//   press=CAPTION          presses the shown button of that caption with the mouse: the focus
//                          moves as the button takes it, so an open cell editor commits first
//   choose=LIST:ITEM       chooses ITEM in the list capitulo, subcapitulo or unidad
//   tick=NAME              ticks or clears the box capitulo, subcapitulo (their "Ignorar") or of
//                          that caption on the page
//   filter=CAPTION         clicks that item of "Ver"
//   click=COLUMN,ROW       clicks a cell of the page's grid (stored rows; 0 is the header)
//   menu=COLUMN,ROW:ITEM   right-clicks a cell and chooses the menu item that shows ITEM, "&"
//                          and all
//   drag=COLUMN,FROM,TO    drags row FROM by its cell in COLUMN onto row TO; a TO out of view is
//                          reached by holding the drag at the grid's edge until it scrolls in
//   resize=COLUMN,WIDTH    drags the column's right border to make it WIDTH wide
//   undo                   presses the undo button
//   save                   writes the work file, as page 2's hidden "Exporta" does; on page 2 only
//   saveas=PATH            the save dialogs that follow answer PATH; the empty text cancels them
//   hidden=NAME            presses a button the wizard never shows: NumeroElementosButton,
//                          NumeroElementosConCodigoMedicionButton, Button1 or Button6
//   capture=FILE.png       saves a picture of the wizard's window
//   key=CONTROL:KEYS       gives CONTROL the focus and sends KEYS, chords in Qt's portable
//                          notation, comma-separated, as many as wanted (Ctrl+Tab,Ctrl+PgDown).
//                          Each goes where the keyboard sends it by then: to the focused control
//                          (after F2, the cell's editor) or a list's open popup. CONTROL is box
//                          (the budget file box), a list as choose names it, the caption of a
//                          shown button, box or item of "Ver" (the first one shown), or
//                          COLUMN,ROW: that cell of the page's grid becomes current
//   and the steps of the measurement page (MeasurementSteps.h)
QString perform(Session& session, const QString& step);

} // namespace wizardrun
