/*
 * Charts the daily load of one resource, one bar per forecast date, with the same rows in a grid
 * and the pending quantity turned into days of work. Choosing a resource or status runs the
 * grouped select into cdsPR_Ordem_Producao_Processo, and Montar_Grafico copies its rows into
 * barras_ and valores_, from which bars, legend and percentage marks are made. Those lists,
 * marcas_ and the bar sets share one index, the day's position, and paging and mark placement rely
 * on it. The scroll bar's value is the first day of the visible page. Calling order matters: the
 * lists must be complete before a page is shown, and the page set before the marks are placed.
 */
#include "client/production/UfrmCarga_de_Maquinas_Grafico.h"

#include "client/production/Producao_Formulario.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmShow_Message.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStackedBarSeries>
#include <QValueAxis>

namespace carga_grafico {

// One mask for the grid columns, the dataset fields and the quantity boxes, so that the same
// figure reads alike in all three.
const QString kMascara_Grafico = QStringLiteral("###,##0.000");

// Each day's bar in a colour of its own, spread round the colour wheel.
QColor Cor_da_Barra(int Indice)
{
    // Steps of 67 degrees keep neighbouring days far apart in hue: 0, 67, 134, 201, 268, 335, then
    // 402 wraps to 42. As 67 and 360 share no divisor, a hue comes back only after 360 days.
    return QColor::fromHsv((Indice * 67) % 360, 170, 215);
}

} // namespace carga_grafico

using namespace carga_grafico;

TfrmCarga_de_Maquinas_Grafico::TfrmCarga_de_Maquinas_Grafico(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCarga_de_Maquinas_Grafico"));
    setWindowTitle(QStringLiteral("Carga de Máquinas Gráfico"));
    resize(1260, 760);
    dsPR_Ordem_Producao_Processo.setDataSet(&cdsPR_Ordem_Producao_Processo);
    dsPR_Ordem_Producao_Processo.setAutoEdit(false);

    vx::FormBuilder form(this);
    auto topo = form.row();
    RxdblkpRecurso = topo.field(QStringLiteral("Recurso"), QStringLiteral("RxdblkpRecurso"),
                                vx::listLookup(cdsPR_Recurso, QStringLiteral("ID_Recurso"), QStringLiteral("Descricao_Resu_Recurso")));
    RxdblkpRecurso->setMinimumContentsLength(20);
    RxdblkpRecurso->onChange = [this] { RxdblkpRecursoChange(); };
    rxdblkpStatus_Processo = topo.field(QStringLiteral("Status do Processo"), QStringLiteral("rxdblkpStatus_Processo"),
                                        vx::listLookup(cdsPR_Status_Processo, QStringLiteral("ID_Status_Processo"),
                                                       QStringLiteral("Descricao_Status_Processo")));
    rxdblkpStatus_Processo->setMinimumContentsLength(20);
    rxdblkpStatus_Processo->onChange = [this] { rxdblkpStatus_ProcessoChange(); };
    topo.stretch();
    auto valores = form.row();
    edtMedia_Producao_Diaria = Caixa_Somente_Leitura(valores, QStringLiteral("Média Produção Diária"), QStringLiteral("edtMedia_Producao_Diaria"));
    rxcedtQuantidade_Pendente = Caixa_Somente_Leitura(valores, QStringLiteral("Quantidade Pendente"), QStringLiteral("rxcedtQuantidade_Pendente"));
    rxcedtDias_Estimados = Caixa_Somente_Leitura(valores, QStringLiteral("Dias Estimado(s)"), QStringLiteral("rxcedtDias_Estimados"));
    for (QLineEdit *caixa : {edtMedia_Producao_Diaria, rxcedtQuantidade_Pendente, rxcedtDias_Estimados})
        vx::fixWidthToDigits(caixa, 11);
    valores.stretch();

    grafico_ = new QChart();
    grafico_->setTitle(QStringLiteral("Gráfico de Carga de Máquinas"));
    grafico_->setAnimationOptions(QChart::NoAnimation);
    grafico_->legend()->setAlignment(Qt::AlignBottom);
    grafico_->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    grafico_->setLocalizeNumbers(true);
    serie_ = new QStackedBarSeries();
    // The series and both axes must belong to the chart before attachAxis can link them. The chart
    // owns them from then on, and the view created below owns the chart, so none of them is
    // deleted here.
    grafico_->addSeries(serie_);
    eixoDias_ = new QBarCategoryAxis();
    eixoValores_ = new QValueAxis();
    eixoValores_->setLabelFormat(QStringLiteral("%.3f"));
    grafico_->addAxis(eixoDias_, Qt::AlignBottom);
    grafico_->addAxis(eixoValores_, Qt::AlignLeft);
    serie_->attachAxis(eixoDias_);
    serie_->attachAxis(eixoValores_);
    chtCarga_Maquinas = form.add(QStringLiteral("chtCarga_Maquinas"), new QChartView(grafico_), QStringLiteral("Gráfico de Carga de Máquinas"));
    chtCarga_Maquinas->setMinimumSize(900, 400);
    sbGrafico = form.add(QStringLiteral("sbGrafico"), new QScrollBar(Qt::Horizontal), QStringLiteral("Dias do gráfico"));
    sbGrafico->setRange(0, 0);
    sbGrafico->setPageStep(kPontos_por_Pagina);
    // The scroll bar moves the page by days, not by whole pages; its value goes straight in as the
    // index of the first day shown.
    connect(sbGrafico, &QScrollBar::valueChanged, this, [this](int v) { Mostrar_Pagina(v); });
    // The marks are loose items on the chart, not part of the series, so a resize would leave them
    // behind unless they are placed again.
    connect(grafico_, &QChart::plotAreaChanged, this, [this] { Posicionar_Marcas(); });
    dbgCarga_Maquinas = form.add(QStringLiteral("dbgCarga_Maquinas"), new vx::DBGrid(&dsPR_Ordem_Producao_Processo),
                                  QStringLiteral("Carga por dia"));
    dbgCarga_Maquinas->setReadOnly(true);
    dbgCarga_Maquinas->setColumns({
        {QStringLiteral("Dias"), QStringLiteral("Dias")},
        {QStringLiteral("Ocupada"), QStringLiteral("Ocupada"), 0, true, {}, kMascara_Grafico},
        {QStringLiteral("Media_Diaria"), QStringLiteral("Média Diária"), 0, true, {}, kMascara_Grafico},
        {QStringLiteral("Livre"), QStringLiteral("Livre"), 0, true, {}, kMascara_Grafico},
    });
    dbgCarga_Maquinas->setMaximumHeight(190);

    // The daily average is loaded with the list because Calcular_Pendente takes it from the chosen
    // resource's row without another query.
    Abrir_Tabela(cdsPR_Recurso, QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso"),
                 QStringLiteral("Select ID_Recurso, Descricao_Resu_Recurso, Qtde_Media_Producao_Diaria  From PR_Recurso"
                                "  Where ID_Empresa = %1    and Recurso_Disponivel = 'S'  Order By Descricao_Resu_Recurso")
                     .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
    Abrir_Tabela(cdsPR_Status_Processo, QStringLiteral("SPR"), QStringLiteral("dspPR_Status_Processo"),
                 QStringLiteral("Select ID_Status_Processo, Descricao_Status_Processo  From PR_Status_Processo"
                                "  Where ID_Status_Processo In (1, 2)  Order By ID_Status_Processo"));
}

QString TfrmCarga_de_Maquinas_Grafico::Sentenca_Grafico() const
{
    // Both statuses are the base filter, and a chosen one is added to it: with 2 chosen the
    // condition reads "In (1, 2) and ... = 2". An empty choice keeps both.
    QString status = QStringLiteral("A.ID_Status_Processo In (1, 2)");
    if (!rxdblkpStatus_Processo->isEmptyValue())
        status += QStringLiteral("    and A.ID_Status_Processo = ") + vx::sqlNumber(rxdblkpStatus_Processo->keyValue().toInt());
    // One row per forecast date. The average is in the Group By because it is selected without an
    // aggregate; with a single resource it does not split the days. Livre goes below zero on an
    // overloaded day: average 100 and load 130 give -30. It is 0 when the average is null.
    return QStringLiteral("Select A.Data_Previsao_Processo As Dias, Sum(A.Qtde_Processo_Prod_Lote_Pai) As Ocupada,"
                          " R.Qtde_Media_Producao_Diaria As Media_Diaria,"
                          " IsNull(R.Qtde_Media_Producao_Diaria - Sum(A.Qtde_Processo_Prod_Lote_Pai), 0) As Livre"
                          "  From PR_Ordem_Producao_Processo A"
                          "  Inner Join PR_Recurso R On R.ID_Recurso = A.ID_Recurso"
                          "  Where A.ID_Empresa = %1    and A.ID_Recurso = %2    and %3"
                          "  Group By A.Data_Previsao_Processo, R.Qtde_Media_Producao_Diaria"
                          "  Order By A.Data_Previsao_Processo")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(RxdblkpRecurso->keyValue().toInt()), status);
}

// The pending quantity counts the company's processes the chart draws, so that the days agree
// with the bars.
QString TfrmCarga_de_Maquinas_Grafico::Sentenca_Qtde_Pendente() const
{
    // The status choice does not narrow this sum, so a change of status has no need to refresh the
    // boxes. A sum over no rows is null, which IsNull turns into 0.
    return QStringLiteral("Select IsNull(Sum(A.Qtde_Processo_Prod_Lote_Pai), 0) As Qtde_Pendente  From PR_Ordem_Producao_Processo A"
                          "  Where A.ID_Empresa = %1    and A.ID_Recurso = %2    and A.ID_Status_Processo In (2, 1)")
        .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(RxdblkpRecurso->keyValue().toInt()));
}

void TfrmCarga_de_Maquinas_Grafico::RxdblkpRecursoChange()
{
    Carregar_Grafico();
    Calcular_Pendente();
}

void TfrmCarga_de_Maquinas_Grafico::rxdblkpStatus_ProcessoChange()
{
    // Without a resource there is nothing to load. The message comes only when a status was really
    // chosen, so clearing the status stays silent.
    if (RxdblkpRecurso->isEmptyValue()) {
        if (!rxdblkpStatus_Processo->isEmptyValue())
            vx::information(QStringLiteral("Obrigatório informar o Recurso antes do Status do Processo"));
        return;
    }
    Carregar_Grafico();
}

void TfrmCarga_de_Maquinas_Grafico::Carregar_Grafico()
{
    if (RxdblkpRecurso->isEmptyValue()) {
        // Montar_Grafico takes a closed dataset as no days, so closing first and building
        // afterwards empties the chart, the marks and the scroll range.
        cdsPR_Ordem_Producao_Processo.close();
        Montar_Grafico();
        return;
    }
    {
        Mostrar_Mensagem_Aguarde();
        // The guard takes the wait message down when this block ends, also when opening the table
        // throws, and before the chart is drawn.
        auto aguarde = qScopeGuard([] { Esconder_Mensagem_Aguarde(); });
        // Only the first load has to tie the dataset to its server and provider; later ones just
        // run the new select on it.
        if (cdsPR_Ordem_Producao_Processo.connection() == nullptr)
            Abrir_Tabela(cdsPR_Ordem_Producao_Processo, QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Processo"),
                         Sentenca_Grafico());
        else
            Reabrir_Tabela(cdsPR_Ordem_Producao_Processo, Sentenca_Grafico());
        // Formats belong to the fields, which exist only once the table is open, so they are set
        // after each load.
        if (auto *dias = cdsPR_Ordem_Producao_Processo.findField(QStringLiteral("Dias")))
            dias->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        for (const char *nome : {"Ocupada", "Media_Diaria", "Livre"})
            if (auto *f = cdsPR_Ordem_Producao_Processo.findField(QString::fromLatin1(nome)))
                f->setDisplayFormat(kMascara_Grafico);
    }
    Montar_Grafico();
}

void TfrmCarga_de_Maquinas_Grafico::Calcular_Pendente()
{
    // The boxes are emptied before the check, so that no figures of the previous resource remain
    // when the choice is cleared.
    rxcedtQuantidade_Pendente->clear();
    rxcedtDias_Estimados->clear();
    edtMedia_Producao_Diaria->clear();
    if (RxdblkpRecurso->isEmptyValue())
        return;
    const vx::Decimal pendente = vx::strToDecimalDef(Select_Generico_Valor_SPR(Sentenca_Qtde_Pendente()));
    // Read from the row on which cdsPR_Recurso stands, so it depends on the lookup having placed
    // the dataset on the chosen resource.
    const vx::Decimal media = cdsPR_Recurso.fieldByName(QStringLiteral("Qtde_Media_Producao_Diaria"))->asDecimal();
    rxcedtQuantidade_Pendente->setText(vx::formatFloat(kMascara_Grafico, pendente));
    edtMedia_Producao_Diaria->setText(vx::formatFloat(kMascara_Grafico, media));
    // A missing or zero average would mean dividing by zero, so the days box then stays empty, as
    // it does with nothing pending. Pending 1250 at 500 a day gives 2.5 days.
    if (pendente > vx::Decimal() && media > vx::Decimal())
        rxcedtDias_Estimados->setText(vx::formatFloat(QStringLiteral("0.#"), pendente / media));
}

// One bar set per day holding only that day's value: stacked, each day is one bar in its own
// colour with its own legend entry. A group without forecast date has no day to stand on and
// stays in the table only.
void TfrmCarga_de_Maquinas_Grafico::Montar_Grafico()
{
    // The marks go first, and their list is emptied at once: clearing the series and axis can
    // change the plot area, which calls Posicionar_Marcas, and that must not find deleted items.
    for (QGraphicsSimpleTextItem *marca : std::as_const(marcas_))
        delete marca;
    marcas_.clear();
    serie_->clear();
    eixoDias_->clear();
    barras_.clear();
    valores_.clear();
    vx::ClientDataSet &ds = cdsPR_Ordem_Producao_Processo;
    if (ds.active()) {
        // The walk uses the dataset that the grid shows. With its controls disabled the grid does
        // not scroll along, and the bookmark puts the user back on the same row before they are
        // enabled again.
        const vx::Bookmark marca = ds.bookmark();
        ds.disableControls();
        for (ds.first(); !ds.eof(); ds.next()) {
            const vx::Field *dia = ds.fieldByName(QStringLiteral("Dias"));
            if (dia->isNull())
                continue;
            const vx::Decimal ocupada = ds.fieldByName(QStringLiteral("Ocupada"))->asDecimal();
            // Short texts, so that a page of ten days fits under the bars and in the legend.
            const QDate data = dia->asDate();
            barras_.append({data.toString(QStringLiteral("dd/MM/yy")),
                            data.toString(QStringLiteral("dd/MM")) + QStringLiteral(": ") + vx::formatFloat(QStringLiteral("###,##0.###"), ocupada),
                            QString()});
            valores_.append(ocupada.toDouble());
        }
        ds.gotoBookmark(marca);
        ds.enableControls();
    }
    // Total and highest value need a pass of their own, because the first bar's percentage already
    // depends on all the days.
    double total = 0, maior = 0;
    for (double v : std::as_const(valores_)) {
        total += v;
        maior = std::max(maior, v);
    }
    QStringList dias;
    for (int i = 0; i < barras_.size(); ++i) {
        // The share is of all loaded days, not of the visible page: 30, 50 and 120 add up to 200
        // and give 15 %, 25 % and 60 %. A total of 0 gives 0 % and avoids the division.
        barras_[i].Marca = vx::formatFloat(QStringLiteral("##0.##"), total > 0 ? valores_[i] * 100.0 / total : 0.0) + QStringLiteral(" %");
        auto *conjunto = new QBarSet(barras_[i].Legenda);
        // Every set needs a value for each day to keep the positions aligned: with loads 30, 50
        // and 120 the second set holds 0, 50, 0.
        for (int j = 0; j < barras_.size(); ++j)
            *conjunto << (j == i ? valores_[i] : 0.0);
        conjunto->setColor(Cor_da_Barra(i));
        serie_->append(conjunto);
        dias << barras_[i].Dia;
        // As a child of the chart the mark is drawn in the chart's coordinates, which
        // Posicionar_Marcas uses; the Z value keeps it above the bars.
        auto *rotulo = new QGraphicsSimpleTextItem(barras_[i].Marca, grafico_);
        rotulo->setZValue(10);
        marcas_.append(rotulo);
    }
    eixoDias_->append(dias);
    // The extra 15 % leaves room for the mark over the highest bar: 200 makes the axis end at 230.
    // Without load it ends at 1, so that the range is never empty.
    eixoValores_->setRange(0, maior > 0 ? maior * 1.15 : 1.0);
    // The last value is the first day of the last full page: 23 days at ten a page give 0 to 13.
    // Up to one page of days leaves nothing to scroll.
    sbGrafico->setRange(0, std::max<int>(0, int(barras_.size()) - kPontos_por_Pagina));
    sbGrafico->setValue(0);
    // setValue signals only a real change, so when the bar is already at 0 the first page has to
    // be shown explicitly.
    Mostrar_Pagina(0);
}

void TfrmCarga_de_Maquinas_Grafico::Mostrar_Pagina(int Primeiro)
{
    if (barras_.isEmpty())
        return;
    // The end is held to the last day when there are fewer days than a page: four days from 0 end
    // at index 3.
    const int ultimo = std::min<int>(int(barras_.size()) - 1, Primeiro + kPontos_por_Pagina - 1);
    eixoDias_->setRange(barras_[Primeiro].Dia, barras_[ultimo].Dia);
    // The legend names the days of the page only.
    const QList<QLegendMarker *> marcadores = grafico_->legend()->markers(serie_);
    // The legend has one marker per bar set, in the order in which the sets were added, so a
    // marker's index is also its day's.
    for (int i = 0; i < marcadores.size(); ++i)
        marcadores[i]->setVisible(i >= Primeiro && i <= ultimo);
    // A new range moves the bars without necessarily changing the plot area, so the signal alone
    // would not bring the marks along.
    Posicionar_Marcas();
}

QStringList TfrmCarga_de_Maquinas_Grafico::Dias_Visiveis() const
{
    QStringList dias;
    if (barras_.isEmpty())
        return dias;
    const QStringList todos = eixoDias_->categories();
    // Reads the range back from the axis, so the result is what the chart shows and not what the
    // scroll bar asks for. A limit that is not among the categories has index -1, and the list
    // stays empty.
    for (int i = int(todos.indexOf(eixoDias_->min())); i >= 0 && i <= todos.indexOf(eixoDias_->max()); ++i)
        dias << todos[i];
    return dias;
}

// The percentage marks stand over their bars; those of days off the page are hidden.
void TfrmCarga_de_Maquinas_Grafico::Posicionar_Marcas()
{
    const int primeiro = sbGrafico->value();
    for (int i = 0; i < marcas_.size(); ++i) {
        QGraphicsSimpleTextItem *marca = marcas_[i];
        const bool naPagina = i >= primeiro && i < primeiro + kPontos_por_Pagina;
        marca->setVisible(naPagina);
        if (!naPagina)
            continue;
        // In the series a bar's x is its day index and its y the value; the other sets add 0
        // there, so this point is the top of the bar.
        const QPointF topo = grafico_->mapToPosition(QPointF(i, valores_[i]), serie_);
        const QRectF caixa = marca->boundingRect();
        // Centred on the bar and 2 units above it: a 40 by 14 mark over a top at (300, 120) is
        // placed at (280, 104).
        marca->setPos(topo.x() - caixa.width() / 2, topo.y() - caixa.height() - 2);
    }
}

void registerWindows_UfrmCarga_de_Maquinas_Grafico()
{
    vx::registerWindow<TfrmCarga_de_Maquinas_Grafico>(QStringLiteral("TfrmCarga_de_Maquinas_Grafico"));
}
