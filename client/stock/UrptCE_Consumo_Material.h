#pragma once
// The printed material consumption per customer: landscape A4, the company's name and the
// title on every page, one line per invoiced lot, no groups and no totals.
//
//   TrptCE_Consumo_Material relatorio(this);
//   relatorio.Sentenca_SQL_Atual = lista.Sentenca_SQL_Atual;
//   relatorio.Montar_Cabecalho_Report();
//   relatorio.cdsCE_Movimento.cloneCursor(lista.cdsCE_Movimento);   // the rows as on screen
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptCE_Consumo_Material {
public:
    explicit TrptCE_Consumo_Material(QWidget *owner = nullptr);
    ~TrptCE_Consumo_Material();

    QString Sentenca_SQL_Atual;
    vx::ClientDataSet cdsCE_Movimento{QStringLiteral("cdsCE_Movimento")};
    vx::report::Report qrpConsumo_Material;
    vx::report::TextItem *qrlNome_Empresa = nullptr;

    // Opens the dataset with Sentenca_SQL_Atual and puts the current company's name in the
    // page header.
    void Montar_Cabecalho_Report();
    // The print preview (modal).
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};
