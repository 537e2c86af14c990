// What no single request may do to the server: nest without bound, send a body without
// bound, hold workers by sending slowly, run a statement without end, or outlive SIGTERM;
// and failures of the database (a full device, a file that cannot be written) told as they are.
// Each refusal is checked while other requests keep being answered.

#include "platform/connection/HttpConnection.h"
#include "platform/connection/WireJson.h"
#include "server/access/ServerAccess.h"
#include "server/commands/Commands.h"
#include "server/core/ConnectionPool.h"
#include "server/core/FifoMutex.h"
#include "server/core/HttpServer.h"
#include "server/core/HttpTransport.h"
#include "server/core/ReplyDelay.h"
#include "server/access/Sessions.h"
#include "server/core/InProcessConnection.h"
#include "server/core/Password.h"
#include "server/core/ServerCore.h"
#include "server/core/XmlLimits.h"
#include "server/tests/Backends.h"
#include "tests/support/PgCluster.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

using namespace vx;
using namespace vx::server;
using namespace std::chrono_literals;

namespace {

// Runs for minutes on either backend over a table of 200 rows.
const QString kEndless = QStringLiteral("select count(*) from TST_Item a, TST_Item b, TST_Item c, TST_Item d, TST_Item e");

QString genericSelect(AppServerConnection &c, const QString &sql)
{
    return c.executeMethod(QStringLiteral("Executar_Geral_COM"),
                           QStringLiteral("<select_generico><sentenca_sql>%1</sentenca_sql></select_generico>").arg(sql.toHtmlEscaped()));
}

// A raw client socket, to send what a well-behaved client never would.
class RawClient {
public:
    // From `source` (a loopback address such as "127.0.0.2") when given.
    explicit RawClient(int port, const char *source = nullptr)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (source) {
            sockaddr_in from{};
            from.sin_family = AF_INET;
            ::inet_pton(AF_INET, source, &from.sin_addr);
            ::bind(fd_, reinterpret_cast<sockaddr *>(&from), sizeof from);
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(quint16(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    }
    ~RawClient() { ::close(fd_); }
    bool connected() const { return connected_; }
    bool send(const QByteArray &bytes) { return ::send(fd_, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size(); }
    // Whether anything (or the end of the connection) has arrived, without waiting.
    bool anythingArrived()
    {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }
    // Everything until the server closes the connection or `within` passes.
    QByteArray readUntilClosed(std::chrono::milliseconds within, bool *closed = nullptr)
    {
        QByteArray out;
        const auto until = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            char buf[4096];
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                if (closed)
                    *closed = true;
                return out;
            }
            out.append(buf, n);
        }
        if (closed)
            *closed = false;
        return out;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

class LimitsTest : public ::testing::TestWithParam<sql::Backend> {
protected:
    void SetUp() override
    {
        std::unique_ptr<Database> db;
        if (GetParam() == sql::Backend::SQLite) {
            // A file, so that requests get connections of their own as in a real installation.
            db = openSqlite(dir.filePath(QStringLiteral("limites.db")));
        } else {
            vx::test::PgEnvironment &pg = vx::test::pgEnvironment();
            if (!pg.cluster.isRunning()) {
                if (vx::test::PgCluster::required())
                    FAIL() << "PostgreSQL indisponível: " << pg.reason.toStdString();
                GTEST_SKIP() << "PostgreSQL indisponível: " << pg.reason.toStdString();
            }
            db = pg.schemaDatabase();
        }
        core = std::make_unique<ServerCore>(std::move(db));
        if (GetParam() == sql::Backend::SQLite)
            core->ensureSchema();
        registerAllCommands(*core);
        core->applyDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_Item (\n  ID_Item SERIAL PRIMARY KEY,\n  Descricao VARCHAR(40) NOT NULL\n);"));
        admitForAnySession(*core, {QStringLiteral("TST_Item")});
        Database &d = core->database();
        d.begin();
        for (int i = 0; i < 200; ++i)
            d.execute(QStringLiteral("INSERT INTO TST_Item (Descricao) VALUES (?)"), {Value(QStringLiteral("Item %1").arg(i))});
        d.commit();
        // Every client of these tests is a logged-in workstation.
        std::lock_guard lock(core->mutex());
        credential = sessions::open(core->database(), 1, 1, Value(), databaseNow(core->database()));
    }

    void startHttp(const HttpLimits &limits = {})
    {
        http = std::make_unique<HttpServer>(*core, limits);
        port = http->bind(QStringLiteral("127.0.0.1"), 0);
        http->start();
    }

    // A /ping and a provider open from another workstation answer, while whatever the test
    // set going is still under way.
    void othersAreServed()
    {
        auto other = std::async(std::launch::async, [this] {
            HttpConnection c(QStringLiteral("127.0.0.1"), port);
            c.setSessionCredential(credential);
            c.ping();
            return c.open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), QStringLiteral("Select * From TST_Item")).fields.size();
        });
        ASSERT_EQ(other.wait_for(30s), std::future_status::ready) << "outro cliente não foi atendido";
        EXPECT_EQ(other.get(), 2u);
    }

    // SCE "espera": a command that holds its request until releaseHeld(), so that a test knows
    // how many of its requests are running.
    void holdingCommand()
    {
        core->commands().add(QStringLiteral("SCE"), QStringLiteral("espera"), [this](CommandContext &) {
            std::unique_lock lock(heldMutex);
            ++heldInside;
            heldTurn.notify_all();
            heldTurn.wait(lock, [this] { return heldReleased; });
            return QStringLiteral("<espera/>");
        });
        admitForAnySession(*core, {}, {QStringLiteral("SCE/espera")});
    }
    // Whether n requests are inside "espera" within a minute.
    bool heldRunning(int n)
    {
        std::unique_lock lock(heldMutex);
        return heldTurn.wait_for(lock, 60s, [&] { return heldInside == n; });
    }
    void releaseHeld()
    {
        {
            std::lock_guard lock(heldMutex);
            heldReleased = true;
        }
        heldTurn.notify_all();
    }
    QString sessionOf(qint64 entidade)
    {
        std::lock_guard lock(core->mutex());
        return sessions::open(core->database(), entidade, 1, Value(), databaseNow(core->database()));
    }

    QTemporaryDir dir;
    std::unique_ptr<ServerCore> core;
    std::unique_ptr<HttpServer> http;
    std::mutex heldMutex;
    std::condition_variable heldTurn;
    int heldInside = 0;
    bool heldReleased = false;
    int port = 0;
    QString credential;
};

QByteArray post(const QByteArray &path, const QByteArray &body, const QByteArray &extraHeaders = {})
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + extraHeaders
           + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// A command as the body of /method.
QByteArray methodBody(const QByteArray &xml)
{
    return "{\"method\":\"Executar_Geral_COM\",\"input\":\"" + xml + "\"}";
}

// An element with n attributes of distinct names ("<a a0='1' a1='1' …/>").
QByteArray elementWithAttributes(int n)
{
    QByteArray out = "<a";
    for (int i = 0; i < n; ++i)
        out += " a" + QByteArray::number(i) + "='1'";
    return out + "/>";
}

} // namespace

TEST(XmlLimits, CountsOnlyWhatTheReaderWouldBuild)
{
    struct Case {
        const char *what;
        QString xml;
        QString refusal; // empty: within the bounds
    } cases[] = {
        {"a command of the wire", QStringLiteral("<select_generico><sql>select 1</sql></select_generico>"), {}},
        {"exactly the bound of attributes", QString::fromLatin1("<r>" + elementWithAttributes(MaxXmlAttributesPerElement) + "</r>"), {}},
        {"one attribute more", QString::fromLatin1("<r>" + elementWithAttributes(MaxXmlAttributesPerElement + 1) + "</r>"),
         QStringLiteral("Comando XML recusado: um elemento com mais de 1000 atributos.")},
        {"attributes of the whole command", QString::fromLatin1("<r>" + elementWithAttributes(1000).repeated(11) + "</r>"),
         QStringLiteral("Comando XML recusado: mais de 10000 atributos.")},
        {"elements", QString::fromLatin1("<r>" + QByteArray("<i/>").repeated(MaxXmlElements) + "</r>"),
         QStringLiteral("Comando XML recusado: mais de 100000 elementos.")},
        {"siblings do not nest", QString::fromLatin1("<r>" + QByteArray("<i></i><j/>").repeated(400) + "</r>"), {}},
        {"nesting", QString::fromLatin1(QByteArray("<a>").repeated(MaxXmlDepth + 1)),
         QStringLiteral("Comando XML recusado: mais de 256 níveis de elementos aninhados.")},
        // Signs inside values, comments, character data and instructions are text.
        {"text that looks like markup",
         QStringLiteral("<?xml version=\"1.0\"?><!-- <a b=1> --><r x='a=b>c/' y=\"<z/>\"><![CDATA[<a a=1 b=2>]]>1 = 2</r>"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(xmlShapeRefusal(c.xml), c.refusal) << c.what;
    // "<i/>" closes itself: 100,000 of them in one command stay one level deep.
    EXPECT_EQ(xmlShapeRefusal(QString::fromLatin1("<r>" + QByteArray("<i/>").repeated(MaxXmlElements - 1) + "</r>")), QString());
}

TEST_P(LimitsTest, DeepNestingManyAttributesAndElementsAreRefusedWith400)
{
    startHttp();
    struct Case {
        const char *what;
        QByteArray body;
        const char *message;
    } cases[] = {
        {"JSON", "{\"zzz\":" + QByteArray(200000, '[') + "}", "nested levels"},
        {"XML", methodBody(QByteArray("<a>").repeated(40000)), "níveis de elementos aninhados"},
        // 80,000 attributes (0.9 MB) are refused before the reader compares them with each other.
        {"XML attributes", methodBody(elementWithAttributes(80000)), "um elemento com mais de 1000 atributos"},
        {"XML elements", methodBody("<r>" + QByteArray("<i/>").repeated(200000) + "</r>"), "mais de 100000 elementos"},
    };
    for (const Case &c : cases) {
        RawClient raw(port);
        ASSERT_TRUE(raw.connected());
        ASSERT_TRUE(raw.send(post("/method", c.body, "Connection: close\r\n")));
        const QByteArray reply = raw.readUntilClosed(30s);
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 400")) << c.what << ": " << reply.left(200).toStdString();
        EXPECT_TRUE(reply.contains(c.message)) << c.what << ": " << reply.toStdString();
        othersAreServed();
    }
    // Within the bound, a well-formed command nests as deep as it likes to (a few levels).
    HttpConnection c(QStringLiteral("127.0.0.1"), port);
    c.setSessionCredential(credential);
    EXPECT_EQ(genericSelect(c, QStringLiteral("select 1 as um")), QStringLiteral("<select_generico><item><um>1</um></item></select_generico>"));
}

TEST_P(LimitsTest, BodyOverTheLimitIsAnswered413AtOnceAndTheConnectionClosed)
{
    HttpLimits limits;
    limits.maxBodyBytes = 64 * 1024;
    startHttp(limits);

    // Declared far over the limit, nothing of it sent: the answer does not wait for the body.
    {
        RawClient raw(port);
        ASSERT_TRUE(raw.send("POST /method HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 3000000000\r\n\r\n"));
        bool closed = false;
        const QByteArray reply = raw.readUntilClosed(30s, &closed);
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 413")) << reply.toStdString();
        EXPECT_TRUE(reply.contains("65536 bytes")) << reply.toStdString();
        EXPECT_TRUE(closed);
    }
    // Sent in chunks without a declared length: refused once the limit is passed.
    {
        RawClient raw(port);
        raw.send("POST /method HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
        const QByteArray chunk = QByteArray::number(16384, 16) + "\r\n" + QByteArray(16384, ' ') + "\r\n";
        for (int i = 0; i < 8; ++i)
            raw.send(chunk);
        const QByteArray reply = raw.readUntilClosed(30s);
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 413")) << reply.left(200).toStdString();
    }
    othersAreServed();
    // Just under the limit is served.
    HttpConnection c(QStringLiteral("127.0.0.1"), port);
    c.setSessionCredential(credential);
    const QString text(40000, QLatin1Char('x'));
    EXPECT_EQ(genericSelect(c, QStringLiteral("select '%1' as t").arg(text)),
              QStringLiteral("<select_generico><item><t>%1</t></item></select_generico>").arg(text));
}

TEST_P(LimitsTest, SlowSendersNeitherStarveOthersNorHoldTheirWorkerPastTheReadTimeOut)
{
    HttpLimits limits;
    limits.readTimeoutSeconds = 1;
    limits.workers = 24;
    startHttp(limits);
    // Sixteen clients trickle a request one byte at a time.
    std::atomic<bool> stop{false};
    std::vector<std::thread> trickles;
    const QByteArray request = post("/method", "{\"method\":\"Executar_Geral_COM\",\"input\":\"<x/>\"}");
    for (int i = 0; i < 16; ++i)
        trickles.emplace_back([&, i] {
            RawClient raw(port);
            for (int k = 0; k < request.size() && !stop; ++k) {
                raw.send(request.mid(k, 1));
                std::this_thread::sleep_for(std::chrono::milliseconds(200 + i));
            }
        });
    std::this_thread::sleep_for(500ms);
    othersAreServed();
    stop = true;
    for (auto &t : trickles)
        t.join();

    // One that stops sending is dropped after the read time-out.
    RawClient stalled(port);
    stalled.send("POST /method HTTP/1.1\r\nHost: x\r\n");
    bool closed = false;
    stalled.readUntilClosed(30s, &closed);
    EXPECT_TRUE(closed);
}

TEST_P(LimitsTest, LongStatementStopsAtTheTimeLimitWhileOthersAreServed)
{
    startHttp();
    core->setStatementTimeLimit(6s);
    auto longOne = std::async(std::launch::async, [this] {
        HttpConnection c(QStringLiteral("127.0.0.1"), port);
        c.setSessionCredential(credential);
        try {
            genericSelect(c, kEndless);
        } catch (const ConnectionError &e) {
            return e.message();
        }
        return QString();
    });
    std::this_thread::sleep_for(300ms);
    othersAreServed();
    EXPECT_NE(longOne.wait_for(0s), std::future_status::ready) << "the others were served only after the long statement";
    ASSERT_EQ(longOne.wait_for(60s), std::future_status::ready);
    EXPECT_EQ(longOne.get(), QStringLiteral("O comando SQL passou do tempo limite de 6 s e foi interrompido."));
    // The connection that ran it serves again.
    InProcessConnection local(*core);
    local.setSessionCredential(credential);
    EXPECT_EQ(genericSelect(local, QStringLiteral("select 2 as dois")), QStringLiteral("<select_generico><item><dois>2</dois></item></select_generico>"));
}

// A reply of 40,000 rows (about 800 kB) leaves in pieces of about 64 kB: the server never holds
// more than a piece and the rows that type the computed columns, and the client takes its first
// rows from the stream and the rest after, the same rows as a whole open.
TEST_P(LimitsTest, ALargeOpenLeavesInPieces_HoldingAFewOfItsBytesAtATime)
{
    const QString cross = QStringLiteral("Select A.ID_Item, A.Descricao, B.ID_Item as Outro From TST_Item A, TST_Item B Order By A.ID_Item, B.ID_Item");
    const OpenResult whole = core->open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), cross, {});
    ASSERT_EQ(whole.rows.size(), 40000u);
    std::unique_ptr<ServerCore::OpenReply> reply = core->openReply(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), cross, {});
    QByteArray all;
    int pieces = 0;
    qsizetype largest = 0;
    for (QByteArray piece = reply->next(); !piece.isEmpty(); piece = reply->next()) {
        ++pieces;
        largest = std::max(largest, piece.size());
        all += piece;
    }
    EXPECT_TRUE(reply->finished());
    EXPECT_GT(all.size(), 700 * 1024);
    EXPECT_GT(pieces, 10);
    EXPECT_LT(largest, 128 * 1024);
    EXPECT_EQ(reply->peakBuffered(), largest);
    EXPECT_EQ(json::decodeOpenResult(all).rows, whole.rows);
    EXPECT_EQ(all, json::encodeOpenResult(whole));

    startHttp();
    HttpConnection c(QStringLiteral("127.0.0.1"), port);
    c.setSessionCredential(credential);
    std::unique_ptr<OpenStream> stream = c.openStream(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), cross);
    EXPECT_EQ(stream->fields(), whole.fields);
    std::vector<Row> rows = stream->take(100);
    EXPECT_EQ(rows.size(), 100u);
    EXPECT_FALSE(stream->atEnd());
    for (Row &row : stream->take(-1))
        rows.push_back(std::move(row));
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(rows, whole.rows);
    EXPECT_EQ(c.open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), cross).rows, whole.rows);
}

// A command's large reply is written in pieces as it is made: the pieces are the whole reply,
// each about 64 kB, and over HTTP the client reads it whole or as it arrives, the same text; a
// failure after the first piece reaches the client with its text, not as a shorter reply.
TEST_P(LimitsTest, ALargeCommandReplyLeavesInPieces_TheSameTextWholeOrAsItArrives)
{
    // Accents, quotes, line ends and a character outside the basic plane, across the pieces.
    const auto handler = [](bool falhar) {
        return [falhar](CommandContext &ctx) {
            Reply reply = ctx.reply();
            for (int i = 0; i < 6000; ++i) {
                reply.open(QStringLiteral("item")).add(QStringLiteral("n"), i).add(QStringLiteral("texto"),
                    QStringLiteral("Ação \"%1\"\nmais 🙂 ç").arg(i)).close();
                ctx.writeReply(reply);
                if (falhar && i == 3000)
                    throw ServerError(QStringLiteral("Falhou depois do começo."));
            }
            return reply.text();
        };
    };
    core->commands().addWritten(QStringLiteral("SCE"), QStringLiteral("tst_lista_grande"), handler(false));
    core->commands().addWritten(QStringLiteral("SCE"), QStringLiteral("tst_lista_falha"), handler(true));
    admitForAnySession(*core, {}, {QStringLiteral("SCE/tst_lista_grande"), QStringLiteral("SCE/tst_lista_falha")});
    const QString pedido = QStringLiteral("<tst_lista_grande/>");
    const QString whole = core->executeMethod(QStringLiteral("Executar_SCE_COM"), pedido);
    ASSERT_GT(whole.size(), 300 * 1024);
    QStringList pieces;
    const QString rest = core->executeMethod(QStringLiteral("Executar_SCE_COM"), pedido, {},
                                             [&](const QString &piece) { pieces << piece; });
    EXPECT_GT(pieces.size(), 3);
    for (const QString &piece : pieces)
        EXPECT_LT(piece.size(), 72 * 1024);
    EXPECT_EQ(pieces.join(QString()) + rest, whole);

    startHttp();
    HttpConnection c(QStringLiteral("127.0.0.1"), port);
    c.setSessionCredential(credential);
    EXPECT_EQ(c.executeMethod(QStringLiteral("Executar_SCE_COM"), pedido), whole);
    std::unique_ptr<MethodStream> stream = c.executeMethodStream(QStringLiteral("Executar_SCE_COM"), pedido);
    QString first = stream->take();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_LT(first.size(), whole.size());
    QString arrived = first;
    for (QString piece = stream->take(); !piece.isEmpty(); piece = stream->take())
        arrived += piece;
    EXPECT_EQ(arrived, whole);

    const QString falha = QStringLiteral("<tst_lista_falha/>");
    try {
        c.executeMethod(QStringLiteral("Executar_SCE_COM"), falha);
        FAIL() << "a reply that failed after its first piece was answered";
    } catch (const ConnectionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Falhou depois do começo."));
    }
    try {
        std::unique_ptr<MethodStream> partes = c.executeMethodStream(QStringLiteral("Executar_SCE_COM"), falha);
        while (!partes->take().isEmpty()) {
        }
        FAIL() << "a reply that failed after its first piece ended as a whole one";
    } catch (const ConnectionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Falhou depois do começo."));
    }
}

// The result of a method's answer read byte by byte is the text read whole, whatever the bytes
// a piece ends in (inside a character, an escape or a pair of surrogates).
TEST(MethodReplyReader, AnyCutGivesTheWholeText)
{
    const QString texto = QStringLiteral("<r><a>Ação \"x\" \\ /</a>\n\t<b>🙂é</b>\x01</r>");
    const QByteArray json = json::encodeMethodResult(texto);
    for (qsizetype passo : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7)}) {
        json::MethodReplyReader reader;
        QString lido;
        for (qsizetype at = 0; at < json.size(); at += passo) {
            reader.feed(json.constData() + at, std::min(passo, json.size() - at));
            lido += reader.take();
        }
        // Decoded as it came, not held for the end.
        EXPECT_EQ(lido, texto) << passo;
        reader.finish();
        lido += reader.take();
        EXPECT_EQ(lido, texto) << passo;
        EXPECT_TRUE(reader.atEnd());
    }
    json::MethodReplyReader falhou;
    const QByteArray comErro = QByteArrayLiteral("{\"result\":\"<r>\",\"error\":\"Parou.\"}");
    falhou.feed(comErro.constData(), comErro.size());
    EXPECT_EQ(falhou.take(), QStringLiteral("<r>"));
    EXPECT_THROW(falhou.finish(), json::JsonError);
    // The same end in another form of the answer (read whole) fails as well.
    json::MethodReplyReader outraForma;
    const QByteArray espacado = QByteArrayLiteral("{ \"result\": \"<r>\", \"error\": \"Parou.\" }");
    outraForma.feed(espacado.constData(), espacado.size());
    EXPECT_THROW(outraForma.finish(), json::JsonError);
}

// A refusal before the first rows keeps its status and text when the reply would be streamed.
TEST_P(LimitsTest, AStreamedOpenThatIsRefused_TellsTheServersText)
{
    startHttp();
    HttpConnection c(QStringLiteral("127.0.0.1"), port);
    c.setSessionCredential(credential);
    try {
        c.openStream(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), QStringLiteral("Select Nada From TST_Item"));
        FAIL() << "a select of a column that does not exist was answered";
    } catch (const ConnectionError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Nada"), Qt::CaseInsensitive)) << e.message().toStdString();
    }
}

TEST_P(LimitsTest, StatementOfAClientThatHungUpIsStopped)
{
    core->setConnectionLimit(1); // the one connection must come free for the next request
    // The next request is another user's (his own next one could come while his cap still
    // counts the first).
    const QString other = sessionOf(2);
    startHttp();
    {
        RawClient raw(port);
        const QByteArray body = "{\"method\":\"Executar_Geral_COM\",\"input\":\"<select_generico><sentenca_sql>" + kEndless.toUtf8()
                                + "</sentenca_sql></select_generico>\"}";
        ASSERT_TRUE(raw.send(post("/method", body, "Authorization: Bearer " + credential.toUtf8() + "\r\n")));
        std::this_thread::sleep_for(500ms);
    } // hangs up; the statement has a limit of 60 s
    auto next = std::async(std::launch::async, [this, other] {
        HttpConnection c(QStringLiteral("127.0.0.1"), port);
        c.setSessionCredential(other);
        return c.open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), QStringLiteral("Select * From TST_Item")).fields.size();
    });
    ASSERT_EQ(next.wait_for(30s), std::future_status::ready) << "the statement went on after its client left";
    EXPECT_EQ(next.get(), 2u);
}

TEST_P(LimitsTest, ConnectionsPastTheCaps_AreRefusedAtOnce_NeverQueued)
{
    HttpLimits limits;
    limits.maxConnectionsPerAddress = 3;
    limits.maxConnections = 100;
    startHttp(limits);
    auto refusedNow = [this](const char *expected) {
        RawClient extra(port);
        bool closed = false;
        const QByteArray reply = extra.readUntilClosed(20s, &closed);
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 503")) << reply.toStdString();
        EXPECT_TRUE(reply.contains(expected)) << reply.toStdString();
        EXPECT_TRUE(closed);
    };
    {
        // Three idle connections of one address hold all it may open; the fourth is answered
        // without waiting for any of them.
        std::vector<std::unique_ptr<RawClient>> idle;
        for (int i = 0; i < 3; ++i)
            idle.push_back(std::make_unique<RawClient>(port));
        refusedNow("máximo de 3 conexões deste endereço");
    }
    // Once they close, the address is served again.
    bool served = false;
    for (int attempt = 0; attempt < 200 && !served; ++attempt) {
        try {
            HttpConnection c(QStringLiteral("127.0.0.1"), port);
            c.ping();
            served = true;
        } catch (const ConnectionError &) {
            std::this_thread::sleep_for(20ms);
        }
    }
    EXPECT_TRUE(served);

    // At the cap in all, the connection that has waited longest without a request makes room
    // for the next; only connections all being served leave the newcomer refused.
    http.reset();
    limits.maxConnectionsPerAddress = 100;
    limits.maxConnections = 2;
    startHttp(limits);
    RawClient oldest(port), younger(port);
    ASSERT_TRUE(younger.send("GET /ping HTTP/1.1\r\n")); // younger, though its head is on its way
    {
        RawClient newcomer(port);
        ASSERT_TRUE(newcomer.send("GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"));
        EXPECT_TRUE(newcomer.readUntilClosed(20s).startsWith("HTTP/1.1 200"));
    }
    bool closed = false;
    const QByteArray toldOldest = oldest.readUntilClosed(20s, &closed);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(toldOldest.startsWith("HTTP/1.1 503") && toldOldest.contains("máximo de 2 conexões;")) << toldOldest.toStdString();
    EXPECT_FALSE(younger.anythingArrived());

    holdingCommand();
    std::vector<std::future<QString>> running;
    for (const qint64 entidade : {1, 2})
        running.push_back(std::async(std::launch::async, [this, who = sessionOf(entidade)] {
            HttpConnection c(QStringLiteral("127.0.0.1"), port);
            c.setSessionCredential(who);
            return c.executeMethod(QStringLiteral("Executar_SCE_COM"), QStringLiteral("<espera/>"));
        }));
    ASSERT_TRUE(heldRunning(2));
    refusedNow("máximo de 2 conexões;");
    releaseHeld();
    for (auto &f : running)
        EXPECT_EQ(f.get(), QStringLiteral("<espera/>"));
}

// The morning's crowd gone wrong: clients that never finish their heads, from several
// addresses, fill the cap on connections many times over; they hold no worker, each is closed
// at the header deadline (or sooner, for a newcomer), and the logged-in workstations are served.
TEST_P(LimitsTest, SlowHeadsFromManyAddresses_HoldNoWorker_AndGiveWayToTheLoggedIn)
{
    HttpLimits limits;
    limits.workers = 4;
    limits.maxConnections = 8;
    limits.headerTimeoutSeconds = 2;
    startHttp(limits);
    const char *addresses[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 16; ++i) {
        slow.push_back(std::make_unique<RawClient>(port, addresses[i % 4]));
        ASSERT_TRUE(slow.back()->send("POST /method HTTP/1.1\r\nHost: x\r\n"));
    }
    othersAreServed();
    othersAreServed();
    for (auto &c : slow) {
        bool closed = false;
        const QByteArray told = c->readUntilClosed(30s, &closed);
        EXPECT_TRUE(closed);
        EXPECT_TRUE((told.startsWith("HTTP/1.1 408") && told.contains("O cabeçalho do pedido não chegou inteiro em 2 s e foi recusado."))
                    || (told.startsWith("HTTP/1.1 503") && told.contains("máximo de 8 conexões;")))
            << told.toStdString();
    }
}

// Requests without a session (logins, before anyone logs in) take at most three quarters of
// the workers; the next wait their turn apart from the connections of the logged-in, as many
// again as the cap on connections, and past that they are refused. The logged-in are served.
TEST_P(LimitsTest, RequestsWithoutASession_TakeAtMostTheirShare_TheLoggedInKeepTheRest)
{
    HttpLimits limits;
    limits.workers = 4;
    limits.maxConnections = 4;
    limits.readTimeoutSeconds = 60;
    limits.requestTimeoutSeconds = 120;
    startHttp(limits);
    ASSERT_EQ(limits.anonymousRequests(), 3);
    ASSERT_EQ(limits.anonymousWaiting(), 4);
    // Three chunked bodies that never end hold the three workers of requests without a session.
    std::vector<std::unique_ptr<RawClient>> stuck;
    for (int i = 0; i < 3; ++i) {
        stuck.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(stuck.back()->send("POST /method HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                                       "Transfer-Encoding: chunked\r\n\r\n1\r\n{\r\n"));
    }
    // Pings without a session wait their turn, four of them; the next is refused.
    std::vector<std::unique_ptr<RawClient>> waiting;
    QByteArray told;
    for (int attempt = 0; attempt < 200 && !told.startsWith("HTTP/1.1 503"); ++attempt) {
        waiting.push_back(std::make_unique<RawClient>(port));
        waiting.back()->send("GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        told = waiting.back()->readUntilClosed(200ms);
    }
    EXPECT_TRUE(told.contains("máximo de 7 pedidos sem sessão")) << told.toStdString();
    EXPECT_GE(waiting.size(), 5u);
    othersAreServed();
    // The ones waiting were not passed over by the logged-in: they wait for a worker of their share.
    for (size_t i = waiting.size() - 5; i + 1 < waiting.size(); ++i)
        EXPECT_FALSE(waiting[i]->anythingArrived());
}

TEST_P(LimitsTest, ARequestMustArriveWholeWithinItsDeadline_HoweverSteadilyItTrickles)
{
    HttpLimits limits;
    limits.readTimeoutSeconds = 5;   // each byte comes well within it
    limits.requestTimeoutSeconds = 1; // the request as a whole does not
    startHttp(limits);
    RawClient raw(port);
    std::atomic<bool> stop{false};
    const QByteArray request = post("/method", "{\"method\":\"Executar_Geral_COM\",\"input\":\"<x/>\"}");
    std::thread trickle([&] {
        for (int k = 0; k < request.size() && !stop; ++k) {
            raw.send(request.mid(k, 1));
            std::this_thread::sleep_for(100ms);
        }
    });
    bool closed = false;
    const QByteArray reply = raw.readUntilClosed(60s, &closed);
    const bool beforeTheEnd = !stop.exchange(true);
    trickle.join();
    EXPECT_TRUE(beforeTheEnd) << "the whole request was read";
    EXPECT_TRUE(closed);
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 408")) << reply.toStdString();
    EXPECT_TRUE(reply.contains("O pedido não chegou inteiro em 1 s e foi recusado.")) << reply.toStdString();
    othersAreServed();
}

TEST_P(LimitsTest, OneSessionsRequestsPastItsCap_AreRefusedAtOnce_OtherSessionsGoOn)
{
    core->setSessionRequestLimit(2);
    holdingCommand();
    auto call = [this](const QString &who) {
        InProcessConnection c(*core);
        c.setSessionCredential(who);
        return c.executeMethod(QStringLiteral("Executar_SCE_COM"), QStringLiteral("<espera/>"));
    };
    std::vector<std::future<QString>> running;
    for (int i = 0; i < 2; ++i)
        running.push_back(std::async(std::launch::async, call, credential));
    ASSERT_TRUE(heldRunning(2)) << "the session's two requests never ran";
    try {
        call(credential);
        ADD_FAILURE() << "a third request of the session ran";
    } catch (const ConnectionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Esta sessão já tem 2 pedido(s) em andamento no servidor; aguarde o término deles e tente novamente."));
    }
    // Another user's session is served meanwhile.
    InProcessConnection c(*core);
    c.setSessionCredential(sessionOf(2));
    EXPECT_EQ(genericSelect(c, QStringLiteral("select 3 as tres")), QStringLiteral("<select_generico><item><tres>3</tres></item></select_generico>"));
    releaseHeld();
    for (auto &r : running)
        EXPECT_EQ(r.get(), QStringLiteral("<espera/>"));
    // Its turns given back, the session is served again.
    EXPECT_EQ(genericSelect(c, QStringLiteral("select 4 as q")), QStringLiteral("<select_generico><item><q>4</q></item></select_generico>"));
}

// One user logged in on many workstations: his requests of all sessions together are capped,
// each session well within its own cap, while another user is served.
TEST_P(LimitsTest, OneUsersRequestsPastItsCap_AreRefusedAtOnce_WhateverTheSession_OtherUsersGoOn)
{
    core->setSessionRequestLimit(4);
    core->setConnectionLimit(6);
    EXPECT_EQ(core->userRequestLimit(), 3) << "half the database connections unless set";
    holdingCommand();
    auto call = [this](const QString &who) {
        InProcessConnection c(*core);
        c.setSessionCredential(who);
        return c.executeMethod(QStringLiteral("Executar_SCE_COM"), QStringLiteral("<espera/>"));
    };
    // Three sessions of user 1, one request running in each.
    std::vector<QString> sessionsOfOne{credential, sessionOf(1), sessionOf(1)};
    std::vector<std::future<QString>> running;
    for (const QString &s : sessionsOfOne)
        running.push_back(std::async(std::launch::async, call, s));
    ASSERT_TRUE(heldRunning(3)) << "the user's three requests never ran";
    const QString refusal = QStringLiteral("Este usuário já tem 3 pedido(s) em andamento no servidor, somando suas sessões; aguarde o término "
                                           "deles e tente novamente.");
    // A fourth, from a session of his with nothing running, and from a new one: refused, as is a provider open.
    for (const QString &s : {sessionsOfOne[0], sessionOf(1)}) {
        try {
            call(s);
            ADD_FAILURE() << "a fourth request of the user ran";
        } catch (const ConnectionError &e) {
            EXPECT_EQ(e.message(), refusal);
        }
    }
    {
        InProcessConnection c(*core);
        c.setSessionCredential(sessionOf(1));
        try {
            c.open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), QStringLiteral("Select * From TST_Item"));
            ADD_FAILURE() << "an open of the user ran past his cap";
        } catch (const ConnectionError &e) {
            EXPECT_EQ(e.message(), refusal);
        }
    }
    // Another user is served meanwhile, with the connections the first left.
    InProcessConnection other(*core);
    other.setSessionCredential(sessionOf(2));
    EXPECT_EQ(other.open(QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), QStringLiteral("Select * From TST_Item")).rows.size(), 200u);
    releaseHeld();
    for (auto &r : running)
        EXPECT_EQ(r.get(), QStringLiteral("<espera/>"));
    // His turns given back, the user is served again; a cap that is set wins over the default.
    core->setUserRequestLimit(1);
    EXPECT_EQ(core->userRequestLimit(), 1);
    InProcessConnection again(*core);
    again.setSessionCredential(sessionsOfOne[1]);
    EXPECT_EQ(genericSelect(again, QStringLiteral("select 4 as q")), QStringLiteral("<select_generico><item><q>4</q></item></select_generico>"));
}

// Eight workstations each add one to the same counter 25 times, each from the value it read:
// every increment is either kept or refused as stale, none is lost.
TEST_P(LimitsTest, ConcurrentIncrements_EachKeptOrRefused_NoneLost)
{
    core->applyDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_Contador (\n  ID_Contador SERIAL PRIMARY KEY,\n  Valor INTEGER\n);"));
    core->database().execute(QStringLiteral("INSERT INTO TST_Contador (ID_Contador, Valor) VALUES (1, 0)"));
    admitForAnySession(*core, {QStringLiteral("TST_Contador")});
    std::atomic<int> kept{0}, refused{0};
    std::vector<std::thread> workstations;
    std::atomic<int> failures{0};
    std::vector<QString> sessionsOf;
    {
        std::lock_guard lock(core->mutex());
        for (int w = 0; w < 8; ++w)
            sessionsOf.push_back(sessions::open(core->database(), 1, 1, Value(), databaseNow(core->database())));
    }
    for (int w = 0; w < 8; ++w)
        workstations.emplace_back([&, w] {
            InProcessConnection c(*core);
            c.setSessionCredential(sessionsOf[size_t(w)]);
            for (int i = 0; i < 25; ++i) {
                try {
                    const OpenResult read = c.open(QStringLiteral("Geral"), QStringLiteral("dspTST_Contador"),
                                                   QStringLiteral("Select ID_Contador, Valor From TST_Contador Where ID_Contador = 1"));
                    const qint64 valor = read.rows.at(0).at(1).toInt();
                    DeltaRow d;
                    d.action = DeltaAction::Update;
                    d.original = {{QStringLiteral("ID_Contador"), Value(1)}, {QStringLiteral("Valor"), Value(valor)}};
                    d.values = {{QStringLiteral("Valor"), Value(valor + 1)}};
                    const ApplyResult r = c.apply({QStringLiteral("Geral"), QStringLiteral("dspTST_Contador"), 0, {d}});
                    if (r.errors.empty())
                        ++kept;
                    else if (r.errors[0].message == QStringLiteral("Registro alterado ou excluído por outro usuário."))
                        ++refused;
                    else
                        ++failures;
                } catch (const ConnectionError &) {
                    ++failures;
                }
            }
        });
    for (auto &t : workstations)
        t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(kept + refused, 200);
    EXPECT_GT(kept.load(), 0);
    EXPECT_EQ(core->database().query(QStringLiteral("SELECT Valor FROM TST_Contador")).rows.at(0).at(0).toInt(), kept.load());
}

INSTANTIATE_TEST_SUITE_P(Backends, LimitsTest, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), vx::test::backendName);

// The database connections and SQLite's writer lock go to their waiters in the order they
// asked; a thread that gives one back and asks again at once queues behind them (else, under
// a few hundred requests, some wait many turns).
template <class Lockable>
std::vector<int> orderOfTurns(Lockable &lockable)
{
    std::vector<int> order;
    std::mutex orderMutex;
    lockable.lock();
    std::vector<std::thread> waiters;
    for (int i = 1; i <= 3; ++i) {
        waiters.emplace_back([&, i] {
            lockable.lock();
            {
                std::lock_guard g(orderMutex);
                order.push_back(i);
            }
            lockable.unlock();
        });
        while (lockable.waiting() < std::size_t(i))
            std::this_thread::yield();
    }
    lockable.unlock();
    lockable.lock();
    {
        std::lock_guard g(orderMutex);
        order.push_back(0);
    }
    lockable.unlock();
    for (auto &t : waiters)
        t.join();
    return order;
}

TEST(Fairness, ConnectionsAndTheWriterLockGoInTheOrderAsked)
{
    ConnectionPool pool(openSqlite(QStringLiteral(":memory:")), 1);
    EXPECT_EQ(orderOfTurns(pool), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(pool.waiting(), 0u);
    FifoMutex writer;
    EXPECT_EQ(orderOfTurns(writer), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_TRUE(writer.try_lock());
    writer.unlock();
}

// A refused login's reply waits without its worker and outside the cap on connections: eight
// replies held back on four workers, with room for four connections, leave them all free, and
// the replies still go out (at once when the server stops).
TEST(DelayedReplies, AHeldBackReplyLeavesItsWorkerAndItsPlaceFree_AndStillGoesOut)
{
    HttpLimits limits;
    limits.workers = 4;
    limits.maxConnections = 4;
    LimitedHttpServer server(limits);
    std::atomic<int> handled{0};
    server.Get("/demorado", [&](const httplib::Request &, httplib::Response &res) {
        delayReply(std::chrono::minutes(10));
        res.set_header("Connection", "close");
        res.set_content("tarde", "text/plain");
        ++handled;
    });
    server.Get("/agora", [](const httplib::Request &, httplib::Response &res) { res.set_content("agora", "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread loop([&] { server.listen_after_bind(); });
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 8; ++i) {
        held.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(held.back()->send("GET /demorado HTTP/1.1\r\nHost: x\r\n\r\n"));
        for (int k = 0; k < 3000 && handled <= i; ++k)
            std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(handled.load(), 8) << "a worker stayed with its delayed reply";
    RawClient now(port);
    ASSERT_TRUE(now.send("GET /agora HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"));
    EXPECT_TRUE(now.readUntilClosed(30s).endsWith("agora"));
    for (auto &c : held)
        EXPECT_FALSE(c->anythingArrived()) << "a delayed reply left early";
    server.stop();
    loop.join();
    for (auto &c : held) {
        bool closed = false;
        const QByteArray reply = c->readUntilClosed(30s, &closed);
        EXPECT_TRUE(reply.startsWith("HTTP/1.1 200")) << reply.toStdString();
        EXPECT_TRUE(reply.endsWith("tarde")) << reply.toStdString();
        EXPECT_TRUE(closed);
    }
}

// A full device: the apply and the login answer what went wrong, and the server goes on.
TEST(DatabaseFailures, FullDatabaseIsNamedAndTheServerGoesOn)
{
    ServerCore core(openSqlite(QStringLiteral(":memory:")));
    core.ensureSchema();
    registerAllCommands(core);
    core.applyDdl(QStringLiteral("CREATE TABLE IF NOT EXISTS TST_Item (\n  ID_Item SERIAL PRIMARY KEY,\n  Descricao TEXT NOT NULL\n);"));
    admitForAnySession(core, {QStringLiteral("TST_Item")});
    core.database().execute(QStringLiteral("INSERT INTO CA_Entidade (Login_Entidade, Senha_Entidade, Entidade_Ativa) VALUES ('ana', ?, 'S')"),
                            {Value(hashPassword(QStringLiteral("SEGREDO")))});
    InProcessConnection local(core);
    {
        std::lock_guard lock(core.mutex());
        local.setSessionCredential(sessions::open(core.database(), 1, 1, Value(), databaseNow(core.database())));
    }
    const qint64 pages = core.database().query(QStringLiteral("PRAGMA page_count")).rows.at(0).at(0).toInt();
    core.database().script(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 20));

    ApplyRequest big{QStringLiteral("Geral"), QStringLiteral("dspTST_Item"), -1, {}};
    for (int i = 0; i < 3; ++i) {
        DeltaRow d;
        d.values = {{QStringLiteral("Descricao"), Value(QString(200000, QLatin1Char('a' + i)))}};
        big.delta.push_back(d);
    }
    // SQLite may undo only the statement (a refused row) or the whole transaction (the apply
    // fails); either way the reply says what went wrong.
    QString told;
    try {
        const ApplyResult r = local.apply(big);
        ASSERT_FALSE(r.errors.empty());
        told = r.errors.front().message;
    } catch (const ConnectionError &e) {
        told = e.message();
    }
    const QString full = QStringLiteral("Sem espaço para gravar no banco de dados \":memory:\"");
    EXPECT_TRUE(told.contains(full)) << told.toStdString();
    EXPECT_FALSE(told.contains(QLatin1String("cannot"))) << told.toStdString();
    EXPECT_EQ(core.database().query(QStringLiteral("SELECT COUNT(*) FROM TST_Item")).rows.at(0).at(0).toInt(), 0);

    // Filled to the last page, a login's session does not fit either.
    for (int i = 0; i < 1000; ++i) {
        try {
            core.database().execute(QStringLiteral("INSERT INTO TST_Item (Descricao) VALUES (?)"), {Value(QString(200, QLatin1Char('f')))});
        } catch (const DatabaseError &) {
            break;
        }
    }
    // Each login adds a session row: once their page is full, the next one has nowhere to go.
    QString loginFailure;
    for (int i = 0; i < 300 && loginFailure.isEmpty(); ++i) {
        try {
            local.executeMethod(QStringLiteral("Executar_Geral_COM"),
                                QStringLiteral("<verificar_acesso><login>ana</login><senha>segredo</senha></verificar_acesso>"));
        } catch (const ConnectionError &e) {
            loginFailure = e.message();
        }
    }
    EXPECT_TRUE(loginFailure.contains(full)) << loginFailure.toStdString();
    EXPECT_FALSE(loginFailure.contains(QLatin1String("cannot"))) << loginFailure.toStdString();
    core.database().execute(QStringLiteral("DELETE FROM TST_Item"));

    // Room again: the same server takes the apply.
    core.database().script(QStringLiteral("PRAGMA max_page_count = 1000000"));
    EXPECT_TRUE(local.apply(big).errors.empty());
    EXPECT_EQ(core.database().query(QStringLiteral("SELECT COUNT(*) FROM TST_Item")).rows.at(0).at(0).toInt(), 3);
}

TEST(DatabaseFailures, ReadOnlyDatabaseFileIsRefusedNamingTheFileAndTheCause)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("leitura.db"));
    openSqlite(path).reset();
    const QString readOnly = QStringLiteral("file:%1?mode=ro").arg(path);
    try {
        openSqlite(readOnly);
        ADD_FAILURE() << "a database that cannot be written was opened";
    } catch (const DatabaseError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível abrir o banco de dados \"%1\": o arquivo só pode ser lido "
                                              "(sem permissão de escrita no arquivo ou na pasta dele)").arg(readOnly));
    }
}

// SIGTERM while a long statement runs: the server ends promptly and cleanly, and every apply
// it acknowledged is in the database.
TEST(ServerProcess, SigtermDuringALongStatementEndsTheServerKeepingAcknowledgedApplies)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("sinal.db"));
    const QString portFile = dir.filePath(QStringLiteral("porta"));
    // The workstation's session, in the database the server then opens.
    QString credential;
    {
        ServerCore setup(openSqlite(db));
        setup.ensureSchema();
        std::lock_guard lock(setup.mutex());
        credential = sessions::open(setup.database(), 1, 1, Value(), databaseNow(setup.database()));
        // The series register's menu item, which a change of series needs.
        setup.database().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                                "SELECT 1, 1, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'PG_Cadastro_Series_NF'"));
    }
    QProcess server;
    server.setProgram(QStringLiteral(VX_SERVER_BINARY));
    server.setArguments({QStringLiteral("--database"), db, QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--port-file"), portFile});
    server.start();
    ASSERT_TRUE(server.waitForStarted(10000));
    int port = 0;
    for (int i = 0; i < 600 && port == 0 && server.state() == QProcess::Running; ++i) {
        QFile f(portFile);
        if (f.open(QIODevice::ReadOnly))
            port = f.readAll().toInt();
        if (port == 0)
            QThread::msleep(50);
    }
    ASSERT_GT(port, 0) << server.readAllStandardError().toStdString();

    HttpConnection c(QStringLiteral("127.0.0.1"), port);
    c.setSessionCredential(credential);
    int acknowledged = 0;
    for (int i = 0; i < 20; ++i) {
        ApplyRequest r{QStringLiteral("Geral"), QStringLiteral("dspPG_Serie"), 0, {}};
        DeltaRow d;
        d.values = {{QStringLiteral("ID_Empresa"), Value(qint64(1))}, {QStringLiteral("Descricao_Serie"), Value(QStringLiteral("S%1").arg(i))},
                    {QStringLiteral("Data_Inicio_Serie"), Value(QStringLiteral("2026-01-01"))}};
        r.delta.push_back(d);
        acknowledged += c.apply(r).errors.empty();
    }
    auto longOne = std::async(std::launch::async, [port, credential] {
        HttpConnection other(QStringLiteral("127.0.0.1"), port);
        other.setSessionCredential(credential);
        try {
            genericSelect(other, QStringLiteral("select count(*) from PG_Serie a, PG_Serie b, PG_Serie c, PG_Serie d, PG_Serie e, PG_Serie f, PG_Serie g"));
        } catch (const ConnectionError &e) {
            return e.message();
        }
        return QString();
    });
    QThread::msleep(500);
    const auto sent = std::chrono::steady_clock::now();
    server.terminate();
    ASSERT_TRUE(server.waitForFinished(30000));
    // Far less than the statement's own limit of 60 s.
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 20s) << "the server waited for the statement";
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0) << server.readAllStandardError().toStdString();
    ASSERT_EQ(longOne.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(longOne.get(), QStringLiteral("O comando SQL foi interrompido: o servidor está sendo encerrado."));

    ServerCore after(openSqlite(db));
    EXPECT_EQ(acknowledged, 20);
    EXPECT_EQ(after.database().query(QStringLiteral("SELECT COUNT(*) FROM PG_Serie WHERE Descricao_Serie LIKE 'S%'")).rows.at(0).at(0).toInt(), acknowledged);
    EXPECT_EQ(after.database().query(QStringLiteral("PRAGMA integrity_check")).rows.at(0).at(0).toString(), QStringLiteral("ok"));
}
