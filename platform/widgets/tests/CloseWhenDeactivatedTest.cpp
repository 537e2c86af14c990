// The close-when-deactivated behaviour of searches and pickers.

#include "platform/widgets/CloseWhenDeactivated.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

using namespace vx::test;

TEST(CloseWhenDeactivated, AnotherWindowClosesTheDialog_ItsOwnWindowsDoNot)
{
    QDialog dialog;
    new vx::CloseWhenDeactivated(&dialog);
    showWindow(&dialog);

    QDialog owned(&dialog);
    showWindow(&owned);
    QDialog ownedByOwned(&owned);
    showWindow(&ownedByOwned);
    // Lets pending events run, so that a close queued by the activation changes would show in the
    // check below.
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible()) << "windows the dialog opened, at any depth, do not close it";
    // The owned windows go innermost first, and the dialog is shown again so that it is the one
    // losing activation when the unrelated window appears.
    ownedByOwned.hide();
    owned.hide();
    showWindow(&dialog);

    QWidget other;
    showWindow(&other);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(CloseWhenDeactivated, OffWhileItsStateSaysSo)
{
    bool ligado = false;
    QDialog dialog;
    // The condition captures the flag by reference, so changing it later takes effect on the same
    // object.
    new vx::CloseWhenDeactivated(&dialog, [&] { return ligado; });
    showWindow(&dialog);
    QWidget other;
    showWindow(&other);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible()) << "switched off";

    ligado = true;
    // Brought back to the front first: only a new loss of activation can close it.
    showWindow(&dialog);
    showWindow(&other);
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
}
