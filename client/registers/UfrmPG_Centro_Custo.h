#pragma once
// Register of the cost centres of the current company, each in a group; whether a cost
// centre is in use is chosen in a plain "Sim"/"Não" box while inserting or editing.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QComboBox;
namespace vx {
class DBLookupComboBox;
}

class TfrmPG_Centro_Custo : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Centro_Custo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Centro_Custo{QStringLiteral("cdsPG_Centro_Custo")};
    vx::ClientDataSet cdsPG_Centro_Custo_Grupo{QStringLiteral("cdsPG_Centro_Custo_Grupo")};

    QComboBox *cbCentro_de_Custo_Disponivel = nullptr;
    vx::DBLookupComboBox *dblkpID_Centro_Custo_Grupo = nullptr;

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;

private:
    void Habilitar_Caixas(bool Sim);
    void Mostrar_Disponivel();
};
