/*
 * Builds and prints a list of sales-order deliveries from a select handed in by the caller. The
 * constructor opens the dataset first and then lays out the bands once: the heading through
 * Preparar_Lista_Expedicao, the columns from Colunas, and a closing totals band. The totals are
 * named sums fed from the rows, and the fields in the totals band refer to them by those names.
 * Paginas returns the laid-out pages and Visualizar shows the preview; both set the issue time
 * before they use the report.
 */
#include "client/dispatch/UrptPR_Posicao_de_Pedidos_Sem_Data_Entrega.h"

#include "client/dispatch/UfrmPR_Posicao_de_Pedidos_Sem_Data_Entrega.h"
#include "client/dispatch/UrptPR_Expedicao.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace pv_sem_data_impressao {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// Position matters here: the constructor picks entries 1, 5 and 6 by index to place the totals, so
// inserting or moving a column means changing those indexes too. The first column has its own
// function because it joins two fields, order and item, in one text.
std::vector<ListingColumn> Colunas()
{
    return {
        {QStringLiteral("Numero_de_Pedido"), QStringLiteral("Ped./Item"), 20, Qt::AlignLeft, QString(),
         [](const ReportContext &c) {
             return QVariant(Numero_Pedido_Item(c.value(QStringLiteral("ID_Pedido_Venda")).toLongLong(),
                                                c.value(QStringLiteral("ID_Pedido_Venda_Item")).toLongLong()));
         }},
        {QStringLiteral("Qtde_Pendente_Item"), QStringLiteral("Qtde. Pend."), 20, kDireita, QStringLiteral("0.000")},
        {QStringLiteral("Data_Aprovacao_Diretoria"), QStringLiteral("Data Aprovação"), 24, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("Data_Entrega_Item_PV"), QStringLiteral("Data Entrega"), 22, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("Situacao_PV_Item_Entrega"), QStringLiteral("Situação"), 50},
        {QStringLiteral("Qtde_Reservada"), QStringLiteral("Qtde. Reserv."), 20, kDireita, QStringLiteral("0.000")},
        {QStringLiteral("Nome_Fantasia"), QStringLiteral("Cliente"), 40},
        {QStringLiteral("Descricao_Material_PV"), QStringLiteral("Material Vendido"), 70},
    };
}

} // namespace pv_sem_data_impressao

TrptPR_Posicao_de_Pedidos_Sem_Data_Entrega::TrptPR_Posicao_de_Pedidos_Sem_Data_Entrega(const QString &Sentenca, QWidget *owner)
    : owner_(owner), rows_(cdsVD_Pedido)
{
    using namespace pv_sem_data_impressao;
    Abrir_Tabela(cdsVD_Pedido, QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido"), Sentenca);
    empresa_ = frmMain->Nome_Empresa_Atual;
    Report &r = rptPosicao;
    const double largura = Preparar_Lista_Expedicao(r, rows_, QStringLiteral("Posição de Pedidos de Venda (Entrega Não Confirmada)"),
                                                    empresa_, emissao_);
    const std::vector<ListingColumn> colunas = Colunas();
    const std::vector<double> esquerda = addColumnBands(r, colunas, largura);

    Band &resumo = addTotalsBand(r, largura);
    resumo.addText(QStringLiteral("qrlTotal"), {0, 2, 18, 4}, QStringLiteral("Total:")).setBold(true);
    r.addSum(QStringLiteral("totPendente"), QStringLiteral("Qtde_Pendente_Item"));
    r.addSum(QStringLiteral("totReservada"), QStringLiteral("Qtde_Reservada"));
    // The pending value: each row's pending quantity at its unit price, summed exactly.
    r.addSum(QStringLiteral("totValor"), [](const ReportContext &c) {
        const vx::Decimal valor = c.decimal(QStringLiteral("Qtde_Pendente_Item")) * c.decimal(QStringLiteral("Valor_Unitario_Item_PV"));
        // The product goes back as text, so it does not pass through a binary floating-point
        // number on its way to the sum.
        return QVariant(valor.toString());
    });
    // Each total takes the left edge and the definition of its own column, pending (1) and
    // reserved (5). The value label starts at the edge of column 6, the customer, and its number
    // 30 units further right.
    addColumnTotal(resumo, QStringLiteral("qrsTotal_Pendente"), QStringLiteral("totPendente"), esquerda[1], colunas[1]);
    addColumnTotal(resumo, QStringLiteral("qrsTotal_Reservada"), QStringLiteral("totReservada"), esquerda[5], colunas[5]);
    resumo.addText(QStringLiteral("qrlValor_Acumulado"), {esquerda[6], 2, 30, 4}, QStringLiteral("Valor Acumulado:")).setBold(true);
    resumo.addText(QStringLiteral("qrsValor_Acumulado"), {esquerda[6] + 30, 2, 30, 4})
        .setTotal(QStringLiteral("totValor"))
        .setDisplayFormat(QStringLiteral("#,##0.00"))
        .setAlignment(kDireita)
        .setBold(true);
}

TrptPR_Posicao_de_Pedidos_Sem_Data_Entrega::~TrptPR_Posicao_de_Pedidos_Sem_Data_Entrega()
{
    cdsVD_Pedido.close();
}

PageModel TrptPR_Posicao_de_Pedidos_Sem_Data_Entrega::Paginas()
{
    // Taken at each call, because one report object can be laid out or previewed more than once.
    emissao_ = vx::now();
    return rptPosicao.layout();
}

void TrptPR_Posicao_de_Pedidos_Sem_Data_Entrega::Visualizar()
{
    emissao_ = vx::now();
    preview(rptPosicao, owner_);
}
