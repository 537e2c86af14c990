#pragma once
// The approver chooses the supplier of one item of a quotation waiting for approval: the
// suppliers' unit prices of the item, and "Aprovar Cotação" for the selected one. The server
// answers whether the item was already approved and whether this approval completed the
// quotation, which the quotation window then shows.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDateTime>
#include <QDialog>

class QLabel;
class QPushButton;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmCO_Cotacao_Aprovacao_Por_Item : public QDialog {
public:
    explicit TfrmCO_Cotacao_Aprovacao_Por_Item(QWidget *owner = nullptr);

    // ---- Public fields (inputs also read as properties of the same names when shown, with
    // "Descricao_Item" for the item's label; outputs left as properties at closing) ----
    int ID_Cotacao = 0;
    int ID_Cotacao_Item = 0;
    int ID_Comprador = 0;             // the quotation's creator
    int ID_Responsavel_Aprovacao = 0; // the quotation's approver, sent as the approver
    QDateTime Data_Aprovacao_Aquisicao;
    int ID_Status_Cotacao = 0;
    bool Cotacao_Finalizada = false; // out: this approval completed the quotation

    vx::ClientDataSet cdsCotacao_Item_Terceiro{QStringLiteral("cdsCotacao_Item_Terceiro")};
    vx::DataSource dsCotacao_Item_Terceiro;

    QLabel *lbDescricao_Item = nullptr;
    vx::DBGrid *dbgFornecedores = nullptr;
    QPushButton *btnAprovar_Cotacao_Fornecedor = nullptr;

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void btnAprovar_Cotacao_FornecedorClick();

private:
    void Mostrar_Precos();
    bool Mostrado_ = false;
};
