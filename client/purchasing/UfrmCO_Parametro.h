#pragma once
// "Cadastro Parâmetros para Módulo de Compras": the purchasing settings of the current company,
// one row: who answers for receipt divergences, cancelled receipts and non-productive purchases,
// the tolerated differences of a received invoice's values, and, in a group of their own, the
// installation's texts (the steel mill's CNPJ root, the supplier-portal note and the NF-e XML
// mailboxes of the company groups). A company without a row opens empty; Insert creates it.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBLookupComboBox;
}

class TfrmCO_Parametro : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Parametro(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCO_Parametro{QStringLiteral("cdsCO_Parametro")};
    vx::ClientDataSet cdsCA_Entidade{QStringLiteral("cdsCA_Entidade")}; // the users of the three combos

    vx::DBLookupComboBox *dblkpID_Resp_Diverg_Recebimento = nullptr;
    vx::DBLookupComboBox *dblkpID_Resp_Cancelamento_NF_Receb = nullptr;
    vx::DBLookupComboBox *dblkpID_Resp_Compra_Improdutiva = nullptr;
};
