#pragma once
// The workstation settings read from "Vandrelux_Cliente.ini" in the system folder. Every
// key is read as text; a missing section or key is the empty text; nothing is validated.

#include <QObject>
#include <QString>

class TConexao_Cliente : public QObject {
public:
    // Reads the settings file; throws when it does not exist, with the message
    // 'O arquivo "<full path>" não existe !!!'.
    explicit TConexao_Cliente(QObject *owner = nullptr);

    static QString Caminho_Arquivo(); // the file's full path

    QString Servidor_DataSnap_HostName;
    QString Servidor_DataSnap_CommunicationProtocol;
    QString Servidor_DataSnap_Port;
    QString Impressora_Etiqueta_Cliente;
    QString Impressora_Etiqueta_Processo;
    QString Diretorio_Importacao_Ordem_de_Producao_Processo;
    QString Diretorio_Exportacao_Ordem_de_Producao_Processo;
};
