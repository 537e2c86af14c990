/*
 * Prints outgoing invoices on A4 landscape in one block per carrier, each with its own captions
 * and totals. The constructor builds the layout from the column table, and the same table gives
 * the footer its sums. Preparar runs the query in Sentenca_SQL_Atual and lays out the result, so
 * that statement must be set first; Visualizar shows the pages.
 */
#include "client/invoicing/UrptFA_Saidas_por_Transportadora.h"

#include "client/invoicing/Relatorios_Faturamento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/report/Listing.h"

using namespace vx::report;

namespace Relatorio_Saidas_Transportadora {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kData = QStringLiteral("dd/mm/yyyy");
const QString kValor = QStringLiteral("###,##0.00");
const QString kPeso = QStringLiteral("#,##0.000");

// kTotais picks columns by position: 4 is the invoice value, 8 and 9 the net and gross weights, 12
// the freight cost. Inserting or moving a column means adjusting those numbers. The widths add up
// to 273 of the 277 available, so a new column has to take its space from others.
const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Nome_Fantasia"), QStringLiteral("Cliente"), 28},
    {QStringLiteral("Numero_de_Nota_Fiscal"), QStringLiteral("Nota"), 14, Qt::AlignLeft, {},
     [](const ReportContext &c) {
         // Series 1 with invoice 4567 prints as 1-004567.
         return QVariant(c.text(QStringLiteral("ID_Serie")) + QLatin1Char('-') + Preencher_Zeros_Esquerda(c.text(QStringLiteral("ID_Nota_Fiscal")), 6));
     }},
    {QStringLiteral("Data_Emissao_NF_Fat"), QStringLiteral("Emissão"), 15, Qt::AlignLeft, kData},
    {QStringLiteral("Data_Saida_NF_Fat"), QStringLiteral("Saída"), 15, Qt::AlignLeft, kData},
    {QStringLiteral("Valor_Total_NF_Fat"), QStringLiteral("Valor"), 18, kDireita, kValor},
    {QStringLiteral("Placa"), QStringLiteral("Placa"), 13},
    {QStringLiteral("Descricao_Tipo_Caminhao"), QStringLiteral("Caminhão"), 16},
    {QStringLiteral("Descricao_Entidade"), QStringLiteral("Responsável"), 18},
    {QStringLiteral("Peso_Total_Liquido_NF_Fat"), QStringLiteral("Peso Líq."), 15, kDireita, kPeso},
    {QStringLiteral("Peso_Total_Bruto_NF_Fat"), QStringLiteral("Peso Bruto"), 15, kDireita, kPeso},
    {QStringLiteral("Valor_Total_Frete_NF_Fat"), QStringLiteral("Frete"), 14, kDireita, kValor},
    {QStringLiteral("Valor_Total_Seguro_NF_Fat"), QStringLiteral("Seguro"), 13, kDireita, kValor},
    {QStringLiteral("Custo_Frete_NF_Fat"), QStringLiteral("Custo Frete"), 15, kDireita, kValor},
    {QStringLiteral("ID_Carregamento"), QStringLiteral("Carr."), 10, kDireita},
    {QStringLiteral("Data_Inclusao"), QStringLiteral("Incl. Carregamento"), 16, Qt::AlignLeft, kData},
    {QStringLiteral("Data_Conclusao"), QStringLiteral("Conclusão Carr."), 16, Qt::AlignLeft, kData},
    {QStringLiteral("Nome_Municipio"), QStringLiteral("Município"), 22},
};
// The columns each carrier's footer sums.
constexpr std::size_t kTotais[] = {4, 8, 9, 12};

} // namespace Relatorio_Saidas_Transportadora

TrptFA_Saidas_por_Transportadora::TrptFA_Saidas_por_Transportadora(QWidget *owner) : owner_(owner), rows_(cdsFA_Nota_Fiscal)
{
    namespace R = Relatorio_Saidas_Transportadora;
    Report &r = qrptFA_Saidas_por_Transportadora;
    r.setTitle(QStringLiteral("Saídas por Transportadora"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(15);
    // Stops 40 short of the right edge to leave room for the page number on the same line.
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 0, largura - 40, 5}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(empresa_);
    });
    cabecalho.addText(QStringLiteral("qrlPagina"), {largura - 40, 0, 40, 5}).setPageNumber(QStringLiteral("Pág.: %1")).setAlignment(R::kDireita);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 6, largura, 7}, QStringLiteral("Posição de Saídas por Transportadora"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // A new block starts whenever the carrier's name changes, so the query must return its rows
    // ordered by that name. Otherwise a carrier would appear in several blocks, each with partial
    // totals.
    Group &transportadora = r.addGroup(QStringLiteral("qrgTransportadora"));
    transportadora.setKeyField(QStringLiteral("Nome_Razao_Transportadora"));
    Band &titulo = transportadora.header();
    titulo.setHeight(12);
    titulo.addText(QStringLiteral("qrlTransportador"), {0, 1, 26, 5}, QStringLiteral("Transportador:")).setBold(true);
    titulo.addField(QStringLiteral("qrdbNome_Razao_Transportadora"), {26, 1, largura - 26, 5}, QStringLiteral("Nome_Razao_Transportadora"))
        .setBold(true);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    // The captions go into the group header, 7 down, under the carrier's name, and are repeated
    // for each carrier. The returned left edges place the totals under their columns.
    const std::vector<double> esquerda = addColumns(titulo, detalhe, R::kColunas, 7);
    titulo.addHorizontalLine(QStringLiteral("qrlLinha_Titulos"), 0, 11.5, largura);

    Band &rodape = transportadora.footer();
    rodape.setHeight(8);
    rodape.addHorizontalLine(QStringLiteral("qrlLinha_Total"), 0, 0.5, largura);
    // Sits just left of the first summed column: 15 wide, starting 16 before it, which leaves a
    // gap of 1.
    rodape.addText(QStringLiteral("qrlTotais"), {esquerda[R::kTotais[0]] - 16, 2, 15, 4}, QStringLiteral("Totais:")).setBold(true);
    for (std::size_t i : R::kTotais) {
        const ListingColumn &coluna = R::kColunas[i];
        // The identifier is made from the field name, for example totValor_Total_NF_Fat, and the
        // next line needs the same one to print the sum. Group scope restarts it for each carrier.
        r.addSum(QStringLiteral("tot") + coluna.field, coluna.field, TotalScope::Group, &transportadora);
        addColumnTotal(rodape, QStringLiteral("qrsTotal_") + coluna.field, QStringLiteral("tot") + coluna.field, esquerda[i], coluna);
    }
}

PageModel TrptFA_Saidas_por_Transportadora::Preparar()
{
    // Read on each call, so the heading follows the company current at that moment. frmMain must
    // already exist.
    empresa_ = frmMain->Nome_Empresa_Atual;
    {
        // The inner block limits the life of the waiting message: it is destroyed once the table
        // is open, before layout begins, and also if opening throws.
        Mensagem_Aguarde aguarde;
        Abrir_Tabela(cdsFA_Nota_Fiscal, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"), Sentenca_SQL_Atual);
    }
    return qrptFA_Saidas_por_Transportadora.layout();
}

void TrptFA_Saidas_por_Transportadora::Visualizar() { Visualizar_Relatorio_Faturamento(Preparar(), owner_); }
