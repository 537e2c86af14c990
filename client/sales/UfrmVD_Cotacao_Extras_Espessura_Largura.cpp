/*
 * Maintains percentages that apply to a thickness range combined with a width range within a
 * product group. The base class works from the constructor's description, and this class adds one
 * step: confirming first checks both ranges and reaches the base confirm only when they pass.
 */
#include "client/sales/UfrmVD_Cotacao_Extras_Espessura_Largura.h"

#include "client/sales/Cotacao_Parametros.h"

#include "platform/widgets/WindowRegistry.h"

// Only the initial ends of the two ranges carry vx::Required; the final ends are declared without
// it.
TfrmVD_Cotacao_Extras_Espessura_Largura::TfrmVD_Cotacao_Extras_Espessura_Largura(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Cotacao_Extras_Espessura_Largura",
                  .Titulo = "Cadastro de Percentuais Extras (Espessura / Largura)",
                  .Tabela = "VD_Cotacao_Extras_Espessura_Largura",
                  .Campos = {Campo_Empresa_Cotacao(), Campo_Grupo_Cotacao(),
                             Campo_Valor("Espessura_Inicial", "Espessura Inicial", vx::Required),
                             Campo_Valor("Espessura_Final", "Espessura Final"),
                             Campo_Valor("Largura_Inicial", "Largura Inicial", vx::Required),
                             Campo_Valor("Largura_Final", "Largura Final"),
                             Campo_Percentual("Perc_Extra_Espessura_Largura", "Perc. Extra (Largura / Espessura)")},
                  .Sentenca = "Select * From VD_Cotacao_Extras_Espessura_Largura Where ID_Empresa = %1",
                  .Empresa_na_Inclusao = true,
                  .Foco_Inclusao = "ID_Grupo_Produto",
                  .Modulo = "SVD",
                  .Teclas_Somente_Habilitadas = true})
{
    Abrir();
}

// A return here leaves the row unconfirmed, as the base confirm is the last step and is skipped.
void TfrmVD_Cotacao_Extras_Espessura_Largura::btnconfirmarClick()
{
    // The order matters: the current control is written first because the ranges are read from
    // cdsCadastro, not from the screen. The first failure stops the chain, so with a thickness
    // from 5 to 3 the width range is not looked at.
    if (!Gravar_Controle_Atual()
        || !Faixa_Crescente(cdsCadastro, QStringLiteral("Espessura_Inicial"), QStringLiteral("Espessura_Final"), kEspessura_Inicial_Maior)
        || !Faixa_Crescente(cdsCadastro, QStringLiteral("Largura_Inicial"), QStringLiteral("Largura_Final"), kLargura_Inicial_Maior))
        return;
    TfrmCE_Cadastro_Codigo::btnconfirmarClick();
}

void registerWindows_UfrmVD_Cotacao_Extras_Espessura_Largura()
{
    vx::registerWindow<TfrmVD_Cotacao_Extras_Espessura_Largura>(QStringLiteral("TfrmVD_Cotacao_Extras_Espessura_Largura"));
}
