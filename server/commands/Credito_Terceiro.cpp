// The assignment lists of a third party: the sales destinations allowed for a customer in a
// company, the purchase origins allowed for a supplier, and the banks through which the titles
// of a CNPJ root may go in collection batches. Each command adds ("inserir" True) or removes
// ("inserir" False) one entry.

#include "server/commands/Terceiro.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "True" adds, "False" removes (the words in any case; -1 and 0 are taken too).
bool inserir(CommandContext &ctx)
{
    const QString t = ctx.text(QStringLiteral("inserir")).trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == QLatin1String("-1"))
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
        return false;
    ctx.refuseValue(QStringLiteral("inserir"));
}

// The expiry of an assignment. The client sends its empty date edit as the zero date
// (30/12/1899); that, an empty element or a missing one is no expiry (NULL), never an expiry
// in the past.
Value dataExpiracao(CommandContext &ctx)
{
    const QString nome = QStringLiteral("data_expiracao");
    if (ctx.text(nome).trimmed().isEmpty())
        return Value();
    const std::optional<QDateTime> data = ctx.optionalDate(nome);
    if (!data || data->date() <= QDate(1899, 12, 30))
        return Value();
    return dateTimeValue(data->date().startOfDay());
}

// "S" or "N"; anything else is refused.
QString simNao(CommandContext &ctx, const QString &nome)
{
    const QString t = ctx.text(nome).trimmed().toUpper();
    if (t != QLatin1String("S") && t != QLatin1String("N"))
        ctx.refuseValue(nome);
    return t;
}

void exigirTerceiro(CommandContext &ctx, qint64 terceiro)
{
    if (!ctx.exists("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Terceiro = ?", {Value(terceiro)}))
        ctx.refuse(QStringLiteral("Terceiro %1 não encontrado.").arg(terceiro));
}

// "update_pg_destino_venda_terceiro": "id_empresa", "id_destino_venda", "id_terceiro"; to add,
// also "observacao_ou_justificativa", "data_expiracao", "id_resp_incl_alteracao" and
// "destino_padrao_do_terceiro", stamped with the server's time. A customer has one default
// destination in a company.
QString updatePgDestinoVendaTerceiro(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg("id_empresa");
    const qint64 destino = ctx.whole("id_destino_venda");
    const qint64 terceiro = ctx.whole("id_terceiro");
    const std::vector<Value> chave = {Value(empresa), Value(terceiro), Value(destino)};
    exigirTerceiroDaEmpresa(ctx, terceiro);
    if (!inserir(ctx)) {
        ctx.transaction([&] {
            ctx.execute("DELETE FROM PG_Destino_Venda_Terceiro WHERE ID_Empresa = ? AND ID_Terceiro = ? AND ID_Destino_Venda = ?",
                        chave);
        });
        return ctx.acknowledged();
    }
    const Value expiracao = dataExpiracao(ctx);
    const qint64 responsavel = ctx.actingUser("id_resp_incl_alteracao");
    const QString padrao = simNao(ctx, QStringLiteral("destino_padrao_do_terceiro"));
    exigirTerceiro(ctx, terceiro);
    if (!ctx.exists("SELECT COUNT(*) FROM PG_Destino_Venda WHERE ID_Empresa = ? AND ID_Destino_Venda = ?",
                    {Value(empresa), Value(destino)}))
        ctx.refuse(QStringLiteral("Destino de venda %1 não encontrado.").arg(destino));
    ctx.transaction([&] {
        if (padrao == QLatin1String("S")
            && ctx.exists("SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro WHERE ID_Empresa = ? AND ID_Terceiro = ?"
                          " AND ID_Destino_Venda <> ? AND Destino_Padrao_do_Terceiro = 'S'",
                          chave))
            ctx.refuse(QStringLiteral("Já existe um Destino Venda Padrão Setado para este Cliente"));
        ctx.upsert(QStringLiteral("PG_Destino_Venda_Terceiro"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Destino_Venda")}, chave,
                   {QStringLiteral("Observacao_ou_Justificativa"), QStringLiteral("Data_Expiracao"), QStringLiteral("Data_Incl_Alteracao"),
                    QStringLiteral("ID_Resp_Incl_Alteracao"), QStringLiteral("Destino_Padrao_do_Terceiro")},
                   {Value(ctx.text("observacao_ou_justificativa")), expiracao, dateTimeValue(ctx.serverNow()), Value(responsavel),
                    Value(padrao)});
    });
    return ctx.acknowledged();
}

// "update_pg_origem_compra_terceiro": as the destinations, without a company.
QString updatePgOrigemCompraTerceiro(CommandContext &ctx)
{
    const qint64 origem = ctx.whole("id_origem_compra");
    const qint64 terceiro = ctx.whole("id_terceiro");
    const std::vector<Value> chave = {Value(terceiro), Value(origem)};
    exigirTerceiroDaEmpresa(ctx, terceiro);
    if (!inserir(ctx)) {
        ctx.transaction([&] {
            ctx.execute("DELETE FROM PG_Origem_Compra_Terceiro WHERE ID_Terceiro = ? AND ID_Origem_Compra = ?", chave);
        });
        return ctx.acknowledged();
    }
    const Value expiracao = dataExpiracao(ctx);
    const qint64 responsavel = ctx.actingUser("id_resp_incl_alteracao");
    const QString padrao = simNao(ctx, QStringLiteral("origem_padrao_do_terceiro"));
    exigirTerceiro(ctx, terceiro);
    if (!ctx.exists("SELECT COUNT(*) FROM PG_Origem_Compra WHERE ID_Origem_Compra = ?", {Value(origem)}))
        ctx.refuse(QStringLiteral("Origem de compra %1 não encontrada.").arg(origem));
    ctx.transaction([&] {
        if (padrao == QLatin1String("S")
            && ctx.exists("SELECT COUNT(*) FROM PG_Origem_Compra_Terceiro WHERE ID_Terceiro = ? AND ID_Origem_Compra <> ?"
                          " AND Origem_Padrao_do_Terceiro = 'S'",
                          chave))
            ctx.refuse(QStringLiteral("Já existe uma Origem Compra Padrão Setada para este Fornecedor"));
        ctx.upsert(QStringLiteral("PG_Origem_Compra_Terceiro"), {QStringLiteral("ID_Terceiro"), QStringLiteral("ID_Origem_Compra")}, chave,
                   {QStringLiteral("Observacao_ou_Justificativa"), QStringLiteral("Data_Expiracao"), QStringLiteral("Data_Incl_Alteracao"),
                    QStringLiteral("ID_Resp_Incl_Alteracao"), QStringLiteral("Origem_Padrao_do_Terceiro")},
                   {Value(ctx.text("observacao_ou_justificativa")), expiracao, dateTimeValue(ctx.serverNow()), Value(responsavel),
                    Value(padrao)});
    });
    return ctx.acknowledged();
}

// "update_pg_terceiro_banco_bordero": "raiz_do_cnpj" (up to eight characters),
// "numero_registro_banco", "inserir".
QString updatePgTerceiroBancoBordero(CommandContext &ctx)
{
    const QString raiz = ctx.text("raiz_do_cnpj").trimmed();
    if (raiz.isEmpty() || raiz.size() > 8)
        ctx.refuseValue(QStringLiteral("raiz_do_cnpj"));
    const qint64 banco = ctx.whole("numero_registro_banco");
    const bool incluir = inserir(ctx);
    const std::vector<Value> chave = {Value(raiz), Value(banco)};
    if (incluir && !ctx.exists("SELECT COUNT(*) FROM FI_Banco WHERE Numero_Registro_Banco = ?", {Value(banco)}))
        ctx.refuse(QStringLiteral("Banco %1 não cadastrado.").arg(banco));
    ctx.transaction([&] {
        if (!incluir)
            ctx.execute("DELETE FROM PG_Terceiro_Banco_Bordero WHERE Raiz_do_CNPJ = ? AND Numero_Registro_Banco = ?", chave);
        else if (!ctx.exists("SELECT COUNT(*) FROM PG_Terceiro_Banco_Bordero WHERE Raiz_do_CNPJ = ? AND Numero_Registro_Banco = ?",
                             chave))
            ctx.insert(QStringLiteral("PG_Terceiro_Banco_Bordero"), {QStringLiteral("Raiz_do_CNPJ"), QStringLiteral("Numero_Registro_Banco")},
                       chave);
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Credito_Terceiro(ServerCore &core)
{
    core.commands().add("Geral", "update_pg_destino_venda_terceiro", updatePgDestinoVendaTerceiro);
    core.commands().add("Geral", "update_pg_origem_compra_terceiro", updatePgOrigemCompraTerceiro);
    core.commands().add("Geral", "update_pg_terceiro_banco_bordero", updatePgTerceiroBancoBordero);
}

} // namespace vx::server
