/*
 * Checks a finished Sintegra file and gathers what is wrong as texts instead of stopping at the
 * first problem. verificarSintegra walks the lines once in file order, judges each by its type's
 * position table and keeps the documents, product codes, validity periods and counts it meets.
 * Rules that need the whole file, such as the 75 that must cover a product's date, are settled
 * after the walk because the 75s come later than the lines that need them. The order of the walk
 * matters: record 10 sets the period and the 50s must be known before their 54s.
 */
#include "tests/support/SintegraChecker.h"

#include "tests/support/Checkers.h"
#include "tests/support/SpedChecker.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

namespace vx::test {

namespace {

// N: digits; C: a CNPJ/CPF (digits, or the alphanumeric CNPJ's letters before its two check
// digits); D: a date AAAAMMDD; X: any text.
struct Campo {
    // Counts from 1, as position tables do; campo() turns it into a string index.
    int inicio;
    int tamanho;
    // Picks the check made in verificarSintegra; an 'X' field is not tested there.
    char tipo;
    const char *nome;
};

// The types listed in ordem but absent here, such as 53 or 60, are reported as unknown.
const QMap<QString, QList<Campo>> &leiautes()
{
    // Apart from 90, each row covers columns 3 to 126 without a gap: in a 75, 114 + 13 = 127, one
    // past the end. Type 90 leaves 31 to 125 out because its totals are read apart.
    static const QMap<QString, QList<Campo>> l{
        {QStringLiteral("10"),
         {{3, 14, 'C', "CGC/MF"}, {17, 14, 'X', "Inscrição Estadual"}, {31, 35, 'X', "Nome"}, {66, 30, 'X', "Município"}, {96, 2, 'X', "UF"}, {98, 10, 'N', "Fax"}, {108, 8, 'D', "Data inicial"}, {116, 8, 'D', "Data final"}, {124, 1, 'X', "Estrutura"}, {125, 1, 'X', "Natureza"}, {126, 1, 'X', "Finalidade"}}},
        {QStringLiteral("11"),
         {{3, 34, 'X', "Logradouro"}, {37, 5, 'N', "Número"}, {42, 22, 'X', "Complemento"}, {64, 15, 'X', "Bairro"}, {79, 8, 'N', "CEP"}, {87, 28, 'X', "Contato"}, {115, 12, 'N', "Telefone"}}},
        {QStringLiteral("50"),
         {{3, 14, 'C', "CNPJ"}, {17, 14, 'X', "IE"}, {31, 8, 'D', "Data"}, {39, 2, 'X', "UF"}, {41, 2, 'N', "Modelo"}, {43, 3, 'X', "Série"}, {46, 6, 'N', "Número"}, {52, 4, 'N', "CFOP"}, {56, 1, 'X', "Emitente"}, {57, 13, 'N', "Valor total"}, {70, 13, 'N', "Base ICMS"}, {83, 13, 'N', "ICMS"}, {96, 13, 'N', "Isenta"}, {109, 13, 'N', "Outras"}, {122, 4, 'N', "Alíquota"}, {126, 1, 'X', "Situação"}}},
        {QStringLiteral("51"),
         {{3, 14, 'C', "CNPJ"}, {17, 14, 'X', "IE"}, {31, 8, 'D', "Data"}, {39, 2, 'X', "UF"}, {41, 3, 'X', "Série"}, {44, 6, 'N', "Número"}, {50, 4, 'N', "CFOP"}, {54, 13, 'N', "Valor total"}, {67, 13, 'N', "IPI"}, {80, 13, 'N', "Isenta"}, {93, 13, 'N', "Outras"}, {106, 20, 'X', "Brancos"}, {126, 1, 'X', "Situação"}}},
        {QStringLiteral("54"),
         {{3, 14, 'C', "CNPJ"}, {17, 2, 'N', "Modelo"}, {19, 3, 'X', "Série"}, {22, 6, 'N', "Número"}, {28, 4, 'N', "CFOP"}, {32, 3, 'X', "CST"}, {35, 3, 'N', "Item"}, {38, 14, 'X', "Código"}, {52, 11, 'N', "Quantidade"}, {63, 12, 'N', "Valor"}, {75, 12, 'N', "Desconto/Despesa"}, {87, 12, 'N', "Base ICMS"}, {99, 12, 'N', "Base ST"}, {111, 12, 'N', "IPI"}, {123, 4, 'N', "Alíquota"}}},
        {QStringLiteral("70"),
         {{3, 14, 'C', "CNPJ"}, {17, 14, 'X', "IE"}, {31, 8, 'D', "Data"}, {39, 2, 'X', "UF"}, {41, 2, 'N', "Modelo"}, {43, 3, 'X', "Série/Subsérie"}, {46, 6, 'N', "Número"}, {52, 4, 'N', "CFOP"}, {56, 13, 'N', "Valor total"}, {69, 14, 'N', "Base ICMS"}, {83, 14, 'N', "ICMS"}, {97, 14, 'N', "Isenta"}, {111, 14, 'N', "Outras"}, {125, 1, 'N', "CIF/FOB"}, {126, 1, 'X', "Situação"}}},
        {QStringLiteral("74"),
         {{3, 8, 'D', "Data"}, {11, 14, 'X', "Código"}, {25, 13, 'N', "Quantidade"}, {38, 13, 'N', "Valor"}, {51, 1, 'X', "Posse"}, {52, 14, 'C', "CNPJ"}, {66, 14, 'X', "IE"}, {80, 2, 'X', "UF"}, {82, 45, 'X', "Brancos"}}},
        {QStringLiteral("75"),
         {{3, 8, 'D', "Data inicial"}, {11, 8, 'D', "Data final"}, {19, 14, 'X', "Código"}, {33, 8, 'X', "NCM"}, {41, 53, 'X', "Descrição"}, {94, 6, 'X', "Unidade"}, {100, 5, 'N', "Alíquota IPI"}, {105, 4, 'N', "Alíquota ICMS"}, {109, 5, 'N', "Redução"}, {114, 13, 'N', "Base ST"}}},
        {QStringLiteral("90"), {{3, 14, 'C', "CNPJ"}, {17, 14, 'X', "IE"}, {126, 1, 'N', "Número de registros 90"}}},
    };
    return l;
}

// campo(l, 3, 14) takes the string indexes 2 to 15. Past the end of a short line it gives less
// text or none.
QString campo(const QString &linha, int inicio, int tamanho)
{
    return linha.mid(inicio - 1, tamanho);
}

// An empty or blank-padded text fails, so a numeric field must be filled with zeros.
bool soDigitos(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(t).hasMatch();
}

} // namespace

// Goes by the first characters alone, so lines with other errors count too.
int SintegraVerificacao::contar(const QString &tipo) const
{
    int n = 0;
    for (const QString &l : linhas)
        n += l.startsWith(tipo) ? 1 : 0;
    return n;
}

SintegraVerificacao verificarSintegra(const QByteArray &arquivo)
{
    SintegraVerificacao v;
    // The helper also receives the error list. No lines with an error ends the check here; no
    // lines without one goes on to the missing 90 at the end.
    v.linhas = linhasWindows1252(arquivo, v.erros);
    if (v.linhas.isEmpty() && !v.erros.isEmpty())
        return v;

    // The index in this list is the rank compared from line to line.
    static const QStringList ordem{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("50"), QStringLiteral("51"),
                                   QStringLiteral("53"), QStringLiteral("54"), QStringLiteral("55"), QStringLiteral("56"),
                                   QStringLiteral("57"), QStringLiteral("60"), QStringLiteral("61"), QStringLiteral("70"),
                                   QStringLiteral("71"), QStringLiteral("74"), QStringLiteral("75"), QStringLiteral("85"),
                                   QStringLiteral("86"), QStringLiteral("88"), QStringLiteral("90")};
    // Both stay invalid until a 10 of the right length is read, and the period check is then left
    // out.
    QDate inicio, fim;
    int anterior = -1;
    QHash<QString, QString> datasDos50;                     // CNPJ, model, series, number -> date
    QList<std::pair<int, QString>> codigos54, codigos74;    // line, code|date or code|document key
    QMultiHash<QString, std::pair<QDate, QDate>> validades; // 75 code -> validity
    QMap<QString, int> contagem;

    for (int i = 0; i < v.linhas.size(); ++i) {
        const QString &l = v.linhas.at(i);
        const QString n = QStringLiteral("linha %1: ").arg(i + 1);
        auto erro = [&](const QString &t) { v.erros << n + t; };
        if (l.contains(QLatin1Char('\r')) || l.contains(QLatin1Char('\n')))
            erro(QStringLiteral("fim de linha que não é CR LF"));
        if (l.size() != 126)
            erro(QStringLiteral("%1 caracteres em vez de 126").arg(l.size()));
        const QString tipo = l.left(2);
        const int posicao = int(ordem.indexOf(tipo));
        if (posicao < 0 || !leiautes().contains(tipo)) {
            erro(QStringLiteral("tipo desconhecido ") + tipo);
            continue;
        }
        // Counted before the length decides anything, so a short line still enters the totals that
        // record 90 is held to.
        contagem[tipo] += 1;
        if (posicao < anterior)
            erro(QStringLiteral("tipo %1 fora da ordem").arg(tipo));
        // Follows the current line even when it was out of order, so one misplaced line gives one
        // error: in 50, 74, 54, 70 only the 54 is reported.
        anterior = posicao;
        // Each comparison works both ways: another type on the first line fails, and so does a 10
        // further down.
        if ((i == 0) != (tipo == QLatin1String("10")) || (i == 1) != (tipo == QLatin1String("11")))
            erro(QStringLiteral("um 10 e um 11 primeiro, e só eles"));
        // With another length the columns would be shifted and each field would give a misleading
        // error.
        if (l.size() != 126)
            continue;
        for (const Campo &c : leiautes().value(tipo)) {
            const QString t = campo(l, c.inicio, c.tamanho);
            const QString nome = QString::fromUtf8(c.nome);
            if (c.tipo == 'N' && !soDigitos(t))
                erro(QStringLiteral("%1 (%2-%3) não numérico: '%4'").arg(nome).arg(c.inicio).arg(c.inicio + c.tamanho - 1).arg(t));
            // Only the form is tested here; check digits are demanded of the informant's CNPJ
            // alone, below.
            if (c.tipo == 'C' && !QRegularExpression(QStringLiteral("^[0-9A-Z]{12}[0-9]{2}$")).match(t).hasMatch())
                erro(QStringLiteral("%1 não é CNPJ/CPF: '%2'").arg(nome, t));
            // Eight zeros pass as a date not given.
            if (c.tipo == 'D' && t != QLatin1String("00000000") && !QDate::fromString(t, QStringLiteral("yyyyMMdd")).isValid())
                erro(QStringLiteral("%1 não é data: '%2'").arg(nome, t));
        }
        const auto data = [&](int p) { return QDate::fromString(campo(l, p, 8), QStringLiteral("yyyyMMdd")); };
        if (tipo == QLatin1String("10")) {
            inicio = data(108);
            fim = data(116);
            if (!cnpjValido(campo(l, 3, 14)))
                erro(QStringLiteral("CNPJ do informante com dígitos errados: ") + campo(l, 3, 14));
            // The line has 126 characters here, so each piece is one character and contains()
            // cannot succeed on an empty text.
            if (campo(l, 124, 1) != QLatin1String("3") || !QStringLiteral("123").contains(campo(l, 125, 1))
                || !QStringLiteral("1235").contains(campo(l, 126, 1)))
                erro(QStringLiteral("estrutura, natureza ou finalidade inválida"));
        }
        if (tipo == QLatin1String("50") || tipo == QLatin1String("51") || tipo == QLatin1String("70")) {
            // The date starts at column 31 in all three types.
            const QDate d = data(31);
            if (inicio.isValid() && (d < inicio || d > fim))
                erro(QStringLiteral("data fora do período do registro 10"));
        }
        // The key has 14 + 2 + 3 + 6 = 25 characters. A further 50 of the same document replaces
        // the date.
        if (tipo == QLatin1String("50"))
            datasDos50.insert(campo(l, 3, 14) + campo(l, 41, 2) + campo(l, 43, 3) + campo(l, 46, 6), campo(l, 31, 8));
        if (tipo == QLatin1String("54")) {
            // The same four parts stand at other columns in a 54; they must be joined in the order
            // used for the 50.
            const QString chave = campo(l, 3, 14) + campo(l, 17, 2) + campo(l, 19, 3) + campo(l, 22, 6);
            if (!datasDos50.contains(chave))
                erro(QStringLiteral("54 sem o registro 50 do documento"));
            else if (!campo(l, 38, 14).trimmed().isEmpty())
                codigos54.append({i + 1, campo(l, 38, 14) + datasDos50.value(chave)});
        }
        // Code first, then date, the same shape as the entries of the 54s, so one loop can settle
        // both lists.
        if (tipo == QLatin1String("74"))
            codigos74.append({i + 1, campo(l, 11, 14) + campo(l, 3, 8)});
        if (tipo == QLatin1String("75")) {
            if (data(3) > data(11))
                erro(QStringLiteral("validade do 75 termina antes de começar"));
            // A code may have several periods, hence the multi-hash.
            validades.insert(campo(l, 19, 14), {data(3), data(11)});
        }
        if (tipo == QLatin1String("90")) {
            if (i != v.linhas.size() - 1)
                erro(QStringLiteral("o 90 não é o último registro"));
            // Columns 31 to 120 hold nine slots of ten characters: a type in two digits and its
            // count in eight.
            const QString totais = campo(l, 31, 90);
            bool geral = false;
            for (int p = 0; p + 10 <= totais.size(); p += 10) {
                const QString par = totais.mid(p, 10);
                if (par.trimmed().isEmpty())
                    continue;
                const QString t = par.left(2);
                if (!soDigitos(par)) {
                    erro(QStringLiteral("total inválido '%1'").arg(par));
                    continue;
                }
                const int valor = par.mid(2).toInt();
                if (t == QLatin1String("99")) {
                    geral = true;
                    // The general total takes in each line of the file, this 90 and lines of
                    // unknown type included.
                    if (valor != v.linhas.size())
                        erro(QStringLiteral("total geral %1 em vez de %2 linhas").arg(valor).arg(v.linhas.size()));
                    // Offset 80 is the ninth slot: 31 + 80 = 111.
                    if (p != 80)
                        erro(QStringLiteral("o total geral não começa na posição 111"));
                } else if (valor != contagem.value(t)) {
                    // This 90 is already in contagem. A type that does not occur counts 0, so a
                    // declared zero passes.
                    erro(QStringLiteral("total do tipo %1: %2 em vez de %3").arg(t).arg(valor).arg(contagem.value(t)));
                }
            }
            if (!geral)
                erro(QStringLiteral("90 sem o total geral 99"));
        }
    }
    if (v.linhas.isEmpty() || !v.linhas.last().startsWith(QLatin1String("90")))
        v.erros << QStringLiteral("o último registro não é um 90");
    // Runs last, when the periods of all the 75s are known.
    for (const auto &lista : {codigos54, codigos74})
        for (const auto &[linha, codigoData] : lista) {
            const QDate d = QDate::fromString(codigoData.mid(14), QStringLiteral("yyyyMMdd"));
            bool coberto = false;
            // One period that holds the date is enough, and both its ends belong to it.
            for (const auto &[de, ate] : validades.values(codigoData.left(14)))
                coberto = coberto || (de <= d && d <= ate);
            if (!coberto)
                v.erros << QStringLiteral("linha %1: código %2 sem registro 75 válido na data").arg(linha).arg(codigoData.left(14).trimmed());
        }
    return v;
}

} // namespace vx::test
