#pragma once
// "Lista do Calendário de Recursos": the specific dates of a resource's calendar; a double
// click opens the date in its register.

#include "client/production/PR_Recurso_Subcadastro.h"

class TfrmPR_Lista_Recursos_Calendario : public TfrmPR_Lista_Recurso_Subcadastro {
public:
    explicit TfrmPR_Lista_Recursos_Calendario(QWidget *owner = nullptr);

    int ID_Recurso_Calendario_Lista = 0;

    QString Sentenca_Detalhe() const;

protected:
    void Abrir_Detalhe() override;
};
