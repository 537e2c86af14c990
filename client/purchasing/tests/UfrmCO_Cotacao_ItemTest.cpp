// Quotation items, suppliers and their prices: numbering and the command that gives a new item
// its price rows, the rule of one kind of item per quotation, who may cancel and reactivate,
// deletion; the supplier picker; the prices window with its payment condition carried to every
// row of the supplier and its required fields.

#include "client/purchasing/UfrmCO_Cotacao_Item.h"
#include "client/purchasing/UfrmCO_Cotacao_Item_Fornecedor.h"
#include "client/purchasing/UfrmCO_Cotacao_Item_Terceiro.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/system/Clock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Users 2 (Beto, approver), 4 (Caio, purchasing officer), 5 (Ana, creator). Quotations of
// company 1, Ana's, approved by Beto: 7 not finalised with items 1 and 2 of PARAFUSO priced by
// BETA and GAMA; 8 not finalised with its only product item cancelled; 9 waiting for approval;
// 10 approved (item 1 active, 2 cancelled); 11 reproved (item 1 cancelled); 12 not finalised
// without items; 13 not finalised, four items priced by BETA.
const QString kCIT_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES
  (2, 'Beto', 'beto'), (4, 'Caio', 'caio'), (5, 'Ana', 'ana'), (6, 'Edu', 'edu');
INSERT INTO CO_Parametro (ID_Empresa, ID_Resp_Compra_Improdutiva) VALUES (1, 4);
INSERT INTO CO_Status_Cotacao_Item (ID_Status_Cotacao_Item, Descricao_Status_Cotacao_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES (8, 1, 'PARAFUSO', 'UN'), (9, 1, 'LIXA', 'FL');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (77, 1, 'BETA', 'Beta Ltda'), (78, 1, 'GAMA', 'Gama Ltda');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, Descricao_Resu_Cond_Pagto) VALUES (2, 'A VISTA'), (3, '30 DIAS');
INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao) VALUES
  (7, 1, 5, 2, 1), (8, 1, 5, 2, 1), (9, 1, 5, 2, 2), (10, 1, 5, 2, 3), (11, 1, 5, 2, 5), (12, 1, 5, 2, 1), (13, 1, 5, 2, 1);
INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item, Quantidade_Cotacao_Item,
                             ID_Status_Cotacao_Item) VALUES
  (7, 1, 1, 8, NULL, 10, 1), (7, 2, 1, 8, NULL, 5, 1), (8, 1, 1, 8, NULL, 3, 2), (9, 1, 1, 8, NULL, 1, 1),
  (10, 1, 1, 8, NULL, 1, 1), (10, 2, 1, 9, NULL, 1, 2), (11, 1, 1, 8, NULL, 1, 2),
  (13, 1, 1, 8, NULL, 1, 1), (13, 2, 1, 9, NULL, 2, 1), (13, 3, 1, 8, NULL, 3, 1), (13, 4, 1, 9, NULL, 4, 1);
INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Data_Cotacao, Preco_Unitario_Cotacao,
                                      ID_Condicao_Pagamento, Prazo_de_Entrega, Cotacao_Item_Aprovado) VALUES
  (7, 1, 77, 1, NULL, NULL, 2, NULL, 'N'), (7, 2, 77, 1, NULL, NULL, 2, NULL, 'N'), (7, 1, 78, 1, NULL, NULL, 2, NULL, 'N'),
  (7, 2, 78, 1, NULL, NULL, 2, NULL, 'N'),
  (13, 1, 77, 1, '2025-03-05 00:00:00', 1.50, 2, '2025-03-20 00:00:00', 'N'),
  (13, 2, 77, 1, '2025-03-05 00:00:00', 2.50, 2, '2025-03-20 00:00:00', 'N'),
  (13, 3, 77, 1, '2025-03-05 00:00:00', 3.50, 2, '2025-03-20 00:00:00', 'N'),
  (13, 4, 77, 1, '2025-03-05 00:00:00', 4.50, 2, NULL, 'N');
)");

// Shared fixture for the item, supplier and price windows. It opens the client session on the
// fixture data as one user, and the windows are locals of each test built over session.main(), so
// they are gone before the session member is destroyed.
class CotacaoItens : public ::testing::Test {
protected:
    // The user is fixed when the session is built, so a test that needs somebody else derives a
    // fixture that passes another number. The right is granted here, before a test body can open a
    // window.
    explicit CotacaoItens(int usuario = 5) : session(kCIT_Fixture, 1, usuario)
    {
        session.server.grant({"CO_Cotacao_Compra"});
        // A fixed time makes the inclusion stamp predictable: an item saved under this clock is
        // expected as 2025-03-10 10:15:30, with the 250 milliseconds left out.
        vx::setFixedNow(QDateTime(QDate(2025, 3, 10), QTime(10, 15, 30, 250)));
    }
    // Puts the clock back so that the fixed time does not carry over into tests that run later in
    // the same process.
    ~CotacaoItens() override { vx::resetNow(); }

    // The items window of a quotation in its status, as the quotation window opens it.
    std::unique_ptr<TfrmCO_Cotacao_Item> itens(int cotacao, int status, int item = 0)
    {
        auto w = std::make_unique<TfrmCO_Cotacao_Item>(&session.main());
        w->setProperty("ID_Cotacao", cotacao);
        w->setProperty("ID_Cotacao_Item", item);
        // The window is told the status rather than left to look it up, so a test can hand it one
        // that differs from the stored row. itens(9, 1, 1) does so: quotation 9 is stored with
        // status 2, the window believes 1, and the server's own check can be reached.
        w->setProperty("ID_Status_Cotacao", status);
        w->setProperty("ID_Resp_Inclusao", 5);
        w->setProperty("ID_Resp_Compra_Improdutiva", 4);
        w->setProperty("ID_Resp_Aprovacao", 2);
        showWindow(w.get());
        return w;
    }
    // A new item: the product picked in the product search (0: none) and the description.
    void incluir(TfrmCO_Cotacao_Item &w, int produto, const QString &descricao)
    {
        // The substitute takes the place of the product search under its class name. It has to
        // exist before the search button is clicked, and as a local it lasts until the item has
        // been confirmed.
        JanelaSubstituta procura(QStringLiteral("TfrmCE_Procura_Produto"));
        click(&w, "btnIncluir");
        if (produto > 0) {
            // The handler is queued before the click because the modal dialog holds the click
            // until it closes. It plays the user: it checks that the search was limited by the
            // Somente_Materiais_Improdutivos flag, leaves the chosen product in the property the
            // items window reads back, and accepts.
            modals.expect<QDialog>("TfrmCE_Procura_Produto", [&](QDialog &j) {
                EXPECT_TRUE(j.property("Somente_Materiais_Improdutivos").toBool());
                j.setProperty("ID_Produto_Selecionado", produto);
                j.accept();
            });
            click(w.btnProcura_Produto);
            modals.verify();
        }
        // An empty description leaves the field untouched, which keeps the item a product item.
        // With produto 0 as well the item has neither, and that is how the missing-data message is
        // provoked.
        if (!descricao.isEmpty())
            typeText(&w, "dbedtDescricao_Item", descricao);
        typeText(&w, "dbedtQuantidade_Cotacao_Item", "2");
        click(&w, "btnconfirmar");
    }
    QString servidor(const QString &sql) { return session.server.value(sql); }
    // Keeps the commands whose text contains the name, in the order they were sent. Comparing the
    // result with a full list therefore checks the number of commands as well as their content,
    // and an empty result means that no such command went out.
    QStringList comandos(const char *nome) { return session.server.commandTexts().filter(QString::fromLatin1(nome)); }

    ClientSession session;
    Messages messages;
    Modals modals;
};

// Same windows and helpers, signed in as user 2, whom itens() passes as ID_Resp_Aprovacao. It is a
// class of its own because TEST_F builds the fixture without arguments.
class CotacaoItensAprovador : public CotacaoItens {
protected:
    CotacaoItensAprovador() : CotacaoItens(2) {}
};

} // namespace

TEST_F(CotacaoItens, NewItemTakesTheNextNumber_AndTheServerGivesItARowPerSupplier)
{
    auto w = itens(7, 1);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Itens de Cotação");
    EXPECT_FALSE(w->btnFiltrar->isVisible());
    incluir(*w, 8, QString());
    messages.verify();
    // Quotation 7 already holds items 1 and 2, so the new one is 3. The command names the
    // quotation and the item but no supplier: the server finds those itself, and the count of 2
    // further down stands for BETA and GAMA, the two suppliers already quoted there.
    EXPECT_EQ(comandos("inserir_cotacao_item_terceiro"),
              QStringList({"<inserir_cotacao_item_terceiro><id_empresa>1</id_empresa><id_cotacao>7</id_cotacao>"
                           "<id_cotacao_item>3</id_cotacao_item></inserir_cotacao_item_terceiro>"}));
    EXPECT_EQ(servidor("SELECT ID_Produto || '|' || ID_Status_Cotacao_Item || '|' || Data_Inclusao_Cotacao_Item FROM CO_Cotacao_Item"
                       " WHERE ID_Cotacao = 7 AND ID_Cotacao_Item = 3"),
              "8|1|2025-03-10 10:15:30");
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = 7 AND ID_Cotacao_Item = 3"), "2");
    EXPECT_EQ(w->edtProduto->text(), "PARAFUSO");
    EXPECT_EQ(w->lbUnidade->text(), "UN");
    EXPECT_FALSE(w->btnProcura_Produto->isEnabled());

    // The first item of an empty quotation is number 1.
    w.reset();
    auto vazia = itens(12, 1);
    incluir(*vazia, 0, QStringLiteral("AFIAÇÃO"));
    EXPECT_EQ(servidor("SELECT ID_Cotacao_Item || '|' || Descricao_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = 12"), "1|AFIAÇÃO");
}

TEST_F(CotacaoItens, AQuotationHoldsOneKindOfItem)
{
    struct Caso {
        int cotacao, produto;
        const char *descricao, *mensagem;
    };
    // Each case opens its own window, tries to save one item and expects one refusal. Quotation 7
    // holds products, so a description without a product is turned away; quotation 12 is given
    // neither a product nor a description.
    for (const Caso &c : {Caso{7, 0, "CONSERTO", "Já existe um item de produto cadastrado na cotação! Impossível incluir um itens de serviço!"},
                          Caso{8, 8, "", "Já existe um item de serviço cadastrado na cotação! Impossível incluir um itens de produto!"},
                          Caso{12, 0, "", "Deve ser informado o produto ou a descrição do serviço a ser cotado!"}}) {
        auto w = itens(c.cotacao, 1);
        messages.expect(Information, c.mensagem);
        incluir(*w, c.produto, QString::fromUtf8(c.descricao));
        messages.verify();
        // A refused item stays open for correction, which the enabled confirm button shows. The
        // edit is then cancelled so that the window is not destroyed with a pending record.
        EXPECT_TRUE(w->btnconfirmar->isEnabled()) << c.cotacao;
        click(w.get(), "btnCancelar");
    }
    // The seeded rows are still the whole count: two in quotation 7, one in 8 and none in 12. No
    // price rows were requested either, so the refusal comes before the command.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Cotacao_Item WHERE ID_Cotacao IN (7, 8, 12)"), "3");
    EXPECT_TRUE(comandos("inserir_cotacao_item_terceiro").isEmpty());
}

// A plain TEST because the user changes from case to case and is fixed when a session is built, so
// the loop makes a new session for each one.
TEST(CotacaoItensBotoes, CancelAndActivateFollowTheUserAndTheItemStatus)
{
    struct Caso {
        int usuario, cotacao, status, item;
        bool cancelar, ativar;
    };
    // With quotation 10 approved, the approver (2) gets Cancel on the active item 1 and Activate
    // on the cancelled item 2. The creator (5) and the purchasing officer (4) get Cancel while
    // quotation 7 has status 1, but nothing on quotation 9, which has status 2. User 6 has no role
    // in the quotation and gets neither button.
    for (const Caso &c : {Caso{2, 10, 3, 1, true, false}, Caso{2, 10, 3, 2, false, true}, Caso{5, 9, 2, 1, false, false},
                          Caso{5, 7, 1, 1, true, false}, Caso{4, 7, 1, 2, true, false}, Caso{4, 9, 2, 1, false, false},
                          Caso{6, 7, 1, 1, false, false}}) {
        ClientSession session(kCIT_Fixture, 1, c.usuario);
        // Every case holds the same right, so the differences between the expected buttons come
        // from the user's role, the quotation's status and the item's status.
        session.server.grant({"CO_Cadastro_Pedido_Compra"});
        TfrmCO_Cotacao_Item w(&session.main());
        w.setProperty("ID_Cotacao", c.cotacao);
        w.setProperty("ID_Cotacao_Item", c.item);
        w.setProperty("ID_Status_Cotacao", c.status);
        w.setProperty("ID_Resp_Inclusao", 5);
        w.setProperty("ID_Resp_Compra_Improdutiva", 4);
        w.setProperty("ID_Resp_Aprovacao", 2);
        showWindow(&w);
        // Makes sure the window stands on the requested item before the buttons are read, since
        // their state depends on the current item's status.
        EXPECT_EQ(w.edtCotacao_Item->text(), QString::number(c.item));
        EXPECT_EQ(w.btnCancelar_Item->isEnabled(), c.cancelar) << c.usuario << " " << c.cotacao << " " << c.item;
        EXPECT_EQ(w.btnAtivar_Item->isEnabled(), c.ativar) << c.usuario << " " << c.cotacao << " " << c.item;
    }
}

TEST_F(CotacaoItens, CancelsAnActiveItem_DeletesAnItemWithItsPrices)
{
    auto w = itens(7, 1, 2);
    messages.expect(Confirmation, "Confirma o Cancelamento do Item?", Answer::Yes);
    click(w->btnCancelar_Item);
    messages.verify();
    EXPECT_EQ(comandos("cancelar_co_cotacao_item"),
              QStringList({"<cancelar_co_cotacao_item><id_cotacao>7</id_cotacao><id_cotacao_item>2</id_cotacao_item></cancelar_co_cotacao_item>"}));
    EXPECT_EQ(servidor("SELECT ID_Status_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = 7 AND ID_Cotacao_Item = 2"), "2");
    // The window must still stand on item 2 after the cancellation. If it jumped to item 1, the
    // two button checks below and the deletion that follows would concern the wrong item.
    EXPECT_EQ(w->cdsCO_Cotacao_Item.fieldByName("ID_Cotacao_Item")->asInteger(), 2);
    EXPECT_TRUE(w->btnAtivar_Item->isEnabled());
    EXPECT_FALSE(w->btnCancelar_Item->isEnabled());

    messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
    click(w.get(), "btnExcluir");
    messages.verify();
    // The price rows go through a command of their own, which identifies them by quotation, item
    // and company without a supplier. One command thus clears both the BETA and the GAMA row of
    // item 2, and item 1 is what remains in the dataset.
    EXPECT_EQ(comandos("excluir_cotacao_item_terceiro"),
              QStringList({"<excluir_cotacao_item_terceiro><id_cotacao>7</id_cotacao><id_cotacao_item>2</id_cotacao_item>"
                           "<id_empresa>1</id_empresa></excluir_cotacao_item_terceiro>"}));
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = 7 AND ID_Cotacao_Item = 2"), "0");
    EXPECT_EQ(coluna(w->cdsCO_Cotacao_Item, "ID_Cotacao_Item"), QStringList({"1"}));
}

TEST_F(CotacaoItensAprovador, OutsideStatusOneCancelIsRefused_ActivateOnlyOutsideFiveAndSix)
{
    // The approver has the Cancel button enabled even though status 2 does not allow cancelling;
    // the refusal comes on the click. The button state reflects the user and the item, while the
    // quotation's status is answered by a message, and new items are refused in the same way.
    auto aguardando = itens(9, 2, 1);
    messages.expect(Information, "Cotação em status que não permite o cancelamento de itens");
    click(aguardando->btnCancelar_Item);
    messages.expect(Information, "Cotação em Status que não permite inclusão de itens");
    click(aguardando.get(), "btnIncluir");
    messages.verify();

    // Item 1 of quotation 11 is cancelled, so Activate can be clicked, but status 5 blocks it. The
    // stored item status is read afterwards to show that it stayed at 2.
    auto reprovada = itens(11, 5, 1);
    messages.expect(Information, "Cotação em Status que não permite ativação de itens");
    click(reprovada->btnAtivar_Item);
    messages.verify();
    EXPECT_EQ(servidor("SELECT ID_Status_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = 11"), "2");

    // Approved: the approver reactivates a cancelled item (its status alone reaches the server).
    auto aprovada = itens(10, 3, 2);
    click(aprovada->btnAtivar_Item);
    messages.verify();
    EXPECT_EQ(servidor("SELECT ID_Status_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = 10 AND ID_Cotacao_Item = 2"), "1");
    // After reactivation the window offers Cancel again, and the disabled confirm button shows
    // that no edit was left open by the change of status.
    EXPECT_TRUE(aprovada->btnCancelar_Item->isEnabled());
    EXPECT_FALSE(aprovada->btnconfirmar->isEnabled());
}

TEST_F(CotacaoItens, TheServerKeepsItemsToTheirQuotationsStatus)
{
    // A creator's change of an item of a quotation waiting for approval is refused by the server.
    auto w = itens(9, 1, 1);
    // The window was told status 1, so it lets the edit begin; the stored status is 2, and the
    // server refuses on confirm. Two messages follow in order, first the server's reason and then
    // the general failure, and the stored quantity is still 1.
    click(w.get(), "btnAlterar");
    typeText(w.get(), "dbedtQuantidade_Cotacao_Item", "7");
    messages.expect(Information, "Cotação em Status que não permite a alteração de itens").expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT CAST(Quantidade_Cotacao_Item AS INTEGER) FROM CO_Cotacao_Item WHERE ID_Cotacao = 9"), "1");
}

TEST_F(CotacaoItens, SupplierPicker_AsksForASupplier_ThenIncludesThePickedOne)
{
    TfrmCO_Cotacao_Item_Fornecedor w(&session.main());
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "Inclusão de Fornecedores para Cotação de Materiais");
    messages.expect(Information, "Informe um fornecedor!");
    click(w.btnIncluir);
    messages.verify();
    // Faz_Inclusao is what tells the opener whether to include a supplier, so it must stay false
    // when the button is pressed with nothing picked.
    EXPECT_FALSE(w.Faz_Inclusao);

    JanelaSubstituta procura(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    QStringList recebidas;
    // The handler records what the picker passed to the search, for comparison once the dialog has
    // closed. Using value(0) on the type list gives an empty text when the list is missing, so
    // that case fails the comparison instead of crashing.
    modals.expect<QDialog>("TfrmProcura_Terceiro_Grid", [&](QDialog &j) {
        recebidas = Propriedades_Recebidas(j, {"Obrigatorio_Filtro_Por_CNPJ"});
        recebidas << j.property("Vetor_ID_Tipo_Terceiro").toList().value(0).toString();
        j.setProperty("ID_Terceiro_Selecionado", 77);
        j.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Beta Ltda"));
        j.accept();
    });
    click(w.btnProcura_Fornecedor);
    modals.verify();
    EXPECT_EQ(recebidas, QStringList({"Obrigatorio_Filtro_Por_CNPJ=true", "4"}));
    EXPECT_EQ(w.edtFornecedor->text(), "Beta Ltda");
    click(w.btnIncluir);
    // The opener's side of the contract: an accepted result, the inclusion flag and the supplier's
    // number, read as properties once the window has closed.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(w.property("Faz_Inclusao").toBool());
    EXPECT_EQ(w.property("ID_Terceiro").toInt(), 77);
}

TEST_F(CotacaoItens, PricesWindow_TheConfirmedConditionGoesToEveryRowOfTheSupplier)
{
    TfrmCO_Cotacao_Item_Terceiro w(&session.main());
    // The quotation and the supplier select the rows, so they are set before the window is shown.
    // The result is one row per item of quotation 13, four in all, with the window standing on
    // item 1.
    w.setProperty("ID_Cotacao", 13);
    w.setProperty("ID_Terceiro", 77);
    w.setProperty("Razao_Social", QStringLiteral("Beta Ltda"));
    showWindow(&w);
    EXPECT_EQ(w.windowTitle(), "Cadastro de Itens Cotados");
    EXPECT_FALSE(w.btnIncluir->isVisible());
    EXPECT_FALSE(w.btnExcluir->isVisible());
    EXPECT_EQ(w.lbFornecedor->text(), "Beta Ltda");
    EXPECT_EQ(coluna(w.cdsCO_Cotacao_Item_Terceiro, "ID_Cotacao_Item"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(w.edtProduto->text(), "PARAFUSO");
    EXPECT_EQ(w.edtCondicao_Pagamento->text(), "A VISTA");

    // Hiding the Include and Delete buttons does not silence their shortcuts, so both keys must be
    // answered with a refusal. The row count is checked afterwards to prove that nothing was added
    // or removed.
    for (const char *tecla : {"Ctrl+I", "Ctrl+D"}) {
        messages.expect(Information, "Impossível executar esta operação!");
        pressKeys(&w, QKeySequence(QString::fromLatin1(tecla)));
        messages.verify();
    }
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = 13"), "4");

    // The payment condition search works only during an edit: disabled on opening, enabled by
    // btnAlterar, and disabled again once the change is confirmed.
    EXPECT_FALSE(w.btnProcura_Cond_Pagto->isEnabled());
    click(&w, "btnAlterar");
    EXPECT_TRUE(w.btnProcura_Cond_Pagto->isEnabled());
    JanelaSubstituta procura(QStringLiteral("TfrmProcura_Condicao_Pagamento"));
    modals.expect<QDialog>("TfrmProcura_Condicao_Pagamento", [](QDialog &j) {
        EXPECT_TRUE(j.property("Operacao_de_Compra").toBool());
        j.setProperty("Condicao_Selecionada", 3);
        j.setProperty("Descricao_Resu_Cond_Pagto", QStringLiteral("30 DIAS"));
        j.accept();
    });
    click(w.btnProcura_Cond_Pagto);
    modals.verify();
    replaceText(&w, "dbedtPreco_Unitario_Cotacao", "1.75"); // the thousands key types the comma
    click(&w, "btnconfirmar");
    messages.verify();
    // The edit was made on item 1 alone, yet the four rows, seeded with condition 2, now group
    // into condition 3. The price, in contrast, belongs to its item: 1.50 becomes 1.75 there, read
    // as 175 so that decimal formatting plays no part.
    EXPECT_EQ(servidor("SELECT ID_Condicao_Pagamento FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = 13 GROUP BY ID_Condicao_Pagamento"),
              "3");
    EXPECT_EQ(servidor("SELECT CAST(Preco_Unitario_Cotacao * 100 AS INTEGER) FROM CO_Cotacao_Item_Terceiro"
                       " WHERE ID_Cotacao = 13 AND ID_Cotacao_Item = 1"),
              "175");
    EXPECT_EQ(w.cdsCO_Cotacao_Item_Terceiro.fieldByName("ID_Cotacao_Item")->asInteger(), 1);
    EXPECT_EQ(w.edtCondicao_Pagamento->text(), "30 DIAS");
    EXPECT_FALSE(w.btnProcura_Cond_Pagto->isEnabled());

    // Item 4 has no delivery date: the required check names it.
    w.cdsCO_Cotacao_Item_Terceiro.locate(QStringLiteral("ID_Cotacao_Item"), vx::Value(qint64(4)));
    // Nothing is typed between the edit and the confirmation. Item 4 already has its date, price
    // and condition, so the delivery date is the one gap the message can name.
    click(&w, "btnAlterar");
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Prazo de Entrega antes de prosseguir");
    click(&w, "btnconfirmar");
    messages.verify();
}
