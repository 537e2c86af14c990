// Widths from the data: the widest text of a field and the controls and grid columns that
// are never narrower than it.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "tests/support/Harness.h"
#include "tests/support/WindowLook.h"
#include "platform/widgets/CalcEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Checks that widths follow from the data: widestText() turns a field's type, size, precision,
// format and mask into a sample text, and controls and grid columns must not end up narrower than
// what they show. The table test compares the sample texts themselves; the others build a window
// or grid, give it too little room, let the layout act and then measure. Pixel checks are lower
// bounds taken from font metrics or the width hints, so they hold whatever font is in use.
struct LarguraCaso {
    const char *campo;
    FieldType tipo;
    int tamanho;
    // A zero precisao leaves the field's precision as it was, and escala is then not used.
    int precisao, escala;
    const char *formato;
    const char *mascara;
    const char *esperado;
};

} // namespace

TEST(FieldWidth, WidestText_FollowsTypeSizeFormatAndMask)
{
    // Precision minus scale gives the integer digits: 6 and 2 give 9999,99. There is a ceiling: 18
    // and 3 would give fifteen, but nine are expected. A long string is capped too, far below its
    // size of 200, and a memo has no widest text. Of the mask, just the part before the first
    // semicolon counts, so fourteen digits become eighteen characters with their punctuation.
    const LarguraCaso casos[] = {
        {"Data", FieldType::Date, 0, 0, 0, "", "", "31/12/2024"},
        {"Entrada", FieldType::DateTime, 0, 0, 0, "", "", "31/12/2024 23:59:59"},
        {"Hora", FieldType::Time, 0, 0, 0, "", "", "23:59:59"},
        {"Espessura", FieldType::BCD, 0, 6, 2, "0.00", "", "9999,99"},
        {"Peso", FieldType::BCD, 0, 18, 3, "#,##0.000", "", "999.999.999,999"},
        {"Valor", FieldType::Currency, 0, 0, 0, "", "", "R$ 999.999.999,99"},
        {"Codigo", FieldType::Integer, 0, 0, 0, "", "", "999999999"},
        {"Telefone", FieldType::String, 8, 0, 0, "", "", "xxxxxxxx"},
        {"CNPJ", FieldType::String, 14, 0, 0, "", "00.000.000/0000-00;0;_", "00.000.000/0000-00"},
        {"Descricao", FieldType::String, 200, 0, 0, "", "", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
        {"Observacao", FieldType::Memo, 0, 0, 0, "", "", ""},
    };
    ClientDataSet ds;
    for (const LarguraCaso &c : casos) {
        Field *f = ds.addField(QString::fromLatin1(c.campo), c.tipo, c.tamanho);
        if (c.precisao)
            f->setPrecision(c.precisao, c.escala);
        f->setDisplayFormat(QString::fromLatin1(c.formato));
        f->setEditMask(QString::fromLatin1(c.mascara));
    }
    ds.createDataSet();
    for (const LarguraCaso &c : casos)
        EXPECT_EQ(widestText(*ds.fieldByName(QString::fromLatin1(c.campo))), QString::fromUtf8(c.esperado)) << c.campo;
}

// A window that fixes its edits too narrow (as the phone and date edits once were) still shows
// "33905000", "1,50" and "01/01/2024 08:00:00" whole.
TEST(FieldWidth, EditsFixedTooNarrow_AreWidenedToTheirValue)
{
    ClientDataSet ds;
    ds.addField("Telefone_Comercial", FieldType::String, 15);
    ds.addField("Espessura", FieldType::BCD)->setPrecision(6, 2);
    ds.fieldByName("Espessura")->setDisplayFormat("0.00");
    ds.addField("Data_Entrada_Lote", FieldType::DateTime);
    ds.createDataSet();
    // Values go in as neutral text, with a decimal point and an ISO date; the display format and
    // locale turn "1.5" into "1,50".
    ds.appendRecord({"33905000", "1.5", "2024-01-01T08:00:00"});
    DataSource source(&ds);

    QDialog w;
    FormBuilder form(&w);
    auto linha = form.row();
    auto *telefone = linha.field("Telefone Comercial", "dbedtTelefone_Comercial", new DBEdit(&source, "Telefone_Comercial"));
    auto *espessura = linha.field("Espessura", "dbedtEspessura", new DBEdit(&source, "Espessura"));
    auto *entrada = linha.field("Data Entrada", "dbedtData_Entrada_Lote", new DBEdit(&source, "Data_Entrada_Lote"));
    // Both calls set a maximum width, which a layout alone would never exceed, so the widening has
    // to override the limit the window set.
    telefone->setFixedWidth(25);
    espessura->setMaximumWidth(20);
    entrada->setFixedWidth(60);
    w.show();
    // Lets the pending show and layout events run; widths read before this could still be the old
    // ones.
    QApplication::processEvents();

    EXPECT_EQ(espessura->text(), "1,50");
    EXPECT_EQ(entrada->text(), "01/01/2024 08:00:00");
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{telefone, espessura, entrada}) {
        const int texto = QFontMetrics(e->font()).horizontalAdvance(e->text());
        // The first bound covers the text on show now, the second the width the edit's own hint
        // asks for.
        EXPECT_GE(e->width(), texto + 4) << e->objectName().toStdString();
        EXPECT_GE(e->width(), valueWidthHint(e)) << e->objectName().toStdString();
    }
}

// A row that cannot hold its fields wraps onto a second line instead of squeezing them.
TEST(FieldWidth, ARowTooLongForItsWindow_Wraps)
{
    ClientDataSet ds;
    for (const char *nome : {"A", "B", "C", "D"})
        ds.addField(QString::fromLatin1(nome), FieldType::String, 40);
    ds.createDataSet();
    ds.appendRecord({"a", "b", "c", "d"});
    DataSource source(&ds);
    QWidget w;
    FormBuilder form(&w);
    auto linha = form.row();
    QList<DBEdit *> edits;
    for (const char *nome : {"A", "B", "C", "D"})
        edits << linha.field(QString::fromLatin1(nome), QStringLiteral("dbedt") + QString::fromLatin1(nome),
                             new DBEdit(&source, QString::fromLatin1(nome)));
    // Leaves room for about two edits at their minimum width, so the four cannot share a line.
    w.resize(edits[0]->minimumSizeHint().width() * 2 + 120, 200);
    // The window is never shown, so the layout is given its geometry by hand.
    w.layout()->setGeometry(w.rect());
    w.layout()->activate();
    // Despite its name, largura holds a height: what the layout needs at the current width. It
    // grows when the row wraps, which is what the next check measures.
    const int largura = w.layout()->totalHeightForWidth(w.width());
    EXPECT_GT(largura, 2 * edits[0]->sizeHint().height()) << "two lines at least";
    // Lays the row out again at the height it asked for, so that the positions and widths checked
    // below are the final ones.
    w.layout()->setGeometry(QRect(0, 0, w.width(), largura));
    EXPECT_GT(edits[3]->y(), edits[0]->y());
    for (DBEdit *e : edits)
        EXPECT_GE(e->width(), valueWidthHint(e));
}

// A grid column the window made too narrow for a date (the holidays' "01/01/2…") shows it whole.
TEST(FieldWidth, GridColumnTooNarrowForADate_IsWidened)
{
    ClientDataSet ds;
    ds.addField("Data_Feriado", FieldType::Date);
    ds.addField("Descricao", FieldType::String, 40);
    ds.createDataSet();
    ds.appendRecord({"2024-01-01", "Confraternização Universal"});
    DataSource source(&ds);
    DBGrid grid(&source);
    // 40 pixels are too few for a ten-character date. The second column starts at 100 and must
    // grow to its text as well.
    grid.setColumns({{"Data_Feriado", "Data", 40}, {"Descricao", "Feriado", 100}});
    grid.resize(600, 200);
    grid.show();
    QApplication::processEvents();
    const QFontMetrics metrics(grid.font());
    EXPECT_GE(grid.horizontalHeader()->sectionSize(0), metrics.horizontalAdvance("01/01/2024") + 8);
    EXPECT_GE(grid.horizontalHeader()->sectionSize(1), metrics.horizontalAdvance("Confraternização Universal"));
}

// Texts the window puts in its edits and combos (a responsible's name, a status, a total in an
// unbound calculator edit) widen them whatever width the window fixed.
TEST(FieldWidth, TextsTheWindowPutsInAnEdit_WidenItToShowThemWhole)
{
    QDialog w;
    FormBuilder form(&w);
    auto linha = form.row();
    auto *responsavel = linha.field<QLineEdit>("Emissão Pedido", "edtRespEmissao");
    responsavel->setReadOnly(true);
    responsavel->setFixedWidth(40);
    // Built without a data source, so there is no field to take a width from; the text alone must
    // drive it.
    auto *total = linha.field("Total dos Produtos:", "calcedtValor_Produtos", new DBCalcEdit);
    total->setDisplayFormat("#,##0.00");
    total->setReadOnly(true);
    auto *status = linha.field<QComboBox>("Status", "cboxStatus");
    status->setFixedWidth(30);
    w.show();
    QApplication::processEvents();

    // The texts arrive after the window is shown, so a width worked out once at show time would
    // not be enough.
    responsavel->setText("Usuário de Demonstração");
    total->setValue(Decimal::fromString(u"10400"));
    // The first item added to an empty combo becomes the current one, so it is also the text on
    // show.
    status->addItem("Aguardando Aprovação");
    QApplication::processEvents();
    EXPECT_EQ(total->text(), "10.400,00");
    // Comparing with an empty list, not just its size, makes a failure print the texts that were
    // cut.
    EXPECT_EQ(vx::test::cutTexts(w), QStringList());
    EXPECT_GE(responsavel->width(), textWidthHint(responsavel));
}

// A grid column as wide as the values in view, whatever width the window gave it; a column the
// window collapsed to nothing stays so.
TEST(FieldWidth, GridColumns_WidenToTheValuesInView)
{
    ClientDataSet ds;
    ds.addField("Descricao_Processo", FieldType::String, 15);
    ds.addField("Oculta", FieldType::String, 10);
    ds.createDataSet();
    // This text has 18 characters and the one added later 32, both above the declared size of 15,
    // so a width taken from the size alone could fall short.
    ds.appendRecord({"Corte Longitudinal", "x"});
    DataSource source(&ds);
    QDialog w;
    auto *layout = new QVBoxLayout(&w);
    auto *grid = new DBGrid(&source);
    grid->setObjectName("dbgProcessos");
    grid->setColumns({{"Descricao_Processo", "Processo", 30}, {"Oculta", "Oculta", 0}});
    layout->addWidget(grid);
    w.resize(600, 200);
    w.show();
    QApplication::processEvents();
    // Collapsed before the next row arrives, so that the widening which the new row sets off is
    // what must leave it at zero.
    grid->setColumnWidth(1, 0);
    ds.appendRecord({"Decapagem e oleamento de bobinas", "y"});
    QApplication::processEvents();
    EXPECT_EQ(vx::test::cutColumns(w), QStringList());
    EXPECT_EQ(grid->columnWidth(1), 0);
}
