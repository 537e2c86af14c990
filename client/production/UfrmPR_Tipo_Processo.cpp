/*
 * Describes the process-type register as data (fields, query, code rule) and leaves the work to
 * TfrmCE_Cadastro_Codigo, which receives the description before Abrir() runs in the constructor
 * body.
 */
#include "client/production/UfrmPR_Tipo_Processo.h"

#include "platform/widgets/WindowRegistry.h"

// ID_Empresa is required but hidden and has no control, so the user cannot enter it;
// Empresa_na_Inclusao is set for that reason. The code is read-only, in keeping with Do_Servidor.
TfrmPR_Tipo_Processo::TfrmPR_Tipo_Processo(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmPR_Tipo_Processo",
                  .Titulo = "Cadastro de Tipos de Processo",
                  .Tabela = "PR_Tipo_Processo",
                  .Campos = {{{"ID_Tipo_Processo", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly}},
                             {{"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Required | vx::Hidden}, TControle_Campo::Nenhum},
                             {{"Descricao_Resumida_Processo", "Descrição Resumida", vx::FieldType::String, 20, vx::Required}},
                             {{"Descricao_Processo", "Descrição", vx::FieldType::String, 50, vx::Required}}},
                  .Sentenca = "Select * From PR_Tipo_Processo Where ID_Empresa = %1",
                  .Codigo = "ID_Tipo_Processo",
                  .Regra_Codigo = TRegra_Codigo::Do_Servidor,
                  .Empresa_na_Inclusao = true,
                  .Modulo = "SPR"})
{
    Abrir();
}

void registerWindows_UfrmPR_Tipo_Processo()
{
    vx::registerWindow<TfrmPR_Tipo_Processo>(QStringLiteral("TfrmPR_Tipo_Processo"));
}
