// Finished-material kanban: the programme-customer check, the columns the select computes,
// the days covered and the signal with its colours, the family filter, sort and search, the
// totals and the print.

#include "client/dispatch/UfrmPR_KANBAN_Material_Acabado.h"
#include "client/dispatch/UrptPR_KANBAN_Material_Acabado.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Programme customer 50 (CNPJ root 11222333) with sheets AA1 (ready 1), AB2 (1,5), AC3 (3 ready,
// 2 closing; 7 more invoiced in status 3, 4 unreserved), BD4 (kanban days 0, ready 2), BE5
// (monthly 0,005, group 2), ZZ8 (status 3) and ZZ9 (no consumption); 53 is no programme
// customer. Processes of AC3: finished with priority 2 (2), priority 1 (4), priority 2 (5), one
// cancelled (9). Raw material MP3: lot 20 (company 1, supplier of the same root, owned by 50: 10),
// lot 21 (company 2, other root, owned by 50: 6), lot 22 (company 1, other root: 8).
const QString kKanbanFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7), (2, 7);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Cliente_de_Programacao) VALUES
  (50, 1, 'ACME', 'ACME Autopeças Ltda', '11222333000181', 'S'), (51, 1, 'ACME Usina', 'ACME Usina Ltda', '11222333000262', 'N'),
  (52, 1, 'Outra', 'Outra Ltda', '99888777000100', 'N'), (53, 1, 'Avulso', 'Avulso Ltda', '55444333000122', 'N');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'BLANKS'), (2, 'TIRAS'), (7, 'SERVIÇOS');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto) VALUES (1, 1), (2, 2);
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (1, 1), (2, 2);
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
  Descricao_Material_FT, Cod_Materia_Prima_Cliente, KanBan_Consumo_Mensal, KanBan_Qtde_Dias) VALUES
  (1, 50, 1, 'AA1', 4, 'BLANK A', 'MP1', 20, 5), (1, 50, 1, 'AB2', 4, 'BLANK B', 'MP2', 20, 5),
  (1, 50, 1, 'AC3', 4, 'BLANK C', 'MP3', 20, 5), (1, 50, 1, 'BD4', 4, 'BLANK D', 'MP4', 20, 0),
  (1, 50, 2, 'BE5', 4, 'TIRA E', 'MP5', 0.005, 5), (1, 50, 1, 'ZZ8', 3, 'VELHO', 'MP8', 20, 5),
  (1, 50, 1, 'ZZ9', 4, 'PARADO', 'MP9', 0, 5);
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (900, 1, 50, 9);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, Codigo_Material_no_Cliente) VALUES
  (900, 1, 1, 1, 'AA1'), (900, 2, 1, 1, 'AB2'), (900, 3, 1, 1, 'AC3 '), (900, 4, 1, 1, 'BD4');
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Status_Expedicao, Quantidade_Liberada) VALUES
  (1, 1, 900, 1, '2026-01-10', 'A', 1, 1, 1), (2, 1, 900, 2, '2026-01-10', 'A', 2, 1, 1.5), (3, 1, 900, 3, '2026-01-10', 'A', 3, 1, 3),
  (4, 1, 900, 4, '2026-01-10', 'A', 4, 1, 2), (6, 1, 900, 3, '2026-01-10', 'A', 6, 1, 7), (7, 1, 900, 3, '2026-01-10', 'A', 7, 1, 4);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 900, 1, '2026-01-10', 'A', 1, 1, 7, 1, 'S', 'S'), (1, 900, 2, '2026-01-10', 'A', 2, 1, 7, 1.5, 'S', 'S'),
  (1, 900, 3, '2026-01-10', 'A', 3, 1, 7, 3, 'S', 'S'), (1, 900, 4, '2026-01-10', 'A', 4, 1, 7, 2, 'S', 'S'),
  (1, 900, 3, '2026-01-10', 'A', 6, 1, 7, 7, 'S', 'S'), (1, 900, 3, '2026-01-10', 'A', 7, 1, 7, 4, 'S', 'N');
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao, ID_Status_Carregamento_Item) VALUES (1, 1, 6, 1);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 1, 1, 3);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Carregamento, ID_Carregamento_Item) VALUES (1, 1, 1, 1, 1);
INSERT INTO CQ_Inspecao (ID_Inspecao, ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Inspecao) VALUES (1, 1, 'A', 3, 1), (2, 1, 'A', 1, 2);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Status_Processo,
  Data_Finalizacao_Processo, Prioridade_Producao_Processo) VALUES
  (1, 1, 1, 2, '2026-01-05 10:00:00', 2), (1, 2, 1, 1, NULL, 1), (1, 3, 1, 2, NULL, 2), (1, 4, 1, 3, NULL, 2);
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa) VALUES
  (1, 1, 1, 1), (1, 2, 1, 1), (1, 3, 1, 1), (1, 4, 1, 1);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
  ID_Ordem_Producao_Proc_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item, Qtde_OP_Proc_Item_Destino, ID_Resp_Cancelamento) VALUES
  (1, 1, 1, 1, 1, 900, 3, 2, NULL), (2, 1, 1, 2, 1, 900, 3, 4, NULL), (3, 1, 1, 3, 1, 900, 3, 5, NULL),
  (4, 1, 1, 3, 1, 900, 3, 9, 3), (5, 1, 1, 4, 1, 900, 3, 6, NULL);
INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Status_Ordem_Separacao) VALUES (1, 1, 1);
INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Quantidade_Solicitada, ID_Status_OS_Item) VALUES (1, 1, 1, 900, 3, 0.5, 1);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Numero_Lote_Fornecedor, ID_Fornecedor, Proprietario_Lote) VALUES
  (1, 'A', 20, 'MP3', 51, 50), (2, 'A', 21, 'MP3', 52, 50), (1, 'A', 22, 'MP3', 52, NULL);
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 20, 1, 7, 10), (2, 'A', 21, 1, 7, 6), (1, 'A', 22, 1, 7, 8), (1, 'A', 20, 2, 7, -1);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (3, 'Planejador', 'pla');
)");

// The window asks for its customer through a search dialog as soon as it is shown, so every test
// has to answer that dialog. The helpers below do this and read the grid's values as the user sees
// them.
class KanbanAcabado : public RegistroTeste {
protected:
    KanbanAcabado() : RegistroTeste(kKanbanFixture, 1, 3)
    {
        session.server.grant({"PR_KANBAN_Material_Acabado"}, {});
        // The customer's raw material in every company: the user may enter each.
        session.server.allowCompanies({1, 2});
    }

    // The window shown with the search answering the given customer.
    std::unique_ptr<TfrmPR_KANBAN_Material_Acabado> abrirCom(int terceiro)
    {
        // Showing the window is the action that opens the search, so it is passed on to run only
        // after the answer has been prepared. A plain showWindow would meet the dialog without a
        // handler.
        auto w = std::make_unique<TfrmPR_KANBAN_Material_Acabado>(&session.main());
        escolherCliente(terceiro, [&] { showWindow(w.get()); });
        return w;
    }

    // Works for any action that opens the search, be it showing the window or the filter button.
    // The dialog is driven through its properties: the window passes the default type in, and the
    // chosen id is read back after accept.
    void escolherCliente(int terceiro, const std::function<void()> &acao)
    {
        Modals modals;
        modals.expect("TfrmProcura_Terceiro_Grid", [terceiro](QWidget &b) {
            EXPECT_EQ(b.property("ID_Tipo_Terceiro_Padrao").toInt(), 1);
            b.setProperty("ID_Terceiro_Selecionado", terceiro);
            accept(b);
        });
        acao();
        // Fails the test if the action never opened the search, which would otherwise pass
        // unnoticed.
        modals.verify();
    }

    // Moves the dataset to the material's row and leaves it there, which the signal test uses to
    // find the grid row. It returns the displayed text, so the results carry the column's format,
    // such as 3,000. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    QString valor(TfrmPR_KANBAN_Material_Acabado &w, const char *codigo, const char *campo)
    {
        vx::ClientDataSet &ds = w.cdsVD_Ficha_Tec_Cliente_Produto;
        EXPECT_TRUE(ds.locate(QStringLiteral("Codigo_Material_Cliente"), vx::Value(QString::fromLatin1(codigo))));
        return ds.fieldByName(QString::fromLatin1(campo))->displayText();
    }

    // Takes the place of the real search under its class name. As a member it lasts as long as the
    // test, so a search opened later in the test is answered too.
    JanelaSubstituta busca_{QStringLiteral("TfrmProcura_Terceiro_Grid")};
};

} // namespace

// Customer 53 has Cliente_de_Programacao 'N'. The refusal leaves the window open but empty, and a
// new search from the same window must then load customer 50 normally.
TEST_F(KanbanAcabado, NonProgrammeCustomerIsRefused_ProgrammeCustomerLoadsSortedByMaterialCode)
{
    auto w = std::make_unique<TfrmPR_KANBAN_Material_Acabado>(&session.main());
    // Expected before the window is shown, because the search and the check both run during the
    // showing.
    messages.expect(Information, "Consulta não permitida! O Cliente selecionado não é um Cliente de Programação!");
    escolherCliente(53, [&] { showWindow(w.get()); });
    EXPECT_EQ(w->ID_Terceiro, 0);
    EXPECT_FALSE(w->cdsVD_Ficha_Tec_Cliente_Produto.active());
    EXPECT_EQ(w->lblTerceiro->text(), "Terceiro: ");
    EXPECT_LE(w->sizeHint().width(), 1280);

    escolherCliente(50, [&] { click(w->btnFiltrar); });
    EXPECT_EQ(w->ID_Terceiro, 50);
    EXPECT_EQ(w->lblTerceiro->text(), "Terceiro: ACME Autopeças Ltda");
    // ZZ8 is missing because its sheet is in status 3, and ZZ9 because its monthly consumption is
    // 0. The remaining five come sorted by material code without a click on a title.
    EXPECT_EQ(coluna(w->cdsVD_Ficha_Tec_Cliente_Produto, "Codigo_Material_Cliente"), QStringList({"AA1", "AB2", "AC3", "BD4", "BE5"}));
    EXPECT_EQ(w->lblCampo_Ordenado->text(), "Código Material Cliente");
    EXPECT_EQ(w->dblkpGrupo_Produto->displayValue(), "Todas");

    // The family filter narrows to the group; "Filtrar" starts again from no customer and no family.
    escolher(w->dblkpGrupo_Produto, "TIRAS");
    // BE5 is the only sheet of product 2, whose type belongs to group 2, TIRAS.
    EXPECT_EQ(coluna(w->cdsVD_Ficha_Tec_Cliente_Produto, "Codigo_Material_Cliente"), QStringList({"BE5"}));
    Modals modals;
    // Cancelling the search does not bring the previous customer back: the customer, the rows and
    // the family are already cleared by then.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) { reject(b); });
    click(w->btnFiltrar);
    modals.verify();
    EXPECT_EQ(w->ID_Terceiro, 0);
    EXPECT_FALSE(w->cdsVD_Ficha_Tec_Cliente_Produto.active());
    EXPECT_EQ(w->dblkpGrupo_Produto->displayValue(), "Todas");
    // With no customer the dataset is closed, and the print button must say so instead of building
    // an empty report.
    messages.expect(Information, "Não Existem Dados Para Serem Impressos!!!");
    click(w->btnImprimir);
}

// AC3 has a row for nearly every case, with quantities chosen so that counting a wrong one changes
// the sum. Its sales order item is stored as 'AC3 ' with a trailing blank, which must still match
// the sheet's code.
TEST_F(KanbanAcabado, Columns_ReadyClosingProcessProgrammedAndRawMaterial)
{
    auto w = abrirCom(50);
    // Of 3, 7 and 4 released only the 3 remain: expedition 6 is on an invoice in status 3, and the
    // reservation of 7 is not confirmed.
    EXPECT_EQ(valor(*w, "AC3", "Qtde_Pronta"), "3,000") << "the invoiced and the unconfirmed expeditions are left out";
    EXPECT_EQ(valor(*w, "AC3", "Qtde_em_Fechamento_OP"), "2,000") << "a finishing date counts whatever the priority";
    // The 5 come from the unfinished process of priority 2. The same process has a cancelled
    // destination of 9, which would make 14, and the 6 of the process in status 3 appear in no
    // column.
    EXPECT_EQ(valor(*w, "AC3", "Qtde_em_Processo_OP"), "5,000");
    EXPECT_EQ(valor(*w, "AC3", "Qtde_Programada_OP"), "4,000");
    // The 4 of the priority 1 process plus 0.5 requested by the open separation order.
    EXPECT_EQ(valor(*w, "AC3", "Qtde_Total_Programada"), "4,500");
    // Only lot 20 counts: company 1, with a supplier of the customer's CNPJ root. The balance of
    // -1 in warehouse 2 is not netted, or the result would be 9; lot 22 has a supplier of another
    // root.
    EXPECT_EQ(valor(*w, "AC3", "Materia_Prima_Disponivel"), "10,000");
    // Here ownership decides, in whatever company the lot lies: 10 of lot 20 plus 6 of lot 21. Lot
    // 22 has no owner recorded and stays out.
    EXPECT_EQ(valor(*w, "AC3", "Materia_Prima_de_Terceiros"), "16,000");
    // Inspection 1 is in status 1 and covers the lot of the 3 ready. AA1 also has an inspection,
    // but in status 2, so its column shows zero.
    EXPECT_EQ(valor(*w, "AC3", "Qtde_Materia_Prima_Inspecao"), "3,000");
    EXPECT_EQ(valor(*w, "AA1", "Qtde_Materia_Prima_Inspecao"), "0,000");
    // 20 a month gives 1 a day, and 5 kanban days then make a maximum of 5.
    EXPECT_EQ(valor(*w, "AC3", "KanBan_Consumo_Diario"), "1,000");
    EXPECT_EQ(valor(*w, "AC3", "KanBan_Qtde_Maxima"), "5,000");
    // Four sheets of 20 plus the 0.005 of BE5. The ready total is 1 + 1.5 + 3 + 2.
    EXPECT_EQ(w->lblTotal_Mes->text(), "80,005");
    EXPECT_EQ(w->lblTotal_Pronta->text(), "7,500");
    EXPECT_EQ(w->lblTotal_Programado->text(), "4,500");
}

// The signal compares the days the stock will last with the sheet's kanban days. With 1 a day, AA1
// covers 1 of 5 days, AB2 1.5, and AC3 reaches 5 with its 3 ready and 2 closing. BD4 asks for 0
// days, so its 2 are plenty.
TEST_F(KanbanAcabado, Signal_DaysCoveredAgainstKanbanDays_WithItsColours)
{
    auto w = abrirCom(50);
    struct Caso {
        const char *Codigo, *Dias, *Sinal;
        Qt::GlobalColor Fundo, Texto;
    };
    const Caso casos[] = {
        {"AA1", "1", "Vermelho", Qt::red, Qt::white},  {"AB2", "2", "Amarelo", Qt::yellow, Qt::black},
        {"AC3", "5", "Verde", Qt::green, Qt::white},   {"BD4", "2", "Verde", Qt::green, Qt::white},
        {"BE5", "", "Verde", Qt::green, Qt::white}, // 0,005 a month: 0,000 a day, nothing to divide by
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(valor(*w, c.Codigo, "KanBan_Dias"), c.Dias);
        EXPECT_EQ(valor(*w, c.Codigo, "KanBan"), c.Sinal);
        // The row is the one valor has just moved to. recNo counts from 1 and the grid's rows from
        // 0.
        const int linha = w->cdsVD_Ficha_Tec_Cliente_Produto.recNo() - 1;
        vx::DBGridCell cell;
        cell.row = linha;
        cell.field = w->cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QStringLiteral("KanBan"));
        vx::DBGridCellStyle estilo;
        // The style handler is called directly with a hand-made cell, so the colours are checked
        // without painting the grid.
        w->grdKanBan->onCellStyle(cell, estilo);
        EXPECT_EQ(estilo.background, QColor(c.Fundo));
        EXPECT_EQ(estilo.foreground, QColor(c.Texto));
    }
    // BE5 was the last case, so the dataset still stands on it. Its days are null and not zero,
    // because no daily consumption means no answer rather than no stock.
    EXPECT_TRUE(w->cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QStringLiteral("KanBan_Dias"))->isNull());
    // Called without a window to test values close to the limits: 1.5 of 5 days is already yellow
    // where 1 is red, and just over 1 day of 1 is green.
    EXPECT_EQ(Sinal_KanBan(vx::Decimal::fromString(u"1.5"), 5), "Amarelo");
    EXPECT_EQ(Sinal_KanBan(vx::Decimal::fromString(u"1.001"), 1), "Verde");
}

// The steps depend on each other: the search looks in the column sorted last, and the report
// prints the rows in the dataset's current order.
TEST_F(KanbanAcabado, SortToggle_SearchInTheSortedColumn_AndThePrint)
{
    auto w = abrirCom(50);
    vx::Field *mes = w->cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QStringLiteral("KanBan_Consumo_Mensal"));
    // The first click on a title sorts ascending and the next one on the same title reverses it.
    // BE5, with 0.005 against 20 for the rest, moves from first to last.
    w->grdKanBanTitleClick(mes);
    EXPECT_EQ(coluna(w->cdsVD_Ficha_Tec_Cliente_Produto, "Codigo_Material_Cliente").first(), "BE5");
    w->grdKanBanTitleClick(mes);
    EXPECT_EQ(coluna(w->cdsVD_Ficha_Tec_Cliente_Produto, "Codigo_Material_Cliente").last(), "BE5") << "descending";
    EXPECT_EQ(w->lblCampo_Ordenado->text(), "Mês");
    w->grdKanBanTitleClick(w->cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QStringLiteral("KanBan")));
    EXPECT_EQ(w->lblCampo_Ordenado->text(), "Mês") << "calculated columns do not sort";

    // Back to the material code, so that the text typed next is looked up there and not in the
    // monthly consumption.
    w->grdKanBanTitleClick(w->cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QStringLiteral("Codigo_Material_Cliente")));
    // The leading blank and the lower case are deliberate: the start of a code is enough, and
    // neither keeps AB2 from being found.
    replaceText(w->edtBusca, " ab");
    EXPECT_EQ(w->cdsVD_Ficha_Tec_Cliente_Produto.fieldByName(QStringLiteral("Codigo_Material_Cliente"))->asString(), "AB2");

    // The report reads the window's own dataset, so its calculated columns print with the values
    // shown in the grid.
    TrptPR_KANBAN_Material_Acabado relatorio(w->cdsVD_Ficha_Tec_Cliente_Produto);
    const vx::report::PageModel paginas = relatorio.Paginas();
    // An ASSERT, since the next line reads the first page and would go out of bounds without one.
    ASSERT_EQ(paginas.pages().size(), 1u);
    const auto &pagina = paginas.pages()[0];
    // The rows follow the material code, AA1 to BE5, so this list would change if the sort above
    // did. BE5 has a signal but prints empty days.
    EXPECT_EQ(pagina.texts("qrdbKanBan"), QStringList({"Vermelho", "Amarelo", "Verde", "Verde", "Verde"}));
    EXPECT_EQ(pagina.texts("qrdbKanBan_Dias"), QStringList({"1", "2", "5", "2", ""}));
    EXPECT_EQ(pagina.text("qrsKanBan_Consumo_Mensal"), "80,005");
    EXPECT_EQ(pagina.text("qrsQtde_Total_Programada"), "4,500");
    EXPECT_EQ(pagina.text("qrsMateria_Prima_de_Terceiros"), "16,000");
    // The name belongs to entity 3, the id this fixture passes to its base class.
    EXPECT_EQ(pagina.text("qrlResponsavel"), "Responsável Impressão: Planejador");
}
