#pragma once

#include <QLocale>
#include <QString>

// Locales whose number texts differ: decimal "," or "."; thousands separators that are neither
// (a narrow no-break space, an apostrophe); a decimal separator that is neither and digits of
// their own (Arabic, Persian).
inline constexpr const char* localesUnderTest[] = {"es_ES", "en_US", "C", "fr_FR", "de_CH", "ar_EG", "fa_IR"};

// The text with the separators of QLocale() in place of the stand-ins for its decimal and
// thousands separators.
inline QString withLocaleSeparators(QStringView text, QChar decimal, QChar thousands) {
    const QLocale locale;
    QString result;
    for (const QChar c : text)
        result += c == decimal     ? locale.decimalPoint()
                  : c == thousands ? locale.groupSeparator()
                                   : QString(c);
    return result;
}

// Pins the default locale for the life of the object, then puts back the one before.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : saved_(QLocale()) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~ScopedLocale() { QLocale::setDefault(saved_); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale saved_;
};
