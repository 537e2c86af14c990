// What the confirmation of a cutting-plan destination asks of the server: the child lot of a
// production order ("update_ce_lote_producao" with document "OP"; the separation items'
// form stays in Separacao_Confirmacao.cpp), the split of a destination into bale-sized ones,
// the warehouse of the processes that start from its lot, the order's lengths, the pending
// quality certificates and the tolerances the shop floor reads.

#include "server/commands/Codigo_Lote.h"
#include "server/commands/Lote_Producao.h"
#include "server/commands/Novo_Lote.h"
#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

namespace producao_confirmacao {

constexpr qint64 kIncluir_Alterar_Excluir_OP = 170;
constexpr qint64 kDestino_Pedido_Venda = 1;
constexpr qint64 kDestino_Proximo_Processo = 2;
constexpr int kMaximo_Destinos_Automaticos = 20;

const QString kChave = QStringLiteral("ID_Ordem_Producao = ? AND ID_Ordem_Producao_Processo = ? AND ID_Ordem_Producao_Proc_Item = ? "
                                      "AND ID_OP_Proc_Item_Destino = ?");

Value decimalTexto(const Decimal &d) { return Value(d.normalized().toString()); }

Decimal decimalDe(const Value &v) { return v.isNull() ? Decimal() : Decimal::fromString(v.toString().trimmed()); }

// Production changes need the behaviour the destinations window asks before it saves; the
// server's own calls (no session) go through.
void exigir170(CommandContext &ctx)
{
    if (ctx.hasSession() && !ctx.holds(kIncluir_Alterar_Excluir_OP))
        ctx.refuse(QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!"));
}

qint64 empresaDoPedido(CommandContext &ctx)
{
    return ctx.companyArg(QStringLiteral("id_empresa"));
}

QString serie(CommandContext &ctx, const QString &filho)
{
    const QString s = ctx.text(filho).trimmed().toUpper();
    if (s.size() != 1)
        ctx.refuseValue(filho);
    return s;
}

// The columns of a lot the request describes, in the order of loteValores().
const QStringList kColunasLote = {QStringLiteral("ID_Produto"),       QStringLiteral("ID_Produto_Inicial"), QStringLiteral("ID_Qualid_Material"),
                                  QStringLiteral("ID_Fornecedor"),    QStringLiteral("Numero_Lote_Fornecedor"), QStringLiteral("Quantidade_Lote"),
                                  QStringLiteral("ID_Tipo_Lote"),     QStringLiteral("Descricao_Lote"),     QStringLiteral("Espessura_Lote"),
                                  QStringLiteral("Largura_Lote"),     QStringLiteral("Comprimento_Lote"),   QStringLiteral("Base_Lote"),
                                  QStringLiteral("Aba_Lote"),         QStringLiteral("Abinha_Lote"),        QStringLiteral("Diametro_Lote")};

std::vector<Value> loteValores(CommandContext &ctx, qint64 produto)
{
    const auto opcional = [&](const char *filho) {
        const std::optional<qint64> v = ctx.optionalWhole(QString::fromLatin1(filho));
        return v && *v > 0 ? Value(*v) : Value();
    };
    std::vector<Value> v = {Value(produto),
                            Value(produto),
                            opcional("id_qualid_material"),
                            opcional("id_fornecedor"),
                            Value(ctx.text(QStringLiteral("numero_lote_fornecedor")).trimmed()),
                            decimalTexto(ctx.decimal(QStringLiteral("quantidade_lote"))),
                            Value(ctx.whole(QStringLiteral("id_tipo_lote"))),
                            Value(ctx.text(QStringLiteral("descricao_lote")).trimmed())};
    for (const char *medida : {"espessura_lote", "largura_lote", "comprimento_lote", "base_lote", "aba_lote", "abinha_lote", "diametro_lote"})
        v.push_back(decimalTexto(ctx.has(QString::fromLatin1(medida)) && !ctx.text(QString::fromLatin1(medida)).trimmed().isEmpty()
                                     ? ctx.decimal(QString::fromLatin1(medida))
                                     : Decimal()));
    return v;
}

// "update_ce_lote_producao" of a production order: without the child's key (or with an empty
// one) a new lot of the
// parent (series in force, next number) with the product, quality, supplier, quantity, type,
// description and dimensions sent, the parent, its first parent and its owner, and no balance
// (the production receipt posts it); with the key, that child of the parent takes the values
// sent. Answers the child's key.
QString loteProducaoOP(CommandContext &ctx)
{
    exigir170(ctx);
    const qint64 empresa = empresaDoPedido(ctx);
    const QString seriePai = serie(ctx, QStringLiteral("serie_lote_pai"));
    const qint64 lotePai = ctx.whole(QStringLiteral("id_lote_pai"));
    const qint64 produto = ctx.whole(QStringLiteral("id_produto_inicial"));
    // A destination saved before without a lot gets one as a new destination does.
    const bool novo = ctx.text(QStringLiteral("serie_lote_filho")).trimmed().isEmpty()
                      || ctx.optionalWhole(QStringLiteral("id_lote_filho")).value_or(0) <= 0;
    QString serieFilho;
    qint64 loteFilho = 0;
    if (!novo) {
        serieFilho = serie(ctx, QStringLiteral("serie_lote_filho"));
        loteFilho = ctx.whole(QStringLiteral("id_lote_filho"));
    }
    std::vector<Value> valores = loteValores(ctx, produto);
    // The edit form names no user: the change is stamped with the session's.
    const qint64 responsavel = novo || !ctx.hasSession() ? (novo ? ctx.actingUser(QStringLiteral("id_resp_entrada_lote")) : 0) : ctx.user();
    ctx.transaction([&] {
        const OpenResult pai = ctx.query(QStringLiteral("SELECT Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote "
                                                        "FROM CE_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                                         {Value(empresa), Value(seriePai), Value(lotePai)});
        if (pai.rows.empty())
            ctx.refuse(QStringLiteral("Lote %1 não cadastrado.").arg(codigoLote(seriePai, lotePai)));
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Produto WHERE ID_Produto = ?"), {Value(produto)}))
            ctx.refuse(QStringLiteral("Produto %1 não cadastrado.").arg(produto));
        const Row &p = pai.rows[0];
        const Value agora = dateTimeValue(ctx.serverNow());
        if (novo) {
            const Novo_Lote chave = proximoLoteDaSerieVigente(ctx, empresa);
            serieFilho = chave.serie;
            loteFilho = chave.lote;
            // The first parent follows the family back to the lot that entered the company.
            const bool temPrimeiro = !p[1].isNull() && !p[2].isNull();
            QStringList colunas = kColunasLote;
            colunas << QStringLiteral("ID_Empresa") << QStringLiteral("Serie_Lote") << QStringLiteral("ID_Lote") << QStringLiteral("Serie_Lote_Pai")
                    << QStringLiteral("ID_Lote_Pai") << QStringLiteral("Primeiro_Lote_Pai_Serie_Lote") << QStringLiteral("Primeiro_Lote_Pai_ID_Lote")
                    << QStringLiteral("Proprietario_Lote") << QStringLiteral("Certif_Qualid_Acompanha") << QStringLiteral("Serie_NF_Recebimento")
                    << QStringLiteral("Nota_Fiscal_Recebimento") << QStringLiteral("Data_Entrada_Lote") << QStringLiteral("ID_Resp_Entrada_Lote");
            valores.insert(valores.end(), {Value(empresa), Value(serieFilho), Value(loteFilho), Value(seriePai), Value(lotePai),
                                           temPrimeiro ? p[1] : Value(seriePai), temPrimeiro ? p[2] : Value(lotePai), p[0],
                                           Value(ctx.text(QStringLiteral("certif_qualid_acompanha")).trimmed().left(1)),
                                           Value(ctx.text(QStringLiteral("serie_nf_recebimento")).trimmed()),
                                           ctx.optionalWhole(QStringLiteral("nota_fiscal_recebimento")).has_value()
                                               ? Value(*ctx.optionalWhole(QStringLiteral("nota_fiscal_recebimento")))
                                               : Value(),
                                           agora, Value(responsavel)});
            ctx.insert(QStringLiteral("CE_Lote"), colunas, valores);
            return;
        }
        // Only a child of this parent is rewritten: any other lot keeps what it is.
        const OpenResult filho = ctx.queryLocking(QStringLiteral("SELECT Serie_Lote_Pai, ID_Lote_Pai FROM CE_Lote WHERE ID_Empresa = ? "
                                                                 "AND Serie_Lote = ? AND ID_Lote = ?"),
                                                  {Value(empresa), Value(serieFilho), Value(loteFilho)});
        if (filho.rows.empty())
            ctx.refuse(QStringLiteral("Lote %1 não cadastrado.").arg(codigoLote(serieFilho, loteFilho)));
        const Row &f = filho.rows[0];
        if (!f[0].isNull() && (f[0].toString().trimmed() != seriePai || inteiroOuZero(f[1]) != lotePai))
            ctx.refuse(QStringLiteral("O Lote %1 não é filho do Lote %2.").arg(codigoLote(serieFilho, loteFilho), codigoLote(seriePai, lotePai)));
        QStringList atribuicoes;
        for (const QString &c : kColunasLote)
            atribuicoes << c + QStringLiteral(" = ?");
        valores.insert(valores.end(), {agora, responsavel > 0 ? Value(responsavel) : Value(), Value(empresa), Value(serieFilho), Value(loteFilho)});
        ctx.execute(QStringLiteral("UPDATE CE_Lote SET ") + atribuicoes.join(QStringLiteral(", "))
                        + QStringLiteral(", Data_Modif_Lote = ?, ID_Resp_Modif_Lote = ? WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                    valores);
    });
    return ctx.reply().add(QStringLiteral("serie_lote_filho"), serieFilho).add(QStringLiteral("id_lote_filho"), loteFilho).text();
}

std::vector<Value> chaveDestino(CommandContext &ctx, const char *prefixo)
{
    const auto filho = [&](const char *nome) { return QString::fromLatin1(prefixo) + QString::fromLatin1(nome); };
    return {Value(ctx.whole(filho("id_ordem_producao"))), Value(ctx.whole(filho("id_ordem_producao_processo"))),
            Value(ctx.whole(filho("id_ordem_producao_proc_item"))), Value(ctx.whole(filho("id_op_proc_item_destino")))};
}

// A copy of a row with some columns replaced (the columns by the names the select gave).
std::pair<QStringList, std::vector<Value>> copiaDaLinha(const OpenResult &r, const std::vector<std::pair<QString, Value>> &trocas)
{
    QStringList colunas;
    std::vector<Value> valores;
    for (size_t i = 0; i < r.fields.size(); ++i) {
        colunas << r.fields[i].name;
        valores.push_back(r.rows[0][i]);
        for (const auto &[nome, valor] : trocas)
            if (r.fields[i].name.compare(nome, Qt::CaseInsensitive) == 0)
                valores.back() = valor;
    }
    return {colunas, valores};
}

int coluna(const OpenResult &r, const char *nome)
{
    for (size_t i = 0; i < r.fields.size(); ++i)
        if (r.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// "criacao_automatica_de_destinos_ordem_de_producao": the saved destination `dest_…` becomes
// ceil(quantity / maximum bale weight) destinations of that weight, the last with the
// remainder, the pieces shared (the first ones take one more while some are left over); each
// new one is a copy with the next free number and a child lot of its own copied from the
// destination's. A next-process destination is never split; more than 20 are refused.
QString criarDestinosAutomaticamente(CommandContext &ctx)
{
    exigir170(ctx);
    const std::vector<Value> chave = chaveDestino(ctx, "dest_");
    const Decimal peso = ctx.decimal(QStringLiteral("peso_max_op_proc_item_destino"));
    if (peso <= Decimal())
        ctx.refuseValue(QStringLiteral("peso_max_op_proc_item_destino"));
    const Decimal pecasPedidas = ctx.decimal(QStringLiteral("qtde_pecas_op_procitem_destino"));
    ctx.transaction([&] {
        const OpenResult d =
            ctx.queryLocking(QStringLiteral("SELECT * FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ") + kChave, chave);
        const int cEmpresa = coluna(d, "ID_Empresa"), cTipo = coluna(d, "ID_Tipo_Destino"), cQtde = coluna(d, "Qtde_OP_Proc_Item_Destino"),
                  cSerie = coluna(d, "Serie_Lote_Filho"), cLote = coluna(d, "ID_Lote_Filho"), cCancel = coluna(d, "ID_Resp_Cancelamento");
        if (d.rows.empty() || (ctx.hasSession() && inteiroOuZero(d.rows[0][cEmpresa]) != ctx.company()) || !d.rows[0][cCancel].isNull())
            ctx.refuse(QStringLiteral("Destino %1 não cadastrado.").arg(chave[3].toInt()));
        const Row &linha = d.rows[0];
        if (inteiroOuZero(linha[cTipo]) == kDestino_Proximo_Processo)
            ctx.refuse(QStringLiteral("Destinos para o Próximo Processo não são divididos."));
        const Decimal total = decimalDe(linha[cQtde]);
        int partes = 0;
        for (Decimal resto = total; resto > Decimal(); resto = resto - peso)
            if (++partes > kMaximo_Destinos_Automaticos)
                ctx.refuse(QStringLiteral("Não é permitida a Criação Automática de mais de 20 destinos"));
        if (partes <= 1)
            return;
        const qint64 pecas = pecasPedidas.toDouble() > 0 ? qint64(pecasPedidas.toDouble()) : 0;
        const auto pecasDa = [&](int i) { return Value(pecas / partes + (i < pecas % partes ? 1 : 0)); };
        const qint64 empresa = inteiroOuZero(linha[cEmpresa]);
        const QString serieFilho = linha[cSerie].toString().trimmed();
        const qint64 loteFilho = inteiroOuZero(linha[cLote]);
        const OpenResult lote = serieFilho.size() == 1 && loteFilho > 0
                                    ? ctx.query(QStringLiteral("SELECT * FROM CE_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                                                {Value(empresa), Value(serieFilho), Value(loteFilho)})
                                    : OpenResult{};
        const std::vector<Value> chaveLote = {Value(empresa), Value(serieFilho), Value(loteFilho)};
        std::vector<Value> primeiro = {decimalTexto(peso), pecasDa(0)};
        primeiro.insert(primeiro.end(), chave.begin(), chave.end());
        ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Proc_Item_Destino SET Qtde_OP_Proc_Item_Destino = ?, "
                                   "Qtde_Pecas_OP_ProcItem_Destino = ? WHERE ")
                        + kChave,
                    primeiro);
        if (!lote.rows.empty())
            ctx.execute(QStringLiteral("UPDATE CE_Lote SET Quantidade_Lote = ? WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                        {decimalTexto(peso), chaveLote[0], chaveLote[1], chaveLote[2]});
        for (int i = 1; i < partes; ++i) {
            const Decimal quantidade = i == partes - 1 ? total - peso * Decimal(partes - 1) : peso;
            std::vector<std::pair<QString, Value>> trocas = {
                {QStringLiteral("ID_OP_Proc_Item_Destino"),
                 Value(inteiroOuZero(ctx.scalar(QStringLiteral("SELECT MAX(ID_OP_Proc_Item_Destino) FROM PR_Ordem_Producao_Proc_Item_Destino"))) + 1)},
                {QStringLiteral("Qtde_OP_Proc_Item_Destino"), decimalTexto(quantidade)},
                {QStringLiteral("Qtde_Pecas_OP_ProcItem_Destino"), pecasDa(i)}};
            if (!lote.rows.empty()) {
                const Novo_Lote novo = proximoLoteDaSerieVigente(ctx, empresa);
                const auto [colunas, valores] =
                    copiaDaLinha(lote, {{QStringLiteral("Serie_Lote"), Value(novo.serie)},
                                        {QStringLiteral("ID_Lote"), Value(novo.lote)},
                                        {QStringLiteral("Quantidade_Lote"), decimalTexto(quantidade)},
                                        {QStringLiteral("Data_Entrada_Lote"), dateTimeValue(ctx.serverNow())}});
                ctx.insert(QStringLiteral("CE_Lote"), colunas, valores);
                trocas.push_back({QStringLiteral("Serie_Lote_Filho"), Value(novo.serie)});
                trocas.push_back({QStringLiteral("ID_Lote_Filho"), Value(novo.lote)});
            }
            const auto [colunas, valores] = copiaDaLinha(d, trocas);
            ctx.insert(QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino"), colunas, valores);
        }
    });
    return {};
}

// "atualizar_almoxarifado_processos_filhos_op_processo": the processes of the order that start
// from this child lot take its new warehouse.
QString atualizarAlmoxarifadoProcessosFilhos(CommandContext &ctx)
{
    exigir170(ctx);
    const qint64 empresa = empresaDoPedido(ctx);
    ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Processo SET ID_Almoxarifado_Pai = ? WHERE ID_Ordem_Producao = ? AND ID_Empresa = ? "
                               "AND Serie_Lote_Pai = ? AND ID_Lote_Pai = ?"),
                {Value(ctx.whole(QStringLiteral("id_almoxarifado_novo"))), Value(ctx.whole(QStringLiteral("id_ordem_producao"))), Value(empresa),
                 Value(serie(ctx, QStringLiteral("serie_lote"))), Value(ctx.whole(QStringLiteral("id_lote")))});
    return {};
}

// The company of a destination's order; refuses another company's order.
void exigirOrdemDaEmpresa(CommandContext &ctx, qint64 ordem)
{
    const Value empresa = ctx.scalar(QStringLiteral("SELECT ID_Empresa FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = ?"), {Value(ordem)});
    if (empresa.isNull() || (ctx.hasSession() && empresa.toInt() != ctx.company()))
        ctx.refuse(QStringLiteral("Ordem de Produção %1 não cadastrada.").arg(ordem));
}

// "inserir_op_producao_proc_item_compr": a destination without lengths takes the lengths its
// sales-order delivery asked for (length, quantity, unit and the customer's code).
QString inserirComprimentosDestino(CommandContext &ctx)
{
    exigir170(ctx);
    const std::vector<Value> chave = chaveDestino(ctx, "");
    const qint64 pedido = ctx.optionalWhole(QStringLiteral("id_pedido_venda")).value_or(0);
    const qint64 item = ctx.text(QStringLiteral("id_pedido_venda_item")).trimmed().isEmpty() ? 0 : ctx.whole(QStringLiteral("id_pedido_venda_item"));
    if (pedido <= 0 || item <= 0 || ctx.text(QStringLiteral("data_entrega_item_pv")).trimmed().isEmpty())
        return {};
    const std::optional<QDateTime> entrega = ctx.optionalDate(QStringLiteral("data_entrega_item_pv"));
    if (!entrega)
        ctx.refuseValue(QStringLiteral("data_entrega_item_pv"));
    exigirOrdemDaEmpresa(ctx, chave[0].toInt());
    ctx.transaction([&] {
        const Value empresa = ctx.scalar(QStringLiteral("SELECT ID_Empresa FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ") + kChave, chave);
        if (empresa.isNull() || ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item_Destino_Compr WHERE ") + kChave, chave))
            return;
        const OpenResult comprimentos = ctx.query(
            QStringLiteral("SELECT Comprimento_Pedido_Item, Qtde_Pedido_Item_Compr, Codigo_Unidade, Cod_Mat_Clien_Ped_Item_Compr "
                           "FROM VD_Pedido_Item_Comprimento WHERE ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ? AND Data_Entrega_Item_PV = ? "
                           "ORDER BY Comprimento_Pedido_Item"),
            {Value(pedido), Value(item), dateTimeValue(QDateTime(entrega->date(), QTime(0, 0)))});
        for (const Row &c : comprimentos.rows) {
            std::vector<Value> valores = chave;
            valores.insert(valores.end(), {c[0], empresa, c[1], c[2], c[3]});
            ctx.insert(QStringLiteral("PR_Ordem_Producao_Proc_Item_Destino_Compr"),
                       {QStringLiteral("ID_Ordem_Producao"), QStringLiteral("ID_Ordem_Producao_Processo"), QStringLiteral("ID_Ordem_Producao_Proc_Item"),
                        QStringLiteral("ID_OP_Proc_Item_Destino"), QStringLiteral("Ordem_Prod_Proc_Item_Compr"), QStringLiteral("ID_Empresa"),
                        QStringLiteral("Qtde_Proc_Item_Compr"), QStringLiteral("Codigo_Unidade"), QStringLiteral("Codigo_Material_Cliente")},
                       valores);
        }
    });
    return {};
}

// "criar_certificados_pendentes_op": each live sales-order destination of the order with a
// child lot awaits its certificate for the sales-order item, once.
QString criarCertificadosPendentesOP(CommandContext &ctx)
{
    const qint64 ordem = ctx.whole(QStringLiteral("id_ordem_producao"));
    exigirOrdemDaEmpresa(ctx, ordem);
    ctx.transaction([&] {
        const OpenResult destinos = ctx.query(
            QStringLiteral("SELECT ID_Empresa, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda, ID_Pedido_Venda_Item "
                           "FROM PR_Ordem_Producao_Proc_Item_Destino WHERE ID_Ordem_Producao = ? AND ID_Tipo_Destino = ? "
                           "AND ID_Resp_Cancelamento IS NULL AND Serie_Lote_Filho IS NOT NULL AND ID_Lote_Filho IS NOT NULL "
                           "AND ID_Pedido_Venda IS NOT NULL AND ID_Pedido_Venda_Item IS NOT NULL"),
            {Value(ordem), Value(kDestino_Pedido_Venda)});
        for (const Row &d : destinos.rows)
            registrarCertificadoPendente(ctx, d);
    });
    return {};
}

// "atualizar_tolerancias_destinos_op": every live destination of the order takes the
// tolerances it is made to: a sales-order delivery its item's minimum and maximum thickness,
// width and length ('S', for the final product); any other its process resource's normal
// width and length tolerances ('N', no thickness tolerance there). A next-process destination
// also names the sales-order item of the first delivery of the process that starts from its
// lot (none while there is none).
QString atualizarToleranciasDestinos(CommandContext &ctx)
{
    exigir170(ctx);
    const qint64 ordem = ctx.whole(QStringLiteral("id_ordem_producao"));
    exigirOrdemDaEmpresa(ctx, ordem);
    ctx.transaction([&] {
        const OpenResult destinos = ctx.query(
            QStringLiteral("SELECT D.ID_Ordem_Producao_Processo, D.ID_Ordem_Producao_Proc_Item, D.ID_OP_Proc_Item_Destino, D.ID_Tipo_Destino, "
                           "I.Espessura_Minimo_PV, I.Espessura_Maximo_PV, I.Largura_Minimo_PV, I.Largura_Maximo_PV, I.Comprimento_Minimo_PV, "
                           "I.Comprimento_Maximo_PV, R.Normal_Tol_Larg_Min, R.Normal_Tol_Larg_Max, R.Normal_Tol_Compr_Min, R.Normal_Tol_Compr_Max, "
                           "D.ID_Empresa, D.Serie_Lote_Filho, D.ID_Lote_Filho "
                           "FROM PR_Ordem_Producao_Proc_Item_Destino D "
                           "JOIN PR_Ordem_Producao_Processo P ON P.ID_Ordem_Producao = D.ID_Ordem_Producao "
                           "AND P.ID_Ordem_Producao_Proc = D.ID_Ordem_Producao_Processo "
                           "LEFT JOIN PR_Recurso R ON R.ID_Recurso = P.ID_Recurso "
                           "LEFT JOIN VD_Pedido_Item I ON I.ID_Pedido_Venda = D.ID_Pedido_Venda AND I.ID_Pedido_Venda_Item = D.ID_Pedido_Venda_Item "
                           "WHERE D.ID_Ordem_Producao = ? AND D.ID_Resp_Cancelamento IS NULL"),
            {Value(ordem)});
        for (const Row &d : destinos.rows) {
            const bool pedido = inteiroOuZero(d[3]) == kDestino_Pedido_Venda;
            std::vector<Value> v;
            if (pedido)
                v = {Value(QStringLiteral("S")), d[4], d[5], d[6], d[7], d[8], d[9]};
            else
                v = {Value(QStringLiteral("N")), Value(), Value(), d[10], d[11], d[12], d[13]};
            Value proximoPV, proximoItem;
            if (inteiroOuZero(d[3]) == kDestino_Proximo_Processo && !d[15].isNull()) {
                const OpenResult proximo = ctx.query(
                    QStringLiteral("SELECT X.ID_Pedido_Venda, X.ID_Pedido_Venda_Item FROM PR_Ordem_Producao_Processo P "
                                   "JOIN PR_Ordem_Producao_Proc_Item_Destino X ON X.ID_Ordem_Producao = P.ID_Ordem_Producao "
                                   "AND X.ID_Ordem_Producao_Processo = P.ID_Ordem_Producao_Proc "
                                   "WHERE P.ID_Ordem_Producao = ? AND P.ID_Empresa = ? AND P.Serie_Lote_Pai = ? AND P.ID_Lote_Pai = ? "
                                   "AND P.ID_Resp_Cancelamento IS NULL AND X.ID_Tipo_Destino = ? AND X.ID_Resp_Cancelamento IS NULL "
                                   "ORDER BY X.ID_Ordem_Producao_Processo, X.ID_Ordem_Producao_Proc_Item, X.ID_OP_Proc_Item_Destino"),
                    {Value(ordem), d[14], Value(d[15].toString().trimmed()), d[16], Value(kDestino_Pedido_Venda)});
                if (!proximo.rows.empty()) {
                    proximoPV = proximo.rows[0][0];
                    proximoItem = proximo.rows[0][1];
                }
            }
            v.insert(v.end(), {proximoPV, proximoItem, Value(ordem), d[0], d[1], d[2]});
            ctx.execute(QStringLiteral("UPDATE PR_Ordem_Producao_Proc_Item_Destino SET Tolerancia_para_Produto_Final = ?, "
                                       "Tolerancia_Espessura_Min = ?, Tolerancia_Espessura_Max = ?, Tolerancia_Largura_Min = ?, "
                                       "Tolerancia_Largura_Max = ?, Tolerancia_Comprimento_Min = ?, Tolerancia_Comprimento_Max = ?, "
                                       "Proximo_Processo_ID_PV = ?, Proximo_Processo_ID_PV_Item = ? WHERE ")
                            + kChave,
                        v);
        }
    });
    return {};
}

} // namespace producao_confirmacao

// The production order's form of "update_ce_lote_producao" (the command is registered once,
// in Separacao_Confirmacao.cpp, which hands every request not of a separation order here).
QString loteProducaoOrdemProducao(CommandContext &ctx) { return producao_confirmacao::loteProducaoOP(ctx); }

void registerCommands_Producao_Confirmacao_Destino(ServerCore &core)
{
    using namespace producao_confirmacao;
    core.commands().add("SPR", "criacao_automatica_de_destinos_ordem_de_producao", criarDestinosAutomaticamente);
    core.commands().add("SPR", "atualizar_almoxarifado_processos_filhos_op_processo", atualizarAlmoxarifadoProcessosFilhos);
    core.commands().add("SPR", "inserir_op_producao_proc_item_compr", inserirComprimentosDestino);
    core.commands().add("SPR", "atualizar_tolerancias_destinos_op", atualizarToleranciasDestinos);
    core.commands().add("SCQ", "criar_certificados_pendentes_op", criarCertificadosPendentesOP);
}

} // namespace vx::server
