#pragma once
// Register of manual inventories of the current company: a description and the period of the
// count. An inventory whose final date is empty is open: its lots are keyed in
// TfrmCE_Inventario_Manual_Item and compared with the stock in
// TfrmCE_Inventario_Manual_Comparar_Inventario_Estoque.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmCE_Inventario_Manual : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_Inventario_Manual(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCE_Inventario_Manual{QStringLiteral("cdsCE_Inventario_Manual")};
};
