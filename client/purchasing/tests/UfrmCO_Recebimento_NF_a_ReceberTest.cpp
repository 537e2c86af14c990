// The supplier invoices awaiting receipt: the last 120 days by the server's clock, the
// processing series left out, an invoice whose receipt no longer counts offered again, the
// node texts, what a double click chooses, and a second activation.

#include "client/purchasing/UfrmCO_Recebimento_NF_a_Receber.h"
#include "client/shell/tests/RegistroTeste.h"

#include "server/core/dialect/SqlDialect.h"
#include "tests/support/Ui.h"

#include <QLabel>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Noon matters here: 120 days back falls in the middle of 09/01/2024, so two invoices of that same
// day land on either side of the limit, 9107 at 13:00 inside and 9100 at 11:00 outside. A
// comparison by date alone would take both or neither.
const QDateTime kNF_Agora(QDate(2024, 5, 8), QTime(12, 0));

// Supplier 3003's lots in company 1 (the server's clock is 08/05/2024 12:00, 120 days before
// is 09/01/2024 12:00): invoice 9101 of 10/01 with two lots, 9107 of 09/01 13:00, 9100 of
// 09/01 11:00 (too old), 9102 "OP" and 9103 "OS", 9104 without series, 9105 whose receipt is
// in status 3, 9106 whose receipt is being entered; a lot of another supplier and one of
// company 2.
const QString kNF_Fixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (3003, 1, 'Usinas Siderúrgicas'), (3004, 1, 'Outra');
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (2702, 'BOBINA SAE 1008', 'TON');
INSERT INTO CO_Status_Recebimento (ID_Status_Recebimento, Descricao_Status_Recebimento) VALUES (1, 'Em Digitação'), (3, 'Cancelado');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Quantidade_Lote, ID_Fornecedor, Serie_NF_Recebimento,
  Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento) VALUES
  (1, 'A', 4001, 2702, 'BOBINA 1,50 X 1200', 12.5, 3003, '1', 9101, '2024-01-10 00:00:00'),
  (1, 'A', 4002, 2702, 'BOBINA 2,00 X 1200', NULL, 3003, '1', 9101, '2024-01-10 00:00:00'),
  (1, 'A', 4007, 2702, 'BOBINA 3,00', 1, 3003, '1', 9107, '2024-01-09 13:00:00'),
  (1, 'A', 4000, 2702, 'BOBINA VELHA', 1, 3003, '1', 9100, '2024-01-09 11:00:00'),
  (1, 'A', 4102, 2702, 'BENEFICIADA', 1, 3003, 'OP', 9102, '2024-03-01 00:00:00'),
  (1, 'A', 4103, 2702, 'SERVICO', 1, 3003, 'OS', 9103, '2024-03-01 00:00:00'),
  (1, 'B', 4104, 2702, 'SEM SERIE', 2, 3003, NULL, 9104, '2024-03-02 00:00:00'),
  (1, 'A', 4105, 2702, 'RECEBIMENTO CANCELADO', 1, 3003, '1', 9105, '2024-03-05 00:00:00'),
  (1, 'A', 4106, 2702, 'EM RECEBIMENTO', 1, 3003, '1', 9106, '2024-03-06 00:00:00'),
  (1, 'A', 4201, 2702, 'OUTRO FORNECEDOR', 1, 3004, '1', 9201, '2024-03-06 00:00:00'),
  (2, 'A', 4202, 2702, 'OUTRA EMPRESA', 1, 3003, '1', 9202, '2024-03-06 00:00:00');
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
  Data_Emissao_NF_Receb, ID_Status_Recebimento) VALUES (21, 1, 3003, 3003, '1', 9105, '2024-03-05 00:00:00', 3),
  (22, 1, 3003, 3003, '1', 9106, '2024-03-06 00:00:00', 1);
)");

// Each test opens its own window over a fresh fixture, with the server's clock held still from
// constructor to destructor.
class NF_a_Receber : public RegistroTeste {
protected:
    NF_a_Receber() : RegistroTeste(kNF_Fixture, 1, 1)
    {
        session.server.grant({"CO_Recebimento"});
        // The clock has to be set before a window opens, because the 120 days are counted back
        // from it. With the real clock the fixture's 2024 invoices would all be too old.
        vx::sql::setClock([] { return kNF_Agora; });
    }
    // The clock is set through a free function and not through the session, so it would outlive
    // this object. The empty function takes the fixed time out again before another test runs.
    ~NF_a_Receber() override { vx::sql::setClock({}); }

    // Supplier and name go in as properties before the window is shown, since the tree is already
    // filled for them when this returns. The caller owns the window, which is destroyed at the end
    // of the test body, before the session.
    std::unique_ptr<TfrmCO_Recebimento_NF_a_Receber> abrir()
    {
        auto w = std::make_unique<TfrmCO_Recebimento_NF_a_Receber>(&session.main());
        w->setProperty("ID_Fornecedor", 3003);
        w->setProperty("Razao_Social", QStringLiteral("Usinas Siderúrgicas"));
        showWindow(w.get());
        return w;
    }
    // Reads the invoice nodes only, in display order; their lots are children and are not counted.
    static QStringList notas(QTreeWidget *arvore)
    {
        QStringList textos;
        for (int i = 0; i < arvore->topLevelItemCount(); ++i)
            textos << arvore->topLevelItem(i)->text(0);
        return textos;
    }
    Modals modals;
};

} // namespace

TEST_F(NF_a_Receber, OffersTheInvoicesOfTheLast120DaysWithoutAReceiptThatCounts)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Notas Fiscais à serem recebidas");
    EXPECT_EQ(w->lbFornecedor->text(), "Usinas Siderúrgicas");
    // The order is by issue date and not by number, so 9107 comes before 9101. The number is
    // padded to seven digits, and the NULL series of 9104 leaves an empty text between its two
    // spaces. Of the supplier's other lots in company 1, 9100 is too old, 9102 and 9103 are
    // processing series, and 9106 has a receipt in status 1.
    EXPECT_EQ(notas(w->TreeNF), QStringList({"Data Emissão: 09/01/2024 - Serie: 1 - NF.: 0009107",
                                             "Data Emissão: 10/01/2024 - Serie: 1 - NF.: 0009101",
                                             "Data Emissão: 02/03/2024 - Serie:  - NF.: 0009104",
                                             "Data Emissão: 05/03/2024 - Serie: 1 - NF.: 0009105"}));
    QTreeWidgetItem *nf = w->TreeNF->topLevelItem(1);
    ASSERT_EQ(nf->childCount(), 2);
    // The lot's series and its number padded to six digits are joined, so 'A' and 4001 give
    // A004001. Quantities have three decimals and a comma, and the NULL of lot 4002 is shown as
    // zero.
    EXPECT_EQ(nf->child(0)->text(0), "Lote: A004001 - BOBINA 1,50 X 1200 - Qtde.: 12,500");
    EXPECT_EQ(nf->child(1)->text(0), "Lote: A004002 - BOBINA 2,00 X 1200 - Qtde.: 0,000");
    EXPECT_EQ(w->TreeNF->topLevelItem(2)->child(0)->text(0), "Lote: B004104 - SEM SERIE - Qtde.: 2,000");

    // Activated again: each invoice once.
    activate(w.get());
    // The activation and this direct call both go through a tree that is already filled. Four
    // nodes at the end mean that neither appended a second set.
    w->refill();
    EXPECT_EQ(w->TreeNF->topLevelItemCount(), 4);
}

TEST_F(NF_a_Receber, OnlyAnInvoiceNodeIsChosen)
{
    auto w = abrir();
    // Selection and current item are both cleared, so that the invalid index below finds no node
    // left to fall back on.
    w->TreeNF->clearSelection();
    w->TreeNF->setCurrentItem(nullptr);
    messages.expect(Information, "Favor selecionar uma nota fiscal!");
    doubleClick(w->TreeNF, QModelIndex());
    messages.verify();

    // A lot node gets a different text from no node at all. The window stays open and the chosen
    // number stays 0, so the user can try again.
    messages.expect(Information, "Selecione uma nota fiscal!");
    doubleClick(w->TreeNF, w->TreeNF->indexFromItem(w->TreeNF->topLevelItem(1)->child(0)));
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->NF_Selecionada, 0);

    doubleClick(w->TreeNF, w->TreeNF->indexFromItem(w->TreeNF->topLevelItem(1)));
    EXPECT_FALSE(w->isVisible());
    // The choice is read after the window has closed. The object is still alive in the pointer,
    // and the three properties must keep their values until the caller has taken them.
    EXPECT_EQ(w->property("NF_Selecionada").toInt(), 9101);
    EXPECT_EQ(w->property("Serie_NF_Selecionada").toString(), "1");
    EXPECT_EQ(w->property("Data_Emissao_NF_Selecionada").toDateTime(), QDateTime(QDate(2024, 1, 10), QTime(0, 0)));

    // Closed otherwise: nothing chosen.
    auto outra = abrir();
    outra->reject();
    // Number 0 and an invalid date are how a caller recognises that nothing was chosen.
    EXPECT_EQ(outra->property("NF_Selecionada").toInt(), 0);
    EXPECT_FALSE(outra->property("Data_Emissao_NF_Selecionada").toDateTime().isValid());
}
