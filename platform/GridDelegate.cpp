/*
 * Draws and edits a grid's cells by the rules it asks the Grid for: cell class, alignment,
 * read-only state and drop-down items, with each model row turned into a stored row by
 * storedRowOf. Text cells go to Qt's standard painting and editing. Check-box and button cells are
 * drawn here as the item's background with its text and indicator removed, then a centred box or
 * push button on top. Each value an editor writes back, and each box the user toggles, is reported
 * through cellEdited with the stored row.
 */
#include "platform/GridDelegate.h"

#include "platform/Grid.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

// The button rectangle is centred on the cell and then intersected with it. For example, a 60 by
// 20 button in a 40 by 24 cell at the origin comes out as 40 by 20 at (0, 2).
QRect cellButtonPlace(const QRect& cell, QSize size) {
    // A hidden row or a width-0 column gives an empty rectangle, so callers neither draw nor hit a
    // button there.
    if (!cellOnShow(cell))
        return {};
    QRect place(QPoint(), size);
    place.moveCenter(cell.center());
    return place & cell;
}

namespace {

// option.widget can be null, and then the application style is used.
const QStyle* styleOf(const QStyleOptionViewItem& option) {
    return option.widget != nullptr ? option.widget->style() : QApplication::style();
}

// Any valid value in the button-text role makes the cell a button cell.
bool hasButton(const QModelIndex& index) {
    return index.data(CellButtonTextRole).isValid();
}

} // namespace

GridDelegate::GridDelegate(const Grid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

bool GridDelegate::isCheckBox(const QModelIndex& index) const {
    return grid_.cellClass(index.column(), storedRowOf(index)) == CellClass::CheckBox;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // A button's cell is used by pressing the button, never by typing over it. A cell out of sight,
    // current all the same, opens no editor for F2: the keys would change what the user cannot see.
    if (!cellOnShow(option.rect) || isCheckBox(index) || hasButton(index) ||
        grid_.isReadOnly(index.column(), storedRowOf(index)))
        return nullptr;
    // Items are kept per column; an empty list falls back to Qt's default text editor.
    const QStringList items = grid_.dropDownItems(index.column());
    if (items.isEmpty())
        return QStyledItemDelegate::createEditor(parent, option, index);
    // The combo box is parented to the view's editor parent, as Qt's own editors are.
    auto* list = new QComboBox(parent);
    list->addItems(items);
    return list;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // findText gives -1 when the cell's text is not among the items, so the list opens with
    // nothing chosen.
    if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(list->findText(index.data(Qt::DisplayRole).toString()));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor))
        model->setData(index, list->currentText(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
    // Emitted on every commit, even when the text did not change. The const_cast is needed because
    // setModelData is const but a signal is not.
    Q_EMIT const_cast<GridDelegate*>(this)->cellEdited(index.column(), storedRowOf(index));
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // A rule that gives no alignment (0) leaves the item's own alignment in place; any other value
    // overrides it.
    if (const Qt::Alignment alignment = grid_.cellAlignment(index.column(), storedRowOf(index)))
        option->displayAlignment = alignment;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const bool checkBox = isCheckBox(index);
    // Only check-box and button cells are drawn here; everything else keeps Qt's look, text
    // included.
    if (!checkBox && !hasButton(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // A column put out of sight by width 0 must not show its box or button over its neighbour.
    if (!cellOnShow(option.rect))
        return;
    // The background goes first so that the selection and focus sit under the box or button.
    paintBackground(painter, option, index);
    if (checkBox)
        paintCheckBox(painter, option, index);
    else
        paintButton(painter, option, index);
}

// The cell as the table draws it, selection and focus included, without its text or check mark.
void GridDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // A copy, so the caller's option is not changed. Stripping the check indicator and text leaves
    // only background, selection and focus to draw.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    cell.text.clear();
    styleOf(option)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
}

void GridDelegate::paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const QStyle* style = styleOf(option);
    QStyleOptionButton box;
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, option.widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, option.widget));
    // The box is centred by half its size. For example, a 13 by 13 indicator around a cell centre
    // of (19, 11) starts at (13, 5).
    box.rect = QRect(option.rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
    // Only a full check shows as ticked; any other state, partial included, draws the box empty.
    box.state =
        QStyle::State_Enabled |
        (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
}

void GridDelegate::paintButton(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionButton button;
    // Copies the view's palette, font metrics and state so the button matches the table.
    if (option.widget != nullptr)
        button.initFrom(option.widget);
    button.rect = cellButtonPlace(option.rect, index.data(CellButtonSizeRole).toSize());
    button.text = index.data(CellButtonTextRole).toString();
    // The view's focus and hover would otherwise make every drawn button look focused or hovered.
    button.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    // The button is sunken only while HeldButton reports the held mouse over this very cell.
    button.state |= grid_.cellButtonDown(index.column(), storedRowOf(index)) ? QStyle::State_Sunken
                                                                             : QStyle::State_Raised;
    painter->save();
    // Save and restore keep this clip from reaching other cells painted with the same painter.
    painter->setClipRect(option.rect);
    styleOf(option)->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
    painter->restore();
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    // Only check-box cells are handled here; all other cells get Qt's default handling.
    if (!isCheckBox(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    bool toggles = false;
    // A left release anywhere in the cell toggles the box, not only one over the indicator.
    if (event->type() == QEvent::MouseButtonRelease) {
        toggles = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        toggles = key == Qt::Key_Space || key == Qt::Key_Select;
    }
    // A double click is taken so it cannot start an editor on the box; other events go on to the
    // view.
    if (!toggles)
        return event->type() == QEvent::MouseButtonDblClick;
    // Space reaches the current cell wherever it is, and a box out of sight must keep what it shows.
    if (!cellOnShow(option.rect) || grid_.isReadOnly(index.column(), storedRowOf(index)))
        return true;
    const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // Flips the state. The signal is emitted only after the model holds the new state, so a
    // handler reading checked() sees it.
    model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    Q_EMIT cellEdited(index.column(), storedRowOf(index));
    return true;
}

} // namespace platform
