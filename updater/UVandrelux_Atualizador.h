#pragma once
// The updater: asks the application server which client version is current, brings the
// client executable up to date from the FTP server when it is missing or differs, and starts
// it. The whole run happens in the constructor; a failure it does not report itself is
// thrown with its message, and the client is then not started.

#include "platform/connection/AppServerConnection.h"

#include <QDomDocument>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TVandrelux_Atualizador : public QObject {
public:
    // Opens the connection to host, protocol and port as the settings give them. Tests
    // replace it to reach an in-process server; empty restores the HTTP connection.
    using ConnectionFactory =
        std::function<std::unique_ptr<vx::AppServerConnection>(const QString &host, const QString &protocol, const QString &port)>;
    static void setConnectionFactory(ConnectionFactory factory);
    // Starts a program without waiting for it. Tests record the start instead; empty restores
    // the detached start.
    using ProcessStarter = std::function<void(const QString &program)>;
    static void setProcessStarter(ProcessStarter starter);

    explicit TVandrelux_Atualizador(QObject *AOwner = nullptr);
    ~TVandrelux_Atualizador() override;

    static QString Caminho_Arquivo_Configuracao(); // the workstation settings file
    // Starts the installed client, not waiting and not looking at the outcome.
    static void Iniciar_Cliente();

    QString Servidor_DataSnap_HostName;
    QString Servidor_DataSnap_CommunicationProtocol;
    QString Servidor_DataSnap_Port;
    QString XML_de_Input;  // the last command sent
    QString XML_de_Output; // its reply

private:
    void Ler_Configuracoes_Servidor();
    bool Verificar_Versao_do_Cliente();
    void Atualizar_Cliente();

    // Sends one generic select of the general module; a non-empty reply is loaded into
    // Resultado_XML. Returns the reply.
    QString Executar_Select_Generico(const QString &Sentenca_SQL);
    // The text of the named child of the reply's first "item"; throws when either is missing.
    QString Valor_Resultado(const QString &Elemento) const;

    std::unique_ptr<vx::AppServerConnection> SQLConnection_Servidor_DataSnap;
    QDomDocument Resultado_XML;
};

// The program's run: the updater, or the error box with the failure it did not report.
// Returns the exit code.
int runUpdater();
