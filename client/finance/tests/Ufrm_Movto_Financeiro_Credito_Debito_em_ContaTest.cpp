// Credit and debit lines in an account: each mode's caption, groups, fixed account and side, the
// refusals of the inclusion in their order (the contra-account rule of a bank line already in
// the movement), the direct mode of a statement (a finalised movement the server posts, its
// refusal shown), the lines taken out with their details, and the view-only mode.

#include "client/finance/Ufrm_Movto_Financeiro_Credito_Debito_em_Conta.h"
#include "client/finance/tests/Comandos_Enviados.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 of one group. Company 1: the cash box 1 and another wallet account (9) of
// group 1, a bank (8, group 2), the current accounts 50 and 52 (group 5), the discounted
// collection 51 (group 4, contra account 52), expense accounts 53 (group 8), 3 (11) and 7 (12),
// the wallet CR 2 (10), a cash account 6 (7); company 2 a current account 50. The open receipt
// movement 7 holds one line on 51, the open movement 8 two bank lines, 9 is finalised; the open
// payment 10 holds a sundry expense of two details. The bank account 50 holds 1.000,00 since 01/03.
const char *const kCredito_Debito = R"(
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (1, 'Usuário de Teste', 'teste', 'S');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1);
INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, Descr_Centro_Custo_Grupo) VALUES (1, 'ADMINISTRAÇÃO');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_Abrev_CC, Descricao_CC, ID_Centro_Custo_Grupo, Codigo_Centro_Custo,
  Centro_de_Custo_Disponivel) VALUES (102, 1, 'FINANC', 'FINANCEIRO', 1, '1.02', 'S');
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (1, 'Não Finalizado'), (2, 'Finalizado');
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (4, 'Baixa Manual'), (6, 'Tesouraria');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (23, 'Dinheiro Recebido'),
  (24, 'Dinheiro Pago'), (25, 'Receitas Diversas'), (26, 'Crédito em Conta'), (27, 'Despesas Diversas');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo, Permite_Criacao_de_Bordero) VALUES (1, 'Carteira', 'N'),
  (2, 'Cobrança Simples', 'S'), (4, 'Cobrança Descontada', 'S'), (5, 'Conta Corrente', 'S'), (6, 'Aplicações', 'N'), (7, 'Caixa', 'N'),
  (8, 'Cheques', 'N'), (10, 'Carteira CR', 'N'), (11, 'Carteira CP', 'N'), (12, 'Adiantamentos', 'N');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo, ID_Conta_Credito, Saldo_Atual) VALUES
  (1, 1, 'Carteira Geral', 1, NULL, 0), (1, 9, 'Carteira Auxiliar', 1, NULL, 0), (1, 2, 'Carteira CR', 10, NULL, 0),
  (1, 3, 'Carteira CP', 11, NULL, 0), (1, 6, 'Caixa da Matriz', 7, NULL, 0), (1, 7, 'Adiantamentos', 12, NULL, 0),
  (1, 8, 'Banco Cobrança', 2, 50, 0), (1, 50, 'Banco do Brasil c/c', 5, 8, 1000), (1, 51, 'Itaú Descontada', 4, 52, 0),
  (1, 52, 'Itaú c/c', 5, 51, 0), (1, 53, 'Despesas de Escritório', 8, NULL, 0), (2, 50, 'Filial c/c', 5, NULL, 0);
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, Data_Inclusao, ID_Resp_Inclusao, ID_Status_Movimento,
  Data_do_Movimento, Integrado_para_Contabilidade) VALUES
  (7, 1, 4, '2016-03-05 09:00:00', 1, 1, '2016-03-05', 'N'), (8, 1, 4, '2016-03-05 09:00:00', 1, 1, '2016-03-05', 'N'),
  (9, 1, 4, '2016-03-04 09:00:00', 1, 2, '2016-03-04', 'N'), (10, 1, 6, '2016-03-05 09:00:00', 1, 1, '2016-03-05', 'N');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito) VALUES
  (7, 1, 26, 1, 51, 300, 0), (8, 1, 26, 1, 51, 300, 0), (8, 2, 26, 1, 8, 100, 0), (10, 1, 27, 1, 53, 80, 0), (10, 2, 27, 1, 3, 15.5, 0);
INSERT INTO FI_Movimento_Item_Detalhe (ID_Movimento, ID_Movimento_Item, ID_Detalhe, Historico, Valor_do_Credito, Valor_do_Debito, ID_Centro_Custo)
  VALUES (10, 1, 1, 'Papel', 50, 0, 102), (10, 1, 2, 'Toner', 30, 0, NULL);
INSERT INTO FI_Conta_Saldo (ID_Empresa, ID_Conta, Data, Saldo_Anterior, Saldo_na_Data) VALUES (1, 50, '2016-03-01', 0, 1000);
)";

// Hands the script above to the base fixture, grants two rights and opens the window in a chosen
// mode. googletest builds a new fixture for each test, so the test that empties movement 10 does
// not spoil the three rows the others count on.
class Credito_Debito_em_Conta : public RegistroTeste {
protected:
    Credito_Debito_em_Conta() : RegistroTeste(QString::fromUtf8(kCredito_Debito))
    {
        // The second list, the behaviours, starts empty: behaviour 120 has to be missing for the
        // refusal that the direct-mode test expects first.
        session.server.grant({QStringLiteral("Baixa_Manual_de_Titulos"), QStringLiteral("FI_Conta")}, {});
    }

    // Passes the mode as properties set before the window is shown, so they are in place when it
    // loads its lists. The caller owns the window, which goes at the end of the caller's scope,
    // once per pass in the loops below.
    std::unique_ptr<Tfrm_Movto_Financeiro_Credito_Debito_em_Conta> abrirModo(int movimento, int tipo, int kind, bool visualizar = false,
                                                                             int contaDebito = 0)
    {
        auto w = std::make_unique<Tfrm_Movto_Financeiro_Credito_Debito_em_Conta>(&session.main());
        w->setProperty("ID_Movimento", movimento);
        w->setProperty("ID_Tipo_Movimento", tipo);
        w->setProperty("ID_Tipo_Movimento_Item", kind);
        w->setProperty("Apenas_Visualizar_Lancamentos", visualizar);
        // Both debit properties are set or neither. With the default 0 the window works on the
        // movement given; an account above 0, taken in company 1, is how the direct mode is asked
        // for.
        if (contaDebito > 0) {
            w->setProperty("ID_Empresa_para_Debito", 1);
            w->setProperty("ID_Conta_para_Debito", contaDebito);
        }
        showWindow(w.get());
        return w;
    }

    // Chooses company, group and account as the user does (the group reloads the accounts).
    static void escolherConta(Tfrm_Movto_Financeiro_Credito_Debito_em_Conta &w, int empresa, int grupo, int conta)
    {
        // The Change handler is called by hand and reloads the accounts for the company and group
        // set before it. The account comes last, since a choice made before the reload would be
        // made on the old list.
        w.dblkpEmpresa->setKeyValue(vx::Value(qint64(empresa)));
        w.dblkpGrupo_Conta->setKeyValue(vx::Value(qint64(grupo)));
        w.dblkpGrupo_ContaChange();
        w.dblkpConta->setKeyValue(vx::Value(qint64(conta)));
    }
};

} // namespace

TEST_F(Credito_Debito_em_Conta, Modes_CaptionGroupsFixedAccountHistoryAndSide)
{
    // grupos and contas hold ids as text in dataset order, so a changed sort fails as well as a
    // changed filter. credito does not follow the money's direction: sundry revenue (4, 25) is
    // false, sundry expenses (6, 27) true.
    struct Caso {
        int tipo, kind;
        const char *titulo;
        QStringList grupos;
        bool historico;
        QStringList contas; // of the first group
        bool credito;
    };
    // The kind alone does not settle a mode: 25 is sundry revenue under type 4 but a
    // current-account debit under type 6, and 26 keeps its caption under both while type 6 drops
    // groups 8 and 11. Group 4 is offered in no row. For the cash kinds 23 and 24, group 1 holds
    // accounts 1 and 9, yet just 1 may be listed.
    const Caso casos[] = {
        {4, 23, "Entrada em Dinheiro", {"1"}, false, {"1"}, true},
        {4, 26, "Crédito em Conta Corrente", {"2", "5", "6", "7", "8", "10", "11"}, false, {"8"}, true},
        {4, 25, "Receitas Diversas", {"10", "11"}, true, {"2"}, false},
        {6, 24, "Pagamento em Dinheiro", {"1"}, false, {"1"}, false},
        {6, 26, "Crédito em Conta Corrente", {"2", "5", "6", "7", "10"}, false, {"8"}, true},
        {6, 25, "Débito em Conta Corrente", {"2", "5", "6", "7", "8", "10", "11", "12"}, false, {"8"}, false},
        {6, 27, "Despesas Diversas", {"8", "11", "12"}, true, {"53"}, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.titulo);
        // Movement 7 is stored with type 4 and still serves the type 6 rows: caption, groups and
        // side have to follow the type passed as a property.
        auto w = abrirModo(7, c.tipo, c.kind);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(coluna(w->cdsGrupo_Conta, QStringLiteral("ID_Conta_Grupo")), c.grupos);
        EXPECT_EQ(coluna(w->cdsConta, QStringLiteral("ID_Conta")), c.contas) << "the cash line types fix account 1";
        EXPECT_EQ(w->edtHistorico->isVisible(), c.historico);
        EXPECT_EQ(w->btnProcura_Centro_Custo->isVisible(), c.historico);
        EXPECT_EQ(w->Lancamento_a_Credito(), c.credito);
        EXPECT_FALSE(w->edtData_do_Movimento->isVisible()) << "a movement's own date";
        EXPECT_TRUE(w->btnExcluir_Itens->isVisible());
    }
}

TEST_F(Credito_Debito_em_Conta, IncludeChecks_ContraAccountOfTheBankLineAndEveryField)
{
    struct Caso {
        const char *nome;
        int movimento, empresa, grupo, conta;
        const char *valor;
        const char *recusa; // empty: accepted
    };
    // Account 51, on movement 7, names 52 as its contra account, so 52 passes while account 50 is
    // refused, be it company 1's or company 2's. Movement 8 has lines on 51 (contra 52) and 8
    // (contra 50); with two bank lines even 52 is refused. Movement 10 has lines in groups 8 and
    // 11, which count as no bank line, so 50 passes. Movement 9 has no lines and gets a good
    // account and value, so its status alone refuses it.
    const Caso casos[] = {
        {"finalised movement", 9, 1, 5, 52, "10", "Movimento já Finalizado, alterações não permitidas"},
        {"the bank line's contra account", 7, 1, 5, 52, "10", ""},
        {"another current account", 7, 1, 5, 50, "10", "Conta de Crédito Inválida"},
        {"the contra account's number in another company", 7, 2, 5, 50, "10", "Conta de Crédito Inválida"},
        {"two bank lines in the movement", 8, 1, 5, 52, "10", "Conta de Crédito Inválida"},
        {"value zero", 7, 1, 5, 52, "0", "Obrigatório preencher todos os campos"},
        {"no bank line yet", 10, 1, 5, 50, "10", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto w = abrirModo(c.movimento, 4, 26);
        escolherConta(*w, c.empresa, c.grupo, c.conta);
        w->edtValor_Nominal->setValue(vx::Decimal::fromString(QString::fromLatin1(c.valor)));
        EXPECT_EQ(w->Recusa_da_Inclusao(), QString::fromUtf8(c.recusa));
    }
    // Sundry revenue asks for its history and cost centre.
    auto r = abrirModo(7, 4, 25);
    // No account is chosen here, so the acceptance at the end rests on what the window selected as
    // it opened. With value and history filled, the cost centre is what the first answer finds
    // missing.
    r->edtValor_Nominal->setValue(vx::Decimal(10));
    r->edtHistorico->setText(QStringLiteral("Juros"));
    EXPECT_EQ(r->Recusa_da_Inclusao(), QStringLiteral("Obrigatório preencher todos os campos"));
    r->ID_Centro_de_Custo_Selecionado = 102;
    EXPECT_EQ(r->Recusa_da_Inclusao(), QString());
}

TEST_F(Credito_Debito_em_Conta, Include_ALineOfTheMovementOnItsSide_ThenTheListAndInputsAreRenewed)
{
    auto w = abrirModo(10, 6, 27);
    EXPECT_EQ(coluna(w->cdsMovimentos, QStringLiteral("Historico")), (QStringList{"Papel", "Toner", ""})) << "a line without details once";
    EXPECT_EQ(coluna(w->cdsMovimentos, QStringLiteral("Valor")), (QStringList{"50", "30", "15,5"}));
    EXPECT_EQ(coluna(w->cdsMovimentos, QStringLiteral("Descricao_CC_Formatado")).at(0), QStringLiteral("ADMINISTRAÇÃO - FINANCEIRO"));
    escolherConta(*w, 1, 8, 53);
    w->edtValor_Nominal->setValue(vx::Decimal::fromString(u"12.5"));
    w->edtHistorico->setText(QStringLiteral(" Café "));
    w->ID_Centro_de_Custo_Selecionado = 102;
    // Builds the text without sending it: the list goes from three rows to four after the click,
    // and a second send would make five. Mode (6, 27) is on the credit side, so the value fills
    // the credit tags, with a decimal comma. The history loses its outer blanks, and no date or
    // finalizar goes out for a movement that exists and stays open.
    EXPECT_EQ(w->Comando_Incluir_Lancamento(),
              QStringLiteral("<inserir_movimento_financeiro><id_movimento>10</id_movimento><id_empresa>1</id_empresa><tipo_movimento>6</tipo_movimento>"
                             "<id_resp_inclusao>1</id_resp_inclusao><item><id_tipo_movimento_item>27</id_tipo_movimento_item>"
                             "<id_empresa_conta>1</id_empresa_conta><id_conta>53</id_conta><valor_credito>12,5</valor_credito><detalhe>"
                             "<historico>Café</historico><valor_do_credito>12,5</valor_do_credito><id_centro_custo>102</id_centro_custo></detalhe>"
                             "</item></inserir_movimento_financeiro>"));
    click(w->btnIncluir_Lancamento);
    EXPECT_EQ(w->cdsMovimentos.recordCount(), 4);
    EXPECT_TRUE(w->edtHistorico->text().isEmpty());
    EXPECT_EQ(w->ID_Centro_de_Custo_Selecionado, 0);

    // A chosen cost centre goes with another company.
    w->ID_Centro_de_Custo_Selecionado = 102;
    // Centre 102 is seeded for company 1, so keeping it after the change to company 2 would leave
    // an id of the wrong company. Id and text must go together, or the screen would show a centre
    // that is no longer chosen.
    w->edtDescricao_CC->setText(QStringLiteral("FINANCEIRO"));
    w->dblkpEmpresa->setKeyValue(vx::Value(qint64(2)));
    w->dblkpGrupo_ContaChange();
    EXPECT_EQ(w->ID_Centro_de_Custo_Selecionado, 0);
    EXPECT_TRUE(w->edtDescricao_CC->text().isEmpty());
}

TEST_F(Credito_Debito_em_Conta, DirectMode_AFinalisedMovementDebitingTheStatementsAccount_TheServersRefusalIsShown)
{
    // Movement 0 means that none exists yet, and 50 is the statement's account. The delete button
    // and the date field swap visibility against the other mode: there are no stored lines to take
    // out, and the new movement needs a date of its own.
    auto w = abrirModo(0, 6, 27, false, 50);
    EXPECT_FALSE(w->btnExcluir_Itens->isVisible());
    EXPECT_TRUE(w->edtData_do_Movimento->isVisible());
    EXPECT_TRUE(w->lblData_do_Movimento->isVisible());
    escolherConta(*w, 1, 8, 53);
    w->edtValor_Nominal->setValue(vx::Decimal(250));
    w->edtHistorico->setText(QStringLiteral("Tarifa"));
    w->ID_Centro_de_Custo_Selecionado = 102;
    // The other fields are filled, so the missing date gets its own text instead of the general
    // one.
    EXPECT_EQ(w->Recusa_da_Inclusao(), QStringLiteral("Obrigatório Informar a Data do Movimento"));
    w->edtData_do_Movimento->setDate(QDate(2016, 3, 10));
    // One entry makes two balanced items: kind 27 credits 250 to the chosen account 53 and kind 25
    // debits 250 to account 50, with the same history and cost centre. The history doubles as the
    // movement's observacao, the date goes as day/month/year, and finalizar S has the movement
    // posted by the same command.
    EXPECT_EQ(w->Comando_Incluir_Lancamento(),
              QStringLiteral("<inserir_movimento_financeiro><id_movimento>0</id_movimento><id_empresa>1</id_empresa><tipo_movimento>6</tipo_movimento>"
                             "<id_resp_inclusao>1</id_resp_inclusao><data_do_movimento>10/03/2016</data_do_movimento><observacao>Tarifa</observacao>"
                             "<finalizar>S</finalizar><item><id_tipo_movimento_item>27</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta>"
                             "<id_conta>53</id_conta><valor_credito>250</valor_credito><detalhe><historico>Tarifa</historico>"
                             "<valor_do_credito>250</valor_do_credito><id_centro_custo>102</id_centro_custo></detalhe></item><item>"
                             "<id_tipo_movimento_item>25</id_tipo_movimento_item><id_empresa_conta>1</id_empresa_conta><id_conta>50</id_conta>"
                             "<valor_debito>250</valor_debito><detalhe><historico>Tarifa</historico><valor_do_debito>250</valor_do_debito>"
                             "<id_centro_custo>102</id_centro_custo></detalhe></item></inserir_movimento_financeiro>"));

    // Without behaviour 120 the server refuses: the text is shown and the inputs stay.
    messages.expect(Information, QStringLiteral("Usuário não tem permissão para efetuar Lançamento de Despesas e Taxas"));
    click(w->btnIncluir_Lancamento);
    messages.verify();
    EXPECT_EQ(w->edtHistorico->text(), QStringLiteral("Tarifa"));
    // Still the four seeded movements, 7 to 10: the refused command left nothing behind.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento")), QStringLiteral("4"));

    session.server.grant({QStringLiteral("Baixa_Manual_de_Titulos"), QStringLiteral("FI_Conta")}, {120});
    click(w->btnIncluir_Lancamento);
    // Seeded ids end at 10, so a higher one is the new movement. It must be finalised (status 2),
    // of type 6 and carry the history as its observation.
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Status_Movimento || '|' || ID_Tipo_Movimento || '|' || Observacao FROM FI_Movimento WHERE ID_Movimento > 10")),
              QStringLiteral("2|6|Tarifa"));
    // Cents as an integer do not depend on how the database writes decimals: 1.000,00 less the
    // debit of 250,00 is 750,00, read as 75000.
    EXPECT_EQ(servidor(QStringLiteral("SELECT CAST(Saldo_Atual * 100 AS INTEGER) FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 50")),
              QStringLiteral("75000"));
    EXPECT_TRUE(w->edtHistorico->text().isEmpty()) << "the inputs are cleared for the next line";
    EXPECT_TRUE(w->cdsMovimentos.isEmpty());
}

TEST_F(Credito_Debito_em_Conta, Delete_NothingSelectedIsRefused_EachLineWithItsDetail)
{
    auto w = abrirModo(10, 6, 27);
    w->gridMovimentos->setSelectedBookmarks({});
    messages.expect(Information, QStringLiteral("Selecione os Lançamentos à serem excluídos do movimento!"));
    click(w->btnExcluir_Itens);
    messages.verify();

    w->cdsMovimentos.first();
    const vx::Bookmark primeiro = w->cdsMovimentos.bookmark();
    w->cdsMovimentos.last();
    w->gridMovimentos->setSelectedBookmarks({primeiro, w->cdsMovimentos.bookmark()});
    messages.expect(Confirmation, QStringLiteral("Deseja realmente excluir os itens selecionados?"), Answer::Yes);
    click(w->btnExcluir_Itens);
    messages.verify();
    const QStringList exclusoes = Comandos_Enviados(session, "excluir_movimento_financeiro");
    ASSERT_EQ(exclusoes.size(), 1);
    EXPECT_TRUE(exclusoes[0].contains(QStringLiteral("<id_movimento>10</id_movimento><item><id_movimento_item>1</id_movimento_item><detalhe>"
                                                     "<id_detalhe>1</id_detalhe></detalhe></item><item><id_movimento_item>2</id_movimento_item></item>")))
        << exclusoes[0].toStdString();
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM FI_Movimento_Item WHERE ID_Movimento = 10")), QStringLiteral("0"));
    EXPECT_TRUE(w->cdsMovimentos.isEmpty());
    EXPECT_FALSE(w->btnExcluir_Itens->isEnabled());

    auto f = abrirModo(9, 4, 26);
    messages.expect(Information, QStringLiteral("Movimento já Finalizado, alterações não permitidas"));
    // Movement 9 has no lines, and an empty list disables the button, so the handler is called
    // directly. Nothing is selected either: the status must be tested before the selection, or the
    // text asking for a selection would come instead.
    f->btnExcluir_ItensClick();
    messages.verify();
}

TEST_F(Credito_Debito_em_Conta, ViewOnly_ListsTheLinesWithEveryInputAndBothButtonsDisabled)
{
    // Movement 10 is open and editable in the tests above, so the disabled controls come from the
    // view-only property. Its three rows must be listed all the same.
    auto w = abrirModo(10, 6, 27, true);
    EXPECT_EQ(w->cdsMovimentos.recordCount(), 3);
    for (QWidget *c : std::initializer_list<QWidget *>{w->dblkpEmpresa, w->dblkpGrupo_Conta, w->dblkpConta, w->edtValor_Nominal, w->edtHistorico,
                                                       w->btnProcura_Centro_Custo, w->btnIncluir_Lancamento, w->btnExcluir_Itens})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
}
