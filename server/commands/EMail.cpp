// E-mail commands of the general module. Nothing leaves the machine: each message is kept in
// the outbox table VX_EMail_Saida and written as an .eml file (RFC 5322, MIME) to the mail
// folder, where an outside transport or a person can pick it up.
//
// Where the mail folder is: server/core/MailFolder.h.

#include "server/commands/EMail.h"
#include "server/core/MailFolder.h"
#include "server/core/ServerCore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>

namespace vx::server {

namespace {

// A header value on one line: line breaks in client text must not start headers of their own.
QString oneLine(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.trimmed();
}

bool isAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 126 || (c.unicode() < 32 && c != QLatin1Char('\t')))
            return false;
    return true;
}

// RFC 2047 encoded word when the text is not plain ASCII.
QByteArray headerText(const QString &text)
{
    const QString t = oneLine(text);
    if (isAscii(t))
        return t.toLatin1();
    return "=?UTF-8?B?" + t.toUtf8().toBase64() + "?=";
}

// "a@x; b@y" (';' or ',' between addresses) as "a@x, b@y".
QByteArray addressList(const QString &text)
{
    QStringList addresses;
    for (const QString &piece : oneLine(text).split(QRegularExpression(QStringLiteral("[;,]"))))
        if (!piece.trimmed().isEmpty())
            addresses << piece.trimmed();
    return headerText(addresses.join(QStringLiteral(", ")));
}

QByteArray base64Lines(const QByteArray &bytes)
{
    const QByteArray b64 = bytes.toBase64();
    QByteArray out;
    out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

// The attachment's name without any folder, as sent by a Windows or a Unix client.
QString plainFileName(const QString &name)
{
    const QString n = baseFileName(oneLine(name));
    return n.isEmpty() ? QStringLiteral("anexo") : n;
}

QByteArray dispositionFileName(const QString &name)
{
    if (isAscii(name)) {
        QString q = name;
        q.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        return "filename=\"" + q.toLatin1() + '"';
    }
    return "filename*=UTF-8''" + QUrl::toPercentEncoding(name);
}

struct Message {
    QString command;
    qint64 empresa = 0;
    qint64 entidade = 0;
    QString para, copia, copiaOculta, assunto, corpo;
    bool html = false;
    bool forcado = false;
    QString nomeAnexo;
    QByteArray anexo;
    bool temAnexo = false;
    QString caminhoAnexo;
};

QByteArray emlText(const Message &m, qint64 id, const QDateTime &when)
{
    const QByteArray crlf = "\r\n";
    QByteArray out;
    out += "From: vandrelux@localhost" + crlf;
    if (!m.para.trimmed().isEmpty())
        out += "To: " + addressList(m.para) + crlf;
    if (!m.copia.trimmed().isEmpty())
        out += "Cc: " + addressList(m.copia) + crlf;
    if (!m.copiaOculta.trimmed().isEmpty())
        out += "Bcc: " + addressList(m.copiaOculta) + crlf;
    out += "Subject: " + headerText(m.assunto) + crlf;
    out += "Date: " + QLocale::c().toString(when.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")).toLatin1() + " +0000" + crlf;
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@vandrelux.localhost>" + crlf;
    out += "MIME-Version: 1.0" + crlf;
    out += "X-Vandrelux-Comando: " + m.command.toLatin1() + crlf;
    out += "X-Vandrelux-Saida: " + QByteArray::number(id) + crlf;
    out += "X-Vandrelux-Empresa: " + QByteArray::number(m.empresa) + crlf;
    if (m.entidade)
        out += "X-Vandrelux-Entidade: " + QByteArray::number(m.entidade) + crlf;
    if (m.forcado)
        out += "X-Vandrelux-Envio-Forcado: S" + crlf;
    if (!m.caminhoAnexo.trimmed().isEmpty())
        out += "X-Vandrelux-Anexo-Servidor: " + headerText(m.caminhoAnexo) + crlf;

    const QByteArray bodyPart = QByteArray("Content-Type: ") + (m.html ? "text/html" : "text/plain") + "; charset=UTF-8" + crlf
                                + "Content-Transfer-Encoding: base64" + crlf + crlf + base64Lines(m.corpo.toUtf8());
    if (!m.temAnexo)
        return out + bodyPart;

    const QByteArray boundary = "=_vx_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    const QString name = plainFileName(m.nomeAnexo);
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + crlf + crlf;
    out += "--" + boundary + crlf + bodyPart;
    out += "--" + boundary + crlf;
    out += "Content-Type: application/octet-stream; name=\"" + headerText(name).replace('"', "'") + '"' + crlf;
    out += "Content-Transfer-Encoding: base64" + crlf;
    out += "Content-Disposition: attachment; " + dispositionFileName(name) + crlf + crlf;
    out += base64Lines(m.anexo);
    out += "--" + boundary + "--" + crlf;
    return out;
}

// Keeps the message in the outbox and writes its file, both or neither; work runs first in the
// same transaction. Answers the outbox row's id.
qint64 store(CommandContext &ctx, const Message &m, const std::function<void()> &work = {})
{
    const QDateTime when = ctx.serverNow();
    const QString folder = mailFolder(ctx.db());
    const bool existed = QFileInfo(folder).isDir();
    if (!QDir().mkpath(folder))
        ctx.refuse(QStringLiteral("Não foi possível criar a pasta de e-mails \"%1\".").arg(folder));
    // Messages may carry personal data and attachments: the server's user only.
    if (!existed)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QString path;
    qint64 id = 0;
    try {
        ctx.transaction([&] {
            if (work)
                work();
            const NamedValues row = ctx.insert(
                "VX_EMail_Saida",
                {"Comando", "ID_Empresa", "ID_Entidade", "Para", "Copia", "Copia_Oculta", "Assunto", "Corpo", "Formato_HTML",
                 "Envio_Forcado", "Nome_Anexo", "Anexo", "Caminho_Anexo", "Data_Hora_Inclusao"},
                {Value(m.command), Value(m.empresa), m.entidade ? Value(m.entidade) : Value(), Value(m.para), Value(m.copia),
                 Value(m.copiaOculta), Value(m.assunto), Value(m.corpo), Value(m.html ? "S" : "N"), Value(m.forcado ? "S" : "N"),
                 m.temAnexo ? Value(plainFileName(m.nomeAnexo)) : Value(), m.temAnexo ? Value(m.anexo) : Value(),
                 m.caminhoAnexo.trimmed().isEmpty() ? Value() : Value(m.caminhoAnexo.trimmed()), dateTimeValue(when)});
            id = row.empty() ? 0 : row.front().second.toInt();
            path = QDir(folder).filePath(QStringLiteral("%1-%2.eml").arg(id, 8, 10, QLatin1Char('0'))
                                             .arg(QUuid::createUuid().toString(QUuid::Id128).left(12)));
            ctx.execute("UPDATE VX_EMail_Saida SET Arquivo_EML = ? WHERE ID_EMail_Saida = ?", {Value(path), Value(id)});

            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                || file.write(emlText(m, id, when)) < 0 || !file.commit())
            {
                // The folder is the server's business: the client hears of the message's file name only.
                qWarning("Não foi possível gravar a mensagem em \"%s\": %s", qPrintable(path), qPrintable(file.errorString()));
                ctx.refuse(QStringLiteral("Não foi possível gravar a mensagem %1 na pasta de correio do servidor.")
                               .arg(QFileInfo(path).fileName()));
            }
        });
    } catch (...) {
        if (!path.isEmpty())
            QFile::remove(path);
        throw;
    }
    return id;
}

// "email_sender": a message to users of the system, addressed by login.
QString emailSender(CommandContext &ctx)
{
    Message m;
    m.command = ctx.command();
    m.para = ctx.text("toadress_list").trimmed();
    m.copia = ctx.text("tocopy_adress_list").trimmed();
    m.copiaOculta = ctx.text("toblind_copy_adress_list").trimmed();
    m.assunto = ctx.text("subject");
    m.corpo = ctx.text("body_text");
    // Sent through the session's company's account, whichever the request names.
    m.empresa = ctx.hasSession() ? ctx.company() : ctx.wholeIfValid("id_empresa").value_or(0);
    m.forcado = ctx.text("envio_de_email_forcado").trimmed() == QLatin1String("-1");
    if (m.para.isEmpty() && m.copia.isEmpty() && m.copiaOculta.isEmpty())
        ctx.refuse(QStringLiteral("A mensagem não tem destinatário."));
    return ctx.reply().add("id_email", store(ctx, m));
}

// The one server file a client may name as an attachment: an authorised NF-e XML inside the
// "Autorizadas" folder of the NF-e folder of the session's company (of id_empresa without a
// session), the path resolved (no "..", no link leaving the folder) and the file there; empty
// for any other path, which then stays text.
QString xmlAutorizadoAnexo(CommandContext &ctx, const QString &caminho)
{
    if (caminho.isEmpty())
        return {};
    const qint64 empresa = ctx.hasSession() ? ctx.company() : ctx.wholeIfValid("id_empresa").value_or(0);
    const QString pasta = ctx.scalar(QStringLiteral("SELECT NFE_Path_Arquivos_XML FROM FA_Parametro WHERE ID_Empresa = ?"), {Value(empresa)})
                              .toString()
                              .trimmed();
    if (pasta.isEmpty())
        return {};
    const QString autorizadas = QFileInfo(QDir(pasta).filePath(QStringLiteral("Autorizadas"))).canonicalFilePath();
    const QFileInfo arquivo(QDir::fromNativeSeparators(caminho));
    const QString real = arquivo.canonicalFilePath();
    if (autorizadas.isEmpty() || real.isEmpty() || !QFileInfo(real).isFile() || !real.startsWith(autorizadas + QLatin1Char('/')))
        return {};
    return real;
}

// "email_sender_externo": a message to outside addresses, with an optional attachment
// carried as Base64 or named by a path on the server. The server keeps that path with the
// message and reads no file a client names, save an authorised NF-e XML (xmlAutorizadoAnexo).
QString emailSenderExterno(CommandContext &ctx)
{
    Message m;
    m.command = ctx.command();
    m.para = ctx.text("to_adress").trimmed();
    m.assunto = ctx.text("assunto");
    m.corpo = ctx.text("body_text");
    m.html = ctx.text("formato_html").trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
    // Sent through the session's company's account, whichever the request names.
    m.empresa = ctx.hasSession() ? ctx.company() : ctx.wholeIfValid("id_empresa").value_or(0);
    // Sent only in the name of the session's user, whoever the request names.
    m.entidade = ctx.hasSession() ? ctx.user() : ctx.wholeIfValid("id_entidade").value_or(0);
    // A path of the client's machine, kept with the message only as its base name.
    m.caminhoAnexo = baseFileName(ctx.text("path_anexo"));
    if (m.para.isEmpty())
        ctx.refuse(QStringLiteral("A mensagem não tem destinatário."));

    if (ctx.has("anexo_encriptado")) {
        QByteArray b64 = ctx.text("anexo_encriptado").toLatin1();
        b64.replace("\r", "").replace("\n", "").replace(" ", "").replace("\t", "");
        const auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            ctx.refuse(QStringLiteral("O anexo da mensagem não é um texto Base64 válido."));
        m.temAnexo = true;
        m.anexo = *decoded;
        m.nomeAnexo = ctx.text("nome_anexo_encriptado");
    } else if (const QString arquivo = xmlAutorizadoAnexo(ctx, ctx.text("path_anexo").trimmed()); !arquivo.isEmpty()) {
        QFile f(arquivo);
        if (f.open(QIODevice::ReadOnly)) {
            m.temAnexo = true;
            m.anexo = f.readAll();
            m.nomeAnexo = QFileInfo(arquivo).fileName();
        }
    }
    return ctx.reply().add("id_email", store(ctx, m));
}

} // namespace

qint64 Guardar_EMail_Usuarios(CommandContext &ctx, const EMail_Usuarios &mail, const std::function<void()> &work)
{
    Message m;
    m.command = ctx.command();
    m.para = mail.para.trimmed();
    m.copia = mail.copia.trimmed();
    m.copiaOculta = mail.copiaOculta.trimmed();
    m.assunto = mail.assunto;
    m.corpo = mail.corpo;
    m.empresa = mail.empresa;
    return store(ctx, m, work);
}

void registerCommands_EMail(ServerCore &core)
{
    core.commands().add("Geral", "email_sender", emailSender);
    core.commands().add("Geral", "email_sender_externo", emailSenderExterno);
}

} // namespace vx::server
