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

} // namespace vx::test
