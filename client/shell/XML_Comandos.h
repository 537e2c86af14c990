#pragma once
// The XML command channel: one sender per server module, each handing one command text to
// the module's server method and returning the reply text unchanged, and the builders most
// commands are assembled with.

#include <QDomDocument>
#include <QString>

#include <memory>

namespace vx {
class MethodStream;
}

// Senders. The command text goes unchanged (no trimming, no declaration added); the reply
// comes back whole, the empty text when the server returned nothing. A failure of the
// connection or the server is thrown (vx::ConnectionError) to the caller.
QString Enviar_Comando_Geral(const QString &Comando);
QString Enviar_Comando_SCE(const QString &Comando);
// The same command, its reply taken as it arrives (a large one comes in pieces).
std::unique_ptr<vx::MethodStream> Enviar_Comando_SCE_em_Partes(const QString &Comando);
QString Enviar_Comando_SCO(const QString &Comando);
QString Enviar_Comando_SCQ(const QString &Comando);
QString Enviar_Comando_SCT(const QString &Comando);
QString Enviar_Comando_SFA(const QString &Comando);
QString Enviar_Comando_SFI(const QString &Comando);
QString Enviar_Comando_SLF(const QString &Comando);
QString Enviar_Comando_SPR(const QString &Comando);
QString Enviar_Comando_SPT(const QString &Comando);
QString Enviar_Comando_SVD(const QString &Comando);

// A command's reply as its sender reads it: the reply and the server's refusal, if any.
struct Resposta_Comando {
    QString Texto;    // the reply as it came
    QDomDocument Xml; // without a root element when the reply was empty or unreadable
    QString Recusa;   // the server's refusal text; empty when the command was accepted
    bool Aceito() const { return Recusa.isEmpty(); }
    // A flag of the reply: the root's child of that name holds "S" (a missing one is not set).
    bool Sinal(const char *Nome) const;
};

// Sends the command through the sender of its module (Enviar_Comando_Geral, ...), reads the
// reply and finds the refusal in it. Showing the refusal is the caller's: the texts and the
// kind of message differ. A failure of the connection is thrown as by the sender.
Resposta_Comando Executar_Comando(QString (*Enviar)(const QString &), const QDomDocument &Comando);
// The same for a command the window writes as literal text (its elements in a fixed order).
Resposta_Comando Executar_Comando(QString (*Enviar)(const QString &), const QString &Texto);
// A command the server answers with nothing when it succeeds: the reply goes into the main
// window's Resultado_XML; the empty one shows Sucesso and answers true; any other shows the
// server's refusal, or the reply as it came when it holds none, and answers false.
bool Mostrar_Resultado_Comando(const Resposta_Comando &Resposta, const QString &Sucesso);
// The same when success shows nothing: only a refusal (or the unexpected reply) is shown.
bool Mostrar_Recusa_Comando(const Resposta_Comando &Resposta);
// One element of such a text: <Nome>Valor</Nome>, the text escaped.
QString Elemento_Comando(const char *Nome, qint64 Valor);
QString Elemento_Comando(const char *Nome, const QString &Texto);

// The text of the first non-empty "mensagem_rejeicao" of a reply (trimmed), empty when the
// reply carries none.
QString Mensagem_Rejeicao(const QDomDocument &Resposta);

// Loads into Documento one empty element named Nome (trimmed; lower-cased when Minusculas),
// with Atributos after a blank when they are not blank.
void Criar_Raiz_XML(QDomDocument &Documento, const QString &Nome, const QString &Atributos = QString(),
                    bool Minusculas = true);
// Appends to the root an element named Nome (trimmed; lower-cased when Minusculas) holding
// Texto trimmed of blanks; the element is returned in No.
void Adicionar_Elemento_XML(QDomDocument &Documento, QDomElement &No, const QString &Nome,
                            const QString &Texto, bool Minusculas = true);
// The same without the element handed back.
void Adicionar_Elemento_XML(QDomDocument &Documento, const QString &Nome, const QString &Texto,
                            bool Minusculas = true);
// Appends Origem's root element as the last child of Destino's root element.
void Anexar_Documento_XML(QDomDocument &Destino, const QDomDocument &Origem);

// The command text of a document: its root element serialised with no declaration, line
// breaks or indentation.
QString Texto_Comando_XML(const QDomDocument &Documento);

// Loads a reply into a document, replacing its content; a reply that is not well-formed
// XML leaves the document without a root element and answers false.
bool Carregar_XML(QDomDocument &Documento, const QString &Resposta);
