/*
 * Runs the client's main window from start-up to shutdown: it reads the settings, connects to the
 * server, starts the login on activation, opens the windows of the menu and, on closing, refreshes
 * the updater and ends the session. A missing host or a failed connection is kept as text in
 * Problemas_de_Conexao, which the first activation shows before it ends the program. Flags such as
 * ativacaoTratada_, fechado_ and programaEncerrado_ keep events from repeating these steps. One
 * clock timer drives both the status panels and the periodic refresh of approvals.
 */
#include "client/shell/UfrmMain.h"

#include "client/shell/Conexao_Cliente.h"
#include "client/shell/Consultas.h"
#include "client/shell/Equipamento.h"
#include "client/shell/Menu_Principal.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmAssinatura_Eletronica.h"
#include "client/shell/UfrmSelecionar_Arquivos.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/files/IniFile.h"
#include "platform/ftp/FtpClient.h"
#include "platform/system/Clock.h"
#include "platform/update/ExecutableUpdate.h"
#include "platform/update/ServerConnection.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScopeGuard>
#include <QStatusBar>

#include <filesystem>

// Set by the constructor before FormCreate runs, so code outside the class can already reach the
// window during its start-up. The destructor clears it.
TfrmMain *frmMain = nullptr;

namespace {

// The factory is a function-local static, built on first use, so it can be set before a window
// exists and does not depend on the initialization order of globals. Left empty, Conectar uses
// vx::openServerConnection.
TfrmMain::ConnectionFactory &connectionFactory()
{
    static TfrmMain::ConnectionFactory factory;
    return factory;
}

// The window's background: a steel coil and the system's name, drawn here so the client
// ships no image files. Centred on a plain gradient whatever the window's size.
class TImagem_Fundo : public QWidget {
public:
    explicit TImagem_Fundo(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("Image1")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fundo(0, 0, 0, height());
        fundo.setColorAt(0, QColor(0xe8, 0xec, 0xf0));
        fundo.setColorAt(1, QColor(0xb8, 0xc2, 0xcc));
        p.fillRect(rect(), fundo);

        // The coil sits 40 pixels above the middle to leave room for the two lines of text. A
        // widget of 1000 by 600 gets a centre of (500, 260) and a radius of 600 * 0.22 = 132.
        const QPointF centro(width() / 2.0, height() / 2.0 - 40);
        const qreal raio = qMin(width(), height()) * 0.22;
        // The coil seen from its side: an outer roll, the wound layers and the eye.
        QRadialGradient aco(centro, raio);
        aco.setColorAt(0.0, QColor(0x9a, 0xa4, 0xae));
        aco.setColorAt(0.8, QColor(0x6b, 0x76, 0x82));
        aco.setColorAt(1.0, QColor(0x44, 0x4c, 0x56));
        p.setPen(QPen(QColor(0x33, 0x3a, 0x42), 2));
        p.setBrush(aco);
        p.drawEllipse(centro, raio, raio);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xc8, 0xd0, 0xd8, 140), 1));
        // The rings start just outside the eye, which is drawn afterwards with 0.38 of the radius,
        // and stop short of the outline.
        for (qreal r = raio * 0.42; r < raio * 0.98; r += raio * 0.035)
            p.drawEllipse(centro, r, r);
        p.setPen(QPen(QColor(0x33, 0x3a, 0x42), 2));
        p.setBrush(QColor(0xe8, 0xec, 0xf0));
        p.drawEllipse(centro, raio * 0.38, raio * 0.38);

        QFont titulo(QStringLiteral("Times New Roman"));
        // The title grows with the coil but never drops below 18 points: a radius of 132 gives
        // about 42 points, and the floor takes over below a radius of 56.25.
        titulo.setPointSizeF(qMax<qreal>(18, raio * 0.32));
        titulo.setBold(true);
        p.setFont(titulo);
        p.setPen(QColor(0x1f, 0x3a, 0x5f));
        const QRectF texto(0, centro.y() + raio + 10, width(), raio * 0.5);
        p.drawText(texto, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Vandrelux"));
        QFont sub = titulo;
        sub.setBold(false);
        sub.setPointSizeF(titulo.pointSizeF() * 0.4);
        p.setFont(sub);
        p.setPen(QColor(0x3a, 0x4a, 0x5a));
        p.drawText(texto.translated(0, texto.height()), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("Aços Planos — Sistema de Gestão"));
    }
};

const QString Texto_Sem_NFe = QStringLiteral("A empresa atual não faz a emissão de Notas Fiscais Eletrônicas!");

// "Campo=valor;..." of the menu table as the window's properties.
void Definir_Campos(QWidget &janela, const QString &campos)
{
    for (const QString &par : campos.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString nome = par.section(QLatin1Char('='), 0, 0);
        // Everything after the first "=" is the value, so "A=b=c" sets property A to "b=c".
        const QString texto = par.section(QLatin1Char('='), 1);
        bool inteiro = false;
        const int numero = texto.toInt(&inteiro);
        // The property's type follows the text: exactly "true" or "false" becomes a bool, text
        // that parses completely as an integer becomes an int, and anything else stays a string.
        // "A=3;B=true;C=x1" thus sets the int 3, the bool true and the string "x1".
        QVariant valor = texto;
        if (texto == QLatin1String("true") || texto == QLatin1String("false"))
            valor = texto == QLatin1String("true");
        else if (inteiro)
            valor = numero;
        janela.setProperty(nome.toUtf8().constData(), valor);
    }
}

// The fixed values an EDI window of one customer gets: its trade name, and from the
// installation's settings (section EDI of the settings file) the root of its CNPJ and the
// pattern of its downloaded files (a folder set without a mask offers every file of it).
void Definir_Cliente_EDI(QWidget &janela, const QString &classe, const QString &nomeFantasia)
{
    const vx::IniFile ini(vx::systemPath(QStringLiteral("Vandrelux_Cliente.ini")));
    const QString raiz = ini.value(QStringLiteral("EDI"), QStringLiteral("Raiz_CNPJ_") + nomeFantasia);
    janela.setProperty("Nome_Fantasia_do_Cliente_Fornecedor", nomeFantasia);
    // The same CNPJ root goes to a different property by window class: the interpretation window
    // takes it as the transmitter's code, the others as the customer's number.
    if (classe == QLatin1String("TfrmEDI_Interpretacao_de_Arquivos")) {
        QString pasta = ini.value(QStringLiteral("EDI"), QStringLiteral("Pasta_Arquivos_") + nomeFantasia);
        if (!pasta.isEmpty() && !TfrmSelecionar_Arquivo::Termina_em_Mascara(pasta))
            pasta += pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')) ? QStringLiteral("*.*") : QStringLiteral("/*.*");
        janela.setProperty("Path_Arquivos_para_Interpretacao", pasta);
        janela.setProperty("Arquivo_Eletronico_Codigo_do_Transmissor", raiz);
    } else {
        janela.setProperty("CNPJ_CPF_do_Cliente_Fornecedor", raiz);
    }
}

// "<folder>/Vandrelux_Atualizador<sufixo>[.exe]" beside the installed updater.
QString Com_Sufixo(const QString &caminho, const QString &sufixo)
{
    // The suffix goes before a trailing ".exe" of any letter case: "C:/app/upd.exe" with "_new"
    // gives "C:/app/upd_new.exe". A name without that ending gets the suffix at its end.
    const int ponto = caminho.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? caminho.size() - 4 : caminho.size();
    return caminho.left(ponto) + sufixo + caminho.mid(ponto);
}

// Read and execute for everybody, write for the owner only. Renovar_Atualizador sets it on an
// updater brought back from its kept copy, so that it can be started.
constexpr QFileDevice::Permissions Executavel = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser
                                                | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::ExeOther;

TDCOMConnection componente(const char *module)
{
    const QString m = QLatin1String(module);
    // The server class spells this one module "Email", while its component name and module name
    // keep "EMail". The other modules use one spelling throughout: "SCE" gives
    // DCOMConnection_SCE_Srv and TDSServerModule_SCE. Each entry starts as not connected.
    const QString classe = m == QLatin1String("EMail") ? QStringLiteral("Email") : m;
    return {QStringLiteral("DCOMConnection_%1_Srv").arg(m), QStringLiteral("TDSServerModule_%1").arg(classe), m, false};
}

} // namespace

// Must be called before the window is built, since the constructor connects through FormCreate and
// a factory set later does not affect that connection.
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
    // These steps are kept as callable members, so each can be replaced or emptied; the places
    // that run them test them first.
    Sequencia_de_Login = [this] { Efetuar_Login(); };
    Atualizar_Executavel_Atualizador = [this] { Renovar_Atualizador(); };
    Pedir_Ativacao = [this] { activateWindow(); };
    Criar_Janela();
    frmMain = this;
    try {
        FormCreate();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the global
        // pointer has to be cleared here or it would be left dangling.
        frmMain = nullptr;
        throw;
    }
}

TfrmMain::~TfrmMain()
{
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::Criar_Janela()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    auto *fundo = new TImagem_Fundo(this);
    auto *layout = new QHBoxLayout(fundo);
    layout->setContentsMargins(8, 8, 8, 8);
    // The stretch takes up the free width, so the panel of signature buttons that FormCreate adds
    // to this layout later ends up at the right edge.
    layout->addStretch();
    setCentralWidget(fundo);

    menuBar()->setObjectName(QStringLiteral("Menu_Sistema"));
    Montar_Menu_Principal(*menuBar(), [this](const Item_Menu_Principal &item) {
        // Qt does not support exceptions leaving a slot, so a failure while opening a window has
        // to be caught around the whole menu action.
        vx::guarded([this, &item] { Executar_Item_Menu(item); });
    });

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    QFont fonte(QStringLiteral("Times New Roman"));
    fonte.setBold(true);
    StatusBar->setFont(fonte);
    const struct {
        int largura;
        const char *texto;
    } paineis[] = {{420, ""}, {30, ""}, {100, "Relógio"}, {200, "Maquina:"}, {100, "IP:"}};
    for (int i = 0; i < 5; ++i) {
        Paineis[i] = new QLabel(QString::fromUtf8(paineis[i].texto));
        Paineis[i]->setObjectName(QStringLiteral("StatusBar_Painel%1").arg(i + 1));
        // Each panel is at least its width and as wide as its text; the first gives up what the
        // others need, so the workstation's address is never cut.
        if (i < 4)
            Paineis[i]->setMinimumWidth(i == 0 ? 0 : paineis[i].largura);
        Paineis[i]->setFrameShape(QFrame::Panel);
        Paineis[i]->setFrameShadow(QFrame::Sunken);
        if (i == 2)
            Paineis[i]->setAlignment(Qt::AlignCenter);
        StatusBar->addWidget(Paineis[i], i == 0 ? 1 : 0);
    }
    setStatusBar(StatusBar);
    // The client area keeps its size; the menu bar comes on top of it.
    setFixedSize(1036, 643 + menuBar()->sizeHint().height());

    // A tick comes more than twice a second, so the clock display does not skip seconds. The same
    // ticks are counted for the refresh of approvals, so changing the interval also changes that
    // period.
    RxClock.setInterval(450);
    RxClock.onTimeout([this] { vx::guarded([this] { RxClockGetTime(); }); });
    RxClock.start();

    // Covers an activation event that does not arrive: showEvent starts this timer and
    // FormActivate stops it. If no activation comes within 1.5 seconds, the timer runs the same
    // start-up step, and ativacaoTratada_ keeps a late event from running it twice.
    Ativacao_Ausente.setSingleShot(true);
    Ativacao_Ausente.setInterval(1500);
    Ativacao_Ausente.onTimeout([this] { vx::guarded([this] { FormActivate(); }); });
}

QString TfrmMain::Texto_Painel(int Indice) const
{
    // Valid indexes are 0 to 4, while the object names count from 1: StatusBar_Painel1 is index 0.
    // Any other index gives an empty text.
    return Indice >= 0 && Indice < 5 ? Paineis[Indice]->text() : QString();
}

void TfrmMain::FormCreate()
{
    Problemas_de_Conexao.clear();
    Conexao_Cliente = new TConexao_Cliente(this);
    // Without a host name no connection is tried and no signature window is created; the text
    // waits for FormActivate, which shows it and ends the program.
    if (Conexao_Cliente->Servidor_DataSnap_HostName.isEmpty()) {
        Problemas_de_Conexao =
            QStringLiteral("Faltam informações na seção SERVIDOR_DATASNAP no arquivo de parâmetros do Sistema!!!");
        return;
    }
    Empresa_Atual = 0;
    Nome_Empresa_Atual.clear();
    // Zero means that nobody is logged in. FormActivate starts the login on that value, and the
    // clock asks for no approvals while it lasts.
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
    frmAssinatura_Eletronica = new TfrmAssinaturaEletronica(this);
    // Adding the panel to this layout makes it a child of the main window's background, no longer
    // of the signature window. That is why FormClose deletes the two separately.
    if (QWidget *painel = frmAssinatura_Eletronica->Painel_Botoes())
        centralWidget()->layout()->addWidget(painel);
    Atualizar_Assinatura_Eletronica = [this] {
        if (frmAssinatura_Eletronica)
            frmAssinatura_Eletronica->Atualizar_Assinatura_Eletronica();
    };
    try {
        Conectar();
    } catch (const std::exception &) {
        // The failure itself is not shown: the user gets the one message on activation.
        Problemas_de_Conexao = QStringLiteral("Ocorreram problemas de conexão do SQLConnection com o Servidor DataSnap!!!");
    }
}

void TfrmMain::Conectar()
{
    // The previous connection is dropped before the new one is opened, so a failed opening leaves
    // the member empty instead of pointing to an outdated connection.
    SQLConnection_Servidor_DataSnap.reset();
    const ConnectionFactory &factory = connectionFactory();
    SQLConnection_Servidor_DataSnap =
        factory ? factory(Conexao_Cliente->Servidor_DataSnap_HostName, Conexao_Cliente->Servidor_DataSnap_CommunicationProtocol,
                          Conexao_Cliente->Servidor_DataSnap_Port)
                : vx::openServerConnection(Conexao_Cliente->Servidor_DataSnap_HostName,
                                            Conexao_Cliente->Servidor_DataSnap_CommunicationProtocol,
                                            Conexao_Cliente->Servidor_DataSnap_Port);
    // Done before the loop, so a failure here leaves no module newly marked as connected.
    SQLConnection_Servidor_DataSnap->ping();
    for (TDCOMConnection *c : {&DCOMConnection_Geral_Srv, &DCOMConnection_SCE_Srv, &DCOMConnection_SCO_Srv,
                               &DCOMConnection_SCQ_Srv, &DCOMConnection_SCT_Srv, &DCOMConnection_SFA_Srv,
                               &DCOMConnection_SFI_Srv, &DCOMConnection_SLF_Srv, &DCOMConnection_SPR_Srv,
                               &DCOMConnection_SPT_Srv, &DCOMConnection_SVD_Srv, &DCOMConnection_EMail_Srv}) {
        // One absent module fails the whole start-up: the exception reaches FormCreate, which
        // replaces it with the general connection message. Modules earlier in the list stay
        // marked; if SCO is absent, Geral and SCE have already been set to connected and recorded.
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
    if (!ativacaoTratada_ && !Ativacao_Ausente.isActive()) {
        // The timer starts before activation is requested, because that request may lead straight
        // to FormActivate, which stops it. In the reverse order the timer could be left running
        // after the activation was handled.
        Ativacao_Ausente.start();
        if (Pedir_Ativacao)
            Pedir_Ativacao();
    }
}

// The second panel starts with a minimum width of 30 and gets 250 only when start-up left no
// problem text.
void TfrmMain::FormShow()
{
    if (Problemas_de_Conexao.isEmpty())
        Paineis[1]->setMinimumWidth(250);
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A failure (server not answering) is shown here: nothing may leave an event handler.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        vx::guarded([this] { FormActivate(); });
}

void TfrmMain::FormActivate()
{
    Ativacao_Ausente.stop();
    if (programaEncerrado_ || ativacaoTratada_)
        return;
    // Set before the message or the login dialog opens: a modal window takes the activation away
    // and gives it back on closing, which calls this method again.
    ativacaoTratada_ = true;
    if (!Problemas_de_Conexao.isEmpty()) {
        vx::information(Problemas_de_Conexao);
        Encerrar_Programa();
        return;
    }
    if (Entidade_Atual == 0 && Sequencia_de_Login) {
        Sequencia_de_Login();
        // The login dialog closed without a valid reply: nobody is logged in and the program
        // goes on, so the next activation starts the sequence again. Activations that arrive
        // while it runs still start nothing.
        if (Entidade_Atual == 0 && !programaEncerrado_)
            ativacaoTratada_ = false;
    }
}

void TfrmMain::Encerrar_Programa()
{
    // Must be set before close(), because closeEvent leads to FormClose, which reads it to skip
    // the updater's refresh. The explicit exit afterwards ends the event loop even if other
    // windows are still open.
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
    // The clean-up below runs once at most, and not at all when start-up left a problem text.
    if (fechado_ || !Problemas_de_Conexao.isEmpty())
        return;
    fechado_ = true;
    RxClock.stop();
    if (frmAssinatura_Eletronica) {
        // The callback is emptied first, so no refresh can reach a window being deleted. The
        // button panel goes before the signature window because its pointer is obtained from that
        // window.
        Atualizar_Assinatura_Eletronica = nullptr;
        delete frmAssinatura_Eletronica->Painel_Botoes();
        delete frmAssinatura_Eletronica;
        frmAssinatura_Eletronica = nullptr;
    }
    // A program ended by a refused start-up or login step makes no further server call.
    if (!programaEncerrado_ && Atualizar_Executavel_Atualizador)
        Atualizar_Executavel_Atualizador();
    Resultado_XML.clear();
    // The session ends with the program (after the updater's refresh, which still reads).
    if (SQLConnection_Servidor_DataSnap && !SQLConnection_Servidor_DataSnap->sessionCredential().isEmpty()) {
        try {
            SQLConnection_Servidor_DataSnap->endSession();
        } catch (const vx::ConnectionError &) {
            // A server gone by now cannot be told; the session then ends by its idle limit.
        }
    }
    delete Conexao_Cliente;
    Conexao_Cliente = nullptr;
    // The order differs from the one in Conectar: after SCQ come SVD, SPT and SPR here, and SCT
    // moves to just before EMail. registroConexoes_ records it with "-" entries, against the "+"
    // entries of connecting.
    for (TDCOMConnection *c : {&DCOMConnection_Geral_Srv, &DCOMConnection_SCE_Srv, &DCOMConnection_SCO_Srv,
                               &DCOMConnection_SCQ_Srv, &DCOMConnection_SVD_Srv, &DCOMConnection_SPT_Srv,
                               &DCOMConnection_SPR_Srv, &DCOMConnection_SFA_Srv, &DCOMConnection_SFI_Srv,
                               &DCOMConnection_SLF_Srv, &DCOMConnection_SCT_Srv, &DCOMConnection_EMail_Srv}) {
        c->Connected = false;
        registroConexoes_ << QLatin1Char('-') + c->Name;
    }
}

// Asks the server whether the current entity has the given behaviour in the current company. A
// non-empty reply replaces Resultado_XML, so callers must first read whatever they still need from
// an earlier one. An empty reply, a missing "validar_ok" and "N" all give false, and any other
// text gives true; Mostrar_Mensagem decides only whether the user is told.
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

// The series is looked up within the current company, so the result depends on Empresa_Atual at
// the time of the call. Company 2 and series 5 give "ID_Empresa = 2 and ID_Serie = 5".
QString TfrmMain::Retornar_Identificador_Serie_NF(int ID_Serie)
{
    return Select_Generico_Valor_SFA(QStringLiteral("Select Identificador_Serie  From PG_Serie  Where ID_Empresa = %1   and ID_Serie = %2")
                                         .arg(Empresa_Atual)
                                         .arg(ID_Serie));
}

void TfrmMain::RxClockGetTime()
{
    Paineis[2]->setText(vx::now().toString(QStringLiteral("hh:mm:ss")));
    Paineis[3]->setText(QStringLiteral("Máquina: ") + Retornar_Nome_Computador());
    Paineis[4]->setText(QStringLiteral("Endereço IP: ") + Retornar_Endereco_IP());
    // With a tick every 450 ms, 800 ticks make 360 seconds, so approvals are refreshed about every
    // six minutes. The counter also restarts when nobody is logged in, so the first refresh after
    // a login can come sooner than that.
    if (++Contador_frmMain >= 800) {
        Contador_frmMain = 0;
        // Before the login there is no session to ask with, and nothing is pending for nobody.
        if (Entidade_Atual != 0)
            Atualizar_Aprovacoes();
    }
}

void TfrmMain::Atualizar_Aprovacoes()
{
    // Should a refresh let events run, a clock tick could arrive inside it; the flag stops that
    // tick from starting a second one. The scope guard resets the flag even if the refresh throws.
    // After FormClose has emptied the callback, nothing happens here.
    if (atualizandoAprovacoes_ || !Atualizar_Assinatura_Eletronica)
        return;
    atualizandoAprovacoes_ = true;
    const auto fim = qScopeGuard([this] { atualizandoAprovacoes_ = false; });
    Atualizar_Assinatura_Eletronica();
}

// The switch is a filter: a case that returns is already done or refused, and one that breaks goes
// on to the common opening of the item's window below. There is no default, so a compiler can
// point out a new Acao_Menu value that is not handled.
void TfrmMain::Executar_Item_Menu(const Item_Menu_Principal &Item)
{
    switch (Item.Acao) {
    case Acao_Menu::Submenu:
    case Acao_Menu::Nenhuma:
        return;
    case Acao_Menu::Sair:
        menu_SaidaClick();
        return;
    case Acao_Menu::Alterar_Empresa:
        AlterarEmpresaAtualClick();
        return;
    case Acao_Menu::Exige_NFe:
        if (!Verificar_Nota_Fiscal_Eletronica_Ativa(Empresa_Atual)) {
            vx::information(Texto_Sem_NFe);
            return;
        }
        break;
    case Acao_Menu::Recurso_Producao:
        // Zero or less means that no production resource is set, which is answered without asking
        // the server. Only a positive number is checked against the table.
        if (Recurso_Atual <= 0) {
            vx::information(QStringLiteral("Não há recurso de produção definido para utilização desta funcionalidade!"));
            return;
        }
        if (!Verificar_Recurso_Valido()) {
            vx::information(QStringLiteral("Recurso de Produção ") + QString::number(Recurso_Atual)
                            + QStringLiteral(" não é um Recurso válido"));
            return;
        }
        break;
    case Acao_Menu::Janela:
    case Acao_Menu::Relatorio:
    case Acao_Menu::EDI_Zavov:
    case Acao_Menu::EDI_Doruziva:
        break;
    }
    const QString classe = QString::fromUtf8(Item.Janela);
    const QString campos = QString::fromUtf8(Item.Campos);
    const Acao_Menu acao = Item.Acao;
    // The menu's fields are applied first and the EDI values second, so the EDI values win where
    // both name the same property. The callback captures locals by reference and therefore has to
    // run before open() returns.
    vx::WindowRegistry::instance().open(classe, this, [&](QWidget &janela) {
        Definir_Campos(janela, campos);
        if (acao == Acao_Menu::EDI_Zavov)
            Definir_Cliente_EDI(janela, classe, QStringLiteral("Zavov"));
        else if (acao == Acao_Menu::EDI_Doruziva)
            Definir_Cliente_EDI(janela, classe, QStringLiteral("Doruziva"));
    });
}

// The count arrives as text; an empty or non-numeric answer converts to 0 and so counts as not
// valid.
bool TfrmMain::Verificar_Recurso_Valido()
{
    return Select_Generico_Valor_Geral(
               QStringLiteral("Select Count(*) as Contador  From PR_Recurso  Where ID_Recurso = %1").arg(Recurso_Atual))
               .trimmed()
               .toInt()
           > 0;
}

void TfrmMain::menu_SaidaClick()
{
    // Logged before close(), which through FormClose ends the server session and marks the modules
    // as disconnected.
    Gravar_Log_Equipamento(QStringLiteral("Log-off Sistema ERP no Equipamento ") + Retornar_Nome_Computador()
                           + QStringLiteral(" com usuário ") + Retornar_Descricao_Entidade(Entidade_Atual));
    // Unlike Encerrar_Programa, this way out leaves programaEncerrado_ alone, so a normal exit
    // still refreshes the updater in FormClose.
    close();
    QCoreApplication::exit(0);
}

void TfrmMain::AlterarEmpresaAtualClick()
{
    // The company choice is modal: a second change cannot start inside it.
    if (alterandoEmpresa_)
        return;
    alterandoEmpresa_ = true;
    const auto fim = qScopeGuard([this] { alterandoEmpresa_ = false; });
    Selecionar_Empresa_e_Menu();
    // The company choice can end the program; approvals are then no longer asked for.
    if (Programa_Encerrado())
        return;
    Atualizar_Aprovacoes();
}

bool TfrmMain::Verificar_Versao_Atualizador()
{
    const QString servidor =
        Select_Generico_Valor_Geral(QStringLiteral("Select EXE_Atualizador_Versao_Atual  From CA_Parametro")).trimmed();
    // The versions are compared as plain text, not by order: "1.2" and "1.2.0" count as different,
    // and an installed version newer than the server's also leads to a refresh.
    return servidor == Retornar_Versao_Arquivo(vx::updaterExecutablePath()).trimmed();
}

// Brings the installed updater to the version named by the server: download under "_new", check of
// the digest, copy of the current file to "_old", then a rename over the installed name. If a step
// fails, the method goes on to its last lines, which act only when the installed file is missing.
void TfrmMain::Renovar_Atualizador()
{
    if (Verificar_Versao_Atualizador())
        return;
    Mostrar_Mensagem_Aguarde();
    // The destructor of this local object hides the waiting message on every way out, including
    // the early return and an exception.
    struct Esconder {
        ~Esconder() { Esconder_Mensagem_Aguarde(); }
    } esconder;

    const QString instalado = vx::updaterExecutablePath();
    const QString novo = Com_Sufixo(instalado, QStringLiteral("_new"));
    const QString antigo = Com_Sufixo(instalado, QStringLiteral("_old"));

    const Vetor_Dinamico_Padrao conta = Select_Generico_Linha_Geral(QStringLiteral(
        "Select EXE_Cliente_FTP_Usuario, EXE_Cliente_FTP_Senha, EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Porta  From CA_Parametro"));
    const QString resumo = Select_Generico_Valor_Geral(QStringLiteral("Select EXE_Atualizador_SHA256  From CA_Parametro"));
    bool portaValida = false;
    const int porta = conta.value(3).trimmed().toInt(&portaValida);

    bool baixado = false;
    // A row with fewer than four columns or a port that is not a number skips the download and
    // leaves the installed updater as it is.
    if (conta.size() >= 4 && portaValida) {
        // The new file is written to a temporary name, checked against the published digest
        // and only then renamed to "_new"; a broken or foreign file never gets that far.
        try {
            // The query returns user, password, address and port, while the client takes address,
            // port, user and password, hence the indexes 2, 3, 0, 1.
            vx::FtpClient ftp({conta[2], porta, conta[0], conta[1]});
            ftp.connect();
            vx::downloadExecutable(ftp, QString(), QFileInfo(instalado).fileName(), novo, resumo);
            baixado = true;
        } catch (const vx::FtpError &) {
            // A failed transfer is a failed refresh: the installed updater stays (below).
        } catch (const vx::UpdateError &) {
            // Likewise a digest that differs from the published one, or a local file error.
        }
    }

    if (baixado) {
        // The replaced updater is kept as a copy, so the installed name never goes missing:
        // the new file takes it over in one rename.
        if (QFile::exists(instalado)) {
            // QFile::copy does not overwrite an existing file, so the copy kept from an earlier
            // refresh must be removed first.
            QFile::remove(antigo);
            QFile::copy(instalado, antigo);
        }
        std::error_code erro;
        // std::filesystem::rename replaces an existing target, which QFile::rename refuses to do.
        // The error_code form reports a failure without throwing, and building the paths from
        // UTF-16 keeps accented folder names intact.
        std::filesystem::rename(std::filesystem::path(novo.toStdU16String()), std::filesystem::path(instalado.toStdU16String()),
                                erro);
        if (!erro)
            return;
    }
    // Reached when the download or the rename failed. The kept copy is put back only if the
    // installed file is missing; an updater still in place is left untouched.
    if (!QFile::exists(instalado) && QFile::exists(antigo) && QFile::copy(antigo, instalado))
        QFile::setPermissions(instalado, Executavel);
}
