/*
 * Supplies the generic code register with a description of the contract status table as plain
 * data: its columns, its query and how the code behaves. The constructor passes that description
 * to the base and then opens the register, while a free function makes the window available by
 * name.
 */
#include "client/purchasing/UfrmCO_Status_Contrato.h"

#include "platform/widgets/WindowRegistry.h"

// Codigo and Foco_Inclusao repeat the code column's name from Campos, so renaming the column means
// changing all three.
TfrmCO_Status_Contrato::TfrmCO_Status_Contrato(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCO_Status_Contrato",
                                         .Titulo = "Cadastro de Status de Contrato",
                                         .Tabela = "CO_Status_Contrato",
                                         .Campos = {{{"ID_Status_Contrato", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descricao_Status_Contrato", "Descrição", vx::FieldType::String, 0, vx::Required}}},
                                         .Sentenca = "Select * From CO_Status_Contrato",
                                         .Codigo = "ID_Status_Contrato",
                                         .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                                         .Foco_Inclusao = "ID_Status_Contrato",
                                         .Modulo = "SCO"})
{
    Abrir();
}

void registerWindows_UfrmCO_Status_Contrato()
{
    vx::registerWindow<TfrmCO_Status_Contrato>(QStringLiteral("TfrmCO_Status_Contrato"));
}
