/*
 * Prints the stock rows that the caller puts into cdsRegistro_Inventario; the stock itself is not
 * queried here. The constructor turns the column table into captions and line items and ties the
 * company and the user to expressions that are read at layout time. Preparar records the time and
 * the user just before the pages are built, and Visualizar gets there through Paginas.
 */
#include "client/accounting/UrptCT_Registro_Inventario.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace {

const std::vector<ListingColumn> &Colunas_Registro_Inventario()
{
    // Built on the first call and shared afterwards. The widths add up to 187 mm, within the 194
    // that A4 portrait leaves between two margins of 8; check the sum when widening a column.
    static const std::vector<ListingColumn> colunas = {
        {QStringLiteral("Data_do_Estoque"), QStringLiteral("Data Estoque"), 18, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("Nome_Fantasia_Empresa"), QStringLiteral("Empresa"), 26},
        {QStringLiteral("Proprietario_do_Lote"), QStringLiteral("Proprietário Lote"), 34},
        {QStringLiteral("Descricao_Tipo_Produto"), QStringLiteral("Tipo Produto"), 22},
        {QStringLiteral("Espessura_Produto"), QStringLiteral("Espessura"), 13, Qt::AlignRight, QStringLiteral("0.00")},
        {QStringLiteral("Classificacao_Fiscal"), QStringLiteral("Cl. Fiscal"), 16},
        {QStringLiteral("Saldo_Atual"), QStringLiteral("Saldo Atual"), 18, Qt::AlignRight, QStringLiteral("###,###,##0.000")},
        {QStringLiteral("Valor_Atual"), QStringLiteral("Vl. Atual"), 20, Qt::AlignRight, QStringLiteral("###,###,##0.00")},
        {QStringLiteral("Valor_Atual_sem_PIS_COFINS"), QStringLiteral("Vl S/PIS COFINS"), 20, Qt::AlignRight, QStringLiteral("###,###,##0.00")},
    };
    return colunas;
}

} // namespace

TrptCT_Registro_Inventario::TrptCT_Registro_Inventario(QWidget *owner) : owner_(owner), rows_(cdsRegistro_Inventario)
{
    Report &r = qrptCT_Registro_Inventario;
    r.setTitle(QStringLiteral("Registro de Inventário"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(8, 8, 8, 8));
    // Unlike the two ledgers, the register also prints when it has no rows.
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(15);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, QStringLiteral("Registro de Inventário"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // An expression, because the caller sets the company's name only after construction.
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 9, largura, 5})
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter)
        .setExpression([this](const ReportContext &) { return QVariant(Nome_Empresa_Selecionada); });

    // The captions in the title band: on the first page only.
    Band &titulo = r.titleBand();
    titulo.setHeight(6);
    addColumns(titulo, r.detail(), Colunas_Registro_Inventario());
    titulo.addHorizontalLine(QStringLiteral("qrlLinha_Titulos"), 0, 5.5, largura);
    r.detail().setHeight(5);

    Band &rodape = r.pageFooter();
    rodape.setPrintOnLastPage(true);
    addIssueFooter(rodape, largura, emissao_, QStringLiteral("qrlResponsavel_Impressao"), [this](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável Impressão: ") + impressoPor_);
    });
}

void TrptCT_Registro_Inventario::Preparar()
{
    // Taken once per run, so that the pages of one print share the same moment.
    emissao_ = vx::now();
    impressoPor_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
}

PageModel TrptCT_Registro_Inventario::Paginas()
{
    Preparar();
    return qrptCT_Registro_Inventario.layout();
}

void TrptCT_Registro_Inventario::Visualizar()
{
    // Paginas already runs Preparar, so it is not called again; the window receives finished
    // pages.
    ReportPreview janela(Paginas(), owner_);
    // The flag is added to the current state so that other window states are kept.
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
