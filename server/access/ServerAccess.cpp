/*
 * Decides what each request may do: it turns the caller's credential into a session, then matches
 * the user and company of that session with the rows of the rights table, and throws Unauthorized
 * or Forbidden when they fall short. admitOpen, admitApply and admitCommand start from
 * requireSession, the pre-login commands aside, and commandDone looks at the finished reply to
 * slow down refused passwords. Rights and sessions are read under the core's mutex, through
 * locked. installAccessControl has to come before admitForAnySession, which adds its rows to the
 * installed object. The last functions compare the rules with the schema and the registered
 * commands, and put the read rules in words.
 */
#include "server/access/ServerAccess.h"

#include "server/access/Rights.h"
#include "server/access/Sessions.h"
#include "server/core/Schema.h"
#include "server/core/ReplyDelay.h"
#include "server/core/RequestSession.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSet>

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

// The module whose login, menu and password commands are treated apart below. It is compared with
// case, unlike the names of tables.
const QString Geral = QStringLiteral("Geral");
// One text for a missing grant, another user's menu and an unlisted target; only the log tells the
// last one apart.
const QString NoRight = QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!");

// Table and column names may come in any case: "ca_menu" finds the rule of "CA_Menu".
bool same(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Whether a row of the apply writes the column: an insert giving it a value, an update whose
// new value differs from the one it read. An insert of `freeOnInsert` (when given) does not count.
bool writesColumn(const ApplyRequest &request, const QString &column, const QString &freeOnInsert = {})
{
    // One writing row is enough for the whole apply to need the right; deletes write no column.
    for (const DeltaRow &d : request.delta) {
        if (d.action == DeltaAction::Delete)
            continue;
        for (const auto &[name, value] : d.values) {
            if (!same(name, column))
                continue;
            if (d.action == DeltaAction::Insert) {
                // With freeOnInsert "N", an insert giving " N " is free and one giving "S" counts.
                // A null never counts, and without freeOnInsert any other value does.
                if (!value.isNull() && (freeOnInsert.isEmpty() || value.toString().trimmed() != freeOnInsert))
                    return true;
                continue;
            }
            // An update that brings no original value for the column counts as a write, since
            // nothing shows that the value stayed the same.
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
    // Held until f returns or throws. holdsMenu, holdsAny and hiddenColumns query the database
    // without locking, so they are to be called from inside f.
    std::lock_guard lock(core.mutex());
    return f();
}

} // namespace

// admitCommand asks this before it looks for a session, so a command accepted here passes neither
// requireSession nor the rights rows.
bool preLoginCommand(const QString &module, const QDomElement &command)
{
    if (module != Geral)
        return false;
    const QString name = command.tagName();
    if (name == QLatin1String("verificar_acesso"))
        return true;
    if (name != QLatin1String("select_generico"))
        return false;
    // The whole text has to match: line breaks and double blanks are folded into one blank first,
    // but one more column or a WHERE makes it another select, which needs a session.
    const QString sql = command.firstChildElement(QStringLiteral("sentenca_sql")).text().simplified();
    for (const QLatin1StringView allowed : PreLoginSelects)
        if (sql.compare(allowed, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Returns a copy of the session's user, company and token hash. A later change of the stored
// company does not reach a copy already taken.
ServerAccess::Admitted ServerAccess::requireSession(const Caller &caller)
{
    if (caller.credential.isEmpty())
        throw Unauthorized(QStringLiteral("Acesso negado: é preciso fazer o login no sistema."));
    return locked(core_, [&] {
        Database &db = core_.database();
        // Taken once, so that the idle check and the new time of last use rest on the same
        // instant.
        const QDateTime now = databaseNow(db);
        const std::optional<sessions::Session> s = sessions::active(db, caller.credential, now);
        if (!s)
            throw Unauthorized(QStringLiteral("Acesso negado: a sessão terminou ou expirou; faça o login novamente."));
        // Only a session that passed the idle check is prolonged; an expired one stays expired.
        sessions::touch(db, *s, now);
        // admitsInCompany reads this later in the request: a user other than 0 tells a client's
        // request from a call of the server's own.
        setRequestSession({s->entidade, s->empresa, s->tokenHash});
        return Admitted{s->entidade, s->empresa, s->tokenHash};
    });
}

// The qualified call reaches the free function of the namespace; unqualified, the name would find
// this member again.
bool ServerAccess::holdsMenu(const Admitted &who, const QString &menu)
{
    // "a|b": an action two windows offer needs the grant of either.
    for (const QString &item : menu.split(QLatin1Char('|')))
        if (vx::server::holdsMenu(core_.database(), who.entidade, who.empresa, item))
            return true;
    return false;
}

// One entry of the list is enough, but within an entry the menu and the behaviour must both be
// held. {menu A} or {menu B, behaviour 7} admits a holder of A alone, not a holder of B alone. An
// empty list admits nobody.
bool ServerAccess::holdsAny(const Admitted &who, const std::vector<Right> &anyOf)
{
    for (const Right &right : anyOf) {
        // An entry naming neither would meet both halves of the test below and admit everyone, so
        // it is passed over.
        if (right.menu.isEmpty() && !right.behaviour)
            continue;
        // An empty menu or a behaviour of 0 asks nothing for its half. Behaviours are held within
        // a company, so a session still without one (0) holds none.
        if ((right.menu.isEmpty() || holdsMenu(who, right.menu))
            && (!right.behaviour || (who.empresa && holdsBehaviour(core_.database(), who.entidade, who.empresa, right.behaviour))))
            return true;
    }
    return false;
}

// Ends in a throw whether or not the name was logged before, so callers need no return after it.
void ServerAccess::refuseUnlisted(const QString &what)
{
    {
        // A mutex of its own guards logged_, released before the throw. The set lives as long as
        // this object, so a name is logged again only by a new one.
        std::lock_guard lock(loggedMutex_);
        if (!logged_.contains(what)) {
            logged_.insert(what);
            qWarning().noquote() << QStringLiteral("Recusado: %1 não tem linha na tabela de direitos do servidor.").arg(what);
        }
    }
    throw Forbidden(NoRight);
}

// The pointers lead into rightsTable() and extra_. They hold only while extra_ does not grow,
// which is why addRows belongs before the first request.
std::vector<const RightRule *> ServerAccess::rows() const
{
    std::vector<const RightRule *> out;
    for (const RightRule &rule : rightsTable())
        out.push_back(&rule);
    // Added rows join those of the table and replace none: where both name a target, admitApply
    // and admitCommand go through both.
    for (const RightRule &rule : extra_)
        out.push_back(&rule);
    return out;
}

// A column stays visible if the user holds any one of its rule's behaviours. A session without a
// company has every restricted column hidden.
QStringList ServerAccess::hiddenColumns(const Admitted &who)
{
    QStringList hidden;
    for (const RestrictedColumnRule &rule : restrictedColumns()) {
        bool held = false;
        // Once one behaviour is held, the short circuit spares the queries for the others.
        for (int behaviour : rule.behaviours)
            held = held || (who.empresa && holdsBehaviour(core_.database(), who.entidade, who.empresa, behaviour));
        if (!held)
            hidden << rule.column;
    }
    return hidden;
}

// Any active session may open any provider: module and provider are not looked at. What limits the
// reading is the result, with its hidden columns and its read grant for this user and company.
SessionUser ServerAccess::admitOpen(const Caller &caller, const QString &, const QString &)
{
    const Admitted who = requireSession(caller);
    return locked(core_, [&] { return SessionUser{who.entidade, who.empresa, hiddenColumns(who), reads_.grant(who.entidade, who.empresa)}; });
}

// Refuses by throwing and returns nothing. Every row of the rights table that applies must be
// satisfied, so a column row adds its demand to that of the table's general row.
void ServerAccess::admitApply(const Caller &caller, const ApplyRequest &request)
{
    const Admitted who = requireSession(caller);
    // Rules go by table, so two providers writing the same table meet the same rows.
    const QString table = core_.tableOfProvider(request.module, request.provider);
    // No grant lifts this one: an insert or update that merely carries the column is refused, even
    // with an unchanged value. It needs no database, so it runs before the lock.
    for (const ProtectedColumn &p : protectedColumns()) {
        if (!same(p.table, table))
            continue;
        for (const DeltaRow &d : request.delta)
            for (const auto &[name, value] : d.values)
                if (same(name, p.column) && d.action != DeltaAction::Delete)
                    throw Forbidden(QStringLiteral("A coluna %1 só é gravada no servidor.").arg(p.column));
    }
    locked(core_, [&] {
        // Set only by a row that applies to this request. A table with nothing but column rows
        // counts as unlisted when none of those columns is written.
        bool listed = false;
        const std::vector<const RightRule *> all = rows();
        // A table's own rows decide over the mark of a table no window wrote yet.
        bool ownRows = false;
        // If the rights table marks a table Unwritten and addRows gives it an AnySession row, this
        // becomes true, the mark is skipped and the write is admitted. Otherwise the mark would
        // refuse it.
        for (const RightRule *row : all)
            ownRows = ownRows || (row->target == RightRule::Target::Table && same(row->name, table) && row->need != RightRule::Need::Unwritten);
        for (const RightRule *row : all) {
            const RightRule &rule = *row;
            if (rule.target != RightRule::Target::Table || !same(rule.name, table) || (ownRows && rule.need == RightRule::Need::Unwritten))
                continue;
            // A row with a column asks its right only of requests that write that column; other
            // edits of the table pass it by.
            if (!rule.column.isEmpty() && !writesColumn(request, rule.column, rule.freeOnInsert))
                continue;
            listed = true;
            // Not a return: a later row may still ask a grant for one of the columns.
            if (rule.need == RightRule::Need::AnySession)
                continue;
            // Never, ReadOnly, OwnUser and an Unwritten mark standing alone end here: for a table
            // they all mean that no client writes it.
            if (rule.need != RightRule::Need::Grant)
                throw Forbidden(QStringLiteral("A tabela %1 não é alterada pelo cliente.").arg(table));
            if (!holdsAny(who, rule.anyOf))
                throw Forbidden(NoRight);
        }
        if (!listed)
            refuseUnlisted(QStringLiteral("a tabela %1").arg(table));
    });
}

// A pre-login command returns at once. Any other needs a session, then passes the special cases of
// select_menu and verificar_senha_entidade, then the rights rows. The result carries the read
// limits for the command's own selects.
SessionUser ServerAccess::admitCommand(const Caller &caller, const QString &module, const QDomElement &command)
{
    // Before login nothing restricted may be read at all.
    if (preLoginCommand(module, command)) {
        // Nobody is logged in, so every restricted column is hidden and the read grant is asked
        // for user 0 in company 0.
        SessionUser none;
        for (const RestrictedColumnRule &rule : restrictedColumns())
            none.hiddenColumns << rule.column;
        none.reads = locked(core_, [&] { return reads_.grant(0, 0); });
        return none;
    }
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
            // A missing or unreadable user number is refused like another user's.
            if (!okEntidade || entidade != who.entidade)
                throw Forbidden(NoRight);
            const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade_Empresa WHERE ID_Empresa = ? "
                                                         "AND ID_Entidade = ? AND Acesso_Permitido = 'S'"),
                                          {}, {Value(empresa), Value(entidade)});
            // A company the user may not enter, or one that is no number, is not refused here: the
            // session just keeps the company it had.
            if (okEmpresa && !r.rows.empty() && r.rows[0][0].toInt() > 0) {
                // setCompany uses nothing of the session but its token hash, so the other fields
                // may stay unset.
                sessions::Session s;
                s.tokenHash = who.tokenHash;
                sessions::setCompany(db, s, empresa);
            }
            // Leaves only the lambda: select_menu needs no row in the rights table. The result
            // below is built from who, which still has the company from before the change.
            return;
        }
        // A password is checked only for the user at the keyboard: the login asked is his own.
        if (module == Geral && name == QLatin1String("verificar_senha_entidade")) {
            const QString login = command.firstChildElement(QStringLiteral("login")).text().trimmed();
            // Blanks and case are set aside on both sides: a stored "Ana " matches a typed "ana".
            // After this check the command still needs its row below.
            const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade WHERE ID_Entidade = ? "
                                                         "AND UPPER(TRIM(Login_Entidade)) = ?"),
                                          {}, {Value(who.entidade), Value(login.toUpper())});
            if (login.isEmpty() || r.rows.empty() || r.rows[0][0].toInt() == 0)
                throw Forbidden(NoRight);
        }
        bool listed = false;
        for (const RightRule *row : rows()) {
            const RightRule &rule = *row;
            // Module and command are compared with case here, unlike table names.
            if (rule.target != RightRule::Target::Command || rule.module != module || rule.name != name)
                continue;
            // Every matching row is gone through, so a refusal in one outweighs a pass in another.
            listed = true;
            switch (rule.need) {
            case RightRule::Need::Never:
            case RightRule::Need::Unwritten:
                throw Forbidden(NoRight);
            case RightRule::Need::ReadOnly:
            case RightRule::Need::AnySession:
                break;
            // The user may act on himself without a grant, and on others with one. For user 12, a
            // child holding 12 passes; 13, "x" or no child at all needs a right of anyOf.
            case RightRule::Need::OwnUser: {
                bool ok = false;
                // "a|b": the first of the children the command carries.
                QDomElement filho;
                // The search stops at the first child present, even an empty one. If none is
                // present, filho ends null, its text is empty and the conversion leaves ok false.
                for (const QString &nome : rule.child.split(QLatin1Char('|')))
                    if (filho = command.firstChildElement(nome); !filho.isNull())
                        break;
                const qint64 id = filho.text().trimmed().toLongLong(&ok);
                if ((!ok || id != who.entidade) && !holdsAny(who, rule.anyOf))
                    throw Forbidden(NoRight);
                break;
            }
            case RightRule::Need::Grant:
                if (!holdsAny(who, rule.anyOf))
                    throw Forbidden(NoRight);
                break;
            }
        }
        // A command the server does not serve changes nothing: its handler-less refusal names it.
        if (!listed && core_.commands().find(module, name))
            refuseUnlisted(QStringLiteral("o comando %1/%2").arg(module, name));
    });
    // The lock was released after the checks, so it is taken again for the queries behind the
    // hidden columns and the grant.
    return locked(core_, [&] { return SessionUser{who.entidade, who.empresa, hiddenColumns(who), reads_.grant(who.entidade, who.empresa)}; });
}

// Called with the reply already made. It changes nothing in it, and only counts a refused password
// and delays the answer.
void ServerAccess::commandDone(const Caller &caller, const QString &module, const QDomElement &command, const QString &reply)
{
    if (module != Geral)
        return;
    const QString name = command.tagName();
    QString login;
    if (name == QLatin1String("verificar_acesso")) {
        // An empty reply is how verificar_acesso refuses; one with any text is taken as an
        // accepted login.
        if (!reply.trimmed().isEmpty())
            return;
        login = command.firstChildElement(QStringLiteral("login")).text().trimmed();
        // The client re-reads the access data with empty texts at its first login: no attempt.
        if (login.isEmpty() && command.firstChildElement(QStringLiteral("senha")).text().trimmed().isEmpty())
            return;
    } else if (name == QLatin1String("verificar_senha_entidade")) {
        // A wrong password asked of the confirmation dialogs counts as a refused login.
        if (!reply.contains(QLatin1String("<senha_confere>N</senha_confere>")))
            return;
        // This login has passed the check in admitCommand, so the failure is counted against the
        // session's own user.
        login = command.firstChildElement(QStringLiteral("login")).text().trimmed();
    } else {
        return;
    }
    // Failures are counted by login and address together with the time; the throttle answers with
    // the delay this one has earned, zero for none.
    const std::chrono::milliseconds delay = throttle_.failed(login, caller.address, QDateTime::currentDateTimeUtc());
    // Never the typed password: only who tried, from where.
    qInfo().noquote() << QStringLiteral("Senha recusada: \"%1\" de %2.").arg(clientTextForLog(login), caller.address);
    if (delay.count() > 0) {
        // A wait function that is set takes the delay itself, in this thread; without one the
        // delay is handed to the transport.
        if (wait)
            wait(delay);
        else
            delayReply(delay); // the transport sends the refusal later, its worker free meanwhile
    }
}

// The row is marked ended before the core is told, so whoever reacts to sessionEnded finds the
// session already invalid. The core gets the hash, not the token.
void ServerAccess::endSession(const Caller &caller)
{
    if (caller.credential.isEmpty())
        return;
    locked(core_, [&] { sessions::end(core_.database(), caller.credential); });
    core_.sessionEnded(sessions::tokenHash(caller.credential));
}

// Tells whether the current request may touch a row of the given company. Its own company always
// passes; another one needs a cross-company rule and, unless that rule says otherwise, the
// target's rights held there too.
bool ServerAccess::admitsInCompany(bool command, const QString &module, const QString &name, qint64 empresa)
{
    const RequestSession &session = requestSession();
    if (!session.entidade)
        return true; // the server's own call
    if (empresa == session.empresa)
        return true;
    const RightRule::Target target = command ? RightRule::Target::Command : RightRule::Target::Table;
    // The module counts for commands only; the company rule for tables passes an empty one.
    const auto rule = std::find_if(crossCompanyRules().begin(), crossCompanyRules().end(), [&](const CrossCompanyRule &r) {
        return r.target == target && same(r.name, name) && (!command || r.module == module);
    });
    if (rule == crossCompanyRules().end())
        return false;
    // Here the rights already checked in the session's own company are enough.
    if (rule->ownRightsSuffice)
        return true;
    // The rights the target asks in the session's company, held in that company as well.
    const Admitted there{session.entidade, empresa, session.sessao};
    return locked(core_, [&] {
        // Stays false when the target has no Grant row for the whole table or command, and the
        // other company is then refused. Rows for single columns are left out, as the call does
        // not say which columns are written.
        bool listed = false;
        for (const RightRule *row : rows()) {
            if (row->target != target || !same(row->name, name) || (command && row->module != module) || !row->column.isEmpty()
                || row->need != RightRule::Need::Grant)
                continue;
            listed = true;
            // Each of these rows must be held in the other company; holding one of them is not
            // enough.
            if (!holdsAny(there, row->anyOf))
                return false;
        }
        return listed;
    });
}

// Connects the access control, the company rule and the secret columns to the core, which takes
// ownership of the first two.
void installAccessControl(ServerCore &core)
{
    // What a session holds is kept until the rights, the companies or their pairs change.
    watchDatabaseChanges({QStringLiteral("CA_Modulo_Menu_Entidade"), QStringLiteral("CA_Entidade_Comportamento"),
                          QStringLiteral("CA_Entidade_Empresa"), QStringLiteral("CA_Menu"), QStringLiteral("PG_Empresa"),
                          QStringLiteral("PG_Parametro")});
    auto access = std::make_unique<ServerAccess>(core);
    // Taken before the move, which empties access. The company rule keeps this pointer, so it must
    // not be used after the access control is gone.
    ServerAccess *const guard = access.get();
    core.setAccessControl(std::move(access));
    ServerCore::CompanyRule companies{QString::fromLatin1(CompanyColumn),
                                      [guard](Database &, const QString &table, qint64 empresa) {
                                          return guard->admitsInCompany(false, QString(), table, empresa);
                                      },
                                      {}};
    for (const CompanyParent &p : companyParents())
        companies.parents.push_back({QString(), p.table, p.columns, p.parent, p.parentColumns, false});
    core.setCompanyRule(std::move(companies));
    for (const SecretColumnRule &secret : secretColumns())
        core.serverOnly().addReadableSecret(secret.table, secret.column, secret.dedicatedReads);
}

} // namespace vx::server

namespace vx::server {

namespace {

// Every table and view of the schema a client select may name, the warehouse's as
// "Vandrelux_DW.<name>".
QStringList readableTables(ServerCore &core)
{
    // Takes the name after CREATE TABLE or CREATE VIEW. "CREATE VIEW IF NOT EXISTS dw.Vendas"
    // gives "dw.Vendas", which the lines below turn into "Vandrelux_DW.Vendas".
    static const QRegularExpression created(QStringLiteral("CREATE\\s+(?:TABLE|VIEW)\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([A-Za-z0-9_.]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const SchemaFile &file : schemaFiles())
        for (auto it = created.globalMatch(file.text); it.hasNext();) {
            QString table = it.next().captured(1);
            if (table.contains(QLatin1Char('.')))
                table = QStringLiteral("Vandrelux_DW.") + table.section(QLatin1Char('.'), -1);
            if (!core.serverOnly().isServerOnlyTable(table))
                out << table;
        }
    out.removeDuplicates();
    return out;
}

} // namespace

// Goes through three lists: tables against the table rows, registered commands against the command
// rows, and readable tables and views against the read rules.
QStringList unguardedTargets(ServerCore &core)
{
    // Any row counts as listed, also a refusing one or one for a single column. Only the fixed
    // table is searched: rows given through addRows do not count.
    auto listed = [](RightRule::Target target, const QString &module, const QString &name) {
        for (const RightRule &rule : rightsTable())
            if (rule.target == target && same(rule.name, name) && (target == RightRule::Target::Table || rule.module == module))
                return true;
        return false;
    };
    QStringList out;
    // Every table of the schema is served by its "dsp" provider (mapped providers write one of them).
    static const QRegularExpression created(QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([A-Za-z0-9_.]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const SchemaFile &file : schemaFiles())
        for (auto it = created.globalMatch(file.text); it.hasNext();) {
            const QString table = it.next().captured(1);
            // A dotted name belongs to the warehouse, which is checked for reading only, further
            // down.
            if (table.contains(QLatin1Char('.')) || core.serverOnly().isServerOnlyTable(table))
                continue;
            if (!listed(RightRule::Target::Table, QString(), table))
                out << QStringLiteral("table %1").arg(table);
        }
    for (const QString &command : core.commands().names()) {
        // "M/c" is split at the first slash into module "M" and command "c".
        const QString module = command.section(QLatin1Char('/'), 0, 0);
        if (!listed(RightRule::Target::Command, module, command.section(QLatin1Char('/'), 1)))
            out << QStringLiteral("command %1").arg(command);
    }
    for (const QString &table : readableTables(core))
        if (std::none_of(readRules().begin(), readRules().end(), [&](const ReadRule &r) { return same(r.table, table); }))
            out << QStringLiteral("read %1").arg(table);
    out.removeDuplicates();
    return out;
}

// Takes the core's mutex itself, because tableColumns below goes to the database.
std::vector<std::pair<QString, QString>> readRuleList(ServerCore &core)
{
    // The parts of one right are joined by "and", the alternatives by a comma: {X with orBelow,
    // behaviour 7} and {Y} read "any item of X and behaviour 7, menu Y".
    auto rights = [](const std::vector<Right> &anyOf) {
        QStringList out;
        for (const Right &r : anyOf) {
            QString one = r.menu.isEmpty() ? QString() : (r.orBelow ? QStringLiteral("any item of %1") : QStringLiteral("menu %1")).arg(r.menu);
            if (r.behaviour)
                one += (one.isEmpty() ? QString() : QStringLiteral(" and ")) + QStringLiteral("behaviour %1").arg(r.behaviour);
            out << one;
        }
        return out.join(QStringLiteral(", "));
    };
    std::vector<std::pair<QString, QString>> out;
    std::lock_guard lock(core.mutex());
    for (const QString &table : readableTables(core)) {
        const auto rule = std::find_if(readRules().begin(), readRules().end(), [&](const ReadRule &r) { return same(r.table, table); });
        if (rule == readRules().end()) {
            out.emplace_back(table, QStringLiteral("no read rule"));
            continue;
        }
        QString text;
        switch (rule->need) {
        case RightRule::Need::AnySession: text = QStringLiteral("every session"); break;
        case RightRule::Need::Never: text = QStringLiteral("no client"); break;
        case RightRule::Need::OwnUser:
            text = rights(rule->anyOf) + QStringLiteral("; every other session the rows where ") + rule->ownRows;
            break;
        default: text = rights(rule->anyOf); break;
        }
        // Reads open to every session or closed to every client have no company clause.
        if (rule->need == RightRule::Need::Grant || rule->need == RightRule::Need::OwnUser) {
            // The clause depends on the actual columns: only a table with ID_Empresa is limited by
            // company, be it the table itself or the companyTable its rows are tied to.
            bool company = false;
            for (const TableColumn &c : core.database().tableColumns(rule->companyTable.isEmpty() ? table : rule->companyTable))
                company = company || same(c.name, QStringLiteral("ID_Empresa"));
            if (company && rule->companyTable.isEmpty())
                text += QStringLiteral("; rows of the companies the user may enter");
            else if (company)
                text += QStringLiteral("; rows whose %1 row (by %2) is of no company but those the user may enter")
                            .arg(rule->companyTable, rule->companyKey.join(QStringLiteral(", ")));
            // partners is a set of flags, so one rule may collect several of these clauses.
            if (rule->partners & ReadRule::PairedWithSession)
                text += QStringLiteral(", and of the companies whose ID_Empresa_51 is the session's company");
            if (rule->partners & ReadRule::SessionPair)
                text += QStringLiteral(", and of the session company's ID_Empresa_51");
            if (rule->partners & ReadRule::StockCompany)
                text += QStringLiteral(", and for the fiscal companies 95, 97, 98 and 99 of the companies 5, 3, 2 and 1");
        }
        for (const QString &whole : rule->wholeReads)
            text += QStringLiteral("; whole for every session: \"%1\"").arg(whole);
        out.emplace_back(table, text);
    }
    return out;
}

// Does nothing when the core has no ServerAccess installed.
void admitForAnySession(ServerCore &core, const QStringList &tables, const QStringList &moduleCommands)
{
    auto *access = dynamic_cast<ServerAccess *>(core.accessControl());
    if (!access)
        return;
    std::vector<RightRule> rows;
    std::vector<ReadRule> reads;
    // Each table needs two entries, one in the rights rows for writing and a read rule for
    // selects.
    for (const QString &table : tables) {
        rows.push_back({RightRule::Target::Table, QString(), table, RightRule::Need::AnySession, {}, QString()});
        reads.push_back({table, RightRule::Need::AnySession, {}, {}, {}, {}, 0, {}});
    }
    access->addReadRules(std::move(reads));
    for (const QString &command : moduleCommands)
        rows.push_back({RightRule::Target::Command, command.section(QLatin1Char('/'), 0, 0), command.section(QLatin1Char('/'), 1),
                        RightRule::Need::AnySession, {}, QString()});
    access->addRows(std::move(rows));
}

} // namespace vx::server
