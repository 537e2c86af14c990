// The office finishing of a process: the process chosen in the picker fills the header and
// proposes now as start and finish; the checks in order (a process chosen, dates and times, a
// finish not after today nor before the start) send nothing; the command carries the six
// values and a refusal of the server keeps the window open.

#include "client/production/UfrmPR_Finalizar_Processo_Ordem_de_Producao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBDateEdit.h"

#include <QLineEdit>

using namespace vx::test;

namespace {

// Process 2 of order 123 points at each of the lookup rows: type 5, resource 7, lot A45, warehouse
// 1 and third party 3001. The header texts can therefore be checked one by one. It carries no
// finish date, which the last query of the main test then finds filled.
const QString kFinalizarProcessoFixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria Prima');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (3001, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES (1, 'A', 45, 'BOBINA SAE 1008');
INSERT INTO PR_Tipo_Processo (ID_Tipo_Processo, ID_Empresa, Descricao_Resumida_Processo, Descricao_Processo) VALUES (5, 1, 'SLITTER', 'Corte');
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Resu_Recurso) VALUES (7, 1, 'SLITTER 1');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Tipo_Processo, ID_Recurso,
  Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Qtde_Processo_Prod_Lote_Pai, ID_Status_Processo) VALUES
  (123, 2, 1, 5, 7, 'A', 45, 1, 3001, 12.5, 2);
)");

// Holds the clock and the expected modal windows as members, so both are in force before a test
// opens the window and until it ends.
class FinalizarProcesso : public RegistroTeste {
protected:
    FinalizarProcesso() : RegistroTeste(kFinalizarProcessoFixture)
    {
        session.server.grant({"PR_Finalizar_Processo_Ordem_de_Producao"});
    }

    void escolherProcesso(TfrmPR_Finalizar_Processo_Ordem_de_Producao &w)
    {
        JanelaSubstituta procura(QStringLiteral("TfrmProcura_PR_Processos_OP"));
        modals.expect(QStringLiteral("TfrmProcura_PR_Processos_OP"), [&](QWidget &p) {
            // The window must ask the picker for unfinished processes before showing it.
            EXPECT_TRUE(p.property("Listar_Processos_sem_Data_de_Finalizacao").toBool());
            p.setProperty("ID_Ordem_Producao", 123);
            p.setProperty("ID_Ordem_Producao_Processo", 2);
            accept(p);
        });
        click(&w, "btnProcura_Processo");
        modals.verify();
    }

    // The finishing commands the server received, as XML text; an empty list means that a check
    // stopped the window first.
    QStringList enviados() const { return comandosEnviados(session.server, QStringLiteral("finalizar_processo_ordem_de_producao")); }

    // Fixes now at 15/03/2024 10:20:30. The proposed dates and times and the check against the
    // current date depend on it.
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30))};
    Modals modals;
};

} // namespace

TEST_F(FinalizarProcesso, SemProcesso_Recusado_NadaEnviado)
{
    auto w = abrir<TfrmPR_Finalizar_Processo_Ordem_de_Producao>();
    EXPECT_EQ(w->windowTitle(), "Finalização de Processos de Ordens de Produção");
    // No confirmation is expected here: the missing process is reported before any question is
    // asked.
    messages.expect(Information, "Obrigatório selecionar o Processo da Ordem de Produção!");
    click(w.get(), "btnAtualizar_Finalizar");
    messages.verify();
    EXPECT_TRUE(enviados().isEmpty());
}

TEST_F(FinalizarProcesso, ProcessoEscolhido_Cabecalho_VerificacoesEmOrdem_Comando)
{
    auto w = abrir<TfrmPR_Finalizar_Processo_Ordem_de_Producao>();
    escolherProcesso(*w);
    EXPECT_EQ(w->edtNumero_OP->text(), "123");
    EXPECT_EQ(w->edtProcesso->text(), "2");
    EXPECT_EQ(w->edtTipo_Processo->text(), "SLITTER");
    EXPECT_EQ(w->edtRecurso->text(), "SLITTER 1");
    // The lot is shown as its series followed by the number padded to six digits: A and 45 give
    // A000045.
    EXPECT_EQ(w->edtLote->text(), "A000045");
    EXPECT_EQ(w->edtDescricao->text(), "BOBINA SAE 1008");
    EXPECT_EQ(w->edtAlmoxarifado_Pai->text(), "Matéria Prima");
    EXPECT_EQ(w->edtTerceiro_Pai->text(), "Vandrelux Aços Planos Ltda");
    // The process row names no responsible person; the text is that of entity 1, the test's user.
    EXPECT_EQ(w->edtResponsavel->text(), "Usuário Teste");
    EXPECT_EQ(w->edtQtde_Atual->text(), "12,500");
    // The proposal comes from the fixed clock: its date for the start here, its time for the
    // finish below.
    EXPECT_EQ(w->edtData_Inicio->date(), QDate(2024, 3, 15));
    EXPECT_EQ(w->medtHora_Finalizacao->text(), "10:20:30");

    // One set of the four date and time values with the message it should raise.
    struct Caso {
        QDate inicio;
        const char *horaInicio;
        QDate fim;
        const char *horaFim;
        const char *mensagem;
    };
    // The cases follow the order of the checks. In the fifth, the finish on 16/03 is one day past
    // the fixed clock. In the last, both dates are 15/03 and the start is one second after the
    // finish, so the comparison has to join date and time and go down to the second.
    const Caso casos[] = {
        {{}, "08:00:00", QDate(2024, 3, 15), "09:00:00", "Obrigatório informar a data de início!"},
        {QDate(2024, 3, 14), "", QDate(2024, 3, 15), "09:00:00", "Obrigatório informar a hora de início!"},
        {QDate(2024, 3, 14), "08:00:00", {}, "09:00:00", "Obrigatório informar a data de finalização!"},
        {QDate(2024, 3, 14), "08:00:00", QDate(2024, 3, 15), "", "Obrigatório informar a hora de finalização!"},
        {QDate(2024, 3, 14), "08:00:00", QDate(2024, 3, 16), "09:00:00", "A Data de Finalização não pode ser maior que a Data Atual!"},
        {QDate(2024, 3, 15), "09:00:01", QDate(2024, 3, 15), "09:00:00",
         "A Data/Hora de Finalização não pode ser anterior à Data/Hora de Início!"},
    };
    // The same window serves all the cases. The four fields are set again in each pass, so nothing
    // from the previous case can cause the refusal.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        w->edtData_Inicio->setDate(c.inicio);
        w->medtHora_Inicio->setText(QString::fromLatin1(c.horaInicio));
        w->edtData_Finalizacao->setDate(c.fim);
        w->medtHora_Finalizacao->setText(QString::fromLatin1(c.horaFim));
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnAtualizar_Finalizar");
        // Verified inside the loop, so that a message that fails to appear is reported under its
        // own case.
        messages.verify();
    }
    // Checked after all six refusals and before the valid attempt, which would add a command to
    // the list.
    EXPECT_TRUE(enviados().isEmpty());

    w->edtData_Inicio->setDate(QDate(2024, 3, 14));
    w->medtHora_Inicio->setText(QStringLiteral("07:30:00"));
    // The finish is today but earlier than the clock's 10:20:30, and after the start of the day
    // before, so the checks let it through.
    w->edtData_Finalizacao->setDate(QDate(2024, 3, 15));
    w->medtHora_Finalizacao->setText(QStringLiteral("08:00:00"));
    // The question comes once the checks have passed; answering yes sends the command.
    messages.expect(Confirmation, "Deseja finalizar o processo?", Answer::Yes);
    click(w.get(), "btnAtualizar_Finalizar");
    messages.verify();
    // The whole text is compared, so the order of the elements counts as well as the format: days
    // as dd/mm/yyyy, times with seconds and the process number without padding.
    EXPECT_EQ(enviados(),
              QStringList({"<finalizar_processo_ordem_de_producao><id_ordem_producao>123</id_ordem_producao><id_ordem_producao_proc>2"
                           "</id_ordem_producao_proc><data_de_inicio>14/03/2024</data_de_inicio><hora_de_inicio>07:30:00</hora_de_inicio>"
                           "<data_de_finalizacao>15/03/2024</data_de_finalizacao><hora_de_finalizacao>08:00:00</hora_de_finalizacao>"
                           "</finalizar_processo_ordem_de_producao>"}));
    // The server joins the two finish values into one date and time.
    EXPECT_EQ(servidor("SELECT Data_Finalizacao_Processo FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = 123"),
              "2024-03-15 08:00:00");
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(FinalizarProcesso, RecusaDoServidor_MostradaJanelaAberta)
{
    // Sets a fixed answer for this command, in an element of the command's own name, with the
    // rejection text inside. It has to be in place before the click.
    session.server.reply("SPR", "finalizar_processo_ordem_de_producao",
                         "<finalizar_processo_ordem_de_producao><mensagem_rejeicao>Processo 2 da ordem de produção 123 não encontrado."
                         "</mensagem_rejeicao></finalizar_processo_ordem_de_producao>");
    auto w = abrir<TfrmPR_Finalizar_Processo_Ordem_de_Producao>();
    escolherProcesso(*w);
    // Nothing is typed after the choice. The proposed start and finish are the same moment of the
    // fixed clock, which passes because a finish equal to the start is not before it. The server's
    // refusal then follows the question.
    messages.expect(Confirmation, "Deseja finalizar o processo?", Answer::Yes)
        .expect(Information, "Processo 2 da ordem de produção 123 não encontrado.");
    click(w.get(), "btnAtualizar_Finalizar");
    messages.verify();
    // Staying open lets the user correct the values and try again.
    EXPECT_TRUE(w->isVisible());
}
