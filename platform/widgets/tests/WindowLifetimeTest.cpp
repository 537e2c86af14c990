// A window that owns its datasets as members and is destroyed while shown: the members go
// before the window's widgets, so the grid, edits and combos must already have let go of
// every field when the widgets are hidden and destroyed (the sanitizer build checks it).

#include "platform/dataset/ClientDataSet.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FocusEvents.h"
#include "platform/widgets/FormBuilder.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QHeaderView>
#include <QPointer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace vx;
using namespace vx::test;

namespace {

class Janela : public QWidget {
public:
    Janela()
    {
        grupos.addField("ID_Grupo", FieldType::Integer);
        grupos.addField("Grupo", FieldType::String, 10);
        grupos.createDataSet();
        grupos.appendRecord({1, "Chapas"});
        grupos.appendRecord({2, "Tubos"});
        produtos.addField("ID", FieldType::Integer);
        produtos.addField("Nome", FieldType::String, 30)->setDisplayLabel("Nome do produto");
        produtos.addField("ID_Grupo", FieldType::Integer);
        produtos.addLookupField("Nome_Grupo", FieldType::String, 10, "ID_Grupo", &grupos, "ID_Grupo", "Grupo");
        produtos.createDataSet();
        produtos.appendRecord({1, "Chapa", 1});
        produtos.appendRecord({2, "Tubo", 2});
        produtos.first();
        itens.addField("ID", FieldType::Integer);
        itens.addField("Item", FieldType::String, 10);
        itens.createDataSet();
        itens.appendRecord({1, "a"});
        itens.setMasterSource(&dsProdutos);
        itens.setMasterFields("ID");

        auto *layout = new QVBoxLayout(this);
        grid = new DBGrid(&dsProdutos, this);
        grid->setObjectName("DBGProdutos");
        layout->addWidget(grid);
        gridItens = new DBGrid(&dsItens, this);
        layout->addWidget(gridItens);
        edit = new DBEdit(&dsProdutos, "Nome", this);
        layout->addWidget(edit);
        combo = new DBLookupComboBox(&dsProdutos, "ID_Grupo", this);
        combo->setListSource(&grupos);
        combo->setLookupField("ID_Grupo");
        combo->setLookupDisplay("Grupo");
        layout->addWidget(combo);
    }

    // Declared before the datasets they show: destroyed after them, as a window's data
    // sources often are.
    DataSource dsProdutos;
    DataSource dsItens;
    ClientDataSet itens;
    ClientDataSet produtos;
    ClientDataSet grupos;
    DBGrid *grid = nullptr;
    DBGrid *gridItens = nullptr;
    DBEdit *edit = nullptr;
    DBLookupComboBox *combo = nullptr;

    void bind()
    {
        dsProdutos.setDataSet(&produtos);
        dsItens.setDataSet(&itens);
    }
};

// What the handlers of a destroyed window heard: nothing, once its destructor has begun.
bool g_janelaComFocoDestruida = false;
QStringList g_ouvidoAposDestruicao;

// A window whose handlers use its members: one field with an exit handler of the form builder,
// one with a focus-out handler, a data-aware edit on the window's own dataset whose text
// changes reach the window, and one more field to move the focus to.
class JanelaComFoco : public QDialog {
public:
    JanelaComFoco()
    {
        dados.addField("Nome", FieldType::String, 20);
        dados.createDataSet();
        dados.appendRecord({"Chapa"});
        fonte.setDataSet(&dados);
        FormBuilder form(this);
        saida = form.field<QLineEdit>(QStringLiteral("Saída"), QStringLiteral("edtSaida"));
        foco = form.field<QLineEdit>(QStringLiteral("Foco"), QStringLiteral("edtFoco"));
        nome = form.field(QStringLiteral("Nome"), QStringLiteral("dbeNome"), new DBEdit(&fonte, QStringLiteral("Nome")));
        quantidade = form.field(QStringLiteral("Quantidade"), QStringLiteral("edtQuantidade"), new DBCalcEdit);
        quantidade->setDisplayFormat(QStringLiteral(",0.000"));
        outro = form.field<QLineEdit>(QStringLiteral("Outro"), QStringLiteral("edtOutro"));
        onExit(saida, [this] { ouvir(QStringLiteral("saída")); });
        onFocusOut(foco, [this] { ouvir(QStringLiteral("foco")); });
        connect(nome, &QLineEdit::textChanged, this, [this] { ouvir(QStringLiteral("nome")); });
        nome->onChange = [this] { ouvir(QStringLiteral("nome gravado")); };
        // Leaving the field shows the number in its format: its text changes.
        connect(quantidade, &QLineEdit::textChanged, this, [this](const QString &t) { ouvir(QStringLiteral("quantidade ") + t); });
    }
    ~JanelaComFoco() override { g_janelaComFocoDestruida = true; }

    void ouvir(const QString &que)
    {
        if (g_janelaComFocoDestruida)
            g_ouvidoAposDestruicao << que; // a member call on a window that is gone
        else
            ouvidos << que;
    }

    ClientDataSet dados;
    DataSource fonte;
    QStringList ouvidos;
    QLineEdit *saida = nullptr, *foco = nullptr, *outro = nullptr;
    DBEdit *nome = nullptr;
    DBCalcEdit *quantidade = nullptr;
};

} // namespace

TEST(WindowLifetime, WindowDestroyedWithTheFocusInAField_RunsNoHandlerOfItsOwn)
{
    struct Case {
        const char *field;
        const char *typed;
        QString heardOnLeaving; // what leaving the field runs while the window is whole
    } cases[] = {
        {"edtSaida", "X", QStringLiteral("saída")},
        {"edtFoco", "X", QStringLiteral("foco")},
        {"dbeNome", "X", QStringLiteral("nome gravado")},
        {"edtQuantidade", "12", QStringLiteral("quantidade 12,000")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        // Leaving the field runs its handler.
        {
            g_janelaComFocoDestruida = false;
            auto w = std::make_unique<JanelaComFoco>();
            showWindow(w.get());
            typeText(w.get(), QString::fromLatin1(c.field), QString::fromLatin1(c.typed));
            w->outro->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            EXPECT_TRUE(w->ouvidos.contains(c.heardOnLeaving)) << w->ouvidos.join(QLatin1Char(',')).toStdString();
        }
        // Destroying the window with the focus (and a typed value) in the field runs nothing.
        g_janelaComFocoDestruida = false;
        g_ouvidoAposDestruicao.clear();
        auto *w = new JanelaComFoco;
        showWindow(w);
        typeText(w, QString::fromLatin1(c.field), QString::fromLatin1(c.typed));
        ASSERT_EQ(QApplication::focusWidget(), find<QWidget>(w, QString::fromLatin1(c.field)));
        delete w;
        QApplication::processEvents();
        EXPECT_TRUE(g_ouvidoAposDestruicao.isEmpty()) << g_ouvidoAposDestruicao.join(QLatin1Char(',')).toStdString();
    }
}

TEST(WindowLifetime, WindowWithGridsAndDataSetsDestroyedWhileShown)
{
    auto *w = new Janela;
    w->bind();
    showWindow(w);
    QApplication::processEvents();
    ASSERT_EQ(w->grid->model()->rowCount(), 2);
    EXPECT_EQ(w->grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome do produto"));
    EXPECT_EQ(w->grid->model()->index(0, 3).data().toString(), QStringLiteral("Chapas"));
    EXPECT_EQ(w->edit->text(), QStringLiteral("Chapa"));
    QPointer<DBGrid> grid = w->grid;
    delete w; // members first, then the shown widgets
    EXPECT_TRUE(grid.isNull());
}

TEST(WindowLifetime, DataSetGoingAwayWhileShown_EmptiesItsGridEditAndCombo)
{
    auto w = std::make_unique<Janela>();
    auto produtos = std::make_unique<ClientDataSet>();
    produtos->addField("ID", FieldType::Integer);
    produtos->addField("Nome", FieldType::String, 30)->setDisplayLabel("Nome do produto");
    produtos->addField("ID_Grupo", FieldType::Integer);
    produtos->createDataSet();
    produtos->appendRecord({1, "Chapa", 1});
    w->dsProdutos.setDataSet(produtos.get());
    showWindow(w.get());
    QApplication::processEvents();
    ASSERT_EQ(w->grid->model()->rowCount(), 1);
    EXPECT_EQ(w->edit->text(), QStringLiteral("Chapa"));
    EXPECT_EQ(w->combo->displayValue(), QStringLiteral("Chapas"));
    // The window's handlers are not called: in a window being destroyed they may reach
    // members already gone.
    int changes = 0;
    w->combo->onChange = [&] { ++changes; };

    produtos.reset();
    EXPECT_EQ(w->dsProdutos.dataSet(), nullptr);
    EXPECT_EQ(w->grid->model()->rowCount(), 0);
    EXPECT_EQ(w->grid->fieldAt(0), nullptr);
    EXPECT_TRUE(w->edit->text().isEmpty());
    EXPECT_TRUE(w->combo->displayValue().isEmpty());
    EXPECT_EQ(changes, 0);
    w->grid->horizontalHeader()->repaint();
    w->grid->repaint();
    QApplication::processEvents();
}
