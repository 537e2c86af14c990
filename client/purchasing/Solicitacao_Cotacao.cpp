/*
 * Asks the server for a quotation, then turns the reply into e-mailed letters, a printout or both.
 * Enviar_Solicitacao_Cotacao drives it: it sends the command, checks the reply, asks the user
 * whether only to print, and walks the suppliers of the matching quotation. Suppliers without an
 * address are collected by name during that walk, and the printing waits until it has ended. The
 * telephone data read on the way serves both the letter and the printout.
 */
#include "client/purchasing/Solicitacao_Cotacao.h"

#include "client/purchasing/UrptCO_Emissao_Solicitacao_Cotacao.h"
#include "client/shell/EMail.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"

#include <QDomDocument>

#include <optional>
#include <stdexcept>

namespace {

// Used for the request's root and quoted in the error texts, so both name the same command.
const QString Comando = QStringLiteral("retornar_solicitacao_cotacao");

// A child the letter cannot do without; its absence stops the routine before anything
// more is sent.
QDomElement filho(const QDomElement &pai, const QString &nome)
{
    const QDomElement e = pai.firstChildElement(nome);
    if (e.isNull())
        throw std::runtime_error(QStringLiteral("A resposta de \"%1\" não traz o elemento \"%2\" em \"%3\".")
                                     .arg(Comando, nome, pai.tagName())
                                     .toStdString());
    return e;
}

// The fields follow the column order of the select in lerTelefone, which fills them by position.
struct Telefone {
    QString ddd, numero, dddFax, fax;
};

// The company's own telephone and fax (its row among the third parties).
std::optional<Telefone> lerTelefone()
{
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_Geral(
        QStringLiteral("Select T.DDD_Comercial, T.Telefone_Comercial, T.DDD_Fax, T.Telefone_FAX"
                       "  From PG_Terceiro T, PG_Empresa E  Where E.ID_Empresa = %1    and T.ID_Empresa = E.ID_Empresa"
                       "    and T.CNPJ_CPF = E.CNPJ_Empresa")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    // Without a row the letter and the printout simply leave out the telephone and fax lines.
    if (linha.isEmpty())
        return std::nullopt;
    return Telefone{linha.value(0), linha.value(1), linha.value(2), linha.value(3)};
}

// Values from the registers go into the letter as HTML text, so a "<" or "&" in a
// description shows as typed instead of breaking the table.
QString html(const QString &texto)
{
    return texto.toHtmlEscaped();
}

// Goes through a number and back, so the letter shows three decimals and at least one integer
// digit whatever form the reply used. The result is formatted here from a number, which is why
// carta does not escape it.
QString quantidade(const QString &texto)
{
    return vx::formatFloat(QStringLiteral("#,##0.000"), Converter_Texto_em_Valor(texto)).trimmed();
}

// Builds the whole letter as one string: heading, a table with one row per item of the quotation,
// signature and, when known, the telephones. It depends on the quotation and not on the supplier,
// so suppliers of one quotation get the same text.
QString carta(const QDomElement &cotacao, const std::optional<Telefone> &telefone)
{
    const QString espaco = QStringLiteral("<b>&nbsp;</b><b>&nbsp;</b>");
    QString t = QStringLiteral("<html><head><body></body><br><b><center>") + html(frmMain->Nome_Empresa_Atual)
                + QStringLiteral("</center></b>") + QStringLiteral("<br>") + espaco
                + QStringLiteral("<br><b><center>PREZADOS SENHORES:</center></b>")
                + QStringLiteral("<br><b><center>Solicitamos informar condições gerais de fornecimento</center></b>")
                + QStringLiteral("<br><b><center>para os materiais abaixo relacionados:</center></b>") + espaco
                + QStringLiteral("<br><br><table border>") + QStringLiteral("<tr>")
                + QStringLiteral("<td><b>Descricao</b></td>") + QStringLiteral("<td><b>Quantidade</b></td>")
                + QStringLiteral("<td><b>Uni</b></td>") + QStringLiteral("</tr>");
    // A quotation without items still gives a letter, with only the table's heading row; an item
    // lacking one of its three elements throws from filho.
    for (QDomElement item = cotacao.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item"))) {
        t += QStringLiteral("<tr>") + QStringLiteral("<td><b>")
             + html(filho(item, QStringLiteral("descricao_produto")).text().trimmed()) + QStringLiteral("</b></td>")
             + QStringLiteral("<td><b><right>") + quantidade(filho(item, QStringLiteral("quantidade_cotacao_item")).text())
             + QStringLiteral("</right></b></td>") + QStringLiteral("<td><b>")
             + html(filho(item, QStringLiteral("codigo_unidade")).text().trimmed()) + QStringLiteral("</b></td>")
             + QStringLiteral("</tr>");
    }
    t += QStringLiteral("</table>") + espaco + QStringLiteral("<br><b>Atenciosamente,</b>") + espaco
         + QStringLiteral("<br><b>") + html(frmMain->Nome_Entidade_Atual) + QStringLiteral("</b>");
    if (telefone)
        t += QStringLiteral("<br><b>Fone: &nbsp;(") + html(telefone->ddd) + QStringLiteral(")") + html(telefone->numero)
             + QStringLiteral("</b>") + QStringLiteral("<br><b>Fax: &nbsp;(") + html(telefone->dddFax)
             + QStringLiteral(")") + html(telefone->fax) + QStringLiteral("</b>");
    return t + espaco + QStringLiteral("</body>") + QStringLiteral("</head>") + QStringLiteral("</html>");
}

// Prints the quotation once, for all suppliers together. The items and the two labels are filled
// before the form is prepared and shown.
void imprimir(int ID_Cotacao, const std::optional<Telefone> &telefone)
{
    TfrmCO_Emissao_Solicitacao_Cotacao_Report form(frmMain);
    Mostrar_Mensagem_Aguarde();
    try {
        form.Seleciona_Itens_Cotacao(ID_Cotacao);
        form.lbNome_Empresa->setText(frmMain->Nome_Empresa_Atual);
        QString dados = QStringLiteral("\n\nAtenciosamente, \n\n") + frmMain->Nome_Entidade_Atual;
        if (telefone)
            dados += QStringLiteral("\nFone: (") + telefone->ddd + QStringLiteral(") ") + telefone->numero
                     + QStringLiteral("\nFax: (") + telefone->dddFax + QStringLiteral(") ") + telefone->fax
                     + QStringLiteral(" ");
        form.lbDados_Solicitante->setText(dados);
        form.Preparar();
    } catch (...) {
        Esconder_Mensagem_Aguarde();
        throw;
    }
    // Hidden before the preview opens, because from here on it is the user who is being waited
    // for.
    Esconder_Mensagem_Aguarde();
    form.Visualizar();
}

} // namespace

void Enviar_Solicitacao_Cotacao(int ID_Cotacao)
{
    // An id below 1 is refused before anything is sent to the server.
    if (ID_Cotacao < 1) {
        vx::information(QStringLiteral("Cotação não informada!"));
        return;
    }

    QDomDocument comando;
    Criar_Raiz_XML(comando, Comando);
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_resp_inclusao"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_cotacao"), QString::number(ID_Cotacao));
    // The reply is kept apart from Resultado_XML: the question below runs a message loop,
    // during which the main window may reload the shared document.
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCO, comando);
    // The order of these checks matters: an empty reply ends the routine silently, a text that is
    // not XML throws, and only a readable document is asked whether the command was accepted.
    if (resposta.Texto.isEmpty())
        return;
    const QDomDocument &xml = resposta.Xml;
    if (xml.documentElement().isNull())
        throw std::runtime_error(QStringLiteral("A resposta de \"%1\" não é um XML válido.").arg(Comando).toStdString());
    if (!resposta.Aceito()) {
        vx::warning(resposta.Recusa);
        return;
    }

    const bool apenasImprimir = vx::confirm(QStringLiteral("Deseja apenas imprimir a solicitação de cotação?"));

    // Declared outside the loops because the printing at the end uses the last reading; it stays
    // empty if no supplier was visited.
    std::optional<Telefone> telefone;
    QString semEMail;
    const QDomNodeList cotacoes = xml.elementsByTagName(QStringLiteral("cotacao"));
    for (int i = 0; i < cotacoes.size(); ++i) {
        const QDomElement cotacao = cotacoes.item(i).toElement();
        // Quotations with another id in the reply are passed over, so their suppliers receive
        // nothing.
        if (vx::strToInt(filho(cotacao, QStringLiteral("id_cotacao")).text().trimmed()) != ID_Cotacao)
            continue;
        for (QDomElement fornecedor = cotacao.firstChildElement(QStringLiteral("fornecedor")); !fornecedor.isNull();
             fornecedor = fornecedor.nextSiblingElement(QStringLiteral("fornecedor"))) {
            telefone = lerTelefone();
            const QString texto = carta(cotacao, telefone);
            const QString endereco = filho(fornecedor, QStringLiteral("email")).text().trimmed();
            // A supplier with an address leaves here even when the user chose only to print, so
            // the list below names just those without one.
            if (!endereco.isEmpty()) {
                if (!apenasImprimir)
                    Enviar_EMail_Externo(endereco, QStringLiteral("Solicitação Cotação"), texto, true);
                continue;
            }
            // The heading is written with the first name only, which lets an empty text mean that
            // no supplier lacks an address.
            if (semEMail.isEmpty())
                semEMail = QStringLiteral("Não existe e-mail cadastrado para os seguintes fornecedores: \r\n\r\n");
            semEMail += QStringLiteral("- ") + filho(fornecedor, QStringLiteral("razao_social")).text()
                        + QStringLiteral("\r\n");
        }
    }

    if (!semEMail.isEmpty())
        vx::information(semEMail + QStringLiteral("\r\n") + QStringLiteral("Neste caso a solicitação será impressa!"));
    // With three suppliers, one of them without an address, and "No" to the question, two letters
    // go out and one printout follows. With "Yes" no letter goes out and the printout is made
    // regardless of addresses.
    if (apenasImprimir || !semEMail.isEmpty())
        imprimir(ID_Cotacao, telefone);
}
