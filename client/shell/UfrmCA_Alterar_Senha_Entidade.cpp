/*
 * Lets the logged-in user change the password of the login held by the main window. The Confirma
 * button first runs checks that need no server, then asks the user, then passes control to
 * Verificar_Acesso_Alterar_Senha, which looks up the user's id and has the server check the
 * current password and the history of the new one. Only after both checks does
 * Proceder_Alteracao_Senha_Entidade send the change. ID_Entidade links these steps, so the lookup
 * has to come before the history check and the change. A failed check or a refused change leaves
 * the dialog open for another try.
 */
#include "client/shell/UfrmCA_Alterar_Senha_Entidade.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The yes/no answer of a password check: the named element of the reply reads "S".
bool respostaSim(const QDomDocument &comando, const char *elemento)
{
    return Executar_Comando(Enviar_Comando_Geral, comando).Sinal(elemento);
}

} // namespace

TfrmCA_Alterar_Senha_Entidade::TfrmCA_Alterar_Senha_Entidade(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCA_Alterar_Senha_Entidade"));
    setWindowTitle(QStringLiteral("Alteração de Senha de Usuário"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    vx::FormBuilder form(this);
    edtLogin = form.field<QLineEdit>(QStringLiteral("Login"), QStringLiteral("edtLogin"));
    edtLogin->setReadOnly(true);
    edtSenha_Atual = form.field<QLineEdit>(QStringLiteral("Senha Atual"), QStringLiteral("edtSenha_Atual"));
    edtNova_Senha = form.field<QLineEdit>(QStringLiteral("Nova Senha"), QStringLiteral("edtNova_Senha"));
    edtRedigitar_Nova_Senha = form.field<QLineEdit>(QStringLiteral("Confirmar Senha"), QStringLiteral("edtRedigitar_Nova_Senha"));
    for (QLineEdit *senha : {edtSenha_Atual, edtNova_Senha, edtRedigitar_Nova_Senha})
        senha->setEchoMode(QLineEdit::Password);
    auto buttons = form.row();
    btnConfirmar = buttons.button(QStringLiteral("btnConfirmar"), QStringLiteral("&Confirma"), [this] { btnConfirmarClick(); });
    btnCancelar = buttons.button(QStringLiteral("btnCancelar"), QStringLiteral("Cancela"), [this] { btnCancelarClick(); });
    // Runs last because it writes to edtLogin, which must have been created by then.
    FormCreate();
}

void TfrmCA_Alterar_Senha_Entidade::FormCreate()
{
    // The login comes from the session, not from the user: the box is read-only, and its text is
    // later the key for finding the user's row and for checking the current password.
    edtLogin->setText(frmMain->Login_Entidade_Atual);
    Senha_Alterada = false;
}

// The checks run from missing input to inconsistent input, and the first that fails ends the
// attempt. Trimming serves only to detect an empty box, so a password made of blanks counts as
// missing.
void TfrmCA_Alterar_Senha_Entidade::btnConfirmarClick()
{
    if (edtSenha_Atual->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a senha atual"));
        edtSenha_Atual->setFocus();
        return;
    }
    if (edtNova_Senha->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório informar a nova senha"));
        edtNova_Senha->setFocus();
        return;
    }
    if (edtRedigitar_Nova_Senha->text().trimmed().isEmpty()) {
        vx::information(QStringLiteral("Obrigatório redigitar a nova senha"));
        edtRedigitar_Nova_Senha->setFocus();
        return;
    }
    // Compares the raw texts, blanks included: "abc1" against "abc1 " is reported as a mismatch.
    if (edtNova_Senha->text() != edtRedigitar_Nova_Senha->text()) {
        vx::information(QStringLiteral("Nova senha não confere com redigitação de nova senha"));
        return;
    }
    if (edtSenha_Atual->text() == edtNova_Senha->text()) {
        vx::information(QStringLiteral("A Nova Senha informada é idêntica a Senha Atual. Verifique"));
        return;
    }
    if (vx::confirm(QStringLiteral("Confirma a alteração da senha?")))
        Verificar_Acesso_Alterar_Senha();
}

void TfrmCA_Alterar_Senha_Entidade::Verificar_Acesso_Alterar_Senha()
{
    const Vetor_Dinamico_Padrao entidade = Select_Generico_Linha_Geral(
        QStringLiteral("Select ID_Entidade, Descricao_Entidade, Login_Entidade  From CA_Entidade  Where Login_Entidade = %1")
            .arg(vx::sqlText(edtLogin->text())));
    // Kept in the member because the history check and the change identify the user by id, while
    // the password check uses the login. Text that is not a number gives 0.
    ID_Entidade = entidade.value(0).trimmed().toInt();

    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("verificar_senha_entidade"));
    Adicionar_Elemento_XML(comando, QStringLiteral("login"), edtLogin->text());
    Adicionar_Elemento_XML(comando, QStringLiteral("senha"), edtSenha_Atual->text());
    // The current password is verified before the history is consulted, so a wrong one ends here
    // and nothing about earlier passwords is asked.
    if (!respostaSim(comando, "senha_confere")) {
        vx::information(QStringLiteral("A senha atual digitada não confere, redigite"));
        edtSenha_Atual->setFocus();
        return;
    }
    if (Verificar_Historico_Senhas()) {
        vx::information(QStringLiteral("A senha atual digitada não pode ser igual a outra utilizada nas últimas 3 trocas, redigite!!!"));
        edtSenha_Atual->setFocus();
        return;
    }
    Proceder_Alteracao_Senha_Entidade();
}

// True means the new password was used before and must be refused, so a "S" stops the change here,
// whereas in the check of the current password it lets the change go on. ID_Entidade must already
// be set.
bool TfrmCA_Alterar_Senha_Entidade::Verificar_Historico_Senhas()
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("verificar_historico_senha_entidade"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(ID_Entidade));
    Adicionar_Elemento_XML(comando, QStringLiteral("senha"), edtNova_Senha->text());
    return respostaSim(comando, "senha_utilizada");
}

void TfrmCA_Alterar_Senha_Entidade::Proceder_Alteracao_Senha_Entidade()
{
    // The new password goes exactly as typed: the builders would trim it.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("alterar_senha_entidade"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(ID_Entidade));
    QDomElement senha = comando.createElement(QStringLiteral("senha_entidade"));
    senha.appendChild(comando.createTextNode(edtNova_Senha->text()));
    comando.documentElement().appendChild(senha);
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_Geral, comando);
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    // An accepted command is not enough: the reply must also carry a non-blank senha_entidade
    // element. Its text is the credential used from here on, in place of what the user typed.
    const QString credencial = resposta.Xml.documentElement().firstChildElement(QStringLiteral("senha_entidade")).text().trimmed();
    if (credencial.isEmpty()) {
        vx::information(QStringLiteral("O servidor não confirmou a alteração da senha. A senha não foi alterada."));
        return;
    }
    // Reached only with a credential in hand, so the flag, the main window's copy and the open
    // connection change together and every earlier return leaves them as they were.
    Senha_Alterada = true;
    frmMain->Senha_Entidade_Atual = credencial;
    // The change ended the user's earlier sessions; the new one goes on.
    if (frmMain->Conexao())
        frmMain->Conexao()->setSessionCredential(credencial);
    vx::information(QStringLiteral("Senha Alterada com Sucesso"));
    accept();
}

void TfrmCA_Alterar_Senha_Entidade::btnCancelarClick()
{
    reject();
}
