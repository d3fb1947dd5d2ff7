#pragma once

#include <QStringView>

namespace platform {

// Three-way comparisons (-1, 0, 1) in the order of the user's locale (QLocale()), read at
// every call.

// Letter case counts; texts that the locale orders alike are ordered by their code units, so
// the order is total and 0 means identical texts.
int compareText(QStringView a, QStringView b);

// Without regard to letter case; 0 exactly when the texts differ at most in letter case.
int compareTextIgnoringCase(QStringView a, QStringView b);

} // namespace platform
