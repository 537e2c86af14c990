// The open titles at a base date as the server reads the report's select: a title settled after
// the date comes back with its balance, one included after it never appears, an open movement
// changes nothing, a later alteration of value is undone and a later rebate added back; the
// species, accounts, third parties and companies chosen; the synthetic sums per third party;
// the analytic totals per company and third party.

#include "client/finance/Relatorio_Financeiro_Contabil.h"
#include "client/finance/UfrmFI_Relatorio_Financeiro_Contabil.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace vx::test;

namespace {

// Base date 31/03/2024. Title 101 was settled in full on 01/04 (movement 501); 102 was included
// on 01/04; 103 has an open movement of 01/04; 104 was raised from 800,00 to 1.000,00 on 02/04
// (movement 504, an alteration); 105 was paid 500,00 with a rebate of 100,00 on 05/04; 106 was
// settled on 20/03; 107 is company 2's; Ana (9) and Bruno (10) are people sharing eight digits;
// 110 is a credit notice on account 1/3, 109 lies on account 1/4; 111 is a payable; 113 has only
// interest open.
const char *const kBase = R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Alfa');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa) VALUES
  (7, 1, 'Beta S.A.', 'Beta', '44555666000181', 'J'), (8, 2, 'Beta S.A.', 'Beta Sul', '44555666000262', 'J'),
  (9, 1, 'Ana Souza', 'Ana', '12345678901', 'F'), (10, 1, 'Bruno Souza', 'Bruno', '12345678999', 'F');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas'), (4, 'Avisos de Crédito'), (5, 'A Pagar');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (10, 'Carteira'), (11, 'Bancos');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 2, 'Carteira CR', 10), (1, 3, 'Banco', 11),
  (1, 4, 'Cobrança', 11), (2, 2, 'Carteira CR', 10);
INSERT INTO FI_Tipo_Movimento (ID_Tipo_Movimento, Descr_Tipo_Movimento) VALUES (2, 'Alteração'), (4, 'Baixa Manual');
INSERT INTO FI_Status_Movimento (ID_Status_Movimento, Descr_Status_Movimento) VALUES (1, 'Aberto'), (2, 'Finalizado');
INSERT INTO FI_Tipo_Movimento_Item (ID_Tipo_Movimento_Item, Descr_Tipo_Movimento_Item) VALUES (3, 'Alteração'), (4, 'Baixa CR');
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,
  Data_Inclusao, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor,
  Multa_Saldo, Abatimento_Valor, ID_Empresa_Conta, ID_Conta) VALUES
  (101, 1, 1, 7, 8, '101', '01', '2024-03-01', '2024-03-01', '2024-03-31', 3, 1000, 0, 0, 0, 0, 0, 0, 1, 2),
  (102, 1, 1, 7, NULL, '102', '01', '2024-04-01 08:00:00', '2024-03-30', '2024-04-30', 1, 100, 100, 0, 0, 0, 0, 0, 1, 2),
  (103, 1, 1, 7, NULL, '103', '01', '2024-03-01', '2024-03-01', '2024-04-30', 1, 500, 500, 0, 0, 0, 0, 0, 1, 2),
  (104, 1, 1, 7, NULL, '104', '01', '2024-03-01', '2024-03-01', '2024-04-30', 1, 1000, 1000, 0, 0, 0, 0, 0, 1, 2),
  (105, 1, 1, 7, NULL, '105', '01', '2024-03-01', '2024-03-01', '2024-03-25', 3, 600, 0, 0, 0, 0, 0, 100, 1, 2),
  (106, 1, 1, 7, NULL, '106', '01', '2024-03-01', '2024-03-01', '2024-03-15', 3, 400, 0, 0, 0, 0, 0, 0, 1, 2),
  (107, 2, 1, 8, NULL, '107', '01', '2024-03-01', '2024-03-01', '2024-04-30', 1, 300, 300, 0, 0, 0, 0, 0, 2, 2),
  (108, 1, 1, 9, NULL, '108', '01', '2024-03-01', '2024-03-01', '2024-04-30', 1, 50, 50, 0, 0, 0, 0, 0, 1, 2),
  (109, 1, 1, 10, NULL, '109', '01', '2024-03-01', '2024-03-01', '2024-04-30', 1, 60, 60, 0, 0, 0, 0, 0, 1, 4),
  (110, 1, 4, 7, NULL, '110', '01', '2024-03-01', '2024-03-01', '2024-03-01', 1, 70, 70, 0, 0, 0, 0, 0, 1, 3),
  (111, 1, 5, 7, NULL, '111', '01', '2024-03-01', '2024-03-01', '2024-04-30', 1, 90, 90, 0, 0, 0, 0, 0, 1, 2),
  (113, 1, 1, 9, NULL, '113', '01', '2024-03-01', '2024-03-01', '2024-03-10', 1, 40, 0, 5, 5, 0, 0, 0, 1, 2);
INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Status_Movimento, Data_do_Movimento) VALUES
  (501, 1, 4, 2, '2024-04-01'), (503, 1, 4, 1, '2024-04-01'), (504, 1, 2, 2, '2024-04-02'), (505, 1, 4, 2, '2024-04-05'),
  (506, 1, 4, 2, '2024-03-20');
INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta, Valor_Credito, Valor_Debito) VALUES
  (501, 1, 4, 1, 2, 0, 1000), (503, 1, 4, 1, 2, 0, 500), (504, 1, 3, 1, 2, 200, 0), (505, 1, 4, 1, 2, 0, 500), (506, 1, 4, 1, 2, 0, 400);
INSERT INTO FI_Movimento_Item_Titulo (ID_Movimento, ID_Movimento_Item, ID_Titulo, Titulo_Valor_Pago, Juros_Valor_Pago, Multa_Valor_Pago,
  Abatimento_Valor) VALUES (501, 1, 101, 1000, 0, 0, 0), (503, 1, 103, 500, 0, 0, 0), (504, 1, 104, 0, 0, 0, 0),
  (505, 1, 105, 500, 0, 0, 100), (506, 1, 106, 400, 0, 0, 0);
)";

// Fills the server with kBase and gives the tests a standard set of choices and a compact way to
// read the rows. The window tests further down derive from it and so work on the same titles.
class FinanceiroContabil : public RegistroTeste {
protected:
    // fromUtf8, because the raw string holds accented names.
    FinanceiroContabil() : RegistroTeste(QString::fromUtf8(kBase))
    {
        session.server.grant({QStringLiteral("FI_Relatorio_Financeiro_Contabil")});
        // Both companies must be allowed, or the tests that ask for the group's branches could not
        // see company 2's title 107.
        session.server.allowCompanies({1, 2});
    }

    // The choices each test starts from: receivables of company 1 at 31/03/2024. Species 4 and 5
    // are left out, so the credit notice (110) and the payable (111) stay away unless a test asks
    // for them. No account or third party is listed.
    Escolhas_Financeiro_Contabil receber() const
    {
        Escolhas_Financeiro_Contabil e;
        e.Data_Base = QDate(2024, 3, 31);
        e.Especies = {1, 2, 3, 8};
        e.Empresa_Atual = 1;
        return e;
    }

    // "ID_Titulo:Titulo_Valor/Titulo_Saldo/Abatimento_Valor" of each row, by title.
    QStringList linhas(const QString &sql)
    {
        vx::ClientDataSet cds{QStringLiteral("cdsFI_Titulo")};
        // The report's select leaves the ordering to its caller. Sorting by ID here fixes the row
        // order, so whole lists can be compared.
        Abrir_Tabela(cds, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), sql + QStringLiteral(" Order By A.ID_Titulo"));
        QStringList l;
        for (cds.first(); !cds.eof(); cds.next()) {
            // Two decimal places for every amount, so zero reads "0.00" in the expected strings.
            const auto v = [&cds](const char *f) { return cds.fieldByName(QString::fromLatin1(f))->asDecimal().toString(2); };
            l << QStringLiteral("%1:%2/%3/%4").arg(cds.fieldByName(QStringLiteral("ID_Titulo"))->asString(), v("Titulo_Valor"), v("Titulo_Saldo"),
                                                   v("Abatimento_Valor"));
        }
        return l;
    }
};

} // namespace

// Checks the way back from today's figures to the base date, title by title, over movements dated
// before it, after it, and still open.
TEST_F(FinanceiroContabil, TheTitlesAsTheyStoodAtTheEndOfTheBaseDate)
{
    // 101: balance 0 plus the 1000 paid on 01/04. 103: its payment is in an open movement, so 500
    // stays. 104: 1000 less the 200 credited by the alteration of 02/04. 105: 0 plus 500 paid plus
    // 100 of rebate, the rebate itself going back to 0. 102 was included after the base date and
    // 106 settled before it, so neither appears. 113 has no principal left but is listed for its 5
    // of interest.
    EXPECT_EQ(linhas(Sentenca_Financeiro_Contabil(receber())),
              (QStringList{"101:1000.00/1000.00/0.00", "103:500.00/500.00/0.00", "104:800.00/800.00/0.00", "105:600.00/600.00/0.00",
                           "108:50.00/50.00/0.00", "109:60.00/60.00/0.00", "113:40.00/0.00/0.00"}));
}

TEST_F(FinanceiroContabil, SpeciesAccountsThirdPartiesAndCompanies)
{
    // The root 44555666 is shared by third party 8, Beta Sul, whose CNPJ ends in 0002-62; this is
    // what the branch cases turn on.
    const Terceiro_da_Lista beta{QStringLiteral("Beta S.A."), QStringLiteral("J"), QStringLiteral("44555666000181")};
    // Ana's CPF shares its first eight digits with Bruno's. Matching a person by root, as for a
    // company, would wrongly bring Bruno's title 109.
    const Terceiro_da_Lista ana{QStringLiteral("Ana Souza"), QStringLiteral("F"), QStringLiteral("12345678901")};
    // Each case changes one aspect of the standard choices through mudar and names the IDs
    // expected, in ascending order.
    struct Caso {
        const char *descricao;
        std::function<void(Escolhas_Financeiro_Contabil &)> mudar;
        QStringList titulos;
    };
    // The payables case takes its species from the function that reads the ticked boxes. With all
    // four ticked that gives 5, 6, 4 and 8, hence the credit notice 110 as well as the payable
    // 111.
    const Caso casos[] = {
        {"the group's companies", [](auto &e) { e.Todas_as_Filiais = true; }, {"101", "103", "104", "105", "107", "108", "109", "113"}},
        {"credit notices alone", [](auto &e) { e.Especies = {4}; }, {"110"}},
        {"payables", [](auto &e) { e.Especies = Especies_Financeiro_Contabil(false, {true, true, true, true}); }, {"110", "111"}},
        {"accounts left out: both pairs must differ", [](auto &e) {
             // Leaving out 1/2 and 1/3 keeps just title 109, on account 1/4. A title must differ
             // from both pairs: joined by Or, the conditions would let every title through, since
             // each differs from at least one.
             e.Especies = {1, 4};
             e.Contas = {{1, 2}, {1, 3}};
         }, {"109"}},
        {"only the accounts listed", [](auto &e) {
             // The same list read the other way round: account 1/3 holds the credit notice 110
             // alone.
             e.Especies = {1, 4};
             e.Contas_Nao_Impressas = false;
             e.Contas = {{1, 3}};
         }, {"110"}},
        {"include mode without accounts: every account", [](auto &e) {
             // An empty list in this mode means no filter by account, not an empty report.
             e.Especies = {1, 4};
             e.Contas_Nao_Impressas = false;
         }, {"101", "103", "104", "105", "108", "109", "110", "113"}},
        {"a company with its branches", [&](auto &e) {
             // Title 107 belongs to third party 8 in company 2. It comes in through the shared
             // CNPJ root, and needs the group's companies to be included as well.
             e.Todas_as_Filiais = true;
             e.Terceiros = {beta};
         }, {"101", "103", "104", "105", "107"}},
        {"a company's own CNPJ only", [&](auto &e) {
             // Compared by the whole CNPJ, third party 8 drops out and 107 with it, although its
             // company is still included.
             e.Todas_as_Filiais = true;
             e.Terceiros = {beta};
             e.Filiais_dos_Terceiros = false;
         }, {"101", "103", "104", "105"}},
        {"a person is only his CPF", [&](auto &e) { e.Terceiros = {ana}; }, {"108", "113"}},
        {"not the titles with only interest open", [](auto &e) { e.Nao_Listar_Somente_Juros_Multas = true; },
         {"101", "103", "104", "105", "108", "109"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        // Fresh choices for each case, so no change carries over to the next.
        Escolhas_Financeiro_Contabil e = receber();
        c.mudar(e);
        QStringList titulos;
        // Keeps what stands before the first colon, the ID; the amounts are checked in the test
        // above.
        for (const QString &l : linhas(Sentenca_Financeiro_Contabil(e)))
            titulos << l.section(QLatin1Char(':'), 0, 0);
        EXPECT_EQ(titulos, c.titulos);
    }
}

// Runs both selects on the same choices: the detailed one for its names and numbers, then the
// synthetic one, which is built around the detailed select's text and sums its rows.
TEST_F(FinanceiroContabil, TheCollectionThirdPartyAndTheSyntheticSums)
{
    vx::ClientDataSet cds{QStringLiteral("cdsFI_Titulo")};
    Abrir_Tabela(cds, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), Sentenca_Financeiro_Contabil(receber()) + QStringLiteral(" Order By A.ID_Titulo"));
    // The first two rows are titles 101, collected by Beta Sul, and 103, without a collection
    // third party. The empty name shows that such titles are kept, not lost in the join.
    EXPECT_EQ(coluna(cds, QStringLiteral("Nome_Fantasia_Terceiro_Cobranca")).mid(0, 2), (QStringList{"Beta Sul", ""}));
    EXPECT_EQ(coluna(cds, QStringLiteral("Numero_Titulo")).first(), QStringLiteral("101/01"));
    vx::ClientDataSet sintetico{QStringLiteral("cdsFI_Relatorio_Financeiro_Contabil_Sintetico")};
    Abrir_Tabela(sintetico, QStringLiteral("SFI"), QStringLiteral("dspFI_Titulo"), Sentenca_Financeiro_Contabil_Sintetico(Sentenca_Financeiro_Contabil(receber())));
    // Largest balance first: 7 has 1000 + 500 + 800 + 600 = 2900, 10 has 60, and 9 has 50 because
    // title 113's principal is zero. Sorting by ID would have put 9 before 10.
    EXPECT_EQ(coluna(sintetico, QStringLiteral("ID_Terceiro")), (QStringList{"7", "10", "9"}));
    EXPECT_EQ(coluna(sintetico, QStringLiteral("Titulo_Saldo")), (QStringList{"2900", "60", "50"}));
}

// Needs neither server nor window: a list of ticks goes in, a list of species comes out.
TEST(FinanceiroContabilEspecies, TheTickedBoxesInTheReportsOrder)
{
    struct Caso {
        bool receber;
        QList<bool> marcadas;
        QList<int> especies;
    };
    // A tick's position gives its species, and the positions differ between the two sides: the
    // third box means 3 among the receivables and 4 among the payables. Ticking the first and
    // fourth receivables gives 1 and 8. No tick gives an empty list, which the window refuses.
    const Caso casos[] = {
        {true, {true, true, true, true, true}, {1, 2, 3, 8, 4}},
        {true, {true, false, false, true, false}, {1, 8}},
        {false, {true, true, true, true}, {5, 6, 4, 8}},
        {false, {false, false, false, false}, {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Especies_Financeiro_Contabil(c.receber, c.marcadas), c.especies);
}

TEST(FinanceiroContabilTotais, SaldoTotalPerCompanyAndThirdParty_WhereverItsRowsLie)
{
    // Third party 7 in companies 1 and 2, its rows in two runs of company 1.
    QList<Titulo_Financeiro_Contabil> t = {{1, 7, vx::Decimal::fromString(u"100.10"), {}}, {1, 8, vx::Decimal::fromString(u"5"), {}},
                                           {1, 7, vx::Decimal::fromString(u"0.20"), {}},   {2, 7, vx::Decimal::fromString(u"1000"), {}}};
    // Writes the group's total into each of its rows, in place and without reordering. Company 1's
    // third party 7 gets 100.10 + 0.20 = 100.30 on both its rows although another third party lies
    // between them; the 1000 in company 2 is kept apart.
    Totalizar_por_Empresa_e_Terceiro(t);
    EXPECT_EQ(t[0].Saldo_Total, vx::Decimal::fromString(u"100.30"));
    EXPECT_EQ(t[2].Saldo_Total, vx::Decimal::fromString(u"100.30"));
    EXPECT_EQ(t[1].Saldo_Total, vx::Decimal::fromString(u"5"));
    EXPECT_EQ(t[3].Saldo_Total, vx::Decimal::fromString(u"1000"));
}

namespace {

// Adds the report window to the server data of the base fixture.
class JanelaFinanceiroContabil : public FinanceiroContabil {
protected:
    std::unique_ptr<TfrmFI_Relatorio_Financeiro_Contabil> janela()
    {
        auto w = abrir<TfrmFI_Relatorio_Financeiro_Contabil>();
        // Starts the tests from company 1 alone; those that want the branches tick the box
        // themselves.
        w->cbTodas_as_Filiais->setChecked(false);
        return w;
    }
    // Fills the two fields the window asks for first, the base date and the kind of report. It
    // hides the base class's receber(), which returns choices for the select instead.
    void receber(TfrmFI_Relatorio_Financeiro_Contabil &w)
    {
        w.edtData_Base->setDate(QDate(2024, 3, 31));
        escolher(w.cbTitulos_em_Aberto, QStringLiteral("Contas à Receber"));
    }
};

} // namespace

// Corrects one field after each refusal and clicks again, so the next message shows which check
// comes next. The order of these steps is therefore part of what is tested.
TEST_F(JanelaFinanceiroContabil, ValidationInOrder_AndSyntheticClearsGroupingAndOrdering)
{
    auto w = janela();
    // The message is announced before the click and verified after it, so a missing or different
    // refusal fails at its own step.
    const auto recusa = [&](const char *texto) {
        messages.expect(Information, QString::fromUtf8(texto));
        click(w->btnImprimir);
        messages.verify();
    };
    recusa("Deve ser informado a Data Base para emissão do relatório!");
    w->edtData_Base->setDate(QDate(2024, 3, 31));
    recusa("Necessário informar o Tipo de Relatório!");
    escolher(w->cbTitulos_em_Aberto, QStringLiteral("Contas à Receber"));
    // isHidden() asks about the box's own state, whatever its parents' visibility.
    EXPECT_FALSE(w->grboxContas_a_Receber->isHidden());
    EXPECT_TRUE(w->grboxContas_a_Pagar->isHidden());
    recusa("Necessário selecionar o Tipo de Agrupamento!");
    // click(), not setChecked(): it acts as the user would and emits clicked. Grouping by third
    // party makes ordering by third party pointless, so that choice is disabled, while ordering by
    // pending value becomes available.
    w->rbAgrupar_Terceiro->click();
    EXPECT_FALSE(w->rbOrdenar_Terceiro->isEnabled());
    EXPECT_TRUE(w->cbOrdenar_por_Valor_Pendente->isEnabled());
    recusa("Necessário selecionar o Tipo de Ordenação!");
    w->rbOrdenar_Vencimento->click();
    // No species ticked: refused before any select.
    for (QCheckBox *c : {w->cbDuplicatas_Contas_Receber, w->cbCheques_Contas_Receber, w->cbDUT_Contas_Receber, w->cbAviso_Debito_CR})
        c->setChecked(false);
    recusa("Necessário Informar o Tipo de Título à Receber");
    w->cbDuplicatas_Contas_Receber->setChecked(true);
    // The synthetic report has one row per third party, so it hides the grouping and clears both
    // choices made above.
    w->cbRelatorio_Sintetico->click();
    EXPECT_TRUE(w->gbAgrupamento->isHidden());
    EXPECT_FALSE(w->rbAgrupar_Terceiro->isChecked());
    EXPECT_FALSE(w->rbOrdenar_Vencimento->isChecked());
    // Passes without a grouping or an ordering, both of which were demanded a moment ago: the
    // synthetic report is exempt from those two checks.
    EXPECT_TRUE(w->Validar_Parametros());
    // Switches the account list from accounts left out to accounts included; the tab's caption has
    // to follow, since the same list now means the opposite.
    w->cbSelecionar_Contas_que_nao_serao_impressas->click();
    EXPECT_EQ(w->pcListas->tabText(0), QStringLiteral("Contas que serão impressas"));
}

// Follows the pending value box as groupings and orderings change: off when grouped by emission,
// on again once the order is by third party, off and cleared when grouped by account.
TEST_F(JanelaFinanceiroContabil, TheGroupingsEnableThePendingOrder)
{
    auto w = janela();
    w->rbAgrupar_Emissao->click();
    EXPECT_FALSE(w->rbOrdenar_Emissao->isEnabled());
    EXPECT_FALSE(w->cbOrdenar_por_Valor_Pendente->isEnabled());
    w->rbOrdenar_Terceiro->click();
    EXPECT_TRUE(w->cbOrdenar_por_Valor_Pendente->isEnabled());
    w->cbOrdenar_por_Valor_Pendente->setChecked(true);
    w->rbAgrupar_Contas->click();
    EXPECT_FALSE(w->cbOrdenar_por_Valor_Pendente->isEnabled());
    // Disabling is not enough: a tick left in a disabled box could still be read as a choice.
    EXPECT_FALSE(w->cbOrdenar_por_Valor_Pendente->isChecked());
    for (QRadioButton *o : {w->rbOrdenar_Emissao, w->rbOrdenar_Vencimento, w->rbOrdenar_Terceiro})
        EXPECT_TRUE(o->isEnabled());
}

// Prints through the preview and reads the texts of the pages by the name of the control that drew
// them, so each list holds that control's values from top to bottom.
TEST_F(JanelaFinanceiroContabil, TheAnalyticListItsGroupsAndTotals)
{
    auto w = janela();
    receber(*w);
    w->rbAgrupar_Terceiro->click();
    w->rbOrdenar_Vencimento->click();
    const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlTitulo_Relatorio")).first(), QStringLiteral("Relação Contábil de Títulos à Receber"));
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("edtCampo_para_Agrupamento")), (QStringList{"Ana", "Beta", "Bruno"}));
    // By due date within each group: Ana's 113 (10/03) before 108 (30/04), then Beta's 105
    // (25/03), 101 (31/03), 103 and 104 (both 30/04), then Bruno's 109.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbNumero_Titulo")),
              (QStringList{"113/01", "108/01", "105/01", "101/01", "103/01", "104/01", "109/01"}));
    // Positions 2 and 3 are titles 105 and 101; the blank must keep its place, or "Beta Sul" would
    // move to the wrong title.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbNome_Fantasia_Terceiro_Cobranca")).mid(2, 2), (QStringList{"", "Beta Sul"}));
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlAgrupamento_Titulo_Saldo")), (QStringList{"50,00", "2.900,00", "60,00"}));
    // 50 + 2.900 + 60.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlEmpresa_Titulo_Saldo")), QStringList{"3.010,00"});
    // The values exceed the balances by 40,00: title 113 keeps its value of 40 though its
    // principal is paid.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlGeral_Titulo_Valor")), QStringList{"3.050,00"});
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlData_Base")).first(), QStringLiteral("Data Base: 31/03/2024"));
}

// Title 107 is moved to third party 7, so the same third party now owes in both companies. This
// would expose a total kept by third party alone.
TEST_F(JanelaFinanceiroContabil, PendingOrder_EachCompanysThirdPartiesByTheirOwnTotal)
{
    // Beta's branch (8) in company 2 shares the root; its 300,00 stays company 2's.
    session.server.exec(QStringLiteral("UPDATE FI_Titulo SET ID_Terceiro = 7 WHERE ID_Titulo = 107;"));
    auto w = janela();
    receber(*w);
    w->cbTodas_as_Filiais->setChecked(true);
    w->rbAgrupar_Terceiro->click();
    w->rbOrdenar_Vencimento->click();
    w->cbOrdenar_por_Valor_Pendente->setChecked(true);
    const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
    // Company 1 comes first, its third parties by falling balance; Beta appears again under
    // company 2. The two balances of 2.900,00 and 300,00 are not merged into 3.200,00.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("edtCampo_para_Agrupamento")), (QStringList{"Beta", "Bruno", "Ana", "Beta"}));
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlAgrupamento_Titulo_Saldo")), (QStringList{"2.900,00", "60,00", "50,00", "300,00"}));
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlEmpresa_Titulo_Saldo")), (QStringList{"3.010,00", "300,00"}));
}

// Prints the synthetic report for the group, then uses the same window to get the empty answer
// from both kinds of report.
TEST_F(JanelaFinanceiroContabil, TheSyntheticList_AndNoRows)
{
    auto w = janela();
    receber(*w);
    w->cbTodas_as_Filiais->setChecked(true);
    w->cbRelatorio_Sintetico->click();
    const vx::report::PageModel paginas = Paginas_da_Previa(w->btnImprimir);
    // With the branches included, the heading carries the group's name instead of a company's.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("lblRazao_Social_Empresa")), QStringList{"Grupo Alfa"});
    // Beta and Beta Sul stay on separate rows despite their common CNPJ root: the sums go by third
    // party, largest first.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbNome_Fantasia")), (QStringList{"Beta", "Beta Sul", "Bruno", "Ana"}));
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrdbTitulo_Saldo")), (QStringList{"2.900,00", "300,00", "60,00", "50,00"}));
    // 2.900 + 300 + 60 + 50.
    EXPECT_EQ(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlGeral_Titulo_Saldo")), QStringList{"3.310,00"});
    EXPECT_TRUE(Textos_das_Paginas(paginas.pages(), QStringLiteral("qrlImpresso_por")).first().startsWith(QStringLiteral("Impresso por : ")));
    // Earlier than every title's inclusion, so the select runs and finds nothing.
    w->edtData_Base->setDate(QDate(2020, 1, 1));
    messages.expect(Information, QStringLiteral("Não existem informações a serem impressas com os parâmetros informados"));
    click(w->btnImprimir);
    messages.verify();
    // Back to the detailed report, where a grouping and an ordering are required again before the
    // select is reached. Its message for no rows is worded differently from the synthetic one's,
    // so the two texts must not be shared.
    w->cbRelatorio_Sintetico->click();
    w->rbAgrupar_Contas->click();
    w->rbOrdenar_Emissao->click();
    messages.expect(Information, QStringLiteral("Não existem informações a serem impressas com estes parâmetros"));
    click(w->btnImprimir);
    messages.verify();
}
