// Requisition items assigned to quotation items: the available quantity, the pending list of
// the item's product, the assignment rules with the exact command, removal, and the quotation
// statuses that forbid changes.

#include "client/purchasing/UfrmCO_Cotacao_Requisicao.h"
#include "client/purchasing/UfrmCO_Cotacao_Requisicao_Pendente.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"

#include <QLabel>
#include <QPushButton>

using namespace vx::test;

namespace {

// Quotation 7 (not finalised, Ana's): item 1 of 10 PARAFUSO, item 2 a service, item 3 of 4
// PARAFUSO. Edu's approved requisition 12: item 2 needs 6 PARAFUSO, item 3 needs 10 of which
// quotation 8 takes 8, item 4 a service, item 5 cancelled; item 6 needs 3 LIXA. Requisition 13
// waits for approval. Quotation 14 was reproved: what it took of item 12/2 is pending again.
const QString kCRQ_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Beto', 'beto'), (5, 'Ana', 'ana'), (6, 'Edu', 'edu');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES (8, 1, 'PARAFUSO', 'UN'), (9, 1, 'LIXA', 'FL');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, Descricao_CC) VALUES (101, 'MANUTENÇÃO');
INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao) VALUES
  (7, 1, 5, 2, 1), (8, 1, 5, 2, 2), (14, 1, 5, 2, 5);
INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item, Quantidade_Cotacao_Item,
                             ID_Status_Cotacao_Item) VALUES
  (7, 1, 1, 8, NULL, 10, 1), (7, 2, 1, NULL, 'LUVA', 2, 1), (7, 3, 1, 8, NULL, 4, 1), (8, 1, 1, 8, NULL, 8, 1), (14, 1, 1, 8, NULL, 6, 1);
INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, Data_Inclusao, ID_Resp_Requisicao, ID_Status_Requisicao) VALUES
  (12, 1, '2025-03-01 08:00:00', 6, 3), (13, 1, '2025-03-02 08:00:00', 6, 2);
INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Centro_Custo, ID_Produto, Prazo_Requisicao_Item,
                                Quantidade_Necessaria, Descricao_Requisicao_Item, ID_Status_Requisicao_Item) VALUES
  (12, 2, 1, 101, 8, '2025-03-20 00:00:00', 6, NULL, 1), (12, 3, 1, 101, 8, '2025-03-25 00:00:00', 10, NULL, 1),
  (12, 4, 1, 101, NULL, '2025-03-20 00:00:00', 1, 'LUVA', 1), (12, 5, 1, 101, 8, '2025-03-20 00:00:00', 4, NULL, 2),
  (12, 6, 1, 101, 9, '2025-03-20 00:00:00', 3, NULL, 1), (13, 1, 1, 101, 8, '2025-03-20 00:00:00', 5, NULL, 1);
INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item, Qtde_Cotacao_Requisicao) VALUES
  (1, 8, 1, 12, 3, 8), (1, 14, 1, 12, 2, 6);
)");

// Builds the whole command for quotation 7 and requisition 12, to be compared by equality, so a
// changed element order or number format fails the test. The quantity is text because the command
// must carry it as 6, with no trailing zeros.
QString crqAtribuir(int item, int requisicaoItem, const char *qtde)
{
    return QStringLiteral("<inserir_co_cotacao_requisicao><id_empresa>1</id_empresa><id_cotacao>7</id_cotacao><id_cotacao_item>%1"
                          "</id_cotacao_item><id_requisicao>12</id_requisicao><id_requisicao_item>%2</id_requisicao_item>"
                          "<qtde_cotacao_requisicao>%3</qtde_cotacao_requisicao></inserir_co_cotacao_requisicao>")
        .arg(item)
        .arg(requisicaoItem)
        .arg(QLatin1String(qtde));
}

// Works on a dialog already shown, since the row is looked up in its loaded list. The ASSERT
// leaves this helper but not the calling test, which then goes on to its own checks without any
// click having happened.
void crqAtribuirNoDialogo(TfrmRequisicao_Pendente &p, int requisicaoItem, const QString &qtde)
{
    ASSERT_TRUE(p.cdsRequisicao_Pendente.locate(QStringLiteral("ID_Requisicao_Item"), vx::Value(qint64(requisicaoItem))));
    typeText(p.edtQuantidade, qtde);
    click(p.btnAtribuir);
}

} // namespace

TEST(RequisicaoPendente, AssignsWithinTheItemAndThePendingQuantity)
{
    // The total is what the quotation item still has to give. A null mensagem means the assignment
    // is accepted, and a null enviada that no command may reach the server.
    struct Caso {
        int item;
        const char *total;
        int requisicaoItem;
        const char *qtde, *mensagem, *enviada;
    };
    // Item 12/2 needs 6 and has 6 pending. With 10 available, 6 passes and 4 is refused for
    // leaving part of it pending. With only 4 available, 4 passes because nothing more can be
    // given, while 3,5 is refused. 0 and 11 fall outside the available 10, and 7 fits in the 10
    // but exceeds the 6 needed.
    for (const Caso &c : {Caso{1, "10", 2, "6", nullptr, "6"}, Caso{1, "10", 2, "4", "Atribua a quantidade pendente deste item!", nullptr},
                          Caso{3, "4", 2, "4", nullptr, "4"}, Caso{1, "5", 3, "5", nullptr, "5"},
                          Caso{3, "4", 2, "3,5", "Atribua a quantidade pendente deste item!", nullptr},
                          Caso{1, "10", 2, "0", "Impossível atribuir essa quantidade!", nullptr},
                          Caso{1, "10", 2, "11", "Impossível atribuir essa quantidade!", nullptr},
                          Caso{1, "10", 2, "7", "Quantidade atendida não pode exceder a quantidade necessária!", nullptr}}) {
        // Each case has its own session and database, because an accepted assignment would lower
        // the pending quantity the next case relies on.
        ClientSession session(kCRQ_Fixture, 1, 5);
        session.server.grant({"CO_Cotacao_Compra"});
        Messages messages;
        TfrmRequisicao_Pendente p(&session.main());
        // The dialog's inputs are plain fields, filled before showWindow because the list and the
        // available quantity are already in place once the dialog is shown.
        p.ID_Produto_Requisicao_Pendente = 8;
        p.ID_Cotacao_Requisicao_Pendente = 7;
        p.ID_Cotacao_Item_Requisicao_Pendente = c.item;
        p.Descricao_Item_Pendente = QStringLiteral("PARAFUSO");
        p.Unidade = QStringLiteral("UN");
        p.Total_Disponivel_Atribuicao = vx::Decimal::fromString(QString::fromLatin1(c.total));
        showWindow(&p);
        // The message has to be expected before the click that raises it.
        if (c.mensagem)
            messages.expect(Information, c.mensagem);
        crqAtribuirNoDialogo(p, c.requisicaoItem, QString::fromLatin1(c.qtde));
        messages.verify();
        const QStringList enviados = session.server.commandTexts().filter(QStringLiteral("inserir_co_cotacao_requisicao"));
        // After a refusal the dialog stays open for another try, and Calcula_Total_Disponivel
        // stays false, so the caller is not told that something was taken.
        if (!c.enviada) {
            EXPECT_TRUE(enviados.isEmpty()) << c.qtde;
            EXPECT_FALSE(p.Calcula_Total_Disponivel);
            EXPECT_TRUE(p.isVisible());
            continue;
        }
        EXPECT_EQ(enviados, QStringList({crqAtribuir(c.item, c.requisicaoItem, c.enviada)}));
        EXPECT_TRUE(p.Calcula_Total_Disponivel);
        // The dialog itself deducts what it sent, which leaves 10 - 6 = 4 in the first case and 4
        // - 4 = 0 in the third.
        EXPECT_EQ(p.Total_Disponivel_Atribuicao, vx::Decimal::fromString(QString::fromLatin1(c.total)) - vx::Decimal::fromString(QString::fromLatin1(c.enviada)));
        EXPECT_EQ(p.result(), QDialog::Accepted);
        // The assignments in the fixture belong to quotations 8 and 14, so the single row counted
        // here is the one just made.
        EXPECT_EQ(session.server.value(QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Requisicao WHERE ID_Cotacao = 7")), "1");
    }
}

TEST(RequisicaoPendente, ListsTheApprovedActiveItemsOfTheProductStillPending_AServiceFindsNone)
{
    ClientSession session(kCRQ_Fixture, 1, 5);
    // This session holds the purchase order right instead of CO_Cotacao_Compra, and the pending
    // list must open under it as well.
    session.server.grant({"CO_Cadastro_Pedido_Compra"});
    TfrmRequisicao_Pendente p(&session.main());
    p.ID_Produto_Requisicao_Pendente = 8;
    p.Total_Disponivel_Atribuicao = vx::Decimal(10);
    p.Unidade = QStringLiteral("UN");
    showWindow(&p);
    EXPECT_EQ(p.windowTitle(), "Adicionar Requisição");
    // Item 4 drops out for having no product, item 5 for being cancelled, item 6 for its other
    // product, and 13/1 because its requisition is not approved.
    EXPECT_EQ(coluna(p.cdsRequisicao_Pendente, "ID_Requisicao_Item"), QStringList({"2", "3"}));
    // Item 2 keeps its full 6, since the 6 taken by reproved quotation 14 do not count. Item 3 has
    // 10 - 8 = 2 left after quotation 8.
    EXPECT_EQ(coluna(p.cdsRequisicao_Pendente, "Quantidade_Pendente"), QStringList({"6", "2"}));
    // The raw value is 6; the three decimals and the comma come from the field's display format.
    EXPECT_EQ(p.cdsRequisicao_Pendente.fieldByName("Quantidade_Pendente")->displayText(), "6,000");
    EXPECT_EQ(coluna(p.cdsRequisicao_Pendente, "Descricao_Entidade"), QStringList({"Edu", "Edu"}));
    EXPECT_EQ(p.lbDisponivel_Atribuicao->text(), "10,000 UN");
    EXPECT_TRUE(p.btnAtribuir->isEnabled());

    // No product is set here, as for a service item. The list must come out empty instead of
    // showing every pending item, and with no row there is nothing to assign.
    TfrmRequisicao_Pendente servico(&session.main());
    showWindow(&servico);
    EXPECT_TRUE(servico.cdsRequisicao_Pendente.isEmpty());
    EXPECT_FALSE(servico.btnAtribuir->isEnabled());
}

TEST(RequisicaoPendente, ThePendingSelectOnEachBackend)
{
    // The statement runs straight on the server core, with no client session or window, so a
    // failure here points to the SQL on one of the databases.
    vx::test::onEachBackend([](vx::server::ServerCore &core) {
        core.database().script(kCRQ_Fixture);
        QStringList linhas;
        // The arguments are the company and the product. Columns 0, 1 and 5 are read by position
        // as requisition, item and pending quantity, so reordering the select breaks this line.
        for (const auto &row : core.select(TfrmRequisicao_Pendente::Sentenca_Requisicoes_Pendentes(1, 8)).rows)
            linhas << row[0].toString() + QStringLiteral("/") + row[1].toString() + QStringLiteral(" ") + row[5].toString();
        ASSERT_EQ(linhas.size(), 2);
        // Comparing only the beginning leaves each backend free to write the decimals its own way:
        // 6 and 6.000 both pass.
        EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("12/2 6"))) << linhas[0].toStdString();
        EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("12/3 2"))) << linhas[1].toStdString();
        EXPECT_TRUE(core.select(TfrmRequisicao_Pendente::Sentenca_Requisicoes_Pendentes(1, 0)).rows.empty());
    });
}

// The session is declared first and so destroyed last. The window from abrir belongs to the test
// body and goes before it, which matters because its parent is the session's main window.
class CotacaoRequisicao : public ::testing::Test {
protected:
    CotacaoRequisicao() : session(kCRQ_Fixture, 1, 5) { session.server.grant({"CO_Cotacao_Compra"}); }

    // The inputs go in by property name before the window is shown. The quantity is text with a
    // decimal point, and 10.000 appears on the label as 10,000 UN.
    std::unique_ptr<TfrmCO_Cotacao_Requisicao> abrir(int item = 1, const char *quantidade = "10.000")
    {
        auto w = std::make_unique<TfrmCO_Cotacao_Requisicao>(&session.main());
        w->setProperty("ID_Cotacao", 7);
        w->setProperty("ID_Cotacao_Item", item);
        w->setProperty("Descricao_Produto", QStringLiteral("PARAFUSO"));
        w->setProperty("Descricao_Geral", QStringLiteral("Parafusos"));
        w->setProperty("ID_Produto", 8);
        w->setProperty("Quantidade_Cotacao_Item", QString::fromLatin1(quantidade));
        w->setProperty("Codigo_Unidade", QStringLiteral("UN"));
        showWindow(w.get());
        return w;
    }
    // The dialog is modal, so its handler is registered before the click and runs while the click
    // is still in progress. The check on the label shows what the window handed over as available.
    void adicionar(TfrmCO_Cotacao_Requisicao &w, int requisicaoItem, const QString &qtde, const QString &disponivel)
    {
        modals.expect<TfrmRequisicao_Pendente>("frmRequisicao_Pendente", [&](TfrmRequisicao_Pendente &p) {
            EXPECT_EQ(p.lbDisponivel_Atribuicao->text(), disponivel);
            crqAtribuirNoDialogo(p, requisicaoItem, qtde);
        });
        click(w.btnAdicionar);
        modals.verify();
    }

    ClientSession session;
    Messages messages;
    Modals modals;
};

TEST_F(CotacaoRequisicao, TwoAssignmentsInOneVisit_ThenARemovalGivesItsQuantityBack)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Atribuição de Requisições");
    EXPECT_EQ(w->lbTotal_Disponivel->text(), "10,000 UN");
    // The first dialog gets 10 and takes 6; the second must be offered the remaining 4 and takes
    // 2, leaving 2. The window therefore has to carry the remainder from one dialog to the next.
    adicionar(*w, 2, QStringLiteral("6"), QStringLiteral("10,000 UN"));
    EXPECT_EQ(w->lbTotal_Disponivel->text(), "4,000 UN");
    adicionar(*w, 3, QStringLiteral("2"), QStringLiteral("4,000 UN"));
    EXPECT_EQ(w->lbTotal_Disponivel->text(), "2,000 UN");
    EXPECT_EQ(session.server.commandTexts().filter(QStringLiteral("inserir_co_cotacao_requisicao")),
              QStringList({crqAtribuir(1, 2, "6"), crqAtribuir(1, 3, "2")}));
    EXPECT_EQ(coluna(w->cdsCO_Cotacao_Requisicao, "Qtde_Cotacao_Requisicao"), QStringList({"6", "2"}));
    EXPECT_EQ(coluna(w->cdsCO_Cotacao_Requisicao, "Descricao_CC"), QStringList({"MANUTENÇÃO", "MANUTENÇÃO"}));

    // The removal acts on the current row, so the test moves to item 2 before clicking.
    ASSERT_TRUE(w->cdsCO_Cotacao_Requisicao.locate(QStringLiteral("ID_Requisicao_Item"), vx::Value(qint64(2))));
    messages.expect(Confirmation, "Deseja realmente excluir essa atribuição de requisição?", Answer::Yes);
    click(w->btnExcluir);
    messages.verify();
    EXPECT_EQ(session.server.commandTexts().filter(QStringLiteral("excluir_co_cotacao_requisicao")),
              QStringList({"<excluir_co_cotacao_requisicao><id_empresa>1</id_empresa><id_cotacao>7</id_cotacao><id_cotacao_item>1"
                           "</id_cotacao_item><id_requisicao>12</id_requisicao><id_requisicao_item>2</id_requisicao_item>"
                           "</excluir_co_cotacao_requisicao>"}));
    // The 6 removed go back to the 2 that were left, giving 8, and only the assignment of item 3
    // remains.
    EXPECT_EQ(w->lbTotal_Disponivel->text(), "8,000 UN");
    EXPECT_EQ(coluna(w->cdsCO_Cotacao_Requisicao, "ID_Requisicao_Item"), QStringList({"3"}));
}

TEST_F(CotacaoRequisicao, StatusesFourAndFiveForbidChanges_AnEmptyListHasNothingToRemove)
{
    // Quotation 7 starts without assignments and with status 1, so this refusal is due to the
    // empty list alone.
    auto w = abrir();
    messages.expect(Information, "Impossível executar esta operação!");
    click(w->btnExcluir);
    messages.verify();
    // Within the loop the name adicionar is the expected text and hides the fixture's method of
    // that name.
    for (const auto &[status, adicionar, excluir] :
         {std::tuple{4, "Status da Cotação não permite alterações", "Status da Cotação não permite exclusões"},
          std::tuple{5, "Status da Cotação não permite alterações", "Status da Cotação não permite exclusões"}}) {
        // The status changes in the database while the window stays open, so the window must look
        // it up at each click. The list is still empty, yet the removal now answers with the
        // status message: that check comes before the one for an empty list.
        session.server.exec(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = %1 WHERE ID_Cotacao = 7;").arg(status));
        messages.expect(Information, adicionar).expect(Information, excluir);
        click(w->btnAdicionar);
        click(w->btnExcluir);
        messages.verify();
    }
}

TEST_F(CotacaoRequisicao, ThePendingDialogThroughTheRegistry_TakesAndGivesItsFieldsAsProperties)
{
    QString restante;
    bool calculou = false;
    modals.expect<TfrmRequisicao_Pendente>("frmRequisicao_Pendente", [&](TfrmRequisicao_Pendente &p) {
        EXPECT_EQ(p.lbItem_Pendente->text(), "PARAFUSO");
        crqAtribuirNoDialogo(p, 2, QStringLiteral("6"));
    });
    // The first function fills the inputs and the second collects the results. Both variables are
    // read right after open, so the dialog's handler has to be registered beforehand.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmRequisicao_Pendente"), &session.main(),
        [](QWidget &j) {
            j.setProperty("ID_Produto_Requisicao_Pendente", 8);
            j.setProperty("ID_Cotacao_Requisicao_Pendente", 7);
            j.setProperty("ID_Cotacao_Item_Requisicao_Pendente", 1);
            j.setProperty("Descricao_Item_Pendente", QStringLiteral("PARAFUSO"));
            // The quantity crosses as text with a decimal point and comes back the same way: 10.5
            // - 6 gives 4.5.
            j.setProperty("Total_Disponivel_Atribuicao", QStringLiteral("10.5"));
        },
        [&](QWidget &j) {
            restante = j.property("Total_Disponivel_Atribuicao").toString();
            calculou = j.property("Calcula_Total_Disponivel").toBool();
        });
    modals.verify();
    EXPECT_EQ(restante, "4.5");
    EXPECT_TRUE(calculou);
}
