#pragma once
// The XML command channel: one sender per server module, each handing one command text to
// the module's server method and returning the reply text unchanged, and the builders most
// commands are assembled with.

#include <QDomDocument>
#include <QString>

// Senders. The command text goes unchanged (no trimming, no declaration added); the reply
// comes back whole, the empty text when the server returned nothing. A failure of the
// connection or the server is thrown (vx::ConnectionError) to the caller.
QString Enviar_Comando_Geral(const QString &Comando);
QString Enviar_Comando_SCE(const QString &Comando);
QString Enviar_Comando_SCO(const QString &Comando);
QString Enviar_Comando_SCQ(const QString &Comando);
QString Enviar_Comando_SCT(const QString &Comando);
QString Enviar_Comando_SFA(const QString &Comando);
QString Enviar_Comando_SFI(const QString &Comando);
QString Enviar_Comando_SLF(const QString &Comando);
QString Enviar_Comando_SPR(const QString &Comando);
QString Enviar_Comando_SPT(const QString &Comando);
QString Enviar_Comando_SVD(const QString &Comando);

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
