// The tax assessments window: the book's totals and balances, the automatic figures of a new
// assessment (the tax book's simple and per-CFOP sums, the previous month's balance of the same
// state), the confirm's checks, the destination states' command of a new rate-difference
// assessment, the page number of the print and the filter.

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/tax/UfrmLF_Apuracao.h"
#include "client/tax/UfrmLF_Apuracao_Procura.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBLookupComboBox.h"

#include <QDomDocument>
#include <QLineEdit>

using namespace vx::test;

namespace {

// Company 1 in São Paulo (35); the years 2015 and 2016 with their months. The tax book of March
// 2016: exits of CFOP 5.101 (60,00 and 40,00, a deactivated 40,00, one of the last day with a
// time) and 6.101 (70,00, and 25,00 whose alternative value is 30,00); an entry of 12,00. The
// rate-difference assessments of December 2015: Paraná's (40,00) first, then São Paulo's (70,00).
const QString kApuracoes = QStringLiteral(R"(
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'Brasil');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado, Nome_Estado) VALUES (55, 35, 'SP', 'São Paulo'), (55, 41, 'PR', 'Paraná'),
  (55, 33, 'RJ', 'Rio de Janeiro');
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Usuário Teste', 'teste');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Vandrelux', 'Matriz', 55, 35);
INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2015, 'S'), (2016, 'S');
INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) VALUES (2015, 12, 'S'), (2016, 1, 'S'), (2016, 2, 'S'), (2016, 3, 'N');
INSERT INTO LF_Tipo_Apuracao (ID_Tipo_Apuracao, Descricao_Tipo_Apuracao) VALUES (1, 'ICMS'), (2, 'IPI'), (3, 'DIFAL'), (9, 'Outro');
INSERT INTO LF_Apuracao (ID_LF_Apuracao, ID_Empresa, ID_Tipo_Apuracao, Ano, Mes, ID_Pais, Codigo_Estado, Saldo_Credor) VALUES
  (1, 1, 3, 2015, 12, 55, 41, 40.00), (2, 1, 3, 2015, 12, 55, 35, 70.00);
INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, Tipo_de_Documento, NF_Numero, ID_Especie, Data_de_Entrada_ou_Saida, CFOP_NF,
  ICMS_Valor, Alternativo_ICMS_Valor, ID_Status_Mercadoria) VALUES
  (1, 1, 'S', 101, 1, '2016-03-02 00:00:00', '5.101', 60.00, NULL, 1),
  (2, 1, 'S', 102, 1, '2016-03-31 14:00:00', '5.101', 40.00, NULL, 1),
  (3, 1, 'S', 103, 1, '2016-03-10 00:00:00', '5.101', 40.00, NULL, 2),
  (4, 1, 'S', 104, 1, '2016-03-11 00:00:00', '6.101', 70.00, NULL, 1),
  (5, 1, 'S', 105, 1, '2016-03-12 00:00:00', '6.101', 25.00, 30.00, 1),
  (6, 1, 'E', 106, 1, '2016-03-12 00:00:00', '1.101', 12.00, NULL, 1),
  (7, 1, 'S', 107, 1, '2016-04-01 00:00:00', '5.101', 500.00, NULL, 1);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (20, 1, 'Cliente PR', 55, 41),
  (21, 1, 'Cliente RJ', 55, 33);
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat) VALUES
  (1, 801, 1, 20, 3, '2016-02-10 10:00:00'), (1, 802, 1, 21, 3, '2016-02-29 16:00:00');
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ICMS_Interest_Valor_UF_Destino,
  ICMS_Interest_Valor_FCP, ICMS_Interest_Valor_UF_Origem) VALUES (1, 801, 1, 1, 30.00, 2.00, 20.00), (1, 802, 1, 1, 15.00, 0, 10.00);
)");

// Loads the seeded book into a fresh registration test for each case. The tests open the window
// through janela() or nova(), call its calculations directly and compare the numbered lines, or
// read back through servidor() what was stored.
class Apuracao : public RegistroTeste {
protected:
    // The behaviour codes reach the session together with the grant of the screen, before a test
    // opens a window. The default empty list gives the plain exits sum; Apuracao_Estendida passes
    // a code to get the other one.
    explicit Apuracao(const QList<int> &comportamentos = {}) : RegistroTeste(kApuracoes)
    {
        session.server.grant({"Registros_de_Apuracao"}, comportamentos);
    }

    std::unique_ptr<TfrmLF_Apuracao> janela() { return abrir<TfrmLF_Apuracao>(); }

    // A new assessment of the type and month, its figures as the window computes them.
    std::unique_ptr<TfrmLF_Apuracao> nova(int tipo, int ano, int mes, int estado = 35)
    {
        // The window is returned still inserting, with nothing confirmed, so a test can call
        // single calculations or go on to confirm. The state defaults to 35, the company's own;
        // the reference to the dataset stays good because the window itself is not moved, only its
        // pointer.
        auto w = janela();
        click(w.get(), "btnIncluir");
        vx::ClientDataSet &ds = w->cdsLF_Apuracao;
        ds.fieldByName("ID_Tipo_Apuracao")->setAsInteger(tipo);
        ds.fieldByName("Codigo_Estado")->setAsInteger(estado);
        ds.fieldByName("Ano")->setAsInteger(ano);
        ds.fieldByName("Mes")->setAsInteger(mes);
        return w;
    }

    // Gives the texts sent so far under one command, oldest first, so last() is the statement of
    // the latest calculation. It needs at least one to have been sent, as last() on an empty list
    // is not allowed.
    QStringList sentencas(const char *comando) { return Sentencas_Enviadas(session.server, comando); }

    Modals modals;
};

// The same data and helpers with behaviour 100 granted, under which Calcular_Saidas adds up groups
// by CFOP instead of one simple sum.
class Apuracao_Estendida : public Apuracao {
protected:
    Apuracao_Estendida() : Apuracao({100}) {}
};

// Builds the amount from text, so that expected values such as 12.5 are not passed through a
// double before the exact comparisons.
vx::Decimal D(const char *t) { return vx::Decimal::fromString(QString::fromLatin1(t)); }

} // namespace

// Works on the lines alone, without session or window. The same L goes through three calls, which
// also shows that the totals are computed anew each time and do not add to those left by the call
// before.
TEST(Totalizar_Apuracao, TotalsAndBalances)
{
    struct Caso {
        const char *l006, *l013;
        const char *l011, *l014, *l016, *l017;
    };
    // The lines given: 001 1000, 003 50, 004 20, 005 30, 007 800, 009 10, 010 5, 012 100, 015 35.
    Linhas_Apuracao L;
    const std::pair<int, const char *> dados[] = {{1, "1000"}, {3, "50"}, {4, "20"}, {5, "30"}, {7, "800"},
                                                  {9, "10"},   {10, "5"}, {12, "100"}, {15, "35"}};
    for (const auto &[n, v] : dados)
        L[n] = D(v);
    Totalizar_Apuracao(L);
    EXPECT_EQ(L[6], D("1100"));
    EXPECT_EQ(L[11], D("815"));
    EXPECT_EQ(L[13], D("915"));
    EXPECT_EQ(L[14], D("185"));
    EXPECT_EQ(L[17], D("0"));
    EXPECT_EQ(L[16], D("150"));

    // Debits equal to the credits: no balance either way, the deductions make 016 negative.
    L[12] = D("285");
    Totalizar_Apuracao(L);
    EXPECT_EQ(L[13], L[6]);
    EXPECT_EQ(L[14], D("0"));
    EXPECT_EQ(L[17], D("0"));
    EXPECT_EQ(L[16], D("-35"));

    // More credits than debits: the credit balance is carried.
    L[12] = D("385");
    // Credits are 815 + 385 = 1200, so 100 is left over and goes to 017, while 014 stays at zero.
    // The surplus does not enter 016, which therefore remains -35.
    Totalizar_Apuracao(L);
    EXPECT_EQ(L[14], D("0"));
    EXPECT_EQ(L[17], D("100"));
    EXPECT_EQ(L[16], D("-35"));
}

TEST_F(Apuracao, Exits_TheSimpleSumToTheLastDaysEnd_EntriesOfTheBook_AnotherTypeHasNone)
{
    auto w = nova(1, 2016, 3);
    // Drops what the server recorded while the window was opened and filled in, so the statement
    // checked below comes from the explicit call.
    session.server.clearRecords();
    w->Calcular_Saidas();
    // The upper limit carries the time 23:59:59; with the bare date the exit of the 31st at 14:00
    // would fall out. The statement has no condition on the status and reads only ICMS_Valor,
    // which decides the sum below.
    EXPECT_EQ(sentencas("select_generico_slf").last(),
              "Select IsNull(Sum(A.ICMS_Valor), 0) as Total_ICMS  From LF_Mercadoria A  Where A.ID_Empresa = 1   and A.Tipo_de_Documento = 'S'"
              "   and A.Data_de_Entrada_ou_Saida >= '20160301'   and A.Data_de_Entrada_ou_Saida <= '20160331 23:59:59'");
    // 60 + 40 + 40 + 70 + 25 = 235: the deactivated 40 counts here and the alternative 30 is
    // ignored. The 500 of 1 April lies outside the month.
    EXPECT_EQ(w->Linha(1), D("235")) << "every exit of March, the one of the 31st at 14:00 included";
    w->Calcular_Entradas();
    EXPECT_EQ(w->Linha(7), D("12"));

    // Type 9 has no rule for either sum. Both lines held figures from type 1 before, so the zeros
    // show that the calculation overwrites the old value and does not just skip the line.
    w->cdsLF_Apuracao.fieldByName("ID_Tipo_Apuracao")->setAsInteger(9);
    w->Calcular_Entradas();
    EXPECT_EQ(w->Linha(7), D("0"));
    w->Calcular_Saidas();
    EXPECT_EQ(w->Linha(1), D("0"));
}

TEST_F(Apuracao_Estendida, Exits_ByCfop_EqualGroupsBothCount_DeactivatedRowsNone_AlternativeValuesReplace)
{
    auto w = nova(1, 2016, 3);
    w->Calcular_Saidas();
    // Both CFOP groups come to 100. A plain UNION would merge the two equal rows into one and give
    // 100 instead of 200, so the ALL must stay. The deactivated 40 is left out, and 30 replaces
    // the 25 of the row that has an alternative value.
    EXPECT_TRUE(sentencas("select_generico_slf").last().contains(" UNION ALL "));
    EXPECT_EQ(w->Linha(1), D("200")) << "5.101: 60 + 40, 6.101: 70 + 30";
}

TEST_F(Apuracao, PreviousBalance_TheSameStatesDecemberRow_NoneLeavesTheTypedValue)
{
    // January looks back across the year's end to December 2015. Two rows share company, type and
    // month there, so only the state tells the 70 from the 40.
    auto w = nova(3, 2016, 1);
    w->Calcular_Saldo_Anterior();
    EXPECT_EQ(w->Linha(12), D("70")) << "São Paulo's December, though Paraná's row comes first";

    // Rio de Janeiro has no December row. The typed 12.5 must survive the call, so finding no row
    // is not the same as finding a balance of zero.
    auto rj = nova(3, 2016, 1, 33);
    rj->cdsLF_Apuracao.fieldByName("Saldo_Credor_Periodo_Anterior")->setAsDecimal(D("12.5"));
    rj->Calcular_Saldo_Anterior();
    EXPECT_EQ(rj->Linha(12), D("12.5"));
}

TEST_F(Apuracao, Confirm_RefusesInOrder_TypePeriodIcmsCodeFcpCode)
{
    auto w = janela();
    click(w.get(), "btnIncluir");
    vx::ClientDataSet &ds = w->cdsLF_Apuracao;
    // One refused confirm: the message is announced before the click that raises it, and the
    // window must still be editing afterwards. Each call builds on the fields filled so far, so
    // the sequence fixes the order of the checks.
    const auto recusa = [&](const char *texto) {
        messages.expect(Information, QString::fromUtf8(texto));
        w->btnconfirmarClick();
        messages.verify();
        EXPECT_TRUE(w->Editando());
    };
    recusa("Obrigatório informar o Tipo de Apuração");
    ds.fieldByName("ID_Tipo_Apuracao")->setAsInteger(3);
    // The year alone is not a period: with the month still empty the confirm is refused.
    ds.fieldByName("Ano")->setAsInteger(2016);
    recusa("Obrigatório informar o período");
    ds.fieldByName("Mes")->setAsInteger(2);
    recusa("Obrigatório informar o código receita obrigação ICMS");
    ds.fieldByName("Codigo_Receita_Obrigacao_ICMS")->setAsString("100102");
    // The FCP code is asked for because there is an FCP debit; the ICMS code just filled in does
    // not stand in for it.
    ds.fieldByName("Total_Debitos_FCP")->setAsDecimal(D("5"));
    recusa("Obrigatório informar o código receita obrigação FCP");
    // Just the two seeded rows: none of the four refused confirms stored anything.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM LF_Apuracao"), "2");
}

TEST_F(Apuracao, NewRateDifference_SavedSendsTheDestinationStatesCommandOnce)
{
    auto w = nova(3, 2016, 2);
    w->cdsLF_Apuracao.fieldByName("Codigo_Receita_Obrigacao_ICMS")->setAsString("100102");
    click(w.get(), "btnconfirmar");
    ASSERT_FALSE(w->Editando());
    const QString id = w->cdsLF_Apuracao.fieldByName("ID_LF_Apuracao")->asString();
    EXPECT_EQ(id, "3") << "the list shows the newest first";
    // The whole list is compared, so this checks both the text with the new row's number and that
    // the command went out exactly once.
    EXPECT_EQ(session.server.commandTexts("inserir_registros_apuracao_difal_estados_destino"),
              QStringList{"<inserir_registros_apuracao_difal_estados_destino><id_lf_apuracao>" + id
                          + "</id_lf_apuracao></inserir_registros_apuracao_difal_estados_destino>"});
    // Amounts are compared as whole cents to keep number formatting out of it: 20.00 + 10.00 from
    // the two February invoices gives 3000. The previous balance stays NULL, not zero, when there
    // is no earlier row.
    EXPECT_EQ(servidor("SELECT CAST(ROUND(Saidas_no_Periodo * 100) AS INTEGER) || '/' || COALESCE(CAST(Saldo_Credor_Periodo_Anterior AS TEXT), 'NULL') "
                       "FROM LF_Apuracao WHERE ID_LF_Apuracao = " + id),
              "3000/NULL")
        << "São Paulo's origin share of February; no January row";
    // The rows made by the command: Rio de Janeiro gets the 15.00 of invoice 802 and Paraná the
    // 30.00 of invoice 801, each its own customer's destination share.
    EXPECT_EQ(servidor("SELECT GROUP_CONCAT(Codigo_Estado || ':' || CAST(ROUND(Saidas_no_Periodo * 100) AS INTEGER), ',') FROM (SELECT Codigo_Estado, "
                       "Saidas_no_Periodo FROM LF_Apuracao WHERE Ano = 2016 AND Mes = 2 AND ID_LF_Apuracao <> " + id + " ORDER BY Codigo_Estado) A"),
              "33:1500,41:3000");
    EXPECT_FALSE(w->btnLinha[1]->isEnabled());
    EXPECT_TRUE(w->btnLinha[3]->isEnabled());

    click(w.get(), "btnAlterar");
    EXPECT_TRUE(w->btnLinha[1]->isEnabled());
    EXPECT_FALSE(w->btnLinha[3]->isEnabled());
    click(w.get(), "btnconfirmar");
    // The command belongs to the insert, not to every save. The month therefore keeps its three
    // rows, São Paulo's own and the two destination states'.
    EXPECT_EQ(session.server.commandTexts("inserir_registros_apuracao_difal_estados_destino").size(), 1) << "saving again sends nothing";
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM LF_Apuracao WHERE Ano = 2016 AND Mes = 2"), "3");
}

TEST_F(Apuracao, Print_AnEmptyPageNumberIsRefused)
{
    auto w = janela();
    w->Sentenca_SQL_Atual = "Select *  From LF_Apuracao  Where ID_Empresa = 1";
    Reabrir_Tabela(w->cdsLF_Apuracao, w->Sentenca_SQL_Atual);
    ASSERT_FALSE(w->cdsLF_Apuracao.isEmpty());
    // The answer given is a single blank, not an empty text, and is refused just the same.
    messages.expectInput("Informe o número da Folha:", QString(" "));
    messages.expect(Information, "Obrigatório informar o número da folha");
    w->btnImprimirClick();
    messages.verify();
}

TEST_F(Apuracao, Filter_TheSelectOfTheChoices_NothingChosenIsRefused_ClosedWithoutKeepsTheList)
{
    auto w = janela();
    // The block runs when the window opens the dialog, so it has to be registered before
    // btnFiltrarClick below. The first filter attempt, with nothing chosen, leaves the dialog open
    // for the rest of the steps.
    modals.expect<TfrmLF_Apuracao_Procura>("TfrmLF_Apuracao_Procura", [&](TfrmLF_Apuracao_Procura &p) {
        EXPECT_EQ(p.windowTitle(), "Procura e Apuração");
        messages.expect(Information, "Obrigatório informar algum parametro para filtrar");
        p.btnFiltrarClick();
        messages.verify();
        EXPECT_EQ(p.cdsCT_Ano_Mes.recordCount(), 0) << "no months before a year";
        p.dblkpTipo_Apuracao->setKeyValue(vx::Value(qint64(3)));
        p.dblkpAno->setKeyValue(vx::Value(qint64(2015)));
        // Called by hand after the year is set, to load that year's months before one is chosen.
        // The seed has a single month for 2015.
        p.dblkpAnoChange();
        EXPECT_EQ(p.cdsCT_Ano_Mes.recordCount(), 1);
        p.dblkpMes->setKeyValue(vx::Value(qint64(12)));
        p.btnFiltrarClick();
        EXPECT_EQ(p.Sentenca_SQL_Filtro, "Select *  From LF_Apuracao  Where ID_Empresa = 1   and ID_Tipo_Apuracao = 3   and Ano = 2015   and Mes = 12");
    });
    w->btnFiltrarClick();
    modals.verify();
    EXPECT_EQ(w->cdsLF_Apuracao.recordCount(), 2);

    // Leaving by reject() hands over no new selection, so the two rows of the earlier filter must
    // still be there.
    modals.expect<TfrmLF_Apuracao_Procura>("TfrmLF_Apuracao_Procura", [](TfrmLF_Apuracao_Procura &p) { p.reject(); });
    w->btnFiltrarClick();
    modals.verify();
    EXPECT_EQ(w->cdsLF_Apuracao.recordCount(), 2);
}

TEST_F(Apuracao, RateDifference_AnotherStatesShareAndFundFromItsCustomersOnly_NoEntries)
{
    // Only invoice 801 has a customer in Paraná: 30.00 destination share and 2.00 fund. The
    // invoice of Rio de Janeiro must not leak in. The limit of 29 February also shows that the
    // leap year's last day is used.
    auto pr = nova(3, 2016, 2, 41);
    pr->Calcular_Saidas();
    EXPECT_EQ(pr->Linha(1), D("30")) << "Paraná's customer's destination share";
    pr->Calcular_Debitos_FCP();
    EXPECT_EQ(pr->Linha(2), D("2"));
    EXPECT_TRUE(sentencas("select_generico_slf").last().contains("B.Data_Emissao_NF_Fat <= '20160229 23:59:59'"));
    pr->Calcular_Entradas();
    EXPECT_EQ(pr->Linha(7), D("0"));

    // The company's own state: the month's whole origin share, but a fund only of its own customers.
    auto sp = nova(3, 2016, 2);
    sp->Calcular_Saidas();
    // Equal to Paraná's 30 by coincidence: here it is the origin share of both invoices, 20.00 +
    // 10.00. The fund is zero because neither customer is in São Paulo.
    EXPECT_EQ(sp->Linha(1), D("30"));
    sp->Calcular_Debitos_FCP();
    EXPECT_EQ(sp->Linha(2), D("0"));
}

TEST_F(Apuracao, NewRateDifference_ARefusedCommandIsShown_TheAssessmentStaysSaved)
{
    // The prepared reply takes the place of the server's own handling and must be set before the
    // confirm. No destination rows are made, which is why the count at the end is 1.
    session.server.reply("SLF", "inserir_registros_apuracao_difal_estados_destino",
                         "<inserir_registros_apuracao_difal_estados_destino><mensagem_rejeicao>Apuração recusada.</mensagem_rejeicao>"
                         "</inserir_registros_apuracao_difal_estados_destino>");
    auto w = nova(3, 2016, 2);
    w->cdsLF_Apuracao.fieldByName("Codigo_Receita_Obrigacao_ICMS")->setAsString("100102");
    messages.expect(Warning, "Apuração recusada.");
    click(w.get(), "btnconfirmar");
    messages.verify();
    // The assessment is saved before the command is sent, and a rejection does not undo it: the
    // window has left editing and São Paulo's row remains.
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM LF_Apuracao WHERE Ano = 2016 AND Mes = 2"), "1");
}

// The demo's November 2026 of company 1 (in SP): the extended sum by CFOP of the exits counts
// the equal groups 5.124 and 6.107 (216,00 each) and the duplicated 4952 once more (6.108, the
// sale to PR, is 96,00); a new
// rate-difference assessment of SP asks for the FCP code of its own customer's fund, and once
// saved the server makes the rows of MG and AM, not of PR, which has one.
TEST(Apuracao_Demo, November_TheExtendedExits_AndANewRateDifferenceMakesTheOtherStatesRows)
{
    // This case uses no fixture, so it builds session, login, messages and window itself. The
    // window is declared after the session and messages it relies on and is therefore destroyed
    // before them.
    ClientSession session;
    session.loadDemo();
    session.logInAs(QStringLiteral("demo"));
    Messages messages;
    auto w = std::make_unique<TfrmLF_Apuracao>(&session.main());
    showWindow(w.get());
    vx::ClientDataSet &ds = w->cdsLF_Apuracao;
    click(w.get(), "btnIncluir");
    ds.fieldByName("ID_Tipo_Apuracao")->setAsInteger(1);
    ds.fieldByName("Ano")->setAsInteger(2026);
    ds.fieldByName("Mes")->setAsInteger(11);
    w->Calcular_Saidas();
    EXPECT_EQ(w->Linha(1), D("10911.60"));
    // Throws away the type 1 assessment, which served only for the exits figure, so the next
    // insert starts from a new record.
    click(w.get(), "btnCancelar");

    click(w.get(), "btnIncluir");
    ds.fieldByName("ID_Tipo_Apuracao")->setAsInteger(3);
    ds.fieldByName("Ano")->setAsInteger(2026);
    ds.fieldByName("Mes")->setAsInteger(11);
    ds.fieldByName("Codigo_Receita_Obrigacao_ICMS")->setAsString("100102");
    // Fills the lines before the confirm. The fund of 14 that results is what makes the confirm
    // ask for the FCP code, although the ICMS code is already there.
    w->Recalcular();
    EXPECT_EQ(w->Linha(2), D("14")) << "João Ferreira's fund";
    messages.expect(Information, "Obrigatório informar o código receita obrigação FCP");
    w->btnconfirmarClick();
    messages.verify();
    ds.fieldByName("Codigo_Receita_Obrigacao_FCP")->setAsString("100129");
    click(w.get(), "btnconfirmar");
    ASSERT_FALSE(w->Editando());
    // Each entry reads state:exits/fund/tax due in cents, ordered by state: for 13, 144.00 + 36.00
    // = 180.00. State 35 has no exits but still owes its fund of 14.00, and 41 appears once, so
    // its existing row was not doubled.
    EXPECT_EQ(session.server.value("SELECT GROUP_CONCAT(Codigo_Estado || ':' || CAST(ROUND(Saidas_no_Periodo * 100) AS INTEGER) || '/' || "
                                   "CAST(ROUND(Total_Debitos_FCP * 100) AS INTEGER) || '/' || CAST(ROUND(Imposto_a_Recolher * 100) AS INTEGER), ',') "
                                   "FROM (SELECT * FROM LF_Apuracao WHERE ID_Empresa = 1 AND ID_Tipo_Apuracao = 3 AND Ano = 2026 AND Mes = 11 "
                                   "ORDER BY Codigo_Estado) A"),
              "13:14400/3600/18000,31:30000/5000/35000,35:0/1400/1400,41:32000/0/32000");
}
