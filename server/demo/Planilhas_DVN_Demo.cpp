// The business-volume declaration's demo rows, dated by the day the demo is made. Receivable
// titles of last month, already liquidated: of Metalúrgica Gama (who holds an insurer limit)
// with terms of 0, 30, 31, 121 and -3 days, of Estampados Zeta (insurer limit) at 45 days, of
// the head office's own third party (a company of the system) due on issue and at 30 days, of
// Laminados Kappa (refused by the insurer) and Trefilados Ômega (no insurer limit) at 30 days,
// so that the CYCRED summary of last month shows its bands and kinds of sale. Last month's
// invoices on credit of the southern branch of Metalúrgica Gama (its number 123), of Estampados
// Zeta and of Laminados Kappa for the invoice-by-invoice declaration and the customers' last purchase; the head office's own
// third party holds a credit limit, so the limits report lists the company of the system too.

#include "server/core/Database.h"

#include <QDate>

namespace vx::server {

void createDemo_Planilhas_DVN_Demo(Database &db)
{
    const QDate inicio = QDate::currentDate().addMonths(-1);
    const QDate emissao(inicio.year(), inicio.month(), 5);
    const auto dia = [](const QDate &d, const char *hora) { return Value(d.toString(QStringLiteral("yyyy-MM-dd ")) + QLatin1String(hora)); };
    const struct {
        qint64 id, terceiro;
        int prazo;
        double valor;
    } titulos[] = {{90401, 11, 0, 4200.00},    {90402, 11, 30, 3150.50},  {90403, 11, 31, 2800.00},    {90404, 11, 121, 9600.00},
                   {90405, 11, -3, 1250.00},   {90406, 3001, 0, 780.00},  {90407, 3001, 30, 1900.00},  {93511, 93502, 45, 5400.00},
                   {93512, 93503, 30, 2100.00}, {93513, 93501, 30, 1650.00}};
    for (const auto &t : titulos) {
        const qint64 documento = t.id < 93500 ? t.id - 90401 + 9401 : t.id;
        const QString numero = QStringLiteral("%1").arg(documento, 8, 10, QLatin1Char('0'));
        db.execute(QStringLiteral("INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo,"
                                  " FI_Parcela_Titulo, Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo,"
                                  " Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario,"
                                  " ID_Empresa_Conta, ID_Conta, Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)"
                                  " VALUES (?, 1, 1, ?, ?, ?, '01', '1', ?, ?, ?, 3, ?, 0, 0, 0, 0, 0, 0, '', 1, 2, ?, 1, ?, 'N')"),
                   {Value(t.id), Value(t.terceiro), Value(t.terceiro), Value(numero), Value(documento), dia(emissao, "00:00:00"),
                    dia(emissao.addDays(t.prazo), "00:00:00"), Value(t.valor), dia(emissao, "09:00:00"),
                    Value(QStringLiteral("Venda do mês passado, liquidada"))});
    }
    const struct {
        qint64 serie, nota, empresa, terceiro;
        int dia;
        double valor;
    } notas[] = {{2, 123, 2, 4401, 8, 7300.00}, {1, 124, 1, 93502, 10, 5400.00}, {1, 125, 1, 93503, 15, 2100.00}};
    for (const auto &n : notas) {
        const QDate data(inicio.year(), inicio.month(), n.dia);
        db.execute(QStringLiteral("INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie,"
                                  " Data_Inclusao_NF_Fat, Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, Data_Saida_NF_Fat, ID_Responsavel_Frete,"
                                  " Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada,"
                                  " NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, NFE_Tipo_de_Emissao)"
                                  " VALUES (?, ?, ?, ?, 15000, 2, ?, ?, 1, ?, 1, ?, ?, 3, '5101', 'N', 'N', 'N', 'N', 1)"),
                   {Value(n.serie), Value(n.nota), Value(n.empresa), Value(n.terceiro), dia(data, "08:00:00"), dia(data, "00:00:00"), dia(data, "14:00:00"), Value(n.valor),
                    Value(n.valor)});
    }
    db.execute(QStringLiteral("UPDATE PG_Terceiro SET Limite_de_Credito = 25000.00 WHERE ID_Terceiro = 3001"));
}

} // namespace vx::server
