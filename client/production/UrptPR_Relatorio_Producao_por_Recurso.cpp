/*
 * Builds and previews a landscape listing of resource events, grouped by resource and shift, with
 * time and quantity totals per shift and for the report. The constructor describes the bands and
 * registers four named sums; totais prints them by name in the shift footer and in the closing
 * band. Durations stay in seconds while they are summed and become text only when printed. The
 * caller sets the rows and both dates first, then Visualizar calls Preparar, which refreshes time,
 * user and company before the layout reads them.
 */
#include "client/production/UrptPR_Relatorio_Producao_por_Recurso.h"

#include "client/production/Producao_Relatorios.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace Producao_por_Recurso {

// On the line of the texts beside it.
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;
// In this mask mm is the month and nn the minutes, whereas the Qt formats of the period line write
// the month as MM. It must be defined before kColunas, which uses it while being built.
const QString kData_Hora = QStringLiteral("dd/mm/yyyy hh:nn:ss");

// Shared by the event column and the totals, so that both show durations in the same form; 5400
// seconds, for instance, is an hour and a half.
QVariant horas(const vx::Decimal &segundos) { return QVariant(Converter_Segundos_em_Horas(segundos.toInt64())); }

const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Descricao_Resu_Recurso"), QStringLiteral("Recurso"), 22},
    {QStringLiteral("Descricao_Tipo_Evento"), QStringLiteral("Tipo de Evento"), 30},
    {QStringLiteral("Data_Inicio_Evento"), QStringLiteral("Início Evento"), 28, Qt::AlignLeft, kData_Hora},
    {QStringLiteral("Data_Final_Evento"), QStringLiteral("Final Evento"), 28, Qt::AlignLeft, kData_Hora},
    {QStringLiteral("Tempo_Evento"), QStringLiteral("Tempo Evento"), 22, kDireita, {},
     [](const ReportContext &c) { return horas(c.decimal(QStringLiteral("Tempo_Evento"))); }},
    {QStringLiteral("Numero_Lote"), QStringLiteral("Lote Pai"), 15},
    {QStringLiteral("Descricao_Lote"), QStringLiteral("Descrição Lote"), 40},
    {QStringLiteral("Numero_Registro_Operador"), QStringLiteral("Oper."), 12},
    {QStringLiteral("Ordem_Producao"), QStringLiteral("O.P./Proc."), 16},
    {QStringLiteral("Observacao_Evento"), QStringLiteral("Observação"), 35},
    // Blank unless the event produced something.
    {QStringLiteral("Qtde_Produzida"), QStringLiteral("Qt Proc."), 18, kDireita, {},
     [](const ReportContext &c) {
         // Zero and negative quantities give an empty text. This affects the printed cell alone:
         // the sums read the field Qtde_Produzida itself, so a negative value still lowers the
         // totals.
         const vx::Decimal q = c.decimal(QStringLiteral("Qtde_Produzida"));
         return QVariant(q > vx::Decimal() ? vx::formatFloat(QStringLiteral("#,###,##0.000"), q) : QString());
     }},
};
// Zero-based positions in kColunas, used to place the totals and to read their widths; both must
// be adjusted when a column is inserted before them.
constexpr std::size_t kColuna_Tempo = 4;
constexpr std::size_t kColuna_Quantidade = 10;

// The shift's and the report's time and quantity under their columns, after a bold caption.
void totais(Band &banda, const QString &sufixo, const QString &titulo, const QString &segundos, const QString &quantidade,
            const std::vector<double> &esquerda)
{
    banda.setHeight(7);
    banda.addText(QStringLiteral("qrlTitulo_") + sufixo, {esquerda[kColuna_Tempo] - 42, 1.5, 40, 4}, titulo)
        .setBold(true)
        .setAlignment(kDireita);
    const ListingColumn &tempo = kColunas[kColuna_Tempo];
    // The time needs an expression because its sum is in seconds and must be converted, while the
    // quantity below can print its sum directly. The lambda copies segundos, since it runs during
    // layout, long after the reference passed to this function has ended.
    banda.addText(QStringLiteral("qrlTempo_") + sufixo, {esquerda[kColuna_Tempo], 1.5, tempo.width, 4})
        .setBold(true)
        .setAlignment(kDireita)
        .setExpression([segundos](const ReportContext &c) { return horas(c.total(segundos)); });
    const ListingColumn &qtde = kColunas[kColuna_Quantidade];
    banda.addText(QStringLiteral("qrlQtde_") + sufixo, {esquerda[kColuna_Quantidade], 1.5, qtde.width, 4})
        .setBold(true)
        .setAlignment(kDireita)
        .setTotal(quantidade)
        .setDisplayFormat(QStringLiteral("###,###,##0.000"));
}

} // namespace Producao_por_Recurso

TrptPR_Relatorio_Producao_por_Recurso::TrptPR_Relatorio_Producao_por_Recurso(QWidget *owner) : owner_(owner), rows_(cdsPR_Recurso_Evento)
{
    using namespace Producao_por_Recurso;
    Report &r = qrptPR_Relatorio_Producao_por_Recurso;
    r.setTitle(QStringLiteral("Relatório de Produção por Recurso"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Cabecalho_Relatorio_Producao(r, largura,
                                 {{QStringLiteral("qrlEmpresa"), [this] { return empresa_; }, true},
                                  {QStringLiteral("qrlPeriodo"), [this] {
                                       // An invalid QDate turns into an empty string, so a date
                                       // left unset leaves a gap in the line.
                                       return QStringLiteral("Período: ") + Data_Inicial_Relatorio.toString(QStringLiteral("dd/MM/yyyy"))
                                              + QStringLiteral(" até ") + Data_Final_Relatorio.toString(QStringLiteral("dd/MM/yyyy"));
                                   }}});

    // One group per resource and shift: the pair, never a sum of the two, tells shifts apart.
    Group &turno = r.addGroup(QStringLiteral("grpRecurso_Turno"));
    // The separator keeps the two parts from running together: without it, 1 followed by 23 would
    // equal 12 followed by 3. Rows of one pair must be adjacent to share a header and totals.
    turno.setKey([](const ReportContext &c) {
        return QVariant(c.text(QStringLiteral("ID_Recurso")) + QLatin1Char('|') + c.value(QStringLiteral("Turno_Atual")).toString());
    });
    Band &cabecalho_turno = turno.header();
    cabecalho_turno.setHeight(7);
    cabecalho_turno.addText(QStringLiteral("qrlRecurso_Turno"), {0, 1.5, largura, 5})
        .setBold(true)
        .setExpression([](const ReportContext &c) {
            // Turno_Atual is printed as a date and time; when it holds no valid one, the caption
            // ends after "Turno : ".
            const QDateTime inicio = c.value(QStringLiteral("Turno_Atual")).toDateTime();
            return QVariant(QStringLiteral("Recurso: ") + c.text(QStringLiteral("Descricao_Resu_Recurso")).trimmed()
                            + QStringLiteral(" - Turno : ")
                            + (inicio.isValid() ? vx::formatDateTime(QStringLiteral("dd-mm-yyyy hh:nn:ss"), inicio) : QString()));
        });

    const std::vector<double> esquerda = addColumnBands(r, kColunas, largura);
    // The first two sums start again with each shift and the last two run through the report.
    // Shifts of 3600 and 1800 seconds therefore end in a Total_Segundos of 5400.
    r.addSum(QStringLiteral("Segundos_Periodo"), QStringLiteral("Tempo_Evento"), TotalScope::Group, &turno);
    r.addSum(QStringLiteral("Total_Qtde_Processo"), QStringLiteral("Qtde_Produzida"), TotalScope::Group, &turno);
    r.addSum(QStringLiteral("Total_Segundos"), QStringLiteral("Tempo_Evento"));
    r.addSum(QStringLiteral("Total_Acumulado_Periodo"), QStringLiteral("Qtde_Produzida"));
    Band &rodape_turno = turno.footer();
    // The rule starts with the caption and reaches the right margin: with a width of 277 and the
    // time column at 134, it starts at 92 and is 185 long, ending at 277.
    rodape_turno.addHorizontalLine(QStringLiteral("qrlLinha_Turno"), esquerda[kColuna_Tempo] - 42, 0.5, largura - esquerda[kColuna_Tempo] + 42);
    totais(rodape_turno, QStringLiteral("Turno"), QStringLiteral("Totais do Turno"), QStringLiteral("Segundos_Periodo"),
           QStringLiteral("Total_Qtde_Processo"), esquerda);
    Band &resumo = addTotalsBand(r, largura);
    totais(resumo, QStringLiteral("Geral"), QStringLiteral("Totais Gerais"), QStringLiteral("Total_Segundos"),
           QStringLiteral("Total_Acumulado_Periodo"), esquerda);

    Band &rodape = r.pageFooter();
    addIssueFooter(rodape, largura, emissao_, QStringLiteral("qrlResponsavel"),
                   [this](const ReportContext &) { return QVariant(responsavel_); });
}

PageModel TrptPR_Relatorio_Producao_por_Recurso::Preparar()
{
    emissao_ = vx::now();
    responsavel_ = Responsavel_Impressao();
    // Two lookups in a row: the current company leads to its third party record, whose name is
    // then read and trimmed for the header.
    empresa_ = Retornar_Razao_Social_Terceiro(Retornar_Terceiro_por_CNPJ_Empresa(frmMain->Empresa_Atual)).trimmed();
    return qrptPR_Relatorio_Producao_por_Recurso.layout();
}

void TrptPR_Relatorio_Producao_por_Recurso::Visualizar()
{
    ReportPreview janela(Preparar(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
