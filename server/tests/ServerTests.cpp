/*
 * Drives a ServerCore from outside, through in-process connections, HTTP connections and direct
 * calls, and compares replies and error texts with the rows left in the database. The
 * parameterised suites run on SQLite and on PostgreSQL. ServerTest builds a core with a scratch
 * table and one session; AccessTest adds shipped-schema users whose rights grow in the middle of a
 * test, so the same request is first refused and later accepted and statements cannot be
 * reordered. The remaining tests build their own core or check a helper alone. Hash cost, log
 * handler and environment variables are process-wide, so a test that changes one puts it back.
 */
#include "platform/connection/HttpConnection.h"
#include "platform/format/Decimal.h"
#include "server/access/Sessions.h"
#include "server/commands/Commands.h"
#include "server/commands/Vendas.h"
#include "server/core/HttpServer.h"
#include "server/core/InProcessConnection.h"
#include "server/core/Password.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"
#include "server/tests/Backends.h"
#include "server/tests/ClientSql.h"

#include "server/access/LoginThrottle.h"
#include "server/access/Publish.h"
#include "server/access/Rights.h"
#include "server/access/ServerAccess.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include <iostream>

#include <latch>
#include <thread>
#include <httplib.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// The same text serves both backends, so it goes through applyDdl rather than straight to the
// database. Several tests lean on its details: Descricao is NOT NULL, so a null description is the
// standard way to make a row fail, and Valor keeps two decimals.
const char *kFixture = R"(
CREATE TABLE IF NOT EXISTS TST_Item (
  ID_Item SERIAL PRIMARY KEY,
  Descricao VARCHAR(40) NOT NULL,
  Valor NUMERIC(15,2),
  Data_Item DATETIME
);
)";

// A session of the user in the company, as a login opens it.
QString logIn(ServerCore &core, qint64 entidade, qint64 empresa)
{
    // sessions::open works on the core's database directly, outside a request, so the core's mutex
    // is held here for both the clock reading and the insert. The returned credential is built
    // before the guard is released. A company of 0 opens a session that has chosen no company,
    // which the rights test uses.
    std::lock_guard lock(core.mutex());
    return sessions::open(core.database(), entidade, empresa, Value(), databaseNow(core.database()));
}

// Gives each test a core of its own on the backend under test, the table TST_Item, an echo command
// and an in-process connection that already has a session of user 1 in company 1. AccessTest
// derives from it, so whatever is admitted here for any session is admitted there too.
class ServerTest : public BackendTest {
protected:
    // The order matters: the core must exist before commands are registered on it, the fixture
    // table before a provider for it is used, and the admission before the first request, because
    // requests go through the access check.
    void SetUp() override
    {
        // The macro declares db and can leave SetUp early when the backend is not available. The
        // core is then still null, which is the case AccessTest::SetUp tests for after calling
        // this method.
        VX_OPEN_SCHEMA_BACKEND(db);
        core = std::make_unique<ServerCore>(std::move(db));
        registerAllCommands(*core);
        core->applyDdl(QString::fromUtf8(kFixture));
        // An echo command, to see texts travel whole.
        core->commands().add(QStringLiteral("SCE"), QStringLiteral("eco"), [](CommandContext &ctx) {
            // ctx.text hands over the decoded text, so it has to be escaped again before it goes
            // into the reply. Without this a text holding '<' or '&' would break the reply's XML,
            // and the megabyte test compares against exactly this escaping.
            return QStringLiteral("<eco>") + ctx.text(QStringLiteral("texto")).toHtmlEscaped() + QStringLiteral("</eco>");
        });
        // The fixture's table and the echo are the test's own: any session may use them.
        admitForAnySession(*core, {QStringLiteral("TST_Item"), QStringLiteral("TST_Inteiros")},
                           {QStringLiteral("SCE/eco"), QStringLiteral("SCE/controle"), QStringLiteral("SCE/kit")});
        // The connection keeps working on this core for the whole test, so it is made last. It
        // starts without a credential; a request sent before the next line would be treated as one
        // without a session.
        local = std::make_unique<InProcessConnection>(*core);
        local->setSessionCredential(logIn(*core, 1, 1));
    }

    // Counts straight on the core's database, past the access check, so it shows what was really
    // stored. The argument is placed after FROM as it is, and callers use that to add a condition,
    // as in "VD_Pedido_Item WHERE ID_Pedido_Venda = 951".
    qint64 count(const QString &table)
    {
        // COUNT(*) without grouping gives one row even for an empty table, so the two at(0) calls
        // have something to read.
        return core->database().query(QStringLiteral("SELECT COUNT(*) FROM ") + table).rows.at(0).at(0).toInt();
    }

    // Sends a select through the generic XML command instead of open, so that a test can check
    // both ways into the server. It returns the raw reply: one item element per row, or an empty
    // string when no row matches.
    QString genericSelect(AppServerConnection &c, const QString &sql)
    {
        // The statement travels as element text, so characters such as '<' in a comparison must be
        // escaped, or the command would not parse as XML.
        QString escaped = sql.toHtmlEscaped();
        return c.executeMethod(QStringLiteral("Executar_Geral_COM"),
                               QStringLiteral("<select_generico><sentenca_sql>%1</sentenca_sql></select_generico>").arg(escaped));
    }

    // Declared before local on purpose: members are destroyed in reverse order, so the connection
    // goes away before the core it works on.
    std::unique_ptr<ServerCore> core;
    std::unique_ptr<InProcessConnection> local;
};

// Runs the same server over HTTP on a free loopback port.
class HttpFixture {
public:
    // The core must outlive this object, since the server answers from it. Tests that also use the
    // in-process connection therefore see one database through two transports.
    explicit HttpFixture(ServerCore &core) : http(core)
    {
        // Port 0 asks the system for a free one and bind returns the number it got. That number
        // has to be known before the client is built, and binding has to come before start.
        port = http.bind(QStringLiteral("127.0.0.1"), 0);
        http.start();
        connection = std::make_unique<HttpConnection>(QStringLiteral("127.0.0.1"), port);
        // This is a session of its own, separate from the one the in-process connection uses.
        // Ending it, as the HTTP test does, leaves the other one open.
        connection->setSessionCredential(logIn(core, 1, 1));
    }
    // Declared before the connection, so on destruction the client is gone first and the server
    // after it.
    HttpServer http;
    int port = 0;
    std::unique_ptr<HttpConnection> connection;
};

// Builds an insert for TST_Item. A null description becomes a null value, which the NOT NULL
// column refuses; this is how the apply test gets a failing row in the middle of good ones. An
// empty but non-null text would be passed on as text.
DeltaRow insertRow(const QString &descricao, const Value &valor)
{
    // The original values stay empty, since an insert has no earlier row to compare with. ID_Item
    // is left out so that the database numbers the row and the server has to report the number
    // back.
    DeltaRow d;
    d.action = DeltaAction::Insert;
    d.values = {{QStringLiteral("Descricao"), descricao.isNull() ? Value() : Value(descricao)}, {QStringLiteral("Valor"), valor}};
    return d;
}

} // namespace

// Sends a text of more than a million characters through the echo, first in process and then over
// HTTP, and wants the same reply from both. The mixture of accents, markup characters and quotes
// would show a wrong encoding or a missing escape anywhere on the way.
TEST_P(ServerTest, MegabyteCommandAndReplyTravelWholeOverHttpAndInProcess)
{
    QString big;
    // The chunk has 24 characters, so the loop runs 43,691 times and stops at 1,048,584, just past
    // the 1,048,576 asked for. Escaping lengthens each chunk to 44 characters, so the command
    // carries about 1.9 million.
    big.reserve(1 << 20);
    const QString chunk = QStringLiteral("Ação <&> \"ü\" 0123456789 ");
    while (big.size() < (1 << 20))
        big += chunk;
    // Escaped once for the command, while the expected reply holds the same escaped text, because
    // the handler decodes it and escapes it again. A layer that escaped or decoded once too often
    // would change the result.
    const QString command = QStringLiteral("<eco><texto>") + big.toHtmlEscaped() + QStringLiteral("</texto></eco>");
    const QString expected = QStringLiteral("<eco>") + big.toHtmlEscaped() + QStringLiteral("</eco>");

    EXPECT_EQ(local->executeMethod(QStringLiteral("Executar_SCE_COM"), command), expected);
    HttpFixture h(*core);
    EXPECT_EQ(h.connection->executeMethod(QStringLiteral("Executar_SCE_COM"), command), expected);
}

// Shows that an apply with an error limit of 0 is all or nothing: one bad row undoes the good row
// before it as well, and the answer says which row it was. The same request with that row
// corrected then writes all three.
TEST_P(ServerTest, ApplyWithOneRefusedRowWritesNothingAndNamesTheRow)
{
    // The third member is the number of errors tolerated. With 0 the first failing row ends the
    // apply and undoes it; the next test passes -1, where failing rows are reported and the others
    // stay written.
    ApplyRequest req{QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), 0,
                     {insertRow("um", Value("1.50")), insertRow(QString(), Value("2")), insertRow("três", Value("3.25"))}};
    const ApplyResult bad = local->apply(req);
    ASSERT_EQ(bad.errors.size(), 1u);
    // The index counts from 0 within the delta, so 1 is the second row, the one with the null
    // description.
    EXPECT_EQ(bad.errors[0].index, 1);
    // The database's own text.
    EXPECT_EQ(bad.errors[0].message, postgres() ? QStringLiteral("null value in column \"descricao\" of relation \"tst_item\" violates not-null constraint")
                                                : QStringLiteral("NOT NULL constraint failed: TST_Item.Descricao"));
    // Refreshed values describe rows that were stored. Since the whole apply was undone there must
    // be none, or a client would take over numbers of rows that do not exist.
    EXPECT_TRUE(bad.refreshed.empty());
    EXPECT_EQ(count("TST_Item"), 0);

    // The request object is reused, so the other two rows are the ones that were sent before. That
    // they are accepted now shows the refusal was due to this row alone.
    req.delta[1] = insertRow("dois", Value("2"));
    const ApplyResult good = local->apply(req);
    EXPECT_TRUE(good.errors.empty());
    ASSERT_EQ(good.refreshed.size(), 3u);
    EXPECT_EQ(count("TST_Item"), 3);
    // PostgreSQL's sequences keep the numbers the rolled-back apply took; SQLite reuses them.
    const OpenResult ids = core->database().query(QStringLiteral("SELECT ID_Item FROM TST_Item ORDER BY ID_Item"));
    ASSERT_EQ(ids.rows.size(), 3u);
    // The numbers must run on without a gap from the first one, whatever that is. On SQLite it has
    // to be 1, because the refused apply left no row behind.
    const qint64 first = postgres() ? ids.rows[0][0].toInt() : 1;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(good.refreshed[i].index, i);
        EXPECT_EQ(good.refreshed[i].values.at(0).first, QStringLiteral("ID_Item"));
        EXPECT_EQ(good.refreshed[i].values.at(0).second.toInt(), first + i);
        EXPECT_EQ(ids.rows[i][0].toInt(), first + i);
    }
    // Refreshed values come in table column order, so position 0 is the generated key and position
    // 2 is Valor. The third row was sent with "3.25" and must come back with the same text.
    EXPECT_EQ(good.refreshed[2].values.at(2).second.toString(), QStringLiteral("3.25"));
}

// Covers the write rules for existing rows in one apply with a limit of -1: an update that also
// carries a column the table lacks, a delete, and a second delete of the same row. The last one is
// reported, the first two stay in force.
TEST_P(ServerTest, ApplyUpdatesAndDeletesByKeyAndWritesOnlyTableColumns)
{
    core->database().execute(QStringLiteral("INSERT INTO TST_Item (Descricao, Valor) VALUES ('a', 1), ('b', 2)"));
    // The original values say which row is meant and what it looked like; here they are the key
    // and the description as inserted above. A row that no longer matches them counts as changed
    // by somebody else.
    DeltaRow upd;
    upd.action = DeltaAction::Update;
    upd.original = {{QStringLiteral("ID_Item"), Value(1)}, {QStringLiteral("Descricao"), Value("a")}};
    // Three things are checked at once. The trailing spaces must be dropped, Coluna_Calculada must
    // be skipped rather than make the statement fail, and a date without a time must be stored as
    // midnight, "2016-12-31 00:00:00".
    upd.values = {{QStringLiteral("Descricao"), Value("alterado   ")}, {QStringLiteral("Coluna_Calculada"), Value("x")},
                  {QStringLiteral("Data_Item"), Value("2016-12-31")}};
    DeltaRow del;
    del.action = DeltaAction::Delete;
    del.original = {{QStringLiteral("ID_Item"), Value(2)}};
    DeltaRow gone = del; // the same row again: it no longer exists
    // With -1 the error of the third row stops nothing: row 0 is updated, row 1 deleted, and the
    // answer holds one error with index 2. A limit of 0 would have undone the first two as well.
    const ApplyResult r = local->apply({QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), -1, {upd, del, gone}});
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].index, 2);
    EXPECT_EQ(r.errors[0].message, QStringLiteral("Registro alterado ou excluído por outro usuário."));
    const OpenResult rows = core->database().query(QStringLiteral("SELECT Descricao, Data_Item FROM TST_Item"));
    // One of the two inserted rows is left: the delete took the second and was kept in spite of
    // the error that followed it.
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0][0].toString(), QStringLiteral("alterado"));
    EXPECT_EQ(rows.rows[0][1].toString(), QStringLiteral("2016-12-31 00:00:00"));
}

// What a delete compares travels both ways over HTTP as in-process: the fields the server read
// from the provider's table as stored, and the names of those the delete sends back.
TEST_P(ServerTest, ADeleteComparesTheFieldsReadAsStored_OverHttpAsInProcess)
{
    // Both connections work on the same core, so the loop below can run one scenario twice and
    // compare the transports by their results alone.
    HttpFixture h(*core);
    // Valor is wrapped in IsNull, so the third field is computed and no longer the stored column.
    // The row inserted below has a null Valor, which this select shows as 0.
    const QString read = QStringLiteral("Select ID_Item, Descricao, IsNull(Valor, 0) As Valor From TST_Item Where ID_Item = 1");
    for (AppServerConnection *c : {static_cast<AppServerConnection *>(local.get()), static_cast<AppServerConnection *>(h.connection.get())}) {
        // The row goes in again with number 1 on each pass. That works because the previous pass
        // ended by deleting it.
        core->database().execute(QStringLiteral("INSERT INTO TST_Item (ID_Item, Descricao) VALUES (1, 'a')"));
        const OpenResult asRead = c->open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), read);
        ASSERT_EQ(asRead.fields.size(), 3u);
        EXPECT_TRUE(asRead.fields[0].fromTable);
        EXPECT_TRUE(asRead.fields[1].fromTable);
        EXPECT_FALSE(asRead.fields[2].fromTable);
        // The delete takes its original values from the fields as they were read. Valor must not
        // be compared: it was read as 0 but is stored as null, and comparing it would refuse a row
        // that nobody changed.
        DeltaRow del = deleteAsRead(asRead);
        // Stands for another user's change between reading and deleting. The delete below still
        // carries 'a' and must be refused.
        core->database().execute(QStringLiteral("UPDATE TST_Item SET Descricao = 'b' WHERE ID_Item = 1"));
        const ApplyResult stale = c->apply({QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), 0, {del}});
        ASSERT_EQ(stale.errors.size(), 1u);
        EXPECT_EQ(stale.errors[0].message, QStringLiteral("Registro alterado ou excluído por outro usuário."));
        EXPECT_EQ(count(QStringLiteral("TST_Item")), 1);
        // Position 1 is Descricao, in the order of the select. With the current value put in, the
        // same delete goes through, so the refusal before came from this column and from nothing
        // else.
        del.original[1].second = Value(QStringLiteral("b"));
        EXPECT_TRUE(c->apply({QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), 0, {del}}).errors.empty());
        EXPECT_EQ(count(QStringLiteral("TST_Item")), 0);
    }
}

// A value for a whole-number column must be a whole number and fit the column, on both backends
// alike. The server's own message is expected rather than the database's, and a refused value must
// leave no row behind.
TEST_P(ServerTest, WholeNumberColumnsTakeOnlyWholeNumbersInTheirRange)
{
    core->applyDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_Inteiros (\n ID SERIAL PRIMARY KEY,\n Quantidade INTEGER,\n"
                                  " Pequeno SMALLINT,\n Grande BIGINT\n);"));
    // One value sent to one column. When stored is set it is the number expected back, kept as
    // text so that a null pointer can mean refused.
    struct Case {
        const char *column;
        Value value;
        const char *stored; // nullptr: refused
    };
    // The refused values sit just outside a limit or are no whole number: 2147483648 is one more
    // than 32 bits with a sign can hold, 40000 is above 32767, and 1e19 is above the 64-bit
    // maximum of about 9.22e18. Among the accepted, 9007199254740993 is 2^53 + 1, which a double
    // cannot represent, so it proves that the value is not passed through one.
    const Case cases[] = {
        {"Quantidade", Value(1e300), nullptr},
        {"Quantidade", Value(1.5), nullptr},
        {"Quantidade", Value("1.5"), nullptr},
        {"Quantidade", Value(std::nan("")), nullptr},
        {"Quantidade", Value(qint64(2147483648)), nullptr},
        {"Pequeno", Value(40000), nullptr},
        {"Grande", Value(1e19), nullptr},
        {"Grande", Value("abc"), nullptr},
        {"Quantidade", Value(3.0), "3"},
        {"Quantidade", Value(" 42 "), "42"},
        {"Pequeno", Value(-32768), "-32768"},
        {"Grande", Value(qint64(9007199254740993)), "9007199254740993"},
    };
    for (const Case &c : cases) {
        const QString column = QString::fromLatin1(c.column);
        SCOPED_TRACE(column.toStdString() + " = " + c.value.toString().toStdString());
        // Empties the table before each case, so that the row counts below speak of this case
        // alone.
        core->database().execute(QStringLiteral("DELETE FROM TST_Inteiros"));
        DeltaRow ins;
        ins.action = DeltaAction::Insert;
        ins.values = {{column, c.value}};
        const ApplyResult r = local->apply({QStringLiteral("Geral"), QStringLiteral("dspTST_Inteiros"), 0, {ins}});
        if (!c.stored) {
            ASSERT_EQ(r.errors.size(), 1u);
            // The beginning and the end are compared, not the whole text, because the middle shows
            // the value in a form that differs from case to case.
            EXPECT_TRUE(r.errors[0].message.startsWith(QStringLiteral("O valor ")));
            EXPECT_TRUE(r.errors[0].message.endsWith(QStringLiteral(" não é um número inteiro válido para a coluna %1.").arg(column)))
                << r.errors[0].message.toStdString();
            EXPECT_EQ(count("TST_Inteiros"), 0);
        } else {
            EXPECT_TRUE(r.errors.empty());
            const OpenResult rows = core->database().query(QStringLiteral("SELECT %1 FROM TST_Inteiros").arg(column));
            ASSERT_EQ(rows.rows.size(), 1u);
            // Compared as a 64-bit number, so a value that lost its last digit on the way, such as
            // 9007199254740992, would be noticed.
            EXPECT_EQ(rows.rows[0][0], Value(QString::fromLatin1(c.stored).toLongLong()));
        }
    }

    // An update is refused the same way and leaves the row as it was.
    core->database().execute(QStringLiteral("DELETE FROM TST_Inteiros"));
    // The number is given explicitly so that the update below can address the row by its key.
    core->database().execute(QStringLiteral("INSERT INTO TST_Inteiros (ID, Quantidade) VALUES (1, 7)"));
    DeltaRow upd;
    upd.action = DeltaAction::Update;
    upd.original = {{QStringLiteral("ID"), Value(1)}};
    upd.values = {{QStringLiteral("Quantidade"), Value(1e300)}};
    // The limit of -1 would let other rows stand, yet the refused row itself must not be written:
    // Quantidade still has to be 7 afterwards.
    const ApplyResult r = local->apply({QStringLiteral("Geral"), QStringLiteral("dspTST_Inteiros"), -1, {upd}});
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].message, QStringLiteral("O valor 1e+300 não é um número inteiro válido para a coluna Quantidade."));
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT Quantidade FROM TST_Inteiros")).rows.at(0).at(0), Value(7));
}

// The refusal joins a fixed beginning with the XML parser's own message, which may or may not
// bring its own full stop. The test asks for one and refuses two.
TEST_P(ServerTest, MalformedCommandRefusalEndsWithOneFullStop)
{
    // The inner element is not closed before the outer one ends. The answer is a normal reply with
    // a rejection text, not an exception, so the client can show it to the user.
    const QString reply = local->executeMethod(QStringLiteral("Executar_SCE_COM"), QStringLiteral("<a><b></a>"));
    EXPECT_TRUE(reply.contains(QStringLiteral("<mensagem_rejeicao>Comando XML inválido: "))) << reply.toStdString();
    EXPECT_TRUE(reply.contains(QStringLiteral(".</mensagem_rejeicao>"))) << reply.toStdString();
    EXPECT_FALSE(reply.contains(QStringLiteral("..</mensagem_rejeicao>"))) << reply.toStdString();
}

// Statements that change data must not get through either of the two ways that take SQL from a
// client, over either transport. The row 'fica' is the witness that none of them ran.
TEST_P(ServerTest, ChangingStatementsAreRefusedThroughOpenAndGenericSelect)
{
    core->database().execute(QStringLiteral("INSERT INTO TST_Item (Descricao) VALUES ('fica')"));
    HttpFixture h(*core);
    // The forms differ in where the change hides: at the start, after a harmless select, or after
    // a select whose literal contains a semicolon. The last one catches a splitter that looks for
    // ';' without following quotes.
    const QStringList attacks{QStringLiteral("Delete From TST_Item"), QStringLiteral("Select 1; Delete From TST_Item"),
                              QStringLiteral("Drop Table TST_Item"),
                              QStringLiteral("Select ';' ; Update TST_Item Set Descricao = 'x'")};
    for (const QString &sql : attacks) {
        // Four statements over two connections and two entry points make sixteen refusals.
        for (AppServerConnection *c : {static_cast<AppServerConnection *>(local.get()), static_cast<AppServerConnection *>(h.connection.get())}) {
            EXPECT_THROW(c->open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), sql), ConnectionError) << sql.toStdString();
            EXPECT_THROW(genericSelect(*c, sql), ConnectionError) << sql.toStdString();
        }
    }
    // Read directly from the database after all the attempts. One row with its old text means that
    // neither a delete nor an update had any effect.
    const OpenResult rows = core->database().query(QStringLiteral("SELECT Descricao FROM TST_Item"));
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0][0].toString(), QStringLiteral("fica"));
    // A ';' inside a literal is text.
    const OpenResult literal = local->open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), QStringLiteral("Select ';' as X From TST_Item"));
    // The counterpart of the refusals: a semicolon inside quotes does not end the statement, so
    // this select must be served and return the character itself.
    ASSERT_EQ(literal.rows.size(), 1u);
    EXPECT_EQ(literal.rows[0][0], Value(";"));
}

// Fixes the exact reply text that the generic select produces, since clients read it as it stands.
// Element names are the column names or aliases in lower case, and there is no white space between
// elements.
TEST_P(ServerTest, GenericSelectAnswersRowsInBrazilianFormsWithoutWhiteSpace)
{
    // The rows are chosen for the formatting: markup characters in the text, a midnight and a
    // non-midnight time, a number below one and two nulls.
    core->database().execute(QStringLiteral(
        "INSERT INTO TST_Item (ID_Item, Descricao, Valor, Data_Item) VALUES "
        "(1, 'A & B', 1234.5, '2016-12-31 00:00:00'), (2, 'C<D', 0.1, '2016-12-31 10:05:00'), (3, 'E', NULL, NULL)"));
    EXPECT_EQ(genericSelect(*local, QStringLiteral("Select ID_Item as Codigo, Descricao From TST_Item Order By ID_Item")),
              QStringLiteral("<select_generico><item><codigo>1</codigo><descricao>A &amp; B</descricao></item>"
                             "<item><codigo>2</codigo><descricao>C&lt;D</descricao></item>"
                             "<item><codigo>3</codigo><descricao>E</descricao></item></select_generico>"));
    // Numbers take a decimal comma and no thousands separator, so 1234.5 becomes 1234,5. A time of
    // midnight is left out, while 10:05:00 is written in full. A null becomes an empty element, so
    // that the item keeps all its columns.
    EXPECT_EQ(genericSelect(*local, QStringLiteral("Select Valor, Data_Item From TST_Item Order By ID_Item")),
              QStringLiteral("<select_generico><item><valor>1234,5</valor><data_item>31/12/2016</data_item></item>"
                             "<item><valor>0,1</valor><data_item>31/12/2016 10:05:00</data_item></item>"
                             "<item><valor/><data_item/></item></select_generico>"));
    // Without rows the reply is empty, not a select_generico element with nothing in it.
    EXPECT_EQ(genericSelect(*local, QStringLiteral("Select Descricao From TST_Item Where ID_Item = 99")), QString());
}

// Money must stay exact from the client through the database and back. The test adds up many small
// amounts, stores one large amount, and refuses a text that is no decimal.
TEST_P(ServerTest, DecimalsAreStoredAndSummedExactly)
{
    // All rows go in one request, so it also shows an apply with ten thousand and one rows in a
    // single delta.
    ApplyRequest req{QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), 0, {}};
    // 0.01 has no exact binary form, so ten thousand additions in floating point would drift.
    // Added as decimals they give 100 exactly, and the sum below is compared with that.
    for (int i = 0; i < 10000; ++i)
        req.delta.push_back(insertRow(QStringLiteral("centavo"), Value("0.01")));
    // More digits than a double holds: stored as sent.
    req.delta.push_back(insertRow(QStringLiteral("grande"), Value("1234567890123.47")));
    // With a limit of 0 a single refused row would have undone them all, so an empty error list is
    // enough to know that everything was stored.
    ASSERT_TRUE(local->apply(req).errors.empty());

    // A text that is no decimal is refused, on both backends alike.
    const ApplyResult bad = local->apply({QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), 0, {insertRow(QStringLiteral("x"), Value("1.234,5"))}});
    ASSERT_EQ(bad.errors.size(), 1u);
    // Compared in lower case, so that the check does not depend on the case in which the column
    // name appears. The value "1.234,5" is refused because the server expects a decimal point and
    // no grouping here; commas belong to replies.
    EXPECT_EQ(bad.errors[0].message.toLower(), QStringLiteral("o valor \"1.234,5\" da coluna valor não é um número decimal."));

    const OpenResult sum = local->open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"),
                                       QStringLiteral("Select Sum(Valor) as Total, Count(*) as N From TST_Item Where Descricao = 'centavo'"));
    ASSERT_EQ(sum.rows.size(), 1u);
    EXPECT_EQ(sum.rows[0][0], Value("100"));
    // The sum keeps the type and the scale of the column it was built from. If it came back as a
    // floating-point field, the client would show and round it differently.
    EXPECT_EQ(sum.fields[0].type, FieldType::BCD);
    EXPECT_EQ(sum.fields[0].scale, 2);
    EXPECT_EQ(sum.rows[0][1].toInt(), 10000);

    // Adding 0.01 to 1234567890123.47 must give ...123.48 to the last cent, which shows that the
    // database calculates with decimals too, not just the storage.
    const OpenResult big = local->open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"),
                                       QStringLiteral("Select Valor, Valor + 0.01 as Mais From TST_Item Where Descricao = 'grande'"));
    ASSERT_EQ(big.rows.size(), 1u);
    EXPECT_EQ(big.rows[0][0], Value("1234567890123.47"));
    EXPECT_EQ(big.rows[0][1], Value("1234567890123.48"));
    // The column holds 100 in cents plus the large amount, so taking both away must leave exactly
    // 0. The second value, -0.004 cast to two places, rounds to zero and must be written without a
    // minus sign. Columns without a name are called coluna1 and coluna2 after their position.
    EXPECT_EQ(genericSelect(*local, QStringLiteral("Select Sum(Valor) - 1234567890123.47 - 100, Cast(-0.004 as Decimal(18,2)) From TST_Item")),
              QStringLiteral("<select_generico><item><coluna1>0</coluna1><coluna2>0</coluna2></item></select_generico>"));
}

// Control characters can get into stored texts but are not allowed in XML 1.0, and a client's
// parser would reject the whole reply because of one. They are dropped on the way out.
TEST_P(ServerTest, RepliesDropCharactersXmlCannotCarry)
{
    // Vertical tab and character 1 are not allowed in XML, while the ordinary tab is. The expected
    // text "abc" followed by a tab and "fim" shows that the last one survives.
    ASSERT_TRUE(local->apply({QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), 0,
                              {insertRow(QStringLiteral("a\u000Bb\u0001c\tfim"), Value("1"))}})
                    .errors.empty());
    const QString reply = genericSelect(*local, QStringLiteral("Select Descricao From TST_Item"));
    QDomDocument doc;
    // The reply is parsed with a real XML parser, because a comparison of texts could overlook
    // that it is not well formed.
    ASSERT_TRUE(doc.setContent(reply)) << reply.toStdString();
    EXPECT_EQ(doc.documentElement().firstChildElement("item").firstChildElement("descricao").text(), QStringLiteral("abc\tfim"));
    // A reply built by a handler of its own is cleaned likewise.
    core->commands().add(QStringLiteral("SCE"), QStringLiteral("controle"), [](CommandContext &) {
        // The handler returns a string of its own instead of using the reply builder, so the
        // cleaning must happen behind the handlers, where all replies pass.
        return QStringLiteral("<controle>x\u0008y</controle>");
    });
    EXPECT_EQ(local->executeMethod(QStringLiteral("Executar_SCE_COM"), QStringLiteral("<controle/>")), QStringLiteral("<controle>xy</controle>"));
}

// The generic select also exists under names of single modules. The reply must use the element
// name of the request, here with the suffix, or the client would not find its root element.
TEST_P(ServerTest, ModuleVariantsOfGenericSelectAreServedAndDeclarationIsAccepted)
{
    core->database().execute(QStringLiteral("INSERT INTO TST_Item (Descricao) VALUES ('x')"));
    // The command starts with an XML declaration that names an encoding and is followed by a
    // carriage return. The text is already decoded when it arrives, so the declaration must
    // neither be an error nor cause a second decoding.
    const QString reply = local->executeMethod(
        QStringLiteral("Executar_SVD_COM"),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO8859-1\" ?>\r<select_generico_svd><sentenca_sql>"
                       "Select Count(*) From TST_Item</sentenca_sql></select_generico_svd>"));
    EXPECT_EQ(reply, QStringLiteral("<select_generico_svd><item><coluna1>1</coluna1></item></select_generico_svd>"));
}

// Tells two failures apart. An unknown command in a known module gets a reply with a rejection in
// an element named after the command; an unknown module cannot be dispatched at all and raises an
// error.
TEST_P(ServerTest, UnknownCommandIsRefusedByName)
{
    const QString reply = local->executeMethod(QStringLiteral("Executar_SPT_COM"), QStringLiteral("<baixar_pesagem><id>1</id></baixar_pesagem>"));
    EXPECT_EQ(reply, QStringLiteral("<baixar_pesagem><mensagem_rejeicao>O comando \"baixar_pesagem\" não é atendido pelo módulo SPT do "
                                    "servidor.</mensagem_rejeicao></baixar_pesagem>"));
    EXPECT_THROW(local->executeMethod(QStringLiteral("Executar_XYZ_COM"), QStringLiteral("<a/>")), ConnectionError);
}

// The two transports must be interchangeable for the client, so the field definitions and the rows
// of the same select are compared as whole objects, and then a few properties by value.
TEST_P(ServerTest, HttpAndInProcessOpenGiveTheSameFieldsAndRows)
{
    // The stored text holds quotes and a backslash followed by the letter n. Both need escaping in
    // JSON, and a mistake there would turn the two characters into a line break.
    core->database().execute(QStringLiteral("INSERT INTO TST_Item (Descricao, Valor, Data_Item) VALUES ('Ação \"x\"\\n', 10.25, '2020-02-29 23:59:59')"));
    HttpFixture h(*core);
    const QString sql = QStringLiteral("Select * From TST_Item Where Descricao <> :pNao");
    // The parameter is bound by name on both ways, so its type and value have to travel over HTTP
    // too.
    const Params params{{QStringLiteral("pNao"), FieldType::String, Value("nada")}};
    const OpenResult a = local->open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), sql, params);
    const OpenResult b = h.connection->open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), sql, params);
    // Compared before the single checks below, which look at the in-process result only and count
    // for the HTTP one because of this equality.
    EXPECT_EQ(a.fields, b.fields);
    EXPECT_EQ(a.rows, b.rows);
    ASSERT_EQ(a.rows.size(), 1u);
    // The properties come from the table's definition: SERIAL makes an auto-increment key, NOT
    // NULL a required field, VARCHAR(40) the size 40 and NUMERIC(15,2) a decimal with scale 2.
    EXPECT_EQ(a.fields[0].type, FieldType::AutoInc);
    EXPECT_TRUE(a.fields[0].key);
    EXPECT_TRUE(a.fields[1].required);
    EXPECT_EQ(a.fields[1].size, 40);
    EXPECT_EQ(a.fields[2].type, FieldType::BCD);
    EXPECT_EQ(a.fields[2].scale, 2);
    EXPECT_EQ(a.rows[0][2], Value("10.25"));
    EXPECT_EQ(a.rows[0][3], Value("2020-02-29 23:59:59"));
}

// A wrong provider name should be quoted in the error, so that whoever reads it knows what to look
// for. Modules are asked for by name as well, and an unknown one is answered with false.
TEST_P(ServerTest, UnknownProviderOrModuleIsRefusedWithItsName)
{
    // A try block instead of EXPECT_THROW, because the text of the exception is examined as well.
    try {
        local->open(QStringLiteral("Geral"), QStringLiteral("dspNao_Existe"), QStringLiteral("Select 1"));
        FAIL();
    } catch (const ConnectionError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("dspNao_Existe")));
    }
    EXPECT_FALSE(local->offersModule(QStringLiteral("ABC")));
    EXPECT_TRUE(local->offersModule(QStringLiteral("EMail")));
}

// A client matches fields by name and decides by them what it may edit. So table columns must
// carry the spelling of their declaration, and computed columns must be marked read-only.
TEST_P(ServerTest, OpenNamesTableColumnsAsDeclaredAndComputedColumnsReadOnly)
{
    core->database().execute(QStringLiteral("INSERT INTO TST_Item (Descricao, Valor) VALUES ('x', 2.5)"));
    // The star gives the four table columns and the select adds a calculation and an alias, six in
    // all. The alias is taken from "descricao" in lower case, which must still be recognised as
    // the table's column.
    const OpenResult r = local->open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"),
                                     QStringLiteral("Select I.*, I.ID_Item * 2 as Dobro, descricao as Nome From TST_Item I"));
    ASSERT_EQ(r.fields.size(), 6u);
    const QStringList declared{QStringLiteral("ID_Item"), QStringLiteral("Descricao"), QStringLiteral("Valor"), QStringLiteral("Data_Item")};
    // PostgreSQL folds unquoted names to lower case, so the declared spelling has to come from the
    // server's knowledge of the table and not from the result set.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.fields[i].name, declared[i]);
        EXPECT_FALSE(r.fields[i].readOnly);
    }
    // The alias of a calculation belongs to no table, so there is no declared spelling to restore
    // and its case is left open here.
    EXPECT_EQ(r.fields[4].name.toLower(), QStringLiteral("dobro"));
    EXPECT_TRUE(r.fields[4].readOnly);
    EXPECT_EQ(r.fields[4].type, FieldType::LargeInt);
    EXPECT_EQ(r.fields[5].name.toLower(), QStringLiteral("nome")); // an alias of a table column keeps the column's type
    EXPECT_EQ(r.fields[5].type, FieldType::String);
    EXPECT_EQ(r.fields[5].size, 40);
    ASSERT_EQ(r.rows.size(), 1u);
    // The key is read from the same row instead of assuming 1, so the check does not depend on the
    // numbering.
    EXPECT_EQ(r.rows[0][4], Value(r.rows[0][0].toInt() * 2));
    EXPECT_EQ(r.rows[0][2], Value("2.5"));
    EXPECT_EQ(r.rows[0][5], Value("x"));
}

// Without a table column behind it, a field gets its type from what it holds. Both backends must
// come to the same answer, although they describe such columns differently.
TEST_P(ServerTest, ComputedColumnsTakeTheTypeOfTheirValues)
{
    // The third column is a plain text literal that has the form of a date and time, and it is
    // expected as DateTime. The fourth holds nothing to judge by and falls back to String.
    const OpenResult r = core->database().query(
        QStringLiteral("SELECT 'a' || 'b' AS T, 2 * 3 AS N, '2016-02-29 10:00:00' AS D, NULL AS Z"));
    const FieldType types[] = {FieldType::String, FieldType::LargeInt, FieldType::DateTime, FieldType::String};
    ASSERT_EQ(r.fields.size(), std::size(types));
    for (size_t i = 0; i < std::size(types); ++i) {
        EXPECT_EQ(r.fields[i].type, types[i]) << i;
        EXPECT_TRUE(r.fields[i].readOnly) << i;
    }
    ASSERT_EQ(r.rows.size(), 1u);
    const Row expected{Value("ab"), Value(6), Value("2016-02-29 10:00:00"), Value()};
    EXPECT_EQ(r.rows[0], expected);
}

// Follows each column type from its declaration to the field description and the value a client
// receives, with a second row of nulls to show that these survive in all types.
TEST_P(ServerTest, ColumnTypesTravelInTheirWireForms)
{
    core->applyDdl(QStringLiteral("CREATE TABLE TST_Tipos (\n ID INTEGER PRIMARY KEY,\n Dia DATE,\n Hora TIME,\n Sigla CHAR(2),\n"
                                  " Fator FLOAT,\n Quantia NUMERIC(15,4),\n Dados BLOB,\n Grande BIGINT,\n Nota TEXT\n);"));
    // The length is given because the data begins with a zero byte; as an ordinary C string it
    // would be empty. The other bytes are one outside ASCII and characters that matter to XML or
    // SQL.
    const QByteArray bytes("\x00\xff<'>", 5);
    // Values are bound, not written into the statement, so the binary content and the accents
    // reach the database unchanged. 9000000000 does not fit in 32 bits and checks the BIGINT
    // column.
    core->database().execute(QStringLiteral("INSERT INTO TST_Tipos (ID, Dia, Hora, Sigla, Fator, Quantia, Dados, Grande, Nota) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {Value(1), Value("2016-02-29 00:00:00"), Value("10:05:00"), Value("SP"), Value(0.1), Value("-2.40"),
                              Value(bytes), Value(qint64(9000000000)), Value("Ação")});
    core->database().execute(QStringLiteral("INSERT INTO TST_Tipos (ID) VALUES (2)"));
    const OpenResult r = core->select(QStringLiteral("Select * From TST_Tipos Order By ID"));
    // In the order of the declaration. CHAR becomes a fixed string, TEXT a memo, NUMERIC a decimal
    // and FLOAT stays a binary number.
    const FieldType types[] = {FieldType::Integer, FieldType::Date, FieldType::Time, FieldType::FixedString, FieldType::Float,
                               FieldType::BCD, FieldType::Blob, FieldType::LargeInt, FieldType::Memo};
    ASSERT_EQ(r.fields.size(), std::size(types));
    for (size_t i = 0; i < std::size(types); ++i)
        EXPECT_EQ(r.fields[i].type, types[i]) << r.fields[i].name.toStdString();
    EXPECT_TRUE(r.fields[0].key);
    EXPECT_EQ(r.fields[3].size, 2);
    EXPECT_EQ(r.fields[5].precision, 15);
    EXPECT_EQ(r.fields[5].scale, 4);
    ASSERT_EQ(r.rows.size(), 2u);
    // Two values come back in another form than they went in: the DATE column drops the time of
    // "2016-02-29 00:00:00", and "-2.40" loses its trailing zero even though the column has four
    // places.
    const Row expected{Value(1), Value("2016-02-29"), Value("10:05:00"), Value("SP"), Value(0.1), Value("-2.4"),
                       Value(bytes), Value(qint64(9000000000)), Value("Ação")};
    EXPECT_EQ(r.rows[0], expected);
    // Starts at 1 because the key at position 0 is the only column that the second row filled.
    for (size_t i = 1; i < std::size(types); ++i)
        EXPECT_TRUE(r.rows[1][i].isNull()) << i;
}

// In PostgreSQL an error normally makes the rest of the transaction unusable until it is rolled
// back, while SQLite carries on. The Database class must hide that difference, or a command that
// handles a failed statement would work on one backend only.
TEST_P(ServerTest, FailedStatementInsideATransactionLeavesItUsable)
{
    Database &db = core->database();
    db.begin();
    // One failing write and one failing read, because both execute and query have to keep the
    // transaction alive.
    EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO TST_Item (Descricao) VALUES (NULL)")), DatabaseError);
    EXPECT_THROW(db.query(QStringLiteral("SELECT Nao_Existe FROM TST_Item")), DatabaseError);
    db.execute(QStringLiteral("INSERT INTO TST_Item (Descricao) VALUES (?)"), {Value("fica")});
    EXPECT_EQ(count(QStringLiteral("TST_Item")), 1);
    // A second write after a read inside the same transaction: the count in between must not have
    // ended it or turned it into a read-only one.
    db.execute(QStringLiteral("INSERT INTO TST_Item (Descricao) VALUES (?)"), {Value("depois da leitura")});
    db.commit();
    EXPECT_EQ(count(QStringLiteral("TST_Item")), 2);
    EXPECT_THROW(db.commit(), DatabaseError); // no transaction is open any more
}

// query is for reading. Statements that change data must go through execute, and that must hold in
// an open transaction as well as outside.
TEST_P(ServerTest, QueryRefusesChangingStatementsInAndOutOfTransactions)
{
    Database &db = core->database();
    db.execute(QStringLiteral("INSERT INTO TST_Item (Descricao) VALUES ('fica')"));
    EXPECT_THROW(db.query(QStringLiteral("DELETE FROM TST_Item")), DatabaseError);
    db.begin();
    // Inside a transaction the refusal must not depend on opening a separate read-only one. The
    // insert that follows shows that the transaction is still usable and still writable.
    EXPECT_THROW(db.query(QStringLiteral("UPDATE TST_Item SET Descricao = 'mudou'")), DatabaseError);
    db.execute(QStringLiteral("INSERT INTO TST_Item (Descricao) VALUES ('depois')")); // writes still go through execute
    db.commit();
    const OpenResult r = db.query(QStringLiteral("SELECT Descricao FROM TST_Item ORDER BY Descricao"));
    // Both rows exist with their own texts, so neither the refused delete nor the refused update
    // left a trace.
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0][0], Value("depois"));
    EXPECT_EQ(r.rows[1][0], Value("fica"));
}

// A placeholder is a '?' or a ':name' in the statement itself. Counting those in literals or
// comments would shift the bound values or ask for more than were given.
TEST_P(ServerTest, PlaceholdersInsideLiteralsAndCommentsAreText)
{
    Database &db = core->database();
    // Four question marks stand in the statement beside the real one: two in the literal, one in
    // the block comment and one after the dashes. So a single value is bound, and '' inside the
    // literal stands for one quote.
    db.execute(QStringLiteral("INSERT INTO TST_Item (Descricao, Valor) /* ? */ VALUES ('?:x''?', ?) -- ?"), {Value("1.5")});
    // Named and positional values are used together here. The positional ones are the last
    // argument and fill the '?', the named one fills ':valor'.
    const OpenResult r = db.query(QStringLiteral("SELECT Descricao, Valor FROM TST_Item WHERE Descricao = ? AND Valor = :valor"),
                                  {{QStringLiteral("valor"), FieldType::BCD, Value("1.5")}}, {Value("?:x'?")});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0], Value("?:x'?"));
    EXPECT_EQ(r.rows[0][1], Value("1.5"));
}

// Tries the helpers that command handlers are built from: reading an argument, running a
// transaction, refusing, and building the reply. One handler does all of it and the argument n
// chooses the path.
TEST_P(ServerTest, CommandKit_RefusesBadArgumentsUndoesRefusedTransactionsAndBuildsEscapedReplies)
{
    core->commands().add(QStringLiteral("SCE"), QStringLiteral("kit"), [](CommandContext &ctx) -> QString {
        // Read before the transaction starts, so a bad argument is refused without anything having
        // been written. The helper ignores surrounding spaces and refuses a missing element like
        // an invalid text.
        const qint64 n = ctx.whole(QStringLiteral("n"));
        // Whatever leaves this block by a refusal or a database error must take the insert with
        // it. With n = -1 the row is written first and the refusal comes afterwards, so the row
        // count shows whether it was undone.
        ctx.transaction([&] {
            ctx.insert(QStringLiteral("tst_item"), {QStringLiteral("Descricao")}, {Value("x")});
            if (n < 0)
                ctx.refuse(QStringLiteral("Negativo."));
            if (n == 0)
                ctx.execute(QStringLiteral("INSERT INTO TST_Item (Descricao) VALUES (NULL)"));
        });
        // The builder closes what it opened, writes yes and no as S and N, and gives an empty
        // group as a single empty element. The carriage return becomes a character reference,
        // because an XML parser would otherwise turn it into a line feed.
        return ctx.reply().add(QStringLiteral("n"), n).yesNo(QStringLiteral("par"), n % 2 == 0).open(QStringLiteral("g"))
            .add(QStringLiteral("t"), QStringLiteral("a<b>&\r\"")).close().open(QStringLiteral("vazio")).close();
    });
    // A null reply means that the call is expected to raise an error instead of answering.
    struct Case { const char *request; const char *reply; qint64 rows; };
    // The cases build on each other: the first one stores a row, and the count has to stay at 1
    // through all the others, since each of them is refused or fails.
    const Case cases[] = {
        {"<kit><n> 2 </n></kit>", "<kit><n>2</n><par>S</par><g><t>a&lt;b&gt;&amp;&#13;\"</t></g><vazio/></kit>", 1},
        {"<kit><n>-1</n></kit>", "<kit><mensagem_rejeicao>Negativo.</mensagem_rejeicao></kit>", 1},
        {"<kit><n> x </n></kit>", "<kit><mensagem_rejeicao>Valor inválido em \"n\": \"x\".</mensagem_rejeicao></kit>", 1},
        {"<kit/>", "<kit><mensagem_rejeicao>Valor inválido em \"n\": \"\".</mensagem_rejeicao></kit>", 1},
        {"<kit><n>0</n></kit>", nullptr, 1}, // a database failure undoes the transaction and reaches the caller
    };
    for (const Case &c : cases) {
        if (c.reply)
            EXPECT_EQ(local->executeMethod(QStringLiteral("Executar_SCE_COM"), QString::fromUtf8(c.request)), QString::fromUtf8(c.reply))
                << c.request;
        else
            EXPECT_THROW(local->executeMethod(QStringLiteral("Executar_SCE_COM"), QString::fromUtf8(c.request)), ConnectionError);
        EXPECT_EQ(count(QStringLiteral("TST_Item")), c.rows) << c.request;
    }
}

// Instantiation covers all tests of the suite in the program, including the ServerTest cases that
// stand further down, because GoogleTest expands them when the run starts. The suites must not be
// instantiated a second time there.
INSTANTIATE_TEST_SUITE_P(Backends, ServerTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// A workstation that cannot reach its server should say which one it tried, so the host and the
// port must both be in the error text.
TEST(HttpConnection, ServerDownRaisesAnErrorNamingHostAndPort)
{
    // Listens for a moment to learn a port that is free on this machine, then closes it again.
    // Connecting to that port is refused, which is the situation the test needs.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const int port = probe.serverPort();
    probe.close();
    HttpConnection c(QStringLiteral("127.0.0.1"), port, 2);
    try {
        c.ping();
        FAIL() << "ping to a closed port succeeded";
    } catch (const ConnectionError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("127.0.0.1:%1").arg(port))) << e.message().toStdString();
    }
}

// Works on a core without the shipped schema, so applyDdl is the only source of tables.
class SchemaTest : public BackendTest {};

// An installation that already has data receives new columns when the server's definitions grow.
// CREATE TABLE IF NOT EXISTS alone would leave an existing table as it is, so applyDdl has to
// compare the columns and add those that are missing.
TEST_P(SchemaTest, ExistingTableGetsColumnsAddedLater)
{
    VX_OPEN_BACKEND(db);
    ServerCore core(std::move(db));
    core.applyDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_A (\n ID SERIAL PRIMARY KEY,\n Nome VARCHAR(10)\n);"));
    core.database().execute(QStringLiteral("INSERT INTO TST_A (Nome) VALUES ('x')"));
    // The same definition with Valor added. The table already exists and holds a row, which must
    // still be there afterwards.
    core.applyDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_A (\n ID SERIAL PRIMARY KEY,\n Nome VARCHAR(10),\n Valor NUMERIC(15,4) DEFAULT 0\n);"));
    const OpenResult r = core.database().query(QStringLiteral("SELECT Nome, Valor FROM TST_A"));
    ASSERT_EQ(r.rows.size(), 1u);
    // The row was stored before the column existed, so its value comes from the DEFAULT of the new
    // column and not from an insert.
    EXPECT_EQ(r.rows[0][1].toString(), QStringLiteral("0"));
    // The table is asked for in lower case although it was created as TST_A, so the lookup ignores
    // case.
    const std::vector<TableColumn> cols = core.database().tableColumns(QStringLiteral("tst_a"));
    ASSERT_EQ(cols.size(), 3u);
    EXPECT_EQ(cols[2].type, FieldType::BCD);
    EXPECT_EQ(cols[2].scale, 4);
    // A table that does not exist is answered with an empty list and an empty name, not with an
    // error. Callers can use this to find out whether a name is a table.
    EXPECT_TRUE(core.database().tableColumns(QStringLiteral("TST_Nenhuma")).empty());
    EXPECT_TRUE(core.database().tableName(QStringLiteral("TST_Nenhuma")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// Every select the client's code sends, as its sources build it, runs on the shipped schema
// alone: no table or column it names is missing.
class ClientSelectTest : public BackendTest {};

// Takes the selects out of the client's sources and runs each one, so a table or column that the
// client uses and the schema lacks is found here and not at a workstation.
TEST_P(ClientSelectTest, EveryClientSelectRunsOnTheShippedSchema)
{
    VX_OPEN_BACKEND(db);
    ServerCore shipped(std::move(db));
    // Nothing else is applied after this, in particular no test table. A select that passes
    // therefore needs no more than the schema the server itself creates.
    shipped.ensureSchema();
    // The environment variable lets the sources be elsewhere than at build time. Without it the
    // root is two folders above this file, as the compiler knew its path.
    QString root = qEnvironmentVariable("VX_SOURCE_DIR");
    if (root.isEmpty())
        root = QFileInfo(QString::fromUtf8(__FILE__)).dir().absoluteFilePath(QStringLiteral("../.."));
    const std::vector<vx::test::ClientSelect> selects = vx::test::clientSelects(root);
    // A wrong root would give an empty list, and the loop below would then pass without having
    // checked anything. The lower bound prevents that.
    ASSERT_GT(selects.size(), 100u) << "client sources not found under " << root.toStdString();
    // Recipes built from several pieces come back whole.
    for (const char *piece : {"Select CNPJ_CPF, Tipo_de_Pessoa  From PG_Terceiro  Where ID_Terceiro = 1",
                              "Select Count(*)  From CE_Lote L, PG_Empresa E, PG_Terceiro T, PG_Estado EE, PG_Estado ET  Where L.ID_Empresa = 1",
                              "Select ID_Menu, Nome_Menu, Descricao_Menu From CA_Menu"})
        EXPECT_TRUE(std::any_of(selects.begin(), selects.end(), [&](const auto &s) { return s.sql.startsWith(QString::fromUtf8(piece)); }))
            << piece;
    // Failures are collected and reported together, so that one run shows all selects that need
    // attention.
    QStringList failures;
    for (const vx::test::ClientSelect &s : selects) {
        // Parameters of provider selects get a value of their own.
        static const QRegularExpression parameter(QStringLiteral(":([A-Za-z_]\\w*)"));
        // Each ':name' found gets the integer 1. A name that occurs twice is entered twice, with
        // the same value. Whether rows match is of no interest here, only that the statement can
        // be run.
        Params params;
        for (auto m = parameter.globalMatch(s.sql); m.hasNext();)
            params.push_back({m.next().captured(1), FieldType::Integer, Value(1)});
        try {
            // Any exception counts as a failure. It is recorded with the file and line in the
            // client's sources, since the statement text alone would be hard to find again.
            shipped.select(s.sql, params);
        } catch (const std::exception &e) {
            failures << QStringLiteral("%1:%2: %3\n    %4").arg(s.file).arg(s.line).arg(QString::fromUtf8(e.what()), s.sql);
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << selects.size() << " selects fail:\n"
                                    << failures.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, ClientSelectTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// The same setting holds either a file name for SQLite or connection details for PostgreSQL, and
// this function decides between them by the form of the text alone.
TEST(Database, PostgresIsChosenByAConnectionString)
{
    struct Case { const char *location; bool postgres; };
    // The two URL schemes and the list of key=value pairs count as PostgreSQL. A path counts as a
    // file even when the database name occurs in it, and so does SQLite's name for a database in
    // memory.
    const Case cases[] = {
        {"postgresql://vx@127.0.0.1:5432/vandrelux", true},
        {"postgres://localhost/vandrelux", true},
        {"host=127.0.0.1 port=5432 dbname=vandrelux", true},
        {"/var/lib/vandrelux/vandrelux.db", false},
        {"vandrelux.db", false},
        {":memory:", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isPostgresConnectionString(QString::fromUtf8(c.location)), c.postgres) << c.location;
}

// Checks the properties the login depends on: the same password gives a different hash each time,
// the plain text does not appear in it, and verification still finds the match.
TEST(Password, HashIsSaltedAndVerifies)
{
    // Hashed twice on purpose. Each call draws a new salt, so equal passwords of two users cannot
    // be recognised by comparing their stored values.
    const QString a = hashPassword(QStringLiteral("segredo"));
    const QString b = hashPassword(QStringLiteral("segredo"));
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.contains(QStringLiteral("segredo")));
    EXPECT_TRUE(verifyPassword(QStringLiteral("segredo"), a));
    // Case matters at this level. The login tests send a password in lower case for one hashed in
    // upper case, so any folding is done before this function is reached.
    EXPECT_FALSE(verifyPassword(QStringLiteral("Segredo"), a));
    EXPECT_FALSE(verifyPassword(QStringLiteral("segredo"), QString()));
}

// The server hashes at libsodium's interactive cost; only the test harness lowers it, and this
// program does not link the harness.
TEST(Password, ServerHashesAtTheProductionCost)
{
    // The cost is two passes over 64 MiB. In the hash text below the same memory appears as
    // m=65536, because that figure is given in KiB: 64 x 1024.
    EXPECT_EQ(productionHashCost(), (PasswordHashCost{2, 64u * 1024 * 1024}));
    EXPECT_EQ(passwordHashCost(), productionHashCost());
    EXPECT_TRUE(hashPassword(QStringLiteral("segredo")).startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")));
    // A hash of a lower cost still verifies: the cost is read from the stored hash.
    setPasswordHashCostForTests(cheapestHashCost());
    // Made while the low cost is in force. Its parameters are written into the hash itself as m=8
    // and t=1, and the check at the end relies on that.
    const QString cheap = hashPassword(QStringLiteral("segredo"));
    // The cost is a setting of the whole process, so it is put back at once. Left low, it would
    // apply to the hashes of all tests that run afterwards.
    setPasswordHashCostForTests(productionHashCost());
    EXPECT_TRUE(cheap.startsWith(QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$"))) << cheap.toStdString();
    EXPECT_TRUE(verifyPassword(QStringLiteral("segredo"), cheap));
}

// Fixes how a single value is written in a reply. The client reads these forms back, so a change
// of a comma or a date form here would be read as another value or fail.
TEST(ReplyXml, ValuesTakeTheClientsBrazilianForms)
{
    struct Case { FieldType type; Value value; const char *text; };
    // 0.1 + 0.2 is 0.30000000000000004 in binary and must be shown as 0,3. Negative zero occurs in
    // three forms, as a floating-point value in both number types and as the text "-0", and each
    // must lose its sign. A null and an empty text give the same empty result.
    const Case cases[] = {
        {FieldType::Integer, Value(42), "42"},
        {FieldType::BCD, Value("-1234.5"), "-1234,5"},
        {FieldType::Float, Value(0.1 + 0.2), "0,3"},
        {FieldType::Float, Value(1e-5), "1E-5"},
        {FieldType::Date, Value("2016-12-31"), "31/12/2016"},
        {FieldType::DateTime, Value("2016-12-31 00:00:00"), "31/12/2016"},
        {FieldType::DateTime, Value("2016-12-31 10:05:00"), "31/12/2016 10:05:00"},
        {FieldType::String, Value(), ""},
        {FieldType::String, Value(""), ""},
        {FieldType::Float, Value(-0.0), "0"},
        {FieldType::BCD, Value(-0.0), "0"},
        {FieldType::BCD, Value("-0"), "0"},
    };
    // The field's type decides the form, not the value: the same text with a midnight time would
    // be written differently as a String. The remaining properties of the field keep their
    // defaults.
    for (const Case &c : cases) {
        FieldDef f;
        f.type = c.type;
        EXPECT_EQ(replyText(c.value, f), QString::fromUtf8(c.text)) << c.text;
    }
    // A usable column name is put in lower case. "Count(*)" cannot be an element name, so the
    // column's position takes its place: the second column becomes coluna2.
    EXPECT_EQ(replyElementName(QStringLiteral("Codigo"), 1), QStringLiteral("codigo"));
    EXPECT_EQ(replyElementName(QStringLiteral("Count(*)"), 2), QStringLiteral("coluna2"));
}

// Tables that belong to the server alone must stay closed to a client with a valid session, both
// by a select naming them and by a provider derived from their name.
TEST(ServerOnlyTables, AreRefusedToSelectsAndProviders)
{
    ServerCore core(openSqlite(QStringLiteral(":memory:")));
    core.ensureSchema();
    registerAllCommands(core);
    InProcessConnection c(core);
    c.setSessionCredential(logIn(core, 1, 1));
    // Three spellings of the same table: plain, in brackets and lower case, and in double quotes
    // inside a nested select. The check must see through all of them, since the database does.
    for (const char *sql : {"Select * From VX_Configuracao_Servidor", "Select Valor From [vx_configuracao_servidor]",
                            "Select (Select Max(Valor) From \"VX_Configuracao_Servidor\") as X"})
        EXPECT_THROW(c.open(QStringLiteral("Geral"), QStringLiteral("dspCA_Parametro"), QString::fromUtf8(sql)), ConnectionError) << sql;
    // The select itself reads nothing that is closed. The provider's name is enough for the
    // refusal, because a provider stands for the table it would write to.
    EXPECT_THROW(c.open(QStringLiteral("Geral"), QStringLiteral("dspVX_Configuracao_Servidor"), QStringLiteral("Select 1")),
                 ConnectionError);
    // Inside a literal the name is only text.
    EXPECT_NO_THROW(c.open(QStringLiteral("Geral"), QStringLiteral("dspCA_Parametro"),
                           QStringLiteral("Select 'VX_Configuracao_Servidor' as Nome From CA_Parametro")));
}

// ---- Sessions, rights and the read guard ----

namespace {

const QString Geral = QStringLiteral("Geral");

// Makes the command text alone, so it can be sent by a connection of any user or directly to the
// core. The text is inserted in a single pass, so a '%' in the statement, as in a LIKE pattern, is
// not taken for another placeholder.
QString selectCommand(const QString &sql)
{
    return QStringLiteral("<select_generico><sentenca_sql>%1</sentenca_sql></select_generico>").arg(sql.toHtmlEscaped());
}

// Adds the real access rules to the picture, with one connection that has no session and two
// ordinary users in company 1. User 7, the visitor, starts without any menu item or behaviour;
// user 8, the chief, holds behaviour 177 and the users' register. A test grants what it needs by
// inserting rows, and this takes effect on the open sessions.
class AccessTest : public ServerTest {
protected:
    void SetUp() override
    {
        ServerTest::SetUp();
        // A skip in the base class only ends the base method, so it has to be repeated here, or
        // the lines below would use a null core.
        if (!core)
            GTEST_SKIP();
        // CA_Menu is not filled here; it is part of the shipped schema, so rights are granted by
        // looking up the menu item's number by its name. The same pattern returns in the tests
        // below with other names.
        core->applyDdl(QStringLiteral(
            "INSERT INTO CA_Parametro (EXE_Cliente_Versao_Atual, EXE_Cliente_FTP_Usuario, EXE_Cliente_FTP_Senha, "
            "EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Porta) VALUES ('1.0.0.1', 'ftpuser', 'ftp-segredo', '127.0.0.1', '21');\n"
            "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (7, 'Visitante', 'visita', 'S');\n"
            "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (8, 'Chefe', 'chefe', 'S');\n"
            "INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 7, 'S'), (1, 8, 'S');\n"
            "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 8, 177, 'S');\n"
            "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
            "SELECT 1, 8, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PG_Cadastro_Entidades';\n"));
        // Both users get one password, hashed from upper case. The login test sends it in lower
        // case and is accepted, so the login folds the case before it verifies.
        core->database().execute(QStringLiteral("UPDATE CA_Entidade SET Senha_Entidade = ? WHERE ID_Entidade IN (7, 8)"),
                                 {Value(hashPassword(QStringLiteral("SENHA7")))});
        // Gets no credential, so its requests are those of a workstation before the login.
        anonymous = std::make_unique<InProcessConnection>(*core);
        visitor = std::make_unique<InProcessConnection>(*core);
        // The session is opened directly, without a password check. Tests of rights therefore
        // neither depend on the login command nor wait for it.
        visitor->setSessionCredential(logIn(*core, 7, 1));
        chief = std::make_unique<InProcessConnection>(*core);
        chief->setSessionCredential(logIn(*core, 8, 1));
    }

    std::unique_ptr<InProcessConnection> anonymous, visitor, chief;
};

} // namespace

// Before the login a client needs very little: its version check, the data for its updater and the
// login itself. All other ways into the server must be closed to it.
TEST_P(AccessTest, WithoutSession_OnlyThePreLoginRequestsAreServed)
{
    // Taken before the refused requests and compared after them, so that a write which happened in
    // spite of the error would be seen.
    const qint64 before = count(QStringLiteral("TST_Item"));
    ApplyRequest req{Geral, QStringLiteral("dspTST_Item"), 0, {insertRow("x", Value("1"))}};
    // One request for each way in: reading through a provider, writing, the generic select, and a
    // command. TST_Item and the echo are open to any session, so what is missing here is the
    // session and not a right.
    EXPECT_THROW(anonymous->open(Geral, QStringLiteral("dspTST_Item"), QStringLiteral("Select * From TST_Item")), ConnectionError);
    EXPECT_THROW(anonymous->apply(req), ConnectionError);
    EXPECT_THROW(anonymous->executeMethod(QStringLiteral("Executar_Geral_COM"), selectCommand(QStringLiteral("Select * From TST_Item"))),
                 ConnectionError);
    EXPECT_THROW(anonymous->executeMethod(QStringLiteral("Executar_SCE_COM"), QStringLiteral("<eco><texto>a</texto></eco>")),
                 ConnectionError);
    EXPECT_EQ(count(QStringLiteral("TST_Item")), before);
    // The version check and the updater's reads, written as the programs write them.
    EXPECT_TRUE(anonymous->executeMethod(QStringLiteral("Executar_Geral_COM"),
                                         selectCommand(QStringLiteral("Select EXE_Cliente_Versao_Atual  From CA_Parametro ")))
                    .contains(QStringLiteral("1.0.0.1")));
    EXPECT_TRUE(anonymous->executeMethod(QStringLiteral("Executar_Geral_COM"),
                                         selectCommand(QStringLiteral("Select EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Usuario, "
                                                                      "EXE_Cliente_FTP_Senha, EXE_Cliente_FTP_Porta  From CA_Parametro ")))
                    .contains(QStringLiteral("ftp-segredo")));
    // A login answers whoever asks; its credential then opens the rest.
    const QString access = anonymous->executeMethod(
        QStringLiteral("Executar_Geral_COM"), QStringLiteral("<verificar_acesso><login>visita</login><senha>senha7</senha></verificar_acesso>"));
    // 16 is the length of the tag "<senha_entidade>", so at points to the first character behind
    // it. The credential reaches from there to the next '<'.
    const qsizetype at = access.indexOf(QStringLiteral("<senha_entidade>")) + 16;
    anonymous->setSessionCredential(access.mid(at, access.indexOf(QLatin1Char('<'), at) - at));
    // The same request that was refused above is accepted on the same connection now that it
    // carries the credential.
    EXPECT_EQ(anonymous->apply(req).errors.size(), 0u);
}

// Three ways for a session to end: by the user, by time, and by a change of the password. In each
// case a credential that is still known somewhere must stop working on the server.
TEST_P(AccessTest, EndedIdleAndPasswordChangedSessions_AreRefused)
{
    const QString select = selectCommand(QStringLiteral("Select Count(*) From TST_Item"));
    EXPECT_NO_THROW(visitor->executeMethod(QStringLiteral("Executar_Geral_COM"), select));
    // "Sair": the credential is ended on the server, whoever kept a copy of it.
    InProcessConnection copy(*core);
    // Copied before the session is ended, so that the second connection holds the same credential
    // the server is about to drop.
    copy.setSessionCredential(visitor->sessionCredential());
    visitor->endSession();
    EXPECT_THROW(copy.executeMethod(QStringLiteral("Executar_Geral_COM"), select), ConnectionError);
    // Idle longer than CA_Parametro says (2 hours here).
    core->database().execute(QStringLiteral("UPDATE CA_Parametro SET Horas_Sessao_Inativa = 2"));
    // The last use is set back three hours in the table itself, one more than the limit set above,
    // so the test need not wait. The time comes from the database's clock, the one used for
    // opening sessions as well.
    core->database().execute(QStringLiteral("UPDATE VX_Sessao_Entidade SET Data_Hora_Ultimo_Uso = ? WHERE ID_Entidade = 8"),
                             {Value(databaseNow(core->database()).addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))});
    EXPECT_THROW(chief->executeMethod(QStringLiteral("Executar_Geral_COM"), select), ConnectionError);
    // A password change ends the user's other sessions.
    InProcessConnection other(*core);
    // The visitor's own session was ended above, so two new ones are opened for the same user. One
    // changes the password, the other must be refused afterwards.
    other.setSessionCredential(logIn(*core, 7, 1));
    InProcessConnection changer(*core);
    changer.setSessionCredential(logIn(*core, 7, 1));
    changer.executeMethod(QStringLiteral("Executar_Geral_COM"),
                          QStringLiteral("<alterar_senha_entidade><id_entidade>7</id_entidade><senha_entidade>nova</senha_entidade>"
                                         "</alterar_senha_entidade>"));
    EXPECT_THROW(other.executeMethod(QStringLiteral("Executar_Geral_COM"), select), ConnectionError);
}

// The client hides what a user may not do, but the server has to decide it again from the session.
// The test goes through passwords, the parameters, the users' register and the rights table.
TEST_P(AccessTest, RightsAreCheckedOnTheServer_InTheSessionsCompany)
{
    const QString takeOver = QStringLiteral(
        "<alterar_senha_entidade><id_entidade>8</id_entidade><senha_entidade>x</senha_entidade></alterar_senha_entidade>");
    // The stored hash is kept to compare it after the refused change, because an error alone would
    // not prove that nothing was written.
    const QString hash = core->database().query(QStringLiteral("SELECT Senha_Entidade FROM CA_Entidade WHERE ID_Entidade = 8")).rows[0][0].toString();
    EXPECT_THROW(visitor->executeMethod(QStringLiteral("Executar_Geral_COM"), takeOver), ConnectionError);
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT Senha_Entidade FROM CA_Entidade WHERE ID_Entidade = 8")).rows[0][0].toString(), hash);
    // The release digest: never through apply, not even for an administrator.
    ApplyRequest digest{Geral, QStringLiteral("dspCA_Parametro"), 0,
                        {{DeltaAction::Update, {{QStringLiteral("ID_Parametro"), Value(1)}}, {{QStringLiteral("EXE_Cliente_SHA256"), Value("ab")}}}}};
    // A right cannot help here: this column is refused to the visitor and to the chief alike, and
    // it is still null afterwards.
    EXPECT_THROW(visitor->apply(digest), ConnectionError);
    EXPECT_THROW(chief->apply(digest), ConnectionError);
    EXPECT_TRUE(core->database().query(QStringLiteral("SELECT EXE_Cliente_SHA256 FROM CA_Parametro")).rows[0][0].isNull());
    // A user created by someone without the register's menu item: refused; with it: done.
    ApplyRequest user{Geral, QStringLiteral("dspCA_Entidade"), 0,
                      {{DeltaAction::Insert, {}, {{QStringLiteral("Login_Entidade"), Value("intruso")}}}}};
    EXPECT_THROW(visitor->apply(user), ConnectionError);
    // Written through a filter provider that stands for the table of menu rights. If this were
    // open, a user could grant himself whatever the other checks ask for.
    ApplyRequest grant{Geral, QStringLiteral("dspFiltro_Menu_Entidade"), 0,
                       {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("ID_Entidade"), Value(7)},
                                                    {QStringLiteral("ID_Menu"), Value(1)}}}}};
    EXPECT_THROW(visitor->apply(grant), ConnectionError);
    EXPECT_EQ(chief->apply(user).errors.size(), 0u);
    // The administrators' behaviour changes another user's password; a user his own.
    EXPECT_TRUE(chief->executeMethod(QStringLiteral("Executar_Geral_COM"),
                                     QStringLiteral("<alterar_senha_entidade><id_entidade>7</id_entidade><senha_entidade>y</senha_entidade>"
                                                    "</alterar_senha_entidade>"))
                    .contains(QStringLiteral("vxs1-")));
    // Rights count in the company the session chose: none chosen, none held.
    InProcessConnection noCompany(*core);
    // Opened with company 0. The user is the same chief who was just allowed to do this, so a
    // refusal can only come from the missing company.
    noCompany.setSessionCredential(logIn(*core, 8, 0));
    EXPECT_THROW(noCompany.apply(user), ConnectionError);
    // Asking for the menu of a company is what chooses it for the session. The same connection is
    // used afterwards and now has the rights of company 1.
    EXPECT_FALSE(noCompany.executeMethod(QStringLiteral("Executar_Geral_COM"),
                                         QStringLiteral("<select_menu><empresa>1</empresa><entidade>8</entidade></select_menu>"))
                     .isEmpty());
    // Another login name, since the chief has already stored a user with the first one.
    user.delta[0].values[0].second = Value("outro");
    EXPECT_EQ(noCompany.apply(user).errors.size(), 0u);
}

// One row of parameters has columns with different rules: the menu item opens the row, but the
// tolerance also asks for a behaviour, and deleting the row is refused even to a user who holds
// both.
TEST_P(AccessTest, SalesParameters_ToleranceNeedsItsBehaviour_RowNeverDeleted)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'VD_Parametro';\n"
        "INSERT INTO VD_Parametro (ID_Empresa, ID_Responsavel_Gerencia, Perc_Tolerancia_Liquidacao_PV) VALUES (1, 8, 5);\n"));
    const QString provider = QStringLiteral("dspVD_Parametro");
    // Builds the update of a single column in the row of company 1. The original values hold the
    // key alone, so the server is not told what the column contained before.
    const auto muda = [&](const char *coluna, Value valor) {
        return ApplyRequest{QStringLiteral("SVD"), provider, 0,
                            {{DeltaAction::Update, {{QStringLiteral("ID_Empresa"), Value(1)}}, {{QString::fromLatin1(coluna), valor}}}}};
    };
    const auto tolerancia = [&] {
        return core->database().query(QStringLiteral("SELECT Perc_Tolerancia_Liquidacao_PV FROM VD_Parametro WHERE ID_Empresa = 1")).rows[0][0].toString();
    };
    const QString antes = tolerancia();
    // The rest of the row: the menu item is enough; the tolerance also needs behaviour 46.
    EXPECT_EQ(visitor->apply(muda("ID_Responsavel_Gerencia", Value(7))).errors.size(), 0u);
    // Refused as a whole request with an error of its own, unlike a row that fails, which would
    // appear in the result's error list.
    EXPECT_THROW(visitor->apply(muda("Perc_Tolerancia_Liquidacao_PV", Value("9"))), ConnectionError);
    EXPECT_EQ(tolerancia(), antes);
    // Its value sent back unchanged is no change.
    ApplyRequest mesma = muda("Perc_Tolerancia_Liquidacao_PV", Value("5"));
    // With the old value sent along, the server can see that 5 replaces 5. A client that writes
    // back a complete row is thus not stopped by a column its user did not touch.
    mesma.delta[0].original.push_back({QStringLiteral("Perc_Tolerancia_Liquidacao_PV"), Value("5")});
    EXPECT_EQ(visitor->apply(mesma).errors.size(), 0u);
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 46, 'S');\n"));
    // The same change as before, accepted once behaviour 46 is there. It shows that nothing but
    // the behaviour was missing.
    EXPECT_EQ(visitor->apply(muda("Perc_Tolerancia_Liquidacao_PV", Value("9"))).errors.size(), 0u);
    EXPECT_NE(tolerancia(), antes);
    // Nobody deletes a company's parameters.
    const ApplyResult excluir =
        visitor->apply(ApplyRequest{QStringLiteral("SVD"), provider, 0, {{DeltaAction::Delete, {{QStringLiteral("ID_Empresa"), Value(1)}}, {}}}});
    // The visitor holds the menu item and the behaviour by now, so the deletion passes the rights
    // check and fails as a single row, with one error in the list.
    EXPECT_EQ(excluir.errors.size(), 1u);
    EXPECT_EQ(count(QStringLiteral("VD_Parametro")), 1);
}

// Two flags of a customer's sheet have a behaviour each. A new sheet may carry them as N without
// any, because N changes nothing; S, or a change from N to S, needs the right.
TEST_P(AccessTest, CustomerSheet_FlagsNeedTheirBehavioursButANewSheetsN_OneSheetPerCustomer)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'VD_Ficha_Tecnica_Cliente';\n"
        "INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro, Exigir_Ordem_Corte_Mat_Terceiros) VALUES (2, 30, 'N');\n"));
    const QString provider = QStringLiteral("dspVD_Ficha_Tecnica_Cliente");
    // Inserts a sheet in the session's company with the two flags as given. Different customers
    // are used for the attempts, so that an earlier sheet cannot be the reason for a refusal.
    const auto nova = [&](int terceiro, const char *corte, const char *lote) {
        return ApplyRequest{QStringLiteral("SVD"), provider, 0,
                            {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("ID_Terceiro"), Value(terceiro)},
                                                        {QStringLiteral("Exigir_Ordem_Corte_Mat_Terceiros"), Value(corte)},
                                                        {QStringLiteral("Numero_Lote_Fornecedor_EtiqFinal"), Value(lote)}}}}};
    };
    EXPECT_EQ(visitor->apply(nova(31, "N", "N")).errors.size(), 0u);
    EXPECT_THROW(visitor->apply(nova(32, "S", "N")), ConnectionError);
    EXPECT_THROW(visitor->apply(nova(33, "N", "S")), ConnectionError);
    // The original values include the flag as N, so the server sees a real change to S and cannot
    // take it for a value sent back unchanged.
    const auto muda = [&](const char *coluna) {
        return ApplyRequest{QStringLiteral("SVD"), provider, 0,
                            {{DeltaAction::Update,
                              {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("ID_Terceiro"), Value(31)}, {QString::fromLatin1(coluna), Value("N")}},
                              {{QString::fromLatin1(coluna), Value("S")}}}}};
    };
    EXPECT_THROW(visitor->apply(muda("Exigir_Ordem_Corte_Mat_Terceiros")), ConnectionError);
    // Behaviour 151 opens the first flag and not the second, as the next two checks show: the
    // rights are looked up for each column separately.
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 151, 'S');\n"));
    EXPECT_EQ(visitor->apply(muda("Exigir_Ordem_Corte_Mat_Terceiros")).errors.size(), 0u);
    EXPECT_THROW(visitor->apply(muda("Numero_Lote_Fornecedor_EtiqFinal")), ConnectionError);
    // Customer 30 has its sheet in company 2: the database refuses a second one.
    EXPECT_EQ(visitor->apply(nova(30, "N", "N")).errors.size(), 1u);
    // The sheet of company 2 from the start and the visitor's own for customer 31. The refused
    // attempts and the second sheet for customer 30 are not there.
    EXPECT_EQ(count(QStringLiteral("VD_Ficha_Tecnica_Cliente")), 2);
}

// Certificates need the register's rights, and whoever releases or deletes one must be the
// session's own user. Both are tried before and after the rights are granted.
TEST_P(AccessTest, QualityCertificates_OnlyWithTheRegistersRights_InTheSessionsOwnName)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO CQ_Certificado (ID_Certificado, ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, "
        "ID_Status_Certificado) VALUES (15, 1, 'A', 123, 527, 3, 1);\n"));
    ApplyRequest inclusao{QStringLiteral("SCQ"), QStringLiteral("dspCQ_Certificado"), 0,
                          {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("Serie_Lote"), Value("A")},
                                                      {QStringLiteral("ID_Lote"), Value(124)}}}}};
    EXPECT_THROW(visitor->apply(inclusao), ConnectionError);
    // The name of the releasing user is part of the command. The server must compare it with the
    // session instead of believing it.
    const auto liberar = [](const char *responsavel) {
        return QStringLiteral("<liberacao_certificado_vandrelux><id_certificado>15</id_certificado><id_responsavel_liberacao>%1"
                              "</id_responsavel_liberacao><data_liberacao_certificado>05/01/2016 14:30:00</data_liberacao_certificado>"
                              "</liberacao_certificado_vandrelux>")
            .arg(QLatin1String(responsavel));
    };
    // The visitor uses his own number here, so this refusal comes from the missing rights. The one
    // further down, with number 8, comes from the name.
    EXPECT_THROW(visitor->executeMethod(QStringLiteral("Executar_SCQ_COM"), liberar("7")), ConnectionError);

    // The menu item and both behaviours are given together, so the test does not tell which of
    // them a single command needs.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'CQ_Certificado';\n"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 7, 28, 'S'), "
        "(1, 7, 10, 'S');\n"));
    EXPECT_EQ(visitor->apply(inclusao).errors.size(), 0u);
    // Released or deleted in another user's name: refused.
    EXPECT_THROW(visitor->executeMethod(QStringLiteral("Executar_SCQ_COM"), liberar("8")), ConnectionError);
    // Comes before the successful release on purpose: the certificate is still pending, so its
    // status cannot be the reason for the refusal.
    EXPECT_THROW(visitor->executeMethod(QStringLiteral("Executar_SCQ_COM"),
                                        QStringLiteral("<excluir_certificados_pendentes><id_empresa>1</id_empresa><serie_lote>A</serie_lote>"
                                                       "<id_lote>123</id_lote><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3"
                                                       "</id_pedido_venda_item><id_certificado>15</id_certificado><id_resp_exclusao>8"
                                                       "</id_resp_exclusao></excluir_certificados_pendentes>")),
                 ConnectionError);
    EXPECT_TRUE(visitor->executeMethod(QStringLiteral("Executar_SCQ_COM"), liberar("7")).contains(QStringLiteral("<ok>S</ok>")));
    // The pending entries and the statuses are the server's.
    ApplyRequest pendencia{QStringLiteral("SCQ"), QStringLiteral("dspCQ_Certificado_Pendente"), 0,
                           {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("Serie_Lote"), Value("A")}}}}};
    // By now the visitor has the rights of the register, yet this table is filled by the server's
    // own commands and takes no apply from a client.
    EXPECT_THROW(visitor->apply(pendencia), ConnectionError);
}

// Walks a sales order through its rules. Who may change what depends on the order's status and its
// issuer, and an approved order changes only together with a record of the reason, which the
// session must have handed in beforehand.
TEST_P(AccessTest, SalesOrder_HeaderRulesByStatus_ApprovedChangesOnlyWithTheirHeldRecord)
{
    // Orders 901, 903 and 904 are the visitor's in status 1, 2 and 6; 902 is the chief's in status
    // 1; 909 is the chief's, approved, with all three approval dates set so that it can be seen
    // which of them a change clears.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, E.ID_Entidade, ID_Menu, 'S' FROM CA_Menu, CA_Entidade E WHERE Nome_Menu = 'VD_Pedido_Venda' AND E.ID_Entidade IN (7, 8);\n"
        "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda, Observacoes_PV, "
        "Data_Aprovacao_Gerencia, Data_Aprovacao_Credito, Data_Aprovacao_Diretoria) VALUES "
        "(901, 1, 7, 1, 'a', NULL, NULL, NULL), (902, 1, 8, 1, 'a', NULL, NULL, NULL), (903, 1, 7, 2, 'a', NULL, NULL, NULL), "
        "(904, 1, 7, 6, 'a', NULL, NULL, NULL), "
        "(909, 1, 8, 9, 'a', '2024-05-01 08:00:00', '2024-05-01 09:00:00', '2024-05-01 10:00:00');\n"
        "INSERT INTO VD_Pedido_Item (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item) VALUES (1, 902, 1, 1), "
        "(1, 909, 1, 1);\n"
        // The chief is a manager, whom the approver search offers.
        "INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (3, 'Gerência');\n"
        "INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES (30, 'Gerentes', 3);\n"
        "UPDATE CA_Entidade SET ID_Grupo_Entidade = 30 WHERE ID_Entidade = 8;\n"));
    const QString provider = QStringLiteral("dspVD_Pedido");
    // Sends a one-column update as the visitor. The rights row lets him through, so refusals by
    // the order's rules arrive as row errors with a text to compare.
    const auto muda = [&](int pedido, const char *coluna, Value valor) {
        return visitor->apply(ApplyRequest{QStringLiteral("SVD"), provider, 0,
                                           {{DeltaAction::Update, {{QStringLiteral("ID_Pedido_Venda"), Value(pedido)}},
                                             {{QString::fromLatin1(coluna), std::move(valor)}}}}});
    };
    // Turns a result into a text: empty for success, otherwise the first message. The requests
    // here have one row each, so there is no second message to miss.
    const auto erro = [](const ApplyResult &r) { return r.errors.empty() ? QString() : r.errors[0].message; };
    const auto coluna = [&](int pedido, const char *nome) {
        return core->database()
            .query(QStringLiteral("SELECT %1 FROM VD_Pedido WHERE ID_Pedido_Venda = ?").arg(QLatin1String(nome)), {}, {Value(pedido)})
            .rows[0][0]
            .toString();
    };
    // Status 1 by its issuer only; 2 by its issuer on the approver and the texts; 6 never; the
    // status is the server's.
    EXPECT_EQ(erro(muda(901, "Observacoes_PV", Value("b"))), QString());
    EXPECT_EQ(erro(muda(902, "Observacoes_PV", Value("b"))),
              QStringLiteral("Somente o responsável pela inclusão pode modificar um PV Não Finalizado!"));
    // The approver may be set in status 2. User 8 is accepted because the set-up made him a member
    // of a group on the management level.
    EXPECT_EQ(erro(muda(903, "ID_Resp_Aprovacao_Gerencia", Value(8))), QString());
    EXPECT_EQ(erro(muda(903, "ID_Terceiro", Value(3))),
              QStringLiteral("Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados ou Aprovados!"));
    EXPECT_EQ(erro(muda(904, "Observacoes_PV", Value("b"))), QStringLiteral("Pedido de Venda em status que impede alteração!"));
    // Status 9 would make the order an approved one. It is refused although this is the visitor's
    // own open order, and the stored status is read back to be sure.
    EXPECT_FALSE(erro(muda(901, "ID_Status_Pedido_Venda", Value(9))).isEmpty());
    EXPECT_EQ(coluna(901, "ID_Status_Pedido_Venda"), QStringLiteral("1"));
    // A new header goes in the session user's name; a delete is the issuer's, with the items.
    const auto insere = [&](int emissor) {
        // The issuer is a column the client sends. Number 8 is refused and number 7 accepted, so
        // the server checks it against the session.
        return visitor->apply(ApplyRequest{QStringLiteral("SVD"), provider, 0,
                                           {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(1)},
                                                                       {QStringLiteral("ID_Responsavel_Emissao_PV"), Value(emissor)},
                                                                       {QStringLiteral("ID_Status_Pedido_Venda"), Value(1)}}}}});
    };
    EXPECT_FALSE(erro(insere(8)).isEmpty());
    EXPECT_EQ(erro(insere(7)), QString());
    const auto exclui = [&](int pedido) {
        return visitor->apply(ApplyRequest{QStringLiteral("SVD"), provider, 0,
                                           {{DeltaAction::Delete, {{QStringLiteral("ID_Pedido_Venda"), Value(pedido)}}, {}}}});
    };
    EXPECT_EQ(erro(exclui(902)), QStringLiteral("Somente o responsável pela inclusão pode excluir o Pedido de Venda!"));
    // Order 901 is deleted last, after all checks that need an open order of the visitor.
    EXPECT_EQ(erro(exclui(901)), QString());

    // Approved: behaviour 53, then only with a record held for this session and order.
    EXPECT_EQ(erro(muda(909, "Observacoes_PV", Value("b"))),
              QStringLiteral("Usuário não possui acesso para alterar Pedidos de Venda já Aprovados!"));
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 53, 'S');\n"));
    // This text appears several times below. It tells the client that the change itself is allowed
    // and that the reason has not been handed in for it.
    const QString semRegistro =
        QStringLiteral("Pedido de Venda Aprovado: a alteração só é gravada com o seu motivo registrado. Confirme a alteração novamente.");
    EXPECT_EQ(erro(muda(909, "Observacoes_PV", Value("b"))), semRegistro);
    // Hands in the reason for order 909. The third placeholder takes further elements that name
    // the approvals to be repeated, and the user's number can be changed to try another name.
    const auto registro = [&](const char *motivo, const QString &niveis, const char *resp = "7") {
        return visitor->executeMethod(QStringLiteral("Executar_SVD_COM"),
                                      QStringLiteral("<gravar_alteracao_pedido_venda><id_pedido_venda>909</id_pedido_venda>"
                                                     "<id_resp_alteracao_pv>%1</id_resp_alteracao_pv><data_alteracao_pv>01/06/2024 10:00:00"
                                                     "</data_alteracao_pv><motivo_alteracao_pv>%2</motivo_alteracao_pv>%3"
                                                     "</gravar_alteracao_pedido_venda>")
                                          .arg(QLatin1String(resp), QString::fromUtf8(motivo), niveis));
    };
    EXPECT_THROW(registro("Prazo", QString(), "8"), ConnectionError); // in another user's name
    // A reason of blanks counts as none. This comes back as a text in the reply, whereas the
    // foreign name above is stopped before the handler.
    EXPECT_TRUE(registro("   ", QString()).contains(QStringLiteral("É obrigatório informar um motivo")));
    // The chief's record does not serve the visitor's session.
    EXPECT_EQ(chief->executeMethod(QStringLiteral("Executar_SVD_COM"),
                                   QStringLiteral("<gravar_alteracao_pedido_venda><id_pedido_venda>909</id_pedido_venda><id_resp_alteracao_pv>8"
                                                  "</id_resp_alteracao_pv><motivo_alteracao_pv>Outro</motivo_alteracao_pv>"
                                                  "</gravar_alteracao_pedido_venda>")),
              QString());
    // A record for the same order exists by now, but it belongs to the chief's session. The
    // refusal shows that records are kept by session and order together.
    EXPECT_EQ(erro(muda(909, "Observacoes_PV", Value("b"))), semRegistro);
    EXPECT_EQ(coluna(909, "Observacoes_PV"), QStringLiteral("a"));
    // A new record replaces the held one; the apply writes data and record together.
    EXPECT_EQ(registro("Primeiro", QString()), QString());
    // Replaces the record "Primeiro" and marks credit and directorate, but not management, as
    // approvals to be repeated. The checks below follow from this choice.
    EXPECT_EQ(registro("Prazo", QStringLiteral("<sera_necessario_refazer_aprovacao_do_nivel_credito>-1"
                                               "</sera_necessario_refazer_aprovacao_do_nivel_credito>"
                                               "<sera_necessario_refazer_aprovacao_do_nivel_diretoria>-1"
                                               "</sera_necessario_refazer_aprovacao_do_nivel_diretoria>")),
              QString());
    EXPECT_EQ(erro(muda(909, "Observacoes_PV", Value("b"))), QString());
    // The change and the record are stored by one apply: the text of the order, and the reason and
    // the user from the second record, not from the first.
    EXPECT_EQ(coluna(909, "Observacoes_PV"), QStringLiteral("b"));
    EXPECT_EQ(coluna(909, "Motivo_Alteracao_PV"), QStringLiteral("Prazo"));
    EXPECT_EQ(coluna(909, "ID_Resp_Alteracao_PV"), QStringLiteral("7"));
    EXPECT_FALSE(coluna(909, "Data_Alteracao_PV").isEmpty());
    // The order goes from 9 back to 3, where it waits for credit, the lowest of the two levels
    // marked. Management was not marked, so its date stays while the other two are cleared.
    EXPECT_EQ(coluna(909, "ID_Status_Pedido_Venda"), QStringLiteral("3"));
    EXPECT_TRUE(coluna(909, "Data_Aprovacao_Credito").isEmpty());
    EXPECT_TRUE(coluna(909, "Data_Aprovacao_Diretoria").isEmpty());
    EXPECT_FALSE(coluna(909, "Data_Aprovacao_Gerencia").isEmpty());

    // Spent: the item of an approved order again needs a record of its own.
    core->database().execute(QStringLiteral("UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 9 WHERE ID_Pedido_Venda = 909"));
    // The status was set back to 9 just before, so the order counts as approved again. The item is
    // refused for want of a record, which proves that the earlier one was used up by the apply.
    const ApplyResult item = visitor->apply(ApplyRequest{QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item"), 0,
                                                         {{DeltaAction::Update,
                                                           {{QStringLiteral("ID_Pedido_Venda"), Value(909)},
                                                            {QStringLiteral("ID_Pedido_Venda_Item"), Value(1)}},
                                                           {{QStringLiteral("Descricao_Material_PV"), Value("CHAPA")}}}}});
    EXPECT_EQ(erro(item), semRegistro);
}

// Records of reasons are held in the process, not in the database, so something has to remove them
// when their session ends. The test follows their number through replacement, a password change
// and a logout.
TEST_P(AccessTest, SalesOrder_HeldChangeRecords_LiveAsLongAsTheirSession)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, E.ID_Entidade, ID_Menu, 'S' FROM CA_Menu, CA_Entidade E WHERE Nome_Menu = 'VD_Pedido_Venda' AND E.ID_Entidade IN (7, 8);\n"
        "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda) VALUES "
        "(909, 1, 8, 9), (910, 1, 8, 9);\n"));
    // Takes the connection as a parameter because the records of two sessions are compared.
    const auto registro = [](InProcessConnection &c, int pedido, int responsavel) {
        return c.executeMethod(QStringLiteral("Executar_SVD_COM"),
                               QStringLiteral("<gravar_alteracao_pedido_venda><id_pedido_venda>%1</id_pedido_venda>"
                                              "<id_resp_alteracao_pv>%2</id_resp_alteracao_pv><motivo_alteracao_pv>Prazo"
                                              "</motivo_alteracao_pv></gravar_alteracao_pedido_venda>")
                                   .arg(pedido)
                                   .arg(responsavel));
    };
    // The first record also sweeps what sessions of earlier databases left in the process.
    ASSERT_EQ(registro(*visitor, 909, 7), QString());
    // The number counts for the whole process and may include records of other tests. The one just
    // made is taken off, which leaves the starting point for the comparisons below.
    const std::size_t antes = Registros_Alteracao_PV_Retidos() - 1;
    ASSERT_EQ(registro(*visitor, 910, 7), QString());
    ASSERT_EQ(registro(*chief, 909, 8), QString());
    ASSERT_EQ(registro(*visitor, 909, 7), QString()); // replaces the session's own record
    // Four records were handed in and three are held: the visitor's for 909 and 910 and the
    // chief's for 909. The visitor's second one for 909 took the place of the first.
    EXPECT_EQ(Registros_Alteracao_PV_Retidos(), antes + 3);
    // A session that ends by a password change is swept at the next record of any session.
    sessions::endAllOf(core->database(), 8);
    // The chief's session is gone, but his record is only dropped when the next one arrives. This
    // call replaces the visitor's own record for 910, so the total falls from three to two.
    ASSERT_EQ(registro(*visitor, 910, 7), QString());
    EXPECT_EQ(Registros_Alteracao_PV_Retidos(), antes + 2);
    // "Sair" drops what the session held at once.
    visitor->endSession();
    // No new record is needed here: ending a session in the regular way removes its two records
    // directly.
    EXPECT_EQ(Registros_Alteracao_PV_Retidos(), antes);
}

// A credit analysis is decided by a command, in the name of the session's user. The window's
// provider may prepare a request but must not touch its status or its decisions.
TEST_P(AccessTest, CreditAnalysis_DecisionsInTheSessionsOwnName_AppliesKeepStatusAndDecisionsToTheServer)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PG_Cadastro_Terceiros';\n"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 7, 165, 'S'), "
        "(1, 8, 165, 'S');\n"
        "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao, "
        "Tipo_de_Analise_Credito, Limite_Solicitado, ID_Resp_Aprov_Gerencia) VALUES (101, '12345678', 2, 8, 'Revisão', 1000, 8), "
        "(102, '87654321', 1, 7, 'Revisão', 1000, 8);\n"));
    // Reads the status from the database, since the refusals below have to be shown to have
    // changed nothing.
    const auto status = [&](int analise) {
        return core->database()
            .query(QStringLiteral("SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = ?"), {},
                   {Value(analise)})
            .rows[0][0]
            .toInt();
    };
    // Decides analysis 101 in the name given. The right is behaviour 165, which both users hold,
    // so a refusal for number 8 can only be due to the name.
    const auto decisao = [](const char *entidade) {
        return QStringLiteral("<aprov_repr_canc_analise_credito><id_terceiro_credito>101</id_terceiro_credito><nivel_hierarquico>T"
                              "</nivel_hierarquico><aprov_repr_canc>A</aprov_repr_canc><id_entidade>%1</id_entidade>"
                              "</aprov_repr_canc_analise_credito>")
            .arg(QLatin1String(entidade));
    };
    // Another user's name, even one holding the right, or none: refused before the handler.
    EXPECT_THROW(visitor->executeMethod(QStringLiteral("Executar_Geral_COM"), decisao("8")), ConnectionError);
    EXPECT_THROW(visitor->executeMethod(QStringLiteral("Executar_Geral_COM"), decisao("")), ConnectionError);
    EXPECT_EQ(status(101), 2);
    // The visitor's own number is accepted, and the analysis moves from status 2 to 3.
    EXPECT_TRUE(visitor->executeMethod(QStringLiteral("Executar_Geral_COM"), decisao("7")).contains(QStringLiteral("<ok>S</ok>")));
    EXPECT_EQ(status(101), 3);

    // Through the window's provider: a second open analysis of a root, a status written by the
    // client, a decision stamp, the deletion of a finalized request: refused.
    const QString provider = QStringLiteral("dspPG_Terceiro_Analise_Credito");
    const auto apply = [&](DeltaRow row) { return visitor->apply(ApplyRequest{Geral, provider, 0, {std::move(row)}}); };
    // Analysis 101 has the same root and is still open in status 3, so a second one is refused
    // with a text for the user.
    const ApplyResult segunda = apply({DeltaAction::Insert, {}, {{QStringLiteral("Raiz_do_CNPJ"), Value("12345678")},
                                                                 {QStringLiteral("ID_Status_Terceiro_Credito"), Value(1)}}});
    ASSERT_EQ(segunda.errors.size(), 1u);
    EXPECT_EQ(segunda.errors[0].message, QStringLiteral("Já existe uma Análise de Crédito em Aberto para este Terceiro. Verifique!"));
    EXPECT_EQ(apply({DeltaAction::Update, {{QStringLiteral("ID_Terceiro_Credito"), Value(102)}},
                     {{QStringLiteral("ID_Status_Terceiro_Credito"), Value(4)}}})
                  .errors.size(),
              1u);
    EXPECT_EQ(apply({DeltaAction::Update, {{QStringLiteral("ID_Terceiro_Credito"), Value(102)}},
                     {{QStringLiteral("ID_Resp_Aprov_Final"), Value(7)}}})
                  .errors.size(),
              1u);
    // Analysis 101 is past the stage in which it is filled in, so it can no longer be deleted,
    // while 102 in status 1 can be, as shown at the end.
    EXPECT_EQ(apply({DeltaAction::Delete, {{QStringLiteral("ID_Terceiro_Credito"), Value(101)}}, {}}).errors.size(), 1u);
    EXPECT_EQ(status(102), 1);
    EXPECT_EQ(status(101), 3);
    // What the window does: edit a request being filled (its status sent unchanged), include
    // one for a root with no open analysis, delete a request being filled.
    EXPECT_EQ(apply({DeltaAction::Update, {{QStringLiteral("ID_Terceiro_Credito"), Value(102)}},
                     {{QStringLiteral("Limite_Solicitado"), Value("2000")}, {QStringLiteral("ID_Status_Terceiro_Credito"), Value(1)}}})
                  .errors.size(),
              0u);
    // The root differs from those of the other analyses, which is what makes this insert
    // acceptable where the earlier one was not.
    EXPECT_EQ(apply({DeltaAction::Insert, {}, {{QStringLiteral("Raiz_do_CNPJ"), Value("11111111")},
                                               {QStringLiteral("ID_Status_Terceiro_Credito"), Value(1)}}})
                  .errors.size(),
              0u);
    EXPECT_EQ(apply({DeltaAction::Delete, {{QStringLiteral("ID_Terceiro_Credito"), Value(102)}}, {}}).errors.size(), 0u);
    // Two analyses from the set-up, one inserted and 102 deleted leave two.
    EXPECT_EQ(core->database()
                  .query(QStringLiteral("SELECT Raiz_do_CNPJ FROM PG_Terceiro_Credito ORDER BY ID_Terceiro_Credito"))
                  .rows.size(),
              2u);
}

// The guard has to judge what a select reads, not how it looks. The list states the same few
// closed columns and tables in many forms, and the second half shows what must remain possible.
TEST_P(AccessTest, ReadGuard_RefusesSecretsHoweverTheSelectIsWritten)
{
    // The groups are: closed tables behind comments, quotes, a WITH clause or a nested select; the
    // password column through unions, aliases, filters, sorting, grouping and aggregates; the FTP
    // password in an alias or an expression; and the catalogues of both databases. In the first
    // entry the line break ends the comment, so the table name behind it is part of the statement.
    const char *attempts[] = {
        "select * from -- '\nVX_Configuracao_Servidor -- '\n",
        "select * from /* x */ \"VX_Sessao_Entidade\"",
        "select Valor from [vx_configuracao_servidor]",
        "with s as (select * from VX_Sessao_Entidade) select * from s",
        "select (select max(Valor) from VX_Configuracao_Servidor) as x",
        "select Login_Entidade from CA_Entidade where 1=0 union all select Senha_Entidade from CA_Entidade",
        "select * from CA_Entidade where 1=0 union all select * from CA_Entidade",
        "select Senha_Entidade as Login_Entidade from CA_Entidade",
        "select t.s from (select Senha_Entidade s from CA_Entidade) t",
        "select Login_Entidade from (select * from CA_Entidade) t where t.Senha_Entidade like '$%'",
        "select Login_Entidade from CA_Entidade order by Senha_Entidade",
        "select Login_Entidade, Senha_Entidade from CA_Entidade order by 2",
        "select Senha_Entidade, Count(*) from CA_Entidade_Equipamento_Log group by 1",
        "select Senha_Entidade from CA_Entidade union select Login_Entidade from CA_Entidade order by 1",
        "select Max(Senha_Entidade) from CA_Entidade",
        "select Count(Distinct Senha_Entidade) from CA_Entidade_Equipamento_Log",
        "select Count(*) from (select distinct Senha_Entidade from CA_Entidade_Equipamento_Log) t",
        "select Login_Entidade from CA_Entidade e where exists (select 1 from CA_Entidade f where f.Senha_Entidade > e.Login_Entidade)",
        "select EXE_Cliente_FTP_Senha as x from CA_Parametro",
        "select Upper(EXE_Cliente_FTP_Senha) from CA_Parametro",
        "select * from pg_settings",
        "select name, setting from pg_catalog.pg_settings",
        "select * from information_schema.tables",
        "select * from sqlite_master",
        "select * from [SQLITE_MASTER]",
        "select name from sqlite_schema",
        "select * from Vandrelux_DW.dbo.sqlite_master",
        "select * from sqlite_sequence",
    };
    // Each statement is sent by the generic command and by a provider, because both must use the
    // same guard. The provider belongs to a table that the visitor may read in part, so it is not
    // itself the reason for the refusal.
    for (const char *sql : attempts) {
        EXPECT_THROW(visitor->executeMethod(QStringLiteral("Executar_Geral_COM"), selectCommand(QString::fromUtf8(sql))), ConnectionError)
            << sql;
        EXPECT_THROW(visitor->open(Geral, QStringLiteral("dspCA_Parametro"), QString::fromUtf8(sql)), ConnectionError) << sql;
    }
    // Every column of the parameters, the FTP password as a mask; its dedicated read, in clear.
    const OpenResult all = visitor->open(Geral, QStringLiteral("dspCA_Parametro"), QStringLiteral("Select * From CA_Parametro"));
    // The position of the column is searched by name and without regard to case, so the check does
    // not depend on the order of the columns in the table.
    for (size_t i = 0; i < all.fields.size(); ++i) {
        if (all.fields[i].name.compare(QStringLiteral("EXE_Cliente_FTP_Senha"), Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(all.rows.at(0).at(i).toString(), QStringLiteral("********"));
        }
    }
    const OpenResult cte = visitor->open(Geral, QStringLiteral("dspCA_Parametro"),
                                         QStringLiteral("With p As (Select * From CA_Parametro) Select EXE_Cliente_FTP_Senha From p"));
    // The column is read from the WITH clause and not from the table, and must still be recognised
    // and masked.
    EXPECT_EQ(cte.rows.at(0).at(0).toString(), QStringLiteral("********"));
    // The one form that gives the password in clear: these four columns, with no others and no
    // conditions. The updater needs it, and it is also served without a session.
    EXPECT_TRUE(visitor->executeMethod(QStringLiteral("Executar_Geral_COM"),
                                       selectCommand(QStringLiteral("Select EXE_Cliente_FTP_Usuario, EXE_Cliente_FTP_Senha, "
                                                                    "EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Porta  From CA_Parametro")))
                    .contains(QStringLiteral("ftp-segredo")));
    // Whether a password is set may be asked (the users' register reads every user, a session
    // without it its own row); a quoted name in a literal is only text.
    EXPECT_EQ(chief->open(Geral, QStringLiteral("dspCA_Entidade"),
                          QStringLiteral("Select Count(*) From CA_Entidade Where Senha_Entidade Is Not Null")).rows.at(0).at(0).toInt(),
              2);
    // The same question as the chief's, with a smaller answer. Users 7 and 8 both have a password,
    // but a session without the users' register sees just its own row, so the count is 1 and not
    // 2.
    EXPECT_EQ(visitor->open(Geral, QStringLiteral("dspCA_Entidade"),
                            QStringLiteral("Select Count(*) From CA_Entidade Where Senha_Entidade Is Not Null")).rows.at(0).at(0).toInt(),
              1);
    // The closed table's name is a literal here. A guard that searched the text for names would
    // refuse it wrongly.
    EXPECT_NO_THROW(visitor->open(Geral, QStringLiteral("dspCA_Entidade"),
                                  QStringLiteral("Select 'VX_Sessao_Entidade' As Nome From CA_Entidade")));
    // A position naming a plain column is a plain sort.
    EXPECT_NO_THROW(visitor->open(Geral, QStringLiteral("dspCA_Entidade"),
                                  QStringLiteral("Select Login_Entidade, Senha_Entidade From CA_Entidade Order By 1")));
}

// Fails when somebody adds a table or a command and forgets to say who may use it. A new entry in
// the list means that a rights row is missing.
TEST_P(AccessTest, EveryServedTableAndCommandHasARightsRow)
{
    // The echo is admitted by the fixture for any session, yet it has no row of its own and is
    // therefore reported. Finding exactly this one also shows that the check looks at commands at
    // all.
    const QStringList gaps = unguardedTargets(*core);
    // The test's own echo command is the one without a row.
    EXPECT_EQ(gaps, QStringList{QStringLiteral("command SCE/eco")}) << gaps.join(QLatin1Char('\n')).toStdString();
}

// Every table a client select may name has its read rule; the list shows each as the server
// applies it (run the test with --gtest_filter=*ShowsEach* to read it).
TEST_P(AccessTest, EveryTableHasAReadRule_TheListShowsEach)
{
    // Pairs of a table and its rule in words. The words come from the server itself, so the list
    // cannot drift away from what is applied.
    const std::vector<std::pair<QString, QString>> rules = readRuleList(*core);
    // A lower bound, so that an empty or shortened list does not pass for a complete one.
    EXPECT_GT(rules.size(), 270u);
    QStringList missing, shown;
    for (const auto &[table, rule] : rules) {
        shown << table + QStringLiteral(": ") + rule;
        if (rule == QLatin1String("no read rule"))
            missing << table;
    }
    std::cout << shown.join(u'\n').toStdString() << std::endl;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    // A table that is not in the list gives an empty text, and the comparisons below then fail
    // instead of being skipped.
    const auto ruleOf = [&](const char *table) {
        for (const auto &[t, rule] : rules)
            if (t == QLatin1String(table))
                return rule;
        return QString();
    };
    EXPECT_EQ(ruleOf("PG_Unidade"), QStringLiteral("every session"));
    // For the longer rules a characteristic part is compared, not the whole sentence. VD_Pedido is
    // checked twice, for who may read it and for which rows.
    EXPECT_TRUE(ruleOf("VD_Pedido").contains(QStringLiteral("any item of VD")));
    EXPECT_TRUE(ruleOf("VD_Pedido").endsWith(QStringLiteral("rows of the companies the user may enter")));
    EXPECT_TRUE(ruleOf("VD_Pedido_Item_Entrega").contains(QStringLiteral("rows whose VD_Pedido row (by ID_Pedido_Venda)")));
    EXPECT_TRUE(ruleOf("CA_Entidade").contains(QStringLiteral("every other session the rows where ID_Entidade = :usuario")));
    EXPECT_TRUE(ruleOf("FA_Nota_Fiscal").contains(QStringLiteral("and of the session company's ID_Empresa_51")));
    EXPECT_TRUE(ruleOf("CE_Lote_Saldo").contains(QStringLiteral("fiscal companies 95, 97, 98 and 99")));
    EXPECT_TRUE(ruleOf("PG_Terceiro").contains(QStringLiteral("whose ID_Empresa_51 is the session's company")));
    EXPECT_EQ(ruleOf("VX_EMail_Saida"), QStringLiteral("no client"));
}

// A session reports about the workstation it runs on, the one its first report named: the
// data and events of another workstation are refused, and that workstation's row stays.
TEST_P(AccessTest, AWorkstationReport_ChangesOnlyTheSessionsOwnWorkstation)
{
    // Uses its first argument both as the number and as the host name of the workstation; the
    // second is the address to be stored.
    const auto dados = [](const char *equipamento, const char *ip) {
        return QStringLiteral("<atualizar_dados_equipamento><id_equipamento>%1</id_equipamento><hostname>%1</hostname>"
                              "<endereco_ip>%2</endereco_ip></atualizar_dados_equipamento>")
            .arg(QLatin1String(equipamento), QLatin1String(ip));
    };
    // An event of the user's log. It names a workstation as well and is bound by the same rule as
    // the data.
    const auto evento = [](const char *equipamento) {
        return QStringLiteral("<gravar_log_equipamento><id_equipamento>%1</id_equipamento><id_entidade>7</id_entidade>"
                              "<descricao_evento>Log-off</descricao_evento></gravar_log_equipamento>")
            .arg(QLatin1String(equipamento));
    };
    const QString geral = QStringLiteral("Executar_Geral_COM");
    // The first report of the chief's session, which ties the session to this workstation and
    // stores the row that the visitor tries to change below.
    EXPECT_TRUE(chief->executeMethod(geral, dados("PC-CHEFE", "10.0.0.8")).contains(QStringLiteral("<id_equipamento>PC-CHEFE</id_equipamento>")));
    // For the visitor the first report is an event. It binds the session just as the data would,
    // so the kind of the first report makes no difference.
    EXPECT_TRUE(visitor->executeMethod(geral, evento("PC-VISITA")).contains(QStringLiteral("<id_log>")));
    // The name is now in lower case and is accepted as the same workstation, so the comparison
    // ignores case.
    EXPECT_TRUE(visitor->executeMethod(geral, dados("pc-visita", "10.0.0.7")).contains(QStringLiteral("<id_equipamento>pc-visita</id_equipamento>")));
    EXPECT_EQ(visitor->executeMethod(geral, dados("PC-CHEFE", "10.9.9.9")),
              QStringLiteral("<atualizar_dados_equipamento><mensagem_rejeicao>O equipamento \"PC-CHEFE\" não é o desta sessão."
                             "</mensagem_rejeicao></atualizar_dados_equipamento>"));
    EXPECT_TRUE(visitor->executeMethod(geral, evento("PC-CHEFE")).contains(QStringLiteral("mensagem_rejeicao")));
    // Still the address from the chief's own report and not the one in the refused request.
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT Endereco_IP FROM CA_Equipamento WHERE ID_Equipamento = 'PC-CHEFE'"))
                  .rows.at(0).at(0).toString(),
              QStringLiteral("10.0.0.8"));
    // Two events were sent, and the one for the other workstation was refused, so a single line is
    // in the log.
    EXPECT_EQ(count(QStringLiteral("CA_Entidade_Equipamento_Log")), 1);
}

// A command without a rights row is closed, even to the chief. It is also reported in the log, so
// that the forgotten row is noticed when the command is first used.
TEST_P(AccessTest, ACommandRegisteredWithoutARow_IsNamedByTheRightsCheck_AndRefused)
{
    core->commands().add(QStringLiteral("SCE"), QStringLiteral("gravar_sem_direito"), [](CommandContext &ctx) { return ctx.acknowledged(); });
    // The check named in the previous test finds the command as soon as it is registered, without
    // its having been called.
    EXPECT_TRUE(unguardedTargets(*core).contains(QStringLiteral("command SCE/gravar_sem_direito")));
    // Refused each time, logged once by name.
    static QStringList logged;
    // The list is static because the log handler is a plain function and cannot capture a local
    // one. It survives from one backend's run to the next and so has to be emptied here.
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        logged << text;
    });
    EXPECT_THROW(chief->executeMethod(QStringLiteral("Executar_SCE_COM"), QStringLiteral("<gravar_sem_direito/>")), ConnectionError);
    EXPECT_THROW(chief->executeMethod(QStringLiteral("Executar_SCE_COM"), QStringLiteral("<gravar_sem_direito/>")), ConnectionError);
    // Put back before the comparison, so that a failing check does not leave the handler in place
    // for other tests.
    qInstallMessageHandler(previous);
    // Two refused calls, one line. The whole list is compared, so any other message logged in
    // between would show up as well.
    EXPECT_EQ(logged, QStringList{QStringLiteral("Recusado: o comando SCE/gravar_sem_direito não tem linha na tabela de direitos do servidor.")});
}

// A user who belongs to the company but holds no right may write nothing and run no command of the
// registers. The same refusal is looked at as an exception of the core, as a text and as an HTTP
// status.
TEST_P(AccessTest, DenyByDefault_ACompanyOnlyUserIsRefused403_AMenuHolderIsServed)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, CNPJ_CPF, Nome_Fantasia) VALUES (50, 1, '11222333000181', 'Cliente');\n"
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 8, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PG_Cadastro_Terceiros';\n"));
    // Calls the core directly with a credential and an address. The core's own exception Forbidden
    // can be told apart here, whereas through a connection it arrives as a general
    // ConnectionError.
    const Caller visitorCaller{visitor->sessionCredential(), QStringLiteral("10.0.0.7")};
    // The counts of both tables are added up, which is enough to show that neither got a row.
    const qint64 before = count(QStringLiteral("PR_Recurso")) + count(QStringLiteral("VD_Pedido"));
    for (const char *provider : {"dspPR_Recurso", "dspVD_Pedido"}) {
        const ApplyRequest req{Geral, QString::fromLatin1(provider), 0, {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(1)}}}}};
        EXPECT_THROW(core->apply(visitorCaller, req), Forbidden) << provider;
    }
    EXPECT_EQ(count(QStringLiteral("PR_Recurso")) + count(QStringLiteral("VD_Pedido")), before);
    // A table the rights table does not list: refused with the rights message.
    core->applyDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_Sem_Direito (ID SERIAL PRIMARY KEY, Texto VARCHAR(10));"));
    // This table has just been created and appears in no rights table. Even the chief, who holds
    // more rights than the visitor, is refused, so what is unknown is closed.
    try {
        core->apply(Caller{chief->sessionCredential(), QStringLiteral("10.0.0.8")},
                    ApplyRequest{Geral, QStringLiteral("dspTST_Sem_Direito"), 0, {{DeltaAction::Insert, {}, {{QStringLiteral("Texto"), Value("x")}}}}});
        ADD_FAILURE() << "admitted";
    } catch (const Forbidden &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!"));
    }
    // The same refusal over HTTP is a 403 with the text.
    HttpFixture h(*core);
    // A bare HTTP client, because HttpConnection would turn the status into an exception and hide
    // the number.
    httplib::Client raw("127.0.0.1", h.port);
    const httplib::Headers bearer = {{"Authorization", "Bearer " + visitor->sessionCredential().toStdString()}};
    auto refused = raw.Post("/provider/apply", bearer,
                            R"({"module":"Geral","provider":"dspPR_Recurso","delta":[{"action":"insert","original":{},"values":{"ID_Empresa":1}}]})",
                            "application/json");
    // The result is empty when no answer came at all. That must be excluded before the status is
    // read.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    const QString copy = QStringLiteral("<atualizar_terceiro_nas_outras_filiais><id_terceiro>50</id_terceiro></atualizar_terceiro_nas_outras_filiais>");
    // The same command and the same arguments for both users. The chief holds the menu item
    // granted above and gets an answer, the visitor does not.
    EXPECT_THROW(core->executeMethod(visitorCaller, QStringLiteral("Executar_Geral_COM"), copy), Forbidden);
    EXPECT_TRUE(chief->executeMethod(QStringLiteral("Executar_Geral_COM"), copy).contains(QStringLiteral("<ok>S</ok>")));
}

// A rights row may list several ways in, and one of them is enough. The visitor is given the
// behaviour and the chief the menu item, so each way is tried alone.
TEST_P(AccessTest, ARowWithSeveralRights_AdmitsAHolderOfAnyOne)
{
    // A table two windows write: the register's menu item, or the behaviour of the other window.
    core->applyDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_Dois_Caminhos (ID SERIAL PRIMARY KEY, Texto VARCHAR(10));\n"
                                  "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 54, 'S');\n"));
    // Adding rows is something the concrete class offers and the general interface does not, so
    // the test needs this cast and stops if another implementation is installed.
    auto *access = dynamic_cast<ServerAccess *>(core->accessControl());
    ASSERT_TRUE(access);
    // Two alternatives in one row: a menu item with 0 as behaviour, or no menu item and behaviour
    // 54. The table exists already; the row is what opens it.
    access->addRows({{RightRule::Target::Table, QString(), QStringLiteral("TST_Dois_Caminhos"), RightRule::Need::Grant,
                      {{QStringLiteral("CE_Lote_Cadastro"), 0}, {QString(), 54}}, QString()}});
    const ApplyRequest insert{Geral, QStringLiteral("dspTST_Dois_Caminhos"), 0,
                              {{DeltaAction::Insert, {}, {{QStringLiteral("Texto"), Value("x")}}}}};
    EXPECT_EQ(visitor->apply(insert).errors.size(), 0u) << "the behaviour alone admits";
    // The chief has neither of the two at this point. After the menu item is inserted below, the
    // same request object is accepted.
    EXPECT_THROW(chief->apply(insert), ConnectionError) << "neither the menu item nor the behaviour";
    core->applyDdl(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                  "SELECT 1, 8, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'CE_Lote_Cadastro';"));
    EXPECT_EQ(chief->apply(insert).errors.size(), 0u) << "the menu item alone admits";
    // A table no window wrote yet is closed until a register gives it a row of its own.
    const ApplyRequest recurso{Geral, QStringLiteral("dspCO_Status_Cotacao_Item"), 0,
                               {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Status_Cotacao_Item"), Value(qint64(1))},
                                                           {QStringLiteral("Descricao_Status_Cotacao_Item"), Value("Aberto")}}}}};
    EXPECT_THROW(visitor->apply(recurso), ConnectionError);
    // The visitor has held behaviour 54 from the start, but without a row for the table there was
    // nothing it could be compared with. Adding the row takes effect at once.
    access->addRows({{RightRule::Target::Table, QString(), QStringLiteral("CO_Status_Cotacao_Item"), RightRule::Need::Grant, {{QString(), 54}}, QString()}});
    EXPECT_EQ(visitor->apply(recurso).errors.size(), 0u);
}

// Some commands carry a user's number as an argument. For the session's own actions the server
// must use the number of the session, even when the request says something else.
TEST_P(AccessTest, CommandsNamingAUser_ActForTheSessionsUser)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, CNPJ_CPF, Nome_Fantasia) VALUES (50, 1, '11222333000181', 'Cliente');\n"
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 8, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PG_Cadastro_Terceiros';\n"));
    // The last change of a third party is stamped with the sender, whatever the request names.
    EXPECT_TRUE(chief->executeMethod(QStringLiteral("Executar_Geral_COM"),
                                     QStringLiteral("<atualizar_responsavel_ultima_alteracao_terceiro><id_terceiro>50</id_terceiro>"
                                                    "<id_resp_ultima_modificacao>1</id_resp_ultima_modificacao>"
                                                    "</atualizar_responsavel_ultima_alteracao_terceiro>"))
                    .contains(QStringLiteral("<ok>S</ok>")));
    // The request named user 1, and the stored value is 8, the chief who sent it.
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT ID_Resp_Ultima_Modificacao FROM PG_Terceiro WHERE ID_Terceiro = 50")).rows[0][0].toInt(), 8);
    // Mail goes out in the sender's name only.
    QTemporaryDir mail;
    // Messages are written to a temporary folder. The variable belongs to the process, so it is
    // removed again right after the command.
    qputenv("VANDRELUX_MAIL_DIR", mail.path().toUtf8());
    visitor->executeMethod(QStringLiteral("Executar_Geral_COM"),
                           QStringLiteral("<email_sender_externo><id_entidade>1</id_entidade><assunto>A</assunto><body_text>B</body_text>"
                                          "<to_adress>x@exemplo.com</to_adress><formato_html>N</formato_html></email_sender_externo>"));
    qunsetenv("VANDRELUX_MAIL_DIR");
    // Here too the request named user 1, while the outgoing message is recorded for the visitor.
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT ID_Entidade FROM VX_EMail_Saida")).rows.at(0).at(0).toInt(), 7);
    // The pending-approval polls answer for the session's user.
    core->applyDdl(QStringLiteral("INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, "
                                  "ID_Resp_Inclusao) VALUES (301, '11222333', 1, 8);"));
    // The number in the request is that of the chief for both callers. The answers differ, N for
    // the visitor and S for the chief, so they come from the session.
    const QString poll = QStringLiteral("<verificar_analises_de_credito_pendentes><id_entidade>8</id_entidade>"
                                        "</verificar_analises_de_credito_pendentes>");
    EXPECT_TRUE(visitor->executeMethod(QStringLiteral("Executar_Geral_COM"), poll).contains(QStringLiteral(">N<")));
    EXPECT_TRUE(chief->executeMethod(QStringLiteral("Executar_Geral_COM"), poll).contains(QStringLiteral(">S<")));
}

// The command that confirms a password could be used for guessing it. So it answers for the own
// login only, and wrong answers are slowed down at least as much as refused logins.
TEST_P(AccessTest, PasswordCheck_OnlyTheOwnLogin_AndWrongAnswersWaitLikeRefusedLogins)
{
    std::vector<qint64> waits;
    auto *access = dynamic_cast<ServerAccess *>(core->accessControl());
    ASSERT_TRUE(access);
    // Replaces the real waiting by a list of the times asked for. The test thus runs without delay
    // and can add them up.
    access->wait = [&](std::chrono::milliseconds d) { waits.push_back(d.count()); };
    const Caller visitorCaller{visitor->sessionCredential(), QStringLiteral("10.0.0.7")};
    // Goes directly to the core because the address of the caller matters for the delays and has
    // to be given here.
    const auto check = [&](const char *login, const char *senha) {
        return core->executeMethod(visitorCaller, QStringLiteral("Executar_Geral_COM"),
                                   QStringLiteral("<verificar_senha_entidade><login>%1</login><senha>%2</senha></verificar_senha_entidade>")
                                       .arg(QLatin1String(login), QLatin1String(senha)));
    };
    EXPECT_THROW(check("chefe", "senha7"), Forbidden) << "another user's login is not asked";
    // Surrounding blanks and upper case in the login are accepted as the same user, and a correct
    // answer causes no waiting.
    EXPECT_EQ(check(" VISITA ", "senha7"), QStringLiteral("<verificar_senha_entidade><senha_confere>S</senha_confere></verificar_senha_entidade>"));
    EXPECT_TRUE(waits.empty());
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(check("visita", "errada").contains(QStringLiteral(">N<")));
    // Compares the sum of all waits with what the login rule gives for refusals 1 to 20. A sum is
    // used because it does not matter how the waits are spread over the calls.
    qint64 waited = 0, loginRule = 0;
    for (qint64 w : waits)
        waited += w;
    for (int i = 1; i <= 20; ++i)
        loginRule += LoginThrottle::delayFor(i).count();
    // If the rule gave no delay at all, the comparison below would hold without saying anything.
    EXPECT_GT(loginRule, 0);
    EXPECT_GE(waited, loginRule) << "twenty wrong answers wait at least as long as twenty refused logins";
}

// One column of the credit analyses is closed to readers without a certain right. Read plainly it
// comes back as a mask, used in any other way it is refused, and for a holder of behaviour 167 it
// is an ordinary column.
TEST_P(AccessTest, RestrictedColumn_MaskedForOthers_RefusedInExpressions_ClearForItsHolders)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, Obs_Restrita_Analise_Credito) "
        "VALUES (201, '11222333', 1, 'Só para a diretoria');\n"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 8, 167, 'S');\n"
        // The visitor reads analyses in the third-party register, without the restricted note's right.
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PG_Cadastro_Terceiros';\n"));
    // The column alone and under its own name. This is the form in which a mask can take the place
    // of the value without changing the meaning of the select.
    const QString sql = QStringLiteral("Select Obs_Restrita_Analise_Credito From PG_Terceiro_Credito");
    EXPECT_EQ(visitor->executeMethod(QStringLiteral("Executar_Geral_COM"), selectCommand(sql)),
              QStringLiteral("<select_generico><item><obs_restrita_analise_credito>********</obs_restrita_analise_credito></item></select_generico>"));
    const OpenResult opened = visitor->open(Geral, QStringLiteral("dspPG_Terceiro_Analise_Credito"),
                                            QStringLiteral("Select * From PG_Terceiro_Credito Where ID_Terceiro_Credito = 201"));
    // With a star the column is among many, and its place is found by name. The other columns must
    // be readable as usual, so the open itself is not refused.
    for (size_t i = 0; i < opened.fields.size(); ++i) {
        if (opened.fields[i].name.compare(QStringLiteral("Obs_Restrita_Analise_Credito"), Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(opened.rows.at(0).at(i).toString(), QStringLiteral("********"));
        }
    }
    // A function, a filter, sorting by position and an alias. In the filter the column is not even
    // shown, but the count would tell what it begins with.
    for (const char *attempt : {"Select Upper(Obs_Restrita_Analise_Credito) From PG_Terceiro_Credito",
                                "Select Count(*) From PG_Terceiro_Credito Where Obs_Restrita_Analise_Credito Like 'S%'",
                                "Select ID_Terceiro_Credito, Obs_Restrita_Analise_Credito From PG_Terceiro_Credito Order By 2",
                                "Select Obs_Restrita_Analise_Credito As Nota From PG_Terceiro_Credito"})
        EXPECT_THROW(visitor->executeMethod(QStringLiteral("Executar_Geral_COM"), selectCommand(QString::fromUtf8(attempt))), ConnectionError)
            << attempt;
    // The same select that gave the visitor a mask gives the chief the text, and the function
    // refused above is allowed to him as well.
    EXPECT_TRUE(chief->executeMethod(QStringLiteral("Executar_Geral_COM"), selectCommand(sql)).contains(QStringLiteral("Só para a diretoria")));
    EXPECT_NO_THROW(chief->executeMethod(QStringLiteral("Executar_Geral_COM"),
                                         selectCommand(QStringLiteral("Select Upper(Obs_Restrita_Analise_Credito) From PG_Terceiro_Credito"))));
}

// A client sends the name of an attached file and the server later has to build a path from it.
// Folder parts must be cut off before the name is stored, whichever separator they use.
TEST_P(AccessTest, AttachmentNames_AreStoredAsBaseNames)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 8, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PG_Cadastro_Terceiros';\n"
        "INSERT INTO PG_Tipo_Anexo_Credito (ID_Tipo_Anexo_Credito, Descricao_Tipo_Anexo_Credito, Exigir_Filial_do_CNPJ) VALUES (2, 'Balanco', 'N');\n"
        "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito) VALUES (202, '11222333', 1);\n"));
    // Adds an attachment with the given name to analysis 202. The name is escaped, so that what
    // arrives at the handler is exactly what the test gave.
    const auto anexar = [&](const QString &nome) {
        return chief->executeMethod(QStringLiteral("Executar_Geral_COM"),
                                    QStringLiteral("<update_pg_terceiro_credito_anexo><id_terceiro_credito>202</id_terceiro_credito>"
                                                   "<id_tipo_anexo_credito>2</id_tipo_anexo_credito><nome_do_arquivo>%1</nome_do_arquivo>"
                                                   "<filial></filial><inserir>True</inserir></update_pg_terceiro_credito_anexo>")
                                        .arg(nome.toHtmlEscaped()));
    };
    EXPECT_TRUE(anexar(QStringLiteral("../../x.desktop")).contains(QStringLiteral("<ok>S</ok>")));
    // With backslashes the folders must be recognised too, although they are ordinary characters
    // in a file name on Linux. The upper case of the ending is kept.
    EXPECT_TRUE(anexar(QStringLiteral("..\\..\\.config\\y.PDF")).contains(QStringLiteral("<ok>S</ok>")));
    // Nothing is left when the folder parts are taken away, so there is no name to store and the
    // request is rejected.
    EXPECT_TRUE(anexar(QStringLiteral("../..")).contains(QStringLiteral("mensagem_rejeicao")));
    const OpenResult stored = core->database().query(
        QStringLiteral("SELECT Nome_do_Arquivo_Anexo FROM PG_Terceiro_Credito_Anexo ORDER BY Nome_do_Arquivo_Anexo"));
    ASSERT_EQ(stored.rows.size(), 2u);
    EXPECT_EQ(stored.rows[0][0].toString(), QStringLiteral("x.desktop"));
    EXPECT_EQ(stored.rows[1][0].toString(), QStringLiteral("y.PDF"));
}

// Looks at the HTTP layer with a bare client: the type of the content, a missing credential, a
// foreign origin and an ended session each have a status of their own.
TEST_P(AccessTest, OverHttp_NoCredentialIs401_TextPlainAndForeignOriginAreRefused)
{
    HttpFixture h(*core);
    httplib::Client raw("127.0.0.1", h.port);
    const std::string body = R"({"method":"Executar_Geral_COM","input":"<select_generico><sentenca_sql>Select 1</sentenca_sql></select_generico>"})";
    // Sent without a credential as well, and still answered with 415 and not 401, so the type of
    // the content is looked at first.
    auto plain = raw.Post("/method", body, "text/plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->status, 415);
    auto anonymousPost = raw.Post("/method", body, "application/json");
    ASSERT_TRUE(anonymousPost);
    EXPECT_EQ(anonymousPost->status, 401);
    // The credential is valid, so the refusal is due to the Origin header alone. The request after
    // it is the same without that header and is served.
    httplib::Headers foreign = {{"Origin", "http://exemplo.com"}, {"Authorization", "Bearer " + h.connection->sessionCredential().toStdString()}};
    auto crossSite = raw.Post("/method", foreign, body, "application/json");
    ASSERT_TRUE(crossSite);
    EXPECT_EQ(crossSite->status, 403);
    httplib::Headers own = {{"Authorization", "Bearer " + h.connection->sessionCredential().toStdString()}};
    auto allowed = raw.Post("/method", own, body, "application/json");
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->status, 200);
    // The headers were filled with the credential beforehand and still hold it. The last request
    // therefore repeats one that has just been served, after its session has ended.
    h.connection->endSession();
    auto ended = raw.Post("/method", own, body, "application/json");
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->status, 401);
    // A refused credential keeps no connection of the server's.
    EXPECT_EQ(anonymousPost->get_header_value("Connection"), "close");
    EXPECT_EQ(ended->get_header_value("Connection"), "close");
}

// The chart of accounts: a user with the window's menu item but without behaviour 125 is
// refused both the apply and the spreading commands, over HTTP a 403; a user with it saves
// and spreads, and a code that is not a whole number is refused by the apply itself.
TEST_P(AccessTest, ChartOfAccounts_ChangesNeedBehaviour125_CodesAreWholeNumbers)
{
    // Both users get the menu item, and the chief also gets behaviour 125. Company 2 is in the
    // same group and has no accounts yet; the chief holds both rights there too, because the
    // spreading writes into that company.
    core->applyDdl(QStringLiteral(
        "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Matriz', 1), (2, 'Filial', 1);\n"
        "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, "
        "Lancamento_ou_Totalizadora) VALUES (1, '31101', 'VENDAS', 'C', 'L');\n"
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, E.ID_Entidade, M.ID_Menu, 'S' FROM CA_Menu M, CA_Entidade E "
        "WHERE M.Nome_Menu = 'CT_Plano_Conta' AND E.ID_Entidade IN (7, 8);\n"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 8, 125, 'S');\n"
        // The chart spreads only into companies whose chart the user keeps too.
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 2, 8, M.ID_Menu, 'S' FROM CA_Menu M WHERE M.Nome_Menu = 'CT_Plano_Conta';\n"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (2, 8, 125, 'S');\n"));
    // A new account in company 1. The code is passed as text, so that leading zeros and letters
    // reach the server as they are.
    const auto conta = [](const char *codigo) {
        return ApplyRequest{QStringLiteral("SCT"), QStringLiteral("dspCT_Plano_Conta"), 0,
                            {{DeltaAction::Insert, {},
                              {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("ID_Conta_Contabil"), Value(codigo)},
                               {QStringLiteral("Descricao_Conta_Contabil"), Value("SERVICOS")},
                               {QStringLiteral("Lancamento_ou_Totalizadora"), Value("L")}}}}};
    };
    const QString incluir = QStringLiteral("<incluir_conta_contabil_em_todas_empresas><id_empresa>1</id_empresa>"
                                           "<id_conta_contabil>31101</id_conta_contabil></incluir_conta_contabil_em_todas_empresas>");
    EXPECT_THROW(visitor->apply(conta("31102")), ConnectionError);
    EXPECT_THROW(visitor->executeMethod(QStringLiteral("Executar_SCT_COM"), incluir), ConnectionError);

    HttpFixture h(*core);
    httplib::Client raw("127.0.0.1", h.port);
    // The visitor's existing session is used over HTTP. Credentials are not tied to the transport
    // on which they were obtained.
    const httplib::Headers visita = {{"Authorization", "Bearer " + visitor->sessionCredential().toStdString()}};
    auto apply = raw.Post("/provider/apply", visita,
                          R"({"module":"SCT","provider":"dspCT_Plano_Conta","maxErrors":0,"delta":[{"action":"insert","original":{},)"
                          R"("values":{"ID_Empresa":1,"ID_Conta_Contabil":"31102","Lancamento_ou_Totalizadora":"L"}}]})",
                          "application/json");
    ASSERT_TRUE(apply);
    EXPECT_EQ(apply->status, 403);
    // The command is put into the JSON text as it is. That works because it contains neither
    // quotes nor backslashes nor line breaks.
    auto comando = raw.Post("/method", visita,
                            R"({"method":"Executar_SCT_COM","input":")" + incluir.toStdString() + R"("})", "application/json");
    ASSERT_TRUE(comando);
    EXPECT_EQ(comando->status, 403);
    // Still the one account of the set-up, after two refused inserts and two refused commands.
    EXPECT_EQ(count(QStringLiteral("CT_Plano_Conta")), 1);

    // A leading zero, a point, a letter, and 21 digits where 20 are allowed. The chief has all the
    // rights, so these are refused as rows because of the code itself.
    for (const char *codigo : {"031102", "3.1102", "31102A", "123456789012345678901"}) {
        const ApplyResult recusa = chief->apply(conta(codigo));
        ASSERT_EQ(recusa.errors.size(), 1u) << codigo;
        EXPECT_EQ(recusa.errors[0].message,
                  QStringLiteral("A Conta Contábil deve ser um número inteiro: somente dígitos, sem zeros à esquerda, até 20 dígitos."));
    }
    EXPECT_EQ(chief->apply(conta("31102")).errors.size(), 0u);
    EXPECT_EQ(chief->executeMethod(QStringLiteral("Executar_SCT_COM"), incluir),
              QStringLiteral("<incluir_conta_contabil_em_todas_empresas><ok>S</ok></incluir_conta_contabil_em_todas_empresas>"));
    // The account of company 1 must now exist in company 2, with its description copied. The
    // command's own answer says no more than that it succeeded.
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT Descricao_Conta_Contabil FROM CT_Plano_Conta "
                                                    "WHERE ID_Empresa = 2 AND ID_Conta_Contabil = '31101'")).rows.at(0).at(0).toString(),
              QStringLiteral("VENDAS"));
}

TEST_P(AccessTest, SalesOrderItem_WrittenByTheOrdersStatusAndIssuer_DeliveriesAndLengthsFollowTheOrder)
{
    // User 7 issued 951 (not finalised), 953 (awaiting management), 954 (awaiting credit), 955
    // (reproved) and 959 (approved); user 8 issued 952. Item 951/2 is cancelled.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'VD_Pedido_Venda';\n"
        "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda) VALUES "
        "(951, 1, 7, 1), (952, 1, 8, 1), (953, 1, 7, 2), (954, 1, 7, 3), (955, 1, 7, 6), (959, 1, 7, 9);\n"
        "INSERT INTO VD_Pedido_Item (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item, Observacao_PV) VALUES "
        "(1, 951, 1, 1, 'a'), (1, 951, 2, 2, 'a'), (1, 952, 1, 1, 'a'), (1, 953, 1, 1, 'a'), (1, 954, 1, 1, 'a'), (1, 955, 1, 1, 'a'), "
        "(1, 959, 1, 1, 'a');\n"
        "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV) "
        "VALUES (951, 1, '2024-07-01', 2), (955, 1, '2024-07-01', 2);\n"
        "INSERT INTO VD_Pedido_Item_Comprimento (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, "
        "Comprimento_Pedido_Item) VALUES (1, 951, 1, '2024-07-01', 1000);\n"));
    // An empty text stands for success, so success and refusal can be listed in one table of
    // expected texts.
    const auto erro = [](const ApplyResult &r) { return r.errors.empty() ? QString() : r.errors[0].message; };
    // The key of an item. It serves as the original values of updates and deletes and as the
    // beginning of the values of an insert.
    const auto chave = [](int pedido, int item) {
        return NamedValues{{QStringLiteral("ID_Pedido_Venda"), Value(pedido)}, {QStringLiteral("ID_Pedido_Venda_Item"), Value(item)}};
    };
    const auto aplica = [&](const char *provider, DeltaRow linha) {
        return erro(visitor->apply(ApplyRequest{QStringLiteral("SVD"), QString::fromLatin1(provider), 0, {std::move(linha)}}));
    };
    const auto insere = [&](int pedido, int item) {
        NamedValues v = chave(pedido, item);
        v.push_back({QStringLiteral("ID_Empresa"), Value(1)});
        v.push_back({QStringLiteral("ID_Status_Pedido_Item"), Value(1)});
        return aplica("dspVD_Pedido_Item", {DeltaAction::Insert, {}, v});
    };
    // The defaults change the remark, which is harmless in itself. Any refusal then comes from the
    // order or the item and not from the column.
    const auto muda = [&](int pedido, int item, const char *coluna = "Observacao_PV", Value valor = Value("b")) {
        return aplica("dspVD_Pedido_Item", {DeltaAction::Update, chave(pedido, item), {{QString::fromLatin1(coluna), std::move(valor)}}});
    };
    const auto exclui = [&](int pedido, int item) { return aplica("dspVD_Pedido_Item", {DeltaAction::Delete, chave(pedido, item), {}}); };
    const QString semAcesso =
        QStringLiteral("Usuário não possui acesso para alterar Pedidos de Venda já Aprovados ou Aguardando Aprovação da Gerência!");
    // Holds a result that has already been obtained, not a request to be sent.
    struct Caso {
        QString obtido;
        const char *esperado;
    };
    // The calls run while this table is being filled, from top to bottom, and the loop below only
    // compares. The order is therefore part of the test: item 951/1 is changed first, then loses
    // its length and its delivery, and is itself deleted at the end. Moving a line can change the
    // outcome of others.
    const Caso casos[] = {
        {insere(953, 2), "Somente é permitida a inclusão de novos itens em Pedidos de Venda Não Finalizados"},
        {insere(952, 2), "Somente o responsável pela inclusão pode incluir novos itens no Pedido de Venda!"},
        {insere(951, 3), ""},
        {muda(951, 1), ""},
        {muda(952, 1), "Somente o responsável pela inclusão pode alterar itens em PV Não Finalizados!"},
        {muda(953, 1), "Usuário não possui acesso para alterar Pedidos de Venda já Aprovados ou Aguardando Aprovação da Gerência!"},
        {muda(954, 1), "Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados, Aprovados ou Aguardando "
                       "Aprovação da Gerência!"},
        {muda(955, 1), "Pedido de Venda em status que impede alteração!"},
        {muda(951, 2), "Somente itens ativos de PV podem ser modificados!"},
        {muda(951, 1, "ID_Status_Pedido_Item", Value(2)), "O campo ID_Status_Pedido_Item do Item do PV é gravado somente pelo servidor."},
        {muda(951, 1, "ID_Pedido_Venda", Value(952)), "O Item do PV não muda de Pedido nem de número."},
        {exclui(953, 1), "Somente é permitida a exclusão de itens em Pedidos de Venda Não Finalizados"},
        {exclui(952, 1), "Somente o responsável pela inclusão pode excluir itens no Pedido de Venda!"},
        // The deliveries and lengths follow the order: removed in a not finalised order, never in a reproved one.
        {aplica("dspVD_Pedido_Item_Entrega",
                {DeltaAction::Delete,
                 {{QStringLiteral("ID_Pedido_Venda"), Value(955)}, {QStringLiteral("ID_Pedido_Venda_Item"), Value(1)},
                  {QStringLiteral("Data_Entrega_Item_PV"), Value("2024-07-01")}},
                 {}}),
         "Somente é permitida a exclusão de Datas de Entrega em Pedidos de Venda Não Finalizados"},
        {aplica("dspVD_Pedido_Item_Comprimento",
                {DeltaAction::Delete,
                 {{QStringLiteral("ID_Pedido_Venda"), Value(951)}, {QStringLiteral("ID_Pedido_Venda_Item"), Value(1)},
                  {QStringLiteral("Data_Entrega_Item_PV"), Value("2024-07-01")}, {QStringLiteral("Comprimento_Pedido_Item"), Value("1000")}},
                 {}}),
         ""},
        {aplica("dspVD_Pedido_Item_Entrega",
                {DeltaAction::Delete,
                 {{QStringLiteral("ID_Pedido_Venda"), Value(951)}, {QStringLiteral("ID_Pedido_Venda_Item"), Value(1)},
                  {QStringLiteral("Data_Entrega_Item_PV"), Value("2024-07-01")}},
                 {}}),
         ""},
        {exclui(951, 1), ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.obtido, QString::fromUtf8(c.esperado));
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item WHERE ID_Pedido_Venda = 951")), 2); // 2 and the new 3
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 951")), 0);
    // The order in status 6 keeps its delivery, in contrast to the one in status 1 above.
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 955")), 1);
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item_Comprimento")), 0);

    // With behaviour 53: awaiting management changes; approved only with its change record held.
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 53, 'S');\n"));
    // Refused above with the text about missing access; behaviour 53 was what was missing for an
    // order that waits for management.
    EXPECT_EQ(muda(953, 1), QString());
    // For the approved order the behaviour alone is not enough: the text now asks for the reason
    // instead of speaking of missing access.
    EXPECT_EQ(muda(959, 1), QStringLiteral("Pedido de Venda Aprovado: a alteração só é gravada com o seu motivo registrado. "
                                           "Confirme a alteração novamente."));
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item WHERE ID_Pedido_Venda = 959 AND Observacao_PV = 'a'")), 1);
    EXPECT_EQ(visitor->executeMethod(QStringLiteral("Executar_SVD_COM"),
                                     QStringLiteral("<gravar_alteracao_pedido_venda><id_pedido_venda>959</id_pedido_venda>"
                                                    "<id_resp_alteracao_pv>7</id_resp_alteracao_pv><motivo_alteracao_pv>Espessura"
                                                    "</motivo_alteracao_pv></gravar_alteracao_pedido_venda>")),
              QString());
    // The change is accepted after the record, and the reason appears in the order's header
    // although only an item was changed.
    EXPECT_EQ(muda(959, 1), QString());
    EXPECT_EQ(count(QStringLiteral("VD_Pedido WHERE ID_Pedido_Venda = 959 AND Motivo_Alteracao_PV = 'Espessura'")), 1);
    // Behaviour 53 allows changes to an approved order but no new items. These remain limited to
    // orders that are not finalised.
    EXPECT_EQ(insere(959, 2), QStringLiteral("Somente é permitida a inclusão de novos itens em Pedidos de Venda Não Finalizados"));
}

TEST_P(AccessTest, SalesOrderDeliveries_ByTheOrdersStatus_ServerColumnsAndKeptDates)
{
    // User 7 issued 961 (not finalised), 963 (awaiting credit), 965 (reproved) and 969
    // (approved); user 8 issued 962. On 961/1 the date of 01/08 is confirmed and the one of
    // 01/09 holds a reservation; 961/2 is liquidated; 01/07 has a length.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'VD_Pedido_Venda';\n"
        "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda) VALUES "
        "(961, 1, 7, 1), (962, 1, 8, 1), (963, 1, 7, 3), (965, 1, 7, 6), (969, 1, 7, 9);\n"
        "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV, "
        "Entrega_Confirmada, ID_Status_PV_Item_Entrega) VALUES (961, 1, '2024-07-01 00:00:00', 2, 'N', 1), (961, 1, '2024-08-01 00:00:00', 2, 'S', 1), "
        "(961, 1, '2024-09-01 00:00:00', 2, 'N', 1), (961, 2, '2024-07-01 00:00:00', 2, 'N', 2), (962, 1, '2024-07-01 00:00:00', 2, 'N', 1), "
        "(963, 1, '2024-07-01 00:00:00', 2, 'N', 1), (965, 1, '2024-07-01 00:00:00', 2, 'N', 1), (969, 1, '2024-07-01 00:00:00', 2, 'N', 1);\n"
        "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, "
        "ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa) VALUES (1, 961, 1, '2024-09-01 00:00:00', 'A', 1, 1, 1, 1, 'S');\n"
        "INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Comprimento_Pedido_Item) "
        "VALUES (961, 1, '2024-07-01 00:00:00', 1000);\n"));
    // The dates are given without a time, while the rows were stored with midnight. The server has
    // to bring both to the same form, or no row would be found.
    const auto chave = [](int pedido, int item, const char *data) {
        return NamedValues{{QStringLiteral("ID_Pedido_Venda"), Value(pedido)}, {QStringLiteral("ID_Pedido_Venda_Item"), Value(item)},
                           {QStringLiteral("Data_Entrega_Item_PV"), Value(data)}};
    };
    // Sends one row to the table of deliveries and returns the message, or an empty text on
    // success.
    const auto aplica = [&](DeltaRow linha) {
        const ApplyResult r = visitor->apply(ApplyRequest{QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Entrega"), 0, {std::move(linha)}});
        return r.errors.empty() ? QString() : r.errors[0].message;
    };
    const auto muda = [&](int pedido, int item, const char *data, const char *coluna = "Quantidade_Pedida_Item_PV", Value valor = Value("3")) {
        return aplica({DeltaAction::Update, chave(pedido, item, data), {{QString::fromLatin1(coluna), std::move(valor)}}});
    };
    struct Caso {
        QString obtido;
        const char *esperado;
    };
    // As the calls run while the table is filled, their order counts here as well: the date of
    // 01/07 is tried with several refused changes before it is moved, and the date of 01/10 is
    // inserted before it is deleted.
    const Caso casos[] = {
        {muda(962, 1, "2024-07-01"), "Somente o responsável pela inclusão do PV pode alterar itens em PV Não Finalizados!"},
        {muda(963, 1, "2024-07-01"), "Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados ou Aprovados!"},
        {muda(965, 1, "2024-07-01"), "Pedido de Venda em status que impede alteração!"},
        {muda(969, 1, "2024-07-01"), "Usuário não possui acesso para alterar Pedidos de Venda já Aprovados!"},
        {aplica({DeltaAction::Delete, chave(963, 1, "2024-07-01"), {}}),
         "Somente é permitida a exclusão de Datas de Entrega em Pedidos de Venda Não Finalizados"},
        {aplica({DeltaAction::Delete, chave(962, 1, "2024-07-01"), {}}),
         "Somente o responsável pela inclusão pode excluir Datas de Entrega no Pedido de Venda!"},
        {muda(961, 1, "2024-07-01", "Entrega_Confirmada", Value("S")),
         "O campo Entrega_Confirmada da Data de Entrega é gravado somente pelo servidor."},
        {aplica({DeltaAction::Insert, {}, [&] {
                     // The lambda is called on the spot to extend the key by one value. A status
                     // other than that of a new delivery is refused on insert.
                     NamedValues v = chave(961, 1, "2024-10-01");
                     v.push_back({QStringLiteral("ID_Status_PV_Item_Entrega"), Value(2)});
                     return v;
                 }()}),
         "O campo ID_Status_PV_Item_Entrega da Data de Entrega é gravado somente pelo servidor."},
        {muda(961, 1, "2024-08-01", "Data_Entrega_Item_PV", Value("2024-08-10")), "Uma Data de Entrega confirmada não pode ser modificada!"},
        {muda(961, 1, "2024-09-01", "Data_Entrega_Item_PV", Value("2024-09-10")),
         "A Data de Entrega possui Reservas de Lotes e não pode ser modificada!"},
        {muda(961, 2, "2024-07-01"), "Somente Datas de Entrega ativas podem ser modificadas!"},
        {muda(961, 1, "2024-07-01", "Data_Entrega_Item_PV", Value("2024-07-15")), ""},
        {aplica({DeltaAction::Insert, {}, [&] {
                     // The same new date with the columns the server keeps for itself, but with
                     // the values every new delivery has. Sending these is accepted, so a client
                     // may write the complete row.
                     NamedValues v = chave(961, 1, "2024-10-01");
                     v.push_back({QStringLiteral("Entrega_Confirmada"), Value("N")});
                     v.push_back({QStringLiteral("ID_Status_PV_Item_Entrega"), Value(1)});
                     return v;
                 }()}),
         ""},
        {aplica({DeltaAction::Delete, chave(961, 1, "2024-10-01"), {}}), ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.obtido, QString::fromUtf8(c.esperado));
    // The length was entered for 01/07. It must have moved to 15/07 together with its delivery, or
    // it would belong to a date that no longer exists.
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item_Comprimento WHERE ID_Pedido_Venda = 961 AND Data_Entrega_Item_PV = '2024-07-15 00:00:00'")), 1);
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 961 AND Data_Entrega_Item_PV = '2024-07-15 00:00:00'")), 1);
    // The quantity is still 2 and not 3, the value the refused update carried.
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item_Entrega WHERE ID_Pedido_Venda = 963 AND Quantidade_Pedida_Item_PV = 2")), 1);

    // With behaviour 53: awaiting credit changes; approved only with its change record held.
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 53, 'S');\n"));
    // Awaiting credit was refused above without the behaviour. Now it is accepted, while the
    // approved order in the next check still wants a reason first.
    EXPECT_EQ(muda(963, 1, "2024-07-01"), QString());
    EXPECT_EQ(muda(969, 1, "2024-07-01"), QStringLiteral("Pedido de Venda Aprovado: a alteração só é gravada com o seu motivo registrado. "
                                                         "Confirme a alteração novamente."));
}

// A financial movement can be changed and deleted through its header while it is not finalised.
// Its status and its cancellation are set by the server's commands, and a new one is made in the
// name of the user.
TEST_P(AccessTest, FinancialMovementHeaders_OnlyOpenOnesChange_StatusAndCancellationAreTheServers)
{
    // The visitor (7) writes write-off headers; 975 is his open one, 976 a finalised one.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'Baixa_Manual_de_Titulos';\n"
        "INSERT INTO FI_Movimento (ID_Movimento, ID_Empresa, ID_Tipo_Movimento, ID_Resp_Inclusao, ID_Status_Movimento, Integrado_para_Contabilidade)"
        " VALUES (975, 1, 4, 7, 1, 'N'), (976, 1, 4, 7, 2, 'N');\n"
        "INSERT INTO FI_Movimento_Item (ID_Movimento, ID_Movimento_Item, ID_Tipo_Movimento_Item, Valor_Credito, Valor_Debito)"
        " VALUES (975, 1, 4, 0, 10), (976, 1, 4, 0, 10);\n"));
    // The visitor's request for one header row, reduced to its message.
    const auto aplica = [&](DeltaRow linha) {
        const ApplyResult r = visitor->apply(ApplyRequest{QStringLiteral("SFI"), QStringLiteral("dspFI_Movimento"), 0, {std::move(linha)}});
        return r.errors.empty() ? QString() : r.errors[0].message;
    };
    const auto chave = [](int movimento) { return NamedValues{{QStringLiteral("ID_Movimento"), Value(movimento)}}; };
    const auto muda = [&](int movimento, const char *coluna, Value valor) {
        return aplica({DeltaAction::Update, chave(movimento), {{QString::fromLatin1(coluna), std::move(valor)}}});
    };
    // Makes a new header whose status and user can be chosen, the two values that are checked on
    // an insert.
    const auto novo = [](int status, int resp) {
        return NamedValues{{QStringLiteral("ID_Empresa"), Value(1)},           {QStringLiteral("ID_Tipo_Movimento"), Value(4)},
                           {QStringLiteral("ID_Resp_Inclusao"), Value(resp)},  {QStringLiteral("ID_Status_Movimento"), Value(status)},
                           {QStringLiteral("Integrado_para_Contabilidade"), Value("N")}, {QStringLiteral("Observacao"), Value("Novo")}};
    };
    struct Caso {
        QString obtido;
        const char *esperado;
    };
    // The refused attempts on movement 975 come before the accepted ones, and its deletion is
    // last. With the deletion earlier, the changes would fail for want of a row.
    const Caso casos[] = {
        {aplica({DeltaAction::Insert, {}, novo(2, 7)}), "Um novo Movimento é incluído Não Finalizado."},
        {aplica({DeltaAction::Insert, {}, novo(1, 8)}), "O Movimento é incluído em nome do próprio usuário."},
        {muda(975, "ID_Status_Movimento", Value(2)), "O campo ID_Status_Movimento do Movimento é gravado somente pelo servidor."},
        {muda(975, "ID_Movimento_Cancelamento", Value(1)), "O campo ID_Movimento_Cancelamento do Movimento é gravado somente pelo servidor."},
        {muda(976, "Observacao", Value("Outra")), "Somente é Permitida a Alteração de Movimentos que estejam Não Finalizados!"},
        {aplica({DeltaAction::Delete, chave(976), {}}), "Somente é Permitida a Exclusão de Movimentos que estejam Não Finalizados!"},
        {muda(975, "Observacao", Value("Revista")), ""},
        {aplica({DeltaAction::Insert, {}, novo(1, 7)}), ""},
        {aplica({DeltaAction::Delete, chave(975), {}}), ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.obtido, QString::fromUtf8(c.esperado));
    EXPECT_EQ(count(QStringLiteral("FI_Movimento_Item WHERE ID_Movimento = 975")), 0) << "the deleted header's lines go with it";
    // The finalised movement has neither been changed nor deleted.
    EXPECT_EQ(count(QStringLiteral("FI_Movimento WHERE ID_Movimento = 976 AND ID_Status_Movimento = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("FI_Movimento WHERE Observacao = 'Novo' AND ID_Resp_Inclusao = 7")), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, AccessTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

// Two server processes may share one database, so a session must live in the database and not in
// the memory of the server that opened it. This needs PostgreSQL, hence the test stands outside
// the parameterised suites.
TEST(Access, TwoServersOnOnePostgresDatabase_AcceptEachOthersSessions)
{
    // Without a running cluster the test is skipped, unless the environment demands PostgreSQL. In
    // that case a missing cluster counts as a failure and cannot go unnoticed.
    if (!pgEnvironment().cluster.isRunning()) {
        if (vx::test::PgCluster::required())
            FAIL() << "PostgreSQL indisponível: " << pgEnvironment().reason.toStdString();
        GTEST_SKIP();
    }
    // One connection string for both cores. A second call would give them different databases.
    const QString location = pgEnvironment().freshConnectionString();
    ServerCore first(openPostgres(location));
    first.ensureSchema();
    registerAllCommands(first);
    first.applyDdl(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) "
                                  "VALUES (3, 'Ana', 'ana', 'S');"));
    // Hashed from upper case while the login below sends lower case, as in the other login tests.
    first.database().execute(QStringLiteral("UPDATE CA_Entidade SET Senha_Entidade = ? WHERE ID_Entidade = 3"),
                             {Value(hashPassword(QStringLiteral("ABC")))});
    ServerCore second(openPostgres(location));
    second.ensureSchema();
    registerAllCommands(second);
    // The servers are declared after the cores they answer from, so they are destroyed before
    // them.
    HttpServer one(first), two(second);
    const int p1 = one.bind(QStringLiteral("127.0.0.1"), 0), p2 = two.bind(QStringLiteral("127.0.0.1"), 0);
    one.start();
    two.start();
    HttpConnection a(QStringLiteral("127.0.0.1"), p1), b(QStringLiteral("127.0.0.1"), p2);
    const QString access = a.executeMethod(QStringLiteral("Executar_Geral_COM"),
                                           QStringLiteral("<verificar_acesso><login>ana</login><senha>abc</senha></verificar_acesso>"));
    const qsizetype at = access.indexOf(QStringLiteral("<senha_entidade>")) + 16;
    // The credential was given out by the first server and is now used with the second, which has
    // never seen a login.
    b.setSessionCredential(access.mid(at, access.indexOf(QLatin1Char('<'), at) - at));
    EXPECT_EQ(b.executeMethod(QStringLiteral("Executar_Geral_COM"), selectCommand(QStringLiteral("Select Login_Entidade From CA_Entidade"))),
              QStringLiteral("<select_generico><item><login_entidade>ana</login_entidade></item></select_generico>"));
    // Ended through the second server. The first one must notice it at the next request, so it
    // cannot rely on an answer it remembered.
    b.endSession();
    a.setSessionCredential(access.mid(at, access.indexOf(QLatin1Char('<'), at) - at));
    EXPECT_THROW(a.executeMethod(QStringLiteral("Executar_Geral_COM"), selectCommand(QStringLiteral("Select Login_Entidade From CA_Entidade"))),
                 ConnectionError)
        << "ended through the other server";
}

// A fresh installation makes its keyed-digest secret at the first login: twenty workstations
// logging in at once each find none, and every one of them must still get in.
TEST(Access, TwentyParallelFirstLoginsOnAFreshPostgresInstallationAllSucceed)
{
    // The same rule as in the test before: skip without a cluster, but fail when one is required.
    if (!pgEnvironment().cluster.isRunning()) {
        if (vx::test::PgCluster::required())
            FAIL() << "PostgreSQL indisponível: " << pgEnvironment().reason.toStdString();
        GTEST_SKIP();
    }
    ServerCore core(openPostgres(pgEnvironment().freshConnectionString()));
    core.ensureSchema();
    registerAllCommands(core);
    core.applyDdl(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) "
                                 "VALUES (3, 'Ana', 'ana', 'S');"));
    // The stored hash at the cheapest cost, so that the logins reach the secret together: twenty
    // checks at once at the production cost would spread them out and only measure the machine.
    // The server itself is left at its own cost.
    const PasswordHashCost production = passwordHashCost();
    // Lowered for one hash only and put back right after it. The logins still run quickly, because
    // verification takes its cost from the stored hash.
    setPasswordHashCostForTests(cheapestHashCost());
    core.database().execute(QStringLiteral("UPDATE CA_Entidade SET Senha_Entidade = ? WHERE ID_Entidade = 3"),
                            {Value(hashPassword(QStringLiteral("ABC")))});
    setPasswordHashCostForTests(production);
    // The starting point of the test: no secret exists. If one were already there, the logins
    // could not get in each other's way.
    ASSERT_EQ(core.database().query(QStringLiteral("SELECT COUNT(*) FROM VX_Configuracao_Servidor")).rows[0][0].toInt(), 0);

    // Each workstation on a database connection of its own, opened beforehand (a request that
    // holds its connection for a while makes the pool open the next), all started at once.
    constexpr int workstations = 20;
    // One connection for each thread. With fewer, the logins would queue for a connection and no
    // longer meet when the secret is made.
    core.setConnectionLimit(workstations);
    std::vector<QString> replies(workstations);
    std::vector<std::thread> threads;
    // Releases the threads together once all twenty have arrived, which is after they have made
    // their connections.
    std::latch start(workstations);
    for (int i = 0; i < workstations; ++i)
        threads.emplace_back([&, i] {
            // Each thread writes to its own element of replies, so the vector needs no lock. Its
            // size was fixed before the threads started.
            InProcessConnection c(core);
            {
                // The guard ends with the block, before the thread waits at the latch. Keeping it
                // while waiting would hold on to what the login itself needs.
                std::lock_guard hold(core.mutex());
                core.database().query(QStringLiteral("SELECT pg_sleep(0.3)"));
            }
            start.arrive_and_wait();
            try {
                // Exceptions are turned into a text, because one that left the thread's function
                // would end the whole program. The text then fails the check below and shows the
                // cause.
                replies[i] = c.executeMethod(QStringLiteral("Executar_Geral_COM"),
                                             QStringLiteral("<verificar_acesso><login>ana</login><senha>abc</senha></verificar_acesso>"));
            } catch (const std::exception &e) {
                replies[i] = QString::fromUtf8(e.what());
            }
        });
    // All threads must have finished before the replies and the tables are read.
    for (std::thread &t : threads)
        t.join();
    for (const QString &reply : replies)
        EXPECT_TRUE(reply.contains(QStringLiteral("<senha_entidade>")) && reply.contains(QStringLiteral("<id_entidade>3</id_entidade>")))
            << reply.toStdString();
    // One secret for the installation, and every session's log digest made with it.
    EXPECT_EQ(core.database().query(QStringLiteral("SELECT COUNT(*) FROM VX_Configuracao_Servidor")).rows[0][0].toInt(), 1);
    // All logins used the same password, so one secret gives one digest. If a login had worked
    // with another secret, the first number would be 2 or more. The second number is one session
    // for each workstation.
    EXPECT_EQ(core.database().query(QStringLiteral("SELECT COUNT(DISTINCT Senha_Log), COUNT(*) FROM VX_Sessao_Entidade")).rows[0],
              (Row{Value(qint64(1)), Value(qint64(workstations))}));
}

// Repeated wrong passwords are answered more and more slowly, with an upper limit, while a correct
// one from another address is not held up. The user can therefore not be locked out by somebody
// else's attempts.
TEST(Access, RefusedLogins_WaitLongerAndLonger_TheRightPasswordNever)
{
    ServerCore core(openSqlite(QStringLiteral(":memory:")));
    core.ensureSchema();
    registerAllCommands(core);
    core.applyDdl(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) "
                                 "VALUES (3, 'Demo', 'demo', 'S');"));
    core.database().execute(QStringLiteral("UPDATE CA_Entidade SET Senha_Entidade = ? WHERE ID_Entidade = 3"),
                            {Value(hashPassword(QStringLiteral("CERTA")))});
    // Built here and not taken from the core, so that the waiting can be replaced before the core
    // receives it and uses it.
    auto access = std::make_unique<ServerAccess>(core);
    std::vector<qint64> waits;
    access->wait = [&](std::chrono::milliseconds d) { waits.push_back(d.count()); };
    core.setAccessControl(std::move(access));
    // Makes one login and returns whether it was accepted and how long it would have waited. A
    // refused login has an empty reply, and the list is emptied first so that the waits belong to
    // this attempt alone.
    auto login = [&](const char *senha, const QString &address) {
        waits.clear();
        const QString reply = core.executeMethod(Caller{QString(), address}, QStringLiteral("Executar_Geral_COM"),
                                                 QStringLiteral("<verificar_acesso><login>demo</login><senha>%1</senha></verificar_acesso>")
                                                     .arg(QString::fromUtf8(senha)));
        qint64 waited = 0;
        for (qint64 w : waits)
            waited += w;
        return std::make_pair(!reply.isEmpty(), waited);
    };
    std::vector<qint64> delays;
    // Twenty refusals for the same login and address, which is the combination the delays are
    // counted for in this test.
    for (int i = 0; i < 20; ++i) {
        const auto [ok, waited] = login("errada", QStringLiteral("10.0.0.9"));
        EXPECT_FALSE(ok);
        delays.push_back(waited);
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(delays[size_t(i)], 0) << "the first five refusals are not slowed";
    // From the seventh attempt on each delay is compared with the one before and may stay equal,
    // as it does when the ceiling is reached. The check after the loop makes sure that the delays
    // really grow.
    for (size_t i = 6; i < delays.size(); ++i)
        EXPECT_GE(delays[i], delays[i - 1]) << i;
    EXPECT_GT(delays[8], delays[5]);
    EXPECT_LE(delays.back(), LoginThrottle::MaxDelay.count()) << "never a lock-out: the delay has a ceiling";
    // After twenty failures the login still works at once. Login and password are right here and
    // the address is a new one.
    const auto [ok, waited] = login("certa", QStringLiteral("10.0.0.20"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(waited, 0) << "the right password, from another address, logs in at once";
}

namespace {
// The log handler is a plain function and cannot carry a pointer to a test's list, so this
// variable passes it on. It is null while no test is collecting.
QStringList *g_loggedLines = nullptr;
// Appends each message to the list that the test has set. The check for null keeps it harmless
// when the handler is called without one.
void keepLoggedLine(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (g_loggedLines)
        *g_loggedLines << text;
}
} // namespace

// What a caller types as a login ends up in the log. A very long text must be cut, and a line
// break must not be able to produce a line that looks like an entry of its own.
TEST(Access, RefusedLoginIsLoggedWithItsTextCutTo200Characters)
{
    ServerCore core(openSqlite(QStringLiteral(":memory:")));
    core.ensureSchema();
    registerAllCommands(core);
    auto access = std::make_unique<ServerAccess>(core);
    // The waiting for refused logins is replaced by nothing, as the delays are not what is
    // examined here.
    access->wait = [](std::chrono::milliseconds) {};
    core.setAccessControl(std::move(access));
    QStringList lines;
    // Set before the handler is installed, so the first message already has a place to go.
    g_loggedLines = &lines;
    const QtMessageHandler previous = qInstallMessageHandler(keepLoggedLine);
    // 100,000 characters, then a line break and a text that imitates an accepted login. Cut after
    // 200 characters, nothing of the second part may be left.
    const QString login = QString(100000, QLatin1Char('x')) + QStringLiteral("\nLogin aceito: \"admin\"");
    core.executeMethod(Caller{QString(), QStringLiteral("10.0.0.9")}, QStringLiteral("Executar_Geral_COM"),
                       QStringLiteral("<verificar_acesso><login>%1</login><senha>x</senha></verificar_acesso>").arg(login.toHtmlEscaped()));
    // Short enough not to be cut, so here the line break itself has to be dealt with. It is
    // expected as a blank in the logged text.
    core.executeMethod(Caller{QString(), QStringLiteral("10.0.0.9")}, QStringLiteral("Executar_Geral_COM"),
                       QStringLiteral("<verificar_acesso><login>ana\nLogin aceito</login><senha>x</senha></verificar_acesso>"));
    qInstallMessageHandler(previous);
    // Taken back before the list goes out of scope, and after the handler is gone, so nothing can
    // write to a list that no longer exists.
    g_loggedLines = nullptr;
    // Two logins, two entries. A line break that got through would not change this number, which
    // is why the texts are compared in full as well.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Senha recusada: \"%1…\" de 10.0.0.9.").arg(QString(200, QLatin1Char('x'))));
    EXPECT_EQ(lines[1], QStringLiteral("Senha recusada: \"ana Login aceito\" de 10.0.0.9."));
}

// On a machine with several users, the database and the messages must be readable by the account
// of the server alone. The test looks at the permissions of each file and of the mail folder.
TEST(Access, DatabaseFilesAndMailAreTheServersOnly)
{
    qunsetenv("VANDRELUX_MAIL_DIR"); // the folder beside the database
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vandrelux.db"));
    {
        // The block closes the database before the temporary folder is removed at the end of the
        // test.
        ServerCore core(openSqlite(path));
        core.ensureSchema();
        // A first write, so that the two files SQLite keeps beside a database in WAL mode exist
        // and can be examined.
        core.database().execute(QStringLiteral("INSERT INTO CA_Menu (Nome_Menu, Descricao_Menu) VALUES ('x', 'y')"));
        for (const QString &file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm"), dir.filePath(QStringLiteral("vandrelux_DW.db"))}) {
            ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
            // Only the bits of the group and of others are looked at, and none of them may be set.
            // What the owner may do is left open.
            EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                      QFileDevice::Permissions()) << file.toStdString();
        }
        // The mail folder beside the database, and each message in it.
        registerAllCommands(core);
        const QString reply = core.executeMethod(
            QStringLiteral("Executar_Geral_COM"),
            QStringLiteral("<email_sender_externo><assunto>A</assunto><body_text>B</body_text><to_adress>x@exemplo.com</to_adress>"
                           "<formato_html>N</formato_html></email_sender_externo>"));
        ASSERT_TRUE(reply.contains(QStringLiteral("id_email"))) << reply.toStdString();
        const QString mail = dir.filePath(QStringLiteral("mail"));
        // Qt reports the rights of the current user in addition to those of the owner. The former
        // are masked out, so that exactly read, write and enter for the owner remain.
        EXPECT_EQ(QFile::permissions(mail) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QStringList messages = QDir(mail).entryList({QStringLiteral("*.eml")}, QDir::Files);
        // One message was sent, so one file is expected. Its name is not known beforehand, which
        // is why the folder is listed.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(QFile::permissions(QDir(mail).filePath(messages[0])) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// Runs the server with a certificate of its own and tries three clients: one that trusts the
// certificate, one that does not, and one that speaks plain HTTP.
TEST(Access, TlsServer_ServesHttpsToAClientThatTrustsItsCertificate)
{
    QTemporaryDir dir;
    const QString cert = dir.filePath(QStringLiteral("c.pem")), key = dir.filePath(QStringLiteral("k.pem"));
    QProcess openssl;
    // Makes a self-signed certificate for the loopback address, valid for a day, with a key that
    // has no passphrase so the server can load it unattended. The address is in the
    // subjectAltName, which clients compare with the host they connect to.
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                                              QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                                              QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                                              QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                                              QStringLiteral("-out"), cert});
    // A missing program lets waitForFinished return false, so an absent openssl and a failing one
    // both lead to a skip.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        GTEST_SKIP() << "openssl indisponível";
    ServerCore core(openSqlite(QStringLiteral(":memory:")));
    core.ensureSchema();
    registerAllCommands(core);
    HttpServer https(core, {}, cert, key);
    const int port = https.bind(QStringLiteral("127.0.0.1"), 0);
    https.start();
    // Tells clients which certificate to trust. It is set before the trusting client is made and
    // removed before the next one, so the two differ in nothing else.
    qputenv("VANDRELUX_CA_FILE", cert.toUtf8());
    HttpConnection trusting(QStringLiteral("127.0.0.1"), port, 5, true);
    EXPECT_NO_THROW(trusting.ping());
    EXPECT_TRUE(trusting.offersModule(QStringLiteral("SCE")));
    qunsetenv("VANDRELUX_CA_FILE");
    HttpConnection stranger(QStringLiteral("127.0.0.1"), port, 5, true);
    EXPECT_THROW(stranger.ping(), ConnectionError) << "a certificate the workstation does not trust";
    // Made without the flag for TLS, so it sends an ordinary request to a port that expects a
    // handshake.
    HttpConnection plain(QStringLiteral("127.0.0.1"), port);
    EXPECT_THROW(plain.ping(), ConnectionError) << "no plain HTTP on a TLS server";
    // A certificate that cannot be loaded must stop the server when it is built. Starting without
    // encryption instead would go unnoticed.
    EXPECT_THROW(HttpServer(core, {}, dir.filePath(QStringLiteral("nao-existe.pem")), key), ServerError);
}

// The sales report's delivery value: quantity (or the item's pieces) times the float unit price
// taken as an exact decimal, rounded to cents half-up, the same on both backends.
TEST_P(ServerTest, SalesReportDeliveryValue_ExactHalfUpOnBothBackends)
{
    // Four items with five deliveries. Items 2 and 4 are invoiced by pieces, so for them the
    // quantity of the delivery plays no part: item 4 gives 4 x 10 = 40 for both of its dates,
    // although they ask for 1.000 and 0.500.
    core->applyDdl(QStringLiteral(
        "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_PV, Faturamento_por_Pecas,"
        " Qtde_Pecas_Item_PV) VALUES (1, 1, 10.12345, 'N', NULL), (1, 2, 0.835, 'S', 3), (1, 3, 2.5, 'N', NULL), (1, 4, 10, 'S', 4);"
        "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV)"
        " VALUES (1, 1, '2016-01-20', 2.500), (1, 2, '2016-01-20', 7.000), (1, 3, '2016-01-20', 1.001), (1, 4, '2016-02-05', 1.000),"
        " (1, 4, '2016-02-15', 0.500);"));
    // The price is cast to six decimal places before the multiplication. The product is then an
    // exact decimal, and rounding sees 2.505 and not the slightly smaller number a float would
    // give.
    const OpenResult r = core->select(QStringLiteral(
        "Select Round(Case When I.Faturamento_por_Pecas = 'S'"
        "                  Then I.Qtde_Pecas_Item_PV * Cast(I.Valor_Unitario_Item_PV as Numeric(18,6))"
        "                  Else E.Quantidade_Pedida_Item_PV * Cast(I.Valor_Unitario_Item_PV as Numeric(18,6)) End, 2) as Valor_Total_PV"
        "  From VD_Pedido_Item I"
        " Inner Join VD_Pedido_Item_Entrega E On E.ID_Pedido_Venda = I.ID_Pedido_Venda and E.ID_Pedido_Venda_Item = I.ID_Pedido_Venda_Item"
        " Order By I.ID_Pedido_Venda_Item, E.Data_Entrega_Item_PV"));
    // Compared as text, so that the form counts too: 1.001 x 2.5 = 2.5025 is rounded to 2.50 and
    // must be shown as 2.5.
    QStringList valores;
    for (const Row &row : r.rows)
        valores << row.at(0).toString();
    // 25,308625; 3 x 0,835 = 2,505 (a float product would give 2,50); 2,5025; 4 pieces on each delivery.
    EXPECT_EQ(valores, QStringList({"25.31", "2.51", "2.5", "40", "40"}));
}

// Reservations tie a lot to an order. The issuer of an open order may make them, behaviour 38
// allows it for any order, and behaviour 109 is needed to delete them later. The quantity is
// limited by what the lot has left.
TEST_P(AccessTest, SalesReservations_By38OrTheIssuer_DeleteOnStatus1Or109_WithinTheLotBalance)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'VD_Pedido_Venda';\n"
        "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda) VALUES "
        "(951, 1, 7, 1), (952, 1, 8, 1), (959, 1, 7, 9);\n"
        "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES "
        "(1, 'A', 123, 1, 300, 100);\n"
        "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, "
        "ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa) VALUES "
        "(1, 959, 1, '2024-06-10 00:00:00', 'A', 123, 1, 300, 90, 'S');\n"));
    const QString provider = QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva");
    // The key of a reservation has eight columns, and all of them are fixed here except the order
    // and the item, because the whole test works with a single lot.
    const auto chave = [](int pedido, int item) {
        return NamedValues{{QStringLiteral("ID_Empresa"), Value(1)},           {QStringLiteral("ID_Pedido_Venda"), Value(pedido)},
                           {QStringLiteral("ID_Pedido_Venda_Item"), Value(item)}, {QStringLiteral("Data_Entrega_Item_PV"), Value("2024-06-10 00:00:00")},
                           {QStringLiteral("Serie_Lote"), Value("A")},         {QStringLiteral("ID_Lote"), Value(123)},
                           {QStringLiteral("ID_Almoxarifado"), Value(1)},      {QStringLiteral("ID_Terceiro"), Value(300)}};
    };
    const auto erro = [](const ApplyResult &r) { return r.errors.empty() ? QString() : r.errors[0].message; };
    // A new active reservation of the given quantity. Active ones count against the balance of the
    // lot.
    const auto insere = [&](int pedido, int item, const char *quantidade) {
        NamedValues valores = chave(pedido, item);
        valores.push_back({QStringLiteral("Quantidade_Reservada_PV"), Value(quantidade)});
        valores.push_back({QStringLiteral("Reserva_Ativa"), Value("S")});
        return erro(visitor->apply(ApplyRequest{QStringLiteral("SVD"), provider, 0, {{DeltaAction::Insert, {}, valores}}}));
    };
    const auto exclui = [&](int pedido, int item) {
        return erro(visitor->apply(ApplyRequest{QStringLiteral("SVD"), provider, 0, {{DeltaAction::Delete, chave(pedido, item), {}}}}));
    };
    const QString semPermissao = QStringLiteral("Usuário sem permissão para alterar as Reservas deste Pedido de Venda!");
    // The issuer of a status-1 order: up to what the lot has left (100 less the 90 reserved).
    EXPECT_EQ(insere(951, 1, "10"), QString());
    // The balance is 100, with 90 reserved at the start and 10 by the insert before this one.
    // Nothing is left, so even 0.001 is too much.
    EXPECT_EQ(insere(951, 2, "0.001"), QStringLiteral("Quantidade fornecida é superior ao saldo do lote!"));
    // Order 952 was issued by user 8. The quantity of 0 asks nothing of the lot, so the refusal is
    // about the order.
    EXPECT_EQ(insere(952, 1, "0"), semPermissao);
    EXPECT_EQ(exclui(959, 1), semPermissao);
    // Deactivating frees the lot again.
    NamedValues original = chave(951, 1);
    // The original values carry the present state, and the update changes the flag alone. Once
    // inactive, the 10 no longer count.
    original.push_back({QStringLiteral("Reserva_Ativa"), Value("S")});
    original.push_back({QStringLiteral("Quantidade_Reservada_PV"), Value("10")});
    EXPECT_EQ(erro(visitor->apply(ApplyRequest{QStringLiteral("SVD"), provider, 0,
                                               {{DeltaAction::Update, original, {{QStringLiteral("Reserva_Ativa"), Value("N")}}}}})),
              QString());
    // The item that was refused 0.001 now gets 10, exactly the quantity that became free.
    EXPECT_EQ(insere(951, 2, "10"), QString());
    // Behaviour 38 works on any order; a delete past status 1 needs 109.
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 38, 'S');\n"));
    // Before behaviour 38 the same deletion failed for want of permission. Now that is settled,
    // and the status of the order is the next obstacle.
    EXPECT_EQ(exclui(959, 1), QStringLiteral("As Reservas não podem ser excluídas, somente desativadas!"));
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 109, 'S');\n"));
    EXPECT_EQ(exclui(959, 1), QString());
    // One reservation was there at the start, two were inserted and one was deleted. The
    // deactivated one still exists.
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item_Entrega_Reserva")), 2);
}

// A produced quantity is reported for a resource. One of the menus of the shop floor must be held,
// and the resource must belong to the company of the session.
TEST_P(AccessTest, ProducedQuantity_ByTheShopFloorMenus_OnlyOnAResourceOfTheSessionsCompany)
{
    // Two resources that differ in their company alone, each with one event that the quantity
    // could be written to.
    core->applyDdl(QStringLiteral(
        "INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Producao_On_Line) VALUES (41, 1, 'S'), (42, 2, 'S');\n"
        "INSERT INTO PR_Recurso_Evento (ID_Recurso_Evento, ID_Recurso, ID_Tipo_Evento, Data_Inicio_Evento) VALUES "
        "(4101, 41, 20, '2024-03-15 10:00:00'), (4201, 42, 20, '2024-03-15 10:00:00');\n"));
    const Caller visitorCaller{visitor->sessionCredential(), QStringLiteral("10.0.0.7")};
    const auto quantidade = [](int recurso) {
        return QStringLiteral("<atualizar_quantidade_produzida><id_recurso>%1</id_recurso><quantidade_produzida>6"
                              "</quantidade_produzida></atualizar_quantidade_produzida>")
            .arg(recurso);
    };
    // Resource 41 is in the right company, so the refusal is due to the missing menu item.
    EXPECT_THROW(core->executeMethod(visitorCaller, QStringLiteral("Executar_SPR_COM"), quantidade(41)), Forbidden);
    core->applyDdl(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                  "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'Processo_Fabricacao';\n"));
    // With the menu item the request reaches the handler, which looks for the resource in the
    // session's company and answers as if 42 did not exist.
    EXPECT_TRUE(visitor->executeMethod(QStringLiteral("Executar_SPR_COM"), quantidade(42))
                    .contains(QStringLiteral("<mensagem_rejeicao>Recurso 42 não encontrado nesta empresa.</mensagem_rejeicao>")));
    // An empty reply means success for this command.
    EXPECT_EQ(visitor->executeMethod(QStringLiteral("Executar_SPR_COM"), quantidade(41)), QString());
    // Looks for events with any quantity, not for the expected one alone. A quantity written to
    // the other company's event would make a second row.
    const OpenResult r = core->database().query(QStringLiteral(
        "SELECT ID_Recurso_Evento FROM PR_Recurso_Evento WHERE Quantidade_Produzida IS NOT NULL ORDER BY ID_Recurso_Evento"));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].toInt(), 4101);
}

// The start of a shift is stored with an operator. The menu item allows the command, and the
// operator named in it must be the user of the session.
TEST_P(AccessTest, ShiftsAndEvents_ByTheShopFloorMenus_InTheSessionsOwnName)
{
    core->applyDdl(QStringLiteral("INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa) VALUES (43, 1);\n"));
    const Caller visitorCaller{visitor->sessionCredential(), QStringLiteral("10.0.0.7")};
    // The same shift each time, with the operator's number as the only difference between the
    // requests.
    const auto inicio = [](int operador) {
        return QStringLiteral("<atualizar_evento_inicio_final_turno><id_recurso>43</id_recurso><id_tipo_evento>100</id_tipo_evento>"
                              "<data_inicio_evento>15/03/2024 06:00:00</data_inicio_evento><observacao_evento/><id_operador>%1"
                              "</id_operador><numero_registro_operador>55</numero_registro_operador></atualizar_evento_inicio_final_turno>")
            .arg(operador);
    };
    // The visitor names himself, so this first refusal comes from the missing menu item and not
    // from the operator.
    EXPECT_THROW(core->executeMethod(visitorCaller, QStringLiteral("Executar_SPR_COM"), inicio(7)), Forbidden);
    core->applyDdl(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                  "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PR_Apontamento_Producao_Offline';\n"));
    EXPECT_THROW(core->executeMethod(visitorCaller, QStringLiteral("Executar_SPR_COM"), inicio(1)), Forbidden); // another user
    EXPECT_EQ(visitor->executeMethod(QStringLiteral("Executar_SPR_COM"), inicio(7)), QString());
    const OpenResult r = core->database().query(QStringLiteral("SELECT ID_Operador FROM PR_Recurso_Evento WHERE ID_Recurso = 43"));
    // One event for the one accepted request. The two refused ones have stored nothing.
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].toInt(), 7);
}

// A provider can be tied to a table for reading only, for example for printing. It must deliver
// the table's rows and refuse an apply, without closing the table to its ordinary provider.
TEST_P(ServerTest, ReadOnlyProviderReadsItsTableButRefusesEveryApply)
{
    // The provider's name does not lead to a table by itself, so it has to be assigned to one
    // before it is used.
    core->mapReadOnlyProvider(QStringLiteral("dspTST_Item_Impressao"), QStringLiteral("TST_Item"));
    core->database().execute(QStringLiteral("INSERT INTO TST_Item (Descricao, Valor) VALUES ('a', 1)"));
    EXPECT_EQ(local->open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item_Impressao"), QStringLiteral("Select Descricao From TST_Item")).rows.size(), 1u);
    // The row in the request would be valid. What is refused is the provider, and the message
    // names it, so the text is compared as well.
    try {
        local->apply({QStringLiteral("Geral"), QStringLiteral("dspTST_Item_Impressao"), 0, {insertRow("b", Value("2"))}});
        FAIL() << "the apply went through";
    } catch (const ConnectionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O provider \"dspTST_Item_Impressao\" é somente leitura."));
    }
    EXPECT_EQ(count("TST_Item"), 1);
    // The table's own provider still writes.
    EXPECT_TRUE(local->apply({QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), 0, {insertRow("b", Value("2"))}}).errors.empty());
    EXPECT_EQ(count("TST_Item"), 2);
}

TEST_P(AccessTest, SalesOrderLengths_ByTheOrdersStatus_OnlyForProductsSoldInSeveralLengths)
{
    // User 7 issued 971 (not finalised), 973 (awaiting credit) and 979 (approved); user 8 issued
    // 972. Items 1 are of product 9715 (subgroup 5); 971/2 has its own length of 3000, 971/3 is
    // of product 9714 (subgroup 4). Each item has a date on 01/07; 979/1 has a length of 1500.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'VD_Pedido_Venda';\n"
        "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (9714, 1, 4), (9715, 1, 5);\n"
        "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Descricao_Produto) VALUES (9714, 1, 9714, 'ROLO'), "
        "(9715, 1, 9715, 'PERFIL');\n"
        "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda) VALUES "
        "(971, 1, 7, 1), (972, 1, 8, 1), (973, 1, 7, 3), (979, 1, 7, 9);\n"
        "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item, ID_Produto, Comprimento_PV) VALUES "
        "(971, 1, 1, 9715, NULL), (971, 2, 1, 9715, 3000), (971, 3, 1, 9714, 0), (972, 1, 1, 9715, 0), (973, 1, 1, 9715, 0), "
        "(979, 1, 1, 9715, 0);\n"
        "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV, "
        "ID_Status_PV_Item_Entrega) VALUES (971, 1, '2024-07-01 00:00:00', 1, 1), (971, 2, '2024-07-01 00:00:00', 1, 1), "
        "(971, 3, '2024-07-01 00:00:00', 1, 1), (972, 1, '2024-07-01 00:00:00', 1, 1), (973, 1, '2024-07-01 00:00:00', 1, 1), "
        "(979, 1, '2024-07-01 00:00:00', 1, 1);\n"
        "INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, "
        "Comprimento_Pedido_Item, Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr) VALUES "
        "(979, 1, '2024-07-01 00:00:00', 1, 1500, 4, 'PCS', 0);\n"));
    // The lengths of an item's delivery have a provider of their own. Their rules depend on the
    // order, on the product and on the column.
    const QString provider = QStringLiteral("dspVD_Pedido_Item_Comprimento");
    const auto erro = [](const ApplyResult &r) { return r.errors.empty() ? QString() : r.errors[0].message; };
    const auto chave = [](int pedido, int item, const char *comprimento) {
        return NamedValues{{QStringLiteral("ID_Pedido_Venda"), Value(pedido)},
                           {QStringLiteral("ID_Pedido_Venda_Item"), Value(item)},
                           {QStringLiteral("Data_Entrega_Item_PV"), Value("2024-07-01")},
                           {QStringLiteral("Comprimento_Pedido_Item"), Value(comprimento)}};
    };
    // A new length of 2000 for the date of 01/07. The quantity already delivered is 0 unless a
    // case sets it, because this column belongs to the server.
    const auto insere = [&](int pedido, int item, const char *atendida = "0") {
        NamedValues v = chave(pedido, item, "2000");
        v.push_back({QStringLiteral("ID_Empresa"), Value(1)});
        v.push_back({QStringLiteral("Qtde_Pedido_Item_Compr"), Value("3")});
        v.push_back({QStringLiteral("Codigo_Unidade"), Value("PCS")});
        v.push_back({QStringLiteral("Qtde_Atendida_Item_Compr"), Value(atendida)});
        return erro(visitor->apply(ApplyRequest{QStringLiteral("SVD"), provider, 0, {{DeltaAction::Insert, {}, v}}}));
    };
    // The original values describe the length of 1500 as the set-up stored it, including the
    // delivered quantity, so the server can tell which columns change.
    const auto muda = [&](int pedido, const char *coluna, const char *valor) {
        NamedValues original = chave(pedido, 1, "1500");
        original.push_back({QStringLiteral("Qtde_Pedido_Item_Compr"), Value("4")});
        original.push_back({QStringLiteral("Qtde_Atendida_Item_Compr"), Value("0")});
        return erro(visitor->apply(ApplyRequest{QStringLiteral("SVD"), provider, 0,
                                                {{DeltaAction::Update, original, {{QString::fromLatin1(coluna), Value(valor)}}}}}));
    };
    const auto exclui = [&](int pedido) {
        return erro(visitor->apply(ApplyRequest{QStringLiteral("SVD"), provider, 0, {{DeltaAction::Delete, chave(pedido, 1, "1500"), {}}}}));
    };
    const QString produtoRecusado =
        QStringLiteral("Produto com Comprimento cadastrado ou Produto selecionado \rnão pode possuir Comprimentos diversos");
    const QString semRegistro =
        QStringLiteral("Pedido de Venda Aprovado: a alteração só é gravada com o seu motivo registrado. Confirme a alteração novamente.");
    struct Caso {
        QString obtido;
        QString esperado;
    };
    // Filled from top to bottom, as in the other tables of this kind. The first line stores a
    // length for 971/1; the later attempt on the same item names a delivered quantity and is
    // refused for that.
    const Caso casos[] = {
        {insere(971, 1), {}},
        {insere(971, 2), produtoRecusado},
        {insere(971, 3), produtoRecusado},
        {insere(971, 1, "1"), QStringLiteral("A quantidade atendida de um Comprimento é gravada somente pelo servidor.")},
        {insere(972, 1), QStringLiteral("Somente o responsável pela inclusão do PV pode alterar itens em PV Não Finalizados!")},
        {insere(973, 1), QStringLiteral("Somente é permitida a alteração de Pedidos de Venda que estejam Não Finalizados ou Aprovados!")},
        {insere(979, 1), QStringLiteral("Usuário não possui acesso para alterar Pedidos de Venda já Aprovados!")},
        {exclui(979), QStringLiteral("Somente é permitida a exclusão de Comprimentos em Pedidos de Venda Não Finalizados")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.obtido, c.esperado);
    // One of the four attempts on order 971 was accepted, so there is one length.
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item_Comprimento WHERE ID_Pedido_Venda = 971")), 1);

    // With behaviour 53: an approved order's lengths change only with the change record held,
    // which the same apply writes; a delete needs no record.
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 53, 'S');\n"));
    EXPECT_EQ(muda(979, "Qtde_Pedido_Item_Compr", "6"), semRegistro);
    // Refused with its own text and not with the one about the missing reason, so this column is
    // closed whether a record is held or not.
    EXPECT_EQ(muda(979, "Qtde_Atendida_Item_Compr", "1"), QStringLiteral("A quantidade atendida de um Comprimento é gravada somente pelo servidor."));
    // Names management as the approval to be repeated. The order is therefore expected in status 2
    // afterwards, where it waits for management.
    EXPECT_EQ(visitor->executeMethod(QStringLiteral("Executar_SVD_COM"),
                                     QStringLiteral("<gravar_alteracao_pedido_venda><id_pedido_venda>979</id_pedido_venda>"
                                                    "<id_resp_alteracao_pv>7</id_resp_alteracao_pv><motivo_alteracao_pv>Medidas"
                                                    "</motivo_alteracao_pv><sera_necessario_refazer_aprovacao_do_nivel_gerencia>-1"
                                                    "</sera_necessario_refazer_aprovacao_do_nivel_gerencia></gravar_alteracao_pedido_venda>")),
              QString());
    EXPECT_EQ(muda(979, "Qtde_Pedido_Item_Compr", "6"), QString());
    // The status and the reason were written to the header by the same apply that changed the
    // length.
    EXPECT_EQ(count(QStringLiteral("VD_Pedido WHERE ID_Pedido_Venda = 979 AND ID_Status_Pedido_Venda = 2 AND Motivo_Alteracao_PV = 'Medidas'")), 1);
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item_Comprimento WHERE ID_Pedido_Venda = 979 AND Qtde_Pedido_Item_Compr = 6")), 1);
    // Put back to approved, so that the deletion is tried on an approved order after the record
    // has been used up.
    core->applyDdl(QStringLiteral("UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 9 WHERE ID_Pedido_Venda = 979;\n"));
    // Before behaviour 53 this deletion was refused. It is accepted now and asks for no new
    // reason, unlike a change.
    EXPECT_EQ(exclui(979), QString());
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item_Comprimento WHERE ID_Pedido_Venda = 979")), 0);
}

// Resources and the tables below them need behaviour 62 besides the menu item, reporting on line
// needs one more, and the parameters have a menu item of their own. Each right is added when its
// absence has been shown.
TEST_P(AccessTest, ProductionResources_Behaviour62_OnLineNeedsItsOwnBehaviourButANewResourcesN_ParametersByTheirMenu)
{
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PR_Recurso';\n"
        "INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Producao_On_Line) VALUES (5, 1, 'N');\n"));
    const QString provider = QStringLiteral("dspPR_Recurso");
    // A new resource with the flag for on-line reporting as given. N is what a resource starts
    // with and needs no further right.
    const auto novo = [&](const char *online) {
        return ApplyRequest{QStringLiteral("SPR"), provider, 0,
                            {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("Recurso_Disponivel"), Value("S")},
                                                        {QStringLiteral("Producao_On_Line"), Value(online)}}}}};
    };
    // The change from N to S on the existing resource, with the old value sent along so that it is
    // recognised as a change.
    const ApplyRequest online{QStringLiteral("SPR"), provider, 0,
                              {{DeltaAction::Update,
                                {{QStringLiteral("ID_Recurso"), Value(5)}, {QStringLiteral("Producao_On_Line"), Value("N")}},
                                {{QStringLiteral("Producao_On_Line"), Value("S")}}}}};
    // A range of thicknesses, taken as an example of the tables that belong to a resource and
    // share its rights.
    const ApplyRequest faixa{QStringLiteral("SPR"), QStringLiteral("dspPR_Recurso_Espessura"), 0,
                             {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Recurso"), Value(5)}, {QStringLiteral("ID_Empresa"), Value(1)},
                                                         {QStringLiteral("Espessura_Inicial"), Value("1.5")},
                                                         {QStringLiteral("Espessura_Final"), Value("3")}}}}};
    // The menu alone is not enough: the register and its sub-registers need behaviour 62.
    EXPECT_THROW(visitor->apply(novo("N")), ConnectionError);
    EXPECT_THROW(visitor->apply(faixa), ConnectionError);
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 62, 'S');\n"));
    // The requests are the same as before the grant, so it is behaviour 62 that makes the
    // difference.
    EXPECT_EQ(visitor->apply(novo("N")).errors.size(), 0u);
    EXPECT_EQ(visitor->apply(faixa).errors.size(), 0u);
    // On-line reporting needs behaviour 13300, on a new resource and on a change.
    EXPECT_THROW(visitor->apply(novo("S")), ConnectionError);
    EXPECT_THROW(visitor->apply(online), ConnectionError);
    // Resource 5 and the one inserted with N. The refused one with S is not there.
    EXPECT_EQ(count(QStringLiteral("PR_Recurso")), 2);
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 13300, 'S');\n"));
    EXPECT_EQ(visitor->apply(online).errors.size(), 0u);
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT Producao_On_Line FROM PR_Recurso WHERE ID_Recurso = 5")).rows.at(0).at(0).toString(),
              "S");

    const ApplyRequest parametro{QStringLiteral("SPR"), QStringLiteral("dspPR_Parametro"), 0,
                                 {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Empresa"), Value(1)},
                                                             {QStringLiteral("Travar_Proc_Lote_Nao_Localizado"), Value("S")}}}}};
    // Neither the menu item of the resources nor the two behaviours open the parameters. The menu
    // item PR_Parametro, granted next, does.
    EXPECT_THROW(visitor->apply(parametro), ConnectionError);
    core->applyDdl(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                  "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PR_Parametro';\n"));
    EXPECT_EQ(visitor->apply(parametro).errors.size(), 0u);
    EXPECT_EQ(count(QStringLiteral("PR_Parametro")), 1);
}

// Cutting plans belong to a process of a production order. Behaviour 170 is the general right, a
// process sent out on a purchase order asks for 49 or 168 as well, and cancelling has a rule of
// its own.
TEST_P(AccessTest, CuttingPlans_Behaviour170_49Or168UnderAProcessingOrder_ATakenNumberGivesWay)
{
    // Process 50 has no purchase order and already has a plan with the number 1. Process 51 hangs
    // on purchase order 90, so it counts as being with an outside processor.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PR_Ordem_Producao';\n"
        "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Pedido_Compra) VALUES "
        "(50, 1, 1, NULL), (51, 1, 1, 90);\n"
        "INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa, "
        "Descricao_Plano_Corte) VALUES (50, 1, 1, 1, 'TIRAS');\n"));
    // A new plan for process 1 of the given order, with the number the client believes to be free.
    const auto plano = [](int ordem, int numero) {
        return ApplyRequest{QStringLiteral("SPR"), QStringLiteral("dspPR_Ordem_Producao_Proc_Item"), 0,
                            {{DeltaAction::Insert, {}, {{QStringLiteral("ID_Ordem_Producao"), Value(ordem)},
                                                        {QStringLiteral("ID_Ordem_Producao_Proc"), Value(1)},
                                                        {QStringLiteral("ID_Ordem_Producao_Proc_Item"), Value(numero)},
                                                        {QStringLiteral("ID_Empresa"), Value(1)},
                                                        {QStringLiteral("Descricao_Plano_Corte"), Value("SUCATA")}}}}};
    };
    // The menu alone is not enough: plans need behaviour 170.
    EXPECT_THROW(visitor->apply(plano(50, 2)), ConnectionError);
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 170, 'S');\n"));
    // Plan 1 is taken: the new plan becomes 2.
    EXPECT_EQ(visitor->apply(plano(50, 1)).errors.size(), 0u);
    // The plan was sent with number 1 and is found under 2. Two workstations that read the same
    // highest number can therefore both save.
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT Descricao_Plano_Corte FROM PR_Ordem_Producao_Proc_Item WHERE ID_Ordem_Producao = 50 "
                                                    "AND ID_Ordem_Producao_Proc_Item = 2")).rows.at(0).at(0).toString(),
              "SUCATA");
    // Under a processing purchase order also 49 or 168.
    const ApplyResult recusa = visitor->apply(plano(51, 1));
    // This refusal is a row error with its own text, while the missing behaviour 170 above raised
    // an error for the whole request.
    ASSERT_EQ(recusa.errors.size(), 1u);
    EXPECT_EQ(recusa.errors[0].message, "Alteração não permitida! Material em beneficiador externo!");
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 168, 'S');\n"));
    EXPECT_EQ(visitor->apply(plano(51, 1)).errors.size(), 0u);
    // Order 50 has the plan of the set-up and the renumbered one, order 51 has one. The refused
    // attempts left nothing.
    EXPECT_EQ(count(QStringLiteral("PR_Ordem_Producao_Proc_Item")), 3);
    // The next plan number is read through its own provider, which never writes.
    EXPECT_EQ(visitor->open(QStringLiteral("SPR"), QStringLiteral("dspMax_Auxiliar"),
                            QStringLiteral("Select Max(ID_Ordem_Producao_Proc_Item) From PR_Ordem_Producao_Proc_Item Where ID_Ordem_Producao = 50"))
                  .rows.at(0).at(0).toInt(),
              2);
    // Takes the rows of an otherwise acceptable request, so nothing but the provider can be the
    // reason for the refusal.
    EXPECT_THROW(visitor->apply(ApplyRequest{QStringLiteral("SPR"), QStringLiteral("dspMax_Auxiliar"), 0, plano(50, 3).delta}),
                 ConnectionError);
    // Without 82, 168 cancels only a plan of a process under a processing order.
    const auto cancelar = [](int ordem, const char *plano) {
        // The middle placeholder takes the element that names a plan. Left empty, the command
        // means the whole process.
        return QStringLiteral("<cancelar_ordem_de_producao><id_ordem_producao>%1</id_ordem_producao><id_ordem_producao_processo>1"
                              "</id_ordem_producao_processo>%2<id_resp_cancelamento>7</id_resp_cancelamento>"
                              "<motivo_cancelamento>Sobra</motivo_cancelamento></cancelar_ordem_de_producao>")
            .arg(ordem)
            .arg(QString::fromLatin1(plano));
    };
    const QString semPermissao = QStringLiteral("<mensagem_rejeicao>Você não tem permissão para realizar esta ação!</mensagem_rejeicao>");
    // The plan exists, but its process is not under a purchase order, and there behaviour 168 does
    // not help.
    EXPECT_TRUE(visitor->executeMethod(QStringLiteral("Executar_SPR_COM"), cancelar(50, "<id_ordem_producao_proc_item>1</id_ordem_producao_proc_item>"))
                    .contains(semPermissao));
    // Order 51 is under a purchase order, yet without a plan the command would cancel the entire
    // process, which 168 does not cover.
    EXPECT_TRUE(visitor->executeMethod(QStringLiteral("Executar_SPR_COM"), cancelar(51, "")).contains(semPermissao));
    EXPECT_EQ(visitor->executeMethod(QStringLiteral("Executar_SPR_COM"), cancelar(51, "<id_ordem_producao_proc_item>1</id_ordem_producao_proc_item>")),
              QString());
    // One plan carries the mark of the cancellation: the one of order 51 that was named
    // explicitly.
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT COUNT(*) FROM PR_Ordem_Producao_Proc_Item WHERE ID_Resp_Cancelamento = 7"))
                  .rows.at(0).at(0).toInt(),
              1);
}

// Production receipts: the window's applies write a receipt, its items and lengths only while it
// is open, and never its status.
TEST_P(ServerTest, ReceiptRowsAreWrittenOnlyWhileTheReceiptIsOpen)
{
    // Two receipts, 1 open with status 1 and 2 finalised with status 2. The same kinds of rows are
    // sent to both.
    core->database().execute(QStringLiteral("INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Empresa, ID_Status_OP_Receb)"
                                            " VALUES (1, 1, 1), (2, 1, 2)"));
    // The action is not set, because a new DeltaRow is an insert unless told otherwise. The
    // refusal of a new header below depends on that as well.
    const auto item = [](qint64 receb) {
        DeltaRow d;
        d.values = {{QStringLiteral("ID_Ordem_Producao_Receb"), Value(receb)}, {QStringLiteral("ID_Ordem_Producao_Receb_Item"), Value(1)},
                    {QStringLiteral("Qtde_Receb_OP_RecItem"), Value("4.5")}};
        return d;
    };
    // Uses the core's form of apply that takes no caller, so rights play no part and the rules of
    // the rows are examined alone.
    const auto aplicar = [&](const char *provider, const DeltaRow &d) {
        const ApplyResult r = core->apply({QStringLiteral("SPR"), QLatin1String(provider), 0, {d}});
        return r.errors.empty() ? QString() : r.errors[0].message;
    };
    EXPECT_EQ(aplicar("dspPR_Ordem_Producao_Receb_Item", item(2)), QStringLiteral("Recebimento em status que impossibilita a alteração!"));
    EXPECT_EQ(aplicar("dspPR_Ordem_Producao_Receb_Item", item(1)), QString());

    DeltaRow compr;
    compr.values = {{QStringLiteral("ID_Ordem_Producao_Receb"), Value(2)}, {QStringLiteral("ID_Ordem_Producao_Receb_Item"), Value(1)},
                    {QStringLiteral("Ordem_Producao_RecItem_Compr"), Value(3000)}};
    // The length names receipt 2 directly. The status of the receipt is checked for it just as for
    // an item.
    EXPECT_EQ(aplicar("dspPR_Ordem_Producao_RecItem_Compr", compr), QStringLiteral("Recebimento em status que impossibilita a alteração!"));

    DeltaRow novo;
    novo.values = {{QStringLiteral("ID_Empresa"), Value(1)}, {QStringLiteral("ID_Status_OP_Receb"), Value(2)}};
    // A header that begins in status 2 would skip the finalisation and its consequences, so a new
    // receipt has to start with 1.
    EXPECT_EQ(aplicar("dspPR_Ordem_Producao_Receb", novo), QStringLiteral("Um novo recebimento começa em aberto (status 1)."));

    DeltaRow status;
    status.action = DeltaAction::Update;
    status.original = {{QStringLiteral("ID_Ordem_Producao_Receb"), Value(1)}, {QStringLiteral("ID_Status_OP_Receb"), Value(1)}};
    status.values = {{QStringLiteral("ID_Status_OP_Receb"), Value(2)}};
    EXPECT_EQ(aplicar("dspPR_Ordem_Producao_Receb", status),
              QStringLiteral("O status do recebimento muda somente pela finalização ou pelo cancelamento."));
    // The same row object with another column. The receipt is open, so a quantity may be changed
    // where the status may not.
    status.values = {{QStringLiteral("Qtde_Real_Prod_Lote_Pai"), Value("10.25")}};
    EXPECT_EQ(aplicar("dspPR_Ordem_Producao_Receb", status), QString());
    // The accepted change is now directed at the finalised receipt by exchanging the key. The
    // values stay the same, so the status alone decides.
    status.original = {{QStringLiteral("ID_Ordem_Producao_Receb"), Value(2)}, {QStringLiteral("ID_Status_OP_Receb"), Value(2)}};
    EXPECT_EQ(aplicar("dspPR_Ordem_Producao_Receb", status), QStringLiteral("Recebimento em status que impossibilita a alteração!"));
}

// The receipt window reads its items through their view (the child lot as displayed, its
// material, the destination) and writes them back to the items table: the display columns are
// not written, and the row checks of the items table still hold.
TEST_P(ServerTest, ReceiptItemsAreReadThroughTheirViewAndWrittenToTheItemsTable)
{
    // Lot 1234 of series A exists in two companies with different descriptions. If the view joined
    // without the company, the item would appear twice or with the wrong text.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES (1, 'A', 1234, 'CHAPA 1,50 X 1200'), "
        "(1, 'B', 1234567, 'SUCATA DE PONTA'), (2, 'A', 1234, 'OUTRA EMPRESA');\n"
        "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Ordem_Producao, ID_Ordem_Producao_Processo, "
        "ID_Ordem_Producao_Proc_Item, Descricao_Destino) VALUES (40, 9, 1, 1, 'Produção para Estoque');\n"
        "INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Empresa, ID_Status_OP_Receb) VALUES (1, 1, 1), (2, 1, 2);\n"
        "INSERT INTO PR_Ordem_Producao_Receb_Item (ID_Ordem_Producao_Receb, ID_Ordem_Producao_Receb_Item, Serie_Lote_Filho, ID_Lote_Filho, "
        "ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino, Qtde_Receb_OP_RecItem, Aguardar_Inspecao_Fornecedor) VALUES "
        "(1, 1, 'B', 1234567, NULL, NULL, 0, 'N'), (1, 2, 'A', 1234, 1, 40, 3.5, 'N'), (2, 1, 'A', 1234, 1, 40, 2, 'N');\n"));
    const QString provider = QStringLiteral("dspVW_PR_Ordem_Producao_Receb_Item");
    // Reads the items of one receipt through the view, sorted as the window asks for them. It is
    // called again after the change, so both readings can be compared by position.
    const auto ler = [&](int receb) {
        return core->open(QStringLiteral("SPR"), provider,
                          QStringLiteral("Select * From VW_PR_Ordem_Producao_Receb_Item Where ID_Ordem_Producao_Receb = %1 "
                                         "Order By ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino")
                              .arg(receb),
                          {});
    };
    const OpenResult itens = ler(1);
    // Finds a column by its name without regard to case. It reports a missing one with ADD_FAILURE
    // because FAIL returns without a value, which is not possible in a function that gives back a
    // number.
    const auto coluna = [&](const OpenResult &r, const char *nome) {
        for (size_t i = 0; i < r.fields.size(); ++i)
            if (r.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return int(i);
        ADD_FAILURE() << nome;
        return 0;
    };
    ASSERT_EQ(itens.rows.size(), 2u);
    // The positions are looked up once and used for the second reading too, which works because it
    // is the same select.
    const int lote = coluna(itens, "Lote_Filho"), material = coluna(itens, "Descricao_Lote"), destino = coluna(itens, "Descricao_Destino");
    const int liquido = coluna(itens, "Qtde_Receb_OP_RecItem");
    // The by-product (no plan, no destination) sorts first; a seven-digit number stays whole.
    EXPECT_EQ(itens.rows[0][lote].toString(), QStringLiteral("B1234567"));
    EXPECT_EQ(itens.rows[0][material].toString(), QStringLiteral("SUCATA DE PONTA"));
    EXPECT_TRUE(itens.rows[0][destino].isNull());
    // The lot as displayed is the series followed by the number with at least six digits, so 1234
    // becomes A001234. The number with seven digits above is not shortened.
    EXPECT_EQ(itens.rows[1][lote].toString(), QStringLiteral("A001234"));
    EXPECT_EQ(itens.rows[1][material].toString(), QStringLiteral("CHAPA 1,50 X 1200"));
    EXPECT_EQ(itens.rows[1][destino].toString(), QStringLiteral("Produção para Estoque"));
    // A column that comes through a view must keep the type and the scale of its table, or the
    // client would treat the weight as an ordinary number.
    EXPECT_EQ(itens.fields[size_t(liquido)].type, FieldType::BCD);
    EXPECT_EQ(itens.fields[size_t(liquido)].scale, 3);

    // The changed weight and flag go to the items table; the display columns sent with them are
    // left alone.
    const auto item = [](qint64 receb, qint64 numero) {
        // A row as the window sends it: with the view's display columns both among the original
        // values and among the new ones. They must neither prevent the row from being found nor be
        // written.
        DeltaRow d;
        d.action = DeltaAction::Update;
        d.original = {{QStringLiteral("ID_Ordem_Producao_Receb"), Value(receb)}, {QStringLiteral("ID_Ordem_Producao_Receb_Item"), Value(numero)},
                      {QStringLiteral("Lote_Filho"), Value("A001234")}, {QStringLiteral("Qtde_Receb_OP_RecItem"), Value("3.5")},
                      {QStringLiteral("Aguardar_Inspecao_Fornecedor"), Value("N")}};
        d.values = {{QStringLiteral("Qtde_Receb_OP_RecItem"), Value("3.75")}, {QStringLiteral("Aguardar_Inspecao_Fornecedor"), Value("S")},
                    {QStringLiteral("Descricao_Lote"), Value("OUTRO TEXTO")}, {QStringLiteral("Lote_Filho"), Value("X999999")}};
        return d;
    };
    const ApplyResult aceito = core->apply({QStringLiteral("SPR"), provider, 0, {item(1, 2)}});
    // The message is read only when the check fails, so the access to the first error does no harm
    // when the list is empty.
    EXPECT_TRUE(aceito.errors.empty()) << aceito.errors.at(0).message.toStdString();
    const OpenResult depois = ler(1);
    EXPECT_EQ(depois.rows[1][liquido].toString(), QStringLiteral("3.75"));
    EXPECT_EQ(depois.rows[1][coluna(depois, "Aguardar_Inspecao_Fornecedor")].toString(), QStringLiteral("S"));
    // The description and the lot number are the old ones, although the request carried other
    // texts for both.
    EXPECT_EQ(depois.rows[1][material].toString(), QStringLiteral("CHAPA 1,50 X 1200"));
    EXPECT_EQ(depois.rows[1][lote].toString(), QStringLiteral("A001234"));
    // A finalised receipt's item is refused through the view's provider too.
    const ApplyResult recusado = core->apply({QStringLiteral("SPR"), provider, 0, {item(2, 1)}});
    ASSERT_EQ(recusado.errors.size(), 1u);
    EXPECT_EQ(recusado.errors[0].message, QStringLiteral("Recebimento em status que impossibilita a alteração!"));
}

// The commands of the receipt are opened by its menu item, and cancelling needs behaviour 22 in
// addition. The server's own messages show when a request has passed the rights check and reached
// its handler.
TEST_P(AccessTest, ProductionReceipt_CommandsByItsMenu_CancellingAlsoNeedsBehaviour22)
{
    core->applyDdl(QStringLiteral("INSERT INTO PR_Ordem_Producao_Receb (ID_Ordem_Producao_Receb, ID_Empresa, ID_Status_OP_Receb) "
                                  "VALUES (70, 1, 1);\n"));
    const Caller visitorCaller{visitor->sessionCredential(), QStringLiteral("10.0.0.7")};
    const QString cancelar = QStringLiteral("<cancelar_pr_ordem_producao_receb><id_ordem_producao_receb>70</id_ordem_producao_receb>"
                                            "<id_responsavel_desativacao_reserva>7</id_responsavel_desativacao_reserva>"
                                            "</cancelar_pr_ordem_producao_receb>");
    // Receipt 71 does not exist. So the command can change nothing, and its answer tells whether
    // it was refused or executed.
    const QString excluir = QStringLiteral("<excluir_pr_ordem_producao_receb_item><id_ordem_producao_receb>71</id_ordem_producao_receb>"
                                           "</excluir_pr_ordem_producao_receb_item>");
    // Refused as forbidden, without a word about the receipt. After the menu item is granted, the
    // same command is told that the receipt is missing.
    EXPECT_THROW(core->executeMethod(visitorCaller, QStringLiteral("Executar_SPR_COM"), excluir), Forbidden);
    core->applyDdl(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                  "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PR_Ordem_Producao_Receb';\n"));
    EXPECT_TRUE(visitor->executeMethod(QStringLiteral("Executar_SPR_COM"), excluir)
                    .contains(QStringLiteral("<mensagem_rejeicao>Recebimento 71 não encontrado.</mensagem_rejeicao>")));
    // The menu item that was enough for the command before is not enough for cancelling.
    EXPECT_THROW(core->executeMethod(visitorCaller, QStringLiteral("Executar_SPR_COM"), cancelar), Forbidden);
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                  "VALUES (1, 7, 22, 'S');\n"));
    // All rights are there now, and the handler answers with its own rule: a receipt in status 1
    // is not one that can be cancelled.
    EXPECT_EQ(visitor->executeMethod(QStringLiteral("Executar_SPR_COM"), cancelar),
              QStringLiteral("<cancelar_pr_ordem_producao_receb><mensagem_retorno>Recebimento em status que impede o cancelamento!"
                             "</mensagem_retorno></cancelar_pr_ordem_producao_receb>"));
}

// Two commands of production planning are tried with the rights of another planner. The lot
// command lets him pass the first check, because his group uses it for other purposes, and refuses
// him in the handler.
TEST_P(AccessTest, DestinationConfirmation_Behaviour170_ASeparationPlannerMakesNoProductionLot)
{
    const Caller visitorCaller{visitor->sessionCredential(), QStringLiteral("10.0.0.7")};
    // Destination 9 does not exist in the database. When the rights are complete, the handler must
    // say so, and that answer serves as proof of having got there.
    const QString dividir = QStringLiteral("<criacao_automatica_de_destinos_ordem_de_producao><peso_max_op_proc_item_destino>1"
                                           "</peso_max_op_proc_item_destino><qtde_pecas_op_procitem_destino>1</qtde_pecas_op_procitem_destino>"
                                           "<dest_id_ordem_producao>9</dest_id_ordem_producao><dest_id_ordem_producao_processo>1"
                                           "</dest_id_ordem_producao_processo><dest_id_ordem_producao_proc_item>1</dest_id_ordem_producao_proc_item>"
                                           "<dest_id_op_proc_item_destino>9</dest_id_op_proc_item_destino>"
                                           "</criacao_automatica_de_destinos_ordem_de_producao>");
    // A production lot made from parent lot 1 of series A, which does not exist either, for the
    // same reason.
    const QString lote = QStringLiteral("<update_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_pai>A</serie_lote_pai><id_lote_pai>1"
                                        "</id_lote_pai><id_produto_inicial>1</id_produto_inicial><quantidade_lote>1</quantidade_lote>"
                                        "<id_tipo_lote>2</id_tipo_lote><id_tipo_destino>3</id_tipo_destino><certif_qualid_acompanha>N"
                                        "</certif_qualid_acompanha><serie_nf_recebimento>OP</serie_nf_recebimento><nota_fiscal_recebimento>9"
                                        "</nota_fiscal_recebimento><id_resp_entrada_lote>7</id_resp_entrada_lote></update_ce_lote_producao>");
    // Grants a menu item together with a behaviour, as a planner of either kind holds them. Called
    // twice, it adds to the rights and takes none away.
    const auto conceder = [&](const char *menu, int comportamento) {
        core->applyDdl(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                      "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = '%1';\n"
                                      "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                      "VALUES (1, 7, %2, 'S');\n")
                           .arg(QLatin1String(menu))
                           .arg(comportamento));
    };
    EXPECT_THROW(core->executeMethod(visitorCaller, QStringLiteral("Executar_SPR_COM"), dividir), Forbidden);
    // A separation planner passes the lot's rights row, not its handler.
    conceder("PR_Ordem_Separacao", 23);
    // The rights of separation planning make no difference to this command; it is still stopped by
    // the rights check.
    EXPECT_THROW(core->executeMethod(visitorCaller, QStringLiteral("Executar_SPR_COM"), dividir), Forbidden);
    // Here the refusal is a text in a normal reply and not the exception Forbidden, which shows
    // that it was the handler that refused.
    EXPECT_EQ(visitor->executeMethod(QStringLiteral("Executar_SCE_COM"), lote),
              QStringLiteral("<update_ce_lote_producao><mensagem_rejeicao>Você não tem Habilitação para acessar este Recurso do Sistema!"
                             "</mensagem_rejeicao></update_ce_lote_producao>"));
    conceder("PR_Ordem_Producao", 170);
    EXPECT_EQ(visitor->executeMethod(QStringLiteral("Executar_SPR_COM"), dividir),
              QStringLiteral("<criacao_automatica_de_destinos_ordem_de_producao><mensagem_rejeicao>Destino 9 não cadastrado.</mensagem_rejeicao>"
                             "</criacao_automatica_de_destinos_ordem_de_producao>"));
    // With the rights of production planning the same command gets as far as looking for the
    // parent lot. The lot's number is shown with six digits.
    EXPECT_EQ(visitor->executeMethod(QStringLiteral("Executar_SCE_COM"), lote),
              QStringLiteral("<update_ce_lote_producao><mensagem_rejeicao>Lote A000001 não cadastrado.</mensagem_rejeicao></update_ce_lote_producao>"));
}

TEST_P(AccessTest, QuotationItemsAndPrices_KeptToTheQuotationsPeopleAndStatus)
{
    // Quotation 71 is the visitor's (7), approved by the chief (8); both hold the quotation menu.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, E.ID_Entidade, M.ID_Menu, 'S' FROM CA_Menu M, CA_Entidade E WHERE M.Nome_Menu = 'CO_Cotacao_Compra' AND E.ID_Entidade IN (7, 8);\n"
        "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao) VALUES (71, 1, 7, 8, 1);\n"
        "INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, Quantidade_Cotacao_Item, ID_Status_Cotacao_Item) VALUES"
        " (71, 1, 1, 5, 1), (71, 2, 1, 5, 2);\n"
        "INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Cotacao_Item_Aprovado) VALUES"
        " (71, 1, 77, 1, 'N');\n"));
    // Sets the status of the quotation directly in the database, since the rules for changing it
    // are not the subject here.
    const auto status = [&](qint64 s) {
        core->database().execute(QStringLiteral("UPDATE CO_Cotacao SET ID_Status_Cotacao = ? WHERE ID_Cotacao = 71"), {Value(s)});
    };
    // Changes one column of an item and sends the value before along with it. Some of the later
    // calls give an old value that is out of date on purpose or by then.
    const auto item = [](qint64 numero, const char *coluna, Value antes, Value depois) {
        return ApplyRequest{QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Item"), 0,
                            {{DeltaAction::Update,
                              {{QStringLiteral("ID_Cotacao"), Value(71)}, {QStringLiteral("ID_Cotacao_Item"), Value(numero)},
                               {QString::fromLatin1(coluna), antes}},
                              {{QString::fromLatin1(coluna), depois}}}}};
    };
    // Changes one column of supplier 77's price for item 1. The key has three columns, as there is
    // one price for each item and supplier.
    const auto preco = [](const char *coluna, Value valor) {
        return ApplyRequest{QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Item_Terceiro"), 0,
                            {{DeltaAction::Update,
                              {{QStringLiteral("ID_Cotacao"), Value(71)}, {QStringLiteral("ID_Cotacao_Item"), Value(1)},
                               {QStringLiteral("ID_Terceiro"), Value(77)}},
                              {{QString::fromLatin1(coluna), valor}}}}};
    };
    // Reads a single value as text, so that a result can be compared with a plain string.
    const auto valor = [&](const char *sql) { return core->database().query(QString::fromLatin1(sql)).rows[0][0].toString(); };

    // Items: the creator changes them while not finalised; the status is the server's but "Ativar".
    EXPECT_EQ(visitor->apply(item(1, "Quantidade_Cotacao_Item", Value("5"), Value("6"))).errors.size(), 0u);
    // The creator may change the quantity of this item at this moment, so the refusal applies to
    // the column. The status of an item is set by the server.
    EXPECT_EQ(visitor->apply(item(1, "ID_Status_Cotacao_Item", Value(1), Value(2))).errors.size(), 1u);
    status(2);
    // The quotation is in status 2, and the change that was possible in status 1 is refused to its
    // creator. The quantity is still 6.
    EXPECT_EQ(visitor->apply(item(1, "Quantidade_Cotacao_Item", Value("6"), Value("7"))).errors.size(), 1u);
    EXPECT_EQ(valor("SELECT CAST(Quantidade_Cotacao_Item AS INTEGER) FROM CO_Cotacao_Item WHERE ID_Cotacao = 71 AND ID_Cotacao_Item = 1"), "6");
    status(3);
    // The exception among the status changes: reactivating an item, from 2 to 1, is possible for
    // the approver while the quotation is in status 3.
    EXPECT_EQ(chief->apply(item(2, "ID_Status_Cotacao_Item", Value(2), Value(1))).errors.size(), 0u);
    status(5);
    // The same request in status 5 is refused. The item is active already at this point, and the
    // value read below only shows that it has stayed so.
    EXPECT_EQ(chief->apply(item(2, "ID_Status_Cotacao_Item", Value(2), Value(1))).errors.size(), 1u);
    EXPECT_EQ(valor("SELECT ID_Status_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = 71 AND ID_Cotacao_Item = 2"), "1");
    ApplyRequest excluir{QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Item"), 0,
                         {{DeltaAction::Delete, {{QStringLiteral("ID_Cotacao"), Value(71)}, {QStringLiteral("ID_Cotacao_Item"), Value(1)}}, {}}}};
    status(1);
    // Status 1 is the one in which the creator may change items, and even then deleting one is
    // refused.
    EXPECT_EQ(visitor->apply(excluir).errors.size(), 1u);

    // Prices: the creator's in status 1, the approver's in any; the approval is the server's.
    EXPECT_EQ(visitor->apply(preco("Preco_Unitario_Cotacao", Value("2.5"))).errors.size(), 0u);
    // The creator may set the price in status 1 but not mark it as approved, although both are
    // columns of the same row.
    EXPECT_EQ(visitor->apply(preco("Cotacao_Item_Aprovado", Value("S"))).errors.size(), 1u);
    status(2);
    EXPECT_EQ(visitor->apply(preco("Preco_Unitario_Cotacao", Value("3.5"))).errors.size(), 1u);
    // In status 2 the creator can no longer change a price, while the approver still can.
    EXPECT_EQ(chief->apply(preco("ID_Condicao_Pagamento", Value(3))).errors.size(), 0u);
    // Combines three columns in one text: the price of 2.5 times 10 as a whole number, the
    // condition set by the approver, and the approval that nobody was allowed to change.
    EXPECT_EQ(valor("SELECT CAST(Preco_Unitario_Cotacao * 10 AS INTEGER) || '|' || ID_Condicao_Pagamento || '|' || Cotacao_Item_Aprovado"
                    " FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = 71"),
              "25|3|N");
    ApplyRequest incluir{QStringLiteral("SCO"), QStringLiteral("dspCO_Cotacao_Item_Terceiro"), 0,
                         {{DeltaAction::Insert, {},
                           {{QStringLiteral("ID_Cotacao"), Value(71)}, {QStringLiteral("ID_Cotacao_Item"), Value(2)},
                            {QStringLiteral("ID_Terceiro"), Value(77)}, {QStringLiteral("ID_Empresa"), Value(1)}}}}};
    // A new price line is refused even to the approver, who may change the existing ones, so the
    // count stays at 1.
    EXPECT_EQ(chief->apply(incluir).errors.size(), 1u);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = 71"), "1");
}

// The lot-side reservation editor's rules, held on the apply: a new reservation only in the
// warehouses 1, 3, 4, 8, 9, 10 and with a positive quantity; no change of a ready (active and
// confirmed) reservation nor of one an open separation item asks for; stamp-only updates pass.
TEST_P(AccessTest, LotReservations_EditorRulesHeldOnTheApply)
{
    // Three reservations of one lot: item 1 is active and confirmed, item 2 active and asked for
    // by an open separation order, item 3 inactive and belonging to a separation order that is
    // closed. The lot has a balance of 100 in each of three warehouses, so the balance is not what
    // refuses warehouses 2 and 6.
    core->applyDdl(QStringLiteral(
        "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
        "SELECT 1, 7, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'VD_Pedido_Venda';\n"
        "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 7, 38, 'S');\n"
        "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda) VALUES (961, 1, 8, 9);\n"
        "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES "
        "(1, 'A', 123, 3, 300, 100), (1, 'A', 123, 2, 300, 100), (1, 'A', 123, 6, 300, 100);\n"
        "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, "
        "ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES "
        "(1, 961, 1, '2024-06-10 00:00:00', 'A', 123, 3, 300, 4, 'S', 'S'),"
        "(1, 961, 2, '2024-06-10 00:00:00', 'A', 123, 3, 300, 4, 'S', 'N'),"
        "(1, 961, 3, '2024-06-10 00:00:00', 'A', 123, 3, 300, 4, 'N', 'S');\n"
        "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Status_Ordem_Separacao) VALUES (61, 1, 2), (62, 1, 3);\n"
        "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, "
        "Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Status_OS_Item) VALUES "
        "(61, 1, 1, 961, 2, '2024-06-10 00:00:00', 'A', 123, 3, 300, 1),"
        "(62, 1, 1, 961, 3, '2024-06-10 00:00:00', 'A', 123, 3, 300, 1);\n"));
    // The eight columns of the key. The item and the warehouse vary, the rest is the same for all
    // cases.
    const auto chave = [](int item, int almoxarifado) {
        return NamedValues{{QStringLiteral("ID_Empresa"), Value(1)},           {QStringLiteral("ID_Pedido_Venda"), Value(961)},
                           {QStringLiteral("ID_Pedido_Venda_Item"), Value(item)}, {QStringLiteral("Data_Entrega_Item_PV"), Value("2024-06-10 00:00:00")},
                           {QStringLiteral("Serie_Lote"), Value("A")},         {QStringLiteral("ID_Lote"), Value(123)},
                           {QStringLiteral("ID_Almoxarifado"), Value(almoxarifado)}, {QStringLiteral("ID_Terceiro"), Value(300)}};
    };
    // A request and the message expected for it. Unlike the tables in the tests above, this one
    // holds data, and the requests are sent by the loop.
    struct Caso {
        const char *nome;
        DeltaAction acao;
        int item;
        int almoxarifado;
        NamedValues valores;
        QString erro;
    };
    const QString pronta = QStringLiteral("Impossível alterar reserva de materiais prontos! Efetue o cancelamento da ordem de expedição");
    const QString invalida = QStringLiteral("A Quantidade fornecida é inválida.");
    // The order matters towards the end. Item 3 is reactivated with 92, which is what remains of
    // 100 beside the two active reservations of 4. Only after that is the lot full, so the new
    // reservation of 0.001 must be refused. The quantity 0.0004 counts as zero because it vanishes
    // at three decimal places.
    const Caso casos[] = {
        {"new in warehouse 2", DeltaAction::Insert, 4, 2, {{QStringLiteral("Quantidade_Reservada_PV"), Value("1")}, {QStringLiteral("Reserva_Ativa"), Value("S")}},
         QStringLiteral("Lote alocado em Almoxarifado que não permite reserva!")},
        {"new in warehouse 6", DeltaAction::Insert, 4, 6, {{QStringLiteral("Quantidade_Reservada_PV"), Value("1")}, {QStringLiteral("Reserva_Ativa"), Value("S")}},
         QStringLiteral("Lote alocado em Almoxarifado que não permite reserva!")},
        {"new of zero", DeltaAction::Insert, 4, 3, {{QStringLiteral("Quantidade_Reservada_PV"), Value("0.0004")}, {QStringLiteral("Reserva_Ativa"), Value("S")}}, invalida},
        {"ready: quantity", DeltaAction::Update, 1, 3, {{QStringLiteral("Quantidade_Reservada_PV"), Value("3")}}, pronta},
        {"ready: deactivation", DeltaAction::Update, 1, 3, {{QStringLiteral("Reserva_Ativa"), Value("N")}}, pronta},
        {"ready: unconfirmed by the workstation", DeltaAction::Update, 1, 3, {{QStringLiteral("Reserva_Confirm"), Value("N")}}, pronta},
        {"in separation", DeltaAction::Update, 2, 3, {{QStringLiteral("Quantidade_Reservada_PV"), Value("3")}},
         QStringLiteral("Reserva alocada em processo de separação não pode ser alterada!")},
        {"change to zero", DeltaAction::Update, 3, 3, {{QStringLiteral("Quantidade_Reservada_PV"), Value("0")}}, invalida},
        {"stamp only on a ready one", DeltaAction::Update, 1, 3, {{QStringLiteral("ID_Resp_Desativacao_Reserva"), Value(7)}}, QString()},
        {"confirmed inactive reactivated (separation order closed)", DeltaAction::Update, 3, 3,
         {{QStringLiteral("Reserva_Ativa"), Value("S")}, {QStringLiteral("Quantidade_Reservada_PV"), Value("92")}}, QString()},
        {"new in warehouse 3 of the rest", DeltaAction::Insert, 4, 3,
         {{QStringLiteral("Quantidade_Reservada_PV"), Value("0.001")}, {QStringLiteral("Reserva_Ativa"), Value("S")}},
         QStringLiteral("Quantidade fornecida é superior ao saldo do lote!")},
        {"delete past status 1", DeltaAction::Delete, 2, 3, {}, QStringLiteral("As Reservas não podem ser excluídas, somente desativadas!")},
    };
    for (const Caso &caso : casos) {
        // Adds the name of the case to any failure inside the loop, since the messages alone do
        // not show which request was sent.
        SCOPED_TRACE(caso.nome);
        // The key goes into the new values of an insert, but into the original values of an update
        // or a delete. A delete has no new values, and its list in the table is empty.
        DeltaRow linha{caso.acao, {}, {}};
        if (caso.acao == DeltaAction::Insert) {
            linha.values = chave(caso.item, caso.almoxarifado);
            linha.values.insert(linha.values.end(), caso.valores.begin(), caso.valores.end());
        } else {
            linha.original = chave(caso.item, caso.almoxarifado);
            linha.values = caso.valores;
        }
        const ApplyResult r = visitor->apply(ApplyRequest{QStringLiteral("SVD"), QStringLiteral("dspVD_Pedido_Item_Entrega_Reserva"), 0, {linha}});
        EXPECT_EQ(r.errors.empty() ? QString() : r.errors[0].message, caso.erro);
    }
    EXPECT_EQ(count(QStringLiteral("VD_Pedido_Item_Entrega_Reserva")), 3) << "nothing inserted nor deleted";
    // Read back at the end, so that accepted and refused changes are checked together. Sorting by
    // the first column, the item, gives a fixed order.
    const OpenResult linhas = core->select(QStringLiteral("Select ID_Pedido_Venda_Item, Quantidade_Reservada_PV, Reserva_Ativa, "
                                                          "ID_Resp_Desativacao_Reserva From VD_Pedido_Item_Entrega_Reserva Order By 1"));
    QStringList lidas;
    // The quantity is parsed and written again as a decimal, so a backend that returns 4.000 and
    // one that returns 4 give the same text.
    for (const Row &row : linhas.rows)
        lidas << QStringLiteral("%1|%2|%3|%4").arg(row.at(0).toString(), vx::Decimal::tryParse(row.at(1).toString())->toString(),
                                                  row.at(2).toString(), row.at(3).toString());
    // Item 1 has received the stamp of user 7 and nothing else, item 2 is as it was, and item 3 is
    // active with 92.
    EXPECT_EQ(lidas, QStringList({"1|4|S|7", "2|4|S|", "3|92|S|"}));
}
