/*
 * Sets up the finish type register through the settings of the generic code register and opens it.
 * Rows are limited to one company and listed in code order.
 */
#include "client/quality/UfrmCQ_Tipo_Acabamento.h"

#include "platform/widgets/WindowRegistry.h"

// The %1 of the query stands for the company. Its field is required yet has no control, so
// Empresa_na_Inclusao must stay on for a new row to get its value. The code is read-only and
// numbered by the server, which is why all three focus settings name the description; they must
// match a field name in Campos.
TfrmCQ_Tipo_Acabamento::TfrmCQ_Tipo_Acabamento(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCQ_Tipo_Acabamento",
                                         .Titulo = "Cadastro de Tipos de Acabamento",
                                         .Tabela = "CQ_Tipo_Acabamento",
                                         .Campos = {{{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden},
                                                     TControle_Campo::Nenhum},
                                                    {{"ID_Tipo_Acabamento", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly}},
                                                    {{"Descr_Tipo_Acabamento", "Descrição Tipo Acabamento", vx::FieldType::String, 100,
                                                      vx::Required}}},
                                         .Sentenca = "Select * From CQ_Tipo_Acabamento Where ID_Empresa = %1 Order By ID_Tipo_Acabamento",
                                         .Codigo = "ID_Tipo_Acabamento",
                                         .Regra_Codigo = TRegra_Codigo::Do_Servidor,
                                         .Empresa_na_Inclusao = true,
                                         .Foco_Inclusao = "Descr_Tipo_Acabamento",
                                         .Foco_Alteracao = "Descr_Tipo_Acabamento",
                                         .Foco_Teclas = "Descr_Tipo_Acabamento",
                                         .Modulo = "SCQ"})
{
    // Called last, once the base has been built with these settings.
    Abrir();
}

void registerWindows_UfrmCQ_Tipo_Acabamento()
{
    vx::registerWindow<TfrmCQ_Tipo_Acabamento>(QStringLiteral("TfrmCQ_Tipo_Acabamento"));
}
