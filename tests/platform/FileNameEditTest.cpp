/*
 * Exercises the file-name field through its line edit and its browse button. The fixture gives the
 * field a filter and a default extension, counts its changed signal with a spy, and lets the
 * recording message service take the browse button's open-file request and give back
 * openFileAnswer. Typed keys count as changes and text set by the program does not.
 */
#include "platform/FileNameEdit.h"

#include "platform/RecordingMessageService.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class FileNameEditTest : public ::testing::Test {
protected:
    FileNameEditTest() {
        edit.setFilter(QStringLiteral("Archivos BC3|*.BC3"));
        edit.setDefaultExtension(QStringLiteral("BC3"));
    }

    platform::RecordingMessageService messages;
    platform::FileNameEdit edit;
    // Members are built in declaration order, so the spy connects to an edit already made.
    QSignalSpy changes{&edit, &platform::FileNameEdit::changed};
};

TEST_F(FileNameEditTest, EveryEditByTheUserIsAChangeButSettingTheTextIsNot) {
    edit.setText(QStringLiteral("/obras/"));
    EXPECT_EQ(changes.count(), 0);

    QTest::keyClicks(edit.lineEdit(), QStringLiteral("a.bc3"));
    // keyClicks sends "a.bc3" a key at a time: five keys, five changes.
    EXPECT_EQ(changes.count(), 5);
    QTest::keyClick(edit.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(changes.count(), 6);
    // The backspace took off the last typed character, the "3".
    EXPECT_EQ(edit.text(), QStringLiteral("/obras/a.bc"));
}

TEST_F(FileNameEditTest, TheBrowseButtonAsksFromTheBoxAndAChoiceIsAChange) {
    edit.setText(QStringLiteral("/obras/antes.bc3"));
    messages.openFileAnswer = QStringLiteral("/obras/nuevo.bc3");
    edit.browseButton()->click();

    ASSERT_EQ(messages.openRequests.size(), 1);
    EXPECT_EQ(messages.openRequests[0].filter, QStringLiteral("Archivos BC3|*.BC3"));
    EXPECT_EQ(messages.openRequests[0].defaultExtension, QStringLiteral("BC3"));
    EXPECT_EQ(messages.openRequests[0].initialPath, QStringLiteral("/obras/antes.bc3"));
    EXPECT_EQ(edit.text(), QStringLiteral("/obras/nuevo.bc3"));
    EXPECT_EQ(changes.count(), 1);

    // Cancelling the dialog keeps the name.
    messages.openFileAnswer.clear();
    edit.browseButton()->click();
    EXPECT_EQ(edit.text(), QStringLiteral("/obras/nuevo.bc3"));
    EXPECT_EQ(changes.count(), 1);
}

} // namespace
