/*
 * Gives the current locale's decimal point and group separator, made again only after the default
 * locale changes.
 */
#include "platform/LocaleCache.h"

namespace platform {
namespace {

NumberSeparators separatorsOf(const QLocale& locale) {
    return {locale.decimalPoint(), locale.groupSeparator()};
}

} // namespace

const NumberSeparators& numberSeparators() {
    return forCurrentLocale<NumberSeparators, separatorsOf>();
}

} // namespace platform
