/*
 * Computes and checks CNPJ and CPF digits, tests typed text against character sets and e-mail
 * rules, and puts numbers into display form. The validators strip a text to its digits, choose the
 * document by length and compare the last two characters with digits recomputed by one shared
 * modulo-11 routine. E-mail lists are cut at each semicolon, and every piece runs through a small
 * state machine fed by a character classifier. The routines keep no state between calls, and one
 * of them reads its number from the server before formatting it.
 */
#include "client/shell/Documentos.h"

#include "client/shell/Select_Generico.h"

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Weighted modulo-11 digit; maxWeight 0 lets the weight grow without starting again.
QChar checkDigit(const QString& digits, int maxWeight)
{
    // The rightmost digit gets weight 2. For "12" the sum is 2*2 + 1*3 = 7, and 11 - 7 gives the
    // digit '4'.
    int sum = 0;
    int weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += Converter_Digito_em_Numero(digits.at(i)) * weight;
        ++weight;
        // The test comes after the increment, so weight 9 is still used before the return to 2.
        // The tenth digit from the right is the second one with weight 2.
        if (maxWeight > 0 && weight > maxWeight)
            weight = 2;
    }
    // The result lies between 1 and 11. Remainders 0 and 1 give 11 and 10, which do not fit one
    // character and become '0'.
    const int d = 11 - sum % 11;
    return d >= 10 ? QChar(u'0') : Converter_Numero_em_Digito(d);
}

} // namespace

quint8 Converter_Digito_em_Numero(QChar Caractere)
{
    // The cast wraps for characters below '0': a '.' gives 254, not -2. Callers must therefore
    // pass digits only to get a meaningful sum.
    return static_cast<quint8>(Caractere.unicode() - u'0');
}

QChar Converter_Numero_em_Digito(int Numero)
{
    return QChar(static_cast<char16_t>(u'0' + Numero));
}

QChar Calcular_Digito_CNPJ(const QString& Digitos)
{
    return checkDigit(Digitos, 9);
}

QChar Calcular_Digito_CPF(const QString& Digitos)
{
    return checkDigit(Digitos, 0);
}

QString Calcular_Digitos_Verificadores_CNPJ(const QString& Digitos)
{
    const QChar d1 = Calcular_Digito_CNPJ(Digitos);
    // The second digit covers the first one as well, so the order of the two calls matters.
    const QChar d2 = Calcular_Digito_CNPJ(Digitos + d1);
    return QString(d1) + d2;
}

QString Calcular_Digitos_Verificadores_CPF(const QString& Digitos)
{
    const QChar d1 = Calcular_Digito_CPF(Digitos);
    const QChar d2 = Calcular_Digito_CPF(Digitos + d1);
    return QString(d1) + d2;
}

bool Validar_CNPJ(const QString& CNPJ)
{
    // A text shorter than 14 characters leaves fewer than two to compare and gives false.
    // Characters after the 14th are ignored, so the caller checks the length.
    return CNPJ.mid(12, 2) == Calcular_Digitos_Verificadores_CNPJ(CNPJ.left(12));
}

bool Validar_CPF(const QString& CPF)
{
    return CPF.mid(9, 2) == Calcular_Digitos_Verificadores_CPF(CPF.left(9));
}

bool Validar_CPF_CNPJ(const QString& Texto)
{
    // Whatever is not an ASCII digit is dropped, letters included, so the length tests below count
    // digits only.
    QString digits;
    for (QChar c : Texto)
        if (isAsciiDigit(c))
            digits += c;
    if (digits.size() == 11)
        return Validar_CPF(digits);
    if (digits.size() == 14)
        return Validar_CNPJ(digits);
    return false;
}

int Retornar_Tipo_Caractere_EMail(const QString& Caractere)
{
    if (Caractere.size() != 1)
        return 4;
    const char16_t c = Caractere.at(0).unicode();
    // Only a-z is folded to upper case, so accented letters fall through to class 4.
    const char16_t upper = (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
    if (upper >= u'0' && upper <= u'9')
        return 5;
    if ((upper >= u'A' && upper <= u'Z') || upper == u'-' || upper == u'_')
        return 1;
    if (upper == u'.')
        return 2;
    if (upper == u'@')
        return 3;
    return 4;
}

namespace {

enum class EmailState { Start, AfterLetter, AfterDigit, AfterAt, AfterDot, End };

// Reads the address one character at a time. The state remembers the kind of the last character,
// while the pending flags record an at sign or a dot still waiting for a valid successor. An empty
// address ends at once with no at sign counted and is refused.
bool validEmailAddress(const QString& address)
{
    EmailState state = EmailState::Start;
    int atSigns = 0;
    int dotsAfterAt = 0;
    bool error = false;
    bool atPending = false;
    bool dotPending = false;
    qsizetype pos = 0;

    auto fail = [&] {
        error = true;
        state = EmailState::End;
    };
    // The dot and the at sign after a letter or a digit.
    auto dotOrAt = [&](int cls) {
        if (cls == 2) {
            state = EmailState::AfterDot;
            dotPending = true;
            // Dots before the at sign are not counted, since only the domain must contain one.
            if (atSigns > 0)
                ++dotsAfterAt;
        } else if (atSigns == 0) {
            ++atSigns;
            atPending = true;
            state = EmailState::AfterAt;
        } else {
            fail();
        }
    };

    while (state != EmailState::End) {
        if (pos >= address.size()) {
            state = EmailState::End;
            break;
        }
        const int cls = Retornar_Tipo_Caractere_EMail(QString(address.at(pos++)));
        if (cls == 4) {
            fail();
            continue;
        }
        switch (state) {
        case EmailState::Start:
            if (cls == 1)
                state = EmailState::AfterLetter;
            else
                fail();
            break;
        case EmailState::AfterLetter:
            if (cls == 5)
                state = EmailState::AfterDigit;
            else if (cls != 1)
                dotOrAt(cls);
            break;
        case EmailState::AfterDigit:
            if (cls == 1)
                state = EmailState::AfterLetter;
            else if (cls != 5)
                dotOrAt(cls);
            break;
        case EmailState::AfterAt:
            if (cls == 1 || cls == 5) {
                atPending = false;
                state = cls == 1 ? EmailState::AfterLetter : EmailState::AfterDigit;
            } else {
                fail();
            }
            break;
        case EmailState::AfterDot:
            if (cls == 1) {
                dotPending = false;
                state = EmailState::AfterLetter;
            } else if (atSigns > 0) {
                fail();
            } else {
                state = EmailState::AfterDigit;
            }
            break;
        case EmailState::End:
            break;
        }
    }
    // The pending flags catch addresses that stop too early: "a@b." has its dot after the at sign
    // but still fails on dotPending.
    return !error && !atPending && !dotPending && atSigns == 1 && dotsAfterAt >= 1;
}

} // namespace

bool Validar_Lista_EMail(const QString& Lista)
{
    if (Lista.trimmed().isEmpty())
        return false;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = Lista.indexOf(u';', start);
        if (end < 0)
            return true;
        // Pieces are not trimmed, so a blank after a semicolon makes the next address invalid, as
        // does an empty piece between two semicolons.
        if (!validEmailAddress(Lista.mid(start, end - start)))
            return false;
        start = end + 1;
    }
}

bool Verificar_Texto_Numerico(const QString& Texto)
{
    for (QChar c : Texto)
        if (!isAsciiDigit(c))
            return false;
    return true;
}

bool Verificar_Texto_Alfanumerico(const QString& Texto)
{
    for (QChar c : Texto) {
        const bool upperLetter = c >= u'A' && c <= u'Z' && c != u'W';
        if (!isAsciiDigit(c) && !upperLetter)
            return false;
    }
    return true;
}

QString Remover_Pontuacao(const QString& Texto)
{
    static const QString punctuation = QStringLiteral("./\\;,'- ");
    QString result;
    result.reserve(Texto.size());
    for (QChar c : Texto)
        if (!punctuation.contains(c))
            result += c;
    return result;
}

QString Formatar_CNPJ_CPF(const QString& Texto)
{
    // Length alone decides, so the text must be bare digits: a CPF already in display form also
    // has 14 characters and would be cut up as a CNPJ.
    if (Texto.size() == 14)
        return Formatar_CNPJ_CPF_Tipo_Pessoa(Texto, QStringLiteral("J"));
    if (Texto.size() == 11)
        return Formatar_CNPJ_CPF_Tipo_Pessoa(Texto, QStringLiteral("F"));
    return QString();
}

QString Formatar_CNPJ_CPF_Tipo_Pessoa(const QString& CNPJ_CPF, const QString& Tipo_de_Pessoa)
{
    const QString& n = CNPJ_CPF;
    if (Tipo_de_Pessoa == u"J")
        return n.mid(0, 2) + u'.' + n.mid(2, 3) + u'.' + n.mid(5, 3) + u'/' + n.mid(8, 4) + u'-'
            + n.mid(12, 2);
    return n.mid(0, 3) + u'.' + n.mid(3, 3) + u'.' + n.mid(6, 3) + u'-' + n.mid(9, 2);
}

QString Retornar_CNPJ_CPF_Formatado_Terceiro(qint64 ID_Terceiro)
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SCT(
        QStringLiteral("Select CNPJ_CPF, Tipo_de_Pessoa  From PG_Terceiro  Where ID_Terceiro = ")
        + QString::number(ID_Terceiro));
    // An empty row is returned as empty text here, since formatting it would still produce the
    // separators.
    if (linha.isEmpty())
        return QString();
    return Formatar_CNPJ_CPF_Tipo_Pessoa(linha.value(0), linha.value(1));
}

QString Aplicar_Mascara(const QString& Texto, const QString& Mascara)
{
    if (Texto.isEmpty())
        return QString();
    QString text = Texto;
    // Fixed before the loop: insertions need a mask position, so going up to the longer of the two
    // is enough.
    const qsizetype positions = qMax(text.size(), Mascara.size());
    for (qsizetype i = 0; i < positions; ++i) {
        // Drops one stray sign where a digit belongs, only while the text is exactly one character
        // longer than the mask: "1-2.345" with "99.999" gives "12.345".
        if (i < Mascara.size() && Mascara.at(i) == u'9' && i < text.size()
            && !isAsciiDigit(text.at(i)) && text.size() == Mascara.size() + 1)
            text.remove(i, 1);
        // A literal goes in only before a digit, so "12345" with "99.999" becomes "12.345", an
        // already masked text stays the same, and "12" gets no trailing dot.
        if (i < Mascara.size() && Mascara.at(i) != u'9' && i < text.size()
            && isAsciiDigit(text.at(i)))
            text.insert(i, Mascara.at(i));
    }
    return text;
}
