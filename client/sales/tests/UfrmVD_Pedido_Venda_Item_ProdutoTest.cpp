// The item window's product side: the dimension, quantity, price, coating, diameter and
// packaging checks of the save in their order, the composed description, the customer's
// product sheet check with its command, the quality and packaging searches and the
// technical-sheet button.

#include "client/quality/UfrmArvore_de_Qualidades.h"
#include "client/sales/UfrmVD_Pedido_Venda_Item.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmProcura_Generica.h"
#include "client/stock/UfrmCE_Procura_Produto.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBLookupComboBox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTreeWidget>

using namespace vx::test;

namespace {

// Order 901 of user 1 for customer 12 (a programming customer). Products: 10 a coil of
// subgroup 2, 1,20 x 1200; 11 a coil 510 wide; 12 a sheet of group 9; 13 zinc coated (group
// 4, subgroup 1) 1,20 x 1200 x 3000; 14 a roll of subgroup 4, 1,20 x 100. Packings: 1 of
// subgroup 2, 2 without subgroup, 3 of subgroup 1, 4 of subgroup 4.
const QString kProdutoItemFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, Nome_Fantasia_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 55, 35, 'Matriz', 3001);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Cliente_de_Programacao) VALUES
  (12, 1, 'Estamparia Delta', 'Estamparia Delta Ltda', 'S');
INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Peso_Maximo_Fardo_FT) VALUES (1, 12, 10);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Resu_Tipo_Produto, Validacao_Dimensional_de_Largura) VALUES
  (20, 1, 2, 'BOBINA', 'N'), (21, 9, 1, 'CHAPA', 'N'), (22, 4, 1, 'CHAPA ZINCADA', 'N'), (23, 1, 4, 'ROLO', 'N');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto, Espessura, Largura, Comprimento, Material_Decapado,
  Codigo_Unidade, ID_Qualidade_Material, Codigo_Classif_Fiscal, Produto_Disponivel) VALUES
  (10, 1, 20, 'BOBINA 1,20 X 1200', 1.20, 1200, 0, 'N', 'TON', NULL, NULL, 'S'), (11, 1, 20, 'BOBINA 1,20 X 510', 1.20, 510, 0, 'N', 'TON', NULL, 7208, 'S'),
  (12, 1, 21, 'CHAPA XADREZ', 3, 1000, 2000, 'N', 'TON', NULL, 7208, 'S'),
  (13, 1, 22, 'CHAPA ZINCADA 1,20 X 1200 X 3000', 1.20, 1200, 3000, 'N', 'KG', 5, 7210, 'S'),
  (14, 1, 23, 'ROLO 1,20 X 100', 1.20, 100, 0, 'N', 'TON', NULL, 7208, 'S');
INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material) VALUES (5, 1, ' SAE 1008 ');
INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Descricao_Embalagem, ID_SubGrupo_Produto, Embalagem_Disponivel) VALUES
  (1, 1, 'Bobina amarrada', 2, 'S'), (2, 1, 'Sem subgrupo', NULL, 'S'), (3, 1, 'Palete', 1, 'S'), (4, 1, 'Rolo', 4, 'S'),
  (5, 1, 'Fora de linha', 2, 'N');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda) VALUES
  (901, 1, 12, 1, 1, 1);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
  Descricao_Material_PV, Espessura_PV, Largura_PV, Comprimento_PV, ID_Embalagem, Peso_Maximo_Rolo_PV, Peso_Minimo_Rolo_PV,
  Peso_Maximo_Palete_PV, Qtde_Total_Pedida_Item_PV, Qtde_Total_Atendida_Item_PV, Faturamento_por_Pecas, Emitir_Certificado,
  Valor_Unitario_Item_PV, Codigo_Material_no_Cliente) VALUES
  (901, 1, 1, 1, 10, 'TON', 'BOBINA 1,20 X 1200', 1.20, 1200, 0, 1, 8, 5, 8, 10, 0, 'N', 'S', 5000, 'X1');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, Cliente_de_Programacao) VALUES
  (13, 1, 'Caldeiraria Beta', 'Caldeiraria Beta Ltda', 'N');
INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda) VALUES
  (902, 1, 13, 1, 1, 1);
INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
  Descricao_Material_PV, ID_Embalagem, Qtde_Total_Pedida_Item_PV, Valor_Unitario_Item_PV, Codigo_Material_no_Cliente) VALUES
  (902, 1, 1, 1, 10, 'TON', 'BOBINA', 1, 10, 4800, 'X1');
INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
  Espessura_FT, Largura_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT, Ondulacao_FT, Lim_Resistencia_FT, Perc_Carbono_FT,
  Aplicacao_Final_FT, Cod_Tipo_Revestimento, ID_Embalagem, Peso_Maximo_Rolo_FT, Valor_Unitario_FT, Descricao_Compl_FT) VALUES
  (1, 12, 10, 'X1', 4, 1.21, 1199, 5, 0.05, 3, '400', '0,08', NULL, NULL, 1, 7.500, 5.12345, 'OLEADO'),
  (1, 12, 10, 'X3', 3, 9, 9, 5, 0.05, 3, '400', '0,08', 'Painel', 'Z275', 1, 7.500, 9, NULL),
  (1, 13, 10, 'X1', 4, 1.21, 1199, 5, 0.05, 3, '400', '0,08', NULL, NULL, 1, 7.500, 7, NULL);
)");

// GoogleTest builds a new fixture object for each TEST_F, so the session is loaded from the
// fixture SQL again and what one test does to order 901 is not seen by the next.
class ProdutoItem : public ::testing::Test {
protected:
    // The right on VD_Pedido_Venda is granted here, before a test creates its window, so the tests
    // can go straight to the change and include buttons.
    ProdutoItem() : session(kProdutoItemFixture, 1, 1) { session.server.grant({"VD_Pedido_Venda"}); }

    // The item 901/1 being changed, with the product given and its dimensions loaded.
    std::unique_ptr<TfrmVD_Pedido_Venda_Item> alterar(int produto = 10)
    {
        auto w = std::make_unique<TfrmVD_Pedido_Venda_Item>(&session.main());
        // The order number has to be in place before showWindow, because the window is shown for
        // that order and the change button is clicked right after it.
        w->ID_Pedido_Venda = 901;
        showWindow(w.get());
        click(w.get(), "btnAlterar");
        // The product is written straight into the dataset, past the product search and its own
        // rules. The item keeps its stored 1,20 x 1200 x 0, so with product 13 (length 3000) or 14
        // (width 100) a test must set the measures that differ.
        campo(*w, "ID_Produto")->setAsInteger(produto);
        // The descriptions are reloaded after the product changes. Run earlier, they would still
        // describe product 10, the one stored in the item.
        w->Carregar_Descricoes_Item();
        return w;
    }

    // Gives access to the dataset field itself, so a test can set a value without a visible edit
    // and read back what the window's code wrote there.
    vx::Field *campo(TfrmVD_Pedido_Venda_Item &w, const char *nome) { return w.cdsVD_Pedido_Item.fieldByName(QString::fromLatin1(nome)); }

    // Runs the save's product checks with the expected refusal (empty: they pass).
    void verificar(TfrmVD_Pedido_Venda_Item &w, const QString &recusa, const std::string &caso)
    {
        SCOPED_TRACE(caso);
        // The expectation has to be registered before the check runs, because the message comes up
        // inside that call. For a passing case none is registered.
        if (!recusa.isEmpty())
            messages.expect(Information, recusa);
        // The result has to agree with the message: true when no refusal is expected, false
        // otherwise. A check that shows its text but still returns true fails here.
        EXPECT_EQ(w.Validar_Medidas_Conforme_Produto(), recusa.isEmpty());
        // Verified per call, so in the case loops a missing message is reported under the case
        // that caused it and does not leak into the next one.
        messages.verify();
    }

    // Members are destroyed in reverse order, so the session outlives the message and modal
    // helpers. The windows are locals of the test bodies and go before all three.
    ClientSession session;
    Messages messages;
    Modals modals;
};

// One row of the limits table. The measures are texts with a decimal comma, as a user would type
// them, and an empty recusa means the checks must pass.
struct CasoMedida {
    int produto;
    const char *espessura, *largura, *comprimento;
    const char *recusa;
};

} // namespace

// Product 10 is 1,20 x 1200 with length 0. A thickness 0,02 away passes and one 0,05 away is
// refused. For width the lower limit is exclusive and the upper inclusive: 1195 is refused,
// 1195,01 and 1205 pass, 1205,01 is refused. Length may exceed the product's by exactly 50.
TEST_F(ProdutoItem, Medidas_ConformeOProduto_LimitesExatos)
{
    // The 510 coil has a wider band than the 1200 one: 520 is 10 above it and passes, while 500 is
    // 10 below and is refused. With the band of product 10, 520 would already be too wide.
    const CasoMedida casos[] = {
        {10, "1,18", "1200", "0", ""},
        {10, "1,22", "1200", "0", ""},
        {10, "1,25", "1200", "0", "Espessura não permitida"},
        {10, "1,15", "1200", "0", "Espessura não permitida"},
        {10, "1,20", "1195", "0", "Largura não permitida"},
        {10, "1,20", "1195,01", "0", ""},
        {10, "1,20", "1205", "0", ""},
        {10, "1,20", "1205,01", "0", "Largura não permitida"},
        {11, "1,20", "520", "0", ""},  // a 510 coil above 500
        {11, "1,20", "500", "0", "Largura não permitida"},
        {10, "1,20", "1200", "50", ""},
        {10, "1,20", "1200", "50,01", "Comprimento não permitido"},
    };
    // A new window is opened for each row, so measures typed for a refused case cannot affect the
    // following one.
    for (const CasoMedida &c : casos) {
        auto w = alterar(c.produto);
        // The three measures are written after alterar has loaded the product, so they are the
        // last values the check sees.
        campo(*w, "Espessura_PV")->setAsString(QString::fromLatin1(c.espessura));
        campo(*w, "Largura_PV")->setAsString(QString::fromLatin1(c.largura));
        campo(*w, "Comprimento_PV")->setAsString(QString::fromLatin1(c.comprimento));
        verificar(*w, QString::fromUtf8(c.recusa), std::string(c.espessura) + " x " + c.largura + " x " + c.comprimento);
        // A refused measure must also bring the item page to the front, where the user can correct
        // it. Passing rows make no claim about the page.
        if (*c.recusa) {
            EXPECT_EQ(w->pcPadrao->currentWidget(), w->tbsItemPedido);
        }
        // Leaves the change without saving. Item 901/1 stays as the fixture stored it, which the
        // next alterar relies on.
        w->btnCancelarClick();
    }
}

// Each row spoils one value while the others are kept valid, so the refusal that appears belongs
// to that value. The checks run in a fixed order, and a second bad value could be reported first
// and hide the one under test.
TEST_F(ProdutoItem, QuantidadePrecoEmbalagemRevestimentoDiametroESubgrupo_NaOrdem)
{
    // campo and valor are the one field the case changes. continuacao tells which page the refusal
    // must show: true for tbsFormulario, false for tbsItemPedido.
    struct Caso {
        int produto;
        const char *campo, *valor;
        const char *recusa;
        bool continuacao;
    };
    // Packing 2 has no subgroup and packing 3 has subgroup 1 against subgroup 2 of product 10,
    // hence two different texts. Product 13 is of group 4 and has no coating. Its row sets length
    // 3000 because the item's stored 0 would not match the product. For roll 14 a minimum inner
    // diameter of 0,5 is still refused as not informed.
    const Caso casos[] = {
        {10, "Qtde_Total_Pedida_Item_PV", "0", "A Quantidade deve ser Informada!", false},
        {10, "Qtde_Total_Pedida_Item_PV", "-1", "A Quantidade deve ser Informada!", false},
        {10, "Valor_Unitario_Item_PV", "0", "O Valor Unitário deve ser Informado!", false},
        {10, "ID_Embalagem", "2", "SubGrupo do Produto da Embalagem não Cadastrado", true},
        {10, "ID_Embalagem", "3", "A embalagem nao confere com o produto!", true},
        {13, "Comprimento_PV", "3000", "O Tipo da Revestimento deve ser Informado para Produtos Zincados!", true},
        {14, "Diametro_Interno_Min_PV", "0,5", "O Diâmetro interno deve ser Informado para Rolos!", true},
        {10, "Qtde_Total_Pedida_Item_PV", "10", "", false},
    };
    for (const Caso &c : casos) {
        auto w = alterar(c.produto);
        // Roll 14 is 100 wide but the stored item says 1200. Without this the width check would
        // refuse the roll before its diameter is looked at.
        campo(*w, "Largura_PV")->setAsString(c.produto == 14 ? QStringLiteral("100") : QStringLiteral("1200"));
        // Picks the packing whose subgroup matches the product: 4 for roll 14, 3 for the zinc
        // sheet 13 (subgroup 1) and 1 for product 10 (subgroup 2).
        campo(*w, "ID_Embalagem")->setAsInteger(c.produto == 14 ? 4 : c.produto == 13 ? 3 : 1);
        // The maximum diameter is filled for every product, so in the roll case the minimum is the
        // value that causes the refusal.
        campo(*w, "Diametro_Interno_Max_PV")->setAsString(QStringLiteral("510"));
        // The value of the case goes in after the valid defaults and overrides them. For the
        // packing rows it replaces the packing 1 set just above.
        campo(*w, c.campo)->setAsString(QString::fromLatin1(c.valor));
        // alterar loaded the descriptions with the stored packing, so they are loaded again now
        // that the packing may have changed.
        w->Carregar_Descricoes_Item();
        verificar(*w, QString::fromUtf8(c.recusa), c.recusa);
        if (*c.recusa) {
            EXPECT_EQ(w->pcPadrao->currentWidget(), c.continuacao ? w->tbsFormulario : w->tbsItemPedido) << c.recusa;
        }
        w->btnCancelarClick();
    }
}

// Product 12 is of group 9, so its own text is used with the complement after it: "CHAPA XADREZ"
// and "X" give "CHAPA XADREZ X". Product 13 is of group 4 and gets a text composed from type,
// quality and measures.
TEST_F(ProdutoItem, Descricao_Grupo9ProdutoEComplemento_OutrosMontadaComQualidadeERevestimento)
{
    auto w = alterar(12);
    campo(*w, "Descr_Compl_Item_PV")->setAsString(QStringLiteral("X"));
    // Nothing is called between setting the complement and this read, so the description must be
    // rebuilt by the field change itself.
    EXPECT_EQ(campo(*w, "Descricao_Material_PV")->asString(), QStringLiteral("CHAPA XADREZ X"));

    auto outro = alterar(13);
    campo(*outro, "ID_Qualidade_Material_PV")->setAsInteger(5);
    campo(*outro, "Cod_Tipo_Revestimento")->setAsString(QStringLiteral("Z275"));
    // Quality and coating were just set by number and code. This reload comes before the last two
    // field changes, so the description they trigger can use the quality's text.
    outro->Carregar_Descricoes_Item();
    campo(*outro, "Comprimento_PV")->setAsString(QStringLiteral("3000"));
    campo(*outro, "Descr_Compl_Item_PV")->setAsString(QStringLiteral("OLEADO"));
    // The expected text comes from the shared composing function, fed with 1,2 x 1200 x 3000. The
    // quality is passed as "SAE 1008", although the fixture stores it with a blank on both sides,
    // so the window has to trim it.
    const QString montada = Montar_Descricao_Produto(1, QStringLiteral("SAE 1008"), QStringLiteral("CHAPA ZINCADA"), vx::Decimal::fromString(u"1.2"),
                                                     vx::Decimal(1200), vx::Decimal(3000), {}, {}, {}, {}, QStringLiteral("N"), true);
    // The complement comes first, then the coating code, each after one blank, and the whole is
    // cut to 80 characters.
    EXPECT_EQ(campo(*outro, "Descricao_Material_PV")->asString(), (montada + QStringLiteral(" OLEADO Z275")).left(80));
}

// A sheet counts when customer, product and customer code match and its status is 4. The call
// returns false both when nothing is found and when the server answers with nothing, but the
// second case also shows a message.
TEST_F(ProdutoItem, FichaTecnica_ComandoComCodigoAparado_RespostaVaziaAvisaESemFicha)
{
    auto w = alterar(10);
    // Opening the window has already sent commands. Clearing the record makes index 0 below the
    // command of the check itself.
    session.server.clearRecords();
    // The blanks around X1 must be gone in the command that is sent, otherwise the code would not
    // match the stored sheet.
    EXPECT_TRUE(w->Verificar_Existencia_Ficha_Tecnica_Produto(10, QStringLiteral(" X1 ")));
    EXPECT_EQ(session.server.commandTexts().value(0),
              QStringLiteral("<verificar_existencia_ft_cliente_produto><id_terceiro>12</id_terceiro><id_empresa>1</id_empresa>"
                             "<id_produto>10</id_produto><codigo_material_cliente>X1</codigo_material_cliente>"
                             "</verificar_existencia_ft_cliente_produto>"));
    // Sheet X3 does exist for customer 12 and product 10, but with status 3, so it is treated like
    // a missing one and without a message.
    EXPECT_FALSE(w->Verificar_Existencia_Ficha_Tecnica_Produto(10, QStringLiteral("X3"))); // status 3
    // Product zero and, in the next call, a code made of blanks both give false with no message
    // expected.
    EXPECT_FALSE(w->Verificar_Existencia_Ficha_Tecnica_Produto(0, QStringLiteral("X1")));
    EXPECT_FALSE(w->Verificar_Existencia_Ficha_Tecnica_Produto(10, QStringLiteral("  ")));
    // From here the server's answer to this command is replaced by an empty one. The call below
    // asks for X1, which was found above, so the false result comes from the answer and not from
    // the data.
    session.server.reply(QStringLiteral("SVD"), QStringLiteral("verificar_existencia_ft_cliente_produto"), QString());
    messages.expect(Information, "Objeto Geral_COM não retornou valores, verifique junto ao Administrador !");
    EXPECT_FALSE(w->Verificar_Existencia_Ficha_Tecnica_Produto(10, QStringLiteral("X1")));
}

// Customer 12 is marked 'S' in Cliente_de_Programacao. For such a customer the save needs an
// approved sheet: code X9 has none and is refused, X1 has one with status 4 and passes in the same
// window.
TEST_F(ProdutoItem, ClienteDeProgramacaoSemFicha_RecusadoNaGravacao)
{
    auto w = alterar(10);
    campo(*w, "Codigo_Material_no_Cliente")->setAsString(QStringLiteral("X9"));
    messages.expect(Information,
                    "Para Clientes de Programação a Ficha Técnica do Produto do Cliente deve estar devidamente cadastrada no Sistema!");
    EXPECT_FALSE(w->Verificar_Ficha_Tecnica_Cliente_Programacao());
    campo(*w, "Codigo_Material_no_Cliente")->setAsString(QStringLiteral("X1"));
    EXPECT_TRUE(w->Verificar_Ficha_Tecnica_Cliente_Programacao());
}

// The button looks the sheet up by the item's current customer code. With X9 there is none, so the
// user gets a message instead of a sheet.
TEST_F(ProdutoItem, BotaoFichaTecnica_SemFichaAvisa)
{
    auto w = alterar(10);
    campo(*w, "Codigo_Material_no_Cliente")->setAsString(QStringLiteral("X9"));
    messages.expect(Information, "Ficha Técnica não localizada para este item");
    click(w.get(), "btnFicha_Tecnica_Produto");
}

TEST_F(ProdutoItem, ProcuraDeQualidade_SemProdutoPedeOProduto_EscolhaDefineAQualidade)
{
    auto w = alterar(10);
    // Without a product the quality tree must not open. No modal is expected at this point, just
    // the message.
    campo(*w, "ID_Produto")->clear();
    messages.expect(Information, "É obrigatória a seleção de um Produto!");
    click(w.get(), "btnQualidade");
    messages.verify();

    campo(*w, "ID_Produto")->setAsInteger(10);
    // Stands in for the user's choice: the result is handed back through the tree's public
    // members, which have to be filled before it is accepted.
    modals.expect<TfrmArvore_de_Qualidades>("TfrmArvore_de_Qualidades", [](TfrmArvore_de_Qualidades &arvore) {
        arvore.ID_Qualidade_Material = 5;
        arvore.Descricao_Grupo_SubGrupo_ou_Qualidade = QStringLiteral("SAE 1008");
        accept(arvore, QDialog::Accepted);
    });
    click(w.get(), "btnQualidade");
    EXPECT_EQ(campo(*w, "ID_Qualidade_Material_PV")->asInteger(), 5);
    EXPECT_EQ(w->edtQualidade->text(), QStringLiteral("SAE 1008"));
}

// Five packings are stored and four offered, because number 5 has Embalagem_Disponivel 'N'.
// Subgroup does not restrict the list: "Palete" of subgroup 1 can be chosen for product 10 of
// subgroup 2. That mismatch is refused by the save's packing check.
TEST_F(ProdutoItem, ProcuraDeEmbalagem_SomenteDisponiveis_EscolhaDefineAEmbalagem)
{
    auto w = alterar(10);
    w->pcPadrao->setCurrentWidget(w->tbsFormulario);
    modals.expect<TfrmProcura_Generica>("frmProcura_Generica", [](TfrmProcura_Generica &procura) {
        EXPECT_EQ(procura.windowTitle(), QStringLiteral("Procura de Embalagens"));
        ASSERT_EQ(procura.TreeCond_Pagto->topLevelItemCount(), 4); // "Fora de linha" is not offered
        selectText(procura.TreeCond_Pagto, QStringLiteral("Palete"));
        doubleClickCurrent(procura.TreeCond_Pagto);
    });
    click(w.get(), "btnEmbalagem");
    EXPECT_EQ(campo(*w, "ID_Embalagem")->asInteger(), 3);
    EXPECT_EQ(w->edtEmbalagem->text(), QStringLiteral("Palete"));
}

namespace {

// Chooses the product in the product search, as a double click on its row does.
void escolherProduto(Modals &modals, int id, std::function<void(TfrmCE_Procura_Produto &)> conferir = {})
{
    // This registers the answer and returns. The lambda runs later, when btnProduto opens the
    // search, so it captures id and conferir by value; references would be dangling by then.
    modals.expect<TfrmCE_Procura_Produto>("TfrmCE_Procura_Produto", [=](TfrmCE_Procura_Produto &p) {
        EXPECT_TRUE(p.Procura_Com_Grid);
        EXPECT_TRUE(p.Somente_Materiais_Produtivos);
        // The caller's checks run before the product table is reopened, so they see the search as
        // the item window set it up.
        if (conferir)
            conferir(p);
        // Reopening the table on one ID makes that product the current row, which is the row the
        // double click below takes.
        Reabrir_Tabela(p.cdsCE_Produto, QStringLiteral("Select * From CE_Produto Where ID_Produto = %1").arg(id));
        p.gridSelecao_ProdutosDblClick();
    });
}

} // namespace

// On a new item the product supplies everything: 1,2 x 1200 x 3000, quality 5 and unit KG from
// product 13. On a changed item, tested further down, the measures stay.
TEST_F(ProdutoItem, ProcuraDeProduto_NovoItemCarregaAEspecificacaoDoProduto)
{
    auto w = std::make_unique<TfrmVD_Pedido_Venda_Item>(&session.main());
    w->ID_Pedido_Venda = 901;
    showWindow(w.get());
    click(w.get(), "btnIncluir");
    // An observation and a packing are entered first so that their loss can be seen: choosing a
    // product must empty what was typed for an earlier one.
    campo(*w, "Observacao_PV")->setAsString(QStringLiteral("apagada"));
    campo(*w, "ID_Embalagem")->setAsInteger(3);
    escolherProduto(modals, 13, [](TfrmCE_Procura_Produto &p) { EXPECT_TRUE(p.dblkpGrupo_Produto->isEnabled()); });
    click(w.get(), "btnProduto");
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Produto")->asInteger(), 13);
    EXPECT_EQ(campo(*w, "Espessura_PV")->asDecimal(), vx::Decimal::fromString(u"1.2"));
    EXPECT_EQ(campo(*w, "Largura_PV")->asDecimal(), vx::Decimal(1200));
    EXPECT_EQ(campo(*w, "Comprimento_PV")->asDecimal(), vx::Decimal(3000));
    EXPECT_EQ(campo(*w, "ID_Qualidade_Material_PV")->asInteger(), 5);
    EXPECT_EQ(campo(*w, "Codigo_Unidade_PV")->asString(), QStringLiteral("KG"));
    EXPECT_TRUE(campo(*w, "Observacao_PV")->isNull());
    EXPECT_TRUE(campo(*w, "ID_Embalagem")->isNull());
    EXPECT_EQ(w->edtProduto->text(), QStringLiteral("CHAPA ZINCADA 1,20 X 1200 X 3000"));
    EXPECT_EQ(w->edtQualidade->text(), QStringLiteral("SAE 1008"));
    // Compares the beginning, since complement and coating are added after the composed part and
    // may leave blanks at the end.
    EXPECT_TRUE(campo(*w, "Descricao_Material_PV")->asString().startsWith(
        Montar_Descricao_Produto(1, QStringLiteral("SAE 1008"), QStringLiteral("CHAPA ZINCADA"), vx::Decimal::fromString(u"1.2"),
                                 vx::Decimal(1200), vx::Decimal(3000), {}, {}, {}, {}, QStringLiteral("N"), true)));
}

// Product 10 has no Codigo_Classif_Fiscal. The refusal comes after the choice in the search, so
// the test checks that no number, name, quality or thickness of it stays in the item.
TEST_F(ProdutoItem, ProcuraDeProduto_SemClassificacaoFiscalRecusado)
{
    auto w = std::make_unique<TfrmVD_Pedido_Venda_Item>(&session.main());
    w->ID_Pedido_Venda = 901;
    showWindow(w.get());
    click(w.get(), "btnIncluir");
    escolherProduto(modals, 10);
    messages.expect(Information, "Produto selecionado não possui Classificação Fiscal!");
    click(w.get(), "btnProduto");
    messages.verify();
    EXPECT_EQ(campo(*w, "ID_Produto")->asInteger(), 0);
    EXPECT_EQ(campo(*w, "ID_Qualidade_Material_PV")->asInteger(), 0);
    EXPECT_TRUE(w->edtProduto->text().isEmpty());
    EXPECT_TRUE(w->edtQualidade->text().isEmpty());
    EXPECT_TRUE(campo(*w, "Espessura_PV")->isNull());
}

// A changed item takes the new product and its quality 5 but keeps its own length 0, although
// product 13 is 3000 long, and also keeps customer code X1.
TEST_F(ProdutoItem, ProcuraDeProduto_ItemAlteradoMantemMedidasETomaAQualidade)
{
    auto w = alterar(10);
    escolherProduto(modals, 13, [](TfrmCE_Procura_Produto &p) {
        // When changing, the group is locked, and the search receives the present product as a
        // suggestion: type 20 and width 1200 are those of product 10.
        EXPECT_FALSE(p.dblkpGrupo_Produto->isEnabled());
        EXPECT_EQ(p.Produto_Sugerido.ID_Tipo_Produto, 20);
        EXPECT_EQ(p.Produto_Sugerido.Largura, 1200);
    });
    click(w.get(), "btnProduto");
    modals.verify();
    EXPECT_EQ(campo(*w, "ID_Produto")->asInteger(), 13);
    EXPECT_EQ(campo(*w, "ID_Qualidade_Material_PV")->asInteger(), 5);
    EXPECT_EQ(campo(*w, "Comprimento_PV")->asDecimal(), vx::Decimal());
    EXPECT_EQ(campo(*w, "Codigo_Material_no_Cliente")->asString(), QStringLiteral("X1"));
}

// With the quotation flag on, clearing drops the customer code, width, roll weight and unit. It
// leaves quantity 10, price 5000, packing 1, the certificate flag and the iron percentage.
TEST_F(ProdutoItem, LimparEspecificacoes_MantemQuantidadesPrecoEmbalagemDaCotacao)
{
    auto w = alterar(10);
    campo(*w, "Perc_Ferro_PV")->setAsString(QStringLiteral("98"));
    // The flag has to be set before the call below, which is the one this test is about.
    w->Criacao_de_PV_por_Cotacao = true;
    w->Limpar_Especificacoes_Item(true);
    EXPECT_TRUE(campo(*w, "Codigo_Material_no_Cliente")->isNull());
    EXPECT_TRUE(campo(*w, "Largura_PV")->isNull());
    EXPECT_TRUE(campo(*w, "Peso_Maximo_Rolo_PV")->isNull());
    EXPECT_TRUE(campo(*w, "Codigo_Unidade_PV")->isNull());
    EXPECT_EQ(campo(*w, "ID_Embalagem")->asInteger(), 1);
    EXPECT_EQ(campo(*w, "Perc_Ferro_PV")->asString(), QStringLiteral("98"));
    EXPECT_EQ(campo(*w, "Qtde_Total_Pedida_Item_PV")->asDecimal(), vx::Decimal(10));
    EXPECT_EQ(campo(*w, "Valor_Unitario_Item_PV")->asDecimal(), vx::Decimal(5000));
    EXPECT_EQ(campo(*w, "Emitir_Certificado")->asString(), QStringLiteral("S"));
}

TEST_F(ProdutoItem, PainelMaisElementos_DesabilitaOsOutrosQuadrosAteFechar)
{
    auto w = alterar(10);
    w->pcPadrao->setCurrentWidget(w->tbsFormulario);
    click(w.get(), "btnMais_Elementos");
    // isHidden tells whether the panel itself was hidden, whatever the state of its parents, so
    // the test does not depend on which page is in front.
    EXPECT_FALSE(w->pnlMais_Elementos->isHidden());
    EXPECT_FALSE(find<QWidget>(w.get(), "gbTolerancias")->isEnabled());
    EXPECT_FALSE(find<QWidget>(w.get(), "dbedtObservacao_PV")->isEnabled());
    QCoreApplication::processEvents(); // the panel's layout gives its button a size
    click(w.get(), "btnFechar_Mais_Elementos");
    EXPECT_TRUE(w->pnlMais_Elementos->isHidden());
    // Closing must give the other frames back, or the user would be left with a form page that
    // cannot be edited.
    EXPECT_TRUE(find<QWidget>(w.get(), "gbTolerancias")->isEnabled());
}

// The sheet X1 of customer 12 replaces the item's values: 1,20 x 1200 becomes 1,21 x 1199. As this
// is a programming customer, the price also goes from 5000 to 5,12345.
TEST_F(ProdutoItem, ImportacaoDaFicha_CopiaOsValoresEOPrecoDoClienteDeProgramacao)
{
    auto w = alterar(10);
    // These three have no value on sheet X1, so old contents left behind after the import would
    // show up in the checks below.
    campo(*w, "Aplicacao_Final_PV")->setAsString(QStringLiteral("Antiga"));
    campo(*w, "Cod_Tipo_Revestimento")->setAsString(QStringLiteral("Z275"));
    campo(*w, "Lim_Escoamento_PV")->setAsString(QStringLiteral("250"));
    // The argument is false here because the import finds its sheet by the customer code. The call
    // with true in the quotation test empties that code.
    w->Limpar_Especificacoes_Item(false);
    messages.expect(Information, "Ficha Importada com Sucesso!");
    w->Importar_Ficha_Tecnica_Cliente_Produto();
    messages.verify();
    EXPECT_EQ(campo(*w, "Espessura_PV")->asDecimal(), vx::Decimal::fromString(u"1.21"));
    EXPECT_EQ(campo(*w, "Largura_PV")->asDecimal(), vx::Decimal(1199));
    EXPECT_EQ(campo(*w, "ID_Qualidade_Material_PV")->asInteger(), 5);
    EXPECT_EQ(campo(*w, "Espessura_Maximo_PV")->asDecimal(), vx::Decimal::fromString(u"0.05"));
    EXPECT_EQ(campo(*w, "Ondulacao_PV")->asInteger(), 3);
    EXPECT_EQ(campo(*w, "Lim_Resistencia_PV")->asString(), QStringLiteral("400"));
    EXPECT_EQ(campo(*w, "Perc_Carbono_PV")->asString(), QStringLiteral("0,08"));
    EXPECT_EQ(campo(*w, "Peso_Maximo_Rolo_PV")->asDecimal(), vx::Decimal::fromString(u"7.5"));
    EXPECT_EQ(campo(*w, "Codigo_Unidade_PV")->asString(), QStringLiteral("TON"));
    EXPECT_TRUE(campo(*w, "Aplicacao_Final_PV")->asString().isEmpty());
    EXPECT_TRUE(campo(*w, "Cod_Tipo_Revestimento")->asString().isEmpty());
    EXPECT_TRUE(campo(*w, "Lim_Escoamento_PV")->asString().isEmpty()); // cleared, and empty on the sheet
    EXPECT_EQ(campo(*w, "Valor_Unitario_Item_PV")->asDecimal(), vx::Decimal::fromString(u"5.12345"));
    // The sheet's complement OLEADO ends the description. The blank after it is the separator
    // before the coating, which is empty here.
    EXPECT_TRUE(campo(*w, "Descricao_Material_PV")->asString().endsWith(QStringLiteral("OLEADO ")));
}

// Customer 13 is not a programming customer: its sheet brings the measures, but the item keeps
// 4800 although the sheet says 7. Sheet X3 has status 3, and importing it changes nothing and
// shows no message.
TEST_F(ProdutoItem, ImportacaoDaFicha_OutroClienteNaoCopiaOPreco_FichaNaoAprovadaNaoCopiaNada)
{
    auto w = std::make_unique<TfrmVD_Pedido_Venda_Item>(&session.main());
    // alterar is tied to order 901, so the window for order 902 is opened by hand.
    w->ID_Pedido_Venda = 902;
    showWindow(w.get());
    click(w.get(), "btnAlterar");
    messages.expect(Information, "Ficha Importada com Sucesso!");
    w->Importar_Ficha_Tecnica_Cliente_Produto();
    messages.verify();
    EXPECT_EQ(campo(*w, "Espessura_PV")->asDecimal(), vx::Decimal::fromString(u"1.21"));
    EXPECT_EQ(campo(*w, "Valor_Unitario_Item_PV")->asDecimal(), vx::Decimal(4800));

    auto pendente = alterar(10);
    campo(*pendente, "Codigo_Material_no_Cliente")->setAsString(QStringLiteral("X3"));
    campo(*pendente, "Aplicacao_Final_PV")->setAsString(QStringLiteral("Mantida"));
    pendente->Importar_Ficha_Tecnica_Cliente_Produto();
    EXPECT_TRUE(messages.shown().size() == 1); // only the first import's message
    // Sheet X3 says "Painel" and thickness 9. The item still has its own text and, below, its own
    // 1,2.
    EXPECT_EQ(campo(*pendente, "Aplicacao_Final_PV")->asString(), QStringLiteral("Mantida"));
    EXPECT_EQ(campo(*pendente, "Espessura_PV")->asDecimal(), vx::Decimal::fromString(u"1.2"));
}

TEST_F(ProdutoItem, SaidaDoCodigoDoCliente_ClienteDeProgramacaoImportaAFichaEBloqueiaOPreco)
{
    auto w = alterar(10);
    auto *codigo = find<QLineEdit>(w.get(), "dbedtCodigo_Material_no_Cliente");
    // The code typed is the one already stored. The import is set off by leaving the edit, so an
    // unchanged code must start it too.
    replaceText(w.get(), "dbedtCodigo_Material_no_Cliente", QStringLiteral("X1"));
    messages.expect(Information, "Ficha Importada com Sucesso!");
    leave(codigo);
    messages.verify();
    // The price now comes from the sheet, so its edit is locked against a different value typed by
    // hand.
    EXPECT_FALSE(w->dbcalcValor_Unitario_Item_PV->isEnabled());
    EXPECT_EQ(campo(*w, "Valor_Unitario_Item_PV")->asDecimal(), vx::Decimal::fromString(u"5.12345"));
    EXPECT_EQ(campo(*w, "Codigo_Material_no_Cliente")->asString(), QStringLiteral("X1"));
}

TEST_F(ProdutoItem, RevestimentoEAcabamento_EsvaziadosLimpamOCampo)
{
    auto w = alterar(10);
    campo(*w, "Cod_Tipo_Revestimento")->setAsString(QStringLiteral("Z275"));
    campo(*w, "ID_Tipo_Acabamento")->setAsInteger(1);
    w->pcPadrao->setCurrentWidget(w->tbsFormulario);
    for (vx::DBLookupComboBox *lookup : {w->dblkpCod_Tipo_Revestimento, w->dblkpID_Tipo_Acabamento}) {
        // Product 10 is not of the zinc group, yet its coating can be edited. The assert stops the
        // test if one of the lookups is locked, since the steps below would then prove nothing.
        ASSERT_TRUE(lookup->isEnabled());
        EXPECT_EQ(lookup->itemText(0), QStringLiteral("Nenhum"));
        lookup->setCurrentIndex(0);
        // In Qt, setting the index from code does not emit activated, which stands for a user's
        // choice, so the signal is raised by hand.
        lookup->activated(0);
    }
    // Choosing the first entry must leave null in the fields, not zero or an empty code that would
    // refer to a row that does not exist.
    EXPECT_TRUE(campo(*w, "Cod_Tipo_Revestimento")->isNull());
    EXPECT_TRUE(campo(*w, "ID_Tipo_Acabamento")->isNull());
}
