#pragma once
// "Procura de Pedidos": the supplier's approved complementary-tax orders (types 8 and 16) that
// no goods receipt has taken yet (a cancelled receipt does not count), for a receipt of a
// complementary invoice. A double click chooses the row.
//
// Opened by name: the inputs (ID_do_Terceiro, Razao_Social_Terceiro) are properties read when it
// is shown; at closing it leaves Pedido_Selecionado (the chosen order's number, 0 when none) and
// every column of the chosen row as properties.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QLabel;

namespace vx {
class DBGrid;
} // namespace vx

class TfrmCO_Procura_Pedido_Complementar_ICMS_IPI : public QDialog {
public:
    explicit TfrmCO_Procura_Pedido_Complementar_ICMS_IPI(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_do_Terceiro = 0;        // in
    QString Razao_Social_Terceiro; // in
    bool Pedido_Selecionado = false; // out

    vx::ClientDataSet cdsCO_Pedido{QStringLiteral("cdsCO_Pedido")};
    vx::DataSource dsCO_Pedido;
    QLabel *lbFornecedor = nullptr;
    vx::DBGrid *dbgPedidos = nullptr;

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void Carregar_Pedidos();
    void Escolher();

private:
    bool Mostrado_ = false;
};
