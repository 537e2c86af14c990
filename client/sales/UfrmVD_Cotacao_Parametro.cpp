/*
 * Configures a registration window for the price parameters of quotations, one company's rows at a
 * time. The constructor passes the table, the value and percentage fields, the query and the
 * options to the inherited form, then opens it. The class adds no behaviour beyond this
 * description, so a new parameter is a new entry in the field list.
 */
#include "client/sales/UfrmVD_Cotacao_Parametro.h"

#include "client/sales/Cotacao_Parametros.h"

#include "platform/widgets/WindowRegistry.h"

TfrmVD_Cotacao_Parametro::TfrmVD_Cotacao_Parametro(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Cotacao_Parametro",
                  .Titulo = "Parâmetros de Cotação de Vendas",
                  .Tabela = "VD_Cotacao_Parametro",
                  .Campos = {
                  Campo_Empresa_Cotacao(),
                  Campo_Grupo_Cotacao(),
                  Campo_Valor("Preco_Base_de_Venda", "Preço Base"),
                  Campo_Valor("Custo_Frete_Compra", "Custo Frete (Compra)"),
                  Campo_Percentual("Perc_Extra_Decapagem", "Perc. Extra Decapagem"),
                  Campo_Percentual("Taxa_Financeira_Compra", "Taxa Financeira (Compra)"),
                  Campo_Percentual("Taxa_Financeira_Venda", "Taxa Financeira (Venda)"),
                  Campo_Percentual("Perc_PIS_Cofins_CPMF_Compra", "Perc. Pis / Cofins / CPMF (Compra)")},
                  .Sentenca = "Select * From VD_Cotacao_Parametro Where ID_Empresa = %1",
                  .Empresa_na_Inclusao = true,
                  .Foco_Inclusao = "ID_Grupo_Produto",
                  .Modulo = "SVD",
                  .Teclas_Somente_Habilitadas = true})
{
    // The base must have received the whole description before it opens; the initializer above
    // guarantees that order.
    Abrir();
}

void registerWindows_UfrmVD_Cotacao_Parametro()
{
    vx::registerWindow<TfrmVD_Cotacao_Parametro>(QStringLiteral("TfrmVD_Cotacao_Parametro"));
}
