#pragma once
// "Relatório de Valores Depreciados por Período": the depreciations of one month of an open
// year, of the current company's assets, printed by TrptAF_Relatorio_Valores_Depreciados_Periodo.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QPushButton;
namespace vx {
class DBLookupComboBox;
}

class TfrmAF_Relatorio_Valores_Depreciados_Periodo : public QDialog {
public:
    explicit TfrmAF_Relatorio_Valores_Depreciados_Periodo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};
    vx::ClientDataSet cdsAF_Ativo_Fixo_Movimento{QStringLiteral("cdsAF_Ativo_Fixo_Movimento")};

    vx::DBLookupComboBox *dblkpAno = nullptr, *dblkpMes = nullptr;
    QPushButton *btnImprimir = nullptr;

    void dblkpAnoChange();
    void btnImprimirClick();

    // The select of the month's depreciations; a year or month not chosen selects none.
    QString Sentenca_Relatorio() const;
};
