#include "tools/wizardrun/WizardSteps.h"

#include "host/driver/GridDriver.h"
#include "host/driver/KeyDriver.h"
#include "host/driver/MenuDriver.h"
#include "platform/FileNameEdit.h"
#include "platform/Grid.h"
#include "platform/PictureFile.h"
#include "platform/RadioGroup.h"
#include "platform/RecordingMessageService.h"
#include "tools/wizardrun/MeasurementSteps.h"
#include "wizard/MensurixWizard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace wizardrun {
namespace {

QString expand(const Session& session, QString text) {
    for (auto place = session.places.cbegin(); place != session.places.cend(); ++place)
        text.replace(u'{' + place.key() + u'}', place.value());
    return text;
}

QList<int> numbers(const QString& text, qsizetype count) {
    QList<int> values;
    for (const QString& part : text.split(u',')) {
        bool ok = false;
        values.append(part.trimmed().toInt(&ok));
        if (!ok)
            return {};
    }
    return values.size() == count ? values : QList<int>{};
}

QWidget* pageOnShow(const Session& session) {
    return session.wizard.PrincipalPageControl->currentWidget();
}

// A button lies within the user's reach only on its own page: the empty text when that page is on
// show, otherwise which page it is.
QString onItsPage(const Session& session, const QWidget* button, const QString& name) {
    const QStackedWidget* pages = session.wizard.PrincipalPageControl;
    const QWidget* page = button;
    while (page && page->parentWidget() != pages)
        page = page->parentWidget();
    if (page == pages->currentWidget())
        return {};
    return QStringLiteral("the %1 button is on page %2").arg(name).arg(pages->indexOf(page));
}

// Shown widgets of a kind and caption, on the page on show or in the bottom bar.
template <typename Widget> Widget* shown(const Session& session, const QString& caption) {
    QList<Widget*> found = pageOnShow(session)->findChildren<Widget*>();
    found += session.wizard.Panel1->findChildren<Widget*>();
    for (Widget* widget : found) {
        if (widget->text() == caption && widget->isVisibleTo(&session.wizard))
            return widget;
    }
    return nullptr;
}

platform::Grid* pageGrid(const Session& session) {
    const QWidget* page = pageOnShow(session);
    if (page == session.wizard.TabSheet3)
        return session.wizard.Rejilla_Casar;
    if (page == session.wizard.TabSheet4)
        return session.wizard.Rejilla_Mediciones;
    if (page == session.wizard.RejillaTabSheet)
        return session.wizard.RejillaInformes;
    return nullptr;
}

QString type(Session& session, const QString& text) {
    QLineEdit* box = session.wizard.SeleccionFicheroBC3AdvFileNameEdit->lineEdit();
    box->setFocus();
    box->selectAll();
    // Typed over the selection, as a user types: an emptied box would first show the budget that
    // the work file names, and the text would follow it.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        keydriver::typeText(box, text);
    return {};
}

QString browse(Session& session, const QString& path) {
    session.messages.openFileAnswer = path;
    session.wizard.SeleccionFicheroBC3AdvFileNameEdit->browseButton()->click();
    return {};
}

QString press(Session& session, const QString& caption) {
    QAbstractButton* button = shown<QAbstractButton>(session, caption);
    if (!button)
        return QStringLiteral("no button \"%1\" on show").arg(caption);
    if (!button->isEnabled())
        return QStringLiteral("the button \"%1\" is disabled").arg(caption);
    // With the mouse, the focus goes where the button's policy takes it, so an open cell editor
    // hands over its text before the button acts.
    QTest::mouseClick(button, Qt::LeftButton);
    return {};
}

// The list of page 1 of that name: capitulo, subcapitulo or unidad.
QComboBox* listNamed(const Session& session, const QString& name) {
    return name == u"capitulo"      ? session.wizard.CapituloComboBox
           : name == u"subcapitulo" ? session.wizard.SubCapituloComboBox
           : name == u"unidad"      ? session.wizard.UnidadObraComboBox
                                    : nullptr;
}

QString choose(Session& session, const QString& argument) {
    const QString list = argument.section(u':', 0, 0);
    const QString item = argument.section(u':', 1);
    QComboBox* box = listNamed(session, list);
    if (!box)
        return QStringLiteral("no list \"%1\"").arg(list);
    const int index = box->findText(item, Qt::MatchExactly);
    if (index < 0)
        return QStringLiteral("the list %1 has no item \"%2\"").arg(list, item);
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
    return {};
}

QString tick(Session& session, const QString& name) {
    QCheckBox* box = name == u"capitulo"      ? session.wizard.IgnorarCapituloCheckBox
                     : name == u"subcapitulo" ? session.wizard.IgnorarSubCapituloCheckBox
                                              : shown<QCheckBox>(session, name);
    if (!box || !box->isVisibleTo(&session.wizard))
        return QStringLiteral("no box \"%1\" on show").arg(name);
    box->click();
    return {};
}

QString filter(Session& session, const QString& caption) {
    QRadioButton* item = shown<QRadioButton>(session, caption);
    if (!item)
        return QStringLiteral("no item \"%1\" of \"Ver\" on show").arg(caption);
    item->click();
    return {};
}

// A cell of the page's grid that a drag can reach: a shown row and a column wider than nothing,
// in view or scrolled out of it.
QString reach(const Session& session, platform::Grid*& grid, int column, int row) {
    grid = pageGrid(session);
    if (!grid)
        return QStringLiteral("the page has no grid");
    if (grid->cellRect(column, row).isEmpty())
        return QStringLiteral("cell %1,%2 is not on show").arg(column).arg(row);
    return {};
}

// A cell of the page's grid that the mouse can point at as the grid stands.
QString pointAt(const Session& session, platform::Grid*& grid, int column, int row) {
    if (QString why = reach(session, grid, column, row); !why.isEmpty())
        return why;
    if (!griddriver::inView(*grid, column, row))
        return QStringLiteral("cell %1,%2 is scrolled out of view").arg(column).arg(row);
    return {};
}

QString click(Session& session, const QString& argument) {
    const QList<int> at = numbers(argument, 2);
    platform::Grid* grid = nullptr;
    if (at.isEmpty())
        return QStringLiteral("click takes COLUMN,ROW");
    if (QString why = pointAt(session, grid, at[0], at[1]); !why.isEmpty())
        return why;
    griddriver::click(*grid, at[0], at[1]);
    return {};
}

QString menu(Session& session, const QString& argument) {
    const QList<int> at = numbers(argument.section(u':', 0, 0), 2);
    const QString caption = argument.section(u':', 1);
    platform::Grid* grid = nullptr;
    if (at.isEmpty())
        return QStringLiteral("menu takes COLUMN,ROW:ITEM");
    if (QString why = pointAt(session, grid, at[0], at[1]); !why.isEmpty())
        return why;
    griddriver::rightClick(*grid, at[0], at[1]);
    QMenu* popup = session.wizard.RejillaPopupMenu;
    QAction* chosen = menudriver::item(*popup, caption);
    popup->hide();
    if (chosen) {
        chosen->trigger();
        return {};
    }
    return caption.isEmpty() ? QString() : QStringLiteral("the menu has no item \"%1\"").arg(caption);
}

// The control a key step names, made ready for the keys; null, saying why, when none is on show.
// A grid's cell becomes its current cell.
QWidget* keyTarget(Session& session, const QString& name, QString& why) {
    if (const QList<int> at = numbers(name, 2); !at.isEmpty()) {
        platform::Grid* grid = nullptr;
        why = reach(session, grid, at[0], at[1]);
        if (!why.isEmpty())
            return nullptr;
        grid->setCurrentCell(at[0], at[1]);
        return grid->cellArea();
    }
    QWidget* control =
        name == u"box" ? static_cast<QWidget*>(session.wizard.SeleccionFicheroBC3AdvFileNameEdit->lineEdit())
                       : listNamed(session, name);
    if (!control)
        control = shown<QAbstractButton>(session, name);
    if (!control || !control->isVisibleTo(&session.wizard)) {
        why = QStringLiteral("no control \"%1\" on show").arg(name);
        return nullptr;
    }
    return control;
}

// The chords of the keys, comma-separated in Qt's portable notation, as many as are given (one key
// sequence holds only four); none when any is no key. A "," that starts a chord or follows a "+" is
// the comma key: "Ctrl+,".
QList<QKeyCombination> chords(const QString& keys) {
    QList<QKeyCombination> found;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= keys.size(); ++at) {
        if (at < keys.size() && (keys.at(at) != u',' || at == start || keys.at(at - 1) == u'+'))
            continue;
        const QKeySequence chord =
            QKeySequence::fromString(keys.mid(start, at - start).trimmed(), QKeySequence::PortableText);
        if (chord.count() != 1 || chord[0].key() == Qt::Key_unknown)
            return {};
        found.append(chord[0]);
        start = at + 1;
    }
    return found;
}

// Gives the control the focus and types the keys, as the keyboard does.
QString key(Session& session, const QString& argument) {
    const QString keys = argument.section(u':', 1);
    const QList<QKeyCombination> typed = chords(keys);
    if (typed.isEmpty())
        return QStringLiteral("\"%1\" are no keys").arg(keys);
    QString why;
    QWidget* control = keyTarget(session, argument.section(u':', 0, 0), why);
    if (!control)
        return why;
    control->setFocus(Qt::OtherFocusReason);
    // Chord by chord into the window, as the keyboard sends them: each reaches the control that has
    // the focus by then, or a list's open popup. F2 opens a cell's editor and the keys after it are
    // typed there.
    for (const QKeyCombination chord : typed) {
        QTest::keyClick(session.wizard.windowHandle(), chord.key(), chord.keyboardModifiers());
        QApplication::processEvents();
    }
    return {};
}

QString drag(Session& session, const QString& argument) {
    const QList<int> at = numbers(argument, 3);
    platform::Grid* grid = nullptr;
    if (at.isEmpty())
        return QStringLiteral("drag takes COLUMN,FROM,TO");
    if (QString why = pointAt(session, grid, at[0], at[1]); !why.isEmpty())
        return why;
    if (QString why = reach(session, grid, at[0], at[2]); !why.isEmpty())
        return why;
    if (!griddriver::dragRow(*grid, at[0], at[1], at[2]))
        return QStringLiteral("row %1 did not scroll into view").arg(at[2]);
    return {};
}

QString resize(Session& session, const QString& argument) {
    const QList<int> at = numbers(argument, 2);
    platform::Grid* grid = pageGrid(session);
    if (at.isEmpty() || !grid)
        return QStringLiteral("resize takes COLUMN,WIDTH on a page with a grid");
    if (grid->columnWidth(at[0]) == 0)
        return QStringLiteral("column %1 is not on show").arg(at[0]);
    griddriver::dragColumnBorder(*grid, at[0], at[1]);
    return {};
}

QString undo(Session& session) {
    if (QString why = onItsPage(session, session.wizard.ToolBar1->widgetForAction(session.wizard.UndoAction),
                                QStringLiteral("undo"));
        !why.isEmpty())
        return why;
    if (!session.wizard.UndoAction->isEnabled())
        return QStringLiteral("the undo button is disabled");
    session.wizard.UndoAction->trigger();
    return {};
}

// The answer of every save dialog from now on, as a user would type it each time.
QString saveAs(Session& session, const QString& path) {
    session.messages.saveFileAnswer = path;
    return {};
}

// The wizard keeps these buttons hidden; a developer presses them to see the charts they draw.
QString pressHidden(Session& session, const QString& name) {
    const TMensurix_Wizard_Formulario& wizard = session.wizard;
    const QMap<QString, QPushButton*> hidden{
        {QStringLiteral("NumeroElementosButton"), wizard.NumeroElementosButton},
        {QStringLiteral("NumeroElementosConCodigoMedicionButton"),
         wizard.NumeroElementosConCodigoMedicionButton},
        {QStringLiteral("Button1"), wizard.Button1},
        {QStringLiteral("Button6"), wizard.Button6}};
    QPushButton* button = hidden.value(name);
    if (!button)
        return QStringLiteral("no hidden button \"%1\"").arg(name);
    button->click();
    return {};
}

} // namespace

QString perform(Session& session, const QString& step) {
    const QString verb = step.section(u'=', 0, 0);
    const QString argument = expand(session, step.section(u'=', 1));
    if (verb == u"yes" || verb == u"no") {
        session.messages.yesNoAnswer = verb == u"yes";
        return {};
    }
    if (verb == u"type")
        return type(session, argument);
    if (verb == u"browse")
        return browse(session, argument);
    if (verb == u"press")
        return press(session, argument);
    if (verb == u"choose")
        return choose(session, argument);
    if (verb == u"tick")
        return tick(session, argument);
    if (verb == u"filter")
        return filter(session, argument);
    if (verb == u"click")
        return click(session, argument);
    if (verb == u"menu")
        return menu(session, argument);
    if (verb == u"key")
        return key(session, argument);
    if (verb == u"drag")
        return drag(session, argument);
    if (verb == u"resize")
        return resize(session, argument);
    if (verb == u"undo")
        return undo(session);
    if (verb == u"saveas")
        return saveAs(session, argument);
    if (verb == u"hidden")
        return pressHidden(session, argument);
    if (verb == u"capture")
        return platform::savePictureFile(session.wizard.grab().toImage(), argument)
                   ? QString()
                   : QStringLiteral("cannot write ") + argument;
    if (verb == u"save") {
        // Page 2's hidden "Exporta" writes that page's grid: elsewhere the grid is stale, and
        // another page's results would be written over.
        if (QString why = onItsPage(session, session.wizard.ExportaButton, QStringLiteral("Exporta"));
            !why.isEmpty())
            return why;
        session.wizard.ExportaButton->click();
        return {};
    }
    if (const std::optional<QString> done = performMeasurementStep(session, verb, argument))
        return *done;
    return QStringLiteral("unknown step \"%1\"").arg(step);
}

} // namespace wizardrun
