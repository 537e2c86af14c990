#pragma once
// The e-mail compose dialog: subject, "To" and "Cc" recipients chosen among the active users,
// a blind copy to the sender and the body. It sends nothing: the opener reads the fields
// back and sends the mail itself.
//
//   TfrmPG_Envio_EMail mail(this);
//   mail.editAssunto_EMail->setText(assunto);
//   mail.Habilitar_Botao_btnMail_Para = true;
//   vx::showModal(mail);
//   if (!mail.Email_Texto.isEmpty()) ... mail.Vetor_E_Mail_Para ...
//
// Opened through the registry, the public fields below are also read from properties of the
// same names when it is shown, and left as properties when it closes.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

class TfrmPG_Envio_EMail : public QDialog {
public:
    explicit TfrmPG_Envio_EMail(QWidget *owner = nullptr);

    // ---- Public fields ----
    QString Email_Texto;
    QString E_Mail_Assunto;
    QString E_Mail_Para;          // logins of the "To" recipients joined by ";"
    QString E_Mail_Com_Copia;     // logins of the "Cc" recipients joined by ";"
    QString E_Mail_Copia_Oculta;  // the sender's login when the blind copy is ticked
    QStringList Vetor_E_Mail_Para;    // user ids chosen with "Para ->"
    QStringList Vetor_Email_ComCopia; // user ids chosen with "Cc ->"
    bool Habilitar_Botao_btnMail_Para = false;

    // ---- Components ----
    QLineEdit *editAssunto_EMail = nullptr;
    QPushButton *btnMail_Para = nullptr;
    QTextEdit *richEMail_Para = nullptr;
    QPushButton *btnMail_Com_Copia = nullptr;
    QTextEdit *richEMail_Com_Copia = nullptr;
    QCheckBox *chek_ComCopiaOculta = nullptr;
    QTextEdit *richObservacao_Finalizado = nullptr;
    QPushButton *btnEnviar = nullptr;
    QPushButton *btnCancelar = nullptr;
    vx::ClientDataSet cdsCA_Entidade{QStringLiteral("cdsCA_Entidade")};
    vx::DataSource ds_CA_Entidade;

    void btnMail_ParaClick();
    void btnMail_Com_CopiaClick();
    // Also run on a dialog never shown, to obtain the outputs without the user.
    void btnEnviarClick();
    void btnCancelarClick();

    void reject() override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows the recipients picker with the active users; its logins and ids come back.
    void Escolher_Destinatarios(const QString &Titulo, QString &Logins, QStringList &IDs, QTextEdit *Caixa);
};
