// Companies, geography and holidays: the municipality search's provider and the holidays'
// per-company rows. Every other register of these tables uses "dsp" + its table.

#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "update_pg_feriado_empresa": the companies a holiday applies in. With "id_empresa", sets
// that company's flag for the date ("inserir" -1: "S", 0: "N"), adding its row when missing;
// without it, "inserir" -1 adds an "S" row for every available company that has none (a new
// holiday) and "False" removes the holiday with its company rows. The date is "dd/mm/yyyy".
QString updatePgFeriadoEmpresa(CommandContext &ctx)
{
    const std::optional<QDateTime> data = ctx.optionalDate("feriado_data");
    if (!data)
        ctx.refuseValue("feriado_data");
    const Value dia = dateTimeValue(data->date().startOfDay());
    const QString inserir = ctx.text("inserir").trimmed();
    const bool incluir = inserir == QLatin1String("-1") || inserir.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    if (!incluir && inserir != QLatin1String("0") && inserir.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0)
        ctx.refuseValue("inserir");
    const std::optional<qint64> empresa = ctx.optionalWhole("id_empresa");

    ctx.transaction([&] {
        if (!ctx.exists("SELECT COUNT(*) FROM PG_Feriado WHERE Feriado_Data = ?", {dia}))
            ctx.refuse(QStringLiteral("Feriado %1 não cadastrado.").arg(data->date().toString(QStringLiteral("dd/MM/yyyy"))));
        if (empresa) {
            if (!ctx.exists("SELECT COUNT(*) FROM PG_Empresa WHERE ID_Empresa = ?", {Value(*empresa)}))
                ctx.refuse(QStringLiteral("Empresa %1 não cadastrada.").arg(*empresa));
            ctx.requireActIn(*empresa);
            ctx.upsert(QStringLiteral("PG_Feriado_Empresa"), {QStringLiteral("ID_Empresa"), QStringLiteral("Feriado_Data")},
                       {Value(*empresa), dia}, {QStringLiteral("Feriado_Aplicado_na_Empresa")},
                       {Value(incluir ? QStringLiteral("S") : QStringLiteral("N"))});
        } else if (incluir) {
            // A new holiday applies in the available companies whose holidays the user keeps.
            for (const Row &e : ctx.query("SELECT E.ID_Empresa FROM PG_Empresa E WHERE E.Empresa_Disponivel = 'S' "
                                          "AND NOT EXISTS (SELECT 1 FROM PG_Feriado_Empresa F WHERE F.ID_Empresa = E.ID_Empresa "
                                          "AND F.Feriado_Data = ?) ORDER BY E.ID_Empresa",
                                          {dia})
                                .rows)
                if (ctx.mayActIn(e[0].toInt()))
                    ctx.insert(QStringLiteral("PG_Feriado_Empresa"),
                               {QStringLiteral("ID_Empresa"), QStringLiteral("Feriado_Data"), QStringLiteral("Feriado_Aplicado_na_Empresa")},
                               {e[0], dia, Value(QStringLiteral("S"))});
        } else {
            // The holiday goes from every company: only a user who keeps the holidays of each.
            for (const Row &e : ctx.query("SELECT ID_Empresa FROM PG_Feriado_Empresa WHERE Feriado_Data = ? ORDER BY ID_Empresa", {dia}).rows)
                ctx.requireActIn(e[0].toInt());
            ctx.execute("DELETE FROM PG_Feriado_Empresa WHERE Feriado_Data = ?", {dia});
            ctx.execute("DELETE FROM PG_Feriado WHERE Feriado_Data = ?", {dia});
        }
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Empresas_Geografia(ServerCore &core)
{
    // The municipality search opens the municipalities joined with their state and country.
    core.mapProvider(QStringLiteral("dspPG_Municipio_Procura"), QStringLiteral("PG_Municipio"));
    core.commands().add("Geral", "update_pg_feriado_empresa", updatePgFeriadoEmpresa);
}

} // namespace vx::server
