#pragma once

#include <QAction>
#include <QMenu>
#include <QString>

// Reads a menu's items as the user sees them: for tests, and for tools that work the wizard as a
// user does.
namespace menudriver {

// An action's text as the menu draws it: a lone "&" marks the shortcut key and is not drawn, "&&"
// draws one "&".
inline QString shownText(const QAction& action) {
    const QString text = action.text();
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && ++i == text.size())
            break;
        shown += text.at(i);
    }
    return shown;
}

// The item of the menu that shows `caption`; null when none does.
inline QAction* item(const QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions()) {
        if (shownText(*action) == caption)
            return action;
    }
    return nullptr;
}

} // namespace menudriver
