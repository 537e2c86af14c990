#pragma once
// The batch types of the accounting entries, which tell where the entries came from.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmCT_Lote : public TfrmPadraoCadastro {
public:
    explicit TfrmCT_Lote(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Lote{QStringLiteral("cdsCT_Lote")};
};
