#pragma once
// "Depósito de Cheques Recebidos": the open received cheques of the company group; the marked
// ones are deposited in an account of the current company (groups 2, 5, 6, 7) on the movement
// date with "deposito_de_cheques_recebidos", whose refusal is shown; the list is then reloaded.

#include "client/finance/Cheques.h"

class QLineEdit;
class QToolButton;

namespace vx {
class DBDateEdit;
} // namespace vx

class TfrmFI_Deposito_de_Cheques_Recebidos : public TfrmFI_Cheques {
public:
    explicit TfrmFI_Deposito_de_Cheques_Recebidos(QWidget *owner = nullptr);

    int ID_Empresa_Conta_Debito_Credito = 0;
    int ID_Conta_Debito_Credito = 0;

    vx::DBGrid *dbgDeposito_de_Cheques_Recebidos = nullptr;
    QLineEdit *edtEmpresa_Conta_de_Debito = nullptr, *edtGrupo_Conta_de_Debito = nullptr, *edtDescricao_da_Conta_de_Debito = nullptr;
    QToolButton *btnProcura_FI_Conta = nullptr;
    vx::DBDateEdit *edtData_do_Movimento = nullptr;
    QPushButton *btnDepositar_Cheques_Recebidos = nullptr;

    void Carregar_Cheques_em_Aberto();
    void btnProcura_FI_ContaClick();
    void btnDepositar_Cheques_RecebidosClick();

protected:
    void showEvent(QShowEvent *event) override;
};
