#pragma once
// The representative picker: the representatives the server offers to the current user in
// the current company ("retornar_representante"), listed anew each time the window becomes
// active; a double click chooses.
//
// Outputs, also left as properties of the same names when it closes (openers through the
// window registry read those): Representante_Selecionado (0: nothing chosen) and
// Descricao_Representante_Selecionado.
//
//   TfrmProcura_Representante picker(this);
//   vx::showModal(picker);
//   const int id = picker.Representante_Selecionado;

#include <QDialog>
#include <QDomDocument>
#include <QString>

class QListWidget;

class TfrmProcura_Representante : public QDialog {
public:
    explicit TfrmProcura_Representante(QWidget *owner = nullptr);

    int Representante_Selecionado = 0;
    QString Descricao_Representante_Selecionado;

    QListWidget *lbRepresentantes = nullptr;

    void FormActivate();
    void lbRepresentantesDblClick();

    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDomDocument XML_Representantes;
};
