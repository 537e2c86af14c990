#pragma once
// The kit every command handler is written with (docs/commands.md walks through one).
//
// A handler is `QString handler(CommandContext &ctx)`, registered in its module's file of
// server/commands. It reads its arguments through the context, reaches the database through
// the context, and answers with the context's reply builder:
//
//     QString atualizarAlgo(CommandContext &ctx)
//     {
//         const qint64 id = ctx.whole("id_algo");          // refuses by itself when bad
//         ctx.transaction([&] {
//             if (ctx.execute("UPDATE PG_Algo SET Situacao = ? WHERE ID_Algo = ?", {Value("B"), Value(id)}) == 0)
//                 ctx.refuse(QStringLiteral("Algo %1 não encontrado.").arg(id));
//         });
//         return ctx.acknowledged();                       // <atualizar_algo><ok>S</ok></atualizar_algo>
//     }
//
// Who: `ctx.user()` and `ctx.company()` are the session's user and company, and
// `ctx.holds(behaviour)` whether that user holds the behaviour there. A command that stamps a
// user (a responsible, a sender) stamps `ctx.actingUser("id_resp")`: the session's user,
// whatever the request names; only a call of the server itself (no session: its own jobs and
// the command table tests) takes the user the request names.
//
// Refusals: `ctx.refuse(text)` (and every argument reader given a missing or malformed
// value) throws `CommandRefusal`; the dispatcher answers
// <command><mensagem_rejeicao>text</mensagem_rejeicao></command>. Inside `transaction` the
// refusal first undoes the transaction.
//
// SQL: handlers write the backend's SQL that both SQLite and PostgreSQL take (plain
// SELECT/INSERT/UPDATE/DELETE, COALESCE, COUNT, joins; names unquoted) with "?" (or ":name")
// parameters for every value; no value is ever spliced into the text. `select` (the client's
// dialect, checked as read-only) is only for commands that carry the client's SQL.

#include "server/core/Database.h"
#include "server/core/ReadGrant.h"

#include "platform/format/Decimal.h"

#include <QDateTime>
#include <QDomElement>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vx::server {

class ServerCore;

// Thrown by a handler to refuse its command with a text the client shows.
class CommandRefusal : public std::runtime_error {
public:
    explicit CommandRefusal(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// The one builder of reply texts: <root>…</root> with no declaration and no white space,
// texts escaped. Elements are added in order; `open` starts a nested element that `close`
// ends; `text()` closes whatever is still open.
class Reply {
public:
    explicit Reply(const QString &root);

    Reply &add(const QString &name, const QString &text); // <name>text</name>, also when empty
    Reply &add(const QString &name, qint64 number);
    Reply &add(const QString &name, const char *text) { return add(name, QString::fromUtf8(text)); }
    Reply &yesNo(const QString &name, bool yes);           // "S" / "N"
    // A column value as the client reads it (ReplyXml.h: replyText).
    Reply &add(const QString &name, const Value &value, const FieldDef &field);
    // One <item> per row, one child per column (docs/protocol.md, generic selects).
    Reply &items(const OpenResult &rows);
    // <element> holding one child per column of the row, named by the column in lower case.
    Reply &row(const QString &element, const OpenResult &result, const Row &row);
    Reply &open(const QString &name);
    Reply &close();

    QString text() const;
    operator QString() const { return text(); }
    // The text written so far, handed out: the elements still open stay open, and text() then
    // gives what follows with their closings.
    QString take() { return std::exchange(out_, QString()); }
    qsizetype pendingSize() const { return out_.size(); }

private:
    QString out_;
    std::vector<QString> open_;
};

// <command><mensagem_rejeicao>message</mensagem_rejeicao></command> ("erro" when the command
// has no name).
QString rejection(const QString &command, const QString &message);
// <command><ok>S</ok></command>.
QString acknowledged(const QString &command);
// The server's clock as the database reads it (GetDate()); throws DatabaseError when unreadable.
QDateTime databaseNow(Database &db);

// The session a client's command arrives with (server/core/Access.h admits it).
struct SessionUser {
    qint64 entidade = 0; // 0: no session (a pre-login command, or a call of the server itself)
    qint64 empresa = 0;  // the company chosen with "select_menu"; 0 before
    QStringList hiddenColumns; // restricted columns this user may not read (masked, never used)
    std::shared_ptr<const ReadGrant> reads; // the tables and rows its selects read; null: the server's own call
};

// Whether the user holds the behaviour in the company (a granted row with access allowed);
// empresa 0: in any company.
bool holdsBehaviour(Database &db, qint64 entidade, qint64 empresa, qint64 behaviour);
// Whether the user holds the menu item's grant in the company.
bool holdsMenu(Database &db, qint64 entidade, qint64 empresa, const QString &menu);

class CommandContext {
public:
    CommandContext(ServerCore &core, Database &db, const QString &module, const QDomElement &root);

    const QString &module() const { return module_; }   // "Geral", "SCE", ...
    const QString &command() const { return command_; } // the root element's name
    QDomElement &root() { return root_; }
    Database &db() { return *db_; }
    // The same statement's rows as they are read (Database::cursor).
    std::unique_ptr<RowCursor> cursor(const QString &sql, const std::vector<Value> &args = {});

    // ---- A reply written as it is made (CommandRegistry::addWritten): the transport hands each
    // piece to the client while the handler goes on; what the handler returns is the rest.
    void setReplyWriter(std::function<void(const QString &piece)> writer) { writer_ = std::move(writer); }
    // Hands the reply's text so far to the writer once it holds a piece's worth (about 64 kB);
    // without a writer the reply keeps it, so the whole reply is the same text.
    void writeReply(Reply &reply);
    // The same for a reply the handler writes as text: what is handed out leaves `text`.
    void writeReply(QString &text);
    bool replyWritten() const { return written_; }

    // ---- Who sends it (see the top of this file).

    void setSession(const SessionUser &session) { session_ = session; }
    bool hasSession() const { return session_.entidade != 0; }
    qint64 user() const { return session_.entidade; }
    qint64 company() const { return session_.empresa; }
    // The user the command acts for: the session's; without a session, the whole number the
    // request carries in `child` (refused when bad). holds() then asks about that user.
    qint64 actingUser(const QString &child);
    // Whether the acting user (the session's) holds the behaviour in the session's company, or
    // in `empresa` when the command acts on a row of another company (0: any company).
    bool holds(qint64 behaviour);
    bool holds(qint64 behaviour, qint64 empresa);

    // ---- The company a command acts in: the session's (docs/commands.md, "The company").

    // Whether the command may reach a row of `empresa`: one of the session's company; the
    // server's own calls reach every company's.
    bool inCompany(qint64 empresa) const { return !hasSession() || empresa == session_.empresa; }
    // A row without a company (NULL) is none of the session's.
    bool inCompany(const Value &empresa) const { return inCompany(empresa.isNull() ? qint64(0) : empresa.toInt()); }
    // Refuses with `notFound` ("Pedido de Venda 7 não encontrado nesta empresa.") unless the
    // row's company is the session's: another company's row is one the command does not find.
    void requireCompany(const Value &empresa, const QString &notFound) const;
    // The row of `table` whose `keyColumns` hold `keys`, reached only within the session's
    // company (the table's company column, ServerCore::companyRule): its `columns`, or a refusal
    // with `notFound` when there is no such row or it is another company's. Inside `transaction`
    // the row stays locked as queryLocking locks it.
    Row companyRow(const QString &table, const QStringList &keyColumns, const std::vector<Value> &keys,
                   const QStringList &columns, const QString &notFound);
    // The same as a guard alone: with a session, the row must be one of its company (else the
    // refusal, also for a missing row); the server's own calls are not checked. A handler that
    // answers a missing row its own way checks that first.
    void requireCompanyRow(const QString &table, const QStringList &keyColumns, const std::vector<Value> &keys, const QString &notFound);
    // The company the request names in `child`: the session's (taken when the child is absent;
    // another company refuses "A empresa N não é a empresa desta sessão."); without a session,
    // the child's whole number, refused when absent or bad.
    qint64 companyArg(const QString &child) const;
    // For a command whose rows belong to other companies by design (a cross-company rule of the
    // rights table): whether the session's user may act on a row of `empresa`, holding the
    // command's rights there too. Always in the session's own company and without a session.
    bool mayActIn(qint64 empresa);
    // Refuses "Você não tem Habilitação para acessar este Recurso do Sistema na empresa N!" unless mayActIn.
    void requireActIn(qint64 empresa);

    // ---- The company a read-only command reads: one whose rows of the table the session's
    // selects read (docs/rights.md, "Company rows"): the session's, one its user may enter, or
    // a partner the table's windows show. Another refuses "Empresa não permitida para este
    // usuário."; the server's own calls read every company.

    // The company the request names in `child` for a read of `table`; the session's when the
    // child is absent (no session: the child's whole number, refused when absent or bad).
    qint64 readCompany(const QString &child, const QString &table) const;
    bool readsCompany(const QString &table, qint64 empresa) const;
    // Those companies, for a read the request asks of every company; nullopt: every company
    // (the server's own calls).
    std::optional<QList<qint64>> companiesRead(const QString &table) const;
    // For a row the handler read itself (its ID_Empresa); a row without a company is read by all.
    void requireReadable(const QString &table, const Value &empresa) const;
    // The row of `table` whose `keyColumns` hold `keys` must be of a company the session reads;
    // a missing row is left to the handler.
    void requireReadableRow(const QString &table, const QStringList &keyColumns, const std::vector<Value> &keys);

    // ---- Arguments, by child element name. The refusal of a bad value is
    // "Valor inválido em \"name\": \"text\"." (the text trimmed).

    bool has(const QString &name) const;
    // The child's text as sent (empty when absent).
    QString text(const QString &name) const;
    // A whole number that must be there.
    qint64 whole(const QString &name) const;
    // A whole number that may be left out; present, it must be one.
    std::optional<qint64> optionalWhole(const QString &name) const;
    // For commands that answer "no" rather than refuse: nullopt when absent or not a number.
    std::optional<qint64> wholeIfValid(const QString &name) const;
    // "1,2,3": whole numbers separated by commas (empty pieces skipped).
    std::vector<qint64> wholeList(const QString &name) const;
    // "-1" (true) or "0" (false), the client's way of sending a yes/no.
    bool flag(const QString &name) const;
    // A file name, reduced to its base name (baseFileName); refused when none is left.
    QString fileName(const QString &name) const;
    // A date "dd/mm/yyyy" (optionally " hh:nn[:ss]") that may be left out; present, it must be one.
    std::optional<QDateTime> optionalDate(const QString &name) const;
    // A decimal in the workstation's form ("12,5"; a full stop is taken too).
    Decimal decimal(const QString &name) const;

    // Refuses the command with this text (throws CommandRefusal).
    [[noreturn]] void refuse(const QString &message) const;
    // Refuses the command naming the child whose value it cannot take.
    [[noreturn]] void refuseValue(const QString &name) const;

    // ---- Database, in the backend SQL both backends take (see the top of this file).

    OpenResult query(const QString &sql, const std::vector<Value> &args = {});
    OpenResult query(const QString &sql, const Params &named);
    // Inside `transaction`, the read of a read-modify-write (a balance, a status, a counter): the
    // rows it reads stay locked against other writers until the transaction ends, so two
    // commands never both start from the same value. No aggregates or DISTINCT.
    OpenResult queryLocking(const QString &sql, const std::vector<Value> &args = {});
    qint64 execute(const QString &sql, const std::vector<Value> &args = {});
    // The first column of the first row; null when there is no row.
    Value scalar(const QString &sql, const std::vector<Value> &args = {});
    Value scalar(const QString &sql, const Params &named);
    // Whether a "SELECT COUNT(*) …" counts more than zero.
    bool exists(const QString &sql, const std::vector<Value> &args = {});
    bool exists(const QString &sql, const Params &named);
    // Inserts a row into the table (any spelling of its name) and answers it as stored. A value
    // its column cannot hold (NUMERIC(p,s), VARCHAR(n)) refuses the command, naming the column.
    NamedValues insert(const QString &table, const QStringList &columns, const std::vector<Value> &values);
    // Sets the columns of the row with these key values, or inserts the row (keys, columns and
    // the insert-only columns) when there is none. True when a row was inserted.
    bool upsert(const QString &table, const QStringList &keyColumns, const std::vector<Value> &keys,
                const QStringList &columns, const std::vector<Value> &values, const QStringList &insertOnlyColumns = {},
                const std::vector<Value> &insertOnlyValues = {});
    // Deletes the rows of the table whose columns hold the values, as an apply's delete does:
    // the rows of its cascading references go with them, and a row a declared reference still
    // reaches refuses the command with the reference's text. Inside `transaction`.
    qint64 deleteRows(const QString &table, const QStringList &columns, const std::vector<Value> &values);
    // Runs slow work that needs no database (a password check) without holding the request's
    // database connection, so that other requests are served meanwhile. Never inside `transaction`.
    void withoutConnection(const std::function<void()> &work);
    // Runs work in one transaction: commits when it returns, rolls back and rethrows when it throws.
    void transaction(const std::function<void()> &work);
    // The database server's clock.
    QDateTime serverNow();

    // One read-only select in the client's dialect: only for commands that carry client SQL.
    // The session's hidden columns come back masked, as secrets do.
    OpenResult select(const QString &clientSql, const Params &params = {});

    // ---- Replies

    Reply reply() const { return Reply(command_); }
    QString acknowledged() const { return server::acknowledged(command_); }

private:
    // The values as the table's columns store them; refuses the command when one does not fit.
    std::vector<Value> fitted(const QString &table, const QStringList &columns, std::vector<Value> values);

    ServerCore &core_;
    Database *db_;
    QString module_;
    QString command_;
    QDomElement root_;
    SessionUser session_;
    qint64 acting_ = 0; // without a session: the user the request named
    int transactions_ = 0; // inside `transaction`
    std::function<void(const QString &)> writer_;
    bool written_ = false;
    static constexpr qsizetype ReplyPieceChars = 64 * 1024;
};

// A file, attachment or folder name a client sent, as the server stores it: its last path
// piece only (no separators, so no ".."), without control characters and leading dots or
// blanks; empty when nothing is left.
QString baseFileName(const QString &name);

// The text form of a date-time as the server stores and binds it: "yyyy-MM-dd hh:mm:ss".
Value dateTimeValue(const QDateTime &when);

// A whole-number column as read, 0 when null (or when the column is missing).
inline qint64 inteiroOuZero(const Value &v) { return v.isNull() ? 0 : v.toInt(); }
inline qint64 inteiroOuZero(const Value *v) { return v ? inteiroOuZero(*v) : 0; }
// A decimal column as read, 0 when null or not a number.
inline Decimal decimalOuZero(const Value &v)
{
    return v.isNull() ? Decimal() : Decimal::tryParse(v.toString().trimmed()).value_or(Decimal());
}

} // namespace vx::server
