/*
 * Lays out the name box and its browse button in a row without margins or spacing, the box taking
 * the spare width; the user's edits and a file chosen in the dialog both raise changed.
 */
#include "platform/FileNameEdit.h"

#include "platform/MessageService.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace platform {

FileNameEdit::FileNameEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)) {
    button_->setText(QStringLiteral("..."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);
    connect(edit_, &QLineEdit::textEdited, this, &FileNameEdit::changed);
    connect(button_, &QToolButton::clicked, this, &FileNameEdit::browse);
}

QString FileNameEdit::text() const {
    return edit_->text();
}

void FileNameEdit::setText(const QString& text) {
    edit_->setText(text);
}

void FileNameEdit::browse() {
    // The dialog opens from the name now in the box; an empty answer leaves the box as it was and
    // announces nothing.
    const QString chosen = messages().askOpenFileName({QString(), filter_, defaultExtension_, edit_->text()});
    if (chosen.isEmpty())
        return;
    edit_->setText(chosen);
    // setText on the line edit raises no textEdited, so the chosen file is announced here.
    Q_EMIT changed();
}

} // namespace platform
