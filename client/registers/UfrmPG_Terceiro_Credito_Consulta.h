#pragma once
// Dated notes of the credit consultations about a third party ("Observações de Consulta à
// Crédito"): the latest pair lives on the third party's row, the earlier ones in the row's
// copies; the grid lists them all, newest first. Opened by the receivables position window,
// by name with the property of the same name:
//
//   vx::WindowRegistry::instance().open("TfrmPG_Terceiro_Credito_Consulta", this,
//       [&](QWidget &w) { w.setProperty("ID_Terceiro_Selecionado", terceiro); });

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;
namespace vx {
class DBGrid;
}

class TfrmPG_Terceiro_Credito_Consulta : public QDialog {
public:
    explicit TfrmPG_Terceiro_Credito_Consulta(QWidget *owner = nullptr);

    int ID_Terceiro_Selecionado = 0;

    vx::ClientDataSet cdsConsultas{QStringLiteral("cdsConsultas")};
    vx::DataSource dsConsultas;

    QDateEdit *dtpData_Consulta = nullptr;
    QTimeEdit *dtpHora_Consulta = nullptr;
    QLineEdit *edtObservacao = nullptr;
    QPushButton *btnIncluir = nullptr;
    QPushButton *btnSair = nullptr;
    vx::DBGrid *dbgConsultas = nullptr;

    void btnIncluirClick();
    // The pickers take the current date and time, the note is cleared, the grid reloaded.
    void Preparar_Nova_Consulta();

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Aberto_ = false;
};
