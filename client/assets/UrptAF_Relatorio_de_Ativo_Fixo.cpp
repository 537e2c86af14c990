/*
 * Describes a two-level listing once, in the constructor, and lays it out on request. Rows pass
 * from the public dataset through rows_ into the column bands, grouped by company and, inside it,
 * by asset group, while one loop gives the five value columns a group sum and a report sum. The
 * user's name is read through an expression at layout, so Preparar fills the members first and
 * calls layout last; Visualizar hands the resulting pages to the preview. The report points at
 * rows_ and its footer at this object, which has to stay in place while the report is in use.
 */
#include "client/assets/UrptAF_Relatorio_de_Ativo_Fixo.h"

#include "client/assets/Relatorios_Ativo_Fixo.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/report/Listing.h"
#include "platform/report/PageModel.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace Relatorio_Ativo_Fixo {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");

// The widths add up to 281. The five summed columns stand side by side, which lets the footer's
// rule and the totals loop treat them as one range of indexes. A column inserted before or among
// them means adjusting kPrimeira_Somada and kUltima_Somada.
const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("ID_Ativo_Fixo"), QStringLiteral("Referência"), 15},
    {QStringLiteral("Recebimento"), QStringLiteral("AR"), 12},
    {QStringLiteral("Identificador"), QStringLiteral("Placa"), 14},
    {QStringLiteral("Descricao_Produto"), QStringLiteral("Descrição"), 38},
    {QStringLiteral("Descricao_Grupo_Ativo_Fixo"), QStringLiteral("Grupo"), 24},
    {QStringLiteral("Data_Aquisicao"), QStringLiteral("Aquisição"), 17, Qt::AlignLeft, kData},
    {QStringLiteral("Valor_Aquisicao"), QStringLiteral("Vlr Aquisição"), 20, kDireita, kValor},
    {QStringLiteral("Valores_Movimento_Entrada"), QStringLiteral("Adiçoes"), 19, kDireita, kValor},
    {QStringLiteral("Valores_Movimento_Saida"), QStringLiteral("Baixas"), 19, kDireita, kValor},
    {QStringLiteral("Valor_Depreciado"), QStringLiteral("Depreciações"), 20, kDireita, kValor},
    {QStringLiteral("Valor_Atual_Bem"), QStringLiteral("Valor Atual do Bem"), 24, kDireita, kValor},
    {QStringLiteral("Data_da_Baixa"), QStringLiteral("Data Baixa"), 17, Qt::AlignLeft, kData},
    {QStringLiteral("Descricao_SubGrupo_Ativo_Fixo"), QStringLiteral("SubGrupo"), 20},
    {QStringLiteral("Descricao_Departamento"), QStringLiteral("Departamento"), 22},
};
// The summed columns: acquisition, additions, exits, depreciations and current value.
constexpr std::size_t kPrimeira_Somada = 6, kUltima_Somada = 10;

} // namespace Relatorio_Ativo_Fixo

TrptAF_Relatorio_de_Ativo_Fixo::TrptAF_Relatorio_de_Ativo_Fixo(QWidget *owner) : owner_(owner), rows_(cdsAF_Ativo_Fixo)
{
    namespace R = Relatorio_Ativo_Fixo;
    Report &r = qrptAF_Relatorio_de_Ativo_Fixo;
    r.setTitle(QStringLiteral("Relatório de Ativo Fixo"));
    const double largura = Preparar_Pagina_Relatorio_Ativo(r);
    r.setSource(&rows_);

    // The company of the rows the page prints.
    Cabecalho_Relatorio_Ativo(r, largura, QStringLiteral("Relação de Ativos Fixos"), QStringLiteral("qrdbNome_Fantasia_Empresa"))
        .setField(QStringLiteral("Nome_Fantasia_Empresa"));

    const std::vector<double> esquerda = addColumnBands(r, R::kColunas, largura);

    // Added before grpGrupo, so the company is the outer level and the asset group the inner one.
    // A group breaks where its key changes from one row to the next, so the rows have to come
    // sorted by company and then by group description, or one group would print in several pieces.
    Group &empresa = r.addGroup(QStringLiteral("grpEmpresa"));
    empresa.setKeyField(QStringLiteral("ID_Empresa"));
    empresa.setNewPage(true);

    Group &grupo = r.addGroup(QStringLiteral("grpGrupo"));
    grupo.setKeyField(QStringLiteral("Descricao_Grupo_Ativo_Fixo"));
    grupo.header().setHeight(6);
    grupo.header().addField(QStringLiteral("qrdbGrupo"), {0, 1, largura, 4}, QStringLiteral("Descricao_Grupo_Ativo_Fixo")).setBold(true);
    Band &rodapeGrupo = grupo.footer();
    rodapeGrupo.setHeight(8);
    // The length is the right edge of the last summed column less the left edge of the first: with
    // adjoining columns, 20 + 19 + 19 + 20 + 24 = 102.
    rodapeGrupo.addHorizontalLine(QStringLiteral("qrlLinha_Grupo"), esquerda[R::kPrimeira_Somada], 0.5,
                                  esquerda[R::kUltima_Somada] + R::kColunas[R::kUltima_Somada].width - esquerda[R::kPrimeira_Somada]);
    // The text is made at layout because it names the group being closed: for Máquinas it reads
    // "Total Máquinas:". The box stops 2 short of the first summed column.
    rodapeGrupo.addText(QStringLiteral("qrlTotal_Grupo"), {0, 2, esquerda[R::kPrimeira_Somada] - 2, 4})
        .setBold(true)
        .setAlignment(R::kDireita)
        .setExpression([](const ReportContext &c) {
            return QVariant(QStringLiteral("Total ") + c.text(QStringLiteral("Descricao_Grupo_Ativo_Fixo")).trimmed() + QLatin1Char(':'));
        });

    Band &resumo = addTotalsBand(r, largura);
    resumo.addText(QStringLiteral("qrlTotal_Geral"), {0, 2, esquerda[R::kPrimeira_Somada] - 2, 4}, QStringLiteral("Total Geral"))
        .setBold(true)
        .setAlignment(R::kDireita);
    for (std::size_t i = R::kPrimeira_Somada; i <= R::kUltima_Somada; ++i) {
        const ListingColumn &coluna = R::kColunas[i];
        // Two sums per column, told apart by their prefix: Valor_Aquisicao gives
        // totGrupo_Valor_Aquisicao, tied to grupo, and totGeral_Valor_Aquisicao, tied to no group.
        // The name must be spelled alike for addSum and addColumnTotal.
        r.addSum(QStringLiteral("totGrupo_") + coluna.field, coluna.field, TotalScope::Group, &grupo);
        addColumnTotal(rodapeGrupo, QStringLiteral("qrsGrupo_") + coluna.field, QStringLiteral("totGrupo_") + coluna.field, esquerda[i], coluna);
        r.addSum(QStringLiteral("totGeral_") + coluna.field, coluna.field);
        addColumnTotal(resumo, QStringLiteral("qrsGeral_") + coluna.field, QStringLiteral("totGeral_") + coluna.field, esquerda[i], coluna);
    }

    Band &rodape = r.pageFooter();
    rodape.setPrintOnLastPage(true);
    addIssueFooter(rodape, largura, emissao_, QStringLiteral("qrlResponsavel"), [this](const ReportContext &) {
        return QVariant(QStringLiteral("Responsável Impressão: ") + responsavel_);
    });
}

PageModel TrptAF_Relatorio_de_Ativo_Fixo::Preparar()
{
    emissao_ = vx::now();
    // frmMain has to exist by now, since the current user is read from it.
    responsavel_ = Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed();
    return qrptAF_Relatorio_de_Ativo_Fixo.layout();
}

void TrptAF_Relatorio_de_Ativo_Fixo::Visualizar() { Visualizar_Relatorio_Ativo(Preparar(), owner_); }
