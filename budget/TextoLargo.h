#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// A concept's long text, kept in UTF-8. Long texts are most of a budget file, and in UTF-8 a
// Spanish text takes about half the room that a QString gives it. It is decoded each time it is
// read, which only writing the budget and merging its nodes do. An empty text reads as the null
// QString.
class TTextoLargo final {
public:
    TTextoLargo& operator=(QStringView texto);

    QString Da() const { return QString::fromUtf8(Bytes); }
    bool isEmpty() const { return Bytes.isEmpty(); }

    friend bool operator==(const TTextoLargo& a, const TTextoLargo& b) { return a.Bytes == b.Bytes; }

private:
    QByteArray Bytes;
};
