#pragma once
// The requisition items one quotation item serves, with how much of each, and the quantity of
// the item still available for assignment. Assignments are added through the pending
// requisition items of the same product and removed here, while the quotation is neither in
// "Pedido Gerado" nor reproved; the server keeps them.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmCO_Cotacao_Requisicao : public QDialog {
public:
    explicit TfrmCO_Cotacao_Requisicao(QWidget *owner = nullptr);

    // ---- Public fields (also read as properties of the same names when shown; the
    // quantity as a decimal text with a full stop) ----
    int ID_Cotacao = 0;
    int ID_Cotacao_Item = 0;
    QString Descricao_Produto;
    QString Descricao_Geral;
    int ID_Produto = 0; // 0: a service item
    vx::Decimal Quantidade_Cotacao_Item;
    vx::Decimal Quantidade_Disponivel_Atribuicao; // computed
    QString Codigo_Unidade;

    vx::ClientDataSet cdsCO_Cotacao_Requisicao{QStringLiteral("cdsCO_Cotacao_Requisicao")};
    vx::DataSource dsCO_Cotacao_Requisicao;

    QLabel *lbCotacao = nullptr;
    QLabel *lbItem = nullptr;
    QLabel *lbProduto = nullptr;
    QLabel *lbTotal_Disponivel = nullptr;
    vx::DBGrid *dbgRequisicoes = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnExcluir = nullptr;

    void showEvent(QShowEvent *event) override;
    void btnAdicionarClick();
    void btnExcluirClick();

protected:
    void Abrir_Atribuicoes();
    int Status_Cotacao() const;

private:
    bool Mostrado_ = false;
};

// "######0.000" and the unit, as both assignment windows show an available quantity.
QString Texto_Quantidade_Disponivel(const vx::Decimal &Quantidade, const QString &Unidade);
