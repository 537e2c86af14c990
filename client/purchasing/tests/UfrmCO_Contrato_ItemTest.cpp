// Contract items: the numbering, the rates the server works out, an active contract sent back
// to not finalised only after a saved item, what an item a goods receipt took may still change,
// behaviour 117, the searches' refusals, deletion, the server's row check, and the history.

#include "client/purchasing/UfrmCO_Contrato.h"
#include "client/purchasing/UfrmCO_Contrato_Item.h"
#include "client/purchasing/UfrmCO_Contrato_Item_Historico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "tests/support/Ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Contracts of supplier 3003: 20 being entered (items 1, 2 and 4), 21 active, 22 active of
// origin 6 and 23 active, both with an item a finalised goods receipt took, 24 reproved, 25
// being entered without items.
const QString kCTI_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário', 'usuario'), (2, 'Ana Souza', 'ana');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (3001, 1, 'Matriz'), (3003, 1, 'Usiminas');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 3001);
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida) VALUES
  (5560, 1, '556', 'E', 'Compra de Material de Uso'), (1000, 1, '000', 'E', 'Outras Entradas');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES (4, 1, 'LUVA DE RASPA', 'PC');
INSERT INTO PG_Despesa (ID_Despesa, ID_Empresa, Descricao_Despesa) VALUES (3, 1, 'MATERIAL DE ESCRITORIO');
INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, ID_Empresa, Descr_Centro_Custo_Grupo) VALUES (1, 1, 'ADMINISTRACAO');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_Abrev_CC, Descricao_CC, ID_Centro_Custo_Grupo) VALUES
  (101, 1, 'CONTAB', 'CONTABILIDADE', 1), (102, 1, 'FINANC', 'FINANCEIRO', 1);
INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa, ID_Terceiro, ID_Status_Contrato, ID_Origem_Compra, ID_Resp_Inclusao_Contrato,
                         ID_Resp_Aprovacao_Contrato, Data_Aprovacao_Contrato) VALUES
  (20, 1, 3003, 1, 1, 1, 2, NULL), (21, 1, 3003, 3, 1, 1, 2, '2025-01-02 10:00:00'), (22, 1, 3003, 3, 6, 1, 2, NULL),
  (23, 1, 3003, 3, 1, 1, 2, NULL), (24, 1, 3003, 4, 1, 1, 2, NULL), (25, 1, 3003, 1, 1, 1, 2, NULL);
INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa, ID_Produto, Descricao_Contrato_Item, Preco_Unitario_Contrato_Item,
                              Aliquota_ICMS_Contrato_Item, Aliquota_IPI_Contrato_Item, ID_Centro_Custo, ID_Despesa) VALUES
  (20, 1, 1, 4, 'LUVA DE RASPA', 9, 18, 5, 101, NULL), (20, 2, 1, NULL, 'MANUTENÇÃO', 350, 0, 0, 101, 3),
  (20, 4, 1, 4, 'LUVA DE RASPA', 9, 18, 5, 101, NULL), (21, 1, 1, 4, 'LUVA DE RASPA', 10, 18, 5, 101, NULL),
  (22, 1, 1, 4, 'LUVA DE RASPA', 10, 18, 5, 101, NULL), (23, 1, 1, 4, 'LUVA DE RASPA', 10, 18, 5, 101, NULL),
  (24, 1, 1, 4, 'LUVA DE RASPA', 10, 18, 5, 101, NULL);
INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item) VALUES
  (70, 1, 22, 1), (71, 1, 23, 1);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Status_Recebimento) VALUES (80, 1, 2);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Contrato_Item_Receb) VALUES (80, 1, 1, 70), (80, 2, 1, 71);
)");

// Every test of this fixture starts from the same rows and the same prepared rate reply. The tests
// act through the window's buttons or its dataset, then check three places: the fields on screen,
// the commands the server received and the rows it stored.
class ItensContrato : public RegistroTeste {
protected:
    ItensContrato() : RegistroTeste(kCTI_Fixture)
    {
        session.server.grant({"CO_Contrato"});
        // The reply is the same for any product. Its ICMS of 12,00 differs from the 18 stored in
        // the fixture's product items, so a test can tell a fetched rate from a stored one. The
        // reduction is left empty on purpose, to show that an empty rate overwrites nothing.
        session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"),
                             QStringLiteral("<retornar_aliquotas><aliquota_icms>12,00</aliquota_icms><perc_reducao_icms></perc_reducao_icms>"
                                            "<aliquota_ipi>5,00</aliquota_ipi></retornar_aliquotas>"));
    }

    // The keys go in as dynamic properties before the window is shown, so that its opening can
    // already use them. The status is passed by the caller and not read from the fixture, so it
    // must agree with the contract's row: 1 for contract 20, 3 for 21. An item of 0 asks for no
    // particular item, as with contract 25, which has none. The supplier is fixed because all the
    // contracts belong to 3003.
    std::unique_ptr<TfrmCO_Contrato_Item> itens(int contrato, int status, int item = 0)
    {
        auto w = std::make_unique<TfrmCO_Contrato_Item>(&session.main());
        w->setProperty("ID_Contrato", contrato);
        w->setProperty("ID_Contrato_Item", item);
        w->setProperty("ID_Status_Contrato", status);
        w->setProperty("ID_Fornecedor", 3003);
        showWindow(w.get());
        return w;
    }
    // Matches by substring over all the commands sent since the test began, so a second check in
    // the same test still sees the earlier ones. Hence the tests compare a count taken before, or
    // look at last().
    QStringList comandos(const char *nome) { return session.server.commandTexts().filter(QString::fromLatin1(nome)); }
    // Gives the formatted text and not the raw value, so decimals are compared as 12,00 with a
    // comma.
    static QString campo(TfrmCO_Contrato_Item &w, const char *nome) { return w.cdsCO_Contrato_Item.fieldByName(QString::fromLatin1(nome))->displayText(); }
    // The answer is registered before the click, because the search opens as a modal window and
    // the click does not return until it is closed. The callback plays the user: it sets the two
    // properties that the item window reads back, then accepts. The calling test must first put a
    // JanelaSubstituta of that name in place.
    void escolherProduto(TfrmCO_Contrato_Item &w, int produto)
    {
        modals.expect("TfrmCE_Procura_Produto", [produto](QWidget &p) {
            p.setProperty("Selecao_Efetuada", true);
            p.setProperty("ID_Produto_Selecionado", produto);
            accept(p);
        });
        click(&w, "btnProcura_Produto");
        modals.verify();
    }
    // Which of the item's editors are enabled, as a text.
    static QString habilitados(TfrmCO_Contrato_Item &w)
    {
        QStringList h;
        // The order of this table is the order of the names in the result, so moving a row breaks
        // expected texts such as "preco,icms,historico".
        const std::pair<QWidget *, const char *> editores[] = {
            {w.btnProcura_Produto, "produto"},       {w.dbedtDescricao_Contrato_Item, "descricao"},
            {w.dbcalcPreco_Unitario_Contrato_Item, "preco"}, {w.dbcalcAliquota_ICMS_Contrato_Item, "icms"},
            {w.dbcalcReducao_ICMS_Contrato_Item, "reducao"}, {w.dbcalcAliquota_IPI_Contrato_Item, "ipi"},
            {w.btnProcura_Despesa, "despesa"},       {w.btnProcura_Centro_Custo, "cc"},
            {w.btnHistorico, "historico"}};
        // Both checks are made so that an editor counts as disabled when it is switched off itself
        // and also when the panel around it is.
        for (const auto &[editor, nome] : editores)
            if (editor->isEnabledTo(&w) && editor->isEnabled())
                h << QString::fromLatin1(nome);
        return h.join(QLatin1Char(','));
    }

    // Holds the answers to the modal windows a test expects. Each is registered before the action
    // that opens its window, and verify() follows that action.
    Modals modals;
};

} // namespace

// Walks one window through a service item, a new product item and back to the service, then a
// second window through a contract without items. The steps depend on each other: the commands
// pile up, and each edit is cancelled before the cursor moves on.
TEST_F(ItensContrato, NumbersFollowTheHighest_TheRatesComeFromTheServerForTheSupplier)
{
    // Stands in for the product search, so that escolherProduto can set its result without the
    // real window. It has to live as long as the test clicks that search.
    JanelaSubstituta procura(QStringLiteral("TfrmCE_Procura_Produto"));
    // Item 2 is the service of contract 20: it has no product and carries expense 3, whose
    // description the window shows below.
    auto w = itens(20, 1, 2);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Itens de Contrato");
    EXPECT_EQ(campo(*w, "ID_Contrato_Item"), "2");
    EXPECT_EQ(w->edtDespesa->text(), "MATERIAL DE ESCRITORIO");
    EXPECT_TRUE(w->edtDescricao_CC->text().contains(QStringLiteral("CONTABILIDADE")));
    EXPECT_FALSE(w->dbcalcAliquota_ICMS_Contrato_Item->isVisibleTo(w.get())); // a service has no rates
    click(w.get(), "btnIncluir");
    // The new number is the highest plus one: items 1, 2 and 4 give 5. Filling the gap would give
    // 3, and counting the rows would give 4, a number already taken.
    EXPECT_EQ(campo(*w, "ID_Contrato_Item"), "5");
    // The contract's modifier is recorded as soon as the insertion begins, before anything is
    // saved. The exact list also shows that opening the window had sent no such command.
    EXPECT_EQ(comandos("atualizar_responsavel_modificacao_contrato"),
              QStringList({"<atualizar_responsavel_modificacao_contrato><id_contrato>20</id_contrato>"
                           "<id_resp_modificacao_contrato>1</id_resp_modificacao_contrato></atualizar_responsavel_modificacao_contrato>"}));
    // A value other than zero is put in first. With 0 in the field, a reduction wrongly cleared by
    // the empty reply would go unnoticed.
    w->cdsCO_Contrato_Item.fieldByName("Reducao_ICMS_Contrato_Item")->setAsDecimal(vx::Decimal(7));
    escolherProduto(*w, 4);
    // The goods go from supplier 3003 to 3001, the PG_Terceiro row of company 1, under the
    // operation whose Identificador_CFOP is 556 (ID 5560). The list holds a single request, so
    // neither opening on the service nor starting the insertion asked for rates.
    EXPECT_EQ(comandos("<retornar_aliquotas>"),
              QStringList({"<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>4</id_produto><terceiro_origem>3003</terceiro_origem>"
                           "<id_entrada_saida>5560</id_entrada_saida><terceiro_destino>3001</terceiro_destino></retornar_aliquotas>"}));
    EXPECT_EQ(campo(*w, "Aliquota_ICMS_Contrato_Item"), "12,00");
    EXPECT_EQ(campo(*w, "Aliquota_IPI_Contrato_Item"), "5,00");
    EXPECT_EQ(campo(*w, "Reducao_ICMS_Contrato_Item"), "7,00"); // an empty rate leaves the field
    EXPECT_EQ(campo(*w, "Descricao_Contrato_Item"), "LUVA DE RASPA");
    EXPECT_EQ(w->edtProduto->text(), "LUVA DE RASPA");
    // The rate editors, hidden on the service, appear once the item has a product.
    EXPECT_TRUE(w->dbcalcAliquota_ICMS_Contrato_Item->isVisibleTo(w.get()));
    // The expense search is refused while a product is set.
    messages.expect(Information, "Impossível Selecionar Conta de Despesa, quando o Item não for um Serviço!");
    click(w.get(), "btnProcura_Despesa");
    messages.verify();
    // Drops the unfinished item 5, so that the dataset is browsing again before the cursor is
    // moved to item 2.
    click(w.get(), "btnCancelar");

    // A service asks the rates of no product, under the operation 000.
    w->cdsCO_Contrato_Item.locate(QStringLiteral("ID_Contrato_Item"), vx::Value(qint64(2)));
    // The item must be in edit before the rates are loaded, since loading them writes to its
    // fields.
    click(w.get(), "btnAlterar");
    // Called directly, because no product is chosen for a service. The request for product 4 is
    // still in the list, so the check looks at the last one: the missing product goes as 0 and the
    // operation is ID 1000.
    w->Carregar_Aliquotas();
    EXPECT_TRUE(comandos("<retornar_aliquotas>").last().contains(QStringLiteral("<id_produto>0</id_produto><terceiro_origem>3003</terceiro_origem>"
                                                                                 "<id_entrada_saida>1000</id_entrada_saida>")));
    click(w.get(), "btnCancelar");

    // Contract 25 has no items, so there is no highest number to add to and the numbering starts
    // at 1.
    auto primeiro = itens(25, 1);
    click(primeiro.get(), "btnIncluir");
    EXPECT_EQ(campo(*primeiro, "ID_Contrato_Item"), "1");
    // With neither product nor expense: the base window's message, then the item's own.
    primeiro->cdsCO_Contrato_Item.fieldByName("ID_Centro_Custo")->setAsInteger(101);
    // The two messages are expected in this order from one click. The cost centre was filled in
    // just before, so that the expense is the field the first message names.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Despesa antes de prosseguir")
        .expect(Information, "Obrigatório preencher o Produto ou a Despesa");
    click(primeiro.get(), "btnconfirmar");
    messages.verify();
    messages.expect(Information, "Impossível selecionar um produto quando especificada uma Conta de Despesa!");
    // The expense set here does two jobs: it makes the product search refuse, the mirror of the
    // refusal above, and it completes the item so that the next save passes.
    primeiro->cdsCO_Contrato_Item.fieldByName("ID_Despesa")->setAsInteger(3);
    click(primeiro.get(), "btnProcura_Produto");
    messages.verify();
    click(primeiro.get(), "btnconfirmar");
    messages.verify();
    // Asks the server and not the window, so it proves that the item was stored with number 1 and
    // as a service.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Contrato_Item WHERE ID_Contrato = 25 AND ID_Contrato_Item = 1 AND ID_Despesa = 3"), "1");
    EXPECT_TRUE(comandos("alterar_contrato_para_nao_finalizado").isEmpty()); // the contract is not active
}

// Follows one insertion through its three outcomes: declined at the question, accepted but refused
// on saving, and saved. The command that records the modifier belongs to the accepted question,
// the one that changes the status to the successful save.
TEST_F(ItensContrato, AnActiveContract_AsksFirst_GoesBackToNotFinalisedOnlyAfterASavedItem)
{
    auto w = itens(21, 3, 1);
    messages.expect(Confirmation, "Na inclusão de itens de contratos ativos será necessária nova Aprovação do Contrato, Confirma?", Answer::No);
    click(w.get(), "btnIncluir");
    messages.verify();
    // Answering No leaves the dataset browsing, with no half-made item to cancel and no command
    // sent.
    EXPECT_EQ(w->cdsCO_Contrato_Item.state(), vx::DataSetState::Browse);
    EXPECT_TRUE(comandos("atualizar_responsavel_modificacao_contrato").isEmpty());

    messages.expect(Confirmation, "Na inclusão de itens de contratos ativos será necessária nova Aprovação do Contrato, Confirma?", Answer::Yes);
    click(w.get(), "btnIncluir");
    messages.verify();
    // Sent once the question is accepted, although no item has been saved yet.
    EXPECT_EQ(comandos("atualizar_responsavel_modificacao_contrato").size(), 1);
    w->cdsCO_Contrato_Item.fieldByName("ID_Produto")->setAsInteger(4);
    w->cdsCO_Contrato_Item.fieldByName("Descricao_Contrato_Item")->setAsString(QStringLiteral("LUVA DE RASPA"));
    // A refused save sends nothing.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Centro de Custo antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(comandos("alterar_contrato_para_nao_finalizado").isEmpty());
    // The server still holds the contract as active after the refused save. If the status changed
    // before the item was stored, a failed save would cost the contract its approval.
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato FROM CO_Contrato WHERE ID_Contrato = 21"), "3");
    // Fills the one missing field; the insertion is still open after the refusal, so the same item
    // can be saved.
    w->cdsCO_Contrato_Item.fieldByName("ID_Centro_Custo")->setAsInteger(101);
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Exactly one command over the whole test: the refused attempt sent none and the saved item
    // sent one.
    EXPECT_EQ(comandos("alterar_contrato_para_nao_finalizado"),
              QStringList({"<alterar_contrato_para_nao_finalizado><id_contrato>21</id_contrato></alterar_contrato_para_nao_finalizado>"}));
    // Three facts in one text: status back to 1, the approval date of 2025-01-02 cleared, and user
    // 1 as modifier. COALESCE is needed because a NULL joined with || makes the whole text NULL; a
    // missing modifier would therefore fail the check too.
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato || '-' || COALESCE(Data_Aprovacao_Contrato, 'nenhuma') || '-' || ID_Resp_Modificacao_Contrato"
                       " FROM CO_Contrato WHERE ID_Contrato = 21"),
              "1-nenhuma-1");
    // The new item is number 2, following item 1 of contract 21, and carries the user who saved
    // it.
    EXPECT_EQ(servidor("SELECT ID_Resp_Modif_Contrato_Item FROM CO_Contrato_Item WHERE ID_Contrato = 21 AND ID_Contrato_Item = 2"), "1");
}

// Checks the same restrictions twice, first by the editors the window enables and then by updates
// sent past the window, and ends with the exception that behaviour 117 makes.
TEST_F(ItensContrato, AReceivedItemChangesItsPriceOnly_Origin6ItsICMSRate_117CorrectsCostCentreAndExpense)
{
    auto recebido = itens(23, 3, 1);
    messages.expect(Confirmation, "Na alteração de itens de Contratos Ativos, o mesmo terá seu Status alterado para Não Finalizado \r"
                                  " e será necessária uma nova Aprovação do Contrato, Confirma?",
                    Answer::Yes);
    click(recebido.get(), "btnAlterar");
    messages.verify();
    EXPECT_EQ(habilitados(*recebido), "preco,historico");
    click(recebido.get(), "btnCancelar");

    // Contract 22 is received in the same way through contract receipt 70. It differs in its
    // origin, 6 instead of 1, which adds the ICMS rate to what may change.
    auto origem6 = itens(22, 3, 1);
    messages.expect(Confirmation, "Na alteração de itens de Contratos Ativos, o mesmo terá seu Status alterado para Não Finalizado \r"
                                  " e será necessária uma nova Aprovação do Contrato, Confirma?",
                    Answer::Yes);
    click(origem6.get(), "btnAlterar");
    messages.verify();
    EXPECT_EQ(habilitados(*origem6), "preco,icms,historico");
    click(origem6.get(), "btnCancelar");
    // The server holds the same rule.
    const auto alterar = [&](int contrato, const char *coluna, const vx::Value &antes, const vx::Value &depois) {
        // Builds the update by hand and applies it through the connection, so that the window's
        // disabled editors play no part. The first group holds the keys and the column's old
        // value, the second the new one. The item is always number 1, and the old value given
        // matches the fixture: 101, 18 or 10.
        return session.main().Conexao()->apply(
            {QStringLiteral("SCO"), QStringLiteral("dspCO_Contrato_Item"), 0,
             {{vx::DeltaAction::Update,
               {{QStringLiteral("ID_Contrato"), vx::Value(qint64(contrato))}, {QStringLiteral("ID_Contrato_Item"), vx::Value(qint64(1))},
                {QString::fromLatin1(coluna), antes}},
               {{QString::fromLatin1(coluna), depois}}}}});
    };
    // ASSERT stops the test when the count is wrong, because the next line reads errors[0].
    const vx::ApplyResult cc = alterar(23, "ID_Centro_Custo", vx::Value(qint64(101)), vx::Value(qint64(102)));
    ASSERT_EQ(cc.errors.size(), 1u);
    EXPECT_EQ(cc.errors[0].message, "Item já recebido: somente o Preço Unitário pode ser alterado!");
    // The rate from 18 to 12 is accepted for origin 6, so the server makes the same exception as
    // the window.
    EXPECT_TRUE(alterar(22, "Aliquota_ICMS_Contrato_Item", vx::Value(QStringLiteral("18")), vx::Value(QStringLiteral("12"))).errors.empty());
    // This item was never received. It is the contract's status 4 that refuses even the price.
    const vx::ApplyResult reprovado = alterar(24, "Preco_Unitario_Contrato_Item", vx::Value(QStringLiteral("10")), vx::Value(QStringLiteral("11")));
    ASSERT_EQ(reprovado.errors.size(), 1u);
    EXPECT_EQ(reprovado.errors[0].message, "Contrato está em Status que Impossibilita a Alteração de Itens!");

    // Behaviour 117: the cost centre and the expense, in any status, the contract untouched.
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                       " VALUES (1, 1, 117, 'S')"));
    // The edits above may already have sent this command, so the count is kept and compared at the
    // end; an empty list could not be expected.
    const int registros = int(comandos("atualizar_responsavel_modificacao_contrato").size());
    // Opened after the behaviour's row is inserted, so that the new window can find it.
    auto correcao = itens(24, 4, 1);
    // No question is expected here, because this correction leaves the contract's status as it is.
    click(correcao.get(), "btnAlterar");
    EXPECT_EQ(habilitados(*correcao), "despesa,cc");
    correcao->cdsCO_Contrato_Item.fieldByName("ID_Centro_Custo")->setAsInteger(102);
    click(correcao.get(), "btnconfirmar");
    messages.verify();
    // The same contract refused a price change above, yet takes the cost centre from 101 to 102:
    // the permission covers these two fields and not the item as a whole.
    EXPECT_EQ(servidor("SELECT ID_Centro_Custo FROM CO_Contrato_Item WHERE ID_Contrato = 24"), "102");
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato FROM CO_Contrato WHERE ID_Contrato = 24"), "4");
    // Holds for the whole test: the edits of contracts 23 and 22 were accepted at the question but
    // cancelled before saving.
    EXPECT_TRUE(comandos("alterar_contrato_para_nao_finalizado").isEmpty());
    EXPECT_EQ(comandos("atualizar_responsavel_modificacao_contrato").size(), registros);
}

TEST_F(ItensContrato, DeleteOnlyWhileNotFinalised_TheHistoryListsTheEarlierVersions)
{
    // Two changes of item 1 of contract 20 by Ana: two earlier versions.
    for (const char *preco : {"12.50", "13.00"})
        session.server.exec(QStringLiteral("UPDATE CO_Contrato_Item SET Preco_Unitario_Contrato_Item = %1, Aliquota_ICMS_Contrato_Item = 12,"
                                           " ID_Resp_Modif_Contrato_Item = 2, Data_Modif_Contrato_Item = '2024-03-10 00:00:00'"
                                           " WHERE ID_Contrato = 20 AND ID_Contrato_Item = 1")
                                .arg(QLatin1String(preco)));
    // Opened after both changes, so the item now stands at 13,00. That price is the current one
    // and must not appear in the history.
    auto w = itens(20, 1, 1);
    // The checks run inside the callback, while the history window is open; the click below
    // returns once it is closed.
    modals.expect<TfrmCO_Contrato_Item_Historico>("TfrmCO_Contrato_Item_Historico", [](TfrmCO_Contrato_Item_Historico &h) {
        EXPECT_EQ(h.windowTitle(), "Histórico de Item de Contrato");
        EXPECT_EQ(h.lbItem_Contrato->text(), "LUVA DE RASPA");
        ASSERT_EQ(h.TreeHistorico_Contrato_Item->topLevelItemCount(), 2);
        // The item as it was first, before anybody changed it, then after Ana's first change.
        EXPECT_EQ(h.TreeHistorico_Contrato_Item->topLevelItem(0)->text(0),
                  "Resp. Modif.:   -  Data Modif.:   -  Preço Unit.: 9,00  -  ICMS: 18,00  -  IPI: 5,00");
        // The price of 12,50 is what the second change replaced, so this version bears the
        // responsible user and date of the first. The IPI stays at 5,00 because neither change
        // touched it.
        EXPECT_EQ(h.TreeHistorico_Contrato_Item->topLevelItem(1)->text(0),
                  "Resp. Modif.: Ana Souza  -  Data Modif.: 10/03/2024  -  Preço Unit.: 12,50  -  ICMS: 12,00  -  IPI: 5,00");
        h.reject();
    });
    click(w.get(), "btnHistorico");
    modals.verify();
    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // Contract 20 had items 1, 2 and 4, so two remain after the deletion.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Contrato_Item WHERE ID_Contrato = 20"), "2");

    // An item never changed: the server's history holds nothing, and the window opens empty;
    // no history at all (an empty reply) says so.
    auto ativo = itens(21, 3, 1);
    // On an active contract the refusal comes in place of the confirmation question, so a single
    // message is expected.
    messages.expect(Information, "Contrato está em status que impossibilita a exclusão de itens!");
    click(ativo.get(), "btnExcluir");
    messages.verify();
    modals.expect<TfrmCO_Contrato_Item_Historico>("TfrmCO_Contrato_Item_Historico", [](TfrmCO_Contrato_Item_Historico &h) {
        EXPECT_EQ(h.TreeHistorico_Contrato_Item->topLevelItemCount(), 0);
        h.reject();
    });
    click(ativo.get(), "btnHistorico");
    modals.verify();
    // Replaces the server's own answer from here on, so it must come after the click that needs
    // the real one. With the empty reply no history window is expected, just the message.
    session.server.reply(QStringLiteral("SCO"), QStringLiteral("retornar_historico_contrato_item"), QString());
    messages.expect(Information, "Não Existem Alterações Registradas para este Item de Contrato!");
    click(ativo.get(), "btnHistorico");
    messages.verify();
}

// Checks what the contract window hands to the item window, and where its own cursor stands
// afterwards.
TEST_F(ItensContrato, TheContractWindowOpensTheItemOnTheDoubleClickedItem_AndComesBackToItsFirstContract)
{
    TfrmCO_Contrato contrato(&session.main());
    showWindow(&contrato);
    // Contract 22 is chosen because it is not the first: only then can the return to contract 20
    // be told from staying in place.
    contrato.cdsCO_Contrato.locate(QStringLiteral("ID_Contrato"), vx::Value(qint64(22)));
    // The contract, status and supplier must match the row of contract 22, and the item dataset
    // must already stand on item 1.
    modals.expect<TfrmCO_Contrato_Item>("TfrmCO_Contrato_Item", [](TfrmCO_Contrato_Item &i) {
        EXPECT_EQ(i.ID_Contrato, 22);
        EXPECT_EQ(i.ID_Status_Contrato, 3);
        EXPECT_EQ(i.ID_Fornecedor, 3003);
        EXPECT_EQ(i.cdsCO_Contrato_Item.fieldByName("ID_Contrato_Item")->asInteger(), 1);
        i.reject();
    });
    // Calls the handler directly instead of sending a double click to the grid.
    contrato.gridItem_ContratoDblClick();
    modals.verify();
    // The cursor has moved from 22 to 20 although the item window was closed without saving. Code
    // that runs after this call cannot count on the contract it started from.
    EXPECT_EQ(contrato.cdsCO_Contrato.fieldByName("ID_Contrato")->asInteger(), 20);
}
