#pragma once
// "Detalhamento por Espessura": a thickness range of a resource in the current company, with
// the maximum number of coils and the average cutting speed. The range is the row's key.

#include "client/production/PR_Recurso_Subcadastro.h"

namespace vx {
class DBCalcEdit;
}

class TfrmPR_Recurso_Espessura : public TfrmPR_Recurso_Subcadastro {
public:
    explicit TfrmPR_Recurso_Espessura(QWidget *owner = nullptr);

    int ID_Recurso_Espessura = 0;
    QString Sentenca_SQL_Recurso_Espessura;

    vx::DBCalcEdit *dbcalcEspessura_Inicial = nullptr;
    vx::DBCalcEdit *dbcalcEspessura_Final = nullptr;

protected:
    int Recurso() const override { return ID_Recurso_Espessura; }
    QString Sentenca() const override { return Sentenca_SQL_Recurso_Espessura; }
};
