/*
 * Configures the general code register for the table VD_Status_Pedido, with a required code and a
 * required description of up to 30 characters.
 */
#include "client/sales/UfrmVD_Status_Pedido.h"

#include "platform/widgets/WindowRegistry.h"

// No focus fields and no Teclas_Somente_Habilitadas are given, so those members keep the defaults
// of the definition's type.
TfrmVD_Status_Pedido::TfrmVD_Status_Pedido(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(owner, {.Classe = "TfrmVD_Status_Pedido",
                                     .Titulo = "Cadastro de Status de Pedido",
                                     .Tabela = "VD_Status_Pedido",
                                     .Campos = {{{"ID_Status_Pedido_Venda", "Código", vx::FieldType::Integer, 0, vx::Required}},
                                                {{"Descr_Status_Pedido_Venda", "Descrição", vx::FieldType::String, 30, vx::Required}}},
                                     .Sentenca = "Select * From VD_Status_Pedido",
                                     .Codigo = "ID_Status_Pedido_Venda",
                                     .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                                     .Modulo = "SVD"})
{
    // Opens the register only after the base has received the definition above.
    Abrir();
}

void registerWindows_UfrmVD_Status_Pedido()
{
    vx::registerWindow<TfrmVD_Status_Pedido>(QStringLiteral("TfrmVD_Status_Pedido"));
}
