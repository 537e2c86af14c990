// The people finder: who is listed, the department tree, the group buttons, the name and
// company filters, the information panel and the "mailto:" of the e-mail box.

#include "client/shell/UfrmCA_People_Finder.h"
#include "client/shell/UfrmEMail_Gerenciador.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Most rows exist for one rule. Ana Souza's address has blanks around it and Bruno has none; Ana
// Operadora has profile 37, Ana Prensa and Edu hold a resource, and Ana Inativa is inactive, so
// these four must stay out of the tree. Edu is the only person of group 3, which therefore ends up
// without a button.
const char *kPeopleFinderFixture = R"(
INSERT INTO CA_Departamento (ID_Departamento, Descricao_Departamento) VALUES
  (1, 'Comercial'), (2, 'Financeiro'), (3, 'Produção'), (4, 'Qualidade');
INSERT INTO CA_Tipo_Perfil (ID_Tipo_Perfil, Descricao_Tipo_Perfil, ID_Departamento) VALUES
  (10, 'Vendedor', 1), (20, 'Analista Financeiro', 2), (37, 'Operador', 3), (40, 'Inspetor', 4);
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES
  (1, 'Grupo Sul'), (2, 'Grupo Norte'), (3, 'Grupo Leste'), (5, 'Grupo Oeste');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES
  (1, 'Matriz', 1), (2, 'Filial Sul', 1), (3, 'Norte', 2), (4, 'Leste', 3), (5, 'Oeste', 5);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, Endereco_EMail_Externo,
                         ID_Recurso_Entidade, ID_Tipo_Perfil, ID_Empresa_Padrao_Entidade) VALUES
  (1, 'Ana Souza', 'ana', 'S', ' ana@vx.com.br ', NULL, 10, 1),
  (2, 'Bruno Lima', 'bruno', 'S', NULL, NULL, 10, 2),
  (3, 'Carla Dias', 'carla', 'S', 'carla@vx.com.br', NULL, 20, 1),
  (4, 'Ana Operadora', 'anaop', 'S', 'anaop@vx.com.br', NULL, 37, 1),
  (5, 'Ana Prensa', 'anapr', 'S', 'anapr@vx.com.br', 7, 10, 1),
  (6, 'Ana Inativa', 'anain', 'N', 'anain@vx.com.br', NULL, 10, 1),
  (7, 'Diego D''Ávila', 'diego', 'S', 'diego@vx.com.br', NULL, 40, 3),
  (8, 'Edu Leste', 'edu', 'S', 'edu@vx.com.br', 9, 10, 4),
  (9, 'Fabi Oeste', 'fabi', 'S', 'fabi@vx.com.br', NULL, 20, 5);
)";

// The tree as text: departments, and their people indented.
QStringList arvore(const QTreeWidget *tree)
{
    QStringList linhas;
    // Reads two levels only, in the order the tree holds them, so an expected list checks the
    // sorting as well as the content.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *dep = tree->topLevelItem(i);
        linhas << dep->text(0);
        for (int j = 0; j < dep->childCount(); ++j)
            linhas << QStringLiteral("  ") + dep->child(j)->text(0);
    }
    return linhas;
}

// Names come in the order of the layout, which is what lets a test check the order of the buttons.
// Layout items that hold no widget, such as stretches, are skipped.
QStringList botoes(const TfrmCA_People_Finder &w)
{
    QStringList nomes;
    const QLayout *barra = w.tbGrupo_Empresa->layout();
    for (int i = 0; i < barra->count(); ++i)
        if (QWidget *b = barra->itemAt(i)->widget())
            nomes << b->objectName();
    return nomes;
}

// Includes the "Todas" entry, so expected lists must begin with it.
QStringList empresas(const vx::DBLookupComboBox *combo)
{
    QStringList itens;
    for (int i = 0; i < combo->count(); ++i)
        itens << combo->itemText(i);
    return itens;
}

// Gives each test its own session with the people above, and records the addresses that the window
// asks the desktop to open instead of opening them.
class PeopleFinder : public ::testing::Test {
protected:
    PeopleFinder() : session(QString::fromUtf8(kPeopleFinderFixture))
    {
        session.server.grant({"CA_People_Finder"});
        // The people of every company: the user may enter each.
        session.server.allowCompanies({1, 2, 3, 4, 5});
        // The previous opener is kept so that the destructor can put it back. The replacement
        // captures this test object and must not outlive it.
        anterior = Definir_Abridor_Desktop([this](const QUrl &url) {
            abertos << url.toString();
            return true;
        });
    }
    ~PeopleFinder() override { Definir_Abridor_Desktop(anterior); }

    // The window gets the main window as its parent but belongs to the returned pointer. A test's
    // local pointer is destroyed before the session member, so the window goes before its parent
    // does.
    std::unique_ptr<TfrmCA_People_Finder> abrir()
    {
        auto w = std::make_unique<TfrmCA_People_Finder>(&session.main());
        showWindow(w.get());
        return w;
    }

    ClientSession session;
    Messages messages;
    Abridor_Desktop anterior;
    QStringList abertos;
};

TEST_F(PeopleFinder, Show_ButtonsInDescendingIdOrder_SmallestGroupPressedAndListed)
{
    auto w = abrir();

    // Groups 1, 2 and 5 have somebody to list, so the buttons read 5, 2, 1 and the pressed one is
    // the last.
    EXPECT_EQ(botoes(*w), QStringList({"sbGrupo_Empresa_05", "sbGrupo_Empresa_02", "sbGrupo_Empresa_01"}))
        << "group 3 has nobody listed and gets no button";
    auto *menor = find<QToolButton>(w.get(), "sbGrupo_Empresa_01");
    EXPECT_TRUE(menor->isChecked());
    EXPECT_FALSE(find<QToolButton>(w.get(), "sbGrupo_Empresa_02")->isChecked());
    EXPECT_EQ(menor->text(), "Grupo Sul");
    EXPECT_TRUE(menor->font().bold());
    EXPECT_EQ(menor->width(), 150);
    EXPECT_EQ(w->Novo_Botao, menor);
    EXPECT_EQ(w->ID_Empresa_Grupo_Atual, 1);

    EXPECT_EQ(arvore(w->TreeHierarquia_Entidades),
              QStringList({"Comercial", "  Ana Souza", "  Bruno Lima", "Financeiro", "  Carla Dias"}))
        << "nobody inactive, with a production resource or with profile 37";
    // Companies are in name order after "Todas": Filial Sul has id 2 and still comes before
    // Matriz, which has id 1.
    EXPECT_EQ(empresas(w->dblkpEmpresa_Filtro), QStringList({"Todas", "Filial Sul", "Matriz"}));
    EXPECT_FALSE(w->pnInformacoes_Entidade->isVisible());
}

// Four active or inactive people besides the expected one could be confused here; three of them
// are also called Ana. The name filter has to narrow the usual list, not replace its rules, so
// only Ana Souza remains.
TEST_F(PeopleFinder, NameFilter_MatchingResourceAndProfile37People_StayOut)
{
    auto w = abrir();
    // The blanks around the text must be dropped and case ignored: no name in the fixture contains
    // "ana" with two blanks before it.
    typeText(w.get(), "edtNome_Filtro", "  ana ");
    click(w.get(), "btnFiltrar");

    EXPECT_EQ(arvore(w->TreeHierarquia_Entidades), QStringList({"Comercial", "  Ana Souza"}));
}

TEST_F(PeopleFinder, GroupButton_LonePersonGetsDepartmentNode_AndCompaniesOfThatGroup)
{
    auto w = abrir();
    click(w.get(), "sbGrupo_Empresa_02");

    EXPECT_EQ(w->ID_Empresa_Grupo_Atual, 2);
    EXPECT_TRUE(find<QToolButton>(w.get(), "sbGrupo_Empresa_02")->isChecked());
    EXPECT_FALSE(find<QToolButton>(w.get(), "sbGrupo_Empresa_01")->isChecked());
    // Diego is the only person of group 2, so this also covers a department node built for a
    // single child.
    EXPECT_EQ(arvore(w->TreeHierarquia_Entidades), QStringList({"Qualidade", "  Diego D'Ávila"}));
    // The role holds the picture number: 0 on a department, 1 on a person.
    EXPECT_EQ(w->TreeHierarquia_Entidades->topLevelItem(0)->data(0, TfrmCA_People_Finder::ImageIndexRole).toInt(), 0);
    EXPECT_EQ(w->TreeHierarquia_Entidades->topLevelItem(0)->child(0)->data(0, TfrmCA_People_Finder::ImageIndexRole).toInt(), 1);
    EXPECT_EQ(empresas(w->dblkpEmpresa_Filtro), QStringList({"Todas", "Norte"}));
}

TEST_F(PeopleFinder, NameWithQuote_FindsThePerson)
{
    auto w = abrir();
    click(w.get(), "sbGrupo_Empresa_02");
    // The apostrophe has to be searched for as an ordinary character. The fixture doubles it
    // because it stands inside an SQL literal; the name itself has just one.
    typeText(w.get(), "edtNome_Filtro", "D'Á");
    click(w.get(), "btnFiltrar");

    EXPECT_EQ(arvore(w->TreeHierarquia_Entidades), QStringList({"Qualidade", "  Diego D'Ávila"}));
}

TEST_F(PeopleFinder, CompanyFilter_ListsThatCompanysPeopleOnly_AndGroupChangeClearsIt)
{
    auto w = abrir();
    // Choosing the company is followed by the button click that applies it. Company 2 is Filial
    // Sul, where only Bruno works.
    w->dblkpEmpresa_Filtro->setKeyValue(vx::Value(2));
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(arvore(w->TreeHierarquia_Entidades), QStringList({"Comercial", "  Bruno Lima"}));

    click(w.get(), "sbGrupo_Empresa_05");
    // Company 2 belongs to group 1, so keeping it while group 5 is listed would leave the tree
    // empty.
    EXPECT_TRUE(w->dblkpEmpresa_Filtro->isEmptyValue());
    EXPECT_EQ(arvore(w->TreeHierarquia_Entidades), QStringList({"Financeiro", "  Fabi Oeste"}));
}

TEST_F(PeopleFinder, PersonNode_ShowsPanel_DepartmentNode_HidesIt)
{
    auto w = abrir();
    selectText(w->TreeHierarquia_Entidades, "Carla Dias");

    // Stops the test here if the panel is hidden, since the boxes checked below are inside it.
    ASSERT_TRUE(w->pnInformacoes_Entidade->isVisible());
    EXPECT_EQ(w->edtEmpresa_Entidade->text(), "Matriz");
    EXPECT_EQ(w->edtDepartamento_Entidade->text(), "Financeiro");
    EXPECT_EQ(w->edtNome_Entidade->text(), "Carla Dias");
    EXPECT_EQ(w->edtEmail_Entidade->text(), "carla@vx.com.br");
    // The mask keeps only the horizontal centring flag, so the vertical alignment does not matter
    // to this check.
    EXPECT_EQ(w->edtEmpresa_Entidade->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    // A department node has no person behind it, so the panel of the previous selection must go
    // away.
    selectText(w->TreeHierarquia_Entidades, "Comercial");
    EXPECT_FALSE(w->pnInformacoes_Entidade->isVisible());
}

TEST_F(PeopleFinder, EmailDoubleClick_OpensTrimmedMailto_BlankOpensNothing)
{
    auto w = abrir();
    selectText(w->TreeHierarquia_Entidades, "Ana Souza");
    // Ana's address is stored with a blank at each end, and both must be gone from the link.
    doubleClick(w->edtEmail_Entidade);
    EXPECT_EQ(abertos, QStringList({"mailto:ana@vx.com.br"}));

    selectText(w->TreeHierarquia_Entidades, "Bruno Lima");
    // The panel still shows for a person without an address, so the double click below really
    // reaches the empty box.
    ASSERT_TRUE(w->pnInformacoes_Entidade->isVisible());
    doubleClick(w->edtEmail_Entidade);
    // The list still holds only the entry from Ana's double click.
    EXPECT_EQ(abertos.size(), 1) << "a person without an address opens nothing";
}

// Does not use the PeopleFinder class, whose constructor loads the people. With nobody to list
// there is no smallest group to press, and the window must still open.
TEST(PeopleFinderEmpty, NoListedPeople_NoButtonsAndEmptyTree)
{
    ClientSession session;
    auto w = std::make_unique<TfrmCA_People_Finder>(&session.main());
    showWindow(w.get());

    EXPECT_TRUE(botoes(*w).isEmpty());
    EXPECT_EQ(w->TreeHierarquia_Entidades->topLevelItemCount(), 0);
}

} // namespace
