#pragma once
// "Recebimentos Divergentes Aguardando Liberação": the current company's receipts that their
// finalisation left divergent from their orders (status 4), as a read-only list. A double click
// opens the receipt's divergences, where it is released or returned; the list is read again
// afterwards. Ctrl+P prints it, Esc closes it. Opened from the main menu.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmRecebimentos_Divergentes : public TfrmPadraoCadastro {
public:
    explicit TfrmRecebimentos_Divergentes(QWidget *owner = nullptr);

    vx::ClientDataSet cdsRecebimentos_Divergentes{QStringLiteral("cdsRecebimentos_Divergentes")};

    void FormShow() override;
    void DBGPadraoDblClick() override;
};
