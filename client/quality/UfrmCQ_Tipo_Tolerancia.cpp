/*
 * Hands the description of the tolerance type register (table, two required fields, select and
 * code rule) to the shared code register window, which supplies the behaviour, and then opens it.
 */
#include "client/quality/UfrmCQ_Tipo_Tolerancia.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCQ_Tipo_Tolerancia::TfrmCQ_Tipo_Tolerancia(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCQ_Tipo_Tolerancia",
                                         .Titulo = "Cadastro de Tipos de Tolerância",
                                         .Tabela = "CQ_Tipo_Tolerancia",
                                         .Campos = {{{"ID_Tipo_Tolerancia", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descricao_Tipo_Tolerancia", "Descrição", vx::FieldType::String, 100, vx::Required}}},
                                         .Sentenca = "Select * From CQ_Tipo_Tolerancia",
                                         .Codigo = "ID_Tipo_Tolerancia",
                                         .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                         .Modulo = "SCQ"})
{
    // Stays in the body: by then the base class holds the whole description above.
    Abrir();
}

void registerWindows_UfrmCQ_Tipo_Tolerancia()
{
    vx::registerWindow<TfrmCQ_Tipo_Tolerancia>(QStringLiteral("TfrmCQ_Tipo_Tolerancia"));
}
