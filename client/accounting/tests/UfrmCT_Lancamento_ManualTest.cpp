// The manual entries: the list of the user's open entries with their lines and difference,
// the finalisation's refusals and the commands as sent, the cancellation's reason, the header's
// period checks, the line window's checks and the search.

#include "client/accounting/UfrmCT_Lancamento_Manual.h"
#include "client/accounting/UfrmCT_Lancamento_Manual_Item.h"
#include "client/accounting/UfrmCT_Lancamento_Manual_Procura.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 of one group; 12/2025 has its closing entry. Entries of company 1: 42 and
// 43 open and the user's (42 balanced, 43 a debit alone), 44 finalised, 45 open but user 7's,
// 46 cancelled, 47 finalised with debit lines only.
const QString kLancamentosManuaisFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz', 'MATRIZ', 'S', 1), (2, 'Filial', 'FILIAL', 'S', 1);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (7, 'Outro Contador', 'outro');
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2025, 'S'), (2026, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2025, 12, 'N'), (2026, 11, 'S'), (2026, 12, 'S');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora) VALUES
  (1, '42102', 'ENERGIA', 'D', 'L'), (1, '11102', 'BANCO', 'D', 'L'), (2, '42102', 'ENERGIA', 'D', 'L');
INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, Descr_Centro_Custo_Grupo) VALUES (1, 'ADMINISTRATIVO');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_CC, ID_Centro_Custo_Grupo) VALUES (101, 1, 'CONTABILIDADE', 1);
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Valor_Debito, Valor_Credito) VALUES
  (1, 1, 2025, 12, 7, 1, 0, 0);
INSERT INTO CT_Lancamento_Manual (ID_Lancamento_Manual, ID_Empresa, Ano, Mes, Data_do_Lancamento_Manual, ID_Status_Lancamento_Manual,
  ID_Resp_Inclusao, Data_Inclusao, ID_Resp_Cancelamento, Data_Cancelamento, Motivo_Cancelamento) VALUES
  (42, 1, 2026, 11, '2026-11-16 00:00:00', 1, 1, '2026-11-16 09:00:00', NULL, NULL, NULL),
  (43, 1, 2026, 11, '2026-11-17 00:00:00', 1, 1, '2026-11-17 09:00:00', NULL, NULL, NULL),
  (44, 1, 2026, 11, '2026-11-18 00:00:00', 2, 1, '2026-11-18 09:00:00', NULL, NULL, NULL),
  (45, 1, 2026, 11, '2026-11-19 00:00:00', 1, 7, '2026-11-19 09:00:00', NULL, NULL, NULL),
  (46, 1, 2026, 11, '2026-11-20 00:00:00', 3, 1, '2026-11-20 09:00:00', 7, '2026-11-21 10:00:00', 'Em duplicidade'),
  (47, 1, 2026, 11, '2026-11-21 00:00:00', 2, 1, '2026-11-21 09:00:00', NULL, NULL, NULL);
INSERT INTO CT_Lancamento_Manual_Item (ID_Lancamento_Manual, ID_Lancamento_Manual_Item, ID_Empresa, ID_Conta_Contabil, ID_Centro_Custo,
  Historico_do_Lancamento_Manual, Valor_do_Debito, Valor_do_Credito) VALUES
  (42, 1, 1, '42102', 101, 'ENERGIA DE NOVEMBRO', 1250.50, NULL), (42, 2, 1, '11102', 101, 'ENERGIA DE NOVEMBRO', NULL, 1250.50),
  (43, 1, 1, '42102', 101, 'SEM CONTRAPARTIDA', 80.00, NULL),
  (44, 1, 1, '42102', 101, 'FINALIZADO', 10.00, NULL), (44, 2, 1, '11102', 101, 'FINALIZADO', NULL, 10.00),
  (45, 1, 1, '42102', 101, 'DO OUTRO', 5.00, NULL), (45, 2, 1, '11102', 101, 'DO OUTRO', NULL, 5.00),
  (47, 1, 1, '42102', 101, 'SO DEBITO', 3.00, NULL);
)");

// Holds the database rows and the session rights the tests share. The entries are chosen so that a
// check can be isolated: 45 fails only on its owner, 44 only on its status and 43 only on its
// balance. Changing a value, status or owner in the inserted rows can therefore make a test pass
// or fail for another reason.
class LancamentosManuais : public RegistroTeste {
protected:
    // The default is an empty behaviour list, so tests on this type run without behaviour 132. The
    // disabled button and the refusal for entry 43 depend on that.
    explicit LancamentosManuais(const QList<int> &comportamentos = {}) : RegistroTeste(kLancamentosManuaisFixture)
    {
        session.server.grant({QStringLiteral("CT_Lancamento_Manual")}, comportamentos);
        // Company 2 is needed as well as 1, because the line test saves a line of entry 42 under
        // company 2.
        session.server.allowCompanies({1, 2});
    }

    // The window standing on the entry, read with every entry of the company.
    std::unique_ptr<TfrmCT_Lancamento_Manual> abrirEm(qint64 id)
    {
        // The standard list holds only 42 and 43, so 44, 45 and 47 cannot be located until the
        // sentence is replaced and the set reopened. The order matters: sentence, reopen, locate,
        // then refresh.
        auto w = abrir<TfrmCT_Lancamento_Manual>();
        w->Sentenca_SQL_Atual = QStringLiteral("Select *  From CT_Lancamento_Manual  Where ID_Empresa = 1");
        w->Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Lancamento_Manual"), false);
        // A failed locate is recorded but does not stop the test, which would go on with whichever
        // entry is current. Read this failure before the ones that follow it.
        EXPECT_TRUE(w->cdsCT_Lancamento_Manual.locate(QStringLiteral("ID_Lancamento_Manual"), vx::Value(id)));
        // Called by hand so that the state depending on the current entry is worked out for the
        // located one, without relying on the locate to raise the scroll event.
        w->cdsCT_Lancamento_ManualAfterScroll();
        return w;
    }

    // Reads the status from the server's table and not from the window's data set, so it shows
    // what a command really changed. In these rows 1 is open, 2 finalised and 3 cancelled.
    QString status(qint64 id)
    {
        return servidor(QStringLiteral("SELECT ID_Status_Lancamento_Manual FROM CT_Lancamento_Manual WHERE ID_Lancamento_Manual = %1").arg(id));
    }
};

// TEST_F builds its fixture with the default constructor, so another set of behaviours needs a
// type of its own. The rows are the same, which leaves behaviour 132 as the only difference.
class LancamentosManuaisCom132 : public LancamentosManuais {
protected:
    LancamentosManuaisCom132() : LancamentosManuais({132}) {}
};

// Compared as a whole and as the only element of the list, so an extra tag, other spacing or a
// second command fails the test.
const QString kFinalizar42 = QStringLiteral("<finalizar_lancamento_manual><id_lancamento_manual>42</id_lancamento_manual></finalizar_lancamento_manual>");

} // namespace

TEST_F(LancamentosManuais, Opens_OnTheUsersOpenEntries_WithLinesAndDifference)
{
    auto w = abrir<TfrmCT_Lancamento_Manual>();
    EXPECT_EQ(w->windowTitle(), "Lançamentos Manuais");
    // 44, 46 and 47 drop out by status and 45 by its user, which leaves 42 and 43.
    EXPECT_EQ(coluna(w->cdsCT_Lancamento_Manual, "ID_Lancamento_Manual"), QStringList({"42", "43"}));
    w->cdsCT_Lancamento_Manual.first();
    EXPECT_EQ(coluna(w->cdsItens_Debito, "ID_Conta_Contabil"), QStringList({"42102"}));
    EXPECT_EQ(coluna(w->cdsItens_Credito, "ID_Conta_Contabil"), QStringList({"11102"}));
    EXPECT_EQ(coluna(w->cdsItens_Debito, "Descricao_Centro_Custo"), QStringList({"ADMINISTRATIVO - CONTABILIDADE"}));
    EXPECT_EQ(coluna(w->cdsItens_Debito, "Nome_Fantasia_Empresa"), QStringList({"MATRIZ"}));
    // Debits less credits of the current entry: 1250.50 - 1250.50 gives 0,00, shown with a decimal
    // comma.
    EXPECT_EQ(w->lblDiferenca->text(), "Diferença: 0,00");
    EXPECT_TRUE(w->btnFinalizar_Lancamento->isEnabled());
    // These three do not apply to an open entry, even a balanced one. Cancelling and altering
    // become available on a finalised entry, as the tests on 44 show.
    EXPECT_FALSE(w->btnCancelar_Lancamento->isEnabled());
    EXPECT_FALSE(w->btnAlterar_Lancamento->isEnabled());
    EXPECT_FALSE(w->btnMotivo_Cancelamento->isEnabled());
    // Moves to 43, whose single debit of 80.00 has no credit against it, so the difference is
    // 80,00. Scrolling alone must refresh both the label and the button.
    w->cdsCT_Lancamento_Manual.last();
    EXPECT_EQ(w->lblDiferenca->text(), "Diferença: 80,00");
    EXPECT_FALSE(w->btnFinalizar_Lancamento->isEnabled()) << "unbalanced, and the user lacks behaviour 132";
}

// A balanced entry is finalised by its command, then leaves the standard list; the server
// posts one entry per line.
TEST_F(LancamentosManuais, Finalising_ABalancedEntry_SendsItsCommandAndPosts)
{
    auto w = abrir<TfrmCT_Lancamento_Manual>();
    w->cdsCT_Lancamento_Manual.first();
    // Drops what opening the window sent, so the list checked below holds only what the click
    // caused.
    session.server.clearRecords();
    // The expected question and its answer are set before the click, because the dialog comes up
    // while the click is being handled.
    messages.expect(Confirmation, "Confirma a Finalização do Lançamento Manual?", Answer::Yes);
    click(w->btnFinalizar_Lancamento);
    messages.verify();
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("finalizar_lancamento_manual")), QStringList({kFinalizar42}));
    EXPECT_EQ(status(42), "2");
    // Entry 42 has two lines, hence two postings. The closing entry already in the table is in lot
    // 7, so filtering on lot 4 leaves it out.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Lote = 4 AND Identificador_Lancto = 42"), "2");
    EXPECT_EQ(servidor("SELECT SUM(Valor_Debito) - SUM(Valor_Credito) FROM CT_Lancamento WHERE ID_Lote = 4"), "0");
    // The window has to reload its list after the command: 42 now has status 2 and no longer meets
    // the standard filter.
    EXPECT_EQ(coluna(w->cdsCT_Lancamento_Manual, "ID_Lancamento_Manual"), QStringList({"43"}));
}

// Each refusal of the window, in its order, sends nothing.
TEST_F(LancamentosManuais, Finalising_RefusesAnotherUsersAFinalisedAndAnUnbalancedEntry)
{
    // Each entry breaks one rule only. 45 is open and balanced at 5.00 but belongs to user 7; 44
    // is the user's and balanced at 10.00 but finalised; 43 is the user's and open but has 80.00
    // against nothing.
    const struct {
        qint64 id;
        const char *mensagem;
    } casos[] = {
        {45, "Somente o responsável pela inclusão pode efetuar a Finalização do lançamento!"},
        {44, "Status do Lançamento não permite a sua finalização, Verifique"},
        {43, "Impossível Finalizar o Lançamento, verifique valores de Débito e Crédito"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.id);
        // A new window for each case, destroyed at the end of the pass, so no state carries over
        // to the next entry.
        auto w = abrirEm(c.id);
        session.server.clearRecords();
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        // The handler is called directly because the button is disabled for an entry such as 43
        // without behaviour 132. This tests the handler's own checks, not just the button's state.
        w->btnFinalizar_LancamentoClick();
        messages.verify();
        EXPECT_TRUE(session.server.commandTexts(QStringLiteral("finalizar_lancamento_manual")).isEmpty());
    }
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Lote = 4"), "0");
}

// Behaviour 132 lets the unbalanced entry through: posted as it is.
TEST_F(LancamentosManuaisCom132, Finalising_AnUnbalancedEntry_WithBehaviour132_PostsItAsItIs)
{
    auto w = abrirEm(43);
    // The same entry leaves this button disabled in the opening test, so the behaviour alone
    // enables it.
    EXPECT_TRUE(w->btnFinalizar_Lancamento->isEnabled());
    messages.expect(Confirmation, "Confirma a Finalização do Lançamento Manual?", Answer::Yes);
    click(w->btnFinalizar_Lancamento);
    messages.verify();
    EXPECT_EQ(status(43), "2");
    EXPECT_EQ(servidor("SELECT SUM(Valor_Debito) FROM CT_Lancamento WHERE ID_Lote = 4 AND Identificador_Lancto = 43"), "80");
}

// The reason reaches the server quoted, its quote doubled, under a UTF-8 declaration; it is
// stored as typed. A blank reason sends nothing.
TEST_F(LancamentosManuais, Cancelling_SendsTheQuotedReason_ABlankOneNothing)
{
    auto w = abrirEm(44);
    // 44 is finalised; on the open entry 42 the same button is disabled.
    EXPECT_TRUE(w->btnCancelar_Lancamento->isEnabled());
    session.server.clearRecords();
    // Three spaces are not an empty string, so this case passes only if the reason is trimmed
    // before it is tested.
    messages.expect(Confirmation, "Confirma o Cancelamento do Lançamento Manual?", Answer::Yes).expectInput("Informe o Motivo :", QStringLiteral("   "));
    messages.expect(Information, "Obrigatório informar o Motivo do Cancelamento");
    click(w->btnCancelar_Lancamento);
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("cancelar_lancamento_manual")).isEmpty());

    messages.expect(Confirmation, "Confirma o Cancelamento do Lançamento Manual?", Answer::Yes).expectInput("Informe o Motivo :", QStringLiteral(" O'Neil "));
    click(w->btnCancelar_Lancamento);
    messages.verify();
    // The records are not cleared between the two attempts, so a single match here covers both:
    // none from the blank reason and one from the second. The filter searches the whole text,
    // since this command starts with an XML declaration and not with its own tag.
    const QStringList enviados = session.server.commandTexts().filter(QStringLiteral("cancelar_lancamento_manual"));
    // Must stop the test on failure, as the next checks index the first element. The message then
    // lists all commands sent.
    ASSERT_EQ(enviados.size(), 1) << session.server.commandTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(enviados[0].startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?> \r<cancelar_lancamento_manual>")));
    // The typed text loses its outer spaces, then its quote is doubled and the whole is quoted: "
    // O'Neil " becomes 'O''Neil'. The 1 is the session's user.
    EXPECT_TRUE(enviados[0].contains(QStringLiteral("<id_resp_cancelamento>1</id_resp_cancelamento><motivo_cancelamento>'O''Neil'</motivo_cancelamento>")));
    // The doubling belongs to the command only: the table holds a single quote again. Reason and
    // status are read together, 3 being cancelled.
    EXPECT_EQ(servidor("SELECT Motivo_Cancelamento || '|' || ID_Status_Lancamento_Manual FROM CT_Lancamento_Manual WHERE ID_Lancamento_Manual = 44"),
              "O'Neil|3");
}

// Takes entry 44 from status 2 back to 1. The question is matched with its line breaks and the
// spaces before them, so any change of wording in the window must be repeated here.
TEST_F(LancamentosManuais, Altering_AFinalisedEntry_ReopensIt)
{
    auto w = abrirEm(44);
    messages.expect(Confirmation,
                    "Todos Lançamentos gerados por este Lançamento Manual serão excluídos, \n"
                    "e o Status do Lançamento Manual será modificado para Não Finalizado, \n"
                    "necessitando ser Finalizado após as alterações \n"
                    "Confirma a Alteração deste Lançamento Manual ?",
                    Answer::Yes);
    click(w->btnAlterar_Lancamento);
    messages.verify();
    EXPECT_EQ(status(44), "1");
    // Once reopened, the entry has the button state of any open one, which shows that the window
    // refreshed after the command.
    EXPECT_FALSE(w->btnAlterar_Lancamento->isEnabled());
}

// Saving a header: a date of another month than the period, then a period with closing entries.
TEST_F(LancamentosManuais, SavingAHeader_RefusesADateOutsideThePeriod_AndAClosedPeriod)
{
    auto w = abrir<TfrmCT_Lancamento_Manual>();
    // Writes straight to the data set's fields, so it works only while a record is being inserted
    // or edited. That is why it is first called after the include button and the check on
    // Editando.
    const auto preencher = [&](int ano, int mes, QDate data) {
        w->cdsCT_Lancamento_Manual.fieldByName(QStringLiteral("Ano"))->setAsInteger(ano);
        w->cdsCT_Lancamento_Manual.fieldByName(QStringLiteral("Mes"))->setAsInteger(mes);
        w->cdsCT_Lancamento_Manual.fieldByName(QStringLiteral("Data_do_Lancamento_Manual"))->setAsDate(data);
    };
    click(w->btnIncluir);
    ASSERT_TRUE(w->Editando());
    // Lines cannot be worked on while their header is unsaved; the grid comes back once the header
    // is confirmed.
    EXPECT_FALSE(w->dbgItens_Debito->isEnabled());
    // November 2026 is an available period, so only the date, 5 December, can cause this refusal.
    preencher(2026, 11, QDate(2026, 12, 5));
    messages.expect(Information, "Data do Lançamento difere do Período Informado");
    click(w->btnconfirmar);
    messages.verify();
    // Date and period now agree, which lets the check go on to the period itself. December 2025
    // has the lot 7 entry and is marked unavailable.
    preencher(2025, 12, QDate(2025, 12, 10));
    messages.expect(Information, "Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada");
    click(w->btnconfirmar);
    messages.verify();
    // A refusal leaves the record in edition, so the next values correct the same header instead
    // of starting another.
    EXPECT_TRUE(w->Editando());
    preencher(2026, 12, QDate(2026, 12, 5));
    click(w->btnconfirmar);
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(w->dbgItens_Debito->isEnabled());
    // The inserted rows are all of November, so the one found is new. The test never sets the user
    // or the status; saving has to fill in both with 1.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CT_Lancamento_Manual WHERE Ano = 2026 AND Mes = 12 AND ID_Resp_Inclusao = 1 AND ID_Status_Lancamento_Manual = 1"),
              "1");
}

// A new line takes the next number; no value, or the account the entry has on the other side,
// is refused; a finalised entry takes no line, even on a side without lines.
TEST_F(LancamentosManuais, Lines_NumberedAfterTheLast_RefuseNoValueADuplicateAndAClosedEntry)
{
    auto w = abrir<TfrmCT_Lancamento_Manual>();
    // The last argument picks the side: true lists the debit lines of entry 42, false the credit
    // ones. The window is declared after the one it receives, so it is destroyed first.
    TfrmCT_Lancamento_Manual_Item itens(w.get(), 42, true);
    showWindow(&itens);
    EXPECT_EQ(itens.windowTitle(), "Lançamento Manual");
    EXPECT_EQ(coluna(itens.cdsCT_Lancamento_Manual_Item, "ID_Lancamento_Manual_Item"), QStringList({"1"}));
    EXPECT_FALSE(itens.btnConta_Contabil->isEnabled());
    click(itens.btnIncluir);
    ASSERT_TRUE(itens.Editando());
    EXPECT_TRUE(itens.btnConta_Contabil->isEnabled());
    vx::ClientDataSet &ds = itens.cdsCT_Lancamento_Manual_Item;
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Lancamento_Manual_Item"))->asInteger(), 3);
    // Account 11102 is already on the credit side of entry 42. With the value at 0 as well, two
    // rules are broken, and the message expected shows that the duplicate is checked before the
    // value.
    ds.fieldByName(QStringLiteral("ID_Conta_Contabil"))->setAsString(QStringLiteral("11102"));
    ds.fieldByName(QStringLiteral("ID_Centro_Custo"))->setAsInteger(101);
    ds.fieldByName(QStringLiteral("Valor_do_Debito"))->setAsInteger(0);
    messages.expect(Information, "Conta Contábil já existe neste Lançamento, não são permitidas duplicações");
    click(itens.btnconfirmar);
    messages.verify();
    ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(2);
    ds.fieldByName(QStringLiteral("ID_Conta_Contabil"))->setAsString(QStringLiteral("42102"));
    messages.expect(Information, "Favor informar o Valor de Débito do lançamento!");
    click(itens.btnconfirmar);
    messages.verify();
    // Saving a line does not ask for balance: debits become 1260.50 against 1250.50. That rule is
    // applied only on finalising.
    ds.fieldByName(QStringLiteral("Valor_do_Debito"))->setAsInteger(10);
    click(itens.btnconfirmar);
    EXPECT_FALSE(itens.Editando());
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || ID_Conta_Contabil FROM CT_Lancamento_Manual_Item WHERE ID_Lancamento_Manual = 42 "
                       "AND ID_Lancamento_Manual_Item = 3"),
              "2|42102");

    // Entry 47 is finalised and has one debit line, so its credit side is empty. With no line to
    // look at, the refusal must come from the status of the entry itself.
    TfrmCT_Lancamento_Manual_Item credito(w.get(), 47, false);
    showWindow(&credito);
    EXPECT_TRUE(credito.cdsCT_Lancamento_Manual_Item.isEmpty());
    messages.expect(Information, "Lançamento Manual em Status que não permite modificações");
    click(credito.btnIncluir);
    messages.verify();
    EXPECT_FALSE(credito.Editando());
}

TEST_F(LancamentosManuais, Search_RefusesNoCriterion_SaysWhenNothingMatches_AndAsksTheLines)
{
    auto w = abrir<TfrmCT_Lancamento_Manual>();
    Modals modals;
    // The callback runs while the search window is open, inside the click on the main window's
    // filter button, so it has to be registered before that click.
    modals.expect<TfrmCT_Lancamento_Manual_Procura>("frmCT_Lancamento_Manual_Procura", [&](TfrmCT_Lancamento_Manual_Procura &p) {
        EXPECT_EQ(p.windowTitle(), "Procura de Lançamentos Manuais");
        messages.expect(Information, "Obrigatório informar um parâmetro para o filtro");
        click(p.btnFiltrar);
        messages.verify();
        typeText(p.edtID_Lancamento_Manual, "999");
        click(p.btnFiltrar);
        // Set after the filter click because the message comes once the callback has ended. It is
        // verified outside, when the main window's click has returned.
        messages.expect(Information, "Não foram encontrados Lançamentos Manuais com os parâmetros informados.");
    });
    click(w.get(), "btnFiltrar");
    modals.verify();
    messages.verify();

    modals.expect<TfrmCT_Lancamento_Manual_Procura>("frmCT_Lancamento_Manual_Procura", [&](TfrmCT_Lancamento_Manual_Procura &p) {
        typeText(p.edtHistorico, "O'Brien");
        p.edtDebito_Inicial->setValue(vx::Decimal(1));
        // The bound reaches the SQL with a decimal point and without its trailing zero: 2000.50
        // becomes 2000.5.
        p.edtDebito_Final->setValue(vx::Decimal::fromString(u"2000.50"));
        click(p.btnFiltrar);
        // Line criteria go into an Exists on the lines, so an entry is found through any matching
        // line yet is not repeated. The quote in the text is doubled to stay inside the SQL
        // literal.
        EXPECT_TRUE(p.Sentenca_SQL_Filtro.contains(
            QStringLiteral("Exists (Select 1  From CT_Lancamento_Manual_Item I  Where I.ID_Lancamento_Manual = A.ID_Lancamento_Manual"
                           "   and I.Historico_do_Lancamento_Manual like '%O''Brien%')")));
        EXPECT_TRUE(p.Sentenca_SQL_Filtro.contains(QStringLiteral("I.Valor_do_Debito Between 1 and 2000.5")));
        messages.expect(Information, "Não foram encontrados Lançamentos Manuais com os parâmetros informados.");
    });
    click(w.get(), "btnFiltrar");
    modals.verify();
    messages.verify();

    modals.expect<TfrmCT_Lancamento_Manual_Procura>("frmCT_Lancamento_Manual_Procura", [&](TfrmCT_Lancamento_Manual_Procura &p) {
        // Typed in lower case while the stored text is FINALIZADO, so the search must ignore case.
        typeText(p.edtHistorico, "finalizado");
        click(p.btnFiltrar);
    });
    click(w.get(), "btnFiltrar");
    modals.verify();
    // 44 is missing from the standard list, so the search is not limited to open entries. Both of
    // its lines match, yet it appears once.
    EXPECT_EQ(coluna(w->cdsCT_Lancamento_Manual, "ID_Lancamento_Manual"), QStringList({"44"}));
}
