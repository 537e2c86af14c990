/*
 * Gives the production windows a shared lot number expression and two checks on orders and
 * processes. The lot number comes from the stock area's function, while the checks each run one
 * select and convert its text reply to a number. Nothing here changes data.
 */
#include "client/production/Producao_Sql.h"

#include "client/shell/Select_Generico.h"
#include "client/stock/Inventario_Eletronico.h"

#include "platform/format/SqlValue.h"

QString Numero_de_Lote_Producao(const QString &Serie, const QString &ID_Lote)
{
    // One expression for the lot number everywhere: the stock area's.
    return Inventario_Eletronico::Numero_de_Lote(Serie, ID_Lote);
}

// An order that isn't found gives an empty reply, which toInt turns into 0.
int Retornar_Status_Ordem_Producao(int ID_Ordem_Producao)
{
    return Select_Generico_Valor_SPR(QStringLiteral("Select ID_Status_Ordem_Producao  From PR_Ordem_Producao  Where ID_Ordem_Producao = ")
                                     + vx::sqlNumber(ID_Ordem_Producao))
        .trimmed()
        .toInt();
}

// Counts the process row itself under all the conditions at once, so a process that doesn't exist
// is not cancellable either. Receipts and expeditions whose status is 3 don't stand in the way;
// one with another status does.
bool Verificar_Processo_Cancelavel(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc)
{
    const QString ordem = vx::sqlNumber(ID_Ordem_Producao);
    const QString processo = vx::sqlNumber(ID_Ordem_Producao_Proc);
    // Each marker appears three times and arg fills every occurrence, which keeps the subqueries
    // on the same order and process.
    return Select_Generico_Valor_SPR(
               QStringLiteral("Select Count(*)  From PR_Ordem_Producao_Processo A  Where A.ID_Ordem_Producao = %1"
                              "    and A.ID_Ordem_Producao_Proc = %2    and A.ID_Pedido_Compra Is Null"
                              "    and Not Exists (Select 1 From PR_Ordem_Producao_Receb R Where R.ID_Ordem_Producao = %1"
                              "    and R.ID_Ordem_Producao_Proc = %2    and R.ID_Status_OP_Receb <> 3)"
                              "    and Not Exists (Select 1 From PR_Expedicao E Where E.ID_Ordem_Producao = %1"
                              "    and E.ID_Ordem_Producao_Proc = %2    and E.ID_Status_Expedicao <> 3)")
                   .arg(ordem, processo))
               .trimmed()
               .toLongLong()
           > 0;
}
