// The destinations of a cutting plan (the production module): the deletion of a destination
// with its lengths and the child lot planned for it, the numbering of a new destination another
// workstation numbered first, and the rights of every change of a destination or of its lengths.

#include "server/commands/Lote_Producao.h"
#include "server/commands/Producao_Plano.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace producao_destino {


const QString kChaveDestino = QStringLiteral("ID_Ordem_Producao = ? AND ID_Ordem_Producao_Processo = ? AND ID_Ordem_Producao_Proc_Item = ? "
                                             "AND ID_OP_Proc_Item_Destino = ?");

// "excluir_op_proc_item_destino": the destination, its lengths and its child lot while that lot
// never held stock, in one transaction; refused while a live production or purchase receipt
// refers to it. Empty reply when done.
QString excluirDestino(CommandContext &ctx)
{
    const std::vector<Value> chave{Value(ctx.whole("id_ordem_producao")), Value(ctx.whole("id_ordem_producao_processo")),
                                   Value(ctx.whole("id_ordem_producao_proc_item")), Value(ctx.whole("id_op_proc_item_destino"))};
    ctx.transaction([&] {
        const OpenResult r = ctx.queryLocking(
            QStringLiteral("SELECT ID_Empresa, Serie_Lote_Filho, ID_Lote_Filho FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ") + kChaveDestino,
            chave);
        if (r.rows.empty() || (ctx.hasSession() && inteiroOuZero(r.rows[0][0]) != ctx.company()))
            ctx.refuse(QStringLiteral("Destino %4 do plano %3 do processo %2 da ordem de produção %1 não encontrado.")
                           .arg(chave[0].toInt())
                           .arg(chave[1].toInt())
                           .arg(chave[2].toInt())
                           .arg(chave[3].toInt()));
        const qint64 empresa = inteiroOuZero(r.rows[0][0]);
        const QString serie = r.rows[0][1].toString().trimmed();
        const qint64 lote = inteiroOuZero(r.rows[0][2]);
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Receb_Item I JOIN PR_Ordem_Producao_Receb R "
                                      "ON R.ID_Ordem_Producao_Receb = I.ID_Ordem_Producao_Receb WHERE R.ID_Ordem_Producao = ? "
                                      "AND R.ID_Ordem_Producao_Proc = ? AND I.ID_Ordem_Producao_Proc_Item = ? "
                                      "AND I.ID_OP_Proc_Item_Destino = ? AND COALESCE(R.ID_Status_OP_Receb, 0) <> 3"),
                       chave))
            ctx.refuse(QStringLiteral("Exclusão não permitida! Processo vinculado a Recebimento!!!"));
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Item R JOIN CO_Recebimento C ON C.ID_Recebimento = R.ID_Recebimento "
                                      "JOIN CO_Pedido_Item I ON I.ID_Pedido_Compra = R.ID_Pedido_Compra "
                                      "AND I.ID_Pedido_Compra_Item = R.ID_Pedido_Compra_Item WHERE I.ID_Ordem_Producao = ? "
                                      "AND I.ID_OrdProd_Processo = ? AND I.ID_OrdProd_Proc_Item = ? AND I.ID_OP_Proc_Item_Destino = ? "
                                      "AND COALESCE(C.ID_Status_Recebimento, 0) <> 3"),
                       chave))
            ctx.refuse(QStringLiteral("Exclusão não permitida! Processo vinculado a Recebimento!!!"));
        for (const char *tabela : {"PR_Ordem_Producao_Proc_Item_Destino_Compr", "PR_Ordem_Producao_Proc_Item_Destino"})
            ctx.execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabela) + QStringLiteral(" WHERE ") + kChaveDestino, chave);
        // A child lot that held stock or moved stays; the destination goes all the same.
        if (serie.size() == 1 && lote > 0 && separacao_item::impedimentoLote(ctx, empresa, serie, lote).isEmpty())
            separacao_item::retirarLote(ctx, empresa, serie, lote);
    });
    return {};
}

// A new destination whose number is taken meanwhile takes the next free one (the number is
// unique across plans, so the next free number is above every destination's).
void numerarDestino(Database &db, DeltaRow &d)
{
    if (d.action != DeltaAction::Insert)
        return;
    for (auto &[nome, valor] : d.values) {
        if (nome.compare(QLatin1String("ID_OP_Proc_Item_Destino"), Qt::CaseInsensitive) != 0 || valor.isNull())
            continue;
        const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*), (SELECT MAX(M.ID_OP_Proc_Item_Destino) FROM PR_Ordem_Producao_Proc_Item_Destino M) "
                                                     "FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_OP_Proc_Item_Destino = ?"),
                                      {}, {valor});
        if (!r.rows.empty() && inteiroOuZero(r.rows[0][0]) > 0)
            valor = Value(inteiroOuZero(r.rows[0][1]) + 1);
    }
}

void verificarDestino(Database &db, const DeltaRow &d)
{
    producao_processo::verificarMudancaDoPlano(db, d, "ID_Ordem_Producao_Processo");
}

} // namespace producao_destino

void registerCommands_Producao_Destino(ServerCore &core)
{
    using namespace producao_destino;
    core.commands().add("SPR", "excluir_op_proc_item_destino", excluirDestino);
    core.addRowFix(QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino"), numerarDestino);
    core.addRowCheck(QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino"), verificarDestino);
    core.addRowCheck(QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino_Compr"), verificarDestino);
}

} // namespace vx::server
