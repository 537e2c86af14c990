#pragma once
// Moving one file between the workstation and an FTP server (passive mode, binary). Each
// call opens its own session and closes it whatever happens; the answer is the message to
// show, empty on success. Failures never escape as exceptions.

#include <QString>

// Pasta_Local/Arquivo_Local from Pasta_Remota/Arquivo_Remoto (a blank Pasta_Remota reads from
// the login folder). Pasta_Local is created when missing; an existing file is kept, without
// connecting, unless Sobrescrever.
QString Baixar_Arquivo_FTP(const QString &Usuario, const QString &Senha, const QString &Host, const QString &Pasta_Remota,
                           const QString &Arquivo_Remoto, const QString &Pasta_Local, const QString &Arquivo_Local,
                           int Porta, bool Sobrescrever);
// Arquivo_Local to Pasta_Remota/Arquivo_Remoto, replacing a file of that name. A Pasta_Remota
// that cannot be listed, or lists empty, is created first.
QString Enviar_Arquivo_FTP(const QString &Usuario, const QString &Senha, const QString &Host, const QString &Arquivo_Local,
                           const QString &Pasta_Remota, const QString &Arquivo_Remoto, int Porta);
