/*
 * Configures the generic code register for the statuses of receipts scheduled under a contract.
 * All that is particular to this table sits in the description given to the base constructor; the
 * class adds no behaviour of its own, and a registration function ties it to its name.
 */
#include "client/purchasing/UfrmCO_Status_Contrato_Item_Receb.h"

#include "platform/widgets/WindowRegistry.h"

// The description column is Descr_Status_Contrato_Receb, without the "Item" found in the table and
// code names; it has to match the column that Select * returns.
TfrmCO_Status_Contrato_Item_Receb::TfrmCO_Status_Contrato_Item_Receb(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCO_Status_Contrato_Item_Receb",
                                         .Titulo = "Status de Item de Recebimento de Contrato",
                                         .Tabela = "CO_Status_Contrato_Item_Receb",
                                         .Campos = {{{"ID_Status_Contrato_Item_Receb", "Status", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descr_Status_Contrato_Receb", "Descrição", vx::FieldType::String, 0, vx::Required}}},
                                         .Sentenca = "Select * From CO_Status_Contrato_Item_Receb",
                                         .Codigo = "ID_Status_Contrato_Item_Receb",
                                         .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                                         .Foco_Inclusao = "ID_Status_Contrato_Item_Receb",
                                         .Modulo = "SCO"})
{
    Abrir();
}

void registerWindows_UfrmCO_Status_Contrato_Item_Receb()
{
    vx::registerWindow<TfrmCO_Status_Contrato_Item_Receb>(QStringLiteral("TfrmCO_Status_Contrato_Item_Receb"));
}
