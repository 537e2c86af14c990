// The sales module: the providers of the sales order window that name a purpose, the rule
// that keeps a company's sales parameters, the order's profitability check, the change of
// its buyer's commission, who may write an order header in which status, and the record of a
// change of an approved order (held for the session until the apply that changes the order).

#include "server/commands/Vendas.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "server/core/RequestSession.h"

#include "platform/format/Decimal.h"

#include <QDomDocument>
#include <QHash>

#include <mutex>
#include <span>

namespace vx::server {

namespace {

// "verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada": "S" when a pending item
// (status 1) of the company's order is priced below the unit price of the quotation it came
// from (VD_Cotacao of the same company, order and item); "N" otherwise, also for an order
// without quotations.
QString verificarItensAbaixoLucratividade(CommandContext &ctx)
{
    const qint64 empresa = ctx.readCompany("id_empresa", "VD_Pedido");
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const bool existem = ctx.exists(
        QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item i "
                       "JOIN VD_Pedido p ON p.ID_Pedido_Venda = i.ID_Pedido_Venda "
                       "JOIN VD_Cotacao c ON c.ID_Empresa = p.ID_Empresa AND c.ID_Pedido_Venda = i.ID_Pedido_Venda "
                       "AND c.ID_Pedido_Venda_Item = i.ID_Pedido_Venda_Item "
                       "WHERE p.ID_Empresa = ? AND i.ID_Pedido_Venda = ? AND i.ID_Status_Pedido_Item = 1 "
                       "AND i.Valor_Unitario_Item_PV < c.Valor_Unitario_Item_CT"),
        {Value(empresa), Value(pedido)});
    return ctx.reply().yesNo(QStringLiteral("existem_itens"), existem);
}

// "alterar_percentual_comissao_comprador_vd_pedido": the buyer's commission of an order, 0 to
// 100 (written with the workstation's comma). Done answers nothing, as the window expects.
QString alterarPercentualComissaoComprador(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const Decimal percentual = ctx.decimal(QStringLiteral("percentual_comissao_venda"));
    if (percentual < Decimal() || percentual > Decimal(100))
        ctx.refuse(QStringLiteral("O Percentual de Comissão do Comprador deve estar entre 0 e 100!"));
    ctx.transaction([&] {
        ctx.companyRow(QStringLiteral("VD_Pedido"), {QStringLiteral("ID_Pedido_Venda")}, {Value(pedido)}, {},
                       QStringLiteral("Pedido de Venda %1 não encontrado nesta empresa.").arg(pedido));
        ctx.execute(QStringLiteral("UPDATE VD_Pedido SET Perc_Comissao_Comprador_PV = ? WHERE ID_Pedido_Venda = ?"),
                    {Value(percentual.rescaled(2).toString()), Value(pedido)});
    });
    return {};
}


// ---- Changes of approved orders ----

// What "gravar_alteracao_pedido_venda" asked to record, held for the session and order until
// the next apply that changes the order's rows writes it with them.
struct Registro_Alteracao {
    qint64 responsavel = 0;
    QString motivo;
    bool gerencia = false, credito = false, diretoria = false;
    quint64 gravadoNaRequisicao = 0; // the apply that wrote it (0: still held)
};

std::mutex g_registrosMutex;
QHash<QString, Registro_Alteracao> g_registros; // session + "\n" + order

QString chaveRegistro(const QString &sessao, qint64 pedido) { return sessao + QLatin1Char('\n') + QString::number(pedido); }

constexpr int kPedidoAprovado = 9;
const QString kSemRegistroAlteracao =
    QStringLiteral("Pedido de Venda Aprovado: a alteração só é gravada com o seu motivo registrado. Confirme a alteração novamente.");
const QString kMotivoObrigatorio = QStringLiteral("É obrigatório informar um motivo para a Alteração de um PV Aprovado!");

// "gravar_alteracao_pedido_venda": holds the reason and the levels to approve again for the
// session's next apply of that approved order, replacing what it held. Answers nothing.
QString gravarAlteracaoPedidoVenda(CommandContext &ctx)
{
    const RequestSession &sessao = requestSession();
    const qint64 pedido = ctx.whole("id_pedido_venda");
    Registro_Alteracao r;
    r.responsavel = sessao.entidade ? sessao.entidade : ctx.whole("id_resp_alteracao_pv");
    r.motivo = ctx.text("motivo_alteracao_pv").trimmed();
    if (r.motivo.isEmpty())
        ctx.refuse(kMotivoObrigatorio);
    if (r.motivo.size() > 100)
        ctx.refuse(QStringLiteral("O motivo da alteração de um PV Aprovado tem no máximo 100 caracteres."));
    const Value status = ctx.companyRow(QStringLiteral("VD_Pedido"), {QStringLiteral("ID_Pedido_Venda")}, {Value(pedido)},
                                        {QStringLiteral("ID_Status_Pedido_Venda")},
                                        QStringLiteral("Pedido de Venda %1 não encontrado nesta empresa.").arg(pedido))[0];
    if (status.toInt() != kPedidoAprovado)
        ctx.refuse(QStringLiteral("Somente a alteração de um Pedido de Venda Aprovado tem seu motivo registrado."));
    const auto marcado = [&](const char *nome) { return ctx.text(QString::fromLatin1(nome)).trimmed() == QLatin1String("-1"); };
    r.gerencia = marcado("sera_necessario_refazer_aprovacao_do_nivel_gerencia");
    r.credito = marcado("sera_necessario_refazer_aprovacao_do_nivel_credito");
    r.diretoria = marcado("sera_necessario_refazer_aprovacao_do_nivel_diretoria");
    const std::lock_guard lock(g_registrosMutex);
    g_registros.insert(chaveRegistro(sessao.sessao, pedido), r);
    return {};
}

// Writes the held record of a change of an approved order in the apply's transaction (the row
// being written is the order's or one of its items): the stamp, and the first level flagged
// to approve again becomes the status, with the flagged levels' approval dates cleared. An
// apply writing several rows of the order writes the record once.
void gravarRegistroAlteracao(Database &db, qint64 pedido)
{
    const RequestSession &sessao = requestSession();
    Registro_Alteracao r;
    {
        const std::lock_guard lock(g_registrosMutex);
        const auto it = g_registros.constFind(chaveRegistro(sessao.sessao, pedido));
        if (it == g_registros.constEnd())
            throw DatabaseError(kSemRegistroAlteracao);
        r = *it;
    }
    if (r.gravadoNaRequisicao == requestNumber())
        return;
    QStringList sets = {QStringLiteral("Data_Alteracao_PV = ?"), QStringLiteral("Motivo_Alteracao_PV = ?"),
                        QStringLiteral("ID_Resp_Alteracao_PV = ?"), QStringLiteral("ID_Status_Pedido_Venda = ?")};
    const int status = r.gerencia ? 2 : r.credito ? 3 : r.diretoria ? 4 : kPedidoAprovado;
    if (r.gerencia)
        sets << QStringLiteral("Data_Aprovacao_Gerencia = NULL");
    if (r.credito)
        sets << QStringLiteral("Data_Aprovacao_Credito = NULL");
    if (r.diretoria)
        sets << QStringLiteral("Data_Aprovacao_Diretoria = NULL");
    db.execute(QStringLiteral("UPDATE VD_Pedido SET %1 WHERE ID_Pedido_Venda = ?").arg(sets.join(QStringLiteral(", "))),
               {dateTimeValue(databaseNow(db)), Value(r.motivo), Value(r.responsavel), Value(qint64(status)), Value(pedido)});
    const std::lock_guard lock(g_registrosMutex);
    // Written with this apply: its other rows pass, and a later apply needs a new record.
    g_registros[chaveRegistro(sessao.sessao, pedido)].gravadoNaRequisicao = requestNumber();
}

// Whether the held record of the order was written by an earlier request (spent).
bool registroGasto(qint64 pedido)
{
    const std::lock_guard lock(g_registrosMutex);
    const auto it = g_registros.constFind(chaveRegistro(requestSession().sessao, pedido));
    return it != g_registros.constEnd() && it->gravadoNaRequisicao != 0 && it->gravadoNaRequisicao != requestNumber();
}

void exigirRegistroAlteracao(Database &db, qint64 pedido)
{
    if (registroGasto(pedido))
        throw DatabaseError(kSemRegistroAlteracao);
    gravarRegistroAlteracao(db, pedido);
}

// ---- Who writes an order header ----

bool mesmo(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

Value valorDe(const NamedValues &valores, const char *coluna)
{
    for (const auto &[nome, valor] : valores)
        if (mesmo(nome, coluna))
            return valor;
    return {};
}


// Status moves, approvals and the record of changes are the server's commands' to write.
constexpr const char *kColunasDoServidor[] = {"ID_Status_Pedido_Venda", "Data_Aprovacao_Gerencia", "Data_Aprovacao_Credito",
                                              "Data_Aprovacao_Diretoria", "ID_Resp_Aprovacao_Credito", "Data_Alteracao_PV",
                                              "Motivo_Alteracao_PV", "ID_Resp_Alteracao_PV"};
// The minimum duplicate releases change only through their command, with behaviour 106.
constexpr const char *kLiberacoesDoServidor[] = {"Valor_Min_Dupl_Liberado_PV", "Valor_Min_Dupl_Liberado_Fat"};

void limitarColunas(const QStringList &gravadas, std::initializer_list<const char *> permitidas, const QString &recusa)
{
    for (const QString &c : gravadas) {
        bool ok = false;
        for (const char *p : permitidas)
            ok = ok || mesmo(c, p);
        if (!ok)
            throw DatabaseError(recusa);
    }
}

constexpr int kLiberarExpedicao = 13;
constexpr int kAlterarAprovados = 53;

// An order header written by a client: a new one in the user's own name and status 1; a
// change by status (1 by its issuer; 2 by its issuer on the management approver, purchase
// order and notes; 2 to 4 and 9 with behaviour 13 on the release, purchase order and notes; 9
// with behaviour 53; 9 only with its change record held); a delete in status 1 by its issuer.
void verificarPedidoVenda(Database &db, const DeltaRow &d)
{
    const RequestSession &s = requestSession();
    if (!s.entidade)
        return; // the server's own call
    const QStringList gravadas = writtenColumns(d);
    if (d.action == DeltaAction::Insert) {
        if (valorDe(d.values, "ID_Responsavel_Emissao_PV").toInt() != s.entidade)
            throw DatabaseError(QStringLiteral("O Pedido de Venda é incluído em nome do próprio usuário."));
        if (valorDe(d.values, "ID_Status_Pedido_Venda").toInt() != 1)
            throw DatabaseError(QStringLiteral("Um novo Pedido de Venda é incluído Não Finalizado."));
        for (const char *c : kColunasDoServidor)
            if (!mesmo(QString::fromLatin1(c), "ID_Status_Pedido_Venda") && gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
                throw DatabaseError(QStringLiteral("O campo %1 do Pedido de Venda é gravado somente pelo servidor.").arg(QLatin1String(c)));
        // A new order starts without the minimum duplicate releases.
        for (const char *c : kLiberacoesDoServidor)
            if (const Value v = valorDe(d.values, c); !v.isNull() && v.toString().trimmed() != QLatin1String("N"))
                throw DatabaseError(QStringLiteral("O campo %1 do Pedido de Venda é gravado somente pelo servidor.").arg(QLatin1String(c)));
        return;
    }
    const Value id = valorDe(d.original, "ID_Pedido_Venda");
    const OpenResult atual = db.query(
        QStringLiteral("SELECT ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = ?"), {}, {id});
    if (atual.rows.empty())
        return; // the apply reports the row as not found
    const int status = atual.rows[0][0].toInt();
    const bool emissor = atual.rows[0][1].toInt() == s.entidade;
    if (d.action == DeltaAction::Delete) {
        if (status != 1)
            throw DatabaseError(QStringLiteral("Somente é permitida a exclusão de Pedidos de Venda que estejam Não Finalizados!"));
        if (!emissor)
            throw DatabaseError(QStringLiteral("Somente o responsável pela inclusão pode excluir o Pedido de Venda!"));
        return;
    }
    for (const auto &colunas : {std::span<const char *const>(kColunasDoServidor), std::span<const char *const>(kLiberacoesDoServidor)})
        for (const char *c : colunas)
            if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
                throw DatabaseError(QStringLiteral("O campo %1 do Pedido de Venda é gravado somente pelo servidor.").arg(QLatin1String(c)));
    if (gravadas.isEmpty())
        return;
    const QString naoPermitida = QStringLiteral("Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados ou Aprovados!");
    const auto liberacao = {"Liberado_para_Expedicao", "Pedido_Compra_Cliente", "Observacoes_PV"};
    switch (status) {
    case 1:
        if (!emissor)
            throw DatabaseError(QStringLiteral("Somente o responsável pela inclusão pode modificar um PV Não Finalizado!"));
        return;
    case 2:
    case 3:
    case 4:
        if (sessionHoldsBehaviour(db, kLiberarExpedicao))
            limitarColunas(gravadas, liberacao, naoPermitida);
        else if (status == 2 && emissor)
            limitarColunas(gravadas, {"ID_Resp_Aprovacao_Gerencia", "Pedido_Compra_Cliente", "Observacoes_PV"}, naoPermitida);
        else
            throw DatabaseError(naoPermitida);
        return;
    case kPedidoAprovado:
        if (!sessionHoldsBehaviour(db, kAlterarAprovados)) {
            if (!sessionHoldsBehaviour(db, kLiberarExpedicao))
                throw DatabaseError(QStringLiteral("Usuário não possui acesso para alterar Pedidos de Venda já Aprovados!"));
            limitarColunas(gravadas, liberacao, QStringLiteral("Usuário não possui acesso para alterar Pedidos de Venda já Aprovados!"));
        }
        exigirRegistroAlteracao(db, id.toInt());
        return;
    default:
        throw DatabaseError(QStringLiteral("Pedido de Venda em status que impede alteração!"));
    }
}

// ---- Who writes an item, its deliveries and lengths ----

constexpr int kItemAtivo = 1;

struct Capa_Pedido {
    bool existe = false;
    int status = 0;
    bool emissor = false;
};

Capa_Pedido lerCapaPedido(Database &db, const Value &pedido)
{
    const OpenResult r = db.query(
        QStringLiteral("SELECT ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV FROM VD_Pedido WHERE ID_Pedido_Venda = ?"), {}, {pedido});
    if (r.rows.empty())
        return {};
    return {true, int(r.rows[0][0].toInt()), r.rows[0][1].toInt() == requestSession().entidade};
}

// A change of an order's item, delivery or length by its order's stored status: 1 by the
// issuer; 2 and 9 with behaviour 53 (9 only with the change record held); 5 to 8 and 10
// never; 3 and 4 neither.
void exigirAlteracaoPermitida(Database &db, const Value &pedido, const Capa_Pedido &capa)
{
    switch (capa.status) {
    case 1:
        if (!capa.emissor)
            throw DatabaseError(QStringLiteral("Somente o responsável pela inclusão pode alterar itens em PV Não Finalizados!"));
        return;
    case 2:
    case kPedidoAprovado:
        if (!sessionHoldsBehaviour(db, kAlterarAprovados))
            throw DatabaseError(QStringLiteral(
                "Usuário não possui acesso para alterar Pedidos de Venda já Aprovados ou Aguardando Aprovação da Gerência!"));
        if (capa.status == kPedidoAprovado)
            exigirRegistroAlteracao(db, pedido.toInt());
        return;
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
        throw DatabaseError(QStringLiteral("Pedido de Venda em status que impede alteração!"));
    default:
        throw DatabaseError(QStringLiteral("Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados, "
                                           "Aprovados ou Aguardando Aprovação da Gerência!"));
    }
}

// Inserts and deletes of an order's rows: only while the order is not finalised, by its issuer.
void exigirPedidoNaoFinalizado(const Capa_Pedido &capa, const char *naoFinalizado, const char *responsavel)
{
    if (capa.status != 1)
        throw DatabaseError(QString::fromUtf8(naoFinalizado));
    if (!capa.emissor)
        throw DatabaseError(QString::fromUtf8(responsavel));
}

// The item's status, cancellation and liquidation are the server's commands' to write.
constexpr const char *kColunasItemDoServidor[] = {"ID_Status_Pedido_Item", "Data_Cancelamento_Item_PV", "ID_Resp_Cancelamento_Item_PV",
                                                  "ID_Motivo_Cancel_Item_PV"};

// An item written by a client: inserted (active) and deleted only in a not finalised order by
// its issuer; changed by the order's status rules, and only while the item is active; never
// moved to another order or number.
void verificarItemPedido(Database &db, const DeltaRow &d)
{
    if (!requestSession().entidade)
        return; // the server's own call
    const bool insercao = d.action == DeltaAction::Insert;
    const Value pedido = valorDe(insercao ? d.values : d.original, "ID_Pedido_Venda");
    const Capa_Pedido capa = lerCapaPedido(db, pedido);
    if (!capa.existe)
        throw DatabaseError(QStringLiteral("Pedido de Venda %1 não encontrado.").arg(pedido.toInt()));
    if (insercao) {
        exigirPedidoNaoFinalizado(capa, "Somente é permitida a inclusão de novos itens em Pedidos de Venda Não Finalizados",
                                  "Somente o responsável pela inclusão pode incluir novos itens no Pedido de Venda!");
        if (valorDe(d.values, "ID_Status_Pedido_Item").toInt() != kItemAtivo)
            throw DatabaseError(QStringLiteral("Um novo item de PV é incluído ativo."));
        for (const char *c : kColunasItemDoServidor)
            if (!mesmo(QString::fromLatin1(c), "ID_Status_Pedido_Item") && !valorDe(d.values, c).isNull())
                throw DatabaseError(QStringLiteral("O campo %1 do Item do PV é gravado somente pelo servidor.").arg(QLatin1String(c)));
        return;
    }
    if (d.action == DeltaAction::Delete) {
        exigirPedidoNaoFinalizado(capa, "Somente é permitida a exclusão de itens em Pedidos de Venda Não Finalizados",
                                  "Somente o responsável pela inclusão pode excluir itens no Pedido de Venda!");
        return;
    }
    const QStringList gravadas = writtenColumns(d);
    if (gravadas.isEmpty())
        return;
    for (const char *c : {"ID_Pedido_Venda", "ID_Pedido_Venda_Item"})
        if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("O Item do PV não muda de Pedido nem de número."));
    for (const char *c : kColunasItemDoServidor)
        if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("O campo %1 do Item do PV é gravado somente pelo servidor.").arg(QLatin1String(c)));
    exigirAlteracaoPermitida(db, pedido, capa);
    const OpenResult item = db.query(QStringLiteral("SELECT ID_Status_Pedido_Item FROM VD_Pedido_Item WHERE ID_Pedido_Venda = ? "
                                                    "AND ID_Pedido_Venda_Item = ?"),
                                     {}, {pedido, valorDe(d.original, "ID_Pedido_Venda_Item")});
    const Value status = item.rows.empty() ? Value() : item.rows[0][0];
    if (!status.isNull() && status.toInt() != kItemAtivo)
        throw DatabaseError(QStringLiteral("Somente itens ativos de PV podem ser modificados!"));
}

// ---- Header commands ----

// "verificar_existencia_ft_cliente": "S" when the customer has a technical sheet in the company.
QString verificarExistenciaFichaTecnica(CommandContext &ctx)
{
    const bool existe = ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Ficha_Tecnica_Cliente WHERE ID_Terceiro = ? AND ID_Empresa = ?"),
                                   {Value(ctx.whole("id_terceiro")), Value(ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("VD_Ficha_Tecnica_Cliente")))});
    return ctx.reply().yesNo(QStringLiteral("existe_ficha_tecnica"), existe);
}

// "verificar_existencia_ft_cliente_produto": "S" when the customer has an approved (status 4)
// product technical sheet in the company for the product and the customer's material code.
QString verificarExistenciaFichaTecnicaProduto(CommandContext &ctx)
{
    const bool existe = ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Ficha_Tec_Cliente_Produto WHERE ID_Terceiro = ? AND ID_Empresa = ? "
                                                  "AND ID_Produto = ? AND Codigo_Material_Cliente = ? AND ID_Status_FT_ClienteProduto = 4"),
                                   {Value(ctx.whole("id_terceiro")), Value(ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("VD_Ficha_Tec_Cliente_Produto"))),
                                    Value(ctx.whole("id_produto")),
                                    Value(ctx.text("codigo_material_cliente").trimmed())});
    return ctx.reply().yesNo(QStringLiteral("existe_ficha_tecnica"), existe);
}

// "atualizar_expedicao" (production module): the expedition of an order follows its changes;
// nothing to follow yet for an order that exists. Answers nothing.
QString atualizarExpedicao(CommandContext &ctx)
{
    const qint64 pedido = ctx.whole("id_pedido_venda");
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido WHERE ID_Pedido_Venda = ? AND ID_Empresa = ?"),
                    {Value(pedido), Value(ctx.companyArg("id_empresa"))}))
        ctx.refuse(QStringLiteral("Pedido de Venda %1 não encontrado.").arg(pedido));
    return {};
}

// A company always keeps its sales parameters once saved.
void verificarParametroVenda(Database &, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(QStringLiteral("Os Parâmetros de Vendas da empresa não podem ser excluídos."));
}

} // namespace

void Exigir_Registro_Alteracao_PV(Database &db, qint64 pedido)
{
    exigirRegistroAlteracao(db, pedido);
}

void registerCommands_Vendas(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dspPV_PG_Destino_Venda"), QStringLiteral("PG_Destino_Venda"));
    core.mapProvider(QStringLiteral("dspPV_PG_Responsavel_Frete"), QStringLiteral("PG_Responsavel_Frete"));
    core.mapProvider(QStringLiteral("dspPV_PG_Tipo_Distribuicao"), QStringLiteral("PG_Tipo_Distribuicao"));
    core.commands().add("SVD", "verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada", verificarItensAbaixoLucratividade);
    core.commands().add("SVD", "alterar_percentual_comissao_comprador_vd_pedido", alterarPercentualComissaoComprador);
    core.addRowCheck(QStringLiteral("VD_Parametro"), verificarParametroVenda);
    // A deleted order (status 1 only) takes its items with it (a cascading reference of the schema).
    core.addRowCheck(QStringLiteral("VD_Pedido"), verificarPedidoVenda);
    core.addRowCheck(QStringLiteral("VD_Pedido_Item"), verificarItemPedido);
    core.mapProvider(QStringLiteral("dspPV_CQ_Tipo_Acabamento"), QStringLiteral("CQ_Tipo_Acabamento"));
    core.mapProvider(QStringLiteral("dspPV_PG_Unidade"), QStringLiteral("PG_Unidade"));
    core.commands().add("SVD", "gravar_alteracao_pedido_venda", gravarAlteracaoPedidoVenda);
    core.commands().add("SVD", "verificar_existencia_ft_cliente", verificarExistenciaFichaTecnica);
    core.commands().add("SVD", "verificar_existencia_ft_cliente_produto", verificarExistenciaFichaTecnicaProduto);
    core.commands().add("SPR", "atualizar_expedicao", atualizarExpedicao);
    // "alterar_aliquotas_transferencia": with a billing company, the active items take the
    // rates of the operation from that company to the customer ("retornar_aliquotas").
    core.commands().add("SVD", "alterar_aliquotas_transferencia", [&core](CommandContext &ctx) {
        const qint64 pedido = ctx.whole("id_pedido_venda");
        const OpenResult p = ctx.query(QStringLiteral("SELECT ID_Empresa_Fat_Transferencia, ID_Terceiro, ID_Destino_Venda, ID_Empresa FROM VD_Pedido "
                                                      "WHERE ID_Pedido_Venda = ?"),
                                       {Value(pedido)});
        if (p.rows.empty() || !ctx.inCompany(p.rows[0][3]))
            ctx.refuse(QStringLiteral("Pedido de Venda %1 não encontrado nesta empresa.").arg(pedido));
        const qint64 faturamento = p.rows[0][0].toInt();
        if (faturamento <= 0)
            return QString();
        const OpenResult itens = ctx.query(QStringLiteral("SELECT ID_Pedido_Venda_Item, ID_Produto FROM VD_Pedido_Item "
                                                          "WHERE ID_Pedido_Venda = ? AND ID_Status_Pedido_Item = 1"),
                                           {Value(pedido)});
        ctx.transaction([&] {
            for (const Row &item : itens.rows) {
                QDomDocument pedidoAliquotas;
                QDomElement raiz = pedidoAliquotas.createElement(QStringLiteral("retornar_aliquotas"));
                pedidoAliquotas.appendChild(raiz);
                const auto filho = [&](const char *nome, const QString &texto) {
                    QDomElement e = pedidoAliquotas.createElement(QString::fromLatin1(nome));
                    e.appendChild(pedidoAliquotas.createTextNode(texto));
                    raiz.appendChild(e);
                };
                filho("id_empresa", QString::number(faturamento));
                filho("terceiro_destino", QString::number(p.rows[0][1].toInt()));
                filho("id_destino_venda", QString::number(p.rows[0][2].toInt()));
                filho("id_produto", QString::number(item[1].toInt()));
                QDomDocument resposta;
                resposta.setContent(core.executeMethod(QStringLiteral("Executar_Geral_COM"), pedidoAliquotas.toString(-1)));
                const auto numero = [&](const char *nome) {
                    const QString t = resposta.documentElement().firstChildElement(QString::fromLatin1(nome)).text().trimmed();
                    const std::optional<Decimal> d = Decimal::tryParse(QString(t).replace(QLatin1Char(','), QLatin1Char('.')));
                    return Value(d.value_or(Decimal()).rescaled(2).toString());
                };
                ctx.execute(QStringLiteral("UPDATE VD_Pedido_Item SET Aliquota_ICMS_Item_PV = ?, Reducao_ICMS_Item_PV = ?, "
                                           "Aliquota_IPI_Item_PV = ? WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ?"),
                            {numero("aliquota_icms"), numero("perc_reducao_icms"), numero("aliquota_ipi"), Value(pedido), item[0]});
            }
        });
        return QString();
    });
}

} // namespace vx::server
