#pragma once
// E-mail: the client sends none itself. It hands the server "email_sender" (users of the
// system, by login) and "email_sender_externo" (outside addresses), the latter giving back the
// server's reply; the lookups that turn users into addresses; and the Base64 form of an attachment.

#include "client/shell/Select_Generico.h"
#include "client/shell/XML_Comandos.h"

#include <QString>
#include <QStringList>

class QWidget;

// "email_sender". Envio_Forcado travels as -1 / 0.
void Enviar_EMail(const QString &Para, const QString &Copia, const QString &Copia_Oculta, const QString &Assunto,
                  const QString &Corpo, bool Envio_Forcado);
// "email_sender_externo" without attachment, from the current user; the reply as read.
Resposta_Comando Enviar_EMail_Externo(const QString &Endereco, const QString &Assunto, const QString &Corpo, bool Formato_HTML);
// One message per user id (decimal texts): to his outside address when he has one, else to
// his login, else none. An id that is not a number throws vx::ConvertError.
void Enviar_EMail_Entidades(const QString &Assunto, const QString &Corpo, bool Envio_Forcado, bool Formato_HTML,
                            const QStringList &IDs);

// Lookups by generic select; a missing user or any failure gives "" (or 0), never an error.
QString Retornar_Login_Entidade(int ID_Entidade);
QString Retornar_EMail_Externo_Entidade(int ID_Entidade);
int Retornar_ID_Entidade_do_Login(const QString &Login);
// Logins separated by ';' to the ids of those that exist, in order.
Vetor_Dinamico_Padrao Converter_Logins_em_IDs_Entidade(const QString &Lista);

// The whole file as standard Base64 in lines of 76 characters joined by CR LF. A file that
// cannot be read throws std::runtime_error naming it.
QString Converter_Arquivo_em_Base64(const QString &Nome_Arquivo);

// A report saved as a PDF in the system folder's "Temporários" (created with its parents) for
// the mails that carry it; the file is deleted when the attachment goes, whatever happened.
// Characters a file name cannot hold become "_" (a trade name "A/B" would name a folder).
namespace vx::report {
class Report;
}
struct Resposta_Comando;
class TAnexo_PDF {
public:
    TAnexo_PDF(vx::report::Report &Relatorio, const QString &Nome_Arquivo);
    ~TAnexo_PDF();
    TAnexo_PDF(const TAnexo_PDF &) = delete;
    TAnexo_PDF &operator=(const TAnexo_PDF &) = delete;
    static QString Nome_Valido(const QString &Nome_Arquivo);
    QString Nome;    // the file's name, as the mail names the attachment
    QString Caminho; // where it lies meanwhile
    QString Base64;  // Converter_Arquivo_em_Base64 of it
};
// "email_sender_externo" from the current user with the attachment; the reply as read.
Resposta_Comando Enviar_EMail_Externo_Anexo(const QString &Endereco, const QString &Assunto, const QString &Corpo,
                                            const TAnexo_PDF &Anexo);

// A notice the user writes in the compose dialog (TfrmPG_Envio_EMail, opened by name) before
// anything is sent: the draft goes in, what he wrote comes back.
struct TEMail_Rascunho {
    QString Corpo;
    QString Assunto;
    QString Para_Nomes;  // shown in the "To" box, which he cannot change
    QString Para_Logins; // the logins behind it
    QString Com_Copia;   // logins of the "Cc" box
    bool Assunto_Fixo = false;        // the subject cannot be changed
    bool Corpo_Fixo = false;          // the body cannot be changed either
    bool Mais_Destinatarios = false;  // "Para ->" stays enabled to add recipients
    bool Sem_Cancelar = false;        // "Cancelar" disabled: the notice is meant to go
    QString Quebra = QStringLiteral("\r"); // the notice's line break: shown as one, given back as it
};
struct TEMail_Escrito {
    QString Texto, Assunto, Para, Com_Copia, Copia_Oculta;
    QStringList IDs_Para, IDs_Com_Copia; // users added with "Para ->" and "Cc ->"
    bool Copia_Oculta_Marcada = false;
    // Given up (Cancelar or Esc) when no text came back.
    bool Enviado() const { return !Texto.isEmpty(); }
    // Who receives it: the sender first when he asked for the blind copy, those he added,
    // then the given ones.
    QStringList Destinatarios(const QStringList &Outros) const;
};
TEMail_Escrito Escrever_EMail(QWidget *Dono, const TEMail_Rascunho &Rascunho);
