#pragma once
// The logged-in user changes his password. The server answers every check of a typed
// password (the current one, the history of the last 90 days) and confirms the change; the
// client never sees a stored password.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmCA_Alterar_Senha_Entidade : public QDialog {
public:
    explicit TfrmCA_Alterar_Senha_Entidade(QWidget *owner);

    // True once the server confirmed the change.
    bool Senha_Alterada = false;

    QLineEdit *edtLogin = nullptr;
    QLineEdit *edtSenha_Atual = nullptr;
    QLineEdit *edtNova_Senha = nullptr;
    QLineEdit *edtRedigitar_Nova_Senha = nullptr;
    QPushButton *btnConfirmar = nullptr;
    QPushButton *btnCancelar = nullptr;

    void Verificar_Acesso_Alterar_Senha();
    void Proceder_Alteracao_Senha_Entidade();

private:
    void FormCreate();
    void btnConfirmarClick();
    void btnCancelarClick();
    bool Verificar_Historico_Senhas();

    int ID_Entidade = 0; // the user of the login shown, read when the change is checked
};
