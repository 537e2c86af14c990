#pragma once
// "Carga de Máquinas Gráfico": the load of one resource per forecast day, as a table (occupied,
// daily average, free) and as a chart of one stacked bar per day, ten days at a time, with the
// resource's pending quantity and the days of work it makes.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QGraphicsSimpleTextItem;
class QLineEdit;
class QScrollBar;
namespace vx {
class DBGrid;
class DBLookupComboBox;
}
QT_BEGIN_NAMESPACE
class QBarCategoryAxis;
class QChart;
class QChartView;
class QStackedBarSeries;
class QValueAxis;
QT_END_NAMESPACE

class TfrmCarga_de_Maquinas_Grafico : public QDialog {
public:
    explicit TfrmCarga_de_Maquinas_Grafico(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};
    vx::ClientDataSet cdsPR_Status_Processo{QStringLiteral("cdsPR_Status_Processo")};
    vx::ClientDataSet cdsPR_Ordem_Producao_Processo{QStringLiteral("cdsPR_Ordem_Producao_Processo")};
    vx::DataSource dsPR_Ordem_Producao_Processo;

    vx::DBLookupComboBox *RxdblkpRecurso = nullptr, *rxdblkpStatus_Processo = nullptr;
    QLineEdit *edtMedia_Producao_Diaria = nullptr, *rxcedtQuantidade_Pendente = nullptr, *rxcedtDias_Estimados = nullptr;
    vx::DBGrid *dbgCarga_Maquinas = nullptr;
    QChartView *chtCarga_Maquinas = nullptr;
    QScrollBar *sbGrafico = nullptr; // the chart's horizontal panning, one step a day

    static constexpr int kPontos_por_Pagina = 10;

    void RxdblkpRecursoChange();
    void rxdblkpStatus_ProcessoChange();

    // The chart data and the pending sum of the chosen resource (and status).
    QString Sentenca_Grafico() const;
    QString Sentenca_Qtde_Pendente() const;

    // What the chart shows, bar by bar: the day, its legend text and its percentage mark.
    struct TBarra {
        QString Dia, Legenda, Marca;
    };
    const QList<TBarra> &Barras() const { return barras_; }
    QStringList Dias_Visiveis() const;

private:
    void Carregar_Grafico();
    void Calcular_Pendente();
    void Montar_Grafico();
    void Mostrar_Pagina(int Primeiro);
    void Posicionar_Marcas();

    QChart *grafico_ = nullptr;
    QStackedBarSeries *serie_ = nullptr;
    QBarCategoryAxis *eixoDias_ = nullptr;
    QValueAxis *eixoValores_ = nullptr;
    QList<TBarra> barras_;
    QList<double> valores_;
    QList<QGraphicsSimpleTextItem *> marcas_;
};
