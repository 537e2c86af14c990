// The loading search (criteria checks in their order, the composed select run on the server, the
// lot normalised) and the loading statuses register.

#include "client/invoicing/UfrmFA_Status_Carregamento.h"
#include "client/invoicing/UfrmProcura_FA_Carregamento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1. Loadings 7 (item on expedition 13: order 500/1 of customer 900, delivered
// 10/02/2024), 8 (no item), 9 (item on expedition 14: lot A/123, processing third party 901),
// 10 of company 2 (item on expedition 15, lot A/123).
const QString kPFC_Fixture = QStringLiteral(R"(
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (500, 1, 900);
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Expedicao, Quantidade_Liberada, ID_Pedido_Venda,
                          ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Terceiro_Processo) VALUES
  (13, 1, NULL, NULL, 1, 1, 500, 1, '2024-02-10 00:00:00', NULL), (14, 1, 'A', 123, 1, 1, NULL, NULL, NULL, 901),
  (15, 2, 'A', 123, 1, 1, NULL, NULL, NULL, NULL);
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_Resp_Inclusao, Calculo_por_Capac_Tot_de_Carga,
                             Fat_Antecipado_Autorizado, Data_Inclusao) VALUES
  (7, 1, 1, 1, 'N', 'N', '2024-01-12 10:00:00'), (8, 1, 1, 1, 'N', 'N', '2024-01-13 10:00:00'),
  (9, 1, 2, 1, 'N', 'N', '2024-01-14 10:00:00'), (10, 2, 1, 1, 'N', 'N', '2024-01-14 10:00:00');
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item) VALUES
  (7, 1, 1, 13, 1, 'TON', 1, 1), (9, 1, 1, 14, 1, 'TON', 1, 1), (10, 1, 2, 15, 1, 'TON', 1, 1);
)");

class ProcuraCarregamento : public RegistroTeste {
protected:
    ProcuraCarregamento() : RegistroTeste(kPFC_Fixture) { session.server.grant({QStringLiteral("FA_Status_Carregamento")}); }

    // Each call builds a new search window, so criteria, result and Sentenca_SQL from an earlier
    // search cannot reach the next one.
    std::unique_ptr<TfrmProcura_FA_Carregamento> procura() { return abrir<TfrmProcura_FA_Carregamento>(); }

    // The loadings the composed select lists, as the loading window opens it.
    QStringList listados(const QString &sentenca)
    {
        vx::ClientDataSet ds{QStringLiteral("cdsPFC")};
        Abrir_Tabela(ds, QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento"), sentenca);
        QStringList ids = coluna(ds, QStringLiteral("ID_Carregamento"));
        // The ids are sorted as text, so "10" would come before "7". Sorting keeps the comparisons
        // independent of row order, since the composed select has no Order By.
        ids.sort();
        return ids;
    }
};

} // namespace

TEST_F(ProcuraCarregamento, NoCriterion_RefusedWithTheFocusOnTheLoadingNumber)
{
    auto w = procura();
    // The focus starts in the lot box so that finding it in edtCarregamento afterwards shows that
    // the refusal moved it there.
    w->edtLote->setFocus();
    messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
    click(w->btnFiltrar);
    messages.verify();
    EXPECT_EQ(w->focusWidget(), w->edtCarregamento);
    EXPECT_TRUE(w->Sentenca_SQL.isEmpty());
    // The select is also read as a Qt property by name, and both routes must agree: empty after a
    // refusal, the same text after an accepted search.
    EXPECT_TRUE(w->property("Sentenca_SQL").toString().isEmpty());
    EXPECT_NE(w->result(), QDialog::Accepted);
}

TEST_F(ProcuraCarregamento, DateRanges_InitialAloneRefusedInOrder_FinalAloneAcceptedAndAddsNothing)
{
    // The pointer to member lets the loop name a date box once and reach it in whichever window
    // the current turn has created.
    struct Caso {
        vx::DBDateEdit *TfrmProcura_FA_Carregamento::*inicial;
        const char *mensagem;
    };
    const Caso casos[] = {{&TfrmProcura_FA_Carregamento::dtpEntrega_Inicial, "Data de Entrega Final deve ser Maior que a Inicial!!!"},
                          {&TfrmProcura_FA_Carregamento::dtpInclusao_Inicial, "Data de Inclusão Final deve ser Maior que a Inicial!!!"},
                          {&TfrmProcura_FA_Carregamento::dtpConclusao_Inicial, "Data de Conclusão Final deve ser Maior que a Inicial!!!"}};
    for (const Caso &c : casos) {
        // A new window per case leaves just one initial date filled. With a shared window, the
        // delivery date of the first turn would still be there and its message would come up again
        // in the later turns.
        auto w = procura();
        ((*w).*c.inicial)->setDate(QDate(2024, 1, 1));
        messages.expect(Information, c.mensagem);
        click(w->btnFiltrar);
        messages.verify();
        EXPECT_TRUE(w->Sentenca_SQL.isEmpty());
    }
    // Delivery and conclusion both wrong: the delivery range is named first.
    auto d = procura();
    // The conclusion range fails by running backwards, from 5 to 4 January, while the delivery
    // range fails by having no final date. A single message is expected although both are wrong.
    d->dtpConclusao_Inicial->setDate(QDate(2024, 1, 5));
    d->dtpConclusao_Final->setDate(QDate(2024, 1, 4));
    d->dtpEntrega_Inicial->setDate(QDate(2024, 1, 5));
    messages.expect(Information, "Data de Entrega Final deve ser Maior que a Inicial!!!");
    click(d->btnFiltrar);
    messages.verify();

    auto w = procura();
    // A final date alone is enough to get past the check for a missing criterion, yet it puts no
    // condition in the select. What remains is the company filter, which loadings 7, 8 and 9 all
    // meet, even 8 with no item.
    w->dtpInclusao_Final->setDate(QDate(2024, 1, 31));
    click(w->btnFiltrar);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->Sentenca_SQL, "Select A.* From FA_Carregamento A Where A.ID_Empresa = 1");
    EXPECT_EQ(w->property("Sentenca_SQL").toString(), w->Sentenca_SQL);
}

TEST_F(ProcuraCarregamento, LoadingNumber_ListsTheLoadingOnlyWhenItHasAnItem)
{
    // Loading 8 exists in company 1, so its empty list comes from the missing item and not from an
    // unknown number.
    for (const auto &[numero, esperado] : {std::pair{"7", QStringList{"7"}}, std::pair{"8", QStringList{}}}) {
        auto w = procura();
        typeText(w->edtCarregamento, QString::fromLatin1(numero));
        click(w->btnFiltrar);
        EXPECT_EQ(listados(w->Sentenca_SQL), esperado) << numero;
    }
}

TEST_F(ProcuraCarregamento, Lot_NormalisedOnLeaving_EntersTheSelectQuoted)
{
    auto w = procura();
    w->edtLote->setFocus();
    typeText(w->edtLote, QStringLiteral("a123"));
    // Moving the focus away triggers the normalisation: "a123" is split into series "A" and number
    // 123, and the box shows the series followed by the number padded to six digits, "A000123".
    w->edtCarregamento->setFocus();
    EXPECT_EQ(w->edtLote->text(), "A000123");
    EXPECT_EQ(w->ID_Lote, 123);
    EXPECT_EQ(w->Serie_Lote, "A");
    click(w->btnFiltrar);
    // The select compares the two parts of the lot, not the text in the box: the number goes in
    // bare without its zeros, and the series in quotes.
    EXPECT_EQ(w->Sentenca_SQL, "Select A.* From FA_Carregamento A Where A.ID_Empresa = 1 and Exists (Select 1 From FA_Carregamento_Item I"
                               " Inner Join PR_Expedicao X On X.ID_Empresa = I.ID_Empresa and X.ID_Expedicao = I.ID_Expedicao"
                               " Where I.ID_Carregamento = A.ID_Carregamento and X.ID_Lote = 123 and X.Serie_Lote = 'A')");
    // Loadings 9 and 10 both carry lot A/123 through expeditions 14 and 15. The condition on
    // ID_Empresa is what keeps 10, of company 2, out of the list.
    EXPECT_EQ(listados(w->Sentenca_SQL), QStringList({"9"}));
    EXPECT_EQ(w->property("Serie_Lote").toString(), "A");
}

TEST_F(ProcuraCarregamento, OrderThirdPartyDeliveryAndStatus_MetThroughTheItems)
{
    // The order's customer when the expedition has no processing third party.
    auto w = procura();
    // Expedition 13 has a null ID_Terceiro_Processo, so loading 7 can be found only through
    // customer 900 of order 500.
    w->ID_Terceiro = 900;
    click(w->btnFiltrar);
    EXPECT_EQ(listados(w->Sentenca_SQL), QStringList({"7"}));

    auto p = procura();
    // The typed "x" is dropped and the digits close up to "5001", an order the fixture does not
    // have. The number is therefore set again to 500 before the search.
    typeText(p->edtPedido_Venda, QStringLiteral("500x1"));
    EXPECT_EQ(p->edtPedido_Venda->text(), "5001");
    p->edtPedido_Venda->setText(QStringLiteral("500"));
    // Order 500 is on expedition 13 with item 1, so asking for item 2 must empty the list. Loading
    // 7 would appear if the item number were ignored.
    p->edtPedido_Venda_Item->setText(QStringLiteral("2"));
    click(p->btnFiltrar);
    EXPECT_EQ(listados(p->Sentenca_SQL), QStringList());

    auto e = procura();
    // Initial and final on the same day are accepted. The final date is extended to 23:59:59, so
    // the range covers that whole day and takes in the delivery stored at 00:00:00.
    e->dtpEntrega_Inicial->setDate(QDate(2024, 2, 10));
    e->dtpEntrega_Final->setDate(QDate(2024, 2, 10));
    escolher(e->dblkpStatus_Carregamento, QStringLiteral("Não Finalizado"));
    click(e->btnFiltrar);
    EXPECT_TRUE(e->Sentenca_SQL.contains(QStringLiteral("X.Data_Entrega_Item_PV between '20240210' and '20240210 23:59:59')")));
    // The status is a condition on the loading itself (A), whereas the delivery date is tested on
    // the expedition (X) reached through the items.
    EXPECT_TRUE(e->Sentenca_SQL.contains(QStringLiteral(" and A.ID_Status_Carregamento = 1")));
    EXPECT_EQ(listados(e->Sentenca_SQL), QStringList({"7"}));
}

// ---- Statuses ----

TEST_F(ProcuraCarregamento, Statuses_CodeTypedOnInsert_AlterKeepsItAndFocusesTheDescription)
{
    auto w = abrir<TfrmFA_Status_Carregamento>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Status de Carregamentos");
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->edtCodigo->isEnabled());
    typeText(w.get(), "dbedtID_Status_Carregamento", "9");
    typeText(w.get(), "dbedtDescr_Status_Carregamento", "Aguardando Doca");
    click(w.get(), "btnconfirmar");
    // The row is read back from the server, which shows that the typed code 9 was stored and not
    // just displayed in the window.
    EXPECT_EQ(servidor("SELECT Descr_Status_Carregamento FROM FA_Status_Carregamento WHERE ID_Status_Carregamento = 9"), "Aguardando Doca");

    click(w.get(), "btnAlterar");
    // The code can be typed only while inserting. On an alteration its box is disabled, so the
    // focus has to go to the description instead.
    EXPECT_FALSE(w->edtCodigo->isEnabled());
    EXPECT_EQ(w->focusWidget(), find<QWidget>(w.get(), "dbedtDescr_Status_Carregamento"));
    click(w.get(), "btnCancelar");
}
