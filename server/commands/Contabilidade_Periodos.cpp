// The accounting periods (CT_Ano_Mes) and the monthly balances (CT_Ano_Mes_Saldo): the rules
// every apply of them obeys, whatever window or hand wrote the request. A month is saved only
// while its year is available, is closed only once the closing entries (batch 7) exist in the
// group of the session's company and reopened only while none do; a balance changes only in an
// open period, of the session's company (the company rule) and an account of its chart, and
// a balance the totalisation wrote ("N") is never deleted by hand.

#include "server/commands/Contabilidade_Periodos.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"

namespace vx::server {

namespace contabilidade_periodos {

const Value *valorFinal(const DeltaRow &d, const char *coluna)
{
    if (const Value *v = columnValue(d.values, coluna))
        return v;
    return columnValue(d.original, coluna);
}

qint64 inteiroFinal(const DeltaRow &d, const char *coluna) { return inteiroOuZero(valorFinal(d, coluna)); }

QString textoDe(const Value *v) { return v && !v->isNull() ? v->toString().trimmed().toUpper() : QString(); }

namespace {

bool disponivel(Database &db, const QString &sql, const std::vector<Value> &chave)
{
    const OpenResult r = db.query(sql, {}, chave);
    return !r.rows.empty() && textoDe(&r.rows[0][0]) == QLatin1String("S");
}

} // namespace

bool anoDisponivel(Database &db, qint64 ano)
{
    return disponivel(db, QStringLiteral("SELECT Disponivel FROM CT_Ano WHERE Ano = ?"), {Value(ano)});
}

bool mesDisponivel(Database &db, qint64 ano, qint64 mes)
{
    return disponivel(db, QStringLiteral("SELECT Disponivel FROM CT_Ano_Mes WHERE Ano = ? AND Mes = ?"), {Value(ano), Value(mes)});
}

const char *const kEmpresasDoGrupo =
    "(SELECT G.ID_Empresa FROM PG_Empresa G, PG_Empresa E WHERE E.ID_Empresa = ? "
    "AND (G.ID_Empresa = E.ID_Empresa OR G.ID_Empresa_Grupo = E.ID_Empresa_Grupo))";

bool lancamentosDeEncerramento(Database &db, qint64 ano, qint64 mes, qint64 empresa)
{
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Lote = ? AND Ano = ? AND Mes = ? "
                                                 "AND ID_Empresa IN %1")
                                      .arg(QLatin1StringView(kEmpresasDoGrupo)),
                                  {}, {Value(qint64(domain::Lote_Contabil::Encerramento)), Value(ano), Value(mes), Value(empresa)});
    return !r.rows.empty() && r.rows[0][0].toInt() > 0;
}

} // namespace contabilidade_periodos

namespace {

using namespace contabilidade_periodos;

// A month of an available year; closed ("S" to "N") only after the closing, reopened ("N" to
// "S") only once it was reversed, both in the session company's group. The saved state is
// the stored row's, not what the client says it read.
void verificarAnoMes(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        return;
    const qint64 ano = inteiroFinal(d, "Ano");
    const qint64 mes = inteiroFinal(d, "Mes");
    if (!anoDisponivel(db, ano))
        throw DatabaseError(QStringLiteral("Ano Contábil não está disponível!"));
    const QString novo = textoDe(valorFinal(d, "Disponivel"));
    if (novo != QLatin1String("S") && novo != QLatin1String("N"))
        throw DatabaseError(QStringLiteral("Informe se o Ano / Mês Contábil está Disponível (S ou N)."));
    if (d.action != DeltaAction::Update)
        return;
    const OpenResult salvo = db.query(QStringLiteral("SELECT Disponivel FROM CT_Ano_Mes WHERE Ano = ? AND Mes = ?"), {},
                                      {Value(inteiroOuZero(columnValue(d.original, "Ano"))), Value(inteiroOuZero(columnValue(d.original, "Mes")))});
    if (salvo.rows.empty())
        return; // the apply reports the row as not found
    const QString antes = textoDe(&salvo.rows[0][0]);
    const qint64 empresa = requestSession().empresa;
    if (antes == QLatin1String("N") && novo == QLatin1String("S") && lancamentosDeEncerramento(db, ano, mes, empresa))
        throw DatabaseError(QStringLiteral("Ano / Mês Contábil não pode ser reaberto, pois existem registros de Encerramento!"));
    if (antes == QLatin1String("S") && novo == QLatin1String("N") && !lancamentosDeEncerramento(db, ano, mes, empresa))
        throw DatabaseError(QStringLiteral("Ano / Mês Contábil não pode ser encerrado, pois não existem registros de Encerramento!"));
}

// The period of a balance is open: its year, its month, and no closing entries in the session
// company's group; the texts are the windows' own.
void exigirPeriodoAberto(Database &db, qint64 ano, qint64 mes)
{
    if (!anoDisponivel(db, ano))
        throw DatabaseError(QStringLiteral("Ano da Contabilidade não está disponível"));
    if (!mesDisponivel(db, ano, mes))
        throw DatabaseError(QStringLiteral("Ano/Mês da Contabilidade não está disponível"));
    if (lancamentosDeEncerramento(db, ano, mes, requestSession().empresa))
        throw DatabaseError(QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"));
}

void verificarSaldo(Database &db, const DeltaRow &d)
{
    // The stored row of an update or a delete: its period must be open too, so that no balance
    // leaves a closed period.
    std::optional<Row> salvo;
    if (d.action != DeltaAction::Insert) {
        const OpenResult r = db.query(QStringLiteral("SELECT Ano, Mes, Informado_Manualmente FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = ? "
                                                     "AND ID_Conta_Contabil = ? AND Ano = ? AND Mes = ?"),
                                      {},
                                      {Value(inteiroOuZero(columnValue(d.original, "ID_Empresa"))),
                                       Value(textoDe(columnValue(d.original, "ID_Conta_Contabil"))),
                                       Value(inteiroOuZero(columnValue(d.original, "Ano"))), Value(inteiroOuZero(columnValue(d.original, "Mes")))});
        if (r.rows.empty())
            return; // the apply reports the row as not found
        salvo = r.rows[0];
        exigirPeriodoAberto(db, inteiroOuZero((*salvo)[0]), inteiroOuZero((*salvo)[1]));
    }
    if (d.action == DeltaAction::Delete) {
        if (textoDe(&(*salvo)[2]) == QLatin1String("N"))
            throw DatabaseError(QStringLiteral("Apenas os saldos informados manualmente que podem ser excluídos"));
        return;
    }
    exigirPeriodoAberto(db, inteiroFinal(d, "Ano"), inteiroFinal(d, "Mes"));
    // The company rule, run before this check, has already kept the row in the session's
    // company, so it is of the session company's group.
    const qint64 empresa = inteiroFinal(d, "ID_Empresa");
    const QString conta = textoDe(valorFinal(d, "ID_Conta_Contabil"));
    const OpenResult plano = db.query(QStringLiteral("SELECT COUNT(*) FROM CT_Plano_Conta WHERE ID_Empresa = ? AND ID_Conta_Contabil = ?"),
                                      {}, {Value(empresa), Value(conta)});
    if (plano.rows.empty() || plano.rows[0][0].toInt() == 0)
        throw DatabaseError(QStringLiteral("Conta Contábil %1 não cadastrada na empresa %2.").arg(conta).arg(empresa));
    const QString manual = textoDe(valorFinal(d, "Informado_Manualmente"));
    if (manual != QLatin1String("S") && manual != QLatin1String("N"))
        throw DatabaseError(QStringLiteral("Informe se o Saldo foi Informado Manualmente (S ou N)."));
}

} // namespace

void registerCommands_Contabilidade_Periodos(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("CT_Ano_Mes"), verificarAnoMes);
    core.addRowCheck(QStringLiteral("CT_Ano_Mes_Saldo"), verificarSaldo);
}

} // namespace vx::server
