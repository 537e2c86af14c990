// What the save of a separation item asks of the server: the generated lot in the expedition
// warehouse ("criar_registro_na_tabela_ce_lote_saldo" when the item takes its whole parent,
// "update_ce_lote_producao" for a part), the order's pending quality certificates
// ("criar_certificados_pendentes_os"), and the swap of an LCG plate on an item awaiting
// execution ("efetuar_troca_lote_lcg_na_ordem_de_separacao").

#include "server/commands/Codigo_Lote.h"
#include "server/commands/Commands.h"
#include "server/commands/Lote_Producao.h"
#include "server/commands/Novo_Lote.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

namespace vx::server {

namespace separacao_confirmacao {

// criarSaldoExpedicao refuses a request that names another warehouse, saldoZeroExpedicao opens
// balances under this number, and the plate swap writes it as the generated lot's warehouse. The
// three must agree, or an item would point to a warehouse where its lot has no balance row.
constexpr qint64 Almoxarifado_Lote_Gerado = 6;
// Product group a lot must belong to before trocarLoteLCG accepts it as the new plate.
constexpr qint64 Grupo_LCG = 10;

// Quantities are bound as decimal text and not as a floating-point number, so binary rounding does
// not enter between the request and the column.
Value valorDecimal(const Decimal &d)
{
    return Value(d.normalized().toString());
}

// Null reads as zero. trocarLoteLCG relies on this for its SUM of reservations, which SQL answers
// with null when no row matches; a plate without active reservations then has its whole balance
// free.
Decimal lerDecimal(const Value &v)
{
    return v.isNull() ? Decimal() : Decimal::fromString(v.toString().trimmed());
}

// The company is sent by the client, so under a session it must equal the session's own company.
// Without a session the value is taken as sent. The name of the child is passed in because the
// plate swap sends the company under another one, and the refusal names that same child.
qint64 empresaDaSessao(CommandContext &ctx, const QString &filho)
{
    const qint64 empresa = ctx.whole(filho);
    if (ctx.hasSession() && empresa != ctx.company())
        ctx.refuseValue(filho);
    return empresa;
}

// A series is exactly one character, compared after trimming and upper-casing: " a " becomes "A",
// while an empty text or "AB" is refused. The queries below bind the result, so they do not depend
// on how the client typed it.
QString serieDe(CommandContext &ctx, const QString &filho)
{
    const QString serie = ctx.text(filho).trimmed().toUpper();
    if (serie.size() != 1)
        ctx.refuseValue(filho);
    return serie;
}

// The zero balance the generated lot keeps in the expedition warehouse until the conclusion
// moves the separated quantity into it.
void saldoZeroExpedicao(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote, qint64 terceiro)
{
    // The row is added only when the position has none, so repeating a save neither duplicates it
    // nor sets an existing balance back to zero. The owner is part of the key: the same lot under
    // another ID_Terceiro gets a row of its own. The callers run this inside their transaction, so
    // the row is undone with the rest if a later step fails.
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? "
                                   "AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                    {Value(empresa), Value(serie), Value(lote), Value(Almoxarifado_Lote_Gerado), Value(terceiro)}))
        ctx.insert(QStringLiteral("CE_Lote_Saldo"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"),
                    QStringLiteral("ID_Terceiro"), QStringLiteral("Saldo_Atual_Lote")},
                   {Value(empresa), Value(serie), Value(lote), Value(Almoxarifado_Lote_Gerado), Value(terceiro), Value(QStringLiteral("0"))});
}

// Callers run this before they write, so that a mistyped lot is answered with its code and not
// with a balance row for a lot that does not exist.
void exigirLote(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote)
{
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                    {Value(empresa), Value(serie), Value(lote)}))
        ctx.refuse(QStringLiteral("Lote %1 não cadastrado.").arg(codigoLote(serie, lote)));
}

// "criar_registro_na_tabela_ce_lote_saldo": the item takes its whole parent lot, which then
// also stands as its generated lot; success is the empty reply.
QString criarSaldoExpedicao(CommandContext &ctx)
{
    const qint64 empresa = empresaDaSessao(ctx, QStringLiteral("id_empresa"));
    const QString serie = serieDe(ctx, QStringLiteral("serie_lote"));
    const qint64 lote = ctx.whole(QStringLiteral("id_lote"));
    const qint64 terceiro = ctx.whole(QStringLiteral("id_terceiro"));
    // The warehouse in the request is only checked. saldoZeroExpedicao writes the constant itself,
    // so a request for another warehouse has to be refused here, or it would be answered as done
    // with the row in a different place.
    if (ctx.whole(QStringLiteral("id_almoxarifado")) != Almoxarifado_Lote_Gerado)
        ctx.refuseValue(QStringLiteral("id_almoxarifado"));
    ctx.transaction([&] {
        // The lot is checked in the same transaction that adds its balance, and before it, since a
        // refusal at this point leaves nothing to undo.
        exigirLote(ctx, empresa, serie, lote);
        saldoZeroExpedicao(ctx, empresa, serie, lote, terceiro);
    });
    return {};
}

// "update_ce_lote_producao" of a separation item (destination type 1, document "OS"): a child
// of the parent lot with its product, quality and dimensions, numbered in the series in force,
// for the quantity sent, with a zero balance in the expedition warehouse under the parent's
// owner; a child named in the request is updated instead. Answers the child's key.
QString loteProducaoSeparacao(CommandContext &ctx)
{
    // A goods receipt's child lot is of type 3 and, unlike a production order's, names no destination.
    if (ctx.wholeIfValid(QStringLiteral("id_tipo_lote")).value_or(0) == 3 && !ctx.has(QStringLiteral("id_tipo_destino")))
        return loteProducaoRecebimento(ctx);
    // A production order's destination sends no document on an edit, "OP" on an insertion.
    if (ctx.text(QStringLiteral("serie_nf_recebimento")).trimmed() != QLatin1String("OS"))
        return loteProducaoOrdemProducao(ctx);
    // The rights row admits production planners too; a separation's lot stays the separation's.
    if (ctx.hasSession() && !ctx.holds(domain::Comportamento::Ordens_de_Separacao) && !ctx.holds(domain::Comportamento::Concluir_OS))
        ctx.refuse(QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!"));
    // The document alone does not settle the kind of lot, so the destination type must also be the
    // one a separation uses.
    if (ctx.whole(QStringLiteral("id_tipo_destino")) != 1)
        ctx.refuseValue(QStringLiteral("id_tipo_destino"));
    if (ctx.text(QStringLiteral("serie_nf_recebimento")).trimmed() != QLatin1String("OS"))
        ctx.refuseValue(QStringLiteral("serie_nf_recebimento"));
    // The fields are read and checked before the transaction opens, so a malformed request is
    // refused without having locked the parent lot.
    const qint64 empresa = empresaDaSessao(ctx, QStringLiteral("id_empresa"));
    const QString seriePai = serieDe(ctx, QStringLiteral("serie_lote_pai"));
    const qint64 lotePai = ctx.whole(QStringLiteral("id_lote_pai"));
    // The parent's owner serves twice: it becomes Proprietario_Lote of the child and the owner of
    // its balance row in the expedition warehouse.
    const qint64 terceiro = ctx.whole(QStringLiteral("id_terceiro_lote_pai"));
    const qint64 ordem = ctx.whole(QStringLiteral("nota_fiscal_recebimento"));
    const Decimal quantidade = ctx.decimal(QStringLiteral("quantidade_lote"));
    const qint64 responsavel = ctx.whole(QStringLiteral("id_resp_entrada_lote"));
    // Series and number are declared outside the transaction because the reply needs them after it
    // ends, whichever branch filled them in.
    QString serie;
    qint64 lote = 0;
    ctx.transaction([&] {
        // The column order here is a contract with the code below. The first 13 columns,
        // ID_Produto to Diametro_Lote, are copied by position into the child, and the last two, at
        // positions 13 and 14, hold the family's first parent. A column added in the middle must
        // be added at the same place in the list of names and the copied range widened, or values
        // land in the wrong columns.
        const OpenResult pai = ctx.queryLocking(
            QStringLiteral("SELECT ID_Produto, ID_Produto_Inicial, ID_Qualid_Material, ID_Fornecedor, ID_Tipo_Lote, Descricao_Lote, "
                           "Espessura_Lote, Largura_Lote, Comprimento_Lote, Base_Lote, Aba_Lote, Abinha_Lote, Diametro_Lote, "
                           "Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote "
                           "FROM CE_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
            {Value(empresa), Value(seriePai), Value(lotePai)});
        // The code after this takes row 0 without another check, so it depends on refuse not
        // returning.
        if (pai.rows.empty())
            ctx.refuse(QStringLiteral("Lote %1 não cadastrado.").arg(codigoLote(seriePai, lotePai)));
        const Row &p = pai.rows[0];
        // One reading of the server's clock serves both branches, as the modification date of an
        // updated child or the entry date of a new one.
        const Value agora = dateTimeValue(ctx.serverNow());
        // These 19 columns are written by the update and by the insert alike. The first 13 repeat
        // the order of the query above, and the last 6 take the values appended below, so names
        // and values must grow together.
        const QStringList colunas = {QStringLiteral("ID_Produto"), QStringLiteral("ID_Produto_Inicial"), QStringLiteral("ID_Qualid_Material"),
                                     QStringLiteral("ID_Fornecedor"), QStringLiteral("ID_Tipo_Lote"), QStringLiteral("Descricao_Lote"),
                                     QStringLiteral("Espessura_Lote"), QStringLiteral("Largura_Lote"), QStringLiteral("Comprimento_Lote"),
                                     QStringLiteral("Base_Lote"), QStringLiteral("Aba_Lote"), QStringLiteral("Abinha_Lote"),
                                     QStringLiteral("Diametro_Lote"), QStringLiteral("Quantidade_Lote"), QStringLiteral("Numero_Lote_Fornecedor"),
                                     QStringLiteral("Certif_Qualid_Acompanha"), QStringLiteral("Serie_NF_Recebimento"),
                                     QStringLiteral("Nota_Fiscal_Recebimento"), QStringLiteral("Proprietario_Lote")};
        // Positions 0 to 12 come from the parent unchanged. Positions 13 and 14 are left out
        // because the first parent is written only on an insertion, and then under a rule of its
        // own.
        std::vector<Value> valores(p.begin(), p.begin() + 13);
        // The remaining six in the order of the names: quantity sent, the parent's own lot code as
        // supplier lot number, "N" for the certificate, "OS" with the order number as document,
        // and the parent's owner.
        valores.insert(valores.end(), {valorDecimal(quantidade), Value(codigoLote(seriePai, lotePai)), Value(QStringLiteral("N")),
                                       Value(QStringLiteral("OS")), Value(ordem), Value(terceiro)});
        // Both the series and the number must be present for an update; with only one of them a
        // new lot is numbered.
        if (ctx.has(QStringLiteral("serie_lote_filho")) && ctx.has(QStringLiteral("id_lote_filho"))) {
            serie = serieDe(ctx, QStringLiteral("serie_lote_filho"));
            lote = ctx.whole(QStringLiteral("id_lote_filho"));
            // An UPDATE that matches no row changes nothing and raises no error in SQL, so the
            // child's existence is checked first.
            exigirLote(ctx, empresa, serie, lote);
            // The SET clause is built from the same list the insert uses, so a column added there
            // reaches both branches. An update leaves the child's entry date, entry user and first
            // parent as they were.
            QStringList atribuicoes;
            for (const QString &c : colunas)
                atribuicoes << c + QStringLiteral(" = ?");
            std::vector<Value> args = valores;
            // These follow the 19 column values in the order of the placeholders: first the two
            // modification fields, then the three parts of the key. That makes 24 values for 24
            // question marks.
            args.insert(args.end(), {agora, Value(responsavel), Value(empresa), Value(serie), Value(lote)});
            ctx.execute(QStringLiteral("UPDATE CE_Lote SET ") + atribuicoes.join(QStringLiteral(", "))
                            + QStringLiteral(", Data_Modif_Lote = ?, ID_Resp_Modif_Lote = ? WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                        args);
        } else {
            // The number is taken inside the transaction that inserts the lot, so both belong to
            // one unit of work.
            const Novo_Lote novo = proximoLoteDaSerieVigente(ctx, empresa);
            serie = novo.serie;
            lote = novo.lote;
            // The first parent follows the family back to the lot that entered the company.
            const bool temPrimeiro = !p[13].isNull() && !p[14].isNull();
            QStringList todas = colunas;
            todas << QStringLiteral("ID_Empresa") << QStringLiteral("Serie_Lote") << QStringLiteral("ID_Lote") << QStringLiteral("Data_Entrada_Lote")
                  << QStringLiteral("ID_Resp_Entrada_Lote") << QStringLiteral("Primeiro_Lote_Pai_Serie_Lote") << QStringLiteral("Primeiro_Lote_Pai_ID_Lote");
            // The seven values match the seven names just appended. A parent A 100 whose own first
            // parent is A 7 passes A 7 on to the child; if that parent has no first parent
            // recorded, the child gets A 100 itself. Both halves must be present in the parent, so
            // a series is not paired with a number from elsewhere.
            valores.insert(valores.end(), {Value(empresa), Value(serie), Value(lote), agora, Value(responsavel),
                                           temPrimeiro ? p[13] : Value(seriePai), temPrimeiro ? p[14] : Value(lotePai)});
            ctx.insert(QStringLiteral("CE_Lote"), todas, valores);
        }
        // This runs for both branches. An updated child normally has its row already and keeps the
        // balance in it.
        saldoZeroExpedicao(ctx, empresa, serie, lote, terceiro);
    });
    // The client may not have known the key before, as when the lot was numbered here, so it is
    // sent back in both cases.
    return ctx.reply().add(QStringLiteral("serie_lote_filho"), serie).add(QStringLiteral("id_lote_filho"), lote).text();
}

} // namespace separacao_confirmacao

// The row passed in must hold company, series, lot, sales order and sales order item, in this
// order, because it is read by position. It is checked and then inserted under the same five
// values, which makes a repeated call for the same lot and order item do nothing.
void registrarCertificadoPendente(CommandContext &ctx, const Row &loteDoPedido)
{
    const Row &r = loteDoPedido;
    // The series is trimmed because a fixed-width column can return it padded; the lookup and the
    // insert then use the same form.
    const std::vector<Value> chave = {r[0], Value(r[1].toString().trimmed()), r[2], r[3], r[4]};
    if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CQ_Certificado_Pendente WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? "
                                  "AND ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ?"),
                   chave))
        return;
    ctx.insert(QStringLiteral("CQ_Certificado_Pendente"),
               {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Pedido_Venda"),
                QStringLiteral("ID_Pedido_Venda_Item")},
               chave);
}

namespace separacao_confirmacao {

// "criar_certificados_pendentes_os": each generated lot of the order's active items awaits its
// certificate for the item's sales order item, once.
QString criarCertificadosPendentesOS(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole(QStringLiteral("id_ordem_separacao"));
    ctx.transaction([&] {
        // Items without a generated lot are left out by the query, since there would be no lot to
        // certify. The selected columns stand in the order registrarCertificadoPendente expects.
        const OpenResult itens = ctx.query(
            QStringLiteral("SELECT ID_Empresa, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item FROM PR_Ordem_Separacao_Item "
                           "WHERE ID_Ordem_Separacao = ? AND ID_Status_OS_Item = ? AND Serie_Lote_Filho IS NOT NULL AND ID_Lote_Filho IS NOT NULL"),
            {Value(ordem), Value(domain::Status_Item_Separacao::Ativo)});
        for (const Row &i : itens.rows) {
            // An item of another company is skipped and not refused, so the order's remaining
            // items still get their certificates.
            if (ctx.hasSession() && i[0].toInt() != ctx.company())
                continue;
            registrarCertificadoPendente(ctx, i);
        }
    });
    return {};
}

// "efetuar_troca_lote_lcg_na_ordem_de_separacao": an active item of an order awaiting execution
// leaves its LCG plate for another with that free balance; the old reservation is deactivated in
// the user's name, the new plate is reserved for the delivery in its whole balance and becomes
// the item's parent and generated lot, requested in that balance. All or nothing.
QString trocarLoteLCG(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole(QStringLiteral("id_ordem_separacao"));
    const qint64 item = ctx.whole(QStringLiteral("id_ordem_separacao_item"));
    // The new plate's company must be the session's, and further down also the item's, so a swap
    // cannot cross companies.
    const qint64 empresa = empresaDaSessao(ctx, QStringLiteral("id_empresa_novo_lote"));
    const QString serie = serieDe(ctx, QStringLiteral("serie_lote_novo_lote"));
    const qint64 lote = ctx.whole(QStringLiteral("id_lote_novo_lote"));
    const qint64 almoxarifado = ctx.whole(QStringLiteral("id_almoxarifado_novo_lote"));
    const qint64 terceiro = ctx.whole(QStringLiteral("id_terceiro_novo_lote"));
    // The client sends the balance it showed the user. It is used below only after it has been
    // found equal to the free balance computed from the tables.
    const Decimal saldo = ctx.decimal(QStringLiteral("saldo_lote_novo_lote"));
    const qint64 responsavel = ctx.whole(QStringLiteral("id_responsavel_desativacao_reserva"));
    ctx.transaction([&] {
        const Value status = ctx.scalar(QStringLiteral("SELECT ID_Status_Ordem_Separacao FROM PR_Ordem_Separacao WHERE ID_Ordem_Separacao = ?"),
                                        {Value(ordem)});
        // A null status is refused together with a wrong one, before the item is read.
        if (status.isNull() || status.toInt() != domain::Status_Ordem_Separacao::Finalizada)
            ctx.refuse(QStringLiteral("Só é permitida a modificação em ordens de separação que estejam Aguardando Execução!!!"));
        // The item is read with a lock because the reservation to deactivate is found through the
        // lot stored here. Another swap of the same item in between would make that lot outdated.
        // By position: 0 status, 1 company, 2 and 3 sales order and its item, 4 delivery date, 5
        // to 8 the present plate, its warehouse and owner.
        const OpenResult r = ctx.queryLocking(
            QStringLiteral("SELECT ID_Status_OS_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, "
                           "ID_Almoxarifado, ID_Terceiro FROM PR_Ordem_Separacao_Item WHERE ID_Ordem_Separacao = ? AND ID_Ordem_Separacao_Item = ?"),
            {Value(ordem), Value(item)});
        if (r.rows.empty())
            ctx.refuse(QStringLiteral("Item %1 da Ordem de Separação %2 não cadastrado.").arg(item).arg(ordem));
        const Row &i = r.rows[0];
        // Since the item's company equals the new plate's from here on, the item's company can
        // stand in the keys of both the old and the new reservation.
        if (i[0].toInt() != domain::Status_Item_Separacao::Ativo || i[1].toInt() != empresa)
            ctx.refuse(QStringLiteral("Um item Cancelado não pode ser modificado!"));
        // The group is reached from the lot through its product and the product's type. If one of
        // these links is missing the joins return no row, and the plate is refused like one of a
        // wrong group.
        const Value grupo = ctx.scalar(QStringLiteral("SELECT T.ID_Grupo_Produto FROM CE_Lote L, CE_Produto P, CE_Tipo_Produto T "
                                                      "WHERE L.ID_Empresa = ? AND L.Serie_Lote = ? AND L.ID_Lote = ? AND P.ID_Empresa = L.ID_Empresa "
                                                      "AND P.ID_Produto = L.ID_Produto AND T.ID_Tipo_Produto = P.ID_Tipo_Produto"),
                                       {Value(empresa), Value(serie), Value(lote)});
        if (grupo.isNull() || grupo.toInt() != Grupo_LCG)
            ctx.refuse(QStringLiteral("Produto selecionado não é LCG"));
        // The balance query and the reservation query list the same five conditions in the same
        // order, so one set of values serves both.
        const std::vector<Value> novo = {Value(empresa), Value(serie), Value(lote), Value(almoxarifado), Value(terceiro)};
        // Free balance is what the position holds less its active reservations; inactive ones do
        // not count.
        const Decimal livre = lerDecimal(ctx.scalar(QStringLiteral("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Empresa = ? AND Serie_Lote = ? "
                                                                   "AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                                                    novo))
                             - lerDecimal(ctx.scalar(QStringLiteral("SELECT SUM(Quantidade_Reservada_PV) FROM VD_Pedido_Item_Entrega_Reserva "
                                                                    "WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? "
                                                                    "AND ID_Terceiro = ? AND Reserva_Ativa = 'S'"),
                                                     novo));
        // The amount must equal the free balance exactly, because the plate is taken whole. With
        // 1000 in stock and 200 reserved, 800 is accepted, while 500 and 1000 are refused. The
        // equality also catches a balance that changed after the client read it.
        if (saldo <= Decimal() || livre != saldo)
            ctx.refuse(QStringLiteral("Quantidade do lote selecionado não permitida"));
        const Value agora = dateTimeValue(ctx.serverNow());
        // The delivery date is compared as the item stores it, whatever form the reservation's
        // column was written in.
        const QString daEntrega = QStringLiteral("ID_Empresa = ? AND ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = "
                                                 "(SELECT I.Data_Entrega_Item_PV FROM PR_Ordem_Separacao_Item I WHERE I.ID_Ordem_Separacao = ? "
                                                 "AND I.ID_Ordem_Separacao_Item = ?) AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? "
                                                 "AND ID_Terceiro = ?");
        // Supplies the nine values of the condition above in placeholder order. The order and item
        // numbers in the middle feed its inner query for the delivery date; only the plate, its
        // warehouse and owner differ between the old reservation and the new.
        const auto chave = [&](const Value &s, const Value &l, const Value &a, const Value &t) {
            return std::vector<Value>{i[1], i[2], i[3], Value(ordem), Value(item), s, l, a, t};
        };
        // Date and user come first because the SET clause stands before the WHERE clause in the
        // statement.
        std::vector<Value> antiga = {agora, Value(responsavel)};
        const std::vector<Value> chaveAntiga = chave(i[5], i[6], i[7], i[8]);
        antiga.insert(antiga.end(), chaveAntiga.begin(), chaveAntiga.end());
        // The old reservation stays on file as inactive. Only rows still active are touched, so
        // one deactivated earlier keeps its own date and user.
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega_Reserva SET Reserva_Ativa = 'N', Data_Desativacao_Reserva = ?, "
                                   "ID_Resp_Desativacao_Reserva = ? WHERE ")
                        + daEntrega + QStringLiteral(" AND Reserva_Ativa = 'S'"),
                    antiga);
        // A reservation of the new plate for this delivery can only be an inactive one (its balance is free).
        ctx.execute(QStringLiteral("DELETE FROM VD_Pedido_Item_Entrega_Reserva WHERE ") + daEntrega,
                    chave(Value(serie), Value(lote), Value(almoxarifado), Value(terceiro)));
        // These eight values open the new reservation's row and also find it again in the
        // correction that follows, so their order must suit both statements.
        const std::vector<Value> nova = {i[1], i[2], i[3], i[4], Value(serie), Value(lote), Value(almoxarifado), Value(terceiro)};
        std::vector<Value> valores = nova;
        // Reserved quantity, then active "S" and unconfirmed "N", matching the last three column
        // names.
        valores.insert(valores.end(), {valorDecimal(saldo), Value(QStringLiteral("S")), Value(QStringLiteral("N"))});
        ctx.insert(QStringLiteral("VD_Pedido_Item_Entrega_Reserva"),
                   {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Pedido_Venda"), QStringLiteral("ID_Pedido_Venda_Item"),
                    QStringLiteral("Data_Entrega_Item_PV"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"), QStringLiteral("ID_Almoxarifado"),
                    QStringLiteral("ID_Terceiro"), QStringLiteral("Quantidade_Reservada_PV"), QStringLiteral("Reserva_Ativa"),
                    QStringLiteral("Reserva_Confirm")},
                   valores);
        // The date was inserted from a value read into the program, which the database may store
        // in another form than the item's column. Copying it straight from the item makes the two
        // equal, so the delivery condition used above will find this reservation in a later swap.
        // The row is located by the same value it was inserted with.
        std::vector<Value> acerto = {Value(ordem), Value(item)};
        acerto.insert(acerto.end(), nova.begin(), nova.end());
        ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item_Entrega_Reserva SET Data_Entrega_Item_PV = (SELECT I.Data_Entrega_Item_PV FROM "
                                   "PR_Ordem_Separacao_Item I WHERE I.ID_Ordem_Separacao = ? AND I.ID_Ordem_Separacao_Item = ?) WHERE "
                                   "ID_Empresa = ? AND ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ? "
                                   "AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                    acerto);
        // The item is about to name this plate as its generated lot in the expedition warehouse,
        // so the balance row for that position is made to exist first.
        saldoZeroExpedicao(ctx, empresa, serie, lote, terceiro);
        // Parent and generated lot become the same plate under the same owner and differ only in
        // the warehouse: the parent keeps the one it lies in, the generated lot gets the
        // expedition warehouse. The requested quantity becomes the plate's free balance, the same
        // figure that was reserved.
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Separacao_Item SET Serie_Lote = ?, ID_Lote = ?, ID_Almoxarifado = ?, ID_Terceiro = ?, "
                                   "Serie_Lote_Filho = ?, ID_Lote_Filho = ?, ID_Almoxarifado_Filho = ?, ID_Terceiro_Filho = ?, "
                                   "Quantidade_Solicitada = ? WHERE ID_Ordem_Separacao = ? AND ID_Ordem_Separacao_Item = ?"),
                    {Value(serie), Value(lote), Value(almoxarifado), Value(terceiro), Value(serie), Value(lote), Value(Almoxarifado_Lote_Gerado),
                     Value(terceiro), valorDecimal(saldo), Value(ordem), Value(item)});
    });
    return {};
}

} // namespace separacao_confirmacao

void registerCommands_Separacao_Confirmacao(ServerCore &core)
{
    core.commands().add("SCE", "criar_registro_na_tabela_ce_lote_saldo", separacao_confirmacao::criarSaldoExpedicao);
    // This name is also the entry for the lots of goods receipts and production orders.
    // loteProducaoSeparacao receives them all and hands those two kinds on, so its tests at the
    // top must stay ahead of the separation's own checks.
    core.commands().add("SCE", "update_ce_lote_producao", separacao_confirmacao::loteProducaoSeparacao);
    core.commands().add("SCQ", "criar_certificados_pendentes_os", separacao_confirmacao::criarCertificadosPendentesOS);
    core.commands().add("SPR", "efetuar_troca_lote_lcg_na_ordem_de_separacao", separacao_confirmacao::trocarLoteLCG);
}

} // namespace vx::server
