/*
 * Describes the purchase order item status table to the generic code register, which does the
 * actual work of showing and editing it. The class contributes the description and the opening
 * call, and the free function its entry in the window registry.
 */
#include "client/purchasing/UfrmCO_Status_Pedido_Item.h"

#include "platform/widgets/WindowRegistry.h"

// Neither column is marked vx::Required, so this field list does not itself demand a value. The
// column names carry the CO_ prefix inside them, as in ID_CO_Status_Pedido_Item.
TfrmCO_Status_Pedido_Item::TfrmCO_Status_Pedido_Item(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCO_Status_Pedido_Item",
                                         .Titulo = "Cadastro de Status de Item de Pedido",
                                         .Tabela = "CO_Status_Pedido_Item",
                                         .Campos = {{{"ID_CO_Status_Pedido_Item", "Código", vx::FieldType::Integer}},
                                                    {{"Descr_CO_Status_Pedido_Item", "Descrição", vx::FieldType::String, 50}}},
                                         .Sentenca = "Select * From CO_Status_Pedido_Item",
                                         .Codigo = "ID_CO_Status_Pedido_Item",
                                         .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                                         .Foco_Inclusao = "ID_CO_Status_Pedido_Item",
                                         .Modulo = "SCO"})
{
    Abrir();
}

void registerWindows_UfrmCO_Status_Pedido_Item()
{
    vx::registerWindow<TfrmCO_Status_Pedido_Item>(QStringLiteral("TfrmCO_Status_Pedido_Item"));
}
