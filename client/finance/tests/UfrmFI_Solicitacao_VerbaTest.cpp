// The funding-request window: the user's list (his open requests, those he signs waiting), the
// window opened on one request, the buttons each of them enables, the past forecast date refused,
// alter and delete kept to the author of an open request, finalising with the server's refusal
// shown, approving with behaviour 154 after the values are confirmed, reproving and returning,
// each told by e-mail, the signer picker, the items, the payments inquiry and the search.

#include "client/finance/UfrmFI_Solicitacao_Verba.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/format/SqlValue.h"
#include "platform/system/Clock.h"

#include <QAbstractButton>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Company 1: 20 open by the user (1) signed by Ana (2), with an item; 21 open by the user without
// items; 22 finalised by Bruno (3) for the user to sign, with three items; 23 of Bruno approved
// by the user; 24 Ana's, finalised for Bruno; 25 of company 2. Dora (4) is the board approver.
const char *const kCadastroSolicitacoes = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Entidade_Pai) VALUES
  (1, 'Usuário de Teste', 'teste', 'S', 2), (2, 'Ana', 'ana', 'S', NULL), (3, 'Bruno', 'bruno', 'S', NULL),
  (4, 'Dora', 'dora', 'S', NULL);
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1);
INSERT INTO PG_Parametro (ID_Empresa, ID_RespSist_Diretoria) VALUES (1, 4);
INSERT INTO FI_Status_Solicitacao_Verba (ID_Status_Solicitacao_Verba, Descr_Status_Solicitacao_Verba) VALUES (1, 'Aberta'), (2, 'Finalizada'),
  (3, 'Aprovada'), (4, 'Reprovada');
INSERT INTO FI_Status_Solicitacao_Verba_Item (ID_Status_Sol_Verba_Item, Descr_Status_Sol_Verba_Item) VALUES (1, 'Ativo');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (8, 'Despesas');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 53, 'Despesas', 8);
INSERT INTO FI_Solicitacao_Verba (ID_Solicitacao_Verba, ID_Empresa, ID_Status_Solicitacao_Verba, ID_Resp_Inclusao, ID_Resp_Assinatura,
  Data_Previsao, Descr_Geral_SV, Data_Inclusao) VALUES
  (20, 1, 1, 1, 2, '2099-03-10 00:00:00', 'Obra do galpão', '2016-03-01 10:00:00'),
  (21, 1, 1, 1, 2, '2099-03-10 00:00:00', 'Sem itens', '2016-03-01 10:00:00'),
  (22, 1, 2, 3, 1, '2099-03-10 00:00:00', 'Viagem de Bruno', '2016-03-01 10:00:00'),
  (23, 1, 3, 3, 1, '2099-03-10 00:00:00', 'Aprovada', '2016-03-02 10:00:00'),
  (24, 1, 2, 2, 3, '2099-03-10 00:00:00', 'De Ana', '2016-03-01 10:00:00'),
  (25, 2, 1, 1, 2, '2099-03-10 00:00:00', 'Filial', '2016-03-01 10:00:00');
INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item, ID_Conta, Valor_Solicitado,
  ID_Status_Sol_Verba_Item) VALUES (1, 20, 1, 'Cimento', 53, 900, 1), (1, 22, 1, 'Hotel', 53, 250, 1), (1, 22, 2, 'Cadeiras', 53, 1500, 1),
  (1, 22, 3, 'Mesa', 53, 300.5, 1), (1, 23, 1, 'Táxi', 53, 80, 1);
UPDATE FI_Solicitacao_Verba SET Observacao_SV = ' Urgente ', Valor_Total_Solicitado = 2050.5 WHERE ID_Solicitacao_Verba = 22;
UPDATE FI_Solicitacao_Verba SET Valor_Total_Solicitado = 80, Valor_Total_Aprovado = 80, Data_Assinatura = '2016-03-03 09:00:00'
  WHERE ID_Solicitacao_Verba = 23;
)";

// Each test starts from the requests in the script, opens the window with janela(), moves to a
// request with irPara() and clicks as the user (1) would. Messages and modal windows are queued
// beforehand, each with what the user does in it, and verified after the click. Results are read
// twice where it matters: from the window's dataset for what the user sees, and through status()
// or servidor() for what was stored.
class Cadastro_Solicitacao_Verba : public RegistroTeste {
protected:
    Cadastro_Solicitacao_Verba() : RegistroTeste(QString::fromUtf8(kCadastroSolicitacoes)) {}

    // Without arguments the window opens on the user's list and he has no extra behaviour.
    // janela({154}, 23, 1) opens it on request 23 of company 1 alone, with behaviour 154 granted.
    std::unique_ptr<TfrmFI_Solicitacao_Verba> janela(const QList<int> &comportamentos = {}, int solicitacao = 0, int empresa = 0)
    {
        // Granted at each call and before the window is built, so one test can open a window
        // without 154 and then another with it.
        session.server.grant({QStringLiteral("FI_Solicitacao_Verba"), QStringLiteral("FI_Solicitacao_Verba_Item")}, comportamentos);
        auto w = std::make_unique<TfrmFI_Solicitacao_Verba>(&session.main());
        // The two properties are set only for a single request; left unset, they make the window
        // load the base list.
        if (solicitacao > 0) {
            w->setProperty("ID_Solicitacao_Verba_Solicitada", solicitacao);
            w->setProperty("ID_Empresa_SV_Solicitada", empresa);
        }
        showWindow(w.get());
        return w;
    }

    // The ASSERT needs a function returning void, and when it fails it leaves only this function:
    // the calling test goes on, with the dataset not on the request it wanted.
    static void irPara(TfrmFI_Solicitacao_Verba &w, int id)
    {
        ASSERT_TRUE(w.cdsFI_Solicitacao_Verba.locate(QStringLiteral("ID_Solicitacao_Verba"), vx::Value(qint64(id))));
    }

    // Read from the server's table and not from the window's dataset, so it shows what was really
    // stored.
    QString status(int id)
    {
        return servidor(QStringLiteral("Select ID_Status_Solicitacao_Verba From FI_Solicitacao_Verba Where ID_Solicitacao_Verba = ") +
                        QString::number(id));
    }
};

} // namespace

// The same buttons are checked from three positions: author of an open request, signer of a
// finalised one, and neither of the two.
TEST_F(Cadastro_Solicitacao_Verba, List_OwnOpenAndToSign_ButtonsFollowTheUsersPart)
{
    auto w = janela();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Cadastro de Solicitação de Verba"));
    // 20 and 21 are his and open, and 22 waits for his signature. 23 is already approved, 24 is
    // for Bruno to sign and 25 belongs to company 2, so they stay out.
    EXPECT_EQ(coluna(w->cdsFI_Solicitacao_Verba, QStringLiteral("ID_Solicitacao_Verba")),
              (QStringList{QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22")}));
    irPara(*w, 20);
    EXPECT_EQ(w->edtRep_Inclusao->text(), QStringLiteral("Usuário de Teste"));
    EXPECT_EQ(w->edtRespAssinatura->text(), QStringLiteral("Ana"));
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
    EXPECT_FALSE(w->btnAprova->isEnabled());
    irPara(*w, 22);
    EXPECT_EQ(w->edtRep_Inclusao->text(), QStringLiteral("Bruno"));
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
    EXPECT_TRUE(w->btnAprova->isEnabled());

    // Request 24 is outside his list but can still be opened by id. He neither wrote it nor signs
    // it, so he can neither finalise nor approve it.
    auto uma = janela({}, 24, 1);
    EXPECT_EQ(coluna(uma->cdsFI_Solicitacao_Verba, QStringLiteral("ID_Solicitacao_Verba")), QStringList{QStringLiteral("24")});
    EXPECT_FALSE(uma->btnFinalizar->isEnabled());
    EXPECT_FALSE(uma->btnAprova->isEnabled());
}

// Being the signer is not enough: 24 has nothing to do with the user, while 22 is his to sign but
// was written by Bruno, and both are refused.
TEST_F(Cadastro_Solicitacao_Verba, AlterAndDelete_OnlyTheAuthorOfAnOpenRequest)
{
    auto outra = janela({}, 24, 1);
    messages.expect(Information, QStringLiteral("Apenas o Usuário Responsável pela Inclusão da Solicitação de Verba pode Altera-la !"));
    click(outra->btnAlterar);
    messages.verify();
    // The refusal comes before the edit begins, so the window is still browsing.
    EXPECT_FALSE(outra->Editando());

    auto minha = janela();
    irPara(*minha, 22);
    // Delete is refused with the same text as alter.
    messages.expect(Information, QStringLiteral("Apenas o Usuário Responsável pela Inclusão da Solicitação de Verba pode Altera-la !"));
    click(minha->btnExcluir);
    messages.verify();
    // A status of 2 also shows that the row is still there; a deleted request would have none to
    // return.
    EXPECT_EQ(status(22), QStringLiteral("2"));
}

TEST_F(Cadastro_Solicitacao_Verba, Confirm_YesterdayRefused_TodayStored_NewRequestSignedByTheSuperior)
{
    auto w = janela();
    irPara(*w, 20);
    click(w->btnAlterar);
    ASSERT_TRUE(w->Editando());
    // Finalising is off while there are unconfirmed changes and comes back after the confirm
    // below.
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
    // The clock is not fixed in this fixture, so dates are taken relative to today and the check
    // holds on whatever day the test runs.
    w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Data_Previsao"))->setAsDate(vx::today().addDays(-1));
    messages.expect(Information, QStringLiteral("Data de Previsão informada não pode ser menor que a data atual!"));
    click(w->btnconfirmar);
    messages.verify();
    // The window stays in edit after the refusal, so the date can be put right without starting
    // again; the server still holds the old one.
    EXPECT_TRUE(w->Editando());
    EXPECT_EQ(servidor(QStringLiteral("Select Data_Previsao From FI_Solicitacao_Verba Where ID_Solicitacao_Verba = 20")),
              QStringLiteral("2099-03-10"));
    // Today is the boundary: only a date before it is refused.
    w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Data_Previsao"))->setAsDate(vx::today());
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor(QStringLiteral("Select Data_Previsao From FI_Solicitacao_Verba Where ID_Solicitacao_Verba = 20")),
              vx::today().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_TRUE(w->btnFinalizar->isEnabled());

    // A new request starts open (1) and is signed by the author's ID_Entidade_Pai, which is 2,
    // Ana, for user 1. It is left unconfirmed here; only the values it starts with are checked.
    click(w->btnIncluir);
    ASSERT_TRUE(w->Editando());
    EXPECT_EQ(w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Resp_Assinatura"))->asInteger(), 2) << "the author's superior";
    EXPECT_EQ(w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Status_Solicitacao_Verba"))->asInteger(), 1);
    EXPECT_EQ(w->edtRespAssinatura->text(), QStringLiteral("Ana"));
}

// Three clicks, three outcomes: the server refuses a request without items, No changes nothing,
// and Yes moves the request from 1 to 2.
TEST_F(Cadastro_Solicitacao_Verba, Finalise_TheRequestLeavesTheList_TheServersRefusalShown)
{
    auto w = janela();
    irPara(*w, 21);
    // The missing items are found only after the user has said Yes, so the click raises both
    // messages.
    messages.expect(Confirmation, QStringLiteral("Deseja realmente finalizar esta Solicitação de Verba?"), Answer::Yes)
        .expect(Information, QStringLiteral("Solicitação de Verba sem itens para finalizar!"));
    click(w->btnFinalizar);
    messages.verify();
    EXPECT_EQ(status(21), QStringLiteral("1"));

    irPara(*w, 20);
    messages.expect(Confirmation, QStringLiteral("Deseja realmente finalizar esta Solicitação de Verba?"), Answer::No);
    click(w->btnFinalizar);
    messages.verify();
    EXPECT_EQ(status(20), QStringLiteral("1"));
    messages.expect(Confirmation, QStringLiteral("Deseja realmente finalizar esta Solicitação de Verba?"), Answer::Yes);
    click(w->btnFinalizar);
    messages.verify();
    EXPECT_EQ(status(20), QStringLiteral("2"));
    // Once finalised, 20 is no longer open, and its signer is Ana and not the user, so neither
    // reason to list it is left.
    EXPECT_EQ(coluna(w->cdsFI_Solicitacao_Verba, QStringLiteral("ID_Solicitacao_Verba")), (QStringList{QStringLiteral("21"), QStringLiteral("22")}))
        << "Ana signs it";
}

// An approval goes through the question, the behaviour, the values window, the change of status
// and the e-mail. The test stops it at the second step, then at the third, and finally lets it
// through.
TEST_F(Cadastro_Solicitacao_Verba, Approve_NeedsBehaviour154AndTheConfirmedValues_ThenListsTheRequestSigned)
{
    // The question comes before the behaviour is checked, so a user without 154 answers Yes and is
    // then refused.
    auto sem = janela();
    irPara(*sem, 22);
    messages.expect(Confirmation, QStringLiteral("Confirma aprovação da Solicitação de Verba ?"), Answer::Yes)
        .expect(Information, QStringLiteral("Usuário atual não tem permissão para aprovar Solicitações de Verba!"));
    click(sem->btnAprova);
    messages.verify();
    EXPECT_EQ(status(22), QStringLiteral("2"));

    auto w = janela({154});
    irPara(*w, 22);
    // A substitute registered under the class name takes the place of the values window, so the
    // test decides how it is closed.
    JanelaSubstituta valores(QStringLiteral("TfrmAltera_Vlrs_Solicitacao_Verba"));
    Modals modals;
    // The window is told which request it is for. Closing it without confirming ends the approval
    // there: no e-mail window is expected and the status stays 2.
    modals.expect("TfrmAltera_Vlrs_Solicitacao_Verba", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Solicitacao"}), QStringList{QStringLiteral("ID_Solicitacao=22")});
        reject(j);
    });
    messages.expect(Confirmation, QStringLiteral("Confirma aprovação da Solicitação de Verba ?"), Answer::Yes);
    click(w->btnAprova);
    modals.verify();
    messages.verify();
    EXPECT_EQ(status(22), QStringLiteral("2")) << "values not confirmed";

    // Confirming the values is the flag set to true together with accept; the rejected case above
    // did neither.
    modals.expect("TfrmAltera_Vlrs_Solicitacao_Verba", [](QWidget &j) {
        j.setProperty("Flag_de_Execucao", true);
        accept(j);
    });
    // Worked out before the click, because the handler below captures it by reference and runs
    // while the click is being handled.
    const QString hoje = vx::today().toString(QStringLiteral("dd/MM/yyyy"));
    modals.expect("TfrmPG_Envio_EMail", [&](QWidget &j) {
        EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), QStringLiteral("Solicitação de Verba Nº 22 Aprovada"));
        // The subject and the cancel button are both disabled for an approval.
        EXPECT_FALSE(find<QLineEdit>(&j, "editAssunto_EMail")->isEnabled());
        // The logins of the author and the signer. Dora is not shown in this field, although she
        // is among the recipients checked further down.
        EXPECT_EQ(find<QTextEdit>(&j, "richEMail_Para")->toPlainText(), QStringLiteral("bruno;teste"));
        EXPECT_FALSE(find<QAbstractButton>(&j, "btnCancelar")->isEnabled());
        // The body is built from the request and its items. The date is that of inclusion,
        // 2016-03-01, shown as 01/03/2016. Amounts take two decimals and no thousands separator,
        // so 1500 reads R$1500,00 and 300.5 reads R$300,50. The script sets no approved values,
        // and the approved amounts equal the requested ones. The remark ' Urgente ' loses its
        // outer spaces.
        EXPECT_EQ(find<QTextEdit>(&j, "richObservacao_Finalizado")->toPlainText(),
                  QStringLiteral("Solicitação de Verba requisitada por Bruno em 01/03/2016 foi aprovada por Usuário de Teste em ") + hoje
                      + QStringLiteral(" referente aos itens descritos abaixo: \n\nViagem de Bruno\n"
                                       "\nHotel - Valor Solicitado R$250,00 Valor Aprovado R$250,00\n"
                                       "\nCadeiras - Valor Solicitado R$1500,00 Valor Aprovado R$1500,00\n"
                                       "\nMesa - Valor Solicitado R$300,50 Valor Aprovado R$300,50\n"
                                       "\n\nObservação: Urgente"));
        click(&j, "btnEnviar");
    });
    // The question appears before both windows but is queued after them. Messages and modals are
    // kept in separate objects, so the order of these calls between the two does not matter.
    messages.expect(Confirmation, QStringLiteral("Confirma aprovação da Solicitação de Verba ?"), Answer::Yes);
    click(w->btnAprova);
    modals.verify();
    messages.verify();
    EXPECT_EQ(status(22), QStringLiteral("3"));
    // The script gives a signature date to request 23 only, so a date on 22 can come only from
    // this approval.
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From FI_Solicitacao_Verba Where ID_Solicitacao_Verba = 22 and Data_Assinatura Is Not Null")),
              QStringLiteral("1"))
        << "signed";
    // Dora comes from ID_RespSist_Diretoria in PG_Parametro, which is 4 for company 1.
    EXPECT_EQ(Destinatarios_dos_EMails(session.server), (QStringList{QStringLiteral("bruno"), QStringLiteral("teste"), QStringLiteral("dora")}))
        << "the author, the signer and the board approver";
    EXPECT_EQ(coluna(w->cdsFI_Solicitacao_Verba, QStringLiteral("ID_Solicitacao_Verba")), (QStringList{QStringLiteral("20"), QStringLiteral("21")}))
        << "the base list again";
}

// The status is stored before the e-mail is offered, so a failed e-mail cannot undo an approval
// and a refused approval never gets as far as the e-mail.
TEST_F(Cadastro_Solicitacao_Verba, Approve_AnUnsentEMailKeepsTheApproval_ARefusedOneSendsNoEMail)
{
    auto w = janela({154});
    irPara(*w, 22);
    JanelaSubstituta valores(QStringLiteral("TfrmAltera_Vlrs_Solicitacao_Verba"));
    Modals modals;
    // Only queues the confirmed values window and the question; the click comes later. The e-mail
    // window, where one is expected, is queued after this call because it opens after the values
    // window.
    const auto confirmar = [&] {
        modals.expect("TfrmAltera_Vlrs_Solicitacao_Verba", [](QWidget &j) {
            j.setProperty("Flag_de_Execucao", true);
            accept(j);
        });
        messages.expect(Confirmation, QStringLiteral("Confirma aprovação da Solicitação de Verba ?"), Answer::Yes);
    };
    confirmar();
    modals.expect("TfrmPG_Envio_EMail", [](QWidget &j) { reject(j); });
    messages.expect(Information, QStringLiteral("Falha no envio do Email"));
    click(w->btnAprova);
    modals.verify();
    messages.verify();
    // The e-mail was given up, yet the request stays approved and nobody was written to.
    EXPECT_EQ(status(22), QStringLiteral("3"));
    EXPECT_TRUE(Destinatarios_dos_EMails(session.server).isEmpty());

    // Decided meanwhile elsewhere: the server's refusal shown, no e-mail.
    auto outra = janela({154});
    // Puts the request back to finalised so that the reload below lists it again for the user to
    // sign.
    session.server.exec(QStringLiteral("UPDATE FI_Solicitacao_Verba SET ID_Status_Solicitacao_Verba = 2 WHERE ID_Solicitacao_Verba = 22;"));
    outra->Atualizar_Lista_de_Solicitacoes(false);
    irPara(*outra, 22);
    // This change has to come after the reload: the window still holds status 2 and leaves the
    // button enabled, while the server already has 4.
    session.server.exec(QStringLiteral("UPDATE FI_Solicitacao_Verba SET ID_Status_Solicitacao_Verba = 4 WHERE ID_Solicitacao_Verba = 22;"));
    confirmar();
    // No e-mail window is queued this time: the server refuses once the values are confirmed, and
    // the approval ends with its message.
    messages.expect(Information, QStringLiteral("Somente Solicitações de Verba Finalizadas podem ser Aprovadas!"));
    click(outra->btnAprova);
    modals.verify();
    messages.verify();
    EXPECT_EQ(status(22), QStringLiteral("4"));
}

// The order is the reverse of an approval: the e-mail goes first and the status changes only once
// it is sent, so giving up the e-mail leaves the request as it was.
TEST_F(Cadastro_Solicitacao_Verba, Reprove_Needs154_TheEMailFirst_UnsentNothingDecided)
{
    // 23 is already approved, so the base list leaves it out and it is opened by id. Its signer
    // can still reprove or return it.
    auto sem = janela({}, 23, 1);
    EXPECT_TRUE(sem->btnReprova->isEnabled());
    EXPECT_TRUE(sem->btnDevolver->isEnabled());
    EXPECT_FALSE(sem->btnAprova->isEnabled()) << "approved already";
    // The behaviour is checked before the question here, so this message stands alone, unlike in
    // an approval.
    messages.expect(Information, QStringLiteral("Usuário atual não tem permissão para reprovar Solicitações de Verba!"));
    click(sem->btnReprova);
    messages.verify();

    auto w = janela({154}, 23, 1);
    const QString pergunta = QStringLiteral("A Solicitação será reprovada e será enviado um E-mail notificando o solicitante.\rConfirma a Operação?");
    Modals modals;
    // Both messages belong to the same click, with the e-mail window opening between them.
    messages.expect(Confirmation, pergunta, Answer::Yes).expect(Information, QStringLiteral("Falha no envio do Email"));
    modals.expect("TfrmPG_Envio_EMail", [](QWidget &j) { reject(j); });
    click(w->btnReprova);
    modals.verify();
    messages.verify();
    EXPECT_EQ(status(23), QStringLiteral("3"));
    // The status alone would look the same if a command had been sent and refused; the server's
    // list of commands shows that none was.
    EXPECT_TRUE(session.server.commandTexts().filter(QStringLiteral("altera_status_solicitacao_verba")).isEmpty()) << "nothing sent";

    messages.expect(Confirmation, pergunta, Answer::Yes);
    modals.expect("TfrmPG_Envio_EMail", [](QWidget &j) {
        EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), QStringLiteral("Solicitação de Verba Nº 23 Reprovada"));
        // Only the opening of the body is compared. Unlike the approval's text, it goes straight
        // from the user's name to "referente", with no date.
        EXPECT_TRUE(find<QTextEdit>(&j, "richObservacao_Finalizado")
                        ->toPlainText()
                        .startsWith(QStringLiteral("Solicitação de Verba requisitada por Bruno em 02/03/2016 foi reprovada por Usuário de Teste referente")));
        click(&j, "btnEnviar");
    });
    click(w->btnReprova);
    modals.verify();
    messages.verify();
    EXPECT_EQ(status(23), QStringLiteral("4"));
    // The failed attempt added no recipients, so these two come from the second click alone.
    EXPECT_EQ(Destinatarios_dos_EMails(session.server), (QStringList{QStringLiteral("bruno"), QStringLiteral("teste")})) << "no board approver";
}

// Returning is open to the signer without 154 and sends a finalised request back to open.
TEST_F(Cadastro_Solicitacao_Verba, Return_WithoutBehaviour_BackToTheAuthor_APaidRequestIsKept)
{
    auto w = janela({}, 22, 1);
    Modals modals;
    messages.expect(Confirmation, QStringLiteral("A Solicitação será Devolvida e será enviado um E-mail notificando o solicitante.\rConfirma a Operação?"),
                    Answer::Yes);
    modals.expect("TfrmPG_Envio_EMail", [](QWidget &j) {
        EXPECT_EQ(find<QLineEdit>(&j, "editAssunto_EMail")->text(), QStringLiteral("Solicitação de Verba Nº 22 Devolvida"));
        EXPECT_TRUE(find<QTextEdit>(&j, "richObservacao_Finalizado")->toPlainText().contains(QStringLiteral(" foi devolvida por Usuário de Teste ")));
        click(&j, "btnEnviar");
    });
    click(w->btnDevolver);
    modals.verify();
    messages.verify();
    // Status 1 is the open state, the one in which its author, Bruno, may alter it again.
    EXPECT_EQ(status(22), QStringLiteral("1"));

    // Paid in part: neither reproved nor returned, and nobody told it was.
    session.server.exec(QStringLiteral("UPDATE FI_Solicitacao_Verba SET Valor_Total_Pago = 10 WHERE ID_Solicitacao_Verba = 23;"));
    // Opened with 154 granted, so that the refusal can only be about the payment.
    auto paga = janela({154}, 23, 1);
    messages.expect(Confirmation, QStringLiteral("A Solicitação será Devolvida e será enviado um E-mail notificando o solicitante.\rConfirma a Operação?"),
                    Answer::Yes)
        .expect(Information,
                QStringLiteral("A Solicitação de Verba já possui pagamentos ou está em um Movimento não finalizado e não pode ser Reprovada ou Devolvida!"));
    click(paga->btnDevolver);
    messages.verify();
    EXPECT_EQ(status(23), QStringLiteral("3"));
    // The list of recipients builds up over the session, so the two from the return of 22 are
    // still there and nothing was added for 23.
    EXPECT_EQ(Destinatarios_dos_EMails(session.server).size(), 2) << "the return's two only";
}

// The button follows the author's part, but it opens the picker only while the request is being
// edited.
TEST_F(Cadastro_Solicitacao_Verba, SignerPicker_WhileEditingOnly_GroupThree)
{
    auto w = janela();
    irPara(*w, 20);
    EXPECT_TRUE(w->btnTroca_Responsavel->isEnabled());
    JanelaSubstituta procura(QStringLiteral("TfrmProcura_Responsavel_Aprovacao"));
    Modals modals;
    click(w->btnTroca_Responsavel);
    modals.verify(); // browsing: nothing opens
    click(w->btnAlterar);
    // The two threes are unrelated: the first is the group the picker is asked to show, the second
    // is the id of Bruno, the person picked.
    modals.expect("TfrmProcura_Responsavel_Aprovacao", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Grupo_Entidade"}), QStringList{QStringLiteral("ID_Grupo_Entidade=3")});
        j.setProperty("Responsavel_Selecionado", 3);
        accept(j);
    });
    click(w->btnTroca_Responsavel);
    modals.verify();
    // The name changes as soon as the picker closes; the server is checked only after the edit is
    // confirmed.
    EXPECT_EQ(w->edtRespAssinatura->text(), QStringLiteral("Bruno"));
    click(w->btnconfirmar);
    EXPECT_EQ(servidor(QStringLiteral("Select ID_Resp_Assinatura From FI_Solicitacao_Verba Where ID_Solicitacao_Verba = 20")), QStringLiteral("3"));
    // The user signs 22 but did not write it, so he may not change who signs.
    irPara(*w, 22);
    EXPECT_FALSE(w->btnTroca_Responsavel->isEnabled()) << "not his";
}

// Checks that the items follow the current request, what the items window is handed, and that the
// totals are worked out again when it closes.
TEST_F(Cadastro_Solicitacao_Verba, Items_TheRequestsInTheGrid_TheItemsWindowByName_ThenTheTotals)
{
    auto w = janela();
    irPara(*w, 22);
    EXPECT_EQ(coluna(w->cdsFI_Solicitacao_Verba_Item, QStringLiteral("Descr_SV_Item")),
              (QStringList{QStringLiteral("Hotel"), QStringLiteral("Cadeiras"), QStringLiteral("Mesa")}));
    // The item stores only account 53; the description is looked up in FI_Conta.
    EXPECT_EQ(w->cdsFI_Solicitacao_Verba_Item.fieldByName(QStringLiteral("Desc_Conta"))->asString(), QStringLiteral("Despesas"));
    irPara(*w, 20);
    // Changes the item from 900 to 950 directly on the server, in place of an edit in the items
    // window, so that there is a new total to pick up.
    session.server.exec(QStringLiteral("UPDATE FI_Solicitacao_Verba_Item SET Valor_Solicitado = 950 WHERE ID_Solicitacao_Verba = 20;"));
    JanelaSubstituta itens(QStringLiteral("TfrmFI_Solicitacao_Verba_Item"));
    Modals modals;
    // The window is opened for item 1 of request 20. The company is 0 because this window was
    // opened on the base list, without a requested company.
    modals.expect("TfrmFI_Solicitacao_Verba_Item", [](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Solicitacao_Verba", "ID_Solicitacao_Verba_Item", "ID_Empresa_SV_Item_Solicitada", "ID_Resp_Inclusao"}),
                  (QStringList{QStringLiteral("ID_Solicitacao_Verba=20"), QStringLiteral("ID_Solicitacao_Verba_Item=1"),
                               QStringLiteral("ID_Empresa_SV_Item_Solicitada=0"), QStringLiteral("ID_Resp_Inclusao=1")}));
        // The window is closed by reject and the totals are still recalculated, so they do not
        // depend on how it was closed.
        reject(j);
    });
    // The handler is called directly, without a real double click on the grid.
    w->dbgSV_ItensDblClick();
    modals.verify();
    // The total is checked first where it is stored and then in the window's dataset, which has to
    // be refreshed to show it.
    EXPECT_EQ(servidor(QStringLiteral("Select CAST(Valor_Total_Solicitado AS INTEGER) From FI_Solicitacao_Verba Where ID_Solicitacao_Verba = 20")),
              QStringLiteral("950"));
    EXPECT_EQ(w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Valor_Total_Solicitado"))->asInteger(), 950) << "refreshed";
}

TEST_F(Cadastro_Solicitacao_Verba, PaymentsInquiry_TheRequestsTextsFilled_TotalsRightAligned)
{
    auto w = janela({}, 23, 1);
    Modals modals;
    modals.expect("TfrmConsulta_Movimento_SV", [](QWidget &j) {
        EXPECT_EQ(find<QLineEdit>(&j, "edtSolicitacao_Verba")->text(), QStringLiteral("23"));
        EXPECT_EQ(find<QLineEdit>(&j, "edtData_de_Previsao")->text(), QStringLiteral("10/03/2099"));
        EXPECT_EQ(find<QLineEdit>(&j, "edtStatus_SV")->text(), QStringLiteral("Aprovada"));
        // The same word as the status above, because the script describes request 23 as
        // 'Aprovada'.
        EXPECT_EQ(find<QLineEdit>(&j, "edtDescricao_Geral_SV")->text(), QStringLiteral("Aprovada"));
        // Amounts are padded on the left to 20 characters: 15 spaces and the five of 80,00 here,
        // 16 spaces and the four of 0,00 below. Nothing has been paid, so the paid total shows as
        // zero.
        EXPECT_EQ(find<QLineEdit>(&j, "edtValor_Total_Aprovado")->text(), QString(15, QLatin1Char(' ')) + QStringLiteral("80,00"));
        EXPECT_EQ(find<QLineEdit>(&j, "edtValor_Total_Pago")->text(), QString(16, QLatin1Char(' ')) + QStringLiteral("0,00"));
        reject(j);
    });
    click(w->btnMovimentos_SV);
    modals.verify();

    // The items go first because they refer to the requests.
    session.server.exec(QStringLiteral("DELETE FROM FI_Solicitacao_Verba_Item; DELETE FROM FI_Solicitacao_Verba;"));
    auto vazia = janela();
    // With no request to show, the click gives this message and no window is expected.
    messages.expect(Information, QStringLiteral("Selecione uma Solicitação de Verba para Visualizar os Movimentos!"));
    click(vazia->btnMovimentos_SV);
    messages.verify();
}

// The search window hands back a whole SELECT in Sentenca_SQL_Filtro, and the list is loaded from
// it.
TEST_F(Cadastro_Solicitacao_Verba, Search_TheSelectReturnedBecomesTheList_AnEmptyOneSaysSo)
{
    auto w = janela();
    JanelaSubstituta procura(QStringLiteral("TfrmProcura_FI_Solicitacao_Verba"));
    Modals modals;
    modals.expect("TfrmProcura_FI_Solicitacao_Verba", [](QWidget &j) {
        // Request 24 is not in the user's base list, so finding it shows that the search replaces
        // the list and does not just narrow it.
        j.setProperty("Sentenca_SQL_Filtro", QStringLiteral("Select * From FI_Solicitacao_Verba Where ID_Empresa = 1 and ID_Solicitacao_Verba = 24"));
        accept(j);
    });
    click(w->btnFiltrar);
    modals.verify();
    EXPECT_EQ(coluna(w->cdsFI_Solicitacao_Verba, QStringLiteral("ID_Solicitacao_Verba")), QStringList{QStringLiteral("24")});
    modals.expect("TfrmProcura_FI_Solicitacao_Verba", [](QWidget &j) {
        // There is no request 99, so the SELECT is valid but returns no rows.
        j.setProperty("Sentenca_SQL_Filtro", QStringLiteral("Select * From FI_Solicitacao_Verba Where ID_Empresa = 1 and ID_Solicitacao_Verba = 99"));
        accept(j);
    });
    messages.expect(Information, QStringLiteral("Nenhum registro foi encontrado com o Filtro selecionado"));
    click(w->btnFiltrar);
    modals.verify();
    messages.verify();
    // With the list empty there is no current request, so there is nothing to finalise.
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
}

TEST_F(Cadastro_Solicitacao_Verba, NoSuperior_TheAuthorSignsHisOwn_ListedForHimOpenAndFinalised)
{
    // Done before the request is included, because the signer is filled in when the new record
    // starts.
    session.server.exec(QStringLiteral("UPDATE CA_Entidade SET ID_Entidade_Pai = NULL WHERE ID_Entidade = 1;"));
    auto w = janela();
    click(w->btnIncluir);
    ASSERT_TRUE(w->Editando());
    // With no superior to fall back on, the signer is the author himself, 1.
    EXPECT_EQ(w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Resp_Assinatura"))->asInteger(), 1);
    w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Descr_Geral_SV"))->setAsString(QStringLiteral("Própria"));
    w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("Data_Previsao"))->setAsDate(vx::today());
    click(w->btnconfirmar);
    ASSERT_FALSE(w->Editando());
    // The number is given when the request is stored, so it is found by its description, which no
    // request in the script uses.
    const QString id = servidor(QStringLiteral("Select ID_Solicitacao_Verba From FI_Solicitacao_Verba Where Descr_Geral_SV = 'Própria'"));
    EXPECT_EQ(w->cdsFI_Solicitacao_Verba.fieldByName(QStringLiteral("ID_Solicitacao_Verba"))->asString(), id) << "on the new one";
    // Without an item the finalising below would be refused, as it is for request 21.
    session.server.exec(QStringLiteral("INSERT INTO FI_Solicitacao_Verba_Item (ID_Empresa, ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, Descr_SV_Item,"
                                       " ID_Conta, Valor_Solicitado, ID_Status_Sol_Verba_Item) VALUES (1, %1, 1, 'Livro', 53, 40, 1);")
                            .arg(id));
    messages.expect(Confirmation, QStringLiteral("Deseja realmente finalizar esta Solicitação de Verba?"), Answer::Yes);
    click(w->btnFinalizar);
    messages.verify();
    // Finding it also shows that it is still listed: finalised, it now waits for his own
    // signature, whereas request 20 left the list because Ana signs it.
    irPara(*w, id.toInt());
    EXPECT_EQ(status(id.toInt()), QStringLiteral("2"));
    EXPECT_TRUE(w->btnAprova->isEnabled()) << "his to sign";
}
