// Invoice requests: the freight figures of a request, and the apply's rules on the header (who
// writes which request in which status; the status, the approvals, the generated invoice, the
// re-entry keys and the freight figures are the server's). The sales module reads the sales
// destinations under its own provider name.

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

constexpr qint64 kSNF_Aberta = 1;
constexpr qint64 kSNF_Finalizada = 2;
constexpr qint64 kSNF_Depto_Fiscal = 173;

// Written only by the server's commands (approvals, invoice generation, re-entry, freight).
const char *const kSNF_Colunas_do_Servidor[] = {
    "ID_Status_Solicitacao_NF",     "Data_Aprovacao_SolNF",          "Data_AprovSolNF_DeptoFisc",
    "ID_Resp_AprovSolNF_DeptoFisc", "ID_Serie_NF_Gerada",            "ID_Nota_Fiscal_NF_Gerada",
    "NF_Reentrada_ID_Serie",        "NF_Reentrada_ID_Nota_Fiscal",   "Custo_Frete_SolNF",
    "Custo_Unit_Frete_por_Tonelada", "Aliquota_ICMS_Frete",          "Custo_Frete_com_ICMS_SolNF",
};

Decimal snfDecimal(const Value &v)
{
    if (v.isNull())
        return {};
    return Decimal::tryParse(v.toString().trimmed()).value_or(Decimal());
}

// "atualizar_fa_solicitacao_nf_custo_frete": the carrier's freight table row for the truck type,
// the destination's municipality and the subgroup of the request's first item gives a rate per
// tonne (the customer's own rate wins) applied to the truck's full capacity or to the gross
// weight, or else a cost per trip; the additional costs are added; ICMS at the freight rate from
// the company's state to the destination's is added "por dentro". Without a table row every
// figure is 0.
QString atualizarCustoFrete(CommandContext &ctx)
{
    const qint64 empresa = ctx.whole("id_empresa");
    const qint64 solicitacao = ctx.whole("id_solicitacao_nf");
    ctx.transaction([&] {
        const OpenResult s = ctx.queryLocking(
            QStringLiteral("SELECT S.ID_Empresa, S.ID_Transportadora, S.ID_Tipo_Caminhao, S.Calculo_por_Capac_Tot_de_Carga, "
                           "S.Capacidade_Total_de_Carga, S.Peso_Bruto_SolNF, S.Transporte_Custos_Adicionais, "
                           "COALESCE(S.ID_Terceiro_Entrega, S.ID_Terceiro) FROM FA_Solicitacao_NF S WHERE S.ID_Solicitacao_NF = ?"),
            {Value(solicitacao)});
        // Another company's request is as unknown as a missing one.
        if (s.rows.empty() || inteiroOuZero(s.rows[0][0]) != empresa || (ctx.hasSession() && empresa != ctx.company()))
            ctx.refuse(QStringLiteral("Solicitação de Nota Fiscal %1 não encontrada.").arg(solicitacao));
        const Row &r = s.rows[0];
        Decimal unitario, total, aliquota, comIcms;
        const OpenResult destino = ctx.query(QStringLiteral("SELECT T.ID_Pais, T.Codigo_Estado, T.ID_Municipio, E.ID_Pais, E.Codigo_Estado "
                                                            "FROM PG_Terceiro T, PG_Empresa E WHERE T.ID_Terceiro = ? AND E.ID_Empresa = ?"),
                                             {r[7], Value(empresa)});
        const Value subgrupo = ctx.scalar(QStringLiteral("SELECT P.ID_SubGrupo_Produto FROM FA_Solicitacao_NF_Item I "
                                                         "JOIN CE_Produto B ON B.ID_Produto = I.ID_Produto "
                                                         "JOIN CE_Tipo_Produto P ON P.ID_Tipo_Produto = B.ID_Tipo_Produto "
                                                         "WHERE I.ID_Solicitacao_NF = ? ORDER BY I.ID_Solicitacao_NF_Item"),
                                          {Value(solicitacao)});
        if (!destino.rows.empty() && !r[1].isNull() && !r[2].isNull() && !subgrupo.isNull()) {
            const Row &d = destino.rows[0];
            const OpenResult tabela = ctx.query(
                QStringLiteral("SELECT V.Custo_Unitario_por_Tonelada, V.Custo_Total_por_Viagem, "
                               "(SELECT MAX(F.Custo_Unitario_por_Tonelada) FROM PG_Transportadora_Valor_Frete_Terceiro F "
                               "WHERE F.ID_Transportadora = V.ID_Transportadora AND F.ID_Tipo_Transporte = V.ID_Tipo_Transporte "
                               "AND F.ID_Tipo_Operacao_Transporte = V.ID_Tipo_Operacao_Transporte "
                               "AND F.ID_SubGrupo_Produto = V.ID_SubGrupo_Produto AND F.ID_Pais = V.ID_Pais "
                               "AND F.Codigo_Estado = V.Codigo_Estado AND F.ID_Municipio = V.ID_Municipio "
                               "AND F.ID_Tipo_Caminhao = V.ID_Tipo_Caminhao AND F.ID_Terceiro = ?) "
                               "FROM PG_Transportadora_Valor_Frete V WHERE V.ID_Transportadora = ? AND V.ID_Tipo_Caminhao = ? "
                               "AND V.ID_Pais = ? AND V.Codigo_Estado = ? AND V.ID_Municipio = ? AND V.ID_SubGrupo_Produto = ? "
                               "ORDER BY V.ID_Tipo_Transporte, V.ID_Tipo_Operacao_Transporte"),
                {r[7], r[1], r[2], d[0], d[1], d[2], subgrupo});
            if (!tabela.rows.empty()) {
                const Row &t = tabela.rows[0];
                unitario = t[2].isNull() ? snfDecimal(t[0]) : snfDecimal(t[2]);
                if (unitario.sign() > 0)
                    total = unitario * (r[3].toString().trimmed() == QLatin1String("S") ? snfDecimal(r[4]) : snfDecimal(r[5]));
                else
                    total = snfDecimal(t[1]);
                total = (total + snfDecimal(r[6])).round(2, Rounding::HalfUp);
                aliquota = snfDecimal(ctx.scalar(QStringLiteral("SELECT Aliquota_ICMS_Frete FROM PG_ICMS_Est_Orig_Est_Dest "
                                                                "WHERE ID_Pais_Origem = ? AND Codigo_Estado_Origem = ? "
                                                                "AND ID_Pais_Destino = ? AND Codigo_Estado_Destino = ?"),
                                                 {d[3], d[4], d[0], d[1]}));
                comIcms = aliquota.sign() > 0 && aliquota < Decimal(100)
                              ? total.divide(Decimal(1) - aliquota.divide(Decimal(100)), 10).round(2, Rounding::HalfUp)
                              : total;
            }
        }
        ctx.execute(QStringLiteral("UPDATE FA_Solicitacao_NF SET Custo_Frete_SolNF = ?, Custo_Unit_Frete_por_Tonelada = ?, "
                                   "Aliquota_ICMS_Frete = ?, Custo_Frete_com_ICMS_SolNF = ? WHERE ID_Solicitacao_NF = ?"),
                    {Value(total.toString()), Value(unitario.round(2, Rounding::HalfUp).toString()), Value(aliquota.toString()),
                     Value(comIcms.toString()), Value(solicitacao)});
    });
    return ctx.acknowledged();
}

// ---- Who writes a request ----

void snfRecusarColunas(const DeltaRow &d, std::initializer_list<const char *> extras = {})
{
    const QStringList gravadas = writtenColumns(d);
    const auto recusar = [&gravadas](const char *c) {
        if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("O campo %1 da Solicitação de Nota Fiscal é gravado somente pelo servidor.").arg(QLatin1String(c)));
    };
    for (const char *c : kSNF_Colunas_do_Servidor)
        recusar(c);
    for (const char *c : extras)
        recusar(c);
}

// A new request is the session user's, open, in the session's company; a change is its
// requester's while it is open, or the tax department's (173) once finalised; only an open one
// is deleted, by its requester (its items with it).
void verificarSolicitacao(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(columnValue(d.values, "ID_Responsavel_SolNF")) != s.entidade)
            throw DatabaseError(QStringLiteral("A Solicitação de Nota Fiscal é incluída em nome do próprio usuário."));
        if (s.empresa && inteiroOuZero(columnValue(d.values, "ID_Empresa")) != s.empresa)
            throw DatabaseError(QStringLiteral("A Solicitação de Nota Fiscal é incluída na empresa atual."));
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Solicitacao_NF")) != kSNF_Aberta)
            throw DatabaseError(QStringLiteral("Uma nova Solicitação de Nota Fiscal é incluída Aberta."));
        // The status is the insert's own (1, checked above); the rest are the server's.
        const QStringList gravadas = writtenColumns(d);
        for (const char *c : kSNF_Colunas_do_Servidor)
            if (QLatin1String(c) != QLatin1String("ID_Status_Solicitacao_NF") && gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
                throw DatabaseError(
                    QStringLiteral("O campo %1 da Solicitação de Nota Fiscal é gravado somente pelo servidor.").arg(QLatin1String(c)));
        return;
    }
    const Value *id = columnValue(d.original, "ID_Solicitacao_NF");
    if (!id)
        return; // the apply refuses a row without its key
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_Status_Solicitacao_NF, ID_Responsavel_SolNF, ID_Empresa "
                                                     "FROM FA_Solicitacao_NF WHERE ID_Solicitacao_NF = ?"),
                                      {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    const qint64 status = inteiroOuZero(atual.rows[0][0]);
    const bool solicitante = inteiroOuZero(atual.rows[0][1]) == s.entidade;
    if (s.empresa && inteiroOuZero(atual.rows[0][2]) != s.empresa)
        throw DatabaseError(QStringLiteral("Solicitação de Nota Fiscal de outra empresa."));
    if (d.action == DeltaAction::Delete) {
        if (status != kSNF_Aberta || !solicitante)
            throw DatabaseError(QStringLiteral("Essa solicitação não pode ser excluída."));
        return;
    }
    if (writtenColumns(d).isEmpty())
        return;
    const bool aberta = status == kSNF_Aberta && solicitante;
    if (!aberta && !(status == kSNF_Finalizada && sessionHoldsBehaviour(db, kSNF_Depto_Fiscal)))
        throw DatabaseError(QStringLiteral("Essa solicitação não pode ser alterada."));
    snfRecusarColunas(d, {"ID_Solicitacao_NF", "ID_Empresa", "ID_Responsavel_SolNF"});
    // The requester names the manager who approves while the request is open.
    if (!aberta && writtenColumns(d).contains(QStringLiteral("ID_Resp_Aprov_SolNF"), Qt::CaseInsensitive))
        throw DatabaseError(QStringLiteral("O responsável pela aprovação é escolhido pelo solicitante."));
}

} // namespace

void registerCommands_Solicitacao_NF(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("FA_Solicitacao_NF"), verificarSolicitacao);
    core.addChildDelete(QStringLiteral("FA_Solicitacao_NF"), QStringLiteral("ID_Solicitacao_NF"), QStringLiteral("FA_Solicitacao_NF_Item"));
    core.mapProvider(QStringLiteral("dspPV_PG_Destino_Venda"), QStringLiteral("PG_Destino_Venda"));
    core.commands().add("SFA", "atualizar_fa_solicitacao_nf_custo_frete", atualizarCustoFrete);
}

} // namespace vx::server
