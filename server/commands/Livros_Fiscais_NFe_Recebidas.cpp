// "validar_nfes_recebidas" (module SLF): which received NF-e of a span are no longer active at
// their states' services. The stand-in has no such service, certificate or network: it answers
// from its own tables (VX_NFe_Recebida_Situacao, VX_SEFAZ_Fora_de_Operacao; docs/nfe.md).

#include "server/core/CommandContext.h"
#include "server/core/ServerCore.h"

#include <QStringList>

namespace vx::server {

namespace {

// The span the window lets through: at most ten days between the two dates.
constexpr int kDias_Maximos = 10;

QString validarNFesRecebidas(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg(QStringLiteral("id_empresa"));
    const std::optional<QDateTime> inicial = ctx.optionalDate(QStringLiteral("data_inicial"));
    if (!inicial)
        ctx.refuseValue(QStringLiteral("data_inicial"));
    const std::optional<QDateTime> final_ = ctx.optionalDate(QStringLiteral("data_final"));
    if (!final_)
        ctx.refuseValue(QStringLiteral("data_final"));
    const QDate de = inicial->date(), ate = final_->date();
    if (de.daysTo(ate) > kDias_Maximos)
        ctx.refuse(QStringLiteral("O intervalo entre as Datas não pode ser maior que 10 dias!"));
    if (ate < de)
        ctx.refuse(QStringLiteral("Favor informar um Intervalo entre Datas Válido!"));

    // The company's receipts entered in the span (the issue date when not entered), with a key.
    const QString recebimentos = QStringLiteral(
        "FROM CO_Recebimento R LEFT JOIN PG_Terceiro T ON T.ID_Terceiro = R.ID_Terceiro "
        "LEFT JOIN PG_Estado E ON E.ID_Pais = T.ID_Pais AND E.Codigo_Estado = T.Codigo_Estado "
        "WHERE R.ID_Empresa = ? AND COALESCE(R.Data_Entrada_NF_Receb, R.Data_Emissao_NF_Receb) >= ? "
        "AND COALESCE(R.Data_Entrada_NF_Receb, R.Data_Emissao_NF_Receb) < ? AND R.Chave_Acesso_NFE_Recebimento IS NOT NULL ");
    const std::vector<Value> args{Value(empresa), dateTimeValue(de.startOfDay()), dateTimeValue(ate.addDays(1).startOfDay())};
    QStringList ids;
    for (const Row &r : ctx.query(QStringLiteral("SELECT R.ID_Recebimento ") + recebimentos
                                      + QStringLiteral("AND EXISTS (SELECT 1 FROM VX_NFe_Recebida_Situacao S WHERE "
                                                       "S.Chave_Acesso = R.Chave_Acesso_NFE_Recebimento AND S.Ativa = 'N') "
                                                       "ORDER BY R.ID_Recebimento"),
                                  args)
                          .rows)
        ids << QString::number(inteiroOuZero(r[0]));
    QStringList estados;
    for (const Row &r : ctx.query(QStringLiteral("SELECT DISTINCT E.Sigla_Estado ") + recebimentos
                                      + QStringLiteral("AND E.Sigla_Estado IN (SELECT F.Sigla_Estado FROM VX_SEFAZ_Fora_de_Operacao F) "
                                                       "ORDER BY E.Sigla_Estado"),
                                  args)
                          .rows)
        estados << r[0].toString().trimmed();
    return ctx.reply()
        .add(QStringLiteral("ars_com_nfes_nao_ativas"), ids.join(QStringLiteral(", ")))
        .add(QStringLiteral("estado_fora_de_operacao"), estados.join(QStringLiteral(", ")));
}

} // namespace

void registerCommands_Livros_Fiscais_NFe_Recebidas(ServerCore &core)
{
    core.commands().add("SLF", "validar_nfes_recebidas", validarNFesRecebidas);
    core.serverOnly().addTable("VX_NFe_Recebida_Situacao");
    core.serverOnly().addTable("VX_SEFAZ_Fora_de_Operacao");
}

} // namespace vx::server
