#pragma once
// The monthly costs register: per company and accounting month the produced, sold and packed
// quantities, the packing cost and the other expenses, with the month's cost centres in a grid
// opened one by one in their own window. A month's year and month are chosen only while it is
// entered; once saved they stay, and a month with cost centres is not deleted.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

namespace vx {
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmCU_Mensal : public TfrmPadraoCadastro {
public:
    explicit TfrmCU_Mensal(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCU_Mensal{QStringLiteral("cdsCU_Mensal")};
    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};
    vx::ClientDataSet cdsCU_Mensal_Centro_Custo{QStringLiteral("cdsCU_Mensal_Centro_Custo")};
    vx::DataSource dsCU_Mensal_Centro_Custo;

    vx::DBLookupComboBox *dblkpAno = nullptr;
    vx::DBLookupComboBox *dblkpMes = nullptr;
    vx::DBGrid *dbgCU_Mensal_Centro_Custo = nullptr;

    void cdsCU_MensalAfterScroll();
    void btnIncluirClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void dbgCU_Mensal_Centro_CustoDblClick();

private:
    void Habilitar_Periodo(bool Sim);
};
