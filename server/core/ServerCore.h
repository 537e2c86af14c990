#pragma once
// The stand-in application server without its transport: providers (open, apply),
// server methods carrying XML commands, and the schema. The HTTP server and the
// in-process connection both call it; each entry point runs on a database connection of
// its own for its whole duration (ConnectionPool).

#include "platform/connection/Wire.h"
#include "server/core/CommandContext.h"
#include "server/core/ConnectionPool.h"
#include "server/core/Database.h"
#include "server/core/References.h"
#include "server/core/ServerOnlyData.h"

#include <QDomDocument>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace vx::server {

class AccessControl;
struct Caller;

// A refusal the client must see with its text (bad provider, refused SQL, ...).
class ServerError : public std::runtime_error {
public:
    explicit ServerError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

using CommandHandler = std::function<QString(CommandContext &)>;

class CommandRegistry {
public:
    void add(const QString &module, const QString &command, CommandHandler handler);
    // A command whose reply may be large: its handler hands it out in pieces as it reads
    // (CommandContext::writeReply), and a client's request of it is answered as they come.
    void addWritten(const QString &module, const QString &command, CommandHandler handler);
    const CommandHandler *find(const QString &module, const QString &command) const;
    bool writesAsItGoes(const QString &module, const QString &command) const;
    // Every "module/command" served, sorted.
    QStringList names() const;

private:
    QHash<QString, CommandHandler> handlers_; // "module/command"
    QSet<QString> written_;
};

class ServerCore {
    struct PreparedSelect;

public:
    explicit ServerCore(std::unique_ptr<Database> db);
    ~ServerCore();

    // The calling thread's connection (see mutex()).
    Database &database() { return pool_.current(); }
    CommandRegistry &commands() { return commands_; }
    // The tables and secret columns the command modules keep from the client.
    ServerOnlyData &serverOnly() { return serverOnly_; }
    const ServerOnlyData &serverOnly() const { return serverOnly_; }
    // Holding it gives the calling thread a database connection of its own, which database()
    // then answers; nested holds share it.
    ConnectionPool &mutex() { return pool_; }

    // How many database connections may serve requests at the same time.
    void setConnectionLimit(int connections)
    {
        pool_.setLimit(connections);
        connectionLimit_ = std::max(1, connections);
    }
    // Every statement stops with a refusal once it has run this long.
    void setStatementTimeLimit(std::chrono::milliseconds limit) { pool_.setStatementTimeLimit(limit); }
    // How many client requests one session may have running at once; the next is refused at
    // once, so one user's runaway selects leave database connections for the others.
    void setSessionRequestLimit(int requests) { sessionRequestLimit_ = std::max(1, requests); }
    // How many client requests one user may have running at once, all his sessions together
    // (0: half the database connections); the next is refused at once, so that a user logged in
    // on many workstations leaves database connections for the other users.
    void setUserRequestLimit(int requests) { userRequestLimit_ = std::max(0, requests); }
    int userRequestLimit() const;

    // Creates or brings up to date the schema (server/schema/*.sql, in name order).
    void ensureSchema();
    // Runs a script in the schema files' portable DDL (tests use it for fixtures).
    void applyDdl(const QString &ddl);

    QStringList modules() const;
    // Maps a provider whose name is not "dsp" + table to its table.
    void mapProvider(const QString &provider, const QString &table);
    // A provider that only reads (a print's composed select over its table): its applies are
    // refused whatever the session's rights on the table.
    void mapReadOnlyProvider(const QString &provider, const QString &table);
    // Work an apply does before it deletes a row of the table, in that row's own step; throwing
    // DatabaseError refuses the delete. The rule gets the row as the client read it. (The rows
    // that go with a deleted row are the schema's cascading references, not a rule.)
    using DeleteRule = std::function<void(Database &, const DeltaRow &)>;
    void addDeleteRule(const QString &table, DeleteRule rule);
    // The references the schema files (and the scripts applyDdl ran) declare: an apply's
    // delete or update, and CommandContext::deleteRows, go through it.
    const ReferenceGuard &references() const { return references_; }
    // A check an apply runs on each row of the table (insert, update and delete alike) before
    // it writes it: throwing DatabaseError refuses that row with the error's text, as the
    // database's own refusal would. Checks of a table run in the order added.
    using RowCheck = std::function<void(Database &, const DeltaRow &)>;
    void addRowCheck(const QString &table, RowCheck check);
    // Work an apply does on each row of the table before its checks, which may change the values
    // the row writes (a line number another workstation took meanwhile gives way to the next
    // free one); the stored row goes back to the client in `refreshed`.
    using RowFix = std::function<void(Database &, DeltaRow &)>;
    void addRowFix(const QString &table, RowFix fix);
    // Which company a row belongs to: a client's apply writes only rows of its session's company
    // (an insert's and an update's new value of the column, the stored row of an update and a
    // delete; "Registro não encontrado nesta empresa." otherwise). A row of a table without the
    // column that goes with a row of a table with it (a cascading reference, or one of
    // `parents`) belongs to that row's company. `otherCompany` answers whether the session may still write a row of `table`
    // of another company (a table whose rows belong to other companies by design); the server's
    // own calls write any company's rows.
    struct CompanyRule {
        QString column;
        std::function<bool(Database &, const QString &table, qint64 empresa)> otherCompany;
        // Tables without the column whose rows belong to a row of another table by a reference
        // that does not cascade (a third party's addresses, an invoice's note).
        std::vector<DeclaredReference> parents;
    };
    void setCompanyRule(CompanyRule rule) { companyRule_ = std::move(rule); }
    const CompanyRule &companyRule() const { return companyRule_; }

    // hidden: restricted columns the caller may not read, masked and refused in expressions as
    // secret columns are. reads: the tables and rows the caller may read (null: all of them).
    OpenResult open(const QString &module, const QString &provider, const QString &sql,
                    const Params &params, const QStringList &hidden = {}, const ReadGrant *reads = nullptr);
    ApplyResult apply(const ApplyRequest &request);
    // session: the sender's, whose user and company the handler acts for (none: the server's own call).
    // writer: takes the pieces of a reply written as it is made; what is returned is the rest.
    QString executeMethod(const QString &method, const QString &input, const SessionUser &session = {},
                          const std::function<void(const QString &piece)> &writer = {});

    // The same three as a client's requests: the access control admits each before it runs
    // (server/core/Access.h); without one installed every client request is refused.
    OpenResult open(const Caller &caller, const QString &module, const QString &provider, const QString &sql,
                    const Params &params);
    ApplyResult apply(const Caller &caller, const ApplyRequest &request);
    QString executeMethod(const Caller &caller, const QString &method, const QString &input);
    void endSession(const Caller &caller);
    // What a module keeps for a session is dropped when it logs out: the access control calls
    // sessionEnded with the session's id (RequestSession::sessao) once the session has ended.
    // Handlers are added while setting up; sessions that end otherwise (idle, a password change)
    // the module sweeps itself.
    void addSessionEndHandler(std::function<void(const QString &sessao)> handler);
    void sessionEnded(const QString &sessao);
    void setAccessControl(std::unique_ptr<AccessControl> access);
    AccessControl *accessControl() { return access_.get(); }

    // The table a provider reads and writes; throws ServerError when there is none.
    QString tableOfProvider(const QString &module, const QString &provider);

    // An open's reply handed out in pieces while its rows are read, so that the server never
    // holds a large reply whole: the statement, its database connection and the request's turn
    // stay with it until it goes (on the thread that asked for it).
    class OpenReply {
    public:
        ~OpenReply();
        OpenReply(const OpenReply &) = delete;
        OpenReply &operator=(const OpenReply &) = delete;
        // The next piece of the reply's JSON, about the size asked for (the first holds the field
        // list and the rows that typed the computed columns); empty after the last. A failure in
        // the first piece is thrown (ServerError); after it, the reply ends with its text.
        QByteArray next();
        bool finished() const { return finished_; }
        // The most bytes of the reply held at once: rows read and not yet handed out.
        qsizetype peakBuffered() const { return peak_; }

    private:
        friend class ServerCore;
        OpenReply() = default;
        void release();

        ServerCore *core_ = nullptr;
        std::vector<std::shared_ptr<void>> holds_; // the connection, the turn: let go last to first
        std::unique_ptr<PreparedSelect> select_;
        std::unique_ptr<RowCursor> cursor_;
        std::vector<FieldDef> fields_;
        qsizetype pieceBytes_ = 0, peak_ = 0;
        bool first_ = true, more_ = true, finished_ = false, anyRow_ = false;
    };
    static constexpr qsizetype ReplyPieceBytes = 64 * 1024;
    // The same as open(), as pieces of its reply; holds: what the reply keeps until it goes.
    std::unique_ptr<OpenReply> openReply(const QString &module, const QString &provider, const QString &sql, const Params &params,
                                         const QStringList &hidden = {}, const ReadGrant *reads = nullptr,
                                         std::vector<std::shared_ptr<void>> holds = {}, qsizetype pieceBytes = ReplyPieceBytes);
    // A client's open, admitted by the access control, as pieces of its reply.
    std::unique_ptr<OpenReply> openReply(const Caller &caller, const QString &module, const QString &provider, const QString &sql,
                                         const Params &params, qsizetype pieceBytes = ReplyPieceBytes);

    // A client's command whose reply is written as it is made (CommandRegistry::addWritten),
    // admitted by the access control before anything is sent: run() hands out the JSON of the
    // method's answer in pieces ({"result":"…"}; a failure after the first piece ends it with
    // ,"error":"text"}). The request's turns last until it goes.
    class MethodReply {
    public:
        ~MethodReply();
        MethodReply(const MethodReply &) = delete;
        MethodReply &operator=(const MethodReply &) = delete;
        // Runs the command; write takes each piece and answers false when the client is gone,
        // which stops the command. False when it stopped so.
        bool run(const std::function<bool(const QByteArray &piece)> &write);

    private:
        friend class ServerCore;
        MethodReply() = default;
        ServerCore *core_ = nullptr;
        std::vector<std::shared_ptr<void>> holds_;
        std::shared_ptr<Caller> caller_;
        QString method_, input_;
        QDomDocument request_; // input_ as parsed when admitted
        SessionUser session_;
    };
    // Null when the command answers whole (executeMethod).
    std::unique_ptr<MethodReply> methodReply(const Caller &caller, const QString &method, const QString &input);

    // Runs one read-only client select (checked and translated) for command handlers.
    OpenResult select(const QString &clientSql, const Params &params = {}, const QStringList &hidden = {},
                      const ReadGrant *reads = nullptr);

    // Observers, used by the test harness to record traffic.
    std::function<void(const QString &method, const QString &input, const QString &reply)> onCommand;
    std::function<void(const ApplyRequest &, const ApplyResult &)> onApply;

private:
    std::unique_ptr<PreparedSelect> prepareSelect(const QString &clientSql, const Params &params, const QStringList &hidden,
                                                  const QString &ownTable, const ReadGrant *reads);
    // The wire form of rows read for a prepared select; typed: the field list earlier rows gave.
    void finishRows(const PreparedSelect &select, OpenResult &result, const std::vector<FieldDef> *typed);
    QString providerTable(const QString &module, const QString &provider);
    // Refuses a select that reads what no client may, or what the caller may not (reads);
    // answers which result columns to mask, in plan the rows each table may show and, given the
    // provider's table, which columns are that table's own as stored.
    struct ReadShape {
        std::vector<bool> masked;
        std::vector<bool> fromTable;
    };
    ReadShape guardRead(const QString &clientSql, const QStringList &hidden, const QString &ownTable,
                        const ReadGrant *reads, ReadPlan &plan);
    // select(), marking the fields read from ownTable as stored (FieldDef::fromTable).
    OpenResult read(const QString &clientSql, const Params &params, const QStringList &hidden, const QString &ownTable,
                    const ReadGrant *reads);
    void requireModule(const QString &module) const;

    AccessControl &access();
    class RequestTurn; // one running request of a session or a user, counted while it lives
    friend class RequestTurn;

    ConnectionPool pool_;
    std::unique_ptr<sql::Catalog> catalog_;
    std::unique_ptr<AccessControl> access_;
    CommandRegistry commands_;
    ServerOnlyData serverOnly_;
    QHash<QString, QString> providerTables_; // lower-case provider -> table; filled while setting up
    QSet<QString> readOnlyProviders_;         // lower-case providers whose applies are refused
    QHash<QString, DeleteRule> deleteRules_;  // lower-case table -> rule; filled while setting up
    ReferenceGuard references_;               // filled while setting up
    QHash<QString, std::vector<RowCheck>> rowChecks_; // lower-case table -> checks; filled while setting up
    QHash<QString, std::vector<RowFix>> rowFixes_;    // lower-case table -> fixes; filled while setting up
    CompanyRule companyRule_;                          // set while setting up
    std::vector<std::function<void(const QString &)>> sessionEndHandlers_; // filled while setting up
    std::mutex turnMutex_;
    QHash<QString, int> sessionRequests_; // credential -> requests running
    QHash<QString, int> userRequests_;    // user (ID_Entidade) -> requests running, all his sessions
    std::atomic<int> sessionRequestLimit_{4};
    std::atomic<int> userRequestLimit_{0};
    std::atomic<int> connectionLimit_{16};
};

// The module a server method serves: "Executar_SCE_COM" -> "SCE"; empty when none.
QString moduleOfMethod(const QString &method);

} // namespace vx::server
