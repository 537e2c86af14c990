// The invoice window's editing on the server: the deletion of an unfinalised invoice, and the
// apply's rules on the returned-goods rows, which change only while the invoice is not issued
// (billing status 2 or 3) and name a receipt item of the invoice's customer, received under
// "901" or, with the customer's symbolic invoice, under "924". A hand-written apply gets no
// further than the window.

#include "server/commands/Commands.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

const QString kRetornoStatusNF = QStringLiteral("O Status da Nota Fiscal impede a alteração das Notas Fiscais de Retorno!");
const QString kRetornoNaoVinculado = QStringLiteral("Aviso de Recebimento não vinculado ao Cliente da Nota Fiscal!");

Value valorRetornoNF(const NamedValues &valores, const char *coluna)
{
    const Value *v = columnValue(valores, coluna);
    return v ? *v : Value();
}

// A column of the row as it will be written: the changed value, else the value read.
Value valorFinalRetornoNF(const DeltaRow &d, const char *coluna)
{
    if (const Value *v = columnValue(d.values, coluna))
        return *v;
    return d.action == DeltaAction::Insert ? Value() : valorRetornoNF(d.original, coluna);
}

bool notaEmitidaRetornoNF(Database &db, const Value &serie, const Value &numero)
{
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? "
                                                 "AND ID_Status_Faturamento IN (2, 3)"),
                                  {}, {serie, numero});
    return !r.rows.empty() && r.rows.front()[0].toInt() > 0;
}

// Whether the receipt item is the invoice's customer's: under "901" from the customer, or under
// "924" with a symbolic invoice of the customer; the receipt must be in status 2.
bool recebimentoDoClienteNF(Database &db, const DeltaRow &d)
{
    const Value serie = valorFinalRetornoNF(d, "ID_Serie"), numero = valorFinalRetornoNF(d, "ID_Nota_Fiscal");
    const Value recebimento = valorFinalRetornoNF(d, "ID_Recebimento"), item = valorFinalRetornoNF(d, "ID_Recebimento_Item");
    if (recebimento.isNull() || item.isNull())
        return false;
    const OpenResult r = db.query(
        QStringLiteral(
            "SELECT COUNT(*) FROM FA_Nota_Fiscal N, CO_Recebimento R, CO_Recebimento_Item I "
            "WHERE N.ID_Serie = ? AND N.ID_Nota_Fiscal = ? AND R.ID_Recebimento = I.ID_Recebimento "
            "AND I.ID_Recebimento = ? AND I.ID_Recebimento_Item = ? AND R.ID_Status_Recebimento = 2 AND ("
            " (NOT EXISTS (SELECT 1 FROM CO_Recebimento_Item_NF_Simbolica S WHERE S.ID_Recebimento = I.ID_Recebimento "
            "   AND S.ID_Recebimento_Item = I.ID_Recebimento_Item) "
            "  AND R.ID_Terceiro = N.ID_Terceiro AND I.ID_Entrada_Saida = (SELECT E.ID_Entrada_Saida FROM PG_Entrada_Saida E "
            "   WHERE E.ID_Empresa = N.ID_Empresa AND E.Identificador_CFOP = '901' AND E.Tipo_Entrada_Saida = 'E')) "
            " OR (EXISTS (SELECT 1 FROM CO_Recebimento_Item_NF_Simbolica S WHERE S.ID_Recebimento = I.ID_Recebimento "
            "   AND S.ID_Recebimento_Item = I.ID_Recebimento_Item) "
            "  AND EXISTS (SELECT 1 FROM CO_Recebimento_Item_NF_Simbolica S WHERE S.ID_Recebimento = I.ID_Recebimento "
            "   AND S.ID_Recebimento_Item = I.ID_Recebimento_Item AND S.ID_Terceiro = N.ID_Terceiro) "
            "  AND I.ID_Entrada_Saida = (SELECT E.ID_Entrada_Saida FROM PG_Entrada_Saida E "
            "   WHERE E.ID_Empresa = N.ID_Empresa AND E.Identificador_CFOP = '924' AND E.Tipo_Entrada_Saida = 'E')))"),
        {}, {serie, numero, recebimento, item});
    return !r.rows.empty() && r.rows.front()[0].toInt() > 0;
}

void verificarRetornoNF(Database &db, const DeltaRow &d)
{
    // The invoice the row leaves and the one it goes to must both be open to change.
    if (d.action != DeltaAction::Insert
        && notaEmitidaRetornoNF(db, valorRetornoNF(d.original, "ID_Serie"), valorRetornoNF(d.original, "ID_Nota_Fiscal")))
        throw DatabaseError(kRetornoStatusNF);
    if (d.action == DeltaAction::Delete)
        return;
    if (notaEmitidaRetornoNF(db, valorFinalRetornoNF(d, "ID_Serie"), valorFinalRetornoNF(d, "ID_Nota_Fiscal")))
        throw DatabaseError(kRetornoStatusNF);
    if (!recebimentoDoClienteNF(db, d))
        throw DatabaseError(kRetornoNaoVinculado);
}

// "excluir_fa_nota_fiscal": an invoice not finalised (status 1, or 7 unless issued in FS-DA
// contingency), by its issuer, goes with everything that hangs on it; its loading is open for
// invoicing again (4 back to 3) and so is its invoice request (5 back to 4).
QString excluirNotaFiscal(CommandContext &ctx)
{
    const qint64 empresa = ctx.whole(QStringLiteral("id_empresa"));
    const qint64 serie = ctx.whole(QStringLiteral("id_serie"));
    const qint64 numero = ctx.whole(QStringLiteral("id_nota_fiscal"));
    ctx.transaction([&] {
        const OpenResult nf = ctx.queryLocking(
            QStringLiteral("SELECT ID_Status_Faturamento, ID_Resp_Emissao_NF, NFE_Tipo_de_Emissao, ID_Carregamento, ID_Solicitacao_NF "
                           "FROM FA_Nota_Fiscal WHERE ID_Empresa = ? AND ID_Serie = ? AND ID_Nota_Fiscal = ?"),
            {Value(empresa), Value(serie), Value(numero)});
        if (nf.rows.empty())
            ctx.refuse(QStringLiteral("Nota Fiscal não cadastrada."));
        const Row &r = nf.rows.front();
        const qint64 status = inteiroOuZero(r[0]);
        if (status != 1 && status != 7)
            ctx.refuse(QStringLiteral("Somente uma Nota Fiscal Não Finalizada pode ser Excluída!"));
        if (inteiroOuZero(r[1]) != ctx.user())
            ctx.refuse(QStringLiteral("Somente o Emissor da Nota Fiscal tem permissão para excluí-la."));
        if (inteiroOuZero(r[2]) == 5 && status == 7)
            ctx.refuse(QStringLiteral("NF-e emitida em Processo de Contingência. Exclusão não permitida"));
        const std::vector<Value> chave = {Value(serie), Value(numero)};
        for (const char *tabela : {"FA_Nota_Fiscal_Item_Comprimento", "FA_Nota_Fiscal_Dados_Importacao", "FA_Nota_Fiscal_Item",
                                   "FA_Nota_Fiscal_Texto", "FA_Nota_Fiscal_Retorno", "FA_Nota_Fiscal_NFe_Evento"})
            ctx.execute(QStringLiteral("DELETE FROM %1 WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?").arg(QLatin1StringView(tabela)), chave);
        ctx.execute(QStringLiteral("DELETE FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"), chave);
        if (const qint64 carregamento = inteiroOuZero(r[3]); carregamento > 0)
            ctx.execute(QStringLiteral("UPDATE FA_Carregamento SET ID_Status_Carregamento = 3 WHERE ID_Carregamento = ? AND ID_Status_Carregamento = 4"),
                        {Value(carregamento)});
        if (const qint64 solicitacao = inteiroOuZero(r[4]); solicitacao > 0)
            ctx.execute(QStringLiteral("UPDATE FA_Solicitacao_NF SET ID_Status_Solicitacao_NF = 4 WHERE ID_Solicitacao_NF = ? AND ID_Status_Solicitacao_NF = 5"),
                        {Value(solicitacao)});
    });
    return Reply(ctx.command()).add(QStringLiteral("exclusao_efetuada"), "True");
}

} // namespace

void registerCommands_Faturamento_Edicao(ServerCore &core)
{
    core.commands().add("SFA", "excluir_fa_nota_fiscal", excluirNotaFiscal);
    core.addRowCheck(QStringLiteral("FA_Nota_Fiscal_Retorno"), verificarRetornoNF);
}

} // namespace vx::server
