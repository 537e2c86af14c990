/*
 * Describes the inspection status register as settings for the generic code register, which
 * supplies the behaviour, and opens it. The query has no company filter, so the same statuses
 * serve all companies.
 */
#include "client/quality/UfrmCQ_Status_Inspecao.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCQ_Status_Inspecao::TfrmCQ_Status_Inspecao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCQ_Status_Inspecao",
                                         .Titulo = "Cadastro de Status de Inspeção",
                                         .Tabela = "CQ_Status_Inspecao",
                                         .Campos = {{{"ID_Status_Inspecao", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descricao_Status_Inspecao", "Descrição", vx::FieldType::String, 100, vx::Required}}},
                                         .Sentenca = "Select * From CQ_Status_Inspecao",
                                         .Codigo = "ID_Status_Inspecao",
                                         .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                         .Modulo = "SCQ"})
{
    // Opening waits for the body, when the base has already taken in the settings above.
    Abrir();
}

void registerWindows_UfrmCQ_Status_Inspecao()
{
    // The name given here is the one other windows must use to open it through the window
    // registry.
    vx::registerWindow<TfrmCQ_Status_Inspecao>(QStringLiteral("TfrmCQ_Status_Inspecao"));
}
