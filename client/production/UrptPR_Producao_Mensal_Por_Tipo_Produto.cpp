/*
 * Builds and previews a portrait listing of produced quantities with a subtotal per month and a
 * grand total. The constructor fixes the bands, sums and captions; the values that change per
 * printing are read through lambdas. The caller supplies the rows and Periodo, then Visualizar
 * calls Preparar, which refreshes the time, user and company before laying the pages out. The
 * order matters, since the layout prints whatever those members hold at that moment.
 */
#include "client/production/UrptPR_Producao_Mensal_Por_Tipo_Produto.h"

#include "client/production/Producao_Relatorios.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/ReportPreview.h"
#include "platform/system/Clock.h"
#include "platform/widgets/Modal.h"

using namespace vx::report;

namespace Producao_Mensal {

// On the line of the texts beside it.
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;
const QString kToneladas = QStringLiteral("###,###,##0.000");

const std::vector<ListingColumn> kColunas = {
    {QStringLiteral("Ano"), QStringLiteral("Ano"), 14, kDireita},
    {QStringLiteral("Mes"), QStringLiteral("Mês"), 12, kDireita},
    {QStringLiteral("Descricao_SubGrupo_Produto"), QStringLiteral("Tipo de Produto"), 90},
    {QStringLiteral("Qtde_Total_Produzida"), QStringLiteral("Qtde Total Produzida"), 40, kDireita, kToneladas},
};
// Zero-based position of Qtde_Total_Produzida in kColunas. It must follow the column if the list
// is reordered, because the sums, captions and rules below all take their field or position from
// it.
constexpr std::size_t kColuna_Quantidade = 3;

} // namespace Producao_Mensal

TrptPR_Producao_Mensal_Por_Tipo_Produto::TrptPR_Producao_Mensal_Por_Tipo_Produto(QWidget *owner)
    : owner_(owner), rows_(cdsPR_Producao_Mensal_Por_Tipo_Produto)
{
    using namespace Producao_Mensal;
    Report &r = qrptPR_Producao_Mensal_Por_Tipo_Produto;
    r.setTitle(QStringLiteral("Produção Mensal por Tipo de Produto - Somente aplicados ao 1° processo da OP"));
    r.setPageSetup(PageSetup::a4(Orientation::Portrait).setMargins(10, 8, 10, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    // The header receives functions instead of texts because empresa_ and Periodo are still empty
    // while the constructor runs.
    Cabecalho_Relatorio_Producao(r, largura,
                                 {{QStringLiteral("qrlEmpresa"), [this] { return empresa_; }, true},
                                  {QStringLiteral("qrlPeriodo"), [this] { return QStringLiteral("Período: ") + Periodo; }}},
                                 11);

    // The month alone is the key: March of two years, with nothing between, is one group.
    Group &mes = r.addGroup(QStringLiteral("grpMes"));
    mes.setKeyField(QStringLiteral("Mes"));
    const std::vector<double> esquerda = addColumnBands(r, kColunas, largura);
    const ListingColumn &quantidade = kColunas[kColuna_Quantidade];
    // The subtotal restarts when Mes changes between neighbouring rows. March rows of 10.000 and
    // 5.000 from two years, one after the other, print one total of 15.000; an April row between
    // them would give March two separate totals.
    r.addSum(QStringLiteral("totMes"), quantidade.field, TotalScope::Group, &mes);
    r.addSum(QStringLiteral("totGeral"), quantidade.field);
    Band &rodape_mes = mes.footer();
    rodape_mes.setHeight(7);
    rodape_mes.addHorizontalLine(QStringLiteral("qrlLinha_Mes"), esquerda[kColuna_Quantidade], 0.5, quantidade.width);
    rodape_mes.addText(QStringLiteral("qrlTotal_Mes"), {esquerda[kColuna_Quantidade] - 22, 1.5, 20, 4}, QStringLiteral("Total"))
        .setBold(true)
        .setAlignment(kDireita);
    // The geometry is set again so that the number shares the caption's top of 1.5 and height of
    // 4, which keeps both on one line inside the 7-high footer.
    addColumnTotal(rodape_mes, QStringLiteral("qrlQtde_Mes"), QStringLiteral("totMes"), esquerda[kColuna_Quantidade], quantidade)
        .setGeometry({esquerda[kColuna_Quantidade], 1.5, quantidade.width, 4});
    Band &resumo = addTotalsBand(r, largura);
    resumo.addText(QStringLiteral("qrlTotal_Geral"), {esquerda[kColuna_Quantidade] - 32, 2, 30, 4}, QStringLiteral("Total Geral"))
        .setBold(true)
        .setAlignment(kDireita);
    addColumnTotal(resumo, QStringLiteral("qrlQtde_Geral"), QStringLiteral("totGeral"), esquerda[kColuna_Quantidade], quantidade);

    addIssueFooter(r.pageFooter(), largura, emissao_, QStringLiteral("qrlResponsavel"),
                   [this](const ReportContext &) { return QVariant(responsavel_); });
}

PageModel TrptPR_Producao_Mensal_Por_Tipo_Produto::Preparar()
{
    emissao_ = vx::now();
    responsavel_ = Responsavel_Impressao();
    // The company's ID completes the condition, so company 1 is looked up with "ID_Empresa = 1".
    // The name is read again at each call and so follows a change of the current company.
    empresa_ = Select_Generico_Valor_SPR(QStringLiteral("Select Nome_Fantasia_Empresa  From PG_Empresa  Where ID_Empresa = ")
                                         + vx::sqlNumber(frmMain->Empresa_Atual))
                   .trimmed();
    return qrptPR_Producao_Mensal_Por_Tipo_Produto.layout();
}

void TrptPR_Producao_Mensal_Por_Tipo_Produto::Visualizar()
{
    ReportPreview janela(Preparar(), owner_);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    vx::showModal(janela);
}
