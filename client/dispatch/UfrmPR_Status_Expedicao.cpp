/*
 * Defines a two-column register purely through the description handed to its base class, adding
 * nothing but the opening of the table.
 */
#include "client/dispatch/UfrmPR_Status_Expedicao.h"

#include "platform/widgets/WindowRegistry.h"

// The code is typed only on a new row, so a new row starts with the focus on the code and a change
// starts on the description.
TfrmPR_Status_Expedicao::TfrmPR_Status_Expedicao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmPR_Status_Expedicao",
                                     .Titulo = "Cadastro de Status de Expedição",
                                     .Tabela = "PR_Status_Expedicao",
                                     .Campos = {{{"ID_Status_Expedicao", "Cód.", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Status_Expedicao", "Descrição", vx::FieldType::String, 50, vx::Required}}},
                                     .Sentenca = "Select * From PR_Status_Expedicao",
                                     .Codigo = "ID_Status_Expedicao",
                                     .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                     .Foco_Inclusao = "ID_Status_Expedicao",
                                     .Foco_Alteracao = "Descr_Status_Expedicao",
                                     .Modulo = "SPR",
                                     .Teclas_Somente_Habilitadas = true})
{
    // Runs in the constructor body, when the base has already received its description.
    Abrir();
}

void registerWindows_UfrmPR_Status_Expedicao()
{
    // Same text as .Classe above; keep the two equal.
    vx::registerWindow<TfrmPR_Status_Expedicao>(QStringLiteral("TfrmPR_Status_Expedicao"));
}
