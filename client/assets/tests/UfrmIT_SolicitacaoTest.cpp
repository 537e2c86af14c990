// The IT service requests: what a requester and the IT staff see and may change, the
// finalisation and its checks, the priority's entry, the categories' numbers, the notification
// of a new request through the mail dialog, the search's filters and the pending list.

#include "client/assets/UfrmIT_Cadastros.h"
#include "client/assets/UfrmIT_Solicitacao.h"
#include "client/assets/UfrmIT_Solicitacao_Lista_Chamados_Pendentes.h"
#include "client/assets/UfrmIT_Solicitacao_Procura.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTextEdit>

#include <initializer_list>

using namespace vx::test;

namespace {

// Bruno (3) is the development responsible of company 1, Diego (5, the support responsible)
// and Edu (6) work under him; Carla (4) and Ana (2) are not IT staff. Requests: 1 Carla's
// answered, 2 Carla's pending at priority 3, 3 Ana's pending without priority.
const char *const kChamados = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Entidade_Pai) VALUES
  (2, 'Ana Souza', 'ana.souza', 'S', NULL), (3, 'Bruno Lima', 'bruno.lima', 'S', NULL), (4, 'Carla Dias', 'carla.dias', 'S', NULL),
  (5, 'Diego Ávila', 'diego.avila', 'S', 3), (6, 'Edu Operador', 'edu.operador', 'S', 3);
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Matriz');
INSERT INTO PG_Parametro (ID_Empresa, ID_RespSist_Desenv, ID_RespSist_Suporte) VALUES (1, 3, 5);
INSERT INTO IT_Tipo_Solicitacao (ID_IT_Tipo_Solicitacao, Descr_IT_Tipo_Solicitacao) VALUES (1, 'Suporte'), (2, 'Desenvolvimento');
INSERT INTO IT_Tipo_Solicitacao_Item (ID_IT_Tipo_Solicitacao, ID_IT_Tipo_Solicitacao_Item, Descr_IT_Tipo_Solicitacao_Item) VALUES
  (1, 1, 'Impressora'), (1, 2, 'Rede'), (2, 1, 'Relatório');
INSERT INTO IT_Solicitacao (ID_IT_Solicitacao, ID_IT_Tipo_Solicitacao, ID_IT_Tipo_Solicitacao_Item, ID_Resp_Solicitacao,
  Data_Solicitacao, Descr_Problema_ou_Necessidade, Prioridade_para_Atendimento, Previsao_para_Atendimento, ID_Resp_Solucao,
  Data_Solucao, Descricao_Solucao) VALUES
  (1, 1, 1, 4, '2024-05-02 08:30:00', 'Impressora', 4, '2024-05-03 00:00:00', 5, '2024-05-03 10:15:00', 'Driver reinstalado'),
  (2, 1, 2, 4, '2024-05-06 14:00:00', 'Sem rede', 3, NULL, NULL, NULL, NULL),
  (3, 2, 1, 2, '2024-05-07 09:00:00', 'Relatório de vendas', NULL, NULL, NULL, NULL, NULL);
)";

// Stands on kChamados with company 1 and, unless told otherwise, user 4 (Carla), who owns requests
// 1 and 2. Both sides of the access rules can thus be run on the same three requests by changing
// the user alone.
class Chamados : public RegistroTeste {
protected:
    explicit Chamados(int usuario = 4) : RegistroTeste(QString::fromUtf8(kChamados), 1, usuario)
    {
        // The grants must cover what the tests open: the request window, the pending list and the
        // register of categories within a type.
        session.server.grant({QStringLiteral("IT_Solicitacao"), QStringLiteral("IT_Solicitacao_Lista_Chamados_Pendentes"),
                              QStringLiteral("IT_Tipo_Solicitacao"), QStringLiteral("IT_Tipo_Solicitacao_Item")});
    }

    // Opens the request window and, for a positive number, moves it to that request; with 0 it
    // stays on the row it opened with. The check is an EXPECT because a helper that returns a
    // value cannot use ASSERT. A request the user may not see therefore fails the test, but the
    // test runs on with another row or none.
    std::unique_ptr<TfrmIT_Solicitacao> janela(int solicitacao = 0)
    {
        auto w = abrir<TfrmIT_Solicitacao>();
        if (solicitacao > 0) {
            EXPECT_TRUE(w->cdsIT_Solicitacao.locate(QStringLiteral("ID_IT_Solicitacao"), vx::Value(solicitacao)));
        }
        return w;
    }

    // Reads from the server's table rather than the window's dataset, so it shows what was really
    // saved. The column text goes into the Select unchanged, so an expression works too, such as
    // the priority joined to the responsible's number. A Null column compares equal to "" here.
    QString valor(int solicitacao, const char *coluna)
    {
        return servidor(QStringLiteral("SELECT %1 FROM IT_Solicitacao WHERE ID_IT_Solicitacao = %2").arg(QLatin1String(coluna)).arg(solicitacao));
    }

    // Time stands still at 10/05/2024 14:30. A new request's date and a finalisation's date can
    // therefore be compared exactly.
    FixedClock relogio{QDateTime(QDate(2024, 5, 10), QTime(14, 30))};
    Modals modals;
};

// The same data seen by Bruno (3), whom PG_Parametro names as responsible for development, which
// puts him on the IT team.
class ChamadosEquipe : public Chamados {
protected:
    ChamadosEquipe() : Chamados(3) {}
};

} // namespace

// Walks Carla through an answered and a pending request in the window, then through the search,
// then tries to change the answered one.
TEST_F(Chamados, Requester_SeesHisOwn_TheAnsweredOnesSolutionReadOnly)
{
    auto w = janela(1);
    EXPECT_EQ(w->windowTitle(), "Cadastro de Solicitação");
    EXPECT_FALSE(w->Equipe_TI());
    // Request 3 belongs to Ana, so it must be missing here although the table holds three rows.
    EXPECT_EQ(coluna(w->cdsIT_Solicitacao, QStringLiteral("ID_IT_Solicitacao")), QStringList({"1", "2"}));
    // Request 1 has a Data_Solucao and request 2 has none; the status text and the solution box
    // follow that difference.
    EXPECT_EQ(w->edtStatus->text(), "Atendida");
    EXPECT_TRUE(w->gbSolucao->isVisible());
    EXPECT_FALSE(w->btnFinalizar->isVisible());
    EXPECT_FALSE(w->dbmDescricao_Solucao->isEnabled());
    EXPECT_EQ(w->cbPrioridade->currentText(), "4 - Alta");

    // ASSERT here, because the checks below would otherwise describe whichever row happened to be
    // current.
    ASSERT_TRUE(w->cdsIT_Solicitacao.locate(QStringLiteral("ID_IT_Solicitacao"), vx::Value(2)));
    EXPECT_EQ(w->edtStatus->text(), "Pendente");
    // A requester gets no solution box while the request is pending. IT staff do see it on a
    // pending request, as the ChamadosEquipe test checks.
    EXPECT_FALSE(w->gbSolucao->isVisible());
    EXPECT_EQ(w->cbPrioridade->currentText(), "3 - Normal");

    // Through the search too.
    modals.expect<TfrmIT_Solicitacao_Procura>("TfrmIT_Solicitacao_Procura", [](TfrmIT_Solicitacao_Procura &p) {
        EXPECT_FALSE(p.dblkpResponsavel_Atendimento->isEnabled());
        // The list of requesters is cut down to Carla herself, so the search cannot be aimed at
        // someone else's requests.
        EXPECT_EQ(coluna(p.cdsSolicitante, QStringLiteral("ID_Entidade")), QStringList({"4"}));
        chooseInCombo(p.cbStatus, QStringLiteral("Pendente"));
        click(p.btnFiltrar);
    });
    // The dialog's script has to be registered before this click, since the dialog opens and
    // closes while the click is being handled.
    click(w->btnFiltrar);
    modals.verify();
    EXPECT_EQ(coluna(w->cdsIT_Solicitacao, QStringLiteral("ID_IT_Solicitacao")), QStringList({"2"}));

    // Her answered request is neither changed nor deleted.
    w = janela(1);
    // The window was opened anew because the search left request 2 alone in the old one, where
    // request 1 could not be located. Both messages are queued in the order of the two clicks that
    // follow.
    messages.expect(Information, "Impossível Alterar Solicitações Finalizadas").expect(Information, "Impossível excluir Solicitações Finalizadas");
    click(w->btnAlterar);
    click(w->btnExcluir);
    messages.verify();
    // Both clicks were turned down before the window entered editing, so there is nothing to
    // cancel.
    EXPECT_FALSE(w->Editando());
}

// Covers the rule at its second line of defence: even when the value reaches the dataset, the
// server does not store it.
TEST_F(Chamados, ARequesterApplyingASolution_IsRefusedByTheServer)
{
    auto w = janela(2);
    click(w->btnAlterar);
    // The window keeps the solution closed to her; a session of hers writing it is refused.
    EXPECT_FALSE(w->dbmDescricao_Solucao->isEnabled());
    // Writes to the field directly, since the disabled memo would not take typed text.
    w->cdsIT_Solicitacao.fieldByName(QStringLiteral("Descricao_Solucao"))->setAsString(QStringLiteral("Resolvi eu mesma"));
    // The order matters: the user confirms first, then the server's reason is shown, then the
    // general notice that nothing was changed.
    messages.expect(Confirmation, "Confirma os dados informados? ", Answer::Yes)
        .expect(Information, "Somente a equipe de TI pode informar o atendimento da Solicitação.")
        .expect(Information, "Impossível efetuar alterações");
    click(w->btnconfirmar);
    messages.verify();
    // Request 2 had no solution at the start and must still have none in the table.
    EXPECT_EQ(valor(2, "Descricao_Solucao"), "");
}

// Type 1 (Suporte) leads to ID_RespSist_Suporte, which is 5, so the mail is addressed to
// diego.avila.
TEST_F(Chamados, NewRequest_TheNotificationGoesToTheSupportResponsible_AndThoseAdded)
{
    auto w = janela();
    click(w->btnIncluir);
    // The type comes first because the list of categories depends on it.
    chooseInCombo(w->dblkpTipo, QStringLiteral("Suporte"));
    chooseInCombo(w->dblkpCategoria, QStringLiteral("Rede"));
    // The blanks around the text are deliberate: the dialog and the mail body below must show it
    // trimmed.
    replaceText(w->dbmDescricao_Solicitacao, QStringLiteral("  Sem acesso ao servidor  "));
    leave(w->dbmDescricao_Solicitacao);
    messages.expect(Confirmation, "Confirma os dados informados? ", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Suporte cadastrada por Carla Dias");
        EXPECT_FALSE(d.editAssunto_EMail->isEnabled());
        EXPECT_EQ(d.richEMail_Para->toPlainText(), "diego.avila");
        EXPECT_FALSE(d.richEMail_Para->isEnabled());
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(), "Data Solicitação : 10/05/2024 14:30:00\n\nSolicitação : Sem acesso ao servidor");
        // The extra recipients are given as entity numbers, not logins: 2 is ana.souza and 6 is
        // edu.operador. The list of recipients checked after the save shows them resolved.
        d.chek_ComCopiaOculta->setChecked(true);
        d.Vetor_E_Mail_Para = {QStringLiteral("2")};
        d.Vetor_Email_ComCopia = {QStringLiteral("6")};
        click(&d, "btnEnviar");
    });
    click(w->btnconfirmar);
    messages.verify();
    modals.verify();
    // The fixture's requests end at 3, so a number above 3 can be just the new one. The expected
    // text reads as requester 4, the fixed clock's time and category 2 (Rede).
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Resp_Solicitacao || ' ' || Data_Solicitacao || ' ' || ID_IT_Tipo_Solicitacao_Item FROM IT_Solicitacao "
                                      "WHERE ID_IT_Solicitacao > 3")),
              "4 2024-05-10 14:30:00 2");
    // Four addresses in this order: the responsible, the requester herself, then the two added in
    // the dialog. Carla is included although the dialog's recipient box did not show her.
    EXPECT_EQ(Destinatarios_dos_EMails(session.server), QStringList({"diego.avila", "carla.dias", "ana.souza", "edu.operador"}));
    EXPECT_TRUE(w->Processo_Envio_Email_Finalizado);
    EXPECT_FALSE(w->Solicitacao_Incluir);
    QDomDocument mensagem;
    // The mail is found among the recorded commands by its email_sender text, and its body is then
    // read out of the XML.
    mensagem.setContent(session.server.commandTexts().filter(QStringLiteral("email_sender")).first());
    const QString corpo = mensagem.documentElement().firstChildElement(QStringLiteral("body_text")).text();
    // The sent body separates the two parts with two carriage returns, whereas the dialog's text
    // box showed two line feeds.
    const QString esperado = QStringLiteral("Data Solicitação : 10/05/2024 14:30:00") + QStringLiteral("\r\r") + QStringLiteral("Solicitação : Sem acesso ao servidor");
    EXPECT_EQ(corpo, esperado);

    // Altering it afterwards sends nothing more.
    click(w->btnAlterar);
    // No dialog is expected this time: the notification belongs to the inclusion, and the
    // recipient count must stay at four.
    messages.expect(Confirmation, "Confirma os dados informados? ", Answer::Yes);
    click(w->btnconfirmar);
    messages.verify();
    EXPECT_EQ(Destinatarios_dos_EMails(session.server).size(), 4);
}

// The description is checked before the type. After each refusal the test carries on in the same
// window, so the entry has to stay open with what was already typed.
TEST_F(Chamados, NewRequest_Checks_AndACancelledMailSendsNothing)
{
    auto w = janela();
    click(w->btnIncluir);
    messages.expect(Information, "Obrigatório informar a Descrição da Solicitação");
    click(w->btnconfirmar);
    replaceText(w->dbmDescricao_Solicitacao, QStringLiteral("Teclado"));
    leave(w->dbmDescricao_Solicitacao);
    messages.expect(Information, "Obrigatório informar o Tipo da Solicitação");
    click(w->btnconfirmar);
    messages.verify();
    chooseInCombo(w->dblkpTipo, QStringLiteral("Desenvolvimento"));
    // Type 2 owns a single category, so the two of type 1 must be gone from the list.
    EXPECT_EQ(coluna(w->cdsIT_Tipo_Solicitacao_Item, QStringLiteral("Descr_IT_Tipo_Solicitacao_Item")), QStringList({"Relatório"}));
    chooseInCombo(w->dblkpCategoria, QStringLiteral("Relatório"));
    messages.expect(Confirmation, "Confirma os dados informados? ", Answer::Yes);
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Desenvolvimento cadastrada por Carla Dias");
        // Type 2 (Desenvolvimento) leads to ID_RespSist_Desenv, which is 3, hence bruno.lima and
        // not the support responsible.
        EXPECT_EQ(d.richEMail_Para->toPlainText(), "bruno.lima");
        click(&d, "btnCancelar");
    });
    click(w->btnconfirmar);
    messages.verify();
    modals.verify();
    EXPECT_FALSE(w->Processo_Envio_Email_Finalizado);
    EXPECT_TRUE(Destinatarios_dos_EMails(session.server).isEmpty());
    // Cancelling the mail does not undo the request: the three from the fixture plus the new one
    // make 4.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM IT_Solicitacao")), "4");
}

// Follows request 3 from a refused finalisation, through an ordinary save of its solution, to the
// accepted finalisation.
TEST_F(ChamadosEquipe, ITStaff_SeeEveryRequest_FinaliseOnlyWithTheSolution)
{
    auto w = janela(3);
    EXPECT_TRUE(w->Equipe_TI());
    EXPECT_EQ(coluna(w->cdsIT_Solicitacao, QStringLiteral("ID_IT_Solicitacao")), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(w->gbSolucao->isVisible());
    EXPECT_TRUE(w->btnFinalizar->isVisible());
    EXPECT_EQ(w->cbPrioridade->currentIndex(), -1) << "no priority, no entry";
    // Bruno is listed with Diego and Edu, whose ID_Entidade_Pai is 3. Ana and Carla have no such
    // parent and are left out.
    EXPECT_EQ(coluna(w->cdsResponsavel_Atendimento, QStringLiteral("Descricao_Entidade")),
              QStringList({"Bruno Lima", "Diego Ávila", "Edu Operador"}));

    // The question comes before the check, so a missing solution is reported only after the user
    // has said yes.
    messages.expect(Confirmation, "Confirma a finalização da Solicitação ? ", Answer::Yes)
        .expect(Information, "Obrigatório informar a Descrição da Solução");
    click(w->btnFinalizar);
    messages.verify();
    // The refusal leaves the window editing with just the IT part open, ready for the missing
    // solution to be typed.
    EXPECT_TRUE(w->Editando());
    EXPECT_FALSE(w->gbSolicitacao->isEnabled());
    EXPECT_EQ(valor(3, "Data_Solucao"), "") << "still pending";
    EXPECT_TRUE(w->cbPrioridade->isEnabled());
    click(w->btnCancelar);
    // Cancelling closes both parts again.
    for (QWidget *campo : std::initializer_list<QWidget *>{w->dblkpTipo, w->dblkpSolicitante, w->dblkpCategoria, w->cbPrioridade,
                                                           w->dbdePrevisao, w->dbmDescricao_Solucao})
        EXPECT_FALSE(campo->isEnabled()) << campo->objectName().toStdString();

    // Saving through Alterar records the solution without closing the request, which is why the
    // finalisation below is still possible.
    click(w->btnAlterar);
    replaceText(w->dbmDescricao_Solucao, QStringLiteral("Relatorio publicado"));
    leave(w->dbmDescricao_Solucao);
    w->dbdePrevisao->setDate(QDate(2024, 5, 20));
    leave(w->dbdePrevisao);
    chooseInCombo(w->dblkpResponsavel_Atendimento, QStringLiteral("Diego Ávila"));
    chooseInCombo(w->cbPrioridade, QStringLiteral("3 - Normal"));
    messages.expect(Confirmation, "Confirma os dados informados? ", Answer::Yes);
    click(w->btnconfirmar);
    messages.verify();
    // The combo shows "3 - Normal" but the table keeps the number 3; Diego is stored as 5.
    EXPECT_EQ(valor(3, "Prioridade_para_Atendimento || ' ' || ID_Resp_Solucao"), "3 5");
    // With the solution present, finalising goes on to the ordinary save and so asks a second
    // question.
    messages.expect(Confirmation, "Confirma a finalização da Solicitação ? ", Answer::Yes)
        .expect(Confirmation, "Confirma os dados informados? ", Answer::Yes);
    click(w->btnFinalizar);
    messages.verify();
    // The solution date is the clock's time at the finalisation, not something the user types.
    EXPECT_EQ(valor(3, "Data_Solucao"), "2024-05-10 14:30:00");
    EXPECT_EQ(w->edtStatus->text(), "Atendida");
    EXPECT_EQ(w->cbPrioridade->currentText(), "3 - Normal");
    EXPECT_FALSE(w->btnFinalizar->isVisible());
    messages.expect(Information, "Impossível Alterar Solicitações Finalizadas");
    click(w->btnAlterar);
    messages.verify();
}

// Pins the exact text the search hands back, spaces included, because the window that opened it
// runs that text.
TEST_F(ChamadosEquipe, Search_NeedsAFilter_OneDateAloneCounts_ConditionsInOrder)
{
    TfrmIT_Solicitacao_Procura p(&session.main());
    showWindow(&p);
    EXPECT_TRUE(p.dblkpResponsavel_Atendimento->isEnabled());
    messages.expect(Information, "Obrigatório informar um filtro para a procura");
    click(p.btnFiltrar);
    messages.verify();
    // A refused search leaves the result empty, so nothing can be taken for a statement.
    EXPECT_TRUE(p.sSQL_Retorno.isEmpty());

    p.edtSolicitacao_Inicial->setDate(QDate(2024, 5, 1));
    click(p.btnFiltrar);
    EXPECT_EQ(p.sSQL_Retorno, "Select *  From IT_Solicitacao");

    // A new dialog is used so that the date entered above does not leak into the second statement.
    TfrmIT_Solicitacao_Procura q(&session.main());
    showWindow(&q);
    chooseInCombo(q.cbStatus, QStringLiteral("Atendida"));
    chooseInCombo(q.dblkpTipo, QStringLiteral("Suporte"));
    chooseInCombo(q.dblkpCategoria, QStringLiteral("Impressora"));
    q.edtSolucao_Inicial->setDate(QDate(2024, 5, 1));
    // The closing date reaches to 23:59:59, so request 1, solved on 3 May at 10:15, falls inside
    // the period.
    q.edtSolucao_Final->setDate(QDate(2024, 5, 3));
    chooseInCombo(q.dblkpResponsavel_Atendimento, QStringLiteral("Diego Ávila"));
    chooseInCombo(q.cbPrioridade, QStringLiteral("4 - Alta"));
    click(q.btnFiltrar);
    // The combos' texts become numbers: Suporte 1, Impressora 1, Diego 5 and priority 4. The order
    // is the dialog's own, not the order of entry here: priority comes last and the status first.
    EXPECT_EQ(q.sSQL_Retorno, "Select *  From IT_Solicitacao  Where Data_Solucao Is Not Null    and ID_IT_Tipo_Solicitacao = 1"
                              "    and ID_IT_Tipo_Solicitacao_Item = 1    and Data_Solucao >= '20240501 00:00:00'"
                              "    and Data_Solucao <= '20240503 23:59:59'    and ID_Resp_Solucao = 5    and Prioridade_para_Atendimento = 4");
}

// A category's number counts within its type, so the first one of a new type is 1 whatever the
// other types hold.
TEST_F(ChamadosEquipe, Categories_NumberedWithinTheirType)
{
    auto w = abrir<TfrmIT_Tipo_Solicitacao_Item>();
    EXPECT_EQ(w->windowTitle(), "Cadastro de Itens da Solicitação");
    // Type 3 starts without categories. It is inserted behind the window's back, so the open list
    // of types has to be loaded again before the combo can offer it.
    session.server.exec(QStringLiteral("INSERT INTO IT_Tipo_Solicitacao (ID_IT_Tipo_Solicitacao, Descr_IT_Tipo_Solicitacao) VALUES (3, 'Infraestrutura');"));
    Reabrir_Tabela(w->cdsIT_Tipo_Solicitacao, QStringLiteral("Select ID_IT_Tipo_Solicitacao, Descr_IT_Tipo_Solicitacao  From IT_Tipo_Solicitacao"));
    EXPECT_FALSE(w->dblkpTipo->isEnabled());
    for (const char *descricao : {"Servidores", "Cabeamento"}) {
        click(w->btnIncluir);
        // The type can be chosen during an inclusion alone, as it is part of the category's key;
        // it closes again after the save.
        EXPECT_TRUE(w->dblkpTipo->isEnabled());
        chooseInCombo(w->dblkpTipo, QStringLiteral("Infraestrutura"));
        typeText(w->dbedtDescricao, QString::fromLatin1(descricao));
        leave(w->dbedtDescricao);
        click(w->btnconfirmar);
        EXPECT_FALSE(w->dblkpTipo->isEnabled());
    }
    // Servidores was entered first and must be 1, Cabeamento 2.
    for (const auto &[numero, descricao] : {std::pair{1, "Servidores"}, std::pair{2, "Cabeamento"}})
        EXPECT_EQ(servidor(QStringLiteral("SELECT Descr_IT_Tipo_Solicitacao_Item FROM IT_Tipo_Solicitacao_Item WHERE ID_IT_Tipo_Solicitacao = 3 "
                                          "AND ID_IT_Tipo_Solicitacao_Item = %1")
                               .arg(numero)),
                  QString::fromLatin1(descricao));
    // Altering opens the description alone.
    click(w->btnAlterar);
    EXPECT_FALSE(w->dblkpTipo->isEnabled());
    EXPECT_TRUE(w->dbedtDescricao->isEnabled());
    click(w->btnCancelar);
}

// Unlike the request window, this list is not limited to the user's own requests: Carla also finds
// Ana's request 3, while the answered request 1 is absent.
TEST_F(Chamados, PendingList_EveryUsersPendingRequests_ADoubleClickOpensOne)
{
    TfrmIT_Solicitacao_Lista_Chamados_Pendentes w(&session.main());
    showWindow(&w);
    EXPECT_EQ(coluna(w.cdsPendentes, QStringLiteral("ID_IT_Solicitacao")), QStringList({"2", "3"}));
    EXPECT_EQ(coluna(w.cdsPendentes, QStringLiteral("Solicitante")), QStringList({"Carla Dias", "Ana Souza"}));
    ASSERT_TRUE(w.cdsPendentes.locate(QStringLiteral("ID_IT_Solicitacao"), vx::Value(3)));
    // The double click hands over the chosen number, but the window it opens still applies its own
    // rule about whose requests may be seen.
    modals.expect<TfrmIT_Solicitacao>("TfrmIT_Solicitacao", [](TfrmIT_Solicitacao &s) {
        EXPECT_EQ(s.ID_Solicitacao_Selecionada, 3);
        // Ana's request: Carla's window shows no row.
        EXPECT_TRUE(s.cdsIT_Solicitacao.isEmpty());
        reject(s);
    });
    w.dbgPendentesDblClick();
    modals.verify();

    // Without a Where this answers every request, which leaves the list nothing to show.
    session.server.exec(QStringLiteral("UPDATE IT_Solicitacao SET Data_Solucao = '2024-05-09 10:00:00';"));
    TfrmIT_Solicitacao_Lista_Chamados_Pendentes vazia(&session.main());
    // Queued before the window is shown, since the message appears during the showing.
    messages.expect(Information, "No momento não existem Solicitações Pendentes");
    showWindow(&vazia);
    messages.verify();
}
