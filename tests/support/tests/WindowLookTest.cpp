// The window check: each kind of fault a user sees is found and named, and a whole window
// passes.

#include "tests/support/Harness.h"
#include "tests/support/WindowLook.h"

#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

void settle()
{
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// A small window away from the screen's edges, as the window manager would place it.
void showPlaced(QWidget &w, QSize size = QSize(400, 300))
{
    w.resize(size);
    w.show();
    vx::moveFrameTo(&w, QPoint(100, 100));
    settle();
}

bool anyContains(const QStringList &lines, const QString &part)
{
    return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.contains(part); });
}

} // namespace

// A total right-aligned in a box narrower than it shows its end only: ",00" for "10.400,00".
TEST(WindowLook, AValueWiderThanItsBox_IsCutAndNamed)
{
    QDialog w;
    vx::FormBuilder form(&w);
    auto *total = new QLineEdit;
    total->setAlignment(Qt::AlignRight);
    total->setReadOnly(true);
    form.add(QStringLiteral("calcedtValor_Produtos"), total);
    auto *caixa = form.add(QStringLiteral("chkNF_Complementar"), new QCheckBox(QStringLiteral("Nota Fiscal Complementar de ICMS")));
    showPlaced(w);
    total->setText(QStringLiteral("10.400,00"));
    total->setFixedWidth(28);
    caixa->setFixedWidth(40);
    settle();
    const QStringList cortes = cutTexts(w);
    EXPECT_TRUE(anyContains(cortes, QStringLiteral("calcedtValor_Produtos shows \"10.400,00\" cut"))) << cortes.join('\n').toStdString();
    EXPECT_TRUE(anyContains(cortes, QStringLiteral("chkNF_Complementar shows \"Nota Fiscal Complementar de ICMS\" cut")));

    total->setFixedWidth(total->fontMetrics().horizontalAdvance(total->text()) + 12);
    caixa->setFixedWidth(caixa->sizeHint().width());
    settle();
    EXPECT_EQ(cutTexts(w), QStringList());
}

// A grid column narrower than a value in view ("Corte Longitudinal" shown as "udinal") or
// than its title.
TEST(WindowLook, AGridColumnNarrowerThanAShownValueOrItsTitle_IsNamed)
{
    QDialog w;
    auto *layout = new QVBoxLayout(&w);
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Processo"), QStringLiteral("Quantidade Carregada")});
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Corte Longitudinal")));
    model.setItem(1, 0, new QStandardItem(QStringLiteral("Decapagem")));
    auto *grid = vx::named(new QTableView, QStringLiteral("grdProcessos"));
    grid->setModel(&model);
    layout->addWidget(grid);
    showPlaced(w);
    grid->setColumnWidth(0, 40);
    grid->setColumnWidth(1, 30);
    const QStringList cortes = cutColumns(w);
    EXPECT_TRUE(anyContains(cortes, QStringLiteral("column \"Processo\" of grdProcessos is 40 px wide, \"Corte Longitudinal\" needs")));
    EXPECT_TRUE(anyContains(cortes, QStringLiteral("column \"Quantidade Carregada\" of grdProcessos is 30 px wide")));

    grid->resizeColumnsToContents();
    EXPECT_EQ(cutColumns(w), QStringList());
}

// A form wider than its window scrolls sideways; a form that scrolls while its window could
// still grow, or that shows a control half at its foot, hides what the user needs.
TEST(WindowLook, AFormThatScrollsSidewaysOrCutsARowAtItsFoot_IsNamed)
{
    QDialog w;
    auto *layout = new QVBoxLayout(&w);
    auto *area = vx::named(new QScrollArea, QStringLiteral("scbFormulario"));
    area->setWidgetResizable(true);
    auto *conteudo = new QWidget;
    auto *linhas = new QVBoxLayout(conteudo);
    for (int i = 0; i < 12; ++i)
        linhas->addWidget(vx::named(new QLineEdit, QStringLiteral("edtLinha%1").arg(i)));
    auto *larga = vx::named(new QLineEdit, QStringLiteral("edtLarga"));
    larga->setMinimumWidth(900);
    linhas->addWidget(larga);
    area->setWidget(conteudo);
    layout->addWidget(area);
    showPlaced(w, QSize(400, 200));

    const QStringList rolagem = scrollingProblems(w);
    EXPECT_TRUE(anyContains(rolagem, QStringLiteral("scbFormulario scrolls sideways"))) << rolagem.join('\n').toStdString();
    EXPECT_TRUE(anyContains(rolagem, QStringLiteral("scbFormulario scrolls while its window, 200 px high, could grow to")));
    EXPECT_TRUE(anyContains(rolagem, QStringLiteral("is half hidden at the edge of scbFormulario")));

    larga->setMinimumWidth(0);
    w.resize(400, vx::screenRoom(&w).height());
    vx::keepOnScreen(&w);
    settle();
    EXPECT_EQ(scrollingProblems(w), QStringList());
}

// A control taken out of its layout stays at 640x480 over the fields around it; a caption over
// its own control is no fault.
TEST(WindowLook, AControlOutsideItsContainerOrOverASibling_IsNamed)
{
    QDialog w;
    auto *painel = vx::named(new QWidget(&w), QStringLiteral("pnlCriterios"));
    auto *janela = new QVBoxLayout(&w);
    janela->addWidget(painel);
    auto *grade = new QGridLayout(painel);
    auto *representante = vx::named(new QLineEdit, QStringLiteral("edtRepresentante"));
    auto *rotulo = new QLabel(QStringLiteral("Representante"));
    rotulo->setBuddy(representante);
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(representante, 0, 1);
    auto *nivel = vx::named(new QLineEdit, QStringLiteral("cboxNivelAprov"));
    grade->addWidget(nivel, 1, 1);
    grade->removeWidget(nivel);
    nivel->setGeometry(0, 0, 640, 480);
    showPlaced(w);
    const QStringList lugares = misplacedControls(w);
    EXPECT_TRUE(anyContains(lugares, QStringLiteral("cboxNivelAprov lies outside pnlCriterios: at 0,0 640x480"))) << lugares.join('\n').toStdString();
    EXPECT_TRUE(anyContains(lugares, QStringLiteral("cboxNivelAprov covers edtRepresentante in pnlCriterios")));

    grade->addWidget(nivel, 1, 1);
    // The caption laid over its own control is what it labels.
    rotulo->raise();
    settle();
    rotulo->setGeometry(representante->geometry());
    EXPECT_EQ(misplacedControls(w), QStringList());
}

// The client area at the top of the screen puts the title bar above it, where the user cannot
// reach it; the frame (title bar included) within the screen passes.
TEST(WindowLook, AFrameWhoseTitleBarIsAboveTheScreen_IsNamed)
{
    QDialog w;
    w.setWindowTitle(QStringLiteral("Procura de Saldos em Estoque"));
    w.resize(400, 300);
    w.show();
    settle();
    const QRect area = vx::windowArea(&w);
    w.move(100, area.top());
    settle();
    ASSERT_LT(w.geometry().top(), area.top() + vx::kTitleBarHeight) << "no room above the window for its title bar";
    const QStringList quadro = frameOffScreen(w);
    ASSERT_EQ(quadro.size(), 1);
    EXPECT_TRUE(quadro.front().contains(QStringLiteral("(title bar included) is not inside the screen")));

    vx::keepOnScreen(&w);
    settle();
    EXPECT_EQ(frameOffScreen(w), QStringList());
    EXPECT_GE(vx::frameGeometryOf(&w).top(), area.top());
    EXPECT_GE(w.geometry().top(), area.top() + vx::kTitleBarHeight / 2);
}

// A window laid out whole has nothing to report.
TEST(WindowLook, AWholeWindow_HasNoProblems)
{
    QDialog w;
    vx::FormBuilder form(&w);
    auto linha = form.row();
    linha.field<QLineEdit>(QStringLiteral("Cliente"), QStringLiteral("edtCliente"))->setText(QStringLiteral("Usina Siderúrgica Norte S.A."));
    form.field<QLineEdit>(QStringLiteral("Status"), QStringLiteral("edtStatus"))->setText(QStringLiteral("Aguardando Aprovação"));
    form.button(QStringLiteral("btnFiltrar"), QStringLiteral("Filtrar"));
    showPlaced(w);
    EXPECT_EQ(lookProblems(w), QStringList());
}
