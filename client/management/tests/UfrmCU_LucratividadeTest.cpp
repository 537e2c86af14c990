// The profitability windows and reports of the monthly billing costs: the checks in their order,
// the selects' operation-type and company conditions, the margins (two-way, empty on a zero
// divisor), the totals read from the page model against sums of the fixture's rows, the lot
// report's numbers and its process band, and the empty result.

#include "client/management/UfrmCU_Lucratividade.h"
#include "client/management/UrptCU_Lucratividade.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/format/Decimal.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/ListBoxes.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace vx::test;
using vx::Decimal;

namespace {

// Company 1 (group 9). Invoice 1/1234 to ACME (representative of group 1), item 5 of lot A/123:
// 10 t, 10.000,00 with 1.800,00 of ICMS, a sale costing 300 + 110 per tonne. Invoice 1/1235 to
// BETA (representative of group 2), item 1 of lot A/124: processing services of 5 t for 2.000,00,
// costing 200 per tonne outside, issued on the last day after midnight. Invoice 1/1236 is the
// remittance to BETA behind 1/1235's first process row; its second has no third party.
const QString kLucratividadeFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Marta', 'marta');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo, Empresa_Disponivel)
  VALUES (1, 'Matriz Ltda', 'MATRIZ', 9, 'S');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, '1', '2024-01-01');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'PLANOS'), (2, 'BOBINAS'), (7, 'SUCATA');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto) VALUES (10, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (100, 10);
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'A');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'A', 123, 100, 'CHAPA 2,00'), (1, 'A', 124, 100, 'BOBINA 1,50');
INSERT INTO PG_Representante_Grupo (ID_Representante_Grupo, Descricao_Representante_Grupo) VALUES (1, 'INTERNOS'), (2, 'EXTERNOS');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, ID_Representante_Grupo) VALUES (1, 1, 'JOAO', 1), (2, 1, 'ANA', 2);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (500, 1, 'ACME LTDA', 'ACME'), (501, 1, 'BETA LTDA', 'BETA');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Representante, ID_Status_Faturamento, Data_Emissao_NF_Fat) VALUES
  (1, 1234, 1, 500, 1, 3, '2024-05-10 10:00:00'), (1, 1235, 1, 501, 2, 3, '2024-05-31 18:00:00'), (1, 1236, 1, 501, 2, 3, '2024-05-02 08:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Serie_Lote_Item_Fat, ID_Lote_Item_Fat,
  Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Valor_Item_Fat) VALUES (1, 1234, 5, 1, 'A', 123, 10, 10000, 1800), (1, 1235, 1, 1, 'A', 124, 5, 2000, 0);
INSERT INTO CU_Mensal_Faturamento (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Serie_Lote, ID_Lote, Tipo_de_Operacao,
  Data_Emissao_NF_Fat, Quantidade_Item_Fat, Custo_Unit_Aquisicao, Custo_Unit_Processos_Externos, Custo_Unit_Processos_Internos,
  Custo_Unit_Embalagem, Custo_Unit_Transporte, Custo_Unit_Outras_Despesas, Custo_Unit_Comissao_Vendas) VALUES
  (1, 1, 1234, 5, 'A', 123, 'Venda', '2024-05-10 10:00:00', 10, 300, 0, 60, 20, 10, 10, 10),
  (1, 1, 1235, 1, 'A', 124, 'Venda de Serviços de Beneficiamento', '2024-05-31 18:00:00', 5, 0, 200, 0, 0, 0, 0, 0);
INSERT INTO PR_Recurso (ID_Recurso, Descricao_Resu_Recurso) VALUES (9, 'DECAPAGEM ');
INSERT INTO CU_Mensal_Faturamento_Processo (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Recurso, NF_Remessa_Serie,
  NF_Remessa_Numero, Custo_Unit_Processo, Custo_Unit_Processo_Transporte) VALUES (1, 1, 1235, 1, 9, '1', 1236, 150, 12.5), (1, 1, 1235, 1, 9, NULL, NULL, 50, NULL);
)");

// Each test starts from the same rows, one sale and one service in May 2024, so the expected
// figures can be worked out by hand from the fixture.
class LucratividadeMensal : public RegistroTeste {
protected:
    LucratividadeMensal() : RegistroTeste(kLucratividadeFixture)
    {
        session.server.grant({QStringLiteral("CU_Lucratividade_Cliente"), QStringLiteral("CU_Lucratividade_Cliente_Lote"),
                              QStringLiteral("CU_Lucratividade_Cliente_e_Cod_Mat_Cliente")});
    }

    // Opens a window with the whole of May 2024 filled in, which takes in both billed invoices.
    // The test of the checks uses abrir directly because it needs the dates empty.
    template <typename J>
    std::unique_ptr<J> janela()
    {
        auto w = abrir<J>();
        w->edtData_Inicial->setDate(QDate(2024, 5, 1));
        w->edtData_Final->setDate(QDate(2024, 5, 31));
        return w;
    }

    // Prints and answers the preview's page model (empty when no preview came).
    static vx::report::PageModel imprimir(TfrmCU_Lucratividade &w) { return vx::test::Paginas_da_Previa(w.btnImprimir, false); }

    // Formats an expected amount, so the tests compare against sums of the fixture's values and
    // not against typed text.
    static QString dinheiro(const Decimal &d) { return vx::formatFloat(QStringLiteral("#,####,###,##0.00"), d); }
};

} // namespace

// Each step mends only what the last message complained about, so the next click has to reach the
// following check. A check moved earlier or later shows up as the wrong message.
TEST_F(LucratividadeMensal, TheChecksInTheirOrder)
{
    auto w = abrir<TfrmCU_Lucratividade_Cliente>();
    EXPECT_EQ(w->windowTitle(), "Lucratividade Cliente");
    EXPECT_EQ(w->RxChkLBCE_Grupo_Produto->texts(), QStringList({"BOBINAS", "PLANOS"})) << "group 7 left out, by description";
    // The hidden values are the ids in display order: BOBINAS is 2 and PLANOS is 1. Both being
    // listed means all groups start ticked.
    EXPECT_EQ(w->RxChkLBCE_Grupo_Produto->checkedHidden(), QStringList({"2", "1"}));
    // Same pattern by description: EXTERNOS is 2 and INTERNOS is 1.
    EXPECT_EQ(w->RxChkLBPG_Representante_Grupo->checkedHidden(), QStringList({"2", "1"}));
    messages.expect(Information, "Obrigatório informar a Data Inicial");
    click(w->btnImprimir);
    messages.verify();
    w->edtData_Inicial->setDate(QDate(2024, 5, 1));
    messages.expect(Information, "Obrigatório informar a Data Final");
    click(w->btnImprimir);
    messages.verify();
    w->edtData_Final->setDate(QDate(2024, 5, 31));
    // Both operation types start ticked, so these two clicks clear them and leave none.
    click(w->cbVenda);
    click(w->cbServicos_de_Beneficiamento);
    messages.expect(Information, "Obrigatório informar pelo menos um Tipo de Operação");
    click(w->btnImprimir);
    messages.verify();
    // One type ticked again is enough to pass this check and reach the product groups.
    click(w->cbVenda);
    for (int i = 0; i < w->RxChkLBCE_Grupo_Produto->lineCount(); ++i)
        w->RxChkLBCE_Grupo_Produto->setChecked(i, false);
    messages.expect(Information, "É necessário escolher pelo menos um Grupo de Produto!");
    click(w->btnImprimir);
    messages.verify();
    // A single product group, PLANOS, is enough to move on to the representative groups.
    w->RxChkLBCE_Grupo_Produto->setChecked(1, true);
    for (int i = 0; i < w->RxChkLBPG_Representante_Grupo->lineCount(); ++i)
        w->RxChkLBPG_Representante_Grupo->setChecked(i, false);
    messages.expect(Information, "É necessário escolher pelo menos um Grupo de Representantes!");
    click(w->btnImprimir);
    messages.verify();

    // The lot window has no representative groups.
    auto lote = abrir<TfrmCU_Lucratividade_Cliente_Lote>();
    // The member is there but stays null in this window, so code shared between the windows has to
    // test it before use.
    EXPECT_EQ(lote->RxChkLBPG_Representante_Grupo, nullptr);
    EXPECT_FALSE(lote->cbDetalhar_Processo->isChecked());
    messages.expect(Information, "Obrigatório informar a Data Inicial");
    click(lote->btnImprimir);
    messages.verify();
}

// A sale's margin is taken on cost and a service's on the net sale. With 1,000 net and 500 of
// cost, the sale gives 500 / 500 = 100 and the service 500 / 1,000 = 50. When net and cost are
// equal, both give 0.
TEST_F(LucratividadeMensal, Margins_TwoWay_EmptyOnAZeroDivisor)
{
    // Amounts are kept as text so they become exact decimals. An empty margem stands for an
    // invalid result, which differs from a margin of 0.00.
    const struct {
        const char *tipo, *liquido, *custo, *margem;
    } casos[] = {
        {"Venda", "1000", "500", "100.00"},
        {"Venda de Serviços de Beneficiamento", "1000", "500", "50.00"},
        {"Venda", "1000", "1000", "0.00"},
        {"Venda de Serviços de Beneficiamento", "1000", "1000", "0.00"},
        {"Venda", "1000", "0", ""},
        {"Venda de Serviços de Beneficiamento", "0", "300", ""},
    };
    for (const auto &c : casos) {
        // Names the failing case in the output, since all of them share the same expectation line.
        SCOPED_TRACE(std::string(c.tipo) + " " + c.liquido + " " + c.custo);
        const QVariant m = ::Lucratividade::Margem_Percentual(QString::fromUtf8(c.tipo), Decimal::fromString(QString::fromLatin1(c.liquido)),
                                                              Decimal::fromString(QString::fromLatin1(c.custo)));
        // Decimal's own text uses a point, as in "100.00"; the printed reports use a comma.
        EXPECT_EQ(m.isValid() ? m.value<Decimal>().toString(2) : QString(), QString::fromLatin1(c.margem));
    }
    // A default Decimal is zero, so this checks the zero divisor directly on the function that
    // divides by cost.
    EXPECT_FALSE(::Lucratividade::Margem_sobre_Custo(Decimal(100), Decimal()).isValid());
}

// The period ends on 31 May and BETA's invoice was issued that day at 18:00, so it only prints if
// the end date covers the whole day.
TEST_F(LucratividadeMensal, CustomerReport_LinesAndTotals_TheLastDayWhole)
{
    auto w = janela<TfrmCU_Lucratividade_Cliente>();
    const vx::report::PageModel modelo = imprimir(*w);
    // Stops the test here when no preview came, because page(0) would then not exist.
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &pagina = modelo.page(0);
    EXPECT_EQ(pagina.text("qrlTitulo"), "Relatório de Lucratividade por Cliente (Custos)");
    EXPECT_EQ(pagina.text("qrlPeriodo"), "Período: 01/05/2024 até 31/05/2024");
    EXPECT_EQ(pagina.text("qrlResponsavel"), "Responsável Impressão: Marta");
    EXPECT_EQ(pagina.text("qrlPagina"), "Página : 1");
    // Invoice 1/1235 of 31/05 18:00 counts.
    EXPECT_EQ(pagina.texts("qrdbNome_Fantasia"), QStringList({"ACME", "BETA"}));
    // ACME: N = 10.000 - 1.800, C = 10 t x 410; BETA: N = 2.000, C = 5 t x 200.
    const Decimal nAcme(8200), cAcme(4100), nBeta(2000), cBeta(1000);
    // ACME: 8,200 - 4,100 = 4,100, over a cost of 4,100. BETA: 2,000 - 1,000 = 1,000, over a net
    // sale of 2,000.
    EXPECT_EQ(pagina.texts("qrlMargem_Perc"), QStringList({"100,00", "50,00"})) << "on cost for the sale, on the net sale for the service";
    EXPECT_EQ(pagina.texts("qrlMargem"), QStringList({dinheiro(nAcme - cAcme), dinheiro(nBeta - cBeta)}));
    // Each operation type has one customer here, so its total repeats that customer's margin.
    EXPECT_EQ(pagina.texts("qrlTotal_Tipo"), QStringList({"TOTAL TIPO OPERAÇÃO:", "TOTAL TIPO OPERAÇÃO:"}));
    EXPECT_EQ(pagina.texts("tipo_qrlMargem_Perc"), QStringList({"100,00", "50,00"}));
    // There is a single company, yet two totals: the company's total closes inside each operation
    // type.
    EXPECT_EQ(pagina.texts("empresa_qrlMargem_Perc"), QStringList({"100,00", "50,00"}));
    EXPECT_EQ(pagina.text("qrlTotal_Geral"), "TOTAL GERAL");
    EXPECT_EQ(pagina.text("geral_qrlLiquido"), dinheiro(nAcme + nBeta));
    // The grand total mixes both types and is taken on cost: (10,200 - 5,100) x 100 / 5,100 = 100.
    EXPECT_EQ(pagina.text("geral_qrlMargem_Perc"),
              vx::formatFloat(QStringLiteral("0.00"), ((nAcme + nBeta - cAcme - cBeta) * Decimal(100) / (cAcme + cBeta)).round(2)));
}

// Checks the same choice twice, in the text of the select and in what reaches the page, so a
// condition that is written but has no effect would still fail.
TEST_F(LucratividadeMensal, UntickingVenda_TheSelectSaysSo_AndOnlyServicesPrint)
{
    auto w = janela<TfrmCU_Lucratividade_Cliente_Codigo_Material_Cliente>();
    click(w->cbVenda);
    EXPECT_TRUE(w->Sentenca().contains("Tipo_de_Operacao not like 'Venda'")) << w->Sentenca().toStdString();
    // The end of the period carries the last second of the day; BETA's invoice of 31 May at 18:00
    // depends on it below.
    EXPECT_TRUE(w->Sentenca().contains("23:59:59"));
    const vx::report::PageModel modelo = imprimir(*w);
    ASSERT_EQ(modelo.pageCount(), 1);
    // ACME's only item is a sale, so it disappears and BETA's service is the one line left.
    EXPECT_EQ(modelo.page(0).texts("qrdbTipo_de_Operacao"), QStringList({"Venda de Serviços de Beneficiamento"}));
    EXPECT_EQ(modelo.page(0).texts("qrlTotal_Cliente"), QStringList({"TOTAL BETA"}));
    EXPECT_EQ(modelo.page(0).text("qrlTotal_Empresa"), "TOTAL Empresa: MATRIZ");
}

TEST_F(LucratividadeMensal, LotReport_NumbersPerUnit_AndTheProcessBandUnderItemsWithProcesses)
{
    auto w = janela<TfrmCU_Lucratividade_Cliente_Lote>();
    click(w->cbDetalhar_Processo);
    const vx::report::PageModel modelo = imprimir(*w);
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &pagina = modelo.page(0);
    // The invoice number is padded to six digits and the item to two: invoice 1234, item 5 becomes
    // 001234/05.
    EXPECT_EQ(pagina.texts("qrdbNota_Fiscal"), QStringList({"001234/05", "001235/01"}));
    // The lot's series is followed by its number in six digits: A and 123 become A000123.
    EXPECT_EQ(pagina.texts("qrdbNumero_do_Lote"), QStringList({"A000123", "A000124"}));
    // N per unit of the cost row's quantity: (10.000 - 1.800) / 10.
    EXPECT_EQ(pagina.texts("qrdbValor_Unit_Liquido_Venda").value(0), dinheiro(Decimal(820)));
    // The customer's total is the net value, 820 x 10 t = 8,200, and not the sum of the unit
    // values, which would be 820. value(0) gives an empty text when nothing was printed, so the
    // check fails instead of crashing.
    EXPECT_EQ(pagina.texts("qrlTotal_Valor_Unit_Liquido_Venda").value(0), dinheiro(Decimal(8200)));
    // Only BETA's item has processes: the remittance and a row without third party.
    EXPECT_EQ(pagina.texts("qrlTipo_de_Processo").value(0), "Tipo de Processo : Saída Beneficiamento");
    // The first process row finds BETA through remittance 1/1236. The second has no remittance and
    // prints an empty text, which keeps its place in the list.
    EXPECT_EQ(pagina.texts("qrlTerceiro"), QStringList({"Terceiro : BETA", ""}));
    // The fixture's description ends in a space, which the report trims.
    EXPECT_EQ(pagina.texts("qrlRecurso"), QStringList({"Recurso : DECAPAGEM", "Recurso : DECAPAGEM"}));
    // The second row's transport cost is null and prints as 0,00.
    EXPECT_EQ(pagina.texts("qrlCusto_Unit_Processo_Transporte"),
              QStringList({"Custo Unitário Transporte: 12,50", "Custo Unitário Transporte: 0,00"}));
    EXPECT_EQ(pagina.texts("qrlTotal_Cliente"), QStringList({"TOTAL ACME", "TOTAL BETA"}));
    const auto linhas = pagina.find("qrlRecurso");
    const auto notas = pagina.find("qrdbNota_Fiscal");
    // Both sizes are asserted before front and back are used. Exactly two process lines also shows
    // that ACME's item printed none.
    ASSERT_EQ(linhas.size(), 2u);
    ASSERT_EQ(notas.size(), 2u);
    // Compares the first process line with the last invoice line, BETA's; a band under ACME's line
    // would sit above it.
    EXPECT_GT(linhas.front()->rect.top(), notas.back()->rect.top()) << "under BETA's line, none under ACME's";
}

// June has no billing in the fixture, so the dates set by janela are replaced. The button is
// clicked directly because only the message is expected, not a preview.
TEST_F(LucratividadeMensal, NoRow_TheMessageAndNoPreview)
{
    auto w = janela<TfrmCU_Lucratividade_Cliente>();
    w->edtData_Inicial->setDate(QDate(2024, 6, 1));
    w->edtData_Final->setDate(QDate(2024, 6, 30));
    messages.expect(Information, "Não existem registros a serem impressos com os parâmetros selecionados");
    click(w->btnImprimir);
    messages.verify();
}

// Covers both ends of the search: a choice narrows the report to that customer, and leaving
// without one removes the earlier choice.
TEST_F(LucratividadeMensal, TheCustomerPick_FiltersTheInvoicesCustomer_AndASearchWithoutChoiceClearsIt)
{
    // Stands in for the search window under the same class name the modal expectations wait for,
    // and has to live through both searches.
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    auto w = janela<TfrmCU_Lucratividade_Cliente>();
    Modals modals;
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) {
        // These properties are set by the window under test before it shows the search, so they
        // check what it asks for, the order of the types included.
        EXPECT_EQ(b.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList({2, 3, 4, 1}));
        EXPECT_FALSE(b.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
        // Answers the way the search does: the chosen customer is left in properties, then the
        // window is accepted.
        b.setProperty("ID_Terceiro_Selecionado", 501);
        b.setProperty("Razao_Social_Terceiro_Selecionado", QStringLiteral("BETA LTDA"));
        accept(b);
    });
    click(w.get(), "Button1");
    modals.verify();
    EXPECT_EQ(w->ID_Terceiro_Filtro, 501);
    EXPECT_EQ(w->edtTerceiro->text(), "BETA LTDA");
    // The id has to reach the select: without the filter ACME would print as well.
    EXPECT_EQ(imprimir(*w).page(0).texts("qrdbNome_Fantasia"), QStringList({"BETA"}));

    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) { reject(b); });
    click(w.get(), "Button1");
    modals.verify();
    // Closing the search without a choice puts the id back to 0 and empties the name, so the text
    // shown and the filter stay in step.
    EXPECT_EQ(w->ID_Terceiro_Filtro, 0);
    EXPECT_TRUE(w->edtTerceiro->text().isEmpty());
}

