// The shop floor's machine load and shifts: the waiting processes on-line and off-line, the
// load in days, the shift required before a process opens (and its window opened again while
// it asks to be), and the start and end of a shift with their checks and command.

#include "client/production/UfrmPR_Prod_Carga_de_Maquinas.h"
#include "client/production/UfrmPR_Prod_Inicio_Fim_Turno.h"
#include "client/production/UfrmPR_Prod_Ordem_de_Producao_Processo.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"

#include "platform/format/Format.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTimeEdit>

using namespace vx::test;

namespace {

// Resource 3 is on-line (4 t a day) with an open shift; resource 4 is off-line, without shift.
// Order 500 (recent) has processes on 4 in statuses 1 to 4, one already with an event; order
// 501 is older than ten days. Resource 3 waits for 12 t in two status-2 processes.
const QString kCargaFixture = QStringLiteral(R"(
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso, Recurso_Disponivel, Producao_On_Line,
  Qtde_Media_Producao_Diaria) VALUES (3, 1, 'SLITTER 3', 'SLITTER 3', 'S', 'S', 4), (4, 1, 'GUILHOTINA 1', 'GUILHOTINA 1', 'S', 'N', 0);
INSERT INTO PR_Status_Processo (ID_Status_Processo, Descricao_Status_Processo) VALUES (1, 'Pendente'), (2, 'Aguardando Execução'),
  (3, 'Concluído'), (4, 'Cancelado');
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Data_Ordem_Producao) VALUES (500, 1, '2024-03-10 08:00:00'),
  (501, 1, '2024-02-01 08:00:00'), (502, 1, '2024-03-14 08:00:00');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Recurso, Serie_Lote_Pai, ID_Lote_Pai,
  Qtde_Processo_Prod_Lote_Pai, ID_Status_Processo, Prioridade_Producao_Processo) VALUES
  (500, 1, 1, 4, 'A', 45, 2, 1, 0), (500, 2, 1, 4, 'A', 46, 3, 2, 1), (500, 3, 1, 4, 'A', 47, 4, 3, 0), (500, 4, 1, 4, 'A', 48, 5, 4, 2),
  (500, 5, 1, 4, 'A', 49, 6, 2, 0), (501, 1, 1, 4, 'A', 50, 7, 2, 0),
  (502, 1, 1, 3, 'A', 51, 5, 2, 0), (502, 2, 1, 3, 'A', 52, 7, 2, 1);
INSERT INTO PR_Recurso_Evento (ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento, ID_Ordem_Producao,
  ID_Ordem_Producao_Proc, Numero_Registro_Operador, Quantidade_Produzida) VALUES
  (4, 20, '2024-03-11 08:00:00', '2024-03-11 09:00:00', 500, 5, 77, 6),
  (3, 100, '2024-03-15 06:00:00', NULL, NULL, NULL, 4321, NULL),
  (3, 20, '2024-03-15 07:00:00', '2024-03-15 08:00:00', 502, 1, 4321, 5);
)");

// Every test runs against the rows of kCargaFixture under the same fixed clock. The load window is
// built by janela and the shift window by turno, while inserir drives the shift window's confirm
// button. Expected messages and modal windows are registered before the action that raises them,
// and verify comes afterwards.
class Carga : public RegistroTeste {
protected:
    // The rights are granted in the constructor, so they are in place before a test builds its
    // first window.
    Carga() : RegistroTeste(kCargaFixture) { session.server.grant({"Processo_Fabricacao", "PR_Apontamento_Producao_Offline"}); }

    // Resource and mode are both set before the window is shown, so a test can read the lists
    // straight after this returns. Off-line starts with resource 0, meaning none chosen yet. The
    // caller owns the window, which is destroyed at the end of the test body, before the fixture's
    // session.
    std::unique_ptr<TfrmPR_Prod_Carga_de_Maquinas> janela(bool online)
    {
        session.main().Recurso_Atual = online ? 3 : 0;
        auto w = std::make_unique<TfrmPR_Prod_Carga_de_Maquinas>(&session.main());
        w->setProperty("Producao_Online", online);
        showWindow(w.get());
        return w;
    }

    // Turns each row into order/process and quantity, so one comparison covers selection, order
    // and amount. The point in the 0.000 pattern only marks the decimal place; the text comes out
    // with a comma, as in 502/1 5,000. The walk leaves the dataset at its end, so a test that
    // needs a current row must position it again.
    static QStringList processos(vx::ClientDataSet &ds)
    {
        QStringList p;
        for (ds.first(); !ds.eof(); ds.next())
            p << ds.fieldByName(QStringLiteral("ID_Ordem_Producao"))->asString() + QLatin1Char('/')
                     + ds.fieldByName(QStringLiteral("ID_Ordem_Producao_Proc"))->asString() + QLatin1Char(' ')
                     + vx::formatFloat(QStringLiteral("0.000"), ds.fieldByName(QStringLiteral("Quantidade_Processo"))->asDecimal());
        return p;
    }

    // Exactly one of the two flags is true, and with the resource they are set before showing.
    // Resource 3 is the one whose shift is open since 06:00, so a start must be refused and an end
    // can succeed.
    std::unique_ptr<TfrmPR_Prod_Inicio_Fim_Turno> turno(bool inicio)
    {
        session.main().Recurso_Atual = 3;
        auto w = std::make_unique<TfrmPR_Prod_Inicio_Fim_Turno>(&session.main());
        w->Inicio_Turno = inicio;
        w->Final_Turno = !inicio;
        w->ID_Recurso_Atual = 3;
        showWindow(w.get());
        return w;
    }

    // Confirms the data; a refusal, when given, must follow.
    void inserir(TfrmPR_Prod_Inicio_Fim_Turno &w, bool inicio, const char *recusa = nullptr)
    {
        // The answer is queued before the click because the question is raised while the click is
        // still running.
        messages.expect(Confirmation, inicio ? "Confirma os dados de início de turno informados?" : "Confirma os dados de final de turno informados?",
                        Answer::Yes);
        // The refusal is queued second because the window validates only after the Yes. Without
        // one, the confirmation is the only message expected.
        if (recusa)
            messages.expect(Information, QString::fromUtf8(recusa));
        click(&w, "btnInserir_Evento");
        messages.verify();
    }

    // Fixes the day the ten-day limit is counted from: order 500 of 10 March falls inside it and
    // order 501 of 1 February outside. The shift window's proposed date comes from it too.
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(9, 0, 0))};
};

} // namespace

TEST_F(Carga, OffLine_SemRecurso_DepoisComOsProcessosDosUltimosDezDias)
{
    auto w = janela(false);
    EXPECT_EQ(w->windowTitle(), "Produção Carga de Máquinas");
    EXPECT_FALSE(w->edtRecurso->isVisible());
    EXPECT_FALSE(w->cdsCarga_Maquina.active());
    // With no resource chosen, both shift buttons stop at the resource check, before looking at
    // any shift.
    messages.expect(Information, "Obrigatório informar o Recurso antes de iniciar o Turno")
        .expect(Information, "Obrigatório informar o Recurso antes de Finalizar o Turno");
    click(w.get(), "btnInicio_Turno");
    click(w.get(), "btnFinal_Turno");
    messages.verify();

    w->RxDBLkpCBPR_Recurso->setKeyValue(vx::Value(4));
    w->RxDBLkpCBPR_RecursoChange();
    // Statuses 2, 4 and 3 without events, by priority; the cancelled one shows no quantity.
    EXPECT_EQ(processos(w->cdsCarga_Maquina), QStringList({"500/4 0,000", "500/2 3,000", "500/3 4,000"}));
    EXPECT_EQ(coluna(w->cdsPR_Recurso_Evento, "Numero_Registro_Operador"), QStringList({"77"}));
    EXPECT_EQ(w->edtDias_Estimados->text(), ""); // average 0

    // Typing the order lifts the mode's conditions.
    w->edtNumero_OP->setText("501");
    click(w.get(), "btnFiltrar");
    // The same 501/1 that its date kept out of the first list now appears.
    EXPECT_EQ(processos(w->cdsCarga_Maquina), QStringList({"501/1 7,000"}));

    // Now that resource 4 is chosen, the final button gets past the resource check and is refused
    // for lack of an open shift. The messages are queued in the order of the three actions below.
    messages.expect(Information, "Obrigatório Iniciar o Turno antes de selecionar uma O.P.")
        .expect(Information, "Obrigatório Iniciar o Turno antes de informar um Evento de Recurso")
        .expect(Information, "Não é possível finalizar o turno, pois não existe turno em aberto");
    w->dbgCarga_MaquinaDblClick();
    w->dbgEventos_RecursoDblClick();
    click(w.get(), "btnFinal_Turno");
    messages.verify();
}

TEST_F(Carga, OnLine_CargaEmDias_ProcessoReabertoEnquantoPedido)
{
    auto w = janela(true);
    EXPECT_EQ(w->edtRecurso->text(), "SLITTER 3");
    EXPECT_FALSE(w->RxDBLkpCBPR_Recurso->isVisible());
    // Priority 1 comes before 0. Here 502/1 stays listed with its full 5,000 although it has an
    // event, whereas off-line an event removed 500/5.
    EXPECT_EQ(processos(w->cdsCarga_Maquina), QStringList({"502/2 7,000", "502/1 5,000"}));
    EXPECT_EQ(w->edtQuantidade_Pendente->text(), "12,000");
    EXPECT_EQ(w->edtMedia_Producao_Diaria->text(), "4,000");
    // The two quantities, 7 + 5, make 12 pending, and 12 divided by the daily average of 4 gives 3
    // days.
    EXPECT_EQ(w->edtDias_Estimados->text(), "3");

    // The process window asks once to be opened again, on the same process.
    const QString processo = QStringLiteral("TfrmPR_Prod_Ordem_de_Producao_Processo");
    int aberturas = 0;
    Modals modals;
    // Both openings are registered up front because they happen inside the single double click
    // below. The index is captured by value since the handlers run after the loop has ended, when
    // a reference to it would dangle.
    for (int i = 0; i < 2; ++i)
        modals.expect<TfrmPR_Prod_Ordem_de_Producao_Processo>(processo, [&, i](TfrmPR_Prod_Ordem_de_Producao_Processo &p) {
            ++aberturas;
            EXPECT_EQ(p.ID_Ordem_Producao, 502);
            EXPECT_EQ(p.ID_Ordem_Producao_Processo, 2);
            EXPECT_TRUE(p.Recurso_Online);
            EXPECT_EQ(p.ID_Recurso_Atual, 3);
            EXPECT_EQ(p.Tela_ou_Formulario_Anterior.data(), w.get());
            EXPECT_EQ(p.lblTitulo->text(), "Ordem de Produção : 502/2");
            if (i == 0)
                p.Tela_ou_Formulario_Anterior->setProperty("Reabrir_Automaticamente_Tela_PR_Prod_Ordem_de_Producao_Processo", true);
            // Both passes end in a reject, so the reopening depends on the property set in the
            // first pass and not on the window's result.
            reject(p);
        });
    // Reading the list above left the dataset at its end; this returns to 502/2, the process the
    // handlers check.
    w->cdsCarga_Maquina.first();
    w->dbgCarga_MaquinaDblClick();
    modals.verify();
    EXPECT_EQ(aberturas, 2);
    // The test never resets the property, so the load window must have cleared it itself; left
    // set, it would ask for yet another opening.
    EXPECT_FALSE(w->Reabrir_Automaticamente_Tela_PR_Prod_Ordem_de_Producao_Processo);
}

TEST_F(Carga, Turno_Inicio_Recusas)
{
    auto w = turno(true);
    EXPECT_EQ(w->windowTitle(), "Início e Final de Turno");
    EXPECT_EQ(w->dtpData_Inicio_Evento->date(), QDate(2024, 3, 15));
    w->edtNumero_Registro_Operador->setText("4321");
    // Operator and date are filled in, so the missing hour is the only thing left to refuse.
    inserir(*w, true, "Obrigatório informar a Hora do Evento");
    w->dtpHora_Inicio_Evento->setTime(QTime(9, 0));
    // With the hour given, the check reaches the type 100 event of resource 3, which has no end
    // date.
    inserir(*w, true, "Existe um Evento de Início de Turno em aberto. Finalize o Turno antes de iniciar um novo!!!");
    EXPECT_TRUE(w->isVisible());
    // Both attempts were confirmed with Yes, yet neither may reach the server.
    EXPECT_TRUE(comandosEnviados(session.server, "atualizar_evento_inicio_final_turno").isEmpty());
}

TEST_F(Carga, Turno_Final_NoInicioDoUltimoEvento_Enviado)
{
    auto w = turno(false);
    EXPECT_EQ(w->edtNumero_Registro_Operador->text(), "4321"); // the operator who opened it
    // One second before 07:00:00, the start of the latest event. The limit is that start and not
    // the event's end at 08:00, and the equal time is accepted below.
    w->dtpHora_Inicio_Evento->setTime(QTime(6, 59, 59));
    inserir(*w, false, "Data/Hora informadas não podem ser inferiores a Data/Hora do Evento anterior");

    w->dtpHora_Inicio_Evento->setTime(QTime(7, 0, 0)); // the latest event's start
    w->edtObservacao_Evento->setText(" Fim ");
    inserir(*w, false);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    // The end of shift goes out as an event of type 200 whose start and end are the same moment.
    // The note is trimmed, and the session's operator 1 travels apart from the registration number
    // 4321.
    EXPECT_EQ(comandosEnviados(session.server, "atualizar_evento_inicio_final_turno"),
              QStringList({"<atualizar_evento_inicio_final_turno><id_recurso>3</id_recurso><id_tipo_evento>200</id_tipo_evento>"
                           "<data_inicio_evento>15/03/2024 07:00:00</data_inicio_evento><data_final_evento>15/03/2024 07:00:00"
                           "</data_final_evento><observacao_evento>Fim</observacao_evento><id_operador>1</id_operador>"
                           "<numero_registro_operador>4321</numero_registro_operador></atualizar_evento_inicio_final_turno>"}));
    // The event opened at 06:00 was the only one of resource 3 without an end, so a count of zero
    // shows that ending the shift closed it.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM PR_Recurso_Evento WHERE ID_Recurso = 3 AND Data_Final_Evento IS NULL"), "0");
}
