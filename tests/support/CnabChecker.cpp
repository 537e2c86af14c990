/*
 * Checks CNAB 400 and CNAB 240 files against the YAML record layouts of an npm package, and adds
 * what layouts cannot say: record order, sequence numbers, counts and totals. Each verifier splits
 * the file into lines, picks a layout by bank and record kind, and has cnab_ler cut and check the
 * fields, whose values then feed the details. Problems are gathered as texts in erros, so one bad
 * line does not hide the next. The bar codes of a CNAB 240 file are collected on the way and
 * judged together in one Node.js run at the end.
 */
#include "tests/support/CnabChecker.h"

#include "tests/support/Checkers.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

#include <yaml.h>

#include <algorithm>
#include <map>

namespace vx::test {

namespace {

// These are folder names in the checkers' cache, version included, so a new version must change
// here and in scripts/install-deps together; cnabCheckersAusentes repeats the versions in its
// messages.
const QString kLayouts = QStringLiteral("banco-br-cnab_yaml-2.1.0");
const QString kBrazilianUtils = QStringLiteral("brazilian-utils-brazilian-utils-2.4.0");

// Columns count from 1 and both ends are included: trecho(l, 4, 7) is l.mid(3, 4). A line that
// ends sooner gives a shorter or empty text, not an error.
QString trecho(const QString &linha, int inicio, int fim) { return linha.mid(inicio - 1, fim - inicio + 1); }

// An empty text is not numeric. The trailer checks rely on this: a field the layout lacks comes
// back empty from cnab_campo and is reported instead of passing as 0.
bool cnab_digitos(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(t).hasMatch();
}

// Weights 2, 1, 2... run from the right, and the digits of each product are added up. For "18": 8
// * 2 = 16 gives 1 + 6 = 7, 1 * 1 gives 1, the sum is 8 and the digit 2. The outer % 10 turns the
// 10 of a sum such as 20 into 0. The text must hold digits only, as digitValue gives -1 for other
// characters.
QChar cnab_modulo10(const QString &s)
{
    int soma = 0, peso = 2;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        const int p = s.at(i).digitValue() * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return QChar(u'0' + (10 - soma % 10) % 10);
}

// A bank slip's bar code written as its typeable line, for isValidBoleto (which takes only the
// line): the three fields get their modulo-10 digits, the bar code's own digit is the package's
// to judge.
QString linha_do_boleto(const QString &codigo)
{
    // The 25 digits from index 19 are shared out as 5, 10 and 10. With the three check digits the
    // line has 10 + 11 + 11 + 1 + 14 = 47 digits; codigoDeBarrasDaLinha undoes this. The code must
    // be 44 digits long.
    const QString c1 = codigo.left(4) + codigo.mid(19, 5), c2 = codigo.mid(24, 10), c3 = codigo.mid(34, 10);
    return c1 + cnab_modulo10(c1) + c2 + cnab_modulo10(c2) + c3 + cnab_modulo10(c3) + codigo.mid(4, 1) + codigo.mid(5, 14);
}

// ---- The package's record layouts

struct CnabCampo {
    QString nome;
    // First and last column, counted from 1; they stay 0 when pos is absent or unreadable, and
    // cnab_layout then drops the field.
    int inicio = 0, fim = 0;
    QChar tipo;      // '9' or 'X' of the picture; null when the picture is not one of those
    int tamanho = 0; // the picture's length, decimals included
    // Tells a default given as an empty text, which means all blanks in an X field, from no
    // default at all.
    bool temPadrao = false;
    QString padrao;
    QString formatoData; // strftime's, as the package writes it: "%d%m%Y"
};

// When erro is set, cnab_ler reports it for each line that needs this layout and reads no field.
struct CnabLayout {
    QString erro;
    std::vector<CnabCampo> campos;
};

// A null node or one that is not a scalar gives an empty text, so callers can pass on what
// yaml_document_get_node returns without a test.
QString yaml_texto(yaml_node_t *no)
{
    if (!no || no->type != YAML_SCALAR_NODE)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(no->data.scalar.value), qsizetype(no->data.scalar.length));
}

// The node must be a mapping, which cnab_layout tests before the call, since its pairs are read
// straight from the union. The texts are copied out of the document, so the field outlives it.
// Keys not named here are ignored.
CnabCampo yaml_campo(yaml_document_t &doc, const QString &nome, yaml_node_t *no)
{
    // Matches "9(8)", "X(30)" and "9(13)V9(2)". The last gives a tamanho of 13 + 2 = 15, because
    // the V is an implied decimal point and takes no column. For another picture tipo stays null,
    // and cnab_ler then cuts the field without checking it.
    static const QRegularExpression figura(QStringLiteral("^([9X])\\((\\d+)\\)(?:V9\\((\\d+)\\))?$"));
    CnabCampo c;
    c.nome = nome;
    for (yaml_node_pair_t *par = no->data.mapping.pairs.start; par < no->data.mapping.pairs.top; ++par) {
        const QString chave = yaml_texto(yaml_document_get_node(&doc, par->key));
        yaml_node_t *valor = yaml_document_get_node(&doc, par->value);
        if (chave == u"pos" && valor && valor->type == YAML_SEQUENCE_NODE && valor->data.sequence.items.top - valor->data.sequence.items.start == 2) {
            // Read in base 10: the package writes some positions as "08".
            c.inicio = yaml_texto(yaml_document_get_node(&doc, valor->data.sequence.items.start[0])).toInt(nullptr, 10);
            c.fim = yaml_texto(yaml_document_get_node(&doc, valor->data.sequence.items.start[1])).toInt(nullptr, 10);
        } else if (chave == u"picture") {
            const QRegularExpressionMatch m = figura.match(yaml_texto(valor).trimmed());
            if (m.hasMatch()) {
                c.tipo = m.captured(1).at(0);
                c.tamanho = m.captured(2).toInt() + (m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
            }
        } else if (chave == u"default") {
            c.temPadrao = true;
            c.padrao = yaml_texto(valor);
        } else if (chave == u"date_format") {
            c.formatoData = yaml_texto(valor);
        }
    }
    return c;
}

// One of the package's files, read once per run.
const CnabLayout &cnab_layout(const QString &arquivo)
{
    // std::map leaves its entries in place as others are added, so the references handed out stay
    // good for the whole run. There is no lock: calls must come from one thread at a time.
    static std::map<QString, CnabLayout> lidos;
    if (const auto it = lidos.find(arquivo); it != lidos.end())
        return it->second;
    // The entry is made before the file is opened, so a failure is remembered with its erro and
    // the file is not tried again.
    CnabLayout &l = lidos[arquivo];
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        l.erro = QStringLiteral("layout %1 não lido").arg(arquivo);
        return l;
    }
    const QByteArray bytes = f.readAll();
    // A few of the package's files have their comments in Windows-1252; libyaml reads UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    // UTF-8 must be tried first: its accented letters would also decode as Windows-1252, only into
    // the wrong characters. The error state is known only once the text has been converted, hence
    // the test after the assignment.
    if (utf8.hasError())
        texto = QStringDecoder("Windows-1252").decode(bytes);
    const QByteArray fonte = texto.toUtf8();
    yaml_parser_t leitor;
    yaml_parser_initialize(&leitor);
    // libyaml keeps this pointer and does not copy the bytes, so fonte must live until the
    // document is loaded.
    yaml_parser_set_input_string(&leitor, reinterpret_cast<const unsigned char *>(fonte.constData()), size_t(fonte.size()));
    yaml_document_t doc;
    // After a failed load there is no document to delete, only the parser. The mark's line counts
    // from 0, hence the + 1 in the message.
    if (!yaml_parser_load(&leitor, &doc)) {
        l.erro = QStringLiteral("layout %1: %2 na linha %3").arg(arquivo, QString::fromUtf8(leitor.problem ? leitor.problem : "?")).arg(leitor.problem_mark.line + 1);
        yaml_parser_delete(&leitor);
        return l;
    }
    yaml_node_t *raiz = yaml_document_get_root_node(&doc);
    if (raiz && raiz->type == YAML_MAPPING_NODE) {
        for (yaml_node_pair_t *par = raiz->data.mapping.pairs.start; par < raiz->data.mapping.pairs.top; ++par) {
            yaml_node_t *valor = yaml_document_get_node(&doc, par->value);
            if (!valor || valor->type != YAML_MAPPING_NODE)
                continue;
            CnabCampo c = yaml_campo(doc, yaml_texto(yaml_document_get_node(&doc, par->key)), valor);
            // Mappings without a usable pos are not fields of the record. Dropping them here lets
            // the readers cut columns without testing the range again.
            if (c.inicio >= 1 && c.fim >= c.inicio)
                l.campos.push_back(c);
        }
    }
    if (l.campos.empty())
        l.erro = QStringLiteral("layout %1 sem campos").arg(arquivo);
    yaml_document_delete(&doc);
    yaml_parser_delete(&leitor);
    return l;
}

// The layout of a record: the bank's, in its remittance folder or beside it, else the generic
// FEBRABAN form; empty when the package has neither.
QString cnab_arquivo_de_layout(const QString &formato, const QString &banco, const QString &registro)
{
    const QDir pacote(checkerPackage(kLayouts));
    // The first file that exists wins. For cnab400, bank 341 and "detalhe" the tries are
    // cnab400/341/remessa, cnab400/341, cnab400/generic/remessa and cnab400/generic, each with
    // detalhe.yml.
    for (const QString &b : {banco, QStringLiteral("generic")}) {
        for (const QString &pasta : {b + QStringLiteral("/remessa"), b}) {
            const QString arquivo = pacote.filePath(formato + u'/' + pasta + u'/' + registro + QStringLiteral(".yml"));
            if (QFileInfo::exists(arquivo))
                return arquivo;
        }
    }
    return {};
}

// Fields whose default is the value the record must hold: its kind, segment, bank, the file's
// layout version, literals and fillers. Other defaults are the package's suggestion to a writer
// (a wallet, a species; a batch's layout version, which depends on the kind of payment).
bool cnab_valor_fixo(const QString &nome)
{
    // The pattern is anchored at both ends and leaves only the literal_, brancos and uso_exclusivo
    // names open, so a field whose name merely begins with codigo_banco is not held to its
    // default.
    static const QRegularExpression re(QStringLiteral(
        "^(tipo_registro|codigo_segmento|codigo_banco|tipo_operacao|layout_arquivo|literal_.*|brancos.*|uso_exclusivo.*|complemento_registro)$"));
    return re.match(nome).hasMatch();
}

// Fields the package lays out wrongly, set aside: Itaú's CNAB 400 detail calls 157-218 blanks,
// where the bank's manual has the two instructions, interest per day, discount date and value,
// IOF and rebate.
bool cnab_errata(const QString &arquivo, const QString &campo)
{
    // The path is absolute, so only its end is compared. cnab_ler still cuts the field's text and
    // skips just the checks.
    return arquivo.endsWith(QLatin1String("cnab400/341/remessa/detalhe.yml")) && campo == u"brancos06";
}

// Case matters: %m is the month and becomes MM, %M is the minutes and becomes mm. "%d%m%Y" comes
// out as "ddMMyyyy". Only these seven codes are translated; another would stay in the text and be
// matched as it stands.
QString cnab_formato_qt(QString formato)
{
    return formato.replace(QLatin1String("%d"), QLatin1String("dd")).replace(QLatin1String("%m"), QLatin1String("MM"))
        .replace(QLatin1String("%Y"), QLatin1String("yyyy")).replace(QLatin1String("%y"), QLatin1String("yy"))
        .replace(QLatin1String("%H"), QLatin1String("HH")).replace(QLatin1String("%M"), QLatin1String("mm")).replace(QLatin1String("%S"), QLatin1String("ss"));
}

// A date of the file in a strftime format; two-digit years are of this century.
QDate cnab_data_em(const QString &valor, const QString &formato)
{
    // Qt reads a yy year as 19yy: "010726" in %d%m%y comes out as 1926 and is moved to 2026. A
    // four-digit year is left alone.
    QDate d = QDate::fromString(valor, cnab_formato_qt(formato));
    if (d.isValid() && formato.contains(QLatin1String("%y")) && d.year() < 2000)
        d = d.addYears(100);
    return d;
}

struct CnabValor {
    QString texto;
    QDate data; // when the layout gives the field a date format
};
using CnabCampos = std::map<QString, CnabValor>;

// A line parsed with the package's layout of its record: every field's text by name, and a text
// in erros for each field whose picture, date or fixed value it breaks.
CnabCampos cnab_ler(QStringList &erros, int n, const QString &linha, const QString &arquivo, const QString &registro)
{
    CnabCampos campos;
    if (arquivo.isEmpty()) {
        erros << QStringLiteral("linha %1: o pacote não tem layout de %2").arg(n).arg(registro);
        return campos;
    }
    const CnabLayout &layout = cnab_layout(arquivo);
    const QString nome_do_layout = QDir(checkerPackage(kLayouts)).relativeFilePath(arquivo);
    if (!layout.erro.isEmpty()) {
        erros << QStringLiteral("linha %1: %2").arg(n).arg(layout.erro);
        return campos;
    }
    for (const CnabCampo &c : layout.campos) {
        // A field that ends past the line cannot be cut whole. It is left out of the result, and
        // cnab_campo then answers with an empty text.
        if (c.fim > linha.size())
            continue;
        CnabValor &v = campos[c.nome];
        // The text is stored before the checks, so a field that fails them, or is exempt from
        // them, still reaches the caller.
        v.texto = trecho(linha, c.inicio, c.fim);
        const int largura = c.fim - c.inicio + 1;
        // Positions and picture disagree: a slip of the package, not a rule of the bank.
        if (c.tipo.isNull() || c.tamanho != largura || cnab_errata(arquivo, c.nome))
            continue;
        const QString onde = QStringLiteral("linha %1: %2 %3 (%4-%5)").arg(n).arg(nome_do_layout, c.nome).arg(c.inicio).arg(c.fim);
        // A numeric field with other characters gets this message and no second one about its
        // date, since the date test is the else branch.
        if (c.tipo == u'9' && !cnab_digitos(v.texto))
            erros << QStringLiteral("%1 não numérico: \"%2\"").arg(onde, v.texto);
        else if (!c.formatoData.isEmpty()) {
            // A format with %H is read as a time and leaves v.data invalid. Otherwise the
            // assignment inside the condition keeps the date for the caller. A date of all zeros
            // does not parse, so it is reported too.
            const bool valida = c.formatoData.contains(QLatin1String("%H")) ? QTime::fromString(v.texto, cnab_formato_qt(c.formatoData)).isValid()
                                                                             : (v.data = cnab_data_em(v.texto, c.formatoData)).isValid();
            if (!valida)
                erros << QStringLiteral("%1 não é uma data ou hora %2: \"%3\"").arg(onde, c.formatoData, v.texto);
        }
        if (c.temPadrao && cnab_valor_fixo(c.nome)) {
            // The default is padded to the field's width as a writer would: "1" in a 9(4) field
            // must read "0001", and "AB" in an X(4) field must be followed by two blanks.
            const QString esperado = c.tipo == u'9' ? c.padrao.rightJustified(largura, u'0') : c.padrao.leftJustified(largura, u' ');
            if (v.texto != esperado)
                erros << QStringLiteral("%1 não é \"%2\": \"%3\"").arg(onde, esperado, v.texto);
        }
    }
    return campos;
}

// Layouts may name the same value differently, so the first name present wins, even when its text
// is blank. With none present the result is empty, which toLongLong turns into 0.
QString cnab_campo(const CnabCampos &c, std::initializer_list<const char *> nomes)
{
    for (const char *nome : nomes)
        if (const auto it = c.find(QLatin1String(nome)); it != c.end())
            return it->second.texto;
    return {};
}

// ---- What the layouts cannot say

// The file's lines, each checked to hold the given length; at least a header and a trailer.
QStringList linhas_do_arquivo(const QByteArray &arquivo, int tamanho, QStringList &erros)
{
    const QStringList linhas = linhasWindows1252(arquivo, erros);
    if (linhas.size() < 2)
        erros << QStringLiteral("sem header e trailer");
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        // The lines were split on CR LF, so a CR or LF still inside one stands alone. A file with
        // LF only arrives here as a single long line.
        if (linhas[i].contains(QLatin1Char('\n')) || linhas[i].contains(QLatin1Char('\r')))
            erros << QStringLiteral("linha %1: quebra de linha sem CR LF").arg(i + 1);
        // Windows-1252 has one byte per character, so the decoded size is also the record's length
        // in bytes. Lines of a wrong length stay in the list, which keeps the line numbers true;
        // the verifiers skip them.
        if (linhas[i].size() != tamanho)
            erros << QStringLiteral("linha %1: %2 caracteres em vez de %3").arg(i + 1).arg(linhas[i].size()).arg(tamanho);
    }
    return linhas;
}

// Segment O (utility bills) has no layout in the package (Itaú's is a text file there, and the
// generic form has none): FEBRABAN's positions, written here.
void cnab_numerico(QStringList &erros, int n, const QString &linha, int inicio, int fim, const char *nome)
{
    if (!cnab_digitos(trecho(linha, inicio, fim)))
        erros << QStringLiteral("linha %1: %2 (%3-%4) não numérico: \"%5\"").arg(n).arg(QLatin1String(nome)).arg(inicio).arg(fim).arg(trecho(linha, inicio, fim));
}

QDate cnab_data(QStringList &erros, int n, const QString &linha, int inicio, const char *nome)
{
    // The date takes eight columns, so inicio 92 reads 92-99. An invalid date is reported and
    // still returned, and the detail then carries it as invalid.
    const QDate d = cnab_data_em(trecho(linha, inicio, inicio + 7), QStringLiteral("%d%m%Y"));
    if (!d.isValid())
        erros << QStringLiteral("linha %1: %2 (%3) não é uma data: \"%4\"").arg(n).arg(QLatin1String(nome)).arg(inicio).arg(trecho(linha, inicio, inicio + 7));
    return d;
}

// The line must have its 240 columns, which the caller checks first. Columns 18-61 hold the 44
// digits of the bar code.
CnabDetalhe cnab_segmento_o(QStringList &erros, int n, const QString &l)
{
    CnabDetalhe d;
    d.segmento = QStringLiteral("O");
    d.codigoDeBarras = trecho(l, 18, 61);
    d.vencimento = cnab_data(erros, n, l, 92, "vencimento");
    // This date is checked but not kept in the detail.
    cnab_data(erros, n, l, 100, "data do pagamento");
    cnab_numerico(erros, n, l, 108, 122, "valor do pagamento");
    // The amount is in cents with no decimal point: "000000000012345" is 123.45. Text that is not
    // a number counts as 0, so the batch total may be reported as well.
    d.valorCentavos = trecho(l, 108, 122).toLongLong();
    d.usoDaEmpresa = trecho(l, 123, 142);
    return d;
}

// The bar codes of the file's bills, each judged by isValidBoleto.
void cnab_codigos_de_barras(QStringList &erros, const std::vector<std::pair<int, QString>> &codigos, const std::vector<QString> &valores)
{
    // The two lists run in parallel: entry i of each is the same bill, once as shown in the
    // message and once as given to the package. With no bills Node.js is not started.
    if (codigos.empty())
        return;
    QStringList lista(valores.begin(), valores.end());
    const std::optional<std::vector<BoletoLido>> lidos = lerBoletos(lista);
    // The script drops empty values, so a different count means the verdicts can no longer be
    // matched to their lines. The whole run is then reported as failed.
    if (!lidos || lidos->size() != codigos.size()) {
        erros << QStringLiteral("@brazilian-utils/brazilian-utils não rodou");
        return;
    }
    for (size_t i = 0; i < codigos.size(); ++i)
        if (!(*lidos)[i].valido)
            erros << QStringLiteral("linha %1: código de barras \"%2\" recusado por isValidBoleto").arg(codigos[i].first).arg(codigos[i].second);
}

} // namespace

// Names the first thing missing, and gives an empty text when both packages and Node.js are there.
// That is the form VX_CHECKER_OR_SKIP takes.
QString cnabCheckersAusentes()
{
    if (checkerPackage(kLayouts).isEmpty())
        return QStringLiteral("Os layouts CNAB (npm @banco-br/cnab_yaml 2.1.0) não foram baixados");
    if (checkerPackage(kBrazilianUtils).isEmpty())
        return QStringLiteral("O npm @brazilian-utils/brazilian-utils 2.4.0 não foi baixado");
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return QStringLiteral("O Node.js não está instalado");
    return {};
}

// Place goes before type: the first line is read as the header and the last as the trailer
// whatever their first column says. A detail in last place is therefore reported and not added to
// detalhes.
CnabVerificacao verificarCnab400Itau(const QByteArray &arquivo)
{
    CnabVerificacao v;
    v.linhas = linhas_do_arquivo(arquivo, 400, v.erros);
    if (v.linhas.size() < 2)
        return v;
    // The bank number comes from the file's own header, so the layouts follow what the file says
    // it is. An unknown number falls back to the generic ones.
    const QString banco = trecho(v.linhas.first(), 77, 79);
    const auto layout = [&](const char *registro) { return cnab_arquivo_de_layout(QStringLiteral("cnab400"), banco, QLatin1String(registro)); };
    for (qsizetype i = 0; i < v.linhas.size(); ++i) {
        const QString &l = v.linhas[i];
        const int n = int(i) + 1;
        if (l.size() != 400)
            continue; // its length is already reported; its fields cannot be placed
        if (trecho(l, 395, 400) != QString::number(n).rightJustified(6, u'0'))
            v.erros << QStringLiteral("linha %1: sequencial \"%2\"").arg(n).arg(trecho(l, 395, 400));
        const QChar tipo = l.at(0);
        if (i == 0) {
            if (tipo != u'0')
                v.erros << QStringLiteral("linha 1 não é o header");
            cnab_ler(v.erros, n, l, layout("header_arquivo"), QStringLiteral("header_arquivo"));
        } else if (i == v.linhas.size() - 1) {
            if (tipo != u'9')
                v.erros << QStringLiteral("linha %1: o último registro não é o trailer").arg(n);
            cnab_ler(v.erros, n, l, layout("trailer_arquivo"), QStringLiteral("trailer_arquivo"));
        } else if (tipo == u'1') {
            const CnabCampos c = cnab_ler(v.erros, n, l, layout("detalhe"), QStringLiteral("detalhe"));
            CnabDetalhe d;
            d.segmento = tipo;
            d.usoDaEmpresa = cnab_campo(c, {"uso_empresa"});
            d.valorCentavos = cnab_campo(c, {"valor_titulo"}).toLongLong();
            // cnab_campo returns only text, so the parsed date is fetched from the map. It stays
            // invalid when the layout has no such field or gives it no date format.
            if (const auto it = c.find(QStringLiteral("vencimento")); it != c.end())
                d.vencimento = it->second.data;
            v.detalhes.push_back(d);
        } else if (tipo == u'2') {
            // The message record: the package's record 2 is the optional fine record (code, date
            // and value of the fine), which has no message text; only its place is checked.
            if (v.detalhes.empty())
                v.erros << QStringLiteral("linha %1: mensagem antes de um detalhe").arg(n);
            ++v.mensagens;
        } else {
            v.erros << QStringLiteral("linha %1: tipo de registro \"%2\"").arg(n).arg(tipo);
        }
    }
    return v;
}

// em_lote is true between a batch's header and its trailer. A line of the wrong length is skipped
// before anything is counted, so the sequence numbers and counts after it may be reported too.
CnabVerificacao verificarCnab240Pagamentos(const QByteArray &arquivo)
{
    CnabVerificacao v;
    v.linhas = linhas_do_arquivo(arquivo, 240, v.erros);
    if (v.linhas.size() < 2)
        return v;
    const QString banco = v.linhas.first().left(3);
    const auto layout = [&](const QString &registro) { return cnab_arquivo_de_layout(QStringLiteral("cnab240"), banco, registro); };
    std::vector<std::pair<int, QString>> codigos; // line and bar code of each bill
    std::vector<QString> para_conferir;           // what isValidBoleto is given for it
    // registros_do_lote counts the batch's header, details and trailer; sequencia counts only its
    // details. Both start again at each batch header.
    int registros_do_lote = 0, sequencia = 0;
    bool em_lote = false;
    for (qsizetype i = 0; i < v.linhas.size(); ++i) {
        const QString &l = v.linhas[i];
        const int n = int(i) + 1;
        if (l.size() != 240)
            continue; // its length is already reported; its fields cannot be placed
        const QChar tipo = l.at(7);
        if (l.left(3) != banco)
            v.erros << QStringLiteral("linha %1: banco \"%2\"").arg(n).arg(l.left(3));
        const QString lote = trecho(l, 4, 7);
        // The number of the batch opened last, taken before this line can open another. Details
        // and trailers compare with it; a header compares with the size after its own push_back.
        const QString lote_atual = QString::number(v.lotes.size()).rightJustified(4, u'0');
        if (i == 0) {
            if (tipo != u'0' || lote != QLatin1String("0000"))
                v.erros << QStringLiteral("linha 1 não é o header de arquivo");
            cnab_ler(v.erros, n, l, layout(QStringLiteral("header_arquivo")), QStringLiteral("header_arquivo"));
            continue;
        }
        if (tipo == u'1') {
            if (em_lote)
                v.erros << QStringLiteral("linha %1: header de lote sem o trailer do anterior").arg(n);
            em_lote = true;
            v.lotes.push_back({});
            const CnabCampos c = cnab_ler(v.erros, n, l, layout(QStringLiteral("header_lote")), QStringLiteral("header_lote"));
            v.lotes.back().formaDeLancamento = cnab_campo(c, {"forma_pagamento", "forma_lancamento"});
            if (lote != QString::number(v.lotes.size()).rightJustified(4, u'0'))
                v.erros << QStringLiteral("linha %1: lote \"%2\"").arg(n).arg(lote);
            registros_do_lote = 1;
            sequencia = 0;
        } else if (tipo == u'3') {
            // Without an open batch v.lotes may be empty, and the back() calls below need an
            // entry, so the line is left here.
            if (!em_lote) {
                v.erros << QStringLiteral("linha %1: detalhe fora de lote").arg(n);
                continue;
            }
            ++registros_do_lote;
            if (lote != lote_atual)
                v.erros << QStringLiteral("linha %1: lote \"%2\"").arg(n).arg(lote);
            if (trecho(l, 9, 13) != QString::number(++sequencia).rightJustified(5, u'0'))
                v.erros << QStringLiteral("linha %1: número do registro no lote \"%2\"").arg(n).arg(trecho(l, 9, 13));
            const QChar segmento = l.at(13);
            CnabDetalhe d;
            if (segmento == u'J') {
                const QString arquivo_j = layout(QStringLiteral("detalhe_segmento_j"));
                const CnabCampos c = cnab_ler(v.erros, n, l, arquivo_j, QStringLiteral("detalhe_segmento_j"));
                d.segmento = segmento;
                // The bar code is the layout's codigo_barras_* fields in their order.
                std::vector<std::pair<int, QString>> partes;
                if (!arquivo_j.isEmpty())
                    for (const CnabCampo &campo : cnab_layout(arquivo_j).campos)
                        if (campo.nome.startsWith(QLatin1String("codigo_barras")))
                            partes.emplace_back(campo.inicio, trecho(l, campo.inicio, campo.fim));
                // Pairs sort by their first column, so the pieces join in the order they have on
                // the line, whatever order the YAML lists them in.
                std::sort(partes.begin(), partes.end());
                for (const auto &p : partes)
                    d.codigoDeBarras += p.second;
                // The layout gives the due date no format; its comment says DDMMAAAA.
                d.vencimento = cnab_data_em(cnab_campo(c, {"data_vencimento"}), QStringLiteral("%d%m%Y"));
                if (!d.vencimento.isValid())
                    v.erros << QStringLiteral("linha %1: data_vencimento \"%2\"").arg(n).arg(cnab_campo(c, {"data_vencimento"}));
                d.valorCentavos = cnab_campo(c, {"valor_pagamento"}).toLongLong();
                d.usoDaEmpresa = cnab_campo(c, {"seu_numero"});
                codigos.emplace_back(n, d.codigoDeBarras);
                // Only a code of 44 digits can be rewritten as a typeable line. Another goes as it
                // is, so that it still has its place in para_conferir beside codigos.
                para_conferir.push_back(d.codigoDeBarras.size() == 44 && cnab_digitos(d.codigoDeBarras) ? linha_do_boleto(d.codigoDeBarras) : d.codigoDeBarras);
            } else if (segmento == u'O') {
                d = cnab_segmento_o(v.erros, n, l);
                codigos.emplace_back(n, d.codigoDeBarras);
                // A utility bill's code is handed over as a bar code, without the rewriting that
                // segment J needs.
                para_conferir.push_back(d.codigoDeBarras);
            } else {
                v.erros << QStringLiteral("linha %1: segmento \"%2\"").arg(n).arg(segmento);
            }
            // The sum uses the amounts read from the details, and the batch trailer's total is
            // later held against it. A detail of an unknown segment is added to the list too.
            v.lotes.back().totalCentavos += d.valorCentavos;
            v.lotes.back().detalhes.push_back(d);
        } else if (tipo == u'5') {
            if (!em_lote) {
                v.erros << QStringLiteral("linha %1: trailer de lote fora de lote").arg(n);
                continue;
            }
            em_lote = false;
            ++registros_do_lote;
            if (lote != lote_atual)
                v.erros << QStringLiteral("linha %1: lote \"%2\"").arg(n).arg(lote);
            const CnabCampos c = cnab_ler(v.erros, n, l, layout(QStringLiteral("trailer_lote")), QStringLiteral("trailer_lote"));
            const QString registros = cnab_campo(c, {"qtde_registro_lote"});
            // The trailer counts itself and the header: a batch with two details must say 4. The
            // digits are tested first because toInt would turn a missing field into 0.
            if (!cnab_digitos(registros) || registros.toInt() != registros_do_lote)
                v.erros << QStringLiteral("linha %1: %2 registros no lote, o trailer diz \"%3\"").arg(n).arg(registros_do_lote).arg(registros);
            const QString total = cnab_campo(c, {"total_valor_principal", "valor_total_titulo_simples"});
            if (!cnab_digitos(total) || total.toLongLong() != v.lotes.back().totalCentavos)
                v.erros << QStringLiteral("linha %1: total do lote %2, o trailer diz \"%3\"").arg(n).arg(v.lotes.back().totalCentavos).arg(total);
        } else if (tipo == u'9') {
            if (i != v.linhas.size() - 1)
                v.erros << QStringLiteral("linha %1: trailer de arquivo antes do fim").arg(n);
            if (em_lote)
                v.erros << QStringLiteral("linha %1: lote sem trailer").arg(n);
            if (lote != QLatin1String("9999"))
                v.erros << QStringLiteral("linha %1: lote \"%2\" no trailer de arquivo").arg(n).arg(lote);
            const CnabCampos c = cnab_ler(v.erros, n, l, layout(QStringLiteral("trailer_arquivo")), QStringLiteral("trailer_arquivo"));
            const QString lotes = cnab_campo(c, {"qtde_lotes"}), registros = cnab_campo(c, {"qtde_registros"});
            if (!cnab_digitos(lotes) || lotes.toInt() != int(v.lotes.size()))
                v.erros << QStringLiteral("linha %1: %2 lotes, o trailer diz \"%3\"").arg(n).arg(v.lotes.size()).arg(lotes);
            // The count covers every line, the file's header and trailer included: one batch with
            // two details makes 1 + 4 + 1 = 6.
            if (!cnab_digitos(registros) || registros.toInt() != int(v.linhas.size()))
                v.erros << QStringLiteral("linha %1: %2 registros, o trailer diz \"%3\"").arg(n).arg(v.linhas.size()).arg(registros);
        } else {
            v.erros << QStringLiteral("linha %1: tipo de registro \"%2\"").arg(n).arg(tipo);
        }
    }
    // Inside the loop only a misplaced type 9 is noticed; this catches a file that ends in another
    // record. A last line of the wrong length has been reported already.
    if (v.linhas.last().size() == 240 && v.linhas.last().at(7) != u'9')
        v.erros << QStringLiteral("o último registro não é o trailer de arquivo");
    cnab_codigos_de_barras(v.erros, codigos, para_conferir);
    return v;
}

// No value means that the check could not run: Node.js or the package is missing, or the script
// failed. Otherwise there is one entry per non-empty value, in the order given.
std::optional<std::vector<BoletoLido>> lerBoletos(const QStringList &valores)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString pacote = checkerPackage(kBrazilianUtils);
    if (node.isEmpty() || pacote.isEmpty())
        return std::nullopt;
    // One value a line in, one verdict a line out; the due date as the slip's own calendar day.
    static const QString script = QStringLiteral(
        "const u = require(process.argv[1]);"
        "const valores = require('fs').readFileSync(0, 'utf8').split('\\n').filter(Boolean);"
        "for (const v of valores) {"
        "  const i = u.getBoletoInfo(v, { referenceDate: new Date(2026, 0, 1) });"
        "  const d = i && i.expirationDate;"
        "  console.log(JSON.stringify({ valido: u.isValidBoleto(v), centavos: i ? i.amount : 0, banco: i ? i.bankCode : '',"
        "    vencimento: d ? [d.getFullYear(), d.getMonth() + 1, d.getDate()].join('-') : '' }));"
        "}");
    QProcess p;
    // With -e there is no script path, so the first argument after the script, the package's
    // folder, is process.argv[1].
    p.start(node, {QStringLiteral("-e"), script, pacote});
    p.write(valores.join(u'\n').toUtf8() + '\n');
    // The script reads its input to the end before it starts, so without this close it would wait
    // until the timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    std::vector<BoletoLido> lidos;
    for (const QByteArray &linha : p.readAllStandardOutput().split('\n')) {
        if (linha.trimmed().isEmpty())
            continue;
        // A line that is not JSON gives an empty object and so a refused entry. It keeps its
        // place, and the later verdicts still match their values.
        const QJsonObject o = QJsonDocument::fromJson(linha).object();
        BoletoLido b;
        b.valido = o.value(QStringLiteral("valido")).toBool();
        b.centavos = qint64(o.value(QStringLiteral("centavos")).toDouble());
        b.banco = o.value(QStringLiteral("banco")).toString();
        // The script joins plain numbers without padding, as in "2026-7-1", hence M and d rather
        // than MM and dd. A slip with no due date gives an empty text and an invalid date.
        b.vencimento = QDate::fromString(o.value(QStringLiteral("vencimento")).toString(), QStringLiteral("yyyy-M-d"));
        lidos.push_back(b);
    }
    return lidos;
}

QString codigoDeBarrasDaLinha(const QString &l)
{
    // The reverse of linha_do_boleto: the check digits at indexes 9, 20 and 31 are left out, and 4
    // + 1 + 14 + 5 + 10 + 10 gives the 44 digits. Dots or spaces in the line change its size and
    // lead to the empty result.
    if (l.size() == 47)
        return l.left(4) + l.mid(32, 1) + l.mid(33, 14) + l.mid(4, 5) + l.mid(10, 10) + l.mid(21, 10);
    // Four blocks of 11 digits, each followed by a check digit at index 11, 23, 35 or 47 that is
    // dropped: 4 * 11 = 44.
    if (l.size() == 48)
        return l.mid(0, 11) + l.mid(12, 11) + l.mid(24, 11) + l.mid(36, 11);
    return {};
}

} // namespace vx::test
