#pragma once

// The stand-in viewer's main window: a menu to open IFC files, a tool bar that also carries the
// plug-in's buttons, the model view and a status bar.

#include <QMainWindow>
#include <QStringList>
#include <map>

class QAction;
class QToolBar;

namespace host {

class ModelView;

class ViewerWindow final : public QMainWindow {
    Q_OBJECT

public:
    ViewerWindow();
    ~ViewerWindow() override;

    // Reads the files in order; with `replace` they take the place of the loaded ones once they
    // are all read. A file that cannot be read is reported and nothing of it is loaded.
    bool openFiles(const QStringList& paths, bool replace);
    // Presses the plug-in's first button, as a user would.
    void pressPluginButton();

private:
    void createActions();
    void chooseFiles(bool replace);
    void showButton(int id);
    void showModelSummary();

    ModelView* view_;
    QToolBar* toolBar_;
    std::map<int, QAction*> pluginActions_;
};

} // namespace host
