/*
 * Sets up the shared code-table window for the statuses that single items of a funding request can
 * have: the base class receives the table, columns, query, code rule and messages as one settings
 * object, the constructor body opens it, and a separate function registers the window by name.
 */
#include "client/finance/UfrmFI_Status_Solicitacao_Verba_Item.h"

#include "platform/widgets/WindowRegistry.h"

TfrmFI_Status_Solicitacao_Verba_Item::TfrmFI_Status_Solicitacao_Verba_Item(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFI_Status_Solicitacao_Verba_Item",
                                     .Titulo = "Cadastro de Status dos Itens da Solicitação de Verba",
                                     .Tabela = "FI_Status_Solicitacao_Verba_Item",
                                     .Campos = {{{"ID_Status_Sol_Verba_Item", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Status_Sol_Verba_Item", "Descrição", vx::FieldType::String}}},
                                     .Sentenca = "Select * From FI_Status_Solicitacao_Verba_Item",
                                     .Codigo = "ID_Status_Sol_Verba_Item",
                                     .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                     .Foco_Inclusao = "ID_Status_Sol_Verba_Item",
                                     .Modulo = "SFI",
                                     .Codigo_Existente = {"Status já cadastrado !!!",
                                                          "Select Count(*) From FI_Status_Solicitacao_Verba_Item Where ID_Status_Sol_Verba_Item = %1"}})
{
    // Called in the body, when the base constructor has already run with the settings above.
    Abrir();
}

void registerWindows_UfrmFI_Status_Solicitacao_Verba_Item()
{
    // The registered name repeats the text given as Classe, so keep the two equal.
    vx::registerWindow<TfrmFI_Status_Solicitacao_Verba_Item>(QStringLiteral("TfrmFI_Status_Solicitacao_Verba_Item"));
}
