#pragma once
// TfrmFA_Saidas_por_Transportadora ("Saidas por Transportadora"): read-only list of the invoices
// that left on a loading, with carrier, truck, weights, freight and the loading's dates, so that
// freight can be followed per carrier. It opens empty and asks its filter at once; prints the
// current list grouped by carrier.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmFA_Saidas_por_Transportadora : public TfrmPadraoCadastro {
public:
    explicit TfrmFA_Saidas_por_Transportadora(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFA_Nota_Fiscal{QStringLiteral("cdsFA_Nota_Fiscal")};

    void FormShow() override;
    void btnFiltrarClick() override;
    void btnImprimirClick() override;

private:
    // The filter dialog's select; empty when it closed without filtering.
    QString Pedir_Filtro();
};
