#pragma once
// Register of the cost-centre groups of the current company.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPG_Centro_Custo_Grupo : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Centro_Custo_Grupo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Centro_Custo_Grupo{QStringLiteral("cdsPG_Centro_Custo_Grupo")};

    void btnconfirmarClick() override;
};
