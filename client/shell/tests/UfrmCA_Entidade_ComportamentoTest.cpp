// The grant windows (companies, behaviours and menus of a user): the selector, the editing
// switch of the buttons, new rows, the pickers, save and cancel with their keys, and a menu
// grant seen by the user at the next login.

#include "client/shell/Menu_Principal.h"
#include "client/shell/UfrmCA_Entidade_Comportamento.h"
#include "client/shell/UfrmCA_Entidade_Empresa.h"
#include "client/shell/UfrmCA_Modulo_Menu_Entidade.h"
#include "client/shell/UfrmLogin.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmProcura_Comportamento.h"
#include "client/shell/UfrmProcura_Entidade.h"
#include "client/shell/UfrmProcura_Menu.h"
#include "client/shell/Ufrm_Empresas.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "server/core/Password.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// The rows are chosen so that each filter and sort has something to leave out or reorder. Carla
// has access to company 1 but is inactive, and Davi has a row only in company 2, with access 'N'.
// Bruno's behaviours in company 1 go in as 30 and then 5, and his behaviour 12 belongs to company
// 2, so a list that ignores the company or the order shows up at once.
const QString kConcessoesFixture = QStringLiteral(
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Aços Matriz'), (2, 'Aços Filial');"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES "
    "(1, 'Ana Lima', 'ana', 'S'), (2, 'Bruno Dias', 'bruno', 'S'), (3, 'Carla Inativa', 'carla', 'N'), (4, 'Davi Souza', 'davi', 'S');"
    "INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES "
    "(1, 2, 'S'), (1, 1, 'S'), (1, 3, 'S'), (2, 1, 'S'), (2, 4, 'N');"
    "INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES "
    "(12, 'Excluir lote', 'Permite excluir um lote'), (30, 'Aprovar pedido', 'Permite aprovar pedidos'), "
    "(5, 'Cancelar nota', 'Permite cancelar notas');"
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES "
    "(1, 2, 30, 'S'), (1, 2, 5, 'N'), (2, 2, 12, 'S'), (1, 1, 12, 'S');");

// Collects the displayed texts in list order, so a comparison with a literal list checks the
// sorting as well as the content.
QStringList itens(QComboBox *combo)
{
    QStringList t;
    for (int i = 0; i < combo->count(); ++i)
        t << combo->itemText(i);
    return t;
}

// Types into the cell of the current record, as a user typing over it.
void digitarCelula(vx::DBGrid *grid, const QString &campo, const QString &texto)
{
    // The grid needs the focus and a current cell before the key, because the first character is
    // what opens the editor. The text must not be empty, and its first character must exist in
    // Latin-1.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(grid->dataSet()->currentPosition(), grid->columnOf(campo)));
    QTest::keyClick(grid, texto.at(0).toLatin1());
    // Once open, the editor holds the focus, so it is found through the focus widget. If the focus
    // is still on the grid, the remaining characters would go to the wrong place, hence the stop
    // here.
    QWidget *editor = QApplication::focusWidget();
    if (!editor || editor == grid)
        fail(QStringLiteral("typing did not open the editor of ") + campo);
    // Sends the rest of the text and leaves the editor open. Nothing is committed yet: the caller
    // decides whether to leave the cell, change row or press Enter.
    QTest::keyClicks(editor, texto.mid(1));
}

// True only when buttons, selector, grid, picker and Editando() all agree on browsing. It is not
// the opposite of editando(): before a user is chosen btnAlterar is disabled too, and both
// functions return false.
bool navegando(const TfrmCA_Concessao &w)
{
    return w.btnAlterar->isEnabled() && !w.btnGravar->isEnabled() && !w.btnCancelar->isEnabled() && w.Seletor->isEnabled()
           && w.DBGrid1->isReadOnly() && !w.Item_Procura->isEnabled() && !w.Editando();
}

// The mirror state: the selector is locked so that the user or company cannot change under pending
// rows, while the grid, the picker, save and cancel are open.
bool editando(const TfrmCA_Concessao &w)
{
    return !w.btnAlterar->isEnabled() && w.btnGravar->isEnabled() && w.btnCancelar->isEnabled() && !w.Seletor->isEnabled()
           && !w.DBGrid1->isReadOnly() && w.Item_Procura->isEnabled() && w.Editando();
}

// googletest builds a new object of this class for each test, so the constructor's grants are in
// place before the test body opens a window.
class Concessoes : public RegistroTeste {
protected:
    // The grant windows' menu items are what the server asks before it takes their changes.
    Concessoes() : RegistroTeste(kConcessoesFixture)
    {
        session.server.grant({"CA_Entidade_Empresa", "PG_Cadastro_Entidades_Comportamentos", "PG_Cadastro_Menus_Entidades"});
    }
};

} // namespace

// Covers the two windows whose selector lists users. The companies window is left out because its
// selector lists companies.
TEST_F(Concessoes, UserWindows_NoButtonBeforeAUserIsChosen_SelectorListsActiveUsersOfTheCompany)
{
    TfrmCA_Entidade_Comportamento comportamentos;
    TfrmCA_Modulo_Menu_Entidade menus;
    // The list type is spelled out because the two addresses have different pointer types, from
    // which a braced list could not deduce a common base.
    for (TfrmCA_Concessao *w : std::initializer_list<TfrmCA_Concessao *>{&comportamentos, &menus}) {
        showWindow(w);
        // Describes the third state, neither browsing nor editing, in which even btnAlterar is
        // disabled. It is a lambda because the same check is repeated after the key presses.
        auto nenhum = [w] {
            return !w->btnAlterar->isEnabled() && !w->btnGravar->isEnabled() && !w->btnCancelar->isEnabled()
                   && !w->Item_Procura->isEnabled();
        };
        EXPECT_TRUE(nenhum()) << describe(w).toStdString();
        // Ctrl+A starts editing once a user is chosen; here it must do nothing, since the button
        // it stands for is still disabled.
        pressKeys(w->DBGrid1, QKeySequence("Ctrl+A"));
        pressKey(w->DBGrid1, Qt::Key_Escape);
        pressKeys(w->Seletor, QKeySequence("Ctrl+C"));
        EXPECT_TRUE(nenhum()) << "keys do not enable them either";
        EXPECT_TRUE(w->isVisible()) << "Escape does not close the window";
        // Carla is missing because she is inactive, and Davi because his only access row is for
        // company 2.
        EXPECT_EQ(itens(w->Seletor), QStringList({"Ana Lima", "Bruno Dias"}));

        // Choosing a user is the step that moves the window from the state with no buttons to
        // plain browsing.
        escolher(w->Seletor, "Bruno Dias");
        EXPECT_TRUE(navegando(*w));
    }
    EXPECT_EQ(comportamentos.windowTitle(), "Cadastro de Entidades x Comportamento");
    EXPECT_EQ(menus.windowTitle(), "Cadastro de Menus x Entidades");
    EXPECT_EQ(comportamentos.btnGravar->toolTip(), "Confirmar");
}

TEST_F(Concessoes, Behaviours_ChoosingAUser_ListsItsGrantsInTheCurrentCompanyByCode)
{
    TfrmCA_Entidade_Comportamento w;
    showWindow(&w);
    escolher(w.dblkpCA_Entidade, "Bruno Dias");
    vx::ClientDataSet &ds = w.cdsFiltro_Entidade_Comportamento;
    // The order is numeric: as text, "30" would come before "5". Behaviour 12 is absent because
    // Bruno holds it in company 2, not in the current company 1.
    EXPECT_EQ(coluna(ds, "ID_Comportamento"), QStringList({"5", "30"}));
    // A grant with 'N' is listed as well, so the window shows refusals and not just permissions.
    EXPECT_EQ(coluna(ds, "Acesso_Permitido"), QStringList({"N", "S"}));
    EXPECT_EQ(coluna(ds, "Descricao_Resu_Comportamento"), QStringList({"Cancelar nota", "Aprovar pedido"}));
    // The row's own key stays in the dataset but is kept out of the user's sight.
    EXPECT_FALSE(ds.fieldByName("ID_Entidade_Comportamento")->visible());

    // A new choice replaces the list: Bruno's rows 5 and 30 must be gone and only Ana's 12 remain.
    escolher(w.dblkpCA_Entidade, "Ana Lima");
    EXPECT_EQ(coluna(ds, "ID_Comportamento"), QStringList({"12"}));
}

TEST_F(Concessoes, Behaviours_PickedBehaviour_NewRowWithAccessS_SavedWithCtrlS)
{
    TfrmCA_Entidade_Comportamento w;
    showWindow(&w);
    escolher(w.dblkpCA_Entidade, "Bruno Dias");
    click(&w, "btnAlterar");
    ASSERT_TRUE(editando(w));
    EXPECT_EQ(QApplication::focusWidget(), w.DBGrid1);

    // The new row has to exist first, because the pick fills in the current record.
    pressKey(w.DBGrid1, Qt::Key_Insert);
    Modals modals;
    // The handler is registered before the trigger, since the picker opens and is answered while
    // trigger() is still running.
    modals.expect<TfrmProcura_Comportamento>("TfrmProcura_Comportamento", [](TfrmProcura_Comportamento &p) {
        typeText(&p, "edtID_Comportamento", "12");
        click(&p, "btnFiltrar");
        doubleClickCurrent(find<vx::DBGrid>(&p, "DBGrid1"));
    });
    w.Item_Procura->trigger();
    vx::ClientDataSet &ds = w.cdsFiltro_Entidade_Comportamento;
    // Company and user were never typed: 1 is the current company and 2 is Bruno, taken from the
    // selector. The pick supplies the behaviour code and both descriptions.
    EXPECT_EQ(ds.fieldByName("ID_Empresa")->asInteger(), 1);
    EXPECT_EQ(ds.fieldByName("ID_Entidade")->asInteger(), 2);
    EXPECT_EQ(ds.fieldByName("ID_Comportamento")->asInteger(), 12);
    EXPECT_EQ(ds.fieldByName("Acesso_Permitido")->asString(), "S");
    EXPECT_EQ(ds.fieldByName("Descricao_Resu_Comportamento")->asString(), "Excluir lote");
    EXPECT_EQ(ds.fieldByName("Descricao_Comportamento")->asString(), "Permite excluir um lote");

    pressKeys(w.DBGrid1, QKeySequence("Ctrl+S"));
    EXPECT_EQ(servidor("SELECT Acesso_Permitido FROM CA_Entidade_Comportamento WHERE ID_Empresa = 1 AND ID_Entidade = 2 AND ID_Comportamento = 12"),
              "S");
    EXPECT_TRUE(navegando(w));
    // The saved row sits between 5 and 30 and not at the end, so the list is back in code order
    // after the save.
    EXPECT_EQ(coluna(ds, "ID_Comportamento"), QStringList({"5", "12", "30"}));
    // Zero pending changes shows that the client has let go of the row it sent, so a later save
    // would not send it again.
    EXPECT_EQ(ds.changeCount(), 0);
}

TEST_F(Concessoes, Enter_WhileBrowsingOnlyMovesTheFocus_WhileEditingSavesEverything)
{
    TfrmCA_Entidade_Comportamento w;
    showWindow(&w);
    escolher(w.dblkpCA_Entidade, "Bruno Dias");
    w.DBGrid1->setFocus();
    // Forgets the calls made while opening the window and choosing the user, so that the counts
    // below cover only what Enter causes.
    session.server.clearRecords();
    pressKey(w.DBGrid1, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), w.DBGrid1) << "the focus moved on";
    EXPECT_TRUE(session.server.applies().empty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(navegando(w));

    click(&w, "btnAlterar");
    digitarCelula(w.DBGrid1, "Acesso_Permitido", "S"); // on the first row: behaviour 5
    // Leaving the editor commits the cell to the record; the row itself is posted by the move to
    // the next one.
    leave(QApplication::focusWidget());
    selectRow(w.DBGrid1, 1);                            // leaving the row posts it
    digitarCelula(w.DBGrid1, "Acesso_Permitido", "N"); // behaviour 30, still in the editor
    // The key goes to the editor and not to the grid, so Enter has to commit the open cell and
    // post its row before it saves. Otherwise the 'N' for behaviour 30 would be lost.
    pressKey(QApplication::focusWidget(), Qt::Key_Return);
    // Both rows travel in a single apply: behaviour 5 from 'N' to 'S' and behaviour 30 from 'S' to
    // 'N'.
    EXPECT_EQ(session.server.applies().size(), 1u);
    EXPECT_EQ(servidor("SELECT Acesso_Permitido FROM CA_Entidade_Comportamento WHERE ID_Entidade = 2 AND ID_Comportamento = 30"), "N");
    EXPECT_EQ(servidor("SELECT Acesso_Permitido FROM CA_Entidade_Comportamento WHERE ID_Entidade = 2 AND ID_Comportamento = 5"), "S");
    EXPECT_TRUE(navegando(w));
}

TEST_F(Concessoes, PickerClosedWithoutChoice_WritesKeyZero_CancelDropsThePendingRows)
{
    TfrmCA_Entidade_Comportamento w;
    showWindow(&w);
    escolher(w.dblkpCA_Entidade, "Ana Lima");
    pressKeys(&w, QKeySequence("Ctrl+A"));
    ASSERT_TRUE(editando(w));
    pressKey(w.DBGrid1, Qt::Key_Insert);
    Modals modals;
    // Escape closes the picker with nothing selected, which the window must handle differently
    // from a pick.
    modals.expect("TfrmProcura_Comportamento", [](QWidget &p) { pressKey(&p, Qt::Key_Escape); });
    w.Item_Procura->trigger();
    vx::ClientDataSet &ds = w.cdsFiltro_Entidade_Comportamento;
    // The code becomes 0, not null, and the description is empty, so the row is visibly unfinished
    // but still pending.
    EXPECT_EQ(ds.fieldByName("ID_Comportamento")->asString(), "0");
    EXPECT_EQ(ds.fieldByName("Descricao_Resu_Comportamento")->asString(), "");

    // With the picker closed, Escape reaches the window and cancels the whole edit, inserted row
    // included.
    pressKey(w.DBGrid1, Qt::Key_Escape);
    EXPECT_TRUE(navegando(w));
    EXPECT_EQ(coluna(ds, "ID_Comportamento"), QStringList({"12"}));
    // Ana had one row in the fixture, so a count of 1 shows that the row with code 0 never reached
    // the server.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CA_Entidade_Comportamento WHERE ID_Entidade = 1"), "1");
}

TEST_F(Concessoes, NewGrantRow_StartsWithAccessS_InEveryWindow)
{
    TfrmCA_Entidade_Empresa empresas;
    TfrmCA_Entidade_Comportamento comportamentos;
    TfrmCA_Modulo_Menu_Entidade menus;
    // Each window is paired with a text its own selector offers: a company name for the first, a
    // user name for the other two.
    const std::pair<TfrmCA_Concessao *, const char *> janelas[] = {
        {&empresas, "Aços Filial"}, {&comportamentos, "Ana Lima"}, {&menus, "Ana Lima"}};
    for (const auto &[w, escolha] : janelas) {
        showWindow(w);
        escolher(w->Seletor, QString::fromUtf8(escolha));
        click(w, "btnAlterar");
        pressKey(w->DBGrid1, Qt::Key_Insert);
        // The dataset is reached through the base class's data source, so the loop does not need
        // to know what each window calls its own.
        vx::ClientDataSet &ds = *w->dsConcessoes.dataSet();
        EXPECT_EQ(ds.state(), vx::DataSetState::Insert) << describe(w).toStdString();
        EXPECT_EQ(ds.fieldByName("Acesso_Permitido")->asString(), "S") << describe(w).toStdString();
    }
    // These checks rely on the loop leaving each window in its unposted new row. The key comes
    // from the selector: company 2 for Aços Filial, user 1 for Ana, with the current company 1
    // beside her.
    EXPECT_EQ(empresas.cdsFiltro_Entidade_Empresa.fieldByName("ID_Empresa")->asInteger(), 2);
    EXPECT_EQ(menus.cdsFiltro_Menu_Entidade.fieldByName("ID_Entidade")->asInteger(), 1);
    EXPECT_EQ(menus.cdsFiltro_Menu_Entidade.fieldByName("ID_Empresa")->asInteger(), 1);
}

TEST_F(Concessoes, Companies_ListByCompany_TypedUserGetsItsDescription_RefusalShowsServerTextAndKeepsEditing)
{
    TfrmCA_Entidade_Empresa w;
    showWindow(&w);
    // Companies are sorted by name; the fixture inserts Matriz first.
    EXPECT_EQ(itens(w.dblkpPG_Empresa), QStringList({"Aços Filial", "Aços Matriz"}));
    escolher(w.dblkpPG_Empresa, "Aços Filial");
    vx::ClientDataSet &ds = w.cdsFiltro_Entidade_Empresa;
    EXPECT_EQ(ds.paramByName("pEmpresa").value.toInt(), 2);
    // Davi appears although his access is 'N': here the list holds every access row of the
    // company, not just those that let a user in.
    EXPECT_EQ(coluna(ds, "Descricao_Entidade"), QStringList({"Ana Lima", "Davi Souza"}));

    click(&w, "btnAlterar");
    pressKey(w.DBGrid1, Qt::Key_Insert);
    digitarCelula(w.DBGrid1, "ID_Entidade", "2");
    // The description is looked up when the editor is left, so it cannot be checked before this.
    leave(QApplication::focusWidget());
    EXPECT_EQ(ds.fieldByName("Descricao_Entidade")->asString(), "Bruno Dias");
    click(&w, "btnGravar");
    // The 'S' was never typed; it is the value the new row started with, now stored on the server.
    EXPECT_EQ(servidor("SELECT Acesso_Permitido FROM CA_Entidade_Empresa WHERE ID_Empresa = 2 AND ID_Entidade = 2"), "S");
    EXPECT_TRUE(navegando(w));

    // A second grant of the same user to the company is refused by the server.
    QString recusa;
    {
        // A separate dataset sends the same duplicate first, to capture the server's own wording.
        // The window is then held to that text without the test spelling it out.
        vx::ClientDataSet probe;
        probe.bind(&session.server.connection(), "Geral", "dspFiltro_Entidade_Empresa");
        probe.setCommandText("Select * From CA_Entidade_Empresa");
        probe.open();
        // The message arrives through this callback during applyUpdates, so it must be set before
        // the call.
        probe.onReconcileError = [&](vx::ClientDataSet &, const vx::ReconcileError &e) { recusa = e.message; };
        // Company 2 with user 1 repeats the access row Ana already has in the fixture. The values
        // go in by position.
        probe.appendRecord({vx::Value(2), vx::Value(1), vx::Value("S")});
        // The return value counts the errors, so anything above zero means the row was refused.
        // Without a refusal there would be no text to compare.
        ASSERT_GT(probe.applyUpdates(0), 0);
    }
    click(&w, "btnAlterar");
    pressKey(w.DBGrid1, Qt::Key_Insert);
    digitarCelula(w.DBGrid1, "ID_Entidade", "1");
    // Two messages in this order: the server's reason first, then the window's general notice.
    messages.expect(Information, recusa).expect(Information, "Impossível efetuar alterações");
    click(&w, "btnGravar");
    messages.verify();
    EXPECT_TRUE(editando(w)) << "the pending change stays for the user to correct or cancel";
    // The one pending change is the refused row, kept so that the user can correct it and save
    // again.
    EXPECT_EQ(ds.changeCount(), 1);
}

TEST_F(Concessoes, Behaviours_RefusalShowsOnlyTheWindowsMessage)
{
    // The index makes the server refuse a repeated behaviour. It can be created because the
    // fixture holds no duplicate of these three columns.
    session.server.exec("CREATE UNIQUE INDEX UX_Teste_Comportamento ON CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento);");
    TfrmCA_Entidade_Comportamento w;
    showWindow(&w);
    escolher(w.dblkpCA_Entidade, "Ana Lima");
    click(&w, "btnAlterar");
    pressKey(w.DBGrid1, Qt::Key_Insert);
    // Ana already has behaviour 12 in company 1, so this row breaks the index.
    digitarCelula(w.DBGrid1, "ID_Comportamento", "12");
    // Just one message is expected here, unlike the companies window, which shows the server's
    // text before it.
    messages.expect(Information, "Impossível efetuar alterações");
    click(&w, "btnGravar");
    messages.verify();
    EXPECT_TRUE(editando(w));
}

TEST_F(Concessoes, Menus_GrantedMenuIsSeenAtTheNextLoginOfThatUser)
{
    // What the login needs besides the grant: the version, the user's password, a workstation
    // the user may work on, and no forced password change.
    const QString versao = TfrmMain::Retornar_Versao_Arquivo(QCoreApplication::applicationFilePath());
    // The name must equal the ID_Equipamento inserted below, because that row is what allows Bruno
    // to work on this station.
    FixedWorkstation station("ESTACAO-07", "10.0.0.7");
    // Both values are filled in by one arg() call, which replaces %1 and %2 in a single pass, so a
    // percent sign inside a value is never taken for a placeholder. Bruno also gains access to
    // company 2, beside the company 1 he has from the fixture.
    session.server.exec(QStringLiteral("INSERT INTO CA_Parametro (EXE_Cliente_Versao_Atual, ID_Entidade_Sem_Expiracao_Senha) VALUES ('%1', 2);"
                                       "INSERT INTO PG_Parametro (ID_Empresa, Validar_Equipamento_e_Usuario) VALUES (1, 'N'), (2, 'N');"
                                       "UPDATE CA_Entidade SET Senha_Entidade = '%2' WHERE ID_Entidade = 2;"
                                       "INSERT INTO CA_Entidade_Equipamento (ID_Entidade, ID_Equipamento, Equipamento_Entidade_Disponivel) "
                                       "VALUES (2, 'ESTACAO-07', 'S');"
                                       "INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (2, 2, 'S');")
                            .arg(versao, vx::server::hashPassword(QStringLiteral("SEGREDO1"))));
    // The menu's code is read by name, so the test does not depend on the number the server gave
    // it.
    const QString idMenu = servidor("SELECT ID_Menu FROM CA_Menu WHERE Nome_Menu = 'CA_Equipamento'");
    ASSERT_FALSE(idMenu.isEmpty());

    {
        // The inner block destroys the grant window before the login starts, so only saved data
        // can carry the grant across.
        TfrmCA_Modulo_Menu_Entidade w(&session.main());
        showWindow(&w);
        escolher(w.dblkpCA_Entidade, "Bruno Dias");
        // Bruno starts with no menu at all, so whatever he sees after the login comes from the
        // pick below.
        EXPECT_TRUE(w.cdsFiltro_Menu_Entidade.isEmpty());
        click(&w, "btnAlterar");
        Modals modals;
        modals.expect<TfrmProcura_Menu>("TfrmProcura_Menu", [&](TfrmProcura_Menu &p) {
            typeText(&p, "edtID_Menu", idMenu);
            pressKey(find<QLineEdit>(&p, "edtID_Menu"), Qt::Key_Return);
            doubleClickCurrent(find<vx::DBGrid>(&p, "DBGrid1"));
        });
        w.Item_Procura->trigger(); // an empty list: the pick makes the new row
        EXPECT_EQ(w.cdsFiltro_Menu_Entidade.fieldByName("Descricao_Menu")->asString(),
                  servidor("SELECT Descricao_Menu FROM CA_Menu WHERE Nome_Menu = 'CA_Equipamento'"));
        click(&w, "btnGravar");
        EXPECT_TRUE(navegando(w));
        EXPECT_EQ(coluna(w.cdsFiltro_Menu_Entidade, "ID_Menu"), QStringList{idMenu});
    }

    TfrmMain &m = session.main();
    m.Login_Entidade_Atual.clear();
    // Both dialogs are registered up front because they open one after the other inside
    // Efetuar_Login().
    Modals modals;
    modals.expect<TfrmLogin>("TfrmLogin", [](TfrmLogin &w) {
        typeText(&w, "edtLogin", "bruno");
        // The stored hash was made from the upper-case form while this is mixed case, so the login
        // also shows that the case typed does not matter.
        typeText(&w, "edtSenha", "Segredo1");
        pressKey(find<QLineEdit>(&w, "edtSenha"), Qt::Key_Return);
    });
    modals.expect<Tfrm_Empresas>("Tfrm_Empresas", [](Tfrm_Empresas &w) {
        auto *lista = find<QListWidget>(&w, "lbox_razao_social_empresa");
        // Company 1 is the one that was current when the menu was granted, so the grant applies to
        // this login.
        selectText(lista, "Aços Matriz");
        click(&w, "btnOk");
    });
    m.Efetuar_Login();
    ASSERT_FALSE(m.Programa_Encerrado());
    EXPECT_EQ(m.Entidade_Atual, 2);
    EXPECT_EQ(m.Empresa_Atual, 1);
    EXPECT_TRUE(Acao_Item_Menu(*m.menuBar(), "CA_Equipamento")->isVisible());
    EXPECT_TRUE(Acao_Item_Menu(*m.menuBar(), "Equipamentos")->isVisible()) << "with the menus above it";
    // The negative check matters: without it, a menu bar that showed everything would pass too.
    EXPECT_FALSE(Acao_Item_Menu(*m.menuBar(), "CA_Entidade_Equipamento")->isVisible()) << "an item not granted";
}
