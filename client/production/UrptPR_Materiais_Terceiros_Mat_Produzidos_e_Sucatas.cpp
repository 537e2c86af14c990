/*
 * Prints a landscape listing of lots produced from third-party material, from a select and two
 * header texts set by the caller. The constructor lays out the header, the columns and the footer,
 * Preparar() loads the data and returns the finished pages, and Visualizar() shows them. sSQL,
 * Periodo_Emissao and Proprietario_Lote must be filled before Preparar(), because the layout reads
 * them.
 */
#include "client/production/UrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas.h"

#include "client/production/Producao_Relatorios.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace Relatorio_Materiais_Terceiros {

// On the line of the texts beside it.
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;

// The columns from left to right, each with its dataset field, heading and width. A field named
// here must be returned by sSQL; the mask, where given, formats the date or the quantity.
const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Data_Producao_Receb"), QStringLiteral("Data Rec. OP"), 20, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
    {QStringLiteral("Ordem_Producao_Processo"), QStringLiteral("O.P. Proc."), 17},
    {QStringLiteral("Numero_Lote_Pai"), QStringLiteral("Lote Pai"), 16},
    {QStringLiteral("Numero_Lote_Filho"), QStringLiteral("Lote Filho"), 16},
    {QStringLiteral("Qtde_Receb_OP_RecItem"), QStringLiteral("Qtde."), 18, kDireita, QStringLiteral("#,###,##0.000")},
    {QStringLiteral("Codigo_Material_no_Cliente"), QStringLiteral("Cód. Mat. Cliente"), 45},
    {QStringLiteral("Descricao_Material_PV"), QStringLiteral("Descrição Material P.V."), 72},
    {QStringLiteral("Numero_Lote_Fornecedor"), QStringLiteral("Número Lote Fornecedor"), 38},
    {QStringLiteral("Nota_Fiscal_Recebimento"), QStringLiteral("NF de Entrada"), 22, kDireita},
};

} // namespace Relatorio_Materiais_Terceiros

// Ties the report to the member dataset before it is opened; no row is read yet. The header and
// footer callbacks capture this, so the object must outlive the report's use.
TrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas::TrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas(QWidget *owner)
    : owner_(owner), rows_(cdsPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas)
{
    using namespace Relatorio_Materiais_Terceiros;
    Report &r = qrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas;
    r.setTitle(QStringLiteral("Materiais de Terceiros - Materiais Produzidos e Geração de Sucatas"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    // These lines are functions and not fixed texts, as the fields behind them are still empty at
    // construction. The period and the owner are printed just as the caller wrote them.
    Cabecalho_Relatorio_Producao(r, largura,
                                 {{QStringLiteral("qrlEmpresaPrint"), [this] { return empresa_; }, true},
                                  {QStringLiteral("qrlPeriodo_Emissao"), [this] { return Periodo_Emissao; }},
                                  {QStringLiteral("qrlProprietario_Lote"), [this] { return Proprietario_Lote; }}});

    addColumnBands(r, kColunas, largura);
    addIssueFooter(r.pageFooter(), largura, emissao_, QStringLiteral("qrlResponsavel"),
                   [this](const ReportContext &) { return QVariant(responsavel_); });
}

// Sets the issue time, the printing user and the company name first, then opens the rows, and lays
// out last so that the pages carry all of them.
PageModel TrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas::Preparar()
{
    emissao_ = vx::now();
    responsavel_ = Responsavel_Impressao();
    empresa_ = Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual()).trimmed();
    {
        // The inner block ends the wait message as soon as the rows are open, before the layout
        // starts.
        Mensagem_Aguarde aguarde;
        Abrir_Tabela(cdsPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas, QStringLiteral("SPR"),
                     QStringLiteral("dspPR_Ordem_Producao_Receb_Item"), sSQL);
    }
    return qrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas.layout();
}

void TrptPR_Materiais_Terceiros_Mat_Produzidos_e_Sucatas::Visualizar()
{
    // The preview receives the pages Preparar() returns, so data and layout are complete before
    // the window appears. showModal() holds the method until the window closes, which keeps the
    // local window alive.
    ReportPreview janela(Preparar(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
