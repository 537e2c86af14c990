/*
 * Asks for a period and previews a freight report of the current company's receipts and loadings,
 * summed by carrier, third party, vehicle type and direction. The print button commits both dates,
 * turns them into one select, runs it through the window's own dataset and hands the rows to the
 * report. A missing date or an empty result only shows a message and leaves the window open, so
 * another period can be tried. After the preview the window closes as accepted.
 */
#include "client/registers/UfrmPG_Transportadora_Relatorio_Consolidado_Frete.h"

#include "client/registers/UrptPG_Transportadora_Relatorio_Consolidado_Frete.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

// Nothing is queried here: bind only sets the connection, server and provider the select will go
// through. The two date editors have no dataset behind them, so the click reads their dates
// directly.
TfrmPG_Transportadora_Relatorio_Consolidado_Frete::TfrmPG_Transportadora_Relatorio_Consolidado_Frete(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Transportadora_Relatorio_Consolidado_Frete"));
    setWindowTitle(QStringLiteral("Relatório Consolidado de Frete"));
    cdsFA_Carregamento.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Carregamento"));

    vx::FormBuilder form(this);
    auto periodo = form.group(QStringLiteral("gbPeriodo"), QStringLiteral("Período")).row();
    dtpData_Inicial = periodo.field(QStringLiteral("Data Inicial"), QStringLiteral("dtpData_Inicial"), new vx::DBDateEdit);
    dtpData_Final = periodo.field(QStringLiteral("Data Final"), QStringLiteral("dtpData_Final"), new vx::DBDateEdit);
    auto botoes = form.row();
    botoes.stretch();
    btnImprimir = botoes.button(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), [this] { btnImprimirClick(); });
}

// Each member of the union carries its document's key, so only the repeated rows of one
// document (a loading with several invoice requests or invoices of the same third party) fold
// into one, while equal rows of different documents are all summed.
QString TfrmPG_Transportadora_Relatorio_Consolidado_Frete::Sentenca(const QDate &Data_Inicial, const QDate &Data_Final)
{
    // Each value is formatted as SQL text once, because both halves of the union repeat the same
    // markers: %1 company, %2 start, %3 end.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString inicio = vx::sqlDate(Data_Inicial);
    // Between compares the time as well: where the column holds one, a plain end date would stop
    // at midnight and drop a document entered at 15:00 on the last day.
    const QString fim = vx::sqlPeriodEnd(Data_Final);
    // Weights come from subselects per document, so the joins to requests and invoices cannot
    // multiply them. A loading of 30 with two invoices of one third party yields two identical
    // rows; Union folds them and 30 is summed, where Union All would give 60. A receipt and a
    // loading with the same number stay apart because Tipo differs. The left joins keep a loading
    // without a matching invoice, with a null third party, while the inner join drops a document
    // without a carrier.
    return QStringLiteral(
               "Select X.Nome_Razao_Transportadora, X.Razao_Social_Terceiro, X.Tipo_Veiculo, X.Tipo,"
               "       Sum(X.Peso_Liquido) as Peso_Liquido, Sum(X.Peso_Bruto) as Peso_Bruto,"
               "       Sum(X.Frete_Tonelada) as Frete_Tonelada, Sum(X.Outras_Despesas_Acessorias) as Outras_Despesas_Acessorias"
               "  From (Select A.ID_Recebimento as ID_Documento,"
               "               LTrim(RTrim(B.Nome_Razao_Transportadora)) as Nome_Razao_Transportadora,"
               "               LTrim(RTrim(C.Razao_Social)) as Razao_Social_Terceiro,"
               "               F.Descricao_Tipo_Caminhao as Tipo_Veiculo, 'Entrada' as Tipo,"
               "               IsNull((Select Sum(I.Quantidade_Recebida) From CO_Recebimento_Item I"
               "                        Where I.ID_Recebimento = A.ID_Recebimento), 0) as Peso_Liquido,"
               "               IsNull((Select Sum(I.Quantidade_Bruta_Recebida) From CO_Recebimento_Item I"
               "                        Where I.ID_Recebimento = A.ID_Recebimento), 0) as Peso_Bruto,"
               "               IsNull(A.Custo_Frete_NF_Receb, 0) as Frete_Tonelada,"
               "               IsNull((Select Sum(I.Outras_Despesas_Acessorias) From CO_Recebimento_Item I"
               "                        Where I.ID_Recebimento = A.ID_Recebimento), 0) as Outras_Despesas_Acessorias"
               "          From CO_Recebimento A"
               "         Inner Join PG_Transportadora B On B.ID_Transportadora = A.ID_Transportadora"
               "         Inner Join PG_Terceiro C On C.ID_Terceiro = A.ID_Terceiro"
               "          Left Join PT_Entrada_Saida D On D.ID_PT_Entrada_Saida = A.ID_PT_Entrada_Saida"
               "          Left Join PG_Caminhao E On E.ID_Caminhao = D.ID_Caminhao"
               "          Left Join PG_Tipo_Caminhao F On F.ID_Tipo_Caminhao = E.ID_Tipo_Caminhao"
               "         Where A.ID_Empresa = %1"
               "           and A.ID_Status_Recebimento = 2"
               "           and A.ID_Responsavel_Frete = 2"
               "           and A.Data_Entrada_NF_Receb Between %2 and %3"
               "        Union"
               "        Select A.ID_Carregamento as ID_Documento,"
               "               RTrim(B.Nome_Razao_Transportadora) as Nome_Razao_Transportadora,"
               "               LTrim(RTrim(T.Razao_Social)) as Razao_Social_Terceiro,"
               "               H.Descricao_Tipo_Caminhao as Tipo_Veiculo, 'Saída' as Tipo,"
               "               IsNull((Select Sum(I.Quantidade_Carregada) From FA_Carregamento_Item I"
               "                        Where I.ID_Carregamento = A.ID_Carregamento), 0) as Peso_Liquido,"
               "               IsNull((Select Sum(I.Quantidade_Bruta_Carregada) From FA_Carregamento_Item I"
               "                        Where I.ID_Carregamento = A.ID_Carregamento), 0) as Peso_Bruto,"
               "               IsNull(A.Custo_Unit_Frete_por_Tonelada, 0) as Frete_Tonelada,"
               "               IsNull(A.Valor_Custos_Extras, 0) as Outras_Despesas_Acessorias"
               "          From FA_Carregamento A"
               "         Inner Join PG_Transportadora B On B.ID_Transportadora = A.ID_Transportadora"
               "          Left Join FA_Solicitacao_NF S On S.ID_Carregamento = A.ID_Carregamento"
               "                                       and S.ID_Empresa = A.ID_Empresa and S.ID_Status_Solicitacao_NF = 5"
               "          Left Join FA_Nota_Fiscal N On N.ID_Carregamento = A.ID_Carregamento"
               "                                    and N.ID_Empresa = A.ID_Empresa and N.ID_Status_Faturamento In (2, 3)"
               "          Left Join PG_Terceiro T On T.ID_Terceiro = N.ID_Terceiro"
               "          Left Join PG_Tipo_Caminhao H On H.ID_Tipo_Caminhao = A.ID_Tipo_Caminhao"
               "         Where A.ID_Empresa = %1"
               "           and A.ID_Tipo_Distribuicao = 2"
               "           and A.ID_Status_Carregamento = 4"
               "           and A.Data_Inclusao Between %2 and %3) X"
               " Group By X.Nome_Razao_Transportadora, X.Razao_Social_Terceiro, X.Tipo_Veiculo, X.Tipo"
               " Order By X.Nome_Razao_Transportadora, X.Razao_Social_Terceiro, X.Tipo_Veiculo")
        .arg(empresa, inicio, fim);
}

void TfrmPG_Transportadora_Relatorio_Consolidado_Frete::btnImprimirClick()
{
    // Takes in a date still being typed, so the test and the select below see what is on screen.
    dtpData_Inicial->commit();
    dtpData_Final->commit();
    // Only presence is tested. With the 10th as start and the 1st of the same month as end,
    // Between matches nothing and the user gets the no-data message below.
    if (dtpData_Inicial->isEmpty() || dtpData_Final->isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar o período"));
        return;
    }
    const QString sql = Sentenca(dtpData_Inicial->date(), dtpData_Final->date());
    // From here each path must take the waiting message down: the catch when the query fails, the
    // line after the try when it succeeds.
    Mostrar_Mensagem_Aguarde();
    try {
        // A second print reuses this dataset, so it is closed before it gets another command text.
        cdsFA_Carregamento.close();
        cdsFA_Carregamento.setCommandText(sql);
        cdsFA_Carregamento.open();
    } catch (...) {
        Esconder_Mensagem_Aguarde();
        throw;
    }
    Esconder_Mensagem_Aguarde();
    if (cdsFA_Carregamento.isEmpty()) {
        vx::information(QStringLiteral("Não existem dados com as datas informadas"));
        return;
    }
    {
        // The inner block destroys the report before accept closes this window, which owns the
        // dataset the report took its rows from.
        TrptPG_Transportadora_Relatorio_Consolidado_Frete relatorio(this);
        relatorio.cdsFA_Carregamento_Relatorio.cloneCursor(cdsFA_Carregamento);
        relatorio.Visualizar();
    }
    accept();
}

void registerWindows_UfrmPG_Transportadora_Relatorio_Consolidado_Frete()
{
    // The string is the registry key; renaming the class does not change it.
    vx::registerWindow<TfrmPG_Transportadora_Relatorio_Consolidado_Frete>(QStringLiteral("TfrmPG_Transportadora_Relatorio_Consolidado_Frete"));
}
