#pragma once
// The recipients picker of the e-mail compose dialog: the available users on the left, the
// chosen ones on the right, each line carrying the user's login and id beside his
// description. "Ok" hands back the chosen descriptions and logins joined by ";" and the ids.

#include <QDialog>
#include <QString>
#include <QStringList>

class QPushButton;
namespace vx {
class ParallelListBox;
}

class TfrmPG_Envio_EMail_Destinatarios : public QDialog {
public:
    explicit TfrmPG_Envio_EMail_Destinatarios(QWidget *owner = nullptr);

    // ---- Public fields (outputs) ----
    QString Lista_Destinatario_Descricao;
    QString Lista_Destinatario_Login;
    QStringList Vetor_ID_Entidades_Selecionadas;

    // ---- Components. Hidden value 0 of a line is the login, 1 the user id. ----
    vx::ParallelListBox *lboxEMail_Para_Descricao = nullptr;
    vx::ParallelListBox *lboxEMail_Para_Descricao_Selecionado = nullptr;
    QPushButton *btnMail_Selecionar = nullptr;
    QPushButton *btnMail_Selecionar_Todos = nullptr;
    QPushButton *btnMail_Remover = nullptr;
    QPushButton *btnMail_Remover_Todos = nullptr;
    QPushButton *btnFiltrar = nullptr;
    QPushButton *SpeedButton1 = nullptr;

    // Appends an available user.
    void Adicionar_Disponivel(const QString &Descricao, const QString &Login, const QString &ID_Entidade);

    void btnMail_SelecionarClick();
    void btnMail_Selecionar_TodosClick();
    void btnMail_RemoverClick();
    void btnMail_Remover_TodosClick();
    void btnFiltrarClick();

    // Leaves the outputs as properties of the same names.
    void done(int result) override;
};
