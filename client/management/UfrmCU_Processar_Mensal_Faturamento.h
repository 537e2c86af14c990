#pragma once
// Starts the server's monthly billing-cost processing for a period within one month, for the
// current company alone, its branches or every company. The unit costs are the server's.

#include <QDialog>

class QCheckBox;
class QPushButton;
namespace vx {
class DBDateEdit;
}

class TfrmCU_Processar_Mensal_Faturamento : public QDialog {
public:
    explicit TfrmCU_Processar_Mensal_Faturamento(QWidget *owner = nullptr);

    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    QCheckBox *cbTodas_Filiais = nullptr;
    QCheckBox *cbTodas_Empresas = nullptr;
    QPushButton *btnEfetuar_Processamento = nullptr;

    void btnEfetuar_ProcessamentoClick();
};
