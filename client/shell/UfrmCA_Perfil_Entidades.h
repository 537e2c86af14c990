#pragma once
// The profile picker: departments with their profiles as a tree; a double click on a
// profile chooses it and closes.

#include <QDialog>
#include <QString>

class QListWidget;
class QTreeWidget;

class TfrmCA_Perfil_Entidades : public QDialog {
public:
    explicit TfrmCA_Perfil_Entidades(QWidget *owner = nullptr);

    // Outputs: 0 and empty until a profile is chosen.
    int ID_Departamento = 0;
    int ID_Tipo_Perfil = 0;
    QString Descricao_Departamento_Selecionado;

    QTreeWidget *tvPerfil_Entidades = nullptr;
    // One key per tree node, in the order the nodes were added: the department's id in six
    // digits, followed for a profile by the profile's id in six digits.
    QListWidget *lbDepartamentos_e_Tipos_Perfil = nullptr;

    void FormActivate();
    void tvPerfil_EntidadesDblClick();

protected:
    void showEvent(QShowEvent *event) override;
};
