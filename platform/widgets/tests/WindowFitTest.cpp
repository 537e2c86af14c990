// Windows fit the screen, title bar included, and their forms show whole: a window placed near
// the top keeps its title bar on the screen, a form grows its window before it scrolls, grids
// and memos give up their extra height before a form scrolls, and rows of groups wider than
// the screen wrap.

#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowFit.h"
#include "tests/support/Harness.h"
#include "tests/support/WindowLook.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// A form of `rows` rows of captioned fields in a scrolled area, under a toolbar, as the
// registers have.
void formOfRows(QDialog &w, int rows, QTableView **grid = nullptr)
{
    vx::FormBuilder janela(&w);
    janela.toolBar(QStringLiteral("Too_padrao")).button(QStringLiteral("btnIncluir"), QStringLiteral("incluir"), QStringLiteral("Incluir"));
    vx::FormBuilder form = janela.scrolled(QStringLiteral("scbFormulario"));
    for (int i = 0; i < rows; ++i) {
        auto linha = form.row();
        linha.field<QLineEdit>(QStringLiteral("Campo %1").arg(i), QStringLiteral("edtCampo%1").arg(i));
        linha.field<QLineEdit>(QStringLiteral("Outro %1").arg(i), QStringLiteral("edtOutro%1").arg(i));
    }
    if (grid) {
        *grid = form.add(QStringLiteral("grdItens"), new QTableView);
        (*grid)->setMinimumHeight(60);
    }
}

} // namespace

// "Top := 5" of a window: its title bar 5 px below the top of the screen, not its client area
// (which would put the title bar above the screen).
TEST(WindowFit, AWindowMovedNearTheTop_HasItsTitleBarOnTheScreen)
{
    QDialog w;
    w.setWindowTitle(QStringLiteral("Cadastro de Recursos"));
    w.resize(500, 300);
    w.show();
    settle();
    vx::moveNearTop(&w, 5);
    settle();
    const QRect area = vx::windowArea(&w);
    EXPECT_EQ(vx::frameGeometryOf(&w).top(), area.top() + 5);
    EXPECT_GE(w.geometry().top(), area.top() + 5 + vx::kTitleBarHeight / 2);
    EXPECT_EQ(vx::test::frameOffScreen(w), QStringList());
}

// A window as tall as the screen placed with its client area at the top is moved down by its
// title bar and fits below it.
TEST(WindowFit, ATallWindowAtTheTop_IsShownWithItsFrameOnTheScreen)
{
    QDialog w;
    formOfRows(w, 40);
    w.move(0, 0);
    w.show();
    settle();
    const QRect frame = vx::frameGeometryOf(&w);
    EXPECT_TRUE(vx::windowArea(&w).contains(frame)) << frame.y() << " " << frame.height();
}

// A form that fits the screen grows its window to show it all: no row half hidden at its foot.
TEST(WindowFit, AFormThatFitsTheScreen_GrowsItsWindowInsteadOfScrolling)
{
    QDialog w;
    formOfRows(w, 21);
    w.resize(600, 200);
    w.show();
    settle();
    auto *area = w.findChild<QScrollArea *>(QStringLiteral("scbFormulario"));
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "the window is " << w.height() << " px high";
    EXPECT_EQ(vx::test::scrollingProblems(w), QStringList());
}

// Between the rows a grid wants more height than the screen leaves: it gives up its extra
// height down to its least, and the rows show unscrolled.
TEST(WindowFit, AGridGivesUpItsExtraHeightBeforeTheFormScrolls)
{
    QDialog w;
    QTableView *grid = nullptr;
    formOfRows(w, 19, &grid);
    w.show();
    settle();
    auto *area = w.findChild<QScrollArea *>(QStringLiteral("scbFormulario"));
    ASSERT_TRUE(area);
    EXPECT_LT(grid->height(), grid->sizeHint().height());
    EXPECT_GE(grid->height(), grid->minimumHeight());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(vx::test::lookProblems(w), QStringList());
}

// Group boxes side by side wider than the screen go onto a second line, each as high as its
// rows need at the width it gets, and nothing scrolls sideways.
TEST(WindowFit, ARowOfGroupsWiderThanTheScreen_Wraps)
{
    QDialog w;
    vx::FormBuilder janela(&w);
    vx::FormBuilder form = janela.scrolled(QStringLiteral("scbFormulario"));
    auto linha = form.row();
    QList<QGroupBox *> grupos;
    for (int g = 0; g < 4; ++g) {
        auto grupo = linha.group(QStringLiteral("gbGrupo%1").arg(g), QStringLiteral("Grupo %1").arg(g));
        for (int r = 0; r < 2; ++r) {
            auto campos = grupo.row();
            for (int c = 0; c < 2; ++c)
                campos.field<QLineEdit>(QStringLiteral("Campo %1.%2").arg(r).arg(c), QStringLiteral("edt%1_%2_%3").arg(g).arg(r).arg(c))
                    ->setMinimumWidth(120);
        }
        grupos << static_cast<QGroupBox *>(grupo.container());
    }
    w.show();
    settle();
    EXPECT_GT(grupos.last()->y(), grupos.first()->y()) << "the last group goes onto a second line";
    EXPECT_EQ(vx::test::lookProblems(w), QStringList());
}
