#pragma once
// The steel mill's STM400 certificate files: reading a file into its records (every line
// checked before anything is written) and writing them into CQ_Certificado_Receb_Eletr
// through its provider, one apply per record, touching only rows without a lot.

#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

namespace vx {
class ClientDataSet;
}

// A value a record gives one column.
struct Valor_STM400 {
    enum class Tipo { Texto, Numero };
    QString Coluna;
    Tipo Tipo_Valor = Tipo::Texto;
    QString Texto;
    vx::Decimal Numero; // exact: the digits over 10 to the implied decimals
};

// The certificate a record belongs to, as its I01, I02 and I03 records left it.
struct Certificado_STM400 {
    qint64 Encomenda = 0;
    qint64 Encomenda_Item = 0;
    qint64 Numero = 0;
    qint64 Nota_Fiscal = 0;
    QDateTime Data_Emissao;
    QString Aplicacao;
    QString Codigo_Tipo_Prod;
    QString Dimensoes;
    qint64 Temperatura = 0;
    qint64 Tempo_Encharque = 0;
};

// One I04 (Volume above 0) or one certificate-level record (Volume 0).
struct Registro_STM400 {
    int Linha = 0; // 1-based line of the file
    QString Tipo;  // "I04", "I05", ...
    Certificado_STM400 Certificado;
    qint64 Volume = 0;
    std::vector<Valor_STM400> Valores;
};

struct Arquivo_STM400 {
    int Linhas = 0;
    std::vector<Registro_STM400> Registros;
};

// A file that cannot be imported; what() is the message for the user.
class Erro_Arquivo_STM400 : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the Windows-1252 text of a file (every line, the last one too). Throws
// Erro_Arquivo_STM400 for a required number or date that is not one, naming the file
// (nomeArquivo) and line. anoAtual expands the two-digit years.
Arquivo_STM400 Ler_Texto_STM400(const QByteArray &conteudo, const QString &nomeArquivo, int anoAtual);
// The file at caminho; a file that cannot be opened throws too.
Arquivo_STM400 Ler_Arquivo_STM400(const QString &caminho, int anoAtual);

struct Resultado_Gravacao_STM400 {
    int Recusados = 0;
    QString Primeira_Recusa;
};

// Writes the records through dataSet (bound to "dspCQ_Certificado_Receb_Eletr"); the rows get
// the sender's and receiver's CNPJ digits. linhaGravada, when given, hears each record's line.
Resultado_Gravacao_STM400 Gravar_Registros_STM400(const Arquivo_STM400 &arquivo, const QString &transmissor,
                                                  const QString &receptor, vx::ClientDataSet &dataSet,
                                                  const std::function<void(int)> &linhaGravada = {});

// The name a read file takes: upper-cased, every ".TXT" as ".OK" (the folder is kept).
QString Nome_Arquivo_Lido_STM400(const QString &nome);
