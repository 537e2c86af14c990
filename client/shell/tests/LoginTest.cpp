// The login sequence, the password change and the fingerprint confirmation, against the
// in-process server: what the user sees, what goes to the server, and that no password is
// kept or returned in the clear.

#include "client/shell/Menu_Principal.h"
#include "client/shell/UfrmCA_Alterar_Senha_Entidade.h"
#include "client/shell/UfrmCA_Validar_Impressao_Digital.h"
#include "client/shell/UfrmLogin.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Ufrm_Empresas.h"
#include "client/shell/tests/ComandoXml.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/files/VersionStamp.h"
#include "server/commands/Equipamento.h"
#include "server/core/Password.h"
#include "server/demo/Demo.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDomDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSysInfo>

#include <gtest/gtest.h>

// This test program's own version, as the build stamps the client's.
VX_VERSION_STAMP("7.1.0.3");

using namespace vx::test;

namespace {

// Must equal the literal given to VX_VERSION_STAMP above. The fixture stores this value as the
// version the server expects, so if the two drift apart the logins here end at the version check,
// before any dialog.
const QString Versao = QStringLiteral("7.1.0.3");
// Mixed case on purpose: the fixture hashes the upper-cased text, "SEGREDO1", so a test can type
// the password in another case and still be let in.
const QString Senha = QStringLiteral("Segredo1");
// The same name is written out as 'ESTACAO-07' in the fixture's SQL and in the log queries of the
// tests, so a change here has to be made there too.
const QString Estacao = QStringLiteral("ESTACAO-07");
// Nineteen characters long when filled in, which is why serverNow cuts the server's answer to 19
// before parsing it.
const QString DateTimeForm = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// Seeds one user, 5, with two companies that differ on purpose. Company 2 has two representatives
// (12 and 7) and three menu grants, two of which match no menu item; company 1 has the single
// representative 7 and CE_Produto alone. Tests pick a company to reach one branch or the other, so
// evening out the rows would empty those tests of meaning.
QString fixture()
{
    // Both placeholders are filled by one call of arg with two arguments, which replaces them in a
    // single pass. Text inside the version or the hash is therefore not scanned again for
    // placeholders.
    return QStringLiteral(
               "INSERT INTO CA_Parametro (EXE_Cliente_Versao_Atual) VALUES ('%1');"
               "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Aços Matriz Ltda'), (2, 'Aços Filial Ltda');"
               "INSERT INTO PG_Parametro (ID_Empresa, Validar_Equipamento_e_Usuario) VALUES (1, 'N'), (2, 'N');"
               "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Senha_Entidade, Entidade_Ativa) "
               "VALUES (5, 'Maria Souza', 'maria', '%2', 'S');"
               "INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 5, 'S'), (2, 5, 'S');"
               // The catalogue holds every item of the menu; two more names match none of them.
               "INSERT INTO CA_Menu (Nome_Menu, Descricao_Menu) VALUES ('ce_lote_cadastro', 'Lotes'), ('Inexistente', 'Nada');"
               "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
               "SELECT 2, 5, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'CE_Produto' OR Descricao_Menu IN ('Lotes', 'Nada');"
               "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
               "SELECT 1, 5, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'CE_Produto';"
               "INSERT INTO CA_Entidade_Empresa_Representante (ID_Empresa, ID_Entidade, ID_Representante) VALUES "
               "(2, 5, 12), (2, 5, 7), (1, 5, 7);"
               "INSERT INTO CA_Entidade_Equipamento (ID_Entidade, ID_Equipamento, Equipamento_Entidade_Disponivel) "
               "VALUES (5, 'ESTACAO-07', 'S');")
        .arg(Versao, vx::server::hashPassword(Senha.toUpper()));
}

// Looks the item up in the live menu bar, so a test sees the visibility the user would see. A name
// that matches no item is reported through fail with the name in the text.
QAction *action(TfrmMain &main, const QString &name)
{
    QAction *a = Acao_Item_Menu(*main.menuBar(), name);
    if (!a)
        fail(QStringLiteral("No menu item %1").arg(name));
    return a;
}

// Only queues the script: the handler runs later, when the login sequence opens the dialog. It
// therefore captures copies, since the strings passed in may be temporaries that are gone by then.
// Return pressed in the password field submits the dialog, which covers the keyboard path; other
// scripts click btnOk.
void scriptLogin(Modals &modals, const QString &login, const QString &senha)
{
    modals.expect<TfrmLogin>("TfrmLogin", [=](TfrmLogin &w) {
        typeText(&w, "edtLogin", login);
        typeText(&w, "edtSenha", senha);
        pressKey(find<QLineEdit>(&w, "edtSenha"), Qt::Key_Return);
    });
}

// Common ground of the login tests: a fixed workstation, an in-process server loaded with
// fixture(), and a main window nobody has logged in to. A test first queues its expected messages
// and dialogs, then calls Efetuar_Login, which runs the whole sequence before it returns, and
// finally examines the main window, the recorded commands and the database.
class Login : public ::testing::Test {
protected:
    Login() : station(Estacao, QStringLiteral("10.0.0.7")), session(fixture(), 0, 0)
    {
        // The user's names are emptied so that whatever a test finds in them after a login was put
        // there by that login.
        main().Login_Entidade_Atual.clear();
        main().Nome_Entidade_Atual.clear();
        // Two different passwords within the last 30 days: not expired.
        logPassword(5, QStringLiteral("Antiga1"), 3);
        // The second entry is what keeps the password from counting as expired: with one distinct
        // password in the last 30 days the sequence would go on to the change dialog, as the
        // expiry tests show.
        logPassword(5, QStringLiteral("Antiga2"), 2);
    }

    TfrmMain &main() { return session.main(); }
    vx::server::Database &db() { return session.server.core().database(); }

    // Takes the time from the server's own clock, so that the ages given to logPassword are
    // measured from the clock the server itself reports. Anything after the seconds is cut off
    // before parsing.
    QDateTime serverNow()
    {
        return QDateTime::fromString(session.server.core().select("Select GetDate()").rows[0][0].toString().left(19),
                                     DateTimeForm);
    }

    // Writes a past use of a password into the log, as its digest. The row carries the equipment
    // 'X', so that queries on 'ESTACAO-07' count just what the login itself wrote. With daysAgo 31
    // the entry falls outside a 30-day window; with 30 or less it depends on the exact time of
    // day, so the tests stay clear of the edge.
    void logPassword(int entidade, const QString &senha, int daysAgo)
    {
        session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Equipamento_Log (ID_Equipamento, ID_Entidade, Descricao_Evento, "
                                           "Data_Hora_Evento, Senha_Entidade) VALUES ('X', %1, 'Log-in', '%2', '%3');")
                                .arg(entidade)
                                .arg(serverNow().addDays(-daysAgo).toString(DateTimeForm), vx::server::passwordLogDigest(db(), senha)));
    }

    // Reduces each recorded command to the root tag of its XML, in the order sent, which lets a
    // test assert how far the sequence got: a login that ends at the menu has "select_menu" last.
    // The list reaches back to the last clearRecords.
    QStringList commandNames()
    {
        QStringList names;
        for (const RecordedCommand &c : session.server.commands()) {
            QDomDocument d;
            d.setContent(c.input);
            names << d.documentElement().tagName();
        }
        return names;
    }

    // Every text value of every table of the database, as stored.
    QStringList storedTexts()
    {
        // The tables are taken from the SQLite catalogue, so one added later is searched without a
        // change here. The reads go through session.server.query, which returns password columns
        // as stored; core().select answers with a mask and would hide what this search is for.
        QStringList out;
        const vx::OpenResult tables = session.server.query("SELECT name FROM sqlite_master WHERE type = 'table'");
        for (const vx::Row &t : tables.rows)
            for (const vx::Row &r : session.server.query(QStringLiteral("SELECT * FROM \"%1\"").arg(t[0].toString())).rows)
                for (const vx::Value &v : r)
                    if (!v.isNull())
                        out << v.toString();
        return out;
    }

    // The 1 given to scriptCompany is a row of the list, counted from zero, not a company number.
    // Row 1 is company 2 and row 0 is company 1, so the list does not follow the alphabet, where
    // "Aços Filial" would come first. The scripts live in a local Modals, so the caller can queue
    // its own for a later dialog.
    void loginToCompany2()
    {
        Modals modals;
        scriptLogin(modals, QStringLiteral("maria"), Senha);
        scriptCompany(modals, 1);
        main().Efetuar_Login();
    }

    // Declared before session, so it is constructed first and destroyed last: the workstation's
    // name and address are fixed for the whole life of the client and server. Members are built in
    // order of declaration, whatever the initialiser list says, so swapping these two lines would
    // change that.
    FixedWorkstation station;
    ClientSession session;
};

} // namespace

TEST_F(Login, VersionStamp_IsTheExecutablesOwn)
{
    EXPECT_EQ(TfrmMain::Retornar_Versao_Arquivo(QCoreApplication::applicationFilePath()), Versao);
    // False means the client may go on: the stamp read from the executable equals the version
    // stored by the fixture. The next test changes the stored one and sees the program end.
    EXPECT_FALSE(main().Verificar_Versao_Cliente());
}

TEST_F(Login, VersionMismatch_EndsBeforeTheLoginDialog)
{
    session.server.exec("UPDATE CA_Parametro SET EXE_Cliente_Versao_Atual = '7.1.0.4'");
    Messages messages;
    messages.expect(Information, "A versão do seu Sistema está desatualizada, favor executar o Vandrelux Atualizador!!!");
    main().Efetuar_Login(); // a login dialog here would fail the strict modal hook
    EXPECT_TRUE(main().Programa_Encerrado());
    // One command, the read of the expected version: no access check was sent, so the sequence
    // stopped before asking for a user.
    EXPECT_EQ(commandNames(), QStringList{"select_generico"});
}

TEST_F(Login, WrongPassword_DialogStaysAndCancelEndsSilently)
{
    Messages messages;
    messages.expect(Information, "Usuário e/ou Senha Inválidos, tente novamente!");
    Modals modals;
    // The handler plays both halves within one dialog. After btnOk is refused the dialog must
    // still be open, with the focus back in the login field; Escape then ends the program.
    // ClosingTheLoginDialog shows the other way out, a plain reject, which leaves the program
    // running.
    modals.expect<TfrmLogin>("TfrmLogin", [&](TfrmLogin &w) {
        typeText(&w, "edtLogin", "maria");
        typeText(&w, "edtSenha", "errada");
        click(&w, "btnOk");
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.edtLogin->hasFocus());
        pressKey(w.edtSenha, Qt::Key_Escape);
    });
    main().Efetuar_Login();
    EXPECT_TRUE(main().Programa_Encerrado());
    EXPECT_EQ(main().Entidade_Atual, 0);
    EXPECT_EQ(commandNames().last(), QStringLiteral("verificar_acesso"));
    // The password travels exactly as typed. Trimming and upper-casing are left to the server, so
    // the client must not alter the text.
    EXPECT_EQ(session.server.commands().back().input,
              QStringLiteral("<verificar_acesso><login>maria</login><senha>errada</senha></verificar_acesso>"));
}

namespace {

// Runs an action whenever a message box comes up, then lets the script answer it.
class DuringMessages final : public vx::DialogBackend {
public:
    // Takes the place of the current dialog backend and remembers it. Create it after the Messages
    // it forwards to: it is then destroyed first and puts the earlier backend back while the
    // script still exists. The members are declared in the order they are needed, so script and
    // action are ready before the object is installed.
    DuringMessages(Messages &script, std::function<void()> action)
        : script_(script), action_(std::move(action)), previous_(vx::setDialogBackend(this))
    {
    }
    ~DuringMessages() override { vx::setDialogBackend(previous_); }
    // The action runs before the script answers, so it happens while the caller is still waiting
    // inside its message box. That is the moment a window manager may send an activation.
    vx::Answer message(const vx::MessageRequest &request) override
    {
        action_();
        return script_.message(request);
    }
    std::optional<QString> input(const vx::InputRequest &request) override { return script_.input(request); }

private:
    Messages &script_;
    std::function<void()> action_;
    vx::DialogBackend *previous_;
};

// Wrong password, then the right one, in one login dialog.
void scriptWrongThenRightPassword(Modals &modals, const std::function<void()> &whileOpen)
{
    // whileOpen is called twice, once as the dialog opens and once after the refusal's message has
    // been answered, to cover both moments of the same dialog. It is copied into the handler,
    // which outlives this call. An ASSERT in here leaves the handler alone, not the test.
    modals.expect<TfrmLogin>("TfrmLogin", [=](TfrmLogin &w) {
        whileOpen();
        typeText(&w, "edtLogin", "maria");
        typeText(&w, "edtSenha", "errada");
        click(&w, "btnOk");
        ASSERT_TRUE(w.isVisible());
        whileOpen();
        // Emptied first, so that the second attempt does not depend on what the refused one left
        // in the field.
        w.edtSenha->clear();
        typeText(&w, "edtSenha", Senha);
        click(&w, "btnOk");
    });
}

} // namespace

// The window is activated again while the dialog is open, while its message is up and after the
// sequence has ended. A start per activation would show up as extra dialogs, which the list of
// shown modals rules out, or as a second version check.
TEST_F(Login, ActivationsWhileTheDialogOrItsMessageIsOpen_StartNoSecondSequence)
{
    TfrmMain &m = main();
    // Without the window's own request for activation, the activations are exactly those the test
    // sends.
    m.Pedir_Ativacao = nullptr; // the test activates the window itself
    Messages messages;
    messages.expect(Information, "Usuário e/ou Senha Inválidos, tente novamente!");
    DuringMessages reactivate(messages, [&] { activate(&m); });
    Modals modals;
    scriptWrongThenRightPassword(modals, [&] { activate(&m); });
    scriptCompany(modals, 1);
    m.show();
    activate(&m);
    activate(&m); // after the sequence ended

    EXPECT_EQ(modals.shown(), QStringList({"TfrmLogin \"frmLogin\"", "Tfrm_Empresas \"frm_Empresas\""}));
    ASSERT_FALSE(m.Programa_Encerrado());
    EXPECT_EQ(m.Entidade_Atual, 5);
    EXPECT_EQ(m.Empresa_Atual, 2);
    QStringList versionChecks, accessChecks;
    for (const RecordedCommand &c : session.server.commands()) {
        if (c.input.contains("EXE_Cliente_Versao_Atual"))
            versionChecks << c.input;
        if (c.input.startsWith("<verificar_acesso>"))
            accessChecks << childText(c.input, "senha");
    }
    // The version is read once per sequence, which makes this count a count of sequences started.
    EXPECT_EQ(versionChecks.size(), 1);
    // One per "Ok", then the company step's own read (with nothing stored yet at the first login).
    ASSERT_EQ(accessChecks.size(), 3) << accessChecks.join(" | ").toStdString();
    EXPECT_EQ(accessChecks[0], QStringLiteral("errada"));
    EXPECT_EQ(accessChecks[1], Senha);
    EXPECT_TRUE(accessChecks[2].isEmpty());
}

// Covers a desktop that never activates the window: showing it asks for activation and arms the
// Ativacao_Ausente timer, and the timer then starts the login. The test fires the timer by hand
// instead of waiting for it.
TEST_F(Login, ShownWithoutAnyActivation_TheLoginStartsFromTheShowOnce)
{
    TfrmMain &m = main();
    int asked = 0;
    // Replaced by a counter that does nothing else, so the request is seen to be made once and is
    // then left without effect.
    m.Pedir_Ativacao = [&] { ++asked; }; // a desktop that ignores the request
    NoActivation noWindowManager(&m);
    Messages messages;
    messages.expect(Information, "Usuário e/ou Senha Inválidos, tente novamente!");
    Modals modals;
    m.show();
    QApplication::processEvents();
    EXPECT_EQ(asked, 1);
    // The dialogs are scripted only after this point, so nothing may open from the show itself;
    // the armed timer is the one thing left that can start the login.
    EXPECT_TRUE(modals.shown().isEmpty());
    ASSERT_TRUE(m.Ativacao_Ausente.isActive());

    scriptWrongThenRightPassword(modals, [] {});
    scriptCompany(modals, 1);
    m.Ativacao_Ausente.fire();
    EXPECT_EQ(modals.shown(), QStringList({"TfrmLogin \"frmLogin\"", "Tfrm_Empresas \"frm_Empresas\""}));
    EXPECT_EQ(m.Entidade_Atual, 5);
    EXPECT_EQ(m.Empresa_Atual, 2);
    // An activation that comes late, or the timer again, starts nothing.
    noWindowManager.stop();
    // Sent directly to the window, so it is handled before sendEvent returns. Together with
    // activate and a second firing of the timer it tries three ways to start again, and the count
    // of shown dialogs stays at 2.
    QEvent late(QEvent::ActivationChange);
    QApplication::sendEvent(&m, &late);
    activate(&m);
    m.Ativacao_Ausente.fire();
    EXPECT_EQ(modals.shown().size(), 2);
}

TEST_F(Login, ClosingTheLoginDialog_LogsNobodyInAndDoesNotEnd)
{
    Modals modals;
    // Rejects the dialog itself instead of pressing Escape in a field. The two are told apart:
    // here the program goes on with no user, whereas Escape in the wrong-password test ends it.
    modals.expect<TfrmLogin>("TfrmLogin", [](TfrmLogin &w) { reject(w); });
    main().Efetuar_Login();
    EXPECT_FALSE(main().Programa_Encerrado());
    EXPECT_EQ(main().Entidade_Atual, 0);
}

TEST_F(Login, FullSequence_TwoRepresentativesGrantedMenuAndLogInEvent)
{
    loginToCompany2();
    TfrmMain &m = main();
    ASSERT_FALSE(m.Programa_Encerrado());
    EXPECT_EQ(m.Entidade_Atual, 5);
    EXPECT_EQ(m.Nome_Entidade_Atual, QStringLiteral("Maria Souza"));
    EXPECT_EQ(m.Login_Entidade_Atual, QStringLiteral("maria"));
    EXPECT_EQ(m.Empresa_Atual, 2);
    EXPECT_EQ(m.Nome_Empresa_Atual, QStringLiteral("Aços Filial Ltda"));
    // Two representatives leave no current one, so the number is 0 and the list below carries
    // both. The list is in ascending order, "7, 12", although the fixture inserts 12 first.
    EXPECT_EQ(m.ID_Representante_Atual, 0);
    EXPECT_EQ(m.ID_dos_Representantes_Vinculados_a_Entidade_Atual, QStringLiteral("7, 12"));
    EXPECT_EQ(m.Recurso_Atual, 0);

    // The credential stands for the password and is none of its forms.
    EXPECT_TRUE(m.Senha_Entidade_Atual.startsWith("vxs1-"));
    // Each reply that has a senha_entidade element is searched for the plain password in any case
    // and for the marker of its hash, so neither form may reach the client in an access reply.
    for (const RecordedCommand &c : session.server.commands())
        if (childNames(c.reply).contains("senha_entidade")) {
            EXPECT_FALSE(c.reply.contains(Senha, Qt::CaseInsensitive) || c.reply.contains("argon2"));
        }

    // Granted: CE_Produto with its menu; "ce_lote_cadastro" differs in case, "Inexistente" names nothing.
    for (const char *visible : {"PG", "AlterarSenha", "AlterarEmpresaAtual", "CA_People_Finder", "menu_Saida", "CE", "CE_Produto"})
        EXPECT_TRUE(action(m, visible)->isVisible()) << visible;
    for (const char *hidden : {"PG_Controle_Acesso", "PG_Cadastro_Entidades", "CE_Lote_Cadastro", "CO", "CO_Contrato"})
        EXPECT_FALSE(action(m, hidden)->isVisible()) << hidden;

    // The thirteen pending-approval polls run after the password expiry check.
    EXPECT_EQ(commandNames(), QStringList({"select_generico", "verificar_acesso", "verificar_acesso", "select_menu",
                                           "select_generico", "select_generico", "select_generico", "verificar_senha_expirada",
                                           "verificar_requisicoes_pendentes", "verificar_cotacoes_pendentes",
                                           "verificar_pedidos_compra_pendentes", "verificar_pedidos_venda_pendentes",
                                           "verificar_solicitacoes_nf_pendentes", "verificar_contratos_pendentes",
                                           "verifica_solicitacao_verba_pendente", "verificar_ficha_tecnica_produto_pendente",
                                           "verificar_solicitacoes_movto_estoque_pendentes", "verificar_pt_entrada_saida_pendentes",
                                           "verifica_carta_de_correcao_pendente", "verificar_contatos_retorno_futuro",
                                           "verificar_analises_de_credito_pendentes", "select_generico", "select_generico", "gravar_log_equipamento", "select_generico",
                                           "select_generico", "gravar_log_equipamento", "atualizar_dados_equipamento"}));
    // The log-in event carries the credential; the log keeps the password's digest.
    const vx::OpenResult log = session.server.query(
        "SELECT Descricao_Evento, Senha_Entidade FROM CA_Entidade_Equipamento_Log WHERE ID_Equipamento = 'ESTACAO-07' ORDER BY ID_Log");
    // Two rows for this workstation, in the order written: first the note that the workstation's
    // name differs, which belongs to no password and stores null, then the log-in event with the
    // digest. The entries made by the constructor are under 'X' and do not count.
    ASSERT_EQ(log.rows.size(), 2u);
    EXPECT_TRUE(log.rows[0][0].toString().startsWith("Nome Equipamento ESTACAO-07 difere de M"));
    EXPECT_TRUE(log.rows[0][1].isNull());
    EXPECT_EQ(log.rows[1][0].toString(), QStringLiteral("Log-in Sistema ERP no Equipamento ESTACAO-07 com usuário Maria Souza"));
    EXPECT_EQ(log.rows[1][1].toString(), vx::server::passwordLogDigest(db(), Senha));
}

TEST_F(Login, OneRepresentative_IsTheCurrentOne)
{
    Modals modals;
    // Blanks around the texts and another case must not matter: " segredo1 " is matched as
    // "SEGREDO1", the form the fixture hashed. Row 0 then leads to company 1, whose single
    // representative, 7, becomes the current one and leaves the list empty.
    scriptLogin(modals, QStringLiteral("  MARIA "), QStringLiteral(" segredo1 "));
    scriptCompany(modals, 0);
    main().Efetuar_Login();
    EXPECT_EQ(main().Empresa_Atual, 1);
    EXPECT_EQ(main().ID_Representante_Atual, 7);
    EXPECT_TRUE(main().ID_dos_Representantes_Vinculados_a_Entidade_Atual.isEmpty());
}

TEST_F(Login, ChangeOfCompany_ReReadsTheAccessDataWithTheCredential)
{
    loginToCompany2();
    const QString credencial = main().Senha_Entidade_Atual;
    // Forgets the commands of the first login, so that front() below is the first command of the
    // change of company.
    session.server.clearRecords();
    Modals modals;
    scriptCompany(modals, 0);
    main().Selecionar_Empresa_e_Menu();
    EXPECT_EQ(main().Empresa_Atual, 1);
    // The access data are read again with the credential in the place of the password, since the
    // main window holds no password by now. The credential has to stay valid and unchanged, or the
    // next change of company would fail.
    EXPECT_EQ(childText(session.server.commands().front().input, "senha"), credencial);
    EXPECT_FALSE(session.server.commands().front().reply.isEmpty());
    EXPECT_EQ(main().Senha_Entidade_Atual, credencial);
    EXPECT_EQ(main().ID_Representante_Atual, 7);
}

// The menu command is called again from inside the dialog it opened. If the inner call were not
// ignored, it would open a second dialog or refresh twice; both counters must end at 1, and the
// choice made after the ignored call still takes effect.
TEST_F(Login, ChangeOfCompanyAskedInsideItsOwnChoice_IsIgnored)
{
    loginToCompany2();
    int refreshes = 0;
    main().Atualizar_Assinatura_Eletronica = [&] { ++refreshes; };
    Modals modals;
    int choices = 0;
    modals.expect<Tfrm_Empresas>("Tfrm_Empresas", [&](Tfrm_Empresas &w) {
        ++choices;
        main().AlterarEmpresaAtualClick();
        selectRow(w.lbox_razao_social_empresa, 0);
        click(&w, "btnOk");
    });
    main().AlterarEmpresaAtualClick();
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(main().Empresa_Atual, 1);
}

TEST_F(Login, CompanyCancel_EndsTheProgram_NoCompany_IsTold)
{
    {
        Modals modals;
        scriptLogin(modals, "maria", Senha);
        modals.expect<Tfrm_Empresas>("Tfrm_Empresas", [](Tfrm_Empresas &w) {
            EXPECT_EQ(w.lbox_razao_social_empresa->currentRow(), 0);
            // The list of company numbers is a widget of its own beside the names, kept hidden
            // from the user.
            EXPECT_TRUE(w.lbox_id_empresa->isHidden());
            click(&w, "btnCancelar");
        });
        main().Efetuar_Login();
        EXPECT_TRUE(main().Programa_Encerrado());
        // The access check is the last command, so a cancelled choice of company stops before the
        // menu is asked for.
        EXPECT_EQ(commandNames().last(), QStringLiteral("verificar_acesso"));
    }
}

TEST(LoginNoCompany, UserWithoutCompany_EndsWithTheMessage)
{
    FixedWorkstation station(Estacao, "10.0.0.7");
    // The DELETE is joined to the fixture, so the session starts with a user whose login is valid
    // but who belongs to no company. No company dialog is scripted: the message has to come
    // instead of an empty list.
    ClientSession session(fixture() + "DELETE FROM CA_Entidade_Empresa;", 0, 0);
    session.main().Login_Entidade_Atual.clear();
    Messages messages;
    messages.expect(Information, "Usuário sem Empresa(s) Cadastrada(s)!");
    Modals modals;
    scriptLogin(modals, "maria", Senha);
    session.main().Efetuar_Login();
    EXPECT_TRUE(session.main().Programa_Encerrado());
}

TEST_F(Login, NoMenuInTheCompany_EndsWithTheMessage)
{
    // Company 1 keeps its grant, so the message also shows that the menu is read for the company
    // chosen and not for the user in general.
    session.server.exec("DELETE FROM CA_Modulo_Menu_Entidade WHERE ID_Empresa = 2");
    Messages messages;
    messages.expect(Information, "Menu do Usuário não encontrado para a Empresa selecionada!");
    loginToCompany2();
    EXPECT_TRUE(main().Programa_Encerrado());
    EXPECT_EQ(commandNames().last(), QStringLiteral("select_menu"));
}

TEST_F(Login, ExibirItemMenu_ShowsTheItemAndItsMenusExactlyByName)
{
    TfrmMain &m = main();
    // Hiding the menu is not total: CE disappears while PG stays, so PG's visibility further down
    // proves nothing about the grant.
    m.Ocultar_Menu();
    EXPECT_FALSE(action(m, "CE")->isVisible());
    EXPECT_TRUE(action(m, "PG")->isVisible());
    EXPECT_FALSE(m.Exibir_Item_Menu("ce_produto"));
    EXPECT_FALSE(m.Exibir_Item_Menu("Nenhum"));
    EXPECT_FALSE(action(m, "CE")->isVisible());
    // Blanks around the name are dropped, but its case counts, as the refused "ce_produto" shows.
    // Showing an item also shows the menus above it, here PG_Controle_Acesso, since an item under
    // a hidden menu could not be reached; items elsewhere stay hidden.
    EXPECT_TRUE(m.Exibir_Item_Menu(" PG_Cadastro_Entidades "));
    EXPECT_TRUE(action(m, "PG_Cadastro_Entidades")->isVisible());
    EXPECT_TRUE(action(m, "PG_Controle_Acesso")->isVisible());
    EXPECT_FALSE(action(m, "CE_Produto")->isVisible());
    // A granted menu shows itself, not its items.
    EXPECT_TRUE(m.Exibir_Item_Menu("CO"));
    EXPECT_TRUE(action(m, "CO")->isVisible());
    EXPECT_FALSE(action(m, "CO_Contrato")->isVisible());
}

TEST_F(Login, UserNotEnabledOnTheWorkstation_MailsTheAdministratorsAndEnds)
{
    // Without a row for the workstation user 5 is refused. Of the three users added, Ana and Rui
    // are active and hold 177 in different companies, and Ex holds it but is inactive, so the mail
    // must go to the first two whatever company is being entered.
    session.server.exec(
        "DELETE FROM CA_Entidade_Equipamento;"
        "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, Endereco_EMail_Externo) VALUES "
        "(8, 'Ana', 'ana', 'S', 'ana@aco.com.br'), (9, 'Rui', 'rui', 'S', 'rui@aco.com.br'), (10, 'Ex', 'ex', 'N', 'ex@aco.com.br');"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento) VALUES (1, 8, 177), (2, 9, 177), (1, 10, 177);");
    // The expected list is built from the database because the order of group_concat is not fixed;
    // the checks below therefore look for Ana at either end. DISTINCT keeps a user who holds 177
    // in both companies from being listed twice.
    const QString admins = session.server.value(
        "SELECT group_concat(Endereco_EMail_Externo, '; ') FROM (SELECT DISTINCT E.Endereco_EMail_Externo FROM CA_Entidade E, "
        "CA_Entidade_Comportamento C WHERE C.ID_Entidade = E.ID_Entidade AND C.ID_Comportamento = 177 AND E.Entidade_Ativa = 'S')");
    Messages messages;
    messages.expect(Information, "Usuário não autorizado a acessar o sistema nesta máquina. Foi enviado um email para os "
                                 "administradores do Sistema para cadastro. Contate-os!!!");
    loginToCompany2();
    EXPECT_TRUE(main().Programa_Encerrado());
    const RecordedCommand &mail = session.server.commands().back();
    EXPECT_EQ(childNames(mail.input),
              QStringList({"assunto", "body_text", "to_adress", "formato_html", "id_empresa", "id_entidade"}));
    EXPECT_EQ(childText(mail.input, "assunto"), QStringLiteral("Login não autorizado no sistema"));
    EXPECT_EQ(childText(mail.input, "body_text"), QStringLiteral("Usuário: Maria Souza\r\rMáquina: ESTACAO-07\r\rIP: 10.0.0.7"));
    EXPECT_EQ(childText(mail.input, "to_adress"), admins);
    EXPECT_TRUE(admins.contains("ana@aco.com.br; ") || admins.contains("; ana@aco.com.br"));
    EXPECT_FALSE(admins.contains("ex@"));
    EXPECT_EQ(childText(mail.input, "id_empresa"), QStringLiteral("2"));
    // The mail goes out under company 2, the one chosen, but with user 1 as its sender, not the
    // refused user 5, who is named in the text.
    EXPECT_EQ(childText(mail.input, "id_entidade"), QStringLiteral("1"));
    // The refusal comes before the log is written: nothing is stored for this workstation, not
    // even the note about its name.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM CA_Entidade_Equipamento_Log WHERE ID_Equipamento = 'ESTACAO-07'"), "0");
}

TEST_F(Login, ExpiredPassword_ChangeCancelled_EndsWithoutLoggingAChange)
{
    session.server.exec("DELETE FROM CA_Entidade_Equipamento_Log");
    // Three entries that amount to one password. "Antiga1" and " antiga1" share a digest, since
    // blanks and case do not count, and "Outra", at 31 days, is too old. One distinct password in
    // the last 30 days means it was not changed, so it has expired.
    logPassword(5, "Antiga1", 20);
    logPassword(5, " antiga1", 10);
    logPassword(5, "Outra", 31);
    Messages messages;
    messages.expect(Information, "Senha Expirada. É Obrigátório Cadastrar uma Nova!!!");
    Modals modals;
    scriptLogin(modals, "maria", Senha);
    scriptCompany(modals, 1);
    modals.expect<TfrmCA_Alterar_Senha_Entidade>("TfrmCA_Alterar_Senha_Entidade",
                                                 [](TfrmCA_Alterar_Senha_Entidade &w) { click(&w, "btnCancelar"); });
    main().Efetuar_Login();
    EXPECT_TRUE(main().Programa_Encerrado());
    // Cancelling ends the login before its event is written, so the workstation's log stays empty.
    EXPECT_EQ(session.server.value("SELECT COUNT(*) FROM CA_Entidade_Equipamento_Log WHERE ID_Equipamento = 'ESTACAO-07'"), "0");
}

TEST_F(Login, ExpiryNeverAsks_TheParameterUserNorAUserWithAResource)
{
    for (const char *setup : {"UPDATE CA_Parametro SET ID_Entidade_Sem_Expiracao_Senha = 5",
                              "UPDATE CA_Entidade SET ID_Recurso_Entidade = 3 WHERE ID_Entidade = 5"}) {
        // Puts both exemptions back to neutral, parameter at user 1 and no resource, and empties
        // the log, which by itself makes the password expired. Each pass then sets one exemption,
        // so a false answer can only come from that one.
        session.server.exec("DELETE FROM CA_Entidade_Equipamento_Log; UPDATE CA_Parametro SET ID_Entidade_Sem_Expiracao_Senha = 1;"
                            "UPDATE CA_Entidade SET ID_Recurso_Entidade = NULL");
        session.server.exec(setup);
        session.server.logIn(5, 1);
        // The server hands out a new credential at each logIn, and the client's connection has to
        // be given it before it asks anything in that user's name.
        main().Conexao()->setSessionCredential(session.server.sessionCredential());
        main().Entidade_Atual = 5;
        EXPECT_FALSE(main().Verificar_Senha_Expirada()) << setup;
    }
    // The control case: the parameter still names user 1 or is reset below, no resource is left
    // and the log is empty, so the password now counts as expired. A missing resource is read as
    // 0.
    session.server.exec("UPDATE CA_Entidade SET ID_Recurso_Entidade = NULL");
    EXPECT_TRUE(main().Verificar_Senha_Expirada());
    EXPECT_EQ(main().Retornar_Recurso_Entidade(), 0);
    session.server.exec("UPDATE CA_Parametro SET ID_Entidade_Sem_Expiracao_Senha = NULL");
    session.server.logIn(1, 1);
    main().Conexao()->setSessionCredential(session.server.sessionCredential());
    main().Entidade_Atual = 1;
    EXPECT_TRUE(main().Verificar_Senha_Expirada()) << "with no user in the parameter nobody is spared";
}

TEST_F(Login, ExpiredPassword_ChangedAtLogin_LogsTheOldThenTheNewPasswordAndKeepsNoneInTheClear)
{
    session.server.exec("DELETE FROM CA_Entidade_Equipamento_Log");
    Messages messages;
    messages.expect(Information, "Senha Expirada. É Obrigátório Cadastrar uma Nova!!!")
        .expect(Confirmation, "Confirma a alteração da senha?", Answer::Yes)
        .expect(Information, "Senha Alterada com Sucesso");
    Modals modals;
    scriptLogin(modals, "maria", Senha);
    scriptCompany(modals, 1);
    modals.expect<TfrmCA_Alterar_Senha_Entidade>("TfrmCA_Alterar_Senha_Entidade", [](TfrmCA_Alterar_Senha_Entidade &w) {
        EXPECT_EQ(w.edtLogin->text(), QStringLiteral("maria"));
        // Typed in lower case while the stored password is "Segredo1": the current password is
        // checked without regard to case.
        typeText(&w, "edtSenha_Atual", "segredo1");
        typeText(&w, "edtNova_Senha", "NovaSenha7");
        typeText(&w, "edtRedigitar_Nova_Senha", "NovaSenha7");
        click(&w, "btnConfirmar");
    });
    main().Efetuar_Login();
    ASSERT_FALSE(main().Programa_Encerrado());
    // Rows without a password are left out, which drops the note about the workstation's name.
    // What remains must be the old password's digest followed by the new one's; the first keeps
    // the old password known to the check against reuse.
    const vx::OpenResult log = session.server.query(
        "SELECT Descricao_Evento, Senha_Entidade FROM CA_Entidade_Equipamento_Log WHERE Senha_Entidade IS NOT NULL ORDER BY ID_Log");
    ASSERT_EQ(log.rows.size(), 2u);
    EXPECT_EQ(log.rows[0][0].toString(), QStringLiteral("Alteração de Senha do Usuário Maria Souza"));
    EXPECT_EQ(log.rows[0][1].toString(), vx::server::passwordLogDigest(db(), Senha));
    EXPECT_EQ(log.rows[1][1].toString(), vx::server::passwordLogDigest(db(), "NovaSenha7"));
    // Searched in any case, because the text that is hashed is upper-cased first and "NOVASENHA7"
    // left in a column would give the password away just the same.
    for (const QString &text : storedTexts()) {
        EXPECT_FALSE(text.contains("NovaSenha7", Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains(Senha, Qt::CaseInsensitive)) << text.toStdString();
    }
}

namespace {

// The password change dialog opened by a logged-in user.
class ChangePassword : public Login {
protected:
    // Logs in on the server directly and fills the main window by hand, without running the login
    // sequence. The placeholder credential is a value the server never gave out, so a test can
    // tell at once whether a change replaced it.
    ChangePassword()
    {
        session.server.logIn(5, 1);
        main().Conexao()->setSessionCredential(session.server.sessionCredential());
        main().Entidade_Atual = 5;
        main().Login_Entidade_Atual = QStringLiteral("maria");
        main().Senha_Entidade_Atual = QStringLiteral("credencial-anterior");
    }

    // Opens the dialog on its own and fills it as a user would. Messages raised by btnConfirmar
    // appear during the click, so the caller needs its expectations in place first. Senha_Alterada
    // is read before the dialog is destroyed.
    bool change(const QString &atual, const QString &nova, const QString &redigitada)
    {
        TfrmCA_Alterar_Senha_Entidade w(&main());
        showWindow(&w);
        typeText(&w, "edtSenha_Atual", atual);
        typeText(&w, "edtNova_Senha", nova);
        typeText(&w, "edtRedigitar_Nova_Senha", redigitada);
        click(&w, "btnConfirmar");
        return w.Senha_Alterada;
    }
};

} // namespace

TEST_F(ChangePassword, ChecksInOrderEachWithItsMessage)
{
    struct Case {
        // Each row passes the checks before the one it is meant for. A lone blank counts as
        // missing, yet "Nova1" and "Nova1 " do not match, so the two new passwords are compared
        // untrimmed. In the fourth row the current password is wrong too, but that is not noticed
        // here because the server is the one to judge it.
        const char *atual, *nova, *redigitada, *message;
    } cases[] = {
        {" ", "b", "b", "Obrigatório informar a senha atual"},
        {"a", "  ", "b", "Obrigatório informar a nova senha"},
        {"a", "b", "", "Obrigatório redigitar a nova senha"},
        {"a", "Nova1", "Nova1 ", "Nova senha não confere com redigitação de nova senha"},
        {"Segredo1", "Segredo1", "Segredo1", "A Nova Senha informada é idêntica a Senha Atual. Verifique"},
    };
    for (const Case &c : cases) {
        Messages messages;
        messages.expect(Information, c.message);
        EXPECT_FALSE(change(c.atual, c.nova, c.redigitada)) << c.message;
    }
    // All five refusals happen in the client: no command was sent.
    EXPECT_TRUE(session.server.commands().empty());
}

TEST_F(ChangePassword, WrongCurrentPassword_IsRefusedByTheServer)
{
    Messages messages;
    // The confirmation comes before the server is asked, so the user agrees first and learns of
    // the wrong password afterwards.
    messages.expect(Confirmation, "Confirma a alteração da senha?", Answer::Yes)
        .expect(Information, "A senha atual digitada não confere, redigite");
    EXPECT_FALSE(change("Segredo2", "Nova1", "Nova1"));
    EXPECT_EQ(main().Senha_Entidade_Atual, QStringLiteral("credencial-anterior"));
}

TEST_F(ChangePassword, PasswordUsedWithin90Days_IsRefused_Older_IsAccepted)
{
    // One day on each side of the limit: at 89 days the password may not be used again, at 91 it
    // may. The attempt below types "  reuso9 " to show that blanks and case do not get round the
    // match.
    logPassword(5, "Reuso9", 89);
    logPassword(5, "Velha9", 91);
    {
        Messages messages;
        messages.expect(Confirmation, "Confirma a alteração da senha?", Answer::Yes)
            .expect(Information, "A senha atual digitada não pode ser igual a outra utilizada nas últimas 3 trocas, redigite!!!");
        EXPECT_FALSE(change("SEGREDO1", "  reuso9 ", "  reuso9 "));
    }
    Messages messages;
    messages.expect(Confirmation, "Confirma a alteração da senha?", Answer::Yes).expect(Information, "Senha Alterada com Sucesso");
    EXPECT_TRUE(change(" segredo1", " Velha9  ", " Velha9  "));
    // Sent as typed; stored as a hash of the trimmed, upper-cased text.
    EXPECT_EQ(childText(session.server.commands().back().input, "senha_entidade"), QStringLiteral(" Velha9  "));
    EXPECT_TRUE(main().Senha_Entidade_Atual.startsWith("vxs1-"));
    const QString hash = session.server.value("SELECT Senha_Entidade FROM CA_Entidade WHERE ID_Entidade = 5");
    EXPECT_TRUE(vx::server::verifyPassword("VELHA9", hash));
    // The old credential no longer opens the access data; the new one does.
    const QString acesso = QStringLiteral("<verificar_acesso><login>maria</login><senha>%1</senha></verificar_acesso>");
    EXPECT_FALSE(session.server.core().executeMethod("Executar_Geral_COM", acesso.arg(main().Senha_Entidade_Atual)).isEmpty());
    EXPECT_TRUE(session.server.core().executeMethod("Executar_Geral_COM", acesso.arg("velha9")).contains("<id_entidade>5<"));
}

TEST_F(ChangePassword, RefusedChange_IsShownAndKeepsTheCredential)
{
    // A canned reply stands in for the server's answer. Its rejection text must reach the user
    // word for word, and the credential must stay as it was, since the old password is still the
    // valid one.
    session.server.reply("Geral", "alterar_senha_entidade",
                         "<alterar_senha_entidade><mensagem_rejeicao>Banco indisponível.</mensagem_rejeicao></alterar_senha_entidade>");
    Messages messages;
    messages.expect(Confirmation, "Confirma a alteração da senha?", Answer::Yes).expect(Information, "Banco indisponível.");
    EXPECT_FALSE(change("Segredo1", "Nova1", "Nova1"));
    EXPECT_EQ(main().Senha_Entidade_Atual, QStringLiteral("credencial-anterior"));

    // An empty reply is neither a success nor a refusal. The client takes it as not changed and
    // says so in its own words, so that success is reported only on a confirmation.
    session.server.reply("Geral", "alterar_senha_entidade", QString());
    messages.expect(Confirmation, "Confirma a alteração da senha?", Answer::Yes)
        .expect(Information, "O servidor não confirmou a alteração da senha. A senha não foi alterada.");
    EXPECT_FALSE(change("Segredo1", "Nova1", "Nova1"));
    EXPECT_EQ(main().Senha_Entidade_Atual, QStringLiteral("credencial-anterior"));
}

TEST_F(ChangePassword, ClosingTheWindow_LeavesItUnchanged)
{
    TfrmCA_Alterar_Senha_Entidade w(&main());
    showWindow(&w);
    w.close();
    EXPECT_FALSE(w.Senha_Alterada);
}

TEST_F(Login, Fingerprint_AnsweredByTheServerBlindToCaseAndBlanks)
{
    session.server.logIn(5, 1);
    main().Conexao()->setSessionCredential(session.server.sessionCredential());
    main().Entidade_Atual = 5;
    // Written through the users register's provider: stored as a hash.
    vx::ApplyRequest req{"Geral", "dspCA_Entidade", 0,
                         {{vx::DeltaAction::Update, {{"ID_Entidade", vx::Value(5)}}, {{"Senha_Impressao_Digital", vx::Value("Dedo9")}}}}};
    EXPECT_TRUE(session.server.core().apply(req).errors.empty());
    EXPECT_FALSE(session.server.value("SELECT Senha_Impressao_Digital FROM CA_Entidade WHERE ID_Entidade = 5").contains("Dedo9", Qt::CaseInsensitive));

    struct Case {
        const char *read;
        bool ok;
        bool cancel;
    } cases[] = {{" dedo9 ", true, false}, {"Dedo8", false, false}, {"Dedo9", false, true}};
    for (const Case &c : cases) {
        TfrmCA_Validar_Impressao_Digital w(&main());
        showWindow(&w);
        EXPECT_TRUE(w.edtSenha_Impressao_Digital->isReadOnly());
        // Set by code because the field is read-only for the user; its content is meant to come
        // from the reader.
        w.edtSenha_Impressao_Digital->setText(c.read);
        click(&w, c.cancel ? "btnCancelar" : "btnOk");
        // " dedo9 " is accepted against the stored "Dedo9", "Dedo8" is refused, and the right text
        // followed by btnCancelar also leaves the flag false.
        EXPECT_EQ(w.Validacao_Efetuada_com_Sucesso, c.ok) << c.read;
    }
    EXPECT_EQ(session.server.commands().back().method, QStringLiteral("Executar_SFI_COM"));
}

TEST_F(Login, PasswordColumns_NeverLeaveTheServer)
{
    vx::server::ServerCore &core = session.server.core();
    const vx::OpenResult all = core.select("Select * From CA_Entidade Where ID_Entidade = 5");
    bool found = false;
    for (size_t i = 0; i < all.fields.size(); ++i)
        if (all.fields[i].name.compare("Senha_Entidade", Qt::CaseInsensitive) == 0) {
            // A select of all columns still answers, with a mask in the password's place, so forms
            // that read whole records keep working.
            EXPECT_EQ(all.rows[0][i].toString(), QStringLiteral("********"));
            found = true;
        }
    EXPECT_TRUE(found);
    // A null stays null and is not masked, so a client can tell that no fingerprint is stored. The
    // same goes for the count below, which may ask whether a password exists.
    EXPECT_EQ(core.select("Select E.Senha_Impressao_Digital, Login_Entidade From CA_Entidade E Where ID_Entidade = 5").rows[0][0].isNull(), true);
    EXPECT_EQ(core.select("Select Count(*) From CA_Entidade Where Senha_Entidade Is Not Null").rows[0][0].toInt(), 1);
    // Each statement would bring out the stored value, or facts about it, by a way the mask does
    // not cover: another name, a function, a condition, a union, a subquery or a count of distinct
    // values. They are refused as a whole with an error instead of being answered in part.
    for (const char *leak : {"Select Senha_Entidade As X From CA_Entidade", "Select Senha_Entidade X From CA_Entidade",
                             "Select Upper(Senha_Entidade) From CA_Entidade",
                             "Select Login_Entidade From CA_Entidade Where Senha_Entidade Like 'a%'",
                             "Select Login_Entidade From CA_Entidade Union Select Senha_Entidade From CA_Entidade",
                             "Select (Select Senha_Entidade From CA_Entidade) From CA_Parametro",
                             "Select Count(Distinct Senha_Entidade) From CA_Entidade_Equipamento_Log",
                             "Select * From VX_Sessao_Entidade"}) {
        EXPECT_THROW(core.select(leak), vx::server::ServerError) << leak;
    }
    // An apply with an empty password or the mask keeps the stored hash.
    const QString hash = session.server.value("SELECT Senha_Entidade FROM CA_Entidade WHERE ID_Entidade = 5");
    for (const char *kept : {"", "********"}) {
        // This is what a form sends after reading a masked record and saving it. The name changes
        // in the same update, so the apply is a real one and the unchanged hash is not just the
        // result of nothing being written.
        vx::ApplyRequest req{"Geral", "dspCA_Entidade", 0,
                             {{vx::DeltaAction::Update, {{"ID_Entidade", vx::Value(5)}},
                               {{"Senha_Entidade", vx::Value(kept)}, {"Descricao_Entidade", vx::Value("Maria S.")}}}}};
        EXPECT_TRUE(core.apply(req).errors.empty());
        EXPECT_EQ(session.server.value("SELECT Senha_Entidade FROM CA_Entidade WHERE ID_Entidade = 5"), hash);
    }
    vx::ApplyRequest insert{"Geral", "dspCA_Entidade", 0,
                            {{vx::DeltaAction::Insert, {}, {{"Login_Entidade", vx::Value("novo")}, {"Senha_Entidade", vx::Value("Abc12")}}}}};
    const vx::ApplyResult r = core.apply(insert);
    // An insert returns the new record to the client, a second way for the password to travel
    // back, so the mask has to hold there too. The stored hash matches "ABC12", the upper-cased
    // form of what was sent.
    ASSERT_EQ(r.refreshed.size(), 1u);
    for (const auto &[name, v] : r.refreshed[0].values)
        if (name.compare("Senha_Entidade", Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(v.toString(), QStringLiteral("********"));
        }
    EXPECT_TRUE(vx::server::verifyPassword("ABC12", session.server.value("SELECT Senha_Entidade FROM CA_Entidade WHERE Login_Entidade = 'novo'")));
}

TEST(LoginDemo, DemoUserLogsInThroughTheRealSequence)
{
    // The demo is tested under the machine's real name, cut at the first dot and upper-cased:
    // "pc-3.local" gives "PC-3".
    const QString host = QSysInfo::machineHostName().section('.', 0, 0).trimmed().toUpper();
    FixedWorkstation station(host, "127.0.0.1");
    ClientSession session(QString(), 0, 0);
    // The demo is created with the version stamped in this program, so that the sequence gets past
    // the version check.
    vx::server::createDemo(session.server.core(), "DemoSenha1", Versao);
    TfrmMain &m = session.main();
    m.Login_Entidade_Atual.clear();
    Modals modals;
    scriptLogin(modals, "demo", "DemoSenha1");
    modals.expect<Tfrm_Empresas>("Tfrm_Empresas", [](Tfrm_Empresas &w) {
        EXPECT_EQ(w.lbox_razao_social_empresa->count(), 3); // head office, Filial Sul, Filial Anchieta
        selectRow(w.lbox_razao_social_empresa, 0);
        click(&w, "btnOk");
    });
    m.Efetuar_Login();
    ASSERT_FALSE(m.Programa_Encerrado());
    EXPECT_EQ(m.Entidade_Atual, 1);
    EXPECT_EQ(m.Empresa_Atual, 1);
    // The demo user holds every item of the menu in the demo company.
    for (const Item_Menu_Principal &item : Itens_Menu_Principal())
        EXPECT_TRUE(action(m, QString::fromUtf8(item.Nome))->isVisible()) << item.Nome;
}
