/*
 * Fills the object's public text fields from the client INI file once, in the constructor, so a
 * later edit to the file reaches only a newly built object. Nothing in the code shown here writes
 * the values back.
 */
#include "client/shell/Conexao_Cliente.h"

#include "platform/files/IniFile.h"

#include <QFileInfo>
#include <stdexcept>

QString TConexao_Cliente::Caminho_Arquivo()
{
    return vx::systemPath(QStringLiteral("Vandrelux_Cliente.ini"));
}

TConexao_Cliente::TConexao_Cliente(QObject *owner) : QObject(owner)
{
    const QString caminho = Caminho_Arquivo();
    // isFile is also false for a folder of that name, so that case ends in the same exception.
    // Throwing before any read leaves no half-filled object, and toStdString yields UTF-8, which
    // whoever shows the message must decode as such.
    if (!QFileInfo(caminho).isFile())
        throw std::runtime_error(QStringLiteral("O arquivo \"%1\" não existe !!!").arg(caminho).toStdString());
    const vx::IniFile ini(caminho);
    const QString servidor = QStringLiteral("SERVIDOR_DATASNAP");
    Servidor_DataSnap_HostName = ini.value(servidor, QStringLiteral("Servidor_DataSnap_HostName"));
    Servidor_DataSnap_CommunicationProtocol = ini.value(servidor, QStringLiteral("Servidor_DataSnap_CommunicationProtocol"));
    Servidor_DataSnap_Port = ini.value(servidor, QStringLiteral("Servidor_DataSnap_Port"));
    Impressora_Etiqueta_Cliente = ini.value(QStringLiteral("ETIQUETA"), QStringLiteral("Impressora_Etiqueta_Cliente"));
    Impressora_Etiqueta_Processo = ini.value(QStringLiteral("ETIQUETA"), QStringLiteral("Impressora_Etiqueta_Processo"));
    Diretorio_Importacao_Ordem_de_Producao_Processo =
        ini.value(QStringLiteral("PRODUCAO"), QStringLiteral("DIRETORIO_IMPORTACAO_ORDEM_DE_PRODUCAO_PROCESSO"));
    Diretorio_Exportacao_Ordem_de_Producao_Processo =
        ini.value(QStringLiteral("PRODUCAO"), QStringLiteral("DIRETORIO_EXPORTACAO_ORDEM_DE_PRODUCAO_PROCESSO"));
}
