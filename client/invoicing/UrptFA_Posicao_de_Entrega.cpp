/*
 * Prints pending sales order items grouped by customer, as a portrait summary or a landscape
 * detailed form. The base class builds the shared layout, with a flag choosing the columns, and
 * the derived class adds two sub-details under each order line. Nothing here opens cdsVD_Pedido:
 * the caller fills it, then calls Montar_Cabecalho_Report, then Paginas or Visualizar. While the
 * detailed form is laid out, each order line reloads the cursors of lengths and lot positions, and
 * two flags set at that moment steer how the position band is printed.
 */
#include "client/invoicing/UrptFA_Posicao_de_Entrega.h"

#include "client/invoicing/UfrmFA_Posicao_de_Entrega.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/report/Listing.h"
#include "platform/report/Output.h"

using namespace vx::report;

namespace posicao_entrega_impressao {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// Only gathers the row's values; the wording is decided in Situacao_e_Recurso_Posicao_de_Entrega.
// Null ids reach it as 0, because toLongLong turns a null into 0.
QVariant Situacao(const ReportContext &c)
{
    return Situacao_e_Recurso_Posicao_de_Entrega(c.value(QStringLiteral("ID_Ordem_Producao_Em_Fechamento")).toLongLong(),
                                                 c.text(QStringLiteral("ID_Ordem_Producao_e_Recurso")),
                                                 c.value(QStringLiteral("ID_Ordem_Separacao")).toLongLong(),
                                                 c.text(QStringLiteral("Situacao_PV_Item_Entrega")));
}

// The summary has 9 columns totalling 190, within the 194 printable in portrait; the detailed form
// has 11 totalling 273, within the 281 of landscape. Recheck both sums when a width changes, as
// several differ between the two forms.
std::vector<ListingColumn> Colunas(bool Detalhado)
{
    const QString data = QStringLiteral("dd/mm/yyyy");
    const QString qtde = QStringLiteral("#,##0.000");
    std::vector<ListingColumn> c;
    c.push_back({QStringLiteral("PV_Numero_Item"), QStringLiteral("Ped./Item"), 16});
    if (Detalhado)
        c.push_back({QStringLiteral("Data_Entrega_Item_PV"), QStringLiteral("Entrega"), 17, Qt::AlignLeft, data});
    c.push_back({QStringLiteral("Data_para_Entrega"), QStringLiteral("Dt P/Entrega"), 17, Qt::AlignLeft, data});
    c.push_back({QStringLiteral("Descricao_Material_PV"), QStringLiteral("Descrição do Material Vendido"), Detalhado ? 70.0 : 50.0});
    c.push_back({QStringLiteral("Qtde_Pendente_Entrega"), QStringLiteral("Qtde. Pend."), 16, kDireita, qtde});
    c.push_back({QStringLiteral("Quantidade_Pronta"), QStringLiteral("Qtde.Pronta"), 16, kDireita, qtde});
    c.push_back({QStringLiteral("Qtde_Pecas_Item_PV"), QStringLiteral("PÇ. Pend"), 11, kDireita});
    c.push_back({QStringLiteral("Pedido_Compra_Cliente"), Detalhado ? QStringLiteral("Ped. Cliente") : QStringLiteral("P.C. Cliente"), 18});
    if (Detalhado)
        c.push_back({QStringLiteral("Valor_Unitario_Item_PV"), QStringLiteral("Pr. Unit."), 18, kDireita, QStringLiteral("#,##0.00000")});
    c.push_back({QStringLiteral("Codigo_Material_no_Cliente"), QStringLiteral("Cód Mat Cliente"), Detalhado ? 24.0 : 19.0});
    // The text in this column comes from the Situacao function for each row, so the cursor must
    // carry the four fields that function reads.
    c.push_back({QStringLiteral("Situacao_e_Recurso"), QStringLiteral("Situação"), Detalhado ? 50.0 : 27.0, Qt::AlignLeft, QString(), Situacao});
    return c;
}

// The three sums of a group footer or of the summary: labels and values side by side.
void Somas(Band &Faixa, const QString &Sufixo, const QStringList &Rotulos, const QStringList &Totais, double Largura)
{
    Faixa.setHeight(7);
    const double coluna = Largura / 3;
    // Rotulos and Totais are indexed in step with these names, so both need three entries in the
    // order quantity, ready, value. That order also picks the number format: the third entry gets
    // two decimals, the others three.
    const QStringList nomes = {QStringLiteral("Quantidade"), QStringLiteral("Pronta"), QStringLiteral("Valor")};
    for (int i = 0; i < 3; ++i) {
        // The suffix keeps names distinct between the bands: qrlQuantidade_Grupo in the customer
        // footer, qrlQuantidade_Total in the summary.
        Faixa.addText(QStringLiteral("qrl%1_%2").arg(nomes[i], Sufixo), {coluna * i, 1.5, 48, 4}, Rotulos[i]).setBold(true);
        Faixa.addText(QStringLiteral("qrs%1_%2").arg(nomes[i], Sufixo), {coluna * i + 48, 1.5, 30, 4})
            .setTotal(Totais[i])
            .setDisplayFormat(i == 2 ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0.000"))
            .setAlignment(kDireita)
            .setBold(true);
    }
}

// Value still to be delivered on one row: 12.5 pending at 3.20 adds 40 to the sums. It uses the
// pending quantity, not the ready one. The summary form prints no unit price, yet its rows still
// need Valor_Unitario_Item_PV for this.
QVariant Valor_Pendente(const ReportContext &c)
{
    // Handed on as text, so the decimal product is not turned into a double here.
    return QVariant((c.decimal(QStringLiteral("Qtde_Pendente_Entrega")) * c.decimal(QStringLiteral("Valor_Unitario_Item_PV"))).toString());
}

} // namespace posicao_entrega_impressao

// The public constructor always gives the summary; the detailed layout can be requested only by a
// derived class, through the protected constructor.
TrptFA_Posicao_de_Entrega::TrptFA_Posicao_de_Entrega(QWidget *owner) : TrptFA_Posicao_de_Entrega(owner, false) {}

// The form is chosen by a parameter and not by a virtual method, because a virtual call made while
// the base is being constructed would not reach the derived class.
TrptFA_Posicao_de_Entrega::TrptFA_Posicao_de_Entrega(QWidget *owner, bool Detalhado) : owner_(owner), rows_(cdsVD_Pedido)
{
    using namespace posicao_entrega_impressao;
    Report &r = rptPosicao;
    const QString titulo = Detalhado ? QStringLiteral("Posição Detalhada de Pedidos de Venda por Cliente")
                                     : QStringLiteral("Posição de Pedidos de Venda por Cliente");
    r.setTitle(titulo);
    r.setPageSetup(PageSetup::a4(Detalhado ? Orientation::Landscape : Orientation::Portrait).setMargins(8, 8, 8, 8));
    r.setSource(&rows_);
    // 210 - 16 = 194 in portrait and 297 - 16 = 281 in landscape; the header and group items below
    // are sized from it.
    const double largura = r.pageSetup().printableRect().width();

    Band &cabecalho = r.pageHeader();
    cabecalho.setHeight(16);
    // Read at layout time, so the name may be set after construction, by Montar_Cabecalho_Report.
    cabecalho.addText(QStringLiteral("lbNome_Empresa"), {0, 1, largura - 30, 6}).setFontSize(11).setBold(true).setExpression(
        [this](const ReportContext &) { return QVariant(nome_Empresa_); });
    cabecalho.addText(QStringLiteral("qrlPagina"), {largura - 30, 1, 30, 5})
        .setPageNumber(QStringLiteral("Pág.: %1"))
        .setAlignment(kDireita);
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 8, largura, 6}, titulo)
        .setFontSize(11)
        .setBold(true)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    cabecalho.addHorizontalLine(QStringLiteral("qrlLinha_Cabecalho"), 0, 15, largura);

    // Per customer, in the window's order: a customer whose lines are apart gets two groups.
    Group &cliente = r.addGroup(QStringLiteral("qrgCliente"));
    // The break is on the id and not on the printed name, so two customers sharing a trade name
    // stay apart. Ids arriving as 10, 10, 7, 10 make three groups, two of them for customer 10,
    // each with its own subtotal.
    cliente.setKeyField(QStringLiteral("ID_Terceiro"));
    Band &titulos = cliente.header();
    titulos.setHeight(13);
    titulos.addText(QStringLiteral("qrlCliente"), {0, 1, 15, 5}, QStringLiteral("Cliente:")).setBold(true);
    titulos.addField(QStringLiteral("qrdbNome_Fantasia"), {15, 1, largura - 15, 5}, QStringLiteral("Nome_Fantasia")).setBold(true);
    Band &detalhe = r.detail();
    detalhe.setHeight(5);
    // Column titles go into the group header, not the page header, so they are printed again for
    // each customer; the matching fields go into the detail band.
    addColumns(titulos, detalhe, Colunas(Detalhado), 7);
    titulos.addHorizontalLine(QStringLiteral("qrlLinha_Titulos"), 0, 12.5, largura);

    // Group sums cover one customer group. The names given here are the keys that Somas passes to
    // setTotal, so they have to match the list in the call below.
    r.addSum(QStringLiteral("totGrupo_Quantidade"), QStringLiteral("Qtde_Pendente_Entrega"), TotalScope::Group, &cliente);
    r.addSum(QStringLiteral("totGrupo_Pronta"), QStringLiteral("Quantidade_Pronta"), TotalScope::Group, &cliente);
    r.addSum(QStringLiteral("totGrupo_Valor"), Valor_Pendente, TotalScope::Group, &cliente);
    Somas(cliente.footer(), QStringLiteral("Grupo"),
          {QStringLiteral("Quantidade Acumulada:"), QStringLiteral("Quantidade Pronta Acumulada:"), QStringLiteral("Valor Acumulado:")},
          {QStringLiteral("totGrupo_Quantidade"), QStringLiteral("totGrupo_Pronta"), QStringLiteral("totGrupo_Valor")}, largura);

    // The same three figures without a group, for the summary band. They are summed from the rows
    // themselves, so a customer split into two groups is still counted correctly.
    r.addSum(QStringLiteral("totQuantidade"), QStringLiteral("Qtde_Pendente_Entrega"));
    r.addSum(QStringLiteral("totPronta"), QStringLiteral("Quantidade_Pronta"));
    r.addSum(QStringLiteral("totValor"), Valor_Pendente);
    Somas(r.summary(), QStringLiteral("Total"),
          {QStringLiteral("Qtde. Total Acumulada"), QStringLiteral("Qtde. Pronta Acumulada:"), QStringLiteral("Valor Total Acumulado:")},
          {QStringLiteral("totQuantidade"), QStringLiteral("totPronta"), QStringLiteral("totValor")}, largura);
}

TrptFA_Posicao_de_Entrega::~TrptFA_Posicao_de_Entrega()
{
    cdsVD_Pedido.close();
}

// Has to run before the pages are laid out, otherwise the header prints without a company name;
// neither Paginas nor Visualizar calls it.
void TrptFA_Posicao_de_Entrega::Montar_Cabecalho_Report()
{
    nome_Empresa_ = frmMain->Nome_Empresa_Atual;
}

PageModel TrptFA_Posicao_de_Entrega::Paginas()
{
    return rptPosicao.layout();
}

// Previews the report as it stands, with the rows and header values already set.
void TrptFA_Posicao_de_Entrega::Visualizar()
{
    preview(rptPosicao, owner_);
}

// ---- The detailed form ----

TrptFA_Posicao_de_Entrega_Detalhado::TrptFA_Posicao_de_Entrega_Detalhado(QWidget *owner)
    : TrptFA_Posicao_de_Entrega(owner, true), posicoes_(cdsDetalhe_Posicao), comprimentos_(cdsVD_Pedido_Item_Comprimento)
{
    using posicao_entrega_impressao::kDireita;
    // The base constructor has already built the page header, customer group and totals in this
    // report; only the sub-details are added here.
    Report &r = rptPosicao;

    SubDetail &compr = r.addSubDetail(QStringLiteral("qrsdComprimentos"), &comprimentos_);
    // This one hook loads both cursors, the lengths and the positions, so it hangs on the
    // sub-detail added first. Swapping the two sub-details without moving it would risk printing
    // positions left from the previous order line.
    compr.onMasterRow = [this](const ReportContext &) { Abrir_Sub_Detalhes(); };
    Band &c = compr.band();
    c.setHeight(4.5);
    c.addText(QStringLiteral("qrlComprimento"), {20, 0, 22, 4}, QStringLiteral("Comprimento:")).setBold(true);
    c.addField(QStringLiteral("qrdbComprimento_Pedido_Item"), {42, 0, 22, 4}, QStringLiteral("Comprimento_Pedido_Item")).setAlignment(kDireita);
    c.addText(QStringLiteral("qrlQtde_Pendente"), {68, 0, 20, 4}, QStringLiteral("Qtde Pend:")).setBold(true);
    c.addField(QStringLiteral("qrdbQtde_Pendente"), {88, 0, 22, 4}, QStringLiteral("Qtde_Pendente"))
        .setDisplayFormat(QStringLiteral("#,##0.000"))
        .setAlignment(kDireita);
    c.addText(QStringLiteral("qrlCod_Mat_Clien"), {114, 0, 36, 4}, QStringLiteral("Código Mat. Cliente:")).setBold(true);
    c.addField(QStringLiteral("qrdbCod_Mat_Clien_Ped_Item_Compr"), {150, 0, 50, 4}, QStringLiteral("Cod_Mat_Clien_Ped_Item_Compr"));

    // The items use almost the whole landscape width: the last field ends at 251 + 30 = 281, so a
    // new item needs room taken from the others.
    SubDetail &pos = r.addSubDetail(QStringLiteral("qrsdPosicoes"), &posicoes_);
    Band &p = pos.band();
    p.setHeight(5);
    p.addHorizontalLine(QStringLiteral("qrlLinha_Posicao"), 20, 0.2, 240);
    p.addText(QStringLiteral("qrlLote"), {20, 0.5, 10, 4}, QStringLiteral("Lote: ")).setBold(true);
    p.addField(QStringLiteral("qrdbNumero_de_Lote"), {30, 0.5, 18, 4}, QStringLiteral("Numero_de_Lote"));
    p.addText(QStringLiteral("qrlLocalizacao"), {49, 0.5, 8, 4}, QStringLiteral("Loc:")).setBold(true);
    p.addField(QStringLiteral("qrdbLocalizacao"), {57, 0.5, 30, 4}, QStringLiteral("Localizacao"));
    p.addText(QStringLiteral("qrlQuantidade"), {88, 0.5, 11, 4}, QStringLiteral("Qtde.:")).setBold(true);
    p.addField(QStringLiteral("qrdbQuantidade"), {99, 0.5, 20, 4}, QStringLiteral("Quantidade"))
        .setDisplayFormat(QStringLiteral("#,##0.000"))
        .setAlignment(kDireita);
    p.addText(QStringLiteral("qrlPosicao"), {121, 0.5, 15, 4}, QStringLiteral("Posição: ")).setBold(true);
    p.addField(QStringLiteral("qrdbPosicao"), {136, 0.5, 62, 4}, QStringLiteral("Posicao"));
    p.addText(QStringLiteral("qrlPecas"), {199, 0.5, 11, 4}, QStringLiteral("Peças:")).setBold(true);
    p.addField(QStringLiteral("qrdbQtde_Pecas_Liberada"), {210, 0.5, 12, 4}, QStringLiteral("Qtde_Pecas_Liberada")).setAlignment(kDireita);
    p.addText(QStringLiteral("qrlInclusao"), {223, 0.5, 28, 4}, QStringLiteral("Inclusão OP/OS: ")).setBold(true);
    p.addField(QStringLiteral("qrdbData_Inclusao"), {251, 0.5, 30, 4}, QStringLiteral("Data_Inclusao"))
        .setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // The same band items serve every row, so each visibility is set both ways on every call; only
    // hiding them would leave them hidden for later rows.
    p.beforePrint = [this](BandEvent &e) {
        // A line over the first position that follows a lengths block only.
        e.band.shape(QStringLiteral("qrlLinha_Posicao")).setVisible(tem_Comprimentos_ && primeira_Posicao_);
        // Cleared after the line above has used it. For an order line with lengths and three lots,
        // the rule is drawn over the first lot only; without lengths it is not drawn at all.
        primeira_Posicao_ = false;
        // Hides the caption when there is no piece count, so that "Peças:" does not stand beside a
        // blank.
        e.band.text(QStringLiteral("qrlPecas")).setVisible(!e.context.value(QStringLiteral("Qtde_Pecas_Liberada")).isNull());
        // Switches the caption only; the date field next to it is not touched here.
        e.band.text(QStringLiteral("qrlInclusao")).setVisible(e.context.value(QStringLiteral("Data_para_Entrega")).isNull());
    };
}

TrptFA_Posicao_de_Entrega_Detalhado::~TrptFA_Posicao_de_Entrega_Detalhado()
{
    // Closes the two cursors owned by this class; the base destructor runs afterwards and closes
    // cdsVD_Pedido.
    cdsDetalhe_Posicao.close();
    cdsVD_Pedido_Item_Comprimento.close();
}

void TrptFA_Posicao_de_Entrega_Detalhado::Montar_Cabecalho_Report()
{
    TrptFA_Posicao_de_Entrega::Montar_Cabecalho_Report();
    // A blank index leaves the rows in the order they came in. An index that does not keep each
    // customer's rows together splits that customer into several groups, because the group breaks
    // on every change of ID_Terceiro.
    if (!Indice_do_Relatorio.trimmed().isEmpty())
        cdsVD_Pedido.setIndexFieldNames(Indice_do_Relatorio);
}

// Runs once per order line during layout and sends two queries each time, so 100 lines cost 200
// queries.
void TrptFA_Posicao_de_Entrega_Detalhado::Abrir_Sub_Detalhes()
{
    // The order, item and delivery date come from the current row of cdsVD_Pedido, so this is
    // valid only while the report stands on that row.
    const int pedido = int(cdsVD_Pedido.fieldByName(QStringLiteral("ID_Pedido_Venda"))->asInteger());
    const int item = int(cdsVD_Pedido.fieldByName(QStringLiteral("ID_Pedido_Venda_Item"))->asInteger());
    // The time of day is dropped; both statements receive a plain date.
    const QDate entrega = cdsVD_Pedido.fieldByName(QStringLiteral("Data_Entrega_Item_PV"))->asDateTime().date();
    // Each cursor still holds the previous order line's rows and is closed before it is opened
    // with the new statement.
    cdsDetalhe_Posicao.close();
    Abrir_Tabela(cdsDetalhe_Posicao, QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva"),
                 Montar_SQL_Posicao_de_Entrega(frmMain->Empresa_Atual, pedido, item, entrega));
    cdsVD_Pedido_Item_Comprimento.close();
    Abrir_Tabela(cdsVD_Pedido_Item_Comprimento, QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Comprimento"),
                 Montar_SQL_Comprimentos_Item_PV(pedido, item, entrega));
    // Can be set only after the lengths are open. Together with the flag below it tells the
    // position band whether a separating line is due, and both must be renewed for every order
    // line.
    tem_Comprimentos_ = !cdsVD_Pedido_Item_Comprimento.isEmpty();
    primeira_Posicao_ = true;
}
