/*
 * Configures the general code register for the table VD_Status_Cotacao. The constructor only hands
 * the base class a definition with the table, its two fields, the query and the rule for the code,
 * and then opens it.
 */
#include "client/sales/UfrmVD_Status_Cotacao.h"

#include "platform/widgets/WindowRegistry.h"

TfrmVD_Status_Cotacao::TfrmVD_Status_Cotacao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Status_Cotacao",
                  .Titulo = "Cadastro de Status de Cotação de Vendas",
                  .Tabela = "VD_Status_Cotacao",
                  .Campos = {{{"ID_Status_Cotacao_Venda", "Status", vx::FieldType::Integer, 0, vx::Required}},
                             {{"Descr_Status_Cotacao_Venda", "Descrição", vx::FieldType::String, 30}}},
                  .Sentenca = "Select * From VD_Status_Cotacao",
                  .Codigo = "ID_Status_Cotacao_Venda",
                  .Regra_Codigo = TRegra_Codigo::Digitado_na_Inclusao,
                  .Foco_Inclusao = "ID_Status_Cotacao_Venda",
                  .Modulo = "SVD",
                  .Teclas_Somente_Habilitadas = true})
{
    // Called once the base holds the definition. Only the id is marked as required; the
    // description is not.
    Abrir();
}

void registerWindows_UfrmVD_Status_Cotacao()
{
    vx::registerWindow<TfrmVD_Status_Cotacao>(QStringLiteral("TfrmVD_Status_Cotacao"));
}
