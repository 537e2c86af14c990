// The base data-entry window, through a small register derived from it: toolbar and pages,
// the browsing/editing state machine, the required-field check, applying to the server and
// its refusals, cancel, the keys, the grid, the page switches and the pick of Abrirform.

#include "client/shell/UfrmCadastroPadrao.h"
#include "client/shell/tests/CadastroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QHeaderView>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// The place marker takes the label of the field, not its column name: a missing Codigo is reported
// as "Código".
const QString kObrigatorio = QStringLiteral("Todos os campos obrigatórios devem ser preenchidos.\r"
                                            "Preencha o campo %1 antes de prosseguir");

// Each test gets a new session loaded with the register's rows, so changes saved by one test are
// not seen by the next.
class CadastroPadrao : public ::testing::Test {
protected:
    CadastroPadrao() : session(kCadastroTesteFixture) {}

    // The window shown as the menu would show it, ready for the user.
    std::unique_ptr<TfrmTS_Cadastro_Teste> abrir(const QString &select = kCadastroTesteSelect)
    {
        auto w = std::make_unique<TfrmTS_Cadastro_Teste>(nullptr, select);
        showWindow(w.get());
        return w;
    }

    // Reads the server and not the window's dataset, so it tells what was really saved. An id that
    // does not exist gives an empty text.
    QString codigoNoServidor(int id)
    {
        return session.server.value(QStringLiteral("SELECT Codigo FROM TS_Cadastro_Teste WHERE ID_Cadastro = %1").arg(id));
    }
    int registrosNoServidor() { return session.server.value("SELECT COUNT(*) FROM TS_Cadastro_Teste").toInt(); }

    // The text the server gives when it refuses a change: what the window shows first.
    QString recusaDoServidor(const std::function<void(vx::ClientDataSet &)> &change)
    {
        // The probe makes the change through the same connection and provider as the window, so
        // the tests compare with the server's real wording and need not repeat it.
        vx::ClientDataSet probe;
        probe.bind(&session.server.connection(), "Geral", "dspTS_Cadastro_Teste");
        probe.setCommandText(kCadastroTesteSelect);
        probe.open();
        QString text;
        probe.onReconcileError = [&](vx::ClientDataSet &, const vx::ReconcileError &e) { text = e.message; };
        change(probe);
        // The change must be refused. Had the server accepted it, the window under test would
        // start from altered rows, and there would be no text to expect.
        EXPECT_GT(probe.applyUpdates(0), 0);
        EXPECT_FALSE(text.isEmpty());
        return text;
    }

    // Checks the editing flag together with each button that depends on it. This is not simply the
    // opposite of editando(): a toolbar switched only in part satisfies neither, so both functions
    // catch an incomplete change of state.
    static bool navegando(const TfrmPadraoCadastro &w)
    {
        return !w.Editando() && w.btnIncluir->isEnabled() && w.btnExcluir->isEnabled() && w.btnAlterar->isEnabled()
               && w.btnPrimeiro->isEnabled() && w.btnAnterior->isEnabled() && w.btnProximo->isEnabled()
               && w.btnUltimo->isEnabled() && w.btnFiltrar->isEnabled() && !w.btnconfirmar->isEnabled()
               && !w.btnCancelar->isEnabled();
    }
    static bool editando(const TfrmPadraoCadastro &w)
    {
        return w.Editando() && !w.btnIncluir->isEnabled() && !w.btnExcluir->isEnabled() && !w.btnAlterar->isEnabled()
               && !w.btnPrimeiro->isEnabled() && !w.btnAnterior->isEnabled() && !w.btnProximo->isEnabled()
               && !w.btnUltimo->isEnabled() && !w.btnFiltrar->isEnabled() && w.btnconfirmar->isEnabled()
               && w.btnCancelar->isEnabled();
    }
    // Asks about the tab, not about the page being in front: the grid page can be available while
    // the form page is the current one.
    static bool abaTabelaVisivel(const TfrmPadraoCadastro &w) { return w.pcPadrao->isTabVisible(w.pcPadrao->indexOf(w.tbsTabela)); }

    ClientSession session;
    Messages messages;
};

} // namespace

// ---------------------------------------------------------------- the window

TEST_F(CadastroPadrao, BaseWindow_ToolbarPagesAndHints)
{
    // The base window is created directly, without a descendant or a dataset, so these are the
    // values that a register starts from.
    TfrmPadraoCadastro w;
    EXPECT_EQ(w.windowTitle(), "Cadastro Padrão");
    EXPECT_EQ(w.size(), QSize(688, 424));
    const std::pair<const char *, const char *> hints[] = {
        {"btnIncluir", "Incluir|Inclui Registro <CTRL+I>"},
        {"btnExcluir", "Excluir|Excluir Registro Atual <CTRL+D>"},
        {"btnAlterar", "Alterar|Alterar Registro Atual <CTRL+A>"},
        {"btnconfirmar", "Confirmar|Salva as Alterações <CTRL+S>"},
        {"btnCancelar", "Cancelar|Cancela as Alterações <CTRL+C>"},
        {"btnPrimeiro", "Primeiro|Primeiro"},
        {"btnAnterior", "Anterior|Anterior"},
        {"btnProximo", "Próximo|Próximo"},
        {"btnUltimo", "Último|Último"},
        {"btnFiltrar", "Filtrar|Filtrar"},
        {"btnImprimir", "Imprimir|Imprimir"},
    };
    // Each hint has two parts divided by a bar: the first becomes the tool tip and the second the
    // status line text. "Primeiro|Primeiro" therefore gives the same word in both places.
    for (const auto &[name, hint] : hints) {
        auto *b = find<QToolButton>(&w, name);
        const QStringList parts = QString::fromUtf8(hint).split('|');
        EXPECT_EQ(b->toolTip(), parts[0]) << name;
        EXPECT_EQ(b->statusTip(), parts[1]) << name;
        EXPECT_EQ(b->parentWidget(), w.Too_padrao) << name;
    }
    EXPECT_FALSE(w.btnconfirmar->isEnabled());
    EXPECT_FALSE(w.btnCancelar->isEnabled());
    EXPECT_TRUE(w.btnIncluir->isEnabled());
    // The window has not been shown, so isVisible() would be false for any button; isHidden()
    // tells whether this one was hidden on purpose.
    EXPECT_TRUE(w.btnImprimir->isHidden());
    EXPECT_EQ(w.pcPadrao->tabPosition(), QTabWidget::South);
    EXPECT_EQ(w.pcPadrao->tabText(0), "Formulário");
    EXPECT_EQ(w.pcPadrao->tabText(1), "Tabela");
    EXPECT_EQ(w.pcPadrao->currentWidget(), w.tbsFormulario);
    EXPECT_EQ(find<vx::DBGrid>(&w, "DBGPadrao")->dataSource(), &w.Ds_padrao);
    EXPECT_TRUE(w.DBGPadrao->isReadOnly());
    EXPECT_TRUE(w.DBGPadrao->confirmDelete());
    // With automatic editing off, typing in a control does not put the dataset in edit state; the
    // user has to press a button or key first.
    EXPECT_FALSE(w.Ds_padrao.autoEdit());
    // Zero is the starting value of both page tags; a later test sets them to 1 to change how the
    // pages switch.
    EXPECT_EQ(TfrmPadraoCadastro::Tag(w.tbsFormulario), 0);
    EXPECT_EQ(TfrmPadraoCadastro::Tag(w.tbsTabela), 0);
}

TEST_F(CadastroPadrao, Show_OnlyBrowseButtonsEnabledAndDataOpen)
{
    auto w = abrir();
    EXPECT_TRUE(navegando(*w));
    EXPECT_TRUE(abaTabelaVisivel(*w));
    EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsFormulario);
    // Opening the window does not count as a successful update. The flag turns true only after a
    // confirm, a cancel or a delete has gone through.
    EXPECT_FALSE(w->Atualizacao_OK);
    EXPECT_EQ(w->Codigos(), QStringList({"A01", "B02", "C03", "D04"}));
    EXPECT_EQ(w->dbedtCodigo->text(), "A01");
    EXPECT_TRUE(w->btnImprimir->isVisible()) << "Navegar leaves the print button to the descendant";
}

// ---------------------------------------------------------------- insert, edit, confirm

TEST_F(CadastroPadrao, Insert_TypedAndConfirmed_SavedAndBrowsingAgain)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(editando(*w));
    // The grid page is hidden during the insertion, so the user cannot move to another row from
    // there; it comes back after the confirm.
    EXPECT_FALSE(abaTabelaVisivel(*w));
    EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsFormulario);
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.state(), vx::DataSetState::Insert);

    typeText(w.get(), "dbedtCodigo", "E05");
    typeText(w.get(), "dbedtNome", "Tira larga");
    // Typed with a decimal comma; the server shows the same number as 2.5 below.
    typeText(w.get(), "dbcalcQuantidade", "2,5");
    click(w.get(), "btnconfirmar");

    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_TRUE(navegando(*w));
    EXPECT_TRUE(abaTabelaVisivel(*w));
    // An empty change log shows that the accepted insert was merged and would not be sent again by
    // the next confirm.
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.changeCount(), 0);
    EXPECT_EQ(session.server.value("SELECT Nome || '/' || Quantidade FROM TS_Cadastro_Teste WHERE Codigo = 'E05'"),
              "Tira larga/2.5");
    // The user does not type the key. After the confirm the dataset must hold the one the server
    // assigned, or a later edit of this record could not be matched to its row.
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.fieldByName("ID_Cadastro")->asInteger(),
              session.server.value("SELECT ID_Cadastro FROM TS_Cadastro_Teste WHERE Codigo = 'E05'").toInt());
}

TEST_F(CadastroPadrao, Edit_TypedAndConfirmed_OnlyTheChangeSent)
{
    auto w = abrir();
    // Moves to record 2 first, so that an edit landing on the first record by mistake would be
    // noticed.
    click(w.get(), "btnProximo");
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(editando(*w));
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.state(), vx::DataSetState::Edit);
    replaceText(w.get(), "dbedtNome", "Chapa grossa");
    click(w.get(), "btnconfirmar");

    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_TRUE(navegando(*w));
    EXPECT_EQ(session.server.value("SELECT Nome FROM TS_Cadastro_Teste WHERE ID_Cadastro = 2"), "Chapa grossa");
    // One confirm makes one trip to the server.
    ASSERT_EQ(session.server.applies().size(), 1u);
}

TEST_F(CadastroPadrao, EditOnEmptyDataset_DoesNothingAndShowsNothing)
{
    // The condition is false for each row, so the dataset opens with its fields but without
    // records.
    auto w = abrir("Select * From TS_Cadastro_Teste Where 1 = 0");
    ASSERT_TRUE(w->cdsTS_Cadastro_Teste.isEmpty());
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(navegando(*w));
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.state(), vx::DataSetState::Browse);
    // Unlike the delete button, which explains itself on an empty list, the edit button stays
    // silent.
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CadastroPadrao, Browsing_ControlsCannotStartAnEdit)
{
    auto w = abrir();
    typeText(w.get(), "dbedtNome", "X");
    // Leaving the control is the moment when typed text would pass to the field, so the check is
    // made after it.
    leave(w->dbedtNome);
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.state(), vx::DataSetState::Browse);
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.changeCount(), 0);
}

// ---------------------------------------------------------------- required fields

TEST(CadastroPadraoObrigatorios, RequiredFields_FirstMissingNamedByItsLabel)
{
    struct Caso {
        const char *what;
        std::function<void(vx::ClientDataSet &)> fill; // on the record being inserted
        QString missing;                               // empty: saved
    };
    // Returns a function that sets one field. It captures by copy, since the field name and value
    // must still be there when the case runs it later.
    const auto set = [](const char *field, const vx::Value &v) {
        return [=](vx::ClientDataSet &d) { d.fieldByName(field)->setValue(v); };
    };
    // Fields are checked in their own order and the first empty one is named. With only the code
    // filled, both name and quantity are missing, but the message speaks of "Nome". An empty text
    // is missing, while three blanks or a zero are values and let the record be saved.
    const Caso casos[] = {
        {"nothing filled: the first in field order", [](vx::ClientDataSet &) {}, "Código"},
        {"code filled, name and quantity empty",
         [&](vx::ClientDataSet &d) { set("Codigo", "E05")(d); }, "Nome"},
        {"empty text counts as empty",
         [&](vx::ClientDataSet &d) { set("Codigo", "E05")(d); set("Nome", "")(d); set("Quantidade", "1")(d); }, "Nome"},
        {"blanks count as filled, zero counts as filled",
         [&](vx::ClientDataSet &d) { set("Codigo", "E05")(d); set("Nome", "   ")(d); set("Quantidade", "0")(d); }, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.what);
        ClientSession fresh(kCadastroTesteFixture);
        TfrmTS_Cadastro_Teste w;
        showWindow(&w);
        click(&w, "btnIncluir");
        // Fills the fields directly instead of typing, so the value under test reaches the dataset
        // without passing through a control.
        c.fill(w.cdsTS_Cadastro_Teste);
        Messages m;
        // Only the cases with a missing field expect a message; the last one must be saved without
        // any.
        if (!c.missing.isEmpty())
            m.expect(Information, kObrigatorio.arg(c.missing));
        click(&w, "btnconfirmar");
        m.verify();
        // The three states move together: a saved record sets the flag and ends the editing, while
        // a missing field leaves the flag false and the confirm button ready for another try.
        EXPECT_EQ(w.Atualizacao_OK, c.missing.isEmpty());
        EXPECT_EQ(w.Editando(), !c.missing.isEmpty());
        EXPECT_EQ(w.btnconfirmar->isEnabled(), !c.missing.isEmpty());
        EXPECT_EQ(fresh.server.value("SELECT COUNT(*) FROM TS_Cadastro_Teste WHERE Codigo = 'E05'"),
                  c.missing.isEmpty() ? "1" : "0");
        if (c.missing.isEmpty()) {
            // The zero must reach the server as a zero and not as an empty value.
            EXPECT_EQ(fresh.server.value("SELECT Quantidade FROM TS_Cadastro_Teste WHERE Codigo = 'E05'"), "0");
        }
    }
}

// ---------------------------------------------------------------- server refusals

TEST_F(CadastroPadrao, ServerRefusal_ShownThenStaysEditing_SecondConfirmSendsTheWholeLog)
{
    const QString recusa = recusaDoServidor([](vx::ClientDataSet &d) {
        d.append();
        d.fieldByName("Codigo")->setAsString("A01");
    });
    auto w = abrir();
    // Counted after the probe above has made its own attempt, so only what the window sends is
    // measured.
    const std::size_t antes = session.server.applies().size();
    // Changes one record, then inserts another with a code already taken.
    click(w.get(), "btnAlterar");
    replaceText(w.get(), "dbedtNome", "Alterado");
    // Inserting by key during an edit keeps the edit in the change log without sending it. The log
    // then holds two changes, the new name of record 1 and the inserted record.
    pressKeys(w->dbedtNome, QKeySequence("Ctrl+I"));
    typeText(w.get(), "dbedtCodigo", "B02");
    typeText(w.get(), "dbedtNome", "Duplicado");
    typeText(w.get(), "dbcalcQuantidade", "1");

    // The order matters: first the server's reason, then the window's own general message.
    messages.expect(Information, recusa).expect(Information, "Impossível efetuar alterações");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Atualizacao_OK);
    EXPECT_TRUE(editando(*w)) << "the user may correct and confirm again";
    // The log is applied as a whole. The edit of record 1 was valid by itself, but it must not be
    // written when the insert beside it is refused.
    EXPECT_EQ(session.server.value("SELECT Nome FROM TS_Cadastro_Teste WHERE ID_Cadastro = 1"), "O'Brien Aços")
        << "nothing of the log was written";
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.changeCount(), 2);

    // The user corrects the code in the record (editing starts by typing) and confirms.
    replaceText(w.get(), "dbedtCodigo", "F06");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_TRUE(navegando(*w));
    ASSERT_EQ(session.server.applies().size(), antes + 2); // refused, then accepted
    // The second attempt carries both changes again, not just the corrected one.
    EXPECT_EQ(session.server.applies().back().delta.size(), 2u);
    EXPECT_EQ(session.server.value("SELECT Nome FROM TS_Cadastro_Teste WHERE ID_Cadastro = 1"), "Alterado");
    EXPECT_EQ(session.server.value("SELECT Nome FROM TS_Cadastro_Teste WHERE Codigo = 'F06'"), "Duplicado");
}

TEST_F(CadastroPadrao, Cancel_DiscardsEveryPendingChange_AlsoThoseMadeByCode)
{
    auto w = abrir();
    vx::ClientDataSet &cds = w->cdsTS_Cadastro_Teste;
    click(w.get(), "btnAlterar");
    replaceText(w.get(), "dbedtNome", "Alterado");
    leave(w->dbedtNome);
    // The descendant's own code changes another record during the same editing.
    cds.post();
    cds.last();
    cds.edit();
    cds.fieldByName("Nome")->setAsString("Por código");
    cds.post();
    cds.append();
    cds.fieldByName("Codigo")->setAsString("Z99");
    cds.fieldByName("Nome")->setAsString("Novo por código");
    cds.fieldByName("Quantidade")->setAsString("1");
    cds.post();
    // One for the user's edit, one for the edit of the last record and one for the added record.
    ASSERT_EQ(cds.changeCount(), 3);

    click(w.get(), "btnCancelar");
    // A cancel also leaves the flag true, so true does not by itself mean that something was
    // saved.
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_TRUE(navegando(*w));
    EXPECT_EQ(cds.changeCount(), 0);
    EXPECT_EQ(w->Codigos(), QStringList({"A01", "B02", "C03", "D04"}));
    cds.first();
    EXPECT_EQ(cds.fieldByName("Nome")->asString(), "O'Brien Aços");
    cds.last();
    // The last record had no name before the code gave it one, so it must be empty again.
    EXPECT_EQ(cds.fieldByName("Nome")->asString(), "");
    EXPECT_TRUE(session.server.applies().empty());
}

// ---------------------------------------------------------------- delete

TEST_F(CadastroPadrao, DeleteOnEmptyDataset_ShowsItsMessage)
{
    auto w = abrir("Select * From TS_Cadastro_Teste Where 1 = 0");
    // Set to true beforehand, so that the false found below can only come from the delete itself.
    w->Atualizacao_OK = true;
    messages.expect(Information, "Não Existem dados a serem excluídos.");
    click(w.get(), "btnExcluir");
    EXPECT_FALSE(w->Atualizacao_OK);
    EXPECT_TRUE(navegando(*w));
}

TEST_F(CadastroPadrao, Delete_AskedAndConfirmed_RemovedOnServer_NoLeavesIt)
{
    auto w = abrir();
    // Uses the last record because the first one has items that refer to it and cannot be deleted.
    click(w.get(), "btnUltimo");
    messages.expect(Confirmation, "Deseja Excluir este Registro?", vx::Answer::No);
    click(w.get(), "btnExcluir");
    // Answering No leaves the flag false, as a refusal does; the row counts show that nothing was
    // touched.
    EXPECT_FALSE(w->Atualizacao_OK);
    EXPECT_EQ(registrosNoServidor(), 4);
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.recordCount(), 4);

    messages.expect(Confirmation, "Deseja Excluir este Registro?", vx::Answer::Yes);
    click(w.get(), "btnExcluir");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(registrosNoServidor(), 3);
    EXPECT_EQ(codigoNoServidor(4), "");
    EXPECT_EQ(w->Codigos(), QStringList({"A01", "B02", "C03"}));
    EXPECT_TRUE(navegando(*w)) << "delete does not change the state";
}

TEST_F(CadastroPadrao, DeleteRefusedByServer_ShownReopenedAtFirstRecord)
{
    // The probe deletes the record it opens on, which is the same record 1 that the window will
    // try to delete.
    const QString recusa = recusaDoServidor([](vx::ClientDataSet &d) { d.deleteRecord(); });
    auto w = abrir();
    click(w.get(), "btnUltimo");
    click(w.get(), "btnPrimeiro"); // record 1 has items
    // Three messages in this order: the question, the server's reason, then the window's own text.
    messages.expect(Confirmation, "Deseja Excluir este Registro?", vx::Answer::Yes)
        .expect(Information, recusa)
        .expect(Information, "Impossível efetuar exclusão de registro!");
    click(w.get(), "btnExcluir");
    messages.verify();
    EXPECT_FALSE(w->Atualizacao_OK);
    EXPECT_EQ(registrosNoServidor(), 4);
    EXPECT_EQ(w->Codigos(), QStringList({"A01", "B02", "C03", "D04"}));
    // After the refusal the list must show the server's rows again, starting from the first one.
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.recNo(), 1);
    // The refused deletion must not stay in the log, or the next confirm would send it again.
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.changeCount(), 0);
}

TEST_F(CadastroPadrao, DeleteRaisingAnError_ShowsTheReferencesMessage)
{
    auto w = abrir();
    w->Atualizacao_OK = true;
    // Raises the error on this side, before the record leaves the dataset. This is a different
    // path from a server refusal: one error message appears, and nothing is sent.
    w->cdsTS_Cadastro_Teste.beforeDelete = [](vx::ClientDataSet &) { throw vx::DataSetError("recusado"); };
    messages.expect(Confirmation, "Deseja Excluir este Registro?", vx::Answer::Yes)
        .expect(Error, "Impossível excluir este Registro, Existem dados Referentes a Este Registro em Outras Tabelas.");
    click(w.get(), "btnExcluir");
    EXPECT_FALSE(w->Atualizacao_OK);
    EXPECT_EQ(registrosNoServidor(), 4);
    EXPECT_TRUE(session.server.applies().empty());
}

// ---------------------------------------------------------------- keys

TEST_F(CadastroPadrao, CtrlS_WhileBrowsing_DoesNothing)
{
    auto w = abrir();
    pressKeys(w->dbedtNome, QKeySequence("Ctrl+S"));
    // There is no edit to confirm, so the flag stays false and the server is not called.
    EXPECT_TRUE(navegando(*w));
    EXPECT_FALSE(w->Atualizacao_OK);
    EXPECT_TRUE(session.server.applies().empty());
}

TEST_F(CadastroPadrao, KeysActAsTheButtons_InsertEditSaveCancel)
{
    auto w = abrir();
    pressKeys(w->dbedtCodigo, QKeySequence("Ctrl+I"));
    EXPECT_TRUE(editando(*w));
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.state(), vx::DataSetState::Insert);
    typeText(w.get(), "dbedtCodigo", "E05");
    typeText(w.get(), "dbedtNome", "Pelo teclado");
    typeText(w.get(), "dbcalcQuantidade", "3");
    // The key is pressed while the focus is still in the quantity box. The typed 3 has to reach
    // its field before the required check runs; otherwise the confirm would stop at an empty
    // quantity.
    pressKeys(w->dbcalcQuantidade, QKeySequence("Ctrl+S"));
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_TRUE(navegando(*w));
    EXPECT_EQ(session.server.value("SELECT Nome FROM TS_Cadastro_Teste WHERE Codigo = 'E05'"), "Pelo teclado");

    pressKeys(w->dbedtNome, QKeySequence("Ctrl+A"));
    EXPECT_TRUE(editando(*w));
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.state(), vx::DataSetState::Edit);
    replaceText(w.get(), "dbedtNome", "Descartado");
    pressKeys(w->dbedtNome, QKeySequence("Ctrl+C"));
    EXPECT_TRUE(navegando(*w));
    // The cancel goes back to the last saved name, since the earlier save had already left the
    // log.
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.fieldByName("Nome")->asString(), "Pelo teclado");
}

TEST_F(CadastroPadrao, EnterWhileEditing_SavesFromAnyField)
{
    auto w = abrir();
    click(w.get(), "btnAlterar");
    replaceText(w.get(), "dbedtNome", "Salvo com Enter");
    // While editing, Enter means confirm, even though other fields come after this one.
    pressKey(w->dbedtNome, Qt::Key_Return);
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_TRUE(navegando(*w));
    EXPECT_EQ(codigoNoServidor(1), "A01");
    EXPECT_EQ(session.server.value("SELECT Nome FROM TS_Cadastro_Teste WHERE ID_Cadastro = 1"), "Salvo com Enter");
    EXPECT_TRUE(w->isVisible()) << "Enter does not close the dialog";
}

TEST_F(CadastroPadrao, EnterWhileBrowsing_OnlyMovesTheFocus)
{
    auto w = abrir();
    w->dbedtCodigo->setFocus();
    // Lets the focus change take effect before the test relies on it.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->dbedtCodigo);
    pressKey(w->dbedtCodigo, Qt::Key_Return);
    // The same key that saves during an edit only goes to the next field here, and it must not
    // close the dialog either.
    EXPECT_EQ(QApplication::focusWidget(), w->dbedtNome);
    EXPECT_TRUE(navegando(*w));
    EXPECT_FALSE(w->Atualizacao_OK);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(session.server.applies().empty());
}

TEST_F(CadastroPadrao, EscapeWhileEditing_CancelsAndKeepsTheWindowOpen)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    typeText(w.get(), "dbedtCodigo", "E05");
    // Escape during an edit acts as the cancel button. The unfinished insertion disappears, so the
    // count is back to the four rows of the fixture.
    pressKey(w->dbedtCodigo, Qt::Key_Escape);
    EXPECT_TRUE(navegando(*w));
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.recordCount(), 4);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(CadastroPadrao, ReadOnlyList_EditingKeysDoNothing_EscapeCloses)
{
    auto w = abrir();
    // Set after the window is shown. The buttons keep their browsing state, so it is the keys
    // themselves that must check this flag.
    w->Somente_Listagem = true;
    for (const char *tecla : {"Ctrl+I", "Ctrl+A", "Ctrl+D", "Ctrl+S"}) {
        SCOPED_TRACE(tecla);
        pressKeys(w->dbedtNome, QKeySequence(QString::fromLatin1(tecla)));
        EXPECT_TRUE(navegando(*w));
        EXPECT_EQ(w->cdsTS_Cadastro_Teste.state(), vx::DataSetState::Browse);
    }
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.recordCount(), 4);
    EXPECT_TRUE(session.server.applies().empty());
    EXPECT_TRUE(w->isVisible());
    // With no edit to cancel, Escape closes the window.
    pressKey(w->dbedtNome, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(CadastroPadrao, CtrlD_RunsTheDescendantsRightsCheck_RefusedDeletesNothing)
{
    // The behaviour is registered but not yet granted to the user, so the first attempt has to be
    // refused.
    session.server.exec("INSERT INTO CA_Comportamento VALUES (77, 'Excluir teste', 'Excluir registros de teste');");
    auto w = abrir();
    w->ID_Comportamento_Exclusao = 77;
    // The number of commands before the first key press; each rights check adds one.
    const auto antes = session.server.commands().size();
    messages.expect(Information, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    pressKeys(w->dbedtNome, QKeySequence("Ctrl+D"));
    messages.verify();
    EXPECT_EQ(registrosNoServidor(), 4);
    EXPECT_TRUE(session.server.applies().empty());
    // The refused attempt cost one command, the check, and went no further: the delete question
    // was not asked.
    EXPECT_EQ(session.server.commands().size(), antes + 1);

    // Granted while the window is open. The next press must ask the server again and not reuse the
    // earlier refusal.
    session.server.exec("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                        "VALUES (1, 1, 77, 'S');");
    // Record 1 has items, so the deletion that should succeed is tried on the last record.
    click(w.get(), "btnUltimo");
    messages.expect(Confirmation, "Deseja Excluir este Registro?", vx::Answer::Yes);
    pressKeys(w->dbedtNome, QKeySequence("Ctrl+D"));
    EXPECT_EQ(registrosNoServidor(), 3);
    EXPECT_EQ(session.server.commands().size(), antes + 2);
}

// ---------------------------------------------------------------- grid and pages

TEST_F(CadastroPadrao, TitleClick_SortsByTheColumn_CalculatedColumnLeavesTheOrder)
{
    auto w = abrir();
    w->pcPadrao->setCurrentWidget(w->tbsTabela);
    QApplication::processEvents(); // the grid page is laid out when shown
    QHeaderView *header = w->DBGPadrao->horizontalHeader();
    ASSERT_GT(header->height(), 0);
    const auto clickTitle = [&](const QString &field) {
        // The column is looked up by field name, so the test does not depend on the order of the
        // grid's columns. A negative result means that the grid does not show the field.
        const int column = w->DBGPadrao->columnOf(field);
        ASSERT_GE(column, 0) << field.toStdString();
        // Brings the column into view first, because a click outside the visible part of the
        // header would miss it.
        w->DBGPadrao->scrollTo(w->DBGPadrao->model()->index(0, column));
        // Clicks the middle of the title, away from the edges, where a press would resize the
        // column instead of sorting.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
    };
    clickTitle("Quantidade");
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.indexFieldNames(), "Quantidade");
    EXPECT_EQ(w->Codigos(), QStringList({"C03", "D04", "A01", "B02"}));
    // The values of this column are calculated and not stored, so the click must leave both the
    // index and the order by quantity as they were.
    clickTitle("Nome_Maiusculo");
    EXPECT_EQ(w->cdsTS_Cadastro_Teste.indexFieldNames(), "Quantidade");
    EXPECT_EQ(w->Codigos(), QStringList({"C03", "D04", "A01", "B02"}));
    // Two clicks in a row must not reverse the order. D04 has no name and so comes first both
    // times.
    clickTitle("Nome");
    clickTitle("Nome");
    EXPECT_EQ(w->Codigos(), QStringList({"D04", "C03", "B02", "A01"})) << "a second click sorts the same way";
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(CadastroPadrao, GridDoubleClick_BringsTheFormPage)
{
    auto w = abrir();
    w->pcPadrao->setCurrentWidget(w->tbsTabela);
    // Rows count from zero, so row 1 is the second record, B02.
    doubleClick(w->DBGPadrao, w->DBGPadrao->model()->index(1, 1));
    EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsFormulario);
    EXPECT_EQ(w->dbedtCodigo->text(), "B02");
}

TEST_F(CadastroPadrao, PageTags_KeepTheGridPageOrTheCurrentPage)
{
    {
        auto w = abrir();
        // The tag is a property of the page and is read when the state changes, so it can be set
        // on an open window.
        w->tbsTabela->setProperty("Tag", 1);
        w->pcPadrao->setCurrentWidget(w->tbsTabela);
        click(w.get(), "btnAlterar");
        EXPECT_TRUE(editando(*w));
        EXPECT_TRUE(abaTabelaVisivel(*w)) << "a tag on the grid page keeps it while editing";
        EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsTabela);
        click(w.get(), "btnCancelar");
        EXPECT_TRUE(abaTabelaVisivel(*w));
    }
    {
        // A tag on the form page: neither creation nor editing brings it forward.
        auto w = abrir();
        w->tbsFormulario->setProperty("Tag", 1);
        w->tbsTabela->setProperty("Tag", 1);
        w->pcPadrao->setCurrentWidget(w->tbsTabela);
        // Called again by hand, because the constructor has already run by the time the tags can
        // be set.
        w->FormCreate();
        EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsTabela);
        // With its tag back at zero the grid page is hidden during editing again, while the form
        // page keeps its own tag.
        w->tbsTabela->setProperty("Tag", 0);
        w->pcPadrao->setCurrentWidget(w->tbsFormulario);
        click(w.get(), "btnAlterar");
        EXPECT_FALSE(abaTabelaVisivel(*w));
        EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsFormulario);
    }
}

TEST_F(CadastroPadrao, DataChangeBound_EditingByCodeSwitchesTheButtons)
{
    auto w = abrir();
    // The test connects the event itself; the handler then switches the buttons when a field
    // changes.
    w->Ds_padrao.onDataChange = [&](vx::Field *f) { w->Ds_padraoDataChange(f); };
    w->cdsTS_Cadastro_Teste.edit();
    w->cdsTS_Cadastro_Teste.fieldByName("Nome")->setAsString("Por código");
    EXPECT_TRUE(w->btnconfirmar->isEnabled());
    EXPECT_FALSE(w->btnIncluir->isEnabled());
    // The buttons show editing while the flag does not, a mixed state that neither navegando() nor
    // editando() accepts, so the buttons are checked one by one.
    EXPECT_FALSE(w->Editando()) << "the automatic-edit flag is left alone";
}

// ---------------------------------------------------------------- Abrirform and lookups

TEST_F(CadastroPadrao, Abrirform_ReturnsTheColumnOfTheRecordCurrentAtClose)
{
    TfrmTS_Cadastro_Teste w;
    Modals modals;
    // The expectation comes before Abrirform, which returns only after the window closes.
    modals.expect<TfrmTS_Cadastro_Teste>("frmTS_Cadastro_Teste", [](TfrmTS_Cadastro_Teste &shown) {
        EXPECT_TRUE(navegando(shown));
        // Two steps forward from the first record end on the third, C03, and that is the record
        // whose column is returned.
        click(&shown, "btnProximo");
        click(&shown, "btnProximo");
        shown.close();
    });
    EXPECT_EQ(w.Abrirform("Codigo"), vx::Value("C03"));

    // Without records there is nothing to read, so the result is null and not an empty text.
    TfrmTS_Cadastro_Teste vazio(nullptr, "Select * From TS_Cadastro_Teste Where 1 = 0");
    modals.expect("frmTS_Cadastro_Teste", [](QWidget &shown) { reject(shown); });
    EXPECT_TRUE(vazio.Abrirform("Codigo").isNull());

    // Closing outside a pick reads nothing.
    showWindow(&w);
    w.close();
    // Closed by accepting this time, and with another column asked for: the value returned follows
    // the column named in the call.
    modals.expect("frmTS_Cadastro_Teste", [](QWidget &shown) { accept(shown); });
    EXPECT_EQ(w.Abrirform("Nome"), vx::Value("Bobina_larga"));
}

TEST_F(CadastroPadrao, AtivarTabelasLookups_OpensAndClosesTheListsAndEscapeClearsNothing)
{
    auto w = abrir();
    ASSERT_TRUE(w->cdsTS_Grupo_Teste.active());
    // The Escape behaviour of the lookup box follows the list: on while the list is open, off when
    // it is closed.
    EXPECT_TRUE(w->dblcGrupo->escapeClear());
    w->Ativar_Tabelas_Lookups(false);
    EXPECT_FALSE(w->cdsTS_Grupo_Teste.active());
    EXPECT_FALSE(w->dblcGrupo->escapeClear());
    w->Ativar_Tabelas_Lookups(true);
    EXPECT_TRUE(w->cdsTS_Grupo_Teste.active());
    // Closing and opening the list again must not lose the record's own key, so the box finds its
    // description once more.
    EXPECT_EQ(w->dblcGrupo->currentText(), "Bobinas");
}
