#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Every suite runs inside one QApplication on the offscreen platform, so widgets, pictures
// and fonts work without a display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
