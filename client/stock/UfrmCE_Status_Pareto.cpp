/*
 * Defines a register window entirely by data: the constructor hands the shared code-register base
 * one definition of table, fields, select and code rule, then opens it. A separate function
 * registers the window class by name.
 */
#include "client/stock/UfrmCE_Status_Pareto.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCE_Status_Pareto::TfrmCE_Status_Pareto(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCE_Status_Pareto",
                                         .Titulo = "Cadastro de Tipos de Status de Pareto",
                                         .Tabela = "CE_Status_Pareto",
                                         .Campos = {{{"ID_Status_Pareto", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descricao_Status_Pareto", "Descrição", vx::FieldType::String, 50, vx::Required}}},
                                         .Sentenca = "Select * From CE_Status_Pareto",
                                         .Codigo = "ID_Status_Pareto",
                                         .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao})
{
    Abrir();
}

void registerWindows_UfrmCE_Status_Pareto()
{
    // The key is a plain string that the compiler does not compare with the class, so renaming the
    // class means changing both.
    vx::registerWindow<TfrmCE_Status_Pareto>(QStringLiteral("TfrmCE_Status_Pareto"));
}
