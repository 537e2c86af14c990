// The balance request's other builders (direct, one-lot, print) and the readers of its
// replies, including replies that are empty, not XML or short of elements.

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Saldos_em_Estoque.h"

#include "tests/support/ClientSession.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

// Takes a point as the decimal separator, while the requests and replies below are written with a
// comma. The text 12,5 in a reply is therefore expected to read as dec(u"12.5").
vx::Decimal dec(const char16_t *texto)
{
    return vx::Decimal::fromString(texto);
}

// The gaps in this reply are asserted below, so filling one in changes a result. The first
// warehouse has an empty unit, a series padded with spaces and a second lot that stops after a
// balance of "abc"; the second warehouse has nothing but its number.
const QString kArvoreSaldos = QStringLiteral(
    "<retornar_saldos_em_estoque><almoxarifado><id_almoxarifado>1</id_almoxarifado><nome_almoxarifado>MP</nome_almoxarifado>"
    "<unidade_almoxarifado/><saldo_almoxarifado>12,5</saldo_almoxarifado><qtde_reservada_almoxarifado>1</qtde_reservada_almoxarifado>"
    "<terceiro><id_terceiro>10</id_terceiro><razao_social_terceiro>Vandrelux</razao_social_terceiro><saldo_terceiro>12,5</saldo_terceiro>"
    "<qtde_reservada_terceiro>1</qtde_reservada_terceiro><produto><id_produto>100</id_produto><descricao_produto>BOBINA</descricao_produto>"
    "<unidade_produto>TON</unidade_produto><saldo_produto>12,5</saldo_produto><qtde_reservada_produto>1</qtde_reservada_produto>"
    "<lote><serie_lote> A </serie_lote><id_lote>123</id_lote><saldo_lote>12,5</saldo_lote><qtde_reservada_lote>1</qtde_reservada_lote>"
    "<id_qualid_material>4</id_qualid_material><dias_no_estoque>10</dias_no_estoque><descricao_lote>A000123 BOBINA</descricao_lote>"
    "<material_de_terceiro>N</material_de_terceiro><fornecedor>USI</fornecedor><inspecao_pendente>2</inspecao_pendente>"
    "<comprimento><lote_comprimento>3000</lote_comprimento><unidade_comprimento>TON</unidade_comprimento>"
    "<saldo_comprimento>12,5</saldo_comprimento></comprimento></lote>"
    "<lote><serie_lote>B</serie_lote><id_lote>7</id_lote><saldo_lote>abc</saldo_lote></lote></produto></terceiro></almoxarifado>"
    "<almoxarifado><id_almoxarifado>3</id_almoxarifado></almoxarifado></retornar_saldos_em_estoque>");

} // namespace

TEST(SaldosLeitura, RespostasSemSaldos_LeemComoVazias)
{
    // The last reply is well formed but has another root and holds a rejection message. It must
    // read like the other three, as no balances, so a caller of these readers does not learn of
    // the rejection from them.
    for (const QString &resposta : {QString(), QStringLiteral("não é XML"), QStringLiteral("<retornar_saldos_em_estoque/>"),
                                    QStringLiteral("<x><mensagem_rejeicao>erro</mensagem_rejeicao></x>")}) {
        // Names the reply in a failure, since all four pass through the same checks.
        SCOPED_TRACE(resposta.toStdString());
        EXPECT_TRUE(Ler_Arvore_Saldos(resposta).empty());
        EXPECT_EQ(Contar_Almoxarifados_Saldo(resposta), 0);
        // A reply without a lot still gives a usable result with both quantities at zero, so these
        // two fields do not tell a missing balance from a balance of zero.
        const Saldo_do_Lote saldo = Ler_Saldo_Lote(resposta);
        EXPECT_TRUE(saldo.Saldo_Lote.isZero());
        EXPECT_TRUE(saldo.Qtde_Reservada.isZero());
    }
}

TEST(SaldosLeitura, Quantidades_VaziasOuNaoNumericasSaoZero)
{
    // The comma is the decimal separator, spaces around the number are dropped and the sign is
    // kept. Text that is no number gives zero instead of an error.
    const std::pair<QString, vx::Decimal> casos[] = {
        {"12,5", dec(u"12.5")}, {" 0,001 ", dec(u"0.001")}, {"abc", vx::Decimal()}, {"", vx::Decimal()}, {"-3", dec(u"-3")}};
    for (const auto &[texto, valor] : casos)
        EXPECT_EQ(Ler_Quantidade_Saldo(texto), valor) << texto.toStdString();
}

TEST(SaldosLeitura, Arvore_NiveisEmOrdem_FilhoAusenteLeComoVazio)
{
    // The warehouse that has only its number counts too.
    EXPECT_EQ(Contar_Almoxarifados_Saldo(kArvoreSaldos), 2);
    // Given a whole tree, the reader answers with the first branch: 12,5 and 1 belong to lot A,
    // whereas lot B reads as 0 and the second warehouse has no balance at all.
    const Saldo_do_Lote primeiro = Ler_Saldo_Lote(kArvoreSaldos);
    EXPECT_EQ(primeiro.Saldo_Lote, dec(u"12.5"));
    EXPECT_EQ(primeiro.Qtde_Reservada, dec(u"1"));

    const auto arvore = Ler_Arvore_Saldos(kArvoreSaldos);
    // Has to stop the test on failure, because both entries are indexed directly further down.
    ASSERT_EQ(arvore.size(), 2u);
    EXPECT_EQ(arvore[0].Unidade_Almoxarifado, "");
    EXPECT_EQ(arvore[0].Saldo_Almoxarifado, dec(u"12.5"));
    // Descends with at(), so a level missing from the tree raises an exception instead of reading
    // outside the list.
    const auto &lotes = arvore[0].Terceiros.at(0).Produtos.at(0).Lotes;
    ASSERT_EQ(lotes.size(), 2u);
    // The series arrives as " A " and is trimmed.
    EXPECT_EQ(lotes[0].Serie_Lote, "A");
    EXPECT_EQ(lotes[0].Inspecao_Pendente, 2);
    ASSERT_EQ(lotes[0].Comprimentos.size(), 1u);
    EXPECT_EQ(lotes[0].Comprimentos[0].Lote_Comprimento, "3000");
    EXPECT_EQ(lotes[1].Saldo_Lote, vx::Decimal()) << "\"abc\" reads as 0";
    // Lot B has no such element: a missing number reads as 0 and a missing text as empty, and the
    // lot stays in the list.
    EXPECT_EQ(lotes[1].Inspecao_Pendente, 0);
    EXPECT_EQ(lotes[1].Descricao_Lote, "");
    EXPECT_EQ(arvore[1].Nome_Almoxarifado, "");
    EXPECT_TRUE(arvore[1].Terceiros.empty());
}

TEST(SaldosLeitura, ListasDeImpressao)
{
    // The root is just r here, so the print readers must find their rows by the lote and produto
    // elements.
    const auto lotes = Ler_Lotes_Impressao(
        "<r><lote><descricao_lote> A000123 X </descricao_lote><quantidade_lote>5,5</quantidade_lote>"
        "<nome_almoxarifado>MP</nome_almoxarifado><observacao_lote> obs </observacao_lote></lote></r>");
    ASSERT_EQ(lotes.size(), 1u);
    EXPECT_EQ(lotes[0].Descricao_Lote, "A000123 X");
    EXPECT_EQ(lotes[0].Quantidade_Lote, dec(u"5.5"));
    // The reply has no third party element, and the row is kept with an empty name.
    EXPECT_EQ(lotes[0].Nome_Terceiro, "");
    EXPECT_EQ(lotes[0].Observacao_Lote, "obs");
    const auto produtos = Ler_Produtos_Impressao(
        "<r><produto><descricao_produto>PORCA</descricao_produto><saldo_atual_produto>15</saldo_atual_produto></produto></r>");
    ASSERT_EQ(produtos.size(), 1u);
    EXPECT_EQ(produtos[0].Saldo_Atual_Produto, dec(u"15"));
}

class SaldosPedidos : public ::testing::Test {
protected:
    // The builders get company 1 and user 5 from this session; the tests below do not pass them
    // in. No fixture SQL is given because the requests are built but not sent.
    SaldosPedidos() : session({}, 1, 5) {}
    ClientSession session;
};

TEST_F(SaldosPedidos, Direto_TodasAsMedidasMesmoZero)
{
    // Four fields are set and the rest keep their defaults. Each measure becomes a range whose two
    // ends are equal: 2.5 gives 2,5 to 2,5, and a width left alone gives 0 to 0 instead of being
    // left out.
    Produto_Saldos_Direto produto;
    produto.ID_Grupo_Produto = 1;
    produto.ID_Tipo_Produto = 11;
    produto.Espessura = dec(u"2.5");
    produto.Decapado = "S";
    EXPECT_EQ(Texto_Comando_XML(Montar_Pedido_Direto_Saldos(produto, 1)),
              "<retornar_saldos_em_estoque><id_empresa>1</id_empresa><id_entidade>5</id_entidade>"
              "<saldo_atual_maior_que>0,001</saldo_atual_maior_que><saldo_atual_menor_que>9999,999</saldo_atual_menor_que>"
              "<tipo_de_processo>1</tipo_de_processo><id_grupo_produto>1</id_grupo_produto><id_tipo_produto>11</id_tipo_produto>"
              "<espessura_inicial>2,5</espessura_inicial><espessura_final>2,5</espessura_final><largura_inicial>0</largura_inicial>"
              "<largura_final>0</largura_final><comprimento_inicial>0</comprimento_inicial><comprimento_final>0</comprimento_final>"
              "<base_inicial>0</base_inicial><base_final>0</base_final><aba_inicial>0</aba_inicial><aba_final>0</aba_final>"
              "<abinha_inicial>0</abinha_inicial><abinha_final>0</abinha_final><diametro_inicial>0</diametro_inicial>"
              "<diametro_final>0</diametro_final><decapado>S</decapado>"
              "<somente_materiais_sem_reserva>-1</somente_materiais_sem_reserva></retornar_saldos_em_estoque>");
}

TEST_F(SaldosPedidos, UmLote_SoOsElementosDoRemetente)
{
    // Identifiers left at their defaults get no element, and the balance limits fall back to 0,001
    // and 9999,999.
    Pedido_Saldo_Lote pedido;
    pedido.Serie_Lote = "A";
    pedido.ID_Lote = 123;
    EXPECT_EQ(Texto_Comando_XML(Montar_Pedido_Saldo_Lote(pedido)),
              "<retornar_saldos_em_estoque><id_empresa>1</id_empresa><saldo_atual_maior_que>0,001</saldo_atual_maior_que>"
              "<saldo_atual_menor_que>9999,999</saldo_atual_menor_que><serie_lote>A</serie_lote><id_lote>123</id_lote>"
              "</retornar_saldos_em_estoque>");
    // The same request is filled further. The elements keep a fixed order whatever the order of
    // assignment, so the user comes right after the company.
    pedido.ID_Entidade = 5;
    pedido.ID_Almoxarifado = 3;
    pedido.ID_Terceiro = 10;
    // A lower limit of zero is a real value and is written as 0, unlike an identifier left unset,
    // which is omitted.
    pedido.Saldo_Maior_Que = vx::Decimal();
    EXPECT_EQ(Texto_Comando_XML(Montar_Pedido_Saldo_Lote(pedido)),
              "<retornar_saldos_em_estoque><id_empresa>1</id_empresa><id_entidade>5</id_entidade>"
              "<saldo_atual_maior_que>0</saldo_atual_maior_que><saldo_atual_menor_que>9999,999</saldo_atual_menor_que>"
              "<serie_lote>A</serie_lote><id_lote>123</id_lote><id_almoxarifado>3</id_almoxarifado><id_terceiro>10</id_terceiro>"
              "</retornar_saldos_em_estoque>");
}

TEST_F(SaldosPedidos, Impressao_CopiaComMarcadorSemMudarOPedido)
{
    QDomDocument pedido;
    Criar_Raiz_XML(pedido, "retornar_saldos_em_estoque");
    Adicionar_Elemento_XML(pedido, "id_empresa", "1");
    // Kept as text, because copies of a QDomDocument share one tree and a copied document would
    // change along with the original.
    const QString antes = Texto_Comando_XML(pedido);
    EXPECT_EQ(Texto_Comando_XML(Montar_Pedido_Impressao_Saldos(pedido, "A000012,B000345,A001000")),
              "<retornar_saldos_em_estoque><id_empresa>1</id_empresa><retorno_para_impressao>S</retorno_para_impressao>"
              "<lista_de_lotes_selecionados>A000012,B000345,A001000</lista_de_lotes_selecionados></retornar_saldos_em_estoque>");
    // An empty selection omits the list element but keeps the print marker. Building twice from
    // the same request would also show the marker twice if the first call had added it to the
    // original.
    EXPECT_EQ(Texto_Comando_XML(Montar_Pedido_Impressao_Saldos(pedido, "")),
              "<retornar_saldos_em_estoque><id_empresa>1</id_empresa><retorno_para_impressao>S</retorno_para_impressao>"
              "</retornar_saldos_em_estoque>");
    // The builder must work on a deep copy of the tree for this to hold.
    EXPECT_EQ(Texto_Comando_XML(pedido), antes) << "the kept request is not changed";
}
