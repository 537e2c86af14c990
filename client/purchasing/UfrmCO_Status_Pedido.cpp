/*
 * Turns the generic code register into the one for purchase order statuses by describing the
 * table, its two required columns and its query, then opening it. Registration is separate from
 * construction, so registering the window creates no instance.
 */
#include "client/purchasing/UfrmCO_Status_Pedido.h"

#include "platform/widgets/WindowRegistry.h"

// Both columns end in _Compra although the table name does not; Campos, Codigo and Foco_Inclusao
// follow the columns, Tabela and Sentenca the table.
TfrmCO_Status_Pedido::TfrmCO_Status_Pedido(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCO_Status_Pedido",
                                         .Titulo = "Cadastro de Status de Pedido",
                                         .Tabela = "CO_Status_Pedido",
                                         .Campos = {{{"ID_Status_Pedido_Compra", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descricao_Status_Pedido_Compra", "Descrição", vx::FieldType::String, 50, vx::Required}}},
                                         .Sentenca = "Select * From CO_Status_Pedido",
                                         .Codigo = "ID_Status_Pedido_Compra",
                                         .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                                         .Foco_Inclusao = "ID_Status_Pedido_Compra",
                                         .Modulo = "SCO"})
{
    Abrir();
}

void registerWindows_UfrmCO_Status_Pedido()
{
    vx::registerWindow<TfrmCO_Status_Pedido>(QStringLiteral("TfrmCO_Status_Pedido"));
}
