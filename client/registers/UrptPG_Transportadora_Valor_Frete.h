#pragma once
// The freight-cost report: the freight-table rows a select gives, one group per carrier with
// the company's name, the carrier's name and number and the column headings; under each row
// the per-ton costs agreed with single third parties, when it has any. A4 landscape.
//
//   TrptPG_Transportadora_Valor_Frete relatorio(owner);
//   relatorio.Sentenca_SQL = TrptPG_Transportadora_Valor_Frete::Sentenca(transportadora);
//   relatorio.Abrir();
//   if (!relatorio.cdsPG_Transportadora_Valor_Frete.isEmpty()) relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QString>

class QWidget;

class TrptPG_Transportadora_Valor_Frete {
public:
    explicit TrptPG_Transportadora_Valor_Frete(QWidget *owner = nullptr);

    // The select of the freight-table rows of a carrier, or of every carrier for 0.
    static QString Sentenca(int ID_Transportadora);

    QString Sentenca_SQL;
    vx::ClientDataSet cdsPG_Transportadora_Valor_Frete{QStringLiteral("cdsPG_Transportadora_Valor_Frete")};
    vx::ClientDataSet cdsPG_Transportadora_Valor_Frete_Terceiro{QStringLiteral("cdsPG_Transportadora_Valor_Frete_Terceiro")};
    vx::report::Report qrpPG_Transportadora_Valor_Frete;

    // Opens the main dataset with Sentenca_SQL.
    void Abrir();
    vx::report::PageModel Preparar();
    // The print preview (modal).
    void Visualizar();

private:
    // Reopens the third-party values of the current freight-table row.
    void Abrir_Valores_Terceiro();

    QWidget *owner_;
    vx::report::DataSetRows linhas_;
    vx::report::DataSetRows valores_;
    QString empresa_;
};

// The page footer both freight reports print: the emission time, the user who prints and the
// page number.
void Rodape_Relatorio_Frete(vx::report::Report &Relatorio);
