// Invoice requests: the freight figures of a request, and the apply's rules on the header (who
// writes which request in which status; the status, the approvals, the generated invoice, the
// re-entry keys and the freight figures are the server's). The sales module reads the sales
// destinations under its own provider name.

#include "server/commands/Custo_Frete.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"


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

// "atualizar_fa_solicitacao_nf_custo_frete": the freight to the delivery party's (else the
// customer's) municipality for the product subgroup of the request's first item, on the truck's
// full capacity or on the gross weight, with the additional costs (Custo_Frete.h).
QString atualizarCustoFrete(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg("id_empresa");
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
        Custo_Frete c;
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
            // From the company's state to the destination's.
            c = calcularCustoFrete(ctx, {r[7], r[1], r[2], d[0], d[1], d[2], subgrupo, d[3], d[4], d[0], d[1]},
                                   [&] { return decimalDoFrete(r[3].toString().trimmed() == QLatin1String("S") ? r[4] : r[5]); },
                                   decimalDoFrete(r[6]));
        }
        ctx.execute(QStringLiteral("UPDATE FA_Solicitacao_NF SET Custo_Frete_SolNF = ?, Custo_Unit_Frete_por_Tonelada = ?, "
                                   "Aliquota_ICMS_Frete = ?, Custo_Frete_com_ICMS_SolNF = ? WHERE ID_Solicitacao_NF = ?"),
                    {Value(c.total.toString()), Value(c.unitario.round(2, Rounding::HalfUp).toString()), Value(c.aliquota.toString()),
                     Value(c.comIcms.toString()), Value(solicitacao)});
    });
    return ctx.acknowledged();
}

// ---- Who writes a request ----

// Refuses the columns only the server writes, and the extras; an insert writes its own status
// (checked apart).
void snfRecusarColunas(const DeltaRow &d, std::initializer_list<const char *> extras = {})
{
    const QStringList gravadas = writtenColumns(d);
    const auto recusar = [&gravadas](const char *c) {
        if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("O campo %1 da Solicitação de Nota Fiscal é gravado somente pelo servidor.").arg(QLatin1String(c)));
    };
    for (const char *c : kSNF_Colunas_do_Servidor)
        if (d.action != DeltaAction::Insert || QLatin1String(c) != QLatin1String("ID_Status_Solicitacao_NF"))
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
        snfRecusarColunas(d);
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


// ---- Who writes the items of a request ----

// The items follow their request: its requester while it is open, the tax department (173) once
// finalised; a re-entry request's items are the server's. An item stays in its request, and a
// fixed asset appears once in a request.
void verificarItemSolicitacao(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const Value *id = columnValue(d.action == DeltaAction::Insert ? d.values : d.original, "ID_Solicitacao_NF");
    if (!id)
        return; // the apply refuses a row without its key
    const OpenResult capa = db.query(QStringLiteral("SELECT ID_Status_Solicitacao_NF, ID_Responsavel_SolNF, ID_Empresa, "
                                                    "COALESCE(NF_Reentrada_ID_Nota_Fiscal, 0) FROM FA_Solicitacao_NF WHERE ID_Solicitacao_NF = ?"),
                                     {}, {*id});
    if (capa.rows.empty())
        throw DatabaseError(QStringLiteral("Solicitação de Nota Fiscal %1 não encontrada.").arg(id->toString()));
    const Row &c = capa.rows[0];
    if (s.empresa && inteiroOuZero(c[2]) != s.empresa)
        throw DatabaseError(QStringLiteral("Solicitação de Nota Fiscal de outra empresa."));
    if (inteiroOuZero(c[3]) > 0)
        throw DatabaseError(QStringLiteral("Não podem ser efetuadas alterações nas Solicitação de Nota Fiscal de Reentrada!!!"));
    const qint64 status = inteiroOuZero(c[0]);
    const bool pode = (status == kSNF_Aberta && inteiroOuZero(c[1]) == s.entidade)
                      || (status == kSNF_Finalizada && sessionHoldsBehaviour(db, kSNF_Depto_Fiscal));
    if (!pode)
        throw DatabaseError(d.action == DeltaAction::Delete ? QStringLiteral("Essa solicitação não pode ser excluída.")
                                                            : QStringLiteral("Essa solicitação não pode ser alterada."));
    if (d.action == DeltaAction::Delete)
        return;
    const QStringList gravadas = writtenColumns(d);
    if (d.action == DeltaAction::Update
        && (gravadas.contains(QStringLiteral("ID_Solicitacao_NF"), Qt::CaseInsensitive)
            || gravadas.contains(QStringLiteral("ID_Solicitacao_NF_Item"), Qt::CaseInsensitive)))
        throw DatabaseError(QStringLiteral("O item permanece na sua Solicitação de Nota Fiscal."));
    if (d.action == DeltaAction::Insert && s.empresa && inteiroOuZero(columnValue(d.values, "ID_Empresa")) != s.empresa)
        throw DatabaseError(QStringLiteral("Solicitação de Nota Fiscal de outra empresa."));
    const Value *ativo = columnValue(d.values, "ID_Ativo_Fixo");
    if (!ativo || inteiroOuZero(ativo) <= 0 || !gravadas.contains(QStringLiteral("ID_Ativo_Fixo"), Qt::CaseInsensitive))
        return;
    const Value *item = columnValue(d.action == DeltaAction::Insert ? d.values : d.original, "ID_Solicitacao_NF_Item");
    const OpenResult repetido = db.query(QStringLiteral("SELECT COUNT(*) FROM FA_Solicitacao_NF_Item WHERE ID_Solicitacao_NF = ? "
                                                        "AND ID_Ativo_Fixo = ? AND ID_Solicitacao_NF_Item <> ?"),
                                         {}, {*id, *ativo, item ? *item : Value(qint64(0))});
    if (!repetido.rows.empty() && inteiroOuZero(repetido.rows[0][0]) > 0)
        throw DatabaseError(QStringLiteral("Este Ativo Fixo já está cadastrado nesta Solicitação de N.F."));
}
} // namespace

void registerCommands_Solicitacao_NF(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("FA_Solicitacao_NF"), verificarSolicitacao);
    core.mapProvider(QStringLiteral("dspPV_PG_Destino_Venda"), QStringLiteral("PG_Destino_Venda"));
    core.commands().add("SFA", "atualizar_fa_solicitacao_nf_custo_frete", atualizarCustoFrete);
    core.addRowCheck(QStringLiteral("FA_Solicitacao_NF_Item"), verificarItemSolicitacao);
}

} // namespace vx::server
