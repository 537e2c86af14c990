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
    const Decimal liquidado = Anterior - Saldo;
    if (liquidado.round(2) > Decimal() && Novo.round(2) < liquidado.round(2))
        return std::nullopt;
    return Novo - liquidado;
}

} // namespace vx::domain
