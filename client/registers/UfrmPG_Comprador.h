#pragma once
// Register of the buyers of the current company, each in a buyer group of the company.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBLookupComboBox;
}

class TfrmPG_Comprador : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Comprador(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Comprador{QStringLiteral("cdsPG_Comprador")};
    vx::ClientDataSet cdsPG_Comprador_Grupo{QStringLiteral("cdsPG_Comprador_Grupo")};
    vx::DBLookupComboBox *dblkpID_Comprador_Grupo = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;

private:
    // The group is chosen only while a buyer is being inserted or changed.
    void Liberar_Grupo(bool Liberar);
};
