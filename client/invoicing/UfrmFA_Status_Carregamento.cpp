/*
 * Sets up the register of loading statuses entirely through data: the constructor hands the base
 * window the table, the two required fields, the select and the focus targets, then opens it. The
 * editing behaviour comes from TfrmCE_Cadastro_Codigo, so a change here is a change to that
 * description. The registration function makes the window available under its class name.
 */
#include "client/invoicing/UfrmFA_Status_Carregamento.h"

#include "platform/widgets/WindowRegistry.h"

TfrmFA_Status_Carregamento::TfrmFA_Status_Carregamento(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmFA_Status_Carregamento",
                                         .Titulo = "Cadastro de Status de Carregamentos",
                                         .Tabela = "FA_Status_Carregamento",
                                         .Campos = {{{"ID_Status_Carregamento", "Cód.", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descr_Status_Carregamento", "Descrição", vx::FieldType::String, 0, vx::Required}}},
                                         .Sentenca = "Select * From FA_Status_Carregamento",
                                         .Codigo = "ID_Status_Carregamento",
                                         .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                                         .Foco_Inclusao = "ID_Status_Carregamento",
                                         .Foco_Alteracao = "Descr_Status_Carregamento",
                                         .Modulo = "SFA"})
{
    // Must stay in the body: by then the base has received the whole description.
    Abrir();
}

void registerWindows_UfrmFA_Status_Carregamento()
{
    vx::registerWindow<TfrmFA_Status_Carregamento>(QStringLiteral("TfrmFA_Status_Carregamento"));
}
