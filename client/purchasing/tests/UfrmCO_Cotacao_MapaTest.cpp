// The competition map of the quotation window (layout, totals, need dates, colours, any number
// of suppliers and items, rebuilt when shown and on each change of quotation) and the approval
// of one supplier per item (price check, the command, the server's answers, the quotation
// window afterwards).

#include "client/purchasing/UfrmCO_Cotacao.h"
#include "client/purchasing/UfrmCO_Cotacao_Aprovacao_Por_Item.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/StringGrid.h"
#include "server/demo/Demo.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace vx::test;

namespace {

// Users 5 (Ana, the approver) and 6 (Edu, the buyer). Quotation 7 of Edu waits for Ana: items
// 1 PARAFUSO (10 UN), 2 ARRUELA (4 UN) and 3 PORCA (cancelled); ACME prices item 1 at 1.234,00
// and not item 2, BETA both, GAMA item 2 alone; item 1 serves two requisition items. Quotation
// 8 (Edu's, waiting for Ana) has an item and no price row.
const QString kMapa_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai) VALUES
  (5, 'Ana', 'ana', NULL), (6, 'Edu', 'edu', 5);
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 3001);
INSERT INTO CO_Status_Cotacao (ID_Status_Cotacao, Descricao_Status_Cotacao) VALUES
  (1, 'Não Finalizada'), (2, 'Aguardando Aprovação'), (3, 'Aprovada');
INSERT INTO CO_Status_Cotacao_Item (ID_Status_Cotacao_Item, Descricao_Status_Cotacao_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES
  (8, 1, 'PARAFUSO', 'UN'), (9, 1, 'ARRUELA', 'UN'), (10, 1, 'PORCA', 'UN');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (77, 1, 'ACME', 'Acme Ltda'), (78, 1, 'BETA', 'Beta Ltda'), (79, 1, 'GAMA', 'Gama Ltda');
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, Descricao_Resu_Cond_Pagto) VALUES (2, '30 DDL'), (3, '28/56 DDL');
INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao, Descricao_Geral_Cotacao) VALUES
  (7, 1, 6, 5, 2, 'Fixação'), (8, 1, 6, 5, 2, 'Sem preços');
INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Quantidade_Cotacao_Item, ID_Status_Cotacao_Item) VALUES
  (7, 1, 1, 8, 10, 1), (7, 2, 1, 9, 4, 1), (7, 3, 1, 10, 100, 2), (8, 1, 1, 8, 3, 1);
INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Preco_Unitario_Cotacao, ID_Condicao_Pagamento,
                                      Prazo_de_Entrega, Cotacao_Item_Aprovado) VALUES
  (7, 1, 77, 1, 1234.00, 2, '2025-04-01 00:00:00', 'N'), (7, 2, 77, 1, NULL, 3, '2025-04-20 00:00:00', 'N'),
  (7, 3, 77, 1, 5.00, 3, '2025-05-01 00:00:00', 'N'),
  (7, 1, 78, 1, 1300.00, 2, '2025-04-02 00:00:00', 'N'), (7, 2, 78, 1, 50.00, 3, '2025-04-10 00:00:00', 'N'),
  (7, 3, 78, 1, 4.00, 3, '2025-05-02 00:00:00', 'N'),
  (7, 1, 79, 1, NULL, 2, NULL, 'N'), (7, 2, 79, 1, 50.00, 2, NULL, 'N');
INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, Prazo_Requisicao_Item) VALUES
  (40, 1, 1, '2024-03-10 00:00:00'), (41, 2, 1, '2024-03-05 00:00:00'), (42, 1, 1, '2024-02-01 00:00:00');
INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item, Qtde_Cotacao_Requisicao) VALUES
  (1, 7, 1, 40, 1, 6), (1, 7, 1, 41, 2, 4), (1, 8, 1, 42, 1, 3);
)");

// Shared fixture for the map and the approval tests, signed in as Ana, the approver. Each test
// gets a new session on the same data, so prices and approvals changed by direct SQL in one test
// do not reach the next.
class Mapa : public ::testing::Test {
protected:
    Mapa() : session(kMapa_Fixture, 1, 5) { session.server.grant({"CO_Cotacao_Compra"}); }

    // Shows the window first and moves to the quotation afterwards, while the map's page is still
    // hidden. A test that wants the map must therefore call mostrarMapa after this.
    std::unique_ptr<TfrmCO_Cotacao> abrir(int cotacao)
    {
        auto w = std::make_unique<TfrmCO_Cotacao>(&session.main());
        showWindow(w.get());
        w->cdsCO_Cotacao.locate(QStringLiteral("ID_Cotacao"), vx::Value(qint64(cotacao)));
        return w;
    }
    // Bringing the page to the front is what builds the map. Selecting a page that is already
    // current changes nothing in a QTabWidget, so a test that needs a rebuild this way has to
    // leave the page first; the alternative is to call Montar_Mapa_Concorrencia directly.
    static void mostrarMapa(TfrmCO_Cotacao &w) { w.pcPadrao->setCurrentWidget(w.tbsMapa_Concorrencia); }
    static QStringList linha(const TfrmCO_Cotacao &w, int r) { return w.strgridMapa_Concorrencia->rowTexts(r); }
    // "azul", "aqua" or "" for the cell, as the grid paints it.
    static QString cor(const TfrmCO_Cotacao &w, int r, int c)
    {
        // Asks the grid's own style callback instead of reading pixels. Both background and
        // foreground have to match for a named result; any other valid background comes back as
        // its colour name, so an unexpected colour fails with a readable value rather than passing
        // as uncoloured.
        vx::DBGridCellStyle estilo;
        w.strgridMapa_Concorrencia->onCellStyle(r, c, estilo);
        if (estilo.background == QColor(Qt::blue) && estilo.foreground == QColor(Qt::white))
            return QStringLiteral("azul");
        if (estilo.background == QColor(0, 255, 255) && estilo.foreground == QColor(Qt::black))
            return QStringLiteral("aqua");
        return estilo.background.isValid() ? estilo.background.name() : QString();
    }
    QStringList comandos() { return session.server.commandTexts().filter(QStringLiteral("aprovar_co_cotacao")); }

    ClientSession session;
    Messages messages;
    Modals modals;
};

} // namespace

TEST_F(Mapa, Layout_ItemRowsSupplierColumnsAndTheThreeSummaryRows)
{
    auto w = abrir(7);
    vx::StringGrid *g = w->strgridMapa_Concorrencia;
    EXPECT_EQ(g->columnCount(), 5) << "built only when its page is shown";
    mostrarMapa(*w);

    // Seven rows are two title rows, the active items 1 and 2, and three summary rows. The columns
    // are five for the item followed by one per supplier, so ACME, BETA and GAMA stand in columns
    // 5, 6 and 7.
    EXPECT_EQ(g->fixedRows(), 2);
    EXPECT_EQ(g->fixedColumns(), 0);
    EXPECT_EQ(g->rowCount(), 7);
    EXPECT_EQ(linha(*w, 0), QStringList({"", "", "", "", "", "ACME", "BETA", "GAMA"}));
    EXPECT_EQ(linha(*w, 1), QStringList({"ITEM", "DESCRIÇÃO", "QTDE", "UNID.", "PRAZO", "UNITÁRIO   -   TOTAL", "UNITÁRIO   -   TOTAL",
                                         "UNITÁRIO   -   TOTAL"}));
    // Each price cell holds the unit price and its product with the quantity: 1.234,00 times 10
    // gives 12.340,00. GAMA has a row for item 1 but no price in it, so its cell stays empty.
    // Requisition items 40/1 and 41/2 ask for 10/03 and 05/03, and the earlier date is shown.
    EXPECT_EQ(linha(*w, 2), QStringList({"1", "PARAFUSO", "10,000", "UN", "05/03/2024", " R$ 1.234,00   -    R$ 12.340,00",
                                         " R$ 1.300,00   -    R$ 13.000,00", ""}))
        << "the earliest need date of the requisition items assigned";
    EXPECT_EQ(linha(*w, 3), QStringList({"2", "ARRUELA", "4,000", "UN", "", "", " R$ 50,00   -    R$ 200,00", " R$ 50,00   -    R$ 200,00"}))
        << "no need date without assignments; an unpriced item is empty";
    // The cancelled item has no row, and its prices no part in the totals; dates and conditions
    // are those of the last item each supplier priced.
    EXPECT_EQ(linha(*w, 4), QStringList({"", "", "", "", "TOTAIS:", "R$ 12.340,00", "R$ 13.200,00", "R$ 200,00"}));
    // BETA's last priced active item is 2, hence 10/04 and 28/56 DDL. ACME also has a row for item
    // 2, but without a price, so its item 1 decides: 01/04 and 30 DDL. GAMA priced item 2 without
    // a delivery date, which leaves that cell empty. The cancelled item 3 would have brought dates
    // in May and, for ACME, 500,00 more (100 at 5,00) in the totals.
    EXPECT_EQ(linha(*w, 5), QStringList({"", "", "", "", "PRAZO ENT.:", "01/04/2025", "10/04/2025", ""}));
    EXPECT_EQ(linha(*w, 6), QStringList({"", "", "", "", "COND. PGTO.:", "30 DDL", "28/56 DDL", "30 DDL"}));
    // These are lower limits rather than exact widths, because a column may grow to fit its text
    // and the text width depends on the font.
    const QList<int> larguras = {30, 150, 50, 30, 65, 130, 130, 130};
    for (int c = 0; c < larguras.size(); ++c)
        EXPECT_GE(g->columnWidth(c), larguras[c]) << "column " << c;
    EXPECT_GT(g->columnWidth(5), g->fontMetrics().horizontalAdvance(g->cell(2, 6))) << "widened to its prices";
    EXPECT_EQ(find<QLabel>(w.get(), "lbMenor_Preco")->text(), "Menor Preço");
    EXPECT_EQ(find<QLabel>(w.get(), "lbAprovado_Mapa")->text(), "Aprovado");

    // Another quotation while the page shows: rebuilt; without any price row, no summary rows.
    w->cdsCO_Cotacao.locate(QStringLiteral("ID_Cotacao"), vx::Value(qint64(8)));
    // Three rows are the two titles and one item; with no supplier there is neither a supplier
    // column nor a summary row. The need date still appears because it comes from requisition 42,
    // not from the prices. Going back to quotation 7 checks that the grid also grows again.
    EXPECT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->columnCount(), 5);
    EXPECT_EQ(linha(*w, 2), QStringList({"1", "PARAFUSO", "3,000", "UN", "01/02/2024"}));
    w->cdsCO_Cotacao.locate(QStringLiteral("ID_Cotacao"), vx::Value(qint64(7)));
    EXPECT_EQ(g->rowCount(), 7);
}

TEST_F(Mapa, Colours_LowestPriceAboveZeroBlue_ApprovedAqua)
{
    struct Caso {
        const char *precos; // item 2: ACME, BETA, GAMA (NULL: not priced)
        const char *aprovado;
        QStringList cores;
    };
    // The lowest price is worked out regardless of approval: with ACME approved at 12, BETA's 11
    // is still blue. In the case with 0 and 5 the lowest price is 0, which is not above zero, and
    // the 5 does not take its place, so the row has no blue at all. NULL is different, as it is
    // left out of the comparison.
    const Caso casos[] = {
        {"10, 10, 12", "", {"azul", "azul", ""}},          // a tie: both blue
        {"0, 5, NULL", "", {"", "", ""}},                  // a 0 keeps everybody from blue
        {"10, 10, 12", "78", {"azul", "aqua", ""}},        // approved: aqua, not blue
        {"NULL, 7, 9", "", {"", "azul", ""}},              // an empty price takes no part
        {"12, 11, NULL", "77", {"aqua", "azul", ""}},
    };
    auto w = abrir(7);
    mostrarMapa(*w);
    for (const Caso &caso : casos) {
        const QStringList p = QString::fromLatin1(caso.precos).split(QStringLiteral(", "));
        // The cases share one database, so approvals left by the previous case are cleared first;
        // otherwise its aqua cell would show up in the next one.
        session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'N' WHERE ID_Cotacao = 7;"));
        // Suppliers 77, 78 and 79 take the three values in turn. The value goes into the SQL as
        // text, so NULL reaches the statement as the keyword and clears the price.
        for (int i = 0; i < 3; ++i)
            session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Preco_Unitario_Cotacao = %1 WHERE ID_Cotacao = 7"
                                               " AND ID_Cotacao_Item = 2 AND ID_Terceiro = %2;")
                                    .arg(p[i])
                                    .arg(77 + i));
        if (*caso.aprovado)
            session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'S' WHERE ID_Cotacao = 7"
                                               " AND ID_Cotacao_Item = 2 AND ID_Terceiro = %1;")
                                    .arg(QString::fromLatin1(caso.aprovado)));
        // The data changed behind the window's back while the page was showing, with no change of
        // page or quotation to trigger a rebuild, so the map is rebuilt by hand.
        w->Montar_Mapa_Concorrencia();
        // Grid row 3 is item 2, after two title rows and item 1, and columns 5 to 7 are the
        // suppliers in the order of the case's prices.
        EXPECT_EQ(QStringList({cor(*w, 3, 5), cor(*w, 3, 6), cor(*w, 3, 7)}), caso.cores) << caso.precos << " " << caso.aprovado;
        // Item 1 keeps ACME's lowest price; titles, item columns and summary rows never colour.
        EXPECT_EQ(cor(*w, 2, 5), "azul");
        // The checks cover BETA's higher price for item 1, the last item column, a title row and
        // the totals row, which must stay plain whatever the prices of item 2 are.
        EXPECT_EQ(cor(*w, 2, 6), "");
        EXPECT_EQ(cor(*w, 2, 4), "");
        EXPECT_EQ(cor(*w, 1, 5), "");
        EXPECT_EQ(cor(*w, 4, 5), "");
    }
    // Through the model too, as the view paints it.
    const QModelIndex celula = w->strgridMapa_Concorrencia->model()->index(0, 5);
    // The model counts rows without the two title rows, so its row 0 is grid row 2, item 1; column
    // 5 is ACME in both because there are no fixed columns. The view takes its background from
    // this role, so the callback's colour has to arrive here as well.
    EXPECT_EQ(celula.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::blue));
}

TEST_F(Mapa, AnyNumberOfSuppliersAndItems)
{
    QString sql;
    // Adds 47 items of quantity 1. Together with items 1 and 2 they make 49 active ones, as item 3
    // stays cancelled.
    for (int i = 4; i <= 50; ++i)
        sql += QStringLiteral("INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Quantidade_Cotacao_Item,"
                              " ID_Status_Cotacao_Item) VALUES (7, %1, 1, 8, 1, 1);")
                   .arg(i);
    // Adds 43 suppliers, 100 to 142, which makes 46 with the three already there. A single arg(t)
    // fills every %1 in the supplier's statement, so supplier 142 becomes F142 and Z142.
    for (int t = 100; t < 143; ++t) {
        sql += QStringLiteral("INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (%1, 1, 'F%1', 'Z%1');")
                   .arg(t);
        // Each new supplier prices items 1 to 50, the cancelled item 3 included, at 9. Supplier
        // 142 asks 0.5, which makes it the lowest for every item.
        for (int i = 1; i <= 50; ++i)
            sql += QStringLiteral("INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa,"
                                  " Preco_Unitario_Cotacao, ID_Condicao_Pagamento, Cotacao_Item_Aprovado) VALUES (7, %1, %2, 1, %3, 2, 'N');")
                       .arg(i)
                       .arg(t)
                       .arg(t == 142 ? QStringLiteral("0.5") : QStringLiteral("9"));
    }
    session.server.exec(sql);
    auto w = abrir(7);
    mostrarMapa(*w);
    vx::StringGrid *g = w->strgridMapa_Concorrencia;
    // Asserted rather than expected, because the cells read below lie at the far edge of the grid
    // and would not exist in a smaller one.
    ASSERT_EQ(g->columnCount(), 5 + 46);
    ASSERT_EQ(g->rowCount(), 2 + 49 + 3) << "items 1, 2 and 4 to 50";
    // Column 50 is the last of the 51. F142 stands there although GAMA sorts after it by
    // Nome_Fantasia, so the columns do not follow that name.
    EXPECT_EQ(g->cell(0, 50), "F142");
    // Item 3 has no row, which cancels out part of the offset of the two titles: item 2 is in row
    // 3, item 4 in row 4, and so on to item 50 in row 50. Row 51 is then the totals row.
    EXPECT_EQ(g->cell(50, 0), "50");
    EXPECT_EQ(g->cell(50, 50), " R$ 0,50   -    R$ 0,50");
    EXPECT_EQ(g->cell(51, 50), "R$ 30,50") << "47 items of 1, one of 10 and one of 4 at 0,50";
    EXPECT_EQ(cor(*w, 50, 50), "azul");
    EXPECT_EQ(cor(*w, 50, 49), "");
    // Scrolling to the last cell before grabbing the widget forces the far rows and columns to be
    // painted, not merely stored.
    g->scrollTo(g->model()->index(g->model()->rowCount() - 1, g->model()->columnCount() - 1));
    EXPECT_FALSE(g->grab().isNull()) << "painted, the last cells in view";
}

TEST_F(Mapa, PerItem_PriceCheckCommandAndTheServersAnswers)
{
    // Prepared before the dialog opens so that it reads these prices: GAMA at 0 for the dialog's
    // own check, ACME at 40 for the attempts that reach the server.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Preco_Unitario_Cotacao = 0 WHERE ID_Cotacao = 7"
                                       " AND ID_Cotacao_Item = 2 AND ID_Terceiro = 79;"
                                       "UPDATE CO_Cotacao_Item_Terceiro SET Preco_Unitario_Cotacao = 40 WHERE ID_Cotacao = 7"
                                       " AND ID_Cotacao_Item = 2 AND ID_Terceiro = 77;"));
    TfrmCO_Cotacao_Aprovacao_Por_Item d(&session.main());
    EXPECT_EQ(d.windowTitle(), "Aprovação de Cotação Por Item");
    // The dialog works on what its opener hands over, so the quotation, the item and the people
    // involved are set before it is shown.
    d.setProperty("ID_Cotacao", 7);
    d.setProperty("ID_Cotacao_Item", 2);
    d.setProperty("ID_Comprador", 6);
    d.setProperty("ID_Responsavel_Aprovacao", 5);
    d.setProperty("Descricao_Item", QStringLiteral("ARRUELA"));
    showWindow(&d);
    EXPECT_EQ(d.lbDescricao_Item->text(), "ARRUELA");
    EXPECT_EQ(coluna(d.cdsCotacao_Item_Terceiro, "Nome_Fantasia"), QStringList({"ACME", "BETA", "GAMA"}));
    EXPECT_EQ(d.dbgFornecedores->model()->index(0, 1).data().toString(), "40,00");

    // A price of 0 counts as no price here. The dialog refuses by itself, stays open and sends
    // nothing, which the empty command list proves.
    selectText(d.dbgFornecedores, "GAMA");
    messages.expect(Information, "Impossível executar esta operação! Item sem preço unitário!");
    click(&d, "btnAprovar_Cotacao_Fornecedor");
    messages.verify();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(comandos().isEmpty());

    // Already approved for BETA: refused by the server, the dialog stays.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'S' WHERE ID_Cotacao = 7"
                                       " AND ID_Cotacao_Item = 2 AND ID_Terceiro = 78;"));
    // ACME's price of 40 passes the dialog's check, so this time the command goes out and the
    // refusal is the server's. An approval for another supplier is enough to block the item.
    selectText(d.dbgFornecedores, "ACME");
    messages.expect(Information, "Impossível executar esta operação! Item já aprovado!");
    click(&d, "btnAprovar_Cotacao_Fornecedor");
    messages.verify();
    EXPECT_TRUE(d.isVisible());
    // The command carries the approver, 5, but not the buyer, 6, who was also handed to the
    // dialog.
    EXPECT_EQ(comandos(), QStringList({"<aprovar_co_cotacao><id_cotacao>7</id_cotacao><id_cotacao_item>2</id_cotacao_item>"
                                       "<id_terceiro>77</id_terceiro><id_empresa>1</id_empresa><id_resp_aprovacao>5</id_resp_aprovacao>"
                                       "</aprovar_co_cotacao>"}));
    EXPECT_FALSE(d.Cotacao_Finalizada);

    // The price taken away since the dialog read it: the server refuses, the dialog says so,
    // stays, and shows the price as it is now.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'N' WHERE ID_Cotacao = 7;"
                                       "UPDATE CO_Cotacao_Item_Terceiro SET Preco_Unitario_Cotacao = NULL WHERE ID_Cotacao = 7"
                                       " AND ID_Cotacao_Item = 2 AND ID_Terceiro = 77;"));
    // The message has the same text as the dialog's own check, so the text does not tell who
    // refused. The dialog still held 40 when the button was clicked, and the second command in the
    // list shows that it was the server.
    messages.expect(Information, "Impossível executar esta operação! Item sem preço unitário!");
    click(&d, "btnAprovar_Cotacao_Fornecedor");
    messages.verify();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(comandos().size(), 2);
    // The refusal made the dialog read its rows again: it stays on ACME, and the price it now
    // holds is null.
    EXPECT_EQ(d.cdsCotacao_Item_Terceiro.fieldByName("Nome_Fantasia")->asString(), "ACME");
    EXPECT_TRUE(d.cdsCotacao_Item_Terceiro.fieldByName("Preco_Unitario_Cotacao")->isNull());

    // Approved, the quotation not complete yet (item 1 still open): closes, not finalised.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Preco_Unitario_Cotacao = 40 WHERE ID_Cotacao = 7"
                                       " AND ID_Cotacao_Item = 2 AND ID_Terceiro = 77;"));
    // The reverse situation: the database has 40 again, but the dialog still holds the null price
    // and stops the approval itself. The command count stays at 2.
    messages.expect(Information, "Impossível executar esta operação! Item sem preço unitário!");
    click(&d, "btnAprovar_Cotacao_Fornecedor");
    messages.verify();
    EXPECT_EQ(comandos().size(), 2) << "the dialog's own check, on the price it shows";
    // Once the rows are read again, the dialog's check and the server agree on 40. The row is
    // located explicitly so that the approval goes to ACME whatever row is current after the
    // refresh.
    d.cdsCotacao_Item_Terceiro.refresh();
    d.cdsCotacao_Item_Terceiro.locate(QStringLiteral("ID_Terceiro"), vx::Value(qint64(77)));
    click(&d, "btnAprovar_Cotacao_Fornecedor");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Accepted says that the item was approved; Cotacao_Finalizada says whether that completed the
    // quotation. The two are separate, and here item 1 has no approved supplier yet.
    EXPECT_FALSE(d.property("Cotacao_Finalizada").toBool());
    EXPECT_EQ(session.server.value(QStringLiteral("SELECT ID_Terceiro FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = 7"
                                                  " AND Cotacao_Item_Aprovado = 'S'")),
              "77");
}

TEST_F(Mapa, PerItem_TheLastItemApprovedCompletesTheQuotationInTheWindowAndTheMap)
{
    // Item 1 is approved beforehand for BETA, so item 2 is the last active one still open. BETA's
    // 1.300,00 is not the lowest price for item 1, so aqua in that cell can come only from the
    // approval.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'S' WHERE ID_Cotacao = 7"
                                       " AND ID_Cotacao_Item = 1 AND ID_Terceiro = 78;"));
    auto w = abrir(7);
    mostrarMapa(*w);
    EXPECT_EQ(cor(*w, 2, 6), "aqua");
    EXPECT_EQ(cor(*w, 3, 6), "azul");
    // Leaving the map page matters for the end of the test: when the page is shown again it is
    // rebuilt and picks up the new approval.
    w->pcPadrao->setCurrentWidget(w->tbsFormulario);
    ASSERT_TRUE(w->btnAprovar_Cotacao_Item->isEnabled());
    // The approval dialog is opened for the current item, so the window is moved to item 2 first;
    // its description is checked inside the handler.
    w->cdsCotacao_Item.locate(QStringLiteral("ID_Cotacao_Item"), vx::Value(qint64(2)));
    // The real dialog is used here, driven by the handler while the click on
    // btnAprovar_Cotacao_Item is still waiting. The completion flag is read inside the handler
    // because the dialog is at hand only there. It is true although item 3 has no approval: a
    // cancelled item does not hold the quotation back.
    modals.expect<TfrmCO_Cotacao_Aprovacao_Por_Item>("TfrmCO_Cotacao_Aprovacao_Por_Item", [](TfrmCO_Cotacao_Aprovacao_Por_Item &d) {
        EXPECT_EQ(d.lbDescricao_Item->text(), "ARRUELA");
        selectText(d.dbgFornecedores, "BETA");
        click(&d, "btnAprovar_Cotacao_Fornecedor");
        EXPECT_TRUE(d.Cotacao_Finalizada);
    });
    click(w.get(), "btnAprovar_Cotacao_Item");
    modals.verify();
    // The window has to stay on quotation 7 and show its new status 3 without being reopened. The
    // buttons follow that status: the purchase order becomes available, while renegotiating and
    // approving items do not remain so.
    EXPECT_EQ(w->cdsCO_Cotacao.fieldByName("ID_Cotacao")->asInteger(), 7);
    EXPECT_EQ(w->cdsCO_Cotacao.fieldByName("ID_Status_Cotacao")->asInteger(), 3);
    EXPECT_TRUE(w->btnGerar_Pedido_Compra->isEnabled());
    EXPECT_FALSE(w->btnRenegociar->isEnabled());
    EXPECT_FALSE(w->btnAprovar_Cotacao_Item->isEnabled());
    mostrarMapa(*w);
    EXPECT_EQ(cor(*w, 3, 6), "aqua") << "the map shows the approval, no longer the lowest price";
    w->pcPadrao->setCurrentWidget(w->tbsFormulario);

    // A cancelled item is refused before the dialog opens.
    session.server.exec(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = 2 WHERE ID_Cotacao = 7;"));
    // The status was put back directly in the database, so the window has to read it again before
    // the approval button, disabled just above, can be used.
    w->Aplicar_Selecao_Padrao();
    w->cdsCotacao_Item.locate(QStringLiteral("ID_Cotacao_Item"), vx::Value(qint64(3)));
    // The refusal depends on the item, not on the quotation, which waits for approval again. No
    // dialog is expected, as the message takes its place.
    messages.expect(Information, "Impossível aprovar um item cancelado!");
    click(w.get(), "btnAprovar_Cotacao_Item");
    messages.verify();
}

// The demo's quotation 17601 waits for the demo user: a tie on the discs, a 0 on the gloves, the
// paper cancelled, the discs needed first by the slitter's requisition.
TEST(MapaDemo, TheDemoQuotationShowsATieAZeroAndTheEarliestNeedDate)
{
    // The session starts without the fixture above; createDemo fills the database before the
    // window opens.
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), "DemoSenha1", "1.0.0.0");
    TfrmCO_Cotacao w(&session.main());
    showWindow(&w);
    ASSERT_TRUE(w.cdsCO_Cotacao.locate(QStringLiteral("ID_Cotacao"), vx::Value(qint64(17601))));
    EXPECT_EQ(w.cdsCO_Cotacao.fieldByName("ID_Status_Cotacao")->asInteger(), 2);
    EXPECT_TRUE(w.btnAprovar_Cotacao_Item->isEnabled());
    w.pcPadrao->setCurrentWidget(w.tbsMapa_Concorrencia);
    vx::StringGrid *g = w.strgridMapa_Concorrencia;
    EXPECT_EQ(g->rowTexts(0).mid(5), QStringList({"Ferragens Delta", "Metalúrgica Alfa", "Papelaria Beta"}));
    // Worked out, 60 discs at 11,90 give 714,00 and at 12,40 give 744,00. The first and third
    // suppliers tie for the lowest price.
    EXPECT_EQ(g->rowTexts(2), QStringList({"1", "DISCO DE CORTE 7 POLEGADAS", "60,000", "UN", "24/03/2025", " R$ 11,90   -    R$ 714,00",
                                           " R$ 12,40   -    R$ 744,00", " R$ 11,90   -    R$ 714,00"}));
    // A price of 0 is shown as R$ 0,00, unlike a missing price, whose cell stays empty.
    EXPECT_EQ(g->rowTexts(3), QStringList({"2", "LUVA DE RASPA CANO LONGO (PAR)", "40,000", "PC", "04/04/2025", " R$ 8,90   -    R$ 356,00",
                                           " R$ 0,00   -    R$ 0,00", " R$ 9,50   -    R$ 380,00"}));
    // The totals add both rows: 714 + 356 = 1.070, 744 + 0 = 744 and 714 + 380 = 1.094.
    EXPECT_EQ(g->rowTexts(4).mid(4), QStringList({"TOTAIS:", "R$ 1.070,00", "R$ 744,00", "R$ 1.094,00"}));
    EXPECT_EQ(g->rowCount(), 7) << "the cancelled paper has no row";
    QStringList azuis;
    // Collects the blue cells of the two item rows across the three supplier columns as
    // "row,column", so one comparison covers both the cells that must be blue and those that must
    // not.
    for (int r = 2; r <= 3; ++r)
        for (int c = 5; c <= 7; ++c) {
            vx::DBGridCellStyle estilo;
            g->onCellStyle(r, c, estilo);
            if (estilo.background == QColor(Qt::blue))
                azuis << QStringLiteral("%1,%2").arg(r).arg(c);
        }
    // Both tied disc prices are blue. The glove row adds nothing, because its lowest price is 0
    // and the 8,90 does not step in for it.
    EXPECT_EQ(azuis, QStringList({"2,5", "2,7"}));
}
