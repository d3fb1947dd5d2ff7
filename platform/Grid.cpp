#include "platform/Grid.h"

#include "platform/ColumnLayout.h"
#include "platform/GridDelegate.h"
#include "platform/ShownCellsTable.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <utility>

namespace platform {
namespace {

// Counts up while something the user does is handled.
class UserActs final {
public:
    explicit UserActs(int& acts) : acts_(++acts) {}
    ~UserActs() { --acts_; }
    UserActs(const UserActs&) = delete;
    UserActs& operator=(const UserActs&) = delete;

private:
    int& acts_;
};

// The grid's table, which tells the grid while it handles the user's mouse and keys: only then
// does a change of the current cell come from the user.
class Table final : public ShownCellsTable {
public:
    Table(int columns, int& userActs, QWidget* parent)
        : ShownCellsTable(0, columns, parent), userActs_(userActs) {}

protected:
    bool viewportEvent(QEvent* event) override {
        if (!event->isInputEvent())
            return ShownCellsTable::viewportEvent(event);
        const UserActs acting(userActs_);
        return ShownCellsTable::viewportEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const UserActs acting(userActs_);
        ShownCellsTable::keyPressEvent(event);
    }

private:
    int& userActs_;
};

} // namespace

Grid::Grid(int columns, QWidget* parent)
    : QWidget(parent), table_(new Table(columns, userActs_, this)), edgeScroll_(*table_),
      heldButton_(*this, [this](int column, int row) { clickCellButton(column, row); }) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->viewport()->installEventFilter(this);
    table_->installEventFilter(this);
    clearHeaderTexts();

    auto* delegate = new GridDelegate(*this, table_);
    table_->setItemDelegate(delegate);
    connect(delegate, &GridDelegate::cellEdited, this, &Grid::cellEdited);
    connect(table_, &QTableWidget::customContextMenuRequested, this, &Grid::openContextMenu);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (userActs_ > 0 && row >= 0 && column >= 0)
            Q_EMIT cellSelected(column, row + 1);
    });
    QHeaderView* header = table_->horizontalHeader();
    header->setMinimumSectionSize(0);
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { onUserResize(column, width); });
}

// The table and its delegate ask the grid for its rules until they go: they must go first, and
// tell no one on their way out.
Grid::~Grid() {
    blockSignals(true);
    table_->viewport()->removeEventFilter(this);
    table_->removeEventFilter(this);
    delete table_;
}

int Grid::columnCount() const {
    return table_->columnCount();
}

int Grid::rowCount() const {
    return table_->rowCount() + 1;
}

void Grid::setRowCount(int rows) {
    table_->setRowCount(std::max(rows - 1, 0));
}

int Grid::shownRowCount() const {
    int shown = 1;
    for (int row = 0; row < table_->rowCount(); ++row)
        shown += table_->isRowHidden(row) ? 0 : 1;
    return shown;
}

int Grid::storedRow(int shownRow) const {
    if (shownRow == 0)
        return 0;
    int shown = 0;
    for (int row = 0; row < table_->rowCount() && shownRow > 0; ++row) {
        if (!table_->isRowHidden(row) && ++shown == shownRow)
            return row + 1;
    }
    return -1;
}

QTableWidgetItem* Grid::item(int column, int row) const {
    if (row == 0)
        return table_->horizontalHeaderItem(column);
    return table_->item(row - 1, column);
}

// A cell that has no item yet gets one written whole before it enters the table: the table then
// tells its view once, where each role written into an item in the table tells it again. Within
// an update it need not tell it at all: the view repaints whole when the update ends, and a new
// item is in no open editor.
template <typename Write> void Grid::writeItem(int column, int row, Write&& write) {
    if (QTableWidgetItem* found = item(column, row)) {
        write(*found);
        return;
    }
    if (row <= 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    auto* made = new QTableWidgetItem();
    write(*made);
    const QSignalBlocker quiet(updates_ > 0 ? table_->model() : nullptr);
    table_->setItem(row - 1, column, made);
}

QString Grid::cell(int column, int row) const {
    const QTableWidgetItem* found = item(column, row);
    return found != nullptr ? found->text() : QString();
}

// A cell that holds nothing reads and shows as empty and unticked: writing that into it makes no
// item, so that a fill pays only for the cells that show something.
void Grid::setCell(int column, int row, const QString& text) {
    if (text.isEmpty() && item(column, row) == nullptr)
        return;
    writeItem(column, row, [&text](QTableWidgetItem& target) { target.setText(text); });
}

void Grid::setKeptCell(int column, int row, const QString& text, const QVariant& value) {
    writeItem(column, row, [&](QTableWidgetItem& target) {
        target.setText(text);
        target.setData(KeptValueRole, value);
        target.setData(KeptTextRole, text);
    });
}

// The text kept is the very text given, so while it stands the comparison costs nothing, however
// long the text.
QVariant Grid::keptValue(int column, int row) const {
    const QTableWidgetItem* found = item(column, row);
    const QVariant value = found != nullptr ? found->data(KeptValueRole) : QVariant();
    if (!value.isValid() || found->data(KeptTextRole).toString() != found->text())
        return {};
    return value;
}

void Grid::setNumber(int column, int row, double value, const QString& text) {
    setKeptCell(column, row, text, value);
}

std::optional<double> Grid::keptNumber(int column, int row) const {
    const QVariant value = keptValue(column, row);
    return value.isValid() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

bool Grid::checked(int column, int row) const {
    const QTableWidgetItem* found = item(column, row);
    return found != nullptr && found->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void Grid::setChecked(int column, int row, bool checked) {
    if (!checked && item(column, row) == nullptr)
        return;
    writeItem(column, row, [checked](QTableWidgetItem& target) {
        target.setData(Qt::CheckStateRole, checked ? Qt::Checked : Qt::Unchecked);
    });
}

std::optional<int> Grid::reference(int row) const {
    const QTableWidgetItem* found = row > 0 ? item(0, row) : nullptr;
    if (found == nullptr || !found->data(ReferenceRole).isValid())
        return std::nullopt;
    return found->data(ReferenceRole).toInt();
}

void Grid::setReference(int row, int reference) {
    if (row > 0)
        writeItem(0, row,
                  [reference](QTableWidgetItem& target) { target.setData(ReferenceRole, reference); });
}

void Grid::addCellButton(int column, int row, const QString& text, QSize size) {
    if (row <= 0)
        return;
    writeItem(column, row, [&](QTableWidgetItem& target) {
        target.setData(CellButtonTextRole, text);
        target.setData(CellButtonSizeRole, size);
    });
}

bool Grid::hasCellButton(int column, int row) const {
    const QTableWidgetItem* found = row > 0 ? item(column, row) : nullptr;
    return found != nullptr && found->data(CellButtonTextRole).isValid();
}

QString Grid::cellButtonText(int column, int row) const {
    const QTableWidgetItem* found = row > 0 ? item(column, row) : nullptr;
    return found != nullptr ? found->data(CellButtonTextRole).toString() : QString();
}

bool Grid::cellButtonDown(int column, int row) const {
    return heldButton_.isDown(column, row);
}

QRect Grid::cellButtonRect(int column, int row) const {
    if (!hasCellButton(column, row))
        return {};
    return cellButtonPlace(cellRect(column, row), item(column, row)->data(CellButtonSizeRole).toSize());
}

void Grid::clear() {
    // Dropping the rows drops their items and buttons with them.
    const int rows = table_->rowCount();
    table_->setRowCount(0);
    table_->setRowCount(rows);
    clearHeaderTexts();
    hiddenList_.clear();
}

void Grid::clearHeaderTexts() {
    for (int column = 0; column < table_->columnCount(); ++column)
        table_->setHorizontalHeaderItem(column, new QTableWidgetItem());
}

void Grid::hideRow(int row) {
    if (row <= 0 || row >= rowCount())
        return;
    table_->setRowHidden(row - 1, true);
    hiddenList_.insert(row);
}

// Every row hidden since the last clear is in the hidden-row list, and rows made since come shown.
void Grid::showAllRows() {
    for (const int row : std::as_const(hiddenList_)) {
        if (row < rowCount())
            table_->setRowHidden(row - 1, false);
    }
}

bool Grid::isRowHidden(int row) const {
    return row > 0 && table_->isRowHidden(row - 1);
}

bool Grid::inHiddenList(int row) const {
    return hiddenList_.contains(row);
}

void Grid::beginUpdate() {
    if (updates_++ > 0)
        return;
    table_->setUpdatesEnabled(false);
    signalsWereBlocked_ = blockSignals(true);
}

void Grid::endUpdate() {
    if (updates_ == 0 || --updates_ > 0)
        return;
    blockSignals(signalsWereBlocked_);
    table_->setUpdatesEnabled(true);
}

int Grid::columnWidth(int column) const {
    return table_->columnWidth(column);
}

void Grid::setColumnWidth(int column, int width) {
    settingWidths_ = true;
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(column, width == 0 ? QHeaderView::Fixed : QHeaderView::Interactive);
    header->resizeSection(column, width);
    settingWidths_ = false;
}

void Grid::setMinimumUserWidth(int width) {
    minimumUserWidth_ = width;
}

void Grid::onUserResize(int column, int width) {
    if (!settingWidths_ && width < minimumUserWidth_)
        setColumnWidth(column, minimumUserWidth_);
}

QString Grid::columnLayout() const {
    const QHeaderView* header = table_->horizontalHeader();
    ColumnLayout layout;
    for (int column = 0; column < columnCount(); ++column) {
        layout.widths.append(header->sectionSize(column));
        layout.order.append(header->logicalIndex(column));
        layout.shown.append(!header->isSectionHidden(column));
    }
    return formatColumnLayout(layout);
}

bool Grid::applyColumnLayout(const QString& text) {
    const std::optional<ColumnLayout> layout = parseColumnLayout(text, columnCount());
    if (!layout)
        return false;
    QHeaderView* header = table_->horizontalHeader();
    for (int place = 0; place < columnCount(); ++place)
        header->moveSection(header->visualIndex(layout->order[place]), place);
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, layout->widths[column]);
    return true;
}

void Grid::setCellClassRule(std::function<CellClass(int, int)> rule) {
    cellClassRule_ = std::move(rule);
}

void Grid::setAlignmentRule(std::function<Qt::Alignment(int, int)> rule) {
    alignmentRule_ = std::move(rule);
}

void Grid::setReadOnlyRule(std::function<bool(int, int)> rule) {
    readOnlyRule_ = std::move(rule);
}

void Grid::setColumnDropDown(int column, const QStringList& items) {
    if (items.isEmpty())
        dropDowns_.remove(column);
    else
        dropDowns_.insert(column, items);
}

CellClass Grid::cellClass(int column, int row) const {
    return cellClassRule_ ? cellClassRule_(column, row) : CellClass::Text;
}

Qt::Alignment Grid::cellAlignment(int column, int row) const {
    return alignmentRule_ ? alignmentRule_(column, row) : Qt::Alignment();
}

bool Grid::isReadOnly(int column, int row) const {
    return readOnlyRule_ && readOnlyRule_(column, row);
}

QStringList Grid::dropDownItems(int column) const {
    return dropDowns_.value(column);
}

void Grid::setRowDragEnabled(bool enabled) {
    rowDragEnabled_ = enabled;
}

void Grid::setContextMenu(QMenu* menu) {
    contextMenu_ = menu;
}

void Grid::openContextMenu(QPoint position) {
    if (contextMenu_ != nullptr && rowAt(position) > 0 && table_->columnAt(position.x()) >= 0)
        contextMenu_->popup(table_->viewport()->mapToGlobal(position));
}

void Grid::setCurrentCell(int column, int row) {
    if (row > 0 && row < rowCount())
        table_->setCurrentCell(row - 1, column);
}

QWidget* Grid::cellArea() const {
    return table_->viewport();
}

QHeaderView* Grid::columnHeader() const {
    return table_->horizontalHeader();
}

QScrollBar* Grid::rowScrollBar() const {
    return table_->verticalScrollBar();
}

QScrollBar* Grid::columnScrollBar() const {
    return table_->horizontalScrollBar();
}

QRect Grid::cellRect(int column, int row) const {
    if (row <= 0 || row >= rowCount() || isRowHidden(row))
        return {};
    return table_->visualRect(table_->model()->index(row - 1, column));
}

int Grid::rowAt(QPoint position) const {
    if (!table_->viewport()->rect().contains(position))
        return -1;
    const int row = table_->rowAt(position.y());
    return row < 0 ? -1 : row + 1;
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    heldButton_.letGoOn(*event);
    if (pressedRow_ > 0 && releaseWillNotCome(*event))
        endRowDrag();
    if (watched == table_ && event->type() == QEvent::KeyPress)
        return onKeyPress(*static_cast<QKeyEvent*>(event));
    if (watched != table_->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint position = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton && pressCellButton(position))
            return true;
        if (event->type() == QEvent::MouseButtonPress)
            onMousePress(position, mouse->button());
        return false;
    }
    case QEvent::MouseMove:
        if (heldButton_.isHeld()) {
            heldButton_.follow(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        return onMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        if (heldButton_.isHeld()) {
            heldButton_.release(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        onMouseRelease(static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    default:
        return false;
    }
}

bool Grid::cellButtonAt(QPoint position, int& column, int& row) const {
    row = rowAt(position);
    column = table_->columnAt(position.x());
    return row > 0 && column >= 0 && cellButtonRect(column, row).contains(position);
}

// A press on a button is the button's: the cell under it is neither clicked nor selected.
bool Grid::pressCellButton(QPoint position) {
    int column = 0;
    int row = 0;
    if (!cellButtonAt(position, column, row))
        return false;
    heldButton_.hold(column, row);
    return true;
}

void Grid::clickCellButton(int column, int row) {
    {
        const UserActs acting(userActs_);
        table_->setCurrentCell(row - 1, column);
    }
    Q_EMIT cellButtonClicked(column, row);
}

// Space presses the button of the current cell, as it presses a button widget with the focus; a
// button in a column of width 0 or a hidden row is not on show, as such a widget was hidden.
bool Grid::onKeyPress(const QKeyEvent& key) {
    const QModelIndex current = table_->currentIndex();
    if (key.key() != Qt::Key_Space || key.modifiers() != Qt::NoModifier || key.isAutoRepeat() ||
        !current.isValid() || cellButtonRect(current.column(), storedRowOf(current)).isEmpty())
        return false;
    clickCellButton(current.column(), storedRowOf(current));
    return true;
}

void Grid::onMousePress(QPoint position, Qt::MouseButton button) {
    const int row = rowAt(position);
    const int column = table_->columnAt(position.x());
    if (row <= 0 || column < 0)
        return;
    Q_EMIT cellClicked(column, row);
    if (button == Qt::LeftButton) {
        // The click handler may switch dragging on or off for this very press.
        pressedRow_ = rowDragEnabled_ ? row : 0;
        pressedAt_ = position;
        dragging_ = false;
        edgeScroll_.stop();
    }
}

bool Grid::onMouseMove(QPoint position) {
    if (pressedRow_ <= 0)
        return false;
    if (!dragging_ && (position - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        table_->viewport()->setCursor(Qt::DragMoveCursor);
    }
    if (dragging_)
        edgeScroll_.follow(position);
    // While a row is dragged the table must not select the cells under the mouse.
    return dragging_;
}

void Grid::onMouseRelease(QPoint position) {
    const int fromRow = pressedRow_;
    const bool dropped = dragging_;
    endRowDrag();
    const int toRow = rowAt(position);
    if (dropped && toRow > 0 && toRow != fromRow)
        Q_EMIT rowDragged(fromRow, toRow);
}

// A drag whose release will not come is given up, as one dropped where no row is: the rows stop
// scrolling, and the next release is a release of its own.
void Grid::endRowDrag() {
    pressedRow_ = 0;
    dragging_ = false;
    edgeScroll_.stop();
    table_->viewport()->unsetCursor();
}

} // namespace platform
