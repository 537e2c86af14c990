/*
 * Runs scripts against windows that would otherwise open modally. The modal hook calls run(),
 * which takes the next expected entry, checks the window's name and lets the entry's function
 * drive the shown window; the dialog's result goes back to the opener. Entries are used strictly
 * in order, and destruction reports the leftovers before restoring the former hook.
 */
#include "tests/support/Modals.h"

#include "platform/widgets/Modal.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace vx::test {

namespace {

// What showModal does for a window while a script drives it: shown and active, as the user
// would see it, but with no modal loop of its own.
int driveWindow(QWidget &window, const std::function<void(QWidget &)> &drive)
{
    QPointer<QDialog> dialog = qobject_cast<QDialog *>(&window);
    QPointer<QWidget> alive(&window);
    // Clears a result left from an earlier showing, so the opener gets only what this script sets.
    if (dialog)
        dialog->setResult(0);
    showWindow(&window);
    try {
        drive(window);
    } catch (const HarnessFailure &) {
        // Already reported by fail(); the window is closed below as a user would give up.
    } catch (const std::exception &exception) {
        ADD_FAILURE() << "The script of modal window " << describe(&window).toStdString()
                      << " raised: " << exception.what();
    }
    // The QPointer becomes null when the window is deleted; the lines below would otherwise use a
    // dead reference.
    if (!alive) {
        ADD_FAILURE() << "A modal window was destroyed while its script ran; its opener frees it";
        return QDialog::Rejected;
    }
    // A script that closed the window has already hidden it, so its result is kept.
    if (window.isVisible())
        reject(window);
    return dialog ? dialog->result() : 0;
}

} // namespace

bool windowMatches(const QWidget &window, const QString &name)
{
    if (window.objectName() == name)
        return true;
    // The "::" guards against partial names: "TfrmX" matches "vx::TfrmX" but not "MyTfrmX".
    const QString cls = className(window);
    return cls == name || cls.endsWith(QStringLiteral("::") + name);
}

// The result reaches only a dialog; any other window is just closed, and driveWindow() returns 0
// for it.
void accept(QWidget &window, int result)
{
    if (auto *dialog = qobject_cast<QDialog *>(&window))
        dialog->done(result);
    else
        window.close();
}

void reject(QWidget &window)
{
    if (auto *dialog = qobject_cast<QDialog *>(&window))
        dialog->reject();
    else
        window.close();
}

// The hook holds this object's address, so it must be replaced before the object goes; the
// destructor does so.
Modals::Modals() : previous_(vx::setModalHook([this](QWidget &window) { return run(window); })) {}

Modals::~Modals()
{
    verify();
    vx::setModalHook(std::move(previous_));
}

Modals &Modals::expectWindow(const QString &window, std::function<void(QWidget &)> drive)
{
    expected_.push_back({window, std::move(drive)});
    return *this;
}

void Modals::verify()
{
    for (const Expected &expected : expected_)
        ADD_FAILURE() << "Expected modal window never shown: " << expected.window.toStdString();
    expected_.clear();
}

int Modals::run(QWidget &window)
{
    shown_ << describe(&window);
    if (expected_.empty()) {
        ADD_FAILURE() << "Unexpected modal window: " << describe(&window).toStdString();
        return QDialog::Rejected;
    }
    // Taken off the queue before the script runs, because that script may open another modal
    // window and re-enter run(), which must then find the following entry.
    const Expected expected = std::move(expected_.front());
    expected_.pop_front();
    if (!windowMatches(window, expected.window)) {
        ADD_FAILURE() << "Modal window mismatch\n  expected: " << expected.window.toStdString()
                      << "\n  actual:   " << describe(&window).toStdString();
        return QDialog::Rejected;
    }
    return driveWindow(window, expected.drive);
}

void installStrictModals()
{
    vx::setModalHook([](QWidget &window) {
        ADD_FAILURE() << "Unexpected modal window (no Modals script): " << describe(&window).toStdString();
        return int(QDialog::Rejected);
    });
}

} // namespace vx::test
