// "processar_integracao_contabil": the accounting entries of one batch type for a period,
// generated from their source documents. The batch's entries dated in the period are deleted
// and written again in one transaction: receipts (1), invoices (2), financial movements (3) and
// the payroll file's lines the request carries (5). Each document posts on the posting accounts
// of its company's chart with the company's general cost centre and must balance; a document
// that cannot is named in the refusal and nothing changes. The window's period checks are
// repeated here, so that a hand-sent request obeys them too (docs/accounting.md).

#include "server/commands/Contabilidade_Periodos.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "domain/Folha_Pagamento.h"
#include "platform/format/Decimal.h"

#include <QDate>
#include <QHash>

namespace vx::server {

// Named rather than anonymous: the server's sources are compiled in batches.
namespace integracao_contabil {

using contabilidade_periodos::anoDisponivel;
using contabilidade_periodos::kEmpresasDoGrupo;
using contabilidade_periodos::lancamentosDeEncerramento;

// Batch numbers this command compares with directly; the receipts, invoices, movements and closing
// batches come from domain::Lote_Contabil. They are values of CT_Lote.ID_Lote, so a change here
// must agree with the rows of that table.
constexpr qint64 kLoteFolha = 5;
constexpr qint64 kLoteDepreciacao = 6;
constexpr qint64 kLoteManual = 4;
// Longest history text written to an entry. The cut is made at the insert, so the functions that
// build documents may set a longer one.
constexpr int kTamanhoHistorico = 300;

// One line of an entry: the account and its side.
struct Partida {
    // Used twice: to look the account up in that company's chart, and as the ID_Empresa of the
    // entry written.
    qint64 empresa = 0;
    QString conta;
    // Picks the column that receives valor, Valor_Debito or Valor_Credito; the other one is
    // written as 0.00.
    bool debito = true;
    Decimal valor;
};

// One source document: what its lines share and the lines themselves.
struct Documento {
    QString nome; // as the refusal names it ("Nota Fiscal 123 série 1")
    qint64 empresa = 0;
    // These go into the entry as they are. A reader sets the ones its source has and leaves the
    // others at their default: receipts set no serie, movements and payroll lines set neither
    // terceiro nor numero.
    Value terceiro, serie, numero, item, identificador, identificadorItem;
    // data is the posting date: it gives the entry its Ano, Mes and Data_do_Lancamento, while
    // emissao is just recorded. The two differ for receipts, which post on their entry date.
    QDateTime emissao, data;
    QString historico;
    // Stays empty when falta is set, so a document has either its lines or the reason it has none.
    std::vector<Partida> partidas;
    QString falta; // why an account is missing ("operação sem conta contábil de crédito")
};

// Reads a date and time from the text of a database value. The first 19 characters are kept, so
// "2024-03-05 10:20:30.123" is read as 10:20:30 of that day. Null, or text in another layout,
// gives an invalid QDateTime.
QDateTime dataDe(const Value &v)
{
    return v.isNull() ? QDateTime() : QDateTime::fromString(v.toString().left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// The two lines of a document line whose accounts come from its entry/exit type.
void partidasDaOperacao(Documento &d, qint64 empresa, const Value &debito, const Value &credito, const Decimal &valor,
                        const QString &semDebito, const QString &semCredito)
{
    // Both accounts are tested before any line is added, so a document never carries half an
    // entry. When both are missing the refusal names the debit. The refusal itself comes later, in
    // verificar; here the reason is just stored.
    if (debito.isNull() || debito.toString().trimmed().isEmpty()) {
        d.falta = semDebito;
        return;
    }
    if (credito.isNull() || credito.toString().trimmed().isEmpty()) {
        d.falta = semCredito;
        return;
    }
    // The same amount goes on both sides, which keeps the document balanced. A value of 100.00
    // gives a debit of 100.00 on the first account and a credit of 100.00 on the second.
    d.partidas.push_back({empresa, debito.toString().trimmed(), true, valor});
    d.partidas.push_back({empresa, credito.toString().trimmed(), false, valor});
}

const Value kZero(qint64(0));

// One document per receipt item, for each company given. The period is applied to the entry date,
// the same date the entries are posted on, so a second run deletes exactly the range it fills
// again.
std::vector<Documento> recebimentos(CommandContext &ctx, const std::vector<qint64> &empresas, const QDateTime &de, const QDateTime &ate)
{
    std::vector<Documento> docs;
    for (qint64 empresa : empresas) {
        // The LEFT JOIN keeps an item whose entry type is not found or has no accounts. It arrives
        // with null accounts and is refused by name; an inner join would drop it from the
        // accounting without a word.
        const OpenResult r = ctx.query(
            QStringLiteral("SELECT R.ID_Recebimento, I.ID_Recebimento_Item, R.ID_Terceiro, R.Data_Emissao_NF_Receb, R.Data_Entrada_NF_Receb, "
                           "R.Nota_Fiscal_Receb, E.ID_Conta_Contabil_Debito, E.ID_Conta_Contabil_Credito, "
                           "COALESCE(I.Valor_Total_Recebido, 0) FROM CO_Recebimento R "
                           "INNER JOIN CO_Recebimento_Item I ON I.ID_Recebimento = R.ID_Recebimento "
                           "LEFT JOIN PG_Entrada_Saida E ON E.ID_Empresa = R.ID_Empresa AND E.ID_Entrada_Saida = I.ID_Entrada_Saida "
                           "WHERE R.ID_Empresa = ? AND R.ID_Status_Recebimento = 2 AND R.Data_Entrada_NF_Receb >= ? "
                           "AND R.Data_Entrada_NF_Receb <= ? ORDER BY R.ID_Recebimento, I.ID_Recebimento_Item"),
            {Value(empresa), dateTimeValue(de), dateTimeValue(ate)});
        // The indexes follow the order of the SELECT list, so a column added in the middle of the
        // query shifts the ones below.
        for (const Row &row : r.rows) {
            Documento d;
            d.nome = QStringLiteral("Recebimento %1 item %2").arg(inteiroOuZero(row[0])).arg(inteiroOuZero(row[1]));
            d.empresa = empresa;
            d.terceiro = row[2];
            d.identificador = row[0];
            d.identificadorItem = row[1];
            d.numero = row[5];
            d.emissao = dataDe(row[3]);
            d.data = dataDe(row[4]);
            d.historico = QStringLiteral("RECEBIMENTO %1 - NF %2").arg(inteiroOuZero(row[0])).arg(inteiroOuZero(row[5]));
            partidasDaOperacao(d, empresa, row[6], row[7], decimalOuZero(row[8]), QStringLiteral("tipo de entrada sem conta contábil de débito."),
                               QStringLiteral("tipo de entrada sem conta contábil de crédito."));
            docs.push_back(std::move(d));
        }
    }
    return docs;
}

// One document per invoice item, for a single company: unlike receipts and movements, invoices are
// not integrated for the group.
std::vector<Documento> notasFiscais(CommandContext &ctx, qint64 empresa, const QDateTime &de, const QDateTime &ate)
{
    std::vector<Documento> docs;
    // As with receipts, the LEFT JOIN lets an item without accounts through to be refused. The
    // period applies to the issue date, which is also the posting date set below.
    const OpenResult r = ctx.query(
        QStringLiteral("SELECT N.ID_Serie, N.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item, N.ID_Terceiro, N.Data_Emissao_NF_Fat, "
                       "E.ID_Conta_Contabil_Debito, E.ID_Conta_Contabil_Credito, COALESCE(I.Valor_Item_Fat, 0) FROM FA_Nota_Fiscal N "
                       "INNER JOIN FA_Nota_Fiscal_Item I ON I.ID_Serie = N.ID_Serie AND I.ID_Nota_Fiscal = N.ID_Nota_Fiscal "
                       "LEFT JOIN PG_Entrada_Saida E ON E.ID_Empresa = N.ID_Empresa AND E.ID_Entrada_Saida = I.ID_Entrada_Saida "
                       "WHERE N.ID_Empresa = ? AND N.ID_Status_Faturamento IN (2, 3) AND N.Data_Emissao_NF_Fat >= ? "
                       "AND N.Data_Emissao_NF_Fat <= ? ORDER BY N.ID_Serie, N.ID_Nota_Fiscal, I.ID_Nota_Fiscal_Item"),
        {Value(empresa), dateTimeValue(de), dateTimeValue(ate)});
    for (const Row &row : r.rows) {
        Documento d;
        d.nome = QStringLiteral("Nota Fiscal %1 série %2").arg(inteiroOuZero(row[1])).arg(inteiroOuZero(row[0]));
        d.empresa = empresa;
        d.terceiro = row[3];
        d.serie = row[0];
        d.numero = row[1];
        d.item = row[2];
        // The invoice number serves both as document number and as identifier, with the item
        // number beside it in both places; the series is what tells apart equal numbers of
        // different series.
        d.identificador = row[1];
        d.identificadorItem = row[2];
        d.emissao = dataDe(row[4]);
        d.data = d.emissao;
        d.historico = QStringLiteral("NOTA FISCAL %1 - ITEM %2").arg(inteiroOuZero(row[1])).arg(inteiroOuZero(row[2]));
        partidasDaOperacao(d, empresa, row[5], row[6], decimalOuZero(row[7]), QStringLiteral("operação sem conta contábil de débito."),
                           QStringLiteral("operação sem conta contábil de crédito."));
        docs.push_back(std::move(d));
    }
    return docs;
}

// Money into a financial account is debited to its accounting account against "Contas a
// Receber"; money out is credited to it against "Contas a Pagar" (CT_Parametro).
std::vector<Documento> movimentos(CommandContext &ctx, const std::vector<qint64> &empresas, const QDateTime &de, const QDateTime &ate)
{
    std::vector<Documento> docs;
    for (qint64 empresa : empresas) {
        // The two counterpart accounts are read once per company. A company without a CT_Parametro
        // row gets empty ones, which is refused only when a movement needs that side: a period
        // with nothing but money in never asks for pagar.
        const OpenResult p = ctx.query(QStringLiteral("SELECT ID_CContabil_Contas_a_Receber, ID_CContabil_Contas_a_Pagar FROM CT_Parametro "
                                                      "WHERE ID_Empresa = ?"),
                                       {Value(empresa)});
        const QString receber = p.rows.empty() ? QString() : p.rows[0][0].toString().trimmed();
        const QString pagar = p.rows.empty() ? QString() : p.rows[0][1].toString().trimmed();
        const OpenResult r = ctx.query(
            QStringLiteral("SELECT M.ID_Movimento, I.ID_Movimento_Item, M.Data_do_Movimento, C.ID_Conta_Contabil, "
                           "COALESCE(I.Valor_Credito, 0), COALESCE(I.Valor_Debito, 0) FROM FI_Movimento M "
                           "INNER JOIN FI_Movimento_Item I ON I.ID_Movimento = M.ID_Movimento "
                           "LEFT JOIN FI_Conta C ON C.ID_Empresa = I.ID_Empresa AND C.ID_Conta = I.ID_Conta "
                           "WHERE M.ID_Empresa = ? AND M.ID_Status_Movimento = ? AND M.Data_do_Movimento >= ? AND M.Data_do_Movimento <= ? "
                           "ORDER BY M.ID_Movimento, I.ID_Movimento_Item"),
            {Value(empresa), Value(qint64(domain::Status_Movimento::Finalizado)), dateTimeValue(de), dateTimeValue(ate)});
        for (const Row &row : r.rows) {
            const Decimal entrada = decimalOuZero(row[4]), saida = decimalOuZero(row[5]);
            // An item with no amount on either side has nothing to post. It is skipped before the
            // accounts are looked at, so a missing account on it does not stop the integration.
            if (entrada.isZero() && saida.isZero())
                continue;
            Documento d;
            d.nome = QStringLiteral("Movimento %1 item %2").arg(inteiroOuZero(row[0])).arg(inteiroOuZero(row[1]));
            d.empresa = empresa;
            d.identificador = row[0];
            d.identificadorItem = row[1];
            d.emissao = dataDe(row[2]);
            d.data = d.emissao;
            d.historico = QStringLiteral("MOVIMENTO FINANCEIRO %1").arg(inteiroOuZero(row[0]));
            const QString conta = row[3].isNull() ? QString() : row[3].toString().trimmed();
            // The side with money chooses the counterpart. Money in of 150.00 debits conta and
            // credits receber with 150.00; money out of 80.00 debits pagar and credits conta with
            // 80.00.
            const QString contraPartida = entrada.isZero() ? pagar : receber;
            // The financial account is tested before the counterpart, so when both are missing the
            // refusal names the financial account. The lines are added only when both are known.
            if (conta.isEmpty())
                d.falta = QStringLiteral("conta financeira sem conta contábil.");
            else if (contraPartida.isEmpty())
                d.falta = entrada.isZero() ? QStringLiteral("Contas a Pagar não informada nos Parâmetros da Contabilidade.")
                                           : QStringLiteral("Contas a Receber não informada nos Parâmetros da Contabilidade.");
            else if (!entrada.isZero()) {
                d.partidas.push_back({empresa, conta, true, entrada});
                d.partidas.push_back({empresa, contraPartida, false, entrada});
            } else {
                d.partidas.push_back({empresa, contraPartida, true, saida});
                d.partidas.push_back({empresa, conta, false, saida});
            }
            docs.push_back(std::move(d));
        }
    }
    return docs;
}

// The payroll lines the request carries, each checked again as the window checks the file.
std::vector<Documento> folha(CommandContext &ctx, qint64 empresa, const QDate &de, const QDate &ate)
{
    std::vector<Documento> docs;
    // Counts the "folha" elements from 1. The number names the line in a refusal and is also the
    // identifier stored with its entries.
    int numero = 0;
    for (QDomElement f = ctx.root().firstChildElement(QStringLiteral("folha")); !f.isNull(); f = f.nextSiblingElement(QStringLiteral("folha"))) {
        ++numero;
        std::array<QString, 8> linha;
        // The fields are placed in the order of domain::Campos_Folha, and the code below relies on
        // that order: 1 is the date, 4 the credit account, 5 the debit account, 6 the amount and 7
        // the history. An element that is absent gives an empty text.
        for (std::size_t i = 0; i < linha.size(); ++i)
            linha[i] = f.firstChildElement(QString::fromLatin1(domain::Campos_Folha()[i].Nome)).text().trimmed();
        // Must stay ahead of the code below, which dereferences the results of Data_Folha and
        // Valor_Folha without testing them and relies on the line having been accepted here.
        if (!domain::Linha_Folha_Valida(linha, empresa, de, ate))
            ctx.refuse(domain::Recusa_Linha_Folha(numero));
        Documento d;
        d.nome = QStringLiteral("Folha de Pagamento linha %1").arg(numero);
        d.empresa = empresa;
        d.identificador = Value(qint64(numero));
        d.identificadorItem = Value(qint64(1));
        d.emissao = QDateTime(*domain::Data_Folha(linha[1]), QTime(0, 0));
        d.data = d.emissao;
        d.historico = linha[7];
        const Decimal valor = *domain::Valor_Folha(linha[6]);
        d.partidas.push_back({empresa, linha[5], true, valor});
        d.partidas.push_back({empresa, linha[4], false, valor});
        docs.push_back(std::move(d));
    }
    // Without this, a request with no payroll lines would pass verificar with an empty list, and
    // the delete that follows would remove the period's payroll entries with nothing to replace
    // them.
    if (numero == 0)
        ctx.refuse(QStringLiteral("É Obrigatório informar o arquivo da Folha de Pagamento para prosseguir!"));
    return docs;
}

// Refuses the first document that cannot post: a missing account, an account that is not a
// posting account of its company's chart, or debits and credits that differ.
void verificar(CommandContext &ctx, const std::vector<Documento> &docs)
{
    // Keeps the answer for each account, so a chart account used by hundreds of documents is
    // queried once. The company is part of the key because the same account code may exist in
    // several charts.
    QHash<QString, bool> lancamento; // "empresa|conta" -> posting account
    for (const Documento &d : docs) {
        // Comes before the balance test because a document with falta has no lines: its totals
        // would be zero on both sides and it would pass as balanced.
        if (!d.falta.isEmpty())
            ctx.refuse(QStringLiteral("%1: %2").arg(d.nome, d.falta));
        Decimal debitos, creditos;
        for (const Partida &p : d.partidas) {
            const QString chave = QStringLiteral("%1|%2").arg(p.empresa).arg(p.conta);
            if (!lancamento.contains(chave))
                lancamento.insert(chave, ctx.exists(QStringLiteral("SELECT 1 FROM CT_Plano_Conta WHERE ID_Empresa = ? AND ID_Conta_Contabil = ? "
                                                                   "AND Lancamento_ou_Totalizadora = 'L'"),
                                                    {Value(p.empresa), Value(p.conta)}));
            if (!lancamento.value(chave))
                ctx.refuse(QStringLiteral("%1: conta contábil %2 não é uma conta de lançamento da empresa %3.").arg(d.nome, p.conta).arg(p.empresa));
            (p.debito ? debitos : creditos) = (p.debito ? debitos : creditos) + p.valor;
        }
        // The totals are compared exactly, without tolerance, and per document, so a difference in
        // one cannot be hidden by the opposite difference in another.
        if (debitos != creditos)
            ctx.refuse(QStringLiteral("%1: débitos e créditos diferentes.").arg(d.nome));
    }
}

// Works in three stages: check the request, settle which companies take part, then read, verify,
// delete and insert inside one transaction. The code relies on ctx.refuse not returning: the dates
// are dereferenced right after the refusals that cover their absence.
QString processarIntegracaoContabil(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 lote = ctx.whole(QStringLiteral("id_lote"));
    const std::optional<QDateTime> inicial = ctx.optionalDate(QStringLiteral("data_para_integracao_inicial"));
    const std::optional<QDateTime> final_ = ctx.optionalDate(QStringLiteral("data_para_integracao_final"));
    if (!inicial)
        ctx.refuse(QStringLiteral("É obrigatório informar uma Data Inicial para a Integração!"));
    if (!final_)
        ctx.refuse(QStringLiteral("É obrigatório informar uma Data Final para a Integração!"));
    // Only the days matter; a time sent with either date is dropped here and the limits are
    // rebuilt below.
    const QDate de = inicial->date(), ate = final_->date();
    // The delete further down goes by batch and period, so accepting the manual or the closing
    // batch here would erase entries this command cannot generate again.
    if (lote == kLoteManual || lote == domain::Lote_Contabil::Encerramento || !ctx.exists(QStringLiteral("SELECT 1 FROM CT_Lote WHERE ID_Lote = ?"), {Value(lote)}))
        ctx.refuse(QStringLiteral("O Lote %1 não é gerado pela Integração Contábil.").arg(lote));
    // The initial date decides: 31/12/2012 is refused and 01/01/2013 is accepted.
    if (lote == kLoteDepreciacao && de.year() < 2013)
        ctx.refuse(QStringLiteral("Não é possível integrar movimentos de Depreciação para a Contabilidade anteriores de 01/01/2013 !!!"));
    // Both ends are tested, so a period from December 2023 to January 2024 needs 2023 and 2024
    // available.
    for (const QDate &d : {de, ate})
        if (!anoDisponivel(ctx.db(), d.year()))
            ctx.refuse(QStringLiteral("Ano da Contabilidade não disponível"));
    for (const QDate &d : {de, ate})
        if (lancamentosDeEncerramento(ctx.db(), d.year(), d.month(), empresa))
            ctx.refuse(QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada"));

    // Receipts, and movements from 2006, are integrated for the whole group.
    std::vector<qint64> empresas{empresa};
    // For movements the year of the initial date decides: a period starting on 31/12/2005 covers
    // the requested company alone, one starting on 01/01/2006 the whole group.
    if (lote == domain::Lote_Contabil::Recebimentos || (lote == domain::Lote_Contabil::Movimentos_Financeiros && de.year() >= 2006)) {
        empresas.clear();
        // kEmpresasDoGrupo is the text after IN and brings the one placeholder that the requested
        // company fills.
        for (const Row &r : ctx.query(QStringLiteral("SELECT ID_Empresa FROM PG_Empresa WHERE ID_Empresa IN ") + QString::fromLatin1(kEmpresasDoGrupo)
                                          + QStringLiteral(" ORDER BY ID_Empresa"),
                                      {Value(empresa)})
                                 .rows)
            empresas.push_back(inteiroOuZero(r[0]));
        // The user must be able to act in every company of the group, not just the one requested.
        // This is settled before the transaction, so one company without the right stops the whole
        // run.
        for (qint64 e : empresas)
            ctx.requireActIn(e);
    }
    // The limits are inclusive, so the last day is taken up to 23:59:59. The same pair bounds the
    // source queries and the delete, which keeps what is removed and what is written in the same
    // range.
    const QDateTime inicio(de, QTime(0, 0)), fim(ate, QTime(23, 59, 59));

    // The order inside matters: the documents are read and verified before the delete, so a
    // refusal comes while the old entries are still untouched, and the delete comes before the
    // inserts, which would otherwise be removed by it.
    ctx.transaction([&] {
        std::vector<Documento> docs;
        if (lote == domain::Lote_Contabil::Recebimentos)
            docs = recebimentos(ctx, empresas, inicio, fim);
        else if (lote == domain::Lote_Contabil::Notas_Fiscais)
            docs = notasFiscais(ctx, empresa, inicio, fim);
        else if (lote == domain::Lote_Contabil::Movimentos_Financeiros)
            docs = movimentos(ctx, empresas, inicio, fim);
        else if (lote == kLoteFolha)
            docs = folha(ctx, empresa, de, ate);
        else if (lote == kLoteDepreciacao)
            return; // the asset movements carry no accounts yet: their entries stay as they are
        verificar(ctx, docs);
        // Runs for each company taking part, even one with no documents now, so entries whose
        // source document has since left the period or the accepted status disappear too.
        for (qint64 e : empresas)
            ctx.execute(QStringLiteral("DELETE FROM CT_Lancamento WHERE ID_Empresa = ? AND ID_Lote = ? AND Data_do_Lancamento >= ? "
                                       "AND Data_do_Lancamento <= ?"),
                        {Value(e), Value(lote), dateTimeValue(inicio), dateTimeValue(fim)});
        // General cost centre by company, read when the first document of that company appears and
        // reused for the others.
        QHash<qint64, Value> centros;
        for (const Documento &d : docs) {
            if (!centros.contains(d.empresa)) {
                const Value c = ctx.scalar(QStringLiteral("SELECT ID_Centro_Custo_Geral FROM CT_Parametro WHERE ID_Empresa = ?"), {Value(d.empresa)});
                centros.insert(d.empresa, c);
            }
            // One CT_Lancamento row per line. Year and month come from the posting date: a receipt
            // issued on 31/01/2024 and entered on 02/02/2024 belongs to month 2. Amounts are
            // written as text with two decimals.
            for (const Partida &p : d.partidas)
                ctx.insert(QStringLiteral("CT_Lancamento"),
                           {QStringLiteral("ID_Empresa"), QStringLiteral("Ano"), QStringLiteral("Mes"), QStringLiteral("ID_Lote"),
                            QStringLiteral("ID_Terceiro"), QStringLiteral("Documento_Serie"), QStringLiteral("Documento_Numero"),
                            QStringLiteral("Documento_Item"), QStringLiteral("Identificador_Lancto"), QStringLiteral("Identificador_Lancto_Item"),
                            QStringLiteral("Data_de_Emissao"), QStringLiteral("Data_do_Lancamento"), QStringLiteral("ID_Conta_Contabil"),
                            QStringLiteral("ID_Centro_Custo"), QStringLiteral("Valor_Debito"), QStringLiteral("Valor_Credito"),
                            QStringLiteral("Historico_do_Lancamento")},
                           {Value(p.empresa), Value(qint64(d.data.date().year())), Value(qint64(d.data.date().month())), Value(lote), d.terceiro,
                            d.serie, d.numero, d.item, d.identificador, d.identificadorItem, dateTimeValue(d.emissao), dateTimeValue(d.data),
                            Value(p.conta), centros.value(d.empresa), Value(p.debito ? p.valor.toString(2) : QStringLiteral("0.00")),
                            Value(p.debito ? QStringLiteral("0.00") : p.valor.toString(2)), Value(d.historico.left(kTamanhoHistorico))});
        }
    });
    // The reply carries no content: success is the absence of a refusal.
    return {};
}

} // namespace integracao_contabil

void registerCommands_Integracao_Contabil(ServerCore &core)
{
    core.commands().add(QStringLiteral("SCT"), QStringLiteral("processar_integracao_contabil"), integracao_contabil::processarIntegracaoContabil);
}

} // namespace vx::server
