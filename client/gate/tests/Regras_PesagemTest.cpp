// The weighing rules alone: the next weighing to type, the status the last weighing of a
// process gives, the outgoing invoices that count as loaded, and the difference texts and colours.

#include "client/gate/Regras_Pesagem.h"

#include <gtest/gtest.h>

namespace {

// Turns a table cell into an optional weight. A null pointer is a weighing not made yet, which
// differs from a weight of zero.
std::optional<vx::Decimal> pesoRegra(const char *texto)
{
    if (!texto)
        return std::nullopt;
    return vx::Decimal::fromString(QString::fromLatin1(texto));
}

// Builds the weighings of both directions and the verification. Array positions left out of the
// braces are null pointers, so {"20", "5"} means weighings 01 and 02 were made and 03 and 04 are
// missing.
TPesagens_PT_Entrada_Saida pesagensRegra(std::array<const char *, 4> entrada, std::array<const char *, 4> saida = {},
                                         std::array<const char *, 4> verificacao = {})
{
    TPesagens_PT_Entrada_Saida p;
    for (int i = 0; i < 4; ++i) {
        p.Entrada[i] = pesoRegra(entrada[i]);
        p.Saida[i] = pesoRegra(saida[i]);
        p.Verificacao[i] = pesoRegra(verificacao[i]);
    }
    return p;
}

} // namespace

// Each row gives the weighings made so far and the name of the field to type next. With 20 and 5
// typed, one process has used its two entry weighings and moves on to verification, while two
// processes go on to Processo_Entrada_Peso_03. When notasEntrada is false, an E entry skips its
// entry weighings and starts at verification. The last row has its exit and four verification
// weighings filled, so the answer is an empty name.
TEST(Regras_Pesagem, NextWeighing_TwoPerDirectionForOneProcess_FourForTwo_NoneCountsAsOne)
{
    struct Caso {
        TPesagens_PT_Entrada_Saida pesagens;
        bool notasEntrada;
        const char *processo;
        int processos;
        const char *esperado;
    };
    const Caso casos[] = {
        {pesagensRegra({}), true, "E", 1, "Processo_Entrada_Peso_01"},
        {pesagensRegra({"20", nullptr}), true, "E", 1, "Processo_Entrada_Peso_02"},
        {pesagensRegra({"20", "5"}), true, "E", 1, "Verificacao_Peso_01"},
        {pesagensRegra({"20", "5"}), true, "E", 0, "Verificacao_Peso_01"},
        {pesagensRegra({"20", "5"}), true, "E", 2, "Processo_Entrada_Peso_03"},
        {pesagensRegra({"20", "5", "18"}), true, "E", 2, "Processo_Entrada_Peso_04"},
        {pesagensRegra({}), false, "E", 1, "Verificacao_Peso_01"},
        {pesagensRegra({}), false, "S", 1, "Processo_Saida_Peso_01"},
        {pesagensRegra({}, {"5", "17"}), false, "S", 2, "Processo_Saida_Peso_03"},
        {pesagensRegra({}, {"5", "17"}, {"1", "2", "3", "4"}), false, "S", 1, ""},
    };
    // The expected name is printed on failure, since the loop would otherwise not tell which row
    // broke.
    for (const Caso &c : casos)
        EXPECT_EQ(Proxima_Pesagem(c.pesagens, c.notasEntrada, QString::fromLatin1(c.processo), c.processos), QString::fromLatin1(c.esperado))
            << c.esperado;
}

// The last argument of the call is the status before the weighing, so an expected 1 means it was
// kept. A 4 means the weighed and the documented quantities agree, and a 3 that they differ.
TEST(Regras_Pesagem, Status_LastWeighingOfAProcessCompares_OthersKeepIt)
{
    struct Caso {
        const char *campo;
        TPesagens_PT_Entrada_Saida pesagens;
        const char *processo;
        int processos;
        const char *notas;
        const char *carregado;
        int esperado;
    };
    // The weighed quantity is the gap between the two weighings of a process, summed over the
    // processes. Entries give 20 - 5 = 15 for one process and 15 + (18 - 3) = 30 for two. Exits
    // give 17 - 5 = 12, and with the second process 12 + (10 - 4) = 18. The rows with 14.999,
    // 30.001 and 12.001 show that one kilogram is already a difference.
    const Caso casos[] = {
        // One process: P01 20,000, P02 5,000 against the incoming invoices.
        {"Processo_Entrada_Peso_02", pesagensRegra({"20", "5"}), "E", 1, "15", "0", 4},
        {"Processo_Entrada_Peso_02", pesagensRegra({"20", "5"}), "E", 1, "14.999", "0", 3},
        // A type without processes compares as one.
        {"Processo_Entrada_Peso_02", pesagensRegra({"20", "5"}), "E", 0, "14.999", "0", 3},
        // Less than half a kilogram is no difference.
        {"Processo_Entrada_Peso_02", pesagensRegra({"20.0004", "5"}), "E", 1, "15", "0", 4},
        // Two processes: the second weighing decides nothing, the fourth compares.
        {"Processo_Entrada_Peso_02", pesagensRegra({"20", "5"}), "E", 2, "99", "0", 1},
        {"Processo_Entrada_Peso_04", pesagensRegra({"20", "5", "18", "3"}), "E", 2, "30", "0", 4},
        {"Processo_Entrada_Peso_04", pesagensRegra({"20", "5", "18", "3"}), "E", 2, "30.001", "0", 3},
        // Loading: S02 - S01 against the loadings' gross weight, then the unloading too.
        {"Processo_Saida_Peso_02", pesagensRegra({}, {"5", "17"}), "S", 1, "0", "12", 4},
        {"Processo_Saida_Peso_02", pesagensRegra({}, {"5", "17"}), "S", 1, "0", "12.001", 3},
        {"Processo_Saida_Peso_02", pesagensRegra({}, {"5", "17"}), "S", 1, "0", "0", 3},
        {"Processo_Saida_Peso_04", pesagensRegra({}, {"5", "17", "4", "10"}), "S", 2, "0", "18", 4},
        {"Processo_Saida_Peso_02", pesagensRegra({}, {"5", "17"}), "S", 2, "0", "1", 1},
        // Verification weighings never change it.
        {"Verificacao_Peso_01", pesagensRegra({"20", "5"}, {}, {"1"}), "E", 1, "1", "0", 1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Status_Pela_Pesagem(QString::fromLatin1(c.campo), c.pesagens, QString::fromLatin1(c.processo), c.processos,
                                      vx::Decimal::fromString(QString::fromLatin1(c.notas)),
                                      vx::Decimal::fromString(QString::fromLatin1(c.carregado)), 1),
                  c.esperado)
            << c.campo << " " << c.notas << " " << c.carregado;
}

// The fiscal code decides first: 122, 922 and 118 do not count even with a lot, while 101 counts
// without one. For 902 the lot and the group matter: lot 5 with group 1 counts, but the same code
// with lot 0 or with group 6 does not.
TEST(Regras_Pesagem, OutgoingInvoice_CountsByCfopLotAndGroup)
{
    struct Caso {
        const char *cfop;
        int lote;
        int grupo;
        bool conta;
    };
    const Caso casos[] = {
        {"101", 0, 1, true}, {"122", 5, 1, false}, {"922", 5, 1, false}, {"118", 5, 1, false},
        {"902", 5, 1, true}, {"902", 0, 1, false}, {"902", 5, 6, false}, {"949", 7, 2, true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(NF_Saida_Conta_Como_Carregada(QString::fromLatin1(c.cfop), c.lote, c.grupo), c.conta) << c.cfop << " " << c.lote;
}

// Weights are shown with three decimals and a comma, padded on the left to twelve characters: 15
// becomes six spaces and 15,000. The panel caption uses the same decimals without the padding.
TEST(Regras_Pesagem, Texts_RightAlignedWithComma_PanelCaptionAndColour)
{
    EXPECT_EQ(Texto_Diferenca_Pesagem(vx::Decimal(15)), QStringLiteral("Diferença: ") + QStringLiteral("      15,000"));
    EXPECT_EQ(Texto_Total_Pesagem(vx::Decimal::fromString(u"12.5")), QStringLiteral("      12,500"));
    EXPECT_EQ(Legenda_Diferenca_Pesagem(vx::Decimal::fromString(u"0.15")),
              QStringLiteral("Diferença Peso Notas Fiscais x Pesagem Física = 0,150 TON"));
    using C = TCor_Diferenca_Pesagem;
    // With false as first argument the sign matters: a surplus is highlighted and a shortage is
    // red.
    EXPECT_EQ(Cor_Diferenca_Pesagem(false, vx::Decimal::fromString(u"0.15")), C::Destaque);
    EXPECT_EQ(Cor_Diferenca_Pesagem(false, vx::Decimal::fromString(u"-0.001")), C::Vermelho);
    // 0.0004 is zero at three decimals, so it keeps the default colour, in line with the tolerance
    // of the status rule.
    EXPECT_EQ(Cor_Diferenca_Pesagem(false, vx::Decimal::fromString(u"0.0004")), C::Padrao);
    // With true, a difference of either sign is red and just zero keeps the default.
    EXPECT_EQ(Cor_Diferenca_Pesagem(true, vx::Decimal::fromString(u"0.15")), C::Vermelho);
    EXPECT_EQ(Cor_Diferenca_Pesagem(true, vx::Decimal::fromString(u"-0.15")), C::Vermelho);
    EXPECT_EQ(Cor_Diferenca_Pesagem(true, vx::Decimal()), C::Padrao);
}
