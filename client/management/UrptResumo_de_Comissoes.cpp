/*
 * Builds the commission summary from two selects and shows it in a modal preview. Abrir_Relatorio
 * turns the dates into quoted SQL text, looks up the return types, opens one row per
 * representative and lays out the report. As the cursor moves over those rows, Abrir_Detalhamento
 * re-opens the second dataset with that representative's figures by commission rate, which print
 * as a sub-detail under the line. Both selects share the helpers that decide which invoices and
 * returns count, so a change to one of those conditions reaches both levels. The period texts and
 * the type list are kept in members and must be filled before the rows are opened, because opening
 * and printing them runs the breakdown select.
 */
#include "client/management/UrptResumo_de_Comissoes.h"

#include "client/management/Comissoes_Representante.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

#include <QStringList>

using namespace vx::report;
using Comissoes_Representante::ICMS_Adicional_Item;

// Sentenca_Resumo writes this same text at both ends of each Between, so start and end are told
// apart by position alone. Substituir_Datas relies on that strict alternation.
const QString TrptResumo_de_Comissoes::Marcador_Data = QStringLiteral(":Data_Periodo");

namespace {

const QString kValor_Resumo = QStringLiteral("#,###,##0.00");
constexpr Qt::Alignment kDireita_Resumo = Qt::AlignRight | Qt::AlignVCenter;

// Joins the ids for an SQL In list: 12 and 15 give "12, 15". An empty list gives "0", because "In
// ()" is not valid SQL.
QString listaTipos(const QList<int> &tipos)
{
    QStringList lista;
    for (const int t : tipos)
        lista << vx::sqlNumber(t);
    return lista.isEmpty() ? QStringLiteral("0") : lista.join(QStringLiteral(", "));
}

// The invoices of alias a counted for the representative (an expression) in the period.
QString notasDoRepresentante(const QString &a, int empresa, const QString &representante, const QString &inicio, const QString &fim)
{
    // The extra condition (%5) follows the end date with no space or "and" between them, so it has
    // to bring its own. The representative may be a column of an outer select, as in the summary,
    // or a plain number, as in the breakdown.
    return QStringLiteral("%1.ID_Empresa = %2 and %1.Data_Emissao_NF_Fat Between %3 and %4%5 and %1.ID_Representante = %6")
        .arg(a, vx::sqlNumber(empresa), inicio, fim, Comissoes_Representante::Condicao_Notas_Comissionadas(a), representante);
}

// The return items CI with their receipt C and the returned item NI of invoice N.
const QString kDevolucoes_Resumo = QStringLiteral(
    " From CO_Recebimento_Item CI"
    " Inner Join CO_Recebimento C On C.ID_Empresa = CI.ID_Empresa and C.ID_Recebimento = CI.ID_Recebimento"
    " Inner Join FA_Nota_Fiscal_Item NI On NI.ID_Serie = CI.ID_Serie_NF_Saida and NI.ID_Nota_Fiscal = CI.ID_Nota_Fiscal_Saida"
    " and NI.ID_Nota_Fiscal_Item = CI.ID_Nota_Fiscal_Item_Saida"
    " Inner Join FA_Nota_Fiscal N On N.ID_Serie = NI.ID_Serie and N.ID_Nota_Fiscal = NI.ID_Nota_Fiscal");
// The order item of the returned invoice item.
const QString kPedido_Devolvido_Resumo = QStringLiteral(
    " Inner Join VD_Pedido_Item P On P.ID_Pedido_Venda = NI.ID_Pedido_Venda and P.ID_Pedido_Venda_Item = NI.ID_Pedido_Venda_Item");

// Those counted for the representative: a receipt in status 2 entered in the period, on a
// return's entry type, of an invoice of the company.
QString devolucoesDoRepresentante(int empresa, const QList<int> &tipos, const QString &representante, const QString &inicio,
                                  const QString &fim)
{
    // The company number is used twice: the receipt and the invoice it returns must both belong to
    // it. The period tests the receipt's entry date only.
    return QStringLiteral("C.ID_Empresa = %1 and C.ID_Status_Recebimento = 2 and C.Data_Entrada_NF_Receb Between %2 and %3"
                          " and CI.ID_Entrada_Saida In (%4) and N.ID_Empresa = %1 and N.ID_Representante = %5")
        .arg(vx::sqlNumber(empresa), inicio, fim, listaTipos(tipos), representante);
}

// Each part is wrapped in IsNull because a single null would turn the whole sum into null. Both
// selects use this expression for the gross value returned.
const QString kBruto_Devolvido = QStringLiteral("IsNull(CI.Valor_Mercadoria_Receb_Item, 0) + IsNull(CI.IPI_Valor_Total_Receb_Item, 0)"
                                                " + IsNull(CI.Valor_Frete_Receb_Item, 0) + IsNull(CI.Valor_Seguro_Receb_Item, 0)");

// One entry places a figure in the titles, the detail line, the breakdown and the grand total.
// campo has to be a column alias in both selects.
struct Coluna_Resumo {
    const char *campo;
    const char *titulo;
    double esquerda, largura;
    const char *formato;
};
// Each column starts where the one before ends: 70 + 20 = 90, 90 + 20 = 110, and so on up to 174 +
// 16 = 190. Changing one width means moving the columns to its right.
const Coluna_Resumo kColunas_Resumo[] = {
    {"Peso_Total_Liquido_NF_Fat", "Peso", 70, 20, "0.000"},
    {"Valor_Bruto", "Valor Bruto", 90, 20, "#,###,##0.00"},
    {"Valor_Liquido", "Valor Líquido", 110, 20, "#,###,##0.00"},
    {"Valor_Total_Devolvido_Liquido", "Devoluções Líquido", 130, 22, "#,###,##0.00"},
    {"Valor_Total_Devolvido_Bruto", "Devoluções Bruto", 152, 22, "#,###,##0.00"},
    {"Valor_Final", "Valor Final", 174, 16, "#,###,##0.00"},
};

// The figures' columns of a band, named prefixo + field + sufixo.
void colunasResumo(Band &b, const QString &prefixo, const QString &sufixo)
{
    // Every field is 0.5 narrower than its column, which keeps right-aligned neighbours apart. The
    // suffix keeps names distinct between bands: qrdbValor_Bruto in the detail,
    // qrdbValor_Bruto_Detalhe in the breakdown.
    for (const Coluna_Resumo &c : kColunas_Resumo) {
        const QString campo = QString::fromLatin1(c.campo);
        b.addField(prefixo + campo + sufixo, {c.esquerda, 0, c.largura - 0.5, 4.5}, campo)
            .setDisplayFormat(QString::fromLatin1(c.formato))
            .setAlignment(kDireita_Resumo);
    }
}

} // namespace

// Lays out the bands once; no rows are read here. The expressions and events capture this, so the
// object must not be copied or moved afterwards.
TrptResumo_de_Comissoes::TrptResumo_de_Comissoes(QWidget *owner)
    : owner_(owner), linhas_(cdsFA_Nota_Fiscal), detalhes_(cdsDetalhamento_Comissao)
{
    cdsFA_Nota_Fiscal.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspExtrato_de_Comissoes"));
    cdsDetalhamento_Comissao.bind(frmMain->Conexao(), QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"));
    // Opening the breakdown from here needs tipos_, inicio_ and fim_, so they are set before the
    // summary rows are opened.
    cdsFA_Nota_Fiscal.afterScroll = [this](vx::ClientDataSet &) { Abrir_Detalhamento(); };

    Report &r = qrpResumo;
    r.setTitle(QStringLiteral("Resumo de Comissões"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    r.setSource(&linhas_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(26);
    // An expression rather than fixed text, since impressao_ is only set in Preparar, long after
    // this band is built.
    cabecalho.addText(QStringLiteral("qrlData_Impressao"), {0, 0, 60, 4.5})
        .setExpression([this](const ReportContext &) { return QVariant(vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), impressao_)); });
    cabecalho.addText(QStringLiteral("qrlPagina"), {largura - 40, 0, 40, 4.5}).setPageNumber(QStringLiteral("Pág.: %1")).setAlignment(kDireita_Resumo);
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 5, largura, 5.5})
        .setExpression([this](const ReportContext &) { return QVariant(linhaEmpresa_); })
        .setFontSize(10)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 10.5, largura, 5.5}, QStringLiteral("Resumo de Comissões"))
        .setFontSize(10)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addText(QStringLiteral("qrlPeriodo"), {0, 16, largura, 4.5})
        .setExpression([this](const ReportContext &) { return QVariant(linhaPeriodo_); })
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addText(QStringLiteral("qrlTitulo_Representante"), {0, 21, 70, 4.5}, QStringLiteral("Representante")).setBold(true);
    for (const Coluna_Resumo &c : kColunas_Resumo)
        cabecalho.addText(QStringLiteral("qrlTitulo_") + QString::fromLatin1(c.campo), {c.esquerda, 21, c.largura - 0.5, 4.5},
                          QString::fromUtf8(c.titulo))
            .setBold(true)
            .setAlignment(kDireita_Resumo);
    // The titles end at 21 + 4.5 = 25.5, so the rule at 25.7 clears them and still fits the band's
    // height of 26.
    cabecalho.addHorizontalLine(QStringLiteral("qrsTitulos"), 0, 25.7, largura);

    Band &detalhe = r.detail();
    detalhe.setHeight(4.5);
    detalhe.addField(QStringLiteral("qrdbNome_Razao_Representante"), {0, 0, 69.5, 4.5}, QStringLiteral("Nome_Razao_Representante")).setBold(true);
    colunasResumo(detalhe, QStringLiteral("qrdb"), QString());

    SubDetail &taxas = r.addSubDetail(QStringLiteral("qrsdDetalhamento_Comissao"), &detalhes_);
    // Ties the breakdown to the line being printed, whatever scroll events came before. When
    // afterScroll has already opened it for the same representative, the second call returns at
    // once.
    taxas.onMasterRow = [this](const ReportContext &) { Abrir_Detalhamento(); };
    Band &taxa = taxas.band();
    taxa.setHeight(4.5);
    taxa.addText(QStringLiteral("qrlPercentual_Comissao"), {6, 0, 38, 4.5}, QStringLiteral("Percentual de Comissão:"));
    // The format pads to two whole digits, so a rate of 2.5 prints with a leading zero.
    taxa.addField(QStringLiteral("qrdbPerc_Comissao"), {44, 0, 12, 4.5}, QStringLiteral("Perc_Comissao"))
        .setDisplayFormat(QStringLiteral("00.00"))
        .setAlignment(kDireita_Resumo);
    taxa.addText(QStringLiteral("qrlPercentual"), {56.5, 0, 4, 4.5}, QStringLiteral("%"));
    colunasResumo(taxa, QStringLiteral("qrdb"), QStringLiteral("_Detalhe"));

    Band &resumo = r.summary();
    resumo.setHeight(7);
    resumo.addHorizontalLine(QStringLiteral("qrsTotal"), 0, 0.5, largura);
    resumo.addText(QStringLiteral("qrlTotal_Geral"), {0, 1.5, 69.5, 4.5}, QStringLiteral("Total Geral:")).setBold(true);
    for (const Coluna_Resumo &c : kColunas_Resumo) {
        const QString campo = QString::fromLatin1(c.campo);
        // The sum and the text that shows it are linked only by name: totValor_Bruto here and in
        // setTotal below.
        r.addSum(QStringLiteral("tot") + campo, campo);
        resumo.addText(QStringLiteral("qrl") + campo + QStringLiteral("_Total"), {c.esquerda, 1.5, c.largura - 0.5, 4.5})
            .setTotal(QStringLiteral("tot") + campo)
            .setDisplayFormat(QString::fromLatin1(c.formato))
            .setBold(true)
            .setAlignment(kDireita_Resumo);
    }
}

// Takes the company name and the dates as they are at the time of the call. Abrir_Relatorio does
// not call it, so it has to run after the dates are set and before the report is laid out. For May
// 2024 the line reads "Período: 01/05/2024 Até 31/05/2024".
void TrptResumo_de_Comissoes::Montar_Cabecalho_Report()
{
    linhaEmpresa_ = frmMain->Nome_Empresa_Atual;
    linhaPeriodo_ = QStringLiteral("Período: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), Data_Inicio) + QStringLiteral(" Até ")
                    + vx::formatDateTime(QStringLiteral("dd/mm/yyyy"), Data_Fim);
}

// One lookup per code, so the list has three entries; two codes with the same id do no harm in an
// In list. Abrir_Relatorio keeps the result in tipos_, which spares the lookups for each
// representative.
QList<int> TrptResumo_de_Comissoes::Tipos_Devolucao() const
{
    QList<int> tipos;
    for (const char *cfop : {"201", "503", "203"})
        tipos << Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), QStringLiteral("E"), frmMain->Empresa_Atual);
    return tipos;
}

// Leaves the date markers in Sentenca_SQL. It reads tipos_, which is empty until Abrir_Relatorio
// fills it; before that the type condition becomes "In (0)".
void TrptResumo_de_Comissoes::Montar_Query()
{
    Sentenca_SQL = Sentenca_Resumo(frmMain->Empresa_Atual, tipos_);
}

// Each figure is its own subselect per representative, because joining items or returns to the
// invoices would repeat the invoice totals. An invoice of 1,000 with 180 of ICMS and 50 of IPI,
// and no other deduction, is 770 net; with 70 returned net, Valor_Final is 700.
// Valor_Mercadoria_Liquido serves only the outer filter, and the inner select exists because a
// Where cannot name aliases of its own select.
QString TrptResumo_de_Comissoes::Sentenca_Resumo(int Empresa, const QList<int> &Tipos_Devolucao)
{
    const QString &d = Marcador_Data;
    const QString r = QStringLiteral("R.ID_Representante");
    // The marker goes in as both start and end. The invoice condition is used five times and the
    // return condition twice, which makes seven start and end pairs in the finished text.
    const QString notas = notasDoRepresentante(QStringLiteral("A"), Empresa, r, d, d);
    const QString devolucoes = devolucoesDoRepresentante(Empresa, Tipos_Devolucao, r, d, d);
    return QStringLiteral(
               "Select X.ID_Representante, X.Nome_Razao_Representante, X.Peso_Total_Liquido_NF_Fat, X.Valor_Liquido,"
               " X.Valor_Total_Devolvido_Liquido, X.Valor_Total_Devolvido_Bruto, X.Valor_Bruto,"
               " Cast(IsNull(X.Valor_Liquido, 0) - IsNull(X.Valor_Total_Devolvido_Liquido, 0) as decimal(18,2)) as Valor_Final"
               " From (Select R.ID_Representante, R.Nome_Razao_Representante,"
               " Cast(IsNull((Select Sum(A.Peso_Total_Liquido_NF_Fat) From FA_Nota_Fiscal A Where %1), 0) as decimal(18,3))"
               " as Peso_Total_Liquido_NF_Fat,"
               " Cast(IsNull((Select IsNull(Sum(A.Valor_Total_NF_Fat), 0) - IsNull(Sum(A.ICMS_Valor_Total_Fat), 0)"
               " - IsNull(Sum(A.IPI_Valor_Total_Fat), 0) - IsNull(Sum(A.Valor_Total_Seguro_NF_Fat), 0)"
               " - IsNull(Sum(A.Valor_Total_Frete_NF_Fat), 0) From FA_Nota_Fiscal A Where %1), 0)"
               " - IsNull((Select Sum(%3) From FA_Nota_Fiscal_Item I Inner Join FA_Nota_Fiscal A"
               " On A.ID_Serie = I.ID_Serie and A.ID_Nota_Fiscal = I.ID_Nota_Fiscal Where %1), 0) as decimal(18,2)) as Valor_Liquido,"
               " Cast(IsNull((Select Sum(CI.Valor_Total_Recebido)%5 Where %2), 0) as decimal(18,2)) as Valor_Total_Devolvido_Liquido,"
               " Cast(IsNull((Select Sum(%4)%5 Where %2), 0) as decimal(18,2)) as Valor_Total_Devolvido_Bruto,"
               " Cast(IsNull((Select Sum(A.Valor_Total_NF_Fat) From FA_Nota_Fiscal A Where %1), 0) as decimal(18,2)) as Valor_Bruto,"
               " IsNull((Select Sum(IsNull(A.Valor_Total_Mercadoria_Fat, 0) - IsNull(A.ICMS_Valor_Total_Fat, 0)) From FA_Nota_Fiscal A Where %1), 0)"
               " as Valor_Mercadoria_Liquido"
               " From PG_Representante R) X"
               " Where X.Valor_Mercadoria_Liquido > 0 or X.Valor_Total_Devolvido_Liquido > 0"
               " Order By X.Nome_Razao_Representante")
        .arg(notas, devolucoes, ICMS_Adicional_Item(QStringLiteral("I")), kBruto_Devolvido, kDevolucoes_Resumo);
}

// Searches the original text and never the result, so an inserted date is not scanned again. "x
// :Data_Periodo y :Data_Periodo" with A and B becomes "x A y B"; a text without markers comes back
// unchanged.
QString TrptResumo_de_Comissoes::Substituir_Datas(const QString &Sentenca, const QString &Inicio, const QString &Fim)
{
    QString sql;
    bool inicio = true;
    qsizetype de = 0;
    for (qsizetype achado = Sentenca.indexOf(Marcador_Data); achado >= 0; achado = Sentenca.indexOf(Marcador_Data, de)) {
        sql += Sentenca.mid(de, achado - de) + (inicio ? Inicio : Fim);
        inicio = !inicio;
        de = achado + Marcador_Data.size();
    }
    return sql + Sentenca.mid(de);
}

// The union drops repeated rows: an item is one row by its lot, document and item number.
QString TrptResumo_de_Comissoes::Sentenca_Detalhamento(int Empresa, const QList<int> &Tipos_Devolucao, int Representante,
                                                       const QString &Inicio, const QString &Fim)
{
    const QString r = vx::sqlNumber(Representante);
    // Invoiced items and returned items are stacked, each half with 0 in the other's value
    // columns, then summed by rate. At one rate, an item of 1,000 with 180 of ICMS and no
    // additional ICMS, plus a return of 100, gives 820 net, 100 returned and 720 final. Returns
    // carry weight 0, so they do not reduce the weight. Items without a matching order item drop
    // out in the join, so the rates can add up to less than the representative's line.
    return QStringLiteral(
               "Select Y.Perc_Comissao, Cast(Sum(Y.Peso) as decimal(18,3)) as Peso_Total_Liquido_NF_Fat,"
               " Cast(Sum(Y.Bruto) as decimal(18,2)) as Valor_Bruto, Cast(Sum(Y.Liquido) as decimal(18,2)) as Valor_Liquido,"
               " Cast(Sum(Y.Devolvido_Bruto) as decimal(18,2)) as Valor_Total_Devolvido_Bruto,"
               " Cast(Sum(Y.Devolvido_Liquido) as decimal(18,2)) as Valor_Total_Devolvido_Liquido,"
               " Cast(IsNull(Sum(Y.Liquido), 0) - IsNull(Sum(Y.Devolvido_Liquido), 0) as decimal(18,2)) as Valor_Final"
               " From (Select P.Percentual_Comissao_Venda as Perc_Comissao, B.Serie_Lote_Item_Fat as Serie_Lote, B.ID_Lote_Item_Fat as ID_Lote,"
               " B.ID_Nota_Fiscal as Documento, B.ID_Nota_Fiscal_Item as Item, IsNull(B.Quantidade_Item_Fat, 0) as Peso,"
               " IsNull(B.Valor_Item_Fat, 0) + IsNull(B.Valor_Seguro_Item_Fat, 0) + IsNull(B.Outras_Desp_Acess_Item_Fat, 0)"
               " + IsNull(B.IPI_Valor_Item_Fat, 0) as Bruto,"
               " IsNull(B.Valor_Item_Fat, 0) - IsNull(B.ICMS_Valor_Item_Fat, 0) - (%1) as Liquido,"
               " 0 as Devolvido_Bruto, 0 as Devolvido_Liquido"
               " From FA_Nota_Fiscal A Inner Join FA_Nota_Fiscal_Item B On B.ID_Serie = A.ID_Serie and B.ID_Nota_Fiscal = A.ID_Nota_Fiscal"
               " Inner Join VD_Pedido_Item P On P.ID_Pedido_Venda = B.ID_Pedido_Venda and P.ID_Pedido_Venda_Item = B.ID_Pedido_Venda_Item"
               " Where %2"
               " Union"
               " Select P.Percentual_Comissao_Venda, CI.Controle_Lote_Serie_Lote, CI.Controle_Lote_ID_Lote, CI.ID_Recebimento,"
               " CI.ID_Recebimento_Item, 0, 0, 0, %3, IsNull(CI.Valor_Total_Recebido, 0)"
               "%5%6 Where %4) Y"
               " Group By Y.Perc_Comissao Order By Y.Perc_Comissao")
        .arg(ICMS_Adicional_Item(QStringLiteral("B")), notasDoRepresentante(QStringLiteral("A"), Empresa, r, Inicio, Fim), kBruto_Devolvido,
             devolucoesDoRepresentante(Empresa, Tipos_Devolucao, r, Inicio, Fim), kDevolucoes_Resumo, kPedido_Devolvido_Resumo);
}

void TrptResumo_de_Comissoes::Abrir_Detalhamento()
{
    // Without a current row there is no representative to read.
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    const int representante = int(cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Representante"))->asInteger());
    // Both afterScroll and onMasterRow come here, so this test avoids running the same select
    // twice for one line.
    if (representante == detalhado_ && cdsDetalhamento_Comissao.active())
        return;
    detalhado_ = representante;
    cdsDetalhamento_Comissao.close();
    cdsDetalhamento_Comissao.setCommandText(Sentenca_Detalhamento(frmMain->Empresa_Atual, tipos_, representante, inicio_, fim_));
    cdsDetalhamento_Comissao.open();
}

void TrptResumo_de_Comissoes::Abrir_Relatorio()
{
    // The quotes are part of the text because it goes straight into the select: 1 May 2024 becomes
    // '20240501'.
    inicio_ = QLatin1Char('\'') + vx::formatDateTime(QStringLiteral("yyyymmdd"), Data_Inicio) + QLatin1Char('\'');
    // The time is added so that invoices issued during the last day count; a bare date would stop
    // at its midnight.
    fim_ = QLatin1Char('\'') + vx::formatDateTime(QStringLiteral("yyyymmdd"), Data_Fim) + QStringLiteral(" 23:59:59'");
    // Must come before Montar_Query and before the rows are opened, since both selects use the
    // list.
    tipos_ = Tipos_Devolucao();
    Montar_Query();
    {
        // Lives only in this block, so the waiting message is gone before the preview appears.
        Mensagem_Aguarde aguarde;
        // The breakdown dataset stays open after a run. Without this reset, a second run for
        // another period that starts with the same representative would keep the old figures.
        detalhado_ = -1;
        cdsFA_Nota_Fiscal.close();
        // The dates go into a copy, so Sentenca_SQL keeps its markers.
        cdsFA_Nota_Fiscal.setCommandText(Substituir_Datas(Sentenca_SQL, inicio_, fim_));
        cdsFA_Nota_Fiscal.open();
    }
    {
        // The whole page model is laid out before the window opens, while the rows are still open.
        ReportPreview janela(Preparar(), owner_);
        vx::showModal(janela);
    }
    cdsFA_Nota_Fiscal.close();
}

// Needs the summary rows open. The time is taken before the layout because the page header reads
// it.
PageModel TrptResumo_de_Comissoes::Preparar()
{
    impressao_ = vx::now();
    return qrpResumo.layout();
}
