// The customer-owned materials on issued invoices: the checks, question and notice, the union of
// the lots invoiced directly and those reached by a movement (a row reached both ways once), the
// parent lot's data, and the preview with its header even when nothing was found.

#include "client/invoicing/UfrmFA_Materiais_Terceiros_NF_Emitidas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Owner 5 sent lot A100 (supplier's lot F-77, volume V9, receipt invoice 4321); A101 and the scrap
// A102 (product 50 of subgroup 9) were cut from it. Invoice 900 to the owner billed A101 (owned by
// 5) and a movement of document type 1 points at it too; invoice 902 billed the scrap by weight
// (its item names no lot), which the movement of A102 names; another movement of A102 names a
// series that is not a number. Invoice 901 has no payment condition.
const QString kMateriaisFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 'Vandrelux Matriz', 1);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES
  (1, 1, 'Vandrelux Aços S.A.', 'Vandrelux'), (5, 1, 'Zeta Autopeças Ltda', 'Zeta');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_SubGrupo_Produto) VALUES (90, 9);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (50, 90);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote, Numero_Lote_Fornecedor, Volume_da_Usina_Mat_Terceiros,
  Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento) VALUES
  (1, 'A', 100, 50, 5, 'F-77', 'V9', NULL, NULL, 4321, '2024-02-01 00:00:00'),
  (1, 'A', 101, 50, 5, NULL, NULL, 'A', 100, NULL, NULL),
  (1, 'A', 102, 50, NULL, NULL, NULL, 'A', 100, NULL, NULL);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, Codigo_Material_no_Cliente) VALUES (123, 1, 1, 'ZT-01');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Condicao_Pagamento, Data_Emissao_NF_Fat) VALUES
  (1, 900, 1, 5, 3, 1, '2024-03-05 10:00:00'), (1, 901, 1, 5, 3, NULL, '2024-03-06 10:00:00'), (1, 902, 1, 5, 3, 1, '2024-03-07 10:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, Descricao_Item_Fat, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Qtde_Pecas_Item_Fat) VALUES
  (1, 900, 1, 1, 123, 1, 50, 'A', 101, 'Bobina cortada', 2.5, 10, 3),
  (1, 901, 1, 1, 123, 1, 50, 'A', 101, 'Bobina cortada', 9, 10, 1),
  (1, 902, 1, 1, 123, 1, 50, NULL, NULL, 'Sucata', 1.5, 1, 0);
INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, ID_Tipo_Documento, Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote) VALUES
  (1, 1, 'A', 101, 1, '1', 900, 2.5), (2, 1, 'A', 102, 1, '1', 902, 1.5), (3, 1, 'A', 102, 1, 'U', 902, 7))");

// The tests fill in the window through dono and the two date fields and run the print through
// imprimir, which hands back the pages for checking.
class MateriaisTerceiros : public RegistroTeste {
protected:
    MateriaisTerceiros() : RegistroTeste(kMateriaisFixture, 1, 1) { session.server.grant({"FA_Materiais_Terceiros_NF_Emitidas"}); }

    using Janela = TfrmFA_Materiais_Terceiros_NF_Emitidas;

    // Chooses the owner through the window's own button, with a substitute in place of the search
    // window. An escolhido of 0 stands for a search that was accepted without choosing anyone, and
    // then the name is empty too.
    void dono(Janela &w, int escolhido)
    {
        // The substitute and the modal handler are both set up before the click, because the
        // search window opens and closes within it.
        JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
        Modals modals;
        modals.expect("TfrmProcura_Terceiro_Grid", [=](QWidget &j) {
            // What the window asks of the search is checked as well: type 2 as the default and no
            // compulsory CNPJ filter. Only then does the handler write the answer into the
            // properties the caller reads back.
            EXPECT_EQ(j.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
            EXPECT_FALSE(j.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
            j.setProperty("ID_Terceiro_Selecionado", escolhido);
            j.setProperty("Razao_Social_Terceiro_Selecionado", escolhido ? QStringLiteral("Zeta Autopeças Ltda") : QString());
            accept(j);
        });
        click(&w, "btnProprietario_Lote");
    }

    // Expects the question, then the notice, then the preview. The expectations are registered
    // before the click, since the whole sequence runs inside it. Dates and owner must be filled in
    // beforehand, or a check would show another message.
    vx::report::PageModel imprimir(Janela &w)
    {
        vx::report::PageModel paginas;
        messages.expect(Confirmation, "Confirma o processamento?", Answer::Yes)
            .expect(Information, "Este relatório somente lista os Materiais de Terceiros devolvidos ao mesmo devidamente beneficiados. "
                                 "Para listar Retornos Sem Condições de Beneficiamento deve ser utilizado o Relatório de Emissão de "
                                 "Notas Fiscais!!!");
        Modals modals;
        modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
            // The pages are copied out while the preview is open; after the click has returned
            // there is no preview left to ask.
            paginas = p.model();
            reject(p);
        });
        click(&w, "btnImprimir");
        messages.verify();
        return paginas;
    }
};

} // namespace

TEST_F(MateriaisTerceiros, Checks_AndNoKeepsTheWindow)
{
    auto w = abrir<Janela>();
    // Three expectations for three clicks on print: no owner yet, then an owner with only the
    // initial date, then a complete form whose question is answered No.
    messages.expect(Information, "Obrigatório selecionar o Cliente")
        .expect(Information, "Obrigatório informar a Data Inicial e Data Final")
        .expect(Confirmation, "Confirma o processamento?", Answer::No);
    click(w.get(), "btnImprimir");
    dono(*w, 5);
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 5);
    // A second search that ends without a choice must not wipe the owner already set, neither the
    // number nor the name shown.
    dono(*w, 0);
    EXPECT_EQ(w->ID_Proprietario_do_Lote, 5) << "choosing nothing keeps the owner";
    EXPECT_EQ(w->edtProprietario_Lote->text(), "Zeta Autopeças Ltda");
    w->edtData_Inicial->setDate(QDate(2024, 3, 1));
    click(w.get(), "btnImprimir");
    w->edtData_Final->setDate(QDate(2024, 3, 31));
    click(w.get(), "btnImprimir");
    messages.verify();
    // Answering No leaves the window open for corrections, whereas a completed print closes it, as
    // the next test shows.
    EXPECT_TRUE(w->isVisible());
}

// A101 is found through the item of invoice 900 and again through movement 1; A102 only through
// movement 2, as the item of invoice 902 names no lot. A102 has no owner of its own and is listed
// all the same.
TEST_F(MateriaisTerceiros, DirectAndMovedLotsOnce_WithTheParentLot)
{
    auto w = abrir<Janela>();
    dono(*w, 5);
    w->edtData_Inicial->setDate(QDate(2024, 3, 1));
    w->edtData_Final->setDate(QDate(2024, 3, 31));
    const vx::report::PageModel paginas = imprimir(*w);
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.texts("qrdbNumero_Lote"), QStringList({"A000101", "A000102"})) << "A101 reached both ways prints once; 901 has no payment condition";
    // The quantities tell the sources apart: 9 would come from invoice 901 and 7 from the movement
    // whose series is 'U'. That movement must neither add a row nor break the comparison with the
    // numeric series.
    EXPECT_EQ(p.texts("qrdbQuantidade_Item_Fat"), QStringList({"2,500", "1,500"}));
    // A101 and A102 were both cut from A100. The supplier's lot and the receipt invoice are
    // recorded only on A100, so finding them on both rows proves that they are read from the
    // parent.
    EXPECT_EQ(p.texts("qrdbNumero_Lote_Pai"), QStringList({"A000100", "A000100"}));
    EXPECT_EQ(p.texts("qrdbNumero_Lote_Fornecedor"), QStringList({"F-77", "F-77"}));
    EXPECT_EQ(p.texts("qrdbCodigo_Material_no_Cliente"), QStringList({"ZT-01", "ZT-01"}));
    EXPECT_EQ(p.texts("qrdbNota_Fiscal_Recebimento"), QStringList({"4321", "4321"}));
    // The company record holds a longer trade name; the header prints the one of party 1, to which
    // ID_Terceiro_Empresa_Atual points.
    EXPECT_EQ(p.text("qrlEmpresa"), "Vandrelux");
    EXPECT_EQ(p.text("qrlPeriodo_Emissao"), "Emissão das Notas Fiscais: 01/03/2024 até 31/03/2024");
}

TEST_F(MateriaisTerceiros, NothingFoundStillPreviewsTheHeader)
{
    auto w = abrir<Janela>();
    dono(*w, 5);
    // The same month one year earlier, when the fixture has no invoices. imprimir still expects
    // the preview, so an empty result must not end the print early.
    w->edtData_Inicial->setDate(QDate(2023, 3, 1));
    w->edtData_Final->setDate(QDate(2023, 3, 31));
    const vx::report::PageModel paginas = imprimir(*w);
    ASSERT_EQ(paginas.pageCount(), 1);
    EXPECT_TRUE(paginas.page(0).texts("qrdbNumero_Lote").isEmpty());
    // The header prints the owner's trade name, not the full company name that the window shows in
    // its field.
    EXPECT_EQ(paginas.page(0).text("qrlProprietario_Lote"), "Cliente - Proprietário do Lote: Zeta");
}

// ---- The union on both databases ----

TEST(MateriaisTerceirosServidor, DirectAndMovedLotsOnce)
{
    // The same select runs against each backend with the fixture loaded into it, so a construct
    // that only one database accepts, such as a conversion of the series 'U', shows up here.
    onEachBackend([](vx::server::ServerCore &core) {
        core.database().script(kMateriaisFixture);
        // The sentence is built by a static function from company, owner and period, so no window
        // is needed.
        const vx::OpenResult r = core.select(
            TfrmFA_Materiais_Terceiros_NF_Emitidas::Sentenca_Materiais(1, 5, QDate(2024, 3, 1), QDate(2024, 3, 31)));
        // ASSERT rather than EXPECT, because the next lines index both rows. Column 0 is the
        // formatted lot number, and the rows come in lot order.
        ASSERT_EQ(r.rows.size(), 2u);
        EXPECT_EQ(r.rows[0][0].toString(), "A000101");
        EXPECT_EQ(r.rows[1][0].toString(), "A000102");
        // The period without invoices has to give an empty result, not an error, on either
        // database.
        EXPECT_TRUE(core.select(TfrmFA_Materiais_Terceiros_NF_Emitidas::Sentenca_Materiais(1, 5, QDate(2023, 3, 1), QDate(2023, 3, 31)))
                        .rows.empty());
    });
}
