#include "workbook/package/PartNames.h"

#include <algorithm>

namespace workbook {

// Two names fold alike exactly when they compare equal without regard to case.
void PartNames::take(const QString& name) {
    taken_.insert(name.toCaseFolded());
}

bool PartNames::isTaken(const QString& name) const {
    return taken_.contains(name.toCaseFolded());
}

QString PartNames::firstFree(const QString& stem, const QString& extension) {
    int& number = searchFrom_[{stem, extension}];
    for (number = std::max(number, 1);; ++number) {
        const QString name = stem + QString::number(number) + extension;
        if (!isTaken(name))
            return name;
    }
}

} // namespace workbook
