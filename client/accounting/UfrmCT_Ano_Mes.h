#pragma once
// The months of the available accounting years and whether each is available. A month is
// saved only while its year is available; it is closed ("N") only once the year-end closing
// posted its entries in the current company's group, and reopened only after that closing was
// reversed. A toolbar button lists the balances of all accounts in the current row's month.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;

class TfrmCT_Ano_Mes : public TfrmPadraoCadastro {
public:
    explicit TfrmCT_Ano_Mes(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};
    QLineEdit *edtNome_do_Mes = nullptr; // the month's name, read-only beside it
    QToolButton *btnSaldos_do_Periodo = nullptr;

    void cdsCT_Ano_MesAfterScroll();
    void btnconfirmarClick() override;
    void btnSaldos_do_PeriodoClick();
};
