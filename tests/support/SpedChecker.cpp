/*
 * Reads finished bookkeeping files (EFD ICMS/IPI, ECD, FCONT, MANAD and EFD Contribuições) back
 * from their bytes and lists the rules they break. A checker first tests the line ends, then cuts
 * the lines at the bars into registros, finds each code in a layout table, tests its fields and
 * finally compares totals, counts and references gathered on the way. A line that cannot be cut
 * still gets an entry in registros, so index i stays line i + 1. The EFD checkers share
 * verificarContagens, ECD and FCONT share verificarContabil, and the small tests for digits,
 * amounts and dates serve them all.
 */
#include "tests/support/SpedChecker.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <utility>

namespace vx::test {

namespace {

// The registers known so far, in the order of the layout, with the number of fields after REG
// and the register they belong to (empty: a block's opening, closing or the file's opening).
struct Layout {
    const char *reg;
    // REG itself is not counted, so a line cut at the bars must have campos + 1 pieces.
    int campos;
    // Only 0000 and 9999 have it empty. The blocks' openings and closings name "0000", so the walk
    // up from the other registers ends there.
    const char *pai;
};

// The index of a row is the register's position in the order checks, so a new register must be
// inserted at its place in the layout. The field counts are those of the newest layout handled;
// verificarEfdIcmsIpi takes off the fields that older versions lack.
const Layout kLayout[] = {
    {"0000", 14, ""},     {"0001", 1, "0000"},  {"0002", 1, "0001"},  {"0005", 9, "0001"},  {"0015", 2, "0001"},
    {"0100", 13, "0001"}, {"0150", 12, "0001"}, {"0175", 3, "0150"},  {"0190", 2, "0001"},
    {"0200", 11, "0001"}, {"0220", 2, "0200"},  {"0300", 6, "0001"},  {"0305", 3, "0300"},  {"0400", 2, "0001"},
    {"0450", 2, "0001"},  {"0460", 2, "0001"},  {"0500", 6, "0001"},  {"0600", 3, "0001"},  {"0990", 1, "0000"},
    {"C001", 1, "0000"},  {"C100", 28, "C001"}, {"C101", 3, "C100"},  {"C110", 2, "C100"},  {"C140", 6, "C100"},
    {"C141", 3, "C140"},  {"C160", 6, "C100"},  {"C170", 36, "C100"}, {"C190", 11, "C100"},
    {"C500", 26, "C001"}, {"C590", 10, "C500"}, {"C990", 1, "0000"},
    {"D001", 1, "0000"},  {"D100", 22, "D001"}, {"D190", 8, "D100"},  {"D500", 23, "D001"}, {"D590", 10, "D500"},
    {"D990", 1, "0000"},
    {"E001", 1, "0000"},  {"E100", 2, "E001"},  {"E110", 14, "E100"}, {"E111", 3, "E110"},  {"E112", 5, "E111"},
    {"E113", 8, "E111"},  {"E116", 9, "E110"},  {"E300", 3, "E001"},  {"E310", 13, "E300"}, {"E311", 3, "E310"},
    {"E312", 5, "E311"},  {"E313", 9, "E311"},  {"E316", 9, "E310"},  {"E500", 3, "E001"},  {"E510", 5, "E500"},
    {"E520", 7, "E500"},  {"E530", 6, "E520"},  {"E990", 1, "0000"},
    {"G001", 1, "0000"},  {"G110", 9, "G001"},  {"G125", 9, "G110"},  {"G126", 8, "G125"},  {"G130", 7, "G125"},
    {"G140", 2, "G130"},  {"G990", 1, "0000"},
    {"H001", 1, "0000"},  {"H005", 3, "H001"},  {"H010", 10, "H005"}, {"H990", 1, "0000"},
    {"K001", 1, "0000"},  {"K990", 1, "0000"},  {"1001", 1, "0000"},  {"1010", 9, "1001"},  {"1990", 1, "0000"},
    {"9001", 1, "0000"},  {"9900", 2, "9001"},  {"9990", 1, "0000"},  {"9999", 1, ""},
};

// Writes posicao only when the register is found; on null the caller keeps the value it put there,
// which is -1 at both calls.
const Layout *layoutDe(const QString &reg, int *posicao)
{
    for (int i = 0; i < int(std::size(kLayout)); ++i)
        if (reg == QLatin1String(kLayout[i].reg)) {
            *posicao = i;
            return &kLayout[i];
        }
    return nullptr;
}

// The length limits decide about empty text: with min 0 it passes, as for an optional IE, and with
// min 1 it fails. The expression itself accepts an empty text for that reason.
bool digitos(const QString &t, int min, int max)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]*$"));
    return t.size() >= min && t.size() <= max && re.match(t).hasMatch();
}

// An amount as the layout writes it: decimal comma, two decimals, no thousands.
bool valor(const QString &t)
{
    // "1234,50" and "-0,10" match; "1.234,50", "10" and "10,5" do not.
    static const QRegularExpression re(QStringLiteral("^-?[0-9]+,[0-9]{2}$"));
    return re.match(t).hasMatch();
}

// An amount's cents (0 when it is not one).
qint64 centavos(const QString &t) { return valor(t) ? QString(t).remove(QLatin1Char(',')).toLongLong() : 0; }

// Whether reg lies under anc in the hierarchy (reg itself included).
bool descendeDe(const QString &reg, const QString &anc)
{
    // Climbs through the parents: C170, C100, C001, 0000, then the empty parent ends the loop. For
    // C170 the answer is therefore true for C100 and false for C500.
    QString r = reg;
    while (!r.isEmpty()) {
        if (r == anc)
            return true;
        int posicao = -1;
        const Layout *l = layoutDe(r, &posicao);
        // An unknown register has no parent to climb to, so the walk ends and the answer is false
        // unless it was anc itself.
        r = l ? QString::fromLatin1(l->pai) : QString();
    }
    return false;
}

// Any other length gives an invalid date, and callers ask isValid() instead of looking at the text
// again.
QDate data(const QString &t) { return t.size() == 8 ? QDate::fromString(t, QStringLiteral("ddMMyyyy")) : QDate(); }

// The COD_VER of the Guia Prático's table, for the periods up to 2016.
QString versaoDoPeriodo(const QDate &inicio)
{
    // 2012 is the one year with two versions: 005 up to June and 006 from July, so it cannot stand
    // in the table by year.
    if (inicio.year() == 2012)
        return inicio.month() <= 6 ? QStringLiteral("005") : QStringLiteral("006");
    static const QHash<int, QString> porAno = {{2009, "002"}, {2010, "003"}, {2011, "004"}, {2013, "007"},
                                               {2014, "008"}, {2015, "009"}, {2016, "010"}};
    // A year outside the table gives an empty text, which the caller takes as nothing to compare.
    // An invalid date ends here as well.
    return porAno.value(inicio.year());
}

// Needs a weight for each value, because pesos is indexed by the position in valores.
int digitoModulo11(const QList<int> &valores, const QList<int> &pesos)
{
    int soma = 0;
    for (int i = 0; i < valores.size(); ++i)
        soma += valores[i] * pesos[i];
    const int resto = soma % 11;
    // Remainders 0 and 1 both give the digit 0, since 11 - 0 and 11 - 1 would not fit in one
    // digit. A remainder of 3 gives 8.
    return resto < 2 ? 0 : 11 - resto;
}

// The blocks' openings and closings against their lines and, with a 9999, block 9 against the
// file: shared by the EFD files.
void verificarContagens(SpedVerificacao &v, const QHash<QString, int> &porRegistro, const std::function<void(int, const QString &)> &erro)
{
    // The blocks' openings and closings: IND_MOV 0 exactly when the block has records between
    // them; the closing count takes every line of the block, the opening and closing included.
    QHash<QChar, int> linhasBloco;
    // The first character of a register names its block. The callers count known registers only,
    // so a line with an unknown code is missing from the block's sum too.
    for (auto it = porRegistro.cbegin(); it != porRegistro.cend(); ++it)
        linhasBloco[it.key()[0]] += it.value();
    for (int i = 0; i < v.registros.size(); ++i) {
        const QString reg = v.registros[i].value(0);
        // Leaves out the empty entries of lines that could not be cut, before reg[0] is read.
        if (reg.size() != 4)
            continue;
        const QChar bloco = reg[0];
        const int n = i + 1;
        if (reg.endsWith(QLatin1String("001"))) {
            // The block's lines less its opening and closing and, in block 0, less the 0000. A
            // block of C001, C100, C190 and C990 has 4 - 1 - 1 = 2 data lines, so its C001 must
            // say 0.
            const int dados = linhasBloco.value(bloco) - porRegistro.value(reg) - porRegistro.value(QString(bloco) + "990")
                              - (bloco == QLatin1Char('0') ? porRegistro.value("0000") : 0);
            // Only "1" says there is no data; any other text is held to a block that has some.
            const bool semDados = v.registros[i].value(1) == QLatin1String("1");
            if (semDados != (dados == 0))
                erro(n, QStringLiteral("%1: IND_MOV %2 com %3 registros de dados").arg(reg, v.registros[i].value(1)).arg(dados));
        } else if (reg.endsWith(QLatin1String("990")) && bloco != QLatin1Char('9')) {
            // Compared as a number, so zeros on the left are accepted here. Block 9 is left to the
            // tests below, because its closing is also compared with the number of 9900 lines.
            const int esperado = linhasBloco.value(bloco);
            if (!digitos(v.registros[i].value(1), 1, 9) || v.registros[i].value(1).toInt() != esperado)
                erro(n, QStringLiteral("%1: %2 linhas, o bloco tem %3").arg(reg, v.registros[i].value(1)).arg(esperado));
        }
    }

    // Block 9: one 9900 per register of the file with its count (9900, 9990 and 9999 too), the
    // block's lines (9999 included) and the file's.
    if (porRegistro.contains(QStringLiteral("9999"))) {
        // The count declared for each register. A file without a 9999 does not get this far, so a
        // file of some blocks alone can still be checked.
        QHash<QString, int> declarados;
        for (int i = 0; i < v.registros.size(); ++i)
            if (v.registros[i].value(0) == QLatin1String("9900")) {
                const QString reg = v.registros[i].value(1);
                if (declarados.contains(reg))
                    erro(i + 1, QStringLiteral("9900 repetido para ") + reg);
                // A text that is no number becomes 0. After a repeated 9900 the later count
                // stands.
                declarados[reg] = v.registros[i].value(2).toInt();
            }
        // The default -1 can equal no real count, so a register without its 9900 is reported by
        // the same comparison.
        for (auto it = porRegistro.cbegin(); it != porRegistro.cend(); ++it)
            if (declarados.value(it.key(), -1) != it.value())
                erro(0, QStringLiteral("9900 de %1: %2, o arquivo tem %3").arg(it.key()).arg(declarados.value(it.key(), -1)).arg(it.value()));
        // The other direction: a 9900 for a register the file does not have is accepted only with
        // the count 0.
        for (auto it = declarados.cbegin(); it != declarados.cend(); ++it)
            if (!porRegistro.contains(it.key()) && it.value() != 0)
                erro(0, QStringLiteral("9900 de %1 sem registros no arquivo").arg(it.key()));
        if (v.registro(QStringLiteral("9990")).value(1) != QString::number(linhasBloco.value(QLatin1Char('9'))))
            erro(0, QStringLiteral("9990 não confere com as linhas do bloco 9"));
        if (v.registro(QStringLiteral("9990")).value(1) != QString::number(porRegistro.value(QStringLiteral("9900")) + 3))
            erro(0, QStringLiteral("9990 não é o número de linhas 9900 mais 3"));
        if (v.registros.value(v.registros.size() - 1).value(0) != QLatin1String("9999"))
            erro(v.registros.size(), QStringLiteral("o último registro deve ser 9999"));
        // Counts the entries of registros, which hold one item per line, those with a broken form
        // or an unknown code included.
        if (v.registro(QStringLiteral("9999")).value(1) != QString::number(v.registros.size()))
            erro(0, QStringLiteral("9999 não confere com as linhas do arquivo"));
    }
}

} // namespace

// Accepts the numeric and the alphanumeric CNPJ, without punctuation.
bool cnpjValido(const QString &cnpj)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-Z]{12}[0-9]{2}$"));
    // Fourteen zeros are refused by name: both sums would be 0 and both check digits 0, so the
    // arithmetic alone would accept them.
    if (!re.match(cnpj).hasMatch() || cnpj == QString(14, QLatin1Char('0')))
        return false;
    QList<int> v;
    // The character code less 48 keeps digits as they are and gives letters their values: '0' is
    // 0, 'A' is 65 - 48 = 17 and 'Z' is 42.
    for (QChar c : cnpj)
        v << (c.unicode() - 48);
    const QList<int> p1 = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, p2 = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    // For 112223330001 the first sum is 102, 102 % 11 = 3 and the digit is 11 - 3 = 8. The second
    // sum takes that digit in as well: 120, remainder 10, digit 1, so the number must end in 81.
    return digitoModulo11(v.mid(0, 12), p1) == v[12] && digitoModulo11(v.mid(0, 13), p2) == v[13];
}

bool cpfValido(const QString &cpf)
{
    // The length is tested first, so cpf[0] exists when it is read. A number of one repeated digit
    // is refused because it can pass the arithmetic: eleven ones give 54 % 11 = 10 and 65 % 11 =
    // 10, so both digits come out as 1.
    if (!digitos(cpf, 11, 11) || cpf == QString(11, cpf[0]))
        return false;
    QList<int> v;
    for (QChar c : cpf)
        v << c.digitValue();
    const QList<int> p1 = {10, 9, 8, 7, 6, 5, 4, 3, 2}, p2 = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    // The second digit is worked out over ten digits, the first check digit among them, with
    // weights that start one higher.
    return digitoModulo11(v.mid(0, 9), p1) == v[9] && digitoModulo11(v.mid(0, 10), p2) == v[10];
}

// A file that cannot be opened and an empty file both give an empty array. Handed to a checker,
// either is reported as not ending in CR LF.
QByteArray lerArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares the whole code. Lines of unknown code are in registros too and can be counted; a line
// that could not be cut has an empty code.
int SpedVerificacao::contar(const QString &reg) const
{
    int n = 0;
    for (const QStringList &r : registros)
        n += r.value(0) == reg;
    return n;
}

// n counts from 0, so registro("C100", 1) is the second C100. The result keeps REG at index 0,
// which makes value(k) the layout's field k.
QStringList SpedVerificacao::registro(const QString &reg, int n) const
{
    // n goes down only on a line of the register asked for, because && does not reach n-- on the
    // others. When there are too few, the empty list lets the caller's value(k) give an empty
    // text.
    for (const QStringList &r : registros)
        if (r.value(0) == reg && n-- == 0)
            return r;
    return {};
}

// Goes through the file once. The 0000 sets the version, period and state that later lines are
// judged by, so it has to come first. Each line passes the tests of form, field count and place in
// the hierarchy before those of its own fields, and an error does not stop the walk. Sums,
// participant and text references and counts are compared after the last line.
SpedVerificacao verificarEfdIcmsIpi(const QByteArray &arquivo)
{
    SpedVerificacao v;
    auto erro = [&v](int linha, const QString &texto) { v.erros << QStringLiteral("linha %1: %2").arg(linha).arg(texto); };
    // The check goes on, and the first line is reported again below because it does not begin with
    // a bar.
    if (arquivo.startsWith("\xEF\xBB\xBF"))
        erro(1, QStringLiteral("marca de ordem de bytes (BOM)"));
    // Nothing is cut in this case, so registros stays empty and the only errors are those found up
    // to here.
    if (arquivo.isEmpty() || !arquivo.endsWith("\r\n")) {
        erro(0, QStringLiteral("o arquivo não termina em CR LF"));
        return v;
    }
    // Splitting at LF leaves the CR on each piece, which is how a line ended by LF alone is found
    // below. "a\r\nb\r\n" gives "a\r", "b\r" and an empty piece.
    QList<QByteArray> linhas = arquivo.split('\n');
    linhas.removeLast(); // what follows the last line's end

    // The highest position reached, used for the registers without a parent.
    int ultimaPosicao = -1;
    QString anterior;
    int ultimoItem = 0; // the last C170's NUM_ITEM of the current C100
    // For each parent register, the position of the last child seen under its current line.
    QHash<QString, int> ultimoFilho;
    // Empty until the 0000 is read, and its number is then 0, so lines before it are judged as if
    // by the oldest layout.
    QString versao;
    // The sets of codes grow as block 0 is read; later registers are held to what they contain.
    QSet<QString> vistos, codPart, unidades;
    QList<QPair<int, QString>> c100Part; // the documents' participant codes, by line
    QSet<QString> itens, textos, observacoes, bens;
    QList<QPair<int, QString>> c110Inf; // the documents' text codes, by line
    QHash<QString, int> porRegistro;
    QDate inicio;
    QString ufEmpresa;
    // Block E's sums: E110's amount to pay with its special debits against the E116s; per E300,
    // the own state's E310 against its E316s.
    int linhaE110 = 0;
    // In cents, so the comparison at the end is exact.
    qint64 devidoE110 = 0, somaE116 = 0;
    // One E300 with what its E310 says is due and what its E316s add up to. The lines below an
    // E300 go into the last group of the list.
    struct GrupoE300 {
        int linha;
        QString uf;
        qint64 devido = 0, somaE316 = 0;
    };
    QList<GrupoE300> gruposE300;
    for (int i = 0; i < linhas.size(); ++i) {
        const int n = i + 1;
        QByteArray bytes = linhas[i];
        // Only noted: the line is cut and checked all the same, so one wrong line end does not
        // hide other errors.
        if (!bytes.endsWith('\r')) {
            erro(n, QStringLiteral("linha sem CR LF"));
        } else {
            bytes.chop(1);
        }
        if (bytes.contains('\r'))
            erro(n, QStringLiteral("CR dentro da linha"));
        // Windows-1252 is a single-byte code page: every byte is one character.
        const QString texto = QString::fromLatin1(bytes);
        if (!texto.startsWith(QLatin1Char('|')) || !texto.endsWith(QLatin1Char('|')) || texto.size() < 2) {
            erro(n, QStringLiteral("a linha não começa e termina com \"|\": ") + texto);
            // The empty entry keeps the index of the following lines right and counts in the
            // file's total.
            v.registros << QStringList{};
            continue;
        }
        // The outer bars go first, or each would add an empty field. "|C990|5|" becomes {"C990",
        // "5"}, so index k is the layout's field k and REG is index 0.
        QStringList campos = texto.mid(1, texto.size() - 2).split(QLatin1Char('|'));
        v.registros << campos;
        const QString reg = campos.value(0);
        int posicao = -1;
        const Layout *layout = layoutDe(reg, &posicao);
        if (!layout) {
            // An unknown line is left out of the counts and does not become anterior, so the next
            // line is judged by the last known register.
            erro(n, QStringLiteral("registro desconhecido ") + reg);
            continue;
        }
        // E116 has MES_REF from layout 004; below layout 003 C190 has no COD_OBS, C500 no
        // TP_LIGACAO and COD_GRUPO_TENSAO, D500 no TP_ASSINANTE.
        int esperados = reg == QLatin1String("E116") && versao.toInt() < 4 ? layout->campos - 1 : layout->campos;
        // Only versions below 3 lose these fields: C190 and D500 one each, C500 two. A C500 is
        // then expected with 26 - 2 = 24 fields.
        if (versao.toInt() < 3)
            esperados -= reg == QLatin1String("C190") || reg == QLatin1String("D500") ? 1 : reg == QLatin1String("C500") ? 2 : 0;
        // H005 has MOT_INV from layout 006, H010 VL_ITEM_IR from 2015.
        if ((reg == QLatin1String("H005") && versao.toInt() < 6) || (reg == QLatin1String("H010") && inicio.year() < 2015))
            --esperados;
        if (campos.size() - 1 != esperados)
            erro(n, QStringLiteral("%1 com %2 campos, o leiaute pede %3").arg(reg).arg(campos.size() - 1).arg(esperados));
        if (i == 0 && reg != QLatin1String("0000"))
            erro(n, QStringLiteral("o primeiro registro deve ser 0000"));
        // A child follows its parent's line or another line under that parent, and the children
        // of one parent line keep the layout's order among themselves.
        const QString pai = QString::fromLatin1(layout->pai);
        // Only 0000 and 9999 have no parent; their place is compared with the highest position of
        // the whole file.
        if (pai.isEmpty()) {
            if (posicao < ultimaPosicao)
                erro(n, QStringLiteral("%1 fora da ordem do leiaute").arg(reg));
        } else {
            // Looks at the last known line, which must be the parent or lie below it. A C190 after
            // a C170 is right because C170 lies under C100; after a C990 it is not.
            if (!descendeDe(anterior, pai))
                erro(n, QStringLiteral("%1 sem o registro pai %2").arg(reg, pai));
            else if (posicao < ultimoFilho.value(pai, -1))
                erro(n, QStringLiteral("%1 fora da ordem do leiaute").arg(reg));
            // Stored even after an error, so the next child is compared with the line before it.
            // Equal positions pass, which allows several C170s in a row.
            ultimoFilho[pai] = posicao;
        }
        // A new line of this register starts with no children. Without this, the C110 of a second
        // C100 would be out of order after the C190 of the first.
        ultimoFilho.remove(reg);
        anterior = reg;
        // These may stand once in the file. The test comes before the insertion below, so the
        // first occurrence passes.
        if (vistos.contains(reg) && (reg == QLatin1String("0000") || reg.endsWith(QLatin1String("001")) || reg.endsWith(QLatin1String("990"))
                                     || reg == QLatin1String("9999")))
            erro(n, QStringLiteral("%1 repetido").arg(reg));
        // Keeps the maximum, so a line that goes back does not lower the bar for those after it.
        ultimaPosicao = std::max(ultimaPosicao, posicao);
        vistos.insert(reg);
        ++porRegistro[reg];
        // A field beyond the end of the line is an empty text. A line with too few fields
        // therefore fails the rules for required fields without reading outside the list.
        auto campo = [&campos](int k) { return campos.value(k); };
        auto exigir = [&](bool condicao, const QString &texto) {
            if (!condicao)
                erro(n, reg + QStringLiteral(": ") + texto);
        };

        if (reg == QLatin1String("0000")) {
            exigir(digitos(campo(1), 3, 3), QStringLiteral("COD_VER de três dígitos"));
            exigir(campo(2) == QLatin1String("0") || campo(2) == QLatin1String("1"), QStringLiteral("COD_FIN 0 ou 1"));
            // Kept for the rest of the file: the version decides field counts and which registers
            // may occur, the state is compared in block E and the start date decides the fields of
            // H010.
            versao = campo(1);
            ufEmpresa = campo(8);
            inicio = data(campo(3));
            const QDate fim = data(campo(4));
            exigir(inicio.isValid() && fim.isValid() && inicio <= fim, QStringLiteral("DT_INI e DT_FIN datas DDMMAAAA, DT_INI até DT_FIN"));
            // Inside this condition versao is the one expected for the period; the outer variable
            // keeps what the file declares. Periods outside the table are not compared.
            if (const QString versao = versaoDoPeriodo(inicio); !versao.isEmpty())
                exigir(campo(1) == versao, QStringLiteral("COD_VER %1 para o período, não %2").arg(versao, campo(1)));
            exigir(!campo(5).trimmed().isEmpty() && campo(5).size() <= 100, QStringLiteral("NOME obrigatório, até 100"));
            // Exactly one of the two must be filled: both empty and both filled make the two sides
            // equal.
            exigir(campo(6).isEmpty() != campo(7).isEmpty(), QStringLiteral("CNPJ ou CPF, um só"));
            exigir(campo(6).isEmpty() || cnpjValido(campo(6)), QStringLiteral("CNPJ inválido ") + campo(6));
            exigir(campo(7).isEmpty() || cpfValido(campo(7)), QStringLiteral("CPF inválido ") + campo(7));
            exigir(QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(campo(8)).hasMatch(), QStringLiteral("UF"));
            exigir(digitos(campo(9), 0, 14), QStringLiteral("IE só dígitos"));
            exigir(digitos(campo(10), 7, 7), QStringLiteral("COD_MUN de sete dígitos"));
            exigir(QStringList({"A", "B", "C"}).contains(campo(13)), QStringLiteral("IND_PERFIL A, B ou C"));
            exigir(campo(14) == QLatin1String("0") || campo(14) == QLatin1String("1"), QStringLiteral("IND_ATIV 0 ou 1"));
        } else if (reg.endsWith(QLatin1String("001"))) {
            exigir(campo(1) == QLatin1String("0") || campo(1) == QLatin1String("1"), QStringLiteral("IND_MOV 0 ou 1"));
        } else if (reg == QLatin1String("0005")) {
            exigir(!campo(1).trimmed().isEmpty() && campo(1).size() <= 60, QStringLiteral("FANTASIA obrigatório, até 60"));
            exigir(digitos(campo(2), 8, 8), QStringLiteral("CEP de oito dígitos"));
            exigir(!campo(3).trimmed().isEmpty() && campo(3).size() <= 60, QStringLiteral("END obrigatório, até 60"));
            exigir(campo(4).size() <= 10 && campo(5).size() <= 60 && campo(6).size() <= 60, QStringLiteral("NUM até 10, COMPL e BAIRRO até 60"));
            exigir(!campo(6).trimmed().isEmpty(), QStringLiteral("BAIRRO obrigatório"));
            exigir(digitos(campo(7), 0, 11) && digitos(campo(8), 0, 11), QStringLiteral("FONE e FAX só dígitos, até 11"));
        } else if (reg == QLatin1String("0015")) {
            exigir(QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(campo(1)).hasMatch(), QStringLiteral("UF_ST"));
            exigir(digitos(campo(2), 0, 14), QStringLiteral("IE_ST só dígitos"));
        } else if (reg == QLatin1String("0100")) {
            exigir(!campo(1).trimmed().isEmpty(), QStringLiteral("NOME obrigatório"));
            exigir(cpfValido(campo(2)), QStringLiteral("CPF inválido ") + campo(2));
            exigir(!campo(3).trimmed().isEmpty() && campo(3).size() <= 15, QStringLiteral("CRC obrigatório, até 15"));
            exigir(campo(4).isEmpty() || cnpjValido(campo(4)), QStringLiteral("CNPJ inválido"));
            exigir(digitos(campo(5), 0, 8), QStringLiteral("CEP"));
            exigir(digitos(campo(13), 7, 7), QStringLiteral("COD_MUN de sete dígitos"));
        } else if (reg == QLatin1String("0150")) {
            exigir(!campo(1).isEmpty() && campo(1).size() <= 60, QStringLiteral("COD_PART obrigatório, até 60"));
            exigir(!codPart.contains(campo(1)), QStringLiteral("COD_PART repetido ") + campo(1));
            codPart.insert(campo(1));
            exigir(!campo(2).trimmed().isEmpty() && campo(2).size() <= 100, QStringLiteral("NOME obrigatório, até 100"));
            exigir(digitos(campo(3), 1, 5), QStringLiteral("COD_PAIS de até cinco dígitos"));
            // The country code decides which of the following rules apply; it is compared as a
            // number, so "01058" counts as Brazil too.
            const bool brasil = campo(3).toInt() == 1058;
            exigir(campo(4).isEmpty() || campo(5).isEmpty(), QStringLiteral("CNPJ e CPF juntos"));
            exigir(!brasil || !campo(4).isEmpty() || !campo(5).isEmpty(), QStringLiteral("participante do Brasil sem CNPJ nem CPF"));
            // Abroad the three must all be empty, while in Brazil the rule before this one asks
            // for a CNPJ or a CPF.
            exigir(brasil || (campo(4).isEmpty() && campo(5).isEmpty() && campo(6).isEmpty()),
                   QStringLiteral("participante do exterior com CNPJ, CPF ou IE"));
            exigir(campo(4).isEmpty() || cnpjValido(campo(4)), QStringLiteral("CNPJ inválido ") + campo(4));
            exigir(campo(5).isEmpty() || cpfValido(campo(5)), QStringLiteral("CPF inválido ") + campo(5));
            // An IE is accepted only beside a CNPJ, so a participant with a CPF must leave it
            // empty.
            exigir(campo(6).isEmpty() || (digitos(campo(6), 2, 14) && !campo(4).isEmpty()), QStringLiteral("IE só dígitos, só de CNPJ"));
            exigir(brasil ? digitos(campo(7), 7, 7) : (campo(7).isEmpty() || campo(7) == QLatin1String("9999999")),
                   QStringLiteral("COD_MUN de sete dígitos (exterior: 9999999 ou vazio)"));
            exigir(!campo(9).trimmed().isEmpty() || !brasil, QStringLiteral("END obrigatório"));
        } else if (reg == QLatin1String("0190")) {
            exigir(!campo(1).isEmpty() && campo(1).size() <= 6, QStringLiteral("UNID obrigatória, até 6"));
            // Compared in capitals: "un" after "UN" is a repetition.
            exigir(!unidades.contains(campo(1).toUpper()), QStringLiteral("UNID repetida ") + campo(1));
            unidades.insert(campo(1).toUpper());
            exigir(!campo(2).trimmed().isEmpty(), QStringLiteral("DESCR obrigatória"));
        } else if (reg == QLatin1String("0200")) {
            exigir(!campo(1).isEmpty() && campo(1).size() <= 60, QStringLiteral("COD_ITEM obrigatório, até 60"));
            exigir(!itens.contains(campo(1)), QStringLiteral("COD_ITEM repetido ") + campo(1));
            // H010 looks its products up in this set.
            itens.insert(campo(1));
            exigir(!campo(2).trimmed().isEmpty(), QStringLiteral("DESCR_ITEM obrigatória"));
            exigir(!campo(5).isEmpty() && campo(5).size() <= 6, QStringLiteral("UNID_INV obrigatória, até 6"));
            static const QStringList tipos = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "99"};
            exigir(tipos.contains(campo(6)), QStringLiteral("TIPO_ITEM ") + campo(6));
            exigir(campo(7).isEmpty() || digitos(campo(7), 8, 8), QStringLiteral("COD_NCM de oito dígitos ") + campo(7));
            exigir(campo(8).size() <= 3, QStringLiteral("EX_IPI até 3"));
            exigir(campo(9).isEmpty() || digitos(campo(9), 2, 2), QStringLiteral("COD_GEN de dois dígitos"));
            exigir(campo(11).isEmpty() || valor(campo(11)), QStringLiteral("ALIQ_ICMS com duas decimais"));
        } else if (reg == QLatin1String("0220")) {
            exigir(!campo(1).isEmpty() && campo(1).size() <= 6, QStringLiteral("UNID_CONV obrigatória, até 6"));
            // "12,000000" passes, "12" and "12,00" do not.
            exigir(QRegularExpression(QStringLiteral("^[0-9]+,[0-9]{6}$")).match(campo(2)).hasMatch(), QStringLiteral("FAT_CONV com seis decimais"));
        } else if (reg == QLatin1String("0300")) {
            // G125 looks its assets up in this set.
            bens.insert(campo(1));
            exigir(!campo(1).isEmpty() && campo(1).size() <= 60, QStringLiteral("COD_IND_BEM obrigatório, até 60"));
            exigir(campo(2) == QLatin1String("1") || campo(2) == QLatin1String("2"), QStringLiteral("IDENT_MERC 1 ou 2"));
            exigir(!campo(3).trimmed().isEmpty(), QStringLiteral("DESCR_ITEM obrigatória"));
            exigir(digitos(campo(6), 0, 3), QStringLiteral("NR_PARC inteiro"));
        } else if (reg == QLatin1String("0305")) {
            exigir(!campo(1).isEmpty() && !campo(2).trimmed().isEmpty(), QStringLiteral("COD_CCUS e FUNC obrigatórios"));
            exigir(digitos(campo(3), 0, 3), QStringLiteral("VIDA_UTIL inteira"));
        } else if (reg == QLatin1String("0400")) {
            exigir(!campo(1).isEmpty() && campo(1).size() <= 10, QStringLiteral("COD_NAT obrigatório, até 10"));
            exigir(!campo(2).trimmed().isEmpty(), QStringLiteral("DESCR_NAT obrigatória"));
        } else if (reg == QLatin1String("0450") || reg == QLatin1String("0460")) {
            // Both registers have the same form but a set of their own, so a code may occur once
            // in each. The texts' set is the one C110 is compared with at the end.
            QSet<QString> &codigos = reg == QLatin1String("0450") ? textos : observacoes;
            exigir(!campo(1).isEmpty() && campo(1).size() <= 6, QStringLiteral("código obrigatório, até 6"));
            exigir(!codigos.contains(campo(1)), QStringLiteral("código repetido ") + campo(1));
            codigos.insert(campo(1));
            exigir(!campo(2).trimmed().isEmpty() && campo(2).size() <= 255, QStringLiteral("TXT obrigatório, até 255"));
        } else if (reg == QLatin1String("0500")) {
            exigir(data(campo(1)).isValid(), QStringLiteral("DT_ALT data DDMMAAAA"));
            exigir(QStringList({"01", "02", "03", "04", "05", "09"}).contains(campo(2)), QStringLiteral("COD_NAT_CC"));
            exigir(campo(3) == QLatin1String("S") || campo(3) == QLatin1String("A"), QStringLiteral("IND_CTA S ou A"));
            exigir(digitos(campo(4), 1, 5), QStringLiteral("NIVEL inteiro"));
            exigir(!campo(5).isEmpty() && !campo(6).trimmed().isEmpty(), QStringLiteral("COD_CTA e NOME_CTA obrigatórios"));
        } else if (reg == QLatin1String("0600")) {
            exigir(data(campo(1)).isValid(), QStringLiteral("DT_ALT data DDMMAAAA"));
            exigir(!campo(2).isEmpty() && !campo(3).trimmed().isEmpty(), QStringLiteral("COD_CCUS e CCUS obrigatórios"));
        } else if (reg == QLatin1String("C100")) {
            // The next C170 belongs to a new document and must start at 001 again.
            ultimoItem = 0;
            exigir(campo(1) == QLatin1String("0") || campo(1) == QLatin1String("1"), QStringLiteral("IND_OPER 0 ou 1"));
            exigir(campo(2) == QLatin1String("0") || campo(2) == QLatin1String("1"), QStringLiteral("IND_EMIT 0 ou 1"));
            exigir(QStringList({"01", "1B", "04", "55", "65"}).contains(campo(4)), QStringLiteral("COD_MOD ") + campo(4));
            static const QStringList situacoes = {"00", "01", "02", "03", "04", "05", "06", "07", "08"};
            exigir(situacoes.contains(campo(5)), QStringLiteral("COD_SIT ") + campo(5));
            exigir(campo(6).size() <= 3, QStringLiteral("SER até 3"));
            exigir(digitos(campo(7), 1, 9) && campo(7).toLongLong() > 0, QStringLiteral("NUM_DOC de um a nove dígitos"));
            // The key may be missing, but when given it needs both the 44 digits and model 55; a
            // 65 with a key fails.
            exigir(campo(8).isEmpty() || (digitos(campo(8), 44, 44) && campo(4) == QLatin1String("55")),
                   QStringLiteral("CHV_NFE de 44 dígitos, só do modelo 55"));
            // These situations turn the rules round: where an ordinary document must have its
            // participant, dates and amounts, these must leave them empty.
            const bool cancelado = QStringList({"02", "03", "04", "05"}).contains(campo(5));
            if (cancelado) {
                bool vazio = true;
                // The list leaves out 1, 2, 4, 5, 6, 7 and 8, the fields the message names as
                // allowed.
                for (int k : {3, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28})
                    vazio = vazio && campo(k).isEmpty();
                exigir(vazio, QStringLiteral("documento cancelado, denegado ou inutilizado só com IND_OPER, IND_EMIT, COD_MOD, COD_SIT, SER, "
                                             "NUM_DOC e CHV_NFE"));
                exigir(campo(5) != QLatin1String("05") || campo(8).isEmpty(), QStringLiteral("numeração inutilizada sem CHV_NFE"));
            } else {
                exigir(!campo(3).isEmpty(), QStringLiteral("COD_PART obrigatório"));
                // Kept with its line number and compared after the loop, so the error points at
                // the document.
                c100Part << qMakePair(n, campo(3));
                exigir(data(campo(9)).isValid() && data(campo(10)).isValid(), QStringLiteral("DT_DOC e DT_E_S datas DDMMAAAA"));
                exigir(QStringList({"0", "1", "2", "9"}).contains(campo(12)), QStringLiteral("IND_PGTO 0, 1, 2 ou 9"));
                exigir(QStringList({"0", "1", "2", "3", "4", "9"}).contains(campo(16)), QStringLiteral("IND_FRT"));
                bool valores = true;
                // The amounts that must be there, even as "0,00"; the next list holds those that
                // may also be empty. One error stands for the whole line, however many amounts are
                // wrong.
                for (int k : {11, 15, 17, 18, 19, 20, 21, 24, 25, 26})
                    valores = valores && valor(campo(k));
                for (int k : {13, 14, 22, 23, 27, 28})
                    valores = valores && (campo(k).isEmpty() || valor(campo(k)));
                exigir(valores, QStringLiteral("valores com duas decimais"));
            }
        } else if (reg == QLatin1String("C101")) {
            exigir(versao.toInt() >= 10, QStringLiteral("C101 só a partir do leiaute 010"));
            exigir(valor(campo(1)) && valor(campo(2)) && valor(campo(3)), QStringLiteral("valores com duas decimais"));
        } else if (reg == QLatin1String("C110")) {
            exigir(!campo(1).isEmpty() && campo(1).size() <= 6, QStringLiteral("COD_INF obrigatório, até 6"));
            exigir(campo(2).size() <= 255, QStringLiteral("TXT_COMPL até 255"));
            // Compared with the 0450s after the loop.
            c110Inf << qMakePair(n, campo(1));
        } else if (reg == QLatin1String("C140")) {
            exigir(campo(1) == QLatin1String("0") || campo(1) == QLatin1String("1"), QStringLiteral("IND_EMIT 0 ou 1"));
            exigir(QStringList({"00", "01", "02", "03", "99"}).contains(campo(2)), QStringLiteral("IND_TIT"));
            // The description is needed only for title type 99; for the others it may be empty.
            exigir(campo(2) != QLatin1String("99") || !campo(3).isEmpty(), QStringLiteral("DESC_TIT obrigatória com IND_TIT 99"));
            exigir(!campo(4).isEmpty(), QStringLiteral("NUM_TIT obrigatório"));
            exigir(digitos(campo(5), 1, 2) && campo(5).toInt() > 0, QStringLiteral("QTD_PARC de um a dois dígitos"));
            exigir(valor(campo(6)), QStringLiteral("VL_TIT com duas decimais"));
        } else if (reg == QLatin1String("C141")) {
            exigir(digitos(campo(1), 2, 2), QStringLiteral("NUM_PARC de dois dígitos"));
            exigir(data(campo(2)).isValid(), QStringLiteral("DT_VCTO data DDMMAAAA"));
            exigir(valor(campo(3)), QStringLiteral("VL_PARC com duas decimais"));
        } else if (reg == QLatin1String("C170")) {
            // NUM_ITEM: 001 for the document's first item, then rising.
            exigir(digitos(campo(1), 3, 3) && (ultimoItem == 0 ? campo(1).toInt() == 1 : campo(1).toInt() > ultimoItem),
                   QStringLiteral("NUM_ITEM %1 depois de %2").arg(campo(1)).arg(ultimoItem, 3, 10, QLatin1Char('0')));
            // Gaps are allowed: 001 then 003 passes, and a 002 after that does not. A text that is
            // no number gives 0, and the next item is then held to 001.
            ultimoItem = campo(1).toInt();
            exigir(!campo(2).isEmpty() && campo(2).size() <= 60, QStringLiteral("COD_ITEM obrigatório, até 60"));
            // Either empty or with exactly three decimals: "2,000" passes, "2" does not.
            exigir(campo(4).isEmpty() || QRegularExpression(QStringLiteral("^[0-9]+,[0-9]{3}$")).match(campo(4)).hasMatch(),
                   QStringLiteral("QTD com três decimais ou vazia"));
            exigir(!campo(5).isEmpty() && campo(5).size() <= 6, QStringLiteral("UNID obrigatória, até 6"));
            exigir(valor(campo(6)), QStringLiteral("VL_ITEM com duas decimais"));
            exigir(campo(8) == QLatin1String("0") || campo(8) == QLatin1String("1"), QStringLiteral("IND_MOV 0 ou 1"));
            exigir(digitos(campo(9), 3, 3), QStringLiteral("CST_ICMS de três dígitos"));
            // The first digit must be 1, 2, 3, 5, 6 or 7; 4, 8, 9 and 0 are refused.
            exigir(QRegularExpression(QStringLiteral("^[123567][0-9]{3}$")).match(campo(10)).hasMatch(),
                   QStringLiteral("CFOP de quatro dígitos ") + campo(10));
            exigir(digitos(campo(19), 2, 2), QStringLiteral("CST_IPI de dois dígitos"));
            bool valores = true;
            for (int k : {12, 13, 14, 21, 22, 23, 25, 26, 29, 31, 32, 35})
                valores = valores && valor(campo(k));
            exigir(valores, QStringLiteral("valores com duas decimais"));
        } else if (reg == QLatin1String("C160")) {
            // The carrier is optional here; only when given does it need a 0150.
            if (!campo(1).isEmpty())
                c100Part << qMakePair(n, campo(1));
            exigir(campo(2).size() <= 7, QStringLiteral("VEIC_ID até 7"));
            exigir(digitos(campo(3), 1, 9), QStringLiteral("QTD_VOL inteiro"));
            exigir(valor(campo(4)) && valor(campo(5)), QStringLiteral("PESO_BRT e PESO_LIQ com duas decimais"));
            exigir(campo(6).isEmpty() || QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(campo(6)).hasMatch(), QStringLiteral("UF_ID"));
        } else if (reg == QLatin1String("C190") || reg == QLatin1String("C590") || reg == QLatin1String("D190") || reg == QLatin1String("D590")) {
            // The analytic summaries: situation, CFOP, rate and the amounts before COD_OBS.
            exigir(digitos(campo(1), 3, 3), QStringLiteral("CST_ICMS de três dígitos"));
            exigir(QRegularExpression(QStringLiteral("^[123567][0-9]{3}$")).match(campo(2)).hasMatch(), QStringLiteral("CFOP de quatro dígitos ") + campo(2));
            // The rate is looser than an amount: "18", "18,0" and "18,00" all pass.
            exigir(QRegularExpression(QStringLiteral("^[0-9]{1,3}(,[0-9]{1,2})?$")).match(campo(3)).hasMatch(),
                   QStringLiteral("ALIQ_ICMS até duas decimais ") + campo(3));
            // The number of the last amount; field 4 is the first in all four. COD_OBS comes right
            // after it: field 11 in C190, 8 in D190 and 10 in the two others. Where an older
            // version lacks COD_OBS, the missing field reads as empty and passes.
            const int ultimo = reg == QLatin1String("C190") ? 10 : reg == QLatin1String("D190") ? 7 : 9;
            bool valores = true;
            for (int k = 4; k <= ultimo; ++k)
                valores = valores && valor(campo(k));
            exigir(valores, QStringLiteral("valores com duas decimais"));
            exigir(campo(ultimo + 1).size() <= 6, QStringLiteral("COD_OBS até 6"));
        } else if (reg == QLatin1String("C500") || reg == QLatin1String("D100") || reg == QLatin1String("D500")) {
            // The service documents: participant, model, situation, number, dates and amounts.
            const bool c500 = reg == QLatin1String("C500"), d100 = reg == QLatin1String("D100");
            exigir(campo(1) == QLatin1String("0") || campo(1) == QLatin1String("1"), QStringLiteral("IND_OPER 0 ou 1"));
            exigir(campo(2) == QLatin1String("0") || campo(2) == QLatin1String("1"), QStringLiteral("IND_EMIT 0 ou 1"));
            exigir(!campo(3).isEmpty(), QStringLiteral("COD_PART obrigatório"));
            c100Part << qMakePair(n, campo(3));
            // Each register has its own document models: a 57 is right in a D100 and wrong in a
            // C500 or D500.
            const QStringList modelos = c500 ? QStringList({"06", "28", "29"})
                                        : d100 ? QStringList({"07", "08", "8B", "09", "10", "11", "26", "27", "57"})
                                               : QStringList({"21", "22"});
            exigir(modelos.contains(campo(4)), QStringLiteral("COD_MOD ") + campo(4));
            static const QStringList situacoes = {"00", "01", "02", "03", "04", "05", "06", "07", "08"};
            exigir(situacoes.contains(campo(5)), QStringLiteral("COD_SIT ") + campo(5));
            exigir(campo(6).size() <= 4, QStringLiteral("SER até 4"));
            // The number is field 9 in C500 and field 8 in D100 and D500.
            const int numero = c500 ? 9 : 8;
            exigir(digitos(campo(numero), 1, 9) && campo(numero).toLongLong() > 0, QStringLiteral("NUM_DOC de um a nove dígitos"));
            // The first of two dates side by side: fields 10 and 11 in C500 and D100, 9 and 10 in
            // D500.
            const int dt = c500 ? 10 : d100 ? 10 : 9;
            exigir(data(campo(dt)).isValid() && data(campo(dt + 1)).isValid(), QStringLiteral("datas DDMMAAAA"));
            // The amounts the layout requires, then those it allows empty.
            const QList<int> exigidos = c500 ? QList<int>{12, 14, 17, 18, 19, 23, 24} : d100 ? QList<int>{14, 17, 18, 19} : QList<int>{11, 13, 16, 17, 18, 20, 21};
            const QList<int> opcionais = c500 ? QList<int>{13, 15, 16, 20, 21} : d100 ? QList<int>{15, 20} : QList<int>{12, 14, 15};
            // Both lists feed one flag, so a line gives at most one error for its amounts.
            bool valores = true;
            for (int k : exigidos)
                valores = valores && valor(campo(k));
            for (int k : opcionais)
                valores = valores && (campo(k).isEmpty() || valor(campo(k)));
            exigir(valores, QStringLiteral("valores com duas decimais"));
            if (d100)
                exigir(QStringList({"0", "1", "2", "9"}).contains(campo(16)), QStringLiteral("IND_FRT 0, 1, 2 ou 9"));
            // Fields 25 and 26 are the two that the field count above takes off below version 3,
            // so they are asked for only from there on.
            if (c500 && versao.toInt() >= 3)
                exigir(QStringList({"1", "2", "3"}).contains(campo(25)) && digitos(campo(26), 2, 2) && campo(26).toInt() >= 1
                           && campo(26).toInt() <= 14,
                       QStringLiteral("TP_LIGACAO 1 a 3 e COD_GRUPO_TENSAO 01 a 14"));
            if (reg == QLatin1String("D500") && versao.toInt() >= 3)
                exigir(QStringList({"1", "2", "3", "4", "5", "6"}).contains(campo(23)), QStringLiteral("TP_ASSINANTE 1 a 6"));
        } else if (reg == QLatin1String("H005")) {
            exigir(data(campo(1)).isValid(), QStringLiteral("DT_INV data DDMMAAAA"));
            exigir(valor(campo(2)), QStringLiteral("VL_INV com duas decimais"));
            // Below version 6 the field does not exist and the condition passes at once.
            exigir(versao.toInt() < 6 || QStringList({"01", "02", "03", "04", "05", "06"}).contains(campo(3)), QStringLiteral("MOT_INV 01 a 06"));
        } else if (reg == QLatin1String("H010")) {
            // The product must already have been declared: block 0 comes before block H, so the
            // set is complete here in a file in the right order.
            exigir(!campo(1).isEmpty() && itens.contains(campo(1)), QStringLiteral("COD_ITEM %1 sem 0200").arg(campo(1)));
            exigir(!campo(2).isEmpty() && campo(2).size() <= 6, QStringLiteral("UNID obrigatória, até 6"));
            exigir(QRegularExpression(QStringLiteral("^[0-9]+,[0-9]{3}$")).match(campo(3)).hasMatch(), QStringLiteral("QTD com três decimais"));
            // Field 10 is required under the same condition that makes the expected count ten
            // fields instead of nine.
            exigir(valor(campo(4)) && valor(campo(5)) && (inicio.year() < 2015 || valor(campo(10))), QStringLiteral("valores com duas decimais"));
            exigir(QStringList({"0", "1", "2"}).contains(campo(6)), QStringLiteral("IND_PROP 0, 1 ou 2"));
            // Two conditions compared as equal: with IND_PROP 0 the participant must be empty, and
            // with anything else it must be filled.
            exigir((campo(6) == QLatin1String("0")) == campo(7).isEmpty(), QStringLiteral("COD_PART só e sempre com IND_PROP 1 ou 2"));
            if (!campo(7).isEmpty())
                c100Part << qMakePair(n, campo(7));
        } else if (reg.startsWith(QLatin1Char('G'))) {
            // Block G (CIAP) exists from layout 004. The participation index has eight decimals.
            exigir(versao.toInt() >= 4, QStringLiteral("bloco G só a partir do leiaute 004"));
            static const QRegularExpression indice(QStringLiteral("^[0-9]+,[0-9]{8}$"));
            // With opcionais an empty field passes, but a filled one must still be a proper
            // amount. All the fields listed give one error together.
            const auto valores = [&](std::initializer_list<int> ks, bool opcionais) {
                bool ok = true;
                for (int k : ks)
                    ok = ok && ((opcionais && campo(k).isEmpty()) || valor(campo(k)));
                exigir(ok, QStringLiteral("valores com duas decimais"));
            };
            if (reg == QLatin1String("G110")) {
                exigir(data(campo(1)).isValid() && data(campo(2)).isValid(), QStringLiteral("DT_INI e DT_FIN datas DDMMAAAA"));
                valores({3, 4, 5, 6, 8, 9}, false);
                // "0,12345678" passes; the tests for amounts would refuse it, hence the expression
                // of its own.
                exigir(indice.match(campo(7)).hasMatch(), QStringLiteral("IND_PER_SAI com oito decimais ") + campo(7));
            } else if (reg == QLatin1String("G125")) {
                exigir(!campo(1).isEmpty() && campo(1).size() <= 60, QStringLiteral("COD_IND_BEM obrigatório, até 60"));
                // The assets come from the 0300s of block 0, so this depends on their having been
                // read first.
                exigir(bens.contains(campo(1)), QStringLiteral("COD_IND_BEM %1 sem 0300").arg(campo(1)));
                exigir(data(campo(2)).isValid(), QStringLiteral("DT_MOV data DDMMAAAA"));
                static const QStringList tipos = {"SI", "IM", "IA", "CI", "MC", "BA", "AT", "PE", "OT"};
                exigir(tipos.contains(campo(3)), QStringLiteral("TIPO_MOV ") + campo(3));
                // G125 may leave its amounts empty, whereas G110 and G126 must write them.
                valores({4, 5, 6, 7, 9}, true);
                exigir(digitos(campo(8), 0, 3), QStringLiteral("NUM_PARC inteiro até 3 dígitos"));
            } else if (reg == QLatin1String("G126")) {
                exigir(data(campo(1)).isValid() && data(campo(2)).isValid(), QStringLiteral("DT_INI e DT_FIN datas DDMMAAAA"));
                exigir(digitos(campo(3), 1, 3), QStringLiteral("NUM_PARC inteiro até 3 dígitos"));
                valores({4, 5, 6, 8}, false);
                exigir(indice.match(campo(7)).hasMatch(), QStringLiteral("IND_PER_SAI com oito decimais ") + campo(7));
            } else if (reg == QLatin1String("G130")) {
                exigir(campo(1) == QLatin1String("0") || campo(1) == QLatin1String("1"), QStringLiteral("IND_EMIT 0 ou 1"));
                exigir(!campo(2).isEmpty() && campo(2).size() <= 60, QStringLiteral("COD_PART obrigatório, até 60"));
                // Joins the participants compared with the 0150s after the loop.
                c100Part << qMakePair(n, campo(2));
                exigir(campo(3).size() == 2, QStringLiteral("COD_MOD de dois caracteres ") + campo(3));
                exigir(campo(4).size() <= 3, QStringLiteral("SERIE até 3"));
                exigir(digitos(campo(5), 1, 9) && campo(5).toLongLong() > 0, QStringLiteral("NUM_DOC de um a nove dígitos"));
                exigir(campo(6).isEmpty() || digitos(campo(6), 44, 44), QStringLiteral("CHV_NFE_CTE de 44 dígitos"));
                exigir(data(campo(7)).isValid(), QStringLiteral("DT_DOC data DDMMAAAA"));
            } else if (reg == QLatin1String("G140")) {
                exigir(digitos(campo(1), 1, 3) && campo(1).toInt() > 0, QStringLiteral("NUM_ITEM de um a três dígitos"));
                exigir(!campo(2).isEmpty() && campo(2).size() <= 60, QStringLiteral("COD_ITEM obrigatório, até 60"));
            }
        } else if (reg == QLatin1String("1010")) {
            bool respostas = true;
            // Starts at 1 to pass over REG and covers the fields the line has; their number was
            // compared with the layout above.
            for (int k = 1; k < campos.size(); ++k)
                respostas = respostas && (campo(k) == QLatin1String("S") || campo(k) == QLatin1String("N"));
            exigir(respostas, QStringLiteral("respostas S ou N"));
        } else if (reg.startsWith(QLatin1Char('E'))) {
            const auto valores = [&](std::initializer_list<int> ks) {
                bool ok = true;
                for (int k : ks)
                    ok = ok && valor(campo(k));
                exigir(ok, QStringLiteral("valores com duas decimais"));
            };
            const auto mesRef = [&](int k) {
                // A month is tested by putting a first day before it: "022016" becomes 01022016, a
                // date, while "132016" does not.
                exigir(digitos(campo(k), 6, 6) && QDate::fromString(QStringLiteral("01") + campo(k), QStringLiteral("ddMMyyyy")).isValid(),
                       QStringLiteral("MES_REF MMAAAA"));
            };
            static const QRegularExpression codigoAjuste(QStringLiteral("^[A-Z]{2}[0-9]{6}$"));
            // Takes in each register whose code begins with E3, the E300 itself as well as the
            // lines under it.
            if (reg.startsWith(QLatin1String("E3")))
                exigir(versao.toInt() >= 10, QStringLiteral("E300 a E316 só a partir do leiaute 010"));
            if (reg == QLatin1String("E100") || reg == QLatin1String("E300") || reg == QLatin1String("E500")) {
                // E300 has the state and E500 the kind of period in field 1, so their dates start
                // one field later than in E100.
                const int k = reg == QLatin1String("E100") ? 1 : 2;
                exigir(data(campo(k)).isValid() && data(campo(k + 1)).isValid() && data(campo(k)) <= data(campo(k + 1)),
                       QStringLiteral("DT_INI e DT_FIN datas DDMMAAAA, DT_INI até DT_FIN"));
                if (reg == QLatin1String("E300")) {
                    exigir(QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(campo(1)).hasMatch(), QStringLiteral("UF"));
                    // Opens the group for the lines that follow; the group keeps this line's
                    // number for the comparison at the end.
                    gruposE300 << GrupoE300{n, campo(1)};
                }
                if (reg == QLatin1String("E500"))
                    exigir(campo(1) == QLatin1String("0") || campo(1) == QLatin1String("1"), QStringLiteral("IND_APUR 0 ou 1"));
            } else if (reg == QLatin1String("E110")) {
                valores({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
                // Worked out in cents: fields 1 to 4 add, 5 to 9 subtract.
                qint64 saldo = 0;
                for (int k : {1, 2, 3, 4})
                    saldo += centavos(campo(k));
                for (int k : {5, 6, 7, 8, 9})
                    saldo -= centavos(campo(k));
                // The balance due cannot be negative: with 100,00 on the adding side and 130,00 on
                // the other, saldo is -3000 and field 10 must be "0,00".
                exigir(centavos(campo(10)) == std::max<qint64>(saldo, 0),
                       QStringLiteral("VL_SLD_APURADO %1 não é débitos e ajustes menos créditos, ajustes e saldo anterior").arg(campo(10)));
                // Says that there was an E110 and where to report; while it is 0 the sum of the
                // E116s is compared with nothing.
                linhaE110 = n;
                // Field 12 plus field 14 is what the E116s have to add up to after the loop.
                devidoE110 = centavos(campo(12)) + centavos(campo(14));
            } else if (reg == QLatin1String("E111") || reg == QLatin1String("E311")) {
                // An E111 belongs to the company's own state, an E311 to the state of the E300
                // above it. Without an E300 the text is empty, so no code can match.
                const QString uf = reg == QLatin1String("E111") ? ufEmpresa : (gruposE300.isEmpty() ? QString() : gruposE300.last().uf);
                const QChar apuracao = reg == QLatin1String("E111") ? QLatin1Char('0') : QLatin1Char('2');
                // The form is tested first, so the third character exists when it is read. For a
                // company in SP an E111 needs a code that begins with SP0, and an E311 under an
                // E300 of RJ one that begins with RJ2.
                exigir(codigoAjuste.match(campo(1)).hasMatch() && campo(1).left(2) == uf && campo(1)[2] == apuracao,
                       QStringLiteral("COD_AJ_APUR de oito caracteres, %1 e %2: %3").arg(uf, QString(apuracao), campo(1)));
                valores({3});
            } else if (reg == QLatin1String("E113") || reg == QLatin1String("E313")) {
                // E313 has the document's key in field 6, which E113 lacks. The date is therefore
                // field 6 or 7 and the amount field 8 or 9.
                const int desloca = reg == QLatin1String("E313") ? 1 : 0;
                exigir(!campo(1).isEmpty(), QStringLiteral("COD_PART obrigatório"));
                c100Part << qMakePair(n, campo(1));
                exigir(!campo(2).isEmpty(), QStringLiteral("COD_MOD obrigatório"));
                exigir(digitos(campo(5), 1, 9) && campo(5).toLongLong() > 0, QStringLiteral("NUM_DOC de um a nove dígitos"));
                // For E113 field 6 is the date, so the key's rule has to be switched off there.
                exigir(desloca == 0 || campo(6).isEmpty() || digitos(campo(6), 44, 44), QStringLiteral("CHV_DOCe de 44 dígitos"));
                exigir(data(campo(6 + desloca)).isValid(), QStringLiteral("DT_DOC data DDMMAAAA"));
                valores({8 + desloca});
            } else if (reg == QLatin1String("E116") || reg == QLatin1String("E316")) {
                exigir(digitos(campo(1), 3, 3), QStringLiteral("COD_OR de três dígitos"));
                valores({2});
                exigir(data(campo(3)).isValid(), QStringLiteral("DT_VCTO data DDMMAAAA"));
                exigir(!campo(4).trimmed().isEmpty(), QStringLiteral("COD_REC obrigatório"));
                // E116 below version 4 ends before field 9, in step with the field count expected
                // above; E316 has the month in each version that allows it.
                if (reg == QLatin1String("E316") || versao.toInt() >= 4)
                    mesRef(9);
                // E116s are summed for the file, E316s for the E300 they stand under.
                if (reg == QLatin1String("E116"))
                    somaE116 += centavos(campo(2));
                else if (!gruposE300.isEmpty())
                    gruposE300.last().somaE316 += centavos(campo(2));
            } else if (reg == QLatin1String("E310")) {
                exigir(campo(1) == QLatin1String("0") || campo(1) == QLatin1String("1"), QStringLiteral("IND_MOV 0 ou 1"));
                valores({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
                // An E310 without an E300 before it is already reported by the hierarchy test;
                // this keeps last() from being called on an empty list.
                if (!gruposE300.isEmpty())
                    gruposE300.last().devido = centavos(campo(11)) + centavos(campo(13));
            } else if (reg == QLatin1String("E510")) {
                exigir(QRegularExpression(QStringLiteral("^[123567][0-9]{3}$")).match(campo(1)).hasMatch(), QStringLiteral("CFOP de quatro dígitos ") + campo(1));
                exigir(digitos(campo(2), 2, 2), QStringLiteral("CST_IPI de dois dígitos"));
                valores({3, 4, 5});
            } else if (reg == QLatin1String("E520")) {
                valores({1, 2, 3, 4, 5, 6, 7});
            } else if (reg == QLatin1String("E530")) {
                exigir(campo(1) == QLatin1String("0") || campo(1) == QLatin1String("1"), QStringLiteral("IND_AJ 0 ou 1"));
                valores({2});
                exigir(campo(3).size() == 3, QStringLiteral("COD_AJ de três caracteres"));
                exigir(!campo(6).trimmed().isEmpty(), QStringLiteral("DESCR_AJ obrigatória"));
            }
        }
    }

    // The amounts to pay: E110's against its E116s, the own state's E310 against its E316s.
    if (linhaE110 > 0 && somaE116 != devidoE110)
        erro(linhaE110, QStringLiteral("E116 somam %1, E110 VL_ICMS_RECOLHER + DEB_ESP %2").arg(somaE116).arg(devidoE110));
    // Other states' groups are gathered too but not compared here.
    for (const GrupoE300 &g : gruposE300)
        if (g.uf == ufEmpresa && g.somaE316 != g.devido)
            erro(g.linha, QStringLiteral("E316 de %1 somam %2, E310 VL_RECOL + DEB_ESP_DIFAL %3").arg(g.uf).arg(g.somaE316).arg(g.devido));

    // Every participant code of the documents has its 0150.
    for (const auto &[linha, codigo] : c100Part)
        if (!codPart.contains(codigo))
            erro(linha, QStringLiteral("COD_PART %1 sem 0150").arg(codigo));

    // Every text a document refers to has its 0450.
    for (const auto &[linha, codigo] : c110Inf)
        if (!textos.contains(codigo))
            erro(linha, QStringLiteral("COD_INF %1 sem 0450").arg(codigo));

    // Has to come after the loop, since it compares the file's own counts with porRegistro as a
    // whole.
    verificarContagens(v, porRegistro, erro);
    return v;
}

} // namespace vx::test

namespace vx::test {

namespace {

// The ECD registers of layouts 3.00 and 4.00 with the number of fields after REG, the fields
// holding dates and amounts, the debit/credit indicators and, for the terms, QTD_LIN.
struct LayoutEcd {
    const char *reg;
    // Without REG, as in Layout.
    int campos;
    // Numbers of fields, with the first after REG as 1, so they index a cut line directly.
    std::initializer_list<int> datas, valores, indicadores;
};

// Unlike in kLayout, the order of the rows carries no meaning: the order of the blocks comes from
// FormatoContabil. The 0000 has the count of 2014; verificarEcd raises it for later years.
const LayoutEcd kLayoutEcd[] = {
    {"0000", 18, {2, 3}, {}, {}}, {"0001", 1, {}, {}, {}}, {"0007", 2, {}, {}, {}}, {"0990", 1, {}, {}, {}},
    {"I001", 1, {}, {}, {}}, {"I010", 2, {}, {}, {}}, {"I030", 11, {8, 9, 11}, {}, {}}, {"I050", 7, {1}, {}, {}},
    {"I051", 3, {}, {}, {}}, {"I100", 3, {1}, {}, {}}, {"I150", 2, {1, 2}, {}, {}}, {"I155", 8, {}, {3, 5, 6, 7}, {4, 8}},
    {"I200", 4, {2}, {3}, {}}, {"I250", 8, {}, {3}, {4}}, {"I350", 1, {1}, {}, {}}, {"I355", 4, {}, {3}, {4}},
    {"I990", 1, {}, {}, {}}, {"J001", 1, {}, {}, {}}, {"J005", 4, {1, 2}, {}, {}}, {"J900", 7, {6, 7}, {}, {}},
    {"J930", 10, {10}, {}, {}}, {"J935", 2, {}, {}, {}}, {"J990", 1, {}, {}, {}}, {"9001", 1, {}, {}, {}},
    {"9900", 2, {}, {}, {}}, {"9990", 1, {}, {}, {}}, {"9999", 1, {}, {}, {}},
};

// A line's dates (DDMMYYYY; empty ones allowed when vazias), amounts and D/C indicators.
void verificarCampos(const LayoutEcd &layout, const QStringList &campos, bool vazias, const std::function<void(const QString &)> &erro)
{
    const QString reg = campos.value(0);
    // An empty date passes only with vazias; a filled one must be valid in either case. Amounts
    // and indicators have no such leave and must be written.
    for (int k : layout.datas)
        if (!(vazias && campos.value(k).isEmpty()) && !data(campos.value(k)).isValid())
            erro(QStringLiteral("%1: campo %2 não é data DDMMAAAA: %3").arg(reg).arg(k).arg(campos.value(k)));
    for (int k : layout.valores)
        if (!valor(campos.value(k)))
            erro(QStringLiteral("%1: campo %2 não é valor com vírgula e duas decimais: %3").arg(reg).arg(k).arg(campos.value(k)));
    for (int k : layout.indicadores)
        if (campos.value(k) != QLatin1String("D") && campos.value(k) != QLatin1String("C"))
            erro(QStringLiteral("%1: campo %2 não é D nem C").arg(reg).arg(k));
}

// The file's lines without their ends: no byte-order mark, each line ended by CR LF. False (with
// the error) when the file does not end with CR LF.
bool lerLinhas(const QByteArray &arquivo, SpedVerificacao &v, QList<QByteArray> &linhas)
{
    // The same wording as the callers' own erro, so texts from both look alike.
    auto erro = [&v](int linha, const QString &texto) { v.erros << QStringLiteral("linha %1: %2").arg(linha).arg(texto); };
    if (arquivo.startsWith("\xEF\xBB\xBF"))
        erro(1, QStringLiteral("marca de ordem de bytes (BOM)"));
    if (arquivo.isEmpty() || !arquivo.endsWith("\r\n")) {
        erro(0, QStringLiteral("o arquivo não termina em CR LF"));
        return false;
    }
    // The piece after the last CR LF is empty and is dropped next.
    linhas = arquivo.split('\n');
    linhas.removeLast();
    for (int i = 0; i < linhas.size(); ++i) {
        // The CR goes here, so callers get bare lines. A line without it is reported but stays in
        // the list, which keeps the numbering.
        if (linhas[i].endsWith('\r'))
            linhas[i].chop(1);
        else
            erro(i + 1, QStringLiteral("linha sem CR LF"));
    }
    return true;
}

// The frame the SPED bookkeeping files share (ECD, FCONT): the bytes and line form, known
// registers, the blocks in the order given with their opening first and closing last, each
// register's field count (camposEsperados answers -1 when it is not checked), dates, amounts,
// indicators, and the counts of x990, 9900, 9990 and 9999.
struct FormatoContabil {
    const LayoutEcd *layout;
    // The number of rows behind layout, which the pointer alone does not tell.
    int registros;
    // One character per block in the order they must have; the index in this text is the block's
    // rank.
    QString blocos;
    // The same order as written in the error message.
    QString nomeDosBlocos;
    // Receives the register and the table's count and may answer another, which is how a layout
    // that changes with the year is handled.
    std::function<int(const QString &reg, int campos)> camposEsperados;
    QStringList unicos; // registers that stand once beside the openings and closings
};

// Null means a register this kind of file does not have.
const LayoutEcd *layoutDo(const FormatoContabil &f, const QString &reg)
{
    for (int i = 0; i < f.registros; ++i)
        if (reg == QLatin1String(f.layout[i].reg))
            return &f.layout[i];
    return nullptr;
}

// Works in three steps: cut all the lines, judge each line in order, then compare the counts the
// file declares with those found. With exigir0000 false the file may start at another register, as
// a part of a bookkeeping file does.
SpedVerificacao verificarContabil(const QByteArray &arquivo, bool exigir0000, const FormatoContabil &formato,
                                  const std::function<void(SpedVerificacao &)> &antesDosCampos = {})
{
    SpedVerificacao v;
    auto erro = [&v](int linha, const QString &texto) { v.erros << QStringLiteral("linha %1: %2").arg(linha).arg(texto); };
    QList<QByteArray> linhas;
    if (!lerLinhas(arquivo, v, linhas))
        return v;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString texto = QString::fromLatin1(linhas[i]);
        if (texto.size() < 2 || !texto.startsWith(QLatin1Char('|')) || !texto.endsWith(QLatin1Char('|'))) {
            erro(i + 1, QStringLiteral("a linha não começa e termina com \"|\": ") + texto);
            // The empty entry holds the line's place and is passed over by the loops below.
            v.registros << QStringList{};
        } else {
            v.registros << texto.mid(1, texto.size() - 2).split(QLatin1Char('|'));
        }
    }
    // Runs between cutting and judging: the ECD reads the year here, and camposEsperados needs it
    // from the first line on.
    if (antesDosCampos)
        antesDosCampos(v);

    QHash<QString, int> porRegistro;
    QHash<QChar, int> linhasBloco;
    int blocoAnterior = -1;
    for (int i = 0; i < v.registros.size(); ++i) {
        const int n = i + 1;
        const QStringList &campos = v.registros[i];
        const QString reg = campos.value(0);
        // Its form was already reported when it was cut.
        if (reg.isEmpty())
            continue;
        const LayoutEcd *layout = layoutDo(formato, reg);
        if (!layout) {
            erro(n, QStringLiteral("registro desconhecido ") + reg);
            continue;
        }
        // Only known registers are counted, for the block and for the file alike.
        ++porRegistro[reg];
        ++linhasBloco[reg[0]];
        if (i == 0 && exigir0000 && reg != QLatin1String("0000"))
            erro(n, QStringLiteral("o primeiro registro deve ser 0000"));
        const int bloco = int(formato.blocos.indexOf(reg[0]));
        // Compared with the highest block so far, so each line of a block that comes back too late
        // is reported.
        if (bloco < blocoAnterior)
            erro(n, QStringLiteral("%1 fora da ordem dos blocos %2").arg(reg, formato.nomeDosBlocos));
        // The line directly above, whatever it is; an empty text stands for the first line or one
        // that could not be cut.
        const QString anterior = i > 0 ? v.registros[i - 1].value(0) : QString();
        const bool inicioDoBloco = anterior.isEmpty() || anterior[0] != reg[0];
        // On entering a later block the line above must be a closing: I001 after 0990 is right,
        // I001 after 0007 is not. The test for -1 spares the first block.
        if (bloco > blocoAnterior && blocoAnterior >= 0 && !anterior.endsWith(QLatin1String("990")))
            erro(n, QStringLiteral("o bloco de %1 começa sem o fechamento do anterior").arg(reg));
        // The 0001 is the exception: it shares its block with the 0000 above it, so it cannot be
        // the block's first line.
        if (reg.endsWith(QLatin1String("001")) && !inicioDoBloco && anterior != QLatin1String("0000"))
            erro(n, QStringLiteral("%1 não abre o seu bloco").arg(reg));
        // Raised only after the tests above, which need the rank of the earlier lines.
        blocoAnterior = std::max(blocoAnterior, bloco);
        // The counter already includes this line, so the first occurrence passes and each later
        // one is reported.
        if (porRegistro.value(reg) > 1
            && (reg == QLatin1String("0000") || reg.endsWith(QLatin1String("001")) || reg.endsWith(QLatin1String("990"))
                || reg == QLatin1String("9999") || formato.unicos.contains(reg)))
            erro(n, QStringLiteral("%1 repetido").arg(reg));
        const int esperados = formato.camposEsperados(reg, layout->campos);
        // A negative answer means that the layout of this year is not checked: field count, dates,
        // amounts and indicators are left out, while order, repetition and the counts below still
        // apply.
        if (esperados < 0)
            continue;
        if (campos.size() - 1 != esperados)
            erro(n, QStringLiteral("%1 com %2 campos, o leiaute pede %3").arg(reg).arg(campos.size() - 1).arg(esperados));
        // Empty dates are accepted for both kinds of file that come this way.
        verificarCampos(*layout, campos, true, [&](const QString &t) { erro(n, t); });
        if (reg.endsWith(QLatin1String("001")) && campos.value(1) != QLatin1String("0") && campos.value(1) != QLatin1String("1"))
            erro(n, QStringLiteral("%1: IND_DAD 0 ou 1").arg(reg));
    }

    // The counts: numbers of digits only, compared by value.
    auto contagem = [&](int n, const QString &texto, int esperado, const QString &oque) {
        if (!digitos(texto, 1, 9) || texto.toInt() != esperado)
            erro(n, QStringLiteral("%1: %2, o arquivo tem %3").arg(oque, texto).arg(esperado));
    };
    // Includes lines with a broken form or an unknown code, since the 9999 declares the lines of
    // the file.
    const int total = int(v.registros.size());
    QHash<QString, int> declarados;
    for (int i = 0; i < v.registros.size(); ++i) {
        const QStringList &campos = v.registros[i];
        const QString reg = campos.value(0);
        const int n = i + 1;
        if (reg.endsWith(QLatin1String("990")) && reg != QLatin1String("9990")) {
            // The closing itself is in the block's sum: I001, three lines and I990 make 5.
            contagem(n, campos.value(1), linhasBloco.value(reg[0]), reg);
            // The closing must be the block's last line, so a neighbour below with the same first
            // character is an error.
            if (i + 1 < v.registros.size() && v.registros[i + 1].value(0).startsWith(reg[0]))
                erro(n, QStringLiteral("%1 não fecha o seu bloco").arg(reg));
        } else if (reg == QLatin1String("9990")) {
            // Handled apart from the other closings because the 9999 stands after it in the same
            // block and is counted with it.
            contagem(n, campos.value(1), linhasBloco.value(QLatin1Char('9')), QStringLiteral("9990"));
        } else if (reg == QLatin1String("9999")) {
            contagem(n, campos.value(1), total, QStringLiteral("9999"));
        } else if (reg == QLatin1String("9900")) {
            const QString tipo = campos.value(1);
            if (declarados.contains(tipo))
                erro(n, QStringLiteral("9900 repetido para ") + tipo);
            if (!digitos(campos.value(2), 1, 9))
                erro(n, QStringLiteral("9900 de %1: QTD_REG_BLC %2").arg(tipo, campos.value(2)));
            // Stored even when the text was refused above; it is then compared as toInt reads it,
            // and the count may give a second error.
            declarados[tipo] = campos.value(2).toInt();
        }
    }
    // Without a 9999 the registers are not compared with the 9900s, and the missing end is
    // reported below.
    if (porRegistro.contains(QStringLiteral("9999"))) {
        for (auto it = porRegistro.cbegin(); it != porRegistro.cend(); ++it)
            if (declarados.value(it.key(), -1) != it.value())
                erro(0, QStringLiteral("9900 de %1: %2, o arquivo tem %3").arg(it.key()).arg(declarados.value(it.key(), -1)).arg(it.value()));
        for (auto it = declarados.cbegin(); it != declarados.cend(); ++it)
            if (!porRegistro.contains(it.key()) && it.value() != 0)
                erro(0, QStringLiteral("9900 de %1: %2 sem registros no arquivo").arg(it.key()).arg(it.value()));
    }
    // There is at least one entry here: lerLinhas returns true only for a file that ends in CR LF,
    // which gives one line or more.
    if (v.registros.last().value(0) != QLatin1String("9999"))
        erro(total, QStringLiteral("o arquivo não termina com 9999"));
    return v;
}

} // namespace

// Adds to the common frame what belongs to the ECD: the layout by year, the line totals in the
// terms and the balance of each entry.
SpedVerificacao verificarEcd(const QByteArray &arquivo, bool exigir0000)
{
    // Filled by lerAno during the call below and read by the function for the field counts; both
    // hold it by reference, so it has to outlive that call.
    int ano = 0;
    // The period's year picks the layout: the opening's first date, else the statements'.
    const auto lerAno = [&ano](SpedVerificacao &v) {
        for (const char *reg : {"0000", "J005"}) {
            // The starting date is field 2 of the 0000 and field 1 of the J005. Without the
            // register the text is empty and the date invalid.
            const QString campo = v.registro(QString::fromLatin1(reg)).value(reg[0] == '0' ? 2 : 1);
            if (const QDate d = data(campo); d.isValid() && ano == 0)
                ano = d.year();
        }
    };
    const FormatoContabil formato{kLayoutEcd, int(std::size(kLayoutEcd)), QStringLiteral("0IJ9"), QStringLiteral("0, I, J, 9"),
                                  [&ano](const QString &reg, int campos) {
                                      // Layouts before 2014 are not in the table. A file without a
                                      // readable date keeps the year 0 and ends here too, so its
                                      // fields are not judged.
                                      if (ano < 2014)
                                          return -1;
                                      // From 2015 the 0000 has one field more than the 18 of the
                                      // table.
                                      return reg == QLatin1String("0000") && ano >= 2015 ? 19 : campos;
                                  },
                                  {QStringLiteral("I030"), QStringLiteral("J900")}};
    SpedVerificacao v = verificarContabil(arquivo, exigir0000, formato, lerAno);
    // Happens when the file does not end in CR LF; that error is already in the list.
    if (v.registros.isEmpty())
        return v;
    auto erro = [&v](int linha, const QString &texto) { v.erros << QStringLiteral("linha %1: %2").arg(linha).arg(texto); };
    // QTD_LIN of the opening and closing terms: the file's lines.
    const int total = int(v.registros.size());
    for (int i = 0; i < v.registros.size(); ++i) {
        const QString reg = v.registros[i].value(0);
        // The number of the field that holds the line total, with 0 for the registers that have
        // none.
        const int campo = reg == QLatin1String("I030") ? 4 : reg == QLatin1String("J900") ? 5 : 0;
        if (campo == 0)
            continue;
        const QString texto = v.registros[i].value(campo);
        // Zeros on the left are accepted, since the value is compared and not the text.
        if (!digitos(texto, 1, 9) || texto.toInt() != total)
            erro(i + 1, QStringLiteral("%1 QTD_LIN: %2, o arquivo tem %3").arg(reg, texto).arg(total));
    }
    // Each entry's amount equals the sum of its debit items and the sum of its credit items.
    for (int i = 0; i < v.registros.size(); ++i) {
        if (v.registros[i].value(0) != QLatin1String("I200"))
            continue;
        // The items of an entry are the I250s directly below it; the first other register ends
        // them. Those marked "D" go to the debits and the others to the credits, in cents.
        qint64 debitos = 0, creditos = 0;
        for (int k = i + 1; k < v.registros.size() && v.registros[k].value(0) == QLatin1String("I250"); ++k)
            (v.registros[k].value(4) == QLatin1String("D") ? debitos : creditos) += centavos(v.registros[k].value(3));
        const qint64 lancamento = centavos(v.registros[i].value(3));
        // Each side must reach the entry's amount by itself: for 100,00, debits of 60,00 and 40,00
        // against one credit of 100,00 pass. An entry without items fails unless its amount is
        // zero.
        if (debitos != lancamento || creditos != lancamento)
            erro(i + 1, QStringLiteral("I200 %1: VL_LCTO %2, as partidas somam %3 a débito e %4 a crédito")
                            .arg(v.registros[i].value(1), v.registros[i].value(3), QString::number(debitos / 100.0, 'f', 2),
                                 QString::number(creditos / 100.0, 'f', 2)));
    }
    return v;
}

namespace {

// The FCONT registers with the number of fields after REG, dates, amounts and D/C indicators.
const LayoutEcd kLayoutFcont[] = {
    {"0000", 11, {2, 3}, {}, {}},        {"0990", 1, {}, {}, {}},     {"I001", 1, {}, {}, {}},
    {"I050", 7, {1}, {}, {}},            {"I051", 3, {}, {}, {}},     {"I100", 3, {1}, {}, {}},
    {"I150", 2, {1, 2}, {}, {}},         {"I155", 8, {}, {3, 5, 6, 7}, {4, 8}},
    {"I350", 1, {1}, {}, {}},            {"I355", 4, {}, {3}, {4}},   {"I356", 3, {}, {2}, {3}},
    {"I990", 1, {}, {}, {}},             {"J001", 1, {}, {}, {}},     {"J930", 5, {}, {}, {}},
    {"J990", 1, {}, {}, {}},             {"M001", 1, {}, {}, {}},     {"M020", 10, {}, {}, {}},
    {"M025", 7, {}, {4, 6}, {5, 7}},     {"M030", 3, {}, {2}, {3}},   {"M990", 1, {}, {}, {}},
    {"9001", 1, {}, {}, {}},             {"9900", 2, {}, {}, {}},     {"9990", 1, {}, {}, {}},
    {"9999", 1, {}, {}, {}},
};

// An amount with its side as a signed number of cents, debits positive.
qint64 saldoComSinal(const QString &valor, const QString &indicador)
{
    // "100,00" with "C" gives -10000 and with "D" 10000. Any side but "C" counts as debit; the
    // indicator itself is tested in verificarCampos.
    return indicador == QLatin1String("C") ? -centavos(valor) : centavos(valor);
}

} // namespace

// The common frame with the FCONT's table, then the arithmetic of the balances.
SpedVerificacao verificarFcont(const QByteArray &arquivo)
{
    // The field counts do not depend on the year, so the table's number goes through unchanged.
    // The last list holds the registers the FCONT may have only once although they are neither
    // openings nor closings.
    const FormatoContabil formato{kLayoutFcont, int(std::size(kLayoutFcont)), QStringLiteral("0IJM9"), QStringLiteral("0, I, J, M, 9"),
                                  [](const QString &, int campos) { return campos; },
                                  {QStringLiteral("I150"), QStringLiteral("I350"), QStringLiteral("M020"), QStringLiteral("M030")}};
    // A whole file is expected here, so the 0000 must be the first line.
    SpedVerificacao v = verificarContabil(arquivo, true, formato);
    auto erro = [&v](int linha, const QString &texto) { v.erros << QStringLiteral("linha %1: %2").arg(linha).arg(texto); };
    for (int i = 0; i < v.registros.size(); ++i) {
        const QStringList &r = v.registros[i];
        qint64 final_ = 0, esperado = 0;
        if (r.value(0) == QLatin1String("I155")) {
            // Opening balance plus debits less credits, with debit balances positive. 100,00 D
            // with 50,00 of debits and 180,00 of credits gives -30,00, so the final balance must
            // be 30,00 C.
            esperado = saldoComSinal(r.value(3), r.value(4)) + centavos(r.value(5)) - centavos(r.value(6));
            final_ = saldoComSinal(r.value(7), r.value(8));
        } else if (r.value(0) == QLatin1String("M025")) {
            // M025 has no movements in between: the two balances must be equal in amount and side.
            esperado = saldoComSinal(r.value(4), r.value(5));
            final_ = saldoComSinal(r.value(6), r.value(7));
        } else {
            continue;
        }
        // A zero balance passes with either side, since minus zero cents is still 0.
        if (final_ != esperado)
            erro(i + 1, QStringLiteral("%1 %2: saldo final %3, o inicial e os movimentos dão %4")
                            .arg(r.value(0), r.value(1), QString::number(final_ / 100.0, 'f', 2), QString::number(esperado / 100.0, 'f', 2)));
    }
    return v;
}

namespace {

// The MANAD block I registers with the number of fields after the code, dates, amounts and D/C
// indicators; the month of I150 (MMYYYY) apart.
const LayoutEcd kLayoutManad[] = {
    {"I001", 1, {}, {}, {}},         {"I005", 2, {}, {}, {}},      {"I050", 7, {1}, {}, {}},
    {"I100", 3, {1}, {}, {}},        {"I150", 8, {}, {3, 5, 6, 7}, {4, 8}},
    {"I200", 10, {1}, {5}, {6}},     {"I250", 4, {1}, {3}, {4}},   {"I990", 1, {}, {}, {}},
    {"9900", 2, {}, {}, {}},
};

} // namespace

SpedVerificacao verificarManad(const QByteArray &arquivo)
{
    SpedVerificacao v;
    auto erro = [&v](int linha, const QString &texto) { v.erros << QStringLiteral("linha %1: %2").arg(linha).arg(texto); };
    QList<QByteArray> linhas;
    if (!lerLinhas(arquivo, v, linhas))
        return v;
    QHash<QString, int> porRegistro, declarados;
    // For each value of field 8 of the I200s, the debits less the credits, in cents. It has to be
    // 0 at the end.
    QHash<QString, qint64> saldoDoLancamento;
    // Takes in the known lines except the 9900s; the I990 is counted before it is compared.
    int linhasBlocoI = 0;
    // Set at the first 9900; any other known register after it is out of place.
    bool contagens = false;
    for (int i = 0; i < linhas.size(); ++i) {
        const int n = i + 1;
        QString texto = QString::fromLatin1(linhas[i]);
        // Reported here, and the code read next is then empty, so the line is reported as unknown
        // as well.
        if (texto.startsWith(QLatin1Char('|')))
            erro(n, QStringLiteral("a linha começa com \"|\": ") + texto);
        // The code is what stands before the first bar.
        const QString reg = texto.section(QLatin1Char('|'), 0, 0);
        const LayoutEcd *layout = nullptr;
        for (const LayoutEcd &l : kLayoutManad)
            if (reg == QLatin1String(l.reg))
                layout = &l;
        if (!layout) {
            erro(n, QStringLiteral("registro desconhecido ") + reg);
            // Keeps the code in registros, so contar() finds the line and the numbering stays
            // right.
            v.registros << QStringList{reg};
            continue;
        }
        // I990 and 9900 end without a bar, the other registers with one.
        const bool barraFinal = reg != QLatin1String("I990") && reg != QLatin1String("9900");
        if (texto.endsWith(QLatin1Char('|')) != barraFinal)
            erro(n, barraFinal ? QStringLiteral("%1 sem o \"|\" final").arg(reg) : QStringLiteral("%1 com \"|\" final").arg(reg));
        // Taken off before the split, or the closing bar would give an empty field too many:
        // "I001|0" has one field after the code, "I001|0|" would have two.
        if (barraFinal && texto.endsWith(QLatin1Char('|')))
            texto.chop(1);
        const QStringList campos = texto.split(QLatin1Char('|'));
        v.registros << campos;
        ++porRegistro[reg];
        if (i == 0 && reg != QLatin1String("I001"))
            erro(n, QStringLiteral("o primeiro registro deve ser I001"));
        if (reg == QLatin1String("9900")) {
            contagens = true;
            // A count that is no number becomes -1, which matches neither a real count nor the 0
            // allowed for an absent register.
            declarados[campos.value(1)] = digitos(campos.value(2), 1, 9) ? campos.value(2).toInt() : -1;
        } else {
            if (contagens)
                erro(n, QStringLiteral("%1 depois das linhas 9900").arg(reg));
            ++linhasBlocoI;
            // The counter already includes this line, so the I990 itself has to be excepted.
            if (porRegistro.value(QStringLiteral("I990")) > 0 && reg != QLatin1String("I990"))
                erro(n, QStringLiteral("%1 depois de I990").arg(reg));
        }
        if (porRegistro.value(reg) > 1 && (reg == QLatin1String("I001") || reg == QLatin1String("I005") || reg == QLatin1String("I990")))
            erro(n, QStringLiteral("%1 repetido").arg(reg));
        if (campos.size() - 1 != layout->campos) {
            erro(n, QStringLiteral("%1 com %2 campos, o leiaute pede %3").arg(reg).arg(campos.size() - 1).arg(layout->campos));
            // With the wrong number of fields the field numbers cannot be relied on, so dates,
            // amounts and balances are left out. The line was already counted above.
            continue;
        }
        // Empty dates are not accepted in the MANAD, unlike in the ECD and FCONT.
        verificarCampos(*layout, campos, false, [&](const QString &t) { erro(n, t); });
        if (reg == QLatin1String("I150")) {
            // The month gets a first day to become a date: "032010" is read as 01032010.
            if (!QDate::fromString(QStringLiteral("01") + campos.value(2), QStringLiteral("ddMMyyyy")).isValid())
                erro(n, QStringLiteral("I150: campo 2 não é mês MMAAAA: %1").arg(campos.value(2)));
            // The same arithmetic as for the FCONT's I155: opening balance plus debits less
            // credits, credit balances negative.
            const qint64 esperado = saldoComSinal(campos.value(3), campos.value(4)) + centavos(campos.value(5)) - centavos(campos.value(6));
            const qint64 final_ = saldoComSinal(campos.value(7), campos.value(8));
            if (final_ != esperado)
                erro(n, QStringLiteral("I150 %1 %2: saldo final %3, o inicial e os movimentos dão %4")
                            .arg(campos.value(1), campos.value(2), QString::number(final_ / 100.0, 'f', 2), QString::number(esperado / 100.0, 'f', 2)));
        } else if (reg == QLatin1String("I200")) {
            // Summed under field 8 rather than by neighbouring lines, so the parts of an entry may
            // stand apart in the file. Debits add and anything else subtracts.
            saldoDoLancamento[campos.value(8)] += campos.value(6) == QLatin1String("D") ? centavos(campos.value(5)) : -centavos(campos.value(5));
        } else if (reg == QLatin1String("I990")) {
            // This I990 has already been added to linhasBlocoI, as its own count demands.
            if (!digitos(campos.value(1), 1, 9) || campos.value(1).toInt() != linhasBlocoI)
                erro(n, QStringLiteral("I990: %1, o bloco tem %2").arg(campos.value(1)).arg(linhasBlocoI));
        }
    }
    // Exactly one: none and several are both errors here, and several are also reported as
    // repeated.
    if (porRegistro.value(QStringLiteral("I990")) != 1)
        erro(0, QStringLiteral("o bloco I não se fecha com um I990"));
    // The 9900 lines need no 9900 of their own.
    for (auto it = porRegistro.cbegin(); it != porRegistro.cend(); ++it)
        if (it.key() != QLatin1String("9900") && declarados.value(it.key(), -1) != it.value())
            erro(0, QStringLiteral("9900 de %1: %2, o arquivo tem %3").arg(it.key()).arg(declarados.value(it.key(), -1)).arg(it.value()));
    for (auto it = declarados.cbegin(); it != declarados.cend(); ++it)
        if (!porRegistro.contains(it.key()) && it.value() != 0)
            erro(0, QStringLiteral("9900 de %1: %2 sem registros no arquivo").arg(it.key()).arg(it.value()));
    for (auto it = saldoDoLancamento.cbegin(); it != saldoDoLancamento.cend(); ++it)
        if (it.value() != 0)
            erro(0, QStringLiteral("I200 %1: débitos e créditos diferem em %2").arg(it.key(), QString::number(it.value() / 100.0, 'f', 2)));
    return v;
}

} // namespace vx::test

namespace vx::test {

namespace {

// The EFD Contribuições registers known so far, in the layout's order: the number of fields
// after REG (the same in layouts 002 and 003), the parent register, the fields holding dates
// and amounts, and the participant field (COD_PART) of the documents.
struct LayoutContribuicoes {
    const char *reg;
    int campos;
    // As in Layout, the openings and closings name "0000" and only 0000 and 9999 have it empty.
    const char *pai;
    // Fields that must be well formed when filled; an empty one passes, and the registers that
    // require a field ask for it separately.
    std::initializer_list<int> datas, valores;
    // 0 means that the register has no participant field, which cannot be mistaken for one because
    // fields start at 1.
    int participante;
};

// The index of a row is its position in the order checks. Parents differ from those of the
// ICMS/IPI file, for example C100 stands under C010 and 0150 under 0140, which is why this table
// has its own lookup functions.
const LayoutContribuicoes kLayoutContribuicoes[] = {
    {"0000", 13, "", {5, 6}, {}, 0},
    {"0001", 1, "0000", {}, {}, 0},
    {"0100", 13, "0001", {}, {}, 0},
    {"0110", 4, "0001", {}, {}, 0},
    {"0111", 5, "0110", {}, {1, 2, 3, 4, 5}, 0},
    {"0140", 8, "0001", {}, {}, 0},
    {"0150", 12, "0140", {}, {}, 0},
    {"0190", 2, "0140", {}, {}, 0},
    {"0200", 11, "0140", {}, {11}, 0},
    {"0400", 2, "0140", {}, {}, 0},
    {"0450", 2, "0140", {}, {}, 0},
    {"0500", 8, "0001", {1}, {}, 0},
    {"0600", 3, "0001", {1}, {}, 0},
    {"0990", 1, "0000", {}, {}, 0},
    {"A001", 1, "0000", {}, {}, 0},
    {"A990", 1, "0000", {}, {}, 0},
    {"C001", 1, "0000", {}, {}, 0},
    {"C010", 2, "C001", {}, {}, 0},
    {"C100", 28, "C010", {9, 10}, {11, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}, 3},
    {"C110", 2, "C100", {}, {}, 0},
    {"C120", 5, "C100", {}, {}, 0},
    {"C170", 36, "C100", {}, {6, 12, 13, 14, 21, 22, 23, 25, 26, 29, 31, 32, 35}, 0},
    {"C500", 13, "C010", {7, 8}, {9, 10, 12, 13}, 1},
    {"C501", 7, "C500", {}, {2, 4, 5, 6}, 0},
    {"C505", 7, "C500", {}, {2, 4, 5, 6}, 0},
    {"C990", 1, "0000", {}, {}, 0},
    {"D001", 1, "0000", {}, {}, 0},
    {"D010", 1, "D001", {}, {}, 0},
    {"D100", 22, "D010", {10, 11}, {14, 15, 17, 18, 19, 20}, 3},
    {"D101", 8, "D100", {}, {2, 5, 6, 7}, 0},
    {"D105", 8, "D100", {}, {2, 5, 6, 7}, 0},
    {"D500", 21, "D010", {9, 10}, {11, 12, 13, 14, 15, 16, 17, 18, 20, 21}, 3},
    {"D501", 7, "D500", {}, {2, 4, 5, 6}, 0},
    {"D505", 7, "D500", {}, {2, 4, 5, 6}, 0},
    {"D990", 1, "0000", {}, {}, 0},
    {"F001", 1, "0000", {}, {}, 0},
    {"F990", 1, "0000", {}, {}, 0},
    {"M001", 1, "0000", {}, {}, 0},
    {"M990", 1, "0000", {}, {}, 0},
    {"1001", 1, "0000", {}, {}, 0},
    {"1990", 1, "0000", {}, {}, 0},
    {"9001", 1, "0000", {}, {}, 0},
    {"9900", 2, "9001", {}, {}, 0},
    {"9990", 1, "0000", {}, {}, 0},
    {"9999", 1, "", {}, {}, 0},
};

// -1 says the register is not in the table; the caller reports it and goes on to the next line.
int posicaoContribuicoes(const QString &reg)
{
    for (int i = 0; i < int(std::size(kLayoutContribuicoes)); ++i)
        if (reg == QLatin1String(kLayoutContribuicoes[i].reg))
            return i;
    return -1;
}

// The counterpart of descendeDe over this file's table: C170, C100, C010, C001, 0000. A register
// counts as lying under itself.
bool descendeDeContribuicoes(const QString &reg, const QString &anc)
{
    for (QString r = reg; !r.isEmpty();) {
        if (r == anc)
            return true;
        const int p = posicaoContribuicoes(r);
        r = p < 0 ? QString() : QString::fromLatin1(kLayoutContribuicoes[p].pai);
    }
    return false;
}

} // namespace

// One pass over the lines, with the hierarchy and field tests driven by the table and the tests of
// single registers after them. A document stays open while its lines last, so that the PIS and
// COFINS of its items can be held against its own. References and block 9 are compared at the end.
SpedVerificacao verificarEfdContribuicoes(const QByteArray &arquivo)
{
    SpedVerificacao v;
    auto erro = [&v](int linha, const QString &texto) { v.erros << QStringLiteral("linha %1: %2").arg(linha).arg(texto); };
    if (arquivo.startsWith("\xEF\xBB\xBF"))
        erro(1, QStringLiteral("marca de ordem de bytes (BOM)"));
    // Without a proper end nothing is cut and registros stays empty.
    if (arquivo.isEmpty() || !arquivo.endsWith("\r\n")) {
        erro(0, QStringLiteral("o arquivo não termina em CR LF"));
        return v;
    }
    QList<QByteArray> linhas = arquivo.split('\n');
    linhas.removeLast();
    // Moved only by the file's opening and end and by the blocks' openings and closings; what lies
    // deeper is ordered under its own parent.
    int ultimaPosicao = -1;
    QString anterior;
    QHash<QString, int> ultimoFilho, porRegistro;
    // Filled for the whole file, so a participant or text code has to be unique across all the
    // establishments and not just under one 0140.
    QSet<QString> vistos, participantes, textos;
    QList<QPair<int, QString>> usoParticipante, usoTexto;
    // The current C100 or C500 and the sums of its items' PIS and COFINS (C170, or C501 and
    // C505), in cents.
    struct Documento {
        // 0 means that no document is open.
        int linha = 0;
        qint64 pis = 0, cofins = 0, itensPis = 0, itensCofins = 0;
        QString reg;
    } documento;
    const auto fecharDocumento = [&] {
        // Only more than the document is an error; items that add up to less pass. Without an open
        // document nothing is tested.
        if (documento.linha && (documento.itensPis > documento.pis || documento.itensCofins > documento.cofins))
            erro(documento.linha, QStringLiteral("%1 somam mais PIS ou COFINS que o %2")
                                      .arg(documento.reg == QLatin1String("C100") ? QStringLiteral("C170") : QStringLiteral("C501 e C505"),
                                           documento.reg));
        // Cleared here, so closing twice in a row does not report the same document again.
        documento = {};
    };
    for (int i = 0; i < linhas.size(); ++i) {
        const int n = i + 1;
        QByteArray bytes = linhas[i];
        if (!bytes.endsWith('\r'))
            erro(n, QStringLiteral("linha sem CR LF"));
        else
            bytes.chop(1);
        if (bytes.contains('\r'))
            erro(n, QStringLiteral("CR dentro da linha"));
        const QString texto = QString::fromLatin1(bytes); // Windows-1252: one byte, one character
        if (texto.size() < 2 || !texto.startsWith(QLatin1Char('|')) || !texto.endsWith(QLatin1Char('|'))) {
            erro(n, QStringLiteral("a linha não começa e termina com \"|\": ") + texto);
            v.registros << QStringList{};
            continue;
        }
        const QStringList campos = texto.mid(1, texto.size() - 2).split(QLatin1Char('|'));
        v.registros << campos;
        const QString reg = campos.value(0);
        const int posicao = posicaoContribuicoes(reg);
        if (posicao < 0) {
            erro(n, QStringLiteral("registro desconhecido ") + reg);
            // An unknown line changes neither the counts nor the open document.
            continue;
        }
        const LayoutContribuicoes &layout = kLayoutContribuicoes[posicao];
        if (campos.size() - 1 != layout.campos)
            erro(n, QStringLiteral("%1 com %2 campos, o leiaute pede %3").arg(reg).arg(campos.size() - 1).arg(layout.campos));
        if (i == 0 && reg != QLatin1String("0000"))
            erro(n, QStringLiteral("o primeiro registro deve ser 0000"));
        const QString pai = QString::fromLatin1(layout.pai);
        // The file's opening and end and the blocks' openings and closings are compared with each
        // other over the whole file.
        if (pai.isEmpty() || pai == QLatin1String("0000")) {
            if (posicao < ultimaPosicao)
                erro(n, QStringLiteral("%1 fora da ordem do leiaute").arg(reg));
        } else if (!descendeDeContribuicoes(anterior, pai)) {
            erro(n, QStringLiteral("%1 sem o registro pai %2").arg(reg, pai));
        } else if (posicao < ultimoFilho.value(pai, -1)) {
            erro(n, QStringLiteral("%1 fora da ordem do leiaute").arg(reg));
        }
        // Also done after an error, so the next child is compared with this one.
        if (!pai.isEmpty())
            ultimoFilho[pai] = posicao;
        // A new line of this register begins its own set of children: a second C010 may again
        // start with C100.
        ultimoFilho.remove(reg);
        anterior = reg;
        if (vistos.contains(reg) && (reg == QLatin1String("0000") || reg.endsWith(QLatin1String("001")) || reg.endsWith(QLatin1String("990"))
                                     || reg == QLatin1String("9999")))
            erro(n, QStringLiteral("%1 repetido").arg(reg));
        if (pai.isEmpty() || pai == QLatin1String("0000"))
            ultimaPosicao = std::max(ultimaPosicao, posicao);
        vistos.insert(reg);
        ++porRegistro[reg];
        const auto campo = [&campos](int k) { return campos.value(k); };
        const auto exigir = [&](bool condicao, const QString &t) {
            if (!condicao)
                erro(n, reg + QStringLiteral(": ") + t);
        };
        for (int k : layout.datas)
            exigir(campo(k).isEmpty() || data(campo(k)).isValid(), QStringLiteral("campo %1 data DDMMAAAA").arg(k));
        for (int k : layout.valores)
            exigir(campo(k).isEmpty() || valor(campo(k)), QStringLiteral("campo %1 valor com vírgula decimal").arg(k));
        // Kept for the end; an empty participant is not demanded here.
        if (layout.participante && !campo(layout.participante).isEmpty())
            usoParticipante << qMakePair(n, campo(layout.participante));

        if (reg == QLatin1String("0000")) {
            const QDate inicio = data(campo(5)), fim = data(campo(6));
            exigir(campo(1) == QLatin1String("002") || campo(1) == QLatin1String("003"), QStringLiteral("COD_VER 002 ou 003"));
            // The version changes inside 2012: a period that starts before 1 July takes 002 and
            // later ones 003. Starts after 2016 are only held to one of the two.
            if (inicio.isValid() && inicio.year() <= 2016)
                exigir(campo(1) == (inicio < QDate(2012, 7, 1) ? QLatin1String("002") : QLatin1String("003")),
                       QStringLiteral("COD_VER do período"));
            exigir(campo(2) == QLatin1String("0") || campo(2) == QLatin1String("1"), QStringLiteral("TIPO_ESCRIT 0 ou 1"));
            exigir(campo(3).isEmpty() || QStringList({"0", "1", "2", "3", "4"}).contains(campo(3)), QStringLiteral("IND_SIT_ESP"));
            // Reads as: if TIPO_ESCRIT is 1, field 4 must be filled.
            exigir(campo(2) != QLatin1String("1") || !campo(4).isEmpty(), QStringLiteral("NUM_REC_ANTERIOR da retificadora"));
            exigir(inicio.isValid() && fim.isValid() && inicio <= fim, QStringLiteral("DT_INI até DT_FIN"));
            exigir(!campo(7).trimmed().isEmpty(), QStringLiteral("NOME obrigatório"));
            exigir(cnpjValido(campo(8)), QStringLiteral("CNPJ inválido ") + campo(8));
            exigir(QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(campo(9)).hasMatch(), QStringLiteral("UF"));
            exigir(digitos(campo(10), 7, 7), QStringLiteral("COD_MUN de sete dígitos"));
            exigir(QStringList({"00", "01", "02", "03", "04", "05"}).contains(campo(12)), QStringLiteral("IND_NAT_PJ"));
            exigir(QStringList({"0", "1", "2", "3", "4", "9"}).contains(campo(13)), QStringLiteral("IND_ATIV"));
        } else if (reg.endsWith(QLatin1String("001"))) {
            exigir(campo(1) == QLatin1String("0") || campo(1) == QLatin1String("1"), QStringLiteral("IND_MOV 0 ou 1"));
        } else if (reg == QLatin1String("0140")) {
            exigir(!campo(2).trimmed().isEmpty(), QStringLiteral("NOME obrigatório"));
            exigir(cnpjValido(campo(3)), QStringLiteral("CNPJ inválido ") + campo(3));
            exigir(digitos(campo(6), 7, 7), QStringLiteral("COD_MUN de sete dígitos"));
        } else if (reg == QLatin1String("0150")) {
            // The code is tested before it is inserted, otherwise each would be its own duplicate.
            exigir(!campo(1).isEmpty() && !participantes.contains(campo(1)), QStringLiteral("COD_PART obrigatório e único ") + campo(1));
            participantes.insert(campo(1));
            exigir(campo(4).isEmpty() || campo(5).isEmpty(), QStringLiteral("CNPJ e CPF juntos"));
            exigir(campo(4).isEmpty() || cnpjValido(campo(4)), QStringLiteral("CNPJ inválido ") + campo(4));
            exigir(campo(5).isEmpty() || cpfValido(campo(5)), QStringLiteral("CPF inválido ") + campo(5));
        } else if (reg == QLatin1String("0450")) {
            exigir(!campo(1).isEmpty() && !textos.contains(campo(1)), QStringLiteral("COD_INF obrigatório e único ") + campo(1));
            textos.insert(campo(1));
        } else if (reg == QLatin1String("C010")) {
            exigir(cnpjValido(campo(1)), QStringLiteral("CNPJ inválido ") + campo(1));
            exigir(campo(2) == QLatin1String("1") || campo(2) == QLatin1String("2"), QStringLiteral("IND_ESCRI 1 ou 2"));
        } else if (reg == QLatin1String("D010")) {
            exigir(cnpjValido(campo(1)), QStringLiteral("CNPJ inválido ") + campo(1));
        } else if (reg == QLatin1String("C110")) {
            usoTexto << qMakePair(n, campo(1));
        } else if (reg == QLatin1String("C100")) {
            // The document before ends where the next one begins, and it must be judged before its
            // sums are overwritten.
            fecharDocumento();
            // PIS and COFINS are fields 25 and 26 in C100 but 12 and 13 in C500. The items' sums
            // start at 0.
            documento = {n, centavos(campo(25)), centavos(campo(26)), 0, 0, reg};
        } else if (reg == QLatin1String("C500")) {
            fecharDocumento();
            documento = {n, centavos(campo(12)), centavos(campo(13)), 0, 0, reg};
        } else if (reg == QLatin1String("C170")) {
            // valor() accepts a minus sign, and a negative item would lower the sum and could hide
            // an excess in another.
            for (int k : {29, 35})
                exigir(centavos(campo(k)) >= 0, QStringLiteral("campo %1 negativo").arg(k));
            // Goes to the C100 that is open at this point, so this depends on the items standing
            // below their document.
            documento.itensPis += centavos(campo(29));
            documento.itensCofins += centavos(campo(35));
        } else if (reg == QLatin1String("C501") || reg == QLatin1String("C505")) {
            // C501 carries the PIS and C505 the COFINS, both in field 6, so the register alone
            // decides which sum grows.
            exigir(centavos(campo(6)) >= 0, QStringLiteral("campo 6 negativo"));
            (reg == QLatin1String("C501") ? documento.itensPis : documento.itensCofins) += centavos(campo(6));
        }
        if (reg.endsWith(QLatin1String("990")) && reg != QLatin1String("9990")) {
            // A990 and C990 plainly, the other closings in nine digits.
            const bool noveDigitos = QStringList({"0990", "D990", "F990", "M990", "1990"}).contains(reg);
            // In D990 a count of 12 must read "000000012", in C990 "12". Only the width is judged
            // here; verificarContagens compares the value.
            exigir(noveDigitos ? campo(1).size() == 9 : !campo(1).startsWith(QLatin1Char('0')),
                   noveDigitos ? QStringLiteral("contagem com nove dígitos") : QStringLiteral("contagem sem zeros à esquerda"));
        }
        // Any register outside a C100 or C500 ends the open document. Its own children, such as
        // C110 or C501, leave it open.
        if (!descendeDeContribuicoes(reg, QStringLiteral("C100")) && !descendeDeContribuicoes(reg, QStringLiteral("C500")))
            fecharDocumento();
    }
    // For a file that ends while a document is still open.
    fecharDocumento();
    for (const auto &[linha, codigo] : usoParticipante)
        if (!participantes.contains(codigo))
            erro(linha, QStringLiteral("COD_PART %1 sem 0150").arg(codigo));
    for (const auto &[linha, codigo] : usoTexto)
        if (!textos.contains(codigo))
            erro(linha, QStringLiteral("COD_INF %1 sem 0450").arg(codigo));

    // verificarContagens passes over block 9 without a 9999, so its absence has to be reported
    // here.
    if (!porRegistro.contains(QStringLiteral("9999")))
        erro(0, QStringLiteral("sem 9999"));
    verificarContagens(v, porRegistro, erro);

    // Block 9 lists every register of the layout's table of the version, written or not (94
    // codes, then 9900, 9990 and 9999 themselves): 97 lines 9900 and a block of 100 lines.
    if (porRegistro.contains(QStringLiteral("9999"))) {
        // Wider than kLayoutContribuicoes: A010 or M200, for example, must have a 9900 but are
        // reported as unknown if written as lines. Their 9900 must then declare 0, which
        // verificarContagens checks.
        static const QStringList lista = QStringLiteral(
            "0000 0001 0100 0110 0111 0140 0150 0190 0200 0205 0400 0450 0500 0600 0990 A001 A010 A100 A110 A111 A120 A170 A990 C001 C010 "
            "C100 C110 C120 C170 C180 C181 C185 C190 C191 C195 C199 C500 C501 C505 C990 D001 D010 D100 D101 D105 D500 D501 D505 D990 F001 "
            "F010 F100 F111 F120 F129 F130 F139 F150 F200 F205 F210 F211 F600 F700 F800 F990 M001 M100 M105 M110 M200 M210 M211 M220 M230 "
            "M300 M350 M400 M410 M500 M505 M510 M600 M610 M611 M620 M630 M700 M800 M810 M990 1001 1990 9001")
                                            .split(QLatin1Char(' '));
        // A set, because only the presence of a code matters here; repeated 9900s are reported by
        // verificarContagens.
        QSet<QString> listados;
        for (const QStringList &r : std::as_const(v.registros))
            if (r.value(0) == QLatin1String("9900"))
                listados.insert(r.value(1));
        for (const QString &codigo : lista)
            if (!listados.contains(codigo))
                erro(0, QStringLiteral("sem 9900 de ") + codigo);
        // The other direction: a 9900 for a code outside the list is an error, the three that
        // block 9 adds for itself excepted.
        for (const QString &codigo : std::as_const(listados))
            if (!lista.contains(codigo) && codigo != QLatin1String("9900") && codigo != QLatin1String("9990") && codigo != QLatin1String("9999"))
                erro(0, QStringLiteral("9900 de %1 fora da lista do leiaute").arg(codigo));
        for (const QStringList &r : std::as_const(v.registros))
            if (r.value(0) == QLatin1String("9900") && r.value(1) == QLatin1String("9900") && r.value(2) != QLatin1String("97"))
                erro(0, QStringLiteral("9900 de 9900: %1, a lista pede 97").arg(r.value(2)));
        if (v.registro(QStringLiteral("9990")).value(1) != QLatin1String("100"))
            erro(0, QStringLiteral("9990: %1, a lista pede 100").arg(v.registro(QStringLiteral("9990")).value(1)));
    }
    return v;
}

} // namespace vx::test
