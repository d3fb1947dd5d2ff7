/*
 * Gives three-way text comparisons through a QCollator for each case sensitivity, which
 * forCurrentLocale provides for the current locale. When the collator finds two texts equal, a
 * code-unit comparison with the same case sensitivity decides. TextOrder keeps its own copy of one
 * collator, so a run of comparisons needs no lookup.
 */
#include "platform/TextCompare.h"

#include "platform/LocaleCache.h"

namespace platform {
namespace {

template <Qt::CaseSensitivity sensitivity> QCollator makeCollator(const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(sensitivity);
    return collator;
}

// Making a collator is far dearer than comparing with one.
const QCollator& collator(Qt::CaseSensitivity sensitivity) {
    return sensitivity == Qt::CaseSensitive
               ? forCurrentLocale<QCollator, makeCollator<Qt::CaseSensitive>>()
               : forCurrentLocale<QCollator, makeCollator<Qt::CaseInsensitive>>();
}

int sign(int value) {
    // Each boolean converts to 0 or 1: a value of -7 gives 0 - 1 = -1, a value of 12 gives 1 - 0 =
    // 1.
    return (value > 0) - (value < 0);
}

int compareWith(const QCollator& collator, Qt::CaseSensitivity sensitivity, QStringView a, QStringView b) {
    const int byLocale = collator.compare(a, b);
    // Two texts that the collator ranks alike still get an order; the result is 0 only when the
    // code units are also equal under the sensitivity.
    return byLocale != 0 ? sign(byLocale) : sign(a.compare(b, sensitivity));
}

} // namespace

int compareText(QStringView a, QStringView b) {
    return compareWith(collator(Qt::CaseSensitive), Qt::CaseSensitive, a, b);
}

int compareTextIgnoringCase(QStringView a, QStringView b) {
    return compareWith(collator(Qt::CaseInsensitive), Qt::CaseInsensitive, a, b);
}

TextOrder::TextOrder(Qt::CaseSensitivity sensitivity)
    : collator_(collator(sensitivity)), sensitivity_(sensitivity) {}

int TextOrder::compare(QStringView a, QStringView b) const {
    return compareWith(collator_, sensitivity_, a, b);
}

} // namespace platform
