/*
 * Configures the generic code register for resistance types and opens it. Both the query and new
 * rows are tied to a company, while the user types the code and the description.
 */
#include "client/quality/UfrmCQ_Tipo_Resistencia.h"

#include "platform/widgets/WindowRegistry.h"

// The company field is hidden and gets no control, so it depends on Empresa_na_Inclusao: without
// it a new row would lack a required value, and the %1 filter could not match the row to its
// company. Descriptions are limited to 20 characters.
TfrmCQ_Tipo_Resistencia::TfrmCQ_Tipo_Resistencia(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCQ_Tipo_Resistencia",
                                         .Titulo = "Cadastro de Tipos de Resistência",
                                         .Tabela = "CQ_Tipo_Resistencia",
                                         .Campos = {{{"ID_Tipo_Resistencia", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden},
                                                     TControle_Campo::Nenhum},
                                                    {{"Descricao_Tipo_Resistencia", "Descrição", vx::FieldType::String, 20, vx::Required}}},
                                         .Sentenca = "Select * From CQ_Tipo_Resistencia Where ID_Empresa = %1",
                                         .Codigo = "ID_Tipo_Resistencia",
                                         .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                         .Empresa_na_Inclusao = true,
                                         .Modulo = "SCQ"})
{
    // The base is fully constructed by now, so the query can be opened.
    Abrir();
}

void registerWindows_UfrmCQ_Tipo_Resistencia()
{
    vx::registerWindow<TfrmCQ_Tipo_Resistencia>(QStringLiteral("TfrmCQ_Tipo_Resistencia"));
}
