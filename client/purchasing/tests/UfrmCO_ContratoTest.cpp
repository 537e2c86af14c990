// Purchase contracts: the default list and the contracts a step keeps in it, the workflow
// buttons, the approval, reproval and return notices written before the command (delivered
// only when the server took it), the confirm's checks, the server's own checks of the commands
// and of the apply, and the contract search.

#include "client/purchasing/UfrmCO_Contrato.h"
#include "client/purchasing/UfrmCO_Contrato_Item_Lista_de_Recebimento.h"
#include "client/purchasing/UfrmProcura_CO_Contrato.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/system/Clock.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "tests/support/Ui.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Users 1 (the session's, superior Ana Souza), 2 Ana, 5 Diego, 6 Edu. Contracts of company 1:
// 7 Diego's waiting for the user's approval (two items), 8 the user's own being entered, 9
// Diego's active one with a receipt waiting for the user's approval, 10 Diego's waiting for
// Edu, 12 the user's own active one; 11 an active contract of company 2 for supplier 43.
const QString kCT_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai, ID_Grupo_Entidade) VALUES
  (1, 'Usuário', 'usuario', 2, 3), (2, 'Ana Souza', 'ana', NULL, 2), (5, 'Diego Ávila', 'diego', 1, 3), (6, 'Edu', 'edu', 5, 3);
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (2, 1, 'S');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 17, 'S');
INSERT INTO PG_Parametro (ID_Empresa, ID_RespSist_Diretoria) VALUES (1, 2);
INSERT INTO CO_Status_Contrato (ID_Status_Contrato, Descricao_Status_Contrato) VALUES
  (1, 'Não Finalizado'), (2, 'Aguardando Aprovação'), (3, 'Ativo'), (4, 'Reprovado'), (5, 'Cancelado');
INSERT INTO CO_Status_Contrato_Item_Receb (ID_Status_Contrato_Item_Receb, Descr_Status_Contrato_Receb) VALUES
  (1, 'Aguardando Aprovação'), (2, 'Aprovado');
INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra) VALUES (1, 'Nacional'), (2, 'Importação');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (2, 1, '30 DIAS'), (3, 1, '60 DIAS');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES
  (40, 1, 'Papelaria Beta', '74185296000107'), (41, 1, 'Forn Um', '11111111000111'), (42, 1, 'Usiminas', '60894730000105'),
  (43, 2, 'Forn da Filial', '22222222000122'), (44, 1, 'Forn Ativo', '33333333000133'), (45, 1, 'Forn Livre', '44444444000144');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES (8, 1, 'LUVA DE RASPA', 'PC');
INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, Data_Inicial_Contrato, Data_Final_Contrato,
                         Data_Inclusao_Contrato, ID_Resp_Inclusao_Contrato, ID_Resp_Aprovacao_Contrato, ID_Status_Contrato, ID_Origem_Compra,
                         Data_Aprovacao_Contrato) VALUES
  (7, 1, 40, 2, '2025-01-01 00:00:00', '2025-12-31 00:00:00', '2024-12-16 14:20:05', 5, 1, 2, 1, NULL),
  (8, 1, 41, 2, '2025-02-01 00:00:00', '2025-03-15 00:00:00', '2025-01-20 08:00:00', 1, 2, 1, 1, NULL),
  (9, 1, 42, 2, '2025-03-15 00:00:00', '2025-04-30 00:00:00', '2025-01-21 08:00:00', 5, 1, 3, 1, '2025-01-22 10:00:00'),
  (10, 1, 45, 2, '2025-01-01 00:00:00', '2025-06-30 00:00:00', '2025-01-22 08:00:00', 5, 6, 2, 1, NULL),
  (11, 2, 43, 2, '2025-01-01 00:00:00', '2025-06-30 00:00:00', '2025-01-23 08:00:00', 6, 5, 3, 1, '2025-01-24 10:00:00'),
  (12, 1, 44, 2, '2025-01-01 00:00:00', '2025-06-30 00:00:00', '2025-01-24 08:00:00', 1, 2, 3, 1, '2025-01-25 10:00:00');
INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa, ID_Produto, Descricao_Contrato_Item, Preco_Unitario_Contrato_Item,
                              Aliquota_ICMS_Contrato_Item, Aliquota_IPI_Contrato_Item) VALUES
  (7, 1, 1, 8, 'LUVA DE RASPA', 9.00, 18.00, 5.00), (7, 2, 1, NULL, 'MANUTENÇÃO', 350.50, 0, 0), (9, 1, 1, 8, 'LUVA DE RASPA', 8.50, 18, 5),
  (9, 2, 1, 8, 'LUVA DE RASPA', 8.00, 18, 5);
INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item,
                                          ID_RespAprov_Contrato_ItemRec, Receb_Contrato_Item_Efetuado, ID_Status_Contrato_Item_Receb) VALUES
  (90, 1, 9, 1, 1, 'N', 1);
)");

// Base fixture: user 1 in company 1 with the contract menu item granted. Each test starts from the
// same rows, so the contract numbers and statuses above can be relied on throughout.
class Contratos : public ::testing::Test {
protected:
    explicit Contratos(int usuario = 1) : session(kCT_Fixture, 1, usuario) { session.server.grant({"CO_Contrato"}); }

    // With no number the window stays on the row it opened with. A number must belong to the
    // user's default list (7, 8, 9 or 12), because the search runs over the rows already loaded.
    std::unique_ptr<TfrmCO_Contrato> abrir(int contrato = 0)
    {
        auto w = std::make_unique<TfrmCO_Contrato>(&session.main());
        showWindow(w.get());
        if (contrato > 0)
            w->cdsCO_Contrato.locate(QStringLiteral("ID_Contrato"), vx::Value(qint64(contrato)));
        return w;
    }
    // Reads the database behind the server directly, so a check through it shows what was stored
    // and not what the window's dataset believes.
    QString servidor(const QString &sql) { return session.server.value(sql); }
    // Command texts that contain the given name. An empty result means no such command reached the
    // server, which is how the tests prove that a step was given up.
    QStringList comandos(const char *nome) { return session.server.commandTexts().filter(QString::fromLatin1(nome)); }
    QStringList destinatarios() { return Destinatarios_dos_EMails(session.server); }
    // The contract's own visible and enabled buttons, as a text.
    static QString botoes(TfrmCO_Contrato &w)
    {
        // The order of the names follows this list, not the screen. A button that is visible but
        // disabled is left out. Qt reports a widget in a hidden window as not visible, so the
        // window must have been shown, as abrir does.
        QStringList b;
        for (QPushButton *p : {w.btnFinalizar, w.btnAprova_Contrato, w.btnReprova_Contrato, w.btnDevolve_Contrato, w.btnCancelar_Contrato,
                               w.btnRecebimento})
            if (p->isVisible() && p->isEnabled())
                b << p->text();
        // The label comes last and stands for a receipt awaiting approval.
        if (w.lbAguardando_Aprovacao->isVisible())
            b << QStringLiteral("Aguardando");
        return b.join(QLatin1Char(','));
    }

    ClientSession session;
    Messages messages;
    Modals modals;
};

} // namespace

TEST_F(Contratos, TheListHoldsTheUsersOwnThoseWaitingForHimAndTheActiveWithHisReceipts)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Contratos de Compra");
    // Contract 7 waits for user 1, 8 and 12 were entered by him, and 9 is active with receipt 90
    // waiting for him. Contract 10 waits for user 6, and 11 was entered by 6 and approved by 5, so
    // neither belongs here.
    EXPECT_EQ(coluna(w->cdsCO_Contrato, "ID_Contrato"), QStringList({"7", "8", "9", "12"}));
    w->cdsCO_Contrato.locate(QStringLiteral("ID_Contrato"), vx::Value(qint64(7)));
    EXPECT_EQ(w->edtFornecedor->text(), "Papelaria Beta");
    // The number is stored as fourteen bare digits; the mask is added for display.
    EXPECT_EQ(w->edtCNPJ->text(), "74.185.296/0001-07");
    EXPECT_EQ(w->edtResponsavel_Inclusao->text(), "Diego Ávila");
    EXPECT_EQ(w->edtResponsavel_Aprovacao->text(), "Usuário");
    EXPECT_EQ(w->edtCondicao_Pagamento->text(), "30 DIAS");
    EXPECT_EQ(coluna(w->cdsCO_Contrato_Item, "Descricao_Item"), QStringList({"LUVA DE RASPA", "MANUTENÇÃO"}));
    w->cdsCO_Contrato_Item.last();
    EXPECT_EQ(w->cdsCO_Contrato_Item.fieldByName("Preco_Unitario_Contrato_Item")->displayText(), "350,50");
}

TEST_F(Contratos, TheButtonsFollowStatusUserBehaviourAndReceipts)
{
    auto w = abrir();
    // Moves the open window to a contract and reads its buttons, so the checks below also show
    // that the buttons are worked out again when the row changes.
    const auto em = [&](int contrato) {
        w->cdsCO_Contrato.locate(QStringLiteral("ID_Contrato"), vx::Value(qint64(contrato)));
        return botoes(*w);
    };
    EXPECT_EQ(em(7), "Aprovar,Reprovar,Devolver");
    EXPECT_EQ(em(8), ""); // his own, without items
    // Contract 9 is active with user 1 as its approver. While receipt 90 is pending he may still
    // reprove or return it, and cancelling is not offered.
    EXPECT_EQ(em(9), "Reprovar,Devolver,Recebimento,Aguardando");
    EXPECT_EQ(em(12), "Cancelar,Recebimento");
    // Two changes behind the open window: receipt 90 becomes done and approved, and contract 8
    // gets its first item. The cursor stands on 12 at this point, so the next call is a real move
    // to 9, which now offers cancelling in place of reproving and returning.
    session.server.exec(QStringLiteral("UPDATE CO_Contrato_Item_Recebimento SET Receb_Contrato_Item_Efetuado = 'S', ID_Status_Contrato_Item_Receb = 2;"
                                       "INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa) VALUES (8, 1, 1);"));
    EXPECT_EQ(em(9), "Cancelar,Recebimento");
    EXPECT_EQ(em(8), "Finalizar");
    EXPECT_EQ(em(12), "Cancelar,Recebimento");

    // Without behaviour 17 nobody sees the cancellation.
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento"));
    // A second window is opened once the behaviour rows are gone. Contract 12 showed
    // "Cancelar,Recebimento" before and now keeps just the receipts button.
    auto sem = abrir(12);
    EXPECT_EQ(botoes(*sem), "Recebimento");
}

TEST_F(Contratos, Approve_GivenUpSendsNothing_WrittenSendsTheCommandKeepsTheContractAndMailsInOrder)
{
    auto w = abrir(7);
    // First pass: the question is answered with yes, but the notice is then cancelled. Both
    // answers are queued before the click, because the click runs the whole dialogue before it
    // returns.
    messages.expect(Confirmation, "Confirma Aprovação do Contrato ?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        // Only the start of the subject is compared, as more text follows the dash. The subject is
        // locked, and the recipients are the logins of the creator and the approver.
        EXPECT_TRUE(d.editAssunto_EMail->text().startsWith(QStringLiteral("Contrato de Compra Nº 7 Aprovado - ")));
        EXPECT_FALSE(d.editAssunto_EMail->isEnabled());
        EXPECT_EQ(d.richEMail_Para->toPlainText(), "diego;usuario");
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(),
                  QStringLiteral("Contrato de Compra aprovado por Usuário\n\nFornecedor: Papelaria Beta\n\nResponsável Inclusão: Diego Ávila\n\n"
                                 "Condição de Pagamento: 30 DIAS\n\nVigência: 01/01/2025 até 31/12/2025\n\n"
                                 "Referente aos itens descritos abaixo: \n\n\nLUVA DE RASPA - Preço Unitário R$9,00\n\n"
                                 "MANUTENÇÃO - Preço Unitário R$350,50\n"));
        click(&d, "btnCancelar");
    });
    click(w.get(), "btnAprova_Contrato");
    modals.verify();
    // Giving up the notice stops the approval as well: neither the command nor a mail goes out,
    // status 2 remains, and Aprovacao is false again for the next attempt.
    EXPECT_TRUE(comandos("aprovar_co_contrato").isEmpty());
    EXPECT_TRUE(comandos("email_sender").isEmpty());
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato FROM CO_Contrato WHERE ID_Contrato = 7"), "2");
    EXPECT_FALSE(w->Aprovacao);

    // Second pass in the same window, which proves that the cancelled attempt left nothing behind
    // that blocks a new one.
    messages.expect(Confirmation, "Confirma Aprovação do Contrato ?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        d.chek_ComCopiaOculta->setChecked(true);
        // The extra recipients are held as user ids in text form; "6" turns up as Edu's login
        // among the recipients below.
        d.Vetor_E_Mail_Para = {QStringLiteral("6")};
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnAprova_Contrato");
    messages.verify();
    // The command appears exactly once although the button was clicked twice. In the recipients
    // that follow, "usuario" appears twice because user 1 is both sender and approver: repeats are
    // not merged. Ana comes from the company's ID_RespSist_Diretoria parameter.
    EXPECT_EQ(comandos("aprovar_co_contrato"), QStringList({"<aprovar_co_contrato><id_contrato>7</id_contrato></aprovar_co_contrato>"}));
    // The sender (blind copy), "Para", the creator, the approver, the board.
    EXPECT_EQ(destinatarios(), QStringList({"usuario", "edu", "diego", "usuario", "ana"}));
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato FROM CO_Contrato WHERE ID_Contrato = 7"), "3");
    // Once approved, contract 7 no longer waits for the user, was not entered by him and has no
    // receipt for him, so the default conditions would drop it. The added "or ID_Contrato = 7"
    // keeps it in view. The match includes the two spaces before "Order By".
    EXPECT_TRUE(w->Sentenca_SQL_Padrao.contains(QStringLiteral("A.ID_Status_Contrato = 2)) or ID_Contrato = 7  Order By")));
    EXPECT_EQ(coluna(w->cdsCO_Contrato, "ID_Contrato"), QStringList({"7", "8", "9", "12"}));
    // The list was read again, yet the cursor is still on the contract just approved and shows the
    // server's new status. The approval date was NULL in the fixture.
    EXPECT_EQ(w->cdsCO_Contrato.fieldByName("ID_Contrato")->asInteger(), 7);
    EXPECT_EQ(w->cdsCO_Contrato.fieldByName("ID_Status_Contrato")->asInteger(), 3);
    EXPECT_FALSE(w->cdsCO_Contrato.fieldByName("Data_Aprovacao_Contrato")->isNull());
}

TEST_F(Contratos, Reprove_HasNoBoard_ReturnGivenUpFails_ReturnWrittenGoesBackToTheCreator)
{
    auto w = abrir(7);
    messages.expect(Confirmation, "Confirma Reprovação do Contrato ?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        // The reproval subject is compared whole, since nothing follows the last word as it does
        // in an approval.
        EXPECT_EQ(d.editAssunto_EMail->text(), "Contrato de Compra Nº 7 Reprovado");
        EXPECT_TRUE(d.richObservacao_Finalizado->toPlainText().startsWith(QStringLiteral("Contrato de Compra Reprovado por Usuário\n\n")));
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnReprova_Contrato");
    messages.verify();
    EXPECT_EQ(comandos("reprovar_co_contrato"), QStringList({"<reprovar_co_contrato><id_contrato>7</id_contrato></reprovar_co_contrato>"}));
    // Just the creator and the approver: no blind copy was ticked, no extra recipient was chosen,
    // and Ana, who was told of the approval, is not told of a reproval.
    EXPECT_EQ(destinatarios(), QStringList({"diego", "usuario"}));
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato FROM CO_Contrato WHERE ID_Contrato = 7"), "4");
    EXPECT_EQ(w->cdsCO_Contrato.fieldByName("ID_Contrato")->asInteger(), 7); // kept in the list
    // Contract 7 is now in status 4, where this user has no step left to take.
    EXPECT_EQ(botoes(*w), "");

    auto x = abrir(9);
    // The two messages are expected in this order: the question first, then the failure once the
    // notice is cancelled. Giving up an approval, by contrast, brings no such message in the test
    // above.
    messages.expect(Confirmation, "O Contrato será Devolvido e será enviado um E-mail notificando o solicitante.\rConfirma a Operação?", Answer::Yes)
        .expect(Information, "Falha no envio do Email");
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) { click(&d, "btnCancelar"); });
    click(x.get(), "btnDevolve_Contrato");
    messages.verify();
    EXPECT_TRUE(comandos("devolver_co_contrato").isEmpty());

    // The same return again, this time with the notice sent. The text names the creator and the
    // date of entry, stored as 2025-01-21 and written 21/01/2025.
    messages.expect(Confirmation, "O Contrato será Devolvido e será enviado um E-mail notificando o solicitante.\rConfirma a Operação?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Contrato de Compra Nº 9 Devolvido");
        EXPECT_TRUE(d.richObservacao_Finalizado->toPlainText().startsWith(
            QStringLiteral("Contrato Requisitado por Diego Ávila, em 21/01/2025 foi devolvido por Usuário referente aos itens descritos abaixo: \n")));
        click(&d, "btnEnviar");
    });
    click(x.get(), "btnDevolve_Contrato");
    messages.verify();
    // From active (3) the contract falls back to 1, the status of one still being entered, so its
    // creator can work on it again.
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato FROM CO_Contrato WHERE ID_Contrato = 9"), "1");
}

TEST_F(Contratos, FinaliseAndCancel_SendTheirCommandAndShowTheNewStatus)
{
    // In the fixture contract 8 has no items and so no Finalizar button. The item has to exist
    // before the window opens on 8.
    session.server.exec(QStringLiteral("INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa) VALUES (8, 1, 1);"));
    auto w = abrir(8);
    messages.expect(Confirmation, "Confirma finalização do contrato?", Answer::Yes);
    click(w.get(), "btnFinalizar");
    messages.verify();
    EXPECT_EQ(comandos("finalizar_co_contrato"), QStringList({"<finalizar_co_contrato><id_contrato>8</id_contrato></finalizar_co_contrato>"}));
    EXPECT_EQ(w->cdsCO_Contrato.fieldByName("ID_Contrato")->asInteger(), 8);
    // The dataset already shows status 2 with the cursor still on 8, so the window has read the
    // row again after the command. With status 1 gone, the button goes too.
    EXPECT_EQ(w->cdsCO_Contrato.fieldByName("ID_Status_Contrato")->asInteger(), 2);
    EXPECT_FALSE(w->btnFinalizar->isVisible());

    // The same window moves on to 12, an active contract of the user's own, which the fixture's
    // behaviour 17 lets him cancel.
    w->cdsCO_Contrato.locate(QStringLiteral("ID_Contrato"), vx::Value(qint64(12)));
    messages.expect(Confirmation, "Confirma cancelamento do contrato?", Answer::Yes);
    click(w.get(), "btnCancelar_Contrato");
    messages.verify();
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato FROM CO_Contrato WHERE ID_Contrato = 12"), "5");
    // The cancelled contract stays listed and current: the default list includes the user's own
    // contracts whatever their status, as 8, 12 and now this one show.
    EXPECT_EQ(w->cdsCO_Contrato.fieldByName("ID_Contrato")->asInteger(), 12);
}

TEST_F(Contratos, Confirm_AnActiveContractElsewhereRefusesANewOne_TheActiveOneItselfSaves_TheOriginMustNotHaveExpired)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    // The new contract is filled in on insert: the approver is the user's superior, taken from
    // ID_Entidade_Pai = 2, and the creator is the user himself.
    EXPECT_EQ(w->edtResponsavel_Aprovacao->text(), "Ana Souza");
    EXPECT_EQ(w->edtResponsavel_Inclusao->text(), session.main().Nome_Entidade_Atual);
    EXPECT_TRUE(w->btnProcura_Fornecedor->isEnabled());
    // Supplier 43 has its active contract, 11, in company 2 while this one is entered in company
    // 1, so the refusal shows that the check looks across companies.
    w->cdsCO_Contrato.fieldByName("ID_Terceiro")->setAsInteger(43);
    w->cdsCO_Contrato.fieldByName("ID_Condicao_Pagamento")->setAsInteger(2);
    messages.expect(Information, "Já existe um Contrato Ativo para este Terceiro. Verifique!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The refusal leaves the record in insert, so the fields can be corrected and the same record
    // confirmed again below.
    EXPECT_EQ(w->cdsCO_Contrato.state(), vx::DataSetState::Insert);

    // Origin 2: an entry that expired yesterday refuses, one expiring today saves.
    const QDate hoje = vx::today();
    // The dates are worked out from today, so the result does not depend on when the test runs.
    // This one is yesterday at midnight.
    session.server.exec(QStringLiteral("INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Data_Expiracao) VALUES (45, 2, '%1')")
                            .arg(hoje.addDays(-1).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")));
    // Supplier 45 does have contract 10, but that one is waiting for approval and not active, so
    // the rule about active contracts lets the new one pass and the origin is what gets refused.
    w->cdsCO_Contrato.fieldByName("ID_Terceiro")->setAsInteger(45);
    w->cdsCO_Contrato.fieldByName("ID_Origem_Compra")->setAsInteger(2);
    messages.expect(Information, "Origem da Compra não disponível para este Fornecedor. Contatar Depto. Fiscal!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The expiry is now today at 00:00, a moment already past for nearly the whole day. It must
    // still be accepted, so the comparison goes by day and not by time.
    session.server.exec(QStringLiteral("UPDATE PG_Origem_Compra_Terceiro SET Data_Expiracao = '%1'")
                            .arg(hoje.toString(Qt::ISODate) + QStringLiteral(" 00:00:00")));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(w->cdsCO_Contrato.state(), vx::DataSetState::Browse);
    // The digits read in order: company 1, status 1, creator 1, approver 2, origin 2. Contract 10
    // is excluded because it has the same supplier.
    EXPECT_EQ(servidor("SELECT ID_Empresa || ID_Status_Contrato || ID_Resp_Inclusao_Contrato || ID_Resp_Aprovacao_Contrato || ID_Origem_Compra"
                       " FROM CO_Contrato WHERE ID_Terceiro = 45 AND ID_Contrato <> 10"),
              "11122");
    EXPECT_EQ(w->cdsCO_Contrato.fieldByName("ID_Terceiro")->asInteger(), 45); // the last row, the new contract
    EXPECT_FALSE(w->btnProcura_Fornecedor->isEnabled());

    // The active contract itself: only the payment condition, and a change asks approval again.
    w->cdsCO_Contrato.locate(QStringLiteral("ID_Contrato"), vx::Value(qint64(12)));
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->btnProcura_Cond_Pagto->isEnabled());
    EXPECT_FALSE(w->btnProcura_Fornecedor->isEnabled());
    EXPECT_FALSE(w->dbdeData_Inicial_Contrato->isEnabled());
    // Confirmed without a change, the contract keeps status 3. Supplier 44 does have an active
    // contract, but it is this very one, so the check has to leave out the record being saved.
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato FROM CO_Contrato WHERE ID_Contrato = 12"), "3");
    click(w.get(), "btnAlterar");
    // Changing the condition from 2 to 3 sends the contract back for approval: status 3 becomes 2,
    // read below as "2-3", status first and condition second.
    w->cdsCO_Contrato.fieldByName("ID_Condicao_Pagamento")->setAsInteger(3);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato || '-' || ID_Condicao_Pagamento FROM CO_Contrato WHERE ID_Contrato = 12"), "2-3");

    // Another status is not changed; a contract with items is not deleted.
    w->cdsCO_Contrato.locate(QStringLiteral("ID_Contrato"), vx::Value(qint64(7)));
    // Contract 7 meets both refusals: it is in status 2, and it has two items. The messages are
    // queued in the order of the two clicks.
    messages.expect(Information, "Impossível Realizar esta Operação! Contrato em Status que Impossibilita Alteração!")
        .expect(Information, "Impossível Excluir o Contrato! Existem itens cadastrados para o mesmo!");
    click(w.get(), "btnAlterar");
    click(w.get(), "btnExcluir");
    messages.verify();
}

TEST_F(Contratos, TheReceiptsButtonOpensTheContractsReceiptsAwaitingApproval)
{
    auto w = abrir(9);
    modals.expect<TfrmCO_Contrato_Item_Lista_de_Recebimento>("TfrmCO_Contrato_Item_Lista_de_Recebimento",
                                                             [](TfrmCO_Contrato_Item_Lista_de_Recebimento &l) {
                                                                 EXPECT_EQ(l.lbFornecedor->text(), "Usiminas");
                                                                 EXPECT_EQ(coluna(l.cdsLista_Contrato_Item_Recebimento, "ID_Contrato_Item_Recebimento"),
                                                                           QStringList({"90"}));
                                                                 // The receipts window is modal, so it must be closed
                                                                 // here for the click on btnRecebimento to return.
                                                                 l.close();
                                                             });
    click(w.get(), "btnRecebimento");
    modals.verify();
    // Receipt 90 was looked at but not approved, so the buttons are the same as before the visit.
    EXPECT_EQ(botoes(*w), "Reprovar,Devolver,Recebimento,Aguardando");
}

TEST_F(Contratos, TheServerChecksWhoActs_AndKeepsTheStatusesToItself)
{
    // Contract 10 waits for Edu: the user cannot approve it, whatever the command says.
    const auto enviar = [&](const QString &texto) { return Executar_Comando(Enviar_Comando_SCO, texto); };
    // The command goes straight to the server with no window involved, so none of the window's
    // checks can be what stops it. This kind of refusal comes back as text in Recusa, not as an
    // exception.
    const Resposta_Comando alheio = enviar(QStringLiteral("<aprovar_co_contrato><id_contrato>10</id_contrato></aprovar_co_contrato>"));
    EXPECT_EQ(alheio.Recusa, "Somente o responsável pela aprovação pode aprovar, reprovar ou devolver o Contrato!");
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato FROM CO_Contrato WHERE ID_Contrato = 10"), "2");
    // Contract 9 was entered by Diego. User 1 is its approver, which gives him no right to
    // finalise it.
    const Resposta_Comando finalizar = enviar(QStringLiteral("<finalizar_co_contrato><id_contrato>9</id_contrato></finalizar_co_contrato>"));
    EXPECT_EQ(finalizar.Recusa, "Somente o responsável pela inclusão pode finalizar o Contrato!");

    // Builds an update of a single column by hand and applies it through the contract provider:
    // the key with the old value first, then the new value. This reaches the server's checks on
    // saving without going through the window.
    const auto alterar = [&](int contrato, const char *coluna, const vx::Value &antes, const vx::Value &depois) {
        return session.main().Conexao()->apply(
            {QStringLiteral("SCO"), QStringLiteral("dspCO_Contrato"), 0,
             {{vx::DeltaAction::Update, {{QStringLiteral("ID_Contrato"), vx::Value(qint64(contrato))}, {QString::fromLatin1(coluna), antes}},
               {{QString::fromLatin1(coluna), depois}}}}});
    };
    const vx::ApplyResult ativar = alterar(8, "ID_Status_Contrato", vx::Value(qint64(1)), vx::Value(qint64(3)));
    // Asserted rather than expected, because the next line reads the first error and there must be
    // one.
    ASSERT_EQ(ativar.errors.size(), 1u);
    EXPECT_EQ(ativar.errors[0].message, "O Status do Contrato é alterado somente pelo servidor.");
    // Supplier 41 has no active contract, so the reason for refusing is that 12 is active itself
    // and may change nothing but its payment condition.
    const vx::ApplyResult fornecedor = alterar(12, "ID_Terceiro", vx::Value(qint64(44)), vx::Value(qint64(41)));
    ASSERT_EQ(fornecedor.errors.size(), 1u);
    EXPECT_EQ(fornecedor.errors[0].message, "Contrato Ativo: somente a Condição de Pagamento pode ser alterada!");
    // A second active contract of a supplier is refused by the server too.
    const vx::ApplyResult outro = alterar(8, "ID_Terceiro", vx::Value(qint64(41)), vx::Value(qint64(43)));
    // Contract 8 is still being entered, so its supplier may be changed as such; what stops it is
    // contract 11, active for supplier 43 in the other company.
    ASSERT_EQ(outro.errors.size(), 1u);
    EXPECT_EQ(outro.errors[0].message, "Já existe um Contrato Ativo para este Terceiro. Verifique!");
    // After the two refused changes to contract 8, both its status and its supplier are as the
    // fixture set them.
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato || '-' || ID_Terceiro FROM CO_Contrato WHERE ID_Contrato = 8"), "1-41");

    // Without the menu item the commands are refused.
    session.server.exec(QStringLiteral("DELETE FROM CA_Modulo_Menu_Entidade"));
    // With an item, in status 1 and entered by this user, contract 8 could be finalised. The
    // missing menu right is then the one thing left to stop it, and it raises an exception instead
    // of filling Recusa.
    session.server.exec(QStringLiteral("INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa) VALUES (8, 1, 1);"));
    EXPECT_THROW(enviar(QStringLiteral("<finalizar_co_contrato><id_contrato>8</id_contrato></finalizar_co_contrato>")), vx::ConnectionError);
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato FROM CO_Contrato WHERE ID_Contrato = 8"), "1");
}

// ---- The contract search ----

namespace {

// Adds the search window to the contract fixture, plus a dataset of its own on which the resulting
// SQL is run.
class ProcuraContratos : public Contratos {
protected:
    QString procurar(const std::function<void(TfrmProcura_CO_Contrato &)> &criterios)
    {
        // The window is shown without being modal, so the criteria can be set between opening and
        // filtering. The sentence is copied out before the window goes at the end of the function.
        TfrmProcura_CO_Contrato p(&session.main());
        showWindow(&p);
        criterios(p);
        click(&p, "btnFiltrar");
        return p.Sentenca_SQL;
    }
    // Runs the sentence against the server, so a test can check the rows it brings and not just
    // its wording.
    QStringList contratos(const QString &sentenca)
    {
        Reabrir_Tabela(lista, sentenca);
        return coluna(lista, "ID_Contrato");
    }
    vx::ClientDataSet lista{QStringLiteral("cdsLista")};
    // The session is built with the base fixture, so its connection is ready by the time SetUp
    // binds the list to it.
    void SetUp() override { lista.bind(session.main().Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Contrato")); }
};

} // namespace

TEST_F(ProcuraContratos, NoCriterionListsTheDefault_ValidityBoundsTheEnd_ProductOnce_OtherCreatorsOnlyWith63)
{
    messages.expect(Information, "Não foi informado nenhum Critério de Seleção. Todos os registros serão exibidos");
    // An empty sentence is how the search says that no criterion was given; the contract window
    // answers it with its default list, as the last test shows.
    EXPECT_EQ(procurar([](TfrmProcura_CO_Contrato &) {}), "");
    messages.verify();

    // Both bounds apply to the end date. The upper one runs to 23:59:59 so that the last day
    // counts in full. Contract 8 ends on 15/03 and is inside; 7 and 12 end in December and June.
    const QString validade = procurar([](TfrmProcura_CO_Contrato &p) {
        p.edtInicial_Validade->setDate(QDate(2025, 3, 1));
        p.edtFinal_Validade->setDate(QDate(2025, 3, 31));
    });
    EXPECT_TRUE(validade.contains(QStringLiteral("A.Data_Final_Contrato >= '20250301' and A.Data_Final_Contrato <= '20250331 23:59:59'")));
    EXPECT_EQ(contratos(validade), QStringList({"8"})); // 9 starts on 15/03 and ends in April

    const QString produto = procurar([](TfrmProcura_CO_Contrato &p) {
        p.ID_Produto = 8;
        p.edtProduto->setText(QStringLiteral("LUVA DE RASPA"));
    });
    // Contract 9 has two items with product 8 and is still listed once, so the product criterion
    // must not multiply the contracts by their items.
    EXPECT_EQ(contratos(produto), QStringList({"7", "9"}));

    // Contract 10 is Diego's, waiting for Edu.
    const auto numero = [](TfrmProcura_CO_Contrato &p) { p.edtID_Contrato->setValue(vx::Decimal(10)); };
    // Asking for the number outright does not help: the limit on other people's contracts is added
    // to the criteria. With behaviour 63 granted, the same search finds contract 10.
    EXPECT_EQ(contratos(procurar(numero)), QStringList());
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                       " VALUES (1, 1, 63, 'S')"));
    EXPECT_EQ(contratos(procurar(numero)), QStringList({"10"}));
}

TEST_F(ProcuraContratos, TheContractWindowListsWhatTheSearchReturns_OrItsDefault)
{
    auto w = abrir();
    // Here the search runs as a modal window opened by the contract window's own button, which
    // then shows the rows of the sentence it gets back.
    modals.expect<TfrmProcura_CO_Contrato>("TfrmProcura_CO_Contrato", [](TfrmProcura_CO_Contrato &p) {
        p.edtID_Contrato->setValue(vx::Decimal(12));
        click(&p, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsCO_Contrato, "ID_Contrato"), QStringList({"12"}));
    // The list is narrowed to contract 12 at this point, so getting all four back shows that an
    // empty search restores the default instead of keeping the previous filter.
    messages.expect(Information, "Não foi informado nenhum Critério de Seleção. Todos os registros serão exibidos");
    modals.expect<TfrmProcura_CO_Contrato>("TfrmProcura_CO_Contrato", [](TfrmProcura_CO_Contrato &p) { click(&p, "btnFiltrar"); });
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsCO_Contrato, "ID_Contrato"), QStringList({"7", "8", "9", "12"}));
}
