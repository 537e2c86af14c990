#pragma once
// "Cadastro de Tipos de Produto - Recurso": a product type the resource works, chosen from the
// company's types outside group 7.

#include "client/production/PR_Recurso_Subcadastro.h"

namespace vx {
class DBLookupComboBox;
}

class TfrmPR_Recurso_Tipo_Produto : public TfrmPR_Recurso_Subcadastro {
public:
    explicit TfrmPR_Recurso_Tipo_Produto(QWidget *owner = nullptr);

    int ID_Recurso_Tipo_Produto = 0;
    QString Sentenca_SQL_Tipo_Produto;

    vx::ClientDataSet cdsTipo_Produto{QStringLiteral("cdsTipo_Produto")};
    vx::DBLookupComboBox *dblkpID_Tipo_Produto = nullptr;

    void Navegar(bool Yesno) override;

protected:
    int Recurso() const override { return ID_Recurso_Tipo_Produto; }
    QString Sentenca() const override { return Sentenca_SQL_Tipo_Produto; }
};
