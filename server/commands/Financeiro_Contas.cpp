// The financial accounts: the account tree's listing ("retornarfi_conta") and the rows the
// accounts and account-groups registers may write (the wallet group's accounts stay as the
// server keeps them; an account never changes group; the wallet group is never deleted).

#include "server/core/DeltaValues.h"
#include "server/core/CommandContext.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

#include <QHash>

namespace vx::server {

namespace {

constexpr qint64 Grupo_Carteira = 1;

// "retornarfi_conta": with a "sentenca_sql", the accounts the client's select finds (one
// read-only select, as the generic selects run it); without one, the candidate contra accounts
// of "id_conta": the company's accounts of groups 2 to 7 other than it. One <grupo> per group in
// the order of its first row, each with its <conta> rows; no row: the empty reply.
QString retornarFiConta(CommandContext &ctx)
{
    OpenResult r;
    const QString sentenca = ctx.text(QStringLiteral("sentenca_sql")).trimmed();
    if (!sentenca.isEmpty()) {
        try {
            r = ctx.select(sentenca);
        } catch (const ServerError &e) {
            ctx.refuse(QStringLiteral("Seleção de contas recusada: %1").arg(e.message()));
        }
    } else {
        r = ctx.query("SELECT C.ID_Conta, C.Descr_Conta, G.Descr_Conta_Grupo, C.ID_Conta_Grupo FROM FI_Conta C "
                      "JOIN FI_Conta_Grupo G ON G.ID_Conta_Grupo = C.ID_Conta_Grupo "
                      "WHERE C.ID_Empresa = ? AND C.ID_Conta_Grupo BETWEEN 2 AND 7 AND C.ID_Conta <> ? "
                      "ORDER BY C.ID_Conta_Grupo, C.Descr_Conta, C.ID_Conta",
                      {Value(ctx.readCompany("id_empresa", "FI_Conta")), Value(ctx.optionalWhole("id_conta").value_or(0))});
    }
    const auto coluna = [&](const char *nome) {
        for (std::size_t i = 0; i < r.fields.size(); ++i)
            if (r.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    };
    const int conta = coluna("id_conta"), descricao = coluna("descr_conta"), grupo = coluna("descr_conta_grupo"),
              idGrupo = coluna("id_conta_grupo");
    if (r.rows.empty() || conta < 0 || grupo < 0)
        return {};
    // The rows of each group, groups in the order of their first row.
    std::vector<std::vector<std::size_t>> grupos;
    QHash<QString, std::size_t> indice;
    for (std::size_t l = 0; l < r.rows.size(); ++l) {
        const QString chave = r.rows[l][std::size_t(idGrupo >= 0 ? idGrupo : grupo)].toString();
        auto it = indice.find(chave);
        if (it == indice.end()) {
            it = indice.insert(chave, grupos.size());
            grupos.emplace_back();
        }
        grupos[*it].push_back(l);
    }
    Reply reply = ctx.reply();
    for (const auto &linhas : grupos) {
        reply.open("grupo").add("descr_conta_grupo", r.rows[linhas.front()][std::size_t(grupo)], r.fields[std::size_t(grupo)]);
        for (std::size_t l : linhas) {
            reply.open("conta").add("id_conta", r.rows[l][std::size_t(conta)], r.fields[std::size_t(conta)]);
            if (descricao >= 0)
                reply.add("descr_conta", r.rows[l][std::size_t(descricao)], r.fields[std::size_t(descricao)]);
            else
                reply.add("descr_conta", QString());
            reply.close();
        }
        reply.close();
    }
    return reply;
}

// An account is kept by the register outside the wallet group, and keeps its group once stored.
void verificarConta(Database &db, const DeltaRow &d)
{
    if (!requestSession().entidade)
        return; // the server's own call
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(columnValue(d.values, "ID_Conta_Grupo")) == Grupo_Carteira)
            throw DatabaseError(QStringLiteral("Não é permitida a inclusão de contas no Grupo Carteira!"));
        refuseServerColumns(d, {"Saldo_Atual"}, QStringLiteral("da Conta"));
        return;
    }
    const Value *empresa = columnValue(d.original, "ID_Empresa");
    const Value *id = columnValue(d.original, "ID_Conta");
    if (!empresa || !id)
        return; // the apply refuses a row without its key
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Conta_Grupo FROM FI_Conta WHERE ID_Empresa = ? AND ID_Conta = ?"), {},
                                      {*empresa, *id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    const bool carteira = inteiroOuZero(atual.rows[0][0]) == Grupo_Carteira;
    if (d.action == DeltaAction::Delete) {
        if (carteira)
            throw DatabaseError(QStringLiteral("Não é permitida a exclusão de contas pertencentes ao grupo Carteira!"));
        return;
    }
    if (writtenColumns(d).isEmpty())
        return;
    if (carteira)
        throw DatabaseError(QStringLiteral("Não é permitida a alteração de contas pertencentes ao Grupo Carteira!"));
    refuseServerColumns(d, {"ID_Conta_Grupo", "Saldo_Atual"}, QStringLiteral("da Conta"));
}

void verificarGrupo(Database &, const DeltaRow &d)
{
    if (!requestSession().entidade || d.action != DeltaAction::Delete)
        return;
    if (inteiroOuZero(columnValue(d.original, "ID_Conta_Grupo")) == Grupo_Carteira)
        throw DatabaseError(QStringLiteral("Grupo não pode ser deletado !!!"));
}

} // namespace

void registerCommands_Financeiro_Contas(ServerCore &core)
{
    core.commands().add(QStringLiteral("SFI"), QStringLiteral("retornarfi_conta"), retornarFiConta);
    core.addRowCheck(QStringLiteral("FI_Conta"), verificarConta);
    core.addRowCheck(QStringLiteral("FI_Conta_Grupo"), verificarGrupo);
}

} // namespace vx::server
