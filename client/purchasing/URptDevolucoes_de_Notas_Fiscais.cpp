/*
 * Builds and previews a landscape list of return receipts, each followed by the sales invoices its
 * items return, with sums and a count at the end. The constructor fixes the whole layout once; the
 * texts that vary are lambdas read at layout time, so Empresa and Periodo can be set later. The
 * caller binds and opens cdsDevolucoes first. While the report is laid out, each receipt's
 * ID_Recebimento drives a new select into cdsItens. Preparar stamps the time and user before it
 * asks for the pages, and Visualizar hands those pages to the preview.
 */
#include "client/purchasing/URptDevolucoes_de_Notas_Fiscais.h"

#include "client/purchasing/Relatorios_Recebimento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace Relatorio_Devolucoes {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
// These strings must stay above the tables below: objects at namespace level are initialised in
// the order they stand in a file, and kColunas, kColunas_Itens and kTotais all use them.
const QString kData = QStringLiteral("dd/mm/yyyy");
const QString kValor = QStringLiteral("#,###,##0.00");
const QString kPeso = QStringLiteral("#,###,##0.000");

// The first member of each entry must match a column or alias of the select that fills
// cdsDevolucoes. Fornecedor, Nota_Cliente and Valor_Liquido exist only as aliases there, so
// renaming one means changing both places. The widths add up to 240, which has to fit the
// printable width of the page.
const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Data_Chegada_NF_Receb"), QStringLiteral("Dt.Receb."), 20, Qt::AlignLeft, kData},
    {QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"), 50},
    {QStringLiteral("Nota_Cliente"), QStringLiteral("Nr. Nota"), 20},
    {QStringLiteral("Data_Emissao_NF_Receb"), QStringLiteral("Dt. Emissão"), 20, Qt::AlignLeft, kData},
    {QStringLiteral("Valor_Total_NF_Receb"), QStringLiteral("Vl. Total NF"), 28, kDireita, kValor},
    {QStringLiteral("Peso_Total_Receb"), QStringLiteral("Peso"), 26, kDireita, kPeso},
    {QStringLiteral("IPI_Valor_Total_Receb"), QStringLiteral("IPI"), 24, kDireita, kValor},
    {QStringLiteral("ICMS_Valor_Total_Receb"), QStringLiteral("ICMS"), 24, kDireita, kValor},
    {QStringLiteral("Valor_Liquido"), QStringLiteral("Vl. Líquido"), 28, kDireita, kValor},
};

// The fields are the three columns of Sentenca_Itens. The constructor also builds the names of the
// report elements from them, such as qrlNota_Interna for the heading and qrdbNota_Interna for the
// value.
const std::vector<ListingColumn> kColunas_Itens = {
    {QStringLiteral("Nota_Interna"), QStringLiteral("Nota Saída"), 24},
    {QStringLiteral("Data_Emissao_NF_Fat"), QStringLiteral("Data Emissão"), 22, Qt::AlignLeft, kData},
    {QStringLiteral("Nome_Razao_Representante"), QStringLiteral("Representante"), 90},
};

// The summary's totals: caption, field, format.
struct Total_Devolucoes {
    const char *nome, *rotulo, *campo;
    // A reference, not a copy: it has to be bound to a string that lives as long as the table, as
    // kValor and kPeso do.
    const QString &formato;
};
// Each entry yields one registered sum, one caption and one value line in the totals band, printed
// in this order. A new entry needs 4 more units of band height.
const Total_Devolucoes kTotais[] = {
    {"ICMS", "Total ICMS:", "ICMS_Valor_Total_Receb", kValor}, {"IPI", "Total IPI:", "IPI_Valor_Total_Receb", kValor},
    {"Nota", "Total Nota:", "Valor_Total_NF_Receb", kValor},   {"Peso", "Total Peso:", "Peso_Total_Receb", kPeso},
    {"Liquido", "Total Líquido:", "Valor_Liquido", kPeso},
};

} // namespace Relatorio_Devolucoes

TRptDevolucoes_de_Notas_Fiscais::TRptDevolucoes_de_Notas_Fiscais() : rows_(cdsDevolucoes), itens_(cdsItens)
{
    namespace R = Relatorio_Devolucoes;
    // Only cdsItens is bound here; cdsDevolucoes is bound by whoever owns the form, before opening
    // it.
    cdsItens.bind(frmMain->Conexao(), QStringLiteral("SCO"), QStringLiteral("dspCO_Recebimento"));
    Report &r = qrptDevolucoes;
    r.setTitle(QStringLiteral("Relatório de Notas Fiscais de Devolução Recebidas por Período"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(20);
    // The lambdas of this report capture this, so the form must stay at the same address for as
    // long as the report is used.
    cabecalho.addText(QStringLiteral("lblEmpresa"), {0, 0, largura, 6}).setBold(true).setFontSize(11).setExpression([this](const ReportContext &) {
        return QVariant(Empresa);
    });
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 7, largura, 7}, QStringLiteral("Relatório de Notas Fiscais de Devolução Recebidas por Período"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addText(QStringLiteral("lblPeriodo"), {0, 15, largura, 5}).setAlignment(Qt::AlignHCenter | Qt::AlignVCenter).setExpression(
        [this](const ReportContext &) { return QVariant(Periodo); });
    addColumnBands(r, R::kColunas, largura);

    // The sales invoices of each receipt, indented under its line.
    SubDetail &notas = r.addSubDetail(QStringLiteral("qrsdItens"), &itens_);
    // Runs for each receipt and replaces the contents of cdsItens with that receipt's invoices. It
    // reads ID_Recebimento from the master row, so the master select must return that field even
    // though no column prints it.
    notas.onMasterRow = [this](const ReportContext &c) {
        Reabrir_Tabela(cdsItens, Sentenca_Itens(int(c.value(QStringLiteral("ID_Recebimento")).toLongLong())));
    };
    Band &titulos = notas.header();
    titulos.setHeight(5);
    Band &nota = notas.band();
    nota.setHeight(4.5);
    // Starts at 20 to indent the invoices under their receipt and leaves a gap of 1 after each
    // column: with widths 24, 22 and 90 the columns begin at 20, 45 and 68.
    double esquerda = 20;
    for (const ListingColumn &c : R::kColunas_Itens) {
        titulos.addText(QStringLiteral("qrl") + c.field, {esquerda, 0.5, c.width, 4}, c.caption).setBold(true);
        nota.addField(QStringLiteral("qrdb") + c.field, {esquerda, 0, c.width, 4}, c.field).setDisplayFormat(c.displayFormat);
        esquerda += c.width + 1;
    }

    Band &totais = addTotalsBand(r, largura);
    // Holds six lines of 4 units below a top margin of 2: the five sums start at 2, 6, 10, 14 and
    // 18 and the count at 22, so the last line ends exactly at 26.
    totais.setHeight(26);
    double topo = 2;
    for (const R::Total_Devolucoes &t : R::kTotais) {
        const QString nome = QString::fromLatin1(t.nome);
        // The name ties the sum to the text that shows it: the entry ICMS registers totICMS, and
        // setTotal below asks for the same totICMS.
        r.addSum(QStringLiteral("tot") + nome, QString::fromLatin1(t.campo));
        totais.addText(QStringLiteral("qrlTotal_") + nome, {150, topo, 40, 4}, QString::fromUtf8(t.rotulo)).setBold(true).setAlignment(R::kDireita);
        totais.addText(QStringLiteral("qrsTotal_") + nome, {192, topo, 40, 4})
            .setTotal(QStringLiteral("tot") + nome)
            .setDisplayFormat(t.formato)
            .setAlignment(R::kDireita);
        topo += 4;
    }
    r.addCount(QStringLiteral("totNotas"));
    totais.addText(QStringLiteral("qrlTotal_Notas"), {150, topo, 40, 4}, QStringLiteral("Total de Notas Fiscais:")).setBold(true).setAlignment(R::kDireita);
    totais.addText(QStringLiteral("qrsTotal_Notas"), {192, topo, 40, 4}).setTotal(QStringLiteral("totNotas")).setAlignment(R::kDireita);

    Band &rodape = r.pageFooter();
    rodape.setPrintOnLastPage(true);
    addIssueFooter(rodape, largura, emissao_, QStringLiteral("qrlResponsavel"), [this](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável Impressão: ") + responsavel_);
    });
}

QString TRptDevolucoes_de_Notas_Fiscais::Sentenca_Itens(int ID_Recebimento)
{
    // Distinct prints an invoice once even when several items of the receipt return it. The inner
    // join drops items that name no existing sales invoice, while the left join keeps invoices
    // without a representative. Series 1 with number 123 gives 1-000123. The order is that of the
    // text, so series 10 comes before series 2.
    return QStringLiteral("Select Distinct RTrim(LTrim(S.Identificador_Serie)) + '-' + Cast(%1 as varchar(12)) as Nota_Interna, F.Data_Emissao_NF_Fat,"
                          " R.Nome_Razao_Representante"
                          " From CO_Recebimento_Item I"
                          " Inner Join FA_Nota_Fiscal F On F.ID_Serie = I.ID_Serie_NF_Saida and F.ID_Nota_Fiscal = I.ID_Nota_Fiscal_Saida"
                          " Inner Join PG_Serie S On S.ID_Serie = F.ID_Serie"
                          " Left Join PG_Representante R On R.ID_Representante = F.ID_Representante"
                          " Where I.ID_Recebimento = %2"
                          " Order By Nota_Interna")
        .arg(Zeros_a_Esquerda_SQL(QStringLiteral("F.ID_Nota_Fiscal"), 6), vx::sqlNumber(ID_Recebimento));
}

PageModel TRptDevolucoes_de_Notas_Fiscais::Preparar()
{
    // Both values are set before layout, because the footer reads responsavel_ while the pages are
    // built; each call stamps them anew.
    emissao_ = vx::now();
    responsavel_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    return qrptDevolucoes.layout();
}

void TRptDevolucoes_de_Notas_Fiscais::Visualizar(QWidget *owner) { Visualizar_Relatorio_Recebimento(Preparar(), owner); }
