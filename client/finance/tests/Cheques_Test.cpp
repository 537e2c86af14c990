// The cheque windows: the received cheques of the group deposited in an account of groups 2, 5,
// 6, 7 (the checks in order, one "titulo" per marked row, the server's refusal shown), the issued
// cheques cleared and the liquidated ones returned, each posted by the server.

#include "client/finance/UfrmFI_Compensacao_Cheques_Emitidos.h"
#include "client/finance/UfrmFI_Deposito_de_Cheques_Recebidos.h"
#include "client/finance/UfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos.h"
#include "client/finance/UfrmProcura_Conta_Arvore.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 of one group, 3 of none. Received cheques: 20 (1234/03, 300,00) of company
// 1 and 21 (1234/12, 200,00) of company 2 open; 22 open with balance 0; 23 liquidated in account
// 50 (due 31/03/2024 18:00); 25 of company 3. Issued cheques open: 24 (4321/01, 500,00) and 26
// (4321/02, 60,00) on account 3 drawn on 50, 27 (4321/03, 40,00) of company 2 drawn on its 50.
const char *const kCheques = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo'), (2, 'Outro');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1), (3, 'Outra', 2);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (7, 1, 'Beta');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (2, 'Cheques a Receber'), (6, 'Cheques Emitidos');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (2, 'Cobrança Simples'), (5, 'Conta Corrente'), (7, 'Caixa'),
  (8, 'Cheques'), (11, 'Carteira CP');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 3, 'Carteira CP', 11), (1, 5, 'Cheques', 8),
  (1, 50, 'Banco c/c', 5), (1, 51, 'Caixa', 7), (2, 5, 'Cheques', 8), (2, 50, 'Banco da Filial', 5), (3, 5, 'Cheques', 8);
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (6, 'Tesouraria');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (18, 'Compensado'), (19, 'Devolvido'),
  (21, 'Depositado');
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo, Data_Emissao,
  Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Saldo, Multa_Saldo, ID_Empresa_Conta, ID_Conta,
  ID_Empresa_Conta_Debito_Credito, ID_Conta_Debito_Credito, Observacao_Titulo) VALUES
  (20, 1, 2, 7, '1234', '03', '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 300, 300, 0, 0, 1, 5, NULL, NULL, NULL),
  (21, 2, 2, 7, '1234', '12', '2024-03-01 00:00:00', '2024-03-20 00:00:00', 1, 200, 200, 0, 0, 2, 5, NULL, NULL, NULL),
  (22, 1, 2, 7, '1234', '05', '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 100, 0, 0, 0, 1, 5, NULL, NULL, NULL),
  (23, 1, 2, 7, '1234', '07', '2024-03-01 00:00:00', '2024-03-31 18:00:00', 3, 150, 0, 0, 0, 1, 5, 1, 50, 'Cheque de Beta'),
  (24, 1, 6, 7, '4321', '01', '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 500, 500, 0, 0, 1, 3, 1, 50, NULL),
  (26, 1, 6, 7, '4321', '02', '2024-03-01 00:00:00', '2024-03-11 00:00:00', 1, 60, 60, 0, 0, 1, 3, 1, 50, NULL),
  (27, 2, 6, 7, '4321', '03', '2024-03-01 00:00:00', '2024-03-12 00:00:00', 1, 40, 40, 0, 0, 2, 5, 2, 50, NULL),
  (25, 3, 2, 7, '1234', '09', '2024-03-01 00:00:00', '2024-03-10 00:00:00', 1, 90, 90, 0, 0, 3, 5, NULL, NULL, NULL);
)";

// Fixture for the three cheque windows. Its tests drive a window through its controls, then read
// the outcome from the server's tables with estado and saldoDaConta, so a window that merely
// reports success does not pass. The amounts expected below all follow from the rows in kCheques;
// changing a value, due date or account there changes several tests at once.
class Cheques : public RegistroTeste {
protected:
    Cheques() : RegistroTeste(QString::fromUtf8(kCheques))
    {
        const QStringList menus = {QStringLiteral("Deposito_de_Cheques_Recebidos"), QStringLiteral("CompensaodeChequesEmitidos"),
                                   QStringLiteral("Devolucao_de_Cheques_Recebidos_ou_Emitidos"), QStringLiteral("FI_Conta")};
        // The first grant leaves the company out, the second names company 2. Both are needed
        // because the deposit and clearing tests also post cheques of the branch. The last test
        // deletes the rows of company 2 to show that the server then refuses its cheque.
        session.server.grant(menus);
        session.server.grant(menus, {}, 2);
        session.server.allowCompanies({2});
    }

    // Opens a window of type W as a child of the main window and shows it. The caller owns it: the
    // unique_ptr destroys it at the end of the test's scope, and Qt then takes it off its parent's
    // list of children, so it is not deleted twice.
    template <class W>
    std::unique_ptr<W> janela()
    {
        auto w = std::make_unique<W>(&session.main());
        showWindow(w.get());
        return w;
    }

    // Picks the account at `caminho` (group, account) in the account tree, checking the accounts
    // it offers; an empty path closes it without a choice.
    void escolherConta(TfrmFI_Deposito_de_Cheques_Recebidos &w, const QStringList &oferecidas, const QStringList &caminho)
    {
        // The handler has to be registered before the click at the end, since the tree opens
        // modally inside that click and the handler is what closes it. It captures by reference,
        // which holds because it runs while this method's arguments are still alive.
        Modals modals;
        modals.expect<TfrmProcura_Conta_Arvore>("TfrmProcura_Conta_Arvore", [&](TfrmProcura_Conta_Arvore &a) {
            // Filled on activation, which the headless owner window does not hand over.
            if (a.fillCount() == 0)
                a.refill();
            // The list has one entry per tree node, "0" for a group and the account's ID for an
            // account. The whole list is compared, so an extra account, a lacking one or another
            // order fails here before a choice is made.
            EXPECT_EQ(a.Indice_de_Contas, oferecidas);
            if (!caminho.isEmpty()) {
                selectPath(a.tree(), caminho);
                // The double click both takes the selected account and closes the tree, which lets
                // the click on the search button return.
                doubleClickCurrent(a.tree());
            } else {
                a.reject();
            }
        });
        click(w.btnProcura_FI_Conta);
    }

    // Status and balance of a title as one text, "status|cents". An open cheque of 200,00 reads
    // "1|20000" and a settled one "3|0", so one comparison covers both columns.
    QString estado(int titulo)
    {
        // The balance is multiplied by 100 and cast to an integer so that the text does not depend
        // on how the database writes decimals.
        return session.server.value(QStringLiteral("SELECT CAST(ID_Status_Titulo AS VARCHAR(3)) || '|' || CAST(CAST(Titulo_Saldo * 100 AS INTEGER)"
                                                   " AS VARCHAR(12)) FROM FI_Titulo WHERE ID_Titulo = %1")
                                        .arg(titulo));
    }
    // Current balance of an account in whole cents. Both keys are needed, since account numbers
    // repeat between companies: 5 and 50 exist in company 1 and in company 2.
    QString saldoDaConta(int empresa, int conta)
    {
        // The seed sets no Saldo_Atual, so COALESCE makes an account without a balance read "0",
        // and the expected figures are simply the sums of what the test posted.
        return session.server.value(QStringLiteral("SELECT CAST(COALESCE(Saldo_Atual, 0) * 100 AS INTEGER) FROM FI_Conta WHERE ID_Empresa = %1"
                                                   " AND ID_Conta = %2")
                                        .arg(empresa)
                                        .arg(conta));
    }
};

// The date is part of the expected text, so each test that uses this constant must first set the
// movement date to 5 March 2024. The \r is compared as well.
const QString kDeposito = QStringLiteral("Deseja Depositar os Cheques Selecionados \rcom Data de Movimento 05/03/2024 ?");

} // namespace

// Covers the state on opening, before an account or a date is chosen.
TEST_F(Cheques, Deposit_ListsTheOpenReceivedChequesOfTheGroup_NumberWithTwoDigitInstalment)
{
    auto w = janela<TfrmFI_Deposito_de_Cheques_Recebidos>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Depósito de Cheques Recebidos"));
    // The number is the title number, a slash and the instalment as stored, '1234' and '03' giving
    // 1234/03. The seed has one cheque for each reason to be left out: 22 has no balance, 23 has
    // status 3, 24, 26 and 27 are of species 6, and 25 belongs to a company of group 2.
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")), (QStringList{QStringLiteral("1234/03"), QStringLiteral("1234/12")}))
        << "the branch's too; not the one with balance 0, the liquidated, the issued nor another group's";
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Nome_Fantasia_Empresa")), (QStringList{QStringLiteral("Matriz"), QStringLiteral("Filial")}));
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Nome_Fantasia")), (QStringList{QStringLiteral("Beta"), QStringLiteral("Beta")}));
    // Zero stands for no account chosen; the next test shows that the deposit button then asks for
    // one.
    EXPECT_EQ(w->ID_Conta_Debito_Credito, 0);
    EXPECT_TRUE(w->btnDepositar_Cheques_Recebidos->isDefault());
}

// Each step supplies just what the previous message asked for, so the next click stops at the next
// check: account, date, confirmation, and then the post itself.
TEST_F(Cheques, Deposit_ChecksInOrder_OneTituloPerMarkedRow_TheServerPostsIt)
{
    auto w = janela<TfrmFI_Deposito_de_Cheques_Recebidos>();
    // Expected messages are queued before the click that raises them, and verify afterwards
    // catches one that did not appear.
    messages.expect(Information, QStringLiteral("Deve ser selecionada a Conta onde será efetuado o Depósito dos Cheques!"));
    click(w->btnDepositar_Cheques_Recebidos);
    messages.verify();

    // Only the current company's accounts of groups 2, 5, 6, 7; closing without a choice keeps none.
    const QStringList oferecidas = {QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("51")};
    // The expected list reads as group Conta Corrente, account 50, group Caixa, account 51. Group
    // 2 has no account in the seed and gets no node, the accounts of groups 8 and 11 are left out,
    // and so is account 50 of the branch although its group is 5.
    escolherConta(*w, oferecidas, {});
    EXPECT_EQ(w->ID_Conta_Debito_Credito, 0);
    // The path uses the texts shown in the tree. The choice must fill the company and account IDs,
    // which go into the command, as well as the three descriptive fields checked below.
    escolherConta(*w, oferecidas, {QStringLiteral("Conta Corrente"), QStringLiteral("Banco c/c")});
    EXPECT_EQ(w->ID_Empresa_Conta_Debito_Credito, 1);
    EXPECT_EQ(w->ID_Conta_Debito_Credito, 50);
    EXPECT_EQ(w->edtDescricao_da_Conta_de_Debito->text(), QStringLiteral("Banco c/c"));
    EXPECT_EQ(w->edtGrupo_Conta_de_Debito->text(), QStringLiteral("Conta Corrente"));
    EXPECT_EQ(w->edtEmpresa_Conta_de_Debito->text(), QStringLiteral("Matriz"));

    messages.expect(Information, QStringLiteral("Deve ser selecionada uma Data para o Movimento!"));
    click(w->btnDepositar_Cheques_Recebidos);
    messages.verify();

    w->edtData_do_Movimento->setDate(QDate(2024, 3, 5));
    markAllRows(w->dbgDeposito_de_Cheques_Recebidos);
    // Answering No has to stop before the post. The check on the sent commands proves it, as the
    // window itself gives no further message.
    messages.expect(Confirmation, kDeposito, Answer::No);
    click(w->btnDepositar_Cheques_Recebidos);
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "deposito_de_cheques_recebidos").isEmpty());

    // The second message comes only after the server has answered, so both are queued in this
    // order before the one click.
    messages.expect(Confirmation, kDeposito, Answer::Yes);
    messages.expect(Information, QStringLiteral("Depósito efetuado com sucesso!!!"));
    click(w->btnDepositar_Cheques_Recebidos);
    messages.verify();
    // Only the title ID varies between rows. The account's company is 1 for both, even for cheque
    // 21 of company 2, because it is the company of the chosen account and not that of the cheque.
    const QString titulo = QStringLiteral("<titulo><id_titulo>%1</id_titulo><data_movimento>05/03/2024</data_movimento><id_resp_inclusao>1"
                                          "</id_resp_inclusao><id_empresa_conta_debito_credito>1</id_empresa_conta_debito_credito>"
                                          "<id_conta_debito_credito>50</id_conta_debito_credito></titulo>");
    // The list must hold exactly one text: both rows travel in a single command, and none of the
    // earlier clicks sent one.
    EXPECT_EQ(Comandos_Enviados(session, "deposito_de_cheques_recebidos"),
              QStringList{QStringLiteral("<deposito_de_cheques_recebidos>") + titulo.arg(20) + titulo.arg(21) + QStringLiteral("</deposito_de_cheques_recebidos>")});
    EXPECT_EQ(estado(20), QStringLiteral("3|0"));
    EXPECT_EQ(estado(21), QStringLiteral("3|0")) << "the branch's cheque, deposited in the head office's account";
    // 300,00 and 200,00 enter the chosen account together, 500,00 or 50000 cents.
    EXPECT_EQ(saldoDaConta(1, 50), QStringLiteral("50000"));
    // The cheque leaves the account it stood in, account 5 of the branch. That account starts at
    // zero, so taking out 200,00 leaves -20000 cents.
    EXPECT_EQ(saldoDaConta(2, 5), QStringLiteral("-20000"));
    EXPECT_TRUE(w->cdsFI_Titulo.isEmpty()) << "reloaded: the deposited cheques are gone";
}

// Two refusals that come back from the server after the user has confirmed: a command without
// titles, and one in which a single cheque can no longer be deposited.
TEST_F(Cheques, Deposit_TheServersRefusalIsShown_NoRowMarkedToo)
{
    auto w = janela<TfrmFI_Deposito_de_Cheques_Recebidos>();
    // Group and account are both called Caixa, so the path repeats the word; it leads to account
    // 51.
    escolherConta(*w, {QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("51")},
                  {QStringLiteral("Caixa"), QStringLiteral("Caixa")});
    w->edtData_do_Movimento->setDate(QDate(2024, 3, 5));
    // No row is marked, yet the confirmation still appears: this window leaves the empty selection
    // to the server, unlike the clearing window, which stops it before sending.
    messages.expect(Confirmation, kDeposito, Answer::Yes);
    messages.expect(Information, QStringLiteral("Nenhum cheque selecionado."));
    click(w->btnDepositar_Cheques_Recebidos);
    messages.verify();

    // Settled meanwhile: balance 0 now.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET Titulo_Saldo = 0 WHERE ID_Titulo = 20;"));
    markAllRows(w->dbgDeposito_de_Cheques_Recebidos);
    messages.expect(Confirmation, kDeposito, Answer::Yes);
    messages.expect(Information, QStringLiteral("O Cheque 1234/03 não está em aberto!"));
    click(w->btnDepositar_Cheques_Recebidos);
    messages.verify();
    // Cheque 21 was valid and went in the same command, but it stays open with its 200,00: one
    // refused cheque undoes the whole deposit. The zero balance of account 51 below confirms the
    // same for the account.
    EXPECT_EQ(estado(21), QStringLiteral("1|20000")) << "nothing of the refused deposit is kept";
    EXPECT_EQ(saldoDaConta(1, 51), QStringLiteral("0"));
    // The list is reloaded after a refusal too. Cheque 20 now has no balance and drops out, while
    // 21 is still there to be deposited.
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")), QStringList{QStringLiteral("1234/12")});
}

TEST_F(Cheques, Deposit_AnotherGroupsChequeIsNotFound)
{
    auto w = janela<TfrmFI_Deposito_de_Cheques_Recebidos>();
    // The window does not list cheque 25, so the command is written by hand to reach the server's
    // own check of the company group.
    const QString resposta = Enviar_Comando_SFI(QStringLiteral("<deposito_de_cheques_recebidos><titulo><id_titulo>25</id_titulo><data_movimento>05/03/2024"
                                              "</data_movimento><id_resp_inclusao>1</id_resp_inclusao><id_empresa_conta_debito_credito>1"
                                              "</id_empresa_conta_debito_credito><id_conta_debito_credito>50</id_conta_debito_credito></titulo>"
                                              "</deposito_de_cheques_recebidos>"));
    // A refusal comes back under the root element of the command, with the reason in
    // mensagem_rejeicao.
    EXPECT_EQ(resposta, QStringLiteral("<deposito_de_cheques_recebidos><mensagem_rejeicao>Título 25 não encontrado nesta empresa.</mensagem_rejeicao>"
                                       "</deposito_de_cheques_recebidos>"));
    // The cheque keeps status 1 and its 90,00.
    EXPECT_EQ(estado(25), QStringLiteral("1|9000"));
}

TEST_F(Cheques, Clearing_ButtonDisabledWithoutCheques_NoRowRefused_ThreeRowsOneCommandInListOrder)
{
    {
        // Settles the three issued cheques, species 6, so that the window opens on an empty list.
        // They are set back to status 1 before the block ends, because the second window must load
        // them as open.
        session.server.exec(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = 3 WHERE ID_Especie_Titulo = 6;"));
        auto vazia = janela<TfrmFI_Compensacao_Cheques_Emitidos>();
        EXPECT_FALSE(vazia->btnCompensar_Cheques_Emitidos->isEnabled()) << "no open issued cheque";
        session.server.exec(QStringLiteral("UPDATE FI_Titulo SET ID_Status_Titulo = 1 WHERE ID_Especie_Titulo = 6;"));
    }
    auto w = janela<TfrmFI_Compensacao_Cheques_Emitidos>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Compensação de Cheques Emitidos"));
    EXPECT_TRUE(w->btnCompensar_Cheques_Emitidos->isEnabled());
    // This window proposes today's date, whereas the deposit window asks for one. The date
    // therefore has to be cleared further down to reach the check for a missing date.
    EXPECT_EQ(w->edtData_Movimento->date(), QDate::currentDate());
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")),
              (QStringList{QStringLiteral("4321/01"), QStringLiteral("4321/02"), QStringLiteral("4321/03")}));
    // The description comes from the debit and credit account the cheque is drawn on, not from the
    // account the title stands in: cheque 24 stands in Carteira CP, account 3, but shows Banco
    // c/c, account 50.
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Descr_Conta")),
              (QStringList{QStringLiteral("Banco c/c"), QStringLiteral("Banco c/c"), QStringLiteral("Banco da Filial")}));

    // The date is still filled in here, so the missing mark alone can stop the click. No command
    // goes out, as the single entry expected further down shows.
    messages.expect(Information, QStringLiteral("Favor Selecionar um Cheque à Compensar"));
    click(w->btnCompensar_Cheques_Emitidos);
    messages.verify();

    markAllRows(w->dbgCompensar_Cheques_Emitidos);
    w->edtData_Movimento->clearDate();
    messages.expect(Information, QStringLiteral("Obrigatório informar a Data do Movimento"));
    click(w->btnCompensar_Cheques_Emitidos);
    messages.verify();

    w->edtData_Movimento->setDate(QDate(2024, 3, 5));
    messages.expect(Confirmation, QStringLiteral("Deseja Compensar os Cheques Selecionados \rcom Data de Movimento 05/03/2024 ?"), Answer::Yes);
    messages.expect(Information, QStringLiteral("Compensação efetuada com sucesso!!!"));
    click(w->btnCompensar_Cheques_Emitidos);
    messages.verify();
    // Unlike a deposit, the command carries no account. Each issued cheque already names the one
    // it is drawn on, and the balances below show that the server uses it.
    const QString titulo = QStringLiteral("<titulo><id_titulo>%1</id_titulo><data_movimento>05/03/2024</data_movimento>"
                                          "<id_resp_inclusao>1</id_resp_inclusao></titulo>");
    // Three rows give one command, in the order of the list: 24, 26, 27. The two clicks stopped
    // earlier must have left nothing here.
    EXPECT_EQ(Comandos_Enviados(session, "compensacao_cheques_emitidos"),
              QStringList{QStringLiteral("<compensacao_cheques_emitidos>") + titulo.arg(24) + titulo.arg(26) + titulo.arg(27)
                          + QStringLiteral("</compensacao_cheques_emitidos>")});
    EXPECT_EQ(estado(24), QStringLiteral("3|0"));
    EXPECT_EQ(estado(27), QStringLiteral("3|0")) << "the branch's, drawn on its own account";
    // Cheques 24 and 26 are both drawn on account 50 of company 1: 500,00 plus 60,00 makes
    // -560,00, starting from zero. The 40,00 of cheque 27 goes to the branch's account with the
    // same number.
    EXPECT_EQ(saldoDaConta(1, 50), QStringLiteral("-56000")) << "the drawn account debited";
    EXPECT_EQ(saldoDaConta(2, 50), QStringLiteral("-4000"));
    EXPECT_TRUE(w->cdsFI_Titulo.isEmpty());
    EXPECT_TRUE(w->btnCompensar_Cheques_Emitidos->isEnabled()) << "set on opening only";
}

// Follows cheque 23 from the filter to its return. It is the one liquidated received cheque in the
// seed, so each list below has a single row or none.
TEST_F(Cheques, Return_FilterNeedsBothDates_TheFinalDayWhole_ChecksInOrder_TheChequeOpenAgain)
{
    auto w = janela<TfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Devolução de Cheques Recebidos / Emitidos"));
    EXPECT_EQ(w->dblkpEspecie_Titulo->keyValue().toInt(), 2);
    EXPECT_TRUE(w->edtData_do_Movimento->isEmpty());
    // With the initial date alone the filter must refuse to search; the final date is supplied
    // only after the message.
    w->edtData_Vencimento_Inicial->setDate(QDate(2024, 3, 1));
    messages.expect(Information, QStringLiteral("Obrigatório Informar o Intervalo de Datas a Pesquisar"));
    click(w->btnFiltrar);
    messages.verify();
    w->edtData_Vencimento_Final->setDate(QDate(2024, 3, 31));
    click(w->btnFiltrar);
    // The final date is extended to the last second of the day. Cheque 23 falls due on 31 March at
    // 18:00 and would be missed by a limit at midnight.
    EXPECT_TRUE(w->cdsFI_Titulo.commandText().contains(QStringLiteral("'20240331 23:59:59'")));
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Numero_Titulo")), QStringList{QStringLiteral("1234/07")}) << "due at 18:00 of the last day";
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Empresa_Conta")), QStringList{QStringLiteral("Matriz")});
    // For a liquidated cheque this is the account it was deposited in, 50, and not account 5,
    // where the title itself stands.
    EXPECT_EQ(coluna(w->cdsFI_Titulo, QStringLiteral("Descr_Conta")), QStringList{QStringLiteral("Banco c/c")});

    messages.expect(Information, QStringLiteral("Deve ser selecionada uma Data para o Movimento!"));
    // The button has the same name as the one in the deposit window, but here it posts the return.
    click(w->btnDepositar_Cheques_Recebidos);
    messages.verify();
    w->edtData_do_Movimento->setDate(QDate(2024, 3, 5));
    // An observation made of blanks alone counts as missing, so the date, now set, no longer stops
    // the click but the text does.
    w->edtObservacao->setText(QStringLiteral("   "));
    messages.expect(Information,
                    QStringLiteral("É obrigatória a existência de uma observação para que seja efetuada a devolução do cheque selecionado!"));
    click(w->btnDepositar_Cheques_Recebidos);
    messages.verify();

    w->edtObservacao->setText(QStringLiteral("Sem fundos"));
    markAllRows(w->dbgDevolucao_de_Cheques_Recebidos_ou_Emitidos);
    messages.expect(Confirmation, QStringLiteral("Deseja efetuar a Devolução do Cheque Selecionado \rcom Data de Movimento 05/03/2024 ?"), Answer::Yes);
    messages.expect(Information, QStringLiteral("Devolução efetuada com sucesso!!!"));
    click(w->btnDepositar_Cheques_Recebidos);
    messages.verify();
    const QStringList enviados = Comandos_Enviados(session, "devolucao_de_cheques_recebidos_ou_emitidos");
    // An assertion that ends the test, because the next line indexes the list and must not run on
    // an empty one.
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_EQ(enviados[0], QStringLiteral("<devolucao_de_cheques_recebidos_ou_emitidos><titulo><id_titulo>23</id_titulo><data_movimento>05/03/2024"
                                          "</data_movimento><id_resp_inclusao>1</id_resp_inclusao><observacao_da_devolucao>Sem fundos"
                                          "</observacao_da_devolucao></titulo></devolucao_de_cheques_recebidos_ou_emitidos>"));
    // The balance goes from zero back to the title's full value of 150,00 and the status from 3 to
    // 1.
    EXPECT_EQ(estado(23), QStringLiteral("1|15000")) << "open again for its value";
    // The reason is appended to the observation already stored, after a space, and does not
    // replace it.
    EXPECT_EQ(session.server.value(QStringLiteral("SELECT Observacao_Titulo FROM FI_Titulo WHERE ID_Titulo = 23")), QStringLiteral("Cheque de Beta Sem fundos"));
    // The seed records the deposit on the title but gives account 50 no balance, so taking the
    // 150,00 back out leaves it negative.
    EXPECT_EQ(saldoDaConta(1, 50), QStringLiteral("-15000")) << "the deposit account debited back";
    EXPECT_TRUE(w->cdsFI_Titulo.isEmpty()) << "filtered again";

    // With nothing marked the server's refusal is shown, not the success.
    messages.expect(Confirmation, QStringLiteral("Deseja efetuar a Devolução do Cheque Selecionado \rcom Data de Movimento 05/03/2024 ?"), Answer::Yes);
    messages.expect(Information, QStringLiteral("Nenhum cheque selecionado."));
    click(w->btnDepositar_Cheques_Recebidos);
    messages.verify();
}

// A right held in the head office is not enough for a cheque of another company in the group.
TEST_F(Cheques, Deposit_TheBranchsChequeNeedsTheCommandInTheBranchToo)
{
    // Removes what the fixture granted for company 2 and leaves the rights in company 1. Cheque 21
    // itself is open and its account valid, so nothing else stands in the way of the deposit.
    session.server.exec(QStringLiteral("DELETE FROM CA_Modulo_Menu_Entidade WHERE ID_Empresa = 2;"));
    const QString resposta = Enviar_Comando_SFI(QStringLiteral(
        "<deposito_de_cheques_recebidos><titulo><id_titulo>21</id_titulo><data_movimento>05/03/2024</data_movimento><id_resp_inclusao>1"
        "</id_resp_inclusao><id_empresa_conta_debito_credito>1</id_empresa_conta_debito_credito><id_conta_debito_credito>50"
        "</id_conta_debito_credito></titulo></deposito_de_cheques_recebidos>"));
    // Just the presence of a refusal is checked, not its wording; the full reply is printed if the
    // check fails.
    EXPECT_TRUE(resposta.contains(QStringLiteral("<mensagem_rejeicao>"))) << resposta.toStdString();
    // The cheque keeps its 200,00 and the target account receives nothing.
    EXPECT_EQ(estado(21), QStringLiteral("1|20000"));
    EXPECT_EQ(saldoDaConta(1, 50), QStringLiteral("0"));
}
