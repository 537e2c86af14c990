#pragma once
// Every window opens inside the screen with its title whole: the application applies this to
// each window the first time it is shown, whatever size the window asked for.

#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

namespace vx {

// Room a window manager's title bar takes besides the title: icon and buttons.
constexpr int kTitleBarButtons = 140;
// Height of a title bar, and of the desktop's panel where the screen does not report one.
constexpr int kTitleBarHeight = 30;
constexpr int kDesktopPanel = 32;

// The width a window needs for its title not to be cut.
int titleWidth(const QWidget *window);
// Widens the window to its title and shrinks it to the screen's available area (less the
// title bar and a panel); a maximized window is left alone. A window whose content cannot be
// that small gets it in a scroll area, its toolbar above and its closing buttons below.
void fitToScreen(QWidget *window);

// Where windows go: the screen's available area, less a panel at its foot where the screen
// reports none.
QRect windowArea(const QWidget *window);
// The window's frame on the screen, title bar included: the platform's, or the window with a
// title bar above it where the platform reports no frame (not yet decorated, offscreen).
QRect frameGeometryOf(const QWidget *window);
// The screen's room for a window: its available area less the title bar (and a panel where
// the screen reports none).
QSize screenRoom(const QWidget *window);
// Moves the window's frame (title bar included) to at, as far as it stays inside windowArea
// (its top left corner first when it is larger).
void moveFrameTo(QWidget *window, QPoint at);
// Moves the window only as far as its frame needs to lie inside windowArea.
void keepOnScreen(QWidget *window);
// Puts the window's frame in the middle of windowArea.
void centerOnScreen(QWidget *window);
// Puts the window's frame gap pixels below the top of windowArea, where it stands across.
void moveNearTop(QWidget *window, int gap);
// The size a window of fixed size takes: its own, grown to its layout's minimum, its title and
// the height its wrapping rows need, within the screen's room.
QSize fittedSize(const QWidget *window);

// Grows the window to the width its content needs and the height its wrapping rows need at
// that width (within the screen).
void growToContent(QWidget *window);

// A frameless scroll area with a content widget (with a vertical layout) that asks for the
// content's whole size while that fits the screen, and scrolls past it.
QScrollArea *fittingScrollArea();

} // namespace vx
