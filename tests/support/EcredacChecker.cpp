/*
 * Judges a whole e-CredAc file and collects its faults instead of stopping at the first. Two
 * tables drive it: Registros gives the forms of a record's fields, Sucessores the codes that may
 * come next. verificarEcredac makes one pass over the decoded lines, testing fields, order and
 * references and storing the split records. The counts are compared after that pass, since they
 * need the complete list of stored records, which they read back through contar and registro.
 */
#include "tests/support/EcredacChecker.h"

#include "tests/support/Checkers.h"
#include "tests/support/SpedChecker.h"

#include <QDate>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace vx::test {

namespace {

// Digitos and Codigo are tested alike. An empty Cnpj or Data field still goes to the test, while
// the other forms but Vazio let an empty field pass.
enum class F { Texto, Vazio, Digitos, Valor, Taxa, Data, Codigo, Cnpj, CnpjCpf };

// The records of the layout: their fields' forms and whether they are closed.
struct Leiaute {
    // The forms of the fields after the code, so campos[k] describes part k + 1 of the split line.
    QList<F> campos;
    // A closed record ends with one more separator, which split turns into an extra empty part.
    bool fechado;
};

// The keys matter as much as the values: besides looking up a line's form, verificarEcredac walks
// them to demand a 9900 for the layout's codes. A code added here also needs its place in
// Sucessores, or it would be reported as out of order wherever it appears.
const QMap<QString, Leiaute> &Registros()
{
    using enum F;
    static const QMap<QString, Leiaute> r{
        // LASIMCA, version, purpose, period, name, CNPJ, state registration, CNAE, town, reserved
        {QStringLiteral("0000"), {{Texto, Digitos, Digitos, Digitos, Texto, Cnpj, Texto, Digitos, Digitos, Vazio}, true}},
        {QStringLiteral("0001"), {{Digitos}, false}},
        // code, name, country, CNPJ/CPF, state registration, state, CEP, address, number,
        // complement, district, town, phone
        {QStringLiteral("0150"), {{Texto, Texto, Digitos, CnpjCpf, Texto, Texto, Texto, Texto, Texto, Texto, Texto, Digitos, Texto}, false}},
        // legal code, basis code, annex, article, item, line, paragraph, sub-item, letter, note
        {QStringLiteral("0300"), {{Codigo, Digitos, Texto, Texto, Texto, Texto, Texto, Texto, Texto, Texto}, false}},
        {QStringLiteral("0990"), {{Digitos}, false}},
        {QStringLiteral("5001"), {{Digitos}, false}},
        // issue date, kind, series, number, participant, value, rate, ICMS
        {QStringLiteral("5315"), {{Data, Texto, Texto, Digitos, Texto, Valor, Valor, Valor}, false}},
        // the return: issue date, kind, series, number
        {QStringLiteral("5320"), {{Data, Texto, Texto, Digitos}, true}},
        // legal code, IVA, average credit, estimated credit, accumulated credit
        {QStringLiteral("5325"), {{Codigo, Taxa, Taxa, Valor, Valor}, false}},
        {QStringLiteral("5330"), {{Valor, Valor}, true}},
        {QStringLiteral("5350"), {{Valor, Valor}, false}},
        {QStringLiteral("5990"), {{Digitos}, true}},
        {QStringLiteral("9001"), {{Digitos}, false}},
        {QStringLiteral("9900"), {{Texto, Digitos}, false}},
        {QStringLiteral("9990"), {{Digitos}, false}},
        {QStringLiteral("9999"), {{Digitos}, false}},
    };
    return r;
}

// Tests one field against its form. The caller passes over most empty fields, so an empty text
// arrives here for Vazio, where it is right, and for Cnpj and Data.
bool formaValida(F forma, const QString &v)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    // With these patterns "1234,50" is a value and "1,2345" a rate, while "1234,5" and "1.234,50"
    // are neither.
    static const QRegularExpression valor(QStringLiteral("^-?[0-9]+,[0-9]{2}$"));
    static const QRegularExpression taxa(QStringLiteral("^-?[0-9]+,[0-9]{4}$"));
    switch (forma) {
    case F::Texto:
        return true;
    case F::Vazio:
        return v.isEmpty();
    case F::Digitos:
    case F::Codigo:
        return digitos.match(v).hasMatch();
    case F::Valor:
        return valor.match(v).hasMatch();
    case F::Taxa:
        return taxa.match(v).hasMatch();
    case F::Data:
        // Digits alone do not make a date: "31022024" has eight of them and still fails, because
        // February has no 31st.
        return v.size() == 8 && digitos.match(v).hasMatch() && QDate::fromString(v, QStringLiteral("ddMMyyyy")).isValid();
    case F::Cnpj:
        return cnpjValido(v);
    case F::CnpjCpf:
        // Fourteen characters are judged as a CNPJ, any other length as a CPF.
        return v.size() == 14 ? cnpjValido(v) : cpfValido(v);
    }
    return false;
}

// The order of the records: each code with the codes that may follow it.
const QMap<QString, QStringList> &Sucessores()
{
    // The empty key stands for the start of the file and matches the empty anterior of the first
    // line. 9999 has no entry, so value() gives an empty list and a record after it is out of
    // order. Item groups return to 5315 through 5330 or 5350.
    static const QMap<QString, QStringList> s{
        {QString(), {QStringLiteral("0000")}},
        {QStringLiteral("0000"), {QStringLiteral("0001")}},
        {QStringLiteral("0001"), {QStringLiteral("0150"), QStringLiteral("0300"), QStringLiteral("0990")}},
        {QStringLiteral("0150"), {QStringLiteral("0150"), QStringLiteral("0300"), QStringLiteral("0990")}},
        {QStringLiteral("0300"), {QStringLiteral("0300"), QStringLiteral("0990")}},
        {QStringLiteral("0990"), {QStringLiteral("5001")}},
        {QStringLiteral("5001"), {QStringLiteral("5315"), QStringLiteral("5990")}},
        {QStringLiteral("5315"), {QStringLiteral("5320"), QStringLiteral("5325"), QStringLiteral("5350")}},
        {QStringLiteral("5320"), {QStringLiteral("5325")}},
        {QStringLiteral("5325"), {QStringLiteral("5330")}},
        {QStringLiteral("5330"), {QStringLiteral("5315"), QStringLiteral("5990")}},
        {QStringLiteral("5350"), {QStringLiteral("5315"), QStringLiteral("5990")}},
        {QStringLiteral("5990"), {QStringLiteral("9001")}},
        {QStringLiteral("9001"), {QStringLiteral("9900")}},
        {QStringLiteral("9900"), {QStringLiteral("9900"), QStringLiteral("9990")}},
        {QStringLiteral("9990"), {QStringLiteral("9999")}},
    };
    return s;
}

} // namespace

int EcredacVerificacao::contar(const QString &codigo) const
{
    int n = 0;
    for (const QStringList &r : registros)
        n += r.value(0) == codigo;
    return n;
}

QStringList EcredacVerificacao::registro(const QString &codigo, int n) const
{
    // n falls only on a matching code, because && skips the decrement otherwise. With n = 1 the
    // first match compares 1 and leaves 0, and the second match is returned.
    for (const QStringList &r : registros)
        if (r.value(0) == codigo && n-- == 0)
            return r;
    // Reading value(1) of this empty list gives an empty text, which is how a missing closing
    // record shows up in the counts.
    return {};
}

QStringList EcredacVerificacao::codigos() const
{
    QStringList c;
    for (const QStringList &r : registros)
        c << r.value(0);
    return c;
}

EcredacVerificacao verificarEcredac(const QByteArray &arquivo)
{
    EcredacVerificacao v;
    const auto erro = [&v](int linha, const QString &texto) { v.erros << QStringLiteral("linha %1: %2").arg(linha).arg(texto); };
    // Looked for in the raw bytes, because in Windows-1252 these three are ordinary characters and
    // would become part of the first record's code.
    if (arquivo.startsWith("\xEF\xBB\xBF"))
        v.erros << QStringLiteral("marca de ordem de bytes no início");
    v.linhas = linhasWindows1252(arquivo, v.erros);

    QString anterior;
    QSet<QString> participantes, codigosLegais;
    for (int i = 0; i < v.linhas.size(); ++i) {
        const QString &linha = v.linhas[i];
        const int n = i + 1;
        if (linha.contains(QLatin1Char('\r')) || linha.contains(QLatin1Char('\n')))
            erro(n, QStringLiteral("quebra de linha fora do fim do registro"));
        QStringList partes = linha.split(QLatin1Char('|'));
        const QString codigo = partes.value(0);
        const auto leiaute = Registros().constFind(codigo);
        // An unknown record has no forms to test and leaves anterior alone, so the next line is
        // judged against the last known record. It is still stored, and so counts in the block its
        // first digit names.
        if (leiaute == Registros().cend()) {
            erro(n, QStringLiteral("registro desconhecido \"%1\"").arg(codigo));
            v.registros << partes;
            continue;
        }
        QList<F> formas = leiaute->campos;
        // A foreign participant: code, name and country, the other fields empty (one fewer).
        const bool estrangeiro = codigo == QLatin1String("0150") && partes.size() == formas.size();
        // A full 0150 splits into 14 parts, the code and 13 fields; a foreign one has 13. The
        // forms become three filled fields and nine empty ones, 12 in all, which agrees with the
        // 13 parts expected below.
        if (estrangeiro) {
            formas = {F::Texto, F::Texto, F::Digitos};
            for (int k = 0; k < 9; ++k)
                formas << F::Vazio;
        }
        // The code, the fields and, in a closed record, the empty part after the last separator.
        // "5330|1,00|2,00|" gives 1 + 2 + 1 = 4 parts, which is 3 separators in the message.
        const int esperadas = 1 + int(formas.size()) + (leiaute->fechado ? 1 : 0);
        if (partes.size() != esperadas) {
            erro(n, QStringLiteral("%1 com %2 separadores, esperados %3 (%4)")
                        .arg(codigo)
                        .arg(partes.size() - 1)
                        .arg(esperadas - 1)
                        .arg(leiaute->fechado ? QStringLiteral("fechado") : QStringLiteral("aberto")));
        } else if (leiaute->fechado && !partes.last().isEmpty()) {
            erro(n, QStringLiteral("%1 não termina com \"|\"").arg(codigo));
        }
        // Dropping the empty closing part leaves the code and its fields in registros. With a
        // wrong count the parts stay as they were read.
        if (leiaute->fechado && partes.size() == esperadas)
            partes.removeLast();
        // The second bound keeps a short record from being read past its end; the fields it does
        // have are still tested.
        for (int k = 0; k < formas.size() && k + 1 < partes.size(); ++k) {
            const QString &campo = partes[k + 1];
            // An empty state registration or town is allowed where the layout leaves it out.
            if (campo.isEmpty() && formas[k] != F::Vazio && formas[k] != F::Cnpj && formas[k] != F::Data)
                continue;
            // The code is field 1 in the messages, so k = 0 is reported as field 2.
            if (!formaValida(formas[k], campo))
                erro(n, QStringLiteral("%1 campo %2 inválido: \"%3\"").arg(codigo).arg(k + 2).arg(campo));
        }
        if (!Sucessores().value(anterior).contains(codigo))
            erro(n, QStringLiteral("%1 depois de %2").arg(codigo, anterior.isEmpty() ? QStringLiteral("o início") : anterior));
        // Moves on even after an order error, so the following record is judged against the one
        // really before it.
        anterior = codigo;
        // The sets fill as the lines go by, so a 0150 or 0300 must come before the record that
        // refers to it. Part 5 of a 5315 is its participant, part 1 of a 5325 its legal code.
        if (codigo == QLatin1String("0150"))
            participantes << partes.value(1);
        else if (codigo == QLatin1String("0300"))
            codigosLegais << partes.value(1);
        else if (codigo == QLatin1String("5315") && !participantes.contains(partes.value(5)))
            erro(n, QStringLiteral("participante \"%1\" sem o seu 0150").arg(partes.value(5)));
        else if (codigo == QLatin1String("5325") && !codigosLegais.contains(partes.value(1)))
            erro(n, QStringLiteral("código legal \"%1\" sem o seu 0300").arg(partes.value(1)));
        v.registros << partes;
    }
    // An empty file is caught here too, since anterior is then still empty.
    if (anterior != QLatin1String("9999"))
        v.erros << QStringLiteral("o arquivo não termina com 9999");

    // The counts: each block's closing against its lines (block 0 without the 0000 line), each
    // 9900 against its code's records, and the file's total as the layout's sum of the blocks.
    const auto linhasDoBloco = [&v](QChar bloco, bool sem0000) {
        int total = 0;
        for (const QStringList &r : v.registros)
            if (r.value(0).startsWith(bloco) && !(sem0000 && r.value(0) == QLatin1String("0000")))
                ++total;
        return total;
    };
    // Compares texts, not numbers: "007" does not pass for 7, and an absent record, read as an
    // empty text, matches no count.
    const auto conferir = [&](const QString &codigo, int esperado) {
        const QString valor = v.registro(codigo).value(1);
        if (valor != QString::number(esperado))
            v.erros << QStringLiteral("%1 com %2, %3 registros").arg(codigo, valor).arg(esperado);
    };
    // Both 0000 and 9999 stay out of the blocks and the total adds 1. A file without participants,
    // legal codes or items has 2 lines in block 0, 2 in block 5 and 17 in block 9 (9001, fifteen
    // 9900, 9990), so 9999 must say 22.
    const int bloco0 = linhasDoBloco(QLatin1Char('0'), true), bloco5 = linhasDoBloco(QLatin1Char('5'), false),
              bloco9 = linhasDoBloco(QLatin1Char('9'), false) - v.contar(QStringLiteral("9999"));
    conferir(QStringLiteral("0990"), bloco0);
    conferir(QStringLiteral("5990"), bloco5);
    conferir(QStringLiteral("9990"), bloco9);
    conferir(QStringLiteral("9999"), bloco0 + bloco5 + bloco9 + 1);
    QSet<QString> contados;
    for (const QStringList &r : v.registros) {
        if (r.value(0) != QLatin1String("9900"))
            continue;
        const QString codigo = r.value(1);
        if (contados.contains(codigo))
            v.erros << QStringLiteral("9900 de %1 repetido").arg(codigo);
        contados << codigo;
        // A code without records needs a written "0"; an empty count is reported here, although
        // the field test lets it pass.
        if (r.value(2) != QString::number(v.contar(codigo)))
            v.erros << QStringLiteral("9900 de %1 com %2, %3 registros").arg(codigo, r.value(2)).arg(v.contar(codigo));
    }
    // The layout's block 9 lists fifteen codes: every record's but 5990's.
    for (const QString &codigo : Registros().keys())
        if (codigo != QLatin1String("5990") && !contados.contains(codigo))
            v.erros << QStringLiteral("%1 sem o seu 9900").arg(codigo);
    return v;
}

} // namespace vx::test
