// The classes of entry types and the pairing of entry and exit operations, by id, with the ids of
// the company each rule names.

#include "client/purchasing/Tipos_de_Entrada.h"

#include "tests/support/ClientSession.h"

#include <gtest/gtest.h>

#include <algorithm>

using vx::compras::Classe_Entrada;
using vx::compras::Tipos_de_Entrada;

namespace {

// Company 1: E-xxx = 1000 + suffix, S-xxx = 2000 + suffix. Company 2 has other ids for the same
// suffixes (E: 3000 + suffix, S: 4000 + suffix) and no S-116.
std::vector<Tipos_de_Entrada::Tipo> tipos(int empresa, int *leituras)
{
    ++*leituras;
    const QStringList entradas{"101", "124", "125", "151", "201", "203", "406", "551", "552", "553", "902", "903", "949"};
    const QStringList saidas{"101", "109", "116", "124", "125", "551", "552", "901"};
    std::vector<Tipos_de_Entrada::Tipo> t;
    const int e = empresa == 1 ? 1000 : 3000, s = empresa == 1 ? 2000 : 4000;
    for (const QString &x : entradas)
        t.push_back({"E", x, e + x.toInt()});
    for (const QString &x : saidas)
        if (empresa == 1 || x != "116")
            t.push_back({"S", x, s + x.toInt()});
    return t;
}

struct Pareamento {
    const char *caso;
    int entrada;     // the line's entry type, an id of company 1
    int saidaDaNF;   // the invoice line's exit type
    int empresaDaNF;
    bool incompativel;
};

class TiposDeEntrada : public ::testing::TestWithParam<Pareamento> {
protected:
    int leituras = 0;
    Tipos_de_Entrada t{[this](int empresa) { return tipos(empresa, &leituras); }};
};

TEST_P(TiposDeEntrada, PairsTheLinesEntryTypeWithTheInvoiceLinesExitType)
{
    const Pareamento &p = GetParam();
    EXPECT_EQ(t.Verificar_CFOP_NF_de_Saida_Incompativel(p.entrada, 1, p.saidaDaNF, p.empresaDaNF), p.incompativel) << p.caso;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TiposDeEntrada,
    ::testing::Values(Pareamento{"E-201 accepts S-116", 1201, 2116, 1, false},
                      Pareamento{"E-201 refuses S-109", 1201, 2109, 1, true},
                      Pareamento{"E-203 accepts S-109", 1203, 2109, 1, false},
                      Pareamento{"E-949 accepts S-124", 1949, 2124, 1, false},
                      Pareamento{"E-949 refuses S-101", 1949, 2101, 1, true},
                      Pareamento{"E-552 accepts its own id", 1552, 1552, 1, false},
                      Pareamento{"E-552 accepts S-552", 1552, 2552, 1, false},
                      Pareamento{"E-902, a return of processing, accepts S-901", 1902, 2901, 1, false},
                      Pareamento{"E-101 is outside the table and accepts anything", 1101, 2109, 1, false},
                      Pareamento{"another company's invoice is judged by its own ids", 1201, 4101, 2, false},
                      Pareamento{"company 1's S-101 id is no exit type of company 2", 1201, 2101, 2, true},
                      Pareamento{"an invoice line without type", 1201, 0, 1, true}));

TEST(TiposDeEntradaListas, AcceptedExitTypesAreIdsOfTheCurrentCompanyJoinedByCommas)
{
    int leituras = 0;
    Tipos_de_Entrada t([&](int empresa) { return tipos(empresa, &leituras); });
    EXPECT_EQ(t.Retornar_CFOPs_de_Saida_Compativeis(1201, 1, 1), "2101, 2116"); // the others do not exist
    EXPECT_EQ(t.Retornar_CFOPs_de_Saida_Compativeis(1201, 1, 2), "4101");       // company 2 has no S-116
    EXPECT_EQ(t.Retornar_CFOPs_de_Saida_Compativeis(1949, 1, 1), "2124, 2125");
    EXPECT_EQ(t.Retornar_CFOPs_de_Saida_Compativeis(1101, 1, 1), "");
    EXPECT_EQ(leituras, 2); // each company read once
}

TEST(TiposDeEntradaListas, ClassesUseTheCompanyTheirRuleNames)
{
    int leituras = 0;
    Tipos_de_Entrada t([&](int empresa) { return tipos(empresa, &leituras); });
    // Return of processing: ids of the current company.
    EXPECT_TRUE(t.Verificar_CFOP_Retorno_Beneficiamento(1124, 1));
    EXPECT_FALSE(t.Verificar_CFOP_Retorno_Beneficiamento(1124, 2));
    // Exit-invoice types: ids of the line's company.
    EXPECT_TRUE(t.Verificar_CFOP_Exige_NF_de_Saida(3552, 2));
    EXPECT_FALSE(t.Verificar_CFOP_Exige_NF_de_Saida(1552, 2));
    EXPECT_TRUE(t.Verificar_CFOP_Lote_da_NF_de_Saida(1949, 1));
    EXPECT_FALSE(t.Verificar_CFOP_Lote_da_NF_de_Saida(1553, 1));
    EXPECT_TRUE(t.Verificar_CFOP_Devolucao_Aliquotas(1553, 1));
    EXPECT_FALSE(t.Verificar_CFOP_Devolucao_Aliquotas(1949, 1));
    EXPECT_TRUE(t.Pertence(Classe_Entrada::Ativo_Imobilizado, 1406, 1, 2));
    EXPECT_FALSE(t.Pertence(Classe_Entrada::Ativo_Imobilizado, 1101, 1, 1));
    EXPECT_TRUE(t.Pertence(Classe_Entrada::Todos_Impostos_Editaveis, 1151, 1, 2));
    EXPECT_FALSE(t.Pertence(Classe_Entrada::Todos_Impostos_Editaveis, 0, 1, 1));
    EXPECT_EQ(t.Sufixo(1203, 1), "203");
}

// Without a reader the ids come from the company's register through the general module.
TEST(TiposDeEntradaServidor, ReadsACompanysTypesInOneSelect)
{
    vx::test::ClientSession session(R"(
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Tipo_Entrada_Saida, Identificador_CFOP) VALUES
  (3501, 1, 'E', '201'), (3502, 1, 'S', '116'), (3503, 2, 'E', '201'), (3504, 1, 'S', '109');
)");
    Tipos_de_Entrada t;
    EXPECT_EQ(t.ID("E", "201", 1), 3501);
    EXPECT_EQ(t.ID("E", "201", 2), 3503);
    EXPECT_EQ(t.Retornar_CFOPs_de_Saida_Compativeis(3501, 1, 1), "3502");
    EXPECT_TRUE(t.Verificar_CFOP_NF_de_Saida_Incompativel(3501, 1, 3504, 1));
    const auto selects = std::count_if(session.server.commands().begin(), session.server.commands().end(),
                                       [](const auto &c) { return c.input.contains("PG_Entrada_Saida"); });
    EXPECT_EQ(selects, 2); // one per company, however many questions
}

} // namespace
