/*
 * Defines the register of production order statuses by handing a description of its table, fields
 * and code rule to the generic code register, which does the rest. The code is required, while the
 * description, up to 50 characters, may stay blank.
 */
#include "client/production/UfrmPR_Status_Ordem_Producao.h"

#include "platform/widgets/WindowRegistry.h"

TfrmPR_Status_Ordem_Producao::TfrmPR_Status_Ordem_Producao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmPR_Status_Ordem_Producao",
                                     .Titulo = "Cadastro de Status de Ordem de Produção",
                                     .Tabela = "PR_Status_Ordem_Producao",
                                     .Campos = {{{"ID_Status_Ordem_Producao", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Status_Ordem_Producao", "Descrição", vx::FieldType::String, 50}}},
                                     .Sentenca = "Select * From PR_Status_Ordem_Producao",
                                     .Codigo = "ID_Status_Ordem_Producao",
                                     .Regra_Codigo = TRegra_Codigo::Digitado,
                                     .Modulo = "SPR"})
{
    // Called in the body, once the base constructor has received the whole description.
    Abrir();
}

void registerWindows_UfrmPR_Status_Ordem_Producao()
{
    vx::registerWindow<TfrmPR_Status_Ordem_Producao>(QStringLiteral("TfrmPR_Status_Ordem_Producao"));
}
