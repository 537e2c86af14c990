#pragma once
// The printouts of the receivable titles report for commissions (A4 portrait), both by company (a
// new page each) and by Campo_para_Agrupamento, with the sums of value, balance, interest, fine
// and rebate per grouping, company and report and the printing user at the foot.
// TrptFI_Relatorio_de_Titulos_Comissoes_Resumido: one line per representative, third party and
// species. TrptFI_Relatorio_de_Titulos_Comissoes: one line per title under its third party, and
// under it the product families of its invoice (a blank line without items). The window clones
// its rows into cdsFI_Titulo, sets Descr_Tipo_Agrupamento and calls Visualizar.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Listing.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QWidget;

// What both forms hold: the grouping label, the rows, the report, the moment of issue and who
// printed it, and the bands they share.
class TrptFI_Relatorio_de_Titulos_Comissoes_Base {
public:
    QString Descr_Tipo_Agrupamento;
    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};

    vx::report::PageModel Paginas();
    void Visualizar();

protected:
    explicit TrptFI_Relatorio_de_Titulos_Comissoes_Base(QWidget *owner);
    // The page, the company and grouping groups (the grouping's value in item_agrupamento), the
    // detail with the columns, the sums and the footer; each column's left edge comes back.
    std::vector<double> Montar(const QString &legenda, const QString &item_agrupamento, const std::vector<vx::report::ListingColumn> &colunas);

    vx::report::Report Relatorio_;

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    QString titulo_;
    QDateTime emissao_;
    QString impresso_por_;
};

class TrptFI_Relatorio_de_Titulos_Comissoes_Resumido : public TrptFI_Relatorio_de_Titulos_Comissoes_Base {
public:
    explicit TrptFI_Relatorio_de_Titulos_Comissoes_Resumido(QWidget *owner = nullptr);

    vx::report::Report &QrptFI_Relatorio_de_Titulos_Comissoes_Resumido = Relatorio_;
};

class TrptFI_Relatorio_de_Titulos_Comissoes : public TrptFI_Relatorio_de_Titulos_Comissoes_Base {
public:
    explicit TrptFI_Relatorio_de_Titulos_Comissoes(QWidget *owner = nullptr);

    vx::ClientDataSet cdsDetalhe_Familia{QStringLiteral("cdsDetalhe_Familia")};
    vx::report::Report &QrptFI_Relatorio_de_Titulos_Comissoes = Relatorio_;

    // The product families of the current title's invoice, joined with "/"; empty without items.
    QString cdsFI_TituloAfterScroll(const vx::report::ReportContext &Linha);
};
