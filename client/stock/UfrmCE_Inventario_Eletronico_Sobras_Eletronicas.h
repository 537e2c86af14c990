#pragma once
// The electronic surplus of the open inventory: readings of lots the snapshot does not hold
// although they existed at its start, one row per reading, with the printed list.

#include "client/stock/Inventario_Eletronico_Resultado.h"

class TfrmCE_Inventario_Eletronico_Sobras_Eletronicas : public TInventario_Eletronico_Resultado {
public:
    explicit TfrmCE_Inventario_Eletronico_Sobras_Eletronicas(QWidget *owner = nullptr);

    vx::ClientDataSet &cdsCE_Inventario_Item_Sobras_Eletronicas = Lista;
    vx::DBGrid *dbgSobras_Eletronicas = nullptr;

    void btnImprimirListaClick() override;

protected:
    QString Sentenca_SQL() const override;
};
