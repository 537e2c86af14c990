#pragma once
// The client's QApplication. An exception that escapes an event handler is shown as an error
// message with its text and ends only the user action that raised it, never the program.
// That is the last resort: Qt's event delivery is not exception-safe (the event leaks), so
// handlers that can fail catch their own exceptions (vx::guarded) and show them.

#include <QApplication>

#include <exception>
#include <functional>

namespace vx {

class Application : public QApplication {
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Told the text of every exception that reached notify (the test harness fails the test).
    // Returns the previous observer.
    static std::function<void(const QString &text)> setLastResortObserver(
        std::function<void(const QString &text)> observer);
};

// The text a user sees for an exception: a ConnectionError's own message, what() otherwise.
QString exceptionText(const std::exception &exception);
// The same for the exception being handled; call only inside a catch block.
QString currentExceptionText();

// Runs code that is not called from an event (a timer fired by hand, a deferred step) with
// the same handling as an event handler. Returns false when it raised an exception.
bool guarded(const std::function<void()> &action);

} // namespace vx
