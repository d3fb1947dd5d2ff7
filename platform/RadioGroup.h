#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace platform {

// A titled box of radio buttons, side by side, of which one is chosen, known by its place.
class RadioGroup final : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    // The chosen item's place; -1 when none is chosen.
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const;

Q_SIGNALS:
    // The user clicked an item.
    void clicked();

private:
    QButtonGroup* buttons_;
};

} // namespace platform
