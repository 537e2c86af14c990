// Profitability by customer and product: the operation type of each item, the costs of lots,
// scrap and pieces, the three layouts' figures against sums of the fixture's rows, the company
// scope of sales and returns, the customer by CNPJ, the missing period; the selects on SQLite
// and PostgreSQL.

#include "client/management/UfrmGER_Lucratividade_Cliente_Produto.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "server/core/Database.h"
#include "server/core/ServerCore.h"

#include <QCheckBox>
#include <QLineEdit>

namespace Lucratividade_Teste {

using namespace vx::test;
using vx::report::Page;
using Janela = TfrmGER_Lucratividade_Cliente_Produto;

// Companies 1 and 2 of group 1, 3 of group 2. Forjaria (10) and its second registration (11,
// same CNPJ), Beta (12). Invoices of May 2016, status 3, with a payment condition:
// 3001 exchange; 3002 request, no lot, order (replacement cost 250,00 on a net 1.000,00);
// 3003 request, lot at 800,00, 2 t at 1.000,00 less 12 % ICMS; 3004 lot at 250,00, order type 3,
// 10 pieces of 2 t at 100,00; 3005 lot and 3006 no lot on an order of type 6 (processing);
// 3007 Beta's scrap without lot (subgroups 4, 11, 9; 10 t at 1,00 each); 3008 lot, no order
// ("Nota Fiscal"); 3009 of 11 in company 2; 3010 in company 3; 3011 status 2; 3012 no payment
// condition; 3013 on 31/05 at 18:00; 3014 at price 0. Returns (receipts in status 2): 0,5 t of
// 3003 on CFOP 201 (400,00), 2 t of 3007 on 553 (2,00), 1 t of 3003 on CFOP 102 (not a return),
// 0,1 t of 3009 in company 2 (10,00).
const QString kFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, CNPJ_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, '11111111000111', 'Aços Vale Ltda', 'Matriz', 'S', 1), (2, '11111111000222', 'Aços Vale Filial Ltda', 'Filial', 'S', 1),
  (3, '33333333000133', 'Outra Ltda', 'Outra', 'S', 2);
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES
  (1, 1, 'Única', '2010-01-01 00:00:00', 'U');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF) VALUES
  (1, 1, 'Aços Vale', 'Aços Vale Ltda', '11111111000111'), (10, 1, 'Forjaria Alfa', 'Forjaria Alfa Ltda', '44444444000144'),
  (11, 1, 'Forjaria Campinas', 'Forjaria Alfa Ltda', '44444444000144'), (12, 1, 'Beta', 'Beta Metais S.A.', '55555555000155');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES (7, 1, 'Carlos Menezes');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (30, 1, '30 DIAS');
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES
  (1, 21, '201', 'E'), (1, 553, '553', 'E'), (1, 99, '102', 'E');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Aços Planos'), (6, 'Sucatas');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Resu_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'CHAPA'), (64, 1, 6, 4, 'SUCATA'), (611, 1, 6, 11, 'RETALHO'), (69, 1, 6, 9, 'CAVACO');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto) VALUES
  (1, 1, 10, 'CHAPA 1,50'), (64, 1, 64, 'SUCATA'), (611, 1, 611, 'RETALHO'), (69, 1, 69, 'CAVACO');
INSERT INTO CO_Parametro (ID_Empresa, Custo_Aquisicao_Medio_Sucatas) VALUES (1, 0.35), (2, 0.35);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Custo_Unitario_Aquisicao) VALUES
  (1, 'A', 500, 1, 'BOBINA 1,50', 800), (1, 'A', 501, 1, 'BOBINA 2,00', 250);
INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES
  (1, 'Venda', 'S'), (3, 'Venda Programada', 'S'), (6, 'Beneficiamento', 'S');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Tipo_Pedido_Venda) VALUES (7001, 1, 10, 1), (7003, 1, 10, 3), (7006, 1, 10, 6);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Codigo_Material_no_Cliente) VALUES
  (7001, 1, 1, 1, 'PF-1'), (7003, 1, 1, 1, 'PF-1'), (7006, 1, 1, 1, 'PF-1');
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Cod_Materia_Prima_Cliente) VALUES
  (1, 10, 1, 'PF-1', 'MP-1');
INSERT INTO VD_Ficha_Tec_Cliente_Custo_MP (ID_Terceiro, Cod_Materia_Prima_Cliente, ID_Produto, Custo_Unitario_Reposicao_MP) VALUES
  (10, 'MP-1', 1, 250);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Representante, ID_Condicao_Pagamento,
  ID_Status_Faturamento, Data_Emissao_NF_Fat, ID_Troca) VALUES
  (1, 3001, 1, 10, 7, 30, 3, '2016-05-02 09:00:00', 5), (1, 3002, 1, 10, 7, 30, 3, '2016-05-03 09:00:00', NULL),
  (1, 3003, 1, 10, 7, 30, 3, '2016-05-04 09:00:00', NULL), (1, 3004, 1, 10, 7, 30, 3, '2016-05-05 09:00:00', NULL),
  (1, 3005, 1, 10, 7, 30, 3, '2016-05-06 09:00:00', NULL), (1, 3006, 1, 10, 7, 30, 3, '2016-05-07 09:00:00', NULL),
  (1, 3007, 1, 12, 7, 30, 3, '2016-05-08 09:00:00', NULL), (1, 3008, 1, 10, 7, 30, 3, '2016-05-09 09:00:00', NULL),
  (1, 3009, 2, 11, 7, 30, 3, '2016-05-10 09:00:00', NULL), (1, 3010, 3, 10, 7, 30, 3, '2016-05-11 09:00:00', NULL),
  (1, 3011, 1, 10, 7, 30, 2, '2016-05-12 09:00:00', NULL), (1, 3012, 1, 10, 7, NULL, 3, '2016-05-13 09:00:00', NULL),
  (1, 3013, 1, 10, 7, 30, 3, '2016-05-31 18:00:00', NULL), (1, 3014, 1, 12, 7, 30, 3, '2016-05-14 09:00:00', NULL);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Solicitacao_NF, ID_Pedido_Venda,
  ID_Pedido_Venda_Item, ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat,
  Preco_Unitario_Item_Fat, Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Valor_Item_Fat) VALUES
  (1, 3001, 1, 1, NULL, 7001, 1, 1, 'A', 500, 1, 0, 1000, 1000, 0, 0),
  (1, 3002, 1, 1, 1, 7001, 1, 1, NULL, NULL, 1, 0, 1000, 1000, 0, 0),
  (1, 3003, 1, 1, 2, NULL, NULL, 1, 'A', 500, 2, 0, 1000, 2000, 12, 240),
  (1, 3004, 1, 1, NULL, 7003, 1, 1, 'A', 501, 2, 10, 100, 1000, 0, 0),
  (1, 3005, 1, 1, NULL, 7006, 1, 1, 'A', 500, 1, 0, 300, 300, 0, 0),
  (1, 3006, 1, 1, NULL, 7006, 1, 1, NULL, NULL, 1, 0, 200, 200, 0, 0),
  (1, 3007, 1, 1, NULL, NULL, NULL, 64, NULL, NULL, 10, 0, 1, 10, 0, 0),
  (1, 3007, 2, 1, NULL, NULL, NULL, 611, NULL, NULL, 10, 0, 1, 10, 0, 0),
  (1, 3007, 3, 1, NULL, NULL, NULL, 69, NULL, NULL, 10, 0, 1, 10, 0, 0),
  (1, 3008, 1, 1, NULL, NULL, NULL, 1, 'A', 500, 5, 0, 1000, 5000, 0, 0),
  (1, 3009, 1, 2, NULL, NULL, NULL, 1, NULL, NULL, 1, 0, 100, 100, 0, 0),
  (1, 3010, 1, 3, NULL, NULL, NULL, 1, NULL, NULL, 1, 0, 100, 100, 0, 0),
  (1, 3011, 1, 1, NULL, NULL, NULL, 1, NULL, NULL, 1, 0, 100, 100, 0, 0),
  (1, 3012, 1, 1, NULL, NULL, NULL, 1, NULL, NULL, 1, 0, 100, 100, 0, 0),
  (1, 3013, 1, 1, NULL, NULL, NULL, 1, NULL, NULL, 1, 0, 100, 100, 0, 0),
  (1, 3014, 1, 1, NULL, NULL, NULL, 1, NULL, NULL, 1, 0, 0, 0, 0, 0);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento, Data_Entrada_NF_Receb) VALUES
  (1, 1, 10, 2, '2016-05-20 10:00:00'), (2, 1, 12, 2, '2016-05-21 10:00:00'), (3, 1, 10, 2, '2016-05-21 10:00:00'),
  (4, 2, 11, 2, '2016-05-22 10:00:00');
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Serie_NF_Saida,
  ID_Nota_Fiscal_Saida, ID_Nota_Fiscal_Item_Saida, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, Quantidade_Recebida,
  Valor_Total_Recebido) VALUES
  (1, 1, 1, 21, 1, 3003, 1, 'A', 500, 0.5, 400), (2, 1, 1, 553, 1, 3007, 1, NULL, NULL, 2, 2),
  (3, 1, 1, 99, 1, 3003, 1, 'A', 500, 1, 1000), (4, 1, 2, 21, 1, 3009, 1, NULL, NULL, 0.1, 10);
)");

// Filter handed straight to the two SQL builders, without opening the window. Both return types
// are ids of the fixture's entry operations: 21 is CFOP 201 and 553 is CFOP 553. Id 99 (CFOP 102)
// is left out on purpose, so receipt 3 with its 1 t and 1.000,00 must stay out of the returns. The
// zeros fill the remaining slots and match no operation in the fixture.
Janela::Filtro filtroMaio()
{
    Janela::Filtro f;
    f.Inicial = QDate(2016, 5, 1);
    // The bound is a plain date, yet invoice 3013, issued on this day at 18:00, is expected in the
    // result, so the select has to cover the whole final day.
    f.Final = QDate(2016, 5, 31);
    // Only company 1 is named, but 3009 of company 2 is expected and 3010 of company 3 is not:
    // with the other fields at their defaults the scope is the company's group.
    f.Empresa = 1;
    f.Tipos_Devolucao = {21, 0, 0, 0, 553, 0};
    return f;
}

// Runs the same SQL texts the window class exposes on each backend and compares the results as
// strings, so a difference in number formatting between the databases, such as 1600 against
// 1600.00, fails as well as a wrong value.
TEST(LucratividadeSelects, TipoDeOperacaoCustosEMargens_NosDoisBancos)
{
    const Janela::Filtro f = filtroMaio();
    vx::test::onEachBackend([&](vx::server::ServerCore &core) {
        // The fixture is loaded inside the callback because each backend starts its own run and
        // needs the rows before the selects.
        core.database().script(kFixture);
        QStringList tipos, custos, margens;
        // The item select is wrapped as a derived table so that only the columns under test are
        // read and the order is fixed. The list of types is compared position by position, which
        // depends on this order by invoice and item.
        for (const auto &row : core.select(QStringLiteral("Select X.ID_Nota_Fiscal, X.ID_Nota_Fiscal_Item, X.Tipo_de_Operacao, X.Custo_Aquisicao,"
                                                          " X.Margem_Reposicao From (")
                                           + Janela::Sentenca_Itens(f) + QStringLiteral(") X Order By 1, 2"))
                                   .rows) {
            // Prefixing each value with invoice and item, as in "3007/2 10", ties it to its row,
            // so equal values of different items cannot be confused.
            const QString nota = row[0].toString() + QLatin1Char('/') + row[1].toString();
            tipos << nota + QLatin1Char(' ') + row[2].toString();
            custos << nota + QLatin1Char(' ') + row[3].toString();
            margens << nota + QLatin1Char(' ') + row[4].toString();
        }
        // This full list also proves the exclusions: 3010 (other group), 3011 (status 2) and 3012
        // (no payment condition) must not appear. 3003 and 3008 both have a lot and no order; only
        // the request on 3003 makes it "Venda" instead of "Nota Fiscal". 3009 has neither lot,
        // order nor request and is still a sale.
        EXPECT_EQ(tipos, QStringList({"3001/1 Troca", "3002/1 Venda", "3003/1 Venda", "3004/1 Venda",
                                      "3005/1 Venda de Serviços de Beneficiamento", "3006/1 Venda de Serviços de Beneficiamento",
                                      "3007/1 Venda", "3007/2 Venda", "3007/3 Venda", "3008/1 Nota Fiscal", "3009/1 Venda",
                                      "3013/1 Venda", "3014/1 Venda"}));
        // Lot 800 x 2; 250 x 2; scrap 0,35 x 10, 1 x 10, none for subgroup 9.
        EXPECT_TRUE(custos.contains("3003/1 1600")) << custos.join(", ").toStdString();
        // QStringList::contains matches the whole string, so "3004/1 500" would not accept "3004/1
        // 5000".
        EXPECT_TRUE(custos.contains("3004/1 500"));
        EXPECT_TRUE(custos.contains("3007/1 3.5"));
        EXPECT_TRUE(custos.contains("3007/2 10"));
        EXPECT_TRUE(custos.contains("3007/3 0"));
        // 250 against 1.000,00, and against 10 pieces x 100,00 / 2 t; price 0: empty.
        EXPECT_TRUE(margens.contains("3002/1 75")) << margens.join(", ").toStdString();
        // Order type 3 is priced by piece: 10 pieces x 100,00 make 1.000,00, which over 2 t is
        // 500,00 per tonne. Against the replacement cost of 250,00 the margin is (500 - 250) / 500
        // = 50 %. Taking 100,00 as the price per tonne would give a negative margin.
        EXPECT_TRUE(margens.contains("3004/1 50"));
        // The trailing space is followed by nothing: the margin must come back empty, since a
        // price of 0 would otherwise be the divisor. A result of "3014/1 0" fails.
        EXPECT_TRUE(margens.contains("3014/1 "));
        const auto devolucoes = core.select(Janela::Sentenca_Devolucoes(f)).rows.at(0);
        // 0,5 t of 3003, 2 t of 3007 and 0,1 t of 3009 make 2,6 t; the values are 400 + 2 + 10 =
        // 412. The return in company 2 counts because the scope is the group.
        EXPECT_EQ(devolucoes.at(0).toString(), "2.6");
        EXPECT_EQ(devolucoes.at(1).toString(), "412");
    });
}

// Drives the real window against the fixture: janela() opens and fills it, processar() clicks and
// captures the preview pages, texto() picks a total from them. The expected figures are the sums
// of the fixture's rows, so changing a row there changes several tests.
class LucratividadeClienteProduto : public RegistroTeste {
protected:
    LucratividadeClienteProduto() : RegistroTeste(kFixture)
    {
        session.server.grant({"GER_Lucratividade_Cliente_Produto"});
        // Company 3 is allowed too, although it belongs to another group, because one test ticks
        // the box for all companies and expects its row.
        session.server.allowCompanies({1, 2, 3});
    }

    // Opens the window with May 2016 filled in and a layout chosen: 0 lists the items, 1 gives a
    // row per customer and company, 2 a row per company. A test of a missing date has to call
    // abrir directly.
    std::unique_ptr<Janela> janela(int tipo)
    {
        auto w = abrir<Janela>();
        w->edtPeriodo_Inicial->setDate(QDate(2016, 5, 1));
        w->edtPeriodo_Final->setDate(QDate(2016, 5, 31));
        w->rgTipo_Relatorio->choose(tipo);
        return w;
    }

    // Clicks the process button, collects the previewed pages and checks that the window closed as
    // accepted. A window is therefore used for one run; a second report needs a new one.
    std::vector<Page> processar(Janela &w)
    {
        std::vector<Page> paginas = Paginas_Visualizadas(modals, &w, "btnProcessar");
        EXPECT_EQ(w.result(), QDialog::Accepted) << "the window closes after the preview";
        return paginas;
    }

    static QString texto(const std::vector<Page> &paginas, const char *item)
    {
        const QStringList todos = Textos_das_Paginas(paginas, QString::fromLatin1(item));
        return todos.isEmpty() ? QStringLiteral("<none>") : todos.last();
    }

    // Stands in for the customer search window. The name must equal the one given to
    // modals.expect, and tests pass the choice back through properties set on it.
    JanelaSubstituta terceiros{QStringLiteral("TfrmProcura_Terceiro_Grid")};
    Modals modals;
};

TEST_F(LucratividadeClienteProduto, UmaDataVazia_PedeOPeriodoENadaAbre)
{
    auto w = abrir<Janela>();
    // Only the initial date is set; the final one stays empty, which is enough to trigger the
    // message.
    w->edtPeriodo_Inicial->setDate(QDate(2016, 5, 1));
    // The expectation has to be registered before the click, because the message appears while the
    // click is being handled.
    messages.expect(Information, "Obrigatório informar o Período desejado");
    click(w.get(), "btnProcessar"); // a preview would fail: no modal window is expected
    EXPECT_NE(w->result(), QDialog::Accepted);
}

// Sales: 3002, 3003, 3004, 3007 (three items), 3009 (company 2 of the group), 3013 (the final
// day at 18:00) and 3014: 38 t; 1.000 + 1.760 + 1.000 + 30 + 100 + 100 + 0 net; costs 1.600 +
// 500 + 3,50 + 10. Exchange 3001, processing 3005 and 3006, returns 2,6 t and 412,00.
TEST_F(LucratividadeClienteProduto, Analitico_TotaisDaVendaTrocaBeneficiamentoDevolucoesETotalGeral)
{
    auto w = janela(0);
    const std::vector<Page> paginas = processar(*w);
    // Stops the test here when nothing was previewed, since front() on an empty vector is
    // undefined.
    ASSERT_FALSE(paginas.empty());
    EXPECT_EQ(paginas.front().text("qrlTitulo"), "Lucratividade - Cliente/Produto");
    EXPECT_EQ(paginas.front().text("qrlPeriodo"), "Período: 01/05/2016 até 31/05/2016");
    // 3008 is returned by the item select as "Nota Fiscal" but is not counted as a sale: its 5 t
    // and 5.000,00 would turn these totals into 43,000 and 8.990,00.
    EXPECT_EQ(texto(paginas, "qrlTotal_Vendas_Quantidade"), "38,000");
    // Values are net of ICMS: 3003 enters with 2.000 - 240 = 1.760,00.
    EXPECT_EQ(texto(paginas, "qrlTotal_Vendas_Valor"), "3.990,00");
    EXPECT_EQ(texto(paginas, "qrlTotal_Vendas_Custo"), "2.113,50");
    EXPECT_EQ(texto(paginas, "qrlTroca_Quantidade"), "1,000");
    EXPECT_EQ(texto(paginas, "qrlTroca_Valor"), "1.000,00");
    // Both processing items count, with a lot (3005, 300,00) and without one (3006, 200,00), and
    // neither enters the sales total.
    EXPECT_EQ(texto(paginas, "qrlBeneficiamento_Quantidade"), "2,000");
    EXPECT_EQ(texto(paginas, "qrlBeneficiamento_Valor"), "500,00");
    EXPECT_EQ(texto(paginas, "qrlDevolucoes_Quantidade"), "2,600");
    EXPECT_EQ(texto(paginas, "qrlDevolucoes_Valor"), "412,00");
    EXPECT_EQ(texto(paginas, "qrlTitulo_Total_Geral"), "TOTAL GERAL:");
    // Sales plus exchange plus processing less returns: 38 + 1 + 2 - 2,6 = 38,4 t, and 3.990 +
    // 1.000 + 500 - 412 = 5.078,00.
    EXPECT_EQ(texto(paginas, "qrlTotal_Geral_Quantidade"), "38,400");
    EXPECT_EQ(texto(paginas, "qrlTotal_Geral_Valor"), "5.078,00");
    // Beta first; its price-0 line prints no margin.
    const QStringList clientes = Textos_das_Paginas(paginas, QStringLiteral("qrlProprietario_Lote"));
    EXPECT_EQ(clientes, QStringList({"Cliente: Beta", "Cliente: Forjaria Alfa", "Cliente: Forjaria Campinas"}));
    // Invoice padded to six digits and item to two. The lot below is likewise its series followed
    // by six digits.
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrdbNota_Fiscal")).first(), "003007/01");
    EXPECT_TRUE(Textos_das_Paginas(paginas, QStringLiteral("qrdbMargem")).contains(""));
    EXPECT_TRUE(Textos_das_Paginas(paginas, QStringLiteral("qrdbMargem_Reposicao")).contains("50,00"));
    EXPECT_TRUE(Textos_das_Paginas(paginas, QStringLiteral("qrdbNumero_Lote")).contains("A000500"));
    // The expected text is the trade name of third party 1, which has the same CNPJ as company 1,
    // and not the company's own "Matriz" that the layout by company prints.
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrdbEmpresa")).first(), "Aços Vale");
}

TEST_F(LucratividadeClienteProduto, OClientePeloCNPJ_AsDuasInscricoes_EFecharSemEscolhaLimpa)
{
    auto w = janela(2);
    // The handler must be queued before the click that opens the search. It sets the three
    // properties first and accepts last, as the caller reads them once the window has closed.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
        j.setProperty("ID_Terceiro_Selecionado", 10);
        j.setProperty("Nome_Fantasia_Terceiro_Selecionado", QStringLiteral("Forjaria Alfa"));
        j.setProperty("CNPJ_CPF_Selecionado", QStringLiteral("44444444000144"));
        accept(j);
    });
    click(w.get(), "btnProcura_Terceiro");
    EXPECT_EQ(w->edtTerceiro->text(), "Forjaria Alfa");
    // 3002, 3003, 3004, 3013 of 10 and 3009 of 11; the returns of both, 0,6 t and 410,00.
    const std::vector<Page> paginas = processar(*w);
    // The chosen record is 10, yet 3009 belongs to 11: the filter goes by the shared CNPJ, not by
    // the id. Filtering by id would give 6,000, and returns of 400,00.
    EXPECT_EQ(texto(paginas, "qrlTotal_Vendas_Quantidade"), "7,000");
    EXPECT_EQ(texto(paginas, "qrlDevolucoes_Valor"), "410,00");

    auto z = janela(2);
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) { reject(j); });
    click(z.get(), "btnProcura_Terceiro");
    EXPECT_TRUE(z->CNPJ_CPF_Terceiro.isEmpty());
    // With no CNPJ kept, the report covers all customers again and gives the same 38 t as the
    // unfiltered run.
    EXPECT_EQ(texto(processar(*z), "qrlTotal_Vendas_Quantidade"), "38,000");
}

// Neither box: the current company only, for the sales and for the returns.
TEST_F(LucratividadeClienteProduto, SemNenhumaCaixa_SoAEmpresaAtualNasVendasENasDevolucoes)
{
    auto w = janela(2);
    // The box starts ticked, so one click clears it and leaves both boxes off.
    w->cbTodas_Filiais->click();
    EXPECT_FALSE(w->cbTodas_Filiais->isChecked());
    const std::vector<Page> paginas = processar(*w);
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrdbNome_Fantasia_Empresa")), QStringList({"Matriz"}));
    // Only 3009 drops out, 38 - 1 = 37 t; its return goes with it, 2,6 - 0,1 = 2,5 t and 412 - 10
    // = 402,00.
    EXPECT_EQ(texto(paginas, "qrlTotal_Vendas_Quantidade"), "37,000");
    EXPECT_EQ(texto(paginas, "qrlDevolucoes_Quantidade"), "2,500");
    EXPECT_EQ(texto(paginas, "qrlDevolucoes_Valor"), "402,00");

    auto z = janela(2);
    z->cbTodas_Empresas->click();
    EXPECT_FALSE(z->cbTodas_Filiais->isChecked()) << "the boxes exclude each other";
    // Ticking all companies goes beyond the group, so the row of company 3 appears, fed by invoice
    // 3010 alone.
    EXPECT_EQ(Textos_das_Paginas(processar(*z), QStringLiteral("qrdbNome_Fantasia_Empresa")), QStringList({"Matriz", "Filial", "Outra"}));
}

// Each customer's row in each company carries that company's returns of that customer.
TEST_F(LucratividadeClienteProduto, PorClienteEEmpresa_AsDevolucoesDaLinha)
{
    auto w = janela(1);
    const std::vector<Page> paginas = processar(*w);
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrdbNome_Fantasia")), QStringList({"Beta", "Forjaria Alfa", "Forjaria Campinas"}));
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrdbQtde_Devolvida")), QStringList({"2,000", "0,500", "0,100"}));
    // This is the cost of the returned goods, not their value. Only the return of 3003 has a lot:
    // 0,5 t at 800,00 gives 400,00. The other two were returned for 2,00 and 10,00 but have no
    // lot, so their cost is zero.
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrdbCusto_Devolucao")), QStringList({"0,00", "400,00", "0,00"}));
    // Forjaria in company 1: 1.000 + 1.760 + 1.000 + 100 net, 2.100 cost; less 400 returned, less
    // the cost net of 400 returned: 3.860 - 400 - (2.100 - 400).
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrdbResultado")).at(1), "1.760,00");
    // Rows are grouped by company, each group closing with its own total: Beta and Forjaria Alfa
    // under Matriz, Forjaria Campinas under Filial.
    EXPECT_EQ(Textos_das_Paginas(paginas, QStringLiteral("qrlTotal_Empresa")), QStringList({"Total Matriz: ", "Total Filial: "}));
    EXPECT_EQ(texto(paginas, "qrlTotal_Vendas_Qtde_Devolvida"), "2,600");
}

// The demo's May: Forjaria Alfa's sale in pieces, its exchange, processing and return.
TEST(LucratividadeDemo, MaioDe2026_PorEmpresa)
{
    // Uses the demo data instead of the fixture, so it needs its own session and sets up the
    // window by hand. Changing the demo's May 2026 rows affects the figures below.
    ClientSession session;
    session.loadDemo();
    Modals modals;
    Janela w(&session.main());
    showWindow(&w);
    w.edtPeriodo_Inicial->setDate(QDate(2026, 5, 1));
    w.edtPeriodo_Final->setDate(QDate(2026, 5, 31));
    w.rgTipo_Relatorio->choose(2);
    const std::vector<Page> paginas = Paginas_Visualizadas(modals, &w, "btnProcessar");
    // Takes the first text found, unlike texto(), and value(0) gives an empty string when the item
    // is missing, so the comparison fails without a crash.
    const auto ultimo = [&](const char *item) { return Textos_das_Paginas(paginas, QString::fromLatin1(item)).value(0); };
    EXPECT_EQ(ultimo("qrlTroca_Valor"), "880,00");
    EXPECT_EQ(ultimo("qrlBeneficiamento_Quantidade"), "5,000");
    EXPECT_EQ(ultimo("qrlDevolucoes_Valor"), "660,00");
    EXPECT_TRUE(Textos_das_Paginas(paginas, QStringLiteral("qrdbNome_Fantasia_Empresa")).size() >= 2) << "sales in both companies";

    // The analytic layout: the sale in pieces against the replacement cost of its sheet.
    Janela a(&session.main());
    showWindow(&a);
    a.edtPeriodo_Inicial->setDate(QDate(2026, 5, 1));
    // The period ends on the 5th so that a single item is left in the list, which lets the checks
    // below address it by position 0. No layout is chosen here, so the run depends on the one the
    // window starts with.
    a.edtPeriodo_Final->setDate(QDate(2026, 5, 5));
    const std::vector<Page> analitico = Paginas_Visualizadas(modals, &a, "btnProcessar");
    EXPECT_EQ(Textos_das_Paginas(analitico, QStringLiteral("qrdbNota_Fiscal")), QStringList({"098501/01"}));
    EXPECT_NE(Textos_das_Paginas(analitico, QStringLiteral("qrdbCusto_Unitario_Reposicao")).value(0), "0,00");
}

} // namespace Lucratividade_Teste
