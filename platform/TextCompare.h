#pragma once

#include <QCollator>
#include <QStringView>

namespace platform {

// Three-way comparisons (-1, 0, 1) in the order of the user's locale (QLocale()), read at
// every call.

// Letter case counts; texts that the locale orders alike are ordered by their code units, so
// the order is total and 0 means identical texts.
int compareText(QStringView a, QStringView b);

// Without regard to letter case; 0 exactly when the texts differ at most in letter case.
int compareTextIgnoringCase(QStringView a, QStringView b);

// The same comparisons with the locale read once, for a run of them in which it cannot change
// (a sort, a search): reading the locale costs more than comparing short texts.
class TextOrder final {
public:
    // Qt::CaseSensitive compares as compareText, Qt::CaseInsensitive as compareTextIgnoringCase.
    explicit TextOrder(Qt::CaseSensitivity sensitivity);

    int compare(QStringView a, QStringView b) const;
    bool before(QStringView a, QStringView b) const { return compare(a, b) < 0; }

private:
    QCollator collator_;
    Qt::CaseSensitivity sensitivity_;
};

} // namespace platform
