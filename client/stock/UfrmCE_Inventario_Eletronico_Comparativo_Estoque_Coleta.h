#pragma once
// The lots of the open inventory that the collectors have not read yet and nobody has
// confirmed missing, with their printed list.

#include "client/stock/Inventario_Eletronico_Resultado.h"

class TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta : public TInventario_Eletronico_Resultado {
public:
    explicit TfrmCE_Inventario_Eletronico_Comparativo_Estoque_Coleta(QWidget *owner = nullptr);

    vx::ClientDataSet &cdsComparativo_Estoque_Coleta = Lista;
    vx::DBGrid *dbgComparativo_Estoque_Coleta = nullptr;

    void btnImprimirListaClick() override;

protected:
    QString Sentenca_SQL() const override;
};
