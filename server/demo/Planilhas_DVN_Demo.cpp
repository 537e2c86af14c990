// The business-volume declaration's demo titles, dated by the day the demo is made: receivable
// titles of last month, already liquidated, of Metalúrgica Gama (who holds an insurer limit)
// with terms of 0, 30, 31, 121 and -3 days, and of the head office's own third party (a
// company of the system) due on issue and at 30 days, so that the CYCRED summary of last month
// shows its bands and kinds of sale.

#include "server/core/Database.h"

#include <QDate>

namespace vx::server {

void createDemo_Planilhas_DVN_Demo(Database &db)
{
    const QDate inicio = QDate::currentDate().addMonths(-1);
    const QDate emissao(inicio.year(), inicio.month(), 5);
    const struct {
        qint64 terceiro;
        int prazo;
        double valor;
    } titulos[] = {{11, 0, 4200.00}, {11, 30, 3150.50}, {11, 31, 2800.00}, {11, 121, 9600.00}, {11, -3, 1250.00}, {3001, 0, 780.00}, {3001, 30, 1900.00}};
    qint64 id = 90401;
    for (const auto &t : titulos) {
        const QString numero = QStringLiteral("%1").arg(id - 90401 + 9401, 8, 10, QLatin1Char('0'));
        db.execute(QStringLiteral("INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo,"
                                  " FI_Parcela_Titulo, Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo,"
                                  " Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario,"
                                  " ID_Empresa_Conta, ID_Conta, Data_Inclusao, ID_Resp_Inclusao, Observacao_Titulo, Nao_Transferir_para_Banco)"
                                  " VALUES (?, 1, 1, ?, ?, ?, '01', '1', ?, ?, ?, 3, ?, 0, 0, 0, 0, 0, 0, '', 1, 2, ?, 1, ?, 'N')"),
                   {Value(id), Value(t.terceiro), Value(t.terceiro), Value(numero), Value(id - 90401 + 9401),
                    Value(emissao.toString(QStringLiteral("yyyy-MM-dd 00:00:00"))),
                    Value(emissao.addDays(t.prazo).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))), Value(t.valor),
                    Value(emissao.toString(QStringLiteral("yyyy-MM-dd 09:00:00"))), Value(QStringLiteral("Venda do mês passado, liquidada"))});
        ++id;
    }
}

} // namespace vx::server
