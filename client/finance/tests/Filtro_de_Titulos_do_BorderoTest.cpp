// The title selection of a remittance batch, over the demo's batches: 90701 (collection, account
// 51, its three titles in it) and 90702 (payments of Usina Norte, account 52): the previous
// business day over a weekend and a financial holiday of company 5, the due-date margins, the
// list's select, and the checks of the chosen titles before the include command.

#include "client/finance/Filtro_de_Titulos_do_Bordero.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/tests/RegistroTeste.h"

#include "tests/support/Fixtures.h"

using namespace vx::test;

namespace {

// The values go by position, so moving a member of the struct would shift them. Batch 90701 is on
// account 51 and 90702 on account 52; the last number is the one the payments list test changes, 5
// for slips and 6 for utility bills.
const Bordero_do_Filtro kCobranca{90701, 1, 1, 51, 1};
const Bordero_do_Filtro kPagamentos{90702, 5, 1, 52, 5};

class Filtro_Bordero : public RegistroTeste {
protected:
    // No script is given to the base; the demo data loaded here are what the tests then change
    // with their own updates.
    Filtro_Bordero() : RegistroTeste(QString()) { session.loadDemo(); }

    // How many of the bank demo's titles (90701-90706) the select lists, run as the
    // window runs it (the other demo areas' titles on the same accounts are not counted).
    QString listados(const Bordero_do_Filtro &b, const Filtros_do_Bordero &f)
    {
        // The select is wrapped as a derived table, so it has to stand as a subquery and expose
        // ID_Titulo. The count comes back as text, which is why the tests compare with "0" or "3".
        return Select_Generico_Valor_SFI(
            QStringLiteral("Select Count(*) From (%1) Q Where Q.ID_Titulo Between 90701 And 90706").arg(Sentenca_dos_Titulos_do_Bordero(b, f)));
    }
    Titulo_Escolhido titulo(int id, const char *valor, const char *carteira = "N")
    {
        // Number and instalment are read from the title's row, while value and portfolio flag are
        // the caller's. A test can therefore try a value at the edge of a limit without changing
        // the stored title.
        return {id, servidor(QStringLiteral("Select FI_Numero_Titulo From FI_Titulo Where ID_Titulo = %1").arg(id)),
                servidor(QStringLiteral("Select FI_Parcela_Titulo From FI_Titulo Where ID_Titulo = %1").arg(id)), vx::Decimal::fromString(QString::fromLatin1(valor)),
                QString::fromLatin1(carteira)};
    }
};

} // namespace

TEST_F(Filtro_Bordero, PreviousBusinessDay_OverTheWeekendAndCompany5sFinancialHolidays)
{
    // 11 March 2024 is a Monday. The clock is a named object, so it lasts to the end of the test
    // and covers every call below.
    FixedClock segunda(QDateTime(QDate(2024, 3, 11), QTime(10, 0)));
    // Sunday and Saturday are skipped to reach Friday the 8th, and the time of day, 10:00, is
    // kept.
    EXPECT_EQ(Retornar_Dia_Util_Anterior(), QDateTime(QDate(2024, 3, 8), QTime(10, 0)));
    // The margin for payments is the distance back to the previous business day, here 3 days. The
    // date exactly at the margin, the 8th, is refused and the 9th is the first one accepted.
    EXPECT_EQ(Verificar_Vencimento_Inicial(kPagamentos.ID_Bordero, QDate(2024, 3, 8)), QStringLiteral("Título a ser filtrado não pode estar a 3 dias da Data atual!"));
    EXPECT_EQ(Verificar_Vencimento_Inicial(kPagamentos.ID_Bordero, QDate(2024, 3, 9)), QString());

    // Makes that Friday a holiday that counts in finance and applies to company 5.
    session.server.exec(QStringLiteral("INSERT INTO PG_Feriado (Feriado_Data, Feriado_Descricao, Feriado_Aplicado_no_Financeiro) VALUES ('2024-03-08 00:00:00', 'Feriado', 'S');"
                                       "INSERT INTO PG_Feriado_Empresa (ID_Empresa, Feriado_Data, Feriado_Aplicado_na_Empresa) VALUES (5, '2024-03-08 00:00:00', 'S');"));
    EXPECT_EQ(Retornar_Dia_Util_Anterior(), QDateTime(QDate(2024, 3, 7), QTime(10, 0))) << "company 5's calendar, company 1 current";
    // From Monday the 11th back to Thursday the 7th is 4 days; the negative sign marks a margin
    // before today, unlike the positive one of a collection batch.
    EXPECT_EQ(Retornar_Dias_Minimos_Vencimento(kPagamentos.ID_Bordero), -4);
}

TEST_F(Filtro_Bordero, MinimumDays_TheDayNDaysAheadRefusedWhileTyped)
{
    // 10 March 2024 is a Sunday. The days ahead are counted on the calendar from it: 10 plus 5
    // gives the 15th.
    FixedClock domingo(QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
    session.server.exec(QStringLiteral("UPDATE FI_Parametro SET Dias_Minimos_para_Bordero = 5 WHERE ID_Empresa = 1;"));
    EXPECT_EQ(Retornar_Dias_Minimos_Vencimento(kCobranca.ID_Bordero), 5);
    // The comparison includes the limit: the 15th, exactly 5 days ahead, is still refused, and the
    // 16th is the first date to pass.
    EXPECT_EQ(Verificar_Vencimento_Inicial(kCobranca.ID_Bordero, QDate(2024, 3, 15)), QStringLiteral("Título a ser filtrado não pode estar a menos de 5 dias do vencimento!"));
    EXPECT_EQ(Verificar_Vencimento_Inicial(kCobranca.ID_Bordero, QDate(2024, 3, 16)), QString());
}

TEST_F(Filtro_Bordero, List_TitlesOfABatchAwaitingSendingLeftOut_ThoseOfARemittedOneListed)
{
    // A fixed date keeps the counts from depending on the day the tests run.
    FixedClock clock(QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
    Filtros_do_Bordero todos;
    // Switched off so that this filter takes no title out of the counts; each step below then
    // changes what is meant to explain its result.
    todos.Sem_Titulos_em_Carteira = false;
    // The batch is marked as remitted first, so the zero that follows comes from the account's
    // group and not from titles held by an unsent batch.
    session.server.exec(QStringLiteral("UPDATE FI_Bordero SET ID_Status_Bordero = 2 WHERE ID_Bordero = 90701;"));
    EXPECT_EQ(listados(kCobranca, todos), QStringLiteral("0")) << "account 51 is of group 4";
    // Now the group allows the titles and the batch holds them again, which leaves its status 1 as
    // the reason for the zero.
    session.server.exec(QStringLiteral("UPDATE FI_Conta SET ID_Conta_Grupo = 1 WHERE ID_Conta = 51;"
                                       "UPDATE FI_Bordero SET ID_Status_Bordero = 1 WHERE ID_Bordero = 90701;"));
    EXPECT_EQ(listados(kCobranca, todos), QStringLiteral("0")) << "the collection titles are in batch 90701, awaiting sending";
    session.server.exec(QStringLiteral("UPDATE FI_Bordero SET ID_Status_Bordero = 2 WHERE ID_Bordero = 90701;"));
    EXPECT_EQ(listados(kCobranca, todos), QStringLiteral("3"));
    // A copy of the open filter, so number and instalment are the only conditions added. Both are
    // given with their leading zeros, as stored.
    Filtros_do_Bordero numero = todos;
    numero.Numero_Titulo = QStringLiteral("00009702");
    numero.Parcela = QStringLiteral("01");
    EXPECT_EQ(listados(kCobranca, numero), QStringLiteral("1"));
    Filtros_do_Bordero municipio = todos;
    municipio.ID_Pais = 55;
    municipio.Codigo_Estado = 35;
    // Left as it is, the apostrophe would end the SQL text early. Doubled, it gives a valid select
    // that matches none of the three titles.
    municipio.Municipio = QStringLiteral("D'Ávila");
    EXPECT_EQ(listados(kCobranca, municipio), QStringLiteral("0")) << "a quote in the text: a valid select";
    session.server.exec(QStringLiteral("UPDATE FI_Conta SET ID_Conta_Grupo = 2 WHERE ID_Conta = 51;"));
    EXPECT_EQ(listados(kCobranca, todos), QStringLiteral("0")) << "an account of group 2";
    // Puts the group back to 1 before marking one title, so the drop from 3 to 2 is due to that
    // mark alone.
    session.server.exec(QStringLiteral("UPDATE FI_Conta SET ID_Conta_Grupo = 1 WHERE ID_Conta = 51;"
                                       "UPDATE FI_Titulo SET Nao_Transferir_para_Banco = 'S' WHERE ID_Titulo = 90701;"));
    EXPECT_EQ(listados(kCobranca, todos), QStringLiteral("2")) << "a title kept from the bank";
}

TEST_F(Filtro_Bordero, Include_PortfolioThirdPartyRefused_TheOthersSentInOneCommand)
{
    // Title 90702 carries the portfolio flag "S" and is refused by itself: its message is added
    // and the check goes on to 90703.
    const Inclusao_de_Titulos r = Verificar_Titulos_Escolhidos(kCobranca, 1, {titulo(90701, "1500.00"), titulo(90702, "800.00", "S"), titulo(90703, "700.00")});
    EXPECT_EQ(r.Mensagens, (QStringList{QStringLiteral("Segundo parâmetro no Terceiro, o título 00009702/01 deve permanecer em Carteira!")}));
    // The accepted ids go together in one command, separated by a comma and a space and in the
    // order chosen. The text is compared whole, so a change in tag or spacing shows here.
    EXPECT_EQ(r.Comando, QStringLiteral("<inserir_fi_bordero_item><id_empresa>1</id_empresa><id_bordero>90701</id_bordero><id_dos_titulos>90701, 90703"
                                        "</id_dos_titulos></inserir_fi_bordero_item>"));
    // With no title accepted the command is empty, which tells the caller that there is nothing to
    // send.
    EXPECT_TRUE(Verificar_Titulos_Escolhidos(kCobranca, 1, {titulo(90702, "800.00", "S")}).Comando.isEmpty()) << "nothing accepted, nothing sent";
}

TEST_F(Filtro_Bordero, Include_ThePaymentLimitWithItsCents_TheHighestValueAllowedNamed)
{
    struct Caso {
        const char *limite, *valor;
        const char *mensagem; // empty: accepted
    };
    // The limit itself is refused and one cent below it passes, so the message names the limit
    // less 0.01: 500.00 gives 499,99. The 500.50 rows show that the limit's cents count; cut to
    // 500, it would refuse 500.49.
    const Caso casos[] = {
        {"500.00", "500.00", "Título %1 não pode ser remetido, \npois o valor  excede R$ 499,99"},
        {"500.00", "499.99", ""},
        {"500.50", "500.50", "Título %1 não pode ser remetido, \npois o valor  excede R$ 500,49"},
        {"500.50", "500.49", ""},
    };
    for (const Caso &c : casos) {
        // The limit goes into the SQL as a bare number with a decimal point, so the table's texts
        // must keep that form and not use a comma.
        session.server.exec(QStringLiteral("UPDATE FI_Parametro SET Vlr_Max_Titulo_CP_PgtoEletronico = %1 WHERE ID_Empresa = 1;").arg(QLatin1String(c.limite)));
        const Titulo_Escolhido t = titulo(90704, c.valor);
        const Inclusao_de_Titulos r = Verificar_Titulos_Escolhidos(kPagamentos, 1, {t});
        // The first character tells whether a message is expected. The accented text is read as
        // UTF-8 before number and instalment, joined by a slash, take the place of %1.
        const QString esperada = *c.mensagem ? QString::fromUtf8(c.mensagem).arg(t.FI_Numero_Titulo + u'/' + t.FI_Parcela_Titulo) : QString();
        // Joining the messages lets one comparison cover both outcomes: an accepted title must
        // give an empty text.
        EXPECT_EQ(r.Mensagens.join(u'|'), esperada) << c.limite << " " << c.valor;
        EXPECT_EQ(r.Aceitos.size(), *c.mensagem ? 0 : 1);
    }
}

TEST_F(Filtro_Bordero, Include_AnEmptyPayablesBatchTakesTheFirstThirdPartyOnly)
{
    // The limit is raised to 5000 so that 1180.50 and 2450.00 both pass it and the third party
    // alone decides. Batch 90795 is created without items, so it has no third party yet.
    session.server.exec(QStringLiteral("UPDATE FI_Parametro SET Vlr_Max_Titulo_CP_PgtoEletronico = 5000 WHERE ID_Empresa = 1;"
                                       "INSERT INTO FI_Bordero (ID_Bordero, ID_Empresa, ID_Conta, ID_Status_Bordero, Data_Inclusao, ID_Especie_Titulo, ID_Especie_Banco_Layout)"
                                       " VALUES (90795, 1, 52, 1, '2026-12-18 08:00:00', 5, 5);"));
    // The order of choice matters, not the id: 90705 comes first and fixes the third party, so
    // 90704, of another one, is refused.
    const Inclusao_de_Titulos r = Verificar_Titulos_Escolhidos({90795, 5, 1, 52, 5}, 1, {titulo(90705, "1180.50"), titulo(90704, "2450.00")});
    EXPECT_EQ(r.Aceitos, (QList<int>{90705}));
    EXPECT_EQ(r.Mensagens, (QStringList{QStringLiteral("Bordero de Titulos à Pagar não permite a seleção de títulos de diversos Terceiros, Verifique!")}));
    // Once a batch has titles, theirs is the third party that counts, so even the first title
    // chosen can be refused.
    EXPECT_EQ(Verificar_Titulos_Escolhidos(kPagamentos, 1, {titulo(90705, "1180.50")}).Aceitos.size(), 0) << "batch 90702 is Usina Norte's";
}

TEST_F(Filtro_Bordero, List_PaymentLayoutsBySlipKind_UtilityBillsOnlyInSpecies6)
{
    FixedClock clock(QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
    Filtros_do_Bordero todos;
    todos.Sem_Titulos_em_Carteira = false;
    // Account 52 gets a group that the list accepts, and both batches are marked as sent so that
    // their own titles are free to be listed.
    session.server.exec(QStringLiteral("UPDATE FI_Conta SET ID_Conta_Grupo = 1 WHERE ID_Conta = 52;"
                                       "UPDATE FI_Bordero SET ID_Status_Bordero = 2 WHERE ID_Bordero IN (90702, 90703);"));
    EXPECT_EQ(listados(kPagamentos, todos), QStringLiteral("2")) << "the slips of 341 and 237";
    // Same account and title species as the line above, with 6 as the last value: the utility bill
    // that the slips' list left out is now the only one listed.
    EXPECT_EQ(listados({90703, 5, 1, 52, 6}, todos), QStringLiteral("1")) << "the energy bill, its line beginning with 8";
}

TEST_F(Filtro_Bordero, Include_ANameLongerThanTheLayoutsPayerItemRefused)
{
    // Sixty letters are more than the layout's payer item holds. The change reaches title 90701
    // through third party 1 and leaves 90703 as it was.
    session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET Razao_Social = '%1' WHERE ID_Terceiro = 1;").arg(QString(60, u'A')));
    const Inclusao_de_Titulos r = Verificar_Titulos_Escolhidos(kCobranca, 1, {titulo(90701, "1500.00"), titulo(90703, "700.00")});
    const Titulo_Escolhido t = titulo(90701, "1500.00");
    EXPECT_EQ(r.Mensagens, (QStringList{QStringLiteral("Título %1/%2 não pode ser remetido, \nRazão Social ou Endereço excedem tamanho \ndefinido no Layout Bancário")
                                            .arg(t.FI_Numero_Titulo, t.FI_Parcela_Titulo)}));
    EXPECT_EQ(r.Aceitos, (QList<int>{90703}));
    // The length check belongs to the collection layout; for a payment batch it reports no excess.
    EXPECT_FALSE(Verificar_Tamanho_Nome_Endereco(kPagamentos, 90704)) << "a payment layout";
    // Short name and address first, to show that title 90702 fits; the later update then changes
    // the name alone, so the name is what makes the check answer true.
    session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET Razao_Social = 'Alfa', Endereco = 'Rua A', Numero = 1 WHERE ID_Terceiro = 2;"));
    EXPECT_FALSE(Verificar_Tamanho_Nome_Endereco(kCobranca, 90702));
    session.server.exec(QStringLiteral("UPDATE PG_Terceiro SET Razao_Social = '%1' WHERE ID_Terceiro = 2;").arg(QString(60, u'B')));
    EXPECT_TRUE(Verificar_Tamanho_Nome_Endereco(kCobranca, 90702)) << "without a collection third party the title's own is the payer";
}
