// The pickers of the rights windows: criteria required, code by equality, texts matched
// literally anywhere in their column, the choice by double click, and the close that comes
// with another window taking the focus.

#include "client/shell/UfrmProcura_Comportamento.h"
#include "client/shell/UfrmProcura_Entidade.h"
#include "client/shell/UfrmProcura_Menu.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Modal.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// The rows come in near pairs that a loose search would mix up: codes 12, 112 and 120; "50%"
// beside "500", which a wildcard would also match; "pedido_web" beside "pedidoXweb". Key 0 must
// stay out of the lists, and the doubled quotes store a single one.
const QString kProcuraComportamentoFixture = QStringLiteral(
    "INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES "
    "(0, 'Nenhum', 'Sem comportamento'),"
    "(12, 'Excluir lote', 'Permite excluir um lote'),"
    "(112, 'Excluir pedido', 'Permite excluir um pedido'),"
    "(120, 'Aprovar 50% do crédito', 'Aprova metade do crédito'),"
    "(7, 'Liberar d''água', 'Libera a caixa d''água'),"
    "(8, 'Liberar pedido_web', 'Libera pedido da web'),"
    "(9, 'Liberar pedidoXweb', 'Libera pedido X'),"
    "(13, 'Limite 500 mil', 'Limite de quinhentos mil');"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Senha_Entidade, Entidade_Ativa, Possui_Correio_Interno) VALUES "
    "(1, 'Ana Lima', 'ana', 'x', 'S', 'S'), (2, 'Bruno Dias', 'bruno', NULL, 'S', 'N'), (3, 'Álvaro Reis', 'alvaro', NULL, 'N', 'N');");

// One search: the text typed into each of the three fields, as UTF-8, and the keys expected back.
// An empty string leaves its field without a criterion.
struct Busca {
    const char *codigo;
    const char *resumida;
    const char *descricao;
    QStringList esperados; // ID_Comportamento in list order
};

class Procura : public ::testing::Test {
protected:
    Procura() : session(kProcuraComportamentoFixture) { session.server.grant({"PG_Cadastro_Entidades_Comportamentos"}); }
    ClientSession session;
    Messages messages;
};

} // namespace

TEST_F(Procura, NoCriteria_AsksForOneAndFocusesTheCode)
{
    // Takes the common base class, so the same steps serve all three pickers; only the name of the
    // code field differs.
    auto check = [&](TfrmProcura_Cadastro &w, const char *codigo) {
        showWindow(&w);
        messages.expect(Information, "Deve informar algum Critério de Seleção!");
        click(&w, "btnFiltrar");
        // Verified after each picker, so each has to show the message itself and none can pass on
        // the strength of another's.
        messages.verify();
        EXPECT_EQ(QApplication::focusWidget(), find<QLineEdit>(&w, codigo)) << codigo;
        EXPECT_FALSE(w.cdsProcura.active());
        EXPECT_TRUE(w.isVisible());
    };
    TfrmProcura_Comportamento comportamento;
    check(comportamento, "edtID_Comportamento");
    TfrmProcura_Menu menu;
    check(menu, "edtID_Menu");
    TfrmProcura_Entidade entidade;
    check(entidade, "edtID_Entidade");
    EXPECT_EQ(comportamento.windowTitle(), "Procura de Comportamentos");
    EXPECT_EQ(menu.windowTitle(), "Procura de Menus");
    EXPECT_EQ(entidade.windowTitle(), "Procura de Entidades");
}

TEST_F(Procura, Criteria_CodeByEqualityTextsLiterallyAnywhere_OrderedByShortDescription)
{
    // The full list also fixes the sort rule: "pedido_web" (8) comes before "pedidoXweb" (9),
    // which plain byte order would reverse, since X is 88 and the underscore 95. In "liberar" with
    // "pedido", row 7 meets the first criterion but not the second.
    const Busca buscas[] = {
        {"12", "", "", {"12"}},                       // not 112 nor 120
        {"", "r d'", "", {"7"}},                     // a quote is a quote
        {"", "50%", "", {"120"}},                     // % typed is no wildcard
        {"", "pedido_", "", {"8"}},                   // nor is _
        {"", "  excluir ", "", {"12", "112"}},        // trimmed; ordered by short description
        {"", " ", "", {"120", "12", "112", "7", "8", "9", "13"}}, // blanks count as filled; key 0 never listed
        {"", "liberar", "pedido", {"8", "9"}},        // every filled criterion applies
        {"112", "pedido", "", {"112"}},
        {"14", "", "", {}},
    };
    for (const Busca &b : buscas) {
        // A new window for each search, so no text or result is carried over from the one before.
        TfrmProcura_Comportamento w;
        showWindow(&w);
        typeText(&w, "edtID_Comportamento", QString::fromUtf8(b.codigo));
        typeText(&w, "EditDescricao_Resumida", QString::fromUtf8(b.resumida));
        typeText(&w, "EditDescricao_Comportamento", QString::fromUtf8(b.descricao));
        // Return in the last field must run the filter just as the button does.
        pressKey(find<QLineEdit>(&w, "EditDescricao_Comportamento"), Qt::Key_Return);
        // The data set has to be open even when nothing matches, as for code 14; an empty list is
        // a result, not a missing search.
        ASSERT_TRUE(w.cdsProcura.active()) << b.codigo << b.resumida;
        EXPECT_EQ(coluna(w.cdsProcura, "ID_Comportamento"), b.esperados) << b.codigo << "|" << b.resumida << "|" << b.descricao;
    }
}

TEST_F(Procura, DoubleClick_ChoosesTheKeyAndClosesWithTheWholeTableSelectClosed)
{
    TfrmProcura_Comportamento w;
    EXPECT_EQ(w.ID_Comportamento, 0);
    Modals modals;
    // Registered before showModal, which does not return until the window is closed; the steps run
    // while it is open.
    modals.expect<TfrmProcura_Comportamento>("TfrmProcura_Comportamento", [](TfrmProcura_Comportamento &p) {
        typeText(&p, "EditDescricao_Resumida", "excluir");
        click(&p, "btnFiltrar");
        auto *grid = find<vx::DBGrid>(&p, "DBGrid1");
        selectText(grid, "Excluir pedido", grid->columnOf("Descricao_Resu_Comportamento"));
        doubleClickCurrent(grid);
    });
    EXPECT_EQ(vx::showModal(w), QDialog::Accepted);
    // The window belongs to the test, so the chosen key can still be read after it has closed.
    EXPECT_EQ(w.ID_Comportamento, 112);
    EXPECT_FALSE(w.cdsProcura.active());
    // Closing puts back the select without a condition but leaves it closed, so the filter used
    // before does not remain in the command text.
    EXPECT_EQ(w.cdsProcura.commandText(), "Select ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento From CA_Comportamento");
}

TEST_F(Procura, ClosedWithoutChoice_ResultStaysZero)
{
    TfrmProcura_Menu w;
    Modals modals;
    modals.expect("TfrmProcura_Menu", [](QWidget &p) {
        typeText(&p, "EditNome_Menu", "CE_Produto");
        click(&p, "btnFiltrar");
        // Escape after a search must count as no choice: searching alone does not set the result.
        pressKey(&p, Qt::Key_Escape);
    });
    EXPECT_EQ(vx::showModal(w), QDialog::Rejected);
    EXPECT_EQ(w.ID_Menu, 0);
}

TEST_F(Procura, AnotherWindowTakingTheFocus_ClosesThePicker)
{
    TfrmProcura_Entidade w;
    QWidget outra;
    outra.setWindowTitle("Outra");
    Modals modals;
    modals.expect("TfrmProcura_Entidade", [&](QWidget &p) {
        typeText(&p, "edtID_Entidade", "2");
        click(&p, "btnFiltrar");
        // Showing the second window takes the activation from the picker while it is still modal;
        // processEvents lets that change be handled before the check.
        showWindow(&outra);
        QApplication::processEvents();
        EXPECT_FALSE(p.isVisible()) << "the picker closed when another window became active";
    });
    vx::showModal(w);
    // The search for code 2 was run but no row was double-clicked, so losing the focus must not
    // take over the listed user.
    EXPECT_EQ(w.ID_Entidade, 0);
}

TEST_F(Procura, UserPicker_ListsItsColumnsOnlyByDescription_NoPassword)
{
    TfrmProcura_Entidade w;
    showWindow(&w);
    typeText(&w, "EditLogin_Entidade", "a");
    click(&w, "btnFiltrar");
    EXPECT_EQ(w.cdsProcura.fieldNames(), QStringList({"ID_Entidade", "Descricao_Entidade", "Login_Entidade", "Possui_Correio_Interno"}));
    // Logins "ana" and "alvaro" contain an "a", "bruno" does not. The accent is ignored in the
    // order, so "Ál" comes before "An", and the user marked 'N' in Entidade_Ativa is listed too.
    EXPECT_EQ(coluna(w.cdsProcura, "Descricao_Entidade"), QStringList({"Álvaro Reis", "Ana Lima"}));
    // The field list alone does not settle it, so the select itself is checked as well for any
    // mention of the password column.
    EXPECT_FALSE(w.cdsProcura.commandText().contains("Senha", Qt::CaseInsensitive));
    EXPECT_EQ(w.cdsProcura.fieldByName("Possui_Correio_Interno")->displayLabel(), "Possui Correio Interno");
}

TEST_F(Procura, TitleClick_SortsByThatColumn)
{
    TfrmProcura_Comportamento w;
    showWindow(&w);
    // A single blank counts as a criterion and matches every row except key 0, which gives the
    // sort enough codes of different lengths.
    typeText(&w, "EditDescricao_Resumida", " ");
    click(&w, "btnFiltrar");
    ASSERT_EQ(coluna(w.cdsProcura, "ID_Comportamento"), QStringList({"120", "12", "112", "7", "8", "9", "13"}));
    auto *grid = find<vx::DBGrid>(&w, "DBGrid1");
    // Emits the header's signal directly instead of simulating a mouse click. The codes must then
    // sort as numbers; as texts they would begin 112, 12, 120, 13, 7.
    emit grid->horizontalHeader()->sectionClicked(grid->columnOf("ID_Comportamento"));
    EXPECT_EQ(coluna(w.cdsProcura, "ID_Comportamento"), QStringList({"7", "8", "9", "12", "13", "112", "120"}));
}
