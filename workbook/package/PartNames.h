#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <utility>

namespace workbook {

// The names of a package's parts in use, compared without regard to case as the package's
// readers compare them, and free names for new parts. A part, once named, keeps its name: no
// name is ever given back, so the first free number of a series only grows, and each series
// goes on from where its last search ended.
class PartNames final {
public:
    void take(const QString& name);
    // The first name of the series stem1extension, stem2extension, ... that is not taken; this
    // does not take it.
    QString firstFree(const QString& stem, const QString& extension);

private:
    bool isTaken(const QString& name) const;

    QSet<QString> taken_; // case-folded
    // By stem and extension: no number of the series below it is free.
    QHash<std::pair<QString, QString>, int> searchFrom_;
};

} // namespace workbook
