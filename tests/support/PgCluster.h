#pragma once
// A throw-away PostgreSQL cluster for tests: initdb in a temporary folder, a server on a free
// loopback port, removed again on stop() or destruction. Runs the PostgreSQL binaries as the
// `postgres` system user when the tests run as root (PostgreSQL refuses root).

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vx::test {

class PgCluster {
public:
    PgCluster() = default;
    ~PgCluster();
    PgCluster(const PgCluster &) = delete;
    PgCluster &operator=(const PgCluster &) = delete;

    // Creates and starts the cluster; false (with error()) when PostgreSQL cannot be started.
    bool start();
    void stop();

    bool isRunning() const { return running_; }
    QString error() const { return error_; }
    int port() const { return port_; }

    // libpq connection string to a database of the cluster (user postgres, no password).
    QString connectionString(const QString &database = QStringLiteral("postgres")) const;

    // CREATE DATABASE through libpq, empty or as a copy of another database of the cluster
    // (which must have no open connection); false (with error()) on failure.
    bool createDatabase(const QString &name, const QString &copyOf = {});

    // Where initdb and pg_ctl live: $VX_PG_BIN, else the Debian PostgreSQL 15 folder.
    static QString binDir();

    // True when the environment asks PostgreSQL tests to fail rather than skip (CI).
    static bool required();

private:
    bool run(const QString &program, const QStringList &args, int timeoutMs);

    std::unique_ptr<QTemporaryDir> dir_;
    QString dataDir_;
    int port_ = 0;
    bool running_ = false;
    QString error_;
};

// One database of a cluster handed out test after test in the state of a template database
// (the schema built once per program): before it is handed out again, the rows and sequences
// a test changed are brought back, and the tables, views and indexes a test added are dropped.
// A test that changed the template's own tables, columns, triggers or functions gets a new
// copy of the template instead. This costs a few catalog reads and the truncation of the tables
// the test wrote, where a copy per test costs a checkpoint and the template's files on disk.
// Only one holder at a time: a test that needs two databases at once copies the template.
class PgLink;

class PgWorkDatabase {
public:
    PgWorkDatabase(PgCluster &cluster, QString templateName);
    ~PgWorkDatabase();
    PgWorkDatabase(const PgWorkDatabase &) = delete;
    PgWorkDatabase &operator=(const PgWorkDatabase &) = delete;

    // The connection string of the database in the template's state (the previous holder must
    // have closed its connections, or at least ended its transactions); empty, with error(),
    // on failure.
    QString handOut();
    QString error() const { return error_; }

    // How the last hand-out brought the database back (tests of this class).
    enum class Restored { FirstCopy, InPlace, NewCopy };
    Restored lastRestore() const { return last_; }

private:
    struct Snapshot;
    bool takeSnapshot();
    bool connectLink();
    bool noteCopy();
    bool restoreInPlace();
    bool newCopy();

    PgCluster &cluster_;
    QString template_;
    QString current_;
    int copies_ = 0;
    std::unique_ptr<Snapshot> base_;
    std::unique_ptr<PgLink> link_; // kept open between hand-outs: its catalog caches stay warm
    Restored last_ = Restored::FirstCopy;
    QString error_;
};

} // namespace vx::test
