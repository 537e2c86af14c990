/*
 * Runs a throwaway PostgreSQL server in a temporary folder and lends tests a database that starts
 * from a template's content. PgCluster creates, starts and stops the server and creates databases
 * through libpq. PgWorkDatabase reads the template once, copies it, and on later requests tries to
 * undo a test's changes inside the copy, which spares a new one; if that fails it drops the copy
 * and makes another. Failures come back as false or a null string with the reason in error_.
 */
#include "tests/support/PgCluster.h"

#include <QDir>
#include <QHash>
#include <QProcess>

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace vx::test {

namespace {

// Binding to port 0 makes the kernel choose a free port, which getsockname() then reads. The
// socket is closed before the server starts, so another process may take the port in between;
// start() therefore tries again with a new one. Returns 0 on failure.
int freeLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

} // namespace

PgCluster::~PgCluster() { stop(); }

QString PgCluster::binDir()
{
    const QString fromEnv = qEnvironmentVariable("VX_PG_BIN");
    // The variable replaces the whole folder path; initdb and pg_ctl are both looked up there.
    return fromEnv.isEmpty() ? QStringLiteral("/usr/lib/postgresql/15/bin") : fromEnv;
}

// Only the exact text 1 counts; an unset variable or "true" gives false.
bool PgCluster::required() { return qEnvironmentVariable("VX_REQUIRE_POSTGRES") == u"1"; }

bool PgCluster::run(const QString &program, const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // PostgreSQL refuses to run initdb or its server as root, so under root each program is
    // started as the postgres user.
    if (::geteuid() == 0)
        p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + args);
    else
        p.start(program, args);
    if (!p.waitForStarted(10000)) {
        error_ = QStringLiteral("não foi possível executar %1").arg(program);
        return false;
    }
    if (!p.waitForFinished(timeoutMs)) {
        // The second wait lets the killed process end before its QProcess is destroyed.
        p.kill();
        p.waitForFinished(5000);
        error_ = QStringLiteral("%1 não terminou a tempo").arg(program);
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        // The channels are merged, so this text includes what the program wrote to standard error.
        error_ = QStringLiteral("%1 falhou: %2").arg(program, QString::fromLocal8Bit(p.readAll()).trimmed());
        return false;
    }
    return true;
}

bool PgCluster::start()
{
    if (running_)
        return true;
    const QString bin = binDir();
    if (!QFileInfo::exists(bin + QStringLiteral("/initdb"))) {
        error_ = QStringLiteral("PostgreSQL não encontrado em %1").arg(bin);
        return false;
    }
    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vx-pg-XXXXXX"));
    if (!dir_->isValid()) {
        error_ = QStringLiteral("não foi possível criar a pasta temporária");
        return false;
    }
    // The temporary folder is open to its owner alone, and under root that is not the user the
    // server runs as. Handing it over lets initdb create the data folder inside.
    if (::geteuid() == 0) {
        const passwd *pw = ::getpwnam("postgres");
        if (!pw) {
            error_ = QStringLiteral("o usuário de sistema postgres não existe");
            return false;
        }
        if (::chown(QFile::encodeName(dir_->path()).constData(), pw->pw_uid, pw->pw_gid) != 0) {
            error_ = QStringLiteral("não foi possível entregar a pasta temporária ao usuário postgres");
            return false;
        }
    }
    dataDir_ = dir_->path() + QStringLiteral("/data");
    // Trust authentication matches a connection string without a password, and -U fixes the
    // superuser's name whatever account runs the tests. Skipping the sync is affordable because
    // the files do not outlive the cluster.
    if (!run(bin + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), dataDir_, QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("--auth=trust"),
              QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-locale"), QStringLiteral("--no-sync")},
             120000))
        return false;
    // Up to three tries, each with a fresh port, in case the chosen one was taken meanwhile.
    for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
        port_ = freeLoopbackPort();
        if (port_ == 0) {
            error_ = QStringLiteral("nenhuma porta livre em 127.0.0.1");
            return false;
        }
        // The socket goes into the temporary folder, as the default folder may not be writable for
        // this user. fsync and full_page_writes protect against a crash of the machine, which does
        // not matter for data that is thrown away.
        const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off -c full_page_writes=off")
                                    .arg(port_)
                                    .arg(dir_->path());
        // pg_ctl waits up to 60 seconds for the server; the 90 seconds given to run() are longer,
        // so pg_ctl can report its own timeout first. With -l the server writes to a log file
        // instead of the pipe that run() reads.
        running_ = run(bin + QStringLiteral("/pg_ctl"),
                       {QStringLiteral("-D"), dataDir_, QStringLiteral("-l"), dir_->path() + QStringLiteral("/server.log"),
                        QStringLiteral("-o"), options, QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                        QStringLiteral("start")},
                       90000);
    }
    return running_;
}

void PgCluster::stop()
{
    if (running_) {
        // Immediate mode skips the shutdown checkpoint, which would only save data about to be
        // deleted. The server has to stop before its folder is removed below.
        run(binDir() + QStringLiteral("/pg_ctl"),
            {QStringLiteral("-D"), dataDir_, QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
            60000);
        running_ = false;
    }
    dir_.reset(); // removes the cluster's files
}

QString PgCluster::connectionString(const QString &database) const
{
    // The database name goes in unquoted, so it must hold no spaces, quotes or backslashes.
    return QStringLiteral("host=127.0.0.1 port=%1 user=postgres dbname=%2 client_encoding=UTF8").arg(port_).arg(database);
}

bool PgCluster::createDatabase(const QString &name, const QString &copyOf)
{
    PGconn *c = PQconnectdb(connectionString().toUtf8().constData());
    const bool connected = PQstatus(c) == CONNECTION_OK;
    bool ok = false;
    if (!connected) {
        error_ = QString::fromUtf8(PQerrorMessage(c)).trimmed();
    } else {
        // PostgreSQL refuses to copy a database that other sessions are using, so copyOf must have
        // no open connections. The quotes keep the case of both names; a double quote inside a
        // name is not escaped.
        const QByteArray sql = QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE \"%2\" STRATEGY FILE_COPY")
                                   .arg(name, copyOf.isEmpty() ? QStringLiteral("template0") : copyOf)
                                   .toUtf8();
        PGresult *r = PQexec(c, sql.constData());
        ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok)
            error_ = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        PQclear(r);
    }
    // libpq needs this even when the connection failed, as the handle with the error text is still
    // allocated.
    PQfinish(c);
    return ok;
}

// A libpq connection for the work database's housekeeping.
class PgLink {
public:
    // Connects at once and blocks meanwhile; a failure shows only in connected(), which callers
    // ask before run().
    explicit PgLink(const QString &connection) : c_(PQconnectdb(connection.toUtf8().constData())) {}
    ~PgLink() { PQfinish(c_); }
    PgLink(const PgLink &) = delete;
    PgLink &operator=(const PgLink &) = delete;

    bool connected(QString &error) const
    {
        if (PQstatus(c_) == CONNECTION_OK)
            return true;
        error = QString::fromUtf8(PQerrorMessage(c_)).trimmed();
        return false;
    }

    // Runs one statement with text parameters; its rows as texts (a null as a null QString).
    bool run(const QByteArray &sql, QString &error, std::vector<QStringList> *rows = nullptr, const QList<QByteArray> &params = {})
    {
        // These point into the parameters' own buffers, which live until the call returns. No
        // lengths are passed, so a value ends at its first zero byte.
        std::vector<const char *> values;
        for (const QByteArray &p : params)
            values.push_back(p.constData());
        // This call accepts a single statement, which is why BEGIN, SET and COMMIT are sent
        // separately.
        PGresult *r = PQexecParams(c_, sql.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
        const ExecStatusType status = PQresultStatus(r);
        // Statements without a result set report COMMAND_OK, while a SELECT reports TUPLES_OK,
        // even with no rows.
        const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        if (!ok)
            error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        else if (rows)
            for (int i = 0; i < PQntuples(r); ++i) {
                QStringList row;
                for (int j = 0; j < PQnfields(r); ++j)
                    row << (PQgetisnull(r, i, j) ? QString() : QString::fromUtf8(PQgetvalue(r, i, j)));
                // Rows are added to what the caller's vector already holds.
                rows->push_back(row);
            }
        PQclear(r);
        return ok;
    }

private:
    PGconn *c_;
};

namespace {

// Relations are named by their regclass text: qualified and quoted as SQL needs them.
QByteArray sqlName(const QString &name) { return name.toUtf8(); }

// The schemas the server's tables live in (public, and the data warehouse's).
#define VX_USER_SCHEMAS                                                                                      \
    "(SELECT oid FROM pg_namespace WHERE nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast') "   \
    "   AND nspname NOT LIKE 'pg\\_%')"

// The shape a test may not change in place: every relation of those schemas with its kind,
// columns and triggers, and the number of their functions.
const char *const ShapeSql =
    "SELECT c.oid::regclass::text, c.relkind::text, c.relnatts::text, "
    "       (SELECT count(*) FROM pg_trigger t WHERE t.tgrelid = c.oid AND NOT t.tgisinternal)::text "
    "  FROM pg_class c WHERE c.relnamespace IN " VX_USER_SCHEMAS " AND c.relkind IN ('r', 'p', 'v', 'm', 'S', 'i') "
    "UNION ALL SELECT ' functions', 'f', count(*)::text, '0' FROM pg_proc WHERE pronamespace IN " VX_USER_SCHEMAS
    " ORDER BY 1";
// File size is a cheap first filter: a table never filled, or truncated, has no pages. One whose
// rows were deleted can still have some and be listed.
const char *const WrittenTablesSql =
    "SELECT c.oid::regclass::text FROM pg_class c WHERE c.relnamespace IN " VX_USER_SCHEMAS " AND c.relkind = 'r' "
    "   AND pg_relation_size(c.oid) > 0";
const char *const SequencesSql =
    "SELECT format('%I.%I', schemaname, sequencename) FROM pg_sequences WHERE schemaname NOT IN ('pg_catalog', 'information_schema')";

// One statement reading every sequence's state ("last value/called"): a sequence set with
// is_called false shows no last value in pg_sequences, yet its next value is not the first.
QByteArray sequenceStatesSql(const std::vector<QStringList> &sequences)
{
    // Each part yields a name and a state such as "5/true". The name appears as a string literal,
    // with single quotes doubled, and as an identifier already quoted by format(). An empty list
    // would give an empty statement, so takeSnapshot() calls this only when there are sequences.
    QByteArrayList parts;
    for (const QStringList &r : sequences)
        parts << "SELECT " + ("'" + QString(r[0]).replace(QLatin1Char('\''), QStringLiteral("''")).toUtf8() + "'")
                     + ", last_value || '/' || is_called FROM " + r[0].toUtf8();
    return parts.join(" UNION ALL ");
}
#undef VX_USER_SCHEMAS

// What a test cannot change without it showing: relations (a new one has a higher oid), their
// columns, triggers and functions. A truncation changes none of it.
const char *const FingerprintSql =
    "SELECT (SELECT count(*) || '/' || max(oid::int8) FROM pg_class) || ' ' "
    "    || (SELECT count(*) FROM pg_attribute WHERE attnum > 0 AND NOT attisdropped) || ' ' "
    "    || (SELECT count(*) FROM pg_trigger) || ' ' || (SELECT count(*) || '/' || max(oid::int8) FROM pg_proc)";

// Whether a table's rows changed: an insert or update gives its tuples a newer xmin, a delete
// lowers the count.
QByteArray rowStateSql(const QString &table) { return "SELECT count(*) || '/' || coalesce(max(xmin::text::int8), 0) FROM " + sqlName(table); }

} // namespace

// Shape, rows and sequences come from the template and stay fixed. The fingerprint and row states
// belong to the current copy: noteCopy() sets them for each new one, and restoreInPlace() renews
// the states of tables it refills.
struct PgWorkDatabase::Snapshot {
    QString fingerprint;
    std::vector<QStringList> shape;
    QHash<QString, QString> shapeKind;     // relation → kind
    QHash<QString, QByteArray> seededRows; // table with rows in the template → its rows as JSON
    QHash<QString, QString> seededState;   // the same tables → their rows' state in the work copy
    QHash<QString, QString> sequences;     // sequence → "last value/called" in the template
    QByteArray sequenceStates;             // the statement that reads them
};

// Touches no database until the first handOut(). The cluster is held by reference and must outlive
// this object.
PgWorkDatabase::PgWorkDatabase(PgCluster &cluster, QString templateName) : cluster_(cluster), template_(std::move(templateName)) {}

// Defined here because destroying the members needs Snapshot and PgLink to be complete types.
PgWorkDatabase::~PgWorkDatabase() = default;

namespace {
// Gives the first value of the first row. A failed statement, no rows and an SQL null all give a
// null QString, which callers test with isNull().
QString single(PgLink &link, const QByteArray &sql, QString &error)
{
    std::vector<QStringList> rows;
    if (!link.run(sql, error, &rows) || rows.empty() || rows[0].isEmpty())
        return {};
    return rows[0][0];
}
} // namespace

bool PgWorkDatabase::takeSnapshot()
{
    // Local to this function, so the session is closed before newCopy() uses the template as its
    // source.
    PgLink link(cluster_.connectionString(template_));
    if (!link.connected(error_))
        return false;
    auto snapshot = std::make_unique<Snapshot>();
    std::vector<QStringList> written, sequences;
    if (!link.run(ShapeSql, error_, &snapshot->shape) || !link.run(WrittenTablesSql, error_, &written)
        || !link.run(SequencesSql, error_, &sequences))
        return false;
    for (const QStringList &r : snapshot->shape)
        snapshot->shapeKind.insert(r[0], r[1]);
    for (const QStringList &r : written) {
        // json_agg gives null for no rows; coalesce turns that into '[]', so a null here means the
        // query failed.
        const QString json = single(link, "SELECT coalesce(json_agg(t), '[]')::text FROM " + sqlName(r[0]) + " t", error_);
        if (json.isNull())
            return false;
        snapshot->seededRows.insert(r[0], json.toUtf8());
    }
    if (!sequences.empty()) {
        snapshot->sequenceStates = sequenceStatesSql(sequences);
        std::vector<QStringList> states;
        if (!link.run(snapshot->sequenceStates, error_, &states))
            return false;
        for (const QStringList &r : states)
            snapshot->sequences.insert(r[0], r[1]);
    }
    // Stored only when complete: after a failure base_ stays empty and the next handOut() reads
    // the template again.
    base_ = std::move(snapshot);
    return true;
}

// The work copy's own fingerprint and row states (a copy's tuples are the template's, but the
// catalog's oids of a copy are its own).
bool PgWorkDatabase::noteCopy()
{
    base_->fingerprint = single(*link_, FingerprintSql, error_);
    if (base_->fingerprint.isNull())
        return false;
    // A state pairs the row count with the newest xmin. From "12/840", an update may lead to
    // "12/905" and a delete to "11/840".
    for (auto it = base_->seededRows.cbegin(); it != base_->seededRows.cend(); ++it) {
        const QString state = single(*link_, rowStateSql(it.key()), error_);
        if (state.isNull())
            return false;
        base_->seededState.insert(it.key(), state);
    }
    return true;
}

bool PgWorkDatabase::connectLink()
{
    link_ = std::make_unique<PgLink>(cluster_.connectionString(current_));
    // Waiting on a lock a holder kept would stall the program: give up and copy instead.
    if (!link_->connected(error_) || !link_->run("SET lock_timeout = '5s'", error_)) {
        // Without a link, restoreInPlace() first tries to connect again.
        link_.reset();
        return false;
    }
    return true;
}

bool PgWorkDatabase::newCopy()
{
    // Our own session goes first. The drop then uses another database, since a session cannot drop
    // the one it is connected to, and FORCE ends sessions a test left open.
    link_.reset();
    if (!current_.isEmpty()) {
        PgLink link(cluster_.connectionString());
        QString ignored;
        if (link.connected(ignored))
            link.run("DROP DATABASE IF EXISTS \"" + current_.toUtf8() + "\" WITH (FORCE)", ignored);
    }
    // The counter gives each copy a new name, base_trabalho_1 then base_trabalho_2 for a template
    // called base, so an old copy that could not be dropped is not in the way.
    current_ = QStringLiteral("%1_trabalho_%2").arg(template_).arg(++copies_);
    if (!cluster_.createDatabase(current_, template_)) {
        error_ = cluster_.error();
        // Makes the next handOut() go straight to a new copy instead of restoring a database that
        // does not exist.
        current_.clear();
        return false;
    }
    // The order matters, as noteCopy() reads through the link just opened.
    return connectLink() && noteCopy();
}

// False means this copy cannot be brought back and handOut() should replace it, so each failed
// step simply gives up. Shape is settled first, then rows and sequences in one transaction.
bool PgWorkDatabase::restoreInPlace()
{
    if (!link_ && !connectLink())
        return false;
    PgLink &link = *link_;
    QString fingerprint = single(link, FingerprintSql, error_);
    if (fingerprint.isNull())
        return false;
    if (fingerprint != base_->fingerprint) {
        // What the test added goes; anything else changed in the shape means a new copy.
        std::vector<QStringList> shape;
        if (!link.run(ShapeSql, error_, &shape))
            return false;
        for (const QStringList &r : shape) {
            // The row that counts functions has the same name in the template, so it is skipped
            // here and never taken for a relation to drop.
            if (base_->shapeKind.contains(r[0]))
                continue;
            const QString kind = r[1];
            const char *what = kind == u"v"   ? "VIEW"
                               : kind == u"m" ? "MATERIALIZED VIEW"
                               : kind == u"S" ? "SEQUENCE"
                               : kind == u"i" ? "INDEX"
                                              : "TABLE";
            // IF EXISTS is needed because CASCADE, or dropping a table with its indexes, may
            // already have removed a later entry of the list.
            if (!link.run(QByteArray("DROP ") + what + " IF EXISTS " + sqlName(r[0]) + " CASCADE", error_))
                return false;
        }
        fingerprint = single(link, FingerprintSql, error_);
        // Dropping extras restores the counts and highest oids if nothing else changed. An added
        // column on an existing table has no entry to drop, so the count of attributes still
        // differs and a new copy is made.
        if (fingerprint != base_->fingerprint) {
            error_ = QStringLiteral("a estrutura do banco mudou");
            return false;
        }
    }

    // Read after the drops, so tables the test had created are no longer listed.
    std::vector<QStringList> written, sequences;
    if (!link.run(WrittenTablesSql, error_, &written)
        || (!base_->sequenceStates.isEmpty() && !link.run(base_->sequenceStates, error_, &sequences)))
        return false;
    QByteArrayList truncate;
    QStringList seeded;
    for (const QStringList &r : written) {
        // Tables without stored rows are just emptied; those with stored rows are refilled only
        // when their state has moved, which saves rewriting untouched ones.
        if (!base_->seededRows.contains(r[0]))
            truncate << sqlName(r[0]);
        else if (single(link, rowStateSql(r[0]), error_) != base_->seededState.value(r[0]))
            seeded << r[0];
    }
    // One transaction keeps a failed restore from leaving tables half filled, and it bounds the
    // SET LOCAL below, so later statements on this link fire triggers again.
    if (!link.run("BEGIN", error_))
        return false;
    // Triggers stay quiet while the rows are put back (they would write history rows).
    bool ok = link.run("SET LOCAL session_replication_role = replica", error_);
    // One statement for all of them, because PostgreSQL refuses to truncate a table referenced by
    // a foreign key of a table left out of the list.
    if (ok && !truncate.isEmpty())
        ok = link.run("TRUNCATE " + truncate.join(", "), error_);
    // After the first failure, ok stops further statements. OVERRIDING SYSTEM VALUE lets identity
    // columns take back their stored numbers instead of drawing new ones.
    for (const QString &table : seeded)
        ok = ok && link.run("TRUNCATE " + sqlName(table), error_)
             && link.run("INSERT INTO " + sqlName(table) + " OVERRIDING SYSTEM VALUE SELECT * FROM json_populate_recordset(NULL::"
                             + sqlName(table) + ", $1)",
                         error_, nullptr, {base_->seededRows.value(table)});
    for (const QStringList &r : sequences) {
        if (!ok || r[1] == base_->sequences.value(r[0]))
            continue;
        // A base of "5/true" becomes setval(5, true), so the next value is 6; "1/false" makes the
        // next value 1 itself.
        const QStringList base = base_->sequences.value(r[0]).split(QLatin1Char('/'));
        ok = link.run("SELECT setval($1::regclass, $2::bigint, $3::boolean)", error_, nullptr,
                      {sqlName(r[0]), base.value(0).toUtf8(), base.value(1).toUtf8()});
    }
    if (!ok || !link.run("COMMIT", error_)) {
        // The rollback's own error goes to a separate string so that error_ keeps the cause.
        QString ignored;
        link.run("ROLLBACK", ignored);
        return false;
    }
    // The refilled rows carry this transaction's xmin. Without noting the new states, each later
    // request would see these tables as changed and refill them again.
    for (const QString &table : seeded) {
        const QString state = single(link, rowStateSql(table), error_);
        if (state.isNull())
            return false;
        base_->seededState.insert(table, state);
    }
    return true;
}

// Returns the connection string of a prepared copy, or a null string on failure, when last_ keeps
// its earlier value. Judge success by the returned string: after a failed restore followed by a
// good copy, error_ can still hold the restore's reason.
QString PgWorkDatabase::handOut()
{
    error_.clear();
    if (!base_) {
        if (!takeSnapshot() || !newCopy())
            return {};
        last_ = Restored::FirstCopy;
    } else if (!current_.isEmpty() && restoreInPlace()) {
        last_ = Restored::InPlace;
    } else {
        if (!newCopy())
            return {};
        last_ = Restored::NewCopy;
    }
    return cluster_.connectionString(current_);
}

} // namespace vx::test
