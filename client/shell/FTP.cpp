/*
 * Wraps vx::FtpClient in two calls that each connect, move one file and turn a vx::FtpError into a
 * message starting with Erro_Conexao. The client is local to the try block, so it is already
 * destroyed when the handler builds the message. Other exception types are not caught here.
 */
#include "client/shell/FTP.h"

#include "platform/ftp/FtpClient.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Erro_Conexao = QStringLiteral("Erro na Conexão FTP...");

} // namespace

QString Baixar_Arquivo_FTP(const QString &Usuario, const QString &Senha, const QString &Host, const QString &Pasta_Remota,
                           const QString &Arquivo_Remoto, const QString &Pasta_Local, const QString &Arquivo_Local,
                           int Porta, bool Sobrescrever)
{
    const QString destino = QDir(Pasta_Local).filePath(Arquivo_Local);
    if (!QFileInfo::exists(Pasta_Local))
        QDir().mkpath(Pasta_Local); // a folder that cannot be made fails the download below, with its reason
    if (QFileInfo::exists(destino) && !Sobrescrever)
        return QStringLiteral("O arquivo já existe neste local!");
    try {
        vx::FtpClient ftp({Host, Porta, Usuario, Senha});
        ftp.connect();
        ftp.download(Pasta_Remota.trimmed().isEmpty() ? QString() : Pasta_Remota, Arquivo_Remoto, destino);
    } catch (const vx::FtpError &e) {
        return Erro_Conexao + e.message();
    }
    return {};
}

QString Enviar_Arquivo_FTP(const QString &Usuario, const QString &Senha, const QString &Host, const QString &Arquivo_Local,
                           const QString &Pasta_Remota, const QString &Arquivo_Remoto, int Porta)
{
    try {
        vx::FtpClient ftp({Host, Porta, Usuario, Senha});
        ftp.connect();
        const bool comPasta = !Pasta_Remota.trimmed().isEmpty();
        if (comPasta) {
            bool vazia = true;
            // The inner handler keeps a failed listing from reaching the outer one, which would
            // end the upload.
            try {
                vazia = ftp.list(Pasta_Remota).isEmpty();
            } catch (const vx::FtpError &) {
                vazia = true; // a folder that cannot be listed is taken as missing
            }
            // Outside the inner try on purpose of order: if the folder cannot be made, the outer
            // handler returns the reason and the upload is not attempted.
            if (vazia)
                ftp.makeFolder(Pasta_Remota);
        }
        ftp.upload(Arquivo_Local, comPasta ? Pasta_Remota : QString(), Arquivo_Remoto);
    } catch (const vx::FtpError &e) {
        return Erro_Conexao + e.message();
    }
    return {};
}
