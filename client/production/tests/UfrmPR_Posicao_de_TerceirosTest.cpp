// Material with third parties: the positions of the company's material held by third parties
// and of third parties' material held here, and the report of what was produced from a third
// party's material.

#include "client/production/UfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas.h"
#include "client/production/UfrmPR_Posicao_de_Terceiros_em_Nosso_Poder.h"
#include "client/production/ufrmPR_Posicao_de_Terceiros.h"
#include "client/production/tests/Previa_Relatorio.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/report/ReportPreview.h"
#include "tests/support/SchemaDatabases.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1, own third party 3001 (which also holds a lot at a processor's warehouse 2).
// Held by third parties: lot A000010 at processor 3005 (Ômega) in warehouse 2 with its open
// external process 70/1 and the remittances 500 (status 2) and 510 (status 3) under CFOP 901,
// 520 still open; lot A000013 at customer 3006 without process or invoice; lot A000012 of 3005
// in warehouse 1. Without lot: invoice 600 sent 10 t for repair (CFOP 915) with 4 t back in a
// finalised receipt and 5 t in an open one; invoice 603 got all 10 t back; 601 is of 2013; 602
// is marked to be ignored; 604 is a sale (CFOP 101).
// Held here: the coil A000020 of customer 3002 (entry invoice 45123, CFOP 901 entry) cut into
// A000021/22/23 of 2, 3 and 1,5 t; the company's own A000030. Without lot: receipt 900 of 8 t
// from 3006 (CFOP 915 entry) with 3 t returned on invoice 700 (2 t more on the open 701);
// receipt 901 is on an invoice the company issued itself, 903 is marked to be ignored.
const QString kPosicaoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual, CNPJ_Empresa) VALUES (1, 3001, '11222333000181');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (3001, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda', '11222333000181'), (3002, 1, 'Alfa', 'Metalúrgica Alfa Ltda', '99888777000100'),
  (3005, 1, 'Ômega', 'Ômega Beneficiamentos Ltda', '61234567000117'), (3006, 1, 'Beta', 'Estamparia Beta Ltda', '74185296000107');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida) VALUES
  (1, 1, '901', 'S', 'Remessa para Industrialização'), (1, 2, '915', 'S', 'Remessa para Conserto'), (1, 3, '101', 'S', 'Venda'),
  (1, 4, '901', 'E', 'Industrialização por Encomenda'), (1, 5, '915', 'E', 'Entrada para Conserto'),
  (1, 6, '916', 'E', 'Retorno de Conserto'), (1, 7, '916', 'S', 'Retorno de Mercadoria Recebida para Conserto');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (1, 1, 'BOBINA SAE 1008'), (2, 1, 'FACA CIRCULAR');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote,
  Primeiro_Lote_Pai_ID_Lote, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, ID_Operacao_Entrada, Numero_Lote_Fornecedor) VALUES
  (1, 'A', 10, 1, 'BOBINA EM DECAPAGEM', 3001, 'A', 10, NULL, NULL, NULL, NULL),
  (1, 'A', 11, 1, 'BOBINA PROPRIA', 3001, 'A', 11, NULL, NULL, NULL, NULL),
  (1, 'A', 12, 1, 'BOBINA NO ALMOXARIFADO 1', 3001, 'A', 12, NULL, NULL, NULL, NULL),
  (1, 'A', 13, 1, 'BOBINA EM DEMONSTRACAO', 3001, 'A', 13, NULL, NULL, NULL, NULL),
  (1, 'A', 20, 1, 'BOBINA DO CLIENTE ALFA', 3002, 'A', 20, 45123, '2024-04-02 00:00:00', 4, 'US-77001'),
  (1, 'A', 21, 1, 'TIRA 1', 3002, 'A', 20, NULL, NULL, NULL, NULL),
  (1, 'A', 22, 1, 'TIRA 2', 3002, 'A', 20, NULL, NULL, NULL, NULL),
  (1, 'A', 23, 1, 'TIRA 3', 3002, 'A', 20, NULL, NULL, NULL, NULL),
  (1, 'A', 30, 1, 'CHAPA PROPRIA', 3001, 'A', 30, NULL, NULL, NULL, NULL);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 10, 2, 3005, 7.5), (1, 'A', 11, 2, 3001, 4), (1, 'A', 12, 1, 3005, 3), (1, 'A', 13, 2, 3006, 1.25),
  (1, 'A', 20, 10, 3002, 0), (1, 'A', 21, 10, 3002, 2), (1, 'A', 22, 3, 3002, 3), (1, 'A', 23, 10, 3002, 1.5), (1, 'A', 30, 3, 3001, 9);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Terceiro_Processo,
  Serie_Lote_Pai, ID_Lote_Pai, ID_Status_Processo, ID_Pedido_Compra, Data_Previsao_Processo) VALUES
  (70, 1, 1, 'N', 3005, 'A', 10, 2, 700, '2024-04-22 00:00:00'), (71, 1, 1, 'N', 3005, 'A', 10, 3, 701, '2024-03-01 00:00:00');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Especie, Data_Emissao_NF_Fat, ID_Status_Faturamento,
  Nota_Fiscal_de_Entrada) VALUES
  (1, 500, 1, 3005, 55, '2024-04-10 00:00:00', 2, 'N'), (1, 510, 1, 3005, 55, '2024-04-12 00:00:00', 3, 'N'),
  (1, 520, 1, 3005, 55, '2024-04-15 00:00:00', 1, 'N'),
  (1, 600, 1, 3002, 55, '2024-02-01 00:00:00', 2, 'N'), (1, 601, 1, 3002, 55, '2013-12-31 00:00:00', 2, 'N'),
  (1, 602, 1, 3002, 55, '2024-02-02 00:00:00', 2, 'N'), (1, 603, 1, 3006, 55, '2024-02-03 00:00:00', 3, 'N'),
  (1, 604, 1, 3006, 55, '2024-02-04 00:00:00', 2, 'N'),
  (1, 700, 1, 3006, 55, '2024-05-10 00:00:00', 2, 'N'), (1, 701, 1, 3006, 55, '2024-05-11 00:00:00', 1, 'N'),
  (1, 7002, 1, 3006, 55, '2024-05-03 00:00:00', 2, 'S');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat, ID_Entrada_Saida,
  Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Quantidade_Item_Fat, Ignorar_Pendencia_Dev_Mercadoria, ID_Solicitacao_NF, ID_Solicitacao_NF_Item) VALUES
  (1, 500, 1, 1, 1, 1, 'A', 10, 7.5, NULL, NULL, NULL), (1, 510, 1, 1, 1, 1, 'A', 10, 7.5, NULL, NULL, NULL),
  (1, 520, 1, 1, 1, 1, 'A', 10, 7.5, NULL, NULL, NULL),
  (1, 600, 1, 1, 2, 2, NULL, NULL, 10, 'N', NULL, NULL), (1, 601, 1, 1, 2, 2, NULL, NULL, 10, NULL, NULL, NULL),
  (1, 602, 1, 1, 2, 2, NULL, NULL, 10, 'S', NULL, NULL), (1, 603, 1, 1, 2, 2, NULL, NULL, 10, NULL, NULL, NULL),
  (1, 604, 1, 1, 2, 3, NULL, NULL, 10, NULL, NULL, NULL),
  (1, 700, 1, 1, 2, 7, NULL, NULL, 3, NULL, 50, 1), (1, 701, 1, 1, 2, 7, NULL, NULL, 2, NULL, 50, 1);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, ID_Status_Recebimento,
  ID_Especie) VALUES
  (800, 1, 3002, 8001, '2024-03-01 00:00:00', 2, 55), (801, 1, 3002, 8002, '2024-03-02 00:00:00', 1, 55),
  (802, 1, 3006, 8003, '2024-03-03 00:00:00', 2, 55),
  (900, 1, 3006, 7001, '2024-05-02 00:00:00', 2, 55), (901, 1, 3006, 7002, '2024-05-03 00:00:00', 2, 55),
  (902, 1, 3006, 7003, '2013-05-03 00:00:00', 2, 55), (903, 1, 3006, 7004, '2024-05-04 00:00:00', 2, 55);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Produto, ID_Entrada_Saida, Quantidade_Recebida,
  Controle_Lote_Serie_Lote, ID_Serie_NF_Saida, ID_Nota_Fiscal_Saida, ID_Nota_Fiscal_Item_Saida, Ignorar_Pendencia_Ret_Mercadoria) VALUES
  (800, 1, 1, 2, 6, 4, NULL, 1, 600, 1, NULL), (801, 1, 1, 2, 6, 5, NULL, 1, 600, 1, NULL),
  (802, 1, 1, 2, 6, 4, NULL, 1, 603, 1, NULL), (802, 2, 1, 2, 6, 6, NULL, 1, 603, 1, NULL),
  (900, 1, 1, 2, 5, 8, NULL, NULL, NULL, NULL, 'N'), (901, 1, 1, 2, 5, 6, NULL, NULL, NULL, NULL, NULL),
  (902, 1, 1, 2, 5, 6, NULL, NULL, NULL, NULL, NULL), (903, 1, 1, 2, 5, 2, NULL, NULL, NULL, NULL, 'S');
INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Recebimento, ID_Recebimento_Item) VALUES
  (50, 1, 1, 900, 1);
)") + QStringLiteral(R"(
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote,
  Primeiro_Lote_Pai_ID_Lote, Nota_Fiscal_Recebimento, Numero_Lote_Fornecedor) VALUES
  (1, 'A', 40, 1, 'BOBINA ALFA 40', 3002, 'A', 40, 45140, 'US-40'), (1, 'A', 41, 1, 'TIRA 41 ALFA', 3002, 'A', 40, NULL, NULL),
  (1, 'A', 42, 1, 'TIRA 42 ALFA', 3002, 'A', 40, NULL, NULL), (1, 'A', 43, 1, 'SUCATA DE PONTA', 3002, 'A', 40, NULL, NULL),
  (1, 'A', 44, 1, 'TIRA PROPRIA', 3001, 'A', 40, NULL, NULL), (1, 'A', 45, 1, 'TIRA EM ABERTO', 3002, 'A', 40, NULL, NULL),
  (1, 'A', 46, 1, 'TIRA DE ABRIL', 3002, 'A', 40, NULL, NULL);
INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Proc, Serie_Lote_Pai,
  ID_Lote_Pai, Data_Producao_Receb, ID_Status_OP_Receb) VALUES
  (95, 1, 40, 1, 'A', 40, '2024-03-12 10:00:00', 2), (96, 1, 40, 1, 'A', 40, '2024-03-13 10:00:00', 1),
  (97, 1, 40, 1, 'A', 40, '2024-04-01 00:00:00', 2);
INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Serie_Lote_Filho, ID_Lote_Filho,
  ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino, Qtde_Receb_OP_RecItem) VALUES
  (95, 1, 'A', 41, 1, 401, 2.5), (95, 2, 'A', 42, 2, 402, 3), (95, 3, 'A', 43, NULL, NULL, 0.2), (95, 4, 'A', 44, 3, 403, 1),
  (96, 1, 'A', 45, 2, 402, 1), (97, 1, 'A', 46, 2, 402, 1);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item) VALUES
  (401, 1, 40, 1, 1, 1, 'A', 41, 900, 1), (402, 1, 40, 1, 2, 3, 'A', 42, NULL, NULL), (403, 1, 40, 1, 3, 3, 'A', 44, NULL, NULL);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (900, 1, 3006);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Codigo_Material_no_Cliente, Descricao_Material_PV) VALUES
  (900, 1, 1, 'CLI-77', 'TIRA 1,50 X 100');
)");

// Every test here starts from kPosicaoFixture loaded through RegistroTeste. The helpers drive the
// windows by button name, and Modals answers each window that opens during a click, so an
// expectation has to be registered before the click that needs it.
class Posicao : public RegistroTeste {
protected:
    Posicao() : RegistroTeste(kPosicaoFixture)
    {
        // One right per window under test, named like the window without its "Tfrm" prefix. They
        // are granted in the constructor, so they are in place before a test body opens a window.
        session.server.grant({"PR_Posicao_de_Terceiros", "PR_Posicao_de_Terceiros_em_Nosso_Poder",
                              "PR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas"});
    }

    // Clicks the given button and returns the pages of the report it previews, so that the tests
    // can compare the printed texts by the names of the report's labels.
    vx::report::PageModel previa(QWidget *janela, const char *botao) { return Previa_do_Clique(modals, janela, botao); }

    // Clicks "Filtrar"; the search answers the third party (0: closed without a choice).
    void filtrar(TfrmPR_Posicao_de_Terceiros &w, int terceiro)
    {
        // The answer is registered first because the search opens inside the click below. The
        // handler captures the id by value and also checks that the window asks for third party
        // type 3 as the default.
        modals.expect("TfrmProcura_Terceiro_Grid", [terceiro](QWidget &b) {
            EXPECT_EQ(b.property("ID_Tipo_Terceiro_Padrao").toInt(), 3);
            // Rejecting leaves ID_Terceiro_Selecionado unset on the search window. The tests use
            // this to show that closing the search clears an earlier filter instead of keeping it.
            if (terceiro == 0) {
                reject(b);
                return;
            }
            // The choice is written before accept closes the window, because the caller can only
            // take it over once the search has returned.
            b.setProperty("ID_Terceiro_Selecionado", terceiro);
            accept(b);
        });
        click(&w, "btnFiltrar");
        modals.verify();
    }

    // "third party|lot or product|balance" of each row, in the list's order.
    static QStringList linhas(vx::ClientDataSet &ds, const char *lote, const char *saldo)
    {
        // The column names are parameters because the two position windows name them differently:
        // Lote and Saldo_Pedido in one, Lote_Pai and Saldo_Total in the other. The loop leaves the
        // cursor past the last row, so a test must locate a row again before it reads single
        // fields.
        QStringList r;
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString numero = ds.fieldByName(QString::fromLatin1(lote))->asString();
            // A row without a lot has an empty number and is shown by its description instead, as
            // in "FACA CIRCULAR". The balance is taken as displayText, so the comparison also
            // covers the format with three decimals and a comma: 6 becomes "6,000".
            r << ds.fieldByName(QStringLiteral("Nome_Fantasia"))->asString() + QLatin1Char('|')
                     + (numero.isEmpty() ? ds.fieldByName(QStringLiteral("Descricao_Lote"))->asString() : numero) + QLatin1Char('|')
                     + ds.fieldByName(QString::fromLatin1(saldo))->displayText();
        }
        return r;
    }

    // Stands in for the third party search during the whole life of the fixture, since both the
    // position windows and the report window open it by this class name.
    JanelaSubstituta busca_{QStringLiteral("TfrmProcura_Terceiro_Grid")};
    Modals modals;
};

} // namespace

// The list joins two sources: lot balances lying with third parties, and invoice items without a
// lot whose quantity has not fully come back. The rows come out in the order of the third party id
// (3002, 3005, 3006), not alphabetically.
TEST_F(Posicao, EmPoderDeTerceiros_LotesNosBeneficiadoresEItensSemLotePendentes)
{
    auto w = abrir<TfrmPR_Posicao_de_Terceiros>();
    EXPECT_EQ(w->windowTitle(), "Posição de Terceiros (Materiais em Poder de Terceiros)");
    vx::ClientDataSet &ds = w->cdsPR_Posicao_de_Terceiros;
    // Only warehouse 2, never the company's own record; 600 keeps 6 t (the open receipt does
    // not count); 601 (2013), 602 (ignored), 603 (all back) and the sale 604 are gone.
    EXPECT_EQ(linhas(ds, "Lote", "Saldo_Pedido"),
              QStringList({"Alfa|FACA CIRCULAR|6,000", "Ômega|A000010|7,500", "Beta|A000013|1,250"}));
    // Puts the cursor on the lot that has both a process and invoices. It is an ASSERT because the
    // field checks below would otherwise read some other row.
    ASSERT_TRUE(ds.locate(QStringLiteral("Lote"), vx::Value(QStringLiteral("A000010"))));
    // Three remittances name this lot. Invoice 520 has the highest number but status 1, so it
    // drops out; of 500 and 510 the higher one wins, and the issue date below must come from that
    // same invoice, 12 April.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NF_Remessa"))->asString(), "510") << "the highest of status 2 or 3";
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Data_Emissao_NF_Fat"))->asDateTime().date(), QDate(2024, 4, 12));
    // Process 70/1 has status 2 and is the one shown, padded to six and two digits. Process 71/1
    // is for the same lot but has status 3; were it picked, the purchase order below would be 701
    // instead of 700.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("OP_Processo"))->asString(), "000070/01");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Pedido_Compra"))->asString(), "700");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Descricao_Entrada_Saida"))->asString(), "Remessa para Industrialização");
    ASSERT_TRUE(ds.locate(QStringLiteral("Lote"), vx::Value(QStringLiteral("A000013"))));
    // A lot with neither invoice nor process still gets its row. The number falls back to "0", the
    // date stays null, the operation is empty and the process is formatted from zeros as
    // "000000/00".
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NF_Remessa"))->asString(), "0");
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("Data_Emissao_NF_Fat"))->isNull());
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Descricao_Entrada_Saida"))->asString(), "");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("OP_Processo"))->asString(), "000000/00");
    ASSERT_TRUE(ds.locate(QStringLiteral("Nome_Fantasia"), vx::Value(QStringLiteral("Alfa"))));
    // For a row without a lot the remittance is the pending invoice itself, and the operation
    // description comes from that invoice's item, here operation 2.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NF_Remessa"))->asString(), "600");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Descricao_Entrada_Saida"))->asString(), "Remessa para Conserto");
    EXPECT_EQ(w->lblTotal->text(), "Qtde. Total à Receber: ");
    // The total is the sum of the listed balances: 6 + 7,5 + 1,25 = 14,75. The 6 is the 10 sent on
    // invoice 600 less the 4 of the finalised receipt.
    EXPECT_EQ(w->lblValor_Total->text(), "14,750");
}

TEST_F(Posicao, EmPoderDeTerceiros_SomenteComLoteFiltroEOrdem)
{
    auto w = abrir<TfrmPR_Posicao_de_Terceiros>();
    vx::ClientDataSet &ds = w->cdsPR_Posicao_de_Terceiros;
    // Choosing 3005 leaves a single row. Its other lot, A000012, stays out even under this filter
    // because it lies in warehouse 1.
    filtrar(*w, 3005);
    EXPECT_EQ(w->ID_Terceiro_Selecionado, 3005);
    EXPECT_EQ(linhas(ds, "Lote", "Saldo_Pedido"), QStringList({"Ômega|A000010|7,500"}));

    // The second search is closed without a choice, which must drop the 3005 filter and bring all
    // three rows back.
    filtrar(*w, 0);
    EXPECT_EQ(w->ID_Terceiro_Selecionado, 0) << "closed without a choice: everyone";
    EXPECT_EQ(ds.recordCount(), 3);

    // Calls the title handler directly with the balance column. The third party stays the first
    // key of the index and the clicked column only sorts inside it, so the rows of one third party
    // remain together, as the grouped report needs.
    w->grdPR_Posicao_de_Terceiros->onTitleClick(ds.fieldByName(QStringLiteral("Saldo_Pedido")));
    EXPECT_EQ(ds.indexFieldNames(), "ID_Terceiro;Saldo_Pedido");
    // Ticking the box reloads the list without the invoice items that have no lot: the row of
    // invoice 600 goes and the total falls by 6, from 14,75 to 7,5 + 1,25 = 8,75. The order chosen
    // by the title click has to survive this reload.
    click(w->chbListar_Somente_NFS_com_Lote);
    EXPECT_EQ(linhas(ds, "Lote", "Saldo_Pedido"), QStringList({"Ômega|A000010|7,500", "Beta|A000013|1,250"}));
    EXPECT_EQ(ds.indexFieldNames(), "ID_Terceiro;Saldo_Pedido");
    EXPECT_EQ(w->lblValor_Total->text(), "8,750");
    // The third party filter is added to the tick that is still set; neither of the two resets the
    // other.
    filtrar(*w, 3006);
    EXPECT_EQ(linhas(ds, "Lote", "Saldo_Pedido"), QStringList({"Beta|A000013|1,250"})) << "the tick stays";
}

TEST_F(Posicao, EmPoderDeTerceiros_TerceiroEImpressao)
{
    auto w = abrir<TfrmPR_Posicao_de_Terceiros>();
    JanelaSubstituta cadastro(QStringLiteral("TfrmPG_Terceiro"));
    // The button opens the register of the third party in the current row, so the cursor is placed
    // on the lot held by 3005, the id expected in the sentence below.
    ASSERT_TRUE(w->cdsPR_Posicao_de_Terceiros.locate(QStringLiteral("Lote"), vx::Value(QStringLiteral("A000010"))));
    modals.expect("TfrmPG_Terceiro", [](QWidget &j) {
        // The sentence is compared character by character, including its runs of two and four
        // spaces, so a change of spacing alone makes this fail.
        EXPECT_EQ(j.property("Sentenca_SQL_Atual").toString(), "Select *  From PG_Terceiro  Where ID_Empresa = 1    and ID_Terceiro = 3005");
    });
    click(w.get(), "btnTerceiro");
    modals.verify();

    // The report heading takes the company name from the main window. The test sets it itself
    // before printing and expects the same text in qrlEmpresa.
    session.main().Nome_Empresa_Atual = QStringLiteral("Vandrelux Aços Planos Ltda");
    const vx::report::PageModel modelo = previa(w.get(), "btnImprimir");
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_EQ(p.text("qrlEmpresa"), "Vandrelux Aços Planos Ltda");
    EXPECT_EQ(p.text("qrlTitulo"), "Posição de Terceiros (Materiais em Poder de Terceiros)");
    // The groups follow the third party id, as in the list on screen: 3002, 3005, 3006.
    EXPECT_EQ(p.texts("qrdbNome_Fantasia"), QStringList({"Alfa", "Ômega", "Beta"}));
    EXPECT_EQ(p.texts("qrlNF_Remessa").size(), 3) << "the column titles head each group";
    // The two cases without a process print differently: a row without a lot leaves the column
    // blank, while a lot without a process prints "000000/00".
    EXPECT_EQ(p.texts("qrdbOP_Processo"), QStringList({"", "000070/01", "000000/00"}));
    EXPECT_EQ(p.texts("qrlTotal_Terceiro"), QStringList({"Total à Receber: ", "Total à Receber: ", "Total à Receber: "}));
    // Each third party has one row here, so its subtotal equals that row's balance, and the grand
    // total further down must match the label on the window.
    EXPECT_EQ(p.texts("qrlSaldo_Terceiro"), QStringList({"6,000", "7,500", "1,250"}));
    EXPECT_EQ(p.text("qrlTotal_Geral"), "Total Geral à Receber: ");
    EXPECT_EQ(p.text("qrlSaldo_Geral"), "14,750");
    EXPECT_EQ(p.text("qrlPagina"), "Pág.:");
    EXPECT_EQ(p.text("qrsPagina"), "1");
}

// Pieces cut from a customer's coil are summed on the row of their first parent lot, while
// receipts without a lot are listed less what has been returned. The company's own A000030 is
// missing although it has a balance of 9.
TEST_F(Posicao, EmNossoPoder_BobinaCortadaNumaLinhaESemLoteMenosDevolvido)
{
    auto w = abrir<TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder>();
    EXPECT_EQ(w->windowTitle(), "Posição de Terceiros (Materiais  de Terceiros em Nosso Poder)");
    vx::ClientDataSet &ds = w->cdsPR_Posicao_de_Terceiros;
    // Receipt 901 is on the company's own invoice, 902 is of 2013, 903 is ignored.
    EXPECT_EQ(linhas(ds, "Lote_Pai", "Saldo_Total"), QStringList({"Alfa|A000020|6,500", "Beta|FACA CIRCULAR|5,000"}));
    // The coil itself has a balance of 0, so its row carries only its pieces: 2 + 3 + 1,5 = 6,5.
    // A000022 lies in warehouse 3 and the others in 10, and all of them count.
    ASSERT_TRUE(ds.locate(QStringLiteral("Lote_Pai"), vx::Value(QStringLiteral("A000020"))));
    // Invoice, description and operation belong to the parent coil. The pieces have no receipt
    // invoice of their own, so these values can only come from A000020.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NF_Entrada"))->asString(), "45123");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Descricao_Lote"))->asString(), "BOBINA DO CLIENTE ALFA");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Descricao_Entrada_Saida"))->asString(), "Industrialização por Encomenda");
    EXPECT_EQ(w->lblTotal->text(), "Qtde. Total à Devolver: ");
    // 6,5 of the coil plus 5 of receipt 900. That 5 is 8 received less the 3 on invoice 700, which
    // is tied to the receipt through request item 50/1; invoice 701 has status 1 and its 2 are not
    // deducted.
    EXPECT_EQ(w->lblValor_Total->text(), "11,500");

    click(w->chbListar_Somente_NFS_com_Lote);
    EXPECT_EQ(linhas(ds, "Lote_Pai", "Saldo_Total"), QStringList({"Alfa|A000020|6,500"}));
    // The second click takes the tick off again, so the report below is printed from both rows and
    // has to show two groups.
    click(w->chbListar_Somente_NFS_com_Lote);
    const vx::report::PageModel modelo = previa(w.get(), "btnImprimir");
    ASSERT_EQ(modelo.pageCount(), 1);
    EXPECT_EQ(modelo.page(0).texts("qrlNF_Entrada"), QStringList({"NF de Entrada", "NF de Entrada"}));
    EXPECT_EQ(modelo.page(0).texts("qrlSaldo_Terceiro"), QStringList({"6,500", "5,000"}));
    EXPECT_EQ(modelo.page(0).text("qrlSaldo_Geral"), "11,500");
}

TEST_F(Posicao, AsJanelasAbremPeloMenu)
{
    // Opens each window through the registry by its class name alone, so a class that is not
    // registered under exactly this name fails here even if the tests that build it directly pass.
    for (const char *classe : {"TfrmPR_Posicao_de_Terceiros", "TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder",
                               "TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas"}) {
        // Declared inside the loop so that each class starts from false; a window opened for an
        // earlier class cannot satisfy the check of a later one.
        bool aberta = false;
        modals.expect(QString::fromLatin1(classe), [&](QWidget &j) {
            aberta = true;
            reject(j);
        });
        vx::WindowRegistry::instance().open(QString::fromLatin1(classe), &session.main());
        modals.verify();
        EXPECT_TRUE(aberta) << classe;
    }
}

// The checks run in a fixed order: owner, then period, then confirmation. Each step supplies just
// what the previous refusal asked for, so the next click reaches the next check.
TEST_F(Posicao, Produzidos_ProprietarioEPeriodoObrigatorios_ConfirmacaoNaoParaAqui)
{
    auto w = abrir<TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas>();
    messages.expect(Information, "Obrigatório selecionar o Proprietário dos Lotes!!!");
    click(w.get(), "btnImprimir");
    messages.verify();

    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) {
        // This search starts with third party type 2, whereas the position windows ask for type 3.
        EXPECT_EQ(b.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
        b.setProperty("ID_Terceiro_Selecionado", 3002);
        // The name is handed over together with the id because the window shows it in the owner
        // box, which is checked after the search closes.
        b.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("Metalúrgica Alfa Ltda"));
        accept(b);
    });
    click(w.get(), "btnBuscar_Proprietario_Lote");
    modals.verify();
    EXPECT_EQ(w->edtProprietario_Lote->text(), "Metalúrgica Alfa Ltda");
    // Only the first date is filled in, which shows that half a period is refused just like an
    // empty one.
    w->edtData_Receb_OP_Inicial->setDate(QDate(2024, 3, 1));
    messages.expect(Information, "Obrigatório informar a Data Inicial e Data Final");
    click(w.get(), "btnImprimir");
    messages.verify();

    w->edtData_Receb_OP_Final->setDate(QDate(2024, 3, 31));
    // Answering No must stop before any work is done: the window stays open and sSQL is still
    // empty, so the select has not been built.
    messages.expect(Confirmation, "Confirma o processamento?", Answer::No);
    click(w.get(), "btnImprimir");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->sSQL.isEmpty());
}

TEST_F(Posicao, Produzidos_LotesFilhosDoProprietarioComMaterialDoClienteOuDescricao)
{
    auto w = abrir<TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas>();
    // Sets the owner directly and skips the search. The owner box therefore stays unfilled, yet
    // the heading further down must still print the owner's name.
    w->ID_Proprietario_do_Lote = 3002;
    w->edtData_Receb_OP_Inicial->setDate(QDate(2024, 3, 1));
    // The last day counts as a whole and the limit ends there: receipt 97 is dated 1 April at
    // 00:00:00, the first instant after the period, and must not be listed.
    w->edtData_Receb_OP_Final->setDate(QDate(2024, 3, 31));
    // The confirmation is registered before the click because the question and the preview both
    // happen within it.
    messages.expect(Confirmation, "Confirma o processamento?", Answer::Yes);
    const vx::report::PageModel modelo = previa(w.get(), "btnImprimir");
    EXPECT_EQ(w->result(), QDialog::Accepted) << "the window closes after printing";
    EXPECT_FALSE(w->sSQL.isEmpty());
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), "Materiais de Terceiros - Materiais Produzidos e Geração de Sucatas");
    // This heading shows the short name the fixture gives third party 3001, the company's own
    // record. The main window's company name, which the position report prints, is not set in this
    // test.
    EXPECT_EQ(p.text("qrlEmpresaPrint"), "Vandrelux");
    EXPECT_EQ(p.text("qrlPeriodo_Emissao"), "Data Recebimento da OP: 01/03/2024 até 31/03/2024");
    EXPECT_EQ(p.text("qrlProprietario_Lote"), "Proprietário dos Lotes: Metalúrgica Alfa Ltda");
    // The open receipt, April's and the company's own child lot are left out; the scrap
    // received without destination is listed.
    EXPECT_EQ(p.texts("qrdbNumero_Lote_Filho"), QStringList({"A000041", "A000042", "A000043"}));
    // All listed children come from the one receipt 95 of coil A000040, so parent lot, process,
    // supplier lot and receipt invoice repeat on every line. The order number is printed without
    // padding here, "40/01".
    EXPECT_EQ(p.texts("qrdbNumero_Lote_Pai"), QStringList({"A000040", "A000040", "A000040"}));
    EXPECT_EQ(p.texts("qrdbOrdem_Producao_Processo"), QStringList({"40/01", "40/01", "40/01"}));
    EXPECT_EQ(p.texts("qrdbQtde_Receb_OP_RecItem"), QStringList({"2,500", "3,000", "0,200"}));
    // A000041 has destination 401, which leads to sales order item 900/1 and so to the customer's
    // code. A000042 has a destination without an order and A000043 has none, so both fall back to
    // the lot's own description, here and in the next column.
    EXPECT_EQ(p.texts("qrdbCodigo_Material_no_Cliente"), QStringList({"CLI-77", "TIRA 42 ALFA", "SUCATA DE PONTA"}));
    EXPECT_EQ(p.texts("qrdbDescricao_Material_PV"), QStringList({"TIRA 1,50 X 100", "TIRA 42 ALFA", "SUCATA DE PONTA"}));
    // The child lots have no supplier number or receipt invoice; both values are read from the
    // parent lot.
    EXPECT_EQ(p.texts("qrdbNumero_Lote_Fornecedor"), QStringList({"US-40", "US-40", "US-40"}));
    EXPECT_EQ(p.texts("qrdbNota_Fiscal_Recebimento"), QStringList({"45140", "45140", "45140"}));
    EXPECT_EQ(p.texts("qrdbData_Producao_Receb")[0], "12/03/2024");
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Usuário Teste");
}

// The selects as the windows build them in this session (its operation types and own third
// party), run by the server on each database.
TEST_F(Posicao, Selects_AsMesmasLinhasNosDoisBancos)
{
    // The arguments are company, third party and the lots-only switch, where third party 0 stands
    // for everyone. The sentences are built once, before the loop, so both databases run exactly
    // the same text.
    const QString emPoder = TfrmPR_Posicao_de_Terceiros::Sentenca_Materiais_em_Poder_de_Terceiros(1, 0, false);
    const QString emPoderBeta = TfrmPR_Posicao_de_Terceiros::Sentenca_Materiais_em_Poder_de_Terceiros(1, 3006, true);
    const QString nossoPoder = TfrmPR_Posicao_de_Terceiros_em_Nosso_Poder::Sentenca_Materiais_de_Terceiros_em_Nosso_Poder(1, 0, false);
    const QString produzidos =
        TfrmPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas::Sentenca(1, 3002, QDate(2024, 3, 1), QDate(2024, 3, 31));
    onEachBackend([&](vx::server::ServerCore &core) {
        // Each database gets the fixture loaded anew, because the one the session uses is not the
        // one tested here.
        core.database().script(kPosicaoFixture);
        // A null lot or process comes out as an empty part, hence the doubled bars in the row of
        // invoice 600. The values repeat those expected from the window, so a difference between
        // the databases shows as a differing row.
        EXPECT_EQ(Linhas_do_Select(core, emPoder, {"ID_Terceiro", "Lote", "NF_Remessa", "OP_Processo", "Saldo_Pedido"}),
                  QStringList({"3002||600||6,000", "3005|A000010|510|000070/01|7,500", "3006|A000013|0|000000/00|1,250"}));
        EXPECT_EQ(Linhas_do_Select(core, emPoderBeta, {"ID_Terceiro", "Lote", "Saldo_Pedido"}), QStringList({"3006|A000013|1,250"}));
        // The row without a lot shows 7001, the invoice number of receipt 900, where the coil's
        // row shows the receipt invoice of the parent lot.
        EXPECT_EQ(Linhas_do_Select(core, nossoPoder, {"ID_Terceiro", "Lote_Pai", "NF_Entrada", "Saldo_Total"}),
                  QStringList({"3002|A000020|45123|6,500", "3006||7001|5,000"}));
        EXPECT_EQ(Linhas_do_Select(core, produzidos, {"Numero_Lote_Filho", "Codigo_Material_no_Cliente", "Numero_Lote_Fornecedor"}),
                  QStringList({"A000041|CLI-77|US-40", "A000042|TIRA 42 ALFA|US-40", "A000043|SUCATA DE PONTA|US-40"}));
    });
}
