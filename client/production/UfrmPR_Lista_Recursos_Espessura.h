#pragma once
// "Lista do Detalhamento de Espessuras": the thickness ranges of a resource; a double click
// opens the range in its register.

#include "client/production/PR_Recurso_Subcadastro.h"

class TfrmPR_Lista_Recursos_Espessura : public TfrmPR_Lista_Recurso_Subcadastro {
public:
    explicit TfrmPR_Lista_Recursos_Espessura(QWidget *owner = nullptr);

    int ID_Recurso_Lista_Espessura = 0;

    // The detail's select of the current row: the decimals written with a point.
    QString Sentenca_Detalhe() const;

protected:
    void Abrir_Detalhe() override;
};
