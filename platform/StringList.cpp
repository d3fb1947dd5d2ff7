/*
 * Keeps texts either in insertion order or sorted by case-insensitive locale order through
 * TextOrder. On a sorted list, find's binary search is what add and indexOf rely on, and
 * loadFromFile fills the list through add. The order holds only while sorted_ is true: set refuses
 * to change a sorted list, and setSorted sorts when sorting is turned on.
 */
#include "platform/StringList.h"

#include "platform/TextCompare.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace platform {

void StringList::setSorted(bool sorted) {
    if (sorted && !sorted_) {
        const TextOrder order(Qt::CaseInsensitive);
        const auto before = [&order](const QString& a, const QString& b) { return order.before(a, b); };
        // Texts added in order, as callers that sort first add them, are left as they are: looking
        // costs one comparison a text, sorting many.
        if (!std::is_sorted(lines_.cbegin(), lines_.cend(), before))
            std::stable_sort(lines_.begin(), lines_.end(), before);
    }
    sorted_ = sorted;
}

qsizetype StringList::add(const QString& text) {
    if (!sorted_) {
        lines_.append(text);
        return lines_.size() - 1;
    }
    qsizetype index = 0;
    // find sets index in both outcomes; an accepted duplicate goes in at the lower bound, ahead of
    // the equal texts already present.
    if (find(text, index) && ignoreDuplicates_)
        return index;
    lines_.insert(index, text);
    return index;
}

void StringList::set(qsizetype index, const QString& text) {
    if (!sorted_ && index >= 0 && index < lines_.size())
        lines_[index] = text;
}

void StringList::removeAt(qsizetype index) {
    if (index >= 0 && index < lines_.size())
        lines_.removeAt(index);
}

qsizetype StringList::indexOf(const QString& text) const {
    if (sorted_) {
        qsizetype index = 0;
        return find(text, index) ? index : -1;
    }
    const TextOrder order(Qt::CaseInsensitive);
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (order.compare(lines_[i], text) == 0)
            return i;
    return -1;
}

bool StringList::find(const QString& text, qsizetype& index) const {
    const TextOrder order(Qt::CaseInsensitive);
    const auto place =
        std::lower_bound(lines_.cbegin(), lines_.cend(), text,
                         [&order](const QString& a, const QString& b) { return order.before(a, b); });
    // lower_bound gives the first text not before the given one, which is the insertion place.
    index = place - lines_.cbegin();
    return place != lines_.cend() && order.compare(*place, text) == 0;
}

bool StringList::loadFromFile(const QString& path) {
    const std::optional<QStringList> read = readTextLines(path);
    if (!read)
        return false;
    // The list is cleared only after the read succeeded, so a failed read leaves it as it was.
    lines_.clear();
    for (const QString& line : *read)
        add(line);
    return true;
}

bool StringList::saveToFile(const QString& path) const {
    return writeTextLines(path, lines_);
}

} // namespace platform
