// The events of a resource and of an order process: the types offered, the view-only mode,
// the recording checks with their messages, the exact commands, a server refusal keeping the
// inclusion open, the pending production of another process, and the deletion rules.

#include "client/production/UfrmPR_Ordem_Producao_Processo_Evento.h"
#include "client/production/UfrmPR_Prod_Lancto_Qtde_Produzida.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/Comandos_Enviados.h"

#include "platform/widgets/DBLookupComboBox.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

using namespace vx::test;

namespace {

// Resource 3 (on-line) has an open shift started at 06:00 by operator 4321, an ended
// production of process 123/2 (07:00-08:00, 5 t) and an open set-up at 07:30.
const QString kEventoFixture = QStringLiteral(R"(
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES (1, 'A', 45, 'BOBINA SAE 1008');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES (1, 'A', 45, 1, 3001, 10);
INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Descricao_Recurso, Descricao_Resu_Recurso, Recurso_Disponivel, Producao_On_Line)
  VALUES (3, 1, 'SLITTER 3 LINHA NOVA', 'SLITTER 3', 'S', 'S');
INSERT INTO PR_Tipo_Evento (ID_Tipo_Evento, Descricao_Tipo_Evento, Disponivel, Lancto_Somente_por_OP, Permitir_Alterar_Data_Lancto) VALUES
  (20, 'PRODUCAO', 'S', 'S', 'S'), (31, 'SETUP', 'S', 'S', 'S'), (32, 'QUEBRA', 'S', 'N', 'S'), (33, 'INATIVO', 'N', 'S', 'S'),
  (34, 'AJUSTE FIXO', 'S', 'S', 'N'), (100, 'INICIO DE TURNO', 'S', 'S', 'S'), (200, 'FINAL DE TURNO', 'S', 'N', 'S');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Recurso, Serie_Lote_Pai, ID_Lote_Pai,
  ID_Almoxarifado_Pai, ID_Terceiro_Pai, Qtde_Processo_Prod_Lote_Pai, ID_Status_Processo)
  VALUES (123, 2, 1, 3, 'A', 45, 1, 3001, 10, 2), (123, 3, 1, 3, 'A', 45, 1, 3001, 10, 2);
INSERT INTO PR_Recurso_Evento (ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, Data_Final_Evento, ID_Ordem_Producao,
  ID_Ordem_Producao_Proc, ID_Operador, Numero_Registro_Operador, Quantidade_Produzida) VALUES
  (3, 100, '2024-03-15 06:00:00', NULL, NULL, NULL, 1, 4321, NULL),
  (3, 20, '2024-03-15 07:00:00', '2024-03-15 08:00:00', 123, 2, 1, 4321, 5),
  (3, 31, '2024-03-15 08:00:00', NULL, 123, 2, 1, 4321, NULL);
)");

// GoogleTest builds a new fixture object for each TEST_F, so each test hands kEventoFixture to the
// base class again and starts with its own session and messages.
class Evento : public RegistroTeste {
protected:
    // The grant is made in the constructor so that it is in place before a test opens its first
    // window.
    Evento() : RegistroTeste(kEventoFixture) { session.server.grant({"Processo_Fabricacao"}); }

    // The order process 123/2 on the shop floor (off-line proposals), or all events of resource 3.
    std::unique_ptr<TfrmPR_Ordem_Producao_Processo_Evento> janela(bool doRecurso = false, bool somenteLeitura = false)
    {
        // The caller owns the window, so it must keep the returned pointer for as long as it
        // touches the widgets or datasets.
        auto w = std::make_unique<TfrmPR_Ordem_Producao_Processo_Evento>(&session.main());
        if (!doRecurso) {
            w->ID_Ordem_Producao = 123;
            w->ID_Ordem_Producao_Proc = 2;
            w->Eventos_Ordem_de_Producao = true;
        } else {
            w->Eventos_do_Recurso = true;
        }
        // View-only mode passes no current resource (0), which makes the window take the resource
        // of process 123/2 instead; the first test checks this through ID_Recurso_OP.
        w->ID_Recurso_Atual = somenteLeitura ? 0 : 3;
        w->Desabilitar_Edicao = somenteLeitura;
        // Order, resource and mode are all set before the window is shown, because what it lists
        // and enables depends on them.
        showWindow(w.get());
        return w;
    }

    // Returns the texts in combo order, so comparing the result checks the sorting of the types as
    // well as their selection.
    static QStringList tipos(vx::DBLookupComboBox *combo)
    {
        QStringList t;
        for (int i = 0; i < combo->count(); ++i)
            t << combo->itemText(i);
        return t;
    }

    // Goes to the listed event of that type.
    static void irPara(TfrmPR_Ordem_Producao_Processo_Evento &w, int tipo)
    {
        // Moves the window's own dataset cursor and leaves it on the first match, which is the row
        // btnExcluir_Evento then acts on. In the resource's list, type 31 is reached after
        // stepping over 100 and 20.
        auto &ds = w.cdsPR_Recurso_Evento;
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QStringLiteral("ID_Tipo_Evento"))->asInteger() == tipo)
                return;
        // FAIL() returns from the enclosing function, so it compiles only where the return type is
        // void; the result is therefore the cursor position, not a value.
        FAIL() << "no event of type " << tipo;
    }

    // Nine o'clock on the day of the fixture's events, later than all of them. A start time taken
    // from the clock (09:00:00) thus can't be confused with one derived from the latest event
    // (08:00:01).
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(9, 0, 0))};
};

} // namespace

TEST_F(Evento, TiposOferecidos_SomenteLeitura)
{
    auto w = janela(false, true);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Eventos de Ordens de Produção");
    EXPECT_EQ(w->lblID_Ordem_Producao->text(), "Ordem de Produção : 123/2");
    EXPECT_EQ(w->ID_Recurso_OP, 3); // no current resource: the process's
    // Types 20, 31 and 34 are available and marked as recorded per order. Type 33 is unavailable,
    // and 32 and 200 are not per order. Type 100 carries the same flags as 31 and is still left
    // out.
    EXPECT_EQ(tipos(w->DBCBPR_Tipo_Evento), QStringList({"AJUSTE FIXO", "PRODUCAO", "SETUP"}));
    EXPECT_EQ(coluna(w->cdsPR_Recurso_Evento, "ID_Tipo_Evento"), QStringList({"20", "31"})); // the process's only
    // The element type is spelled out because the pointers are of different widget classes, and a
    // braced list of mixed types can't be deduced.
    for (QWidget *c : std::initializer_list<QWidget *>{w->DBCBPR_Tipo_Evento, w->edtObservacao_Evento, w->btnIncluir_Evento,
                                                       w->btnConfirmar_Inclusao, w->btnCancelar_Inclusao, w->btnExcluir_Evento})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();

    auto r = janela(true);
    EXPECT_EQ(r->lblID_Ordem_Producao->text(), "SLITTER 3 LINHA NOVA");
    // Both 32 and 200 are available and not per order, but only 32 is offered: the end of a shift
    // is not a choice here.
    EXPECT_EQ(tipos(r->DBCBPR_Tipo_Evento), QStringList({"QUEBRA"}));
    // Rows come in order of start: 06:00, 07:00, 08:00. The shift start has no order number, so it
    // appears here and not in the process's list.
    EXPECT_EQ(coluna(r->cdsPR_Recurso_Evento, "ID_Tipo_Evento"), QStringList({"100", "20", "31"}));
    EXPECT_TRUE(r->btnIncluir_Evento->isEnabled());
}

TEST_F(Evento, Gravacao_Recusas_MantemInclusao)
{
    // One refused attempt: the values typed into the inclusion and the message they must raise.
    struct Caso {
        // Zero means that no type is selected; the loop turns it into an empty Value.
        int tipo;
        QTime hora;
        const char *registro;
        const char *mensagem;
    };
    // The order of the checks shows in the second row: 00:00 is also earlier than the 08:00
    // set-up, yet the missing hour is what gets reported. A register of blanks counts as missing.
    // The last two rows sit on the boundary: 08:00:00 equals the latest start, and 07:59:59 is one
    // second before it.
    const Caso casos[] = {
        {0, QTime(8, 30), "4321", "Obrigatório selecionar um Evento para prosseguir"},
        {31, QTime(0, 0), "4321", "Obrigatório informar a Hora de Início do Evento"},
        {31, QTime(8, 30), "  ", "Obrigatório informar o Registro do Operador"},
        {31, QTime(8, 0), "4321",
         "Não é permitida que a Data/Hora de Início do novo Evento seja idêntica a Data/Hora de Início do Evento anterior"},
        {31, QTime(7, 59, 59), "4321", "Data/Hora informadas não podem ser inferiores a Data/Hora do Evento anterior"},
    };
    // One window serves all the cases, so each pass also proves that cancelling lets a new
    // inclusion start with fresh proposals.
    auto w = janela();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        click(w.get(), "btnIncluir_Evento");
        // Off-line: the latest event (the open set-up) plus a second; the shift's operator.
        EXPECT_EQ(w->dtpHora_Inicio_Evento->time(), QTime(8, 0, 1));
        EXPECT_EQ(w->edtNumero_Registro_Operador->text(), "4321");
        w->DBCBPR_Tipo_Evento->setKeyValue(c.tipo ? vx::Value(c.tipo) : vx::Value());
        w->dtpHora_Inicio_Evento->setTime(c.hora);
        w->edtNumero_Registro_Operador->setText(QString::fromLatin1(c.registro));
        // The expectation has to be registered before the click, since the message is raised while
        // the click is being handled. The text goes through fromUtf8 because it has accents.
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnConfirmar_Inclusao");
        messages.verify();
        EXPECT_TRUE(w->btnConfirmar_Inclusao->isEnabled());
        click(w.get(), "btnCancelar_Inclusao");
    }
    // After five refusals nothing has been sent: these checks run in the window, ahead of the
    // command.
    EXPECT_TRUE(comandosEnviados(session.server, "atualizar_eventos_de_ordem_de_producao").isEmpty());
}

TEST_F(Evento, Gravacao_ComandosExatos_RecusaDoServidorMostrada)
{
    // Longer than what is sent: of the 250 characters, the command below carries the first 200.
    const QString observacao = QString(250, QLatin1Char('x'));
    auto w = janela();
    click(w.get(), "btnIncluir_Evento");
    w->DBCBPR_Tipo_Evento->setKeyValue(vx::Value(31));
    w->dtpHora_Inicio_Evento->setTime(QTime(8, 30));
    w->edtObservacao_Evento->setText(observacao);
    messages.expect(Confirmation, "Confirma a Inclusão do Evento?", Answer::Yes);
    click(w.get(), "btnConfirmar_Inclusao");
    messages.verify();
    // The whole list is compared, so exactly one command may be sent, with its children in this
    // order. Operator 1 goes with register 4321, as in the fixture's shift row.
    EXPECT_EQ(comandosEnviados(session.server, "atualizar_eventos_de_ordem_de_producao"),
              QStringList({"<atualizar_eventos_de_ordem_de_producao><id_recurso>3</id_recurso><id_tipo_evento>31</id_tipo_evento>"
                           "<data_inicio_evento>15/03/2024 08:30:00</data_inicio_evento><observacao_evento>"
                           + observacao.left(200) + "</observacao_evento><id_operador>1</id_operador><id_ordem_producao>123"
                           "</id_ordem_producao><id_ordem_producao_proc>2</id_ordem_producao_proc><numero_registro_operador>4321"
                           "</numero_registro_operador><incluir>-1</incluir></atualizar_eventos_de_ordem_de_producao>"}));
    // Recorded: the open set-up ended where the new one starts, and the list shows it.
    EXPECT_EQ(servidor("SELECT Data_Final_Evento FROM PR_Recurso_Evento WHERE Data_Inicio_Evento = '2024-03-15 08:00:00'"),
              "2024-03-15 08:30:00");
    // The list was reloaded after recording: the old set-up, now ended, and the new one both
    // appear as 31.
    EXPECT_EQ(coluna(w->cdsPR_Recurso_Evento, "ID_Tipo_Evento"), QStringList({"20", "31", "31"}));
    EXPECT_TRUE(w->btnIncluir_Evento->isEnabled());

    // The resource's events: its own command, with seven children; a refusal is shown and the
    // inclusion stays open.
    auto r = janela(true);
    // The refusal is a prepared reply, registered before the click that sends the command. The
    // window has to recognise it by its mensagem_rejeicao child.
    session.server.reply("SPR", "atualizar_evento_recurso",
                         "<atualizar_evento_recurso><mensagem_rejeicao>Recurso 3 não encontrado nesta empresa.</mensagem_rejeicao>"
                         "</atualizar_evento_recurso>");
    click(r.get(), "btnIncluir_Evento");
    r->DBCBPR_Tipo_Evento->setKeyValue(vx::Value(32));
    r->dtpHora_Inicio_Evento->setTime(QTime(8, 45));
    // Two messages in sequence: the user confirms first, and only then does the server's own text
    // appear.
    messages.expect(Confirmation, "Confirma a Inclusão do Evento?", Answer::Yes)
        .expect(Information, "Recurso 3 não encontrado nesta empresa.");
    click(r.get(), "btnConfirmar_Inclusao");
    messages.verify();
    // No order or process number is sent for a resource's event, and an observation left blank
    // travels as an empty element.
    EXPECT_EQ(comandosEnviados(session.server, "atualizar_evento_recurso"),
              QStringList({"<atualizar_evento_recurso><id_recurso>3</id_recurso><id_tipo_evento>32</id_tipo_evento><data_inicio_evento>"
                           "15/03/2024 08:45:00</data_inicio_evento><observacao_evento/><id_operador>1</id_operador>"
                           "<numero_registro_operador>4321</numero_registro_operador><incluir>-1</incluir></atualizar_evento_recurso>"}));
    EXPECT_TRUE(r->btnConfirmar_Inclusao->isEnabled());
}

TEST_F(Evento, ProducaoPendenteDeOutroProcesso_DialogoCancelado)
{
    // An open production of 123/3 without a quantity, on the same resource. Its 08:10 start
    // precedes the 08:30 typed below, so the inclusion gets past the date checks and reaches the
    // pending production.
    session.server.exec(QStringLiteral("INSERT INTO PR_Recurso_Evento (ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento, ID_Ordem_Producao,"
                                       " ID_Ordem_Producao_Proc, Quantidade_Produzida) VALUES (3, 20, '2024-03-15 08:10:00', 123, 3, NULL)"));
    auto w = janela();
    click(w.get(), "btnIncluir_Evento");
    w->DBCBPR_Tipo_Evento->setKeyValue(vx::Value(31));
    w->dtpHora_Inicio_Evento->setTime(QTime(8, 30));
    Modals modals;
    // The lambda runs while the quantity dialog is open, inside the click on
    // btnConfirmar_Inclusao, so it must be registered beforehand. It cancels, leaving the quantity
    // unrecorded.
    modals.expect<TfrmPR_Prod_Lancto_Qtde_Produzida>("TfrmPR_Prod_Lancto_Qtde_Produzida", [](TfrmPR_Prod_Lancto_Qtde_Produzida &q) {
        EXPECT_EQ(q.ID_Recurso_Lancto_Qtde_Produzida, 3);
        click(&q, "btnCancelar");
    });
    // No confirmation is expected: the cancelled dialog stops the recording before that question
    // is asked.
    messages.expect(Information, "Quantidade Produzida não lançada corretamente. Favor verificar!!!");
    click(w.get(), "btnConfirmar_Inclusao");
    messages.verify();
    modals.verify();
    EXPECT_TRUE(comandosEnviados(session.server, "atualizar_eventos_de_ordem_de_producao").isEmpty());
    EXPECT_TRUE(w->btnConfirmar_Inclusao->isEnabled());
}

TEST_F(Evento, Exclusao)
{
    // The resource's window is used because the process's list doesn't contain the shift start.
    auto w = janela(true);
    struct Caso {
        int tipo;
        const char *mensagem;
    };
    // Two separate rules: the production is refused because it has an end, while the shift start
    // is still open and is refused for its type.
    const Caso casos[] = {{20, "Exclusão de Evento não permitida, o mesmo encontra-se finalizado!"},
                          {100, "Não é possível excluir este tipo de Evento!"}};
    for (const Caso &c : casos) {
        irPara(*w, c.tipo);
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnExcluir_Evento");
        messages.verify();
    }
    EXPECT_TRUE(comandosEnviados(session.server, "excluir_evento_recurso").isEmpty());

    // The set-up is open and of an ordinary type, so neither rule applies and the deletion goes on
    // to the confirmation.
    irPara(*w, 31);
    messages.expect(Confirmation, "Confirma a Exclusão do Evento?", Answer::Yes);
    click(w.get(), "btnExcluir_Evento");
    messages.verify();
    // Resource, type and start time are enough to identify the event to delete.
    EXPECT_EQ(comandosEnviados(session.server, "excluir_evento_recurso"),
              QStringList({"<excluir_evento_recurso><id_recurso>3</id_recurso><id_tipo_evento>31</id_tipo_evento><data_inicio_evento>"
                           "15/03/2024 08:00:00</data_inicio_evento></excluir_evento_recurso>"}));
    EXPECT_EQ(coluna(w->cdsPR_Recurso_Evento, "ID_Tipo_Evento"), QStringList({"100", "20"}));
}

TEST_F(Evento, OnLine_TipoComDataBloqueada_UsaORelogio)
{
    auto w = janela();
    // Set before the click because the proposal is made when the inclusion opens. With the same
    // events, the off-line window proposes 08:00:01.
    w->Recurso_Online = true;
    click(w.get(), "btnIncluir_Evento");
    // The latest event (the open set-up) has no end and is no shift start: the clock, editable.
    EXPECT_EQ(w->dtpHora_Inicio_Evento->time(), QTime(9, 0, 0));
    EXPECT_TRUE(w->dtpHora_Inicio_Evento->isEnabled());
    // Type 34 is the one whose Permitir_Alterar_Data_Lancto is 'N'.
    w->DBCBPR_Tipo_Evento->setKeyValue(vx::Value(34));
    // The change handler is called directly, so the check does not depend on setKeyValue raising
    // it.
    w->DBCBPR_Tipo_EventoChange();
    EXPECT_EQ(w->dtpHora_Inicio_Evento->time(), QTime(9, 0, 0));
    // Hour and date are locked together, with the hour still at the clock's value.
    EXPECT_FALSE(w->dtpHora_Inicio_Evento->isEnabled());
    EXPECT_FALSE(w->dtpData_Inicio_Evento->isEnabled());
}
