// The four rights registers on the base data-entry window: behaviours (typed code), menus
// (server key, focus on the name), user groups on hierarchy levels, and the levels; the
// filter reopening each with its new select, and how refusals reach the user.

#include "client/shell/UfrmCA_Comportamento.h"
#include "client/shell/UfrmCA_Grupo_Entidade.h"
#include "client/shell/UfrmCA_Menu.h"
#include "client/shell/UfrmCA_Nivel_Hierarquico.h"
#include "client/shell/UfrmFiltrar.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QComboBox>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// The tests rely on these codes. Behaviour 12 and group 10 are the duplicates that get refused,
// behaviour 30 is the only one the filter finds, and levels 1 and 2 fill the lookup of the groups
// window.
const QString kComportamentoFixture = QStringLiteral(
    "INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES "
    "(12, 'Excluir lote', 'Permite excluir um lote'), (30, 'Aprovar pedido', 'Permite aprovar pedidos');"
    "INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (1, 'Diretoria'), (2, 'Gerência');"
    "INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES (10, 'Vendas', 2);");

class Registros : public RegistroTeste {
protected:
    // The registers' menu items are what the server asks before it takes their changes.
    Registros() : RegistroTeste(kComportamentoFixture)
    {
        // Granted in the constructor, after the base has set up the session, so that the rights
        // are there before a test opens its window and saves.
        session.server.grant({"PG_Cadastro_Comportamentos", "PG_Cadastro_Menus", "PG_Cadastro_Grupos_Entidades", "CA_Nivel_Hierarquico"});
    }
};

} // namespace

TEST_F(Registros, EveryRegister_OpensFromTheRegistryWithItsCaptionAndLabels)
{
    const struct {
        const char *classe, *titulo;
        QStringList rotulos;
    } registros[] = {
        {"TfrmCA_Comportamento", "Cadastro de Comportamentos", {"Código", "Descrição Resumida", "Descrição do Comportamento"}},
        {"TfrmCA_Menu", "Cadastro de Menus", {"Código", "Nome do Menu", "Descrição"}},
        {"TfrmCA_Grupo_Entidade", "Cadastro de Grupos de Entidades", {"Código", "Descrição Grupo de Entidades", "Nível Hierarquico"}},
        {"TfrmCA_Nivel_Hierarquico", "Cadastro de Níveis Hierárquicos", {"Código", "Nível Hierárquico"}},
    };
    for (const auto &r : registros) {
        // Created by class name as the shell would do it, so a register that is not in the
        // registry stops the test at the next line.
        auto w = vx::WindowRegistry::instance().create<TfrmPadraoCadastro>(QString::fromLatin1(r.classe), nullptr);
        ASSERT_TRUE(w) << r.classe;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(r.titulo));
        QStringList rotulos;
        vx::ClientDataSet *ds = w->Ds_padrao.dataSet();
        // The captions are read from the fields of the dataset behind Ds_padrao, in field order.
        // An extra, absent or moved field therefore fails as well as a wrong label.
        for (int i = 0; i < ds->fieldCount(); ++i)
            rotulos << ds->field(i)->displayLabel();
        EXPECT_EQ(rotulos, r.rotulos) << r.classe;
    }
}

TEST_F(Registros, Behaviour_TypedCodeSaved_DuplicateRefusedWithTheBaseMessageOnly)
{
    TfrmCA_Comportamento w;
    showWindow(&w);
    click(&w, "btnIncluir");
    // The code of a behaviour is typed by the user, unlike that of a menu, which the server gives.
    // That is why a duplicate is possible here.
    typeText(&w, "dbedtID_Comportamento", "177");
    typeText(&w, "dbedtDescricao_Resu_Comportamento", "Admin. equipamentos");
    typeText(&w, "dbedtDescricao_Comportamento", "Recebe os avisos de login fora do equipamento");
    click(&w, "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Descricao_Resu_Comportamento FROM CA_Comportamento WHERE ID_Comportamento = 177"), "Admin. equipamentos");
    EXPECT_FALSE(w.Editando());

    // The same window is used again after a successful save, with code 12, which the fixture
    // already holds.
    click(&w, "btnIncluir");
    typeText(&w, "dbedtID_Comportamento", "12");
    typeText(&w, "dbedtDescricao_Resu_Comportamento", "Outra");
    typeText(&w, "dbedtDescricao_Comportamento", "Outra");
    // Only the base window's message is expected. The groups register differs: there the server's
    // own text comes first.
    messages.expect(Information, "Impossível efetuar alterações");
    click(&w, "btnconfirmar");
    messages.verify();
    // The window stays in edit mode after the refusal, so what was typed is not lost and can be
    // corrected, while the stored row keeps its old text.
    EXPECT_TRUE(w.Editando());
    EXPECT_EQ(servidor("SELECT Descricao_Resu_Comportamento FROM CA_Comportamento WHERE ID_Comportamento = 12"), "Excluir lote");
}

TEST_F(Registros, Menu_InsertAndEditFocusTheName_KeyComesFromTheServer)
{
    TfrmCA_Menu w;
    showWindow(&w);
    EXPECT_EQ(w.cdsCA_Menu.commandText(), "Select * From CA_Menu Order By ID_Menu");
    EXPECT_TRUE(w.dbedtID_Menu->isReadOnly());
    click(&w, "btnIncluir");
    EXPECT_EQ(QApplication::focusWidget(), w.dbedtNome_Menu);
    typeText(w.dbedtNome_Menu, "CA_Novo_Item");
    typeText(w.dbedtDescricao_Menu, "Vandrelux > Novo item");
    pressKeys(&w, QKeySequence("Ctrl+S"));
    // The key is not known beforehand, so the new row is looked up by its name. The window's
    // dataset must then show the same key, although the user never typed one.
    const QString id = servidor("SELECT ID_Menu FROM CA_Menu WHERE Nome_Menu = 'CA_Novo_Item'");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(w.cdsCA_Menu.fieldByName("ID_Menu")->asString(), id);

    // Moves the focus off the name first. Otherwise the check after Ctrl+A would pass even if the
    // edit did not set the focus.
    w.dbedtDescricao_Menu->setFocus();
    pressKeys(&w, QKeySequence("Ctrl+A"));
    EXPECT_EQ(QApplication::focusWidget(), w.dbedtNome_Menu);
}

TEST_F(Registros, Group_LevelsListed_SavedWithItsLevel_RefusalShowsTheServerTextFirst)
{
    TfrmCA_Grupo_Entidade w;
    showWindow(&w);
    QStringList niveis;
    for (int i = 0; i < w.dblkpID_Nivel_Hierarquico->count(); ++i)
        niveis << w.dblkpID_Nivel_Hierarquico->itemText(i);
    EXPECT_EQ(niveis, QStringList({"Diretoria", "Gerência"}));

    click(&w, "btnIncluir");
    typeText(&w, "dbedtID_Grupo_Entidade", "20");
    typeText(&w, "dbedtDescricao_Grupo_Entidade", "Diretores");
    escolher(w.dblkpID_Nivel_Hierarquico, "Diretoria");
    click(&w, "btnconfirmar");
    // The user picks "Diretoria" in the lookup, but the column stores the level's code, 1.
    EXPECT_EQ(servidor("SELECT ID_Nivel_Hierarquico FROM CA_Grupo_Entidade WHERE ID_Grupo_Entidade = 20"), "1");

    // The same code again: the server's text, then the window's.
    QString recusa;
    {
        // A separate dataset provokes the same refusal first, to learn the server's text without
        // writing it into the test. The handler is set before applyUpdates(), which reports the
        // error through it, and the count above zero confirms that the insert of code 10 was
        // refused.
        vx::ClientDataSet probe;
        probe.bind(&session.server.connection(), "Geral", "dspCA_Grupo_Entidade");
        probe.setCommandText("Select * From CA_Grupo_Entidade");
        probe.open();
        probe.onReconcileError = [&](vx::ClientDataSet &, const vx::ReconcileError &e) { recusa = e.message; };
        probe.appendRecord({vx::Value(10), vx::Value("Outra"), vx::Value(1)});
        ASSERT_GT(probe.applyUpdates(0), 0);
    }
    click(&w, "btnIncluir");
    typeText(&w, "dbedtID_Grupo_Entidade", "10");
    typeText(&w, "dbedtDescricao_Grupo_Entidade", "Outra");
    escolher(w.dblkpID_Nivel_Hierarquico, "Diretoria");
    // Two messages for one click, in this order: the text caught by the probe, then the general
    // one from the window.
    messages.expect(Information, recusa).expect(Information, "Impossível efetuar alterações");
    click(&w, "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w.Editando());
}

TEST_F(Registros, Level_Saved)
{
    TfrmCA_Nivel_Hierarquico w;
    showWindow(&w);
    // Follows the same insert, type and confirm steps as the other registers, with a typed code
    // that the fixture does not use, and checks the row on the server.
    click(&w, "btnIncluir");
    typeText(&w, "dbedtID_Nivel_Hierarquico", "3");
    typeText(&w, "dbedtDescricao_Nivel_Hierarquico", "Supervisao");
    click(&w, "btnconfirmar");
    EXPECT_EQ(servidor("SELECT Descricao_Nivel_Hierarquico FROM CA_Nivel_Hierarquico WHERE ID_Nivel_Hierarquico = 3"), "Supervisao");
}

TEST_F(Registros, Filter_ReopensTheRegisterWithTheNewSelect)
{
    TfrmCA_Comportamento w;
    showWindow(&w);
    Modals modals;
    // The filter window is modal, so the steps inside it are prepared before the click that opens
    // it and run while it is open.
    modals.expect<TfrmFiltrar>("TfrmFiltrar", [](TfrmFiltrar &f) {
        escolher(f.cbFiltro1, "Descrição Resumida");
        // Typed in lower case while the fixture has "Aprovar pedido", so finding one row also
        // shows that the filter ignores case. Behaviour 12, "Excluir lote", must drop out.
        typeText(f.edtTexto1, "aprovar");
        click(&f, "btnFiltrar");
    });
    click(&w, "btnFiltrar");
    // The register must have been reopened with the select the filter left in Sentenca_SQL_Atual.
    // The record checks that follow show that the data was really loaded again.
    EXPECT_EQ(w.cdsCA_Comportamento.commandText(), w.Sentenca_SQL_Atual);
    EXPECT_EQ(w.cdsCA_Comportamento.recordCount(), 1);
    EXPECT_EQ(w.cdsCA_Comportamento.fieldByName("ID_Comportamento")->asInteger(), 30);
}
