// The quality module's certificate commands: the release of a certificate, its deletion (or the
// deletion of a lot's pending entries only) and the link of the pending entries to the
// certificate saved for them. The pending entries (CQ_Certificado_Pendente) are the lots
// delivered against sales-order items that still await their certificate.

#include "server/core/ServerCore.h"

#include <QRegularExpression>

namespace vx::server {

namespace {

constexpr qint64 Status_Liberado = 2;
constexpr qint64 Comportamento_Cadastro_Certificados = 28;

const char *const kSemHabilitacao = "Você não tem Habilitação para acessar este Recurso do Sistema!";

// Workstations sent the release time as "dd/mm/yyyy/ hh:nn:ss" (a separator after the year);
// both that and the plain form are read.
QDateTime dataHoraLiberacao(const CommandContext &ctx, const QString &nome)
{
    QString texto = ctx.text(nome).trimmed();
    texto.replace(QRegularExpression(QStringLiteral("^(\\d{1,2}/\\d{1,2}/\\d{4})/\\s*")), QStringLiteral("\\1 "));
    for (const char *formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy H:m:s", "d/M/yyyy H:m", "d/M/yyyy"}) {
        const QDateTime quando = QDateTime::fromString(texto, QString::fromLatin1(formato));
        if (quando.isValid())
            return quando;
    }
    ctx.refuseValue(nome);
}

// "liberacao_certificado_vandrelux": the certificate becomes released (status 2) by the
// session's user, at the time sent. An unknown or already released certificate is refused.
QString liberarCertificado(CommandContext &ctx)
{
    const qint64 certificado = ctx.whole("id_certificado");
    const qint64 responsavel = ctx.actingUser("id_responsavel_liberacao");
    const QDateTime quando = dataHoraLiberacao(ctx, QStringLiteral("data_liberacao_certificado"));
    ctx.transaction([&] {
        const OpenResult r = ctx.query("SELECT COALESCE(ID_Status_Certificado, 0), ID_Empresa FROM CQ_Certificado WHERE ID_Certificado = ?",
                                       {Value(certificado)});
        if (r.rows.empty())
            ctx.refuse(QStringLiteral("Certificado %1 não cadastrado.").arg(certificado));
        ctx.requireCompany(r.rows[0][1], QStringLiteral("Certificado %1 não cadastrado nesta empresa.").arg(certificado));
        const Value status = r.rows[0][0];
        if (status.toInt() == Status_Liberado)
            ctx.refuse(QStringLiteral("Este Certificado ja foi Liberado!"));
        ctx.execute("UPDATE CQ_Certificado SET ID_Status_Certificado = ?, ID_Responsavel_Liberacao = ?, Data_Liberacao_Certificado = ? "
                    "WHERE ID_Certificado = ?",
                    {Value(Status_Liberado), Value(responsavel), dateTimeValue(quando), Value(certificado)});
    });
    return ctx.acknowledged();
}

// "excluir_certificados_pendentes": with somente_certicado_pendente "S", the pending entries of
// that company, lot, order and item go (the pending list's right); otherwise the certificate
// goes (behaviour 28; never a standard one) and the entries that named it are pending again.
// The rights table makes id_resp_exclusao the session's own user; his rights are checked here
// in the company whose rows change.
QString excluirCertificadosPendentes(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg("id_empresa");
    const QString serie = ctx.text("serie_lote").trimmed();
    const qint64 lote = ctx.whole("id_lote");
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const qint64 item = ctx.whole("id_pedido_venda_item");
    const qint64 certificado = ctx.whole("id_certificado");
    const qint64 responsavel = ctx.whole("id_resp_exclusao");
    const bool somentePendencia = ctx.text("somente_certicado_pendente").trimmed() == QLatin1String("S");

    ctx.transaction([&] {
        if (somentePendencia) {
            if (!holdsMenu(ctx.db(), responsavel, empresa, QStringLiteral("Certificados_Pendentes_de_Cadastro")))
                ctx.refuse(QString::fromUtf8(kSemHabilitacao));
            ctx.execute("DELETE FROM CQ_Certificado_Pendente WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? "
                        "AND ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ?",
                        {Value(empresa), Value(serie), Value(lote), Value(pedido), Value(item)});
            return;
        }
        if (empresa <= 0 || !holdsBehaviour(ctx.db(), responsavel, empresa, Comportamento_Cadastro_Certificados))
            ctx.refuse(QString::fromUtf8(kSemHabilitacao));
        const OpenResult r = ctx.query("SELECT COALESCE(ID_Pedido_Venda, 0), COALESCE(ID_Pedido_Venda_Item, 0) FROM CQ_Certificado "
                                       "WHERE ID_Certificado = ? AND ID_Empresa = ?",
                                       {Value(certificado), Value(empresa)});
        if (r.rows.empty())
            ctx.refuse(QStringLiteral("Certificado %1 não cadastrado.").arg(certificado));
        if (r.rows[0][0].toInt() <= 0 && r.rows[0][1].toInt() <= 0)
            ctx.refuse(QStringLiteral("Certificado Padrão não pode ser excluído"));
        ctx.execute("DELETE FROM CQ_Certificado WHERE ID_Certificado = ?", {Value(certificado)});
        ctx.execute("UPDATE CQ_Certificado_Pendente SET ID_Certificado = NULL WHERE ID_Certificado = ?", {Value(certificado)});
    });
    return ctx.acknowledged();
}

// "atualizar_certificados_pendentes": the pending entries of the company, lot, order and item
// take the newest certificate saved for them; a standard certificate (no order) settles none.
QString atualizarCertificadosPendentes(CommandContext &ctx)
{
    const qint64 empresa = ctx.companyArg("id_empresa");
    const QString serie = ctx.text("serie_lote").trimmed();
    const qint64 lote = ctx.whole("id_lote");
    const qint64 pedido = ctx.whole("id_pedido_venda");
    const qint64 item = ctx.whole("id_pedido_venda_item");
    if (pedido <= 0 || item <= 0)
        return ctx.acknowledged();
    const std::vector<Value> chave{Value(empresa), Value(serie), Value(lote), Value(pedido), Value(item)};
    ctx.transaction([&] {
        const Value certificado = ctx.scalar("SELECT MAX(ID_Certificado) FROM CQ_Certificado WHERE ID_Empresa = ? AND Serie_Lote = ? "
                                             "AND ID_Lote = ? AND ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ?",
                                             chave);
        if (certificado.isNull())
            return;
        std::vector<Value> args{certificado};
        args.insert(args.end(), chave.begin(), chave.end());
        ctx.execute("UPDATE CQ_Certificado_Pendente SET ID_Certificado = ? WHERE ID_Empresa = ? AND Serie_Lote = ? AND ID_Lote = ? "
                    "AND ID_Pedido_Venda = ? AND ID_Pedido_Venda_Item = ?",
                    args);
    });
    return ctx.acknowledged();
}

// "retornar_arvore_certificados": one "certificados" per certificate of the company's lot that
// went with a sales order and an invoice, by number, with the order's customer; the empty
// reply when there is none.
QString retornarArvoreCertificados(CommandContext &ctx)
{
    const OpenResult r = ctx.query(
        "SELECT C.ID_Certificado, C.Dimensoes_Certif, C.ID_Pedido_Venda, C.ID_Pedido_Venda_Item, C.Serie_NF_Saida, C.Numero_NF_Saida,"
        " T.Razao_Social, T.Tipo_de_Pessoa, T.CNPJ_CPF"
        " FROM CQ_Certificado C JOIN VD_Pedido P ON P.ID_Pedido_Venda = C.ID_Pedido_Venda JOIN PG_Terceiro T ON T.ID_Terceiro = P.ID_Terceiro"
        " WHERE C.ID_Empresa = ? AND C.Serie_Lote = ? AND C.ID_Lote = ? AND C.ID_Pedido_Venda > 0 AND C.Numero_NF_Saida > 0"
        " ORDER BY C.ID_Certificado",
        {Value(ctx.readCompany("id_empresa", "CQ_Certificado")), Value(ctx.text("serie_lote").trimmed()), Value(ctx.whole("id_lote"))});
    if (r.rows.empty())
        return {};
    static const char *const filhos[] = {"id_certificado", "dimensoes_certif", "id_pedido_venda", "id_pedido_venda_item", "serie_nf_saida",
                                         "numero_nf_saida", "razao_social", "tipo_de_pessoa", "cnpj_cpf"};
    Reply reply = ctx.reply();
    for (const Row &row : r.rows) {
        reply.open(QStringLiteral("certificados"));
        for (std::size_t i = 0; i < std::size(filhos); ++i)
            reply.add(QString::fromLatin1(filhos[i]), row[i].toString().trimmed());
        reply.close();
    }
    return reply;
}

} // namespace

void registerCommands_Qualidade_Certificados(ServerCore &core)
{
    core.commands().add("SCQ", "liberacao_certificado_vandrelux", liberarCertificado);
    core.commands().add("SCQ", "excluir_certificados_pendentes", excluirCertificadosPendentes);
    core.commands().add("SCQ", "atualizar_certificados_pendentes", atualizarCertificadosPendentes);
    core.commands().add("SCQ", "retornar_arvore_certificados", retornarArvoreCertificados);
}

} // namespace vx::server
