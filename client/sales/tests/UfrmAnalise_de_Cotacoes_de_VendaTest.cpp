// The quotation analysis: the list from the search's analysis query (a search left without
// filtering keeps it), the title-click sort, the quotation viewed by double-click and read again,
// "Visualizar Cotação" and the printed list in the grid's order.

#include "client/sales/UfrmAnalise_de_Cotacoes_de_Venda.h"
#include "client/sales/UfrmProcura_VD_Cotacao.h"
#include "client/sales/UfrmVD_Cotacao_Sem_Lucratividade.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBGrid.h"

#include <QToolButton>

using namespace vx::test;

namespace {

const QString kAnaliseCotacoesFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais) VALUES (1, 55);
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante) VALUES (7, 1, 'Sul Repr.'), (9, 1, 'Norte Repr.');
INSERT INTO VD_Status_Cotacao (ID_Status_Cotacao_Venda, Descr_Status_Cotacao_Venda) VALUES (1, 'Aberta'), (2, 'Cancelada');
INSERT INTO VD_Motivo_Cancelamento (ID_Empresa, ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento) VALUES (1, 3, 'Preço');
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, Razao_Social_do_Cliente, Descricao_Material_Cotacao, ID_Representante,
  ID_Status_Cotacao_Venda, Quantidade_Cotacao_Item_CT, Valor_Unitario_Item_CT, Data_Emissao_CT, ID_Motivo_Cancelamento) VALUES
  (701, 1, 'Beta', 'Chapa', 7, 1, 3, 7.1, '2024-05-02 10:00:00', NULL),
  (702, 1, 'Alfa', 'Bobina', 9, 2, 5, 6.2, '2024-05-03 10:00:00', 3),
  (703, 1, 'Gama', 'Tira', 7, 1, 1.5, 8, '2024-05-04 10:00:00', NULL);
)");

const QString kAnaliseSelect = QStringLiteral(
    "Select A.ID_Cotacao_Venda, A.Razao_Social_do_Cliente, A.Descricao_Material_Cotacao, Q.Descricao_Qualidade_Material,"
    " A.Quantidade_Cotacao_Item_CT, A.Valor_Unitario_Item_CT, R.Nome_Razao_Representante, S.Descr_Status_Cotacao_Venda,"
    " M.Descr_Motivo_Cancelamento, A.Data_Emissao_CT From VD_Cotacao A"
    " Left Join CQ_Qualidade_Material Q On Q.ID_Qualidade_Material = A.ID_Qualidade_Material_CT"
    " Left Join PG_Representante R On R.ID_Representante = A.ID_Representante"
    " Left Join VD_Status_Cotacao S On S.ID_Status_Cotacao_Venda = A.ID_Status_Cotacao_Venda"
    " Left Join VD_Motivo_Cancelamento M On M.ID_Empresa = A.ID_Empresa And M.ID_Motivo_Cancelamento = A.ID_Motivo_Cancelamento"
    " Where A.ID_Empresa = 1");

class AnaliseCotacoes : public RegistroTeste {
protected:
    AnaliseCotacoes() : RegistroTeste(kAnaliseCotacoesFixture, 1, 5) { session.server.grant({"VD_Analise_Cotacao"}); }
    ~AnaliseCotacoes() override
    {
        vx::registerWindow<TfrmProcura_VD_Cotacao>(QStringLiteral("TfrmProcura_VD_Cotacao"));
        vx::registerWindow<TfrmVD_Cotacao_Sem_Lucratividade>(QStringLiteral("TfrmVD_Cotacao_Sem_Lucratividade"));
    }

    // The search answers with the select given (empty: left without filtering).
    void procuraResponde(const QString &sentenca)
    {
        modals.expect("TfrmProcura_VD_Cotacao", [sentenca](QWidget &j) {
            EXPECT_TRUE(j.property("Filtro_para_Analise_de_Cotacoes").toBool());
            j.setProperty("Sentenca_SQL", sentenca);
            accept(j);
        });
    }

    vx::Field *campo(TfrmAnalise_de_Cotacoes_de_Venda &w, const char *nome) { return w.cdsVD_Cotacao.fieldByName(QString::fromLatin1(nome)); }

    JanelaSubstituta procura{QStringLiteral("TfrmProcura_VD_Cotacao")};
    JanelaSubstituta cotacao{QStringLiteral("TfrmVD_Cotacao_Sem_Lucratividade")};
    Modals modals;
};

} // namespace

TEST_F(AnaliseCotacoes, Lista_OrdenacaoPorTitulo_AlternaEReiniciaNoFiltro_ProcuraAbandonadaMantem)
{
    TfrmAnalise_de_Cotacoes_de_Venda w(&session.main());
    procuraResponde(kAnaliseSelect);
    showWindow(&w);
    modals.verify();
    EXPECT_EQ(w.windowTitle(), "Cotações de Vendas");
    EXPECT_EQ(coluna(w.cdsVD_Cotacao, "ID_Cotacao_Venda"), QStringList({"701", "702", "703"}));
    EXPECT_EQ(campo(w, "Descr_Motivo_Cancelamento")->asString(), "");

    vx::Field *cliente = campo(w, "Razao_Social_do_Cliente");
    w.dbgVD_Cotacao->onTitleClick(cliente);
    EXPECT_EQ(coluna(w.cdsVD_Cotacao, "Razao_Social_do_Cliente"), QStringList({"Alfa", "Beta", "Gama"}));
    EXPECT_EQ(cliente->asString(), "Alfa") << "on the first row";
    w.dbgVD_Cotacao->onTitleClick(cliente);
    EXPECT_EQ(coluna(w.cdsVD_Cotacao, "Razao_Social_do_Cliente"), QStringList({"Gama", "Beta", "Alfa"}));
    w.dbgVD_Cotacao->onTitleClick(cliente);
    EXPECT_EQ(coluna(w.cdsVD_Cotacao, "Razao_Social_do_Cliente"), QStringList({"Alfa", "Beta", "Gama"}));
    w.dbgVD_Cotacao->onTitleClick(cliente);
    w.dbgVD_Cotacao->onTitleClick(campo(w, "Quantidade_Cotacao_Item_CT"));
    EXPECT_EQ(coluna(w.cdsVD_Cotacao, "ID_Cotacao_Venda"), QStringList({"703", "701", "702"})) << "another title: ascending";

    procuraResponde(QString());
    click(w.btnFiltrar);
    EXPECT_EQ(coluna(w.cdsVD_Cotacao, "ID_Cotacao_Venda"), QStringList({"703", "701", "702"})) << "left without filtering";
    EXPECT_EQ(w.Sentenca_SQL, kAnaliseSelect);

    procuraResponde(kAnaliseSelect + QStringLiteral(" and A.ID_Representante = 7"));
    click(w.btnFiltrar);
    EXPECT_EQ(coluna(w.cdsVD_Cotacao, "ID_Cotacao_Venda"), QStringList({"701", "703"})) << "the sort is dropped";
    EXPECT_TRUE(w.Campo_Ordenado_Anterior.isEmpty());
}

TEST_F(AnaliseCotacoes, DuploClique_AbreACotacao_RelêComAMesmaSentencaEFicaNela_VisualizarNaoRelê)
{
    TfrmAnalise_de_Cotacoes_de_Venda w(&session.main());
    procuraResponde(kAnaliseSelect);
    showWindow(&w);
    w.dbgVD_Cotacao->onTitleClick(campo(w, "Razao_Social_do_Cliente"));
    ASSERT_TRUE(w.cdsVD_Cotacao.locate(QStringLiteral("ID_Cotacao_Venda"), vx::Value(703)));
    modals.expect("TfrmVD_Cotacao_Sem_Lucratividade", [this](QWidget &j) {
        EXPECT_EQ(j.property("ID_Cotacao_Atual").toInt(), 703);
        session.server.exec(QStringLiteral("UPDATE VD_Cotacao SET ID_Status_Cotacao_Venda = 2 WHERE ID_Cotacao_Venda = 703"));
    });
    w.dbgVD_Cotacao->onDoubleClick();
    modals.verify();
    EXPECT_EQ(campo(w, "ID_Cotacao_Venda")->asInteger(), 703);
    EXPECT_EQ(campo(w, "Descr_Status_Cotacao_Venda")->asString(), "Cancelada");
    EXPECT_EQ(coluna(w.cdsVD_Cotacao, "ID_Cotacao_Venda"), QStringList({"701", "702", "703"})) << "read again without the sort";

    modals.expect("TfrmVD_Cotacao_Sem_Lucratividade", [this](QWidget &j) {
        EXPECT_EQ(j.property("ID_Cotacao_Atual").toInt(), 703);
        session.server.exec(QStringLiteral("UPDATE VD_Cotacao SET ID_Status_Cotacao_Venda = 1 WHERE ID_Cotacao_Venda = 703"));
    });
    click(w.btnVisualizar_Cotacao);
    modals.verify();
    EXPECT_EQ(campo(w, "Descr_Status_Cotacao_Venda")->asString(), "Cancelada") << "no reload";
}

TEST_F(AnaliseCotacoes, ListaVazia_VisualizarNada_Imprimir_NaOrdemDaGrade)
{
    TfrmAnalise_de_Cotacoes_de_Venda vazia(&session.main());
    procuraResponde(kAnaliseSelect + QStringLiteral(" and A.ID_Cotacao_Venda = 0"));
    showWindow(&vazia);
    click(vazia.btnVisualizar_Cotacao); // nothing opens
    vazia.dbgVD_Cotacao->onDoubleClick();

    TfrmAnalise_de_Cotacoes_de_Venda w(&session.main());
    procuraResponde(kAnaliseSelect);
    showWindow(&w);
    w.dbgVD_Cotacao->onTitleClick(campo(w, "Razao_Social_do_Cliente"));
    modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &v) {
        const auto &pagina = v.model().page(0);
        EXPECT_EQ(pagina.text("qrlTitulo"), "Análise de Cotações");
        EXPECT_EQ(pagina.text("qrlRepresentante"), "Representante");
        EXPECT_EQ(pagina.text("qrlValor_Unitario"), "Vlr. Unitário");
        EXPECT_EQ(pagina.texts("qrdbCliente"), QStringList({"Alfa", "Beta", "Gama"}));
        EXPECT_EQ(pagina.texts("qrdbQuantidade"), QStringList({"5,000", "3,000", "1,500"}));
        EXPECT_GT(pagina.size.width(), pagina.size.height()) << "landscape";
        reject(v);
    });
    click(w.btnImprimir);
    modals.verify();
    EXPECT_EQ(w.cdsVD_Cotacao.recNo(), 1) << "the window's cursor is its own";
}
