#pragma once
// The e-mail compose dialog ("TfrmPG_Envio_EMail", opened through the registry) as the
// notices of the workflows use it: the opener presets subject, recipient text and body, the
// user writes on and sends (or cancels), and the opener delivers what came back.
//
//   const TEMail_Escrito escrito = Escrever_EMail(this, {assunto, para, corpo});
//   if (escrito.Enviado())
//       Enviar_EMail_Entidades(escrito.Assunto, escrito.Texto, false, false, escrito.Destinatarios({comprador}));

#include <QString>
#include <QStringList>

class QWidget;

struct TEMail_Dialogo {
    QString Assunto;                    // the subject box, read-only for the user
    QString Para;                       // the recipient box text, read-only for the user
    QString Corpo;                      // the body box
    bool Corpo_Habilitado = true;       // false: the body is fixed (also preset as Email_Texto)
    QString E_Mail_Para;                // the logins of the fixed recipient
    bool Botao_Para_Habilitado = true;  // "Para ->" adds recipients
};

struct TEMail_Escrito {
    QString Texto; // the body as sent, its line breaks CR LF
    QString Assunto;
    QString Para;
    QString Com_Copia;
    QString Copia_Oculta;
    QStringList IDs_Para;
    QStringList IDs_Com_Copia;
    bool Copia_Oculta_Marcada = false;

    // The user sent it (the dialog's Send fills the text; its Cancel empties every text).
    bool Enviado() const;
    // The users it goes to: the sender when the blind copy is ticked, "Para", "Cc", then Demais.
    QStringList Destinatarios(const QStringList &Demais) const;
};

TEMail_Escrito Escrever_EMail(QWidget *Dono, const TEMail_Dialogo &Dialogo);

// Line breaks as the mails carry them: CR LF, whatever the text had (LF, CR or CR LF).
QString Quebras_CRLF(const QString &Texto);
