/*
 * Answers questions about the local machine from vx::Workstation::current() and builds two XML
 * commands from the answers. The short upper-case host name serves both as the machine's ID in
 * those commands and as the test of whether a query means this computer. A process-wide function,
 * replaceable by a setter, supplies the password when a log event asks for one without giving it.
 */
#include "client/shell/Equipamento.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/system/Workstation.h"


namespace {

// The static is built on first use, so a setter called during another file's static initialisation
// still finds it constructed. It is returned by reference so that the setter can replace it.
std::function<QString()> &origemSenha()
{
    static std::function<QString()> origem;
    return origem;
}

bool computadorLocal(const QString &Computador)
{
    // Blank, ".", "localhost" and the short host name all mean this machine, whatever their case.
    // On a machine named PC01, "pc01" matches, but "pc01.rede" does not, because
    // Retornar_Nome_Computador cuts the name at the first dot.
    const QString nome = Computador.trimmed();
    return nome.isEmpty() || nome == QLatin1String(".") || nome.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
           || nome.compare(Retornar_Nome_Computador(), Qt::CaseInsensitive) == 0;
}

QString propriedade(const QString &Classe, const QString &Propriedade)
{
    // Spaces and case are forgiven in the names asked for. A known class with an unlisted property
    // matches no inner test and falls through to the empty return at the end.
    auto eh = [](const QString &a, const char *b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; };
    const vx::Workstation w = vx::Workstation::current();
    if (eh(Classe, "Win32_ComputerSystem")) {
        if (eh(Propriedade, "Model"))
            return w.computerModel;
        if (eh(Propriedade, "UserName"))
            return w.userName;
        if (eh(Propriedade, "Domain"))
            return w.domain;
    } else if (eh(Classe, "Win32_BIOS")) {
        if (eh(Propriedade, "SerialNumber"))
            return w.serialNumber;
    } else if (eh(Classe, "Win32_OperatingSystem")) {
        if (eh(Propriedade, "Caption"))
            return w.operatingSystem;
        if (eh(Propriedade, "OSArchitecture"))
            return w.architecture;
        if (eh(Propriedade, "TotalVisibleMemorySize"))
            return w.totalMemoryKb;
        // The service pack text is split at the dot: "6.1" gives "6" here and "1" for the minor
        // version, while a plain "6" leaves the minor version empty.
        if (eh(Propriedade, "ServicePackMajorVersion"))
            return w.servicePack.section(QLatin1Char('.'), 0, 0);
        if (eh(Propriedade, "ServicePackMinorVersion"))
            return w.servicePack.section(QLatin1Char('.'), 1, 1);
    } else if (eh(Classe, "Win32_DiskPartition")) {
        if (eh(Propriedade, "Size"))
            return w.diskSize;
    }
    return {};
}

} // namespace

QString Retornar_Nome_Computador()
{
    const QString nome = vx::Workstation::current().hostName;
    // "pc01.rede.local" becomes "PC01". Other code compares this name and uses it as a database
    // key, so a change of form here would stop stored machine names from matching.
    return nome.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
}

QString Retornar_Endereco_IP()
{
    return vx::Workstation::current().ipAddress.trimmed();
}

QString Retornar_Nome_Processador(int Indice)
{
    // value() gives an empty text for an index outside the list, negative ones included, where
    // operator[] would need a valid index.
    return vx::Workstation::current().processors.value(Indice).trimmed();
}

QString Consultar_Propriedade_WMI(const QString &Computador, const QString &Classe, const QString &Propriedade)
{
    return computadorLocal(Computador) ? propriedade(Classe, Propriedade) : QString();
}

QString Retornar_Endereco_MAC()
{
    return vx::Workstation::current().macAddress;
}

void Gravar_Log_Equipamento(const QString &Descricao_Evento, bool Enviar_Senha, const QString &Senha)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("gravar_log_equipamento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_equipamento"), Retornar_Nome_Computador().toUpper());
    // Read at the moment of the call, so the event belongs to whoever is logged in then.
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("descricao_evento"), Descricao_Evento);
    // Without the flag the password element is left out altogether, not sent empty.
    if (Enviar_Senha) {
        QString senha = Senha;
        // Senha comes first, then the installed source, then the session's value. A source that
        // returns an empty text is still used; there is no second fallback to frmMain.
        if (senha.isEmpty())
            senha = origemSenha() ? origemSenha()() : frmMain->Senha_Entidade_Atual;
        Adicionar_Elemento_XML(comando, QStringLiteral("senha_entidade"), senha);
    }
    Enviar_Comando_Geral(Texto_Comando_XML(comando));
}

void Atualizar_Dados_Equipamento()
{
    const QString nome = Retornar_Nome_Computador();
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("atualizar_dados_equipamento"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_equipamento"), nome);
    Adicionar_Elemento_XML(comando, QStringLiteral("hostname"), nome);
    Adicionar_Elemento_XML(comando, QStringLiteral("processador"), Retornar_Nome_Processador(0));
    // The empty computer name in this and the following queries means the local machine.
    Adicionar_Elemento_XML(comando, QStringLiteral("modelo_computador"),
                           Consultar_Propriedade_WMI(QString(), QStringLiteral("Win32_ComputerSystem"), QStringLiteral("Model")));
    Adicionar_Elemento_XML(comando, QStringLiteral("service_tag"),
                           Consultar_Propriedade_WMI(QString(), QStringLiteral("Win32_BIOS"), QStringLiteral("SerialNumber")));
    Adicionar_Elemento_XML(comando, QStringLiteral("endereco_ip"), Retornar_Endereco_IP());
    Adicionar_Elemento_XML(comando, QStringLiteral("sistema_operacional"),
                           Consultar_Propriedade_WMI(QString(), QStringLiteral("Win32_OperatingSystem"), QStringLiteral("Caption")));
    // Major and minor are joined again around a dot that is always added: "1.0" goes out as "1.0",
    // and a service pack that could not be read as ".".
    Adicionar_Elemento_XML(
        comando, QStringLiteral("servicepack"),
        Consultar_Propriedade_WMI(QString(), QStringLiteral("Win32_OperatingSystem"), QStringLiteral("ServicePackMajorVersion"))
            + QLatin1Char('.')
            + Consultar_Propriedade_WMI(QString(), QStringLiteral("Win32_OperatingSystem"), QStringLiteral("ServicePackMinorVersion")));
    Adicionar_Elemento_XML(comando, QStringLiteral("arquitetura_sistema"),
                           Consultar_Propriedade_WMI(QString(), QStringLiteral("Win32_OperatingSystem"), QStringLiteral("OSArchitecture")));
    Adicionar_Elemento_XML(comando, QStringLiteral("usuario_dominio"),
                           Consultar_Propriedade_WMI(QString(), QStringLiteral("Win32_ComputerSystem"), QStringLiteral("UserName")));
    Adicionar_Elemento_XML(comando, QStringLiteral("dominio"),
                           Consultar_Propriedade_WMI(QString(), QStringLiteral("Win32_ComputerSystem"), QStringLiteral("Domain")));
    Adicionar_Elemento_XML(comando, QStringLiteral("memoria_disponivel"),
                           Consultar_Propriedade_WMI(QString(), QStringLiteral("Win32_OperatingSystem"), QStringLiteral("TotalVisibleMemorySize")));
    Adicionar_Elemento_XML(comando, QStringLiteral("tamanho_hd"),
                           Consultar_Propriedade_WMI(QString(), QStringLiteral("Win32_DiskPartition"), QStringLiteral("Size")));
    Adicionar_Elemento_XML(comando, QStringLiteral("macaddress"), Retornar_Endereco_MAC());
    Enviar_Comando_Geral(Texto_Comando_XML(comando));
}

void Definir_Origem_Senha_Entidade_Atual(std::function<QString()> Origem)
{
    // Passing an empty function removes the source, and events go back to frmMain's value.
    origemSenha() = std::move(Origem);
}
