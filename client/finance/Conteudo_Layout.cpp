#include "client/finance/Conteudo_Layout.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"

#include <QDate>
#include <QDomDocument>

namespace {

bool vazio(const QString &texto) { return texto.trimmed().isEmpty(); }

// Blanks appended, cut to the width.
QString bruto(const QString &valor, int w) { return valor.leftJustified(std::max(w, 0), QLatin1Char(' '), true); }
// Accents off, upper case, blanks appended, cut to the width.
QString texto(const QString &valor, int w) { return bruto(Remover_Acentos(valor).toUpper(), w); }
QString brancos(int w) { return QString(std::max(w, 0), QLatin1Char(' ')); }

// The value to the nearest whole number, zeros before it up to the width; never cut.
QString numero(const vx::Decimal &valor, int w) { return Formatar_Valor_Zeros_Esquerda(valor.round(0), w, 0); }

// A text column read as a number: digits only (a blank is 0).
vx::Decimal decimal_do_texto(const QString &valor)
{
    const QString t = valor.trimmed();
    if (t.isEmpty())
        return {};
    const std::optional<vx::Decimal> d = vx::Decimal::tryParse(t);
    if (!d || t.contains(QLatin1Char('.')) || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        throw vx::ConvertError(vx::notANumberText(t));
    return *d;
}

vx::Decimal decimal_da_coluna(const TLinha_Bordero &l, const char *coluna)
{
    const QVariant v = l.valor(QString::fromLatin1(coluna));
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QString) {
        // The server's canonical text ("1234.56") or the workstation's ("1.234,56").
        const QString t = v.toString().trimmed();
        return t.contains(QLatin1Char(',')) ? vx::strToDecimalDef(t) : vx::Decimal::tryParse(t).value_or(vx::Decimal());
    }
    if (v.canConvert<vx::Decimal>())
        return v.value<vx::Decimal>();
    return vx::Decimal::fromDouble(v.toDouble(), 6);
}

qint64 inteiro(const TLinha_Bordero &l, const char *coluna) { return l.valor(QString::fromLatin1(coluna)).toLongLong(); }
QString coluna(const TLinha_Bordero &l, const char *nome) { return l.texto(QString::fromLatin1(nome)); }

QString centavos(const vx::Decimal &valor, int w) { return numero(valor * 100, w); }

QDate data_da_coluna(const TLinha_Bordero &l, const char *nome)
{
    const QVariant v = l.valor(QString::fromLatin1(nome));
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    return d;
}

QString data(const QDate &d, const TEstado_Remessa &e) { return d.toString(e.Bordero_de_Pagamento ? QStringLiteral("ddMMyyyy") : QStringLiteral("ddMMyy")); }

bool sacador_distinto(const TLinha_Bordero &l) { return inteiro(l, "ID_Terceiro_Cobranca") != inteiro(l, "ID_Terceiro"); }

int tipo_de_inscricao(const QString &tipo_de_pessoa) { return tipo_de_pessoa.trimmed() == QLatin1String("F") ? 1 : 2; }

// Which record kinds write a code; kinds beyond 9 and codes without behaviour write nothing.
bool tipo_aceita(int codigo, int tipo)
{
    const auto em = [tipo](std::initializer_list<int> tipos) { return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end(); };
    switch (codigo) {
    case 0: case 3: case 23:
        return tipo >= 1 && tipo <= 9;
    case 72:
        return tipo >= 1 && tipo <= 9 && tipo != Layout_Sacador;
    case 1: case 36: case 37: case 74: case 75: case 63: case 64:
        return em({1, 2, 5});
    case 2:
        return em({1, 3, 6});
    case 4: case 41:
        return em({2, 4});
    case 21:
        return em({2, 3, 6});
    case 22:
        return em({3, 6});
    case 25: case 26: case 27:
        return em({1, 2, 4, 5});
    case 40:
        return em({1, 2, 3, 5});
    case 58: case 59: case 60: case 61:
        return tipo == Layout_Mensagem;
    case 65:
        return tipo == Layout_Header_Arquivo;
    case 66:
        return em({1, 2, 3, 5, 6});
    case 71:
        return tipo == Layout_Trailer_Arquivo;
    case 73:
        return em({2, 3, 5, 6, 8});
    case 76:
        return tipo == Layout_Header_Lote;
    case 79:
        return tipo == Layout_Trailer_Lote;
    case 80:
        return em({1, 2, 3, 5, 6});
    case 82: case 85: case 86: case 87: case 88: case 89:
        return tipo == Layout_Sacador;
    case 83: case 84:
        return em({2, 8});
    case 90:
        return em({2, 9});
    case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 19:
    case 20: case 24: case 28: case 29: case 30: case 32: case 33: case 34: case 35: case 38: case 39: case 54: case 55: case 57:
    case 62: case 67: case 77: case 81:
        return tipo == Layout_Detalhe;
    default:
        return false;
    }
}

QString conteudo(int codigo, int tipo, int w, const QString &fixo, const TLinha_Bordero &l, const TEstado_Remessa &e)
{
    const bool distinto = sacador_distinto(l);
    switch (codigo) {
    case 0:
        if (vazio(fixo))
            return tipo == Layout_Chave_NFe ? QString() : brancos(w);
        return tipo == Layout_Trailer_Arquivo || tipo == Layout_Trailer_Lote ? bruto(fixo, w) : texto(fixo, w);
    case 1: return texto(e.Razao_Social_Empresa, w);
    case 2:
        return tipo == Layout_Header_Arquivo ? data(e.Agora.date(), e) : e.Agora.toString(QStringLiteral("ddMMyy"));
    case 3: case 71: case 73: return numero(e.Numero_Registro, w);
    case 4: return numero(decimal_do_texto(coluna(l, "FI_Numero_Titulo").trimmed() + coluna(l, "FI_Parcela_Titulo").trimmed()), w);
    case 5: return data(data_da_coluna(l, "Data_Vencimento"), e);
    case 6: return centavos(decimal_da_coluna(l, "Titulo_Valor"), w);
    case 7: return data(data_da_coluna(l, "Data_Emissao"), e);
    case 8: return bruto(e.Primeira_Instrucao, w);
    case 9: return bruto(e.Segunda_Instrucao, w);
    case 10: {
        const vx::Decimal base = decimal_da_coluna(l, "Titulo_Valor") - decimal_da_coluna(l, "Abatimento_Valor");
        return centavos(base * e.Percentual_Juros_Mora.divide(3000, 12), w);
    }
    case 11: return centavos(decimal_da_coluna(l, "Abatimento_Valor"), w);
    case 12: return texto(coluna(l, "Razao_Social"), w);
    case 13: return texto(coluna(l, "Endereco"), w);
    case 14: return texto(coluna(l, "Bairro"), w);
    case 15: return texto(coluna(l, "Municipio"), w);
    case 16: return bruto(coluna(l, "Estado"), w);
    case 17: return bruto(coluna(l, "CEP"), w);
    case 19: case 23: return brancos(w);
    case 20: return bruto(e.Tipo_Transacao, 2);
    case 21: return numero(e.Titulos_do_Lote, w);
    case 22: return centavos(e.Total_do_Lote, w);
    case 24: return distinto ? texto(coluna(l, "Razao_Social_Sacador"), w) : brancos(w);
    case 25: return numero(decimal_do_texto(coluna(l, "Agencia")), w);
    case 26: return numero(decimal_do_texto(coluna(l, "Conta_Corrente")), w);
    case 27: return numero(decimal_do_texto(coluna(l, "Conta_Corrente_Dig")), w);
    case 28: return numero(tipo_de_inscricao(coluna(l, "Tipo_de_Pessoa")), w);
    case 29: return numero(decimal_do_texto(coluna(l, "CNPJ_CPF")), w);
    case 30:
        return Completar_Zeros_Esquerda(coluna(l, "ID_Empresa_Bordero").trimmed(), 5) + Completar_Zeros_Esquerda(coluna(l, "ID_Conta_Bordero").trimmed(), 5)
               + Completar_Zeros_Esquerda(coluna(l, "ID_Titulo").trimmed(), 15);
    case 32: return bruto(QStringLiteral("N"), w);
    case 33: return bruto(QStringLiteral("000000"), w);
    case 34: return QStringLiteral("000000");
    case 35: return texto(coluna(l, "Complemento"), w);
    case 36: return numero(2, w);
    case 37: return numero(decimal_do_texto(e.CNPJ_Empresa), w);
    case 38: return numero(e.Percentual_Juros_Mora * 100, w);
    case 39: return bruto(coluna(l, "CEP").mid(5, 3), w);
    case 40: return numero(e.Numero_Sequencial, w);
    case 41: {
        const QString bancario = coluna(l, "Numero_Bancario").trimmed();
        return bancario.isEmpty() ? QString(std::max(w, 0), QLatin1Char('0')) : bancario.rightJustified(w, QLatin1Char(' '));
    }
    case 54: return numero(distinto ? tipo_de_inscricao(coluna(l, "Tipo_de_Pessoa_Sacador")) : 0, w);
    case 55: return numero(distinto ? decimal_do_texto(coluna(l, "CNPJ_CPF_Sacador")) : vx::Decimal(), w);
    case 57: return numero(e.Dias_para_Protesto, w);
    case 58: return texto(coluna(l, "Bordero_Mensagem_01"), w);
    case 59: return texto(coluna(l, "Bordero_Mensagem_02"), w);
    case 60: return texto(coluna(l, "Bordero_Mensagem_03"), w);
    case 61: return texto(coluna(l, "Bordero_Mensagem_04"), w);
    case 62:
        return (Completar_Zeros_Esquerda(coluna(l, "ID_Empresa_Bordero").trimmed(), 3) + Completar_Zeros_Esquerda(coluna(l, "ID_Conta_Bordero").trimmed(), 5)
                + Completar_Zeros_Esquerda(coluna(l, "ID_Titulo").trimmed(), 12) + QStringLiteral("00000"))
            .left(std::max(w, 0));
    case 63: {
        const QString agencia = coluna(l, "Conta_para_Credito_Agencia").trimmed(), conta = coluna(l, "Conta_para_Credito_Numero").trimmed();
        const QString digito = coluna(l, "Conta_para_Credito_DV").trimmed();
        if (inteiro(l, "Conta_para_Credito_Banco") == 341)
            return QStringLiteral("0") + Completar_Zeros_Esquerda(agencia, 4) + QStringLiteral(" 0000000") + Completar_Zeros_Esquerda(conta, 5)
                   + QLatin1Char(' ') + digito;
        return Completar_Zeros_Esquerda(agencia, 5) + QLatin1Char(' ') + Completar_Zeros_Esquerda(conta, 12) + QLatin1Char(' ') + digito;
    }
    case 64: return numero(inteiro(l, "Conta_para_Credito_Banco"), w);
    case 65: return texto(e.Razao_Social_Banco_Credito.trimmed().left(30), w);
    case 66: return texto(QString::number(e.Banco_do_Layout), w);
    case 67: return numero(decimal_do_texto(coluna(l, "Numero_Documento")), w);
    case 72: return {};
    case 74: return texto(coluna(l, "Codigo_da_Empresa_no_Banco"), w);
    case 75: return numero(decimal_do_texto(coluna(l, "Agencia_Dig")), w);
    case 76:
        if (e.Especie_Layout == 6)
            return QStringLiteral("13");
        return coluna(l, "Codigo_de_Barras_CPagar").left(3) == Completar_Zeros_Esquerda(coluna(l, "Numero_Registro_Banco").trimmed(), 3)
                   ? QStringLiteral("30")
                   : QStringLiteral("31");
    case 77: {
        const std::optional<QString> barras = Codigo_de_Barras_da_Linha_Digitavel(coluna(l, "Codigo_de_Barras_CPagar"));
        if (!barras)
            throw TCodigo_de_Barras_Invalido();
        return *barras;
    }
    case 79: return numero(e.Titulos_do_Lote + 2, w);
    case 80: return numero(e.Numero_do_Lote, w);
    case 81: return coluna(l, "Codigo_de_Barras_CPagar");
    case 82: return numero(distinto ? tipo_de_inscricao(coluna(l, "Tipo_de_Pessoa_Sacador")) : 2, w);
    case 83: return numero(decimal_do_texto(distinto ? coluna(l, "CNPJ_CPF_Sacador") : coluna(l, "CNPJ_Empresa_do_Titulo")), w);
    case 84: return texto(distinto ? coluna(l, "Razao_Social_Sacador") : coluna(l, "Razao_Social_Empresa_do_Titulo"), w);
    case 85:
        return texto(distinto ? coluna(l, "Endereco_Sacador") + QStringLiteral(", ") + coluna(l, "Numero_Sacador") + QLatin1Char(' ') + coluna(l, "Complemento_Sacador")
                              : coluna(l, "Endereco_Empresa_do_Titulo") + QStringLiteral(", ") + coluna(l, "Numero_Empresa_do_Titulo") + QLatin1Char(' ')
                                    + coluna(l, "Complemento_Empresa_do_Titulo"),
                     w);
    case 86: return texto(coluna(l, distinto ? "Bairro_Sacador" : "Bairro_Empresa_do_Titulo"), w);
    case 87: return bruto(coluna(l, distinto ? "CEP_Sacador" : "CEP_Empresa_do_Titulo"), w);
    case 88: return texto(coluna(l, distinto ? "Municipio_Sacador" : "Municipio_Empresa_do_Titulo"), w);
    case 89: return bruto(coluna(l, distinto ? "Estado_Sacador" : "Estado_Empresa_do_Titulo"), w);
    case 90: return inteiro(l, "ID_Especie_Titulo") == 1 ? bruto(coluna(l, "Chave_Acesso_NFE"), w) : QString();
    default:
        return {};
    }
}

} // namespace

const QString Mensagem_Codigo_de_Barras_Invalido =
    QStringLiteral("Bordero não pode ser gerado, pois existe um Título que está com Código de Barras Inválido!");

TCodigo_de_Barras_Invalido::TCodigo_de_Barras_Invalido() : std::runtime_error(Mensagem_Codigo_de_Barras_Invalido.toStdString()) {}

TLinha_Bordero::TLinha_Bordero(std::initializer_list<std::pair<QString, QVariant>> colunas)
{
    for (const auto &[nome, valor] : colunas)
        definir(nome, valor);
}

QString TLinha_Bordero::texto(const QString &coluna) const
{
    const QVariant v = valor(coluna);
    return v.isNull() ? QString() : v.toString();
}

TConteudo_Item Conteudo_do_Item(int Codigo, int Tipo_Layout, int Largura, const QString &Texto_Fixo, const TLinha_Bordero &Linha,
                                const TEstado_Remessa &Estado)
{
    // Records of the details and the trailers write a filled fixed text whatever the code; the
    // headers only under code 0.
    const bool fixo_vence = Tipo_Layout == Layout_Detalhe || Tipo_Layout == Layout_Mensagem || Tipo_Layout == Layout_Sacador
                            || Tipo_Layout == Layout_Chave_NFe || Tipo_Layout == Layout_Trailer_Arquivo || Tipo_Layout == Layout_Trailer_Lote;
    const int codigo = fixo_vence && !vazio(Texto_Fixo) ? 0 : Codigo;
    if (!tipo_aceita(codigo, Tipo_Layout))
        return {};
    return {conteudo(codigo, Tipo_Layout, Largura, Texto_Fixo, Linha, Estado), codigo == 3 || codigo == 72};
}

std::optional<QString> Codigo_de_Barras_da_Linha_Digitavel(const QString &Linha_Digitavel)
{
    const QString l = Linha_Digitavel;
    QString barras;
    if (l.size() == 47)
        barras = l.mid(0, 4) + l.mid(32, 1) + l.mid(33, 4) + l.mid(37, 10) + l.mid(4, 5) + l.mid(10, 10) + l.mid(21, 10);
    else if (l.size() == 48)
        barras = l.mid(0, 11) + l.mid(12, 11) + l.mid(24, 11) + l.mid(36, 11);
    if (barras.trimmed().isEmpty())
        return std::nullopt;
    return barras;
}

QString Elemento_de_Retorno(int Codigo)
{
    // Codes 30 and 62 hold three values (company, account and title), which the reader cuts itself.
    static const QHash<int, QString> elementos{
        {4, QStringLiteral("numero_titulo")},        {5, QStringLiteral("data_de_vencimento")},
        {6, QStringLiteral("valor_do_titulo")},      {11, QStringLiteral("valor_do_abatimento")},
        {18, QStringLiteral("tipo_de_carteira")},    {19, QStringLiteral("tipo_de_moeda")},
        {24, QStringLiteral("sacador_avalista")},    {25, QStringLiteral("agencia_de_credito")},
        {26, QStringLiteral("conta_de_credito")},    {27, QStringLiteral("digverif_conta_de_credito")},
        {31, QStringLiteral("tipo_de_especie")},     {36, QStringLiteral("tipo_inscr_empresa")},
        {37, QStringLiteral("nr_inscricao_empresa")}, {41, QStringLiteral("numero_bancario")},
        {42, QStringLiteral("codigo_da_ocorrencia")}, {43, QStringLiteral("data_de_credito")},
        {44, QStringLiteral("data_de_pagamento")},   {45, QStringLiteral("banco_cobrador")},
        {46, QStringLiteral("agencia_cobradora")},   {47, QStringLiteral("tarifa_de_cobranca")},
        {48, QStringLiteral("outras_despesas")},     {49, QStringLiteral("juros_cobrado")},
        {50, QStringLiteral("valor_pago")},          {51, QStringLiteral("mora_pago")},
        {52, QStringLiteral("outros_creditos")},     {53, QStringLiteral("valor_iof")},
        {56, QStringLiteral("valor_do_desconto")},   {78, QStringLiteral("autenticacao_eletronica_cpagar")},
    };
    return elementos.value(Codigo);
}

namespace {

// The instruction, account, title and payer columns both kinds of batch read (B the batch, BI
// its item): the payer comes as the collection third party ("SC_") and the title's own ("ST_"),
// each with its billing address ("CC_", "CT_"); the row picks one.
QString Colunas_do_Titulo()
{
    return QStringLiteral(
        " BI.ID_Titulo, BI.ID_Instrucao_Bancaria, IB.Descr_Instrucao_Bancaria, IB.ID_Tipo_Instrucao_Bancaria,"
        " C.Agencia, C.Agencia_Dig, C.Conta_Corrente, C.Conta_Corrente_Dig, C.Numero_Registro_Banco, C.Codigo_da_Empresa_no_Banco,"
        " T.FI_Numero_Titulo, T.FI_Parcela_Titulo, T.Serie_Documento, T.Numero_Documento, T.Data_Emissao, T.Data_Vencimento, T.Titulo_Valor,"
        " T.Titulo_Valor - T.Titulo_Saldo As Abatimento_Valor, T.Numero_Bancario, T.ID_Especie_Titulo, T.ID_Terceiro, T.ID_Terceiro_Cobranca,"
        " T.Codigo_de_Barras_CPagar,"
        " SC.ID_Terceiro As SC_ID, SC.Razao_Social As SC_Razao_Social, SC.CNPJ_CPF As SC_CNPJ_CPF, SC.Tipo_de_Pessoa As SC_Tipo_de_Pessoa,"
        " SC.Endereco As SC_Endereco, SC.Numero As SC_Numero, SC.Complemento As SC_Complemento, SC.Bairro As SC_Bairro, SC.CEP As SC_CEP,"
        " MSC.Nome_Municipio As SC_Municipio, ESC.Sigla_Estado As SC_Estado,"
        " CC.ID_Terceiro As CC_ID, CC.Endereco_Cobranca As CC_Endereco, CC.Numero_Cobranca As CC_Numero, CC.Complemento_Cobranca As CC_Complemento,"
        " CC.Bairro_Cobranca As CC_Bairro, CC.CEP_Cobranca As CC_CEP, MCC.Nome_Municipio As CC_Municipio, ECC.Sigla_Estado As CC_Estado,"
        " ST.Razao_Social As ST_Razao_Social, ST.CNPJ_CPF As ST_CNPJ_CPF, ST.Tipo_de_Pessoa As ST_Tipo_de_Pessoa, ST.Endereco As ST_Endereco,"
        " ST.Numero As ST_Numero, ST.Complemento As ST_Complemento, ST.Bairro As ST_Bairro, ST.CEP As ST_CEP, MST.Nome_Municipio As ST_Municipio,"
        " EST.Sigla_Estado As ST_Estado,"
        " CT.ID_Terceiro As CT_ID, CT.Endereco_Cobranca As CT_Endereco, CT.Numero_Cobranca As CT_Numero, CT.Complemento_Cobranca As CT_Complemento,"
        " CT.Bairro_Cobranca As CT_Bairro, CT.CEP_Cobranca As CT_CEP, MCT.Nome_Municipio As CT_Municipio, ECT.Sigla_Estado As CT_Estado");
}

QString Juncoes_do_Titulo()
{
    return QStringLiteral(
        " Inner Join FI_Instrucao_Bancaria IB On IB.ID_Instrucao_Bancaria = BI.ID_Instrucao_Bancaria"
        " Inner Join FI_Tipo_Instrucao_Bancaria TIB On TIB.ID_Tipo_Instrucao_Bancaria = IB.ID_Tipo_Instrucao_Bancaria"
        " Inner Join FI_Conta C On C.ID_Empresa = B.ID_Empresa And C.ID_Conta = B.ID_Conta"
        " Inner Join FI_Titulo T On T.ID_Titulo = BI.ID_Titulo"
        " Inner Join PG_Terceiro ST On ST.ID_Terceiro = T.ID_Terceiro"
        " Left Outer Join PG_Terceiro SC On SC.ID_Terceiro = T.ID_Terceiro_Cobranca"
        " Left Outer Join PG_Terceiro_Cobranca CC On CC.ID_Terceiro = SC.ID_Terceiro"
        " Left Outer Join PG_Terceiro_Cobranca CT On CT.ID_Terceiro = ST.ID_Terceiro"
        " Left Outer Join PG_Municipio MSC On MSC.ID_Pais = SC.ID_Pais And MSC.Codigo_Estado = SC.Codigo_Estado And MSC.ID_Municipio = SC.ID_Municipio"
        " Left Outer Join PG_Estado ESC On ESC.ID_Pais = SC.ID_Pais And ESC.Codigo_Estado = SC.Codigo_Estado"
        " Left Outer Join PG_Municipio MCC On MCC.ID_Pais = CC.ID_Pais_Cobranca And MCC.Codigo_Estado = CC.Codigo_Estado_Cobranca"
        " And MCC.ID_Municipio = CC.ID_Municipio_Cobranca"
        " Left Outer Join PG_Estado ECC On ECC.ID_Pais = CC.ID_Pais_Cobranca And ECC.Codigo_Estado = CC.Codigo_Estado_Cobranca"
        " Left Outer Join PG_Municipio MST On MST.ID_Pais = ST.ID_Pais And MST.Codigo_Estado = ST.Codigo_Estado And MST.ID_Municipio = ST.ID_Municipio"
        " Left Outer Join PG_Estado EST On EST.ID_Pais = ST.ID_Pais And EST.Codigo_Estado = ST.Codigo_Estado"
        " Left Outer Join PG_Municipio MCT On MCT.ID_Pais = CT.ID_Pais_Cobranca And MCT.Codigo_Estado = CT.Codigo_Estado_Cobranca"
        " And MCT.ID_Municipio = CT.ID_Municipio_Cobranca"
        " Left Outer Join PG_Estado ECT On ECT.ID_Pais = CT.ID_Pais_Cobranca And ECT.Codigo_Estado = CT.Codigo_Estado_Cobranca");
}

} // namespace

QString Sentenca_Dados_do_Bordero(int ID_Bordero, bool Instrucao_Avulsa)
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    if (Instrucao_Avulsa)
        // No messages, batch instructions, credit account, title company or NF-e key here.
        return QStringLiteral("Select B.ID_Bordero_Instrucao_Avulsa, B.ID_Status_Bordero_Instr_Avulsa, B.Data_Inclusao,"
                              " B.ID_Empresa As ID_Empresa_Bordero, B.ID_Conta As ID_Conta_Bordero,")
               + Colunas_do_Titulo()
               + QStringLiteral(" From FI_Bordero_Instrucao_Avulsa B"
                                " Inner Join FI_Bordero_Instrucao_Avulsa_Item BI On BI.ID_Bordero_Instrucao_Avulsa = B.ID_Bordero_Instrucao_Avulsa")
               + Juncoes_do_Titulo()
               + QStringLiteral(" Where B.ID_Bordero_Instrucao_Avulsa = %1 And B.ID_Empresa = %2 And B.ID_Status_Bordero_Instr_Avulsa In (1, 2)"
                                " Order By BI.ID_Bordero_Instrucao_Avulsa_Item")
                     .arg(ID_Bordero)
                     .arg(empresa);
    return QStringLiteral(
               "Select B.ID_Bordero, B.ID_Status_Bordero, B.Data_Inclusao, B.ID_Especie_Banco_Layout, B.ID_Empresa As ID_Empresa_Bordero,"
               " B.ID_Conta As ID_Conta_Bordero, B.ID_Especie_Titulo As ID_Especie_Titulo_Bordero, B.Bordero_Mensagem_01, B.Bordero_Mensagem_02,"
               " B.Bordero_Mensagem_03, B.Bordero_Mensagem_04, B.Primeira_Instrucao_de_Cobranca, B.Segunda_Instrucao_de_Cobranca,"
               " B.Conta_para_Credito_Banco, B.Conta_para_Credito_Agencia, B.Conta_para_Credito_Numero, B.Conta_para_Credito_DV,")
           + Colunas_do_Titulo()
           + QStringLiteral(
               ", E.Razao_Social_Empresa As Razao_Social_Empresa_do_Titulo, E.CNPJ_Empresa As CNPJ_Empresa_do_Titulo,"
               " E.Endereco_Empresa As Endereco_Empresa_do_Titulo, E.Numero_Empresa As Numero_Empresa_do_Titulo,"
               " E.Complemento_Empresa As Complemento_Empresa_do_Titulo, E.Bairro_Empresa As Bairro_Empresa_do_Titulo,"
               " E.CEP_Empresa As CEP_Empresa_do_Titulo, ME.Nome_Municipio As Municipio_Empresa_do_Titulo, EE.Sigla_Estado As Estado_Empresa_do_Titulo,"
               " N.Chave_Acesso_NFE"
               " From FI_Bordero B"
               " Inner Join FI_Bordero_Item BI On BI.ID_Bordero = B.ID_Bordero And BI.ID_Empresa = B.ID_Empresa")
           + Juncoes_do_Titulo()
           + QStringLiteral(
               " Left Outer Join PG_Empresa E On E.ID_Empresa = T.ID_Empresa"
               " Left Outer Join PG_Municipio ME On ME.ID_Pais = E.ID_Pais And ME.Codigo_Estado = E.Codigo_Estado And ME.ID_Municipio = E.ID_Municipio"
               " Left Outer Join PG_Estado EE On EE.ID_Pais = E.ID_Pais And EE.Codigo_Estado = E.Codigo_Estado"
               " Left Outer Join FA_Nota_Fiscal N On N.ID_Empresa = T.ID_Empresa And N.ID_Terceiro = T.ID_Terceiro"
               " And N.ID_Nota_Fiscal = T.Numero_Documento And N.Data_Emissao_NF_Fat = T.Data_Emissao"
               " Where B.ID_Bordero = %1 And B.ID_Empresa = %2 And B.ID_Status_Bordero In (1, 2)"
               " Order By BI.ID_Bordero_Item")
                 .arg(ID_Bordero)
                 .arg(empresa);
}

namespace {

// Street, then ", " and the number when there is one, trailing blanks off (the street's too).
QString endereco(const QString &rua, const QString &numero)
{
    const QString sem_brancos = Remover_Espacos_a_Direita(rua);
    return numero.trimmed().isEmpty() ? sem_brancos : sem_brancos + QStringLiteral(", ") + numero.trimmed();
}

// The payer's columns from the reply's prefixed ones ("SC_" collection, "ST_" own, "CC_"/"CT_"
// their billing addresses), and the guarantor's from the own third party.
TLinha_Bordero Linha_do_Item(const QDomElement &item)
{
    TLinha_Bordero l;
    for (QDomElement c = item.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        l.definir(c.tagName(), c.text());
    const bool cobranca = !vazio(l.texto(QStringLiteral("SC_ID")));
    const QString pagador = cobranca ? QStringLiteral("SC_") : QStringLiteral("ST_");
    const QString faturamento = cobranca ? QStringLiteral("CC_") : QStringLiteral("CT_");
    const bool com_faturamento = !vazio(l.texto(faturamento + QStringLiteral("ID")));
    for (const char *proprio : {"Razao_Social", "CNPJ_CPF", "Tipo_de_Pessoa"})
        l.definir(QString::fromLatin1(proprio), l.valor(pagador + QString::fromLatin1(proprio)));
    const QString origem = com_faturamento ? faturamento : pagador;
    for (const char *endereco_col : {"Complemento", "Bairro", "CEP", "Municipio", "Estado"})
        l.definir(QString::fromLatin1(endereco_col), l.valor(origem + QString::fromLatin1(endereco_col)));
    l.definir(QStringLiteral("Endereco"), endereco(l.texto(origem + QStringLiteral("Endereco")), l.texto(origem + QStringLiteral("Numero"))));
    for (const char *sacador : {"Razao_Social", "CNPJ_CPF", "Tipo_de_Pessoa", "Endereco", "Numero", "Complemento", "Bairro", "CEP", "Municipio", "Estado"})
        l.definir(QString::fromLatin1(sacador) + QStringLiteral("_Sacador"), l.valor(QStringLiteral("ST_") + QString::fromLatin1(sacador)));
    return l;
}

} // namespace

std::vector<TLinha_Bordero> Buscar_Dados_do_Bordero(int ID_Bordero, TFiltro_Banco Filtro, bool Instrucao_Avulsa)
{
    QDomDocument xml;
    xml.setContent(Select_Generico_XML(Sentenca_Dados_do_Bordero(ID_Bordero, Instrucao_Avulsa), QStringLiteral("select_generico_sfi"), QStringLiteral("SFI_COM")));
    std::vector<TLinha_Bordero> linhas;
    for (QDomElement item = xml.documentElement().firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        TLinha_Bordero l = Linha_do_Item(item);
        if (Filtro != TFiltro_Banco::Todos) {
            // A null or empty line is not of the account's bank.
            const QString linha = l.texto(QStringLiteral("Codigo_de_Barras_CPagar"));
            const bool mesmo = !linha.isEmpty() && linha.left(3) == Completar_Zeros_Esquerda(l.texto(QStringLiteral("Numero_Registro_Banco")).trimmed(), 3);
            if (mesmo != (Filtro == TFiltro_Banco::Mesmo_Banco))
                continue;
        }
        linhas.push_back(std::move(l));
    }
    return linhas;
}
