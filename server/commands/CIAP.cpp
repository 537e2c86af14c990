// The documents of a CIAP movement (LF_CIAP_Movto_Item): a goods receipt a row names belongs to
// the row's company, whoever writes it. A receipt number that names no receipt is refused too.

#include "server/commands/Contabilidade_Periodos.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

using contabilidade_periodos::inteiroFinal;

void verificarDocumentoCIAP(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        return;
    const qint64 recebimento = inteiroFinal(d, "ID_Recebimento");
    if (recebimento <= 0)
        return;
    const OpenResult empresa = db.query(QStringLiteral("SELECT ID_Empresa FROM CO_Recebimento WHERE ID_Recebimento = ?"), {},
                                        {Value(recebimento)});
    if (empresa.rows.empty() || inteiroOuZero(empresa.rows[0][0]) != inteiroFinal(d, "ID_Empresa"))
        throw DatabaseError(QStringLiteral("Aviso de Recebimento não pertencente a empresa atual!"));
}

} // namespace

void registerCommands_CIAP(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("LF_CIAP_Movto_Item"), verificarDocumentoCIAP);
}

} // namespace vx::server
