#pragma once
// The items of one purchase quotation: each a non-productive product or a described service,
// with its quantity; a quotation holds items of one kind only. Items are entered, changed and
// deleted while the quotation is not finalised, and cancelled and reactivated by its creator,
// approver or purchasing officer. A new item gets a price row for every supplier on the server.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmCO_Cotacao_Item : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Cotacao_Item(QWidget *owner = nullptr);

    // ---- Public fields (also read as properties of the same names when shown) ----
    int ID_Produto = 0; // the product chosen, or the current row's
    int ID_Cotacao = 0;
    int ID_Cotacao_Item = 0; // the item shown first
    int ID_Status_Cotacao = 0;
    int ID_Resp_Inclusao = 0;
    int ID_Resp_Compra_Improdutiva = 0;
    int ID_Resp_Aprovacao = 0;
    bool Solicitacao_Incluir = false; // an insertion is under way

    // ---- Datasets ----
    vx::ClientDataSet cdsCO_Cotacao_Item{QStringLiteral("cdsCO_Cotacao_Item")};
    vx::ClientDataSet cdsStatus_Item{QStringLiteral("cdsStatus_Item")};
    vx::ClientDataSet cdsProduto{QStringLiteral("cdsProduto")};

    // ---- Components ----
    QLineEdit *edtCotacao_Item = nullptr;
    QLineEdit *edtProduto = nullptr;
    QToolButton *btnProcura_Produto = nullptr;
    QLabel *lbUnidade = nullptr;
    QWidget *dbedtDescricao_Item = nullptr;
    QPushButton *btnAtivar_Item = nullptr;
    QPushButton *btnCancelar_Item = nullptr;

    // ---- Handlers ----
    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnProcura_ProdutoClick();
    void btnAtivar_ItemClick();
    void btnCancelar_ItemClick();

protected:
    vx::Field *Campo(const char *Nome) const;
    bool Tem_Item() const;
    void Abrir_Itens();
    void Mostrar_Item_Atual(); // the row change
    void Mostrar_Produto(qint64 Produto);
    void Habilitar_Botoes();
};
