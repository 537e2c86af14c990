#pragma once
// "Calendário Específico para Recursos de Produção": a date of a resource's calendar with its
// reason and whether the resource produces on it ("Produção Efetiva").

#include "client/production/PR_Recurso_Subcadastro.h"

class QComboBox;

namespace vx {
class DBDateEdit;
}

class TfrmPR_Recurso_Calendario : public TfrmPR_Recurso_Subcadastro {
public:
    explicit TfrmPR_Recurso_Calendario(QWidget *owner = nullptr);

    int ID_Recurso_Calendario = 0;
    QString Sentenca_SQL_Recurso_Calendario;

    vx::DBDateEdit *dbdeData_Espec_Rec_Calendario = nullptr;
    QComboBox *cbProducao_Efetiva = nullptr;

    void Navegar(bool Yesno) override;
    void btnconfirmarClick() override;
    void Ds_padraoDataChange(vx::Field *Field) override;

protected:
    int Recurso() const override { return ID_Recurso_Calendario; }
    QString Sentenca() const override { return Sentenca_SQL_Recurso_Calendario; }
};
