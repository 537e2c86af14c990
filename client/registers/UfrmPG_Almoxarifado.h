#pragma once
// Register of the warehouses (of all companies), each of a type and with its cost centre,
// chosen through the cost-centre picker.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;
namespace vx {
class DBLookupComboBox;
}

class TfrmPG_Almoxarifado : public TfrmPadraoCadastro {
public:
    explicit TfrmPG_Almoxarifado(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Almoxarifado{QStringLiteral("cdsPG_Almoxarifado")};
    vx::ClientDataSet cdsPG_Tipo_Almoxarifado{QStringLiteral("cdsPG_Tipo_Almoxarifado")};

    vx::DBLookupComboBox *dblkpID_Tipo_Almoxarifado = nullptr;
    QPushButton *btnCentro_Custo = nullptr;
    QLineEdit *edtDescricao_CC = nullptr;

    void btnCentro_CustoClick();
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;

private:
    void Habilitar_Edicao(bool Sim);
};
