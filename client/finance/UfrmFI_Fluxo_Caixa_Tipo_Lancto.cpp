/*
 * Defines the register window for the kinds of cash-flow entry by handing the generic code
 * register a description of its table, two required fields, select and code rule.
 */
#include "client/finance/UfrmFI_Fluxo_Caixa_Tipo_Lancto.h"

#include "platform/widgets/WindowRegistry.h"

TfrmFI_Fluxo_Caixa_Tipo_Lancto::TfrmFI_Fluxo_Caixa_Tipo_Lancto(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFI_Fluxo_Caixa_Tipo_Lancto",
                                     .Titulo = "Cadastro de Tipos e Lançamento para Fluxo de Caixa",
                                     .Tabela = "FI_Fluxo_Caixa_Tipo_Lancto",
                                     .Campos = {{{"ID_Fluxo_Caixa_Tipo_Lancto", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Fluxo_Caixa_Tipo_Lancto", "Descrição", vx::FieldType::String, 0, vx::Required}}},
                                     .Sentenca = "Select * From FI_Fluxo_Caixa_Tipo_Lancto",
                                     .Codigo = "ID_Fluxo_Caixa_Tipo_Lancto",
                                     .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                     .Foco_Inclusao = "Descr_Fluxo_Caixa_Tipo_Lancto",
                                     .Modulo = "SFI",
                                     .Teclas_Somente_Habilitadas = true})
{
    // Runs in the constructor's body, when the base class already holds the whole description
    // above, so creating the window is enough to call Abrir().
    Abrir();
}

void registerWindows_UfrmFI_Fluxo_Caixa_Tipo_Lancto()
{
    // The registered name is the same text as Classe in the constructor.
    vx::registerWindow<TfrmFI_Fluxo_Caixa_Tipo_Lancto>(QStringLiteral("TfrmFI_Fluxo_Caixa_Tipo_Lancto"));
}
