// The cancellation demo's invoices are dated by the day the demo is made: 16200 and 16202
// today (the demo user, as issuer, may cancel them), 16201 yesterday (only the responsible);
// the accounting months of both days are open, as a cancellation asks.

#include "server/core/Database.h"

#include <QDate>

namespace vx::server {

void createDemo_Cancelamento_NF_Demo(Database &db)
{
    const QDate hoje = QDate::currentDate();
    const auto datar = [&](qint64 numero, const QDate &dia) {
        const QString d = dia.toString(QStringLiteral("yyyy-MM-dd"));
        db.execute(QStringLiteral("UPDATE FA_Nota_Fiscal SET Data_Emissao_NF_Fat = ?, Data_Inclusao_NF_Fat = ?, Data_Saida_NF_Fat = ?"
                                  " WHERE ID_Serie = 1 AND ID_Nota_Fiscal = ?"),
                   {Value(d + QStringLiteral(" 00:00:00")), Value(d + QStringLiteral(" 08:00:00")), Value(d + QStringLiteral(" 10:00:00")),
                    Value(numero)});
        db.execute(QStringLiteral("UPDATE FI_Titulo SET Data_Emissao = ? WHERE ID_Empresa = 1 AND Numero_Documento = ? AND ID_Especie_Titulo = 1"),
                   {Value(d + QStringLiteral(" 00:00:00")), Value(numero)});
    };
    datar(16200, hoje);
    datar(16201, hoje.addDays(-1));
    datar(16202, hoje);
    for (const QDate &dia : {hoje, hoje.addDays(-1)})
        if (db.query(QStringLiteral("SELECT 1 FROM CT_Ano_Mes WHERE Ano = ? AND Mes = ?"), {}, {Value(qint64(dia.year())), Value(qint64(dia.month()))})
                .rows.empty())
            db.execute(QStringLiteral("INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (?, ?, 'S')"),
                       {Value(qint64(dia.year())), Value(qint64(dia.month()))});
}

} // namespace vx::server
