// Lot reservations for sales representatives (CE_Lote_Reserva): the deactivation command
// "desativar_reserva_lote_representante", and the rules every apply of the register obeys —
// a reservation is never deleted, enters active with a quantity above zero, and once saved
// keeps its lot position, its quantity and its state (only the command deactivates it); a
// deactivated one is not changed at all.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

const QString kReservaNaoExcluida = QStringLiteral("As Reservas não podem ser excluídas, somente desativadas!");
const QString kQuantidadeFixa =
    QStringLiteral("Não é possível alterar uma quantidade já reservada, desative a reserva e insira uma nova");
const QString kReservaDesativada = QStringLiteral("A Reserva deste Lote já se encontra Desativada!");

// Behaviours: 12 acts on the reservations of every representative; 77 reserves without one.
constexpr qint64 kTodosRepresentantes = 12;
constexpr qint64 kSemRepresentante = 77;

// Whether the user may act on a reservation of this representative (0: none) in the company:
// a representative user only on his own, a user with linked representatives on theirs, and
// otherwise only with behaviour 12.
bool podeAgirNaReserva(CommandContext &ctx, qint64 empresa, qint64 entidade, qint64 representante)
{
    const OpenResult vinculados = ctx.query(QStringLiteral("SELECT ID_Representante FROM CA_Entidade_Empresa_Representante "
                                                           "WHERE ID_Empresa = ? AND ID_Entidade = ?"),
                                            {Value(empresa), Value(entidade)});
    if (!vinculados.rows.empty()) {
        for (const Row &r : vinculados.rows)
            if (r[0].toInt() == representante && representante > 0)
                return true;
        return false;
    }
    return ctx.holds(kTodosRepresentantes, empresa);
}

// "desativar_reserva_lote_representante": the active reservation becomes inactive in the name
// of the session's user (his rights decide, never the user the request names), at the
// server's clock.
QString desativarReservaLoteRepresentante(CommandContext &ctx)
{
    const qint64 reserva = ctx.whole("id_lote_reserva");
    const qint64 responsavel = ctx.actingUser("id_resp_desativacao_reserva");
    ctx.transaction([&] {
        const Row r = ctx.companyRow(QStringLiteral("CE_Lote_Reserva"), {QStringLiteral("ID_Lote_Reserva")}, {Value(reserva)},
                                     {QStringLiteral("ID_Empresa"), QStringLiteral("ID_Representante"), QStringLiteral("Reserva_Ativa")},
                                     QStringLiteral("Reserva %1 não encontrada nesta empresa.").arg(reserva));
        const qint64 empresa = r[0].toInt();
        const qint64 representante = inteiroOuZero(r[1]);
        if (!podeAgirNaReserva(ctx, empresa, responsavel, representante))
            ctx.refuse(QStringLiteral("Você não tem permissão para desativar esta reserva!"));
        if (representante < 1 && ctx.holds(kTodosRepresentantes, empresa) && !ctx.holds(kSemRepresentante, empresa))
            ctx.refuse(QStringLiteral("Usuário sem permissão para Desativar esta Reserva!"));
        if (r[2].toString().trimmed() != QLatin1String("S"))
            ctx.refuse(kReservaDesativada);
        ctx.execute(QStringLiteral("UPDATE CE_Lote_Reserva SET Reserva_Ativa = 'N', Data_e_Hora_Desativacao = ?, "
                                   "ID_Resp_Desativacao_Reserva = ? WHERE ID_Lote_Reserva = ?"),
                    {dateTimeValue(ctx.serverNow()), Value(responsavel), Value(reserva)});
    });
    return ctx.acknowledged();
}

std::optional<Decimal> quantidade(const Value *v)
{
    return v && !v->isNull() ? Decimal::tryParse(v->toString().trimmed()) : std::nullopt;
}

void verificarReserva(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        throw DatabaseError(kReservaNaoExcluida);
    const Value *ativa = columnValue(d.values, "Reserva_Ativa");
    const Value *qtde = columnValue(d.values, "Qtde_Reservada");
    if (d.action == DeltaAction::Insert) {
        if (!ativa || ativa->toString().trimmed() != QLatin1String("S"))
            throw DatabaseError(QStringLiteral("Uma reserva é incluída ativa."));
        const std::optional<Decimal> q = quantidade(qtde);
        if (!q || *q <= Decimal())
            throw DatabaseError(QStringLiteral("A Quantidade fornecida é inválida."));
        for (const char *coluna : {"Data_e_Hora_Desativacao", "ID_Resp_Desativacao_Reserva"})
            if (const Value *v = columnValue(d.values, coluna); v && !v->isNull())
                throw DatabaseError(QStringLiteral("Uma reserva é incluída ativa."));
        return;
    }
    // An update: the stored row decides, whatever the client says it read.
    const Value *id = columnValue(d.original, "ID_Lote_Reserva");
    if (!id || id->isNull())
        return; // the apply refuses a row without its key by itself
    const OpenResult r = db.query(QStringLiteral("SELECT Reserva_Ativa, Qtde_Reservada, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, "
                                                 "ID_Terceiro FROM CE_Lote_Reserva WHERE ID_Lote_Reserva = ?"),
                                  {}, {*id});
    if (r.rows.empty())
        return; // nothing to change: the apply reports the row as not found
    if (r.rows[0][0].toString().trimmed() != QLatin1String("S"))
        throw DatabaseError(QStringLiteral("Não é permitida a alteração de Reservas Desativadas"));
    if (ativa && ativa->toString().trimmed() != QLatin1String("S"))
        throw DatabaseError(QStringLiteral("A Reserva só é desativada pelo comando \"Desativar Reserva\"."));
    for (const char *coluna : {"Data_e_Hora_Desativacao", "ID_Resp_Desativacao_Reserva"})
        if (const Value *v = columnValue(d.values, coluna); v && !v->isNull())
            throw DatabaseError(QStringLiteral("A Reserva só é desativada pelo comando \"Desativar Reserva\"."));
    if (qtde && quantidade(qtde) != quantidade(&r.rows[0][1]))
        throw DatabaseError(kQuantidadeFixa);
    const char *const posicao[] = {"ID_Empresa", "Serie_Lote", "ID_Lote", "ID_Almoxarifado", "ID_Terceiro"};
    for (std::size_t i = 0; i < std::size(posicao); ++i) {
        const Value *novo = columnValue(d.values, posicao[i]);
        if (novo && novo->toString().trimmed() != r.rows[0][i + 2].toString().trimmed())
            throw DatabaseError(QStringLiteral("Não é possível alterar o lote de uma reserva, desative a reserva e insira uma nova"));
    }
}

} // namespace

void registerCommands_Lote_Reserva(ServerCore &core)
{
    core.commands().add("SCE", "desativar_reserva_lote_representante", desativarReservaLoteRepresentante);
    core.addRowCheck(QStringLiteral("CE_Lote_Reserva"), verificarReserva);
}

} // namespace vx::server
