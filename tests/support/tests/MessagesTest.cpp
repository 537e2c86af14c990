/*
 * Pins how scripted message boxes behave. A Messages object stands in for the user while it is
 * alive: the test queues the expected boxes with their answers, and each call such as vx::confirm
 * takes the next one and is recorded in shown(). Expectations left over when the script is
 * destroyed count as failures, so tests of failing scripts end it in an inner block and then read
 * an outer FailureSpy. The parameterized test at the end takes the script away and presses buttons
 * in real QMessageBox windows.
 */
#include "tests/support/Printing.h"
#include "tests/support/Messages.h"
#include "tests/support/tests/FailureSpy.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vx::test;
using ::testing::HasSubstr;

TEST(Messages, ExpectedBoxes_AreAnsweredInOrderAndRecorded)
{
    Messages messages;
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes)
        .expect(Information, "Registro salvo!")
        .expect(ConfirmationCancel, "Salvar antes de sair?", Answer::Cancel)
        .expect(Confirmation, "Continuar?", Answer::No);

    EXPECT_TRUE(vx::confirm("Deseja Excluir este Registro?"));
    vx::information("Registro salvo!");
    EXPECT_EQ(vx::confirmCancel("Salvar antes de sair?"), Answer::Cancel);
    EXPECT_FALSE(vx::confirm("Continuar?"));

    EXPECT_EQ(messages.texts(), (QStringList{"Deseja Excluir este Registro?", "Registro salvo!",
                                             "Salvar antes de sair?", "Continuar?"}));
    ASSERT_EQ(messages.shown().size(), 4);
    EXPECT_EQ(messages.shown()[0].answer, Answer::Yes);
    EXPECT_EQ(messages.shown()[1].kind, Information);
}

TEST(Messages, OtherTextThanExpected_FailureNamesBothTexts)
{
    FailureSpy spy;
    {
        // The inner block ends the script before the spy is read. The count of 1 shows that a
        // mismatched box still uses up its expectation; otherwise "never shown" would be reported
        // as well.
        Messages messages;
        messages.expect(Information, "A");
        vx::information("B");
    }
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("expected: Information \"A\""));
    EXPECT_THAT(spy.messages()[0], HasSubstr("actual:   Information \"B\""));
}

TEST(Messages, OtherKindThanExpected_Fails)
{
    FailureSpy spy;
    {
        Messages messages;
        messages.expect(Information, "Atenção");
        vx::warning("Atenção");
    }
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("actual:   Warning \"Atenção\""));
}

TEST(Messages, UnexpectedBox_FailsNamingItAndAnswersNo)
{
    FailureSpy spy;
    // Starts as true so that the false checked below can only come from the box.
    bool answer = true;
    {
        Messages messages;
        answer = vx::confirm("Deseja sair?");
    }
    EXPECT_FALSE(answer);
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("Unexpected message box: Confirmation \"Deseja sair?\""));
}

TEST(Messages, ExpectedBoxNeverShown_FailsWhenTheScriptEnds)
{
    FailureSpy spy;
    {
        Messages messages;
        messages.expect(Error, "Falhou!!!");
    }
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("never shown: Error \"Falhou!!!\""));
}

TEST(Messages, BoxWithNoScriptInstalled_FailsTheTest)
{
    FailureSpy spy;
    // No Messages object exists here, so the call itself must report the failure and return
    // instead of waiting for a user.
    vx::error("Sem script");
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("Error \"Sem script\""));
}

TEST(Messages, ConfirmationExpectedWithoutAnAnswer_IsRefused)
{
    FailureSpy spy;
    {
        Messages messages;
        messages.expect(Confirmation, "Excluir?");
        // Runs while the spy is alive, so a failure of this check would be caught by it and push
        // the count past 1.
        EXPECT_FALSE(vx::confirm("Excluir?"));
    }
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("needs an answer"));
}

TEST(Messages, CarriageReturnText_RecordedAsGivenAndShownAsLineBreak)
{
    const QString text = "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Código antes de prosseguir";
    Messages messages;
    messages.expect(Information, text);
    vx::information(text);
    // The record keeps the raw carriage return, so expectations are written with the same text the
    // code passes.
    EXPECT_EQ(messages.shown()[0].text, text);
    // The pair "\r\n" collapses into one break, not two; a lone "\r" becomes a break as well, and
    // a plain "\n" stays.
    EXPECT_EQ(vx::displayText("a\r\nb\rc\nd"), "a\nb\nc\nd");
}

TEST(Messages, Caption_DefaultsToApplicationTitle)
{
    Messages messages;
    messages.expect(Information, "Sem título", Answer::Ok, "Sistema Vandrelux")
        .expect(Warning, "Com título", Answer::Ok, "Estoque");
    vx::information("Sem título");
    vx::warning("Com título", "Estoque");
    EXPECT_EQ(messages.shown()[1].caption, "Estoque");
}

TEST(Messages, OtherCaptionThanExpected_Fails)
{
    FailureSpy spy;
    {
        Messages messages;
        messages.expect(Information, "Texto", Answer::Ok, "Estoque");
        vx::information("Texto");
    }
    ASSERT_EQ(spy.count(), 1) << spy.all();
    EXPECT_THAT(spy.messages()[0], HasSubstr("\"Sistema Vandrelux\""));
}

TEST(Messages, InputBox_AnswersTypedTextOrCancel)
{
    Messages messages;
    // A string is typed and confirmed, while std::nullopt cancels. The cancel must win over the
    // default text "padrão" given below.
    messages.expectInput("Informe a senha", QString("1234")).expectInput("Informe o motivo", std::nullopt);
    EXPECT_EQ(vx::inputBox("Senha", "Informe a senha"), std::optional<QString>("1234"));
    EXPECT_EQ(vx::inputBox("Motivo", "Informe o motivo", "padrão"), std::nullopt);
    EXPECT_EQ(messages.shown()[1].answer, Answer::Cancel);
}

// The real boxes: Portuguese buttons, the display text, and the answer of the button pressed.
struct RealBoxCase {
    vx::MessageKind kind;
    QStringList buttons;
    QString press;
    Answer expected;
};

class RealMessageBox : public ::testing::TestWithParam<RealBoxCase> {};

TEST_P(RealMessageBox, ShowsPortugueseButtonsAndAnswersThePressedOne)
{
    const RealBoxCase &c = GetParam();
    // Removing the backend brings up the real boxes. The old one is kept and put back after the
    // switch, or later tests would meet real windows too.
    vx::DialogBackend *previous = vx::setDialogBackend(nullptr);
    QStringList seenButtons;
    QString seenText;
    QString seenTitle;
    // Queued before the box opens, because the calls below block until it closes. The timer then
    // fires inside the box's own event loop and acts as the user.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box shown";
            return;
        }
        seenText = box->text();
        seenTitle = box->windowTitle();
        QAbstractButton *toPress = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            seenButtons << button->text();
            if (button->text() == c.press)
                toPress = button;
        }
        // With no matching button the box is still closed, otherwise its event loop would not
        // return and the run would hang.
        if (toPress)
            toPress->click();
        else
            box->reject();
    });
    // Information, Warning and Error return nothing, so Ok stays as their answer and matches the
    // table. For them the captions, text and title are the real checks.
    Answer answer = Answer::Ok;
    switch (c.kind) {
    case Confirmation:
        answer = vx::confirm("Linha 1\rLinha 2") ? Answer::Yes : Answer::No;
        break;
    case ConfirmationCancel:
        answer = vx::confirmCancel("Linha 1\rLinha 2");
        break;
    case Information:
        vx::information("Linha 1\rLinha 2");
        break;
    case Warning:
        vx::warning("Linha 1\rLinha 2");
        break;
    case Error:
        vx::error("Linha 1\rLinha 2");
        break;
    }
    vx::setDialogBackend(previous);
    // Button order depends on the platform's style, so both lists are sorted and only the set of
    // captions counts.
    seenButtons.sort();
    QStringList expectedButtons = c.buttons;
    expectedButtons.sort();
    EXPECT_EQ(seenButtons, expectedButtons);
    EXPECT_EQ(seenText, "Linha 1\nLinha 2");
    EXPECT_EQ(seenTitle, "Sistema Vandrelux");
    EXPECT_EQ(answer, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RealMessageBox,
    ::testing::Values(RealBoxCase{Information, {"OK"}, "OK", Answer::Ok},
                      RealBoxCase{Warning, {"OK"}, "OK", Answer::Ok},
                      RealBoxCase{Error, {"OK"}, "OK", Answer::Ok},
                      RealBoxCase{Confirmation, {"Sim", "Não"}, "Sim", Answer::Yes},
                      RealBoxCase{Confirmation, {"Sim", "Não"}, "Não", Answer::No},
                      RealBoxCase{ConfirmationCancel, {"Sim", "Não", "Cancelar"}, "Cancelar", Answer::Cancel},
                      RealBoxCase{ConfirmationCancel, {"Sim", "Não", "Cancelar"}, "Não", Answer::No}));
