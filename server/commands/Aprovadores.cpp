/*
 * Holds the approver columns of sales, purchasing, stock, invoicing and credit documents to the
 * users the session's user may name. verificarAprovadores turns a list of rules into one row
 * check. For each rule whose column the row writes, that check asks recusaAprovador for a refusal
 * text and throws it as a DatabaseError, so the first refusal ends the row's check. The
 * registration at the end ties each table to its columns, hierarchy levels and proposals; a new
 * approver column needs its rule there.
 */
#include "server/commands/Aprovadores.h"

#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"

namespace vx::server {

qint64 superiorDe(Database &db, qint64 entidade)
{
    // A user without a row here and one whose parent is null both come out as 0, so callers test
    // for a value above 0 before comparing.
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Entidade_Pai FROM CA_Entidade WHERE ID_Entidade = ?"), {}, {Value(entidade)});
    return r.rows.empty() ? 0 : inteiroOuZero(r.rows[0][0]);
}

QString recusaAprovador(Database &db, qint64 quem, qint64 empresa, const Value &aprovador, const RegraAprovador &regra)
{
    const qint64 id = inteiroOuZero(aprovador);
    if (id <= 0)
        return {};
    // Looked up only when the rule proposes the superior; 0 otherwise, which the comparison below
    // leaves out.
    const qint64 superior = regra.superior ? superiorDe(db, quem) : 0;
    // This test comes before the proposals: a user whom the company's parameters name as
    // responsible still cannot name himself. The one way through is a rule with proprioSemSuperior
    // and no superior on record.
    if (id == quem)
        return regra.proprioSemSuperior && superiorDe(db, quem) <= 0
                   ? QString()
                   : QStringLiteral("O próprio usuário não pode ser indicado como Responsável pela Aprovação (%1).").arg(regra.coluna);
    // A superior passes here whatever his hierarchy level, since the search's own rule is asked
    // last.
    if (superior > 0 && id == superior)
        return {};
    // All columns of all rows count, so one select may propose several users side by side.
    if (!regra.propostos.isEmpty())
        for (const Row &r : db.query(regra.propostos, {}, {Value(empresa)}).rows)
            for (const Value &v : r)
                if (inteiroOuZero(v) == id)
                    return {};
    // The approver search's own rule.
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade E JOIN CA_Grupo_Entidade G ON G.ID_Grupo_Entidade = "
                                                 "E.ID_Grupo_Entidade WHERE E.ID_Entidade = ? AND E.Entidade_Ativa = 'S' "
                                                 "AND G.ID_Nivel_Hierarquico <= ?"),
                                  {}, {Value(id), Value(regra.nivel)});
    // Lower numbers sit higher: with nivel 3 an active user of a level 2 group passes, with nivel
    // 2 one of level 3 is refused.
    if (!r.rows.empty() && r.rows[0][0].toInt() > 0)
        return {};
    return QStringLiteral("O usuário %1 não pode ser indicado como Responsável pela Aprovação (%2).").arg(id).arg(regra.coluna);
}

ServerCore::RowCheck verificarAprovadores(std::vector<RegraAprovador> regras)
{
    // The rules are moved into the lambda, since the check runs long after registration has
    // returned.
    return [regras = std::move(regras)](Database &db, const DeltaRow &d) {
        const RequestSession &s = requestSession();
        if (!s.entidade || d.action == DeltaAction::Delete)
            return;
        const QStringList gravadas = writtenColumns(d);
        for (const RegraAprovador &regra : regras) {
            // An approver already stored is not judged again when an update leaves his column
            // alone.
            if (!gravadas.contains(regra.coluna, Qt::CaseInsensitive))
                continue;
            // The dereference relies on the column having been found among the written ones just
            // above. The temporary Latin-1 copy lives until the end of the statement, which covers
            // the lookup.
            const QString recusa = recusaAprovador(db, s.entidade, s.empresa, *columnValue(d.values, regra.coluna.toLatin1().constData()), regra);
            if (!recusa.isEmpty())
                throw DatabaseError(recusa);
        }
    };
}

void registerCommands_Aprovadores(ServerCore &core)
{
    const QString vendas = QStringLiteral("SELECT ID_Responsavel_Gerencia, ID_Responsavel_Diretoria, ID_Resp_Aprov_PV_Nao_Disp "
                                          "FROM VD_Parametro WHERE ID_Empresa = ?");
    // Split from the select above so that a sales order's management column does not accept the
    // board's responsible as a proposal, nor the reverse.
    const QString gerenciaVendas = QStringLiteral("SELECT ID_Responsavel_Gerencia FROM VD_Parametro WHERE ID_Empresa = ?");
    const QString diretoriaVendas = QStringLiteral("SELECT ID_Responsavel_Diretoria, ID_Resp_Aprov_PV_Nao_Disp FROM VD_Parametro WHERE ID_Empresa = ?");
    // Sales orders: management from the management search, the board from the board's; the
    // window proposes the sales parameters' responsibles (the board's of unavailable types).
    core.addRowCheck(QStringLiteral("VD_Pedido"), verificarAprovadores({{QStringLiteral("ID_Resp_Aprovacao_Gerencia"), 3, gerenciaVendas},
                                                                        {QStringLiteral("ID_Resp_Aprovacao_Diretoria"), 2, diretoriaVendas}}));
    // Technical sheets: both from the management search, proposed from the sales parameters.
    core.addRowCheck(QStringLiteral("VD_Ficha_Tec_Cliente_Produto"),
                     verificarAprovadores({{QStringLiteral("ID_Resp_Aprovacao_Gerencia_FT"), 3, vendas},
                                           {QStringLiteral("ID_Resp_Aprovacao_Diretoria_FT"), 3, vendas}}));
    // Purchasing, correction letters and stock movement requests: the management search, the
    // user's superior proposed.
    for (const auto &[tabela, coluna] : {std::pair{"CO_Pedido", "ID_Responsavel_Aquisicao"}, std::pair{"CO_Requisicao", "ID_Resp_Aprovacao_Requisicao"},
                                         std::pair{"CO_Cotacao", "ID_Resp_Aprovacao_Cotacao"},
                                         std::pair{"FA_Nota_Fiscal_Carta_Correcao", "ID_Resp_Aprovacao"},
                                         std::pair{"CE_Solicitacao_Movto_Estoque", "ID_Resp_Aprovacao"}})
        core.addRowCheck(QString::fromLatin1(tabela), verificarAprovadores({{QString::fromLatin1(coluna), 3, QString(), true}}));
    // Invoice requests: the requester's superior proposed, or the requester himself when he has none.
    core.addRowCheck(QStringLiteral("FA_Solicitacao_NF"), verificarAprovadores({{QStringLiteral("ID_Resp_Aprov_SolNF"), 3, QString(), true, true}}));
    // Credit analyses: the management approver the includer chooses in the management search.
    core.addRowCheck(QStringLiteral("PG_Terceiro_Credito"), verificarAprovadores({{QStringLiteral("ID_Resp_Aprov_Gerencia"), 3}}));
}

} // namespace vx::server
