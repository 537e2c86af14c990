#pragma once
// Grants of main-menu items to a user in the current company.

#include "client/shell/UfrmCA_Entidade_Comportamento.h"

class TfrmCA_Modulo_Menu_Entidade : public TfrmCA_Concessao {
public:
    explicit TfrmCA_Modulo_Menu_Entidade(QWidget *owner = nullptr);
    // The grid lets go of the grants before they go.
    ~TfrmCA_Modulo_Menu_Entidade() override { dsConcessoes.setDataSet(nullptr); }

    // The active users with a company grant in the current company.
    vx::ClientDataSet cdsFiltro_Entidade_Empresa{QStringLiteral("cdsFiltro_Entidade_Empresa")};
    vx::ClientDataSet cdsFiltro_Menu_Entidade{QStringLiteral("cdsFiltro_Menu_Entidade")};
    vx::DBLookupComboBox *dblkpCA_Entidade = nullptr;

protected:
    void Carregar_Concessoes(int chave) override;
    int Procurar() override;
    QString Campo_Chave() const override { return QStringLiteral("ID_Menu"); }
};
