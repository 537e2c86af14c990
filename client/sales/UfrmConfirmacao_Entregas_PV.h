#pragma once
// The confirmation of an order item's delivery date ("Confirmação de Data de Entrega"): the
// date kept or replaced by the one the company can meet, with the notice to the order's issuer
// written first and delivered only once the server recorded the answer. Opened by name, the
// public fields travel as properties of the same names, read when the dialog is shown.

#include <QDateTime>
#include <QDialog>

class QPushButton;
namespace vx {
class DBDateEdit;
}

class TfrmConfirmacao_Entregas_PV : public QDialog {
public:
    explicit TfrmConfirmacao_Entregas_PV(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;
    QDateTime Data_Entrega_Item_PV; // the delivery's current date

    vx::DBDateEdit *edtData_Entrega = nullptr;
    QPushButton *btnEfetuar_Confirmacao = nullptr;
    QPushButton *btnCancelar = nullptr;

    void btnEfetuar_ConfirmacaoClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString Login_Resp_Emissao_PV;
    QString Nome_Resp_Emissao_PV;
    QString Possui_Correio_Interno_Resp_Emissao_PV;
    QString Endereco_Email_Externo_Resp_Emissao_PV;

    void FormShow();
    void Carregar_Responsavel_Emissao_PV();
    // Sends the answer; true when the server recorded it (its refusal shown otherwise).
    bool Gravar_Confirmacao_Entrega(bool Data_Alterada);
    QString Retornar_Razao_Social_Cliente();
    QString Retornar_Descricao_Material();
};
