/*
 * Builds two printouts of open titles, one line per title or one line per third party, over
 * in-memory datasets that the caller fills. Each constructor declares the fields, creates the
 * empty dataset and lays out the bands; nothing is queried here. Texts and dates that the caller
 * sets later are read through callbacks while the pages are laid. The first class leans on the
 * shared helpers for its header, company group and footer, while the second sets up its own title
 * band and footer. Paginas returns the laid pages and Visualizar shows them in a modal window.
 */
#include "client/finance/UrptFI_Relatorio_Financeiro_Contabil.h"

#include "client/finance/UrptFI_Relatorio_de_Titulos.h"

#include "platform/format/Format.h"
#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace {

// Mask of the company and report totals; the grouping totals keep the mask of the detail columns.
const QString kTotal = QStringLiteral("###,###,##0.00");

} // namespace

TrptFI_Relatorio_Financeiro_Contabil::TrptFI_Relatorio_Financeiro_Contabil(QWidget *owner) : owner_(owner), rows_(RxMDFI_Titulo_Impressao)
{
    namespace R = Relatorio_de_Titulos;
    using FT = vx::FieldType;
    // The group keys and columns below look these names up, so a rename must be made in both
    // places. Saldo_Total is carried without a column of its own.
    vx::declareFields(RxMDFI_Titulo_Impressao, {{"ID_Empresa", "Empresa", FT::Integer},
                                                {"Nome_Fantasia_Empresa", "Empresa", FT::String, 60},
                                                {"Campo_para_Agrupamento", "Agrupamento", FT::String, 100},
                                                {"Nome_Fantasia_Terceiro", "Terceiro", FT::String, 60},
                                                {"Nome_Fantasia_Terceiro_Cobranca", "Terceiro Cobrança", FT::String, 60},
                                                {"Descr_Especie_Titulo", "Espécie", FT::String, 50},
                                                {"Numero_Titulo", "Título", FT::String, 25},
                                                {"Data_Emissao", "Emissão", FT::Date},
                                                {"Data_Vencimento", "Vencimento", FT::Date},
                                                {"Descr_Conta_Grupo", "Grupo", FT::String, 50},
                                                {"Titulo_Valor", "Valor", FT::BCD},
                                                {"Titulo_Saldo", "Saldo", FT::BCD},
                                                {"Juros_Saldo", "Juros", FT::BCD},
                                                {"Multa_Saldo", "Multa", FT::BCD},
                                                {"Abatimento_Valor", "Abatimento", FT::BCD},
                                                {"Descr_Conta", "Conta", FT::String, 50},
                                                {"Numero_Documento", "Documento", FT::String, 20},
                                                {"Saldo_Total", "Saldo Total", FT::BCD}});
    // Has to follow the field declarations, from which the empty dataset is created; the caller
    // can then append rows.
    RxMDFI_Titulo_Impressao.createDataSet();

    Report &r = QrptFI_Relatorio_Financeiro_Contabil;
    r.setTitle(QStringLiteral("Relatório Financeiro / Contábil"));
    // Set before the helper is called, because the helper measures its bands by the printable
    // width.
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(8, 8, 8, 8));
    // Titulo_Relatorio goes by reference and is read when printing, so it can be set after
    // construction. The company name is held to a width of 120, ending at 136, which leaves the
    // right side for the base date.
    Group &empresa = Cabecalho_e_Empresa_de_Titulos(r, rows_, 6.5, Titulo_Relatorio, QStringLiteral("Nome_Fantasia_Empresa"), 120);
    const double largura = r.pageSetup().printableRect().width();
    Band &cab_empresa = empresa.header();
    // With no valid Data_Base the label prints alone, as toString then gives an empty text.
    cab_empresa.addText(QStringLiteral("qrlData_Base"), {largura - 60, 1, 60, 4.5}).setBold(true).setFontSize(9).setAlignment(Qt::AlignRight)
        .setExpression([this](const ReportContext &) { return QVariant(QStringLiteral("Data Base: ") + Data_Base.toString(QStringLiteral("dd/MM/yyyy"))); });

    // The inner group: the company and the grouping's value together.
    Group &atual = r.addGroup(QStringLiteral("Grupo_Atual"));
    // A group breaks on a change of value, so the rows must be sorted by company and then by this
    // field: values A, B, A would print three groups, each with its own totals.
    atual.setKeyField(QStringLiteral("Campo_para_Agrupamento"));
    Band &cab_atual = atual.header().setHeight(5);
    cab_atual.addText(QStringLiteral("qrlTipo_Agrupamento"), {0, 0.5, 25, 4}).setBold(true).setExpression([this](const ReportContext &) {
        return QVariant(Descr_Tipo_Agrupamento);
    });
    cab_atual.addField(QStringLiteral("edtCampo_para_Agrupamento"), {25, 0.5, 160, 4}, QStringLiteral("Campo_para_Agrupamento")).setBold(true);

    // The columns made with R::valor carry the alignment that gets them a total; the others are
    // only printed.
    const std::vector<ListingColumn> colunas = {
        R::coluna("Nome_Fantasia_Terceiro", "Razão Social", 36),
        R::coluna("Nome_Fantasia_Terceiro_Cobranca", "Terceiro Cobrança", 30),
        R::coluna("Descr_Especie_Titulo", "Espécie", 20),
        R::coluna("Numero_Titulo", "Título", 17),
        R::data("Data_Emissao", "Emissão", 13),
        R::data("Data_Vencimento", "Vencimento", 13),
        R::coluna("Descr_Conta_Grupo", "Grupo", 18),
        R::valor("Titulo_Valor", "Valor", 17, R::kDetalhe),
        R::valor("Titulo_Saldo", "Saldo", 17, R::kDetalhe),
        R::valor("Juros_Saldo", "Juros", 14, R::kDetalhe),
        R::valor("Multa_Saldo", "Multa", 14, R::kDetalhe),
        R::valor("Abatimento_Valor", "Abatimento", 14, R::kDetalhe),
        R::coluna("Descr_Conta", "Conta", 24),
        R::coluna("Numero_Documento", "Documento", 14),
    };
    Band &banda = r.detail();
    banda.setHeight(3.8);
    // The headings belong to the grouping header, so they are repeated for each group.
    Band &titulos = cab_atual.addChild(QStringLiteral("qrbCabecalho_Colunas"), 5.5);
    const std::vector<double> esquerdas = addColumns(titulos, banda, colunas, 0.5);
    titulos.addHorizontalLine(QStringLiteral("qrsColunas"), 0, 5, largura);

    // Only the masks are changed; the prefix and label of the grouping totals stay at the defaults
    // of the struct.
    Totais_de_Titulos totais;
    totais.Mascara_Grupo = R::kDetalhe;
    totais.Mascara_Totais = kTotal;
    // Needs both groups and the column positions, so it comes last. It also sets beforePrint,
    // which fills emissao_.
    Totais_e_Rodape_de_Titulos(r, atual, empresa, colunas, esquerdas, totais, emissao_);
}

// Lays the report out from the rows present and gives the pages without opening a window.
vx::report::PageModel TrptFI_Relatorio_Financeiro_Contabil::Paginas() { return QrptFI_Relatorio_Financeiro_Contabil.layout(); }

void TrptFI_Relatorio_Financeiro_Contabil::Visualizar() { Mostrar_Relatorio_de_Titulos(QrptFI_Relatorio_Financeiro_Contabil, owner_, QStringLiteral("Relatório Financeiro / Contábil")); }

// There are no groups here, so the shared header helper, which adds a company group, does not fit:
// page, font and source are set directly.
TrptFI_Relatorio_Financeiro_Contabil_Sintetico::TrptFI_Relatorio_Financeiro_Contabil_Sintetico(QWidget *owner)
    : owner_(owner), rows_(cdsFI_Relatorio_Financeiro_Contabil_Sintetico)
{
    namespace R = Relatorio_de_Titulos;
    using FT = vx::FieldType;
    // ID_Terceiro identifies the row but is not printed.
    vx::declareFields(cdsFI_Relatorio_Financeiro_Contabil_Sintetico,
                      {{"ID_Terceiro", "Código", FT::Integer}, {"Nome_Fantasia", "Terceiro", FT::String, 60}, {"Titulo_Valor", "Título Valor", FT::BCD},
                       {"Titulo_Saldo", "Título Saldo", FT::BCD}, {"Juros_Saldo", "Juros Saldo", FT::BCD}, {"Multa_Saldo", "Multa Saldo", FT::BCD},
                       {"Abatimento_Valor", "Abatimento", FT::BCD}});
    cdsFI_Relatorio_Financeiro_Contabil_Sintetico.createDataSet();
    Report &r = QrptFI_Relatorio_Financeiro_Contabil_Sintetico;
    r.setTitle(QStringLiteral("Relatório Financeiro / Contábil"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(8, 8, 8, 8));
    // Lets the report come out even when there are no rows.
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    QFont fonte = r.defaultFont();
    fonte.setPointSizeF(7);
    r.setDefaultFont(fonte);
    const double largura = r.pageSetup().printableRect().width();
    // Printed once, at the top of the first page.
    Band &cabecalho = r.titleBand();
    cabecalho.setHeight(18);
    // The title texts are read from the public fields at print time, so they can be set after the
    // constructor has run.
    cabecalho.addText(QStringLiteral("lblRazao_Social_Empresa"), {0, 1, largura, 5}).setBold(true).setFontSize(10).setAlignment(Qt::AlignHCenter)
        .setExpression([this](const ReportContext &) { return QVariant(Nome_da_Empresa_no_Relatorio); });
    cabecalho.addText(QStringLiteral("qrlTitulo_Relatorio"), {0, 6.5, largura, 5}).setBold(true).setFontSize(10).setAlignment(Qt::AlignHCenter)
        .setExpression([this](const ReportContext &) { return QVariant(Titulo_Relatorio); });
    cabecalho.addText(QStringLiteral("qrlData_Base"), {0, 12, largura, 4}).setAlignment(Qt::AlignHCenter).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Data Base: ") + vx::formatDateTime(QStringLiteral("ddddd"), Data_Base));
    });
    const std::vector<ListingColumn> colunas = {
        {QStringLiteral("Nome_Fantasia"), QStringLiteral("Terceiro"), 70},
        R::valor("Titulo_Valor", "Título Valor", 24, QStringLiteral("#,###,###,##0.00")),
        R::valor("Titulo_Saldo", "Título Saldo", 24, QStringLiteral("#,###,###,##0.00")),
        R::valor("Juros_Saldo", "Juros Saldo", 22, QStringLiteral("#,###,###,##0.00")),
        R::valor("Multa_Saldo", "Multa Saldo", 22, QStringLiteral("#,###,###,##0.00")),
        R::valor("Abatimento_Valor", "Abatimento", 22, QStringLiteral("#,###,###,##0.00")),
    };
    // Makes the headings and the detail line together and returns the left position of each
    // column, which the totals need.
    const std::vector<double> esquerdas = addColumnBands(r, colunas, largura);
    // Report scope with no group: the sums run over the whole report and print once, in the
    // summary.
    Somas_de_Titulos(r, r.summary(), QStringLiteral("Geral"), QStringLiteral("TOTAL:"), colunas, esquerdas, TotalScope::Report, nullptr,
             QStringLiteral("#,###,##0.00"));
    Band &rodape = r.pageFooter();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrlLinha_Rodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlData_Impressao"), {0, 2, 24, 4}, QStringLiteral("Data Impressão:")).setBold(true);
    rodape.addText(QStringLiteral("qrsData_Hora"), {24, 2, 34, 4}).setExpression([this](const ReportContext &) {
        // In a Qt mask MM is the month and mm the minutes; swapping their case would print wrong
        // values without any error.
        return QVariant(emissao_.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    });
    // The name comes from the caller; left empty, the label stands alone.
    rodape.addText(QStringLiteral("qrlImpresso_por"), {62, 2, 90, 4}).setExpression([this](const ReportContext &) {
        return QVariant(QStringLiteral("Impresso por : ") + Impresso_por);
    });
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 28, 2, 14, 4}, QStringLiteral("Página:")).setBold(true);
    rodape.addText(QStringLiteral("qrsPagina"), {largura - 14, 2, 14, 4}).setPageNumber(QStringLiteral("%1"));
    // One reading per run, taken before the bands are laid, so the pages agree on the time.
    r.beforePrint = [this](Report &, bool) { emissao_ = vx::now(); };
}

vx::report::PageModel TrptFI_Relatorio_Financeiro_Contabil_Sintetico::Paginas() { return QrptFI_Relatorio_Financeiro_Contabil_Sintetico.layout(); }

void TrptFI_Relatorio_Financeiro_Contabil_Sintetico::Visualizar()
{
    Mostrar_Relatorio_de_Titulos(QrptFI_Relatorio_Financeiro_Contabil_Sintetico, owner_, QStringLiteral("Relatório Financeiro / Contábil"));
}
