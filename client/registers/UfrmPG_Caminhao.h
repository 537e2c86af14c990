#pragma once
// Register of the trucks of the current company: plate (three letters and four digits) with
// its country and state, type, carrier (chosen through the carrier picker) and driver. The
// list shows at most 100 trucks until the filter is used.
//
// The gate registers a plate it does not know: it sets Insercao_Automatica and
// Placa_Inclusao_Automatica (also read from the properties of the same names when shown, for
// openers through the window registry); the window then starts an insert with the plate
// filled and the cursor in the general description.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

namespace vx {
class DBEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Caminhao : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Caminhao(QWidget *owner = nullptr);

    // ---- Inputs ----
    bool Insercao_Automatica = false;
    QString Placa_Inclusao_Automatica; // at most 7 characters are used

    vx::ClientDataSet cdsPG_Caminhao{QStringLiteral("cdsPG_Caminhao")};
    vx::ClientDataSet cdsPG_Tipo_Caminhao{QStringLiteral("cdsPG_Tipo_Caminhao")};
    vx::ClientDataSet cdsPG_Pais{QStringLiteral("cdsPG_Pais")};
    vx::ClientDataSet cdsPG_Estado{QStringLiteral("cdsPG_Estado")};

    vx::DBEdit *dbedtPlaca = nullptr;
    vx::DBEdit *dbedtDescricao_Geral = nullptr;
    vx::DBLookupComboBox *dblkpID_Pais_Placa = nullptr;
    QLineEdit *edtNome_Transportadora = nullptr;
    QPushButton *btnProcura_Transportadora = nullptr;

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void Ds_padraoDataChange(vx::Field *Field) override;
    void dblkpID_Pais_PlacaChange();
    void btnProcura_TransportadoraClick();
};
