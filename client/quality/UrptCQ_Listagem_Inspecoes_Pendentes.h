#pragma once
// "Listagem de Inspeções Pendentes": the current company's inspections awaiting inspection
// (status 1) whose lot exists, by series and lot, on A4 portrait, previewed maximised and
// printed even when there is none. The main menu opens it by name.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptCQ_Listagem_Inspecoes_Pendentes {
public:
    explicit TrptCQ_Listagem_Inspecoes_Pendentes(QWidget *owner = nullptr);

    // Reads the pending inspections and lays the report out (what the preview shows).
    void Preparar();
    // Preparar, then the preview.
    void Visualizar();

    vx::ClientDataSet cdsCQ_Inspecao{QStringLiteral("cdsCQ_Inspecao")};
    vx::report::Report qrptCQ_Listagem_Inspecoes_Pendentes;

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString empresa_;     // the company's trade name
    QString impressoPor_; // the current user's name
    vx::report::DataSetRows rows_;
};
