/*
 * Decides during construction whether the installed client is current, then starts it or hands
 * over to the download window. The settings file gives the server address, one connection carries
 * SQL selects wrapped in XML, and each reply replaces the last one in Resultado_XML, so values
 * must be read before the next select is sent. The replaceable connection factory and process
 * starter are process-wide and have to be set before an object is constructed. An exception from
 * the run ends in runUpdater as an error box and exit code 1.
 */
#include "updater/UVandrelux_Atualizador.h"

#include "platform/update/ExecutableUpdate.h"
#include "platform/update/ServerConnection.h"
#include "updater/UfrmVandrelux_Atualizador_Mensagem.h"

#include "platform/files/IniFile.h"
#include "platform/files/VersionStamp.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <QFileInfo>
#include <QProcess>

#include <stdexcept>

namespace {

// A function-local static is built on first use, so the setter works whatever the initialisation
// order of other translation units. The returned reference is what the setter assigns through.
TVandrelux_Atualizador::ConnectionFactory &connectionFactory()
{
    static TVandrelux_Atualizador::ConnectionFactory factory;
    return factory;
}

TVandrelux_Atualizador::ProcessStarter &processStarter()
{
    static TVandrelux_Atualizador::ProcessStarter starter;
    return starter;
}

// The texts are constants without markup characters, so the command is joined as text.
const QString Select_Versao = QStringLiteral("Select EXE_Cliente_Versao_Atual  From CA_Parametro ");
const QString Select_FTP = QStringLiteral("Select EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Usuario, "
                                          "EXE_Cliente_FTP_Senha, EXE_Cliente_FTP_Porta  From CA_Parametro ");
const QString Select_SHA256 = QStringLiteral("Select EXE_Cliente_SHA256  From CA_Parametro ");

std::runtime_error falha(const QString &mensagem)
{
    return std::runtime_error(mensagem.toStdString());
}

} // namespace

void TVandrelux_Atualizador::setConnectionFactory(ConnectionFactory factory)
{
    connectionFactory() = std::move(factory);
}

void TVandrelux_Atualizador::setProcessStarter(ProcessStarter starter)
{
    processStarter() = std::move(starter);
}

QString TVandrelux_Atualizador::Caminho_Arquivo_Configuracao()
{
    return vx::systemPath(QStringLiteral("Vandrelux_Cliente.ini"));
}

void TVandrelux_Atualizador::Iniciar_Cliente()
{
    const QString cliente = vx::clientExecutablePath();
    // An empty std::function tests false, which is the state before the setter is called and after
    // it is given {}. Calling it in that state would throw std::bad_function_call.
    if (processStarter())
        processStarter()(cliente);
    else
        QProcess::startDetached(cliente, {});
}

TVandrelux_Atualizador::TVandrelux_Atualizador(QObject *AOwner) : QObject(AOwner)
{
    setObjectName(QStringLiteral("Vandrelux_Atualizador"));
    // Has to come first: the connection below is opened with the three values read here, and when
    // this throws no connection is attempted.
    Ler_Configuracoes_Servidor();

    const ConnectionFactory &factory = connectionFactory();
    SQLConnection_Servidor_DataSnap =
        factory ? factory(Servidor_DataSnap_HostName, Servidor_DataSnap_CommunicationProtocol, Servidor_DataSnap_Port)
                : vx::openServerConnection(Servidor_DataSnap_HostName, Servidor_DataSnap_CommunicationProtocol,
                                           Servidor_DataSnap_Port);
    SQLConnection_Servidor_DataSnap->ping();

    // Atualizar_Cliente is not followed by Iniciar_Cliente, because the download window starts the
    // client itself after a successful transfer. A failed update therefore ends without a started
    // client.
    if (Verificar_Versao_do_Cliente())
        Atualizar_Cliente();
    else
        Iniciar_Cliente();

    SQLConnection_Servidor_DataSnap.reset();
    Resultado_XML.clear();
}

TVandrelux_Atualizador::~TVandrelux_Atualizador() = default;

void TVandrelux_Atualizador::Ler_Configuracoes_Servidor()
{
    const QString caminho = Caminho_Arquivo_Configuracao();
    if (!QFileInfo(caminho).isFile())
        throw falha(QStringLiteral("O arquivo \"%1\" não existe !!!").arg(caminho));
    const vx::IniFile ini(caminho);
    const QString secao = QStringLiteral("SERVIDOR_DATASNAP");
    Servidor_DataSnap_HostName = ini.value(secao, QStringLiteral("Servidor_DataSnap_HostName"));
    Servidor_DataSnap_CommunicationProtocol = ini.value(secao, QStringLiteral("Servidor_DataSnap_CommunicationProtocol"));
    Servidor_DataSnap_Port = ini.value(secao, QStringLiteral("Servidor_DataSnap_Port"));
    if (Servidor_DataSnap_HostName.isEmpty())
        throw falha(QStringLiteral("Faltam informações na seção SERVIDOR_DATASNAP, no arquivo ") + caminho
                    + QStringLiteral(" !!!"));
}

// Returns true when a download is due. A comparison that cannot be made counts as outdated: no
// file, no stamp or an empty reply. The two local checks come first, so in those cases the server
// is not asked for its version.
bool TVandrelux_Atualizador::Verificar_Versao_do_Cliente()
{
    const QString cliente = vx::clientExecutablePath();
    if (!QFileInfo::exists(cliente))
        return true;
    const QString instalada = vx::readVersionStamp(cliente);
    if (instalada.isEmpty())
        return true;
    if (Executar_Select_Generico(Select_Versao).isEmpty())
        return true;
    // Exact and untrimmed: a stored "1.0.0.21 " is another version than "1.0.0.21".
    return Valor_Resultado(QStringLiteral("exe_cliente_versao_atual")) != instalada;
}

void TVandrelux_Atualizador::Atualizar_Cliente()
{
    // Built before the selects so that an empty settings reply can be reported through the same
    // window: a preset Mensagem_Download makes it show that text and skip the transfer.
    TfrmVandrelux_Atualizador_Mensagem janela;
    if (Executar_Select_Generico(Select_FTP).isEmpty()) {
        janela.Mensagem_Download = QStringLiteral("Problema de Conexão com o Servidor DataSnap!!!");
        vx::showModal(janela);
        return;
    }
    const QString endereco = Valor_Resultado(QStringLiteral("exe_cliente_ftp_endereco"));
    const QString usuario = Valor_Resultado(QStringLiteral("exe_cliente_ftp_usuario"));
    const QString senha = Valor_Resultado(QStringLiteral("exe_cliente_ftp_senha"));
    const QString porta = Valor_Resultado(QStringLiteral("exe_cliente_ftp_porta"));
    bool ok = false;
    const int numero = porta.toInt(&ok);
    if (!ok)
        throw falha(QStringLiteral("A porta FTP \"%1\" informada pelo servidor não é um número inteiro.").arg(porta));

    // Only a file with the published digest may replace the client.
    QString sha256;
    // This select overwrites Resultado_XML, so the four FTP values had to be copied out above. An
    // empty reply and a blank column both leave sha256 empty, which sets the message below and
    // prevents the download.
    if (!Executar_Select_Generico(Select_SHA256).isEmpty())
        sha256 = Valor_Resultado(QStringLiteral("exe_cliente_sha256")).trimmed();

    janela.Usuario_FTP = usuario;
    janela.Senha_FTP = senha;
    janela.Host_FTP = endereco;
    janela.Porta_FTP = numero;
    janela.SHA256_Cliente = sha256;
    if (sha256.isEmpty())
        janela.Mensagem_Download = QStringLiteral("O servidor não publica o resumo SHA-256 do executável do sistema!");
    vx::showModal(janela);
}

QString TVandrelux_Atualizador::Executar_Select_Generico(const QString &Sentenca_SQL)
{
    XML_de_Input = QStringLiteral("<select_generico><sentenca_sql>") + Sentenca_SQL + QStringLiteral("</sentenca_sql>")
                   + QStringLiteral("</select_generico>");
    XML_de_Output = SQLConnection_Servidor_DataSnap->executeMethod(QStringLiteral("Executar_Geral_COM"), XML_de_Input);
    // Cleared for an empty reply too; otherwise Valor_Resultado could read the row of an earlier
    // select.
    Resultado_XML.clear();
    if (!XML_de_Output.isEmpty()) {
        QString erro;
        if (!Resultado_XML.setContent(XML_de_Output, &erro))
            throw falha(QStringLiteral("A resposta do servidor não é um XML válido: %1").arg(erro));
    }
    return XML_de_Output;
}

QString TVandrelux_Atualizador::Valor_Resultado(const QString &Elemento) const
{
    // firstChildElement on a null element gives another null element, so a missing root, item or
    // column all arrive at the one isNull test. A column that is present but empty passes it and
    // yields an empty string.
    const QDomElement raiz = Resultado_XML.documentElement();
    const QDomElement item = raiz.firstChildElement(QStringLiteral("item"));
    const QDomElement valor = item.firstChildElement(Elemento);
    if (valor.isNull()) {
        const QString rejeicao = raiz.firstChildElement(QStringLiteral("mensagem_rejeicao")).text();
        throw falha(!rejeicao.isEmpty()
                        ? rejeicao
                        : QStringLiteral("A resposta do servidor não traz o valor \"%1\".").arg(Elemento));
    }
    return valor.text();
}

int runUpdater()
{
    try {
        TVandrelux_Atualizador atualizador;
    } catch (const std::exception &e) {
        vx::error(vx::exceptionText(e));
        return 1;
    }
    // Zero means that no exception escaped, not that the client was updated: a failure reported by
    // the download window also ends here.
    return 0;
}
