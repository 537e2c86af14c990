// The invoice window's editing on the server: the deletion of an unfinalised invoice, the
// freight cost computed for an invoice (a freight bill's difference is the receipt's own,
// CO_Recebimento_Frete.cpp), and the apply's rules: an invoice's header changes as the window
// lets it (by status, issuer and behaviours 78, 79, 111 and 137, the freight cost within its
// limits), its note follows the invoice's status, and the returned-goods rows change only while
// the invoice is not issued (billing status 2 or 3) and name a receipt item of the invoice's
// customer, received under "901" or, with the customer's symbolic invoice, under "924". A
// hand-written apply gets no further than the window.

#include "server/commands/Commands.h"
#include "server/commands/Custo_Frete.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"
#include "domain/Codes.h"

#include <optional>

namespace vx::server {

namespace {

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

// The freight cost of an invoice by its carrier's freight table: the row of the gate record's
// truck type and the customer's municipality gives a rate per tonne, applied to the invoice's
// gross weight, or else a cost per trip; 0 without a row.
Decimal custoFreteCalculadoNF(Database &db, const Value &serie, const Value &numero)
{
    const OpenResult r = db.query(
        QStringLiteral("SELECT V.Custo_Unitario_por_Tonelada, V.Custo_Total_por_Viagem, N.Peso_Total_Bruto_NF_Fat "
                       "FROM FA_Nota_Fiscal N JOIN PT_Entrada_Saida E ON E.ID_PT_Entrada_Saida = N.ID_PT_Entrada_Saida "
                       "JOIN PG_Caminhao C ON C.ID_Caminhao = E.ID_Caminhao JOIN PG_Terceiro T ON T.ID_Terceiro = N.ID_Terceiro "
                       "JOIN PG_Transportadora_Valor_Frete V ON V.ID_Transportadora = COALESCE(N.ID_Transportadora, C.ID_Transportadora) "
                       "AND V.ID_Tipo_Caminhao = C.ID_Tipo_Caminhao AND V.ID_Pais = T.ID_Pais AND V.Codigo_Estado = T.Codigo_Estado "
                       "AND V.ID_Municipio = T.ID_Municipio WHERE N.ID_Serie = ? AND N.ID_Nota_Fiscal = ? "
                       "ORDER BY V.ID_Tipo_Transporte, V.ID_Tipo_Operacao_Transporte, V.ID_SubGrupo_Produto"),
        {}, {serie, numero});
    if (r.rows.empty())
        return {};
    const Row &t = r.rows.front();
    const Decimal porTonelada = decimalDoFrete(t[0]);
    if (porTonelada.sign() > 0)
        return (porTonelada * decimalDoFrete(t[2])).round(2, Rounding::HalfUp);
    return decimalDoFrete(t[1]).round(2, Rounding::HalfUp);
}

// "calcular_fa_nota_fiscal_custo_frete": the invoice's freight cost by the freight table.
QString calcularCustoFreteNF(CommandContext &ctx)
{
    const qint64 serie = ctx.whole(QStringLiteral("id_serie"));
    const qint64 numero = ctx.whole(QStringLiteral("id_nota_fiscal"));
    ctx.requireReadableRow(QStringLiteral("FA_Nota_Fiscal"), {QStringLiteral("ID_Serie"), QStringLiteral("ID_Nota_Fiscal")},
                           {Value(serie), Value(numero)});
    const Decimal custo = custoFreteCalculadoNF(ctx.db(), Value(serie), Value(numero));
    return Reply(ctx.command()).add(ctx.command(), textoDoFrete(custo));
}

// ---- The invoice header and note ----

const QString kNFEmissor = QStringLiteral("Somente o Emissor da Nota Fiscal tem permissão para alterá-la.");
const QString kNFNaoFinalizada = QStringLiteral("Somente uma Nota Fiscal Não Finalizada pode ser alterada.");

struct NotaEditadaNF {
    qint64 status = 0;
    qint64 emissor = 0;
};

std::optional<NotaEditadaNF> lerNotaEditadaNF(Database &db, const Value &serie, const Value &numero)
{
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_Faturamento, ID_Resp_Emissao_NF FROM FA_Nota_Fiscal "
                                                 "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                  {}, {serie, numero});
    if (r.rows.empty())
        return std::nullopt;
    return NotaEditadaNF{inteiroOuZero(r.rows.front()[0]), inteiroOuZero(r.rows.front()[1])};
}

// The status rules every change of an invoice or its note meets: nothing while the tax
// authority decides; an open invoice (1, 7) by its issuer or with 78.
void verificarStatusEdicaoNF(Database &db, const NotaEditadaNF &nf)
{
    if (nf.status == 6)
        throw DatabaseError(QStringLiteral("Nota Fiscal Aguardando Autorização da Sefaz, alterações não permitidas!"));
    if (nf.status == 10)
        throw DatabaseError(QStringLiteral("Nota Fiscal Aguardando Cancelamento da Sefaz, alterações não permitidas!"));
    if ((nf.status == 1 || nf.status == 7) && nf.emissor != requestSession().entidade && !sessionHoldsBehaviour(db, domain::Comportamento::Data_de_Emissao_da_NF))
        throw DatabaseError(kNFEmissor);
}

void verificarNotaFiscalEditada(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Insert)
        throw DatabaseError(QStringLiteral("Inclusão de Notas Fiscais não permitida!!!"));
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(QStringLiteral("Somente uma Nota Fiscal Não Finalizada pode ser Excluída!"));
    const Value serie = valorRetornoNF(d.original, "ID_Serie"), numero = valorRetornoNF(d.original, "ID_Nota_Fiscal");
    const std::optional<NotaEditadaNF> nf = lerNotaEditadaNF(db, serie, numero);
    if (!nf)
        throw DatabaseError(QStringLiteral("Nota Fiscal não cadastrada."));
    verificarStatusEdicaoNF(db, *nf);
    const bool aberta = nf->status == 1 || nf->status == 7;
    const QStringList colunas = writtenColumns(d);
    static const QStringList kAbertas = {
        QStringLiteral("ID_Texto_Padrao_Selec"), QStringLiteral("ID_Especie"), QStringLiteral("ID_Responsavel_Frete"),
        QStringLiteral("Valor_Total_Frete_NF_Fat"), QStringLiteral("Valor_Total_Seguro_NF_Fat"), QStringLiteral("Marca_Vol_Transportados"),
        QStringLiteral("Qtde_Vol_Transportados"), QStringLiteral("Especie_Vol_Transportados"), QStringLiteral("Peso_Total_Emb_NF_Fat"),
        QStringLiteral("Peso_Total_Bruto_NF_Fat"), QStringLiteral("ID_PT_Entrada_Saida"), QStringLiteral("ID_Transportadora"),
        QStringLiteral("Custo_Frete_NF_Fat")};
    for (const QString &coluna : colunas) {
        const bool portaria = coluna.compare(QLatin1String("ID_PT_Entrada_Saida"), Qt::CaseInsensitive) == 0
                              || coluna.compare(QLatin1String("ID_Transportadora"), Qt::CaseInsensitive) == 0;
        const bool custo = coluna.compare(QLatin1String("Custo_Frete_NF_Fat"), Qt::CaseInsensitive) == 0;
        bool permitida = false;
        if (coluna.compare(QLatin1String("Data_Emissao_NF_Fat"), Qt::CaseInsensitive) == 0)
            permitida = aberta && sessionHoldsBehaviour(db, domain::Comportamento::Data_de_Emissao_da_NF);
        else if (aberta)
            permitida = kAbertas.contains(coluna, Qt::CaseInsensitive);
        else if (portaria)
            permitida = sessionHoldsBehaviour(db, domain::Comportamento::Portaria_em_NF_Finalizada);
        else if (custo)
            permitida = sessionHoldsBehaviour(db, domain::Comportamento::Custo_do_Frete_da_NF) || sessionHoldsBehaviour(db, domain::Comportamento::Custo_do_Frete_Limitado);
        if (!permitida)
            throw DatabaseError(aberta ? QStringLiteral("A coluna %1 da Nota Fiscal não é alterada pela janela.").arg(coluna) : kNFNaoFinalizada);
    }
    if (!colunas.contains(QStringLiteral("Custo_Frete_NF_Fat"), Qt::CaseInsensitive)
        && !colunas.contains(QStringLiteral("ID_Responsavel_Frete"), Qt::CaseInsensitive)
        && !colunas.contains(QStringLiteral("ID_PT_Entrada_Saida"), Qt::CaseInsensitive))
        return;
    // The freight columns as they will be stored: the changed values over the stored row.
    const OpenResult guardada = db.query(QStringLiteral("SELECT Custo_Frete_NF_Fat, ID_PT_Entrada_Saida, ID_Responsavel_Frete "
                                                        "FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                         {}, {serie, numero});
    const auto final = [&](const char *coluna, int indice) {
        if (const Value *v = columnValue(d.values, coluna))
            return *v;
        return guardada.rows.empty() ? Value() : guardada.rows.front()[size_t(indice)];
    };
    const Decimal custo = decimalDoFrete(final("Custo_Frete_NF_Fat", 0));
    if (custo.sign() <= 0)
        return;
    if (inteiroOuZero(final("ID_PT_Entrada_Saida", 1)) < 1)
        throw DatabaseError(QStringLiteral("Não é possível lançar o Custo do Frete em uma NF que não possui Veículo selecionado!"));
    if (inteiroOuZero(final("ID_Responsavel_Frete", 2)) == 2)
        throw DatabaseError(
            QStringLiteral("Não é possível lançar o Custo do Frete para uma NF cuja responsabilidade do frete pertence ao Destinatário!"));
    if (colunas.contains(QStringLiteral("Custo_Frete_NF_Fat"), Qt::CaseInsensitive) && sessionHoldsBehaviour(db, domain::Comportamento::Custo_do_Frete_Limitado)) {
        const Decimal calculado = custoFreteCalculadoNF(db, serie, numero);
        const Decimal limite(2);
        const Decimal informado = custo.round(2);
        if (informado < calculado - limite || calculado + limite < informado)
            throw DatabaseError(QStringLiteral("Valor do Custo do Frete está fora do limite permitido!"));
    }
}

// The note of an invoice changes as its invoice does.
void verificarTextoNotaFiscal(Database &db, const DeltaRow &d)
{
    const NamedValues &chave = d.action == DeltaAction::Insert ? d.values : d.original;
    const std::optional<NotaEditadaNF> nf = lerNotaEditadaNF(db, valorRetornoNF(chave, "ID_Serie"), valorRetornoNF(chave, "ID_Nota_Fiscal"));
    if (!nf)
        throw DatabaseError(QStringLiteral("Nota Fiscal não cadastrada."));
    verificarStatusEdicaoNF(db, *nf);
    if (nf->status != 1 && nf->status != 7)
        throw DatabaseError(kNFNaoFinalizada);
    if (d.action == DeltaAction::Update)
        for (const char *coluna : {"ID_Serie", "ID_Nota_Fiscal"})
            if (const Value *novo = columnValue(d.values, coluna); novo && novo->toString() != valorRetornoNF(d.original, coluna).toString())
                throw DatabaseError(kNFNaoFinalizada);
}

const QString kRetornoStatusNF = QStringLiteral("O Status da Nota Fiscal impede a alteração das Notas Fiscais de Retorno!");
const QString kRetornoNaoVinculado = QStringLiteral("Aviso de Recebimento não vinculado ao Cliente da Nota Fiscal!");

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
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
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
        if (ctx.hasSession() && inteiroOuZero(r[1]) != ctx.user())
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
        // The processing-return request the finalisation created for it, never invoiced, goes too.
        ctx.execute(QStringLiteral("UPDATE FA_Solicitacao_NF SET ID_Status_Solicitacao_NF = 6 WHERE NF_Referenciada_ID_Serie = ?"
                                   " AND NF_Referenciada_ID_Nota_Fiscal = ? AND ID_Nota_Fiscal_NF_Gerada IS NULL AND ID_Status_Solicitacao_NF IN (1, 2, 3, 4)"
                                   " AND ID_Entrada_Saida IN (SELECT ID_Entrada_Saida FROM PG_Entrada_Saida WHERE ID_Empresa = ? AND Tipo_Entrada_Saida = 'S'"
                                   " AND Identificador_CFOP IN ('902', '925'))"),
                    {Value(serie), Value(numero), Value(empresa)});
    });
    return Reply(ctx.command()).add(QStringLiteral("exclusao_efetuada"), "True");
}

} // namespace

void registerCommands_Faturamento_Edicao(ServerCore &core)
{
    core.commands().add("SFA", "excluir_fa_nota_fiscal", excluirNotaFiscal);
    core.commands().add("SFA", "calcular_fa_nota_fiscal_custo_frete", calcularCustoFreteNF);
    core.addRowCheck(QStringLiteral("FA_Nota_Fiscal"), verificarNotaFiscalEditada);
    core.addRowCheck(QStringLiteral("FA_Nota_Fiscal_Texto"), verificarTextoNotaFiscal);
    core.addRowCheck(QStringLiteral("FA_Nota_Fiscal_Retorno"), verificarRetornoNF);
}

} // namespace vx::server
