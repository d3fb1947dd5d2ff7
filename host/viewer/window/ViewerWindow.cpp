/*
 * Builds the main window around a ModelView and ties it to the ViewerSession singleton: the
 * session's invalidate listener repaints the view, and its button listener adds or refreshes
 * tool-bar actions. Menu and tool-bar actions change the session's projection, measuring mode and
 * visibility, then repaint. openFiles reads IFC files, hands the models to the session, then
 * refreshes the view, status bar and title. The constructor installs both listeners, which capture
 * this, and the destructor clears them so the session cannot call into a destroyed window.
 */
#include "host/viewer/window/ViewerWindow.h"

#include "host/ifc/IfcReader.h"
#include "host/viewer/ModelView.h"
#include "host/viewer/ViewerSession.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

namespace host {

ViewerWindow::ViewerWindow() : view_(new ModelView(this)), toolBar_(addToolBar(QStringLiteral("Tools"))) {
    setWindowTitle(QStringLiteral("Mensurix viewer"));
    setCentralWidget(view_);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    createActions();
    connect(view_, &ModelView::measured, this, [this](double metres) {
        statusBar()->showMessage(QStringLiteral("Measured length: %1 m").arg(metres, 0, 'f', 3));
    });
    ViewerSession& session = ViewerSession::instance();
    session.setInvalidateListener([this] { view_->update(); });
    session.setButtonListener([this](int id) { showButton(id); });
    resize(1100, 760);
    // With no model loaded yet, this shows "No model loaded" and keeps the plain title.
    showModelSummary();
}

ViewerWindow::~ViewerWindow() {
    // Empty functions replace the lambdas that capture this, since the session is reached through
    // a static accessor and can outlive the window.
    ViewerSession::instance().setInvalidateListener({});
    ViewerSession::instance().setButtonListener({});
}

void ViewerWindow::createActions() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* open = file->addAction(QStringLiteral("&Open IFC..."), this, [this] { chooseFiles(true); });
    open->setShortcut(QKeySequence::Open);
    file->addAction(QStringLiteral("&Add IFC..."), this, [this] { chooseFiles(false); });
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu* viewMenu = menuBar()->addMenu(QStringLiteral("&View"));
    auto* projections = new QActionGroup(this);
    // Each projection becomes a checkable action in an exclusive group, added to both the menu and
    // the tool bar. It starts checked only if it matches the session's current projection.
    const auto addProjection = [&](const QString& text, Projection projection) {
        QAction* action = viewMenu->addAction(text, this, [this, projection] {
            ViewerSession::instance().setProjection(projection);
            view_->update();
        });
        action->setCheckable(true);
        action->setChecked(ViewerSession::instance().projection() == projection);
        projections->addAction(action);
        toolBar_->addAction(action);
    };
    // Tool-bar order: Open, Plan, Axonometric, Measure, then a separator; showButton appends
    // plug-in buttons after it.
    toolBar_->addAction(open);
    addProjection(QStringLiteral("Plan"), Projection::Plan);
    addProjection(QStringLiteral("Axonometric"), Projection::Axonometric);
    QAction* measure = viewMenu->addAction(QStringLiteral("&Measure"));
    measure->setCheckable(true);
    // Lengths measured in this mode come back through the measured signal and appear in the status
    // bar.
    connect(measure, &QAction::toggled, view_, &ModelView::setMeasuring);
    toolBar_->addAction(measure);
    viewMenu->addAction(QStringLiteral("Show &all"), this, [this] {
        ViewerSession& session = ViewerSession::instance();
        for (std::uint32_t i = 0; i < session.objectCount(); ++i)
            session.setVisibility(session.objectId(i), viewer::Shown);
        view_->update();
    });
    toolBar_->addSeparator();
}

// Open passes replace true and Add passes false. A cancelled dialog returns an empty list, so
// nothing changes.
void ViewerWindow::chooseFiles(bool replace) {
    const QStringList paths =
        QFileDialog::getOpenFileNames(this, QStringLiteral("Open IFC files"), QString(),
                                      QStringLiteral("IFC files (*.ifc *.IFC);;All files (*)"));
    if (!paths.isEmpty())
        openFiles(paths, replace);
}

bool ViewerWindow::openFiles(const QStringList& paths, bool replace) {
    std::vector<Model> read;
    QStringList errors;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString& path : paths) {
        ReadResult result = readIfcFile(QFileInfo(path).absoluteFilePath());
        if (result.model)
            read.push_back(std::move(*result.model));
        else
            errors << result.error;
    }
    QApplication::restoreOverrideCursor();
    ViewerSession& session = ViewerSession::instance();
    // Clears only when at least one file was read, so an Open where every file fails keeps the
    // current models. If one of two files fails, the old models give way to the one that was read,
    // a warning lists the error, and the call returns false.
    if (replace && !read.empty())
        session.clearModels();
    for (Model& model : read)
        session.addModel(std::move(model));
    view_->update();
    showModelSummary();
    if (!errors.isEmpty())
        QMessageBox::warning(this, QStringLiteral("Mensurix viewer"), errors.join(QLatin1Char('\n')));
    return errors.isEmpty();
}

void ViewerWindow::pressPluginButton() {
    // std::map orders by id, so this triggers the action with the lowest id, not the one added
    // first.
    if (!pluginActions_.empty())
        pluginActions_.begin()->second->trigger();
}

void ViewerWindow::showButton(int id) {
    const ViewerButton* button = ViewerSession::instance().button(id);
    // An id the session does not know is ignored.
    if (button == nullptr)
        return;
    // operator[] inserts a null pointer for a new id, so each id gets exactly one action; later
    // calls only refresh it.
    QAction*& action = pluginActions_[id];
    if (action == nullptr) {
        action = toolBar_->addAction(QString());
        // The handler is copied when the action is made, and later calls do not replace it.
        const viewer::ClickHandler handler = button->handler;
        connect(action, &QAction::triggered, this, [handler] {
            if (handler != nullptr)
                handler();
        });
    }
    action->setText(button->text);
    action->setToolTip(button->hint.isEmpty() ? button->text : button->hint);
    action->setIcon(button->image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(button->image)));
}

void ViewerWindow::showModelSummary() {
    const ViewerSession& session = ViewerSession::instance();
    QStringList names;
    for (const auto& model : session.models())
        names << QFileInfo(model->path).fileName();
    // Two models a.ifc and b.ifc holding 120 objects give "120 objects in a.ifc, b.ifc", and the
    // title starts with the same names.
    statusBar()->showMessage(names.isEmpty() ? QStringLiteral("No model loaded")
                                             : QStringLiteral("%1 objects in %2")
                                                   .arg(session.objectCount())
                                                   .arg(names.join(QStringLiteral(", "))));
    setWindowTitle(names.isEmpty()
                       ? QStringLiteral("Mensurix viewer")
                       : QStringLiteral("%1 - Mensurix viewer").arg(names.join(QStringLiteral(", "))));
}

} // namespace host
