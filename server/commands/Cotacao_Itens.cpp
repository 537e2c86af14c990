// The items of a purchase quotation, the suppliers' prices for them and the requisition items
// each quotation item serves. Items are cancelled and deleted (with their price rows and
// assignments) by command; assignments are added and removed by command, within what the
// quotation item and the requisition item hold. The apply's rules keep items and prices to the
// quotation's creator, approver and purchasing officer, and statuses and approvals to the server.

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/RequestSession.h"
#include "server/core/ServerCore.h"

#include <QRegularExpression>

namespace vx::server {

namespace {

constexpr qint64 kCI_Nao_Finalizada = 1;
constexpr qint64 kCI_Pedido_Gerado = 4;
constexpr qint64 kCI_Reprovada = 5;
constexpr qint64 kCI_Cancelada = 6;
constexpr qint64 kCI_Item_Ativo = 1;
constexpr qint64 kCI_Item_Cancelado = 2;
constexpr qint64 kCI_Requisicao_Aprovada = 3;

struct CotacaoDoItem {
    bool existe = false;
    qint64 status = 0;
    qint64 criador = 0;
    qint64 aprovador = 0;
    qint64 comprador = 0; // the company's purchasing officer of non-productive material
    qint64 empresa = 0;
};

const QString kCI_Ler_Cotacao = QStringLiteral(
    "SELECT C.ID_Status_Cotacao, C.ID_Resp_Inclusao, C.ID_Resp_Aprovacao_Cotacao, "
    "(SELECT P.ID_Resp_Compra_Improdutiva FROM CO_Parametro P WHERE P.ID_Empresa = C.ID_Empresa), C.ID_Empresa "
    "FROM CO_Cotacao C WHERE C.ID_Cotacao = ?");

CotacaoDoItem ciCotacao(const OpenResult &r)
{
    if (r.rows.empty())
        return {};
    const Row &l = r.rows[0];
    return {true, inteiroOuZero(l[0]), inteiroOuZero(l[1]), inteiroOuZero(l[2]), inteiroOuZero(l[3]), inteiroOuZero(l[4])};
}

bool ciResponsavel(const CotacaoDoItem &c, qint64 usuario)
{
    return usuario == c.criador || usuario == c.aprovador || usuario == c.comprador;
}

// The quotation of a command, locked for the change that follows; refused when it is not there
// (in the session's company) or when the session's user is neither its creator, its approver nor the purchasing officer.
CotacaoDoItem ciCotacaoDoComando(CommandContext &ctx, qint64 cotacao)
{
    ctx.queryLocking(QStringLiteral("SELECT ID_Cotacao FROM CO_Cotacao WHERE ID_Cotacao = ?"), {Value(cotacao)});
    const CotacaoDoItem c = ciCotacao(ctx.query(kCI_Ler_Cotacao, {Value(cotacao)}));
    if (!c.existe || !ctx.inCompany(c.empresa))
        ctx.refuse(QStringLiteral("Cotação %1 não encontrada nesta empresa.").arg(cotacao));
    if (ctx.hasSession() && !ciResponsavel(c, ctx.user()))
        ctx.refuse(QStringLiteral("Usuário atual não pode executar esta operação na Cotação!"));
    return c;
}

void ciExigirItem(CommandContext &ctx, qint64 cotacao, qint64 item)
{
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Item WHERE ID_Cotacao = ? AND ID_Cotacao_Item = ?"),
                    {Value(cotacao), Value(item)}))
        ctx.refuse(QStringLiteral("Item %1 da Cotação %2 não encontrado.").arg(item).arg(cotacao));
}

// A quantity as the purchasing windows write it: digits with a decimal comma, no thousands
// separator ("6", "4,5"); anything else is refused rather than guessed.
Decimal ciQuantidade(CommandContext &ctx, const char *nome)
{
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    const QString chave = QString::fromLatin1(nome);
    if (!forma.match(ctx.text(chave).trimmed()).hasMatch())
        ctx.refuseValue(chave);
    return ctx.decimal(chave);
}

// "excluir_cotacao_item_terceiro": an item of a quotation not finalised leaves it with its
// price rows and its requisition assignments.
QString excluirItem(CommandContext &ctx)
{
    const qint64 cotacao = ctx.whole("id_cotacao");
    const qint64 item = ctx.whole("id_cotacao_item");
    ctx.transaction([&] {
        const CotacaoDoItem c = ciCotacaoDoComando(ctx, cotacao);
        if (c.status != kCI_Nao_Finalizada)
            ctx.refuse(QStringLiteral("Cotação em Status que não permite exclusão de itens"));
        ciExigirItem(ctx, cotacao, item);
        for (const char *tabela : {"CO_Cotacao_Item_Terceiro", "CO_Cotacao_Requisicao", "CO_Cotacao_Item"})
            ctx.execute(QStringLiteral("DELETE FROM %1 WHERE ID_Cotacao = ? AND ID_Cotacao_Item = ?").arg(QLatin1String(tabela)),
                        {Value(cotacao), Value(item)});
    });
    return ctx.acknowledged();
}

// "cancelar_co_cotacao_item": an active item of a quotation not finalised is cancelled.
QString cancelarItem(CommandContext &ctx)
{
    const qint64 cotacao = ctx.whole("id_cotacao");
    const qint64 item = ctx.whole("id_cotacao_item");
    ctx.transaction([&] {
        const CotacaoDoItem c = ciCotacaoDoComando(ctx, cotacao);
        if (c.status != kCI_Nao_Finalizada)
            ctx.refuse(QStringLiteral("Cotação em status que não permite o cancelamento de itens"));
        ciExigirItem(ctx, cotacao, item);
        if (ctx.execute(QStringLiteral("UPDATE CO_Cotacao_Item SET ID_Status_Cotacao_Item = ? WHERE ID_Cotacao = ? AND ID_Cotacao_Item = ? "
                                       "AND ID_Status_Cotacao_Item = ?"),
                        {Value(kCI_Item_Cancelado), Value(cotacao), Value(item), Value(kCI_Item_Ativo)})
            == 0)
            ctx.refuse(QStringLiteral("Impossível cancelar um item já cancelado"));
    });
    return ctx.acknowledged();
}

void ciExigirStatusDeAtribuicao(CommandContext &ctx, const CotacaoDoItem &c, const QString &recusa)
{
    if (c.status == kCI_Pedido_Gerado || c.status == kCI_Reprovada)
        ctx.refuse(recusa);
}

// "inserir_co_cotacao_requisicao": an active item of a quotation serves an approved requisition
// item of the same product, within what the quotation item still has available and what the
// requisition item needs.
QString inserirAtribuicao(CommandContext &ctx)
{
    const qint64 cotacao = ctx.whole("id_cotacao");
    const qint64 item = ctx.whole("id_cotacao_item");
    const qint64 requisicao = ctx.whole("id_requisicao");
    const qint64 requisicaoItem = ctx.whole("id_requisicao_item");
    const Decimal quantidade = ciQuantidade(ctx, "qtde_cotacao_requisicao");
    ctx.transaction([&] {
        const CotacaoDoItem c = ciCotacaoDoComando(ctx, cotacao);
        ciExigirStatusDeAtribuicao(ctx, c, QStringLiteral("Status da Cotação não permite alterações"));
        const OpenResult itemCotacao = ctx.queryLocking(
            QStringLiteral("SELECT ID_Produto, Quantidade_Cotacao_Item, ID_Status_Cotacao_Item FROM CO_Cotacao_Item "
                           "WHERE ID_Cotacao = ? AND ID_Cotacao_Item = ?"),
            {Value(cotacao), Value(item)});
        if (itemCotacao.rows.empty())
            ctx.refuse(QStringLiteral("Item %1 da Cotação %2 não encontrado.").arg(item).arg(cotacao));
        if (inteiroOuZero(itemCotacao.rows[0][2]) != kCI_Item_Ativo)
            ctx.refuse(QStringLiteral("Impossível atribuir requisições a um item cancelado!"));
        const qint64 produto = inteiroOuZero(itemCotacao.rows[0][0]);
        const OpenResult itemRequisicao = ctx.query(
            QStringLiteral("SELECT A.Quantidade_Necessaria FROM CO_Requisicao_Item A JOIN CO_Requisicao F ON F.ID_Requisicao = A.ID_Requisicao "
                           "WHERE A.ID_Requisicao = ? AND A.ID_Requisicao_Item = ? AND F.ID_Status_Requisicao = ? "
                           "AND A.ID_Status_Requisicao_Item = ? AND A.ID_Produto = ? AND A.ID_Empresa = ?"),
            {Value(requisicao), Value(requisicaoItem), Value(kCI_Requisicao_Aprovada), Value(kCI_Item_Ativo), Value(produto),
             Value(c.empresa)});
        if (produto == 0 || itemRequisicao.rows.empty())
            ctx.refuse(QStringLiteral("Item de requisição não disponível para esta Cotação!"));
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CO_Cotacao_Requisicao WHERE ID_Cotacao = ? AND ID_Cotacao_Item = ? "
                                      "AND ID_Requisicao = ? AND ID_Requisicao_Item = ?"),
                       {Value(cotacao), Value(item), Value(requisicao), Value(requisicaoItem)}))
            ctx.refuse(QStringLiteral("Item de requisição já atribuído a este item da Cotação!"));
        const Decimal atribuida = decimalOuZero(ctx.scalar(
            QStringLiteral("SELECT COALESCE(SUM(Qtde_Cotacao_Requisicao), 0) FROM CO_Cotacao_Requisicao WHERE ID_Cotacao = ? "
                           "AND ID_Cotacao_Item = ?"),
            {Value(cotacao), Value(item)}));
        const Decimal disponivel = decimalOuZero(itemCotacao.rows[0][1]) - atribuida;
        const Decimal necessaria = decimalOuZero(itemRequisicao.rows[0][0]);
        if (quantidade <= Decimal(0) || quantidade > disponivel || quantidade > necessaria)
            ctx.refuse(QStringLiteral("Impossível atribuir essa quantidade!"));
        ctx.insert(QStringLiteral("CO_Cotacao_Requisicao"),
                   {"ID_Empresa", "ID_Cotacao", "ID_Cotacao_Item", "ID_Requisicao", "ID_Requisicao_Item", "Qtde_Cotacao_Requisicao"},
                   {Value(c.empresa), Value(cotacao), Value(item), Value(requisicao), Value(requisicaoItem), Value(quantidade.toString())});
    });
    return ctx.acknowledged();
}

// "inserir_co_cotacao_item": a pending requisition item becomes a new item of a quotation being
// entered, assigned to it, with a price row for each of the quotation's suppliers. The item is
// of the kind (product or service) of the quotation's active items, and its quantity no more
// than what the requisition item still needs (assignments to quotations not reproved aside).
QString inserirItemDeRequisicao(CommandContext &ctx)
{
    const qint64 cotacao = ctx.whole("id_cotacao");
    const qint64 empresa = ctx.companyArg("id_empresa");
    const qint64 requisicao = ctx.whole("id_requisicao");
    const qint64 requisicaoItem = ctx.whole("id_requisicao_item");
    const Decimal quantidade = ciQuantidade(ctx, "quantidade_cotacao_item");
    ctx.transaction([&] {
        const CotacaoDoItem c = ciCotacaoDoComando(ctx, cotacao);
        if (c.empresa != empresa)
            ctx.refuse(QStringLiteral("Cotação %1 não encontrada.").arg(cotacao));
        if (c.status != kCI_Nao_Finalizada)
            ctx.refuse(QStringLiteral("Cotação em Status que impede a inclusão de novos itens de Requisição!"));
        const OpenResult itemRequisicao = ctx.queryLocking(
            QStringLiteral("SELECT A.ID_Produto, A.Descricao_Requisicao_Item, A.Quantidade_Necessaria FROM CO_Requisicao_Item A "
                           "JOIN CO_Requisicao F ON F.ID_Requisicao = A.ID_Requisicao WHERE A.ID_Requisicao = ? AND A.ID_Requisicao_Item = ? "
                           "AND F.ID_Status_Requisicao = ? AND A.ID_Status_Requisicao_Item = ? AND A.ID_Empresa = ?"),
            {Value(requisicao), Value(requisicaoItem), Value(kCI_Requisicao_Aprovada), Value(kCI_Item_Ativo), Value(c.empresa)});
        if (itemRequisicao.rows.empty())
            ctx.refuse(QStringLiteral("Item de requisição não disponível para esta Cotação!"));
        const Row &r = itemRequisicao.rows[0];
        const bool produto = !r[0].isNull();
        const OpenResult ativos = ctx.query(
            QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN ID_Produto IS NULL THEN 0 ELSE 1 END) FROM CO_Cotacao_Item "
                           "WHERE ID_Cotacao = ? AND ID_Status_Cotacao_Item = ?"),
            {Value(cotacao), Value(kCI_Item_Ativo)});
        if (inteiroOuZero(ativos.rows[0][0]) > 0 && (inteiroOuZero(ativos.rows[0][1]) > 0) != produto)
            ctx.refuse(produto ? QStringLiteral("A Cotação possui itens de serviço: inclua somente itens sem produto!")
                               : QStringLiteral("A Cotação possui itens de produto: inclua somente itens com produto!"));
        const Decimal atribuida = decimalOuZero(ctx.scalar(
            QStringLiteral("SELECT COALESCE(SUM(Q.Qtde_Cotacao_Requisicao), 0) FROM CO_Cotacao_Requisicao Q "
                           "JOIN CO_Cotacao C ON C.ID_Cotacao = Q.ID_Cotacao "
                           "JOIN CO_Cotacao_Item I ON I.ID_Cotacao = Q.ID_Cotacao AND I.ID_Cotacao_Item = Q.ID_Cotacao_Item "
                           "WHERE Q.ID_Requisicao = ? AND Q.ID_Requisicao_Item = ? AND C.ID_Status_Cotacao <> ? AND I.ID_Status_Cotacao_Item = ?"),
            {Value(requisicao), Value(requisicaoItem), Value(kCI_Reprovada), Value(kCI_Item_Ativo)}));
        if (quantidade <= Decimal(0) || quantidade > decimalOuZero(r[2]) - atribuida)
            ctx.refuse(QStringLiteral("Impossível atribuir essa quantidade!"));
        const qint64 item = inteiroOuZero(ctx.scalar(
                                QStringLiteral("SELECT COALESCE(MAX(ID_Cotacao_Item), 0) FROM CO_Cotacao_Item WHERE ID_Cotacao = ?"), {Value(cotacao)}))
                            + 1;
        ctx.insert(QStringLiteral("CO_Cotacao_Item"),
                   {"ID_Cotacao", "ID_Cotacao_Item", "ID_Empresa", "ID_Produto", "Descricao_Cotacao_Item", "Quantidade_Cotacao_Item",
                    "Data_Inclusao_Cotacao_Item", "ID_Status_Cotacao_Item"},
                   {Value(cotacao), Value(item), Value(c.empresa), r[0], produto ? Value() : r[1], Value(quantidade.toString()),
                    dateTimeValue(QDateTime(ctx.serverNow().date(), QTime(0, 0))), Value(kCI_Item_Ativo)});
        ctx.insert(QStringLiteral("CO_Cotacao_Requisicao"),
                   {"ID_Empresa", "ID_Cotacao", "ID_Cotacao_Item", "ID_Requisicao", "ID_Requisicao_Item", "Qtde_Cotacao_Requisicao"},
                   {Value(c.empresa), Value(cotacao), Value(item), Value(requisicao), Value(requisicaoItem), Value(quantidade.toString())});
        const OpenResult fornecedores = ctx.query(
            QStringLiteral("SELECT DISTINCT ID_Terceiro FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = ? ORDER BY ID_Terceiro"), {Value(cotacao)});
        for (const Row &f : fornecedores.rows)
            ctx.insert(QStringLiteral("CO_Cotacao_Item_Terceiro"), {"ID_Cotacao", "ID_Cotacao_Item", "ID_Terceiro", "ID_Empresa"},
                       {Value(cotacao), Value(item), f[0], Value(c.empresa)});
    });
    return ctx.acknowledged();
}

// "excluir_co_cotacao_requisicao": an assignment leaves its quotation item.
QString excluirAtribuicao(CommandContext &ctx)
{
    const qint64 cotacao = ctx.whole("id_cotacao");
    const qint64 item = ctx.whole("id_cotacao_item");
    const qint64 requisicao = ctx.whole("id_requisicao");
    const qint64 requisicaoItem = ctx.whole("id_requisicao_item");
    ctx.transaction([&] {
        const CotacaoDoItem c = ciCotacaoDoComando(ctx, cotacao);
        ciExigirStatusDeAtribuicao(ctx, c, QStringLiteral("Status da Cotação não permite exclusões"));
        if (ctx.execute(QStringLiteral("DELETE FROM CO_Cotacao_Requisicao WHERE ID_Cotacao = ? AND ID_Cotacao_Item = ? AND ID_Requisicao = ? "
                                       "AND ID_Requisicao_Item = ?"),
                        {Value(cotacao), Value(item), Value(requisicao), Value(requisicaoItem)})
            == 0)
            ctx.refuse(QStringLiteral("Atribuição de requisição não encontrada."));
    });
    return ctx.acknowledged();
}

// ---- Who writes items and prices ----

CotacaoDoItem ciCotacaoDaLinha(Database &db, const DeltaRow &d)
{
    const Value *id = columnValue(d.action == DeltaAction::Insert ? d.values : d.original, "ID_Cotacao");
    if (!id || id->isNull())
        throw DatabaseError(QStringLiteral("Informe a Cotação do item."));
    const CotacaoDoItem c = ciCotacao(db.query(kCI_Ler_Cotacao, {}, {*id}));
    if (!c.existe)
        throw DatabaseError(QStringLiteral("Cotação não encontrada."));
    return c;
}

void ciRecusarColunas(const DeltaRow &d, std::initializer_list<const char *> colunas, const QString &texto)
{
    const QStringList gravadas = writtenColumns(d);
    for (const char *c : colunas)
        if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
            throw DatabaseError(texto.arg(QLatin1String(c)));
}

// An item is written in a quotation not finalised by its creator, approver or the purchasing
// officer; reactivating a cancelled item (its status alone, 2 → 1) is also taken in the later
// statuses but reproved and cancelled. New items are active; deletes go through the command,
// which takes the price rows and assignments with the item.
void verificarItemCotacao(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(QStringLiteral("Os itens da Cotação são excluídos pelo servidor."));
    const CotacaoDoItem c = ciCotacaoDaLinha(db, d);
    if (!ciResponsavel(c, s.entidade))
        throw DatabaseError(QStringLiteral("Alteração de Cotação não permitida para o usuário atual!"));
    const QString servidor = QStringLiteral("O campo %1 do item da Cotação é gravado somente pelo servidor.");
    if (d.action == DeltaAction::Insert) {
        if (c.status != kCI_Nao_Finalizada)
            throw DatabaseError(QStringLiteral("Cotação em Status que não permite inclusão de itens"));
        if (inteiroOuZero(columnValue(d.values, "ID_Status_Cotacao_Item")) != kCI_Item_Ativo)
            throw DatabaseError(QStringLiteral("Um novo item da Cotação é incluído Ativo."));
        if (inteiroOuZero(columnValue(d.values, "ID_Empresa")) != c.empresa)
            throw DatabaseError(QStringLiteral("O item é incluído na empresa da Cotação."));
        return;
    }
    const QStringList gravadas = writtenColumns(d);
    if (gravadas.isEmpty())
        return;
    ciRecusarColunas(d, {"ID_Cotacao", "ID_Cotacao_Item", "ID_Empresa"}, servidor);
    if (gravadas.contains(QStringLiteral("ID_Status_Cotacao_Item"), Qt::CaseInsensitive)) {
        // "Ativar": a cancelled item active again, alone, in any status but reproved and cancelled.
        const qint64 antes = inteiroOuZero(columnValue(d.original, "ID_Status_Cotacao_Item"));
        const qint64 depois = inteiroOuZero(columnValue(d.values, "ID_Status_Cotacao_Item"));
        if (antes != kCI_Item_Cancelado || depois != kCI_Item_Ativo)
            throw DatabaseError(servidor.arg(QStringLiteral("ID_Status_Cotacao_Item")));
        if (c.status == kCI_Reprovada || c.status == kCI_Cancelada)
            throw DatabaseError(QStringLiteral("Cotação em Status que não permite ativação de itens"));
        if (gravadas.size() == 1)
            return;
    }
    if (c.status != kCI_Nao_Finalizada)
        throw DatabaseError(QStringLiteral("Cotação em Status que não permite a alteração de itens"));
}

// A supplier's price row: its answer is typed by the quotation's creator while it is not
// finalised, or by its approver; the rows themselves and their approval are the server's.
void verificarPrecoFornecedor(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return;
    if (d.action != DeltaAction::Update)
        throw DatabaseError(QStringLiteral("Os fornecedores da Cotação são incluídos e excluídos pelo servidor."));
    const QStringList gravadas = writtenColumns(d);
    if (gravadas.isEmpty())
        return;
    ciRecusarColunas(d, {"ID_Cotacao", "ID_Cotacao_Item", "ID_Terceiro", "ID_Empresa", "Cotacao_Item_Aprovado", "Data_Aprovacao_Item"},
                     QStringLiteral("O campo %1 da cotação do fornecedor é gravado somente pelo servidor."));
    const CotacaoDoItem c = ciCotacaoDaLinha(db, d);
    if (!(s.entidade == c.aprovador || (s.entidade == c.criador && c.status == kCI_Nao_Finalizada)))
        throw DatabaseError(QStringLiteral("Cotação em status que impossibilita edição dos itens!"));
}

} // namespace

void registerCommands_Cotacao_Itens(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("CO_Cotacao_Item"), verificarItemCotacao);
    core.addRowCheck(QStringLiteral("CO_Cotacao_Item_Terceiro"), verificarPrecoFornecedor);
    core.commands().add("SCO", "excluir_cotacao_item_terceiro", excluirItem);
    core.commands().add("SCO", "cancelar_co_cotacao_item", cancelarItem);
    core.commands().add("SCO", "inserir_co_cotacao_requisicao", inserirAtribuicao);
    core.commands().add("SCO", "excluir_co_cotacao_requisicao", excluirAtribuicao);
    core.commands().add("SCO", "inserir_co_cotacao_item", inserirItemDeRequisicao);
}

} // namespace vx::server
