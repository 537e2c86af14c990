#pragma once
// Which active user may work on which workstation: "Disponível" is edited in the grid and
// each change goes to the server as soon as the cursor leaves the row.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

namespace vx {
class DBGrid;
}

class TfrmCA_Entidade_Equipamento : public QDialog {
public:
    explicit TfrmCA_Entidade_Equipamento(QWidget *owner = nullptr);
    // The grid lets go of the dataset before it goes.
    ~TfrmCA_Entidade_Equipamento() override { dsCA_Entidade_Equipamento.setDataSet(nullptr); }

    vx::ClientDataSet cdsCA_Entidade_Equipamento{QStringLiteral("cdsCA_Entidade_Equipamento")};
    vx::DataSource dsCA_Entidade_Equipamento;
    vx::DBGrid *DBGrid1 = nullptr;

    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
};
