// The production follow-up panel (layout, panel texts, the sensor rule, the day's production,
// the timer around the windows it opens), the event type and sensor registers, and the event
// adjustment (filter, include, change, the confirm's checks and the start a process receives).

#include "client/production/UfrmPR_Ordem_Producao_Processo_Evento.h"
#include "client/production/UfrmPR_Prod_Acompanhamento.h"
#include "client/production/UfrmPR_Prod_Ajuste_Turno.h"
#include "client/production/UfrmPR_Tipo_Evento.h"
#include "client/production/UfrmPr_Sensor.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"
#include "server/core/dialect/SqlDialect.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace vx::test;

namespace {

// The fixed "now" of these tests. Ages and "today" are counted from it: the fixture's sensor
// reading of 09:59 is 60 seconds old, and the shift that began at 06:00 is today's.
const QDateTime kAcompAgora(QDate(2024, 3, 15), QTime(10, 0));

// Company 1: ALPHA and BETA on-line, GAMA off-line with a sensor, DELTA off-line without one;
// company 2's EPSILON on-line. ALPHA works on 123/02 (status 2) with an open "Setup" since
// 07:30 in today's shift (06:00), after 3.5 t produced today; yesterday's 9 t do not count.
// Sensors: BETA's at position 2 and GAMA's at position 1, both stopped at "0", 300 s.
const QString kAcompFixture = QStringLiteral(R"(
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso, Recurso_Disponivel, Producao_On_Line) VALUES
  (1, 1, 'ALPHA', 'S', 'S'), (2, 1, 'BETA', 'S', 'S'), (3, 1, 'GAMA', 'S', 'N'), (4, 1, 'DELTA', 'S', NULL), (5, 2, 'EPSILON', 'S', 'S');
INSERT INTO PR_Tipo_Evento (ID_Tipo_Evento, Descricao_Tipo_Evento, Disponivel) VALUES
  (20, 'Produção', 'S'), (100, 'Início de Turno', 'S'), (13, 'Setup', 'S'), (14, 'Parada Antiga', 'N');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES (1, 'A', 55, 'BOBINA 55');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Recurso, ID_Status_Processo,
  Serie_Lote_Pai, ID_Lote_Pai, Qtde_Processo_Prod_Lote_Pai, Data_Inicio_Processo) VALUES
  (123, 2, 1, 1, 2, 'A', 55, 7, '2024-03-15 06:10:00'), (50, 1, 1, 1, 2, 'A', 55, 3, NULL), (50, 2, 1, 1, 2, 'A', 55, 3, '2024-03-01 07:00:00');
INSERT INTO PR_Recurso_Evento (ID_Recurso_Evento, ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento, ID_Ordem_Producao,
  ID_Ordem_Producao_Proc, ID_Operador, Numero_Registro_Operador, Quantidade_Produzida) VALUES
  (1, 1, 100, '2024-03-14 06:00:00', '2024-03-14 14:00:00', NULL, NULL, 1, 7, NULL),
  (2, 1, 20, '2024-03-14 06:10:00', '2024-03-14 13:00:00', 123, 2, 1, 7, 9),
  (3, 1, 100, '2024-03-15 06:00:00', NULL, NULL, NULL, 1, 7, NULL),
  (4, 1, 20, '2024-03-15 06:10:00', '2024-03-15 07:30:00', 123, 2, 1, 7, 3.5),
  (5, 1, 13, '2024-03-15 07:30:00', NULL, 123, 2, 1, 7, NULL),
  (6, 1, 20, '2024-03-12 08:00:00', '2024-03-12 09:00:00', 50, 2, 1, 7, 1),
  (7, 2, 13, '2024-03-13 08:00:00', '2024-03-13 08:30:00', NULL, NULL, 1, 7, NULL);
INSERT INTO PR_Sensor (ID_Sensor, ID_Empresa, Descricao_Sensor, ID_Recurso, Identificador_do_Sensor, Recurso_Parado_Status_Sensor,
  Recurso_Parado_Tempo_Sensor) VALUES (1, 1, 'Sensor BETA', 2, 2, 0, 300), (2, 1, 'Sensor GAMA', 3, 1, 0, 300);
INSERT INTO PR_Sensor_Leitura (ID_Empresa, Status_dos_Sensores, Data_Hora_Leitura) VALUES (1, '0100', '2024-03-15 09:59:00');
)");

// Loads the production fixture and holds the clock at kAcompAgora for the length of one test. It
// grants only the follow-up right; tests of other windows add their own, and one of them depends
// on a right that is not there.
class Acompanhamento : public RegistroTeste {
protected:
    Acompanhamento() : RegistroTeste(kAcompFixture)
    {
        session.server.grant({"PR_Acompanhamento_de_Processos"});
        vx::sql::setClock([] { return kAcompAgora; });
    }
    // The clock is set through a free function and not on the session, so it would outlive the
    // test. Handing it an empty function takes the fixed time away again.
    ~Acompanhamento() override { vx::sql::setClock({}); }

    static QStringList acompColuna(QVBoxLayout *coluna)
    {
        // Collects the object names of the group boxes in layout order, so a comparison checks
        // which panels exist and in what sequence. Layout items that hold no widget, such as
        // spacers, are skipped.
        QStringList nomes;
        for (int i = 0; i < coluna->count(); ++i)
            if (QWidget *w = coluna->itemAt(i)->widget(); w != nullptr && qobject_cast<QGroupBox *>(w) != nullptr)
                nomes << w->objectName();
        return nomes;
    }
    static QString acompTexto(TfrmPR_Prod_Acompanhamento &w, int recurso, const char *rotulo)
    {
        // The search starts at the resource's own panel because the panels use the same label
        // names; a search from the window could find another machine's label.
        return find<QLabel>(w.Paineis().value(recurso).Painel, QString::fromLatin1(rotulo))->text();
    }

    Modals modals;
};

} // namespace

// Covers an on-line machine at work, one without an open event, and an off-line one shown only for
// its sensor, then refreshes the panel twice to see that it follows the data without adding panels
// again.
TEST_F(Acompanhamento, Painel_ColunasTextosSensoresEProducaoDoDia_SemDuplicar)
{
    auto w = abrir<TfrmPR_Prod_Acompanhamento>();
    EXPECT_EQ(w->windowTitle(), "Acompanhamento de Produção");
    // The panels are named with the resource id padded to four digits. Resource 5 is also on-line
    // but belongs to company 2, so it appears in neither column.
    EXPECT_EQ(acompColuna(w->Coluna_On_Line()), QStringList({"pnlRecurso_0001", "pnlRecurso_0002"}));
    EXPECT_EQ(acompColuna(w->Coluna_Off_Line()), QStringList({"pnlRecurso_0003"})) << "a resource without sensors is not shown";

    EXPECT_EQ(acompTexto(*w, 1, "lblRecurso"), "ALPHA");
    // Two events of this machine are open, the shift start of 06:00 and the setup of 07:30. The
    // panel must show the setup with its order and start time, not the shift.
    EXPECT_EQ(acompTexto(*w, 1, "lblStatus_Recurso"), "Setup");
    EXPECT_EQ(acompTexto(*w, 1, "lblOrdem_Producao"), "000123/02");
    EXPECT_EQ(acompTexto(*w, 1, "lblInicio"), "15/03/2024 07:30:00");
    EXPECT_EQ(acompTexto(*w, 1, "lblLote"), "A000055 - BOBINA 55");
    // Only production since the start of today's shift counts. Event 4 brings 3,5; event 2 with
    // its 9 belongs to the shift of the day before.
    EXPECT_EQ(acompTexto(*w, 1, "lblQtde_Produzida"), "Qtde Produzida: 3,500");
    EXPECT_EQ(acompTexto(*w, 1, "lblStatus_Sensores"), "PARADO") << "no sensors";
    // isVisibleTo asks whether the button would show if the window did, so the result does not
    // depend on the window really being on screen.
    EXPECT_TRUE(w->Paineis().value(1).btnDetalhes->isVisibleTo(w.get()));

    // Its only event ended on 13 March, so nothing is open. The status then reads as stopped, in
    // red, and there is no order to show.
    EXPECT_EQ(acompTexto(*w, 2, "lblStatus_Recurso"), "PARADO");
    EXPECT_TRUE(find<QLabel>(w->Paineis().value(2).Painel, "lblStatus_Recurso")->styleSheet().contains("#ff0000"));
    EXPECT_EQ(acompTexto(*w, 2, "lblOrdem_Producao"), "");
    // Position 2 of the reading "0100" is "1", not the stopped value 0, and 60 seconds is below
    // the limit of 300, so the sensor line says it is running. Status and sensor line are judged
    // separately.
    EXPECT_EQ(acompTexto(*w, 2, "lblStatus_Sensores"), "Operando") << "the sensor may run while no operator event is open";
    EXPECT_EQ(acompTexto(*w, 2, "lblQtde_Produzida"), "Qtde Produzida: 0,000") << "no shift today";
    // The details belong to an order, so without an open event that names one the button is
    // hidden, while the events button stays.
    EXPECT_FALSE(w->Paineis().value(2).btnDetalhes->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Paineis().value(2).btnEventos->isVisibleTo(w.get()));

    // This sensor is at position 1, where "0100" has "0", its stopped value. The off-line panel
    // shows only the sensor state; it has no status label at all, so the pointer is null and must
    // be checked before use.
    EXPECT_EQ(acompTexto(*w, 3, "lblStatus_Sensores"), "PARADO");
    EXPECT_EQ(w->Paineis().value(3).lblStatus_Recurso, nullptr);

    click(w.get(), "btnAtualizar");
    // Changes the data behind the window's back. Resource 4 has no sensor and was shown in neither
    // column, so it can only appear once the timer has read the resources again.
    session.server.exec(QStringLiteral("UPDATE PR_Recurso SET Producao_On_Line = 'S' WHERE ID_Recurso = 4;"));
    ASSERT_TRUE(w->tmrControla_Tempo_Atualizacao.isActive());
    EXPECT_EQ(w->tmrControla_Tempo_Atualizacao.interval(), 60000);
    // Fires the timer by hand instead of waiting out its 60000 ms interval.
    w->tmrControla_Tempo_Atualizacao.fire();
    EXPECT_EQ(acompColuna(w->Coluna_On_Line()), QStringList({"pnlRecurso_0001", "pnlRecurso_0002", "pnlRecurso_0004"}))
        << "the timer refreshes";
    // The load on opening, the button and the timer have each filled the columns by now.
    // findChildren also finds boxes left behind outside the layout, which the column check above
    // would miss.
    EXPECT_EQ(w->findChildren<QGroupBox *>(QStringLiteral("pnlRecurso_0001")).size(), 1) << "three refreshes, one panel";
}

TEST_F(Acompanhamento, RegraDosSensores)
{
    auto w = abrir<TfrmPR_Prod_Acompanhamento>();
    // One reading of the company, its age in seconds at the fixed time, and whether resource 2
    // must then count as stopped.
    struct Caso {
        const char *leitura;
        int segundos;
        bool parado;
    };
    // The sensor of resource 2 is at position 2, with stopped value 0 and a limit of 300 s. "0100"
    // at 60 s is running; "0000" has the stopped value; "0100" at 400 s is too old to be believed;
    // "1011" is fresh, but its position 2 is "0", whatever the others say.
    for (const Caso &c : {Caso{"0100", 60, false}, Caso{"0000", 60, true}, Caso{"0100", 400, true}, Caso{"1011", 10, true}}) {
        // The old readings are deleted first so that each case is judged by its own reading alone.
        // The time is counted back from the fixed clock: 400 seconds before 10:00 gives 09:53:20.
        session.server.exec(QStringLiteral("DELETE FROM PR_Sensor_Leitura; INSERT INTO PR_Sensor_Leitura (ID_Empresa, Status_dos_Sensores,"
                                           " Data_Hora_Leitura) VALUES (1, '%1', '%2');")
                                .arg(QString::fromLatin1(c.leitura),
                                     kAcompAgora.addSecs(-c.segundos).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
        EXPECT_EQ(w->Recurso_Parado_pelos_Sensores(2), c.parado) << c.leitura << " " << c.segundos << " s ago";
    }
    EXPECT_TRUE(w->Recurso_Parado_pelos_Sensores(1)) << "a resource without sensors";
    // This reading has "1" at position 2 but belongs to company 2. The resource is still judged by
    // the last reading of company 1, "1011", and stays stopped.
    session.server.exec(QStringLiteral("INSERT INTO PR_Sensor_Leitura (ID_Empresa, Status_dos_Sensores, Data_Hora_Leitura) VALUES "
                                       "(2, '0100', '2024-03-15 09:59:30');"));
    EXPECT_TRUE(w->Recurso_Parado_pelos_Sensores(2)) << "another company's reading";
}

// While a window opened from the panel is up, the refresh timer must stand still, and it must run
// again once that window is closed.
TEST_F(Acompanhamento, EventosEDetalhes_ParamORelogioEORetomam)
{
    auto w = abrir<TfrmPR_Prod_Acompanhamento>();
    // The handler runs while the event window is open, so it can see the stopped timer. It also
    // checks that the window was opened for the machine as a whole: resource 2, no order, and
    // editing disabled.
    modals.expect<TfrmPR_Ordem_Producao_Processo_Evento>("TfrmPR_Ordem_Producao_Processo_Evento",
                                                         [&](TfrmPR_Ordem_Producao_Processo_Evento &e) {
                                                             EXPECT_FALSE(w->tmrControla_Tempo_Atualizacao.isActive());
                                                             EXPECT_EQ(e.ID_Recurso_Atual, 2);
                                                             EXPECT_TRUE(e.Eventos_do_Recurso);
                                                             EXPECT_TRUE(e.Desabilitar_Edicao);
                                                             EXPECT_EQ(e.ID_Ordem_Producao, 0);
                                                         });
    click(w->Paineis().value(2).btnEventos);
    EXPECT_TRUE(w->tmrControla_Tempo_Atualizacao.isActive());

    messages.expect(Information, "Detalhes não disponíveis para esta Máquina");
    // The handler is called directly because the button is hidden for a machine without an order.
    // It then shows a message instead of opening a window, and this path too must leave the timer
    // running.
    w->btnDetalhesClick(2);
    EXPECT_TRUE(w->tmrControla_Tempo_Atualizacao.isActive()) << "the panel keeps refreshing";

    // The order and lot of the open event are passed on as properties, the numbers unpadded: 123
    // and 2, not the "000123/02" of the panel.
    modals.expect("TfrmItens_e_Destinos_de_Carga_de_Maquina", [&](QWidget &d) {
        EXPECT_FALSE(w->tmrControla_Tempo_Atualizacao.isActive());
        EXPECT_EQ(d.property("ID_Ordem_Producao").toInt(), 123);
        EXPECT_EQ(d.property("ID_Ordem_Producao_Processo").toInt(), 2);
        EXPECT_EQ(d.property("Lote").toString(), "A000055");
        EXPECT_EQ(d.property("Descricao_Lote").toString(), "BOBINA 55");
    });
    click(w->Paineis().value(1).btnDetalhes);
    EXPECT_TRUE(w->tmrControla_Tempo_Atualizacao.isActive());
}

TEST_F(Acompanhamento, AbertoPeloMenu_EscondeAJanelaPrincipalEAMostraAoFechar)
{
    // The main window has to be visible first; otherwise finding it hidden while the panel is open
    // would prove nothing.
    session.main().show();
    modals.expect<TfrmPR_Prod_Acompanhamento>("TfrmPR_Prod_Acompanhamento", [&](TfrmPR_Prod_Acompanhamento &w) {
        w.resize(900, 600);
        EXPECT_FALSE(session.main().isVisible());
        w.reject();
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmPR_Prod_Acompanhamento"), &session.main());
    EXPECT_TRUE(session.main().isVisible());
}

// ---- The registers ----

TEST_F(Acompanhamento, TiposDeEvento_DisponivelSoNaEdicao_Grava)
{
    // The base fixture does not grant this register's right, so the test adds it before opening
    // the window.
    session.server.grant({QStringLiteral("PR_Tipo_Evento")});
    auto w = abrir<TfrmPR_Tipo_Evento>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Tipos de Eventos de Produção");
    EXPECT_FALSE(w->dbcbDisponivel->isEnabled());
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->dbcbDisponivel->isEnabled());
    typeText(w.get(), "dbedtID_Tipo_Evento", "30");
    typeText(w.get(), "dbedtDescricao_Tipo_Evento", "Troca de Bobina");
    // The list shows "Sim" but the field stores "S", as the row read back from the server below
    // confirms. The type's number is typed by the user here.
    escolher(w->dbcbDisponivel, "Sim");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->dbcbDisponivel->isEnabled());
    EXPECT_EQ(servidor("SELECT Descricao_Tipo_Evento || '|' || Disponivel FROM PR_Tipo_Evento WHERE ID_Tipo_Evento = 30"), "Troca de Bobina|S");
    // Changing an existing record must unlock the list just as including one does, and cancelling
    // must lock it again, as confirming did before.
    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->dbcbDisponivel->isEnabled());
    click(w.get(), "btnCancelar");
    EXPECT_FALSE(w->dbcbDisponivel->isEnabled());
}

TEST_F(Acompanhamento, Sensores_DaEmpresa_StatusSoNaEdicao_EmpresaNaConfirmacao)
{
    session.server.grant({QStringLiteral("PR_Sensor")});
    // A sensor of company 2 is added so that the count of 2 below shows the company filter at
    // work; without it three records would be listed.
    session.server.exec(QStringLiteral("INSERT INTO PR_Sensor (ID_Sensor, ID_Empresa, Descricao_Sensor, ID_Recurso) VALUES (9, 2, 'Outro', 5);"));
    auto w = abrir<TfrmPr_Sensor>();
    EXPECT_EQ(w->cdsPR_Sensor.recordCount(), 2) << "only the company's sensors";
    EXPECT_FALSE(w->dbcbRecurso_Parado_Status_Sensor->isEnabled());
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->dbcbRecurso_Parado_Status_Sensor->isEnabled());
    typeText(w.get(), "dbedtDescricao_Sensor", "Sensor DELTA");
    // The resource is picked by its description and stored by its id, 4. In the same way "Ligado"
    // is stored as 1.
    escolher(find<QComboBox>(w.get(), "dblkpID_Recurso"), "DELTA");
    typeText(w.get(), "dbedtIdentificador_do_Sensor", "3");
    escolher(w->dbcbRecurso_Parado_Status_Sensor, "Ligado");
    typeText(w.get(), "dbedtRecurso_Parado_Tempo_Sensor", "120");
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->dbcbRecurso_Parado_Status_Sensor->isEnabled());
    // ID_Empresa was never typed, yet the saved row has company 1: the window fills it in on the
    // way to the server. The other parts are resource, position, stopped value and time limit.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || ID_Recurso || '|' || Identificador_do_Sensor || '|' || Recurso_Parado_Status_Sensor"
                       " || '|' || Recurso_Parado_Tempo_Sensor FROM PR_Sensor WHERE Descricao_Sensor = 'Sensor DELTA'"),
              "1|4|3|1|120");
}

// ---- The event adjustment ----

namespace {

// Adds the right that saving an event adjustment needs. A test that wants the save to be refused
// uses the base fixture instead.
class AjusteEventos : public Acompanhamento {
protected:
    AjusteEventos() { session.server.grant({QStringLiteral("PR_Ajuste_Evento_Producao")}); }

    static QStringList ajusteColuna(TfrmPR_Prod_Ajuste_Turno &w, const char *campo)
    {
        QStringList out;
        vx::ClientDataSet &ds = w.cdsPR_Recurso_Evento;
        // The date and time boxes of the window follow the current record. The position is kept
        // and restored so that reading a column does not change what a test checks next.
        const vx::Bookmark marca = ds.bookmark();
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QString::fromLatin1(campo))->displayText();
        ds.gotoBookmark(marca);
        return out;
    }
    // Filters the events of resource 1. Without a second date the box is set to a null date, that
    // is left blank, and the period is open at its end.
    static void ajusteFiltrar(TfrmPR_Prod_Ajuste_Turno &w, const QDate &inicial, const QDate &final_ = {})
    {
        escolher(w.dblkpPR_Recurso, "ALPHA");
        w.edtData_Inicial->setDate(inicial);
        w.edtData_Final->setDate(final_);
        click(&w, "btnFiltrar_Eventos");
    }
    static void ajusteInicio(TfrmPR_Prod_Ajuste_Turno &w, const QDateTime &inicio)
    {
        // The start is split over two controls, a date and a time, and both must be set or the
        // event would get the old value of one of them.
        w.dtpData_Inicio_Evento->setDate(inicio.date());
        w.dtpHora_Inicio_Evento->setTime(inicio.time());
    }
};

} // namespace

// Goes from the refusals to the filter itself: a resource is required first, then a date. Events
// are listed by start time, not by number.
TEST_F(AjusteEventos, Filtro_RecusasEPeriodo_EmOrdemCrescente)
{
    auto w = abrir<TfrmPR_Prod_Ajuste_Turno>();
    EXPECT_EQ(w->windowTitle(), "Ajustes de Eventos de Produção");
    EXPECT_FALSE(w->btnFiltrar->isVisible());
    EXPECT_EQ(w->cdsPR_Recurso_Evento.recordCount(), 0);
    // The fixture has four event types, but type 14 is marked as not available and is not offered.
    EXPECT_EQ(w->dblkpPR_Tipo_Evento->count(), 3) << "only the available types";
    messages.expect(Information, "É necessário selecionar um Recurso antes de efetuar o filtro!!!");
    click(w.get(), "btnFiltrar_Eventos");
    escolher(w->dblkpPR_Recurso, "ALPHA");
    // The text speaks of both dates, but it is the first one that is needed: the filter below
    // passes with the second left blank.
    messages.expect(Information, "É necessário informar a Data Inicial e Final para filtrar!!!");
    click(w.get(), "btnFiltrar_Eventos");

    // From 14 March onwards: event 6 of the 12th is too early, and event 7 belongs to resource 2.
    ajusteFiltrar(*w, QDate(2024, 3, 14));
    EXPECT_EQ(ajusteColuna(*w, "ID_Recurso_Evento"), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(ajusteColuna(*w, "Descricao_Tipo_Evento").at(4), "Setup");
    EXPECT_EQ(w->dtpData_Inicio_Evento->date(), QDate(2024, 3, 14));
    EXPECT_EQ(w->dtpHora_Inicio_Evento->time(), QTime(6, 0));
    w->cdsPR_Recurso_Evento.last();
    // An open event has no final date, and the date box shows 30/12/1899 in its place. The same
    // date entered by hand stands for "no final date" when a record is saved.
    EXPECT_EQ(w->dtpData_Final_Evento->date(), QDate(1899, 12, 30)) << "an open event shows the zero date";
    EXPECT_EQ(w->dtpHora_Final_Evento->time(), QTime(0, 0));

    // The last day is included in full, since events 1 and 2 start at 06:00 and 06:10 on the 14th.
    // Event 6 comes first because it started on the 12th.
    ajusteFiltrar(*w, QDate(2024, 3, 12), QDate(2024, 3, 14));
    EXPECT_EQ(ajusteColuna(*w, "ID_Recurso_Evento"), QStringList({"6", "1", "2"}));
}

// Confirming runs the checks first, then saves, and only then sends the start date for the
// process. A refused check keeps the record in editing and sends nothing.
TEST_F(AjusteEventos, Inclusao_ChecagensEDataInicioDoProcesso)
{
    auto w = abrir<TfrmPR_Prod_Ajuste_Turno>();
    messages.expect(Information, "É necessário selecionar um Recurso antes de efetuar a inclusão de um registro!");
    click(w.get(), "btnIncluir");
    EXPECT_FALSE(w->Editando());

    ajusteFiltrar(*w, QDate(2024, 3, 15));
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->dblkpPR_Tipo_Evento->isEnabled());
    EXPECT_FALSE(w->gbFiltro->isEnabled());
    escolher(w->dblkpPR_Tipo_Evento, "Setup");
    EXPECT_FALSE(w->dbedtQuantidade_Produzida->isEnabled()) << "only production takes a quantity";
    ajusteInicio(*w, QDateTime(QDate(2024, 3, 15), QTime(8, 30)));
    // Marks the new event as still open; it is saved with a null final date, read back below as
    // "-".
    w->dtpData_Final_Evento->setDate(QDate(1899, 12, 30));
    // Process 50/1 has no start date in the fixture, which is the condition for it to receive the
    // start of this event.
    typeText(w.get(), "dbedtID_Ordem_Producao", "50");
    typeText(w.get(), "dbedtID_Ordem_Producao_Proc", "1");
    messages.expect(Information, "Obrigatório informar o Número de Registro do Operador");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Editando());

    typeText(w.get(), "dbedtNumero_Registro_Operador", "77");
    // The quantity box is disabled for this type, so the value is put straight into the dataset to
    // reach the check made on confirming.
    w->cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Quantidade_Produzida"))->setAsString(QStringLiteral("2"));
    messages.expect(Information, "Não pode ser Informada a Quantidade Produzida para este Tipo de Evento");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("atualizar_data_inicio_processo_de_ordem_de_producao")).isEmpty());

    // Zero counts as no quantity, so the field does not have to be emptied for the record to pass.
    w->cdsPR_Recurso_Evento.fieldByName(QStringLiteral("Quantidade_Produzida"))->setAsString(QStringLiteral("0"));
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(w->gbFiltro->isEnabled());
    EXPECT_FALSE(w->dblkpPR_Tipo_Evento->isEnabled());
    // IFNULL is needed because a null part would make the whole concatenated text null.
    // ID_Operador is 1 without having been typed; only the registration number 77 was.
    EXPECT_EQ(servidor("SELECT ID_Recurso || '|' || ID_Tipo_Evento || '|' || Data_Inicio_Evento || '|' || IFNULL(Data_Final_Evento, '-')"
                       " || '|' || ID_Operador || '|' || Numero_Registro_Operador FROM PR_Recurso_Evento WHERE Numero_Registro_Operador = 77"),
              "1|13|2024-03-15 08:30:00|-|1|77");
    // Comparing the whole list also proves that the command was sent exactly once. The date
    // travels as dd/mm/yyyy with the time, while the row stored by the server, read next, has the
    // year first.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_data_inicio_processo_de_ordem_de_producao")),
              QStringList({"<atualizar_data_inicio_processo_de_ordem_de_producao><id_ordem_producao>50</id_ordem_producao>"
                           "<id_ordem_producao_processo>1</id_ordem_producao_processo><data_inicio_processo>15/03/2024 08:30:00"
                           "</data_inicio_processo></atualizar_data_inicio_processo_de_ordem_de_producao>"}));
    EXPECT_EQ(servidor("SELECT Data_Inicio_Processo FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 50 AND ID_Ordem_Producao_Proc = 1"),
              "2024-03-15 08:30:00");
}

TEST_F(AjusteEventos, Alteracao_BotaoLimpaOFinal_ProcessoComInicioNaoRecebeNada)
{
    auto w = abrir<TfrmPR_Prod_Ajuste_Turno>();
    ajusteFiltrar(*w, QDate(2024, 3, 12));
    w->cdsPR_Recurso_Evento.first();
    // Makes sure the cursor is on event 6, whose process 50/2 already has a start date of 1 March.
    ASSERT_EQ(w->cdsPR_Recurso_Evento.fieldByName(QStringLiteral("ID_Recurso_Evento"))->asInteger(), 6);
    messages.clearShown();
    // Outside editing the click must leave the flag alone; otherwise a later change could wipe a
    // final date that nobody asked to clear.
    click(w->btnLimpar_Data_Final);
    EXPECT_FALSE(w->Limpar_Data_Final_Evento) << "only while editing";
    click(w.get(), "btnAlterar");
    click(w->btnLimpar_Data_Final);
    EXPECT_TRUE(w->Limpar_Data_Final_Evento);
    click(w.get(), "btnconfirmar");
    EXPECT_FALSE(w->Editando());
    // Clearing removes the final date only; the start keeps its 08:00.
    EXPECT_EQ(servidor("SELECT IFNULL(Data_Final_Evento, '-') || '|' || Data_Inicio_Evento FROM PR_Recurso_Evento WHERE ID_Recurso_Evento = 6"),
              "-|2024-03-12 08:00:00");
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("atualizar_data_inicio_processo_de_ordem_de_producao")).isEmpty())
        << "the process has its start";
}

// Needs neither window nor server, because the function works on its argument alone. At exactly
// midnight the time is left out and only the date is written.
TEST(AjusteEventosTexto, DataInicioSemHoraAMeiaNoite)
{
    EXPECT_EQ(TfrmPR_Prod_Ajuste_Turno::Texto_Data_Inicio(QDateTime(QDate(2024, 3, 15), QTime(8, 30))), "15/03/2024 08:30:00");
    EXPECT_EQ(TfrmPR_Prod_Ajuste_Turno::Texto_Data_Inicio(QDateTime(QDate(2024, 3, 15), QTime(0, 0))), "15/03/2024");
}

TEST_F(AjusteEventos, ProcessoDesconhecido_ARecusaDoServidorEMostrada)
{
    auto w = abrir<TfrmPR_Prod_Ajuste_Turno>();
    ajusteFiltrar(*w, QDate(2024, 3, 15));
    click(w.get(), "btnIncluir");
    escolher(w->dblkpPR_Tipo_Evento, "Produção");
    EXPECT_TRUE(w->dbedtQuantidade_Produzida->isEnabled());
    // A start at midnight makes the command carry the date alone, "15/03/2024", as checked at the
    // end of this test.
    ajusteInicio(*w, QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    w->dtpData_Final_Evento->setDate(QDate(2024, 3, 15));
    w->dtpHora_Final_Evento->setTime(QTime(1, 15));
    // No process 999/1 exists in the fixture, so saving the event works but the command that
    // follows is refused by the server.
    typeText(w.get(), "dbedtID_Ordem_Producao", "999");
    typeText(w.get(), "dbedtID_Ordem_Producao_Proc", "1");
    typeText(w.get(), "dbedtNumero_Registro_Operador", "8");
    messages.expect(Information, "Processo 000999/01 não encontrado.");
    click(w.get(), "btnconfirmar");
    // The event is stored in spite of the refusal: the save comes first and is not undone when the
    // process cannot be updated.
    EXPECT_EQ(servidor("SELECT Data_Final_Evento FROM PR_Recurso_Evento WHERE ID_Ordem_Producao = 999"), "2024-03-15 01:15:00");
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("atualizar_data_inicio_processo_de_ordem_de_producao")).value(0),
              "<atualizar_data_inicio_processo_de_ordem_de_producao><id_ordem_producao>999</id_ordem_producao>"
              "<id_ordem_producao_processo>1</id_ordem_producao_processo><data_inicio_processo>15/03/2024"
              "</data_inicio_processo></atualizar_data_inicio_processo_de_ordem_de_producao>");
}

TEST_F(Acompanhamento, Ajuste_SalvarRecusadoPeloServidor_NaoEnviaADataDeInicio)
{
    // Built on the base fixture, without the adjustment right. Opening, filtering and including
    // still work; the refusal comes only when the record is sent to be saved.
    auto w = abrir<TfrmPR_Prod_Ajuste_Turno>();
    escolher(w->dblkpPR_Recurso, "ALPHA");
    w->edtData_Inicial->setDate(QDate(2024, 3, 15));
    click(w.get(), "btnFiltrar_Eventos");
    click(w.get(), "btnIncluir");
    escolher(w->dblkpPR_Tipo_Evento, "Setup");
    w->dtpData_Inicio_Evento->setDate(QDate(2024, 3, 15));
    w->dtpHora_Inicio_Evento->setTime(QTime(9, 0));
    // Process 50/1 still lacks its start and every required field is filled in, so the refused
    // save is the one thing that keeps the start command from being sent.
    typeText(w.get(), "dbedtID_Ordem_Producao", "50");
    typeText(w.get(), "dbedtID_Ordem_Producao_Proc", "1");
    typeText(w.get(), "dbedtNumero_Registro_Operador", "8");
    messages.expect(Error, "Você não tem Habilitação para acessar este Recurso do Sistema!");
    click(w.get(), "btnconfirmar");
    EXPECT_TRUE(w->Editando());
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("atualizar_data_inicio_processo_de_ordem_de_producao")).isEmpty());
}

TEST_F(AjusteEventos, Teclas_IncluiECancela_SoComOBotaoHabilitado)
{
    auto w = abrir<TfrmPR_Prod_Ajuste_Turno>();
    // The filter also selects the resource, without which an inclusion is refused, and leaves the
    // three events that start on 15 March.
    ajusteFiltrar(*w, QDate(2024, 3, 15));
    pressKeys(w->dbgLancamentos, QKeySequence(QStringLiteral("Ctrl+I")));
    ASSERT_TRUE(w->Editando());
    EXPECT_FALSE(w->gbFiltro->isEnabled());
    // The new record takes its resource from the one chosen in the filter.
    EXPECT_EQ(w->cdsPR_Recurso_Evento.fieldByName(QStringLiteral("ID_Recurso"))->asInteger(), 1);
    pressKeys(w->dbgLancamentos, QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_TRUE(w->Editando()) << "delete is disabled while editing";
    // Escape acts as the cancel button: it drops the new record, so the count returns to three,
    // and unlocks the filter again.
    pressKey(w->dbgLancamentos, Qt::Key_Escape);
    EXPECT_FALSE(w->Editando());
    EXPECT_TRUE(w->gbFiltro->isEnabled());
    EXPECT_FALSE(w->dblkpPR_Tipo_Evento->isEnabled());
    EXPECT_EQ(w->cdsPR_Recurso_Evento.recordCount(), 3) << "the inclusion was discarded";
}
