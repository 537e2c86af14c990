#pragma once
// The approved requisition items of a quotation item's product that still have a pending
// quantity; assigns a quantity of one of them to the quotation item.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/format/Decimal.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace vx {
class DBCalcEdit;
class DBGrid;
} // namespace vx

class TfrmRequisicao_Pendente : public QDialog {
public:
    explicit TfrmRequisicao_Pendente(QWidget *owner = nullptr);

    // ---- Public fields (through the registry also properties of the same names; the
    // quantity as a decimal text with a full stop) ----
    int ID_Produto_Requisicao_Pendente = 0;
    int ID_Cotacao_Requisicao_Pendente = 0;
    int ID_Cotacao_Item_Requisicao_Pendente = 0;
    QString Descricao_Item_Pendente;
    QString Unidade; // shown beside the available quantity
    vx::Decimal Total_Disponivel_Atribuicao; // in and out: reduced by an assignment
    bool Calcula_Total_Disponivel = false;   // out: an assignment was made

    vx::ClientDataSet cdsRequisicao_Pendente{QStringLiteral("cdsRequisicao_Pendente")};
    vx::DataSource dsRequisicao_Pendente;

    QLabel *lbItem_Pendente = nullptr;
    QLabel *lbDisponivel_Atribuicao = nullptr;
    vx::DBGrid *dbgRequisicao_Pendente = nullptr;
    vx::DBCalcEdit *edtQuantidade = nullptr;
    QPushButton *btnAtribuir = nullptr;

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void btnAtribuirClick();

    // The approved, active requisition items of the company and product with a pending
    // quantity, by their deadline.
    static QString Sentenca_Requisicoes_Pendentes(int Empresa, int Produto);
    // What a requisition item (alias A) still needs: its needed quantity less what quotations
    // not reproved took of it through their active items.
    static QString Quantidade_Pendente();

private:
    bool Mostrado_ = false;
};
