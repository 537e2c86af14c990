// Fixed assets (AF_Ativo_Fixo) and their movements (AF_Ativo_Fixo_Movimento): the three
// commands of the asset windows that write movements (the inclusion of a new asset, a manual
// entry or exit, the deletion of a manual movement), and the rules every apply of the asset
// register obeys, whatever the window checked before: a plate once among the active assets of
// the company group, the write-off date only with its behaviour and a zero balance, a
// written-off asset left as it is, and an asset with movements never deleted.

#include "server/commands/Contabilidade_Periodos.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

#include <QRegularExpression>

namespace vx::server {

namespace {

namespace Tipo = vx::domain::Tipo_Movimento_Ativo;

const QString kPlacaRepetida = QStringLiteral("Identificador do Ativo Fixo (Placa) já cadastrado. Verifique!!!");
const QString kAtivoBaixado = QStringLiteral("Impossível alterar este Ativo. Ativo já baixado!!!");
const QString kSaldoNaoZerado = QStringLiteral("O Saldo do Ativo deve estar Zerado para que seja preenchida a Data da Baixa!!!");
const QString kSemDireitoBaixa = QStringLiteral("Usuário sem permissão para preencher ou retirar a Data da Baixa do Ativo!!!");
const QString kExclusaoNaoPermitida = QStringLiteral("Exclusão Manual de Ativo Fixo não permitida");

// The day of a stored date ("yyyy-MM-dd hh:mm:ss"); invalid when null.
QDate dia(const Value &v)
{
    // Cutting to ten characters drops the time, so dates compare by day. Two nulls both give an
    // invalid date, and invalid dates compare equal.
    return QDate::fromString(v.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

// The asset's current value: its entries minus all its exits.
Decimal saldoAtivo(Database &db, const Value &ativo)
{
    // The type lists go into the text because an IN list cannot be bound as one parameter; the
    // asset is bound twice, once for each sum. COALESCE keeps a side without movements at 0, as a
    // null there would make the whole difference null. Entries of 1000.00 and exits of 300.25 give
    // 699.75. No date limits the sums, so later movements count too.
    const OpenResult r = db.query(QStringLiteral("SELECT (SELECT COALESCE(SUM(Valor_do_Movimento), 0) FROM AF_Ativo_Fixo_Movimento "
                                                 "WHERE ID_Ativo_Fixo = ? AND ID_AF_Tipo_Movimento IN (%1)) - "
                                                 "(SELECT COALESCE(SUM(Valor_do_Movimento), 0) FROM AF_Ativo_Fixo_Movimento "
                                                 "WHERE ID_Ativo_Fixo = ? AND ID_AF_Tipo_Movimento IN (%2))")
                                      .arg(QLatin1String(Tipo::Entradas), QLatin1String(Tipo::Saidas)),
                                  {}, {ativo, ativo});
    return r.rows.empty() ? Decimal() : decimalOuZero(r.rows[0][0]).round(2);
}

bool temMovimentos(Database &db, const Value &ativo)
{
    // Movements of all types count, depreciations included.
    const OpenResult r =
        db.query(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo_Movimento WHERE ID_Ativo_Fixo = ?"), {}, {ativo});
    return !r.rows.empty() && r.rows[0][0].toInt() > 0;
}

// ---- Commands ----

// The asset of the command in the session's company, with its write-off date.
Row ativoDoComando(CommandContext &ctx, qint64 ativo)
{
    // The row returned holds one column, so callers read the write-off date as index 0; null there
    // means the asset is still active.
    return ctx.companyRow(QStringLiteral("AF_Ativo_Fixo"), {QStringLiteral("ID_Ativo_Fixo")}, {Value(ativo)},
                          {QStringLiteral("Data_da_Baixa")}, QStringLiteral("Ativo Fixo %1 não encontrado nesta empresa.").arg(ativo));
}

void inserirMovimento(CommandContext &ctx, qint64 ativo, const QDateTime &data, int tipo, const Decimal &valor)
{
    // The time of day is dropped and the value stored with two decimals. Nothing is checked here:
    // the type, the sign of the value and the state of the asset are the caller's to settle first.
    ctx.insert(QStringLiteral("AF_Ativo_Fixo_Movimento"),
               {QStringLiteral("ID_Ativo_Fixo"), QStringLiteral("Data_do_Movimento"), QStringLiteral("ID_AF_Tipo_Movimento"),
                QStringLiteral("Valor_do_Movimento")},
               {Value(ativo), dateTimeValue(QDateTime(data.date(), QTime(0, 0))), Value(tipo), Value(valor.round(2).toString(2))});
}

// "inserir_movimento_inclusao_manual_ativo_fixo": the newest asset of that plate in the company,
// while it has no movement yet, is included at its acquisition date and value.
QString inserirMovimentoInclusaoManual(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const QString placa = ctx.text(QStringLiteral("identificador")).trimmed();
    const std::optional<QDateTime> data = ctx.optionalDate(QStringLiteral("data_aquisicao"));
    // The code below dereferences the date without another test, so it counts on a refusal not
    // returning.
    if (!data)
        ctx.refuseValue(QStringLiteral("data_aquisicao"));
    const Decimal valor = ctx.decimal(QStringLiteral("valor_aquisicao"));
    if (valor <= Decimal())
        ctx.refuseValue(QStringLiteral("valor_aquisicao"));
    // Finding the asset, testing that it has no movement and inserting one belong in a single
    // transaction with the asset's rows locked; otherwise two inclusions could both find it empty
    // and count its value twice.
    ctx.transaction([&] {
        const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Ativo_Fixo FROM AF_Ativo_Fixo WHERE ID_Empresa = ? AND "
                                                             "Identificador = ? ORDER BY ID_Ativo_Fixo DESC"),
                                              {Value(empresa), Value(placa)});
        // An empty plate is refused even when assets without a plate exist, as it would pick one
        // of them at random.
        if (placa.isEmpty() || r.rows.empty())
            ctx.refuse(QStringLiteral("Ativo Fixo de Identificador (Placa) %1 não encontrado nesta empresa.").arg(placa));
        // A plate can belong to several assets, because a written-off one frees it. With assets 10
        // and 25 on the same plate, 25 is taken; if it already has movements the command is
        // refused and 10 is not tried.
        const Value ativo = r.rows[0][0];
        if (temMovimentos(ctx.db(), ativo))
            ctx.refuse(QStringLiteral("O Ativo Fixo %1 já possui movimentos.").arg(placa));
        inserirMovimento(ctx, ativo.toInt(), *data, Tipo::Inclusao, valor);
    });
    return ctx.acknowledged();
}

// "incluir_movimento_manual_ativo_fixo": a manual entry (8) or exit (9), checked as the
// movement window checks it.
QString incluirMovimentoManual(CommandContext &ctx)
{
    const qint64 ativo = ctx.whole(QStringLiteral("id_ativo_fixo"));
    const std::optional<qint64> tipo = ctx.optionalWhole(QStringLiteral("tipo_movimento"));
    if (!tipo)
        ctx.refuse(QStringLiteral("Informe o Tipo do Movimento"));
    if (*tipo != Tipo::Entrada_Manual && *tipo != Tipo::Saida_Manual)
        ctx.refuseValue(QStringLiteral("tipo_movimento"));
    const std::optional<QDateTime> data = ctx.optionalDate(QStringLiteral("data_movimento"));
    if (!data)
        ctx.refuse(QStringLiteral("Informe uma data válida"));
    // Rounded before the test, so 0.004 becomes 0.00 and is refused instead of being stored as an
    // empty movement.
    const Decimal valor = ctx.decimal(QStringLiteral("valor_movimento")).round(2);
    if (valor <= Decimal())
        ctx.refuse(QStringLiteral("Informe um valor válido"));
    ctx.transaction([&] {
        // This refuses an asset of another company before anything else is read. Its write-off
        // date is tested last, so when several rules fail, the message shown is that of the
        // balance or the date.
        const Row a = ativoDoComando(ctx, ativo);
        // An exit may take the whole balance but no more: with 699.75 left, 699.75 passes and
        // 699.76 is refused. Entries have no upper limit.
        if (*tipo == Tipo::Saida_Manual && valor > saldoAtivo(ctx.db(), Value(ativo)))
            ctx.refuse(QStringLiteral("Valor do movimento de baixa ultrapassa o valor atual do Bem. Movimento não permitido!!!"));
        // A movement may fall on the day of the asset's first one but not before it. An asset
        // without movements gives null here and takes any date.
        const Value primeiro = ctx.scalar(QStringLiteral("SELECT MIN(Data_do_Movimento) FROM AF_Ativo_Fixo_Movimento WHERE ID_Ativo_Fixo = ?"),
                                          {Value(ativo)});
        if (!primeiro.isNull() && dia(primeiro) > data->date())
            ctx.refuse(QStringLiteral("Data do Movimento informada não permitida. Verifique"));
        if (!a[0].isNull())
            ctx.refuse(QStringLiteral("Impossível incluir movimento para este ativo. Ativo já baixado!!!"));
        inserirMovimento(ctx, ativo, *data, int(*tipo), valor);
    });
    return ctx.acknowledged();
}

// The movement of the command (its columns after ID_Ativo_Fixo, locked) and its asset in the
// session's company (Data_da_Baixa, ID_Empresa); a movement of no such asset is not found.
std::pair<Row, Row> movimentoDoComando(CommandContext &ctx, qint64 movimento, const QString &colunas)
{
    // One text serves both failures, so a movement of another company's asset is answered exactly
    // as one that does not exist.
    const QString naoEncontrado = QStringLiteral("Movimento %1 não encontrado nesta empresa.").arg(movimento);
    // ID_Ativo_Fixo is put in front, so the columns a caller asks for start at index 1 of the
    // first row returned. The column list goes into the SQL as text and must stay a literal of the
    // code, never a value of the request.
    const OpenResult m = ctx.queryLocking(
        QStringLiteral("SELECT ID_Ativo_Fixo, %1 FROM AF_Ativo_Fixo_Movimento WHERE ID_AF_Movimento = ?").arg(colunas), {Value(movimento)});
    if (m.rows.empty())
        ctx.refuse(naoEncontrado);
    Row a = ctx.companyRow(QStringLiteral("AF_Ativo_Fixo"), {QStringLiteral("ID_Ativo_Fixo")}, {m.rows[0][0]},
                           {QStringLiteral("Data_da_Baixa"), QStringLiteral("ID_Empresa")}, naoEncontrado);
    return {m.rows[0], std::move(a)};
}

// "excluir_movimento_ativo_fixo": only a movement entered by hand, of an asset not written off.
QString excluirMovimento(CommandContext &ctx)
{
    const qint64 movimento = ctx.whole(QStringLiteral("id_af_movimento"));
    ctx.transaction([&] {
        const auto [r, a] = movimentoDoComando(ctx, movimento, QStringLiteral("ID_Recebimento, ID_Serie, ID_Nota_Fiscal"));
        // A movement counts as entered by hand when it refers to no document: r[1] is the receipt,
        // r[2] the series and r[3] the invoice. Series 1 with invoice 500 is refused; a series
        // without an invoice number does not count as a reference.
        if (!r[1].isNull() || (inteiroOuZero(r[2]) != 0 && !r[3].isNull()))
            ctx.refuse(QStringLiteral("Apenas Ativos Fixos incluídos manualmente podem ter os seus movimentos excluídos"));
        if (!a[0].isNull())
            ctx.refuse(QStringLiteral("Impossível excluir movimento para este ativo. Ativo já baixado!!!"));
        ctx.deleteRows(QStringLiteral("AF_Ativo_Fixo_Movimento"), {QStringLiteral("ID_AF_Movimento")}, {Value(movimento)});
    });
    return ctx.acknowledged();
}

// ---- Depreciation ----

const QString kPeriodoObrigatorio = QStringLiteral("Obrigatório informar o período a ser processado");
const QString kEncerramento =
    QStringLiteral("Existem Lançamentos de Encerramento no período solicitado! Operação não pode ser realizada");

// The month's first day and the last second of its last day, as stored dates.
std::pair<Value, Value> limitesDoMes(const QDate &inicio)
{
    // Going through the next month's first day gives the right length for any month: 2024-02-01
    // becomes 2024-03-01, then 2024-02-29. The upper limit is inclusive, so it is to be compared
    // with <=.
    const QDate fim = inicio.addMonths(1).addDays(-1);
    return {dateTimeValue(QDateTime(inicio, QTime(0, 0))), dateTimeValue(QDateTime(fim, QTime(23, 59, 59)))};
}

// "processar_depreciacao": the month's depreciations of the company (or of one asset) are
// computed again from the rates, each capped at what is left of the asset.
QString processarDepreciacao(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const qint64 ano = ctx.whole(QStringLiteral("ano")), mes = ctx.whole(QStringLiteral("mes"));
    // Missing, zero or negative means all the company's assets.
    const qint64 ativo = ctx.optionalWhole(QStringLiteral("id_ativo_fixo")).value_or(0);
    // A month such as 13 makes the date invalid, and the test below then refuses it before asking
    // whether the accounting month is available.
    const QDate inicio(int(ano), int(mes), 1);
    if (!inicio.isValid() || !contabilidade_periodos::mesDisponivel(ctx.db(), ano, mes))
        ctx.refuse(kPeriodoObrigatorio);
    if (contabilidade_periodos::lancamentosDeEncerramento(ctx.db(), ano, mes, empresa))
        ctx.refuse(kEncerramento);
    const auto limites = limitesDoMes(inicio);
    const Value primeiroDia = limites.first;
    const Value fimDoMes = limites.second;
    const QDate ultimoDia = inicio.addMonths(1).addDays(-1);
    ctx.transaction([&] {
        // The criterion's text and its values in chave grow together, in the same order. Both
        // statements below append them after their own parameters, so a condition added to one
        // must be added to the other.
        QString criterio = QStringLiteral("A.ID_Empresa = ?");
        std::vector<Value> chave{Value(empresa)};
        if (ativo > 0) {
            // A written-off asset is processed again only while its last movement is a depreciation.
            const bool existe = ctx.exists(
                QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo A WHERE A.ID_Ativo_Fixo = ? AND A.ID_Empresa = ? AND (A.Data_da_Baixa IS NULL "
                               "OR (SELECT M.ID_AF_Tipo_Movimento FROM AF_Ativo_Fixo_Movimento M WHERE M.ID_Ativo_Fixo = A.ID_Ativo_Fixo "
                               "ORDER BY M.Data_do_Movimento DESC, M.ID_AF_Movimento DESC LIMIT 1) = ?)"),
                {Value(ativo), Value(empresa), Value(qint64(Tipo::Depreciacao))});
            if (!existe)
                ctx.refuse(QStringLiteral("Ativo Fixo informado é inexistente nesta empresa. Verifique!!!"));
            criterio += QStringLiteral(" AND A.ID_Ativo_Fixo = ?");
            chave.push_back(Value(ativo));
        }
        // The month's old depreciations go first, so that a second run replaces them instead of
        // adding to them, and so that the balances read below no longer have them deducted. An
        // asset the loop then skips, for instance because its rate is now zero, ends the month
        // without a depreciation.
        std::vector<Value> remocao{Value(qint64(Tipo::Depreciacao)), primeiroDia, fimDoMes};
        remocao.insert(remocao.end(), chave.begin(), chave.end());
        ctx.execute(QStringLiteral("DELETE FROM AF_Ativo_Fixo_Movimento WHERE ID_AF_Tipo_Movimento = ? AND Data_do_Movimento >= ? "
                                   "AND Data_do_Movimento <= ? AND ID_Ativo_Fixo IN (SELECT A.ID_Ativo_Fixo FROM AF_Ativo_Fixo A WHERE %1)")
                        .arg(criterio),
                    remocao);
        // The order follows the placeholders: acquired by the month's last day, and not written
        // off before its first. An asset written off during the month still takes part.
        std::vector<Value> selecao{fimDoMes, primeiroDia};
        selecao.insert(selecao.end(), chave.begin(), chave.end());
        // The asset's own rate wins when above zero, and the unit is then taken from the asset as
        // well, so that a rate is never read in the other source's unit. The left joins keep an
        // asset without subgroup or group in the result; unless it has a rate of its own, its null
        // rate makes the loop skip it.
        const OpenResult ativos = ctx.query(
            QStringLiteral("SELECT A.ID_Ativo_Fixo, A.Valor_Aquisicao, "
                           "CASE WHEN A.Perc_Depreciacao_Especifica > 0 THEN A.Perc_Depreciacao_Especifica ELSE G.Percentual_Depreciacao END, "
                           "CASE WHEN A.Perc_Depreciacao_Especifica > 0 THEN UA.Descricao_Unidade_Depreciacao "
                           "ELSE UG.Descricao_Unidade_Depreciacao END "
                           "FROM AF_Ativo_Fixo A "
                           "LEFT JOIN AF_SubGrupo S ON S.ID_SubGrupo_Ativo_Fixo = A.ID_SubGrupo_Ativo_Fixo "
                           "LEFT JOIN AF_Grupo G ON G.ID_Grupo_Ativo_Fixo = S.ID_Grupo_Ativo_Fixo "
                           "LEFT JOIN AF_Unidade_Depreciacao UA ON UA.ID_Unidade_Depreciacao = A.ID_Unidade_Depreciacao "
                           "LEFT JOIN AF_Unidade_Depreciacao UG ON UG.ID_Unidade_Depreciacao = G.ID_Unidade_Depreciacao "
                           "WHERE A.Data_Aquisicao <= ? AND (A.Data_da_Baixa IS NULL OR A.Data_da_Baixa >= ?) AND %1 "
                           "ORDER BY A.ID_Ativo_Fixo")
                .arg(criterio),
            selecao);
        const Decimal cem = Decimal::fromString(u"100"), doze = Decimal::fromString(u"12");
        for (const Row &a : ativos.rows) {
            const Decimal taxa = decimalOuZero(a[2]);
            if (taxa <= Decimal())
                continue;
            // Any other unit, a missing one included, is read as a yearly rate. On an acquisition
            // value of 12000.00, 10 per cent a year gives 1200.00, then 100.00 for the month; 2
            // per cent a month gives 240.00 directly.
            const bool mensal = a[3].toString().trimmed().compare(QLatin1String("Mensal"), Qt::CaseInsensitive) == 0;
            // The base is the acquisition value, not what is left, so the instalments stay equal
            // until the cap below. A month counts in full even if the asset was acquired on its
            // last day.
            Decimal valor = decimalOuZero(a[1]) * taxa / cem;
            if (!mensal)
                valor = valor / doze;
            valor = valor.round(2);
            // With 60.00 left, an instalment of 100.00 becomes 60.00. The next month finds a
            // balance of 0 and stores no movement at all, so a fully depreciated asset gathers no
            // zero rows.
            const Decimal saldo = saldoAtivo(ctx.db(), a[0]);
            if (valor > saldo)
                valor = saldo;
            if (valor <= Decimal())
                continue;
            // Dated on the month's last day at midnight, which lies within the limits of the
            // deletion above; a later run for the same month therefore finds and replaces it.
            inserirMovimento(ctx, a[0].toInt(), QDateTime(ultimoDia, QTime(0, 0)), Tipo::Depreciacao, valor);
        }
    });
    return {};
}

// "alterar_movimento_depreciacao_ativo_fixo": a new value for one depreciation of an asset not
// written off, while its month is open and has no closing entries.
QString alterarMovimentoDepreciacao(CommandContext &ctx)
{
    const qint64 movimento = ctx.whole(QStringLiteral("id_af_movimento"));
    // Digits with an optional decimal comma: "150", "150," and ",5" pass, while "1.500,00", "-5"
    // and an empty text are refused. No sign can get through, which is why no test for negative
    // values follows. Zero is accepted, unlike in a manual movement.
    static const QRegularExpression kValor(QStringLiteral("^(\\d+(,\\d*)?|,\\d+)$"));
    const QString texto = ctx.text(QStringLiteral("novo_valor")).trimmed();
    if (!kValor.match(texto).hasMatch())
        ctx.refuseValue(QStringLiteral("novo_valor"));
    const Decimal valor = ctx.decimal(QStringLiteral("novo_valor")).round(2);
    ctx.transaction([&] {
        // Index 0 of r is the asset, then come type, date and value in the order asked for; a
        // holds the write-off date and the company.
        const auto [r, a] =
            movimentoDoComando(ctx, movimento, QStringLiteral("ID_AF_Tipo_Movimento, Data_do_Movimento, Valor_do_Movimento"));
        if (!a[0].isNull())
            ctx.refuse(QStringLiteral("Impossível incluir movimento para este ativo. Ativo já baixado!!!"));
        if (inteiroOuZero(r[1]) != Tipo::Depreciacao)
            ctx.refuse(QStringLiteral("Impossível alterar este valor. Movimento não é de Depreciação!!!"));
        // The month judged is the movement's own, as stored, not the current one. Closing entries
        // are looked for in the company of the asset.
        const QDate data = dia(r[2]);
        if (!contabilidade_periodos::mesDisponivel(ctx.db(), data.year(), data.month()))
            ctx.refuse(QStringLiteral("Não é possível alterar Depreciação, pois o Ano/Mês Contábil não esta disponível"));
        if (contabilidade_periodos::lancamentosDeEncerramento(ctx.db(), data.year(), data.month(), inteiroOuZero(a[1])))
            ctx.refuse(kEncerramento);
        // The asset is never worth less than nothing.
        if (valor > saldoAtivo(ctx.db(), r[0]) + decimalOuZero(r[3]))
            ctx.refuse(QStringLiteral("Valor do movimento de baixa ultrapassa o valor atual do Bem. Movimento não permitido!!!"));
        // The limit just tested adds the old value back, because the balance already has it
        // deducted. With 100.00 left and a stored depreciation of 100.00, the new value may reach
        // 200.00, which brings the balance to zero.
        ctx.execute(QStringLiteral("UPDATE AF_Ativo_Fixo_Movimento SET Valor_do_Movimento = ? WHERE ID_AF_Movimento = ?"),
                    {Value(valor.toString(2)), Value(movimento)});
    });
    return ctx.acknowledged();
}

// ---- The asset register's rows ----

// The value a row of the apply leaves in the column: the new one when it writes it, else the
// stored one.
Value valorFinal(const DeltaRow &d, const Row *gravado, int indice, const char *coluna)
{
    // A null that the row writes wins over the stored value, so clearing a column is seen as a
    // change and not as an omission. On an insert there is no stored row and an unwritten column
    // is null. The index must match the column's place in verificarAtivo's select.
    if (const Value *v = columnValue(d.values, coluna))
        return *v;
    return gravado ? (*gravado)[indice] : Value();
}

void verificarPlaca(Database &db, const Value &ativo, const Value &empresa, const QString &placa)
{
    // Companies sharing the same ID_Empresa_Grupo form the group searched. A new asset may have no
    // number yet and is then compared as 0: in SQL a comparison with null is never true, so a null
    // would hide the duplicates.
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo A WHERE A.Identificador = ? AND A.Data_da_Baixa IS NULL "
                                                 "AND A.ID_Ativo_Fixo <> ? AND A.ID_Empresa IN (SELECT G.ID_Empresa FROM PG_Empresa G, "
                                                 "PG_Empresa E WHERE E.ID_Empresa = ? AND G.ID_Empresa_Grupo = E.ID_Empresa_Grupo)"),
                                  {}, {Value(placa), ativo.isNull() ? Value(0) : ativo, empresa});
    if (!r.rows.empty() && r.rows[0][0].toInt() > 0)
        throw DatabaseError(kPlacaRepetida);
}

void verificarAtivo(Database &db, const DeltaRow &d)
{
    // An update or deletion is identified by the key the row had when it was read; an insert has
    // only its new values.
    const Value *id = columnValue(d.action == DeltaAction::Insert ? d.values : d.original, "ID_Ativo_Fixo");
    const Value ativo = id ? *id : Value();
    if (d.action == DeltaAction::Delete) {
        if (!ativo.isNull() && temMovimentos(db, ativo))
            throw DatabaseError(kExclusaoNaoPermitida);
        return;
    }
    // Keeps the stored row alive for the pointer g used below; an insert leaves it empty and g
    // null.
    std::optional<Row> gravado;
    if (d.action == DeltaAction::Update) {
        if (ativo.isNull())
            return; // the apply refuses a row without its key by itself
        const OpenResult r = db.query(QStringLiteral("SELECT Identificador, ID_Empresa, Data_da_Baixa FROM AF_Ativo_Fixo WHERE ID_Ativo_Fixo = ?"),
                                      {}, {ativo});
        if (r.rows.empty())
            return; // the apply reports the row as not found
        gravado = r.rows[0];
    }
    const Row *g = gravado ? &*gravado : nullptr;
    const Value baixaAntes = g ? (*g)[2] : Value();
    const Value baixa = valorFinal(d, g, 2, "Data_da_Baixa");
    // Setting, removing or moving the date all need the behaviour, while a change of the time
    // alone does not. The null test comes first because an unreadable text and a null give equal,
    // invalid days.
    if (baixa.isNull() != baixaAntes.isNull() || dia(baixa) != dia(baixaAntes)) {
        if (!sessionHoldsBehaviour(db, vx::domain::Comportamento::Data_da_Baixa_Ativo_Fixo))
            throw DatabaseError(kSemDireitoBaixa);
        // Only a date being set or moved needs the zero balance; removing it does not. An insert
        // is left out, as it has no stored row whose movements could be summed.
        if (!baixa.isNull() && g && saldoAtivo(db, ativo) != Decimal())
            throw DatabaseError(kSaldoNaoZerado);
    }
    // Judged by the stored date, not the new one: an update that clears the date and changes
    // another column at once is refused, so reactivating an asset and editing it take two applies.
    if (g && !baixaAntes.isNull()) {
        // Written off: the date alone may change (to be removed, or corrected).
        for (const QString &coluna : writtenColumns(d))
            if (coluna.compare(QLatin1String("Data_da_Baixa"), Qt::CaseInsensitive) != 0)
                throw DatabaseError(kAtivoBaixado);
    }
    const QString placa = valorFinal(d, g, 0, "Identificador").toString().trimmed();
    // Runs even when the plate itself is not written, because clearing the write-off date brings
    // the old plate back into use. If asset 10 was written off and asset 25 has since taken its
    // plate, removing the date from 10 is refused. Assets written off or without a plate may
    // repeat.
    if (baixa.isNull() && !placa.isEmpty())
        verificarPlaca(db, ativo, valorFinal(d, g, 1, "ID_Empresa"), placa);
}

} // namespace

void registerCommands_Ativo_Fixo(ServerCore &core)
{
    core.commands().add(QStringLiteral("SCT"), QStringLiteral("inserir_movimento_inclusao_manual_ativo_fixo"), inserirMovimentoInclusaoManual);
    core.commands().add(QStringLiteral("SCT"), QStringLiteral("incluir_movimento_manual_ativo_fixo"), incluirMovimentoManual);
    core.commands().add(QStringLiteral("SCT"), QStringLiteral("excluir_movimento_ativo_fixo"), excluirMovimento);
    core.commands().add(QStringLiteral("SCT"), QStringLiteral("processar_depreciacao"), processarDepreciacao);
    core.commands().add(QStringLiteral("SCT"), QStringLiteral("alterar_movimento_depreciacao_ativo_fixo"), alterarMovimentoDepreciacao);
    // The commands above write movements only; the rules for the register's own rows hang on the
    // table and so hold for whichever window sends the apply.
    core.addRowCheck(QStringLiteral("AF_Ativo_Fixo"), verificarAtivo);
}

} // namespace vx::server
