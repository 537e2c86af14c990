// The asset reports: "Relação de Ativos" with its checks, its values at the end of the base day
// (compared with sums of the fixture's own movements), the filters, one company per page and
// the group and grand totals; the month's depreciations with the asset's whole current value
// and the period's total; and the demo's assets, listed by both reports and by the picker.

#include "client/assets/UfrmAF_Procura_Ativo_Fixo.h"
#include "client/assets/UfrmAF_Relatorio_Valores_Depreciados_Periodo.h"
#include "client/assets/UfrmAF_Relatorio_de_Ativo_Fixo.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <map>

using namespace vx::test;

namespace {

// Companies 1 and 2 of group 9, 3 of group 7. Groups "Máquinas" (subgroup 1) and "Informática"
// (subgroup 2). Asset 20 came with receipt 000123; 21 is written off after 31/03/2024, 22 on
// that day; 23 was acquired on 01/04/2024; 24 is the branch's, 25 company 3's. Marta prints.
const char *const kCadastros = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Marta Lima', 'marta');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (9, 'Grupo'), (7, 'Outro');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES
  (1, 'Matriz', 'Vandrelux Matriz Ltda', 9), (2, 'Filial', 'Vandrelux Filial Ltda', 9), (3, 'Outra', 'Outra Ltda', 7);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (6101, 1, 'PRENSA HIDRÁULICA'), (6102, 1, 'NOTEBOOK'),
  (6201, 2, 'PRENSA HIDRÁULICA');
INSERT INTO AF_Unidade_Depreciacao (ID_Unidade_Depreciacao, Descricao_Unidade_Depreciacao) VALUES (1, 'Anual');
INSERT INTO AF_Grupo (ID_Grupo_Ativo_Fixo, Descricao_Grupo_Ativo_Fixo, Percentual_Depreciacao, ID_Unidade_Depreciacao) VALUES
  (1, 'Máquinas', 10, 1), (2, 'Informática', 20, 1);
INSERT INTO AF_SubGrupo (ID_SubGrupo_Ativo_Fixo, ID_Grupo_Ativo_Fixo, Descricao_SubGrupo_Ativo_Fixo, ID_CContabil_Depreciacao,
  ID_CContabil_Fundo_Depreciacao) VALUES (1, 1, 'Prensas', '42102', '12101'), (2, 2, 'Computadores', '42103', '12101');
INSERT INTO AF_Departamento (ID_Departamento, ID_Empresa, Descricao_Departamento) VALUES (1, 1, 'Expedição'), (2, 1, 'TI');
INSERT INTO AF_Tipo_Movimento (ID_AF_Tipo_Movimento, Descr_AF_Tipo_Movimento) VALUES (1, 'Inclusão'), (2, 'Depreciação'),
  (5, 'Entrada por Transferência'), (8, 'Entrada Manual'), (9, 'Saída Manual');
INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, Identificador, ID_Empresa, ID_Produto, ID_Departamento, Data_Aquisicao, Valor_Aquisicao,
  Propriedade_Atual, Observacao, Data_da_Baixa, ID_SubGrupo_Ativo_Fixo) VALUES
  (20, '0000020', 1, 6101, 1, '2024-01-10 00:00:00', 1000, 'Oficina', 'AR: 000123 prensa nova', NULL, 1),
  (21, '0000021', 1, 6102, 2, '2024-02-01 00:00:00', 500, 'Escritório', 'Notebook', '2024-04-15 00:00:00', 2),
  (22, '0000022', 1, 6102, 2, '2023-12-01 00:00:00', 300, 'Escritório', 'Baixado', '2024-03-31 00:00:00', 2),
  (23, '0000023', 1, 6101, 1, '2024-04-01 00:00:00', 700, 'Oficina', 'Nova', NULL, 1),
  (24, '0000024', 2, 6201, NULL, '2024-01-05 00:00:00', 800, 'Filial', 'Da matriz', NULL, 1),
  (25, '0000025', 3, 6101, NULL, '2024-01-05 00:00:00', 900, 'Outra', 'Outro grupo', NULL, 1),
  (26, '0000026', 1, 6101, 1, '2024-03-01 00:00:00', 400.5, 'Oficina', 'Guilhotina', NULL, 1);
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2023, 'N'), (2024, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2024, 2, 'S'), (2024, 3, 'N'), (2024, 4, 'S');
)";

// One row of AF_Ativo_Fixo_Movimento. Keeping the movements in a C++ table rather than in the SQL
// text lets fixture() insert them and valores() add them up from the same source, so a changed row
// moves both the data and the expected figures.
struct Movimento {
    int ativo;
    const char *data;
    int tipo;
    const char *valor;
};

// A depreciation of 31/03 counts at the base date 31/03/2024, the one of 01/04 does not.
const Movimento kMovimentos[] = {
    {20, "2024-01-10", 1, "1000"}, {20, "2024-02-29", 2, "10"},  {20, "2024-03-15", 8, "200"}, {20, "2024-03-20", 9, "50"},
    {20, "2024-03-31", 2, "10"},   {20, "2024-04-01", 2, "10"},  {21, "2024-02-01", 1, "500"}, {21, "2024-03-31", 2, "25.25"},
    {22, "2023-12-01", 1, "300"},  {23, "2024-04-01", 1, "700"}, {24, "2024-01-05", 5, "800"}, {24, "2024-03-31", 2, "8"},
    {25, "2024-01-05", 1, "900"},  {26, "2024-03-01", 1, "400.5"}, {26, "2024-03-31", 2, "3.34"},
};

// Builds the script for the test database: the registers first, then one INSERT for each movement,
// since the movements refer to assets and movement types that must already be there.
QString fixture()
{
    QString sql = QString::fromUtf8(kCadastros);
    // Dates gain a midnight time here, while the table keeps the bare day that valores() compares.
    // The amount goes in unquoted, so it must be written with a decimal point, as in 25.25.
    for (const Movimento &m : kMovimentos)
        sql += QStringLiteral("INSERT INTO AF_Ativo_Fixo_Movimento (ID_Ativo_Fixo, Data_do_Movimento, ID_AF_Tipo_Movimento, "
                              "Valor_do_Movimento) VALUES (%1, '%2 00:00:00', %3, %4);\n")
                   .arg(m.ativo)
                   .arg(QLatin1String(m.data))
                   .arg(m.tipo)
                   .arg(QLatin1String(m.valor));
    return sql;
}

// Tells whether a movement type is in a comma-separated list of type numbers. Whole numbers are
// compared, not text, so type 1 is not found inside "11". A piece that is not a number reads as 0,
// a type the fixture does not use.
bool entre(int tipo, const char *tipos)
{
    for (const QString &t : QString::fromLatin1(tipos).split(QLatin1Char(',')))
        if (t.trimmed().toInt() == tipo)
            return true;
    return false;
}

// An asset's values as the test reckons them from the fixture's movements up to a day.
struct Valores {
    // Amounts in, amounts out, depreciation, and what is left of the asset after both deductions.
    vx::Decimal entradas, baixas, depreciado, atual;
};

// The day is included, and without one every movement counts. An asset without movements in the
// table gives zero everywhere.
Valores valores(int ativo, const QString &ate = QStringLiteral("9999-12-31"))
{
    namespace Tipo = vx::domain::Tipo_Movimento_Ativo;
    // The types are sorted with the domain's own constants, so the expected values follow the same
    // classification of types as the application code that uses them.
    Valores v;
    for (const Movimento &m : kMovimentos) {
        // Text comparison is enough because the dates are yyyy-MM-dd with leading zeros, where
        // alphabetical order is date order. A movement on the day itself is not greater and so
        // counts: with 2024-03-31, the row of 31/03 is in and that of 01/04 is out.
        if (m.ativo != ativo || QLatin1String(m.data) > ate)
            continue;
        // Read from text into a decimal, so cents such as 3.34 are added without binary rounding
        // and the formatted sums can be compared as strings.
        const vx::Decimal valor = vx::Decimal::fromString(QString::fromLatin1(m.valor));
        // The three tests are independent: a type found in none of them adds nothing, and the
        // current value is reckoned only once all rows have been read.
        if (entre(m.tipo, Tipo::Entradas))
            v.entradas += valor;
        if (entre(m.tipo, Tipo::Baixas))
            v.baixas += valor;
        if (m.tipo == Tipo::Depreciacao)
            v.depreciado += valor;
    }
    v.atual = v.entradas - v.baixas - v.depreciado;
    return v;
}

// Money as the asset listing prints it: 20 becomes "20,00". The pattern is written with a comma
// for thousands and a point for decimals, while the output uses the Brazilian separators.
QString dinheiro(const vx::Decimal &valor) { return vx::formatFloat(QStringLiteral("###,###,##0.00"), valor); }

// Base of the tests on the fixture's data. It loads the script, grants the two report windows and
// supplies the helpers that open a window, print and hand back the pages.
class RelatoriosAtivo : public RegistroTeste {
protected:
    RelatoriosAtivo() : RegistroTeste(fixture())
    {
        // Both reports are granted by their form names; a test for another window of this module
        // would need its name added here.
        session.server.grant({QStringLiteral("AF_Relatorio_de_Ativo_Fixo"), QStringLiteral("AF_Relatorio_Valores_Depreciados_Periodo")}, {});
        // Company 3 stays outside the allowed ones, besides belonging to another group.
        session.server.allowCompanies({1, 2});
    }

    // "Imprimir" and the pages the preview received (none when it did not open).
    template <class W>
    vx::report::PageModel imprimir(W &w)
    {
        // Declared outside the handler because the pages must outlive the preview, which is closed
        // before this method returns.
        vx::report::PageModel paginas;
        Modals modals;
        // Registered before the click: the preview is modal, so the handler has to be waiting when
        // it opens and runs while click() is still in progress. Capturing the local by reference
        // is therefore valid.
        modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
            EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
            paginas = p.model();
            // Closes the preview so that the modal loop ends and click() can return; without it
            // the test would hang.
            reject(p);
        });
        click(w.btnImprimir);
        modals.verify();
        return paginas;
    }

    // Opens the asset listing with a base date. An invalid date leaves the field as the window
    // opened it, which is how the missing base date is tested.
    std::unique_ptr<TfrmAF_Relatorio_de_Ativo_Fixo> relacao(const QDate &base)
    {
        auto w = abrir<TfrmAF_Relatorio_de_Ativo_Fixo>();
        if (base.isValid())
            w->edtData_Base->setDate(base);
        return w;
    }

    // Holds the clock still for the whole test, because the report prints its time of issue and
    // the test compares it to the second.
    FixedClock relogio{QDateTime(QDate(2024, 6, 10), QTime(10, 0))};
};

// The asset numbers in printed order, page after page, so a filter can be checked without knowing
// where the pages break.
QStringList ids(const vx::report::PageModel &paginas)
{
    QStringList todos;
    for (const vx::report::Page &p : paginas.pages())
        todos += p.texts(QStringLiteral("qrdbID_Ativo_Fixo"));
    return todos;
}

} // namespace

TEST_F(RelatoriosAtivo, Relacao_ChecksInOrder)
{
    // An invalid date, written {}, means that the field is not touched.
    struct Caso {
        QDate base, inicial, final_;
        const char *mensagem;
    };
    // Each row breaks a single rule, so the message shows which check answered. In the second,
    // 10/02 is after 01/02 but both are before the base day. The last passes the date checks and
    // finds nothing: asset 26 was acquired on 01/03, one day before the range 02/03 to 05/03
    // begins.
    const Caso casos[] = {
        {{}, {}, {}, "É Obrigatório Informar a Data Base!!!"},
        {{2024, 3, 31}, {2024, 2, 10}, {2024, 2, 1}, "Data de Aquisição Inicial não pode ser Maior que a Final!!!"},
        {{2024, 3, 31}, {2024, 2, 10}, {2024, 4, 1}, "Data de Aquisição Final não pode ser Maior que a Data Base!!!"},
        {{2024, 3, 31}, {2024, 4, 1}, {}, "Data de Aquisição Inicial não pode ser Maior que a Data Base!!!"},
        {{2024, 3, 31}, {2024, 3, 2}, {2024, 3, 5}, "Não existem registros de Ativo Fixo a serem impressos com os parâmetros informados"},
    };
    for (const Caso &c : casos) {
        // A new window for each case, so dates from the previous one cannot carry over.
        auto w = relacao(c.base);
        EXPECT_EQ(w->windowTitle(), "Relação de Ativos");
        if (c.inicial.isValid())
            w->edtData_Inicial->setDate(c.inicial);
        if (c.final_.isValid())
            w->edtData_Final->setDate(c.final_);
        // The expectation comes before the click, since the message appears while the click is
        // being handled.
        messages.expect(Information, c.mensagem);
        Modals semPrevia; // no preview opens
        click(w->btnImprimir);
        messages.verify();
    }
}

TEST_F(RelatoriosAtivo, Relacao_ValuesAtTheEndOfTheBaseDay_ByGroup_WithTheirTotals)
{
    auto w = relacao(QDate(2024, 3, 31));
    const vx::report::PageModel paginas = imprimir(*w);
    // Stops the test here if the count is wrong, because the following lines read page 0.
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    // 21 written off after the base day is listed, 22 written off on it and 23 acquired after it are not;
    // Informática before Máquinas, then by acquisition.
    EXPECT_EQ(p.texts("qrdbID_Ativo_Fixo"), QStringList({"21", "20", "26"}));
    EXPECT_EQ(p.text("qrlTitulo"), "Relação de Ativos Fixos");
    EXPECT_EQ(p.text("qrdbNome_Fantasia_Empresa"), "Matriz");
    // The receipt number is taken from the remarks: "AR: 000123 prensa nova" gives 000123, while
    // the remarks of 21 and 26 hold none and leave the column blank.
    EXPECT_EQ(p.texts("qrdbRecebimento"), QStringList({"", "000123", ""}));
    EXPECT_EQ(p.texts("qrdbIdentificador"), QStringList({"0000021", "0000020", "0000026"}));
    EXPECT_EQ(p.texts("qrdbData_da_Baixa"), QStringList({"15/04/2024", "", ""}));
    EXPECT_EQ(p.texts("qrdbDescricao_Departamento"), QStringList({"TI", "Expedição", "Expedição"}));
    EXPECT_EQ(p.texts("qrdbGrupo"), QStringList({"Informática", "Máquinas"}));

    // Must be the same day as the window's base date, in the form used by the movement table.
    const QString ate = QStringLiteral("2024-03-31");
    // With types 1 and 8 as entries, 9 as a write-down and 2 as depreciation, asset 20 comes to
    // 1000 + 200 - 50 - 20 = 1130.
    const Valores v20 = valores(20, ate), v21 = valores(21, ate), v26 = valores(26, ate);
    EXPECT_EQ(p.texts("qrdbValores_Movimento_Entrada"), QStringList({dinheiro(v21.entradas), dinheiro(v20.entradas), dinheiro(v26.entradas)}));
    EXPECT_EQ(p.texts("qrdbValores_Movimento_Saida"), QStringList({dinheiro(v21.baixas), dinheiro(v20.baixas), dinheiro(v26.baixas)}));
    EXPECT_EQ(p.texts("qrdbValor_Depreciado"), QStringList({dinheiro(v21.depreciado), dinheiro(v20.depreciado), dinheiro(v26.depreciado)}));
    EXPECT_EQ(p.texts("qrdbValor_Atual_Bem"), QStringList({dinheiro(v21.atual), dinheiro(v20.atual), dinheiro(v26.atual)}));
    // A literal, so this figure does not rest on valores(): 10 from 29/02 plus 10 from 31/03.
    EXPECT_EQ(p.texts("qrdbValor_Depreciado")[1], "20,00") << "the depreciation of 01/04 is after the base day";

    // The group footers, then the whole report.
    EXPECT_EQ(p.texts("qrlTotal_Grupo"), QStringList({"Total Informática:", "Total Máquinas:"}));
    // The decimals are added first and formatted once; the printed texts could not be summed.
    EXPECT_EQ(p.texts("qrsGrupo_Valor_Atual_Bem"), QStringList({dinheiro(v21.atual), dinheiro(v20.atual + v26.atual)}));
    // These come from the acquisition value on the asset's record, not from its movements: 1000 +
    // 400,50 = 1.400,50 for Máquinas. Asset 20's manual entry of 200 is therefore not in this
    // total.
    EXPECT_EQ(p.texts("qrsGrupo_Valor_Aquisicao"), QStringList({"500,00", "1.400,50"}));
    EXPECT_EQ(p.text("qrlTotal_Geral"), "Total Geral");
    EXPECT_EQ(p.text("qrsGeral_Valor_Aquisicao"), "1.900,50");
    EXPECT_EQ(p.text("qrsGeral_Valores_Movimento_Entrada"), dinheiro(v20.entradas + v21.entradas + v26.entradas));
    EXPECT_EQ(p.text("qrsGeral_Valores_Movimento_Saida"), dinheiro(v20.baixas + v21.baixas + v26.baixas));
    EXPECT_EQ(p.text("qrsGeral_Valor_Depreciado"), dinheiro(v20.depreciado + v21.depreciado + v26.depreciado));
    EXPECT_EQ(p.text("qrsGeral_Valor_Atual_Bem"), dinheiro(v20.atual + v21.atual + v26.atual));
    EXPECT_EQ(p.text("qrlResponsavel"), "Responsável Impressão: Marta Lima");
    EXPECT_EQ(p.text("qrsData_Hora"), "10/06/2024 10:00:00");

    // The next day: 01/04's depreciation and the acquisition of 23 count.
    w->edtData_Base->setDate(QDate(2024, 4, 1));
    // Printed again from the same window, which shows that a changed base date is taken up without
    // reopening it.
    const vx::report::PageModel seguinte = imprimir(*w);
    ASSERT_EQ(seguinte.pageCount(), 1);
    // 23 comes last because it belongs to Máquinas and has the latest acquisition there.
    EXPECT_EQ(seguinte.page(0).texts("qrdbID_Ativo_Fixo"), QStringList({"21", "20", "26", "23"}));
    // Now three depreciations of 10 count, so the value goes from 20 to 30.
    EXPECT_EQ(seguinte.page(0).texts("qrdbValor_Depreciado")[1], dinheiro(valores(20, QStringLiteral("2024-04-01")).depreciado));
}

TEST_F(RelatoriosAtivo, Relacao_EveryBranch_OneCompanyPerPage)
{
    auto w = relacao(QDate(2024, 3, 31));
    w->chkListar_Todas_Filiais->setChecked(true);
    const vx::report::PageModel paginas = imprimir(*w);
    // Both pages are read below, so a missing second page must end the test here.
    ASSERT_EQ(paginas.pageCount(), 2) << "company 3 is of another group";
    EXPECT_EQ(paginas.page(0).text("qrdbNome_Fantasia_Empresa"), "Matriz");
    EXPECT_EQ(paginas.page(0).texts("qrdbID_Ativo_Fixo"), QStringList({"21", "20", "26"}));
    EXPECT_EQ(paginas.page(1).text("qrdbNome_Fantasia_Empresa"), "Filial");
    EXPECT_EQ(paginas.page(1).texts("qrdbID_Ativo_Fixo"), QStringList({"24"}));
    // The branch's Máquinas are a group of their own; the grand total spans both companies.
    EXPECT_EQ(paginas.page(1).texts("qrsGrupo_Valor_Atual_Bem"), QStringList({dinheiro(valores(24).atual)}));
    vx::Decimal total;
    // The assets listed on the two pages. 22 was written off on the base day, 23 was acquired
    // later and 25 belongs to the other group, so none of them may enter the grand total.
    for (int ativo : {20, 21, 24, 26})
        total += valores(ativo, QStringLiteral("2024-03-31")).atual;
    EXPECT_EQ(paginas.page(1).text("qrsGeral_Valor_Atual_Bem"), dinheiro(total));
}

TEST_F(RelatoriosAtivo, Relacao_Filters)
{
    // A filter to set on a fresh window and the assets that must remain, in the order of the
    // report rather than by number.
    struct Caso {
        const char *descricao;
        std::function<void(TfrmAF_Relatorio_de_Ativo_Fixo &)> filtro;
        QStringList listados;
    };
    // Asset 21 was acquired on 01/02/2024 and appears under both "from" and "up to" that day,
    // which pins both limits as inclusive. The listing without filters is 21, 20, 26, so each case
    // leaves at least one asset out.
    const Caso casos[] = {
        {"group", [](auto &w) { chooseInCombo(w.dblkpGrupo, QStringLiteral("Máquinas")); }, {"20", "26"}},
        {"subgroup",
         [](auto &w) {
             // The group goes first because the subgroup list depends on it; "Computadores" is
             // offered only under Informática.
             chooseInCombo(w.dblkpGrupo, QStringLiteral("Informática"));
             chooseInCombo(w.dblkpSubGrupo, QStringLiteral("Computadores"));
         },
         {"21"}},
        {"department", [](auto &w) { chooseInCombo(w.dblkpDepartamento, QStringLiteral("TI")); }, {"21"}},
        {"acquired from", [](auto &w) { w.edtData_Inicial->setDate(QDate(2024, 2, 1)); }, {"21", "26"}},
        {"acquired up to the whole day", [](auto &w) { w.edtData_Final->setDate(QDate(2024, 2, 1)); }, {"21", "20"}},
    };
    for (const Caso &c : casos) {
        auto w = relacao(QDate(2024, 3, 31));
        c.filtro(*w);
        // The description is added to a failure, as all cases share this one line.
        EXPECT_EQ(ids(imprimir(*w)), c.listados) << c.descricao;
    }

    // A product chosen; the search closed without a choice clears it.
    auto w = relacao(QDate(2024, 3, 31));
    // The search window belongs to the stock module. It is known here only by its class name and
    // by Qt properties, so the test does not need that window's header.
    JanelaSubstituta procura(QStringLiteral("TfrmCE_Procura_Produto"));
    // Runs one product search: a positive number is chosen and accepted, and 0 closes the window
    // without a choice.
    const auto produto = [&](int escolhido) {
        Modals modals;
        modals.expect("TfrmCE_Procura_Produto", [escolhido](QWidget &p) {
            // The listing has to ask for this restriction before it opens the search, as the
            // handler already sees the property.
            EXPECT_TRUE(p.property("Somente_Materiais_Improdutivos").toBool());
            // Set before accept(), so the choice is in place when the listing reads it after the
            // window closes.
            if (escolhido > 0)
                p.setProperty("ID_Produto_Selecionado", escolhido);
            if (escolhido > 0)
                accept(p);
            else
                reject(p);
        });
        click(w->btnProduto);
        modals.verify();
    };
    produto(6102);
    EXPECT_EQ(w->edtDescricao_Produto->text(), "NOTEBOOK");
    // Asset 22 is a notebook as well, but it was written off on the base day, so only 21 is left.
    EXPECT_EQ(ids(imprimir(*w)), QStringList({"21"}));
    produto(0);
    // Zero stands for no product, and the three assets are listed again below. If the old number
    // stayed, the report would go on filtering by a product that the window no longer shows.
    EXPECT_EQ(w->ID_Produto_Selecionado, 0);
    EXPECT_TRUE(w->edtDescricao_Produto->text().isEmpty());
    EXPECT_EQ(ids(imprimir(*w)).size(), 3);

    // Clearing the group empties the subgroups.
    chooseInCombo(w->dblkpGrupo, QStringLiteral("Máquinas"));
    EXPECT_EQ(coluna(w->cdsAF_SubGrupo, QStringLiteral("Descricao_SubGrupo_Ativo_Fixo")), QStringList({"Prensas"}));
    // The key is emptied and the change handler called directly, so the subgroups are reloaded for
    // a group that is no longer set.
    w->dblkpGrupo->setKeyValue(vx::Value());
    w->dblkpGrupoChange();
    EXPECT_TRUE(coluna(w->cdsAF_SubGrupo, QStringLiteral("Descricao_SubGrupo_Ativo_Fixo")).isEmpty());
}

// ---- The month's depreciations ----

TEST_F(RelatoriosAtivo, Depreciados_OpenYears_AllTheirMonths_TheMonthsRows)
{
    auto w = abrir<TfrmAF_Relatorio_Valores_Depreciados_Periodo>();
    EXPECT_EQ(w->windowTitle(), "Relatório de Valores Depreciados por Período");
    // 2023 is in the table but marked as not available, so it is not offered.
    EXPECT_EQ(coluna(w->cdsCT_Ano, QStringLiteral("Ano")), QStringList({"2024"}));

    // Without a month nothing is found.
    messages.expect(Information, "Não existem Ativos Fixos Depreciados no período");
    click(w->btnImprimir);
    messages.verify();

    chooseInCombo(w->dblkpAno, QStringLiteral("2024"));
    // Unlike the years, the months are not limited by availability: March is marked 'N' and is
    // still listed.
    EXPECT_EQ(coluna(w->cdsCT_Ano_Mes, QStringLiteral("Mes")), QStringList({"2", "3", "4"})) << "closed months too";
    // Chosen by name, while the dataset holds the month's number, 3.
    chooseInCombo(w->dblkpMes, QStringLiteral("Março"));
    const vx::report::PageModel paginas = imprimir(*w);
    ASSERT_EQ(paginas.pageCount(), 1);
    const vx::report::Page &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlTitulo"), "Relatório de Valores Depreciados no Período");
    EXPECT_EQ(p.text("qrlRazao_Social_Empresa"), "Vandrelux Matriz Ltda");
    // The current company's, by product; 24 is the branch's.
    EXPECT_EQ(p.texts("qrdbIdentificador"), QStringList({"0000021", "0000020", "0000026"}));
    // Equal products follow each other, which leaves 20 before 26.
    EXPECT_EQ(p.texts("qrdbDescricao_Produto"), QStringList({"NOTEBOOK", "PRENSA HIDRÁULICA", "PRENSA HIDRÁULICA"}));
    EXPECT_EQ(p.texts("qrdbData_do_Movimento"), QStringList({"31/03/2024", "31/03/2024", "31/03/2024"}));
    EXPECT_EQ(p.texts("qrdbValor_do_Movimento"), QStringList({"25,25", "10,00", "3,34"}));
    EXPECT_EQ(p.texts("qrdbPropriedade_Atual"), QStringList({"Escritório", "Oficina", "Oficina"}));
    // The current value over every movement, April's depreciation of 20 included.
    EXPECT_EQ(p.texts("qrdbValor_Atual_do_Bem")[1], vx::formatFloat(QStringLiteral("#,###,##0.00"), valores(20).atual));
    EXPECT_EQ(p.text("qrlTotal_Periodo"), "Total Período:");
    // 25,25 + 10,00 + 3,34, the movements of March alone.
    EXPECT_EQ(p.text("qrsTotal_Periodo"), "38,59");
    EXPECT_EQ(p.text("qrlEmissao"), "Emissão");

    // February: the leap day's.
    chooseInCombo(w->dblkpMes, QStringLiteral("Fevereiro"));
    // 20's movement of 29/02 is the only depreciation in February, so a period ending on the 28th
    // would find nothing. The year stays chosen from before.
    EXPECT_EQ(imprimir(*w).page(0).texts("qrdbIdentificador"), QStringList({"0000020"}));
}

// ---- The demo ----

class DemoAtivos : public ::testing::Test {
protected:
    // These tests run on the demo's data instead of the fixture above, with a session of their
    // own. The members exist before the constructor's body runs, so the demo can be loaded there.
    DemoAtivos() { session.loadDemo(1); }
    ClientSession session{QString()};
    Messages messages;
};

TEST_F(DemoAtivos, BothReportsShowRows_AndThePickerOffersTheAssetOfEntries1200)
{
    // The windows are locals with the session's main window as parent. They are destroyed at the
    // end of the test, before the fixture's session, so the parent never deletes them.
    TfrmAF_Relatorio_de_Ativo_Fixo relacao(&session.main());
    showWindow(&relacao);
    relacao.edtData_Base->setDate(QDate(2024, 4, 30));
    Modals modals;
    vx::report::PageModel paginas;
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        paginas = p.model();
        reject(p);
    });
    click(relacao.btnImprimir);
    modals.verify();
    ASSERT_GE(paginas.pageCount(), 1);
    // Only lower limits are checked for the demo, so assets can be added to it without breaking
    // the test.
    EXPECT_GE(paginas.page(0).texts("qrdbID_Ativo_Fixo").size(), 3);
    // Shows that depreciation reaches the grand total, and not merely that rows are printed.
    EXPECT_NE(paginas.page(0).text("qrsGeral_Valor_Depreciado"), "0,00");

    TfrmAF_Relatorio_Valores_Depreciados_Periodo depreciados(&session.main());
    showWindow(&depreciados);
    chooseInCombo(depreciados.dblkpAno, QStringLiteral("2024"));
    chooseInCombo(depreciados.dblkpMes, QStringLiteral("Fevereiro"));
    // The same Modals object takes a second expectation once the first has been verified, and the
    // pages of the first report are replaced.
    modals.expect<vx::report::ReportPreview>("ReportPreview", [&](vx::report::ReportPreview &p) {
        paginas = p.model();
        reject(p);
    });
    click(depreciados.btnImprimir);
    modals.verify();
    ASSERT_EQ(paginas.pageCount(), 1);
    EXPECT_GE(paginas.page(0).texts("qrdbIdentificador").size(), 2);

    // The first item of the demo's invoice request sells product 4.
    TfrmAF_Procura_Ativo_Fixo picker(&session.main());
    // Set before the window is shown, so that the product is known by the time the picker is on
    // screen.
    picker.setProperty("ID_Produto", 4);
    showWindow(&picker);
    // locate() also moves the dataset to the row found, and the next line reads that row; hence
    // the ASSERT, as a failed search would leave some other row current.
    ASSERT_TRUE(picker.cdsAtivos.locate(QStringLiteral("Identificador"), vx::Value(QStringLiteral("0000107"))));
    // Comparing a floating-point value for equality works here because 1200 is a whole number and
    // is held exactly.
    EXPECT_EQ(picker.cdsAtivos.fieldByName(QStringLiteral("Entradas"))->asFloat(), 1200.0);
}
