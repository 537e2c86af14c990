#pragma once
// "Comprimentos dos Itens do Recebimento": how many pieces of each length one item of a
// production order receipt holds. The receipt window sets the two public fields (through the
// registry, as properties of the same names) and shows it modally; new rows take the receipt,
// the item, the current company and the unit "PCS".

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmPR_Ordem_Producao_RecItem_Compr : public TfrmPadraoCadastro {
public:
    explicit TfrmPR_Ordem_Producao_RecItem_Compr(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Ordem_Producao_Receb = 0;
    int ID_Ordem_Producao_Receb_Item = 0;

    vx::ClientDataSet cdsPR_Ordem_Producao_RecItem_Compr{QStringLiteral("cdsPR_Ordem_Producao_RecItem_Compr")};

    void FormShow() override;
};
