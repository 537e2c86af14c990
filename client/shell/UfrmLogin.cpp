/*
 * Sends the typed user and password to the server as a verificar_acesso command and accepts the
 * dialog only when a reply comes back. An empty reply keeps it open for another try; any other is
 * parsed into the main window's Resultado_XML before accept(), so the opener finds it there.
 * Cancelar ends the whole program, so frmMain must be set before the dialog runs.
 */
#include "client/shell/UfrmLogin.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

TfrmLogin::TfrmLogin(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Acesso ao Sistema"));
    vx::FormBuilder form(this);
    edtLogin = form.field<QLineEdit>(QStringLiteral("Usuário"), QStringLiteral("edtLogin"));
    edtSenha = form.field<QLineEdit>(QStringLiteral("Senha"), QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    auto buttons = form.row();
    btnOk = buttons.button(QStringLiteral("btnOk"), QStringLiteral("Ok"), [this] { btnOkClick(); });
    btnCancelar = buttons.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { btnCancelarClick(); });
    // Enter and Esc act only in the password box, as its Ok and Cancelar.
    btnOk->setAutoDefault(false);
    // A push button in a QDialog is auto-default from the start, so without these two calls Enter
    // in the user box would press one of them.
    btnCancelar->setAutoDefault(false);
    edtSenha->installEventFilter(this);
}

bool TfrmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtSenha && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOk->click();
            return true;
        }
        if (key == Qt::Key_Escape) {
            btnCancelar->click();
            // The key is consumed, so QDialog does not handle the same Esc again after the button
            // has already rejected the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmLogin::btnOkClick()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("verificar_acesso"));
    Adicionar_Elemento_XML(comando, QStringLiteral("login"), edtLogin->text().trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("senha"), edtSenha->text().trimmed());
    const QString resposta = Enviar_Comando_Geral(Texto_Comando_XML(comando));
    if (resposta.isEmpty()) {
        vx::information(QStringLiteral("Usuário e/ou Senha Inválidos, tente novamente!"));
        edtLogin->setFocus();
        return;
    }
    Carregar_XML(frmMain->Resultado_XML, resposta);
    accept();
}

void TfrmLogin::btnCancelarClick()
{
    reject();
    frmMain->Encerrar_Programa();
}
