/*
 * Builds the portrait listing of return invoices and runs it on demand. The constructor fixes the
 * bands, columns and totals once, and its expressions read the object's members only when pages
 * are laid out. Preparar fills those members and lays the report out; Visualizar hands the pages
 * to the routine shared by the invoicing reports. During layout each invoice row makes the
 * sub-detail call Abrir_Recebimentos, which refills cdsCO_Recebimento for that invoice alone. The
 * invoice rows and both period dates must therefore be set before Preparar.
 */
#include "client/invoicing/UrptFA_Relatorio_Notas_Fiscais_Devolucao.h"

#include "client/invoicing/Relatorios_Faturamento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"

using namespace vx::report;

namespace Relatorio_Notas_Devolucao {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
// In these display formats mm is the month. The period line in the page header goes through
// QDate::toString instead, which needs MM.
const QString kData = QStringLiteral("dd/mm/yyyy");
const QString kValor = QStringLiteral("#,###,##0.00");
const QString kPeso = QStringLiteral("#,###,##0.000");

// The order matters: the constructor uses the left edge of the second column, the customer, to
// indent the receipts. The widths add up to 178 of the 190 that the side margins leave on A4
// portrait, so a wider column has little room. A column with a lambda prints what the lambda
// returns.
const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Devolucao"), QStringLiteral("Devolução"), 17, Qt::AlignLeft, kData,
     [](const ReportContext &c) { return c.value(QStringLiteral("Data_Emissao_NF_Fat")); }},
    {QStringLiteral("Razao_Social"), QStringLiteral("Cliente"), 40},
    {QStringLiteral("Numero_Nota_Fiscal"), QStringLiteral("Nota Fiscal"), 17, Qt::AlignLeft, {},
     [](const ReportContext &c) { return QVariant(Preencher_Zeros_Esquerda(c.text(QStringLiteral("ID_Nota_Fiscal")), 9)); }},
    {QStringLiteral("Data_Emissao_NF_Fat"), QStringLiteral("Emissão"), 17, Qt::AlignLeft, kData},
    {QStringLiteral("Valor_Total_NF_Fat"), QStringLiteral("Vlr. Total NF"), 20, kDireita, QStringLiteral("#,###,###,##0.00")},
    {QStringLiteral("Peso_Total_Bruto_NF_Fat"), QStringLiteral("Peso Bruto"), 17, kDireita, kPeso},
    {QStringLiteral("IPI_Valor_Total_Fat"), QStringLiteral("IPI"), 15, kDireita, kValor},
    {QStringLiteral("ICMS_Valor_Total_Fat"), QStringLiteral("ICMS"), 15, kDireita, kValor},
    {QStringLiteral("Valor_Total_Mercadoria_Fat"), QStringLiteral("Vlr. Líquido"), 20, kDireita, kValor},
};

// Under the invoice's customer column: the receipt, the supplier's invoice, its date and value.
const std::vector<ListingColumn> kRecebimentos = {
    {QStringLiteral("AR"), QStringLiteral("AR"), 18, Qt::AlignLeft, {},
     [](const ReportContext &c) {
         // Receipt 123, item 4 prints as 000123/04.
         return QVariant(Preencher_Zeros_Esquerda(c.text(QStringLiteral("ID_Recebimento")), 6) + QLatin1Char('/')
                         + Preencher_Zeros_Esquerda(c.text(QStringLiteral("ID_Recebimento_Item")), 2));
     }},
    {QStringLiteral("NF_Recebimento"), QStringLiteral("NF Recebimento"), 24, Qt::AlignLeft, {},
     [](const ReportContext &c) {
         // The dash belongs to the series, so a blank series leaves no stray dash: series 1 with
         // number 4567 gives 1-004567, and without a series just 004567.
         const QString serie = c.text(QStringLiteral("Serie_Nota_Fiscal_Receb")).trimmed();
         return QVariant((serie.isEmpty() ? QString() : serie + QLatin1Char('-'))
                         + Preencher_Zeros_Esquerda(c.text(QStringLiteral("Nota_Fiscal_Receb")), 6));
     }},
    {QStringLiteral("Data_Emissao_NF_Receb"), QStringLiteral("Emissao NF"), 18, Qt::AlignLeft, kData},
    {QStringLiteral("Valor_Total_NF_Receb"), QStringLiteral("Valor AR"), 22, kDireita, QStringLiteral("###,###,##0.00")},
};

} // namespace Relatorio_Notas_Devolucao

// The two row sources are built over datasets that the class declares ahead of them, so these
// already exist here. No row is read yet; the datasets may still be closed.
TrptFA_Relatorio_Notas_Fiscais_Devolucao::TrptFA_Relatorio_Notas_Fiscais_Devolucao(QWidget *owner)
    : owner_(owner), rows_(cdsFA_Nota_Fiscal), recebimentos_(cdsCO_Recebimento)
{
    namespace R = Relatorio_Notas_Devolucao;
    Report &r = qrptFA_Relatorio_Notas_Fiscais_Devolucao;
    r.setTitle(QStringLiteral("Relatório de Notas Fiscais de Devolução Emitidas"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(20);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, r.title())
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // empresa_ is still empty at this point. Capturing this instead of the text lets the line show
    // what Preparar stores later.
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 9, largura, 5}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Empresa: ") + empresa_);
    });
    cabecalho.addText(QStringLiteral("qrlPeriodo"), {0, 14, largura, 5}).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Período: ") + Periodo_Inicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ")
                        + Periodo_Final.toString(QStringLiteral("dd/MM/yyyy")));
    });

    // The captions once, at the top of the listing.
    Band &titulos = r.titleBand();
    titulos.setHeight(6);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    // Keeps the left edge of each column, indexed as in kColunas.
    const std::vector<double> esquerda = addColumns(titulos, detalhe, R::kColunas);
    titulos.addHorizontalLine(QStringLiteral("qrlLinha_Titulos"), 0, 5.5, largura);

    SubDetail &recebimentos = r.addSubDetail(QStringLiteral("qrsdCO_Recebimento"), &recebimentos_);
    // Runs for each invoice before its receipts print. Both bands are set on every call, to true
    // as well as false, because a band switched off for an invoice without receipts would
    // otherwise stay off for the next one.
    recebimentos.onMasterRow = [this, &recebimentos](const ReportContext &) {
        Abrir_Recebimentos();
        const bool algum = !cdsCO_Recebimento.isEmpty();
        recebimentos.header().setEnabled(algum);
        recebimentos.band().setEnabled(algum);
    };
    Band &titulosAR = recebimentos.header();
    titulosAR.setHeight(5);
    Band &recebimento = recebimentos.band();
    recebimento.setHeight(5);
    // Indented under the customer column.
    addColumns(titulosAR, recebimento, R::kRecebimentos, 0.5);
    // addColumns has laid these columns out from the left margin. Caption and value bands must
    // move by the same distance, or the captions would no longer stand over their values.
    for (Band *banda : {&titulosAR, &recebimento})
        for (const auto &item : banda->items())
            item->setGeometry(item->geometry().translated(esquerda[1], 0));

    Band &resumo = addTotalsBand(r, largura);
    resumo.setHeight(14);
    // Registers one total and prints its caption and value side by side. The block is 32 + 28 = 60
    // wide, so blocks at 0, 64 and 128 end at 188, inside the 190 available. With contagem the
    // total counts rows and needs no field.
    const auto total = [&](const char *nome, const char *rotulo, double x, double y, const QString &formato, bool contagem = false,
                           const char *campo = nullptr) {
        const QString id = QStringLiteral("tot") + QString::fromLatin1(nome);
        if (contagem)
            r.addCount(id);
        else
            r.addSum(id, QString::fromLatin1(campo ? campo : nome));
        resumo.addText(QStringLiteral("qrlTotal_") + QString::fromLatin1(nome), {x, y, 32, 4}, QString::fromUtf8(rotulo)).setBold(true);
        resumo.addText(QStringLiteral("qrsTotal_") + QString::fromLatin1(nome), {x + 32, y, 28, 4})
            .setTotal(id)
            .setDisplayFormat(formato)
            .setAlignment(R::kDireita);
    };
    total("ICMS_Valor_Total_Fat", "Total ICMS:", 0, 2, R::kValor);
    total("IPI_Valor_Total_Fat", "Total IPI:", 64, 2, R::kValor);
    total("Valor_Total_NF_Fat", "Total Nota:", 128, 2, R::kValor);
    total("Peso_Total_Bruto_NF_Fat", "Total Peso:", 0, 8, R::kPeso);
    total("Valor_Total_Mercadoria_Fat", "Total Líquido:", 64, 8, R::kValor);
    // Notas_Fiscais only names the total and its two texts; it is not a dataset field, hence the
    // count.
    total("Notas_Fiscais", "Total de Notas Fiscais:", 128, 8, QStringLiteral("0"), true);

    // The footer is laid out here, but rodape_ gets its contents only in Preparar.
    Rodape_Relatorio_Faturamento(r.pageFooter(), largura, rodape_);
}

// Works on the row where cdsFA_Nota_Fiscal stands, so a call outside the layout must position that
// dataset first.
void TrptFA_Relatorio_Notas_Fiscais_Devolucao::Abrir_Recebimentos()
{
    // Goes from the invoice's items to the request items they came from, then to the receipt items
    // and their receipts. Distinct keeps a receipt item to one line when several invoice items
    // lead to it. These are inner joins: an item with no matching request or receipt adds no row.
    const QString sql =
        QStringLiteral("Select Distinct R.ID_Recebimento, RI.ID_Recebimento_Item, R.Serie_Nota_Fiscal_Receb, R.Nota_Fiscal_Receb, "
                       "R.Data_Emissao_NF_Receb, R.Valor_Total_NF_Receb "
                       "From FA_Nota_Fiscal_Item I, FA_Solicitacao_NF_Item S, CO_Recebimento_Item RI, CO_Recebimento R "
                       "Where S.ID_Solicitacao_NF = I.ID_Solicitacao_NF and S.ID_Solicitacao_NF_Item = I.ID_Solicitacao_NF_Item "
                       "and RI.ID_Recebimento = S.ID_Recebimento and RI.ID_Recebimento_Item = S.ID_Recebimento_Item "
                       "and R.ID_Recebimento = RI.ID_Recebimento and I.ID_Serie = ")
        + vx::sqlNumber(cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Serie"))->asInteger()) + QStringLiteral(" and I.ID_Nota_Fiscal = ")
        + vx::sqlNumber(cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger())
        + QStringLiteral(" Order By R.ID_Recebimento, RI.ID_Recebimento_Item");
    // The first invoice opens the dataset through its server and provider. Once it has a
    // connection, later invoices only run their new query on it.
    if (cdsCO_Recebimento.connection())
        Reabrir_Tabela(cdsCO_Recebimento, sql);
    else
        Abrir_Tabela(cdsCO_Recebimento, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"), sql);
}

PageModel TrptFA_Relatorio_Notas_Fiscais_Devolucao::Preparar()
{
    // The footer data and the company name must be in place before layout, since the expressions
    // read them while the pages are made.
    rodape_.Preparar();
    empresa_ = Nome_Fantasia_Empresa_Relatorio();
    return qrptFA_Relatorio_Notas_Fiscais_Devolucao.layout();
}

void TrptFA_Relatorio_Notas_Fiscais_Devolucao::Visualizar() { Visualizar_Relatorio_Faturamento(Preparar(), owner_); }
