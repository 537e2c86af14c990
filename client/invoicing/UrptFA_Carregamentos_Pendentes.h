#pragma once
// "Relatório de Carregamentos Pendentes": the pending loadings list as the picker shows it (a
// copy of its cursor: the same rows in the same order), on A4 portrait, with the "Retira" and
// "Entrega" totals in every page's footer.

#include "client/invoicing/Relatorios_Faturamento.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

class QWidget;

class TrptFA_Carregamentos_Pendentes {
public:
    TrptFA_Carregamentos_Pendentes();

    vx::Decimal Total_Retira;
    vx::Decimal Total_Entrega;

    vx::ClientDataSet cdsFA_Carregamentos_Pendentes{QStringLiteral("cdsFA_Carregamentos_Pendentes")};
    vx::report::Report qrptFA_Carregamentos_Pendentes;

    // Stamps the issue moment and the printing user (what the footer shows).
    void Preparar();
    // Preparar, then the preview.
    void Visualizar(QWidget *owner);

private:
    TRodape_Relatorio_Faturamento rodape_;
    vx::report::DataSetRows rows_;
};
