/*
 * Builds the register of transfer request statuses from one definition passed to the shared
 * code-register base, then opens it, and registers the window class by name. Other code depends on
 * the numbers kept here, since the request window tests for particular status codes.
 */
#include "client/stock/UfrmCE_Status_Solicitacao_Transf_Almoxarifado.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCE_Status_Solicitacao_Transf_Almoxarifado::TfrmCE_Status_Solicitacao_Transf_Almoxarifado(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmCE_Status_Solicitacao_Transf_Almoxarifado",
                  .Titulo = "Status Transferência entre Almoxariados",
                  .Tabela = "CE_Status_Solicitacao_Transf_Almoxarifado",
                  .Campos = {{{"ID_Status_Solic_Transf_Almox", "Código", vx::FieldType::Integer, 0, vx::Required}},
                             {{"Descricao_Status", "Descrição", vx::FieldType::String, 50, vx::Required}}},
                  .Sentenca = "Select * From CE_Status_Solicitacao_Transf_Almoxarifado",
                  .Codigo = "ID_Status_Solic_Transf_Almox",
                  .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                  .Foco_Inclusao = "ID_Status_Solic_Transf_Almox",
                  .Foco_Alteracao = "Descricao_Status"})
{
    // The focus fields named above match the code rule: an insert starts at the code, while an
    // alteration starts at the description because the code is then fixed.
    Abrir();
}

void registerWindows_UfrmCE_Status_Solicitacao_Transf_Almoxarifado()
{
    vx::registerWindow<TfrmCE_Status_Solicitacao_Transf_Almoxarifado>(
        QStringLiteral("TfrmCE_Status_Solicitacao_Transf_Almoxarifado"));
}
