/*
 * Checks a GIA file of fixed-width records, gathering the faults in one list. A table gives each
 * record type its length and fields, and verificarGia takes the lines in order: type, length,
 * place in the hierarchy, field contents, then the rules of that type. Counts declared by a record
 * stay open while its children are read and are compared when a later record or the end of the
 * file closes them. The counts in records 01 and 05 span the file and are compared last.
 */
#include "tests/support/GiaChecker.h"

#include "tests/support/Checkers.h"
#include "tests/support/SpedChecker.h"

#include <QDate>
#include <QHash>

#include <vector>

namespace vx::test {

namespace {

// A field of the record table: its first position, its length, its kind (N digits, D a date
// yyyymmdd, M a year and month yyyymm, X any text) and its name.
struct Campo_GIA {
    // Positions count from 1 and the record type takes 1 and 2, so the tables start at position 3.
    int posicao, tamanho;
    char tipo;
    const char *nome;
};

struct Leiaute_GIA {
    // The length of the whole line, type included. The last field of a record ends exactly here:
    // in type 01, Q05 starts at 27 with 4 digits and ends at 30.
    int tamanho;
    std::vector<Campo_GIA> campos;
};

// Builds a run of adjacent 15-digit amounts. From position 9, nine of them start at 9, 24 and so
// on up to 129, and end at 143, which is why the next field of record 10 is at 144.
std::vector<Campo_GIA> valoresGia(int inicio, int quantos)
{
    std::vector<Campo_GIA> v;
    for (int i = 0; i < quantos; ++i)
        v.push_back({inicio + 15 * i, 15, 'N', "Valor"});
    return v;
}

const QHash<QString, Leiaute_GIA> &leiautesGia()
{
    // Built once, on the first call, by a lambda run on the spot, because records 10 and 14 are
    // put together in steps.
    static const QHash<QString, Leiaute_GIA> l = [] {
        QHash<QString, Leiaute_GIA> t;
        t.insert(QStringLiteral("01"), {30, {{3, 2, 'N', "TipoDocto"}, {5, 8, 'D', "DataGeracao"}, {13, 6, 'N', "HoraGeracao"},
                                             {19, 4, 'N', "VersaoFrontEnd"}, {23, 4, 'N', "VersaoPref"}, {27, 4, 'N', "Q05"}}});
        // RefInicial is declared as plain digits and not as a month, because its month is tested
        // only under RegTrib 02, in verificarGia.
        t.insert(QStringLiteral("05"), {165, {{3, 12, 'N', "IE"}, {15, 14, 'N', "CNPJ"}, {29, 7, 'N', "CNAE"}, {36, 2, 'N', "RegTrib"},
                                              {38, 6, 'M', "Ref"}, {44, 6, 'N', "RefInicial"}, {50, 2, 'N', "Tipo"}, {52, 1, 'N', "Movimento"},
                                              {53, 1, 'N', "Transmitida"}, {54, 15, 'N', "SaldoCredorPerAnt"},
                                              {69, 15, 'N', "SaldoCredorPerAntST"}, {84, 14, 'N', "OrigemSoftware"},
                                              {98, 1, 'N', "OrigemPreDig"}, {99, 15, 'N', "ICMSFixPer"}, {114, 32, 'N', "ChaveInterna"},
                                              {146, 4, 'N', "Q07"}, {150, 4, 'N', "Q10"}, {154, 4, 'N', "Q20"}, {158, 4, 'N', "Q30"},
                                              {162, 4, 'N', "Q31"}}});
        {
            Leiaute_GIA r10{147, {{3, 6, 'N', "CFOP"}}};
            for (const Campo_GIA &c : valoresGia(9, 9))
                r10.campos.push_back(c);
            r10.campos.push_back({144, 4, 'N', "Q14"});
            t.insert(QStringLiteral("10"), r10);
            // The state code fills 3 and 4, the nine amounts 5 to 139, the flag 140 and the count
            // 141 to 144.
            Leiaute_GIA r14{144, {{3, 2, 'N', "UF"}}};
            for (const Campo_GIA &c : valoresGia(5, 9))
                r14.campos.push_back(c);
            r14.campos.push_back({140, 1, 'N', "Beneficiada"});
            r14.campos.push_back({141, 4, 'N', "Q18"});
            t.insert(QStringLiteral("14"), r14);
        }
        t.insert(QStringLiteral("18"), {53, {{3, 9, 'N', "NF"}, {12, 8, 'D', "DataEmissao"}, {20, 15, 'N', "Valor"},
                                             {35, 14, 'N', "CNPJDestinatario"}, {49, 5, 'N', "MunicipioDestinatario"}}});
        // The two X fields hold free text and are exempt from the digit test. The three counts at
        // the end declare how many records 25, 26 and 27 follow this one.
        t.insert(QStringLiteral("20"), {435, {{3, 5, 'N', "CodSubItem"}, {8, 15, 'N', "Valor"}, {23, 1, 'N', "PropriaOuST"},
                                              {24, 100, 'X', "FLegal"}, {124, 300, 'X', "Ocorrencia"}, {424, 4, 'N', "Q25"},
                                              {428, 4, 'N', "Q26"}, {432, 4, 'N', "Q27"}}});
        t.insert(QStringLiteral("25"), {29, {{3, 12, 'N', "IE"}, {15, 15, 'N', "Valor"}}});
        t.insert(QStringLiteral("26"), {50, {{3, 12, 'N', "IE"}, {15, 9, 'N', "NF"}, {24, 6, 'N', "DataInicio"}, {30, 6, 'N', "DataFim"},
                                             {36, 15, 'N', "Valor"}}});
        t.insert(QStringLiteral("27"), {38, {{3, 12, 'N', "IE"}, {15, 9, 'N', "NF"}, {24, 15, 'N', "Valor"}}});
        return t;
    }();
    return l;
}

bool digitosGia(const QString &t)
{
    // An empty text is refused explicitly, since the loop would find nothing wrong in it. The
    // comparison accepts ASCII digits alone, not those of other scripts.
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The records a record may follow: the file's hierarchy.
bool podeSeguirGia(const QString &anterior, const QString &tipo)
{
    // Read from the later record back: the key is a record and the list holds what may stand just
    // before it. An 18 needs a 14 or another 18 before it, so 10 followed by 18 is refused. 01 has
    // no entry, so a second one is out of order, and a 10 cannot come after a 20.
    static const QHash<QString, QStringList> antes{
        {QStringLiteral("05"), {QStringLiteral("01")}},
        {QStringLiteral("10"), {QStringLiteral("05"), QStringLiteral("10"), QStringLiteral("14"), QStringLiteral("18")}},
        {QStringLiteral("14"), {QStringLiteral("10"), QStringLiteral("14"), QStringLiteral("18")}},
        {QStringLiteral("18"), {QStringLiteral("14"), QStringLiteral("18")}},
        {QStringLiteral("20"), {QStringLiteral("05"), QStringLiteral("10"), QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("20"),
                                QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("27")}},
        {QStringLiteral("25"), {QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("27")}},
        {QStringLiteral("26"), {QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("27")}},
        {QStringLiteral("27"), {QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("26"), QStringLiteral("27")}},
    };
    return antes.value(tipo).contains(anterior);
}

} // namespace

int GiaVerificacao::contar(const QString &tipo) const
{
    int n = 0;
    // Goes by the first characters of the raw lines, so it also counts records that verificarGia
    // skips for a wrong length.
    for (const QString &l : linhas)
        n += l.startsWith(tipo) ? 1 : 0;
    return n;
}

// Tests the two check digits of a 12-digit São Paulo registration, the ninth and the twelfth. Both
// come from a weighted sum modulo 11, of which the last digit is kept, so a remainder of 10 is
// written as 0.
bool inscricaoSPValida(const QString &inscricao)
{
    if (inscricao.size() != 12 || !digitosGia(inscricao))
        return false;
    const auto d = [&](int i) { return inscricao.at(i).digitValue(); };
    static const int pesos1[] = {1, 3, 4, 5, 6, 7, 8, 10};
    int soma = 0;
    for (int i = 0; i < 8; ++i)
        soma += d(i) * pesos1[i];
    // For 123456785004 the first eight digits give 1 + 6 + 12 + 20 + 30 + 42 + 56 + 80 = 247, and
    // 247 % 11 = 5, the ninth digit.
    if (soma % 11 % 10 != d(8))
        return false;
    // These weights cover eleven digits, the first check digit included. In the same example the
    // sum is 257, and 257 % 11 = 4, the last digit.
    static const int pesos2[] = {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    soma = 0;
    for (int i = 0; i < 11; ++i)
        soma += d(i) * pesos2[i];
    return soma % 11 % 10 == d(11);
}

GiaVerificacao verificarGia(const QByteArray &arquivo)
{
    GiaVerificacao v;
    v.linhas = linhasWindows1252(arquivo, v.erros);
    // Returns when decoding left errors and no lines. An empty file without errors goes on and
    // fails at the final counts.
    if (v.linhas.isEmpty() && !v.erros.isEmpty())
        return v;

    // A count a record declares, checked when the records it counts have ended.
    struct Contagem {
        // linha is where the count was declared, so that the message points there and not to the
        // line that closed it. tipo is the declaring record, filho the type it counts.
        int linha;
        QString tipo, filho;
        int declarado, achados = 0;
    };
    std::vector<Contagem> abertas;
    // Counts the records of known type and right length, unlike contar.
    QHash<QString, int> total;
    // -1 means that the declaring record was never read. It equals no total, so a missing 01 or 05
    // is reported at the end.
    int q05 = -1, q10 = -1, q20 = -1;
    QString anterior;
    // Compares and removes the open counts declared by the given types. erase returns the next
    // element, so the iterator advances by itself only when an entry is kept.
    const auto fechar = [&](const QStringList &tipos) {
        for (auto it = abertas.begin(); it != abertas.end();) {
            if (tipos.contains(it->tipo)) {
                if (it->declarado != it->achados)
                    v.erros << QStringLiteral("linha %1: o registro %2 conta %3 registros %4, seguem %5")
                                   .arg(it->linha)
                                   .arg(it->tipo)
                                   .arg(it->declarado)
                                   .arg(it->filho)
                                   .arg(it->achados);
                it = abertas.erase(it);
            } else
                ++it;
        }
    };
    // Which open counts a new record ends. A 14 ends the previous 14 but not the 10 above it; a 10
    // ends both; a 20 ends the whole part of 10 and 14. Types without an entry end nothing.
    const QHash<QString, QStringList> fechaAo{
        {QStringLiteral("10"), {QStringLiteral("10"), QStringLiteral("14")}}, {QStringLiteral("14"), {QStringLiteral("14")}},
        {QStringLiteral("20"), {QStringLiteral("10"), QStringLiteral("14"), QStringLiteral("20")}}};

    for (int i = 0; i < v.linhas.size(); ++i) {
        const QString &l = v.linhas.at(i);
        const QString n = QStringLiteral("linha %1: ").arg(i + 1);
        auto erro = [&](const QString &t) { v.erros << n + t; };
        if (l.contains(QLatin1Char('\r')) || l.contains(QLatin1Char('\n')))
            erro(QStringLiteral("fim de linha que não é CR LF"));
        const QString tipo = l.left(2);
        if (!leiautesGia().contains(tipo)) {
            erro(QStringLiteral("tipo desconhecido ") + tipo);
            continue;
        }
        // value() returns a copy, which the const reference keeps alive until the end of this
        // pass.
        const Leiaute_GIA &leiaute = leiautesGia().value(tipo);
        // With a wrong length the positions no longer mean anything, so the fields are not read.
        // The record is also left out of the totals and of its parent's count, which can bring
        // further errors.
        if (l.size() != leiaute.tamanho) {
            erro(QStringLiteral("registro %1 com %2 caracteres em vez de %3").arg(tipo).arg(l.size()).arg(leiaute.tamanho));
            continue;
        }
        // The first line must be a 01. If it was skipped above, anterior is still empty and the
        // second line is reported as well.
        if (i == 0 ? tipo != QLatin1String("01") : !podeSeguirGia(anterior, tipo))
            erro(QStringLiteral("registro %1 depois do %2").arg(tipo, anterior.isEmpty() ? QStringLiteral("início") : anterior));
        anterior = tipo;
        total[tipo] += 1;
        for (const Campo_GIA &c : leiaute.campos) {
            const QString valor = GiaVerificacao::campo(l, c.posicao, c.tamanho);
            const QString nome = QString::fromLatin1(c.nome);
            // The digit test comes first, so the date and month tests see digits only. A month
            // field with "202413" passes it and is refused for month 13.
            if (c.tipo != 'X' && !digitosGia(valor))
                erro(QStringLiteral("%1 não é numérico: '%2'").arg(nome, valor));
            else if (c.tipo == 'D' && !QDate::fromString(valor, QStringLiteral("yyyyMMdd")).isValid())
                erro(QStringLiteral("%1 não é data: '%2'").arg(nome, valor));
            else if (c.tipo == 'M' && (valor.right(2).toInt() < 1 || valor.right(2).toInt() > 12))
                erro(QStringLiteral("%1 não é ano e mês: '%2'").arg(nome, valor));
        }
        const auto f = [&](int posicao, int tamanho) { return GiaVerificacao::campo(l, posicao, tamanho); };
        // What each record counts ends where its kind or a parent's starts again.
        fechar(fechaAo.value(tipo));
        // Must come after the closing and before this record opens its own counts. In 10, 14, 18,
        // 14 the second 14 first closes the count of the first, with one 18 found, and then
        // becomes the second 14 of the open 10.
        for (Contagem &c : abertas)
            if (c.filho == tipo)
                ++c.achados;
        if (tipo == QLatin1String("01")) {
            q05 = f(27, 4).toInt();
            if (f(23, 4) != QLatin1String("0210"))
                erro(QStringLiteral("versão do leiaute ") + f(23, 4));
        } else if (tipo == QLatin1String("05")) {
            if (!inscricaoSPValida(f(3, 12)))
                erro(QStringLiteral("inscrição estadual do contribuinte com dígitos errados: ") + f(3, 12));
            if (!cnpjValido(f(15, 14)))
                erro(QStringLiteral("CNPJ do contribuinte com dígitos errados: ") + f(15, 14));
            if (!QStringList({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")}).contains(f(36, 2)))
                erro(QStringLiteral("regime tributário ") + f(36, 2));
            if (!QStringList({QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}).contains(f(50, 2)))
                erro(QStringLiteral("tipo da GIA ") + f(50, 2));
            // Positions 48 and 49 are the month of RefInicial, which starts at 44 with the year.
            if (f(36, 2) == QLatin1String("02") && (f(48, 2).toInt() < 1 || f(48, 2).toInt() > 12))
                erro(QStringLiteral("referência inicial do RES ") + f(44, 6));
            // The length was checked above, so f gives exactly one character and the search in
            // "01" accepts just 0 or 1.
            for (const int p : {52, 53, 98})
                if (!QStringLiteral("01").contains(f(p, 1)))
                    erro(QStringLiteral("indicador %1 na posição %2").arg(f(p, 1)).arg(p));
            q10 = f(150, 4).toInt();
            q20 = f(154, 4).toInt();
        } else if (tipo == QLatin1String("10")) {
            // The field has six digits: the first must be one of those listed and the last two
            // must be 00. "510200" passes, while "410200" and "510201" do not.
            if (!QStringLiteral("1235679").contains(f(3, 1)) || f(7, 2) != QLatin1String("00"))
                erro(QStringLiteral("CFOP ") + f(3, 6));
            // Opened even when the declared count is 0, so that an undeclared 14 below it is
            // noticed.
            abertas.push_back({i + 1, tipo, QStringLiteral("14"), f(144, 4).toInt()});
        } else if (tipo == QLatin1String("14")) {
            if (f(3, 2).toInt() < 11 || f(3, 2).toInt() > 53)
                erro(QStringLiteral("código de UF ") + f(3, 2));
            if (!QStringLiteral("01").contains(f(140, 1)))
                erro(QStringLiteral("benefício de isenção ") + f(140, 1));
            abertas.push_back({i + 1, tipo, QStringLiteral("18"), f(141, 4).toInt()});
        } else if (tipo == QLatin1String("18")) {
            if (!cnpjValido(f(35, 14)))
                erro(QStringLiteral("CNPJ do destinatário com dígitos errados: ") + f(35, 14));
        } else if (tipo == QLatin1String("20")) {
            if (!QStringLiteral("01").contains(f(23, 1)))
                erro(QStringLiteral("apuração própria ou ST ") + f(23, 1));
            // Three separate counts, because records 25, 26 and 27 may follow a 20 in mixed order
            // and each adds to the entry of its own type.
            abertas.push_back({i + 1, tipo, QStringLiteral("25"), f(424, 4).toInt()});
            abertas.push_back({i + 1, tipo, QStringLiteral("26"), f(428, 4).toInt()});
            abertas.push_back({i + 1, tipo, QStringLiteral("27"), f(432, 4).toInt()});
        } else if (tipo == QLatin1String("25")) {
            if (!inscricaoSPValida(f(3, 12)))
                erro(QStringLiteral("inscrição estadual com dígitos errados: ") + f(3, 12));
        }
    }
    // No later record closes what is still open at the end of the file, such as the counts of the
    // last 20.
    fechar({QStringLiteral("10"), QStringLiteral("14"), QStringLiteral("20")});
    // value() gives 0 for a type that never appeared, so a declared 0 agrees with its absence.
    if (q05 != total.value(QStringLiteral("05")))
        v.erros << QStringLiteral("o registro 01 conta %1 registros 05, o arquivo tem %2").arg(q05).arg(total.value(QStringLiteral("05")));
    if (q10 != total.value(QStringLiteral("10")))
        v.erros << QStringLiteral("o registro 05 conta %1 registros 10, o arquivo tem %2").arg(q10).arg(total.value(QStringLiteral("10")));
    if (q20 != total.value(QStringLiteral("20")))
        v.erros << QStringLiteral("o registro 05 conta %1 registros 20, o arquivo tem %2").arg(q20).arg(total.value(QStringLiteral("20")));
    return v;
}

} // namespace vx::test
