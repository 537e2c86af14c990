#pragma once
// "Procura de Recebimento": the search of the goods receipt window's filter. It leaves in
// Sentenca_SQL (also a property) the select of the receipts of the current company and of its
// partner company (ID_Empresa_51) matching the criteria; empty when it closes without a search.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_CO_Recebimento : public QDialog {
public:
    explicit TfrmProcura_CO_Recebimento(QWidget *owner = nullptr);

    int ID_Terceiro = 0;
    int ID_Produto = 0;
    QString Sentenca_SQL; // out

    vx::ClientDataSet cdsStatus_Recebimento{QStringLiteral("cdsStatus_Recebimento")};
    vx::ClientDataSet cdsEntrada_Saida{QStringLiteral("cdsEntrada_Saida")};

    QLineEdit *edtID_Recebimento = nullptr;
    QLineEdit *edtSerie_NF = nullptr;
    vx::DBCalcEdit *edtNumero_NF = nullptr;
    vx::DBLookupComboBox *dblkpStatus_Recebimento = nullptr;
    QLineEdit *edtFornecedor = nullptr;
    QToolButton *btnProcura_Fornecedor = nullptr;
    vx::DBDateEdit *edtInicial_Emissao = nullptr, *edtFinal_Emissao = nullptr;
    vx::DBDateEdit *edtInicial_Entrada = nullptr, *edtFinal_Entrada = nullptr;
    vx::DBCalcEdit *edtPedido_Compra = nullptr;
    vx::DBCalcEdit *edtPedido_Compra_Item = nullptr;
    QGroupBox *gbItem = nullptr;
    vx::DBLookupComboBox *dblkpTipo_Entrada = nullptr;
    QLineEdit *edtProduto = nullptr;
    QToolButton *btnProcura_Produto = nullptr;
    QLineEdit *edtDescricao_Complementar = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnFiltrarClick();
    void btnProcura_FornecedorClick();
    void btnProcura_ProdutoClick();
    // A service entry type is searched by the lines' description, any other by their product.
    void dblkpTipo_EntradaChange();

protected:
    void showEvent(QShowEvent *event) override;
};
