#include "platform/QtMessageService.h"
#include "platform/RecordingMessageService.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageService, RecordingServiceIsInstalledWhileItLivesAndNests) {
    platform::MessageService* before = &platform::messages();
    {
        platform::RecordingMessageService outer;
        {
            platform::RecordingMessageService inner;
            inner.yesNoAnswer = false;
            platform::messages().showMessage(QStringLiteral("hola"));
            EXPECT_FALSE(platform::messages().askYesNo(QStringLiteral("¿seguro?")));
            EXPECT_EQ(inner.messagesShown, QStringList{QStringLiteral("hola")});
            EXPECT_EQ(inner.questionsAsked, QStringList{QStringLiteral("¿seguro?")});
        }
        EXPECT_EQ(&platform::messages(), &outer);
        EXPECT_TRUE(outer.messagesShown.isEmpty());
    }
    EXPECT_EQ(&platform::messages(), before);
}

TEST(MessageService, FiltersBecomeQtFilters) {
    struct Case {
        const char* filter;
        Qt::CaseSensitivity patterns;
        const char* expected;
    };
    const Case cases[] = {
        {"Archivos excel|*.xls|Todos los archivos|*.*", Qt::CaseSensitive,
         "Archivos excel (*.xls);;Todos los archivos (*.*)"},
        {"Archivos xlsm (*.xlsm)|*.xlsm|Todos los archivos (*.*)|*.*", Qt::CaseSensitive,
         "Archivos xlsm (*.xlsm);;Todos los archivos (*.*)"},
        {"JPEG  (*.jpg)|*.jpg", Qt::CaseSensitive, "JPEG  (*.jpg)"},
        {"Presupuestos|*.bc3;*.b5d", Qt::CaseSensitive, "Presupuestos (*.bc3 *.b5d)"},
        {"", Qt::CaseSensitive, ""},
        // A budget saved as "obra.bc3" must be offered under "*.BC3" by every platform dialog.
        {"Archivos BC3|*.BC3", Qt::CaseInsensitive, "Archivos BC3 (*.[bB][cC]3)"},
        {"Presupuestos (*.bc3)|*.bc3;*.b5d", Qt::CaseInsensitive,
         "Presupuestos (*.bc3) (*.[bB][cC]3 *.[bB]5[dD])"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::toQtFilter(QString::fromUtf8(c.filter), c.patterns),
                  QString::fromUtf8(c.expected))
            << c.filter;
}

TEST(MessageService, DialogsShowAtMostAFewPagesOfAMessage) {
    const QString fits(4000, QLatin1Char('x'));
    EXPECT_EQ(platform::textForDialog(fits), fits);
    const QString huge = QStringLiteral("Cadena demasiado larga :") + QString(3'000'000, QLatin1Char('A'));
    EXPECT_EQ(platform::textForDialog(huge), huge.left(4000) + QChar(0x2026));
}

} // namespace
