#pragma once
// The customer label on an ordinary printer: one label per record of rxMDEtiqueta_Cliente,
// laid out by the positions in inches of the label's design, printed without a dialog.

#include "client/labels/Formulario_Etiqueta.h"

class TfrmRV_Impressao_Etiqueta_Cliente : public Formulario_Etiqueta {
public:
    TfrmRV_Impressao_Etiqueta_Cliente();

    vx::ClientDataSet &rxMDEtiqueta_Cliente() { return Tabela(); }
    vx::report::Report &rvImpressao_Etiqueta_Cliente() { return Relatorio(); }
};
