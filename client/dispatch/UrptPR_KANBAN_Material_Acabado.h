#pragma once
// "KAN-BAN Material Acabado" on A4 landscape: one line per sheet of the kanban list (over a
// clone of it, which computes the days and the signal itself) and the sums at the end.
//
//   TrptPR_KANBAN_Material_Acabado relatorio(window.cdsVD_Ficha_Tec_Cliente_Produto, owner);
//   relatorio.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptPR_KANBAN_Material_Acabado {
public:
    TrptPR_KANBAN_Material_Acabado(vx::ClientDataSet &Lista, QWidget *owner = nullptr);

    vx::ClientDataSet cdsKan_Ban{QStringLiteral("cdsKan_Ban")};
    vx::report::Report rptKanBan;

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString responsavel_;
    vx::report::DataSetRows rows_;
};
