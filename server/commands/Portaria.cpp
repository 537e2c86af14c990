// The gatehouse: a truck's exit, the approval of a weighing divergence, the freight figures of
// a gate entry, and the checks every save of an entry passes (a weighing card held by one open
// entry only; an exit time written by hand only for a truck that was never weighed). Also the
// invoice series in force with its next number, which the gate windows ask the invoicing module.
// The invoice rows of an entry keep their links: a row a goods receipt or an invoice stands on is
// neither changed nor deleted. A divergence between invoices and scale is cleared or restored.

#include "server/commands/Custo_Frete.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

#include <tuple>

namespace vx::server {

namespace {

const QString kAguardandoAprovacao =
    QStringLiteral("Não é permitido informar a Data de Saída para registros que estejam Aguardando Aprovação!");
const QString kSomenteAguardando = QStringLiteral("Somente Pesagens aguardando aprovação podem ser aprovadas!");
const QString kSaidaSemPesagem =
    QStringLiteral("Somente caminhões com o status Ativo e onde nenhuma pesagem tenha sido efetuada podem ser liberados!");
const QString kCartaoEmUso = QStringLiteral("Cartão em uso! Verifique saídas pendentes para o mesmo!");

Decimal portariaDecimal(const Value &v)
{
    if (v.isNull())
        return {};
    return Decimal::tryParse(v.toString().trimmed()).value_or(Decimal());
}

qint64 portariaInteiro(const Value &v)
{
    return v.isNull() ? 0 : v.toString().trimmed().toLongLong();
}

// The entry of the request, read inside the caller's transaction: status, exit time, company.
struct EntradaPortaria {
    int status = 0;
    bool saiu = false;
};

EntradaPortaria lerEntrada(CommandContext &ctx, qint64 id)
{
    const OpenResult r = ctx.queryLocking(
        QStringLiteral("SELECT ID_Status_PT_Entrada_Saida, Data_Saida, ID_Empresa FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = ?"),
        {Value(id)});
    // Another company's entry is as unknown as a missing one.
    if (r.rows.empty() || (ctx.hasSession() && portariaInteiro(r.rows[0][2]) != ctx.company()))
        ctx.refuse(QStringLiteral("Entrada/Saída %1 não encontrada.").arg(id));
    return {int(portariaInteiro(r.rows[0][0])), !r.rows[0][1].isNull()};
}

// "efetuar_saida_pt_entrada_saida": the truck leaves now, registered by the user; an entry
// awaiting approval, or one that already left, is refused.
QString efetuarSaida(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_pt_entrada_saida");
    const qint64 responsavel = ctx.actingUser("id_resp_data_saida");
    ctx.transaction([&] {
        const EntradaPortaria e = lerEntrada(ctx, id);
        if (e.status == 3)
            ctx.refuse(kAguardandoAprovacao);
        if (e.saiu)
            ctx.refuse(QStringLiteral("A saída deste caminhão já foi registrada!"));
        ctx.execute(QStringLiteral("UPDATE PT_Entrada_Saida SET Data_Saida = ?, ID_Resp_Data_Saida = ? WHERE ID_PT_Entrada_Saida = ?"),
                    {dateTimeValue(ctx.serverNow()), Value(responsavel), Value(id)});
    });
    return ctx.acknowledged();
}

// "aprovar_pt_entrada_saida": an entry awaiting approval (3) is accepted (4) by the user.
QString aprovarEntradaSaida(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_pt_entrada_saida");
    const qint64 responsavel = ctx.actingUser("id_resp_aprovacao");
    ctx.transaction([&] {
        if (lerEntrada(ctx, id).status != 3)
            ctx.refuse(kSomenteAguardando);
        ctx.execute(QStringLiteral("UPDATE PT_Entrada_Saida SET ID_Status_PT_Entrada_Saida = 4, Data_da_Aprovacao = ?, "
                                   "ID_Resp_Aprovacao = ? WHERE ID_PT_Entrada_Saida = ?"),
                    {dateTimeValue(ctx.serverNow()), Value(responsavel), Value(id)});
    });
    return ctx.acknowledged();
}

// "atualizar_pt_entrada_saida_custo_frete": the freight to the company's municipality for the
// subgroup of the first incoming invoice, the issuer's own rate winning, on the truck's full
// capacity or on the incoming total, with the extra costs (Custo_Frete.h).
QString atualizarCustoFrete(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_pt_entrada_saida");
    ctx.transaction([&] {
        lerEntrada(ctx, id);
        const OpenResult e = ctx.query(
            QStringLiteral("SELECT E.Calculo_por_Capac_Tot_de_Carga, E.Capacidade_Total_de_Carga, E.Valor_Custos_Extras, "
                           "C.ID_Transportadora, C.ID_Tipo_Caminhao, P.ID_Pais, P.Codigo_Estado, P.ID_Municipio "
                           "FROM PT_Entrada_Saida E JOIN PG_Caminhao C ON C.ID_Caminhao = E.ID_Caminhao "
                           "JOIN PG_Empresa P ON P.ID_Empresa = E.ID_Empresa WHERE E.ID_PT_Entrada_Saida = ?"),
            {Value(id)});
        const OpenResult primeira =
            ctx.query(QStringLiteral("SELECT I.ID_Terceiro, I.ID_SubGrupo_Produto, T.ID_Pais, T.Codigo_Estado FROM PT_Entrada_Saida_Item I "
                                     "LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = I.ID_Terceiro "
                                     "WHERE I.ID_PT_Entrada_Saida = ? AND I.Tipo_Entrada_Saida = 'E' ORDER BY I.ID_PT_Entrada_Saida_Item"),
                      {Value(id)});
        Custo_Frete c;
        if (!e.rows.empty() && !primeira.rows.empty()) {
            const auto &x = e.rows[0];
            const auto &p = primeira.rows[0];
            // Priced at the company's municipality; ICMS from the issuer's state to the company's.
            c = calcularCustoFrete(ctx, {p[0], x[3], x[4], x[5], x[6], x[7], p[1], p[2], p[3], x[5], x[6]},
                                   [&] {
                                       return x[0].toString().trimmed() == QLatin1String("S")
                                                  ? portariaDecimal(x[1])
                                                  : portariaDecimal(ctx.scalar(QStringLiteral("SELECT SUM(Quantidade_NF) FROM PT_Entrada_Saida_Item "
                                                                                              "WHERE ID_PT_Entrada_Saida = ? AND Tipo_Entrada_Saida = 'E'"),
                                                                               {Value(id)}));
                                   },
                                   portariaDecimal(x[2]));
        }
        ctx.execute(QStringLiteral("UPDATE PT_Entrada_Saida SET Custo_Unit_Frete_por_Tonelada = ?, Aliquota_ICMS_Frete = ?, "
                                   "Custo_Total_Frete = ?, Custo_Total_Frete_com_ICMS = ? WHERE ID_PT_Entrada_Saida = ?"),
                    {Value(c.unitario.round(2).toString()), Value(c.aliquota.toString()), Value(c.total.toString()),
                     Value(c.comIcms.toString()), Value(id)});
    });
    return ctx.acknowledged();
}

// "retornar_proximo_numero_de_nota_fiscal": the company's series in force today (the latest
// started) and the number after its highest invoice; 0 and 1 when the company has none.
QString retornarProximoNumeroNotaFiscal(CommandContext &ctx)
{
    const qint64 empresa = ctx.readCompany("id_empresa", "FA_Nota_Fiscal");
    const QDateTime agora = ctx.serverNow();
    const OpenResult serie = ctx.query(QStringLiteral("SELECT ID_Serie FROM PG_Serie WHERE ID_Empresa = ? AND Data_Inicio_Serie <= ? "
                                                      "ORDER BY Data_Inicio_Serie DESC, ID_Serie DESC"),
                                       {Value(empresa), dateTimeValue(agora)});
    const qint64 id = serie.rows.empty() ? 0 : portariaInteiro(serie.rows[0][0]);
    const qint64 ultimo =
        portariaInteiro(ctx.scalar(QStringLiteral("SELECT MAX(ID_Nota_Fiscal) FROM FA_Nota_Fiscal WHERE ID_Serie = ?"), {Value(id)}));
    return ctx.reply().add("id_serie", id).add("id_nota_fiscal", ultimo + 1);
}

// Every save of a gate entry: a card is held by one open entry of the company at a time, and an
// exit time is first written by hand only for a truck inside with its card (status 2) that was
// weighed in neither direction; correcting an existing exit time stays open to the window.
void verificarEntradaSaida(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        return;
    const Value *chave = columnValue(d.original, "ID_PT_Entrada_Saida");
    if (!chave || chave->isNull())
        chave = columnValue(d.values, "ID_PT_Entrada_Saida");
    const qint64 id = chave ? portariaInteiro(*chave) : 0;
    OpenResult atual;
    if (d.action == DeltaAction::Update)
        atual = db.query(QStringLiteral("SELECT ID_Empresa, Numero_Cartao_PT_Entrada_Saida, Data_Saida, ID_Status_PT_Entrada_Saida, "
                                        "Processo_Entrada_Peso_02, Processo_Saida_Peso_02 FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = ?"),
                         {}, {Value(id)});
    const auto valor = [&](const char *coluna, int i) -> Value {
        if (const Value *v = columnValue(d.values, coluna))
            return *v;
        return atual.rows.empty() ? Value() : atual.rows[0][i];
    };
    const qint64 cartao = portariaInteiro(valor("Numero_Cartao_PT_Entrada_Saida", 1));
    const Value *cartaoNovo = columnValue(d.values, "Numero_Cartao_PT_Entrada_Saida");
    if (cartao > 0 && cartaoNovo) {
        const OpenResult outro = db.query(QStringLiteral("SELECT COUNT(*) FROM PT_Entrada_Saida WHERE ID_Empresa = ? AND "
                                                         "Numero_Cartao_PT_Entrada_Saida = ? AND Data_Saida IS NULL AND ID_PT_Entrada_Saida <> ?"),
                                          {}, {valor("ID_Empresa", 0), Value(cartao), Value(id)});
        if (!outro.rows.empty() && portariaInteiro(outro.rows[0][0]) > 0)
            throw DatabaseError(kCartaoEmUso);
    }
    const Value *saida = columnValue(d.values, "Data_Saida");
    const bool jaSaiu = !atual.rows.empty() && !atual.rows[0][2].isNull();
    if (saida && !saida->isNull() && !jaSaiu) {
        const bool ativo = portariaInteiro(valor("ID_Status_PT_Entrada_Saida", 3)) == 2;
        const bool pesado = portariaDecimal(valor("Processo_Entrada_Peso_02", 4)).sign() > 0
                            || portariaDecimal(valor("Processo_Saida_Peso_02", 5)).sign() > 0;
        if (!ativo || pesado)
            throw DatabaseError(kSaidaSemPesagem);
    }
}

const QString kItemAlterar = QStringLiteral("Não é possível Alterar, pois o Item está Associado à um Recebimento ou Faturamento!!");
const QString kItemExcluir = QStringLiteral("Não é possível Excluir, pois o Item está Associado à um Recebimento ou Faturamento!!");

// Whether a goods receipt ("E") or an invoice ("S") of the entry stands on the invoice row: a
// receipt in any status but 3, an invoice in any status but 5 and 8.
bool itemPortariaVinculado(Database &db, const QString &tipo, const Value &entrada, const Value &numero, const Value &terceiro)
{
    const QString sql = tipo == QLatin1String("E")
                            ? QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento WHERE ID_PT_Entrada_Saida = ? AND Nota_Fiscal_Receb = ? "
                                             "AND ID_Terceiro = ? AND (ID_Status_Recebimento IS NULL OR ID_Status_Recebimento <> 3)")
                            : QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal WHERE ID_PT_Entrada_Saida = ? AND ID_Nota_Fiscal = ? "
                                             "AND ID_Terceiro = ? AND (ID_Status_Faturamento IS NULL OR ID_Status_Faturamento NOT IN (5, 8))");
    const OpenResult r = db.query(sql, {}, {entrada, numero, terceiro});
    return !r.rows.empty() && portariaInteiro(r.rows[0][0]) > 0;
}

// Every save of an invoice row of a gate entry: a linked row stays as it is, and an incoming row
// names its operation type and product subgroup.
void verificarItemEntradaSaida(Database &db, const DeltaRow &d)
{
    OpenResult atual;
    if (d.action != DeltaAction::Insert) {
        const auto chave = [&](const char *coluna) {
            const Value *v = columnValue(d.original, coluna);
            return v ? *v : Value();
        };
        atual = db.query(QStringLiteral("SELECT Tipo_Entrada_Saida, Numero_NF, ID_Terceiro, ID_Entrada_Saida, ID_SubGrupo_Produto "
                                        "FROM PT_Entrada_Saida_Item WHERE ID_PT_Entrada_Saida = ? AND Tipo_Entrada_Saida = ? "
                                        "AND ID_PT_Entrada_Saida_Item = ?"),
                         {}, {chave("ID_PT_Entrada_Saida"), chave("Tipo_Entrada_Saida"), chave("ID_PT_Entrada_Saida_Item")});
        if (!atual.rows.empty()
            && itemPortariaVinculado(db, atual.rows[0][0].toString().trimmed(), chave("ID_PT_Entrada_Saida"), atual.rows[0][1],
                                     atual.rows[0][2]))
            throw DatabaseError(d.action == DeltaAction::Delete ? kItemExcluir : kItemAlterar);
    }
    if (d.action == DeltaAction::Delete)
        return;
    // The row as it will be: the values written, else the stored ones.
    const auto valor = [&](const char *coluna, int i) -> Value {
        if (const Value *v = columnValue(d.values, coluna))
            return *v;
        return atual.rows.empty() ? Value() : atual.rows[0][i];
    };
    if (valor("Tipo_Entrada_Saida", 0).toString().trimmed() != QLatin1String("E"))
        return;
    for (const auto &[coluna, indice, rotulo] : {std::tuple{"ID_Entrada_Saida", 3, "Natureza de Operação de Entrada"},
                                                 std::tuple{"ID_SubGrupo_Produto", 4, "SubGrupo Produto"}})
        if (portariaInteiro(valor(coluna, indice)) <= 0)
            throw DatabaseError(QStringLiteral("Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo %1 antes de prosseguir")
                                    .arg(QString::fromUtf8(rotulo)));
}

// "eliminar_divergencia_pt_entrada_saida": "S" clears the divergence of an entry that left, with
// the server's time and the user; "N" restores it and forgets both.
QString eliminarDivergencia(CommandContext &ctx)
{
    const qint64 id = ctx.whole("id_pt_entrada_saida");
    const qint64 responsavel = ctx.actingUser("id_resp_eliminacao_divergencia");
    const QString eliminada = ctx.text("divergencia_eliminada").trimmed();
    if (eliminada != QLatin1String("S") && eliminada != QLatin1String("N"))
        ctx.refuseValue(QStringLiteral("divergencia_eliminada"));
    ctx.transaction([&] {
        if (!lerEntrada(ctx, id).saiu)
            ctx.refuse(QStringLiteral("Somente entradas com a saída registrada têm divergência a eliminar!"));
        const bool sim = eliminada == QLatin1String("S");
        ctx.execute(QStringLiteral("UPDATE PT_Entrada_Saida SET Divergencia_Eliminada = ?, Data_Eliminacao_Divergencia = ?, "
                                   "ID_Resp_Eliminacao_Divergencia = ? WHERE ID_PT_Entrada_Saida = ?"),
                    {Value(eliminada), sim ? dateTimeValue(ctx.serverNow()) : Value(), sim ? Value(responsavel) : Value(), Value(id)});
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Portaria(ServerCore &core)
{
    core.commands().add("SPT", "efetuar_saida_pt_entrada_saida", efetuarSaida);
    core.commands().add("SPT", "aprovar_pt_entrada_saida", aprovarEntradaSaida);
    core.commands().add("SPT", "atualizar_pt_entrada_saida_custo_frete", atualizarCustoFrete);
    core.commands().add("SFA", "retornar_proximo_numero_de_nota_fiscal", retornarProximoNumeroNotaFiscal);
    core.addRowCheck(QStringLiteral("PT_Entrada_Saida"), verificarEntradaSaida);
    core.commands().add("SPT", "eliminar_divergencia_pt_entrada_saida", eliminarDivergencia);
    core.addRowCheck(QStringLiteral("PT_Entrada_Saida_Item"), verificarItemEntradaSaida);
}

} // namespace vx::server
