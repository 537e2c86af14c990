// The fiscal parameters and the managerial information of a third party: the stamp of the
// first changed fiscal group, the follow-up commands, a refusal, the rule of the percentage of
// inputs; the allowance's range, its history from the server's copies of the row and its save.

#include "client/registers/UfrmPG_Terceiro.h"
#include "client/registers/UfrmPG_Terceiro_Modif_Acresc_Qtde.h"
#include "client/registers/UfrmPG_Terceiro_Suspensao_IPI.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

// The functions are defined with their windows; declaring them here lets the fixture call them by
// hand.
void registerWindows_UfrmPG_Terceiro();
void registerWindows_UfrmPG_Terceiro_Suspensao_IPI();
void registerWindows_UfrmPG_Terceiro_Modif_Acresc_Qtde();

using namespace vx::test;

namespace {

// Third party 10 in company 1; its allowance went 5% (Ana, 10/01/2024), 7% (Bia, 15/02/2024),
// then 9% (Ana, 01/03/2024), the one in force. Each write left a copy of the row on the server.
const QString kFiscalFixture = QStringLiteral(
    "INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Matriz Aços');"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Zeca', 'zeca'), (2, 'Ana', 'ana'),"
    " (3, 'Bia', 'bia');"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF, Endereco, Bairro,"
    " ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Bloqueado_Venda, Bloqueado_Producao, Titulos_Permanecem_em_Carteira,"
    " Limite_de_Credito_Seguradora_Negado,"
    " Suspensao_IPI_Faturamento, Suspensao_IPI_Recebimento, Isencao_ICMS_Recebimento, Suspensao_ICMS_Serv_Benef,"
    " Suspensao_ICMS_Faturamento, Ret_Beneficiamento_em_Duas_NFs, Ret_Beneficiamento_ICMS_Devido, Ret_Beneficiamento_Perc_Insumos,"
    " ID_Resp_Modif_Isencao_ICMS) VALUES"
    " (10, 1, 'ACME', 'ACME Ltda', 'J', '11222333000181', 'Rua A', 'Centro', 55, 35, 3550308, 1, 'N', 'N', 'N', 'N',"
    " 'N', 'N', 'N', 'N', 'N', 'N', 'S', 100, 3);"
    "UPDATE PG_Terceiro SET Perc_Acresc_Quantidade = 5, Data_Modif_Acresc_Qtde = '2024-01-10 08:00:00', ID_Resp_Modif_Acresc_Qtde = 2"
    " WHERE ID_Terceiro = 10;"
    "UPDATE PG_Terceiro SET Perc_Acresc_Quantidade = 7, Data_Modif_Acresc_Qtde = '2024-02-15 09:30:00', ID_Resp_Modif_Acresc_Qtde = 3"
    " WHERE ID_Terceiro = 10;"
    "UPDATE PG_Terceiro SET Perc_Acresc_Quantidade = 9, Data_Modif_Acresc_Qtde = '2024-03-01 10:00:00', ID_Resp_Modif_Acresc_Qtde = 2"
    " WHERE ID_Terceiro = 10;");

// Later than the allowance in force, of 01/03. The 15 seconds tell a stamp taken from the clock
// apart from the 14:30:00 that the allowance test types itself.
const QDateTime kFiscalAgora(QDate(2024, 3, 5), QTime(14, 30, 15));

class FiscalTerceiro : public RegistroTeste {
protected:
    // Runs before each test, so registering the same windows again in one process has to be
    // harmless. The clock is fixed before any window opens.
    FiscalTerceiro() : RegistroTeste(kFiscalFixture), clock(kFiscalAgora)
    {
        registerWindows_UfrmPG_Terceiro();
        registerWindows_UfrmPG_Terceiro_Suspensao_IPI();
        registerWindows_UfrmPG_Terceiro_Modif_Acresc_Qtde();
        session.server.grant({"PG_Cadastro_Terceiros"}, {3, 4});
    }

    // Opens the fiscal window through the registry, as the register does.
    int fiscal(const std::function<void(TfrmPG_Terceiro_Suspensao_IPI &)> &script)
    {
        Modals modals;
        modals.expect<TfrmPG_Terceiro_Suspensao_IPI>("TfrmPG_Terceiro_Suspensao_IPI", script);
        // Stays -1 if the second callback never runs. That value is neither Accepted nor Rejected,
        // so a window that did not close properly cannot pass for a result.
        int resultado = -1;
        // The first callback gives the window its third party and the second reads how it ended.
        // The cast is unchecked and relies on the registered window being a QDialog.
        vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Suspensao_IPI", &session.main(),
                                            [](QWidget &w) { w.setProperty("ID_Terceiro_Selecionado", 10); },
                                            [&](QWidget &w) { resultado = static_cast<QDialog &>(w).result(); });
        return resultado;
    }

    // The register on third party 10, with its "Informações Gerenciais" window open.
    void gerencial(const std::function<void(TfrmPG_Terceiro &, TfrmPG_Terceiro_Modif_Acresc_Qtde &)> &script)
    {
        Modals modals;
        modals.expect<TfrmPG_Terceiro>("TfrmPG_Terceiro", [&](TfrmPG_Terceiro &cadastro) {
            // Added to the same Modals object while the register's script is running, because the
            // second window only opens through the click below. That click returns after the inner
            // script has run, so both references stay valid during it.
            modals.expect<TfrmPG_Terceiro_Modif_Acresc_Qtde>(
                "TfrmPG_Terceiro_Modif_Acresc_Qtde", [&](TfrmPG_Terceiro_Modif_Acresc_Qtde &w) {
                    // Qt reports a focus widget only for an active window, and the range test asks
                    // which control has the focus.
                    activate(&w);
                    script(cadastro, w);
                });
            click(&cadastro, "btnModif_Acresc_Peso");
        });
        vx::WindowRegistry::instance().open("TfrmPG_Terceiro", &session.main(), [](QWidget &w) {
            w.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = 10"));
        });
    }

    // Keeps sending order and only the follow-up commands, so that a save can be compared with
    // kFiscalSeguimento as a whole list.
    QStringList seguimento()
    {
        QStringList r;
        for (const QString &c : session.server.commandTexts())
            if (c.startsWith(QLatin1String("<atualizar_")))
                r << c;
        return r;
    }

    // Four pairs of date and responsible: IPI, ICMS receiving, ICMS processing, ICMS billing. '~'
    // stands for NULL, which would otherwise make the whole text NULL. The fixture starts as
    // ~|~|~|3|~|~|~|~, with a responsible but no date in the second pair.
    QString carimbos()
    {
        return servidor("SELECT COALESCE(Data_Modif_Suspensao_IPI, '~') || '|' || COALESCE(ID_Resp_Modif_Suspensao_IPI, '~') || '|' ||"
                        " COALESCE(Data_Modif_Isencao_ICMS, '~') || '|' || COALESCE(ID_Resp_Modif_Isencao_ICMS, '~') || '|' ||"
                        " COALESCE(Data_Modif_Suspensao_ICMS_Benef, '~') || '|' || COALESCE(ID_Resp_Modif_Suspensao_ICMS_Benef, '~') || '|' ||"
                        " COALESCE(Data_Modif_Suspensao_ICMS_Fat, '~') || '|' || COALESCE(ID_Resp_Modif_Suspensao_ICMS_Fat, '~')"
                        " FROM PG_Terceiro WHERE ID_Terceiro = 10");
    }

    FixedClock clock;
};

// A save in the fiscal window sends both commands; a save of the allowance sends only the second.
const char *const kFiscalSeguimento[] = {
    "<atualizar_terceiro_nas_outras_filiais><id_terceiro>10</id_terceiro><operacao_inclusao>0</operacao_inclusao>"
    "</atualizar_terceiro_nas_outras_filiais>",
    "<atualizar_responsavel_ultima_alteracao_terceiro><id_terceiro>10</id_terceiro><id_resp_ultima_modificacao>1"
    "</id_resp_ultima_modificacao></atualizar_responsavel_ultima_alteracao_terceiro>"};

} // namespace

TEST_F(FiscalTerceiro, Confirm_StampsOnlyTheFirstChangedGroup_SendsTheFollowUpAndCloses)
{
    // Date and responsible in one piece, so that a stamped group fills two positions of the text
    // carimbos() returns.
    const QString agora = QStringLiteral("2024-03-05 14:30:15|1");
    struct Caso {
        std::vector<std::pair<const char *, const char *>> escolhas; // combo, text
        QString carimbos; // IPI | ICMS receiving | ICMS processing | ICMS billing
    };
    // The groups are tried in the order IPI, ICMS receiving, ICMS processing, ICMS billing, and
    // the first one changed takes the only stamp. In the first case IPI and billing both change,
    // yet the billing pair stays ~|~. In the third case, receiving wins over processing and its
    // old responsible 3 gives way to 1. Where receiving is untouched, the 3 must survive.
    const Caso casos[] = {
        {{{"dbcbSuspensao_IPI_Faturamento", "Sim"}, {"dbcbSuspensao_ICMS_Faturamento", "Sim"}}, agora + "|~|3|~|~|~|~"},
        {{{"dbcbSuspensao_IPI_Recebimento", "Sim"}}, agora + "|~|3|~|~|~|~"},
        {{{"dbcbIsencao_ICMS_Recebimento", "Sim"}, {"dbcbSuspensao_ICMS_Serv_Benef", "Sim"}}, "~|~|" + agora + "|~|~|~|~"},
        {{{"dbcbSuspensao_ICMS_Serv_Benef", "Sim"}, {"dbcbSuspensao_ICMS_Faturamento", "Sim"}}, "~|~|~|3|" + agora + "|~|~"},
        {{{"dbcbSuspensao_ICMS_Faturamento", "Sim"}}, "~|~|~|3|~|~|" + agora},
        // Only the return rules: no stamp, and the follow-up all the same.
        {{{"dbcbRet_Beneficiamento_em_Duas_NFs", "Sim"}}, "~|~|~|3|~|~|~|~"},
    };
    for (const Caso &c : casos) {
        // Each pass saves to the same row, so flags and stamps are put back first; otherwise
        // choosing "Sim" again would change nothing. The responsible of ICMS receiving returns to
        // 3 and not to NULL, because the window is expected to show "Bia".
        session.server.exec("UPDATE PG_Terceiro SET Suspensao_IPI_Faturamento = 'N', Suspensao_IPI_Recebimento = 'N',"
                            " Isencao_ICMS_Recebimento = 'N', Suspensao_ICMS_Serv_Benef = 'N', Suspensao_ICMS_Faturamento = 'N',"
                            " Ret_Beneficiamento_em_Duas_NFs = 'N', Data_Modif_Suspensao_IPI = NULL, ID_Resp_Modif_Suspensao_IPI = NULL,"
                            " Data_Modif_Isencao_ICMS = NULL, ID_Resp_Modif_Isencao_ICMS = 3, Data_Modif_Suspensao_ICMS_Benef = NULL,"
                            " ID_Resp_Modif_Suspensao_ICMS_Benef = NULL, Data_Modif_Suspensao_ICMS_Fat = NULL,"
                            " ID_Resp_Modif_Suspensao_ICMS_Fat = NULL WHERE ID_Terceiro = 10;");
        session.server.clearRecords();
        const int resultado = fiscal([&](TfrmPG_Terceiro_Suspensao_IPI &w) {
            EXPECT_EQ(w.windowTitle(), "Parâmetros Fiscais para Terceiros");
            EXPECT_EQ(w.edtResp_Modif_Isencao_ICMS->text(), "Bia");
            EXPECT_FALSE(w.dbcbSuspensao_IPI_Faturamento->isEnabled());
            click(&w, "btnAlterar");
            EXPECT_FALSE(w.btnSair->isEnabled());
            for (const auto &[combo, texto] : c.escolhas)
                escolher(find<QComboBox>(&w, combo), texto);
            // No btnSair follows: a successful save closes the window by itself, with Accepted.
            click(&w, "btnConfirmar");
        });
        // The first combo of the case is added to each failure, to tell which pass went wrong.
        EXPECT_EQ(resultado, QDialog::Accepted) << c.escolhas[0].first;
        EXPECT_EQ(carimbos(), c.carimbos) << c.escolhas[0].first;
        EXPECT_EQ(seguimento(), QStringList({kFiscalSeguimento[0], kFiscalSeguimento[1]})) << c.escolhas[0].first;
    }
    // The last case changed only this flag. It left no stamp, so this proves that the save itself
    // was made.
    EXPECT_EQ(servidor("SELECT Ret_Beneficiamento_em_Duas_NFs FROM PG_Terceiro WHERE ID_Terceiro = 10"), "S");
}

TEST_F(FiscalTerceiro, ServerRefusal_ShowsItsTextAndStaysEditing_CancelDiscards)
{
    // Both messages are expected in this order: the server's reason, then the window's general
    // text.
    messages.expect(Information, "Registro alterado ou excluído por outro usuário.").expect(Information, "Impossível efetuar alterações");
    fiscal([&](TfrmPG_Terceiro_Suspensao_IPI &w) {
        click(&w, "btnAlterar");
        escolher(w.dbcbSuspensao_IPI_Faturamento, "Sim");
        // Changes the row's key under the open edit, so the save finds no third party 10 and is
        // refused.
        session.server.exec("UPDATE PG_Terceiro SET ID_Terceiro = 99 WHERE ID_Terceiro = 10;");
        click(&w, "btnConfirmar");
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.btnConfirmar->isEnabled());
        EXPECT_TRUE(w.dbcbSuspensao_IPI_Faturamento->isEnabled());
        click(&w, "btnCancelar");
        // Cancelling drops the refused 'S' and shows the value that was read.
        EXPECT_EQ(w.cdsPG_Terceiro_Suspensao_IPI.fieldByName("Suspensao_IPI_Faturamento")->asString(), "N");
        EXPECT_TRUE(w.btnSair->isEnabled());
        click(&w, "btnSair");
    });
    EXPECT_TRUE(seguimento().isEmpty());
}

TEST_F(FiscalTerceiro, PercentageOfInputsBelow100_ForcesIcmsDueToNoAndLocksIt_100FreesIt)
{
    fiscal([&](TfrmPG_Terceiro_Suspensao_IPI &w) {
        // Kept to read the row directly: the flag must change in the data, not only in the combo.
        vx::Field *devido = w.cdsPG_Terceiro_Suspensao_IPI.fieldByName("Ret_Beneficiamento_ICMS_Devido");
        click(&w, "btnAlterar");
        EXPECT_TRUE(w.dbcbRet_Beneficiamento_ICMS_Devido->isEnabled());
        replaceText(w.dbcalcRet_Beneficiamento_Perc_Insumos, "99,99");
        // The rule acts when the focus leaves the percentage, so changing the text is not enough
        // to trigger it. At 99,99, just under the limit, the 'S' of the fixture becomes 'N' and
        // the combo is locked.
        leave(w.dbcalcRet_Beneficiamento_Perc_Insumos);
        EXPECT_EQ(devido->asString(), "N");
        EXPECT_FALSE(w.dbcbRet_Beneficiamento_ICMS_Devido->isEnabled());
        replaceText(w.dbcalcRet_Beneficiamento_Perc_Insumos, "100");
        leave(w.dbcalcRet_Beneficiamento_Perc_Insumos);
        EXPECT_TRUE(w.dbcbRet_Beneficiamento_ICMS_Devido->isEnabled());
        // Reaching 100 again frees the choice but does not bring the earlier 'S' back; the user
        // has to choose it anew.
        EXPECT_EQ(devido->asString(), "N");
        click(&w, "btnCancelar");
        click(&w, "btnSair");
    });
}

TEST_F(FiscalTerceiro, AllowanceHistory_ListsThePastCombinationsByDate_NeverTheOneInForce)
{
    gerencial([&](TfrmPG_Terceiro &, TfrmPG_Terceiro_Modif_Acresc_Qtde &w) {
        EXPECT_EQ(w.windowTitle(), "Informações Gerenciais");
        EXPECT_EQ(w.dbcalcPerc_Acresc_Quantidade->text(), "9,00");
        EXPECT_EQ(w.edtResp_Modif_Acresc_Qtde->text(), "Ana");
        // Oldest first. The 9 is in force and therefore absent, and so is the copy made by the
        // insert, which had no allowance yet.
        EXPECT_EQ(coluna(w.cdsFiltro_Terceiro_Acresc_Qtde, "Perc_Acresc_Quantidade"), QStringList({"5", "7"}));
        EXPECT_EQ(coluna(w.cdsFiltro_Terceiro_Acresc_Qtde, "Descricao_Entidade"), QStringList({"Ana", "Bia"}));
        click(&w, "btnSair");
    });
}

TEST_F(FiscalTerceiro, AllowanceOutOfRange_InvalidValueAndTheFocusReturns_LimitsAccepted)
{
    gerencial([&](TfrmPG_Terceiro &, TfrmPG_Terceiro_Modif_Acresc_Qtde &w) {
        click(&w, "btnAlterar");
        // One hundredth outside each end of the range.
        for (const char *fora : {"-0,01", "100,01"}) {
            messages.expect(Information, "Valor Inválido!");
            replaceText(w.dbcalcPerc_Acresc_Quantidade, fora);
            leave(w.dbcalcPerc_Acresc_Quantidade);
            messages.verify();
            // The wrong value holds the user in the field: leaving it brings the focus back.
            EXPECT_EQ(QApplication::focusWidget(), w.dbcalcPerc_Acresc_Quantidade) << fora;
        }
        // Both ends belong to the range, so the focus may move on.
        for (const char *limite : {"0", "100"}) {
            replaceText(w.dbcalcPerc_Acresc_Quantidade, limite);
            leave(w.dbcalcPerc_Acresc_Quantidade);
            EXPECT_NE(QApplication::focusWidget(), w.dbcalcPerc_Acresc_Quantidade) << limite;
        }
        // Ctrl+C cancels the edit in this window. The 100 typed last is dropped, and the server
        // still holds 9 at the end.
        pressKeys(w.dbcalcPerc_Acresc_Quantidade, QKeySequence("Ctrl+C"));
        EXPECT_TRUE(w.btnAlterar->isEnabled());
        click(&w, "btnSair");
    });
    EXPECT_EQ(servidor("SELECT Perc_Acresc_Quantidade FROM PG_Terceiro WHERE ID_Terceiro = 10"), "9");
}

TEST_F(FiscalTerceiro, AllowanceConfirmed_SavesItsResponsible_StampsTheLastChange_AndReloadsTheHistory)
{
    gerencial([&](TfrmPG_Terceiro &cadastro, TfrmPG_Terceiro_Modif_Acresc_Qtde &w) {
        // Ctrl+A starts the edit, even when the key goes to the history grid.
        pressKeys(w.dbgFiltro_Terceiro_Acresc_Qtde, QKeySequence("Ctrl+A"));
        EXPECT_TRUE(w.dbcalcPerc_Acresc_Quantidade->isEnabled());
        replaceText(w.dbcalcPerc_Acresc_Quantidade, "12,5");
        // Digits only, as day, month, year and time: 05 03 2024 14 30 00. The stored 2024-03-05
        // 14:30:00 shows that the typed date is saved and not replaced by the clock's 14:30:15.
        replaceText(w.dbedtData_Modif_Acresc_Qtde, "05032024143000");
        pressKeys(w.dbedtData_Modif_Acresc_Qtde, QKeySequence("Ctrl+S"));
        EXPECT_TRUE(w.btnAlterar->isEnabled());
        // The window works on the register's own dataset, so the save must leave that dataset out
        // of editing as well.
        EXPECT_FALSE(cadastro.cdsPG_Terceiro.isEditing());
        EXPECT_EQ(w.edtResp_Modif_Acresc_Qtde->text(), "Zeca");
        // The value that was in force is history now.
        EXPECT_EQ(coluna(w.cdsFiltro_Terceiro_Acresc_Qtde, "Perc_Acresc_Quantidade"), QStringList({"5", "7", "9"}));
        click(&w, "btnSair");
    });
    EXPECT_EQ(servidor("SELECT Perc_Acresc_Quantidade || '|' || Data_Modif_Acresc_Qtde || '|' || ID_Resp_Modif_Acresc_Qtde"
                       " FROM PG_Terceiro WHERE ID_Terceiro = 10"),
              "12.5|2024-03-05 14:30:00|1");
    // Only the last change is stamped; this save asks for no copy to the other branches.
    EXPECT_EQ(seguimento(), QStringList({kFiscalSeguimento[1]}));
}

// A refused allowance is not kept in the register's row (its next save would write it) and
// no last change is stamped for it.
TEST_F(FiscalTerceiro, AllowanceRefused_ImpossibleMessage_BackToBrowsingWithoutTheChange_NoStamp)
{
    messages.expect(Information, "Registro alterado ou excluído por outro usuário.").expect(Information, "Impossível efetuar alterações");
    gerencial([&](TfrmPG_Terceiro &cadastro, TfrmPG_Terceiro_Modif_Acresc_Qtde &w) {
        click(&w, "btnAlterar");
        replaceText(w.dbcalcPerc_Acresc_Quantidade, "15");
        leave(w.dbcalcPerc_Acresc_Quantidade);
        // Done after the value was typed, so the edit starts normally and only the save is
        // refused.
        session.server.exec("UPDATE PG_Terceiro SET ID_Terceiro = 99 WHERE ID_Terceiro = 10;");
        click(&w, "btnConfirmar");
        // Unlike the fiscal window, this one does not stay editing after a refusal.
        EXPECT_TRUE(w.btnAlterar->isEnabled());
        // No pending change may remain in the register's dataset, and the field must read 9 again
        // instead of the refused 15.
        EXPECT_EQ(cadastro.cdsPG_Terceiro.changeCount(), 0);
        EXPECT_EQ(cadastro.cdsPG_Terceiro.fieldByName("Perc_Acresc_Quantidade")->asString(), "9");
        click(&w, "btnSair");
    });
    EXPECT_TRUE(seguimento().isEmpty());
}

// The register shows at once what its "Informações de IPI e ICMS" window saved, on the same row.
TEST_F(FiscalTerceiro, TheRegisterShowsTheRowItsFiscalWindowSaved)
{
    Modals modals;
    modals.expect<TfrmPG_Terceiro>("TfrmPG_Terceiro", [&](TfrmPG_Terceiro &cadastro) {
        // The starting value has to be 'N', or finding 'S' at the end would prove nothing; ASSERT
        // leaves the script at once.
        ASSERT_EQ(cadastro.cdsPG_Terceiro.fieldByName("Suspensao_IPI_Faturamento")->asString(), "N");
        modals.expect<TfrmPG_Terceiro_Suspensao_IPI>("TfrmPG_Terceiro_Suspensao_IPI", [&](TfrmPG_Terceiro_Suspensao_IPI &w) {
            click(&w, "btnAlterar");
            escolher(find<QComboBox>(&w, "dbcbSuspensao_IPI_Faturamento"), "Sim");
            click(&w, "btnConfirmar");
        });
        // Returns when the fiscal window has closed, so the lines below read the register's row
        // without any reload by the test.
        click(&cadastro, "btnFiscal");
        EXPECT_EQ(cadastro.cdsPG_Terceiro.fieldByName("Suspensao_IPI_Faturamento")->asString(), "S");
        EXPECT_EQ(cadastro.cdsPG_Terceiro.fieldByName("ID_Terceiro")->asInteger(), 10);
        // The stamp is set by the fiscal window's save, so finding it here shows that the register
        // took over more than the flag the user chose.
        EXPECT_EQ(cadastro.cdsPG_Terceiro.fieldByName("ID_Resp_Modif_Suspensao_IPI")->asInteger(), 1);
    });
    vx::WindowRegistry::instance().open("TfrmPG_Terceiro", &session.main(), [](QWidget &w) {
        w.setProperty("Sentenca_SQL_Atual", QStringLiteral("Select *  From PG_Terceiro  Where ID_Terceiro = 10"));
    });
    EXPECT_EQ(servidor("SELECT Suspensao_IPI_Faturamento FROM PG_Terceiro WHERE ID_Terceiro = 10"), "S");
}
