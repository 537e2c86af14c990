#pragma once
// "Recebimentos Aguardando Aprovação": the contract's receipts awaiting approval and their
// total, where their approver approves or reproves the selected ones at once (each decision
// notified by e-mail). A double click opens the receipt in its register window.
//
// Opened by name: ID_Contrato_Receb, Fornecedor and Unidade are properties read when shown.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmCO_Contrato_Item_Lista_de_Recebimento : public QDialog {
public:
    explicit TfrmCO_Contrato_Item_Lista_de_Recebimento(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Contrato_Receb = 0; // in
    QString Fornecedor;        // in
    QString Unidade;           // in: handed on to the register window

    vx::ClientDataSet cdsLista_Contrato_Item_Recebimento{QStringLiteral("cdsLista_Contrato_Item_Recebimento")};
    vx::DataSource dsLista_Contrato_Item_Recebimento;
    QLabel *lbFornecedor = nullptr;
    QLabel *lbTotal_NF_a_Receber = nullptr;
    vx::DBGrid *gridLista_Recebimento = nullptr;
    QMenu *menuLista = nullptr;
    QAction *mniAprovar_Itens = nullptr;
    QAction *mniReprovar_Itens = nullptr;

    void showEvent(QShowEvent *event) override;
    void Carregar_Lista();
    void Aprovar_Reprovar_Itens(bool Aprovar);
    void gridLista_RecebimentoDblClick();

private:
    bool Mostrado_ = false;
};
