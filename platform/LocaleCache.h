#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <utility>

namespace platform {

// A value made from QLocale() for callers that need it again and again: it is made again only
// when the default locale has changed (QLocale::setDefault), which costs one QLocale() and a
// comparison to tell, far less than making most such values. One per thread.
template <typename T, T (*make)(const QLocale&)> const T& forCurrentLocale() {
    thread_local std::optional<std::pair<QLocale, T>> cached;
    const QLocale locale;
    if (!cached || cached->first != locale)
        cached.emplace(locale, make(locale));
    return cached->second;
}

struct NumberSeparators {
    QString decimalPoint;
    QString groupSeparator;
};

// The separators of QLocale().
const NumberSeparators& numberSeparators();

} // namespace platform
