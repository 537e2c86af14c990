// "retornar_informacoes_financeiras_terceiro": a customer's receivables position (since when he
// buys, his last purchase, largest invoice and largest month, what falls due, is overdue or was
// liquidated, his open credit notices), or the average delay per fortnight of his titles
// liquidated in the last twelve months. Read only; the rules are in docs/commands.md.

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "domain/Titulos.h"

#include <QDate>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace vx::server {

namespace {

namespace Especie = domain::Especie_Titulo;
namespace Status = domain::Status_Titulo;

// One FI_Titulo row as titulos() loads it. The *Saldo amounts are what is still owed and feed the
// open and overdue sums; the plain amounts feed the liquidated sums and the invoice and month
// totals.
struct Titulo {
    qint64 empresa = 0;
    QString numero;
    QDate emissao, vencimento;
    qint64 especie = 0, status = 0;
    Decimal valor, saldo, juros, jurosSaldo, multa, multaSaldo;
};

// Only the first ten characters are parsed, so a time part is dropped: "2024-03-15 10:20:00" gives
// 15 March 2024. A null or any other format gives an invalid QDate, which the callers must test
// before comparing or counting days.
QDate diaDoValor(const Value &v)
{
    return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
}

// An invalid date becomes an empty string, so a customer with no titles gets blank date fields
// instead of an error.
QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Amounts with two decimals and the decimal comma, as the window reads them.
QString valor(const Decimal &v)
{
    return v.round(2).toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The scope of the request: the companies (nullopt: every one) and the third parties' CNPJ/CPF.
struct Escopo {
    // No value and an empty list are opposites: nullopt adds no company condition at all, while an
    // empty vector makes condicoes() match no title.
    std::optional<std::vector<qint64>> empresas;
    QString documento;  // the CNPJ/CPF, or its root when `raiz`
    bool raiz = false;
    // Stays 0 whenever `documento` is filled; condicoes() tests it first, so a nonzero value makes
    // the document irrelevant.
    qint64 terceiro = 0; // a registration without CNPJ/CPF is only itself
};

// Turns the request's flags into the filter both reports share. The companies are settled first,
// then the third party, whose own row decides whether the search goes by document, by document
// root or by ID.
Escopo escopo(CommandContext &ctx)
{
    const QString tabela = QStringLiteral("FI_Titulo");
    Escopo e;
    if (ctx.flag("todas_as_empresas")) {
        // When companiesRead gives no list, `empresas` is left unset and the query runs without a
        // company condition.
        if (const std::optional<QList<qint64>> lidas = ctx.companiesRead(tabela))
            e.empresas = std::vector<qint64>(lidas->cbegin(), lidas->cend());
    } else {
        const qint64 empresa = ctx.readCompany(QStringLiteral("id_empresa"), tabela);
        std::vector<qint64> empresas{empresa};
        if (ctx.flag("todas_as_filiais")) {
            // The companies of its group the session reads (a company without a group is alone).
            empresas.clear();
            // X is the requested company and G each company with the same group. A null group
            // equals nothing in SQL, not even itself, so a company without a group gets no rows
            // here, not even its own.
            const OpenResult grupo = ctx.query("SELECT G.ID_Empresa FROM PG_Empresa G JOIN PG_Empresa X ON X.ID_Empresa_Grupo = G.ID_Empresa_Grupo"
                                               " WHERE X.ID_Empresa = ? ORDER BY G.ID_Empresa",
                                               {Value(empresa)});
            // Belonging to the group is not enough: each company must also pass the session's read
            // check for FI_Titulo before it enters the filter.
            for (const Row &r : grupo.rows)
                if (ctx.readsCompany(tabela, inteiroOuZero(r[0])))
                    empresas.push_back(inteiroOuZero(r[0]));
            // Covers the company without a group, and a group in which no company passed the
            // check; without it the empty list would match no title.
            if (empresas.empty())
                empresas.push_back(empresa);
        }
        e.empresas = empresas;
    }
    const qint64 terceiro = ctx.whole("id_terceiro");
    const OpenResult t = ctx.query("SELECT CNPJ_CPF, Tipo_de_Pessoa FROM PG_Terceiro WHERE ID_Terceiro = ?", {Value(terceiro)});
    // The reads of t.rows[0] below rely on this refusal ending the request.
    if (t.rows.empty())
        ctx.refuse(QStringLiteral("Terceiro %1 não encontrado.").arg(terceiro));
    e.documento = t.rows[0][0].isNull() ? QString() : t.rows[0][0].toString().trimmed();
    const bool pessoaFisica = !t.rows[0][1].isNull() && t.rows[0][1].toString().trimmed() == QLatin1String("F");
    // With no document to compare, the registration's ID is the only key left.
    if (e.documento.isEmpty())
        e.terceiro = terceiro;
    else if (ctx.flag("trazer_todas_filiais_terceiro_selecionado") && !pessoaFisica && e.documento.size() >= 8) {
        // Branches of one legal entity share the first eight characters of the CNPJ:
        // 12345678000100 and 12345678000200 both reduce to 12345678. A natural person ("F") keeps
        // the full document, since a CPF has no such root.
        e.documento = e.documento.left(8);
        e.raiz = true;
    }
    return e;
}

// The conditions of the scope on FI_Titulo T joined to PG_Terceiro P.
QString condicoes(const Escopo &e, std::vector<Value> &args)
{
    // Every fragment starts with AND, so the caller's SQL must already have a WHERE. Values are
    // appended in the order of their placeholders, third party first and then companies; any
    // placeholder placed earlier in the caller's SQL needs its value ahead of these.
    QString sql;
    if (e.terceiro) {
        sql += QStringLiteral(" AND T.ID_Terceiro = ?");
        args.emplace_back(e.terceiro);
    } else {
        // Matching by document takes in every registration that carries it, not just the one whose
        // ID was sent.
        sql += e.raiz ? QStringLiteral(" AND SUBSTR(P.CNPJ_CPF, 1, 8) = ?") : QStringLiteral(" AND P.CNPJ_CPF = ?");
        args.emplace_back(e.documento);
    }
    if (e.empresas) {
        QStringList marcas;
        for (qint64 empresa : *e.empresas) {
            marcas << QStringLiteral("?");
            args.emplace_back(empresa);
        }
        // An empty IN () is not portable SQL, so an empty list becomes a condition that is never
        // true.
        sql += marcas.isEmpty() ? QStringLiteral(" AND 1 = 0") : QStringLiteral(" AND T.ID_Empresa IN (%1)").arg(marcas.join(QLatin1Char(',')));
    }
    return sql;
}

std::vector<Titulo> titulos(CommandContext &ctx, const Escopo &e)
{
    std::vector<Value> args;
    // COALESCE keeps titles with a null status, which a bare <> would drop because comparing with
    // null is never true. The order by issue date and ID is what makes posicao() settle ties
    // between invoices in favour of the earliest.
    const QString sql = QStringLiteral("SELECT T.ID_Empresa, T.FI_Numero_Titulo, T.Data_Emissao, T.Data_Vencimento, T.ID_Especie_Titulo,"
                                       " T.ID_Status_Titulo, T.Titulo_Valor, T.Titulo_Saldo, T.Juros_Valor, T.Juros_Saldo, T.Multa_Valor, T.Multa_Saldo"
                                       " FROM FI_Titulo T JOIN PG_Terceiro P ON P.ID_Terceiro = T.ID_Terceiro"
                                       " WHERE T.ID_Especie_Titulo IN (1, 2, 3, 4, 8) AND COALESCE(T.ID_Status_Titulo, 0) <> ?")
                        + condicoes(e, args) + QStringLiteral(" ORDER BY T.Data_Emissao, T.ID_Titulo");
    // condicoes() has already filled `args` while the SQL was being built, but the status
    // placeholder comes before its conditions, so this value must go to the front.
    args.insert(args.begin(), Value(qint64(Status::Cancelado)));
    std::vector<Titulo> lista;
    for (const Row &r : ctx.query(sql, args).rows) {
        Titulo t;
        t.empresa = inteiroOuZero(r[0]);
        t.numero = r[1].isNull() ? QString() : r[1].toString().trimmed();
        t.emissao = diaDoValor(r[2]);
        t.vencimento = diaDoValor(r[3]);
        t.especie = inteiroOuZero(r[4]);
        t.status = inteiroOuZero(r[5]);
        t.valor = decimalOuZero(r[6]);
        t.saldo = decimalOuZero(r[7]);
        t.juros = decimalOuZero(r[8]);
        t.jurosSaldo = decimalOuZero(r[9]);
        t.multa = decimalOuZero(r[10]);
        t.multaSaldo = decimalOuZero(r[11]);
        lista.push_back(t);
    }
    return lista;
}

// A count with its three amounts; posicao() fills it with balances for open and overdue titles and
// with full values for liquidated ones.
struct Somas {
    qint64 quantidade = 0;
    Decimal titulo, juros, multa;
};

// Gathers every figure in one pass over the titles, then writes the groups of the reply. With no
// titles the same groups are still written, with blank dates and zero amounts.
QString posicao(CommandContext &ctx, const Escopo &e)
{
    const QDate hoje = ctx.serverNow().date();
    QDate desde, ultima;
    Decimal totalUltima;
    // Documents (company and number) and due months, in the order first met: ties go to the earliest.
    std::vector<std::pair<std::pair<qint64, QString>, std::pair<QDate, Decimal>>> faturas;
    // Keyed by year and month, so iteration runs from the oldest month to the newest.
    std::map<std::pair<int, int>, Decimal> meses;
    Somas aVencer, emAtraso, liquidados, avisos;
    for (const Titulo &t : titulos(ctx, e)) {
        // Credit notices count only by their open balance and leave the loop here, so they never
        // touch the purchase dates, the largest invoice or the monthly totals.
        if (t.especie == Especie::Aviso_de_Credito) {
            if (t.status == Status::Ativo && t.saldo > Decimal()) {
                ++avisos.quantidade;
                avisos.titulo += t.saldo;
            }
            continue;
        }
        if (!domain::Especie_de_Contas_a_Receber(int(t.especie)))
            continue;
        if (t.emissao.isValid()) {
            if (!desde.isValid() || t.emissao < desde)
                desde = t.emissao;
            // A later issue date restarts the total, and titles of that same date then add up.
            // With 80 issued on 01/04 and 100 and 50 on 10/05, the total goes 80, 100, 150.
            if (!ultima.isValid() || t.emissao > ultima) {
                ultima = t.emissao;
                totalUltima = Decimal();
            }
            if (t.emissao == ultima)
                totalUltima += t.valor;
        }
        const std::pair<qint64, QString> documento{t.empresa, t.numero};
        // Instalments with the same company and number are summed as one invoice, dated by the
        // first one met. The linear search over a vector keeps the order of arrival, which a map
        // would replace with key order.
        auto f = std::find_if(faturas.begin(), faturas.end(), [&](const auto &x) { return x.first == documento; });
        if (f == faturas.end())
            faturas.push_back({documento, {t.emissao, t.valor}});
        else
            f->second.second += t.valor;
        if (t.vencimento.isValid())
            meses[{t.vencimento.year(), t.vencimento.month()}] += t.valor;
        // A title whose principal is settled still counts while interest or fine remains. One
        // without a due date is neither open nor overdue.
        if (t.status == Status::Ativo && t.saldo + t.jurosSaldo + t.multaSaldo > Decimal() && t.vencimento.isValid()) {
            // A title due today is not yet overdue.
            Somas &s = t.vencimento >= hoje ? aVencer : emAtraso;
            ++s.quantidade;
            s.titulo += t.saldo;
            s.juros += t.jurosSaldo;
            s.multa += t.multaSaldo;
        } else if (t.status == Status::Liquidado) {
            ++liquidados.quantidade;
            liquidados.titulo += t.valor;
            liquidados.juros += t.juros;
            liquidados.multa += t.multa;
        }
    }
    const auto maiorFatura = std::max_element(faturas.begin(), faturas.end(),
                                              [](const auto &a, const auto &b) { return a.second.second < b.second.second; });
    std::optional<std::pair<std::pair<int, int>, Decimal>> maiorMes;
    // The strict comparison keeps the older month on a tie: if March and May both total 500, March
    // stays.
    for (const auto &[mes, total] : meses)
        if (!maiorMes || total > maiorMes->second)
            maiorMes = std::pair{mes, total};

    Reply r = ctx.reply();
    r.open(QStringLiteral("cliente_desde_contas_a_receber")).add(QStringLiteral("data_cliente_desde"), data(desde)).close();
    r.open(QStringLiteral("ultima_compra_contas_a_receber"))
        .add(QStringLiteral("data_ultima_compra_contas_a_receber"), data(ultima))
        .add(QStringLiteral("total_do_titulo_ultima_compra_contas_a_receber"), valor(totalUltima))
        .close();
    r.open(QStringLiteral("maior_fatura_contas_a_receber"))
        .add(QStringLiteral("data_emissao"), maiorFatura == faturas.end() ? QString() : data(maiorFatura->second.first))
        .add(QStringLiteral("valor"), valor(maiorFatura == faturas.end() ? Decimal() : maiorFatura->second.second))
        .close();
    r.open(QStringLiteral("maior_acumulo_contas_a_receber"))
        .add(QStringLiteral("mes_maior_acumulo"), maiorMes ? QStringLiteral("%1").arg(maiorMes->first.second, 2, 10, QLatin1Char('0')) : QString())
        .add(QStringLiteral("ano_maior_acumulo"), maiorMes ? QString::number(maiorMes->first.first) : QString())
        .add(QStringLiteral("valor_maior_acumulo"), valor(maiorMes ? maiorMes->second : Decimal()))
        .close();
    // The amount fields share a suffix, but the count's name is passed whole because the
    // liquidated group's does not follow that pattern.
    const auto somas = [&r](const char *grupo, const char *sufixo, const char *quantidade, const Somas &s) {
        const QString fim = QString::fromLatin1(sufixo);
        r.open(QString::fromLatin1(grupo))
            .add(QString::fromLatin1(quantidade), s.quantidade)
            .add(QStringLiteral("valor_de_titulos_") + fim, valor(s.titulo))
            .add(QStringLiteral("valor_de_juros_") + fim, valor(s.juros))
            .add(QStringLiteral("valor_de_multa_") + fim, valor(s.multa))
            .close();
    };
    somas("posicao_atual_a_vencer_contas_a_receber", "em_aberto", "quantidade_de_titulos_em_aberto", aVencer);
    somas("posicao_atual_em_atraso_contas_a_receber", "em_atraso", "quantidade_de_titulos_em_atraso", emAtraso);
    somas("posicao_atual_liquidados_contas_a_receber", "liquidados", "quantidade_liquidados", liquidados);
    r.open(QStringLiteral("posicao_atual_avisos_de_credito_em_aberto"))
        .add(QStringLiteral("quantidade_de_titulos_em_aberto"), avisos.quantidade)
        .add(QStringLiteral("valor_de_titulos_em_aberto"), valor(avisos.titulo))
        .close();
    return r;
}

// Each receivable liquidated by a finalised write-off, treasury or electronic movement counts
// in the fortnight of its latest such movement, when that falls in the last twelve months.
QString ultimos12Meses(CommandContext &ctx, const Escopo &e)
{
    const QDate hoje = ctx.serverNow().date();
    // The start day itself is excluded below: on 15/06/2024 the first day counted is 16/06/2023.
    const QDate inicio = hoje.addMonths(-12);
    // The two statuses precede the scope's placeholders, so here condicoes() can simply append
    // after them.
    std::vector<Value> args{Value(qint64(Status::Liquidado)), Value(qint64(domain::Status_Movimento::Finalizado))};
    // Grouping by title makes one settled through several movements count once, with its latest
    // date.
    const QString sql =
        QStringLiteral("SELECT T.ID_Titulo, T.Data_Vencimento, T.Titulo_Valor, MAX(M.Data_do_Movimento)"
                       " FROM FI_Titulo T JOIN PG_Terceiro P ON P.ID_Terceiro = T.ID_Terceiro"
                       " JOIN FI_Movimento_Item_Titulo X ON X.ID_Titulo = T.ID_Titulo JOIN FI_Movimento M ON M.ID_Movimento = X.ID_Movimento"
                       " WHERE T.ID_Especie_Titulo IN (1, 2, 3, 8) AND T.ID_Status_Titulo = ? AND M.ID_Status_Movimento = ?"
                       " AND M.ID_Tipo_Movimento IN (4, 6, 7)")
        + condicoes(e, args) + QStringLiteral(" GROUP BY T.ID_Titulo, T.Data_Vencimento, T.Titulo_Valor");
    struct Quinzena {
        qint64 dias = 0, quantidade = 0;
        Decimal total;
    };
    std::map<std::pair<std::pair<int, int>, int>, Quinzena> quinzenas;
    for (const Row &r : ctx.query(sql, args).rows) {
        const QDate pago = diaDoValor(r[3]);
        const QDate vencimento = diaDoValor(r[1]);
        // The window is tested on the latest movement, after MAX, so a title last moved outside it
        // is not counted by an earlier movement inside it.
        if (!pago.isValid() || !vencimento.isValid() || pago <= inicio || pago > hoje)
            continue;
        // Day 15 still belongs to the first fortnight and day 16 opens the second. An entry is
        // created only when a title falls in it, so the count dividing the average below is never
        // zero.
        Quinzena &q = quinzenas[{{pago.year(), pago.month()}, pago.day() <= 15 ? 1 : 2}];
        // Early payment gives negative days that offset delays: due on the 10th and paid on the
        // 13th is 3, due on the 20th and paid on the 19th is -1, and together they average 1,00.
        q.dias += vencimento.daysTo(pago);
        ++q.quantidade;
        q.total += decimalOuZero(r[2]);
    }
    Reply r = ctx.reply();
    r.open(QStringLiteral("posicao_pagamento_ultimos_12_meses_contas_a_receber"));
    for (const auto &[chave, q] : quinzenas) {
        r.open(QStringLiteral("ano_mes_quinzena"))
            .add(QStringLiteral("ano_mes"), QStringLiteral("%1/%2").arg(chave.first.first).arg(chave.first.second, 2, 10, QLatin1Char('0')))
            .add(QStringLiteral("quinzena"), qint64(chave.second))
            .add(QStringLiteral("media_de_dias_em_atraso"), valor(Decimal(q.dias).divide(Decimal(q.quantidade), 2, Rounding::HalfUp)))
            .add(QStringLiteral("quantidade_de_titulos"), q.quantidade)
            .add(QStringLiteral("total_de_titulos"), valor(q.total))
            .close();
    }
    r.close();
    return r;
}

// The flag is read only if the request carries it; without it the full position is returned.
QString retornarInformacoesFinanceirasTerceiro(CommandContext &ctx)
{
    const Escopo e = escopo(ctx);
    const QString doze = QStringLiteral("somente_posicao_de_pagamento_ultimos_12_meses_contas_a_receber");
    return ctx.has(doze) && ctx.flag(doze) ? ultimos12Meses(ctx, e) : posicao(ctx, e);
}

// The third party's collection settings (titles kept in the portfolio, late interest) change on
// a saved registration only for a user with behaviour 164, whichever window sends them.
void verificarCobrancaTerceiro(Database &db, const DeltaRow &d)
{
    // Inserts and deletes pass untouched, as does a session without `entidade`.
    if (!requestSession().entidade || d.action != DeltaAction::Update)
        return;
    const QStringList gravadas = writtenColumns(d);
    // The behaviour is looked up only once a protected column is found among those written, so
    // other edits to the registration need no permission from here.
    for (const char *coluna : {"Titulos_Permanecem_em_Carteira", "Percentual_Juros_para_Atraso"})
        if (gravadas.contains(QString::fromLatin1(coluna), Qt::CaseInsensitive)
            && !sessionHoldsBehaviour(db, domain::Comportamento::Cobranca_do_Terceiro))
            throw DatabaseError(QStringLiteral("Você não tem permissão para alterar as condições de cobrança do terceiro!"));
}

} // namespace

void registerCommands_Financeiro_Posicao_Terceiro(ServerCore &core)
{
    core.commands().add("SFI", "retornar_informacoes_financeiras_terceiro", retornarInformacoesFinanceirasTerceiro);
    core.addRowCheck(QStringLiteral("PG_Terceiro"), verificarCobrancaTerceiro);
}

} // namespace vx::server
