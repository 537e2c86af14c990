#pragma once
// Closes a dialog (as rejected) as soon as another window of the program becomes active: the
// searches and pickers that vanish when the user clicks elsewhere. A window or box the dialog
// opened itself (owned by it at any depth, a message box over it included) does not count as
// leaving it, nor does another program taking the focus (no window of this one is active).
//
//   TfrmProcura_Municipio::TfrmProcura_Municipio(QWidget *owner) : QDialog(owner)
//   {
//       new vx::CloseWhenDeactivated(this);                 // owned by the dialog
//   }
//
// A dialog that closes only in some states passes the test of its state:
//   new vx::CloseWhenDeactivated(this, [this] { return closeOnDeactivate_ && !filling_; });
//
// The check runs on the deactivation, or once the activation has settled when the window
// that takes it is not known yet.

#include <QObject>

#include <functional>

class QDialog;
class QEvent;

namespace vx {

class CloseWhenDeactivated : public QObject {
public:
    explicit CloseWhenDeactivated(QDialog *dialog, std::function<bool()> enabled = {});

    // Whether the window now active belongs to the dialog (the dialog itself, or a window it
    // owns at any depth).
    static bool ownedBy(const QWidget *window, const QDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check();

    QDialog *dialog_;
    std::function<bool()> enabled_;
};

} // namespace vx
