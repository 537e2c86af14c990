/*
 * Builds the report once, in the constructor, and lays it out afresh for each printing. The
 * constructor ties the report to rows_ and through it to the public dataset, which the caller
 * fills before printing. The company's name and the moment of issue are not known at that point,
 * so the bands hold expressions that read empresa_ and emissao_ later, and Preparar sets both
 * before it calls layout. The report keeps the address of rows_ and the expressions keep this, so
 * the object has to stay where it was built.
 */
#include "client/assets/UrptAF_Relatorio_Valores_Depreciados_Periodo.h"

#include "client/assets/Relatorios_Ativo_Fixo.h"
#include "client/shell/Consultas.h"

#include "platform/report/Listing.h"
#include "platform/report/PageModel.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace Relatorio_Depreciados {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kValor = QStringLiteral("#,###,##0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");

// The widths add up to 281. The order here is the order on paper, and kColuna_Valor points into it
// by position.
const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Identificador"), QStringLiteral("Identificador"), 17},
    {QStringLiteral("Descricao_Produto"), QStringLiteral("Descrição"), 50},
    {QStringLiteral("Descricao_Grupo_Ativo_Fixo"), QStringLiteral("Grupo"), 30},
    {QStringLiteral("Descricao_SubGrupo_Ativo_Fixo"), QStringLiteral("SubGrupo"), 28},
    {QStringLiteral("Descricao_Departamento"), QStringLiteral("Departamento"), 28},
    {QStringLiteral("Propriedade_Atual"), QStringLiteral("Proprietário"), 29},
    {QStringLiteral("Data_do_Movimento"), QStringLiteral("Movimento"), 17, Qt::AlignLeft, kData},
    {QStringLiteral("Data_Aquisicao"), QStringLiteral("Aquisição"), 17, Qt::AlignLeft, kData},
    {QStringLiteral("Valor_Aquisicao"), QStringLiteral("Vlr Aquisição"), 22, kDireita, kValor},
    {QStringLiteral("Valor_Atual_do_Bem"), QStringLiteral("Vlr Atual Bem"), 22, kDireita, kValor},
    {QStringLiteral("Valor_do_Movimento"), QStringLiteral("Valor"), 21, kDireita, kValor},
};
// Counted from zero, so this is the eleventh entry, Valor_do_Movimento. A column put in before it
// shifts it, and the sum, the label and the total would then follow another column unless this
// number moves too.
constexpr std::size_t kColuna_Valor = 10;

} // namespace Relatorio_Depreciados

TrptAF_Relatorio_Valores_Depreciados_Periodo::TrptAF_Relatorio_Valores_Depreciados_Periodo(QWidget *owner)
    : owner_(owner), rows_(cdsAF_Ativo_Fixo_Movimento)
{
    namespace R = Relatorio_Depreciados;
    Report &r = qrptAF_Relatorio_Valores_Depreciados_Periodo;
    r.setTitle(QStringLiteral("Relatório de Valores Depreciados no Período"));
    const double largura = Preparar_Pagina_Relatorio_Ativo(r);
    r.setSource(&rows_);

    Cabecalho_Relatorio_Ativo(r, largura, r.title(), QStringLiteral("qrlRazao_Social_Empresa")).setExpression([this](const ReportContext &) {
        return QVariant(empresa_);
    });

    const std::vector<double> esquerda = addColumnBands(r, R::kColunas, largura);

    Band &resumo = addTotalsBand(r, largura);
    const ListingColumn &valor = R::kColunas[R::kColuna_Valor];
    // The name given here is the one addColumnTotal asks for below, so the two texts must stay
    // equal.
    r.addSum(QStringLiteral("totValor_do_Movimento"), valor.field);
    // The label ends 1 short of the value column: with that column at 260 it runs from 230 to 259.
    resumo.addText(QStringLiteral("qrlTotal_Periodo"), {esquerda[R::kColuna_Valor] - 30, 2, 29, 4}, QStringLiteral("Total Período:"))
        .setBold(true)
        .setAlignment(R::kDireita);
    addColumnTotal(resumo, QStringLiteral("qrsTotal_Periodo"), QStringLiteral("totValor_do_Movimento"), esquerda[R::kColuna_Valor], valor);

    Band &rodape = r.pageFooter();
    rodape.setPrintOnLastPage(true);
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrlLinha_Rodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlEmissao"), {0, 2, 14, 4}, QStringLiteral("Emissão")).setBold(true);
    rodape.addText(QStringLiteral("qrsData_Hora"), {14, 2, 36, 4}).setExpression([this](const ReportContext &) {
        return QVariant(emissao_.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    });
    // Label and number take 14 each and so fill the last 28 of the line.
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 28, 2, 14, 4}, QStringLiteral("Página:")).setBold(true);
    rodape.addText(QStringLiteral("qrsPagina"), {largura - 14, 2, 14, 4}).setPageNumber(QStringLiteral("%1"));
}

PageModel TrptAF_Relatorio_Valores_Depreciados_Periodo::Preparar()
{
    emissao_ = vx::now();
    empresa_ = Retornar_Razao_Social_Empresa_Atual().trimmed();
    return qrptAF_Relatorio_Valores_Depreciados_Periodo.layout();
}

void TrptAF_Relatorio_Valores_Depreciados_Periodo::Visualizar() { Visualizar_Relatorio_Ativo(Preparar(), owner_); }
