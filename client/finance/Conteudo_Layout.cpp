#include "client/finance/Conteudo_Layout.h"

#include "client/shell/Rotinas_Texto.h"

#include "platform/format/Format.h"

#include <QDate>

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
