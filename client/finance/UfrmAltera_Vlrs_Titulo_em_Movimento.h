#pragma once
// "Alterar Valores": what is paid of one title in a movement. Opened with the paid principal,
// interest and fine; "OK" accepts only values moving towards zero (in a reactivation, from the
// negative amounts settled), sets Atualizar_Valores and closes.

#include "client/finance/Movimento_Financeiro.h"

#include <QDialog>

class QPushButton;

namespace vx {
class DBCalcEdit;
} // namespace vx

class TfrmAltera_Vlrs_Titulo_em_Movimento : public QDialog {
public:
    explicit TfrmAltera_Vlrs_Titulo_em_Movimento(QWidget *owner = nullptr);

    // In: the values paid now; out: the accepted ones.
    vx::Decimal Valor_Pagto, Juros, Multa;
    bool Permitir_Somente_Valores_Negativos_devido_ao_Processo_de_Reativacao_de_Titulos_a_Receber = false;
    bool Atualizar_Valores = false; // out

    vx::DBCalcEdit *edtValor_Pagto = nullptr, *edtJuros = nullptr, *edtMulta = nullptr;
    QPushButton *btnOK = nullptr;

    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;
};
