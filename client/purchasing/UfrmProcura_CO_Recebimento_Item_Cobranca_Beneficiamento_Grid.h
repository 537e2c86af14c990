#pragma once
// "Procura de Itens de Recebimento de Cobrança de Beneficiamento": the finalised receipt lines
// (E-124 or E-125) on which a processor's billing for a product was received, for a processing
// return to name. A double click chooses the row.
//
// Opened by name: the inputs are properties of the same names read when it is shown; at closing
// it leaves Item_Selecionado and the chosen row's ID_Recebimento and ID_Recebimento_Item as
// properties.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

namespace vx {
class DBGrid;
} // namespace vx

class TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid : public QDialog {
public:
    explicit TfrmProcura_CO_Recebimento_Item_Cobranca_Beneficiamento_Grid(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Terceiro_Selecionado = 0; // in
    int ID_Empresa_Selecionada = 0;  // in
    int ID_Produto_Selecionado = 0;  // in
    bool Item_Selecionado = false;   // out

    vx::ClientDataSet cdsCO_Recebimento{QStringLiteral("cdsCO_Recebimento")};
    vx::DataSource dsCO_Recebimento;
    vx::DBGrid *dbgItens_de_Recebimento = nullptr;

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    void Carregar_Itens();

private:
    bool Mostrado_ = false;
};
