/*
 * Makes a register of requisition statuses out of the generic code register: the constructor
 * states the table, columns, query and code rule, and the base carries them out. Opening comes
 * last, and a free function registers the window.
 */
#include "client/purchasing/UfrmCO_Status_Requisicao.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCO_Status_Requisicao::TfrmCO_Status_Requisicao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCO_Status_Requisicao",
                                         .Titulo = "Cadastro de Status de Requisição",
                                         .Tabela = "CO_Status_Requisicao",
                                         .Campos = {{{"ID_Status_Requisicao", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descricao_Status_Requisicao", "Descrição", vx::FieldType::String, 50, vx::Required}}},
                                         .Sentenca = "Select * From CO_Status_Requisicao",
                                         .Codigo = "ID_Status_Requisicao",
                                         .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                                         .Foco_Inclusao = "ID_Status_Requisicao",
                                         .Modulo = "SCO"})
{
    Abrir();
}

// The registry learns of the window when this function is called, not when the program loads the
// file, so the call has to come before the window is asked for by name.
void registerWindows_UfrmCO_Status_Requisicao()
{
    vx::registerWindow<TfrmCO_Status_Requisicao>(QStringLiteral("TfrmCO_Status_Requisicao"));
}
