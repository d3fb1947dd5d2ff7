#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every suite runs inside one QApplication on the offscreen platform, so widgets, pictures
// and fonts work without a display, and with a temporary folder of its own, so that what the
// code under test leaves in the user's temporary folder never reaches the real one.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QTemporaryDir temporaryFolder;
    qputenv("TMPDIR", QFile::encodeName(temporaryFolder.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
