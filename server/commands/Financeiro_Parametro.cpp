// The finance parameters' row: the holders of behaviour 122 change the minimum days of the
// remittance batches (their column row) but not the fingerprint switch, which stays with the
// others; a new row of theirs keeps the switch off.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"

namespace vx::server {

namespace {

void verificarParametroFinanceiro(Database &db, const DeltaRow &d)
{
    if (!requestSession().entidade || d.action == DeltaAction::Delete)
        return;
    if (!sessionHoldsBehaviour(db, domain::Comportamento::Dias_Minimos_para_Bordero))
        return;
    bool muda = writtenColumns(d).contains(QStringLiteral("Verificacao_Impressao_Digital"), Qt::CaseInsensitive);
    if (muda && d.action == DeltaAction::Insert) {
        const Value *v = columnValue(d.values, "Verificacao_Impressao_Digital");
        muda = v && v->toString().trimmed() != QLatin1String("N");
    }
    if (muda)
        throw DatabaseError(QStringLiteral("A Verificação de Impressão Digital não é alterada por quem altera os Dias Mínimos para Borderô."));
}

} // namespace

void registerCommands_Financeiro_Parametro(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("FI_Parametro"), verificarParametroFinanceiro);
}

} // namespace vx::server
