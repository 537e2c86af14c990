// Pending requisitions: what quotations still leave of each approved item (a reproved
// quotation leaves it all), the cost centre with its group, the report button of the listing,
// and the inclusion mode: only items of the quotation's kind, the command a double-click sends
// (product or description) and the row gone after the reload; outside it a double-click does
// nothing.

#include "client/purchasing/UfrmPosicao_Requisicoes_Pendentes.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBGrid.h"

#include <QHeaderView>
#include "server/demo/Demo.h"

#include <QPushButton>

using namespace vx::test;

namespace {

// Requisition 12 (approved, Bruno Lima's): item 1 taken whole by live quotation 8, item 2 only by
// reproved quotation 9, item 3 a service; requisition 13 waits for approval. Quotation 7 (the
// demo user's) has an active product item, quotation 10 an active service item.
const QString kPRP_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (5, 'Bruno Lima', 'bruno');
INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, Descr_Centro_Custo_Grupo) VALUES (1, 'ADMINISTRAÇÃO');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Centro_Custo_Grupo, Descricao_CC) VALUES (10, 1, 'TI');
INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (40, 'PAPEL A4', 'CX');
INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, ID_Resp_Requisicao, ID_Status_Requisicao) VALUES (12, 1, 5, 3), (13, 1, 5, 2);
INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Produto, Descricao_Requisicao_Item, Quantidade_Necessaria,
  Prazo_Requisicao_Item, ID_Centro_Custo, ID_Status_Requisicao_Item, Observacao_Aplicacao_Item) VALUES
  (12, 1, 1, 40, NULL, 4, '2024-02-01', 10, 1, NULL), (12, 2, 1, 40, NULL, 6, '2024-02-10', 10, 1, 'Almoxarifado'),
  (12, 3, 1, NULL, 'MANUTENÇÃO AR CONDICIONADO', 1, '2024-02-05', 10, 1, 'Sala de TI'), (13, 1, 1, 40, NULL, 2, '2024-02-01', 10, 1, NULL);
INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, ID_Status_Cotacao) VALUES (7, 1, 1, 1), (8, 1, 1, 1), (9, 1, 1, 5), (10, 1, 1, 1);
INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item, Quantidade_Cotacao_Item,
  ID_Status_Cotacao_Item) VALUES (7, 1, 1, 40, NULL, 1, 1), (8, 1, 1, 40, NULL, 4, 1), (9, 1, 1, 40, NULL, 6, 1),
  (10, 1, 1, NULL, 'LIMPEZA', 1, 1);
INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa) VALUES (7, 1, 77, 1);
INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item, Qtde_Cotacao_Requisicao)
  VALUES (1, 8, 1, 12, 1, 4), (1, 9, 1, 12, 2, 6);
)");

// Fixture for the list of pending requisitions. The window has two modes, a plain listing with a
// report and the inclusion of items in a quotation, and abrirEm() chooses between them.
class PosicaoRequisicoesPendentes : public RegistroTeste {
protected:
    PosicaoRequisicoesPendentes() : RegistroTeste(kPRP_Fixture) { session.server.grant({"CO_Cotacao_Compra", "Requisicao_Pendente"}); }
    Modals modals;

    // With 0 the window opens as a plain listing. With a quotation number it opens in inclusion
    // mode, and both properties are set before it is shown, because the mode decides which rows
    // are loaded and whether the report button appears.
    std::unique_ptr<TfrmPosicao_Requisicoes_Pendentes> abrirEm(int cotacao)
    {
        auto w = std::make_unique<TfrmPosicao_Requisicoes_Pendentes>(&session.main());
        if (cotacao > 0) {
            w->setProperty("Incluir_Item_em_Cotacao", true);
            w->setProperty("ID_Cotacao", cotacao);
        }
        showWindow(w.get());
        return w;
    }

    // The exact command expected for an item of requisition 12; item is the complete element for
    // the product or the description. The number is replaced first, then the three texts in a
    // single call, so that a percent sign inside one text could not be taken for the place of
    // another.
    QString inclusao(int cotacao, const QString &item, const QString &quantidade, const QString &requisicaoItem)
    {
        return QStringLiteral("<inserir_co_cotacao_item><id_cotacao>%1</id_cotacao><id_empresa>1</id_empresa>%2"
                              "<quantidade_cotacao_item>%3</quantidade_cotacao_item><id_requisicao>12</id_requisicao>"
                              "<id_requisicao_item>%4</id_requisicao_item></inserir_co_cotacao_item>")
            .arg(cotacao)
            .arg(item, quantidade, requisicaoItem);
    }
};

} // namespace

TEST_F(PosicaoRequisicoesPendentes, Listagem_PendenteMenosCotacoesVivas_CentroDeCustoERelatorio)
{
    auto w = abrirEm(0);
    EXPECT_EQ(w->windowTitle(), "Requisições Pendentes");
    vx::ClientDataSet &ds = w->cdsRequisicoes_Pendentes;
    // Item 3 is due on 5 February and item 2 on the 10th, hence this order. Item 1 needs 4 and
    // quotation 8 holds 4, so nothing of it is left.
    EXPECT_EQ(coluna(ds, "ID_Requisicao_Item"), QStringList({"3", "2"})) << "by deadline; item 1 taken whole, requisition 13 not approved";
    EXPECT_EQ(coluna(ds, "Descricao_Item"), QStringList({"MANUTENÇÃO AR CONDICIONADO", "PAPEL A4"}));
    EXPECT_EQ(coluna(ds, "Descricao_CC_Formatado"), QStringList({"ADMINISTRAÇÃO - TI", "ADMINISTRAÇÃO - TI"}));
    EXPECT_EQ(coluna(ds, "Descricao_Entidade"), QStringList({"Bruno Lima", "Bruno Lima"}));
    // The last row is item 2, which needs 6. Quotation 9 also holds 6 but has status 5, so it is
    // not deducted and 6 remain.
    ds.last();
    EXPECT_EQ(ds.fieldByName("Quantidade_Pendente")->asDecimal(), vx::Decimal(6)) << "a reproved quotation leaves it all";
    EXPECT_TRUE(w->btnRelatorio->isVisible());
    // A title sorts by its column; the report lists the rows under the window's caption.
    emit w->dbgRequisicoes_Pendentes->horizontalHeader()->sectionClicked(w->dbgRequisicoes_Pendentes->columnOf("Observacao_Aplicacao_Item"));
    // The click on the title reverses the two rows, so this order cannot be left over from the
    // sorting by deadline.
    EXPECT_EQ(coluna(ds, "ID_Requisicao_Item"), QStringList({"2", "3"})) << "Almoxarifado before Sala de TI";
    vx::report::Page pagina;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        // The page is copied while the preview is open, since the checks run after it has been
        // dismissed.
        pagina = p.model().page(0);
        reject(p);
    });
    click(w.get(), "btnRelatorio");
    modals.verify();
    EXPECT_EQ(pagina.text("lblTitulo"), "Requisições Pendentes");
    // In the listing mode the double-click must neither send a command nor remove a row.
    doubleClick(w->dbgRequisicoes_Pendentes, w->dbgRequisicoes_Pendentes->model()->index(0, 0));
    EXPECT_TRUE(session.server.commandTexts("inserir_co_cotacao_item").isEmpty());
    EXPECT_EQ(ds.recordCount(), 2);
}

TEST_F(PosicaoRequisicoesPendentes, Inclusao_SoItensDoTipoDaCotacao_ComandoERecarga)
{
    // The active item of quotation 7 is product 40, so the service of item 3 is filtered out and
    // only item 2 remains.
    auto w = abrirEm(7);
    vx::ClientDataSet &ds = w->cdsRequisicoes_Pendentes;
    EXPECT_FALSE(w->btnRelatorio->isVisible());
    ASSERT_EQ(coluna(ds, "ID_Requisicao_Item"), QStringList({"2"})) << "a quotation of products takes products";
    doubleClick(w->dbgRequisicoes_Pendentes, w->dbgRequisicoes_Pendentes->model()->index(0, 0));
    // The command takes the whole pending quantity, 6, from the row.
    EXPECT_EQ(session.server.commandTexts("inserir_co_cotacao_item"),
              QStringList({inclusao(7, "<id_produto>40</id_produto>", "6", "2")}));
    // The list was loaded again after the command: 6 needed less 6 now in quotation 7 leaves
    // nothing.
    EXPECT_EQ(ds.recordCount(), 0) << "the included item is no longer pending";
    // The server numbered the new item 2, after the existing item 1, and gave it status 1.
    EXPECT_EQ(servidor("SELECT ID_Produto || '/' || ID_Status_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = 7 AND ID_Cotacao_Item = 2"),
              "40/1");

    // The new window is created before the assignment destroys the old one. From here on ds refers
    // to a dataset that no longer exists, so the lines below go through w instead.
    w = abrirEm(10);
    ASSERT_EQ(coluna(w->cdsRequisicoes_Pendentes, "ID_Requisicao_Item"), QStringList({"3"})) << "a quotation of services takes services";
    doubleClick(w->dbgRequisicoes_Pendentes, w->dbgRequisicoes_Pendentes->model()->index(0, 0));
    // Both inclusions are on record, so the last command is compared. A service has no product
    // number and is sent by its description.
    EXPECT_EQ(session.server.commandTexts("inserir_co_cotacao_item").last(),
              inclusao(10, "<descricao_item>MANUTENÇÃO AR CONDICIONADO</descricao_item>", "1", "3"));
    EXPECT_EQ(w->cdsRequisicoes_Pendentes.recordCount(), 0);
    messages.verify();
}

// The demo's pending requisition 17700: paper partly in a quotation waiting for approval, discs
// only in a reproved one; requisition 17304's discs, taken whole by a live quotation, are absent.
TEST(PosicaoRequisicoesPendentes_Demo, PartlyAssignedAndReprovedOnly)
{
    // Does without the fixture because the demo supplies its own data, which must be in place
    // before the window loads its list.
    ClientSession session(QString(), 1, 1);
    vx::server::createDemo(session.server.core(), QStringLiteral("DemoSenha1"), QStringLiteral("1.0.0.0"));
    auto w = std::make_unique<TfrmPosicao_Requisicoes_Pendentes>(&session.main());
    showWindow(w.get());
    vx::ClientDataSet &ds = w->cdsRequisicoes_Pendentes;
    QStringList pendentes;
    // Turns each row into requisition/item followed by the pending quantity, for example "17700/1
    // 7", so that one comparison covers all three.
    for (ds.first(); !ds.eof(); ds.next())
        pendentes << ds.fieldByName("ID_Requisicao")->asString() + "/" + ds.fieldByName("ID_Requisicao_Item")->asString() + " "
                         + vx::xmlNumber(ds.fieldByName("Quantidade_Pendente")->asDecimal());
    // On a list, contains() needs an entry equal to the whole text, so the quantity must match
    // too.
    EXPECT_TRUE(pendentes.contains("17700/1 7")) << pendentes.join(", ").toStdString();
    EXPECT_TRUE(pendentes.contains("17700/2 4")) << pendentes.join(", ").toStdString();
    // Here the search is within the joined text and leaves out the quantity, so the item would be
    // found whatever amount was pending.
    EXPECT_FALSE(pendentes.join(",").contains("17304/1")) << pendentes.join(", ").toStdString();
}
