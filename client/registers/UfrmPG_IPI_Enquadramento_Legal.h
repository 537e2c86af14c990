#pragma once
// "Cadastro de Enquadramento Legal IPI": the IPI legal framework codes, each under a taxation
// type and IPI group chosen through the IPI group picker.

#include "client/registers/UfrmCadastro_CST.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;

class TfrmPG_IPI_Enquadramento_Legal : public TfrmCadastro_CST {
public:
    explicit TfrmPG_IPI_Enquadramento_Legal(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_IPI_Enquadramento_Legal{QStringLiteral("cdsPG_IPI_Enquadramento_Legal")};
    QLineEdit *edtTipo_Tributacao = nullptr;
    QLineEdit *edtIPI_CST_Grupo = nullptr;
    QPushButton *btnArvore_IPI_CST_Grupo = nullptr;

    void btnArvore_IPI_CST_GrupoClick();

protected:
    void Mostrar_Descricoes() override;
};
