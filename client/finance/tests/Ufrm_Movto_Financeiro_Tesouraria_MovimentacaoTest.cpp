// The treasury movement window: its thirteen totals and when "&Finalizar" shows, the payment
// rules (something entered first, one third party by the CNPJ root, debit notices and receivable
// titles apart), the entries only viewed once a payment exists, behaviour 113, the header's
// confirmation (the date asked for before its month), cancelling and the search.

#include "client/finance/Movimento_Financeiro.h"
#include "client/finance/UfrmProcura_FI_Baixa_Manual_Titulos.h"
#include "client/finance/Ufrm_Movto_Financeiro_SV_Selecionadas.h"
#include "client/finance/Ufrm_Movto_Financeiro_Tesouraria_Movimentacao.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/finance/tests/Movimento_Teste.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "domain/Codes.h"

#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Over the movements' third parties; the test's user cancels finalised movements (91). Movement
// 20 is the user's open treasury movement: Forjaria's payable 10 written off (1.500,00) against
// 1.000,00 cash and a 500,00 debit in account. Movement 22 is finalised; 23 was cancelled by 24.
const char *const kTesouraria = R"(
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (6, 'Tesouraria');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (1, 'Caixa'), (11, 'Carteira CP');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 1, 'Caixa', 1), (1, 3, 'Carteira - Contas a Pagar', 11);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
  Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor,
  Multa_Saldo, ID_Empresa_Conta, ID_Conta) VALUES
  (10, 1, 5, 7, 7, '00000456', '01', 456, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 1, 1500, 1500, 0, 0, 0, 0, 1, 3),
  (11, 1, 5, 8, 8, '00000457', '01', 457, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 1, 200, 200, 0, 0, 0, 0, 1, 3),
  (12, 1, 5, 9, 9, '00000458', '01', 458, '2024-03-01 00:00:00', '2024-04-05 00:00:00', 1, 300, 300, 0, 0, 0, 0, 1, 3);
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, Observacao, ID_Status_Movimento,
  Data_do_Movimento, Integrado_para_Contabilidade, ID_Movimento_Cancelamento) VALUES
  (20, 1, 6, '2024-03-05 09:00:00', 1, 'Pagamento Forjaria', 1, '2024-03-05', 'N', NULL),
  (22, 1, 6, '2024-03-04 09:00:00', 1, 'Pagamento Bruno', 2, '2024-03-04', 'N', NULL),
  (23, 1, 6, '2024-03-03 09:00:00', 1, 'Pagamento errado', 2, '2024-03-03', 'N', 24),
  (24, 1, 6, '2024-03-03 10:00:00', 1, 'Cancelamento', 2, '2024-03-03', 'N', NULL);
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito) VALUES
  (20, 1, 28, 1, 3, 0, 1500), (20, 2, 24, 1, 1, 1000, 0), (20, 3, 25, 1, 1, 500, NULL);
INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
  Abatimento_Valor) VALUES (20, 1, 10, 1500, 0, 0, 0);
)";

class Tesouraria : public Movimento_Teste<TfrmProcura_FI_Baixa_Tesouraria> {
protected:
    Tesouraria() : Movimento_Teste(kTesouraria, "TfrmProcura_FI_Baixa_Tesouraria")
    {
        session.server.grant({QStringLiteral("Tesouraria_Movimentao")}, {91});
    }

    // A line of the kind on movement 20 settling the title.
    void lancarTitulo(int linha, int tipo, int titulo, const char *valor)
    {
        session.server.exec(QStringLiteral("INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa,"
                                           " ID_Conta, Valor_Credito, Valor_Debito) VALUES (20, %1, %2, 1, 3, 0, %4);"
                                           "INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago)"
                                           " VALUES (20, %1, %3, %4);")
                                .arg(linha)
                                .arg(tipo)
                                .arg(titulo)
                                .arg(QLatin1String(valor)));
    }
};

QStringList textos(std::initializer_list<QLabel *> rotulos)
{
    QStringList t;
    for (QLabel *l : rotulos)
        t << l->text();
    return t;
}

} // namespace

TEST_F(Tesouraria, Totals_EntriesEqualToPaymentsShowFinalizar_NothingOnEitherSideHidesIt)
{
    auto w = abrir<Tfrm_Movto_Financeiro_Tesouraria_Movimentacao>();
    ASSERT_EQ(w->cdsFI_Movimento.fieldByName(QStringLiteral("ID_Movimento"))->asInteger(), 20);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tesouraria - Movimentação"));
    EXPECT_EQ(w->lblBaixa_Titulos_a_Pagar->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(w->lblDinheiro->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(w->lblDebito_em_Conta->text(), QStringLiteral("500,00"));
    EXPECT_EQ(w->lblTotLanc->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(w->lblTotRec->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(w->LbDifRec->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(w->btnFinalizar->isHidden());
    EXPECT_EQ(w->btnFinalizar->text(), QStringLiteral("&Finalizar"));
    EXPECT_TRUE(w->btnCancelar_Movimento->isHidden()) << "an open movement is not cancelled";
    EXPECT_FALSE(w->btnBaixa_Comissoes->isEnabled()) << "commissions are never settled here";
    EXPECT_TRUE(w->btnEmissao_Cheque->isEnabled());

    // Entries without payments: nothing to finalise.
    session.server.exec(QStringLiteral("DELETE FROM FI_Movimento_Item WHERE ID_Movimento = 20 AND ID_Movimento_Item > 1;"));
    w->Atualizar_Movimentos(false);
    EXPECT_EQ(w->lblTotRec->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->LbDifRec->text(), QStringLiteral("1.500,00"));
    EXPECT_TRUE(w->btnFinalizar->isHidden());

    // A new movement: thirteen "0,00", no Finalizar, no kind button until it is saved.
    click(w.get(), "btnIncluir");
    EXPECT_EQ(textos({w->lblBaixa_Titulos_a_Pagar, w->lblIncluir_Aviso_Debito, w->lblDespesas_Diversas, w->lblCredito_em_Conta,
                      w->lblBaixa_Solicitacao_Verba, w->lblBaixa_Aviso_Credito, w->lblBaixa_Comissoes, w->lblEmissao_Cheque, w->lblDinheiro,
                      w->lblBaixa_Aviso_Debito, w->lblDebito_em_Conta, w->lblTitulos_a_Receber, w->lblIncluir_Aviso_de_Credito}),
              QStringList(13, QStringLiteral("0,00")));
    EXPECT_TRUE(w->btnFinalizar->isHidden());
    EXPECT_FALSE(w->btnDinheiro->isEnabled());
    EXPECT_FALSE(w->btnTitulos_a_Pagar->isEnabled());
}

TEST(Pagamentos, EachPaymentButtonRefusesByTheTotalsWithItsOwnText)
{
    struct Caso {
        int botao;
        std::vector<std::pair<int, const char *>> totais;
        bool umTerceiro;
        const char *recusa;
    };
    const Caso casos[] = {
        {20, {}, true, "É necessário Efetuar um Lançamento antes do Lançar um Pagamento!"},
        {24, {}, true, "É necessário Efetuar um Lançamento antes do lançar um Pagamento!"},
        {25, {{24, "10"}}, true, "É necessário Efetuar um Lançamento antes do Lançar um Pagamento!"},
        {13, {}, true, "É necessário Efetuar um Lançamento antes do Lançar um Pagamento!"},
        {16, {{28, "100"}, {4, "10"}}, true, "Não é possível efetuar este tipo de Pagamento, existe Pagamento em Títulos à Receber"},
        {16, {{28, "100"}}, false, "Somente é permitido baixar Aviso de Débito quando existir apenas um Terceiro lançado"},
        {16, {{14, "100"}}, true, ""},
        {4, {{28, "100"}, {16, "10"}}, true, "Não é Possível Fazer Este Tipo de Pagamento, existe Baixa de Aviso de Débito"},
        {4, {{28, "100"}}, false, "Somente é Permitido Pagamento de Títulos de Terceiro quando existir apenas um Terceiro Lançado"},
        {4, {{17, "100"}}, true, ""},
        {24, {{27, "0.01"}}, false, ""},
        {20, {{26, "100"}}, false, ""},
    };
    for (const Caso &c : casos) {
        const Totais_Movimento t = Totais_com({Tipos_dos_Totais_da_Tesouraria, 7}, c.totais);
        EXPECT_EQ(Tfrm_Movto_Financeiro_Tesouraria_Movimentacao::Recusa_do_Pagamento(c.botao, t, [&] { return c.umTerceiro; }),
                  QString::fromUtf8(c.recusa))
            << "button of kind " << c.botao;
    }
}

TEST_F(Tesouraria, PaymentButtons_NothingEnteredIsRefused_EachWithItsText)
{
    session.server.exec(QStringLiteral("DELETE FROM FI_Movimento_Item WHERE ID_Movimento = 20;"));
    JanelaSubstituta conta(QStringLiteral("Tfrm_Movto_Financeiro_Credito_Debito_em_Conta"));
    auto w = abrir<Tfrm_Movto_Financeiro_Tesouraria_Movimentacao>();
    messages.expect(Information, QStringLiteral("É necessário Efetuar um Lançamento antes do lançar um Pagamento!"));
    click(w->btnDinheiro);
    messages.verify();
    messages.expect(Information, QStringLiteral("É necessário Efetuar um Lançamento antes do Lançar um Pagamento!"));
    click(w->btnEmissao_Cheque);
    messages.verify();
}

TEST_F(Tesouraria, DebitNoticeWriteOff_TwoBranchesOfOneRootPass_ASecondThirdPartyIsRefused)
{
    JanelaSubstituta selecionados(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Selecionados"));
    lancarTitulo(4, 28, 11, "200");
    auto w = abrir<Tfrm_Movto_Financeiro_Tesouraria_Movimentacao>();
    modals.expect("Tfrm_Movto_Financeiro_Titulos_Selecionados", [&](QWidget &j) {
        EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Movimento", "ID_Tipo_Movimento", "ID_Tipo_Movimento_Item", "Apenas_Visualizar_Lancamentos"}),
                  (QStringList{QStringLiteral("ID_Movimento=20"), QStringLiteral("ID_Tipo_Movimento=6"), QStringLiteral("ID_Tipo_Movimento_Item=16"),
                               QStringLiteral("Apenas_Visualizar_Lancamentos=false")}));
        reject(j);
    });
    click(w->btnBaixa_Aviso_Debito);
    modals.verify();

    lancarTitulo(5, 28, 12, "300");
    messages.expect(Information, QStringLiteral("Somente é permitido baixar Aviso de Débito quando existir apenas um Terceiro lançado"));
    click(w->btnBaixa_Aviso_Debito);
    messages.verify();
    messages.expect(Information, QStringLiteral("Somente é Permitido Pagamento de Títulos de Terceiro quando existir apenas um Terceiro Lançado"));
    click(w->btnBaixa_de_Titulos_a_Receber);
    messages.verify();
}

TEST_F(Tesouraria, EntryButtons_OnlyViewedOnceAPaymentExists_TheFundingRequestsGetTheMovementAndTheFlag)
{
    JanelaSubstituta selecionados(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Selecionados"));
    JanelaSubstituta incluidos(QStringLiteral("Tfrm_Movto_Financeiro_Titulos_Incluidos"));
    auto w = abrir<Tfrm_Movto_Financeiro_Tesouraria_Movimentacao>();
    modals.expect("Tfrm_Movto_Financeiro_Titulos_Selecionados", [&](QWidget &j) {
        EXPECT_EQ(j.property("ID_Tipo_Movimento_Item").toInt(), 28);
        EXPECT_TRUE(j.property("Apenas_Visualizar_Lancamentos").toBool());
        reject(j);
    });
    click(w->btnTitulos_a_Pagar);
    modals.verify();
    // The funding requests' own window: no type fields, the movement and the view flag.
    const auto verbas = [&](bool visualizar) {
        modals.expect<Tfrm_Movto_Financeiro_SV_Selecionadas>("Tfrm_Movto_Financeiro_SV_Selecionadas", [&](Tfrm_Movto_Financeiro_SV_Selecionadas &j) {
            EXPECT_EQ(Propriedades_Recebidas(j, {"ID_Tipo_Movimento", "ID_Tipo_Movimento_Item"}), QStringList());
            EXPECT_EQ(j.ID_Movimento, 20);
            EXPECT_EQ(j.Apenas_Visualizar_Lancamentos, visualizar);
            EXPECT_EQ(j.btnAdicionar->isEnabled(), !visualizar);
            EXPECT_EQ(j.btnRemover->isEnabled(), !visualizar);
            EXPECT_TRUE(j.cdsSolicitacoes_em_Movto.active());
            reject(j);
        });
        click(w->btnBaixa_Solicit_Verba);
        modals.verify();
    };
    verbas(true);

    // Without payments the entries may be changed.
    session.server.exec(QStringLiteral("DELETE FROM FI_Movimento_Item WHERE ID_Movimento = 20 AND ID_Movimento_Item > 1;"));
    w->Atualizar_Movimentos(false);
    modals.expect("Tfrm_Movto_Financeiro_Titulos_Incluidos", [&](QWidget &j) {
        EXPECT_EQ(j.property("ID_Tipo_Movimento_Item").toInt(), 14);
        EXPECT_FALSE(j.property("Apenas_Visualizar_Lancamentos").toBool());
        reject(j);
    });
    click(w->btnIncluir_Aviso_Debito);
    modals.verify();
    verbas(false);
}

TEST_F(Tesouraria, Behaviour113_LeavesOnlyTheDebitNoticeInclusionAndTheDebitInAccount)
{
    session.server.grant({}, {vx::domain::Comportamento::Tesouraria_Somente_Avisos_Debito});
    auto w = abrir<Tfrm_Movto_Financeiro_Tesouraria_Movimentacao>();
    QStringList habilitados;
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->objectName() != QLatin1String("btnFinalizar") && b->objectName() != QLatin1String("btnCancelar_Movimento") && b->isEnabled())
            habilitados << b->objectName();
    habilitados.sort();
    EXPECT_EQ(habilitados, (QStringList{QStringLiteral("btnDebito_em_Conta"), QStringLiteral("btnIncluir_Aviso_Debito")}));
}

TEST_F(Tesouraria, Confirm_AnEmptyDateIsAskedForBeforeItsMonth_AClosedMonthRefuses_AFinalisedOneIsNotAltered)
{
    session.server.exec(QStringLiteral("UPDATE CT_Ano_Mes SET Disponivel = 'N';"));
    auto w = abrir<Tfrm_Movto_Financeiro_Tesouraria_Movimentacao>();
    click(w.get(), "btnIncluir");
    messages.expect(Information, QStringLiteral("Obrigatório Informar a Data do Movimento"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    replaceText(w->edtData_do_Movimento, "06032024");
    leave(w->edtData_do_Movimento);
    messages.expect(Information,
                    QStringLiteral("Não é Possível Efetuar a Inclusão ou a Alteração deste Movimento, pois o Ano/Mês Contábil não esta disponível!"));
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w->Editando());

    session.server.exec(QStringLiteral("UPDATE CT_Ano_Mes SET Disponivel = 'S';"));
    typeText(w->edtObservacao, "Pagamento O'Brien");
    click(w.get(), "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Movimento || '|' || ID_Tipo_Movimento || '|' || ID_Resp_Inclusao || '|' ||"
                                      " Integrado_para_Contabilidade FROM FI_Movimento WHERE Observacao = 'Pagamento O''Brien'")),
              QStringLiteral("1|6|1|N"));
    EXPECT_TRUE(w->btnDinheiro->isEnabled());

    procurar(*w, QStringLiteral("22"));
    ASSERT_EQ(w->cdsFI_Movimento.fieldByName(QStringLiteral("ID_Movimento"))->asInteger(), 22);
    messages.expect(Information, QStringLiteral("Somente é Permitida a Alteração de Movimentos que estejam Não Finalizados!"));
    click(w.get(), "btnAlterar");
    messages.verify();
    EXPECT_FALSE(w->Editando());
}

TEST_F(Tesouraria, Cancel_AClosedMonthRefuses_ACancelledOneShowsItsReversal_TheSearchLeavesOutOpenOnes)
{
    auto w = abrir<Tfrm_Movto_Financeiro_Tesouraria_Movimentacao>();
    procurar(*w, QStringLiteral("22"));
    ASSERT_FALSE(w->btnCancelar_Movimento->isHidden());
    EXPECT_EQ(w->btnCancelar_Movimento->text(), QStringLiteral("&Cancelar"));
    session.server.exec(QStringLiteral("UPDATE CT_Ano_Mes SET Disponivel = 'N';"));
    messages.expect(Information,
                    QStringLiteral("Não é possível efetuar o Cancelamento deste Movimento, pois o Ano/Mês Contábil não esta disponível!"));
    click(w->btnCancelar_Movimento);
    messages.verify();
    EXPECT_TRUE(Comandos_Enviados(session, "cancelar_movimento_financeiro").isEmpty());

    procurar(*w, QStringLiteral("23"));
    ASSERT_EQ(w->cdsFI_Movimento.fieldByName(QStringLiteral("ID_Movimento"))->asInteger(), 23);
    EXPECT_TRUE(w->btnCancelar_Movimento->isHidden());
    EXPECT_FALSE(w->lblMovto_Cancelamento->isHidden());
    EXPECT_EQ(w->lblMovto_Cancelamento->text(), QStringLiteral("Movto. Cancelamento"));
    EXPECT_EQ(w->edtMovto_Cancelamento->text(), QStringLiteral("24"));

    procurar(*w, [](TfrmProcura_FI_Baixa_Tesouraria &p) { p.rxdblkStatus_Movimento->setKeyValue(vx::Value(1)); });
    EXPECT_TRUE(w->Sentenca_SQL_Atual.contains(QStringLiteral("ID_Tipo_Movimento in (6)"))) << w->Sentenca_SQL_Atual.toStdString();
    EXPECT_TRUE(w->cdsFI_Movimento.isEmpty()) << "the search leaves out the open movements";
}

TEST_F(Tesouraria, TheMenuOpensTheWindowByItsRegisteredName)
{
    abrirRegistrada<Tfrm_Movto_Financeiro_Tesouraria_Movimentacao>(QStringLiteral("Tfrm_Movto_Financeiro_Tesouraria_Movimentacao"),
                                                                   [](Tfrm_Movto_Financeiro_Tesouraria_Movimentacao &w) {
                                                                       EXPECT_EQ(w.lblTotLanc->text(), QStringLiteral("1.500,00"));
                                                                   });
}
