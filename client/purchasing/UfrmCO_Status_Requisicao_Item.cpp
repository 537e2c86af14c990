/*
 * Gives the generic code register the table of requisition item statuses, an integer code and a
 * description of size 50, and opens it on construction. As the class has no logic of its own, a
 * change to the table is followed in the description alone.
 */
#include "client/purchasing/UfrmCO_Status_Requisicao_Item.h"

#include "platform/widgets/WindowRegistry.h"

// The description column is captioned "Status", not "Descrição"; the caption is separate from the
// column name, which has to match the query's result.
TfrmCO_Status_Requisicao_Item::TfrmCO_Status_Requisicao_Item(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCO_Status_Requisicao_Item",
                                         .Titulo = "Status Itens Requisição",
                                         .Tabela = "CO_Status_Requisicao_Item",
                                         .Campos = {{{"ID_Status_Requisicao_Item", "Código", vx::FieldType::Integer}},
                                                    {{"Descricao_Status_Requisicao_Item", "Status", vx::FieldType::String, 50}}},
                                         .Sentenca = "Select * From CO_Status_Requisicao_Item",
                                         .Codigo = "ID_Status_Requisicao_Item",
                                         .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                                         .Foco_Inclusao = "ID_Status_Requisicao_Item",
                                         .Modulo = "SCO"})
{
    Abrir();
}

void registerWindows_UfrmCO_Status_Requisicao_Item()
{
    // The name is a string, so renaming the class leaves it unchanged; it matches Classe above.
    vx::registerWindow<TfrmCO_Status_Requisicao_Item>(QStringLiteral("TfrmCO_Status_Requisicao_Item"));
}
