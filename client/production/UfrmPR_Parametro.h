#pragma once
// "Cadastro de Parâmetros de Produção": the production settings of the current company, one
// row: the resource that stands for external cutting, the approver of expedition orders and
// whether processing a lot without a location is locked.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vx {
class DBLookupComboBox;
}

class TfrmPR_Parametro : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Parametro(QWidget *owner = nullptr);

    vx::ClientDataSet cdsParametro{QStringLiteral("cdsParametro")};
    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};

    vx::DBLookupComboBox *dblkpID_Recurso_Corte_Externo = nullptr;
    QLineEdit *edtResp_Aprovacao_Ord_Exped = nullptr;
    QPushButton *btnResp_Aprovacao_Ord_Exped = nullptr;
    QComboBox *cbTravar_Proc_Lote_Nao_Localizado = nullptr;

    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnResp_Aprovacao_Ord_ExpedClick();

private:
    void Mostrar_Registro();
};
