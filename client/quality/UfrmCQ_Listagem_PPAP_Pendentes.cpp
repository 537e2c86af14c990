/*
 * Prints the current company's technical sheets that wait for a PPAP submission. Imprimir drives
 * the whole run: it makes the dialog on the stack only to hold the dataset, without showing it,
 * loads the rows, and then lays them out and opens the preview. Preparar_Dados_para_o_Relatorio
 * has to run before Relatorio, because the report takes its lines from that dataset. The window
 * registry reaches Imprimir through a runner stored under the class name.
 */
#include "client/quality/UfrmCQ_Listagem_PPAP_Pendentes.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

using namespace vx::report;

// Ties the dataset to its connection and provider; the select itself is given later, by
// Preparar_Dados_para_o_Relatorio. The main window must already exist, since its connection is
// used here.
TfrmCQ_Listagem_PPAP_Pendentes::TfrmCQ_Listagem_PPAP_Pendentes(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCQ_Listagem_PPAP_Pendentes"));
    setWindowTitle(QStringLiteral("Listagem de PPAP Pendentes"));
    cdsVD_Ficha_Tec_Cliente_Produto.bind(frmMain->Conexao(), QStringLiteral("SVD"), QStringLiteral("dspVD_Ficha_Tec_Cliente_Produto"));
}

TfrmCQ_Listagem_PPAP_Pendentes::~TfrmCQ_Listagem_PPAP_Pendentes() = default;

// The orders are tested with Exists and not joined, so a sheet gives one line however many order
// items match: three open items of the same material still print once. The item must agree in
// customer, product and customer's material code together. The inner join leaves out a sheet whose
// customer is not in PG_Terceiro.
void TfrmCQ_Listagem_PPAP_Pendentes::Preparar_Dados_para_o_Relatorio()
{
    // The material codes are compared without their trailing blanks on both sides.
    Reabrir_Tabela(cdsVD_Ficha_Tec_Cliente_Produto,
                   QStringLiteral("Select T.Nome_Fantasia, F.Codigo_Material_Cliente, F.Descricao_Material_FT, F.PPAP_Nivel,"
                                  " F.PPAP_Data_da_Submissao"
                                  "  From VD_Ficha_Tec_Cliente_Produto F"
                                  "  Inner Join PG_Terceiro T on T.ID_Terceiro = F.ID_Terceiro"
                                  "  Where F.ID_Empresa = %1    and F.ID_Status_FT_ClienteProduto = 4    and F.PPAP_Pendente = 'S'"
                                  "    and F.PPAP_Data_da_Submissao Is Null"
                                  "    and Exists (Select 1 From VD_Pedido P, VD_Pedido_Item I"
                                  "                 Where P.ID_Terceiro = F.ID_Terceiro    and P.ID_Status_Pedido_Venda = 9"
                                  "                   and I.ID_Pedido_Venda = P.ID_Pedido_Venda    and I.ID_Status_Pedido_Item = 1"
                                  "                   and I.ID_Produto = F.ID_Produto"
                                  "                   and RTrim(I.Codigo_Material_no_Cliente) = RTrim(F.Codigo_Material_Cliente))"
                                  "  Order By T.Nome_Fantasia, F.Codigo_Material_Cliente")
                       .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
}

// Builds a new report that the caller owns. Header titles and detail fields are placed separately
// by number, so a column that moves must be changed in both bands.
std::unique_ptr<Report> TfrmCQ_Listagem_PPAP_Pendentes::Relatorio()
{
    auto report = std::make_unique<Report>();
    report->setTitle(QStringLiteral("Listagem de PPAP Pendentes"));
    report->setPageSetup(PageSetup::a4());
    report->setSource(std::make_unique<DataSetRows>(cdsVD_Ficha_Tec_Cliente_Produto));

    Band &cabecalho = report->pageHeader();
    // The titles start at 12 and are 5 high, so they end at 17; the rule at 17.5 still fits in the
    // 18 of the band.
    cabecalho.setHeight(18);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 0, 120, 6}, QStringLiteral("Listagem de PPAP Pendentes")).setBold(true).setFontSize(12);
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {120, 0, 70, 6}, Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual()))
        .setAlignment(Qt::AlignRight);
    // Each column starts where the one before it ends: 0+40=40, 40+40=80, 80+20=100, 100+25=125,
    // and 125+65=190 is the length of the rules. Widening one means shifting those to its right.
    const struct {
        const char *nome;
        const char *titulo;
        double x, largura;
    } colunas[] = {{"qrlTerceiro", "Terceiro", 0, 40},
                   {"qrlCodigo", "Cód. Material Cliente", 40, 40},
                   {"qrlNivel", "Nível PPAP", 80, 20},
                   {"qrlData", "Data Submissão", 100, 25},
                   {"qrlDescricao", "Descrição Material", 125, 65}};
    // The titles have accents and are read as UTF-8; as Latin-1 each accented letter would turn
    // into two characters. The names are plain ASCII, so either reading gives the same text.
    for (const auto &c : colunas)
        cabecalho.addText(QString::fromLatin1(c.nome), {c.x, 12, c.largura, 5}, QString::fromUtf8(c.titulo)).setBold(true);
    cabecalho.addHorizontalLine(QStringLiteral("linCabecalho"), 0, 17.5, 190);

    Band &detalhe = report->detail();
    detalhe.setHeight(5);
    detalhe.addField(QStringLiteral("qrdbNome_Fantasia"), {0, 0, 40, 4.5}, QStringLiteral("Nome_Fantasia"));
    detalhe.addField(QStringLiteral("qrdbCodigo_Material_Cliente"), {40, 0, 40, 4.5}, QStringLiteral("Codigo_Material_Cliente"));
    detalhe.addField(QStringLiteral("qrdbPPAP_Nivel"), {80, 0, 20, 4.5}, QStringLiteral("PPAP_Nivel"));
    detalhe.addField(QStringLiteral("qrdbPPAP_Data_da_Submissao"), {100, 0, 25, 4.5}, QStringLiteral("PPAP_Data_da_Submissao"))
        .setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    detalhe.addField(QStringLiteral("qrdbDescricao_Material_FT"), {125, 0, 65, 4.5}, QStringLiteral("Descricao_Material_FT"));

    Band &rodape = report->pageFooter();
    rodape.setHeight(8);
    rodape.addHorizontalLine(QStringLiteral("linRodape"), 0, 0.5, 190);
    // The time is taken once, while the report is being built, so it tells when the listing was
    // made and not when it was sent to the printer.
    rodape.addText(QStringLiteral("qrlEmissao"), {0, 2, 60, 4},
                   QStringLiteral("Emissão: ") + vx::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), vx::now()));
    rodape.addText(QStringLiteral("qrlResponsavel"), {60, 2, 90, 4},
                   QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual));
    // The %1 is left in the text for the report to fill in with the page number; no arg() is
    // applied here.
    rodape.addText(QStringLiteral("qrlPagina"), {150, 2, 40, 4}).setPageNumber(QStringLiteral("Página: %1")).setAlignment(Qt::AlignRight);
    return report;
}

void TfrmCQ_Listagem_PPAP_Pendentes::Imprimir(QWidget *Dono)
{
    TfrmCQ_Listagem_PPAP_Pendentes form(Dono);
    form.Preparar_Dados_para_o_Relatorio();
    // Tested before the report is built, so an empty result ends with the message and no blank
    // preview opens.
    if (form.cdsVD_Ficha_Tec_Cliente_Produto.isEmpty()) {
        vx::information(QStringLiteral("Não existem registros a serem impressos"));
        return;
    }
    // The order of the declarations matters: locals are destroyed in reverse, so the preview goes
    // first, then the report, then the form with the dataset the rows come from.
    std::unique_ptr<Report> report = form.Relatorio();
    ReportPreview janela(report->layout(), Dono);
    // Adds the maximised flag to the state the window already has, instead of replacing it.
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}

void registerWindows_UfrmCQ_Listagem_PPAP_Pendentes()
{
    // The widget received only carries the call: its parent becomes the owner of the listing and
    // the preview. The result is 0 whether the listing was previewed or had no rows.
    vx::WindowRegistry::instance().addRunner(QStringLiteral("TfrmCQ_Listagem_PPAP_Pendentes"), [](QWidget &portador) {
        TfrmCQ_Listagem_PPAP_Pendentes::Imprimir(portador.parentWidget());
        return 0;
    });
}
