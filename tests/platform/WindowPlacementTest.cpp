/*
 * Checks three placement functions against tables of cases, each labelling its own failure.
 * fittedInto moves a window, given by its client rectangle, the least that brings its frame onto a
 * screen area, and shrinks it only along an axis where the area is too small, never below the
 * smallest size. centredOn centres the framed window on an area, then fits it. liesOnScreens says
 * whether the screens cover the whole frame.
 */
#include "platform/WindowPlacement.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A window manager's frame: a title bar above, a border of one pixel elsewhere.
const QMargins kFrame(1, 24, 1, 1);
// The wizard's smallest size.
const QSize kMinimum(998, 245);
// With kFrame, the largest client area this screen holds is 1022 by 743, starting at (1, 24).
const QRect kScreen(0, 0, 1024, 768);

TEST(WindowPlacement, AWindowIsMovedTheLeastAndMadeSmallerOnlyWhereTheScreenIsTooSmall) {
    struct Case {
        const char* what;
        QRect screen;
        QRect window;
        QRect expected;
    };
    // Over the right edge, the frame ends at 300 + 800 + 1 = 1101, 77 pixels past 1024, so the
    // window moves 77 to the left, to x 223. Too tall for a 600-pixel screen, the height becomes
    // 600 - 24 - 1 = 575.
    const Case cases[] = {
        {"fits", kScreen, {10, 40, 800, 600}, {10, 40, 800, 600}},
        {"fits to the pixel, frame included", kScreen, {1, 24, 1022, 743}, {1, 24, 1022, 743}},
        {"its frame over the left edge", kScreen, {0, 100, 800, 600}, {1, 100, 800, 600}},
        {"over the right edge", kScreen, {300, 100, 800, 600}, {223, 100, 800, 600}},
        {"its title bar over the top edge", kScreen, {100, 10, 800, 600}, {100, 24, 800, 600}},
        {"over the bottom edge", kScreen, {100, 300, 800, 600}, {100, 167, 800, 600}},
        {"over two edges at once", kScreen, {-300, 500, 800, 600}, {1, 167, 800, 600}},
        {"wider than the screen", kScreen, {-38, 69, 1101, 630}, {1, 69, 1022, 630}},
        {"taller than the screen", {0, 0, 1280, 600}, {50, 0, 1101, 630}, {50, 24, 1101, 575}},
        {"on a screen beside the first", {1920, 0, 1024, 768}, {100, 100, 800, 600}, {1921, 100, 800, 600}},
        // Made as small as it may be, it still overhangs: its title bar and left edge stay on the
        // screen, where the user can take it.
        {"the screen smaller than its smallest size",
         {0, 0, 800, 200},
         {100, 100, 1101, 630},
         {1, 24, 998, 245}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::fittedInto(c.screen, c.window, kMinimum, kFrame), c.expected) << c.what;
}

TEST(WindowPlacement, AWindowIsCentredWithItsFrameThenFitted) {
    struct Case {
        const char* what;
        QRect screen;
        QSize size;
        QMargins frame;
        QRect expected;
    };
    // On 1920 by 1080 the frame is 1103 by 655, leaving 408.5 and 212.5 on each side; the expected
    // frame takes 408 and 212, so the client starts at 409, 236. In the panel's area the frame's
    // top is 32 + 40 = 72, so the client starts at 96.
    const Case cases[] = {
        {"a large screen", {0, 0, 1920, 1080}, {1101, 630}, kFrame, {409, 236, 1101, 630}},
        {"without a frame", {0, 0, 1920, 1080}, {1101, 630}, {}, {409, 225, 1101, 630}},
        {"a screen beside the first", {1920, 0, 1920, 1080}, {1101, 630}, kFrame, {2329, 236, 1101, 630}},
        {"a screen narrower than the window", kScreen, {1101, 630}, kFrame, {1, 80, 1022, 630}},
        {"an area that a panel leaves", {0, 32, 1024, 736}, {1101, 630}, kFrame, {1, 96, 1022, 630}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::centredOn(c.screen, c.size, kMinimum, c.frame), c.expected) << c.what;
}

TEST(WindowPlacement, AWindowLiesOnTheScreensOnlyWithItsWholeFrame) {
    // A large screen and a smaller one to its right, their tops level.
    const QList<QRect> screens{{0, 0, 1920, 1080}, {1920, 0, 1024, 768}};
    struct Case {
        const char* what;
        QRect window;
        bool expected;
    };
    // Across both, the frame spans 1499 to 2301 and 76 to 701, inside the union of the screens;
    // moved down to 300, it ends at 901, below the second screen's 768.
    const Case cases[] = {
        {"on the first", {100, 100, 800, 600}, true},
        {"on the second", {2000, 100, 800, 600}, true},
        {"across both", {1500, 100, 800, 600}, true},
        {"across both, below the second", {1500, 300, 800, 600}, false},
        {"its title bar above the screens", {100, 10, 800, 600}, false},
        {"right of the second", {2500, 100, 800, 600}, false},
        {"off every screen", {-900, 100, 800, 600}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::liesOnScreens(screens, c.window, kFrame), c.expected) << c.what;
}

} // namespace
