// The contract's receipts awaiting approval: the list and its total (only status 1 of the
// current company, missing values as 0), approving the selected rows of the user as approver
// (others' rows left out), the notice given up or sent, and the window closing once empty.

#include "client/purchasing/UfrmCO_Contrato_Item_Lista_de_Recebimento.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBGrid.h"
#include "tests/support/Ui.h"

#include <QAction>
#include <QLabel>
#include <QTextEdit>

using namespace vx::test;

namespace {

// Users 1 (the session's), 5 Diego, 6 Edu. Active contract 7 of supplier 3003 (item 1 at
// 100,00). Receipts in status 1: 15 and 16 of Diego awaiting the user, 17 of Edu awaiting
// Diego (no quantity); 18 of company 2 and 19 approved are not listed.
const QString kLR_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai, ID_Grupo_Entidade) VALUES
  (1, 'Usuário', 'usuario', NULL, 3), (5, 'Diego Ávila', 'diego ', 1, 3), (6, 'Edu', 'edu', 5, 3);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (3003, 1, 'Usiminas SA', 'Usiminas'),
  (1001, 1, 'Vandrelux Aços Ltda', 'Vandrelux');
INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 1001);
INSERT INTO CO_Status_Contrato_Item_Receb (ID_Status_Contrato_Item_Receb, Descr_Status_Contrato_Receb) VALUES
  (1, 'Aguardando Aprovação'), (2, 'Aprovado'), (3, 'Reprovado');
INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa, ID_Terceiro, ID_Status_Contrato) VALUES (7, 1, 3003, 3);
INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa, Descricao_Contrato_Item, Preco_Unitario_Contrato_Item) VALUES
  (7, 1, 1, 'Chapa fina', 100.00);
INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item, Data_Prev_Contrato_ItemRec,
  Qtde_Contrato_ItemRec, Receb_Contrato_Item_Efetuado, ID_Status_Contrato_Item_Receb, Outras_Despesas_Acessorias,
  ID_Resp_Incl_Contrato_ItemRec, ID_RespAprov_Contrato_ItemRec) VALUES
  (15, 1, 7, 1, '2024-03-15 00:00:00', 2.5, 'N', 1, 10.00, 5, 1), (16, 1, 7, 1, '2024-03-20 00:00:00', 1, 'N', 1, NULL, 5, 1),
  (17, 1, 7, 1, '2024-03-22 00:00:00', NULL, 'N', 1, NULL, 6, 5), (18, 2, 7, 1, '2024-03-01 00:00:00', 5, 'N', 1, NULL, 5, 1),
  (19, 1, 7, 1, '2024-03-01 00:00:00', 5, 'N', 2, NULL, 5, 1);
)");

// The tests share one contract and five receipts, each receipt made to fall on one side of a rule.
// They change those rows on the server and then reload the list, or open a new window, to see the
// effect.
class Lista_Recebimento : public RegistroTeste {
protected:
    Lista_Recebimento() : RegistroTeste(kLR_Fixture, 1, 1) { session.server.grant({"CO_Contrato"}); }

    // The contract and the supplier's name are set before the window is shown, so that the list
    // can load on opening. The name is passed as text, and the window's label repeats it.
    std::unique_ptr<TfrmCO_Contrato_Item_Lista_de_Recebimento> abrir()
    {
        auto w = std::make_unique<TfrmCO_Contrato_Item_Lista_de_Recebimento>(&session.main());
        w->setProperty("ID_Contrato_Receb", 7);
        w->setProperty("Fornecedor", QStringLiteral("Usiminas SA"));
        showWindow(w.get());
        return w;
    }
    // Collects a bookmark for each receipt and gives them to the grid as its selection. A receipt
    // missing from the list fails the test at locate. The cursor then goes back to the first row,
    // so the current row does not follow the selection: selecting 17 leaves it on 15.
    static void selecionar(TfrmCO_Contrato_Item_Lista_de_Recebimento &w, std::initializer_list<int> recebimentos)
    {
        vx::ClientDataSet &ds = w.cdsLista_Contrato_Item_Recebimento;
        std::vector<vx::Bookmark> marcados;
        for (int r : recebimentos) {
            EXPECT_TRUE(ds.locate(QStringLiteral("ID_Contrato_Item_Recebimento"), vx::Value(qint64(r))));
            marcados.push_back(ds.bookmark());
        }
        ds.first();
        w.gridLista_Recebimento->setSelectedBookmarks(marcados);
    }
    // The shared ending of the names catches both the approving and the reproving commands. They
    // are counted from the start of the test.
    QStringList comandos() { return session.server.commandTexts().filter(QStringLiteral("_co_contrato_item_recebimento")); }
    Modals modals;
};

} // namespace

TEST_F(Lista_Recebimento, ListsTheContractsReceiptsAwaitingApprovalAndTheirTotal)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Recebimentos Aguardando Aprovação");
    EXPECT_EQ(w->lbFornecedor->text(), "Usiminas SA");
    // Receipt 17 is listed although its approver is user 5: the list shows whatever awaits
    // approval, and the approver matters when the rows are decided.
    EXPECT_EQ(coluna(w->cdsLista_Contrato_Item_Recebimento, "ID_Contrato_Item_Recebimento"), QStringList({"15", "16", "17"}));
    // Row by row: 2,5 × 100 + 10 = 260; 1 × 100 with no extra expenses = 100; no quantity = 0. A
    // NULL in the sum must not empty the row's total.
    EXPECT_EQ(coluna(w->cdsLista_Contrato_Item_Recebimento, "Preco_Total"), QStringList({"260", "100", "0"}));
    // 2,5 × 100,00 + 10,00, 1 × 100,00 and the receipt without quantity as 0; company 2's not counted.
    EXPECT_EQ(w->lbTotal_NF_a_Receber->text(), "360,00");
    EXPECT_TRUE(w->mniAprovar_Itens->isVisible());
    EXPECT_TRUE(w->mniReprovar_Itens->isVisible());

    // With 2 instead of 2,5 the first row falls to 2 × 100 + 10 = 210, and the total to 210 + 100
    // + 0 = 310,00 once the list is reloaded.
    session.server.exec("UPDATE CO_Contrato_Item_Recebimento SET Qtde_Contrato_ItemRec = 2 WHERE ID_Contrato_Item_Recebimento = 15;");
    w->Carregar_Lista();
    EXPECT_EQ(w->lbTotal_NF_a_Receber->text(), "310,00");

    // There is no WHERE, so no receipt is left in status 1. The new window then shows a total of
    // 0,00 instead of a blank and hides the approval action.
    session.server.exec("UPDATE CO_Contrato_Item_Recebimento SET ID_Status_Contrato_Item_Receb = 2;");
    auto vazia = abrir();
    EXPECT_EQ(vazia->lbTotal_NF_a_Receber->text(), "0,00");
    EXPECT_FALSE(vazia->mniAprovar_Itens->isVisible());
}

// One window goes through four attempts: nothing of the user's selected, the notice cancelled, the
// notice sent, and the last receipt reproved. Each relies on the state the one before it left.
TEST_F(Lista_Recebimento, ApprovesOnlyTheUsersSelectedRows_AfterTheNoticeIsSent_AndClosesOnceEmpty)
{
    auto w = abrir();
    // Only another approver's row selected: nothing to act on.
    selecionar(*w, {17});
    // The question comes before the selection is examined, so the user answers Yes and is then
    // told there is nothing to act on. The cursor stands on receipt 15, which the user could
    // approve, so the selection decides and not the current row.
    messages.expect(Confirmation, "Confirma aprovação do recebimento dos itens de contrato?", Answer::Yes)
        .expect(Information, "É necessário selecionar pelo menos 1(um) item pra realizar a operação!");
    w->mniAprovar_Itens->trigger();
    messages.verify();
    EXPECT_TRUE(comandos().isEmpty());

    // The notice given up: nothing decided.
    selecionar(*w, {15, 16, 17});
    messages.expect(Confirmation, "Confirma aprovação do recebimento dos itens de contrato?", Answer::Yes);
    // The notice is built from 15 and 16 alone. Edu, who entered 17, is not among the recipients,
    // and 17 is not in the text. Diego's login is stored with a trailing space and appears without
    // it.
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Aprovação - Recebimento Item do Contrato Nº 7");
        EXPECT_FALSE(d.editAssunto_EMail->isEnabled());
        EXPECT_EQ(d.richEMail_Para->toPlainText(), "diego; usuario");
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(),
                  QStringLiteral("Vandrelux\nRecebimento de contrato, aprovado por Usuário de Teste.\n"
                                 "\nItem: 000015 - Chapa fina   -   Qtde:        2,5  -  Data Prevista: 15/03/2024"
                                 "\nItem: 000016 - Chapa fina   -   Qtde:          1  -  Data Prevista: 20/03/2024\n\n\nObservação: "));
        click(&d, "btnCancelar");
    });
    w->mniAprovar_Itens->trigger();
    modals.verify();
    // Cancelling the notice stops the whole operation, so no receipt can be decided without its
    // notice having been accepted.
    EXPECT_TRUE(comandos().isEmpty());
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato_Item_Receb FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato_Item_Recebimento = 15"), "1");

    // The rows are not selected again: the selection made before the cancelled notice still holds,
    // and the same action can simply be repeated.
    messages.expect(Confirmation, "Confirma aprovação do recebimento dos itens de contrato?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) { click(&d, "btnEnviar"); });
    w->mniAprovar_Itens->trigger();
    modals.verify();
    // One command for each receipt, in the order of the list. Receipt 17 is left out without a
    // message, since other selected rows could be decided.
    EXPECT_EQ(comandos(), QStringList({"<aprovar_co_contrato_item_recebimento><id_contrato>7</id_contrato><id_contrato_item>1</id_contrato_item>"
                                       "<id_contrato_item_recebimento>15</id_contrato_item_recebimento></aprovar_co_contrato_item_recebimento>",
                                       "<aprovar_co_contrato_item_recebimento><id_contrato>7</id_contrato><id_contrato_item>1</id_contrato_item>"
                                       "<id_contrato_item_recebimento>16</id_contrato_item_recebimento></aprovar_co_contrato_item_recebimento>"}));
    // The scheduler of the list's last row.
    EXPECT_EQ(Destinatarios_dos_EMails(session.server), QStringList({"edu"}));
    // Naming 15 and 16 keeps out receipt 19, which the fixture already holds as approved. Each
    // must also have received its approval date.
    EXPECT_EQ(servidor("SELECT Count(*) FROM CO_Contrato_Item_Recebimento WHERE ID_Status_Contrato_Item_Receb = 2 AND"
                       " Data_Aprov_Contrato_ItemRec IS NOT NULL AND ID_Contrato_Item_Recebimento IN (15, 16)"),
              "2");
    // The window has reloaded its list by itself. One receipt still awaits approval, so it stays
    // open.
    EXPECT_EQ(coluna(w->cdsLista_Contrato_Item_Recebimento, "ID_Contrato_Item_Recebimento"), QStringList({"17"}));
    EXPECT_TRUE(w->isVisible());

    // The last receipt, now the user's, approved: the reloaded list is empty and the window closes.
    session.server.exec("UPDATE CO_Contrato_Item_Recebimento SET ID_RespAprov_Contrato_ItemRec = 1 WHERE ID_Contrato_Item_Recebimento = 17;");
    // The approver was changed on the server, so the list must be reloaded before the window can
    // know that 17 is now the user's. The selection is made after the reload, on the new rows.
    w->Carregar_Lista();
    selecionar(*w, {17});
    // The same path with the other decision: the question, the subject and the command change to
    // the reproval's, the steps do not.
    messages.expect(Confirmation, "Confirma reprovação do recebimento dos itens de contrato?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Reprovação - Recebimento Item do Contrato Nº 7");
        click(&d, "btnEnviar");
    });
    w->mniReprovar_Itens->trigger();
    modals.verify();
    // The two approvals from before plus this reproval make three.
    EXPECT_EQ(comandos().size(), 3);
    EXPECT_TRUE(comandos().last().startsWith("<reprovar_co_contrato_item_recebimento>"));
    EXPECT_FALSE(w->isVisible());
}
