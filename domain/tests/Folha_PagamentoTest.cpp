// The payroll file's lines: the positions of the eight values and the rule a line keeps to be
// posted for a company and period, shared by the integration window and the server.

#include "domain/Folha_Pagamento.h"

#include <gtest/gtest.h>

using namespace vx::domain;

namespace {

// A line laid out by the published positions: company, DDMMYY, code, type, credit, debit,
// amount, description.
QString linha(const char *empresa, const char *data, const char *credito, const char *debito, const char *valor)
{
    return QString::fromLatin1(empresa).leftJustified(4) + QString::fromLatin1(data).leftJustified(6) + QStringLiteral("0101")
           + QStringLiteral("D") + QString::fromLatin1(credito).leftJustified(15) + QString::fromLatin1(debito).leftJustified(15)
           + QString::fromLatin1(valor).rightJustified(14) + QStringLiteral("SALARIOS DO MES").leftJustified(25);
}

} // namespace

TEST(FolhaPagamento, TheEightValuesAtTheirPositions_Trimmed)
{
    const auto v = Fatiar_Linha_Folha(linha("0001", "301126", "21101", "42103", "12500,00"));
    EXPECT_EQ(v[0], "0001");
    EXPECT_EQ(v[1], "301126");
    EXPECT_EQ(v[2], "0101");
    EXPECT_EQ(v[3], "D");
    EXPECT_EQ(v[4], "21101");
    EXPECT_EQ(v[5], "42103");
    EXPECT_EQ(v[6], "12500,00");
    EXPECT_EQ(v[7], "SALARIOS DO MES");
    EXPECT_EQ(*Valor_Folha(v[6]), vx::Decimal::fromString(u"12500.00"));
}

TEST(FolhaPagamento, TheLineRule)
{
    const QDate inicio(2026, 11, 1), fim(2026, 11, 30);
    const struct {
        QString texto;
        bool valida;
    } casos[] = {
        {linha("0001", "301126", "21101", "42103", "12500,00"), true},
        {linha("0001", "011126", "21101", "42103", "0,01"), true},
        {linha("0002", "301126", "21101", "42103", "12500,00"), false},  // another company
        {linha("0001", "011226", "21101", "42103", "12500,00"), false},  // after the period
        {linha("0001", "311126", "21101", "42103", "12500,00"), false},  // no such day
        {linha("0001", "301126", "21101", "42103", "12.500,00"), false}, // not a number
        {linha("0001", "301126", "", "42103", "100,00"), false},         // no credit account
        {linha("000A", "301126", "21101", "42103", "100,00"), false},
        {QStringLiteral("0001301126"), false},                           // a short line
        {linha("0001", "301126", "21101", "42103", "12500,00").left(40), false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Linha_Folha_Valida(Fatiar_Linha_Folha(c.texto), 1, inicio, fim), c.valida) << c.texto.toStdString();
    EXPECT_EQ(Recusa_Linha_Folha(3), "Arquivo informado não pertence a empresa atual ou período do arquivo inválido (linha 3)");
}
