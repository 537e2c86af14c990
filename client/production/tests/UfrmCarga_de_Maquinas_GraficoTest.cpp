// Machine load chart: the resource's load per forecast day in the table and the chart (bars,
// legend, percentage marks, ten days a page), the pending quantity and days of the company's
// processes, the status filter and its refusal without a resource.

#include "client/production/UfrmCarga_de_Maquinas_Grafico.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedBarSeries>

using namespace vx::test;

namespace {

// Resource 1 (4 t a day): on 10/06 two processes (status 1 and 2) of 1 and 3 t, on 11/06 one
// of 4 t in status 2, on 12/06 one in production (3, not drawn); company 2's process on 10/06
// is neither drawn nor pending. Resource 2 (no average) has twelve days of 1 t.
QString graficoFixture()
{
    // Company 2's row carries 50 t, far above the others, so if it leaked into a sum the expected
    // figures could not come out right. The 9 t in status 3 does the same job for the status rule.
    QString sql = QStringLiteral(R"(
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso, Recurso_Disponivel, Qtde_Media_Producao_Diaria) VALUES
  (1, 1, 'GUILHOTINA', 'S', 4), (2, 1, 'SLITTER', 'S', 0), (4, 1, 'PARADA', 'N', 1);
INSERT INTO PR_Status_Processo (ID_Status_Processo, Descricao_Status_Processo) VALUES (1, 'Pendente'), (2, 'Aguardando Execução'), (3, 'Em Produção');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Recurso, ID_Status_Processo,
  Qtde_Processo_Prod_Lote_Pai, Data_Previsao_Processo) VALUES
  (600, 1, 1, 1, 1, 1, '2024-06-10 00:00:00'), (600, 2, 1, 1, 2, 3, '2024-06-10 00:00:00'),
  (601, 1, 1, 1, 2, 4, '2024-06-11 00:00:00'), (602, 1, 1, 1, 3, 9, '2024-06-12 00:00:00'),
  (700, 1, 2, 1, 1, 50, '2024-06-10 00:00:00');
)");
    // Builds orders 801 to 812, one per day of July, for resource 2. The day is padded to two
    // digits because the date literal needs them: dia 3 gives order 803 on '2024-07-03'. Twelve
    // rows are two more than one page holds, which the scrolling test relies on.
    for (int dia = 1; dia <= 12; ++dia)
        sql += QStringLiteral("INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Recurso,"
                              " ID_Status_Processo, Qtde_Processo_Prod_Lote_Pai, Data_Previsao_Processo) VALUES (%1, 1, 1, 2, 2, 1, '2024-07-%2 00:00:00');\n")
                   .arg(800 + dia)
                   .arg(dia, 2, 10, QLatin1Char('0'));
    return sql;
}

// Shared base of the three chart tests. The data and the right to open the window are in place
// before a test body runs, so a test can open the window at once.
class CargaGrafico : public RegistroTeste {
protected:
    CargaGrafico() : RegistroTeste(graficoFixture()) { session.server.grant({"Carga_de_Maquinas_Grafico"}); }

    // Reads one column by walking the window's own dataset from the first row to the end, which
    // leaves the cursor past the last row. It returns the display text, so expected values carry
    // the screen format, such as "4,000" for 4.
    static QStringList graficoColuna(TfrmCarga_de_Maquinas_Grafico &w, const char *campo)
    {
        QStringList out;
        vx::ClientDataSet &ds = w.cdsPR_Ordem_Producao_Processo;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QString::fromLatin1(campo))->displayText();
        return out;
    }

    // Returns an empty list when the chart has no series yet. The cast relies on the first series
    // being the stacked bars. The sets stay owned by their series, so fetch the list again after a
    // reload instead of keeping the pointers.
    static QList<QBarSet *> graficoConjuntos(TfrmCarga_de_Maquinas_Grafico &w)
    {
        const auto series = w.chtCarga_Maquinas->chart()->series();
        return series.isEmpty() ? QList<QBarSet *>() : static_cast<QStackedBarSeries *>(series.first())->barSets();
    }
};

} // namespace

TEST_F(CargaGrafico, RecursoCarregaOsDiasOGraficoEOPendenteDaEmpresa)
{
    auto w = abrir<TfrmCarga_de_Maquinas_Grafico>();
    EXPECT_EQ(w->windowTitle(), "Carga de Máquinas Gráfico");
    // The fixture has a third resource of this company, PARADA, whose Recurso_Disponivel is 'N'.
    EXPECT_EQ(w->RxdblkpRecurso->count(), 2) << "only the available resources";
    EXPECT_EQ(w->rxdblkpStatus_Processo->count(), 2);
    EXPECT_FALSE(w->cdsPR_Ordem_Producao_Processo.active()) << "nothing loads before a resource is chosen";

    // Choosing the resource is enough to load the table, the chart and the pending figures; no
    // button is pressed.
    escolher(w->RxdblkpRecurso, "GUILHOTINA");
    EXPECT_EQ(graficoColuna(*w, "Dias"), QStringList({"10/06/2024", "11/06/2024"}));
    // 10/06 adds 1 and 3 to give 4, and 11/06 has a single process of 4.
    EXPECT_EQ(graficoColuna(*w, "Ocupada"), QStringList({"4,000", "4,000"}));
    EXPECT_EQ(graficoColuna(*w, "Media_Diaria"), QStringList({"4,000", "4,000"}));
    // The free load is the daily average less the occupied load: 4 - 4 = 0 on both days.
    EXPECT_EQ(graficoColuna(*w, "Livre"), QStringList({"0,000", "0,000"}));
    // 1 + 3 + 4 = 8; the 9 in status 3 and the 50 of company 2 stay out.
    EXPECT_EQ(w->rxcedtQuantidade_Pendente->text(), "8,000") << "another company's process and status 3 are not counted";
    EXPECT_EQ(w->edtMedia_Producao_Diaria->text(), "4,000");
    // The estimate is the pending quantity over the daily average: 8 / 4 = 2 days.
    EXPECT_EQ(w->rxcedtDias_Estimados->text(), "2");

    QChart *grafico = w->chtCarga_Maquinas->chart();
    EXPECT_EQ(grafico->title(), "Gráfico de Carga de Máquinas");
    EXPECT_EQ(grafico->legend()->alignment(), Qt::AlignBottom);
    const QList<QBarSet *> conjuntos = graficoConjuntos(*w);
    ASSERT_EQ(conjuntos.size(), 2) << "one bar a day";
    EXPECT_EQ(conjuntos[0]->label(), "10/06: 4");
    EXPECT_EQ(w->Dias_Visiveis(), QStringList({"10/06/24", "11/06/24"}));
    // A set holds a value for each day and is zero except on its own, so stacking the sets shows
    // one bar of its own colour per day. Set 1 therefore has its 4 at index 1 and 0 at index 0.
    EXPECT_EQ(conjuntos[1]->at(1), 4.0);
    EXPECT_EQ(conjuntos[1]->at(0), 0.0) << "a day's set stands on its own day only";
    EXPECT_NE(conjuntos[0]->color(), conjuntos[1]->color());
    // The mark is the day's share of the load drawn: 4 of 8 gives 50 %. Under the filter below,
    // the single day has 1 of 1, hence 100 %.
    EXPECT_EQ(w->Barras()[0].Marca, "50 %");

    // The filter works on top of the resource already chosen. Status 1 leaves the 1 t process of
    // 10/06; 11/06 drops out of table and chart because its process is in status 2.
    escolher(w->rxdblkpStatus_Processo, "Pendente");
    EXPECT_EQ(graficoColuna(*w, "Ocupada"), QStringList({"1,000"}));
    // 4 - 1 = 3 t free, now counted against the filtered load.
    EXPECT_EQ(graficoColuna(*w, "Livre"), QStringList({"3,000"}));
    EXPECT_EQ(graficoConjuntos(*w).size(), 1);
    EXPECT_EQ(w->Barras()[0].Marca, "100 %");
    EXPECT_EQ(w->rxcedtQuantidade_Pendente->text(), "8,000") << "the status changes the chart only";
}

TEST_F(CargaGrafico, DezDiasPorPagina_RolagemHorizontal_SemMediaSemDias)
{
    auto w = abrir<TfrmCarga_de_Maquinas_Grafico>();
    escolher(w->RxdblkpRecurso, "SLITTER");
    // The chart holds a set for all twelve days; paging limits the days in view, not the sets.
    EXPECT_EQ(graficoConjuntos(*w).size(), 12);
    EXPECT_EQ(w->Dias_Visiveis().size(), 10);
    EXPECT_EQ(w->Dias_Visiveis().first(), "01/07/24");
    // The scroll bar's value is the number of days skipped, so its maximum is 12 - 10 = 2, which
    // still leaves a full last page.
    EXPECT_EQ(w->sbGrafico->maximum(), 2);
    w->sbGrafico->setValue(2);
    EXPECT_EQ(w->Dias_Visiveis().first(), "03/07/24");
    EXPECT_EQ(w->Dias_Visiveis().last(), "12/07/24");
    // There is a marker for each set, so those of days outside the page have to be hidden. With
    // two days skipped, the first marker belongs to 01/07, off the page, and the last to 12/07.
    const auto marcadores = w->chtCarga_Maquinas->chart()->legend()->markers();
    EXPECT_FALSE(marcadores.first()->isVisible()) << "the legend names the page's days";
    EXPECT_TRUE(marcadores.last()->isVisible());
    EXPECT_EQ(w->rxcedtQuantidade_Pendente->text(), "12,000");
    EXPECT_EQ(w->rxcedtDias_Estimados->text(), "") << "a resource without daily average shows no days";
    // With an average of 0 the free load goes below zero: 0 - 1 = -1.
    EXPECT_EQ(graficoColuna(*w, "Livre").first(), "-1,000");
}

TEST_F(CargaGrafico, StatusSemRecurso_RecusaENadaCarrega)
{
    // Both the message and the modal window are announced before the window is opened, because
    // they appear during the open call on the last line.
    messages.expect(Information, "Obrigatório informar o Recurso antes do Status do Processo");
    Modals modals;
    modals.expect<TfrmCarga_de_Maquinas_Grafico>("TfrmCarga_de_Maquinas_Grafico", [](TfrmCarga_de_Maquinas_Grafico &w) {
        escolher(w.rxdblkpStatus_Processo, "Aguardando Execução");
        EXPECT_FALSE(w.cdsPR_Ordem_Producao_Processo.active());
        EXPECT_TRUE(w.Barras().isEmpty());
        // Ends the modal window from inside the handler, after the refusal has been checked.
        w.reject();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCarga_de_Maquinas_Grafico"), &session.main());
}
