/*
 * Takes a range of completion dates and previews a report of the quantity produced per year, month
 * and product subgroup, counting only rows whose process number is 1. The constructor binds the
 * dataset and builds the two date inputs and the print button. A click on that button checks the
 * dates, has the static-style query builder turn them and the current company into SQL, reopens
 * the dataset with it and hands the rows to the report. The form keeps the dataset between clicks,
 * so each accepted click replaces the previous result.
 */
#include "client/production/UfrmPR_Producao_Mensal_Por_Tipo_Produto.h"

#include "client/production/UrptPR_Producao_Mensal_Por_Tipo_Produto.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

TfrmPR_Producao_Mensal_Por_Tipo_Produto::TfrmPR_Producao_Mensal_Por_Tipo_Produto(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Producao_Mensal_Por_Tipo_Produto"));
    setWindowTitle(QStringLiteral("Produção Mensal por Tipo de Produto - Somente 1º Proc da OP"));
    cdsPR_Producao_Mensal_Por_Tipo_Produto.bind(frmMain->Conexao(), QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao"));
    vx::FormBuilder form(this);
    auto conclusao = form.group(QStringLiteral("gbData_Conclusao"), QStringLiteral("Data da Conclusão")).row();
    edtData_de_Conclusao_Inicial = conclusao.field(QStringLiteral("Inicial"), QStringLiteral("edtData_de_Conclusao_Inicial"), new vx::DBDateEdit);
    edtData_de_Conclusao_Final = conclusao.field(QStringLiteral("Final"), QStringLiteral("edtData_de_Conclusao_Final"), new vx::DBDateEdit);
    conclusao.stretch();
    for (vx::DBDateEdit *data : {edtData_de_Conclusao_Inicial, edtData_de_Conclusao_Final})
        vx::fixWidthToDigits(data, 12, 16);
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"), [this] { btnImprimirClick(); });
}

// Grouping by year as well as month keeps equal months of different years apart: a range from
// December 2023 to January 2024 gives 2023/12 and then 2024/1 for a subgroup. The inner joins drop
// a process whose parent lot, product, type or subgroup has no match, so its quantity is missing
// from the sum. A process with a null completion date fails both date comparisons and is left out
// too.
QString TfrmPR_Producao_Mensal_Por_Tipo_Produto::Sentenca(int ID_Empresa, const QDate &Inicial, const QDate &Final)
{
    return QStringLiteral(
               "Select Year(P.Data_Conclusao_Processo) as Ano, Month(P.Data_Conclusao_Processo) as Mes, S.Descricao_SubGrupo_Produto,"
               " Sum(P.Qtde_Processo_Prod_Lote_Pai) as Qtde_Total_Produzida"
               " From PR_Ordem_Producao_Processo P"
               " Inner Join CE_Lote L On L.ID_Empresa = P.ID_Empresa and L.Serie_Lote = P.Serie_Lote_Pai and L.ID_Lote = P.ID_Lote_Pai"
               " Inner Join CE_Produto D On D.ID_Produto = L.ID_Produto"
               " Inner Join CE_Tipo_Produto T On T.ID_Tipo_Produto = D.ID_Tipo_Produto"
               " Inner Join CE_SubGrupo_Produto S On S.ID_SubGrupo_Produto = T.ID_SubGrupo_Produto"
               " Where P.ID_Empresa = %1 and P.ID_Ordem_Producao_Proc = 1"
               " and P.Data_Conclusao_Processo >= %2 and P.Data_Conclusao_Processo <= %3"
               " Group By Year(P.Data_Conclusao_Processo), Month(P.Data_Conclusao_Processo), S.Descricao_SubGrupo_Produto"
               " Order By Year(P.Data_Conclusao_Processo), Month(P.Data_Conclusao_Processo), S.Descricao_SubGrupo_Produto")
        .arg(vx::sqlNumber(ID_Empresa), vx::sqlDate(Inicial), vx::sqlPeriodEnd(Final));
}

void TfrmPR_Producao_Mensal_Por_Tipo_Produto::btnImprimirClick()
{
    if (edtData_de_Conclusao_Inicial->isEmpty()) {
        vx::information(QStringLiteral("Você deve informar as Datas de Conclusão (Inicial e Final)!!!"));
        edtData_de_Conclusao_Inicial->setFocus();
        return;
    }
    // An empty end date is refused as an end before the start.
    const QDate inicial = edtData_de_Conclusao_Inicial->date();
    // The empty test must come first, so that the comparison only sees a date that was filled in.
    // Equal dates pass, which allows a one-day period.
    if (edtData_de_Conclusao_Final->isEmpty() || edtData_de_Conclusao_Final->date() < inicial) {
        vx::information(QStringLiteral("A Data Final não pode ser menor do que a Data Inicial!!!"));
        edtData_de_Conclusao_Final->setFocus();
        return;
    }
    const QDate final_ = edtData_de_Conclusao_Final->date();
    Reabrir_Tabela(cdsPR_Producao_Mensal_Por_Tipo_Produto, Sentenca(frmMain->Empresa_Atual, inicial, final_));
    // Stopping here keeps an empty result from opening a blank preview.
    if (cdsPR_Producao_Mensal_Por_Tipo_Produto.isEmpty()) {
        vx::information(QStringLiteral("Não existem registros a serem impressos com os parâmetros informados"));
        return;
    }
    // The report is a local object destroyed when this method returns, so its rows and period text
    // are set before the preview starts.
    TrptPR_Producao_Mensal_Por_Tipo_Produto relatorio(this);
    relatorio.cdsPR_Producao_Mensal_Por_Tipo_Produto.cloneCursor(cdsPR_Producao_Mensal_Por_Tipo_Produto);
    relatorio.Periodo = edtData_de_Conclusao_Inicial->text() + QStringLiteral(" até ") + edtData_de_Conclusao_Final->text();
    relatorio.Visualizar();
}

void registerWindows_UfrmPR_Producao_Mensal_Por_Tipo_Produto()
{
    // The string is the key for opening the window by name, so it must stay equal to the one
    // callers use.
    vx::registerWindow<TfrmPR_Producao_Mensal_Por_Tipo_Produto>(QStringLiteral("TfrmPR_Producao_Mensal_Por_Tipo_Produto"));
}
