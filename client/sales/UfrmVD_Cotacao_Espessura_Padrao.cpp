/*
 * Maintains the rows of VD_Cotacao_Espessura_Padrao, where a product group may have several
 * thicknesses, one per row. All the behaviour comes from TfrmCE_Cadastro_Codigo, driven by the
 * description the constructor passes to it.
 */
#include "client/sales/UfrmVD_Cotacao_Espessura_Padrao.h"

#include "client/sales/Cotacao_Parametros.h"

#include "platform/widgets/WindowRegistry.h"

TfrmVD_Cotacao_Espessura_Padrao::TfrmVD_Cotacao_Espessura_Padrao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Cotacao_Espessura_Padrao",
                  .Titulo = "Cadastro de Espessuras Padrão",
                  .Tabela = "VD_Cotacao_Espessura_Padrao",
                  .Campos = {
                  Campo_Empresa_Cotacao(),
                  Campo_Grupo_Cotacao(),
                  Campo_Valor("Espessura", "Espessura", vx::Required)},
                  .Sentenca = "Select * From VD_Cotacao_Espessura_Padrao Where ID_Empresa = %1",
                  .Empresa_na_Inclusao = true,
                  .Foco_Inclusao = "ID_Grupo_Produto",
                  .Modulo = "SVD",
                  .Teclas_Somente_Habilitadas = true})
{
    // Runs in the body, once the base has been built from the description above, because opening
    // relies on its table, columns and query.
    Abrir();
}

void registerWindows_UfrmVD_Cotacao_Espessura_Padrao()
{
    vx::registerWindow<TfrmVD_Cotacao_Espessura_Padrao>(QStringLiteral("TfrmVD_Cotacao_Espessura_Padrao"));
}
