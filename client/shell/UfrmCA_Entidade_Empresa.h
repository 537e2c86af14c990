#pragma once
// Grants of companies to users: for the company chosen, the users that may enter it.

#include "client/shell/UfrmCA_Entidade_Comportamento.h"

class TfrmCA_Entidade_Empresa : public TfrmCA_Concessao {
public:
    explicit TfrmCA_Entidade_Empresa(QWidget *owner = nullptr);
    // The grid lets go of the grants before they go.
    ~TfrmCA_Entidade_Empresa() override { dsConcessoes.setDataSet(nullptr); }

    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    // The grants of the company in parameter "pEmpresa".
    vx::ClientDataSet cdsFiltro_Entidade_Empresa{QStringLiteral("cdsFiltro_Entidade_Empresa")};
    vx::DBLookupComboBox *dblkpPG_Empresa = nullptr;

protected:
    void Carregar_Concessoes(int chave) override;
    int Procurar() override;
    QString Campo_Chave() const override { return QStringLiteral("ID_Entidade"); }
};
