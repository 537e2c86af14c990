// The stand-in NF-e service and tax authority (docs/nfe.md), the number-voiding command
// "alterar_status_nf_inutilizacao" and the rules of the voiding register's apply.
//
// A pass takes each invoice awaiting authorisation (status 6) through the authority's rules in
// order — contingency, rejection, denial, authorisation — and answers each finalised voiding
// request (status 2). Each invoice and each request is its own transaction; the XML file is
// written before the commit, so a failed write leaves the row for the next pass.

#include "server/commands/NFe_Servico.h"
#include "server/commands/NFe_Carta_Correcao.h"

#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "domain/Codes.h"
#include "platform/format/Decimal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QSaveFile>

#include <mutex>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace vx::server {

namespace {

const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kVersaoAplicativo = QStringLiteral("VX-NFE-1.0");
// The stand-in authority answers as the test environment (tpAmb 2): nothing it issues is legal.
const QString kAmbiente = QStringLiteral("2");

const QString kNumeroUsado = QStringLiteral("Impossível Inutilizar a NF-e, pois a mesma consta na tabela de Notas Fiscais. Verifique!");

// ---- Values

Decimal decimalNFe(const Value &v)
{
    return v.isNull() ? Decimal() : Decimal::tryParse(v.toString().trimmed()).value_or(Decimal());
}

QString numeroNFe(const Decimal &d, int casas)
{
    return d.round(casas, Rounding::HalfUp).toString(casas);
}

QString textoNFe(const Value &v)
{
    return v.isNull() ? QString() : v.toString().simplified();
}

QString digitosNFe(const QString &s)
{
    QString r;
    for (const QChar c : s)
        if (c.isDigit())
            r += c;
    return r;
}

QDateTime dataHoraNFe(const Value &v)
{
    if (v.isNull())
        return {};
    const QString s = v.toString().trimmed();
    for (const char *formato : {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-ddThh:mm:ss", "yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(s.left(QString::fromLatin1(formato).size()), QString::fromLatin1(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

// Date-times of the layout carry the offset; the stand-in writes the server's local time as
// Brasília time.
QString dataHoraLayout(const QDateTime &d)
{
    return d.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")) + QStringLiteral("-03:00");
}

// ---- Canonical XML: the writer emits exactly what inclusive C14N gives for these documents
// (no empty-element tags, attributes in name order, the escapes of C14N), so the digest of a
// part is the SHA-1 of its own text with the namespace declared on it.

// The layout's texts admit Latin-1 characters only: any other becomes one character that is —
// a dash or quote its plain form, a letter with marks its base letter (the compatibility
// decomposition's first character), otherwise "?" — so no text grows past its limit.
QString textoLatin1(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (const char32_t c : s.toUcs4()) {
        if (c <= 0xFF) {
            r += QChar(char16_t(c));
        } else if ((c >= 0x2010 && c <= 0x2015) || c == 0x2212) {
            r += QLatin1Char('-');
        } else if (c >= 0x2018 && c <= 0x201B) {
            r += QLatin1Char('\'');
        } else if (c >= 0x201C && c <= 0x201F) {
            r += QLatin1Char('"');
        } else {
            const QString base = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
            r += !base.isEmpty() && base[0].unicode() <= 0xFF ? base[0] : QLatin1Char('?');
        }
    }
    return r;
}

QString escapeTexto(const QString &s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar c : textoLatin1(s)) {
        if (c == QLatin1Char('&'))
            r += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            r += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            r += QLatin1String("&gt;");
        else if (c == QLatin1Char('\r'))
            r += QLatin1String("&#xD;");
        else
            r += c;
    }
    return r;
}

class XmlNFe {
public:
    XmlNFe &abrir(const QString &nome, const QList<std::pair<QString, QString>> &atributos = {})
    {
        texto_ += QLatin1Char('<') + nome;
        for (const auto &[a, v] : atributos)
            texto_ += QLatin1Char(' ') + a + QLatin1String("=\"") + escapeTexto(v).replace(QLatin1Char('"'), QLatin1String("&quot;")) + QLatin1Char('"');
        texto_ += QLatin1Char('>');
        abertos_ << nome;
        return *this;
    }
    XmlNFe &fechar()
    {
        texto_ += QLatin1String("</") + abertos_.takeLast() + QLatin1Char('>');
        return *this;
    }
    XmlNFe &folha(const QString &nome, const QString &valor)
    {
        texto_ += QLatin1Char('<') + nome + QLatin1Char('>') + escapeTexto(valor) + QLatin1String("</") + nome + QLatin1Char('>');
        return *this;
    }
    // An optional element: left out when empty.
    XmlNFe &opcional(const QString &nome, const QString &valor)
    {
        return valor.isEmpty() ? *this : folha(nome, valor);
    }
    XmlNFe &bruto(const QString &xml)
    {
        texto_ += xml;
        return *this;
    }
    const QString &texto() const { return texto_; }

private:
    QString texto_;
    QStringList abertos_;
};

// The DigestValue of a part written in canonical form with `<nome ` at its start: SHA-1 over
// the part with the NF-e namespace declared first, in base64.
QString resumoParte(const QString &parte, const QString &nome)
{
    QString canonico = parte;
    canonico.insert(nome.size() + 1, QStringLiteral(" xmlns=\"%1\"").arg(kNamespaceNFe));
    return QString::fromLatin1(QCryptographicHash::hash(canonico.toUtf8(), QCryptographicHash::Sha1).toBase64());
}

// ---- The installation's signing certificate: an RSA key and a self-signed certificate made
// at the first pass and kept in VX_Configuracao_Servidor. It signs with the layout's
// algorithms (C14N, RSA-SHA1) but is no ICP-Brasil certificate: the signature is not legal.

const QString kChaveCertificado = QStringLiteral("NFe_Certificado_PEM");
const QString kChaveChavePrivada = QStringLiteral("NFe_Chave_Privada_PEM");

struct Certificado_NFe {
    QByteArray certificadoPem, chavePem;
};

QByteArray pemDe(int (*escrever)(BIO *, void *), void *objeto)
{
    BIO *bio = BIO_new(BIO_s_mem());
    escrever(bio, objeto);
    char *dados = nullptr;
    const long n = BIO_get_mem_data(bio, &dados);
    QByteArray r(dados, int(n));
    BIO_free(bio);
    return r;
}

Certificado_NFe gerarCertificadoNFe()
{
    EVP_PKEY *chave = EVP_RSA_gen(2048);
    X509 *x = X509_new();
    if (!chave || !x)
        throw DatabaseError(QStringLiteral("Não foi possível gerar o certificado do serviço de NF-e."));
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), 0);
    X509_gmtime_adj(X509_getm_notAfter(x), 60L * 60 * 24 * 365 * 30);
    X509_set_pubkey(x, chave);
    X509_NAME *nome = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(nome, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>("Vandrelux"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>("Servico de NF-e substituto (sem valor legal)"),
                               -1, -1, 0);
    X509_set_issuer_name(x, nome);
    X509_sign(x, chave, EVP_sha256());
    Certificado_NFe c;
    c.certificadoPem = pemDe([](BIO *b, void *o) { return PEM_write_bio_X509(b, static_cast<X509 *>(o)); }, x);
    c.chavePem = pemDe([](BIO *b, void *o) { return PEM_write_bio_PrivateKey(b, static_cast<EVP_PKEY *>(o), nullptr, nullptr, 0, nullptr, nullptr); },
                       chave);
    X509_free(x);
    EVP_PKEY_free(chave);
    return c;
}

Certificado_NFe certificadoNFe(CommandContext &ctx)
{
    auto ler = [&](const QString &chave) {
        return ctx.scalar(QStringLiteral("SELECT Valor FROM VX_Configuracao_Servidor WHERE Chave = ?"), {Value(chave)}).toString().toLatin1();
    };
    Certificado_NFe c{ler(kChaveCertificado), ler(kChaveChavePrivada)};
    if (!c.certificadoPem.isEmpty() && !c.chavePem.isEmpty())
        return c;
    c = gerarCertificadoNFe();
    ctx.transaction([&] {
        for (const auto &[chave, valor] : {std::pair{kChaveCertificado, c.certificadoPem}, std::pair{kChaveChavePrivada, c.chavePem}}) {
            ctx.execute(QStringLiteral("DELETE FROM VX_Configuracao_Servidor WHERE Chave = ?"), {Value(chave)});
            ctx.execute(QStringLiteral("INSERT INTO VX_Configuracao_Servidor (Chave, Valor) VALUES (?, ?)"), {Value(chave), Value(QString::fromLatin1(valor))});
        }
    });
    return c;
}

const QString kNamespaceAssinatura = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");

// The enveloped signature of the part with this Id whose digest is given: SignedInfo is
// written in canonical form, so the signature is RSA-SHA1 over its own text with the
// signature namespace declared on it.
QString assinaturaNFe(const Certificado_NFe &c, const QString &id, const QString &resumo)
{
    XmlNFe si;
    si.abrir(QStringLiteral("SignedInfo"))
        .abrir(QStringLiteral("CanonicalizationMethod"), {{QStringLiteral("Algorithm"), QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315")}})
        .fechar()
        .abrir(QStringLiteral("SignatureMethod"), {{QStringLiteral("Algorithm"), kNamespaceAssinatura + QStringLiteral("rsa-sha1")}})
        .fechar()
        .abrir(QStringLiteral("Reference"), {{QStringLiteral("URI"), QStringLiteral("#") + id}})
        .abrir(QStringLiteral("Transforms"))
        .abrir(QStringLiteral("Transform"), {{QStringLiteral("Algorithm"), kNamespaceAssinatura + QStringLiteral("enveloped-signature")}})
        .fechar()
        .abrir(QStringLiteral("Transform"), {{QStringLiteral("Algorithm"), QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315")}})
        .fechar()
        .fechar()
        .abrir(QStringLiteral("DigestMethod"), {{QStringLiteral("Algorithm"), kNamespaceAssinatura + QStringLiteral("sha1")}})
        .fechar()
        .folha(QStringLiteral("DigestValue"), resumo)
        .fechar()
        .fechar();
    QString canonico = si.texto();
    canonico.insert(QStringLiteral("<SignedInfo").size(), QStringLiteral(" xmlns=\"%1\"").arg(kNamespaceAssinatura));
    const QByteArray dados = canonico.toUtf8();

    BIO *bio = BIO_new_mem_buf(c.chavePem.constData(), int(c.chavePem.size()));
    EVP_PKEY *chave = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    EVP_MD_CTX *md = EVP_MD_CTX_new();
    size_t tamanho = 0;
    QByteArray assinatura;
    const bool ok = chave && md && EVP_DigestSignInit(md, nullptr, EVP_sha1(), nullptr, chave) == 1
                    && EVP_DigestSign(md, nullptr, &tamanho, reinterpret_cast<const unsigned char *>(dados.constData()), size_t(dados.size())) == 1
                    && (assinatura.resize(qsizetype(tamanho)), true)
                    && EVP_DigestSign(md, reinterpret_cast<unsigned char *>(assinatura.data()), &tamanho,
                                      reinterpret_cast<const unsigned char *>(dados.constData()), size_t(dados.size()))
                           == 1;
    EVP_MD_CTX_free(md);
    EVP_PKEY_free(chave);
    if (!ok)
        throw DatabaseError(QStringLiteral("Não foi possível assinar o XML da NF-e."));
    assinatura.resize(qsizetype(tamanho));

    QByteArray der = c.certificadoPem;
    der.replace("-----BEGIN CERTIFICATE-----", "").replace("-----END CERTIFICATE-----", "").replace("\n", "").replace("\r", "");
    XmlNFe x;
    x.abrir(QStringLiteral("Signature"), {{QStringLiteral("xmlns"), kNamespaceAssinatura}})
        .bruto(si.texto())
        .folha(QStringLiteral("SignatureValue"), QString::fromLatin1(assinatura.toBase64()))
        .abrir(QStringLiteral("KeyInfo"))
        .abrir(QStringLiteral("X509Data"))
        .folha(QStringLiteral("X509Certificate"), QString::fromLatin1(der))
        .fechar()
        .fechar()
        .fechar();
    return x.texto();
}

// ---- Tax ids

bool cnpjValido(const QString &c)
{
    if (c.size() != 14 || c == QString(14, c[0]))
        return false;
    auto digito = [&](int n) {
        int soma = 0, peso = 2;
        for (int i = n - 1; i >= 0; --i) {
            soma += c[i].digitValue() * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        const int resto = soma % 11;
        return resto < 2 ? 0 : 11 - resto;
    };
    return digito(12) == c[12].digitValue() && digito(13) == c[13].digitValue();
}

bool cpfValido(const QString &c)
{
    if (c.size() != 11 || c == QString(11, c[0]))
        return false;
    auto digito = [&](int n) {
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += c[i].digitValue() * (n + 1 - i);
        const int resto = soma % 11;
        return resto < 2 ? 0 : 11 - resto;
    };
    return digito(9) == c[9].digitValue() && digito(10) == c[10].digitValue();
}

// ---- Rows read for a pass

struct Endereco_NFe {
    QString logradouro, numero, complemento, bairro, cMun, xMun, uf, cep, cPais, xPais;
    qint64 pais = 0, estado = 0;
    int cUF = 0;
};

// Columns 0..11 of the address query below, from `inicio`.
Endereco_NFe enderecoNFe(const Row &r, int inicio)
{
    Endereco_NFe e;
    e.logradouro = textoNFe(r[inicio]);
    e.numero = textoNFe(r[inicio + 1]);
    e.complemento = textoNFe(r[inicio + 2]);
    e.bairro = textoNFe(r[inicio + 3]);
    e.cep = digitosNFe(textoNFe(r[inicio + 4]));
    e.pais = inteiroOuZero(r[inicio + 5]);
    e.estado = inteiroOuZero(r[inicio + 6]);
    e.cUF = int(inteiroOuZero(r[inicio + 7]));
    e.uf = textoNFe(r[inicio + 8]);
    e.xMun = textoNFe(r[inicio + 9]);
    e.cMun = digitosNFe(textoNFe(r[inicio + 10]));
    e.cPais = textoNFe(r[inicio + 11]);
    e.xPais = textoNFe(r[inicio + 12]);
    if (e.numero.isEmpty())
        e.numero = QStringLiteral("S/N");
    return e;
}

// The address columns of a table aliased X (company or third party), with its state,
// municipality and country.
QString colunasEndereco(const QString &logradouro, const QString &numero, const QString &complemento, const QString &bairro,
                        const QString &cep)
{
    return QStringLiteral("X.%1, X.%2, %3, X.%4, X.%5, X.ID_Pais, X.Codigo_Estado, ST.Codigo_Estado_na_Uniao, ST.Sigla_Estado, "
                          "M.Nome_Municipio, M.Codigo_Municipio_IBGE, P.Codigo_Pais_BACEN, P.Nome_Pais")
        .arg(logradouro, numero, complemento, bairro, cep);
}

const QString kJuncoesEndereco = QStringLiteral(
    " LEFT JOIN PG_Estado ST ON ST.ID_Pais = X.ID_Pais AND ST.Codigo_Estado = X.Codigo_Estado"
    " LEFT JOIN PG_Municipio M ON M.ID_Pais = X.ID_Pais AND M.Codigo_Estado = X.Codigo_Estado AND M.ID_Municipio = X.ID_Municipio"
    " LEFT JOIN PG_Pais P ON P.ID_Pais = X.ID_Pais");

struct Empresa_NFe {
    QString cnpj, razao, fantasia, ie, pasta;
    Endereco_NFe endereco;
    bool contingencia = false;
    QDateTime inicioContingencia;
    QString justificativaContingencia;
};

std::optional<Empresa_NFe> empresaNFe(CommandContext &ctx, qint64 empresa)
{
    const OpenResult r = ctx.query(
        QStringLiteral("SELECT X.CNPJ_Empresa, X.Razao_Social_Empresa, X.Nome_Fantasia_Empresa, X.Inscricao_Estadual_Empresa, "
                       "PP.Emissao_de_NFe_em_Contingencia, PP.Data_e_Hora_Inicio_Contingencia, PP.Justificativa_Contingencia, "
                       "FP.NFE_Path_Arquivos_XML, ")
            + colunasEndereco(QStringLiteral("Endereco_Empresa"), QStringLiteral("Numero_Empresa"), QStringLiteral("X.Complemento_Empresa"),
                              QStringLiteral("Bairro_Empresa"), QStringLiteral("CEP_Empresa"))
            + QStringLiteral(" FROM PG_Empresa X") + kJuncoesEndereco
            + QStringLiteral(" LEFT JOIN PG_Parametro PP ON PP.ID_Empresa = X.ID_Empresa LEFT JOIN FA_Parametro FP ON FP.ID_Empresa = X.ID_Empresa"
                             " WHERE X.ID_Empresa = ?"),
        {Value(empresa)});
    if (r.rows.empty())
        return std::nullopt;
    const Row &c = r.rows.front();
    Empresa_NFe e;
    e.cnpj = digitosNFe(textoNFe(c[0]));
    e.razao = textoNFe(c[1]);
    e.fantasia = textoNFe(c[2]);
    e.ie = digitosNFe(textoNFe(c[3]));
    e.contingencia = textoNFe(c[4]).toUpper() == QLatin1String("S");
    e.inicioContingencia = dataHoraNFe(c[5]);
    e.justificativaContingencia = textoNFe(c[6]);
    e.pasta = textoNFe(c[7]);
    e.endereco = enderecoNFe(c, 8);
    return e;
}

struct Destinatario_NFe {
    QString razao, documento, ie, email;
    Endereco_NFe endereco;
};

Destinatario_NFe destinatarioNFe(CommandContext &ctx, qint64 terceiro)
{
    const OpenResult r = ctx.query(QStringLiteral("SELECT X.Razao_Social, X.CNPJ_CPF, X.Inscricao_Estadual, X.EMail_NFE, ")
                                       + colunasEndereco(QStringLiteral("Endereco"), QStringLiteral("Numero"), QStringLiteral("NULL"),
                                                         QStringLiteral("Bairro"), QStringLiteral("CEP"))
                                       + QStringLiteral(" FROM PG_Terceiro X") + kJuncoesEndereco + QStringLiteral(" WHERE X.ID_Terceiro = ?"),
                                   {Value(terceiro)});
    Destinatario_NFe d;
    if (r.rows.empty())
        return d;
    const Row &c = r.rows.front();
    d.razao = textoNFe(c[0]);
    d.documento = digitosNFe(textoNFe(c[1]));
    d.ie = digitosNFe(textoNFe(c[2]));
    d.email = textoNFe(c[3]).section(QLatin1Char(';'), 0, 0).trimmed();
    d.endereco = enderecoNFe(c, 4);
    return d;
}

// ---- Numbers the authority gives: all derived from the key's parts, so that a pass over the
// same rows repeats them.

QString sequenciaNFe(qint64 serie, qint64 numero)
{
    return QStringLiteral("%1").arg((serie * 1000000000LL + numero) % 10000000000LL, 10, 10, QLatin1Char('0'));
}

QString protocoloNFe(char tipo, int cUF, const QDateTime &agora, qint64 serie, qint64 numero)
{
    return QString(QLatin1Char(tipo)) + QStringLiteral("%1").arg(cUF, 2, 10, QLatin1Char('0')) + agora.toString(QStringLiteral("yy"))
           + sequenciaNFe(serie, numero);
}

void gravarArquivoNFe(const QString &pasta, const QString &subpasta, const QString &nome, const QString &xml)
{
    const QString dir = QDir(pasta).filePath(subpasta);
    if (!QDir().mkpath(dir))
        throw DatabaseError(QStringLiteral("Não foi possível criar a pasta %1.").arg(dir));
    QSaveFile f(QDir(dir).filePath(nome));
    if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0 || !f.commit())
        throw DatabaseError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(f.fileName()));
}

void registrarEventoNFe(CommandContext &ctx, qint64 serie, qint64 numero, const QString &tipo, const QString &protocolo,
                        const QDateTime &quando, const QString &descricao)
{
    const qint64 proximo = inteiroOuZero(ctx.scalar(QStringLiteral("SELECT MAX(ID_NFe_Evento) FROM FA_Nota_Fiscal_NFe_Evento "
                                                                   "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                                    {Value(serie), Value(numero)}))
                           + 1;
    ctx.insert(QStringLiteral("FA_Nota_Fiscal_NFe_Evento"),
               {QStringLiteral("ID_Serie"), QStringLiteral("ID_Nota_Fiscal"), QStringLiteral("ID_NFe_Evento"), QStringLiteral("Tipo_Evento"),
                QStringLiteral("Numero_Protocolo"), QStringLiteral("Data_e_Hora"), QStringLiteral("Descricao_Evento")},
               {Value(serie), Value(numero), Value(proximo), Value(tipo), protocolo.isEmpty() ? Value() : Value(protocolo),
                dateTimeValue(quando), Value(descricao.left(100))});
}

// ---- The NF-e of one invoice

struct Nota_NFe {
    qint64 serie = 0, numero = 0, empresa = 0, terceiro = 0;
    Row cabecalho;
};

// Header columns read for a pass, by index.
enum Coluna_Cabecalho {
    cSerie,
    cNumero,
    cEmpresa,
    cTerceiro,
    cEmissao,
    cSaida,
    cEntrada,
    cTipoEmissao,
    cRespFrete,
    cQtdeVol,
    cEspecie,
    cMarca,
    cPesoLiq,
    cPesoBruto,
    cBaseICMS,
    cICMS,
    cMercadoria,
    cFrete,
    cSeguro,
    cZFranca,
    cIPI,
    cOutras,
    cTotal
};

const QString kCabecalho = QStringLiteral(
    "SELECT ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Data_Emissao_NF_Fat, Data_Saida_NF_Fat, Nota_Fiscal_de_Entrada, "
    "NFE_Tipo_de_Emissao, ID_Responsavel_Frete, Qtde_Vol_Transportados, Especie_Vol_Transportados, Marca_Vol_Transportados, "
    "Peso_Total_Liquido_NF_Fat, Peso_Total_Bruto_NF_Fat, ICMS_Base_Fat, ICMS_Valor_Total_Fat, Valor_Total_Mercadoria_Fat, "
    "Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat, IPI_Valor_Total_Fat, "
    "Outras_Despesas_Acessorias, Valor_Total_NF_Fat FROM FA_Nota_Fiscal");

enum Coluna_Item {
    iItem,
    iProduto,
    iDescricao,
    iUnidade,
    iQtde,
    iPreco,
    iValor,
    iFrete,
    iSeguro,
    iOutras,
    iIPIAliq,
    iIPIBase,
    iIPIValor,
    iIPICST,
    iIPIEnq,
    iICMSAliq,
    iICMSRed,
    iICMSBase,
    iICMSValor,
    iICMSCST,
    iPISAliq,
    iCOFINSAliq,
    iPISCST,
    iNCM,
    iCFOP,
    iTipoES,
    iNatureza
};

OpenResult itensNFe(CommandContext &ctx, const Nota_NFe &nf)
{
    return ctx.query(
        QStringLiteral("SELECT I.ID_Nota_Fiscal_Item, I.ID_Produto_Item_Fat, I.Descricao_Item_Fat, I.Codigo_Unidade, I.Quantidade_Item_Fat, "
                       "I.Preco_Unitario_Item_Fat, I.Valor_Item_Fat, I.Valor_Frete_Item_Fat, I.Valor_Seguro_Item_Fat, "
                       "I.Outras_Desp_Acess_Item_Fat, I.IPI_Aliquota_Item_Fat, I.IPI_Base_Item_Fat, I.IPI_Valor_Item_Fat, I.Codigo_IPI_CST, "
                       "I.Codigo_Enquadramento_Legal_IPI, I.ICMS_Aliquota_Item_Fat, I.ICMS_Reducao_Item_Fat, I.ICMS_Base_Item_Fat, "
                       "I.ICMS_Valor_Item_Fat, I.Codigo_ICMS_CST, I.PIS_Aliquota_Item_Fat, I.COFINS_Aliquota_Item_Fat, "
                       "I.Codigo_PIS_COFINS_CST, C.Classificacao_Fiscal, E.Identificador_CFOP, E.Tipo_Entrada_Saida, "
                       "E.Descricao_Entrada_Saida FROM FA_Nota_Fiscal_Item I "
                       "LEFT JOIN CE_Produto P ON P.ID_Produto = I.ID_Produto_Item_Fat "
                       "LEFT JOIN PG_Classificacao_Fiscal C ON C.Codigo_Classificacao_Fiscal = P.Codigo_Classif_Fiscal "
                       "LEFT JOIN PG_Entrada_Saida E ON E.ID_Empresa = ? AND E.ID_Entrada_Saida = I.ID_Entrada_Saida "
                       "WHERE I.ID_Serie = ? AND I.ID_Nota_Fiscal = ? ORDER BY I.ID_Nota_Fiscal_Item"),
        {Value(nf.empresa), Value(nf.serie), Value(nf.numero)});
}

// The idDest of the layout and the CFOP's first digit: 1/5 same state, 2/6 another state, 3/7 abroad.
int destinoOperacao(const Endereco_NFe &emitente, const Endereco_NFe &destinatario)
{
    if (destinatario.pais != emitente.pais)
        return 3;
    return destinatario.estado == emitente.estado ? 1 : 2;
}

QString cfopItem(const Row &item, int destino, bool entrada)
{
    const QString identificador = textoNFe(item[iCFOP]).right(3);
    QString tipo = textoNFe(item[iTipoES]).toUpper();
    if (tipo.isEmpty())
        tipo = entrada ? QStringLiteral("E") : QStringLiteral("S");
    return QString::number((tipo == QLatin1String("E") ? 0 : 4) + destino) + identificador;
}

QString cst2(const Value &v, const char *padrao)
{
    const QString s = digitosNFe(textoNFe(v));
    return s.isEmpty() ? QString::fromLatin1(padrao) : s.rightJustified(2, QLatin1Char('0')).right(2);
}

void escreverEndereco(XmlNFe &x, const QString &grupo, const Endereco_NFe &e, bool exterior = false)
{
    x.abrir(grupo)
        .folha(QStringLiteral("xLgr"), e.logradouro)
        .folha(QStringLiteral("nro"), e.numero)
        .opcional(QStringLiteral("xCpl"), e.complemento)
        .folha(QStringLiteral("xBairro"), e.bairro)
        .folha(QStringLiteral("cMun"), e.cMun)
        .folha(QStringLiteral("xMun"), e.xMun)
        .folha(QStringLiteral("UF"), e.uf)
        // The layout's CEP is a Brazilian one of 8 digits: a postal code abroad is left out.
        .opcional(QStringLiteral("CEP"), !exterior && e.cep.size() == 8 ? e.cep : QString())
        .opcional(QStringLiteral("cPais"), e.cPais)
        .opcional(QStringLiteral("xPais"), e.cPais.isEmpty() ? QString() : e.xPais)
        .fechar();
}

void escreverImpostos(XmlNFe &x, const Row &item, const Decimal &valor, Decimal &totalPIS, Decimal &totalCOFINS)
{
    x.abrir(QStringLiteral("imposto"));
    // ICMS by its CST; origin 0 (national goods).
    const QString icms = cst2(item[iICMSCST], "00");
    const QString base = numeroNFe(decimalNFe(item[iICMSBase]), 2);
    const QString aliq = numeroNFe(decimalNFe(item[iICMSAliq]), 4);
    const QString vICMS = numeroNFe(decimalNFe(item[iICMSValor]), 2);
    x.abrir(QStringLiteral("ICMS"));
    if (icms == QLatin1String("00")) {
        x.abrir(QStringLiteral("ICMS00")).folha(QStringLiteral("orig"), QStringLiteral("0")).folha(QStringLiteral("CST"), icms).folha(QStringLiteral("modBC"), QStringLiteral("3")).folha(QStringLiteral("vBC"), base).folha(QStringLiteral("pICMS"), aliq).folha(QStringLiteral("vICMS"), vICMS).fechar();
    } else if (icms == QLatin1String("20")) {
        x.abrir(QStringLiteral("ICMS20")).folha(QStringLiteral("orig"), QStringLiteral("0")).folha(QStringLiteral("CST"), icms).folha(QStringLiteral("modBC"), QStringLiteral("3")).folha(QStringLiteral("pRedBC"), numeroNFe(decimalNFe(item[iICMSRed]), 4)).folha(QStringLiteral("vBC"), base).folha(QStringLiteral("pICMS"), aliq).folha(QStringLiteral("vICMS"), vICMS).fechar();
    } else if (icms == QLatin1String("40") || icms == QLatin1String("41") || icms == QLatin1String("50")) {
        x.abrir(QStringLiteral("ICMS40")).folha(QStringLiteral("orig"), QStringLiteral("0")).folha(QStringLiteral("CST"), icms).fechar();
    } else if (icms == QLatin1String("51")) {
        x.abrir(QStringLiteral("ICMS51")).folha(QStringLiteral("orig"), QStringLiteral("0")).folha(QStringLiteral("CST"), icms).fechar();
    } else {
        x.abrir(QStringLiteral("ICMS90")).folha(QStringLiteral("orig"), QStringLiteral("0")).folha(QStringLiteral("CST"), QStringLiteral("90")).folha(QStringLiteral("modBC"), QStringLiteral("3")).folha(QStringLiteral("vBC"), base).folha(QStringLiteral("pICMS"), aliq).folha(QStringLiteral("vICMS"), vICMS).fechar();
    }
    x.fechar();
    // IPI: taxed CSTs carry base, rate and value; the others only the CST.
    const QString ipi = cst2(item[iIPICST], "53");
    const qint64 enquadramento = inteiroOuZero(item[iIPIEnq]);
    x.abrir(QStringLiteral("IPI")).folha(QStringLiteral("cEnq"), QStringLiteral("%1").arg(enquadramento > 0 ? enquadramento : 999, 3, 10, QLatin1Char('0')));
    if (ipi == QLatin1String("00") || ipi == QLatin1String("49") || ipi == QLatin1String("50") || ipi == QLatin1String("99")) {
        x.abrir(QStringLiteral("IPITrib")).folha(QStringLiteral("CST"), ipi).folha(QStringLiteral("vBC"), numeroNFe(decimalNFe(item[iIPIBase]), 2)).folha(QStringLiteral("pIPI"), numeroNFe(decimalNFe(item[iIPIAliq]), 4)).folha(QStringLiteral("vIPI"), numeroNFe(decimalNFe(item[iIPIValor]), 2)).fechar();
    } else {
        x.abrir(QStringLiteral("IPINT")).folha(QStringLiteral("CST"), ipi).fechar();
    }
    x.fechar();
    // PIS and COFINS share the item's CST: 01/02 taxed by rate over the item's value, 04–09 not
    // taxed, anything else "other operations" with the same figures.
    const QString pis = cst2(item[iPISCST], "99");
    const int n = pis.toInt();
    for (const bool cofins : {false, true}) {
        const QString grupo = cofins ? QStringLiteral("COFINS") : QStringLiteral("PIS");
        const Decimal aliquota = decimalNFe(item[cofins ? iCOFINSAliq : iPISAliq]);
        const Decimal v = (valor * aliquota / Decimal(100)).round(2, Rounding::HalfUp);
        x.abrir(grupo);
        if (n >= 4 && n <= 9) {
            x.abrir(grupo + QStringLiteral("NT")).folha(QStringLiteral("CST"), pis).fechar();
        } else {
            x.abrir(grupo + (n == 1 || n == 2 ? QStringLiteral("Aliq") : QStringLiteral("Outr")))
                .folha(QStringLiteral("CST"), pis)
                .folha(QStringLiteral("vBC"), numeroNFe(valor, 2))
                .folha(QStringLiteral("p") + grupo, numeroNFe(aliquota, 4))
                .folha(QStringLiteral("v") + grupo, numeroNFe(v, 2))
                .fechar();
            (cofins ? totalCOFINS : totalPIS) += v;
        }
        x.fechar();
    }
    x.fechar();
}

struct NFe_Montada {
    QString chave, infNFe, resumo;
};

NFe_Montada montarNFe(CommandContext &ctx, const Nota_NFe &nf, const Empresa_NFe &emp, const Destinatario_NFe &dest, const OpenResult &itens,
                      int tipoEmissao)
{
    const Row &c = nf.cabecalho;
    const QDateTime emissao = dataHoraNFe(c[cEmissao]);
    const bool entrada = textoNFe(c[cEntrada]).toUpper() == QLatin1String("S");
    const int destino = destinoOperacao(emp.endereco, dest.endereco);
    NFe_Montada m;
    m.chave = NFe_Chave_Acesso(emp.endereco.cUF, emissao.date(), emp.cnpj, nf.serie, nf.numero, tipoEmissao);

    XmlNFe x;
    x.abrir(QStringLiteral("infNFe"), {{QStringLiteral("Id"), QStringLiteral("NFe") + m.chave}, {QStringLiteral("versao"), QStringLiteral("4.00")}});
    QString natureza = itens.rows.empty() ? QString() : textoNFe(itens.rows.front()[iNatureza]);
    if (natureza.isEmpty())
        natureza = entrada ? QStringLiteral("Entrada") : QStringLiteral("Venda");
    x.abrir(QStringLiteral("ide"))
        .folha(QStringLiteral("cUF"), QString::number(emp.endereco.cUF))
        .folha(QStringLiteral("cNF"), m.chave.mid(35, 8))
        .folha(QStringLiteral("natOp"), natureza.left(60))
        .folha(QStringLiteral("mod"), QStringLiteral("55"))
        .folha(QStringLiteral("serie"), QString::number(nf.serie))
        .folha(QStringLiteral("nNF"), QString::number(nf.numero))
        .folha(QStringLiteral("dhEmi"), dataHoraLayout(emissao))
        .opcional(QStringLiteral("dhSaiEnt"), c[cSaida].isNull() ? QString() : dataHoraLayout(dataHoraNFe(c[cSaida])))
        .folha(QStringLiteral("tpNF"), entrada ? QStringLiteral("0") : QStringLiteral("1"))
        .folha(QStringLiteral("idDest"), QString::number(destino))
        .folha(QStringLiteral("cMunFG"), emp.endereco.cMun)
        .folha(QStringLiteral("tpImp"), QStringLiteral("1"))
        .folha(QStringLiteral("tpEmis"), QString::number(tipoEmissao))
        .folha(QStringLiteral("cDV"), m.chave.right(1))
        .folha(QStringLiteral("tpAmb"), kAmbiente)
        .folha(QStringLiteral("finNFe"), QStringLiteral("1"))
        .folha(QStringLiteral("indFinal"), QStringLiteral("0"))
        .folha(QStringLiteral("indPres"), QStringLiteral("9"))
        .folha(QStringLiteral("procEmi"), QStringLiteral("0"))
        .folha(QStringLiteral("verProc"), kVersaoAplicativo);
    if (tipoEmissao != 1) {
        QString justificativa = emp.justificativaContingencia;
        if (justificativa.size() < 15)
            justificativa = QStringLiteral("Contingência FS-DA por indisponibilidade do serviço de autorização");
        x.folha(QStringLiteral("dhCont"), dataHoraLayout(emp.inicioContingencia.isValid() ? emp.inicioContingencia : emissao))
            .folha(QStringLiteral("xJust"), justificativa.left(256));
    }
    x.fechar();

    x.abrir(QStringLiteral("emit")).folha(QStringLiteral("CNPJ"), emp.cnpj).folha(QStringLiteral("xNome"), emp.razao.left(60)).opcional(QStringLiteral("xFant"), emp.fantasia.left(60));
    escreverEndereco(x, QStringLiteral("enderEmit"), emp.endereco);
    x.folha(QStringLiteral("IE"), emp.ie).folha(QStringLiteral("CRT"), QStringLiteral("3")).fechar();

    x.abrir(QStringLiteral("dest"));
    if (destino == 3)
        x.folha(QStringLiteral("idEstrangeiro"), dest.documento);
    else
        x.folha(dest.documento.size() == 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ"), dest.documento);
    x.folha(QStringLiteral("xNome"), dest.razao.left(60));
    escreverEndereco(x, QStringLiteral("enderDest"), dest.endereco, destino == 3);
    const bool contribuinte = !dest.ie.isEmpty() && destino != 3;
    x.folha(QStringLiteral("indIEDest"), contribuinte ? QStringLiteral("1") : QStringLiteral("9"));
    if (contribuinte)
        x.folha(QStringLiteral("IE"), dest.ie);
    x.opcional(QStringLiteral("email"), dest.email.left(60)).fechar();

    Decimal totalPIS, totalCOFINS;
    for (const Row &item : itens.rows) {
        const Decimal valor = decimalNFe(item[iValor]);
        const QString quantidade = numeroNFe(decimalNFe(item[iQtde]), 4);
        const QString preco = numeroNFe(decimalNFe(item[iPreco]), 10);
        const QString unidade = textoNFe(item[iUnidade]).isEmpty() ? QStringLiteral("UN") : textoNFe(item[iUnidade]);
        x.abrir(QStringLiteral("det"), {{QStringLiteral("nItem"), QString::number(inteiroOuZero(item[iItem]))}});
        x.abrir(QStringLiteral("prod"))
            .folha(QStringLiteral("cProd"), QString::number(inteiroOuZero(item[iProduto])))
            .folha(QStringLiteral("cEAN"), QStringLiteral("SEM GTIN"))
            .folha(QStringLiteral("xProd"), textoNFe(item[iDescricao]).left(120))
            .folha(QStringLiteral("NCM"), digitosNFe(textoNFe(item[iNCM])))
            .folha(QStringLiteral("CFOP"), cfopItem(item, destino, entrada))
            .folha(QStringLiteral("uCom"), unidade)
            .folha(QStringLiteral("qCom"), quantidade)
            .folha(QStringLiteral("vUnCom"), preco)
            .folha(QStringLiteral("vProd"), numeroNFe(valor, 2))
            .folha(QStringLiteral("cEANTrib"), QStringLiteral("SEM GTIN"))
            .folha(QStringLiteral("uTrib"), unidade)
            .folha(QStringLiteral("qTrib"), quantidade)
            .folha(QStringLiteral("vUnTrib"), preco);
        const Decimal frete = decimalNFe(item[iFrete]), seguro = decimalNFe(item[iSeguro]), outras = decimalNFe(item[iOutras]);
        if (frete.sign() > 0)
            x.folha(QStringLiteral("vFrete"), numeroNFe(frete, 2));
        if (seguro.sign() > 0)
            x.folha(QStringLiteral("vSeg"), numeroNFe(seguro, 2));
        if (outras.sign() > 0)
            x.folha(QStringLiteral("vOutro"), numeroNFe(outras, 2));
        x.folha(QStringLiteral("indTot"), QStringLiteral("1")).fechar();
        escreverImpostos(x, item, valor, totalPIS, totalCOFINS);
        x.fechar();
    }

    // The totals are the header's, as the invoice shows them.
    const QString zero = QStringLiteral("0.00");
    x.abrir(QStringLiteral("total")).abrir(QStringLiteral("ICMSTot")).folha(QStringLiteral("vBC"), numeroNFe(decimalNFe(c[cBaseICMS]), 2)).folha(QStringLiteral("vICMS"), numeroNFe(decimalNFe(c[cICMS]), 2)).folha(QStringLiteral("vICMSDeson"), zero).folha(QStringLiteral("vFCP"), zero).folha(QStringLiteral("vBCST"), zero).folha(QStringLiteral("vST"), zero).folha(QStringLiteral("vFCPST"), zero).folha(QStringLiteral("vFCPSTRet"), zero).folha(QStringLiteral("vProd"), numeroNFe(decimalNFe(c[cMercadoria]), 2)).folha(QStringLiteral("vFrete"), numeroNFe(decimalNFe(c[cFrete]), 2)).folha(QStringLiteral("vSeg"), numeroNFe(decimalNFe(c[cSeguro]), 2)).folha(QStringLiteral("vDesc"), numeroNFe(decimalNFe(c[cZFranca]), 2)).folha(QStringLiteral("vII"), zero).folha(QStringLiteral("vIPI"), numeroNFe(decimalNFe(c[cIPI]), 2)).folha(QStringLiteral("vIPIDevol"), zero).folha(QStringLiteral("vPIS"), numeroNFe(totalPIS, 2)).folha(QStringLiteral("vCOFINS"), numeroNFe(totalCOFINS, 2)).folha(QStringLiteral("vOutro"), numeroNFe(decimalNFe(c[cOutras]), 2)).folha(QStringLiteral("vNF"), numeroNFe(decimalNFe(c[cTotal]), 2)).fechar().fechar();

    // Freight: 0 by the issuer, 1 by the recipient, 9 none.
    const qint64 frete = inteiroOuZero(c[cRespFrete]);
    x.abrir(QStringLiteral("transp")).folha(QStringLiteral("modFrete"), frete == 1 ? QStringLiteral("0") : frete == 2 ? QStringLiteral("1")
                                                                                                                      : QStringLiteral("9"));
    if (inteiroOuZero(c[cQtdeVol]) > 0) {
        x.abrir(QStringLiteral("vol"))
            .folha(QStringLiteral("qVol"), QString::number(inteiroOuZero(c[cQtdeVol])))
            .opcional(QStringLiteral("esp"), textoNFe(c[cEspecie]))
            .opcional(QStringLiteral("marca"), textoNFe(c[cMarca]))
            .folha(QStringLiteral("pesoL"), numeroNFe(decimalNFe(c[cPesoLiq]), 3))
            .folha(QStringLiteral("pesoB"), numeroNFe(decimalNFe(c[cPesoBruto]), 3))
            .fechar();
    }
    x.fechar();

    // The receivable titles of the invoice, earliest first.
    const OpenResult titulos = ctx.query(QStringLiteral("SELECT Data_Vencimento, Titulo_Valor FROM FI_Titulo WHERE ID_Empresa = ? AND ID_Especie_Titulo = 1 "
                                                        "AND ID_Terceiro = ? AND Numero_Documento = ? ORDER BY Data_Vencimento, ID_Titulo"),
                                         {Value(nf.empresa), Value(nf.terceiro), Value(nf.numero)});
    Decimal cobrado;
    for (const Row &t : titulos.rows)
        cobrado += decimalNFe(t[1]);
    if (!titulos.rows.empty()) {
        x.abrir(QStringLiteral("cobr")).abrir(QStringLiteral("fat")).folha(QStringLiteral("nFat"), QString::number(nf.numero)).folha(QStringLiteral("vOrig"), numeroNFe(cobrado, 2)).folha(QStringLiteral("vDesc"), zero).folha(QStringLiteral("vLiq"), numeroNFe(cobrado, 2)).fechar();
        int parcela = 0;
        for (const Row &t : titulos.rows)
            x.abrir(QStringLiteral("dup"))
                .folha(QStringLiteral("nDup"), QStringLiteral("%1").arg(++parcela, 3, 10, QLatin1Char('0')))
                .folha(QStringLiteral("dVenc"), dataHoraNFe(t[0]).toString(QStringLiteral("yyyy-MM-dd")))
                .folha(QStringLiteral("vDup"), numeroNFe(decimalNFe(t[1]), 2))
                .fechar();
        x.fechar();
    }
    // Payment: by bank slip when titles exist, else none.
    x.abrir(QStringLiteral("pag")).abrir(QStringLiteral("detPag")).folha(QStringLiteral("tPag"), titulos.rows.empty() ? QStringLiteral("90") : QStringLiteral("15")).folha(QStringLiteral("vPag"), titulos.rows.empty() ? zero : numeroNFe(cobrado, 2)).fechar().fechar();

    const QString texto = textoNFe(ctx.scalar(QStringLiteral("SELECT Texto_NF_Faturamento FROM FA_Nota_Fiscal_Texto WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                              {Value(nf.serie), Value(nf.numero)}));
    if (!texto.isEmpty())
        x.abrir(QStringLiteral("infAdic")).folha(QStringLiteral("infCpl"), texto.left(5000)).fechar();
    x.fechar();
    m.infNFe = x.texto();
    m.resumo = resumoParte(m.infNFe, QStringLiteral("infNFe"));
    return m;
}

// The authority's first objection to the NF-e, or none.
std::optional<std::pair<QString, QString>> rejeicaoNFe(const Destinatario_NFe &dest, const OpenResult &itens, bool exterior)
{
    if (!exterior) {
        if (dest.documento.size() == 11 ? !cpfValido(dest.documento) : !cnpjValido(dest.documento))
            return dest.documento.size() == 11 ? std::pair{QStringLiteral("237"), QStringLiteral("Rejeição: CPF do destinatário inválido")}
                                               : std::pair{QStringLiteral("208"), QStringLiteral("Rejeição: CNPJ do destinatário inválido")};
    }
    if (itens.rows.empty())
        return std::pair{QStringLiteral("225"), QStringLiteral("Rejeição: Falha no Schema XML da NFe")};
    for (const Row &item : itens.rows) {
        const QString ncm = textoNFe(item[iNCM]).remove(QLatin1Char('.'));
        if (ncm.size() != 8 || digitosNFe(ncm) != ncm)
            return std::pair{QStringLiteral("778"), QStringLiteral("Rejeição: Informado NCM inexistente")};
    }
    return std::nullopt;
}

void atualizarNota(CommandContext &ctx, const Nota_NFe &nf, const QStringList &colunas, std::vector<Value> valores)
{
    QStringList sets;
    for (const QString &c : colunas)
        sets << c + QStringLiteral(" = ?");
    valores.push_back(Value(nf.serie));
    valores.push_back(Value(nf.numero));
    ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal SET ") + sets.join(QStringLiteral(", "))
                    + QStringLiteral(" WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Status_Faturamento = 6"),
                valores);
}

void processarNota(CommandContext &ctx, const Nota_NFe &nf, const QDateTime &agora, const Certificado_NFe &certificado,
                   NFe_Resultado_Passo &passo)
{
    const std::optional<Empresa_NFe> emp = empresaNFe(ctx, nf.empresa);
    if (!emp)
        return;
    const Destinatario_NFe dest = destinatarioNFe(ctx, nf.terceiro);
    const OpenResult itens = itensNFe(ctx, nf);
    // An NF-e issued in contingency keeps its emission type until it is authorised.
    const int tipoEmissao = emp->contingencia || inteiroOuZero(nf.cabecalho[cTipoEmissao]) == 5 ? 5 : 1;
    const NFe_Montada m = montarNFe(ctx, nf, *emp, dest, itens, tipoEmissao);
    const QStringList chave = {QStringLiteral("Chave_Acesso_NFE"), QStringLiteral("NFE_Tipo_de_Emissao")};
    if (emp->contingencia) {
        atualizarNota(ctx, nf, chave, {Value(m.chave), Value(qint64(tipoEmissao))});
        ++passo.em_contingencia;
        return;
    }
    const int cUF = emp->endereco.cUF;
    const QString lote = sequenciaNFe(nf.serie, nf.numero).rightJustified(15, QLatin1Char('0'));
    const QString recibo = protocoloNFe('3', cUF, agora, nf.serie, nf.numero);
    const QStringList resposta = chave + QStringList{QStringLiteral("NFE_Numero_Lote"), QStringLiteral("NFE_Data_Protocolo_Envio"), QStringLiteral("NFE_Numero_Protocolo_Envio"), QStringLiteral("NFE_Retorno_Codigo_Status"), QStringLiteral("NFE_Retorno_Descr_Status"), QStringLiteral("ID_Status_Faturamento")};
    if (const auto rejeicao = rejeicaoNFe(dest, itens, destinoOperacao(emp->endereco, dest.endereco) == 3)) {
        atualizarNota(ctx, nf, resposta,
                      {Value(m.chave), Value(qint64(tipoEmissao)), Value(lote), dateTimeValue(agora), Value(recibo), Value(rejeicao->first),
                       Value(rejeicao->second), Value(qint64(domain::Status_Faturamento::Rejeitada_SEFAZ))});
        registrarEventoNFe(ctx, nf.serie, nf.numero, QStringLiteral("999999"), QString(), agora, rejeicao->first + QStringLiteral(" - ") + rejeicao->second);
        ++passo.rejeitadas;
        return;
    }
    const QString protocolo = protocoloNFe('1', cUF, agora, nf.serie, nf.numero);
    const QStringList autorizacao = resposta + QStringList{QStringLiteral("NFE_Data_Protocolo_Autoriz"), QStringLiteral("NFE_Numero_Protocolo_Autoriz"), QStringLiteral("NFE_Digito_Validacao")};
    if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM VX_NFe_Irregular WHERE CNPJ_CPF = ?"), {Value(dest.documento)})) {
        const QString texto = QStringLiteral("Uso Denegado: Irregularidade fiscal do destinatário");
        atualizarNota(ctx, nf, autorizacao,
                      {Value(m.chave), Value(qint64(tipoEmissao)), Value(lote), dateTimeValue(agora), Value(recibo), Value(QStringLiteral("302")),
                       Value(texto), Value(qint64(domain::Status_Faturamento::Denegada_SEFAZ)), dateTimeValue(agora), Value(protocolo), Value(m.resumo)});
        registrarEventoNFe(ctx, nf.serie, nf.numero, QStringLiteral("110101"), protocolo, agora, QStringLiteral("Denegação de Uso"));
        ++passo.denegadas;
        return;
    }
    const QString texto = QStringLiteral("Autorizado o uso da NF-e");
    atualizarNota(ctx, nf, autorizacao,
                  {Value(m.chave), Value(qint64(tipoEmissao)), Value(lote), dateTimeValue(agora), Value(recibo), Value(QStringLiteral("100")),
                   Value(texto), Value(qint64(domain::Status_Faturamento::Ativa)), dateTimeValue(agora), Value(protocolo), Value(m.resumo)});
    registrarEventoNFe(ctx, nf.serie, nf.numero, QStringLiteral("110100"), protocolo, agora, QStringLiteral("Autorização de Uso"));
    if (!emp->pasta.isEmpty()) {
        XmlNFe x;
        x.bruto(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))
            .abrir(QStringLiteral("nfeProc"), {{QStringLiteral("versao"), QStringLiteral("4.00")}, {QStringLiteral("xmlns"), kNamespaceNFe}})
            .abrir(QStringLiteral("NFe"), {{QStringLiteral("xmlns"), kNamespaceNFe}})
            .bruto(m.infNFe)
            .bruto(assinaturaNFe(certificado, QStringLiteral("NFe") + m.chave, m.resumo))
            .fechar()
            .abrir(QStringLiteral("protNFe"), {{QStringLiteral("versao"), QStringLiteral("4.00")}})
            .abrir(QStringLiteral("infProt"))
            .folha(QStringLiteral("tpAmb"), kAmbiente)
            .folha(QStringLiteral("verAplic"), kVersaoAplicativo)
            .folha(QStringLiteral("chNFe"), m.chave)
            .folha(QStringLiteral("dhRecbto"), dataHoraLayout(agora))
            .folha(QStringLiteral("nProt"), protocolo)
            .folha(QStringLiteral("digVal"), m.resumo)
            .folha(QStringLiteral("cStat"), QStringLiteral("100"))
            .folha(QStringLiteral("xMotivo"), texto)
            .fechar()
            .fechar()
            .fechar();
        gravarArquivoNFe(emp->pasta, QStringLiteral("Autorizadas"), m.chave + QStringLiteral("-nfe-auth.xml"), x.texto());
    }
    ++passo.autorizadas;
}

// ---- Number voidings

void processarInutilizacao(CommandContext &ctx, const Row &r, const QDateTime &agora, const Certificado_NFe &certificado,
                           NFe_Resultado_Passo &passo)
{
    const qint64 serie = r[0].toInt(), numero = r[1].toInt(), empresa = r[2].toInt();
    const QString motivo = textoNFe(r[3]);
    const QDateTime inclusao = dataHoraNFe(r[4]).isValid() ? dataHoraNFe(r[4]) : agora;
    const std::optional<Empresa_NFe> emp = empresaNFe(ctx, empresa);
    if (!emp)
        return;
    const int cUF = emp->endereco.cUF;
    const QString ano = inclusao.toString(QStringLiteral("yy"));
    const QString id = QStringLiteral("%1").arg(cUF, 2, 10, QLatin1Char('0')) + ano + emp->cnpj + QStringLiteral("55")
                       + QStringLiteral("%1").arg(serie, 3, 10, QLatin1Char('0')) + QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0'))
                       + QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0'));
    QString cStat = QStringLiteral("102"), xMotivo = QStringLiteral("Inutilização de número homologado");
    if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"), {Value(serie), Value(numero)})) {
        cStat = QStringLiteral("241");
        xMotivo = QStringLiteral("Rejeição: Um número da faixa já foi utilizado");
    } else if (motivo.size() < 15) {
        cStat = QStringLiteral("225");
        xMotivo = QStringLiteral("Rejeição: Falha no Schema XML do lote de NFe (justificativa com menos de 15 caracteres)");
    }
    const bool homologada = cStat == QLatin1String("102");
    const QString sequencia = sequenciaNFe(serie, numero);
    const QString protocolo = homologada ? protocoloNFe('1', cUF, agora, serie, numero) : QString();

    XmlNFe pedido;
    pedido.abrir(QStringLiteral("infInut"), {{QStringLiteral("Id"), QStringLiteral("ID") + id}})
        .folha(QStringLiteral("tpAmb"), kAmbiente)
        .folha(QStringLiteral("xServ"), QStringLiteral("INUTILIZAR"))
        .folha(QStringLiteral("cUF"), QString::number(cUF))
        .folha(QStringLiteral("ano"), ano)
        .folha(QStringLiteral("CNPJ"), emp->cnpj)
        .folha(QStringLiteral("mod"), QStringLiteral("55"))
        .folha(QStringLiteral("serie"), QString::number(serie))
        .folha(QStringLiteral("nNFIni"), QString::number(numero))
        .folha(QStringLiteral("nNFFin"), QString::number(numero))
        .folha(QStringLiteral("xJust"), motivo.left(255))
        .fechar();
    const QString resumo = resumoParte(pedido.texto(), QStringLiteral("infInut"));

    ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal_Inutilizacao SET ID_Status_NF_Inutilizacao = ?, NFE_Chave_Acesso = ?, NFE_Numero_Lote = ?, "
                               "NFE_Data_Protocolo_Envio = ?, NFE_Numero_Protocolo_Envio = ?, NFE_Data_Protocolo_Autoriz = ?, "
                               "NFE_Numero_Protocolo_Autoriz = ?, NFE_Digito_Validacao = ?, NFE_Retorno_Codigo_Status = ?, "
                               "NFE_Retorno_Descr_Status = ? WHERE ID_Serie = ? AND ID_Nota_Fiscal = ? AND ID_Status_NF_Inutilizacao = ?"),
                {Value(qint64(homologada ? domain::Status_NF_Inutilizacao::Homologada : domain::Status_NF_Inutilizacao::Rejeitada)), Value(id), Value(sequencia.rightJustified(15, QLatin1Char('0'))),
                 dateTimeValue(agora), Value(protocoloNFe('3', cUF, agora, serie, numero)), homologada ? dateTimeValue(agora) : Value(),
                 homologada ? Value(protocolo) : Value(), Value(resumo), Value(cStat), Value(xMotivo), Value(serie), Value(numero),
                 Value(qint64(domain::Status_NF_Inutilizacao::Finalizada))});
    if (!homologada) {
        ++passo.inutilizacoes_rejeitadas;
        return;
    }
    if (!emp->pasta.isEmpty()) {
        XmlNFe x;
        x.bruto(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))
            .abrir(QStringLiteral("ProcInutNFe"), {{QStringLiteral("versao"), QStringLiteral("4.00")}, {QStringLiteral("xmlns"), kNamespaceNFe}})
            .abrir(QStringLiteral("inutNFe"), {{QStringLiteral("versao"), QStringLiteral("4.00")}, {QStringLiteral("xmlns"), kNamespaceNFe}})
            .bruto(pedido.texto())
            .bruto(assinaturaNFe(certificado, QStringLiteral("ID") + id, resumo))
            .fechar()
            .abrir(QStringLiteral("retInutNFe"), {{QStringLiteral("versao"), QStringLiteral("4.00")}})
            .abrir(QStringLiteral("infInut"))
            .folha(QStringLiteral("tpAmb"), kAmbiente)
            .folha(QStringLiteral("verAplic"), kVersaoAplicativo)
            .folha(QStringLiteral("cStat"), cStat)
            .folha(QStringLiteral("xMotivo"), xMotivo)
            .folha(QStringLiteral("cUF"), QString::number(cUF))
            .folha(QStringLiteral("ano"), ano)
            .folha(QStringLiteral("CNPJ"), emp->cnpj)
            .folha(QStringLiteral("mod"), QStringLiteral("55"))
            .folha(QStringLiteral("serie"), QString::number(serie))
            .folha(QStringLiteral("nNFIni"), QString::number(numero))
            .folha(QStringLiteral("nNFFin"), QString::number(numero))
            .folha(QStringLiteral("dhRecbto"), dataHoraLayout(agora))
            .folha(QStringLiteral("nProt"), protocolo)
            .fechar()
            .fechar()
            .fechar();
        gravarArquivoNFe(emp->pasta, QStringLiteral("Inutilizadas"), id + QStringLiteral("-procInutNFe.xml"), x.texto());
    }
    ++passo.inutilizacoes_homologadas;
}

// ---- The voiding command and register

// "alterar_status_nf_inutilizacao": a recorded request (status 1) of a number no invoice has
// is finalised (2); nothing else may be asked.
QString alterarStatusNfInutilizacao(CommandContext &ctx)
{
    const qint64 serie = ctx.whole("id_serie");
    const qint64 numero = ctx.whole("id_nota_fiscal");
    const qint64 status = ctx.whole("id_status_nf_inutilizacao");
    ctx.transaction([&] {
        if (status != domain::Status_NF_Inutilizacao::Finalizada)
            ctx.refuse(QStringLiteral("Status de Inutilização inválido: %1.").arg(status));
        const OpenResult r = ctx.queryLocking(QStringLiteral("SELECT ID_Status_NF_Inutilizacao, ID_Empresa FROM FA_Nota_Fiscal_Inutilizacao "
                                                             "WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                              {Value(serie), Value(numero)});
        if (r.rows.empty() || (ctx.hasSession() && inteiroOuZero(r.rows[0][1]) != ctx.company()))
            ctx.refuse(QStringLiteral("Inutilização da NF-e %1 não cadastrada.").arg(numero));
        if (inteiroOuZero(r.rows[0][0]) != domain::Status_NF_Inutilizacao::Registrada)
            ctx.refuse(QStringLiteral("Status Atual não permite a Inutilização"));
        if (ctx.exists(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"), {Value(serie), Value(numero)}))
            ctx.refuse(kNumeroUsado);
        ctx.execute(QStringLiteral("UPDATE FA_Nota_Fiscal_Inutilizacao SET ID_Status_NF_Inutilizacao = ? WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                    {Value(qint64(domain::Status_NF_Inutilizacao::Finalizada)), Value(serie), Value(numero)});
    });
    return ctx.acknowledged();
}

// The register's apply: only recorded requests change or go; a new one enters recorded; the
// status and the authority's columns are never written through it.
void verificarInutilizacao(Database &db, const DeltaRow &d)
{
    const QString soServidor = QStringLiteral("O Status e os dados da NF-e da Inutilização são gravados somente pelo servidor.");
    for (const auto &[coluna, valor] : d.values) {
        if (d.action == DeltaAction::Delete)
            break;
        const bool nfe = coluna.startsWith(QLatin1String("NFE_"), Qt::CaseInsensitive);
        const bool status = coluna.compare(QLatin1String("ID_Status_NF_Inutilizacao"), Qt::CaseInsensitive) == 0;
        if ((nfe && !valor.isNull()) || (status && d.action == DeltaAction::Update))
            throw DatabaseError(soServidor);
        if (status && inteiroOuZero(valor) != domain::Status_NF_Inutilizacao::Registrada)
            throw DatabaseError(soServidor);
    }
    if (d.action == DeltaAction::Insert)
        return;
    const Value *serie = columnValue(d.original, "ID_Serie");
    const Value *numero = columnValue(d.original, "ID_Nota_Fiscal");
    if (!serie || !numero)
        return; // the apply refuses a row without its key by itself
    const OpenResult r = db.query(QStringLiteral("SELECT ID_Status_NF_Inutilizacao FROM FA_Nota_Fiscal_Inutilizacao WHERE ID_Serie = ? AND ID_Nota_Fiscal = ?"),
                                  {}, {*serie, *numero});
    if (!r.rows.empty() && inteiroOuZero(r.rows[0][0]) != domain::Status_NF_Inutilizacao::Registrada)
        throw DatabaseError(d.action == DeltaAction::Delete ? QStringLiteral("Status Atual não permite a exclusão")
                                                            : QStringLiteral("Status Atual não permite alteração"));
}

} // namespace

int NFe_Digito_Verificador(const QString &digitos43)
{
    int soma = 0, peso = 2;
    for (int i = digitos43.size() - 1; i >= 0; --i) {
        soma += digitos43[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

QString NFe_Codigo_Numerico(qint64 serie, qint64 numero)
{
    // A scramble of the series and number (multipliers prime to 10^8); when it happens to
    // equal the number it moves on by one.
    const qint64 m = 100000000LL;
    qint64 c = ((numero % m) * 7919 + (serie % m) * 104729 + 13579) % m;
    if (c == numero % m)
        c = (c + 1) % m;
    return QStringLiteral("%1").arg(c, 8, 10, QLatin1Char('0'));
}

QString NFe_Chave_Acesso(int cUF, const QDate &emissao, const QString &cnpj, qint64 serie, qint64 numero, int tipoEmissao)
{
    const QString base = QStringLiteral("%1").arg(cUF, 2, 10, QLatin1Char('0')) + emissao.toString(QStringLiteral("yyMM"))
                         + digitosNFe(cnpj).rightJustified(14, QLatin1Char('0')).right(14) + QStringLiteral("55")
                         + QStringLiteral("%1").arg(serie % 1000, 3, 10, QLatin1Char('0'))
                         + QStringLiteral("%1").arg(numero % 1000000000LL, 9, 10, QLatin1Char('0')) + QString::number(tipoEmissao)
                         + NFe_Codigo_Numerico(serie, numero);
    return base + QString::number(NFe_Digito_Verificador(base));
}

NFe_Resultado_Passo Processar_NFe(ServerCore &core, const QDateTime &agora)
{
    std::lock_guard lock(core.mutex());
    Database &db = core.database();
    QDomDocument doc;
    QDomElement raiz = doc.createElement(QStringLiteral("processar_nfe"));
    doc.appendChild(raiz);
    CommandContext ctx(core, db, QStringLiteral("SFA"), raiz);
    const QDateTime relogio = agora.addMSecs(-agora.time().msec());
    NFe_Resultado_Passo passo;
    passo.cartas_correcao = Processar_Cartas_Correcao(ctx, relogio);
    const OpenResult notas = ctx.query(kCabecalho + QStringLiteral(" WHERE ID_Status_Faturamento = ? ORDER BY ID_Serie, ID_Nota_Fiscal"),
                                       {Value(qint64(domain::Status_Faturamento::Aguardando_Autorizacao_SEFAZ))});
    const OpenResult pedidos = ctx.query(QStringLiteral("SELECT ID_Serie, ID_Nota_Fiscal, ID_Empresa, Motivo_Solicitacao_Inutilizacao, Data_Inclusao "
                                                        "FROM FA_Nota_Fiscal_Inutilizacao WHERE ID_Status_NF_Inutilizacao = ? "
                                                        "ORDER BY ID_Empresa, ID_Serie, ID_Nota_Fiscal"),
                                         {Value(qint64(domain::Status_NF_Inutilizacao::Finalizada))});
    NFe_Processar_Cancelamentos(ctx, relogio);
    if (notas.rows.empty() && pedidos.rows.empty())
        return passo;
    // Read, or made at the first pass with work, before any answer's transaction.
    const Certificado_NFe certificado = certificadoNFe(ctx);
    for (const Row &r : notas.rows) {
        Nota_NFe nf{r[cSerie].toInt(), r[cNumero].toInt(), inteiroOuZero(r[cEmpresa]), inteiroOuZero(r[cTerceiro]), r};
        try {
            ctx.transaction([&] { processarNota(ctx, nf, relogio, certificado, passo); });
        } catch (const std::exception &e) {
            qWarning("NF-e %lld/%lld: %s", nf.serie, nf.numero, e.what());
        }
    }
    for (const Row &r : pedidos.rows) {
        try {
            ctx.transaction([&] { processarInutilizacao(ctx, r, relogio, certificado, passo); });
        } catch (const std::exception &e) {
            qWarning("Inutilização %lld/%lld: %s", qint64(r[0].toInt()), qint64(r[1].toInt()), e.what());
        }
    }
    return passo;
}

QString NFe_Assinatura_Parte(CommandContext &ctx, const QString &parte, const QString &nome, const QString &id)
{
    return assinaturaNFe(certificadoNFe(ctx), id, resumoParte(parte, nome));
}

void NFe_Preparar_Certificado(CommandContext &ctx)
{
    certificadoNFe(ctx);
}

QString NFe_Escapar_Texto(const QString &texto)
{
    return escapeTexto(texto);
}

QString NFe_Data_Hora_Layout(const QDateTime &quando)
{
    return dataHoraLayout(quando);
}

QDateTime NFe_Data_Hora(const Value &valor)
{
    return dataHoraNFe(valor);
}

void NFe_Gravar_Arquivo(const QString &pasta, const QString &subpasta, const QString &nome, const QString &xml)
{
    gravarArquivoNFe(pasta, subpasta, nome, xml);
}

void NFe_Registrar_Evento(CommandContext &ctx, qint64 serie, qint64 numero, const QString &tipo, const QString &protocolo,
                          const QDateTime &quando, const QString &descricao)
{
    registrarEventoNFe(ctx, serie, numero, tipo, protocolo, quando, descricao);
}

void registerCommands_NFe_Servico(ServerCore &core)
{
    core.commands().add("SFA", "alterar_status_nf_inutilizacao", alterarStatusNfInutilizacao);
    core.addRowCheck("FA_Nota_Fiscal_Inutilizacao", verificarInutilizacao);
    core.serverOnly().addTable("VX_NFe_Irregular");
}

} // namespace vx::server
