// The monthly totals and the year-end closing of the accounting: "efetuar_totalizacao_mensal"
// fills a month's opening balances (CT_Ano_Mes_Saldo) of a company or of every company of its
// group; "efetuar_ou_estornar_encerramento_contabil" posts the closing entries (batch 7) of the
// group's companies into the result, or removes them. The windows check the period before
// sending; the handlers repeat the checks so that a hand-sent request obeys them too.

#include "server/commands/Contabilidade_Periodos.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <map>

namespace vx::server {

// Named rather than anonymous: the server's sources are compiled in batches.
namespace totalizacao_encerramento {

using contabilidade_periodos::anoDisponivel;
using contabilidade_periodos::kEmpresasDoGrupo;
using contabilidade_periodos::lancamentosDeEncerramento;

constexpr qint64 kLoteEncerramento = 7;
// An account chain deeper than this is a loop in the chart, not a hierarchy.
constexpr int kProfundidadeMaxima = 64;

const QString kAnoIndisponivel = QStringLiteral("Ano da Contabilidade não disponível");

// The companies the request covers: the one it names, or every company of the session
// company's group; each one the user may act in.
std::vector<qint64> empresasDoPedido(CommandContext &ctx, bool grupoSempre)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    std::vector<qint64> empresas;
    if (!grupoSempre && ctx.has(QStringLiteral("id_empresa"))) {
        empresas.push_back(empresa);
        return empresas;
    }
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Empresa FROM PG_Empresa WHERE ID_Empresa IN ") + QString::fromLatin1(kEmpresasDoGrupo)
                                       + QStringLiteral(" ORDER BY ID_Empresa"),
                                   {Value(empresa)});
    for (const Row &row : r.rows)
        empresas.push_back(inteiroOuZero(row[0]));
    for (qint64 e : empresas)
        ctx.requireActIn(e);
    return empresas;
}

struct Conta {
    QString codigo, totalizadora;
    bool devedora = true, lancamento = false;
    qint64 grupo = 0;
};

std::vector<Conta> contasDa(CommandContext &ctx, qint64 empresa)
{
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Conta_Contabil, ID_Conta_Totalizadora, Tipo_de_Conta_Contabil, "
                                                  "Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo FROM CT_Plano_Conta WHERE ID_Empresa = ? "
                                                  "ORDER BY ID_Conta_Contabil"),
                                   {Value(empresa)});
    std::vector<Conta> contas;
    for (const Row &row : r.rows)
        contas.push_back({row[0].toString().trimmed(), row[1].isNull() ? QString() : row[1].toString().trimmed(),
                          row[2].toString().trimmed().toUpper() != QLatin1String("C"), row[3].toString().trimmed().toUpper() == QLatin1String("L"),
                          inteiroOuZero(row[4])});
    return contas;
}

// Debits less credits per account of the company's entries matching `periodo` (bound to the
// values after the company).
QHash<QString, Decimal> movimento(CommandContext &ctx, qint64 empresa, const QString &periodo, std::vector<Value> args)
{
    args.insert(args.begin(), Value(empresa));
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Conta_Contabil, Valor_Debito, Valor_Credito FROM CT_Lancamento WHERE ID_Empresa = ? AND ")
                                       + periodo,
                                   args);
    QHash<QString, Decimal> saldo;
    for (const Row &row : r.rows) {
        Decimal &s = saldo[row[0].toString().trimmed()];
        s = s + decimalOuZero(row[1]) - decimalOuZero(row[2]);
    }
    return saldo;
}

const QString kAntesDe = QStringLiteral("(Ano < ? OR (Ano = ? AND Mes < ?))");
const QString kNoMes = QStringLiteral("Ano = ? AND Mes = ?");

// One company's month: the posting accounts from the previous month's balance and movement (or
// every earlier entry when that balance is missing), the totalling ones from their descendants.
void totalizar(CommandContext &ctx, qint64 empresa, qint64 ano, qint64 mes)
{
    const qint64 anoAnterior = mes == 1 ? ano - 1 : ano;
    const qint64 mesAnterior = mes == 1 ? 12 : mes - 1;
    const std::vector<Conta> contas = contasDa(ctx, empresa);
    QHash<QString, const Conta *> porCodigo;
    for (const Conta &c : contas)
        porCodigo.insert(c.codigo, &c);
    QHash<QString, Decimal> anteriores;
    {
        const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Conta_Contabil, Saldo_Inicial FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = ? AND Ano = ? AND Mes = ?"),
                                       {Value(empresa), Value(anoAnterior), Value(mesAnterior)});
        for (const Row &row : r.rows)
            anteriores.insert(row[0].toString().trimmed(), decimalOuZero(row[1]));
    }
    const QHash<QString, Decimal> doMesAnterior = movimento(ctx, empresa, kNoMes, {Value(anoAnterior), Value(mesAnterior)});
    const QHash<QString, Decimal> antes = movimento(ctx, empresa, kAntesDe, {Value(ano), Value(ano), Value(mes)});

    // Balances as debits less credits; each account's own side only when written.
    std::map<QString, Decimal> devedor;
    for (const Conta &c : contas) {
        if (!c.lancamento)
            continue;
        Decimal d;
        if (const auto a = anteriores.constFind(c.codigo); a != anteriores.constEnd())
            d = (c.devedora ? *a : Decimal() - *a) + doMesAnterior.value(c.codigo);
        else
            d = antes.value(c.codigo);
        devedor[c.codigo] = devedor[c.codigo] + d;
        QString pai = c.totalizadora;
        for (int n = 0; !pai.isEmpty() && pai != c.codigo && n < kProfundidadeMaxima; ++n) {
            const Conta *p = porCodigo.value(pai);
            if (!p)
                break;
            devedor[pai] = devedor[pai] + d;
            pai = p->totalizadora;
        }
    }
    ctx.execute(QStringLiteral("DELETE FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = ? AND Ano = ? AND Mes = ? "
                               "AND (Informado_Manualmente IS NULL OR Informado_Manualmente <> 'S')"),
                {Value(empresa), Value(ano), Value(mes)});
    QSet<QString> manuais;
    {
        const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Conta_Contabil FROM CT_Ano_Mes_Saldo WHERE ID_Empresa = ? AND Ano = ? AND Mes = ?"),
                                       {Value(empresa), Value(ano), Value(mes)});
        for (const Row &row : r.rows)
            manuais.insert(row[0].toString().trimmed());
    }
    for (const Conta &c : contas) {
        if (manuais.contains(c.codigo))
            continue;
        const Decimal d = devedor.count(c.codigo) ? devedor.at(c.codigo) : Decimal();
        const Decimal saldo = c.devedora ? d : Decimal() - d;
        ctx.insert(QStringLiteral("CT_Ano_Mes_Saldo"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Conta_Contabil"), QStringLiteral("Ano"), QStringLiteral("Mes"),
                    QStringLiteral("Saldo_Inicial"), QStringLiteral("Informado_Manualmente")},
                   {Value(empresa), Value(c.codigo), Value(ano), Value(mes), Value(saldo.toString(2)), Value("N")});
    }
}

void periodoAberto(CommandContext &ctx, qint64 ano, qint64 mes, qint64 empresa, const QString &encerrado)
{
    if (mes < 1 || mes > 12 || !anoDisponivel(ctx.db(), ano))
        ctx.refuse(kAnoIndisponivel);
    if (lancamentosDeEncerramento(ctx.db(), ano, mes, empresa))
        ctx.refuse(encerrado);
}

// "efetuar_totalizacao_mensal": the month of the named company, or of its whole group.
QString efetuarTotalizacao(CommandContext &ctx)
{
    const qint64 ano = ctx.whole(QStringLiteral("ano"));
    const qint64 mes = ctx.whole(QStringLiteral("mes"));
    ctx.transaction([&] {
        const std::vector<qint64> empresas = empresasDoPedido(ctx, false);
        for (qint64 e : empresas)
            periodoAberto(ctx, ano, mes, e,
                          QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Totalização não pode ser realizada"));
        for (qint64 e : empresas)
            totalizar(ctx, e, ano, mes);
    });
    // Nothing to say on success: the window reports an empty reply as done.
    return {};
}

struct Parametros_Encerramento {
    qint64 empresa = 0;
    Value centro;
    QString encerramento, lucros, prejuizos;
};

// The closing's accounts of the company's parameters, each a posting account of its chart.
Parametros_Encerramento parametros(CommandContext &ctx, qint64 empresa)
{
    const OpenResult r = ctx.query(QStringLiteral("SELECT ID_Centro_Custo_Geral, ID_CContabil_Encerramento, ID_CContabil_Lucros_do_Exercicio, "
                                                  "ID_CContabil_Prejuizos_do_Exercicio FROM CT_Parametro WHERE ID_Empresa = ?"),
                                   {Value(empresa)});
    Parametros_Encerramento p{empresa, {}, {}, {}, {}};
    if (!r.rows.empty()) {
        p.centro = r.rows[0][0];
        p.encerramento = r.rows[0][1].isNull() ? QString() : r.rows[0][1].toString().trimmed();
        p.lucros = r.rows[0][2].isNull() ? QString() : r.rows[0][2].toString().trimmed();
        p.prejuizos = r.rows[0][3].isNull() ? QString() : r.rows[0][3].toString().trimmed();
    }
    const std::pair<const QString *, const char *> exigidas[] = {
        {&p.encerramento, "Encerramento do Exercício"}, {&p.lucros, "Lucros do Exercício"}, {&p.prejuizos, "Prejuízos do Exercício"}};
    for (const auto &[conta, nome] : exigidas) {
        if (conta->isEmpty())
            ctx.refuse(QStringLiteral("Empresa %1: Conta Contábil de %2 não informada nos Parâmetros da Contabilidade.").arg(empresa).arg(QString::fromUtf8(nome)));
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CT_Plano_Conta WHERE ID_Empresa = ? AND ID_Conta_Contabil = ? "
                                       "AND Lancamento_ou_Totalizadora = 'L'"),
                        {Value(empresa), Value(*conta)}))
            ctx.refuse(QStringLiteral("Empresa %1: Conta Contábil de %2 (%3) não é uma conta de lançamento.").arg(empresa).arg(QString::fromUtf8(nome), *conta));
    }
    return p;
}

// One company's closing: each revenue and expense account with a balance at the month's end
// zeroed against the closing account, whose net then goes to the profit or the loss account.
void encerrar(CommandContext &ctx, const Parametros_Encerramento &p, qint64 ano, qint64 mes)
{
    const QDate fim = QDate(int(ano), int(mes), 1).addMonths(1).addDays(-1);
    const Value data(fim.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    const QString historico = QStringLiteral("ENCERRAMENTO DO EXERCÍCIO %1 - APURAÇÃO DO RESULTADO").arg(ano);
    const Value identificador = ctx.scalar(QStringLiteral("SELECT COALESCE(MAX(Identificador_Lancto), 0) + 1 FROM CT_Lancamento WHERE ID_Lote = ?"),
                                           {Value(kLoteEncerramento)});
    qint64 item = 0;
    const auto lancar = [&](const QString &conta, const Decimal &devedor) {
        const bool debito = devedor.sign() > 0;
        const Decimal valor = debito ? devedor : Decimal() - devedor;
        ctx.insert(QStringLiteral("CT_Lancamento"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("ID_Lote"),
                    QStringLiteral("Identificador_Lancto"), QStringLiteral("Identificador_Lancto_Item"), QStringLiteral("Data_de_Emissao"),
                    QStringLiteral("Data_do_Lancamento"), QStringLiteral("ID_Conta_Contabil"), QStringLiteral("ID_Centro_Custo"),
                    QStringLiteral("Valor_Debito"), QStringLiteral("Valor_Credito"), QStringLiteral("Historico_do_Lancamento")},
                   {Value(p.empresa), Value(ano), Value(mes), Value(kLoteEncerramento), identificador, Value(++item), data, data, Value(conta),
                    p.centro, Value((debito ? valor : Decimal()).toString(2)), Value((debito ? Decimal() : valor).toString(2)), Value(historico)});
    };
    const QHash<QString, Decimal> saldos =
        movimento(ctx, p.empresa, QStringLiteral("(Ano < ? OR (Ano = ? AND Mes <= ?))"), {Value(ano), Value(ano), Value(mes)});
    Decimal resultado; // debits less credits the zeroing lines post
    for (const Conta &c : contasDa(ctx, p.empresa)) {
        if (!c.lancamento || (c.grupo != 3 && c.grupo != 4))
            continue;
        const Decimal saldo = saldos.value(c.codigo);
        if (saldo.sign() == 0)
            continue;
        lancar(c.codigo, Decimal() - saldo);
        resultado = resultado - saldo;
    }
    if (resultado.sign() == 0)
        return;
    lancar(p.encerramento, Decimal() - resultado);
    // A profit leaves a credit on the closing account; a loss a debit.
    const bool lucro = resultado.sign() > 0;
    lancar(p.encerramento, resultado);
    lancar(lucro ? p.lucros : p.prejuizos, Decimal() - resultado);
}

// "efetuar_ou_estornar_encerramento_contabil": with efetuar_encerramento -1 posts the closing of
// every company of the group; with estornar_encerramento -1 removes the group's closing entries.
QString encerramento(CommandContext &ctx)
{
    const qint64 ano = ctx.whole(QStringLiteral("ano"));
    const qint64 mes = ctx.whole(QStringLiteral("mes"));
    const bool efetuar = ctx.has(QStringLiteral("efetuar_encerramento")) && ctx.flag(QStringLiteral("efetuar_encerramento"));
    const bool estornar = ctx.has(QStringLiteral("estornar_encerramento")) && ctx.flag(QStringLiteral("estornar_encerramento"));
    if (efetuar == estornar)
        ctx.refuse(QStringLiteral("Informe efetuar_encerramento ou estornar_encerramento."));
    ctx.transaction([&] {
        const std::vector<qint64> empresas = empresasDoPedido(ctx, true);
        const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
        if (estornar) {
            if (!lancamentosDeEncerramento(ctx.db(), ano, mes, empresa))
                ctx.refuse(QStringLiteral("Não existem Lançamentos de Encerramento no período solicitado!"));
            ctx.execute(QStringLiteral("DELETE FROM CT_Lancamento WHERE ID_Lote = ? AND Ano = ? AND Mes = ? AND ID_Empresa IN ")
                            + QString::fromLatin1(kEmpresasDoGrupo),
                        {Value(kLoteEncerramento), Value(ano), Value(mes), Value(empresa)});
            return;
        }
        periodoAberto(ctx, ano, mes, empresa, QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Encerramento não pode ser realizado"));
        // Every company's parameters first: a refusal posts nothing for any company.
        std::vector<Parametros_Encerramento> todas;
        for (qint64 e : empresas)
            todas.push_back(parametros(ctx, e));
        for (const Parametros_Encerramento &p : todas)
            encerrar(ctx, p, ano, mes);
    });
    return {};
}

} // namespace totalizacao_encerramento

void registerCommands_Totalizacao_Encerramento(ServerCore &core)
{
    using namespace totalizacao_encerramento;
    core.commands().add("SCT", "efetuar_totalizacao_mensal", efetuarTotalizacao);
    core.commands().add("SCT", "efetuar_ou_estornar_encerramento_contabil", encerramento);
}

} // namespace vx::server
