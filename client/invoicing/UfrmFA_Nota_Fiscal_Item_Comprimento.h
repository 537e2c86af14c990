#pragma once
// The lengths of one invoice item, as the invoice generation wrote them from the loaded
// lengths: a list with navigation, delete and print only.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmFA_Nota_Fiscal_Item_Comprimento : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Nota_Fiscal_Item_Comprimento(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Empresa = 0;
    int ID_Serie = 0;
    int ID_Nota_Fiscal = 0;
    int ID_Nota_Fiscal_Item = 0;

    vx::ClientDataSet cdsFA_Nota_Fiscal_Item_Comprimento{QStringLiteral("cdsFA_Nota_Fiscal_Item_Comprimento")};

    void FormShow() override;
    void FormClose(bool &Fechar) override;
    void Navegar(bool Yesno) override;
    void DBGPadraoDblClick() override;
};
