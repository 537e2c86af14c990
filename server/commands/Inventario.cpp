// Electronic inventories: the snapshot of the lot balances that starts an inventory, the
// apply's refusal to delete an inventory once it has started (its snapshot and readings
// would be left without it), and the settling of the open inventory (lots confirmed missing,
// lots found by hand, surplus with hand-written labels); and the collector (Palm) inventories,
// whose captured records become readings that are compared with the current stock.

#include "server/core/Database.h"
#include "server/core/ResultTyping.h"
#include "server/core/ServerCore.h"

#include <QRegularExpression>

#include <map>

namespace vx::server {

namespace {

// An optional restriction of the command: absent, empty or 0 means none.
std::optional<qint64> restricao(CommandContext &ctx, const QString &name)
{
    const std::optional<qint64> valor = ctx.optionalWhole(name);
    return valor && *valor > 0 ? valor : std::nullopt;
}

// "processar_lista_inicial_ce_inventario": copies every positive lot balance of the company
// into the inventory's snapshot, restricted by the lot's owner and by the group and subgroup
// of its product type, and stamps the start with the server's clock. An inventory of another
// company, or one already started, is refused and nothing changes.
QString processarListaInicialCeInventario(CommandContext &ctx)
{
    const qint64 inventario = ctx.whole("id_inventario");
    const qint64 empresa = ctx.companyArg("id_empresa");
    const std::optional<qint64> proprietario = restricao(ctx, "id_proprietario_lote");
    const std::optional<qint64> grupo = restricao(ctx, "id_grupo_produto");
    const std::optional<qint64> subgrupo = restricao(ctx, "id_subgrupo_produto");

    QString sql = QStringLiteral(
        "INSERT INTO CE_Inventario_Saldo (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Inventario) "
        "SELECT CAST(? AS INTEGER), S.ID_Empresa, S.Serie_Lote, S.ID_Lote, S.ID_Almoxarifado, S.ID_Terceiro, S.Saldo_Atual_Lote "
        "FROM CE_Lote_Saldo S "
        "LEFT JOIN CE_Lote L ON L.ID_Empresa = S.ID_Empresa AND L.Serie_Lote = S.Serie_Lote AND L.ID_Lote = S.ID_Lote "
        "LEFT JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto "
        "LEFT JOIN CE_Tipo_Produto T ON T.ID_Tipo_Produto = P.ID_Tipo_Produto "
        "WHERE S.ID_Empresa = ? AND S.Saldo_Atual_Lote > 0");
    std::vector<Value> args = {Value(inventario), Value(empresa)};
    if (proprietario) {
        sql += QStringLiteral(" AND L.Proprietario_Lote = ?");
        args.push_back(Value(*proprietario));
    }
    if (grupo) {
        sql += QStringLiteral(" AND T.ID_Grupo_Produto = ?");
        args.push_back(Value(*grupo));
    }
    if (subgrupo) {
        sql += QStringLiteral(" AND T.ID_SubGrupo_Produto = ?");
        args.push_back(Value(*subgrupo));
    }

    ctx.transaction([&] {
        const OpenResult registro = ctx.query(
            QStringLiteral("SELECT Data_Inicial FROM CE_Inventario WHERE ID_Inventario = ? AND ID_Empresa = ?"),
            {Value(inventario), Value(empresa)});
        if (registro.rows.empty())
            ctx.refuse(QStringLiteral("Inventário %1 não cadastrado nesta empresa.").arg(inventario));
        if (!registro.rows.front()[0].isNull())
            ctx.refuse(QStringLiteral("Inventário já Iniciado. Processamento Não Permitido!!"));
        ctx.execute(sql, args);
        ctx.execute(QStringLiteral("UPDATE CE_Inventario SET Data_Inicial = ? WHERE ID_Inventario = ? AND Data_Inicial IS NULL"),
                    {dateTimeValue(ctx.serverNow()), Value(inventario)});
    });
    return ctx.acknowledged();
}

// The key of an inventory row as the client read it.
Value chaveInventario(const DeltaRow &row)
{
    for (const auto &[name, value] : row.original)
        if (name.compare(QLatin1String("ID_Inventario"), Qt::CaseInsensitive) == 0)
            return value;
    return {};
}


// ---- Settling the open inventory: lots confirmed missing, lots found by hand and surplus
// with hand-written labels. Each command works only on the company's open inventory.

// The company's open inventory is the one named, else the command is refused.
void exigirInventarioAberto(CommandContext &ctx, qint64 inventario, std::optional<qint64> empresa)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM CE_Inventario WHERE ID_Inventario = ? AND Data_Final IS NULL");
    std::vector<Value> args = {Value(inventario)};
    if (empresa) {
        sql += QStringLiteral(" AND ID_Empresa = ?");
        args.push_back(Value(*empresa));
    }
    if (!ctx.exists(sql, args))
        ctx.refuse(QStringLiteral("Não Há Nenhum Inventário em Andamento Nesta Unidade!!!"));
}

// A lot of the request: the series letter and its number.
struct LoteInventario {
    qint64 inventario = 0, empresa = 0, lote = 0;
    QString serie;
    std::vector<Value> chave() const { return {Value(inventario), Value(empresa), Value(serie), Value(lote)}; }
};

LoteInventario loteDoPedido(CommandContext &ctx)
{
    LoteInventario l;
    l.empresa = ctx.companyArg("id_empresa");
    l.inventario = ctx.whole("id_inventario");
    l.serie = ctx.text("serie_lote").trimmed().toUpper();
    if (l.serie.size() != 1)
        ctx.refuseValue("serie_lote");
    l.lote = ctx.whole("id_lote");
    exigirInventarioAberto(ctx, l.inventario, l.empresa);
    return l;
}

const QString kMesmoLote = QStringLiteral("ID_Inventario = ? AND ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?");

bool lido(CommandContext &ctx, const LoteInventario &l)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Inventario_Item WHERE ") + kMesmoLote, l.chave());
}

bool confirmadoNaoEncontrado(CommandContext &ctx, const LoteInventario &l)
{
    return ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Inventario_Item_Nao_Encontrado WHERE ") + kMesmoLote, l.chave());
}

// The snapshot holds the lot with a positive balance outside warehouse 7; inScope adds the
// condition on the product group (scrap lots are never missing).
bool noSnapshot(CommandContext &ctx, const LoteInventario &l, bool inScope)
{
    QString sql = QStringLiteral(
        "SELECT COUNT(*) FROM CE_Inventario_Saldo S "
        "WHERE S.ID_Inventario = ? AND S.ID_Empresa = ? AND S.Serie_Lote = ? AND S.ID_Lote = ? "
        "AND S.Saldo_Inventario > 0 AND S.ID_Almoxarifado <> 7");
    if (inScope)
        sql += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM CE_Lote L INNER JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto "
            "INNER JOIN CE_Tipo_Produto T ON T.ID_Tipo_Produto = P.ID_Tipo_Produto "
            "WHERE L.ID_Empresa = S.ID_Empresa AND L.Serie_Lote = S.Serie_Lote AND L.ID_Lote = S.ID_Lote "
            "AND T.ID_Grupo_Produto <> 6)");
    return ctx.exists(sql, l.chave());
}

QString textoLote(const LoteInventario &l)
{
    const QString numero = QString::number(l.lote);
    return l.serie + (numero.size() < 6 ? QString(6 - numero.size(), QLatin1Char('0')) + numero : numero);
}

// A quantity in the Brazilian form ("12,5", "3"): digits with an optional decimal comma.
double quantidadeDoPedido(CommandContext &ctx, const QString &name)
{
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    const QString texto = ctx.text(name).trimmed();
    if (!forma.match(texto).hasMatch())
        ctx.refuseValue(name);
    return QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// "update_ce_inventario_eletronico_item_nao_encontrado": "inserir" -1 confirms a still-missing
// lot as missing with its justification; 0 takes it back to the still-missing lots.
QString updateItemNaoEncontrado(CommandContext &ctx)
{
    const LoteInventario l = loteDoPedido(ctx);
    if (!ctx.flag("inserir")) {
        ctx.execute(QStringLiteral("DELETE FROM CE_Inventario_Item_Nao_Encontrado WHERE ") + kMesmoLote, l.chave());
        return ctx.acknowledged();
    }
    const QString justificativa = ctx.text("justificativa").trimmed();
    if (justificativa.isEmpty() || justificativa.size() > 100)
        ctx.refuseValue("justificativa");
    if (confirmadoNaoEncontrado(ctx, l))
        ctx.refuse(QStringLiteral("Lote %1 já Consta nos Ítens Realmente Não Encontrados.").arg(textoLote(l)));
    if (!noSnapshot(ctx, l, true) || lido(ctx, l))
        ctx.refuse(QStringLiteral("Lote %1 não Consta nos Lotes Ainda Não Encontrados.").arg(textoLote(l)));
    std::vector<Value> valores = l.chave();
    valores.push_back(Value(justificativa));
    ctx.execute(QStringLiteral("INSERT INTO CE_Inventario_Item_Nao_Encontrado (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, "
                               "Justificativa) VALUES (?, ?, ?, ?, ?)"),
                valores);
    return ctx.acknowledged();
}

const QString kInclusaoManual = QStringLiteral("Inclusão Manual - ");

// "update_ce_inventario_eletronico_lancamento_manual_itens_encontrados": -1 stores a reading
// entered by hand for a lot of the snapshot not read nor confirmed missing (scrap lots
// included); 0 deletes the lot's manual readings only.
QString updateLancamentoManual(CommandContext &ctx)
{
    const LoteInventario l = loteDoPedido(ctx);
    const QString manual = QStringLiteral(" AND SUBSTR(Codigo_de_Barras, 1, %1) = ?").arg(kInclusaoManual.size());
    if (!ctx.flag("inserir")) {
        std::vector<Value> chave = l.chave();
        chave.push_back(Value(kInclusaoManual));
        ctx.execute(QStringLiteral("DELETE FROM CE_Inventario_Item WHERE ") + kMesmoLote + manual, chave);
        return ctx.acknowledged();
    }
    const double quantidade = quantidadeDoPedido(ctx, QStringLiteral("quantidade"));
    const qint64 entidade = ctx.actingUser("id_entidade");
    const QString justificativa = ctx.text("justificativa");
    if (!justificativa.startsWith(kInclusaoManual) || justificativa.size() > 150)
        ctx.refuseValue("justificativa");
    if (!noSnapshot(ctx, l, false) || lido(ctx, l) || confirmadoNaoEncontrado(ctx, l))
        ctx.refuse(QStringLiteral("Lote %1 não Consta nos Lotes Ainda Não Encontrados.").arg(textoLote(l)));
    ctx.execute(QStringLiteral("INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade, "
                               "Codigo_de_Barras, ID_Entidade) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {Value(l.inventario), Value(l.empresa), Value(l.serie), Value(l.lote), Value(quantidade), Value(justificativa),
                 Value(entidade)});
    return ctx.acknowledged();
}

// "update_ce_inventario_eletronico_sobras_etiquetas_manuais": with "inserir" -1 records the
// surplus under its label number (once per inventory); without it deletes that label's row.
QString updateSobrasEtiquetasManuais(CommandContext &ctx)
{
    const qint64 inventario = ctx.whole("id_inventario");
    const qint64 etiqueta = ctx.whole("numero_etiqueta_manual");
    // The request names no company: the session's open inventory is the one.
    exigirInventarioAberto(ctx, inventario, ctx.hasSession() ? std::optional<qint64>(ctx.company()) : std::nullopt);
    if (!ctx.has("inserir") || !ctx.flag("inserir")) {
        ctx.execute(QStringLiteral("DELETE FROM CE_Inventario_Sobras_Manuais WHERE ID_Inventario = ? AND Numero_Etiqueta_Manual = ?"),
                    {Value(inventario), Value(etiqueta)});
        return ctx.acknowledged();
    }
    const double quantidade = quantidadeDoPedido(ctx, QStringLiteral("quantidade_encontrada"));
    const qint64 responsavel = ctx.actingUser("id_resp_lancamento");
    const auto limitado = [&](const char *nome, int tamanho) {
        const QString texto = ctx.text(QString::fromLatin1(nome));
        if (texto.size() > tamanho)
            ctx.refuseValue(QString::fromLatin1(nome));
        return texto;
    };
    const QString lote = limitado("numero_do_lote", 7);
    const QString descricao = limitado("descricao_do_lote", 50);
    const QString localizacao = limitado("localizacao_atual", 10);
    const QString observacao = limitado("observacao", 50);
    if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Inventario_Sobras_Manuais WHERE ID_Inventario = ? AND Numero_Etiqueta_Manual = ?"),
                   {Value(inventario), Value(etiqueta)}))
        ctx.refuse(QStringLiteral("Etiqueta Já Lançada Neste Inventário"));
    ctx.execute(QStringLiteral("INSERT INTO CE_Inventario_Sobras_Manuais (ID_Inventario, Numero_Etiqueta_Manual, Numero_do_Lote, "
                               "Descricao_do_Lote, Quantidade_Encontrada, Localizacao_Atual, Observacao, ID_Resp_Lancamento) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {Value(inventario), Value(etiqueta), Value(lote), Value(descricao), Value(quantidade), Value(localizacao),
                 Value(observacao), Value(responsavel)});
    return ctx.acknowledged();
}



// ---- Collector (Palm) inventories: the captured records become readings, and the readings
// are compared with the current stock.

// The inventory must be of the company of the request.
void exigirInventarioDaEmpresa(CommandContext &ctx, qint64 inventario, qint64 empresa)
{
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Inventario WHERE ID_Inventario = ? AND ID_Empresa = ?"),
                    {Value(inventario), Value(empresa)}))
        ctx.refuse(QStringLiteral("Inventário %1 não cadastrado nesta empresa.").arg(inventario));
}

// A captured record: the lot code (a series letter and its number), ";" and the counted
// quantity with a decimal comma and at most three decimals ("A000123;12,450").
struct RegistroCapturado {
    QString serie;
    qint64 lote = 0;
    qint64 milesimos = 0;
};

std::optional<RegistroCapturado> lerRegistro(const QString &registro)
{
    static const QRegularExpression forma(
        QStringLiteral("^\\s*([A-Za-z])([0-9]{1,9})\\s*;\\s*([0-9]{1,12})(?:,([0-9]{1,3}))?\\s*$"));
    const QRegularExpressionMatch m = forma.match(registro);
    if (!m.hasMatch())
        return std::nullopt;
    RegistroCapturado r;
    r.serie = m.captured(1).toUpper();
    r.lote = m.captured(2).toLongLong();
    const QString decimais = m.captured(4).leftJustified(3, QLatin1Char('0'));
    r.milesimos = m.captured(3).toLongLong() * 1000 + decimais.toLongLong();
    if (r.lote == 0)
        return std::nullopt;
    return r;
}

// "interpretar_inventario_palm": every record of the inventory not yet interpreted becomes a
// reading of its lot (the record kept as the reading's bar code) and is marked interpreted;
// a record that cannot be read stays as it is and is counted as ignored.
QString interpretarInventarioPalm(CommandContext &ctx)
{
    const qint64 inventario = ctx.whole("id_inventario");
    const qint64 empresa = ctx.companyArg("id_empresa");
    qint64 interpretados = 0, ignorados = 0;
    ctx.transaction([&] {
        exigirInventarioDaEmpresa(ctx, inventario, empresa);
        const OpenResult capturas = ctx.query(
            QStringLiteral("SELECT Sequencia, Registro FROM CE_Inventario_Captura "
                           "WHERE ID_Inventario = ? AND ID_Empresa = ? AND Interpretado = 'N' ORDER BY Sequencia"),
            {Value(inventario), Value(empresa)});
        for (const Row &c : capturas.rows) {
            const QString registro = c[1].toString();
            const std::optional<RegistroCapturado> r = lerRegistro(registro);
            if (!r) {
                ++ignorados;
                continue;
            }
            ctx.execute(QStringLiteral("INSERT INTO CE_Inventario_Item (ID_Inventario, ID_Empresa, Serie_Lote, ID_Lote, Quantidade, "
                                       "Codigo_de_Barras) VALUES (?, ?, ?, ?, ?, ?)"),
                        {Value(inventario), Value(empresa), Value(r->serie), Value(r->lote), Value(double(r->milesimos) / 1000.0),
                         Value(registro.trimmed())});
            ctx.execute(QStringLiteral("UPDATE CE_Inventario_Captura SET Interpretado = 'S' "
                                       "WHERE ID_Inventario = ? AND ID_Empresa = ? AND Sequencia = ?"),
                        {Value(inventario), Value(empresa), c[0]});
            ++interpretados;
        }
    });
    return ctx.reply().add(QStringLiteral("registros_interpretados"), interpretados).add(QStringLiteral("registros_ignorados"), ignorados);
}

// Stored quantities have three decimals: they are added as whole thousandths.
qint64 milesimos(const Value &v)
{
    return v.isNull() ? 0 : qRound64(v.toFloat() * 1000.0);
}

// A quantity as the client reads it: decimal comma, no thousands, no trailing zeros.
QString quantidadeTexto(qint64 milesimos)
{
    return shortestDecimal(double(milesimos) / 1000.0, 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A lot of the comparison, as listed: its code and description, the stock and the count.
struct LoteComparado {
    QString descricao;
    qint64 estoque = 0, inventario = 0;
};

// "comparar_estoque_atual_com_inventario": one "lote" per lot of the company with a positive
// current balance in the scope, or read in the inventory and belonging to the scope, with its
// balance in the scope and its counted quantity. The scope is the product group and type when
// both are given, else the storage location when given, else the whole company; a lot read
// belongs to a group and type by its product, and to a location by a balance row there.
QString compararEstoqueAtualComInventario(CommandContext &ctx)
{
    const qint64 inventario = ctx.whole("id_inventario");
    const qint64 empresa = ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("CE_Inventario"));
    const std::optional<qint64> grupo = restricao(ctx, "id_grupo_produto");
    const std::optional<qint64> tipo = restricao(ctx, "id_tipo_produto");
    const std::optional<qint64> localizacao = restricao(ctx, "id_localizacao");
    exigirInventarioDaEmpresa(ctx, inventario, empresa);

    // The scope as a condition on the lot S.ID_Empresa / S.Serie_Lote / S.ID_Lote.
    QString escopoSaldo, escopoLeitura;
    std::vector<Value> argsEscopo;
    if (grupo && tipo) {
        escopoSaldo = escopoLeitura = QStringLiteral(
            " AND EXISTS (SELECT 1 FROM CE_Lote L2 INNER JOIN CE_Produto P ON P.ID_Produto = L2.ID_Produto "
            "INNER JOIN CE_Tipo_Produto T ON T.ID_Tipo_Produto = P.ID_Tipo_Produto "
            "WHERE L2.ID_Empresa = S.ID_Empresa AND L2.Serie_Lote = S.Serie_Lote AND L2.ID_Lote = S.ID_Lote "
            "AND T.ID_Grupo_Produto = ? AND T.ID_Tipo_Produto = ?)");
        argsEscopo = {Value(*grupo), Value(*tipo)};
    } else if (localizacao) {
        escopoSaldo = QStringLiteral(" AND S.ID_Localizacao = ?");
        escopoLeitura = QStringLiteral(
            " AND EXISTS (SELECT 1 FROM CE_Lote_Saldo S2 WHERE S2.ID_Empresa = S.ID_Empresa AND S2.Serie_Lote = S.Serie_Lote "
            "AND S2.ID_Lote = S.ID_Lote AND S2.ID_Localizacao = ?)");
        argsEscopo = {Value(*localizacao)};
    }

    std::map<std::pair<QString, qint64>, LoteComparado> lotes;
    const auto somar = [&](const QString &sql, std::vector<Value> args, bool estoque) {
        args.insert(args.end(), argsEscopo.begin(), argsEscopo.end());
        for (const Row &r : ctx.query(sql, args).rows) {
            LoteComparado &l = lotes[{r[0].toString().trimmed().toUpper(), r[1].toInt()}];
            l.descricao = r[3].toString();
            (estoque ? l.estoque : l.inventario) += milesimos(r[2]);
        }
    };
    somar(QStringLiteral("SELECT S.Serie_Lote, S.ID_Lote, S.Saldo_Atual_Lote, L.Descricao_Lote FROM CE_Lote_Saldo S "
                         "LEFT JOIN CE_Lote L ON L.ID_Empresa = S.ID_Empresa AND L.Serie_Lote = S.Serie_Lote AND L.ID_Lote = S.ID_Lote "
                         "WHERE S.ID_Empresa = ? AND S.Saldo_Atual_Lote > 0")
              + escopoSaldo,
          {Value(empresa)}, true);
    somar(QStringLiteral("SELECT S.Serie_Lote, S.ID_Lote, S.Quantidade, L.Descricao_Lote FROM CE_Inventario_Item S "
                         "LEFT JOIN CE_Lote L ON L.ID_Empresa = S.ID_Empresa AND L.Serie_Lote = S.Serie_Lote AND L.ID_Lote = S.ID_Lote "
                         "WHERE S.ID_Inventario = ? AND S.ID_Empresa = ? AND S.Serie_Lote IS NOT NULL AND S.ID_Lote IS NOT NULL")
              + escopoLeitura,
          {Value(inventario), Value(empresa)}, false);

    Reply reply = ctx.reply();
    for (const auto &[chave, l] : lotes) {
        const QString codigo = textoLote({0, 0, chave.second, chave.first});
        // Descriptions that already begin with the lot's code are not given it twice.
        QString descricao = l.descricao.trimmed();
        if (descricao.startsWith(codigo))
            descricao = descricao.mid(codigo.size()).trimmed();
        reply.open(QStringLiteral("lote"))
            .add(QStringLiteral("id_lote"), chave.second)
            .add(QStringLiteral("serie_lote"), chave.first)
            .add(QStringLiteral("descricao_lote"), codigo + QStringLiteral(" - ") + descricao)
            .add(QStringLiteral("quantidade_estoque"), quantidadeTexto(l.estoque))
            .add(QStringLiteral("quantidade_inventario"), quantidadeTexto(l.inventario))
            .close();
    }
    return reply;
}

} // namespace

void registerCommands_Inventario(ServerCore &core)
{
    core.commands().add("SCE", "processar_lista_inicial_ce_inventario", processarListaInicialCeInventario);
    core.commands().add("SCE", "update_ce_inventario_eletronico_item_nao_encontrado", updateItemNaoEncontrado);
    core.commands().add("SCE", "update_ce_inventario_eletronico_lancamento_manual_itens_encontrados", updateLancamentoManual);
    core.commands().add("SCE", "update_ce_inventario_eletronico_sobras_etiquetas_manuais", updateSobrasEtiquetasManuais);
    core.commands().add("SCE", "interpretar_inventario_palm", interpretarInventarioPalm);
    core.commands().add("SCE", "comparar_estoque_atual_com_inventario", compararEstoqueAtualComInventario);
    // Only a registered inventory (never started) may be deleted; the stored start decides,
    // not the one the client read.
    core.addDeleteRule(QStringLiteral("CE_Inventario"), [](Database &db, const DeltaRow &row) {
        const Value chave = chaveInventario(row);
        if (chave.isNull())
            return;
        const OpenResult iniciado =
            db.query(QStringLiteral("SELECT COUNT(*) FROM CE_Inventario WHERE ID_Inventario = ? AND Data_Inicial IS NOT NULL"), {},
                     {chave});
        if (!iniciado.rows.empty() && iniciado.rows.front()[0].toInt() > 0)
            throw DatabaseError(QStringLiteral("Inventário já Iniciado. Exclusão Não Permitida!!"));
    });
}

} // namespace vx::server
