// Fixed assets (AF_Ativo_Fixo) and their movements (AF_Ativo_Fixo_Movimento): the three
// commands of the asset windows that write movements (the inclusion of a new asset, a manual
// entry or exit, the deletion of a manual movement), and the rules every apply of the asset
// register obeys, whatever the window checked before: a plate once among the active assets of
// the company group, the write-off date only with its behaviour and a zero balance, a
// written-off asset left as it is, and an asset with movements never deleted.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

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
    return QDate::fromString(v.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

// The asset's current value: its entries minus all its exits.
Decimal saldoAtivo(Database &db, const Value &ativo)
{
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
    const OpenResult r =
        db.query(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo_Movimento WHERE ID_Ativo_Fixo = ?"), {}, {ativo});
    return !r.rows.empty() && r.rows[0][0].toInt() > 0;
}

// ---- Commands ----

// The asset of the command in the session's company, with its write-off date.
Row ativoDoComando(CommandContext &ctx, qint64 ativo)
{
    return ctx.companyRow(QStringLiteral("AF_Ativo_Fixo"), {QStringLiteral("ID_Ativo_Fixo")}, {Value(ativo)},
                          {QStringLiteral("Data_da_Baixa")}, QStringLiteral("Ativo Fixo %1 não encontrado nesta empresa.").arg(ativo));
}

void inserirMovimento(CommandContext &ctx, qint64 ativo, const QDateTime &data, int tipo, const Decimal &valor)
{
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
    if (!data)
        ctx.refuseValue(QStringLiteral("data_aquisicao"));
    const Decimal valor = ctx.decimal(QStringLiteral("valor_aquisicao"));
    if (valor <= Decimal())
        ctx.refuseValue(QStringLiteral("valor_aquisicao"));
    ctx.transaction([&] {
        const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Ativo_Fixo FROM AF_Ativo_Fixo WHERE ID_Empresa = ? AND "
                                                             "Identificador = ? ORDER BY ID_Ativo_Fixo DESC"),
                                              {Value(empresa), Value(placa)});
        if (placa.isEmpty() || r.rows.empty())
            ctx.refuse(QStringLiteral("Ativo Fixo de Identificador (Placa) %1 não encontrado nesta empresa.").arg(placa));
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
    const Decimal valor = ctx.decimal(QStringLiteral("valor_movimento")).round(2);
    if (valor <= Decimal())
        ctx.refuse(QStringLiteral("Informe um valor válido"));
    ctx.transaction([&] {
        const Row a = ativoDoComando(ctx, ativo);
        if (*tipo == Tipo::Saida_Manual && valor > saldoAtivo(ctx.db(), Value(ativo)))
            ctx.refuse(QStringLiteral("Valor do movimento de baixa ultrapassa o valor atual do Bem. Movimento não permitido!!!"));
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

// "excluir_movimento_ativo_fixo": only a movement entered by hand, of an asset not written off.
QString excluirMovimento(CommandContext &ctx)
{
    const qint64 movimento = ctx.whole(QStringLiteral("id_af_movimento"));
    ctx.transaction([&] {
        const QString naoEncontrado = QStringLiteral("Movimento %1 não encontrado nesta empresa.").arg(movimento);
        const OpenResult m = ctx.queryLocking(QStringLiteral("SELECT ID_Ativo_Fixo, ID_Recebimento, ID_Serie, ID_Nota_Fiscal "
                                                             "FROM AF_Ativo_Fixo_Movimento WHERE ID_AF_Movimento = ?"),
                                              {Value(movimento)});
        if (m.rows.empty())
            ctx.refuse(naoEncontrado);
        const Row &r = m.rows[0];
        const Row a = ctx.companyRow(QStringLiteral("AF_Ativo_Fixo"), {QStringLiteral("ID_Ativo_Fixo")}, {r[0]},
                                     {QStringLiteral("Data_da_Baixa")}, naoEncontrado);
        if (!r[1].isNull() || (inteiroOuZero(r[2]) != 0 && !r[3].isNull()))
            ctx.refuse(QStringLiteral("Apenas Ativos Fixos incluídos manualmente podem ter os seus movimentos excluídos"));
        if (!a[0].isNull())
            ctx.refuse(QStringLiteral("Impossível excluir movimento para este ativo. Ativo já baixado!!!"));
        ctx.deleteRows(QStringLiteral("AF_Ativo_Fixo_Movimento"), {QStringLiteral("ID_AF_Movimento")}, {Value(movimento)});
    });
    return ctx.acknowledged();
}

// ---- The asset register's rows ----

// The value a row of the apply leaves in the column: the new one when it writes it, else the
// stored one.
Value valorFinal(const DeltaRow &d, const Row *gravado, int indice, const char *coluna)
{
    if (const Value *v = columnValue(d.values, coluna))
        return *v;
    return gravado ? (*gravado)[indice] : Value();
}

void verificarPlaca(Database &db, const Value &ativo, const Value &empresa, const QString &placa)
{
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM AF_Ativo_Fixo A WHERE A.Identificador = ? AND A.Data_da_Baixa IS NULL "
                                                 "AND A.ID_Ativo_Fixo <> ? AND A.ID_Empresa IN (SELECT G.ID_Empresa FROM PG_Empresa G, "
                                                 "PG_Empresa E WHERE E.ID_Empresa = ? AND G.ID_Empresa_Grupo = E.ID_Empresa_Grupo)"),
                                  {}, {Value(placa), ativo.isNull() ? Value(0) : ativo, empresa});
    if (!r.rows.empty() && r.rows[0][0].toInt() > 0)
        throw DatabaseError(kPlacaRepetida);
}

void verificarAtivo(Database &db, const DeltaRow &d)
{
    const Value *id = columnValue(d.action == DeltaAction::Insert ? d.values : d.original, "ID_Ativo_Fixo");
    const Value ativo = id ? *id : Value();
    if (d.action == DeltaAction::Delete) {
        if (!ativo.isNull() && temMovimentos(db, ativo))
            throw DatabaseError(kExclusaoNaoPermitida);
        return;
    }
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
    if (baixa.isNull() != baixaAntes.isNull() || dia(baixa) != dia(baixaAntes)) {
        if (!sessionHoldsBehaviour(db, vx::domain::Comportamento::Data_da_Baixa_Ativo_Fixo))
            throw DatabaseError(kSemDireitoBaixa);
        if (!baixa.isNull() && g && saldoAtivo(db, ativo) != Decimal())
            throw DatabaseError(kSaldoNaoZerado);
    }
    if (g && !baixaAntes.isNull()) {
        // Written off: the date alone may change (to be removed, or corrected).
        for (const QString &coluna : writtenColumns(d))
            if (coluna.compare(QLatin1String("Data_da_Baixa"), Qt::CaseInsensitive) != 0)
                throw DatabaseError(kAtivoBaixado);
    }
    const QString placa = valorFinal(d, g, 0, "Identificador").toString().trimmed();
    if (baixa.isNull() && !placa.isEmpty())
        verificarPlaca(db, ativo, valorFinal(d, g, 1, "ID_Empresa"), placa);
}

} // namespace

void registerCommands_Ativo_Fixo(ServerCore &core)
{
    core.commands().add(QStringLiteral("SCT"), QStringLiteral("inserir_movimento_inclusao_manual_ativo_fixo"), inserirMovimentoInclusaoManual);
    core.commands().add(QStringLiteral("SCT"), QStringLiteral("incluir_movimento_manual_ativo_fixo"), incluirMovimentoManual);
    core.commands().add(QStringLiteral("SCT"), QStringLiteral("excluir_movimento_ativo_fixo"), excluirMovimento);
    core.addRowCheck(QStringLiteral("AF_Ativo_Fixo"), verificarAtivo);
}

} // namespace vx::server
