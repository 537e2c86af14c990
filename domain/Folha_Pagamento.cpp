/*
 * Turns one fixed-width payroll line into eight trimmed texts and decides whether it may be
 * posted. Fatiar_Linha_Folha cuts the line by the Campos_Folha table; Linha_Folha_Valida then
 * takes the pieces by index and hands the date to Data_Folha and the amount to Valor_Folha.
 * Unreadable text comes back as an empty optional, which the rule turns into false.
 */
#include "domain/Folha_Pagamento.h"

#include <algorithm>

namespace vx::domain {

const std::array<Campo_Folha, 8> &Campos_Folha()
{
    // Each Inicio is the previous Inicio plus its Tamanho (46 + 14 = 60), so the fields leave no
    // gap. Linha_Folha_Valida counts on this order for its indexes 0, 1, 4, 5 and 6.
    static const std::array<Campo_Folha, 8> campos = {{{"id_empresa", 1, 4},
                                                       {"data_folha", 5, 6},
                                                       {"codigo_clc", 11, 4},
                                                       {"tipo", 15, 1},
                                                       {"conta_credito", 16, 15},
                                                       {"conta_debito", 31, 15},
                                                       {"valor", 46, 14},
                                                       {"descricao_clc", 60, 25}}};
    return campos;
}

std::array<QString, 8> Fatiar_Linha_Folha(const QString &Linha)
{
    std::array<QString, 8> valores;
    // mid() counts from 0 and Inicio from 1, hence the minus one: the amount at 46 is read from
    // index 45.
    for (std::size_t i = 0; i < valores.size(); ++i)
        valores[i] = Linha.mid(Campos_Folha()[i].Inicio - 1, Campos_Folha()[i].Tamanho).trimmed();
    return valores;
}

std::optional<QDate> Data_Folha(const QString &Texto)
{
    const QString t = Texto.trimmed();
    // Checked before toInt, so that a blank or sign inside the six characters refuses the text.
    if (t.size() != 6 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const int ano = t.mid(4, 2).toInt();
    const QDate d(ano < 50 ? 2000 + ano : 1900 + ano, t.mid(2, 2).toInt(), t.left(2).toInt());
    // A day that does not exist, such as 31 November, gives an invalid QDate and so no date.
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<Decimal> Valor_Folha(const QString &Texto)
{
    // A thousands separator is not removed: "12.500,00" becomes "12.500.00", which does not parse.
    return Decimal::tryParse(Texto.trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
}

bool Linha_Folha_Valida(const std::array<QString, 8> &Linha, qint64 Empresa, const QDate &Inicio, const QDate &Fim)
{
    bool numero = false;
    const qint64 empresa = Linha[0].toLongLong(&numero);
    if (!numero || empresa != Empresa)
        return false;
    const std::optional<QDate> data = Data_Folha(Linha[1]);
    if (!data || *data < Inicio || *data > Fim)
        return false;
    return Valor_Folha(Linha[6]).has_value() && !Linha[4].isEmpty() && !Linha[5].isEmpty();
}

QString Recusa_Linha_Folha(int Linha)
{
    return QStringLiteral("Arquivo informado não pertence a empresa atual ou período do arquivo inválido (linha %1)").arg(Linha);
}

} // namespace vx::domain
