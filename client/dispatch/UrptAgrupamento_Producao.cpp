/*
 * Builds and prints a production list grouped by product family. The constructor clones the
 * caller's list, sorts the clone and describes the bands once; the rows are read later, when
 * Paginas or Visualizar runs the report. The report then walks the clone, and for each line
 * Carregar_Comprimentos queries the open lengths of the record the clone stands on, which fill the
 * sub-detail under it. Header and footer texts are expressions over the object's fields, so the
 * print time is set before the layout starts.
 */
#include "client/dispatch/UrptAgrupamento_Producao.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace agrupamento_impressao {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
const QString kQtde = QStringLiteral("0.000");

// The order counts: the constructor takes columns 3, 4 and 5 by position to place the length lines
// and the family totals. The widths add up to 272 mm (34+17+20+76+18+18+15+35+17+22) of the 281 mm
// that A4 landscape leaves between 8 mm margins.
std::vector<ListingColumn> Colunas()
{
    return {
        {QStringLiteral("Nome_Fantasia"), QStringLiteral("Cliente"), 34},
        {QStringLiteral("PV_Item"), QStringLiteral("PV/Item"), 17, Qt::AlignLeft, {},
         [](const ReportContext &c) {
             // Joins two fields into one column: order 1234 and item 5 print as "001234/05". The
             // padding is a minimum, so order 1234567 keeps its seven digits, and a null number
             // converts to 0 and prints as zeros.
             return QVariant(QString::number(c.value(QStringLiteral("ID_Pedido_Venda")).toLongLong()).rightJustified(6, QLatin1Char('0'))
                             + QStringLiteral("/")
                             + QString::number(c.value(QStringLiteral("ID_Pedido_Venda_Item")).toLongLong()).rightJustified(2, QLatin1Char('0')));
         }},
        {QStringLiteral("Data_para_Entrega"), QStringLiteral("Data Entrega"), 20, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("Descricao_Material_PV"), QStringLiteral("Descrição do Material Vendido"), 76},
        {QStringLiteral("Quantidade_Reservada_PV"), QStringLiteral("Qtde Reserv."), 18, kDireita, kQtde},
        {QStringLiteral("Quantidade_Pendente"), QStringLiteral("Qtde Pend."), 18, kDireita, kQtde},
        {QStringLiteral("Qtde_Pecas_Item_PV"), QStringLiteral("Qtde Peças"), 15, kDireita},
        {QStringLiteral("Situacao_PV_Item_Entrega"), QStringLiteral("Situação"), 35},
        {QStringLiteral("Entrega_Confirmada"), QStringLiteral("Confirmada"), 17, Qt::AlignHCenter | Qt::AlignVCenter},
        {QStringLiteral("Data_Aprovacao_Diretoria"), QStringLiteral("Data Aprovação"), 22, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
    };
}

// Pieces of a length a live destination, an active separation item or a confirmed reservation's
// lot already covers are no longer open.
QString Pecas_Pendentes()
{
    // Ordered minus delivered pieces, less three sums: 10 ordered, 2 delivered, 3 on live
    // destinations and 1 in reserved lots, with nothing on separation, leave 4. A Sum over no rows
    // is null and would make the whole difference null, hence the IsNull round each term.
    // IsNull(status, 0) Not In (3, 4) keeps orders without a status, which a bare Not In would
    // drop. The text relies on the outer query naming the length table L.
    return QStringLiteral(
        "Cast(IsNull(L.Qtde_Pedido_Item_Compr, 0) - IsNull(L.Qtde_Atendida_Item_Compr, 0)"
        " - IsNull((Select Sum(DC.Qtde_Proc_Item_Compr) From PR_Ordem_Producao_Proc_Item_Destino_Compr DC,"
        " PR_Ordem_Producao_Proc_Item_Destino X, PR_Ordem_Producao_Processo XP Where DC.ID_Ordem_Producao = X.ID_Ordem_Producao"
        " and DC.ID_Ordem_Producao_Processo = X.ID_Ordem_Producao_Processo and DC.ID_Ordem_Producao_Proc_Item = X.ID_Ordem_Producao_Proc_Item"
        " and DC.ID_OP_Proc_Item_Destino = X.ID_OP_Proc_Item_Destino and X.ID_Pedido_Venda = L.ID_Pedido_Venda"
        " and X.ID_Pedido_Venda_Item = L.ID_Pedido_Venda_Item and X.Data_Entrega_Item_PV = L.Data_Entrega_Item_PV"
        " and X.ID_Resp_Cancelamento Is Null and XP.ID_Ordem_Producao = X.ID_Ordem_Producao"
        " and XP.ID_Ordem_Producao_Proc = X.ID_Ordem_Producao_Processo and IsNull(XP.ID_Status_Processo, 0) Not In (3, 4)"
        " and DC.Ordem_Prod_Proc_Item_Compr = L.Comprimento_Pedido_Item), 0)"
        " - IsNull((Select Sum(SC.Qtde_Pecas_Solicitada) From PR_Ordem_Separacao_Item_Compr SC, PR_Ordem_Separacao_Item X,"
        " PR_Ordem_Separacao XO Where SC.ID_Ordem_Separacao = X.ID_Ordem_Separacao and SC.ID_Ordem_Separacao_Item = X.ID_Ordem_Separacao_Item"
        " and X.ID_Pedido_Venda = L.ID_Pedido_Venda and X.ID_Pedido_Venda_Item = L.ID_Pedido_Venda_Item"
        " and X.Data_Entrega_Item_PV = L.Data_Entrega_Item_PV and X.ID_Status_OS_Item = 1"
        " and XO.ID_Ordem_Separacao = X.ID_Ordem_Separacao and IsNull(XO.ID_Status_Ordem_Separacao, 0) Not In (3, 4)"
        " and SC.ID_Ordem_Separacao_Item_Compr = L.Comprimento_Pedido_Item), 0)"
        " - IsNull((Select Sum(LC.Qtde_Tot_Entr_Lote_Compr) From CE_Lote_Comprimento LC, VD_Pedido_Item_Entrega_Reserva R"
        " Where R.ID_Pedido_Venda = L.ID_Pedido_Venda and R.ID_Pedido_Venda_Item = L.ID_Pedido_Venda_Item"
        " and R.Data_Entrega_Item_PV = L.Data_Entrega_Item_PV and R.Reserva_Ativa = 'S' and R.Reserva_Confirm = 'S'"
        " and LC.ID_Empresa = R.ID_Empresa and LC.Serie_Lote = R.Serie_Lote and LC.ID_Lote = R.ID_Lote"
        " and LC.ID_Almoxarifado = R.ID_Almoxarifado and LC.ID_Terceiro = R.ID_Terceiro"
        " and LC.Lote_Comprimento = L.Comprimento_Pedido_Item), 0) as Decimal(18,3))");
}

vx::Decimal Decimal_de(const ReportContext &c, const char *Campo)
{
    return c.value(QString::fromLatin1(Campo)).value<vx::Decimal>();
}

} // namespace agrupamento_impressao

// The expressions and the onMasterRow callback keep this, and the row sources refer to the dataset
// members, so the object must stay at one address for as long as its report is in use. No lengths
// are loaded here; that starts with the layout.
TrptAgrupamento_Producao::TrptAgrupamento_Producao(vx::ClientDataSet &Lista, const QDateTime &Entrega_Inicial,
                                                   const QDateTime &Entrega_Final, QWidget *owner)
    : owner_(owner), inicial_(Entrega_Inicial), final_(Entrega_Final), rows_(cdsAgrupamento_de_Producao),
      comprimentos_(cdsComprimentos_Item_PV)
{
    using namespace agrupamento_impressao;
    // Each family together, so that each gets its own totals; within it, the list's order.
    cdsAgrupamento_de_Producao.cloneCursor(Lista);
    // The first index field must stay the same as the group's key field below. If the two differ,
    // rows of one family can lie apart, and the family would start several groups with partial
    // sums.
    cdsAgrupamento_de_Producao.setIndexFieldNames(
        QStringLiteral("Descricao_Grupo_Produto;Descricao_Material_PV;Data_Entrega_Item_PV;Nome_Fantasia"));
    cdsAgrupamento_de_Producao.first();

    Report &r = qrptAgrupamento_Producao;
    r.setTitle(QStringLiteral("Agrupamento de Produção"));
    r.setPageSetup(PageSetup::a4(Orientation::Landscape).setMargins(8, 8, 8, 8));
    r.setSource(&rows_);
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(18);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 0, largura, 7}, QStringLiteral("Agrupamento de Produção"))
        .setFontSize(12)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addText(QStringLiteral("qrlEmpresa"), {0, 8, largura / 2, 5}).setBold(true).setExpression([](const ReportContext &) {
        return QVariant(frmMain->Nome_Empresa_Atual);
    });
    cabecalho.addText(QStringLiteral("qrlPeriodo"), {largura / 2, 8, largura / 2, 5}).setAlignment(kDireita).setExpression(
        [this](const ReportContext &) {
            if (!inicial_.isValid() || !final_.isValid())
                return QVariant(QString());
            // These are Qt date masks, where MM is the month and mm would be minutes; the masks
            // given to the listing columns write the month as mm. They are not interchangeable.
            return QVariant(inicial_.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ")
                            + final_.toString(QStringLiteral("dd/MM/yyyy")));
        });
    cabecalho.addHorizontalLine(QStringLiteral("qrlLinha_Cabecalho"), 0, 15, largura);

    Group &familia = r.addGroup(QStringLiteral("qrgFamilia"));
    familia.setKeyField(QStringLiteral("Descricao_Grupo_Produto"));
    Band &titulos = familia.header();
    // The 13 mm hold the family name at 1 to 6 mm, then the column captions, then the rule at 12.5
    // mm, so the captions come back with each family header.
    titulos.setHeight(13);
    titulos.addField(QStringLiteral("qrdbDescricao_Grupo_Produto"), {0, 1, largura, 5}, QStringLiteral("Descricao_Grupo_Produto")).setBold(true);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    const std::vector<ListingColumn> colunas = Colunas();
    const std::vector<double> esquerda = addColumns(titulos, detalhe, colunas, 7);
    titulos.addHorizontalLine(QStringLiteral("qrlLinha_Titulos"), 0, 12.5, largura);

    SubDetail &compr = r.addSubDetail(QStringLiteral("qrsdComprimentos"), &comprimentos_);
    // The keys of the query come from the clone's current record and not from the context, so this
    // depends on rows_ walking that same clone. Without the call the sub-detail would not follow
    // the line being printed.
    compr.onMasterRow = [this](const ReportContext &) { Carregar_Comprimentos(); };
    Band &linha = compr.band();
    linha.setHeight(4.5);
    linha.addText(QStringLiteral("qrlComprimento"), {esquerda[3], 0, 70, 4}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Compr.: ") + vx::formatFloat(QStringLiteral("#,##0.00"), Decimal_de(c, "Comprimento_Pedido_Item"))
                        + QStringLiteral(" ") + c.text(QStringLiteral("Codigo_Unidade")).trimmed());
    });
    linha.addText(QStringLiteral("qrlQtde_Pecas"), {esquerda[3] + 72, 0, 40, 4}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Qtde.: ") + vx::formatFloat(QStringLiteral("0"), Decimal_de(c, "Qtde_Pecas_Pendente")));
    });
    linha.addText(QStringLiteral("qrlCod_Material_Cliente"), {esquerda[3] + 114, 0, 90, 4}).setExpression([](const ReportContext &c) {
        return QVariant(QStringLiteral("Cód. Material Cliente: ") + c.text(QStringLiteral("Cod_Mat_Clien_Ped_Item_Compr")).trimmed());
    });

    Band &rodape = familia.footer();
    rodape.setHeight(7);
    rodape.addHorizontalLine(QStringLiteral("qrlLinha_Familia"), 0, 0.5, largura);
    rodape.addText(QStringLiteral("qrlQuantidade_Familia"), {esquerda[3], 1.5, colunas[3].width, 4.5}, QStringLiteral("Quantidade Pendente da Família:"))
        .setBold(true)
        .setAlignment(kDireita);
    // Columns 4 and 5 are the reserved and the pending quantity. The name "tot" plus the field,
    // for example totQuantidade_Pendente, ties the sum to the text that shows it, and the group
    // scope keeps one figure per family. Left edge and width come from the column, so the total
    // stands under the figures it adds.
    for (const std::size_t i : {std::size_t(4), std::size_t(5)}) {
        const ListingColumn &c = colunas[i];
        r.addSum(QStringLiteral("tot") + c.field, c.field, TotalScope::Group, &familia);
        rodape.addText(QStringLiteral("qrsFamilia_") + c.field, {esquerda[i], 1.5, c.width, 4.5})
            .setTotal(QStringLiteral("tot") + c.field)
            .setDisplayFormat(kQtde)
            .setAlignment(kDireita)
            .setBold(true);
    }

    Band &pe = r.pageFooter();
    pe.setHeight(7);
    pe.addHorizontalLine(QStringLiteral("qrlLinha_Rodape"), 0, 0.5, largura);
    pe.addText(QStringLiteral("qrlData_Impressao"), {0, 1.5, 80, 4.5}).setExpression([this](const ReportContext &) {
        return QVariant(emissao_.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    });
    pe.addText(QStringLiteral("qrlPagina"), {largura - 40, 1.5, 40, 4.5}).setPageNumber(QStringLiteral("Pag.: %1")).setAlignment(kDireita);
}

void TrptAgrupamento_Producao::Carregar_Comprimentos()
{
    vx::ClientDataSet &l = cdsAgrupamento_de_Producao;
    const QString pendentes = agrupamento_impressao::Pecas_Pendentes();
    // The pending expression goes in twice, because a Where clause cannot use an alias of the
    // Select list: once as the printed column and once as %5, which keeps lengths with more than 0
    // open. It is joined into the text before arg runs, so it must hold no % markers of its own.
    const QString sql =
        QStringLiteral("Select L.Codigo_Unidade, L.Cod_Mat_Clien_Ped_Item_Compr, L.Comprimento_Pedido_Item, ") + pendentes
        + QStringLiteral(" as Qtde_Pecas_Pendente From VD_Pedido_Item_Comprimento L, VD_Pedido_Item B, VD_Pedido A"
                         " Where L.ID_Pedido_Venda = %1 and L.ID_Pedido_Venda_Item = %2 and L.Data_Entrega_Item_PV = %3"
                         " and B.ID_Pedido_Venda = L.ID_Pedido_Venda and B.ID_Pedido_Venda_Item = L.ID_Pedido_Venda_Item"
                         " and B.ID_Status_Pedido_Item = 1 and A.ID_Pedido_Venda = L.ID_Pedido_Venda and A.ID_Status_Pedido_Venda = 9"
                         " and A.ID_Empresa = %4 and 0 < %5 Order By L.Comprimento_Pedido_Item Desc")
              .arg(vx::sqlNumber(l.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger()),
                   vx::sqlNumber(l.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger()),
                   vx::sqlDate(l.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime().date()),
                   vx::sqlNumber(frmMain->Empresa_Atual), pendentes);
    // The first line opens the dataset through its server and provider names; once it has a
    // connection, later lines just reopen it with the new text.
    if (cdsComprimentos_Item_PV.connection())
        Reabrir_Tabela(cdsComprimentos_Item_PV, sql);
    else
        Abrir_Tabela(cdsComprimentos_Item_PV, QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Entrega"), sql);
}

PageModel TrptAgrupamento_Producao::Paginas()
{
    // Set before the layout, because the footer reads it while the pages are built.
    emissao_ = vx::now();
    return qrptAgrupamento_Producao.layout();
}

void TrptAgrupamento_Producao::Visualizar()
{
    emissao_ = vx::now();
    preview(qrptAgrupamento_Producao, owner_);
}
