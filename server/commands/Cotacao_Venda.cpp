// Sales quotations: a quotation is changed or deleted only while it is open (status 1); the
// cancellation and the sales order made from it move it on through their commands.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

const int kCotacao_Aberta = 1;

void verificarCotacaoVenda(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Insert)
        return;
    const Value *id = columnValue(d.original, "ID_Cotacao_Venda");
    if (!id)
        return; // the apply refuses a row without its key
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Cotacao_Venda FROM VD_Cotacao WHERE ID_Cotacao_Venda = ?"), {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    if (atual.rows[0][0].toInt() == kCotacao_Aberta)
        return;
    throw DatabaseError(d.action == DeltaAction::Delete ? QStringLiteral("Cotação em status que impede a exclusão!")
                                                        : QStringLiteral("Cotação em status que impede a alteração!"));
}

} // namespace

void registerCommands_Cotacao_Venda(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("VD_Cotacao"), verificarCotacaoVenda);
}

} // namespace vx::server
