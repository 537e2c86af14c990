#include "tests/support/PgCluster.h"

#include <QDir>
#include <QProcess>

#include <libpq-fe.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vx::test {

namespace {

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
    return fromEnv.isEmpty() ? QStringLiteral("/usr/lib/postgresql/15/bin") : fromEnv;
}

bool PgCluster::required() { return qEnvironmentVariable("VX_REQUIRE_POSTGRES") == u"1"; }

bool PgCluster::run(const QString &program, const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (::geteuid() == 0)
        p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + args);
    else
        p.start(program, args);
    if (!p.waitForStarted(10000)) {
        error_ = QStringLiteral("não foi possível executar %1").arg(program);
        return false;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        error_ = QStringLiteral("%1 não terminou a tempo").arg(program);
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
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
    if (!run(bin + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), dataDir_, QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("--auth=trust"),
              QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-locale"), QStringLiteral("--no-sync")},
             120000))
        return false;
    for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
        port_ = freeLoopbackPort();
        if (port_ == 0) {
            error_ = QStringLiteral("nenhuma porta livre em 127.0.0.1");
            return false;
        }
        const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off -c full_page_writes=off")
                                    .arg(port_)
                                    .arg(dir_->path());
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
        run(binDir() + QStringLiteral("/pg_ctl"),
            {QStringLiteral("-D"), dataDir_, QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
            60000);
        running_ = false;
    }
    dir_.reset(); // removes the cluster's files
}

QString PgCluster::connectionString(const QString &database) const
{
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
        const QByteArray sql = QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8' TEMPLATE \"%2\" STRATEGY FILE_COPY")
                                   .arg(name, copyOf.isEmpty() ? QStringLiteral("template0") : copyOf)
                                   .toUtf8();
        PGresult *r = PQexec(c, sql.constData());
        ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok)
            error_ = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        PQclear(r);
    }
    PQfinish(c);
    return ok;
}

} // namespace vx::test
