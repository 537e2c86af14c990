/*
 * Sets up the shared code-table window for the statuses of funding requests: the constructor hands
 * the table, columns, query, code rule and messages to the base class as one settings object and
 * then opens it, while a separate function registers the window by name.
 */
#include "client/finance/UfrmFI_Status_Solicitacao_Verba.h"

#include "platform/widgets/WindowRegistry.h"

TfrmFI_Status_Solicitacao_Verba::TfrmFI_Status_Solicitacao_Verba(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFI_Status_Solicitacao_Verba",
                                     .Titulo = "Cadastro de Status Solicitação de Verba",
                                     .Tabela = "FI_Status_Solicitacao_Verba",
                                     .Campos = {{{"ID_Status_Solicitacao_Verba", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Status_Solicitacao_Verba", "Descrição", vx::FieldType::String, 50}}},
                                     .Sentenca = "Select * From FI_Status_Solicitacao_Verba",
                                     .Codigo = "ID_Status_Solicitacao_Verba",
                                     .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                     .Foco_Inclusao = "ID_Status_Solicitacao_Verba",
                                     .Modulo = "SFI",
                                     .Codigo_Existente = {"Status já cadastrado !!!",
                                                          "Select Count(*) From FI_Status_Solicitacao_Verba Where ID_Status_Solicitacao_Verba = %1"}})
{
    // Called in the body, when the base constructor has already run with the settings above.
    Abrir();
}

void registerWindows_UfrmFI_Status_Solicitacao_Verba()
{
    // The registered name repeats the text given as Classe, so keep the two equal.
    vx::registerWindow<TfrmFI_Status_Solicitacao_Verba>(QStringLiteral("TfrmFI_Status_Solicitacao_Verba"));
}
