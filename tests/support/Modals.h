#pragma once
// Scripted modal windows. A test states, in order, the windows it expects to be shown
// modally (by objectName or class name) and what to do with each: set fields, type, click,
// and close it with a result. The window is shown (not run modally) while the script runs;
// its result code goes back to the opener. A window the script leaves open is closed as
// rejected. An unexpected window fails the test and is rejected unseen.
//
//   vx::test::Modals modals;
//   modals.expect<TfrmProcura_Generica>("TfrmProcura_Generica", [](TfrmProcura_Generica &w) {
//       vx::test::selectText(vx::test::find<QTreeView>(&w, "TreeCond_Pagto"), "Caixa");
//       ...
//   });

#include "tests/support/Ui.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <type_traits>

namespace vx::test {

class Modals {
public:
    Modals();
    ~Modals();
    Modals(const Modals &) = delete;
    Modals &operator=(const Modals &) = delete;

    template <class W = QWidget>
    Modals &expect(const QString &window, std::type_identity_t<std::function<void(W &)>> drive)
    {
        return expectWindow(window, [window, drive = std::move(drive)](QWidget &shown) {
            W *typed = dynamic_cast<W *>(&shown);
            if (!typed)
                fail(QStringLiteral("Modal window %1 is a %2, not a %3")
                         .arg(window, className(shown), className(typeid(W))));
            drive(*typed);
        });
    }

    // Fails for every expected window not shown yet, then forgets them.
    void verify();

    // The windows shown modally so far, as "Class \"objectName\"".
    const QStringList &shown() const { return shown_; }

private:
    struct Expected {
        QString window;
        std::function<void(QWidget &)> drive;
    };
    Modals &expectWindow(const QString &window, std::function<void(QWidget &)> drive);
    int run(QWidget &window);

    std::deque<Expected> expected_;
    QStringList shown_;
    std::function<int(QWidget &)> previous_;
};

// Whether window is the one named: its objectName, or its class name with or without
// namespaces.
bool windowMatches(const QWidget &window, const QString &name);

// Closes a window as its buttons would: a dialog through done(result), another by close().
void accept(QWidget &window, int result = QDialog::Accepted);
void reject(QWidget &window);

// The modal hook in force when no script is: every modal show fails the test.
void installStrictModals();

} // namespace vx::test
