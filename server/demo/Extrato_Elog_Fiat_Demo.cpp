// The two invoices of the E-Log Fiat extract demo, dated a few days before the demo is made so
// that the current month's extract lists them (the lots and items are in 565_extrato_elog_fiat.sql).

#include "server/core/Database.h"

#include <QDate>

namespace vx::server {

void createDemo_Extrato_Elog_Fiat_Demo(Database &db)
{
    const QDate hoje = QDate::currentDate();
    // Within the current month even on its first days.
    const QDate emissao = hoje.day() > 2 ? hoje.addDays(-2) : hoje;
    for (const qint64 nota : {5651, 5652})
        db.execute(QStringLiteral("INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento,"
                                  " ID_Condicao_Pagamento, Data_Emissao_NF_Fat) VALUES (1, ?, 1, 5651, 3, 1, ?)"),
                   {Value(nota), Value(emissao.toString(QStringLiteral("yyyy-MM-dd 14:00:00")))});
}

} // namespace vx::server
