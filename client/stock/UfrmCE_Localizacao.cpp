/*
 * Hands the table, fields, select and numbering rule of the storage locations to the shared code
 * register as plain data, and then opens it. A change to the register's content is therefore made
 * in the description, not in a method.
 */
#include "client/stock/UfrmCE_Localizacao.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCE_Localizacao::TfrmCE_Localizacao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCE_Localizacao",
                                         .Titulo = "Cadastro de Localizações",
                                         .Tabela = "CE_Localizacao",
                                         .Campos = {{{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden}, TControle_Campo::Nenhum},
                                                    {{"ID_Localizacao", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly}},
                                                    {{"Descricao_Localizacao", "Descrição da Localização", vx::FieldType::String, 0, vx::Required}}},
                                         .Sentenca = "Select * From CE_Localizacao",
                                         .Codigo = "ID_Localizacao",
                                         .Regra_Codigo = TRegra_Codigo::Do_Servidor,
                                         .Empresa_na_Inclusao = true})
{
    // Runs after the base constructor has taken the description, because the select and the fields
    // come from there.
    Abrir();
}

void registerWindows_UfrmCE_Localizacao()
{
    vx::registerWindow<TfrmCE_Localizacao>(QStringLiteral("TfrmCE_Localizacao"));
}
