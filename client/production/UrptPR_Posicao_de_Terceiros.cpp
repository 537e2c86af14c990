/*
 * Builds and previews two listings of balances grouped by third party, which differ only in their
 * columns and balance field. Both public constructors pass a column list and a field name to the
 * protected one, which sets up the bands. The caller then fills the data set and Titulo, and
 * Visualizar calls Preparar, which stores the time and company name that the bands' lambdas read
 * during layout. Those lambdas and the source pointer refer to the form's own members, so the form
 * must stay in place while its report is in use.
 */
#include "client/production/UrptPR_Posicao_de_Terceiros.h"

#include "client/shell/UfrmMain.h"

#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace Relatorio_Posicao_Terceiros {

// On the line of the texts beside it.
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;
// Both masks must be defined before the column lists, because objects at namespace scope in one
// file are built in order of definition. In kData mm is the month, while the Qt format in the page
// footer needs MM.
const QString kSaldo = QStringLiteral("0.000");
const QString kData = QStringLiteral("dd/mm/yyyy");

// The balance is the last column, so that the totals' captions have room before it.
const std::vector<ListingColumn> kEm_Poder_de_Terceiros = {
    {QStringLiteral("NF_Remessa"), QStringLiteral("NF de Remessa"), 24, kDireita},
    {QStringLiteral("OP_Processo"), QStringLiteral("OP/Processo"), 20},
    {QStringLiteral("Lote"), QStringLiteral("Lote"), 17},
    {QStringLiteral("Descricao_Lote"), QStringLiteral("Descrição"), 75},
    {QStringLiteral("Data_Emissao_NF_Fat"), QStringLiteral("Data Emissão"), 22, Qt::AlignLeft, kData},
    {QStringLiteral("ID_Pedido_Compra"), QStringLiteral("Ped. Compra"), 22, kDireita},
    {QStringLiteral("Descricao_Entrada_Saida"), QStringLiteral("Descrição CFOP"), 65},
    {QStringLiteral("Saldo_Pedido"), QStringLiteral("Saldo Pedido"), 24, kDireita, kSaldo},
};

const std::vector<ListingColumn> kEm_Nosso_Poder = {
    {QStringLiteral("NF_Entrada"), QStringLiteral("NF de Entrada"), 24, kDireita},
    {QStringLiteral("Lote_Pai"), QStringLiteral("Lote"), 17},
    {QStringLiteral("Descricao_Lote"), QStringLiteral("Descrição"), 98},
    {QStringLiteral("Data_Emissao"), QStringLiteral("Data Emissão"), 22, Qt::AlignLeft, kData},
    {QStringLiteral("Descricao_Entrada_Saida"), QStringLiteral("Descrição CFOP"), 85},
    {QStringLiteral("Saldo_Total"), QStringLiteral("Saldo Pedido"), 24, kDireita, kSaldo},
};

} // namespace Relatorio_Posicao_Terceiros

// Campo_Saldo has to name the field of the last column: the sums read the field by this name, but
// their position comes from the last entry of the list.
TrptPR_Posicao_de_Terceiros::TrptPR_Posicao_de_Terceiros(QWidget *owner)
    : TrptPR_Posicao_de_Terceiros(owner, Relatorio_Posicao_Terceiros::kEm_Poder_de_Terceiros, QStringLiteral("Saldo_Pedido"))
{
}

TrptPR_Posicao_de_Terceiros_em_Nosso_Poder::TrptPR_Posicao_de_Terceiros_em_Nosso_Poder(QWidget *owner)
    : TrptPR_Posicao_de_Terceiros(owner, Relatorio_Posicao_Terceiros::kEm_Nosso_Poder, QStringLiteral("Saldo_Total"))
{
}

// rows_ can bind to the data set because cdsPR_Posicao_de_Terceiros is declared before it in the
// class and is therefore built first.
TrptPR_Posicao_de_Terceiros::TrptPR_Posicao_de_Terceiros(QWidget *owner, const std::vector<ListingColumn> &Colunas,
                                                         const QString &Campo_Saldo)
    : owner_(owner), rows_(cdsPR_Posicao_de_Terceiros)
{
    using namespace Relatorio_Posicao_Terceiros;
    Report &r = qrptPR_Posicao_de_Terceiros;
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(16);
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 1, largura, 5})
        .setBold(true)
        .setExpression([this](const ReportContext &) { return QVariant(empresa_); });
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 7, largura, 7})
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter)
        .setExpression([this](const ReportContext &) { return QVariant(Titulo); });
    cabecalho.addHorizontalLine(QStringLiteral("qrlLinha_Cabecalho"), 0, 15.5, largura);

    Group &terceiro = r.addGroup(QStringLiteral("grpTerceiro"));
    // The ID makes the group and the name is only printed, so two third parties of the same name
    // stay apart. Rows of one third party must be adjacent, or its balance is split over several
    // groups.
    terceiro.setKeyField(QStringLiteral("ID_Terceiro"));
    Band &cabecalho_terceiro = terceiro.header();
    cabecalho_terceiro.addField(QStringLiteral("qrdbNome_Fantasia"), {0, 2, largura, 5}, QStringLiteral("Nome_Fantasia"))
        .setFontSize(10)
        .setBold(true);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    // The column titles start at 8, below the name, which ends at 2 + 5 = 7. The returned left
    // edges place the totals under their column.
    const std::vector<double> esquerda = addColumns(cabecalho_terceiro, detalhe, Colunas, 8);
    cabecalho_terceiro.setHeight(14);
    cabecalho_terceiro.addHorizontalLine(QStringLiteral("qrlLinha_Titulos"), 0, 13.5, largura);

    // This is 7 for the first list and 5 for the second; an empty list would make the unsigned
    // subtraction wrap around.
    const std::size_t coluna_saldo = Colunas.size() - 1;
    const ListingColumn &saldo = Colunas[coluna_saldo];
    // totTerceiro starts again with each group, totGeral runs through the report: balances of
    // 2.500 and 1.250 for one third party and 4.000 for the next give 3.750, 4.000 and finally
    // 7.750.
    r.addSum(QStringLiteral("totTerceiro"), Campo_Saldo, TotalScope::Group, &terceiro);
    r.addSum(QStringLiteral("totGeral"), Campo_Saldo);
    Band &rodape_terceiro = terceiro.footer();
    rodape_terceiro.setHeight(7);
    rodape_terceiro.addHorizontalLine(QStringLiteral("qrlLinha_Terceiro"), esquerda[coluna_saldo], 0.5, saldo.width);
    // Starting 42 to the left with a width of 40, the caption ends 2 before the balance; the grand
    // total's caption keeps that gap with 52 and 50.
    rodape_terceiro.addText(QStringLiteral("qrlTotal_Terceiro"), {esquerda[coluna_saldo] - 42, 1.5, 40, 4}, QStringLiteral("Total à Receber: "))
        .setBold(true)
        .setAlignment(kDireita);
    addColumnTotal(rodape_terceiro, QStringLiteral("qrlSaldo_Terceiro"), QStringLiteral("totTerceiro"), esquerda[coluna_saldo], saldo);
    Band &resumo = addTotalsBand(r, largura);
    resumo.addText(QStringLiteral("qrlTotal_Geral"), {esquerda[coluna_saldo] - 52, 2, 50, 4}, QStringLiteral("Total Geral à Receber: "))
        .setBold(true)
        .setAlignment(kDireita);
    addColumnTotal(resumo, QStringLiteral("qrlSaldo_Geral"), QStringLiteral("totGeral"), esquerda[coluna_saldo], saldo);

    Band &rodape = r.pageFooter();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrlLinha_Rodape"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrsData_Hora"), {0, 2, 60, 4}).setExpression([this](const ReportContext &) {
        return QVariant(emissao_.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    });
    rodape.addText(QStringLiteral("qrlPagina"), {largura - 28, 2, 14, 4}, QStringLiteral("Pág.:")).setBold(true).setAlignment(kDireita);
    rodape.addText(QStringLiteral("qrsPagina"), {largura - 13, 2, 13, 4}).setPageNumber(QStringLiteral("%1"));
}

PageModel TrptPR_Posicao_de_Terceiros::Preparar()
{
    // Time, company and title are set before layout(), which evaluates the lambdas; reading the
    // clock once gives all pages the same time.
    emissao_ = vx::now();
    empresa_ = frmMain->Nome_Empresa_Atual;
    qrptPR_Posicao_de_Terceiros.setTitle(Titulo);
    return qrptPR_Posicao_de_Terceiros.layout();
}

void TrptPR_Posicao_de_Terceiros::Visualizar()
{
    ReportPreview janela(Preparar(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
