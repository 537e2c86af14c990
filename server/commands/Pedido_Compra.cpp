// Purchase orders: the totals the server computes, the deletion of the orders a quotation
// generated, the return of an order to its creator, the apply's rules on the header (who
// inserts, changes and deletes which order; the columns only the server writes) and on the
// links to sales orders.

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

constexpr int kPC_Beneficiamento = 11;              // processing at an outside processor: never changed or deleted

const QString kPC_Recebidos = QStringLiteral("Exclusão não permitida, existem itens do Pedido de Compra que já foram recebidos");
const QString kPC_Status_Exclusao = QStringLiteral("Status do Pedido de Compra não permite a sua exclusão");

bool pcClasseProdutiva(qint64 tipo)
{
    return tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 7 || tipo == 8 || tipo == 12;
}

bool pcTipoServico(qint64 tipo)
{
    return tipo == 6 || tipo == 9 || tipo == 16;
}

Value pcValor(const Decimal &d)
{
    return Value(d.round(2).toString(2));
}

QString pcNaoEncontrado(qint64 pedido)
{
    return QStringLiteral("Pedido de Compra %1 não encontrado nesta empresa.").arg(pedido);
}

// "atualizar_totais_co_pedido": the order's totals from its pending and liquidated items, each
// item's net, IPI and ICMS rounded half-up to the cent before they are summed.
QString atualizarTotaisPedido(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_compra");
    ctx.transaction([&] {
        const OpenResult capa = ctx.queryLocking(
            QStringLiteral("SELECT ID_CO_Tipo_Pedido, Perc_Despesa_Financeira, Vlr_Tot_ICMS_Complementar, Vlr_Tot_IPI_Complementar, ID_Empresa "
                           "FROM CO_Pedido WHERE ID_Pedido_Compra = ?"),
            {Value(pedido)});
        if (capa.rows.empty() || !ctx.inCompany(capa.rows[0][4]))
            ctx.refuse(pcNaoEncontrado(pedido));
        const qint64 tipo = capa.rows[0][0].isNull() ? 0 : capa.rows[0][0].toInt();
        const Decimal cem(100);
        Decimal liquido, desconto, ipi, icms;
        const OpenResult itens = ctx.query(
            QStringLiteral("SELECT Quantidade_Pedido, Preco_Pedido, Vlr_Desconto_Pedido, Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, "
                           "Reducao_ICMS_CO_Pedido FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ? AND ID_CO_Status_Pedido_Item IN (1, 2)"),
            {Value(pedido)});
        for (const Row &i : itens.rows) {
            const Decimal descontoItem = decimalOuZero(i[2]).round(2);
            const Decimal liquidoItem = (decimalOuZero(i[0]) * decimalOuZero(i[1]) - descontoItem).round(2);
            liquido += liquidoItem;
            desconto += descontoItem;
            ipi += (liquidoItem * decimalOuZero(i[3]) / cem).round(2);
            icms += (liquidoItem * (Decimal(1) - decimalOuZero(i[5]) / cem) * decimalOuZero(i[4]) / cem).round(2);
        }
        const Decimal acrescimo = (liquido * decimalOuZero(capa.rows[0][1]) / cem).round(2);
        Decimal total = liquido + ipi + acrescimo;
        if (tipo == 8 || tipo == 16) {
            // A complementary order carries only the taxes it complements.
            icms = decimalOuZero(capa.rows[0][2]);
            ipi = decimalOuZero(capa.rows[0][3]);
            total = icms + ipi;
        }
        ctx.execute(QStringLiteral("UPDATE CO_Pedido SET Valor_Total_Desconto = ?, Valor_Total_IPI = ?, Valor_Total_ICMS = ?, "
                                   "Valor_Total_Acrescimo = ?, Valor_Total_Pedido_Compra = ? WHERE ID_Pedido_Compra = ?"),
                    {pcValor(desconto), pcValor(ipi), pcValor(icms), pcValor(acrescimo), pcValor(total), Value(pedido)});
    });
    return ctx.acknowledged();
}

// "excluir_co_pedido_proveniente_de_cotacao": every order generated from the quotations of this
// order's items goes, with its items, and those quotations are open again with no supplier
// approved; nothing goes when one of the orders was received or is closed.
QString excluirPedidoDeCotacao(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_compra");
    ctx.transaction([&] {
        // A session deletes only orders of the company it chose.
        const OpenResult capa = ctx.query(QStringLiteral("SELECT ID_Empresa FROM CO_Pedido WHERE ID_Pedido_Compra = ?"), {Value(pedido)});
        if (capa.rows.empty() || !ctx.inCompany(capa.rows[0][0]))
            ctx.refuse(pcNaoEncontrado(pedido));
        const OpenResult cotacoes = ctx.query(
            QStringLiteral("SELECT DISTINCT ID_Cotacao FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ? AND ID_Cotacao > 0"), {Value(pedido)});
        if (cotacoes.rows.empty())
            ctx.refuse(QStringLiteral("O Pedido de Compra %1 não provém de uma cotação.").arg(pedido));
        for (const Row &c : cotacoes.rows) {
            const Value cotacao = c[0];
            const OpenResult pedidos = ctx.queryLocking(
                QStringLiteral("SELECT P.ID_Pedido_Compra, P.ID_Status_Pedido_Compra FROM CO_Pedido P WHERE P.ID_Pedido_Compra IN "
                               "(SELECT I.ID_Pedido_Compra FROM CO_Pedido_Item I WHERE I.ID_Cotacao = ?)"),
                {cotacao});
            for (const Row &p : pedidos.rows) {
                const qint64 status = p[1].isNull() ? 0 : p[1].toInt();
                if (status == 4 || status == 6)
                    ctx.refuse(kPC_Status_Exclusao);
                if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ? AND Qtde_Recebida_Pedido > 0"),
                               {p[0]}))
                    ctx.refuse(kPC_Recebidos);
            }
            for (const Row &p : pedidos.rows) // each with its items and its links to sales orders
                ctx.deleteRows(QStringLiteral("CO_Pedido"), {QStringLiteral("ID_Pedido_Compra")}, {p[0]});
            ctx.execute(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = 1, Data_Aprovacao_Cotacao = NULL, "
                                       "ID_Resp_Aprovacao_Cotacao = NULL WHERE ID_Cotacao = ?"),
                        {cotacao});
            ctx.execute(QStringLiteral("UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'N', Data_Aprovacao_Item = NULL "
                                       "WHERE ID_Cotacao = ?"),
                        {cotacao});
        }
    });
    return ctx.acknowledged();
}

// "devolver_pedido_ao_remetente": an order waiting for approval or approved goes back to its
// creator, by its approver, the purchasing board responsible, its creator or a holder of 16.
QString devolverPedidoAoRemetente(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_compra");
    ctx.transaction([&] {
        const OpenResult r = ctx.queryLocking(
            QStringLiteral("SELECT P.ID_Status_Pedido_Compra, P.ID_Responsavel_Aquisicao, P.ID_Resp_Incl_Pedido_Compra, "
                           "(SELECT C.ID_Responsavel_Diretoria FROM CO_Parametro C WHERE C.ID_Empresa = P.ID_Empresa), P.ID_Empresa "
                           "FROM CO_Pedido P WHERE P.ID_Pedido_Compra = ?"),
            {Value(pedido)});
        if (r.rows.empty() || !ctx.inCompany(r.rows[0][4]))
            ctx.refuse(pcNaoEncontrado(pedido));
        const Row &p = r.rows[0];
        const qint64 usuario = ctx.user();
        const auto e = [&](int i) { return !p[i].isNull() && p[i].toInt() == usuario; };
        if (ctx.hasSession() && !e(1) && !e(2) && !e(3) && !ctx.holds(domain::Comportamento::Incluir_Pedidos_de_Compra, p[4].toInt()))
            ctx.refuse(QStringLiteral("Usuário atual não pode devolver este Pedido de Compra ao remetente!"));
        const qint64 status = p[0].isNull() ? 0 : p[0].toInt();
        if (status != 2 && status != 3)
            ctx.refuse(QStringLiteral("Pedido de Compra em status que não permite a devolução ao remetente!"));
        ctx.execute(QStringLiteral("UPDATE CO_Pedido SET ID_Status_Pedido_Compra = 1, Data_Aprovacao_Aquisicao = NULL "
                                   "WHERE ID_Pedido_Compra = ?"),
                    {Value(pedido)});
    });
    return ctx.acknowledged();
}

// ---- Who writes an order header ----

constexpr const char *kPC_Colunas_do_Servidor[] = {"ID_Status_Pedido_Compra", "Data_Aprovacao_Aquisicao", "Valor_Total_ICMS",
                                                   "Valor_Total_IPI", "Valor_Total_Desconto", "Valor_Total_Acrescimo",
                                                   "Valor_Total_Pedido_Compra"};

// The columns a row of the apply writes: an insert's non-null values, an update's changed ones.
QStringList pcColunasGravadas(const DeltaRow &d)
{
    QStringList colunas;
    for (const auto &[nome, valor] : d.values) {
        const Value *antes = d.action == DeltaAction::Insert ? nullptr : columnValue(d.original, nome.toLatin1().constData());
        if (d.action == DeltaAction::Insert ? !valor.isNull() : (!antes || !(*antes == valor)))
            colunas << nome;
    }
    return colunas;
}

bool pcPossui(Database &db, qint64 empresa, int comportamento)
{
    const RequestSession &s = requestSession();
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade_Comportamento WHERE ID_Empresa = ? AND ID_Entidade = ? "
                                                 "AND ID_Comportamento = ? AND Acesso_Permitido = 'S'"),
                                  {}, {Value(empresa), Value(s.entidade), Value(qint64(comportamento))});
    return !r.rows.empty() && r.rows[0][0].toInt() > 0;
}

qint64 pcInteiro(const Value *v)
{
    return v && !v->isNull() ? v->toInt() : 0;
}

// A header written by a client: a new order by a holder of 16, in his own name and status 1;
// a change by its creator, or by a holder of 16 on the productive classes, never of type 11 or
// in statuses 4 to 6; a delete under the window's rules, never of an order from a quotation
// (its own command deletes those). Status, approval date and totals are the server's.
void verificarPedidoCompra(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const QStringList gravadas = pcColunasGravadas(d);
    const auto doServidor = [&](bool insercao) {
        for (const char *c : kPC_Colunas_do_Servidor) {
            const QString coluna = QString::fromLatin1(c);
            if (insercao && coluna == QLatin1String("ID_Status_Pedido_Compra"))
                continue;
            if (gravadas.contains(coluna, Qt::CaseInsensitive))
                throw DatabaseError(QStringLiteral("O campo %1 do Pedido de Compra é gravado somente pelo servidor.").arg(coluna));
        }
    };
    if (d.action == DeltaAction::Insert) {
        if (!pcPossui(db, s.empresa, domain::Comportamento::Incluir_Pedidos_de_Compra))
            throw DatabaseError(QStringLiteral("Você não tem habilitação para inclusão de Pedidos de Compra!"));
        if (pcInteiro(columnValue(d.values, "ID_Resp_Incl_Pedido_Compra")) != s.entidade)
            throw DatabaseError(QStringLiteral("O Pedido de Compra é incluído em nome do próprio usuário."));
        if (pcInteiro(columnValue(d.values, "ID_Status_Pedido_Compra")) != 1)
            throw DatabaseError(QStringLiteral("Um novo Pedido de Compra é incluído Não Finalizado."));
        doServidor(true);
        return;
    }
    const Value *id = columnValue(d.original, "ID_Pedido_Compra");
    if (!id)
        return; // the apply refuses a row without its key
    const OpenResult atual = db.query(QStringLiteral("SELECT ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra, ID_Resp_Incl_Pedido_Compra, ID_Empresa "
                                                     "FROM CO_Pedido WHERE ID_Pedido_Compra = ?"),
                                      {}, {*id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    const Row &p = atual.rows[0];
    const qint64 tipo = pcInteiro(&p[0]);
    const qint64 status = pcInteiro(&p[1]);
    if (d.action == DeltaAction::Delete) {
        if ((pcClasseProdutiva(tipo) || pcTipoServico(tipo)) && status != 1)
            throw DatabaseError(QStringLiteral("Pedido de Compra em Status que impede sua exclusão"));
        if (tipo == kPC_Beneficiamento)
            throw DatabaseError(QStringLiteral("A Exclusão de pedidos de compra de beneficiamento não é permitida!"));
        const auto conta = [&](const char *sql) {
            const OpenResult r = db.query(QString::fromLatin1(sql), {}, {*id});
            return !r.rows.empty() && r.rows[0][0].toInt() > 0;
        };
        if (conta("SELECT COUNT(*) FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ? AND ID_CO_Status_Pedido_Item IN (1, 2) "
                  "AND Qtde_Recebida_Pedido > 0"))
            throw DatabaseError(kPC_Recebidos);
        if (status == 4 || status == 6)
            throw DatabaseError(kPC_Status_Exclusao);
        if (conta("SELECT COUNT(*) FROM CO_Pedido_Item WHERE ID_Pedido_Compra = ? AND ID_Cotacao > 0"))
            throw DatabaseError(QStringLiteral("Pedido de Compra proveniente de cotação: a exclusão devolve a cotação e é feita pelo "
                                               "cadastro de pedidos."));
        return;
    }
    if (gravadas.isEmpty())
        return;
    if (tipo == kPC_Beneficiamento)
        throw DatabaseError(QStringLiteral("Pedido não pode ser alterado!"));
    if (status >= 4 && status <= 6)
        throw DatabaseError(QStringLiteral("Pedido em status que impede alteração!"));
    const bool criador = pcInteiro(&p[2]) == s.entidade;
    if (!criador && !(pcClasseProdutiva(tipo) && pcPossui(db, pcInteiro(&p[3]), domain::Comportamento::Incluir_Pedidos_de_Compra)))
        throw DatabaseError(QStringLiteral("Alteração de Pedido de Compra não permitida para o usuário atual!"));
    doServidor(false);
    for (const char *c : {"ID_Pedido_Compra", "ID_Empresa", "ID_Resp_Incl_Pedido_Compra"})
        if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("O campo %1 do Pedido de Compra não pode ser alterado.").arg(QLatin1String(c)));
}

// A link between a purchase and a sales order: its purchase order exists, is still open to links
// (status 1, or behaviour 19), and a new sales order is an approved one.
void verificarVinculoPedidos(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return;
    const NamedValues &linha = d.action == DeltaAction::Insert ? d.values : d.original;
    const Value *compra = columnValue(linha, "ID_Pedido_Compra");
    if (!compra || compra->isNull())
        throw DatabaseError(QStringLiteral("Pedido de Compra não informado."));
    const OpenResult pedido =
        db.query(QStringLiteral("SELECT ID_Status_Pedido_Compra, ID_Empresa FROM CO_Pedido WHERE ID_Pedido_Compra = ?"), {}, {*compra});
    if (pedido.rows.empty())
        throw DatabaseError(QStringLiteral("Pedido de Compra %1 não encontrado.").arg(compra->toInt()));
    if (pcInteiro(&pedido.rows[0][0]) > 1 && !pcPossui(db, pcInteiro(&pedido.rows[0][1]), domain::Comportamento::Vincular_PV_a_PC_Finalizado))
        throw DatabaseError(QStringLiteral("Usuário não tem permissão para vincular Pedidos de Venda a Pedidos de Compra finalizados!"));
    if (d.action == DeltaAction::Delete)
        return;
    if (d.action == DeltaAction::Update) {
        const Value *novaCompra = columnValue(d.values, "ID_Pedido_Compra");
        if (novaCompra && !(*novaCompra == *compra))
            throw DatabaseError(QStringLiteral("O vínculo não muda de Pedido de Compra."));
    }
    const Value *venda = columnValue(d.values, "ID_Pedido_Venda");
    if (!venda)
        return; // an update that keeps the sales order
    const OpenResult pv = db.query(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido WHERE ID_Pedido_Venda = ? AND ID_Status_Pedido_Venda = 9"), {},
                                   {*venda});
    if (venda->isNull() || pv.rows.empty() || pv.rows[0][0].toInt() == 0)
        throw DatabaseError(QStringLiteral("Pedido Inválido!"));
}

} // namespace

void registerCommands_Pedido_Compra(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("CO_Pedido"), verificarPedidoCompra);
    core.addRowCheck(QStringLiteral("CO_Relacionamento_PC_PV"), verificarVinculoPedidos);
    core.commands().add("SCO", "atualizar_totais_co_pedido", atualizarTotaisPedido);
    core.commands().add("SCO", "excluir_co_pedido_proveniente_de_cotacao", excluirPedidoDeCotacao);
    core.commands().add("SCO", "devolver_pedido_ao_remetente", devolverPedidoAoRemetente);
}

} // namespace vx::server
