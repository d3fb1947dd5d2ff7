#pragma once

#include <QLocale>
#include <QString>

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
