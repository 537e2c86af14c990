/*
 * Collects the subject, recipients, copies and text of an e-mail and hands them back to the
 * opener; the sending itself is not done here. Values come in through properties read when the
 * dialog is shown and go out through properties set in done(), so an opener needs no access to the
 * class. Recipients are chosen in a second dialog fed from the active entities. Confirming copies
 * the entered subject and text into the result fields, while cancelling empties the text fields
 * before they are published.
 */
#include "client/registers/UfrmPG_Envio_EMail.h"

#include "client/registers/UfrmPG_Envio_EMail_Destinatarios.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>

TfrmPG_Envio_EMail::TfrmPG_Envio_EMail(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPG_Envio_EMail"));
    setWindowTitle(QStringLiteral("Envio de E-Mail"));
    // No border icons: the dialog closes through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(640, 520);

    vx::FormBuilder form(this);
    editAssunto_EMail = form.field(QStringLiteral("Assunto do E-Mail"), QStringLiteral("editAssunto_EMail"), new QLineEdit);
    auto para = form.row();
    btnMail_Para = para.button(QStringLiteral("btnMail_Para"), QStringLiteral("Para ->"), [this] { btnMail_ParaClick(); });
    // Stays disabled unless the opener sets Habilitar_Botao_btnMail_Para, which showEvent reads;
    // the copy button has no such condition.
    btnMail_Para->setEnabled(false);
    richEMail_Para = para.add(QStringLiteral("richEMail_Para"), new QTextEdit, QStringLiteral("Para"));
    auto copia = form.row();
    btnMail_Com_Copia =
        copia.button(QStringLiteral("btnMail_Com_Copia"), QStringLiteral("Cc ->"), [this] { btnMail_Com_CopiaClick(); });
    richEMail_Com_Copia = copia.add(QStringLiteral("richEMail_Com_Copia"), new QTextEdit, QStringLiteral("Com Cópia"));
    for (QTextEdit *caixa : {richEMail_Para, richEMail_Com_Copia}) {
        caixa->setAcceptRichText(false);
        caixa->setFixedHeight(48);
    }
    chek_ComCopiaOculta = form.add(QStringLiteral("chek_ComCopiaOculta"), new QCheckBox(QStringLiteral("Cópia Oculta para o Remetente")));
    form.label(QStringLiteral("lblTexto_EMail"), QStringLiteral("Texto do E-Mail"));
    richObservacao_Finalizado = form.add(QStringLiteral("richObservacao_Finalizado"), new QTextEdit, QStringLiteral("Texto do E-Mail"));
    richObservacao_Finalizado->setAcceptRichText(false);
    richObservacao_Finalizado->setFont(QFont(QStringLiteral("Courier New")));
    auto botoes = form.row();
    botoes.stretch();
    btnEnviar = botoes.button(QStringLiteral("btnEnviar"), QStringLiteral("Enviar"), [this] { btnEnviarClick(); });
    btnCancelar = botoes.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { btnCancelarClick(); });
    // Push buttons in a QDialog are auto-default, so Enter in the subject box would press one of
    // them; this turns that off.
    for (QPushButton *b : {btnMail_Para, btnMail_Com_Copia, btnEnviar, btnCancelar})
        b->setAutoDefault(false);

    ds_CA_Entidade.setDataSet(&cdsCA_Entidade);
    // Only entities marked active are loaded, sorted by description; the picker is filled in this
    // same order.
    Abrir_Tabela(cdsCA_Entidade, QStringLiteral("Geral"), QStringLiteral("dspCA_Entidade"),
                 QStringLiteral("Select ID_Entidade, Descricao_Entidade, Login_Entidade  From CA_Entidade  Where Entidade_Ativa = ")
                     + vx::sqlText(QStringLiteral("S")) + QStringLiteral(" Order By Descricao_Entidade"));
    Vetor_E_Mail_Para.clear();
    Vetor_Email_ComCopia.clear();
}

void TfrmPG_Envio_EMail::showEvent(QShowEvent *event)
{
    // Shows caused by the window system, such as restoring the window, carry no new input and are
    // passed straight to the base class.
    if (!event->spontaneous()) {
        // What an opener through the registry set as properties.
        const auto ler = [this](const char *nome, QString &campo) {
            const QVariant v = vx::takeProperty(this, nome);
            // A property that was not set gives an invalid QVariant, and the field then keeps its
            // value; a property set to an empty string does overwrite it.
            if (v.isValid())
                campo = v.toString();
        };
        ler("Email_Texto", Email_Texto);
        ler("E_Mail_Assunto", E_Mail_Assunto);
        ler("E_Mail_Para", E_Mail_Para);
        ler("E_Mail_Com_Copia", E_Mail_Com_Copia);
        vx::takeProperty(this, "Habilitar_Botao_btnMail_Para", Habilitar_Botao_btnMail_Para);
        // A false value leaves the button as it is, so once enabled it remains so for later shows
        // of the same dialog.
        if (Habilitar_Botao_btnMail_Para)
            btnMail_Para->setEnabled(true);
    }
    QDialog::showEvent(event);
}

// Shared by both recipient buttons. The caller passes the login text, the id list and the box that
// belong together, and all three are replaced from the same picker result, so they stay in step.
void TfrmPG_Envio_EMail::Escolher_Destinatarios(const QString &Titulo, QString &Logins, QStringList &IDs, QTextEdit *Caixa)
{
    TfrmPG_Envio_EMail_Destinatarios destinatarios(this);
    destinatarios.setWindowTitle(Titulo);
    // Walks the whole set from the first row and leaves its cursor at the end; each call starts
    // again with first(), so the picker can be opened repeatedly.
    for (cdsCA_Entidade.first(); !cdsCA_Entidade.eof(); cdsCA_Entidade.next())
        destinatarios.Adicionar_Disponivel(cdsCA_Entidade.fieldByName(QStringLiteral("Descricao_Entidade"))->asString(),
                                           cdsCA_Entidade.fieldByName(QStringLiteral("Login_Entidade"))->asString(),
                                           cdsCA_Entidade.fieldByName(QStringLiteral("ID_Entidade"))->asString());
    // Blocks until the picker closes. It is a local object, so its results have to be copied
    // before this method returns.
    vx::showModal(destinatarios);
    // However the picker closed, its choice replaces the earlier one.
    Logins = destinatarios.Lista_Destinatario_Login;
    IDs = destinatarios.Vetor_ID_Entidades_Selecionadas;
    Caixa->setPlainText(Logins);
}

void TfrmPG_Envio_EMail::btnMail_ParaClick()
{
    Escolher_Destinatarios(QStringLiteral("Para:"), E_Mail_Para, Vetor_E_Mail_Para, richEMail_Para);
}

void TfrmPG_Envio_EMail::btnMail_Com_CopiaClick()
{
    Escolher_Destinatarios(QStringLiteral("Com Cópia:"), E_Mail_Com_Copia, Vetor_Email_ComCopia, richEMail_Com_Copia);
}

void TfrmPG_Envio_EMail::btnEnviarClick()
{
    // The checks run from top to bottom and stop at the first empty item, with the focus moved to
    // where it can be filled. Until all three pass, no result field is changed and the dialog
    // stays open.
    if (editAssunto_EMail->text().isEmpty()) {
        vx::information(QStringLiteral("Deve Indicar o Assunto do E-Mail!"));
        editAssunto_EMail->setFocus();
        return;
    }
    if (richEMail_Para->toPlainText().isEmpty()) {
        vx::information(QStringLiteral("Deve Indicar pelo menos um Destinatário!"));
        btnMail_Para->setFocus();
        return;
    }
    if (richObservacao_Finalizado->toPlainText().isEmpty()) {
        vx::information(QStringLiteral("Deve enviar um texto para o Corpo do E-Mail!"));
        richObservacao_Finalizado->setFocus();
        return;
    }
    Email_Texto = richObservacao_Finalizado->toPlainText();
    E_Mail_Assunto = editAssunto_EMail->text();
    // The blind copy goes to the current user's login when the box is ticked; otherwise it is an
    // empty string.
    E_Mail_Copia_Oculta = chek_ComCopiaOculta->isChecked() ? frmMain->Login_Entidade_Atual : QString();
    accept();
}

void TfrmPG_Envio_EMail::btnCancelarClick()
{
    reject();
}

// Cancelar, and Escape alike: nothing of the mail is handed back (the id arrays are left).
void TfrmPG_Envio_EMail::reject()
{
    // The fields are emptied before QDialog::reject(), because that call leads to done(), which
    // publishes whatever they hold at that moment.
    Email_Texto.clear();
    E_Mail_Assunto.clear();
    E_Mail_Para.clear();
    E_Mail_Com_Copia.clear();
    E_Mail_Copia_Oculta.clear();
    QDialog::reject();
}

// Both accept() and reject() pass through here, so the properties are set on either way out. After
// a cancel the five text properties are empty, while the two id lists still hold the last choice;
// an opener should go by the dialog result or the texts, not by the lists.
void TfrmPG_Envio_EMail::done(int result)
{
    setProperty("Email_Texto", Email_Texto);
    setProperty("E_Mail_Assunto", E_Mail_Assunto);
    setProperty("E_Mail_Para", E_Mail_Para);
    setProperty("E_Mail_Com_Copia", E_Mail_Com_Copia);
    setProperty("E_Mail_Copia_Oculta", E_Mail_Copia_Oculta);
    // The lists hold entity ids, whereas E_Mail_Para and E_Mail_Com_Copia hold the logins of the
    // same choice.
    setProperty("Vetor_E_Mail_Para", Vetor_E_Mail_Para);
    setProperty("Vetor_Email_ComCopia", Vetor_Email_ComCopia);
    QDialog::done(result);
}

void registerWindows_UfrmPG_Envio_EMail()
{
    // Openers that use this name exchange data through the properties handled in showEvent and
    // done().
    vx::registerWindow<TfrmPG_Envio_EMail>(QStringLiteral("TfrmPG_Envio_EMail"));
}
