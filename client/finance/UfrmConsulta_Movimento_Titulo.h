#pragma once
// "Consulta Movimento Título": the finalised treasury movements that touched one title, in three
// grids by type (inclusions and alterations, transfers, write-offs and cancellations), under the
// title's number, third party, dates, value and balance. A double click opens the movement's
// consult. Read-only.
//
// Public field (a property of the same name through the registry): ID_Titulo.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLineEdit;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmConsulta_Movimento_Titulo : public QDialog {
public:
    explicit TfrmConsulta_Movimento_Titulo(QWidget *owner = nullptr);

    int ID_Titulo = 0;

    vx::ClientDataSet cdsMovto_Incl_Alter{QStringLiteral("cdsMovto_Incl_Alter")};
    vx::ClientDataSet cdsMovto_Transferencias{QStringLiteral("cdsMovto_Transferencias")};
    vx::ClientDataSet cdsMovto_Baixa_Cancel{QStringLiteral("cdsMovto_Baixa_Cancel")};
    vx::DataSource dsMovto_Incl_Alter, dsMovto_Transferencias, dsMovto_Baixa_Cancel;
    vx::DBGrid *dbgMovtos_de_Inclusao_e_Alteracao = nullptr;
    vx::DBGrid *dbgMovtos_de_Transferencia = nullptr;
    vx::DBGrid *dbgMovtos_de_Baixa_e_Cancelamento = nullptr;
    QLineEdit *edtNumero_Titulo = nullptr, *edtTerceiro = nullptr, *edtData_Emissao = nullptr, *edtData_Vencimento = nullptr,
              *edtValor_Nominal = nullptr, *edtSaldo = nullptr;

    void FormShow();
    // The movement of the grid's row in its consult; an empty grid says so.
    void Abrir_Movimento(vx::ClientDataSet &Movimentos);

protected:
    void showEvent(QShowEvent *event) override;
};
