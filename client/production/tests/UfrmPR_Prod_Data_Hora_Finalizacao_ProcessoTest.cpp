// The shop floor's finish date and time: now proposed, the date and time required, the moment
// later than the start of the resource's latest event of the process, and a cancel returning
// the zero date.

#include "client/production/UfrmPR_Prod_Data_Hora_Finalizacao_Processo.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include <QDateEdit>
#include <QTimeEdit>

using namespace vx::test;

namespace {

// Resource 7's events on process 123/2: the latest started at 10:00:00.
const QString kDataHoraFinalizacaoFixture = QStringLiteral(R"(
INSERT INTO PR_Recurso_Evento (ID_Recurso_Evento, ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, ID_Ordem_Producao,
  ID_Ordem_Producao_Proc) VALUES (1, 7, 20, '2024-03-15 08:00:00', 123, 2), (2, 7, 20, '2024-03-15 10:00:00', 123, 2),
  (3, 8, 20, '2024-03-15 11:00:00', 123, 2);
)");

// Both tests open the window for resource 7 on process 123/2, then read the outcome from
// Confirmar, the dialog result and the date field.
class DataHoraFinalizacao : public RegistroTeste {
protected:
    DataHoraFinalizacao() : RegistroTeste(kDataHoraFinalizacaoFixture) { session.server.grant({"PR_Ordem_Producao"}); }

    // The order, process and resource are set before showing; together they pick the events the
    // typed moment is compared with.
    std::unique_ptr<TfrmPR_Prod_Data_Hora_Finalizacao_Processo> janela()
    {
        auto w = std::make_unique<TfrmPR_Prod_Data_Hora_Finalizacao_Processo>(&session.main());
        w->ID_Ordem_Producao = 123;
        w->ID_Ordem_Producao_Proc = 2;
        w->ID_Recurso_Atual = 7;
        showWindow(w.get());
        return w;
    }

    // The proposed date and time come from this clock, down to the seconds.
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(12, 30, 15))};
};

} // namespace

TEST_F(DataHoraFinalizacao, PosteriorAoUltimoEvento_Confirmada)
{
    auto w = janela();
    EXPECT_EQ(w->windowTitle(), "Data e Hora da Finalização Processo");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w->dtpData_Finalizacao->date(), QDate(2024, 3, 15));
    EXPECT_EQ(w->dtpHora_Finalizacao->time(), QTime(12, 30, 15));
    EXPECT_FALSE(w->Confirmar);

    // Equal to the latest start is still refused: the finish must be strictly later.
    w->dtpHora_Finalizacao->setTime(QTime(10, 0, 0));
    messages.expect(Information, "Data/Hora informadas não podem ser inferiores a Data/Hora do Evento anterior");
    click(w.get(), "btnConfirmar");
    messages.verify();
    EXPECT_FALSE(w->Confirmar);

    // Midnight counts as no hour given. It is also earlier than 10:00:00, so getting this message
    // shows that the missing hour is checked before the comparison.
    w->dtpHora_Finalizacao->setTime(QTime(0, 0, 0));
    messages.expect(Information, "Obrigatório informar a Hora de Finalização do Processo");
    click(w.get(), "btnConfirmar");
    messages.verify();

    // One second past the limit is enough. Resource 8's event at 11:00:00 on the same process does
    // not count, or this time would be refused.
    w->dtpHora_Finalizacao->setTime(QTime(10, 0, 1));
    click(w.get(), "btnConfirmar");
    EXPECT_TRUE(w->Confirmar);
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(DataHoraFinalizacao, Cancelar_DataZero)
{
    auto w = janela();
    click(w.get(), "btnCancelar");
    EXPECT_FALSE(w->Confirmar);
    // The proposed 15 March must not survive a cancel, so a caller reading the date finds the zero
    // date instead.
    EXPECT_EQ(w->dtpData_Finalizacao->date(), TfrmPR_Prod_Data_Hora_Finalizacao_Processo::Data_Zero());
    EXPECT_EQ(w->result(), QDialog::Rejected);
}
