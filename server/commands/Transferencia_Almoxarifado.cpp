// Warehouse transfer requests: the finalisation that moves the whole balance of the request's
// lot position to its destination warehouse and concludes the request, and the providers of
// the request window and its filter.

#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

// Named, so that its helpers do not meet those of other command files in a unity build.
namespace transferencia_almoxarifado {

constexpr int Status_Aberta = 1;
constexpr int Status_Concluida = 2;

// A stored decimal as an exact value (0 when null).
Decimal decimalDe(const Value &v)
{
    return v.isNull() ? Decimal() : Decimal::fromString(v.toString());
}

Value valorDecimal(const Decimal &d)
{
    return Value(d.normalized().toString());
}

// Warehouses whose lots move only among themselves; 0 for a warehouse lots cannot leave.
int classeDoAlmoxarifado(qint64 almoxarifado)
{
    switch (almoxarifado) {
    case 1:
    case 4:
        return 1;
    case 3:
    case 8:
    case 9:
        return 2;
    default:
        return 0;
    }
}

QString codigoLote(const QString &serie, qint64 lote)
{
    return serie.trimmed() + QStringLiteral("%1").arg(lote, 6, 10, QLatin1Char('0'));
}

struct Solicitacao {
    qint64 id = 0, empresa = 0, lote = 0, origem = 0, terceiro = 0, destino = 0;
    QString serie;
    Decimal quantidade;
};

// The length rows of the origin go to the destination, added to a row of the same length there.
void moverComprimentos(CommandContext &ctx, const Solicitacao &s)
{
    const OpenResult comprimentos = ctx.query(
        QStringLiteral("SELECT Lote_Comprimento, Saldo_Atual_Lote_Compr, Valor_Atual_Lote_Compr FROM CE_Lote_Comprimento "
                       "WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
        {Value(s.empresa), Value(s.serie), Value(s.lote), Value(s.origem), Value(s.terceiro)});
    for (const Row &c : comprimentos.rows) {
        const std::vector<Value> destino = {Value(s.empresa), Value(s.serie), Value(s.lote), Value(s.destino), Value(s.terceiro), c[0]};
        const OpenResult existente = ctx.query(
            QStringLiteral("SELECT Saldo_Atual_Lote_Compr, Valor_Atual_Lote_Compr FROM CE_Lote_Comprimento WHERE ID_Empresa = ? "
                           "AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND Lote_Comprimento = ?"),
            destino);
        std::vector<Value> origem = {Value(s.empresa), Value(s.serie), Value(s.lote), Value(s.origem), Value(s.terceiro), c[0]};
        if (existente.rows.empty()) {
            origem.insert(origem.begin(), Value(s.destino));
            ctx.execute(QStringLiteral("UPDATE CE_Lote_Comprimento SET ID_Almoxarifado = ? WHERE ID_Empresa = ? AND Serie_Lote = ? "
                                       "AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND Lote_Comprimento = ?"),
                        origem);
            continue;
        }
        std::vector<Value> soma = {valorDecimal(decimalDe(existente.rows[0][0]) + decimalDe(c[1])),
                                   valorDecimal(decimalDe(existente.rows[0][1]) + decimalDe(c[2]))};
        soma.insert(soma.end(), destino.begin(), destino.end());
        ctx.execute(QStringLiteral("UPDATE CE_Lote_Comprimento SET Saldo_Atual_Lote_Compr = ?, Valor_Atual_Lote_Compr = ? "
                                   "WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? "
                                   "AND ID_Terceiro = ? AND Lote_Comprimento = ?"),
                    soma);
        ctx.execute(QStringLiteral("DELETE FROM CE_Lote_Comprimento WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? "
                                   "AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND Lote_Comprimento = ?"),
                    origem);
    }
}

// "finalizar_solicitacao_transf_almoxarifado": an open request whose lot still holds, in the
// origin warehouse for that third party, exactly the requested quantity, and no active
// reservation there, moves that balance to the destination (added to a balance already there),
// records the exit and the entry of the lot, and is concluded. Anything else is refused and
// changes nothing.
QString finalizarSolicitacaoTransfAlmoxarifado(CommandContext &ctx)
{
    const qint64 id = ctx.whole(QStringLiteral("id_solicitacao_transf_almox"));
    ctx.transaction([&] {
        const OpenResult linha = ctx.queryLocking(
            QStringLiteral("SELECT ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_da_Transferencia, "
                           "ID_Almoxarifado_Destino, ID_Status_Solic_Transf_Almox FROM CE_Solicitacao_Transf_Almoxarifado "
                           "WHERE ID_Solicitacao_Transf_Almox = ?"),
            {Value(id)});
        if (linha.rows.empty() || !ctx.inCompany(linha.rows[0][0]))
            ctx.refuse(QStringLiteral("Solicitação de Transferência %1 não cadastrada nesta empresa.").arg(id));
        const Row &r = linha.rows[0];
        if (r[7].toInt() != Status_Aberta)
            ctx.refuse(QStringLiteral("A Solicitação de Transferência %1 já foi concluída.").arg(id));
        Solicitacao s{id, r[0].toInt(), r[2].toInt(), r[3].toInt(), r[4].toInt(), r[6].toInt(), r[1].toString().trimmed(),
                      decimalDe(r[5])};
        const QString lote = codigoLote(s.serie, s.lote);
        if (s.destino == s.origem || classeDoAlmoxarifado(s.origem) == 0
            || classeDoAlmoxarifado(s.origem) != classeDoAlmoxarifado(s.destino))
            ctx.refuse(QStringLiteral("Transferência do Almoxarifado %1 para o Almoxarifado %2 não permitida.").arg(s.origem).arg(s.destino));

        const std::vector<Value> origem = {Value(s.empresa), Value(s.serie), Value(s.lote), Value(s.origem), Value(s.terceiro)};
        const OpenResult saldo = ctx.queryLocking(QStringLiteral("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Empresa = ? AND "
                                                          "Serie_Lote = ? AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                                           origem);
        if (saldo.rows.empty() || s.quantidade.isZero() || decimalDe(saldo.rows[0][0]) != s.quantidade)
            ctx.refuse(QStringLiteral("O Saldo do Lote %1 no Almoxarifado de Origem não é mais o da Solicitação de Transferência %2.")
                           .arg(lote)
                           .arg(id));
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VD_Pedido_Item_Entrega_Reserva WHERE ID_Empresa = ? AND Serie_Lote = ? "
                                      "AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ? AND Reserva_Ativa = 'S' "
                                      "AND Quantidade_Reservada_PV > 0"),
                       origem))
            ctx.refuse(QStringLiteral("O Lote %1 possui Reservas e não pode ser transferido.").arg(lote));

        std::vector<Value> destino = {Value(s.empresa), Value(s.serie), Value(s.lote), Value(s.destino), Value(s.terceiro)};
        const OpenResult existente = ctx.queryLocking(
            QStringLiteral("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? "
                           "AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
            destino);
        if (existente.rows.empty()) {
            // The row itself moves, with its location and whatever else it carries.
            std::vector<Value> args = {Value(s.destino)};
            args.insert(args.end(), origem.begin(), origem.end());
            ctx.execute(QStringLiteral("UPDATE CE_Lote_Saldo SET ID_Almoxarifado = ? WHERE ID_Empresa = ? AND Serie_Lote = ? "
                                       "AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                        args);
        } else {
            destino.insert(destino.begin(), valorDecimal(decimalDe(existente.rows[0][0]) + s.quantidade));
            ctx.execute(QStringLiteral("UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = ? WHERE ID_Empresa = ? AND Serie_Lote = ? "
                                       "AND ID_Lote = ? AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                        destino);
            ctx.execute(QStringLiteral("DELETE FROM CE_Lote_Saldo WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? "
                                       "AND ID_Almoxarifado = ? AND ID_Terceiro = ?"),
                        origem);
        }
        moverComprimentos(ctx, s);

        // The exit from the origin (a negative quantity) and the entry into the destination,
        // both under the request's number.
        const Value agora = dateTimeValue(ctx.serverNow());
        const QStringList colunas = {QStringLiteral("ID_Empresa"), QStringLiteral("Serie_Lote"), QStringLiteral("ID_Lote"),
                                     QStringLiteral("Data_Movto_Lote"), QStringLiteral("ID_Almoxarifado"), QStringLiteral("ID_Terceiro"),
                                     QStringLiteral("Num_Doc_Movto_Lote"), QStringLiteral("Qtde_Movto_Lote")};
        for (const auto &[almoxarifado, quantidade] : {std::pair{s.origem, s.quantidade.negate()}, std::pair{s.destino, s.quantidade}})
            ctx.insert(QStringLiteral("CE_Movimento_Lote"), colunas,
                       {Value(s.empresa), Value(s.serie), Value(s.lote), agora, Value(almoxarifado), Value(s.terceiro), Value(id),
                        valorDecimal(quantidade)});

        ctx.execute(QStringLiteral("UPDATE CE_Solicitacao_Transf_Almoxarifado SET ID_Status_Solic_Transf_Almox = ? "
                                   "WHERE ID_Solicitacao_Transf_Almox = ? AND ID_Status_Solic_Transf_Almox = ?"),
                    {Value(Status_Concluida), Value(id), Value(Status_Aberta)});
    });
    return ctx.acknowledged();
}

} // namespace transferencia_almoxarifado

void registerCommands_Transferencia_Almoxarifado(ServerCore &core)
{
    core.commands().add("SCE", "finalizar_solicitacao_transf_almoxarifado",
                        transferencia_almoxarifado::finalizarSolicitacaoTransfAlmoxarifado);
}

} // namespace vx::server
