// The links of a third party: its relationship types (behaviour 45), its representatives
// (behaviour 9 to change them, 143 for the commissions) and the commission window, opened
// through the window registry with their inputs as properties.

#include "client/registers/UfrmPG_Terceiro_Representante.h"
#include "client/registers/UfrmPG_Terceiro_Representante_Comissao.h"
#include "client/registers/UfrmPG_Terceiro_Tipo.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// ACME (50) has types 1 and 3, which leaves 2 and 4 to add. Of the representatives, 7, 8 and 12
// can be offered to it: 13 is marked 'N', 14 belongs to company 2 and 20 is already linked. The
// link to 20 has one null commission, which the window must read as 0.
const QString kVinculosFixture = QStringLiteral(
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (50, 1, 'ACME'), (51, 1, 'Outro');"
    "INSERT INTO PG_Tipo_Terceiro (ID_Tipo_Terceiro, Descricao_Tipo_Terceiro) VALUES "
    "(1, 'Cliente'), (2, 'Fornecedor'), (3, 'Transportadora'), (4, 'Fornecedor de Material Improdutivo');"
    "INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (50, 1), (50, 3), (51, 2);"
    "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel, MP_Perc_Comissao, "
    "PA_Perc_Comissao) VALUES (7, 1, 'Sete Vendas', 'S', 1.5, 2), (8, 1, 'Oito Repr', 'S', 1, 1), (12, 1, 'Doze Repr', 'S', 3, 3),"
    "(13, 1, 'Indisponivel', 'N', 0, 0), (14, 2, 'Outra Empresa', 'S', 0, 0), (20, 1, 'Antigo Vinculado', 'S', 0, 0);"
    "INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante, MP_Perc_Comissao_Representante, "
    "MP_Perc_Comissao_Comprador, PA_Perc_Comissao_Representante, PA_Perc_Comissao_Comprador) VALUES (50, 20, 4, NULL, 5, 0.5);");

// By default the user may open the register but holds no behaviour; a test adds the numbers it
// needs with dar() before it opens a window. abrir() then runs the script inside the modal window,
// and the commands recorded by the server show what the window sent.
class VinculosTerceiro : public RegistroTeste {
protected:
    VinculosTerceiro() : RegistroTeste(kVinculosFixture) { session.server.grant({"PG_Cadastro_Terceiros"}); }

    void dar(const QList<int> &comportamentos) { session.server.grant({"PG_Cadastro_Terceiros"}, comportamentos); }

    // Opens the window through the registry with the third party ACME.
    template <class W>
    void abrir(const char *classe, const std::function<void(W &)> &script)
    {
        // W and classe must name the same window: W gives the script its type, classe is the name
        // the registry opens. The expectation is set first because the script runs during open().
        Modals modals;
        modals.expect<W>(classe, script);
        // The name is handed over as text beside the ID, and the windows show it in their label
        // and questions.
        vx::WindowRegistry::instance().open(QString::fromLatin1(classe), &session.main(), [](QWidget &w) {
            w.setProperty("ID_Terceiro", 50);
            w.setProperty("Nome_Fantasia", QStringLiteral("ACME"));
        });
    }
};

} // namespace

// The two lists complement each other: types 1 and 3 are linked, so 2 and 4 remain to be added.
// Without the behaviour both lists still load and just the two buttons are off.
TEST_F(VinculosTerceiro, Types_WithoutBehaviour45_OnlyShows)
{
    abrir<TfrmPG_Terceiro_Tipo>("TfrmPG_Terceiro_Tipo", [&](TfrmPG_Terceiro_Tipo &w) {
        EXPECT_EQ(w.lblNome_Fantasia->text(), "ACME");
        EXPECT_EQ(coluna(w.cdsPG_Terceiro_Tipo, "Descricao_Tipo_Terceiro"), QStringList({"Cliente", "Transportadora"}));
        EXPECT_EQ(coluna(w.memPG_Tipo_Terceiro, "ID_Tipo_Terceiro"), QStringList({"2", "4"}));
        EXPECT_FALSE(w.btnAdicionar->isEnabled());
        EXPECT_FALSE(w.btnRemover->isEnabled());
    });
}

// Follows type 1 out of the links and type 4 into them, checking after each step the command sent
// and both lists, and at the end the table itself.
TEST_F(VinculosTerceiro, Types_RemoveAsks_YesSendsAndTheTypeIsBackInCodeOrder_AddSends)
{
    dar({45});
    // Drops the commands recorded so far, so the checks below see what this window sends.
    session.server.clearRecords();
    abrir<TfrmPG_Terceiro_Tipo>("TfrmPG_Terceiro_Tipo", [&](TfrmPG_Terceiro_Tipo &w) {
        // The remove button acts on the current link, so the cursor must be on type 1, Cliente,
        // which the question then names.
        ASSERT_TRUE(w.cdsPG_Terceiro_Tipo.locate("ID_Tipo_Terceiro", vx::Value(1)));
        messages.expect(Confirmation, "Deseja realmente eliminar o relacionamento Cliente do Terceiro ACME ?", Answer::No);
        click(&w, "btnRemover");
        messages.verify();
        EXPECT_TRUE(session.server.commandTexts().filter("excluir_pg_terceiro_tipo").isEmpty()) << "declined: nothing sent";

        messages.expect(Confirmation, "Deseja realmente eliminar o relacionamento Cliente do Terceiro ACME ?", Answer::Yes);
        click(&w, "btnRemover");
        messages.verify();
        EXPECT_EQ(session.server.commandTexts().last(),
                  "<excluir_pg_terceiro_tipo><id_terceiro>50</id_terceiro><id_tipo_terceiro>1</id_tipo_terceiro></excluir_pg_terceiro_tipo>");
        // Type 1 goes back ahead of 2 and 4, in code order rather than at the end of the list.
        EXPECT_EQ(coluna(w.memPG_Tipo_Terceiro, "ID_Tipo_Terceiro"), QStringList({"1", "2", "4"}));
        EXPECT_EQ(coluna(w.cdsPG_Terceiro_Tipo, "ID_Tipo_Terceiro"), QStringList({"3"}));

        // The add button takes the current row of the available types, here 4.
        ASSERT_TRUE(w.memPG_Tipo_Terceiro.locate("ID_Tipo_Terceiro", vx::Value(4)));
        click(&w, "btnAdicionar");
        EXPECT_EQ(session.server.commandTexts().last(),
                  "<inserir_pg_terceiro_tipo><id_terceiro>50</id_terceiro><id_tipo_terceiro>4</id_tipo_terceiro></inserir_pg_terceiro_tipo>");
        EXPECT_EQ(coluna(w.cdsPG_Terceiro_Tipo, "ID_Tipo_Terceiro"), QStringList({"3", "4"}));
        EXPECT_EQ(w.cdsPG_Terceiro_Tipo.fieldByName("ID_Tipo_Terceiro")->asInteger(), 4) << "the cursor on the last link";
        EXPECT_EQ(coluna(w.memPG_Tipo_Terceiro, "ID_Tipo_Terceiro"), QStringList({"1", "2"}));
    });
    // Started with types 1 and 3, lost 1 and gained 4, which leaves 3 and 4.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PG_Terceiro_Tipo WHERE ID_Terceiro = 50"), "2");
}

// Here the buttons stay clickable and the refusal comes as a message, unlike the types window,
// which disables them. The remove is refused before its question is asked, since no confirmation
// is expected.
TEST_F(VinculosTerceiro, Representatives_WithoutBehaviour9_RefusesAndSendsNothing)
{
    session.server.clearRecords();
    abrir<TfrmPG_Terceiro_Representante>("TfrmPG_Terceiro_Representante", [&](TfrmPG_Terceiro_Representante &w) {
        EXPECT_EQ(coluna(w.cdsPG_Representante_Selecionado, "Nome_Razao_Representante"), QStringList({"Antigo Vinculado"}));
        // The order is by name, not by code: Doze (12), Oito (8), Sete (7).
        EXPECT_EQ(coluna(w.cdsPG_Representante_Disponivel, "ID_Representante"), QStringList({"12", "8", "7"}));
        messages.expect(Information, "Você não tem permissão para acessar este recurso do sistema!");
        click(&w, "btnAdicionar");
        messages.expect(Information, "Você não tem permissão para acessar este recurso do sistema!");
        click(&w, "btnRemover");
    });
    EXPECT_TRUE(session.server.commandTexts().filter("update_pg_terceiro_representante").isEmpty());
}

// The user has no behaviour 9; the right to change comes from a property set by whoever opens the
// window. Since abrir() does not set that property, the test opens the window itself.
TEST_F(VinculosTerceiro, Representatives_OpenerGrantsTheChange_AddCarriesCompanyFirst)
{
    // The representatives tied to the signed-in user. It must be set before the window opens, as
    // it narrows the list of available ones.
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QStringLiteral("7");
    session.server.clearRecords();
    Modals modals;
    // This just registers the script; it runs further down, inside open(), after the grant that
    // carries no behaviour.
    modals.expect<TfrmPG_Terceiro_Representante>("TfrmPG_Terceiro_Representante", [&](TfrmPG_Terceiro_Representante &w) {
        EXPECT_EQ(coluna(w.cdsPG_Representante_Disponivel, "ID_Representante"), QStringList({"7"}))
            << "a user linked to 7 sees only 7 among the available ones";
        EXPECT_EQ(coluna(w.cdsPG_Representante_Selecionado, "ID_Representante"), QStringList({"20"}))
            << "but every one already linked";
        // Representative 7 is the one row available, so it is the current one and no locate is
        // needed. The command carries inserir as -1 for an addition; a removal sends 0.
        click(&w, "btnAdicionar");
        EXPECT_EQ(session.server.commandTexts().last(),
                  "<update_pg_terceiro_representante><id_empresa>1</id_empresa><id_terceiro>50</id_terceiro>"
                  "<id_representante>7</id_representante><inserir>-1</inserir></update_pg_terceiro_representante>");
        EXPECT_EQ(coluna(w.cdsPG_Representante_Disponivel, "ID_Representante"), QStringList());
        EXPECT_EQ(coluna(w.cdsPG_Representante_Selecionado, "ID_Representante"), QStringList({"20", "7"}));
    });
    // The third-party register grants the change to a user without behaviour 9 after an insert.
    session.server.grant({"PG_Cadastro_Terceiros"});
    // Same inputs as abrir() plus the flag that allows the change.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPG_Terceiro_Representante"), &session.main(), [](QWidget &w) {
        w.setProperty("ID_Terceiro", 50);
        w.setProperty("Nome_Fantasia", QStringLiteral("ACME"));
        w.setProperty("Habilitacao_para_Alterar_Representantes", true);
    });
    // The command carries no commissions, yet the new link has those of representative 7's own
    // record, 1.5 and 2, and 0 for the buyer.
    EXPECT_EQ(servidor("SELECT MP_Perc_Comissao_Representante || '|' || PA_Perc_Comissao_Representante || '|' || "
                       "MP_Perc_Comissao_Comprador FROM PG_Terceiro_Representante WHERE ID_Representante = 7"),
              "1.5|2|0");
}

// Adding and removing share one command: the company comes first and inserir is 0 here. The link
// to 20 is the sole one, so it is the current row from the start.
TEST_F(VinculosTerceiro, Representatives_RemoveAsksThenSendsFalse)
{
    dar({9});
    session.server.clearRecords();
    abrir<TfrmPG_Terceiro_Representante>("TfrmPG_Terceiro_Representante", [&](TfrmPG_Terceiro_Representante &w) {
        messages.expect(Confirmation, "Deseja realmente eliminar o representante Antigo Vinculado do terceiro ACME ?", Answer::Yes);
        click(&w, "btnRemover");
        EXPECT_EQ(session.server.commandTexts().last(),
                  "<update_pg_terceiro_representante><id_empresa>1</id_empresa><id_terceiro>50</id_terceiro>"
                  "<id_representante>20</id_representante><inserir>0</inserir></update_pg_terceiro_representante>");
        // The list of links is now empty and 20 is offered again among the available ones.
        EXPECT_TRUE(w.cdsPG_Representante_Selecionado.isEmpty());
        EXPECT_TRUE(coluna(w.cdsPG_Representante_Disponivel, "ID_Representante").contains("20"));
    });
}

// The list itself still shows without the behaviour; its commission columns are hidden and the way
// to the edit window is closed.
TEST_F(VinculosTerceiro, Commissions_HiddenWithoutBehaviour143_DoubleClickDoesNothing)
{
    abrir<TfrmPG_Terceiro_Representante>("TfrmPG_Terceiro_Representante", [&](TfrmPG_Terceiro_Representante &w) {
        // Counts the columns matched by name. Without it, a renamed field would let the loop pass
        // with nothing checked. The four are the MP and PA percentages, each for the
        // representative and for the buyer.
        int comissoes = 0;
        for (const vx::DBGridColumn &c : w.DBGSelecionados->columns())
            if (c.fieldName.contains("Perc_Comissao")) {
                ++comissoes;
                EXPECT_FALSE(c.visible) << c.fieldName.toStdString();
            }
        EXPECT_EQ(comissoes, 4);
        doubleClickCurrent(w.DBGSelecionados); // no commission window is expected
    });
}

// With the behaviour, a double click on a link opens the commission window. The change made there
// has to show both in the list behind it and in the table.
TEST_F(VinculosTerceiro, Commissions_WithBehaviour143_EditConfirmCancelOnly_Saves)
{
    dar({143});
    abrir<TfrmPG_Terceiro_Representante>("TfrmPG_Terceiro_Representante", [&](TfrmPG_Terceiro_Representante &w) {
        for (const vx::DBGridColumn &c : w.DBGSelecionados->columns())
            EXPECT_TRUE(c.visible) << c.fieldName.toStdString();
        EXPECT_EQ(w.cdsPG_Representante_Selecionado.fieldByName("MP_Perc_Comissao_Comprador")->asString(), "0") << "null read as 0";
        // Set up before the double click, because the commission window opens and closes within
        // that call.
        Modals comissao;
        comissao.expect<TfrmPG_Terceiro_Representante_Comissao>(
            "TfrmPG_Terceiro_Representante_Comissao", [&](TfrmPG_Terceiro_Representante_Comissao &c) {
                EXPECT_EQ(c.windowTitle(), "Cadastro de Percentuais de Comissão");
                // The window edits the one link it was opened for, so the buttons for inserting,
                // deleting, filtering and moving between records are hidden.
                for (const char *nome : {"btnIncluir", "btnExcluir", "btnFiltrar", "btnPrimeiro", "btnUltimo"})
                    EXPECT_FALSE(find<QToolButton>(&c, nome)->isVisible()) << nome;
                EXPECT_EQ(c.cdsPG_Terceiro_Representante.fieldByName("PA_Perc_Comissao_Representante")->asString(), "5");
                click(&c, "btnAlterar");
                // Typed with a decimal comma; the list shows "2,5" and the table holds 2.5.
                replaceText(find<vx::DBCalcEdit>(&c, "dbcalcMP_Perc_Comissao_Comprador"), "2,5");
                click(&c, "btnconfirmar");
                // A successful confirm sets this flag but leaves the window open, so the script
                // closes it with reject().
                EXPECT_TRUE(c.Atualizacao_OK);
                c.reject();
            });
        doubleClickCurrent(w.DBGSelecionados);
        EXPECT_EQ(w.cdsPG_Representante_Selecionado.fieldByName("MP_Perc_Comissao_Comprador")->asString(), "2,5")
            << "the list is read again";
    });
    EXPECT_EQ(servidor("SELECT MP_Perc_Comissao_Comprador FROM PG_Terceiro_Representante WHERE ID_Representante = 20"), "2.5");
}

// The link disappears from the server while it is being edited. A plain dataset first provokes the
// same refusal to learn the server's text, so the test does not fix that wording; the window must
// then show it, followed by its own message.
TEST_F(VinculosTerceiro, Commissions_RefusedChange_ShowsTheServersTextThenTheBaseMessage)
{
    dar({143});
    // Compared character by character with the window's own SELECT further down, so the double and
    // triple spaces count.
    const QString sql = "Select *  From PG_Terceiro_Representante  Where ID_Terceiro = 50   and ID_Representante = 20";
    // What the server answers to a change of a link that is gone.
    QString recusa;
    {
        // The order matters: the row is loaded, then deleted on the server, and then changed
        // locally. The update therefore looks for a row that no longer exists, and the error
        // handler keeps the message.
        vx::ClientDataSet probe;
        probe.bind(&session.server.connection(), "Geral", "dspPG_Terceiro_Representante");
        probe.setCommandText(sql);
        probe.open();
        session.server.exec("DELETE FROM PG_Terceiro_Representante WHERE ID_Representante = 20;");
        probe.onReconcileError = [&](vx::ClientDataSet &, const vx::ReconcileError &e) { recusa = e.message; };
        probe.edit();
        probe.fieldByName("PA_Perc_Comissao_Comprador")->setAsInteger(9);
        probe.post();
        probe.applyUpdates(0);
        // Puts the link back so that the window has a record to open. The commissions are left
        // out, which does not matter for the refusal.
        session.server.exec("INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante) VALUES (50, 20);");
    }
    // Built directly and shown with showModal() instead of the registry, so the inputs are set on
    // the object before it is shown.
    TfrmPG_Terceiro_Representante_Comissao c(&session.main());
    c.setProperty("ID_Terceiro", 50);
    c.setProperty("ID_Representante", 20);
    Modals modals;
    modals.expect<TfrmPG_Terceiro_Representante_Comissao>("TfrmPG_Terceiro_Representante_Comissao",
                                                            [&](TfrmPG_Terceiro_Representante_Comissao &w) {
                                                                EXPECT_EQ(w.Sentenca_SQL_Atual, sql);
                                                                click(&w, "btnAlterar");
                                                                // Deleted after the edit has begun and before the
                                                                // confirm; any earlier, and the window might have no
                                                                // record to edit.
                                                                session.server.exec("DELETE FROM PG_Terceiro_Representante;");
                                                                replaceText(find<vx::DBCalcEdit>(&w, "dbcalcPA_Perc_Comissao_Comprador"), "1");
                                                                // Without the server's text there is no first
                                                                // message to expect. The script stops here and the
                                                                // check after showModal() reports the failure.
                                                                if (recusa.isEmpty())
                                                                    return;
                                                                // Two messages from one confirm, in this order: the
                                                                // server's reason, then the general one.
                                                                messages.expect(Information, recusa).expect(Information, "Impossível efetuar alterações");
                                                                click(&w, "btnconfirmar");
                                                                messages.verify();
                                                                EXPECT_TRUE(w.Editando()) << "the change stays for correction";
                                                                // The refused change is still pending, so the edit
                                                                // is cancelled before the script ends.
                                                                click(&w, "btnCancelar");
                                                            });
    vx::showModal(c);
    EXPECT_FALSE(recusa.isEmpty()) << "the server refuses the change of a link that is gone";
}
