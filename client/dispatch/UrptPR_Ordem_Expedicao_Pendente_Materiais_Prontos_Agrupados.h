#pragma once
// "Ordens de Expedição Pendentes / Materiais Prontos - Agrupado": the released quantities of the
// current company's expedition orders in status 1 or 4 (those in loadings too) summed per
// customer (or processing third party), representative, representative group and distribution
// type (type 2 for an order without sales order), A4 landscape, with the four totals. Its
// dataset opens when it is created; the main menu opens its preview by name.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados {
public:
    explicit TrptPR_Ordem_Expedicao_Pendente_Materiais_Prontos_Agrupados(QWidget *owner = nullptr);

    static QString Sentenca_Agrupada(int ID_Empresa);

    vx::ClientDataSet cdsPR_Expedicao_Pendentes_Materiais_Prontos_Agrupados{
        QStringLiteral("cdsPR_Expedicao_Pendentes_Materiais_Prontos_Agrupados")};
    vx::report::Report rptOrdemExpedicaoPendenteMatProntosAgrupado;

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    QWidget *owner_;
    QString empresa_; // the company title: the current company's name
    QDateTime emissao_;
    vx::report::DataSetRows rows_;
};
