/*
 * Writes a grid's column layout as one line of text and reads it back with strict checks.
 * Formatting joins the count, widths, order and shown flags with "#". Parsing splits the text the
 * same way and accepts it only if every part has exactly the expected number of whole-number
 * items, the order names each column once, and every flag is 1.
 */
#include "platform/ColumnLayout.h"

#include <QStringList>

namespace platform {
namespace {

// Widths beyond this are not a layout any grid could have had.
constexpr int kWidestColumn = 100000;

QString joined(const QList<int>& numbers) {
    QStringList texts;
    texts.reserve(numbers.size());
    for (const int number : numbers)
        texts.append(QString::number(number));
    return texts.join(u',');
}

// Digits only: no sign, no blanks.
std::optional<int> wholeNumber(QStringView text) {
    // Six digits at most (999999) cannot overflow an int; the limit is checked after the loop.
    // "100001" and the seven-character "0100000" are both rejected.
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= kWidestColumn ? std::optional<int>(value) : std::nullopt;
}

std::optional<QList<int>> numberList(QStringView text, int count) {
    // Empty text splits into one empty item, which wholeNumber rejects.
    const QList<QStringView> items = text.split(u',');
    if (items.size() != count)
        return std::nullopt;
    QList<int> numbers;
    numbers.reserve(count);
    for (const QStringView item : items) {
        const std::optional<int> number = wholeNumber(item);
        if (!number)
            return std::nullopt;
        numbers.append(*number);
    }
    return numbers;
}

// Items are never negative, so only the upper bound needs checking. [2,0,1] passes; [0,0,1] fails
// on the repeated 0.
bool isPermutation(const QList<int>& order) {
    QList<bool> seen(order.size(), false);
    for (const int column : order) {
        if (column >= order.size() || seen[column])
            return false;
        seen[column] = true;
    }
    return true;
}

} // namespace

QString formatColumnLayout(const ColumnLayout& layout) {
    QList<int> flags;
    flags.reserve(layout.shown.size());
    for (const bool shown : layout.shown)
        flags.append(shown ? 1 : 0);
    // Widths [80,120], order [1,0] and both columns shown give "2#80,120#1,0#1,1". Sizes are not
    // checked against each other.
    return QString::number(layout.widths.size()) + u'#' + joined(layout.widths) + u'#' +
           joined(layout.order) + u'#' + joined(flags);
}

std::optional<ColumnLayout> parseColumnLayout(QStringView text, int columns) {
    const QList<QStringView> parts = text.split(u'#');
    // An unparsable count is nullopt, which never equals columns.
    if (columns <= 0 || parts.size() != 4 || wholeNumber(parts[0]) != columns)
        return std::nullopt;
    const std::optional<QList<int>> widths = numberList(parts[1], columns);
    const std::optional<QList<int>> order = numberList(parts[2], columns);
    const std::optional<QList<int>> flags = numberList(parts[3], columns);
    // A flag of 0, or any value other than 1, lowers the count of 1s and rejects the layout.
    if (!widths || !order || !flags || !isPermutation(*order) || flags->count(1) != columns)
        return std::nullopt;
    return ColumnLayout{*widths, *order, QList<bool>(columns, true)};
}

} // namespace platform
