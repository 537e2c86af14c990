#pragma once
// Picks one supplier (a third party of type 4, found by its CNPJ) to add to a quotation; the
// quotation window then gives him a price row for every item.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmCO_Cotacao_Item_Fornecedor : public QDialog {
public:
    explicit TfrmCO_Cotacao_Item_Fornecedor(QWidget *owner = nullptr);

    // ---- Public fields (outputs, also left as properties at closing) ----
    int ID_Terceiro = 0;
    bool Faz_Inclusao = false;

    QLineEdit *edtFornecedor = nullptr;
    QToolButton *btnProcura_Fornecedor = nullptr;
    QPushButton *btnIncluir = nullptr;

    void btnProcura_FornecedorClick();
    void btnIncluirClick();
    void done(int result) override;
};
