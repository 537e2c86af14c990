// Manual inventories: the lots counted by hand, one item per lot of an open inventory of the
// company, and the comparison of an inventory with the current stock of a location or of a
// product group (with its subgroup and type).

#include "server/commands/Codigo_Lote.h"
#include "server/core/Database.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"
#include "platform/format/SqlValue.h"

#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QSet>

namespace vx::server {

// Named rather than anonymous: the server's sources are compiled in batches.
namespace inventario_manual {

// Column size of the keyed location text.
constexpr int kTamanhoLocalizacao = 60;

// A positive quantity in the workstation's form ("12,5", "3"): digits with an optional decimal
// comma and at most the three decimals the count keeps.
double quantidadeInventariada(CommandContext &ctx)
{
    static const QRegularExpression forma(QStringLiteral("^[0-9]+(,[0-9]{1,3})?$"));
    const QString nome = QStringLiteral("quantidade_inventariada");
    const QString texto = ctx.text(nome).trimmed();
    if (!forma.match(texto).hasMatch())
        ctx.refuseValue(nome);
    const double quantidade = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    if (quantidade <= 0)
        ctx.refuseValue(nome);
    return quantidade;
}

// "inserir_ce_inventario_manual_item": stores a counted lot in an open manual inventory of the
// company; the empty reply says it was stored. The inventory must be open in that company, the
// lot registered there and not yet counted in the inventory.
QString inserirItem(CommandContext &ctx)
{
    const qint64 inventario = ctx.whole("id_inventario_manual");
    const qint64 empresa = ctx.companyArg("id_empresa");
    const qint64 entidade = ctx.actingUser("id_entidade");
    const QString serie = ctx.text("serie_lote").trimmed().toUpper();
    if (serie.size() != 1)
        ctx.refuseValue("serie_lote");
    const qint64 lote = ctx.whole("id_lote");
    const double quantidade = quantidadeInventariada(ctx);
    const QString localizacao = ctx.text("descricao_localizacao").trimmed();
    if (localizacao.size() > kTamanhoLocalizacao)
        ctx.refuseValue("descricao_localizacao");
    const QString codigo = codigoLote(serie, lote);

    ctx.transaction([&] {
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Inventario_Manual WHERE ID_Inventario_Manual = ? AND ID_Empresa = ? "
                                       "AND Data_Final IS NULL"),
                        {Value(inventario), Value(empresa)}))
            ctx.refuse(QStringLiteral("Inventário Manual %1 não está aberto nesta empresa.").arg(inventario));
        if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Lote WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                        {Value(empresa), Value(serie), Value(lote)}))
            ctx.refuse(QStringLiteral("Lote %1 não localizado.").arg(codigo));
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Inventario_Manual_Item WHERE ID_Inventario_Manual = ? AND ID_Empresa = ? "
                                      "AND Serie_Lote = ? AND ID_Lote = ?"),
                       {Value(inventario), Value(empresa), Value(serie), Value(lote)}))
            ctx.refuse(QStringLiteral("Lote %1 já foi informado anteriormente.").arg(codigo));
        ctx.execute(QStringLiteral("INSERT INTO CE_Inventario_Manual_Item (ID_Inventario_Manual, ID_Empresa, Serie_Lote, ID_Lote, "
                                   "Quantidade_Inventariada, Descricao_Localizacao, ID_Entidade, Data_Lancamento) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {Value(inventario), Value(empresa), Value(serie), Value(lote), Value(quantidade), Value(localizacao),
                     Value(entidade), dateTimeValue(ctx.serverNow())});
    });
    return {};
}

// An optional restriction of the comparison: absent, empty or 0 means none.
std::optional<qint64> restricao(CommandContext &ctx, const char *name)
{
    const QString nome = QString::fromLatin1(name);
    if (ctx.text(nome).trimmed().isEmpty())
        return std::nullopt;
    const std::optional<qint64> valor = ctx.optionalWhole(nome);
    return valor && *valor > 0 ? valor : std::nullopt;
}

// A summed quantity as the client reads it: decimal comma, no thousands, three decimals at most.
QString quantidadeTexto(const Value &soma)
{
    const qint64 milesimos = soma.isNull() ? 0 : qRound64(soma.toFloat() * 1000.0);
    return vx::xmlNumber(vx::Decimal::fromString(QString::number(double(milesimos) / 1000.0, 'f', 3)));
}

// What the comparison lists of one lot.
struct LoteComparado {
    QString serie, descricao, proprietario, fornecedor, almoxarifado, localizacao;
    qint64 lote = 0;
    Value estoque, inventario;
};

// "comparar_estoque_atual_com_inventario_manual": one "lote" per lot of the company with a
// positive balance in the scope, or counted in the inventory and in the scope, in series and
// number order. The scope is the location (a counted lot is in it when its keyed location text
// is the location's description), or else the product group with the subgroup and type when
// given. Stock is the sum of the lot's balances, counted the sum of its items; the warehouse
// and the location are those of its first positive balance (the location, when that balance
// has none, is the one keyed with the count).
QString compararEstoque(CommandContext &ctx)
{
    const qint64 inventario = ctx.whole("id_inventario");
    const qint64 empresa = ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("CE_Inventario_Manual"));
    const std::optional<qint64> localizacao = restricao(ctx, "id_localizacao");
    const std::optional<qint64> grupo = localizacao ? std::nullopt : restricao(ctx, "id_grupo_produto");
    const std::optional<qint64> subgrupo = localizacao ? std::nullopt : restricao(ctx, "id_subgrupo_produto");
    const std::optional<qint64> tipo = localizacao ? std::nullopt : restricao(ctx, "id_tipo_produto");
    if (!localizacao && !grupo)
        ctx.refuse(QStringLiteral("Obrigatório selecionar o grupo do produto !"));
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM CE_Inventario_Manual WHERE ID_Inventario_Manual = ? AND ID_Empresa = ?"),
                    {Value(inventario), Value(empresa)}))
        ctx.refuse(QStringLiteral("Inventário Manual %1 não cadastrado nesta empresa.").arg(inventario));

    const QString mesmoLote = QStringLiteral("ID_Empresa = L.ID_Empresa AND %1.Serie_Lote = L.Serie_Lote AND %1.ID_Lote = L.ID_Lote");
    QString sql = QStringLiteral(
        "SELECT L.Serie_Lote, L.ID_Lote, L.Descricao_Lote, PR.Nome_Fantasia, F.Nome_Fantasia, "
        "(SELECT SUM(S.Saldo_Atual_Lote) FROM CE_Lote_Saldo S WHERE S.%1), "
        "(SELECT SUM(I.Quantidade_Inventariada) FROM CE_Inventario_Manual_Item I WHERE I.ID_Inventario_Manual = ? AND I.%2) "
        "FROM CE_Lote L "
        "LEFT JOIN CE_Produto P ON P.ID_Produto = L.ID_Produto "
        "LEFT JOIN CE_Tipo_Produto T ON T.ID_Tipo_Produto = P.ID_Tipo_Produto "
        "LEFT JOIN PG_Terceiro PR ON PR.ID_Terceiro = L.Proprietario_Lote "
        "LEFT JOIN PG_Terceiro F ON F.ID_Terceiro = L.ID_Fornecedor "
        "WHERE L.ID_Empresa = ? AND (EXISTS (SELECT 1 FROM CE_Lote_Saldo S WHERE S.%1 AND S.Saldo_Atual_Lote > 0")
                      .arg(mesmoLote.arg(QStringLiteral("S")), mesmoLote.arg(QStringLiteral("I")));
    std::vector<Value> args = {Value(inventario), Value(empresa)};
    if (localizacao) {
        sql += QStringLiteral(" AND S.ID_Localizacao = ?");
        args.push_back(Value(*localizacao));
    }
    sql += QStringLiteral(") OR EXISTS (SELECT 1 FROM CE_Inventario_Manual_Item I WHERE I.ID_Inventario_Manual = ? AND I.%1")
               .arg(mesmoLote.arg(QStringLiteral("I")));
    args.push_back(Value(inventario));
    if (localizacao) {
        sql += QStringLiteral(" AND UPPER(TRIM(I.Descricao_Localizacao)) = (SELECT UPPER(TRIM(C.Descricao_Localizacao)) "
                              "FROM CE_Localizacao C WHERE C.ID_Localizacao = ?)");
        args.push_back(Value(*localizacao));
    }
    sql += QStringLiteral("))");
    const std::pair<const char *, std::optional<qint64>> produto[] = {
        {" AND T.ID_Grupo_Produto = ?", grupo}, {" AND T.ID_SubGrupo_Produto = ?", subgrupo}, {" AND T.ID_Tipo_Produto = ?", tipo}};
    for (const auto &[condicao, valor] : produto)
        if (valor) {
            sql += QString::fromLatin1(condicao);
            args.push_back(Value(*valor));
        }
    sql += QStringLiteral(" ORDER BY L.Serie_Lote, L.ID_Lote");

    std::vector<LoteComparado> lotes;
    QMap<QPair<QString, qint64>, size_t> indice;
    for (const Row &r : ctx.query(sql, args).rows) {
        LoteComparado l;
        l.serie = r[0].toString().trimmed();
        l.lote = r[1].toInt();
        l.descricao = r[2].toString().trimmed();
        l.proprietario = r[3].toString().trimmed();
        l.fornecedor = r[4].toString().trimmed();
        l.estoque = r[5];
        l.inventario = r[6];
        indice.insert({l.serie, l.lote}, lotes.size());
        lotes.push_back(std::move(l));
    }
    if (!lotes.empty()) {
        // The warehouse and location of each lot's first positive balance.
        const OpenResult saldos = ctx.query(
            QStringLiteral("SELECT S.Serie_Lote, S.ID_Lote, A.Nome_Almoxarifado, C.Descricao_Localizacao FROM CE_Lote_Saldo S "
                           "LEFT JOIN PG_Almoxarifado A ON A.ID_Almoxarifado = S.ID_Almoxarifado "
                           "LEFT JOIN CE_Localizacao C ON C.ID_Localizacao = S.ID_Localizacao "
                           "WHERE S.ID_Empresa = ? AND S.Saldo_Atual_Lote > 0 "
                           "ORDER BY S.Serie_Lote, S.ID_Lote, S.ID_Almoxarifado, S.ID_Terceiro"),
            {Value(empresa)});
        QSet<size_t> vistos;
        for (const Row &r : saldos.rows) {
            const auto i = indice.constFind({r[0].toString().trimmed(), r[1].toInt()});
            if (i == indice.constEnd() || vistos.contains(*i))
                continue;
            vistos.insert(*i);
            lotes[*i].almoxarifado = r[2].toString().trimmed();
            lotes[*i].localizacao = r[3].toString().trimmed();
        }
        // A lot without a located balance takes the location keyed with its count.
        const OpenResult digitadas = ctx.query(
            QStringLiteral("SELECT Serie_Lote, ID_Lote, MAX(TRIM(Descricao_Localizacao)) FROM CE_Inventario_Manual_Item "
                           "WHERE ID_Inventario_Manual = ? AND ID_Empresa = ? GROUP BY Serie_Lote, ID_Lote"),
            {Value(inventario), Value(empresa)});
        for (const Row &r : digitadas.rows) {
            const auto i = indice.constFind({r[0].toString().trimmed(), r[1].toInt()});
            if (i != indice.constEnd() && lotes[*i].localizacao.isEmpty())
                lotes[*i].localizacao = r[2].toString().trimmed();
        }
    }

    Reply resposta = ctx.reply();
    const auto opcional = [&resposta](const char *nome, const QString &texto) {
        if (!texto.isEmpty())
            resposta.add(QString::fromLatin1(nome), texto);
    };
    for (const LoteComparado &l : lotes) {
        resposta.open(QStringLiteral("lote"))
            .add(QStringLiteral("serie_lote"), l.serie)
            .add(QStringLiteral("id_lote"), l.lote)
            .add(QStringLiteral("quantidade_estoque"), quantidadeTexto(l.estoque))
            .add(QStringLiteral("quantidade_inventario"), quantidadeTexto(l.inventario))
            .add(QStringLiteral("descricao_lote"), l.descricao);
        opcional("nome_almoxarifado", l.almoxarifado);
        opcional("proprietario_do_lote", l.proprietario);
        opcional("fornecedor_lote", l.fornecedor);
        opcional("descricao_localizacao", l.localizacao);
        resposta.close();
    }
    return resposta;
}

} // namespace inventario_manual

void registerCommands_Inventario_Manual(ServerCore &core)
{
    core.commands().add("SCE", "inserir_ce_inventario_manual_item", inventario_manual::inserirItem);
    core.commands().add("SCE", "comparar_estoque_atual_com_inventario_manual", inventario_manual::compararEstoque);
}

} // namespace vx::server
