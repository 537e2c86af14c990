#pragma once
// "Cadastro de Status de Nota Fiscal": the billing statuses an invoice goes through. A status
// keeps its code once saved: the code is typed only while a new row is being inserted.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

namespace vx {
class DBEdit;
}

class TfrmFA_Status_Nota_Fiscal : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Status_Nota_Fiscal(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFA_Status_Nota_Fiscal{QStringLiteral("cdsFA_Status_Nota_Fiscal")};
    vx::DBEdit *dbedtID_Status_Faturamento = nullptr;

    void Navegar(bool Yesno) override;
};
