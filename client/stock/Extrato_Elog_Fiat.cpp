/*
 * Builds the fixed-width lines of the extract and writes them to disk one at a time. The Linha_
 * functions only turn values into text, while the class keeps the file name and the record count
 * and passes every line through Gravar, which reopens the file for each one. The header has to be
 * written first, because that step sets Nome_Arquivo and starts the file that the later lines are
 * appended to.
 */
#include "client/stock/Extrato_Elog_Fiat.h"

#include "platform/format/Encoding.h"
#include "platform/format/Format.h"
#include "platform/system/Clock.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace Extrato_Elog_Fiat {

namespace {

// Right-aligned with "0" before it; a longer text is written whole.
QString zeros(const QString &texto, int tamanho)
{
    // The size test also keeps the fill length from going negative. For example, "123" in a width
    // of 5 gives "00123".
    return texto.size() >= tamanho ? texto : QString(tamanho - texto.size(), QLatin1Char('0')) + texto;
}

QString zeros(qint64 numero, int tamanho) { return zeros(QString::number(numero), tamanho); }

// Right-aligned with blanks before it; a longer text is written whole.
QString brancos(const QString &texto, int tamanho)
{
    return texto.size() >= tamanho ? texto : QString(tamanho - texto.size(), QLatin1Char(' ')) + texto;
}

const vx::Decimal kMil(1000);
const vx::Decimal kCemMil(100000);

} // namespace

// A value of 2.5 in a width of 5 is rounded to 3 and written as "00003".
QString Formatar_Numero_Extrato(int Tamanho, const vx::Decimal &Valor)
{
    // Rounded first: dropping the decimal comma of a fraction would multiply it by a power of ten.
    QString texto = vx::floatToStr(Valor.round(0)).left(Tamanho);
    texto.remove(QLatin1Char(','));
    return zeros(texto, Tamanho);
}

QString Linha_Cabecalho(const QDateTime &Momento, int Numero_de_Registros)
{
    // Always 14 digits of time between two nine-digit fields, so a count of 12 ends the line with
    // "000000012".
    return QStringLiteral("TOP") + zeros(kCodigo_Fornecedor, 9) + Momento.toString(QStringLiteral("yyyyMMddHHmmss"))
           + zeros(Numero_de_Registros, 9);
}

QString Linha_Detalhe(const Registro &Linha)
{
    // The factor of 100000 keeps five decimals inside a whole number. Anything other than "S" is
    // also multiplied by 1000: a quantity of 2 becomes 200000 when billed by piece and 200000000
    // otherwise.
    const vx::Decimal conjunto = Linha.Faturado_por_Peca == QLatin1String("S") ? Linha.Quantidade_Conjunto * kCemMil
                                                                                : Linha.Quantidade_Conjunto * kMil * kCemMil;
    // The number beside each field is its first column, counted from 1, so changing one width
    // moves every later field. The padding helpers do not cut, so an overlong component or
    // document number shifts the rest of the line, as does an invalid date, which formats as empty
    // text. The description is trimmed before it is cut to 50, so outer blanks do not use up its
    // room. A Largura of 1250 is divided to 1.25 and written as 125000 after nine zeros.
    return zeros(kCodigo_Fornecedor, 9)                                     // 1
           + zeros(Linha.Componente.trimmed(), 11)                          // 10
           + brancos(Linha.Numero_de_Referencia, 30)                        // 21
           + Formatar_Numero_Extrato(15, Linha.Largura / kMil * kCemMil)    // 51
           + QString(15, QLatin1Char('0'))                                  // 66
           + brancos(Linha.Descricao.trimmed().left(50), 50)                // 81
           + QString(12, QLatin1Char('0'))                                  // 131
           + zeros(Linha.Danfe_Remessa.trimmed(), 12)                       // 143
           + QString(15, QLatin1Char('0'))                                  // 155
           + Formatar_Numero_Extrato(15, Linha.Qtde_Saida * kMil * kCemMil) // 170
           + QString(15, QLatin1Char('0'))                                  // 185
           + QString(12, QLatin1Char('0'))                                  // 200
           + Linha.Data_da_NF_de_Venda.toString(QStringLiteral("yyyyMMdd")) // 212
           + zeros(Linha.NF_Materia_Prima, 12)                              // 220
           + zeros(Linha.Conjunto.trimmed(), 11)                            // 232
           + QStringLiteral("110")                                          // 243
           + Formatar_Numero_Extrato(15, conjunto)                          // 246
           + QStringLiteral("I");                                           // 261
}

QString Linha_Rodape(int Numero_de_Registros) { return QStringLiteral("FOO") + zeros(Numero_de_Registros, 9); }

} // namespace Extrato_Elog_Fiat

void TExtrato_Elog_Fiat::Gravar(const QString &Linha, bool Novo)
{
    QFile arquivo(Nome_Arquivo);
    const QIODevice::OpenMode modo = Novo ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append);
    // The line end is part of the encoded bytes and the file is opened without the Text flag,
    // which on Windows would turn the line feed into a second CR LF pair.
    const QByteArray bytes = vx::encode(Linha + QStringLiteral("\r\n"), vx::Charset::Windows1252);
    // A short write counts as a failure too, and nothing is written when opening fails.
    if (!arquivo.open(modo) || arquivo.write(bytes) != bytes.size())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(Nome_Arquivo), arquivo.errorString())
                                     .toStdString());
}

void TExtrato_Elog_Fiat::Gravar_Cabecalho_Extrato(const QString &Pasta)
{
    // One reading of the clock serves both the name and the header, so the two agree to the
    // second.
    const QDateTime momento = vx::now();
    Nome_Arquivo = QDir(Pasta).filePath(QStringLiteral("extrato_ct_%1_%2.txt")
                                            .arg(Extrato_Elog_Fiat::kCodigo_Fornecedor)
                                            .arg(momento.toString(QStringLiteral("yyyyMMddHHmmss"))));
    if (QFile::exists(Nome_Arquivo))
        QFile::remove(Nome_Arquivo);
    // The count goes out before any detail line exists, so Numero_de_Registros_Extrato must
    // already be final here and stay unchanged until the trailer repeats it.
    Gravar(Extrato_Elog_Fiat::Linha_Cabecalho(momento, Numero_de_Registros_Extrato), true);
}

void TExtrato_Elog_Fiat::Gravar_Detalhe_Extrato(const Extrato_Elog_Fiat::Registro &Linha)
{
    Gravar(Extrato_Elog_Fiat::Linha_Detalhe(Linha), false);
}

void TExtrato_Elog_Fiat::Gravar_Rodape_Extrato() { Gravar(Extrato_Elog_Fiat::Linha_Rodape(Numero_de_Registros_Extrato), false); }
