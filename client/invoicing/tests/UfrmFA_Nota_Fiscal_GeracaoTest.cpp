// Invoice generation from the invoice window: the two pending-billing pickers (node texts, the
// entry of each node, the choosing rules) and the generation from a loading group and from an
// approved request, against the server's own commands.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/invoicing/UfrmProcura_Item_PV_Nota_Fiscal.h"
#include "client/invoicing/UfrmProcura_Item_PV_Solicitacao_NF.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include <QTreeWidget>

using namespace vx::test;

namespace {

// Loading 5 (plate ABC1D23, truck "Truck", gate record 8): items 1-3 of order 10 for ACME
// (customer 500, with a delivery address; representative 3), item 4 of order 11 for BETA (501,
// no representative). Series 1 of company 1 holds invoice 76; series 2 of the partner company 2
// holds invoice 1. Two lines per invoice. Request 57 (approved, ACME) with item 4; an invoice
// created it back (invoice 76, a triangular sale awaiting the tax authority). User 1 holds behaviours
// 52, 2 and 12.
const QString kNFG_Fixture = QStringLiteral(R"(
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES (1, 1, 'Série 1', '2016-01-01', '1'),
  (2, 2, 'Série 2', '2016-01-01', '2');
INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51, Emissao_de_NFe_em_Contingencia) VALUES (1, 2, 'N');
INSERT INTO FA_Parametro (ID_Empresa, Qtde_Max_de_Linhas_por_NF) VALUES (1, 2);
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, ID_Terceiro_Empresa_Atual) VALUES (1, 55, 35, 900);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (900, 1, 'VANDRELUX', 55, 35),
  (500, 1, 'ACME LTDA', 55, 35), (501, 1, 'BETA SA', 55, 31);
INSERT INTO PG_Terceiro_Entrega (ID_Terceiro, Endereco_Entrega, Numero_Entrega, Bairro_Entrega, CEP_Entrega, ID_Municipio_Entrega,
                                 Codigo_Estado_Entrega, ID_Pais_Entrega) VALUES (500, 'Rua A', 10, 'Centro', '01000000', 1, 35, 55);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (1, 1, '101', 'S');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (9, 1, '30/60 DIAS');
INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente');
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES (1, 'Venda', 'S'),
  (4, 'Venda Triangular', 'S');
INSERT INTO PG_Caminhao (ID_Caminhao, Placa, Descricao_Geral) VALUES (3, 'ABC1D23', 'Truck');
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao) VALUES (8, 3);
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_PT_Entrada_Saida) VALUES (5, 1, 3, 8);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Tipo_Pedido_Venda, ID_Responsavel_Frete,
                       ID_Representante) VALUES (10, 1, 500, 9, 1, 1, 3), (11, 1, 501, 9, 1, 1, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Codigo_Unidade_PV, Descricao_Material_PV, Valor_Unitario_Item_PV,
                            Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Faturamento_por_Pecas) VALUES
  (10, 1, 1, 'TON', 'BOBINA', 1000, 18, 5, 'N'), (10, 2, 1, 'TON', 'CHAPA', 2000, 18, 0, 'N'), (11, 1, 1, 'TON', 'BOBINA', 1000, 12, 0, 'N');
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Entrada_Saida) VALUES
  (1, 1, 10, 1, '2026-12-20', 'A', 7, 6, 3001, 1), (2, 1, 10, 2, '2026-12-20', 'A', 8, 6, 3001, 1),
  (3, 1, 10, 1, '2026-12-20', 'A', 9, 6, 3001, 1), (4, 1, 11, 1, '2026-12-21', 'B', 10, 6, 3001, 1);
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada,
                                  Quantidade_Bruta_Carregada, Codigo_Unidade, ID_Status_Carregamento_Item) VALUES
  (5, 1, 1, 1, 2.5, 2.6, 'TON', 1), (5, 2, 1, 2, 1.5, 1.55, 'TON', 1), (5, 3, 1, 3, 1, 1.1, 'TON', 1), (5, 4, 1, 4, 3, 3.1, 'TON', 1);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Representante, ID_Solicitacao_NF_Criada)
  VALUES (1, 76, 1, 501, 6, 0, 57), (2, 1, 2, 501, 2, 0, NULL);
INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, ID_Terceiro, ID_Entrada_Saida, ID_Status_Solicitacao_NF, Data_Emissao_Solicitada,
                               ID_Responsavel_Frete, NF_de_Entrada) VALUES (57, 1, 500, 1, 4, '2026-12-18 00:00:00', 1, 'N');
INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Produto, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro,
                                    Descricao_Item_SolNF, Codigo_Unidade, Quantidade_Item_SolNF, Preco_Unitario_Item_SolNF) VALUES
  (57, 4, 1, 'A', 7, 6, 3001, 'BOBINA', 'TON', 1.5, 1000);
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 52, 'S'), (1, 1, 2, 'S'), (1, 1, 12, 'S');
)");

// Text of the number box that precedes each generation. The tests answer it in three ways: an
// empty string for the next sequential number, a text with a number for a suggested one, and
// nullopt for a cancelled box.
const QString kNFG_Prompt = QStringLiteral("Forneça o número se necessário:");
// The same refusal serves more than one step after generation, so a test expects it once for each
// step it reaches. A missing or extra step therefore shows up as a wrong count of this message.
const QString kNFG_Sem_Habilitacao = QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!");
const QString kNFG_Impostos = QStringLiteral("Não foi possível detectar todas informações relativas à impostos, isso impede a emissão da NF");

// The reply of "retornar_itens_pv_nota_fiscal" for loading 5: nodes 0 (loading), 1 (ACME's
// group), 2-4 (its items), 5 (BETA's group, no representative, gate record or carrier), 6.
const QString kNFG_Arvore_Carregamento = QStringLiteral(
    "<retornar_itens_pv_nota_fiscal><carregamento><id_carregamento>5</id_carregamento><placa>ABC1D23</placa>"
    "<descricao_geral>Truck</descricao_geral>"
    "<grupo_carregamento><id_cliente>500</id_cliente><id_cliente_entrega>502</id_cliente_entrega><id_condicao_pagamento>9</id_condicao_pagamento>"
    "<id_tipo_pedido_venda>1</id_tipo_pedido_venda><id_responsavel_frete>1</id_responsavel_frete><id_tipo_distribuicao>2</id_tipo_distribuicao>"
    "<id_troca>0</id_troca><id_representante>3</id_representante><id_pt_entrada_saida>8</id_pt_entrada_saida><id_transportadora>4</id_transportadora>"
    "<id_cliente_pv>503</id_cliente_pv><id_entrada_saida>1</id_entrada_saida><cliente>ACME LTDA</cliente>"
    "<descricao_responsavel_frete>Emitente</descricao_responsavel_frete><descricao_resu_cond_pagto>30/60 DIAS</descricao_resu_cond_pagto>"
    "<descricao_tipo_pedido_venda>Venda</descricao_tipo_pedido_venda><descricao_tipo_distribuicao>Entrega</descricao_tipo_distribuicao>"
    "<descricao_resu_troca></descricao_resu_troca>"
    "<carregamento_item><id_pedido_venda>10</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item><data_entrega>20/12/2026</data_entrega>"
    "<quantidade_carregada>2,5</quantidade_carregada><serie_lote>A</serie_lote><id_lote>7</id_lote><id_almoxarifado>6</id_almoxarifado>"
    "<id_terceiro>3001</id_terceiro><descr_carregamento_item>PV 000010/01 - BOBINA</descr_carregamento_item></carregamento_item>"
    "<carregamento_item><id_pedido_venda>10</id_pedido_venda><id_pedido_venda_item>2</id_pedido_venda_item><data_entrega>20/12/2026</data_entrega>"
    "<quantidade_carregada>1,5</quantidade_carregada><serie_lote>A</serie_lote><id_lote>8</id_lote><id_almoxarifado>6</id_almoxarifado>"
    "<id_terceiro>3001</id_terceiro><descr_carregamento_item>PV 000010/02 - CHAPA</descr_carregamento_item></carregamento_item>"
    "<carregamento_item><id_pedido_venda>10</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item><data_entrega>20/12/2026</data_entrega>"
    "<quantidade_carregada>1</quantidade_carregada><serie_lote>A</serie_lote><id_lote>9</id_lote><id_almoxarifado>6</id_almoxarifado>"
    "<id_terceiro>3001</id_terceiro><descr_carregamento_item>PV 000010/01 - BOBINA II</descr_carregamento_item></carregamento_item>"
    "</grupo_carregamento>"
    "<grupo_carregamento><id_cliente>501</id_cliente><id_cliente_entrega>501</id_cliente_entrega><id_condicao_pagamento>9</id_condicao_pagamento>"
    "<id_tipo_pedido_venda>1</id_tipo_pedido_venda><id_responsavel_frete>1</id_responsavel_frete><id_tipo_distribuicao>0</id_tipo_distribuicao>"
    "<id_troca>0</id_troca><id_representante></id_representante><id_pt_entrada_saida></id_pt_entrada_saida><id_transportadora></id_transportadora>"
    "<id_cliente_pv>501</id_cliente_pv><id_entrada_saida>1</id_entrada_saida><cliente>BETA SA</cliente>"
    "<descricao_responsavel_frete></descricao_responsavel_frete><descricao_resu_cond_pagto>30/60 DIAS</descricao_resu_cond_pagto>"
    "<descricao_tipo_pedido_venda></descricao_tipo_pedido_venda><descricao_tipo_distribuicao></descricao_tipo_distribuicao>"
    "<descricao_resu_troca>TROCA 1</descricao_resu_troca>"
    "<carregamento_item><id_pedido_venda>11</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item><data_entrega>21/12/2026</data_entrega>"
    "<quantidade_carregada>3</quantidade_carregada><serie_lote>B</serie_lote><id_lote>10</id_lote><id_almoxarifado>6</id_almoxarifado>"
    "<id_terceiro>3001</id_terceiro><descr_carregamento_item>PV 000011/01 - BOBINA</descr_carregamento_item></carregamento_item>"
    "</grupo_carregamento></carregamento></retornar_itens_pv_nota_fiscal>");

// Requests 57 (item 4) and 123456789 (item 1234), whose numbers are past the key's widths.
const QString kNFG_Arvore_Solicitacao = QStringLiteral(
    "<retornar_itens_fa_solicitacao_nf><solicitacao><id_solicitacao_nf>57</id_solicitacao_nf><data_emissao_solicitada>18/12/2026"
    "</data_emissao_solicitada><cliente>ACME LTDA</cliente><item><id_solicitacao_nf_item>4</id_solicitacao_nf_item><serie_lote>A</serie_lote>"
    "<id_lote>7</id_lote><id_almoxarifado>6</id_almoxarifado><id_terceiro>3001</id_terceiro><quantidade_item_solnf>1,5</quantidade_item_solnf>"
    "<descr_solicitacao_nf_item>BOBINA</descr_solicitacao_nf_item></item></solicitacao>"
    "<solicitacao><id_solicitacao_nf>123456789</id_solicitacao_nf><data_emissao_solicitada>19/12/2026</data_emissao_solicitada>"
    "<cliente>BETA SA</cliente><item><id_solicitacao_nf_item>1234</id_solicitacao_nf_item><serie_lote>B</serie_lote><id_lote>10</id_lote>"
    "<id_almoxarifado>6</id_almoxarifado><id_terceiro>3001</id_terceiro><quantidade_item_solnf>2</quantidade_item_solnf>"
    "<descr_solicitacao_nf_item>CHAPA</descr_solicitacao_nf_item></item></solicitacao></retornar_itens_fa_solicitacao_nf>");

// Collects the texts of column 0 in node index order, which goes depth first: a loading, its first
// group, that group's items, then the next group. These are the same indexes the tests pass to
// nfgDuploClique, so a change in node order shifts both.
QStringList nfgTextos(vx::TreePicker &p)
{
    QStringList textos;
    for (int i = 0; i < p.nodeCount(); ++i)
        textos << p.nodeAt(i)->text(0);
    return textos;
}

// A negative number stands for a double click that hits no node: it sends an invalid QModelIndex.
// Clearing the current item is left to the caller, since this helper does not touch the selection.
void nfgDuploClique(vx::TreePicker &p, int no)
{
    doubleClick(p.tree(), no < 0 ? QModelIndex() : p.tree()->indexFromItem(p.nodeAt(no)));
}

// Every test starts from the server rows of kNFG_Fixture, and changes them with its own SQL where
// it needs another situation. Messages, number boxes and modal pickers are queued before the click
// that raises them, because the click runs the whole generation before it returns.
class NFGeracao : public RegistroTeste {
protected:
    NFGeracao() : RegistroTeste(kNFG_Fixture) { session.server.grant({QStringLiteral("FA_Nota_Fiscal")}, {2, 52}); }

    // Returns the recorded commands whose root element is exactly this name. The closing bracket
    // is part of the match, so asking for inserir_nota_fiscal does not also return
    // inserir_nota_fiscal_solnf, which begins with the same letters.
    QStringList comandos(const QString &nome)
    {
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1Char('<') + nome + QLatin1Char('>')))
                r << c;
        return r;
    }

    // The loading picker answered with a double click on the node.
    void escolherNoCarregamento(int no)
    {
        // The answer runs later, when the click opens the picker and this method has already
        // returned. The node number must therefore be captured by value; a reference would point
        // to a parameter that no longer exists.
        modals.expect<TfrmProcura_Item_PV_Nota_Fiscal>("TfrmProcura_Item_PV_Nota_Fiscal",
                                                       [=](TfrmProcura_Item_PV_Nota_Fiscal &p) { nfgDuploClique(p, no); });
    }

    // Holds the queued answers to modal windows. One expectation answers one opening, so a test
    // that opens a picker twice has to queue it twice.
    Modals modals;
};

// ---- The loading picker ----

TEST_F(NFGeracao, LoadingPicker_NodeTextsWithOnlyTheNonEmptyParts)
{
    TfrmProcura_Item_PV_Nota_Fiscal p(&session.main());
    // The reply is handed over before the window is shown, and the nodes are looked at after
    // showing. Keep that order, as the tree is expected to be ready once the window is up.
    p.XML_Arvore_de_Itens_Entrega = kNFG_Arvore_Carregamento;
    showWindow(&p);
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Faturamentos Pendentes"));
    // A label is left out together with its separator when its value is empty. ACME has no
    // exchange text, so its line ends at "Tipo Distrib."; BETA has no freight, order type or
    // distribution text, so its line goes from the customer straight to "Cond. Pagto" and "Troca".
    EXPECT_EQ(nfgTextos(p), QStringList({"Carregamento: 5 / Placa: ABC1D23 / Caminhão: Truck",
                                         "Cliente: ACME LTDA / Resp. Frete: Emitente / Cond. Pagto: 30/60 DIAS / Tipo Pedido: Venda / "
                                         "Tipo Distrib.: Entrega",
                                         "PV 000010/01 - BOBINA", "PV 000010/02 - CHAPA", "PV 000010/01 - BOBINA II",
                                         "Cliente: BETA SA / Cond. Pagto: 30/60 DIAS / Troca: TROCA 1", "PV 000011/01 - BOBINA"}));
    // Node 6 is BETA's item, so its parent is group node 5. Checking the last group and the
    // loading shows that the tree opens expanded below the first level too.
    EXPECT_TRUE(p.nodeAt(6)->parent()->isExpanded() && p.nodeAt(0)->isExpanded());
    // One entry for each node: 1 loading, 2 groups and 4 items make 7. Entries and nodes share
    // their index, so entry 3 belongs to the node "PV 000010/02 - CHAPA".
    ASSERT_EQ(p.Itens().size(), 7u);
    const TItem_PV_Nota_Fiscal &item = p.Itens()[3];
    EXPECT_EQ(item.ID_Pedido_Venda_Item, 2);
    // The reply writes the quantity as "1,5" with a decimal comma and the date as 20/12/2026, day
    // first. The entry must hold the number 1.5 and a real date, whatever the locale of the
    // machine.
    EXPECT_DOUBLE_EQ(item.Quantidade_Carregada, 1.5);
    EXPECT_EQ(item.ID_Lote, 8);
    EXPECT_EQ(item.Data_Entrega_Item_PV.date(), QDate(2026, 12, 20));
}

// Choosing an item means choosing its whole group: a double click on node 2, 3 or 4 gives the same
// keys as one on group node 1. The item's own order and lot play no part in the returned group.
TEST_F(NFGeracao, LoadingPicker_AGroupAndEachOfItsItemsReturnTheSameKeys)
{
    // The values are positional and follow the order of the elements in the reply, so reordering
    // the fields of TGrupo_Carregamento breaks this list. The three customer numbers, 500, 502 and
    // 503, differ on purpose of comparison: a swap between customer, delivery customer and order
    // customer would show.
    const TGrupo_Carregamento acme{500, 502, 9, 1, 1, 2, 0, 3, 8, 4, 503, 1};
    // BETA's representative, gate record and carrier are empty elements in the reply and must be
    // read as 0, the eighth to tenth values here. An empty key is thus accepted, unlike one that
    // holds letters.
    const TGrupo_Carregamento beta{501, 501, 9, 1, 1, 0, 0, 0, 0, 0, 501, 1};
    const std::pair<int, TGrupo_Carregamento> casos[] = {{1, acme}, {2, acme}, {3, acme}, {4, acme}, {5, beta}, {6, beta}};
    for (const auto &[no, esperado] : casos) {
        SCOPED_TRACE(no);
        // A fresh picker for each node, because an accepted choice closes the window and leaves
        // its return fields filled. Reusing it would let the keys of one case hide a missing
        // assignment in the next.
        TfrmProcura_Item_PV_Nota_Fiscal p(&session.main());
        p.XML_Arvore_de_Itens_Entrega = kNFG_Arvore_Carregamento;
        showWindow(&p);
        nfgDuploClique(p, no);
        EXPECT_EQ(p.result(), QDialog::Accepted);
        EXPECT_EQ(p.ID_Carregamento_Retorno, 5);
        EXPECT_TRUE(p.Grupo_Carregamento_Retorno == esperado);
    }
}

// A refused choice must leave the picker open so that the user can choose again, and must not
// write to the return fields. The two refusals have different texts: one for a loading node, which
// is above the groups, and one for no node at all.
TEST_F(NFGeracao, LoadingPicker_ALoadingNodeOrNoNodeIsNoChoice)
{
    TfrmProcura_Item_PV_Nota_Fiscal p(&session.main());
    p.XML_Arvore_de_Itens_Entrega = kNFG_Arvore_Carregamento;
    showWindow(&p);
    messages.expect(Information, QStringLiteral("É necessário escolher um Grupo de Carregamento para a emissão da Nota Fiscal."))
        .expect(Information, QStringLiteral("Favor selecionar um Grupo de Carregamento!"));
    nfgDuploClique(p, 0);
    // After the first double click node 0 may still be selected and current. Both are cleared so
    // that the second attempt has no node to fall back on and reaches the other message.
    p.tree()->clearSelection();
    p.tree()->setCurrentItem(nullptr);
    nfgDuploClique(p, -1);
    messages.verify();
    EXPECT_TRUE(p.isVisible());
    reject(p);
    // Closing without a choice leaves 0 and an empty group, the values by which a caller can tell
    // that nothing was chosen.
    EXPECT_EQ(p.ID_Carregamento_Retorno, 0);
    EXPECT_TRUE(p.Grupo_Carregamento_Retorno == TGrupo_Carregamento{});
}

TEST_F(NFGeracao, LoadingPicker_AnUnreadableReplyOffersNothing)
{
    TfrmProcura_Item_PV_Nota_Fiscal p(&session.main());
    // The replacement works on a copy and changes both groups, since each has an exchange number
    // of 0. The "x" is not a number, and a single error message is expected even though it occurs
    // twice.
    p.XML_Arvore_de_Itens_Entrega = QString(kNFG_Arvore_Carregamento).replace(QStringLiteral("<id_troca>0</id_troca>"), QStringLiteral("<id_troca>x</id_troca>"));
    messages.expect(Error, QStringLiteral("A resposta do servidor não pôde ser lida."));
    showWindow(&p);
    // The loading and other values in the reply are still readable, yet no node is offered. A
    // partly filled tree could lead to an invoice with incomplete keys.
    EXPECT_EQ(p.nodeCount(), 0);
}

// ---- The request picker ----

TEST_F(NFGeracao, RequestPicker_KeysTextsAndChoices)
{
    // A null message means that the choice is accepted; otherwise it is the refusal to expect. The
    // last three numbers are the expected return fields, which stay 0 after a refusal.
    struct Caso {
        const char *nome;
        bool modoItem;
        int no;
        const char *mensagem;
        int solicitacao, item, lote;
    };
    // In the default mode a request node is a valid choice and returns item 0 and lot 0, while an
    // item node also returns its own item and lot. In item mode the request node is refused. The
    // fourth case takes node 3, whose numbers must come back whole although they do not fit the
    // key's padding.
    const Caso casos[] = {
        {"request node, default mode", false, 0, nullptr, 57, 0, 0},
        {"item node", false, 1, nullptr, 57, 4, 7},
        {"request node, item mode", true, 0, "O item selecionado não é um Item de Solicitação de Nota Fiscal.", 0, 0, 0},
        {"numbers past the key widths", true, 3, nullptr, 123456789, 1234, 10},
        {"no node", false, -1, "Favor selecionar uma Solicitação.", 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TfrmProcura_Item_PV_Solicitacao_NF p(&session.main());
        p.flag_Retornar_Solicitacao_e_Item = c.modoItem;
        p.XML_Arvore_de_Itens = kNFG_Arvore_Solicitacao;
        showWindow(&p);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Filtro de Solicitações de Notas Fiscais"));
        EXPECT_EQ(nfgTextos(p), QStringList({"57 - 18/12/2026 - ACME LTDA", "BOBINA - 1,5", "123456789 - 19/12/2026 - BETA SA", "CHAPA - 2"}));
        ASSERT_EQ(p.Itens().size(), 4u);
        // The key is the request number padded to 8 digits, followed for an item by the item
        // number padded to 3: 57 gives 00000057 and its item 4 gives 00000057004. Request
        // 123456789 has 9 digits and item 1234 has 4, so the numbers cannot be recovered by
        // cutting a key at fixed positions.
        EXPECT_EQ(p.Itens()[0].Chave, QStringLiteral("00000057"));
        EXPECT_EQ(p.Itens()[1].Chave, QStringLiteral("00000057004"));
        // Requests start collapsed, unlike the loading picker, whose groups and items are visible
        // at once.
        EXPECT_FALSE(p.nodeAt(0)->isExpanded());
        if (c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        // Without a current item the invalid index leaves the picker with nothing to choose, which
        // is the situation the last case needs.
        if (c.no < 0)
            p.tree()->setCurrentItem(nullptr);
        nfgDuploClique(p, c.no);
        messages.verify();
        // Rejected is also the result of a QDialog that has not been closed yet, so after a
        // refusal this says that the choice was not accepted, not that the window has gone.
        EXPECT_EQ(p.result(), c.mensagem ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(p.ID_Solicitacao_NF_Retorno, c.solicitacao);
        EXPECT_EQ(p.ID_Solicitacao_NF_Item_Retorno, c.item);
        EXPECT_EQ(p.ID_Lote_Retorno, c.lote);
    }
}

// An accepted item also brings the values that identify its stock: quantity, lot series, warehouse
// and third party. The quantity "1,5" of the reply comes back as the number 1.5.
TEST_F(NFGeracao, RequestPicker_AnItemGivesItsQuantityAndLot)
{
    TfrmProcura_Item_PV_Solicitacao_NF p(&session.main());
    p.XML_Arvore_de_Itens = kNFG_Arvore_Solicitacao;
    showWindow(&p);
    nfgDuploClique(p, 1);
    EXPECT_DOUBLE_EQ(p.Quantidade_Item_SolNF_Retorno, 1.5);
    EXPECT_EQ(p.Serie_Lote_Retorno, QStringLiteral("A"));
    EXPECT_EQ(p.ID_Almoxarifado_Retorno, 6);
    EXPECT_EQ(p.ID_Terceiro_Retorno, 3001);
}

// ---- Generation from a loading ----

TEST_F(NFGeracao, Loading_WithoutBehaviour2_NothingIsAsked)
{
    // The row is removed before the window is opened, so a permission read at opening or at the
    // click gives the same answer.
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 2;"));
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    // Drops the commands sent while opening, so that the check below looks at what the click sent.
    // The refusal has to come before the server is asked for pending loadings.
    session.server.clearRecords();
    messages.expect(Information, QStringLiteral("O usuário atual não tem permissão para incluir Notas Fiscais."));
    click(w.get(), "btnCarregamentos_Pendentes");
    EXPECT_TRUE(comandos(QStringLiteral("retornar_itens_pv_nota_fiscal")).isEmpty());
}

TEST_F(NFGeracao, Loading_NothingPending)
{
    // The fixture's loading has status 3; with 4 it is no longer pending and the reply holds no
    // loading. No modal answer is queued, because the message takes the place of an empty picker.
    session.server.exec(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 4;"));
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    messages.expect(Information, QStringLiteral("Não existem Pedidos de Venda pendentes para Faturamento."));
    click(w.get(), "btnCarregamentos_Pendentes");
    // Unlike the case without permission, the question is sent here, with the current company and
    // user.
    EXPECT_EQ(comandos(QStringLiteral("retornar_itens_pv_nota_fiscal")),
              QStringList({"<retornar_itens_pv_nota_fiscal><id_empresa>1</id_empresa><id_entidade>1</id_entidade></retornar_itens_pv_nota_fiscal>"}));
}

TEST_F(NFGeracao, Loading_ClosedPickerAsksForAGroup)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    // Closing the picker ends the generation with a message. The number box is not expected, since
    // there is no group to generate for.
    modals.expect<TfrmProcura_Item_PV_Nota_Fiscal>("TfrmProcura_Item_PV_Nota_Fiscal", [](TfrmProcura_Item_PV_Nota_Fiscal &p) { reject(p); });
    messages.expect(Information, QStringLiteral("Para inserir uma Nota Fiscal é necessário selecionar um grupo de itens."));
    click(w.get(), "btnCarregamentos_Pendentes");
    EXPECT_TRUE(comandos(QStringLiteral("inserir_nota_fiscal")).isEmpty());
}

TEST_F(NFGeracao, Loading_BlankNumber_GeneratesInvoicesAndWalksThroughTheAfterSteps)
{
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    // Node 2 is an item, not the group, and the generation still covers all three ACME items of
    // the loading.
    escolherNoCarregamento(2);
    // The order of these expectations is the order of the steps: number, result, technical sheet,
    // delivery address, taxes. The numbers follow from the fixture: series 1 stands at 76 and an
    // invoice takes two lines, so three items need two invoices, 77 and 78. A refused step does
    // not stop the ones after it.
    messages.expectInput(kNFG_Prompt, QString())
        .expect(Information, QStringLiteral("Foram geradas as Notas Fiscais: 77, 78"))
        .expect(Information, kNFG_Sem_Habilitacao) // technical sheet (behaviour 11)
        .expect(Information, kNFG_Sem_Habilitacao) // delivery address of ACME (behaviour 5)
        .expect(Information, kNFG_Impostos);
    click(w.get(), "btnCarregamentos_Pendentes");
    // These keys come from the server's own reply, not from the canned tree, so all three customer
    // numbers are 500. Distribution, exchange and carrier have no value in the fixture and travel
    // as 0. A blank answer leaves out the suggested number element altogether.
    EXPECT_EQ(comandos(QStringLiteral("inserir_nota_fiscal")),
              QStringList({"<inserir_nota_fiscal><id_empresa>1</id_empresa><id_cliente>500</id_cliente><id_cliente_pv>500</id_cliente_pv>"
                           "<id_cliente_entrega>500</id_cliente_entrega><id_condicao_pagamento>9</id_condicao_pagamento>"
                           "<id_tipo_pedido_venda>1</id_tipo_pedido_venda><id_responsavel_frete>1</id_responsavel_frete>"
                           "<id_tipo_distribuicao>0</id_tipo_distribuicao><id_troca>0</id_troca><id_resp_emissao_nf>1</id_resp_emissao_nf>"
                           "<id_carregamento>5</id_carregamento><id_representante>3</id_representante><id_pt_entrada_saida>8</id_pt_entrada_saida>"
                           "<id_transportadora>0</id_transportadora><id_entrada_saida>1</id_entrada_saida></inserir_nota_fiscal>"}));
    EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 78) << "the list stands on its last row";
    // The three lines are ACME's items; BETA's item of the same loading must not be invoiced with
    // them.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Item WHERE ID_Carregamento = 5")), QStringLiteral("3"));
}

TEST_F(NFGeracao, Loading_AnInvalidNumberIsAskedAgainThenOneInvoiceRunWithTheNewOne)
{
    // With no delivery address on file the address step is skipped, so the refusal text is
    // expected once below and not twice as in the blank-number test.
    session.server.exec(QStringLiteral("DELETE FROM PG_Terceiro_Entrega;"));
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    escolherNoCarregamento(1);
    // "12a" is refused and the box comes back instead of the generation ending. The second answer
    // has spaces around it, which must be trimmed before the number is checked and sent.
    messages.expectInput(kNFG_Prompt, QStringLiteral("12a"))
        .expect(Information, QStringLiteral("Por favor digitar um número válido ou deixe em branco para gerar a nf com o número sequencial !!!"))
        .expectInput(kNFG_Prompt, QStringLiteral(" 77 "))
        .expect(Information, QStringLiteral("Foram geradas as Notas Fiscais: 77, 78"))
        .expect(Information, kNFG_Sem_Habilitacao)
        .expect(Information, kNFG_Impostos);
    click(w.get(), "btnCarregamentos_Pendentes");
    const QStringList enviados = comandos(QStringLiteral("inserir_nota_fiscal"));
    // One command only: the refused answer must not have reached the server. The accepted number
    // is added as the last element, and the second invoice simply follows it, giving 77 and 78.
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_TRUE(enviados.front().endsWith(QStringLiteral("<id_entrada_saida>1</id_entrada_saida><id_nota_fiscal_sugerida>77</id_nota_fiscal_sugerida>"
                                                         "</inserir_nota_fiscal>")));
}

TEST_F(NFGeracao, Loading_TheNumberIsCheckedInTheNumberingOfTheInvoicingCompany)
{
    // Each case pairs an order type with a number typed in the box. An accepted one must lead to
    // an insertion command, a refused one must end before it is sent.
    struct Caso {
        const char *nome;
        int tipo;
        const char *numero;
        bool aceito;
    };
    // Number 1 is taken in the partner company's series 2 and free in series 1.
    const Caso casos[] = {{"order type 4: the partner's series", 4, "1", false},
                          {"order type 1: the current company's series", 1, "1", true},
                          {"a number used in the current company", 1, "76", false}};
    session.server.exec(QStringLiteral("DELETE FROM PG_Terceiro_Entrega;"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The type is changed in the order because the group's order type reaches the window
        // through the pending loadings reply. With type 4 the number is looked up for company 2,
        // which the parameters name as partner; with type 1 for company 1.
        session.server.exec(QStringLiteral("UPDATE VD_Pedido SET ID_Tipo_Pedido_Venda = %1 WHERE ID_Pedido_Venda = 10;").arg(c.tipo));
        auto w = abrir<TfrmFA_Nota_Fiscal>();
        // The records of earlier cases would otherwise be counted below; the accepted second case
        // would make the third one find a command it did not send.
        session.server.clearRecords();
        escolherNoCarregamento(1);
        messages.expectInput(kNFG_Prompt, QString::fromLatin1(c.numero));
        // An accepted 1 applies to the first invoice alone: the second takes the next number after
        // the highest in the series, 77 after 76, not 2. For a number already in use the refusal
        // is the last message, and the box is not shown again.
        if (c.aceito)
            messages.expect(Information, QStringLiteral("Foram geradas as Notas Fiscais: 1, 77"))
                .expect(Information, kNFG_Sem_Habilitacao)
                .expect(Information, kNFG_Impostos);
        else
            messages.expect(Information, QStringLiteral("Impossível gerar a Nota Fiscal com esse número!"));
        click(w.get(), "btnCarregamentos_Pendentes");
        // Checked inside the loop so that an expectation left over is reported under its own case
        // and does not answer a box of the next one.
        messages.verify();
        modals.verify();
        EXPECT_EQ(comandos(QStringLiteral("inserir_nota_fiscal")).size(), c.aceito ? 1 : 0);
        // Puts the invoices back as the fixture had them. AND binds before OR, so this removes
        // every number other than 1 and 76, and number 1 only in series 1. After the second case 1
        // and 77 of series 1 go, while 76 and number 1 of the partner's series 2 stay.
        session.server.exec(QStringLiteral("DELETE FROM FA_Nota_Fiscal_Item; DELETE FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal NOT IN (1, 76) OR ID_Serie = 1 AND ID_Nota_Fiscal = 1;"));
    }
}

TEST_F(NFGeracao, Loading_FalseOrRefusedInsertionReopensNothing)
{
    // The server can decline in two ways. A False flag carries no reason, so the window shows its
    // own text as information; a rejection carries its text, which is shown unchanged as a
    // warning.
    const std::pair<const char *, std::pair<vx::MessageKind, const char *>> casos[] = {
        {"<inserir_nota_fiscal><insercao_efetuada>False</insercao_efetuada></inserir_nota_fiscal>",
         {Information, "Ocorreu um erro ao tentar inserir a nova Nota Fiscal."}},
        {"<inserir_nota_fiscal><mensagem_rejeicao>O Carregamento 5 não está pendente de faturamento.</mensagem_rejeicao></inserir_nota_fiscal>",
         {Warning, "O Carregamento 5 não está pendente de faturamento."}},
    };
    for (const auto &[resposta, mensagem] : casos) {
        SCOPED_TRACE(resposta);
        // The canned reply takes the place of the server's insertion, so no invoice is created. It
        // is set again for each case, before the click that sends the command.
        session.server.reply(QStringLiteral("SFA"), QStringLiteral("inserir_nota_fiscal"), QString::fromUtf8(resposta));
        auto w = abrir<TfrmFA_Nota_Fiscal>();
        w->cdsFA_Nota_Fiscal.first();
        escolherNoCarregamento(1);
        // Nothing follows the failure message: neither the list of generated numbers nor the
        // technical sheet, address and tax steps may run when there is no new invoice.
        messages.expectInput(kNFG_Prompt, QString()).expect(mensagem.first, QString::fromUtf8(mensagem.second));
        click(w.get(), "btnCarregamentos_Pendentes");
        messages.verify();
        // Invoice 76 is still the current one. A successful run reopens the list and stands on the
        // last new invoice, such as 78 in the blank-number test.
        EXPECT_EQ(w->cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 76);
    }
}

// ---- Generation from a request ----

TEST_F(NFGeracao, Request_TheTriangularSaleInvoiceMustBeIssuedUnlessInContingency)
{
    session.server.exec(QStringLiteral("DELETE FROM PG_Terceiro_Entrega;"));
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    // Queues one answer to the request picker. It is called before each click, since the first
    // answer is used up by the refused attempt.
    const auto escolher = [&] {
        modals.expect<TfrmProcura_Item_PV_Solicitacao_NF>("TfrmProcura_Item_PV_Solicitacao_NF", [](TfrmProcura_Item_PV_Solicitacao_NF &p) {
            // The window must open the picker in its default mode. In item mode the double click
            // on node 0, a request, would be refused and the picker would stay open.
            EXPECT_FALSE(p.flag_Retornar_Solicitacao_e_Item);
            nfgDuploClique(p, 0);
        });
    };
    escolher();
    messages.expect(Information, QStringLiteral("Impossível emitir a NF de Remessa enquanto a NF de Venda Triangular ou à Ordem não tiver sido emitida"));
    click(w.get(), "btnSolicitacoes_Pendentes");
    messages.verify();
    EXPECT_TRUE(comandos(QStringLiteral("inserir_nota_fiscal_solnf")).isEmpty());

    // The parameter changes while the same window stays open, so the new value must be seen at the
    // next click. A value kept from the opening of the window would still block the request.
    session.server.exec(QStringLiteral("UPDATE PG_Parametro SET Emissao_de_NFe_em_Contingencia = 'S';"));
    escolher();
    // The request has a single item, so one invoice is enough and only 77 is generated. From here
    // the steps are the same as after a loading.
    messages.expectInput(kNFG_Prompt, QString())
        .expect(Information, QStringLiteral("Foram geradas as Notas Fiscais: 77"))
        .expect(Information, kNFG_Sem_Habilitacao)
        .expect(Information, kNFG_Impostos);
    click(w.get(), "btnSolicitacoes_Pendentes");
    // The command names the request and not the keys of a group, unlike the one for a loading. The
    // blank answer again adds no suggested number.
    EXPECT_EQ(comandos(QStringLiteral("inserir_nota_fiscal_solnf")),
              QStringList({"<inserir_nota_fiscal_solnf><id_empresa>1</id_empresa><id_solicitacao_nf>57</id_solicitacao_nf>"
                           "<id_resp_emissao_nf>1</id_resp_emissao_nf></inserir_nota_fiscal_solnf>"}));
    // The insertion moves the request from status 4 to 5, which takes it out of the pending ones
    // and keeps it from being offered again.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Solicitacao_NF FROM FA_Solicitacao_NF WHERE ID_Solicitacao_NF = 57")), QStringLiteral("5"));
}

TEST_F(NFGeracao, Request_AnIssuedTriangularSaleOrNoneLetsTheRequestThroughButNoChoiceStops)
{
    // Status 3 in place of 6 lets the request through with contingency still off. The proof is in
    // the second half: the number box appears where the blocking message would have come.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal SET ID_Status_Faturamento = 3 WHERE ID_Nota_Fiscal = 76;"));
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    modals.expect<TfrmProcura_Item_PV_Solicitacao_NF>("TfrmProcura_Item_PV_Solicitacao_NF", [](TfrmProcura_Item_PV_Solicitacao_NF &p) { reject(p); });
    // The text has a carriage return in the middle and must match character by character, the
    // space before it included.
    messages.expect(Information, QStringLiteral("Para iniciar o Faturamento é necessário escolher \r"
                                                "a que Pedido de Venda ou Solicitação de Nota Fiscal o Faturamento se refere."));
    click(w.get(), "btnSolicitacoes_Pendentes");
    messages.verify();
    modals.expect<TfrmProcura_Item_PV_Solicitacao_NF>("TfrmProcura_Item_PV_Solicitacao_NF",
                                                      [](TfrmProcura_Item_PV_Solicitacao_NF &p) { nfgDuploClique(p, 0); });
    // nullopt cancels the box, which is not the same as leaving it blank: a blank answer generates
    // with the sequential number, a cancelled one ends without a message and without a command.
    messages.expectInput(kNFG_Prompt, std::nullopt);
    click(w.get(), "btnSolicitacoes_Pendentes");
    EXPECT_TRUE(comandos(QStringLiteral("inserir_nota_fiscal_solnf")).isEmpty()) << "a cancelled number box generates nothing";
}

TEST_F(NFGeracao, Request_NothingPending)
{
    // Status 5 is the one a request gets once it is invoiced. With none left in status 4 the
    // message appears and no picker opens, so no modal answer is queued.
    session.server.exec(QStringLiteral("UPDATE FA_Solicitacao_NF SET ID_Status_Solicitacao_NF = 5;"));
    auto w = abrir<TfrmFA_Nota_Fiscal>();
    messages.expect(Information, QStringLiteral("Não existem Solicitações de Notas Fiscais pendentes para Faturamento."));
    click(w.get(), "btnSolicitacoes_Pendentes");
}

} // namespace
