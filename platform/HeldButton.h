#pragma once

#include <QPoint>
#include <functional>

class QEvent;

namespace platform {

class Grid;

// Whether the event, to the grid's table or its cell area, tells that the release of a mouse held
// on them will not come to them: a window opens over them, a popup or another control takes the
// focus, they are hidden or disabled.
bool releaseWillNotCome(const QEvent& event);

// The drawn cell button that the mouse pressed, kept as a push button keeps its own: down while the
// held mouse is over it, pressed by a release over it, given up by a release elsewhere. When the grid
// loses the mouse before the release comes, because a window opens over it, a popup or another
// control takes the focus, or the grid is hidden or disabled, the button is let go unpressed, so
// that the grid takes the next click for a click and not for that release.
class HeldButton final {
public:
    HeldButton(const Grid& grid, std::function<void(int column, int row)> pressed);

    bool isHeld() const { return column_ >= 0; }
    bool isDown(int column, int row) const;
    void hold(int column, int row);
    // Where the held mouse is now, in the cell area's coordinates.
    void follow(QPoint position);
    void release(QPoint position);
    // Lets the button go when the event, to the grid's table or its cell area, tells that the
    // release will not come to them.
    void letGoOn(const QEvent& event);

private:
    void letGo();
    void repaint() const;

    const Grid& grid_;
    std::function<void(int, int)> pressed_;
    int column_ = -1;
    int row_ = 0;
    bool down_ = false;
};

} // namespace platform
