#pragma once
// One month's cost centres: the quantity each produced and its total cost. The caller names
// the month (ID_Empresa, Ano, Mes) and the cost centre to stand on (ID_Centro_Custo), as fields
// or as the window's properties of the same names.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;
namespace vx {
class DBLookupComboBox;
}

class TfrmCU_Mensal_Centro_Custo : public TfrmPadraoCadastro {
public:
    explicit TfrmCU_Mensal_Centro_Custo(QWidget *owner = nullptr);

    int ID_Empresa = 0;
    int Ano = 0;
    int Mes = 0;
    int ID_Centro_Custo = 0;

    vx::ClientDataSet cdsCU_Mensal_Centro_Custo{QStringLiteral("cdsCU_Mensal_Centro_Custo")};
    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};

    vx::DBLookupComboBox *dblkpAno = nullptr;
    vx::DBLookupComboBox *dblkpMes = nullptr;
    QLineEdit *edtDescricao_CC = nullptr;
    QPushButton *btnProcura_Centro_Custo = nullptr;

    void FormShow() override;
    void cdsCU_Mensal_Centro_CustoAfterScroll();
    void btnProcura_Centro_CustoClick();
    void btnconfirmarClick() override;
};
