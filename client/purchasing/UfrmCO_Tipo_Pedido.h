#pragma once
// Register of the purchase order types of the current company (1 to 16, the codes the order
// windows switch on): whether the order window still offers the type ("Disponível", chosen
// only while a row is added or edited) and the entry operation its items default to.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

namespace vx {
class DBComboBox;
}

class TfrmCO_Tipo_Pedido : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCO_Tipo_Pedido(QWidget *owner = nullptr);

    vx::DBComboBox *dbcbCO_Tipo_Pedido_Disponivel = nullptr;

    void Navegar(bool Yesno) override;
};
