#pragma once
// "Notas Fiscais de Retorno de Mercadoria": the goods receipts whose material a return invoice
// sends back, one row per receipt item with the value returned. The invoice window opens it by
// name with the invoice, its customer and CFOPs (properties of the same names, read at showing).
// Nothing changes once the invoice is issued (billing status 2 or 3), and a receipt item must be
// the customer's: received under "901", or under "924" with a symbolic invoice of the customer.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QGroupBox;
class QLineEdit;

class TfrmFA_Nota_Fiscal_Retorno : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Nota_Fiscal_Retorno(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Serie = 0;
    int ID_Nota_Fiscal = 0;
    int ID_Cliente = 0;
    QString Razao_Social_Cliente;
    QString CFOPS_Nota_Fiscal;

    vx::ClientDataSet cdsFA_Nota_Fiscal_Retorno{QStringLiteral("cdsFA_Nota_Fiscal_Retorno")};

    // ---- Display ----
    QLineEdit *edtRazao_Social_Cliente = nullptr;
    QLineEdit *edtCFOPS_Nota_Fiscal = nullptr;
    QLineEdit *edtRazao_Social_Receb = nullptr;
    QLineEdit *edtCNPJ_CPF_Receb = nullptr;
    QLineEdit *edtSerie_NF_Receb = nullptr;
    QLineEdit *edtNumero_NF_Receb = nullptr;
    QLineEdit *edtData_Emissao_NF_Receb = nullptr;
    QLineEdit *edtCFOPS_NF_Receb = nullptr;
    QLineEdit *edtValor_Total_Item_Receb = nullptr;
    QLineEdit *edtNumero_de_Lote = nullptr;
    QLineEdit *edtDescricao_do_Item = nullptr;
    QGroupBox *grpNF_Simbolica = nullptr;
    QLineEdit *edtRazao_Social_Simbolica = nullptr;
    QLineEdit *edtCNPJ_CPF_Simbolica = nullptr;
    QLineEdit *edtSerie_Simbolica = nullptr;
    QLineEdit *edtNumero_Simbolica = nullptr;
    QLineEdit *edtItem_Simbolica = nullptr;
    QLineEdit *edtData_Emissao_Simbolica = nullptr;
    QLineEdit *edtValor_Simbolica = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;

    // The display of the current row: the invoice's customer and CFOPs, the receipt item and
    // its symbolic invoice.
    void Carregar_Dados_Recebimento();
    // Whether the invoice is issued (billing status 2 or 3): its return rows stay as they are.
    bool Nota_Fiscal_Finalizada() const;
    // Whether the row's receipt item belongs to the invoice's customer.
    bool Recebimento_do_Cliente() const;

private:
    void Ler_Propriedades();
    qint64 Inteiro_Campo(const char *Coluna) const;
};
