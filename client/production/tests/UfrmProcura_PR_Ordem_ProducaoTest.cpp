// The production order search: a criterion is required, the select is built in its order
// with user texts as quoted literals, and the order window takes it as its list (or its
// default list when the search closes without filtering).

#include "client/production/UfrmPR_Ordem_Producao.h"
#include "client/production/UfrmProcura_PR_Ordem_Producao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Order 120 is the only open one; 121 and 122 are finalised, and 122 has another responsible. Only
// 122 has a cut plan, and the quote in its text is doubled here as SQL requires.
const QString kProcuraOPFixture = QStringLiteral(R"(
INSERT INTO PR_Status_Ordem_Producao (ID_Status_Ordem_Producao, Descr_Status_Ordem_Producao) VALUES (1, 'Em Aberto'), (2, 'Finalizada');
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES (5, 1, 'Slitter', 'Corte');
INSERT INTO PR_Tipo_Destino (ID_Tipo_Destino, Descricao_Tipo_Destino) VALUES (1, 'Pedido de Venda'), (3, 'Estoque');
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Resp_Ordem_Producao,
  ID_Status_Ordem_Producao, Data_Ordem_Producao) VALUES
  (120, 1, 'A', 1001, 1, 1, '2024-04-01 08:00:00'), (121, 1, 'A', 1002, 1, 2, '2024-04-02 08:00:00'),
  (122, 1, 'A', 1003, 2, 2, '2024-04-03 08:00:00');
INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, Descricao_Plano_Corte)
  VALUES (122, 1, 1, 'Tiras O''Neil 100 mm');
)");

class ProcuraOP : public RegistroTeste {
protected:
    ProcuraOP() : RegistroTeste(kProcuraOPFixture) { session.server.grant({"PR_Ordem_Producao"}, {170}); }

    Modals modals;
};

// Setting the key from code also sets off the window's reaction to the change; the sales order
// test depends on that.
void escolherChave(vx::DBLookupComboBox *combo, int chave) { combo->setKeyValue(vx::Value(qint64(chave))); }

} // namespace

TEST_F(ProcuraOP, SemCriterio_Avisa_FocoNoLote_ContinuaAberta)
{
    auto w = abrir<TfrmProcura_PR_Ordem_Producao>();
    EXPECT_EQ(w->windowTitle(), "Procura de Ordens de Produção / Beneficiamento");
    // The message is queued before the click, because it comes up while the click is being
    // handled.
    messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->focusWidget(), w->edtLote);
    // A refused filter must leave no select behind, since the caller would take it as its list.
    EXPECT_TRUE(w->Sentenca_SQL.isEmpty());
}

TEST_F(ProcuraOP, Sentenca_NaOrdemDosCriterios_TextosComoLiterais)
{
    // Each case fills a new window and names the exact select it must give. The comparison covers
    // the whole text, so the runs of blanks between the conditions count too.
    struct Caso {
        std::function<void(TfrmProcura_PR_Ordem_Producao &)> preencher;
        const char *sentenca;
    };
    // Status 1 on its own also brings the condition on the responsible, though none was filled in;
    // status 2 in the next case does not.
    const Caso casos[] = {
        {[](TfrmProcura_PR_Ordem_Producao &w) { escolherChave(w.dblkpPR_Status_Ordem_Producao, 1); },
         "Select A.*  From PR_Ordem_Producao A  Where A.ID_Empresa = 1    and A.ID_Status_Ordem_Producao = 1"
         "    and A.ID_Resp_Ordem_Producao = 1"},
        {[](TfrmProcura_PR_Ordem_Producao &w) {
             escolherChave(w.dblkpPR_Status_Ordem_Producao, 2);
             // One field gives two conditions: "a1002" is split into series 'A', put in upper
             // case, and lot number 1002.
             typeText(w.edtLote, "a1002");
             // The blanks around the text are removed and the quote is doubled, so " O'Neil "
             // becomes '%O''Neil%' inside the literal.
             typeText(w.edtPlano_de_Corte, " O'Neil ");
         },
         "Select A.*  From PR_Ordem_Producao A  Where A.ID_Empresa = 1    and A.ID_Status_Ordem_Producao = 2"
         "    and A.Serie_Lote_Inicial = 'A'    and A.ID_Lote_Inicial = 1002"
         "    and A.ID_Ordem_Producao In (Select Distinct B.ID_Ordem_Producao  From PR_Ordem_Producao_Proc_Item B"
         "  Where B.Descricao_Plano_Corte Like '%O''Neil%')"},
        // One finish date passes the criterion test but adds no condition.
        {[](TfrmProcura_PR_Ordem_Producao &w) { w.edtData_Finalizacao_Inicial->setDate(QDate(2024, 4, 1)); },
         "Select A.*  From PR_Ordem_Producao A  Where A.ID_Empresa = 1"},
        {[](TfrmProcura_PR_Ordem_Producao &w) {
             // The two dates include both whole days: the first starts at 00:00:00 and the last
             // ends at 23:59:59, so orders made during April 3 are still found.
             w.edtData_Inicial->setDate(QDate(2024, 4, 2));
             w.edtData_Final->setDate(QDate(2024, 4, 3));
             escolherChave(w.dblkpTipo_Processo, 5);
         },
         "Select A.*  From PR_Ordem_Producao A  Where A.ID_Empresa = 1    and A.Data_Ordem_Producao >= '20240402 00:00:00'"
         "    and A.Data_Ordem_Producao <= '20240403 23:59:59'"
         "    and A.ID_Ordem_Producao In (Select Distinct B.ID_Ordem_Producao  From PR_Ordem_Producao_Processo B"
         "  Where B.ID_Tipo_Processo = 5)"},
    };
    for (const Caso &c : casos) {
        // A new window for each case keeps the criteria of one case from leaking into the next.
        auto w = abrir<TfrmProcura_PR_Ordem_Producao>();
        c.preencher(*w);
        click(w.get(), "btnFiltrar");
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->Sentenca_SQL, QString::fromUtf8(c.sentenca));
        // The order window's side can read the select by property name, so the property must give
        // the same text as the field.
        EXPECT_EQ(w->property("Sentenca_SQL").toString(), w->Sentenca_SQL);
    }
}

TEST_F(ProcuraOP, PedidoDeVenda_SoComTipoDeDestino1)
{
    auto w = abrir<TfrmProcura_PR_Ordem_Producao>();
    EXPECT_FALSE(w->edtPedido_Venda->isVisibleTo(w.get()));
    escolherChave(w->dblkpTipo_Destino, 1);
    EXPECT_TRUE(w->edtPedido_Venda->isVisibleTo(w.get()));
    // Going from 1 to 3 checks that the field is hidden again, not merely hidden at the start.
    escolherChave(w->dblkpTipo_Destino, 3);
    EXPECT_FALSE(w->edtPedido_Venda->isVisibleTo(w.get()));
}

TEST_F(ProcuraOP, FiltroDaOrdem_UsaASentencaDaProcura_FechadaSemFiltrarVoltaAoPadrao)
{
    auto w = abrir<TfrmPR_Ordem_Producao>();
    // With no filter used yet, the default list holds only the open order, 120.
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Producao, "ID_Ordem_Producao"), QStringList({"120"}));
    modals.expect<TfrmProcura_PR_Ordem_Producao>("TfrmProcura_PR_Ordem_Producao", [](TfrmProcura_PR_Ordem_Producao &p) {
        // "Neil" matches "Tiras O'Neil 100 mm" of order 122. That order is finalised and has
        // another responsible, so finding it shows that the search select replaces the default
        // conditions and is not added to them.
        typeText(p.edtPlano_de_Corte, "Neil");
        click(&p, "btnFiltrar");
    });
    click(w.get(), "btnFiltrar");
    modals.verify();
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Producao, "ID_Ordem_Producao"), QStringList({"122"}));

    // The search is closed without a select while the list still shows 122. The list must go back
    // to 120 and not keep the previous result.
    modals.expect<TfrmProcura_PR_Ordem_Producao>("TfrmProcura_PR_Ordem_Producao", [](TfrmProcura_PR_Ordem_Producao &p) { p.reject(); });
    click(w.get(), "btnFiltrar");
    modals.verify();
    EXPECT_EQ(coluna(w->cdsPR_Ordem_Producao, "ID_Ordem_Producao"), QStringList({"120"}));
}
