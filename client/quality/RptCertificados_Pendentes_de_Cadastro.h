#pragma once
// The printed list of certificates pending registration: A4 landscape, one block per pending
// lot with its order item's dimensions and properties. Its rows are a clone of the window's list cursor
// (the same rows in the same order); the window puts the company's legal name in the header.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TRptCertificados_Pendentes_de_Cadastro {
public:
    TRptCertificados_Pendentes_de_Cadastro();

    vx::ClientDataSet cdsCertificado_Relatorio{QStringLiteral("cdsCertificado_Relatorio")};
    vx::report::Report qrptCertificados_Pendentes;
    vx::report::TextItem *qrlRazao_Social_Empresa = nullptr; // the page header's company line

    // The print preview of the rows.
    void Visualizar(QWidget *owner);

private:
    vx::report::DataSetRows rows_;
    QDateTime impressao_;
    QString emissor_; // the listing user, the same on every row
};
