#include "workbook/package/PartNames.h"

namespace workbook {

QString freePartName(const QStringList& taken, const QString& stem, const QString& extension) {
    for (int number = 1;; ++number) {
        const QString name = stem + QString::number(number) + extension;
        if (!taken.contains(name, Qt::CaseInsensitive))
            return name;
    }
}

} // namespace workbook
