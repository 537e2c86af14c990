#pragma once
// An edit that takes no typing looks so: a read-only line or text edit shows the window's
// face colour behind its text where an edit that takes typing is white. vx::Application
// applies it whenever an edit's read-only state changes, so windows only call setReadOnly;
// a background colour the window gave the edit itself is kept.

class QWidget;

namespace vx {

// Gives the edit (QLineEdit, QPlainTextEdit, QTextEdit) the look of its read-only state; a
// window that gave an edit a palette of its own and takes it back calls it again.
void applyReadOnlyLook(QWidget *edit);
// The window chose the edit's background (a colour legend, a warning colour).
bool hasOwnBackground(const QWidget *edit);
// The edit's background differs from that of an edit that takes typing.
bool looksReadOnly(const QWidget *edit);

} // namespace vx
