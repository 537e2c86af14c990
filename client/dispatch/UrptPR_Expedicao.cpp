/*
 * Lays out the pending expeditions as a landscape table with a total, and supplies the page frame
 * and the footer as functions that other expedition prints can call. The constructor has
 * Preparar_Lista_Expedicao set up page, header and footer, then adds the column bands and the
 * summary. Printing runs over the caller's own dataset, so Paginas and Visualizar set the print
 * time, remember the current row and go back to it afterwards.
 */
#include "client/dispatch/UrptPR_Expedicao.h"

#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace expedicao_lista {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// "PV / Item" of an order without sales order is only "/": printed empty.
QVariant Pedido_Item(const ReportContext &c)
{
    // Order 123 with item 4 gives "123/4", and an order number without an item still prints as
    // "123/"; just the lone slash is dropped.
    const QString texto = c.text(QStringLiteral("Numero_Pedido_Venda")) + QStringLiteral("/") + c.text(QStringLiteral("Numero_Pedido_Venda_Item"));
    return texto == QLatin1String("/") ? QString() : texto;
}

std::vector<ListingColumn> Colunas()
{
    return {
        {QStringLiteral("Nome_Fantasia"), QStringLiteral("Cliente / Terceiro"), 40},
        {QStringLiteral("Lote_Descricao"), QStringLiteral("Lote - Descrição"), 56, Qt::AlignLeft, QString(),
         [](const ReportContext &c) {
             return QVariant(c.text(QStringLiteral("Numero_de_Lote")) + QStringLiteral(" - ") + c.text(QStringLiteral("Descricao_Lote")));
         }},
        {QStringLiteral("Quantidade_Liberada"), QStringLiteral("Qtde Liberada"), 18, kDireita, QStringLiteral("#,##0.000")},
        {QStringLiteral("Qtde_Pecas_Liberada"), QStringLiteral("Peças"), 11, kDireita},
        {QStringLiteral("Data_para_Entrega"), QStringLiteral("Data para Entrega"), 21, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("Descricao_Tipo_Distribuicao"), QStringLiteral("Tipo Distrib."), 16},
        {QStringLiteral("Pedido_Item"), QStringLiteral("PV / Item"), 15, Qt::AlignLeft, QString(), Pedido_Item},
        {QStringLiteral("Pedido_Compra_Cliente"), QStringLiteral("Ped. Compra Cliente"), 24},
        {QStringLiteral("Codigo_Material_no_Cliente"), QStringLiteral("Código Material do Cliente"), 33},
        {QStringLiteral("Qtde_Dias_Parado"), QStringLiteral("Dias Parados"), 13, kDireita},
        {QStringLiteral("Descricao_Localizacao"), QStringLiteral("Loc."), 18},
    };
}
// Position of Quantidade_Liberada in Colunas, from which the total takes its place and width. It
// must change when a column is added or removed before that one.
constexpr std::size_t kColuna_Quantidade = 2;

} // namespace expedicao_lista

// The expression keeps a reference to Emissao and not its value, so the time set just before a
// print is the one shown. The variable must therefore outlive the band: pass a member, never a
// temporary.
void Rodape_Impressao_Expedicao(Band &Rodape, double Largura, const QDateTime &Emissao)
{
    Rodape.setHeight(7);
    Rodape.setPrintOnLastPage(true);
    Rodape.addHorizontalLine(QStringLiteral("qrlLinha_Rodape"), 0, 0.5, Largura);
    Rodape.addText(QStringLiteral("qrlData"), {0, 2, 10, 4}, QStringLiteral("Data:")).setBold(true);
    Rodape.addText(QStringLiteral("qrsData_Hora"), {10, 2, 40, 4}).setExpression([&Emissao](const ReportContext &) {
        return QVariant(Emissao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    });
    Rodape.addText(QStringLiteral("qrlPagina"), {Largura - 25, 2, 10, 4}, QStringLiteral("Pág.:")).setBold(true);
    Rodape.addText(QStringLiteral("qrsPagina"), {Largura - 15, 2, 15, 4}).setPageNumber(QStringLiteral("%1")).setAlignment(Qt::AlignRight);
}

// Empresa is held by reference as well, which lets the caller name the company after the report
// object is built, as long as it does so before printing.
double Preparar_Lista_Expedicao(Report &Relatorio, RowSource &Linhas, const QString &Titulo, const QString &Empresa,
                                const QDateTime &Emissao)
{
    Relatorio.setTitle(Titulo);
    Relatorio.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    Relatorio.setPrintIfEmpty(true);
    Relatorio.setSource(&Linhas);
    const double largura = Relatorio.pageSetup().printableRect().width();
    Band &cabecalho = Relatorio.pageHeader();
    cabecalho.setHeight(16);
    cabecalho.addText(QStringLiteral("lbNome_Empresa"), {0, 1, largura, 6}).setFontSize(11).setBold(true).setExpression(
        [&Empresa](const ReportContext &) { return QVariant(Empresa); });
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 8, largura, 6}, Titulo)
        .setFontSize(11)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Rodape_Impressao_Expedicao(Relatorio.pageFooter(), largura, Emissao);
    return largura;
}

TrptPR_Expedicao::TrptPR_Expedicao(vx::ClientDataSet &Dados, QWidget *owner) : dados_(Dados), owner_(owner), rows_(Dados)
{
    using namespace expedicao_lista;
    Report &r = rptOrdemExpedicao;
    const double largura =
        Preparar_Lista_Expedicao(r, rows_, QStringLiteral("Ordens de Expedição Pendentes / Materiais Prontos"), Nome_Empresa, emissao_);

    const std::vector<ListingColumn> colunas = Colunas();
    const std::vector<double> esquerda = addColumnBands(r, colunas, largura);

    Band &resumo = addTotalsBand(r, largura);
    r.addSum(QStringLiteral("totQuantidade_Liberada"), QStringLiteral("Quantidade_Liberada"));
    // The caption takes the 45 mm just left of the quantity column, within the room of the 40 and
    // 56 mm columns before it.
    const double x = esquerda[kColuna_Quantidade];
    resumo.addText(QStringLiteral("qrlTotal"), {x - 45, 2, 45, 4}, QStringLiteral("Total da Qtde. Liberada:")).setBold(true);
    addColumnTotal(resumo, QStringLiteral("qrsTotal_Quantidade_Liberada"), QStringLiteral("totQuantidade_Liberada"), x,
                   colunas[kColuna_Quantidade]);
}

PageModel TrptPR_Expedicao::Paginas()
{
    emissao_ = vx::now();
    // An empty dataset has no row to go back to, and kNoBookmark stands for that. The layout reads
    // its rows through dados_, so without the return the caller's window could be left on another
    // row.
    const vx::Bookmark atual = dados_.isEmpty() ? vx::kNoBookmark : dados_.bookmark();
    PageModel paginas = rptOrdemExpedicao.layout();
    if (atual != vx::kNoBookmark)
        dados_.gotoBookmark(atual);
    return paginas;
}

void TrptPR_Expedicao::Visualizar()
{
    emissao_ = vx::now();
    const vx::Bookmark atual = dados_.isEmpty() ? vx::kNoBookmark : dados_.bookmark();
    preview(rptOrdemExpedicao, owner_);
    if (atual != vx::kNoBookmark)
        dados_.gotoBookmark(atual);
}
