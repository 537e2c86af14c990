#pragma once
// "Produção - Lançamento da Quantidade Produzida": the quantity a resource produced in its last
// operation, recorded on the resource's latest production event. The caller sets the resource
// and reads Registro_da_Qtde_Produzida_Efetuado_com_Sucesso, true only when the server took
// the quantity.

#include "platform/format/Decimal.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
}

class TfrmPR_Prod_Lancto_Qtde_Produzida : public QDialog {
public:
    explicit TfrmPR_Prod_Lancto_Qtde_Produzida(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Recurso_Lancto_Qtde_Produzida = 0;                      // in
    bool Registro_da_Qtde_Produzida_Efetuado_com_Sucesso = false; // out
    // Read when the dialog opens: the parent lot's balance, the process quantity and what the
    // resource already produced on the process.
    vx::Decimal Saldo_Atual, Qtde_Processo, Qtde_ja_Produzida;

    QLineEdit *edtLote = nullptr, *edtOrdem_Producao = nullptr;
    QLineEdit *edtSaldo_Atual = nullptr, *edtQtde_Processo = nullptr, *edtQtde_ja_Produzida = nullptr;
    vx::DBCalcEdit *edtQtde_Produzida = nullptr;
    QPushButton *btnConfirmar = nullptr, *btnCancelar = nullptr;

    void btnConfirmarClick();
    void btnCancelarClick();

    // Whether the resource reports its production on-line (Producao_On_Line "S").
    static bool Recurso_Producao_On_Line(int ID_Recurso);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Carregar_Ultima_Producao();
};
