// Usiminas' invoices awaiting receipt (878_recebimento_servicos.sql): 9781 issued ten days before
// today, so the picker of the last 120 days offers it, and 9782 130 days before, so it does not.

#include "server/core/CommandContext.h"
#include "server/core/Database.h"

#include <QDateTime>

namespace vx::server {

void createDemo_Recebimento_Servicos_Demo(Database &db)
{
    const QDate hoje = QDateTime::currentDateTime().date();
    for (const auto &[nota, dias] : {std::pair{9781, 10}, std::pair{9782, 130}})
        db.execute(QStringLiteral("UPDATE CE_Lote SET Data_Emissao_NF_Recebimento = ?, Data_Entrada_Lote = ? WHERE ID_Empresa = 1"
                                  " AND ID_Fornecedor = 3003 AND Nota_Fiscal_Recebimento = ?"),
                   {dateTimeValue(QDateTime(hoje.addDays(-dias), QTime(0, 0))), dateTimeValue(QDateTime(hoje.addDays(1 - dias), QTime(8, 0))),
                    Value(qint64(nota))});
}

} // namespace vx::server
