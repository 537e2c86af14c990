#pragma once
// "Relatório de Pagamentos/Recebimentos Efetuados Posterior ao Vencimento" (A4 landscape): the
// liquidated titles whose first write-off movement, finalised, is dated after the due date, one
// group per company (a new page each), with what was paid, the days late and the monthly rate
// of the interest and fine paid, and the sums per company and of the report. The window sets the
// four conditions (each empty or beginning "   and "), calls Buscar_Dados_Para_o_Relatorio and,
// when there are rows, Visualizar.

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptFI_Pagtos_Rectos_Apos_Vencimento {
public:
    explicit TrptFI_Pagtos_Rectos_Apos_Vencimento(QWidget *owner = nullptr);

    QString Sentenca_SQL_Filiais;
    QString Sentenca_SQL_Datas;
    QString Sentenca_SQL_Especie_Titulo;
    QString Sentenca_SQL_Terceiro;

    vx::ClientDataSet cdsTitulos_Pagos_Recebidos_Posterior_Vencimento{QStringLiteral("cdsTitulos_Pagos_Recebidos_Posterior_Vencimento")};
    vx::report::Report qrptFI_PagtoRecto_Apos_Vencto;

    // The select of the titles with the conditions set.
    QString Sentenca() const;
    void Buscar_Dados_Para_o_Relatorio();
    void Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    QDateTime emissao_;
};
