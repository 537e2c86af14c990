#pragma once
// "Compensação de Cheques Emitidos": the open issued cheques of the company group with the
// account each is drawn on; the marked ones are cleared on the movement date with
// "compensacao_cheques_emitidos", whose refusal is shown; the list is then reloaded. The button
// is enabled on opening only when there are cheques.

#include "client/finance/Cheques.h"

namespace vx {
class DBDateEdit;
} // namespace vx

class TfrmFI_Compensacao_Cheques_Emitidos : public TfrmFI_Cheques {
public:
    explicit TfrmFI_Compensacao_Cheques_Emitidos(QWidget *owner = nullptr);

    vx::DBGrid *dbgCompensar_Cheques_Emitidos = nullptr;
    vx::DBDateEdit *edtData_Movimento = nullptr;
    QPushButton *btnCompensar_Cheques_Emitidos = nullptr;

    void Atualizar_Dados();
    void btnCompensar_Cheques_EmitidosClick();
};
