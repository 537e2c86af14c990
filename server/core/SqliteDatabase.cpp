/*
 * Runs SQL on one SQLite connection, with a second database attached as Vandrelux_DW. Connections
 * made from one another share a lock, held for a single write or for a whole transaction, and a
 * progress handler stops statements that outlast the deadline of the outermost call. Values are
 * typed from the cached table columns; computed columns are typed from the rows read. A database
 * can also be turned into an image of bytes and opened as in-memory copies, which go back to a
 * pool when destroyed and are refilled when the next copy is wanted.
 */
#include "server/core/Database.h"

#include "server/core/FifoMutex.h"
#include "server/core/Interruption.h"
#include "server/core/ResultTyping.h"

#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

namespace vx::server {

namespace {

QString fromUtf8(const unsigned char *text, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(text), bytes);
}

// Why the progress handler stopped this thread's statement, and the limit then in force.
thread_local StopReason t_stopped = StopReason::None;
thread_local std::chrono::milliseconds t_limit{0};
// The last failure told on this thread, for a transaction it ended.
thread_local QString t_lastError;

// Gives ":memory:" when SQLite reports no file, whether by a null pointer or by an empty name.
QString databaseFile(sqlite3 *db)
{
    const char *file = sqlite3_db_filename(db, "main");
    return file && *file ? QString::fromUtf8(file) : QStringLiteral(":memory:");
}

// The failure of the last call on db, told so that the reader knows what went wrong: a full
// device or a database that cannot be written name the file, a stopped statement says why.
DatabaseError describedError(sqlite3 *db);

// The text is also kept for this thread because a failure that ended the transaction is told again
// later by transactionLost, when the connection may already hold the message of another call.
DatabaseError sqliteError(sqlite3 *db)
{
    DatabaseError e = describedError(db);
    t_lastError = e.message();
    return e;
}

DatabaseError describedError(sqlite3 *db)
{
    // Read before anything else is called on db, as a later call would replace the message.
    const QString text = QString::fromUtf8(sqlite3_errmsg(db));
    // The low byte is the primary result code, so an extended code lands in the same case as its
    // primary one.
    switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_INTERRUPT:
        // The progress handler ran on this same thread and left the reason and the limit in the
        // thread's variables.
        return DatabaseError(stopMessage(t_stopped, t_limit));
    case SQLITE_FULL: {
        // A system error number gives the device's own reason; zero means no system call failed,
        // so the cause told is the size limit.
        const int sys = sqlite3_system_errno(db);
        const QString cause = sys ? QString::fromLocal8Bit(std::strerror(sys)) : QStringLiteral("limite de tamanho do banco atingido");
        // The client is told the file's name; where it lives is for the server's log only.
        qWarning("Sem espaço para gravar no banco de dados \"%s\": %s.", qPrintable(databaseFile(db)), qPrintable(cause));
        return DatabaseError(QStringLiteral("Sem espaço para gravar no banco de dados \"%1\": %2 (%3).")
                                 .arg(QFileInfo(databaseFile(db)).fileName(), cause, text));
    }
    case SQLITE_READONLY:
        qWarning("O banco de dados \"%s\" não pode ser gravado.", qPrintable(databaseFile(db)));
        return DatabaseError(QStringLiteral("O banco de dados \"%1\" não pode ser gravado: %2.").arg(QFileInfo(databaseFile(db)).fileName(), text));
    default:
        return DatabaseError(text);
    }
}

// A prepared statement; the database keeps the ones it runs often (cached: reset and
// kept on destruction, not finalised).
class Statement {
public:
    // A statement passed in still belongs to the cache and is not prepared again; without one, the
    // SQL is prepared here and the destructor finalises it.
    Statement(sqlite3 *db, const QString &sql, sqlite3_stmt *cached = nullptr) : db_(db), cached_(cached != nullptr)
    {
        if (cached) {
            stmt_ = cached;
            return;
        }
        stmt_ = prepare(db, sql);
    }
    ~Statement()
    {
        // The reset ends the statement's hold on the database, and clearing the bindings drops the
        // values of this run, so that the next use of the cached statement starts afresh.
        if (cached_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        } else {
            sqlite3_finalize(stmt_);
        }
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Prepares exactly one statement and hands its ownership to the caller; it throws on bad SQL,
    // on empty text and on a second statement.
    static sqlite3_stmt *prepare(sqlite3 *db, const QString &sql)
    {
        const QByteArray utf8 = sql.toUtf8();
        const char *tail = nullptr;
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, &tail) != SQLITE_OK)
            throw sqliteError(db);
        // SQLite reports success with no statement when the text holds nothing but blanks or
        // comments.
        if (!stmt)
            throw DatabaseError(QStringLiteral("Comando SQL vazio."));
        // Only blanks and semicolons may follow the first statement: "SELECT 1; " passes, while
        // "SELECT 1; SELECT 2" stops at the second S. A trailing comment is refused too, since its
        // first character is neither.
        for (; tail && *tail; ++tail)
            if (*tail != ' ' && *tail != '\n' && *tail != '\r' && *tail != '\t' && *tail != ';') {
                // The first statement was prepared successfully, so it has to be freed before the
                // throw.
                sqlite3_finalize(stmt);
                throw DatabaseError(QStringLiteral("Apenas um comando SQL por vez é aceito."));
            }
        return stmt;
    }

    sqlite3_stmt *get() const { return stmt_; }

    void bind(int index, const Value &v)
    {
        int rc = SQLITE_OK;
        switch (v.kind()) {
        case Value::Kind::Null: rc = sqlite3_bind_null(stmt_, index); break;
        case Value::Kind::Int: rc = sqlite3_bind_int64(stmt_, index, v.toInt()); break;
        case Value::Kind::Float: rc = sqlite3_bind_double(stmt_, index, v.toFloat()); break;
        case Value::Kind::Text: {
            // The UTF-8 copy dies at the end of this case, so SQLite is told to take a copy of its
            // own (SQLITE_TRANSIENT).
            const QByteArray u = v.text().toUtf8();
            rc = sqlite3_bind_text(stmt_, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            break;
        }
        case Value::Kind::Bytes:
            rc = sqlite3_bind_blob(stmt_, index, v.bytes().constData(), int(v.bytes().size()), SQLITE_TRANSIENT);
            break;
        }
        if (rc != SQLITE_OK)
            throw sqliteError(db_);
    }

    void bindAll(const Params &named, const std::vector<Value> &positional)
    {
        // A named value is tried as :name, then @name, then $name, and bound to the first form the
        // statement has. A name the statement does not use is skipped without an error.
        for (const Param &p : named) {
            int idx = 0;
            for (const char *prefix : {":", "@", "$"}) {
                idx = sqlite3_bind_parameter_index(stmt_, (QByteArray(prefix) + p.name.toUtf8()).constData());
                if (idx)
                    break;
            }
            if (idx)
                bind(idx, p.value);
        }
        // SQLite numbers parameters from 1, so positional[0] goes to parameter 1.
        for (size_t i = 0; i < positional.size(); ++i)
            bind(int(i) + 1, positional[i]);
    }

    // True while there is a row to read, false at the end. Any other result, a stop by the
    // progress handler included, is thrown.
    bool step()
    {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw sqliteError(db_);
    }

private:
    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
    bool cached_ = false;
};

// Declared ahead because the destructor below needs it, while the pool class is defined only after
// SqliteDatabase, which it uses itself.
void giveBack(SqliteImagePool &pool, sqlite3 *db);

// Connections to one file serve requests side by side: readers in parallel (WAL), writers
// one at a time, in the order they ask, through a lock the connections of the file share
// (SQLite's own busy waiting polls and sleeps, and a read that turns into a write can fail).
class SqliteDatabase final : public Database {
public:
    // A database file the server creates is readable by its own user only; SQLite gives its
    // -wal and -shm files the database file's mode.
    static void createPrivately(const QString &path)
    {
        // These names are not plain paths: creating them here would leave a stray file called
        // ":memory:" or "file:...".
        if (path == QLatin1String(":memory:") || path.startsWith(QLatin1String("file:")))
            return;
        // With O_EXCL an existing file keeps its content and its mode. A failure is passed over
        // here, because the open that follows reports whether the database can be used.
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::close(fd);
    }

    // A connection of an image's pool (in memory), set up as the constructor below sets up its own.
    SqliteDatabase(sqlite3 *adopted, std::shared_ptr<SqliteImagePool> pool)
        : path_(QStringLiteral(":memory:")), writer_(std::make_shared<FifoMutex>()), db_(adopted), pool_(std::move(pool))
    {
        sqlite3_progress_handler(db_, 1000, &SqliteDatabase::progress, this);
    }

    // A connection opened by path gets a lock of its own unless connectAgain passes the one it
    // already uses; two connections opened separately on one file do not share it.
    explicit SqliteDatabase(const QString &path, std::shared_ptr<FifoMutex> writer = std::make_shared<FifoMutex>())
        : path_(path), writer_(std::move(writer))
    {
        const QByteArray p = path.toUtf8();
        // This has to come before the open, which would otherwise create a missing file with the
        // default mode.
        createPrivately(path);
        // Each connection serves one request at a time, so SQLite's own locking is not needed.
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(p.constData(), &db_, flags, nullptr) != SQLITE_OK) {
            // SQLite normally gives a handle even when the open fails, so that the message can be
            // read from it. A null handle means there was no memory for one, and closing null does
            // nothing.
            QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("sem memória");
            sqlite3_close(db_);
            throw DatabaseError(QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2").arg(path, msg));
        }
        try {
            setUp();
        } catch (const DatabaseError &e) {
            // The destructor does not run for a constructor that throws, so the statements and the
            // handle are released here.
            clearCache();
            sqlite3_close_v2(db_);
            throw DatabaseError(QStringLiteral("Não foi possível abrir o banco de dados \"%1\": %2").arg(path, e.message()));
        }
    }
    ~SqliteDatabase() override
    {
        if (inTransaction_)
            writer_->unlock();
        // The cached statements belong to this object and not to the connection, so they are
        // finalised before the handle is closed or passed on to another owner.
        clearCache();
        if (pool_) {
            sqlite3_progress_handler(db_, 0, nullptr, nullptr); // it names this object
            giveBack(*pool_, db_);
        }
        else
            sqlite3_close_v2(db_);
    }

    sqlite3 *handle() const { return db_; }
    void joinPool(std::shared_ptr<SqliteImagePool> pool) { pool_ = std::move(pool); }

    // Answers null for an in-memory database: a second open of ":memory:" would give another,
    // empty database rather than a second connection to this one.
    std::unique_ptr<Database> connectAgain() override
    {
        if (memory())
            return nullptr;
        return std::make_unique<SqliteDatabase>(path_, writer_);
    }

    // Needed after a schema change made through execute, which leaves both caches as they were;
    // script clears them itself.
    void forgetSchema() override
    {
        columnsCache_.clear();
        clearCache();
    }

    void setStatementTimeLimit(std::chrono::milliseconds limit) override { timeLimit_ = limit; }

    sql::Backend backend() const override { return sql::Backend::SQLite; }

    SqliteImage image()
    {
        return {serialized("main"), serialized("Vandrelux_DW")};
    }

    // Replaces the content of both schemas. The caches go first, as they describe the old content.
    // An empty part of the image leaves its schema as it is.
    void restore(const SqliteImage &image)
    {
        clearCache();
        columnsCache_.clear();
        deserialize("main", image.main);
        deserialize("Vandrelux_DW", image.dw);
    }

    void script(const QString &sql) override
    {
        Armed armed(*this);
        WriteLock write(*this);
        const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        // Noted before the result is looked at: outside a transaction, the statements that ran
        // before the failing one are already in the database.
        noteChange(namesWatchedTable(sql));
        if (rc != SQLITE_OK)
            throw sqliteError(db_);
        // The script may have created or altered tables, so the known columns and the prepared
        // statements no longer hold.
        columnsCache_.clear();
        clearCache();
    }

    OpenResult query(const QString &sql, const Params &named, const std::vector<Value> &positional) override
    {
        Armed armed(*this);
        Statement st(db_, sql);
        // Preparing does not run the statement, so one that writes is refused before it has
        // changed anything.
        if (!sqlite3_stmt_readonly(st.get()))
            throw DatabaseError(QStringLiteral("Apenas comandos de leitura são aceitos aqui."));
        return rows(st, named, positional);
    }

    OpenResult rows(Statement &st, const Params &named, const std::vector<Value> &positional)
    {
        // Parameters are bound before the first step and the fields described before the rows are
        // read, because rowOf picks the conversion of a value by its field.
        st.bindAll(named, positional);
        OpenResult res;
        std::vector<bool> expression;
        describe(st.get(), res.fields, expression);
        while (st.step())
            res.rows.push_back(rowOf(st.get(), res.fields, expression));
        // Typing waits until the rows are in: a computed column has no declared type, so its
        // values are what there is to go by.
        for (size_t i = 0; i < expression.size(); ++i)
            if (expression[i])
                typeExpressionColumn(res, int(i));
        return res;
    }

    // The field list of a statement's result; expression: the columns no table column is behind.
    void describe(sqlite3_stmt *s, std::vector<FieldDef> &fields, std::vector<bool> &expression)
    {
        const int n = sqlite3_column_count(s);
        fields.assign(size_t(n), FieldDef());
        expression.assign(size_t(n), false);
        for (int i = 0; i < n; ++i) {
            FieldDef &f = fields[size_t(i)];
            f.name = QString::fromUtf8(sqlite3_column_name(s, i));
            const char *table = sqlite3_column_table_name(s, i);
            const char *origin = sqlite3_column_origin_name(s, i);
            // A column is the table's own when SQLite names its table and origin and the column is
            // known there. COUNT(*) has no origin, so it is marked as an expression.
            const TableColumn *col = table && origin ? findColumn(QString::fromUtf8(table), QString::fromUtf8(origin)) : nullptr;
            if (col)
                describeTableField(f, *col);
            else
                expression[size_t(i)] = true;
        }
    }

    static Row rowOf(sqlite3_stmt *s, const std::vector<FieldDef> &fields, const std::vector<bool> &expression)
    {
        Row row;
        row.reserve(fields.size());
        // Expression values are kept as SQLite stores them and shaped later; table columns are
        // converted at once by their declared type and scale.
        for (size_t i = 0; i < fields.size(); ++i)
            row.push_back(expression[i] ? rawValue(s, int(i)) : typedValue(s, int(i), fields[i].type, fields[i].scale));
        return row;
    }

    class Cursor;
    std::unique_ptr<RowCursor> cursor(const QString &sql, const Params &named, const std::vector<Value> &positional) override;

    qint64 execute(const QString &sql, const std::vector<Value> &positional) override
    {
        return runStatement(sql, positional, namesWatchedTable(sql));
    }

    NamedValues insertReturning(const QString &table, const QStringList &columns,
                                const std::vector<Value> &values) override
    {
        Armed armed(*this);
        WriteLock write(*this);
        // An apply inserts its rows one by one with the same columns: their statements are
        // written once.
        if (table != lastInsert_.table || columns != lastInsert_.columns) {
            // Rebuilt only when the table or the column list differs from the last insert, so a
            // thousand rows of the same shape build the text once and find the same cached
            // statement.
            QString sql = QStringLiteral("INSERT INTO \"%1\"").arg(table);
            if (columns.isEmpty()) {
                // An empty column list cannot be written as "() VALUES ()" in SQLite; this form
                // fills the row from the defaults.
                sql += QStringLiteral(" DEFAULT VALUES");
            } else {
                QStringList quoted, marks;
                for (const QString &c : columns) {
                    quoted << '"' + c + '"';
                    marks << QStringLiteral("?");
                }
                // For columns A and B of table T the text becomes INSERT INTO "T" ("A","B") VALUES
                // (?,?), so values must come in the order of columns.
                sql += QStringLiteral(" (%1) VALUES (%2)").arg(quoted.join(','), marks.join(','));
            }
            lastInsert_ = {table, columns, sql, QStringLiteral("SELECT * FROM \"%1\" WHERE rowid = ?").arg(table), namesWatchedTable(table)};
        }
        runStatement(lastInsert_.insert, values, lastInsert_.watched);
        // Read straight after the insert, while the write lock taken above is still held, since
        // another insert on this connection would replace it.
        const qint64 rowid = sqlite3_last_insert_rowid(db_);
        const QString &reread = lastInsert_.reread;
        const std::vector<TableColumn> &cols = columnsOf(table);
        // The row is read back so that the caller also gets what the database filled in, such as
        // defaults and generated keys. By now the insert's own Statement is gone and has reset its
        // cached statement.
        Statement st(db_, reread, cached(reread));
        st.bind(1, Value(rowid));
        NamedValues out;
        if (st.step()) {
            // Names come from the cached columns and values from the statement, matched by
            // position; the smaller count keeps both indexes in range.
            const int n = std::min(sqlite3_column_count(st.get()), int(cols.size()));
            out.reserve(n);
            for (int i = 0; i < n; ++i)
                out.emplace_back(cols[i].name, typedValue(st.get(), i, cols[i].type, cols[i].scale));
        }
        return out;
    }

    // The table's columns as tableColumns gives them, without a copy.
    const std::vector<TableColumn> &columnsOf(const QString &table)
    {
        auto it = columnsCache_.constFind(table.toLower());
        if (it == columnsCache_.constEnd()) {
            tableColumns(table);
            // Looked up again, because tableColumns has inserted into the cache and the old
            // iterator is no longer good.
            it = columnsCache_.constFind(table.toLower());
        }
        // The reference lasts until the cache next changes, so callers must not look up another
        // table or clear the cache while they use it.
        return it.value();
    }

    // Answers from the cache when it can. An unknown table is cached too, as an empty list, and
    // stays so until script, restore or forgetSchema clears the cache.
    std::vector<TableColumn> tableColumns(const QString &table) override
    {
        const QString key = table.toLower();
        auto it = columnsCache_.find(key);
        if (it != columnsCache_.end())
            return it.value();
        std::vector<TableColumn> cols;
        const QString name = tableName(table);
        if (!name.isEmpty()) {
            const auto [schema, plain] = splitSchema(name);
            // The row exists, since tableName has just found it. The query describes its own
            // result and so asks for the columns of SQLite's schema table; that table does not
            // list itself, so the nested lookup ends with an empty list.
            const QString createSql = query(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE name = ?").arg(schema),
                                            {}, {Value(plain)}).rows.at(0).at(0).toString();
            // table_info does not tell whether a key is declared AUTOINCREMENT, so the word is
            // looked for in the table's CREATE text.
            const bool autoinc = createSql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
            Statement st(db_, QStringLiteral("PRAGMA %1.table_info(\"%2\")").arg(schema, plain));
            int pkCount = 0;
            // The columns of table_info read here are 1 name, 2 declared type, 3 not null and 5
            // the position in the primary key, which is 0 for a column outside it.
            while (st.step()) {
                TableColumn c;
                c.name = fromUtf8(sqlite3_column_text(st.get(), 1), sqlite3_column_bytes(st.get(), 1));
                c.declaredType = fromUtf8(sqlite3_column_text(st.get(), 2), sqlite3_column_bytes(st.get(), 2)).toUpper();
                c.notNull = sqlite3_column_int(st.get(), 3) != 0;
                c.primaryKey = sqlite3_column_int(st.get(), 5) != 0;
                pkCount += c.primaryKey;
                describeDeclaredType(c);
                cols.push_back(c);
            }
            // Done after the loop because the number of key columns must be known: AUTOINCREMENT
            // is possible only on a sole INTEGER key. The type then changes from Integer to
            // AutoInc.
            for (TableColumn &c : cols)
                if (c.primaryKey && pkCount == 1 && autoinc && c.declaredType == QLatin1String("INTEGER")) {
                    c.autoIncrement = true;
                    c.type = FieldType::AutoInc;
                }
        }
        columnsCache_.insert(key, cols);
        return cols;
    }

    // "Table", or "Vandrelux_DW.Table" for a table of the data-warehouse database.
    QString tableName(const QString &table) override
    {
        const auto [schema, name] = splitSchema(table);
        Statement st(db_, QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE")
                              .arg(schema));
        st.bind(1, Value(name));
        if (!st.step())
            return {};
        // The name is given back as the schema spells it, whatever case the caller used; empty
        // means there is no such table or view.
        const QString stored = fromUtf8(sqlite3_column_text(st.get(), 0), sqlite3_column_bytes(st.get(), 0));
        return schema == QLatin1String("main") ? stored : schema + QLatin1Char('.') + stored;
    }

    // "vandrelux_dw.Vendas" gives Vandrelux_DW and Vendas. Any other prefix is not taken for a
    // schema: "dbo.Vendas" gives main and the whole text "dbo.Vendas".
    static std::pair<QString, QString> splitSchema(const QString &table)
    {
        const int dot = table.indexOf(QLatin1Char('.'));
        if (dot > 0 && table.left(dot).compare(QLatin1String("Vandrelux_DW"), Qt::CaseInsensitive) == 0)
            return {QStringLiteral("Vandrelux_DW"), table.mid(dot + 1)};
        return {QStringLiteral("main"), table};
    }

    // A write transaction holds the file's writer lock from its start: taking the lock only
    // at the first write could fail on a snapshot that another writer made stale.
    void begin() override
    {
        // Checked before the lock is asked for, as this connection already holds it and would wait
        // for itself.
        if (inTransaction_)
            throw DatabaseError(QStringLiteral("cannot start a transaction within a transaction"));
        writer_->lock();
        try {
            // IMMEDIATE takes SQLite's own write lock as well, which covers writers that do not
            // share writer_. If it fails, the shared lock must be given up, or the file's other
            // writers would wait for good.
            run("BEGIN IMMEDIATE");
        } catch (...) {
            writer_->unlock();
            throw;
        }
        inTransaction_ = true;
    }
    void commit() override
    {
        // Autocommit back on while a transaction is thought to be open means SQLite has already
        // rolled it back. A COMMIT would then fail with a message that hides the real cause.
        if (inTransaction_ && sqlite3_get_autocommit(db_))
            transactionLost();
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            // The message is taken before anything else is called on the connection. If SQLite
            // still has the transaction open, the lock stays held and the caller can roll back.
            const DatabaseError failure = sqliteError(db_);
            // A commit that failed on a full device or a busy file may have been rolled back.
            if (sqlite3_get_autocommit(db_))
                endTransaction();
            throw failure;
        }
        endTransaction();
    }
    void rollback() override
    {
        // After a full device (and a few other failures) SQLite has already rolled back.
        if (!sqlite3_get_autocommit(db_) && sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const DatabaseError failure = sqliteError(db_);
            endTransaction();
            throw failure;
        }
        endTransaction();
    }
    // A statement that fails undoes its own changes and leaves the transaction usable,
    // so one row needs no savepoint of its own; unless the failure ended the transaction
    // (a full device): then the apply must end, with that failure, not go on without one.
    void beginRow() override {}
    void endRow() override {}
    void failRow() override
    {
        if (inTransaction_ && sqlite3_get_autocommit(db_))
            transactionLost();
    }

private:
    // Holds the file's writer lock for a write outside a transaction.
    struct WriteLock {
        SqliteDatabase &d;
        bool held;
        // A write inside a transaction, or inside another write, takes nothing, as the lock is
        // already held. So insertReturning can call runStatement without waiting for itself; the
        // inner holder has held false and releases nothing.
        explicit WriteLock(SqliteDatabase &db) : d(db), held(!db.inTransaction_ && !db.writing_)
        {
            if (held) {
                d.writer_->lock();
                d.writing_ = true;
            }
        }
        ~WriteLock()
        {
            if (held) {
                d.writing_ = false;
                d.writer_->unlock();
            }
        }
    };

    // The time limit runs from the start of the outermost statement call.
    struct Armed {
        SqliteDatabase &d;
        explicit Armed(SqliteDatabase &db) : d(db)
        {
            // Nested calls count up without moving the deadline: insertReturning makes the count 1
            // and sets it, and runStatement inside makes it 2 and shares the time left.
            if (d.armed_++ == 0)
                d.deadline_ = std::chrono::steady_clock::now() + d.timeLimit_;
        }
        ~Armed() { --d.armed_; }
    };

    // SQLite calls this about every 1000 virtual machine steps; a non-zero answer makes the
    // running statement fail with SQLITE_INTERRUPT. With nothing armed, the deadline is the end of
    // time, so no time limit applies.
    static int progress(void *self)
    {
        auto *d = static_cast<SqliteDatabase *>(self);
        const StopReason reason = stopReason(d->armed_ ? d->deadline_ : std::chrono::steady_clock::time_point::max());
        if (reason == StopReason::None)
            return 0;
        // Left for describedError, which turns the interrupt into a message on this same thread.
        t_stopped = reason;
        t_limit = d->timeLimit_;
        return 1;
    }

    void setUp()
    {
        // A file that cannot be written would fail at the first change, naming no file.
        if (!memory() && sqlite3_db_readonly(db_, "main") == 1)
            throw DatabaseError(QStringLiteral("o arquivo só pode ser lido (sem permissão de escrita no arquivo ou na pasta dele)"));
        sqlite3_extended_result_codes(db_, 0);
        sql::installSqliteExtensions(db_);
        // The data-warehouse database, which selects name as Vandrelux_DW.dbo.<table>,
        // lives beside the main one.
        QString dw = path_;
        if (!memory()) {
            // "dados/loja.db" gives "dados/loja_DW.db", and a path without ".db" just gets
            // "_DW.db" added. An in-memory database keeps the name ":memory:", so its attached one
            // is in memory too.
            dw = path_.endsWith(QLatin1String(".db")) ? path_.left(path_.size() - 3) : path_;
            dw += QStringLiteral("_DW.db");
        }
        if (dw != path_)
            createPrivately(dw);
        // The path stands in an SQL string, so an apostrophe in it is doubled.
        run(QStringLiteral("ATTACH DATABASE '%1' AS Vandrelux_DW").arg(QString(dw).replace(QLatin1Char('\''), QStringLiteral("''"))).toUtf8().constData());
        if (!memory() && sqlite3_db_readonly(db_, "Vandrelux_DW") == 1)
            throw DatabaseError(QStringLiteral("o arquivo \"%1\" só pode ser lido").arg(dw));
        if (!memory()) {
            // The journal mode belongs to a database file, so the attached one is switched
            // separately. WAL lets readers go on while one connection writes.
            run("PRAGMA journal_mode=WAL");
            run("PRAGMA Vandrelux_DW.journal_mode=WAL");
        }
        // This setting belongs to the connection and is not stored in the file, so it is made at
        // each open.
        run("PRAGMA foreign_keys=ON");
        // Waits up to five seconds for a lock held by a connection that does not share writer_,
        // such as another process.
        sqlite3_busy_timeout(db_, 5000);
        // Set last, so the handler cannot stop the statements of the setup itself.
        sqlite3_progress_handler(db_, 1000, &SqliteDatabase::progress, this);
    }

    bool memory() const { return path_ == QLatin1String(":memory:"); }

    // Called when SQLite has dropped a transaction this object still counts as open. The cause is
    // read first, then the lock is released, and the caller learns that nothing was written.
    [[noreturn]] void transactionLost()
    {
        const QString cause = t_lastError.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(db_)) : t_lastError;
        endTransaction();
        throw DatabaseError(QStringLiteral("A transação foi desfeita; nada foi gravado: %1").arg(cause));
    }

    // One changing statement; a change of a watched table is counted when it is in the
    // database: now, or at the end of the open transaction.
    qint64 runStatement(const QString &sql, const std::vector<Value> &positional, bool watched)
    {
        Armed armed(*this);
        WriteLock write(*this);
        // The cached statement is borrowed until st goes at the end of this call, so two runs of
        // the same SQL must not overlap.
        Statement st(db_, sql, cached(sql));
        st.bindAll({}, positional);
        // The destructor does the noting, so a change is counted even when a step throws. As the
        // last object declared it goes first, while the write lock is still held.
        const struct Noted {
            SqliteDatabase &self;
            bool watched;
            ~Noted() { self.noteChange(watched); }
        } noted{*this, watched};
        // Stepped to the end even if the statement gives rows, because a statement left half way
        // is not complete.
        while (st.step()) {
        }
        return sqlite3_changes64(db_);
    }

    // Inside a transaction the change is counted now and once more at its end, since other
    // connections see it only after the commit.
    void noteChange(bool watched)
    {
        if (!watched)
            return;
        noteDatabaseChange();
        if (inTransaction_)
            watchedInTransaction_ = true;
    }

    // The common end of commit, rollback and a lost transaction. The second count is made before
    // the lock is released, and after a rollback as well. Without an open transaction there is
    // nothing to release.
    void endTransaction()
    {
        if (watchedInTransaction_)
            noteDatabaseChange();
        watchedInTransaction_ = false;
        if (inTransaction_) {
            inTransaction_ = false;
            writer_->unlock();
        }
    }

    void run(const char *sql)
    {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw sqliteError(db_);
    }

    // At most 64 statements are kept; when a new text finds the cache full, all are finalised and
    // it starts over. No Statement made from the cache may therefore be alive when another one is
    // asked for.
    sqlite3_stmt *cached(const QString &sql)
    {
        auto it = cache_.find(sql);
        if (it != cache_.end())
            return it.value();
        if (cache_.size() >= 64)
            clearCache();
        // A failure to prepare throws before the insert, so the cache never holds a null
        // statement.
        sqlite3_stmt *st = Statement::prepare(db_, sql);
        cache_.insert(sql, st);
        return st;
    }

    void clearCache()
    {
        for (sqlite3_stmt *st : std::as_const(cache_))
            sqlite3_finalize(st);
        cache_.clear();
    }


    // The pointer leads into the cached list and is good until that cache changes. Null means the
    // table or the column is unknown.
    const TableColumn *findColumn(const QString &table, const QString &column)
    {
        const QString key = table.toLower();
        auto it = columnsCache_.find(key);
        if (it == columnsCache_.end()) {
            tableColumns(table);
            it = columnsCache_.find(key);
        }
        for (const TableColumn &c : it.value())
            if (c.name.compare(column, Qt::CaseInsensitive) == 0)
                return &c;
        return nullptr;
    }

    // Follows the type SQLite stored this value with, which may differ from row to row in one
    // column; NULL falls to the default and gives an empty Value.
    static Value rawValue(sqlite3_stmt *s, int i)
    {
        switch (sqlite3_column_type(s, i)) {
        case SQLITE_INTEGER: return Value(qint64(sqlite3_column_int64(s, i)));
        case SQLITE_FLOAT: return Value(sqlite3_column_double(s, i));
        case SQLITE_TEXT: return Value(fromUtf8(sqlite3_column_text(s, i), sqlite3_column_bytes(s, i)));
        case SQLITE_BLOB: {
            const void *p = sqlite3_column_blob(s, i);
            return Value(QByteArray(static_cast<const char *>(p), sqlite3_column_bytes(s, i)));
        }
        default: return Value();
        }
    }

    // Converts by the column's declared type, but looks at the stored type too, because SQLite
    // accepts values of other types in most columns.
    static Value typedValue(sqlite3_stmt *s, int i, FieldType type, int scale)
    {
        // Asked before any read of the value, as reading it as text or number may convert it in
        // place.
        const int storage = sqlite3_column_type(s, i);
        if (storage == SQLITE_NULL)
            return Value();
        switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::AutoInc:
        case FieldType::Boolean:
            if (storage == SQLITE_INTEGER)
                return Value(qint64(sqlite3_column_int64(s, i)));
            // Text that got into an integer column is passed on as it is, rather than turned into
            // 0.
            return rawValue(s, i);
        case FieldType::Float:
            return Value(sqlite3_column_double(s, i));
        case FieldType::Currency:
        case FieldType::BCD:
            // Decimals leave as text: the integer 12 gives "12", and a stored float goes through
            // decimalValue with the column's scale.
            if (storage == SQLITE_INTEGER)
                return Value(QString::number(sqlite3_column_int64(s, i)));
            if (storage == SQLITE_FLOAT)
                return decimalValue(sqlite3_column_double(s, i), scale);
            if (storage == SQLITE_TEXT) // the stored decimal text, in the wire's shortest form
                return Value(shortestDecimalText(fromUtf8(sqlite3_column_text(s, i), sqlite3_column_bytes(s, i))));
            return rawValue(s, i);
        case FieldType::Date: {
            QString t = fromUtf8(sqlite3_column_text(s, i), sqlite3_column_bytes(s, i));
            // "2024-03-05 00:00:00" is cut to "2024-03-05". The dash in fifth place tells a
            // year-first date; other texts stay whole.
            if (t.size() > 10 && t[4] == '-')
                t.truncate(10);
            return Value(t);
        }
        case FieldType::DateTime: {
            QString t = fromUtf8(sqlite3_column_text(s, i), sqlite3_column_bytes(s, i));
            // The reverse of the date case: "2024-03-05" becomes "2024-03-05 00:00:00", so that a
            // date and time column gives both parts.
            if (t.size() == 10 && t[4] == '-')
                t += QStringLiteral(" 00:00:00");
            return Value(t);
        }
        case FieldType::Blob:
            return rawValue(s, i);
        default:
            if (storage == SQLITE_TEXT)
                return Value(fromUtf8(sqlite3_column_text(s, i), sqlite3_column_bytes(s, i)));
            return rawValue(s, i);
        }
    }

    QByteArray serialized(const char *schema)
    {
        sqlite3_int64 size = 0;
        // SQLite allocates the copy, so it is freed with sqlite3_free once its bytes are in the
        // QByteArray.
        unsigned char *data = sqlite3_serialize(db_, schema, &size, 0);
        if (!data && sqlite3_errcode(db_) == SQLITE_OK)
            return {}; // an empty database
        if (!data)
            throw DatabaseError(QStringLiteral("Não foi possível copiar o banco de dados: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_))));
        QByteArray out(reinterpret_cast<const char *>(data), qsizetype(size));
        sqlite3_free(data);
        return out;
    }

    void deserialize(const char *schema, const QByteArray &content)
    {
        if (content.isEmpty())
            return;
        // The bytes must come from SQLite's allocator, because FREEONCLOSE hands them over to it
        // and RESIZEABLE lets it reallocate them as the database grows. The image's own bytes stay
        // untouched.
        auto *data = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(content.size())));
        if (!data)
            throw DatabaseError(QStringLiteral("sem memória"));
        std::memcpy(data, content.constData(), std::size_t(content.size()));
        // With FREEONCLOSE, SQLite frees the buffer even when this call fails, so the error path
        // must not free it again.
        const int rc = sqlite3_deserialize(db_, schema, data, content.size(), content.size(),
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
        if (rc != SQLITE_OK)
            throw DatabaseError(QStringLiteral("Não foi possível copiar o banco de dados: %1").arg(QString::fromUtf8(sqlite3_errmsg(db_))));
    }

    QString path_;
    // Shared by the connections that connectAgain makes, one from another.
    std::shared_ptr<FifoMutex> writer_;
    sqlite3 *db_ = nullptr;
    std::shared_ptr<SqliteImagePool> pool_;
    bool inTransaction_ = false; // begin() .. commit()/rollback(), holding writer_
    // Statement calls now nested, a living cursor included; deadline_ counts only while this is
    // above zero.
    int armed_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::milliseconds timeLimit_{60000};
    bool writing_ = false;       // a write outside a transaction holds writer_
    // Keyed by the lower-case table name, with an empty list for a name that was not found.
    QHash<QString, std::vector<TableColumn>> columnsCache_;
    struct InsertStatements {
        QString table;
        QStringList columns;
        QString insert, reread;
        bool watched = false; // the table's changes are counted (databaseChanges)
    } lastInsert_;
    bool watchedInTransaction_ = false; // the open transaction changed a watched table
    // Keyed by the exact SQL text; the statements are owned here and finalised by clearCache.
    QHash<QString, sqlite3_stmt *> cache_;
};

// Steps through one statement as the rows are asked for; the statement's time limit runs
// from its start.
class SqliteDatabase::Cursor final : public RowCursor {
public:
    // armed_ comes before st_ in the class, so the time starts before the SQL is prepared. It
    // stays armed until the cursor goes, and other statements run meanwhile on this connection
    // share the same deadline.
    Cursor(SqliteDatabase &db, const QString &sql, const Params &named, const std::vector<Value> &positional)
        : db_(db), armed_(db), st_(db.db_, sql)
    {
        if (!sqlite3_stmt_readonly(st_.get()))
            throw DatabaseError(QStringLiteral("Apenas comandos de leitura são aceitos aqui."));
        st_.bindAll(named, positional);
        db_.describe(st_.get(), fields_, expression_);
    }

    // Fills the batch with up to rows rows and tells whether more may follow. With 10 rows read 5
    // at a time, the second call still answers true; the third gives an empty batch and false.
    bool next(OpenResult &batch, int rows) override
    {
        batch.fields = fields_;
        batch.rows.clear();
        // Once done_ is set the statement is not stepped again, as a further step would start it
        // over from the first row.
        while (!done_ && int(batch.rows.size()) < rows) {
            if (!st_.step())
                done_ = true;
            else
                batch.rows.push_back(rowOf(st_.get(), fields_, expression_));
        }
        for (size_t i = 0; i < expression_.size(); ++i) {
            if (!expression_[i])
                continue;
            // The first batch settles the type of a computed column, and the field is kept. Later
            // batches are shaped to that type, so the field list already given to the reader stays
            // true.
            if (!typed_) {
                typeExpressionColumn(batch, int(i));
                fields_[i] = batch.fields[i];
            } else {
                for (Row &row : batch.rows)
                    shapeExpressionValue(row[i], fields_[i].type);
            }
        }
        typed_ = true;
        return !done_;
    }

private:
    SqliteDatabase &db_;
    Armed armed_;
    Statement st_;
    std::vector<FieldDef> fields_;
    std::vector<bool> expression_;
    bool typed_ = false, done_ = false;
};


std::unique_ptr<RowCursor> SqliteDatabase::cursor(const QString &sql, const Params &named, const std::vector<Value> &positional)
{
    return std::make_unique<Cursor>(*this, sql, named, positional);
}


} // namespace

// The connections of one image's copies that were handed back. Each copy records the tables
// written to (an update hook); bringing it back empties those and refills the ones the image
// has rows in, copying them from a model copy that is never handed out.
class SqliteImagePool {
public:
    // Copies still in use hold the pool through their shared pointer, so when it is destroyed only
    // idle connections are left.
    ~SqliteImagePool()
    {
        for (sqlite3 *db : idle_)
            close(db);
    }

    // A connection brought back to the image, or null when none is idle. A handed-back copy
    // is brought back only here, when a new copy is wanted: a program that opens one copy
    // never pays for the model nor for the refill.
    sqlite3 *take()
    {
        // Held during the refill as well: the model is a single connection opened without SQLite's
        // own locking, so one thread at a time may read it.
        std::lock_guard lock(mutex_);
        while (!idle_.empty()) {
            sqlite3 *db = idle_.back();
            idle_.pop_back();
            if (restore(db))
                return db;
            close(db);
        }
        return nullptr;
    }

    // Starts recording the writes of a new copy.
    void track(sqlite3 *db, const SqliteImage &image)
    {
        std::lock_guard lock(mutex_);
        // The first copy tells the pool its image. The pool pointer is left out, as a pool holding
        // itself would never be freed.
        if (image_.main.isNull() && image_.dw.isNull())
            image_ = {image.main, image.dw, nullptr};
        auto written = std::make_unique<QSet<QString>>();
        // The hook keeps a plain pointer to the set. The set sits in a unique_ptr, so its address
        // holds when the map grows.
        sqlite3_update_hook(db, &SqliteImagePool::noteWrite, written.get());
        written_[db] = std::move(written);
    }

    void giveBack(sqlite3 *db)
    {
        std::lock_guard lock(mutex_);
        // A tracked connection outside a transaction is kept as it is, written rows and all. One
        // with a transaction still open is closed, which rolls it back.
        if (written_.contains(db) && sqlite3_get_autocommit(db)) {
            idle_.push_back(db);
            return;
        }
        close(db);
    }

private:
    void close(sqlite3 *db)
    {
        // The hook is removed before the set it writes to is destroyed.
        sqlite3_update_hook(db, nullptr, nullptr);
        written_.erase(db);
        sqlite3_close_v2(db);
    }

    // The model copy the refills read, its schema versions and the tables it has rows in; set
    // up at the first refill.
    void ensureModel()
    {
        if (model_)
            return;
        auto model = std::make_unique<SqliteDatabase>(QStringLiteral(":memory:"));
        model->restore(image_);
        for (const char *schema : {"main", "Vandrelux_DW"}) {
            // The schema version is a counter SQLite raises at each schema change. Copies of one
            // image start with the same number, so a different one shows that a copy's schema was
            // changed.
            schemaVersion_[schema] = intOf(model->handle(), QStringLiteral("PRAGMA %1.schema_version").arg(QLatin1String(schema)));
            const OpenResult tables = static_cast<Database &>(*model).query(
                QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'").arg(QLatin1String(schema)));
            for (const Row &row : tables.rows) {
                const QString table = qualified(QLatin1String(schema), row[0].toString());
                const qint64 n = intOf(model->handle(), QStringLiteral("SELECT COUNT(*) FROM ") + table);
                if (n > 0)
                    rowsOfImage_.insert(table, n);
            }
        }
        // Stored last, so a failure on the way leaves no half-prepared model and the next refill
        // tries again.
        model_ = std::move(model);
    }

    // Called by SQLite for each row inserted, updated or deleted; the set keeps a table once, in
    // the same quoted form as the keys of rowsOfImage_.
    static void noteWrite(void *written, int, const char *schema, const char *table, sqlite3_int64)
    {
        static_cast<QSet<QString> *>(written)->insert(qualified(QString::fromUtf8(schema), QString::fromUtf8(table)));
    }

    // Table Notas of main gives main."Notas"; a quotation mark inside the name is doubled.
    static QString qualified(const QString &schema, const QString &table)
    {
        return QStringLiteral("%1.\"%2\"").arg(schema, QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
    }

    // The answer is -1 when the query gives no row, which no count can equal.
    static qint64 intOf(sqlite3 *db, const QString &sql)
    {
        Statement st(db, sql);
        return sqlite3_step(st.get()) == SQLITE_ROW ? sqlite3_column_int64(st.get(), 0) : -1;
    }

    static void exec(sqlite3 *db, const QString &sql)
    {
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    }

    // Refills a table of the copy with the model's rows.
    void copyRows(sqlite3 *db, const QString &table)
    {
        Statement from(model_->handle(), QStringLiteral("SELECT * FROM ") + table);
        const int n = sqlite3_column_count(from.get());
        QStringList marks;
        for (int i = 0; i < n; ++i)
            marks << QStringLiteral("?");
        // The rows go in by position without naming columns, which relies on both databases having
        // the same schema; restore has checked that beforehand.
        Statement to(db, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(QLatin1Char(','))));
        while (sqlite3_step(from.get()) == SQLITE_ROW) {
            // A statement that has been stepped must be reset before it takes new values. Values
            // are bound as SQLite holds them, so their stored types are kept.
            sqlite3_reset(to.get());
            for (int i = 0; i < n; ++i)
                sqlite3_bind_value(to.get(), i + 1, sqlite3_column_value(from.get(), i));
            if (sqlite3_step(to.get()) != SQLITE_DONE)
                throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
        }
    }

    // Brings a handed-back copy to the image's content; false when it cannot be reused.
    bool restore(sqlite3 *db)
    {
        auto it = written_.find(db);
        if (it == written_.end() || !sqlite3_get_autocommit(db))
            return false;
        try {
            ensureModel();
            for (const char *schema : {"main", "Vandrelux_DW"})
                if (intOf(db, QStringLiteral("PRAGMA %1.schema_version").arg(QLatin1String(schema))) != schemaVersion_[schema])
                    return false;
            // A temporary table, view or trigger is outside the image, so the refill would leave
            // it behind for the next user.
            if (intOf(db, QStringLiteral("SELECT COUNT(*) FROM temp.sqlite_master")) != 0)
                return false;
            // A copy of the set, because the deletes and inserts below call the hook, which adds
            // to the original while this one is being walked.
            QSet<QString> tables = *it->second;
            // A table emptied at once (DELETE without WHERE) passes the update hook by.
            for (auto r = rowsOfImage_.cbegin(); r != rowsOfImage_.cend(); ++r)
                if (!tables.contains(r.key()) && intOf(db, QStringLiteral("SELECT COUNT(*) FROM ") + r.key()) != r.value())
                    tables.insert(r.key());
            exec(db, QStringLiteral("PRAGMA foreign_keys=OFF"));
            exec(db, QStringLiteral("BEGIN"));
            try {
                for (const QString &table : std::as_const(tables)) {
                    exec(db, QStringLiteral("DELETE FROM ") + table);
                    if (rowsOfImage_.contains(table))
                        copyRows(db, table);
                }
                // The AUTOINCREMENT counters come after the tables, because refilling those moves
                // the counters. With them restored, new keys start from the same number as in a
                // fresh copy.
                for (const char *schema : {"main", "Vandrelux_DW"}) {
                    const QString sequence = QStringLiteral("%1.sqlite_sequence").arg(QLatin1String(schema));
                    if (intOf(model_->handle(), QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE name = 'sqlite_sequence'")
                                                    .arg(QLatin1String(schema)))
                        > 0) {
                        exec(db, QStringLiteral("DELETE FROM ") + sequence);
                        copyRows(db, sequence);
                    }
                }
                exec(db, QStringLiteral("COMMIT"));
            } catch (const DatabaseError &) {
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
            exec(db, QStringLiteral("PRAGMA foreign_keys=ON"));
        } catch (const DatabaseError &) {
            // The caller closes a connection that could not be brought back, so its state, foreign
            // keys switched off included, does not matter.
            return false;
        }
        // The hook also recorded the refill's own writes; from here on, the set must hold those of
        // the next user alone.
        it->second->clear();
        return true;
    }

    std::mutex mutex_;
    SqliteImage image_; // the bytes the model is made of
    std::unique_ptr<SqliteDatabase> model_;
    QHash<QString, qint64> schemaVersion_;
    QHash<QString, qint64> rowsOfImage_; // schema."table" -> rows, for the tables the image has rows in
    std::vector<sqlite3 *> idle_;
    std::unordered_map<sqlite3 *, std::unique_ptr<QSet<QString>>> written_;
};

namespace {
void giveBack(SqliteImagePool &pool, sqlite3 *db) { pool.giveBack(db); }
} // namespace

std::unique_ptr<Database> openSqlite(const QString &path)
{
    return std::make_unique<SqliteDatabase>(path);
}

// The image gets a new pool with no connections in it; copies of this SqliteImage value share that
// pool.
SqliteImage imageOfSqlite(Database &db)
{
    auto *sqlite = dynamic_cast<SqliteDatabase *>(&db);
    if (!sqlite)
        throw DatabaseError(QStringLiteral("Só um banco SQLite pode ser copiado assim."));
    SqliteImage image = sqlite->image();
    image.copies = std::make_shared<SqliteImagePool>();
    return image;
}

SqliteImage sqliteImageOf(const QByteArray &main, const QByteArray &dw)
{
    return {main, dw, std::make_shared<SqliteImagePool>()};
}

QByteArray writeSqliteImage(const SqliteImage &image)
{
    // "VXIMG1", the main schema's size (8 bytes, little-endian), the main schema, the other.
    QByteArray out = QByteArrayLiteral("VXIMG1");
    // A main schema of 4096 bytes (0x1000) is written as 00 10 followed by six zero bytes. The
    // other schema needs no size, as it runs to the end.
    const quint64 size = quint64(image.main.size());
    for (int i = 0; i < 8; ++i)
        out += char((size >> (8 * i)) & 0xff);
    return out + image.main + image.dw;
}

namespace {
// The main and data-warehouse parts of an image file's bytes, each taken by part(from, size);
// empty parts when the bytes are no image.
template <class Part> SqliteImage sqliteImageParts(const QByteArray &bytes, Part part)
{
    // Six bytes of mark and eight of size make 14, so the reads below and the subtraction from the
    // length stay in range.
    if (!bytes.startsWith("VXIMG1") || bytes.size() < 14)
        return {};
    quint64 size = 0;
    for (int i = 0; i < 8; ++i)
        size |= quint64(quint8(bytes[6 + i])) << (8 * i);
    // Compared unsigned and before the conversion to qsizetype, so a huge size cannot turn
    // negative and pass.
    if (size > quint64(bytes.size() - 14))
        return {};
    // Of 20000 bytes with a main size of 12288, main is taken from 14 and the other part from
    // 12302, which leaves it 7698 bytes.
    const qsizetype mainSize = qsizetype(size), dwFrom = 14 + mainSize;
    return sqliteImageOf(part(14, mainSize), part(dwFrom, bytes.size() - dwFrom));
}
} // namespace

SqliteImage readSqliteImage(const QByteArray &bytes)
{
    // The parts are taken with mid, so the image does not depend on the caller's bytes.
    return sqliteImageParts(bytes, [&](qsizetype from, qsizetype size) { return bytes.mid(from, size); });
}

SqliteImage mapSqliteImage(const QString &path)
{
    // Mapped for the life of the process and never copied: the image's pages are the page
    // cache's, shared by every program that reads the file.
    static std::mutex guard;
    static std::vector<std::unique_ptr<QFile>> mapped;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly) || file->size() == 0)
        return {};
    const uchar *data = file->map(0, file->size());
    if (!data)
        return {};
    // These arrays only point into the mapping, which ends when the QFile is destroyed; that is
    // why the file is moved into the static list below.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), file->size());
    SqliteImage image = sqliteImageParts(bytes, [&](qsizetype from, qsizetype size) {
        return QByteArray::fromRawData(bytes.constData() + from, size);
    });
    if (!image.main.isEmpty()) {
        std::lock_guard lock(guard);
        mapped.push_back(std::move(file));
    }
    return image;
}

std::unique_ptr<Database> openSqliteImage(const SqliteImage &image)
{
    if (image.copies) {
        // A reused connection is already back at the image's content and still tracked, so it
        // needs neither restore nor track.
        if (sqlite3 *reused = image.copies->take())
            return std::make_unique<SqliteDatabase>(reused, image.copies);
    }
    auto db = std::make_unique<SqliteDatabase>(QStringLiteral(":memory:"));
    // The content goes in before tracking starts. joinPool comes last, since from then on the
    // destructor hands the connection to the pool instead of closing it.
    db->restore(image);
    if (image.copies) {
        image.copies->track(db->handle(), image);
        db->joinPool(image.copies);
    }
    return db;
}

void describeTableField(FieldDef &f, const TableColumn &col)
{
    f.type = col.type;
    f.size = col.size;
    f.precision = col.precision;
    f.scale = col.scale;
    // A key the database numbers by itself is not required from the client, although the column
    // may be declared not null.
    f.required = col.notNull && !col.autoIncrement;
    f.key = col.primaryKey;
}

// Sets the field type, and the size, precision and scale where they apply, from the declared type.
// The order counts: TIMESTAMP is tested before TIME, which is a prefix of many names.
void describeDeclaredType(TableColumn &c)
{
    // "DECIMAL(10,2)" splits into DECIMAL, 10 and 2. A text of another shape, such as
    // "TIMESTAMP(3) WITH TIME ZONE", does not match and is compared whole, which still finds its
    // TIMESTAMP prefix.
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Z ]+?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\))?\\s*$"));
    const auto m = re.match(c.declaredType.toUpper());
    const QString base = m.hasMatch() ? m.captured(1) : c.declaredType.toUpper();
    // A missing number gives an empty capture, which toInt turns into 0.
    const int a = m.captured(2).toInt();
    const int b = m.captured(3).toInt();
    if (base == QLatin1String("INTEGER") || base == QLatin1String("INT"))
        c.type = FieldType::Integer;
    else if (base == QLatin1String("SMALLINT") || base == QLatin1String("TINYINT"))
        c.type = FieldType::SmallInt;
    else if (base == QLatin1String("BIGINT"))
        c.type = FieldType::LargeInt;
    else if (base == QLatin1String("SERIAL")) {
        c.type = FieldType::AutoInc;
        c.autoIncrement = true;
    } else if (base == QLatin1String("NUMERIC") || base == QLatin1String("DECIMAL") || base == QLatin1String("DECIMAL TEXT")) {
        c.type = FieldType::BCD;
        // A bare NUMERIC is taken as precision 18 and scale 0.
        c.precision = a ? a : 18;
        c.scale = b;
    } else if (base == QLatin1String("MONEY")) {
        c.type = FieldType::Currency;
        c.precision = 19;
        c.scale = 4;
    } else if (base == QLatin1String("FLOAT") || base == QLatin1String("REAL") || base == QLatin1String("DOUBLE")
               || base == QLatin1String("DOUBLE PRECISION"))
        c.type = FieldType::Float;
    else if (base == QLatin1String("VARCHAR") || base == QLatin1String("CHARACTER VARYING")
             || base == QLatin1String("NVARCHAR")) {
        c.type = FieldType::String;
        c.size = a;
    } else if (base == QLatin1String("CHAR") || base == QLatin1String("CHARACTER") || base == QLatin1String("BPCHAR")) {
        c.type = FieldType::FixedString;
        // CHAR without a length means one character, whereas a VARCHAR without one keeps the size
        // 0.
        c.size = a ? a : 1;
    } else if (base == QLatin1String("TEXT") || base == QLatin1String("CITEXT"))
        c.type = FieldType::Memo;
    else if (base == QLatin1String("DATE"))
        c.type = FieldType::Date;
    else if (base == QLatin1String("DATETIME") || base.startsWith(QLatin1String("TIMESTAMP")))
        c.type = FieldType::DateTime;
    else if (base.startsWith(QLatin1String("TIME")))
        c.type = FieldType::Time;
    else if (base == QLatin1String("BLOB") || base == QLatin1String("BYTEA"))
        c.type = FieldType::Blob;
    else if (base == QLatin1String("BOOLEAN"))
        c.type = FieldType::Boolean;
    else
        c.type = FieldType::String;
}

} // namespace vx::server
