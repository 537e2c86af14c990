#pragma once
// The event log of users on workstations, read-only: choosing a user, a workstation or both
// lists their events, newest first.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBLookupComboBox;
}

class TfrmCA_Entidade_Equipamento_Log : public TfrmPadraoCadastro {
public:
    explicit TfrmCA_Entidade_Equipamento_Log(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCA_Entidade_Equipamento_Log{QStringLiteral("cdsCA_Entidade_Equipamento_Log")};
    vx::ClientDataSet cdsCA_Entidade{QStringLiteral("cdsCA_Entidade")};         // the active users
    vx::ClientDataSet cdsCA_Equipamento{QStringLiteral("cdsCA_Equipamento")};   // the available workstations
    vx::DBLookupComboBox *dblkpCA_Entidade = nullptr;
    vx::DBLookupComboBox *dblkpCA_Equipamento = nullptr;

    void FormShow() override;
    void FormKeyDown(QKeyEvent &Key) override;

private:
    void Filtrar_Log();
};
