/*
 * Checks how failures in handlers reach the user and how timers behave under test control.
 * Exceptions are thrown inside button, key, event and timer handlers, and a Messages object set up
 * beforehand states which error texts must appear. The timer mode and the last-resort observer are
 * shared by the whole process, so a test that changes either puts it back.
 */
#include "platform/connection/AppServerConnection.h"
#include "platform/system/Timer.h"
#include "platform/widgets/Application.h"
#include "tests/support/Harness.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vx::test;

namespace {

// A window with one handler that fails on each click, one that only counts, and a key that raises
// a connection error.
class TfrmTeste_Falha : public QDialog {
public:
    TfrmTeste_Falha()
    {
        auto *layout = new QVBoxLayout(this);
        auto *fails = new QPushButton("Gravar", this);
        fails->setObjectName("btnGravar");
        auto *works = new QPushButton("Contar", this);
        works->setObjectName("btnContar");
        layout->addWidget(fails);
        layout->addWidget(works);
        // Each handler catches and shows its own failure: Qt's event delivery is not
        // exception-safe, so nothing may reach the application object's last resort.
        connect(fails, &QPushButton::clicked, this, [this] {
            vx::guarded([this] {
                // Counted before the throw, so the number shows that the handler ran even though
                // it failed.
                ++attempts;
                throw std::runtime_error("Falha ao gravar o lote!");
            });
        });
        connect(works, &QPushButton::clicked, this, [this] { ++counted; });
    }

    int attempts = 0;
    int counted = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // F5 ends here; other keys go on to QDialog, which gives Escape and Enter their usual
        // meaning.
        if (event->key() == Qt::Key_F5) {
            vx::guarded([] { throw vx::ConnectionError("Não foi possível conectar ao servidor localhost:211"); });
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

} // namespace

TEST(Application, ExceptionInButtonHandler_ShownAsErrorAndWindowStaysUsable)
{
    TfrmTeste_Falha window;
    showWindow(&window);
    Messages messages;
    // One expectation for each of the two failing clicks below.
    messages.expect(Error, "Falha ao gravar o lote!").expect(Error, "Falha ao gravar o lote!");

    click(&window, "btnGravar");
    click(&window, "btnGravar");
    click(&window, "btnContar");

    EXPECT_EQ(window.attempts, 2);
    EXPECT_EQ(window.counted, 1);
    EXPECT_TRUE(window.isVisible());
    // The exception is caught inside the clicked handler, so the button finishes its release and
    // is not left pressed.
    EXPECT_FALSE(find<QPushButton>(&window, "btnGravar")->isDown());
}

TEST(Application, ConnectionErrorInKeyHandler_ShowsItsOwnMessage)
{
    TfrmTeste_Falha window;
    showWindow(&window);
    Messages messages;
    messages.expect(Error, "Não foi possível conectar ao servidor localhost:211");
    pressKey(&window, Qt::Key_F5);
    // A click after the failure shows that the window still responds.
    click(&window, "btnContar");
    EXPECT_EQ(window.counted, 1);
}

// The last resort: an exception that does reach notify is shown with its text and the
// delivery ends there (the event here lives on the stack, so nothing leaks).
TEST(Application, ExceptionReachingNotify_IsShownAndToldToTheObserver)
{
    class Falha : public QObject {
    public:
        bool event(QEvent *) override { throw std::runtime_error("Falha fora de um tratador"); }
    } receiver;
    QStringList observed;
    // The setter hands back the previous observer. It has to be restored before the test ends,
    // because this lambda refers to the local list.
    const auto harness = vx::Application::setLastResortObserver([&](const QString &text) { observed << text; });
    Messages messages;
    messages.expect(Error, "Falha fora de um tratador");
    QEvent event(QEvent::User);
    // Called directly so that the return value can be checked: the event counts as handled
    // although its receiver threw.
    EXPECT_TRUE(QCoreApplication::instance()->notify(&receiver, &event));
    vx::Application::setLastResortObserver(harness);
    EXPECT_EQ(observed, QStringList{"Falha fora de um tratador"});
}

TEST(Application, Guarded_ShowsTheExceptionAndReportsFailure)
{
    Messages messages;
    messages.expect(Error, "Erro desconhecido.").expect(Error, "sem conexão");
    EXPECT_TRUE(vx::guarded([] {}));
    // An int carries no text, so the general "Erro desconhecido." is expected first; the call
    // before it succeeds and shows nothing.
    EXPECT_FALSE(vx::guarded([] { throw 42; }));
    EXPECT_FALSE(vx::guarded([] { throw vx::ConnectionError("sem conexão"); }));
}

TEST(Application, TimerFiredByHand_RunsHandlerAndCanBeGuarded)
{
    ASSERT_TRUE(vx::Timer::manualMode()) << "the test main puts timers under the tests' control";
    vx::Timer timer;
    int ticks = 0;
    timer.onTimeout([&] {
        // The first firing passes and the second throws, so one timer covers both cases.
        if (++ticks == 2)
            throw std::runtime_error("Relógio falhou");
    });
    timer.setInterval(1000);
    timer.start();
    EXPECT_TRUE(timer.isActive());
    timer.fire();
    EXPECT_EQ(ticks, 1);

    Messages messages;
    messages.expect(Error, "Relógio falhou");
    // The exception passes out of fire() to guarded, which shows it and returns false; the timer
    // stays active until stop() is called.
    EXPECT_FALSE(vx::guarded([&] { timer.fire(); }));
    EXPECT_TRUE(timer.isActive());

    timer.stop();
    EXPECT_FALSE(timer.isActive());
}

TEST(Application, SingleShotTimerFiredByHand_Stops)
{
    vx::Timer timer;
    int ticks = 0;
    timer.onTimeout([&] { ++ticks; });
    timer.setSingleShot(true);
    timer.start(10);
    // Firing by hand ends a single-shot timer, as a real expiry would.
    timer.fire();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.isActive());
}

TEST(Application, TimerOutsideManualMode_FiresFromTheEventLoop)
{
    vx::Timer::setManualMode(false);
    vx::Timer timer;
    int ticks = 0;
    timer.onTimeout([&] { ++ticks; });
    timer.setSingleShot(true);
    timer.start(0);
    // Runs the event loop until the tick arrives or the wait times out. The result is kept so that
    // manual mode is restored before anything is checked.
    const bool fired = QTest::qWaitFor([&] { return ticks == 1; });
    vx::Timer::setManualMode(true);
    EXPECT_TRUE(fired);
    EXPECT_FALSE(timer.isActive());
}

TEST(Application, TimerInManualMode_NeverFiresByItself)
{
    vx::Timer timer;
    int ticks = 0;
    timer.onTimeout([&] { ++ticks; });
    // With a zero interval a timer on the event loop would be due at once, so two passes of event
    // processing without a tick show that manual mode holds it back.
    timer.start(0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(timer.isActive());
}
