#pragma once
// "Compensação de Cheques Emitidos": the open issued cheques of the company group with the
// account each is drawn on; the marked ones are cleared on the movement date with
// "compensacao_cheques_emitidos", whose refusal is shown; the list is then reloaded. The button
// is enabled on opening only when there are cheques.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QPushButton;

namespace vx {
class DBDateEdit;
class DBGrid;
} // namespace vx

class TfrmFI_Compensacao_Cheques_Emitidos : public QDialog {
public:
    explicit TfrmFI_Compensacao_Cheques_Emitidos(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::DataSource dsFI_Titulo;
    vx::DBGrid *dbgCompensar_Cheques_Emitidos = nullptr;
    vx::DBDateEdit *edtData_Movimento = nullptr;
    QPushButton *btnCompensar_Cheques_Emitidos = nullptr, *btnFechar = nullptr;

    void Atualizar_Dados();
    void btnCompensar_Cheques_EmitidosClick();
};
