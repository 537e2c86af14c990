#pragma once
// Register of the main menu's items as the grants name them: the item's component name and
// a description for the people who grant it.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmCA_Menu : public TfrmPadraoCadastro {
public:
    explicit TfrmCA_Menu(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCA_Menu{QStringLiteral("cdsCA_Menu")};

    vx::DBEdit *dbedtID_Menu = nullptr;
    vx::DBEdit *dbedtNome_Menu = nullptr;
    vx::DBEdit *dbedtDescricao_Menu = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
};
