#pragma once
// Register of the states of each country: codes, name, abbreviation, the free-trade flag and
// the state's NF-e web-service endpoints (host and version per environment and service).

#include "client/registers/Area_de_Livre_Comercio.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Estado : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Estado(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};

    vx::DBEdit *dbedtCodigo_Estado = nullptr;
    vx::DBLookupComboBox *dblkpID_Pais = nullptr;
    TCaixa_Livre_Comercio Livre_Comercio;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
};
