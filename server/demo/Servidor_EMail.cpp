// Demo rows of the e-mail manager that depend on where and when the demo runs: a few days of
// the e-mail server's send log (servidor-email.csv: sender and recipient as the part before
// "@vandrelux.example", empty for the outside customer; subject; days before today; hour)
// with their message files.
//
// The send log stands for the company's e-mail server and is filled here, not by
// "email_sender" (whose outbox is VX_EMail_Saida). Its message files go to the folder
// "servidor-email" inside the mail folder (server/core/MailFolder.h), which becomes the
// companies' Emails_Enviados_e_Recebidos.

#include "server/core/Database.h"
#include "server/core/MailFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QUuid>

namespace vx::server {

namespace {

qint64 chave(const NamedValues &row, const QString &coluna)
{
    for (const auto &[name, v] : row)
        if (name.compare(coluna, Qt::CaseInsensitive) == 0)
            return v.toInt();
    return 0;
}

} // namespace

void createDemo_Servidor_EMail(Database &db)
{
    QFile dados(QStringLiteral(":/demo/servidor-email.csv"));
    if (!dados.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Não foi possível ler os dados de demonstração servidor-email.csv."));
    const QStringList linhas = QString::fromUtf8(dados.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    const QString dominio = QStringLiteral("@vandrelux.example");

    const QString pasta = mailFolder(db) + QStringLiteral("/servidor-email");
    db.execute(QStringLiteral("UPDATE PG_Parametro SET Emails_Enviados_e_Recebidos = ?"), {Value(pasta)});

    const QString externo = QStringLiteral("compras@cliente.example");
    QHash<QString, qint64> enderecos;
    const auto endereco = [&](const QString &texto) {
        if (!enderecos.contains(texto))
            enderecos.insert(texto, chave(db.insertReturning(db.tableName(QStringLiteral("Address")), {QStringLiteral("Address")},
                                                             {Value(texto)}),
                                          QStringLiteral("AddressID")));
        return enderecos.value(texto);
    };
    const QDateTime agora = QDateTime::currentDateTime();
    for (const QString &linha : linhas) {
        const QStringList m = linha.trimmed().split(QLatin1Char(';'));
        if (m.size() != 5)
            throw DatabaseError(QStringLiteral("servidor-email.csv: linha inválida \"%1\".").arg(linha.trimmed()));
        const QString assunto = m[2];
        const QString de = m[0].isEmpty() ? externo : m[0] + dominio;
        const QString para = m[1].isEmpty() ? externo : m[1] + dominio;
        const QDateTime quando(agora.date().addDays(-m[3].toInt()), QTime(m[4].toInt(), 0));
        const QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        const qint64 mensagem = chave(
            db.insertReturning(db.tableName(QStringLiteral("MessageDetails")),
                               {QStringLiteral("Subject"), QStringLiteral("NumberOfAttachments"), QStringLiteral("MessageGUID")},
                               {Value(assunto), Value(qint64(0)), Value(guid)}),
            QStringLiteral("MessageID"));
        const qint64 log = chave(
            db.insertReturning(db.tableName(QStringLiteral("SendLog")),
                               {QStringLiteral("MessageID"), QStringLiteral("SenderAddressID"), QStringLiteral("DateTime")},
                               {Value(mensagem), Value(endereco(de)), Value(quando.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))}),
            QStringLiteral("SendLogID"));
        const qint64 destinatario = chave(db.insertReturning(db.tableName(QStringLiteral("Recipient")),
                                                             {QStringLiteral("RecipientAddressID")}, {Value(endereco(para))}),
                                          QStringLiteral("RecipientID"));
        db.execute(QStringLiteral("INSERT INTO SendLogRecipient (SendLogID, RecipientID) VALUES (?, ?)"),
                   {Value(log), Value(destinatario)});

        // The message file, as the e-mail server keeps it: one folder per day.
        QString nome = guid;
        nome.remove(QLatin1Char('-')).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        const QString dia = pasta + QLatin1Char('/') + quando.date().toString(QStringLiteral("yyyy-MM")) + QLatin1Char('/')
                            + quando.date().toString(QStringLiteral("dd"));
        if (!QDir().mkpath(dia))
            continue; // the demo rows stay usable; opening the message then says it was not found
        QSaveFile arquivo(dia + QStringLiteral("/o") + nome + QStringLiteral(".MSG"));
        if (!arquivo.open(QIODevice::WriteOnly))
            continue;
        const QString texto =
            QStringLiteral("From: %1\r\nTo: %2\r\nSubject: %3\r\nDate: %4\r\nMIME-Version: 1.0\r\n"
                           "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
                           "Mensagem de demonstração: %3\r\n")
                .arg(de, para, assunto,
                     QLocale::c().toString(quando, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss")) + QStringLiteral(" -0300"));
        arquivo.write(texto.toUtf8());
        arquivo.commit();
    }
}

} // namespace vx::server
