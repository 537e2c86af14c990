#include "client/shell/UfrmMain.h"

#include "client/shell/Conexao_Cliente.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/XML_Comandos.h"

#include "platform/connection/HttpConnection.h"
#include "platform/widgets/Dialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>

TfrmMain *frmMain = nullptr;

namespace {

TfrmMain::ConnectionFactory &connectionFactory()
{
    static TfrmMain::ConnectionFactory factory;
    return factory;
}

// The HTTP connection of the settings. The original's default protocol ("tcp/ip") and
// "http" are served by it; any other protocol cannot be.
std::unique_ptr<vx::AppServerConnection> httpConnection(const QString &host, const QString &protocol, const QString &port)
{
    const QString p = protocol.trimmed().toLower();
    if (!p.isEmpty() && p != QLatin1String("tcp/ip") && p != QLatin1String("http"))
        throw vx::ConnectionError(QStringLiteral("Protocolo de comunicação não suportado: %1").arg(protocol));
    bool ok = true;
    const int porta = port.trimmed().isEmpty() ? 211 : port.trimmed().toInt(&ok);
    if (!ok || porta <= 0 || porta > 65535)
        throw vx::ConnectionError(QStringLiteral("Porta inválida: %1").arg(port));
    return std::make_unique<vx::HttpConnection>(host, porta);
}

TDCOMConnection componente(const char *module)
{
    const QString m = QLatin1String(module);
    const QString classe = m == QLatin1String("EMail") ? QStringLiteral("Email") : m;
    return {QStringLiteral("DCOMConnection_%1_Srv").arg(m), QStringLiteral("TDSServerModule_%1").arg(classe), m, false};
}

} // namespace

void TfrmMain::setConnectionFactory(ConnectionFactory factory)
{
    connectionFactory() = std::move(factory);
}

TfrmMain::TfrmMain(QWidget *owner)
    : QMainWindow(owner), DCOMConnection_Geral_Srv(componente("Geral")), DCOMConnection_SCE_Srv(componente("SCE")),
      DCOMConnection_SCO_Srv(componente("SCO")), DCOMConnection_SCQ_Srv(componente("SCQ")),
      DCOMConnection_SCT_Srv(componente("SCT")), DCOMConnection_SFA_Srv(componente("SFA")),
      DCOMConnection_SFI_Srv(componente("SFI")), DCOMConnection_SLF_Srv(componente("SLF")),
      DCOMConnection_SPR_Srv(componente("SPR")), DCOMConnection_SPT_Srv(componente("SPT")),
      DCOMConnection_SVD_Srv(componente("SVD")), DCOMConnection_EMail_Srv(componente("EMail"))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Sistema Vandrelux"));
    Sequencia_de_Login = [this] { Efetuar_Login(); };
    frmMain = this;
    try {
        FormCreate();
    } catch (...) {
        frmMain = nullptr;
        throw;
    }
}

TfrmMain::~TfrmMain()
{
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::FormCreate()
{
    Problemas_de_Conexao.clear();
    Conexao_Cliente = new TConexao_Cliente(this);
    if (Conexao_Cliente->Servidor_DataSnap_HostName.isEmpty()) {
        Problemas_de_Conexao =
            QStringLiteral("Faltam informações na seção SERVIDOR_DATASNAP no arquivo de parâmetros do Sistema!!!");
        return;
    }
    Empresa_Atual = 0;
    Nome_Empresa_Atual.clear();
    Entidade_Atual = 0;
    Nome_Entidade_Atual.clear();
    Login_Entidade_Atual.clear();
    Senha_Entidade_Atual.clear();
    ID_Representante_Atual = 0;
    ID_dos_Representantes_Vinculados_a_Entidade_Atual.clear();
    Recurso_Atual = 0;
    Impressora_Etiqueta_Cliente = Conexao_Cliente->Impressora_Etiqueta_Cliente;
    Impressora_Etiqueta_Processo = Conexao_Cliente->Impressora_Etiqueta_Processo;
    Diretorio_Importacao_Ordem_de_Producao_Processo = Conexao_Cliente->Diretorio_Importacao_Ordem_de_Producao_Processo;
    Diretorio_Exportacao_Ordem_de_Producao_Processo = Conexao_Cliente->Diretorio_Exportacao_Ordem_de_Producao_Processo;
    Resultado_XML = QDomDocument();
    try {
        Conectar();
    } catch (const std::exception &) {
        // The failure itself is not shown: the user gets the one message on activation.
        Problemas_de_Conexao = QStringLiteral("Ocorreram problemas de conexão do SQLConnection com o Servidor DataSnap!!!");
    }
}

void TfrmMain::Conectar()
{
    SQLConnection_Servidor_DataSnap.reset();
    const ConnectionFactory &factory = connectionFactory();
    SQLConnection_Servidor_DataSnap =
        factory ? factory(Conexao_Cliente->Servidor_DataSnap_HostName, Conexao_Cliente->Servidor_DataSnap_CommunicationProtocol,
                          Conexao_Cliente->Servidor_DataSnap_Port)
                : httpConnection(Conexao_Cliente->Servidor_DataSnap_HostName,
                                 Conexao_Cliente->Servidor_DataSnap_CommunicationProtocol,
                                 Conexao_Cliente->Servidor_DataSnap_Port);
    SQLConnection_Servidor_DataSnap->ping();
    for (TDCOMConnection *c : {&DCOMConnection_Geral_Srv, &DCOMConnection_SCE_Srv, &DCOMConnection_SCO_Srv,
                               &DCOMConnection_SCQ_Srv, &DCOMConnection_SCT_Srv, &DCOMConnection_SFA_Srv,
                               &DCOMConnection_SFI_Srv, &DCOMConnection_SLF_Srv, &DCOMConnection_SPR_Srv,
                               &DCOMConnection_SPT_Srv, &DCOMConnection_SVD_Srv, &DCOMConnection_EMail_Srv}) {
        if (!SQLConnection_Servidor_DataSnap->offersModule(c->Module))
            throw vx::ConnectionError(QStringLiteral("O servidor não oferece %1.").arg(c->ServerClassName));
        c->Connected = true;
        registroConexoes_ << QLatin1Char('+') + c->Name;
    }
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

void TfrmMain::FormShow()
{
    // The status bar and its panels belong to the main window's own layout.
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfrmMain::FormActivate()
{
    if (programaEncerrado_)
        return;
    if (!Problemas_de_Conexao.isEmpty()) {
        vx::information(Problemas_de_Conexao);
        Encerrar_Programa();
        return;
    }
    if (Entidade_Atual == 0 && Sequencia_de_Login)
        Sequencia_de_Login();
}

void TfrmMain::Encerrar_Programa()
{
    programaEncerrado_ = true;
    close();
    QCoreApplication::exit(0);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmMain::FormClose()
{
    if (fechado_ || !Problemas_de_Conexao.isEmpty())
        return;
    fechado_ = true;
    if (Atualizar_Executavel_Atualizador)
        Atualizar_Executavel_Atualizador();
    Resultado_XML.clear();
    delete Conexao_Cliente;
    Conexao_Cliente = nullptr;
    for (TDCOMConnection *c : {&DCOMConnection_Geral_Srv, &DCOMConnection_SCE_Srv, &DCOMConnection_SCO_Srv,
                               &DCOMConnection_SCQ_Srv, &DCOMConnection_SVD_Srv, &DCOMConnection_SPT_Srv,
                               &DCOMConnection_SPR_Srv, &DCOMConnection_SFA_Srv, &DCOMConnection_SFI_Srv,
                               &DCOMConnection_SLF_Srv, &DCOMConnection_SCT_Srv, &DCOMConnection_EMail_Srv}) {
        c->Connected = false;
        registroConexoes_ << QLatin1Char('-') + c->Name;
    }
}

bool TfrmMain::Verificar_Comportamento_Entidade(int ID_Comportamento, bool Mostrar_Mensagem)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("validar_comportamento_entidade"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_comportamento"), QString::number(ID_Comportamento));
    const QString resposta = Enviar_Comando_Geral(Texto_Comando_XML(comando));
    if (resposta.isEmpty()) {
        if (Mostrar_Mensagem)
            vx::information(QStringLiteral("Objeto Geral_COM não retornou valores, verifique junto ao Administrador !"));
        return false;
    }
    Carregar_XML(Resultado_XML, resposta);
    const QDomElement ok = Resultado_XML.documentElement().firstChildElement(QStringLiteral("validar_ok"));
    // A reply without "validar_ok" (a refusal of the server) is the cautious answer: no.
    if (ok.isNull() || ok.text() == QLatin1String("N")) {
        if (Mostrar_Mensagem)
            vx::information(QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!"));
        return false;
    }
    return true;
}

QString TfrmMain::Retornar_Identificador_Serie_NF(int ID_Serie)
{
    return Select_Generico_Valor_SFA(QStringLiteral("Select Identificador_Serie  From PG_Serie  Where ID_Empresa = %1   and ID_Serie = %2")
                                         .arg(Empresa_Atual)
                                         .arg(ID_Serie));
}
