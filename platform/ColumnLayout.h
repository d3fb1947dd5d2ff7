#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// How a grid's columns stand: widths by column number, the column shown at each place, and
// whether each column is shown.
struct ColumnLayout {
    QList<int> widths;
    QList<int> order;
    QList<bool> shown;
};

// "count#w0,w1,...#order#flags": the column count, the widths, the display order and one flag a
// column (1 shown, 0 hidden), the parts joined by "#" and their items by ",".
QString formatColumnLayout(const ColumnLayout& layout);

// The layout of the text, when it fits a grid of that many columns: the same count, whole
// widths of 0 or more, an order that names every column once, and every column shown (the
// grids hide columns by width, never by flag). nullopt otherwise.
std::optional<ColumnLayout> parseColumnLayout(QStringView text, int columns);

} // namespace platform
