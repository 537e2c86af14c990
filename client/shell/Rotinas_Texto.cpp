/*
 * Turns texts, numbers and dates into fixed-width fields or display texts, and EDI field texts
 * back into values. Each function works only on its arguments and returns a new value, so there is
 * no shared state or call order. The padding functions first measure the text, then ask for the
 * missing number of characters from the repeat functions, where a count of zero or less yields
 * nothing. The second set of names mostly forwards to the first, so a change there reaches the
 * callers of both.
 */
#include "client/shell/Rotinas_Texto.h"

#include "platform/format/Format.h"
#include "platform/system/Pause.h"

namespace {

// Strips the space character alone; tabs and line breaks stay, unlike with QString::trimmed(),
// which the EDI conversions use.
QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    // Bounded by begin, so an all-blank text stops with both positions equal and gives an empty
    // result.
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

// ---- Filling, cutting and repeating ----

QString Preencher_Espacos_Esquerda(const QString& Texto, int Tamanho)
{
    const QString text = trimBlanks(Texto);
    // The cut keeps the left end even though the field is right-aligned: "12345" in 3 gives "123".
    // qMax is needed because QString::left() returns the whole text for a negative length.
    if (text.size() > Tamanho)
        return text.left(qMax(Tamanho, 0));
    return Gerar_Espacos(Tamanho - int(text.size())) + text;
}

QString Preencher_Espacos_Direita(const QString& Texto, int Tamanho)
{
    const QString text = trimBlanks(Texto);
    if (text.size() > Tamanho)
        return text.left(qMax(Tamanho, 0));
    return text + Gerar_Espacos(Tamanho - int(text.size()));
}

QString Preencher_Zeros_Esquerda(const QString& Texto, int Tamanho)
{
    const QString text = trimBlanks(Texto);
    // An empty text stays empty instead of becoming a row of zeros. A sign is not treated
    // specially: "-5" in 4 gives "00-5".
    if (text.isEmpty() || text.size() >= Tamanho)
        return text;
    return Replicar_Caractere(u'0', Tamanho - int(text.size())) + text;
}

// Leading blanks belong to the field and count towards its width, so "  7" with Tipo "0" and
// Tamanho 5 gives "00  7".
QString Formatar_Campo_Tamanho_Fixo(const QString& Texto, const QString& Tipo, int Tamanho)
{
    const QString text = Remover_Espacos_a_Direita(Texto);
    if (text.size() >= Tamanho)
        return text.left(qMax(Tamanho, 0));
    const int missing = Tamanho - int(text.size());
    if (Tipo == u"0")
        return Replicar_Caractere(u'0', missing) + text;
    return text + Gerar_Espacos(missing);
}

QString Formatar_Valor_Zeros_Esquerda(const vx::Decimal& Valor, int Tamanho, int Decimais)
{
    QString text = Valor.toString(Decimais);
    // An empty number text counts as one blank, so the field still reaches its width: Tamanho 5
    // gives four zeros and a blank.
    if (text.isEmpty())
        text = QStringLiteral(" ");
    return Replicar_Caractere(u'0', Tamanho - int(text.size())) + text;
}

QString Formatar_Valor_Zeros_Esquerda(double Valor, int Tamanho, int Decimais)
{
    return Formatar_Valor_Zeros_Esquerda(vx::Decimal::fromDouble(Valor, Decimais), Tamanho,
                                         Decimais);
}

QString Gerar_Espacos(int Quantidade)
{
    return Replicar_Caractere(u' ', Quantidade);
}

QString Replicar_Texto(int Quantidade, const QString& Texto)
{
    return Quantidade > 0 ? Texto.repeated(Quantidade) : QString();
}

// Callers rely on a negative Quantidade giving an empty text: a text wider than its field makes
// the missing count negative and is then left unpadded.
QString Replicar_Caractere(QChar Caractere, int Quantidade)
{
    return Quantidade > 0 ? QString(Quantidade, Caractere) : QString();
}

QString Repetir_Caractere(QChar Caractere, int Quantidade)
{
    return Replicar_Caractere(Caractere, Quantidade);
}

QString Extrair_Subtexto(const QString& Texto, int Inicio, int Tamanho)
{
    // A start below 1 moves to 1 without shortening the piece: Inicio -1 with Tamanho 3 gives the
    // first three characters.
    if (Tamanho >= 0)
        return Texto.mid(qMax(Inicio, 1) - 1, Tamanho);
    // Backward piece, with both ends counted from 1. For "ABCDEF", Inicio 4 and Tamanho -2, start
    // is 3 and last is 4, giving "CD".
    const qsizetype start = qMax(Inicio + Tamanho + 1, 1);
    const qsizetype last = qMin<qsizetype>(Inicio, Texto.size());
    // Happens when the whole piece lies past the end of the text, as with Inicio 10 and Tamanho -2
    // on six characters (start 9, last 6), or when Inicio is below 1.
    if (last < start)
        return QString();
    return Texto.mid(start - 1, last - start + 1);
}

// ---- Replacing and removing ----

QString Substituir_Todas_Ocorrencias(const QString& Texto, const QString& Procurar,
                                     const QString& Substituir)
{
    // QString::replace() with an empty search text would insert Substituir between the characters.
    if (Procurar.isEmpty())
        return Texto;
    QString result = Texto;
    return result.replace(Procurar, Substituir, Qt::CaseSensitive);
}

QString Substituir_Caractere(const QString& Texto, QChar Caractere, QChar Novo)
{
    QString result = Texto;
    return result.replace(Caractere, Novo);
}

int Localizar_Ultimo_Caractere(QChar Caractere, const QString& Texto)
{
    // lastIndexOf() counts from 0 and gives -1 when absent, so adding 1 yields both the position
    // from 1 and the 0 for "not found".
    return int(Texto.lastIndexOf(Caractere)) + 1;
}

QString Remover_Espacos_a_Direita(const QString& Texto)
{
    qsizetype end = Texto.size();
    while (end > 0 && Texto.at(end - 1) == u' ')
        --end;
    return Texto.left(end);
}

QString Remover_Quebras_de_Linha(const QString& Texto)
{
    QString result = Texto;
    result.remove(u'\r');
    result.remove(u'\n');
    return result;
}

QString Substituir_Tabulacoes_por_Espaco(const QString& Texto)
{
    QString result = Texto;
    result.replace(u'\t', u' ');
    result.replace(u'\v', u' ');
    return result;
}

QString Remover_Acentos(const QString& Texto)
{
    // Latin-1 letters 0xC0..0xFF; a blank marks the characters that become blanks.
    static const char16_t accented[] =
        u"AAAAAAACEEEEIIII"  // À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
        u"  OOOOO  UUUUY  "  // Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
        u"aaaaaaaceeeeiiii"  // à á â ã ä å æ ç è é ê ë ì í î ï
        u"onooooo  uuuuy  "; // ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
    // Starts all blank, so a character matched by neither test below needs no branch. One output
    // per input unit keeps field positions; a separate combining accent therefore becomes a blank
    // after its letter.
    QString result(Texto.size(), u' ');
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const char16_t c = Texto.at(i).unicode();
        if (c == u'$' || c == u'&' || (c >= u'(' && c <= u'_') || (c >= u'a' && c <= u'{')
            || c == u'}')
            result[i] = QChar(c);
        else if (c >= 0xC0 && c <= 0xFF)
            result[i] = QChar(accented[c - 0xC0]);
    }
    return result;
}

// ---- Values and dates ----

QVariant Converter_Texto_em_Variant(const QString& Texto)
{
    const QString text = trimBlanks(Texto);
    if (text.isEmpty())
        return QVariant(0);
    return QVariant(text);
}

// Both values are evaluated by the caller before the choice, unlike with the ?: operator.
QVariant Retornar_Valor_Condicional(bool Condicao, const QVariant& Valor_Verdadeiro,
                                    const QVariant& Valor_Falso)
{
    return Condicao ? Valor_Verdadeiro : Valor_Falso;
}

QString Formatar_Data_DDMMAAAA(const QDate& Data)
{
    if (!Data.isValid() || Data == vx::zeroDate())
        return QStringLiteral("00000000");
    return vx::formatDateTime(QStringLiteral("ddmmyyyy"), Data);
}

QDate Retornar_Ultimo_Dia_do_Mes(const QDate& Data)
{
    // Day 33 counted from the start of the month always falls on day 2 to 5 of the next one;
    // stepping back by that day number lands on the last day. For 10/02/2024, adding 23 gives 4
    // March, and minus 4 gives 29 February.
    const QDate inNextMonth = Data.addDays(33 - Data.day());
    return inNextMonth.addDays(-inNextMonth.day());
}

QDateTime Retornar_Ultimo_Dia_do_Mes(const QDateTime& Data)
{
    return QDateTime(Retornar_Ultimo_Dia_do_Mes(Data.date()), Data.time());
}

int Retornar_Semana_do_Ano(const QDate& Data)
{
    // Weeks run from 1 January whatever its weekday, so they are not ISO weeks: 7 January is in
    // week 1, 8 January in week 2.
    return int(QDate(Data.year(), 1, 1).daysTo(Data) / 7) + 1;
}

QString Retornar_Mes_Ano_Anterior(int Ano, int Mes)
{
    // January wraps to December of the year before: 2024 and 1 give "12/2023".
    if (Mes <= 1) {
        Mes = 12;
        --Ano;
    } else {
        --Mes;
    }
    return Preencher_Zeros_Esquerda(QString::number(Mes), 2) + u'/'
        + Preencher_Zeros_Esquerda(QString::number(Ano), 4);
}

QString Converter_Segundos_em_Horas(qint64 Segundos)
{
    const qint64 hours = Segundos / 3600;
    const qint64 minutes = Segundos % 3600 / 60;
    const qint64 seconds = Segundos % 60;
    // 3725 gives "01:02:05". Zero filling never cuts, so 360000 gives "100:00:00".
    return Preencher_Zeros_Esquerda(QString::number(hours), 2) + u':'
        + Preencher_Zeros_Esquerda(QString::number(minutes), 2) + u':'
        + Preencher_Zeros_Esquerda(QString::number(seconds), 2);
}

void Aguardar_Segundos(int Segundos)
{
    // The bound keeps the product in milliseconds within an int and turns a negative wait into
    // none.
    vx::pause(qBound(0, Segundos, 65535) * 1000, vx::PauseMode::Busy);
}

// ---- EDI field texts ----

vx::Decimal Converter_Texto_em_Valor(const QString& Texto)
{
    if (Texto.trimmed().isEmpty())
        return vx::Decimal(0);
    return vx::strToDecimal(Texto);
}

qint64 Converter_Texto_em_Inteiro(const QString& Texto)
{
    if (Texto.trimmed().isEmpty())
        return 0;
    return vx::strToInt(Texto);
}

QDateTime Converter_Texto_em_Data_Hora(const QString& Texto)
{
    const QString text = Texto.trimmed();
    if (text.isEmpty())
        return vx::zeroDateTime();
    return vx::strToDateTime(text);
}

QString Converter_Valor_Implicito_em_Texto(const vx::Decimal& Divisor, bool Usar_Divisor,
                                           const vx::Decimal& Valor)
{
    // Zero and negative values skip the division, so Divisor matters only for a positive Valor
    // with Usar_Divisor set. Without it, 12345 becomes "123,45".
    if (Valor <= vx::Decimal(0))
        return vx::floatToStr(Valor);
    return vx::floatToStr(Valor.divide(Usar_Divisor ? Divisor : vx::Decimal(100), 15));
}

QString Converter_Data_AAMMDD(const QString& Texto)
{
    const QString text = Texto.trimmed();
    if (text.size() != 6 || text == u"000000")
        return QString();
    // "240315" gives "15/03/2024". Only the length and the all-zero text are tested; the pieces
    // are rearranged without a calendar check.
    return text.mid(4, 2) + u'/' + text.mid(2, 2) + QStringLiteral("/20") + text.left(2);
}

// ---- Names of the XML unit ----

QString Trocar_Todas_Ocorrencias(const QString& Texto, const QString& Procurar,
                                 const QString& Substituir)
{
    return Substituir_Todas_Ocorrencias(Texto, Procurar, Substituir);
}

QString Completar_Zeros_Esquerda(const QString& Texto, int Tamanho)
{
    return Preencher_Zeros_Esquerda(Texto, Tamanho);
}

QString Gerar_Brancos(int Quantidade)
{
    return Gerar_Espacos(Quantidade);
}

QString Repetir_Texto(int Quantidade, const QString& Texto)
{
    return Replicar_Texto(Quantidade, Texto);
}

QString Completar_Espacos_Esquerda(const QString& Texto, int Tamanho)
{
    const QString text = trimBlanks(Texto);
    // Unlike Preencher_Espacos_Esquerda, a longer text is kept whole: "ABCDE" in 3 stays "ABCDE".
    return Gerar_Espacos(Tamanho - int(text.size())) + text;
}

QString Completar_Espacos_Direita(const QString& Texto, int Tamanho)
{
    const QString text = trimBlanks(Texto);
    return text + Gerar_Espacos(Tamanho - int(text.size()));
}

QString Centralizar_Texto(const QString& Texto, int Tamanho)
{
    const QString text = trimBlanks(Texto);
    const int missing = Tamanho - int(text.size());
    // "ABC" in 8 misses 5: 2 blanks go before and 3 after. For a wider text both counts are zero
    // or negative and add nothing.
    const int before = missing / 2;
    return Gerar_Espacos(before) + text + Gerar_Espacos(missing - before);
}
