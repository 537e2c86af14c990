/*
 * Sends the content of a read-only masked box to the server with the current user's id and keeps
 * the yes or no of the reply in Validacao_Efetuada_com_Sucesso. Ok builds an XML command, sends it
 * and parses the answer, while Cancelar records a failure without asking the server. Both buttons
 * close the dialog, so the caller reads the flag to learn the outcome.
 */
#include "client/shell/UfrmCA_Validar_Impressao_Digital.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/FormBuilder.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

TfrmCA_Validar_Impressao_Digital::TfrmCA_Validar_Impressao_Digital(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCA_Validar_Impressao_Digital"));
    setWindowTitle(QStringLiteral("Validação de Impressão Digital"));
    vx::FormBuilder form(this);
    edtSenha_Impressao_Digital = form.field<QLineEdit>(QStringLiteral("Impressão Digital"), QStringLiteral("edtSenha_Impressao_Digital"));
    edtSenha_Impressao_Digital->setEchoMode(QLineEdit::Password);
    edtSenha_Impressao_Digital->setReadOnly(true);
    Panel1 = form.add<QFrame>(QStringLiteral("Panel1"), nullptr, QStringLiteral("Leitor de impressão digital"));
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setMinimumHeight(80);
    auto buttons = form.row();
    btnOk = buttons.button(QStringLiteral("btnOk"), QStringLiteral("Ok"), [this] { btnOkClick(); });
    btnCancelar = buttons.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), [this] { btnCancelarClick(); });
}

void TfrmCA_Validar_Impressao_Digital::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmCA_Validar_Impressao_Digital::FormShow()
{
    // A window shown a second time would otherwise still hold the password of the earlier reading.
    edtSenha_Impressao_Digital->clear();
}

void TfrmCA_Validar_Impressao_Digital::btnOkClick()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("verificar_impressao_digital_entidade"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("senha"), edtSenha_Impressao_Digital->text());
    QDomDocument resposta;
    Carregar_XML(resposta, Enviar_Comando_SFI(Texto_Comando_XML(comando)));
    // A reply without validacao_ok gives a null element with empty text, so whatever is not
    // exactly "S" after trimming counts as no match.
    Validacao_Efetuada_com_Sucesso =
        resposta.documentElement().firstChildElement(QStringLiteral("validacao_ok")).text().trimmed() == QLatin1String("S");
    // Accepted after a "no" as well: the dialog result says only that the question was put to the
    // server.
    accept();
}

void TfrmCA_Validar_Impressao_Digital::btnCancelarClick()
{
    Validacao_Efetuada_com_Sucesso = false;
    reject();
}
