/*
 * Asks for an arrival period, a kind of operation and daily or monthly detail, then previews a
 * report that sets expected arrivals against actual ones. btnImprimirClick checks the dates, has
 * Sentenca write the select, opens it and hands a clone of the rows to the report. Sentenca gets
 * everything as arguments and reads no control. The dates leave the server as text already cut to
 * day or month, so the level of detail is settled in SQL.
 */
#include "client/purchasing/UfrmCO_Controle_de_Pontualidade_de_Fornecedores.h"

#include "client/purchasing/UrptCO_Controle_de_Pontualidade_de_Fornecedores.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

TfrmCO_Controle_de_Pontualidade_de_Fornecedores::TfrmCO_Controle_de_Pontualidade_de_Fornecedores(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCO_Controle_de_Pontualidade_de_Fornecedores"));
    setWindowTitle(QStringLiteral("Controle de Pontualidade de Fornecedores"));
    cdsCO_Controle_de_Pontualidade_de_Fornecedores.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"));

    vx::FormBuilder form(this);
    auto tipo = form.row();
    cbTipo_de_Operacao = tipo.field<QComboBox>(QStringLiteral("Tipo de Operação"), QStringLiteral("cbTipo_de_Operacao"));
    // The order counts: btnImprimirClick takes index 1 as Beneficiamento, whatever the text says.
    // The first item, Compra, is current when the window opens.
    cbTipo_de_Operacao->addItems({QStringLiteral("Compra"), QStringLiteral("Beneficiamento")});
    vx::fixWidthToDigits(cbTipo_de_Operacao, 18);
    tipo.stretch();
    auto chegada = form.group(QStringLiteral("gbData_de_Chegada"), QStringLiteral("Data de Chegada")).row();
    edtData_de_Chegada_Inicial = chegada.field(QStringLiteral("Inicial"), QStringLiteral("edtData_de_Chegada_Inicial"), new vx::DBDateEdit);
    edtData_de_Chegada_Final = chegada.field(QStringLiteral("até   Final"), QStringLiteral("edtData_de_Chegada_Final"), new vx::DBDateEdit);
    for (vx::DBDateEdit *d : {edtData_de_Chegada_Inicial, edtData_de_Chegada_Final})
        vx::fixWidthToDigits(d, 12);
    chegada.stretch();
    cbAnalise_Diaria = form.add<QCheckBox>(QStringLiteral("cbAnalise_Diaria"));
    cbAnalise_Diaria->setText(QStringLiteral("Análise Diária"));
    auto botoes = form.row();
    botoes.stretch();
    botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); })->setDefault(true);
}

// Gives one row per supplier, CFOP, expected and actual arrival, with the quantities added up.
// Arrivals of 40 and 60 on two days of one month, expected in the same month, make a single row of
// 100 by month but two rows by day.
QString TfrmCO_Controle_de_Pontualidade_de_Fornecedores::Sentenca(int ID_Empresa, bool Beneficiamento, bool Diaria, const QDate &Inicial,
                                                                  const QDate &Final)
{
    // Style 120 cut to 10 characters is the day, to 7 the month. A processing step without
    // expected date counts as expected on the arrival.
    const QString previsao = QStringLiteral(
        "Convert(varchar(%1), Case When %2 = 1 Then IsNull(P.Data_Previsao_Processo, R.Data_Chegada_NF_Receb) Else PI.Data_Previsao_Entrega End, 120)");
    // This piece and the one above get their own numbers filled in before they enter the main
    // text, whose six markers are then replaced in a single call. The numbering of the pieces
    // therefore cannot clash with that of the whole.
    const QString chegada = QStringLiteral("Convert(varchar(%1), R.Data_Chegada_NF_Receb, 120)");
    // The date expressions are repeated in Group By because SQL Server accepts column aliases in
    // Order By but not there. As text they run from year to day, so sorting them is chronological.
    // Beneficiamento demands an existing production process; Compra demands no production order,
    // plus a lot and a payment condition.
    return QStringLiteral(
               "Select T.Nome_Fantasia as Fornecedor, R.CFOPS_NF_Receb, %1 as Previsao, %2 as Chegada,"
               " Sum(RI.Quantidade_Recebida) as Qtde_Total_Recebida"
               " From CO_Recebimento R"
               " Inner Join CO_Recebimento_Item RI On RI.ID_Recebimento = R.ID_Recebimento"
               " Inner Join CO_Pedido_Item PI On PI.ID_Pedido_Compra = RI.ID_Pedido_Compra and PI.ID_Pedido_Compra_Item = RI.ID_Pedido_Compra_Item"
               " Inner Join PG_Terceiro T On T.ID_Terceiro = R.ID_Terceiro"
               " Left Join PR_Ordem_Producao_Processo P On P.ID_Ordem_Producao = PI.ID_Ordem_Producao"
               " and P.ID_Ordem_Producao_Proc = PI.ID_Ordem_Producao_Processo"
               " Where R.ID_Empresa = %3 and R.ID_Status_Recebimento = 2 and R.Data_Chegada_NF_Receb >= %4 and R.Data_Chegada_NF_Receb <= %5"
               " and ((%6 = 1 and IsNull(PI.ID_Ordem_Producao, 0) > 0 and P.ID_Ordem_Producao Is Not Null)"
               " or (%6 = 0 and IsNull(PI.ID_Ordem_Producao, 0) = 0 and IsNull(RI.Controle_Lote_ID_Lote, 0) > 0"
               " and IsNull(R.ID_Condicao_Pagamento, 0) > 0))"
               " Group By T.Nome_Fantasia, R.CFOPS_NF_Receb, %1, %2"
               " Order By Fornecedor, CFOPS_NF_Receb, Previsao, Chegada")
        .arg(previsao.arg(Diaria ? 10 : 7).arg(Beneficiamento ? 1 : 0), chegada.arg(Diaria ? 10 : 7), vx::sqlNumber(ID_Empresa), vx::sqlDate(Inicial),
             vx::sqlPeriodEnd(Final), vx::sqlNumber(Beneficiamento ? 1 : 0));
}

void TfrmCO_Controle_de_Pontualidade_de_Fornecedores::btnImprimirClick()
{
    if (edtData_de_Chegada_Inicial->isEmpty()) {
        vx::information(QStringLiteral("Você deve informar as Datas de Chegada (Inicial e Final)!!!"));
        edtData_de_Chegada_Inicial->setFocus();
        return;
    }
    // The emptiness test comes first, so the dates are compared only when both are filled in.
    // Equal dates pass and give a period of one day.
    if (edtData_de_Chegada_Final->isEmpty() || edtData_de_Chegada_Final->date() < edtData_de_Chegada_Inicial->date()) {
        vx::information(QStringLiteral("A Data Final não pode ser menor do que a Data Inicial!!!"));
        edtData_de_Chegada_Final->setFocus();
        return;
    }
    {
        // The block ends the life of the waiting message once the select is open, before any
        // dialog or the preview appears.
        Mensagem_Aguarde aguarde;
        Reabrir_Tabela(cdsCO_Controle_de_Pontualidade_de_Fornecedores,
                       Sentenca(frmMain->Empresa_Atual, cbTipo_de_Operacao->currentIndex() == 1, cbAnalise_Diaria->isChecked(),
                                edtData_de_Chegada_Inicial->date(), edtData_de_Chegada_Final->date()));
    }
    // An empty result stops here, so the report is never built without rows.
    if (cdsCO_Controle_de_Pontualidade_de_Fornecedores.isEmpty()) {
        vx::information(QStringLiteral("Não existem registros a serem impressos com os parâmetros informados"));
        return;
    }
    // The report is a local object and is destroyed when this method returns, so Visualizar has to
    // finish with it before then. It reads the rows already fetched through a cursor of its own,
    // and the select is not run twice.
    TrptCO_Controle_de_Pontualidade_de_Fornecedores relatorio;
    relatorio.Tipo_Operacao = cbTipo_de_Operacao->currentText();
    relatorio.Periodo = edtData_de_Chegada_Inicial->text() + QStringLiteral(" até ") + edtData_de_Chegada_Final->text();
    relatorio.cdsRelatorio.cloneCursor(cdsCO_Controle_de_Pontualidade_de_Fornecedores);
    relatorio.Visualizar(this);
}

void registerWindows_UfrmCO_Controle_de_Pontualidade_de_Fornecedores()
{
    // Openers find the window by this string, so renaming it means changing them too.
    vx::registerWindow<TfrmCO_Controle_de_Pontualidade_de_Fornecedores>(QStringLiteral("TfrmCO_Controle_de_Pontualidade_de_Fornecedores"));
}
