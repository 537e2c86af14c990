/*
 * Produces the declaration in two steps: Montar_XML_Inovar_Auto builds the whole document as one
 * string, and Gravar_XML_Inovar_Auto writes that string line by line. Both rely on the same
 * encoding: the builder names ISO-8859-1 in the XML declaration and replaces what it cannot hold,
 * and the writer opens the file as Latin-1. The namespace is a parameter of the builder, so the
 * settings file is read only by Namespace_Inovar_Auto.
 */
#include "client/accounting/Inovar_Auto_XML.h"

#include "client/shell/Conexao_Cliente.h"

#include "platform/files/IniFile.h"
#include "platform/files/TextFileOutput.h"
#include "platform/format/Encoding.h"
#include "platform/format/Format.h"

#include <QXmlStreamWriter>

const char *const kNamespace_Inovar_Auto_Padrao = "http://www.mdic.gov.br/InovarAuto/AutoDeclaracao";

QString Namespace_Inovar_Auto()
{
    const QString valor = vx::IniFile(TConexao_Cliente::Caminho_Arquivo())
                              .value(QStringLiteral("INOVAR_AUTO"), QStringLiteral("Namespace_Auto_Declaracao"))
                              .trimmed();
    return valor.isEmpty() ? QString::fromLatin1(kNamespace_Inovar_Auto_Padrao) : valor;
}

QString Formatar_Valor_XML(const vx::Decimal &Valor, int Decimais)
{
    if (Valor <= vx::Decimal())
        return QStringLiteral("0");
    // With 2 decimals the mask is "############0.00". It asks for no thousands separator, so the
    // only comma that can appear is the workstation's decimal one, and replacing it is enough.
    return vx::formatFloat(QStringLiteral("############0.") + QString(Decimais, QLatin1Char('0')), Valor).replace(QLatin1Char(','), QLatin1Char('.'));
}

bool Matriz_Inovar_Auto(const QString &CNPJ)
{
    // Expects the 14 digits without punctuation: "11222333000181" gives "0001", while
    // "11.222.333/0001-81" would give "33/0".
    return CNPJ.mid(8, 4) == QLatin1String("0001");
}

namespace {

// Every character beyond Latin-1 (and the C1 controls, which Windows code pages read otherwise)
// as a character reference; the element names are ASCII, so only texts change.
QString Referenciar_Fora_do_Latin1(const QString &Texto)
{
    QString saida;
    saida.reserve(Texto.size());
    // Going through UCS-4 joins surrogate pairs, so a character beyond U+FFFF becomes one
    // reference, not two halves. The sign U+20AC becomes "&#8364;", while U+00E9 stays as it is.
    for (const char32_t c : Texto.toUcs4()) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            saida += QChar(char16_t(c));
        else
            saida += QStringLiteral("&#%1;").arg(quint32(c));
    }
    return saida;
}

} // namespace

QString Montar_XML_Inovar_Auto(bool Retificadora, int Mes, int Ano, const std::vector<Declarante_Inovar_Auto> &Declarantes,
                               const QString &Namespace)
{
    QString corpo;
    QXmlStreamWriter xml(&corpo);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    const auto simNao = [](bool sim) { return sim ? QStringLiteral("true") : QStringLiteral("false"); };
    // The prefix and its xmlns attribute are written as literal names, because given a namespace
    // the stream writer could choose a prefix of its own.
    xml.writeStartElement(QStringLiteral("tns:AutoDeclaracao"));
    xml.writeAttribute(QStringLiteral("xmlns:tns"), Namespace);
    xml.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    xml.writeTextElement(QStringLiteral("tns:retificadora"), simNao(Retificadora));
    for (const Declarante_Inovar_Auto &d : Declarantes) {
        xml.writeStartElement(QStringLiteral("tns:declarante"));
        xml.writeTextElement(QStringLiteral("tns:tipo_declarante"), QStringLiteral("F"));
        xml.writeTextElement(QStringLiteral("tns:razao_social"), d.Razao_Social_Empresa);
        xml.writeTextElement(QStringLiteral("tns:cnpj"), d.CNPJ_Empresa);
        xml.writeTextElement(QStringLiteral("tns:matriz"), simNao(Matriz_Inovar_Auto(d.CNPJ_Empresa)));
        for (const Operacao_Inovar_Auto &o : d.Operacoes) {
            xml.writeStartElement(QStringLiteral("tns:operacao"));
            xml.writeTextElement(QStringLiteral("tns:natureza_operacao"), QStringLiteral("V"));
            xml.writeStartElement(QStringLiteral("tns:empresa"));
            xml.writeTextElement(QStringLiteral("tns:razao_social"), o.Razao_Social_Cliente);
            xml.writeTextElement(QStringLiteral("tns:cnpj"), o.CNPJ_CPF_Cliente);
            xml.writeEndElement();
            xml.writeTextElement(QStringLiteral("tns:mes_ref"), QString::number(Mes));
            xml.writeTextElement(QStringLiteral("tns:ano_ref"), QString::number(Ano));
            xml.writeTextElement(QStringLiteral("tns:vl_total_notas"), Formatar_Valor_XML(o.Valor_Total_Notas_Fiscais, 2));
            xml.writeTextElement(QStringLiteral("tns:vl_parc_dedutivel"), Formatar_Valor_XML(o.Valor_Parcela_Dedutivel, 2));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    // The references are put in after the writer has escaped the texts; done earlier, their "&"
    // would come out as "&amp;". The XML declaration is added by hand because the writer fills a
    // QString and knows nothing of the file's encoding.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n") + Referenciar_Fora_do_Latin1(corpo.trimmed()) + QLatin1Char('\n');
}

void Gravar_XML_Inovar_Auto(const QString &Arquivo, const QString &Documento)
{
    vx::TextFileOutput saida(Arquivo, vx::Charset::Latin1);
    // The document ends in "\n", so the split leaves an empty last piece; it is dropped, or the
    // file would end with an extra blank line.
    QStringList linhas = Documento.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    for (const QString &linha : linhas)
        saida.writeLine(linha);
    saida.commit();
}
