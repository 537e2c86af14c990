/*
 * Prints the third-party materials on issued invoices as a landscape listing. The constructor
 * fixes the bands and columns; the caller then sets the statement and the two header texts;
 * Preparar loads the data and returns the laid-out pages, which Visualizar passes to the preview.
 * Header texts are read through expressions at layout time, so they may be set any time after
 * construction but before Preparar. The expressions and the row source point into the form, which
 * must therefore not be moved or copied.
 */
#include "client/invoicing/UrptFA_Materiais_Terceiros_NF_Emitidas.h"

#include "client/invoicing/Relatorios_Faturamento.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/report/Listing.h"

using namespace vx::report;

namespace Relatorio_Materiais_Terceiros_NF {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
// Must stay above kColunas, which copies it: objects at namespace level in one file are
// initialised from top to bottom.
const QString kData = QStringLiteral("dd/mm/yyyy");

// The widths add up to 277, exactly the printable width of the page, so widening one column means
// taking the same amount from another. Field names must match the columns returned by the caller's
// sSQL.
const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("ID_Nota_Fiscal"), QStringLiteral("Nota Fiscal"), 16},
    {QStringLiteral("Data_Emissao_NF_Fat"), QStringLiteral("Emissão"), 17, Qt::AlignLeft, kData},
    {QStringLiteral("Numero_Lote"), QStringLiteral("Lote"), 16},
    {QStringLiteral("Descricao_Item_Fat"), QStringLiteral("Descrição"), 50},
    {QStringLiteral("Quantidade_Item_Fat"), QStringLiteral("Quantidade"), 20, kDireita, QStringLiteral("#,###,##0.000")},
    {QStringLiteral("Qtde_Pecas_Item_Fat"), QStringLiteral("Peças"), 12, kDireita, QStringLiteral("#,###,##0")},
    {QStringLiteral("Preco_Unitario_Item_Fat"), QStringLiteral("Preço Unitário"), 20, kDireita, QStringLiteral("#,###,##0.00")},
    {QStringLiteral("Codigo_Material_no_Cliente"), QStringLiteral("Cód. Mat. Cliente"), 30},
    {QStringLiteral("Numero_Lote_Fornecedor"), QStringLiteral("Nº Lote Fornecedor"), 26},
    {QStringLiteral("Volume_da_Usina_Mat_Terceiros"), QStringLiteral("Nº Vol. da Usina"), 22},
    {QStringLiteral("Numero_Lote_Pai"), QStringLiteral("Lote Pai"), 16},
    {QStringLiteral("Nota_Fiscal_Recebimento"), QStringLiteral("NF de Entrada"), 15},
    {QStringLiteral("Data_Emissao_NF_Recebimento"), QStringLiteral("Emissão NF Entrada"), 17, Qt::AlignLeft, kData},
};

} // namespace Relatorio_Materiais_Terceiros_NF

TrptFA_Materiais_Terceiros_NF_Emitidas::TrptFA_Materiais_Terceiros_NF_Emitidas(QWidget *owner) : owner_(owner), rows_(cdsFA_Materiais_Terceiros)
{
    Report &r = qrptFA_Materiais_Terceiros_NF_Emitidas;
    r.setTitle(QStringLiteral("Materiais de Terceiros - Notas Fiscais Emitidas (Materiais Detalhados)"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    // Read after setPageSetup, since it depends on the orientation and margins: 297 - 10 - 10 =
    // 277.
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(23);
    // Takes the title set above, so setTitle has to come first.
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, r.title())
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The frame spans 9 to 15; the company text sits 1 inside it on every side, from 10 to 14.
    cabecalho.addBox(QStringLiteral("qrsMoldura_Empresa"), {0, 9, largura, 6});
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {1, 10, largura - 2, 4})
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter)
        .setExpression([this](const ReportContext &) { return QVariant(empresa_); });
    cabecalho.addText(QStringLiteral("qrlProprietario_Lote"), {0, 17, largura / 2, 5}).setExpression([this](const ReportContext &) {
        return QVariant(Proprietario_Lote);
    });
    cabecalho.addText(QStringLiteral("qrlPeriodo_Emissao"), {largura / 2, 17, largura / 2, 5})
        .setAlignment(Relatorio_Materiais_Terceiros_NF::kDireita)
        .setExpression([this](const ReportContext &) { return QVariant(Periodo_Emissao); });

    addColumnBands(r, Relatorio_Materiais_Terceiros_NF::kColunas, largura);
    Rodape_Relatorio_Faturamento(r.pageFooter(), largura, rodape_);
}

// Everything the expressions read has to be in place before layout, which is why the footer, the
// company name and the rows are all fetched first.
PageModel TrptFA_Materiais_Terceiros_NF_Emitidas::Preparar()
{
    rodape_.Preparar();
    empresa_ = Nome_Fantasia_Empresa_Relatorio();
    {
        // Lives only in this block, so the wait message is gone before the layout starts and also
        // if opening the table throws.
        Mensagem_Aguarde aguarde;
        Abrir_Tabela(cdsFA_Materiais_Terceiros, QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"), sSQL);
    }
    return qrptFA_Materiais_Terceiros_NF_Emitidas.layout();
}

void TrptFA_Materiais_Terceiros_NF_Emitidas::Visualizar() { Visualizar_Relatorio_Faturamento(Preparar(), owner_); }
