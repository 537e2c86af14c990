#pragma once
// "Efetuar Totalização Mensal": asks the server to total one accounting month (the month's
// opening balances of CT_Ano_Mes_Saldo the books read) of the current company, or of every
// company of its group with "Todas as Filiais". A month with closing entries is not totalled.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
namespace vx {
class DBLookupComboBox;
}

class TfrmCT_Efetuar_Totalizacao_Mensal : public QDialog {
public:
    explicit TfrmCT_Efetuar_Totalizacao_Mensal(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};

    vx::DBLookupComboBox *dblkpAno = nullptr, *dblkpMes = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr;
    QPushButton *btnProcessar = nullptr;

    void btnProcessarClick();
};
