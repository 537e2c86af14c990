#pragma once
// Register of the municipalities of each state: codes, name, the national code and the
// free-trade flag. The state box offers the states of the municipality's country.

#include "client/registers/Area_de_Livre_Comercio.h"
#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Municipio : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Municipio(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Municipio{QStringLiteral("cdsPG_Municipio")};
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};

    vx::DBEdit *dbedtID_Municipio = nullptr;
    vx::DBLookupComboBox *dblkpID_Pais = nullptr;
    vx::DBLookupComboBox *dblkpCodigo_Estado = nullptr;
    TCaixa_Livre_Comercio Livre_Comercio;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    // Entering the state box: the municipality must have a country first.
    void dblkpCodigo_EstadoEnter();

private:
    void Habilitar_Controles(bool Ativar);
    void Carregar_Estados_do_Pais();
    qint64 Pais_dos_Estados_ = -1; // the country whose states the state box lists
};
