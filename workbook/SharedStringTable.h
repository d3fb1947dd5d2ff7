#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace workbook {

// The workbook's shared texts: every text cell names its text by index in this table, so a
// text used by many cells is stored once.
class SharedStringTable final {
public:
    // The text's index, the next free one when it is new; a text longer than a cell holds is
    // cut to fit first. Every call counts one cell.
    quint32 add(const QString& text);

    // The SST record (going on in CONTINUE records past a record's size) and its EXTSST index,
    // whose positions are taken from the stream's start.
    void appendRecords(QByteArray& stream) const;

private:
    QHash<QString, quint32> indexes_;
    QStringList texts_;
    quint32 cells_ = 0;
};

} // namespace workbook
