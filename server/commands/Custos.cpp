// The monthly costs (CU_Mensal) and their cost-centre rows (CU_Mensal_Centro_Custo): the rules
// every apply of them obeys. Both change only in an available accounting month, and a month
// is not deleted while cost-centre rows still hang on it.

#include "server/commands/Contabilidade_Periodos.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

using contabilidade_periodos::inteiroFinal;

void exigirMesDisponivel(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        return;
    if (!contabilidade_periodos::mesDisponivel(db, inteiroFinal(d, "Ano"), inteiroFinal(d, "Mes")))
        throw DatabaseError(QStringLiteral("Não é possível efetuar a inclusão ou alteração, pois o Ano/Mês Contábil não esta disponível!"));
}

void verificarMensal(Database &db, const DeltaRow &d)
{
    exigirMesDisponivel(db, d);
    if (d.action != DeltaAction::Delete)
        return;
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CU_Mensal_Centro_Custo WHERE ID_Empresa = ? AND Ano = ? AND Mes = ?"), {},
                                  {Value(inteiroOuZero(columnValue(d.original, "ID_Empresa"))), Value(inteiroOuZero(columnValue(d.original, "Ano"))),
                                   Value(inteiroOuZero(columnValue(d.original, "Mes")))});
    if (!r.rows.empty() && r.rows[0][0].toInt() > 0)
        throw DatabaseError(QStringLiteral("Exclusão não permitida. Existem itens vinculados a este registro"));
}

} // namespace

void registerCommands_Custos(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("CU_Mensal"), verificarMensal);
    core.addRowCheck(QStringLiteral("CU_Mensal_Centro_Custo"), exigirMesDisponivel);
}

} // namespace vx::server
