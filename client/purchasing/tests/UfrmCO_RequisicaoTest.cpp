// Purchase requisitions: the default list by officer, requisitioner and approver, the insertion
// with the superior proposed, the workflow buttons, the approval and reproval notices written
// before the command and delivered only when the server took it, the guards, and the item
// window (numbering, the checks of a new item, the cancellation of an approved item).

#include "client/purchasing/UfrmCO_Requisicao.h"
#include "client/purchasing/UfrmCO_Requisicao_Item.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/system/Clock.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "tests/support/Ui.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Users 1 (superior Ana Souza, 2), 4 (the non-productive purchasing officer) and 5, 6.
// Requisitions: 10 Diego's being entered, 11 Diego's waiting for Ana, 12 Edu's waiting for
// Diego, 13 Diego's approved by Ana (a product item and a cancelled service), 14 Edu's approved
// by Diego, 15 Edu's being entered (for Ana).
const QString kRQ_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai, Endereco_EMail_Externo) VALUES
  (1, 'Usuário', 'usuario', 2, NULL), (2, 'Ana Souza', 'ana', NULL, NULL), (4, 'Carla Dias', 'carla', 2, NULL),
  (5, 'Diego Ávila', 'diego', 2, NULL), (6, 'Edu', 'edu', 5, NULL);
INSERT INTO CO_Parametro (ID_Empresa, ID_Resp_Compra_Improdutiva) VALUES (1, 4);
INSERT INTO CO_Status_Requisicao (ID_Status_Requisicao, Descricao_Status_Requisicao) VALUES
  (1, 'Em Digitação'), (2, 'Aguardando Aprovação'), (3, 'Aprovada'), (4, 'Reprovada');
INSERT INTO CO_Status_Requisicao_Item (ID_Status_Requisicao_Item, Descricao_Status_Requisicao_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES (8, 1, 'PARAFUSO', 'UN');
INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, ID_Empresa, Descr_Centro_Custo_Grupo) VALUES (1, 1, 'ADMINISTRACAO');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_Abrev_CC, Descricao_CC, ID_Centro_Custo_Grupo) VALUES (101, 1, 'CONTAB', 'CONTABILIDADE', 1);
INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, ID_Resp_Requisicao, ID_Resp_Aprovacao_Requisicao, ID_Status_Requisicao,
                           Descricao_Geral_Requisicao) VALUES
  (10, 1, 5, 2, 1, 'Dez'), (11, 1, 5, 2, 2, 'Onze'), (12, 1, 6, 5, 2, 'Doze'), (13, 1, 5, 2, 3, 'Treze'), (14, 1, 6, 5, 3, 'Catorze'),
  (15, 1, 6, 2, 1, 'Quinze');
INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Centro_Custo, ID_Produto, Quantidade_Necessaria,
                                Descricao_Requisicao_Item, Prazo_Requisicao_Item, ID_Status_Requisicao_Item) VALUES
  (11, 1, 1, 101, 8, 100, NULL, '2025-03-20 00:00:00', 1), (12, 1, 1, 101, 8, 5, NULL, '2025-03-20 00:00:00', 1),
  (13, 1, 1, 101, 8, 100, NULL, '2025-03-20 00:00:00', 1), (13, 2, 1, 101, NULL, 1, 'CONSERTO', '2025-03-20 00:00:00', 2),
  (14, 1, 1, 101, 8, 2, NULL, '2025-03-20 00:00:00', 1);
)");

// Fixture for the requisition window, with user 5 (Diego) logged in unless a derived class passes
// another. It holds its own session, whose server records the commands it receives, so tests can
// compare what the window shows, what it sent and what was stored.
class Requisicoes : public ::testing::Test {
protected:
    explicit Requisicoes(int usuario = 5) : session(kRQ_Fixture, 1, usuario)
    {
        session.server.grant({"CO_Requisicao"});
        // Time stands still at 10 March 2025, 10:15:30.250. The insertion test finds the stamp
        // stored as 10:15:30, without the milliseconds, and the item tests take 10 March as today
        // when they check deadlines.
        vx::setFixedNow(QDateTime(QDate(2025, 3, 10), QTime(10, 15, 30, 250)));
    }
    // The fixed time is global to the process, so it is released here; otherwise it would carry
    // over into tests that run later.
    ~Requisicoes() override { vx::resetNow(); }

    // With 0 the window stays on the row where it opens. A number is searched for in the list the
    // window loads by default, so for user 5 it must be 10, 11 or 12; tests on approved
    // requisitions reopen the dataset with their own SELECT instead.
    std::unique_ptr<TfrmCO_Requisicao> abrir(int requisicao = 0)
    {
        auto w = std::make_unique<TfrmCO_Requisicao>(&session.main());
        showWindow(w.get());
        if (requisicao > 0)
            w->cdsCO_Requisicao.locate(QStringLiteral("ID_Requisicao"), vx::Value(qint64(requisicao)));
        return w;
    }
    QString servidor(const QString &sql) { return session.server.value(sql); }
    // Keeps the recorded commands whose text contains the given name, which lets a test assert
    // both the exact command and that none was sent.
    QStringList comandos(const char *nome) { return session.server.commandTexts().filter(QString::fromLatin1(nome)); }
    QStringList destinatarios() { return Destinatarios_dos_EMails(session.server); }

    // Declared first and therefore destroyed last, after the message and modal helpers.
    ClientSession session;
    Messages messages;
    Modals modals;
};

// The same data seen by Ana Souza (2), who approved requisition 13. TEST_F creates the fixture
// through its default constructor, so the user has to be fixed in a class of its own.
class RequisicoesAprovador : public Requisicoes {
protected:
    RequisicoesAprovador() : Requisicoes(2) {}
};

} // namespace

TEST(RequisicoesLista, TheOfficerSeesOnlyApprovedOnes_OthersTheirOwnOpenAndThoseTheyApprove)
{
    // Officer 4 gets the approved 13 and 14. User 5 gets his open 10 and 11 plus 12, which waits
    // for him, but no longer his approved 13. User 6 gets his own 12 and 15. Ana gets only 11: 10
    // and 15 name her as approver but are still being entered, and 13 is already decided.
    for (const auto &[usuario, esperadas] : std::initializer_list<std::pair<int, QStringList>>{
             {4, {"13", "14"}}, {5, {"10", "11", "12"}}, {6, {"12", "15"}}, {2, {"11"}}}) {
        // The user is fixed when the session is created, so each round needs a new session and
        // server; this is also why the test does not use the fixture.
        ClientSession session(kRQ_Fixture, 1, usuario);
        session.server.grant({"CO_Requisicao"});
        TfrmCO_Requisicao w(&session.main());
        showWindow(&w);
        EXPECT_EQ(w.windowTitle(), "Cadastro de Requisições de Compra");
        EXPECT_EQ(coluna(w.cdsCO_Requisicao, "ID_Requisicao"), esperadas) << "user " << usuario;
    }
}

TEST_F(Requisicoes, InsertProposesTheSuperior_AndSavesTheUsersRequisitionBeingEntered)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    EXPECT_EQ(w->edtResponsavel_Aquisicao->text(), session.main().Nome_Entidade_Atual);
    // User 5 has entity 2 as parent in the fixture, and that superior is proposed as approver.
    EXPECT_EQ(w->edtResponsavel_Aprovacao->text(), "Ana Souza");
    // Another approver can be chosen only while the new requisition is being entered; the button
    // is off again after saving.
    EXPECT_TRUE(w->btnProcura_Outro_Responsavel->isEnabled());
    EXPECT_TRUE(w->Inclusao_Requisicao);
    typeText(w->dbeObservacao_Geral, "Luvas de raspa");
    click(w.get(), "btnconfirmar");
    // One count covers all the values the user did not type: requisitioner 5, approver 2, status
    // 1, company 1 and the time of the fixed clock. If one of them differed, the result would be
    // 0.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Requisicao WHERE Descricao_Geral_Requisicao = 'Luvas de raspa' AND ID_Resp_Requisicao = 5"
                       " AND ID_Resp_Aprovacao_Requisicao = 2 AND ID_Status_Requisicao = 1 AND ID_Empresa = 1"
                       " AND Data_Inclusao = '2025-03-10 10:15:30'"),
              "1");
    EXPECT_FALSE(w->btnProcura_Outro_Responsavel->isEnabled());
    // After saving, the window stands on the new requisition and not on the first of the list.
    EXPECT_EQ(w->cdsCO_Requisicao.fieldByName("Descricao_Geral_Requisicao")->asString(), "Luvas de raspa");
}

TEST_F(Requisicoes, ButtonsFollowStatusItemsAndUser_AndTheGuardsRefuse)
{
    auto w = abrir(10); // his own, being entered, no items
    // Requisition 10 is in the right status but has no items, so it cannot be finalised yet; the
    // next test adds one item and finds the button visible.
    EXPECT_FALSE(w->btnFinalizar->isVisible());
    EXPECT_FALSE(w->btnAprova_Requisicao->isEnabled());
    EXPECT_FALSE(w->btnReprovar_Requisicao->isEnabled());
    // Moving to another row is enough to bring the buttons up to date; the window is not reopened.
    w->cdsCO_Requisicao.locate(QStringLiteral("ID_Requisicao"), vx::Value(qint64(12))); // waiting for him, with an item
    EXPECT_TRUE(w->btnAprova_Requisicao->isEnabled());
    EXPECT_TRUE(w->btnReprovar_Requisicao->isEnabled());
    EXPECT_TRUE(w->btnDevolver_ao_Remetente->isEnabled());
    w->cdsCO_Requisicao.locate(QStringLiteral("ID_Requisicao"), vx::Value(qint64(11))); // his own waiting for Ana
    // Approving belongs to the approver named in the requisition. For 11 that is Ana, so its
    // requisitioner cannot do it himself.
    EXPECT_FALSE(w->btnAprova_Requisicao->isEnabled());
    click(w.get(), "btnAlterar"); // waiting for approval: still open to change
    EXPECT_EQ(w->cdsCO_Requisicao.state(), vx::DataSetState::Edit);
    click(w.get(), "btnCancelar");
    // Requisition 11 has left the entry status, which already rules out its deletion although it
    // can still be changed.
    messages.expect(Information, "A exclusão de requisições só será permitida quando a mesma não estiver finalizada!");
    click(w.get(), "btnExcluir");
    messages.verify();

    // Requisition 14 has status 3 and is therefore absent from the default list of user 5, so it
    // is loaded by its own SELECT. Its approver can no longer approve it, but may still reprove it
    // or send it back.
    Reabrir_Tabela(w->cdsCO_Requisicao, QStringLiteral("Select *  From CO_Requisicao  Where ID_Requisicao = 14")); // approved by him
    EXPECT_FALSE(w->btnAprova_Requisicao->isEnabled());
    EXPECT_TRUE(w->btnReprovar_Requisicao->isEnabled());
    EXPECT_TRUE(w->btnDevolver_ao_Remetente->isEnabled());
    messages.expect(Information, "A alteração só será permitida quando a mesma não estiver finalizada ou aguardando aprovação!");
    click(w.get(), "btnAlterar");
    messages.verify();
    // The refusal must leave the dataset in Browse, with no edit begun.
    EXPECT_EQ(w->cdsCO_Requisicao.state(), vx::DataSetState::Browse);
}

TEST_F(Requisicoes, FinaliseSendsTheCommandAndShowsTheNewStatus)
{
    // Inserted before the window opens, so that the item is there when the window decides whether
    // to show the finalise button.
    session.server.exec(QStringLiteral("INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Status_Requisicao_Item)"
                                       " VALUES (10, 1, 1, 1);"));
    auto w = abrir(10);
    ASSERT_TRUE(w->btnFinalizar->isVisible());
    messages.expect(Confirmation, "Confirma a Finalização da Requisição ?", Answer::Yes);
    w->btnFinalizar->click();
    messages.verify();
    EXPECT_EQ(comandos("finalizar_co_requisicao"),
              QStringList({"<finalizar_co_requisicao><id_requisicao>10</id_requisicao></finalizar_co_requisicao>"}));
    // The new status is read back into the window, which stays on the same requisition: 10 goes
    // from status 1 to 2 and its finalise button disappears.
    EXPECT_EQ(w->cdsCO_Requisicao.fieldByName("ID_Requisicao")->asInteger(), 10);
    EXPECT_EQ(w->cdsCO_Requisicao.fieldByName("ID_Status_Requisicao")->asInteger(), 2);
    EXPECT_FALSE(w->btnFinalizar->isVisible());
}

// Approval runs in a fixed order: confirmation, notice window, server command, mail. The first
// round stops at the notice, and the second goes through to the end on the same requisition.
TEST_F(Requisicoes, Approve_NoticeFirst_CancelledNothingSent_SentThenCommandThenMailToOfficer)
{
    auto w = abrir(12);
    const QString nome = session.main().Nome_Entidade_Atual;
    messages.expect(Confirmation, "Confirma a Aprovação da Requisição ?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [&](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Requisição Nº 12");
        EXPECT_FALSE(d.editAssunto_EMail->isEnabled());
        // The recipient is the login of user 4, whom CO_Parametro names as the officer for
        // non-productive purchases. Neither subject nor recipient can be edited.
        EXPECT_EQ(d.richEMail_Para->toPlainText(), "carla");
        EXPECT_FALSE(d.richEMail_Para->isEnabled());
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(), QStringLiteral("Requisição Aprovada por ") + nome + QStringLiteral("\nObservações: "));
        click(&d, "btnCancelar");
    });
    click(w.get(), "btnAprova_Requisicao");
    modals.verify();
    // Cancelling the notice cancels the approval as well: no command was sent and the requisition
    // still waits with status 2.
    EXPECT_TRUE(comandos("aprovar_co_requisicao").isEmpty());
    EXPECT_EQ(servidor("SELECT ID_Status_Requisicao FROM CO_Requisicao WHERE ID_Requisicao = 12"), "2");

    messages.expect(Confirmation, "Confirma a Aprovação da Requisição ?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        d.richObservacao_Finalizado->setPlainText(QStringLiteral("Pode comprar"));
        d.chek_ComCopiaOculta->setChecked(true);
        // Adds user 1 by identifier to the fixed recipient; the mail later goes to the matching
        // login, usuario.
        d.Vetor_E_Mail_Para = {QStringLiteral("1")};
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnAprova_Requisicao");
    // The approver in the command is the current user, 5.
    EXPECT_EQ(comandos("aprovar_co_requisicao"),
              QStringList({"<aprovar_co_requisicao><id_requisicao>12</id_requisicao><id_resp_aprovacao>5</id_resp_aprovacao>"
                           "</aprovar_co_requisicao>"}));
    // diego is the sender himself, with the hidden copy ticked, usuario comes from the list set in
    // the notice, and carla is the officer proposed by the window.
    EXPECT_EQ(destinatarios(), QStringList({"diego", "usuario", "carla"}));
    // The server returns the columns of a row joined by a bar; the first section is the status,
    // now 3.
    EXPECT_EQ(servidor("SELECT ID_Status_Requisicao, Data_Aprovacao_Requisicao FROM CO_Requisicao WHERE ID_Requisicao = 12").section('|', 0, 0),
              "3");
}

// One requisition goes through two attempts: a reproval that the server refuses because of a live
// quotation, then a return that it accepts once that quotation has changed status.
TEST_F(RequisicoesAprovador, ReproveListsEveryItem_ARefusalIsShownAndNoMailGoes)
{
    auto w = abrir();
    // Requisition 13 is already approved and so is not in Ana's default list, which has only 11.
    // The window's current sentence is replaced along with the data it loads.
    w->Sentenca_SQL_Atual = QStringLiteral("Select *  From CO_Requisicao  Where ID_Requisicao = 13");
    Reabrir_Tabela(w->cdsCO_Requisicao, w->Sentenca_SQL_Atual);
    const QString nome = session.main().Nome_Entidade_Atual;
    // Puts item 1 of requisition 13 into quotation 7 with status 1, which is what makes the server
    // refuse the reproval.
    session.server.exec(QStringLiteral("INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Status_Cotacao) VALUES (7, 1, 1);"
                                       "INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item)"
                                       " VALUES (1, 7, 1, 13, 1);"));
    // The two messages come at different moments: the question before the notice is written, the
    // refusal only after the notice was sent off and the command answered.
    messages.expect(Confirmation, "Confirma a Reprovação da Requisição ?", Answer::Yes)
        .expect(Information, "Existem itens desta Requisição em cotação! Operação não permitida.");
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [&](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Reprovação Requisição Nº 13");
        EXPECT_EQ(d.richEMail_Para->toPlainText(), "diego");
        // Quantities have three decimals and a comma, so 100 becomes 100,000. The service has no
        // product and hence no unit, which leaves a blank at the end of its line. The cancelled
        // service is listed as well.
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(),
                  QStringLiteral("Requisição de compras reprovada por ") + nome
                      + QStringLiteral(", referente aos itens descritos abaixo: \n\nPARAFUSO - 100,000 UN\nCONSERTO - 1,000 \n\nObservação: "));
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnReprovar_Requisicao");
    messages.verify();
    // The command did reach the server, exactly once, but since it was refused no mail was sent
    // and status 3 remains.
    EXPECT_EQ(comandos("reprovar_co_requisicao").size(), 1);
    EXPECT_TRUE(comandos("email_sender").isEmpty());
    EXPECT_EQ(servidor("SELECT ID_Status_Requisicao FROM CO_Requisicao WHERE ID_Requisicao = 13"), "3");

    // With status 5 the quotation no longer holds the item, so the same requisition can now be
    // sent back.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = 5 WHERE ID_Cotacao = 7"));
    messages.expect(Confirmation, "Confirma a Devolução da Requisição ?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Devolução de Requisição Nº 13");
        EXPECT_TRUE(d.richObservacao_Finalizado->toPlainText().startsWith(QStringLiteral("Requisição de compras devolvida por ")));
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnDevolver_ao_Remetente");
    // The command carries the user who returns the requisition, Ana (2), and not its
    // requisitioner.
    EXPECT_EQ(comandos("devolver_co_requisicao"),
              QStringList({"<devolver_co_requisicao><id_requisicao>13</id_requisicao><id_resp_devolucao>2</id_resp_devolucao>"
                           "</devolver_co_requisicao>"}));
    // A returned requisition is announced to its requisitioner, Diego, and goes back to status 1,
    // being entered.
    EXPECT_EQ(destinatarios(), QStringList({"diego"}));
    EXPECT_EQ(servidor("SELECT ID_Status_Requisicao FROM CO_Requisicao WHERE ID_Requisicao = 13"), "1");
}

TEST_F(Requisicoes, TheServerKeepsStatusesAndOtherUsersRequisitionsToItself)
{
    // Builds an update of a single column with its key and old value and applies it directly,
    // without the window, so that the rules tested are those of the server.
    const auto alterar = [&](int requisicao, const char *coluna, const vx::Value &antes, const vx::Value &depois) {
        return session.main().Conexao()->apply(
            {QStringLiteral("SCO"), QStringLiteral("dspCO_Requisicao"), 0,
             {{vx::DeltaAction::Update, {{QStringLiteral("ID_Requisicao"), vx::Value(qint64(requisicao))}, {QString::fromLatin1(coluna), antes}},
               {{QString::fromLatin1(coluna), depois}}}}});
    };
    // Requisition 10 is the user's own and is still being entered, so the refusal can only concern
    // the status column.
    const vx::ApplyResult status = alterar(10, "ID_Status_Requisicao", vx::Value(qint64(1)), vx::Value(qint64(3)));
    ASSERT_EQ(status.errors.size(), 1u);
    EXPECT_EQ(status.errors[0].message, "O campo ID_Status_Requisicao da Requisição é gravado somente pelo servidor.");
    // Requisition 15 belongs to Edu and names Ana as approver, so user 5 is neither. The column
    // itself is an ordinary one, which leaves the user as the reason.
    const vx::ApplyResult alheia = alterar(15, "Descricao_Geral_Requisicao", vx::Value(QStringLiteral("Quinze")), vx::Value(QStringLiteral("X")));
    ASSERT_EQ(alheia.errors.size(), 1u);
    EXPECT_EQ(alheia.errors[0].message, "Alteração de Requisição não permitida para o usuário atual!");
    EXPECT_EQ(servidor("SELECT ID_Status_Requisicao FROM CO_Requisicao WHERE ID_Requisicao = 10"), "1");
}

// ---- The item window ----

namespace {

// Adds the item window to the requisition fixture and keeps its session, user 5 and fixed date.
class ItensRequisicao : public Requisicoes {
protected:
    // Passes the three values that the requisition window hands over when it opens the items. The
    // status given must match the requisition in the fixture, such as 1 for 10, 2 for 11 and 3 for
    // 13. With an item number the window opens on that item; 0 asks for none in particular.
    std::unique_ptr<TfrmCO_Requisicao_Item> abrirItens(int requisicao, int status, int item = 0)
    {
        auto w = std::make_unique<TfrmCO_Requisicao_Item>(&session.main());
        w->setProperty("ID_Requisicao", requisicao);
        w->setProperty("ID_Requisicao_Item", item);
        w->setProperty("ID_Status_Requisicao", status);
        showWindow(w.get());
        return w;
    }
    // Starts a new item and fills it in but does not confirm, so the caller can check the proposed
    // number or provoke a refusal first. Cost centre 101 and quantity 2 are valid, which leaves
    // the description and the deadline as the points under test.
    void novoItem(TfrmCO_Requisicao_Item &w, const char *descricao, const QDate &prazo)
    {
        click(&w, "btnIncluir");
        typeText(w.dbedtDescricao_Item, QString::fromUtf8(descricao));
        w.cdsCO_Requisicao_Item.fieldByName("ID_Centro_Custo")->setAsInteger(101);
        w.cdsCO_Requisicao_Item.fieldByName("Quantidade_Necessaria")->setAsDecimal(vx::Decimal(2));
        // A null time given with a valid date becomes midnight, so the deadline is the start of
        // that day.
        w.cdsCO_Requisicao_Item.fieldByName("Prazo_Requisicao_Item")->setAsDateTime(QDateTime(prazo, QTime()));
    }
};

} // namespace

TEST_F(ItensRequisicao, NumbersFollowTheHighest_TheChecksOfANewItemComeInOrder)
{
    auto w = abrirItens(10, 1);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Itens de Requisições");
    // Neither product nor description is given, while the deadline is valid, so only the first
    // check can fail.
    novoItem(*w, "", QDate(2025, 3, 10));
    // The number is assigned on insertion, before saving; with no items yet it is 1.
    EXPECT_EQ(w->cdsCO_Requisicao_Item.fieldByName("ID_Requisicao_Item")->asInteger(), 1);
    messages.expect(Information, "Deve ser informado o produto ou a descrição do serviço a ser requisitado!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    typeText(w->dbedtDescricao_Item, "PINTURA DO GALPAO");
    // The day before the fixed date. The description is now filled in, so the check gets as far as
    // the deadline. The record stays open after each refusal and is corrected in place.
    w->cdsCO_Requisicao_Item.fieldByName("Prazo_Requisicao_Item")->setAsDateTime(QDateTime(QDate(2025, 3, 9), QTime()));
    messages.expect(Information, "O prazo do item da Requisição não pode ser inferior a data atual!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Midnight of 10 March lies before the fixed time of 10:15, yet it is accepted: the deadline
    // is compared by day, not by time.
    w->cdsCO_Requisicao_Item.fieldByName("Prazo_Requisicao_Item")->setAsDateTime(QDateTime(QDate(2025, 3, 10), QTime()));
    click(w.get(), "btnconfirmar"); // today is accepted
    novoItem(*w, "ITEM DOIS", QDate(2025, 3, 11));
    click(w.get(), "btnconfirmar");
    novoItem(*w, "ITEM TRES", QDate(2025, 3, 11));
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Requisicao_Item WHERE ID_Requisicao = 10 AND ID_Status_Requisicao_Item = 1"), "3");
    EXPECT_EQ(coluna(w->cdsCO_Requisicao_Item, "ID_Requisicao_Item"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(w->cdsCO_Requisicao_Item.fieldByName("ID_Requisicao_Item")->asInteger(), 3);
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir"); // the last one, 3
    messages.verify();
    EXPECT_EQ(coluna(w->cdsCO_Requisicao_Item, "ID_Requisicao_Item"), QStringList({"1", "2"}));
    EXPECT_EQ(servidor("SELECT MAX(ID_Requisicao_Item) FROM CO_Requisicao_Item WHERE ID_Requisicao = 10"), "2");
    // Item 3 was deleted and 2 is now the highest, so the next number is 3 again. A deleted number
    // at the end is reused.
    novoItem(*w, "ITEM TRES DE NOVO", QDate(2025, 3, 11));
    EXPECT_EQ(w->cdsCO_Requisicao_Item.fieldByName("ID_Requisicao_Item")->asInteger(), 3);
    click(w.get(), "btnCancelar");
}

TEST_F(ItensRequisicao, OutsideEntryNothingChanges_AnApprovedActiveItemIsCancelledByCommand)
{
    auto w = abrirItens(11, 2);
    // The three refusals are expected in the order of the three clicks below. Status 2 lets the
    // user look at the items but not insert, change or delete them.
    messages.expect(Information, "Requisição em Status que impede inclusão de Itens!")
        .expect(Information, "Requisicao em Status que impede alteração de itens!")
        .expect(Information, "Requisição em Status que impede exclusão de Itens!");
    click(w.get(), "btnIncluir");
    click(w.get(), "btnAlterar");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_FALSE(w->btnCancelar_Item->isEnabled());

    // Opened with item 2 to show that the window goes to the item requested and not to the first.
    auto aprovada = abrirItens(13, 3, 2);
    EXPECT_EQ(aprovada->cdsCO_Requisicao_Item.fieldByName("ID_Requisicao_Item")->asInteger(), 2);
    EXPECT_FALSE(aprovada->btnCancelar_Item->isEnabled()); // already cancelled
    // The cost centre is shown as the description of its group followed by its own.
    EXPECT_EQ(aprovada->edtDescricao_CC->text(), "ADMINISTRACAO - CONTABILIDADE");
    // Moving to item 1, which is still active, turns the cancel button on; it depends on the
    // current item as well as on the approved requisition.
    aprovada->cdsCO_Requisicao_Item.first();
    EXPECT_EQ(aprovada->edtProduto->text(), "PARAFUSO");
    ASSERT_TRUE(aprovada->btnCancelar_Item->isEnabled());
    messages.expect(Confirmation, "Deseja realmente cancelar o Item da Requisição?", Answer::Yes);
    aprovada->btnCancelar_Item->click();
    messages.verify();
    EXPECT_EQ(comandos("cancelar_co_requisicao_item"),
              QStringList({"<cancelar_co_requisicao_item><id_requisicao>13</id_requisicao><id_requisicao_item>1</id_requisicao_item>"
                           "</cancelar_co_requisicao_item>"}));
    // The item is not deleted but gets status 2, and the button goes off without the window being
    // reopened.
    EXPECT_EQ(servidor("SELECT ID_Status_Requisicao_Item FROM CO_Requisicao_Item WHERE ID_Requisicao = 13 AND ID_Requisicao_Item = 1"), "2");
    EXPECT_FALSE(aprovada->btnCancelar_Item->isEnabled());
}

TEST_F(ItensRequisicao, TheRequisitionWindowOpensItsItemsWithNumberItemAndStatus)
{
    // Requisition 11 is used because it has an item to double-click; 10 has none.
    auto w = abrir(11);
    int requisicao = 0, item = 0, status = 0;
    modals.expect("TfrmCO_Requisicao_Item", [&](QWidget &janela) {
        // The cast to a reference throws if another kind of window appears, so the test cannot go
        // on with the wrong one.
        auto &itens = dynamic_cast<TfrmCO_Requisicao_Item &>(janela);
        requisicao = itens.ID_Requisicao;
        item = itens.ID_Requisicao_Item;
        status = itens.ID_Status_Requisicao;
        // The values are copied out first, and closing the window ends the modal call so that the
        // double-click can return.
        janela.close();
    });
    w->dbgRequisicao_Item->onDoubleClick();
    modals.verify();
    EXPECT_EQ(requisicao, 11);
    EXPECT_EQ(item, 1);
    EXPECT_EQ(status, 2);
}
