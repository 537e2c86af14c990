// Credit analyses: the attachment rows of an analysis, the latest credit consultation of a
// third party, and the provider the insurer-limit history and the analysis window read through.

#include "server/commands/Terceiro.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// Statuses at which the documents of an analysis are frozen: awaiting the final approval (8)
// and closed (approved, reproved, cancelled, expired).
bool anexosBloqueados(qint64 status)
{
    return status == 6 || status == 7 || status == 8 || status == 9 || status == 10;
}

// "update_pg_terceiro_credito_anexo": "inserir" True adds the row of a file already sent to
// the FTP folder of the root; False removes the row of that analysis, type and name. A file
// name is registered once per CNPJ root (the folder is the root's), so a second row of the same
// name is refused rather than pointing two rows at one file.
QString updatePgTerceiroCreditoAnexo(CommandContext &ctx)
{
    const qint64 analise = ctx.whole("id_terceiro_credito");
    const qint64 tipo = ctx.whole("id_tipo_anexo_credito");
    // Only a base name is stored: the client joins it to its download folder.
    const QString nome = ctx.fileName("nome_do_arquivo");
    if (nome.size() > 100)
        ctx.refuseValue(QStringLiteral("nome_do_arquivo"));
    const QString inserir = ctx.text("inserir").trimmed();
    if (inserir.compare(QLatin1String("True"), Qt::CaseInsensitive) != 0 && inserir.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0)
        ctx.refuseValue(QStringLiteral("inserir"));
    const bool inclusao = inserir.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;

    ctx.transaction([&] {
        const OpenResult linha =
            ctx.query("SELECT ID_Status_Terceiro_Credito, Raiz_do_CNPJ FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = ?", {Value(analise)});
        if (linha.rows.empty())
            ctx.refuse(QStringLiteral("Análise de Crédito %1 não encontrada.").arg(analise));
        if (anexosBloqueados(linha.rows[0][0].toInt()))
            ctx.refuse(QStringLiteral("Edição de Anexos não Permitida para o Status Atual!"));
        if (!inclusao) {
            ctx.execute("DELETE FROM PG_Terceiro_Credito_Anexo WHERE ID_Terceiro_Credito = ? AND ID_Tipo_Anexo_Credito = ? "
                        "AND Nome_do_Arquivo_Anexo = ?",
                        {Value(analise), Value(tipo), Value(nome)});
            return;
        }
        if (!ctx.exists("SELECT COUNT(*) FROM PG_Tipo_Anexo_Credito WHERE ID_Tipo_Anexo_Credito = ?", {Value(tipo)}))
            ctx.refuseValue(QStringLiteral("id_tipo_anexo_credito"));
        if (ctx.exists("SELECT COUNT(*) FROM PG_Terceiro_Credito_Anexo A, PG_Terceiro_Credito C "
                       "WHERE C.ID_Terceiro_Credito = A.ID_Terceiro_Credito AND C.Raiz_do_CNPJ = ? AND A.Nome_do_Arquivo_Anexo = ?",
                       {linha.rows[0][1], Value(nome)}))
            ctx.refuse(QStringLiteral("Já existe um anexo com o nome %1 para esta raiz de CNPJ.").arg(nome));
        const std::optional<qint64> filial = ctx.wholeIfValid("filial");
        const std::optional<qint64> responsavel =
            ctx.hasSession() || ctx.has("id_resp_inclusao_anexo") ? std::optional(ctx.actingUser("id_resp_inclusao_anexo")) : std::nullopt;
        ctx.insert(QStringLiteral("PG_Terceiro_Credito_Anexo"),
                   {QStringLiteral("ID_Terceiro_Credito"), QStringLiteral("ID_Tipo_Anexo_Credito"), QStringLiteral("Nome_do_Arquivo_Anexo"),
                    QStringLiteral("ID_Resp_Inclusao_Anexo"), QStringLiteral("Filial"), QStringLiteral("Data_Inclusao_Anexo")},
                   {Value(analise), Value(tipo), Value(nome), responsavel ? Value(*responsavel) : Value(),
                    filial && *filial > 0 ? Value(*filial) : Value(), dateTimeValue(ctx.serverNow())});
    });
    return ctx.acknowledged();
}

// "update_pg_terceiro_credito_consulta": the third party's latest consultation (date and
// note). The former pair stays in the row's earlier copies (SnapShot_PG_Terceiro).
QString updatePgTerceiroCreditoConsulta(CommandContext &ctx)
{
    const std::optional<QDateTime> data = ctx.optionalDate("credito_data_consulta");
    if (!data)
        ctx.refuseValue(QStringLiteral("credito_data_consulta"));
    const QString observacao = ctx.text("credito_observacao_consulta");
    if (observacao.size() > 100)
        ctx.refuseValue(QStringLiteral("credito_observacao_consulta"));
    const qint64 terceiro = ctx.whole("id_terceiro");
    ctx.transaction([&] {
        if (!ctx.exists("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Terceiro = ?", {Value(terceiro)}))
            ctx.refuse(QStringLiteral("Terceiro %1 não encontrado.").arg(terceiro));
        exigirTerceiroDaEmpresa(ctx, terceiro);
        ctx.execute("UPDATE PG_Terceiro SET Credito_Data_Consulta = ?, Credito_Observacao_Consulta = ? WHERE ID_Terceiro = ?",
                    {dateTimeValue(*data), Value(observacao), Value(terceiro)});
    });
    return ctx.acknowledged();
}

} // namespace

void registerCommands_Credito_Anexos(ServerCore &core)
{
    core.mapProvider(QStringLiteral("dspPG_Terceiro_Analise_Credito"), QStringLiteral("PG_Terceiro_Credito"));
    core.commands().add("Geral", "update_pg_terceiro_credito_anexo", updatePgTerceiroCreditoAnexo);
    core.commands().add("Geral", "update_pg_terceiro_credito_consulta", updatePgTerceiroCreditoConsulta);
}

} // namespace vx::server
