// The e-mail compose dialog and its recipients picker: the order of the send checks, what
// Cancelar and the blind copy leave, and how recipients are chosen and handed back.

#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/registers/UfrmPG_Envio_EMail_Destinatarios.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/ListBoxes.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Ids and names are in different orders on purpose: by name the active users are Ana (2), Bruno
// (3) and Zeca (1), so a check on ids cannot pass by row position. Carla has 'N' and must be
// missing from the picker.
const QString kEnvioEMailFixture = QStringLiteral(
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES "
    "(1, 'Zeca Remetente', 'zeca', 'S'), (2, 'Ana Souza', 'ana', 'S'), (3, 'Bruno Lima', 'bruno', 'S'), "
    "(4, 'Carla Inativa', 'carla', 'N');");

// The session is declared first, so it is destroyed last, after the message and modal helpers. The
// dialogs of the tests are locals whose parent is the session's main window, so they go before it.
class EnvioEMail : public ::testing::Test {
protected:
    EnvioEMail() : session(kEnvioEMailFixture)
    {
        session.server.grant({"PG_Cadastro_Terceiros"});
        // This login is what the blind copy test expects to get back.
        session.main().Login_Entidade_Atual = QStringLiteral("zeca");
    }

    ClientSession session;
    Messages messages;
    Modals modals;
};

// Chooses the listed descriptions with ">" and confirms with Ok.
void escolherDestinatarios(Modals &modals, const QString &titulo, const QStringList &descricoes)
{
    // The script runs later, when the To or Copy button opens the picker, so it captures by copy.
    // The callers pass temporaries, and references to them would dangle by then.
    modals.expect<TfrmPG_Envio_EMail_Destinatarios>("frmPG_Envio_EMail_Destinatarios", [=](TfrmPG_Envio_EMail_Destinatarios &d) {
        EXPECT_EQ(d.windowTitle(), titulo);
        // The whole list is compared on every opening, so a wrong filter or a wrong order fails
        // here before anything is chosen.
        EXPECT_EQ(d.lboxEMail_Para_Descricao->texts(), QStringList({"Ana Souza", "Bruno Lima", "Zeca Remetente"}))
            << "the active users by name";
        // Lines are taken in the order given, and that order reaches the dialog: Bruno then Ana
        // ends as "bruno;ana" with the ids 3 and 2.
        for (const QString &descricao : descricoes) {
            selectText(d.lboxEMail_Para_Descricao, descricao);
            click(&d, "btnMail_Selecionar");
        }
        // In the picker the button called btnFiltrar is the one that accepts the choice.
        click(&d, "btnFiltrar");
    });
}

} // namespace

// One dialog goes through all the refusals. Each step mends just the field refused last, so the
// next message shows which check follows, and each refusal must put the focus on the control that
// needs attention.
TEST_F(EnvioEMail, Enviar_ChecksSubjectThenToThenBody_BlanksPass)
{
    TfrmPG_Envio_EMail w(&session.main());
    // The flag is given before showing. Left out, the To button is disabled and could take neither
    // the focus nor the click that this test needs.
    w.Habilitar_Botao_btnMail_Para = true;
    showWindow(&w);
    EXPECT_TRUE(w.btnMail_Para->isEnabled());

    // Subject, recipients and body are all missing here, so a message about the subject proves
    // that it is checked first.
    messages.expect(Information, "Deve Indicar o Assunto do E-Mail!");
    click(&w, "btnEnviar");
    messages.verify();
    EXPECT_TRUE(w.editAssunto_EMail->hasFocus());
    EXPECT_TRUE(w.isVisible());

    typeText(w.editAssunto_EMail, "Pedido 12 aprovado");
    messages.expect(Information, "Deve Indicar pelo menos um Destinatário!");
    click(&w, "btnEnviar");
    messages.verify();
    EXPECT_TRUE(w.btnMail_Para->hasFocus());

    escolherDestinatarios(modals, "Para:", {"Bruno Lima", "Ana Souza"});
    click(&w, "btnMail_Para");
    // The box shows logins, not the descriptions that were picked.
    EXPECT_EQ(w.richEMail_Para->toPlainText(), "bruno;ana");
    messages.expect(Information, "Deve enviar um texto para o Corpo do E-Mail!");
    click(&w, "btnEnviar");
    messages.verify();
    EXPECT_TRUE(w.richObservacao_Finalizado->hasFocus());

    // Three spaces are enough for a body: the check does not trim, and Email_Texto gives them back
    // unchanged.
    w.richObservacao_Finalizado->setPlainText("   ");
    click(&w, "btnEnviar");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.Email_Texto, "   ");
    EXPECT_EQ(w.E_Mail_Assunto, "Pedido 12 aprovado");
    EXPECT_EQ(w.E_Mail_Para, "bruno;ana");
    // The ids run parallel to the logins of E_Mail_Para: bruno is 3 and ana is 2.
    EXPECT_EQ(w.Vetor_E_Mail_Para, QStringList({"3", "2"}));
    EXPECT_EQ(w.E_Mail_Copia_Oculta, "") << "the blind copy was not ticked";
}

// The handler is called directly on a window that was never shown, so filling the outputs must not
// depend on anything done while showing.
TEST_F(EnvioEMail, Enviar_OnADialogNeverShown_GivesTheOutputs_BlindCopyIsTheSendersLogin)
{
    TfrmPG_Envio_EMail w(&session.main());
    w.editAssunto_EMail->setText("Recebimento 7");
    // Text put into the box gets past the recipient check, but E_Mail_Para is filled by the
    // picker, so it is still empty at the end.
    w.richEMail_Para->setPlainText("Compras");
    w.richObservacao_Finalizado->setPlainText("Material recebido.");
    w.chek_ComCopiaOculta->setChecked(true);
    w.btnEnviarClick();
    EXPECT_EQ(w.Email_Texto, "Material recebido.");
    EXPECT_EQ(w.E_Mail_Assunto, "Recebimento 7");
    EXPECT_EQ(w.E_Mail_Copia_Oculta, "zeca");
    EXPECT_EQ(w.E_Mail_Para, "") << "typed text only satisfies the check";
    EXPECT_FALSE(w.btnMail_Para->isEnabled()) << "disabled unless the opener enables it";
}

// Both recipient lists, the subject and the blind copy are filled first, so that each output has
// something to lose when Cancelar is clicked.
TEST_F(EnvioEMail, Cancelar_AfterChoosingRecipients_EmptiesTheTextsKeepsTheIds)
{
    auto w = vx::WindowRegistry::instance().create<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", &session.main());
    ASSERT_TRUE(w);
    // Inputs go in by property name, and the end of the test reads outputs back the same way. The
    // property names must therefore stay equal to the member names.
    w->setProperty("Habilitar_Botao_btnMail_Para", true);
    w->setProperty("E_Mail_Com_Copia", "preset");
    showWindow(w.get());
    escolherDestinatarios(modals, "Para:", {"Ana Souza"});
    click(w.get(), "btnMail_Para");
    // Both buttons open the same picker class, and the title tells which list is being filled.
    escolherDestinatarios(modals, "Com Cópia:", {"Bruno Lima"});
    click(w.get(), "btnMail_Com_Copia");
    typeText(w->editAssunto_EMail, "Assunto");
    w->chek_ComCopiaOculta->setChecked(true);
    click(w.get(), "btnCancelar");

    EXPECT_EQ(w->result(), QDialog::Rejected);
    // A cancelled dialog must not hand the caller any usable text, including the preset copy and
    // the ticked blind copy.
    for (const QString &texto : {w->Email_Texto, w->E_Mail_Assunto, w->E_Mail_Para, w->E_Mail_Com_Copia, w->E_Mail_Copia_Oculta})
        EXPECT_EQ(texto, "");
    // The id lists outlive Cancelar, so a caller has to look at the result before using them.
    EXPECT_EQ(w->Vetor_E_Mail_Para, QStringList({"2"}));
    EXPECT_EQ(w->Vetor_Email_ComCopia, QStringList({"3"}));
    EXPECT_EQ(w->property("E_Mail_Com_Copia").toString(), "") << "outputs are left as properties";
    EXPECT_EQ(w->property("Vetor_Email_ComCopia").toStringList(), QStringList({"3"}));
}

// Leaving the picker without a choice does not bring the earlier recipients back: the login text,
// the visible box and the ids all end empty.
TEST_F(EnvioEMail, RecipientsClosedWithCancelar_LeaveToEmpty)
{
    TfrmPG_Envio_EMail w(&session.main());
    w.Habilitar_Botao_btnMail_Para = true;
    // The output and the box start with different texts, so clearing one and forgetting the other
    // would show.
    w.E_Mail_Para = "gerencia";
    w.richEMail_Para->setPlainText("Gerência");
    showWindow(&w);
    modals.expect("frmPG_Envio_EMail_Destinatarios", [](QWidget &d) { click(&d, "SpeedButton1"); });
    click(&w, "btnMail_Para");
    EXPECT_EQ(w.E_Mail_Para, "");
    EXPECT_EQ(w.richEMail_Para->toPlainText(), "");
    EXPECT_TRUE(w.Vetor_E_Mail_Para.isEmpty());
}

// ---------------------------------------------------------------- recipients picker

namespace {

// The picker is used alone, with lines added by hand instead of users read from the server. Two
// lines share the description Bruno Lima but have different logins and ids, which is the case
// where matching by description matters.
class Destinatarios : public ::testing::Test {
protected:
    Destinatarios()
    {
        // The arguments are description, login and id. The login is read back with hiddenList(0)
        // and the id with hiddenList(1).
        w.Adicionar_Disponivel("Ana Souza", "ana", "2");
        w.Adicionar_Disponivel("Bruno Lima", "bruno", "3");
        w.Adicionar_Disponivel("Bruno Lima", "blima", "9");
        showWindow(&w);
    }
    // Picks by row number, since the text cannot tell the two lines called Bruno Lima apart.
    void escolher(int linha)
    {
        selectRow(w.lboxEMail_Para_Descricao, linha);
        click(&w, "btnMail_Selecionar");
    }

    Messages messages;
    TfrmPG_Envio_EMail_Destinatarios w;
};

} // namespace

TEST_F(Destinatarios, SameUserTwice_OneLine_SameDescriptionOtherLogin_NotTakenByOne_TakenByAll)
{
    escolher(0);
    escolher(0);
    EXPECT_EQ(w.lboxEMail_Para_Descricao_Selecionado->texts(), QStringList({"Ana Souza"}));
    escolher(1);
    // Row 2 is blima. A single choice compares descriptions, finds Bruno Lima already taken and
    // adds nothing.
    escolher(2);
    EXPECT_EQ(w.lboxEMail_Para_Descricao_Selecionado->hiddenList(0), QStringList({"ana", "bruno"}))
        << "the second Bruno Lima has the same description";
    // Taking all goes by more than the description: ana and bruno are not repeated, and blima is
    // added after them, giving three lines.
    click(&w, "btnMail_Selecionar_Todos");
    EXPECT_EQ(w.lboxEMail_Para_Descricao_Selecionado->hiddenList(0), QStringList({"ana", "bruno", "blima"}));

    // Row 1 is bruno. Once it is gone blima moves up, and its id 9 must move with it or the ids
    // would point at the wrong user.
    selectRow(w.lboxEMail_Para_Descricao_Selecionado, 1);
    click(&w, "btnMail_Remover");
    EXPECT_EQ(w.lboxEMail_Para_Descricao_Selecionado->hiddenList(1), QStringList({"2", "9"})) << "ids follow their lines";

    click(&w, "btnFiltrar");
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // The three outputs share one order, so position 1 is Bruno Lima, blima and 9 in each of them.
    EXPECT_EQ(w.Lista_Destinatario_Descricao, "Ana Souza;Bruno Lima");
    EXPECT_EQ(w.Lista_Destinatario_Login, "ana;blima");
    EXPECT_EQ(w.Vetor_ID_Entidades_Selecionadas, QStringList({"2", "9"}));
}

TEST_F(Destinatarios, OkWithNothingChosen_AsksAndStays_RemoveAllEmpties)
{
    escolher(1);
    // The list is filled and then emptied, so Ok meets a list that once had a line, not one that
    // was never touched.
    click(&w, "btnMail_Remover_Todos");
    EXPECT_EQ(w.lboxEMail_Para_Descricao_Selecionado->lineCount(), 0);
    messages.expect(Information, "Deve ser Selecionado algum Destinatário!");
    click(&w, "btnFiltrar");
    messages.verify();
    // A refused Ok keeps the window open, puts the focus on the list to choose from and leaves the
    // login output empty.
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.lboxEMail_Para_Descricao->hasFocus());
    EXPECT_EQ(w.Lista_Destinatario_Login, "");
}
