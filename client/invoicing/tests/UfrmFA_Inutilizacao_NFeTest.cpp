// The NF-e number voiding window: the defaults of a new request, the confirm checks, what a
// finalised request refuses, and the finalisation with its question and command.

#include "client/invoicing/UfrmFA_Inutilizacao_NFe.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/system/Clock.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Company 1: series 1 started in 2016, series 2 starts next month (February 2024 against a
// clock of 20/01/2024). Invoice 101 exists; requests 150 and 101 recorded, 151 finalised.
const QString kInutFixture = QStringLiteral(R"(
INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie, Identificador_Serie) VALUES
  (1, 1, 'Série 1', '2016-01-01', '1'), (2, 1, 'Série 2', '2024-02-01', '2'), (3, 2, 'Série 1', '2016-01-01', '1');
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 101, 1, 2);
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (4, 'Carla Dias', 'carla', 'S');
INSERT INTO FA_Nota_Fiscal_Inutilizacao (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Resp_Inutilizacao, Data_Inclusao,
  ID_Status_NF_Inutilizacao, Motivo_Solicitacao_Inutilizacao) VALUES
  (1, 101, 1, 4, '2024-01-10 09:00:00', 1, 'Número pulado na emissão'),
  (1, 150, 1, 4, '2024-01-10 09:00:00', 1, 'Número pulado na emissão'),
  (1, 151, 1, 4, '2024-01-10 09:00:00', 2, 'Número pulado na emissão'),
  (3, 151, 2, 4, '2024-01-10 09:00:00', 1, 'Outra empresa');
)");

// The tests match messages by their full text, so the question is kept once for the refused,
// cancelled and accepted runs.
const char *const kInutPergunta = "Confirma a Inutilização da numeração da Nf-e?";

// The clock stands at 20/01/2024 14:05 for the whole test, which makes both the choice of series
// and the inclusion date of a new request predictable.
class InutilizacaoNFe : public RegistroTeste {
protected:
    InutilizacaoNFe() : RegistroTeste(kInutFixture)
    {
        session.server.grant({QStringLiteral("FA_Inutilizacao_NFe")});
        vx::setFixedNow(QDateTime(QDate(2024, 1, 20), QTime(14, 5, 0)));
    }
    // The fixed time is not tied to this object, so it is released here; otherwise tests that run
    // later in the same process would still see January 2024.
    ~InutilizacaoNFe() override { vx::resetNow(); }

    std::unique_ptr<TfrmFA_Inutilizacao_NFe> janela()
    {
        auto w = abrir<TfrmFA_Inutilizacao_NFe>();
        EXPECT_EQ(w->windowTitle(), "Inutilização de NF-e");
        return w;
    }

    // Number alone is not a key: 151 also exists in series 3 of company 2. ASSERT_TRUE returns
    // only from this helper, so after a failed locate the test is marked as failed but its body
    // carries on with the old row.
    static void irPara(TfrmFA_Inutilizacao_NFe &w, int numero)
    {
        ASSERT_TRUE(w.cdsFA_Nota_Fiscal_Inutilizacao.locate(QStringLiteral("ID_Serie;ID_Nota_Fiscal"), {vx::Value(1), vx::Value(numero)}));
    }

    QStringList comandos() { return session.server.commandTexts(QStringLiteral("alterar_status_nf_inutilizacao")); }
};

} // namespace

TEST_F(InutilizacaoNFe, ListsTheCompanysRequests_NewRowTakesTheLatestStartedSeriesAndTheUser)
{
    auto w = janela();
    // 151 appears once: the request with that number in company 2 is not listed.
    EXPECT_EQ(coluna(w->cdsFA_Nota_Fiscal_Inutilizacao, QStringLiteral("ID_Nota_Fiscal")), (QStringList{"101", "150", "151"}));
    EXPECT_EQ(w->edtResponsavel_Inutilizacao->text(), "Carla Dias");
    click(w->btnIncluir);
    vx::ClientDataSet &ds = w->cdsFA_Nota_Fiscal_Inutilizacao;
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Serie"))->asInteger(), 1) << "series 2 starts next month";
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Empresa"))->asInteger(), 1);
    // The new row takes entity 1, the user of the session, whereas the recorded requests belong to
    // entity 4, Carla Dias.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Resp_Inutilizacao"))->asInteger(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_Status_NF_Inutilizacao"))->asInteger(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Data_Inclusao"))->asDateTime(), QDateTime(QDate(2024, 1, 20), QTime(14, 5, 0)));

    // The checks run one at a time, the number before the reason, and each refused attempt shows a
    // single message. The first attempt uses the button and the second Ctrl+S, so both ways of
    // confirming are held to the same checks.
    messages.expect(Information, "Obrigatório informar a NF-e a ser cancelada");
    click(w->btnconfirmar);
    messages.verify();
    typeText(w.get(), "dbedtID_Nota_Fiscal", "152");
    messages.expect(Information, "Obrigatório informar o motivo da Inutilização da NF-e");
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+S")));
    messages.verify();
    // Atualizacao_OK stays false while a confirm is refused and turns true once the row is saved.
    EXPECT_FALSE(w->Atualizacao_OK);
    typeText(w.get(), "dbedtMotivo_Solicitacao_Inutilizacao", "Falha na impressao do formulario");
    click(w->btnconfirmar);
    EXPECT_TRUE(w->Atualizacao_OK);
    // Read back from the server's table, not from the window's dataset: series, status,
    // responsible and reason, joined by bars.
    EXPECT_EQ(servidor("SELECT ID_Serie || '|' || ID_Status_NF_Inutilizacao || '|' || ID_Resp_Inutilizacao || '|' || Motivo_Solicitacao_Inutilizacao "
                       "FROM FA_Nota_Fiscal_Inutilizacao WHERE ID_Nota_Fiscal = 152"),
              "1|1|1|Falha na impressao do formulario");
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
}

TEST_F(InutilizacaoNFe, AFinalisedRequestIsNeitherChangedDeletedNorFinalisedAgain)
{
    auto w = janela();
    irPara(*w, 151);
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
    EXPECT_EQ(w->btnFinalizar->toolTip(), "Finalizar Nota Fiscal");
    // One refusal for each way in: the change through its button, the deletion through Ctrl+D.
    messages.expect(Information, "Status Atual não permite alteração").expect(Information, "Status Atual não permite a exclusão");
    click(w->btnAlterar);
    pressKeys(w.get(), QKeySequence(QStringLiteral("Ctrl+D")));
    messages.verify();
    EXPECT_FALSE(w->Editando());
    // The company filter matters, since without it the 151 of company 2 would make the count 2.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM FA_Nota_Fiscal_Inutilizacao WHERE ID_Nota_Fiscal = 151 AND ID_Empresa = 1"), "1");
    // The button follows the current row: moving to 150, with status 1, enables it again.
    irPara(*w, 150);
    EXPECT_TRUE(w->btnFinalizar->isEnabled());
}

TEST_F(InutilizacaoNFe, Finalising_NumberOfAnInvoiceIsRefused_OnlyYesSendsTheCommand)
{
    auto w = janela();
    irPara(*w, 101);
    // Request 101 still has status 1, so the button is enabled, but invoice 101 exists in the same
    // series. The refusal comes in place of the question, which is not expected here.
    messages.expect(Information, "Impossível Inutilizar a NF-e, pois a mesma consta na tabela de Notas Fiscais. Verifique!");
    click(w->btnFinalizar);
    messages.verify();

    irPara(*w, 150);
    // No and Cancel are separate answers of this question, and neither may send anything.
    for (const Answer resposta : {Answer::No, Answer::Cancel}) {
        messages.expect(ConfirmationCancel, kInutPergunta, resposta);
        click(w->btnFinalizar);
        messages.verify();
    }
    EXPECT_TRUE(comandos().isEmpty());

    messages.expect(ConfirmationCancel, kInutPergunta, Answer::Yes);
    click(w->btnFinalizar);
    messages.verify();
    // Comparing the whole list also proves that one command was sent. It carries the key of the
    // request, 1/150, and the new status 2.
    EXPECT_EQ(comandos(), QStringList{"<alterar_status_nf_inutilizacao><id_serie>1</id_serie><id_nota_fiscal>150</id_nota_fiscal>"
                                      "<id_status_nf_inutilizacao>2</id_status_nf_inutilizacao></alterar_status_nf_inutilizacao>"});
    // After finalising, the window is still on request 150 and already shows the new status, so
    // the button goes off without the user moving.
    EXPECT_EQ(w->cdsFA_Nota_Fiscal_Inutilizacao.fieldByName(QStringLiteral("ID_Nota_Fiscal"))->asInteger(), 150);
    EXPECT_EQ(w->cdsFA_Nota_Fiscal_Inutilizacao.fieldByName(QStringLiteral("ID_Status_NF_Inutilizacao"))->asInteger(), 2);
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
}

TEST_F(InutilizacaoNFe, Finalising_ARequestFinalisedMeanwhileShowsTheServersRefusal)
{
    auto w = janela();
    irPara(*w, 150);
    // Changed on the server after the window has read its rows. The window still holds status 1,
    // so it enables the button and asks the question, and the refusal arrives only once the
    // command is sent.
    session.server.exec(QStringLiteral("UPDATE FA_Nota_Fiscal_Inutilizacao SET ID_Status_NF_Inutilizacao = 2 WHERE ID_Nota_Fiscal = 150"));
    messages.expect(ConfirmationCancel, kInutPergunta, Answer::Yes).expect(Information, "Status Atual não permite a Inutilização");
    click(w->btnFinalizar);
    messages.verify();
    // The refusal also brings the row up to date: status 2 was set by the statement above, not by
    // this window.
    EXPECT_EQ(w->cdsFA_Nota_Fiscal_Inutilizacao.fieldByName(QStringLiteral("ID_Status_NF_Inutilizacao"))->asInteger(), 2);
    EXPECT_FALSE(w->btnFinalizar->isEnabled());
}
