#pragma once
// "Cadastro de ICMS de Estado-Origem para Estado-Destino": the ICMS treatment of an operation
// from an origin state to a destination state: taxation type, rate and base reduction (only
// for the taxed type 1) and the freight's rate. Each state list offers only the states of the
// country chosen on its side.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBCalcEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_ICMS_Est_Orig_Est_Dest : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_ICMS_Est_Orig_Est_Dest(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_ICMS_Est_Orig_Est_Dest{QStringLiteral("cdsPG_ICMS_Est_Orig_Est_Dest")};
    vx::ClientDataSet cdsPais_Origem{QStringLiteral("cdsPais_Origem")};
    vx::ClientDataSet cdsPais_Destino{QStringLiteral("cdsPais_Destino")};
    vx::ClientDataSet cdsEstado_Origem{QStringLiteral("cdsEstado_Origem")};
    vx::ClientDataSet cdsEstado_Destino{QStringLiteral("cdsEstado_Destino")};
    vx::ClientDataSet cdsPG_Tipo_Tributacao{QStringLiteral("cdsPG_Tipo_Tributacao")};

    vx::DBLookupComboBox *dblkpID_Pais_Origem = nullptr;
    vx::DBLookupComboBox *dblkpCodigo_Estado_Origem = nullptr;
    vx::DBLookupComboBox *dblkpID_Pais_Destino = nullptr;
    vx::DBLookupComboBox *dblkpCodigo_Estado_Destino = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Tributacao_ICMS = nullptr;
    vx::DBCalcEdit *dbcalcAliquota_ICMS = nullptr;
    vx::DBCalcEdit *dbcalcPerc_Reducao_ICMS = nullptr;
    vx::DBCalcEdit *dbcalcAliquota_ICMS_Frete = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void FormKeyDown(QKeyEvent &Key) override;

private:
    void Travar_Lookups(bool Travar);
    void Tipo_Tributacao_Alterado();
    void Habilitar_Aliquotas();
};
