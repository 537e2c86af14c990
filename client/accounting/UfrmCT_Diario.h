#pragma once
// The general journal's window ("Diário Geral"): the period (year and month lookups, standing
// on the first year and its first month), the posting dates, and "Imprimir", which checks the
// dates, their years and the month's totals of the current company before it shows
// TrptCT_Diario in the preview. Only the entries of the chosen month within the dates print.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QPushButton;
namespace vx {
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmCT_Diario : public QDialog {
public:
    explicit TfrmCT_Diario(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};

    vx::DBLookupComboBox *dblkpAno = nullptr, *dblkpMes = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QPushButton *btnImprimir = nullptr;

    void dblkpAnoChange();
    void btnImprimirClick();
};
