#pragma once
// Register of the coating types of the current company (Z275, GL150 ...): the code in upper
// case, where insert and edit start, and the individual and triple-test values.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

namespace vx {
class DBCalcEdit;
}

class TfrmCQ_Tipo_Revestimento : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCQ_Tipo_Revestimento(QWidget *owner = nullptr);

    vx::DBCalcEdit *dbcalcVlr_Ensaio_Individual = nullptr;
    vx::DBCalcEdit *dbcalcVlr_Medio_Ensaio_Triplo = nullptr;
};
