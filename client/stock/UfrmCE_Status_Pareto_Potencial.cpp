/*
 * Describes a code register whose rows also carry a company, and opens it as soon as the base is
 * built. The definition lists code, company and description, and the shared base works from that
 * list; the registration function makes the window class known by name.
 */
#include "client/stock/UfrmCE_Status_Pareto_Potencial.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCE_Status_Pareto_Potencial::TfrmCE_Status_Pareto_Potencial(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCE_Status_Pareto_Potencial",
                                         .Titulo = "Cadastro de Tipos de Status de Pareto (Potencial)",
                                         .Tabela = "CE_Status_Pareto_Potencial",
                                         .Campos = {{{"ID_Status_Pareto_Potencial", "Código do Status", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"ID_Empresa", "Código da Empresa", vx::FieldType::Integer}, TControle_Campo::Leitura},
                                                    {{"Descr_Status_Pareto_Pot", "Descrição do Status", vx::FieldType::String, 50, vx::Required}}},
                                         .Sentenca = "Select * From CE_Status_Pareto_Potencial",
                                         .Codigo = "ID_Status_Pareto_Potencial",
                                         .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                         .Empresa_na_Inclusao = true})
{
    // Called from the body because the base, and with it the definition above, is complete only by
    // then.
    Abrir();
}

void registerWindows_UfrmCE_Status_Pareto_Potencial()
{
    // Both the template argument and the string name the class; only the first is checked by the
    // compiler.
    vx::registerWindow<TfrmCE_Status_Pareto_Potencial>(QStringLiteral("TfrmCE_Status_Pareto_Potencial"));
}
