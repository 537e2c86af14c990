// The payment-slip lines checked alone, on lines this test builds from the bar code as the
// FEBRABAN layouts lay them out, with its own check-digit arithmetic.

#include "client/finance/Linha_Digitavel.h"

#include <gtest/gtest.h>

namespace {

// The digits of each product are added, so a 9 at weight 2 gives 18 and counts as 1 + 8 = 9; "9"
// alone then gets the digit 10 - 9 = 1. The text must hold decimal digits only, since '0' is
// subtracted from each character without a test.
int mod10(const QString &n)
{
    int soma = 0;
    for (int i = 0; i < n.size(); ++i) {
        const int peso = (n.size() - i) % 2 == 1 ? 2 : 1; // the rightmost digit weighs 2
        const int p = (n.at(i).unicode() - '0') * peso;
        soma += p / 10 + p % 10;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten, which keeps
    // the result to one digit.
    return (10 - soma % 10) % 10;
}

int mod11(const QString &n)
{
    int soma = 0;
    // Weights run from 2 to 9 from the right and return to 2 on the ninth digit. "9" gives 18,
    // remainder 7, digit 4.
    for (int i = 0; i < n.size(); ++i)
        soma += (n.at(i).unicode() - '0') * (2 + (n.size() - 1 - i) % 8);
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, too wide for one position, so both become 0.
    return resto <= 1 ? 0 : 11 - resto;
}

QString d(int digito)
{
    return QString::number(digito);
}

// A bank slip of bank 001 for the factor and the amount in cents: its 44-digit bar code (bank,
// currency, general digit, factor, amount, free field) typed as the line.
QString boleto(int fator, qint64 centavos, bool erro_no_digito = false)
{
    const QString livre = QStringLiteral("0000001234567890123456789");
    // The padding fixes the tail at 4 + 10 digits: 1030 and 10000 give "10300000010000". Without
    // it the line would not come to 47 digits.
    const QString fatorValor = QString::number(fator).rightJustified(4, QLatin1Char('0')) + QString::number(centavos).rightJustified(10, QLatin1Char('0'));
    const QString campo1 = QStringLiteral("0019") + livre.left(5);
    const QString campo2 = livre.mid(5, 10);
    const QString campo3 = livre.mid(15, 10);
    // The flag touches only the first field's digit: "001900000" gets 9, and (9 + 1) % 10 writes
    // 0, so the line is wrong but keeps its length. The general digit is the constant 1, whatever
    // the factor and the amount.
    return campo1 + d((mod10(campo1) + (erro_no_digito ? 1 : 0)) % 10) + campo2 + d(mod10(campo2)) + campo3 + d(mod10(campo3)) + QStringLiteral("1")
           + fatorValor;
}

// A collection slip "8" + segment 1 + identifier + general digit + the amount in 11 digits +
// the rest, cut in four blocks of eleven, each with its digit by the identifier's rule.
QString arrecadacao(char identificador, qint64 centavos)
{
    // The parts must add up to 44 digits (4 + 11 + 29) to fill four blocks. The amount takes
    // indexes 4 to 14, so in the line the first block's check digit falls inside it.
    const QString barras = QStringLiteral("81") + QLatin1Char(identificador) + QStringLiteral("0")
                           + QString::number(centavos).rightJustified(11, QLatin1Char('0')) + QStringLiteral("00010203040506070809101112131");
    QString linha;
    for (int b = 0; b < 4; ++b) {
        const QString bloco = barras.mid(b * 11, 11);
        linha += bloco + d(identificador == '8' || identificador == '9' ? mod11(bloco) : mod10(bloco));
    }
    return linha;
}

const vx::Decimal kCem = vx::Decimal::fromString(u"100.00");

} // namespace

TEST(Linha_Digitavel, CheckDigits)
{
    const struct {
        const char *numero;
        int modulo10, modulo11;
    } casos[] = {{"001905009", 5, 7}, {"4014481606", 9, 6}, {"0", 0, 0}, {"9", 1, 4}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(Calcular_Digito_Modulo_10(QString::fromLatin1(c.numero)), c.modulo10);
        EXPECT_EQ(Calcular_Digito_Modulo_10(QString::fromLatin1(c.numero)), mod10(QString::fromLatin1(c.numero)));
        EXPECT_EQ(Calcular_Digito_Modulo_11(QString::fromLatin1(c.numero)), mod11(QString::fromLatin1(c.numero)));
    }
}

TEST(Linha_Digitavel, TheFactorOfEitherCycle)
{
    // The first cycle ends the day before the second begins, so one factor stands for two dates
    // 9000 days apart.
    EXPECT_EQ(Vencimentos_do_Fator(1000).first, QDate(2000, 7, 3));
    EXPECT_EQ(Vencimentos_do_Fator(1000).second, QDate(2025, 2, 22));
    EXPECT_EQ(Vencimentos_do_Fator(9999).first, QDate(2025, 2, 21));
}

TEST(Linha_Digitavel, BankSlips)
{
    const QDate vencimento(2025, 3, 24); // factor 1030 of the second cycle
    // The refused lines each depart from the first case in one respect. The letter lands at index
    // 40, inside the amount, which takes indexes 37 to 46.
    const struct {
        const char *caso;
        QString linha;
        vx::Decimal valor;
        QDate vencimento;
        bool confere;
    } casos[] = {
        {"correct, second cycle", boleto(1030, 10000), kCem, vencimento, true},
        {"correct, first cycle", boleto(1000, 10000), kCem, QDate(2000, 7, 3), true},
        {"wrong check digit", boleto(1030, 10000, true), kCem, vencimento, false},
        {"wrong amount", boleto(1030, 10001), kCem, vencimento, false},
        {"wrong due date", boleto(1031, 10000), kCem, vencimento, false},
        {"one digit short", boleto(1030, 10000).left(46), kCem, vencimento, false},
        {"a letter", boleto(1030, 10000).replace(40, 1, QLatin1Char('A')), kCem, vencimento, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Linha_Digitavel_Confere(c.linha, c.valor, c.vencimento), c.confere) << c.linha.toStdString();
    }
    EXPECT_EQ(Valor_da_Linha_Digitavel(boleto(1030, 9999999999)), vx::Decimal::fromString(u"99999999.99")) << "the ten digits of the amount";
}

TEST(Linha_Digitavel, CollectionSlips_WhateverTheDueDate)
{
    const QDate qualquer(2031, 1, 1);
    EXPECT_TRUE(Linha_Digitavel_Confere(arrecadacao('6', 10000), kCem, qualquer)) << "modulo 10";
    EXPECT_TRUE(Linha_Digitavel_Confere(arrecadacao('8', 10000), kCem, qualquer)) << "modulo 11";
    EXPECT_FALSE(Linha_Digitavel_Confere(arrecadacao('8', 10000), vx::Decimal::fromString(u"100.01"), qualquer)) << "another amount";
    QString trocada = arrecadacao('8', 10000);
    // Index 11 holds the first block's check digit. "81800000001" sums to 53, remainder 9, digit
    // 2, which becomes 3 here; a 9 would wrap to 0, so the character stays a digit and always
    // changes.
    trocada[11] = QLatin1Char(trocada.at(11) == QLatin1Char('9') ? '0' : char(trocada.at(11).unicode() + 1));
    EXPECT_FALSE(Linha_Digitavel_Confere(trocada, kCem, qualquer)) << "a block's digit";
    EXPECT_EQ(Valor_da_Linha_Digitavel(arrecadacao('6', 12345678900)), vx::Decimal::fromString(u"123456789.00")) << "read whole, position 5 too";
}
