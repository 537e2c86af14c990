/*
 * Checks the wait window that the shell shows during long work. A single instance lives in the
 * global frmShow_Message: it is created hidden, shown centred and on top by
 * Mostrar_Mensagem_Aguarde, and hidden again by Esconder_Mensagem_Aguarde. Showing also runs the
 * pending events before it returns, and shows are not counted, so one hide is enough. The fixture
 * destroys the window after each test, so no state passes to the next.
 */
#include "client/shell/UfrmShow_Message.h"
#include "tests/support/Harness.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {
class WaitWindow : public ::testing::Test {
protected:
    void TearDown() override { destroyShowMessageWindow(); }
};
} // namespace

TEST_F(WaitWindow, Created_HiddenWithCaptionSizeAndNavyBoldText)
{
    TfrmShow_Message *window = createShowMessageWindow();
    EXPECT_EQ(window, frmShow_Message);
    EXPECT_EQ(createShowMessageWindow(), window) << "one instance";
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Sistema Vandrelux");
    EXPECT_EQ(window->size(), QSize(294, 39));
    auto *label = find<QLabel>(window, "lblMensagem");
    EXPECT_EQ(label->text(), "Processando ... Aguarde.");
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

TEST_F(WaitWindow, Shown_CentredOnTheScreen)
{
    // No window has been created here, so showing has to create it as well.
    Mostrar_Mensagem_Aguarde();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offset = frmShow_Message->frameGeometry().center() - screen.center();
    // Allows two pixels in total, since halving odd sizes rounds the two centres differently.
    EXPECT_LE(offset.manhattanLength(), 2);
    Esconder_Mensagem_Aguarde();
}

TEST_F(WaitWindow, ShowTwiceHideOnce_LeavesItHidden)
{
    Mostrar_Mensagem_Aguarde();
    EXPECT_TRUE(frmShow_Message->isVisible());
    EXPECT_TRUE(frmShow_Message->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Mostrar_Mensagem_Aguarde();
    EXPECT_TRUE(frmShow_Message->isVisible());
    EXPECT_TRUE(frmShow_Message->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    Esconder_Mensagem_Aguarde();
    EXPECT_FALSE(frmShow_Message->isVisible());
    EXPECT_FALSE(frmShow_Message->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(WaitWindow, Shown_ProcessesPendingEventsBeforeReturning)
{
    bool processed = false;
    // A queued call runs only when events are processed, so the flag proves that showing did so.
    QMetaObject::invokeMethod(qApp, [&] { processed = true; }, Qt::QueuedConnection);
    Mostrar_Mensagem_Aguarde();
    EXPECT_TRUE(processed);
    Esconder_Mensagem_Aguarde();
}

TEST_F(WaitWindow, HideWithoutShow_DoesNothing)
{
    Esconder_Mensagem_Aguarde();
    // Hiding must not create the window as a side effect.
    EXPECT_EQ(frmShow_Message, nullptr);
    createShowMessageWindow();
    Esconder_Mensagem_Aguarde();
    EXPECT_FALSE(frmShow_Message->isVisible());
    // The unmatched hide leaves no debt: the next show shows.
    Mostrar_Mensagem_Aguarde();
    EXPECT_TRUE(frmShow_Message->isVisible());
    Esconder_Mensagem_Aguarde();
}
