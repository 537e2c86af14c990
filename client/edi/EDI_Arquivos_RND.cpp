/*
 * Reads text files of fixed-width records and turns their columns into text, numbers, dates and
 * the texts that go into commands. Ler_Arquivo_RND hands each line to the reader registered for
 * its record type, and the readers cut their fields out with the Campo_RND functions. The scale of
 * quantities comes from a record as a number of decimals, so a divisor must be set before
 * quantities are converted. Invalid decimals and refused commands surface as Erro_EDI.
 */
#include "client/edi/EDI_Arquivos_RND.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/XML_Comandos.h"

#include "platform/files/RecordFile.h"
#include "platform/format/Format.h"

Erro_EDI::Erro_EDI(const QString &Mensagem) : std::runtime_error(Mensagem.toStdString()) {}

// Readers take no arguments and find their record in Linha_Atual, which is why it is assigned
// before the lookup. Lines whose first three characters have no reader are skipped, and an
// exception from a reader ends the reading.
void Ler_Arquivo_RND(const QString &Arquivo, QString &Linha_Atual, const QHash<QString, std::function<void()>> &Leitores)
{
    const vx::RecordFile arquivo = vx::RecordFile::read(Arquivo);
    for (const QString &linha : arquivo.lines()) {
        Linha_Atual = linha;
        const auto leitor = Leitores.constFind(Campo_RND(Linha_Atual, 1, 3));
        if (leitor != Leitores.constEnd())
            (*leitor)();
    }
}

QString Campo_RND(const QString &Linha, int Inicio, int Fim)
{
    return vx::RecordFile::field(Linha, Inicio, Fim);
}

QString Campo_RND_Aparado(const QString &Linha, int Inicio, int Fim)
{
    return Campo_RND(Linha, Inicio, Fim).trimmed();
}

qint64 Campo_RND_Inteiro(const QString &Linha, int Inicio, int Fim)
{
    return Converter_Texto_em_Inteiro(Campo_RND(Linha, Inicio, Fim));
}

vx::Decimal Campo_RND_Valor(const QString &Linha, int Inicio, int Fim)
{
    return Converter_Texto_em_Valor(Campo_RND(Linha, Inicio, Fim));
}

QDateTime Campo_RND_Data(const QString &Linha, int Inicio, int Fim)
{
    return Converter_Texto_em_Data_Hora(Converter_Data_AAMMDD(Campo_RND(Linha, Inicio, Fim)));
}

QString Texto_Data_RND(const QDateTime &Data)
{
    return vx::dateTimeToStr(Data);
}

QString Texto_Quantidade_RND(const vx::Decimal &Valor, qint64 Divisor)
{
    return Converter_Valor_Implicito_em_Texto(vx::Decimal(Divisor), true, Valor);
}

QString Texto_Valor_RND(const vx::Decimal &Valor)
{
    return Converter_Valor_Implicito_em_Texto(vx::Decimal(100), false, Valor);
}

QString Texto_Data_Curta_RND(const QDateTime &Data)
{
    return vx::dateToStr(Data.date());
}

// "0830" becomes "08:30:00", and a blank field gives an empty text. The digits themselves are not
// checked.
QString Formatar_Hora_HHMM(const QString &Hora)
{
    const QString hora = Hora.trimmed();
    if (hora.isEmpty())
        return QString();
    return hora.left(2) + u':' + hora.mid(2, 2) + QStringLiteral(":00");
}

// Accepts 0 to 6 decimals and builds the power of ten, so 3 gives 1000. When it returns false,
// Divisor keeps its former value.
bool Calcular_Divisor_de_Quantidade(qint64 Casas_Decimais, qint64 &Divisor)
{
    if (Casas_Decimais < 0 || Casas_Decimais > 6)
        return false;
    Divisor = 1;
    for (qint64 i = 0; i < Casas_Decimais; ++i)
        Divisor *= 10;
    return true;
}

void Definir_Divisor_de_Quantidade(qint64 Casas_Decimais, qint64 &Divisor, const QString &Registro)
{
    if (!Calcular_Divisor_de_Quantidade(Casas_Decimais, Divisor))
        throw Erro_EDI(QStringLiteral("Quantidade de casas decimais inválida no registro ") + Registro + QStringLiteral(": ")
                       + QString::number(Casas_Decimais));
}

// A divisor of 0 means the record with the decimals has not been read. A positive quantity is then
// refused, since its scale is unknown.
QString Texto_Quantidade_Lida_RND(const vx::Decimal &Valor, qint64 Divisor, const QString &Registro_das_Casas, const QString &Linha)
{
    if (Divisor == 0 && Valor > vx::Decimal(0))
        throw Erro_EDI(QStringLiteral("Quantidade sem as casas decimais do registro ") + Registro_das_Casas + QStringLiteral(" no registro ")
                       + Campo_RND(Linha, 1, 3));
    return Texto_Quantidade_RND(Valor, Divisor);
}

QString Texto_Comando_RND(const QDomDocument &Documento)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?> \r") + Texto_Comando_XML(Documento);
}

void Enviar_Comando_RND(const QDomDocument &Documento)
{
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, Texto_Comando_RND(Documento));
    if (!resposta.Aceito())
        throw Erro_EDI(resposta.Recusa);
}

qint64 Ultima_Observacao_RND(const QString &Sentenca_SQL)
{
    return Converter_Texto_em_Inteiro(Select_Generico_Valor_Geral(Sentenca_SQL));
}

// The line holds three texts of 40 columns, starting at 4, 44 and 84. Blank ones use up no number:
// with Ultima 7 and the middle text blank, the others get 8 and 9. Ultima is a copy, so the
// caller's value does not advance.
QList<QPair<qint64, QString>> Observacoes_TE1(const QString &Linha, qint64 Ultima)
{
    QList<QPair<qint64, QString>> observacoes;
    for (int inicio : {4, 44, 84}) {
        const QString texto = Campo_RND_Aparado(Linha, inicio, inicio + 39);
        if (!texto.isEmpty())
            observacoes.append({++Ultima, texto});
    }
    return observacoes;
}

QString Retornar_Transmissor_do_Arquivo(const QString &Primeira_Linha)
{
    return Campo_RND_Aparado(Primeira_Linha, 26, 39);
}

QString Retornar_Processo_do_Arquivo(const QString &Primeira_Linha)
{
    return Campo_RND_Aparado(Primeira_Linha, 4, 6);
}
