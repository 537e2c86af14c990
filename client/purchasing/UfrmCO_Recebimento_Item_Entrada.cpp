// The receipt item window: the entry types of a line, the exit invoice it returns and its tax
// rates. The classes of entry types are those of Tipos_de_Entrada; the controls per entry
// type, the exit-invoice search and its balance, the fixed-asset rule and the rates keep
// their neutral answers until their work lands here.

#include "client/purchasing/UfrmCO_Recebimento_Item.h"

#include "client/shell/UfrmMain.h"

void TfrmCO_Recebimento_Item::Configurar_Campos_por_Tipo_de_Entrada() {}

bool TfrmCO_Recebimento_Item::Verificar_CFOP_Retorno_Beneficiamento()
{
    return Tipos.Verificar_CFOP_Retorno_Beneficiamento(Entrada(), frmMain->Empresa_Atual);
}

bool TfrmCO_Recebimento_Item::Verificar_CFOP_Exige_NF_de_Saida()
{
    return Tipos.Verificar_CFOP_Exige_NF_de_Saida(Entrada(), Empresa_da_Linha());
}

bool TfrmCO_Recebimento_Item::Verificar_CFOP_Lote_da_NF_de_Saida()
{
    return Tipos.Verificar_CFOP_Lote_da_NF_de_Saida(Entrada(), Empresa_da_Linha());
}

bool TfrmCO_Recebimento_Item::Verificar_CFOP_Devolucao_Aliquotas()
{
    return Tipos.Verificar_CFOP_Devolucao_Aliquotas(Entrada(), Empresa_da_Linha());
}

bool TfrmCO_Recebimento_Item::Verificar_Reentrada_de_Industrializacao()
{
    return false;
}

bool TfrmCO_Recebimento_Item::Verificar_Regra_Ativo_Imobilizado()
{
    return true;
}

std::optional<vx::Decimal> TfrmCO_Recebimento_Item::Retornar_Saldo_Item_NF_de_Saida()
{
    return std::nullopt;
}
