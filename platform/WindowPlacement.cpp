/*
 * Computes client-area geometries that keep a top-level window, frame included, on a screen.
 * fitSpan does the work for one axis, and fittedInto runs it once horizontally and once
 * vertically. centredOn centres the framed rectangle on the screen before fitting it.
 * placeOnScreen reads the owner, frame, minimum size and current geometry from the widget and
 * chooses between centring and fitting.
 */
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {

struct Span {
    int start;
    int length;
};

// One axis of fittedInto: `before` and `after` are the frame's widths on either side.
Span fitSpan(Span screen, Span window, int minimum, int before, int after) {
    // Worked example with screen 0..1000, frame 5 on each side and minimum 200. A window at 900 of
    // length 300 keeps length 300; its frame start is max(0, min(895, 690)) = 690, so the result
    // is 695. A window of length 1200 shrinks to the room of 990, its frame starts at 0, and the
    // result is 5. With minimum 1500 the frame start is max(0, min(895, -510)) = 0, so the start
    // edge stays on the screen.
    const int room = screen.length - before - after;
    const int length = window.length > room ? std::max(minimum, room) : window.length;
    const int frameLength = before + length + after;
    const int frameStart =
        std::max(screen.start, std::min(window.start - before, screen.start + screen.length - frameLength));
    return {frameStart + before, length};
}

// The frame the window manager gives the window. A window never shown has none yet: the frame of
// its owner, drawn by the same window manager, stands in for it.
QMargins frameOf(const QWidget& window, const QWidget* owner) {
    // The window's own frame is tried before its owner's, and a zero frame counts as none.
    for (const QWidget* framed : {&window, owner}) {
        if (framed == nullptr || framed->windowHandle() == nullptr)
            continue;
        const QMargins frame = framed->windowHandle()->frameMargins();
        if (!frame.isNull())
            return frame;
    }
    return {};
}

} // namespace

QRect fittedInto(const QRect& screen, const QRect& window, QSize minimum, const QMargins& frame) {
    const Span x = fitSpan({screen.x(), screen.width()}, {window.x(), window.width()}, minimum.width(),
                           frame.left(), frame.right());
    const Span y = fitSpan({screen.y(), screen.height()}, {window.y(), window.height()}, minimum.height(),
                           frame.top(), frame.bottom());
    return {x.start, y.start, x.length, y.length};
}

QRect centredOn(const QRect& screen, QSize size, QSize minimum, const QMargins& frame) {
    // The frame is added before centring, so the whole framed rectangle is centred.
    QRect framed(QPoint(), size.grownBy(frame));
    framed.moveCenter(screen.center());
    return fittedInto(screen, framed.marginsRemoved(frame), minimum, frame);
}

bool liesOnScreens(const QList<QRect>& screens, const QRect& window, const QMargins& frame) {
    // Subtracting every screen from the framed rectangle leaves only the part that no screen
    // covers.
    QRegion outside(window.marginsAdded(frame));
    for (const QRect& screen : screens)
        outside -= screen;
    return outside.isEmpty();
}

void placeOnScreen(QWidget& window, bool first) {
    const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    const QScreen* ownerScreen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    // With no screen to place on, the geometry is left untouched.
    if (ownerScreen == nullptr)
        return;
    const QMargins frame = frameOf(window, owner);
    // The larger of the layout's minimum hint and an explicit minimum size bounds the shrinking.
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
    const QRect current = window.geometry();
    if (first) {
        window.setGeometry(centredOn(ownerScreen->availableGeometry(), current.size(), minimum, frame));
        return;
    }
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    if (liesOnScreens(screens, current, frame))
        return;
    // screenAt gives null when the window's centre is off every screen, and the owner's screen is
    // used instead.
    const QScreen* holder = QGuiApplication::screenAt(current.center());
    window.setGeometry(
        fittedInto((holder != nullptr ? holder : ownerScreen)->availableGeometry(), current, minimum, frame));
}

} // namespace platform
