/*
 * Answers questions about a title from codes and amounts alone: its account, the side of its
 * movement lines, its balance after a change and its late interest. No function keeps state, so
 * they can be called in any order. Especie_Incluida_pelo_Tipo and Inclusao_de_Titulo_a_Debito read
 * the same item kind, so a new kind that creates a title must be considered in both.
 */
#include "domain/Titulos.h"

#include "domain/Codes.h"

namespace vx::domain {

bool Especie_de_Contas_a_Receber(int Especie)
{
    return Especie == Especie_Titulo::Duplicata_a_Receber || Especie == Especie_Titulo::Cheque_a_Receber
           || Especie == Especie_Titulo::Duplicata_de_Terceiros || Especie == Especie_Titulo::Aviso_de_Debito;
}

int Conta_Padrao_da_Especie(int Especie)
{
    return Especie_de_Contas_a_Receber(Especie) ? 2 : 3;
}

bool Grupo_em_Carteira(int Grupo)
{
    return Grupo == 1 || Grupo == 10 || Grupo == 11;
}

std::optional<Decimal> Saldo_apos_Alteracao(const Decimal &Anterior, const Decimal &Saldo, const Decimal &Novo)
{
    // With Anterior 100 and Saldo 70, 30 is settled: a Novo of 50 leaves 20, a Novo of 20 is
    // refused.
    const Decimal liquidado = Anterior - Saldo;
    // Both sides are rounded for the comparison, so a difference below a cent does not refuse a
    // value. The returned balance uses the unrounded settled part.
    if (liquidado.round(2) > Decimal() && Novo.round(2) < liquidado.round(2))
        return std::nullopt;
    return Novo - liquidado;
}

bool Baixa_de_Titulo_a_Credito(int Tipo_Movimento, int Tipo_Movimento_Item)
{
    // The treasury test names the debits, the one below names the credits. A kind in neither list
    // is therefore a credit in the treasury and a debit in any other movement.
    if (Tipo_Movimento == vx::domain::Tipo_Movimento::Tesouraria)
        return Tipo_Movimento_Item != Tipo_Movimento_Item::Baixa_Aviso_Debito && Tipo_Movimento_Item != Tipo_Movimento_Item::Baixa_Titulos_a_Receber;
    return Tipo_Movimento_Item == Tipo_Movimento_Item::Baixa_Aviso_Credito || Tipo_Movimento_Item == Tipo_Movimento_Item::Reativacao_Titulos_a_Receber;
}

int Conta_de_Juros(bool Credito)
{
    return Credito ? 5 : 4;
}

int Conta_de_Multa(bool Credito)
{
    return Credito ? 7 : 6;
}

int Especie_Incluida_pelo_Tipo(int Tipo_Movimento_Item)
{
    switch (Tipo_Movimento_Item) {
    case Tipo_Movimento_Item::Inclusao_Aviso_Credito:
        return Especie_Titulo::Aviso_de_Credito;
    case Tipo_Movimento_Item::Inclusao_Aviso_Debito:
        return Especie_Titulo::Aviso_de_Debito;
    case Tipo_Movimento_Item::Cheques_Recebidos:
        return Especie_Titulo::Cheque_a_Receber;
    case Tipo_Movimento_Item::Titulos_de_Terceiros:
        return Especie_Titulo::Duplicata_de_Terceiros;
    case Tipo_Movimento_Item::Cheques_Emitidos:
        return Especie_Titulo::Cheque_Emitido;
    default:
        return 0;
    }
}

bool Inclusao_de_Titulo_a_Debito(int Tipo_Movimento_Item)
{
    // False also for kinds that create no title, so the answer means a credit only when
    // Especie_Incluida_pelo_Tipo is not 0.
    return Tipo_Movimento_Item == Tipo_Movimento_Item::Inclusao_Aviso_Credito || Tipo_Movimento_Item == Tipo_Movimento_Item::Cheques_Emitidos;
}

Decimal Juros_por_Atraso(const QDateTime &Base, const QDate &Vencimento, const Decimal &Percentual_Mensal, const Decimal &Saldo)
{
    // In seconds, so that nothing is rounded before the one division.
    const qint64 segundos = QDateTime(Vencimento, QTime(0, 0)).secsTo(QDateTime(Base.date(), Base.time()));
    // 3000 is 30 days times 100 for the percentage, and 86400 turns seconds into days. A base
    // before the due date gives negative seconds and so a negative amount.
    return (Decimal(segundos) * Percentual_Mensal * Saldo).divide(Decimal(qint64(3000) * 86400), 2);
}

} // namespace vx::domain
