#pragma once
// What a user sees of an open window, checked as the registry-wide window test checks every
// window: each shown text whole in its control (edits, labels, combos, buttons, group titles,
// tabs; read-only ones too), each grid column as wide as its shown values and its title, no
// sideways scroll bar over the form, no control outside its container or over a sibling, and
// the frame (title bar included) inside the screen. Each problem is one line naming the
// control and what it shows.

#include <QRect>
#include <QStringList>

class QWidget;

namespace vx::test {

// Texts shown cut: a control narrower (or a wrapped label lower) than the text it shows.
QStringList cutTexts(QWidget &window);
// Grid columns narrower than their widest shown value or their title.
QStringList cutColumns(QWidget &window);
// Scroll areas showing a horizontal scroll bar, scrolling while their window could still grow,
// or showing a control only partly at their edge.
QStringList scrollingProblems(QWidget &window);
// Controls outside their container's rectangle, or over a sibling (a caption over its own
// control and pages that stack are not overlaps).
QStringList misplacedControls(QWidget &window);
// The window's frame, where the window manager puts it: inside the screen's available area.
QStringList frameOffScreen(QWidget &window);

// All of the above.
QStringList lookProblems(QWidget &window);

} // namespace vx::test
