/*
 * Prints a listing of pending quality inspections and shows it in a modal preview. The constructor
 * builds the bands once, Preparar fills the heading fields and opens the select, and Visualizar
 * runs Preparar before it lays out the pages. The heading and footer texts are expressions that
 * read the members while the report is laid out, so those members must be set before layout() is
 * called. The expressions capture this, so the object has to stay alive and in place for as long
 * as its report is used.
 */
#include "client/quality/UrptCQ_Listagem_Inspecoes_Pendentes.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

using namespace vx::report;

namespace Listagem_Inspecoes_Pendentes_Relatorio {

// The widths add up to 190 (62 + 30 + 34 + 20 + 44), the 210 mm of an A4 page less the two side
// margins of 10, so widening one column means narrowing another. Apart from Lote, which is
// computed, the names are columns of the select in Preparar and must change together with it.
const std::vector<ListingColumn> kColunas_Inspecoes = {
    // The lot: its series, number and description.
    {QStringLiteral("Lote"), QStringLiteral("Lote"), 62, Qt::AlignLeft, {}, [](const ReportContext &ctx) {
         // Series and number are joined without a separator: series A, lot 77 and description
         // Bobina print as "A000077 - Bobina".
         return QVariant(ctx.text(QStringLiteral("Serie_Lote")).trimmed()
                         + Preencher_Zeros_Esquerda(ctx.text(QStringLiteral("ID_Lote")).trimmed(), 6) + QStringLiteral(" - ")
                         + ctx.text(QStringLiteral("Descricao_Lote")).trimmed());
     }},
    {QStringLiteral("Descricao_Tipo_Inspecao"), QStringLiteral("Tipo Inspeção"), 30},
    {QStringLiteral("Descricao_Entidade"), QStringLiteral("Responsável Inclusão"), 34},
    {QStringLiteral("Data_Inclusao"), QStringLiteral("Data Inclusão"), 20, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
    {QStringLiteral("Observacao_Inspecao"), QStringLiteral("Observação"), 44},
};

} // namespace Listagem_Inspecoes_Pendentes_Relatorio

TrptCQ_Listagem_Inspecoes_Pendentes::TrptCQ_Listagem_Inspecoes_Pendentes(QWidget *owner) : owner_(owner), rows_(cdsCQ_Inspecao)
{
    Report &r = qrptCQ_Listagem_Inspecoes_Pendentes;
    r.setTitle(QStringLiteral("Listagem de Inspeções Pendentes"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 8, 10, 8));
    r.setPrintIfEmpty(true);
    r.setSource(&rows_);
    // Read after the page setup, because the margins decide the printable width that the bands
    // share.
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalhoPagina = r.pageHeader();
    cabecalhoPagina.setHeight(16);
    cabecalhoPagina.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 7}, QStringLiteral("Listagem de Inspeções Pendentes"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // An expression rather than a fixed text: empresa_ is still empty here and gets its value in
    // Preparar.
    cabecalhoPagina.addText(QStringLiteral("qrlEmpresa"), {0, 9, largura, 5}).setBold(true).setAlignment(Qt::AlignHCenter | Qt::AlignVCenter)
        .setExpression([this](const ReportContext &) { return QVariant(empresa_); });

    addColumnBands(r, Listagem_Inspecoes_Pendentes_Relatorio::kColunas_Inspecoes, largura, QStringLiteral("qrlLinha_Cabecalho"));

    Band &rodape = r.pageFooter();
    rodape.setPrintOnLastPage(true);
    addIssueFooter(rodape, largura, emissao_, QStringLiteral("qrlResponsavel"), [this](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável Impressão: ") + impressoPor_);
    });
}

void TrptCQ_Listagem_Inspecoes_Pendentes::Preparar()
{
    emissao_ = vx::now();
    empresa_ = Retornar_Nome_Fantasia_Terceiro(Retornar_Terceiro_Empresa_Atual());
    impressoPor_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    // The outer joins keep an inspection whose type or responsible person is not found, with that
    // column null, while the inner join drops one without its lot.
    const QString sentenca =
        QStringLiteral("Select A.ID_Empresa, A.Serie_Lote, A.ID_Lote, B.Descricao_Lote, C.Descricao_Tipo_Inspecao, D.Descricao_Entidade,"
                       " A.Data_Inclusao, A.Observacao_Inspecao"
                       "  From CQ_Inspecao A"
                       " Inner Join CE_Lote B On B.ID_Empresa = A.ID_Empresa and B.Serie_Lote = A.Serie_Lote and B.ID_Lote = A.ID_Lote"
                       "  Left Outer Join CQ_Tipo_Inspecao C On C.ID_Tipo_Inspecao = A.ID_Tipo_Inspecao"
                       "  Left Outer Join CA_Entidade D On D.ID_Entidade = A.ID_Resp_Inclusao"
                       " Where A.ID_Empresa = ")
        + vx::sqlNumber(frmMain->Empresa_Atual)
        + QStringLiteral(" and A.ID_Status_Inspecao = 1 Order By A.ID_Empresa, A.Serie_Lote, A.ID_Lote");
    // A dataset that already has a connection was opened by an earlier call, so Preparar can be
    // repeated on the same object.
    if (cdsCQ_Inspecao.connection())
        Reabrir_Tabela(cdsCQ_Inspecao, sentenca);
    else
        Abrir_Tabela(cdsCQ_Inspecao, QStringLiteral("SCQ"), QStringLiteral("dspCQ_Inspecao"), sentenca);
}

void TrptCQ_Listagem_Inspecoes_Pendentes::Visualizar()
{
    Preparar();
    ReportPreview janela(qrptCQ_Listagem_Inspecoes_Pendentes.layout(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}

void registerWindows_UrptCQ_Listagem_Inspecoes_Pendentes()
{
    vx::WindowRegistry::instance().addRunner(QStringLiteral("TrptCQ_Listagem_Inspecoes_Pendentes"), [](QWidget &carregador) {
        // The preview belongs to the loader's parent, not to the loader itself. The report lives
        // on the stack, which is enough because Visualizar returns after the modal preview closes.
        TrptCQ_Listagem_Inspecoes_Pendentes relatorio(carregador.parentWidget());
        relatorio.Visualizar();
        // The result is Accepted however the user leaves the preview.
        return int(QDialog::Accepted);
    });
}
