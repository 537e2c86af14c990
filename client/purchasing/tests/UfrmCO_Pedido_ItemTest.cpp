// The purchase order item window: the insert checks in order and the item number, the tax
// rates of a chosen product, coating and protective of coated products, the discounts, the
// liquidated item's rules with its notice and commands, the changes text, liquidating and
// cancelling pending items and the server's refusals shown.

#include "client/purchasing/UfrmCO_Pedido_Item.h"
#include "client/purchasing/tests/PedidoCompraTeste.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace vx::test;

namespace {

// Ana (1) buys, Bruno (2) approves. Supplier 77; the company's own third party is 2. Product 40
// is zinc-coated (group 4), 41 a plain sheet. The general cost centre is 5.
const QString kPCI_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Ana', 'ana'), (2, 'Bruno', 'bruno');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 'Matriz', 2);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (2, 1, 'Vandrelux', 'Vandrelux Aços Ltda'),
  (77, 1, 'Usina', 'Usina S.A.');
INSERT INTO CO_Tipo_Pedido (ID_CO_Tipo_Pedido, ID_Empresa, Descricao_CO_Tipo_Pedido, CO_Tipo_Pedido_Disponivel, ID_Entrada_Saida_Padrao)
  VALUES (1, 1, 'MATERIAIS PRODUTIVOS', 'S', 15), (6, 1, 'SERVIÇOS', 'S', 20);
INSERT INTO CO_Status_Pedido_Item (ID_CO_Status_Pedido_Item, Descr_CO_Status_Pedido_Item) VALUES (1, 'Pendente'), (2, 'Liquidado');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, Descricao_Tipo_Produto) VALUES
  (40, 1, 4, 'Bobina Zincada'), (41, 1, 1, 'Chapa');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Descricao_Produto) VALUES
  (40, 1, 40, 'TON', 'BOBINA ZINCADA 0,50'), (41, 1, 41, 'TON', 'CHAPA 2,00');
INSERT INTO CQ_Tipo_Revestimento (ID_Empresa, Cod_Tipo_Revestimento) VALUES (1, 'Z275');
INSERT INTO CE_Tipo_Protetivo (ID_Tipo_Protetivo, Sigla_Tipo_Protetivo, Descricao_Tipo_Protetivo) VALUES (1, 'OL', 'Oleado');
INSERT INTO CT_Parametro (ID_Empresa, ID_Centro_Custo_Geral) VALUES (1, 5);
)");

// Order 12 of supplier 77, approver Bruno: item 1 pending with nothing received, item 2 pending
// with 2 received, item 3 liquidated; each 10 of product 41 at 5,00.
QString pciPedido(int tipo, int status)
{
    // The three items differ only in received quantity and status, so a test picks the rule it
    // wants by item number: 1 may be cancelled, 2 may be liquidated, 3 is already closed.
    return QStringLiteral("INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Resp_Incl_Pedido_Compra,"
                          " ID_Status_Pedido_Compra, ID_Responsavel_Aquisicao, ID_Origem_Compra) VALUES (12, 1, %1, 77, 1, %2, 2, 1);"
                          "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Empresa, ID_CO_Status_Pedido_Item, ID_Produto,"
                          " Codigo_Unidade, Quantidade_Pedido, Preco_Pedido, Qtde_Recebida_Pedido, ID_Centro_Custo, Data_Previsao_Entrega,"
                          " Efetuar_Reserva_Automatica) VALUES (12, 1, 1, 1, 41, 'TON', 10, 5, 0, 5, '2025-04-10', 'N'),"
                          " (12, 2, 1, 1, 41, 'TON', 10, 5, 2, 5, '2025-04-10', 'N'), (12, 3, 1, 2, 41, 'TON', 10, 5, 10, 5, '2025-04-10', 'N');")
        .arg(tipo)
        .arg(status);
}

// The common base of the window's tests. Derived classes add the order and the user's behaviours
// as SQL; the tests open the window through itens, drive its buttons, and compare the window's
// fields with what the server holds and which commands it received.
class PedidoItem : public PedidoCompraTeste {
protected:
    // The extra rows follow the fixture, so the orders and items in them can refer to companies,
    // suppliers and products that already exist.
    explicit PedidoItem(const QString &extra = {}) : PedidoCompraTeste(kPCI_Fixture + extra, 1) {}

    // The item window of order 12 as the order window opens it.
    std::unique_ptr<TfrmCO_Pedido_Item> itens(int tipo, int status, int item = 0, int pedido = 12)
    {
        auto w = std::make_unique<TfrmCO_Pedido_Item>(&session.main());
        // The window gets its context through properties, and all of them are set before it is
        // shown. Status and type are handed over by the caller, not read back here, so a test can
        // make them disagree with the server.
        w->setProperty("ID_Pedido_Compra", pedido);
        // With item 0 the property is left unset, which is how the tests open the window to insert
        // instead of starting on a given item.
        if (item > 0)
            w->setProperty("ID_Pedido_Compra_Item", item);
        w->setProperty("ID_Status_Pedido_Compra", status);
        w->setProperty("ID_Tipo_Pedido_Compra", tipo);
        w->setProperty("ID_Fornecedor", 77);
        w->setProperty("Nome_Responsavel_Aquisicao", QStringLiteral("bruno"));
        w->setProperty("ID_Responsavel_Aquisicao", 2);
        showWindow(w.get());
        return w;
    }

    // Returns the text as displayed, with decimal comma and fixed decimals, so a rate of 5 is
    // compared as 5,00. Tests that need the plain number read the field itself.
    static QString campo(TfrmCO_Pedido_Item &w, const char *nome) { return w.cdsCO_Pedido_Item.fieldByName(nome)->displayText(); }

    // The product search answers with the product.
    void escolherProduto(TfrmCO_Pedido_Item &w, int produto)
    {
        // The handler plays the user of the search window: it marks a choice as made, names the
        // product and only then accepts, so both properties are in place when the item window
        // reads them.
        modals.expect("TfrmCE_Procura_Produto", [produto](QWidget &p) {
            p.setProperty("Selecao_Efetuada", true);
            p.setProperty("ID_Produto_Selecionado", produto);
            accept(p);
        });
        click(&w, "btnProcura_Produto");
        modals.verify();
    }
};

struct CasoInclusaoPCI {
    int tipo;
    int status;
    const char *itens; // extra items of order 30
    const char *mensagem; // empty: inserted, with item number 4
};

// Each case gets its own order 30, apart from order 12, so its type, status and existing items can
// be set freely.
class PedidoItemInclusao : public PedidoItem, public ::testing::WithParamInterface<CasoInclusaoPCI> {
protected:
    // The arg calls belong to the first literal alone. The case's own SQL and the behaviours are
    // appended afterwards and are not searched for place markers.
    PedidoItemInclusao()
        : PedidoItem(QStringLiteral("INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra)"
                                    " VALUES (30, 1, %1, %2);")
                         .arg(GetParam().tipo)
                         .arg(GetParam().status)
                     + QString::fromUtf8(GetParam().itens) + Comportamentos_Usuario({16}))
    {
    }
};

} // namespace

TEST_P(PedidoItemInclusao, ChecksInOrder_ThenTheNextItemNumber)
{
    // The answer carries no rates at all, so the product can be chosen without any tax value
    // entering the item.
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"), QStringLiteral("<retornar_aliquotas/>"));
    JanelaSubstituta procura(QStringLiteral("TfrmCE_Procura_Produto"));
    auto w = itens(GetParam().tipo, GetParam().status, 0, 30);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Itens de Pedido");
    const QString mensagem = QString::fromUtf8(GetParam().mensagem);
    if (!mensagem.isEmpty()) {
        messages.expect(Information, mensagem);
        click(w.get(), "btnIncluir");
        messages.verify();
        // A refusal has to come before the dataset enters insert mode, otherwise the window would
        // be left with a half-started record.
        EXPECT_EQ(w->cdsCO_Pedido_Item.state(), vx::DataSetState::Browse);
        return;
    }
    click(w.get(), "btnIncluir");
    // Order 30 holds items 1 and 3, so the new number is the highest plus one. Counting the rows
    // would give 3, which is taken, and the gap at 2 is not filled.
    EXPECT_EQ(campo(*w, "ID_Pedido_Compra_Item"), "4");
    // The cost centre is a default taken from the company's general one, 5 in the fixture, before
    // the user has typed anything.
    EXPECT_EQ(campo(*w, "ID_Centro_Custo"), "5");
    escolherProduto(*w, 41);
    replaceText(w.get(), "dbcalcQuantidade_Pedido", "3");
    replaceText(w.get(), "dbcalcPreco_Pedido", "7,5");
    replaceText(w.get(), "dbdeData_Previsao_Entrega", "20/04/2025");
    click(w.get(), "btnconfirmar");
    // The row is read from the server, not the window, and shows the values nobody typed: the item
    // is saved as pending and without automatic reservation.
    EXPECT_EQ(servidor("SELECT ID_CO_Status_Pedido_Item || '|' || Efetuar_Reserva_Automatica || '|' || ID_Produto FROM CO_Pedido_Item"
                       " WHERE ID_Pedido_Compra = 30 AND ID_Pedido_Compra_Item = 4"),
              "1|N|41");
    // Saving an item changes the order's sums, so exactly one command to refresh them must follow.
    EXPECT_EQ(comandos("atualizar_totais_co_pedido").size(), 1);
}

// The first case breaks two rules at once, type 11 and status 2, and its message shows that the
// type is checked before the status. Status 2 alone stops the second case. Type 16 is refused only
// because it already has an item.
INSTANTIATE_TEST_SUITE_P(
    PedidoItem, PedidoItemInclusao,
    ::testing::Values(CasoInclusaoPCI{11, 2, "", "Pedido não pode ser alterado! Material em Beneficiador Externo!"},
                      CasoInclusaoPCI{1, 2, "", "Pedido em status que impede inclusão de novos itens!"},
                      CasoInclusaoPCI{5, 1, "", "Impossível realizar esta operação para este Tipo de Pedido!"},
                      CasoInclusaoPCI{16, 1, "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item) VALUES (30, 1);",
                                      "Impossível inserir mais de 1 item em Pedidos de Compra Complementares de ICMS / IPI!!!"},
                      CasoInclusaoPCI{1, 1, "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item) VALUES (30, 1), (30, 3);",
                                      ""}));

namespace {

// Order 12 as a type 1 order in status 1, with its three items, so a new item becomes number 4.
class PedidoItemNovo : public PedidoItem {
protected:
    PedidoItemNovo() : PedidoItem(pciPedido(1, 1) + Comportamentos_Usuario({16})) {}
};

} // namespace

TEST_F(PedidoItemNovo, ChosenProduct_RatesOfTheTaxService_ZeroKeepsTheFieldsRate)
{
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"),
                         QStringLiteral("<retornar_aliquotas><aliquota_icms>12,00</aliquota_icms><perc_reducao_icms>0</perc_reducao_icms>"
                                        "<aliquota_ipi>0</aliquota_ipi></retornar_aliquotas>"));
    JanelaSubstituta procura(QStringLiteral("TfrmCE_Procura_Produto"));
    auto w = itens(1, 1);
    click(w.get(), "btnIncluir");
    // The IPI rate is preset so that the zero in the reply can be seen to leave it alone. The ICMS
    // rate of 12,00 is not zero and is written to the field.
    w->cdsCO_Pedido_Item.fieldByName("Aliquota_IPI_CO_Pedido")->setAsFloat(5); // the previous product's
    escolherProduto(*w, 40);
    // The request draws on several places: product 40 from the search, supplier 77 as origin, the
    // company's own third party 2 as destination, 15 from the order type's default and purchase
    // origin 1 from the order. A second request would make the lists differ.
    EXPECT_EQ(comandos("<retornar_aliquotas>"),
              QStringList({"<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>40</id_produto><terceiro_origem>77</terceiro_origem>"
                           "<terceiro_destino>2</terceiro_destino><id_entrada_saida>15</id_entrada_saida><id_origem_compra>1</id_origem_compra>"
                           "</retornar_aliquotas>"}));
    EXPECT_EQ(campo(*w, "Aliquota_IPI_CO_Pedido"), "5,00");
    EXPECT_EQ(campo(*w, "Aliquota_ICMS_CO_Pedido"), "12,00");
    // The description and the unit are filled from the chosen product along with the rates.
    EXPECT_EQ(find<QLineEdit>(w.get(), "edtProduto")->text(), "BOBINA ZINCADA 0,50");
    EXPECT_EQ(campo(*w, "Codigo_Unidade"), "TON");
}

TEST_F(PedidoItemNovo, CoatedProductNeedsCoating_APlainOneEmptiesAndDisablesBoth)
{
    session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"), QStringLiteral("<retornar_aliquotas/>"));
    JanelaSubstituta procura(QStringLiteral("TfrmCE_Procura_Produto"));
    auto w = itens(1, 1);
    click(w.get(), "btnIncluir");
    escolherProduto(*w, 40);
    // Product 40 is of type 40, whose group is 4, and this makes the coating both editable and
    // required.
    EXPECT_TRUE(w->dblkpCod_Tipo_Revestimento->isEnabled());
    EXPECT_TRUE(w->cdsCO_Pedido_Item.fieldByName("Cod_Tipo_Revestimento")->required());
    replaceText(w.get(), "dbcalcQuantidade_Pedido", "3");
    replaceText(w.get(), "dbcalcPreco_Pedido", "7,5");
    replaceText(w.get(), "dbdeData_Previsao_Entrega", "20/04/2025");
    // Quantity, price and date are filled first so that the coating is the only thing left to
    // complain about. The record stays open after the refusal, and the test goes on with it
    // without a new insert.
    messages.expect(Information, "O Tipo de Revestimento deve ser informado para Produtos Zincados ou Galvalumes!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // Both fields are given values so that changing to the plain product has something to clear.
    w->cdsCO_Pedido_Item.fieldByName("Cod_Tipo_Revestimento")->setAsString("Z275");
    w->cdsCO_Pedido_Item.fieldByName("ID_Tipo_Protetivo")->setAsInteger(1);

    // The product is changed within the same unsaved record; values that fitted the coated product
    // must not be saved with the plain one.
    escolherProduto(*w, 41);
    EXPECT_FALSE(w->dblkpCod_Tipo_Revestimento->isEnabled());
    EXPECT_FALSE(w->dblkpID_Tipo_Protetivo->isEnabled());
    EXPECT_TRUE(w->cdsCO_Pedido_Item.fieldByName("Cod_Tipo_Revestimento")->isNull());
    EXPECT_TRUE(w->cdsCO_Pedido_Item.fieldByName("ID_Tipo_Protetivo")->isNull());
    // The requirement has to go together with the value, because a required field that is empty
    // and disabled could not be filled in by the user.
    EXPECT_FALSE(w->cdsCO_Pedido_Item.fieldByName("ID_Tipo_Protetivo")->required());
    click(w.get(), "btnconfirmar");
    // Joining a null into a string yields null in SQL, so the emptied coating is replaced by ~ to
    // keep the product number readable in the result.
    EXPECT_EQ(servidor("SELECT ID_Produto || '|' || COALESCE(Cod_Tipo_Revestimento, '~') FROM CO_Pedido_Item WHERE ID_Pedido_Compra_Item = 4"),
              "41|~");
}

TEST_F(PedidoItemNovo, Discounts_ValueFromPercentage_PercentageFromValue_PercentageNeedsQuantityAndPrice)
{
    auto w = itens(1, 1);
    click(w.get(), "btnIncluir");
    // The expectation is set before the focus moves, because the message appears on entering the
    // percentage, not on leaving it. The focus is then sent back to the quantity, the first value
    // missing.
    messages.expect(Information, "Informe Preço Unitário e Quantidade antes do desconto!");
    w->dbcalcPerc_Desconto_Pedido->setFocus();
    messages.verify();
    EXPECT_TRUE(w->dbcalcQuantidade_Pedido->hasFocus());

    replaceText(w.get(), "dbcalcQuantidade_Pedido", "10");
    replaceText(w.get(), "dbcalcPreco_Pedido", "5");
    replaceText(w.get(), "dbcalcPerc_Desconto_Pedido", "10");
    // The calculation runs when the field is left: 10 units at 5 make 50, and 10 per cent of that
    // is 5,00.
    leave(w->dbcalcPerc_Desconto_Pedido);
    EXPECT_EQ(campo(*w, "Vlr_Desconto_Pedido"), "5,00");

    // The percentage is emptied so that it must be worked out again from the value: 5 of 50 gives
    // 10.
    w->cdsCO_Pedido_Item.fieldByName("Perc_Desconto_Pedido")->clear();
    replaceText(w.get(), "dbcalcVlr_Desconto_Pedido", "5");
    leave(w->dbcalcVlr_Desconto_Pedido);
    EXPECT_EQ(w->cdsCO_Pedido_Item.fieldByName("Perc_Desconto_Pedido")->asFloat(), 10.0);
    click(w.get(), "btnCancelar");
}

namespace {

// The question is put in the negative: Yes means the mail is not sent, and that gives up the save
// as well.
const QString kPCI_Abortar = QStringLiteral("Para alterar um pedido de compra Aprovado, uma notificação precisa ser enviada ao responsável "
                                            "pela aprovação.\rTem certeza de que NÃO quer enviar o E-mail? Isso abortará toda a operação.");

// Order 12 in status 3, approved, where changing an item calls for a notice to the approver before
// it is saved.
class PedidoItemAprovado : public PedidoItem {
protected:
    explicit PedidoItemAprovado(std::initializer_list<int> comportamentos = {16, 18, 39})
        : PedidoItem(pciPedido(1, 3) + Comportamentos_Usuario(comportamentos))
    {
    }
};

// The same approved order and user without behaviour 39, the one that allows changes to liquidated
// items.
class PedidoItemSem39 : public PedidoItemAprovado {
protected:
    PedidoItemSem39() : PedidoItemAprovado({16, 18}) {}
};

} // namespace

TEST_F(PedidoItemSem39, LiquidatedItem_RefusedWithoutTheBehaviour)
{
    auto w = itens(1, 3, 3);
    messages.expect(Information, "Usuário não possui o comportamento que permite efetuar alterações em itens ou Pedidos de Compra Liquidados!");
    click(w.get(), "btnAlterar");
    messages.verify();
    // The dataset must not have entered edit mode, so a refused user cannot type into the item at
    // all.
    EXPECT_EQ(w->cdsCO_Pedido_Item.state(), vx::DataSetState::Browse);
}

TEST_F(PedidoItemAprovado, LiquidatedItem_OnlyAHigherQuantity_NoticeSaveReopenTotals)
{
    auto w = itens(1, 3, 3);
    click(w.get(), "btnAlterar");
    // Item 3 was ordered with 10, so 9 is refused and 12 is accepted. After the refusal the record
    // is still being edited, which is why the second value needs no new click on btnAlterar.
    replaceText(w.get(), "dbcalcQuantidade_Pedido", "9");
    messages.expect(Information, "Quantidade do item informada deve ser maior do que anteriormente informada!");
    click(w.get(), "btnconfirmar");
    messages.verify();

    replaceText(w.get(), "dbcalcQuantidade_Pedido", "12");
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [&](TfrmPG_Envio_EMail &d) {
        // Checked from inside the mail window: the server still holds 10, so the notice goes out
        // first and the save depends on it.
        EXPECT_EQ(servidor("SELECT Quantidade_Pedido FROM CO_Pedido_Item WHERE ID_Pedido_Compra_Item = 3"), "10"); // not saved yet
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnconfirmar");
    modals.verify();
    // Raising the quantity also reopens the item, whose status goes from 2, liquidated, back to 1,
    // pending.
    EXPECT_EQ(servidor("SELECT Quantidade_Pedido || '|' || ID_CO_Status_Pedido_Item FROM CO_Pedido_Item WHERE ID_Pedido_Compra_Item = 3"),
              "12|1");
    const QStringList todos = session.server.commandTexts();
    // Finds the first command that begins with the given text, or -1 when there is none.
    const auto posicao = [&](const char *inicio) {
        for (qsizetype i = 0; i < todos.size(); ++i)
            if (todos[i].startsWith(QLatin1String(inicio)))
                return i;
        return qsizetype(-1);
    };
    // This check has to stand before the comparison of positions: a missing command gives -1,
    // which would pass as earlier than the totals.
    EXPECT_GE(posicao("<alterar_co_pedido_item_liquidado>"), 0);
    EXPECT_LT(posicao("<alterar_co_pedido_item_liquidado>"), posicao("<atualizar_totais_co_pedido>"));
    EXPECT_EQ(comandos("<alterar_co_pedido_item_liquidado>"),
              QStringList({"<alterar_co_pedido_item_liquidado><id_pedido_compra>12</id_pedido_compra><id_pedido_compra_item>3"
                           "</id_pedido_compra_item></alterar_co_pedido_item_liquidado>"}));
    // The list is reloaded after the save, and the window must come back to the item just changed,
    // out of edit mode.
    EXPECT_EQ(campo(*w, "ID_Pedido_Compra_Item"), "3");
    EXPECT_EQ(w->cdsCO_Pedido_Item.state(), vx::DataSetState::Browse);
}

TEST_F(PedidoItemAprovado, ChangeNotice_ItemAndValuesFormatted_GivingItUpKeepsEditing)
{
    // The notice names the person who made the change, so the name is fixed here before the window
    // opens.
    session.main().Nome_Entidade_Atual = QStringLiteral("Ana");
    auto w = itens(1, 3, 2);
    click(w.get(), "btnAlterar");
    replaceText(w.get(), "dbcalcQuantidade_Pedido", "12");
    // The mail window's text box returns its line breaks as a single line feed, while the text
    // built by the item window uses a carriage return and line feed, hence the second separator
    // further down.
    const QString q = QStringLiteral("\n");
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [&](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Alteração do Pedido de Compra já Aprovado : 12");
        // The blanks put the new value under the old one in a fixed-width font: the words before
        // 10,000 take 29 characters, and 24 blanks plus the word para and its space take 29 too.
        // The price line needs 28 for the same reason, 33 in all.
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(), QStringLiteral("O Pedido de Compra foi alterado por Ana") + q
                                                                  + "Alteração(ões) no Item 2 :" + q + "A Quantidade foi alterada de 10,000"
                                                                  + q + QString(24, QLatin1Char(' ')) + "para 12,000");
        click(&d, "btnCancelar");
    });
    // Both the mail window and this question come up within the one click on btnconfirmar, so both
    // are announced beforehand.
    messages.expect(Confirmation, kPCI_Abortar, Answer::Yes);
    click(w.get(), "btnconfirmar");
    messages.verify();
    modals.verify();
    // Giving up the notice undoes nothing on screen: the item stays in edit mode with the typed
    // 12, while the server keeps 10 and no totals are recalculated.
    EXPECT_EQ(w->cdsCO_Pedido_Item.state(), vx::DataSetState::Edit);
    EXPECT_EQ(servidor("SELECT Quantidade_Pedido FROM CO_Pedido_Item WHERE ID_Pedido_Compra_Item = 2"), "10");
    EXPECT_TRUE(comandos("atualizar_totais_co_pedido").isEmpty());

    // A second change in the same open record shows that the text lists one entry per changed
    // field, quantity before price, each against the stored value. The price appears with a
    // thousands point, 1.234,50.
    w->cdsCO_Pedido_Item.fieldByName("Preco_Pedido")->setAsFloat(1234.5);
    const QString r = QStringLiteral("\r\n");
    EXPECT_EQ(w->Texto_Alteracoes_Item(), QStringLiteral("A Quantidade foi alterada de 10,000") + r + QString(24, QLatin1Char(' '))
                                              + "para 12,000" + r + "O Preço Unitário foi alterado de 5,00" + r
                                              + QString(28, QLatin1Char(' ')) + "para 1.234,50");
    click(w.get(), "btnCancelar");
}

TEST_F(PedidoItemAprovado, LiquidateAndCancel_ChecksThenTheCommand_SameItemAfterTheReload)
{
    // Item 1 has nothing received, so it cannot be liquidated; item 2 has 2 received, so it cannot
    // be cancelled. The two rules exclude each other on the same item.
    auto w = itens(1, 3, 1);
    EXPECT_TRUE(w->btnLiquidar->isVisible());
    messages.expect(Information, "Somente podem ser liquidados itens de pedidos que possuem quantidade recebida!");
    click(w.get(), "btnLiquidar");
    messages.verify();

    // Moves the open window to item 2 without reopening it, so the buttons have to judge the
    // current row and not the one it was opened with.
    w->cdsCO_Pedido_Item.locate("ID_Pedido_Compra_Item", vx::Value(qint64(2)));
    messages.expect(Information, "Somente podem ser cancelados itens de pedidos que NÃO possuem quantidade recebida!");
    click(w.get(), "btnCancelar_Pedido_Item");
    messages.verify();

    // Edit mode is entered on purpose: the window refuses before asking for confirmation, as an
    // unsaved change would be mixed up with the reload that follows the command.
    click(w.get(), "btnAlterar");
    messages.expect(Information, "O Item do Pedido de Compra não pode estar em modo de edição!");
    click(w.get(), "btnLiquidar");
    messages.verify();
    // Leaves edit mode so that the next click on btnLiquidar passes the check just shown.
    click(w.get(), "btnCancelar");

    messages.expect(Confirmation, "Confirma liquidação do item?", Answer::Yes);
    click(w.get(), "btnLiquidar");
    messages.verify();
    EXPECT_EQ(comandos("<liquidar_item_co_pedido>"),
              QStringList({"<liquidar_item_co_pedido><id_pedido_compra>12</id_pedido_compra><id_pedido_compra_item>2</id_pedido_compra_item>"
                           "</liquidar_item_co_pedido>"}));
    // After the reload the list would be free to stand on its first row; the window has to return
    // to item 2, now with status 2, and hide the button that no longer applies.
    EXPECT_EQ(campo(*w, "ID_Pedido_Compra_Item"), "2");
    EXPECT_EQ(campo(*w, "ID_CO_Status_Pedido_Item"), "2");
    EXPECT_FALSE(w->btnLiquidar->isVisible());
}

TEST_F(PedidoItemAprovado, ServerRefusals_AreShown_TheListFollowsTheServer)
{
    auto w = itens(1, 3, 2);
    // The status is changed after the window was opened with 3, so the window's own check lets the
    // command through and the refusal comes from the server.
    session.server.exec(QStringLiteral("UPDATE CO_Pedido SET ID_Status_Pedido_Compra = 5 WHERE ID_Pedido_Compra = 12;"));
    messages.expect(Confirmation, "Confirma cancelamento do item?", Answer::Yes);
    // Item 1 has nothing received and so passes the quantity check for cancelling, which leaves
    // the order's status as the only obstacle.
    w->cdsCO_Pedido_Item.locate("ID_Pedido_Compra_Item", vx::Value(qint64(1)));
    messages.expect(Information, "Somente itens de Pedidos de Compra Aprovados podem ser liquidados ou cancelados!");
    click(w.get(), "btnCancelar_Pedido_Item");
    messages.verify();
    // The refused command must change nothing: the item is still pending on the server and still
    // the current one in the window.
    EXPECT_EQ(servidor("SELECT ID_CO_Status_Pedido_Item FROM CO_Pedido_Item WHERE ID_Pedido_Compra_Item = 1"), "1");
    EXPECT_EQ(campo(*w, "ID_Pedido_Compra_Item"), "1");

    // The order went back to waiting for approval behind the window: the server refuses the change.
    session.server.exec(QStringLiteral("UPDATE CO_Pedido SET ID_Status_Pedido_Compra = 2 WHERE ID_Pedido_Compra = 12;"));
    // The window is told status 1 while the server holds 2, so editing starts normally and the
    // conflict shows only on saving.
    auto aberto = itens(1, 1, 1);
    click(aberto.get(), "btnAlterar");
    replaceText(aberto.get(), "dbcalcQuantidade_Pedido", "11");
    // Two messages are expected in this order, the reason and then the general failure. The
    // quantity on the server stays 10.
    messages.expect(Information, "Pedidos de Compra Aguardando Aprovação não podem ser alterados!")
        .expect(Information, "Impossível efetuar alterações");
    click(aberto.get(), "btnconfirmar");
    messages.verify();
    EXPECT_EQ(servidor("SELECT Quantidade_Pedido FROM CO_Pedido_Item WHERE ID_Pedido_Compra_Item = 1"), "10");
    click(aberto.get(), "btnCancelar");
}

namespace {

// Order 12 as a service order of type 6. No behaviour is granted, and an item of it can still be
// edited.
class PedidoItemServico : public PedidoItem {
protected:
    PedidoItemServico() : PedidoItem(pciPedido(6, 1)) {}
};

} // namespace

TEST_F(PedidoItemServico, ServiceOrder_CompactLayout_DescriptionAndExpenseRequired)
{
    auto w = itens(6, 1, 1);
    click(w.get(), "btnAlterar");
    // A service is described by text and expense, so product and discount disappear and the window
    // shrinks to match; quantity and product search are disabled even in edit mode.
    EXPECT_FALSE(w->edtProduto->isVisible());
    EXPECT_FALSE(w->dbcalcPerc_Desconto_Pedido->isVisible());
    EXPECT_EQ(w->height(), 264);
    EXPECT_FALSE(w->btnProcura_Produto->isEnabled());
    EXPECT_FALSE(w->dbcalcQuantidade_Pedido->isEnabled());
    EXPECT_TRUE(w->btnProcura_Despesa->isEnabled());
    // Required fields are reported one at a time, so the description is filled in before the
    // second attempt can reach the expense.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Descr. Compl. Item antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    w->cdsCO_Pedido_Item.fieldByName("Descr_Compl_Item_PedCompra")->setAsString("Pintura");
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Despesa antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    click(w.get(), "btnCancelar");
    // Leaving edit mode disables the description again.
    EXPECT_FALSE(w->dbedtDescr_Compl_Item_PedCompra->isEnabled());
}

namespace {

// Order 30 of type 8 starts without items, so the row read back at the end can only be the one
// inserted by the test.
class PedidoItemComplementar : public PedidoItem {
protected:
    PedidoItemComplementar()
        : PedidoItem(QStringLiteral("INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra)"
                                    " VALUES (30, 1, 8, 1);")
                     + Comportamentos_Usuario({16}))
    {
    }
};

} // namespace

TEST_F(PedidoItemComplementar, TheProductAlone_QuantityAndPriceEmptied_SavedWithoutThem)
{
    JanelaSubstituta procura(QStringLiteral("TfrmCE_Procura_Produto"));
    auto w = itens(8, 1, 0, 30);
    click(w.get(), "btnIncluir");
    EXPECT_FALSE(w->dbcalcQuantidade_Pedido->isEnabled());
    // The box is disabled, so the quantity is put directly into the field to give the product
    // choice something to empty.
    w->cdsCO_Pedido_Item.fieldByName("Quantidade_Pedido")->setAsFloat(3);
    escolherProduto(*w, 41);
    EXPECT_TRUE(w->cdsCO_Pedido_Item.fieldByName("Quantidade_Pedido")->isNull());
    // For this type choosing a product asks for no tax rates, which is why no reply is prepared.
    EXPECT_TRUE(comandos("<retornar_aliquotas>").isEmpty());
    click(w.get(), "btnconfirmar");
    // The quantity is saved as null and COALESCE turns it into 0, since a null would blank the
    // whole joined text. The general cost centre 5 is filled in for this type too.
    EXPECT_EQ(servidor("SELECT ID_Produto || '|' || COALESCE(Quantidade_Pedido, 0) || '|' || ID_Centro_Custo FROM CO_Pedido_Item"
                       " WHERE ID_Pedido_Compra = 30"),
              "41|0|5");
}
