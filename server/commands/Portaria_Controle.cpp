// The gate log's follow-up on the truck entries: when the gatekeeper records a truck entering,
// its open gate entries of the company (those without an entry time) take that entry time. The
// statement is the server's own; the client names only the company, the plate and the time.
// The items of a gate log record go with the record (a cascading reference of the schema).

#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

const QString kErroEntradaVeiculo = QStringLiteral("Ocorreu um erro ao tentar gravar automaticamente a Entrada do Veículo.");

// "atualizar_data_entrada_pt_entrada_saida": company, plate (three letters and four digits) and
// entry time "dd/mm/yyyy hh:nn:ss".
QString atualizarDataEntrada(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg("id_empresa");
    const QString placa = ctx.text("placa_do_veiculo").trimmed().toUpper();
    if (placa.isEmpty() || placa.size() > 7)
        ctx.refuseValue(QStringLiteral("placa_do_veiculo"));
    const std::optional<QDateTime> entrada = ctx.optionalDate(QStringLiteral("data_entrada"));
    if (!entrada)
        ctx.refuseValue(QStringLiteral("data_entrada"));
    try {
        ctx.transaction([&] {
            ctx.execute(QStringLiteral("UPDATE PT_Entrada_Saida SET Data_Entrada = ? WHERE ID_Empresa = ? AND Data_Entrada IS NULL "
                                       "AND ID_Caminhao IN (SELECT ID_Caminhao FROM PG_Caminhao WHERE ID_Empresa = ? AND Placa = ?)"),
                        {dateTimeValue(*entrada), Value(empresa), Value(empresa), Value(placa)});
        });
    } catch (const DatabaseError &) {
        ctx.refuse(kErroEntradaVeiculo);
    }
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Portaria_Controle(ServerCore &core)
{
    core.commands().add("SPT", "atualizar_data_entrada_pt_entrada_saida", atualizarDataEntrada);
}

} // namespace vx::server
