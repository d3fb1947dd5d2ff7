#include "platform/TextCompare.h"

#include <QCollator>
#include <QLocale>

namespace platform {
namespace {

// Making a collator is far dearer than comparing with one: keep one per case rule and make it
// again only when the default locale has changed.
const QCollator& collator(Qt::CaseSensitivity sensitivity) {
    thread_local QCollator collators[2];
    QCollator& cached = collators[sensitivity == Qt::CaseSensitive ? 1 : 0];
    const QLocale locale;
    if (cached.locale() != locale || cached.caseSensitivity() != sensitivity) {
        cached = QCollator(locale);
        cached.setCaseSensitivity(sensitivity);
    }
    return cached;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

int compareText(QStringView a, QStringView b) {
    const int byLocale = collator(Qt::CaseSensitive).compare(a, b);
    return byLocale != 0 ? sign(byLocale) : sign(a.compare(b, Qt::CaseSensitive));
}

int compareTextIgnoringCase(QStringView a, QStringView b) {
    const int byLocale = collator(Qt::CaseInsensitive).compare(a, b);
    return byLocale != 0 ? sign(byLocale) : sign(a.compare(b, Qt::CaseInsensitive));
}

} // namespace platform
