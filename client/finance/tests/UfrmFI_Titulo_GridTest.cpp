// The titles of a third party by position: a company's registration with its branches takes
// every CNPJ of the same root, a person only his own; each open position needs something open
// (nulls as 0); the open credit notices from a date; the totals per company group; the double
// click opens the title only for behaviour 67.

#include "client/finance/UfrmFI_Titulo_Grid.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBGrid.h"

using namespace vx::test;

namespace {

// Companies 1 and 2 of "Grupo Alfa". Forjaria (7, company 1) and its branch (8, company 2) share
// the CNPJ root 11222333; Ana (9) and Bruno (10) are people whose CPFs share eight digits.
// Today is 05/03/2024.
const char *const kGrade = R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Alfa');
INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, CNPJ_CPF, Tipo_de_Pessoa) VALUES
  (7, 1, 'Forjaria Alfa Ltda', 'Forjaria', '11222333000181', 'J'), (8, 2, 'Forjaria Alfa Ltda', 'Forjaria', '11222333000262', 'J'),
  (9, 1, 'Ana Souza', 'Ana', '12345678901', 'F'), (10, 1, 'Bruno Souza', 'Bruno', '12345678999', 'F');
INSERT INTO FI_Especie_Titulo (ID_Especie_Titulo, Descr_Especie_Titulo) VALUES (1, 'Duplicatas a Receber'), (4, 'Avisos de Crédito');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (10, 'Carteira CR');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo) VALUES (1, 2, 'Carteira - Contas a Receber', 10),
  (2, 2, 'Carteira - Contas a Receber', 10);
INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, FI_Numero_Titulo, FI_Parcela_Titulo, Numero_Documento,
  Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo, Multa_Valor, Multa_Saldo,
  ID_Empresa_Conta, ID_Conta) VALUES
  (20, 1, 1, 7, '00000020', '01', 20, '2024-02-01', '2024-04-01', 1, 100, 100, NULL, NULL, NULL, NULL, 1, 2),
  (21, 2, 1, 8, '00000021', '01', 21, '2024-02-01', '2024-04-10', 1, 50.5, 50.5, 5, 5, 0, 0, 2, 2),
  (22, 1, 1, 7, '00000022', '01', 22, '2024-01-01', '2024-02-01', 1, 80, 0, 0, 0, 2, 2, 1, 2),
  (23, 1, 1, 7, '00000023', '01', 23, '2024-01-01', '2024-02-01', 1, 80, 0, NULL, NULL, NULL, NULL, 1, 2),
  (24, 1, 1, 7, '00000024', '01', 24, '2024-01-01', '2024-02-01', 3, 70, 0, 0, 0, 0, 0, 1, 2),
  (25, 1, 1, 9, '00000025', '01', 25, '2024-02-01', '2024-04-01', 1, 10, 10, 0, 0, 0, 0, 1, 2),
  (26, 1, 1, 10, '00000026', '01', 26, '2024-02-01', '2024-04-01', 1, 10, 10, 0, 0, 0, 0, 1, 2),
  (30, 1, 4, 7, '00000030', '01', 30, '2012-12-31', '2012-12-31', 1, 10, 10, 0, 0, 0, 0, 1, 2),
  (31, 1, 4, 7, '00000031', '01', 31, '2013-01-02', '2013-01-02', 1, 10, 10, 0, 0, 0, 0, 1, 2),
  (32, 1, 4, 7, '00000032', '01', 32, '2014-01-02', '2014-01-02', 3, 10, 0, 0, 0, 0, 0, 1, 2),
  (33, 1, 4, 7, '00000033', '01', 33, '2014-01-02', '2014-01-02', 1, 10, 0, 0, 0, 0, 0, 1, 2);
)";

// One row of input for a grid window and the titles it must show. grade() turns the fields into
// window properties; descricao only names the row in a failure trace, and esperados is compared by
// the test, not by grade().
struct Caso_Grid {
    const char *descricao;
    const char *especies;
    int terceiro;
    // filiais widens the companies searched and ramos the registrations of the third party. They
    // are independent: title 21 (company 2, registration 8) shows only when both are true.
    bool filiais, ramos;
    const char *posicao; // the flag set, or empty
    QDate desde;
    // The expected ID_Titulo values in dataset order, joined by commas without spaces, so a change
    // in the grid's sort order fails the comparison too.
    const char *esperados;
};

// Gives each test the same titles, rights and clock. Tests describe the window they want as a
// Caso_Grid and leave its creation to grade(), which hands back ownership, so the window closes
// when the pointer goes out of scope.
class GradeTitulos : public RegistroTeste {
protected:
    GradeTitulos() : RegistroTeste(QString::fromUtf8(kGrade))
    {
        // The right and both companies are given before a window exists. Company 2 has to be
        // allowed here, or the rows that expect title 21 would test the user's access instead of
        // the filter.
        session.server.grant({QStringLiteral("FI_Titulo")});
        session.server.allowCompanies({1, 2});
    }

    std::unique_ptr<TfrmFI_Titulo_Grid> grade(const Caso_Grid &c)
    {
        // The properties are all set before showWindow(), so the window is shown with its whole
        // selection in place.
        auto w = std::make_unique<TfrmFI_Titulo_Grid>(&session.main());
        w->setProperty("ID_Especies_Titulo", QString::fromLatin1(c.especies));
        w->setProperty("ID_Terceiro_Selecionado", c.terceiro);
        w->setProperty("Todas_as_Filiais", c.filiais);
        w->setProperty("Trazer_Todas_Filiais_Terceiro_Selecionado", c.ramos);
        // Looks at the first character, so "" sets no position flag at all. The pointer itself
        // must not be null.
        if (*c.posicao)
            w->setProperty(c.posicao, true);
        // A row that gives {} holds an invalid QDate, and the property is then left unset instead
        // of receiving an empty date.
        if (c.desde.isValid())
            w->setProperty("Data_Inicial_para_Consulta", c.desde);
        showWindow(w.get());
        return w;
    }

    // Fixes "today" between the due dates of the fixture: titles 20, 21, 25 and 26 fall due in
    // April and are still to come, while 22 fell due on 01/02/2024 and is overdue whenever the
    // tests run.
    FixedClock relogio{QDateTime(QDate(2024, 3, 5), QTime(10, 0))};
    Modals modals;
};

} // namespace

TEST_F(GradeTitulos, ThePositionTheThirdPartyAndTheCompanies)
{
    // Neighbouring titles show what each row excludes. Overdue finds 22 because its fine of 2 is
    // open, but not 23, whose title balance is 0 and other balances are null. The credit notices
    // leave out 30 (a day too early), 32 (status 3) and 33 (no balance). Ana's row leaves out 26,
    // although Bruno's CPF begins with the same eight digits.
    const Caso_Grid casos[] = {
        {"company with branches, all offices", "1", 7, true, true, "Posicao_Atual_Titulos_a_Receber_a_Vencer", {}, "20,21"},
        {"only the registration chosen", "1", 7, true, false, "Posicao_Atual_Titulos_a_Receber_a_Vencer", {}, "20"},
        {"the current company only", "1", 7, false, true, "Posicao_Atual_Titulos_a_Receber_a_Vencer", {}, "20"},
        {"overdue with only a fine open", "1", 7, false, false, "Posicao_Atual_Titulos_a_Receber_em_Atraso", {}, "22"},
        {"liquidated", "1", 7, false, false, "Posicao_Atual_Titulos_a_Receber_Liquidados", {}, "24"},
        {"a person is only himself", "1", 9, false, true, "Posicao_Atual_Titulos_a_Receber_a_Vencer", {}, "25"},
        {"open credit notices from 2013", "4", 7, false, false, "", QDate(2013, 1, 1), "31"},
        {"a species list that is no list", "1) or (1=1", 7, false, false, "", {}, ""},
    };
    for (const Caso_Grid &c : casos) {
        SCOPED_TRACE(c.descricao);
        // A new window for each row, so no property of the previous row can linger.
        auto w = grade(c);
        EXPECT_EQ(coluna(w->cdsFI_Titulo_Grid, QStringLiteral("ID_Titulo")).join(QLatin1Char(',')), QString::fromLatin1(c.esperados));
    }
}

TEST_F(GradeTitulos, TotalsPerCompanyGroup_AndTheNumberWithItsParcel)
{
    // The same selection as the first row of the table above, titles 20 and 21. The description
    // and the expected ids stay blank because grade() reads neither.
    auto w = grade({"", "1", 7, true, true, "Posicao_Atual_Titulos_a_Receber_a_Vencer", {}, ""});
    EXPECT_EQ(coluna(w->cdsFI_Titulo_Grid, QStringLiteral("Numero_Titulo")), (QStringList{QStringLiteral("00000020/01"), QStringLiteral("00000021/01")}));
    // Companies 1 and 2 belong to one group, so their titles add up to a single line. The
    // assertion stops the test before row 0 is read from a grid without rows.
    ASSERT_EQ(w->cdsFI_Titulo_Grid_Totais.recordCount(), 1);
    EXPECT_EQ(w->DBGrid1->textAt(0, QStringLiteral("Descricao_Empresa_Grupo")), QStringLiteral("Grupo Alfa"));
    // 100 of title 20 plus 50.5 of title 21, read through the grid so that the decimal comma and
    // the two places are checked as well.
    EXPECT_EQ(w->DBGrid1->textAt(0, QStringLiteral("Total_Titulo_Valor")), QStringLiteral("150,50"));
    // Title 20 has null interest and title 21 has 5: the null must count as 0 and not turn the sum
    // into null.
    EXPECT_EQ(w->DBGrid1->textAt(0, QStringLiteral("Total_Juros_Saldo")), QStringLiteral("5,00"));
}

TEST_F(GradeTitulos, DoubleClick_OpensTheTitleOnlyWithBehaviour67)
{
    JanelaSubstituta titulo(QStringLiteral("TfrmFI_Titulo"));
    // This selection yields title 22 alone, so index (0, 0) in both halves of the test is that
    // title.
    const Caso_Grid caso{"", "1", 7, false, false, "Posicao_Atual_Titulos_a_Receber_em_Atraso", {}, ""};
    {
        auto w = grade(caso);
        // No window expected: an unexpected one fails the test.
        doubleClick(w->dbgTitulo_Grid, w->dbgTitulo_Grid->model()->index(0, 0));
    }
    // Permits behaviour 67 to entity 1 in company 1. The first window is already gone, and the one
    // below is created with the permission in place.
    session.server.exec(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                       " VALUES (1, 1, 67, 'S');"));
    auto w = grade(caso);
    // Registered before the double click because the handler runs while the title window is open,
    // inside doubleClick().
    modals.expect("TfrmFI_Titulo", [](QWidget &t) { EXPECT_EQ(t.property("ID_Titulo").toInt(), 22); });
    doubleClick(w->dbgTitulo_Grid, w->dbgTitulo_Grid->model()->index(0, 0));
    modals.verify();
}
