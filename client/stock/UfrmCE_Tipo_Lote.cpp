/*
 * Sets up a two-field code register through the shared base's definition, opens it on construction
 * and registers the window class by name.
 */
#include "client/stock/UfrmCE_Tipo_Lote.h"

#include "platform/widgets/WindowRegistry.h"

// Foco_Alteracao names the code rather than the description, unlike the registers that pair it
// with Digitado_na_Inclusao; here the code rule is left at its default.
TfrmCE_Tipo_Lote::TfrmCE_Tipo_Lote(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmCE_Tipo_Lote",
                                         .Titulo = "Cadastro de Tipos de Lotes",
                                         .Tabela = "CE_Tipo_Lote",
                                         .Campos = {{{"ID_Tipo_Lote", "Tipo de Lote", vx::FieldType::Integer}},
                                                    {{"Descricao_Tipo_Lote", "Descrição", vx::FieldType::String, 50}}},
                                         .Sentenca = "Select * From CE_Tipo_Lote",
                                         .Codigo = "ID_Tipo_Lote",
                                         .Foco_Inclusao = "ID_Tipo_Lote",
                                         .Foco_Alteracao = "ID_Tipo_Lote"})
{
    Abrir();
}

void registerWindows_UfrmCE_Tipo_Lote()
{
    vx::registerWindow<TfrmCE_Tipo_Lote>(QStringLiteral("TfrmCE_Tipo_Lote"));
}
