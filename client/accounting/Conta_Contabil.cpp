/*
 * Normalises and checks account codes as text, without converting them to a number, since 20
 * digits can exceed a 64-bit integer.
 */
#include "client/accounting/Conta_Contabil.h"

namespace {

bool somenteDigitos(const QString &texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QString Conta_Contabil_Inteira(const QString &Codigo)
{
    const QString codigo = Codigo.trimmed();
    if (!somenteDigitos(codigo))
        return codigo;
    qsizetype zeros = 0;
    // Stops before the last character, so "000" gives "0", not an empty text.
    while (zeros < codigo.size() - 1 && codigo.at(zeros) == QLatin1Char('0'))
        ++zeros;
    return codigo.mid(zeros);
}

bool Conta_Contabil_Valida(const QString &Codigo)
{
    // somenteDigitos refuses an empty code first, which keeps front() valid.
    return somenteDigitos(Codigo) && Codigo.size() <= 20 && Codigo.front() != QLatin1Char('0');
}

QString Conta_Contabil_Invalida_Texto()
{
    return QStringLiteral("A Conta Contábil deve ser um número inteiro: somente dígitos, sem zeros à esquerda, até 20 dígitos.");
}
