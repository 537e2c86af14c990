// The filter dialog: the fields it offers and the editor each kind shows, the select it
// builds from the conditions (values as quoted literals), where the conditions go in the
// base select, and the register reloading with the result.

#include "client/shell/UfrmFiltrar.h"
#include "client/shell/tests/CadastroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Drives the filter dialog from a test register and checks the select it hands back, the records
// that select gives and the widgets shown for each kind of field. The helper filtrar queues a
// function that acts on the dialog, clicks the register's filter button and returns the register's
// select once the dialog has closed. Table-driven cases pair a base select with the expected text
// and record codes, so both the wording and the effect of a condition are pinned. The last test
// calls the static builder directly, without session or window, to check where conditions are
// inserted.
class Filtro : public ::testing::Test {
protected:
    Filtro() : session(kCadastroTesteFixture) {}

    // Opens the filter of the register, lets drive act on it and returns the select the
    // register was reloaded with.
    QString filtrar(TfrmTS_Cadastro_Teste &w, const std::function<void(TfrmFiltrar &)> &drive)
    {
        // The expectation is queued before the click because the dialog runs inside it: drive must
        // already be waiting when the dialog opens, and must end by closing it.
        Modals modals;
        modals.expect<TfrmFiltrar>("TfrmFiltrar", drive);
        click(&w, "btnFiltrar");
        modals.verify();
        // The data set's command and the register's own record of the current select have to
        // agree, so callers can rely on either.
        EXPECT_EQ(w.cdsTS_Cadastro_Teste.commandText(), w.Sentenca_SQL_Atual);
        return w.Sentenca_SQL_Atual;
    }

    // Picks an entry by its label and fails the test if the label is missing. It returns void
    // because the fatal assertion needs that, and is static so that drive functions capturing
    // nothing can call it.
    static void escolher(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }

    ClientSession session;
    Messages messages;
};

// One case of the table: the register is opened on base, drive fills in the dialog, and the
// resulting select must equal expected character for character, including spaces and the case of
// the keywords.
struct Caso {
    const char *what;
    QString base;
    std::function<void(TfrmFiltrar &)> drive;
    QString expected;
    QStringList codes; // the register's records after reloading
};

} // namespace

TEST_F(Filtro, Conditions_TheSelectBuiltAndTheRecordsItGives)
{
    const QString base = kCadastroTesteSelect;
    // Builds a drive function that filters row 1 by text. The inner function copies field and
    // text, since it runs long after these reference parameters have ended.
    const auto texto = [](const QString &field, const QString &text) {
        return [=](TfrmFiltrar &f) {
            escolher(f.cbFiltro1, field);
            typeText(f.edtTexto1, text);
            click(&f, "btnFiltrar");
        };
    };
    // Row 1 on the date; row 2, when asked, keeps only "A01".
    const auto datas = [](const QString &from, const QString &to, bool row2) {
        return [=](TfrmFiltrar &f) {
            escolher(f.cbFiltro1, "Data do Cadastro");
            // Dates are typed as digits in day, month, year order: "01032024" has to become
            // '20240301 00:00:00' in the select, and "31032024" as the end '20240331 23:59:59'.
            replaceText(f.DEDataInicial1, from);
            replaceText(f.DEDataFinal1, to);
            if (row2) {
                // Index 0 is "E", which becomes And. When row 1 has only one of its dates it adds
                // no condition, and then this complete second row is ignored as well, leaving the
                // base select.
                f.cbAnd_Or->setCurrentIndex(0);
                escolher(f.cbFiltro2, "Código");
                typeText(f.edtTexto2, "A01");
            }
            click(&f, "btnFiltrar");
        };
    };
    // Text conditions search anywhere in the field. A quote is doubled, so O'Brien becomes
    // 'O''Brien', and a typed % or _ gets a backslash and an escape clause: "a_" gives '%a\_%' and
    // finds only C03, since the underscore no longer stands for any character. Text without these
    // two characters gets no escape clause. A base that already has a where is continued with And.
    const Caso casos[] = {
        {"text with a quote", "Select * From TS_Cadastro_Teste Order By Codigo", texto("Nome", "O'Brien"),
         "Select * From TS_Cadastro_Teste Where (Nome like '%O''Brien%') Order By Codigo", {"A01"}},
        {"base with a lower-case where gets And", "select * from TS_Cadastro_Teste where ID_Grupo = 1 order by Codigo",
         texto("Nome", "Bob"),
         "select * from TS_Cadastro_Teste where ID_Grupo = 1 And (Nome like '%Bob%') order by Codigo", {"C03"}},
        {"base without ordering", "Select * From TS_Cadastro_Teste", texto("Código", "B"),
         "Select * From TS_Cadastro_Teste Where (Codigo like '%B%')", {"B02"}},
        {"a typed % matches itself", base, texto("Nome", "%"),
         "Select * From TS_Cadastro_Teste Where (Nome like '%\\%%' escape '\\') Order By Codigo", {"B02"}},
        {"a typed _ matches itself", base, texto("Nome", "a_"),
         "Select * From TS_Cadastro_Teste Where (Nome like '%a\\_%' escape '\\') Order By Codigo", {"C03"}},
        {"date range: start of the first day to the end of the last", base, datas("01032024", "31032024", false),
         "Select * From TS_Cadastro_Teste Where (Data_Cadastro >= '20240301 00:00:00' and "
         "Data_Cadastro <= '20240331 23:59:59') Order By Codigo",
         {"A01", "B02"}},
        {"both rows", base, datas("01032024", "31032024", true),
         "Select * From TS_Cadastro_Teste Where (Data_Cadastro >= '20240301 00:00:00' and "
         "Data_Cadastro <= '20240331 23:59:59') And (Codigo like '%A01%') Order By Codigo",
         {"A01"}},
        {"one date empty: nothing added, row 2 ignored", base, datas("01032024", "", true), base,
         {"A01", "B02", "C03", "D04"}},
        {"row 2 with a connector", base,
         [](TfrmFiltrar &f) {
             escolher(f.cbFiltro1, "Código");
             typeText(f.edtTexto1, "A01");
             // Index 1 is "OU", which becomes Or, so the records of both rows come back: A01 and
             // D04.
             f.cbAnd_Or->setCurrentIndex(1);
             escolher(f.cbFiltro2, "Código");
             typeText(f.edtTexto2, "D04");
             click(&f, "btnFiltrar");
         },
         "Select * From TS_Cadastro_Teste Where (Codigo like '%A01%') Or (Codigo like '%D04%') Order By Codigo",
         {"A01", "D04"}},
        {"row 2 without a connector is dropped", base,
         [](TfrmFiltrar &f) {
             escolher(f.cbFiltro1, "Código");
             // All four codes contain "0", so row 1 keeps every record. No connector is chosen, so
             // D04 in row 2 must not appear in the select.
             typeText(f.edtTexto1, "0");
             escolher(f.cbFiltro2, "Código");
             typeText(f.edtTexto2, "D04");
             click(&f, "btnFiltrar");
         },
         "Select * From TS_Cadastro_Teste Where (Codigo like '%0%') Order By Codigo", {"A01", "B02", "C03", "D04"}},
        {"number typed with a decimal comma", base,
         [](TfrmFiltrar &f) {
             escolher(f.cbFiltro1, "Quantidade");
             // The decimal comma typed has to become a point in the select, and the number goes in
             // without quotes: 1234,5 gives Quantidade = 1234.5.
             typeText(f.rxcalcFiltro1, "1234,5");
             click(&f, "btnFiltrar");
         },
         "Select * From TS_Cadastro_Teste Where (Quantidade = 1234.5) Order By Codigo", {"B02"}},
        {"Em Branco: equal to the empty text", base,
         [](TfrmFiltrar &f) {
             escolher(f.cbFiltro1, "Nome");
             // With the box ticked the condition is an equality with '' and not a like, since '%%'
             // would match any text. Only D04 has an empty name.
             click(&f, "chkEm_Branco1");
             click(&f, "btnFiltrar");
         },
         "Select * From TS_Cadastro_Teste Where (Nome = '') Order By Codigo", {"D04"}},
        {"lookup combo field: equal to the chosen key", base,
         [](TfrmFiltrar &f) {
             escolher(f.cbFiltro1, "Grupo");
             // Typing "C" is enough for the combo to settle on "Chapas". The condition then uses
             // the key behind it, 2, and not the text shown.
             typeText(f.rxcbFiltro1, "C");
             EXPECT_EQ(f.rxcbFiltro1->displayValue(), "Chapas");
             click(&f, "btnFiltrar");
         },
         "Select * From TS_Cadastro_Teste Where (ID_Grupo = 2) Order By Codigo", {"B02", "D04"}},
        {"field chosen but nothing typed", base,
         [](TfrmFiltrar &f) {
             escolher(f.cbFiltro1, "Nome");
             // A field without a value adds no condition, not even an empty like, so the base
             // comes back unchanged.
             click(&f, "btnFiltrar");
         },
         base, {"A01", "B02", "C03", "D04"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.what);
        // Each case gets its own register on its own base, so no filter carries over from the case
        // before.
        TfrmTS_Cadastro_Teste w(nullptr, c.base);
        showWindow(&w);
        const QString sql = filtrar(w, c.drive);
        EXPECT_EQ(sql, c.expected) << sql.toStdString();
        // Reading the codes back proves that the select also runs on the server and picks the
        // intended records.
        EXPECT_EQ(w.Codigos(), c.codes);
    }
    EXPECT_TRUE(messages.shown().isEmpty()) << "the dialog shows no messages of its own";
}

TEST_F(Filtro, ClosedWithoutFiltrar_TheRegisterGoesBackToItsBaseSelect)
{
    TfrmTS_Cadastro_Teste w;
    showWindow(&w);
    // A first filter narrows the register to A01, so that the later return to the base select is a
    // visible change.
    filtrar(w, [](TfrmFiltrar &f) {
        escolher(f.cbFiltro1, "Código");
        typeText(f.edtTexto1, "A01");
        click(&f, "btnFiltrar");
    });
    ASSERT_EQ(w.Codigos(), QStringList({"A01"}));

    // The dialog is closed with B02 typed but not applied. The result is neither that filter nor
    // the earlier A01 one, but the base select with all four records.
    EXPECT_EQ(filtrar(w,
                      [](TfrmFiltrar &f) {
                          escolher(f.cbFiltro1, "Código");
                          typeText(f.edtTexto1, "B02");
                          f.close();
                      }),
              kCadastroTesteSelect);
    EXPECT_EQ(w.Codigos(), QStringList({"A01", "B02", "C03", "D04"}));
}

TEST_F(Filtro, OffersVisibleDataFieldsByLabel_EachKindShowsItsEditor)
{
    TfrmTS_Cadastro_Teste w;
    showWindow(&w);
    filtrar(w, [&w](TfrmFiltrar &f) {
        EXPECT_EQ(f.windowTitle(), "Filtros");
        EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(f.lblFiltrar_por->text(), "Filtrar por:");
        EXPECT_TRUE(f.lblFiltrar_por->font().bold());
        QStringList offered;
        QStringList positions;
        // The hidden list box runs parallel to the combo: the entry at index i holds the field
        // number of the label at index i, so the two must be filled together and in the same
        // order.
        for (int i = 0; i < f.cbFiltro1->count(); ++i) {
            offered << f.cbFiltro1->itemText(i);
            positions << f.lboxNumero_do_Campo->item(i)->text();
        }
        // Observacao is hidden and Nome_Maiusculo calculated.
        EXPECT_EQ(offered, QStringList({"Identificador", "Código", "Nome", "Quantidade", "Data do Cadastro", "Grupo"}));
        EXPECT_EQ(positions, QStringList({"0", "1", "2", "3", "4", "5"}));
        EXPECT_EQ(f.cbFiltro2->count(), 6);
        // Nothing is preselected in the field combo or the connector; the connector's -1 is what
        // makes a filled second row be dropped.
        EXPECT_EQ(f.cbFiltro1->currentIndex(), -1);
        EXPECT_EQ(f.cbAnd_Or->currentIndex(), -1);
        EXPECT_EQ(f.cbAnd_Or->itemText(0), "E");
        EXPECT_EQ(f.cbAnd_Or->itemText(1), "OU");
        EXPECT_TRUE(f.lboxNumero_do_Campo->isHidden());

        struct Kind {
            QString field;
            QList<QWidget *> shown;
        };
        // Every editor of row 1, with its labels. All start hidden, as no field is chosen yet.
        const QList<QWidget *> all{f.lblEntre1, f.DEDataInicial1, f.lblE1, f.DEDataFinal1, f.edtTexto1,
                                   f.chkEm_Branco1, f.rxcbFiltro1, f.rxcalcFiltro1};
        for (QWidget *editor : all)
            EXPECT_TRUE(editor->isHidden()) << describe(editor).toStdString();
        const Kind kinds[] = {
            {"Identificador", {f.rxcalcFiltro1}},
            {"Nome", {f.edtTexto1, f.chkEm_Branco1}},
            {"Quantidade", {f.rxcalcFiltro1}},
            {"Data do Cadastro", {f.lblEntre1, f.DEDataInicial1, f.lblE1, f.DEDataFinal1}},
            {"Grupo", {f.rxcbFiltro1}},
        };
        // All eight widgets are checked after each choice, so the editors of the previous field
        // must also disappear: going from "Nome" to "Quantidade" hides the text box and the check
        // box and shows the calculator.
        for (const Kind &k : kinds) {
            escolher(f.cbFiltro1, k.field);
            for (QWidget *editor : all)
                EXPECT_EQ(editor->isVisible(), k.shown.contains(editor))
                    << k.field.toStdString() << ": " << describe(editor).toStdString();
        }
        // The lookup combo of the row took the register's combo's list.
        EXPECT_EQ(f.rxcbFiltro1->listDataSet(), &w.cdsTS_Grupo_Teste);
        // The key field gives the value that goes into the select, the display field the text
        // listed. The list comes from the register's own data set, so the register has to outlive
        // the dialog.
        EXPECT_EQ(f.rxcbFiltro1->lookupField(), "ID_Grupo");
        EXPECT_EQ(f.rxcbFiltro1->lookupDisplay(), "Descricao");
        EXPECT_EQ(f.rxcbFiltro1->count(), 2);

        // Ticking or unticking "Em Branco" empties the text.
        escolher(f.cbFiltro1, "Nome");
        // Text is typed before ticking and again while ticked, so both changes of the check box
        // have something to clear.
        typeText(f.edtTexto1, "abc");
        click(&f, "chkEm_Branco1");
        EXPECT_EQ(f.edtTexto1->text(), "");
        typeText(f.edtTexto1, "abc");
        click(&f, "chkEm_Branco1");
        EXPECT_EQ(f.edtTexto1->text(), "");
        f.close();
    });
}

// The builder is static and works on text alone, so this test needs no fixture. The table T and
// its fields need not exist.
TEST(FiltroSentenca, ConditionsGoInTheOuterSelect)
{
    struct Caso {
        const char *what;
        QString base;
        QString expected;
    };
    const QString c = QStringLiteral("(Nome like '%a%')");
    // Only keywords of the outer select count: those inside parentheses, quoted texts or longer
    // names such as Somewhere are passed over. The condition goes at the end of the outer where
    // with And, or starts a new Where, in front of Group By, Having or Order By. Blanks at the
    // joint shrink to one space, so "From T\n Order" becomes "From T Where (Nome like '%a%')
    // Order", while the break between Order and By stays.
    const Caso casos[] = {
        {"plain", "Select * From T", "Select * From T Where (Nome like '%a%')"},
        {"ordering kept after the condition", "Select * From T Order By X", "Select * From T Where (Nome like '%a%') Order By X"},
        {"lower-case where and order by", "select * from T where A = 1 order by X",
         "select * from T where A = 1 And (Nome like '%a%') order by X"},
        {"WHERE only inside a sub-select", "Select * From T Where ID In (Select ID From U Where B = 2) Order By X",
         "Select * From T Where ID In (Select ID From U Where B = 2) And (Nome like '%a%') Order By X"},
        {"sub-select in the from: its where does not count",
         "Select * From (Select * From T Where A = 1) X Order By Y",
         "Select * From (Select * From T Where A = 1) X Where (Nome like '%a%') Order By Y"},
        {"order by inside a quoted text", "Select * From T Where Obs = 'order by where' Order By X",
         "Select * From T Where Obs = 'order by where' And (Nome like '%a%') Order By X"},
        {"group by: the condition goes before it", "Select Nome, Count(*) From T Group By Nome Order By Nome",
         "Select Nome, Count(*) From T Where (Nome like '%a%') Group By Nome Order By Nome"},
        {"having", "Select Nome From T Where A = 1 Group By Nome Having Count(*) > 1",
         "Select Nome From T Where A = 1 And (Nome like '%a%') Group By Nome Having Count(*) > 1"},
        {"a name containing where", "Select Somewhere, Order_By From T",
         "Select Somewhere, Order_By From T Where (Nome like '%a%')"},
        {"line breaks", "Select *\n  From T\n Order\n   By X",
         "Select *\n  From T Where (Nome like '%a%') Order\n   By X"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.what);
        // With the second condition empty no connector is written, so the first stands alone.
        EXPECT_EQ(TfrmFiltrar::Montar_Sentenca_SQL(k.base, c, QString(), QString()), k.expected);
    }
    // The second condition follows the first with the given connector, and both stay in front of
    // the ordering.
    EXPECT_EQ(TfrmFiltrar::Montar_Sentenca_SQL("Select * From T Order By X", c, "And", "(B = 1)"),
              "Select * From T Where (Nome like '%a%') And (B = 1) Order By X");
    // Without a first condition the second is dropped together with its connector, and the base
    // returns unchanged. This is the rule behind the dialog ignoring row 2 when row 1 is
    // incomplete.
    EXPECT_EQ(TfrmFiltrar::Montar_Sentenca_SQL("Select * From T Order By X", QString(), "And", "(B = 1)"),
              "Select * From T Order By X");
}
