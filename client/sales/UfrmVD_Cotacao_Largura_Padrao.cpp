/*
 * Configures a registration window for standard widths by product group: the constructor hands
 * table, fields, query and options to the inherited form and then opens it. The class adds no
 * logic of its own beyond that setup.
 */
#include "client/sales/UfrmVD_Cotacao_Largura_Padrao.h"

#include "client/sales/Cotacao_Parametros.h"

#include "platform/widgets/WindowRegistry.h"

TfrmVD_Cotacao_Largura_Padrao::TfrmVD_Cotacao_Largura_Padrao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Cotacao_Largura_Padrao",
                  .Titulo = "Cadastro de Larguras Padrão",
                  .Tabela = "VD_Cotacao_Largura_Padrao",
                  .Campos = {
                  Campo_Empresa_Cotacao(),
                  Campo_Grupo_Cotacao(),
                  Campo_Valor("Largura", "Largura", vx::Required)},
                  .Sentenca = "Select * From VD_Cotacao_Largura_Padrao Where ID_Empresa = %1",
                  .Empresa_na_Inclusao = true,
                  .Foco_Inclusao = "ID_Grupo_Produto",
                  .Modulo = "SVD",
                  .Teclas_Somente_Habilitadas = true})
{
    // Runs in the body, once the base already holds the table, fields and sentence given above.
    Abrir();
}

void registerWindows_UfrmVD_Cotacao_Largura_Padrao()
{
    vx::registerWindow<TfrmVD_Cotacao_Largura_Padrao>(QStringLiteral("TfrmVD_Cotacao_Largura_Padrao"));
}
