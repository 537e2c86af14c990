/*
 * Configures the general code register for the table VD_Status_Ficha_Tec_Cliente_Produto, passing
 * the base class a definition of the table, its two required fields and the rule for the code.
 */
#include "client/sales/UfrmVD_Status_Ficha_Tec_Cliente_Produto.h"

#include "platform/widgets/WindowRegistry.h"

// The two focus settings follow the code rule: a new record starts at the id, while a change
// starts at the description, because the id is then fixed.
TfrmVD_Status_Ficha_Tec_Cliente_Produto::TfrmVD_Status_Ficha_Tec_Cliente_Produto(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Status_Ficha_Tec_Cliente_Produto",
                  .Titulo = "Cadastro de Status de Ficha Técnica de Produto",
                  .Tabela = "VD_Status_Ficha_Tec_Cliente_Produto",
                  .Campos = {{{"ID_Status_FT_ClienteProduto", "Código", vx::FieldType::Integer, 0, vx::Required}},
                             {{"Descr_Status_FT_ClienteProduto", "Descrição", vx::FieldType::String, 30, vx::Required}}},
                  .Sentenca = "Select * From VD_Status_Ficha_Tec_Cliente_Produto",
                  .Codigo = "ID_Status_FT_ClienteProduto",
                  .Regra_Codigo = TRegra_Codigo::Fixo_na_Alteracao,
                  .Foco_Inclusao = "ID_Status_FT_ClienteProduto",
                  .Foco_Alteracao = "Descr_Status_FT_ClienteProduto",
                  .Modulo = "SVD",
                  .Teclas_Somente_Habilitadas = true})
{
    // Comes last, when the base already holds the whole definition.
    Abrir();
}

void registerWindows_UfrmVD_Status_Ficha_Tec_Cliente_Produto()
{
    vx::registerWindow<TfrmVD_Status_Ficha_Tec_Cliente_Produto>(QStringLiteral("TfrmVD_Status_Ficha_Tec_Cliente_Produto"));
}
