/*
 * Asks for a period and previews the production receipts whose two weights differ within it. The
 * constructor builds the widgets and binds the dataset to the main window's connection, so frmMain
 * must exist before the dialog does. The button handler checks the dates, has Sentenca compose the
 * select, reopens the dataset with it and lends the rows to a report. Sentenca is static and reads
 * no widget, so its result depends on its arguments alone.
 */
#include "client/production/UfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs.h"

#include "client/production/UrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

TfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs::TfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs"));
    setWindowTitle(QStringLiteral("Relatório de Validação Peso Fiscal Versus Físico - Recebimento de OP's"));
    vx::FormBuilder form(this);
    auto periodo = form.group(QStringLiteral("gbData_Recebimento"), QStringLiteral("Data Recebimento Produção")).row();
    edtData_Inicial = periodo.field(QStringLiteral("Inicial"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = periodo.field(QStringLiteral("Final"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Imprimir"), [this] { btnFiltrarClick(); });
    // No select is given here; the text arrives with each click, after the dates have been
    // checked.
    cdsPR_Ordem_Producao_Receb.bind(frmMain->Conexao(), QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Receb"));
}

// Splits the weight difference into two columns, of which at most one is above zero in a row:
// fiscal 100 and real 97 give Diferenca_Negativa 3 and Diferenca_Positiva 0, while fiscal 97 and
// real 100 give the reverse. Order 1234 with process 5 is shown as 1234/05. The inner join drops a
// receipt whose lot has no row in CE_Lote.
QString TfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs::Sentenca(int ID_Empresa, const QDate &Inicial, const QDate &Final)
{
    return QStringLiteral(
               "Select A.Data_Producao_Receb,"
               " Cast(A.ID_Ordem_Producao as varchar(10)) + '/' + Right('00' + Cast(A.ID_Ordem_Producao_Proc as varchar(10)), 2)"
               " as Ordem_Producao_Processo,"
               " A.Serie_Lote_Pai + Right('000000' + Cast(A.ID_Lote_Pai as varchar(10)), 6) + ' - ' + IsNull(B.Descricao_Lote, '') as Lote,"
               " IsNull(A.Qtde_Atual_Prod_Lote_Pai, 0) as Peso_Fiscal, IsNull(A.Qtde_Real_Prod_Lote_Pai, 0) as Peso_Real,"
               " Case When IsNull(A.Qtde_Atual_Prod_Lote_Pai, 0) > A.Qtde_Real_Prod_Lote_Pai"
               " Then IsNull(A.Qtde_Atual_Prod_Lote_Pai, 0) - A.Qtde_Real_Prod_Lote_Pai Else 0 End as Diferenca_Negativa,"
               " Case When A.Qtde_Real_Prod_Lote_Pai > IsNull(A.Qtde_Atual_Prod_Lote_Pai, 0)"
               " Then A.Qtde_Real_Prod_Lote_Pai - IsNull(A.Qtde_Atual_Prod_Lote_Pai, 0) Else 0 End as Diferenca_Positiva"
               " From PR_Ordem_Producao_Receb A"
               " Inner Join CE_Lote B On B.ID_Empresa = A.ID_Empresa and B.Serie_Lote = A.Serie_Lote_Pai and B.ID_Lote = A.ID_Lote_Pai"
               " Where A.ID_Empresa = %1 and A.ID_Status_OP_Receb = 2"
               " and A.Data_Producao_Receb >= %2 and A.Data_Producao_Receb <= %3"
               " and A.Qtde_Real_Prod_Lote_Pai Is Not Null and A.Qtde_Real_Prod_Lote_Pai <> A.Qtde_Atual_Prod_Lote_Pai"
               " Order By A.Data_Producao_Receb")
        .arg(vx::sqlNumber(ID_Empresa), vx::sqlDate(Inicial), vx::sqlPeriodEnd(Final));
}

void TfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs::btnFiltrarClick()
{
    if (edtData_Inicial->isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar a Data Inicial!!!"));
        edtData_Inicial->setFocus();
        return;
    }
    if (edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("É obrigatório informar a Data Final!!!"));
        edtData_Final->setFocus();
        return;
    }
    const QDate inicial = edtData_Inicial->date(), final_ = edtData_Final->date();
    // Equal dates pass, so a single day is a valid period.
    if (final_ < inicial) {
        vx::information(QStringLiteral("Data Inicial não pode ser Maior que a Final!!!"));
        edtData_Inicial->setFocus();
        return;
    }
    // The company is read at the click rather than at construction, so the select follows the
    // company current at that moment.
    Reabrir_Tabela(cdsPR_Ordem_Producao_Receb, Sentenca(frmMain->Empresa_Atual, inicial, final_));
    if (cdsPR_Ordem_Producao_Receb.isEmpty()) {
        vx::information(QStringLiteral("Não existem registros a serem impressos com os parâmetros informados"));
        return;
    }
    // The report is a local object destroyed when this handler returns, so its cursor and heading
    // text must both be set before Visualizar.
    TrptPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs relatorio(this);
    relatorio.cdsPR_Ordem_Producao_Receb.cloneCursor(cdsPR_Ordem_Producao_Receb);
    relatorio.Nome_Empresa_e_Datas = frmMain->Nome_Empresa_Atual + QStringLiteral(" - ") + inicial.toString(QStringLiteral("dd/MM/yyyy"))
                                     + QStringLiteral(" até ") + final_.toString(QStringLiteral("dd/MM/yyyy"));
    relatorio.Visualizar();
}

void registerWindows_UfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs()
{
    vx::registerWindow<TfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs>(
        QStringLiteral("TfrmPR_Relat_Validacao_Peso_Fiscal_X_Real_Receb_OPs"));
}
