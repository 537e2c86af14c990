/*
 * Maintains percentages per coating type and thickness range. Unlike the other quotation extras it
 * has no product group: rows are told apart by the coating code, a text of up to 10 characters,
 * and the thickness. The base class does the work from the constructor's description, apart from a
 * range check placed before its confirm.
 */
#include "client/sales/UfrmVD_Cotacao_Extras_Revestimento.h"

#include "client/sales/Cotacao_Parametros.h"

#include "platform/widgets/WindowRegistry.h"

// With no group column, the focus of a new row starts at the coating type instead.
TfrmVD_Cotacao_Extras_Revestimento::TfrmVD_Cotacao_Extras_Revestimento(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Cotacao_Extras_Revestimento",
                  .Titulo = "Cadastro de Percentuais Extra Revestimento",
                  .Tabela = "VD_Cotacao_Extras_Revestimento",
                  .Campos = {Campo_Empresa_Cotacao(),
                             {{"Cod_Tipo_Revestimento", "Tipo Revestimento", vx::FieldType::FixedString, 10, vx::Required},
                              TControle_Campo::Lista, {}, Lista_Revestimentos_Cotacao(), true},
                             Campo_Valor("Espessura_Inicial", "Espessura Inicial", vx::Required),
                             Campo_Valor("Espessura_Final", "Espessura Final"),
                             Campo_Percentual("Perc_Extra_Revestimento", "Perc. Extra Revestimento")},
                  .Sentenca = "Select * From VD_Cotacao_Extras_Revestimento Where ID_Empresa = %1",
                  .Empresa_na_Inclusao = true,
                  .Foco_Inclusao = "Cod_Tipo_Revestimento",
                  .Modulo = "SVD",
                  .Teclas_Somente_Habilitadas = true})
{
    Abrir();
}

void TfrmVD_Cotacao_Extras_Revestimento::btnconfirmarClick()
{
    // The current control's value has to reach cdsCadastro before the range is read from it,
    // otherwise the check would judge the old value. An initial 8 with a final 6 ends here and
    // nothing is confirmed.
    if (!Gravar_Controle_Atual()
        || !Faixa_Crescente(cdsCadastro, QStringLiteral("Espessura_Inicial"), QStringLiteral("Espessura_Final"), kEspessura_Inicial_Maior))
        return;
    TfrmCE_Cadastro_Codigo::btnconfirmarClick();
}

void registerWindows_UfrmVD_Cotacao_Extras_Revestimento()
{
    vx::registerWindow<TfrmVD_Cotacao_Extras_Revestimento>(QStringLiteral("TfrmVD_Cotacao_Extras_Revestimento"));
}
