// The product search: the select it builds from the filters, in picker and filter mode, the
// rows it finds, the lot filter, the checks of "Filtrar", both layouts, and the new product
// it hands to the product register.

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Procura_Produto.h"
#include "client/stock/UfrmCE_Produto.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "client/shell/UfrmMain.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

using namespace vx::test;

namespace {

// Each product differs from 77 in what one filter looks at: 78 in thickness and a null pickled
// flag, 79 in being pickled and wider, 80 in availability, 83 in quality. 81 and 82 differ from
// each other by the apostrophe alone, which SQL needs doubled. Type 20 belongs to company 2 while
// the other types belong to company 1. Tests name the expected ids literally, so a new row with
// type 10 and thickness 1.50 can change several expected lists at once.
const QString kProcuraProdutoFixture = QStringLiteral(R"(
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES
  (1, 'Laminados a Frio'), (6, 'Sucatas'), (7, 'Não Produtivos');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'Chapa Fina'), (11, 1, 1, 12, 'Corte de Chapa'), (70, 1, 7, 12, 'Material de Consumo'),
  (60, 1, 6, 9, 'Sucata de Terceiros'), (20, 2, 1, 1, 'Chapa da Filial');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Espessura, Largura, ID_Qualidade_Material,
                        Material_Decapado, Produto_Disponivel, Codigo_Classif_Fiscal) VALUES
  (77, 1, 10, 'CHAPA 1,50', 1.50, 1200, 5, 'N', 'S', 720),
  (78, 1, 10, 'CHAPA 2,00', 2.00, 1200, 5, NULL, 'S', 720),
  (79, 1, 10, 'CHAPA DECAPADA 1,50', 1.50, 1500, 5, 'S', 'S', 721),
  (80, 1, 10, 'CHAPA ANTIGA 1,50', 1.50, 1200, 5, 'N', 'N', 720),
  (81, 1, 70, 'LUVA O''BRIEN', 0, 0, NULL, 'N', 'S', NULL),
  (82, 1, 70, 'LUVA OBRIEN', 0, 0, NULL, 'N', 'S', NULL),
  (83, 1, 10, 'CHAPA SAE 1020 1,50', 1.50, 1200, 6, 'N', 'S', 720);
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (5, 1, 'SAE 1008'), (6, 1, 'SAE 1020');
INSERT INTO CQ_Qualidade_Material_SubGrupo (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material_Grupo) VALUES (1, 3), (2, 4);
INSERT INTO CQ_Qualidade_Material_SubGrupo_Material (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material) VALUES (1, 5), (2, 6);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'A', 12, 77, 'LOTE DA CHAPA 1,50');
)");

// Kept apart from the product rows because it is a right, not stock data: with it the search
// offers the menu for a new product, and the last test deletes it again to see the menu go.
const QString kComportamento35 =
    QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                   "VALUES (1, 1, 35, 'S');");

// The whole select when a lot was found: company and the lot's product, with no type, dimension,
// pickled or availability condition. Picker mode adds its order clause to the end, so the tests
// append that part themselves.
const QString kSentencaDoLote =
    QStringLiteral("Select A.*  From CE_Produto A  Where A.ID_Empresa = 1 and A.ID_Produto = 77");

class ProcuraProduto : public RegistroTeste {
protected:
    // Both scripts reach the base class as one string, so the right for behaviour 35 is in place
    // from the start of each test.
    ProcuraProduto() : RegistroTeste(kProcuraProdutoFixture + kComportamento35) { session.server.grant({"CE"}); }

    // A search owned by the main window, shown (not modal) in the given mode.
    std::unique_ptr<TfrmCE_Procura_Produto> abrir(bool comGrade, const std::function<void(TfrmCE_Procura_Produto &)> &antes = {})
    {
        // The main window is the Qt parent, but the returned pointer destroys the search when it
        // leaves the test's scope. That happens before the session goes, and Qt then removes the
        // window from its parent's children, so it is not deleted twice.
        auto w = std::make_unique<TfrmCE_Procura_Produto>(&session.main());
        w->Procura_Com_Grid = comGrade;
        // Runs before the window is shown, so suggestions and mode flags set here are already in
        // place when the controls are filled and laid out. An empty std::function tests false;
        // calling it would throw.
        if (antes)
            antes(*w);
        showWindow(w.get());
        return w;
    }

    // Types a range the way a user does. Leaving the start field copies its value into an empty
    // end field, so the end is typed afterwards and replaces the copy. A default QString is null
    // and keeps that copy, whereas a non-null empty string would clear the end.
    static void dimensao(TfrmCE_Procura_Produto &w, int d, const QString &inicial, const QString &final = {})
    {
        replaceText(w.edtInicial[std::size_t(d)], inicial);
        leave(w.edtInicial[std::size_t(d)]);
        if (!final.isNull())
            replaceText(w.edtFinal[std::size_t(d)], final);
    }
};

} // namespace

// The other filters are set so that they would spoil the result if they were still applied:
// product 77 is not pickled, yet the pickled choice is "Sim". Finding 77 therefore shows that a
// found lot replaces the other conditions instead of being added to them.
TEST_F(ProcuraProduto, LoteEncontrado_SelecionaSomenteOProdutoDoLote_EmAmbosOsModos)
{
    for (const bool comGrade : {true, false}) {
        SCOPED_TRACE(comGrade ? "picker" : "filter");
        auto w = abrir(comGrade);
        escolher(w->dblkpTipo_Produto, "Chapa Fina");
        dimensao(*w, TfrmCE_Procura_Produto::Largura, "1200");
        w->rgDecapOleado->choose(0);
        // The field is not left explicitly before "Filtrar", so the click itself has to end with
        // the lot normalised and looked up; the text checked below is the padded one.
        typeText(w->edtLote, "a12");
        click(w.get(), "btnFiltrar");
        // Picker mode runs the select in its own dataset and stays open for a choice. Filter mode
        // closes as accepted and hands the select itself to the caller, also as a property.
        if (comGrade) {
            EXPECT_EQ(w->Sentenca_SQL_Filtro_de_Produtos, kSentencaDoLote + " Order By Descricao_Produto");
            EXPECT_EQ(w->cdsCE_Produto.commandText(), w->Sentenca_SQL_Filtro_de_Produtos);
            EXPECT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"77"}));
            EXPECT_TRUE(w->isVisible());
        } else {
            EXPECT_EQ(w->Sentenca_SQL_Filtro_de_Produtos, kSentencaDoLote);
            EXPECT_EQ(w->result(), QDialog::Accepted);
            EXPECT_EQ(w->property("Sentenca_SQL_Filtro_de_Produtos").toString(), kSentencaDoLote);
        }
        EXPECT_EQ(w->edtLote->text(), "A000012");
        // No group was chosen by hand: group 1 follows from type 10, "Chapa Fina".
        EXPECT_EQ(w->ID_Grupo_Produto_Selecionado, 1);
    }
}

// The grid shows the product and its fiscal classification under their captions, not the
// other columns the search reads.
TEST_F(ProcuraProduto, GradeMostraProdutoEClassificacao_NuncaOsNomesDasColunas)
{
    auto w = abrir(true);
    typeText(w->edtLote, "a12");
    click(w.get(), "btnFiltrar");
    ASSERT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"77"}));
    QStringList titulos;
    const QHeaderView *cabecalho = w->gridSelecao_Produtos->horizontalHeader();
    // Hidden sections still count as model columns, so they must be skipped here; otherwise the
    // captions of columns the user never sees would be in the list.
    for (int c = 0; c < w->gridSelecao_Produtos->model()->columnCount(); ++c)
        if (!cabecalho->isSectionHidden(c))
            titulos << w->gridSelecao_Produtos->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, QStringList({"Produto", "Classificação Fiscal"}));
    EXPECT_NE(w->cdsCE_Produto.findField("Produto_Disponivel"), nullptr) << "the other columns are still read";
}

TEST_F(ProcuraProduto, Filtros_EncontramAsLinhasCertas)
{
    auto w = abrir(true, [](TfrmCE_Procura_Produto &p) {
        p.Produto_Sugerido.ID_Tipo_Produto = 10; // the group comes from the type
        p.Produto_Sugerido.ID_Qualidade_Material = 5;
        p.Produto_Sugerido.Descricao_Qualidade_Material = "SAE 1008";
    });
    // The suggestion gave no group, yet the lookup shows group 1, found through type 10.
    EXPECT_EQ(w->dblkpGrupo_Produto->displayValue(), "Laminados a Frio");
    EXPECT_EQ(w->dblkpTipo_Produto->displayValue(), "Chapa Fina");
    EXPECT_EQ(w->editDescricao_Qualidade->text(), "SAE 1008");
    // -1 means no choice, so the pickled flag does not filter and the first search below finds
    // both 77 (not pickled) and 79 (pickled).
    EXPECT_EQ(w->rgDecapOleado->itemIndex(), -1);

    // The thousands-separator key types the decimal comma: 1,5 is 1.5 in the select.
    replaceText(w->edtInicial[TfrmCE_Procura_Produto::Espessura], "");
    // The end must be empty before the start is left, since the start is copied only into an empty
    // end.
    replaceText(w->edtFinal[TfrmCE_Procura_Produto::Espessura], "");
    typeText(w->edtInicial[TfrmCE_Procura_Produto::Espessura], "1.5");
    EXPECT_EQ(w->edtInicial[TfrmCE_Procura_Produto::Espessura]->text(), "1,5");
    leave(w->edtInicial[TfrmCE_Procura_Produto::Espessura]);
    // Leaving the start formats the copy: 1,5 becomes 01,50, with two digits before the comma.
    EXPECT_EQ(w->edtFinal[TfrmCE_Procura_Produto::Espessura]->text(), "01,50");
    click(w.get(), "btnFiltrar");
    // The screen shows a decimal comma, but the select needs a point. Start and end are equal
    // here, so 78 with its 2.00 falls outside the range.
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.contains(" and (A.Espessura Between 1.5 and 1.5)"));
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.contains(" and A.Produto_Disponivel = 'S'"));
    // The unavailable 80 and the other quality's 83 are left out.
    EXPECT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"77", "79"}));

    // "Não" matches the oiled products, null included; "Sim" the pickled ones.
    replaceText(w->edtFinal[TfrmCE_Procura_Produto::Espessura], "2");
    // With the end raised to 2 the range is 1.5 to 2, which lets 78 in. Its pickled flag is null,
    // and a plain comparison with 'N' would lose it.
    w->rgDecapOleado->choose(1);
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"77", "78"}));
    w->rgDecapOleado->choose(0);
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"79"}));

    // Choosing a row: its fiscal classification, and the outputs as properties.
    selectRow(w->gridSelecao_Produtos, 0);
    // The double click acts on the current row, so the row has to be selected first. The dataset
    // stays on the chosen record, which the last check reads as 79.
    doubleClickCurrent(w->gridSelecao_Produtos);
    EXPECT_TRUE(w->Selecao_Efetuada);
    EXPECT_EQ(w->Codigo_Classificacao_Fiscal, 721);
    EXPECT_TRUE(w->property("Selecao_Efetuada").toBool());
    EXPECT_EQ(w->cdsCE_Produto.fieldByName("ID_Produto")->asInteger(), 79);
}

// The same type without a quality is refused in picker mode but accepted here. Of the products of
// type 10, 78 fails on thickness and 79 on being pickled; 80 stays although unavailable, and 83
// because no quality was given.
TEST_F(ProcuraProduto, ModoFiltro_EncontraTambemOsIndisponiveis_SemOrdenacao)
{
    auto w = abrir(false);
    escolher(w->dblkpTipo_Produto, "Chapa Fina");
    dimensao(*w, TfrmCE_Procura_Produto::Espessura, "1,5");
    w->rgDecapOleado->choose(1);
    click(w.get(), "btnFiltrar");
    EXPECT_FALSE(w->Sentenca_SQL_Filtro_de_Produtos.contains("Produto_Disponivel"));
    EXPECT_FALSE(w->Sentenca_SQL_Filtro_de_Produtos.contains("Order By"));
    vx::ClientDataSet produtos;
    // The select comes without an order so that the caller can append its own, as done here; this
    // also makes the row order predictable for the comparison.
    Abrir_Tabela(produtos, "SCE", "dspCE_Produto", w->Sentenca_SQL_Filtro_de_Produtos + " Order By ID_Produto");
    EXPECT_EQ(coluna(produtos, "ID_Produto"), QStringList({"77", "80", "83"}));
}

TEST_F(ProcuraProduto, Descricao_ComAspas_EncontraLiteralmente)
{
    auto w = abrir(true);
    // Choosing group 7 swaps the fields on the open window: the description appears, while lot and
    // quality are hidden.
    escolher(w->dblkpGrupo_Produto, "Não Produtivos");
    EXPECT_TRUE(w->edtDescricao_Produto->isVisible());
    EXPECT_FALSE(w->edtLote->isVisible());
    EXPECT_FALSE(w->editDescricao_Qualidade->isVisible());
    // The mixed case is kept in the select and still finds 'LUVA O'BRIEN', so the match ignores
    // case. Product 82, without the apostrophe, would turn up if the quote were dropped instead of
    // doubled.
    typeText(w->edtDescricao_Produto, "O'Brien");
    click(w.get(), "btnFiltrar"); // group 7 needs no type
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.contains("A.Descricao_Produto like '%O''Brien%'"))
        << w->Sentenca_SQL_Filtro_de_Produtos.toStdString();
    EXPECT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"81"}));
}

TEST_F(ProcuraProduto, Filtrar_VerificacoesNaOrdem)
{
    auto w = abrir(true);
    // No type and no lot.
    messages.expect(Information, "Deve ser informado o Tipo do Produto!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    // The select is assigned only by a search that passed its checks, so an empty one shows that
    // "Filtrar" stopped at the message.
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.isEmpty());

    // Group 1 with a type, without quality: refused, the focus on the type.
    escolher(w->dblkpTipo_Produto, "Chapa Fina");
    // Thickness is filled in at both ends, the end by the copy, so quality is the one thing
    // missing even though the message names all three.
    dimensao(*w, TfrmCE_Procura_Produto::Espessura, "1,5");
    messages.expect(Information, "Tipo de produto exige que seja informado: Qualidade, Espessura Inicial e Espessura Final!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->dblkpTipo_Produto->hasFocus());
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.isEmpty());

    // A type of subgroup 12 needs no quality.
    escolher(w->dblkpTipo_Produto, "Corte de Chapa");
    click(w.get(), "btnFiltrar");
    EXPECT_FALSE(w->Sentenca_SQL_Filtro_de_Produtos.isEmpty());

    // The same with a found lot passes.
    w->Sentenca_SQL_Filtro_de_Produtos.clear();
    escolher(w->dblkpTipo_Produto, "Chapa Fina");
    typeText(w->edtLote, "A12");
    // Leaving the field looks the lot up before "Filtrar" is pressed. The product it finds then
    // lifts the demand for a quality that stopped the same type above.
    leave(w->edtLote);
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL_Filtro_de_Produtos, kSentencaDoLote + " Order By Descricao_Produto");
}

// With no type chosen the group has to be reached through the product's type, hence the subselect.
// It matches company as well as type, because type rows belong to a company.
TEST_F(ProcuraProduto, ModoFiltro_Grupo7SemTipo_SomenteEmpresaEGrupo)
{
    auto w = abrir(false);
    escolher(w->dblkpGrupo_Produto, "Não Produtivos");
    click(w.get(), "btnFiltrar");
    EXPECT_EQ(w->Sentenca_SQL_Filtro_de_Produtos,
              "Select A.*  From CE_Produto A  Where A.ID_Empresa = 1 and (Select T.ID_Grupo_Produto From CE_Tipo_Produto T "
              "Where T.ID_Empresa = A.ID_Empresa and T.ID_Tipo_Produto = A.ID_Tipo_Produto) = 7");
    EXPECT_EQ(w->ID_Grupo_Produto_Selecionado, 7);
}

TEST_F(ProcuraProduto, LarguraInicial_CopiadaParaAFinal_SomenteIntervaloCompletoFiltra)
{
    auto w = abrir(false);
    escolher(w->dblkpTipo_Produto, "Chapa Fina");
    // The copy into the end field is formatted with two decimals: 1200 becomes 1200,00.
    dimensao(*w, TfrmCE_Procura_Produto::Largura, "1200");
    EXPECT_EQ(w->edtFinal[TfrmCE_Procura_Produto::Largura]->text(), "1200,00");
    // A start of 0 counts as not given, so 0 to 1500 adds no condition on length, although its end
    // is filled.
    dimensao(*w, TfrmCE_Procura_Produto::Comprimento, "0", "1500");
    dimensao(*w, TfrmCE_Procura_Produto::Largura, "1200", "1300"); // an end already given stays
    // The end is still as typed, without decimals, because the helper does not leave that field.
    EXPECT_EQ(w->edtFinal[TfrmCE_Procura_Produto::Largura]->text(), "1300");
    click(w.get(), "btnFiltrar");
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.contains(" and (A.Largura Between 1200 and 1300)"));
    EXPECT_FALSE(w->Sentenca_SQL_Filtro_de_Produtos.contains("Comprimento"));
}

TEST_F(ProcuraProduto, Lote_NormalizadoProcuradoOuRecusado)
{
    auto w = abrir(true);
    // A lot is one series letter and a number: "a12" becomes "A" plus 12 padded to six digits. The
    // fixture's lot of series A, number 12, then leads to product 77.
    typeText(w->edtLote, "a12");
    leave(w->edtLote);
    EXPECT_EQ(w->edtLote->text(), "A000012");
    EXPECT_EQ(w->edtDescricao_Lote->text(), "LOTE DA CHAPA 1,50");
    EXPECT_EQ(w->ID_Produto_Lote, 77);

    messages.expect(Information, "Lote Inexistente");
    replaceText(w->edtLote, "b99");
    leave(w->edtLote);
    messages.verify();
    EXPECT_EQ(w->edtLote->text(), "B000099");
    // A lot that is not found must also clear what the previous one left behind; otherwise product
    // 77 would go on filtering under the text B000099.
    EXPECT_EQ(w->edtDescricao_Lote->text(), "");
    EXPECT_EQ(w->ID_Produto_Lote, 0);

    // "Filtrar" with the focus on an invalid lot: the message, the focus stays, no search.
    replaceText(w->edtLote, "A0");
    // "A0" has a series but the number zero, so it is refused as invalid, unlike B000099, which is
    // well formed but has no record.
    w->edtLote->setFocus();
    messages.expect(Information, "Lote Inválido!");
    click(w.get(), "btnFiltrar");
    messages.verify();
    EXPECT_TRUE(w->edtLote->hasFocus());
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.isEmpty());
}

TEST_F(ProcuraProduto, Qualidade_PelaArvore_SemDesfazerOGrupoEOTipo)
{
    // Takes the place of the quality tree under its class name. The search passes its inputs and
    // reads the answer through properties, so the test can play the tree by setting them.
    JanelaSubstituta arvore("TfrmArvore_de_Qualidades", "frmArvore_de_Qualidades");
    auto w = abrir(true);
    escolher(w->dblkpTipo_Produto, "Chapa Fina");
    Modals modals;
    modals.expect("frmArvore_de_Qualidades", [](QWidget &a) {
        EXPECT_EQ(a.property("ID_Empresa_do_Filtro").toInt(), 1);
        EXPECT_EQ(a.property("ID_Grupo_Produto").toInt(), 1);
        EXPECT_TRUE(a.property("Nao_Permitir_Selecao_de_Grupo").toBool()) << "picker mode: no quality group";
        // The three ids agree with the fixture: quality 6 is in subgroup 2, and subgroup 2 is in
        // group 4.
        a.setProperty("ID_Qualidade_Material_Grupo", 4);
        a.setProperty("ID_Qualidade_Material_SubGrupo", 2);
        a.setProperty("ID_Qualidade_Material", 6);
        a.setProperty("Descricao_Grupo_SubGrupo_ou_Qualidade", "SAE 1020");
        accept(a);
    });
    // The tree is modal, so the handler has to be registered before this click; it runs and closes
    // the tree while the click is still in progress.
    click(w->btnBuscar_Qualidade);
    modals.verify();
    EXPECT_EQ(w->ID_Grupo_de_Qualidade_Selecionada, 4);
    EXPECT_EQ(w->ID_Qualidade_Selecionada, 6);
    EXPECT_EQ(w->editDescricao_Qualidade->text(), "SAE 1020");
    EXPECT_EQ(w->dblkpTipo_Produto->displayValue(), "Chapa Fina");
    dimensao(*w, TfrmCE_Procura_Produto::Espessura, "1,5");
    click(w.get(), "btnFiltrar");
    // Quality 6 leaves 83 as the one product within thickness 1,5, where quality 5 would give 77
    // and 79.
    EXPECT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"83"}));
}

TEST_F(ProcuraProduto, Layouts_AlturasEDeslocamentoDosNaoProdutivos)
{
    // The expected numbers follow two offsets. The non-productive layout moves everything up by
    // 119: 560 to 441, 280 to 161, 292 to 173 and 244 to 125. Filter mode drops the 280 of the
    // grid area: 560 to 280 and 441 to 161. A change to one layout height therefore has to be
    // carried into the matching cases.
    struct Caso {
        bool comGrade, improdutivos;
        int altura, yGrade, yFiltrar;
    };
    for (const Caso c : {Caso{true, false, 560, 292, 244}, Caso{false, false, 280, 292, 244}, Caso{true, true, 441, 173, 125},
                         Caso{false, true, 161, 173, 125}}) {
        SCOPED_TRACE(testing::Message() << c.comGrade << c.improdutivos);
        // The flag has to be set before the window is shown, because the layout and the group list
        // checked below depend on it.
        auto w = abrir(c.comGrade, [&](TfrmCE_Procura_Produto &p) { p.Somente_Materiais_Improdutivos = c.improdutivos; });
        EXPECT_EQ(w->height(), c.altura);
        EXPECT_EQ(w->gridSelecao_Produtos->y(), c.yGrade);
        EXPECT_EQ(w->btnFiltrar->y(), c.yFiltrar);
        EXPECT_EQ(w->gridSelecao_Produtos->isVisible(), c.comGrade);
        EXPECT_EQ(w->grpDimensoes->isVisible(), !c.improdutivos);
        EXPECT_EQ(w->rgDecapOleado->isVisible(), !c.improdutivos);
        EXPECT_EQ(w->edtDescricao_Produto->isVisible(), c.improdutivos);
        // Only group 7 is offered to the non-productive search, group 7 never to the productive one.
        EXPECT_EQ(coluna(w->cdsCE_Grupo_Produto, "ID_Grupo_Produto"),
                  c.improdutivos ? QStringList({"7"}) : QStringList({"1", "6", "7"}));
    }
    // Without either flag all three groups are offered, as the loop checked; this flag takes out
    // group 7 and keeps the scrap group 6.
    auto produtivos = abrir(true, [](TfrmCE_Procura_Produto &p) { p.Somente_Materiais_Produtivos = true; });
    EXPECT_EQ(coluna(produtivos->cdsCE_Grupo_Produto, "ID_Grupo_Produto"), QStringList({"1", "6"}));
}

// Opens the search as a caller that knows just its class name would: the first callback sets the
// inputs as properties before the window opens, the second reads the outputs after it closes.
TEST_F(ProcuraProduto, PeloRegistro_EntradasPorPropriedades)
{
    Modals modals;
    modals.expect<TfrmCE_Procura_Produto>("TfrmCE_Procura_Produto", [](TfrmCE_Procura_Produto &w) {
        EXPECT_TRUE(w.Procura_Com_Grid);
        // The transfer company given by the caller replaces the current one as the filter. That is
        // why type 20, which belongs to company 2, can be displayed.
        EXPECT_EQ(w.ID_Empresa_do_Filtro, 2);
        EXPECT_EQ(w.dblkpTipo_Produto->displayValue(), "Chapa da Filial");
        EXPECT_EQ(w.edtInicial[TfrmCE_Procura_Produto::Largura]->text(), "1200,00");
        // The suggestion carries a lower-case "s" and still selects the first choice, "Sim".
        EXPECT_EQ(w.rgDecapOleado->itemIndex(), 0);
        w.reject();
    });
    TProduto sugestao;
    sugestao.ID_Grupo_Produto = 1;
    sugestao.ID_Tipo_Produto = 20;
    sugestao.Largura = 1200;
    sugestao.Material_Decapado = "s";
    // Starts as true so that the final check fails unless the output callback ran and read false
    // from the rejected window.
    bool selecionou = true;
    vx::WindowRegistry::instance().open(
        "TfrmCE_Procura_Produto", &session.main(),
        [&](QWidget &w) {
            w.setProperty("Procura_Com_Grid", true);
            w.setProperty("ID_Empresa_Fat_Transferencia", 2);
            // The whole product record travels in one QVariant, which works only for a type known
            // to Qt's meta-type system.
            w.setProperty("Produto_Sugerido", QVariant::fromValue(sugestao));
        },
        [&](QWidget &w) { selecionou = w.property("Selecao_Efetuada").toBool(); });
    EXPECT_FALSE(selecionou);
}

TEST_F(ProcuraProduto, NovoProduto_PedeOCadastroPreenchidoPelosFiltros)
{
    JanelaSubstituta cadastro("TfrmCE_Produto", "frmCE_Produto");
    for (const bool improdutivos : {false, true}) {
        SCOPED_TRACE(improdutivos);
        auto w = abrir(true, [&](TfrmCE_Procura_Produto &p) {
            p.Somente_Materiais_Improdutivos = improdutivos;
            p.Produto_Sugerido.ID_Tipo_Produto = improdutivos ? 70 : 10;
            p.Produto_Sugerido.Largura = improdutivos ? 0 : 1200;
            p.Produto_Sugerido.ID_Qualidade_Material = 5;
            p.Produto_Sugerido.Descricao_Qualidade_Material = "SAE 1008";
            p.Produto_Sugerido.Material_Decapado = "S";
        });
        // ASSERT ends the test here if the menu was not created, before its entry is used below.
        ASSERT_NE(w->PopupNovo, nullptr);
        EXPECT_EQ(w->mniNovo->text(), "Inserir Novo Produto");
        Modals modals;
        modals.expect("frmCE_Produto", [&](QWidget &c) {
            EXPECT_TRUE(c.property("Inserir_Novo_Produto").toBool());
            const TProduto p = c.property("Produto").value<TProduto>();
            // Both rounds suggest "S", but the non-productive search hands over "N", having no
            // visible pickled choice. The quality is passed on in both rounds, even though its
            // field is hidden in the second.
            EXPECT_EQ(p.Material_Decapado, improdutivos ? "N" : "S");
            EXPECT_EQ(p.ID_Tipo_Produto, improdutivos ? 70 : 10);
            EXPECT_EQ(p.Largura, improdutivos ? 0.0 : 1200.0);
            EXPECT_EQ(p.ID_Qualidade_Material, 5);
            EXPECT_EQ(p.Descricao_Qualidade_Material, "SAE 1008");
            reject(c);
        });
        w->mniNovo->trigger();
        modals.verify();
    }
}

TEST_F(ProcuraProduto, NovoProduto_OutraEmpresaRecusada_AtualAbreOCadastroComASugestao)
{
    // The current company is 1, so a search filtering company 2 must refuse a new product; no
    // register window is expected before the message.
    auto w = abrir(true, [](TfrmCE_Procura_Produto &p) { p.ID_Empresa_Fat_Transferencia = 2; });
    messages.expect(Information, "Inclusão não permitida pois o produto não pertence a empresa atual!");
    w->mniNovo->trigger();
    messages.verify();

    // This time the values come from the controls instead of a suggestion, and the real register
    // opens. No quality is chosen: the menu does not apply the demand with which "Filtrar" would
    // refuse this type.
    auto atual = abrir(true);
    escolher(atual->dblkpTipo_Produto, "Chapa Fina");
    dimensao(*atual, TfrmCE_Procura_Produto::Espessura, "1,5");
    dimensao(*atual, TfrmCE_Procura_Produto::Largura, "1200");
    atual->rgDecapOleado->choose(0);
    Modals modals;
    modals.expect<TfrmCE_Produto>("TfrmCE_Produto", [](TfrmCE_Produto &cadastro) {
        // The register is already inserting when it appears, with the filter values in its fields:
        // the text 1,5 arrives as the decimal 1.5, and the pickled choice as "S" with its radio
        // button checked.
        EXPECT_EQ(cadastro.cdsCE_Produto.state(), vx::DataSetState::Insert);
        EXPECT_EQ(cadastro.cdsCE_Produto.fieldByName("ID_Tipo_Produto")->asInteger(), 10);
        EXPECT_EQ(cadastro.cdsCE_Produto.fieldByName("Espessura")->asDecimal(), vx::Decimal::fromString(u"1.5"));
        EXPECT_EQ(cadastro.cdsCE_Produto.fieldByName("Largura")->asDecimal(), vx::Decimal(1200));
        EXPECT_EQ(cadastro.cdsCE_Produto.fieldByName("Material_Decapado")->asString(), "S");
        EXPECT_TRUE(cadastro.rdbtnDecapado_Sim->isChecked());
    });
    atual->mniNovo->trigger();
}

TEST_F(ProcuraProduto, SemMenuDeNovoProduto_NoCadastroDeProdutosOuSemComportamento35)
{
    // A plain dialog is enough, because the search recognises the product register by its owner's
    // object name. Behaviour 35 is still granted here, so the owner alone suppresses the menu.
    QDialog registro(&session.main());
    registro.setObjectName("frmCE_Produto");
    // Declared after its parent so that it is destroyed first; in the reverse order the parent
    // would try to delete an object that lives on the stack.
    TfrmCE_Procura_Produto peloCadastro(&registro);
    EXPECT_EQ(peloCadastro.PopupNovo, nullptr);
    EXPECT_EQ(peloCadastro.contextMenuPolicy(), Qt::NoContextMenu);

    // The right has to be gone before the next search is constructed, because the menu is decided
    // in the constructor: neither window in this test is ever shown.
    session.server.exec("DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 35;");
    TfrmCE_Procura_Produto semDireito(&session.main());
    EXPECT_EQ(semDireito.PopupNovo, nullptr);
}
