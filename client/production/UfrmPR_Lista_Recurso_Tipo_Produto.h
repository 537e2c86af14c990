#pragma once
// "Lista de Tipos de Produtos - Recurso": the product types a resource works; a double click
// opens the type in its register.

#include "client/production/PR_Recurso_Subcadastro.h"

class TfrmPR_Lista_Recurso_Tipo_Produto : public TfrmPR_Lista_Recurso_Subcadastro {
public:
    explicit TfrmPR_Lista_Recurso_Tipo_Produto(QWidget *owner = nullptr);

    int ID_Recurso_Tipo_Produto_Lista = 0;

    QString Sentenca_Detalhe() const;

protected:
    void Abrir_Detalhe() override;
};
