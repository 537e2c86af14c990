// The cash-flow demo rows that depend on the day the demo is made: the head office's forecasts
// from today on (Usina Norte's invoice, the payroll, a tax), and a processing run of today in
// the data warehouse over this month and the next for the companies of group 1, with receipts
// and expenses (one description with an apostrophe); the accounting months of this year and
// the next, which the workbook's period offers.

#include "server/core/Database.h"

#include <QDate>

#include <algorithm>

namespace vx::server {

namespace {

Value dia(const QDate &data) { return Value(data.toString(QStringLiteral("yyyy-MM-dd 00:00:00"))); }

} // namespace

void createDemo_Fluxo_Caixa_Demo(Database &db)
{
    const QDate hoje = QDate::currentDate();
    for (int ano : {hoje.year(), hoje.year() + 1})
        for (int mes = 1; mes <= 12; ++mes)
            if (db.query(QStringLiteral("SELECT 1 FROM CT_Ano_Mes WHERE Ano = ? AND Mes = ?"), {}, {Value(qint64(ano)), Value(qint64(mes))})
                    .rows.empty())
                db.execute(QStringLiteral("INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (?, ?, 'S')"),
                           {Value(qint64(ano)), Value(qint64(mes))});

    const QString previsao = QStringLiteral(
        "INSERT INTO FI_Fluxo_Caixa_Previsao (ID_Fluxo_Caixa_Previsao, ID_Empresa, ID_Fluxo_Caixa_Tipo_Lancto, Data_de_Previsao,"
        " Descricao_do_Lancamento, ID_Resp_Incl_Alteracao, Data_Incl_Alteracao, Valor_do_Lancamento, ID_Terceiro, Serie_Documento,"
        " Numero_Documento, Data_de_Emissao) VALUES (?, 1, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)");
    db.execute(previsao, {Value(qint64(1)), Value(qint64(1)), dia(hoje.addDays(10)), Value(), dia(hoje), Value(48500.0),
                          Value(qint64(3)), Value(QStringLiteral("1")), Value(qint64(77120)), dia(hoje.addDays(-5))});
    db.execute(previsao, {Value(qint64(2)), Value(qint64(2)), dia(hoje.addDays(5)), Value(QStringLiteral("Folha de pagamento do mês")),
                          dia(hoje), Value(132000.0), Value(), Value(), Value(), Value()});
    db.execute(previsao, {Value(qint64(3)), Value(qint64(3)), dia(hoje.addDays(20)), Value(QStringLiteral("ICMS a recolher")), dia(hoje),
                          Value(21750.0), Value(), Value(), Value(), Value()});

    // Each line on a few days of this month from today on and of the next month.
    struct Linha {
        const char *empresa, *secao, *descricao;
        int dias[3];
        double valor;
    };
    const Linha linhas[] = {
        {"Vandrelux Matriz", "1 - Receita", "Duplicatas a Receber", {0, 3, 35}, 58200.00},
        {"Vandrelux Filial Sul", "1 - Receita", "Duplicatas a Receber", {3, 12, 40}, 21400.00},
        {"Vandrelux Matriz", "1 - Receita", "Cheques d'Ouro Pré-datados", {1, 12, 45}, 6300.00},
        {"Vandrelux Matriz", "2 - Despesa", "Títulos a Pagar", {2, 3, 38}, 40150.00},
        {"Vandrelux Filial Anchieta", "2 - Despesa", "Folha de Pagamento", {5, 36, 50}, 15800.00},
        {"Vandrelux Matriz", "2 - Despesa", "Impostos", {12, 42, 55}, 9870.00},
    };
    const QDate fim = QDate(hoje.year(), hoje.month(), 1).addMonths(2).addDays(-1);
    for (const Linha &l : linhas)
        for (int d : l.dias)
            db.execute(QStringLiteral("INSERT INTO Vandrelux_DW.DW_Fluxo_Caixa (Nome_Fantasia_Empresa, Data_do_Processamento, Data_Credito_ou_Pagto,"
                                      " Receita_ou_Despesa, Descricao_Receita_ou_Despesa, Valor_Pendente) VALUES (?, ?, ?, ?, ?, ?)"),
                       {Value(QString::fromUtf8(l.empresa)), dia(hoje), dia(std::min(hoje.addDays(d), fim)), Value(QString::fromUtf8(l.secao)),
                        Value(QString::fromUtf8(l.descricao)), Value(l.valor)});
}

} // namespace vx::server
