/*
 * Keeps a package's parts as a list, with an index by path and a PartNames set of names in use.
 * The constructor indexes the parts as read. put replaces data in place or adds a part, so the
 * list keeps the archive's order with new parts at the end.
 */
#include "workbook/package/PackageParts.h"

namespace workbook {

PackageParts::PackageParts(const QList<ContainerEntry>& parts) : parts_(parts) {
    positions_.reserve(parts_.size());
    for (qsizetype position = 0; position < parts_.size(); ++position) {
        const QString path = QString::fromUtf8(parts_[position].path);
        // For a path held twice, the first copy is indexed; the later copy stays in the list but
        // find and put never reach it.
        if (!positions_.contains(path))
            positions_.insert(path, position);
        // Every path read is marked in use, duplicates too, so freeName never gives it out in any
        // letter case.
        names_.take(path);
    }
}

const QByteArray* PackageParts::find(const QString& path) const {
    const auto found = positions_.constFind(path);
    // The pointer points into parts_; a later put that adds a part can move the list's storage, so
    // it must not be kept across a put.
    return found != positions_.constEnd() ? &parts_[*found].data : nullptr;
}

void PackageParts::put(const QString& path, const QByteArray& data) {
    if (const auto found = positions_.constFind(path); found != positions_.constEnd()) {
        // An existing part keeps its position; only its data changes.
        parts_[*found].data = data;
        return;
    }
    positions_.insert(path, parts_.size());
    parts_.append({path.toUtf8(), data});
    // The new path is marked in use so freeName never gives it out again.
    names_.take(path);
}

} // namespace workbook
