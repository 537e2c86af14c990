#pragma once
// "Listagem de Cortes sem Destino" on A4 landscape: the rows of the select the filter window
// built (sSQL), with the received quantity summed at the end and the printing user in the
// page footer.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>

class QWidget;

class TrptPR_Cortes_sem_Destino {
public:
    explicit TrptPR_Cortes_sem_Destino(QWidget *owner = nullptr);

    QString sSQL; // the filter window's select

    vx::ClientDataSet cdsPR_Ordem_Producao_Receb_Item{QStringLiteral("cdsPR_Ordem_Producao_Receb_Item")};
    vx::report::Report qrptPR_Cortes_sem_Destino;

    // Opens the rows of sSQL under the wait window and lays the report out.
    void Preparar();
    // Preparar, then the preview.
    void Visualizar();

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString empresa_;     // the trade name of the company's own third party
    QString impressoPor_; // the current user's description
    vx::report::DataSetRows rows_;
};
