/*
 * Checks a payment slip's typed line against a title's amount and due date.
 * Linha_Digitavel_Confere first asks Valor_da_Linha_Digitavel for the amount; an answer there
 * proves the line is all digits and 47 or 48 long, which the later cuts by fixed position and the
 * digit arithmetic rely on. A leading 8 picks the collection layout, with its own blocks, digit
 * rule and no due date.
 */
#include "client/finance/Linha_Digitavel.h"

namespace {

// Tests the ASCII range because Digito subtracts '0'. Empty text passes here and is refused by the
// length tests.
bool So_Digitos(const QString &Texto)
{
    for (const QChar c : Texto)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}

int Digito(QChar c)
{
    return c.unicode() - '0';
}

// A field of the line equal to its digits followed by the check digit the rule gives them.
bool Campo_Confere(const QString &Campo, int (*Calcular)(const QString &))
{
    return Calcular(Campo.left(Campo.size() - 1)) == Digito(Campo.back());
}

bool Arrecadacao(const QString &Linha)
{
    return Linha.startsWith(QLatin1Char('8'));
}

vx::Decimal Centavos(const QString &Digitos)
{
    return vx::Decimal::fromMantissa(Digitos.toLongLong(), 2);
}

} // namespace

int Calcular_Digito_Modulo_10(const QString &Numero)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = Numero.size() - 1; i >= 0; --i) {
        int produto = Digito(Numero.at(i)) * peso;
        // A doubled 7 gives 14 and counts as 5, the same as adding its digits 1 and 4.
        if (produto > 9)
            produto -= 9;
        soma += produto;
        peso = peso == 2 ? 1 : 2;
    }
    const int digito = 10 - soma % 10;
    return digito == 10 ? 0 : digito;
}

int Calcular_Digito_Modulo_11(const QString &Numero)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = Numero.size() - 1; i >= 0; --i) {
        soma += Digito(Numero.at(i)) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int digito = 11 - soma % 11;
    // A sum of 24 leaves 2 and gives 9; remainders 0 and 1 would give 11 and 10, which are not
    // single digits.
    return digito >= 10 ? 0 : digito;
}

std::pair<QDate, QDate> Vencimentos_do_Fator(int Fator)
{
    // Factor 1000 gives 03/07/2000 in the first cycle and 22/02/2025 in the second.
    return {QDate(1997, 10, 7).addDays(Fator), QDate(2025, 2, 22).addDays(Fator - 1000)};
}

std::optional<vx::Decimal> Valor_da_Linha_Digitavel(const QString &Linha)
{
    if (!So_Digitos(Linha))
        return std::nullopt;
    if (Arrecadacao(Linha)) {
        if (Linha.size() != 48)
            return std::nullopt;
        // Index 11 is skipped because the first block's check digit sits in the middle of the
        // amount.
        return Centavos(Linha.mid(4, 7) + Linha.mid(12, 4));
    }
    if (Linha.size() != 47)
        return std::nullopt;
    return Centavos(Linha.mid(37, 10));
}

bool Linha_Digitavel_Confere(const QString &Linha, const vx::Decimal &Valor_Nominal, const QDate &Vencimento)
{
    const std::optional<vx::Decimal> valor = Valor_da_Linha_Digitavel(Linha);
    if (!valor || valor->round(2) != Valor_Nominal.round(2))
        return false;
    if (Arrecadacao(Linha)) {
        const QChar identificador = Linha.at(2);
        int (*calcular)(const QString &) = identificador == QLatin1Char('6') || identificador == QLatin1Char('7')   ? Calcular_Digito_Modulo_10
                                           : identificador == QLatin1Char('8') || identificador == QLatin1Char('9') ? Calcular_Digito_Modulo_11
                                                                                                                     : nullptr;
        if (!calcular)
            return false;
        for (int bloco = 0; bloco < 4; ++bloco)
            if (!Campo_Confere(Linha.mid(bloco * 12, 12), calcular))
                return false;
        return true;
    }
    if (!Campo_Confere(Linha.mid(0, 10), Calcular_Digito_Modulo_10) || !Campo_Confere(Linha.mid(10, 11), Calcular_Digito_Modulo_10)
        || !Campo_Confere(Linha.mid(21, 11), Calcular_Digito_Modulo_10))
        return false;
    const auto [primeiro, segundo] = Vencimentos_do_Fator(Linha.mid(33, 4).toInt());
    return Vencimento == primeiro || Vencimento == segundo;
}
