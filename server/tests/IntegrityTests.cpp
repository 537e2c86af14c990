// What a write may never do on either backend: store a value its column cannot hold, undo
// another user's change without a word, or take client text as a format; and what a refused
// login may never tell: which logins exist (one password check, whatever the login).

#include "server/access/ServerAccess.h"
#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/core/InProcessConnection.h"
#include "server/core/Password.h"
#include "server/core/ReplyDelay.h"
#include "server/core/ResultTyping.h"
#include "server/core/ServerCore.h"
#include "server/tests/Backends.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// The two limits are kept small so that the tests can cross them with short values: Nome takes 10
// characters, and Valor takes four digits before the decimal point and two after, so 9999.99 is
// its largest value.
const char *kIntegrityFixture = R"(
CREATE TABLE IF NOT EXISTS TST_Faixa (
  ID_Faixa SERIAL PRIMARY KEY,
  Nome VARCHAR(10),
  Valor NUMERIC(6,2)
);
)";

const QString IntegrityGeral = QStringLiteral("Geral");
// The one text expected whenever the values a client sends as read no longer match the stored row,
// and also when that row is already gone.
const QString StaleRowText = QStringLiteral("Registro alterado ou excluído por outro usuário.");

// Opens a session straight in the database and returns its credential, so that tests about writes
// do not go through the login command. Only the login test below exercises passwords.
QString integritySession(ServerCore &core, qint64 entidade, qint64 empresa)
{
    // The lock lasts until the returned credential has been built, so it covers both the time
    // query and the opening of the session.
    std::lock_guard lock(core.mutex());
    return sessions::open(core.database(), entidade, empresa, Value(), databaseNow(core.database()));
}

// Every character of a reply is one a text may hold: no stray bytes of the server's memory.
bool plainText(const QString &text)
{
    // The limit at 0x20 also refuses tabs and line breaks, so this check suits one-line messages
    // only. The replacement character is what Qt puts where bytes could not be decoded. An empty
    // text passes.
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c == QChar::ReplacementCharacter)
            return false;
    // Reached only when no character was refused.
    return true;
}

// Runs each test on a fresh schema of the backend given as its parameter, with two users of
// company 1 connected to the same core. A write through one connection therefore meets what the
// other has read, which the stale-row tests depend on.
class IntegrityTest : public BackendTest {
protected:
    // The order matters: the core takes over the opened schema, the commands are registered, the
    // test's table is created before anything is inserted into it, and the sessions are opened
    // last, with the rights already in place.
    void SetUp() override
    {
        VX_OPEN_SCHEMA_BACKEND(db);
        // The core owns the database from here on, and db has been moved from. Later access goes
        // through core->database().
        core = std::make_unique<ServerCore>(std::move(db));
        registerAllCommands(*core);
        core->applyDdl(QString::fromUtf8(kIntegrityFixture));
        // The test's own table, and the resource table the numbers are tried on, open to its sessions.
        admitForAnySession(*core, {QStringLiteral("TST_Faixa"), QStringLiteral("PR_Recurso")});
        // Both users hold the third-party register's menu, so a refusal in the two-session tests
        // comes from the row and not from missing rights. Only user 1 gets the resource register
        // and behaviour 62, so the tests on PR_Recurso write through the first connection. The
        // starting values 12.5, 'primeiro' and 'Terceiro Ltda' are repeated in the tests as the
        // originals a client read.
        core->applyDdl(QStringLiteral(
            "INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Perc_Maximo_Geracao_SubProduto) VALUES (1, 1, 12.5);\n"
            "INSERT INTO TST_Faixa (ID_Faixa, Nome, Valor) VALUES (1, 'primeiro', 1.5);\n"
            "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (50, 1, 'Terceiro', 'Terceiro Ltda');\n"
            "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
            "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PG_Cadastro_Terceiros';\n"
            "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
            "SELECT 1, 2, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PG_Cadastro_Terceiros';\n"
            // The resource register's own rights, which the first user holds.
            "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
            "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PR_Recurso';\n"
            "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 62, 'S');\n"));
        // The first connection acts as user 1 and the second as user 2. Each carries its own
        // credential, so the server tells them apart although both run in this process.
        first = std::make_unique<InProcessConnection>(*core);
        first->setSessionCredential(integritySession(*core, 1, 1));
        second = std::make_unique<InProcessConnection>(*core);
        second->setSessionCredential(integritySession(*core, 2, 1));
    }

    // Builds an update in which original holds the key and the values as read, and values holds
    // only what changes. It is static so that lambdas which capture nothing, such as rename below,
    // can call it.
    static DeltaRow update(NamedValues original, NamedValues values)
    {
        DeltaRow d;
        d.action = DeltaAction::Update;
        d.original = std::move(original);
        d.values = std::move(values);
        return d;
    }

    // Sends a single row under the module Geral, so one refused row gives one error. The tests
    // that need the module SFA call the connection's apply themselves.
    ApplyResult apply(InProcessConnection &c, const QString &provider, const DeltaRow &row)
    {
        return c.apply({IntegrityGeral, provider, 0, {row}});
    }

    // Reads the first column of the first row directly from the database, past the session and its
    // rights, so a check sees what is stored and not what a provider shows. The query must return
    // at least one row.
    Value stored(const QString &sql) { return core->database().query(sql).rows.at(0).at(0); }

    std::unique_ptr<ServerCore> core;
    // Declared after core, so they are destroyed before it. Each was built on a reference to that
    // core, and the order of these members must stay.
    std::unique_ptr<InProcessConnection> first, second;
};

} // namespace

// Needs no backend, hence a plain TEST: it checks the conversion from double to decimal text that
// the refusal messages and the reads below use for their expected values.
TEST(DecimalText, EveryDoubleHasItsDigitsOrNoneAtAll)
{
    // Ten to the power 300 has 301 digits. The expected text begins with the digits the double
    // really holds, 10000000000000000525…, and not with a one followed by zeros.
    const QString huge = shortestDecimal(1e300, 0);
    EXPECT_EQ(huge.size(), 301);
    EXPECT_TRUE(huge.startsWith(QStringLiteral("10000000000000000525")));
    for (const QChar c : huge)
        EXPECT_TRUE(c.isDigit()) << huge.toStdString();
    // The same 301 digits and the minus sign.
    EXPECT_EQ(shortestDecimal(-1e300, 0).size(), 302);
    // The largest double is about 1.8e308, so it has 309 digits. The two places asked for add
    // nothing, because a fraction of zero is not written.
    EXPECT_EQ(shortestDecimal(std::numeric_limits<double>::max(), 2).size(), 309);
    EXPECT_EQ(shortestDecimal(1e61, 0).size(), 61); // the double nearest 1e61 is 9.99…e60
    // NaN and the infinities have no digits, so the result is a null string, or a null value from
    // decimalValue, and not a word such as "nan" that could pass for data.
    EXPECT_TRUE(shortestDecimal(std::nan(""), 0).isNull());
    EXPECT_TRUE(shortestDecimal(std::numeric_limits<double>::infinity(), 2).isNull());
    EXPECT_TRUE(decimalValue(-std::numeric_limits<double>::infinity(), 0).isNull());
    // A 0 as second argument does not cut the fraction: 1234.5 keeps its half.
    EXPECT_EQ(shortestDecimal(1234.5, 0), QStringLiteral("1234.5"));
    // With 2 places -0.001 rounds to zero, which is written without a sign and without trailing
    // places.
    EXPECT_EQ(shortestDecimal(-0.001, 2), QStringLiteral("0"));
}

// Each case sends one value the column cannot hold, then reads the row back. All the cases start
// from the same stored 12.5, which holds only because every one of them is refused.
TEST_P(IntegrityTest, NumbersTheColumnCannotHold_AreRefusedNamingIt_TheRowStaysAsItWas)
{
    const QString column = QStringLiteral("Perc_Maximo_Geracao_SubProduto");
    // The original carries 12.5 as well as the key, so the update would pass the comparison with
    // the stored row and the only reason left to refuse it is the new value.
    const NamedValues key = {{QStringLiteral("ID_Recurso"), Value(1)}, {column, Value(QStringLiteral("12.5"))}};
    // NUMERIC(6,2) has six digits in all, two of them after the point, which leaves the four
    // before it that the message names. %1 takes the value as the server is expected to show it.
    const QString overflow = QStringLiteral("O valor %1 não cabe na coluna Perc_Maximo_Geracao_SubProduto (NUMERIC(6,2)): ela aceita "
                                            "até 4 dígito(s) antes da vírgula e 2 depois.");
    // Three kinds of value are mixed here. The huge doubles are shown cut to 40 characters and an
    // ellipsis, while the shorter texts appear whole. 9999.999 and 9999.995 have only four digits
    // before the point but round to 10000.00, which has five, so the check must follow the
    // rounding. NaN and the infinities get a message of their own, because they are not decimal
    // numbers at all.
    struct Case {
        const char *what;
        Value value;
        QString message;
    } cases[] = {
        {"1e300", Value(1e300), overflow.arg(shortestDecimal(1e300, 0).left(40) + QStringLiteral("…"))},
        {"-1e300", Value(-1e300), overflow.arg(shortestDecimal(-1e300, 0).left(40) + QStringLiteral("…"))},
        {"1e61", Value(1e61), overflow.arg(shortestDecimal(1e61, 0).left(40) + QStringLiteral("…"))},
        {"9999.999", Value(QStringLiteral("9999.999")), overflow.arg(QStringLiteral("9999.999"))},
        {"9999.995 (rounds up)", Value(QStringLiteral("9999.995")), overflow.arg(QStringLiteral("9999.995"))},
        {"20 digits", Value(QStringLiteral("12345678901234567890")), overflow.arg(QStringLiteral("12345678901234567890"))},
        {"with cents", Value(QStringLiteral("12345678901234567890.12")), overflow.arg(QStringLiteral("12345678901234567890.12"))},
        {"NaN", Value(QStringLiteral("NaN")),
         QStringLiteral("O valor \"NaN\" da coluna Perc_Maximo_Geracao_SubProduto não é um número decimal.")},
        {"Infinity", Value(QStringLiteral("Infinity")),
         QStringLiteral("O valor \"Infinity\" da coluna Perc_Maximo_Geracao_SubProduto não é um número decimal.")},
        {"-Infinity", Value(QStringLiteral("-Infinity")),
         QStringLiteral("O valor \"-Infinity\" da coluna Perc_Maximo_Geracao_SubProduto não é um número decimal.")},
    };
    for (const Case &c : cases) {
        const ApplyResult r = apply(*first, QStringLiteral("dspPR_Recurso"), update(key, {{column, c.value}}));
        // An ASSERT, because the next lines read errors[0], which must exist.
        ASSERT_EQ(r.errors.size(), 1u) << c.what;
        EXPECT_EQ(r.errors[0].message, c.message) << c.what;
        EXPECT_TRUE(plainText(r.errors[0].message)) << c.what;
        // Read through the session and not by stored(), so the row is checked as a client would
        // see it after the refusal.
        const OpenResult read = first->open(IntegrityGeral, QStringLiteral("dspPR_Recurso"),
                                            QStringLiteral("Select Perc_Maximo_Geracao_SubProduto From PR_Recurso Where ID_Recurso = 1"));
        EXPECT_EQ(read.rows.at(0).at(0).toString(), QStringLiteral("12.5")) << c.what;
    }
    // The edge of the range fits; more places are rounded as PostgreSQL rounds them.
    ASSERT_TRUE(apply(*first, QStringLiteral("dspPR_Recurso"), update(key, {{column, Value(QStringLiteral("-9999.994"))}})).errors.empty());
    // -9999.994 rounds to -9999.99, the lowest value the column holds. One thousandth further,
    // -9999.995 would round out of the range, as 9999.995 does among the cases above.
    EXPECT_EQ(stored(QStringLiteral("SELECT Perc_Maximo_Geracao_SubProduto FROM PR_Recurso")).toString(), QStringLiteral("-9999.99"));
    // An insert is held to the same rule.
    DeltaRow insert;
    // An insert has no original row, so only the value can be at fault: 10000 has five digits
    // before the point.
    insert.action = DeltaAction::Insert;
    insert.values = {{QStringLiteral("ID_Empresa"), Value(qint64(1))}, {column, Value(QStringLiteral("10000"))}};
    const ApplyResult r = apply(*first, QStringLiteral("dspPR_Recurso"), insert);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].message, overflow.arg(QStringLiteral("10000")));
}

// Covers the read side alone: a number that entered the table without the apply's range check must
// still be answered as text made of its digits.
TEST_P(IntegrityTest, StoredHugeNumbers_ComeBackAsTheirDigits_NeverAsStrayBytes)
{
    // SQLite treats the declared NUMERIC(6,2) as an affinity and does not enforce the precision,
    // so only there can the update below store 1e300.
    if (postgres())
        GTEST_SKIP() << "PostgreSQL never stores a number its NUMERIC(p,s) cannot hold";
    // Written around the server (an old import): the reads still answer its digits only.
    core->database().execute(QStringLiteral("UPDATE TST_Faixa SET Valor = 1e300"));
    const OpenResult read = first->open(IntegrityGeral, QStringLiteral("dspTST_Faixa"), QStringLiteral("Select Valor From TST_Faixa"));
    EXPECT_EQ(read.rows.at(0).at(0).toString(), shortestDecimal(1e300, 0));
}

// Shows that the length is counted in characters, and that trailing blanks do not count towards
// it.
TEST_P(IntegrityTest, TextsLongerThanTheirColumn_AreRefusedNamingIt)
{
    const NamedValues key = {{QStringLiteral("ID_Faixa"), Value(1)}, {QStringLiteral("Nome"), Value(QStringLiteral("primeiro"))}};
    // The column is sent in lower case on purpose: it must still be found as Nome, and the message
    // repeats the name as the client wrote it. "ação de onze" has 12 characters but 14 bytes in
    // UTF-8, so the 12 expected in the message is a count of characters.
    const ApplyResult tooLong = apply(*first, QStringLiteral("dspTST_Faixa"),
                                      update(key, {{QStringLiteral("nome"), Value(QStringLiteral("ação de onze"))}}));
    ASSERT_EQ(tooLong.errors.size(), 1u);
    EXPECT_EQ(tooLong.errors[0].message, QStringLiteral("O texto da coluna nome tem 12 caracteres; ela aceita até 10."));
    // The refused text left the old one in place, so key still matches the row for the accepted
    // update that follows.
    EXPECT_EQ(stored(QStringLiteral("SELECT Nome FROM TST_Faixa")).toString(), QStringLiteral("primeiro"));
    // Ten characters, accents and trailing blanks aside, fit.
    ASSERT_TRUE(apply(*first, QStringLiteral("dspTST_Faixa"), update(key, {{QStringLiteral("Nome"), Value(QStringLiteral("açãoçãoção   "))}}))
                    .errors.empty());
    // The text sent has ten characters and three blanks, 13 in all. The blanks are dropped before
    // storing, and the ten accented characters fit although they take 16 bytes in UTF-8.
    EXPECT_EQ(stored(QStringLiteral("SELECT Nome FROM TST_Faixa")).toString(), QStringLiteral("açãoçãoção"));
}

// Both sessions read the row before either writes, so each sends 'Terceiro Ltda' as the original
// name. The first change makes the second session's original out of date.
TEST_P(IntegrityTest, TwoSessionsChangeTheSameThirdParty_TheSecondIsRefused_TheFirstNameStays)
{
    const QString read = QStringLiteral("Select ID_Terceiro, Razao_Social From PG_Terceiro Where ID_Terceiro = 50");
    const OpenResult a = first->open(IntegrityGeral, QStringLiteral("dspPG_Terceiro"), read);
    const OpenResult b = second->open(IntegrityGeral, QStringLiteral("dspPG_Terceiro"), read);
    // Takes the original key and name from the read it is given, not from constants, so each
    // update carries exactly what its own session saw.
    auto rename = [](const OpenResult &asRead, const char *name) {
        return update({{QStringLiteral("ID_Terceiro"), asRead.rows.at(0).at(0)}, {QStringLiteral("Razao_Social"), asRead.rows.at(0).at(1)}},
                      {{QStringLiteral("Razao_Social"), Value(QString::fromUtf8(name))}});
    };
    const ApplyResult saved = apply(*first, QStringLiteral("dspPG_Terceiro"), rename(a, "Primeira Ltda"));
    // The streamed message is evaluated only when the assertion fails, so errors[0] is not touched
    // on an empty list.
    ASSERT_TRUE(saved.errors.empty()) << saved.errors[0].message.toStdString();
    const ApplyResult refused = apply(*second, QStringLiteral("dspPG_Terceiro"), rename(b, "Segunda Ltda"));
    ASSERT_EQ(refused.errors.size(), 1u);
    EXPECT_EQ(refused.errors[0].message, StaleRowText);
    // The refusal alone would not prove that nothing was written, so the stored name is checked
    // too.
    EXPECT_EQ(stored(QStringLiteral("SELECT Razao_Social FROM PG_Terceiro WHERE ID_Terceiro = 50")).toString(), QStringLiteral("Primeira Ltda"));

    // Deleting a row already gone is refused the same way.
    DeltaRow del;
    // Both sessions send this same delete of row 1. The second finds no row left and must be told
    // so, since a delete that matched nothing would otherwise look like a success.
    del.action = DeltaAction::Delete;
    del.original = {{QStringLiteral("ID_Faixa"), Value(1)}, {QStringLiteral("Nome"), Value(QStringLiteral("primeiro"))}};
    EXPECT_TRUE(apply(*first, QStringLiteral("dspTST_Faixa"), del).errors.empty());
    const ApplyResult gone = apply(*second, QStringLiteral("dspTST_Faixa"), del);
    ASSERT_EQ(gone.errors.size(), 1u);
    EXPECT_EQ(gone.errors[0].message, StaleRowText);
}

// The update case above compares the very column being changed. Here the second session deletes
// the row, and what makes its read out of date is a column it never meant to touch.
TEST_P(IntegrityTest, ADeleteOfARowAnotherSessionChanged_IsRefused_AsAnUpdateIs)
{
    const QString read = QStringLiteral("Select ID_Terceiro, Razao_Social, Nome_Fantasia From PG_Terceiro Where ID_Terceiro = 50");
    // This read must come before the first session's update, because it supplies the old
    // Nome_Fantasia that the delete is compared with.
    const OpenResult b = second->open(IntegrityGeral, QStringLiteral("dspPG_Terceiro"), read);
    // The first session changes a column the second read and does not change itself.
    const OpenResult a = first->open(IntegrityGeral, QStringLiteral("dspPG_Terceiro"), read);
    ASSERT_TRUE(apply(*first, QStringLiteral("dspPG_Terceiro"),
                      update({{QStringLiteral("ID_Terceiro"), a.rows.at(0).at(0)}, {QStringLiteral("Nome_Fantasia"), a.rows.at(0).at(2)}},
                             {{QStringLiteral("Nome_Fantasia"), Value(QStringLiteral("Outro nome"))}}))
                    .errors.empty());
    // The delete carries the read made before the change: its Nome_Fantasia is 'Terceiro' while
    // the row now holds 'Outro nome'.
    const ApplyResult refused = apply(*second, QStringLiteral("dspPG_Terceiro"), deleteAsRead(b));
    ASSERT_EQ(refused.errors.size(), 1u);
    EXPECT_EQ(refused.errors[0].message, StaleRowText);
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Terceiro = 50")).toInt(), 1);
    // Read again, the row goes.
    const OpenResult again = second->open(IntegrityGeral, QStringLiteral("dspPG_Terceiro"), read);
    // A fresh read brings 'Outro nome', the originals match again, and the same session may delete
    // the row.
    EXPECT_TRUE(apply(*second, QStringLiteral("dspPG_Terceiro"), deleteAsRead(again)).errors.empty());
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM PG_Terceiro WHERE ID_Terceiro = 50")).toInt(), 0);
}

// A select may put something other than the stored value under a column's name. The server marks
// each field that really is the table's own column, and a delete is compared on those fields only;
// otherwise rows nobody had changed would be refused as stale.
TEST_P(IntegrityTest, ADeleteComparesOnlyWhatWasReadAsStored_NotExpressionsJoinsOrRenamedColumns)
{
    // The row read has Nome 'segundo' and Valor null. With IsNull the client sees 0 where null is
    // stored, and with the two names swapped it sees null under Nome and 'segundo' under Valor.
    // Comparing any of these with the row would refuse the delete. The key is marked in every
    // case, since it finds the row.
    struct Case {
        const char *what;
        const char *select;
        std::vector<bool> fromTable; // per field, as the server marks it
    } cases[] = {
        {"the table's own columns", "Select F.ID_Faixa, F.Nome, Valor From TST_Faixa F Where ID_Faixa = 2", {true, true, true}},
        {"a null read through IsNull under the column's name", "Select ID_Faixa, Nome, IsNull(Valor, 0) As Valor From TST_Faixa Where ID_Faixa = 2",
         {true, true, false}},
        {"another column under the column's name", "Select ID_Faixa, Valor As Nome, Nome As Valor From TST_Faixa Where ID_Faixa = 2",
         {true, false, false}},
        {"a joined table's column under the column's name",
         "Select F.ID_Faixa, T.Razao_Social As Nome From TST_Faixa F, PG_Terceiro T Where F.ID_Faixa = 2 And T.ID_Terceiro = 50", {true, false}},
        {"a text computed under the column's name", "Select ID_Faixa, Nome + 'x' As Nome From TST_Faixa Where ID_Faixa = 2", {true, false}},
    };
    for (const Case &c : cases) {
        // Each case needs its own row 2, because the case before it ends with that row deleted.
        core->database().execute(QStringLiteral("INSERT INTO TST_Faixa (ID_Faixa, Nome, Valor) VALUES (2, 'segundo', NULL)"));
        const OpenResult asRead = first->open(IntegrityGeral, QStringLiteral("dspTST_Faixa"), QString::fromUtf8(c.select));
        std::vector<bool> marked;
        // Collects the marks in the order of the select list, so that a failure shows which field
        // was judged wrongly.
        for (const FieldDef &f : asRead.fields)
            marked.push_back(f.fromTable);
        EXPECT_EQ(marked, c.fromTable) << c.what;
        // Deleted, whatever the read showed of the other columns.
        const ApplyResult r = apply(*first, QStringLiteral("dspTST_Faixa"), deleteAsRead(asRead));
        EXPECT_TRUE(r.errors.empty()) << c.what << ": " << (r.errors.empty() ? std::string() : r.errors[0].message.toStdString());
        EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM TST_Faixa WHERE ID_Faixa = 2")).toInt(), 0) << c.what;
        // Does nothing when the delete above worked. When it was refused, this removes the row so
        // that the next case's insert does not hit a duplicate key and fail for a reason that is
        // not its own.
        core->database().execute(QStringLiteral("DELETE FROM TST_Faixa WHERE ID_Faixa = 2"));
    }
    // A client that deletes what it wrote itself, as it wrote it: the text's blanks and the
    // decimal's third place were never stored, and do not make the row stale.
    DeltaRow written;
    written.action = DeltaAction::Delete;
    written.original = {{QStringLiteral("ID_Faixa"), Value(1)}, {QStringLiteral("Nome"), Value(QStringLiteral("novo   "))},
                        {QStringLiteral("Valor"), Value(QStringLiteral("2.257"))}};
    // Names all three columns as the table's own, so Nome and Valor are compared too and the
    // blanks and the third place really are put to the test.
    written.fromTable = {QStringLiteral("ID_Faixa"), QStringLiteral("Nome"), QStringLiteral("Valor")};
    // Only the key goes as original here, because the row still holds 'primeiro' and 1.5. The
    // values sent are the same unrounded ones the delete will present afterwards.
    ASSERT_TRUE(apply(*first, QStringLiteral("dspTST_Faixa"), update({written.original[0]}, {written.original[1], written.original[2]}))
                    .errors.empty());
    // 2.257 is stored rounded to two places, as 2.26.
    EXPECT_EQ(stored(QStringLiteral("SELECT Valor FROM TST_Faixa WHERE ID_Faixa = 1")).toString(), QStringLiteral("2.26"));
    // The delete still says 2.257 and 'novo' with its blanks. It matches only if the originals are
    // rounded and trimmed as the stored values were before they are compared.
    EXPECT_TRUE(apply(*first, QStringLiteral("dspTST_Faixa"), written).errors.empty());
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM TST_Faixa WHERE ID_Faixa = 1")).toInt(), 0);
}

// Sends texts that look like the place markers of QString::arg inside a client's select. If the
// server put such a text through a further arg call while rewriting the statement, the marker
// would be replaced and the reply would differ.
TEST_P(IntegrityTest, ClientLiterals_ReachTheDatabaseUnchanged)
{
    // Lone markers, a doubled percent sign, several markers in one text and high numbers in
    // falling order. The longest has nine characters, so the casts to 10 and 12 do not shorten it.
    for (const char *literal : {"%1", "%2", "%%", "a%1b%2c%3", "%9%8"}) {
        const QString text = QString::fromUtf8(literal);
        // Each form is one the server has to carry to both backends: two casts, a join of texts
        // with + and a Convert. The join adds a 2 after the literal, which turns %1 into %12,
        // itself a marker.
        for (const QString &sql : {QStringLiteral("Select Cast('%1' as varchar(10)) as t"), QStringLiteral("Select Cast('%1' as char(10)) as t"),
                                   QStringLiteral("Select '%1' + Cast(2 as varchar(3)) as t"), QStringLiteral("Select Convert(varchar(12), '%1') as t")}) {
            // Uses replace and not arg so that the test itself puts the literal in as plain text.
            // The copy is needed because replace changes the string it is called on.
            const QString select = QString(sql).replace(QStringLiteral("%1"), text);
            const QString reply = first->executeMethod(
                QStringLiteral("Executar_Geral_COM"),
                QStringLiteral("<select_generico><sentenca_sql>%1</sentenca_sql></select_generico>").arg(select.toHtmlEscaped()));
            // Compares only the start of the item, because the join adds a 2 after the literal and
            // char(10) may pad it with blanks.
            EXPECT_TRUE(reply.startsWith(QStringLiteral("<select_generico><item><t>") + text)) << select.toStdString() << " -> "
                                                                                             << reply.toStdString();
        }
    }
}

// Checking a password takes noticeable time, so a refusal that skipped the check would answer
// sooner and give away that the login is unknown, inactive or without a password. The test counts
// the checks and does not measure time, which would make it unreliable.
TEST_P(IntegrityTest, ARefusedLogin_ChecksOnePassword_WhateverTheLogin)
{
    // One user for each state of a login: 20 is active with a password, 21 is active without one,
    // and 22 is inactive but has the right password.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (20, 'Com senha', 'comsenha', 'S');\n"
        "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (21, 'Sem senha', 'semsenha', 'S');\n"
        "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (22, 'Inativo', 'inativo', 'N');\n"));
    // The hash is made from the password in capitals, and the login further down succeeds with
    // 'cErTa', so what is typed must be brought to capitals before it is checked.
    core->database().execute(QStringLiteral("UPDATE CA_Entidade SET Senha_Entidade = ? WHERE ID_Entidade IN (20, 22)"),
                             {Value(hashPassword(QStringLiteral("CERTA")))});
    // No credential is set on this connection, since a login comes before there is a session.
    InProcessConnection anonymous(*core);
    // Wrong passwords in several cases, a login with blanks around it, one that does not exist, a
    // user without a password, an inactive user giving the right one, and a blank password. All
    // must look the same from outside.
    struct Case {
        const char *login, *senha;
    } cases[] = {
        {"comsenha", "errada"}, {"comsenha", "ERRADA"}, {"  COMSENHA ", "Errada"}, {"ninguem", "errada"},
        {"semsenha", "errada"}, {"inativo", "certa"},   {"comsenha", "   "},
    };
    for (const Case &c : cases) {
        const ReplyDelayTaker delay; // the refusal's growing delay is taken here, not slept
        // The counter keeps growing across calls, so it is read before each login and only the
        // difference is compared.
        const quint64 before = passwordChecksMade();
        const QString reply = anonymous.executeMethod(
            QStringLiteral("Executar_Geral_COM"),
            QStringLiteral("<verificar_acesso><login>%1</login><senha>%2</senha></verificar_acesso>").arg(QString::fromUtf8(c.login), QString::fromUtf8(c.senha)));
        // The reply is empty for every reason, so its text does not tell one refusal from another.
        EXPECT_TRUE(reply.isEmpty()) << c.login;
        // Exactly one: none would make the refusal quicker than the others, and two would make it
        // slower.
        EXPECT_EQ(passwordChecksMade() - before, 1u) << c.login << " / " << c.senha;
    }
    // Typed in any case, the right password opens, with one check as well.
    const quint64 before = passwordChecksMade();
    EXPECT_TRUE(anonymous.executeMethod(QStringLiteral("Executar_Geral_COM"),
                                        QStringLiteral("<verificar_acesso><login>comsenha</login><senha>cErTa</senha></verificar_acesso>"))
                    .contains(QStringLiteral("<id_entidade>20</id_entidade>")));
    // A successful login costs the same single check as a refused one.
    EXPECT_EQ(passwordChecksMade() - before, 1u);
}

// Runs every test of the suite once on each backend. GoogleTest expands the suite at start-up, so
// the tests defined below this line are included as well.
INSTANTIATE_TEST_SUITE_P(Backends, IntegrityTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// A gate entry's save: a card held by another open entry, and a first exit time for a truck that
// is not inside with its card or was weighed, are refused whoever sends them; the truck inside
// and never weighed leaves, and its card is free again.
TEST_P(IntegrityTest, GateEntry_CardOfAnOpenEntryAndAnExitOfAWeighedTruck_AreRefused)
{
    // Entry 1 is in status 2, holds card 1 and has no second weighing process. Entry 2 is in
    // status 4 without a card. Entry 3 is in status 2, has no card and has its second weighing
    // process filled in.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PT_Entrada_Saida';\n"
        "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Status_PT_Entrada_Saida, Numero_Cartao_PT_Entrada_Saida,"
        " Processo_Entrada_Peso_02) VALUES (1, 1, 2, 1, NULL), (2, 1, 4, NULL, NULL), (3, 1, 2, NULL, 3);\n"));
    const QString provider = QStringLiteral("dspPT_Entrada_Saida");
    const QString id = QStringLiteral("ID_PT_Entrada_Saida");
    const QString saida = QStringLiteral("Data_Saida");
    const QString cartao = QStringLiteral("Numero_Cartao_PT_Entrada_Saida");
    const Value agora(QStringLiteral("2026-12-02 09:00:00"));
    const QString semPesagem =
        QStringLiteral("Somente caminhões com o status Ativo e onde nenhuma pesagem tenha sido efetuada podem ser liberados!");
    const QString emUso = QStringLiteral("Cartão em uso! Verifique saídas pendentes para o mesmo!");
    // The order is part of the test, since the cases share one database. Entry 2 is refused card 1
    // while entry 1 is open, then entry 1 leaves, and then the very same change to entry 2 is
    // accepted.
    struct Case {
        int entrada;
        QString coluna;
        Value valor;
        QString recusa; // empty: accepted
    } cases[] = {
        {2, saida, agora, semPesagem},
        {3, saida, agora, semPesagem},
        {2, cartao, Value(1), emUso},
        {1, saida, agora, QString()},
        {2, cartao, Value(1), QString()},
    };
    for (const Case &c : cases) {
        // The original is null for the changed column, which is what the fixture holds in each
        // case, so the row does not count as stale and only the gate's own rule can refuse it.
        const ApplyResult r = apply(*first, provider, update({{id, Value(c.entrada)}, {c.coluna, Value()}}, {{c.coluna, c.valor}}));
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(r.errors.empty()) << c.entrada << " " << c.coluna.toStdString();
        } else {
            ASSERT_EQ(r.errors.size(), 1u) << c.entrada << " " << c.coluna.toStdString();
            EXPECT_EQ(r.errors[0].message, c.recusa);
        }
    }
    // Only entry 1 has left. The refused exits of entries 2 and 3 wrote nothing.
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM PT_Entrada_Saida WHERE Data_Saida IS NOT NULL")).toString(), QStringLiteral("1"));
    // The card has passed to entry 2 through the last case.
    EXPECT_EQ(stored(QStringLiteral("SELECT Numero_Cartao_PT_Entrada_Saida FROM PT_Entrada_Saida WHERE ID_PT_Entrada_Saida = 2")).toString(),
              QStringLiteral("1"));
}

// An invoice's items change through the apply only as the item window lets them: invoice 101 is
// issued (status 2), 102 was generated from a loading, 103 is open and its item 1 has lengths.
TEST_P(IntegrityTest, InvoiceItems_ChangeOnlyAsTheItemWindowLetsThem)
{
    // Each invoice starts with one item. The menu and behaviour 52 go to user 1 so that each
    // refusal below comes from the state of the invoice and not from missing rights.
    core->applyDdl(QStringLiteral(
        "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento, ID_Carregamento) VALUES"
        " (1, 101, 1, 2, NULL), (1, 102, 1, 1, 7), (1, 103, 1, 1, NULL);\n"
        "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, Descricao_Item_Fat) VALUES"
        " (1, 101, 1, 1, 'A'), (1, 102, 1, 1, 'B'), (1, 103, 1, 1, 'C');\n"
        "INSERT INTO FA_Nota_Fiscal_Item_Comprimento (ID_Empresa, ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, Comprimento_Nota_Fiscal_Item)"
        " VALUES (1, 1, 103, 1, 2000);\n"
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'FA_Nota_Fiscal';\n"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 52, 'S');\n"));
    // The three columns that identify an item. An update and a delete send them as the original,
    // an insert as part of the new values.
    const auto chave = [](int nota, int item) {
        return NamedValues{{QStringLiteral("ID_Serie"), Value(qint64(1))}, {QStringLiteral("ID_Nota_Fiscal"), Value(qint64(nota))},
                           {QStringLiteral("ID_Nota_Fiscal_Item"), Value(qint64(item))}};
    };
    // A new item needs its company besides the key, so an insert is the key with ID_Empresa added.
    const auto nova = [&](int nota, int item) {
        NamedValues v = chave(nota, item);
        v.push_back({QStringLiteral("ID_Empresa"), Value(qint64(1))});
        return v;
    };
    // The braces fill the action, the original and the values in that order. An insert therefore
    // leaves the second part empty, and a delete the third.
    DeltaRow insercaoGerada{DeltaAction::Insert, {}, nova(102, 2)};
    DeltaRow exclusaoComComprimentos{DeltaAction::Delete, chave(103, 1), {}};
    DeltaRow insercaoAberta{DeltaAction::Insert, {}, nova(103, 2)};
    const struct {
        DeltaRow linha;
        QString recusa;
    } casos[] = {
        {update(chave(101, 1), {{QStringLiteral("Descricao_Item_Fat"), Value(QStringLiteral("X"))}}),
         QStringLiteral("O Status da Nota Fiscal impede que o item sofra alguma alteração!")},
        {insercaoGerada, QStringLiteral("Não é permitida a inclusão manual de itens em notas fiscais geradas a partir de Carregamentos ou "
                                        "Solicitações de Nota Fiscal!")},
        {exclusaoComComprimentos, QStringLiteral("Existem Comprimentos Vinculados a Nota Fiscal")},
        {insercaoAberta, QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.recusa.toStdString());
        // Sent under the module SFA, so the apply helper, which sends Geral, cannot be used here.
        const ApplyResult r = first->apply({QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Item"), 0, {c.linha}});
        // An accepted row gives an empty text, so this one comparison covers both outcomes, and a
        // failure prints the message that was not expected.
        EXPECT_EQ(r.errors.empty() ? QString() : r.errors.front().message, c.recusa);
    }
    // The three items of the fixture and the one inserted into open invoice 103. The refused
    // insert and delete changed nothing.
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Item")).toInt(), 4);
    EXPECT_EQ(stored(QStringLiteral("SELECT Descricao_Item_Fat FROM FA_Nota_Fiscal_Item WHERE ID_Nota_Fiscal = 101")).toString(),
              QStringLiteral("A"));
}

// The invoice rows of a gate entry: a row an invoice (status other than 5 and 8) or a goods
// receipt (status other than 3) of the entry stands on is neither changed nor deleted, whoever
// sends the apply; an incoming row needs its operation type and subgroup, an outgoing one not.
TEST_P(IntegrityTest, GateEntryItem_LinkedRowsStay_IncomingRowsNameTheirOperation)
{
    // Rows are tied to invoices and receipts that share gate entry 20, third party 7 and the
    // document number. Outgoing row 1 (501) has an invoice in status 3 and is held; row 2 (502)
    // has only invoices in status 5 and 8 and is free. Incoming row 1 (100) has a receipt in
    // status 3 and is free; row 2 (101) has one in status 2 and is held.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PT_Entrada_Saida';\n"
        "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Status_PT_Entrada_Saida) VALUES (20, 1, 2);\n"
        "INSERT INTO PT_Entrada_Saida_Item (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item, ID_Empresa, ID_Terceiro,"
        " Numero_NF, Quantidade_NF, ID_Entrada_Saida, ID_SubGrupo_Produto) VALUES (20, 'S', 1, 1, 7, 501, 4, NULL, NULL),"
        " (20, 'S', 2, 1, 7, 502, 4, NULL, NULL), (20, 'E', 1, 1, 7, 100, 4, 1, 2), (20, 'E', 2, 1, 7, 101, 4, 1, 2);\n"
        "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_PT_Entrada_Saida, ID_Status_Faturamento) VALUES"
        " (1, 501, 1, 7, 20, 3), (1, 502, 1, 7, 20, 5), (2, 502, 1, 7, 20, 8);\n"
        "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_PT_Entrada_Saida, Nota_Fiscal_Receb, ID_Status_Recebimento)"
        " VALUES (1, 1, 7, 20, 100, 3), (2, 1, 7, 20, 101, 2);\n"));
    const QString alterar = QStringLiteral("Não é possível Alterar, pois o Item está Associado à um Recebimento ou Faturamento!!");
    const QString excluir = QStringLiteral("Não é possível Excluir, pois o Item está Associado à um Recebimento ou Faturamento!!");
    // The type belongs to the key: the fixture has an item 1 and an item 2 both for 'S' and for
    // 'E'.
    const auto chave = [](const char *tipo, int item) {
        return NamedValues{{QStringLiteral("ID_PT_Entrada_Saida"), Value(20)},
                           {QStringLiteral("Tipo_Entrada_Saida"), Value(QString::fromLatin1(tipo))},
                           {QStringLiteral("ID_PT_Entrada_Saida_Item"), Value(item)}};
    };
    // Changes only the series, from the null of the fixture to '2'. The final count looks for that
    // '2' to see which updates were stored.
    const auto serie = [&](const char *tipo, int item) {
        NamedValues original = chave(tipo, item);
        original.push_back({QStringLiteral("Serie_NF"), Value()});
        return update(original, {{QStringLiteral("Serie_NF"), Value(QStringLiteral("2"))}});
    };
    const auto excluido = [&](const char *tipo, int item) {
        DeltaRow d;
        d.action = DeltaAction::Delete;
        d.original = chave(tipo, item);
        return d;
    };
    // Item 3 is free in both types, and number 900 appears on no invoice or receipt, so no link
    // can refuse the insert. The operation type and the subgroup are left out on purpose: an
    // incoming row needs them, an outgoing one does not.
    const auto novo = [&](const char *tipo) {
        DeltaRow d;
        d.action = DeltaAction::Insert;
        d.values = chave(tipo, 3);
        for (const auto &[coluna, valor] : {std::pair{"ID_Empresa", 1}, std::pair{"ID_Terceiro", 8}, std::pair{"Numero_NF", 900},
                                            std::pair{"Quantidade_NF", 2}})
            d.values.push_back({QString::fromLatin1(coluna), Value(valor)});
        return d;
    };
    struct Case {
        const char *nome;
        DeltaRow linha;
        QString recusa; // empty: accepted
    } cases[] = {
        {"invoice in status 3", serie("S", 1), alterar},
        {"invoice in status 3, delete", excluido("S", 1), excluir},
        {"receipt in status 2, delete", excluido("E", 2), excluir},
        {"invoices in status 5 and 8", serie("S", 2), QString()},
        {"receipt in status 3", serie("E", 1), QString()},
        {"incoming without operation", novo("E"),
         QStringLiteral("Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Natureza de Operação de Entrada antes de prosseguir")},
        {"outgoing without operation", novo("S"), QString()},
    };
    for (const Case &c : cases) {
        const ApplyResult r = apply(*first, QStringLiteral("dspPT_Entrada_Saida_Item"), c.linha);
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(r.errors.empty()) << c.nome;
        } else {
            ASSERT_EQ(r.errors.size(), 1u) << c.nome;
            EXPECT_EQ(r.errors[0].message, c.recusa) << c.nome;
        }
    }
    // The two accepted updates, outgoing row 2 and incoming row 1. The held row kept its null
    // series.
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM PT_Entrada_Saida_Item WHERE Serie_NF = '2'")).toString(), QStringLiteral("2"));
    // Four rows from the fixture and the accepted outgoing insert. Both refused deletes and the
    // refused incoming insert left the count alone.
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM PT_Entrada_Saida_Item")).toString(), QStringLiteral("5"));
}

// The returned goods of a return invoice: nothing changes on an issued invoice (302, status 2),
// and a row names a receipt item of the invoice's customer (500): receipt 10 under 901 from
// it, receipt 11 under 924 with its symbolic invoice; receipt 12 is another customer's.
TEST_P(IntegrityTest, ReturnedGoods_OnlyOpenInvoices_OnlyTheCustomersReceipts)
{
    // Receipt 10 belongs to customer 500 directly. Receipts 11 and 12 both belong to 600, but 11
    // has a symbolic invoice that names 500, and that is what lets it be used on an invoice of
    // 500. Return row 1 stands on open invoice 301 and row 2 on issued invoice 302.
    core->applyDdl(QStringLiteral(
        "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES"
        " (1, 31, '901', 'E'), (1, 32, '924', 'E');\n"
        "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Status_Recebimento) VALUES (10, 1, 500, 2), (11, 1, 600, 2),"
        " (12, 1, 600, 2);\n"
        "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida) VALUES (10, 1, 31), (11, 1, 32), (12, 1, 31);\n"
        "INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, ID_Terceiro)"
        " VALUES (11, 1, 5001, 500);\n"
        "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento) VALUES"
        " (1, 301, 1, 500, 1), (1, 302, 1, 500, 2);\n"
        "INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item,"
        " Valor_Mercadoria_Retorno) VALUES (1, 1, 301, 10, 1, 100), (2, 1, 302, 10, 1, 100);\n"
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'FA_Nota_Fiscal';\n"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 52, 'S');\n"));
    // Serves both as a new row and as an original. Its value is 50 while the fixture stores 100,
    // so the change on the issued invoice also differs from the stored row, yet the test expects
    // the invoice's refusal and not the stale-row text.
    const auto linha = [](int id, int nota, int recebimento) {
        return NamedValues{{QStringLiteral("ID_Nota_Fiscal_Retorno"), Value(qint64(id))}, {QStringLiteral("ID_Serie"), Value(qint64(1))},
                           {QStringLiteral("ID_Nota_Fiscal"), Value(qint64(nota))}, {QStringLiteral("ID_Recebimento"), Value(qint64(recebimento))},
                           {QStringLiteral("ID_Recebimento_Item"), Value(qint64(1))},
                           {QStringLiteral("Valor_Mercadoria_Retorno"), Value(QStringLiteral("50"))}};
    };
    const QString status = QStringLiteral("O Status da Nota Fiscal impede a alteração das Notas Fiscais de Retorno!");
    const QString naoVinculado = QStringLiteral("Aviso de Recebimento não vinculado ao Cliente da Nota Fiscal!");
    // A row is judged by the invoice it leaves and by the one it goes to: moving row 1 from 301 to
    // 302 is refused although 301 is open. A changed receipt is held to the same rule as an
    // inserted one.
    const struct {
        const char *nome;
        DeltaRow linha;
        QString recusa;
    } casos[] = {
        {"insert on an issued invoice", {DeltaAction::Insert, {}, linha(3, 302, 10)}, status},
        {"delete on an issued invoice", {DeltaAction::Delete, linha(2, 302, 10), {}}, status},
        {"change on an issued invoice", update(linha(2, 302, 10), {{QStringLiteral("Valor_Mercadoria_Retorno"), Value(QStringLiteral("1"))}}),
         status},
        {"moved onto an issued invoice", update(linha(1, 301, 10), {{QStringLiteral("ID_Nota_Fiscal"), Value(qint64(302))}}), status},
        {"another customer's receipt", {DeltaAction::Insert, {}, linha(3, 301, 12)}, naoVinculado},
        {"changed to another customer's receipt", update(linha(1, 301, 10), {{QStringLiteral("ID_Recebimento"), Value(qint64(12))}}),
         naoVinculado},
        {"the customer's 924 receipt with its symbolic invoice", {DeltaAction::Insert, {}, linha(3, 301, 11)}, QString()},
        {"the customer's 901 receipt", {DeltaAction::Insert, {}, linha(4, 301, 10)}, QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const ApplyResult r = first->apply({QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal_Retorno"), 0, {c.linha}});
        EXPECT_EQ(r.errors.empty() ? QString() : r.errors.front().message, c.recusa);
    }
    // Still the fixture's own row: it was not deleted, and nothing was added or moved to the
    // issued invoice.
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Retorno WHERE ID_Nota_Fiscal = 302")).toInt(), 1);
    // The fixture's row and the two accepted inserts, with receipts 11 and 10.
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal_Retorno WHERE ID_Nota_Fiscal = 301")).toInt(), 3);
    // The refused change to receipt 12 did not reach the row.
    EXPECT_EQ(stored(QStringLiteral("SELECT ID_Recebimento FROM FA_Nota_Fiscal_Retorno WHERE ID_Nota_Fiscal_Retorno = 1")).toInt(), 10);
}

// An invoice's header changes through the apply only as the invoice window lets it: invoice 101
// is open and the first user's, 102 open and the second user's, 103 issued (status 2, carried
// by gate entry 20 whose freight table gives 100,00), 104 awaiting the tax authority. The first
// user holds 52 only, then 137 as well.
TEST_P(IntegrityTest, InvoiceHeader_ChangesAsTheWindowLetsIt_FreightCostWithinItsLimits)
{
    // The expected freight of 103 comes from 25 per tonne and a gross weight of 4, which gives
    // 100. The price row fits because its carrier is 4, its truck type 2 is that of the truck in
    // gate entry 20, and its country, state and municipality are those of customer 500. Both users
    // hold the menu and behaviour 52, so the refusals depend on the issuer and the state of the
    // invoice.
    core->applyDdl(QStringLiteral(
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado, ID_Municipio) VALUES (500, 1, 'ACME', 55, 35, 7);\n"
        "INSERT INTO PG_Caminhao (ID_Caminhao, ID_Transportadora, ID_Tipo_Caminhao) VALUES (1, 4, 2);\n"
        "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao) VALUES (20, 1);\n"
        "INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto,"
        " ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada) VALUES (4, 1, 1, 1, 55, 35, 7, 2, 25);\n"
        "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, ID_Resp_Emissao_NF,"
        " ID_PT_Entrada_Saida, ID_Transportadora, ID_Responsavel_Frete, Peso_Total_Bruto_NF_Fat, Marca_Vol_Transportados) VALUES"
        " (1, 101, 1, 500, 1, 1, NULL, NULL, 2, 4, 'A'), (1, 102, 1, 500, 1, 2, NULL, NULL, 1, 4, 'A'),"
        " (1, 103, 1, 500, 2, 1, 20, 4, 1, 4, 'A'), (1, 104, 1, 500, 6, 1, NULL, NULL, 1, 4, 'A');\n"
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, E.ID, ID_Menu, 'S' FROM CA_Menu, (SELECT 1 AS ID UNION SELECT 2) E WHERE Nome_Menu = 'FA_Nota_Fiscal';\n"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 1, 52, 'S'),"
        " (1, 2, 52, 'S');\n"));
    const auto chave = [](int nota) {
        return NamedValues{{QStringLiteral("ID_Serie"), Value(qint64(1))}, {QStringLiteral("ID_Nota_Fiscal"), Value(qint64(nota))}};
    };
    // The column as read: the brand "A", every other column of the fixture's invoices null.
    const auto mudar = [&](int nota, const char *coluna, const Value &valor) {
        NamedValues original = chave(nota);
        const QString nome = QString::fromLatin1(coluna);
        original.push_back({nome, nome == QLatin1String("Marca_Vol_Transportados") ? Value(QStringLiteral("A")) : Value()});
        return update(original, {{nome, valor}});
    };
    // Around the 100,00 of the freight table the cases test both sides: 97.99 and 102.01 are
    // refused, and 98.00, two below, is accepted.
    const QString limite = QStringLiteral("Valor do Custo do Frete está fora do limite permitido!");
    const QString naoFinalizada = QStringLiteral("Somente uma Nota Fiscal Não Finalizada pode ser alterada.");
    // The last member marks the cases that need behaviour 137. Once granted it is not taken back,
    // so every case that must run without it has to come first.
    struct Caso {
        const char *nome;
        DeltaRow linha;
        QString recusa;
        bool com137 = false;
    };
    // The same freight change on issued invoice 103 appears without 137, refused because the
    // invoice is finished, and with it, judged by its amount only. The deletion is refused
    // although invoice 101 is open and belongs to the user, even with 137.
    const Caso casos[] = {
        {"another issuer's open invoice", mudar(102, "Marca_Vol_Transportados", Value(QStringLiteral("B"))),
         QStringLiteral("Somente o Emissor da Nota Fiscal tem permissão para alterá-la.")},
        {"own open invoice", mudar(101, "Marca_Vol_Transportados", Value(QStringLiteral("B"))), QString()},
        {"the status", mudar(101, "ID_Status_Faturamento", Value(qint64(2))),
         QStringLiteral("A coluna ID_Status_Faturamento da Nota Fiscal não é alterada pela janela.")},
        {"freight cost without a gate record", mudar(101, "Custo_Frete_NF_Fat", Value(QStringLiteral("50"))),
         QStringLiteral("Não é possível lançar o Custo do Frete em uma NF que não possui Veículo selecionado!")},
        {"an issued invoice", mudar(103, "Marca_Vol_Transportados", Value(QStringLiteral("B"))), naoFinalizada},
        {"an issued invoice's freight cost without 111 or 137", mudar(103, "Custo_Frete_NF_Fat", Value(QStringLiteral("100"))), naoFinalizada},
        {"awaiting the tax authority", mudar(104, "Marca_Vol_Transportados", Value(QStringLiteral("B"))),
         QStringLiteral("Nota Fiscal Aguardando Autorização da Sefaz, alterações não permitidas!")},
        {"102,01 with 137", mudar(103, "Custo_Frete_NF_Fat", Value(QStringLiteral("102.01"))), limite, true},
        {"97,99 with 137", mudar(103, "Custo_Frete_NF_Fat", Value(QStringLiteral("97.99"))), limite, true},
        {"98,00 with 137", mudar(103, "Custo_Frete_NF_Fat", Value(QStringLiteral("98.00"))), QString(), true},
        {"a deletion", {DeltaAction::Delete, chave(101), {}}, QStringLiteral("Somente uma Nota Fiscal Não Finalizada pode ser Excluída!"),
         true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Several cases ask for 137, so the insert is made only when the right is not there yet; a
        // second one would repeat the row.
        if (c.com137)
            core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)"
                                          " SELECT 1, 1, 137, 'S' WHERE NOT EXISTS (SELECT 1 FROM CA_Entidade_Comportamento"
                                          " WHERE ID_Entidade = 1 AND ID_Comportamento = 137);\n"));
        const ApplyResult r = first->apply({QStringLiteral("SFA"), QStringLiteral("dspFA_Nota_Fiscal"), 0, {c.linha}});
        EXPECT_EQ(r.errors.empty() ? QString() : r.errors.front().message, c.recusa);
    }
    // The brand sent by user 1 for the invoice of user 2 was not stored.
    EXPECT_EQ(stored(QStringLiteral("SELECT Marca_Vol_Transportados FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 102")).toString(),
              QStringLiteral("A"));
    // Only 98.00 was accepted for invoice 103. Multiplied by 100 and cast to an integer it is
    // compared as 9800, whatever way each backend writes its decimals.
    EXPECT_EQ(stored(QStringLiteral("SELECT CAST(Custo_Frete_NF_Fat * 100 AS INTEGER) FROM FA_Nota_Fiscal WHERE ID_Nota_Fiscal = 103")).toInt(),
              9800);
    // The deletion command asks for the session's user as the issuer.
    const QString exclusao = second->executeMethod(
        QStringLiteral("Executar_SFA_COM"),
        QStringLiteral("<excluir_fa_nota_fiscal><id_empresa>1</id_empresa><id_serie>1</id_serie><id_nota_fiscal>101</id_nota_fiscal>"
                       "<processo_anulacao>0</processo_anulacao></excluir_fa_nota_fiscal>"));
    EXPECT_EQ(exclusao, QStringLiteral("<excluir_fa_nota_fiscal><mensagem_rejeicao>Somente o Emissor da Nota Fiscal tem permissão para "
                                       "excluí-la.</mensagem_rejeicao></excluir_fa_nota_fiscal>"));
    // All four invoices remain, after the refused apply and after the refused command.
    EXPECT_EQ(stored(QStringLiteral("SELECT COUNT(*) FROM FA_Nota_Fiscal")).toInt(), 4);
}
