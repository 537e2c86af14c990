#pragma once
// Register of the unit conversion expressions of the current company's products: each row
// ties a product and a unit of the company to an expression that this window stores as
// typed, without interpreting it. The product comes from the product search; product and
// unit are chosen while inserting only.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class QLineEdit;
class QPushButton;
namespace vx {
class DBLookupComboBox;
}

class TfrmCE_Conversao_Unidade : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCE_Conversao_Unidade(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Unidade{QStringLiteral("cdsPG_Unidade")};
    // The row's product: ID_Produto and Descricao_Produto (parameters ID_Empresa, ID_Produto).
    vx::ClientDataSet cdsCE_Produto_Conversao_Unidade{QStringLiteral("cdsCE_Produto_Conversao_Unidade")};

    vx::DBLookupComboBox *dblkpCodigo_Unidade = nullptr;
    vx::DBEdit *dbeID_Produto = nullptr;
    QPushButton *btnProcurar_Produto = nullptr;
    QLineEdit *edtDescricao_Produto = nullptr;

    // The product search in picker mode; a chosen product goes into the row.
    void btnProcurar_ProdutoClick();
    // The product button and the unit lookup are open while a row is inserted.
    void Navegar(bool Yesno) override;

private:
    void Exibir_Descricao_Produto();
};
