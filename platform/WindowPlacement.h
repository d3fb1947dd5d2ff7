#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Where a top-level window goes so that it lies whole on a screen. Geometries are the client
// area's, as QWidget::geometry() gives it; `frame` is what the window manager adds around it, and
// `screen` a screen's available geometry.

// The window moved the least that puts it, frame included, whole on `screen`; where the screen is
// too small for it, first made smaller, down to `minimum`. A window that cannot be made to fit
// even then keeps its top left corner, with its title bar, on the screen.
QRect fittedInto(const QRect& screen, const QRect& window, QSize minimum, const QMargins& frame);

// A window of `size` centred on `screen`, then fitted into it.
QRect centredOn(const QRect& screen, QSize size, QSize minimum, const QMargins& frame);

// Whether the window, frame included, lies whole within the screens taken together.
bool liesOnScreens(const QList<QRect>& screens, const QRect& window, const QMargins& frame);

// Places a top-level window that is about to be shown. The first time it is centred on the screen
// of the window that owns it (its parent widget's window; the primary screen when it has none),
// as a new window opens in the centre of the screen; later, a window that lies whole on the screens
// is left where the user put it, and one that does not is fitted into the screen that holds its
// centre, or else its owner's.
void placeOnScreen(QWidget& window, bool first);

} // namespace platform
