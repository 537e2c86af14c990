/*
 * Builds XML commands, sends them to the application server through the main window's connection
 * and turns the reply into an outcome the caller can show. A command is either a QDomDocument,
 * started by its root and filled with elements, or plain text joined from escaped pieces. Both end
 * in the text form of Executar_Comando, which calls the given sender, parses the reply and
 * extracts any rejection. The display functions then decide success from the reply text, not from
 * the parsed XML.
 */
#include "client/shell/XML_Comandos.h"

#include "client/shell/UfrmMain.h"

#include "platform/connection/AppServerConnection.h"
#include "platform/widgets/Dialogs.h"

#include <QTextStream>

namespace {

QString executar(const char *metodo, const QString &comando)
{
    // The window is tested before its connection, so a call made before either exists ends in a
    // ConnectionError instead of a null dereference.
    if (!frmMain || !frmMain->Conexao())
        throw vx::ConnectionError(QStringLiteral("Não há conexão com o Servidor DataSnap."));
    return frmMain->Conexao()->executeMethod(QLatin1String(metodo), comando);
}

QString nomeElemento(const QString &nome, bool minusculas)
{
    const QString n = nome.trimmed();
    return minusculas ? n.toLower() : n;
}

} // namespace

QString Enviar_Comando_Geral(const QString &Comando) { return executar("Executar_Geral_COM", Comando); }
QString Enviar_Comando_SCE(const QString &Comando) { return executar("Executar_SCE_COM", Comando); }
// Calls the same server method as Enviar_Comando_SCE, but the reply comes back as a stream that
// the caller owns.
std::unique_ptr<vx::MethodStream> Enviar_Comando_SCE_em_Partes(const QString &Comando)
{
    if (!frmMain || !frmMain->Conexao())
        throw vx::ConnectionError(QStringLiteral("Não há conexão com o Servidor DataSnap."));
    return frmMain->Conexao()->executeMethodStream(QStringLiteral("Executar_SCE_COM"), Comando);
}
QString Enviar_Comando_SCO(const QString &Comando) { return executar("Executar_SCO_COM", Comando); }
QString Enviar_Comando_SCQ(const QString &Comando) { return executar("Executar_SCQ_COM", Comando); }
QString Enviar_Comando_SCT(const QString &Comando) { return executar("Executar_SCT_COM", Comando); }
QString Enviar_Comando_SFA(const QString &Comando) { return executar("Executar_SFA_COM", Comando); }
QString Enviar_Comando_SFI(const QString &Comando) { return executar("Executar_SFI_COM", Comando); }
QString Enviar_Comando_SLF(const QString &Comando) { return executar("Executar_SLF_COM", Comando); }
QString Enviar_Comando_SPR(const QString &Comando) { return executar("Executar_SPR_COM", Comando); }
QString Enviar_Comando_SPT(const QString &Comando) { return executar("Executar_SPT_COM", Comando); }
QString Enviar_Comando_SVD(const QString &Comando) { return executar("Executar_SVD_COM", Comando); }

// Replaces the document's content by parsing a one-element text. Atributos is inserted unescaped,
// so it must already be well-formed attribute text. With Minusculas, " Pedido " gives the root
// pedido.
void Criar_Raiz_XML(QDomDocument &Documento, const QString &Nome, const QString &Atributos, bool Minusculas)
{
    QString texto = QLatin1Char('<') + nomeElemento(Nome, Minusculas);
    if (!Atributos.trimmed().isEmpty())
        texto += QLatin1Char(' ') + Atributos;
    texto += QStringLiteral("/>");
    Documento.setContent(texto);
}

// Appends under the root, so the root must exist first. No returns a handle to the element now in
// the document, through which the caller can add children; blank text leaves the element empty.
void Adicionar_Elemento_XML(QDomDocument &Documento, QDomElement &No, const QString &Nome, const QString &Texto,
                            bool Minusculas)
{
    No = Documento.createElement(nomeElemento(Nome, Minusculas));
    const QString valor = Texto.trimmed();
    if (!valor.isEmpty())
        No.appendChild(Documento.createTextNode(valor));
    Documento.documentElement().appendChild(No);
}

void Adicionar_Elemento_XML(QDomDocument &Documento, const QString &Nome, const QString &Texto, bool Minusculas)
{
    QDomElement no;
    Adicionar_Elemento_XML(Documento, no, Nome, Texto, Minusculas);
}

void Anexar_Documento_XML(QDomDocument &Destino, const QDomDocument &Origem)
{
    // A node belongs to its own document, so a deep copy is imported and Origem stays unchanged.
    Destino.documentElement().appendChild(Destino.importNode(Origem.documentElement(), true));
}

QString Texto_Comando_XML(const QDomDocument &Documento)
{
    QString texto;
    QTextStream out(&texto);
    // Saving from the root leaves out anything before it, such as an XML declaration, and -1 adds
    // no line breaks or indentation.
    Documento.documentElement().save(out, -1);
    return texto;
}

bool Carregar_XML(QDomDocument &Documento, const QString &Resposta)
{
    Documento.clear();
    if (Documento.setContent(Resposta))
        return true;
    // A failed parse leaves an empty document, so later lookups find nothing rather than stale or
    // partial content.
    Documento.clear();
    return false;
}

Resposta_Comando Executar_Comando(QString (*Enviar)(const QString &), const QDomDocument &Comando)
{
    return Executar_Comando(Enviar, Texto_Comando_XML(Comando));
}

QString Elemento_Comando(const char *Nome, qint64 Valor)
{
    return Elemento_Comando(Nome, QString::number(Valor));
}

QString Elemento_Comando(const char *Nome, const QString &Texto)
{
    // Both values are substituted in one pass, so a "%1" inside Texto stays literal. Texto is
    // escaped but not trimmed, while Nome is written as given.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(Nome), Texto.toHtmlEscaped());
}

Resposta_Comando Executar_Comando(QString (*Enviar)(const QString &), const QString &Texto)
{
    Resposta_Comando resposta;
    resposta.Texto = Enviar(Texto);
    Carregar_XML(resposta.Xml, resposta.Texto);
    // A reply that is not XML yields an empty Recusa; its raw text remains in Texto for display.
    resposta.Recusa = Mensagem_Rejeicao(resposta.Xml);
    return resposta;
}

// Returns true only for a blank reply, which means acceptance. Any other text is shown, preferring
// the extracted rejection, and gives false.
bool Mostrar_Recusa_Comando(const Resposta_Comando &Resposta)
{
    if (Resposta.Texto.trimmed().isEmpty())
        return true;
    vx::information(Resposta.Recusa.isEmpty() ? Resposta.Texto : Resposta.Recusa);
    return false;
}

bool Mostrar_Resultado_Comando(const Resposta_Comando &Resposta, const QString &Sucesso)
{
    // Stored before the outcome is tested, so the main window holds the reply's XML after a
    // refusal too.
    frmMain->Resultado_XML = Resposta.Xml;
    if (!Mostrar_Recusa_Comando(Resposta))
        return false;
    vx::information(Sucesso);
    return true;
}

bool Resposta_Comando::Sinal(const char *Nome) const
{
    // Looks only at direct children of the root. A missing element reads as empty text and gives
    // false, as does a lowercase "s".
    return Xml.documentElement().firstChildElement(QString::fromLatin1(Nome)).text().trimmed() == QLatin1String("S");
}

QString Mensagem_Rejeicao(const QDomDocument &Resposta)
{
    // Searches at any depth and skips blank entries: if the first is empty and the second says
    // "Lote bloqueado", the second is returned.
    const QDomNodeList recusas = Resposta.elementsByTagName(QStringLiteral("mensagem_rejeicao"));
    for (int i = 0; i < recusas.size(); ++i) {
        const QString texto = recusas.item(i).toElement().text().trimmed();
        if (!texto.isEmpty())
            return texto;
    }
    return {};
}
