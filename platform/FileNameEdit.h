#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

// A one-line box for a file name with a browse button beside it. The button asks the message
// service for a file to open, with the box's filter and default extension, starting from the
// name in the box.
class FileNameEdit final : public QWidget {
    Q_OBJECT

public:
    explicit FileNameEdit(QWidget* parent = nullptr);

    QString text() const;
    // Sets the text without announcing a change: only the user changes the box.
    void setText(const QString& text);

    // In the "Label|*.ext" form of the message service's dialogs.
    void setFilter(const QString& filter) { filter_ = filter; }
    QString filter() const { return filter_; }
    // Without the dot.
    void setDefaultExtension(const QString& extension) { defaultExtension_ = extension; }
    QString defaultExtension() const { return defaultExtension_; }

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* browseButton() const { return button_; }

Q_SIGNALS:
    // At every edit of the text by the user and at every file chosen in the dialog.
    void changed();

private:
    void browse();

    QLineEdit* edit_;
    QToolButton* button_;
    QString filter_;
    QString defaultExtension_;
};

} // namespace platform
