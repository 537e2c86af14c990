#pragma once
// One supplier's answer to a quotation: per item the date, unit price, IPI and ICMS rates, ICMS
// reduction and delivery date, and one payment condition for all of his items. The rows are the
// server's (one per item and supplier); the window only changes them.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLabel;
class QLineEdit;
class QToolButton;

class TfrmCO_Cotacao_Item_Terceiro : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Cotacao_Item_Terceiro(QWidget *owner = nullptr);

    // ---- Public fields (also read as properties of the same names when shown) ----
    int ID_Cotacao = 0;
    int ID_Terceiro = 0;
    QString Razao_Social;

    // ---- Datasets ----
    vx::ClientDataSet cdsCO_Cotacao_Item_Terceiro{QStringLiteral("cdsCO_Cotacao_Item_Terceiro")};
    vx::ClientDataSet cdsAtualiza_Captions{QStringLiteral("cdsAtualiza_Captions")};

    // ---- Components ----
    QLabel *lbFornecedor = nullptr;
    QLineEdit *edtProduto = nullptr;
    QLineEdit *edtCondicao_Pagamento = nullptr;
    QToolButton *btnProcura_Cond_Pagto = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnExcluirClick() override;
    void btnAlterarClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnProcura_Cond_PagtoClick();

protected:
    vx::Field *Campo(const char *Nome) const;
    void Atualizar_Captions();
};
