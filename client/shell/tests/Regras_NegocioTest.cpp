// The shared business rules: lot numbers, product descriptions and dimension checks,
// weights, programmed quantities, the SQL of the delivery position, lengths and equivalent
// payment conditions run on the in-process server, the rest-day factor and asset balances.

#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"

#include "tests/support/ClientSession.h"

#include <gtest/gtest.h>

#include <map>

using namespace vx::test;
using vx::Decimal;

namespace {

// Builds the value from text, so that figures such as 31.4 or 12.265625 reach the comparison as
// exact decimals and never pass through a binary double.
Decimal d(const char *texto)
{
    return Decimal::fromString(QString::fromLatin1(texto));
}

// The rows are chosen one by one for the tests below. Type 14 has the width check switched off,
// type 19 has no group, lot B 45 has no dimensions and lot D 1234567 needs seven digits. The
// holiday of 10/02/2016 is marked 'N' for company 1 but 'S' for company 2. Changing a row moves
// expectations in several tests at once.
const char *kRegrasNegocioFixture = R"(
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Resu_Tipo_Produto,
  Validacao_Dimensional_de_Largura) VALUES
  (10, 1, 1, ' Chapa fria ', 'S'), (11, 1, 2, 'Bobina', 'S'), (12, 1, 4, 'Rolo', 'S'), (13, 1, 3, 'Tira', 'S'),
  (14, 1, 2, 'Bobina livre', 'N'), (15, 2, 1, 'Chapa quente', 'S'), (16, 3, 1, 'Chapa grossa', 'S'),
  (17, 1, 6, 'Tubo', 'S'), (18, 1, 13, 'Barra', 'S'), (19, NULL, 1, 'Sem grupo', 'S');
INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (40, 11), (41, 10);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote)
  VALUES (1, 'A', 123, 41, 'Chapa fria 3 mm', 3, 1200, 3000), (1, 'B', 45, 41, 'Sem medidas', NULL, NULL, NULL),
         (1, 'C', 7, 41, NULL, 2, 1000, 2000), (1, 'D', 1234567, 41, NULL, 2, 1000, 2000);
INSERT INTO PG_Feriado (Feriado_Data) VALUES ('2016-01-01 00:00:00'), ('2016-02-09 00:00:00'), ('2016-02-10 00:00:00'),
  ('2016-02-14 00:00:00'), ('2016-02-26 00:00:00');
INSERT INTO PG_Feriado_Empresa (ID_Empresa, Feriado_Data, Feriado_Aplicado_na_Empresa) VALUES
  (1, '2016-01-01 00:00:00', 'S'), (1, '2016-02-09 00:00:00', 'S'), (1, '2016-02-10 00:00:00', 'N'),
  (1, '2016-02-14 00:00:00', 'S'), (1, '2016-02-26 00:00:00', 'S'), (2, '2016-02-10 00:00:00', 'S');
INSERT INTO AF_Ativo_Fixo_Movimento (ID_Ativo_Fixo, ID_AF_Tipo_Movimento, Valor_do_Movimento) VALUES
  (1, 1, 1000.00), (1, 5, 250.50), (1, 3, 100.25), (1, 2, 50), (1, 7, 999), (2, 4, 10);
)";

// One delivery (order 70, item 1, 10/02/2016) with a row for each branch of its position,
// and rows that must not count.
const char *kEntrega = R"(
INSERT INTO PR_Recurso (ID_Recurso, Producao_On_Line) VALUES (1, 'S');
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Data_Ordem_Producao) VALUES (60, 1, '2016-01-05 09:00:00'), (61, 1, NULL);
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Recurso, ID_Status_Processo,
  Data_Inicio_Processo, Data_Finalizacao_Processo) VALUES
  (60, 1, 1, 2, '2016-01-06 08:00:00', NULL), (61, 1, 1, 3, NULL, NULL);
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo, Serie_Lote_Filho,
  ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino, ID_Resp_Cancelamento) VALUES
  (1, 60, 1, 'A', 123, 70, 1, '2016-02-10 00:00:00', 100, NULL),
  (1, 60, 1, 'A', 124, 70, 1, '2016-02-10 00:00:00', 50, 3),
  (1, 61, 1, 'A', 125, 70, 1, '2016-02-10 00:00:00', 30, NULL),
  (1, 60, 1, 'A', 126, 70, 1, '2016-02-11 00:00:00', 70, NULL);
INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Status_Ordem_Separacao, Data_Inclusao_OS) VALUES
  (80, 1, 1, '2016-02-01 14:00:00'), (81, 1, 3, '2016-02-01 15:00:00');
INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
  Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Status_OS_Item, Quantidade_Solicitada) VALUES
  (80, 1, 1, 70, 1, '2016-02-10 00:00:00', 'B', 45, 1, 40), (81, 1, 1, 70, 1, '2016-02-10 00:00:00', 'B', 46, 1, 20);
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
  Quantidade_Atendida_Item_PV) VALUES (70, 1, '2016-02-10 00:00:00', 1000, 5);
INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
  ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES
  (1, 70, 1, '2016-02-10 00:00:00', 'C', 7, 1, 100, 25, 'S', 'S'),
  (1, 70, 1, '2016-02-10 00:00:00', 'C', 8, 1, 100, 10, 'S', 'N');
INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
  ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Qtde_Pecas_Liberada, Ordem_de_Expedicao_Emitida,
  Data_para_Entrega, Data_Inclusao) VALUES
  (90, 1, 70, 1, '2016-02-10 00:00:00', 'C', 7, 1, 100, 1, 25, NULL, 'N', '2016-02-09 00:00:00', '2016-02-03 11:00:00'),
  (91, 1, 70, 1, '2016-02-10 00:00:00', 'D', 1234567, 1, 100, 2, 12.5, 3, 'S', '2016-02-09 00:00:00', '2016-02-04 11:00:00');
INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (5, 1, 3);
INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao, ID_Status_Carregamento_Item) VALUES (5, 1, 91, 1);
INSERT INTO CQ_Inspecao (ID_Empresa, Serie_Lote, ID_Lote, ID_Status_Inspecao) VALUES (1, 'C', 7, 1);
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao) VALUES (1, 'Rua 1'), (2, 'Rua 2');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote) VALUES
  (1, 'A', 123, 2, 100, 2, 10), (1, 'A', 123, 1, 100, 1, 90);
INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Comprimento_Pedido_Item,
  Cod_Mat_Clien_Ped_Item_Compr, Qtde_Pedido_Item_Compr, Qtde_Atendida_Item_Compr) VALUES
  (70, 1, '2016-02-10 00:00:00', 3000, 'CLI-3000', 10, 4), (70, 1, '2016-02-10 00:00:00', 2000, NULL, 8, NULL),
  (70, 1, '2016-02-11 00:00:00', 1000, 'OUTRA', 1, 0);
)";

// One input of the lot number check with the state expected in its three reference arguments
// afterwards, whether the number is accepted or refused.
struct Lote {
    const char *entrada;
    bool valido;
    // Text left in the argument after the call: on success the series in upper case and the number
    // padded to six digits, on refusal the text as it was typed.
    const char *lote;
    qint64 numero;
    // Filled even on refusal if the first character can be a series, so "A-5" yields "A" while
    // "0123" and "#12" yield an empty one.
    const char *serie;
};

} // namespace

// The first character is taken as the series and the rest as the number, which must be digits and
// above zero. Thus "a123" becomes "A000123" and "A0" is refused. A digit from 9 can be a series
// too: "91234567" is series 9 with lot 1234567, whose seven digits are neither padded nor cut.
TEST(RegrasNegocio, ValidarNumeroDeLote_NormalisesOrRefuses)
{
    const Lote casos[] = {
        {"a123", true, "A000123", 123, "A"},      {"91234567", true, "91234567", 1234567, "9"},
        {"b000007", true, "B000007", 7, "B"},     {"0123", false, "0123", 0, ""},
        {"A", false, "A", 0, "A"},                {"A0", false, "A0", 0, "A"},
        {"AX1", false, "AX1", 0, "A"},            {"", false, "", 0, ""},
        {"A-5", false, "A-5", 0, "A"},            {"#12", false, "#12", 0, ""},
    };
    for (const Lote &c : casos) {
        QString lote = QString::fromLatin1(c.entrada);
        // Starts from values that no case expects, so a refusal that forgot to write 0 and the
        // series into its arguments would fail here.
        qint64 numero = -1;
        QString serie = QStringLiteral("?");
        EXPECT_EQ(Validar_Numero_de_Lote(lote, numero, serie), c.valido) << c.entrada;
        EXPECT_EQ(lote, QString::fromLatin1(c.lote)) << c.entrada;
        EXPECT_EQ(numero, c.numero) << c.entrada;
        EXPECT_EQ(serie, QString::fromLatin1(c.serie)) << c.entrada;
    }
}

// The subgroup decides which measures are written and in what order. In 1 and 3 it is thickness x
// width x length, in 2 the length is dropped, in 5 the profile measures come first, and 6 and 13
// use the diameter if there is one and base x aba otherwise. Subgroup 9 has no layout here, so
// just the type text and its blank remain.
TEST(RegrasNegocio, MontarDescricaoProduto_BySubgroup)
{
    const struct {
        int subGrupo;
        // Zero means that the measure is absent. A sheet without length (third case) loses the
        // whole measure part and the material with it, whereas subgroup 5 without abinha or length
        // just skips those two. Thickness and diameter are written with two decimals and at least
        // two integer digits, so 3 gives 03,00 and 1234.5 gives 1.234,50; width keeps its own
        // decimals, as in 500,5.
        Decimal e, l, c, base, aba, abinha, diametro;
        // 'S' appends " DO" after the material; 'N' adds nothing.
        const char *decapado;
        // When false the type text is left out and the description starts directly with the
        // measures.
        bool tipo;
        const char *descricao;
    } casos[] = {
        {1, 3, 1200, 3000, 0, 0, 0, 0, "N", true, "CHAPA FRIA 03,00 x 1200 x 3000 SAE 1020"},
        {1, 3, 1200, 3000, 0, 0, 0, 0, "S", true, "CHAPA FRIA 03,00 x 1200 x 3000 SAE 1020 DO"},
        {1, 3, 1200, 0, 0, 0, 0, 0, "N", true, "CHAPA FRIA "},
        {3, d("1234.5"), d("500.5"), 6000, 0, 0, 0, 0, "N", false, "1.234,50 x 500,5 x 6000 SAE 1020"},
        {2, d("0.5"), 1200, 0, 0, 0, 0, 0, "N", false, "00,50 x 1200 SAE 1020"},
        {5, 2, 0, 6000, 50, 30, 10, 0, "N", false, "50 x 30 x 10 x 02,00 x 6000 SAE 1020"},
        {5, 2, 0, 0, 50, 30, 0, 0, "N", false, "50 x 30 x 02,00 SAE 1020"},
        {6, d("1.5"), 0, 6000, 0, 0, 0, d("25.4"), "N", false, "25,40 x 01,50 x 6000 SAE 1020"},
        {6, d("1.5"), 0, 6000, 40, 20, 0, 0, "N", false, "40 x 20 x 01,50 x 6000 SAE 1020"},
        {13, 0, 0, 6000, 0, 0, 0, 12, "N", false, "12,00 x 6000 SAE 1020"},
        {13, 0, 0, 6000, 40, 40, 0, 0, "N", false, "40 x 40 x 6000 SAE 1020"},
        {9, 3, 1200, 3000, 0, 0, 0, 0, "N", true, "CHAPA FRIA "},
    };
    // The type text is passed in lower case with blanks around it, so the cases that include it
    // also prove that it is trimmed and put in upper case.
    for (const auto &c : casos)
        EXPECT_EQ(Montar_Descricao_Produto(c.subGrupo, QStringLiteral("SAE 1020"), QStringLiteral(" chapa fria "), c.e, c.l, c.c,
                                           c.base, c.aba, c.abinha, c.diametro, QString::fromLatin1(c.decapado), c.tipo),
                  QString::fromUtf8(c.descricao));
}

// Same layout as above, but the measures and the type text are looked up through the lot, its
// product and that product's type. The result is empty if the lot can't be found.
TEST(RegrasNegocio, MontarDescricaoProdutoDoLote_FromTheLotsDimensionsAndType)
{
    ClientSession session(QString::fromUtf8(kRegrasNegocioFixture));
    session.server.grant({"FA_Nota_Fiscal"});
    // The blank at the end is the separator before the material, which is empty for this lot.
    EXPECT_EQ(Montar_Descricao_Produto_do_Lote(QStringLiteral("A000123")), QStringLiteral("CHAPA FRIA 03,00 x 1200 x 3000 "));
    // NULL dimensions act like zero ones: no measures are written and the type text stays alone.
    EXPECT_EQ(Montar_Descricao_Produto_do_Lote(QStringLiteral("B000045")), QStringLiteral("CHAPA FRIA "));
    EXPECT_EQ(Montar_Descricao_Produto_do_Lote(QStringLiteral("A999999")), QString());
    // A lot above 999999 is read by its whole number, not by its first six digits.
    EXPECT_EQ(Montar_Descricao_Produto_do_Lote(QStringLiteral("D1234567")), QStringLiteral("CHAPA FRIA 02,00 x 1000 x 2000 "));
    // The counterpart of the case above: the first six digits of lot 1234567 are not a lot of
    // their own, so nothing may be found for them.
    EXPECT_EQ(Montar_Descricao_Produto_do_Lote(QStringLiteral("D123456")), QString());
    // A quote inside the number gives an empty description instead of an SQL error.
    EXPECT_EQ(Montar_Descricao_Produto_do_Lote(QStringLiteral("A12'3")), QString());
}

// The rules depend on the group and subgroup of the type. The limit between wide and narrow
// products is 500 mm, with 500 itself on the narrow side: a coil of 500 is refused and one of
// 500.5 passes, while a roll of 500 passes and one of 501 is refused. Groups 2 and 3 also restrict
// the thickness, here refusing 6 and 5.
TEST(RegrasNegocio, ValidarMedidas_FirstFailingRuleOfTheType)
{
    ClientSession session(QString::fromUtf8(kRegrasNegocioFixture));
    session.server.grant({"FA_Nota_Fiscal"});
    const struct {
        // Each case fills one of the two and leaves the other at zero. With product 40 the type is
        // found through the product, which leads to type 11 and so to the same message as passing
        // 11 directly.
        int produto, tipo;
        // Zero counts as not informed. That is how a coil of thickness 0 fails the rule on
        // mandatory measures, and how a coil of length 100 fails the one on measures that must
        // stay out.
        Decimal e, l, c, base, aba, abinha, diametro;
        // Empty when the measures are accepted. Otherwise the text is compared character by
        // character, including the two blanks after "500mm" in some messages.
        const char *mensagem;
    } casos[] = {
        {0, 11, 2, 500, 0, 0, 0, 0, 0,
         "Largura Não Permitida Para Bobina, De 500mm  para Baixo o Produto Deve Ser Considerado Como Rolo!!!"},
        {0, 11, 2, d("500.5"), 0, 0, 0, 0, 0, ""},
        {40, 0, 2, 500, 0, 0, 0, 0, 0,
         "Largura Não Permitida Para Bobina, De 500mm  para Baixo o Produto Deve Ser Considerado Como Rolo!!!"},
        {0, 12, 2, 500, 0, 0, 0, 0, 0, ""},
        {0, 12, 2, 501, 0, 0, 0, 0, 0,
         "Largura Não Permitida Para Rolo, Acima De 500mm Produto Deve Ser Considerado Como Bobina!!!"},
        {0, 14, 2, 500, 0, 0, 0, 0, 0, ""},
        {0, 11, 0, 600, 0, 0, 0, 0, 0, "Para Este Produto Devem Ser Informadas Obrigatoriamente as Medidas: Espessura e Largura!!!"},
        {0, 11, 2, 600, 100, 0, 0, 0, 0,
         "Para Este Produto Não Podem Ser Informadas as Medidas: Comprimento, Base, Aba, Abinha e Diâmetro!!!"},
        {0, 10, 3, 1200, 3000, 0, 0, 0, 0, ""},
        {0, 10, 3, 500, 3000, 0, 0, 0, 0,
         "Largura Não Permitida Para Chapa, De 500mm  para Baixo o Produto Deve Ser Considerado Como Tira!!!"},
        {0, 13, 3, 501, 3000, 0, 0, 0, 0,
         "Largura Não Permitida Para Tira, Acima De 500mm Produto Deve Ser Considerado Como Chapa!!!"},
        {0, 15, 6, 1200, 3000, 0, 0, 0, 0, "Espessura Não Permitida Para Laminados à Quente!!!"},
        {0, 16, 5, 1200, 3000, 0, 0, 0, 0, "Espessura Não Permitida Para Família Grosso!!!"},
        {0, 17, 2, 0, 6000, 0, 0, 0, 0,
         "Para Este Produto Devem Ser Informadas Obrigatoriamente as Medidas: Espessura, Comprimento e Diâmetro ou Espessura, "
         "Comprimento, Base e Aba!!!"},
        {0, 17, 2, 0, 6000, 1, 0, 0, 25,
         "Informando o Diâmetro Não Podem Ser Informadas as Medidas: Largura, Aba, Base e Abinha!!!"},
        {0, 17, 2, 0, 6000, 0, 0, 0, 25, ""},
        {0, 18, 2, 0, 6000, 40, 40, 0, 0,
         "Informando Base e Aba Não Podem Ser Informadas as Medidas: Largura, Abinha, Diâmetro e Espessura!!!"},
        {0, 18, 0, 0, 0, 40, 40, 0, 0, "Para Este Produto Deve Ser Informada Obrigatoriamente o Comprimento!!!"},
        {0, 19, 3, 1200, 3000, 0, 0, 0, 0, "Não foi possível localizar Grupo/SubGrupo para este Tipo de Produto!!!"},
        {0, 999, 3, 1200, 3000, 0, 0, 0, 0, "Não foi possível localizar Grupo/SubGrupo para este Tipo de Produto!!!"},
    };
    // The product, type and width are printed on failure, because several cases share a message
    // and couldn't be told apart by it.
    for (const auto &c : casos)
        EXPECT_EQ(Validar_Medidas_do_Produto(c.produto, c.tipo, c.e, c.l, c.c, c.base, c.aba, c.abinha, c.diametro),
                  QString::fromUtf8(c.mensagem))
            << c.produto << "/" << c.tipo << " " << c.l;
}

TEST(RegrasNegocio, PesoTeorico_SteelAndAluminiumExact)
{
    EXPECT_EQ(Calcular_Peso_Teorico_Peca(1, 2, 1000, 2000), d("31.4"));
    EXPECT_EQ(Calcular_Peso_Teorico_Peca(12, 2, 1000, 2000), d("10.88"));
    // 0.5 x 1250 x 2500 is 1,562,500, and times 7.85 this gives 12.265625. The six decimals must
    // survive, so the function may not round its result.
    EXPECT_EQ(Calcular_Peso_Teorico_Peca(1, d("0.5"), 1250, 2500), d("12.265625"));
    EXPECT_EQ(Calcular_Peso_Teorico_Peca(1, 0, 1000, 2000), Decimal(0));
}

// The factor is the number of rest days divided by the remaining days of a period that runs from
// the 26th of the previous month to the 25th. Both sides divide at the maximum scale, since a
// shorter quotient would not compare equal.
TEST(RegrasNegocio, FatorDsr_SundaysAndWeekdayHolidaysOfThePeriod)
{
    ClientSession session(QString::fromUtf8(kRegrasNegocioFixture));
    session.server.grant({"FA_Nota_Fiscal"});
    // 26/01 to 25/02/2016: 31 days, 4 Sundays, one weekday holiday (the Sunday one, the one
    // not applied and the one after the period do not count).
    EXPECT_EQ(Calcular_Fator_DSR(2, 2016, 1), Decimal(5).divide(26, Decimal::MaxScale));
    // January runs from 26 December: 5 Sundays and New Year's Day.
    EXPECT_EQ(Calcular_Fator_DSR(1, 2016, 1), Decimal(6).divide(25, Decimal::MaxScale));
    // For company 2 the holiday of 10/02 is the applied one, so there are again 4 Sundays and 1
    // holiday against 26 working days.
    EXPECT_EQ(Calcular_Fator_DSR(2, 2016, 2), Decimal(5).divide(26, Decimal::MaxScale));
    // Company 3 has no rows in PG_Feriado_Empresa. A holiday counts through the company's own row,
    // so just the 4 Sundays remain, against 27 days.
    EXPECT_EQ(Calcular_Fator_DSR(2, 2016, 3), Decimal(4).divide(27, Decimal::MaxScale));
}

// Movement types 1 and 5 add to the balance, types 2, 3 and 4 subtract from it, and type 7 counts
// on neither side. For asset 1 this is 1000 + 250.50 - 100.25 - 50 = 1100.25, with the 999 of type
// 7 left out.
TEST(RegrasNegocio, AtivoFixo_EntriesMinusExits)
{
    ClientSession session(QString::fromUtf8(kRegrasNegocioFixture));
    session.server.grant({"FA_Nota_Fiscal"});
    EXPECT_EQ(Calcular_Saldo_Ativo_Fixo(1), d("1100.25"));
    EXPECT_EQ(Calcular_Entradas_Ativo_Fixo(1), d("1250.5"));
    // An asset with exits alone goes negative; the balance is not held at zero.
    EXPECT_EQ(Calcular_Saldo_Ativo_Fixo(2), Decimal(-10));
    // Asset 3 has no movements, and the sum over no rows must come back as 0.
    EXPECT_EQ(Calcular_Entradas_Ativo_Fixo(3), Decimal(0));
}

// Four sources are added for one order item and delivery date. The fixture puts a row that must
// stay out next to the ones that count: the cancelled 50 and the 30 of order 61 in production, the
// 20 of separation order 81 and the unconfirmed reservation of 10. The quantities in PR_Expedicao
// are not added either.
TEST(RegrasNegocio, QuantidadeProgramada_SumsProductionSeparationReservationsAndServed)
{
    ClientSession session(QString::fromUtf8(kRegrasNegocioFixture) + QString::fromUtf8(kEntrega));
    session.server.grant({"FA_Nota_Fiscal"});
    EXPECT_EQ(Retornar_Quantidade_Programada_Item_PV(70, 1, QDate(2016, 2, 10)), Decimal(100 + 40 + 25 + 5));
    // The next day has a production row of 70 but no row in VD_Pedido_Item_Entrega, and its
    // quantity must still be found.
    EXPECT_EQ(Retornar_Quantidade_Programada_Item_PV(70, 1, QDate(2016, 2, 11)), Decimal(70));
    // An order without rows in these tables gives 0.
    EXPECT_EQ(Retornar_Quantidade_Programada_Item_PV(71, 1, QDate(2016, 2, 10)), Decimal(0));
}

// The statement joins four kinds of position for one delivery: lots in production, lots in
// separation, lots ready for shipping and lots on a loading. The fixture has one valid lot for
// each, so a row too many or too few points to the branch whose filter has changed.
TEST(RegrasNegocio, PosicaoDeEntrega_OneRowPerBranchWithItsTwelveColumns)
{
    ClientSession session(QString::fromUtf8(kRegrasNegocioFixture) + QString::fromUtf8(kEntrega));
    session.server.grant({"FA_Nota_Fiscal"});
    const vx::OpenResult r = session.server.core().select(Montar_SQL_Posicao_de_Entrega(1, 70, 1, QDate(2016, 2, 10)));
    QStringList nomes;
    for (const vx::FieldDef &f : r.fields)
        nomes << f.name;
    // The order matters as much as the names, because the checks below read the columns by index.
    EXPECT_EQ(nomes, QStringList({"Numero_de_Lote", "Quantidade", "Posicao", "Status_Posicao", "Data_para_Entrega", "Data_Inclusao",
                                  "ID_Ordem_Producao", "ID_Ordem_Producao_Proc", "Descricao_Lote", "Qtde_Pecas_Liberada",
                                  "Data_Material_Pronto", "Localizacao"}));
    // Keyed by the formatted lot number, because the statement is run without an Order By and the
    // row order can't be relied on.
    std::map<QString, vx::Row> linhas;
    for (const vx::Row &row : r.rows)
        linhas[row.at(0).toString()] = row;
    ASSERT_EQ(linhas.size(), 4u);
    // The map alone would hide a repeated lot, since a second row with the same key overwrites the
    // first. Lot A 123 has balances in two warehouses and is the one that a plain join would
    // repeat.
    ASSERT_EQ(r.rows.size(), 4u);

    // Lot A 123 comes from production order 60, whose process has status 2. The other items of the
    // fixture for this item and date, the cancelled one and the one of order 61, give no row.
    const vx::Row &producao = linhas.at(QStringLiteral("A000123"));
    EXPECT_EQ(producao.at(1).toFloat(), 100.0);
    EXPECT_EQ(producao.at(2).toString(), QStringLiteral("Ordem de Produção: 60 - Em Processo"));
    EXPECT_EQ(producao.at(3).toString(), QStringLiteral("Processo"));
    EXPECT_TRUE(producao.at(4).isNull());
    // This is the date of the production order, not the start of the process, which is one day
    // later.
    EXPECT_TRUE(producao.at(5).toString().startsWith(QLatin1String("2016-01-05")));
    EXPECT_EQ(producao.at(6).toInt(), 60);
    EXPECT_EQ(producao.at(7).toInt(), 1);
    EXPECT_EQ(producao.at(8).toString(), QStringLiteral("Chapa fria 3 mm"));
    // The balance of warehouse 2, at "Rua 2", is inserted first, so the order of insertion would
    // give the wrong location.
    EXPECT_EQ(producao.at(11).toString(), QStringLiteral("Rua 1")); // balance of the first warehouse

    const vx::Row &separacao = linhas.at(QStringLiteral("B000045"));
    EXPECT_EQ(separacao.at(1).toFloat(), 40.0);
    EXPECT_EQ(separacao.at(2).toString(), QStringLiteral("Ordem de Separação: 80"));
    EXPECT_TRUE(separacao.at(5).toString().startsWith(QLatin1String("2016-02-01")));
    // Lot B 45 has no balance row. It must keep its line with an empty location and not drop out
    // of the result.
    EXPECT_TRUE(separacao.at(11).isNull());

    // Lot C 7 comes from shipping row 90, and its inspection with status 1 adds the wait for
    // quality to the text.
    const vx::Row &pronto = linhas.at(QStringLiteral("C000007"));
    EXPECT_EQ(pronto.at(1).toFloat(), 25.0);
    EXPECT_EQ(pronto.at(2).toString(), QStringLiteral("Pronto - Aguardando Inspeção Qualidade"));
    // Taken from Data_para_Entrega of the shipping row, 09/02, and not from the delivery date of
    // the order item, 10/02.
    EXPECT_TRUE(pronto.at(4).toString().startsWith(QLatin1String("2016-02-09")));
    // The number of pieces is NULL in shipping row 90 and reads as 0.
    EXPECT_EQ(pronto.at(9).toInt(), 0);
    EXPECT_TRUE(pronto.at(10).toString().startsWith(QLatin1String("2016-02-03")));

    const vx::Row &carregamento = linhas.at(QStringLiteral("D1234567")); // seven digits are kept
    EXPECT_EQ(carregamento.at(1).toFloat(), 12.5);
    // Shipping row 91 is an item of loading 5, so the text shows the number of that loading and
    // its status 3 as finished.
    EXPECT_EQ(carregamento.at(2).toString(), QStringLiteral("Carregamento Nº 5 Concluído"));
    EXPECT_EQ(carregamento.at(9).toInt(), 3);
}

// Takes one ready lot through its successive texts. The updates build on each other, so the order
// of the steps is part of the test: the last one still finds the status and the issued order set
// before it.
TEST(RegrasNegocio, PosicaoDeEntrega_ReadyLotStatesAndOtherCompany)
{
    ClientSession session(QString::fromUtf8(kRegrasNegocioFixture) + QString::fromUtf8(kEntrega));
    session.server.grant({"FA_Nota_Fiscal"});
    const QString sql = Montar_SQL_Posicao_de_Entrega(1, 70, 1, QDate(2016, 2, 10));
    // Runs the same statement again on each call, so that every check sees the data as the latest
    // update left it.
    const auto posicaoDoLoteC7 = [&]() {
        for (const vx::Row &row : session.server.core().select(sql).rows)
            if (row.at(0).toString() == QLatin1String("C000007"))
                return row.at(2).toString();
        // Stands for a lot that is missing from the result; it compares equal to the empty text
        // expected at the end.
        return QString();
    };
    // Status 2 removes the wait for inspection, and with shipping status 1 nothing is left to add
    // to "Pronto".
    session.server.exec(QStringLiteral("UPDATE CQ_Inspecao SET ID_Status_Inspecao = 2;"));
    EXPECT_EQ(posicaoDoLoteC7(), QStringLiteral("Pronto"));
    session.server.exec(QStringLiteral("UPDATE PR_Expedicao SET ID_Status_Expedicao = 4 WHERE ID_Expedicao = 90;"));
    EXPECT_EQ(posicaoDoLoteC7(), QStringLiteral("Pronto - Aguardando Liberação de Crédito"));
    // Shipping row 90 still has status 4 here, so the check shows that an issued order takes
    // precedence over the wait for credit.
    session.server.exec(QStringLiteral("UPDATE PR_Expedicao SET Ordem_de_Expedicao_Emitida = 'S' WHERE ID_Expedicao = 90;"));
    EXPECT_EQ(posicaoDoLoteC7(), QStringLiteral("Pronto - Ordem de Expedição Emitida"));
    // On an active loading the lot is no longer merely ready.
    session.server.exec(QStringLiteral("INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao, "
                                       "ID_Status_Carregamento_Item) VALUES (5, 2, 90, 1);"));
    EXPECT_EQ(posicaoDoLoteC7(), QString());

    // A date without deliveries gives an empty result, not a row of NULLs.
    EXPECT_TRUE(session.server.core().select(Montar_SQL_Posicao_de_Entrega(1, 70, 1, QDate(2016, 3, 1))).rows.empty());
}

// The pending quantity is the ordered one less the one served: 10 - 4 = 6 for length 3000. For
// length 2000 nothing has been served yet and the column is NULL, which must count as 0 and leave
// 8, not turn the whole difference into NULL.
TEST(RegrasNegocio, ComprimentosItemPV_PendingQuantityAsFloat)
{
    ClientSession session(QString::fromUtf8(kRegrasNegocioFixture) + QString::fromUtf8(kEntrega));
    session.server.grant({"FA_Nota_Fiscal"});
    // The statement is built without its own ordering, so a caller can append one. Here it puts
    // length 2000 before 3000 and makes the row indexes below dependable.
    const vx::OpenResult r = session.server.core().select(Montar_SQL_Comprimentos_Item_PV(70, 1, QDate(2016, 2, 10))
                                                          + QStringLiteral(" Order By Comprimento_Pedido_Item"));
    ASSERT_EQ(r.rows.size(), 2u);
    ASSERT_EQ(r.fields.size(), 4u);
    EXPECT_EQ(r.fields.at(2).name, QStringLiteral("Qtde_Pendente"));
    // The type is checked apart from the value, because a computed column could also arrive as a
    // decimal.
    EXPECT_EQ(r.fields.at(2).type, vx::FieldType::Float);
    EXPECT_EQ(r.rows.at(0).at(2).toFloat(), 8.0);
    EXPECT_EQ(r.rows.at(1).at(0).toString(), QStringLiteral("CLI-3000"));
    EXPECT_EQ(r.rows.at(1).at(2).toFloat(), 6.0);
}

// Looks in another company for a condition with the same text, days and percentages. Condition 20
// matches although its text has a leading blank and its two instalments are stored in reverse
// order. Each other one differs from condition 10 in a single respect.
TEST(RegrasNegocio, CondicaoPagamentoEquivalente_SameTextDaysAndPercentages)
{
    // Condition 22 has two instalments of 45 days, so its count, its total of 90 days and its
    // percentages equal those of 30/60; comparing totals would accept it. Conditions 21 and 24
    // fail on their availability flags, 23 on its 40/60 split, 25 on the text and 26 on the
    // company.
    ClientSession session(QString::fromUtf8(R"(
INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Cond_Pagto_Disponivel,
  Disponivel_para_Op_de_Venda) VALUES
  (10, 1, '30/60', 'S', 'S'), (20, 2, ' 30/60', 'S', 'S'), (21, 2, '30/60', 'N', 'S'), (22, 2, '30/60', 'S', 'S'),
  (23, 2, '30/60', 'S', 'S'), (24, 2, '30/60', 'S', 'N'), (25, 2, '30/90', 'S', 'S'), (26, 1, '30/60', 'S', 'S');
INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, Qtde_Dias_Pagamento, Percentual_Pagamento)
  VALUES (10, 1, 30, 50), (10, 2, 60, 50), (20, 1, 60, 50), (20, 2, 30, 50), (21, 1, 30, 50), (21, 2, 60, 50),
         (22, 1, 45, 50), (22, 2, 45, 50), (23, 1, 30, 40), (23, 2, 60, 60), (24, 1, 30, 50), (24, 2, 60, 50),
         (25, 1, 30, 50), (25, 2, 60, 50), (26, 1, 30, 50), (26, 2, 60, 50);
)"));
    session.server.grant({"FA_Nota_Fiscal"});
    const vx::OpenResult r = session.server.core().select(Montar_SQL_Condicao_Pagamento_Equivalente(10, 2));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows.at(0).at(0).toInt(), 20);
    // Company 3 has no conditions, so the result has no rows.
    EXPECT_TRUE(session.server.core().select(Montar_SQL_Condicao_Pagamento_Equivalente(10, 3)).rows.empty());
}
