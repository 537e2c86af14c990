#pragma once
// Register of sales order types: a typed code that a saved type keeps, and whether users may
// issue orders of the type ("Disponível", chosen only while a row is added or edited).

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

namespace vx {
class DBComboBox;
}

class TfrmVD_Tipo_Pedido : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmVD_Tipo_Pedido(QWidget *owner = nullptr);

    vx::DBComboBox *dbcbTipo_Pedido_Venda_Disponivel = nullptr;

    void Navegar(bool Yesno) override;
};
