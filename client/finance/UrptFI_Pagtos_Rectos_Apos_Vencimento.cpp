/*
 * Lays out and prints the list of titles settled after their due date. The constructor fixes the
 * layout once: page, company group, columns, and sums derived from the same column list. The data
 * come later: Sentenca joins the fixed select with the four public conditions,
 * Buscar_Dados_Para_o_Relatorio runs it into the dataset that the report reads through rows_, and
 * Visualizar only previews what is loaded. So the conditions must be set before the search, and
 * the search run before the preview.
 */
#include "client/finance/UrptFI_Pagtos_Rectos_Apos_Vencimento.h"

#include "client/finance/UrptFI_Relatorio_de_Titulos.h"
#include "client/shell/Abrir_Tabela.h"

#include "platform/report/Listing.h"
#include "platform/report/Output.h"
#include "platform/system/Clock.h"

using namespace vx::report;

namespace Pagtos_Apos_Vencimento {

// Besides formatting, this mask marks the columns to be totalled: the constructor compares each
// column's displayFormat with it. A money column given another mask loses its sums.
const QString kValor = QStringLiteral("###,###,##0.00");
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

} // namespace Pagtos_Apos_Vencimento

// The beforePrint callback keeps this, so the object must stay at its address while the report is
// in use.
TrptFI_Pagtos_Rectos_Apos_Vencimento::TrptFI_Pagtos_Rectos_Apos_Vencimento(QWidget *owner)
    : owner_(owner), rows_(cdsTitulos_Pagos_Recebidos_Posterior_Vencimento)
{
    using namespace Pagtos_Apos_Vencimento;
    Report &r = qrptFI_PagtoRecto_Apos_Vencto;
    const double largura =
        Pagina_de_Listagem_Financeira(r, rows_, QStringLiteral("Relatório de Pagamentos/Recebimentos Efetuados Posterior ao Vencimento"));

    Group &empresa = r.addGroup(QStringLiteral("qrgEmpresa"));
    // A group starts where the key changes, so the rows must come sorted by company, as the Order
    // By of Sentenca gives. Unsorted, one company would be split over several groups and totals.
    empresa.setKeyField(QStringLiteral("ID_Empresa")).setNewPage(true);
    Band &cab_empresa = empresa.header().setHeight(6);
    cab_empresa.addField(QStringLiteral("qrdbRazao_Social_Empresa"), {0, 1, largura, 4.5}, QStringLiteral("Razao_Social_Empresa")).setBold(true).setFontSize(9);
    // Percentual already comes multiplied by 100 from the select. Dias_em_Atraso has no mask,
    // which keeps it out of the sums. The widths add up to 259 and have to stay within largura
    // when a column is added or widened.
    const std::vector<ListingColumn> colunas = {
        {QStringLiteral("Data_Vencimento"), QStringLiteral("Vencimento"), 15, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("Data_Pagamento"), QStringLiteral("Pagamento"), 15, Qt::AlignLeft, QStringLiteral("dd/mm/yyyy")},
        {QStringLiteral("Dias_em_Atraso"), QStringLiteral("D.A."), 9, Qt::AlignRight},
        {QStringLiteral("Titulo_Valor"), QStringLiteral("Valor"), 22, kDireita, kValor},
        {QStringLiteral("Percentual"), QStringLiteral("% Mensal"), 16, kDireita, QStringLiteral("0.00%")},
        {QStringLiteral("Razao_Social"), QStringLiteral("Terceiro"), 62},
        {QStringLiteral("Numero_Titulo"), QStringLiteral("Título"), 22},
        {QStringLiteral("Titulo_Valor_Pago"), QStringLiteral("Valor Pago"), 22, kDireita, kValor},
        {QStringLiteral("Juros_Valor_Pago"), QStringLiteral("Juros Pagos"), 18, kDireita, kValor},
        {QStringLiteral("Multa_Valor_Pago"), QStringLiteral("Multa Paga"), 18, kDireita, kValor},
        {QStringLiteral("Descr_Especie_Titulo"), QStringLiteral("Espécie do Título"), 40},
    };
    Band &titulos = cab_empresa.addChild(QStringLiteral("qrbCabecalho_Colunas"), 5.5);
    r.detail().setHeight(4);
    // One left position per column, in the order of colunas; the totals use the same index to
    // stand under their column.
    const std::vector<double> esquerdas = addColumns(titulos, r.detail(), colunas, 0.5);
    titulos.addHorizontalLine(QStringLiteral("qrsColunas"), 0, 5, largura);

    // The same five sums per company and for the whole report.
    const auto somas = [&](Band &banda, const QString &prefixo, const QString &rotulo, TotalScope escopo, Group *grupo) {
        banda.setHeight(7);
        banda.addHorizontalLine(QStringLiteral("qrsTotal_") + prefixo, 0, 0.5, largura);
        banda.addText(QStringLiteral("qrlTotal_") + prefixo, {0, 1.5, 40, 4}, rotulo).setBold(true);
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            const QString &campo = colunas[i].field;
            // Percentual has its own mask and is let in by field name; with the four kValor
            // columns that makes five sums.
            const bool percentual = campo == QLatin1String("Percentual");
            if (colunas[i].displayFormat != kValor && !percentual)
                continue;
            // The prefix keeps the two scopes apart: Titulo_Valor becomes Empresa_Titulo_Valor and
            // Geral_Titulo_Valor, and the total item refers to its sum by that name.
            const QString nome = prefixo + QLatin1Char('_') + campo;
            r.addSum(nome, campo, escopo, grupo);
            addColumnTotal(banda, QStringLiteral("qrl") + nome, nome, esquerdas[i], colunas[i], percentual ? QStringLiteral("#,##0.00%") : kValor);
        }
    };
    somas(empresa.footer(), QStringLiteral("Empresa"), QStringLiteral("Total por Empresa:"), TotalScope::Group, &empresa);
    somas(r.summary(), QStringLiteral("Geral"), QStringLiteral("Total Geral:"), TotalScope::Report, nullptr);
    addIssueFooter(r.pageFooter(), largura, emissao_, QStringLiteral("qrlImpresso_por"), [](const ReportContext &) { return QVariant(); });
    // The time is taken when printing starts, not here, since the object may be built well before.
    r.beforePrint = [this](Report &, bool) { emissao_ = vx::now(); };
}

// The conditions go before the Order By and can use the aliases T, R, S, E and D. D is chosen
// first, as the write-off movement with the lowest ID_Movimento, and only then tested for status
// and date: a title whose first one fails is left out even if a later one would pass. Each paid
// amount comes from the first line where it is above zero, while Percentual adds up interest and
// fine over the write-offs. Example: 30.00 on a title of 1,000.00, 15 days late, is 3 / 15 * 30 =
// 6 per month.
QString TrptFI_Pagtos_Rectos_Apos_Vencimento::Sentenca() const
{
    // The payment lines are those of the write-off movements (manual, treasury, bank return): the
    // title's inclusion, also a line of it, is no payment. The monthly rate divides by the value and
    // the days late: either being zero gives no rate rather than a failed select. The conditions
    // follow the status, each beginning "   and ".
    return QStringLiteral(
               "Select T.ID_Titulo, T.ID_Empresa, E.Razao_Social_Empresa, T.FI_Numero_Titulo + '/' + T.FI_Parcela_Titulo As Numero_Titulo,"
               " S.Descr_Especie_Titulo, T.Data_Vencimento, D.Data_do_Movimento As Data_Pagamento,"
               " DateDiff(day, T.Data_Vencimento, D.Data_do_Movimento) As Dias_em_Atraso, R.Razao_Social, T.Titulo_Valor, T.Juros_Valor, T.Multa_Valor,"
               " (Select Top 1 X.Titulo_Valor_Pago From FI_Movimento_Item_Titulo X Inner Join FI_Movimento W On W.ID_Movimento = X.ID_Movimento"
               "   Where X.ID_Titulo = T.ID_Titulo and W.ID_Tipo_Movimento In (4, 6, 7) and X.Titulo_Valor_Pago > 0"
               "   Order By X.ID_Movimento, X.ID_Movimento_Item) As Titulo_Valor_Pago,"
               " (Select Top 1 X.Juros_Valor_Pago From FI_Movimento_Item_Titulo X Inner Join FI_Movimento W On W.ID_Movimento = X.ID_Movimento"
               "   Where X.ID_Titulo = T.ID_Titulo and W.ID_Tipo_Movimento In (4, 6, 7) and X.Juros_Valor_Pago > 0"
               "   Order By X.ID_Movimento, X.ID_Movimento_Item) As Juros_Valor_Pago,"
               " (Select Top 1 X.Multa_Valor_Pago From FI_Movimento_Item_Titulo X Inner Join FI_Movimento W On W.ID_Movimento = X.ID_Movimento"
               "   Where X.ID_Titulo = T.ID_Titulo and W.ID_Tipo_Movimento In (4, 6, 7) and X.Multa_Valor_Pago > 0"
               "   Order By X.ID_Movimento, X.ID_Movimento_Item) As Multa_Valor_Pago,"
               " Case When (Select Sum(IsNull(X.Juros_Valor_Pago, 0) + IsNull(X.Multa_Valor_Pago, 0)) From FI_Movimento_Item_Titulo X"
               "             Inner Join FI_Movimento W On W.ID_Movimento = X.ID_Movimento"
               "             Where X.ID_Titulo = T.ID_Titulo and W.ID_Tipo_Movimento In (4, 6, 7)) > 0"
               "        and T.Titulo_Valor <> 0 and DateDiff(day, T.Data_Vencimento, D.Data_do_Movimento) <> 0"
               "      Then ((Select Sum(IsNull(X.Juros_Valor_Pago, 0) + IsNull(X.Multa_Valor_Pago, 0)) From FI_Movimento_Item_Titulo X"
               "             Inner Join FI_Movimento W On W.ID_Movimento = X.ID_Movimento"
               "             Where X.ID_Titulo = T.ID_Titulo and W.ID_Tipo_Movimento In (4, 6, 7)) * 100 / T.Titulo_Valor)"
               "           / DateDiff(day, T.Data_Vencimento, D.Data_do_Movimento) * 30"
               " End As Percentual"
               "  From FI_Titulo T"
               "  Inner Join PG_Terceiro R On R.ID_Terceiro = T.ID_Terceiro"
               "  Inner Join FI_Especie_Titulo S On S.ID_Especie_Titulo = T.ID_Especie_Titulo"
               "  Inner Join PG_Empresa E On E.ID_Empresa = T.ID_Empresa"
               "  Inner Join FI_Movimento D On D.ID_Movimento = (Select Top 1 X.ID_Movimento From FI_Movimento_Item_Titulo X"
               "   Inner Join FI_Movimento W On W.ID_Movimento = X.ID_Movimento"
               "   Where X.ID_Titulo = T.ID_Titulo and W.ID_Tipo_Movimento In (4, 6, 7) Order By X.ID_Movimento, X.ID_Movimento_Item)"
               " Where D.ID_Status_Movimento = 2"
               "   and D.Data_do_Movimento > T.Data_Vencimento"
               "   and T.ID_Status_Titulo = 3") +
           Sentenca_SQL_Filiais + Sentenca_SQL_Datas + Sentenca_SQL_Especie_Titulo + Sentenca_SQL_Terceiro +
           QStringLiteral(" Order By T.ID_Empresa, R.Razao_Social, T.ID_Titulo, T.Data_Vencimento");
}

void TrptFI_Pagtos_Rectos_Apos_Vencimento::Buscar_Dados_Para_o_Relatorio()
{
    // The first search names the server and provider; later ones only change the select. Sentenca
    // is built anew each time, so changed conditions take effect.
    if (cdsTitulos_Pagos_Recebidos_Posterior_Vencimento.active())
        Reabrir_Tabela(cdsTitulos_Pagos_Recebidos_Posterior_Vencimento, Sentenca());
    else
        Abrir_Tabela(cdsTitulos_Pagos_Recebidos_Posterior_Vencimento, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), Sentenca());
}

// Fetches nothing: without a prior search there are no rows to show.
void TrptFI_Pagtos_Rectos_Apos_Vencimento::Visualizar() { preview(qrptFI_PagtoRecto_Apos_Vencto, owner_); }
