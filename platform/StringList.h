#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A list of texts. Unsorted, it keeps the order in which texts were added. Sorted, it keeps
// the locale order without regard to letter case (compareTextIgnoringCase), and when it
// ignores duplicates it does not add a text that equals one already present in that sense, so
// of two texts that differ only in letter case the first one added stays.
class StringList final {
public:
    // Turning sorting on sorts what the list holds (duplicates already present stay).
    void setSorted(bool sorted);
    bool sorted() const { return sorted_; }
    // Only a sorted list looks for duplicates.
    void setIgnoreDuplicates(bool ignore) { ignoreDuplicates_ = ignore; }
    bool ignoresDuplicates() const { return ignoreDuplicates_; }

    // Appends, or in a sorted list inserts at the text's place. Gives the text's index; for an
    // ignored duplicate, the index of the text kept.
    qsizetype add(const QString& text);
    // Replaces a text of an unsorted list; does nothing in a sorted list or out of range.
    void set(qsizetype index, const QString& text);
    // Does nothing out of range.
    void removeAt(qsizetype index);
    void clear() { lines_.clear(); }

    qsizetype count() const { return lines_.size(); }
    // The empty text out of range.
    QString at(qsizetype index) const { return lines_.value(index); }
    const QStringList& lines() const { return lines_; }

    // The index of a text equal to the given one without regard to letter case; -1 when none.
    qsizetype indexOf(const QString& text) const;
    // Sorted lists: true when an equal text (without regard to letter case) is present; index
    // is then its position, otherwise the position at which the text would be inserted.
    bool find(const QString& text, qsizetype& index) const;

    // Replaces the content by the lines of the file, added one by one (so a sorted list sorts
    // them and may drop duplicates). False, with the list untouched, when it cannot be read.
    bool loadFromFile(const QString& path);
    // The texts in the system code page, each followed by CR LF.
    bool saveToFile(const QString& path) const;

private:
    QStringList lines_;
    bool sorted_ = false;
    bool ignoreDuplicates_ = false;
};

} // namespace platform
