#pragma once
// The exchange files of the cutting machine ("Máquina STAM", docs/formats.md): one file per
// order process written to the export folder with the process's parent lot and its
// destinations, and the machine's return files read from the import folder, each forwarded to
// the server once and then renamed ".OK". The machine is outside; these files are its contract.

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <optional>

namespace vx {
class ClientDataSet;
}

// The root element of the file written for the machine and of the return file it writes back
// (the only command a return file may carry).
inline const QString kRaiz_Exportacao_OP = QStringLiteral("ordem_de_producao_e_processo");
inline const QString kRaiz_Retorno_OP = QStringLiteral("retorno_ordem_de_producao_e_processo");

// "00123402.xml": the order in six digits and the process in two, longer numbers whole.
QString Nome_Arquivo_Exportacao_OP(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc);

// The document of one process: the current row of Processo (the process dataset of the shop
// floor's process window) and every row of Destinos, first to last.
QDomDocument Montar_Documento_Exportacao_OP(vx::ClientDataSet &Processo, vx::ClientDataSet &Destinos,
                                            const QString &Descricao_Lote_Pai, const QString &Descricao_Recurso);
// The file's bytes: the declaration written by hand, then the document without line breaks or
// indentation, one Latin-1 byte per character.
QByteArray Bytes_Arquivo_Exportacao_OP(const QDomDocument &Documento);
// Writes the bytes over any file of that name in the folder; false with the system's text.
bool Gravar_Arquivo_Exportacao_OP(const QString &Pasta, const QString &Nome, const QByteArray &Bytes, QString &Erro);

// The full paths of the files of the import folder named "*.xml" in any case, by name; folders,
// and links leading out of the folder, are left out.
QStringList Listar_Arquivos_Importacao(const QString &Pasta);

// A return file read as the machine writes it (Windows-1252, lines trimmed and joined).
struct TArquivo_Retorno_OP {
    QDomDocument Documento;
    int ID_Ordem_Producao = 0, ID_Ordem_Producao_Proc = 0;
};
// The file read and checked; nullopt with the reason when it cannot be opened, is not
// well-formed, is not a return file or lacks the order or the process as an integer.
std::optional<TArquivo_Retorno_OP> Ler_Arquivo_Importacao(const QString &Caminho, QString &Motivo);
// The final ".xml" (any case) replaced by ".OK" in the same folder; an existing ".OK" of that
// name, or any other failure, leaves the file as it is (false).
bool Renomear_Arquivo_Importado(const QString &Caminho);

// The parent lot's description in the current company; the resource's short description.
QString Retornar_Descricao_Lote(const QString &Serie_Lote, int ID_Lote);
QString Retornar_Descricao_Recurso(int ID_Recurso);
