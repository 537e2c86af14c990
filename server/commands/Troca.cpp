// Exchange operations: the open exchanges a document may join, and the finalisation that
// closes an exchange and sends its closing e-mail; the two lists of the exchange window.

#include "server/commands/EMail.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// "retornar_troca": the exchanges of the company, third party and status, by id.
QString retornarTroca(CommandContext &ctx)
{
    const OpenResult rows = ctx.query(QStringLiteral("SELECT ID_Troca, Descricao_Resu_Troca FROM PG_Troca "
                                                     "WHERE ID_Empresa = ? AND ID_Terceiro = ? AND ID_Status_Troca = ? "
                                                     "ORDER BY ID_Troca"),
                                      {Value(ctx.readCompany("id_empresa", "PG_Troca")), Value(ctx.whole("id_terceiro")),
                                       Value(ctx.whole("id_status_troca"))});
    if (rows.rows.empty())
        return {};
    Reply reply = ctx.reply();
    for (const Row &row : rows.rows) {
        reply.open(QStringLiteral("troca"));
        reply.add(QStringLiteral("id_troca"), row[0].toInt());
        reply.add(QStringLiteral("descricao_resu_troca"), row[1].toString());
        reply.close();
    }
    return reply;
}

// "finalizar_troca": an open exchange with at least one entry takes the finalisation's status,
// moment, user and note, and its closing e-mail goes to the outbox, both or neither. Anything
// else answers "N" with the reason.
QString finalizarTroca(CommandContext &ctx)
{
    const qint64 troca = ctx.whole("id_troca");
    const qint64 entidade = ctx.actingUser("id_entidade");
    const std::optional<QDateTime> quando = ctx.optionalDate("data_finalizacao_troca");
    if (!quando)
        ctx.refuseValue(QStringLiteral("data_finalizacao_troca"));

    const OpenResult atual = ctx.query(QStringLiteral("SELECT ID_Status_Troca, ID_Empresa FROM PG_Troca WHERE ID_Troca = ?"),
                                       {Value(troca)});
    auto recusa = [&](const QString &motivo) {
        return ctx.reply().add(QStringLiteral("validar_ok"), QStringLiteral("N")).add(QStringLiteral("mensagem_rejeicao"), motivo)
            .text();
    };
    if (atual.rows.empty())
        return recusa(QStringLiteral("Troca %1 não cadastrada.").arg(troca));
    if (!ctx.inCompany(atual.rows[0][1]))
        return recusa(QStringLiteral("Troca %1 não cadastrada nesta empresa.").arg(troca));
    if (atual.rows[0][0].toInt() != 1)
        return recusa(QStringLiteral("A Troca %1 não está Aberta.").arg(troca));
    if (!ctx.exists(QStringLiteral("SELECT COUNT(*) FROM PG_Troca_Item WHERE ID_Troca = ?"), {Value(troca)}))
        return recusa(QStringLiteral("Não foram registradas Notas Fiscais para a Troca %1.").arg(troca));

    EMail_Usuarios mail;
    mail.para = ctx.text(QStringLiteral("email_enviado_para"));
    mail.copia = ctx.text(QStringLiteral("email_com_copia"));
    mail.copiaOculta = ctx.text(QStringLiteral("email_copia_oculta"));
    mail.assunto = ctx.text(QStringLiteral("email_assunto"));
    mail.corpo = ctx.text(QStringLiteral("email_texto"));
    mail.empresa = atual.rows[0][1].toInt();
    if (mail.para.trimmed().isEmpty() && mail.copia.trimmed().isEmpty() && mail.copiaOculta.trimmed().isEmpty())
        return recusa(QStringLiteral("A mensagem não tem destinatário."));

    Guardar_EMail_Usuarios(ctx, mail, [&] {
        // Only an exchange still open is closed: a finalisation sent twice closes it once.
        if (ctx.execute(QStringLiteral("UPDATE PG_Troca SET ID_Status_Troca = ?, Data_Finalizacao_Troca = ?, "
                                       "ID_Resp_Finalizacao = ?, Observacao_Finalizacao = ?, EMail_Enviado_para = ? "
                                       "WHERE ID_Troca = ? AND ID_Status_Troca = 1"),
                        {Value(2), dateTimeValue(*quando), Value(entidade),
                         Value(ctx.text(QStringLiteral("observacao_finalizacao")).left(300)), Value(mail.para.trimmed().left(100)),
                         Value(troca)})
            == 0)
            ctx.refuse(QStringLiteral("A Troca %1 não está Aberta.").arg(troca));
    });
    return ctx.reply().add(QStringLiteral("validar_ok"), QStringLiteral("S"));
}

} // namespace

void registerCommands_Troca(ServerCore &core)
{
    core.commands().add("Geral", "retornar_troca", retornarTroca);
    core.commands().add("Geral", "finalizar_troca", finalizarTroca);
    // The window's two lists read the exchange's entries.
    core.mapProvider(QStringLiteral("dspControle_Trocas_NF_Faturamento"), QStringLiteral("PG_Troca_Item"));
    core.mapProvider(QStringLiteral("dspControle_Trocas_NF_Recebimento"), QStringLiteral("PG_Troca_Item"));
}

} // namespace vx::server
