/*
 * Builds the kanban listing once, in the constructor, from one table of columns: the same table
 * gives the titles, the detail line, the group titles and the sums. Paginas and Visualizar only
 * stamp the time and the user's name and then run the finished layout. The footer reads the name
 * through this while the pages are laid out, so both methods set it before the layout.
 */
#include "client/dispatch/UrptPR_KANBAN_Material_Acabado.h"

#include "client/dispatch/UfrmPR_KANBAN_Material_Acabado.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace kanban_impressao {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kQtde = QStringLiteral("###,###,##0.000");

// The order is part of the contract: the constructor picks columns by position for the group
// titles and the sums. The widths add up to 258 mm, so any gap between columns has to fit in what
// is left of the printable width.
std::vector<ListingColumn> Colunas()
{
    // Shorthand for a quantity column: right-aligned, three decimals. The two day columns and the
    // signal are written out because they differ in mask or alignment.
    const auto q = [](const char *campo, const char *titulo, double largura) {
        return ListingColumn{QString::fromLatin1(campo), QString::fromUtf8(titulo), largura, kDireita, kQtde};
    };
    return {
        {QStringLiteral("Codigo_Material_Cliente"), QStringLiteral("Cód. Material Cliente"), 26},
        {QStringLiteral("Descricao_Material_FT"), QStringLiteral("Descrição"), 40},
        {QStringLiteral("Cod_Materia_Prima_Cliente"), QStringLiteral("Cod. Mat. Prima Cliente"), 26},
        q("KanBan_Consumo_Mensal", "Mês", 14),
        q("KanBan_Consumo_Diario", "Dia", 12),
        q("KanBan_Qtde_Maxima", "Qt.Máx", 14),
        {QStringLiteral("KanBan_Qtde_Dias"), QStringLiteral("Dias"), 7, kDireita},
        q("Qtde_Pronta", "Mat. Prontos", 15),
        {QStringLiteral("KanBan_Dias"), QStringLiteral("Dias"), 8, kDireita, QStringLiteral("###,##0")},
        {QStringLiteral("KanBan"), QStringLiteral("KanBan"), 14},
        q("Qtde_em_Processo_OP", "Em Proc.", 14),
        q("Materia_Prima_Disponivel", "MP Disp.", 14),
        q("Materia_Prima_de_Terceiros", "MP Terceiros", 14),
        q("Qtde_em_Fechamento_OP", "Em Fecham.", 14),
        q("Qtde_Materia_Prima_Inspecao", "Inspeção", 13),
        q("Qtde_Total_Programada", "Program.", 13),
    };
}

} // namespace kanban_impressao

// rows_ is built over cdsKan_Ban before the clone is made, which works because the header declares
// the dataset first.
TrptPR_KANBAN_Material_Acabado::TrptPR_KANBAN_Material_Acabado(vx::ClientDataSet &Lista, QWidget *owner)
    : owner_(owner), rows_(cdsKan_Ban)
{
    using namespace kanban_impressao;
    cdsKan_Ban.cloneCursor(Lista);
    cdsKan_Ban.onCalcFields = [](vx::ClientDataSet &ds) { Calcular_Colunas_KanBan(ds); };
    cdsKan_Ban.first();

    Report &r = rptKanBan;
    r.setTitle(QStringLiteral("KAN-BAN Material Acabado"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(8, 8, 8, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(16);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, largura, 6}, QStringLiteral("KAN-BAN Material Acabado"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    Band &titulos = r.columnHeader();
    titulos.setHeight(11);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    const std::vector<ListingColumn> colunas = Colunas();
    const std::vector<double> esquerda = addColumns(titulos, detalhe, colunas, 5);
    // The group titles over their columns.
    const auto grupo = [&](const char *nome, const char *texto, std::size_t de, std::size_t ate) {
        // Spans from the left edge of the first column to the right edge of the last, gaps
        // included; Consumo covers columns 3 and 4, 14 and 12 mm wide.
        const double x = esquerda[de], w = esquerda[ate] + colunas[ate].width - x;
        titulos.addText(QString::fromLatin1(nome), {x, 0, w, 4}, QString::fromUtf8(texto)).setBold(true).setAlignment(Qt::AlignHCenter);
    };
    grupo("qrlConsumo", "Consumo", 3, 4);
    grupo("qrlKanBan", "KanBan", 5, 6);
    grupo("qrlEstoque", "Estoque", 7, 7);
    grupo("qrlSinalizacao", "Sinalização", 8, 9);
    grupo("qrlProntos", "Prontos", 10, 15);
    titulos.addHorizontalLine(QStringLiteral("qrlLinha_Titulos"), 0, 10.5, largura);

    Band &resumo = addTotalsBand(r, largura);
    // These are the ten columns made with q; the texts, the days and the signal get no sum. A
    // column inserted in Colunas shifts these positions and those of the group titles.
    for (const std::size_t i : {3u, 4u, 5u, 7u, 13u, 10u, 15u, 11u, 12u, 14u}) {
        const ListingColumn &c = colunas[i];
        const QString nome = QStringLiteral("tot") + c.field;
        // The field name is copied into the lambda because c refers to the local vector, which is
        // gone when the constructor returns.
        r.addSum(nome, [campo = c.field](const ReportContext &ctx) { return ctx.value(campo); });
        addColumnTotal(resumo, QStringLiteral("qrs") + c.field, nome, esquerda[i], c, kQtde);
    }
    addIssueFooter(r.pageFooter(), largura, emissao_, QStringLiteral("qrlResponsavel"),
                   [this](const ReportContext &) { return QVariant(QStringLiteral("Responsável Impressão: ") + responsavel_); });
}

PageModel TrptPR_KANBAN_Material_Acabado::Paginas()
{
    // Set anew on each call, so a report laid out twice carries the time and user of each run.
    emissao_ = vx::now();
    responsavel_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    return rptKanBan.layout();
}

void TrptPR_KANBAN_Material_Acabado::Visualizar()
{
    emissao_ = vx::now();
    responsavel_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual);
    preview(rptKanBan, owner_);
}
