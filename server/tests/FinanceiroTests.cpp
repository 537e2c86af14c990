// The title command as the movement windows and the title register reach it, each with its own
// menu: the rights row admits any of the three, the handler each variant only for its windows.
// The accounts and their groups applied straight to the server, whatever the register checked.

#include "server/tests/CompanyFixture.h"

#include "domain/Codes.h"

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Adds nothing to CompanyFixture. The separate type gives the TEST_P bodies a suite name of their
// own, which INSTANTIATE_TEST_SUITE_P needs to bind them to the two backends.
class TituloMenusTest : public CompanyFixture {};

// A credit notice 00000777/01 of 150,50 brought into the demo's open write-off 90010.
QString incluirNoMovimento(qint64 usuario)
{
    // The title number goes out already padded to eight digits, the same text by which the test
    // later finds and deletes the row. The amount uses a decimal comma, so 150,5 must come back as
    // 15050 hundredths. The one placeholder is the responsible user, which the callers fill with
    // the id of the session that sends the request.
    return QStringLiteral(
               "<update_fi_titulo><id_movimento>90010</id_movimento><id_empresa>1</id_empresa><id_tipo_movimento>4</id_tipo_movimento>"
               "<fi_numero_titulo>00000777</fi_numero_titulo><fi_parcela_titulo>01</fi_parcela_titulo>"
               "<data_inclusao>15/12/2026 10:00:00</data_inclusao><id_especie_titulo>4</id_especie_titulo><id_status_titulo>4</id_status_titulo>"
               "<id_empresa_conta>1</id_empresa_conta><id_conta>3</id_conta><id_resp_inclusao>%1</id_resp_inclusao><id_terceiro>1</id_terceiro>"
               "<id_terceiro_cobranca>0</id_terceiro_cobranca><serie_documento></serie_documento><numero_documento>777</numero_documento>"
               "<data_emissao>15/12/2026</data_emissao><data_vencimento>15/12/2026</data_vencimento><observacao_titulo></observacao_titulo>"
               "<id_tipo_movimento_item>13</id_tipo_movimento_item><titulo_valor>150,5</titulo_valor><titulo_saldo>150,5</titulo_saldo>"
               "<id_empresa_conta_debito_credito>1</id_empresa_conta_debito_credito><id_conta_debito_credito>0</id_conta_debito_credito>"
               "<id_status_titulo>4</id_status_titulo></update_fi_titulo>")
        .arg(usuario);
}

// The register's inclusion of 00000778/01 (species 1, 250,00).
QString incluirNoCadastro(qint64 usuario)
{
    // Here number and instalment go unpadded, and both movement and title ids are zero, which sets
    // this variant apart from the one written into a movement. Both uses in the tests expect a
    // refusal for the missing menu. The rest of the request must therefore stay well formed, or
    // another error could take the place of the one expected.
    return QStringLiteral(
               "<update_fi_titulo><id_movimento>0</id_movimento><id_titulo>0</id_titulo><id_empresa>1</id_empresa>"
               "<id_tipo_movimento>1</id_tipo_movimento><id_status_titulo>1</id_status_titulo><fi_numero_titulo>778</fi_numero_titulo>"
               "<fi_parcela_titulo>1</fi_parcela_titulo><id_especie_titulo>1</id_especie_titulo><id_empresa_conta>1</id_empresa_conta>"
               "<id_conta>2</id_conta><id_resp_inclusao>%1</id_resp_inclusao><id_terceiro>1</id_terceiro><id_terceiro_cobranca>1</id_terceiro_cobranca>"
               "<serie_documento>1</serie_documento><numero_documento>778</numero_documento><data_emissao>01/12/2026</data_emissao>"
               "<data_vencimento>01/01/2027</data_vencimento><titulo_valor>250</titulo_valor></update_fi_titulo>")
        .arg(usuario);
}

// The refusal comes wrapped in the command's own root element, whereas missing rights elsewhere in
// these tests come back as plain text starting with "(recusado)". It is compared whole, so a
// change of wording or of wrapping fails the tests.
const QString kSemHabilitacao = QStringLiteral(
    "<update_fi_titulo><mensagem_rejeicao>Você não tem Habilitação para acessar este Recurso do Sistema!</mensagem_rejeicao></update_fi_titulo>");
const QString kOk = QStringLiteral("<update_fi_titulo><ok>S</ok></update_fi_titulo>");

// Each case gets its own user holding a single menu, sends one variant and compares the whole
// answer. After the loop one accepted inclusion is repeated with a new user and left in place, so
// that the rows it wrote can be read.
TEST_P(TituloMenusTest, EachVariantNeedsItsOwnWindowsMenu)
{
    struct Caso {
        qint64 usuario;
        const char *menu;
        bool movimento; // the movement variant, else the register's inclusion
        bool aceito;
    };
    // The first two rows show the movement variant accepted from either of its menus. The third
    // sends that variant with the register's menu, and the fourth sends the register's variant
    // with a movement menu; both must be refused although each menu is valid for the other
    // variant.
    const Caso casos[] = {
        {9201, "Baixa_Manual_de_Titulos", true, true}, {9202, "Tesouraria_Movimentao", true, true},
        {9203, "FI_Titulo", true, false},              {9204, "Baixa_Manual_de_Titulos", false, false},
    };
    for (const Caso &c : casos) {
        // Users 9201 and 9204 share a menu name, so the trace text is the same for both. The
        // expected answer tells them apart: 9201 awaits the ok and 9204 the refusal.
        SCOPED_TRACE(c.menu);
        // A new user per case keeps the menus from adding up: with one user, the third case would
        // still hold the movement menus of the first two and would be accepted.
        const QString credencial = user(c.usuario, QStringLiteral("u%1").arg(c.usuario), 1, {QString::fromLatin1(c.menu)});
        // The register's inclusion behaviour too: only the menu decides here.
        db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                    " VALUES (1, ?, 26, 'S')"),
                     {Value(c.usuario)});
        const QString pedido = c.movimento ? incluirNoMovimento(c.usuario) : incluirNoCadastro(c.usuario);
        EXPECT_EQ(command(credencial, QStringLiteral("SFI"), pedido), c.aceito ? kOk : kSemHabilitacao);
        // An accepted case leaves a line in movement 90010 and a title numbered 00000777, and the
        // next case sends the same number. Both are removed so that each case starts from the same
        // state; the limit of 2 spares the lines the movement had before.
        db().execute(QStringLiteral("DELETE FROM FI_Movimento_Item WHERE ID_Movimento = 90010 AND ID_Movimento_Item > 2"));
        db().execute(QStringLiteral("DELETE FROM FI_Titulo WHERE FI_Numero_Titulo IN ('00000777', '00000778')"));
    }
    // The movement's title is in status 4 with its line, as the accepted inclusion wrote it.
    const QString credencial = user(9205, QStringLiteral("u9205"), 1, {QStringLiteral("Tesouraria_Movimentao")});
    // An assertion rather than an expectation, because the query below has nothing to read if this
    // inclusion fails.
    ASSERT_EQ(command(credencial, QStringLiteral("SFI"), incluirNoMovimento(9205)), kOk);
    // The joins go from the title through its link to the movement line, so a title without a line
    // gives no row at all. The expected text reads: status 4, responsible user 9205, line type 13,
    // debit 150.50 times 100. Casting hundredths to an integer gives both backends the same text
    // to compare.
    EXPECT_EQ(rows(QStringLiteral("SELECT T.ID_Status_Titulo, T.ID_Resp_Inclusao, I.ID_Tipo_Movimento_Item, CAST(I.Valor_Debito * 100 AS INTEGER)"
                                  " FROM FI_Titulo T JOIN FI_Movimento_Item_Titulo X ON X.ID_Titulo = T.ID_Titulo JOIN FI_Movimento_Item I"
                                  " ON I.ID_Movimento = X.ID_Movimento AND I.ID_Movimento_Item = X.ID_Movimento_Item"
                                  " WHERE T.FI_Numero_Titulo = '00000777'")),
              QStringList{QStringLiteral("4|9205|13|15050")});
}

// The batch due-date change's alteration of 00009905/01 (1.000,00 of which 400,00 paid): the
// window sends the row as it read it, stale balances included.
QString alterarEmLote(qint64 usuario, const char *valor, const char *vencimento)
{
    // The first arg call fills both places of %1, as inclusion and as alteration user. The
    // two-argument call then puts the value in %2 and the date in both places of %3, the reason
    // text and the due date, so these two cannot drift apart. The value is a parameter so that a
    // test can change a column other than the date.
    return QStringLiteral(
               "<update_fi_titulo><id_movimento>0</id_movimento><id_titulo>90905</id_titulo><id_empresa>1</id_empresa>"
               "<id_tipo_movimento>2</id_tipo_movimento><id_status_titulo>1</id_status_titulo><id_tipo_movimento_item>3</id_tipo_movimento_item>"
               "<id_resp_alteracao>%1</id_resp_alteracao><motivo_ultima_alteracao>Prorrogação Venc. alterado de 15/12/2026 para %3"
               "</motivo_ultima_alteracao><id_especie_titulo>1</id_especie_titulo><id_empresa_conta>1</id_empresa_conta><id_conta>2</id_conta>"
               "<id_resp_inclusao>%1</id_resp_inclusao><id_terceiro>1</id_terceiro><id_terceiro_cobranca>1</id_terceiro_cobranca>"
               "<serie_documento>1</serie_documento><numero_documento>9905</numero_documento><data_emissao>01/12/2026</data_emissao>"
               "<data_vencimento>%3</data_vencimento><observacao_titulo>Venda</observacao_titulo><numero_bancario></numero_bancario>"
               "<id_troca>0</id_troca><titulo_valor>%2</titulo_valor><titulo_saldo>1000</titulo_saldo><juros_valor>0</juros_valor>"
               "<multa_valor>0</multa_valor><juros_saldo>0</juros_saldo><multa_saldo>0</multa_saldo><abatimento_valor>0</abatimento_valor>"
               "<nao_transferir_para_banco>N</nao_transferir_para_banco></update_fi_titulo>")
        .arg(usuario)
        .arg(QLatin1String(valor), QLatin1String(vencimento));
}

// One stored title is sent three alterations: one that also changes the value, one that changes
// the date alone, and one from a user without the batch menu. An inclusion by the batch user comes
// first.
TEST_P(TituloMenusTest, BatchDueDateMenu_AltersTheDueDateAlone_KeepsTheServersBalance)
{
    // The row is written straight to the table with a value of 1000 and a balance of 600. The
    // request always sends a balance of 1000, so the two differ on purpose: if the server stored
    // what it is sent, the balance check further down would read 100000 instead of 60000.
    db().execute(QStringLiteral(
        "INSERT INTO FI_Titulo (ID_Titulo, ID_Empresa, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, FI_Numero_Titulo, FI_Parcela_Titulo,"
        " Serie_Documento, Numero_Documento, Data_Emissao, Data_Vencimento, ID_Status_Titulo, Titulo_Valor, Titulo_Saldo, Juros_Valor, Juros_Saldo,"
        " Multa_Valor, Multa_Saldo, Abatimento_Valor, Numero_Bancario, ID_Empresa_Conta, ID_Conta, Observacao_Titulo, Nao_Transferir_para_Banco)"
        " VALUES (90905, 1, 1, 1, 1, '00009905', '01', '1', 9905, '2026-12-01 00:00:00', '2026-12-15 00:00:00', 1, 1000, 600, 0, 0, 0, 0, 0,"
        " '', 1, 2, 'Venda', 'N')"));
    const QString lote = user(9211, QStringLiteral("u9211"), 1, {QStringLiteral("FI_Alteracao_de_Vencimento_em_Lote")});
    const QString outro = user(9212, QStringLiteral("u9212"), 1, {QStringLiteral("Baixa_Manual_de_Titulos")});
    // The register's behaviours too: only the menu and the changed columns decide here.
    db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                " VALUES (1, 9211, 27, 'S'), (1, 9211, 26, 'S'), (1, 9212, 27, 'S')"));
    // User 9211 holds behaviour 26 as well, so the missing inclusion menu is what this refusal has
    // to come from.
    EXPECT_EQ(command(lote, QStringLiteral("SFI"), incluirNoCadastro(9211)), kSemHabilitacao) << "no inclusion with the batch menu";
    // The date changes too, but 1200 differs from the stored 1000, and that one extra column
    // refuses the whole request. The next call sends the same date with 1000 and passes, although
    // its balance of 1000 still differs from the stored 600: the balance is ignored, not compared.
    EXPECT_EQ(command(lote, QStringLiteral("SFI"), alterarEmLote(9211, "1200", "20/12/2026")),
              QStringLiteral("<update_fi_titulo><mensagem_rejeicao>Somente a Data de Vencimento pode ser alterada na Alteração de Vencimento em"
                             " Lote!</mensagem_rejeicao></update_fi_titulo>"));
    EXPECT_EQ(command(lote, QStringLiteral("SFI"), alterarEmLote(9211, "1000", "20/12/2026")), kOk);
    // The new date is a bound condition instead of a selected column, which avoids comparing how
    // each backend prints a date. If the date was not written, the query returns no row and the
    // comparison with the one expected line fails.
    EXPECT_EQ(rows(QStringLiteral("SELECT CAST(Titulo_Saldo * 100 AS INTEGER), Motivo_Ultima_Alteracao FROM FI_Titulo"
                                  " WHERE ID_Titulo = 90905 AND Data_Vencimento = ?"),
                   {dateTimeValue(QDate(2026, 12, 20).startOfDay())}),
              QStringList{QStringLiteral("60000|Prorrogação Venc. alterado de 15/12/2026 para 20/12/2026")});
    // The date sent is one day later than the stored one, so this would be a real change. User
    // 9212 holds behaviour 27 but not the batch menu, and is refused.
    EXPECT_EQ(command(outro, QStringLiteral("SFI"), alterarEmLote(9212, "1000", "21/12/2026")), kSemHabilitacao);
}

// TEST_P bodies run only through an instantiation such as this. Every test of the suite runs once
// on SQLite and once on PostgreSQL, so its SQL and its expected texts must suit both. A new suite
// needs its own line like this one.
INSTANTIATE_TEST_SUITE_P(Backends, TituloMenusTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// The demo's accounts as any client may apply them: the wallet group's accounts kept, no account
// put into it, an account's group and its balance never written by an apply, the wallet group
// itself never deleted; the register needs behaviour 118.
class ContasTest : public CompanyFixture {};

// Builds one row change for company 1 and the given account. An insert carries the key among the
// new values; an update or a delete carries it as the original row, with just the changed columns
// in the values, or none for a delete.
DeltaRow linhaConta(DeltaAction acao, qint64 conta, const std::vector<std::pair<const char *, Value>> &valores)
{
    DeltaRow linha;
    linha.action = acao;
    // The key list is assigned whole through this reference before the columns are appended. On an
    // insert it is the same list that receives the columns, so appending first would lose them.
    // Account 60 with a description ends as company, account, description, all in the values.
    NamedValues &chave = acao == DeltaAction::Insert ? linha.values : linha.original;
    chave = {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("ID_Conta"), Value(conta)}};
    for (const auto &[nome, v] : valores)
        linha.values.push_back({QString::fromLatin1(nome), v});
    return linha;
}

// A table of single changes sent by one session. Each case checks the answer and then reads the
// table again, so a change that was refused but still written would be caught, and so would one
// that was accepted but not written.
TEST_P(ContasTest, TheAccountsRowChecksHoldForEveryApply)
{
    // The query in each case must return exactly one row, since its result is compared with a list
    // of one text. The change has no original columns beyond the key, so a rule about the stored
    // row has to be decided from what the server reads.
    struct Caso {
        const char *nome;
        DeltaAction acao;
        qint64 conta;
        std::vector<std::pair<const char *, Value>> valores;
        const char *recusa; // "" when written
        const char *verificacao;
        const char *esperado;
    };
    // Shared by the three insert cases, which all use account 60: the count tells whether the
    // insert reached the table.
    const char *const nova = "SELECT COUNT(*) FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 60";
    // The order matters. The two refused inserts of account 60 expect a count of 0 and so must
    // precede the accepted one, which expects 1. That one repeats the row refused just before
    // without its balance of 500, which shows that the balance alone caused the refusal.
    const Caso casos[] = {
        {"a new account in the wallet group", DeltaAction::Insert, 60, {{"Descr_Conta", Value("Caixa Novo")}, {"ID_Conta_Grupo", Value(1)}},
         "Não é permitida a inclusão de contas no Grupo Carteira!", nova, "0"},
        {"a new account with its balance", DeltaAction::Insert, 60,
         {{"Descr_Conta", Value("Despesas de Viagem")}, {"ID_Conta_Grupo", Value(8)}, {"Saldo_Atual", Value(500)}},
         "O campo Saldo_Atual da Conta é gravado somente pelo servidor.", nova, "0"},
        {"a new expense account", DeltaAction::Insert, 60, {{"Descr_Conta", Value("Despesas de Viagem")}, {"ID_Conta_Grupo", Value(8)}}, "",
         nova, "1"},
        {"a wallet account altered", DeltaAction::Update, 1, {{"Descr_Conta", Value("Carteira")}},
         "Não é permitida a alteração de contas pertencentes ao Grupo Carteira!",
         "SELECT Descr_Conta FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 1", "Carteira Geral"},
        {"a wallet account deleted", DeltaAction::Delete, 1, {}, "Não é permitida a exclusão de contas pertencentes ao grupo Carteira!",
         "SELECT COUNT(*) FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 1", "1"},
        {"a stored account's group changed", DeltaAction::Update, 51, {{"ID_Conta_Grupo", Value(2)}},
         "O campo ID_Conta_Grupo da Conta é gravado somente pelo servidor.",
         "SELECT ID_Conta_Grupo FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 51", "4"},
        {"a stored account's balance", DeltaAction::Update, 51, {{"Saldo_Atual", Value(999)}},
         "O campo Saldo_Atual da Conta é gravado somente pelo servidor.",
         "SELECT CAST(Saldo_Atual AS INTEGER) FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 51", "640"}, // the remitted batch 92312's title
        {"a collection account's message", DeltaAction::Update, 51, {{"Bordero_Mensagem_03", Value("NÃO CONCEDER DESCONTO")}}, "",
         "SELECT Bordero_Mensagem_03 FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 51", "NÃO CONCEDER DESCONTO"},
        {"an expense account deleted", DeltaAction::Delete, 53, {}, "", "SELECT COUNT(*) FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 53",
         "0"},
    };
    // No menu list is given here. This session's changes pass where user 9302 further down,
    // created with just the FI_Conta menu, is refused, so what these cases meet are the row rules
    // and not a missing right.
    const QString credencial = user(9301, QStringLiteral("u9301"), 1);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // An accepted change returns an empty text, which is why the cases write "" for it. The
        // messages hold accented letters and are decoded as UTF-8; Latin-1 decoding would garble
        // them and fail the comparison.
        EXPECT_EQ(apply(credencial, QStringLiteral("FI_Conta"), linhaConta(c.acao, c.conta, c.valores)), QString::fromUtf8(c.recusa));
        EXPECT_EQ(rows(QString::fromLatin1(c.verificacao)), QStringList{QString::fromUtf8(c.esperado)});
    }
}

// The FI_Conta menu by itself does not allow a change. The update used is an ordinary description
// on an expense account, one that breaks none of the row rules tested above, so the right is all
// that is missing.
TEST_P(ContasTest, TheRegisterNeedsBehaviour118)
{
    const QString credencial = user(9302, QStringLiteral("u9302"), 1, {QStringLiteral("FI_Conta")});
    const QString recusa = QStringLiteral("(recusado) Você não tem Habilitação para acessar este Recurso do Sistema!");
    EXPECT_EQ(apply(credencial, QStringLiteral("FI_Conta"), linhaConta(DeltaAction::Update, 53, {{"Descr_Conta", Value("Outra")}})), recusa);
    // Account 53 must still be there with its demo description, though the table test above
    // deletes it. The tests therefore count on each one starting from fresh demo data.
    EXPECT_EQ(rows(QStringLiteral("SELECT Descr_Conta FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 53")),
              QStringList{QStringLiteral("Despesas com Material de Escritório")});
    grant(9302, 2, {}, {}); // every behaviour, but in company 2: still refused in company 1
    EXPECT_EQ(apply(credencial, QStringLiteral("FI_Conta"), linhaConta(DeltaAction::Update, 53, {{"Descr_Conta", Value("Outra")}})), recusa);
}

// Two deletions by the same session: group 1 is refused by its own message, while group 6 goes.
// The second shows that the rule is about that one group and does not block deletions in general.
TEST_P(ContasTest, TheWalletGroupIsNeverDeleted)
{
    const QString credencial = user(9303, QStringLiteral("u9303"), 1);
    // The group's key has no company column, unlike the account's, so the original row carries
    // just the group id.
    auto grupo = [](qint64 id) {
        DeltaRow linha;
        linha.action = DeltaAction::Delete;
        linha.original = {{QStringLiteral("ID_Conta_Grupo"), Value(id)}};
        return linha;
    };
    EXPECT_EQ(apply(credencial, QStringLiteral("FI_Conta_Grupo"), grupo(1)), QStringLiteral("Grupo não pode ser deletado !!!"));
    EXPECT_EQ(apply(credencial, QStringLiteral("FI_Conta_Grupo"), grupo(6)), QString());
    // One query covers both outcomes: of the two ids asked for, 1 must remain and 6 must be gone.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_Conta_Grupo FROM FI_Conta_Grupo WHERE ID_Conta_Grupo IN (1, 6)")), QStringList{QStringLiteral("1")});
}

INSTANTIATE_TEST_SUITE_P(Backends, ContasTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

} // namespace

// The forecast entries of the cash flow, sent by hand: the server keeps the responsible user,
// the type, the date from today on and the supplier invoice's duplicate rule of the window.
namespace {

// Holds the builders for forecast rows. All dates are counted from the current day, because the
// rules under test compare with today and a fixed date would in time fall into the past.
class PrevisaoFluxoCaixaTest : public CompanyFixture {
protected:
    // Qt copies the zeros and colons of the pattern as they are, so this gives the day at midnight
    // as text, for example "2026-12-15 00:00:00".
    static Value dia(const QDate &data) { return Value(data.toString(QStringLiteral("yyyy-MM-dd 00:00:00"))); }

    // A type-1 forecast of the demo's invoice 77120 of Usina Norte (issued 5 days ago).
    static NamedValues previsao(qint64 responsavel, const QDate &data)
    {
        const QDate hoje = QDate::currentDate();
        // Everything is fixed except the responsible user and the forecast date, so two calls that
        // differ in one argument differ in one column. The third party, document number and issue
        // date repeat the demo's invoice, which is what lets the duplicate rule apply.
        return NamedValues{{QStringLiteral("ID_Empresa"), Value(qint64(1))},
                           {QStringLiteral("ID_Fluxo_Caixa_Tipo_Lancto"), Value(qint64(1))},
                           {QStringLiteral("Data_de_Previsao"), dia(data)},
                           {QStringLiteral("ID_Resp_Incl_Alteracao"), Value(responsavel)},
                           {QStringLiteral("Data_Incl_Alteracao"), dia(hoje)},
                           {QStringLiteral("Valor_do_Lancamento"), Value("100.00")},
                           {QStringLiteral("ID_Terceiro"), Value(qint64(3))},
                           {QStringLiteral("Numero_Documento"), Value(qint64(77120))},
                           {QStringLiteral("Data_de_Emissao"), dia(hoje.addDays(-5))}};
    }
};

} // namespace

// Inserts come first, each with one thing wrong and then one with nothing wrong; updates of a
// stored forecast follow. The refused inserts must write nothing, because the count after them
// takes in every row of the invoice.
TEST_P(PrevisaoFluxoCaixaTest, HandSentForecasts_KeepTheirRules)
{
    const QString sessao = user(91, QStringLiteral("tesouraria"), 1);
    const QDate hoje = QDate::currentDate();
    // The braces fill the row in the order action, original, values, so an insert leaves the
    // middle one empty. Ten days ahead is refused as a duplicate while eleven days ahead is
    // accepted below, so the forecast date is part of what makes two entries of one invoice the
    // same.
    EXPECT_EQ(apply(sessao, QStringLiteral("FI_Fluxo_Caixa_Previsao"), {DeltaAction::Insert, {}, previsao(91, hoje.addDays(10))}),
              QStringLiteral("Nota Fiscal já lançada no Sistema!"));
    EXPECT_EQ(apply(sessao, QStringLiteral("FI_Fluxo_Caixa_Previsao"), {DeltaAction::Insert, {}, previsao(91, hoje.addDays(-1))}),
              QStringLiteral("Data de Previsão não pode ser inferior a Data Atual!"));
    // This row and the next differ in the responsible user alone: the same date eleven days ahead
    // is refused in the name of user 1 and accepted in the name of user 91, who owns the session.
    EXPECT_EQ(apply(sessao, QStringLiteral("FI_Fluxo_Caixa_Previsao"), {DeltaAction::Insert, {}, previsao(1, hoje.addDays(11))}),
              QStringLiteral("A Previsão é incluída em nome do próprio usuário."));
    EXPECT_EQ(apply(sessao, QStringLiteral("FI_Fluxo_Caixa_Previsao"), {DeltaAction::Insert, {}, previsao(91, hoje.addDays(11))}), QString())
        << "the same invoice on another forecast date";
    // Two rows are the demo's own forecast and the one insert accepted above.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM FI_Fluxo_Caixa_Previsao WHERE Numero_Documento = 77120")), QStringList({"2"}));

    // The original row gives the stored type 2 and responsible user 1 beside the key. The updates
    // below then change one column each against it.
    const NamedValues demo{{QStringLiteral("ID_Fluxo_Caixa_Previsao"), Value(qint64(2))}, {QStringLiteral("ID_Empresa"), Value(qint64(1))},
                           {QStringLiteral("ID_Fluxo_Caixa_Tipo_Lancto"), Value(qint64(2))}, {QStringLiteral("ID_Resp_Incl_Alteracao"), Value(qint64(1))}};
    EXPECT_EQ(apply(sessao, QStringLiteral("FI_Fluxo_Caixa_Previsao"),
                    {DeltaAction::Update, demo, {{QStringLiteral("ID_Fluxo_Caixa_Tipo_Lancto"), Value(qint64(3))}}}),
              QStringLiteral("O campo ID_Fluxo_Caixa_Tipo_Lancto da Previsão não pode ser alterado."));
    // Refused even though 91 is the session's own user: the responsible user of a stored forecast
    // stays, whoever asks for the change.
    EXPECT_EQ(apply(sessao, QStringLiteral("FI_Fluxo_Caixa_Previsao"),
                    {DeltaAction::Update, demo, {{QStringLiteral("ID_Resp_Incl_Alteracao"), Value(qint64(91))}}}),
              QStringLiteral("O campo ID_Resp_Incl_Alteracao da Previsão não pode ser alterado."));
    // User 91 may change the value of a forecast that belongs to user 1. The query below shows
    // that this does not move the row to the new user: it still reads type 2 and user 1.
    EXPECT_EQ(apply(sessao, QStringLiteral("FI_Fluxo_Caixa_Previsao"),
                    {DeltaAction::Update, demo, {{QStringLiteral("Valor_do_Lancamento"), Value("99.90")}}}),
              QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_Fluxo_Caixa_Tipo_Lancto, ID_Resp_Incl_Alteracao FROM FI_Fluxo_Caixa_Previsao WHERE ID_Fluxo_Caixa_Previsao = 2")),
              QStringList({"2|1"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PrevisaoFluxoCaixaTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// The demo's funding requests as their users reach them: only the signer decides, approving and
// reproving with behaviour 154 (returning without it); only the author finalises; the header
// through the provider only by its author while open, never in its status or totals.
class SolicitacaoVerbaTest : public CompanyFixture {
protected:
    // Two users of company 1 with the requests' menu, the second holding the behaviour too:
    // their sessions, the first's first.
    std::pair<QString, QString> usuarios(qint64 sem, qint64 com, int comportamento)
    {
        // Both users get the same menu in company 1, and just the second gets the behaviour row. A
        // test can then send the same request through both sessions and put any difference down to
        // that behaviour.
        const QStringList menu = {QStringLiteral("FI_Solicitacao_Verba")};
        std::pair<QString, QString> sessoes{user(sem, QStringLiteral("u%1").arg(sem), 1, menu), user(com, QStringLiteral("u%1").arg(com), 1, menu)};
        db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                    " VALUES (1, ?, ?, 'S')"),
                     {Value(com), Value(comportamento)});
        return sessoes;
    }
};

QString alterarStatus(qint64 solicitacao, int status)
{
    // As the messages in the tests tell, status 3 approves, 4 reproves and 1 returns the request.
    // Finalising to status 2 is a separate command. Success is answered with an empty text and not
    // with an ok element.
    return QStringLiteral("<altera_status_solicitacao_verba><id_solicitacao>%1</id_solicitacao><status_novo>%2</status_novo>"
                          "</altera_status_solicitacao_verba>")
        .arg(solicitacao)
        .arg(status);
}

QString recusaStatus(const char *texto)
{
    // The refusal uses the element mensagem_rejeicao, whereas the finalising command answers with
    // mensagem_erro, so this helper does not fit that one.
    return QStringLiteral("<altera_status_solicitacao_verba><mensagem_rejeicao>%1</mensagem_rejeicao></altera_status_solicitacao_verba>")
        .arg(QString::fromUtf8(texto));
}

// Follows request 90003 through its states: it stays at 2 through three refusals, is returned to 1
// by its signer, and is finalised back to 2 by its author. The steps depend on one another, since
// each starts from the state the last one left.
TEST_P(SolicitacaoVerbaTest, TheSignerDecides_ApprovingAndReprovingNeed154_TheAuthorFinalises)
{
    const QStringList menu = {QStringLiteral("FI_Solicitacao_Verba")};
    const QString assinante = user(9401, QStringLiteral("u9401"), 1, menu); // without 154
    const QString outro = user(9402, QStringLiteral("u9402"), 1, menu);
    db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                " VALUES (1, 9402, 154, 'S')"));
    // The roles are crossed on purpose. User 9401 signs but lacks behaviour 154, and user 9402 has
    // the behaviour but is the author and not the signer. Neither can approve, so the right and
    // the role are each shown to be needed.
    db().execute(QStringLiteral("UPDATE FI_Solicitacao_Verba SET ID_Resp_Assinatura = 9401, ID_Resp_Inclusao = 9402 WHERE ID_Solicitacao_Verba = 90003"));
    // A lambda and not a stored value, so that each use reads the table again after the command
    // before it.
    const auto estado = [&] { return rows(QStringLiteral("SELECT ID_Status_Solicitacao_Verba FROM FI_Solicitacao_Verba WHERE ID_Solicitacao_Verba = 90003")); };

    EXPECT_EQ(command(assinante, QStringLiteral("SFI"), alterarStatus(90003, 3)),
              recusaStatus("Usuário atual não tem permissão para aprovar Solicitações de Verba!"));
    EXPECT_EQ(command(assinante, QStringLiteral("SFI"), alterarStatus(90003, 4)),
              recusaStatus("Usuário atual não tem permissão para reprovar Solicitações de Verba!"));
    EXPECT_EQ(command(outro, QStringLiteral("SFI"), alterarStatus(90003, 3)),
              recusaStatus("Somente o Responsável pela Assinatura pode alterar o Status da Solicitação de Verba!"))
        << "154 alone does not make a signer";
    EXPECT_EQ(estado(), QStringList{QStringLiteral("2")});
    // The signer who was just refused approval and reproval may still return the request, which
    // takes it from 2 to 1. The finalising step below needs it in that state.
    EXPECT_EQ(command(assinante, QStringLiteral("SFI"), alterarStatus(90003, 1)), QString()) << "returning needs no behaviour";
    EXPECT_EQ(estado(), QStringList{QStringLiteral("1")});

    const QString finaliza = QStringLiteral("<finaliza_solicitacao_verba><id_solicitacao>90003</id_solicitacao><status_novo>2</status_novo>"
                                            "</finaliza_solicitacao_verba>");
    // The signer is refused here and the author accepted on the next command with the very same
    // text, so the difference lies in the session and not in the request.
    EXPECT_EQ(command(assinante, QStringLiteral("SFI"), finaliza),
              QStringLiteral("<finaliza_solicitacao_verba><mensagem_erro>Apenas o Usuário Responsável pela Inclusão da Solicitação de Verba pode "
                             "Finalizá-la!</mensagem_erro></finaliza_solicitacao_verba>"));
    EXPECT_EQ(command(outro, QStringLiteral("SFI"), finaliza), QString());
    EXPECT_EQ(estado(), QStringList{QStringLiteral("2")});

    // The demo's approved request is partly paid: its signer can neither reprove nor return it.
    db().execute(QStringLiteral("UPDATE FI_Solicitacao_Verba SET ID_Resp_Assinatura = 9402 WHERE ID_Solicitacao_Verba = 90004"));
    EXPECT_EQ(command(outro, QStringLiteral("SFI"), alterarStatus(90004, 4)),
              recusaStatus("A Solicitação de Verba já possui pagamentos ou está em um Movimento não finalizado e não pode ser Reprovada ou Devolvida!"));
}

// Inserts, updates and a delete of one header, sent as row changes instead of commands. The first
// three inserts each break one rule and must leave no row behind, because the new id is then
// looked up by its author.
TEST_P(SolicitacaoVerbaTest, TheHeaderThroughTheProvider_ByItsAuthorWhileOpen)
{
    const QString autor = user(9403, QStringLiteral("u9403"), 1, {QStringLiteral("FI_Solicitacao_Verba")});
    const QString outro = user(9404, QStringLiteral("u9404"), 1, {QStringLiteral("FI_Solicitacao_Verba")});
    // The author is made the signer as well, and the id is left out because the server assigns it.
    // The extra columns are appended so that a case can add one the client may not write.
    const auto nova = [](qint64 autorId, qint64 status, std::vector<std::pair<const char *, Value>> extra = {}) {
        DeltaRow d;
        d.action = DeltaAction::Insert;
        d.values = {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("ID_Status_Solicitacao_Verba"), Value(status)},
                    {QStringLiteral("ID_Resp_Inclusao"), Value(autorId)}, {QStringLiteral("ID_Resp_Assinatura"), Value(autorId)},
                    {QStringLiteral("Descr_Geral_SV"), Value(QStringLiteral("Viagem"))}};
        for (const auto &[nome, v] : extra)
            d.values.push_back({QString::fromLatin1(nome), v});
        return d;
    };
    // The original row holds nothing but the key. The author and the state that decide about an
    // update are therefore not in the request and have to come from the stored row.
    const auto alterar = [](qint64 id, const char *coluna, Value v) {
        DeltaRow d;
        d.action = DeltaAction::Update;
        d.original = {{QStringLiteral("ID_Solicitacao_Verba"), Value(id)}};
        d.values = {{QString::fromLatin1(coluna), v}};
        return d;
    };
    const QString tabela = QStringLiteral("FI_Solicitacao_Verba");
    EXPECT_EQ(apply(autor, tabela, nova(9403, 2)), QStringLiteral("Uma nova Solicitação de Verba é incluída Não Finalizada."));
    EXPECT_EQ(apply(autor, tabela, nova(9404, 1)), QStringLiteral("A Solicitação de Verba é incluída em nome do próprio usuário."));
    EXPECT_EQ(apply(autor, tabela, nova(9403, 1, {{"Valor_Total_Aprovado", Value(10)}})),
              QStringLiteral("O campo Valor_Total_Aprovado da Solicitação de Verba é gravado somente pelo servidor."));
    EXPECT_EQ(apply(autor, tabela, nova(9403, 1)), QString());
    // The insert does not return its id, so it is read back by the author, a user created for this
    // test. With no row, value(0) is an empty text, the conversion gives 0, and the assertion
    // below stops the test before it works on a request that does not exist.
    const qint64 id = rows(QStringLiteral("SELECT ID_Solicitacao_Verba FROM FI_Solicitacao_Verba WHERE ID_Resp_Inclusao = 9403")).value(0).toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(apply(outro, tabela, alterar(id, "Descr_Geral_SV", Value(QStringLiteral("Outra")))),
              QStringLiteral("Apenas o Usuário Responsável pela Inclusão da Solicitação de Verba pode Altera-la !"));
    // The author is refused status 3 on an open request of their own, so it is the column that is
    // barred and not the user.
    EXPECT_EQ(apply(autor, tabela, alterar(id, "ID_Status_Solicitacao_Verba", Value(3))),
              QStringLiteral("O campo ID_Status_Solicitacao_Verba da Solicitação de Verba é gravado somente pelo servidor."));
    EXPECT_EQ(apply(autor, tabela, alterar(id, "Descr_Geral_SV", Value(QStringLiteral("Viagem a Santos")))), QString());
    // The state is set straight in the table, since the provider refuses that column. The author
    // is still the same, so the refused deletion below can be put down to the state.
    db().execute(QStringLiteral("UPDATE FI_Solicitacao_Verba SET ID_Status_Solicitacao_Verba = 2 WHERE ID_Solicitacao_Verba = ?"), {Value(id)});
    DeltaRow excluir;
    excluir.action = DeltaAction::Delete;
    excluir.original = {{QStringLiteral("ID_Solicitacao_Verba"), Value(id)}};
    EXPECT_EQ(apply(autor, tabela, excluir), QStringLiteral("Somente Solicitações de Verba não finalizadas podem ser excluídas !!!"));
    // The surviving row also shows which update was the last to be written: the author's text is
    // there and the other user's "Outra" is not.
    EXPECT_EQ(rows(QStringLiteral("SELECT Descr_Geral_SV FROM FI_Solicitacao_Verba WHERE ID_Solicitacao_Verba = ?"), {Value(id)}),
              QStringList{QStringLiteral("Viagem a Santos")});
}

QString cancelarItem(qint64 solicitacao, qint64 item, const QString &motivo)
{
    // The request names user 1 as the one who cancels, whichever session sends it, so a test can
    // tell whether the server believes it. The reason is filled in last because a percent marker
    // inside it would otherwise be replaced by a later arg call. It goes in unescaped and must be
    // valid text inside an element.
    return QStringLiteral("<cancelar_item_solicitacao_de_verba><id_solicitacao_verba>%1</id_solicitacao_verba>"
                          "<id_solicitacao_verba_item>%2</id_solicitacao_verba_item><id_resp_cancelamento>1</id_resp_cancelamento>"
                          "<motivo_do_cancelamento>%3</motivo_do_cancelamento></cancelar_item_solicitacao_de_verba>")
        .arg(solicitacao)
        .arg(item)
        .arg(motivo);
}

QString recusaCancelamento(const QString &texto)
{
    return QStringLiteral("<cancelar_item_solicitacao_de_verba><mensagem_rejeicao>%1</mensagem_rejeicao></cancelar_item_solicitacao_de_verba>").arg(texto);
}

// The refusals come first and use item 3 more than once. They must leave it active, as the
// accepted cancellation near the end works on that same item.
TEST_P(SolicitacaoVerbaTest, ItemCancellation_Behaviour89_AnApprovedRequestsActiveItem_StampedWithTheSession)
{
    const auto [sem, com] = usuarios(9405, 9406, 89);
    const QString sfi = QStringLiteral("SFI");
    EXPECT_TRUE(command(sem, sfi, cancelarItem(90006, 3, QStringLiteral("Duplicado"))).contains(QStringLiteral("Você não tem Habilitação")))
        << "behaviour 89";
    // Item 2 is already cancelled in the demo data, and below it request 90003 is in state 2 and
    // not approved. Each call meets one refusal with all the other conditions met.
    EXPECT_EQ(command(com, sfi, cancelarItem(90006, 2, QStringLiteral("Duplicado"))),
              recusaCancelamento(QStringLiteral("Um item cancelado, não pode ser cancelado novamente!")));
    EXPECT_EQ(command(com, sfi, cancelarItem(90003, 1, QStringLiteral("Duplicado"))),
              recusaCancelamento(QStringLiteral("Somente pode ser cancelado um item de uma Solicitação de Verba que esteja aprovada!")));
    // Three blanks count as no reason. The next call sends 101 characters against a limit of 100,
    // one above the boundary.
    EXPECT_EQ(command(com, sfi, cancelarItem(90006, 3, QStringLiteral("   "))),
              recusaCancelamento(QStringLiteral("Deve ser informado o motivo do cancelamento!")));
    EXPECT_EQ(command(com, sfi, cancelarItem(90006, 3, QString(101, QLatin1Char('x')))),
              recusaCancelamento(QStringLiteral("O motivo do cancelamento deve ter no máximo 100 caracteres!")));
    // On a line of the open movement: the line would pay an item no longer asked for.
    db().execute(QStringLiteral("INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, ID_Empresa, ID_Conta,"
                                " Valor_Credito, Valor_Debito) VALUES (90620, 1, 17, 1, 14, 450, 0)"));
    db().execute(QStringLiteral("INSERT INTO FI_Movimento_Item_SV_Item (ID_Movimento, ID_Movimento_Item, ID_Solicitacao_Verba,"
                                " ID_Solicitacao_Verba_Item, SV_Item_Valor_Pago) VALUES (90620, 1, 90006, 1, 450)"));
    EXPECT_EQ(command(com, sfi, cancelarItem(90006, 1, QStringLiteral("Duplicado"))),
              recusaCancelamento(QStringLiteral("O item está em um Movimento não finalizado e não pode ser cancelado!")));
    // The blanks around the reason are there to be trimmed: the row below holds "Duplicado"
    // without them.
    EXPECT_EQ(command(com, sfi, cancelarItem(90006, 3, QStringLiteral(" Duplicado "))), QString());
    // The expected text reads status 2, user 9406, the trimmed reason and 1 for a date that is
    // present. The date itself changes with each run, so the query turns it into a flag.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_Status_Sol_Verba_Item, ID_Resp_Cancelamento, Motivo_do_Cancelamento,"
                                  " CASE WHEN Data_do_Cancelamento IS NULL THEN 0 ELSE 1 END FROM FI_Solicitacao_Verba_Item"
                                  " WHERE ID_Solicitacao_Verba = 90006 AND ID_Solicitacao_Verba_Item = 3")),
              QStringList{QStringLiteral("2|9406|Duplicado|1")})
        << "the session's user, not the one the request names";
    // After item 3 is cancelled, the requested and the approved totals of the header both stand at
    // 450,00, written as 45000 hundredths.
    EXPECT_EQ(rows(QStringLiteral("SELECT CAST(Valor_Total_Solicitado * 100 AS INTEGER), CAST(Valor_Total_Aprovado * 100 AS INTEGER)"
                                  " FROM FI_Solicitacao_Verba WHERE ID_Solicitacao_Verba = 90006")),
              QStringList{QStringLiteral("45000|45000")});
}

// Two rights are set against each other: the author works on the items while the request is open,
// and the holder of 117 changes the cost centre once it is paid. Each user is also tried in the
// other's place and refused.
TEST_P(SolicitacaoVerbaTest, ItemsThroughTheProvider_TheAuthorWhileOpen_Behaviour117TheCostCentreOfAPaidRequest)
{
    // User 9407 has no behaviour and is made the author of 90002 just below; user 9408 holds 117
    // and is the author of neither request used with it.
    const auto [autor, centro] = usuarios(9407, 9408, 117);
    db().execute(QStringLiteral("UPDATE FI_Solicitacao_Verba SET ID_Resp_Inclusao = 9407 WHERE ID_Solicitacao_Verba = 90002"));
    const QString tabela = QStringLiteral("FI_Solicitacao_Verba_Item");
    const auto item = [](qint64 sv, qint64 n) {
        return NamedValues{{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("ID_Solicitacao_Verba"), Value(sv)},
                           {QStringLiteral("ID_Solicitacao_Verba_Item"), Value(n)}};
    };
    // The lists are taken by value and moved into the row, so the temporary lists built by the
    // callers are not copied a second time.
    const auto linha = [](DeltaAction acao, NamedValues original, NamedValues valores) {
        DeltaRow d;
        d.action = acao;
        d.original = std::move(original);
        d.values = std::move(valores);
        return d;
    };
    // The new item is always number 2, beside the item 1 that the request already has. The refused
    // inserts must therefore leave no row, or the accepted one would meet its own key.
    const auto nova = [&](qint64 sv, std::vector<std::pair<const char *, Value>> extra = {}) {
        DeltaRow d = linha(DeltaAction::Insert, {}, item(sv, 2));
        d.values.push_back({QStringLiteral("Descr_SV_Item"), Value(QStringLiteral("Cadernos"))});
        d.values.push_back({QStringLiteral("ID_Conta"), Value(55)});
        d.values.push_back({QStringLiteral("ID_Centro_Custo"), Value(102)});
        d.values.push_back({QStringLiteral("Valor_Solicitado"), Value("40.00")});
        d.values.push_back({QStringLiteral("ID_Status_Sol_Verba_Item"), Value(1)});
        for (const auto &[nome, v] : extra)
            d.values.push_back({QString::fromLatin1(nome), v});
        return d;
    };
    const auto alterar = [&](qint64 sv, const char *coluna, Value v) { return linha(DeltaAction::Update, item(sv, 1), {{QString::fromLatin1(coluna), v}}); };
    // The same row is refused from the holder of 117 and accepted from the author two calls later:
    // behaviour 117 gives no right to add items.
    EXPECT_EQ(apply(centro, tabela, nova(90002)), QStringLiteral("Inclusão não permitida!!!"));
    EXPECT_EQ(apply(autor, tabela, nova(90002, {{"Valor_Aprovado", Value("40.00")}})),
              QStringLiteral("O campo Valor_Aprovado do item da Solicitação de Verba é gravado somente pelo servidor."));
    EXPECT_EQ(apply(autor, tabela, nova(90002)), QString());
    // The author may change the requested amount of an item in the next call but not its status
    // here, even while the request is open.
    EXPECT_EQ(apply(autor, tabela, alterar(90002, "ID_Status_Sol_Verba_Item", Value(2))),
              QStringLiteral("O campo ID_Status_Sol_Verba_Item do item da Solicitação de Verba é gravado somente pelo servidor."));
    EXPECT_EQ(apply(autor, tabela, alterar(90002, "Valor_Solicitado", Value("310.00"))), QString());
    EXPECT_EQ(apply(centro, tabela, alterar(90002, "ID_Centro_Custo", Value(101))), QStringLiteral("Alteração não permitida!!!")) << "open: the author's";
    // Paid: only the cost centre, only with 117.
    EXPECT_EQ(apply(centro, tabela, alterar(90007, "ID_Centro_Custo", Value(102))), QString());
    // Same user, same paid item as the call above, but another column: behaviour 117 reaches the
    // cost centre and not the account. The author, without 117, is refused even the cost centre in
    // the next call.
    EXPECT_EQ(apply(centro, tabela, alterar(90007, "ID_Conta", Value(14))), QStringLiteral("Alteração não permitida!!!"));
    EXPECT_EQ(apply(autor, tabela, alterar(90007, "ID_Centro_Custo", Value(101))), QStringLiteral("Alteração não permitida!!!"));
    EXPECT_EQ(apply(autor, tabela, linha(DeltaAction::Delete, item(90006, 3), {})), QStringLiteral("Exclusão não permitida!!!"));
    // Row 90002/1 keeps cost centre 102 because the change to 101 was refused; 90002/2 is the
    // inserted item; 90007/1 has the new cost centre 102 but still account 15 and not 14. The list
    // stands in parentheses because the macro would otherwise split its arguments at the commas
    // between the braces.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_Solicitacao_Verba, ID_Solicitacao_Verba_Item, ID_Centro_Custo, ID_Conta FROM FI_Solicitacao_Verba_Item"
                                  " WHERE ID_Solicitacao_Verba IN (90002, 90007) ORDER BY 1, 2")),
              (QStringList{QStringLiteral("90002|1|102|55"), QStringLiteral("90002|2|102|55"), QStringLiteral("90007|1|102|15")}));
}

INSTANTIATE_TEST_SUITE_P(Backends, SolicitacaoVerbaTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// The finance parameters as any client may apply them: behaviour 122 changes the minimum days and
// not the fingerprint switch, its absence the reverse; the electronic-payment ceiling never.
namespace {

class ParametroFinanceiroTest : public CompanyFixture {
protected:
    static DeltaRow linha(DeltaAction acao, const char *coluna, Value valor)
    {
        // The company is the whole key. It goes into the values on an insert and into the original
        // row otherwise, and it is assigned before the column is appended, since on an insert both
        // share one list.
        DeltaRow d;
        d.action = acao;
        NamedValues &chave = acao == DeltaAction::Insert ? d.values : d.original;
        chave = {{QStringLiteral("ID_Empresa"), Value(qint64(1))}};
        d.values.push_back({QString::fromLatin1(coluna), std::move(valor)});
        return d;
    }
};

// Each user tries the column that is theirs and the one that is not. The switch is turned on by
// the first user so that the second has something to turn off, and its value is read after the
// refusal to see that it still holds.
TEST_P(ParametroFinanceiroTest, Behaviour122ChangesTheDaysOnly_TheOthersTheSwitchOnly_NobodyTheCeiling)
{
    // The first two users differ in behaviour 122 alone. The third is created without a menu list
    // and is used for the ceiling, to show that wider rights do not open that column either.
    const QString semDias = user(9310, QStringLiteral("u9310"), 1, {QStringLiteral("FI_Parametro")});
    const QString comDias = user(9311, QStringLiteral("u9311"), 1, {QStringLiteral("FI_Parametro")});
    db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                " VALUES (1, 9311, 122, 'S')"));
    const QString todos = user(9312, QStringLiteral("u9312"), 1);
    const QString semHabilitacao = QStringLiteral("(recusado) Você não tem Habilitação para acessar este Recurso do Sistema!");
    const QString linha122 = QStringLiteral("A Verificação de Impressão Digital não é alterada por quem altera os Dias Mínimos para Borderô.");
    // A column name cannot be bound as a parameter, so it is put into the SQL text; the callers
    // pass fixed names. When company 1 has no row the result is an empty text and not an error.
    const auto valor = [&](const char *coluna) {
        return rows(QStringLiteral("SELECT %1 FROM FI_Parametro WHERE ID_Empresa = 1").arg(QLatin1String(coluna))).value(0);
    };

    EXPECT_EQ(apply(semDias, QStringLiteral("FI_Parametro"), linha(DeltaAction::Update, "Dias_Minimos_para_Bordero", Value(qint64(9)))), semHabilitacao);
    EXPECT_EQ(apply(semDias, QStringLiteral("FI_Parametro"), linha(DeltaAction::Update, "Verificacao_Impressao_Digital", Value("S"))), QString());
    EXPECT_EQ(valor("Verificacao_Impressao_Digital"), QStringLiteral("S"));

    // The holder of 122 is refused by a row rule with its own wording, while the user without it
    // above was refused for the missing right. The two texts are not interchangeable in the
    // expectations.
    EXPECT_EQ(apply(comDias, QStringLiteral("FI_Parametro"), linha(DeltaAction::Update, "Verificacao_Impressao_Digital", Value("N"))), linha122);
    EXPECT_EQ(valor("Verificacao_Impressao_Digital"), QStringLiteral("S"));
    EXPECT_EQ(apply(comDias, QStringLiteral("FI_Parametro"), linha(DeltaAction::Update, "Dias_Minimos_para_Bordero", Value(qint64(9)))), QString());
    EXPECT_EQ(valor("Dias_Minimos_para_Bordero"), QStringLiteral("9"));
    // A new row of theirs keeps the switch off.
    db().execute(QStringLiteral("DELETE FROM FI_Parametro WHERE ID_Empresa = 1"));
    // On an insert the value decides: "S" would turn the switch on and is refused, while "N"
    // passes, although the column is present in both rows.
    EXPECT_EQ(apply(comDias, QStringLiteral("FI_Parametro"), linha(DeltaAction::Insert, "Verificacao_Impressao_Digital", Value("S"))), linha122);
    EXPECT_EQ(apply(comDias, QStringLiteral("FI_Parametro"), linha(DeltaAction::Insert, "Verificacao_Impressao_Digital", Value("N"))), QString());

    // Just the beginning is compared, up to the column name, so the rest of the message may change
    // without breaking the test.
    EXPECT_TRUE(apply(todos, QStringLiteral("FI_Parametro"), linha(DeltaAction::Update, "Vlr_Max_Titulo_CP_PgtoEletronico", Value("1000.00")))
                    .startsWith(QStringLiteral("(recusado) A coluna Vlr_Max_Titulo_CP_PgtoEletronico")));
}

INSTANTIATE_TEST_SUITE_P(Backends, ParametroFinanceiroTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// The loose-instruction batches as the window's users reach them: the demo's batch 90761 awaits
// sending with 00009760/01; 90762 was sent with 00009761/01.
class InstrucaoAvulsaTest : public CompanyFixture {};

QString okAvulsa(const char *comando)
{
    // The name fills both the opening and the closing tag, because one arg call replaces every
    // place of the same marker.
    return QStringLiteral("<%1><ok>S</ok></%1>").arg(QLatin1String(comando));
}

QString remeterAvulsa(qint64 lote, qint64 responsavel)
{
    // The sender is named in the request as well as by the session, so a test can make the two
    // disagree. The batch number is filled first and the user second, in the order of the markers.
    return QStringLiteral("<remeter_fi_bordero_instrucao_avulsa><id_bordero_instrucao_avulsa>%1</id_bordero_instrucao_avulsa>"
                          "<id_resp_envio>%2</id_resp_envio></remeter_fi_bordero_instrucao_avulsa>")
        .arg(lote)
        .arg(responsavel);
}

QString cancelarAvulsa(qint64 lote, qint64 responsavel)
{
    return QStringLiteral("<cancelar_fi_bordero_instrucao_avulsa><id_bordero_instrucao_avulsa>%1</id_bordero_instrucao_avulsa>"
                          "<id_resp_cancelamento>%2</id_resp_cancelamento><motivo_cancelamento>Enviado em duplicidade</motivo_cancelamento>"
                          "</cancelar_fi_bordero_instrucao_avulsa>")
        .arg(lote)
        .arg(responsavel);
}

// Batch 90761 is given an instruction and then sent, while 90762, already sent, is cancelled.
// Using two batches keeps the cancellation independent of the sending.
TEST_P(InstrucaoAvulsaTest, TheCommandsNeedTheMenu_CancelAlso90_EachForTheSessionsOwnUser)
{
    const QStringList menu = {QStringLiteral("FI_Bordero_Instrucao_Avulsa")};
    const QString sem = user(9501, QStringLiteral("u9501"), 1, menu);
    const QString com = user(9502, QStringLiteral("u9502"), 1, menu);
    // This user has a menu of the neighbouring batches, not none at all, so the refusal shows that
    // the menu must be the right one.
    const QString nenhum = user(9503, QStringLiteral("u9503"), 1, {QStringLiteral("FI_Bordero")});
    db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                " VALUES (1, 9502, 90, 'S')"));
    const QString sfi = QStringLiteral("SFI");
    const QString atribuir = QStringLiteral(
        "<atribuir_instrucao_avulsa_bordero><id_bordero_instrucao_avulsa>90761</id_bordero_instrucao_avulsa><id_empresa>1</id_empresa>"
        "<id_titulo>90761</id_titulo><id_instrucao_bancaria>28</id_instrucao_bancaria></atribuir_instrucao_avulsa_bordero>");
    EXPECT_TRUE(command(nenhum, sfi, atribuir).contains(QStringLiteral("Você não tem Habilitação"))) << "the menu item";
    EXPECT_EQ(command(sem, sfi, atribuir), okAvulsa("atribuir_instrucao_avulsa_bordero"));
    // The same session sends the same batch twice, first in the name of 9502 and then in its own.
    // The first is refused and must leave the batch unsent for the second to succeed.
    EXPECT_TRUE(command(sem, sfi, remeterAvulsa(90761, 9502)).contains(QStringLiteral("Você não tem Habilitação"))) << "another user's name";
    EXPECT_EQ(command(sem, sfi, remeterAvulsa(90761, 9501)), okAvulsa("remeter_fi_bordero_instrucao_avulsa"));
    // Status 2 and the session's user show the sending was recorded. The "~" is how a column left
    // unset appears in these results: no movement is generated for this kind of batch.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_Status_Bordero_Instr_Avulsa, ID_Resp_Envio, ID_Movimento_Gerado FROM FI_Bordero_Instrucao_Avulsa"
                                  " WHERE ID_Bordero_Instrucao_Avulsa = 90761")),
              QStringList{QStringLiteral("2|9501|~")});
    // The user names themselves and holds the menu, so behaviour 90 is the one thing missing. The
    // next call, from a user who has it, cancels the same batch.
    EXPECT_TRUE(command(sem, sfi, cancelarAvulsa(90762, 9501)).contains(QStringLiteral("Você não tem Habilitação"))) << "behaviour 90";
    EXPECT_EQ(command(com, sfi, cancelarAvulsa(90762, 9502)), okAvulsa("cancelar_fi_bordero_instrucao_avulsa"));
    // The row reads status 3, the cancelling user and the reason exactly as the request gave it.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_Status_Bordero_Instr_Avulsa, ID_Resp_Cancelamento, Motivo_Cancelamento FROM FI_Bordero_Instrucao_Avulsa"
                                  " WHERE ID_Bordero_Instrucao_Avulsa = 90762")),
              QStringList{QStringLiteral("3|9502|Enviado em duplicidade")});
}

// Sends header changes as rows: three inserts, then updates of a waiting and of a sent batch, then
// deletions of a header and of an item.
TEST_P(InstrucaoAvulsaTest, TheHeaderThroughTheProvider_NewAwaitingSending_ChangedOnlyThen_NeverDeleted)
{
    const QString autor = user(9511, QStringLiteral("u9511"), 1, {QStringLiteral("FI_Bordero_Instrucao_Avulsa")});
    const QString tabela = QStringLiteral("FI_Bordero_Instrucao_Avulsa");
    // The status and the responsible user are the two columns a case may set wrong. The batch id
    // is left out, as the server assigns it.
    const auto nova = [](qint64 status, qint64 responsavel) {
        DeltaRow d;
        d.action = DeltaAction::Insert;
        d.values = {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("ID_Conta"), Value(51)},
                    {QStringLiteral("ID_Status_Bordero_Instr_Avulsa"), Value(status)}, {QStringLiteral("ID_Resp_Inclusao"), Value(responsavel)},
                    {QStringLiteral("ID_Especie_Titulo"), Value(1)}};
        return d;
    };
    const auto alterar = [](qint64 id, const char *coluna, Value v) {
        DeltaRow d;
        d.action = DeltaAction::Update;
        d.original = {{QStringLiteral("ID_Bordero_Instrucao_Avulsa"), Value(id)}};
        d.values = {{QString::fromLatin1(coluna), v}};
        return d;
    };
    EXPECT_EQ(apply(autor, tabela, nova(2, 9511)), QStringLiteral("Um novo Borderô de Instrução Avulsa é incluído aguardando envio."));
    EXPECT_EQ(apply(autor, tabela, nova(1, 1)), QStringLiteral("O Borderô de Instrução Avulsa é incluído na empresa e em nome do próprio usuário."));
    EXPECT_EQ(apply(autor, tabela, nova(1, 9511)), QString());
    // Batch 90761 awaits sending and may be changed, yet its status is refused here; the species
    // goes through two calls later. For 90762 below the species is refused too, because that batch
    // was already sent.
    EXPECT_EQ(apply(autor, tabela, alterar(90761, "ID_Status_Bordero_Instr_Avulsa", Value(2))),
              QStringLiteral("O campo ID_Status_Bordero_Instr_Avulsa do Borderô de Instrução Avulsa é gravado somente pelo servidor."));
    EXPECT_EQ(apply(autor, tabela, alterar(90762, "ID_Especie_Titulo", Value(2))),
              QStringLiteral("Somente Borderôs de Instrução Avulsa aguardando envio podem ser alterados."));
    EXPECT_EQ(apply(autor, tabela, alterar(90761, "ID_Especie_Titulo", Value(2))), QString());
    // The batch still awaits sending and its species was just changed by this same user, so
    // neither the state nor the user stands in the way: deletion as a row change is closed, and
    // the message points to the command.
    DeltaRow excluir;
    excluir.action = DeltaAction::Delete;
    excluir.original = {{QStringLiteral("ID_Bordero_Instrucao_Avulsa"), Value(90761)}};
    EXPECT_EQ(apply(autor, tabela, excluir), QStringLiteral("O Borderô de Instrução Avulsa é excluído pelo comando de exclusão do Borderô."));
    DeltaRow item;
    item.action = DeltaAction::Delete;
    item.original = {{QStringLiteral("ID_Bordero_Instrucao_Avulsa"), Value(90761)}, {QStringLiteral("ID_Bordero_Instrucao_Avulsa_Item"), Value(1)}};
    // Any refusal will do here, so the test asks just for a text that is not empty. The count
    // below then makes sure that the one item is still in the batch.
    EXPECT_FALSE(apply(autor, QStringLiteral("FI_Bordero_Instrucao_Avulsa_Item"), item).isEmpty()) << "the items only through the commands";
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM FI_Bordero_Instrucao_Avulsa_Item WHERE ID_Bordero_Instrucao_Avulsa = 90761")),
              QStringList{QStringLiteral("1")});
}

INSTANTIATE_TEST_SUITE_P(Backends, InstrucaoAvulsaTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

} // namespace

// The demo's remittance batches as a session reaches them: the header through the provider by
// its row check, the commands by their menu, their own user and, to cancel, behaviour 90.
namespace {

class BorderoTest : public CompanyFixture {
protected:
    static DeltaRow linhaBordero(DeltaAction acao, qint64 bordero, const std::vector<std::pair<const char *, Value>> &valores)
    {
        // An insert has no original row, and the batch number passed for it is ignored; the cases
        // pass 0. For the other actions the number is the whole key.
        DeltaRow linha;
        linha.action = acao;
        if (acao != DeltaAction::Insert)
            linha.original = {{QStringLiteral("ID_Bordero"), Value(bordero)}};
        for (const auto &[nome, v] : valores)
            linha.values.push_back({QString::fromLatin1(nome), v});
        return linha;
    }
};

// Each case builds its row in the table itself and is followed by a query on what it should or
// should not have written. The cases run in order against the same data, so the accepted insert
// must follow the refused ones.
TEST_P(BorderoTest, TheHeaderThroughTheProvider_NewAwaitingSendingOfTheSession_ThenOnlyMessagesInstructionsAndCreditAccount)
{
    const QString credencial = user(9401, QStringLiteral("u9401"), 1, {QStringLiteral("FI_Bordero")});
    const std::vector<std::pair<const char *, Value>> nova = {{"ID_Empresa", Value(1)}, {"ID_Conta", Value(51)}, {"ID_Especie_Titulo", Value(1)},
                                                              {"ID_Status_Bordero", Value(1)}, {"ID_Resp_Inclusao", Value(9401)}};
    // Returns a copy of the base row with one column set. An existing column is replaced, as the
    // status going from 1 to 2, and an unknown one is appended, as ID_Movimento_Gerado, so no
    // column appears twice. The names are compared by content, since equal literals need not share
    // an address. The base row is taken by value and stays as it was.
    auto com = [&](std::vector<std::pair<const char *, Value>> v, const char *coluna, Value valor) {
        for (auto &[nome, atual] : v)
            if (qstrcmp(nome, coluna) == 0) {
                atual = valor;
                return v;
            }
        v.push_back({coluna, valor});
        return v;
    };
    const char *const novas = "SELECT COUNT(*) FROM FI_Bordero WHERE ID_Resp_Inclusao = 9401";
    // An unfinished query: each case appends its batch number.
    const char *const mensagem = "SELECT Bordero_Mensagem_02 FROM FI_Bordero WHERE ID_Bordero = ";
    struct Caso {
        const char *nome;
        DeltaRow linha;
        const char *recusa; // "" when written
        QString verificacao;
        const char *esperado;
    };
    // The count of this user's batches is 0 after each of the three refused inserts and 1 after
    // the accepted one. The same message column is written on waiting batch 92311 and refused on
    // remitted 92312, where "~" shows it still unset. After the refused deletion, the two items of
    // 92311 must be left.
    const Caso casos[] = {
        {"a new batch already remitted", linhaBordero(DeltaAction::Insert, 0, com(nova, "ID_Status_Bordero", Value(2))),
         "Um novo Borderô é incluído aguardando envio.", QString::fromLatin1(novas), "0"},
        {"a new batch in another user's name", linhaBordero(DeltaAction::Insert, 0, com(nova, "ID_Resp_Inclusao", Value(1))),
         "O Borderô é incluído na empresa e em nome do próprio usuário.", QString::fromLatin1(novas), "0"},
        {"a new batch with its movement", linhaBordero(DeltaAction::Insert, 0, com(nova, "ID_Movimento_Gerado", Value(92311))),
         "O campo ID_Movimento_Gerado do Borderô é gravado somente pelo servidor.", QString::fromLatin1(novas), "0"},
        {"a new batch of the session", linhaBordero(DeltaAction::Insert, 0, nova), "", QString::fromLatin1(novas), "1"},
        {"a message of a batch awaiting sending", linhaBordero(DeltaAction::Update, 92311, {{"Bordero_Mensagem_02", Value("PROTESTAR")}}), "",
         QString::fromLatin1(mensagem) + QStringLiteral("92311"), "PROTESTAR"},
        {"the account of a batch awaiting sending", linhaBordero(DeltaAction::Update, 92311, {{"ID_Conta", Value(8)}}),
         "Do Borderô aguardando envio alteram-se somente as mensagens, as instruções e a conta para crédito.",
         QStringLiteral("SELECT ID_Conta FROM FI_Bordero WHERE ID_Bordero = 92311"), "51"},
        {"a message of a remitted batch", linhaBordero(DeltaAction::Update, 92312, {{"Bordero_Mensagem_02", Value("PROTESTAR")}}),
         "Somente Borderôs aguardando envio podem ser alterados.", QString::fromLatin1(mensagem) + QStringLiteral("92312"), "~"},
        {"a batch deleted", linhaBordero(DeltaAction::Delete, 92311, {}), "O Borderô é excluído pelo comando de exclusão do Borderô.",
         QStringLiteral("SELECT COUNT(*) FROM FI_Bordero_Item WHERE ID_Bordero = 92311"), "2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(apply(credencial, QStringLiteral("FI_Bordero"), c.linha), QString::fromUtf8(c.recusa));
        EXPECT_EQ(rows(c.verificacao), QStringList{QString::fromUtf8(c.esperado)});
    }
}

// Three refusals come first, each short of one condition, and a query shows that both batches kept
// their states. The same session then remits 92311 and, once granted the behaviour, cancels 92312.
TEST_P(BorderoTest, Commands_TheMenuAndTheSessionsOwnUser_CancellingAlsoBehaviour90)
{
    const QString semHabilitacao = QStringLiteral("(recusado) Você não tem Habilitação para acessar este Recurso do Sistema!");
    // Kept as templates with the user left open, so the same request can be sent in different
    // names.
    const QString remeter = QStringLiteral("<remeter_fi_bordero><id_bordero>92311</id_bordero><id_resp_envio>%1</id_resp_envio></remeter_fi_bordero>");
    const QString cancelar = QStringLiteral("<cancelar_fi_bordero><id_bordero>92312</id_bordero><id_resp_cancelamento>%1</id_resp_cancelamento>"
                                            "<motivo_cancelamento>Remetido por engano</motivo_cancelamento></cancelar_fi_bordero>");
    const QString semMenu = user(9402, QStringLiteral("u9402"), 1, {QStringLiteral("FI_Titulo")});
    EXPECT_EQ(command(semMenu, QStringLiteral("SFI"), remeter.arg(9402)), semHabilitacao);
    const QString comMenu = user(9403, QStringLiteral("u9403"), 1, {QStringLiteral("FI_Bordero")});
    EXPECT_EQ(command(comMenu, QStringLiteral("SFI"), remeter.arg(1)), semHabilitacao) << "in another user's name";
    EXPECT_EQ(command(comMenu, QStringLiteral("SFI"), cancelar.arg(9403)), semHabilitacao) << "without behaviour 90";
    // The first two refused calls aimed at 92311 and the third at 92312, so both are checked:
    // still 1 and 2.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_Status_Bordero FROM FI_Bordero WHERE ID_Bordero IN (92311, 92312)")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    // Remitted by the session's user: the titles on Itaú's account 51, the sender the session's.
    const QString enviado = command(comMenu, QStringLiteral("SFI"), remeter.arg(9403));
    // The answer carries the id of the generated movement, which is not known beforehand, so just
    // its beginning is compared. The whole answer is printed when the check fails.
    EXPECT_TRUE(enviado.startsWith(QStringLiteral("<remeter_fi_bordero><id_movimento>"))) << enviado.toStdString();
    // The join gives one row per title of the batch. Two equal rows therefore mean that both
    // titles were moved to account 51, not just the first.
    EXPECT_EQ(rows(QStringLiteral("SELECT B.ID_Status_Bordero, B.ID_Resp_Envio, T.ID_Conta FROM FI_Bordero B JOIN FI_Bordero_Item I"
                                  " ON I.ID_Bordero = B.ID_Bordero JOIN FI_Titulo T ON T.ID_Titulo = I.ID_Titulo WHERE B.ID_Bordero = 92311")),
              (QStringList{QStringLiteral("2|9403|51"), QStringLiteral("2|9403|51")}));

    // The right is added while the session is already open, and the next command with the same
    // credential is accepted. A behaviour granted later thus counts without a new login.
    db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                " VALUES (1, 9403, ?, 'S')"),
                 {Value(qint64(vx::domain::Comportamento::Cancelar_Bordero))});
    const QString cancelado = command(comMenu, QStringLiteral("SFI"), cancelar.arg(9403));
    EXPECT_TRUE(cancelado.startsWith(QStringLiteral("<cancelar_fi_bordero><id_movimento>"))) << cancelado.toStdString();
    // The title is joined by its fixed id and not through the batch items. The last column, 1, is
    // the account it is back on once the batch is cancelled.
    EXPECT_EQ(rows(QStringLiteral("SELECT B.ID_Status_Bordero, B.ID_Resp_Cancelamento, B.Motivo_Cancelamento, T.ID_Conta FROM FI_Bordero B"
                                  " JOIN FI_Titulo T ON T.ID_Titulo = 92313 WHERE B.ID_Bordero = 92312")),
              QStringList{QStringLiteral("3|9403|Remetido por engano|1")});
}

// Itaú's write-off (occurrence 09) of a title of a batch the session remitted: read from the
// return file, then processed, the title goes back to the wallet it left with its balance, by
// a transfer off the bank's account; a write-off of a title never remitted stays, named.
TEST_P(BorderoTest, BankWriteOff_PutsTheRemittedTitleBackOnItsFormerAccount_ATitleNotRemittedStays)
{
    // Both menus are needed: one for remitting the batch, the other for the return file's
    // commands.
    const QString credencial = user(9404, QStringLiteral("u9404"), 1, {QStringLiteral("FI_Bordero"), QStringLiteral("FI_Bordero_Retorno")});
    const QString enviado = command(credencial, QStringLiteral("SFI"),
                                    QStringLiteral("<remeter_fi_bordero><id_bordero>92311</id_bordero><id_resp_envio>9404</id_resp_envio>"
                                                   "</remeter_fi_bordero>"));
    // The write-off needs a title in a remitted batch, so nothing after this makes sense if the
    // remittance failed.
    ASSERT_TRUE(enviado.startsWith(QStringLiteral("<remeter_fi_bordero><id_movimento>"))) << enviado.toStdString();
    const QString saldoDoBanco = QStringLiteral("SELECT CAST(Saldo_Atual * 100 AS INTEGER) FROM FI_Conta WHERE ID_Empresa = 1 AND ID_Conta = 51");
    // The balance is read after the remittance has changed it and before the write-off, so the
    // last check measures the write-off alone.
    const QStringList remetido = rows(saldoDoBanco);
    ASSERT_EQ(remetido.size(), 1);

    // One CNAB 400 line as the window cuts it: title, account 1/51, occurrence, bank number.
    const auto linha = [](const char *titulo, const char *numero, const char *bancario) {
        // Fields keep the zero padding of a fixed-width line. The title number joins eight digits
        // with two of the instalment: 0000970201 is the title that the answer further down names
        // as 00009702/01. Date and amounts are zero, so this occurrence brings no payment.
        return QStringLiteral("<item><nome_arquivo>CB201201.RET</nome_arquivo><id_banco_layout>2</id_banco_layout>"
                              "<id_empresa_conta>00001</id_empresa_conta><id_conta>00051</id_conta><id_titulo>%1</id_titulo>"
                              "<codigo_da_ocorrencia>09</codigo_da_ocorrencia><numero_titulo>%2</numero_titulo>"
                              "<numero_bancario>%3</numero_bancario><data_de_pagamento>000000</data_de_pagamento>"
                              "<valor_do_titulo>0000000000000</valor_do_titulo><valor_pago>0000000000000</valor_pago>"
                              "<id_status_retorno_bordero>1</id_status_retorno_bordero><numero_registro_banco>341</numero_registro_banco>"
                              "<id_resp_retorno>9404</id_resp_retorno></item>")
            .arg(QLatin1String(titulo), QLatin1String(numero), QLatin1String(bancario));
    };
    ASSERT_EQ(command(credencial, QStringLiteral("SFI"),
                      QStringLiteral("<inserir_fi_bordero_retorno>") + linha("92311", "0009231101", "00092311")
                          + linha("90702", "0000970201", "00090702") + QStringLiteral("</inserir_fi_bordero_retorno>")),
              QStringLiteral("<inserir_fi_bordero_retorno><ok>S</ok></inserir_fi_bordero_retorno>"));
    // The read records get ids from the server, and the processing command needs them. The indexes
    // below rest on the order in which rows() returns the lines: title 90702 first, although it
    // was sent second.
    const QStringList lidos = rows(QStringLiteral("SELECT ID_Titulo, ID_Instrucao_Bancaria, ID_Status_Retorno_Bordero, ID_Retorno_Bordero"
                                                  " FROM FI_Retorno_Bordero WHERE ID_Resp_Retorno = 9404"));
    ASSERT_EQ(lidos.size(), 2);
    // The record id is the fourth field, counted from zero as 3. A line such as "92311|3|1|57"
    // would give "57".
    const QString baixa = lidos[1].section(QLatin1Char('|'), 3), naoRemetido = lidos[0].section(QLatin1Char('|'), 3);
    EXPECT_EQ(lidos[1], QStringLiteral("92311|3|1|") + baixa) << "the occurrence read as the write-off";

    const QString processado = command(
        credencial, QStringLiteral("SFI"),
        QStringLiteral("<processar_fi_bordero_retorno><id_resp_processamento_do_retorno>9404</id_resp_processamento_do_retorno>"
                       "<item><id_retorno_bordero>%1</id_retorno_bordero></item><item><id_retorno_bordero>%2</id_retorno_bordero></item>"
                       "</processar_fi_bordero_retorno>")
            .arg(baixa, naoRemetido));
    // The command does not fail as a whole. The processed list names just the write-off's record,
    // while the other title is reported in the message of the same answer with the reason it was
    // left alone.
    EXPECT_EQ(processado, QStringLiteral("<processar_fi_bordero_retorno><id_dos_retornos_de_bordero_processados>%1"
                                         "</id_dos_retornos_de_bordero_processados><mensagem_titulos_nao_processados>Título 00009702/01:"
                                         " título não foi remetido em um borderô.</mensagem_titulos_nao_processados></processar_fi_bordero_retorno>")
                              .arg(baixa));
    // Back on the wallet 1/1 as the batch item recorded, open with its whole balance; its batch
    // companion stays at the bank; the never-remitted 90702 stays on 51, its item read.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_Titulo, ID_Empresa_Conta, ID_Conta, ID_Status_Titulo, CAST(Titulo_Saldo * 100 AS INTEGER)"
                                  " FROM FI_Titulo WHERE ID_Titulo IN (92311, 92312, 90702)")),
              (QStringList{QStringLiteral("90702|1|51|1|80000"), QStringLiteral("92311|1|1|1|120000"), QStringLiteral("92312|1|51|1|85000")}));
    // The record that could not be processed keeps status 1 and no processing user, while the
    // other has status 2 and the session's user.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_Titulo, ID_Status_Retorno_Bordero, ID_Resp_Processamento_do_Retorno FROM FI_Retorno_Bordero"
                                  " WHERE ID_Resp_Retorno = 9404")),
              (QStringList{QStringLiteral("90702|1|~"), QStringLiteral("92311|2|9404")}));
    // The bank's account gives up the title's 1.200,00 by a finalised transfer to the wallet.
    EXPECT_EQ(rows(QStringLiteral("SELECT I.ID_Conta, CAST(I.Valor_Credito * 100 AS INTEGER), CAST(I.Valor_Debito * 100 AS INTEGER),"
                                  " M.ID_Tipo_Movimento, M.ID_Status_Movimento, M.ID_Resp_Inclusao, COALESCE(X.ID_Titulo, 0)"
                                  " FROM FI_Movimento M JOIN FI_Movimento_Item I ON I.ID_Movimento = M.ID_Movimento"
                                  " LEFT JOIN FI_Movimento_Item_Titulo X ON X.ID_Movimento = I.ID_Movimento AND X.ID_Movimento_Item = I.ID_Movimento_Item"
                                  " WHERE M.Observacao = 'Baixa pelo Banco do Borderô 92311'")),
              (QStringList{QStringLiteral("1|120000|0|3|2|9404|92311"), QStringLiteral("51|0|120000|3|2|9404|0")}));
    // Account 51 must fall by exactly those 120000 hundredths from the balance noted earlier, so
    // the unprocessed title has no effect on it.
    EXPECT_EQ(rows(saldoDoBanco), QStringList{QString::number(remetido[0].toLongLong() - 120000)});
}

INSTANTIATE_TEST_SUITE_P(Backends, BorderoTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

} // namespace
