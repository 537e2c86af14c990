// The lengths ordered on a delivery date of a sales order item (VD_Pedido_Item_Comprimento):
// who writes them in which status of the order (the apply's row check). Only a product sold in
// several lengths (subgroup 5 or 6) whose item has no length of its own takes them.

#include "server/commands/Vendas.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"
#include "domain/Codes.h"

namespace vx::server {

namespace {

// Judges one applied row of an order item's lengths at a time: returning lets the row through and
// a thrown DatabaseError refuses it. The check first reads the order's status and issuer, which
// settle a delete at once. An insert or change goes on through its own columns, the rule for the
// order's status, the item with its product, and last the delivery date it hangs on. The SQL in
// these functions only reads; storing the row is left to the apply.
const QString kComprimentoProdutoRecusado =
    QStringLiteral("Produto com Comprimento cadastrado ou Produto selecionado \rnão pode possuir Comprimentos diversos");

Value comprimentoValor(const NamedValues &valores, const char *coluna)
{
    // A column the row does not carry and a column carried as null both come back as null. Where
    // the difference matters, the update path asks writtenColumns instead.
    const Value *v = columnValue(valores, coluna);
    return v ? *v : Value();
}

// A delivery date of an apply's row as the server stores it (the day at midnight).
Value comprimentoDia(const Value &valor)
{
    // Only the first ten characters count, so "2024-05-10 14:30" gives 2024-05-10 at midnight.
    // Text in another layout, such as "10/05/2024", gives null, which equals no stored date in the
    // query that uses it.
    const QDate dia = QDate::fromString(valor.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    return dia.isValid() ? dateTimeValue(QDateTime(dia, QTime(0, 0))) : Value();
}

// Zero is a value here: "0" counts as filled, while null and blanks do not.
bool comprimentoVazio(const Value &v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// A delete: in a not finalised order by its issuer; past it with behaviour 53, never once the
// order admits no change (5, 10).
void comprimentoExigirExclusao(Database &db, int status, bool emissor)
{
    if (status == 1) {
        if (!emissor)
            throw DatabaseError(
                QStringLiteral("Somente o responsável pela inclusão pode excluir Comprimentos no Pedido de Venda ainda Não Finalizado!"));
        return;
    }
    // Tested before the behaviour, so holding 53 does not open these two statuses. Every status
    // other than 1, 5 and 10 is decided by the behaviour alone.
    if (status == 5 || status == 10)
        throw DatabaseError(QStringLiteral("Pedido de Venda em status que impede alteração!"));
    if (!sessionHoldsBehaviour(db, domain::Comportamento::Alterar_PV_Aprovados))
        throw DatabaseError(QStringLiteral("Somente é permitida a exclusão de Comprimentos em Pedidos de Venda Não Finalizados"));
}

// An insert or change: in a not finalised order by its issuer, in an approved one with
// behaviour 53 and the change record held; never in another status.
void comprimentoExigirAlteracao(Database &db, const Value &pedido, int status, bool emissor)
{
    switch (status) {
    case 1:
        if (!emissor)
            throw DatabaseError(QStringLiteral("Somente o responsável pela inclusão do PV pode alterar itens em PV Não Finalizados!"));
        return;
    case domain::Status_Pedido_Venda::Aprovado:
        if (!sessionHoldsBehaviour(db, domain::Comportamento::Alterar_PV_Aprovados))
            throw DatabaseError(QStringLiteral("Usuário não possui acesso para alterar Pedidos de Venda já Aprovados!"));
        // The result is not used, so this call can stop the row only by throwing.
        Exigir_Registro_Alteracao_PV(db, pedido.toInt());
        return;
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
        throw DatabaseError(QStringLiteral("Pedido de Venda em status que impede alteração!"));
    // Takes the statuses not listed above, 2 to 4 among them. It refuses just as the group before
    // it does; only the message differs.
    default:
        throw DatabaseError(QStringLiteral("Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados ou Aprovados!"));
    }
}

void verificarComprimentoPedidoItem(Database &db, const DeltaRow &d)
{
    if (!requestSession().entidade)
        return; // the server's own call
    const bool insercao = d.action == DeltaAction::Insert;
    // An insert has only new values, while a change or delete is found by the key it was read
    // with. The order whose status counts is therefore the one that already holds the row.
    const NamedValues &chave = insercao ? d.values : d.original;
    const Value pedido = comprimentoValor(chave, "ID_Pedido_Venda");
    const OpenResult capa = db.query(
        QStringLiteral("SELECT ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = ?"), {}, {pedido});
    if (capa.rows.empty())
        throw DatabaseError(QStringLiteral("Pedido de Venda %1 não encontrado.").arg(pedido.toInt()));
    const int status = int(capa.rows[0][0].toInt());
    const bool emissor = capa.rows[0][1].toInt() == requestSession().entidade;
    // A delete is judged by the order alone; the item, the product and the delivery date are not
    // read for it.
    if (d.action == DeltaAction::Delete) {
        comprimentoExigirExclusao(db, status, emissor);
        return;
    }
    const QStringList gravadas = writtenColumns(d);
    if (!insercao && gravadas.isEmpty())
        return;
    if (insercao) {
        for (const char *c : {"Comprimento_Pedido_Item", "Qtde_Pedido_Item_Compr", "Codigo_Unidade", "ID_Empresa"})
            if (comprimentoVazio(comprimentoValor(d.values, c)))
                throw DatabaseError(QStringLiteral("Todos os campos obrigatórios devem ser preenchidos."));
        // Null and any form of zero pass, so a "0.00" sent as a default is accepted and "2.5" is
        // refused.
        const Value atendida = comprimentoValor(d.values, "Qtde_Atendida_Item_Compr");
        if (!atendida.isNull() && atendida.toString().trimmed().toDouble() != 0)
            throw DatabaseError(QStringLiteral("A quantidade atendida de um Comprimento é gravada somente pelo servidor."));
    } else {
        // The checks below look up the item and date of the original key, so a new key would go
        // unchecked. A length changes date along with its delivery row, through the UPDATE in
        // verificarEntregaPedidoItem.
        for (const char *c : {"ID_Pedido_Venda", "ID_Pedido_Venda_Item", "Data_Entrega_Item_PV"})
            if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
                throw DatabaseError(QStringLiteral("O Comprimento não muda de Pedido, Item nem Data de Entrega."));
        if (gravadas.contains(QStringLiteral("Qtde_Atendida_Item_Compr"), Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("A quantidade atendida de um Comprimento é gravada somente pelo servidor."));
        // Only the columns written are tested: a change of the quantity alone need not repeat the
        // length or the unit.
        for (const char *c : {"Comprimento_Pedido_Item", "Qtde_Pedido_Item_Compr", "Codigo_Unidade"})
            if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive) && comprimentoVazio(comprimentoValor(d.values, c)))
                throw DatabaseError(QStringLiteral("Todos os campos obrigatórios devem ser preenchidos."));
    }
    comprimentoExigirAlteracao(db, pedido, status, emissor);
    const Value item = comprimentoValor(chave, "ID_Pedido_Venda_Item");
    // The LEFT JOINs keep the item's row when its product or product type is missing. The subgroup
    // is then null, and the row is refused for its product and not as an item not found.
    const OpenResult linhaItem =
        db.query(QStringLiteral("SELECT I.ID_Status_Pedido_Item, I.Comprimento_PV, T.ID_SubGrupo_Produto FROM VD_Pedido_Item I "
                                "LEFT JOIN CE_Produto P ON P.ID_Produto = I.ID_Produto "
                                "LEFT JOIN CE_Tipo_Produto T ON T.ID_Tipo_Produto = P.ID_Tipo_Produto "
                                "WHERE I.ID_Pedido_Venda = ? AND I.ID_Pedido_Venda_Item = ?"),
                 {}, {pedido, item});
    if (linhaItem.rows.empty())
        throw DatabaseError(QStringLiteral("Item %1 do Pedido de Venda %2 não encontrado.").arg(item.toInt()).arg(pedido.toInt()));
    const Row &r = linhaItem.rows[0];
    if (!r[0].isNull() && r[0].toInt() != 1)
        throw DatabaseError(QStringLiteral("Somente itens ativos de PV podem ser modificados!"));
    const bool comprimentoProprio = !r[1].isNull() && r[1].toString().trimmed().toDouble() > 0;
    const qint64 subgrupo = r[2].isNull() ? 0 : r[2].toInt();
    // Subgroup 5 with Comprimento_PV null or 0 passes; subgroup 5 with 6.5 is refused, and so is
    // subgroup 4 whatever its length.
    if (comprimentoProprio || (subgrupo != 5 && subgrupo != 6))
        throw DatabaseError(kComprimentoProdutoRecusado);
    // The delivery row must already be stored when its lengths are checked, so a new date has to
    // be written before them.
    const OpenResult entrega =
        db.query(QStringLiteral("SELECT ID_Status_PV_Item_Entrega FROM VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = ? "
                                "AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ?"),
                 {}, {pedido, item, comprimentoDia(comprimentoValor(chave, "Data_Entrega_Item_PV"))});
    if (entrega.rows.empty())
        throw DatabaseError(QStringLiteral("Data de Entrega do Comprimento não encontrada."));
    // A null status counts as active, as it does for the item above.
    if (!entrega.rows[0][0].isNull() && entrega.rows[0][0].toInt() != 1)
        throw DatabaseError(QStringLiteral("Somente Datas de Entrega ativas podem ser modificadas!"));
}

} // namespace

void registerCommands_Vendas_Comprimentos(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("VD_Pedido_Item_Comprimento"), verificarComprimentoPedidoItem);
}

} // namespace vx::server
