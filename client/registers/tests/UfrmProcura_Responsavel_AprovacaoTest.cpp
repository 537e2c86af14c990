// The approver search and the cost-centre, expense and bank pickers: the request each sends,
// the tree it builds from the reply, what a double click picks, the refusals, and the list
// filled anew (never twice) when the picker becomes active again.

#include "client/registers/UfrmPG_Procura_Centro_Custo.h"
#include "client/registers/UfrmProcura_Banco.h"
#include "client/registers/UfrmProcura_Despesas.h"
#include "client/registers/UfrmProcura_Responsavel_Aprovacao.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Each hierarchy level has one group, numbered ten times the level, so levels and groups cannot be
// confused. The two cost centres of company 1 have numbers of three and seven digits to test how
// the list lines are put together. Company 2 has its own cost centre and expense, which must not
// appear when company 1 asks.
const QString kProcurasFixture = QStringLiteral(
    "INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (1, 'Diretoria'), (2, 'Gerência'), (3, 'Operação');"
    "INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES (10, 'Dir', 1), (20, 'Ger', 2), (30, 'Op', 3);"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Grupo_Entidade) VALUES "
    "(1, 'Zeca', 'zeca', 'S', 10), (7, 'Fábio', 'fabio', 'S', 10), (2, 'Ana', 'ana', 'S', 20), (3, 'Bia', 'bia', 'S', 30), (4, 'Caio', 'caio', 'S', 30);"
    "INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, ID_Empresa, Descr_Centro_Custo_Grupo) VALUES (12, 1, 'PRODUCAO'), (3, 2, 'FILIAL');"
    "INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, ID_Centro_Custo_Grupo, Descricao_CC, Centro_de_Custo_Disponivel) VALUES "
    "(345, 1, 12, 'CORTE', 'S'), (1234567, 1, 12, 'DOBRA', 'S'), (40, 2, 3, 'GERAL', 'S');"
    "INSERT INTO PG_Despesa (ID_Despesa, ID_Empresa, Descricao_Despesa) VALUES (5, 1, 'FRETES'), (6, 1, 'ALUGUEL'), (8, 2, 'ENERGIA');");

class Procuras : public ::testing::Test {
protected:
    Procuras() : session(kProcurasFixture) {}

    // Lists the first column of every node, each parent before its children. The const_cast is
    // needed because the iterator takes a non-const tree; nothing is changed through it.
    QStringList textos(const QTreeWidget *tree)
    {
        QStringList t;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
            t << (*it)->text(0);
        return t;
    }

    // Declared first, so the session is ready before the expectation helpers and is destroyed
    // after them.
    ClientSession session;
    Messages messages;
    Modals modals;
};

} // namespace

TEST_F(Procuras, Approver_RequestAndThreeLevelChain_PersonPicked)
{
    TfrmProcura_Responsavel_Aprovacao w(&session.main());
    // Despite its name, the field matches the level numbers of the fixture and not the group
    // numbers 10, 20 and 30. With 3 the chain reaches the third level; with 2, in the next test,
    // it ends at the second.
    w.ID_Grupo_Entidade = 3;
    modals.expect<TfrmProcura_Responsavel_Aprovacao>("frmProcura_Responsavel_Aprovacao", [&](TfrmProcura_Responsavel_Aprovacao &a) {
        QTreeWidget *tree = a.tree();
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *diretoria = tree->topLevelItem(0);
        EXPECT_EQ(diretoria->text(0), "Diretoria");
        // Two entities belong to this level, but entity 1, the one named in the request, is not
        // offered, which leaves one person and the next level.
        ASSERT_EQ(diretoria->childCount(), 2) << "Fábio and the next level";
        EXPECT_EQ(diretoria->child(0)->text(0), "Fábio");
        // The people of a level come before the node of the level below, so with one person listed
        // the next level is child 1.
        QTreeWidgetItem *gerencia = diretoria->child(1);
        EXPECT_EQ(gerencia->text(0), "Gerência");
        QTreeWidgetItem *operacao = gerencia->child(1);
        // child(1) gives a null pointer when there is no such node, and the lines below would
        // dereference it.
        ASSERT_TRUE(operacao);
        EXPECT_EQ(operacao->text(0), "Operação");
        EXPECT_EQ(operacao->childCount(), 2);
        EXPECT_TRUE(operacao->isExpanded() && gerencia->isExpanded() && diretoria->isExpanded());
        selectText(tree, "Bia");
        doubleClickCurrent(tree);
    });
    vx::showModal(w);
    EXPECT_EQ(session.server.commandTexts().last(),
              "<retornar_arvore_entidades><id_entidade>1</id_entidade><id_grupo_entidade>3</id_grupo_entidade></retornar_arvore_entidades>");
    // This 3 is the number of the person chosen and has nothing to do with the 3 passed in as the
    // input.
    EXPECT_EQ(w.Responsavel_Selecionado, 3);
    EXPECT_EQ(w.Nome_Responsavel, "Bia");
}

TEST_F(Procuras, Approver_LevelNodeClosesWithZero_NothingSelectedAsks_ActivationDoesNotDuplicate)
{
    int resultado = -1, responsavel = -1;
    modals.expect("frmProcura_Responsavel_Aprovacao", [&](QWidget &janela) {
        // Casting to a reference throws if the registry built a window of another class, so a
        // wrong registration fails at once.
        auto &a = dynamic_cast<TfrmProcura_Responsavel_Aprovacao &>(janela);
        EXPECT_EQ(a.ID_Grupo_Entidade, 2) << "read from the property";
        messages.expect(Information, "Favor selecionar um item !");
        doubleClick(a.tree(), QModelIndex());
        messages.verify();
        EXPECT_TRUE(a.isVisible());
        // Becoming active again loads the tree anew. If the old nodes were not cleared first, the
        // four texts expected below would appear twice.
        activate(&a);
        EXPECT_EQ(textos(a.tree()), QStringList({"Diretoria", "Fábio", "Gerência", "Ana"}));
        // A level is not a person, but it is accepted without a message: the window closes as
        // Accepted with 0. Callers therefore have to test the number returned and not just the
        // dialog result.
        selectText(a.tree(), "Gerência");
        doubleClickCurrent(a.tree());
    });
    resultado = vx::WindowRegistry::instance().open(
        "TfrmProcura_Responsavel_Aprovacao", &session.main(), [](QWidget &a) { a.setProperty("ID_Grupo_Entidade", 2); },
        [&](QWidget &a) { responsavel = a.property("Responsavel_Selecionado").toInt(); });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(responsavel, 0);
}

TEST_F(Procuras, CostCentre_LinesAsClassic_PickReturnsIdAndDescription_WideIdsWork_GroupRefused)
{
    TfrmPG_Procura_Centro_Custo w(&session.main());
    modals.expect<TfrmPG_Procura_Centro_Custo>("frmPG_Procura_Centro_Custo", [&](TfrmPG_Procura_Centro_Custo &p) {
        EXPECT_EQ(p.ID_Empresa_Selecionada, 1) << "below 1 asks for the current company";
        // A line is the group number padded to six digits, the centre number padded to six, then
        // both descriptions: 12 and 345 give 000012000345. The group's own line is its padded
        // number alone. Padding does not shorten, so centre 1234567 takes seven places and the
        // description starts one position later.
        EXPECT_EQ(p.lboxID_Centro_Custo,
                  QStringList({"000012", "000012000345PRODUCAO - CORTE", "0000121234567PRODUCAO - DOBRA"}));
        // Unlike a level in the approver search, a group here is refused with a message and the
        // picker stays open.
        messages.expect(Information, "Não é permitido selecionar um Grupo de Centro de Custo");
        selectText(p.tree(), "PRODUCAO");
        doubleClickCurrent(p.tree());
        messages.verify();
        EXPECT_TRUE(p.isVisible());
        selectText(p.tree(), "CORTE");
        doubleClickCurrent(p.tree());
    });
    vx::showModal(w);
    EXPECT_EQ(session.server.commandTexts().last(), "<retornar_centro_custo><id_empresa>1</id_empresa></retornar_centro_custo>");
    EXPECT_EQ(w.ID_Centro_Custo_Selecionado, 345);
    EXPECT_EQ(w.Descricao_CC_Selecionado, "PRODUCAO - CORTE");

    TfrmPG_Procura_Centro_Custo largo(&session.main());
    modals.expect<TfrmPG_Procura_Centro_Custo>("frmPG_Procura_Centro_Custo", [&](TfrmPG_Procura_Centro_Custo &p) {
        activate(&p);
        // One group and two centres make three nodes. The list of lines must keep the same length
        // as the tree, so both are cleared together on activation.
        EXPECT_EQ(p.nodeCount(), 3) << "filled anew, not twice";
        EXPECT_EQ(p.lboxID_Centro_Custo.size(), 3);
        selectText(p.tree(), "DOBRA");
        doubleClickCurrent(p.tree());
    });
    vx::showModal(largo);
    // Reading a fixed six digits after the group would give 123456 and leave the 7 at the head of
    // the description, so the full number has to survive the pick.
    EXPECT_EQ(largo.ID_Centro_Custo_Selecionado, 1234567);
    EXPECT_EQ(largo.Descricao_CC_Selecionado, "PRODUCAO - DOBRA");
}

TEST_F(Procuras, CostCentre_OtherCompanyByProperty_ClosedWithoutChoiceGivesZero)
{
    // The document's company: one the user enters.
    session.server.allowCompanies({2});
    // Both variables start with values the picker would not return, so the 0 and the blank text
    // checked at the end prove that the output callback ran even though the window was closed
    // without a choice.
    int centro = -1;
    QString descricao = "x";
    modals.expect<TfrmPG_Procura_Centro_Custo>("frmPG_Procura_Centro_Custo", [&](TfrmPG_Procura_Centro_Custo &p) {
        EXPECT_EQ(textos(p.tree()), QStringList({"FILIAL", "GERAL"}));
        reject(p);
    });
    // The company is set through the property before the window opens, and a value of 1 or more is
    // used as given instead of being replaced by the current company.
    vx::WindowRegistry::instance().open(
        "TfrmPG_Procura_Centro_Custo", &session.main(), [](QWidget &p) { p.setProperty("ID_Empresa_Selecionada", 2); },
        [&](QWidget &p) {
            centro = p.property("ID_Centro_Custo_Selecionado").toInt();
            descricao = p.property("Descricao_CC_Selecionado").toString();
        });
    EXPECT_EQ(centro, 0);
    EXPECT_EQ(descricao, "");
}

TEST_F(Procuras, Expenses_ListedByDescription_PickByText_NothingSelectedAsks)
{
    TfrmProcura_Despesas w(&session.main());
    modals.expect<TfrmProcura_Despesas>("frmProcura_Despesas", [&](TfrmProcura_Despesas &p) {
        // Sorted by description: expense 6 comes before expense 5. The expense of company 2 is not
        // listed.
        EXPECT_EQ(textos(p.tree()), QStringList({"ALUGUEL", "FRETES"}));
        messages.expect(Information, "Favor selecionar um tipo de despesa !");
        doubleClick(p.tree(), QModelIndex());
        messages.verify();
        selectText(p.tree(), "FRETES");
        doubleClickCurrent(p.tree());
    });
    vx::showModal(w);
    EXPECT_EQ(session.server.commandTexts().last(), "<retornar_despesas><id_empresa>1</id_empresa></retornar_despesas>");
    EXPECT_EQ(w.Despesa_Selecionada, 5);
    EXPECT_EQ(w.Descricao_Despesa, "FRETES");
}

TEST_F(Procuras, Banks_AskedOfFinance_TwoOfOneNameGiveTheLater_NothingSelectedAsks)
{
    // Banks 341 and 999 carry the same name, the latter with spaces around it, so they become
    // equal once the name is trimmed.
    session.server.reply("SFI", "retornar_bancos",
                         "<retornar_bancos><banco><numero_registro_banco>1</numero_registro_banco><nome_fantasia_banco>Banco do Brasil"
                         "</nome_fantasia_banco></banco><banco><numero_registro_banco>341</numero_registro_banco><nome_fantasia_banco>Itaú"
                         "</nome_fantasia_banco></banco><banco><numero_registro_banco>999</numero_registro_banco><nome_fantasia_banco> Itaú "
                         "</nome_fantasia_banco></banco></retornar_bancos>");
    TfrmProcura_Banco w(&session.main());
    modals.expect<TfrmProcura_Banco>("frmProcura_Banco", [&](TfrmProcura_Banco &p) {
        EXPECT_EQ(p.tree()->objectName(), "Tree_Bancos");
        messages.expect(Information, "Favor selecionar um Banco !!!");
        doubleClick(p.tree(), QModelIndex());
        messages.verify();
        // The second row shows the name the two banks share. The pick is resolved by that name and
        // the later match replaces the earlier, so 999 is returned, with the name trimmed.
        doubleClick(p.tree(), p.tree()->model()->index(1, 0));
    });
    vx::showModal(w);
    // back() on an empty container is undefined, so the test stops here if nothing was sent.
    ASSERT_FALSE(session.server.commands().empty());
    // The request goes through the finance object's method, and its input is a bare element
    // without a company, unlike the requests of the cost-centre and expense pickers.
    EXPECT_EQ(session.server.commands().back().method, "Executar_SFI_COM");
    EXPECT_EQ(session.server.commands().back().input, "<retornar_bancos/>");
    EXPECT_EQ(w.Numero_Registro_Banco, 999);
    EXPECT_EQ(w.Nome_Banco_Selecionado, "Itaú");
    EXPECT_EQ(w.property("Numero_Registro_Banco").toInt(), 999);
}
