/*
 * Maintains the rows of VD_Cotacao_Custo_Fabricacao for a company, one percentage per product
 * group and subgroup. The class adds no behaviour of its own: its constructor describes the table,
 * columns, query and first focus to TfrmCE_Cadastro_Codigo, then opens it. The registration
 * function below makes the window known under its class name.
 */
#include "client/sales/UfrmVD_Cotacao_Custo_Fabricacao.h"

#include "client/sales/Cotacao_Parametros.h"

#include "platform/widgets/WindowRegistry.h"

// The group and subgroup are separate columns, the subgroup being a required choice from
// Lista_SubGrupos_Cotacao. A new column needs an entry in Campos, since the query already selects
// them all.
TfrmVD_Cotacao_Custo_Fabricacao::TfrmVD_Cotacao_Custo_Fabricacao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Cotacao_Custo_Fabricacao",
                  .Titulo = "Cadastro de Percentuais Extra Custo de Fabricação",
                  .Tabela = "VD_Cotacao_Custo_Fabricacao",
                  .Campos = {
                  Campo_Empresa_Cotacao(),
                  Campo_Grupo_Cotacao(),
                  {{"ID_SubGrupo_Produto", "SubGrupo Produto", vx::FieldType::Integer, 0, vx::Required}, TControle_Campo::Lista, {}, Lista_SubGrupos_Cotacao(), true},
                  Campo_Percentual("Perc_Extra_Custo_Fabricacao", "Perc. Extra sobre Custo de Fabricação")},
                  .Sentenca = "Select * From VD_Cotacao_Custo_Fabricacao Where ID_Empresa = %1",
                  .Empresa_na_Inclusao = true,
                  .Foco_Inclusao = "ID_Grupo_Produto",
                  .Modulo = "SVD",
                  .Teclas_Somente_Habilitadas = true})
{
    Abrir();
}

void registerWindows_UfrmVD_Cotacao_Custo_Fabricacao()
{
    vx::registerWindow<TfrmVD_Cotacao_Custo_Fabricacao>(QStringLiteral("TfrmVD_Cotacao_Custo_Fabricacao"));
}
