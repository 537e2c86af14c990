/*
 * Sets the generic code register to work on the goods receipt statuses, through a description of
 * the table that the base receives before the register is opened. The window becomes available by
 * name once its registration function has run.
 */
#include "client/purchasing/UfrmCO_Status_Recebimento.h"

#include "platform/widgets/WindowRegistry.h"

// The members are named initializers, which C++ accepts only in the order the description type
// declares them; a new entry must be placed accordingly. The description is declared with size 30.
TfrmCO_Status_Recebimento::TfrmCO_Status_Recebimento(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCO_Status_Recebimento",
                                     .Titulo = "Cadastro de Status de Recebimento",
                                     .Tabela = "CO_Status_Recebimento",
                                     .Campos = {{{"ID_Status_Recebimento", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descricao_Status_Recebimento", "Descrição", vx::FieldType::String, 30, vx::Required}}},
                                     .Sentenca = "Select * From CO_Status_Recebimento",
                                     .Codigo = "ID_Status_Recebimento",
                                     .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                                     .Foco_Inclusao = "ID_Status_Recebimento",
                                     .Modulo = "SCO"})
{
    Abrir();
}

void registerWindows_UfrmCO_Status_Recebimento()
{
    vx::registerWindow<TfrmCO_Status_Recebimento>(QStringLiteral("TfrmCO_Status_Recebimento"));
}
