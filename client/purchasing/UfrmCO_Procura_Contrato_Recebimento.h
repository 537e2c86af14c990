#pragma once
// "Contratos Pendentes": the supplier's receipts of contract items (approved, or still awaiting
// approval) with a quantity still to receive, for a goods-receipt line to take. A receipt
// awaiting approval is listed but cannot be chosen.
//
// Opened by name: the inputs (Terceiro, ID_Produto, Procura_de_Servico) are properties read when
// it is shown, the opener sets the caption of lbFornecedor; at closing it leaves
// Contrato_Selecionado and every column of the chosen row as properties.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLabel;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmCO_Procura_Contrato_Recebimento : public QDialog {
public:
    explicit TfrmCO_Procura_Contrato_Recebimento(QWidget *owner = nullptr);

    // ---- Public fields ----
    int Terceiro = 0;                // in
    int ID_Produto = 0;              // in: a product filter when greater than 0
    bool Procura_de_Servico = false; // in: items without a product
    bool Contrato_Selecionado = false; // out
    QString Sentenca_SQL_Padrao;

    vx::ClientDataSet cdsCO_Contrato_Item_Receb{QStringLiteral("cdsCO_Contrato_Item_Receb")};
    vx::DataSource dsCO_Contrato_Item_Receb;
    QLabel *lbFornecedor = nullptr;
    vx::DBGrid *dbgContratos = nullptr;

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void Carregar_Contratos();
    void Escolher();

private:
    bool Mostrado_ = false;
};
