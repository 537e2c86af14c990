#pragma once
// "Razão Analítico": for chosen accounts (one by one, or by account group) the opening balance
// of the first date's month, every entry between the dates and the closing balance, of the
// current company or of every company of its group, one company after the other or merged.
// "Imprimir" checks the choices, the years and the month's totals, then shows
// TrptCT_Razao_Analitico in the preview.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QPushButton;
namespace vx {
class DBDateEdit;
class DBGrid;
} // namespace vx

class TfrmCT_Razao_Analitico : public QDialog {
public:
    explicit TfrmCT_Razao_Analitico(QWidget *owner = nullptr);

    vx::ClientDataSet RxMDCT_Contas_Selecionadas{QStringLiteral("RxMDCT_Contas_Selecionadas")};
    vx::DataSource dsCT_Contas_Selecionadas;

    vx::DBGrid *dbgContas_Selecionadas = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QCheckBox *cbTodas_as_Filiais = nullptr, *cbImprimir_Contas_sem_Movimento = nullptr, *cbNao_Quebrar_por_Empresa = nullptr;
    QList<QCheckBox *> Grupos; // Ativo … Auxiliares
    QPushButton *btnSelecionar_Contas = nullptr, *btnImprimir = nullptr;

    void btnSelecionar_ContasClick();
    void btnImprimirClick();
};
