/*
 * Lays out the open purchase order rows as a landscape listing and shows it in a modal preview.
 * The constructor builds the bands once, reading cdsCarteira_Relatorio through rows_. Visualizar
 * stamps the issue data and then lays out the pages, so the dataset has to be filled before it is
 * called.
 */
#include "client/purchasing/UrptCO_Carteira_de_Pedidos_de_Compra_em_Aberto.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

#include <QComboBox>

using namespace vx::report;

namespace Carteira_Compra_Relatorio {

// The first name in each entry is the dataset field and the second the printed heading. The widths
// add up to 265; check the total against the printable width when adding or widening a column.
const std::vector<ListingColumn> kColunas_Carteira = {
    {QStringLiteral("Empresa"), QStringLiteral("Empresa"), 45},
    {QStringLiteral("Descricao_Produto"), QStringLiteral("Produto"), 85},
    {QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"), 60},
    {QStringLiteral("Familia"), QStringLiteral("Família"), 45},
    {QStringLiteral("Qtde_Pendente"), QStringLiteral("Qtde Pendente"), 30, Qt::AlignRight, QStringLiteral("#,###,##0.000")},
};

} // namespace Carteira_Compra_Relatorio

// rows_ is built on cdsCarteira_Relatorio, which is declared earlier in the class and so already
// exists here.
TrptCO_Carteira_de_Pedidos_de_Compra_em_Aberto::TrptCO_Carteira_de_Pedidos_de_Compra_em_Aberto() : rows_(cdsCarteira_Relatorio)
{
    Report &r = qrptCarteira_de_Pedidos_de_Compra_em_Aberto;
    r.setTitle(QStringLiteral("Relatório de Pedidos de Compra em Aberto"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    // Read only after setPageSetup, because orientation and margins determine this width.
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(10);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, QStringLiteral("Relatório de Pedidos de Compra em Aberto"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    addColumnBands(r, Carteira_Compra_Relatorio::kColunas_Carteira, largura);

    Band &rodape = r.pageFooter();
    rodape.setPrintOnLastPage(true);
    // The lambda reads responsavel_ when the footer is produced, not now, so it prints the name
    // that Preparar sets later.
    addIssueFooter(rodape, largura, emissao_, QStringLiteral("qrlResponsavel"), [this](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável Impressão: ") + responsavel_);
    });
}

void TrptCO_Carteira_de_Pedidos_de_Compra_em_Aberto::Preparar()
{
    emissao_ = vx::now();
    responsavel_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
}

void TrptCO_Carteira_de_Pedidos_de_Compra_em_Aberto::Visualizar(QWidget *owner)
{
    // Must come before layout(), whose footer uses the values stamped here.
    Preparar();
    ReportPreview janela(qrptCarteira_de_Pedidos_de_Compra_em_Aberto.layout(), owner);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    janela.cbZoom->setCurrentText(QStringLiteral("Página inteira"));
    vx::showModal(janela);
}
