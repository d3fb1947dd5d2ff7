/*
 * Builds one radio button for each item in a horizontal row and registers each in a button group
 * with its place as id, so the chosen button's id is its index.
 */
#include "platform/RadioGroup.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace platform {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this)) {
    // Side by side: the group sits in a bar not much taller than one line.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(12);
    for (qsizetype index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items[index], this);
        // Since the ids equal the places, checkedId and button(index) map straight to items; the
        // group is exclusive, so checking one button unchecks the rest.
        buttons_->addButton(button, static_cast<int>(index));
        layout->addWidget(button);
    }
    // idClicked fires only on the user's clicks, not on setItemIndex, so clicked() reports only
    // the user's choices.
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

int RadioGroup::itemIndex() const {
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    // An index outside the items finds no button and changes nothing.
    if (QAbstractButton* button = buttons_->button(index))
        button->setChecked(true);
}

QRadioButton* RadioGroup::item(int index) const {
    return qobject_cast<QRadioButton*>(buttons_->button(index));
}

} // namespace platform
