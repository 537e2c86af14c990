// Credit analyses of a CNPJ root (PG_Terceiro_Credito): the finalization of a request
// ("alterar_status_analise_credito"), the decisions of each stage
// ("aprov_repr_canc_analise_credito"), which the final approval carries to every record of the
// root, and the rule every apply of the analysis window obeys. The status and the decision
// stamps are written only here; the window re-reads the record to learn what was recorded.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include <QRegularExpression>

#include <array>
#include <iterator>
#include <vector>

namespace vx::server {

// Named, so that its helpers do not meet those of other command files in a unity build.
namespace analise_credito {

constexpr int Status_Digitacao = 1;
constexpr int Status_Triagem = 2;
constexpr int Status_Gerencia = 3;
constexpr int Status_Analise = 4;
constexpr int Status_Aprovacao_Final = 8;

constexpr qint64 Comportamento_Triagem = 165;
constexpr qint64 Comportamento_Analise = 166;

const QString kNaoEncontrada = QStringLiteral("Análise de Crédito %1 não encontrada.");
const QString kSemDireito = QStringLiteral("Usuário sem permissão para esta decisão da Análise de Crédito!");
const QString kStatusNaoPermite = QStringLiteral("O Status atual da Análise de Crédito não permite esta operação!");
const QString kEmAberto = QStringLiteral("Já existe uma Análise de Crédito em Aberto para este Terceiro. Verifique!");
const QString kNovosLimites = QStringLiteral("Favor Preencher Todas as Informações Referentes aos Novos Limites");

// The decisions: the level ("T" triage, "G" management, "A" credit analysis, "C" its
// conclusion, "D" final approval), the action ("A" approve, "R" reprove, "D" return), the
// status the analysis must be at and the status it goes to.
struct Transicao {
    char nivel;
    char acao;
    int de;
    int para;
};

constexpr std::array<Transicao, 11> kTransicoes = {{
    {'T', 'A', Status_Triagem, Status_Gerencia},
    {'T', 'R', Status_Triagem, 6},
    {'T', 'D', Status_Triagem, Status_Digitacao},
    {'G', 'A', Status_Gerencia, Status_Analise},
    {'G', 'R', Status_Gerencia, 6},
    {'G', 'D', Status_Gerencia, Status_Digitacao},
    {'A', 'D', Status_Analise, Status_Digitacao},
    {'C', 'A', Status_Analise, Status_Aprovacao_Final},
    {'D', 'A', Status_Aprovacao_Final, 9},
    {'D', 'R', Status_Aprovacao_Final, 7},
    {'D', 'D', Status_Aprovacao_Final, Status_Analise},
}};

const Transicao *transicao(const QString &nivel, const QString &acao)
{
    if (nivel.size() != 1 || acao.size() != 1)
        return nullptr;
    for (const Transicao &t : kTransicoes)
        if (nivel.at(0) == QLatin1Char(t.nivel) && acao.at(0) == QLatin1Char(t.acao))
            return &t;
    return nullptr;
}

bool aprovadorFinal(CommandContext &ctx, qint64 entidade)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FI_Parametro WHERE ID_Resp_Aprov_Final_AC = ?"), {Value(entidade)});
}

bool raizValida(const QString &raiz)
{
    static const QRegularExpression oitoDigitos(QStringLiteral("^[0-9]{8}$"));
    return oitoDigitos.match(raiz).hasMatch();
}

QString sim(const Value &v)
{
    return v.toString().trimmed().toUpper();
}

// The final approval: the new limits, and the unblocks the analysis asked for, go to every
// record of the root, in every company (one update per record, so its history keeps one copy).
// The insurer limit the record had becomes its former insurer limit.
void aplicarAprovacaoFinal(CommandContext &ctx, qint64 analise, const QString &raiz, const Value &venda, const Value &producao,
                           qint64 entidade, const Value &agora)
{
    const QString motivo = QStringLiteral("Desbloqueado pela Análise de Crédito N° %1").arg(analise);
    QString desbloqueios;
    std::vector<Value> args;
    const auto desbloquear = [&](const QString &sufixo) {
        desbloqueios += QStringLiteral(", Bloqueado_%1 = CASE WHEN Bloqueado_%1 = 'S' THEN 'N' ELSE Bloqueado_%1 END"
                                       ", Data_Bloqueio_%1 = CASE WHEN Bloqueado_%1 = 'S' THEN ? ELSE Data_Bloqueio_%1 END"
                                       ", Motivo_Bloqueio_%1 = CASE WHEN Bloqueado_%1 = 'S' THEN ? ELSE Motivo_Bloqueio_%1 END"
                                       ", ID_Resp_Bloqueio_%1 = CASE WHEN Bloqueado_%1 = 'S' THEN ? ELSE ID_Resp_Bloqueio_%1 END")
                            .arg(sufixo);
        args.insert(args.end(), {agora, Value(motivo), Value(entidade)});
    };
    if (sim(venda) == QLatin1String("S"))
        desbloquear(QStringLiteral("Venda"));
    if (sim(producao) == QLatin1String("S"))
        desbloquear(QStringLiteral("Producao"));
    const QString novo = QStringLiteral("(SELECT %1 FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = ?)");
    std::vector<Value> todos = {Value(analise), Value(analise), Value(analise), Value(analise)};
    todos.insert(todos.end(), args.begin(), args.end());
    todos.insert(todos.end(), {agora, Value(entidade), Value(raiz)});
    ctx.execute(QStringLiteral("UPDATE PG_Terceiro SET Limite_de_Credito_Seguradora_Anterior = Limite_de_Credito_Seguradora"
                               ", Limite_de_Credito = %1, Limite_de_Credito_Seguradora = %2, Limite_de_Credito_Diretoria = %3"
                               ", Limite_de_Credito_Seguradora_Negado = COALESCE(%4, Limite_de_Credito_Seguradora_Negado)"
                               "%5, Data_Ultima_Modificacao = ?, ID_Resp_Ultima_Modificacao = ? WHERE SUBSTR(CNPJ_CPF, 1, 8) = ?")
                    .arg(novo.arg(QStringLiteral("Novo_Limite")), novo.arg(QStringLiteral("Novo_Limite_Seguradora")),
                         novo.arg(QStringLiteral("Novo_Limite_Diretoria")), novo.arg(QStringLiteral("Novo_Limite_Seguradora_Negado")),
                         desbloqueios),
                todos);
}

// "alterar_status_analise_credito": a request being filled (1) is finalized into triage (2)
// or, for a credit analyst's own request, straight into the credit analysis (4). A request
// that lacks its type or its requested limit, or one sent to triage without a management
// approver (nobody could act on it at management), is refused.
QString alterarStatusAnaliseCredito(CommandContext &ctx)
{
    const qint64 analise = ctx.whole("id_terceiro_credito");
    const qint64 status = ctx.whole("id_status_terceiro_credito");
    if (status != Status_Triagem && status != Status_Analise)
        ctx.refuse(kStatusNaoPermite);
    ctx.transaction([&] {
        const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Status_Terceiro_Credito, Tipo_de_Analise_Credito, "
                                                      "CASE WHEN Limite_Solicitado > 0.5 THEN 1 ELSE 0 END, "
                                                      "COALESCE(ID_Resp_Aprov_Gerencia, 0), ID_Resp_Inclusao FROM PG_Terceiro_Credito "
                                                      "WHERE ID_Terceiro_Credito = ?"),
                                       {Value(analise)});
        if (r.rows.empty())
            ctx.refuse(kNaoEncontrada.arg(analise));
        const Row &a = r.rows[0];
        if (a[0].toInt() != Status_Digitacao)
            ctx.refuse(kStatusNaoPermite);
        // The includer finalizes his request; straight into the credit analysis only a credit
        // analyst's own (behaviour 166), skipping triage and management.
        if (ctx.hasSession() && inteiroOuZero(a[4]) != ctx.user())
            ctx.refuse(QStringLiteral("Somente o responsável pela inclusão pode finalizar a Análise de Crédito!"));
        if (status == Status_Analise && ctx.hasSession() && !ctx.holds(Comportamento_Analise))
            ctx.refuse(kSemDireito);
        if (a[1].toString().trimmed().isEmpty())
            ctx.refuse(QStringLiteral("Favor Informar o Tipo de Análise de Crédito!"));
        if (a[2].toInt() != 1)
            ctx.refuse(QStringLiteral("Favor Informar o Limite Solicitado!"));
        if (status == Status_Triagem && a[3].toInt() <= 0)
            ctx.refuse(QStringLiteral("Favor Informar o Responsável pela Aprovação no Nível Gerencial!"));
        ctx.execute(QStringLiteral("UPDATE PG_Terceiro_Credito SET ID_Status_Terceiro_Credito = ? WHERE ID_Terceiro_Credito = ? "
                                   "AND ID_Status_Terceiro_Credito = ?"),
                    {Value(status), Value(analise), Value(Status_Digitacao)});
    });
    return ctx.acknowledged();
}

// "aprov_repr_canc_analise_credito": one decision of a stage (kTransicoes). The level must be
// the analysis's current stage and the user (the session's own, checked by the rights table)
// must hold its right: triage behaviour 165, the analysis's management approver, credit
// analysis behaviour 166, or a final approver of FI_Parametro. Each decision stamps its
// level's user and date with the server's clock; the conclusion needs the three new limits.
QString aprovReprCancAnaliseCredito(CommandContext &ctx)
{
    const qint64 analise = ctx.whole("id_terceiro_credito");
    const QString nivel = ctx.text("nivel_hierarquico").trimmed().toUpper();
    const QString acao = ctx.text("aprov_repr_canc").trimmed().toUpper();
    const qint64 entidade = ctx.actingUser("id_entidade");
    const Transicao *t = transicao(nivel, acao);
    if (!t)
        ctx.refuse(QStringLiteral("Decisão inválida para a Análise de Crédito: nível \"%1\", ação \"%2\".").arg(nivel, acao));

    ctx.transaction([&] {
        const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Status_Terceiro_Credito, COALESCE(ID_Resp_Aprov_Gerencia, 0), Raiz_do_CNPJ, "
                                                      "CASE WHEN Novo_Limite IS NULL OR Novo_Limite_Seguradora IS NULL "
                                                      "OR Novo_Limite_Diretoria IS NULL THEN 0 ELSE 1 END, "
                                                      "Desbloquear_Cliente_Venda, Desbloquear_Cliente_Producao, ID_Resp_Inclusao "
                                                      "FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = ?"),
                                       {Value(analise)});
        if (r.rows.empty())
            ctx.refuse(kNaoEncontrada.arg(analise));
        const Row &a = r.rows[0];
        if (a[0].toInt() != t->de)
            ctx.refuse(kStatusNaoPermite);
        bool permitido = false;
        switch (t->nivel) {
        // The stages' behaviours count in the session's company, as the window asks them.
        case 'T':
            permitido = ctx.holds(Comportamento_Triagem);
            break;
        case 'G':
            // The management approver, never on his own request.
            permitido = a[1].toInt() == entidade && inteiroOuZero(a[6]) != entidade;
            break;
        case 'A':
        case 'C':
            permitido = ctx.holds(Comportamento_Analise);
            break;
        default:
            permitido = aprovadorFinal(ctx, entidade);
            break;
        }
        if (!permitido)
            ctx.refuse(kSemDireito);
        const bool aprovacaoFinal = t->nivel == 'D' && t->acao == 'A';
        if ((t->nivel == 'C' || aprovacaoFinal) && a[3].toInt() != 1)
            ctx.refuse(kNovosLimites);
        const QString raiz = a[2].toString().trimmed();
        if (aprovacaoFinal && !raizValida(raiz))
            ctx.refuse(QStringLiteral("Raiz do CNPJ inválida na Análise de Crédito %1.").arg(analise));

        const Value agora = dateTimeValue(ctx.serverNow());
        QString carimbo;
        std::vector<Value> args;
        switch (t->nivel) {
        case 'T':
            carimbo = QStringLiteral("ID_Resp_Aprov_Triagem = ?, Data_Aprov_Triagem = ?");
            args = {Value(entidade), agora};
            break;
        case 'G':
            carimbo = QStringLiteral("Data_Aprov_Gerencia = ?");
            args = {agora};
            break;
        case 'A':
        case 'C':
            carimbo = QStringLiteral("ID_Resp_Analise_Credito = ?, Data_Conclusao_Analise_Credito = ?");
            args = {Value(entidade), agora};
            break;
        default:
            carimbo = QStringLiteral("ID_Resp_Aprov_Final = ?, Data_Aprovacao_Final = ?");
            args = {Value(entidade), agora};
            break;
        }
        args.insert(args.end(), {Value(qint64(t->para)), Value(analise), Value(qint64(t->de))});
        if (ctx.execute(QStringLiteral("UPDATE PG_Terceiro_Credito SET %1, ID_Status_Terceiro_Credito = ? WHERE ID_Terceiro_Credito = ? "
                                       "AND ID_Status_Terceiro_Credito = ?")
                            .arg(carimbo),
                        args) == 0)
            ctx.refuse(kStatusNaoPermite);
        if (aprovacaoFinal)
            aplicarAprovacaoFinal(ctx, analise, raiz, a[4], a[5], entidade, agora);
    });
    return ctx.acknowledged();
}

// The apply of the analysis window. A request is inserted at status 1 with no decision and
// only when its root has no open analysis; it is deleted only at status 1. The request's own
// columns change only at status 1 and the credit analysis' columns at 1 or 4; the status, the
// root, the includer and the decision stamps never change through an apply.
constexpr const char *kDecisoes[] = {"ID_Resp_Aprov_Triagem", "Data_Aprov_Triagem", "Data_Aprov_Gerencia",
                                     "Data_Conclusao_Analise_Credito", "ID_Resp_Aprov_Final", "Data_Aprovacao_Final"};
constexpr const char *kFixas[] = {"ID_Status_Terceiro_Credito", "Raiz_do_CNPJ", "ID_Resp_Inclusao"};
constexpr const char *kSolicitacao[] = {"Data_Inclusao", "Limite_Atual", "Limite_Atual_Seguradora", "Limite_Atual_Seguradora_Negado",
                                        "Limite_Atual_Diretoria", "Limite_Atual_Tomado", "Limite_Solicitado", "ID_Resp_Aprov_Gerencia",
                                        "Tipo_de_Analise_Credito", "Bloqueado_Venda_Atual", "Bloqueado_Producao_Atual"};

void verificarAnalise(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Insert) {
        const Value *status = columnValue(d.values, "ID_Status_Terceiro_Credito");
        if (!status || status->toInt() != Status_Digitacao)
            throw DatabaseError(QStringLiteral("Uma Análise de Crédito é incluída no status 1."));
        for (const char *coluna : kDecisoes)
            if (const Value *v = columnValue(d.values, coluna); v && !v->isNull())
                throw DatabaseError(QStringLiteral("As decisões da Análise de Crédito são registradas pelo servidor."));
        const Value *raiz = columnValue(d.values, "Raiz_do_CNPJ");
        if (!raiz || !raizValida(raiz->toString().trimmed()))
            throw DatabaseError(QStringLiteral("Raiz do CNPJ inválida para a Análise de Crédito."));
        const OpenResult abertas = db.query(QStringLiteral("SELECT COUNT(*) FROM PG_Terceiro_Credito WHERE Raiz_do_CNPJ = ? "
                                                           "AND ID_Status_Terceiro_Credito NOT IN (6, 7, 9, 10)"),
                                            {}, {Value(raiz->toString().trimmed())});
        if (!abertas.rows.empty() && abertas.rows[0][0].toInt() > 0)
            throw DatabaseError(kEmAberto);
        return;
    }
    const Value *id = columnValue(d.original, "ID_Terceiro_Credito");
    if (!id || id->isNull())
        return; // the apply refuses a row without its key by itself
    // The stored row decides, whatever the client says it read; a column sent with the value
    // it already holds is no change.
    std::vector<const char *> colunas(std::begin(kFixas), std::end(kFixas));
    colunas.insert(colunas.end(), std::begin(kDecisoes), std::end(kDecisoes));
    QStringList nomes;
    for (const char *coluna : colunas)
        nomes << QLatin1String(coluna);
    const OpenResult r = db.query(QStringLiteral("SELECT %1 FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = ?").arg(nomes.join(QStringLiteral(", "))),
                                  {}, {*id});
    if (r.rows.empty())
        return; // nothing to change: the apply reports the row as not found
    const Row &gravada = r.rows[0];
    const qint64 status = gravada[0].toInt();
    if (d.action == DeltaAction::Delete) {
        if (status != Status_Digitacao)
            throw DatabaseError(QStringLiteral("Somente Análises de Crédito não finalizadas podem ser excluídas!"));
        return;
    }
    if (status != Status_Digitacao && status != Status_Analise)
        throw DatabaseError(kStatusNaoPermite);
    const auto mesmoValor = [](const Value &novo, const Value &antigo) {
        if (novo.isNull() || antigo.isNull())
            return novo.isNull() == antigo.isNull();
        return novo.toString().trimmed().left(19) == antigo.toString().trimmed().left(19);
    };
    for (std::size_t i = 0; i < colunas.size(); ++i)
        if (const Value *v = columnValue(d.values, colunas[i]); v && !mesmoValor(*v, gravada[i]))
            throw DatabaseError(i < std::size(kFixas)
                                    ? QStringLiteral("O Status, a Raiz do CNPJ e o Responsável pela Inclusão da Análise de Crédito não são alterados.")
                                    : QStringLiteral("As decisões da Análise de Crédito são registradas pelo servidor."));
    if (status == Status_Analise)
        for (const char *coluna : kSolicitacao)
            if (columnValue(d.values, coluna))
                throw DatabaseError(kStatusNaoPermite);
}

} // namespace analise_credito

void registerCommands_Analise_Credito(ServerCore &core)
{
    core.commands().add("Geral", "alterar_status_analise_credito", analise_credito::alterarStatusAnaliseCredito);
    core.commands().add("Geral", "aprov_repr_canc_analise_credito", analise_credito::aprovReprCancAnaliseCredito);
    core.addRowCheck(QStringLiteral("PG_Terceiro_Credito"), analise_credito::verificarAnalise);
}

} // namespace vx::server
