// Demo rows that depend on the day the demo is made: the open titles of the customer
// Metalúrgica Gama (root 55667788) in both companies, overdue, due today and to fall due, and
// one settled title that the financial history report leaves out.

#include "server/core/Database.h"

#include <QDate>

namespace vx::server {

void createDemo_Terceiro_Historico(Database &db)
{
    const QDate hoje = QDate::currentDate();
    struct Titulo {
        qint64 id, empresa, terceiro, especie, status;
        int emissao, vencimento; // days from today
        const char *titulo, *juros, *multa;
    };
    const Titulo titulos[] = {
        {440001, 1, 11, 1, 1, -75, -45, "12500", "312.5", "250"},
        {440002, 2, 4401, 2, 1, -50, -20, "8300", "83", "166"},
        {440003, 1, 11, 1, 1, -30, 0, "6400", "0", "0"},
        {440004, 1, 11, 8, 1, -10, 20, "9750", "0", "0"},
        {440005, 2, 4401, 1, 1, -5, 35, "4200", "0", "0"},
        {440006, 1, 11, 1, 3, -90, -60, "0", "0", "0"},
    };
    for (const Titulo &t : titulos)
        db.execute(QStringLiteral("INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Terceiro, ID_Especie_Titulo, ID_Status_Titulo,"
                                  " Data_Emissao, Data_Vencimento, Titulo_Saldo, Juros_Saldo, Multa_Saldo)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {Value(t.id), Value(t.empresa), Value(t.terceiro), Value(t.especie), Value(t.status),
                    Value(hoje.addDays(t.emissao).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))),
                    Value(hoje.addDays(t.vencimento).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))),
                    Value(QString::fromLatin1(t.titulo)), Value(QString::fromLatin1(t.juros)), Value(QString::fromLatin1(t.multa))});
}

} // namespace vx::server
