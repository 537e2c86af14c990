#pragma once
// "Comprimentos do Item de Recebimento": the lengths received on one line of a goods receipt,
// edited in the grid while the receipt is being entered (status 1). The receipt item window
// sets the two public fields (through the registry, as properties of the same names) and
// shows it modally; new rows take the line, the current company and the unit "PCS".

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmCO_Recebimento_Item_Compr : public TfrmPadraoCadastro {
public:
    explicit TfrmCO_Recebimento_Item_Compr(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Recebimento = 0;
    int ID_Recebimento_Item = 0;

    vx::ClientDataSet cdsCO_Recebimento_Item_Compr{QStringLiteral("cdsCO_Recebimento_Item_Compr")};

    void FormShow() override;
    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;

private:
    // The receipt is still being entered; otherwise the refusal of that operation is shown.
    bool Recebimento_em_Digitacao(const QString &Operacao);
};
