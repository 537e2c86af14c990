// The profitability of the sales per representative group: the checks in their order, the
// company scopes and list, the order by margin, the company breakdown (selected only when
// asked), and the figures read from the page model against sums of the fixture's rows.

#include "client/management/UfrmCU_Lucratividade_Venda_por_Grupo_Representante.h"
#include "client/management/UrptCU_Lucratividade.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/ListBoxes.h"

#include <QCheckBox>
#include <QTest>

using namespace vx::test;
using vx::Decimal;

namespace {

// Companies MATRIZ (1, current) and FILIAL (2) of group 9, OUTRA (3) of group 5, and 4 not
// available. JOAO (group INTERNOS) sells 10 t in MATRIZ and 5 t in FILIAL, PEDRO (INTERNOS)
// 2 t in MATRIZ, ANA (EXTERNOS) 1 t in MATRIZ at no cost. A processing-service row (1/103) and
// a sale on an invoice still at status 2 (1/104), both JOAO's in MATRIZ, never count.
const QString kVendaGrupoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Marta', 'marta');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo, Empresa_Disponivel) VALUES
  (1, 'Matriz Ltda', 'MATRIZ', 9, 'S'), (2, 'Filial Ltda', 'FILIAL', 9, 'S'), (3, 'Outra Ltda', 'OUTRA', 5, 'S'), (4, 'Velha Ltda', 'VELHA', 9, 'N');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (2, 1, 'S'), (3, 1, 'S');
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, '1', '2024-01-01'), (2, 2, '2', '2024-01-01');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'PLANOS'), (2, 'BOBINAS'), (7, 'SUCATA');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto) VALUES (10, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (100, 10);
INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'A'), (2, 'A');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'A', 123, 100, 'CHAPA'), (2, 'A', 123, 100, 'CHAPA');
INSERT INTO PG_Representante_Grupo (ID_Representante_Grupo, Descricao_Representante_Grupo) VALUES (1, 'INTERNOS'), (2, 'EXTERNOS');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, CNPJ_CPF_Representante, ID_Representante_Grupo) VALUES
  (1, 1, 'JOAO', '111', 1), (2, 1, 'ANA', '222', 2), (3, 1, 'PEDRO', '333', 1);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (500, 1, 'ACME LTDA', 'ACME');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Representante, ID_Status_Faturamento, Data_Emissao_NF_Fat) VALUES
  (1, 100, 1, 500, 1, 3, '2024-05-10 10:00:00'), (2, 200, 2, 500, 1, 3, '2024-05-31 18:00:00'), (1, 101, 1, 500, 3, 3, '2024-05-12 09:00:00'),
  (1, 102, 1, 500, 2, 3, '2024-05-13 09:00:00'), (1, 103, 1, 500, 1, 3, '2024-05-14 09:00:00'), (1, 104, 1, 500, 1, 2, '2024-05-15 09:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Serie_Lote_Item_Fat, ID_Lote_Item_Fat,
  Quantidade_Item_Fat, Valor_Item_Fat, ICMS_Valor_Item_Fat) VALUES
  (1, 100, 1, 1, 'A', 123, 10, 10000, 1800), (2, 200, 1, 2, 'A', 123, 5, 4000, NULL), (1, 101, 1, 1, 'A', 123, 2, 20000, 0),
  (1, 102, 1, 1, 'A', 123, 1, 500, 0), (1, 103, 1, 1, 'A', 123, 3, 900, 0), (1, 104, 1, 1, 'A', 123, 4, 1000, 0);
INSERT INTO CU_Mensal_Faturamento (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Serie_Lote, ID_Lote, Tipo_de_Operacao,
  Data_Emissao_NF_Fat, Quantidade_Item_Fat, Custo_Unit_Aquisicao, Custo_Unit_Processos_Externos, Custo_Unit_Processos_Internos,
  Custo_Unit_Embalagem, Custo_Unit_Transporte, Custo_Unit_Outras_Despesas, Custo_Unit_Comissao_Vendas) VALUES
  (1, 1, 100, 1, 'A', 123, 'Venda', '2024-05-10 10:00:00', 10, 300, 50, 60, 20, 10, 10, 10),
  (2, 2, 200, 1, 'A', 123, 'Venda', '2024-05-31 18:00:00', 5, 400, 0, 0, 0, 20, 0, 20),
  (1, 1, 101, 1, 'A', 123, 'Venda', '2024-05-12 09:00:00', 2, 100, 0, 0, 0, 0, 0, 0),
  (1, 1, 102, 1, 'A', 123, 'Venda', '2024-05-13 09:00:00', 1, 0, 0, 0, 0, 0, 0, 0),
  (1, 1, 103, 1, 'A', 123, 'Venda de Serviços de Beneficiamento', '2024-05-14 09:00:00', 3, 100, 0, 0, 0, 0, 0, 0),
  (1, 1, 104, 1, 'A', 123, 'Venda', '2024-05-15 09:00:00', 4, 100, 0, 0, 0, 0, 0, 0);
)");

// Net sale and cost of each counted row, the cost with the seven terms and with the four.
struct Linha {
    // Amounts are totals for the row, not per tonne: n is the item value less its ICMS, with a
    // null ICMS taken as zero, and each cost is the sum of the unit costs times the quantity. c7
    // serves the checks on the company report and c4 those on the representative report.
    Decimal n, c7, c4;
};
// 10000 less 1800 of ICMS gives 8200. The seven unit costs add up to 460, times 10 t is 4600. The
// four are acquisition 300, external processes 50, transport 10 and sales commission 10, so 370
// times 10 t is 3700; internal processes, packing and other expenses are left out.
const Linha kJoao_Matriz{Decimal(8200), Decimal(4600), Decimal(3700)};
// The ICMS is null in the fixture, so the net sale is the full 4000. Only acquisition 400,
// transport 20 and commission 20 are filled, all of them among the four, so both costs are 440
// times 5 t, 2200.
const Linha kJoao_Filial{Decimal(4000), Decimal(2200), Decimal(2200)};
const Linha kPedro{Decimal(20000), Decimal(200), Decimal(200)};
// The zero cost is deliberate: it is the divisor of the margin percentage, so this row exercises
// the empty percentage wherever ANA stands alone.
const Linha kAna{Decimal(500), Decimal(0), Decimal(0)};

QString dinheiro(const Decimal &d) { return vx::formatFloat(QStringLiteral("#,####,###,##0.00"), d); }
QString percentual(const Decimal &n, const Decimal &c)
{
    // The margin is a percentage of the cost, not of the sale: 28200 sold at a cost of 4800 gives
    // 23400 * 100 / 4800 = 487.50. A zero cost yields an empty text instead of a division by zero.
    return c.isZero() ? QString() : vx::formatFloat(QStringLiteral("0.00"), ((n - c) * Decimal(100) / c).round(2));
}

// Each test starts from the rows above and from the grants made here. Tests that need a period
// open their window through janela, print it through imprimir and compare the page texts with sums
// of the Linha constants, so a change to a fixture row must be carried into those constants.
class VendaPorGrupo : public RegistroTeste {
protected:
    VendaPorGrupo() : RegistroTeste(kVendaGrupoFixture)
    {
        session.server.grant({QStringLiteral("CU_Lucr_Venda_por_Grupo_Representante_Empresa"),
                              QStringLiteral("CU_Lucr_Venda_por_Grupo_Representante_e_Repr")});
    }

    // Works for both windows because they share the names of the two date edits. Tests that need
    // the dates still empty, or don't print, call abrir directly.
    template <typename J>
    std::unique_ptr<J> janela()
    {
        auto w = abrir<J>();
        w->edtData_Inicial->setDate(QDate(2024, 5, 1));
        // The end day has to count in full: FILIAL's invoice is issued on 31/05 at 18:00 and the
        // reports are expected to include it.
        w->edtData_Final->setDate(QDate(2024, 5, 31));
        return w;
    }

    // Takes the base class of the two windows, so the company and the representative window print
    // through the same call.
    static vx::report::PageModel imprimir(TfrmCU_Lucratividade_Venda_por_Grupo_Representante &w) { return vx::test::Paginas_da_Previa(w.btnImprimir, false); }

    static void desmarcar(vx::ParallelListBox *lista)
    {
        for (int i = 0; i < lista->lineCount(); ++i)
            lista->setChecked(i, false);
    }

    // The representative report of the window's rows, its breakdown asked or not: whether its
    // breakdown dataset was ever opened (its select sent) once the pages are laid out.
    static bool detalheAberto(TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr &w, bool detalhes)
    {
        // The report is built by hand, not through the print button, because its breakdown dataset
        // has to be looked at after the layout and the page model alone wouldn't show whether it
        // was opened.
        TrptCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr relatorio;
        // The one caller prints before it comes here, so the rows and the selections copied from
        // the window belong to a finished print.
        relatorio.cdsCUrpt_Mensal_Faturamento.cloneCursor(w.cdsCU_Lucr_Venda_por_Grupo_Representante_e_Representante, true, false);
        relatorio.Grupos_Produto_Selecionados = w.Grupos_Produto_Selecionados;
        relatorio.ID_Empresa_Selecionadas = w.ID_Empresa_Selecionadas;
        relatorio.Data_Inicial = w.edtData_Inicial->dateTime();
        relatorio.Data_Final = w.edtData_Final->dateTime();
        // The only input that differs between the two calls of the test, so a different result can
        // come from nothing else.
        relatorio.Imprimir_Detalhes = detalhes;
        // The layout has to run before the dataset is asked about, since a breakdown is opened
        // while the pages are being laid out; asked earlier, the answer would say nothing about
        // the flag.
        const vx::report::PageModel paginas = relatorio.Montar().layout();
        EXPECT_EQ(paginas.pageCount(), 1);
        return relatorio.cdsDetalhe_Representante.active();
    }
};

} // namespace

// Each step mends just the fault reported before it and leaves the next one standing, so every
// message also proves that the earlier checks now pass. Moving a check in the window breaks the
// sequence here.
TEST_F(VendaPorGrupo, TheChecksInTheirOrder_EqualDatesPass)
{
    auto w = abrir<TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr>();
    EXPECT_EQ(w->windowTitle(), "Lucratividade - Venda por Grupo Representante + Representante");
    EXPECT_FALSE(w->cbTodas_Filiais->isChecked());
    EXPECT_FALSE(w->cbTodas_Empresas->isChecked());
    // The hidden values are the IDs, in the order of the visible descriptions: BOBINAS is 2 and
    // PLANOS is 1, hence 2 before 1. The positions used with setChecked further down rely on this
    // order.
    EXPECT_EQ(w->RxChkLBCE_Grupo_Produto->checkedHidden(), QStringList({"2", "1"})) << "group 7 left out, by description";
    EXPECT_EQ(w->RxChkLBPG_Representante_Grupo->checkedHidden(), QStringList({"2", "1"}));
    // The expected message is registered before the click that raises it, and verify then confirms
    // it was shown.
    messages.expect(Information, "Obrigatório informar a Data Inicial");
    click(w->btnImprimir);
    messages.verify();
    w->edtData_Inicial->setDate(QDate(2024, 5, 11));
    messages.expect(Information, "Obrigatório informar a Data Final");
    click(w->btnImprimir);
    messages.verify();
    w->edtData_Final->setDate(QDate(2024, 5, 10));
    messages.expect(Information, "Data Final deve ser Maior que a Inicial!!!");
    click(w->btnImprimir);
    messages.verify();
    // Both dates are now 10/05. The next click reaches the product group check, which shows that
    // equal dates are accepted although the message speaks of a later one.
    w->edtData_Inicial->setDate(QDate(2024, 5, 10));
    desmarcar(w->RxChkLBCE_Grupo_Produto);
    messages.expect(Information, "É necessário escolher pelo menos um Grupo de Produto!");
    click(w->btnImprimir);
    messages.verify();
    // Position 1 is PLANOS, the group of the fixture's only product; ticking BOBINAS would pass
    // the check but leave the final print without rows.
    w->RxChkLBCE_Grupo_Produto->setChecked(1, true);
    desmarcar(w->RxChkLBPG_Representante_Grupo);
    messages.expect(Information, "É necessário escolher pelo menos um Grupo de Representantes!");
    click(w->btnImprimir);
    messages.verify();
    // Position 1 is INTERNOS, the group of JOAO, whose sale the final print needs.
    w->RxChkLBPG_Representante_Grupo->setChecked(1, true);
    desmarcar(w->RxChkLBPG_Empresa);
    messages.expect(Information, "É necessário escolher pelo menos uma Empresa!");
    click(w->btnImprimir);
    messages.verify();
    // Position 1 is MATRIZ, after FILIAL in the list.
    w->RxChkLBPG_Empresa->setChecked(1, true);
    // 10/05 to 10/05: JOAO's sale in MATRIZ alone.
    const auto modelo = imprimir(*w);
    ASSERT_EQ(modelo.pageCount(), 1);
    EXPECT_EQ(modelo.page(0).texts("qrdbNome_Razao_Representante"), QStringList({"JOAO"}));
    EXPECT_EQ(modelo.page(0).text("qrdbValor_Unit_Liquido_Venda"), dinheiro(kJoao_Matriz.n));
}

TEST_F(VendaPorGrupo, CompanyReport_OnlyIssuedSalesCount_ZeroCostLeavesTheMarginEmpty)
{
    auto w = janela<TfrmCU_Lucratividade_Venda_por_Grupo_Representante_Empresa>();
    EXPECT_EQ(w->windowTitle(), "Lucratividade - Venda por Grupo Representante + Empresa");
    auto modelo = imprimir(*w);
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), "Relatório de Vendas por Grupo de Representantes + Empresa");
    EXPECT_EQ(p.text("qrlPeriodo"), "Período: 01/05/2024 até 31/05/2024");
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Marta");
    EXPECT_EQ(p.texts("qrdbDescricao_Representante_Grupo"), QStringList({"EXTERNOS", "INTERNOS"}));
    // The current company only: MATRIZ in each group; the service and status-2 rows add nothing.
    EXPECT_EQ(p.texts("qrdbNome_Fantasia_Empresa"), QStringList({"MATRIZ", "MATRIZ"}));
    // INTERNOS in MATRIZ: 8200 + 20000 = 28200 sold, at a cost of 4600 + 200 = 4800 with all seven
    // terms.
    const Decimal nInternos = kJoao_Matriz.n + kPedro.n, cInternos = kJoao_Matriz.c7 + kPedro.c7;
    EXPECT_EQ(p.texts("qrdbValor_Unit_Liquido_Venda"), QStringList({dinheiro(kAna.n), dinheiro(nInternos)}));
    // JOAO's 10 t and PEDRO's 2 t. The 3 t of the service row and the 4 t on the status 2 invoice
    // would show up here as 15 or 16.
    EXPECT_EQ(p.texts("qrdbQuantidade_Item_Fat"), QStringList({"1,000", "12,000"}));
    EXPECT_EQ(p.texts("qrlMargem_Perc"), QStringList({"", percentual(nInternos, cInternos)}));
    EXPECT_EQ(p.texts("qrlTotal_Grupo"), QStringList({"Total do Grupo EXTERNOS", "Total do Grupo INTERNOS"}));
    // With one company per group the group total repeats the line above it, the empty percentage
    // included.
    EXPECT_EQ(p.texts("grupo_qrlMargem_Perc"), QStringList({"", percentual(nInternos, cInternos)}));
    // A zero cost empties the percentage only; the margin as an amount is still printed, 500 for
    // ANA.
    EXPECT_EQ(p.texts("grupo_qrlMargem"), QStringList({dinheiro(kAna.n), dinheiro(nInternos - cInternos)}));
    EXPECT_EQ(p.text("qrlTotal_Geral"), "TOTAL GERAL");
    // ANA adds 500 to the sale and nothing to the cost: 28700 against 4800 gives 497.92. The total
    // is computed from the summed amounts, not from the percentages of the groups.
    EXPECT_EQ(p.text("geral_qrlMargem_Perc"), percentual(nInternos + kAna.n, cInternos));
    // Only JOAO's MATRIZ row carries other expenses, 10 a tonne on 10 t, so unit costs must be
    // multiplied by the quantity before they are added.
    EXPECT_EQ(p.text("geral_qrlCusto_Unit_Outras_Despesas"), dinheiro(Decimal(100)));

    // The group's companies: FILIAL joins INTERNOS.
    click(w->cbTodas_Filiais);
    // p was taken from the first model, so from here on the page is read from modelo again.
    modelo = imprimir(*w);
    ASSERT_EQ(modelo.pageCount(), 1);
    // EXTERNOS comes first with MATRIZ alone, then INTERNOS with FILIAL and MATRIZ. OUTRA belongs
    // to group 5 and stays out.
    EXPECT_EQ(modelo.page(0).texts("qrdbNome_Fantasia_Empresa"), QStringList({"MATRIZ", "FILIAL", "MATRIZ"}));
    // Position 1 is INTERNOS: 28200 + 4000 = 32200. value gives an empty text when the position is
    // missing, so a short list fails the comparison without an invalid access.
    EXPECT_EQ(modelo.page(0).texts("grupo_qrlLiquido").value(1), dinheiro(nInternos + kJoao_Filial.n));
    // 32700 sold against 4800 + 2200 = 7000 of cost, 367.14.
    EXPECT_EQ(modelo.page(0).text("geral_qrlMargem_Perc"),
              percentual(nInternos + kJoao_Filial.n + kAna.n, cInternos + kJoao_Filial.c7));
}

TEST_F(VendaPorGrupo, RepresentativeWindow_TheCompanyList)
{
    auto w = abrir<TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr>();
    // VELHA is in the same group 9 but not available, so it is not offered.
    EXPECT_EQ(w->RxChkLBPG_Empresa->texts(), QStringList({"FILIAL", "MATRIZ"})) << "the current company's group";
    EXPECT_EQ(w->RxChkLBPG_Empresa->checkedHidden(), QStringList({"2", "1"}));
    click(w->cbTodas_Empresas);
    // OUTRA leads because its group, 5, sorts before 9; within a group the names decide.
    EXPECT_EQ(w->RxChkLBPG_Empresa->texts(), QStringList({"OUTRA", "FILIAL", "MATRIZ"})) << "every available one, by group";
    EXPECT_EQ(w->RxChkLBPG_Empresa->checkedHidden(), QStringList({"3", "2", "1"}));
    EXPECT_TRUE(w->cbTodas_Empresas->isChecked());
    click(w->cbTodas_Filiais);
    EXPECT_FALSE(w->cbTodas_Empresas->isChecked());
    EXPECT_EQ(w->RxChkLBPG_Empresa->checkedHidden(), QStringList({"2", "1"}));
    // A click in the list leaves both scopes.
    w->show();
    // The list box is also a QListWidget, whose viewport and item rectangles the mouse click below
    // needs.
    QListWidget *lista = w->RxChkLBPG_Empresa;
    // A real mouse event at the centre of the first item, since this rule concerns what the user
    // does in the list. The coordinates depend on the layout, hence the show before it.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    EXPECT_FALSE(w->cbTodas_Filiais->isChecked());
    EXPECT_FALSE(w->cbTodas_Empresas->isChecked());
}

TEST_F(VendaPorGrupo, RepresentativeReport_ByNameOrByMargin_WithoutDetailsNoBreakdown)
{
    auto w = janela<TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr>();
    auto modelo = imprimir(*w);
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), "Relatório de Vendas por Grupo de Representantes + Representante");
    EXPECT_EQ(p.texts("qrdbNome_Razao_Representante"), QStringList({"ANA", "JOAO", "PEDRO"}));
    // This window starts with both companies of the group ticked, so JOAO's single line adds them
    // up: 8200 + 4000 = 12200 sold, 3700 + 2200 = 5900 of cost.
    const Decimal nJoao = kJoao_Matriz.n + kJoao_Filial.n, cJoao = kJoao_Matriz.c4 + kJoao_Filial.c4;
    EXPECT_EQ(p.texts("qrlMargem"), QStringList({dinheiro(kAna.n), dinheiro(nJoao - cJoao), dinheiro(kPedro.n - kPedro.c4)}));
    // JOAO: 6300 * 100 / 5900 = 106.78. PEDRO: 19800 * 100 / 200 = 9900.00.
    EXPECT_EQ(p.texts("qrlMargem_Perc"), QStringList({"", percentual(nJoao, cJoao), percentual(kPedro.n, kPedro.c4)}));
    // INTERNOS as a whole: 32200 against 6100 gives 427.87, again from the sums and not from the
    // two percentages.
    EXPECT_EQ(p.texts("grupo_qrlMargem_Perc").value(1), percentual(nJoao + kPedro.n, cJoao + kPedro.c4));
    EXPECT_EQ(p.text("geral_qrlMargem_Perc"), percentual(nJoao + kPedro.n + kAna.n, cJoao + kPedro.c4));
    EXPECT_TRUE(p.find("qrdbCusto_Unit_Processos_Internos").empty()) << "four costs only";
    EXPECT_TRUE(p.find("Detalhe_qrlMargem").empty());
    EXPECT_FALSE(detalheAberto(*w, false)) << "no breakdown select without the box";
    // The counterpart that gives the check before it its meaning: with the flag on, the same rows
    // do open the dataset.
    EXPECT_TRUE(detalheAberto(*w, true));

    click(w->cbOrdenar_por_Margem);
    modelo = imprimir(*w);
    ASSERT_EQ(modelo.pageCount(), 1);
    // The margin orders the lines inside a group, not across groups: PEDRO's 19800 passes JOAO's
    // 6300, while ANA with 500 stays first because EXTERNOS precedes INTERNOS.
    EXPECT_EQ(modelo.page(0).texts("qrdbNome_Razao_Representante"), QStringList({"ANA", "PEDRO", "JOAO"}));
}

TEST_F(VendaPorGrupo, RepresentativeReport_TheCompanyBreakdownSumsToTheLine)
{
    auto w = janela<TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr>();
    click(w->chbImprimir_Detalhes);
    const auto modelo = imprimir(*w);
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    // ANA: MATRIZ; JOAO: FILIAL and MATRIZ; PEDRO: MATRIZ.
    EXPECT_EQ(p.texts("qrdbDetalhe_Nome_Fantasia_Empresa"), QStringList({"MATRIZ", "FILIAL", "MATRIZ", "MATRIZ"}));
    // The breakdown texts run through the whole page, so position 0 is ANA's and the two from
    // position 1 are JOAO's, FILIAL before MATRIZ.
    EXPECT_EQ(p.texts("Detalhe_qrdbValor_Unit_Liquido_Venda").mid(1, 2), QStringList({dinheiro(kJoao_Filial.n), dinheiro(kJoao_Matriz.n)}));
    // 4000 - 2200 = 1800 and 8200 - 3700 = 4500, together the 6300 of JOAO's line; the breakdown
    // uses the four costs as well.
    EXPECT_EQ(p.texts("Detalhe_qrlMargem").mid(1, 2),
              QStringList({dinheiro(kJoao_Filial.n - kJoao_Filial.c4), dinheiro(kJoao_Matriz.n - kJoao_Matriz.c4)}));
    EXPECT_EQ(p.texts("qrdbValor_Unit_Liquido_Venda").value(1), dinheiro(kJoao_Filial.n + kJoao_Matriz.n));
    // JOAO's breakdown lies under his line, before PEDRO's.
    const auto linhas = p.find("qrdbNome_Razao_Representante");
    const auto detalhes = p.find("qrdbDetalhe_Nome_Fantasia_Empresa");
    // The sizes are asserted, not just expected, because the positions below would otherwise be
    // read out of range.
    ASSERT_EQ(linhas.size(), 3u);
    ASSERT_EQ(detalhes.size(), 4u);
    EXPECT_GT(detalhes[1]->rect.top(), linhas[1]->rect.top());
    EXPECT_LT(detalhes[2]->rect.top(), linhas[2]->rect.top());
}

// The demo's May: Sul Representações sells in both companies, Paulo Andrade in his group too;
// Carlos Menezes's processing service and his sale on an unissued invoice stay out.
TEST(VendaPorGrupoDemo, MaioDe2026_SulNasDuasEmpresas)
{
    ClientSession session;
    session.loadDemo();
    // Declared after the session whose main window is its parent, so it is destroyed first.
    TfrmCU_Lucratividade_Venda_por_Grupo_Representante_e_Repr w(&session.main());
    showWindow(&w);
    w.edtData_Inicial->setDate(QDate(2026, 5, 1));
    w.edtData_Final->setDate(QDate(2026, 5, 31));
    click(w.chbImprimir_Detalhes);
    const auto modelo = vx::test::Paginas_da_Previa(w.btnImprimir, false);
    ASSERT_EQ(modelo.pageCount(), 1);
    const auto &p = modelo.page(0);
    const QStringList nomes = p.texts("qrdbNome_Razao_Representante");
    // Stops the test on a mismatch, as every position used below counts on these three lines in
    // this order.
    ASSERT_EQ(nomes, QStringList({"Paulo Andrade", "Sul Representações Comerciais Ltda", "Carlos Menezes"}));
    // The second line adds up its two companies: 5544 + 11088 = 16632.
    EXPECT_EQ(p.texts("qrdbValor_Unit_Liquido_Venda"), QStringList({dinheiro(Decimal(3608)), dinheiro(Decimal(5544 + 11088)), dinheiro(Decimal(7920))}));
    EXPECT_EQ(p.texts("qrlMargem").value(2), dinheiro(Decimal(7920 - 6415)));
    EXPECT_EQ(p.texts("qrdbDetalhe_Nome_Fantasia_Empresa").size(), 4u) << "Sul's two companies under his line";
    // Position 0 is the first line's only company, so the two from position 1 belong to the second
    // line: 11088 - 9807 = 1281 and 5544 - 4836 = 708.
    QStringList sul = p.texts("Detalhe_qrlMargem").mid(1, 2), esperado{dinheiro(Decimal(11088 - 9807)), dinheiro(Decimal(5544 - 4836))};
    // Both lists are sorted as text only to compare them regardless of the order in which the
    // companies print.
    sul.sort();
    esperado.sort();
    EXPECT_EQ(sul, esperado);
}
