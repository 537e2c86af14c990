// The lots of Usina Norte in transit (877_recebimento_relatorios.sql) entered stock five and
// twelve days before today, so that the list of the last 30 days always shows them.

#include "server/core/CommandContext.h"
#include "server/core/Database.h"

#include <QDateTime>

namespace vx::server {

void createDemo_Recebimento_Relatorios_Demo(Database &db)
{
    const QDate hoje = QDateTime::currentDateTime().date();
    for (const auto &[lote, dias] : {std::pair{8771, 5}, std::pair{8772, 12}})
        db.execute(QStringLiteral("UPDATE CE_Lote SET Data_Entrada_Lote = ? WHERE ID_Empresa = 1 AND Serie_Lote = 'A' AND ID_Lote = ?"),
                   {dateTimeValue(QDateTime(hoje.addDays(-dias), QTime(10, 0))), Value(qint64(lote))});
}

} // namespace vx::server
