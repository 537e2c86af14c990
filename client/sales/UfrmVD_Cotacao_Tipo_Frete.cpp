/*
 * Describes the VD_Cotacao_Tipo_Frete table, its fields and its company query to the shared
 * code-table window, and adds one behaviour of its own: rereading the list after a saved confirm.
 */
#include "client/sales/UfrmVD_Cotacao_Tipo_Frete.h"

#include "client/sales/Cotacao_Parametros.h"

#include "platform/widgets/WindowRegistry.h"

TfrmVD_Cotacao_Tipo_Frete::TfrmVD_Cotacao_Tipo_Frete(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Cotacao_Tipo_Frete",
                  .Titulo = "Cadastro de Custos por Tipos de Frete",
                  .Tabela = "VD_Cotacao_Tipo_Frete",
                  .Campos = {{{"ID_Cotacao_Venda_Tipo_Frete", "Código", vx::FieldType::AutoInc, 0, vx::ReadOnly}},
                             Campo_Empresa_Cotacao(),
                             {{"Descr_Cotacao_Venda_Tipo_Frete", "Descrição", vx::FieldType::String, 50, vx::Required}},
                             Campo_Valor("Custo_Cotacao_Venda_Tipo_Frete", "Custo", vx::Required)},
                  .Sentenca = "Select * From VD_Cotacao_Tipo_Frete Where ID_Empresa = %1 Order By ID_Cotacao_Venda_Tipo_Frete",
                  .Codigo = "ID_Cotacao_Venda_Tipo_Frete",
                  .Regra_Codigo = TRegra_Codigo::Do_Servidor,
                  .Empresa_na_Inclusao = true,
                  .Foco_Inclusao = "Descr_Cotacao_Venda_Tipo_Frete",
                  .Modulo = "SVD",
                  .Teclas_Somente_Habilitadas = true})
{
    Abrir();
}

void TfrmVD_Cotacao_Tipo_Frete::btnconfirmarClick()
{
    // Taken before the base confirm, because saving ends the Insert state and the reload could no
    // longer tell a new row from an edited one.
    const bool inclusao = Ds_padrao.state() == vx::DataSetState::Insert;
    TfrmCE_Cadastro_Codigo::btnconfirmarClick();
    // A refused save skips the reload, which would otherwise replace the row still being typed.
    if (Atualizacao_OK)
        Reabrir_no_Mesmo_Registro(QStringLiteral("ID_Cotacao_Venda_Tipo_Frete"), inclusao);
    // Runs after a refused save as well as an accepted one.
    Habilitar_Chaves();
}

void registerWindows_UfrmVD_Cotacao_Tipo_Frete()
{
    vx::registerWindow<TfrmVD_Cotacao_Tipo_Frete>(QStringLiteral("TfrmVD_Cotacao_Tipo_Frete"));
}
