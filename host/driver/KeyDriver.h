#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// Types text into a widget key by key, as a user's keyboard would: for tests, and for tools that
// work the wizard as a user does.
namespace keydriver {

// QTest's own typing only knows ASCII and stops the program on any other character; a path such
// as "Cimentación.bc3" goes as keys carrying their text.
inline void typeText(QWidget* target, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (character.unicode() < 0x80) {
            QTest::keyClick(target, character.toLatin1());
            continue;
        }
        const qsizetype length = character.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

} // namespace keydriver
