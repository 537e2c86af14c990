#pragma once
// TrptAF_Relatorio_de_Ativo_Fixo ("Relatório de Ativo Fixo"): the rows of "Relação de Ativos" on
// A4 landscape, each company on its own pages under its trade name, by group with the group's
// totals, and the totals of the whole report.
//
//   TrptAF_Relatorio_de_Ativo_Fixo form(owner);
//   form.cdsAF_Ativo_Fixo.cloneCursor(window.cdsAF_Ativo_Fixo, true, false);
//   form.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptAF_Relatorio_de_Ativo_Fixo {
public:
    explicit TrptAF_Relatorio_de_Ativo_Fixo(QWidget *owner = nullptr);

    vx::ClientDataSet cdsAF_Ativo_Fixo{QStringLiteral("cdsAF_Ativo_Fixo")};
    vx::report::Report qrptAF_Relatorio_de_Ativo_Fixo;

    // Lays the report out with the moment of printing and the current user.
    vx::report::PageModel Preparar();
    // Preparar, then the preview.
    void Visualizar();

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString responsavel_;
    vx::report::DataSetRows rows_;
};
