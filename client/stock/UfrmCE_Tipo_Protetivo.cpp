/*
 * Describes one table to the shared code register through a settings structure (title, table,
 * fields, query, key and the fields that take the focus) and then opens it. The behaviour itself
 * comes from the base class.
 */
#include "client/stock/UfrmCE_Tipo_Protetivo.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCE_Tipo_Protetivo::TfrmCE_Tipo_Protetivo(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCE_Tipo_Protetivo",
                                         .Titulo = "Cadastro de Tipo de Protetivo",
                                         .Tabela = "CE_Tipo_Protetivo",
                                         .Campos = {{{"ID_Tipo_Protetivo", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Sigla_Tipo_Protetivo", "Sigla", vx::FieldType::String, 0, vx::Required}},
                                                    {{"Descricao_Tipo_Protetivo", "Descrição", vx::FieldType::String, 30, vx::Required}}},
                                         .Sentenca = "Select * From CE_Tipo_Protetivo",
                                         .Codigo = "ID_Tipo_Protetivo",
                                         .Foco_Inclusao = "ID_Tipo_Protetivo",
                                         .Foco_Alteracao = "ID_Tipo_Protetivo"})
{
    // Called in the body because the base must first have received the whole description. The
    // field named in Codigo and in both focus settings has to match one declared in Campos.
    Abrir();
}

void registerWindows_UfrmCE_Tipo_Protetivo()
{
    vx::registerWindow<TfrmCE_Tipo_Protetivo>(QStringLiteral("TfrmCE_Tipo_Protetivo"));
}
