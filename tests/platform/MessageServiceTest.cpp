/*
 * Tests the message layer. platform::messages() returns the most recently created
 * RecordingMessageService that is still alive. toQtFilter turns pipe-separated filter strings into
 * Qt filters, and textForDialog shortens long text. The QtMessageService tests drive real modal
 * dialogs: whenModal arms a timer that acts on the active modal widget of the wanted type. It must
 * be armed before the call that opens the dialog, because that call blocks until the dialog
 * closes.
 */
#include "platform/QtMessageService.h"
#include "platform/RecordingMessageService.h"
#include "tests/support/FileBytes.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Recording services nest like a stack: each one takes over while it lives and hands back to the
// one before it.
TEST(MessageService, RecordingServiceIsInstalledWhileItLivesAndNests) {
    platform::MessageService* before = &platform::messages();
    {
        platform::RecordingMessageService outer;
        {
            platform::RecordingMessageService inner;
            inner.yesNoAnswer = false;
            // The call reaches inner, the service created last, and outer records nothing.
            platform::messages().showMessage(QStringLiteral("hola"));
            EXPECT_FALSE(platform::messages().askYesNo(QStringLiteral("¿seguro?")));
            EXPECT_EQ(inner.messagesShown, QStringList{QStringLiteral("hola")});
            EXPECT_EQ(inner.questionsAsked, QStringList{QStringLiteral("¿seguro?")});
        }
        // Destroying inner restores outer, not the service that was there before both.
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
    // A filter alternates a description and its patterns, separated by '|'. Each pair becomes
    // "description (patterns)", with ';' between patterns turned into spaces and pairs joined by
    // ";;". A description that already shows its pattern in parentheses does not get it twice. An
    // empty filter stays empty. With case-insensitive patterns, each letter becomes a bracket
    // holding both cases, while digits, '*' and '.' stay as they are.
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
    // Exactly 4000 characters pass unchanged.
    const QString fits(4000, QLatin1Char('x'));
    EXPECT_EQ(platform::textForDialog(fits), fits);
    const QString huge = QStringLiteral("Cadena demasiado larga :") + QString(3'000'000, QLatin1Char('A'));
    // Text longer than that keeps its first 4000 characters, and one extra character is appended
    // after them.
    EXPECT_EQ(platform::textForDialog(huge), huge.left(4000) + QChar(0x2026));
}

// Does `action` to the modal window of the kind T that the code under test is about to open:
// the real Qt service runs its dialogs modally, so the test answers them from a timer.
template <typename T> void whenModal(const std::function<void(T&)>& action) {
    // Checks every 10 ms. If no modal widget of type T is up yet, it schedules itself again. The
    // action therefore runs inside the event loop of the dialog under test once that dialog opens.
    QTimer::singleShot(10, [action] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget()))
            action(*window);
        else
            whenModal(action);
    });
}

TEST(QtMessageService, ANameTypedWithoutExtensionIsAskedAboutBeforeItsFileIsReplaced) {
    const QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("informe.xlsm"));
    // An existing report whose bytes must survive both answers.
    ASSERT_NO_FATAL_FAILURE(test_support::writeFileBytes(report, "el informe de ayer"));

    // false answers No to replacing the file, true answers Yes.
    for (const bool replace : {false, true}) {
        QString question;
        // The file dialog's action arms the question's watcher before accepting, because accepting
        // a name of an existing file raises that question modally.
        whenModal<QFileDialog>([&](QFileDialog& dialog) {
            whenModal<QMessageBox>([&](QMessageBox& box) {
                question = box.text();
                box.button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                // Refused, the dialog stays open for another name; the user gives up.
                if (!replace)
                    whenModal<QFileDialog>([](QFileDialog& stillOpen) { stillOpen.reject(); });
            });
            // The name is typed without an extension. The service adds "xlsm", which names the
            // existing informe.xlsm that the question must mention.
            dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("informe"));
            static_cast<QDialog&>(dialog).accept(); // as the dialog's own "Save" does
        });
        platform::QtMessageService service;
        const platform::SaveFileChoice choice = service.askSaveFile(
            {QString(), QStringLiteral("Archivos xlsm (*.xlsm)|*.xlsm|Todos los archivos (*.*)|*.*"),
             QStringLiteral("xlsm"), folder.path()});

        EXPECT_TRUE(question.contains(QStringLiteral("informe.xlsm"))) << question.toStdString();
        // Yes gives the full path and filter index 1. No, followed by cancelling the dialog, gives
        // an empty name and index 0.
        EXPECT_EQ(choice.fileName, replace ? report : QString()) << replace;
        EXPECT_EQ(choice.filterIndex, replace ? 1 : 0) << replace;
        // The service only chooses a name: the file's bytes are the same after either answer.
        EXPECT_EQ(test_support::readFileBytes(report), QByteArray("el informe de ayer"));
    }
}

TEST(QtMessageService, TheQuestionStandsUnderAnEmptyCaption) {
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        QString caption = QStringLiteral("not asked");
        whenModal<QMessageBox>([&](QMessageBox& box) {
            caption = box.windowTitle();
            box.button(answer)->click();
        });
        platform::QtMessageService service;
        EXPECT_EQ(
            service.askYesNo(QStringLiteral("Seguro que quiere recargar todo. Se perderán todos los datos")),
            answer == QMessageBox::Yes);
        // For both answers the question box has an empty window title.
        EXPECT_EQ(caption, QString());
    }
}

// A box on rich text showed a path holding "<b>" with a bold word, and "&amp;" as "&": another
// file than the one the message is about.
TEST(QtMessageService, MessagesAndQuestionsShowTheirTextAsWritten) {
    // The text holds a tag and an entity that rich text would render instead of showing literally.
    const QString text =
        QStringLiteral("No se pudo leer el fichero de trabajo :/obras/h<b>NEGRITA &amp; x.FIE");
    platform::QtMessageService service;
    // Both calls open a QMessageBox, so one watcher serves both.
    const std::function<void()> dialogs[] = {[&] { service.showMessage(text); },
                                             [&] { service.askYesNo(text); }};
    for (const std::function<void()>& dialog : dialogs) {
        Qt::TextFormat format = Qt::AutoText;
        whenModal<QMessageBox>([&](QMessageBox& box) {
            format = box.textFormat();
            // Clicking the first button closes either box, whether it has one button or two.
            box.buttons().constFirst()->click();
        });
        dialog();
        // PlainText means the box shows the characters as given rather than reading them as
        // markup.
        EXPECT_EQ(format, Qt::PlainText);
    }
}

} // namespace
