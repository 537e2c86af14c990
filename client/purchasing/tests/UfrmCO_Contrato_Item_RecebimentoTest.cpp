// The register of a contract's receipts: the unit price and total, the approver's buttons read
// from the server at each move, the new receipt's proposals, what status and receipt allow,
// the approval and reproval notices written before the command, and the search.

#include "client/purchasing/UfrmCO_Contrato_Item_Lista_de_Recebimento.h"
#include "client/purchasing/UfrmCO_Contrato_Item_Recebimento.h"
#include "client/purchasing/UfrmProcura_CO_Contrato_Recebimento_Item.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "tests/support/Ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Users 1 (the session's, Diego's subordinate), 5 Diego, 6 Edu. Active contract 7 (item 1 at
// 100,00, item 2 without a price). Receipts: 15, 16 of Diego awaiting the user, 17 of Edu
// awaiting Diego (no quantity), 18 of company 2, 19 approved, 20 approved and received.
const QString kRI_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai, ID_Grupo_Entidade) VALUES
  (5, 'Diego Ávila', 'diego ', NULL, 3), (1, 'Usuário', 'usuario', 5, 3), (6, 'Edu', 'edu', 5, 3);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia) VALUES (3003, 1, 'Usiminas SA', 'Usiminas');
INSERT INTO CO_Status_Contrato_Item_Receb (ID_Status_Contrato_Item_Receb, Descr_Status_Contrato_Receb) VALUES
  (1, 'Aguardando Aprovação'), (2, 'Aprovado'), (3, 'Reprovado');
INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa, ID_Terceiro, ID_Status_Contrato) VALUES (7, 1, 3003, 3);
INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa, Descricao_Contrato_Item, Preco_Unitario_Contrato_Item) VALUES
  (7, 1, 1, 'Chapa fina', 100.00), (7, 2, 1, 'Frete', NULL);
INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item, Data_Prev_Contrato_ItemRec,
  Qtde_Contrato_ItemRec, Receb_Contrato_Item_Efetuado, ID_Status_Contrato_Item_Receb, Outras_Despesas_Acessorias,
  ID_Resp_Incl_Contrato_ItemRec, ID_RespAprov_Contrato_ItemRec) VALUES
  (15, 1, 7, 1, '2024-03-15 00:00:00', 2.5, 'N', 1, 10.00, 5, 1), (16, 1, 7, 2, '2024-03-20 00:00:00', 1, 'N', 1, 4.00, 5, 1),
  (17, 1, 7, 1, '2024-03-22 00:00:00', NULL, 'N', 1, NULL, 6, 5), (18, 2, 7, 1, '2024-03-01 00:00:00', 5, 'N', 1, NULL, 5, 1),
  (19, 1, 7, 1, '2024-03-01 00:00:00', 5, 'N', 2, NULL, 5, 1), (20, 1, 7, 1, '2024-02-01 00:00:00', 5, 'S', 2, NULL, 5, 1);
)");

// Each test starts from a server filled with kRI_Fixture and a client session on it, opens the
// register with abrir, moves through its list with ir and narrows it with filtrar. Expected
// messages and modal windows are registered before the click that raises them, because their
// answers have to be ready while the click is still being handled.
class Recebimento_Contrato : public RegistroTeste {
protected:
    // The two numbers are the company and the user, in that order. Company 1 keeps receipt 18 out
    // of the lists, and user 1 is the approver of 15 and 16 but not of 17.
    Recebimento_Contrato() : RegistroTeste(kRI_Fixture, 1, 1) { session.server.grant({"CO_Contrato"}); }

    // Opens the register the way a calling window does: inputs go in as properties after
    // construction and before showing, so the window is already on the wanted receipt when it
    // appears. The contract item is fixed at 1 whatever receipt is asked for. The returned pointer
    // belongs to the test and dies before the fixture's session, which the window uses.
    std::unique_ptr<TfrmCO_Contrato_Item_Recebimento> abrir(int recebimento)
    {
        auto w = std::make_unique<TfrmCO_Contrato_Item_Recebimento>(&session.main());
        w->setProperty("ID_Contrato", 7);
        w->setProperty("ID_Contrato_Item", 1);
        w->setProperty("ID_Contrato_Item_Recebimento", recebimento);
        w->setProperty("Codigo_Unidade", QStringLiteral("KG"));
        showWindow(w.get());
        return w;
    }
    // Moves the register to a receipt of the list already loaded, which is what makes it recompute
    // prices and buttons. It returns void because ASSERT_TRUE needs that. A receipt absent from
    // the current list fails here, so after a filter only the receipts it left can be reached.
    static void ir(TfrmCO_Contrato_Item_Recebimento &w, int recebimento)
    {
        ASSERT_TRUE(w.cdsCO_Contrato_Item_Recebimento.locate(QStringLiteral("ID_Contrato_Item_Recebimento"), vx::Value(qint64(recebimento))));
    }
    // The register's filter through the search, with the criteria Preencher sets.
    void filtrar(TfrmCO_Contrato_Item_Recebimento &w, std::function<void(TfrmProcura_CO_Contrato_Recebimento_Item &)> Preencher)
    {
        // The handler is registered first and runs while the search is open, during the click on
        // the register's own btnFiltrar below. Both windows have a button of that name; this inner
        // one belongs to the search. Capturing by reference is sound because verify confirms the
        // handler ran before this function returns.
        modals.expect<TfrmProcura_CO_Contrato_Recebimento_Item>("TfrmProcura_CO_Contrato_Recebimento_Item",
                                                                [&](TfrmProcura_CO_Contrato_Recebimento_Item &p) {
                                                                    Preencher(p);
                                                                    click(&p, "btnFiltrar");
                                                                });
        click(&w, "btnFiltrar");
        modals.verify();
    }
    // QStringList::filter is case sensitive by default, so the lower-case pattern picks the XML
    // commands and passes over SQL that names the table CO_Contrato_Item_Recebimento. Approval and
    // reproval commands would both match, which lets an empty result mean that neither was sent.
    QStringList comandos() { return session.server.commandTexts().filter(QStringLiteral("_co_contrato_item_recebimento")); }
    Modals modals;
};

} // namespace

TEST_F(Recebimento_Contrato, ShowsTheReceiptsPricesAndTheButtonsOfItsApproverAsTheServerHasHim)
{
    auto w = abrir(15);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Recebimento de Itens");
    EXPECT_EQ(w->lbUnidade->text(), "KG");
    // Awaiting approval, of the current company.
    EXPECT_EQ(coluna(w->cdsCO_Contrato_Item_Recebimento, "ID_Contrato_Item_Recebimento"), QStringList({"15", "16", "17"}));
    // The list has three rows, and the register must stand on the one given in the property.
    EXPECT_EQ(w->cdsCO_Contrato_Item_Recebimento.fieldByName(QStringLiteral("ID_Contrato_Item_Recebimento"))->asInteger(), 15);
    EXPECT_EQ(w->edtPreco_Unitario->text(), "100,00");
    // Quantity times unit price plus the additional expenses: 2.5 x 100.00 + 10.00 = 260.00.
    EXPECT_EQ(w->edtPreco_Total->text(), "260,00");
    EXPECT_EQ(w->edtResponsavel_Inclusao->text(), "Diego Ávila");
    EXPECT_EQ(w->edtResponsavel_Aprovacao->text(), "Usuário");
    // User 1 is the approver of 15 and the receipt still awaits approval, so approving is offered;
    // reproving is offered for a receipt already approved, as the later tests show with 19 and 15.
    EXPECT_FALSE(w->btnAprovar->isHidden());
    EXPECT_TRUE(w->btnReprovar->isHidden());

    // An item without a price: the expenses are the total.
    ir(*w, 16);
    EXPECT_EQ(w->edtPreco_Unitario->text(), "");
    EXPECT_EQ(w->edtPreco_Total->text(), "4,00");

    // No quantity, no total; another's approval.
    ir(*w, 17);
    // Receipt 17 belongs to item 1, so the unit price is back after the blank of receipt 16, while
    // its missing quantity leaves the total blank rather than zero.
    EXPECT_EQ(w->edtPreco_Unitario->text(), "100,00");
    EXPECT_EQ(w->edtPreco_Total->text(), "");
    EXPECT_TRUE(w->btnAprovar->isHidden());

    // The approver changed on the server after the list was loaded.
    session.server.exec("UPDATE CO_Contrato_Item_Recebimento SET ID_RespAprov_Contrato_ItemRec = 1 WHERE ID_Contrato_Item_Recebimento = 17;"
                        "UPDATE CO_Contrato_Item_Recebimento SET ID_RespAprov_Contrato_ItemRec = 5 WHERE ID_Contrato_Item_Recebimento = 15;");
    // The loaded row still names user 1 as approver of 15, but the server now says 5. The hidden
    // button proves that the move asks the server again instead of trusting the loaded row; 17
    // below shows the same in the other direction.
    ir(*w, 15);
    EXPECT_TRUE(w->btnAprovar->isHidden());
    ir(*w, 17);
    EXPECT_FALSE(w->btnAprovar->isHidden());
}

TEST_F(Recebimento_Contrato, ANewReceiptIsTheUsersAwaitingHisSuperior_EditOnlyAwaitingApproval_NoDeleteOnceReceived)
{
    auto w = abrir(15);
    vx::ClientDataSet &ds = w->cdsCO_Contrato_Item_Recebimento;
    // Reads a field of the current record as text. It captures the dataset by reference, so the
    // same lambda serves the record being inserted, the saved one and whatever row is current
    // later.
    const auto campo = [&ds](const char *nome) { return ds.fieldByName(QString::fromLatin1(nome))->asString(); };
    click(w.get(), "btnIncluir");
    EXPECT_EQ(campo("ID_Empresa"), "1");
    EXPECT_EQ(campo("ID_Contrato"), "7");
    EXPECT_EQ(campo("ID_Contrato_Item"), "1");
    EXPECT_EQ(campo("Receb_Contrato_Item_Efetuado"), "N");
    // Status 1 is awaiting approval in the fixture, the state that a later btnAlterar requires.
    EXPECT_EQ(campo("ID_Status_Contrato_Item_Receb"), "1");
    EXPECT_EQ(campo("ID_Resp_Incl_Contrato_ItemRec"), "1");
    // The approver proposed is the superior of the session's user: user 1 has ID_Entidade_Pai 5,
    // Diego.
    EXPECT_EQ(campo("ID_RespAprov_Contrato_ItemRec"), "5");
    // The inclusion time is cut to whole seconds before it goes into the field.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Data_Incl_Contrato_ItemRec"))->asDateTime().time().msec(), 0);
    // While inserting, the creator's name is that of the session, not the 'Usuário' that
    // CA_Entidade holds for user 1.
    EXPECT_EQ(w->edtResponsavel_Inclusao->text(), "Usuário de Teste");
    EXPECT_EQ(w->edtResponsavel_Aprovacao->text(), "Diego Ávila");
    EXPECT_TRUE(w->btnProcura_Responsavel_Aprovacao->isEnabled());
    // A receipt being inserted cannot be marked as received; the field keeps the proposed N.
    EXPECT_FALSE(w->cboRecebimento_Efetuado->isEnabled());
    ds.fieldByName(QStringLiteral("Data_Prev_Contrato_ItemRec"))->setAsDateTime(QDateTime(QDate(2024, 4, 10), QTime(0, 0)));
    replaceText(w->dbcalcQtde_Contrato_ItemRec, QStringLiteral("3"));
    // The total is checked after focus leaves the quantity. With no expenses typed it is 3 x
    // 100.00 = 300.00.
    leave(w->dbcalcQtde_Contrato_ItemRec);
    EXPECT_EQ(w->edtPreco_Total->text(), "300,00");
    click(w.get(), "btnconfirmar");
    // Asks the server rather than the dataset, so the proposals and the typed quantity are known
    // to have been stored. No fixture receipt has quantity 3, hence the count of exactly 1.
    EXPECT_EQ(servidor("SELECT Count(*) FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato = 7 AND Qtde_Contrato_ItemRec = 3"
                       " AND ID_Status_Contrato_Item_Receb = 1 AND ID_RespAprov_Contrato_ItemRec = 5 AND Data_Incl_Contrato_ItemRec IS NOT NULL"),
              "1");
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(campo("Qtde_Contrato_ItemRec"), "3"); // the new receipt, the last of the list
    // The approver can be chosen during the insertion; once the receipt is saved the search button
    // closes again.
    EXPECT_FALSE(w->btnProcura_Responsavel_Aprovacao->isEnabled());

    // Approved and received ones shown through the search.
    filtrar(*w, [](TfrmProcura_CO_Contrato_Recebimento_Item &p) { p.RxDBLStatus->setKeyValue(vx::Value(qint64(2))); });
    EXPECT_EQ(coluna(ds, "ID_Contrato_Item_Recebimento"), QStringList({"19", "20"}));
    ir(*w, 19);
    // Receipt 19 is approved, not yet received and has user 1 as approver, which is what opens the
    // reproval. Receipt 20 below differs from it in being received, and there the button
    // disappears.
    EXPECT_FALSE(w->btnReprovar->isHidden());
    EXPECT_TRUE(w->btnAprovar->isHidden());
    messages.expect(Information, "Impossível realizar esta operação! Status impossibilita alteração!");
    click(w.get(), "btnAlterar");
    messages.verify();
    // The refusal must come before the dataset enters edit state, or the register would be left in
    // an edit nobody can see the reason for.
    EXPECT_EQ(ds.state(), vx::DataSetState::Browse);

    ir(*w, 20);
    EXPECT_TRUE(w->btnReprovar->isHidden());
    messages.expect(Information, "Exclusão do item não permitida, o mesmo já foi recebido");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_EQ(servidor("SELECT Count(*) FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato_Item_Recebimento = 20"), "1");
}

TEST_F(Recebimento_Contrato, ApproveAndReprove_TheNoticeNamesTheReceiptAndTheCommandGoesOnceItIsSent)
{
    auto w = abrir(15);
    // First round: the question is answered yes but the notice is cancelled, which must stop the
    // approval as a whole.
    messages.expect(Confirmation, "Confirma aprovação do recebimento deste item de contrato?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Aprovação - Recebimento Item do Contrato Nº 7");
        // The notice goes to Diego, who included receipt 15. His login is stored as 'diego ' with
        // a trailing blank, so the address field shows it trimmed.
        EXPECT_EQ(d.richEMail_Para->toPlainText(), "diego");
        // The receipt number is padded with zeros to six digits (15 becomes 000015), the quantity
        // is padded with blanks on the left, and the date is the expected one of the receipt. The
        // text ends after "Observação: " so that the approver can add his own words.
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(),
                  QStringLiteral("Recebimento de item de contrato, aprovado por Usuário de Teste.\n"
                                 "\nItem: 000015 - Chapa fina   -   Qtde:        2,5  -  Data de Vencimento: 15/03/2024\n\n\nObservação: "));
        click(&d, "btnCancelar");
    });
    click(w.get(), "btnAprovar");
    modals.verify();
    EXPECT_TRUE(comandos().isEmpty());

    messages.expect(Confirmation, "Confirma aprovação do recebimento deste item de contrato?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) { click(&d, "btnEnviar"); });
    click(w.get(), "btnAprovar");
    modals.verify();
    EXPECT_EQ(comandos(), QStringList({"<aprovar_co_contrato_item_recebimento><id_contrato>7</id_contrato><id_contrato_item>1</id_contrato_item>"
                                       "<id_contrato_item_recebimento>15</id_contrato_item_recebimento></aprovar_co_contrato_item_recebimento>"}));
    // One address in all: the notice cancelled in the first round left no mail behind.
    EXPECT_EQ(Destinatarios_dos_EMails(session.server), QStringList({"diego"}));
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato_Item_Receb FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato_Item_Recebimento = 15"), "2");
    // The list is reloaded after the command, and 15, now approved, no longer belongs among those
    // awaiting approval.
    EXPECT_EQ(coluna(w->cdsCO_Contrato_Item_Recebimento, "ID_Contrato_Item_Recebimento"), QStringList({"16", "17"}));

    // A search by receipt number brings 15 back in spite of its new status, which is needed to
    // reach it for the reproval.
    filtrar(*w, [](TfrmProcura_CO_Contrato_Recebimento_Item &p) { p.edtItem_de_Recebimento_do_Contrato->setValue(vx::strToDecimal("15")); });
    ASSERT_EQ(coluna(w->cdsCO_Contrato_Item_Recebimento, "ID_Contrato_Item_Recebimento"), QStringList({"15"}));
    EXPECT_FALSE(w->btnReprovar->isHidden());
    messages.expect(Confirmation, "Confirma reprovação do recebimento deste item de contrato?", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Reprovação - Recebimento Item do Contrato Nº 7");
        EXPECT_TRUE(d.richObservacao_Finalizado->toPlainText().startsWith("Recebimento de item de contrato, reprovado por Usuário de Teste."));
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnReprovar");
    modals.verify();
    EXPECT_EQ(servidor("SELECT ID_Status_Contrato_Item_Receb FROM CO_Contrato_Item_Recebimento WHERE ID_Contrato_Item_Recebimento = 15"), "3");
    // After the reproval the status is 3, so the button that requires an approved receipt closes.
    EXPECT_TRUE(w->btnReprovar->isHidden());
}

TEST_F(Recebimento_Contrato, TheSearchBuildsItsSelectFromTheCriteria_NoneLeavesTheListAsItWas)
{
    auto w = abrir(15);
    // The empty handler below fills in no criterion, so the search answers with this message and
    // the register keeps its three receipts.
    messages.expect(Information, "Não foi informado nenhum Critério de Seleção");
    filtrar(*w, [](TfrmProcura_CO_Contrato_Recebimento_Item &) {});
    messages.verify();
    EXPECT_EQ(coluna(w->cdsCO_Contrato_Item_Recebimento, "ID_Contrato_Item_Recebimento"), QStringList({"15", "16", "17"}));

    // The search is opened on its own here to look at the text it builds; ID_Contrato has to be
    // given before showing, as the register would do.
    auto p = std::make_unique<TfrmProcura_CO_Contrato_Recebimento_Item>(&session.main());
    p->setProperty("ID_Contrato", 7);
    showWindow(p.get());
    EXPECT_EQ(p->windowTitle(), "Procura Itens do Recebimento");
    p->edtInicial_Prevista->setDate(QDate(2024, 3, 1));
    p->edtFinal_Prevista->setDate(QDate(2024, 3, 20));
    chooseInCombo(p->cboRecebimento_Efetuado, QStringLiteral("Não"));
    p->dblkp_Descricao_Item->setKeyValue(vx::Value(qint64(1)));
    click(p.get(), "btnFiltrar");
    // The final date gets 23:59:59 so that the whole last day counts, while the initial one starts
    // at midnight. "Não" in the combo becomes 'N', and the company comes from the session. The
    // blanks between clauses are part of the comparison.
    EXPECT_EQ(p->Sentenca_SQL, "Select *  From CO_Contrato_Item_Recebimento  Where ID_Contrato = 7  and ID_Empresa = 1"
                               " and Data_Prev_Contrato_ItemRec >= '20240301' and Data_Prev_Contrato_ItemRec <= '20240320 23:59:59'"
                               "  and ID_Contrato_Item = 1  and Receb_Contrato_Item_Efetuado = 'N'  Order By ID_Contrato_Item_Recebimento");
    EXPECT_EQ(p->property("Sentenca_SQL").toString(), p->Sentenca_SQL);

    // The same criteria through the register. Status is not among them, so the approved receipt 19
    // is found too, and its date of 1 March shows that the first day is included.
    filtrar(*w, [](TfrmProcura_CO_Contrato_Recebimento_Item &q) {
        q.edtInicial_Prevista->setDate(QDate(2024, 3, 1));
        q.edtFinal_Prevista->setDate(QDate(2024, 3, 20));
        chooseInCombo(q.cboRecebimento_Efetuado, QStringLiteral("Não"));
        q.dblkp_Descricao_Item->setKeyValue(vx::Value(qint64(1)));
    });
    // 15 and 19 (17 is due after the period, 20 received, 16 of another item, 18 of company 2).
    EXPECT_EQ(coluna(w->cdsCO_Contrato_Item_Recebimento, "ID_Contrato_Item_Recebimento"), QStringList({"15", "19"}));
}


TEST_F(Recebimento_Contrato, TheListsDoubleClickOpensTheRegisterOnItsRow_AndReloadsAfterwards)
{
    auto lista = std::make_unique<TfrmCO_Contrato_Item_Lista_de_Recebimento>(&session.main());
    lista->setProperty("ID_Contrato_Receb", 7);
    lista->setProperty("Unidade", QStringLiteral("PC"));
    showWindow(lista.get());
    // The row is chosen first because the double click acts on the current one; 16 is not the
    // first of the list, so opening on it cannot be by chance.
    ASSERT_TRUE(lista->cdsLista_Contrato_Item_Recebimento.locate(QStringLiteral("ID_Contrato_Item_Recebimento"), vx::Value(qint64(16))));
    modals.expect<TfrmCO_Contrato_Item_Recebimento>("TfrmCO_Contrato_Item_Recebimento", [this](TfrmCO_Contrato_Item_Recebimento &r) {
        EXPECT_EQ(r.ID_Contrato, 7);
        EXPECT_EQ(r.lbUnidade->text(), "PC");
        EXPECT_EQ(r.cdsCO_Contrato_Item_Recebimento.fieldByName(QStringLiteral("ID_Contrato_Item_Recebimento"))->asInteger(), 16);
        EXPECT_EQ(r.dblkp_Descricao_Item->displayValue(), "Frete");
        // The status changes on the server while the register is open. The list can learn of it
        // only by reading again after the register closes, and 16, now reproved, must then be
        // gone.
        session.server.exec("UPDATE CO_Contrato_Item_Recebimento SET ID_Status_Contrato_Item_Receb = 3 WHERE ID_Contrato_Item_Recebimento = 16;");
    });
    doubleClickCurrent(lista->gridLista_Recebimento);
    modals.verify();
    EXPECT_EQ(coluna(lista->cdsLista_Contrato_Item_Recebimento, "ID_Contrato_Item_Recebimento"), QStringList({"15", "17"}));
}
