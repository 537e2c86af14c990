// The users register: listing and showing users, the e-mail and reactivation rules, the
// passwords (never shown, sent only when typed, stored as hashes), the profile picker, the
// copy of rights, the per-company assignment windows and the data-collector label.

#include "client/shell/UfrmCA_Entidade.h"
#include "client/shell/UfrmCA_Entidade_Empresa_Grupo_Produto.h"
#include "client/shell/UfrmCA_Entidade_Empresa_Representante.h"
#include "client/shell/UfrmCA_Entidade_Empresa_SubGrupo_Produto.h"
#include "client/shell/UfrmCA_Perfil_Entidades.h"
#include "client/shell/UfrmCA_Selecionar_Empresas_da_Entidade.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Encoding.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/Password.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"
#include "tests/support/Printing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Shared rows behind the counts and orders checked below: companies 1 to 3 are available and 4 is
// closed, users 1 and 2 are active and 3 is not. User 1 has stored passwords, a third party and
// rights; user 2 leaves most of these null. A row added here shifts expected lists and totals in
// several tests.
const QString kEntidadeFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel) VALUES
  (1, 'Matriz', 'S'), (2, 'Filial Sul', 'S'), (3, 'Filial Norte', 'S'), (4, 'Encerrada', 'N');
INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES
  (1, 'Administradores', 1), (4, 'Solicitantes', 1);
INSERT INTO CA_Departamento (ID_Departamento, Descricao_Departamento) VALUES (1, 'Comercial'), (12, 'Produção');
INSERT INTO CA_Tipo_Perfil (ID_Tipo_Perfil, ID_Departamento, Descricao_Tipo_Perfil) VALUES
  (7, 1, 'Vendedor'), (8, 1, 'Gerente'), (345678, 12, 'Supervisor');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (10, 1, 'Aços Zavov Ltda   ');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Recurso_Disponivel) VALUES
  (1, 1, 'Slitter', 'S'), (2, 2, 'Tesoura da filial', 'S');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Senha_Entidade, Senha_Coletor_de_Dados,
  Entidade_Ativa, Possui_Correio_Interno, Acesso_Via_WebSite, Endereco_EMail_Externo, ID_Empresa_Padrao_Entidade,
  ID_Tipo_Perfil, ID_Terceiro_Entidade, ID_Empresa_Coletor_de_Dados) VALUES
  (1, 'Ana Souza', 'ana', 'hash-da-ana', 'hash-coletor', 'S', 'S', 'N', NULL, 1, 7, 10, 1),
  (2, 'Bruno Lima', 'bruno', NULL, NULL, 'S', 'N', 'N', 'bruno@exemplo.com.br', 1, 8, NULL, NULL),
  (3, 'Carlos Desligado', 'carlos', NULL, NULL, 'N', 'S', 'N', NULL, 1, 7, NULL, NULL);
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES
  (1, 1, 'S'), (2, 1, 'S'), (3, 1, 'S'), (4, 1, 'N');
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (36, 'Copiar direitos', 'Copiar menus e comportamentos entre usuários'), (50, 'Outro', 'Outro');
INSERT INTO CA_Menu (ID_Menu, Nome_Menu, Descricao_Menu) VALUES (9001, 'Teste_Menu_A', 'Menu A'), (9002, 'Teste_Menu_B', 'Menu B');
INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) VALUES
  (1, 1, 9001, 'S'), (2, 1, 9002, 'S'), (3, 1, 9001, 'N'), (4, 1, 9002, 'S'), (1, 2, 9001, 'N');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 50, 'S'), (2, 1, 50, 'S'), (4, 1, 50, 'S');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES
  (1, 1, 'Zeca Representações', 'S'), (2, 1, 'Alfa Vendas', 'S'), (3, 2, 'Beta Comércio', 'S'),
  (4, 2, 'Inativo Repr', 'N'), (5, 4, 'Da Encerrada', 'S');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Bobinas'), (2, 'Chapas');
INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, ID_Grupo_Produto, Descricao_SubGrupo_Produto) VALUES
  (1, 1, 'Bobina laminada a frio'), (2, 2, 'Chapa grossa');
INSERT INTO CA_Entidade_Empresa_Grupo_Produto (ID_Empresa, ID_Entidade, ID_Grupo_Produto) VALUES (1, 1, 2);
)");

// The text of the required-field refusal; arg() puts the field's caption in place of %1, and the
// \r is part of the message, so it must match exactly.
const QString kEntidadeObrigatorio = QStringLiteral("Todos os campos obrigatórios devem ser preenchidos.\r"
                                            "Preencha o campo %1 antes de prosseguir");

// Values of one field over the visible records, in order.
QStringList valores(vx::ClientDataSet &cds, const QString &campo)
{
    // Walks the client's own dataset rather than the server's table, so the result reflects the
    // filter and order the window has in force at that moment.
    QStringList out;
    // The walk moves the current record, which the window's controls follow. An empty dataset has
    // no record to mark, hence the separate value for no bookmark.
    const vx::Bookmark atual = cds.isEmpty() ? vx::kNoBookmark : cds.bookmark();
    for (cds.first(); !cds.eof(); cds.next())
        out << cds.fieldByName(campo)->asString();
    // Puts the dataset back where it was, so that checks made after this call still see the same
    // user in the boxes.
    if (atual != vx::kNoBookmark)
        cds.gotoBookmark(atual);
    return out;
}

// Erases a box's text as a user would.
void apagar(QLineEdit *edit)
{
    // The box takes the focus first, so that the selection and the Delete key act on it as they
    // would for a person at the keyboard. An already empty box simply stays empty.
    edit->setFocus();
    edit->selectAll();
    pressKey(edit, Qt::Key_Delete);
}

// A window the general registers will provide, stood in by a plain dialog with its name.
class JanelaSubstituta {
public:
    // Registers a factory under the given name for as long as this object lives, so a test must
    // create it before pressing the button that opens the window and keep it until the last
    // opening.
    explicit JanelaSubstituta(const QString &nome) : nome_(nome)
    {
        // The name is captured by value: the factory is stored in the registry and must not depend
        // on a reference to the constructor's argument.
        vx::WindowRegistry::instance().add(nome, [nome](QWidget *owner) -> QWidget * {
            // The dialog is handed its owner as parent, so Qt's ownership deletes it at the latest
            // together with that owner.
            auto *w = new QDialog(owner);
            w->setObjectName(nome);
            return w;
        });
    }
    // The registry is shared by the whole process, so the entry is taken out here; otherwise the
    // plain dialog would still be registered when later tests run.
    ~JanelaSubstituta() { vx::WindowRegistry::instance().remove(nome_); }

private:
    QString nome_;
};

// Base of most tests here: a signed-in client session over the shared rows, with user 1 as the
// person whose rights decide what the window offers. Each test gets a new object, so what one test
// saves does not reach the next.
class CA_Entidade : public ::testing::Test {
protected:
    // The register's menu item is what the server asks before it takes the window's changes.
    CA_Entidade() : session(kEntidadeFixture)
    {
        // The users register assigns representatives and groups of every company the user keeps.
        for (const qint64 empresa : {1, 2, 3})
            session.server.grant({"PG_Cadastro_Entidades"}, {}, empresa);
    }

    std::unique_ptr<TfrmCA_Entidade> abrir()
    {
        // The window works on the session's main window. The caller holds it in a local variable,
        // so it is destroyed before the fixture's session, an order that must be kept.
        auto w = std::make_unique<TfrmCA_Entidade>(&session.main());
        showWindow(w.get());
        return w;
    }

    // Moves the register to the user with that description.
    static void irPara(TfrmCA_Entidade &w, const QString &descricao)
    {
        // A failed ASSERT inside a helper leaves the helper, not the test that called it. The
        // description is printed so that the failure can be tied to the user that was sought.
        ASSERT_TRUE(w.cdsCA_Entidade.locate("Descricao_Entidade", vx::Value(descricao))) << descricao.toStdString();
    }

    // Reads straight from the server's database, past the window's dataset, so it proves what was
    // really stored rather than what the client still holds in memory.
    QString noServidor(const QString &sql) { return session.server.value(sql); }

    // Declared before the messages, so it is built first and destroyed last.
    ClientSession session;
    Messages messages;
};

} // namespace

// ---------------------------------------------------------------- listing and showing

TEST_F(CA_Entidade, Open_ListsActiveUsersByDescription_ShowsThirdPartyAndProfile)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Entidades");
    // User 3 is in the table with Entidade_Ativa 'N' and is left out; the remaining two come in
    // order of description.
    EXPECT_EQ(valores(w->cdsCA_Entidade, "Descricao_Entidade"), QStringList({"Ana Souza", "Bruno Lima"}));
    EXPECT_EQ(w->dbedtDescricao_Entidade->text(), "Ana Souza");
    // The fixture stores this name with three trailing blanks, so the equality also checks that
    // the box shows it trimmed.
    EXPECT_EQ(w->edtTerceiro_Entidade->text(), "Aços Zavov Ltda");
    EXPECT_EQ(w->edtDepartamento->text(), "Comercial");
    EXPECT_EQ(w->edtTipo_Perfil->text(), "Vendedor");
    EXPECT_EQ(w->dbcbPossui_Correio_Interno->currentText(), "Sim");
    EXPECT_EQ(w->dblcEmpresa_Padrao->currentText(), "Matriz");
    // The fixture has one resource in company 1 and one in company 2; the session works in company
    // 1, so one entry remains.
    EXPECT_EQ(w->dblcRecurso_Entidade->count(), 1) << "resources of the current company only";
    EXPECT_FALSE(w->dblcGrupo_Entidade->isEnabled()) << "browsing";
    EXPECT_FALSE(w->dbedtEndereco_EMail_Externo->isEnabled());
    EXPECT_EQ(w->btnRepresentantes_da_Entidade->statusTip(), "Representantes desta Entidade");
    EXPECT_EQ(w->btnGrupos_de_Produto->statusTip(), "Grupos de Produto");

    // User 2 has no third party. Moving to him proves that the looked-up text is emptied, not left
    // over from user 1, while the profile changes from 7 to 8.
    click(w.get(), "btnProximo");
    EXPECT_EQ(w->edtTerceiro_Entidade->text(), "");
    EXPECT_EQ(w->edtTipo_Perfil->text(), "Gerente");
}

TEST_F(CA_Entidade, Passwords_NeverShownNorInTheGrid)
{
    auto w = abrir();
    // The dataset does hold a value for the password, namely the mask, so the empty boxes checked
    // next are the window's doing and not the result of a null field.
    ASSERT_EQ(w->cdsCA_Entidade.fieldByName("Senha_Entidade")->asString(), "********") << "the server masks it";
    // The casts give the three boxes one common pointer type, without which the braced list could
    // not be deduced as a single element type.
    for (QLineEdit *senha : {static_cast<QLineEdit *>(w->dbedtSenha_Entidade), static_cast<QLineEdit *>(w->dbedtSenha_Impressao_Digital),
                             static_cast<QLineEdit *>(w->dbedtSenha_Coletor_de_Dados)}) {
        EXPECT_EQ(senha->text(), "") << senha->objectName().toStdString();
        EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    }
    click(w.get(), "btnAlterar");
    EXPECT_EQ(w->dbedtSenha_Entidade->text(), "") << "not while editing either";
    // columnOf answers -1 for a field the grid has no column for.
    for (const char *campo : {"Senha_Entidade", "Senha_Impressao_Digital", "Senha_Coletor_de_Dados"})
        EXPECT_EQ(w->DBGPadrao->columnOf(campo), -1) << campo;
    // Counter-check: a field that does belong in the grid is found, so the -1 results above mean
    // that the password columns are absent and not that the grid is without columns.
    EXPECT_GE(w->DBGPadrao->columnOf("Login_Entidade"), 0);
}

TEST_F(CA_Entidade, EditWithoutTypingPasswords_LeavesTheStoredOnes)
{
    auto w = abrir();
    click(w.get(), "btnAlterar");
    // The login is the one thing changed, which leaves the three password boxes empty, exactly as
    // they were shown.
    replaceText(w.get(), "dbedtLogin_Entidade", "ana.souza");
    click(w.get(), "btnconfirmar");
    ASSERT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(noServidor("SELECT Login_Entidade FROM CA_Entidade WHERE ID_Entidade = 1"), "ana.souza");
    EXPECT_EQ(noServidor("SELECT Senha_Entidade FROM CA_Entidade WHERE ID_Entidade = 1"), "hash-da-ana");
    EXPECT_EQ(noServidor("SELECT Senha_Coletor_de_Dados FROM CA_Entidade WHERE ID_Entidade = 1"), "hash-coletor");
    // Stops the test when nothing was sent, because back() on an empty container is undefined.
    ASSERT_FALSE(session.server.applies().empty());
    // Looks at the changes as they were sent, not just at the stored result. A password field
    // among them would mean that an untouched box, or the mask from the server, was offered as a
    // new password.
    for (const auto &[nome, valor] : session.server.applies().back().delta.at(0).values)
        EXPECT_FALSE(nome.startsWith("Senha")) << nome.toStdString() << " was sent";
}

TEST_F(CA_Entidade, TypedPassword_StoredAsItsHash_AndTheBoxEmptiesAfterSaving)
{
    auto w = abrir();
    click(w.get(), "btnAlterar");
    typeText(w.get(), "dbedtSenha_Entidade", "Segredo1");
    // Leaving the box is the moment at which a data-bound control hands its text to the field, so
    // the next line checks that the typed text survives this step.
    leave(w->dbedtSenha_Entidade);
    EXPECT_EQ(w->dbedtSenha_Entidade->text(), "Segredo1") << "what was typed stays while editing";
    click(w.get(), "btnconfirmar");
    ASSERT_TRUE(w->Atualizacao_OK);
    const QString guardada = noServidor("SELECT Senha_Entidade FROM CA_Entidade WHERE ID_Entidade = 1");
    EXPECT_NE(guardada, "Segredo1");
    // The password was typed in mixed case and is verified in capitals, so this pins down that
    // case makes no difference to the stored hash.
    EXPECT_TRUE(vx::server::verifyPassword("SEGREDO1", guardada));
    EXPECT_EQ(w->dbedtSenha_Entidade->text(), "");
}

// ---------------------------------------------------------------- rules of the confirm

TEST_F(CA_Entidade, EmailRules_InternalAndExternalExclusive_ExternalRequiredWithoutInternal)
{
    // One refused confirmation: the user to edit, what goes into the two mail fields and the
    // message that must appear.
    struct Caso {
        const char *what;
        const char *usuario;
        const char *correioInterno; // typed into the combo
        QString email;              // replaces the box's text
        QString mensagem;
    };
    // User 1 starts with internal mail and no address, so typing one makes both present. User 2
    // starts without internal mail but with an address, so erasing it leaves neither.
    const Caso casos[] = {
        {"internal mail and an external address", "Ana Souza", "S", "ana@exemplo.com.br",
         "Email interno e externo não podem ser cadastrados simultâneamente"},
        {"no internal mail and no address", "Bruno Lima", "N", "", kEntidadeObrigatorio.arg("Email Externo")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.what);
        // Each case gets its own server and window, because a refused confirmation leaves the
        // window in the middle of an edit.
        ClientSession fresca(kEntidadeFixture);
        fresca.server.grant({"PG_Cadastro_Entidades"});
        TfrmCA_Entidade w(&fresca.main());
        showWindow(&w);
        irPara(w, c.usuario);
        click(&w, "btnAlterar");
        typeText(w.dbcbPossui_Correio_Interno, c.correioInterno);
        // Erasing comes first because the text typed next may be empty, and typing nothing would
        // leave user 2's stored address in place.
        apagar(w.dbedtEndereco_EMail_Externo);
        typeText(w.dbedtEndereco_EMail_Externo, c.email);
        // A set of messages for this pass alone, verified before the next case begins.
        Messages m;
        m.expect(Information, c.mensagem);
        click(&w, "btnconfirmar");
        m.verify();
        EXPECT_FALSE(w.Atualizacao_OK);
        EXPECT_TRUE(w.Editando());
        // The refusal comes before anything is sent: no change set reached the server, and the
        // window stays in editing so that the person can correct the fields.
        EXPECT_TRUE(fresca.server.applies().empty());
    }
}

TEST_F(CA_Entidade, InternalMailWithoutAddress_Saves)
{
    auto w = abrir();
    irPara(*w, "Bruno Lima");
    click(w.get(), "btnAlterar");
    // User 2 goes from external to internal mail: with 'S' here the address is no longer required,
    // and with the address erased the two do not collide.
    typeText(w->dbcbPossui_Correio_Interno, "S");
    apagar(w->dbedtEndereco_EMail_Externo);
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(noServidor("SELECT Possui_Correio_Interno FROM CA_Entidade WHERE ID_Entidade = 2"), "S");
    EXPECT_EQ(w->dbedtDescricao_Entidade->text(), "Bruno Lima") << "back on the same user";
    // The group box is enabled only during an edit, so finding it disabled shows that the window
    // went back to browsing after the save.
    EXPECT_FALSE(w->dblcGrupo_Entidade->isEnabled());
}

TEST_F(CA_Entidade, ReactivatingADeactivatedUser_Refused)
{
    auto w = abrir();
    // A list that shows the deactivated user too.
    w->cdsCA_Entidade.close();
    // The window's own query leaves deactivated users out, so user 3 could not be reached through
    // it. The dataset has to be closed before the text is changed and opened again to run the new
    // one.
    w->cdsCA_Entidade.setCommandText("Select * From CA_Entidade Order By Descricao_Entidade");
    w->cdsCA_Entidade.open();
    irPara(*w, "Carlos Desligado");
    click(w.get(), "btnAlterar");
    // The stored value is 'N', so this turns an inactive user active, which is the one change the
    // rule refuses here.
    typeText(w->dbcbEntidade_Ativa, "S");
    messages.expect(Information, "Não é permitida a reativação de um usuário desativado");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Atualizacao_OK);
    // The refused edit left the server's row as it was.
    EXPECT_EQ(noServidor("SELECT Entidade_Ativa FROM CA_Entidade WHERE ID_Entidade = 3"), "N");
}

TEST_F(CA_Entidade, Deactivating_RemovesTheUserFromTheList)
{
    auto w = abrir();
    irPara(*w, "Bruno Lima");
    click(w.get(), "btnAlterar");
    typeText(w->dbcbEntidade_Ativa, "N");
    click(w.get(), "btnconfirmar");
    ASSERT_TRUE(w->Atualizacao_OK);
    EXPECT_EQ(noServidor("SELECT Entidade_Ativa FROM CA_Entidade WHERE ID_Entidade = 2"), "N");
    // User 2 leaves the list as soon as it is reloaded, with no reopening of the window; user 3
    // was already inactive, so a single row is left.
    EXPECT_EQ(valores(w->cdsCA_Entidade, "Descricao_Entidade"), QStringList({"Ana Souza"}));
}

TEST_F(CA_Entidade, Insert_NewUserSaved_ParentListKeepsEveryone_ListEndsOnIt)
{
    auto w = abrir();
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->dblcGrupo_Entidade->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->dbedtDescricao_Entidade);
    // Both active users can be the parent of a new one. While an existing user is edited, the list
    // leaves that user out, as a later test shows.
    EXPECT_EQ(w->cdsCA_Entidade_Pai.recordCount(), 2) << "no filter for a new user";
    typeText(w.get(), "dbedtDescricao_Entidade", "Daniela Prado");
    typeText(w.get(), "dbedtLogin_Entidade", "daniela");
    typeText(w->dbcbPossui_Correio_Interno, "S");
    typeText(w->dbcbAcesso_Via_WebSite, "N");
    // Typing one letter picks the first entry that begins with it. Companies 2 and 3 both begin
    // with F, and the row read back below holds 2, so the order of this list decides the result.
    typeText(w->dblcEmpresa_Padrao, "F");
    // The profile is the one required field still missing at this point; the other values were
    // typed above, so this message is the one expected.
    messages.expect(Information, kEntidadeObrigatorio.arg("Perfil"));
    click(w.get(), "btnconfirmar");
    messages.verify();

    // Sets the field directly, since the picker window has tests of its own. The window is still
    // editing after the refusal, so the same insert can go on.
    w->cdsCA_Entidade.fieldByName("ID_Tipo_Perfil")->setAsInteger(8);
    click(w.get(), "btnconfirmar");
    ASSERT_TRUE(w->Atualizacao_OK);
    // Joins three columns into one text to compare them at once. The final S was never typed: a
    // new user comes out active.
    EXPECT_EQ(noServidor("SELECT Login_Entidade || '/' || ID_Empresa_Padrao_Entidade || '/' || Entidade_Ativa FROM CA_Entidade "
                         "WHERE Descricao_Entidade = 'Daniela Prado'"),
              "daniela/2/S");
    EXPECT_EQ(w->dbedtDescricao_Entidade->text(), "Daniela Prado") << "the last row after reloading";
    EXPECT_EQ(w->edtTipo_Perfil->text(), "Gerente");
}

TEST_F(CA_Entidade, EditingAUser_ParentListLeavesHimOut_CancelRestoresIt)
{
    auto w = abrir();
    click(w.get(), "btnAlterar");
    // Of the two active users, the one being edited is taken out, so nobody can be chosen as his
    // own parent.
    EXPECT_EQ(valores(w->cdsCA_Entidade_Pai, "Descricao_Entidade"), QStringList({"Bruno Lima"}));
    click(w.get(), "btnCancelar");
    // Cancelling must lift the filter; otherwise the parent of the next user shown might be
    // missing from the list.
    EXPECT_EQ(valores(w->cdsCA_Entidade_Pai, "Descricao_Entidade"), QStringList({"Ana Souza", "Bruno Lima"}));
    EXPECT_FALSE(w->dblcEntidade_Pai->isEnabled());
}

// ---------------------------------------------------------------- profile

TEST_F(CA_Entidade, ProfilePicker_TreeOfDepartments_ReturnsCharacters7To12OfTheKey)
{
    // The picker is opened by itself, without the users register, so its keys and its answer
    // fields can be read directly.
    TfrmCA_Perfil_Entidades picker(&session.main());
    showWindow(&picker);
    EXPECT_EQ(picker.windowTitle(), "Perfil das Entidades");
    QStringList chaves;
    for (int i = 0; i < picker.lbDepartamentos_e_Tipos_Perfil->count(); ++i)
        chaves << picker.lbDepartamentos_e_Tipos_Perfil->item(i)->text();
    // A key is the department in six digits, followed by the profile in six digits for a profile
    // row: department 1 with profile 8 gives 000001 and 000008. Profile 8 stands before 7 because
    // the rows follow the description, not the number.
    EXPECT_EQ(chaves, QStringList({"000001", "000001000008", "000001000007", "000012", "000012345678"}));
    // The list is a hidden companion of the tree: it holds the keys while the person sees just the
    // descriptions.
    EXPECT_FALSE(picker.lbDepartamentos_e_Tipos_Perfil->isVisible());
    ASSERT_EQ(picker.tvPerfil_Entidades->topLevelItemCount(), 2);
    EXPECT_EQ(picker.tvPerfil_Entidades->topLevelItem(1)->text(0), "Produção");

    // A department chooses nothing.
    selectText(picker.tvPerfil_Entidades, "Produção");
    // A department's key has six characters and no profile part, so the double-click leaves the
    // answer at 0 and the window open.
    doubleClickCurrent(picker.tvPerfil_Entidades);
    EXPECT_EQ(picker.ID_Tipo_Perfil, 0);
    EXPECT_TRUE(picker.isVisible());

    // Profile 345678 fills all six digits: the key 000012345678 gives 12 from its first half and
    // 345678 from its second. A shorter number would not show a digit lost at either end.
    selectPath(picker.tvPerfil_Entidades, {"Produção", "Supervisor"});
    doubleClickCurrent(picker.tvPerfil_Entidades);
    EXPECT_EQ(picker.ID_Tipo_Perfil, 345678);
    EXPECT_EQ(picker.ID_Departamento, 12);
    // Despite its name, this field receives the description of the chosen profile and not that of
    // the department.
    EXPECT_EQ(picker.Descricao_Departamento_Selecionado, "Supervisor");
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}

TEST_F(CA_Entidade, ProfileButton_StoresTheChoice_NoChoiceClearsItAndConfirmAsksForIt)
{
    auto w = abrir();
    click(w.get(), "btnAlterar");
    Modals modals;
    // The expectation has to be registered before the click, because the click does not return
    // until the modal window has been closed by this function.
    modals.expect<TfrmCA_Perfil_Entidades>("frmCA_Perfil_Entidades", [](TfrmCA_Perfil_Entidades &p) {
        selectPath(p.tvPerfil_Entidades, {"Produção", "Supervisor"});
        doubleClickCurrent(p.tvPerfil_Entidades);
    });
    click(w.get(), "btnTipo_Perfil");
    // The dataset already holds the choice although nothing was confirmed yet; the two text boxes
    // follow it.
    EXPECT_EQ(w->cdsCA_Entidade.fieldByName("ID_Tipo_Perfil")->asInteger(), 345678);
    EXPECT_EQ(w->edtDepartamento->text(), "Produção");
    EXPECT_EQ(w->edtTipo_Perfil->text(), "Supervisor");

    // Closing the picker without a choice is not the same as leaving things alone: the profile
    // picked a moment ago is cleared to null.
    modals.expect("frmCA_Perfil_Entidades", [](QWidget &p) { reject(p); });
    click(w.get(), "btnTipo_Perfil");
    EXPECT_TRUE(w->cdsCA_Entidade.fieldByName("ID_Tipo_Perfil")->isNull());
    EXPECT_EQ(w->edtTipo_Perfil->text(), "");
    // The cleared profile now counts as a missing required field, so the confirmation is refused
    // under the caption of that field.
    messages.expect(Information, kEntidadeObrigatorio.arg("Perfil"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Atualizacao_OK);
}

// ---------------------------------------------------------------- third party

TEST_F(CA_Entidade, ThirdPartyButton_OpensTheThirdPartySearch_TheRowChosenThereIsLinked)
{
    // A second third party, whose name alone contains the word searched for below. User 1 is
    // already linked to 10, so reading 11 afterwards proves that the link was changed.
    session.server.exec("INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) "
                        "VALUES (11, 1, 'Bobinas Beta Ltda', '11444777000161');");
    session.server.grant({}, {12});
    auto w = abrir();
    click(w.get(), "btnAlterar");
    Modals modals;
    // Here the application's own search window runs and the test drives it as a person would:
    // filter by name, then double-click the current row. The next test replaces that window to
    // control its answer.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &busca) {
        typeText(&busca, "edtRazao_Social", "Beta");
        click(&busca, "btnFiltrar");
        doubleClickCurrent(find<QAbstractItemView>(&busca, "DBGTerceiros"));
    });
    click(w.get(), "btnTerceiro_Entidade");
    EXPECT_EQ(w->cdsCA_Entidade.fieldByName("ID_Terceiro_Entidade")->asInteger(), 11);
    EXPECT_EQ(w->edtTerceiro_Entidade->text(), "Bobinas Beta Ltda");
}

TEST_F(CA_Entidade, ThirdPartyButton_ChoiceStored_NoChoiceClears)
{
    // Must exist before the first click and stay alive through the second, since the window is
    // created anew from the registry on each opening.
    JanelaSubstituta busca("TfrmProcura_Terceiro_Grid");
    auto w = abrir();
    irPara(*w, "Bruno Lima");
    click(w.get(), "btnAlterar");
    Modals modals;
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &janela) {
        // The register reads the answer through named properties, not through a type it knows. A
        // plain dialog declares neither of them, so Qt keeps them as dynamic properties.
        janela.setProperty("ID_Terceiro_Selecionado", 10);
        janela.setProperty("Razao_Social_Terceiro_Selecionado", "Aços Zavov Ltda");
        accept(janela);
    });
    click(w.get(), "btnTerceiro_Entidade");
    // User 2 starts with no third party, so 10 can only have come from the property set above.
    EXPECT_EQ(w->cdsCA_Entidade.fieldByName("ID_Terceiro_Entidade")->asInteger(), 10);
    EXPECT_EQ(w->edtTerceiro_Entidade->text(), "Aços Zavov Ltda");

    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &janela) {
        // An answer of 0 together with a rejected window means no choice.
        janela.setProperty("ID_Terceiro_Selecionado", 0);
        reject(janela);
    });
    click(w.get(), "btnTerceiro_Entidade");
    // The field becomes null rather than 0, so the row does not point at a third party numbered
    // zero.
    EXPECT_TRUE(w->cdsCA_Entidade.fieldByName("ID_Terceiro_Entidade")->isNull());
    EXPECT_EQ(w->edtTerceiro_Entidade->text(), "");
}

// ---------------------------------------------------------------- copy of rights

TEST_F(CA_Entidade, CopyButton_VisibleOnlyWithBehaviour36)
{
    {
        // The inner block destroys the first window before the right is added; the second window
        // is then opened from scratch and finds it.
        auto w = abrir();
        EXPECT_FALSE(w->btnCopiar_Direitos->isVisible());
    }
    // The row belongs to user 1 in company 1, the user and company under which the session runs.
    session.server.exec("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                        "VALUES (1, 1, 36, 'S');");
    auto w = abrir();
    EXPECT_TRUE(w->btnCopiar_Direitos->isVisible());
}

namespace {

// Adds the setting for copying rights: the server sees an administrator, user 99, while user 1 is
// the one whose rights are copied. Company 4 is never granted.
class CA_Entidade_Copia : public CA_Entidade {
protected:
    CA_Entidade_Copia()
    {
        // The copy's source is user 1: the rights the server asks of whoever copies belong to
        // another user (an administrator), so the copy does not carry them along.
        session.server.exec("DELETE FROM CA_Modulo_Menu_Entidade WHERE ID_Entidade = 1 AND ID_Menu IN "
                            "(SELECT ID_Menu FROM CA_Menu WHERE Nome_Menu = 'PG_Cadastro_Entidades');");
        // From here on the server's grants go to user 99, which is why the base class's grant to
        // user 1 was deleted first and the grants below do not touch the source.
        session.server.logIn(99, 1);
        // The administrator keeps the users of every company the copy names.
        for (const qint64 empresa : {1, 2, 3})
            session.server.grant({"PG_Cadastro_Entidades"}, {36}, empresa);
        // He enters every company whose rights he copies.
        session.server.allowCompanies({1, 2, 3});
        // The client's connection still carries the credential of the first login. It is replaced
        // after the new login, so that the window's calls reach the server as user 99.
        session.main().Conexao()->setSessionCredential(session.server.sessionCredential());
        // The button is still shown or hidden by user 1's rights, so he needs behaviour 36
        // himself. This row is part of what gets copied and counts in the totals below.
        session.server.exec("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                            "VALUES (1, 1, 36, 'S');");
        // The approver search lists Bruno Lima on the top level.
        session.server.exec("INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (1, 'Diretoria');"
                            "UPDATE CA_Entidade SET ID_Grupo_Entidade = 1 WHERE ID_Entidade = 2;");
    }

    // Picks the person in the approver search, as a user double-clicking him.
    static void escolherDestino(QWidget &busca, const QString &nome)
    {
        // The search must be the active window before the tree can receive the simulated clicks.
        activate(&busca);
        auto *arvore = find<QTreeWidget>(&busca, "TreeResp_Aprov");
        selectText(arvore, nome);
        doubleClickCurrent(arvore);
    }

    // Picks the companies of the listed rows, as a user ctrl-clicking them.
    static void escolherEmpresas(TfrmCA_Selecionar_Empresas_da_Entidade &s, const std::vector<int> &linhas)
    {
        vx::DBGrid *grid = s.DBGEmpresas;
        // With Control held, each click adds a row to the selection; a plain click would drop the
        // rows chosen before it. The numbers are row positions, not company numbers.
        for (int linha : linhas)
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              grid->visualRect(grid->model()->index(linha, 0)).center());
        // Pressing the button takes the selection and ends the window, so callers that read its
        // answer do so after this helper.
        click(&s, "btnProcessar_Selecionadas");
    }

    Modals modals;
};

} // namespace

TEST_F(CA_Entidade_Copia, ThreeCompanies_SentJoinedByCommas_RightsCopiedAndSuccessShown)
{
    auto w = abrir();
    // The two windows are expected in this order: first the companies, then the destination user.
    // The confirmation question comes after both.
    modals.expect<TfrmCA_Selecionar_Empresas_da_Entidade>("frmCA_Selecionar_Empresas_da_Entidade",
                                                          [](TfrmCA_Selecionar_Empresas_da_Entidade &s) {
                                                              EXPECT_EQ(s.windowTitle(), "Selecionar Empresas do Usuário");
                                                              EXPECT_EQ(s.ID_Entidade_Selecionada, 1);
                                                              // Company 4 is missing because user 1 has
                                                              // Acesso_Permitido 'N' there.
                                                              EXPECT_EQ(valores(s.cdsCA_Entidade_Empresa, "ID_Empresa"),
                                                                        QStringList({"1", "2", "3"}));
                                                              // The rows are clicked as third, first, second, yet
                                                              // the answer checked next is 1,2,3: it follows the
                                                              // list and not the order of the clicks.
                                                              escolherEmpresas(s, {2, 0, 1});
                                                              EXPECT_EQ(s.ID_das_Empresas_Selecionadas, "1,2,3");
                                                          })
        .expect("TfrmProcura_Responsavel_Aprovacao", [](QWidget &a) {
            // The register passes its inputs to the search as properties: the source user, and
            // group 4, which user 1's row in the fixture does not mention.
            EXPECT_EQ(a.property("ID_Entidade").toInt(), 1);
            EXPECT_EQ(a.property("ID_Grupo_Entidade").toInt(), 4);
            escolherDestino(a, "Bruno Lima");
        });
    messages.expect(Confirmation, "Confirma a cópia dos Direitos do usuário Ana Souza \rpara o usuário Bruno Lima?", vx::Answer::Yes)
        .expect(Information, "Cópia de Menus e Comportamentos efetuada com sucesso!!!");
    click(w.get(), "btnCopiar_Direitos");
    messages.verify();

    // Compares the complete command text, so the tag names, their order and the commas without
    // blanks are all fixed by this check.
    EXPECT_TRUE(session.server.commandTexts().contains(
        "<copiar_direitos><id_entidade_origem>1</id_entidade_origem><id_entidade_destino>2</id_entidade_destino>"
        "<id_das_empresas_selecionadas>1,2,3</id_das_empresas_selecionadas></copiar_direitos>"));
    // User 2 had 'N' for this same menu and company before the copy.
    EXPECT_EQ(noServidor("SELECT Acesso_Permitido FROM CA_Modulo_Menu_Entidade WHERE ID_Empresa = 1 AND ID_Entidade = 2 AND ID_Menu = 9001"),
              "S")
        << "the source's flag replaces the destination's";
    // The source's menus in companies 1, 2 and 3 make three rows, the 'N' in company 3 included.
    // The row user 2 already had for company 1 is replaced and not doubled.
    EXPECT_EQ(noServidor("SELECT COUNT(*) FROM CA_Modulo_Menu_Entidade WHERE ID_Entidade = 2"), "3");
    // Behaviour 50 in companies 1 and 2, plus behaviour 36 in company 1 from the fixture's
    // constructor.
    EXPECT_EQ(noServidor("SELECT COUNT(*) FROM CA_Entidade_Comportamento WHERE ID_Entidade = 2"), "3");
    EXPECT_EQ(noServidor("SELECT COUNT(*) FROM CA_Entidade_Comportamento WHERE ID_Entidade = 2 AND ID_Empresa = 4"), "0")
        << "company 4 was not selected";
}

TEST_F(CA_Entidade_Copia, NoCompanyOrNoDestination_Stops)
{
    auto w = abrir();
    // The button is pressed with no row picked. One window is expected in this round, because the
    // flow ends before the destination is asked for.
    modals.expect("frmCA_Selecionar_Empresas_da_Entidade", [](QWidget &s) { click(&s, "btnProcessar_Selecionadas"); });
    messages.expect(Information, "Nenhuma empresa selecionada!");
    click(w.get(), "btnCopiar_Direitos");
    messages.verify();

    // Second round: a company is chosen, but the search for the destination is closed without a
    // choice, which must end the copy as well.
    modals.expect<TfrmCA_Selecionar_Empresas_da_Entidade>("frmCA_Selecionar_Empresas_da_Entidade",
                                                          [](TfrmCA_Selecionar_Empresas_da_Entidade &s) { escolherEmpresas(s, {0}); })
        .expect("TfrmProcura_Responsavel_Aprovacao", [](QWidget &a) { reject(a); });
    messages.expect(Information, "É obrigatória a seleção da Entidade Destino!!!");
    click(w.get(), "btnCopiar_Direitos");
    messages.verify();
    // Joins the commands of both rounds into one text, so a copy sent in either of them would be
    // found.
    EXPECT_FALSE(session.server.commandTexts().join("").contains("copiar_direitos"));
}

TEST_F(CA_Entidade_Copia, RefusedByTheServer_ShowsItsTextNotSuccess)
{
    // Sets a fixed answer for this command. The client must look for the rejection text in the
    // answer, since the call itself returns normally.
    session.server.reply("Geral", "copiar_direitos",
                         "<copiar_direitos><mensagem_rejeicao>Cópia recusada.</mensagem_rejeicao></copiar_direitos>");
    auto w = abrir();
    modals.expect<TfrmCA_Selecionar_Empresas_da_Entidade>("frmCA_Selecionar_Empresas_da_Entidade",
                                                          [](TfrmCA_Selecionar_Empresas_da_Entidade &s) { escolherEmpresas(s, {0}); })
        .expect("TfrmProcura_Responsavel_Aprovacao", [](QWidget &a) { escolherDestino(a, "Bruno Lima"); });
    messages.expect(Confirmation, "Confirma a cópia dos Direitos do usuário Ana Souza \rpara o usuário Bruno Lima?", vx::Answer::Yes)
        .expect(Information, "Cópia recusada.");
    click(w.get(), "btnCopiar_Direitos");
    messages.verify();
    // The refusal replaces the success message; showing both one after the other would also be
    // wrong.
    EXPECT_FALSE(messages.wasShown("Cópia de Menus e Comportamentos efetuada com sucesso!!!"));
}

// ---------------------------------------------------------------- assignment windows

TEST_F(CA_Entidade, Representatives_AddAndRemove_SendTheCommandAndReloadBothLists)
{
    auto w = abrir();
    Modals modals;
    QStringList comandos;
    modals.expect<TfrmCA_Entidade_Empresa_Representante>(
        "frmCA_Entidade_Empresa_Representante", [&](TfrmCA_Entidade_Empresa_Representante &r) {
            EXPECT_EQ(r.windowTitle(), "Cadastro de Representantes da Entidade");
            EXPECT_EQ(r.lblEntidade_Atual->text(), "Ana Souza");
            EXPECT_TRUE(r.cdsPG_Representantes_Selecionados.isEmpty());
            // Representative 4 is marked unavailable and 5 belongs to the closed company 4, so
            // three of the five are offered.
            EXPECT_EQ(valores(r.cdsPG_Representantes_Disponiveis, "Nome_Razao_Representante"),
                      QStringList({"Alfa Vendas", "Beta Comércio", "Zeca Representações"}))
                << "available ones of available companies, by name";
            EXPECT_EQ(r.lblOrdenado_Por->text(), "Representante");

            // The row is chosen by its name, so the test holds if the order of the list changes.
            // It is representative 3, of company 2, the pair that appears in the commands below.
            selectText(r.DBGDisponiveis, "Beta Comércio", r.DBGDisponiveis->columnOf("Nome_Razao_Representante"));
            click(&r, "btnAdicionar");
            EXPECT_EQ(valores(r.cdsPG_Representantes_Selecionados, "Nome_Razao_Representante"), QStringList({"Beta Comércio"}));
            EXPECT_EQ(valores(r.cdsPG_Representantes_Disponiveis, "Nome_Razao_Representante"),
                      QStringList({"Alfa Vendas", "Zeca Representações"}))
                << "once assigned it is no longer offered";

            // The pair moved between the lists, so it now has to be picked on the assigned side
            // before it can be removed.
            selectRow(r.DBGSelecionados, 0);
            click(&r, "btnRemover");
            EXPECT_TRUE(r.cdsPG_Representantes_Selecionados.isEmpty());
            EXPECT_EQ(r.cdsPG_Representantes_Disponiveis.recordCount(), 3);
            click(&r, "btnRemover"); // nothing assigned: nothing sent
        });
    // Counts the commands sent so far, so that the loop below looks just at those caused by the
    // assignment window.
    const auto antes = session.server.commands().size();
    click(w.get(), "btnRepresentantes_da_Entidade");
    for (auto i = antes; i < session.server.commands().size(); ++i)
        if (session.server.commands()[i].input.contains("update_ca_entidade"))
            comandos << session.server.commands()[i].input;
    // Adding sends inserir as -1 and removing sends 0, with the rest of the command unchanged. The
    // full comparison also proves that the last press of the remove button, on an empty list, sent
    // nothing.
    EXPECT_EQ(comandos, QStringList({"<update_ca_entidade_empresa_representante><id_entidade>1</id_entidade><inserir>-1</inserir>"
                                     "<id_empresa>2</id_empresa><id_representante>3</id_representante>"
                                     "</update_ca_entidade_empresa_representante>",
                                     "<update_ca_entidade_empresa_representante><id_entidade>1</id_entidade><inserir>0</inserir>"
                                     "<id_empresa>2</id_empresa><id_representante>3</id_representante>"
                                     "</update_ca_entidade_empresa_representante>"}));
    EXPECT_EQ(noServidor("SELECT COUNT(*) FROM CA_Entidade_Empresa_Representante"), "0");
}

TEST_F(CA_Entidade, Assignment_RefusedByTheServer_ShowsItsTextAndAssignsNothing)
{
    // Opened directly and not from the register, which makes it possible to give it a user that
    // does not exist. The user has to be set before the window is shown.
    TfrmCA_Entidade_Empresa_Grupo_Produto g(&session.main());
    g.ID_Entidade = 99; // gone from the register meanwhile
    g.Descricao_Entidade = "Removido";
    showWindow(&g);
    // There must be a row to add; with an empty list the button would have nothing to send and the
    // refusal would never appear.
    ASSERT_FALSE(g.cdsCE_Grupo_Produto_Disponiveis.isEmpty());
    messages.expect(Information, "Usuário 99 não cadastrado.");
    click(&g, "btnAdicionar");
    messages.verify();
    // The assigned list is still empty after the refusal, so the window does not show a pair the
    // server did not store.
    EXPECT_TRUE(g.cdsCA_Entidade_Empresa_Grupo_Produto.isEmpty());
    EXPECT_EQ(noServidor("SELECT COUNT(*) FROM CA_Entidade_Empresa_Grupo_Produto WHERE ID_Entidade = 99"), "0");
}

TEST_F(CA_Entidade, Representatives_TitleClickSorts_SearchFindsByPrefix)
{
    TfrmCA_Entidade_Empresa_Representante r(&session.main());
    r.ID_Entidade = 2;
    r.Descricao_Entidade = "Bruno Lima";
    showWindow(&r);
    // Lets pending layout events run first, because the position and width of the title are
    // measured right after this.
    QApplication::processEvents();
    QHeaderView *titulos = r.DBGDisponiveis->horizontalHeader();
    const int coluna = r.DBGDisponiveis->columnOf("Nome_Fantasia_Empresa");
    ASSERT_GE(coluna, 0);
    // Clicks in the middle of the title: the left edge of the column plus half its width, at half
    // the height of the header.
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                      QPoint(titulos->sectionViewportPosition(coluna) + titulos->sectionSize(coluna) / 2, titulos->height() / 2));
    EXPECT_EQ(r.lblOrdenado_Por->text(), "Empresa");
    // Sorted by company, the representative of company 2 comes first, as F precedes M. By name,
    // the first row had been one of company 1.
    EXPECT_EQ(valores(r.cdsPG_Representantes_Disponiveis, "Nome_Fantasia_Empresa").first(), "Filial Sul");

    // The search works on the column sorted by, now the company. The leading blank and the small
    // letters do not keep it from finding the company that begins with Mat.
    typeText(r.edtBuscar, " mat");
    EXPECT_EQ(r.cdsPG_Representantes_Disponiveis.fieldByName("Nome_Fantasia_Empresa")->asString(), "Matriz");
}

TEST_F(CA_Entidade, ProductGroupsAndSubgroups_PairsOfCompanyAndItem_AddedByTheirCommands)
{
    // The differences between the two windows: button, window name, title, field to read, table,
    // expected command and the number of pairs offered at the start.
    struct Caso {
        const char *botao;
        const char *janela;
        const char *titulo;
        const char *descricao;
        QString tabela;
        QString comando;
        int disponiveisAntes;
    };
    // The fixture has two groups and two subgroups. Company 1 already has group 2, which gives 4 x
    // 2 - 1 = 7 pairs; no subgroup is assigned, so 8 remain. The closed company 4 counts here,
    // unlike in the representatives' list.
    const Caso casos[] = {
        {"btnGrupos_de_Produto", "frmCA_Entidade_Empresa_Grupo_Produto", "Cadastro de Grupos de Produto da Entidade",
         "Descricao_Grupo_Produto", "CA_Entidade_Empresa_Grupo_Produto",
         "<update_ca_entidade_empresa_grupo_produto><id_entidade>1</id_entidade><inserir>-1</inserir><id_empresa>1</id_empresa>"
         "<id_grupo_produto>1</id_grupo_produto></update_ca_entidade_empresa_grupo_produto>",
         7},
        {"btnSubGrupos_de_Produto", "frmCA_Entidade_Empresa_SubGrupo_Produto", "Cadastro de SubGrupos de Produto da Entidade",
         "Descricao_SubGrupo_Produto", "CA_Entidade_Empresa_SubGrupo_Produto",
         "<update_ca_entidade_empresa_subgrupo_produto><id_entidade>1</id_entidade><inserir>-1</inserir><id_empresa>1</id_empresa>"
         "<id_subgrupo_produto>1</id_subgrupo_produto></update_ca_entidade_empresa_subgrupo_produto>",
         8},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.janela);
        ClientSession fresca(kEntidadeFixture);
        fresca.server.grant({"PG_Cadastro_Entidades"});
        TfrmCA_Entidade w(&fresca.main());
        showWindow(&w);
        Modals modals;
        // Both windows are handled through their common base class, so one function can check
        // either; the case tells it which field and texts to expect.
        modals.expect<TfrmCA_Entidade_Empresa_Vinculo>(c.janela, [&](TfrmCA_Entidade_Empresa_Vinculo &v) {
            EXPECT_EQ(v.windowTitle(), c.titulo);
            EXPECT_EQ(v.Disponiveis().recordCount(), c.disponiveisAntes) << "4 companies x 2 items, less those assigned";
            // The first pair offered is company 1 with item 1, which is why the expected commands
            // name these two numbers.
            EXPECT_EQ(v.Disponiveis().fieldByName(c.descricao)->asString(), c.tabela.contains("SubGrupo") ? "Bobina laminada a frio"
                                                                                                            : "Bobinas");
            click(&v, "btnAdicionar"); // the current row: the first one
            EXPECT_EQ(v.Disponiveis().recordCount(), c.disponiveisAntes - 1);
            EXPECT_TRUE(v.Selecionados().locate(c.descricao, vx::Value(c.tabela.contains("SubGrupo") ? "Bobina laminada a frio"
                                                                                                    : "Bobinas")));
        });
        click(&w, c.botao);
        // The checks above run inside the function, so they would pass unnoticed if the window
        // never opened; this makes that a failure.
        modals.verify();
        EXPECT_TRUE(fresca.server.commandTexts().contains(c.comando));
        // Group 2 from the fixture plus the one just added make two, while the subgroups start
        // from none and reach one.
        EXPECT_EQ(fresca.server.value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_Entidade = 1 AND ID_Empresa = 1").arg(c.tabela)),
                  c.tabela.contains("SubGrupo") ? "1" : "2");
    }
}

TEST_F(CA_Entidade, AssignmentCommands_BadValuesRefusedByTheServer)
{
    // Calls the server's method directly, since the windows send inserir as -1 or 0 and so could
    // not produce the 1 used here.
    const QString resposta = session.server.core().executeMethod(
        "Executar_Geral_COM", "<update_ca_entidade_empresa_grupo_produto><id_entidade>1</id_entidade><inserir>1</inserir>"
                              "<id_empresa>1</id_empresa><id_grupo_produto>1</id_grupo_produto></update_ca_entidade_empresa_grupo_produto>");
    EXPECT_TRUE(resposta.contains("mensagem_rejeicao")) << resposta.toStdString();
    // The refusal names the offending tag, which tells it apart from a refusal for another reason,
    // such as an unknown user.
    EXPECT_TRUE(resposta.contains("inserir")) << resposta.toStdString();
    // One row remains, the one from the fixture: the refused command added nothing.
    EXPECT_EQ(noServidor("SELECT COUNT(*) FROM CA_Entidade_Empresa_Grupo_Produto"), "1");
}

// ---------------------------------------------------------------- collector label

TEST(CA_Entidade_Etiqueta, LabelText_ZplWithFieldsPaddedOrCutTo15)
{
    // Needs no session, as the text is built by a static function. The description is cut after 15
    // characters; the login of 5 gets 10 blanks and the password of 4 gets 11, so the two fields
    // always start at fixed places in the code. No line break follows the last line.
    EXPECT_EQ(TfrmCA_Entidade::Etiqueta_Coletor("Maria Aparecida da Silva", "maria", "c0l3"),
              "D25\r\n"
              "^XA\r\n"
              "^FO100,510^A0N,25,20^FDMaria Aparecida^FS\r\n"
              "^FO100,200\r\n"
              "^BXN,15,200\r\n"
              "^FDmaria          c0l3           ^FS\r\n"
              "^XZ");
}

namespace {

// Sends the labels to a file in a temporary folder, so that a test can read back the exact bytes
// printed.
class CA_Entidade_Etiqueta_Janela : public CA_Entidade {
protected:
    // The folder is a member and therefore already exists when this body runs. It is the client's
    // label printer setting that receives the path.
    CA_Entidade_Etiqueta_Janela() { session.main().Impressora_Etiqueta_Cliente = pasta.filePath("zebra.prn"); }

    // Types a collector password for the current user and saves it.
    void digitarSenhaColetor(TfrmCA_Entidade &w, const QString &senha)
    {
        click(&w, "btnAlterar");
        // The label needs the password in clear text, while the server keeps just its hash, so it
        // has to be typed in this same window before printing.
        typeText(&w, "dbedtSenha_Coletor_de_Dados", senha);
        click(&w, "btnconfirmar");
        // Leaves just this helper on failure; the test itself goes on and fails at its own checks.
        ASSERT_TRUE(w.Atualizacao_OK);
    }

    QByteArray impresso()
    {
        QFile f(session.main().Impressora_Etiqueta_Cliente);
        // A missing file gives a text no label can equal, which tells "nothing was printed" apart
        // from "an empty label was printed".
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nada impresso)");
    }

    // Removes the folder and the files in it when the test ends.
    QTemporaryDir pasta;
};

} // namespace

TEST_F(CA_Entidade_Etiqueta_Janela, PasswordTypedAndSaved_LabelWrittenToThePrinterPath)
{
    auto w = abrir();
    digitarSenhaColetor(*w, "c0l3");
    // As with the main password, the check is made in capitals although it was typed in small
    // letters.
    EXPECT_TRUE(vx::server::verifyPassword("C0L3", noServidor("SELECT Senha_Coletor_de_Dados FROM CA_Entidade WHERE ID_Entidade = 1")));
    messages.expectInput("Digite o número de etiqueta a ser impresso", QString("1"));
    click(w.get(), "btnImprimir_Etiqueta_Coletor");
    messages.verify();
    // The three fields are filled up with blanks to 15 characters, and the output ends with a line
    // break that the label text itself does not have.
    EXPECT_EQ(impresso(), QByteArray("D25\r\n^XA\r\n^FO100,510^A0N,25,20^FDAna Souza      ^FS\r\n^FO100,200\r\n^BXN,15,200\r\n"
                                     "^FDana            c0l3           ^FS\r\n^XZ\r\n"));
}

TEST_F(CA_Entidade_Etiqueta_Janela, FourCopies_FourSeparateWrites)
{
    // A print queue rather than a path: each copy is one job of the spooler stand-in, which
    // appends what it receives and a marker.
    const QString saida = pasta.filePath("jobs.out");
    // Named after the system's print command, so that a search along PATH finds this script in its
    // place.
    QFile script(pasta.filePath("lp"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // arg() replaces both occurrences of %1 with the output path. The script appends, so the jobs
    // gather in one file in the order in which they came.
    script.write(QStringLiteral("#!/bin/sh\ncat >> '%1'\nprintf '<FIM>' >> '%1'\n").arg(saida).toUtf8());
    // Closing writes out the buffered text; it has to happen before the script is run, as Linux
    // refuses to execute a file that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Puts the folder at the front of PATH for the length of the test and restores the old value
    // in the destructor, which also runs when a failed ASSERT leaves the test early.
    struct CaminhoComSpooler {
        QByteArray antes = qgetenv("PATH");
        explicit CaminhoComSpooler(const QString &pasta) { qputenv("PATH", pasta.toUtf8() + ":" + antes); }
        ~CaminhoComSpooler() { qputenv("PATH", antes); }
    } caminho(pasta.path());
    // A bare name instead of a path, so the label goes to the print command as a queue and not
    // into a file.
    session.main().Impressora_Etiqueta_Cliente = "ZEBRA_EXPEDICAO";

    auto w = abrir();
    digitarSenhaColetor(*w, "c0l3");
    messages.expectInput("Digite o número de etiqueta a ser impresso", QString("4"));
    click(w.get(), "btnImprimir_Etiqueta_Coletor");
    messages.verify();

    QFile jobs(saida);
    ASSERT_TRUE(jobs.open(QIODevice::ReadOnly));
    // The expected job is built the way the window sends it: label, line break, then the bytes in
    // Windows-1252.
    const QByteArray label = vx::encode(TfrmCA_Entidade::Etiqueta_Coletor("Ana Souza", "ana", "c0l3") + "\r\n", vx::Charset::Windows1252);
    // The marker closes each job, so four labels sent as a single job would show one marker at the
    // end and fail here.
    EXPECT_EQ(jobs.readAll(), (label + "<FIM>").repeated(4));
}

TEST_F(CA_Entidade_Etiqueta_Janela, CancelledCountPrintsTwo_NotANumberStopsWithTheConversionError)
{
    auto w = abrir();
    digitarSenhaColetor(*w, "c0l3");
    // No value means that the question was cancelled. This does not stop the printing; the default
    // count is used instead.
    messages.expectInput("Digite o número de etiqueta a ser impresso", std::nullopt);
    click(w.get(), "btnImprimir_Etiqueta_Coletor");
    messages.verify();
    EXPECT_TRUE(impresso().startsWith("D25\r\n")) << "the default count prints";

    // The file left by the first print has to go, or the check at the end could not tell that the
    // second attempt printed nothing.
    QFile::remove(session.main().Impressora_Etiqueta_Cliente);
    // The password typed earlier still serves for this second attempt, so what stops it is the
    // text that is not a number.
    messages.expectInput("Digite o número de etiqueta a ser impresso", QString("dois"))
        .expect(Error, "'dois' não é um número inteiro válido");
    click(w.get(), "btnImprimir_Etiqueta_Coletor");
    messages.verify();
    EXPECT_FALSE(QFile::exists(session.main().Impressora_Etiqueta_Cliente));
}

TEST_F(CA_Entidade_Etiqueta_Janela, Refusals_BlankPasswordNoCompanyOrPasswordNotTypedHere)
{
    auto w = abrir();
    // Ana has a stored collector password, but none was typed in this window.
    messages.expect(Information, "A senha do coletor não pode ser lida do servidor.\r"
                                 "Digite a senha do coletor deste usuário, confirme a alteração e imprima a etiqueta em seguida.");
    click(w.get(), "btnImprimir_Etiqueta_Coletor");
    messages.verify();

    // User 2 has no collector password at all, so he gets a different refusal from user 1, who has
    // one that cannot be read. His collector company is missing too, but the password is checked
    // first.
    irPara(*w, "Bruno Lima");
    messages.expect(Information, "Impossível imprimir etiqueta, campo Senha Coletor em branco.");
    click(w.get(), "btnImprimir_Etiqueta_Coletor");
    messages.verify();

    // With a password typed and saved, the first two refusals no longer apply, and the missing
    // collector company comes to light.
    digitarSenhaColetor(*w, "b123");
    messages.expect(Information, "Impossível imprimir etiqueta, Campo Empresa Coletor em branco.");
    click(w.get(), "btnImprimir_Etiqueta_Coletor");
    messages.verify();
    // None of the three refusals wrote to the printer path.
    EXPECT_FALSE(QFile::exists(session.main().Impressora_Etiqueta_Cliente));
}
