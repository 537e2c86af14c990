#pragma once
// Register of user groups, each on a hierarchy level.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBLookupComboBox;
}

class TfrmCA_Grupo_Entidade : public TfrmPadraoCadastro {
public:
    explicit TfrmCA_Grupo_Entidade(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCA_Grupo_Entidade{QStringLiteral("cdsCA_Grupo_Entidade")};
    // The hierarchy levels the group may sit on (all of them).
    vx::ClientDataSet cdsCA_Nivel_Hierarquico{QStringLiteral("cdsCA_Nivel_Hierarquico")};

    vx::DBLookupComboBox *dblkpID_Nivel_Hierarquico = nullptr;
};
