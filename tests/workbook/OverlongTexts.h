#pragma once

#include <QList>
#include <QString>

namespace workbook_tests {

// A text longer than a cell holds, and what a cell of either workbook keeps of it: its first
// 32,767 units, one fewer when the last of them is the first half of a character.
struct OverlongText {
    const char* name;
    QString text;
    QString kept;
};

inline QList<OverlongText> overlongTexts() {
    const QString smile = QStringLiteral("\U0001F600");
    return {
        {"one unit over", QString(32768, u'a'), QString(32767, u'a')},
        {"a character cut in half", QString(32766, u'a') + smile + u'b', QString(32766, u'a')},
        {"a character that ends the cell", QString(32765, u'a') + smile + u'b', QString(32765, u'a') + smile},
    };
}

} // namespace workbook_tests
