// The quotations' product search: the companies by representative, links or behaviour 12 (or
// the access message), the suggested product's filter, the "from" → "to" copy and the point in
// "Between", the quality requirement and what lifts it, the description layout, the company
// change, the quality tree's inputs and the pick.

#include "client/quality/UfrmArvore_de_Qualidades.h"
#include "client/sales/UfrmVD_Cotacao_Busca_Produto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVariantMap>

using namespace vx::test;

namespace {

// Representatives 7 and 8 share a CNPJ across companies 1 and 2, as 9 and 10 do across 1 and 3.
// User 5 may enter companies 1 and 3 but not 2. Products 46 to 49 and 51 each miss the suggested
// product 45 by one trait: thickness, quality, pickling, availability or company.
const QString kBuscaProdutoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Nome_Fantasia_Empresa) VALUES (1, 55, 'Matriz'), (2, 55, 'Filial'), (3, 55, 'Terceira');
INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, CNPJ_CPF_Representante) VALUES
  (7, 1, 'Sul Repr.', '11222333000181'), (8, 2, 'Sul Repr. Filial', '11222333000181'), (9, 1, 'Norte Repr.', '99888777000166'),
  (10, 3, 'Norte Repr. Terceira', '99888777000166');
INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 5, 'S'), (3, 5, 'S'), (2, 5, 'N');
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES
  (1, 'Laminados a Frio'), (6, 'Subprodutos e Sucatas'), (7, 'Materiais Não Produtivos');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto) VALUES
  (10, 1, 1, 1, 'Chapa Laminada a Frio'), (11, 1, 1, 12, 'Serviço de Corte'), (30, 1, 6, 9, 'Sucata'),
  (50, 2, 1, 1, 'Chapa Laminada a Frio');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES
  (1, 1, 'SAE 1008'), (2, 1, 'SAE 1020');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Espessura, Largura, Comprimento, Base, Aba,
  Abinha, Diametro, ID_Qualidade_Material, Material_Decapado, Produto_Disponivel, Codigo_Classif_Fiscal) VALUES
  (45, 1, 10, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.5, 1200, 3000, 0, 0, 0, 0, 1, 'N', 'S', 7208),
  (46, 1, 10, 'CHAPA SAE 1008 2,00 X 1200,00 X 3000,00', 2, 1200, 3000, 0, 0, 0, 0, 1, 'N', 'S', 7209),
  (47, 1, 10, 'CHAPA SAE 1020 1,50 X 1200,00 X 3000,00', 1.5, 1200, 3000, 0, 0, 0, 0, 2, 'N', 'S', 7210),
  (48, 1, 10, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00 DECAPADA', 1.5, 1200, 3000, 0, 0, 0, 0, 1, 'S', 'S', 7211),
  (49, 1, 10, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00 ANTIGA', 1.5, 1200, 3000, 0, 0, 0, 0, 1, 'N', 'N', 7212),
  (51, 2, 50, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.5, 1200, 3000, 0, 0, 0, 0, 1, 'N', 'S', 7208),
  (60, 1, 30, 'SUCATA MISTA', 0, 0, 0, 0, 0, 0, 0, NULL, 'N', 'S', 7204);
)");

// Opens the product search as user 5 of company 1. The tests vary the suggested representative,
// the linked representatives and behaviour 12, which together decide the companies on offer.
class BuscaProduto : public RegistroTeste {
protected:
    // The current representative is set to 0 so that the company list can come only from what each
    // test sets up.
    BuscaProduto() : RegistroTeste(kBuscaProdutoFixture, 1, 5) { session.main().ID_Representante_Atual = 0; }
    ~BuscaProduto() override
    {
        // The list of linked representatives sits on the main window, not on the search, so a test
        // that fills it must not leave it filled.
        session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual.clear();
        // The quality tree a test stands in for is registered again for the next tests.
        vx::registerWindow<TfrmArvore_de_Qualidades>(QStringLiteral("TfrmArvore_de_Qualidades"));
    }

    // Sets the inputs before the window is shown, because the lists and the suggested filter are
    // already expected in place when it returns. A representative of 0 means none is suggested,
    // and an empty map leaves Produto_Sugerido unset. The caller owns the window.
    std::unique_ptr<TfrmVD_Cotacao_Busca_Produto> abrirBusca(int representante, const QVariantMap &sugerido = {})
    {
        auto w = std::make_unique<TfrmVD_Cotacao_Busca_Produto>(&session.main());
        w->setProperty("Procura_Com_Grid", true);
        w->setProperty("Somente_Materiais_Produtivos", true);
        w->setProperty("ID_Representante_Sugerido", representante);
        if (!sugerido.isEmpty())
            w->setProperty("Produto_Sugerido", sugerido);
        showWindow(w.get());
        return w;
    }

    // Lists the texts a combo offers. The entry with a null key is the empty choice and is left
    // out, so the expected lists name real records only.
    static QStringList itens(vx::DBLookupComboBox *combo)
    {
        QStringList r;
        for (int i = 0; i < combo->count(); ++i)
            if (!combo->keyAt(i).isNull())
                r << combo->itemText(i);
        return r;
    }

    Modals modals;
};

} // namespace

// Goes through the sources of the company list one after another, clearing the previous one each
// time so that a result cannot come from it.
TEST_F(BuscaProduto, Empresas_DoRepresentanteSugerido_DosVinculados_DoComportamento12_OuSemAcesso)
{
    auto sugerido = abrirBusca(7);
    // Representative 7 belongs to company 1, and 8 in company 2 has the same CNPJ, so both
    // companies appear. Filial is offered even though user 5 has an 'N' for company 2: this path
    // goes by the representative and not by the right of entry.
    EXPECT_EQ(itens(sugerido->dblkpEmpresa), QStringList({"Matriz", "Filial"}));
    EXPECT_EQ(sugerido->ID_Empresa_do_Filtro, 1);
    EXPECT_EQ(itens(sugerido->dblkpGrupo_Produto), QStringList({"Laminados a Frio", "Subprodutos e Sucatas"})) << "group 7 left out";
    EXPECT_EQ(sugerido->dblkpGrupo_Produto->keyValue().toInt(), 1) << "the first group";

    // The links are a text of representative numbers. Number 9 alone brings in Terceira as well,
    // through representative 10 with the same CNPJ.
    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual = QStringLiteral("9");
    auto vinculados = abrirBusca(0);
    EXPECT_EQ(itens(vinculados->dblkpEmpresa), QStringList({"Matriz", "Terceira"}));

    session.main().ID_dos_Representantes_Vinculados_a_Entidade_Atual.clear();
    // With no suggestion and no link, behaviour 12 opens the list to companies 1 and 3, where user
    // 5 has an 'S'. Company 2 drops out because of its 'N'.
    session.server.exec(Comportamentos_Usuario({12}, 5));
    auto todos = abrirBusca(0);
    EXPECT_EQ(itens(todos->dblkpEmpresa), QStringList({"Matriz", "Terceira"})) << "the companies the user may enter";

    // Nothing is left that could give a company: no suggestion, no links and no behaviour 12.
    session.server.exec(QStringLiteral("DELETE FROM CA_Entidade_Comportamento"));
    TfrmVD_Cotacao_Busca_Produto negado(&session.main());
    // The message has to be expected before show(), since it comes up while the window is being
    // shown.
    messages.expect(Information, "Você não tem acesso a esta funcionalidade!!!");
    negado.show(); // it closes as soon as it is shown
    // Lets pending events run, so that a close queued during the showing has taken effect before
    // visibility is checked.
    QApplication::processEvents();
    messages.verify();
    EXPECT_FALSE(negado.isVisible());
    EXPECT_FALSE(negado.property("Selecao_Efetuada").toBool());
}

// Follows a suggested product through the whole window: it fills the filter, the filter finds that
// one product, and the double-click hands it back.
TEST_F(BuscaProduto, Sugestao_PreencheGrupoTipoDimensoesEQualidade_FiltrarAchaExatamenteOProduto_DuploClique)
{
    // The suggestion gives type 10 with group 0, yet the window must stand on group 1, the group
    // that type 10 belongs to. The dimensions of 0 are those a flat sheet does not have.
    const QVariantMap sugerido{{"ID_Tipo_Produto", 10}, {"ID_Grupo_Produto", 0}, {"Espessura", 1.5}, {"Largura", 1200.0},
                               {"Comprimento", 3000.0}, {"Base", 0.0}, {"Aba", 0.0}, {"Abinha", 0.0}, {"Diametro", 0.0},
                               {"ID_Qualidade_Material", 1}, {"Material_Decapado", "N"}, {"Descricao_Qualidade_Material", "SAE 1008"}};
    auto w = abrirBusca(7, sugerido);
    EXPECT_EQ(w->dblkpGrupo_Produto->keyValue().toInt(), 1);
    EXPECT_EQ(w->dblkpTipo_Produto->keyValue().toInt(), 10);
    // Index 0 is the thickness and index 1 the width. A suggested value goes into both ends of its
    // range, shown with the decimal comma and two places.
    EXPECT_EQ(w->edtInicial[0]->text(), "1,50");
    EXPECT_EQ(w->edtFinal[0]->text(), "1,50");
    EXPECT_EQ(w->edtFinal[1]->text(), "1200,00");
    EXPECT_EQ(w->edtQualidade->text(), "SAE 1008");
    EXPECT_EQ(w->ID_Qualidade_Selecionada, 1);
    EXPECT_TRUE(w->rdbtnDecapado_Nao->isChecked());
    click(w->btnFiltrar);
    // Of the six sheets only 45 is left: 46 is 2 mm thick, 47 has quality 2, 48 is pickled, 49 is
    // not available and 51 belongs to company 2.
    EXPECT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"45"}));
    // The fiscal code and the group follow the current row as soon as the filter has run, before
    // anything is picked.
    EXPECT_EQ(w->Codigo_Classificacao_Fiscal, 7208);
    EXPECT_EQ(w->ID_Grupo_Produto_Selecionado, 1);
    // The field shows 1,50 but the select needs a point, as a comma would split the number in SQL.
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.contains(QLatin1String("A.Espessura Between 1.5 And 1.5")));
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.endsWith(QLatin1String(" Order By A.Descricao_Produto")));

    doubleClickCurrent(w->dbgCE_Produto);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_TRUE(w->property("Selecao_Efetuada").toBool());
    EXPECT_EQ(w->property("ID_Produto").toInt(), 45);
    EXPECT_EQ(w->property("Descricao_Produto").toString(), "CHAPA SAE 1008 1,50 X 1200,00 X 3000,00");
}

// Covers what the filter demands for a sheet, how a base dimension lifts that demand, and which
// fields a type of subgroup 12 shows.
TEST_F(BuscaProduto, EspessuraDeCopiadaParaAte_QualidadeExigida_BaseLiberaExigencia_DescricaoParaSubGrupo12)
{
    auto w = abrirBusca(7);
    escolher(w->dblkpTipo_Produto, "Chapa Laminada a Frio");
    typeText(w->edtInicial[0], "1.5");
    // Leaving the "from" field is what copies its value to "to", so the test has to move the focus
    // and not just type.
    leave(w->edtInicial[0]);
    EXPECT_EQ(w->edtFinal[0]->value().toString(), "1.5") << "the thousands separator's key types the decimal one";
    // Both thicknesses are filled by now, so the quality is the missing part, although the message
    // names all three.
    messages.expect(Information, "Tipo de produto exige que seja informado: Qualidade, Espessura Inicial e Espessura Final!");
    click(w->btnFiltrar);
    messages.verify();
    EXPECT_TRUE(w->dblkpTipo_Produto->hasFocus());
    // A refused filter must not have queried anything: the dataset is still closed.
    EXPECT_FALSE(w->cdsCE_Produto.active());

    // Index 3 is the base. With 10 in it the same filter runs without a quality, and it finds
    // nothing because the fixture's products all have base 0.
    typeText(w->edtInicial[3], "10");
    leave(w->edtInicial[3]);
    click(w->btnFiltrar);
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.contains(QLatin1String("A.Base Between 10 And 10")));
    EXPECT_TRUE(w->cdsCE_Produto.isEmpty());

    // Type 11 is in group 1 like the sheets, so it is its subgroup 12 that swaps the quality
    // fields for the description.
    escolher(w->dblkpTipo_Produto, "Serviço de Corte");
    EXPECT_TRUE(w->edtDescricao_Produto->isVisible());
    EXPECT_FALSE(w->edtQualidade->isVisible());
    EXPECT_FALSE(w->btnQualidade->isVisible());
}

// Checks the demand for a type, the description search of group 6 and the state a company change
// leaves behind.
TEST_F(BuscaProduto, FiltrarRecusas_TipoEmpresaGrupo_DescricaoDoGrupo6)
{
    auto w = abrirBusca(7);
    messages.expect(Information, "Deve ser informado o Tipo do Produto!");
    click(w->btnFiltrar);
    messages.verify();

    escolher(w->dblkpGrupo_Produto, "Subprodutos e Sucatas");
    EXPECT_TRUE(w->edtDescricao_Produto->isVisible());
    EXPECT_FALSE(w->btnQualidade->isVisible());
    escolher(w->dblkpTipo_Produto, "Sucata");
    // The blanks around the text are trimmed before it goes between the percent signs, and the
    // lower-case word still finds SUCATA MISTA. No quality or thickness is asked for in this
    // group.
    typeText(w->edtDescricao_Produto, " mista ");
    click(w->btnFiltrar);
    EXPECT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"60"}));
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.contains(QLatin1String("A.Descricao_Produto like '%mista%'")));

    // Choosing another company drops the group and the results, since both were read for the
    // former company.
    escolher(w->dblkpEmpresa, "Filial");
    EXPECT_TRUE(w->dblkpGrupo_Produto->keyValue().isNull());
    EXPECT_FALSE(w->cdsCE_Produto.active()) << "the result grid is emptied";
    EXPECT_EQ(w->ID_Empresa_do_Filtro, 2);
    // Group and type are both empty now, and the message is still the one about the type.
    messages.expect(Information, "Deve ser informado o Tipo do Produto!");
    click(w->btnFiltrar);
    messages.verify();
}

// Checks both directions of the quality tree, the inputs it receives and the outputs it returns,
// and that a company change forgets the chosen quality.
TEST_F(BuscaProduto, Qualidade_ArvoreDaEmpresaEGrupo_TrocaDeEmpresaLimpa_DecapadoSim)
{
    JanelaSubstituta arvore(QStringLiteral("TfrmArvore_de_Qualidades"));
    auto w = abrirBusca(7);
    modals.expect("TfrmArvore_de_Qualidades", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Empresa_do_Filtro").toInt(), 1);
        EXPECT_EQ(j.property("ID_Grupo_Produto").toInt(), 1);
        EXPECT_TRUE(j.property("Nao_Permitir_Selecao_de_Grupo").toBool());
        // The tree returns a quality group besides the quality itself. Group 4 reappears in the
        // select further down.
        j.setProperty("ID_Qualidade_Material_Grupo", 4);
        j.setProperty("ID_Qualidade_Material", 2);
        j.setProperty("Descricao_Grupo_SubGrupo_ou_Qualidade", QStringLiteral("SAE 1020"));
        accept(j);
    });
    click(w->btnQualidade);
    modals.verify();
    EXPECT_EQ(w->ID_Grupo_de_Qualidade_Selecionada, 4);
    EXPECT_EQ(w->ID_Qualidade_Selecionada, 2);
    EXPECT_EQ(w->edtQualidade->text(), "SAE 1020");

    escolher(w->dblkpTipo_Produto, "Chapa Laminada a Frio");
    typeText(w->edtInicial[0], "1,5");
    leave(w->edtInicial[0]);
    click(w->rdbtnDecapado_Sim);
    click(w->btnFiltrar);
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.contains(QLatin1String("A.Material_Decapado = 'S'")));
    EXPECT_TRUE(w->Sentenca_SQL_Filtro_de_Produtos.contains(QLatin1String("4 In (Select S.ID_Qualidade_Material_Grupo")));
    // Product 48 is the one pickled sheet and has quality 1, while 47 has quality 2 and is not
    // pickled.
    EXPECT_TRUE(w->cdsCE_Produto.isEmpty()) << "quality 2 has no pickled sheet";

    escolher(w->dblkpEmpresa, "Filial");
    EXPECT_EQ(w->ID_Qualidade_Selecionada, 0);
    EXPECT_EQ(w->ID_Grupo_de_Qualidade_Selecionada, 0);
    EXPECT_EQ(w->edtQualidade->text(), "");
    modals.expect("TfrmArvore_de_Qualidades", [](QWidget &j) {
        EXPECT_EQ(j.property("ID_Empresa_do_Filtro").toInt(), 2);
        EXPECT_EQ(j.property("ID_Grupo_Produto").toInt(), 0) << "no group after the company change";
        reject(j);
    });
    click(w->btnQualidade);
    modals.verify();
}

// A double-click with no row under it closes the window all the same, so a caller has to look at
// Selecao_Efetuada and not take the closing for a choice.
TEST_F(BuscaProduto, DuploCliqueSemResultado_NadaSelecionado)
{
    auto w = abrirBusca(7);
    doubleClick(w->dbgCE_Produto, QModelIndex());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->property("Selecao_Efetuada").toBool());
    EXPECT_EQ(w->property("ID_Produto").toInt(), 0);
}
