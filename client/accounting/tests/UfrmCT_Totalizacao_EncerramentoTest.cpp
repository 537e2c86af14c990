// The monthly totals and the year-end closing windows: the period they stand on, their checks
// and questions, the exact commands they send, what the server then holds, and the server's
// refusals shown as they come.

#include "client/accounting/UfrmCT_Efetuar_Totalizacao_Mensal.h"
#include "client/accounting/UfrmCT_Encerramento.h"
#include "client/shell/XML_Comandos.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/WindowRegistry.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>

using namespace vx::test;

namespace {

// Companies 1 and 2 of group 1, 3 of another group. 2024 is closed; 12/2025 has a closing entry
// of company 2; 2027 has no months. Company 1: cash and suppliers with January 2026 balances of
// 100,00 and January's debits 50,00 and credits 30,00 on each, their debit parent '1'; revenue
// 300,00 and expense 200,00 in 12/2026. Company 2: cash with 50,00 in January. Both have the
// closing, profit and loss accounts in their parameters.
const QString kTotalizacaoEncerramentoFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz', 'S', 1), (2, 'Filial', 'S', 1), (3, 'Coligada', 'S', 2);
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2024, 'N'), (2025, 'S'), (2026, 'S'), (2027, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2024, 1, 'S'), (2025, 12, 'S'), (2026, 1, 'S'), (2026, 2, 'S'), (2026, 12, 'S');
INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (3, 'Movimentos Financeiros'), (7, 'Encerramento');
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_CC) VALUES (101, 1, 'GERAL'), (301, 2, 'FILIAL');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora,
  ID_Plano_Conta_Grupo, ID_Conta_Totalizadora) VALUES
  (1, '1', 'ATIVO', 'D', 'T', 1, NULL), (1, '11101', 'CAIXA', 'D', 'L', 1, '1'), (1, '21101', 'FORNECEDORES', 'C', 'L', 2, '1'),
  (1, '22101', 'LUCROS', 'C', 'L', 2, NULL), (1, '22102', 'PREJUIZOS', 'D', 'L', 2, NULL), (1, '29999', 'APURACAO', 'C', 'L', 2, NULL),
  (1, '31201', 'VENDAS', 'C', 'L', 3, NULL), (1, '42102', 'ENERGIA', 'D', 'L', 4, NULL),
  (2, '11101', 'CAIXA', 'D', 'L', 1, NULL), (2, '22101', 'LUCROS', 'C', 'L', 2, NULL), (2, '22102', 'PREJUIZOS', 'D', 'L', 2, NULL),
  (2, '29999', 'APURACAO', 'C', 'L', 2, NULL), (3, '11101', 'CAIXA', 'D', 'L', 1, NULL);
INSERT INTO CT_Parametro (ID_Empresa, ID_Centro_Custo_Geral, ID_CContabil_Encerramento, ID_CContabil_Lucros_do_Exercicio,
  ID_CContabil_Prejuizos_do_Exercicio) VALUES (1, 101, '29999', '22101', '22102'), (2, 301, '29999', '22101', '22102');
INSERT INTO CT_Ano_Mes_Saldo (ID_Empresa, ID_Conta_Contabil, Ano, Mes, Saldo_Inicial, Informado_Manualmente) VALUES
  (1, '11101', 2026, 1, 100.00, 'N'), (1, '21101', 2026, 1, 100.00, 'N'), (1, '31201', 2026, 2, 55.00, 'S');
INSERT INTO CT_Lancamento (ID_Lancamento, ID_Empresa, Ano, Mes, ID_Lote, ID_Conta_Contabil, Valor_Debito, Valor_Credito) VALUES
  (1, 1, 2026, 1, 3, '11101', 50.00, 0), (2, 1, 2026, 1, 3, '11101', 0, 30.00), (3, 1, 2026, 1, 3, '21101', 50.00, 0),
  (4, 1, 2026, 1, 3, '21101', 0, 30.00), (5, 2, 2026, 1, 3, '11101', 50.00, 0), (6, 3, 2026, 1, 3, '11101', 70.00, 0),
  (7, 2, 2025, 12, 7, '29999', 0, 0),
  (11, 1, 2026, 12, 3, '31201', 0, 300.00), (12, 1, 2026, 12, 3, '11101', 300.00, 0),
  (13, 1, 2026, 12, 3, '42102', 200.00, 0), (14, 1, 2026, 12, 3, '11101', 0, 200.00);
)");

// Serves both windows, which have the same year and month combos and act on the same CT_ tables.
// The tests look at three places: the messages shown, the command texts sent, and the rows the
// server holds afterwards.
class TotalizacaoEncerramento : public RegistroTeste {
protected:
    TotalizacaoEncerramento() : RegistroTeste(kTotalizacaoEncerramentoFixture)
    {
        const QStringList menus{QStringLiteral("CT_Efetuar_Totalizacao_Mensal"), QStringLiteral("CT_Encerramento")};
        session.server.grant(menus);
        session.server.grant(menus, {}, 2);
        // Company 3 is left out; it belongs to another group and its January entry of 70,00 is
        // there to show that nothing spills over.
        session.server.allowCompanies({1, 2});
    }

    // Works for either window because both name their combos dblkpAno and dblkpMes. A null mes
    // leaves the month as the year's choice set it, which for 2027 means no month at all.
    template <class W>
    std::unique_ptr<W> janela(const QString &nome, const char *ano, const char *mes)
    {
        auto w = vx::WindowRegistry::instance().create<W>(nome, &session.main());
        showWindow(w.get());
        // The year goes first because the list of months depends on it: Fevereiro can only be
        // chosen once 2026 is selected.
        chooseInCombo(w->dblkpAno, QString::fromLatin1(ano));
        if (mes)
            chooseInCombo(w->dblkpMes, QString::fromUtf8(mes));
        return w;
    }

    std::unique_ptr<TfrmCT_Efetuar_Totalizacao_Mensal> totalizacao(const char *ano, const char *mes)
    {
        return janela<TfrmCT_Efetuar_Totalizacao_Mensal>(QStringLiteral("TfrmCT_Efetuar_Totalizacao_Mensal"), ano, mes);
    }

    std::unique_ptr<TfrmCT_Encerramento> encerramento(const char *ano, const char *mes)
    {
        return janela<TfrmCT_Encerramento>(QStringLiteral("TfrmCT_Encerramento"), ano, mes);
    }

    // Returns the texts of the commands of that name sent so far in the session, oldest first, so
    // an empty list proves that nothing was sent by any earlier step of the test either.
    QStringList enviados(const char *comando) { return session.server.commandTexts(QString::fromLatin1(comando)); }

    // Each company's February 2026 balances, cents: "empresa|conta|saldo|manual" a row.
    QStringList saldosDeFevereiro()
    {
        // Amounts are compared as whole cents to keep decimal formatting out of the strings, so
        // 120,00 is written 12000. The query has no company filter, which lets the tests notice
        // rows of a company that should not have been totalled.
        QStringList linhas;
        for (const vx::Row &r : session.server
                                     .query(QStringLiteral("SELECT ID_Empresa, ID_Conta_Contabil, CAST(ROUND(Saldo_Inicial * 100) AS INTEGER), "
                                                           "Informado_Manualmente FROM CT_Ano_Mes_Saldo WHERE Ano = 2026 AND Mes = 2 "
                                                           "ORDER BY ID_Empresa, ID_Conta_Contabil"))
                                     .rows)
            linhas << QStringLiteral("%1|%2|%3|%4").arg(r[0].toString(), r[1].toString().trimmed(), r[2].toString(), r[3].toString());
        return linhas;
    }

    // Debits less credits of an account of company 1 up to 12/2026, cents.
    QString saldo(const char *conta)
    {
        // A credit balance comes out negative: revenue of 300,00 gives -30000. In SQL a SUM over
        // no rows is NULL and not 0, so an expected "0" stands for entries that cancel out rather
        // than for an account without any.
        return servidor(QStringLiteral("SELECT CAST(ROUND(SUM(Valor_Debito - Valor_Credito) * 100) AS INTEGER) FROM CT_Lancamento "
                                       "WHERE ID_Empresa = 1 AND ID_Conta_Contabil = '%1'")
                            .arg(QLatin1String(conta)));
    }
};

// The closing and the reversal share a window and a command name, so their different questions are
// what shows which of the two buttons was acted on.
const char *const kPerguntaTotalizacao = "Confirma o Processamento da Totalização Mensal?";
const char *const kPerguntaEncerramento = "Confirma o Processamento do Encerramento do Exercício selecionado?";
const char *const kPerguntaEstorno = "Confirma o ESTORNO do Processamento do Encerramento do Exercício selecionado?";

} // namespace

// ---- Monthly totals ----

TEST_F(TotalizacaoEncerramento, Totals_AvailableYears_TheFirstYearsFirstMonth_AnotherYearItsFirst)
{
    // Opened without the totalizacao helper, because that one selects a year and would hide the
    // period the window chooses by itself.
    auto w = vx::WindowRegistry::instance().create<TfrmCT_Efetuar_Totalizacao_Mensal>(QStringLiteral("TfrmCT_Efetuar_Totalizacao_Mensal"),
                                                                                       &session.main());
    showWindow(w.get());
    EXPECT_EQ(w->windowTitle(), "Efetuar Totalização Mensal");
    // 2024 exists in CT_Ano with Disponivel 'N' and must not be offered. 2027 is offered even
    // though it has no months.
    EXPECT_EQ(coluna(w->cdsCT_Ano, QStringLiteral("Ano")), (QStringList{"2025", "2026", "2027"}));
    EXPECT_EQ(w->dblkpAno->keyValue().toInt(), 2025);
    // December is the only month the fixture gives 2025, so it is also that year's first.
    EXPECT_EQ(w->dblkpMes->displayValue(), "Dezembro");
    // In this window the choice between one company and the whole group is the user's, unlike the
    // closing window, where the box is ticked and locked.
    EXPECT_FALSE(w->cbTodas_as_Filiais->isChecked());
    EXPECT_TRUE(w->cbTodas_as_Filiais->isEnabled());
    chooseInCombo(w->dblkpAno, QStringLiteral("2026"));
    EXPECT_EQ(w->dblkpMes->displayValue(), "Janeiro");
    // Only months with a CT_Ano_Mes row appear, in calendar order and not alphabetically, hence
    // Janeiro before Fevereiro and Dezembro.
    EXPECT_EQ(coluna(w->cdsCT_Ano_Mes, QStringLiteral("Nome_do_Mes")), (QStringList{"Janeiro", "Fevereiro", "Dezembro"}));
}

TEST_F(TotalizacaoEncerramento, Totals_ChecksBeforeAnythingIsSent_AClosedMonthRefusedByTheServerToo)
{
    {
        // 2027 has no months to select, so the window is left with a year alone and must stop
        // before asking for confirmation.
        auto w = totalizacao("2027", nullptr);
        messages.expect(Information, "Selecione o Ano e o Mês para processamento!");
        click(w->btnProcessar);
        messages.verify();
    }
    // Company 2's closing entry closes 12/2025 for the whole group.
    auto w = totalizacao("2025", "Dezembro");
    // The closing entry found here, number 7, has 0 on both sides, so its presence decides and not
    // its amount. It belongs to company 2 while the window works for company 1.
    messages.expect(Information, "Existem Lançamentos de Encerramento no período solicitado! Totalização não pode ser realizada");
    click(w->btnProcessar);
    messages.verify();
    chooseInCombo(w->dblkpAno, QStringLiteral("2026"));
    chooseInCombo(w->dblkpMes, QStringLiteral("Fevereiro"));
    // This period passes the checks, so the question is reached. Answering No is the last way out
    // before the command is sent.
    messages.expect(Confirmation, kPerguntaTotalizacao, Answer::No);
    click(w->btnProcessar);
    messages.verify();
    // Covers the three attempts above at once: no month, a closed month, and a refused
    // confirmation.
    EXPECT_TRUE(enviados("efetuar_totalizacao_mensal").isEmpty());

    // The same request sent by hand meets the server's refusal.
    const Resposta_Comando r = Executar_Comando(Enviar_Comando_SCT, QStringLiteral("<efetuar_totalizacao_mensal><id_empresa>1</id_empresa>"
                                                                                  "<ano>2025</ano><mes>12</mes></efetuar_totalizacao_mensal>"));
    // The server applies the same rule with the same wording, although the request names company 1
    // and the closing entry is company 2's. The window's own check is therefore not the only
    // barrier.
    EXPECT_EQ(r.Recusa, "Existem Lançamentos de Encerramento no período solicitado! Totalização não pode ser realizada");
    // The fixture has no balances in 2025, so a count of 0 means the refused request wrote
    // nothing.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM CT_Ano_Mes_Saldo WHERE Ano = 2025")), "0");
}

TEST_F(TotalizacaoEncerramento, Totals_TheCompanysMonth_BalancesOnEachSide_TypedKept_RunTwiceOneRowEach)
{
    auto w = totalizacao("2026", "Fevereiro");
    // The second run meets the rows written by the first. It must replace them, neither adding
    // duplicates nor carrying the January movement forward twice.
    for (int vez = 0; vez < 2; ++vez) {
        messages.expect(Confirmation, kPerguntaTotalizacao, Answer::Yes).expect(Information, "Totalização Mensal Processada");
        click(w->btnProcessar);
        messages.verify();
    }
    // Without all branches the command names the company, and both runs send the same text.
    EXPECT_EQ(enviados("efetuar_totalizacao_mensal"),
              QStringList(2, QStringLiteral("<efetuar_totalizacao_mensal><id_empresa>1</id_empresa><ano>2026</ano><mes>2</mes>"
                                            "</efetuar_totalizacao_mensal>")));
    // Cash 100 + 50 − 30, suppliers 100 − 50 + 30, their debit parent 120 − 80; revenue typed by hand.
    EXPECT_EQ(saldosDeFevereiro(), (QStringList{"1|1|4000|N", "1|11101|12000|N", "1|21101|8000|N", "1|22101|0|N", "1|22102|0|N",
                                                "1|29999|0|N", "1|31201|5500|S", "1|42102|0|N"}));
}

TEST_F(TotalizacaoEncerramento, Totals_AllBranches_NoCompanySent_EveryCompanyOfTheGroupTotalled)
{
    auto w = totalizacao("2026", "Fevereiro");
    w->cbTodas_as_Filiais->setChecked(true);
    messages.expect(Confirmation, kPerguntaTotalizacao, Answer::Yes).expect(Information, "Totalização Mensal Processada");
    click(w->btnProcessar);
    messages.verify();
    // Ticking the box removes the id_empresa element instead of listing companies; its absence is
    // what tells the server to total the whole group.
    EXPECT_EQ(enviados("efetuar_totalizacao_mensal"),
              QStringList{"<efetuar_totalizacao_mensal><ano>2026</ano><mes>2</mes></efetuar_totalizacao_mensal>"});
    const QStringList linhas = saldosDeFevereiro();
    // A single row of company 1 is enough here, since the previous test compares all of them.
    EXPECT_TRUE(linhas.contains(QStringLiteral("1|11101|12000|N"))) << linhas.join(QLatin1Char(' ')).toStdString();
    // The branch's cash from its January entry alone (no January balance); company 3 is of another group.
    EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^2\\|"))),
              (QStringList{"2|11101|5000|N", "2|22101|0|N", "2|22102|0|N", "2|29999|0|N"}));
    // Had company 3 been included, its January entry would have produced a cash row of 7000.
    EXPECT_TRUE(linhas.filter(QRegularExpression(QStringLiteral("^3\\|"))).isEmpty());
}

TEST_F(TotalizacaoEncerramento, Totals_TheServersRefusalShown_AReplyWithoutOneShownAsItCame)
{
    auto w = totalizacao("2026", "Fevereiro");
    // The year is closed only after the window has loaded and selected it, so the window still
    // lets the request through and the refusal has to come from the server.
    session.server.exec(QStringLiteral("UPDATE CT_Ano SET Disponivel = 'N' WHERE Ano = 2026;"));
    messages.expect(Confirmation, kPerguntaTotalizacao, Answer::Yes).expect(Information, "Ano da Contabilidade não disponível");
    click(w->btnProcessar);
    messages.verify();
    // Calculated rows carry N and the typed revenue row carries S. Filtering on N therefore leaves
    // nothing exactly when the refused run wrote no balance.
    EXPECT_TRUE(saldosDeFevereiro().filter(QStringLiteral("|N")).isEmpty());

    // This reply has neither a refusal nor the expected success, so the window must not report the
    // totals as processed and shows the raw text instead.
    const QString estranha = QStringLiteral("<efetuar_totalizacao_mensal><ok>S</ok></efetuar_totalizacao_mensal>");
    session.server.reply(QStringLiteral("SCT"), QStringLiteral("efetuar_totalizacao_mensal"), estranha);
    messages.expect(Confirmation, kPerguntaTotalizacao, Answer::Yes).expect(Information, estranha);
    click(w->btnProcessar);
    messages.verify();
}

// ---- Year-end closing ----

TEST_F(TotalizacaoEncerramento, Closing_AllBranchesLocked_TheButtonsFollowTheMonthsClosingEntries)
{
    auto w = encerramento("2025", "Dezembro");
    EXPECT_EQ(w->windowTitle(), "Encerramento do Exercício");
    // The closing always covers the group, so the box is ticked and cannot be changed.
    EXPECT_TRUE(w->cbTodas_as_Filiais->isChecked());
    EXPECT_FALSE(w->cbTodas_as_Filiais->isEnabled());
    // The branch's closing entry counts for the group.
    EXPECT_FALSE(w->btnEfetuar_Encerramento->isEnabled());
    EXPECT_TRUE(w->btnEstornar_Encerramento->isEnabled());
    // 2026 has no closing entry in the fixture, so the two buttons swap: closing becomes possible
    // and there is nothing to reverse.
    chooseInCombo(w->dblkpAno, QStringLiteral("2026"));
    EXPECT_TRUE(w->btnEfetuar_Encerramento->isEnabled());
    EXPECT_FALSE(w->btnEstornar_Encerramento->isEnabled());

    // A year without months ends at the window's own check, before any question is asked or
    // command sent.
    chooseInCombo(w->dblkpAno, QStringLiteral("2027"));
    messages.expect(Information, "Selecione o Ano e o Mês para processamento!");
    click(w->btnEfetuar_Encerramento);
    messages.verify();
    EXPECT_TRUE(enviados("efetuar_ou_estornar_encerramento_contabil").isEmpty());
}

// Goes round the whole cycle on one window: declined, closed, reversed. Each stage depends on the
// server state and the buttons left by the one before, so the steps cannot be reordered.
TEST_F(TotalizacaoEncerramento, Closing_PostsTheResult_ThenOffersTheReversal_WhichRemovesIt)
{
    auto w = encerramento("2026", "Dezembro");
    messages.expect(Confirmation, kPerguntaEncerramento, Answer::No);
    click(w->btnEfetuar_Encerramento);
    messages.verify();
    EXPECT_TRUE(enviados("efetuar_ou_estornar_encerramento_contabil").isEmpty());

    messages.expect(Confirmation, kPerguntaEncerramento, Answer::Yes).expect(Information, "Encerramento do Exercício efetuado com sucesso!");
    click(w->btnEfetuar_Encerramento);
    messages.verify();
    // The company is sent here although all branches is ticked, unlike the monthly totals, which
    // leave it out. The element name gives the direction, efetuar_encerramento or
    // estornar_encerramento, and either one carries -1.
    EXPECT_EQ(enviados("efetuar_ou_estornar_encerramento_contabil"),
              QStringList{"<efetuar_ou_estornar_encerramento_contabil><id_empresa>1</id_empresa><ano>2026</ano><mes>12</mes>"
                          "<efetuar_encerramento>-1</efetuar_encerramento></efetuar_ou_estornar_encerramento_contabil>"});
    // Clearing revenue takes a debit of 300,00; clearing the expense takes a credit of 200,00 and
    // the profit account a credit of 100,00. The further 100,00 on each side fits the result
    // passing in and out of 29999, giving 400,00 against 400,00.
    EXPECT_EQ(servidor(QStringLiteral("SELECT CAST(ROUND(SUM(Valor_Debito) * 100) AS INTEGER) || '|' || "
                                      "CAST(ROUND(SUM(Valor_Credito) * 100) AS INTEGER) FROM CT_Lancamento WHERE ID_Lote = 7 AND Ano = 2026")),
              "40000|40000");
    EXPECT_EQ(saldo("31201"), "0");
    EXPECT_EQ(saldo("42102"), "0");
    // The closing account must end level: it only carries the result on its way to the profit
    // account.
    EXPECT_EQ(saldo("29999"), "0");
    // 300,00 of revenue less 200,00 of expense is a profit of 100,00. Being a credit, it is
    // negative in debits less credits.
    EXPECT_EQ(saldo("22101"), "-10000") << "the profit credited";
    // The buttons swap after the success without the period being chosen again, so the window has
    // to read the closing entries anew. The next line is an ASSERT because the reversal needs that
    // button.
    EXPECT_FALSE(w->btnEfetuar_Encerramento->isEnabled());
    ASSERT_TRUE(w->btnEstornar_Encerramento->isEnabled());

    messages.expect(Confirmation, kPerguntaEstorno, Answer::Yes).expect(Information, "ESTORNO do Encerramento do Exercício efetuado com sucesso!");
    click(w->btnEstornar_Encerramento);
    messages.verify();
    // Only the last text is compared, because the list still holds the closing command sent
    // earlier.
    EXPECT_EQ(enviados("efetuar_ou_estornar_encerramento_contabil").last(),
              "<efetuar_ou_estornar_encerramento_contabil><id_empresa>1</id_empresa><ano>2026</ano><mes>12</mes>"
              "<estornar_encerramento>-1</estornar_encerramento></efetuar_ou_estornar_encerramento_contabil>");
    // The reversal deletes the closing entries instead of posting opposite ones. The filter on
    // 2026 keeps out company 2's entry of 2025, which is not part of this reversal.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Lote = 7 AND Ano = 2026")), "0");
    // Revenue is back to its credit of 300,00, the value it had before the closing.
    EXPECT_EQ(saldo("31201"), "-30000");
    EXPECT_TRUE(w->btnEfetuar_Encerramento->isEnabled());
    EXPECT_FALSE(w->btnEstornar_Encerramento->isEnabled());
}

TEST_F(TotalizacaoEncerramento, Closing_RefusalsShown_TheButtonsKeptAsTheyWere)
{
    // The branch's parameters lack the loss account: nothing is posted for either company.
    session.server.exec(QStringLiteral("UPDATE CT_Parametro SET ID_CContabil_Prejuizos_do_Exercicio = NULL WHERE ID_Empresa = 2;"));
    auto w = encerramento("2026", "Dezembro");
    // The refusal names company 2 although the window works for company 1, so the server checks
    // the parameters of each company of the group.
    messages.expect(Confirmation, kPerguntaEncerramento, Answer::Yes)
        .expect(Information, "Empresa 2: Conta Contábil de Prejuízos do Exercício não informada nos Parâmetros da Contabilidade.");
    click(w->btnEfetuar_Encerramento);
    messages.verify();
    // The one entry left is the fixture's own of 12/2025. Company 1 has complete parameters and a
    // result to post, yet nothing was posted for it either: the closing is done for the whole
    // group or not at all.
    EXPECT_EQ(servidor(QStringLiteral("SELECT COUNT(*) FROM CT_Lancamento WHERE ID_Lote = 7")), "1");
    // After a refusal the button stays usable, so the closing can be tried again once the
    // parameters are filled in.
    EXPECT_TRUE(w->btnEfetuar_Encerramento->isEnabled());

    // A reversal someone else already made: the second one is refused.
    chooseInCombo(w->dblkpAno, QStringLiteral("2025"));
    // The entry is deleted only after 2025 was chosen, when the window had already enabled the
    // reversal on the strength of it. Deleting it earlier would leave the button disabled and the
    // server's refusal out of reach.
    session.server.exec(QStringLiteral("DELETE FROM CT_Lancamento WHERE ID_Lote = 7;"));
    messages.expect(Confirmation, kPerguntaEstorno, Answer::Yes)
        .expect(Information, "Não existem Lançamentos de Encerramento no período solicitado!");
    click(w->btnEstornar_Encerramento);
    messages.verify();
    // The button stays enabled even though no closing entry remains, which shows that a refusal
    // leaves the buttons alone and only a success or a new period updates them.
    EXPECT_TRUE(w->btnEstornar_Encerramento->isEnabled());
}
