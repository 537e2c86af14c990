// "processar_balancete_patrimonial": the trial balance of one accounting month, or of a date
// range within a year, over the companies the request lists: per account code the opening
// balance, the debits and the credits, summed over the companies. The trial balance window and
// the legal accounting files read their balances from it. Company lists and account codes
// arrive as text: each value is parsed and bound, and only companies the user reads are taken.

#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace vx::server {

namespace balancete_patrimonial {

constexpr qint64 kLoteEncerramento = 7;
// An account chain deeper than this is a loop in the chart, not a hierarchy.
constexpr int kProfundidadeMaxima = 64;

struct ContaBalancete {
    QString codigo, descricao, totalizadora;
    bool devedora = true, lancamento = false;
    qint64 grupo = 0;
    QString tipo, natureza; // as the chart holds them, for the reply
};

// Debit-side figures of a code: opening (debits less credits), debits and credits of the period.
struct Figuras {
    Decimal abertura, debitos, creditos;
};

// The companies of the list, each one the session's user reads; at least one.
std::vector<qint64> empresasDoPedido(CommandContext &ctx)
{
    const std::vector<qint64> empresas = ctx.wholeList(QStringLiteral("empresas_a_serem_filtradas"));
    if (empresas.empty())
        ctx.refuseValue(QStringLiteral("empresas_a_serem_filtradas"));
    for (qint64 e : empresas)
        if (!ctx.readsCompany(QStringLiteral("CT_Lancamento"), e))
            ctx.refuse(QStringLiteral("Empresa não permitida para este usuário."));
    return empresas;
}

// The codes of "contas_a_serem_filtradas", split at commas and trimmed (empty pieces skipped).
QSet<QString> contasDoPedido(const CommandContext &ctx)
{
    QSet<QString> contas;
    for (const QString &c : ctx.text(QStringLiteral("contas_a_serem_filtradas")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!c.trimmed().isEmpty())
            contas.insert(c.trimmed());
    return contas;
}

QString textoOuVazio(const Value &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// The accounts of the companies' charts, one per code: the session company's row when its chart
// holds the code, else the row of the first company of the list that does. Also each company's
// nature per code, for its stored balances.
std::map<QString, ContaBalancete> contasDasEmpresas(CommandContext &ctx, const std::vector<qint64> &empresas,
                                                     QHash<qint64, QHash<QString, bool>> &devedoraPorEmpresa)
{
    std::vector<qint64> ordem;
    if (std::find(empresas.begin(), empresas.end(), ctx.company()) != empresas.end())
        ordem.push_back(ctx.company());
    for (qint64 e : empresas)
        if (std::find(ordem.begin(), ordem.end(), e) == ordem.end())
            ordem.push_back(e);
    std::map<QString, ContaBalancete> contas;
    for (qint64 e : ordem) {
        const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, "
                                                      "Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora "
                                                      "FROM CT_Plano_Conta WHERE ID_Empresa = ?"),
                                       {Value(e)});
        for (const Row &row : r.rows) {
            ContaBalancete c;
            c.codigo = textoOuVazio(row[0]);
            c.descricao = textoOuVazio(row[1]);
            c.tipo = textoOuVazio(row[2]).toUpper();
            c.natureza = textoOuVazio(row[3]).toUpper();
            c.devedora = c.tipo != QLatin1String("C");
            c.lancamento = c.natureza == QLatin1String("L");
            c.grupo = inteiroOuZero(row[4]);
            c.totalizadora = textoOuVazio(row[5]);
            devedoraPorEmpresa[e].insert(c.codigo, c.devedora);
            contas.try_emplace(c.codigo, c);
        }
    }
    return contas;
}

// The debits and credits per code of the company's entries matching `condicao` (its values bound
// after the company).
QHash<QString, std::pair<Decimal, Decimal>> lancamentos(CommandContext &ctx, qint64 empresa, const QString &condicao, std::vector<Value> args)
{
    args.insert(args.begin(), Value(empresa));
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Conta_Contabil, Valor_Debito, Valor_Credito FROM CT_Lancamento "
                                                  "WHERE ID_Empresa = ? AND ID_Conta_Contabil IS NOT NULL AND ")
                                       + condicao,
                                   args);
    QHash<QString, std::pair<Decimal, Decimal>> somas;
    for (const Row &row : r.rows) {
        auto &s = somas[textoOuVazio(row[0])];
        s.first += decimalOuZero(row[1]);
        s.second += decimalOuZero(row[2]);
    }
    return somas;
}

// The period of the request: the accounting month it opens in, and the entries it counts.
struct Periodo {
    qint64 ano = 0, mes = 0;
    std::optional<QDateTime> inicio, fim; // a date range, else the whole month
};

Periodo periodoDoPedido(CommandContext &ctx)
{
    Periodo p;
    p.inicio = ctx.optionalDate(QStringLiteral("data_inicial"));
    if (p.inicio) {
        const std::optional<QDateTime> fim = ctx.optionalDate(QStringLiteral("data_final"));
        if (!fim)
            ctx.refuse(QStringLiteral("Obrigatório informar uma Data Final quando informada uma Data Inicial!"));
        p.inicio = QDateTime(p.inicio->date(), QTime(0, 0));
        p.fim = QDateTime(fim->date(), QTime(23, 59, 59));
        if (p.fim->date().year() != p.inicio->date().year() || *p.fim < *p.inicio)
            ctx.refuse(QStringLiteral("A Data Inicial e a Final devem pertencer ao mesmo ANO!!!"));
        p.ano = p.inicio->date().year();
        p.mes = p.inicio->date().month();
        return p;
    }
    if (!ctx.has(QStringLiteral("ano")) || !ctx.has(QStringLiteral("mes")))
        ctx.refuse(QStringLiteral("Obrigatório informar um período ou Data de Emissão válidos"));
    p.ano = ctx.whole(QStringLiteral("ano"));
    p.mes = ctx.whole(QStringLiteral("mes"));
    if (p.mes < 1 || p.mes > 12)
        ctx.refuseValue(QStringLiteral("mes"));
    return p;
}

// One company's figures per code on the debit side: the opening month's stored balance (or,
// without one, every earlier entry) plus that month's entries dated before the first date; the
// period's debits and credits.
void figurasDaEmpresa(CommandContext &ctx, qint64 empresa, const Periodo &p, bool ignorarEncerramento, const QHash<QString, bool> &devedora,
                      std::map<QString, Figuras> &figuras)
{
    QSet<QString> comSaldo;
    {
        const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Conta_Contabil, Saldo_Inicial FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = ? AND Ano = ? AND Mes = ?"),
                                       {Value(empresa), Value(p.ano), Value(p.mes)});
        for (const Row &row : r.rows) {
            const QString codigo = textoOuVazio(row[0]);
            const Decimal saldo = decimalOuZero(row[1]);
            figuras[codigo].abertura += devedora.value(codigo, true) ? saldo : Decimal() - saldo;
            comSaldo.insert(codigo);
        }
    }
    const auto somarAbertura = [&](const QHash<QString, std::pair<Decimal, Decimal>> &somas, bool semSaldoApenas) {
        for (auto it = somas.constBegin(); it != somas.constEnd(); ++it)
            if (!semSaldoApenas || !comSaldo.contains(it.key()))
                figuras[it.key()].abertura += it->first - it->second;
    };
    somarAbertura(lancamentos(ctx, empresa, QStringLiteral("(Ano < ? OR (Ano = ? AND Mes < ?))"), {Value(p.ano), Value(p.ano), Value(p.mes)}), true);

    const QString semEncerramento = ignorarEncerramento ? QStringLiteral(" AND (ID_Lote IS NULL OR ID_Lote <> %1)").arg(kLoteEncerramento) : QString();
    QHash<QString, std::pair<Decimal, Decimal>> doPeriodo;
    if (p.inicio) {
        const Value inicio = dateTimeValue(*p.inicio), fim = dateTimeValue(*p.fim);
        somarAbertura(lancamentos(ctx, empresa, QStringLiteral("Ano = ? AND Mes = ? AND Data_do_Lancamento < ?"), {Value(p.ano), Value(p.mes), inicio}),
                      false);
        doPeriodo = lancamentos(ctx, empresa, QStringLiteral("Data_do_Lancamento >= ? AND Data_do_Lancamento <= ?") + semEncerramento, {inicio, fim});
    } else {
        doPeriodo = lancamentos(ctx, empresa, QStringLiteral("Ano = ? AND Mes = ?") + semEncerramento, {Value(p.ano), Value(p.mes)});
    }
    for (auto it = doPeriodo.constBegin(); it != doPeriodo.constEnd(); ++it) {
        Figuras &f = figuras[it.key()];
        f.debitos += it->first;
        f.creditos += it->second;
    }
}

// A figure as the client reads it: decimal comma, two places, "-" when negative.
QString textoDoValor(const Decimal &d)
{
    return d.round(2, Rounding::HalfUp).toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString processar(CommandContext &ctx)
{
    const std::vector<qint64> empresas = empresasDoPedido(ctx);
    const Periodo periodo = periodoDoPedido(ctx);
    const std::vector<qint64> grupos = ctx.wholeList(QStringLiteral("grupos_de_contas_selecionados"));
    const QSet<QString> filtradas = contasDoPedido(ctx);
    // An option left out is not chosen.
    const auto opcao = [&ctx](const char *nome) { return ctx.has(QLatin1String(nome)) && ctx.flag(QLatin1String(nome)); };
    const bool somenteLancamento = opcao("somente_contas_de_lancamento");
    const bool resultadoZerado = opcao("contas_de_resultado_com_saldo_inicial_zerado");
    const bool ignorarEncerramento = opcao("ignorar_lanctos_de_encerramento_do_exercicio");

    QHash<qint64, QHash<QString, bool>> devedoraPorEmpresa;
    const std::map<QString, ContaBalancete> contas = contasDasEmpresas(ctx, empresas, devedoraPorEmpresa);
    std::map<QString, Figuras> porCodigo;
    for (qint64 e : empresas)
        figurasDaEmpresa(ctx, e, periodo, ignorarEncerramento, devedoraPorEmpresa.value(e), porCodigo);

    // Posting accounts as they are, each also counted in every totalling account above it.
    std::map<QString, Figuras> totais;
    for (const auto &[codigo, conta] : contas) {
        if (!conta.lancamento)
            continue;
        Figuras f = porCodigo.count(codigo) ? porCodigo.at(codigo) : Figuras();
        if (resultadoZerado && (conta.grupo == 3 || conta.grupo == 4))
            f.abertura = Decimal();
        QString acima = codigo;
        for (int n = 0; n < kProfundidadeMaxima; ++n) {
            Figuras &t = totais[acima];
            t.abertura += f.abertura;
            t.debitos += f.debitos;
            t.creditos += f.creditos;
            const auto c = contas.find(acima);
            if (c == contas.end() || c->second.totalizadora.isEmpty() || c->second.totalizadora == acima)
                break;
            acima = c->second.totalizadora;
        }
    }

    Reply reply = ctx.reply();
    bool alguma = false;
    for (const auto &[codigo, conta] : contas) {
        if (!grupos.empty() && std::find(grupos.begin(), grupos.end(), conta.grupo) == grupos.end())
            continue;
        if (!filtradas.isEmpty() && !filtradas.contains(codigo))
            continue;
        if (somenteLancamento && !conta.lancamento)
            continue;
        const Figuras f = totais.count(codigo) ? totais.at(codigo) : Figuras();
        reply.open(QStringLiteral("dados_do_balancete"))
            .add(QStringLiteral("id_conta_contabil"), codigo)
            .add(QStringLiteral("descricao_conta_contabil"), conta.descricao)
            .add(QStringLiteral("tipo_de_conta_contabil"), conta.tipo)
            .add(QStringLiteral("lancamento_ou_totalizadora"), conta.natureza)
            .add(QStringLiteral("saldo_inicial"), textoDoValor(conta.devedora ? f.abertura : Decimal() - f.abertura))
            .add(QStringLiteral("total_de_debitos"), textoDoValor(f.debitos))
            .add(QStringLiteral("total_de_creditos"), textoDoValor(f.creditos))
            .close();
        alguma = true;
    }
    // No account: nothing to print, which the window says.
    return alguma ? reply.text() : QString();
}

} // namespace balancete_patrimonial

void registerCommands_Balancete_Patrimonial(ServerCore &core)
{
    core.commands().add("SCT", "processar_balancete_patrimonial", balancete_patrimonial::processar);
}

} // namespace vx::server
