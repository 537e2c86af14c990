// The returns report: its period checks, the invoices with a return operation among their items,
// the whole last day, the customer criterion, the receipts printed under each invoice (none and no
// heading when it returned none) and the totals.

#include "client/invoicing/UfrmFA_Relatorio_Notas_Fiscais_Devolucao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"

#include <QLabel>

using namespace vx::test;

namespace {

// Operation 20 is the company's 201 exit (a return), 10 an ordinary sale. Invoice 500 (customer 9)
// has a sale and a return item reaching receipts 45/1 (series 1) and 46/2 (no series); 501 (customer
// 8) returns without receipts at 23:30 of the last day; 502 sells only; 503 is not issued; 504 is of
// another company; 505 was issued the day after the period.
const QString kDevolucaoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 1);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (3, 'Ana Souza', 'ana');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES
  (1, 1, 'Vandrelux Aços S.A.', 'Vandrelux'), (8, 1, 'Aços Campinas Ltda', 'Campinas'), (9, 1, 'Usina Sul S.A.', 'Usina Sul');
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida) VALUES
  (10, 1, '101', 'S'), (20, 1, '201', 'S'), (21, 1, '201', 'E'), (30, 2, '201', 'S');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat,
  Valor_Total_NF_Fat, Peso_Total_Bruto_NF_Fat, IPI_Valor_Total_Fat, ICMS_Valor_Total_Fat, Valor_Total_Mercadoria_Fat) VALUES
  (1, 500, 1, 9, 3, '2024-03-05 10:00:00', 1000, 2.5, 50, 120, 830),
  (1, 501, 1, 8, 3, '2024-03-31 23:30:00', 200, NULL, NULL, 24, 176),
  (1, 502, 1, 9, 3, '2024-03-10 10:00:00', 300, 1, 0, 36, 264),
  (1, 503, 1, 9, 2, '2024-03-10 10:00:00', 300, 1, 0, 36, 264),
  (1, 504, 2, 9, 3, '2024-03-10 10:00:00', 300, 1, 0, 36, 264),
  (1, 505, 1, 9, 3, '2024-04-01 00:00:00', 300, 1, 0, 36, 264);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Solicitacao_NF,
  ID_Solicitacao_NF_Item) VALUES
  (1, 500, 1, 1, 10, 70, 1), (1, 500, 2, 1, 20, 70, 2), (1, 500, 3, 1, 20, 70, 3), (1, 501, 1, 1, 20, NULL, NULL),
  (1, 502, 1, 1, 10, NULL, NULL), (1, 503, 1, 1, 20, NULL, NULL), (1, 504, 1, 2, 30, NULL, NULL), (1, 505, 1, 1, 20, NULL, NULL);
INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Recebimento, ID_Recebimento_Item) VALUES
  (70, 1, 1, NULL, NULL), (70, 2, 1, 45, 1), (70, 3, 1, 46, 2);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, Data_Emissao_NF_Receb,
  Valor_Total_NF_Receb) VALUES (45, 1, '1', 123, '2024-02-20', 1500.5), (46, 1, '', 77, '2024-02-21', 80);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item) VALUES (45, 1), (46, 2);
)");

// Runs the returns report for company 1. The tests set the period through periodo and print
// through imprimir, then check both the window's dataset and the captured pages, which together
// show which invoices were chosen and how they were laid out.
class RelatorioDevolucao : public RegistroTeste {
protected:
    // The last argument is the ID_Entidade of the session's user; entity 3 is Ana Souza, whose
    // name the report prints as responsible.
    RelatorioDevolucao() : RegistroTeste(kDevolucaoFixture, 1, 3) { session.server.grant({"FA_Relatorio_Notas_Fiscais_Devolucao"}); }

    using Janela = TfrmFA_Relatorio_Notas_Fiscais_Devolucao;

    // Sets both ends without checking their order, so a test can also enter a reversed period.
    void periodo(Janela &w, const QDate &inicio, const QDate &fim)
    {
        w.edtData_Inicial->setDate(inicio);
        w.edtData_Final->setDate(fim);
    }

    // Presses btnImprimir and returns the previewed pages. It relies on the preview opening, so
    // the cases that end in a message click the button themselves instead.
    vx::report::PageModel imprimir(Janela &w)
    {
        vx::report::PageModel paginas;
        Modals modals;
        modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
            EXPECT_TRUE(p.btnSalvarPDF->isVisible());
            // Copied while the preview is still open; reject then closes it and lets the click
            // return.
            paginas = p.model();
            reject(p);
        });
        click(&w, "btnImprimir");
        return paginas;
    }
};

} // namespace

TEST_F(RelatorioDevolucao, PeriodChecks_AndNothingFoundKeepsTheWindow)
{
    auto w = abrir<Janela>();
    EXPECT_EQ(w->windowTitle(), "Relatório de Notas Fiscais de Devolução Emitidas");
    // One message for each of the three clicks below, in this order: an incomplete period, a
    // reversed one, and a valid one without invoices.
    messages.expect(Information, "Obrigatório informar o período!")
        .expect(Information, "Período informado inválido!")
        .expect(Information, "Não existem informações à serem impressas com os parâmetros informados");
    // With the end date left empty the period counts as not informed, even though a start is
    // given.
    w->edtData_Inicial->setDate(QDate(2024, 3, 1));
    click(w.get(), "btnImprimir");
    periodo(*w, QDate(2024, 3, 31), QDate(2024, 3, 1));
    click(w.get(), "btnImprimir");
    // Well formed but a year before the fixture's invoices, so the checks pass and the search
    // itself comes back empty.
    periodo(*w, QDate(2023, 3, 1), QDate(2023, 3, 31));
    click(w.get(), "btnImprimir");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(RelatorioDevolucao, ReturnInvoices_TheirReceiptsAndTotals)
{
    auto w = abrir<Janela>();
    periodo(*w, QDate(2024, 3, 1), QDate(2024, 3, 31));
    const vx::report::PageModel paginas = imprimir(*w);
    // 500 has two return items and is still listed once. 505 is stamped 2024-04-01 00:00:00, the
    // first instant past the period, so the upper limit must take in 23:30 on the 31st without
    // reaching midnight.
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal, "ID_Nota_Fiscal"), QStringList({"500", "501"})) << "a return item among sales; the whole last day";
    EXPECT_FALSE(w->isVisible()) << "the window closes after the preview";

    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    // The name comes from third party 1, to which the company row points through
    // ID_Terceiro_Empresa_Atual, and it is the Nome_Fantasia rather than the Razao_Social.
    EXPECT_EQ(p.text("qrlEmpresa"), "Empresa: Vandrelux");
    EXPECT_EQ(p.text("qrlPeriodo"), "Período: 01/03/2024 à 31/03/2024");
    EXPECT_EQ(p.texts("qrdbNumero_Nota_Fiscal"), QStringList({"000000500", "000000501"}));
    EXPECT_EQ(p.texts("qrdbDevolucao"), QStringList({"05/03/2024", "31/03/2024"}));
    EXPECT_EQ(p.texts("qrdbValor_Total_NF_Fat"), QStringList({"1.000,00", "200,00"}));
    // The missing weight of 501 prints as zero instead of a blank.
    EXPECT_EQ(p.texts("qrdbPeso_Total_Bruto_NF_Fat"), QStringList({"2,500", "0,000"}));
    // Receipt id in six digits, then its item in two. The receipts are reached from the invoice
    // item through FA_Solicitacao_NF_Item: 70/2 leads to 45/1 and 70/3 to 46/2, while 70/1, the
    // sale, has no receipt and adds no line.
    EXPECT_EQ(p.texts("qrdbAR"), QStringList({"000045/01", "000046/02"}));
    // A series goes before the six-digit number with a dash; the receipt without one prints its
    // number alone.
    EXPECT_EQ(p.texts("qrdbNF_Recebimento"), QStringList({"1-000123", "000077"}));
    EXPECT_EQ(p.texts("qrdbValor_Total_NF_Receb"), QStringList({"1.500,50", "80,00"}));
    EXPECT_EQ(p.texts("qrlAR").size(), 1) << "no heading under the invoice without receipts";
    // 1000 + 200. Invoice 500 has two receipts under it, yet its value enters the total once; the
    // other sums and the count of 2 follow the same rule.
    EXPECT_EQ(p.text("qrsTotal_Valor_Total_NF_Fat"), "1.200,00");
    EXPECT_EQ(p.text("qrsTotal_ICMS_Valor_Total_Fat"), "144,00");
    // 501 has no IPI value and adds nothing, so the 50 of invoice 500 remains.
    EXPECT_EQ(p.text("qrsTotal_IPI_Valor_Total_Fat"), "50,00");
    EXPECT_EQ(p.text("qrsTotal_Peso_Total_Bruto_NF_Fat"), "2,500");
    // 830 + 176 = 1006.
    EXPECT_EQ(p.text("qrsTotal_Valor_Total_Mercadoria_Fat"), "1.006,00");
    EXPECT_EQ(p.text("qrsTotal_Notas_Fiscais"), "2");
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Ana Souza");
}

TEST_F(RelatorioDevolucao, SameDayAndCustomer)
{
    auto w = abrir<Janela>();
    // Stands in for the customer search window under its class name, and must exist before
    // btnCliente asks for that window.
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    {
        // The inner scope ends these expectations before imprimir sets up its own.
        Modals modals;
        modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &j) {
            // The search is opened with third-party type 1 as its default.
            EXPECT_EQ(j.property("ID_Tipo_Terceiro_Padrao").toInt(), 1);
            // The choice travels back as a property, so it is set before accept returns control to
            // the report window.
            j.setProperty("ID_Terceiro_Selecionado", 8);
            accept(j);
        });
        click(w.get(), "btnCliente");
    }
    EXPECT_EQ(w->ID_Terceiro_Escolhido, 8);
    // The label shows the Nome_Fantasia of customer 8, not 'Aços Campinas Ltda'.
    EXPECT_EQ(w->lblCliente->text(), "Campinas");
    // Equal start and end dates are a valid period of one whole day, which takes in 501 at 23:30.
    periodo(*w, QDate(2024, 3, 31), QDate(2024, 3, 31));
    imprimir(*w);
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal, "ID_Nota_Fiscal"), QStringList({"501"}));
}
