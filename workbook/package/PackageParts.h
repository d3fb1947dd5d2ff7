#pragma once

#include "workbook/container/ContainerEntry.h"
#include "workbook/package/PartNames.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace workbook {

// A package's parts in their order, found by path, and the names in use among them: the parts as
// read, replaced or joined by those written, and the names held for parts written later.
class PackageParts final {
public:
    PackageParts() = default;
    explicit PackageParts(const QList<ContainerEntry>& parts);

    // The data of the part of that path; null when there is none.
    const QByteArray* find(const QString& path) const;
    // Gives the part of that path the data, or adds the part after the others.
    void put(const QString& path, const QByteArray& data);
    // The first name of the series stem1extension, stem2extension, ... that no part has and none
    // is held for, in any letter case.
    QString freeName(const QString& stem, const QString& extension) {
        return names_.firstFree(stem, extension);
    }
    // Keeps the name from being given to another part: it is the name of a part written later.
    void hold(const QString& name) { names_.take(name); }

    const QList<ContainerEntry>& all() const { return parts_; }

private:
    QList<ContainerEntry> parts_;
    QHash<QString, qsizetype> positions_; // a path a damaged archive holds twice leads to its first part
    PartNames names_;
};

} // namespace workbook
