#include "server/access/ServerAccess.h"

#include "server/access/Rights.h"
#include "server/access/Sessions.h"
#include "server/core/RequestSession.h"

#include <QDebug>

#include <algorithm>
#include <thread>

namespace vx::server {

namespace {

// The requests a workstation makes before anyone logs in; every other one needs a session.
// (GET /ping needs none either: it tells only the modules.) The selects are the version
// checks and the updater's reads, compared blanks and case aside.
const QLatin1StringView PreLoginSelects[] = {
    // the client's version check, and the updater's
    QLatin1StringView("Select EXE_Cliente_Versao_Atual From CA_Parametro"),
    // the updater: the FTP account and the published digest of the client
    QLatin1StringView("Select EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Usuario, EXE_Cliente_FTP_Senha, EXE_Cliente_FTP_Porta From CA_Parametro"),
    QLatin1StringView("Select EXE_Cliente_SHA256 From CA_Parametro"),
    // the client's refresh of the updater when it closes (also before a login)
    QLatin1StringView("Select EXE_Atualizador_Versao_Atual From CA_Parametro"),
    QLatin1StringView("Select EXE_Cliente_FTP_Usuario, EXE_Cliente_FTP_Senha, EXE_Cliente_FTP_Endereco, EXE_Cliente_FTP_Porta From CA_Parametro"),
    QLatin1StringView("Select EXE_Atualizador_SHA256 From CA_Parametro"),
};

const QString Geral = QStringLiteral("Geral");
const QString NoRight = QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!");

bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Whether a row of the apply writes the column: an insert giving it a value, an update whose
// new value differs from the one it read.
bool writesColumn(const ApplyRequest &request, const QString &column)
{
    for (const DeltaRow &d : request.delta) {
        if (d.action == DeltaAction::Delete)
            continue;
        for (const auto &[name, value] : d.values) {
            if (!same(name, column))
                continue;
            if (d.action == DeltaAction::Insert) {
                if (!value.isNull())
                    return true;
                continue;
            }
            const auto old = std::find_if(d.original.begin(), d.original.end(), [&](const auto &o) { return same(o.first, column); });
            if (old == d.original.end() || !(old->second == value))
                return true;
        }
    }
    return false;
}

// One lock with the core's statements: the database connection is one.
template <class F>
auto locked(ServerCore &core, F &&f)
{
    std::lock_guard lock(core.mutex());
    return f();
}

} // namespace

bool preLoginCommand(const QString &module, const QDomElement &command)
{
    if (module != Geral)
        return false;
    const QString name = command.tagName();
    if (name == QLatin1String("verificar_acesso"))
        return true;
    if (name != QLatin1String("select_generico"))
        return false;
    const QString sql = command.firstChildElement(QStringLiteral("sentenca_sql")).text().simplified();
    for (const QLatin1StringView allowed : PreLoginSelects)
        if (sql.compare(allowed, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ServerAccess::Admitted ServerAccess::requireSession(const Caller &caller)
{
    if (caller.credential.isEmpty())
        throw Unauthorized(QStringLiteral("Acesso negado: é preciso fazer o login no sistema."));
    return locked(core_, [&] {
        Database &db = core_.database();
        const QDateTime now = databaseNow(db);
        const std::optional<sessions::Session> s = sessions::active(db, caller.credential, now);
        if (!s)
            throw Unauthorized(QStringLiteral("Acesso negado: a sessão terminou ou expirou; faça o login novamente."));
        sessions::touch(db, *s, now);
        setRequestSession({s->entidade, s->empresa, s->tokenHash});
        return Admitted{s->entidade, s->empresa, s->tokenHash};
    });
}

bool ServerAccess::holdsMenu(const Admitted &who, const QString &menu)
{
    const OpenResult r = core_.database().query(
        QStringLiteral("SELECT COUNT(*) FROM CA_Modulo_Menu_Entidade G JOIN CA_Menu M ON M.ID_Menu = G.ID_Menu "
                       "WHERE G.ID_Empresa = ? AND G.ID_Entidade = ? AND G.Acesso_Permitido = 'S' AND M.Nome_Menu = ?"),
        {}, {Value(who.empresa), Value(who.entidade), Value(menu)});
    return !r.rows.empty() && r.rows[0][0].toInt() > 0;
}

bool ServerAccess::holdsBehaviour(const Admitted &who, int behaviour)
{
    const OpenResult r = core_.database().query(
        QStringLiteral("SELECT COUNT(*) FROM CA_Entidade_Comportamento WHERE ID_Empresa = ? AND ID_Entidade = ? "
                       "AND ID_Comportamento = ? AND Acesso_Permitido = 'S'"),
        {}, {Value(who.empresa), Value(who.entidade), Value(qint64(behaviour))});
    return !r.rows.empty() && r.rows[0][0].toInt() > 0;
}

void ServerAccess::admitOpen(const Caller &caller, const QString &, const QString &)
{
    requireSession(caller);
}

void ServerAccess::admitApply(const Caller &caller, const ApplyRequest &request)
{
    const Admitted who = requireSession(caller);
    const QString table = core_.tableOfProvider(request.module, request.provider);
    for (const ProtectedColumn &p : protectedColumns()) {
        if (!same(p.table, table))
            continue;
        for (const DeltaRow &d : request.delta)
            for (const auto &[name, value] : d.values)
                if (same(name, p.column) && d.action != DeltaAction::Delete)
                    throw Forbidden(QStringLiteral("A coluna %1 só é gravada pela publicação de uma versão no servidor.").arg(p.column));
    }
    locked(core_, [&] {
        for (const RightRule &rule : rightsTable()) {
            if (rule.target != RightRule::Target::Table || !same(rule.name, table))
                continue;
            if (!rule.column.isEmpty() && !writesColumn(request, rule.column))
                continue;
            if (rule.need == RightRule::Need::Never)
                throw Forbidden(QStringLiteral("A tabela %1 não é alterada pelo cliente.").arg(table));
            if ((!rule.menu.isEmpty() && !holdsMenu(who, rule.menu)) || (rule.behaviour && !holdsBehaviour(who, rule.behaviour)))
                throw Forbidden(NoRight);
        }
    });
}

void ServerAccess::admitCommand(const Caller &caller, const QString &module, const QDomElement &command)
{
    if (preLoginCommand(module, command))
        return;
    const Admitted who = requireSession(caller);
    const QString name = command.tagName();
    locked(core_, [&] {
        Database &db = core_.database();
        // The company the user chooses is the one his rights are checked in: he must be
        // allowed into it, and may ask only his own menu.
        if (module == Geral && name == QLatin1String("select_menu")) {
            bool okEmpresa = false, okEntidade = false;
            const qint64 empresa = command.firstChildElement(QStringLiteral("empresa")).text().trimmed().toLongLong(&okEmpresa);
            const qint64 entidade = command.firstChildElement(QStringLiteral("entidade")).text().trimmed().toLongLong(&okEntidade);
            if (!okEntidade || entidade != who.entidade)
                throw Forbidden(NoRight);
            const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade_Empresa WHERE ID_Empresa = ? "
                                                         "AND ID_Entidade = ? AND Acesso_Permitido = 'S'"),
                                          {}, {Value(empresa), Value(entidade)});
            if (okEmpresa && !r.rows.empty() && r.rows[0][0].toInt() > 0) {
                sessions::Session s;
                s.tokenHash = who.tokenHash;
                sessions::setCompany(db, s, empresa);
            }
            return;
        }
        for (const RightRule &rule : rightsTable()) {
            if (rule.target != RightRule::Target::Command || rule.module != module || rule.name != name)
                continue;
            switch (rule.need) {
            case RightRule::Need::Never:
                throw Forbidden(NoRight);
            case RightRule::Need::OwnUser: {
                bool ok = false;
                // "a|b": the first of the children the command carries.
                QDomElement filho;
                for (const QString &nome : rule.child.split(QLatin1Char('|')))
                    if (filho = command.firstChildElement(nome); !filho.isNull())
                        break;
                const qint64 id = filho.text().trimmed().toLongLong(&ok);
                if ((!ok || id != who.entidade) && !(rule.behaviour && holdsBehaviour(who, rule.behaviour)))
                    throw Forbidden(NoRight);
                break;
            }
            case RightRule::Need::Grant:
                if ((!rule.menu.isEmpty() && !holdsMenu(who, rule.menu)) || (rule.behaviour && !holdsBehaviour(who, rule.behaviour)))
                    throw Forbidden(NoRight);
                break;
            }
        }
    });
}

void ServerAccess::commandDone(const Caller &caller, const QString &module, const QDomElement &command, const QString &reply)
{
    if (module != Geral || command.tagName() != QLatin1String("verificar_acesso") || !reply.trimmed().isEmpty())
        return;
    const QString login = command.firstChildElement(QStringLiteral("login")).text().trimmed();
    // The client re-reads the access data with empty texts at its first login: no attempt.
    if (login.isEmpty() && command.firstChildElement(QStringLiteral("senha")).text().trimmed().isEmpty())
        return;
    const std::chrono::milliseconds delay = throttle_.failed(login, caller.address, QDateTime::currentDateTimeUtc());
    // Never the typed password: only who tried, from where.
    qInfo().noquote() << QStringLiteral("Login recusado: \"%1\" de %2.").arg(login, caller.address);
    if (delay.count() > 0) {
        if (wait)
            wait(delay);
        else
            std::this_thread::sleep_for(delay);
    }
}

void ServerAccess::endSession(const Caller &caller)
{
    if (caller.credential.isEmpty())
        return;
    locked(core_, [&] { sessions::end(core_.database(), caller.credential); });
}

void installAccessControl(ServerCore &core)
{
    core.setAccessControl(std::make_unique<ServerAccess>(core));
    for (const SecretColumnRule &secret : secretColumns())
        core.serverOnly().addReadableSecret(secret.table, secret.column, secret.dedicatedReads);
}

} // namespace vx::server
