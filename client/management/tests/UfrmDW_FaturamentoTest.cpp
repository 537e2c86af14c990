// The billing pivot of the data warehouse: the layout's checks and drops, the select it builds,
// the rows against sums taken from the fixture's own rows, the check-box filters and the
// display format; the selects of the awkward layouts run on both databases.

#include "client/management/UfrmDW_Faturamento.h"
#include "client/management/UfrmDW_Faturamento_Filtro.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/ListDragDrop.h"
#include "platform/widgets/tests/GridDrag.h"
#include "server/core/ServerCore.h"
#include "tests/support/SchemaDatabases.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include <functional>
#include <map>

using namespace vx::test;

namespace {

// One invoiced item of the data warehouse.
struct Item {
    // Kept as text because it goes into the INSERT as written and emMarco compares its first
    // characters; a row in another date format would drop out of the expected sums.
    const char *emissao;
    const char *empresa;
    const char *familia;
    const char *produto;
    const char *cliente;
    // A number here and in the table, but the pivot shows it as text, so the test on this column
    // builds its keys with QString::number.
    int prazo;
    // fixture() writes three decimals, so a quantity with more would differ between the table and
    // the sums taken from these rows.
    double quantidade;
    // Without the IPI. The gross measure adds both fields, so the first item counts 1.000,00 +
    // 50,00 = 1.050,00 there and 1.000,00 in the plain value measure.
    double valor;
    double ipi;
};

// March 2016, its first instant and its last day late; the days around it are left out.
const Item kItens[] = {
    {"2016-03-01 00:00:00", "Vandrelux Matriz", "Aço Carbono", "CHAPA FRIO", "Forjaria Alfa", 28, 2.5, 1000.00, 50.00},
    {"2016-03-15 10:00:00", "Vandrelux Matriz", "Aço Carbono", "BOBINA GALV", "D'Ávila Ferragens", 28, 4.0, 2000.00, 100.00},
    {"2016-03-31 23:30:00", "Vandrelux Filial", "Galvanizado", "BOBINA GALV", "D'Ávila Ferragens", 30, 1.25, 1500.00, 75.00},
    {"2016-03-20 08:00:00", "Vandrelux Filial", "Inox", "CHAPA INOX", "Metalúrgica Beta", 45, 3000.0, 12345.67, 0.00},
    {"2016-02-29 23:59:59", "Vandrelux Matriz", "Inox", "CHAPA INOX", "Forjaria Alfa", 45, 7.0, 700.00, 0.00},
    {"2016-04-01 00:00:00", "Vandrelux Matriz", "Galvanizado", "CHAPA FRIO", "Forjaria Alfa", 30, 9.0, 900.00, 0.00},
};

// Mirrors the period that layout() sets, by a text prefix: "2016-03-31 23:30:00" passes,
// "2016-02-29 23:59:59" and "2016-04-01 00:00:00" do not. A change of the dates in layout() needs
// the same change here.
bool emMarco(const Item &i)
{
    return QByteArray(i.emissao).startsWith("2016-03");
}

// Builds the script from kItens, the same array somas() reads, so that a new item reaches both the
// database and the expected sums. Operation, CFOP and state are the same literal in each row,
// which makes a pivot by state give a single group.
QString fixture()
{
    QString sql = QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');\n"
                                 "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa) VALUES (1, 'Vandrelux', "
                                 "'Vandrelux Matriz');\n");
    // Numbers the invoices from 1, so each item gets an invoice of its own and no two rows share
    // the three leading IDs.
    int nota = 0;
    // The texts fill %2 to %6 in one arg call, so a percent sign inside one is not taken for a
    // later marker. Only the customer has its quotes doubled; a quote in another text field would
    // end its SQL literal early. Numbers are written with a decimal point whatever the locale.
    for (const Item &i : kItens)
        sql += QStringLiteral("INSERT INTO Vandrelux_DW.DW_Faturamento (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Data_Emissao_NF_Fat, "
                              "Nome_Fantasia_Empresa, Descricao_Grupo_Produto, Descricao_Tipo_Produto, Nome_Fantasia_Terceiro, "
                              "Prazo_Medio_para_Pagto, Quantidade_Item_Fat, Valor_Item_Fat, IPI_Valor_Item_Fat, Tipo_de_Operacao, CFOPS_NF_Fat, "
                              "Estado_Municipio) VALUES (1, %1, 1, '%2', '%3', '%4', '%5', '%6', %7, %8, %9, %10, 'Venda', '5.101', 'SP - Santo André');\n")
                   .arg(++nota)
                   .arg(QString::fromUtf8(i.emissao), QString::fromUtf8(i.empresa), QString::fromUtf8(i.familia), QString::fromUtf8(i.produto),
                        QString::fromUtf8(i.cliente).replace(QLatin1Char('\''), QStringLiteral("''")))
                   .arg(i.prazo)
                   .arg(i.quantidade, 0, 'f', 3)
                   .arg(i.valor, 0, 'f', 2)
                   .arg(i.ipi, 0, 'f', 2);
    return sql;
}

// The March sums of a measure per value of a dimension, with the items that pass `aceito`.
std::map<QString, double> somas(const std::function<QString(const Item &)> &chave, const std::function<double(const Item &)> &medida,
                                const std::function<bool(const Item &)> &aceito = {})
{
    // The map keeps its keys sorted, which is the order the select asks for with Order by on the
    // first column; compara relies on it because it goes by position.
    std::map<QString, double> s;
    // A key comes into being only when an item passes, so a family whose items are all filtered
    // out has no entry at all, just as Group by gives it no row.
    for (const Item &i : kItens)
        if (emMarco(i) && (!aceito || aceito(i)))
            s[chave(i)] += medida(i);
    return s;
}

class DW_Faturamento : public RegistroTeste {
protected:
    // The grant is given in the constructor, before a test body can open the window.
    DW_Faturamento() : RegistroTeste(fixture()) { session.server.grant({"DW_Faturamento"}); }

    // The layout window on the first model, March 2016.
    std::unique_ptr<TfrmDW_Faturamento_Filtro> layout()
    {
        // Choosing the first model fills the dimension, filter and total lists, so the returned
        // window passes the checks of btnFiltrar as it is. Tests then spoil or replace just the
        // part they are about.
        auto w = abrir<TfrmDW_Faturamento_Filtro>();
        w->rgModelos->choose(0);
        w->edtData_Emissao_Inicial->setDate(QDate(2016, 3, 1));
        w->edtData_Emissao_Final->setDate(QDate(2016, 3, 31));
        return w;
    }

    // Moves the line of that text from one list to another as a user drags it.
    static void arrastar(QListWidget *de, const char *texto, QListWidget *para)
    {
        // The match must be exact: "DW_F Valor" is also the beginning of "DW_F Valor Bruto", and a
        // looser match would find both lines.
        const auto itens = de->findItems(QString::fromUtf8(texto), Qt::MatchExactly);
        // A failed ASSERT leaves this helper only; the calling test goes on with the lists
        // unchanged.
        ASSERT_EQ(itens.size(), 1) << texto;
        // The drops that a list refuses pass through this same assertion, so it does not show that
        // the line moved. The tests read the lists afterwards for that.
        ASSERT_TRUE(dragRow(de, de->row(itens.first()), para));
    }

    // Columns and totals of the layout replaced by these items.
    static void colunas(TfrmDW_Faturamento_Filtro &w, const QStringList &colunas, const QStringList &totais)
    {
        // Fills the lists directly, without the drop handling and its limit of three columns. The
        // filter list is left alone, so the filters of the chosen model stay in force unless the
        // test replaces them.
        w.lbColunas->clear();
        w.lbColunas->addItems(colunas);
        w.lbTotais_Selecionados->clear();
        w.lbTotais_Selecionados->addItems(totais);
    }

    // Filtrar, with the result window handed to `ver` while it is open.
    void filtrar(TfrmDW_Faturamento_Filtro &w, const std::function<void(TfrmDW_Faturamento &)> &ver)
    {
        // Must be scripted before the click that opens the window. What a test needs after this
        // call has to be copied out inside `ver`, as the test on both databases does with the
        // command text.
        modals.expect<TfrmDW_Faturamento>("TfrmDW_Faturamento", ver);
        click(&w, "btnFiltrar");
        modals.verify();
    }

    // The rows of the result: the first column's text and the given numeric column.
    static std::vector<std::pair<QString, double>> resultado(vx::ClientDataSet &ds, const QString &medida)
    {
        // Keeps the order of the dataset and leaves the cursor past the last row; a caller that
        // reads a field afterwards has to position it first.
        std::vector<std::pair<QString, double>> r;
        for (ds.first(); !ds.eof(); ds.next())
            r.emplace_back(ds.field(0)->asString(), ds.fieldByName(medida)->asFloat());
        return r;
    }

    // Turns the sums into the rows the pivot should give: the groups in key order, then the total.
    // The quantities per family give Aço Carbono 6,5, Galvanizado 1,25, Inox 3.000 and Total
    // 3.007,75. An empty map still gives a Total of 0.
    static std::vector<std::pair<QString, double>> esperado(const std::map<QString, double> &s)
    {
        std::vector<std::pair<QString, double>> r(s.begin(), s.end());
        double total = 0;
        for (const auto &[chave, valor] : s)
            total += valor;
        r.emplace_back(QStringLiteral("Total"), total);
        return r;
    }

    // Scripts and checks the windows opened by a click; filtrar() uses it for the result window.
    Modals modals;
};

// Compares row by row at the same position, so a wrong order fails as well as a wrong sum.
void compara(const std::vector<std::pair<QString, double>> &obtido, const std::vector<std::pair<QString, double>> &esperado)
{
    // Has to stop here on a difference, since the loop uses the index of one vector on the other.
    ASSERT_EQ(obtido.size(), esperado.size());
    for (std::size_t i = 0; i < obtido.size(); ++i) {
        EXPECT_EQ(obtido[i].first, esperado[i].first) << i;
        // Half of the third decimal, the finest step the fixture stores, so that floating point
        // noise passes and a real difference does not.
        EXPECT_NEAR(obtido[i].second, esperado[i].second, 0.0005) << obtido[i].first.toStdString();
    }
}

} // namespace

// One column and one total give the shortest select, so its text is compared in full, spaces
// included. Any change in how the window puts the text together shows up here first.
TEST_F(DW_Faturamento, FamilyAloneWithQuantity_TheExactSelect_OneRowPerFamilyAndTheTotalLast)
{
    auto w = layout();
    colunas(*w, {"DW_F Família"}, {"DW_F Quantidade"});
    filtrar(*w, [&](TfrmDW_Faturamento &r) {
        EXPECT_EQ(r.windowTitle(), "DW Faturamento");
        EXPECT_EQ(r.lblEmissao->text(), "Data de Emissão: 01/03/2016 até 31/03/2016");
        // Indice_Ordenacao is 1 for the groups and 2 for the total and leads the Order by, which
        // keeps the total last whatever the family names are. The upper limit carries 23:59:59 so
        // that the item of 31/03 at 23:30 counts.
        EXPECT_EQ(r.cdsDW_Faturamento.commandText(),
                  "Select Z.Família, Z.Quantidade From       (       Select 1 AS Indice_Ordenacao, Descricao_Grupo_Produto as Família, "
                  "IsNull(Sum(Quantidade_Item_Fat),0) as Quantidade         From Vandrelux_DW.dbo.DW_Faturamento where Data_Emissao_NF_Fat >= "
                  "'20160301'   and Data_Emissao_NF_Fat <= '20160331 23:59:59' Group by Descricao_Grupo_Produto Union       Select 2 AS "
                  "Indice_Ordenacao, 'Total', IsNull(Sum(Quantidade_Item_Fat),0) as Quantidade         From Vandrelux_DW.dbo.DW_Faturamento "
                  "where Data_Emissao_NF_Fat >= '20160301'   and Data_Emissao_NF_Fat <= '20160331 23:59:59'       ) Z Order by "
                  "Z.Indice_Ordenacao, Z.Família");
        compara(resultado(r.cdsDW_Faturamento, "Quantidade"),
                esperado(somas([](const Item &i) { return QString::fromUtf8(i.familia); }, [](const Item &i) { return i.quantidade; })));
        // Every numeric column shows two places and thousands.
        EXPECT_EQ(r.cdsDW_Faturamento.fieldByName("Quantidade")->displayFormat(), "#,###,##0.00");
        // The comparison above left the cursor at the end; this puts it on the total row, 2,5 + 4
        // + 1,25 + 3.000 = 3.007,75.
        r.cdsDW_Faturamento.last();
        EXPECT_EQ(r.cdsDW_Faturamento.fieldByName("Quantidade")->displayText(), "3.007,75");
    });
    // The layout stays for the next request.
    EXPECT_EQ(vx::lineTexts(w->lbColunas), QStringList{"DW_F Família"});
}

// The rows are looked up by their three values instead of by position, so this test does not
// depend on how the second and third columns are ordered.
TEST_F(DW_Faturamento, ThreeColumns_TheTotalRowCarriesTwoNulls_OneRowPerCombination)
{
    auto w = layout();
    colunas(*w, {"DW_F Família", "DW_F Produto", "DW_F Cliente"}, {"DW_F Valor Bruto"});
    filtrar(*w, [&](TfrmDW_Faturamento &r) {
        EXPECT_EQ(r.Qtde_Colunas, 3);
        // Both sides of a Union need the same number of columns; 'Total' fills the first and a
        // NULL each of the other two.
        EXPECT_TRUE(r.cdsDW_Faturamento.commandText().contains("Select 2 AS Indice_Ordenacao, 'Total', NULL, NULL, (IsNull("));
        // The key joins the three values with a bar, in the order family, product, customer; the
        // loop below has to build it the same way. The four March items give four different keys.
        auto s = somas([](const Item &i) { return QString::fromUtf8(i.familia) + '|' + i.produto + '|' + QString::fromUtf8(i.cliente); },
                       [](const Item &i) { return i.valor + i.ipi; });
        vx::ClientDataSet &ds = r.cdsDW_Faturamento;
        // Four combinations and the total row make five.
        EXPECT_EQ(ds.recordCount(), int(s.size()) + 1);
        double total = 0;
        for (ds.first(); !ds.eof(); ds.next()) {
            // The total row has no entry in the sums, so it is checked apart and skipped before
            // the lookup.
            if (ds.field(0)->asString() == "Total") {
                EXPECT_TRUE(ds.fieldByName("Produto")->isNull());
                EXPECT_TRUE(ds.fieldByName("Cliente")->isNull());
                total = ds.fieldByName("Valor_Bruto")->asFloat();
                continue;
            }
            const QString chave = ds.fieldByName("Família")->asString() + '|' + ds.fieldByName("Produto")->asString() + '|'
                + ds.fieldByName("Cliente")->asString();
            // Checked before s[chave], because reading a missing key from the map would insert it
            // with 0 and also change the total summed afterwards.
            ASSERT_TRUE(s.count(chave)) << chave.toStdString();
            EXPECT_NEAR(ds.fieldByName("Valor_Bruto")->asFloat(), s[chave], 0.005) << chave.toStdString();
        }
        double esperado_total = 0;
        for (const auto &[k, v] : s)
            esperado_total += v;
        // 1.050,00 + 2.100,00 + 1.575,00 + 12.345,67 = 17.070,67. Without a total row `total`
        // would still be 0 and fail here.
        EXPECT_NEAR(total, esperado_total, 0.005);
        EXPECT_EQ(ds.fieldByName("Valor_Bruto")->displayFormat(), "#,###,##0.00");
    });
}

// Each case starts from a valid layout and breaks one thing, so the message can come from that
// check alone.
TEST_F(DW_Faturamento, TheChecksInOrder_EachStopsTheRequest)
{
    struct Caso {
        const char *nome;
        // Receives the window after layout() has filled it and takes away or alters what the case
        // is about.
        std::function<void(TfrmDW_Faturamento_Filtro &)> preparar;
        const char *mensagem;
    };
    // A missing final date gives the same message as one before the initial date; only the missing
    // initial date has the text that asks for both.
    const Caso casos[] = {
        {"no initial date", [](TfrmDW_Faturamento_Filtro &w) { w.edtData_Emissao_Inicial->clearDate(); },
         "Você deve informar as Datas de Chegada (Inicial e Final)!!!"},
        {"final before initial", [](TfrmDW_Faturamento_Filtro &w) { w.edtData_Emissao_Final->setDate(QDate(2016, 2, 29)); },
         "A Data Final não pode ser menor do que a Data Inicial!!!"},
        {"no final date", [](TfrmDW_Faturamento_Filtro &w) { w.edtData_Emissao_Final->clearDate(); },
         "A Data Final não pode ser menor do que a Data Inicial!!!"},
        {"no filter", [](TfrmDW_Faturamento_Filtro &w) { w.lbFiltros->clear(); }, "Você deve selecionar pelo menos um Filtro!!!"},
        {"no column", [](TfrmDW_Faturamento_Filtro &w) { w.lbColunas->clear(); }, "Você deve selecionar pelo menos uma Coluna!!!"},
        {"no total", [](TfrmDW_Faturamento_Filtro &w) { w.lbTotais_Selecionados->clear(); }, "Você deve selecionar pelo menos um Total!!!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new window for each case, so that what one case cleared does not stop the next with
        // the wrong message.
        auto w = layout();
        c.preparar(*w);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnFiltrar"); // no result window: none is scripted
        messages.verify();
    }
    // Dates first: with every list empty the date still speaks.
    auto w = abrir<TfrmDW_Faturamento_Filtro>();
    // This window has no model, no dates and no lines, so several checks could speak; the single
    // message expected pins the date check ahead of those on the lists.
    messages.expect(Information, "Você deve informar as Datas de Chegada (Inicial e Final)!!!");
    click(w.get(), "btnFiltrar");
}

// The texts and their order matter beyond this test: layout() starts from them, and other tests
// drag lines by these names or rely on the first filter.
TEST_F(DW_Faturamento, Models_OnlyTheFirstFillsTheLists_AnotherEmptiesThem)
{
    auto w = layout();
    EXPECT_EQ(vx::lineTexts(w->lbColunas), (QStringList{"DW_F Família", "DW_F Produto", "DW_F Cliente"}));
    EXPECT_EQ(vx::lineTexts(w->lbFiltros), (QStringList{"DW_F Empresa", "DW_F Tipo de Operação", "DW_F CFOP"}));
    EXPECT_EQ(vx::lineTexts(w->lbTotais_Selecionados), (QStringList{"DW_F Quantidade", "DW_F Valor Bruto"}));
    EXPECT_EQ(w->lbDimensoes_Disponiveis->count(), 7);
    EXPECT_EQ(w->lbTotais_Disponiveis->count(), 4);
    EXPECT_EQ(w->rgModelos->items().size(), 7);
    // The index counts from 0, so 6 is the last of the seven models.
    w->rgModelos->choose(6);
    for (QListWidget *l : {w->lbDimensoes_Disponiveis, w->lbColunas, w->lbFiltros, w->lbTotais_Disponiveis, w->lbTotais_Selecionados})
        EXPECT_EQ(l->count(), 0) << l->objectName().toStdString();
}

// Uses the lists of the first model, where the columns are already at their limit of three.
TEST_F(DW_Faturamento, Drops_AFourthColumnIsRefused_MeasuresAndDimensionsKeepToTheirLists)
{
    auto w = layout();
    messages.expect(Information, "É permitido no máximo 3 colunas!!!");
    arrastar(w->lbDimensoes_Disponiveis, "DW_F Segmento de Mercado", w->lbColunas);
    messages.verify();
    EXPECT_EQ(w->lbColunas->count(), 3);
    // The refused line stays in the list it came from, so the count is still seven.
    EXPECT_EQ(w->lbDimensoes_Disponiveis->count(), 7);

    // A measure on the columns, or on a dimension list, does nothing; a dimension on the totals neither.
    arrastar(w->lbTotais_Disponiveis, "DW_F Valor", w->lbColunas);
    // Tried from the selected totals too, so the rule is shown for both lists of measures and not
    // just for the available one.
    arrastar(w->lbTotais_Selecionados, "DW_F Quantidade", w->lbFiltros);
    arrastar(w->lbFiltros, "DW_F CFOP", w->lbTotais_Selecionados);
    EXPECT_EQ(vx::lineTexts(w->lbColunas), (QStringList{"DW_F Família", "DW_F Produto", "DW_F Cliente"}));
    EXPECT_EQ(vx::lineTexts(w->lbFiltros), (QStringList{"DW_F Empresa", "DW_F Tipo de Operação", "DW_F CFOP"}));
    EXPECT_EQ(vx::lineTexts(w->lbTotais_Selecionados), (QStringList{"DW_F Quantidade", "DW_F Valor Bruto"}));

    // Between the totals, and among the dimension lists, lines move to the end.
    arrastar(w->lbTotais_Disponiveis, "DW_F Valor", w->lbTotais_Selecionados);
    EXPECT_EQ(vx::lineTexts(w->lbTotais_Selecionados), (QStringList{"DW_F Quantidade", "DW_F Valor Bruto", "DW_F Valor"}));
    // Taking Família out first leaves two columns, which is why the same drop that was refused
    // above is accepted on the next line.
    arrastar(w->lbColunas, "DW_F Família", w->lbFiltros);
    arrastar(w->lbDimensoes_Disponiveis, "DW_F Segmento de Mercado", w->lbColunas);
    EXPECT_EQ(vx::lineTexts(w->lbColunas), (QStringList{"DW_F Produto", "DW_F Cliente", "DW_F Segmento de Mercado"}));
    EXPECT_EQ(vx::lineTexts(w->lbFiltros).last(), "DW_F Família");
}

// Drives the tree of the result window: setting a check state runs the query again by itself, and
// the command text and rows are read right after it.
TEST_F(DW_Faturamento, CustomerFilter_UntickingReQueriesWithTheOthers_TheQuoteDoubled_NoneTickedLiftsIt)
{
    auto w = layout();
    colunas(*w, {"DW_F Família"}, {"DW_F Quantidade"});
    // Replaces the three filters of the model with one, so the tree has a single root and no other
    // condition mixes in.
    w->lbFiltros->clear();
    w->lbFiltros->addItem("DW_F Cliente");
    filtrar(*w, [&](TfrmDW_Faturamento &r) {
        ASSERT_EQ(r.TreeFiltros->topLevelItemCount(), 1);
        QTreeWidgetItem *raiz = r.TreeFiltros->topLevelItem(0);
        // The root shows the column of the table, not the text of the layout item; the condition
        // checked below uses that same name.
        EXPECT_EQ(raiz->text(0), "Nome_Fantasia_Terceiro");
        QStringList valores;
        for (int i = 0; i < raiz->childCount(); ++i) {
            valores << raiz->child(i)->text(0);
            // Every value starts ticked, so the first result is the unfiltered one.
            EXPECT_EQ(raiz->child(i)->checkState(0), Qt::Checked);
        }
        // Sorted before the comparison so that the order of the tree does not matter.
        valores.sort();
        EXPECT_EQ(valores, (QStringList{"D'Ávila Ferragens", "Forjaria Alfa", "Metalúrgica Beta"}));
        // A copy taken before the first change, to compare with the field once a filtered query
        // has run.
        const QString data = r.sSQL_Where;
        const auto item = [&](const char *texto) {
            for (int i = 0; i < raiz->childCount(); ++i)
                if (raiz->child(i)->text(0) == QString::fromUtf8(texto))
                    return raiz->child(i);
            return static_cast<QTreeWidgetItem *>(nullptr);
        };
        // Expected rows without one or two customers. Leaving out Metalúrgica Beta takes the whole
        // Inox family away: Aço Carbono 6,5, Galvanizado 1,25, Total 7,75.
        const auto quantidade = [](const char *fora1, const char *fora2 = "") {
            return esperado(somas([](const Item &i) { return QString::fromUtf8(i.familia); }, [](const Item &i) { return i.quantidade; },
                                  [=](const Item &i) { return QByteArray(i.cliente) != fora1 && QByteArray(i.cliente) != fora2; }));
        };

        item("Metalúrgica Beta")->setCheckState(0, Qt::Unchecked);
        EXPECT_TRUE(r.cdsDW_Faturamento.commandText().contains(" and Nome_Fantasia_Terceiro in('")) << r.cdsDW_Faturamento.commandText().toStdString();
        // Inside an SQL literal a quote is written twice; with a single one the literal would end
        // after the D.
        EXPECT_TRUE(r.cdsDW_Faturamento.commandText().contains("'D''Ávila Ferragens'"));
        EXPECT_FALSE(r.cdsDW_Faturamento.commandText().contains("Metalúrgica Beta"));
        compara(resultado(r.cdsDW_Faturamento, "Quantidade"), quantidade("Metalúrgica Beta"));
        // The tick conditions must not pile up in sSQL_Where, or values from an earlier choice
        // would still restrict the next query.
        EXPECT_EQ(r.sSQL_Where, data) << "the date condition comes back after the query";

        // The value with a quote matches exactly.
        item("Forjaria Alfa")->setCheckState(0, Qt::Unchecked);
        compara(resultado(r.cdsDW_Faturamento, "Quantidade"), quantidade("Metalúrgica Beta", "Forjaria Alfa"));

        // This was the last ticked value. The list is left out altogether, since an empty in() is
        // not valid SQL in SQL Server, and the items of all customers come back.
        item("D'Ávila Ferragens")->setCheckState(0, Qt::Unchecked);
        EXPECT_FALSE(r.cdsDW_Faturamento.commandText().contains(" in("));
        compara(resultado(r.cdsDW_Faturamento, "Quantidade"), quantidade(""));

        // From nothing ticked to one value: the condition returns with that value alone, giving
        // Inox 3.000 and Total 3.000.
        item("Metalúrgica Beta")->setCheckState(0, Qt::Checked);
        EXPECT_TRUE(r.cdsDW_Faturamento.commandText().contains(" and Nome_Fantasia_Terceiro in('Metalúrgica Beta')"));
        compara(resultado(r.cdsDW_Faturamento, "Quantidade"), quantidade("Forjaria Alfa", "D'Ávila Ferragens"));
    });
}

// One window serves three requests; colunas() replaces the lists between them while dates and
// filters stay.
TEST_F(DW_Faturamento, StateColumn_BothProductItems_AndANumericFirstColumn_Run)
{
    auto w = layout();
    colunas(*w, {"DW_F Estado e Município"}, {"DW_F Quantidade"});
    filtrar(*w, [&](TfrmDW_Faturamento &r) {
        // The spaces of the item text become underscores in the alias, and the field is then read
        // by that name.
        EXPECT_TRUE(r.cdsDW_Faturamento.commandText().contains("Estado_Municipio as Estado_e_Município"));
        // All fixture rows share one state text, so there is one group and the total.
        ASSERT_EQ(r.cdsDW_Faturamento.recordCount(), 2);
        r.cdsDW_Faturamento.first();
        EXPECT_EQ(r.cdsDW_Faturamento.fieldByName("Estado_e_Município")->asString(), "SP - Santo André");
    });
    colunas(*w, {"DW_F Descrição_Tipo_Produto", "DW_F Produto"}, {"DW_F Quantidade"});
    filtrar(*w, [&](TfrmDW_Faturamento &r) {
        // Both items give the name Produto; the second takes the suffix _2, because a derived
        // table cannot have two columns of the same name.
        EXPECT_TRUE(r.cdsDW_Faturamento.commandText().startsWith("Select Z.Produto, Z.Produto_2, Z.Quantidade From"));
        EXPECT_EQ(r.cdsDW_Faturamento.recordCount(), 4); // three products and the total
    });
    colunas(*w, {"DW_F Prazo_Medio_para_Pagto"}, {"DW_F Valor"});
    filtrar(*w, [&](TfrmDW_Faturamento &r) {
        // The column shares a Union with the text 'Total', so the number has to be turned into
        // text; otherwise the database would try to convert 'Total' to a number. The grouping
        // stays on the raw column.
        EXPECT_TRUE(r.cdsDW_Faturamento.commandText().contains("Cast(Prazo_Medio_para_Pagto as varchar(20)) as Prazo_Médio_para_Pagto"));
        EXPECT_TRUE(r.cdsDW_Faturamento.commandText().contains("Group by Prazo_Medio_para_Pagto Union"));
        // 28 has 3.000,00, 30 has 1.500,00, 45 has 12.345,67, and the total is 16.845,67. The keys
        // all have two digits, so text order and number order agree.
        compara(resultado(r.cdsDW_Faturamento, "Valor"),
                esperado(somas([](const Item &i) { return QString::number(i.prazo); }, [](const Item &i) { return i.valor; })));
    });
}

// Works in two steps: the windows produce the selects on the test session, then each database runs
// those same texts on the same fixture.
TEST_F(DW_Faturamento, TheAwkwardLayouts_RunOnBothDatabases)
{
    QStringList selects;
    auto w = layout();
    for (const QStringList &c : {QStringList{"DW_F Prazo_Medio_para_Pagto", "DW_F Família"}, QStringList{"DW_F Descrição_Tipo_Produto", "DW_F Produto"},
                                 QStringList{"DW_F Estado e Município", "DW_F Cliente", "DW_F Empresa"}}) {
        // Two totals per select, so that the generated text has to list more than one measure in
        // both halves of the Union.
        colunas(*w, c, {"DW_F Quantidade", "DW_F Valor Líquido"});
        filtrar(*w, [&](TfrmDW_Faturamento &r) {
            // a ticked filter condition too, with its quote
            r.TreeFiltros->topLevelItem(0)->child(0)->setCheckState(0, Qt::Unchecked);
            // Read after the untick, so the text holds the filter condition as well; it is copied
            // because the window is gone when the databases run it.
            selects << r.cdsDW_Faturamento.commandText();
        });
    }
    // Row counts of the first backend that runs; the later one is held against them.
    std::vector<int> linhasSqlite;
    onEachBackend([&](vx::server::ServerCore &core) {
        core.database().script(fixture());
        std::vector<int> contagens;
        for (const QString &s : selects) {
            const auto resultado = core.select(s);
            // Guards the back() on the next line, which must not be called without rows.
            ASSERT_FALSE(resultado.rows.empty()) << s.toStdString();
            // Position 0 is the first chosen column, since the outer select leaves
            // Indice_Ordenacao out.
            EXPECT_EQ(resultado.rows.back().at(0).toString(), "Total") << s.toStdString();
            contagens.push_back(int(resultado.rows.size()));
        }
        // Empty only during the first run, because each select adds a count; with a single backend
        // nothing is compared.
        if (linhasSqlite.empty())
            linhasSqlite = contagens;
        else
            EXPECT_EQ(contagens, linhasSqlite);
    });
}
