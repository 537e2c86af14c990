// The issue report: at least one criterion, the net weight (gross less packing, 0 when either is
// missing), the operation of the first item as the only criterion, the issued invoices of the
// company only, the totals and the company's trade name in the title.

#include "client/invoicing/UfrmFA_Relatorio_Emissao_Notas_Fiscais.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

using namespace vx::test;

namespace {

// Operations 10 (sale) and 11 (return) are available exits; 12 is not available. Invoice 700 has
// 10 as its first item, 701 has 11 first and 10 second, 702 has no packing weight, 703 is not
// issued, 704 is of another company.
const QString kEmissaoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Vandrelux Matriz');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (8, 1, 'Aços Campinas Ltda'), (9, 1, 'Usina Sul S.A.');
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Descricao_Entrada_Saida, Tipo_Entrada_Saida, Entrada_Saida_Disponivel) VALUES
  (10, 1, 'Venda', 'S', 'S'), (11, 1, 'Retorno', 'S', 'S'), (12, 1, 'Antiga', 'S', 'N'), (13, 1, 'Compra', 'E', 'S');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat,
  Valor_Total_NF_Fat, Peso_Total_Bruto_NF_Fat, Peso_Total_Emb_NF_Fat) VALUES
  (1, 700, 1, 9, 3, '2024-03-05 10:00:00', 1000, 10, 0.25),
  (1, 701, 1, 8, 3, '2024-03-06 10:00:00', 500, 4, 0.5),
  (1, 702, 1, 9, 3, '2024-03-07 10:00:00', 300, 2, NULL),
  (1, 703, 1, 9, 2, '2024-03-07 10:00:00', 300, 2, 0),
  (1, 704, 2, 9, 3, '2024-03-07 10:00:00', 300, 2, 0);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida) VALUES
  (1, 700, 1, 1, 10), (1, 701, 1, 1, 11), (1, 701, 2, 1, 10), (1, 702, 1, 1, 10), (1, 703, 1, 1, 10), (1, 704, 1, 2, 10);
)");

// Runs the report window against the fixture with company 1's session. Each test opens the window,
// sets its criteria and presses btnFiltrar; filtrar adds the preview step for cases that find
// invoices. The window object outlives its closing, so its dataset can still be read afterwards.
class RelatorioEmissao : public RegistroTeste {
protected:
    RelatorioEmissao() : RegistroTeste(kEmissaoFixture, 1, 1) { session.server.grant({"FA_Relatorio_Emissao_Notas_Fiscais"}); }

    using Janela = TfrmFA_Relatorio_Emissao_Notas_Fiscais;

    // Presses btnFiltrar and hands back the pages that the preview showed. The expectation has to
    // exist before the click, because the preview opens and is answered while the click is still
    // running. If no preview opens, the result is an empty model.
    vx::report::PageModel filtrar(Janela &w)
    {
        vx::report::PageModel paginas;
        Modals modals;
        modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
            EXPECT_TRUE(p.btnExportarPlanilha->isEnabled());
            // The model is copied out before reject closes the preview, into a local declared
            // ahead of modals so that the captured reference stays valid.
            paginas = p.model();
            reject(p);
        });
        click(&w, "btnFiltrar");
        return paginas;
    }
};

} // namespace

TEST_F(RelatorioEmissao, OneCriterionAtLeast_AndTheExitOperationsListed)
{
    auto w = abrir<Janela>();
    EXPECT_EQ(w->windowTitle(), "Relarório Emissão de Notas Fiscais");
    // Operation 12 drops out because it is marked 'N' and 13 because it is an entry ('E'). Retorno
    // (11) comes before Venda (10), so the order is not that of the ids.
    EXPECT_EQ(coluna(w->cdsPG_Entrada_Saida, "Descricao_Entrada_Saida"), QStringList({"Retorno", "Venda"}));
    // Both messages are queued up front and answer the two clicks in turn: the first has no
    // criterion, the second has one that matches nothing.
    messages.expect(Information, "Favor informar pelo menos 1 criterio de filtragem !!!")
        .expect(Information, "Não foram encontrados registros para impressão");
    click(w.get(), "btnFiltrar");
    EXPECT_TRUE(w->edtData_Inicial->hasFocus());
    // A start date alone counts as a criterion; this one lies after every invoice in the fixture,
    // which all date from March 2024.
    w->edtData_Inicial->setDate(QDate(2025, 1, 1));
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(RelatorioEmissao, NetWeight_FirstItemOperation_AndTotals)
{
    auto w = abrir<Janela>();
    w->edtData_Inicial->setDate(QDate(2024, 3, 1));
    // 702 was issued at 10:00 on this last day and must still be found. 703 and 704 fall on the
    // same day, so only their status and company keep them out.
    w->edtData_Final->setDate(QDate(2024, 3, 7));
    const vx::report::PageModel paginas = filtrar(*w);
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), "Relatório de Emissão de Notas Fiscais Vandrelux Matriz");
    EXPECT_EQ(p.texts("qrdbNumero_Nota_Fiscal"), QStringList({"700", "701", "702"}));
    // 10 - 0.25 = 9.750 and 4 - 0.5 = 3.500. The missing packing weight of 702 gives 0, not its
    // gross weight of 2.
    EXPECT_EQ(p.texts("qrdbPeso_Liquido"), QStringList({"9,750", "3,500", "0,000"}));
    EXPECT_EQ(p.texts("qrdbTipo_Operacao_de_Saida"), QStringList({"Venda", "Retorno", "Venda"}));
    // 9.75 + 3.5 + 0 = 13.25, while the gross total below still counts 702: 10 + 4 + 2 = 16.
    EXPECT_EQ(p.text("qrsTotal_Peso_Liquido"), "13,250");
    EXPECT_EQ(p.text("qrsTotal_Peso_Total"), "16,000");
    EXPECT_EQ(p.text("qrsTotal_Valor_Total_NF_Fat"), "1.800,00");
    // Just the 23 characters of the label are compared, since the fixture inserts no CA_Entidade
    // row to name the user.
    EXPECT_EQ(p.text("qrlResponsavel").left(23), "Responsável Impressão: ");
}

TEST_F(RelatorioEmissao, OperationAloneListsTheInvoicesWhoseFirstItemHasIt)
{
    auto w = abrir<Janela>();
    w->dblkpTipo_Operacao_Saida->setKeyValue(vx::Value(qint64(10)));
    filtrar(*w);
    // 701 also holds operation 10, but as its second item, so it stays out.
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal, "Numero_Nota_Fiscal"), QStringList({"700", "702"}));
}
