// Electronic inventories: the snapshot of the lot balances that starts an inventory, and the
// apply's refusal to delete an inventory once it has started (its snapshot and readings
// would be left without it).

#include "server/core/Database.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// An optional restriction of the command: absent, empty or 0 means none.
std::optional<qint64> restricao(CommandContext &ctx, const QString &name)
{
    const std::optional<qint64> valor = ctx.optionalWhole(name);
    return valor && *valor > 0 ? valor : std::nullopt;
}

// "processar_lista_inicial_ce_inventario": copies every positive lot balance of the company
// into the inventory's snapshot, restricted by the lot's owner and by the group and subgroup
// of its product type, and stamps the start with the server's clock. An inventory of another
// company, or one already started, is refused and nothing changes.
QString processarListaInicialCeInventario(CommandContext &ctx)
{
    const qint64 inventario = ctx.whole("id_inventario");
    const qint64 empresa = ctx.whole("id_empresa");
    const std::optional<qint64> proprietario = restricao(ctx, "id_proprietario_lote");
    const std::optional<qint64> grupo = restricao(ctx, "id_grupo_produto");
    const std::optional<qint64> subgrupo = restricao(ctx, "id_subgrupo_produto");

    QString sql = QStringLiteral(
        "INSERT INTO CE_Inventario_Saldo (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Inventario) "
        "SELECT CAST(? AS INTEGER), S.ID_Empresa, S.Serie_Lote, S.ID_Lote, S.ID_Almoxarifado, S.ID_Terceiro, S.Saldo_Atual_Lote "
        "FROM CE_Lote_Saldo S "
        "LEFT JOIN CE_Lote L ON L.ID_Empresa = S.ID_Empresa AND L.Serie_Lote = S.Serie_Lote AND L.ID_Lote = S.ID_Lote "
        "LEFT JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto "
        "LEFT JOIN CE_Tipo_Produto T ON T.ID_Tipo_Produto = P.ID_Tipo_Produto "
        "WHERE S.ID_Empresa = ? AND S.Saldo_Atual_Lote > 0");
    std::vector<Value> args = {Value(inventario), Value(empresa)};
    if (proprietario) {
        sql += QStringLiteral(" AND L.Proprietario_Lote = ?");
        args.push_back(Value(*proprietario));
    }
    if (grupo) {
        sql += QStringLiteral(" AND T.ID_Grupo_Produto = ?");
        args.push_back(Value(*grupo));
    }
    if (subgrupo) {
        sql += QStringLiteral(" AND T.ID_SubGrupo_Produto = ?");
        args.push_back(Value(*subgrupo));
    }

    ctx.transaction([&] {
        const OpenResult registro = ctx.query(
            QStringLiteral("SELECT Data_Inicial FROM CE_Inventario WHERE ID_Inventario = ? AND ID_Empresa = ?"),
            {Value(inventario), Value(empresa)});
        if (registro.rows.empty())
            ctx.refuse(QStringLiteral("Inventário %1 não cadastrado nesta empresa.").arg(inventario));
        if (!registro.rows.front()[0].isNull())
            ctx.refuse(QStringLiteral("Inventário já Iniciado. Processamento Não Permitido!!"));
        ctx.execute(sql, args);
        ctx.execute(QStringLiteral("UPDATE CE_Inventario SET Data_Inicial = ? WHERE ID_Inventario = ? AND Data_Inicial IS NULL"),
                    {dateTimeValue(ctx.serverNow()), Value(inventario)});
    });
    return ctx.acknowledged();
}

// The key of an inventory row as the client read it.
Value chaveInventario(const DeltaRow &row)
{
    for (const auto &[name, value] : row.original)
        if (name.compare(QLatin1String("ID_Inventario"), Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

} // namespace

void registerCommands_Inventario(ServerCore &core)
{
    core.commands().add("SCE", "processar_lista_inicial_ce_inventario", processarListaInicialCeInventario);
    // Only a registered inventory (never started) may be deleted; the stored start decides,
    // not the one the client read.
    core.addDeleteRule(QStringLiteral("CE_Inventario"), [](Database &db, const DeltaRow &row) {
        const Value chave = chaveInventario(row);
        if (chave.isNull())
            return;
        const OpenResult iniciado =
            db.query(QStringLiteral("SELECT COUNT(*) FROM CE_Inventario WHERE ID_Inventario = ? AND Data_Inicial IS NOT NULL"), {},
                     {chave});
        if (!iniciado.rows.empty() && iniciado.rows.front()[0].toInt() > 0)
            throw DatabaseError(QStringLiteral("Inventário já Iniciado. Exclusão Não Permitida!!"));
    });
}

} // namespace vx::server
