#pragma once
// "Posição de Pedidos de Venda (Entrega Não Confirmada)" on A4 landscape over its own dataset,
// opened with the list's current select and closed with the report; the sums of pending and
// reserved quantities and the pending value at the end.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptPR_Posicao_de_Pedidos_Sem_Data_Entrega {
public:
    TrptPR_Posicao_de_Pedidos_Sem_Data_Entrega(const QString &Sentenca, QWidget *owner = nullptr);
    ~TrptPR_Posicao_de_Pedidos_Sem_Data_Entrega();

    vx::ClientDataSet cdsVD_Pedido{QStringLiteral("cdsVD_Pedido_Impressao")};
    vx::report::Report rptPosicao;

    vx::report::PageModel Paginas();
    void Visualizar();

private:
    QWidget *owner_;
    QDateTime emissao_;
    QString empresa_;
    vx::report::DataSetRows rows_;
};
