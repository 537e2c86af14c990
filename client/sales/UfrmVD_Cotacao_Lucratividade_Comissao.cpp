/*
 * Maintains commission percentages by band of profitability and refuses a band that overlaps
 * another of the same company and group. The constructor describes the table to the inherited
 * form. Starting an alteration remembers the row's initial percentage, and confirming uses it to
 * leave that row out of the overlap count. When the count is zero, the base class carries on with
 * the confirmation.
 */
#include "client/sales/UfrmVD_Cotacao_Lucratividade_Comissao.h"

#include "client/sales/Cotacao_Parametros.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

namespace {

const char *const kInicial = "Perc_Lucratividade_Inicial";
const char *const kFinal = "Perc_Lucratividade_Final";

} // namespace

TfrmVD_Cotacao_Lucratividade_Comissao::TfrmVD_Cotacao_Lucratividade_Comissao(QWidget *owner)
    : TfrmCE_Cadastro_Codigo(
          owner, {.Classe = "TfrmVD_Cotacao_Lucratividade_Comissao",
                  .Titulo = "Cadastro de Percentuais de Comissão por Lucratividade",
                  .Tabela = "VD_Cotacao_Lucratividade_Comissao",
                  .Campos = {Campo_Empresa_Cotacao(), Campo_Grupo_Cotacao(),
                             Campo_Percentual(kInicial, "% Lucrat. Inicial", vx::Required),
                             Campo_Percentual(kFinal, "% Lucrat. Final"),
                             Campo_Percentual("Perc_de_Comissao", "% de Comissão")},
                  .Sentenca = "Select * From VD_Cotacao_Lucratividade_Comissao Where ID_Empresa = %1",
                  .Empresa_na_Inclusao = true,
                  .Foco_Inclusao = "ID_Grupo_Produto",
                  .Modulo = "SVD",
                  .Teclas_Somente_Habilitadas = true})
{
    // The form's short captions; the grid and the required check use the fields' own labels.
    cdsCadastro.fieldByName(QString::fromLatin1(kInicial))->setDisplayLabel(QStringLiteral("Perc. Lucratividade Inicial"));
    cdsCadastro.fieldByName(QString::fromLatin1(kFinal))->setDisplayLabel(QStringLiteral("Perc. Lucratividade Final"));
    cdsCadastro.fieldByName(QStringLiteral("Perc_de_Comissao"))->setDisplayLabel(QStringLiteral("Perc. de Comissão"));
    // Opened after the captions are set, so the form starts with them in place.
    Abrir();
}

void TfrmVD_Cotacao_Lucratividade_Comissao::btnAlterarClick()
{
    // Clears the value of an earlier alteration first; with no current row it stays unset and the
    // confirm excludes nothing.
    Inicial_em_Alteracao.reset();
    if (cdsCadastro.active() && !cdsCadastro.isEmpty())
        Inicial_em_Alteracao = cdsCadastro.fieldByName(QString::fromLatin1(kInicial))->asDecimal();
    // The base call comes last because the initial percentage has to be read before the user can
    // change it.
    TfrmCE_Cadastro_Codigo::btnAlterarClick();
}

void TfrmVD_Cotacao_Lucratividade_Comissao::btnconfirmarClick()
{
    if (!Gravar_Controle_Atual())
        return;
    const vx::Field *grupo = cdsCadastro.fieldByName(QStringLiteral("ID_Grupo_Produto"));
    const vx::Field *inicial = cdsCadastro.fieldByName(QString::fromLatin1(kInicial));
    const vx::Field *final = cdsCadastro.fieldByName(QString::fromLatin1(kFinal));
    // Without a group or an initial percentage there is no band to compare, so the row goes
    // straight to the base confirm.
    if (!grupo->isNull() && !inicial->isNull()) {
        // Two closed bands meet when each starts no later than the other ends. Against a stored 5
        // to 10, a new 10 to 15 is refused (5 <= 15 and 10 >= 10), while 10.01 to 15 passes
        // because 10 >= 10.01 is false.
        QString sentenca = QStringLiteral("Select Count(*) From VD_Cotacao_Lucratividade_Comissao Where ID_Empresa = ")
                           + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral(" And ID_Grupo_Produto = ")
                           + vx::sqlNumber(grupo->asInteger()) + QStringLiteral(" And Perc_Lucratividade_Inicial <= ")
                           + vx::sqlNumber(final->asDecimal().round(2)) + QStringLiteral(" And Perc_Lucratividade_Final >= ")
                           + vx::sqlNumber(inicial->asDecimal().round(2));
        // In an alteration the stored row would count as overlapping itself. It is left out by its
        // saved initial, since the typed one may already differ. The state test keeps a value left
        // from an earlier alteration out of an insertion.
        if (Ds_padrao.state() == vx::DataSetState::Edit && Inicial_em_Alteracao)
            sentenca += QStringLiteral(" And Perc_Lucratividade_Inicial <> ") + vx::sqlNumber(*Inicial_em_Alteracao);
        if (Select_Generico_Valor_SVD(sentenca).toInt() > 0) {
            vx::information(QStringLiteral("Faixa de Lucratividade sobreposta a outra Faixa do mesmo Grupo de Produto!"));
            return;
        }
    }
    TfrmCE_Cadastro_Codigo::btnconfirmarClick();
}

void registerWindows_UfrmVD_Cotacao_Lucratividade_Comissao()
{
    vx::registerWindow<TfrmVD_Cotacao_Lucratividade_Comissao>(QStringLiteral("TfrmVD_Cotacao_Lucratividade_Comissao"));
}
