#pragma once
// The one way to show a window modally. Openers follow one contract: create the window with
// an owner, set its public fields, showModal, read its public fields, free it. The hook lets
// the test harness drive the window instead of entering a modal loop.

#include <functional>

class QDialog;
class QWidget;

namespace vx {

// Shows the dialog modally and returns its result code (QDialog::Accepted / Rejected or
// the value given to done()).
int showModal(QDialog &dialog);
// For a window that is not a QDialog: shown application-modal until it is closed or
// hidden; the result is always 0.
int showModal(QWidget &window);

// Once the events in hand are handled, activates the window again when it is shown and not
// active: a window that opened a dialog or the wait window over itself takes the focus back.
void reactivateLater(QWidget &window);

// Receives each window showModal is asked to show and returns its result code.
using ModalHook = std::function<int(QWidget &window)>;
// An empty hook restores the real modal loop. Returns the previous hook.
ModalHook setModalHook(ModalHook hook);

} // namespace vx
