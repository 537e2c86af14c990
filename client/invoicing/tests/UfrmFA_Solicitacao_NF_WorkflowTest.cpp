// The invoice request's travel: the finalisation checks and command, the tax department's
// simplified rule and approvals, the manager's approval, the rejection's notice loop, the
// cancellation's refusal and the re-entry request, against the server's own rules.

#include "client/invoicing/UfrmFA_Procura_Nota_Fiscal.h"
#include "client/invoicing/ufrmFA_Solicitacao_NF.h"
#include "client/registers/UfrmPG_Envio_EMail.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include <QDomDocument>
#include <QPushButton>
#include <QTextEdit>

using namespace vx::test;

namespace {

// User 1 (the session, group 2, manager 2), 2 Ana and 3 Bia. Operations 1 "101 S", 2 "151 S",
// 3 "201 E", 4 "553 S", 5 "902 S" (moves stock), 6 "124 S", 7 "924 S". Requests of company 1,
// each lot-less item 1 × 100,00 unless said: 57 user 1's open and finalisable; 64 its gross
// weight 0; 65 without items; 66 an item with lot and one without; 67 a fixed asset (553 S)
// at 1.000,50 whose entries are 1.200,00; 68 a 201 E return of invoice 1-101 (100,03); 69 the
// same of invoice 1-102 (100,02); 70 on 902 S with a product item first and then a short
// unproductive one; 60 Bia's finalised 151 S; 59 Bia's awaiting user 1 as manager; 61 Bia's
// awaiting Ana; 62 approved, 63 invoiced in 1-103 (active).
const QString kSWT_Fixture = QStringLiteral(R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, ID_Entidade_Pai, ID_Grupo_Entidade) VALUES
  (1, 'Usuário', 'usuario', 2, 2), (2, 'Ana Souza', 'ana', NULL, 1), (3, 'Bia Lima', 'bia', 2, 4);
INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 55, 35);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (500, 1, 'ACME LTDA', 55, 35);
INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Entrada_Saida_Disponivel, ID_CE_Tipo_Movimento) VALUES
  (1, 1, '101', 'S', 'Venda', 'S', NULL), (1, 2, '151', 'S', 'Transferência', 'S', NULL), (1, 3, '201', 'E', 'Devolução', 'S', NULL),
  (1, 4, '553', 'S', 'Ativo', 'S', NULL), (1, 5, '902', 'S', 'Retorno', 'S', 1), (1, 6, '124', 'S', 'Industrialização', 'S', NULL),
  (1, 7, '924', 'S', 'Remessa', 'S', NULL);
INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente'), (2, 'Destinatário');
INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda, Disponivel) VALUES (1, 1, 'Industrialização', 'S');
INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, Descricao_Geral_SolNF, ID_Responsavel_SolNF, ID_Resp_Aprov_SolNF,
                               ID_Status_Solicitacao_NF, ID_Terceiro, ID_Entrada_Saida, ID_Responsavel_Frete, NF_de_Entrada,
                               Calculo_por_Capac_Tot_de_Carga, Peso_Bruto_SolNF, Peso_Liquido_SolNF, NF_Referenciada_ID_Serie,
                               NF_Referenciada_ID_Nota_Fiscal, NF_Complementar_de_ICMS, NF_Complementar_de_IPI,
                               NF_Frete_Substituicao_Tributaria, ID_Serie_NF_Gerada, ID_Nota_Fiscal_NF_Gerada) VALUES
  (57, 1, 'Venda', 1, 2, 1, 500, 1, 2, 'N', 'N', 10, 10, NULL, NULL, 'N', 'N', 'N', NULL, NULL),
  (64, 1, 'Sem peso', 1, 2, 1, 500, 1, 2, 'N', 'N', 0, 10, NULL, NULL, 'N', 'N', 'N', NULL, NULL),
  (65, 1, 'Sem itens', 1, 2, 1, 500, 1, 2, 'N', 'N', 10, 10, NULL, NULL, 'N', 'N', 'N', NULL, NULL),
  (66, 1, 'Lotes', 1, 2, 1, 500, 1, 2, 'N', 'N', 10, 10, NULL, NULL, 'N', 'N', 'N', NULL, NULL),
  (67, 1, 'Ativo', 1, 2, 1, 500, 4, 2, 'N', 'N', 10, 10, NULL, NULL, 'N', 'N', 'N', NULL, NULL),
  (68, 1, 'Devolucao', 1, 2, 1, 500, 3, 2, 'S', 'N', 10, 10, 1, 101, 'N', 'N', 'N', NULL, NULL),
  (69, 1, 'Devolucao', 1, 2, 1, 500, 3, 2, 'S', 'N', 10, 10, 1, 102, 'N', 'N', 'N', NULL, NULL),
  (70, 1, 'Improdutivo', 1, 2, 1, 500, 5, 2, 'N', 'N', 10, 10, NULL, NULL, 'N', 'N', 'N', NULL, NULL),
  (60, 1, 'Transferencia', 3, 2, 2, 500, 2, 2, 'N', 'N', 10, 10, NULL, NULL, 'N', 'N', 'N', NULL, NULL),
  (59, 1, 'Gerencia', 3, 1, 3, 500, 2, 2, 'N', 'N', 10, 10, NULL, NULL, 'N', 'N', 'N', NULL, NULL),
  (61, 1, 'Outra gerencia', 3, 2, 3, 500, 2, 2, 'N', 'N', 10, 10, NULL, NULL, 'N', 'N', 'N', NULL, NULL),
  (62, 1, 'Aprovada', 1, 2, 4, 500, 1, 2, 'N', 'N', 10, 10, NULL, NULL, 'N', 'N', 'N', NULL, NULL),
  (63, 1, 'Faturada', 1, 2, 5, 500, 1, 2, 'N', 'N', 10, 10, NULL, NULL, 'N', 'N', 'N', 1, 103);
INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Produto, Codigo_Unidade,
                                    Quantidade_Item_SolNF, Preco_Unitario_Item_SolNF, Serie_Lote, ID_Lote, ID_Ativo_Fixo) VALUES
  (57, 1, 1, 1, 'UN', 1, 100, NULL, NULL, NULL), (64, 1, 1, 1, 'UN', 1, 100, NULL, NULL, NULL),
  (66, 1, 1, 1, 'UN', 1, 100, NULL, NULL, NULL), (66, 2, 1, 1, 'UN', 1, 100, 'A', 10, NULL),
  (67, 1, 1, 1, 'UN', 1, 1000.50, NULL, NULL, 7), (68, 1, 1, 1, 'UN', 1, 100, NULL, NULL, NULL),
  (69, 1, 1, 1, 'UN', 1, 100, NULL, NULL, NULL), (70, 1, 1, 1, 'UN', 1, 100, NULL, NULL, NULL),
  (70, 2, 1, 8, 'UN', 5, 100, NULL, NULL, NULL), (60, 1, 1, 1, 'UN', 1, 100, NULL, NULL, NULL),
  (59, 1, 1, 1, 'UN', 1, 100, NULL, NULL, NULL);
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto) VALUES (70, 7), (71, 1);
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Efetuar_Controle_de_Estoque, Codigo_Classif_Fiscal) VALUES
  (1, 1, 71, 'S', 72085100), (8, 1, 70, 'S', 73181500);
INSERT INTO CE_Produto_Saldo (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, Saldo_Atual_Produto) VALUES (1, 1, 1, 8, 1);
INSERT INTO AF_Ativo_Fixo_Movimento (ID_Ativo_Fixo, ID_AF_Tipo_Movimento, Valor_do_Movimento) VALUES (7, 1, 1200);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, Valor_Total_NF_Fat, ICMS_Valor_Total_Fat, IPI_Valor_Total_Fat,
                            ID_Status_Faturamento) VALUES
  (1, 101, 1, 500, 100.03, 0, 0, 2), (1, 102, 1, 500, 100.02, 0, 0, 2), (1, 103, 1, 500, 100, 0, 0, 2), (1, 110, 1, 500, 250, 0, 0, 2);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
                                 Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat) VALUES
  (1, 110, 1, 1, 6, 1, 'BOBINA', 'UN', 2, 125), (1, 101, 1, 1, 1, 1, 'BOBINA', 'UN', 1, 100);
)");

// Questions that several tests expect. They are compared as whole texts, including the carriage
// return that separates the lines.
const QString kSWT_Finalizar = QStringLiteral("Esta Solicitação será Finalizada.\rConfirma a Operação?");
const QString kSWT_Aprovar_Fiscal = QStringLiteral("A Solicitação será Aprovada pelo Departamento Fiscal.\rConfirma a Operação?");
const QString kSWT_Reprovar = QStringLiteral("A Solicitação de Nota Fiscal será cancelada e será enviado um E-mail notificando o emissor.\rConfirma a Operação?");
// The answers work the opposite way from the other questions: Yes confirms that no e-mail is
// wanted and therefore gives up the rejection, while No brings the e-mail dialog back.
const QString kSWT_Sem_EMail = QStringLiteral("Nenhuma notificação será enviada ao Emissor do Pedido.\rTem certeza de que NÃO quer enviar o E-mail? Se "
                                              "não enviar o E-mail, o cancelamento não será efetuado.");

// Each test gets its own server with the requests above and a session of user 1, who holds neither
// behaviour 42 nor 173 until a test inserts it. Rights and request data are changed straight in
// the database, and a new window is then opened to see their effect.
class SolicitacaoNFFluxo : public RegistroTeste {
protected:
    SolicitacaoNFFluxo() : RegistroTeste(kSWT_Fixture)
    {
        session.server.grant({QStringLiteral("FA_Solicitacao_NF")});
        // A rate of zero keeps ICMS out of the totals, so a request with one item of 100,00 can be
        // compared with a referenced invoice to the cent.
        session.server.reply(QStringLiteral("Geral"), QStringLiteral("retornar_aliquotas"),
                             QStringLiteral("<retornar_aliquotas><aliquota_icms>0</aliquota_icms></retornar_aliquotas>"));
        // The name appears in the body of the notices, as in "cancelada por Usuário".
        session.main().Nome_Entidade_Atual = QStringLiteral("Usuário");
    }

    // Builds a new window for each call, with the request chosen before it is shown. Button states
    // are worked out for the data found at that moment, so a test that alters the database calls
    // this again.
    std::unique_ptr<TfrmFA_Solicitacao_NF> abrirNa(int solicitacao)
    {
        auto w = std::make_unique<TfrmFA_Solicitacao_NF>(&session.main());
        w->setProperty("ID_Solicitacao_NF_Selecionada", solicitacao);
        showWindow(w.get());
        return w;
    }

    // Asks the server, not the window, so it shows whether a command really took effect. The
    // values met in these tests are 1 open, 2 finalised, 3 awaiting the manager, 4 approved, 5
    // invoiced, 6 cancelled and 7 rejected by the tax department.
    QString status(int solicitacao)
    {
        return servidor(QStringLiteral("Select ID_Status_Solicitacao_NF From FA_Solicitacao_NF Where ID_Solicitacao_NF = %1").arg(solicitacao));
    }

    // Reads the notices back from the mail commands the server received, one "address|subject"
    // entry for each. The list covers the whole test so far, so an empty result means that no
    // notice has gone out at all.
    QStringList destinatarios()
    {
        QStringList para;
        for (const QString &c : session.server.commandTexts(QStringLiteral("email_sender"))) {
            QDomDocument d;
            d.setContent(c);
            para << d.documentElement().firstChildElement(QStringLiteral("toadress_list")).text() + QLatin1Char('|')
                        + d.documentElement().firstChildElement(QStringLiteral("subject")).text();
        }
        return para;
    }

    // Shared by the whole test, so that several dialogs can be queued before one click and checked
    // together afterwards.
    Modals modals;
};

// Pairs a request with the one message its finalisation must stop at.
struct SWTRecusa {
    int solicitacao;
    const char *mensagem;
};

} // namespace

// ---- Finalisation ----

TEST_F(SolicitacaoNFFluxo, Finalise_EachFailingCheckShowsItsMessageAndLeavesTheRequestOpen)
{
    // Each request breaks a single rule. In 67 asset 7 has entries of 1.200,00 against a price of
    // 1.000,50, which the message writes as 1000,5. In 68 the return is worth 100,00 and the
    // invoice 100,03, three cents apart. In 70 the second item asks for 5 of product 8 while the
    // stock holds 1.
    const SWTRecusa casos[] = {
        {64, "Os Pesos são obrigatórios, favor informar!"},
        {65, "Esta Solicitação não tem Itens. Não pode ser Finalizada!"},
        {66, "Todos os itens da Solicitação de N.F. devem possuir Lotes ou nenhum deles deve possuir. Verifique!!!"},
        {67, "O Valor do Item 1 está 1000,5, mas deveria ser 1200. Verifique!!!\r"},
        {68, "N.F de Devolução(Entrada) com valores diferentes da N.F Referenciada. Verifique!!!"},
        // The short unproductive item comes after a product that is not one: it is still checked.
        {70, "Material Improdutivo não possui saldo suficiente em estoque. Verifique!!!"},
    };
    for (const SWTRecusa &c : casos) {
        auto w = abrirNa(c.solicitacao);
        // Without a visible button the click would prove nothing about the checks, so the test
        // stops here.
        ASSERT_TRUE(w->btnFinalizar->isVisible()) << c.solicitacao;
        // Announced before the click because the message is shown while the click is being
        // handled. Verifying inside the loop ties each message to its own request.
        messages.expect(Information, QString::fromUtf8(c.mensagem));
        click(w.get(), "btnFinalizar");
        messages.verify();
        EXPECT_EQ(status(c.solicitacao), "1") << c.solicitacao;
    }
    // Looked at once for all six requests: the window refuses by itself, before any status command
    // is sent.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("alterar_status_solicitacao_nf")).isEmpty());
}

TEST_F(SolicitacaoNFFluxo, Finalise_ReturnWithinTwoCentsAsks_No_NothingSent)
{
    // The return is worth 100,00 and invoice 1-102 is 100,02. Two cents are still accepted, so the
    // question appears where request 68, one cent further off, gets the refusal.
    auto w = abrirNa(69);
    messages.expect(Confirmation, kSWT_Finalizar, Answer::No);
    click(w.get(), "btnFinalizar");
    messages.verify();
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("alterar_status_solicitacao_nf")).isEmpty());
    EXPECT_EQ(status(69), "1");
}

TEST_F(SolicitacaoNFFluxo, Finalise_Yes_SendsStatus2AndTheButtonGoes)
{
    auto w = abrirNa(57);
    messages.expect(Confirmation, kSWT_Finalizar, Answer::Yes);
    click(w.get(), "btnFinalizar");
    messages.verify();
    // Comparing the whole list also proves that the command went out exactly once.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("alterar_status_solicitacao_nf")),
              QStringList({"<alterar_status_solicitacao_nf><id_solicitacao_nf>57</id_solicitacao_nf><id_status_solicitacao_nf>2"
                           "</id_status_solicitacao_nf></alterar_status_solicitacao_nf>"}));
    EXPECT_EQ(status(57), "2");
    // The same window is still open, so it must have taken up the new status by itself after the
    // command.
    EXPECT_FALSE(w->btnFinalizar->isVisible());
    EXPECT_FALSE(w->btnAprova_DeptoFiscal->isEnabled()) << "user 1 is of group 2, but a 101 S is not for the simplified rule";
}

// ---- The tax department ----

struct SWTSimplificada {
    // SQL run on the server before the window opens; an empty text leaves the data as it is.
    const char *ajuste;
    bool habilitado;
    const char *porque;
};

TEST_F(SolicitacaoNFFluxo, SimplifiedTaxApproval_EnablesTheTaxButtonsForAUserWithout173)
{
    // The cases build on each other and their order matters. Each adjustment first undoes the one
    // before: the third clears the destination before it sets a condition, and the fourth clears
    // that condition before it moves the user to group 4. Otherwise a case could be refused for
    // the reason of its predecessor.
    const SWTSimplificada casos[] = {
        {"", true, "151 S exit without flags, destination or condition by a user of group 2"},
        {"UPDATE FA_Solicitacao_NF SET ID_Destino_Venda = 1 WHERE ID_Solicitacao_NF = 60", false, "a destination"},
        {"UPDATE FA_Solicitacao_NF SET ID_Destino_Venda = NULL, ID_Condicao_Pagamento = 9 WHERE ID_Solicitacao_NF = 60", false, "a condition"},
        {"UPDATE FA_Solicitacao_NF SET ID_Condicao_Pagamento = NULL WHERE ID_Solicitacao_NF = 60;"
         " UPDATE CA_Entidade SET ID_Grupo_Entidade = 4 WHERE ID_Entidade = 1",
         false, "user group 4"},
        {"UPDATE CA_Entidade SET ID_Grupo_Entidade = 2 WHERE ID_Entidade = 1;"
         " UPDATE FA_Solicitacao_NF SET ID_Entrada_Saida = 7 WHERE ID_Solicitacao_NF = 60;"
         " UPDATE FA_Solicitacao_NF_Item SET Serie_Lote = 'A', ID_Lote = 10 WHERE ID_Solicitacao_NF = 60",
         false, "a lot item on 924 S"},
    };
    for (const SWTSimplificada &c : casos) {
        // Tests the first character, so the starting case sends no statement to the server.
        if (*c.ajuste)
            session.server.exec(QString::fromLatin1(c.ajuste));
        // A new window for each case, because the buttons have to be worked out from the adjusted
        // data.
        auto w = abrirNa(60);
        EXPECT_EQ(w->btnAprova_DeptoFiscal->isEnabled(), c.habilitado) << c.porque;
        EXPECT_EQ(w->btnReprova_DeptoFiscal->isEnabled(), c.habilitado) << c.porque;
        // Holds in the enabled case as well: the simplified rule opens approval and rejection but
        // not the return.
        EXPECT_FALSE(w->btnDevolver_DeptoFiscal->isEnabled()) << "returning needs 173";
    }
}

TEST_F(SolicitacaoNFFluxo, TaxApproval_No_Aborts_Yes_SendsFAAndTheServerRecordsTheApprover)
{
    // Request 60 qualifies by the simplified rule, so user 1 can approve it without behaviour 173.
    auto w = abrirNa(60);
    messages.expect(Confirmation, kSWT_Aprovar_Fiscal, Answer::No).expect(Information, "A aprovação da Solicitação foi abortada.");
    click(w.get(), "btnAprova_DeptoFiscal");
    messages.verify();
    // After No the request is untouched, and the same window must accept a second attempt.
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("aprov_repr_solicitacao_nf")).isEmpty());
    messages.expect(Confirmation, kSWT_Aprovar_Fiscal, Answer::Yes);
    click(w.get(), "btnAprova_DeptoFiscal");
    messages.verify();
    // The command names the department (F), the decision (A here, R in a rejection) and the user
    // who decided. The status is not part of it; the server sets that itself.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("aprov_repr_solicitacao_nf")),
              QStringList({"<aprov_repr_solicitacao_nf><id_solicitacao_nf>60</id_solicitacao_nf><tipo_de_aprov_reprov>F</tipo_de_aprov_reprov>"
                           "<aprov_repr>A</aprov_repr><id_entidade>1</id_entidade></aprov_repr_solicitacao_nf>"}));
    // The helper hands back the first column only, here the status. That is why the approver is
    // read by a query of its own below.
    EXPECT_EQ(servidor(QStringLiteral("Select ID_Status_Solicitacao_NF, ID_Resp_AprovSolNF_DeptoFisc From FA_Solicitacao_NF Where ID_Solicitacao_NF = 60")),
              "3");
    EXPECT_EQ(servidor(QStringLiteral("Select ID_Resp_AprovSolNF_DeptoFisc From FA_Solicitacao_NF Where ID_Solicitacao_NF = 60")), "1");
    EXPECT_FALSE(w->btnAprova_DeptoFiscal->isEnabled());
}

// Cancelled dialog and Yes: nothing; cancelled and No: the dialog again, sent: the notice to the
// requester, then the rejection.
TEST_F(SolicitacaoNFFluxo, TaxRejection_NoticeLoop)
{
    // First round: the dialog is cancelled and the user confirms that no e-mail is wanted. The
    // rejection is dropped as a whole, so there is no command, no notice and the status stays 2.
    auto w = abrirNa(60);
    messages.expect(Confirmation, kSWT_Reprovar, Answer::Yes).expect(Confirmation, kSWT_Sem_EMail, Answer::Yes);
    // The dialog opens inside the click below, which returns only after the questions and dialogs
    // have all been answered. Its handler must therefore be queued beforehand.
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) { click(&d, "btnCancelar"); });
    click(w.get(), "btnReprova_DeptoFiscal");
    messages.verify();
    modals.verify();
    EXPECT_TRUE(session.server.commandTexts(QStringLiteral("aprov_repr_solicitacao_nf")).isEmpty());
    EXPECT_TRUE(destinatarios().isEmpty());
    EXPECT_EQ(status(60), "2");

    messages.expect(Confirmation, kSWT_Reprovar, Answer::Yes).expect(Confirmation, kSWT_Sem_EMail, Answer::No);
    // Second round in the same window: No to the question leads back to the dialog. The two
    // handlers are used in the order they were queued, the first cancelling and the second
    // sending.
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) { click(&d, "btnCancelar"); });
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.editAssunto_EMail->text(), "Cancelamento da Solicitação de Nota Fiscal: 60");
        // The dialog shows the requester's name, while the mail command checked below carries the
        // login "bia".
        EXPECT_EQ(d.richEMail_Para->toPlainText(), "Bia Lima");
        // The recipient is fixed: neither the field nor the button for choosing people may be
        // used, so the notice goes to the requester.
        EXPECT_FALSE(d.richEMail_Para->isEnabled());
        EXPECT_FALSE(d.btnMail_Para->isEnabled());
        // The text ends after the word for remarks, which leaves the user room to add the reason.
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(), QStringLiteral("A Solicitação de Nota Fiscal nº 60 foi cancelada por Usuário\nObservações: "));
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnReprova_DeptoFiscal");
    messages.verify();
    modals.verify();
    // One entry for two rounds and three dialogs: the cancelled ones sent nothing.
    EXPECT_EQ(destinatarios(), QStringList({"bia|Cancelamento da Solicitação de Nota Fiscal: 60"}));
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("aprov_repr_solicitacao_nf")),
              QStringList({"<aprov_repr_solicitacao_nf><id_solicitacao_nf>60</id_solicitacao_nf><tipo_de_aprov_reprov>F</tipo_de_aprov_reprov>"
                           "<aprov_repr>R</aprov_repr><id_entidade>1</id_entidade></aprov_repr_solicitacao_nf>"}));
    // A rejection by the tax department ends in 7, not in the 6 of a cancellation.
    EXPECT_EQ(status(60), "7");
}

// ---- The manager ----

TEST_F(SolicitacaoNFFluxo, ManagerApproval_OnlyTheNamedManager)
{
    // Request 61 names user 2 as its approver, so user 1 finds the button disabled.
    auto outra = abrirNa(61);
    EXPECT_FALSE(outra->btnAprova_Gerencia->isEnabled());
    messages.expect(Information, "O usuário logado atualmente não é o superior definido para fazer a aprovação.");
    // The handler is called directly because a disabled button takes no click. This shows that the
    // handler checks the manager again and does not rely on the button's state.
    outra->btnAprova_GerenciaClick();
    messages.verify();
    EXPECT_EQ(status(61), "3");

    // Request 59 has the same status and operation as 61 but names user 1, so the named approver
    // is what makes the difference.
    auto w = abrirNa(59);
    ASSERT_TRUE(w->btnAprova_Gerencia->isEnabled());
    messages.expect(Confirmation, "A Solicitação será Aprovada pela Gerência.\rConfirma a Operação?", Answer::Yes);
    click(w.get(), "btnAprova_Gerencia");
    messages.verify();
    EXPECT_EQ(status(59), "4");
    // The date depends on the moment the test runs, so only its presence is checked.
    EXPECT_FALSE(servidor(QStringLiteral("Select Data_Aprovacao_SolNF From FA_Solicitacao_NF Where ID_Solicitacao_NF = 59")).isEmpty());
}

// ---- Cancellation ----

TEST_F(SolicitacaoNFFluxo, Cancellation_With42_TheServersRefusalShown_ApprovedOneCancelled)
{
    // Behaviour 42 is inserted before the window opens, as the cancel button is expected to be
    // visible from the start.
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                       "VALUES (1, 1, 42, 'S');"));
    // The window lets the user ask for the cancellation of an invoiced request; the refusal comes
    // from the server and is shown as received. The invoice number is padded to six digits, 103
    // becoming 000103.
    auto faturada = abrirNa(63);
    ASSERT_TRUE(faturada->btnCancelar_Solicitacao_NF->isVisible());
    messages.expect(Confirmation, "Confirma o cancelamento da Solicitãção de NF?", Answer::Yes)
        .expect(Information, "Solicitação já faturada: cancele antes a Nota Fiscal 1-000103.");
    click(faturada.get(), "btnCancelar_Solicitacao_NF");
    messages.verify();
    EXPECT_EQ(status(63), "5");

    // Request 62 is approved but has no invoice, so the same command goes through. The button then
    // disappears without the window being opened again.
    auto aprovada = abrirNa(62);
    messages.expect(Confirmation, "Confirma o cancelamento da Solicitãção de NF?", Answer::Yes);
    click(aprovada.get(), "btnCancelar_Solicitacao_NF");
    messages.verify();
    EXPECT_EQ(status(62), "6");
    EXPECT_FALSE(aprovada->btnCancelar_Solicitacao_NF->isVisible());
}

// ---- Re-entry request ----

TEST_F(SolicitacaoNFFluxo, ReentryRequest_RefusedForASaleThenCreatedThenRefusedAgain)
{
    // Queues one answer of the invoice search: it fills in the selection as a user would and
    // accepts. The number is captured by value because the handler runs later, during the click,
    // when this call has long returned. The two flags checked first show that the window asked for
    // the tree view and for a whole invoice rather than an item.
    const auto escolher = [this](int numero) {
        modals.expect<TfrmFA_Procura_Nota_Fiscal>("TfrmFA_Procura_Nota_Fiscal", [numero](TfrmFA_Procura_Nota_Fiscal &p) {
            EXPECT_TRUE(p.Procura_Com_TreeView);
            EXPECT_TRUE(p.Seleciona_Capa);
            p.Item_Selecionado = true;
            p.ID_Serie_Selecionada = 1;
            p.ID_Nota_Fiscal_Selecionada = numero;
            accept(p);
        });
    };
    // Request 57 only provides the window and its button; the new request is made from the invoice
    // that is picked.
    auto w = abrirNa(57);
    // The item of invoice 1-101 is on operation "101 S", a sale, so the refusal comes before any
    // confirmation.
    escolher(101);
    messages.expect(Information, "A NF selecionada não é uma Industrialização Efetuada para outra Empresa, portanto, não é possível emitir NF de "
                                 "Reentrada para a mesma!!!");
    click(w.get(), "btnCriar_Solicitacao_Reentrada");
    messages.verify();

    // The item of invoice 1-110 is on operation "124 S", which the re-entry accepts.
    escolher(110);
    messages.expect(Confirmation, "A Solicitação de Nota Fiscal de Reentrada será gerada automaticamente a partir da NF de Industrialização Efetuada "
                                  "para outra Empresa que foi selecionada!!! Confirma a operação?",
                    Answer::Yes);
    // Has to be read before the click, while the highest number is still the old one. The fixture
    // ends at 70, so the message must announce 71.
    const QString nova = QString::number(servidor(QStringLiteral("Select Max(ID_Solicitacao_NF) From FA_Solicitacao_NF")).toInt() + 1);
    messages.expect(Information, QStringLiteral("Inserida a Solicitação de NF nº: ") + nova).expect(Information, "Favor verificar e finalizar a mesma!!!");
    click(w.get(), "btnCriar_Solicitacao_Reentrada");
    messages.verify();
    // The first column alone is returned, so "1" is the status: the new request is open and still
    // has to be finalised by the user.
    EXPECT_EQ(servidor(QStringLiteral("Select ID_Status_Solicitacao_NF, NF_de_Entrada From FA_Solicitacao_NF Where NF_Reentrada_ID_Nota_Fiscal = 110")), "1");
    // Operation 3, "201 E", is the only entry operation in the fixture, while the invoice itself
    // was an exit.
    EXPECT_EQ(servidor(QStringLiteral("Select ID_Entrada_Saida From FA_Solicitacao_NF Where NF_Reentrada_ID_Nota_Fiscal = 110")), "3");
    // The quantity of 2 comes from the invoice's item. It is read by the announced number, which
    // also confirms that the message named the right request.
    EXPECT_EQ(servidor(QStringLiteral("Select Quantidade_Item_SolNF From FA_Solicitacao_NF_Item Where ID_Solicitacao_NF = ") + nova).toDouble(), 2.0);

    // The request just created now refers to invoice 110, so choosing the same invoice again is
    // refused although nothing has been finalised yet.
    escolher(110);
    messages.expect(Information, "NF de Reentrada já emitida, ou em processo de emissão, para a nota fiscal selecionada. Favor verificar!!!");
    click(w.get(), "btnCriar_Solicitacao_Reentrada");
    messages.verify();
    // Checked once at the end for all three searches queued in this test.
    modals.verify();
}

// ---- Return to the requester ----

TEST_F(SolicitacaoNFFluxo, Return_Needs173_ThenTheNoticeThenStatus1)
{
    // User 1 can approve 60 by the simplified rule, but a return requires behaviour 173. The
    // button is disabled, so the handler is called directly to show that it makes the check
    // itself.
    auto sem = abrirNa(60);
    messages.expect(Information, "O usuário logado atualmente não tem os direitos necessários para fazer a aprovação Fiscal.");
    sem->btnDevolver_DeptoFiscalClick();
    messages.verify();

    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                       "VALUES (1, 1, 173, 'S');"));
    // The right was inserted after the first window had opened, so a second window is opened to
    // pick it up.
    auto w = abrirNa(60);
    ASSERT_TRUE(w->btnDevolver_DeptoFiscal->isEnabled());
    messages.expect(Confirmation, "A Solicitação de Nota Fiscal voltará para o Status de não finalizada, para que seja refeita pelo solicitante.\r"
                                  "Confirma a Operação?",
                    Answer::Yes);
    // The wording differs from that of the rejection: the requester is asked for changes, not told
    // of a cancellation.
    modals.expect<TfrmPG_Envio_EMail>("TfrmPG_Envio_EMail", [](TfrmPG_Envio_EMail &d) {
        EXPECT_EQ(d.richObservacao_Finalizado->toPlainText(),
                  QStringLiteral("Solicitada a modificação da Solicitação de Nota Fiscal nº 60 por Usuário\nObservações: "));
        click(&d, "btnEnviar");
    });
    click(w.get(), "btnDevolver_DeptoFiscal");
    messages.verify();
    modals.verify();
    // The address is again the requester's login, even though user 1 is the one acting.
    EXPECT_EQ(destinatarios(), QStringList({"bia|Modificações necessárias na Solicitação de Nota Fiscal: 60"}));
    // A return uses the same command as the finalisation, with status 1 in place of 2, and not the
    // approval command with its department and decision.
    EXPECT_EQ(session.server.commandTexts(QStringLiteral("alterar_status_solicitacao_nf")),
              QStringList({"<alterar_status_solicitacao_nf><id_solicitacao_nf>60</id_solicitacao_nf><id_status_solicitacao_nf>1"
                           "</id_status_solicitacao_nf></alterar_status_solicitacao_nf>"}));
    // Back at 1 the request is open again, so it can be changed and finalised once more.
    EXPECT_EQ(status(60), "1");
}
