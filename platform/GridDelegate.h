#pragma once

#include <QModelIndex>
#include <QRect>
#include <QSize>
#include <QStyledItemDelegate>

namespace platform {

class Grid;

// The grid's table keeps no header row: row 0 is its column header.
inline int storedRowOf(const QModelIndex& index) {
    return index.row() + 1;
}

// What a grid keeps in its cells beyond Qt's own roles.
enum GridRole : int {
    KeptValueRole = Qt::UserRole,
    KeptTextRole,
    ReferenceRole,
    CellButtonTextRole,
    CellButtonSizeRole,
};

// Whether a cell that Qt places at that rectangle is on show: a hidden row or column has no
// rectangle, and a column of width 0 one of width -1, which QRect takes for a rectangle turned round.
inline bool cellOnShow(const QRect& cell) {
    return !cell.isEmpty();
}

// A cell's button is centred in the cell and cut to it, so a narrow column shows part of it and a
// column of width 0 none.
QRect cellButtonPlace(const QRect& cell, QSize size);

// Draws and edits a grid's cells by the grid's rules: check boxes centred and ticked by a click
// anywhere in the cell, push buttons, drop-down lists, read-only cells, alignment.
class GridDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GridDelegate(const Grid& grid, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

Q_SIGNALS:
    void cellEdited(int column, int row);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    bool isCheckBox(const QModelIndex& index) const;
    void paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const;
    void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintButton(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    const Grid& grid_;
};

} // namespace platform
