// The PostgreSQL backend, on libpq. It gives the layers above exactly what the SQLite
// backend gives them: the same field lists, the same wire forms of values, a statement that
// fails inside a transaction leaving the transaction usable, and result columns of table
// columns named as the schema declared them (PostgreSQL folds unquoted names to lower case).
#include "server/core/Database.h"
#include "server/core/Interruption.h"
#include "server/core/ResultTyping.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>
#include <libpq-fe.h>

#include <charconv>
#include <map>
#include <mutex>
#include <cerrno>
#include <poll.h>

namespace vx::server {

namespace {

// Type OIDs of pg_type, fixed across PostgreSQL versions.
constexpr Oid BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, OidOid = 26, Float4Oid = 700,
              Float8Oid = 701, DateOid = 1082, TimeOid = 1083, TimestampOid = 1114, TimestampTzOid = 1184,
              NumericOid = 1700;

const QString DwSchema = QStringLiteral("vandrelux_dw");

struct ResultDeleter {
    void operator()(PGresult *r) const { PQclear(r); }
};
using PgResult = std::unique_ptr<PGresult, ResultDeleter>;

QString utf8(const char *text) { return QString::fromUtf8(text); }

// "1234.50" -> "1234.5", "2.00" -> "2": numeric results in the wire's shortest exact form.
QString shortestExact(const char *text, int length)
{
    QString t = QString::fromLatin1(text, length);
    if (t.contains(QLatin1Char('.'))) {
        qsizetype n = t.size();
        while (n > 0 && t[n - 1] == QLatin1Char('0'))
            --n;
        if (n > 0 && t[n - 1] == QLatin1Char('.'))
            --n;
        t.truncate(n);
    }
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t;
}

// Fractions of a second and time-zone offsets are not part of the stored forms.
QString wholeSeconds(const char *text, int length, int size)
{
    return QString::fromLatin1(text, length >= size ? size : length);
}

QString floatText(double d)
{
    // The shortest round-trip form takes at most 24 characters; PostgreSQL reads "inf" and "nan".
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    return r.ec == std::errc() ? QString::fromLatin1(buf, r.ptr - buf) : QStringLiteral("nan");
}

// One result cell in the wire's form, read by its PostgreSQL type. Dates come as
// "yyyy-MM-dd"; the caller widens them where a date-time is meant.
Value cellValue(const PGresult *r, int row, int col)
{
    if (PQgetisnull(r, row, col))
        return Value();
    const char *text = PQgetvalue(r, row, col);
    const int length = PQgetlength(r, row, col);
    switch (PQftype(r, col)) {
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case OidOid: {
        qint64 n = 0;
        std::from_chars(text, text + length, n);
        return Value(n);
    }
    case BoolOid:
        return Value(qint64(text[0] == 't' ? 1 : 0));
    case Float4Oid:
    case Float8Oid: {
        double d = 0;
        if (std::from_chars(text, text + length, d).ec != std::errc())
            d = QString::fromLatin1(text, length).toDouble();
        return Value(d);
    }
    case NumericOid:
        return Value(shortestExact(text, length));
    case DateOid:
        return Value(wholeSeconds(text, length, 10));
    case TimestampOid:
    case TimestampTzOid:
        return Value(wholeSeconds(text, length, 19));
    case TimeOid:
        return Value(wholeSeconds(text, length, 8));
    case ByteaOid: {
        size_t n = 0;
        unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &n);
        QByteArray bytes(reinterpret_cast<const char *>(raw), qsizetype(n));
        PQfreemem(raw);
        return Value(bytes);
    }
    default:
        return Value(QString::fromUtf8(text, length));
    }
}

// Parameters travel as text of unknown type, so PostgreSQL takes the type the statement
// gives them (a '1' for an integer column, a date text for a date); bytes go binary.
class ParamBuffer {
public:
    explicit ParamBuffer(const std::vector<Value> &values)
    {
        const size_t n = values.size();
        storage_.resize(n);
        pointers_.resize(n, nullptr);
        lengths_.resize(n, 0);
        formats_.resize(n, 0);
        types_.resize(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const Value &v = values[i];
            switch (v.kind()) {
            case Value::Kind::Null: continue;
            case Value::Kind::Int: storage_[i] = QByteArray::number(v.toInt()); break;
            case Value::Kind::Float: storage_[i] = floatText(v.toFloat()).toLatin1(); break;
            case Value::Kind::Text: storage_[i] = v.text().toUtf8(); break;
            case Value::Kind::Bytes:
                storage_[i] = v.bytes();
                formats_[i] = 1;
                types_[i] = ByteaOid;
                break;
            }
            pointers_[i] = storage_[i].constData();
            lengths_[i] = int(storage_[i].size());
        }
    }
    int count() const { return int(storage_.size()); }
    const char *const *values() const { return pointers_.data(); }
    const int *lengths() const { return lengths_.data(); }
    const int *formats() const { return formats_.data(); }
    const Oid *types() const { return types_.data(); }

private:
    std::vector<QByteArray> storage_;
    std::vector<const char *> pointers_;
    std::vector<int> lengths_, formats_;
    std::vector<Oid> types_;
};

bool identChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Rewrites the placeholders the server's own SQL uses ("?" in order, ":name") to PostgreSQL's
// $n and lists the values in that order. "$n" already present (translated client selects)
// take the named parameters in their order. Literals, quoted names and comments are left alone.
QByteArray bindPlaceholders(const QString &sql, const Params &named, const std::vector<Value> &positional,
                            std::vector<Value> &values)
{
    struct Mark {
        qsizetype at, length;
        QString name; // empty for "?"
    };
    std::vector<Mark> marks;
    bool numbered = false;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const bool escapes = c == QLatin1Char('\'') && i > 0 && (sql[i - 1] == QLatin1Char('E') || sql[i - 1] == QLatin1Char('e'))
                                 && (i < 2 || !identChar(sql[i - 2]));
            for (++i; i < n; ++i) {
                if (escapes && sql[i] == QLatin1Char('\\')) {
                    ++i;
                    continue;
                }
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        ++i;
                        continue;
                    }
                    break;
                }
            }
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            int depth = 0;
            for (; i < n; ++i) {
                if (sql[i] == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
                    ++depth;
                    ++i;
                } else if (sql[i] == QLatin1Char('*') && i + 1 < n && sql[i + 1] == QLatin1Char('/')) {
                    ++i;
                    if (--depth == 0)
                        break;
                }
            }
        } else if (c == QLatin1Char('$') && (i == 0 || !identChar(sql[i - 1]))) {
            if (next.isDigit()) {
                numbered = true;
                while (i + 1 < n && sql[i + 1].isDigit())
                    ++i;
                continue;
            }
            // A dollar-quoted text: $tag$ ... $tag$
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
                ++j;
            if (j < n && sql[j] == QLatin1Char('$')) {
                const QString tag = sql.mid(i, j - i + 1);
                const qsizetype end = sql.indexOf(tag, j + 1);
                i = end < 0 ? n : end + tag.size() - 1;
            }
        } else if (c == QLatin1Char('?')) {
            marks.push_back({i, 1, QString()});
        } else if (c == QLatin1Char(':')) {
            if (next == QLatin1Char(':')) {
                ++i; // a cast
                continue;
            }
            if ((next.isLetter() || next == QLatin1Char('_')) && (i == 0 || sql[i - 1] != QLatin1Char(':'))) {
                qsizetype j = i + 1;
                while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
                    ++j;
                marks.push_back({i, j - i, sql.mid(i + 1, j - i - 1)});
                i = j - 1;
            }
        }
    }

    values.clear();
    if (numbered)
        for (const Param &p : named)
            values.push_back(p.value);
    if (marks.empty()) {
        if (!numbered)
            values = positional;
        return sql.toUtf8();
    }
    QHash<QString, int> byName;
    size_t nextPositional = 0;
    QString out;
    out.reserve(sql.size() + qsizetype(marks.size()) * 2);
    qsizetype from = 0;
    for (const Mark &m : marks) {
        out += QStringView(sql).mid(from, m.at - from);
        from = m.at + m.length;
        int number = 0;
        if (m.name.isEmpty()) {
            values.push_back(nextPositional < positional.size() ? positional[nextPositional] : Value());
            ++nextPositional;
            number = int(values.size());
        } else if (auto it = byName.constFind(m.name.toLower()); it != byName.constEnd()) {
            number = it.value();
        } else {
            Value v; // a parameter given no value is NULL, as SQLite leaves it
            for (const Param &p : named)
                if (p.name.compare(m.name, Qt::CaseInsensitive) == 0)
                    v = p.value;
            values.push_back(v);
            number = int(values.size());
            byName.insert(m.name.toLower(), number);
        }
        out += QLatin1Char('$') + QString::number(number);
    }
    out += QStringView(sql).mid(from);
    return out.toUtf8();
}

// The declared type of a column, from PostgreSQL's format_type() and, where PostgreSQL keeps
// less than the schema said (CHAR is stored as varchar), the schema's own declaration.
QString declaredTypeOf(const QString &pgType, const QString &portable)
{
    static const QRegularExpression re(QStringLiteral("^([a-z ]+?)(?:\\((\\d+)(?:,(\\d+))?\\))?(?: with(?:out)? time zone)?$"));
    const auto m = re.match(pgType);
    if (!m.hasMatch())
        return pgType.toUpper();
    const QString base = m.captured(1);
    const QString size = m.captured(2).isEmpty() ? QString()
                         : m.captured(3).isEmpty() ? QStringLiteral("(%1)").arg(m.captured(2))
                                                   : QStringLiteral("(%1,%2)").arg(m.captured(2), m.captured(3));
    if (base == QLatin1String("integer"))
        return QStringLiteral("INTEGER");
    if (base == QLatin1String("smallint"))
        return QStringLiteral("SMALLINT");
    if (base == QLatin1String("bigint"))
        return QStringLiteral("BIGINT");
    if (base == QLatin1String("numeric"))
        return QStringLiteral("NUMERIC") + size;
    if (base == QLatin1String("double precision") || base == QLatin1String("real"))
        return QStringLiteral("FLOAT");
    if (base == QLatin1String("character varying")) {
        static const QRegularExpression fixed(QStringLiteral("^CHAR(?:ACTER)?\\s*(\\(\\s*(\\d+)\\s*\\))?$"));
        const auto f = fixed.match(portable);
        if (f.hasMatch() && (f.captured(2).isEmpty() ? 1 : f.captured(2).toInt()) == m.captured(2).toInt())
            return QStringLiteral("CHAR(%1)").arg(m.captured(2));
        return QStringLiteral("VARCHAR") + size;
    }
    if (base == QLatin1String("character"))
        return QStringLiteral("CHAR") + size;
    if (base == QLatin1String("text"))
        return QStringLiteral("TEXT");
    if (base == QLatin1String("date"))
        return QStringLiteral("DATE");
    if (base == QLatin1String("timestamp"))
        return QStringLiteral("DATETIME");
    if (base == QLatin1String("time"))
        return QStringLiteral("TIME");
    if (base == QLatin1String("bytea"))
        return QStringLiteral("BLOB");
    if (base == QLatin1String("boolean"))
        return QStringLiteral("BOOLEAN");
    return pgType.toUpper();
}

QString unquoteName(QString name)
{
    name.remove(QLatin1Char('"'));
    name.remove(QLatin1Char('['));
    name.remove(QLatin1Char(']'));
    name.remove(QLatin1Char('`'));
    return name;
}

// "Vandrelux_DW.Table" names a table of the data-warehouse schema.
std::pair<bool, QString> splitSchema(const QString &table)
{
    const int dot = table.indexOf(QLatin1Char('.'));
    if (dot > 0 && table.left(dot).compare(QLatin1String("Vandrelux_DW"), Qt::CaseInsensitive) == 0)
        return {true, table.mid(dot + 1)};
    return {false, table};
}

QString tableKey(const QString &table)
{
    const auto [dw, plain] = splitSchema(table);
    return (dw ? DwSchema + QLatin1Char('.') : QString()) + plain.toLower();
}

class PgDatabase final : public Database {
public:
    explicit PgDatabase(const QString &connectionString) : PgDatabase(connectionString.toUtf8(), std::make_shared<Shared>(), true) {}
    ~PgDatabase() override
    {
        if (conn_)
            PQfinish(conn_);
    }

    std::unique_ptr<Database> connectAgain() override
    {
        auto other = std::unique_ptr<PgDatabase>(new PgDatabase(connectionString_, shared_, false));
        other->setStatementTimeLimit(timeLimit_);
        return other;
    }

    void forgetSchema() override { forgetTables(); }

    void setStatementTimeLimit(std::chrono::milliseconds limit) override
    {
        timeLimit_ = limit;
        if (conn_ && PQstatus(conn_) == CONNECTION_OK)
            simple(QStringLiteral("SET statement_timeout = %1").arg(limit.count()).toUtf8().constData());
    }

    sql::Backend backend() const override { return sql::Backend::PostgreSQL; }

    void script(const QString &sql) override
    {
        const QByteArray text = sql.toUtf8();
        guarded(false, [&] { return check(PQexec(conn_, text.constData())); });
        noteChange(namesWatchedTable(sql));
        forgetTables();
    }

    std::unique_ptr<RowCursor> cursor(const QString &sql, const Params &named, const std::vector<Value> &positional) override;

    OpenResult query(const QString &sql, const Params &named, const std::vector<Value> &positional) override
    {
        std::vector<Value> values;
        const QByteArray text = bindPlaceholders(sql, named, positional, values);
        // A locking read (CommandContext::queryLocking) keeps its row locks: not read-only, and
        // its savepoint released rather than rolled back (which would drop the locks).
        const bool locking = sql.endsWith(QLatin1String(" FOR UPDATE"));
        PgResult r = guarded(!locking, [&] { return run(text, values); });
        return rows(r.get());
    }

    qint64 execute(const QString &sql, const std::vector<Value> &positional) override
    {
        std::vector<Value> values;
        const QByteArray text = bindPlaceholders(sql, {}, positional, values);
        PgResult r = guarded(false, [&] { return run(text, values); });
        noteChange(namesWatchedTable(sql));
        return QByteArray(PQcmdTuples(r.get())).toLongLong();
    }

    NamedValues insertReturning(const QString &table, const QStringList &columns, const std::vector<Value> &values) override
    {
        const PgTable *t = pgTable(table);
        if (!t)
            throw DatabaseError(QStringLiteral("relation \"%1\" does not exist").arg(table));
        QString sql = QStringLiteral("INSERT INTO ") + t->quoted;
        if (columns.isEmpty()) {
            sql += QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList quoted, marks;
            for (int i = 0; i < columns.size(); ++i) {
                quoted << sql::quoteIdentifier(columns[i], sql::Backend::PostgreSQL);
                marks << QLatin1Char('$') + QString::number(i + 1);
            }
            sql += QStringLiteral(" (%1) VALUES (%2)").arg(quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        }
        sql += QStringLiteral(" RETURNING *");
        const QByteArray text = sql.toUtf8();
        PgResult r = guarded(false, [&] { return run(text, values); });
        noteChange(namesWatchedTable(table));
        NamedValues out;
        if (PQntuples(r.get()) > 0) {
            const int n = std::min(PQnfields(r.get()), int(t->columns.size()));
            out.reserve(n);
            for (int i = 0; i < n; ++i)
                out.emplace_back(t->declaredNames[i], shaped(cellValue(r.get(), 0, i), t->columns[i].type));
        }
        return out;
    }

    std::vector<TableColumn> tableColumns(const QString &table) override
    {
        const PgTable *t = pgTable(table);
        return t ? t->columns : std::vector<TableColumn>();
    }

    // The stored (lower-case) name, "vandrelux_dw.<name>" for the data-warehouse schema:
    // the form SQL written by the server must use.
    QString tableName(const QString &table) override
    {
        const PgTable *t = pgTable(table);
        return t ? t->stored : QString();
    }

    void noteSchemaStatement(const QString &portable) override
    {
        const NotedTable &noted = notedTable(portable);
        if (noted.key.isEmpty())
            return;
        std::lock_guard lock(shared_->mutex);
        QHash<QString, DeclaredColumn> &declared = shared_->declared[noted.key];
        for (const auto &[lower, column] : noted.columns)
            if (!declared.contains(lower))
                declared.insert(lower, column);
        forgetTables();
    }

    void begin() override
    {
        reconnectIfLost();
        if (PQtransactionStatus(conn_) != PQTRANS_IDLE)
            throw DatabaseError(QStringLiteral("cannot start a transaction within a transaction"));
        simple("BEGIN READ WRITE");
        inTransaction_ = true;
    }

    void commit() override
    {
        const struct Noted {
            PgDatabase &self;
            ~Noted() { self.endOfTransaction(); }
        } noted{*this};
        inTransaction_ = false;
        inRow_ = false;
        const PGTransactionStatusType status = PQtransactionStatus(conn_);
        if (status == PQTRANS_INERROR) {
            // PostgreSQL would answer COMMIT with a silent rollback here.
            simple("ROLLBACK");
            throw DatabaseError(QStringLiteral("A transação foi desfeita por um erro anterior; nada foi gravado."));
        }
        if (status != PQTRANS_INTRANS)
            throw DatabaseError(QStringLiteral("cannot commit - no transaction is active"));
        simple("COMMIT");
    }

    void rollback() override
    {
        endOfTransaction();
        inTransaction_ = false;
        inRow_ = false;
        if (PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) != PQTRANS_IDLE)
            simple("ROLLBACK");
    }

    // PostgreSQL aborts the whole transaction on an error: each row gets a savepoint so a
    // refused row undoes only itself.
    void beginRow() override
    {
        simple("SAVEPOINT vx_row");
        inRow_ = true;
    }
    void endRow() override
    {
        inRow_ = false;
        simple("RELEASE SAVEPOINT vx_row");
    }
    void failRow() override
    {
        inRow_ = false;
        simple("ROLLBACK TO SAVEPOINT vx_row; RELEASE SAVEPOINT vx_row");
    }

private:
    class Cursor;

    struct DeclaredColumn {
        QString name; // as the schema wrote it
        QString type; // "CHAR(1)", "SERIAL", ...
    };

    // A CREATE TABLE's table (tableKey()) and columns as declared (lower-case name -> name and
    // type), read once per process for each statement: every database of a process (a test's
    // copy of the schema) notes the same statements.
    struct NotedTable {
        QString key; // empty: not a CREATE TABLE
        std::vector<std::pair<QString, DeclaredColumn>> columns;
    };
    static const NotedTable &notedTable(const QString &portable)
    {
        static std::mutex mutex;
        static QHash<QString, std::shared_ptr<const NotedTable>> cache;
        {
            std::lock_guard lock(mutex);
            if (auto it = cache.constFind(portable); it != cache.constEnd())
                return **it;
        }
        static const QRegularExpression head(
            QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?([^\\s(]+)\\s*\\("), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression constraint(QStringLiteral("^(PRIMARY|UNIQUE|FOREIGN|CONSTRAINT|CHECK)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression column(
            QStringLiteral("^(\"[^\"]+\"|\\[[^\\]]+\\]|[^\\s]+)\\s+([A-Za-z]+(?:\\s+PRECISION)?)\\s*(\\(\\s*\\d+\\s*(?:,\\s*\\d+\\s*)?\\))?"),
            QRegularExpression::CaseInsensitiveOption);
        auto noted = std::make_shared<NotedTable>();
        if (const auto m = head.match(portable); m.hasMatch()) {
            noted->key = tableKey(unquoteName(m.captured(1)));
            const qsizetype close = portable.lastIndexOf(QLatin1Char(')'));
            const QString body = portable.mid(m.capturedEnd(), close - m.capturedEnd());
            int depth = 0;
            QString item;
            auto flush = [&] {
                const QString t = item.trimmed();
                item.clear();
                const auto c = column.match(t);
                if (t.isEmpty() || constraint.match(t).hasMatch() || !c.hasMatch())
                    return;
                const QString name = unquoteName(c.captured(1));
                QString type = c.captured(2).toUpper() + c.captured(3);
                type.remove(QLatin1Char(' '));
                noted->columns.emplace_back(name.toLower(), DeclaredColumn{name, type});
            };
            for (const QChar c : body) {
                if (c == QLatin1Char('('))
                    ++depth;
                else if (c == QLatin1Char(')'))
                    --depth;
                if (c == QLatin1Char(',') && depth == 0)
                    flush();
                else
                    item += c;
            }
            flush();
        }
        std::lock_guard lock(mutex);
        return **cache.insert(portable, std::move(noted));
    }

    // What the connections to one database share: the names and types as the schema declared
    // them, learnt by whichever connection ran the schema.
    struct Shared {
        std::mutex mutex;
        QHash<QString, QHash<QString, DeclaredColumn>> declared; // tableKey() -> lower-case column
    };

    // The first connection creates the functions and collations the translated statements
    // call, before any schema DDL; later ones find them.
    PgDatabase(const QByteArray &connectionString, std::shared_ptr<Shared> shared, bool first)
        : connectionString_(connectionString), shared_(std::move(shared))
    {
        conn_ = PQconnectdb(connectionString_.constData());
        if (PQstatus(conn_) != CONNECTION_OK) {
            const QString msg = utf8(PQerrorMessage(conn_)).trimmed();
            PQfinish(conn_);
            conn_ = nullptr;
            throw DatabaseError(QStringLiteral("Não foi possível conectar ao PostgreSQL: %1").arg(msg));
        }
        try {
            setUpSession();
            if (first)
                script(sql::postgresSupportSql());
        } catch (...) {
            PQfinish(conn_);
            conn_ = nullptr;
            throw;
        }
    }
    struct PgTable {
        Oid oid = 0;
        QString stored; // "tst_item", "vandrelux_dw.x"
        QString quoted; // as SQL names it
        std::vector<TableColumn> columns;
        std::vector<int> attnums;
        std::vector<QString> declaredNames;
    };

    void setUpSession()
    {
        if (PQsetClientEncoding(conn_, "UTF8") != 0)
            throw DatabaseError(utf8(PQerrorMessage(conn_)).trimmed());
        // Every transaction is read-only unless the server opens it for writing: a select
        // cannot change data, as on SQLite.
        simple("SET DateStyle = 'ISO, YMD'; SET IntervalStyle = 'postgres'; SET extra_float_digits = 1; "
               "SET standard_conforming_strings = on; SET client_min_messages = warning; "
               "SET default_transaction_read_only = on");
        simple(QStringLiteral("SET statement_timeout = %1").arg(timeLimit_.count()).toUtf8().constData());
        // GetDate() reads the database's local time: make it this server's local time.
        const QByteArray zone = QTimeZone::systemTimeZoneId();
        if (!zone.isEmpty()) {
            const char *values[] = {zone.constData()};
            PgResult r(PQexecParams(conn_, "SELECT set_config('TimeZone', $1, false)", 1, nullptr, values, nullptr, nullptr, 0));
            if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
                qWarning("PostgreSQL não conhece o fuso horário %s; vale o do banco.", zone.constData());
        }
    }

    // A server that lost its connection (the database restarted) gets it back before the
    // next statement, unless a transaction was open on it: that one is lost and must fail.
    void reconnectIfLost()
    {
        if (PQstatus(conn_) == CONNECTION_OK)
            return;
        const bool wasInTransaction = inTransaction_;
        PQreset(conn_);
        if (PQstatus(conn_) != CONNECTION_OK)
            throw DatabaseError(QStringLiteral("Não foi possível conectar ao PostgreSQL: %1").arg(utf8(PQerrorMessage(conn_)).trimmed()));
        setUpSession();
        if (wasInTransaction)
            throw DatabaseError(QStringLiteral("A conexão com o PostgreSQL caiu durante a transação; nada foi gravado."));
    }

    PgResult check(PGresult *raw)
    {
        PgResult r(raw);
        const ExecStatusType s = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        if (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK)
            return r;
        if (s == PGRES_EMPTY_QUERY)
            throw DatabaseError(QStringLiteral("Comando SQL vazio."));
        const char *state = r ? PQresultErrorField(r.get(), PG_DIAG_SQLSTATE) : nullptr;
        if (state && qstrcmp(state, "57014") == 0) // query_canceled: by statement_timeout or by run()
            throw DatabaseError(stopMessage(cancelled_ == StopReason::None ? StopReason::TimeLimit : cancelled_, timeLimit_));
        const char *primary = r ? PQresultErrorField(r.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        QString message = primary ? utf8(primary) : utf8(PQerrorMessage(conn_)).trimmed();
        if (message.isEmpty())
            message = QStringLiteral("Falha no PostgreSQL.");
        throw DatabaseError(message);
    }

    void simple(const char *sql) { check(PQexec(conn_, sql)); }

    // A change of a watched table is counted when it is in the database: now outside a
    // transaction (the statement ran in its own), else at the end of the open one.
    void noteChange(bool watched)
    {
        if (!watched)
            return;
        noteDatabaseChange();
        if (PQtransactionStatus(conn_) != PQTRANS_IDLE)
            watchedInTransaction_ = true;
    }
    void endOfTransaction()
    {
        if (watchedInTransaction_)
            noteDatabaseChange();
        watchedInTransaction_ = false;
    }
    bool watchedInTransaction_ = false;

    // Sends the statement and waits for its result.
    PgResult run(const QByteArray &sql, const std::vector<Value> &values)
    {
        send(sql, values);
        return lastResult();
    }

    // Waits for the statement sent and takes its results: the last is the statement's; earlier
    // ones (none for one statement) are dropped.
    PgResult lastResult()
    {
        waitForResult();
        PGresult *last = nullptr;
        while (PGresult *r = PQgetResult(conn_)) {
            if (last && PQresultStatus(last) == PGRES_FATAL_ERROR) {
                PQclear(r);
                continue;
            }
            PQclear(last);
            last = r;
        }
        return check(last);
    }

    void send(const QByteArray &sql, const std::vector<Value> &values)
    {
        const ParamBuffer p(values);
        cancelled_ = StopReason::None;
        if (!PQsendQueryParams(conn_, sql.constData(), p.count(), p.types(), p.values(), p.lengths(), p.formats(), 0))
            check(nullptr);
    }

    // Waits until the next result of the statement sent is in, asking PostgreSQL to cancel it
    // when the client has gone or the server is stopping (statement_timeout covers the time
    // limit).
    void waitForResult()
    {
        const auto never = std::chrono::steady_clock::time_point::max();
        std::chrono::steady_clock::time_point lastCancel{};
        while (PQisBusy(conn_)) {
            pollfd fd{PQsocket(conn_), POLLIN, 0};
            const int ready = ::poll(&fd, 1, 100);
            if (ready > 0 || (ready < 0 && errno == EINTR)) {
                if (!PQconsumeInput(conn_))
                    break;
                continue;
            }
            if (ready < 0)
                break;
            // A cancel that reaches the backend before it starts the statement is ignored by
            // PostgreSQL, so it is sent again every half second until the statement ends.
            const auto now = std::chrono::steady_clock::now();
            if (cancelled_ == StopReason::None)
                cancelled_ = stopReason(never);
            if (cancelled_ != StopReason::None && now - lastCancel >= std::chrono::milliseconds(500)) {
                lastCancel = now;
                cancel();
            }
        }
    }

    void cancel()
    {
        char error[256];
        if (PGcancel *request = PQgetCancel(conn_)) {
            PQcancel(request, error, sizeof error);
            PQfreeCancel(request);
        }
    }

    // Runs one statement the way SQLite would: a read outside a transaction in the session's
    // read-only mode, a write outside one in its own transaction; inside a transaction, under a
    // savepoint, so that a failure undoes the statement and leaves the transaction usable
    // (within an apply row the row's savepoint does that).
    template <class F>
    PgResult guarded(bool readOnly, F &&statement)
    {
        reconnectIfLost();
        const PGTransactionStatusType status = PQtransactionStatus(conn_);
        if (status == PQTRANS_IDLE) {
            if (readOnly)
                return statement();
            simple("BEGIN READ WRITE");
            PgResult r;
            try {
                r = statement();
            } catch (const DatabaseError &) {
                rollbackAfterError();
                throw;
            }
            simple("COMMIT");
            return r;
        }
        if (status == PQTRANS_INERROR)
            throw DatabaseError(QStringLiteral("A transação foi interrompida por um erro anterior."));
        if (!readOnly && inRow_)
            return statement();
        simple(readOnly ? "SAVEPOINT vx_stmt; SET LOCAL transaction_read_only = on" : "SAVEPOINT vx_stmt");
        PgResult r;
        try {
            r = statement();
        } catch (const DatabaseError &) {
            undoStatement();
            throw;
        }
        // A read undoes its savepoint to drop the read-only setting; it changed nothing else.
        simple(readOnly ? "ROLLBACK TO SAVEPOINT vx_stmt; RELEASE SAVEPOINT vx_stmt" : "RELEASE SAVEPOINT vx_stmt");
        return r;
    }

    // Clean-ups after a failed statement: the statement's error is the one to report, so a
    // failure here is only logged (the connection is then gone and the next call says so).
    void rollbackAfterError()
    {
        PgResult r(PQexec(conn_, "ROLLBACK"));
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
            qWarning("PostgreSQL: ROLLBACK falhou: %s", PQerrorMessage(conn_));
    }
    void undoStatement()
    {
        PgResult r(PQexec(conn_, "ROLLBACK TO SAVEPOINT vx_stmt; RELEASE SAVEPOINT vx_stmt"));
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
            qWarning("PostgreSQL: ROLLBACK TO SAVEPOINT falhou: %s", PQerrorMessage(conn_));
    }

    void forgetTables()
    {
        tables_.clear();
        byOid_.clear();
    }

    // The table's catalog entry, read once (until the next schema change).
    const PgTable *pgTable(const QString &table)
    {
        const QString key = tableKey(table);
        if (auto it = tables_.find(key); it != tables_.end())
            return &it->second;
        const auto [dw, plain] = splitSchema(table);
        const std::vector<Value> args{Value(dw ? DwSchema : QString()), Value(plain.toLower())};
        PgResult rel = run("SELECT c.oid, c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                           "WHERE n.nspname = COALESCE(NULLIF($1, ''), current_schema()) AND c.relname = $2 "
                           "AND c.relkind IN ('r', 'p', 'v', 'm', 'f')",
                           args);
        if (PQntuples(rel.get()) == 0)
            return nullptr;
        PgTable t;
        t.oid = Oid(QByteArray(PQgetvalue(rel.get(), 0, 0)).toULong());
        const QString relname = utf8(PQgetvalue(rel.get(), 0, 1));
        t.stored = dw ? DwSchema + QLatin1Char('.') + relname : relname;
        t.quoted = (dw ? DwSchema + QLatin1Char('.') : QString()) + sql::quoteIdentifier(relname, sql::Backend::PostgreSQL);

        PgResult cols = run(
            "SELECT a.attnum, a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull, "
            "  EXISTS (SELECT 1 FROM pg_index i WHERE i.indrelid = a.attrelid AND i.indisprimary AND a.attnum = ANY (i.indkey)), "
            "  a.attidentity <> '' OR COALESCE(pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%', false) "
            "FROM pg_attribute a LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
            "WHERE a.attrelid = $1 AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum",
            {Value(qint64(t.oid))});
        QHash<QString, DeclaredColumn> declared;
        {
            std::lock_guard lock(shared_->mutex);
            declared = shared_->declared.value(key);
        }
        int pkCount = 0;
        std::vector<bool> generated;
        for (int i = 0; i < PQntuples(cols.get()); ++i) {
            TableColumn c;
            c.name = utf8(PQgetvalue(cols.get(), i, 1));
            const DeclaredColumn d = declared.value(c.name.toLower());
            c.declaredType = declaredTypeOf(utf8(PQgetvalue(cols.get(), i, 2)), d.type);
            c.notNull = PQgetvalue(cols.get(), i, 3)[0] == 't';
            c.primaryKey = PQgetvalue(cols.get(), i, 4)[0] == 't';
            pkCount += c.primaryKey;
            describeDeclaredType(c);
            generated.push_back(PQgetvalue(cols.get(), i, 5)[0] == 't');
            t.attnums.push_back(QByteArray(PQgetvalue(cols.get(), i, 0)).toInt());
            t.declaredNames.push_back(d.name.isEmpty() ? c.name : d.name);
            t.columns.push_back(c);
        }
        for (size_t i = 0; i < t.columns.size(); ++i) {
            TableColumn &c = t.columns[i];
            if (c.primaryKey && pkCount == 1 && generated[i]
                && (c.declaredType == QLatin1String("INTEGER") || c.declaredType == QLatin1String("BIGINT"))) {
                c.autoIncrement = true;
                c.type = FieldType::AutoInc;
            }
        }
        byOid_.insert(t.oid, key);
        return &tables_.emplace(key, std::move(t)).first->second;
    }

    const PgTable *pgTable(Oid oid)
    {
        if (auto it = byOid_.constFind(oid); it != byOid_.constEnd())
            return &tables_.at(it.value());
        PgResult r = run("SELECT n.nspname, c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.oid = $1",
                         {Value(qint64(oid))});
        if (PQntuples(r.get()) == 0)
            return nullptr;
        const QString schema = utf8(PQgetvalue(r.get(), 0, 0));
        const QString name = utf8(PQgetvalue(r.get(), 0, 1));
        if (schema == DwSchema)
            return pgTable(QStringLiteral("Vandrelux_DW.") + name);
        const PgTable *t = pgTable(name);
        return t && t->oid == oid ? t : nullptr; // a table of another schema is read as an expression
    }

    // A value of a table column in the form of the column's field type.
    static Value shaped(Value v, FieldType type)
    {
        if (v.kind() != Value::Kind::Text)
            return v;
        const QString &t = v.text();
        if (type == FieldType::Date && t.size() > 10 && t[4] == QLatin1Char('-'))
            return Value(t.left(10));
        if (type == FieldType::DateTime && t.size() == 10 && t[4] == QLatin1Char('-'))
            return Value(t + QStringLiteral(" 00:00:00"));
        return v;
    }

    // The field list of a result (or of a described statement): table columns as the schema
    // describes them, computed ones marked in `expression` and typed from their values later.
    void describeFields(const PGresult *r, std::vector<FieldDef> &fields, std::vector<bool> &expression)
    {
        const int n = PQnfields(r);
        fields.assign(n, FieldDef());
        expression.assign(n, false);
        for (int i = 0; i < n; ++i) {
            FieldDef &f = fields[i];
            f.name = utf8(PQfname(r, i));
            const Oid table = PQftable(r, i);
            const int attnum = PQftablecol(r, i);
            const PgTable *t = table != InvalidOid && attnum > 0 ? pgTable(table) : nullptr;
            const TableColumn *col = nullptr;
            if (t) {
                for (size_t k = 0; k < t->attnums.size() && !col; ++k)
                    if (t->attnums[k] == attnum) {
                        col = &t->columns[k];
                        // A column read under its own name takes the name the schema declared.
                        if (f.name == col->name)
                            f.name = t->declaredNames[k];
                    }
            }
            if (col) {
                describeTableField(f, *col);
            } else {
                expression[i] = true;
            }
        }
    }

    // The result's rows in the wire forms of the fields describeFields() gave.
    static void appendRows(const PGresult *r, const std::vector<FieldDef> &fields, const std::vector<bool> &expression,
                           std::vector<Row> &out)
    {
        const int n = PQnfields(r);
        const int count = PQntuples(r);
        out.reserve(out.size() + size_t(count));
        for (int row = 0; row < count; ++row) {
            Row values;
            values.reserve(n);
            for (int i = 0; i < n; ++i) {
                Value v = cellValue(r, row, i);
                if (!expression[i])
                    v = shaped(std::move(v), fields[i].type);
                else if (PQftype(r, i) == DateOid && !v.isNull())
                    v = Value(v.text() + QStringLiteral(" 00:00:00")); // a date computed on SQLite is a date-time text
                values.push_back(std::move(v));
            }
            out.push_back(std::move(values));
        }
    }

    OpenResult rows(const PGresult *r)
    {
        OpenResult res;
        std::vector<bool> expression;
        describeFields(r, res.fields, expression);
        appendRows(r, res.fields, expression, res.rows);
        for (int i = 0; i < int(expression.size()); ++i)
            if (expression[i])
                describeExpression(res, i, PQftype(r, i), PQfmod(r, i));
        return res;
    }

    // A computed column takes the type of its values, as on SQLite; an exact decimal stays
    // an exact decimal (SQLite has none to give).
    static void describeExpression(OpenResult &res, int col, Oid type, int typmod)
    {
        FieldDef &f = res.fields[col];
        f.readOnly = true;
        if (type == NumericOid) {
            f.type = FieldType::BCD;
            if (typmod >= 4) {
                f.precision = ((typmod - 4) >> 16) & 0xffff;
                f.scale = (typmod - 4) & 0xffff;
            } else {
                for (const Row &row : res.rows)
                    if (!row[col].isNull()) {
                        const qsizetype dot = row[col].text().indexOf(QLatin1Char('.'));
                        f.scale = std::max(f.scale, dot < 0 ? 0 : int(row[col].text().size() - dot - 1));
                    }
            }
            return;
        }
        typeExpressionColumn(res, col);
    }

    QByteArray connectionString_;
    PGconn *conn_ = nullptr;
    bool inTransaction_ = false; // begin() .. commit()/rollback()
    bool inRow_ = false;         // beginRow() .. endRow()/failRow()
    std::map<QString, PgTable> tables_; // by tableKey(); node-based, so pointers stay valid
    QHash<Oid, QString> byOid_;
    std::shared_ptr<Shared> shared_;
    std::chrono::milliseconds timeLimit_{60000};
    StopReason cancelled_ = StopReason::None; // why run() asked the server to cancel
};

// Reads one select's rows as they are asked for, one libpq result a row (single-row mode).
// The connection serves nothing else until the cursor goes; one that goes before its last row
// cancels the statement and reads what is left, so the connection is ready for its next user.
class PgDatabase::Cursor final : public RowCursor {
public:
    Cursor(PgDatabase &db, const QString &sql, const Params &named, const std::vector<Value> &positional) : db_(db)
    {
        std::vector<Value> values;
        const QByteArray text = bindPlaceholders(sql, named, positional, values);
        db_.reconnectIfLost();
        // As query() reads: outside a transaction in the session's read-only mode, inside one
        // under a read-only savepoint undone at the end.
        const PGTransactionStatusType status = PQtransactionStatus(db_.conn_);
        if (status == PQTRANS_INERROR)
            throw DatabaseError(QStringLiteral("A transação foi interrompida por um erro anterior."));
        if (status != PQTRANS_IDLE) {
            db_.simple("SAVEPOINT vx_stmt; SET LOCAL transaction_read_only = on");
            savepoint_ = true;
        }
        try {
            describe(text, values);
            db_.send(text, values);
            running_ = true;
            PQsetSingleRowMode(db_.conn_);
        } catch (const DatabaseError &) {
            end();
            throw;
        }
    }

    ~Cursor() override
    {
        if (running_)
            db_.cancel();
        end();
    }

    bool next(OpenResult &batch, int rows) override
    {
        batch.fields = fields_;
        batch.rows.clear();
        while (running_ && int(batch.rows.size()) < rows) {
            db_.waitForResult();
            PgResult r(PQgetResult(db_.conn_));
            const ExecStatusType s = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
            if (s == PGRES_SINGLE_TUPLE) {
                appendRows(r.get(), fields_, expression_, batch.rows);
                continue;
            }
            end();
            if (s != PGRES_TUPLES_OK)
                db_.check(r.release());
        }
        for (size_t i = 0; i < expression_.size(); ++i) {
            if (!expression_[i])
                continue;
            if (!typed_) {
                describeExpression(batch, int(i), types_[i], mods_[i]);
                fields_[i] = batch.fields[i];
            } else {
                for (Row &row : batch.rows)
                    shapeExpressionValue(row[i], fields_[i].type);
            }
        }
        typed_ = true;
        return running_;
    }

private:
    // The field list comes from the statement described before it runs: naming table columns
    // may read the catalog, which the connection cannot do while the rows arrive.
    void describe(const QByteArray &text, const std::vector<Value> &values)
    {
        const ParamBuffer p(values);
        db_.cancelled_ = StopReason::None;
        if (!PQsendPrepare(db_.conn_, "", text.constData(), p.count(), p.types()))
            db_.check(nullptr);
        db_.lastResult();
        if (!PQsendDescribePrepared(db_.conn_, ""))
            db_.check(nullptr);
        const PgResult d = db_.lastResult();
        db_.describeFields(d.get(), fields_, expression_);
        for (int i = 0; i < PQnfields(d.get()); ++i) {
            types_.push_back(PQftype(d.get(), i));
            mods_.push_back(PQfmod(d.get(), i));
        }
    }

    // The statement is over (or abandoned): its remaining results are read and dropped.
    void end()
    {
        running_ = false;
        while (PGresult *r = PQgetResult(db_.conn_))
            PQclear(r);
        if (savepoint_) {
            savepoint_ = false;
            db_.undoStatement();
        }
    }

    PgDatabase &db_;
    std::vector<FieldDef> fields_;
    std::vector<bool> expression_;
    std::vector<Oid> types_;
    std::vector<int> mods_;
    bool savepoint_ = false, running_ = false, typed_ = false;
};

std::unique_ptr<RowCursor> PgDatabase::cursor(const QString &sql, const Params &named, const std::vector<Value> &positional)
{
    // A locking read keeps its row locks to the end of the transaction: it runs as query() runs it.
    if (sql.endsWith(QLatin1String(" FOR UPDATE")))
        return Database::cursor(sql, named, positional);
    return std::make_unique<Cursor>(*this, sql, named, positional);
}

} // namespace

std::unique_ptr<Database> openPostgres(const QString &connectionString)
{
    return std::make_unique<PgDatabase>(connectionString);
}

bool isPostgresConnectionString(const QString &location)
{
    static const QRegularExpression keywords(QStringLiteral("^\\s*[A-Za-z_]+\\s*=")); // "host=… dbname=…"
    return location.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
           || location.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive) || keywords.match(location).hasMatch();
}

} // namespace vx::server
