#pragma once
// The loading report printed and signed on the dock: a header with the Code 128 of the loading
// number, the truck, the carrier and the freight figures on every page, one block per active item
// (in the order the invoices will split the loading), the totals, the observation and the
// approval area. The loading window sets the public fields (also as properties of the carrier
// when it opens the report by name), calls Carregar_Itens_Carregamento and previews it.

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QString>

class QWidget;

class TrptFA_Carregamento {
public:
    TrptFA_Carregamento();

    // ---- Public fields ----
    qint64 ID_Carregamento = 0;
    QString Placa, Transportadora, Motorista, Responsavel_Inclusao, Tipo_Distribuicao, Tipo_Caminhao,
        Calculo_por_Capacidade_Total_de_Carga, Tipo_Cobranca_Transporte, Observacao_Custos_Extras;
    vx::Decimal Custo_Unitario_Frete_por_Tonelada, Aliquota_ICMS_Frete, Capacidade_Total_de_Carga, Valor_Custos_Extras,
        Custo_Total_Frete, Custo_Total_Frete_com_ICMS;

    vx::ClientDataSet cdsFA_Carregamento_Item{QStringLiteral("cdsFA_Carregamento_Item")};
    vx::ClientDataSet cdsTotais_FA_Carregamento{QStringLiteral("cdsTotais_FA_Carregamento")};
    vx::ClientDataSet cdsFA_CarregamentoObservacao{QStringLiteral("cdsFA_CarregamentoObservacao")};
    vx::report::Report Rv_FA_Carregamento;

    // Copies the public fields the opener set as properties of `from`.
    void Ler_Propriedades(const QObject &from);
    // The select of the items, with the header values as constant columns.
    QString Sentenca_Itens_Carregamento() const;
    // Opens the items, the totals and the observation.
    void Carregar_Itens_Carregamento();
    void Visualizar(QWidget *owner);

private:
    vx::report::DataSetRows rows_;
    QDateTime emissao_;
    qint64 totalFardos_ = 0;
    qint64 totalPecas_ = 0;
};
