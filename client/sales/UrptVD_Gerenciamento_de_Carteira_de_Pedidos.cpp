/*
 * Lays out order items under a header for each customer, with totals below, and shows the pages in
 * a modal preview. The constructor fixes the whole layout once, and one column table drives the
 * titles, the detail fields and the totals, so they stay aligned. The caller fills the dataset and
 * then calls Visualizar, which stamps time and user through Preparar before it lays out the pages,
 * because the page footer prints both.
 */
#include "client/sales/UrptVD_Gerenciamento_de_Carteira_de_Pedidos.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

#include <QComboBox>

using namespace vx::report;

namespace Carteira_de_Pedidos_Relatorio {

// The widths add up to 269, against the 297 mm of an A4 landscape page before margins, so there is
// little room for another column.
const std::vector<ListingColumn> kColunas_Carteira = {
    {QStringLiteral("PV_Numero_Item"), QStringLiteral("P.V."), 18},
    {QStringLiteral("Data_para_Entrega"), QStringLiteral("Data para Entrega"), 32, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
    {QStringLiteral("Descricao_Material_PV"), QStringLiteral("Descrição Material"), 83},
    {QStringLiteral("Valor_Unitario_Item_PV"), QStringLiteral("Vlt. Unitário"), 24, Qt::AlignRight, QStringLiteral("#,##0.00000")},
    {QStringLiteral("Quantidade_Pedida_Item_PV"), QStringLiteral("Qtd. Pedida"), 28, Qt::AlignRight, QStringLiteral("#,###,##0.000")},
    {QStringLiteral("Quantidade_Atendida_Item_PV"), QStringLiteral("Qtd. Atendida"), 28, Qt::AlignRight, QStringLiteral("#,###,##0.000")},
    {QStringLiteral("Qtde_Pronta"), QStringLiteral("Qtd. Pronta"), 28, Qt::AlignRight, QStringLiteral("#,###,##0.000")},
    {QStringLiteral("Quantidade_Pendente"), QStringLiteral("Qtd. Pendente"), 28, Qt::AlignRight, QStringLiteral("#,###,##0.000")},
};

// The quantities each customer's footer sums.
bool Somado(const QString &campo)
{
    // Matches four of the columns. The test goes by prefix, so a new column whose field starts
    // with "Quantidade_" gets a total without further code, while the unit price is left out.
    return campo.startsWith(QLatin1String("Quantidade_")) || campo == QLatin1String("Qtde_Pronta");
}

} // namespace Carteira_de_Pedidos_Relatorio

TrptVD_Gerenciamento_de_Carteira_de_Pedidos::TrptVD_Gerenciamento_de_Carteira_de_Pedidos(QWidget *owner)
    : owner_(owner), rows_(cdsVD_Pedido_Item_Entrega)
{
    using namespace Carteira_de_Pedidos_Relatorio;
    Report &r = qrptVD_Gerenciamento_de_Carteira_de_Pedidos;
    r.setTitle(QStringLiteral("Relatório Gerenciamento de Carteira de Pedidos"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setPrintIfEmpty(false);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalhoPagina = r.pageHeader();
    cabecalhoPagina.setHeight(10);
    cabecalhoPagina.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7})
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter)
        .setExpression([](const ReportContext &ctx) {
            return QVariant(QStringLiteral("Relatorio de Gerenciamento de Carteira de Pedidos - ")
                            + ctx.text(QStringLiteral("Nome_Fantasia_Empresa")).trimmed());
        });

    Group &cliente = r.addGroup(QStringLiteral("qrgTerceiro"));
    // The group follows the name and not an id: a customer's rows have to come together, and
    // neighbouring customers that share a name print as one.
    cliente.setKeyField(QStringLiteral("Nome_Fantasia"));
    Band &cabecalho = cliente.header();
    cabecalho.setHeight(13);
    cabecalho.addText(QStringLiteral("qrlTerceiro"), {0, 1, 18, 5}, QStringLiteral("Terceiro")).setBold(true);
    cabecalho.addField(QStringLiteral("qrdbNome_Fantasia"), {18, 1, 150, 5}, QStringLiteral("Nome_Fantasia")).setBold(true);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    Band &rodape = cliente.footer();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrlLinha_Total"), 0, 0.5, largura);
    const std::vector<double> esquerda = addColumns(cabecalho, detalhe, kColunas_Carteira, 7);
    for (std::size_t i = 0; i < kColunas_Carteira.size(); ++i) {
        const ListingColumn &c = kColunas_Carteira[i];
        if (!Somado(c.field))
            continue;
        // Each customer's own sums: the total starts again at each customer's header.
        r.addSum(QStringLiteral("tot") + c.field, c.field, TotalScope::Group, &cliente);
        // The left edge returned by addColumns puts the total under its column. The "tot" name
        // must match the one given to addSum, for example totQtde_Pronta.
        rodape.addText(QStringLiteral("qrlTotal_") + c.field, {esquerda[i], 2, c.width - 1, 4})
            .setTotal(QStringLiteral("tot") + c.field)
            .setDisplayFormat(QStringLiteral("###,###,##0.000"))
            .setAlignment(Qt::AlignRight)
            .setBold(true);
    }
    cabecalho.addHorizontalLine(QStringLiteral("qrlLinha_Cabecalho"), 0, 12, largura);
    rodape.addText(QStringLiteral("qrlTotal"), {0, 2, 40, 4}, QStringLiteral("Total")).setBold(true);

    Band &rodapePagina = r.pageFooter();
    // The name is read through this when the footer prints, because Preparar sets it only after
    // the constructor has run.
    addIssueFooter(rodapePagina, largura, emissao_, QStringLiteral("qrlEmitido_Por"), [this](const ReportContext &) {
        return QVariant(QStringLiteral("Emitido por: ") + emitidoPor_);
    });
}

void TrptVD_Gerenciamento_de_Carteira_de_Pedidos::Preparar()
{
    emissao_ = vx::now();
    emitidoPor_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
}

void TrptVD_Gerenciamento_de_Carteira_de_Pedidos::Visualizar()
{
    Preparar();
    // The active test comes first, so a dataset that was never opened ends here without being
    // asked for its rows.
    if (!cdsVD_Pedido_Item_Entrega.active() || cdsVD_Pedido_Item_Entrega.isEmpty())
        return;
    ReportPreview janela(qrptVD_Gerenciamento_de_Carteira_de_Pedidos.layout(), owner_);
    // The text has to match an entry of the preview's zoom list.
    janela.cbZoom->setCurrentText(QStringLiteral("Página inteira"));
    vx::showModal(janela);
}
