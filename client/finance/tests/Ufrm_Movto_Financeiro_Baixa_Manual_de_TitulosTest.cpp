// The manual write-off window: the totals and when "Finalizar" shows, the receipt rules, one
// third party by the CNPJ root, finalising and cancelling through the server (its refusals
// shown), the header's confirmation and the search.

#include "client/finance/Movimento_Financeiro.h"
#include "client/finance/Ufrm_Movto_Financeiro_Baixa_Manual_de_Titulos.h"
#include "client/finance/UfrmProcura_FI_Baixa_Manual_Titulos.h"
#include "client/shell/UfrmCA_Validar_Impressao_Digital.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/finance/tests/Movimento_Teste.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/report/ReportPreview.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Over the movements' third parties; the test's user cancels finalised movements (91). Title 10
// of Forjaria is open (1.000,00), 11 of the branch (200,00) and 12 of Bruno (300,00) too; 13 of
// Bruno was liquidated by movement 8. Movement 7 is the user's open write-off: title 10 settled
// (1.000,00) against 999,99 cash.
const char *const kMovimentos = R"(
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (4, 'Baixa Manual de Títulos');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (4, 'Baixa de Títulos a Receber'),
  (23, 'Dinheiro Recebido');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (1, 'Caixa'), (10, 'Carteira CR');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 1, 'Caixa', 1), (1, 2, 'Carteira - Contas a Receber', 10);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
  Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor,
  Multa_Saldo, ID_Empresa_Conta, ID_Conta) VALUES
  (10, 1, 1, 7, 7, '00000456', '01', 456, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 1, 1000, 1000, 0, 0, 0, 0, 1, 2),
  (11, 1, 1, 8, 8, '00000457', '01', 457, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 1, 200, 200, 0, 0, 0, 0, 1, 2),
  (12, 1, 1, 9, 9, '00000458', '01', 458, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 1, 300, 300, 0, 0, 0, 0, 1, 2),
  (13, 1, 1, 9, 9, '00000459', '01', 459, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 3, 300, 0, 0, 0, 0, 0, 1, 2);
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
  Data_do_Movimento, Integrado_para_Contabilidade) VALUES
  (7, 1, 4, '2024-03-05 09:00:00', 1, 'Recebimento Forjaria', 1, '2024-03-05', 'N'),
  (8, 1, 4, '2024-03-04 09:00:00', 1, 'Recebimento Bruno', 2, '2024-03-04', 'N');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito) VALUES
  (7, 1, 4, 1, 2, 0, 1000), (7, 2, 23, 1, 1, 999.99, 0), (8, 1, 4, 1, 2, 0, 300), (8, 2, 23, 1, 1, 300, 0);
INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
  Abatimento_Valor) VALUES (7, 1, 10, 1000, 0, 0, 0), (8, 1, 13, 300, 0, 0, 0);
)";

// Builds on the common movement fixture, told which search window this screen uses both by type
// and by class name. The grant includes behaviour 91, which the cancelling tests depend on and one
// of them takes away again.
class Baixa_Manual : public Movimento_Teste<TfrmProcura_FI_Baixa_Manual_Titulos> {
protected:
    Baixa_Manual() : Movimento_Teste(kMovimentos, "TfrmProcura_FI_Baixa_Manual_Titulos")
    {
        session.server.grant({QStringLiteral("Baixa_Manual_de_Titulos")}, {91});
    }

    // The commands of that name sent, as sent.
    QStringList enviados(const char *comando) { return Comandos_Enviados(session, comando); }

};

} // namespace

// Follows the one-cent boundary with movement 7, first as seeded and then balanced on the server.
TEST_F(Baixa_Manual, Totals_ADifferenceOfOneCentKeepsFinalizarHidden_BalancedSidesShowIt)
{
    auto w = abrir<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>();
    // The other expectations rely on the window opening on the open movement 7, so the test stops
    // here if it does not.
    ASSERT_EQ(w->cdsFI_Movimento.fieldByName(QStringLiteral("ID_Movimento"))->asInteger(), 7);
    EXPECT_EQ(w->lblTotal_Titulos_Contas_a_Receber->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(w->lblTotal_Dinheiro->text(), QStringLiteral("999,99"));
    EXPECT_EQ(w->lblTotal_Cheque->text(), QStringLiteral("0,00"));
    // Launched is the debit of the title item, 1.000,00, and received is the credit of the cash
    // item, 999,99. The difference of 0,01 is enough to hide the finalising button.
    EXPECT_EQ(w->lbTotal_Lancado->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(w->lbTotal_Recebido->text(), QStringLiteral("999,99"));
    EXPECT_EQ(w->lbTotal_Diferenca->text(), QStringLiteral("0,01"));
    EXPECT_TRUE(w->btnFinalizar->isHidden());
    EXPECT_TRUE(w->btnCancelar_Movimento->isHidden()) << "an open movement is not cancelled";
    EXPECT_EQ(w->lblResp_Inclusao->text(), QStringLiteral("Usuário de Teste"));
    EXPECT_TRUE(w->btnCheque->isEnabled());

    // The change goes straight to the server, behind the window's back. The totals on screen stay
    // old until the refresh below reads the items again.
    session.server.exec(QStringLiteral("UPDATE FI_Movimento_Item SET Valor_Credito = 1000 WHERE ID_Movimento = 7 AND ID_Movimento_Item = 2;"));
    w->Atualizar_Movimentos(false);
    EXPECT_EQ(w->lbTotal_Diferenca->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(w->btnFinalizar->isHidden());
}

// Needs no window or server: the refusal rule is a static function of the button's kind, the
// totals by kind, whether titles were launched and whether there is one third party.
TEST(Recebimentos, EachReceiptButtonRefusesByTheTotalsWithItsOwnText)
{
    // The totals are pairs of item kind and amount. An empty refusal text means the receipt is
    // allowed.
    struct Caso {
        int botao;
        std::vector<std::pair<int, const char *>> totais;
        bool titulos, umTerceiro;
        const char *recusa;
    };
    // These two texts are shared by several buttons, while the other refusals are written in their
    // cases. The comparison is exact, so even "necessário" and "Necessário" are told apart: kinds
    // 22 and 29 use the first, the others the second.
    const char *reativacao = "Não é possível fazer este tipo de Recebimento quando existem lançamentos de Reativação de Títulos à Receber!!!";
    const char *chequeTerceiros = "Não é Possível Fazer Este Tipo de Recebimento, existe Recebimentos em Cheque ou Títulos de Terceiros";
    // The first group has no launch: a lone cash receipt of 10 (kind 23) does not count as one for
    // the cheque button. Then come forbidden combinations and the third-party rule. Cash (23) is
    // accepted beside a cheque even with several third parties, and kind 25 lets a cheque through
    // without titles, so the third-party check does not refuse it.
    const Caso casos[] = {
        {22, {{23, "10"}}, false, true, "É necessário Efetuar um Lançamento antes do Lançar um Recebimento!"},
        {29, {}, false, true, "É necessário Efetuar um Lançamento antes do Lançar um Recebimento!"},
        {23, {}, false, true, "É Necessário Efetuar um Lançamento antes do Lançar um Recebimento!"},
        {15, {{22, "5"}}, false, true, "É Necessário Efetuar um Lançamento antes do Lançar um Recebimento!"},
        {26, {}, false, true, "É Necessário Efetuar um Lançamento antes do Lançar um Recebimento!"},
        {2, {}, false, true, "É Necessário Efetuar um Lançamento antes do Lançar um Recebimento!"},
        {17, {}, false, true, "É Necessário Efetuar um Lançamento antes do Lançar um Recebimento!"},
        {22, {{4, "100"}, {15, "10"}}, true, true,
         "Não é Possível Fazer Este Tipo de Recebimento, existe Baixa de Aviso de Crédito, Títulos de Terceiros ou Reativação de Títulos à Receber!!!"},
        {22, {{4, "100"}, {2, "10"}}, true, true,
         "Não é Possível Fazer Este Tipo de Recebimento, existe Baixa de Aviso de Crédito, Títulos de Terceiros ou Reativação de Títulos à Receber!!!"},
        {22, {{4, "100"}}, true, false, "Somente é permitido Recebimento em Cheque quando existir apenas um Terceiro Lançado"},
        {22, {{25, "100"}}, false, false, ""},
        {23, {{4, "100"}, {29, "10"}}, true, true, reativacao},
        {23, {{4, "100"}, {22, "10"}}, true, false, ""},
        {15, {{4, "100"}, {29, "10"}}, true, true, reativacao},
        {15, {{4, "100"}, {22, "10"}}, true, true, chequeTerceiros},
        {15, {{4, "100"}}, true, false, "Somente é Permitido Baixar Aviso de Crédito quando existir apenas um Terceiro Lançado"},
        {26, {{4, "100"}, {29, "10"}}, true, true, reativacao},
        {2, {{4, "100"}, {29, "10"}}, true, true, reativacao},
        {2, {{4, "100"}, {15, "10"}}, true, true,
         "Não é possível fazer este tipo de Recebimento, existe Recebimentos em Cheque ou Baixa de Aviso de Crédito"},
        {2, {{4, "100"}}, true, false,
         "Somente é permitido efetuar a inclusão de Títulos de Terceiro quando existir apenas um Terceiro lançado"},
        {17, {{4, "100"}, {29, "10"}}, true, true, reativacao},
        {17, {{4, "100"}, {2, "10"}}, true, true, chequeTerceiros},
        {17, {{4, "100"}}, true, false, "Somente é Permitido Baixar Solicitação de Verba quando existir apenas um Terceiro Lançado"},
        {17, {{4, "100"}}, true, true, ""},
        {29, {{4, "100"}, {23, "10"}}, true, true,
         "Este tipo de Recebimento é exclusivo para reativação de títulos baixados contra Cheques Recebidos, não sendo possível utilizá-lo em "
         "conjunto com os demais tipos de Lançamentos e Recebimentos!!!"},
        {29, {{4, "100"}}, true, false, ""},
    };
    for (const Caso &c : casos) {
        const Totais_Movimento t = Totais_com({}, c.totais);
        // The third-party answer is handed over as a function, not as a value, so the rule can ask
        // for it at the point where it matters.
        EXPECT_EQ(Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos::Recusa_do_Recebimento(c.botao, t, c.titulos, [&] { return c.umTerceiro; }),
                  QString::fromUtf8(c.recusa))
            << "button of kind " << c.botao;
    }
}

// Movement 7 gets one more title at a time, and the question is asked again after each insertion.
TEST_F(Baixa_Manual, OneThirdParty_TwoBranchesShareTheirCnpjRoot_APersonMakesASecond)
{
    // For a company ("J") the first 8 of the 14 digits identify the firm, and the branch digits
    // after them are dropped. For a person ("F") the whole 11-digit number counts, because a CPF
    // has no branch part.
    EXPECT_EQ(Raiz_CNPJ_CPF(QStringLiteral("J"), QStringLiteral("12345678000195")), QStringLiteral("12345678"));
    EXPECT_EQ(Raiz_CNPJ_CPF(QStringLiteral("F"), QStringLiteral("98765432100")), QStringLiteral("98765432100"));
    // Adds title 11 of third party 8 beside title 10 of third party 7. The movement then has two
    // different third-party records that must still count as one, since the comparison is by root
    // and not by record.
    session.server.exec(QStringLiteral("INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta,"
                                       " Valor_Credito, Valor_Debito) VALUES (7, 3, 4, 1, 2, 0, 200);"
                                       "INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago)"
                                       " VALUES (7, 3, 11, 200);"));
    EXPECT_TRUE(Existe_Apenas_Um_Terceiro_Lancado(7));
    // Title 12 belongs to a person, whose full number cannot equal the 8-digit root, so the answer
    // turns to false.
    session.server.exec(QStringLiteral("INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta,"
                                       " Valor_Credito, Valor_Debito) VALUES (7, 4, 4, 1, 2, 0, 300);"
                                       "INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago)"
                                       " VALUES (7, 4, 12, 300);"));
    EXPECT_FALSE(Existe_Apenas_Um_Terceiro_Lancado(7));

    // The window's cheque button then refuses with the rule's text.
    auto w = abrir<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>();
    // Movement 7 now holds three titles and one cash receipt. None of the forbidden combinations
    // applies to a cheque, so the refusal that remains is the one about the third party.
    messages.expect(Information, QStringLiteral("Somente é permitido Recebimento em Cheque quando existir apenas um Terceiro Lançado"));
    click(w->btnCheque);
    messages.verify();
}

// Walks through the finalising steps in order: fingerprint, question, command, report. The first
// click is stopped at the fingerprint and the second goes to the end.
TEST_F(Baixa_Manual, Finalise_AsksTheFingerprintAndTheQuestion_SendsTheCommand_AndTheServerLiquidatesTheTitle)
{
    // Three preparations before the window opens: the cash is raised to 1.000,00 so the button
    // shows, the company requires the fingerprint, and the user gets one on record.
    session.server.exec(QStringLiteral("UPDATE FI_Movimento_Item SET Valor_Credito = 1000 WHERE ID_Movimento = 7 AND ID_Movimento_Item = 2;"
                                       "INSERT INTO FI_Parametro (ID_Empresa, Verificacao_Impressao_Digital) VALUES (1, 'S');"
                                       "UPDATE CA_Entidade SET Senha_Impressao_Digital = 'DEDO' WHERE ID_Entidade = 1;"));
    auto w = abrir<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>();
    ASSERT_FALSE(w->btnFinalizar->isHidden());
    // Giving up the fingerprint ends the operation. No confirmation is expected here, so the
    // validation has to come before the question, and no command may have gone out.
    modals.expect<TfrmCA_Validar_Impressao_Digital>("frmCA_Validar_Impressao_Digital",
                                                    [](TfrmCA_Validar_Impressao_Digital &d) { click(d.btnCancelar); });
    messages.expect(Information, QStringLiteral("Validação de Impressão Digital não efetuada corretamente! Processamento não autorizado!"));
    click(w->btnFinalizar);
    messages.verify();
    modals.verify();
    EXPECT_TRUE(enviados("finalizar_movimento_financeiro").isEmpty());

    // The parameter is changed while the window is open, and the next click must already follow
    // it, so the requirement is read at the moment of finalising.
    session.server.exec(QStringLiteral("UPDATE FI_Parametro SET Verificacao_Impressao_Digital = 'N';"));
    messages.expect(Confirmation, QStringLiteral("Deseja Realmente Finalizar o Movimento?"), vx::Answer::Yes);
    modals.expect<vx::report::ReportPreview>("ReportPreview", [](vx::report::ReportPreview &p) {
        EXPECT_EQ(p.model().page(0).text(QStringLiteral("qrlMovimento")), QStringLiteral("Relatório do Movimento: 7")) << "the finalised movement's report";
    });
    click(w->btnFinalizar);
    messages.verify();
    modals.verify();
    // A list with one entry checks two things: the exact text of the command, and that it was sent
    // once over both clicks.
    EXPECT_EQ(enviados("finalizar_movimento_financeiro"),
              QStringList{QStringLiteral("<finalizar_movimento_financeiro><id_movimento>7</id_movimento><id_empresa>1</id_empresa>"
                                         "</finalizar_movimento_financeiro>")});
    // Status and balance are read as one string, the balance in whole cents to avoid depending on
    // how decimals are written. Title 10 goes from status 1 with 1.000,00 open to "3|0".
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Titulo || '|' || CAST(Titulo_Saldo * 100 AS INTEGER) FROM FI_Titulo WHERE ID_Titulo = 10")),
              QStringLiteral("3|0"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Movimento FROM FI_Movimento WHERE ID_Movimento = 7")), QStringLiteral("2"));
}

// The window hides the button for an unbalanced movement, but the server checks the totals on its
// own. This test reaches that second check.
TEST_F(Baixa_Manual, Finalise_AnUnbalancedMovementIsRefusedByTheServer_AndItsTextShown)
{
    auto w = abrir<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>();
    messages.expect(Confirmation, QStringLiteral("Deseja Realmente Finalizar o Movimento?"), vx::Answer::Yes)
        .expect(Information, QStringLiteral("O Movimento não pode ser finalizado: o Total Lançado e o Total Recebido não conferem!"));
    // The button is hidden because of the one-cent difference, so its handler is called directly.
    // The question is still asked, and the server's text arrives after the Yes.
    w->btnFinalizarClick();
    messages.verify();
    // The refusal must leave nothing half done: the movement stays open and title 10 keeps the
    // status it was seeded with.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Movimento FROM FI_Movimento WHERE ID_Movimento = 7")), QStringLiteral("1"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Titulo FROM FI_Titulo WHERE ID_Titulo = 10")), QStringLiteral("1"));
}

// Uses movement 8, the finalised one, which had liquidated title 13 of 300,00.
TEST_F(Baixa_Manual, Cancel_AsksTheReason_SendsItEscaped_AndTheServerReopensTheTitle)
{
    auto w = abrir<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>();
    // The window opens on movement 7, so the search brings it to 8 first. Being finalised,
    // movement 8 shows the cancelling button and hides the finalising one, the reverse of an open
    // movement.
    procurar(*w, QStringLiteral("8"));
    ASSERT_EQ(w->cdsFI_Movimento.fieldByName(QStringLiteral("ID_Movimento"))->asInteger(), 8);
    ASSERT_FALSE(w->btnCancelar_Movimento->isHidden());
    EXPECT_TRUE(w->btnFinalizar->isHidden());
    // A reason made of two blanks counts as no reason. The refusal comes after the question and
    // the input, and before anything is sent.
    messages.expect(Confirmation, QStringLiteral("Deseja Realmente Cancelar o Movimento?"), vx::Answer::Yes)
        .expectInput(QStringLiteral("Informe o Motivo :"), QStringLiteral("  "))
        .expect(Information, QStringLiteral("Deve ser Informado o Motivo do Cancelamento do Movimento!"));
    click(w->btnCancelar_Movimento);
    messages.verify();
    EXPECT_TRUE(enviados("cancelar_movimento_financeiro").isEmpty());

    // The reason is trimmed and its "&" must travel as an entity, or the command would not be
    // well-formed XML. It is sent as "A&amp;B" and stored by the server as "A&B" again.
    messages.expect(Confirmation, QStringLiteral("Deseja Realmente Cancelar o Movimento?"), vx::Answer::Yes)
        .expectInput(QStringLiteral("Informe o Motivo :"), QStringLiteral(" A&B "));
    Modals relatorio;
    // The reversal gets its number from the server during the cancelling, so the expected title is
    // put together inside the handler, when the report opens and the number already exists.
    relatorio.expect<vx::report::ReportPreview>("ReportPreview", [this](vx::report::ReportPreview &p) {
        EXPECT_EQ(p.model().page(0).text(QStringLiteral("qrlMovimento")),
                  QStringLiteral("Relatório do Movimento: ") + servidor(QStringLiteral("SELECT ID_Movimento_Cancelamento FROM FI_Movimento WHERE ID_Movimento = 8")))
            << "the reversal's report";
    });
    click(w->btnCancelar_Movimento);
    messages.verify();
    relatorio.verify();
    EXPECT_EQ(enviados("cancelar_movimento_financeiro"),
              QStringList{QStringLiteral("<cancelar_movimento_financeiro><id_movimento>8</id_movimento><id_resp_cancelamento>1</id_resp_cancelamento>"
                                         "<motivo_cancelamento>A&amp;B</motivo_cancelamento></cancelar_movimento_financeiro>")});
    // Title 13 returns to status 1 with its 300,00 open again, that is 30000 cents, from a balance
    // of zero.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Titulo || '|' || CAST(Titulo_Saldo * 100 AS INTEGER) FROM FI_Titulo WHERE ID_Titulo = 13")),
              QStringLiteral("1|30000"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT Motivo_Cancelamento FROM FI_Movimento WHERE ID_Movimento = 8")), QStringLiteral("A&B"));
    // The window must reflect the new state without another search: a cancelled movement cannot be
    // cancelled twice, and the fields with the reversal's number appear.
    EXPECT_TRUE(w->btnCancelar_Movimento->isHidden());
    EXPECT_FALSE(w->edtMovto_Cancelamento->isHidden());
    EXPECT_FALSE(w->lblMovto_Cancelamento->isHidden());
    EXPECT_EQ(w->lblMovto_Cancelamento->text(), QStringLiteral("Movto. Cancelamento"));
    // The exact number is the server's choice. Movement 8 is the highest one seeded, so a new
    // movement must come after it.
    EXPECT_GT(w->edtMovto_Cancelamento->text().toInt(), 8);
}

// The two clicks fail on one condition each, so neither refusal can hide the other.
TEST_F(Baixa_Manual, Cancel_StopsAtTheClosedMonth_AndWithoutTheRight)
{
    auto w = abrir<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>();
    procurar(*w, QStringLiteral("8"));
    // Closes the accounting months without choosing one, so the result does not depend on which
    // month the check looks at. The refusal has to come before the question, as no confirmation is
    // expected.
    session.server.exec(QStringLiteral("UPDATE CT_Ano_Mes SET Disponivel = 'N';"));
    messages.expect(Information,
                    QStringLiteral("Não é Possível Efetuar o Cancelamento deste Movimento, pois o Ano/Mês Contábil não está Disponível!"));
    click(w->btnCancelar_Movimento);
    messages.verify();
    // The months are opened again so that the missing right is the sole obstacle. Behaviour 91 is
    // removed after the window was opened, so the right is checked at the click.
    session.server.exec(QStringLiteral("UPDATE CT_Ano_Mes SET Disponivel = 'S'; DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 91;"));
    messages.expect(Information, QStringLiteral("Você não tem Permissão para Cancelar um Movimento já Finalizado"));
    click(w->btnCancelar_Movimento);
    messages.verify();
    EXPECT_TRUE(enviados("cancelar_movimento_financeiro").isEmpty());
}

// Starts a new header, tries to save it without a date, then completes and saves it.
TEST_F(Baixa_Manual, Include_NeedsTheDate_ThenTheHeaderIsSavedOpenAndShownLast)
{
    auto w = abrir<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>();
    click(w.get(), "btnIncluir");
    EXPECT_TRUE(w->edtData_do_Movimento->isEnabled());
    EXPECT_FALSE(w->btnCheque->isEnabled()) << "the kind buttons wait for the header";
    messages.expect(Information, QStringLiteral("Obrigatório Informar a Data do Movimento"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The date is typed as plain digits, day first: 6 March 2024. Leaving the field comes next, so
    // that the typed text is taken as the field's value before the confirmation.
    replaceText(w->edtData_do_Movimento, "06032024");
    leave(w->edtData_do_Movimento);
    typeText(w->edtObservacao, "Recebimento O'Brien");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_FALSE(w->edtData_do_Movimento->isEnabled());
    // None of these values was typed: the window fills in open status 1, movement type 4, the user
    // as responsible and "N" for the accounting integration. The row is found by its remark, which
    // also shows that the apostrophe was stored correctly.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Movimento || '|' || ID_Tipo_Movimento || '|' || ID_Resp_Inclusao || '|' ||"
                                      " Integrado_para_Contabilidade FROM FI_Movimento WHERE Observacao = 'Recebimento O''Brien'")),
              QStringLiteral("1|4|1|N"));
    // The current record must be the new movement and not 7, where the window stood before. With
    // no items yet, its launched total is 0,00.
    EXPECT_EQ(w->cdsFI_Movimento.fieldByName(QStringLiteral("Observacao"))->asString(), QStringLiteral("Recebimento O'Brien"));
    EXPECT_TRUE(w->btnCheque->isEnabled());
    EXPECT_EQ(w->lbTotal_Lancado->text(), QStringLiteral("0,00"));
}

// Runs the search twice from the same window, first refused and then with criteria.
TEST_F(Baixa_Manual, Search_WithoutACriterionBuildsNothing_AQuotedRemarkGivesAValidSelect)
{
    auto w = abrir<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>();
    // The select in use is kept for comparison, since a search that was given up must leave the
    // window's records as they were.
    const QString antes = w->Sentenca_SQL_Atual;
    // The refused search leaves its window open, so the handler has to close it with reject;
    // otherwise the click that opened it would not return.
    modals.expect<TfrmProcura_FI_Baixa_Manual_Titulos>("TfrmProcura_FI_Baixa_Manual_Titulos", [this](TfrmProcura_FI_Baixa_Manual_Titulos &p) {
        messages.expect(Information, QStringLiteral("É necessário informar algum critério de seleção!!!"));
        click(p.btnFiltrar);
        EXPECT_TRUE(p.Sentenca_SQL_Filtro.isEmpty());
        reject(p);
    });
    click(w.get(), "btnFiltrar");
    modals.verify();
    messages.verify();
    EXPECT_EQ(w->Sentenca_SQL_Atual, antes);

    // Movement 8 gets a remark with an apostrophe. It is dated 4 March, the last day of the range
    // below, while movement 7 is from 5 March and falls outside it.
    session.server.exec(QStringLiteral("UPDATE FI_Movimento SET Observacao = 'Cheque do O''Brien' WHERE ID_Movimento = 8;"));
    modals.expect<TfrmProcura_FI_Baixa_Manual_Titulos>("TfrmProcura_FI_Baixa_Manual_Titulos", [](TfrmProcura_FI_Baixa_Manual_Titulos &p) {
        typeText(p.edtObservacao, "O'Brien");
        p.edtData_Movimento_Inicial->setDate(QDate(2024, 3, 1));
        p.edtData_Movimento_Final->setDate(QDate(2024, 3, 4));
        click(p.btnFiltrar);
    });
    click(w.get(), "btnFiltrar");
    modals.verify();
    // The typed text becomes a "contains" pattern with the apostrophe doubled. The final date is
    // extended to 23:59:59 so that movements later on that day are not lost.
    EXPECT_TRUE(w->Sentenca_SQL_Atual.contains(QStringLiteral("Observacao Like '%O''Brien%'"))) << w->Sentenca_SQL_Atual.toStdString();
    EXPECT_TRUE(w->Sentenca_SQL_Atual.contains(QStringLiteral("Data_do_Movimento <= '20240304 23:59:59'"))) << w->Sentenca_SQL_Atual.toStdString();
    EXPECT_EQ(coluna(w->cdsFI_Movimento, QStringLiteral("ID_Movimento")), QStringList{QStringLiteral("8")});
}

// Checks what the main window hands to its sub-windows through properties, and that it reads the
// totals again when they close.
TEST_F(Baixa_Manual, KindButtons_OpenTheirWindowsOnTheMovement_LaunchesReadOnlyOnceAReceiptExists)
{
    JanelaSubstituta selecionados(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Selecionados"));
    JanelaSubstituta verbas(QStringLiteral("Tfrm_Movto_Financeiro_SV_Selecionadas"));
    auto w = abrir<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>();
    // The names asked of a sub-window. The funding-request window further down gives back two of
    // the four, so properties it was not given are left out of the list.
    const std::vector<const char *> campos = {"ID_Movimento", "ID_Tipo_Movimento", "ID_Tipo_Movimento_Item", "Apenas_Visualizar_Lancamentos"};
    // The cash item of 999,99 is a receipt, so the launches open for viewing. Changing a title
    // once money was received against it would upset the sides.
    modals.expect("Tfrm_Movto_Financeiro_Titulos_Selecionados", [&](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, campos),
                  (QStringList{QStringLiteral("ID_Movimento=7"), QStringLiteral("ID_Tipo_Movimento=4"), QStringLiteral("ID_Tipo_Movimento_Item=4"),
                               QStringLiteral("Apenas_Visualizar_Lancamentos=true")}));
        // What the sub-window writes while open shows in the totals afterwards.
        session.server.exec(QStringLiteral("UPDATE FI_Movimento_Item SET Valor_Debito = 999.99 WHERE ID_Movimento = 7 AND ID_Movimento_Item = 1;"));
        reject(j);
    });
    click(w->btnBaixa_Titulos_a_Receber);
    modals.verify();
    // The debit written from the sub-window, 999,99, equals the cash received. The button can show
    // only if the totals were read again after the window closed.
    EXPECT_FALSE(w->btnFinalizar->isHidden());

    // Funding requests are a receipt here, not a launch, so this window opens for writing although
    // the movement already has cash.
    modals.expect("Tfrm_Movto_Financeiro_SV_Selecionadas", [&](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, campos), (QStringList{QStringLiteral("ID_Movimento=7"), QStringLiteral("Apenas_Visualizar_Lancamentos=false")}));
        reject(j);
    });
    click(w->btnSolicitacao_Verba);
    modals.verify();

    // Without receipts the launches may be changed.
    session.server.exec(QStringLiteral("DELETE FROM FI_Movimento_Item WHERE ID_Movimento = 7 AND ID_Movimento_Item = 2;"));
    // The refresh is needed after deleting the cash on the server, because the choice between
    // viewing and writing follows the totals the window holds.
    w->Atualizar_Movimentos(false);
    // The debit notice uses the same window as the titles and is told apart by its kind, 16
    // instead of 4.
    modals.expect("Tfrm_Movto_Financeiro_Titulos_Selecionados", [&](QWidget &j) {
        EXPECT_EQ(j.property("ID_Tipo_Movimento_Item").toInt(), 16);
        EXPECT_FALSE(j.property("Apenas_Visualizar_Lancamentos").toBool());
        reject(j);
    });
    click(w->btnBaixar_Aviso_Debito);
    modals.verify();
}

// Movement 7 has one title of one third party and a cash receipt, a state in which none of the
// five buttons is refused.
TEST_F(Baixa_Manual, ReceiptButtons_OpenTheirKindsWindowToWrite)
{
    JanelaSubstituta selecionados(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Selecionados"));
    JanelaSubstituta incluidos(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Incluidos"));
    JanelaSubstituta conta(QStringLiteral("Tfrm_Movto_Financeiro_Credito_Debito_em_Conta"));
    auto w = abrir<Tfrm_Movto_Financeiro_Baixa_Manual_de_Titulos>();
    // Five buttons share three windows, so the item kind passed along is what separates, for
    // example, cash (23) from a credit in account (26).
    const struct {
        QPushButton *botao;
        const char *janela;
        int tipo;
    } casos[] = {
        {w->btnCheque, "Tfrm_Movto_Financeiro_Titulos_Incluidos", 22},
        {w->btnDinheiro, "Tfrm_Movto_Financeiro_Credito_Debito_em_Conta", 23},
        {w->btnBaixa_Aviso_Credito, "Tfrm_Movto_Financeiro_Titulos_Selecionados", 15},
        {w->btnCredito_Conta, "Tfrm_Movto_Financeiro_Credito_Debito_em_Conta", 26},
        {w->btnTitulos_Terceiros, "Tfrm_Movto_Financeiro_Titulos_Incluidos", 2},
    };
    // Each sub-window is closed with reject and writes nothing, so the next button starts from the
    // same movement. The read-only property must be false in the five cases despite the existing
    // cash.
    for (const auto &c : casos) {
        modals.expect(QString::fromLatin1(c.janela), [&](QWidget &j) {
            EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Movimento", "ID_Tipo_Movimento_Item", "Apenas_Visualizar_Lancamentos"}),
                      (QStringList{QStringLiteral("ID_Movimento=7"), QStringLiteral("ID_Tipo_Movimento_Item=%1").arg(c.tipo),
                                   QStringLiteral("Apenas_Visualizar_Lancamentos=false")}));
            reject(j);
        });
        click(c.botao);
        modals.verify();
    }
}
