// "retornar_rastreamento": the family of lots a lot belongs to, for the genealogy window. A
// lot's parent is the lot it was first cut or processed from (Primeiro_Lote_Pai_* of CE_Lote,
// same company); the family's top is found by following the parents up, and the reply holds
// the top with its descendants nested level by level, each level in series and number order.
// An unknown lot answers the empty reply.

#include "server/commands/Codigo_Lote.h"
#include "server/core/ServerCore.h"

#include <QSet>

namespace vx::server {

namespace {

struct LoteFamilia {
    QString serie;
    qint64 lote = 0;
    QString descricao;
};

QString chave(const QString &serie, qint64 lote)
{
    return serie.trimmed() + QLatin1Char('|') + QString::number(lote);
}

std::optional<LoteFamilia> lerLote(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote,
                                   QString *paiSerie = nullptr, std::optional<qint64> *paiLote = nullptr)
{
    const OpenResult r = ctx.query(QStringLiteral("SELECT Serie_Lote, ID_Lote, Descricao_Lote, Primeiro_Lote_Pai_Serie_Lote, "
                                                  "Primeiro_Lote_Pai_ID_Lote FROM CE_Lote "
                                                  "WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ?"),
                                   {Value(empresa), Value(serie), Value(lote)});
    if (r.rows.empty())
        return std::nullopt;
    const Row &row = r.rows.front();
    if (paiSerie)
        *paiSerie = row[3].toString().trimmed();
    if (paiLote)
        *paiLote = row[4].isNull() ? std::nullopt : std::optional<qint64>(row[4].toInt());
    return LoteFamilia{row[0].toString().trimmed(), row[1].toInt(), row[2].toString()};
}

// The lot and its descendants, depth first; a lot already written (a family whose parents
// loop) is left out.
void escreverLote(CommandContext &ctx, Reply &reply, qint64 empresa, const LoteFamilia &lote, QSet<QString> &escritos)
{
    escritos.insert(chave(lote.serie, lote.lote));
    reply.open(QStringLiteral("lote"))
        .add(QStringLiteral("descricao_lote"), codigoLote(lote.serie, lote.lote) + QStringLiteral(" - ") + lote.descricao)
        .add(QStringLiteral("serie_lote"), lote.serie)
        .add(QStringLiteral("id_lote"), lote.lote);
    const OpenResult filhos = ctx.query(QStringLiteral("SELECT Serie_Lote, ID_Lote, Descricao_Lote FROM CE_Lote "
                                                       "WHERE ID_Empresa = ? AND Primeiro_Lote_Pai_Serie_Lote = ? "
                                                       "AND Primeiro_Lote_Pai_ID_Lote = ? ORDER BY Serie_Lote, ID_Lote"),
                                        {Value(empresa), Value(lote.serie), Value(lote.lote)});
    for (const Row &f : filhos.rows) {
        const LoteFamilia filho{f[0].toString().trimmed(), f[1].toInt(), f[2].toString()};
        if (!escritos.contains(chave(filho.serie, filho.lote)))
            escreverLote(ctx, reply, empresa, filho, escritos);
    }
    reply.close();
}

QString retornarRastreamento(CommandContext &ctx)
{
    const qint64 empresa = ctx.readCompany(QStringLiteral("id_empresa"), QStringLiteral("CE_Lote"));
    const QString serie = ctx.text(QStringLiteral("serie_lote")).trimmed();
    const qint64 numero = ctx.whole(QStringLiteral("id_lote"));

    QString paiSerie;
    std::optional<qint64> paiLote;
    std::optional<LoteFamilia> topo = lerLote(ctx, empresa, serie, numero, &paiSerie, &paiLote);
    if (!topo)
        return {};
    // Up to the first lot without a (known) parent; a parent already passed stops the climb.
    QSet<QString> subidos{chave(topo->serie, topo->lote)};
    while (paiLote && !paiSerie.isEmpty() && !subidos.contains(chave(paiSerie, *paiLote))) {
        QString proximaSerie;
        std::optional<qint64> proximoLote;
        std::optional<LoteFamilia> pai = lerLote(ctx, empresa, paiSerie, *paiLote, &proximaSerie, &proximoLote);
        if (!pai)
            break;
        topo = pai;
        subidos.insert(chave(topo->serie, topo->lote));
        paiSerie = proximaSerie;
        paiLote = proximoLote;
    }

    Reply reply = ctx.reply();
    QSet<QString> escritos;
    escreverLote(ctx, reply, empresa, *topo, escritos);
    return reply;
}

} // namespace

void registerCommands_Rastreamento(ServerCore &core)
{
    core.commands().add(QStringLiteral("SCE"), QStringLiteral("retornar_rastreamento"), retornarRastreamento);
}

} // namespace vx::server
