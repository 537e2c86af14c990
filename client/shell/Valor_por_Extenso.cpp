/*
 * Turns an amount into words held in one file-wide working state, then cuts them into fixed-width
 * lines. Gerar_Valor_por_Extenso formats the value, splits it into three-digit groups and has
 * Gerar_Extenso_do_Grupo append each one, from the millions down to the cents;
 * Justificar_Texto_em_Linhas then lays the text out. The order of the calls is the order of the
 * words, and because the state is shared, two amounts must not be built at the same time.
 */
#include "client/shell/Valor_por_Extenso.h"

#include "client/shell/Rotinas_Texto.h"
#include "platform/format/Format.h"

namespace {

// The words keep their blanks exactly: the printed lines of duplicates depend on them.
const char16_t* const Unidades[] = {u"UM ",     u"DOIS ",   u" TRES ", u" QUATRO ", u" CINCO ",
                                    u" SEIS ",  u" SETE ",  u" OITO ", u" NOVE "};
// Indexed by the units digit itself, 0 for DEZ; the other number tables have no entry for 0 and
// are read with an offset.
const char16_t* const Dez_a_Dezenove[] = {u"DEZ ",       u"ONZE ",      u" DOZE ",    u"TREZE ",
                                          u"QUATORZE ",  u"QUINZE ",    u"DEZESSEIS ",
                                          u"DEZESSETE ", u"DEZOITO ",   u"DEZENOVE "};
// The first entry is for the tens digit 2, hence the "- 2" where it is read.
const char16_t* const Dezenas[] = {u"VINTE ",    u"TRINTA ",  u"QUARENTA ", u"CINQUENTA ",
                                   u"SESSENTA ", u"SETENTA ", u"OITENTA ",  u"NOVENTA "};
const char16_t* const Centenas[] = {u"CENTO ",        u"DUZENTOS ",   u"TREZENTOS ",
                                    u"QUATROCENTOS ", u"QUINHENTOS ", u"SEISCENTOS ",
                                    u"SETECENTOS ",   u"OITOCENTOS ", u"NOVECENTOS "};
// The fourth entry is empty, so currency 4 goes through the same steps and adds no word.
const char16_t* const Moeda_Singular[] = {u"CRUZEIRO ", u"DOLAR ", u"REAL ", u""};
const char16_t* const Moeda_Plural[] = {u"CRUZEIROS ", u"DOLARES ", u"REAIS ", u""};

// The generator's working state between its steps (the client builds one amount at a time).
struct Estado_Extenso {
    QString texto;
    QString valor;
    QString milhoes;
    QString milhares;
    QString unidades;
    QString centavos;
    int moeda = 0;
};
Estado_Extenso estado;

QString singular()
{
    return estado.moeda >= 1 && estado.moeda <= 4 ? QString::fromUtf16(Moeda_Singular[estado.moeda - 1])
                                                  : QString();
}

QString plural()
{
    return estado.moeda >= 1 && estado.moeda <= 4 ? QString::fromUtf16(Moeda_Plural[estado.moeda - 1])
                                                  : QString();
}

// The three groups joined as one number: "001", "234" and "567" give 1234567. They must be set
// before this is called, as strToInt has no number to read in empty text.
qint64 parteInteira()
{
    return vx::strToInt(estado.milhoes + estado.milhares + estado.unidades);
}

} // namespace

// Group "123" with Tipo 3 appends CENTO, E, VINTE, E, TRES and then the currency word.
void Gerar_Extenso_do_Grupo(const QString& Grupo, int Tipo)
{
    const qint64 valorGrupo = vx::strToInt(Grupo);
    // isDigit also accepts digits of other scripts, which lie above '9' in Unicode. Past this test
    // every character is 0 to 9, so the table indexes below stay in range.
    if (Grupo.size() != 3 || !Grupo.at(0).isDigit() || !Grupo.at(1).isDigit() || !Grupo.at(2).isDigit()
        || Grupo.at(0) > u'9' || Grupo.at(1) > u'9' || Grupo.at(2) > u'9')
        throw vx::ConvertError(QStringLiteral("'%1' não é um grupo de três algarismos válido").arg(Grupo));
    // A zero group adds no scale or currency word either; the caller supplies the currency for
    // amounts such as 2,000.00.
    if (valorGrupo == 0)
        return;
    // Cents are joined with E only when words for the whole part precede them: 0.50 gives just
    // CINQUENTA CENTAVOS.
    if (Tipo == 4 && parteInteira() != 0)
        estado.texto += u" E ";

    const QChar centena = Grupo.at(0);
    const QChar dezena = Grupo.at(1);
    const QChar unidade = Grupo.at(2);
    const QString du = Grupo.mid(1, 2);
    const bool dezADezenove = dezena == u'1';

    // Exactly 100 is CEM; 101 to 199 start with CENTO from the table.
    if (centena != u'0')
        estado.texto += (centena == u'1' && du == u"00") ? QStringLiteral("CEM ")
                                                  : QString::fromUtf16(Centenas[centena.digitValue() - 1]);
    if (dezADezenove) {
        if (centena != u'0')
            estado.texto += u"E ";
        estado.texto += QString::fromUtf16(Dez_a_Dezenove[unidade.digitValue()]);
    }
    if (dezena >= u'2') {
        if (centena != u'0')
            estado.texto += u"E ";
        estado.texto += QString::fromUtf16(Dezenas[dezena.digitValue() - 2]);
    }
    // For 10 to 19 the units digit is already part of the word, so 15 must not add CINCO.
    if (unidade != u'0' && !dezADezenove) {
        if (centena != u'0' || dezena != u'0')
            estado.texto += u"E ";
        estado.texto += QString::fromUtf16(Unidades[unidade.digitValue() - 1]);
    }

    switch (Tipo) {
    case 1:
        estado.texto += valorGrupo == 1 ? u"MILHAO " : u"MILHOES ";
        break;
    case 2:
        estado.texto += u"MIL ";
        break;
    case 3:
        // The whole amount decides, not the group: 1,001 has the units group "001" but takes the
        // plural.
        estado.texto += parteInteira() == 1 ? singular() : plural();
        break;
    case 4:
        estado.texto += valorGrupo == 1 ? u"CENTAVO" : u"CENTAVOS";
        break;
    default:
        break;
    }
}

void Gerar_Valor_por_Extenso(QStringList& Linhas, const QString& Prefixo, const vx::Decimal& Valor,
                             const QString& Sufixo, int Qtde_Linhas, int Tamanho_Linha,
                             QChar Preenchimento, int Moeda)
{
    // Cleared before any return or throw, so Texto_Extenso_Gerado cannot give the words of an
    // earlier amount.
    estado = Estado_Extenso();
    if (Moeda == 0)
        return;
    if (Moeda < 1 || Moeda > 4)
        throw vx::ConvertError(QStringLiteral("'%1' não é uma moeda válida").arg(Moeda));

    estado.moeda = Moeda;
    estado.valor = Formatar_Valor_Zeros_Esquerda(Valor, 13, 2);
    // The words cover 0.00 to 999,999,999.99: a thousand million or more would lose its
    // leading digit, and a negative amount has no words.
    if (Valor.isNegative() || estado.valor.size() != 13 || estado.valor.at(0) != u'0')
        throw vx::ConvertError(
            QStringLiteral("'%1' está fora da faixa do valor por extenso").arg(estado.valor));

    // For 1,234,567.89 the slices are "001", "234" and "567"; position 10, the separator, is
    // skipped, and the cents "89" become "089" to form a three-digit group.
    estado.milhoes = estado.valor.mid(1, 3);
    estado.milhares = estado.valor.mid(4, 3);
    estado.unidades = estado.valor.mid(7, 3);
    estado.centavos = u'0' + estado.valor.right(2);

    Gerar_Extenso_do_Grupo(estado.milhoes, 1);
    estado.texto = Prefixo + u' ' + estado.texto;
    Gerar_Extenso_do_Grupo(estado.milhares, 2);
    const bool semMilhares = vx::strToInt(estado.milhares) == 0;
    const bool semUnidades = vx::strToInt(estado.unidades) == 0;
    // 2,500.00 reads DOIS MIL E QUINHENTOS REAIS; with cents the E is kept for them, so 2,500.10
    // reads DOIS MIL QUINHENTOS REAIS E DEZ CENTAVOS.
    if (!semMilhares && !semUnidades && vx::strToInt(estado.centavos) == 0)
        estado.texto += u"E ";
    Gerar_Extenso_do_Grupo(estado.unidades, 3);
    // A zero units group wrote no currency, so 2,000.00 gets REAIS here. For 0.00 there are no
    // number or currency words at all.
    if (semUnidades && (vx::strToInt(estado.milhoes) != 0 || !semMilhares))
        estado.texto += plural();
    Gerar_Extenso_do_Grupo(estado.centavos, 4);
    estado.texto += u' ' + Sufixo;

    const QString justificado =
        Justificar_Texto_em_Linhas(estado.texto, Qtde_Linhas, Tamanho_Linha, Preenchimento);
    while (Linhas.size() < Qtde_Linhas)
        Linhas.append(QString());
    for (int i = 0; i < Qtde_Linhas; ++i)
        Linhas[i] = justificado.mid(qsizetype(i) * Tamanho_Linha, Tamanho_Linha);
}

void Gerar_Valor_por_Extenso(QStringList& Linhas, const QString& Prefixo, double Valor,
                             const QString& Sufixo, int Qtde_Linhas, int Tamanho_Linha,
                             QChar Preenchimento, int Moeda)
{
    // Answered before Valor is converted, leaving the same empty working text as the Decimal form.
    if (Moeda == 0) {
        estado = Estado_Extenso();
        return;
    }
    Gerar_Valor_por_Extenso(Linhas, Prefixo, vx::Decimal::fromDouble(Valor, 2), Sufixo,
                            Qtde_Linhas, Tamanho_Linha, Preenchimento, Moeda);
}

QString Texto_Extenso_Gerado()
{
    return estado.texto;
}

// Slices are cut by position, so a word can be split between two lines.
QString Justificar_Texto_em_Linhas(const QString& Texto, int Qtde_Linhas, int Tamanho_Linha,
                                   QChar Preenchimento)
{
    if (Qtde_Linhas <= 0 || Tamanho_Linha <= 0)
        return QString();
    QString juntas;
    for (int i = 0; i < Qtde_Linhas; ++i) {
        QString linha =
            Remover_Espacos_a_Direita(Texto.mid(qsizetype(i) * Tamanho_Linha, Tamanho_Linha));
        qsizetype falta = Tamanho_Linha - linha.size();
        if (falta <= 20 && !linha.endsWith(u'.')) {
            // Each round doubles, from the right, as many of the blanks present as still
            // missing; the blanks inserted in one round take part in the next.
            while (falta > 0) {
                QList<qsizetype> brancos;
                for (qsizetype p = 0; p < linha.size(); ++p)
                    if (linha.at(p) == u' ')
                        brancos.append(p);
                // A slice without blanks, an empty one included, cannot be widened; without this
                // exit the loop would not end.
                if (brancos.isEmpty())
                    break;
                // Going from right to left keeps the recorded positions to the left valid. "A B C"
                // at width 10 lacks 5: the first round adds 2 blanks, the second adds 3, leaving 3
                // blanks after A and 4 after B.
                for (qsizetype k = brancos.size() - 1; k >= 0 && falta > 0; --k, --falta)
                    linha.insert(brancos.at(k), u' ');
            }
        }
        juntas += linha;
    }
    const int total = Qtde_Linhas * Tamanho_Linha;
    // Adding a full total of fill characters and then cutting gives the exact length even for an
    // empty text.
    return (Remover_Espacos_a_Direita(juntas) + Replicar_Caractere(Preenchimento, total)).left(total);
}
