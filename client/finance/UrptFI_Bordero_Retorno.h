#pragma once
// "Relatório de Retorno de Borderô" (A4 landscape): the return items given, one group per
// occurrence with its instruction, a line per item and the occurrence's sums. The window clones
// its rows into cdsFI_Retorno_Bordero, sets Titulo_Relatorio and calls Visualizar.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptFI_Bordero_Retorno {
public:
    explicit TrptFI_Bordero_Retorno(QWidget *owner = nullptr);

    QString Titulo_Relatorio;

    vx::ClientDataSet cdsFI_Retorno_Bordero{QStringLiteral("cdsFI_Retorno_Bordero")};
    vx::report::Report QrptFI_Bordero_Retorno;

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};
