// The pending purchase-order items picker: what is still to receive of one supplier's approved
// orders, the product a processing entry needs, the production-order items a subgroup-8 product
// leaves out, the row left as properties and the scrap limit of "Incluir Saldo em Subproduto".

#include "client/purchasing/UfrmCO_Procura_Pedido_Recebimento.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBGrid.h"

#include <QAction>

using namespace vx::test;

namespace {

// Order 700 of supplier 3003, approved: item 1 (10) has 4 in a finalised receipt, item 2 (5) was
// received only by receipt 22, which no longer counts, item 3 (3) is fully received by a receipt
// being entered, item 4 (3) of the processing order 900 (parent lot A000045 of 20, at most 10 %
// of scrap) has its child lot B000007. Entry types: E-101 (11), E-124 (24). Product 2720 is of
// subgroup 8, 2790 is a scrap of subgroup 6, 2791 a third party's scrap (subgroup 9).
const QString kPP_Fixture = QStringLiteral(R"(
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  Entrada_Saida_Disponivel, NF_de_Servicos) VALUES (1, 11, '101', 'E', 'Compra', 'S', 'N'), (1, 24, '124', 'E', 'Industrialização', 'S', 'N');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (11, 1, 2), (12, 1, 8), (16, 6, 6), (19, 6, 9);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Codigo_Unidade) VALUES (2702, 1, 11, 'BOBINA', 'TON'),
  (2720, 1, 12, 'DISCO', 'TON'), (2790, 1, 16, 'SUCATA', 'TON'), (2791, 1, 19, 'SUCATA DE TERCEIROS', 'TON');
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Status_Pedido_Compra) VALUES (700, 1, 1, 3003, 3),
  (701, 1, 1, 3003, 1);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Serie_Lote_Pai, ID_Lote_Pai,
  Qtde_Processo_Prod_Lote_Pai, Perc_Maximo_Geracao_SubProduto) VALUES (900, 1, 1, 'A', 45, 20, 10);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho) VALUES (5, 1, 900, 1, 1, 'B', 7, 10);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Codigo_Unidade, Quantidade_Pedido, Preco_Pedido,
  ID_CO_Status_Pedido_Item, ID_Ordem_Producao, ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino) VALUES
  (700, 1, 2702, 'TON', 10, 4800, 1, NULL, NULL, NULL, NULL), (700, 2, 2702, 'TON', 5, 4800, 1, NULL, NULL, NULL, NULL),
  (700, 3, 2702, 'TON', 3, 4800, 1, NULL, NULL, NULL, NULL), (700, 4, 2702, 'TON', 3, 350, 1, 900, 1, 1, 5),
  (701, 1, 2702, 'TON', 9, 4800, 1, NULL, NULL, NULL, NULL);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento) VALUES (21, 1, 3003, 2), (22, 1, 3003, 3),
  (23, 1, 3003, 1);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Pedido_Compra, ID_Pedido_Compra_Item,
  Quantidade_Recebida) VALUES (21, 1, 1, 700, 1, 4), (22, 1, 1, 700, 2, 5), (23, 1, 1, 700, 3, 3);
)");

class Procura_Pedido_Recebimento : public RegistroTeste {
protected:
    explicit Procura_Pedido_Recebimento(bool com64 = false)
        : RegistroTeste(kPP_Fixture + (com64 ? Comportamentos_Usuario({64, 66}, 7) : Comportamentos_Usuario({66}, 7)), 1, 7)
    {
        session.server.grant({"CO_Recebimento"});
    }

    std::unique_ptr<TfrmProcura_CO_Pedido_Recebimento> abrir(int entrada, int produto)
    {
        auto w = std::make_unique<TfrmProcura_CO_Pedido_Recebimento>(&session.main());
        w->setProperty("Terceiro", 3003);
        w->setProperty("ID_Entrada_Saida", entrada);
        w->setProperty("ID_Produto", produto);
        showWindow(w.get());
        return w;
    }

    QStringList itens(TfrmProcura_CO_Pedido_Recebimento &w)
    {
        QStringList r;
        if (!w.cdsCO_Pedido_Item.active())
            return r;
        for (w.cdsCO_Pedido_Item.first(); !w.cdsCO_Pedido_Item.eof(); w.cdsCO_Pedido_Item.next())
            r << w.cdsCO_Pedido_Item.fieldByName("ID_Pedido_Compra_Item")->asString() + QLatin1Char('=')
                     + w.cdsCO_Pedido_Item.fieldByName("Quantidade_Pendente")->asDecimal().toString(3);
        return r;
    }
};

} // namespace

TEST_F(Procura_Pedido_Recebimento, ListsWhatIsStillToReceive_AReceiptThatNoLongerCountsGivesTheWholeQuantity)
{
    auto w = abrir(11, 0);
    EXPECT_EQ(w->windowTitle(), "Itens Pendentes em Pedido de Compra");
    EXPECT_EQ(itens(*w), QStringList({"1=6.000", "2=5.000"}));
}

TEST_F(Procura_Pedido_Recebimento, AProcessingEntryType_NeedsTheProduct_AndListsItsProductionOrderItems)
{
    messages.expect(Information, "Para este Tipo de Entrada é obrigatório informar o Produto");
    auto w = abrir(24, 0);
    messages.verify();
    EXPECT_TRUE(itens(*w).isEmpty());

    auto beneficiamento = abrir(24, 2702);
    EXPECT_EQ(itens(*beneficiamento), QStringList({"1=6.000", "2=5.000", "4=3.000"}));
    beneficiamento->cdsCO_Pedido_Item.locate("ID_Pedido_Compra_Item", vx::Value(qint64(4)));
    EXPECT_EQ(beneficiamento->cdsCO_Pedido_Item.fieldByName("Numero_Lote_Pai")->asString(), "A000045");
    EXPECT_EQ(beneficiamento->cdsCO_Pedido_Item.fieldByName("Numero_Lote_Filho")->asString(), "B000007");
    // A lot number above six digits is shown whole, not cut to another lot's.
    session.server.exec("UPDATE PR_Ordem_Producao_Proc_Item_Destino SET ID_Lote_Filho = 1234567;");
    auto longo = abrir(24, 2702);
    ASSERT_TRUE(longo->cdsCO_Pedido_Item.locate("ID_Pedido_Compra_Item", vx::Value(qint64(4))));
    EXPECT_EQ(longo->cdsCO_Pedido_Item.fieldByName("Numero_Lote_Filho")->asString(), "B1234567");

    // A product of subgroup 8 takes no production-order item.
    session.server.exec("UPDATE CO_Pedido_Item SET ID_Produto = 2720;");
    auto disco = abrir(24, 2720);
    EXPECT_EQ(itens(*disco), QStringList({"1=6.000", "2=5.000"}));
}

// A double click leaves the chosen row as properties, decimals with a full stop.
TEST_F(Procura_Pedido_Recebimento, AChosenRow_IsLeftAsProperties)
{
    auto w = abrir(24, 2702);
    ASSERT_TRUE(w->cdsCO_Pedido_Item.locate("ID_Pedido_Compra_Item", vx::Value(qint64(4))));
    w->dbgPedidos_de_Compra_PendentesDblClick();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_TRUE(w->property("Item_Selecionado").toBool());
    EXPECT_EQ(w->property("ID_Pedido_Compra").toInt(), 700);
    EXPECT_EQ(w->property("ID_Pedido_Compra_Item").toInt(), 4);
    EXPECT_EQ(w->property("Quantidade_Pendente").toString(), "3.000");
    EXPECT_EQ(w->property("Serie_Lote_Filho").toString(), "B");
    EXPECT_EQ(w->property("ID_Lote_Filho").toInt(), 7);
    EXPECT_EQ(w->property("ID_Produto").toInt(), 2702);
    EXPECT_EQ(w->property("Descricao_Produto_Selecionado").toString(), "BOBINA");
    EXPECT_EQ(w->property("ID_SubProduto_Retornado").toInt(), 0);
}

struct CasoSucata {
    int sucata;
    bool com64;
    bool aceito;
};

class Procura_Pedido_Recebimento_Sucata : public Procura_Pedido_Recebimento, public ::testing::WithParamInterface<CasoSucata> {
protected:
    Procura_Pedido_Recebimento_Sucata() : Procura_Pedido_Recebimento(GetParam().com64) {}
};

// Pending 3 of item 4 against at most 10 % of 20: refused unless behaviour 64 or a third party's scrap.
TEST_P(Procura_Pedido_Recebimento_Sucata, TheScrapBalance_KeepsToTheProcessLimit)
{
    const CasoSucata &c = GetParam();
    JanelaSubstituta sucatas("TfrmPR_Sucatas");
    auto w = abrir(24, 2702);
    ASSERT_TRUE(w->cdsCO_Pedido_Item.locate("ID_Pedido_Compra_Item", vx::Value(qint64(4))));
    Modals modals;
    modals.expect("TfrmPR_Sucatas", [&](QWidget &j) {
        j.setProperty("Retorno_Acionado", true);
        j.setProperty("Sucatas_Selecionadas", QVariantList{QVariantMap{{QStringLiteral("ID_Produto"), c.sucata}}});
        accept(j);
    });
    if (!c.aceito)
        messages.expect(Information, "Peso das sucatas não pode exceder ao percentual máximo especificado");
    w->IncluirSaldoemSubproduto1->trigger();
    modals.verify();
    messages.verify();
    EXPECT_EQ(w->isVisible(), !c.aceito);
    EXPECT_EQ(w->property("Item_Selecionado").toBool(), c.aceito);
    if (c.aceito) {
        EXPECT_EQ(w->property("ID_SubProduto_Retornado").toInt(), c.sucata);
        EXPECT_EQ(w->property("Quantidade_Pendente").toString(), "3.000");
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Procura_Pedido_Recebimento_Sucata,
                         ::testing::Values(CasoSucata{2790, false, false}, CasoSucata{2790, true, true}, CasoSucata{2791, false, true}));
