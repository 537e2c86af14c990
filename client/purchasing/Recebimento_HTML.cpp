/*
 * Builds an HTML page for one goods receipt from three selects: the header with supplier, dates
 * and values, the received items, and the purchase order items those refer to. Linhas_Select_SCO
 * turns each reply into rows of text, and the page code reads the columns by position, so a
 * select's column order and the indexes used on it must change together. A receipt that is not
 * found gives an empty string before the other two selects run. Small helpers escape the texts and
 * format the numbers.
 */
#include "client/purchasing/Recebimento_HTML.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

#include <QDomDocument>

namespace {

// Two decimals for money and three for weights; the three-decimal format also serves the item and
// purchase order quantities.
const QString kHtmlDinheiro = QStringLiteral("###,###,###,##0.00");
const QString kHtmlPeso = QStringLiteral("#####0.000");

// Escaping keeps an ampersand or angle bracket in a description from breaking the table. An index
// past the end gives empty text, so a short row still produces its cell.
QString htmlTexto(const QStringList &l, int i)
{
    return i < l.size() ? l[i].trimmed().toHtmlEscaped() : QString();
}

// A number as the reply gives it (the workstation's decimal comma), null as 0.
QString htmlNumero(const QStringList &l, int i, const QString &Formato)
{
    // A column past the end of the row is handled like an empty one and takes the default of the
    // conversion.
    const QString texto = i < l.size() ? l[i].trimmed() : QString();
    return vx::formatFloat(Formato, vx::strToDecimalDef(texto));
}

// Atributos follows the tag name directly, so it must begin with a blank. Texto is not escaped
// here: callers pass it through htmlTexto or htmlNumero first. Both values go in with one arg
// call, so a %1 inside the text is not taken for a placeholder.
QString htmlCelula(const QString &Texto, const char *Atributos = "")
{
    return QStringLiteral("<td%1>%2</td>").arg(QString::fromLatin1(Atributos), Texto);
}

// A section's title and its table's header row.
QString htmlCabecalho(const QString &Secao, const QStringList &Titulos)
{
    // The table is left open: the caller adds the rows and closes it. Section and titles are
    // inserted unescaped, which suits the fixed texts passed below.
    QString s = QStringLiteral("<br/><br/>") + Secao + QStringLiteral("<br/><table class=\"conteudobase\" border=1><tr>");
    for (const QString &t : Titulos)
        s += QStringLiteral("<th>") + t + QStringLiteral("</th>");
    return s + QStringLiteral("</tr>");
}

} // namespace

std::vector<QStringList> Linhas_Select_SCO(const QString &Sentenca_SQL)
{
    QDomDocument resposta;
    std::vector<QStringList> linhas;
    // A reply that cannot be loaded gives the same empty list as a select without rows.
    if (!Carregar_XML(resposta, Select_Generico_XML_SCO(Sentenca_SQL)))
        return linhas;
    for (QDomElement item = resposta.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        QStringList colunas;
        // Element names are ignored and only their order counts. An element without text still
        // adds an empty string, so the columns after it keep their index.
        for (QDomElement c = item.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            colunas << c.text();
        linhas.push_back(colunas);
    }
    return linhas;
}

QString Montar_HTML_do_Recebimento(int ID_Recebimento)
{
    const QString recebimento = vx::sqlNumber(ID_Recebimento);
    // The left joins keep the receipt when its supplier or payment condition has no row; with
    // inner joins it would be missing and the page would come out empty.
    const std::vector<QStringList> capa = Linhas_Select_SCO(
        QStringLiteral("Select T.Razao_Social, R.Serie_Nota_Fiscal_Receb, R.Nota_Fiscal_Receb, R.Data_Emissao_NF_Receb, R.Data_Chegada_NF_Receb,"
                       " C.Descricao_Resu_Cond_Pagto, IsNull(R.Valor_Seguro_Receb, 0), IsNull(R.Valor_Frete_Receb, 0),"
                       " IsNull(R.Perc_Despesa_Financeira, 0), IsNull(R.Valor_Mercadoria_Receb, 0), IsNull(R.ICMS_Base_Receb, 0),"
                       " IsNull(R.ICMS_Valor_Total_Receb, 0), IsNull(R.Desconto_Valor_Total_Receb, 0), IsNull(R.IPI_Valor_Total_Receb, 0),"
                       " IsNull(R.Valor_Total_NF_Receb, 0), IsNull(R.Peso_Total_Receb, 0)"
                       "  From CO_Recebimento R"
                       "  Left Join PG_Terceiro T on T.ID_Terceiro = R.ID_Terceiro"
                       "  Left Join PG_Condicao_Pagamento C on C.ID_Condicao_Pagamento = R.ID_Condicao_Pagamento"
                       "  Where R.ID_Recebimento = ")
        + recebimento);
    if (capa.empty())
        return QString();
    const QStringList &c = capa.front();
    QString html = QStringLiteral("<html><head><STYLE type=text/css><!--.conteudobase {font:9px Verdana,Arial,Helvetica,sans-serif; color: #333333; "
                                  "text-decoration: none}.conteudobco {font:8px Verdana,Arial,Helvetica,sans-serif; color: #FFFFFF}}--></STYLE>"
                                  "</head><body><br/>Fornecedor: ")
                   + htmlTexto(c, 0) + QStringLiteral("<br/>Série: ") + htmlTexto(c, 1) + QStringLiteral(" - Nota Fiscal: ") + htmlTexto(c, 2)
                   + QStringLiteral("<br/>Data Emissão: ") + htmlTexto(c, 3) + QStringLiteral("<br/>Data Chegada: ") + htmlTexto(c, 4)
                   + QStringLiteral("<br/>Condição Pagamento: ") + htmlTexto(c, 5);
    // These labels run parallel to columns 6 to 14 of the select above: the first takes column 6,
    // the insurance, and the ninth column 14, the invoice total. A label added or moved here needs
    // the same change in the select, and column 15, the weight, must then shift too.
    const char *const valores[] = {"Valor Seguro", "Valor Frete", "Despesa Financeira (%)", "Valor Mercadoria", "Base ICMS",
                                   "Valor ICMS", "Desconto Valor Total", "Valor Total IPI", "Valor Total NF"};
    for (int i = 0; i < int(std::size(valores)); ++i)
        html += QStringLiteral("<br/>") + QString::fromUtf8(valores[i]) + QStringLiteral(": ") + htmlNumero(c, 6 + i, kHtmlDinheiro);
    html += QStringLiteral("<br/>Peso Total: ") + htmlNumero(c, 15, kHtmlPeso);

    html += htmlCabecalho(QStringLiteral("Itens Recebidos"), {QStringLiteral("Item"), QStringLiteral("Lote"), QStringLiteral("Descrição"), QStringLiteral("Quantidade"),
                                                              QStringLiteral("Unid"), QStringLiteral("Unitário"), QStringLiteral("PC")});
    // The lot is shown as its series followed by the number padded to six digits: series A and lot
    // 123 give A000123. The description comes from the lot if there is one, else from the product,
    // else from the line's own text. The lot is looked up in the company that holds the stock, or
    // in the receipt's company when none is given.
    const std::vector<QStringList> itens = Linhas_Select_SCO(
        QStringLiteral("Select I.ID_Recebimento_Item,"
                       " Case When I.Controle_Lote_ID_Lote Is Null Then '' Else RTrim(IsNull(I.Controle_Lote_Serie_Lote, ''))"
                       " + Right('000000' + Convert(varchar, I.Controle_Lote_ID_Lote), 6) End,"
                       " Case When I.Controle_Lote_ID_Lote Is Not Null Then (Select L.Descricao_Lote From CE_Lote L"
                       "  Where L.ID_Empresa = IsNull(I.ID_Empresa_do_Estoque, R.ID_Empresa) and L.Serie_Lote = I.Controle_Lote_Serie_Lote"
                       "  and L.ID_Lote = I.Controle_Lote_ID_Lote)"
                       "  When I.ID_Produto Is Not Null Then (Select P.Descricao_Produto From CE_Produto P Where P.ID_Produto = I.ID_Produto)"
                       "  Else I.Descricao_Compl_Item End,"
                       " IsNull(I.Quantidade_Recebida, 0), I.Codigo_Unidade, IsNull(I.Preco_Unitario_Recebido, 0), IsNull(I.ID_Pedido_Compra, 0),"
                       " IsNull(I.ID_Pedido_Compra_Item, 0)"
                       "  From CO_Recebimento_Item I, CO_Recebimento R  Where I.ID_Recebimento = %1 and R.ID_Recebimento = I.ID_Recebimento"
                       "  Order By I.ID_Recebimento_Item")
            .arg(recebimento));
    for (const QStringList &l : itens) {
        // Columns 0 to 5 are written for each item. Quantities use the three-decimal format, and
        // the unit price has a format of its own that keeps at least two digits before the
        // decimals.
        html += QStringLiteral("<tr>") + htmlCelula(htmlTexto(l, 0), " align=\"center\"") + htmlCelula(htmlTexto(l, 1))
                + htmlCelula(htmlTexto(l, 2), " align=\"left\"") + htmlCelula(htmlNumero(l, 3, kHtmlPeso), " align=\"right\"")
                + htmlCelula(htmlTexto(l, 4), " align=\"center\"")
                + htmlCelula(htmlNumero(l, 5, QStringLiteral("###,###,###,#00.00")), " align=\"right\"");
        // A line without purchase order has one cell fewer.
        if (vx::strToIntDef(l.value(6).trimmed(), 0) > 0)
            html += htmlCelula(htmlTexto(l, 6) + QLatin1Char('/') + htmlTexto(l, 7), " align=\"right\" width=20");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");

    html += htmlCabecalho(QStringLiteral("Pedidos de Compra"), {QStringLiteral("PC/Item"), QStringLiteral("Descrição"), QStringLiteral("PC Fornecedor"), QStringLiteral("Qtde. Solicitada"),
                                                                QStringLiteral("Qtde. Rec. Acumul."), QStringLiteral("Qtde. Pend."), QStringLiteral("Situação")});
    // Exists, not a join, lists a purchase order item once even when two lines of this receipt
    // refer to it. The received quantity is the one accumulated on the order item, not this
    // receipt's alone. Pending is ordered minus received: 100 and 30 give 70, and receiving 110
    // gives -10.
    const std::vector<QStringList> pedidos = Linhas_Select_SCO(
        QStringLiteral("Select P.ID_Pedido_Compra, P.ID_Pedido_Compra_Item, D.Descricao_Produto, P.Nr_Pedido_no_Fornecedor,"
                       " IsNull(P.Quantidade_Pedido, 0), IsNull(P.Qtde_Recebida_Pedido, 0),"
                       " IsNull(P.Quantidade_Pedido, 0) - IsNull(P.Qtde_Recebida_Pedido, 0), S.Descr_CO_Status_Pedido_Item"
                       "  From CO_Pedido_Item P"
                       "  Left Join CE_Produto D on D.ID_Produto = P.ID_Produto"
                       "  Left Join CO_Status_Pedido_Item S on S.ID_CO_Status_Pedido_Item = P.ID_CO_Status_Pedido_Item"
                       "  Where Exists (Select 1 From CO_Recebimento_Item I Where I.ID_Recebimento = %1"
                       "    and I.ID_Pedido_Compra = P.ID_Pedido_Compra and I.ID_Pedido_Compra_Item = P.ID_Pedido_Compra_Item)"
                       "  Order By P.ID_Pedido_Compra, P.ID_Pedido_Compra_Item")
            .arg(recebimento));
    for (const QStringList &l : pedidos) {
        // The supplier's order number is tested after trimming, so one made of blanks also gets
        // the filler cell and the later columns stay under their titles.
        const QString fornecedor = htmlTexto(l, 3);
        html += QStringLiteral("<tr>") + htmlCelula(htmlTexto(l, 0) + QLatin1Char('/') + htmlTexto(l, 1)) + htmlCelula(htmlTexto(l, 2))
                + (fornecedor.isEmpty() ? QStringLiteral("<td> &nbsp </td>") : htmlCelula(fornecedor))
                + htmlCelula(htmlNumero(l, 4, kHtmlPeso), " align=\"right\"") + htmlCelula(htmlNumero(l, 5, kHtmlPeso), " align=\"right\"")
                + htmlCelula(htmlNumero(l, 6, kHtmlPeso), " align=\"right\"") + htmlCelula(htmlTexto(l, 7)) + QStringLiteral("</tr>");
    }
    // Closes the order table, which stays open through the loop, and then the page. With no
    // purchase orders the section still appears with its header row alone.
    return html + QStringLiteral("</table></body></html>");
}
