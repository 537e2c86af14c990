/*
 * Asks for a period and an optional customer and prints the issued invoices that contain a return
 * operation. btnImprimirClick validates the period first, because Sentenca_Relatorio uses both
 * dates without testing them. The select finds the company's return operations by their codes on
 * each run, so no operation ids are fixed here. The rows go to the report together with the
 * period, and the dialog closes after the preview.
 */
#include "client/invoicing/UfrmFA_Relatorio_Notas_Fiscais_Devolucao.h"

#include "client/invoicing/UrptFA_Relatorio_Notas_Fiscais_Devolucao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>

// The customer is shown in a label and not in an edit, so it can only change through the picker.
// The dataset is bound here but stays without a query until btnImprimirClick.
TfrmFA_Relatorio_Notas_Fiscais_Devolucao::TfrmFA_Relatorio_Notas_Fiscais_Devolucao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFA_Relatorio_Notas_Fiscais_Devolucao"));
    setWindowTitle(QStringLiteral("Relatório de Notas Fiscais de Devolução Emitidas"));
    vx::FormBuilder form(this);
    auto periodo = form.row();
    edtData_Inicial = periodo.field(QStringLiteral("Período"), QStringLiteral("edtData_Inicial"), new vx::DBDateEdit);
    edtData_Final = periodo.field(QStringLiteral("à"), QStringLiteral("edtData_Final"), new vx::DBDateEdit);
    for (vx::DBDateEdit *data : {edtData_Inicial, edtData_Final})
        data->setMaximumWidth(140);
    periodo.stretch();
    auto cliente = form.row();
    cliente.label(QStringLiteral("lblTitulo_Cliente"), QStringLiteral("Cliente"));
    cliente.button(QStringLiteral("btnCliente"), QStringLiteral("..."), [this] { btnClienteClick(); })->setFixedWidth(32);
    lblCliente = cliente.label(QStringLiteral("lblCliente"), QString());
    lblCliente->setMinimumWidth(320);
    cliente.stretch();
    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); })->setDefault(true);

    cdsFA_Nota_Fiscal.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"));
}

// The picker supplies just the id; the trade name shown is looked up from it. With no valid id the
// lookup is skipped, the label is cleared and the report covers all customers.
void TfrmFA_Relatorio_Notas_Fiscais_Devolucao::btnClienteClick()
{
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &j) { j.setProperty("ID_Tipo_Terceiro_Padrao", 1); },
        [this](QWidget &j) {
            ID_Terceiro_Escolhido = qMax(0, j.property("ID_Terceiro_Selecionado").toInt());
            lblCliente->setText(ID_Terceiro_Escolhido > 0 ? Retornar_Nome_Fantasia_Terceiro(ID_Terceiro_Escolhido) : QString());
        });
}

// Both dates must be filled before the call, since they are written into the select
// unconditionally. The customer is the only optional condition.
QString TfrmFA_Relatorio_Notas_Fiscais_Devolucao::Sentenca_Relatorio() const
{
    const int empresa = frmMain->Empresa_Atual;
    // The company's exit operations of the returns of goods received for processing, sale or repair.
    QStringList operacoes;
    // Each code is turned into the company's own operation id, because the items store the id and
    // not the code. Six lookups run every time the select is built; ids such as 12 and 40 end up
    // as "12, 40" within the In list.
    for (const char *cfop : {"201", "202", "553", "556", "413", "503"})
        operacoes << vx::sqlNumber(Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("S"), empresa));
    QString sql = QStringLiteral(
        "Select F.ID_Serie, F.ID_Nota_Fiscal, F.ID_Empresa, F.Data_Emissao_NF_Fat, T.Razao_Social, "
        "IsNull(F.Peso_Total_Bruto_NF_Fat, 0) as Peso_Total_Bruto_NF_Fat, IsNull(F.Valor_Total_NF_Fat, 0) as Valor_Total_NF_Fat, "
        "IsNull(F.IPI_Valor_Total_Fat, 0) as IPI_Valor_Total_Fat, IsNull(F.ICMS_Valor_Total_Fat, 0) as ICMS_Valor_Total_Fat, "
        "IsNull(F.Peso_Total_Liquido_NF_Fat, 0) as Peso_Total_Liquido_NF_Fat, "
        "IsNull(F.Valor_Total_Mercadoria_Fat, 0) as Valor_Total_Mercadoria_Fat "
        "From FA_Nota_Fiscal F, PG_Terceiro T Where T.ID_Terceiro = F.ID_Terceiro and F.ID_Status_Faturamento = 3 and F.ID_Empresa = ")
        + vx::sqlNumber(empresa);
    // The period covers whole days: from 1 March to 1 March means 00:00:00 to 23:59:59 of that
    // day.
    sql += QStringLiteral(" and F.Data_Emissao_NF_Fat >= ") + vx::sqlDateTime(QDateTime(edtData_Inicial->date(), QTime(0, 0)));
    sql += QStringLiteral(" and F.Data_Emissao_NF_Fat <= ") + vx::sqlDateTime(QDateTime(edtData_Final->date(), QTime(23, 59, 59)));
    // Exists lists an invoice once however many of its items are returns; a join would repeat it,
    // with its totals, for each matching item. One such item is enough, even if the others have
    // different operations, and the totals shown are still those of the entire invoice.
    sql += QStringLiteral(" and Exists (Select 1 From FA_Nota_Fiscal_Item I Where I.ID_Serie = F.ID_Serie and I.ID_Nota_Fiscal = F.ID_Nota_Fiscal"
                          " and I.ID_Entrada_Saida In (")
           + operacoes.join(QStringLiteral(", ")) + QStringLiteral("))");
    if (ID_Terceiro_Escolhido > 0)
        sql += QStringLiteral(" and F.ID_Terceiro = ") + vx::sqlNumber(ID_Terceiro_Escolhido);
    return sql + QStringLiteral(" Order By F.ID_Nota_Fiscal");
}

void TfrmFA_Relatorio_Notas_Fiscais_Devolucao::btnImprimirClick()
{
    if (edtData_Inicial->isEmpty() || edtData_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o período!"));
        return;
    }
    // Equal dates pass and give a period of one day; only an end before the start is refused. The
    // check comes after the one for empty dates, so two real dates are compared.
    if (edtData_Final->date() < edtData_Inicial->date()) {
        vx::information(QStringLiteral("Período informado inválido!"));
        return;
    }
    {
        // The block ends the wait message as soon as the rows have arrived, before any other
        // message or the preview is shown.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(cdsFA_Nota_Fiscal, Sentenca_Relatorio());
    }
    if (cdsFA_Nota_Fiscal.isEmpty()) {
        vx::information(QStringLiteral("Não existem informações à serem impressas com os parâmetros informados"));
        return;
    }
    // The report is a local object, so its rows and period must be set before Visualizar, and it
    // is gone once this method returns. The period is passed separately because the rows hold only
    // each invoice's own date.
    TrptFA_Relatorio_Notas_Fiscais_Devolucao relatorio(this);
    relatorio.cdsFA_Nota_Fiscal.cloneCursor(cdsFA_Nota_Fiscal, true, false);
    relatorio.Periodo_Inicial = edtData_Inicial->date();
    relatorio.Periodo_Final = edtData_Final->date();
    relatorio.Visualizar();
    accept();
}

// Registers the dialog under the class name by which other windows ask for it.
void registerWindows_UfrmFA_Relatorio_Notas_Fiscais_Devolucao()
{
    vx::registerWindow<TfrmFA_Relatorio_Notas_Fiscais_Devolucao>(QStringLiteral("TfrmFA_Relatorio_Notas_Fiscais_Devolucao"));
}
