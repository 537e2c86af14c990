#include "tests/support/CnabChecker.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace vx::test {

namespace {

QString trecho(const QString &linha, int inicio, int fim) { return linha.mid(inicio - 1, fim - inicio + 1); }

bool cnab_digitos(const QString &t)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(t).hasMatch();
}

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

int soma_modulo11(const QString &s)
{
    int soma = 0, peso = 2;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        soma += s.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    return soma;
}

// The bank slip's general digit: 0, 10 and 11 become 1.
QChar modulo11_boleto(const QString &s)
{
    const int r = 11 - soma_modulo11(s) % 11;
    return QChar(u'0' + (r == 0 || r == 10 || r == 11 ? 1 : r));
}

// The utility bill's: remainders 0 and 1 give 0, 10 gives 1.
QChar modulo11_arrecadacao(const QString &s)
{
    const int r = soma_modulo11(s) % 11;
    return QChar(u'0' + (r == 0 || r == 1 ? 0 : r == 10 ? 1 : 11 - r));
}

QChar digito_arrecadacao(QChar identificacao, const QString &s)
{
    return identificacao == u'6' || identificacao == u'7' ? cnab_modulo10(s) : modulo11_arrecadacao(s);
}

// Days from the slip's base date; the factor restarted at 1000 on 22/02/2025.
QString fator_de_vencimento(const QDate &vencimento)
{
    const QDate novaBase(2025, 2, 22);
    const qint64 fator = vencimento >= novaBase ? 1000 + novaBase.daysTo(vencimento) : QDate(1997, 10, 7).daysTo(vencimento);
    return QString::number(fator).rightJustified(4, u'0');
}

// The file's lines, each checked to end in CR LF and hold the given length; at least a header
// and a trailer.
QStringList linhas_do_arquivo(const QByteArray &arquivo, int tamanho, QStringList &erros)
{
    QStringDecoder cp1252("windows-1252");
    const QString texto = cp1252.decode(arquivo);
    if (!texto.endsWith(QLatin1String("\r\n")))
        erros << QStringLiteral("o arquivo não termina em CR LF");
    QStringList linhas = texto.split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    if (linhas.size() < 2)
        erros << QStringLiteral("sem header e trailer");
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (linhas[i].contains(QLatin1Char('\n')) || linhas[i].contains(QLatin1Char('\r')))
            erros << QStringLiteral("linha %1: quebra de linha sem CR LF").arg(i + 1);
        if (linhas[i].size() != tamanho)
            erros << QStringLiteral("linha %1: %2 caracteres em vez de %3").arg(i + 1).arg(linhas[i].size()).arg(tamanho);
    }
    return linhas;
}

void cnab_numerico(QStringList &erros, int n, const QString &linha, int inicio, int fim, const char *nome)
{
    if (!cnab_digitos(trecho(linha, inicio, fim)))
        erros << QStringLiteral("linha %1: %2 (%3-%4) não numérico: \"%5\"").arg(n).arg(QLatin1String(nome)).arg(inicio).arg(fim).arg(trecho(linha, inicio, fim));
}

void cnab_fixo(QStringList &erros, int n, const QString &linha, int inicio, const QString &esperado, const char *nome)
{
    if (trecho(linha, inicio, inicio + int(esperado.size()) - 1) != esperado)
        erros << QStringLiteral("linha %1: %2 em %3 não é \"%4\"").arg(n).arg(QLatin1String(nome)).arg(inicio).arg(esperado);
}

QDate cnab_data(QStringList &erros, int n, const QString &linha, int inicio, int fim, const char *nome)
{
    const QString t = trecho(linha, inicio, fim);
    QDate d = QDate::fromString(t, t.size() == 8 ? QStringLiteral("ddMMyyyy") : QStringLiteral("ddMMyy"));
    if (t.size() == 6 && d.isValid() && d.year() < 2000)
        d = d.addYears(100);
    if (!d.isValid())
        erros << QStringLiteral("linha %1: %2 (%3-%4) não é uma data: \"%5\"").arg(n).arg(QLatin1String(nome)).arg(inicio).arg(fim).arg(t);
    return d;
}

} // namespace

CnabVerificacao verificarCnab400Itau(const QByteArray &arquivo)
{
    CnabVerificacao v;
    v.linhas = linhas_do_arquivo(arquivo, 400, v.erros);
    if (v.linhas.size() < 2)
        return v;
    for (qsizetype i = 0; i < v.linhas.size(); ++i) {
        const QString &l = v.linhas[i];
        const int n = int(i) + 1;
        if (l.size() != 400)
            continue; // its length is already reported; its fields cannot be placed
        if (trecho(l, 395, 400) != QString::number(n).rightJustified(6, u'0'))
            v.erros << QStringLiteral("linha %1: sequencial \"%2\"").arg(n).arg(trecho(l, 395, 400));
        const QString tipo = l.left(1);
        if (i == 0) {
            if (tipo != QLatin1String("0"))
                v.erros << QStringLiteral("linha 1 não é o header");
            cnab_fixo(v.erros, n, l, 1, QStringLiteral("01REMESSA01COBRANCA       "), "literais");
            cnab_numerico(v.erros, n, l, 27, 37, "agência e conta");
            cnab_fixo(v.erros, n, l, 77, QStringLiteral("341"), "banco");
            cnab_data(v.erros, n, l, 95, 100, "data de geração");
        } else if (i == v.linhas.size() - 1) {
            if (tipo != QLatin1String("9"))
                v.erros << QStringLiteral("linha %1: o último registro não é o trailer").arg(n);
            if (!trecho(l, 2, 394).trimmed().isEmpty())
                v.erros << QStringLiteral("linha %1: trailer com dados em 2-394").arg(n);
        } else if (tipo == QLatin1String("1")) {
            const QString inscricao = trecho(l, 2, 3);
            if (inscricao != QLatin1String("01") && inscricao != QLatin1String("02"))
                v.erros << QStringLiteral("linha %1: tipo de inscrição da empresa \"%2\"").arg(n).arg(inscricao);
            cnab_numerico(v.erros, n, l, 4, 17, "inscrição da empresa");
            cnab_numerico(v.erros, n, l, 18, 21, "agência");
            cnab_fixo(v.erros, n, l, 22, QStringLiteral("00"), "zeros");
            cnab_numerico(v.erros, n, l, 24, 29, "conta e DAC");
            cnab_numerico(v.erros, n, l, 63, 70, "nosso número");
            cnab_numerico(v.erros, n, l, 84, 86, "carteira");
            cnab_numerico(v.erros, n, l, 109, 110, "ocorrência");
            cnab_numerico(v.erros, n, l, 127, 139, "valor");
            cnab_fixo(v.erros, n, l, 140, QStringLiteral("341"), "banco");
            cnab_numerico(v.erros, n, l, 148, 149, "espécie");
            if (l.at(149) != u'A' && l.at(149) != u'N')
                v.erros << QStringLiteral("linha %1: aceite \"%2\"").arg(n).arg(l.at(149));
            cnab_data(v.erros, n, l, 151, 156, "emissão");
            cnab_numerico(v.erros, n, l, 161, 173, "juros de 1 dia");
            cnab_numerico(v.erros, n, l, 206, 218, "abatimento");
            const QString sacado = trecho(l, 219, 220);
            if (sacado != QLatin1String("01") && sacado != QLatin1String("02"))
                v.erros << QStringLiteral("linha %1: tipo de inscrição do sacado \"%2\"").arg(n).arg(sacado);
            cnab_numerico(v.erros, n, l, 221, 234, "inscrição do sacado");
            cnab_numerico(v.erros, n, l, 327, 334, "CEP");
            cnab_numerico(v.erros, n, l, 392, 393, "prazo");
            CnabDetalhe d;
            d.segmento = tipo;
            d.usoDaEmpresa = trecho(l, 38, 62);
            d.valorCentavos = trecho(l, 127, 139).toLongLong();
            d.vencimento = cnab_data(v.erros, n, l, 121, 126, "vencimento");
            v.detalhes.push_back(d);
        } else if (tipo == QLatin1String("2")) {
            if (v.detalhes.empty())
                v.erros << QStringLiteral("linha %1: mensagem antes de um detalhe").arg(n);
            ++v.mensagens;
        } else {
            v.erros << QStringLiteral("linha %1: tipo de registro \"%2\"").arg(n).arg(tipo);
        }
    }
    return v;
}

CnabVerificacao verificarCnab240Pagamentos(const QByteArray &arquivo)
{
    CnabVerificacao v;
    v.linhas = linhas_do_arquivo(arquivo, 240, v.erros);
    if (v.linhas.size() < 2)
        return v;
    const QString banco = v.linhas.first().left(3);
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
        const QString lote_atual = QString::number(v.lotes.size()).rightJustified(4, u'0');
        if (i == 0) {
            if (tipo != u'0' || lote != QLatin1String("0000"))
                v.erros << QStringLiteral("linha 1 não é o header de arquivo");
            cnab_numerico(v.erros, n, l, 1, 3, "banco");
            if (l.at(17) != u'1' && l.at(17) != u'2')
                v.erros << QStringLiteral("linha 1: tipo de inscrição");
            cnab_numerico(v.erros, n, l, 19, 32, "inscrição");
            cnab_fixo(v.erros, n, l, 143, QStringLiteral("1"), "código de remessa");
            cnab_data(v.erros, n, l, 144, 151, "data de geração");
            cnab_numerico(v.erros, n, l, 152, 163, "hora e sequencial");
            continue;
        }
        if (tipo == u'1') {
            if (em_lote)
                v.erros << QStringLiteral("linha %1: header de lote sem o trailer do anterior").arg(n);
            em_lote = true;
            v.lotes.push_back({});
            v.lotes.back().formaDeLancamento = trecho(l, 12, 13);
            if (lote != QString::number(v.lotes.size()).rightJustified(4, u'0'))
                v.erros << QStringLiteral("linha %1: lote \"%2\"").arg(n).arg(lote);
            cnab_fixo(v.erros, n, l, 9, QStringLiteral("C"), "operação");
            cnab_numerico(v.erros, n, l, 10, 16, "serviço, forma e versão");
            cnab_numerico(v.erros, n, l, 19, 32, "inscrição");
            registros_do_lote = 1;
            sequencia = 0;
        } else if (tipo == u'3') {
            if (!em_lote) {
                v.erros << QStringLiteral("linha %1: detalhe fora de lote").arg(n);
                continue;
            }
            ++registros_do_lote;
            if (lote != lote_atual)
                v.erros << QStringLiteral("linha %1: lote \"%2\"").arg(n).arg(lote);
            if (trecho(l, 9, 13) != QString::number(++sequencia).rightJustified(5, u'0'))
                v.erros << QStringLiteral("linha %1: número do registro no lote \"%2\"").arg(n).arg(trecho(l, 9, 13));
            CnabDetalhe d;
            d.segmento = trecho(l, 14, 14);
            d.codigoDeBarras = trecho(l, 18, 61);
            if (d.segmento == QLatin1String("J")) {
                if (!boletoDigitoValido(d.codigoDeBarras))
                    v.erros << QStringLiteral("linha %1: código de barras \"%2\" com dígito inválido").arg(n).arg(d.codigoDeBarras);
                d.vencimento = cnab_data(v.erros, n, l, 92, 99, "vencimento");
                cnab_numerico(v.erros, n, l, 100, 144, "valores");
                cnab_data(v.erros, n, l, 145, 152, "data do pagamento");
                cnab_numerico(v.erros, n, l, 153, 182, "valor do pagamento");
                d.valorCentavos = trecho(l, 153, 167).toLongLong();
                d.usoDaEmpresa = trecho(l, 183, 202);
            } else if (d.segmento == QLatin1String("O")) {
                if (!arrecadacaoDigitoValido(d.codigoDeBarras))
                    v.erros << QStringLiteral("linha %1: código de barras \"%2\" com dígito inválido").arg(n).arg(d.codigoDeBarras);
                d.vencimento = cnab_data(v.erros, n, l, 92, 99, "vencimento");
                cnab_data(v.erros, n, l, 100, 107, "data do pagamento");
                cnab_numerico(v.erros, n, l, 108, 122, "valor do pagamento");
                d.valorCentavos = trecho(l, 108, 122).toLongLong();
                d.usoDaEmpresa = trecho(l, 123, 142);
            } else {
                v.erros << QStringLiteral("linha %1: segmento \"%2\"").arg(n).arg(d.segmento);
            }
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
            if (trecho(l, 18, 23).toInt() != registros_do_lote || !cnab_digitos(trecho(l, 18, 23)))
                v.erros << QStringLiteral("linha %1: %2 registros no lote, o trailer diz \"%3\"").arg(n).arg(registros_do_lote).arg(trecho(l, 18, 23));
            if (!cnab_digitos(trecho(l, 24, 41)) || trecho(l, 24, 41).toLongLong() != v.lotes.back().totalCentavos)
                v.erros << QStringLiteral("linha %1: total do lote %2, o trailer diz \"%3\"").arg(n).arg(v.lotes.back().totalCentavos).arg(trecho(l, 24, 41));
        } else if (tipo == u'9') {
            if (i != v.linhas.size() - 1)
                v.erros << QStringLiteral("linha %1: trailer de arquivo antes do fim").arg(n);
            if (em_lote)
                v.erros << QStringLiteral("linha %1: lote sem trailer").arg(n);
            cnab_fixo(v.erros, n, l, 4, QStringLiteral("9999"), "lote");
            if (!cnab_digitos(trecho(l, 18, 23)) || trecho(l, 18, 23).toInt() != int(v.lotes.size()))
                v.erros << QStringLiteral("linha %1: %2 lotes, o trailer diz \"%3\"").arg(n).arg(v.lotes.size()).arg(trecho(l, 18, 23));
            if (!cnab_digitos(trecho(l, 24, 29)) || trecho(l, 24, 29).toInt() != int(v.linhas.size()))
                v.erros << QStringLiteral("linha %1: %2 registros, o trailer diz \"%3\"").arg(n).arg(v.linhas.size()).arg(trecho(l, 24, 29));
        } else {
            v.erros << QStringLiteral("linha %1: tipo de registro \"%2\"").arg(n).arg(tipo);
        }
    }
    if (v.linhas.last().size() == 240 && v.linhas.last().at(7) != u'9')
        v.erros << QStringLiteral("o último registro não é o trailer de arquivo");
    return v;
}

QString boletoCodigoDeBarras(const QString &banco, const QDate &vencimento, qint64 centavos, const QString &campoLivre)
{
    const QString resto = fator_de_vencimento(vencimento) + QString::number(centavos).rightJustified(10, u'0') + campoLivre;
    const QString prefixo = banco + QLatin1Char('9');
    return prefixo + modulo11_boleto(prefixo + resto) + resto;
}

QString boletoLinhaDigitavel(const QString &banco, const QDate &vencimento, qint64 centavos, const QString &campoLivre)
{
    const QString barras = boletoCodigoDeBarras(banco, vencimento, centavos, campoLivre);
    const QString c1 = barras.left(4) + campoLivre.mid(0, 5), c2 = campoLivre.mid(5, 10), c3 = campoLivre.mid(15, 10);
    return c1 + cnab_modulo10(c1) + c2 + cnab_modulo10(c2) + c3 + cnab_modulo10(c3) + barras.at(4) + barras.mid(5, 14);
}

QString arrecadacaoCodigoDeBarras(char segmento, char identificacao, qint64 centavos, const QString &empresaELivre)
{
    const QString inicio = QStringLiteral("8") + QLatin1Char(segmento) + QLatin1Char(identificacao);
    const QString resto = QString::number(centavos).rightJustified(11, u'0') + empresaELivre;
    return inicio + digito_arrecadacao(QLatin1Char(identificacao), inicio + resto) + resto;
}

QString arrecadacaoLinhaDigitavel(char segmento, char identificacao, qint64 centavos, const QString &empresaELivre)
{
    const QString barras = arrecadacaoCodigoDeBarras(segmento, identificacao, centavos, empresaELivre);
    QString linha;
    for (int i = 0; i < 44; i += 11)
        linha += barras.mid(i, 11) + digito_arrecadacao(QLatin1Char(identificacao), barras.mid(i, 11));
    return linha;
}

bool boletoDigitoValido(const QString &codigoDeBarras)
{
    return codigoDeBarras.size() == 44 && cnab_digitos(codigoDeBarras)
           && codigoDeBarras.at(4) == modulo11_boleto(codigoDeBarras.left(4) + codigoDeBarras.mid(5));
}

bool arrecadacaoDigitoValido(const QString &codigoDeBarras)
{
    return codigoDeBarras.size() == 44 && cnab_digitos(codigoDeBarras) && codigoDeBarras.at(0) == u'8'
           && codigoDeBarras.at(3) == digito_arrecadacao(codigoDeBarras.at(2), codigoDeBarras.left(3) + codigoDeBarras.mid(4));
}

} // namespace vx::test
