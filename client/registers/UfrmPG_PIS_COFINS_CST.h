#pragma once
// "Cadastro de CST PIS COFINS": the PIS/COFINS tax situation codes, each of an entry or an
// exit, under a group chosen through the PIS/COFINS group picker.

#include "client/registers/UfrmCadastro_CST.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;

class TfrmPG_PIS_COFINS_CST : public TfrmCadastro_CST {
public:
    explicit TfrmPG_PIS_COFINS_CST(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_PIS_COFINS_CST{QStringLiteral("cdsPG_PIS_COFINS_CST")};
    QLineEdit *edtPIS_COFINS_CST_Grupo = nullptr;
    QPushButton *btnArvore_PIS_COFINS_CST_Grupo = nullptr;

    void btnArvore_PIS_COFINS_CST_GrupoClick();

protected:
    void Mostrar_Descricoes() override;
};
