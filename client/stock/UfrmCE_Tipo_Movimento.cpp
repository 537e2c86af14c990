/*
 * Defines a code register with a full and a short description, both required, through the shared
 * base, and adds one column label before opening it. The window class is registered by name in a
 * separate function.
 */
#include "client/stock/UfrmCE_Tipo_Movimento.h"

#include "platform/widgets/WindowRegistry.h"

TfrmCE_Tipo_Movimento::TfrmCE_Tipo_Movimento(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCE_Tipo_Movimento",
                                         .Titulo = "Cadastro de Tipos de Movimento",
                                         .Tabela = "CE_Tipo_Movimento",
                                         .Campos = {{{"ID_Tipo_Movimento", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                    {{"Descricao_Tipo_Movimento", "Descrição", vx::FieldType::String, 50, vx::Required}},
                                                    {{"Descricao_Resu_Tipo_Movto", "Descrição Resumida", vx::FieldType::String, 20, vx::Required}}},
                                         .Sentenca = "Select * From CE_Tipo_Movimento",
                                         .Codigo = "ID_Tipo_Movimento",
                                         .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao})
{
    // Entrada_ou_Saida is not among the fields defined above and so gets no caption there; the
    // select's asterisk still brings the column, which is labelled here.
    cdsCadastro.setColumnLabels({{"Entrada_ou_Saida", "Entrada ou Saída"}});
    Abrir();
}

void registerWindows_UfrmCE_Tipo_Movimento()
{
    vx::registerWindow<TfrmCE_Tipo_Movimento>(QStringLiteral("TfrmCE_Tipo_Movimento"));
}
