// The product register: the opening (new product from a suggestion, one product by id, the
// filter), the type rule and the description it builds, the unit of lot-controlled types, the
// fixed-asset type change, and the confirm's refusals and saves; the duplicate select on both
// backends.

#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Produto.h"

#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/Database.h"
#include "server/core/ServerCore.h"
#include "tests/support/PgCluster.h"
#include "tests/support/SchemaDatabases.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>

using namespace vx::test;

namespace {

// Each test of the class starts from these rows. Types 10 and 13 are lot-controlled with a built
// description, the others are neither; 13 is also a fixed asset. Product 100 is available and has
// lot 500 with a balance of 0.5, 101 is already unavailable, 102 is of type 13. Classification 5
// is linked to group 1 but belongs to company 2, so a list that ignored the company would show it.
// Groups 6 and 9 have no classification at all.
const QString kCadastroProdutoFixture = QStringLiteral(R"(
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES
  (1, 'Laminados a Frio'), (6, 'Sucatas'), (7, 'Não Produtivos'), (9, 'Especiais');
INSERT INTO PG_Unidade (ID_Empresa, Codigo_Unidade, Descricao_Unidade) VALUES (1, 'TON', 'Tonelada'), (1, 'KG', 'Quilograma');
INSERT INTO PG_Despesa (ID_Despesa, ID_Empresa, Descricao_Despesa) VALUES (5, 1, 'MATERIAL DE CONSUMO');
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Descr_Editavel_CadProduto, Ativo_Imobilizado,
                             Validacao_Dimensional_de_Largura, Aplicacao_Processo_Produtivo) VALUES
  (10, 1, 1, 1, 'Chapa Fina', 'CHAPA', 'S', 'N', 'N', 'N', 'N'),
  (12, 1, 1, 14, 'Chapa Diversa', 'CHAPA', 'N', 'S', 'N', 'N', 'N'),
  (13, 1, 1, 1, 'Chapa do Imobilizado', 'CHAPA', 'S', 'N', 'S', 'N', 'N'),
  (20, 1, 7, 14, 'Material de Consumo', 'MATERIAL', 'N', 'S', 'N', 'N', 'N'),
  (30, 1, 6, 3, 'Tira de Sucata', 'TIRA', 'N', 'S', 'N', 'N', 'N'),
  (31, 1, 6, 9, 'Sucata de Terceiros', 'SUCATA', 'N', 'S', 'N', 'N', 'N'),
  (40, 1, 9, 14, 'Produto Especial', 'ESPECIAL', 'N', 'S', 'N', 'N', 'N');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material, Qualidade_Disponivel) VALUES
  (3, 1, 'SAE 1010', 'S'), (4, 1, 'SAE 1020', 'S');
INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, Classificacao_Fiscal, Descricao_Classif_Fiscal, ID_Empresa) VALUES
  (1, '7209.16.00', 'Laminados a frio', 1), (2, '8205.90.00', 'Ferramentas', 1), (5, '7209.17.00', 'Laminados da filial', 2);
INSERT INTO PG_Classificacao_Fiscal_Grupo_Produto (Codigo_Classificacao_Fiscal, ID_Grupo_Produto) VALUES (1, 1), (2, 7), (5, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material, Codigo_Classif_Fiscal,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao) VALUES
  (100, 1, 12, 'TON', '2016-01-10 08:00:00', 'CHAPA AÇO 03,00', 0, 0, 0, 0, 0, 0, 0, 3, 1, 'N', 'N', 'S', 'S', 1),
  (101, 1, 12, 'TON', '2016-01-10 08:00:00', 'CHAPA ANTIGA', 0, 0, 0, 0, 0, 0, 0, 3, 1, 'N', 'N', 'S', 'N', 1),
  (102, 1, 13, 'TON', '2016-01-10 08:00:00', 'CHAPA 2,00 X 1200,00 X 3000,00 SAE 1010', 2, 1200, 3000, 0, 0, 0, 0, 3, 1, 'N', 'N', 'S', 'S', 1);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote) VALUES (1, 'A', 500, 100, 'LOTE DA CHAPA');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES (1, 'A', 500, 3, 0, 0.5);
)");

// Gives one INSERT per id, each for company 1 and entity 1 with access 'S'. An empty list gives an
// empty text, which leaves the fixture as it is. The SQL is built by plain substitution, which is
// enough because the ids are integers.
QString comportamentos(std::initializer_list<int> ids)
{
    QString sql;
    for (const int id : ids)
        sql += QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                              "VALUES (1, 1, %1, 'S');\n")
                   .arg(id);
    return sql;
}

// Tests open the window through novo() or produto() and read it back with campo(). The session and
// the expected messages come from RegistroTeste. The behaviours are a constructor argument because
// they must be in the database before a window opens, so a test that needs fewer of them uses a
// derived class.
class CadastroProduto : public RegistroTeste {
protected:
    explicit CadastroProduto(const QString &mais = comportamentos({69, 101, 147}))
        : RegistroTeste(kCadastroProdutoFixture + mais)
    {
        session.server.grant({QStringLiteral("CE_Produto")});
    }

    // The register opened on a new product from the product search's suggestion.
    std::unique_ptr<TfrmCE_Produto> novo(const TProduto &produto)
    {
        // The two properties are set between construction and showing, because the opening decides
        // from them whether to insert a product, load one or ask for the filter.
        auto w = std::make_unique<TfrmCE_Produto>(&session.main());
        w->setProperty("Inserir_Novo_Produto", true);
        // The QVariant holds its own copy of the suggestion, so a later change to the caller's
        // TProduto does not reach the window.
        w->setProperty("Produto", QVariant::fromValue(produto));
        showWindow(w.get());
        return w;
    }

    // Opens the register on one existing product. Only the id is set: without Inserir_Novo_Produto
    // the window loads the record and waits for btnAlterar before it can be edited.
    std::unique_ptr<TfrmCE_Produto> produto(int id)
    {
        auto w = std::make_unique<TfrmCE_Produto>(&session.main());
        w->setProperty("ID_Produto", id);
        showWindow(w.get());
        return w;
    }

    // A suggestion of type 10, whose description is built from the dimensions. Thickness 3 and
    // quality 3 are fixed, so chapa(1200, 3000) stands for a 3 x 1200 x 3000 plate in SAE 1010,
    // not pickled.
    static TProduto chapa(double largura, double comprimento)
    {
        TProduto p;
        p.ID_Tipo_Produto = 10;
        p.Espessura = 3;
        p.Largura = largura;
        p.Comprimento = comprimento;
        p.ID_Qualidade_Material = 3;
        p.Descricao_Qualidade_Material = QStringLiteral("SAE 1010");
        p.Material_Decapado = QStringLiteral("N");
        return p;
    }

    // A suggestion of type 12, whose description is typed by the user. The dimensions stay at the
    // defaults of TProduto, and only the quality and the pickled flag vary, the two values that
    // the duplicate check compares besides the description.
    static TProduto diverso(int qualidade, const QString &decapado)
    {
        TProduto p;
        p.ID_Tipo_Produto = 12;
        p.ID_Qualidade_Material = qualidade;
        p.Material_Decapado = decapado;
        return p;
    }

    // Unit and fiscal classification chosen as a user does.
    static void completar(TfrmCE_Produto &w)
    {
        // Usable only with types of group 1: the classification is picked by its displayed text,
        // code and description joined by a blank, and the list offers it only to that group.
        escolher(w.dblkpUnidade, QStringLiteral("TON"));
        escolher(w.dblkpClassif_Fiscal, QStringLiteral("7209.16.00 Laminados a frio"));
    }

    // Reads the field of the current record as text, so a cleared field compares as an empty
    // string. It looks at the window's data set and not at the database; servidor() is used for
    // what was really saved.
    static QString campo(TfrmCE_Produto &w, const char *nome) { return w.cdsCE_Produto.fieldByName(QString::fromLatin1(nome))->asString(); }
};

// Only behaviour 69 is granted, so 147 is missing along with 101: the group 9 test depends on the
// lack of the first and the fixed-asset test on the lack of the second. 69 has to stay, since
// without it the description box could not be typed in.
class CadastroProdutoSem101 : public CadastroProduto {
protected:
    CadastroProdutoSem101() : CadastroProduto(comportamentos({69})) {}
};

} // namespace

// Follows a suggestion into the new record. The pickled flag is changed from the helper's "N" to
// "S", so that finding "S" in the field and in the radio button proves that the value came from
// the suggestion.
TEST_F(CadastroProduto, NovoProdutoDaSugestao_TrazTipoMedidasQualidadeEDecapado_EMontaADescricao)
{
    TProduto p = chapa(1200, 3000);
    p.Material_Decapado = QStringLiteral("S");
    auto w = novo(p);
    EXPECT_EQ(w->cdsCE_Produto.state(), vx::DataSetState::Insert);
    EXPECT_EQ(campo(*w, "ID_Tipo_Produto"), "10");
    EXPECT_EQ(campo(*w, "ID_Qualidade_Material"), "3");
    EXPECT_EQ(w->editDescricao_Qualidade->text(), "SAE 1010");
    EXPECT_EQ(campo(*w, "Material_Decapado"), "S");
    EXPECT_TRUE(w->rdbtnDecapado_Sim->isChecked());
    // Compared as a decimal, so that the way the field formats its text does not matter.
    EXPECT_EQ(w->cdsCE_Produto.fieldByName("Largura")->asDecimal(), vx::Decimal(1200));
    EXPECT_EQ(campo(*w, "Produto_Disponivel"), "S");
    EXPECT_EQ(campo(*w, "Efetuar_Controle_de_Estoque"), "S") << "set by a type outside group 7";
    // Only the classifications of the type's group and of this company are offered.
    EXPECT_EQ(coluna(w->cdsCE_Produto_Classif_Fiscal, "Codigo_Classif_Fiscal"), QStringList({"1"}));
    EXPECT_TRUE(w->dblkpTipo_Produto->isEnabled());
    EXPECT_TRUE(w->dblkpUnidade->isEnabled());
    EXPECT_FALSE(w->dbedtDescricao->isEnabled()) << "a built description is not typed";
    EXPECT_TRUE(w->grpboxMedidas->isEnabled());

    // Leaving a dimension edit builds the description from what is typed.
    replaceText(w->edtMedidas[1], "1500");
    leave(w->edtMedidas[1]);
    // The expected text comes from the shared rule Montar_Descricao_Produto, fed with the typed
    // width 1500 and the suggested 3 and 3000; the four other dimensions are empty. A change of
    // the rule's format therefore does not break the test, only a wrong argument does.
    EXPECT_EQ(campo(*w, "Descricao_Produto"),
              Montar_Descricao_Produto(1, "SAE 1010", "CHAPA", vx::Decimal(3), vx::Decimal(1500), vx::Decimal(3000), {}, {}, {}, {},
                                       "S", true));
    // A check against a literal, because the comparison above would also hold if the rule returned
    // an empty text on both sides.
    EXPECT_TRUE(campo(*w, "Descricao_Produto").startsWith("CHAPA "));
}

TEST_F(CadastroProduto, TipoDeDescricaoDigitada_ZeraAsMedidasDeUmaVez_ENuncaMontaADescricao)
{
    // Starts from a type that has dimensions and a quality, so that the zeros and the empty
    // quality checked below can only come from the change of type.
    auto w = novo(chapa(1200, 3000));
    escolher(w->dblkpTipo_Produto, QStringLiteral("Chapa Diversa"));
    for (const char *medida : {"Espessura", "Largura", "Comprimento", "Base", "Aba", "Abinha", "Diametro"})
        EXPECT_EQ(w->cdsCE_Produto.fieldByName(medida)->asDecimal(), vx::Decimal()) << medida;
    EXPECT_EQ(campo(*w, "Permitir_Saldo_Negativo"), "N");
    EXPECT_TRUE(campo(*w, "ID_Qualidade_Material").isEmpty()) << "a new type clears the quality";
    EXPECT_TRUE(w->dbedtDescricao->isEnabled()) << "behaviour 69";
    EXPECT_FALSE(w->grpboxMedidas->isEnabled());
    // Moving the focus out of the type box must not build a description either; the field stays
    // empty until the user types one.
    leave(w->dblkpTipo_Produto);
    EXPECT_TRUE(campo(*w, "Descricao_Produto").isEmpty());
}

TEST_F(CadastroProduto, TipoControladoPorLote_UnidadeKG_VolpaParaTON)
{
    auto w = novo(chapa(1200, 3000));
    // The message comes up while the unit is being chosen, so it has to be expected before that
    // step. Type 10 has Controle_por_Lote 'S', which puts KG back to TON.
    messages.expect(Information, "Este Tipo de Produto tem seu controle de estoque efetuado em Toneladas!");
    escolher(w->dblkpUnidade, QStringLiteral("KG"));
    EXPECT_EQ(campo(*w, "Codigo_Unidade"), "TON");
    escolher(w->dblkpTipo_Produto, QStringLiteral("Chapa Diversa"));
    escolher(w->dblkpUnidade, QStringLiteral("KG")); // not lot-controlled: kept
    EXPECT_EQ(campo(*w, "Codigo_Unidade"), "KG");
}

// Runs the confirm over good and bad sizes. Width and length are checked as separate steps, so a
// product with both wrong gives both messages, width first, and is not saved.
TEST_F(CadastroProduto, LarguraEComprimento_PassosDaConfirmacao)
{
    struct Caso {
        double largura, comprimento;
        QStringList mensagens;
    };
    // 1205 is refused as a width and 2550 as a length, while 1200 and 3000 pass. The last row
    // shows that a width of 0 is accepted too.
    const Caso casos[] = {
        {1205, 3000, {"Largura Errada"}},
        {1200, 2550, {"Comprimento Errado"}},
        {1205, 2550, {"Largura Errada", "Comprimento Errado"}},
        {1200, 3000, {}},
        {0, 3000, {}},
    };
    // Counts the saved products and serves twice: as the expected row count and to vary the
    // thickness. The three refused cases leave it at 0, so the fourth case saves thickness 3; it
    // then becomes 1 and the fifth case saves thickness 4. With the same thickness the
    // descriptions could coincide and the duplicate check would get in the way.
    int gravados = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.largura).arg(c.comprimento).toStdString());
        auto w = novo(chapa(c.largura, c.comprimento));
        completar(*w);
        // Unavailable: the dimension rules of the type do not apply, only these steps.
        escolher(w->cboProduto_Disponivel, QStringLiteral("Não"));
        replaceText(w->edtMedidas[0], QStringLiteral("%1").arg(3 + gravados)); // each product its own description
        leave(w->edtMedidas[0]);
        for (const QString &m : c.mensagens)
            messages.expect(Information, m);
        click(w.get(), "btnconfirmar");
        // Verified inside the loop, so that a missing message is reported under the case that
        // should have given it.
        messages.verify();
        if (c.mensagens.isEmpty()) {
            ++gravados;
            EXPECT_EQ(w->cdsCE_Produto.state(), vx::DataSetState::Browse);
        } else {
            EXPECT_EQ(w->cdsCE_Produto.state(), vx::DataSetState::Insert);
        }
        // The fixture has no product of type 10, so the count in the database starts at zero and
        // must follow the saves exactly. This also proves that a refused case wrote nothing.
        EXPECT_EQ(servidor("Select Count(*) From CE_Produto Where ID_Tipo_Produto = 10").toInt(), gravados);
    }
}

TEST_F(CadastroProduto, Duplicado_AcentosCaixaEBrancos_RecusaOutraQualidadeOuDecapadoGrava)
{
    struct Caso {
        int qualidade;
        const char *decapado;
        bool duplicado;
    };
    // The first row matches product 100 in quality and pickled flag and is a duplicate. Each of
    // the others changes just one of the two, which is enough to make it a different product.
    const Caso casos[] = {{3, "N", true}, {4, "N", false}, {3, "S", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("qualidade %1 decapado %2").arg(c.qualidade).arg(c.decapado).toStdString());
        auto w = novo(diverso(c.qualidade, c.decapado));
        completar(*w);
        // Differs from the stored 'CHAPA AÇO 03,00' in case, in the cedilla and in two trailing
        // blanks. None of these may hide the duplicate.
        typeText(w->dbedtDescricao, "chapa aco 03,00  ");
        leave(w->dbedtDescricao);
        // Leaving the box cuts the trailing blanks but keeps the case and the letters as typed;
        // accents and case are evened out only in the comparison.
        EXPECT_EQ(campo(*w, "Descricao_Produto"), "chapa aco 03,00");
        if (c.duplicado)
            messages.expect(Information, "Produto já existente, favor verificar!");
        click(w.get(), "btnconfirmar");
        messages.verify();
        // A refusal keeps the window in Insert with what was typed, so the user can correct it. A
        // save ends in Browse.
        EXPECT_EQ(w->cdsCE_Produto.state(), c.duplicado ? vx::DataSetState::Insert : vx::DataSetState::Browse);
        if (!c.duplicado)
            w->btnCancelarClick();
        // Saved ones are made unavailable so that the next case meets only product 100.
        session.server.exec("UPDATE CE_Produto SET Produto_Disponivel = 'N' WHERE ID_Produto > 102");
    }
}

TEST_F(CadastroProduto, AlterarOProprioProduto_Grava_EPermaneceNaTela)
{
    auto w = produto(100);
    EXPECT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"100"}));
    EXPECT_EQ(w->editDescricao_Qualidade->text(), "SAE 1010");
    EXPECT_FALSE(w->dblkpTipo_Produto->isEnabled());
    click(w.get(), "btnAlterar");
    EXPECT_FALSE(w->dblkpTipo_Produto->isEnabled()) << "the type changes only for group 7";
    EXPECT_FALSE(w->dblkpUnidade->isEnabled());
    // Nothing was changed, so the record still has the description, quality and flag of product
    // 100. The save works only because the duplicate check leaves the product being edited out of
    // its search.
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(w->cdsCE_Produto.state(), vx::DataSetState::Browse);
    // After an edit the window stays on the one product it was opened with, unlike after an
    // insert, which loads the user's products of the day.
    EXPECT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"100"}));
    EXPECT_EQ(w->cdsCE_Produto.fieldByName("ID_Produto")->asInteger(), 100);
    // Saving an edit also rewrites Data_Inclusao_Produto, so the column tells when the product was
    // last saved and not only when it was created.
    EXPECT_NE(servidor("Select Data_Inclusao_Produto From CE_Produto Where ID_Produto = 100"), "2016-01-10 08:00:00");
}

// The thickness box takes a number as typed: "1,50" typed after "1,50" cannot give a second
// comma, and a pasted text that is no number is refused in Portuguese with the value kept.
TEST_F(CadastroProduto, EspessuraDigitada_SoUmNumeroBemFormado_ColagemInvalidaRecusadaEmPortugues)
{
    // Product 102 is of type 13, whose description is built, so its dimensions can be edited;
    // those of products 100 and 101 would be closed.
    auto w = produto(102);
    click(w.get(), "btnAlterar");
    auto *espessura = find<vx::DBEdit>(w.get(), "edtEspessura");
    replaceText(espessura, "1,50");
    // Puts the caret after the existing text so that the typing is appended. Of the four keys
    // "1,50" the comma is dropped, and "1,50" becomes "1,50150".
    pressKey(espessura, Qt::Key_End);
    typeText(espessura, "1,50");
    EXPECT_EQ(espessura->text(), "1,50150");
    replaceText(espessura, "1,5");
    leave(espessura);
    // The box takes the decimal comma while Decimal::fromString takes a point; both sides stand
    // for one and a half.
    EXPECT_EQ(w->cdsCE_Produto.fieldByName("Espessura")->asDecimal(), vx::Decimal::fromString(u"1.5"));

    espessura->setFocus();
    // A paste brings in the whole text at once, so the two commas that typing would have stopped
    // do reach the box. The check made on leaving the box has to catch them, which is why the
    // message is expected only there.
    QGuiApplication::clipboard()->setText("1,501,50");
    espessura->selectAll();
    espessura->paste();
    messages.expect(Error, "'1,501,50' não é um número válido");
    leave(espessura);
    EXPECT_EQ(w->cdsCE_Produto.fieldByName("Espessura")->asDecimal(), vx::Decimal::fromString(u"1.5"));
    EXPECT_NE(espessura->text(), "1,501,50") << "the box shows the field again";
}

TEST_F(CadastroProduto, NovoProdutoGravado_ListaOsDoUsuarioDeHoje_PosicionadoNoNovo)
{
    // Fixes what the window takes as today and has to exist before the window opens. Declared
    // first, it is also destroyed after the window.
    FixedClock relogio(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    // Moves product 101 to the fixed day, under the same user 1, so that the list has one row
    // besides the new product. Products 100 and 102 stay in 2016 and must not appear.
    session.server.exec("UPDATE CE_Produto SET Data_Inclusao_Produto = '2024-03-01 08:00:00' WHERE ID_Produto = 101");
    auto w = novo(diverso(4, "N"));
    completar(*w);
    typeText(w->dbedtDescricao, "CHAPA NOVA");
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(w->cdsCE_Produto.state(), vx::DataSetState::Browse);
    // The id is given when the product is saved, so the test finds it through the description,
    // which no other row has.
    const QString novoId = servidor("Select ID_Produto From CE_Produto Where Descricao_Produto = 'CHAPA NOVA'");
    // Product 101 is listed although it is unavailable: the list goes by user and day, not by
    // availability.
    EXPECT_EQ(coluna(w->cdsCE_Produto, "ID_Produto"), QStringList({"101", novoId}));
    EXPECT_EQ(campo(*w, "ID_Produto"), novoId);
    // None of these three values was set by the test. The user comes from the session, and the two
    // 'S' flags from the defaults of a new product.
    EXPECT_EQ(servidor("Select ID_Resp_Inclusao_Alteracao || '|' || Efetuar_Controle_de_Estoque || '|' || Produto_Disponivel"
                       " From CE_Produto Where ID_Produto = " + novoId),
              "1|S|S");
}

TEST_F(CadastroProduto, Indisponibilizar_ComLoteDeSaldoPositivo_Recusa_JaIndisponivelGrava)
{
    auto w = produto(100);
    click(w.get(), "btnAlterar");
    escolher(w->cboProduto_Disponivel, QStringLiteral("Não"));
    // Lot 500 of product 100 still holds 0.5. A positive balance, however small, blocks the change
    // to unavailable.
    messages.expect(Information, "Não é possível indisponibilizar um Produto que esta vinculado à Lotes com Saldo Positivo!!! "
                                 "Favor verificar.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The refusal leaves the edit open, and the query below shows that the stored product is still
    // available.
    EXPECT_EQ(w->cdsCE_Produto.state(), vx::DataSetState::Edit);
    EXPECT_EQ(servidor("Select Produto_Disponivel From CE_Produto Where ID_Produto = 100"), "S");

    // Already unavailable, of an unavailable quality: neither the lots nor the quality count.
    session.server.exec("UPDATE CQ_Qualidade_Material SET Qualidade_Disponivel = 'N' WHERE ID_Qualidade_Material = 3");
    // Product 101 has the quality that was just withdrawn. Since the product is unavailable both
    // before and after the edit, the confirm goes through without a message.
    auto indisponivel = produto(101);
    click(indisponivel.get(), "btnAlterar");
    click(indisponivel.get(), "btnconfirmar");
    EXPECT_EQ(indisponivel->cdsCE_Produto.state(), vx::DataSetState::Browse);
}

TEST_F(CadastroProduto, QualidadeIndisponivel_RecusaProdutoDisponivel)
{
    // Withdrawn before the window opens. Product 100 uses this quality and is available, so even a
    // confirm without changes is refused.
    session.server.exec("UPDATE CQ_Qualidade_Material SET Qualidade_Disponivel = 'N' WHERE ID_Qualidade_Material = 3");
    auto w = produto(100);
    click(w.get(), "btnAlterar");
    messages.expect(Information, "Não é possível efetuar a gravação, visto que a Qualidade setada para o produto não esta disponível!!! "
                                 "Favor verificar.");
    click(w.get(), "btnconfirmar");
}

TEST_F(CadastroProduto, RegrasDeGrupo)
{
    struct Caso {
        const char *tipo;
        const char *descricao;
        const char *mensagem;
    };
    // Both types are of group 6. Subgroup 3 is refused whatever the description says; subgroup 9
    // is accepted if the description contains SUCATA, and the lower-case row shows that case does
    // not matter. A null message marks the row that passes the group rules.
    const Caso casos[] = {
        {"Tira de Sucata", "TIRA", "Não é permitida a inclusão/alteração de produtos pertencentes a este Grupo e Sub-Grupo!"},
        {"Sucata de Terceiros", "sucata de terceiros", nullptr},
        {"Sucata de Terceiros", "CHAPA",
         "Sucatas de Terceiros devem possuir obrigatoriamente a expressão SUCATA contida na descrição do Produto!!!!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        auto w = novo(diverso(0, "N"));
        escolher(w->dblkpTipo_Produto, QString::fromUtf8(c.tipo));
        escolher(w->dblkpUnidade, QStringLiteral("KG"));
        typeText(w->dbedtDescricao, QString::fromUtf8(c.descricao));
        if (c.mensagem)
            messages.expect(Information, QString::fromUtf8(c.mensagem));
        else // group 6 has no classification in this fixture: the base window names it
            messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Classificação Fiscal antes de prosseguir");
        // In all three rows the classification is missing, yet the rows that break a group rule
        // report the rule. The group rules therefore run before the check of required fields, and
        // swapping the two would change the messages expected here.
        click(w.get(), "btnconfirmar");
        messages.verify();
    }
}

TEST_F(CadastroProdutoSem101, Grupo9SemComportamento101_Recusa)
{
    auto w = novo(diverso(0, "N"));
    escolher(w->dblkpTipo_Produto, QStringLiteral("Produto Especial"));
    escolher(w->dblkpUnidade, QStringLiteral("KG"));
    typeText(w->dbedtDescricao, "ESPECIAL");
    // Group 9 has no classification in the fixture either, so this message also shows that the
    // behaviour is checked before the required fields.
    messages.expect(Information, "Não é permitida a inclusão/alteração de produtos pertencentes a este Grupo ou SubGrupo!");
    click(w.get(), "btnconfirmar");
}

TEST_F(CadastroProdutoSem101, TrocaDeTipoAtivoImobilizadoSem147_MantemOTipo)
{
    auto w = produto(102);
    click(w.get(), "btnAlterar");
    // Only group 7 products change type from the form; the rule guards any change of the field.
    w->dblkpTipo_Produto->setEnabled(true);
    messages.expect(Information, "Voce não possui permissão para alterar o Tipo de Produto Ativo Imobilizado e/ou Aplicado à "
                                 "Processos Produtivos!!!");
    escolher(w->dblkpTipo_Produto, QStringLiteral("Chapa Fina"));
    messages.verify();
    // The refusal puts type 13 back. The quality checked next must survive as well, since an
    // accepted change of type would have cleared it.
    EXPECT_EQ(campo(*w, "ID_Tipo_Produto"), "13");
    EXPECT_EQ(campo(*w, "ID_Qualidade_Material"), "3");
}

TEST_F(CadastroProduto, MaterialImprodutivo_ExigeDespesa_PickerAindaIndisponivel)
{
    auto w = novo(diverso(0, "N"));
    // A type of group 7 opens the expense picker and changes the classifications on offer to those
    // of its group, here only number 2.
    escolher(w->dblkpTipo_Produto, QStringLiteral("Material de Consumo"));
    EXPECT_TRUE(w->btnProcura_Despesa->isEnabled());
    EXPECT_EQ(coluna(w->cdsCE_Produto_Classif_Fiscal, "Codigo_Classif_Fiscal"), QStringList({"2"}));
    escolher(w->dblkpUnidade, QStringLiteral("KG"));
    typeText(w->dbedtDescricao, "LUVA");
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Despesa antes de prosseguir");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // A picker that has not landed answers as the registry does; the record stays as it was.
    if (!vx::WindowRegistry::instance().has("TfrmProcura_Despesas")) {
        messages.expect(Information, vx::WindowRegistry::notAvailableText());
        click(w.get(), "btnProcura_Despesa");
        messages.verify();
    }
    // Sets the expense straight in the field, as a picker would on return. The same insert is then
    // confirmed a second time, which works because the first refusal kept the record open with its
    // typed values.
    w->cdsCE_Produto.fieldByName("ID_Despesa")->setAsInteger(5);
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(w->cdsCE_Produto.state(), vx::DataSetState::Browse);
    // The box shows the description of expense 5, looked up from the id in the record.
    EXPECT_EQ(w->edtDespesa->text(), "MATERIAL DE CONSUMO");
}

TEST_F(CadastroProduto, AberturaSemEntrada_PedeOFiltro_UmaVezSo)
{
    Modals modals;
    // Has to be set up before the window is shown: the filter opens as a modal window during the
    // showing, and this function runs inside it.
    modals.expect<TfrmCE_Procura_Produto>("TfrmCE_Procura_Produto", [](TfrmCE_Procura_Produto &p) {
        EXPECT_FALSE(p.gridSelecao_Produtos->isVisible()) << "filter mode";
        escolher(p.dblkpTipo_Produto, QStringLiteral("Chapa Diversa"));
        click(&p, "btnFiltrar");
    });
    // Neither an id nor a suggestion is given, which is what makes the opening ask for the filter.
    TfrmCE_Produto w(&session.main());
    showWindow(&w);
    modals.verify();
    // The filter mode also finds unavailable products.
    EXPECT_EQ(coluna(w.cdsCE_Produto, "ID_Produto"), QStringList({"100", "101"}));
    // Shown again (a picker closing over it): no second filter.
    w.hide();
    showWindow(&w);
    EXPECT_EQ(coluna(w.cdsCE_Produto, "ID_Produto"), QStringList({"100", "101"}));
}

// The duplicate select as the window writes it, on SQLite and on PostgreSQL: accents, case
// and trailing blanks are ignored; the quality, the pickled flag, the product itself and
// unavailable products are told apart.
TEST(CadastroProdutoDuplicado, SelectDoClienteNosDoisBancos)
{
    vx::test::onEachBackend([&](vx::server::ServerCore &core) {
        // Needs no lookup rows, as the select reads only the products. Product 101 is unavailable,
        // and 102 has a NULL quality and an apostrophe in its description, doubled here as SQL
        // requires.
        core.database().execute(QStringLiteral(
            "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, ID_Qualidade_Material, "
            "Material_Decapado, Produto_Disponivel) VALUES (100, 1, 12, 'CHAPA AÇO 03,00', 3, 'N', 'S'), "
            "(101, 1, 12, 'CHAPA AÇO 04,00', 3, 'N', 'N'), (102, 1, 12, 'CHAPA O''BRIEN', NULL, 'N', 'S')"));
        struct Caso {
            const char *descricao;
            int qualidade;
            const char *decapado;
            int proprio;
            const char *contagem;
        };
        // The expected count is 1 when the row must meet a product. Passing 100 as the product
        // itself turns the count for 'CHAPA AÇO 03,00' into 0. Quality 0 stands for none and finds
        // the NULL of product 102, while quality 3 does not. The apostrophe rows also prove that
        // the description is quoted correctly in the SQL.
        const Caso casos[] = {
            {"chapa aco 03,00  ", 3, "N", 0, "1"},   {"Chapa Aço 03,00", 3, "N", 0, "1"}, {"chapa aco 03,00", 4, "N", 0, "0"},
            {"chapa aco 03,00", 3, "S", 0, "0"},     {"CHAPA AÇO 03,00", 3, "N", 100, "0"}, {"chapa aço 04,00", 3, "N", 0, "0"},
            {"chapa o'brien", 0, "N", 0, "1"},       {"chapa o'brien", 3, "N", 0, "0"},
        };
        for (const Caso &c : casos) {
            const QString sql = TfrmCE_Produto::Sentenca_Produto_Duplicado(1, QString::fromUtf8(c.descricao), c.qualidade,
                                                                          QString::fromLatin1(c.decapado), c.proprio);
            const vx::OpenResult r = core.select(sql);
            // Stops before rows[0] is read if the select gave no row. Inside the lambda the ASSERT
            // leaves only the run of the current backend.
            ASSERT_EQ(r.rows.size(), 1u) << sql.toStdString();
            EXPECT_EQ(r.rows[0][0].toString(), QString::fromLatin1(c.contagem)) << sql.toStdString();
        }
    });
}
