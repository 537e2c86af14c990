#pragma once
// "Relatório de Solicitações de Verba Liquidadas" (A4 landscape): the funding-request items paid
// in a period, one group per company (its trade name in the header), one line per item with the
// value paid. The window clones its cursor into cdsFI_Solicitacao_Verba, sets the period and the
// printing user's labels and calls Visualizar.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QHash>
#include <QString>

class QWidget;

class TrptFI_Listagem_de_Solicitacao_de_Verba {
public:
    explicit TrptFI_Listagem_de_Solicitacao_de_Verba(QWidget *owner = nullptr);

    QString qrlPeriodo;
    QString qrlImpresso_por;

    vx::ClientDataSet cdsFI_Solicitacao_Verba{QStringLiteral("cdsFI_Solicitacao_Verba")};
    vx::report::Report QrptFI_Listagem_de_Solicitacao_de_Verba;

    // The company's trimmed trade name, read once per company.
    QString qrlEmpresaPrint(int ID_Empresa);
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    QDateTime emissao_;
    QHash<int, QString> empresas_;
};
