#pragma once
// "Devolução de Cheques Recebidos / Emitidos": the liquidated cheques of the chosen species (2
// received, 6 issued) of the company group that went through an account, due in the range; the
// marked ones are returned on the movement date with a mandatory observation by
// "devolucao_de_cheques_recebidos_ou_emitidos", whose refusal is shown; the list is then
// filtered again.

#include "client/finance/Cheques.h"

class QLineEdit;

namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos : public TfrmFI_Cheques {
public:
    explicit TfrmFI_Devolucao_de_Cheques_Recebidos_ou_Emitidos(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Especie_Titulo{QStringLiteral("cdsFI_Especie_Titulo")};
    vx::DBLookupComboBox *dblkpEspecie_Titulo = nullptr;
    vx::DBDateEdit *edtData_Vencimento_Inicial = nullptr, *edtData_Vencimento_Final = nullptr, *edtData_do_Movimento = nullptr;
    QLineEdit *edtObservacao = nullptr;
    vx::DBGrid *dbgDevolucao_de_Cheques_Recebidos_ou_Emitidos = nullptr;
    QPushButton *btnFiltrar = nullptr, *btnDepositar_Cheques_Recebidos = nullptr;

    void btnFiltrarClick();
    void btnDepositar_Cheques_RecebidosClick();

private:
    void Filtrar_Cheques();
};
