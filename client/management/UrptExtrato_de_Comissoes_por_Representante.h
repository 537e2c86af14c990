#pragma once
// "Extrato de Comissões por Representante" (A4 landscape): the statement's rows grouped by
// representative and customer, each item with its result (net value less net cost and both
// commissions) and the totals of each customer and representative with the group's
// acquisition margin. The rows are the window's (a clone of its cursor), the commissions
// calculated again the same way.

#include "client/management/Comissoes_Representante.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptExtrato_de_Comissoes_por_Representante {
public:
    explicit TrptExtrato_de_Comissoes_por_Representante(QWidget *owner = nullptr);

    vx::ClientDataSet cdsExtrato_Rel{QStringLiteral("cdsExtrato_Rel")};
    vx::report::Report qrpExtrato;
    QString Empresa; // the company line
    QString Periodo; // the period line

    vx::report::PageModel Preparar();
    void Visualizar(); // the print preview (modal)

private:
    QWidget *owner_;
    vx::report::DataSetRows linhas_;
    Comissoes_Representante::TCalculo_Comissoes calculo_;
    QDateTime impressao_;
    QString responsavel_; // the user who prints
};
