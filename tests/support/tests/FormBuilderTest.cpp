/*
 * Builds small dialogs through the form builder and checks what a user meets: names, captions,
 * hints, layout and click handlers. Each FormBuilder test hangs a builder on a local QDialog, adds
 * controls, then reaches them again by object name with find() or click(), so a wrong name fails
 * as surely as a wrong layout. Tests of position and visibility show the window first. The hint
 * cases and the icon test call plain functions and need no window.
 */
#include "platform/widgets/FormBuilder.h"
#include "tests/support/Harness.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {
// Asks Qt's accessibility layer for the name a screen reader would get, so the link from label to
// field is really exercised. A widget with no interface gives an empty string, which fails the
// comparison instead of crashing.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}
} // namespace

TEST(FormBuilder, Field_LabelIsBuddySoAccessibleNameIsTheCaption)
{
    QDialog window;
    vx::FormBuilder form(&window);
    auto *codigo = form.field<QLineEdit>("Código", "edtCodigo");
    auto grupo = form.group("grbEndereco", "Endereço");
    auto *cidade = grupo.field<QLineEdit>("Cidade", "dbedtCidade");
    auto *ativo = form.add("chkAtivo", new QCheckBox("Ativo"));
    // Without a caption beside it, the field must get its accessible name from the text passed
    // here.
    auto *busca = form.add<QLineEdit>("edtBusca", nullptr, "Texto a procurar");

    // The pointer returned by the builder and the lookup from the window must give the same
    // object, also for a field nested in a group.
    EXPECT_EQ(find<QLineEdit>(&window, "edtCodigo"), codigo);
    EXPECT_EQ(find<QLineEdit>(&window, "dbedtCidade"), cidade);
    EXPECT_EQ(find<QGroupBox>(&window, "grbEndereco")->title(), "Endereço");
    EXPECT_EQ(accessibleName(codigo), "Código");
    EXPECT_EQ(accessibleName(cidade), "Cidade");
    EXPECT_EQ(accessibleName(ativo), "Ativo");
    EXPECT_EQ(accessibleName(busca), "Texto a procurar");
}

TEST(FormBuilder, Row_PutsFieldsSideBySide)
{
    QDialog window;
    vx::FormBuilder form(&window);
    auto line = form.row();
    auto *de = line.field<QLineEdit>("De", "edtDe");
    auto *ate = line.field<QLineEdit>("Até", "edtAte");
    window.resize(400, 100);
    // Coordinates mean something only once the layout has run, which showing the window brings
    // about. Equal y with growing x makes a row; stacked fields would differ in y.
    showWindow(&window);
    EXPECT_EQ(de->y(), ate->y());
    EXPECT_LT(de->x(), ate->x());
    EXPECT_EQ(accessibleName(ate), "Até");
}

TEST(FormBuilder, ToolBar_IconButtonsWithShortAndLongHints)
{
    QDialog window;
    vx::FormBuilder form(&window);
    auto bar = form.toolBar("Too_padrao");
    int inserts = 0;
    // The hint is split at the bar: the left part becomes the tooltip and accessible name, the
    // right part the status tip.
    auto *incluir = bar.button("btnIncluir", "incluir", "Incluir|Inclui Registro <CTRL+I>", [&] { ++inserts; });
    bar.separator();
    auto *imprimir = bar.button("btnImprimir", "imprimir", "Imprimir");
    // Hidden before the window is shown, because showing the parent must not bring it back.
    imprimir->setVisible(false);
    showWindow(&window);

    EXPECT_EQ(find<QWidget>(&window, "Too_padrao"), bar.widget());
    EXPECT_EQ(incluir->toolTip(), "Incluir");
    EXPECT_EQ(incluir->statusTip(), "Inclui Registro <CTRL+I>");
    EXPECT_EQ(accessibleName(incluir), "Incluir");
    EXPECT_FALSE(incluir->icon().isNull());
    EXPECT_EQ(imprimir->toolTip(), "Imprimir");
    EXPECT_EQ(imprimir->statusTip(), "Imprimir");
    EXPECT_FALSE(imprimir->isVisible()) << "a toolbar button hides like any control";
    click(&window, "btnIncluir");
    EXPECT_EQ(inserts, 1);
}

TEST(FormBuilder, Tabs_AtTheBottomWithNamedPages)
{
    QDialog window;
    vx::FormBuilder form(&window);
    auto pages = form.tabs("pcPadrao", QTabWidget::South);
    auto formulario = pages.page("tbsFormulario", "Formulário");
    formulario.field<QLineEdit>("Descrição", "dbedtDescricao");
    pages.page("tbsTabela", "Tabela");

    auto *tabs = find<QTabWidget>(&window, "pcPadrao");
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);
    // Stops the test on a wrong count, as the checks below index pages 0 and 1.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->widget(0), find<QWidget>(&window, "tbsFormulario"));
    EXPECT_EQ(tabs->tabText(0), "Formulário");
    EXPECT_EQ(tabs->tabText(1), "Tabela");
    // The field must sit directly on its page, not merely somewhere under the tab widget.
    EXPECT_EQ(find<QWidget>(&window, "dbedtDescricao")->parentWidget(), tabs->widget(0));
}

TEST(FormBuilder, StatusBar_PanelsOfGivenWidth)
{
    QDialog window;
    vx::FormBuilder form(&window);
    auto status = form.statusBar("stbPrincipal");
    auto *usuario = status.panel("pnlUsuario", 150, "ADMIN");
    auto *resto = status.panel("pnlMensagem", 0);
    EXPECT_EQ(usuario->width(), 150);
    EXPECT_EQ(usuario->text(), "ADMIN");
    EXPECT_EQ(resto->parentWidget(), find<QStatusBar>(&window, "stbPrincipal"));
}

TEST(FormBuilder, Button_NamedWithHandler)
{
    QDialog window;
    vx::FormBuilder form(&window);
    int clicks = 0;
    form.button("btnOK", "OK", [&] { ++clicks; });
    click(&window, "btnOK");
    EXPECT_EQ(clicks, 1);
}

struct HintCase {
    const char *hint;
    const char *tip;
    const char *status;
};

class Hints : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hints, SplitAtTheBar)
{
    EXPECT_EQ(vx::shortHint(GetParam().hint), GetParam().tip);
    EXPECT_EQ(vx::longHint(GetParam().hint), GetParam().status);
}

// The cut is at the first bar only: "a|b|c" gives "a" and "b|c". With no bar the whole text serves
// as both hints, while a leading bar leaves the short one empty, with no fallback to the long one.
INSTANTIATE_TEST_SUITE_P(Forms, Hints,
                         ::testing::Values(HintCase{"Incluir|Inclui Registro <CTRL+I>", "Incluir", "Inclui Registro <CTRL+I>"},
                                           HintCase{"Próximo", "Próximo", "Próximo"},
                                           HintCase{"|Só longo", "", "Só longo"},
                                           HintCase{"a|b|c", "a", "b|c"},
                                           HintCase{"", "", ""}));

// Every action of the table is drawn from the bundled theme; a name the table does not know has
// no image (its button shows the caption instead). Two actions may share a theme icon: the
// window registry check keeps the buttons of one toolbar apart.
TEST(Icons, EveryTableActionIsDrawn_AnUnknownNameHasNoImage)
{
    const QStringList names = vx::iconNames();
    for (const char *name : {"incluir", "excluir", "alterar", "confirmar", "cancelar", "primeiro", "anterior",
                             "proximo", "ultimo", "filtrar", "imprimir", "procurar", "sair"})
        EXPECT_TRUE(names.contains(name)) << name;
    // An unknown name still gives an icon object; it is the rendered image that is null.
    EXPECT_TRUE(vx::icon("nao_existe").pixmap(24, 24).toImage().isNull());
    for (const QString &name : names)
        EXPECT_FALSE(vx::icon(name).pixmap(24, 24).toImage().isNull()) << name.toStdString();
    // Keeps one shared placeholder image from passing for every name.
    EXPECT_NE(vx::icon("incluir").pixmap(24, 24).toImage(), vx::icon("excluir").pixmap(24, 24).toImage());
}

TEST(FormBuilder, ButtonHandlerThatThrows_ShowsTheErrorAndStaysUsable)
{
    QDialog window;
    vx::FormBuilder form(&window);
    int clicks = 0;
    // Throws on the first click only, so the single expected Error box covers both clicks. A count
    // of 2 shows that the exception neither escaped click() nor left the button dead.
    form.button("btnGravar", "Gravar", [&] {
        if (++clicks == 1)
            throw std::runtime_error("Impossível gravar!");
    });
    Messages messages;
    messages.expect(Error, "Impossível gravar!");
    click(&window, "btnGravar");
    click(&window, "btnGravar");
    EXPECT_EQ(clicks, 2);
}
