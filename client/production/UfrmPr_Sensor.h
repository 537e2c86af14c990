#pragma once
// "Cadastro de Sensores": the company's machine sensors, each watching a resource through its
// position in the readings, the state that means stopped and how far back readings count.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBComboBox;
}

class TfrmPr_Sensor : public TfrmPadraoCadastro {
public:
    explicit TfrmPr_Sensor(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPR_Sensor{QStringLiteral("cdsPR_Sensor")};
    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};
    vx::DBComboBox *dbcbRecurso_Parado_Status_Sensor = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnExcluirClick() override;
};
