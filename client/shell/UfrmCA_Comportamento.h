#pragma once
// Register of behaviours: the numbered permissions that windows check before guarded
// actions. The code is typed by the user.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmCA_Comportamento : public TfrmPadraoCadastro {
public:
    explicit TfrmCA_Comportamento(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCA_Comportamento{QStringLiteral("cdsCA_Comportamento")};

    vx::DBEdit *dbedtID_Comportamento = nullptr;
    vx::DBEdit *dbedtDescricao_Resu_Comportamento = nullptr;
    vx::DBEdit *dbedtDescricao_Comportamento = nullptr;

    void btnFiltrarClick() override;
};
