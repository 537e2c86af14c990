#pragma once
// Surplus material of the open inventory that carries a hand-written label: recorded under
// its label number (once per inventory) with lot, description, quantity, location and note,
// listed, and removed.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLineEdit;
class QToolButton;
namespace vx {
class DBGrid;
}

class TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais : public QDialog {
public:
    explicit TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCE_Inventario_Item_Sobras_Etiquetas_Manuais{
        QStringLiteral("cdsCE_Inventario_Item_Sobras_Etiquetas_Manuais")};
    vx::DataSource dsSobras_Etiquetas_Manuais;

    QLineEdit *edtEtiqueta = nullptr;
    QLineEdit *edtNumero_de_Lote = nullptr;
    QLineEdit *edtDescricao_Lote = nullptr;
    QLineEdit *edtQuantidade = nullptr;
    QLineEdit *edtLocalizacao = nullptr;
    QLineEdit *edtObservacao = nullptr;
    QToolButton *btnRemover = nullptr;
    QToolButton *btnAdicionar = nullptr;
    vx::DBGrid *dbgSobras_Etiquetas_Manuais = nullptr;

    void FormShow();
    // False when the label is already recorded in the open inventory (the user was told).
    bool edtEtiquetaExit();
    void btnAdicionarClick();
    void btnRemoverClick();

    ~TfrmCE_Inventario_Eletronico_Sobras_Etiquetas_Manuais() override;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    // Set once the window closes: leaving the edit then checks nothing.
    bool Fechando = false;
    void Carregar_Lista();
    // After a command: the list reloaded, the edits cleared, the focus on the label.
    void Recomecar();
    // The open inventory the command is sent for; "" (the user told) when there is none.
    QString Inventario_Aberto();
};
