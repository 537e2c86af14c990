// Invoice request items: the new item's number, the refusals of a request that may not change,
// the lot picker's warehouse and balance checks, the receipt operations that may be returned,
// the returned quantity against the received one, and the fixed-asset rules.

#include "client/invoicing/UfrmFA_Solicitacao_NF_Item.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmSaldos_em_Estoque.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1, user 1. Customer 500. Operations of company 1 by CFOP: 1 "201 S", 2 "101 E",
// 3 "122 E", 4 "102 E", 5 "913 S", 6 "912 E", 7 "124 S", 8 "901 E", 9 "551 S". Product 1
// (TON, lot-controlled type 1). Requests of user 1: 57 open on 201 S with item 1; 58 open on
// 201 S without items; 59 another request of customer 500 returning 20 t of receipt 45 item 1
// (status 1; the test moves it to 6); 60 open on 551 S; 61 open, complementary of ICMS, and 62
// open, both on 10 "101 S" (no receipt asked). Receipt 45 of customer 500, item 1 of 25 t of
// product 1 under 101 E. Product 2 is counted in pieces ("PCS"), product 3 is a by-product
// (group 6).
const QString kSNFI_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário', 'usuario');
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 55, 35);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, ID_Pais) VALUES (500, 1, 'ACME LTDA', 'ACME', 55);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Entrada_Saida_Disponivel) VALUES
  (1, 1, '201', 'S', 'Devolução de compra', 'S'), (1, 2, '101', 'E', 'Compra', 'S'), (1, 3, '122', 'E', 'Compra p/ industr.', 'S'),
  (1, 4, '102', 'E', 'Compra p/ revenda', 'S'), (1, 5, '913', 'S', 'Retorno', 'S'), (1, 6, '912', 'E', 'Remessa', 'S'),
  (1, 7, '124', 'S', 'Industrialização', 'S'), (1, 8, '901', 'E', 'Remessa p/ industr.', 'S'), (1, 9, '551', 'S', 'Venda de ativo', 'S');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, Controle_por_Lote, Ativo_Imobilizado) VALUES (1, 'S', 'N');
INSERT INTO CE_Produto (ID_Empresa, ID_Produto, Descricao_Produto, Codigo_Unidade, ID_Tipo_Produto) VALUES (1, 1, 'BOBINA 2,00', 'TON', 1);
INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, Descricao_Geral_SolNF, ID_Responsavel_SolNF, ID_Status_Solicitacao_NF,
                               ID_Terceiro, ID_Entrada_Saida, NF_de_Entrada, ID_Destino_Venda) VALUES
  (57, 1, 'Devolução', 1, 1, 500, 1, 'N', 1), (58, 1, 'Nova', 1, 1, 500, 1, 'N', 1), (59, 1, 'Outra', 1, 1, 500, 1, 'N', 1),
  (60, 1, 'Ativo', 1, 1, 500, 9, 'N', 1);
INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Produto, Codigo_Unidade,
                                    Quantidade_Item_SolNF, Quantidade_Bruta_Item_SolNF, Preco_Unitario_Item_SolNF,
                                    ID_Recebimento, ID_Recebimento_Item) VALUES
  (57, 1, 1, 1, 'TON', 1, 1, 100, 45, 1), (59, 1, 1, 1, 'TON', 20, 20, 100, 45, 1);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Entrada_Saida_Disponivel) VALUES (1, 10, '101', 'S', 'Venda', 'S');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, Controle_por_Lote, Ativo_Imobilizado, ID_Grupo_Produto) VALUES (6, 'N', 'N', 6), (2, 'N', 'N', 4);
INSERT INTO CE_Produto (ID_Empresa, ID_Produto, Descricao_Produto, Codigo_Unidade, ID_Tipo_Produto) VALUES
  (1, 2, 'ARRUELA 1/2', 'PCS', 2), (1, 3, 'SUCATA DE CHAPA', 'TON', 6);
INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, Descricao_Geral_SolNF, ID_Responsavel_SolNF, ID_Status_Solicitacao_NF,
                               ID_Terceiro, ID_Entrada_Saida, NF_de_Entrada, ID_Destino_Venda, NF_Complementar_de_ICMS) VALUES
  (61, 1, 'Complementar de ICMS', 1, 1, 500, 10, 'N', 1, 'S'), (62, 1, 'Venda', 1, 1, 500, 10, 'N', 1, 'N');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Terceiro, ID_Status_Recebimento, Nota_Fiscal_Receb, Serie_Nota_Fiscal_Receb) VALUES
  (45, 500, 2, 1234, '1');
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Produto, ID_Entrada_Saida, Quantidade_Recebida,
                                 Preco_Unitario_Recebido) VALUES (45, 1, 1, 1, 2, 25, 100);
)");

// The item window receives its select ready-made from whoever opens it; here %1 takes the request
// number. The items come ordered by their number within the request.
const QString kSNFI_Itens = QStringLiteral("Select *  From FA_Solicitacao_NF_Item  Where ID_Empresa = 1   and ID_Solicitacao_NF = %1"
                                           " Order By ID_Solicitacao_NF, ID_Solicitacao_NF_Item");

class SolicitacaoNFItem : public RegistroTeste {
protected:
    // The right granted is the one of the request itself, FA_Solicitacao_NF. The item tests need
    // no separate right of their own.
    SolicitacaoNFItem() : RegistroTeste(kSNFI_Fixture) { session.server.grant({QStringLiteral("FA_Solicitacao_NF")}); }

    // Opens the item window as a request would, passing the whole context as properties before
    // showing it. The operation is passed apart from the request's row, so a caller must give the
    // one the fixture stores: 9 for request 60, and 10 for 61 and 62. The default, 1, suits 57 and
    // 58.
    std::unique_ptr<TfrmFA_Solicitacao_NF_Item> abrirItens(int solicitacao, int operacao = 1, bool alterar = true)
    {
        auto w = std::make_unique<TfrmFA_Solicitacao_NF_Item>(&session.main());
        w->setProperty("SQL_FA_Solicitacao_NF_Item", kSNFI_Itens.arg(solicitacao));
        w->setProperty("ID_Solicitacao_NF", solicitacao);
        // Names the item to stand on. Request 57 has an item 1; 58, 60, 61 and 62 have none, and
        // the window must open on an empty list all the same.
        w->setProperty("ID_Solicitacao_NF_Item", 1);
        w->setProperty("ID_Terceiro", 500);
        w->setProperty("ID_Entrada_Saida", operacao);
        w->setProperty("NF_de_Entrada", QStringLiteral("N"));
        // The window is told whether changes are allowed. A test can thus refuse changes on
        // request 57 although its status is open.
        w->setProperty("Serao_Permitidas_Alteracoes", alterar);
        showWindow(w.get());
        return w;
    }

    // Gives direct access to a field of the item dataset, past the controls and pickers. Writing a
    // product here does not bring its unit or description, so tests that depend on those set them
    // as well. The pointer belongs to the window's dataset and must not outlive the window.
    static vx::Field *campo(TfrmFA_Solicitacao_NF_Item &w, const char *nome)
    {
        return w.cdsFA_Solicitacao_NF_Item.fieldByName(QString::fromLatin1(nome));
    }
};

// Request 57 already has item 1, so the new one is 2, and the request number is filled in along
// with it. Request 58 is empty and starts at 1, not at 0 or null.
TEST_F(SolicitacaoNFItem, NewItemTakesTheNextNumber_FirstIsOne)
{
    auto w = abrirItens(57);
    EXPECT_EQ(campo(*w, "ID_Recebimento")->asInteger(), 45) << "positioned on the item given";
    click(w.get(), "btnIncluir");
    EXPECT_EQ(campo(*w, "ID_Solicitacao_NF_Item")->asInteger(), 2);
    EXPECT_EQ(campo(*w, "ID_Solicitacao_NF")->asInteger(), 57);
    auto vazia = abrirItens(58);
    click(vazia.get(), "btnIncluir");
    EXPECT_EQ(campo(*vazia, "ID_Solicitacao_NF_Item")->asInteger(), 1);
}

TEST_F(SolicitacaoNFItem, ARequestThatMayNotChangeRefusesIncludeEditDelete)
{
    auto w = abrirItens(57, 1, false);
    // Including and editing share one message, while deleting has its own. The three are queued in
    // the order of the clicks that follow.
    messages.expect(Information, "Essa solicitação não pode ser alterada.")
        .expect(Information, "Essa solicitação não pode ser alterada.")
        .expect(Information, "Essa solicitação não pode ser excluída.");
    click(w.get(), "btnIncluir");
    click(w.get(), "btnAlterar");
    click(w.get(), "btnExcluir");
    EXPECT_FALSE(w->cdsFA_Solicitacao_NF_Item.isEditing());
    EXPECT_TRUE(w->btnFiltrar->isHidden());
}

// The lot picker's outputs are judged by the item window: warehouses 1, 3, 4, 8, 9 and 10 only,
// and a balance above what is reserved.
TEST_F(SolicitacaoNFItem, LotFromAnotherWarehouseOrWithoutFreeBalanceIsRefused)
{
    struct Caso {
        int almoxarifado;
        const char *saldo;
        const char *mensagem;
    };
    // Each case breaks one rule. Warehouse 2 is off the list although its balance of 10 exceeds
    // the 5 reserved; warehouse 3 is on the list, but a balance of 5 less 5 reserved leaves
    // nothing free. Equality is therefore a refusal.
    const Caso casos[] = {
        {2, "10.000", "Não permitida a seleção para o Almoxarifado atual!"},
        {3, "5.000", "Saldo insuficiente do lote selecionado!"},
    };
    auto w = abrirItens(58);
    click(w.get(), "btnIncluir");
    campo(*w, "ID_Produto")->setAsInteger(1);
    w->Atualizar_Campos(); // a lot-controlled product shows the lot group
    for (const Caso &c : casos) {
        Modals modals;
        // The handler fills in what the picker would give back and accepts it, so the refusal
        // comes from the item window after the picker has closed.
        modals.expect<TfrmSaldos_em_Estoque>("TfrmSaldos_em_Estoque", [&c](TfrmSaldos_em_Estoque &s) {
            s.ID_Empresa = 1;
            s.ID_Almoxarifado = c.almoxarifado;
            s.ID_Terceiro = 500;
            s.Serie_Lote = QStringLiteral("A");
            s.ID_Lote = 77;
            s.Saldo_Lote = vx::Decimal::fromString(QString::fromLatin1(c.saldo));
            s.Qtde_Reservada = vx::Decimal(5);
            s.accept();
        });
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnProcura_Lote");
        // A refused lot must not be left on the item. This also lets the second case reuse the
        // same pending item.
        EXPECT_TRUE(campo(*w, "ID_Lote")->isNull()) << c.mensagem;
    }
}

TEST_F(SolicitacaoNFItem, ReceiptOperationsThatAReturnAccepts)
{
    struct Caso {
        int saida, entrada;
        bool incompativel;
    };
    // The numbers are the fixture's operation ids, not CFOPs. In CFOPs, 201 takes 122 and 101 but
    // not 102; 913 takes 912 but not 101; 124 takes 901; and 551 takes the 102 that 201 refuses.
    // Compatibility thus depends on the pair and not on the receipt's operation alone.
    const Caso casos[] = {{1, 3, false}, {1, 2, false}, {1, 4, true}, {5, 6, false}, {5, 2, true}, {7, 8, false}, {9, 4, false}};
    auto w = abrirItens(58);
    for (const Caso &c : casos) {
        // The exit operation is replaced on the open window, so the rule is asked directly for
        // each pair without opening a request for it. The method answers true when the receipt
        // does not fit.
        w->ID_Entrada_Saida = c.saida;
        EXPECT_EQ(w->Verificar_CFOP_Recebimento_Incompativel(c.entrada), c.incompativel) << c.saida << " / " << c.entrada;
    }
}

TEST_F(SolicitacaoNFItem, LinkingAnIncompatibleReceiptClearsTheLink)
{
    // Receipt 45 comes from the fixture under 101 E, which operation 1 accepts. Moving it to
    // operation 4, 102 E, before the window opens creates the pair 201 with 102, which is refused.
    session.server.exec(QStringLiteral("UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 4 WHERE ID_Recebimento = 45;"));
    auto w = abrirItens(58);
    click(w.get(), "btnIncluir");
    campo(*w, "ID_Recebimento")->setAsInteger(45);
    campo(*w, "ID_Recebimento_Item")->setAsInteger(1);
    messages.expect(Information, "CFOP do AR não Compatível com CFOP da Solicitação!");
    click(w.get(), "btnCarregar_Recebimento");
    // The link is made of the receipt and its item number, and both halves are cleared. Keeping
    // one would leave the item pointing at an incomplete receipt.
    EXPECT_TRUE(campo(*w, "ID_Recebimento")->isNull());
    EXPECT_TRUE(campo(*w, "ID_Recebimento_Item")->isNull());
}

// 25 t received; other active requests return 21 t of it, so 10 t more is refused; once that
// request is cancelled (6) it no longer counts.
TEST_F(SolicitacaoNFItem, ReturnedQuantityMayNotExceedTheReceivedOne)
{
    // The 21 t come from request 57 with 1 t and request 59 with 20 t. The 10 t entered here would
    // bring the total to 31, above 25. Once 59 is cancelled the sum is 1 + 10 = 11, and the same
    // item is accepted.
    auto w = abrirItens(58);
    click(w.get(), "btnIncluir");
    campo(*w, "ID_Produto")->setAsInteger(1);
    campo(*w, "Quantidade_Item_SolNF")->setAsDecimal(vx::Decimal(10));
    campo(*w, "Quantidade_Bruta_Item_SolNF")->setAsDecimal(vx::Decimal(10));
    campo(*w, "Preco_Unitario_Item_SolNF")->setAsDecimal(vx::Decimal(100));
    campo(*w, "ID_Recebimento")->setAsInteger(45);
    campo(*w, "ID_Recebimento_Item")->setAsInteger(1);
    messages.expect(Information, "A quantidade que esta sendo devolvida não pode ser superior a quantidade recebida!");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->cdsFA_Solicitacao_NF_Item.isEditing());
    // The status is changed on the server while the item is still being edited. The second confirm
    // succeeds without reopening the window, so the returned total is read anew at each confirm
    // and not kept from the first.
    session.server.exec(QStringLiteral("UPDATE FA_Solicitacao_NF SET ID_Status_Solicitacao_NF = 6 WHERE ID_Solicitacao_NF = 59;"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->cdsFA_Solicitacao_NF_Item.isEditing());
    // The stored quantity is compared as a number because its text may carry decimals, such as
    // 10.000.
    EXPECT_EQ(servidor(QStringLiteral("Select Quantidade_Item_SolNF From FA_Solicitacao_NF_Item Where ID_Solicitacao_NF = 58 and ID_Solicitacao_NF_Item = 1"))
                  .toDouble(),
              10.0);
}

// Until the fixed-asset search lands no asset can be picked, and a fixed-asset operation is
// not confirmed without one.
TEST_F(SolicitacaoNFItem, FixedAssetOperationRequiresTheAsset)
{
    // Request 60 is on operation 9, CFOP 551, which is what makes the asset compulsory. The
    // product is filled in first so that the missing asset is what stops the confirm.
    auto w = abrirItens(60, 9);
    click(w.get(), "btnIncluir");
    campo(*w, "ID_Produto")->setAsInteger(1);
    // The asset picker closed without a choice.
    Modals modals;
    // The picker is found by its class name and rejected as a dialog. The cast is unchecked, so
    // whatever window answers to this name must really be a QDialog.
    modals.expect("TfrmAF_Procura_Ativo_Fixo", [](QWidget &p) { static_cast<QDialog &>(p).reject(); });
    messages.expect(Information, "O Identificador deste Ativo Fixo não está preenchido corretamente, Verifique!");
    click(w.get(), "btnProcura_Ativo_Fixo");
    modals.verify();
    EXPECT_TRUE(campo(*w, "ID_Ativo_Fixo")->isNull());
    messages.expect(Information, "O CFOP selecionado exige que seja informado o Ativo Fixo vinculado ao Item");
    // Leaving the picker without a choice gives a message but does not end the edit. The confirm
    // then refuses for its own reason, and the item stays in edit.
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->cdsFA_Solicitacao_NF_Item.isEditing());
}

// Item 1 of request 57 holds product 1, of a lot-controlled type, so the lot group shows and the
// details start at 216. Request 58 has no item and therefore no product: the group is hidden and
// the details move up to 127, closing the gap of 89.
TEST_F(SolicitacaoNFItem, LotGroupShowsForLotControlledProducts)
{
    auto w = abrirItens(57);
    EXPECT_FALSE(w->gbLote->isHidden());
    EXPECT_EQ(w->Topo_Detalhes(), 216);
    EXPECT_EQ(w->Topo_Recebimento(), 416);
    // The height is checked with the lot group showing, the taller layout of the two, so the
    // window must stay within 800 even then.
    EXPECT_LE(w->height(), 800);
    auto vazia = abrirItens(58);
    EXPECT_TRUE(vazia->gbLote->isHidden());
    EXPECT_EQ(vazia->Topo_Detalhes(), 127);
}

// The product search gives back its choice and the fiscal classification: the item takes the
// product, its unit and description and asks the rates; a product without classification is
// refused and the item emptied again; a by-product is refused on a sale.
TEST_F(SolicitacaoNFItem, ProductPickerTakesTheProductOrRefusesIt)
{
    // The product search is reached by its class name and answers through dynamic properties, so
    // this test needs no header of that window.
    JanelaSubstituta procura(QStringLiteral("TfrmCE_Procura_Produto"));
    auto w = abrirItens(62, 10);
    click(w.get(), "btnIncluir");
    // Answers the search with a product and a fiscal classification, then checks that the window
    // had asked for the version with a grid. The flag is copied out during the handler because the
    // search window may be gone once the click returns.
    const auto escolher = [&](int produto, int classificacao) {
        Modals modals;
        bool comGrade = false;
        modals.expect("TfrmCE_Procura_Produto", [&](QWidget &p) {
            comGrade = p.property("Procura_Com_Grid").toBool();
            p.setProperty("ID_Produto_Selecionado", produto);
            p.setProperty("Codigo_Classificacao_Fiscal", classificacao);
        });
        click(w.get(), "btnProcura_Produto");
        modals.verify();
        EXPECT_TRUE(comGrade);
    };
    // Earlier commands are forgotten here, so the rates request found below must come from this
    // choice of product and not from opening the window or including the item.
    session.server.clearRecords();
    escolher(1, 5);
    EXPECT_EQ(campo(*w, "ID_Produto")->asInteger(), 1);
    EXPECT_EQ(campo(*w, "Codigo_Unidade")->asString(), "TON");
    EXPECT_EQ(campo(*w, "Descricao_Item_SolNF")->asString(), "BOBINA 2,00");
    EXPECT_EQ(w->lblUnidade->text(), "TON");
    // The rates are asked with the whole context of the item: operation 10 and customer 500 from
    // the window's properties, and destination 1, the value the fixture stores for request 62.
    // With no purchase origin given, 0 is sent.
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>1</id_produto><id_entrada_saida>10</id_entrada_saida>"
        "<terceiro_destino>500</terceiro_destino><id_origem_compra>0</id_origem_compra><id_destino_venda>1</id_destino_venda>"
        "</retornar_aliquotas>"))
        << session.server.commandTexts().join(QLatin1Char('\n')).toStdString();

    messages.expect(Information, "Produto selecionado não possui Classificação Fiscal!");
    // Product 2 comes back with classification 0, meaning none. Product 1 from the previous choice
    // is emptied as well, so a refusal does not fall back to the earlier product.
    escolher(2, 0);
    messages.verify();
    EXPECT_TRUE(campo(*w, "ID_Produto")->isNull() || campo(*w, "ID_Produto")->asInteger() == 0);
    EXPECT_TRUE(campo(*w, "Codigo_Unidade")->asString().isEmpty());
    EXPECT_TRUE(campo(*w, "Descricao_Item_SolNF")->asString().isEmpty());
    EXPECT_TRUE(w->lblUnidade->text().isEmpty());

    messages.expect(Information, "Sub-Produtos somente podem ser selecionados com o Tipo de Operação de Retorno Sem Condições de "
                                 "Beneficiamento ou para Transferências de Produção do Estabelecimento. Verifique!!!");
    // Product 3 has classification 5 and so passes the check that stopped product 2. It is refused
    // because its type is in group 6 and operation 10 is a plain sale, CFOP 101.
    escolher(3, 5);
    messages.verify();
    EXPECT_TRUE(campo(*w, "ID_Produto")->isNull());

    Modals nada; // nothing chosen: the item stays as it was
    // A recognisable description is written first. Had the window treated a search closed without
    // a choice as a refusal, it would have emptied the item and this text would be gone.
    campo(*w, "Descricao_Item_SolNF")->setAsString(QStringLiteral("MANTIDA"));
    nada.expect("TfrmCE_Procura_Produto", [](QWidget &) {});
    click(w.get(), "btnProcura_Produto");
    nada.verify();
    EXPECT_EQ(campo(*w, "Descricao_Item_SolNF")->asString(), "MANTIDA");
}

// A complementary ICMS request's item carries its product and nothing else.
TEST_F(SolicitacaoNFItem, ComplementaryItemCarriesOnlyTheProduct)
{
    auto w = abrirItens(61, 10);
    click(w.get(), "btnIncluir");
    // Both quantities of a new complementary item start at zero. They can stay so, since the final
    // confirm succeeds without a quantity or a price.
    EXPECT_EQ(campo(*w, "Quantidade_Item_SolNF")->asDecimal(), vx::Decimal());
    EXPECT_EQ(campo(*w, "Quantidade_Bruta_Item_SolNF")->asDecimal(), vx::Decimal());
    campo(*w, "Descricao_Item_SolNF")->setAsString(QStringLiteral("COMPLEMENTO DE ICMS"));
    messages.expect(Information, "É obrigatória a seleção do produto para NFs Complementares de ICMS / IPI / Frete pago por ST!");
    click(w.get(), "btnconfirmar");
    messages.verify();
    campo(*w, "ID_Produto")->setAsInteger(1);
    // These fields are tried one at a time: set to 1, refused, then cleared. The clearing matters,
    // because a leftover value would make the next refusal prove nothing about the field being
    // tried.
    const char *valores[] = {"Preco_Unitario_Item_SolNF", "Quantidade_Pecas_Item_SolNF", "Aliquota_ICMS_SolNF", "Outras_Despesas_Acessorias"};
    for (const char *nome : valores) {
        campo(*w, nome)->setAsDecimal(vx::Decimal(1));
        if (QLatin1String(nome) == QLatin1String("Quantidade_Pecas_Item_SolNF")) // asked first, then refused
            messages.expect(Confirmation, "Informando a quantidade de peças a Solicitação será Faturada por PEÇAS!\r Deseja Confirmar a Operação",
                            Answer::Yes);
        messages.expect(Information, "Somente o Produto deve ser informado para NFs Complementares de ICMS e/ou IPI!");
        click(w.get(), "btnconfirmar");
        messages.verify();
        EXPECT_TRUE(w->cdsFA_Solicitacao_NF_Item.isEditing()) << nome;
        campo(*w, nome)->clear();
    }
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->cdsFA_Solicitacao_NF_Item.isEditing());
    // The product and the quantity are read together, but only the part before the bar, the
    // product, is compared.
    EXPECT_EQ(servidor(QStringLiteral("Select ID_Produto || '|' || Quantidade_Item_SolNF From FA_Solicitacao_NF_Item Where ID_Solicitacao_NF = 61"))
                  .split(QLatin1Char('|'))
                  .value(0),
              "1");
}

// Pieces make the request billed by pieces: the user is asked, and "Não" saves nothing. Only
// products in tonnes take pieces.
TEST_F(SolicitacaoNFItem, PiecesAskBeforeSaving_OnlyForTonnes)
{
    auto w = abrirItens(62, 10);
    click(w.get(), "btnIncluir");
    campo(*w, "ID_Produto")->setAsInteger(2);
    // The unit is written by hand because setting the product through the field does not fetch it.
    // Atualizar_Campos then works out again which controls apply, and with PCS the pieces field is
    // disabled.
    campo(*w, "Codigo_Unidade")->setAsString(QStringLiteral("PCS"));
    w->Atualizar_Campos();
    EXPECT_FALSE(w->dbedtQuantidade_Pecas->isEnabled()) << "pieces only for tonnes";
    campo(*w, "ID_Produto")->setAsInteger(1);
    campo(*w, "Codigo_Unidade")->setAsString(QStringLiteral("TON"));
    w->Atualizar_Campos();
    EXPECT_TRUE(w->dbedtQuantidade_Pecas->isEnabled());
    campo(*w, "Descricao_Item_SolNF")->setAsString(QStringLiteral("BOBINA 2,00"));
    campo(*w, "Quantidade_Item_SolNF")->setAsDecimal(vx::Decimal(2));
    campo(*w, "Quantidade_Bruta_Item_SolNF")->setAsDecimal(vx::Decimal(2));
    campo(*w, "Preco_Unitario_Item_SolNF")->setAsDecimal(vx::Decimal(100));
    campo(*w, "Quantidade_Pecas_Item_SolNF")->setAsInteger(10);
    // The carriage return is part of the message, so it is kept in the expected text. The same
    // question is asked at both confirms, as the answer "Não" is not remembered.
    const QString pergunta = QStringLiteral("Informando a quantidade de peças a Solicitação será Faturada por PEÇAS!\r Deseja Confirmar a Operação");
    messages.expect(Confirmation, pergunta, Answer::No);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->cdsFA_Solicitacao_NF_Item.isEditing());
    // Request 62 has no items in the fixture, so a count of 0 shows that nothing was written. The
    // item remains in edit with its values, and the second confirm saves it without any field
    // being typed again.
    EXPECT_EQ(servidor(QStringLiteral("Select Count(*) From FA_Solicitacao_NF_Item Where ID_Solicitacao_NF = 62")), "0");
    messages.expect(Confirmation, pergunta, Answer::Yes);
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->cdsFA_Solicitacao_NF_Item.isEditing());
    EXPECT_EQ(servidor(QStringLiteral("Select Quantidade_Pecas_Item_SolNF From FA_Solicitacao_NF_Item Where ID_Solicitacao_NF = 62")), "10");
}

} // namespace
