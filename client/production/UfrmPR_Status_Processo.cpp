/*
 * Defines the register of process statuses through the generic code register, with both the code
 * and the description required. The only step of its own is renaming the code's edit control
 * before opening.
 */
#include "client/production/UfrmPR_Status_Processo.h"

#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPR_Status_Processo::TfrmPR_Status_Processo(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmPR_Status_Processo",
                                     .Titulo = "Cadastro de Status de Processo",
                                     .Tabela = "PR_Status_Processo",
                                     .Campos = {{{"ID_Status_Processo", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descricao_Status_Processo", "Descrição", vx::FieldType::String, 50, vx::Required}}},
                                     .Sentenca = "Select * From PR_Status_Processo",
                                     .Codigo = "ID_Status_Processo",
                                     .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                                     .Modulo = "SPR"})
{
    // The base constructor has already created this control from the field list, so it can be
    // renamed here; code looking it up by object name must use dbedtCodigo.
    edtCodigo->setObjectName(QStringLiteral("dbedtCodigo"));
    Abrir();
}

void registerWindows_UfrmPR_Status_Processo()
{
    vx::registerWindow<TfrmPR_Status_Processo>(QStringLiteral("TfrmPR_Status_Processo"));
}
