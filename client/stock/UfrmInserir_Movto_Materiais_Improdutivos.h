#pragma once
// "Inclusão de Movimento de Baixa de Produtos por Requisição": the consumption requisition of a
// product kept without lots (non-productive material). The user types the quantity and the
// reason; "criar_movimento_material_improdutivo" makes the server lower the product's balance
// in the warehouse and owner and record the movement. The movement history opens it, with
// ID_Produto, ID_Almoxarifado and ID_Terceiro as properties, and reads its list again after.
// The window closes once the command was sent; a refusal of the server is shown first.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
}

class TfrmInserir_Movto_Materiais_Improdutivos : public QDialog {
public:
    explicit TfrmInserir_Movto_Materiais_Improdutivos(QWidget *owner = nullptr);

    int ID_Produto = 0;
    int ID_Almoxarifado = 0;
    int ID_Terceiro = 0;
    QString Codigo_Unidade;
    QString Descricao_Produto;

    QLineEdit *edtProduto = nullptr;
    QLineEdit *edtUnidade = nullptr;
    vx::DBCalcEdit *edtQuantidade = nullptr;
    QLineEdit *edtHistorico_Movto_Produto = nullptr;
    QPushButton *btnIncluir = nullptr;

    void FormActivate();
    void btnIncluirClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Limpar_Campos_Movto_Improdutivo();
    // btnIncluir follows the quantity (above zero) and the reason (not empty).
    void Habilitar_Inclusao();
    // Leaving the quantity or the reason with both given goes on to btnIncluir.
    void Sair_do_Campo();

    bool ativado_ = false;
};
