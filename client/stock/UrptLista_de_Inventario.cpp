/*
 * Builds a portrait A4 list that compares the stock quantity of each lot with the inventory
 * quantity and totals both. The constructor makes the whole layout, and rows_ is bound to
 * cdsLista_de_Inventario, so the caller can load or clone the rows afterwards. The caller may also
 * replace the title through lbInventario. Both must be done before Visualizar, which hands the
 * report to the preview.
 */
#include "client/stock/UrptLista_de_Inventario.h"

#include "platform/report/Output.h"

using namespace vx::report;

namespace Lista_de_Inventario {

// Used for the two totals only; the detail fields set no mask of their own.
const QString kMascara = QStringLiteral("##0.000");
// Widths of the two quantity columns, in millimetres.
constexpr double kQuantidade = 35;

} // namespace Lista_de_Inventario

using namespace Lista_de_Inventario;

TrptLista_de_Inventario::TrptLista_de_Inventario(QWidget *owner) : owner_(owner)
{
    Report &r = qrpLista_de_Inventario;
    r.setTitle(QStringLiteral("Lista de Inventário"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait));
    // Without this, the report's own setting would decide whether an inventory with no rows gives
    // a page.
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();
    // The two quantity columns are fixed at the right edge and the lot takes what remains. With a
    // printable width of 190 mm, the lot gets 190 - 70 = 120 mm, the stock starts at 120 and the
    // inventory at 155.
    const double colEstoque = largura - 2 * kQuantidade;
    const double colInventario = largura - kQuantidade;

    Band &titulo = r.titleBand();
    titulo.setHeight(10);
    // The address is kept so that the caller can set another text; this one stands if it does not.
    lbInventario = &titulo.addText(QStringLiteral("lbInventario"), {0, 1, largura, 8}, QStringLiteral("Lista de Inventário"))
                        .setFontSize(14)
                        .setBold(true)
                        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // The headings follow the title once, not on every page.
    Band &cabecalho = titulo.addChild(QStringLiteral("ColumnHeaderBand1"), 6);
    cabecalho.addText(QStringLiteral("qrlLote"), {0, 1, colEstoque, 5}, QStringLiteral("Lote")).setBold(true);
    cabecalho.addText(QStringLiteral("qrlQtde_Estoque"), {colEstoque, 1, kQuantidade, 5}, QStringLiteral("Qtde. Estoque"))
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cabecalho.addText(QStringLiteral("qrlQtde_Inventario"), {colInventario, 1, kQuantidade, 5}, QStringLiteral("Qtde. Inventário"))
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cabecalho.addHorizontalLine(QStringLiteral("qrsCabecalho"), 0, 5.8, largura);

    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    // The three field names must exist in the data set the caller loads, since no fields are
    // declared here.
    detalhe.addField(QStringLiteral("qrdbDescricao_Lote"), {0, 0, colEstoque, 5}, QStringLiteral("Descricao_Lote"));
    detalhe.addField(QStringLiteral("qrdbQuantidade_Estoque"), {colEstoque, 0, kQuantidade, 5}, QStringLiteral("Quantidade_Estoque"))
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    detalhe.addField(QStringLiteral("qrdbQuantidade_Inventario"), {colInventario, 0, kQuantidade, 5},
                     QStringLiteral("Quantidade_Inventario"))
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Both sums run over the whole list, and the summary texts below find them by these names.
    r.addSum(QStringLiteral("totEstoque"), QStringLiteral("Quantidade_Estoque"));
    r.addSum(QStringLiteral("totInventario"), QStringLiteral("Quantidade_Inventario"));
    Band &totais = r.summary();
    totais.setHeight(7);
    totais.addHorizontalLine(QStringLiteral("qrsTotais"), 0, 0.5, largura);
    totais.addText(QStringLiteral("qrlTotais"), {0, 1.5, colEstoque, 5}, QStringLiteral("Totais..:")).setBold(true);
    totais.addText(QStringLiteral("qrexTotal_Estoque"), {colEstoque, 1.5, kQuantidade, 5})
        .setTotal(QStringLiteral("totEstoque"))
        .setDisplayFormat(kMascara)
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totais.addText(QStringLiteral("qrexTotal_Inventario"), {colInventario, 1.5, kQuantidade, 5})
        .setTotal(QStringLiteral("totInventario"))
        .setDisplayFormat(kMascara)
        .setBold(true)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TrptLista_de_Inventario::Visualizar()
{
    preview(qrpLista_de_Inventario, owner_);
}
