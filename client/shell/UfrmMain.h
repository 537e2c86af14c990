#pragma once
// The main window: it owns the one connection to the application server with its twelve
// module connections, the shared reply document and the login state that every other
// window reads through the global frmMain.

#include "platform/connection/AppServerConnection.h"
#include "platform/system/Timer.h"

#include <QDomDocument>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QStatusBar;
class TConexao_Cliente;
class TfrmAssinaturaEletronica;
struct Item_Menu_Principal;

// One provider connection: the server module that a window's datasets read and write
// through. Connecting checks that the server offers that module.
struct TDCOMConnection {
    QString Name;            // "DCOMConnection_SCE_Srv"
    QString ServerClassName; // "TDSServerModule_SCE"
    QString Module;          // "SCE": the module named to the server
    bool Connected = false;
};

class TfrmMain : public QMainWindow {
public:
    // Opens the connection to host, protocol and port as the settings give them (empty
    // protocol and port mean the defaults). Tests replace it to reach an in-process server.
    using ConnectionFactory =
        std::function<std::unique_ptr<vx::AppServerConnection>(const QString &host, const QString &protocol, const QString &port)>;
    static void setConnectionFactory(ConnectionFactory factory); // empty: the HTTP connection

    // The creation handler: reads the settings (a missing file is thrown, with its message)
    // and connects; a connection problem is remembered and told on the first activation.
    explicit TfrmMain(QWidget *owner = nullptr);
    ~TfrmMain() override;

    // The connection every provider and server method goes through (nullptr when the
    // creation found a connection problem).
    vx::AppServerConnection *Conexao() const { return SQLConnection_Servidor_DataSnap.get(); }

    // Rights check: whether the current user holds the behaviour in the current company.
    // Every call asks the server.
    bool Verificar_Comportamento_Entidade(int ID_Comportamento, bool Mostrar_Mensagem);
    // The Identificador_Serie of a series of the current company ("" when none).
    QString Retornar_Identificador_Serie_NF(int ID_Serie);

    // Shared reply document: callers load a reply, read it and are done before the next command.
    QDomDocument Resultado_XML;

    // Login state.
    int Empresa_Atual = 0;
    QString Nome_Empresa_Atual;
    int Entidade_Atual = 0;
    QString Nome_Entidade_Atual;
    QString Login_Entidade_Atual;
    // Not the password: the opaque credential the server gives with the access data. It goes
    // back to the server where the password would (access data at a change of company,
    // workstation events), and is replaced after a password change.
    QString Senha_Entidade_Atual;
    int ID_Representante_Atual = 0;
    QString ID_dos_Representantes_Vinculados_a_Entidade_Atual;
    int Recurso_Atual = 0; // the user's production resource, 0 when none

    // Copies of workstation settings read by the label, production and shop-floor windows.
    QString Impressora_Etiqueta_Cliente;
    QString Impressora_Etiqueta_Processo;
    QString Diretorio_Importacao_Ordem_de_Producao_Processo;
    QString Diretorio_Exportacao_Ordem_de_Producao_Processo;

    std::unique_ptr<vx::AppServerConnection> SQLConnection_Servidor_DataSnap;
    TDCOMConnection DCOMConnection_Geral_Srv, DCOMConnection_SCE_Srv, DCOMConnection_SCO_Srv, DCOMConnection_SCQ_Srv,
        DCOMConnection_SCT_Srv, DCOMConnection_SFA_Srv, DCOMConnection_SFI_Srv, DCOMConnection_SLF_Srv,
        DCOMConnection_SPR_Srv, DCOMConnection_SPT_Srv, DCOMConnection_SVD_Srv, DCOMConnection_EMail_Srv;

    QString Problemas_de_Conexao_Texto() const { return Problemas_de_Conexao; }
    // The connect and disconnect steps in the order they happened ("+Name" / "-Name").
    const QStringList &Registro_Conexoes() const { return registroConexoes_; }
    bool Programa_Encerrado() const { return programaEncerrado_; }

    // The steps of the start-up and close that tests replace: the login sequence on the
    // first activation (Efetuar_Login), and the refresh of the updater when the window
    // closes (Renovar_Atualizador). The first activation's steps (the connection problem's
    // message, or the login) never run inside themselves: an activation while they run does
    // nothing, whatever the window manager sends; after a login, later activations do nothing,
    // and after a login dialog closed without a valid reply the next one starts it again.
    std::function<void()> Sequencia_de_Login;
    // Asks the window manager to activate the window when it is first shown (tests replace
    // it to stand for a desktop that does not).
    std::function<void()> Pedir_Ativacao;
    // Started when the window is first shown: with no activation by its timeout (no window
    // manager, focus-stealing prevention) the first activation's steps run from it.
    vx::Timer Ativacao_Ausente;
    std::function<void()> Atualizar_Executavel_Atualizador;
    // The pending-approvals refresh, run after the login, after a change of company and on
    // every 800th clock event; empty when there is no approvals window.
    std::function<void()> Atualizar_Assinatura_Eletronica;

    // The pending-approvals form (never shown; its button panel sits on this window's right
    // side); nullptr when no server host is configured.
    TfrmAssinaturaEletronica *frmAssinatura_Eletronica = nullptr;

    // The clock: every event writes the time, the workstation's name and address in the
    // status bar and counts towards the approvals refresh.
    vx::Timer RxClock;
    void RxClockGetTime();
    int Contador_frmMain_Atual() const { return Contador_frmMain; }

    // The status bar's panel (0 to 4) text.
    QString Texto_Painel(int Indice) const;

    // The menu items' handlers: an item of the main menu chosen by its component name (the
    // way a click on it runs), the exit command and the change of company.
    void Executar_Item_Menu(const Item_Menu_Principal &Item);
    void menu_SaidaClick();
    void AlterarEmpresaAtualClick();
    // True when Recurso_Atual names a row of PR_Recurso.
    bool Verificar_Recurso_Valido();

    // The updater in the system folder against the version the server records: true when
    // they are equal (a missing updater reads as version "").
    bool Verificar_Versao_Atualizador();
    // Replaces the updater with the one on the FTP server when the versions differ; the
    // download is kept only when its SHA-256 digest is the one the server publishes. The
    // replaced updater is kept as "<name>_old"; a failed download restores a missing
    // updater from that copy. Nothing is told to the user.
    void Renovar_Atualizador();

    // The login sequence (client/shell/Login.cpp), installed as Sequencia_de_Login. Each step
    // that refuses ends the program (Programa_Encerrado() then tells).
    void Efetuar_Login();
    // True when the server's client version and this executable's differ.
    bool Verificar_Versao_Cliente();
    // The version stamped in an executable, "major.minor.release.build"; "" without one.
    static QString Retornar_Versao_Arquivo(const QString &Arquivo);
    // Access data, company choice and menu; also the change of company.
    void Selecionar_Empresa_e_Menu();
    // Menu visibility, on the actions of the menu bar by their objectName.
    void Ocultar_Menu();
    bool Exibir_Item_Menu(QAction *Item, const QString &Nome);
    // The granted item of that name with every menu above it, from the top-level items.
    bool Exibir_Item_Menu(const QString &Nome);
    bool Verificar_Entidade_Equipamento();
    bool Verificar_Senha_Expirada();
    int Retornar_Recurso_Entidade();
    void Validar_Equipamento();

    // Shows nothing more: closes the main window and ends the application.
    void Encerrar_Programa();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Criar_Janela();
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();
    void Conectar();

    // Runs the pending-approvals refresh unless one is running already (the clock ticks and
    // messages may come while it waits on the server or shows a failure).
    void Atualizar_Aprovacoes();

    QString Problemas_de_Conexao;
    TConexao_Cliente *Conexao_Cliente = nullptr;
    QStatusBar *StatusBar = nullptr;
    QLabel *Paineis[5] = {};
    int Contador_frmMain = 0;
    QStringList registroConexoes_;
    bool programaEncerrado_ = false;
    bool fechado_ = false;
    bool ativacaoTratada_ = false;   // the first activation's steps have started
    bool atualizandoAprovacoes_ = false;
    bool alterandoEmpresa_ = false;
};

extern TfrmMain *frmMain;
