// The detailed and raw-material views of material held for a third party: the owner picker
// (the company itself refused by the detailed view only), the processing checks, the two
// selections as printed, and the reports printed when nothing is selected.

#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Inventario_Mat_Terceiros_Detalhado.h"
#include "client/stock/UfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QVariant>

using namespace vx::test;
using vx::report::ReportPreview;

namespace {

// Company 1's own third party is 100. Owner 400 has: A000123 (4,5, parent A000010 of supplier
// 500 whose lot is XA12Y, reserved on an expedition of status 3), A000124 (parent A000020 without
// supplier, lot A12-SEM), A000125 (2, parent A000030 of lot B99, reserved for PECA-88, symbolic
// invoice 4471), A000126 without balance. A000127 belongs to 401. Owner 402 has B000003
// (reserved for "sucata-ret"), B000004 (reserved for P-55) and B000005 (closed process) under
// MP-1, and B000002 ("Sucata de borda", parent of an open process) under MP-2.
const QString kMateriaisTerceirosFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 'Aços Vale Ltda', 100);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (100, 1, 'Aços Vale', 'Aços Vale Ltda'), (400, 1, 'Autopeças', 'Autopeças D''Ávila Ltda'), (401, 1, 'Outro', 'Outro Ltda'),
  (402, 1, 'Estampados', 'Estampados Sul Ltda'), (500, 1, 'Usina', 'Usina Siderúrgica S.A.');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (3, 'Terceiros');
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao) VALUES (1, 'RUA A');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (4, 1, 'BOBINA LAMINADA');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote, Proprietario_Lote, ID_Fornecedor, Numero_Lote_Fornecedor,
                     Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, Volume_da_Usina_Mat_Terceiros,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote) VALUES
  (1, 'A', 10, 'BOBINA 1', 400, 500, 'XA12Y', 7001, '2026-01-05 00:00:00', 'V-1', 'A', 10),
  (1, 'A', 20, 'BOBINA 2', 400, NULL, 'A12-SEM', 7002, '2026-01-05 00:00:00', NULL, 'A', 20),
  (1, 'A', 30, 'BOBINA 3', 400, 500, 'B99', 7003, '2026-01-07 00:00:00', NULL, 'A', 30),
  (1, 'A', 123, 'CHAPA 1', 400, NULL, NULL, NULL, NULL, NULL, 'A', 10),
  (1, 'A', 124, 'CHAPA 2', 400, NULL, NULL, NULL, NULL, NULL, 'A', 20),
  (1, 'A', 125, 'CHAPA 3', 400, NULL, NULL, NULL, NULL, NULL, 'A', 30),
  (1, 'A', 126, 'CHAPA 4', 400, NULL, NULL, NULL, NULL, NULL, 'A', 10),
  (1, 'A', 127, 'CHAPA 5', 401, NULL, NULL, NULL, NULL, NULL, 'A', 10),
  (1, 'B', 1, 'BOBINA MP', 402, 500, 'MP-1', NULL, NULL, NULL, 'B', 1),
  (1, 'B', 9, 'BOBINA MP 2', 402, 500, 'MP-2', NULL, NULL, NULL, 'B', 9),
  (1, 'B', 2, 'Sucata de borda', 402, NULL, NULL, NULL, NULL, NULL, 'B', 9),
  (1, 'B', 3, 'CHAPA', 402, NULL, NULL, NULL, NULL, NULL, 'B', 1),
  (1, 'B', 4, 'CHAPA', 402, NULL, NULL, NULL, NULL, NULL, 'B', 1),
  (1, 'B', 5, 'BOBINA', 402, NULL, NULL, NULL, NULL, NULL, 'B', 1);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'A', 123, 3, 100, 1, 4.5), (1, 'A', 124, 3, 100, NULL, 1), (1, 'A', 125, 3, 100, NULL, 2), (1, 'A', 126, 3, 100, NULL, 0),
  (1, 'A', 127, 3, 100, NULL, 7), (1, 'B', 2, 3, 100, NULL, 5), (1, 'B', 3, 3, 100, NULL, 3), (1, 'B', 4, 3, 100, NULL, 2),
  (1, 'B', 5, 3, 100, NULL, 10);
INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, Qtde_Movto_Lote) VALUES
  (1, 1, 'A', 123, '2026-02-01 10:00:00', 1), (2, 1, 'A', 123, '2026-01-20 08:00:00', 5.5);
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, ID_Status_Recebimento,
                            Data_Chegada_NF_Receb) VALUES
  (119, 1, 500, 7001, '2026-01-05 00:00:00', 1, '2026-01-05 08:00:00'), (120, 1, 500, 7001, '2026-01-05 00:00:00', 2, '2026-01-06 08:00:00'),
  (121, 1, 500, 7001, '2026-01-05 00:00:00', 2, '2026-01-09 08:00:00'), (130, 1, 500, 7003, '2026-01-07 00:00:00', 2, '2026-01-08 08:00:00');
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote) VALUES
  (119, 1, 'A', 10), (120, 1, 'A', 10), (121, 1, 'A', 10), (130, 2, 'A', 30);
INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, Nota_Fiscal_Numero) VALUES
  (130, 2, 1, 4471);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (900, 1, 400, 9), (901, 1, 402, 9);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Codigo_Material_no_Cliente, ID_Status_Pedido_Item) VALUES
  (900, 1, 'PECA-77', 1), (900, 2, 'PECA-88', 1), (901, 1, 'sucata-ret', 1), (901, 2, 'P-55', 1);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
                                            Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 900, 1, '2026-03-01 00:00:00', 'A', 123, 3, 100, 'S', 'S'), (1, 900, 2, '2026-03-01 00:00:00', 'A', 125, 3, 100, 'S', 'S'),
  (1, 901, 1, '2026-03-01 00:00:00', 'B', 3, 3, 100, 'S', 'S'), (1, 901, 2, '2026-03-01 00:00:00', 'B', 4, 3, 100, 'S', 'S');
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao) VALUES
  (1, 1, 900, 1, '2026-03-01 00:00:00', 'A', 123, 3, 100, 3), (2, 1, 900, 2, '2026-03-01 00:00:00', 'A', 125, 3, 100, 1);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Status_Processo, Serie_Lote_Pai, ID_Lote_Pai,
                                        ID_Almoxarifado_Pai, ID_Terceiro_Pai) VALUES
  (1, 1, 1, 'B', 2, 3, 100), (2, 1, 4, 'B', 5, 3, 100);
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto, Cod_Materia_Prima_Cliente,
                                          ID_Materia_Prima_Cliente) VALUES (1, 402, 1, 'P-55', 4, 'MP-1', 4), (1, 402, 2, 'P-56', 2, 'MP-2', 4);
)");

// Each test gets its own session loaded with the SQL above, builds its windows on session.main(),
// and normally goes through escolherProprietario() and then processar(). The messages come from
// the base class and the modals from this one. Both outlive a single helper call, so each helper
// verifies its expectations before it returns.
class MateriaisTerceiros : public RegistroTeste {
protected:
    // Only the detailed view's name is granted here. The raw-material window is opened in the same
    // session without a grant of its own in this fixture.
    MateriaisTerceiros() : RegistroTeste(kMateriaisTerceirosFixture) { session.server.grant({"CE_Inventario_Mat_Terceiros_Detalhado"}); }

    // Answers the third-party search with the given third party, checking what it was asked.
    void escolherProprietario(QWidget &janela, int terceiro, const QString &razao_social)
    {
        // The expectation must be registered before the click below, because the search is
        // answered while that click is still being handled. The two windows talk through
        // properties: the caller's settings are read first, then the choice is written back.
        modals.expect("TfrmProcura_Terceiro_Grid", [=](QWidget &procura) {
            // A property nobody set would read as 0, so this passes only if the window really
            // asked for type 2.
            EXPECT_EQ(procura.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
            EXPECT_FALSE(procura.property("Obrigatorio_Filtro_Por_CNPJ").toBool());
            // The id and the name are written before accept(), so both are in place when the
            // window that opened the search goes on to read them.
            procura.setProperty("ID_Terceiro_Selecionado", terceiro);
            procura.setProperty("Razao_Social_Terceiro_Selecionado", razao_social);
            accept(procura);
        });
        click(&janela, "btnBuscar_Proprietario_Lote");
        // Fails here if the button never opened the search, instead of leaving an unused answer
        // for a later click in the same test.
        modals.verify();
    }

    // Confirms the processing and keeps the first page of the preview.
    vx::report::Page processar(QWidget &janela)
    {
        // Filled by reference from the handler during the click, then returned by value, so the
        // tests can read the page after the preview is gone.
        vx::report::Page pagina;
        messages.expect(Confirmation, "Confirma o processamento?", Answer::Yes);
        modals.expect<ReportPreview>("ReportPreview", [&](ReportPreview &p) {
            // Only page 0 is handed back. If the lines ran on to a second page, the tests would
            // compare a partial list, so a single page is demanded.
            EXPECT_EQ(p.model().pageCount(), 1);
            pagina = p.model().page(0);
        });
        click(&janela, "btnProcessar");
        // Without this check a preview that never appeared would leave pagina empty, and the tests
        // that expect an empty list of lots could mistake that for an empty report.
        modals.verify();
        messages.verify();
        return pagina;
    }

    // Stands in for the search under the class name the picker asks for. As a member it is there
    // for the whole test, whichever of the two windows opens the search.
    JanelaSubstituta procura{QStringLiteral("TfrmProcura_Terceiro_Grid")};
    Modals modals;
};

// Third party 100 is company 1's own ID_Terceiro_Empresa_Atual. The same choice is made in both
// windows: the detailed one refuses it with a message, the raw-material one keeps it.
TEST_F(MateriaisTerceiros, Detalhado_CompanyRefusedAsOwner_RawMaterialAcceptsIt)
{
    TfrmCE_Inventario_Mat_Terceiros_Detalhado w(&session.main());
    showWindow(&w);
    // The name cannot be typed, so in use it changes only together with ID_Proprietario_do_Lote,
    // through the picker.
    EXPECT_TRUE(w.edtProprietario_Lote->isReadOnly());
    escolherProprietario(w, 400, QStringLiteral("Autopeças D'Ávila Ltda"));
    EXPECT_EQ(w.ID_Proprietario_do_Lote, 400);
    EXPECT_EQ(w.edtProprietario_Lote->text(), QStringLiteral("Autopeças D'Ávila Ltda"));

    // Queued before the picker runs, since the refusal comes within the same click that opened the
    // search.
    messages.expect(Information, "O Proprietário do Lote selecionado é a Empresa Atual. Favor selecionar um Terceiro!");
    escolherProprietario(w, 100, QStringLiteral("Aços Vale Ltda"));
    messages.verify();
    // The refusal also drops the earlier choice of 400: the id goes back to 0 and the name is
    // cleared, so processing cannot go on with an owner the user has just tried to replace.
    EXPECT_EQ(w.ID_Proprietario_do_Lote, 0);
    EXPECT_TRUE(w.edtProprietario_Lote->text().isEmpty());

    TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima m(&session.main());
    showWindow(&m);
    // No message is queued this time, because the raw-material view takes the company itself like
    // any other owner.
    escolherProprietario(m, 100, QStringLiteral("Aços Vale Ltda"));
    EXPECT_EQ(m.ID_Proprietario_do_Lote, 100);
    EXPECT_EQ(m.edtProprietario_Lote->text(), QStringLiteral("Aços Vale Ltda"));

    // A search closed without a choice keeps the owner.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &procura) { reject(procura); });
    click(&m, "btnBuscar_Proprietario_Lote");
    modals.verify();
    EXPECT_EQ(m.ID_Proprietario_do_Lote, 100);
}

// Both windows must run the same two steps in the same order: the confirmation first, then the
// check that an owner was chosen.
TEST_F(MateriaisTerceiros, Processar_ConfirmationThenOwnerRequired)
{
    TfrmCE_Inventario_Mat_Terceiros_Detalhado d(&session.main());
    TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima m(&session.main());
    // The casts give the braced list one element type. With pointers to two different classes the
    // list's type could not be deduced and the loop would not compile.
    for (QDialog *w : {static_cast<QDialog *>(&d), static_cast<QDialog *>(&m)}) {
        showWindow(w);
        // Only the confirmation is queued, so answering No has to end the processing before the
        // owner is checked.
        messages.expect(Confirmation, "Confirma o processamento?", Answer::No);
        click(w, "btnProcessar");
        messages.verify();
        messages.expect(Confirmation, "Confirma o processamento?", Answer::Yes)
            .expect(Information, "Obrigatório informar o Proprietário do Lote");
        click(w, "btnProcessar");
        messages.verify();
        // A failed check leaves the window open, so the owner can still be chosen. It closes only
        // after a report, as the next tests show.
        EXPECT_TRUE(w->isVisible());
    }
    // The query text is still empty after both attempts, so neither a No nor a missing owner gets
    // as far as building the selection.
    EXPECT_TRUE(d.sSQL.isEmpty());
    EXPECT_TRUE(m.sSQL.isEmpty());
}

TEST_F(MateriaisTerceiros, Detalhado_FilterA12_ColumnsOfTheBalance_WindowCloses)
{
    TfrmCE_Inventario_Mat_Terceiros_Detalhado w(&session.main());
    showWindow(&w);
    escolherProprietario(w, 400, QStringLiteral("Autopeças D'Ávila Ltda"));
    // The spaces around the text are deliberate. The query below must hold '%A12%' and the heading
    // must print A12, so both use the trimmed text.
    typeText(&w, "edtMateria_Prima_Cliente", " A12 ");
    const vx::report::Page pagina = processar(w);
    // The pattern has to be applied to the first parent's supplier lot. A000123 has none of its
    // own and is found through A000010, whose XA12Y holds A12 in the middle.
    EXPECT_TRUE(w.sSQL.contains(QStringLiteral("C.Numero_Lote_Fornecedor like '%A12%'")));
    EXPECT_FALSE(w.isVisible());

    // A000124's parent has no supplier; A000125's lot is B99; A000126 has no balance; A000127
    // belongs to another owner.
    EXPECT_EQ(pagina.texts("qrdbNumero_Lote"), QStringList({"A000123"}));
    EXPECT_EQ(pagina.texts("qrdbDescricao_Lote"), QStringList({"CHAPA 1"}));
    // The stored 4.5 is printed with a decimal comma and three places.
    EXPECT_EQ(pagina.texts("qrdbSaldo_Atual_Lote"), QStringList({"4,500"}));
    EXPECT_EQ(pagina.texts("qrdbNome_Almoxarifado"), QStringList({"Terceiros"}));
    EXPECT_EQ(pagina.texts("qrdbDescricao_Localizacao"), QStringList({"RUA A"}));
    // The earliest date wins, not the lowest id: movement 1 is of 01/02/2026 and movement 2 of
    // 20/01/2026.
    EXPECT_EQ(pagina.texts("qrdbData_do_Primeiro_Movto_Lote"), QStringList({"20/01/2026"}));
    EXPECT_EQ(pagina.texts("qrdbNumero_Lote_Fornecedor"), QStringList({"XA12Y"}));
    // Supplier lot, mill volume and receipt invoice are all NULL on A000123 itself, so these
    // columns show the values of its parent A000010.
    EXPECT_EQ(pagina.texts("qrdbVolume_da_Usina_Mat_Terceiros"), QStringList({"V-1"}));
    // PECA-77 is reserved for this lot, active and confirmed, yet the status 3 of its expedition
    // keeps the code off the report. PECA-88, whose expedition has status 1, is printed in the
    // next test.
    EXPECT_EQ(pagina.texts("qrdbCodigo_Material_Cliente"), QStringList({""})) << "the only expedition has status 3";
    EXPECT_EQ(pagina.texts("qrdbNota_Fiscal_Recebimento"), QStringList({"7001"}));
    EXPECT_EQ(pagina.texts("qrdbData_Emissao_NF_Recebimento"), QStringList({"05/01/2026"}));
    // Receipt 120 has no symbolic invoice row. The column stays blank and the lot is still listed.
    EXPECT_EQ(pagina.texts("qrdbNota_Fiscal_Simbolica_Numero"), QStringList({""}));
    // The supplier is printed by Nome_Fantasia, not by its longer Razao_Social.
    EXPECT_EQ(pagina.texts("qrdbFornecedor"), QStringList({"Usina"}));
    // Printed as receipt/item. Receipt 119 arrived first but has status 1, and 121 has status 2
    // but arrived on the 9th, so 120 of the 6th is the one chosen.
    EXPECT_EQ(pagina.texts("qrdbRecebimento_Item"), QStringList({"120/1"})) << "the first status-2 receipt by arrival";

    EXPECT_EQ(pagina.text("qrlTitulo"), QStringLiteral("Relatório de Inventário de Materiais de Terceiros"));
    // This is the Nome_Fantasia of third party 100, reached through the company's
    // ID_Terceiro_Empresa_Atual. The company's own row holds 'Aços Vale Ltda'.
    EXPECT_EQ(pagina.text("qrlNome_Empresa"), QStringLiteral("Aços Vale"));
    EXPECT_EQ(pagina.text("qrlProprietario_Lote"), QStringLiteral("Proprietário Lote: Autopeças D'Ávila Ltda"));
    EXPECT_EQ(pagina.text("qrlMateria_Prima_Cliente"), QStringLiteral("Matéria-Prima Cliente: A12"));
    // For this line and the next only the label is compared, not the user or the time that follows
    // it.
    EXPECT_TRUE(pagina.text("qrlResponsavel_Impressao").startsWith(QStringLiteral("Responsável Impressão: ")));
    EXPECT_TRUE(pagina.text("qrlEmissao").startsWith(QStringLiteral("Emissão: ")));
    EXPECT_EQ(pagina.text("qrlPagina"), QStringLiteral("Página: 1"));
}

TEST_F(MateriaisTerceiros, Detalhado_WithoutFilter_ReservedCode_SymbolicInvoice)
{
    TfrmCE_Inventario_Mat_Terceiros_Detalhado w(&session.main());
    showWindow(&w);
    escolherProprietario(w, 400, QStringLiteral("Autopeças D'Ávila Ltda"));
    const vx::report::Page pagina = processar(w);
    // With nothing typed the condition is left out altogether, rather than sent as a pattern that
    // matches everything.
    EXPECT_FALSE(w.sSQL.contains(QStringLiteral(" like ")));
    // A000124 is missing here too, so it is the lack of a supplier on its parent that leaves it
    // out, not the text filter. A000126 falls out for its zero balance and A000127 for its owner.
    EXPECT_EQ(pagina.texts("qrdbNumero_Lote"), QStringList({"A000123", "A000125"}));
    EXPECT_EQ(pagina.texts("qrdbCodigo_Material_Cliente"), QStringList({"", "PECA-88"}));
    // The number printed is the row's Nota_Fiscal_Numero, 4471. The fixture sets its
    // Nota_Fiscal_Simbolica_Numero to 1, so reading the column that shares the label's name would
    // print 1.
    EXPECT_EQ(pagina.texts("qrdbNota_Fiscal_Simbolica_Numero"), QStringList({"", "4471"}));
    EXPECT_EQ(pagina.texts("qrdbRecebimento_Item"), QStringList({"120/1", "130/2"}));
    // A balance without a location keeps its line and prints a blank.
    EXPECT_EQ(pagina.texts("qrdbDescricao_Localizacao"), QStringList({"RUA A", ""}));
    // Without a filter the whole heading is empty, label included.
    EXPECT_TRUE(pagina.text("qrlMateria_Prima_Cliente").isEmpty());
}

TEST_F(MateriaisTerceiros, Detalhado_TypedQuoteAndPercent_OnlyLiterals_HeadingsWhenEmpty)
{
    TfrmCE_Inventario_Mat_Terceiros_Detalhado w(&session.main());
    showWindow(&w);
    escolherProprietario(w, 400, QStringLiteral("Autopeças D'Ávila Ltda"));
    // If the quote ended the literal, "or 1=1" would hold for every row and lots would be listed.
    // Kept as plain text, it matches no supplier lot in the fixture.
    typeText(&w, "edtMateria_Prima_Cliente", "A12' or 1=1 --%");
    const vx::report::Page pagina = processar(w);
    EXPECT_TRUE(pagina.texts("qrdbNumero_Lote").isEmpty());
    // An empty selection still gives a page with its column headings, where the inventory by base
    // date answers with a message and no preview.
    EXPECT_EQ(pagina.text("qrlTitulo_Numero_Lote"), QStringLiteral("Lote"));
    EXPECT_EQ(pagina.text("qrlTitulo_Recebimento_Item"), QStringLiteral("AR/Item"));
    EXPECT_EQ(pagina.text("qrlTitulo_Nota_Fiscal_Simbolica_Numero"), QStringLiteral("NF Simbol."));
    EXPECT_EQ(pagina.text("qrlPagina"), QStringLiteral("Página: 1"));
}

TEST_F(MateriaisTerceiros, MateriaPrima_Categories_Available_Totals)
{
    TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima w(&session.main());
    showWindow(&w);
    escolherProprietario(w, 402, QStringLiteral("Estampados Sul Ltda"));
    const vx::report::Page pagina = processar(w);
    EXPECT_FALSE(w.isVisible());
    // One line for each supplier lot of the first parent: B000003, B000004 and B000005 add up
    // under B000001's MP-1, and B000002 stands under B000009's MP-2.
    EXPECT_EQ(pagina.texts("qrdbNumero_Lote_Fornecedor"), QStringList({"MP-1", "MP-2"}));
    // Only the approved sheet names the raw material.
    EXPECT_EQ(pagina.texts("qrdbDescricao_MP_do_Cliente"), QStringList({"BOBINA LAMINADA", ""}));
    // MP-1: B000003 (3, reserved for "sucata-ret") is scrap only, B000004 (2) finished, B000005
    // (10) behind a closed process available. MP-2: the scrap balance of 5 is also in process.
    EXPECT_EQ(pagina.texts("qrdbSaldo_Total"), QStringList({"15,000", "5,000"}));
    // A lot counts as scrap in two ways here: B000003 through the customer code it is reserved
    // for, B000002 through its own description. The first has "sucata" in small letters and the
    // second with a capital, so case must not matter.
    EXPECT_EQ(pagina.texts("qrdbTotal_em_Sucata"), QStringList({"3,000", "5,000"}));
    EXPECT_EQ(pagina.texts("qrdbTotal_em_Material_Acabado"), QStringList({"2,000", "0,000"}));
    // The process that takes B000002 has status 1 and counts as open. The one that takes B000005
    // has status 4, so its 10 stay out of this column.
    EXPECT_EQ(pagina.texts("qrdbTotal_em_Material_em_Processo"), QStringList({"0,000", "5,000"}));
    // Available is the total less scrap, finished and in process: 15 - 3 - 2 - 0 = 10 and 5 - 5 -
    // 0 - 5 = -5. The same 5 is taken off twice for MP-2, and the negative result is printed as it
    // is, not raised to zero.
    EXPECT_EQ(pagina.texts("qrdbTotal_Disponivel"), QStringList({"10,000", "-5,000"}));
    EXPECT_EQ(pagina.text("qrlTOTAL"), QStringLiteral("TOTAL"));
    // The footer adds the lines with their signs, 10 + (-5) = 5, which agrees with the other
    // totals: 20 - 8 - 2 - 5 = 5.
    EXPECT_EQ(pagina.text("qrlTotal_Total_Disponivel"), QStringLiteral("5,000"));
    EXPECT_EQ(pagina.text("qrlTotal_Total_em_Material_em_Processo"), QStringLiteral("5,000"));
    EXPECT_EQ(pagina.text("qrlTotal_Total_em_Material_Acabado"), QStringLiteral("2,000"));
    EXPECT_EQ(pagina.text("qrlTotal_Total_em_Sucata"), QStringLiteral("8,000"));
    EXPECT_EQ(pagina.text("qrlTotal_Saldo_Total"), QStringLiteral("20,000"));
    EXPECT_EQ(pagina.text("qrlTitulo"), QStringLiteral("Inventário de Materiais de Terceiros (Matéria-Prima)"));
    EXPECT_EQ(pagina.text("qrlNome_Empresa"), QStringLiteral("Aços Vale"));
}

TEST_F(MateriaisTerceiros, MateriaPrima_NothingOwned_HeadingsAndZeroTotals)
{
    TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima w(&session.main());
    showWindow(&w);
    // Third party 500 is the supplier of several parent lots but the owner of none, so the
    // selection has to go by Proprietario_Lote and not by ID_Fornecedor.
    escolherProprietario(w, 500, QStringLiteral("Usina Siderúrgica S.A."));
    const vx::report::Page pagina = processar(w);
    EXPECT_TRUE(pagina.texts("qrdbNumero_Lote_Fornecedor").isEmpty());
    EXPECT_EQ(pagina.text("qrlTitulo_Numero_Lote_Fornecedor"), QStringLiteral("Cód Matéria-Prima Cliente"));
    EXPECT_EQ(pagina.text("qrlTitulo_Total_Disponivel"), QStringLiteral("Disponível"));
    EXPECT_EQ(pagina.text("qrlTOTAL"), QStringLiteral("TOTAL"));
    // With no lines to add, the totals print as zero and not as blanks.
    EXPECT_EQ(pagina.text("qrlTotal_Saldo_Total"), QStringLiteral("0,000"));
    EXPECT_EQ(pagina.text("qrlTotal_Total_Disponivel"), QStringLiteral("0,000"));
}

TEST_F(MateriaisTerceiros, RegisteredUnderTheirClassNames)
{
    // The names are plain strings that the compiler cannot check against the classes. Streaming
    // the name tells which of the two is missing.
    for (const char *classe : {"TfrmCE_Inventario_Mat_Terceiros_Detalhado", "TfrmCE_Inventario_de_Materiais_de_Terceiros_Materia_Prima"})
        EXPECT_TRUE(vx::WindowRegistry::instance().has(QString::fromLatin1(classe))) << classe;
}

} // namespace
