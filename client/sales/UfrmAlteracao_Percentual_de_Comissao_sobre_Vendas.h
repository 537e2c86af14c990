#pragma once
// A commission percentage to change: an item's sales commission or, with Comissao_Comprador,
// an order's buyer commission (the captions say which). The caller puts the current
// percentage in edtPercentual; "Alterar" leaves Percentual_Comissao_Alterado and
// Alterar_Percentual true. Opened by name, edtPercentual and Comissao_Comprador are
// properties (the percentage as decimal text with a full stop), and so are the outputs.

#include "platform/format/Decimal.h"

#include <QDialog>

class QLabel;
class QPushButton;
namespace vx {
class DBCalcEdit;
}

class TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas : public QDialog {
public:
    explicit TfrmAlteracao_Percentual_de_Comissao_sobre_Vendas(QWidget *owner = nullptr);

    // ---- Public fields ----
    bool Comissao_Comprador = false;
    vx::Decimal Percentual_Comissao_Alterado;
    bool Alterar_Percentual = false;

    // ---- Components ----
    QLabel *lblTitulo = nullptr;
    vx::DBCalcEdit *edtPercentual = nullptr;
    QPushButton *btnAlterar = nullptr;

    void FormShow();
    void btnAlterarClick();

protected:
    void showEvent(QShowEvent *event) override;
};

// Opens the dialog by name over owner with the current percentage and the captions of a buyer's
// or a sales commission; true, with the new percentage in Novo, when "Alterar" was chosen.
bool Solicitar_Percentual_Comissao(QWidget *owner, const vx::Decimal &Atual, bool Comissao_Comprador, vx::Decimal &Novo);
