// The credit information of a third party: showing the record, the last sales order of its
// CNPJ and the block histories (each past state once, newest first, never the current one);
// a changed block is stamped and needs a motive; a save sends the follow-up commands; a
// refused save stays editing; Escape while viewing changes nothing; the insurer-limit history
// opens by name.

#include "client/registers/UfrmPG_Terceiro_Credito.h"
#include "client/registers/UfrmPG_Terceiro_Limite_Credito_Seguradora_Historico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QToolButton>

using namespace vx::test;

namespace {

// Third party 10 (company 1) and 20 (company 2) share one CNPJ; 30 has another. The sales
// block of 10 went S (Ana, 10/01) - S again (only the note changed) - N (Bia, 15/02) -
// S (Ana, 01/03) - N (Bia, 20/03), the one in force; its production block never changed.
const QString kCreditoFixture = QStringLiteral(
    "INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz'), (2, 'Filial');"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Zeca', 'zeca'), (2, 'Ana', 'ana'),"
    " (3, 'Bia', 'bia');"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, Endereco, ID_Pais,"
    " Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Bloqueado_Venda, Bloqueado_Producao, Limite_de_Credito,"
    " Limite_de_Credito_Seguradora, Limite_de_Credito_Diretoria, Limite_de_Credito_Seguradora_Anterior,"
    " Limite_de_Credito_Seguradora_Negado, Observacao_de_Credito) VALUES"
    " (10, 1, 'ACME', 'ACME Ltda', 'J', '11222333000181', 'Rua A', 55, 35, 3550308, 1, 'N', 'N', 1500.5, 2000, 3000, 1000, 'N', 'Bom'),"
    " (20, 2, 'ACME SP', 'ACME Ltda', 'J', '11222333000181', 'Rua A', 55, 35, 3550308, 1, 'N', 'N', 0, 0, 0, 0, 'N', NULL),"
    " (30, 1, 'Outra', 'Outra Ltda', 'J', '99888777000166', 'Rua B', 55, 35, 3550308, 1, 'N', 'N', 0, 0, 0, 0, 'N', NULL);"
    "UPDATE PG_Terceiro SET Bloqueado_Venda = 'S', Data_Bloqueio_Venda = '2024-01-10 08:00:00', Motivo_Bloqueio_Venda = 'Atraso',"
    " ID_Resp_Bloqueio_Venda = 2 WHERE ID_Terceiro = 10;"
    "UPDATE PG_Terceiro SET Observacao_de_Credito = 'Cobrar' WHERE ID_Terceiro = 10;"
    "UPDATE PG_Terceiro SET Bloqueado_Venda = 'N', Data_Bloqueio_Venda = '2024-02-15 09:30:00', Motivo_Bloqueio_Venda = 'Regularizado',"
    " ID_Resp_Bloqueio_Venda = 3 WHERE ID_Terceiro = 10;"
    "UPDATE PG_Terceiro SET Bloqueado_Venda = 'S', Data_Bloqueio_Venda = '2024-03-01 10:00:00', Motivo_Bloqueio_Venda = 'Novo atraso',"
    " ID_Resp_Bloqueio_Venda = 2 WHERE ID_Terceiro = 10;"
    "UPDATE PG_Terceiro SET Bloqueado_Venda = 'N', Data_Bloqueio_Venda = '2024-03-20 11:00:00', Motivo_Bloqueio_Venda = 'Quitado',"
    " ID_Resp_Bloqueio_Venda = 3, Observacao_de_Credito = 'Bom' WHERE ID_Terceiro = 10;"
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Data_Emissao_PV) VALUES (1, 1, 10, '2024-01-10'),"
    " (2, 2, 20, '2024-02-20'), (3, 1, 30, '2024-05-01');");

// Later than every block date in the fixture, the last being 20/03, so a fresh stamp cannot be
// mistaken for a stored one. The seconds matter too: the saved text is compared as 2024-04-02
// 15:45:10.
const QDateTime kCreditoAgora(QDate(2024, 4, 2), QTime(15, 45, 10));

// The pair of commands one save of third party 10 must send, in sending order. They are compared
// as whole strings, so a change in element order or spacing fails the tests. The last id, 1, is
// the session's user, the same id the block stamp carries.
const char *const kSeguimento[] = {
    "<atualizar_terceiro_nas_outras_filiais><id_terceiro>10</id_terceiro><operacao_inclusao>0</operacao_inclusao>"
    "</atualizar_terceiro_nas_outras_filiais>",
    "<atualizar_responsavel_ultima_alteracao_terceiro><id_terceiro>10</id_terceiro><id_resp_ultima_modificacao>1"
    "</id_resp_ultima_modificacao></atualizar_responsavel_ultima_alteracao_terceiro>"};

class CreditoTerceiro : public RegistroTeste {
protected:
    CreditoTerceiro() : RegistroTeste(kCreditoFixture), clock(kCreditoAgora)
    {
        session.server.grant({"PG_Cadastro_Terceiros"}, {1});
        // The last order of the CNPJ in every company: the user may enter each.
        session.server.allowCompanies({1, 2, 3});
    }

    // Opens the window through the registry, as the register does, on third party 10.
    void credito(const std::function<void(TfrmPG_Terceiro_Credito &)> &script)
    {
        // The script has to be registered before open(), because it runs while the window is up.
        // The callback given to open() tells the window its third party through a property, by
        // name. Each script in these tests finishes with btnSair, so the checks placed after
        // credito() see the server once the window is done.
        Modals modals;
        modals.expect<TfrmPG_Terceiro_Credito>("TfrmPG_Terceiro_Credito", script);
        vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Credito", &session.main(),
                                            [](QWidget &w) { w.setProperty("ID_Terceiro_Atual", 10); });
    }

    // Keeps the sending order and drops every command that does not begin with the prefix, so the
    // window's reads do not disturb the comparison with kSeguimento.
    QStringList seguimento()
    {
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1String("<atualizar_")))
                r << c;
        return r;
    }

    // Flag, date, responsible and motive as one string. In SQL a single NULL would turn the whole
    // concatenation into NULL, hence the COALESCE; '~' keeps a NULL apart from an empty text. The
    // fixture's state in force reads as N|2024-03-20 11:00:00|3|Quitado.
    QString bloqueioVenda()
    {
        return servidor("SELECT Bloqueado_Venda || '|' || COALESCE(Data_Bloqueio_Venda, '~') || '|' || COALESCE(ID_Resp_Bloqueio_Venda, '~')"
                        " || '|' || COALESCE(Motivo_Bloqueio_Venda, '~') FROM PG_Terceiro WHERE ID_Terceiro = 10");
    }

    // Held by the fixture so that the time stays fixed for the whole test; GoogleTest builds a new
    // fixture object for each one.
    FixedClock clock;
};

} // namespace

TEST_F(CreditoTerceiro, Showing_TheRecordTheLastOrderOfItsCnpjAndThePastBlockStatesNewestFirst)
{
    credito([&](TfrmPG_Terceiro_Credito &w) {
        EXPECT_EQ(w.windowTitle(), "Informações de Crédito");
        EXPECT_EQ(w.dbcalcLimite_de_Credito->text(), "1.500,50");
        EXPECT_EQ(w.cbBloqueado_Venda->currentText(), "Não");
        EXPECT_EQ(w.cbBloqueado_Producao->currentText(), "Não");
        // The responsible is stored as an id and shown as a name: 3 gives Bia. The production
        // block has no responsible, which must show as an empty text.
        EXPECT_EQ(w.edtResp_Bloqueio_Venda->text(), "Bia");
        EXPECT_EQ(w.edtResp_Bloqueio_Producao->text(), "");
        // The orders of 10 and 20 (same full CNPJ, another company), not those of 30.
        EXPECT_EQ(w.edtData_Emissao_Ultimo_PV->text(), "2024-02-20");
        // The two consecutive 'S' rows differ only in Observacao_de_Credito and collapse into one
        // entry. The 'N' of 20/03 is in force and stays out, and so does the 'N' of the insert,
        // which had no date or motive. That leaves 01/03, 15/02 and 10/01.
        EXPECT_EQ(coluna(w.cdsSnapShot_Bloqueio_Venda, "Bloqueado"), QStringList({"Sim", "Não", "Sim"}));
        EXPECT_EQ(coluna(w.cdsSnapShot_Bloqueio_Venda, "Motivo"), QStringList({"Novo atraso", "Regularizado", "Atraso"}));
        EXPECT_EQ(coluna(w.cdsSnapShot_Bloqueio_Venda, "Responsavel"), QStringList({"Ana", "Bia", "Ana"}));
        EXPECT_TRUE(w.cdsSnapShot_Bloqueio_Producao.isEmpty()) << "a block that never changed has no history";
        // Viewing: only "Alterar", "Sair" and the history button act.
        EXPECT_TRUE(w.btnAlterar->isEnabled());
        EXPECT_TRUE(w.btnSair->isEnabled());
        EXPECT_FALSE(w.btnConfirmar->isEnabled());
        EXPECT_FALSE(w.cbBloqueado_Venda->isEnabled());
        EXPECT_FALSE(w.dbedtMotivo_Bloqueio_Venda->isEnabled());
        // A title click orders the grid by its column.
        w.dbgSnapShot_Bloqueio_Venda->onTitleClick(w.cdsSnapShot_Bloqueio_Venda.fieldByName("Motivo"));
        // Ascending by text. The result differs from the newest-first order checked above, so the
        // click is proved to have sorted the rows.
        EXPECT_EQ(coluna(w.cdsSnapShot_Bloqueio_Venda, "Motivo"), QStringList({"Atraso", "Novo atraso", "Regularizado"}));
        click(&w, "btnSair");
    });
}

TEST_F(CreditoTerceiro, CnpjWithoutOrders_ShowsAnEmptyLastOrderDate)
{
    // Must run before the window opens, since the script only looks at what opening loaded. It
    // removes the orders of all three third parties.
    session.server.exec("DELETE FROM VD_Pedido;");
    credito([&](TfrmPG_Terceiro_Credito &w) {
        EXPECT_EQ(w.edtData_Emissao_Ultimo_PV->text(), "");
        click(&w, "btnSair");
    });
}

TEST_F(CreditoTerceiro, SalesBlockToYes_StampsAndAsksForTheMotive_ThenSavesSendsTheFollowUpAndRefreshesTheHistory)
{
    credito([&](TfrmPG_Terceiro_Credito &w) {
        // Forgets the commands sent while opening, so that seguimento() counts from here on.
        session.server.clearRecords();
        click(&w, "btnAlterar");
        EXPECT_FALSE(w.btnAlterar->isEnabled());
        EXPECT_FALSE(w.btnSair->isEnabled());
        EXPECT_TRUE(w.btnConfirmar->isEnabled());
        // Choosing another flag does four things at once, checked below: it sets the flag, stamps
        // the current time, stamps the user, and empties the motive, which was 'Quitado'. The old
        // motive must not pass for the reason of the new state.
        escolher(w.cbBloqueado_Venda, "Sim");
        vx::ClientDataSet &ds = w.cdsPG_Terceiro_Credito;
        EXPECT_EQ(ds.fieldByName("Bloqueado_Venda")->asString(), "S");
        EXPECT_EQ(ds.fieldByName("Data_Bloqueio_Venda")->asDateTime(), kCreditoAgora);
        EXPECT_EQ(ds.fieldByName("ID_Resp_Bloqueio_Venda")->asInteger(), 1);
        EXPECT_EQ(ds.fieldByName("Motivo_Bloqueio_Venda")->asString(), "");
        // Before the save the name shown is not the one CA_Entidade holds for id 1, which is
        // 'Zeca' in the fixture.
        EXPECT_EQ(w.edtResp_Bloqueio_Venda->text(), "Usuário de Teste");

        // The message is expected before the click because it appears during the click. The
        // refusal must leave the window editing and send no follow-up, as nothing was saved.
        messages.expect(Information, "O preenchimento do campo de Motivo é obrigatório");
        click(&w, "btnConfirmar");
        messages.verify();
        EXPECT_TRUE(w.btnConfirmar->isEnabled());
        EXPECT_TRUE(seguimento().isEmpty());

        typeText(&w, "dbedtMotivo_Bloqueio_Venda", "Cheque devolvido");
        // Return in the motive field confirms as btnConfirmar would: the window is back to viewing
        // without another click.
        pressKey(w.dbedtMotivo_Bloqueio_Venda, Qt::Key_Return);
        EXPECT_TRUE(w.btnAlterar->isEnabled());
        EXPECT_FALSE(w.cbBloqueado_Venda->isEnabled());
        EXPECT_EQ(w.cbBloqueado_Venda->currentText(), "Sim");
        // The state that was in force is history now.
        EXPECT_EQ(coluna(w.cdsSnapShot_Bloqueio_Venda, "Motivo"), QStringList({"Quitado", "Novo atraso", "Regularizado", "Atraso"}));
        click(&w, "btnSair");
    });
    // Read from the server after the window is done, so it proves the stamp was stored and not
    // merely shown.
    EXPECT_EQ(bloqueioVenda(), "S|2024-04-02 15:45:10|1|Cheque devolvido");
    // Exactly one pair, although the user confirmed twice: the attempt without a motive added
    // nothing.
    EXPECT_EQ(seguimento(), QStringList({kSeguimento[0], kSeguimento[1]}));
}

TEST_F(CreditoTerceiro, BlockSwitchedAndBack_OrUntouched_NeedsNoMotive)
{
    credito([&](TfrmPG_Terceiro_Credito &w) {
        // "Sim" and back to "Não": the flag is as read, so no motive, although it was stamped.
        click(&w, "btnAlterar");
        escolher(w.cbBloqueado_Producao, "Sim");
        escolher(w.cbBloqueado_Producao, "Não");
        // The shortcut is sent to the combo that has just been used, so the save must work from
        // inside a control and not only through the button.
        pressKeys(w.cbBloqueado_Producao, QKeySequence("Ctrl+S"));
        EXPECT_TRUE(w.btnAlterar->isEnabled());
        // Untouched blocks with empty motives: only a limit changes.
        click(&w, "btnAlterar");
        replaceText(w.dbcalcLimite_de_Credito_Diretoria, "4500");
        click(&w, "btnConfirmar");
        EXPECT_TRUE(w.btnAlterar->isEnabled());
        click(&w, "btnSair");
    });
    // The stamp survives the return to 'N': date and user are the new ones while the flag is the
    // old one. Only the motive has a COALESCE, as it is the one expected to be empty; a missing
    // date or responsible would make the whole result NULL and fail the comparison.
    EXPECT_EQ(servidor("SELECT Bloqueado_Producao || '|' || Data_Bloqueio_Producao || '|' || ID_Resp_Bloqueio_Producao || '|' ||"
                       " COALESCE(Motivo_Bloqueio_Producao, '') FROM PG_Terceiro WHERE ID_Terceiro = 10"),
              "N|2024-04-02 15:45:10|1|");
    EXPECT_EQ(servidor("SELECT Limite_de_Credito_Diretoria FROM PG_Terceiro WHERE ID_Terceiro = 10"), "4500");
    // Two saves with two commands each. The records are not cleared in this test, so it also shows
    // that opening the window sends no such command.
    EXPECT_EQ(seguimento().size(), 4);
}

TEST_F(CreditoTerceiro, RefusedSave_ServerTextThenImpossible_StaysEditing_CancelAndEscapeWhileViewingChangeNothing)
{
    const QString antes = bloqueioVenda();
    credito([&](TfrmPG_Terceiro_Credito &w) {
        session.server.clearRecords();
        click(&w, "btnAlterar");
        escolher(w.cbBloqueado_Venda, "Sim");
        typeText(&w, "dbedtMotivo_Bloqueio_Venda", "Protesto");
        // Moves the row to another key while it is being edited, so the save no longer finds third
        // party 10 and the server refuses it as changed by another user.
        session.server.exec("UPDATE PG_Terceiro SET ID_Terceiro = 99 WHERE ID_Terceiro = 10;");
        // Two messages in this order: first the server's own text, then the window's general one.
        messages.expect(Information, "Registro alterado ou excluído por outro usuário.")
            .expect(Information, "Impossível efetuar alterações");
        click(&w, "btnConfirmar");
        messages.verify();
        EXPECT_TRUE(w.btnConfirmar->isEnabled());
        EXPECT_TRUE(w.cbBloqueado_Venda->isEnabled());
        EXPECT_EQ(w.cdsPG_Terceiro_Credito.fieldByName("Motivo_Bloqueio_Venda")->asString(), "Protesto");
        // Gives the row its key back; otherwise bloqueioVenda() at the end would find no third
        // party 10 to compare with the state taken at the start.
        session.server.exec("UPDATE PG_Terceiro SET ID_Terceiro = 10 WHERE ID_Terceiro = 99;");

        // While editing, Escape cancels: the flag and the responsible's name return to the stored
        // ones. The second Escape, sent to the window when it is already viewing, must do nothing.
        pressKey(w.dbedtMotivo_Bloqueio_Venda, Qt::Key_Escape);
        EXPECT_TRUE(w.btnAlterar->isEnabled());
        EXPECT_EQ(w.cbBloqueado_Venda->currentText(), "Não");
        EXPECT_EQ(w.edtResp_Bloqueio_Venda->text(), "Bia");
        pressKey(&w, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible()) << "Escape while viewing keeps the window";
        EXPECT_TRUE(w.btnAlterar->isEnabled());
        click(&w, "btnSair");
    });
    EXPECT_EQ(bloqueioVenda(), antes);
    EXPECT_TRUE(seguimento().isEmpty());
}

TEST_F(CreditoTerceiro, DateButton_PutsTheCurrentTimeWhileEditing)
{
    credito([&](TfrmPG_Terceiro_Credito &w) {
        EXPECT_FALSE(w.btnData_Bloqueio_Venda->isEnabled());
        click(&w, "btnAlterar");
        click(&w, "btnData_Bloqueio_Venda");
        EXPECT_EQ(w.cdsPG_Terceiro_Credito.fieldByName("Data_Bloqueio_Venda")->asDateTime(), kCreditoAgora);
        click(&w, "btnCancelar");
        // Cancelling brings back the date that was read, 20/03 at 11:00, so the button had changed
        // only the row being edited.
        EXPECT_EQ(w.cdsPG_Terceiro_Credito.fieldByName("Data_Bloqueio_Venda")->asDateTime(), QDateTime(QDate(2024, 3, 20), QTime(11, 0)));
        click(&w, "btnSair");
    });
}

TEST_F(CreditoTerceiro, InsurerLimitHistory_OpensByNameWithTheRecord)
{
    credito([&](TfrmPG_Terceiro_Credito &w) {
        // A second set of expectations inside the script, because the history opens on top of the
        // credit window while that one is still running.
        Modals modals;
        modals.expect<TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico>(
            "TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico", [](TfrmPG_Terceiro_Limite_Credito_Seguradora_Historico &h) {
                EXPECT_EQ(h.ID_Terceiro_Atual, 10);
                // Closes the history without relying on its buttons; what is tested is the opening
                // by name and the id it receives.
                h.reject();
            });
        click(&w, "btnHistorico_Limites_Seguradoras");
        click(&w, "btnSair");
    });
}
