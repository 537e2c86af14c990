// Demo rows that depend on the date the demo is made: the accounting years (this one and the
// next, when the accounting demo has not given them) and this year's national holidays,
// applying in every company of the demo.

#include "server/core/Database.h"

#include <QDate>

namespace vx::server {

namespace {

// Easter Sunday (Gregorian calendar, anonymous algorithm).
QDate pascoa(int ano)
{
    const int a = ano % 19, b = ano / 100, c = ano % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int mes = (h + l - 7 * m + 114) / 31, dia = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(ano, mes, dia);
}

} // namespace

void createDemo_Feriados_Demo(Database &db)
{
    const int ano = QDate::currentDate().year();
    for (int a : {ano, ano + 1})
        if (db.query(QStringLiteral("SELECT 1 FROM CT_Ano WHERE Ano = ?"), {}, {Value(qint64(a))}).rows.empty())
            db.execute(QStringLiteral("INSERT INTO CT_Ano (Ano, Disponivel) VALUES (?, 'S')"), {Value(qint64(a))});
    const QDate p = pascoa(ano);
    const std::pair<QDate, const char *> feriados[] = {
        {QDate(ano, 1, 1), "Confraternização Universal"}, {p.addDays(-47), "Carnaval"},
        {p.addDays(-2), "Paixão de Cristo"},              {QDate(ano, 4, 21), "Tiradentes"},
        {QDate(ano, 5, 1), "Dia do Trabalho"},            {p.addDays(60), "Corpus Christi"},
        {QDate(ano, 9, 7), "Independência do Brasil"},    {QDate(ano, 10, 12), "Nossa Senhora Aparecida"},
        {QDate(ano, 11, 2), "Finados"},                   {QDate(ano, 11, 15), "Proclamação da República"},
        {QDate(ano, 11, 20), "Dia da Consciência Negra"}, {QDate(ano, 12, 25), "Natal"},
    };
    for (const auto &[data, nome] : feriados) {
        const Value dia(data.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
        db.execute(QStringLiteral("INSERT INTO PG_Feriado (Feriado_Data, Feriado_Descricao, Feriado_Aplicado_no_Financeiro) VALUES (?, ?, ?)"),
                   {dia, Value(QString::fromUtf8(nome)), Value(QStringLiteral("S"))});
        db.execute(QStringLiteral("INSERT INTO PG_Feriado_Empresa (ID_Empresa, Feriado_Data, Feriado_Aplicado_na_Empresa) "
                                  "SELECT ID_Empresa, ?, 'S' FROM PG_Empresa"),
                   {dia});
    }
}

} // namespace vx::server
