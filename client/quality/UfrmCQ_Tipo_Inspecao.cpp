/*
 * Feeds the generic code register with the table, fields and query of the inspection types, then
 * opens it. As the query does not filter by company, the list is common to all of them.
 */
#include "client/quality/UfrmCQ_Tipo_Inspecao.h"

#include "platform/widgets/WindowRegistry.h"

// The name in Codigo must match a field of Campos. Settings not given here keep the defaults of
// the base's settings type.
TfrmCQ_Tipo_Inspecao::TfrmCQ_Tipo_Inspecao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCQ_Tipo_Inspecao",
                                         .Titulo = "Cadastro de Tipos de Inspeção",
                                         .Tabela = "CQ_Tipo_Inspecao",
                                         .Campos = {{{"ID_Tipo_Inspecao", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descricao_Tipo_Inspecao", "Descrição", vx::FieldType::String, 50, vx::Required}}},
                                         .Sentenca = "Select * From CQ_Tipo_Inspecao",
                                         .Codigo = "ID_Tipo_Inspecao",
                                         .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                         .Modulo = "SCQ"})
{
    Abrir();
}

void registerWindows_UfrmCQ_Tipo_Inspecao()
{
    vx::registerWindow<TfrmCQ_Tipo_Inspecao>(QStringLiteral("TfrmCQ_Tipo_Inspecao"));
}
