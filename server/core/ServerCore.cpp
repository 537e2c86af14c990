#include "server/core/ServerCore.h"

#include "platform/connection/WireJson.h"

#include "server/core/Access.h"
#include "server/core/ColumnFit.h"
#include "server/core/ReplyXml.h"
#include "server/core/RequestSession.h"
#include "server/core/ResultTyping.h"
#include "server/core/Schema.h"
#include "server/core/XmlLimits.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <limits>

namespace vx::server {

namespace {
std::atomic<quint64> g_databaseChanges{0};
QStringList g_watchedTables; // set while setting up, read-only afterwards
} // namespace

quint64 databaseChanges() { return g_databaseChanges.load(std::memory_order_acquire); }

void watchDatabaseChanges(const QStringList &tables)
{
    for (const QString &table : tables)
        if (!g_watchedTables.contains(table, Qt::CaseInsensitive))
            g_watchedTables << table;
}

bool namesWatchedTable(QStringView sql)
{
    for (const QString &table : std::as_const(g_watchedTables))
        if (sql.contains(table, Qt::CaseInsensitive))
            return true;
    return false;
}

void noteDatabaseChange() { g_databaseChanges.fetch_add(1, std::memory_order_acq_rel); }

namespace {

// Hands out a result read whole.
class WholeResult final : public RowCursor {
public:
    explicit WholeResult(OpenResult all) : all_(std::move(all)) {}
    bool next(OpenResult &batch, int rows) override
    {
        batch.fields = all_.fields;
        const size_t n = std::min(all_.rows.size() - at_, size_t(std::max(rows, 0)));
        batch.rows.assign(std::make_move_iterator(all_.rows.begin() + qsizetype(at_)),
                          std::make_move_iterator(all_.rows.begin() + qsizetype(at_ + n)));
        at_ += n;
        return at_ < all_.rows.size();
    }

private:
    OpenResult all_;
    size_t at_ = 0;
};

} // namespace

std::unique_ptr<RowCursor> Database::cursor(const QString &sql, const Params &named, const std::vector<Value> &positional)
{
    return std::make_unique<WholeResult>(query(sql, named, positional));
}

namespace {

// [+-]digits[.digits] or [+-].digits: the plain decimal texts PostgreSQL's NUMERIC accepts.
bool isDecimalText(QStringView t)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    for (; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i)
        ++digits;
    if (i < t.size() && t[i] == QLatin1Char('.'))
        for (++i; i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); ++i)
            ++digits;
    return digits > 0 && i == t.size();
}

// Brings a value the client sent into the form the column is stored in; a refusal names the
// column as `shownName` (the client's spelling) when given.
Value storedForm(const TableColumn &col, const Value &v, sql::Backend backend, const QString &shownName = {})
{
    const QString &name = shownName.isEmpty() ? col.name : shownName;
    const bool decimal = col.type == FieldType::BCD || col.type == FieldType::Currency;
    // An exact decimal is stored as the decimal text the client sent (never through a double);
    // a number sent as a float is taken by its shortest text.
    if (decimal && v.kind() == Value::Kind::Float) {
        const QString text = shortestDecimal(v.toFloat(), 0);
        if (text.isNull())
            throw DatabaseError(QStringLiteral("O valor %1 da coluna %2 não é um número decimal.").arg(QString::number(v.toFloat()), name));
        return Value(text);
    }
    if (v.kind() != Value::Kind::Text)
        return v;
    if (decimal) {
        // Refused as PostgreSQL refuses it: on SQLite such a text would sit among the numbers.
        const QString t = v.text().trimmed();
        if (!t.isEmpty() && !isDecimalText(t))
            throw DatabaseError(QStringLiteral("O valor \"%1\" da coluna %2 não é um número decimal.").arg(v.text(), name));
        return Value(shortestDecimalText(t));
    }
    QString t = v.text();
    switch (col.type) {
    case FieldType::Date:
    case FieldType::DateTime:
        if (t.isEmpty())
            return Value();
        t.replace(QLatin1Char('T'), QLatin1Char(' '));
        if (int dot = t.indexOf(QLatin1Char('.')); dot > 0)
            t.truncate(dot);
        if (t.size() == 10)
            t += QStringLiteral(" 00:00:00");
        if (col.type == FieldType::Date && backend == sql::Backend::SQLite)
            t = t.left(10) + QStringLiteral(" 00:00:00");
        return Value(t);
    case FieldType::String:
    case FieldType::FixedString: {
        // Texts are kept without trailing blanks: the original database ignored them
        // when comparing, and so must every later select.
        qsizetype n = t.size();
        while (n > 0 && t[n - 1] == QLatin1Char(' '))
            --n;
        t.truncate(n);
        return Value(t);
    }
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::AutoInc:
    case FieldType::Boolean: {
        bool ok = false;
        qint64 n = t.trimmed().toLongLong(&ok);
        return ok ? Value(n) : v;
    }
    case FieldType::Float: {
        bool ok = false;
        double d = t.trimmed().toDouble(&ok);
        return ok ? Value(d) : v;
    }
    default:
        return v;
    }
}

// A value the client sent for a whole-number column, as the whole number to store. A number
// with a fraction, beyond the column's range, or a text that is no whole number is refused,
// naming the column as the client did: such a column never holds what a read cannot answer.
Value wholeNumberFor(const TableColumn &col, const QString &name, const Value &v)
{
    qint64 low = std::numeric_limits<qint64>::min(), high = std::numeric_limits<qint64>::max();
    switch (col.type) {
    case FieldType::SmallInt: low = -32768; high = 32767; break;
    case FieldType::Integer: low = std::numeric_limits<qint32>::min(); high = std::numeric_limits<qint32>::max(); break;
    case FieldType::LargeInt:
    case FieldType::AutoInc: break;
    default: return v;
    }
    qint64 n = 0;
    bool ok = false;
    switch (v.kind()) {
    case Value::Kind::Null: return v;
    case Value::Kind::Int: n = v.toInt(); ok = true; break;
    case Value::Kind::Float: {
        const double d = v.toFloat();
        ok = wholePart(d, n) && double(n) == d;
        break;
    }
    case Value::Kind::Text:
        n = v.text().trimmed().toLongLong(&ok);
        break;
    case Value::Kind::Bytes: break;
    }
    if (!ok || n < low || n > high)
        throw DatabaseError(QStringLiteral("O valor %1 não é um número inteiro válido para a coluna %2.")
                                .arg(v.kind() == Value::Kind::Text ? QLatin1Char('"') + v.text() + QLatin1Char('"') : v.toString(),
                                     name));
    return Value(n);
}

QString quoted(const QString &name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// What an update or delete finds when the row changed meanwhile, or is gone.
const QString StaleRow = QStringLiteral("Registro alterado ou excluído por outro usuário.");
// What an update or delete of a client finds when the row is another company's.
const QString OtherCompanyRow = QStringLiteral("Registro não encontrado nesta empresa.");

// The client's original of a column in a delta's list, the name compared without case.
const Value *originalOf(const NamedValues &values, const TableColumn &column)
{
    for (const auto &[name, v] : values)
        if (name.compare(column.name, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

// The term that finds a column still holding the value a client read (in its stored form).
// Texts compare without trailing blanks and date-times to the second, as reads show them.
QString originalMatch(const TableColumn &c, const Value &original, sql::Backend backend, std::vector<Value> &args)
{
    const QString name = quoted(c.name);
    if (original.isNull())
        return name + QStringLiteral(" IS NULL");
    args.push_back(original);
    switch (c.type) {
    case FieldType::String:
    case FieldType::FixedString:
        return c.primaryKey ? name + QStringLiteral(" = ?") : QStringLiteral("RTRIM(%1) = ?").arg(name);
    case FieldType::Date:
        return backend == sql::Backend::PostgreSQL ? name + QStringLiteral(" = ?") : QStringLiteral("substr(%1, 1, 10) = substr(?, 1, 10)").arg(name);
    case FieldType::DateTime:
        return backend == sql::Backend::PostgreSQL ? QStringLiteral("date_trunc('second', %1) = ?").arg(name)
                                                   : QStringLiteral("substr(%1, 1, 19) = ?").arg(name);
    default:
        return name + QStringLiteral(" = ?");
    }
}

// What a result shows for a secret column: null when none is set, else this mask. An apply
// that sends the mask back leaves the stored value as it is.
const QString MaskedPassword = QStringLiteral("********");

// What a result shows for a masked column's value: a text shows whether one is set; a number,
// a date or a flag, which a mask would not fit and whose field would refuse, reads empty.
Value maskedValue(FieldType type, const Value &value)
{
    const bool text = type == FieldType::String || type == FieldType::FixedString || type == FieldType::Memo || type == FieldType::Unknown;
    if (!text || value.isNull() || value.toString().trimmed().isEmpty())
        return Value();
    return Value(MaskedPassword);
}

// Secret columns of a result show only whether a value is set, unless the select is one of
// the column's dedicated reads.
void maskPasswords(OpenResult &result, const ServerOnlyData &serverOnly, const QString &select)
{
    for (size_t c = 0; c < result.fields.size(); ++c) {
        const QString &name = result.fields[c].name;
        if (!serverOnly.isSecretColumn(name) || serverOnly.readsInClear(name, select))
            continue;
        for (Row &row : result.rows)
            if (c < row.size())
                row[c] = maskedValue(result.fields[c].type, row[c]);
    }
}

// SQLite's own tables, which its catalog lists beside ours. PostgreSQL's catalogs (pg_*,
// information_schema) are outside the schema the server's tables live in, so the catalog
// check of guardRead refuses them.
bool systemTable(const QString &name)
{
    return name.section(QLatin1Char('.'), -1).startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

} // namespace

void CommandRegistry::add(const QString &module, const QString &command, CommandHandler handler)
{
    handlers_.insert(module + QLatin1Char('/') + command, std::move(handler));
}

void CommandRegistry::addWritten(const QString &module, const QString &command, CommandHandler handler)
{
    add(module, command, std::move(handler));
    written_.insert(module + QLatin1Char('/') + command);
}

bool CommandRegistry::writesAsItGoes(const QString &module, const QString &command) const
{
    return written_.contains(module + QLatin1Char('/') + command);
}

const CommandHandler *CommandRegistry::find(const QString &module, const QString &command) const
{
    auto it = handlers_.constFind(module + QLatin1Char('/') + command);
    return it == handlers_.constEnd() ? nullptr : &it.value();
}

QStringList CommandRegistry::names() const
{
    QStringList out = handlers_.keys();
    out.sort();
    return out;
}

QString moduleOfMethod(const QString &method)
{
    static const QString prefix = QStringLiteral("Executar_");
    static const QString suffix = QStringLiteral("_COM");
    if (!method.startsWith(prefix) || !method.endsWith(suffix))
        return {};
    const QString module = method.mid(prefix.size(), method.size() - prefix.size() - suffix.size());
    if (module == QLatin1String("EMail") || !serverModules().contains(module))
        return {};
    return module;
}

ServerCore::ServerCore(std::unique_ptr<Database> db)
    : pool_(std::move(db), 16), catalog_(databaseCatalog([this]() -> Database & { return database(); }))
{
    references_.add(schemaReferences());
}

ServerCore::~ServerCore() = default;

void ServerCore::ensureSchema()
{
    std::lock_guard lock(pool_);
    applySchema(database());
    pool_.schemaChanged();
}

void ServerCore::applyDdl(const QString &ddl)
{
    std::lock_guard lock(pool_);
    applySchemaText(database(), ddl);
    references_.add(scriptReferences(ddl));
    pool_.schemaChanged();
}

QStringList ServerCore::modules() const { return serverModules(); }

void ServerCore::mapProvider(const QString &provider, const QString &table)
{
    providerTables_.insert(provider.toLower(), table);
}

void ServerCore::mapReadOnlyProvider(const QString &provider, const QString &table)
{
    mapProvider(provider, table);
    readOnlyProviders_.insert(provider.toLower());
}

void ServerCore::addDeleteRule(const QString &table, DeleteRule rule)
{
    deleteRules_.insert(table.toLower(), std::move(rule));
}

void ServerCore::addRowCheck(const QString &table, RowCheck check)
{
    rowChecks_[table.toLower()].push_back(std::move(check));
}

void ServerCore::addRowFix(const QString &table, RowFix fix)
{
    rowFixes_[table.toLower()].push_back(std::move(fix));
}

void ServerCore::requireModule(const QString &module) const
{
    if (!serverModules().contains(module))
        throw ServerError(QStringLiteral("O servidor não oferece o módulo \"%1\".").arg(module));
}

QString ServerCore::tableOfProvider(const QString &module, const QString &provider)
{
    std::lock_guard lock(pool_);
    requireModule(module);
    return providerTable(module, provider);
}

QString ServerCore::providerTable(const QString &module, const QString &provider)
{
    QString table = providerTables_.value(provider.toLower());
    if (table.isEmpty() && provider.startsWith(QLatin1String("dsp"), Qt::CaseInsensitive))
        table = provider.mid(3);
    const QString stored = table.isEmpty() || serverOnly_.isServerOnlyTable(table) ? QString() : database().tableName(table);
    if (stored.isEmpty())
        throw ServerError(QStringLiteral("O módulo \"%1\" não tem o provider \"%2\".").arg(module, provider));
    return stored;
}

ServerCore::ReadShape ServerCore::guardRead(const QString &clientSql, const QStringList &hidden, const QString &ownTable,
                                            const ReadGrant *reads, ReadPlan &plan)
{
    const sql::ReadAnalysis read = sql::analyseRead(clientSql, [this](const QString &table) {
        QStringList names;
        for (const TableColumn &c : database().tableColumns(table))
            names << c.name;
        return names;
    });
    for (const QString &table : read.tables)
        if (serverOnly_.isServerOnlyTable(table) || systemTable(table) || !catalog_->hasTable(table))
            throw ServerError(QStringLiteral("A tabela %1 não pode ser lida pelo cliente.").arg(table));
    if (reads) {
        plan = reads->plan(read.tables, clientSql);
        if (!plan.refusal.isEmpty())
            throw Forbidden(plan.refusal);
    }
    auto secret = [&](const sql::ColumnRef &ref) {
        return (serverOnly_.isSecretColumn(ref.column) && !serverOnly_.readsInClear(ref.column, clientSql))
               || hidden.contains(ref.column, Qt::CaseInsensitive);
    };
    for (const sql::ColumnRef &ref : read.used)
        if (secret(ref))
            throw ServerError(QStringLiteral("A coluna %1 não pode ser lida pelo cliente.").arg(ref.column));
    // A secret column comes back masked, under its own name and from one column only: renamed
    // or merged with others by a union it could pass for another column, so it is refused.
    ReadShape shape;
    for (size_t i = 0; i < read.outputs.size(); ++i) {
        bool hide = false;
        for (const sql::ColumnRef &ref : read.outputs[i]) {
            if (!secret(ref))
                continue;
            if (read.outputs[i].size() != 1 || read.outputNames.value(qsizetype(i)) != ref.column.toLower())
                throw ServerError(QStringLiteral("A coluna %1 não pode ser lida pelo cliente.").arg(ref.column));
            hide = true;
        }
        shape.masked.push_back(hide);
        // The table's own column passed through unchanged under its own name: what the client
        // reads of it is what is stored.
        const bool own = !ownTable.isEmpty() && !hide && read.outputs[i].size() == 1
                         && read.outputs[i][0].table.compare(ownTable, Qt::CaseInsensitive) == 0
                         && read.outputs[i][0].column.compare(read.outputNames.value(qsizetype(i)), Qt::CaseInsensitive) == 0;
        shape.fromTable.push_back(own);
    }
    return shape;
}

// A client select checked and translated, its parameters bound: what its rows need done to
// them before they leave.
struct ServerCore::PreparedSelect {
    QString clientSql;
    sql::TranslatedQuery q;
    Params bound;
    std::vector<bool> masked;
    std::vector<bool> fromTable; // the provider table's own columns as stored
};

std::unique_ptr<ServerCore::PreparedSelect> ServerCore::prepareSelect(const QString &clientSql, const Params &params,
                                                                      const QStringList &hidden, const QString &ownTable,
                                                                      const ReadGrant *reads)
{
    sql::requireSingleSelect(clientSql);
    ReadPlan plan;
    auto prepared = std::make_unique<PreparedSelect>();
    prepared->clientSql = clientSql;
    ReadShape shape = guardRead(clientSql, hidden, ownTable, reads, plan);
    prepared->masked = std::move(shape.masked);
    prepared->fromTable = std::move(shape.fromTable);
    const sql::RowFilter rows = plan.rows.isEmpty() ? sql::RowFilter()
                                                    : [&plan](const QString &table) { return plan.rows.value(table.toLower()); };
    prepared->q = sql::translateQuery(clientSql, database().backend(), *catalog_, rows);
    const sql::TranslatedQuery &q = prepared->q;
    // Every parameter the select names must have a value; dates go in their stored form.
    for (int i = 0; i < q.parameters.size(); ++i) {
        const QString &name = q.parameters[i];
        const Param *given = nullptr;
        for (const Param &p : params)
            if (p.name.compare(name, Qt::CaseInsensitive) == 0)
                given = &p;
        if (!given)
            throw ServerError(QStringLiteral("O parâmetro \":%1\" do comando não recebeu valor.").arg(name));
        Param p = *given;
        p.name = name;
        const sql::ColumnKind kind = q.parameterKinds.value(i);
        const bool dateParam = kind == sql::ColumnKind::Date || kind == sql::ColumnKind::DateTime
                               || p.type == FieldType::Date || p.type == FieldType::DateTime;
        if (dateParam && p.value.kind() == Value::Kind::Text && !p.value.text().isEmpty())
            p.value = Value(sql::canonicalDateTime(p.value.text()));
        prepared->bound.push_back(std::move(p));
    }
    return prepared;
}

void ServerCore::finishRows(const PreparedSelect &select, OpenResult &result, const std::vector<FieldDef> *typed)
{
    const sql::TranslatedQuery &q = select.q;
    // A computed exact decimal is one on the wire too, with the scale its operands give (rows
    // after the first ones keep the type those gave).
    if (q.columns.size() == qsizetype(result.fields.size()))
        for (int i = 0; i < q.columns.size(); ++i)
            if (q.columns[i].kind == sql::ColumnKind::Decimal && result.fields[size_t(i)].readOnly) {
                if (!typed)
                    typeDecimalColumn(result, i, q.columns[i].scale);
                else
                    for (Row &row : result.rows)
                        shapeDecimalValue(row[size_t(i)]);
            }
    if (typed)
        result.fields = *typed;
    maskPasswords(result, serverOnly_, select.clientSql);
    const std::vector<bool> &masked = select.masked;
    if (masked.size() == result.fields.size())
        for (size_t c = 0; c < masked.size(); ++c)
            if (masked[c])
                for (Row &row : result.rows)
                    if (c < row.size())
                        row[c] = maskedValue(result.fields[c].type, row[c]);
    // A column the database computed (or a secret shown masked) holds no stored value; later
    // pieces keep the field list the first one marked.
    if (!typed && select.fromTable.size() == result.fields.size())
        for (size_t c = 0; c < result.fields.size(); ++c) {
            FieldDef &f = result.fields[c];
            f.fromTable = select.fromTable[c] && !f.readOnly && !serverOnly_.isSecretColumn(f.name);
        }
}

OpenResult ServerCore::select(const QString &clientSql, const Params &params, const QStringList &hidden, const ReadGrant *reads)
{
    return read(clientSql, params, hidden, {}, reads);
}

OpenResult ServerCore::read(const QString &clientSql, const Params &params, const QStringList &hidden, const QString &ownTable,
                            const ReadGrant *reads)
{
    std::lock_guard lock(pool_);
    try {
        const std::unique_ptr<PreparedSelect> prepared = prepareSelect(clientSql, params, hidden, ownTable, reads);
        OpenResult result = database().query(prepared->q.sql, prepared->bound, {});
        finishRows(*prepared, result, nullptr);
        return result;
    } catch (const sql::DialectError &e) {
        throw ServerError(e.message());
    } catch (const DatabaseError &e) {
        throw ServerError(e.message());
    }
}

OpenResult ServerCore::open(const QString &module, const QString &provider, const QString &sql,
                            const Params &params, const QStringList &hidden, const ReadGrant *reads)
{
    std::lock_guard lock(pool_);
    requireModule(module);
    return read(sql, params, hidden, providerTable(module, provider), reads);
}

std::unique_ptr<ServerCore::OpenReply> ServerCore::openReply(const QString &module, const QString &provider, const QString &sql,
                                                             const Params &params, const QStringList &hidden, const ReadGrant *reads,
                                                             std::vector<std::shared_ptr<void>> holds, qsizetype pieceBytes)
{
    std::unique_ptr<OpenReply> reply(new OpenReply);
    reply->core_ = this;
    reply->pieceBytes_ = std::max<qsizetype>(pieceBytes, 1);
    reply->holds_ = std::move(holds);
    reply->holds_.push_back(std::make_shared<std::unique_lock<ConnectionPool>>(pool_));
    requireModule(module);
    const QString ownTable = providerTable(module, provider);
    try {
        reply->select_ = prepareSelect(sql, params, hidden, ownTable, reads);
        reply->cursor_ = database().cursor(reply->select_->q.sql, reply->select_->bound);
    } catch (const sql::DialectError &e) {
        throw ServerError(e.message());
    } catch (const DatabaseError &e) {
        throw ServerError(e.message());
    }
    return reply;
}

ServerCore::OpenReply::~OpenReply()
{
    release();
}

void ServerCore::OpenReply::release()
{
    cursor_.reset();
    select_.reset();
    while (!holds_.empty())
        holds_.pop_back();
}

QByteArray ServerCore::OpenReply::next()
{
    if (finished_)
        return {};
    // The first rows type the computed columns; later ones are read a few at a time.
    constexpr int TypingRows = 1000, BatchRows = 100;
    QByteArray out;
    try {
        OpenResult batch;
        if (first_) {
            more_ = cursor_->next(batch, TypingRows);
            core_->finishRows(*select_, batch, nullptr);
            fields_ = batch.fields;
            out = json::encodeOpenHead(fields_);
        }
        for (;;) {
            for (const Row &row : batch.rows) {
                json::appendOpenRow(out, row, !anyRow_);
                anyRow_ = true;
            }
            peak_ = std::max(peak_, out.size());
            if (!more_ || out.size() >= pieceBytes_)
                break;
            more_ = cursor_->next(batch, BatchRows);
            core_->finishRows(*select_, batch, &fields_);
        }
    } catch (const std::exception &e) {
        QString message = QString::fromUtf8(e.what());
        if (const auto *d = dynamic_cast<const DatabaseError *>(&e))
            message = d->message();
        else if (const auto *d = dynamic_cast<const sql::DialectError *>(&e))
            message = d->message();
        if (first_) {
            release();
            finished_ = true;
            throw ServerError(message);
        }
        // The first rows have left: the reply ends saying why the rest does not come.
        more_ = false;
        out.append(json::encodeOpenEnd(message));
        finished_ = true;
        release();
        return out;
    }
    first_ = false;
    if (!more_) {
        out.append(json::encodeOpenEnd());
        finished_ = true;
        // The statement and the connection go back before the last piece is written.
        release();
    }
    return out;
}

ApplyResult ServerCore::apply(const ApplyRequest &req)
{
    std::lock_guard lock(pool_);
    requireModule(req.module);
    const QString table = providerTable(req.module, req.provider);
    if (readOnlyProviders_.contains(req.provider.toLower()))
        throw ServerError(QStringLiteral("O provider \"%1\" é somente leitura.").arg(req.provider));
    const std::vector<TableColumn> cols = database().tableColumns(table);
    const sql::Backend backend = database().backend();

    std::vector<const TableColumn *> keys;
    QHash<QString, const TableColumn *> byName; // lower-case name -> column
    for (const TableColumn &c : cols) {
        byName.insert(c.name.toLower(), &c);
        if (c.primaryKey)
            keys.push_back(&c);
    }
    // What a name the client sent stands for, resolved once per apply and spelling: its column
    // (null when the table has none of that name) and whether it is secret there. Rows repeat
    // the same names, so no value pays for lower-casing or for the secret tables again.
    struct Resolved {
        const TableColumn *column = nullptr;
        bool readableSecret = false;                    // kept as written (addReadableSecret)
        const ServerOnlyData::StoredForm *form = nullptr; // kept in its stored form
    };
    QHash<QString, Resolved> resolved; // as the client spelled it
    auto resolve = [&](const QString &name) -> Resolved {
        auto it = resolved.constFind(name);
        if (it != resolved.constEnd())
            return *it;
        Resolved r;
        r.column = byName.value(name.toLower());
        if (r.column) {
            r.readableSecret = serverOnly_.isReadableSecret(table, r.column->name);
            r.form = serverOnly_.storedForm(table, r.column->name);
        }
        return *resolved.insert(name, r);
    };
    QHash<QString, Value> secrets; // column (lower case) and text as written -> its stored form
    auto secretKey = [](const TableColumn &c, const QString &text) { return c.name.toLower() + QLatin1Char('\n') + text; };
    // A secret as the client wrote it is stored only in its stored form (a hash, a digest); an
    // empty one or the mask a read showed leaves the stored one as it is (skip: true).
    auto secretForm = [&](const Resolved &r, const Value &v, Value &stored) {
        if (r.readableSecret)
            return !v.isNull() && v.toString() == MaskedPassword;
        if (!r.form)
            return false;
        const QString text = v.isNull() ? QString() : v.toString();
        if (text.trimmed().isEmpty() || text == MaskedPassword)
            return true;
        stored = secrets.value(secretKey(*r.column, text));
        return false;
    };
    // Stored forms (slow hashes) are made before the transaction, which holds the database's writer.
    for (const DeltaRow &d : req.delta)
        for (const auto &[name, v] : d.values)
            if (const Resolved r = resolve(name); r.form && !v.isNull()) {
                const QString text = v.toString();
                if (!text.trimmed().isEmpty() && text != MaskedPassword && !secrets.contains(secretKey(*r.column, text)))
                    secrets.insert(secretKey(*r.column, text), (*r.form)(database(), text));
            }
    // Whether a column the database hands back is secret in some table, once per name.
    QHash<QString, bool> secretNames;
    auto isSecretName = [&](const QString &name) {
        auto it = secretNames.constFind(name);
        return it != secretNames.constEnd() ? *it : *secretNames.insert(name, serverOnly_.isSecretColumn(name));
    };

    // The row as it was read identifies it: by its key, or by every column when the
    // table has none. `compared` adds the columns whose original values must still be there:
    // an update or delete of a row another user changed meanwhile finds nothing.
    auto whereOriginal = [&](const DeltaRow &d, std::vector<Value> &args, const std::vector<const TableColumn *> &compared) {
        QStringList terms;
        std::vector<const TableColumn *> match = keys;
        if (match.empty())
            for (const TableColumn &c : cols)
                if (c.type != FieldType::Blob && c.type != FieldType::Memo)
                    match.push_back(&c);
        for (const TableColumn *c : compared)
            if (std::find(match.begin(), match.end(), c) == match.end())
                match.push_back(c);
        for (const TableColumn *c : match) {
            const Value *orig = originalOf(d.original, *c);
            if (!orig) {
                if (c->primaryKey)
                    throw DatabaseError(QStringLiteral("O registro não traz o valor original da chave %1.").arg(c->name));
                continue;
            }
            Value stored = storedForm(*c, *orig, backend);
            if (!c->primaryKey) {
                // What the client wrote itself earlier (and still shows) was stored as the column
                // holds it: a decimal rounded to its places. One it could not hold was never stored.
                try {
                    stored = fittedValue(*c, stored);
                } catch (const DatabaseError &) {
                    continue;
                }
            }
            terms << originalMatch(*c, stored, backend, args);
        }
        if (terms.isEmpty())
            throw DatabaseError(QStringLiteral("O registro não traz seus valores originais."));
        return terms.join(QStringLiteral(" AND "));
    };
    // Whether the client's original of a column can be compared with what is stored: a secret
    // shows only a mask, a value the client sent in its stored form is compared as it is.
    auto comparable = [&](const TableColumn &c) {
        return !serverOnly_.isSecretColumn(c.name) && !serverOnly_.storedForm(table, c.name) && c.type != FieldType::Time;
    };

    // A client's rows stay in its session's company (setCompanyRule): the table's own company
    // column, or the company of the rows its cascading references go with.
    const RequestSession &session = requestSession();
    const TableColumn *companyColumn = nullptr;
    std::vector<const DeclaredReference *> companyParents;
    if (session.entidade && !companyRule_.column.isEmpty()) {
        companyColumn = byName.value(companyRule_.column.toLower());
        const auto parentOf = [&](const DeclaredReference &r) {
            if (r.table.compare(table, Qt::CaseInsensitive) != 0)
                return;
            for (const TableColumn &c : database().tableColumns(r.referred))
                if (c.name.compare(companyRule_.column, Qt::CaseInsensitive) == 0)
                    companyParents.push_back(&r);
        };
        if (!companyColumn) {
            for (const DeclaredReference &r : references_.references())
                if (r.cascade)
                    parentOf(r);
            for (const DeclaredReference &r : companyRule_.parents)
                parentOf(r);
        }
    }
    // A row without a company is none of the session's.
    auto inCompany = [&](const QString &owner, const Value &empresa, const QString &refusal) {
        if (!empresa.isNull() && empresa.toInt() == session.empresa)
            return;
        if (empresa.isNull() || !companyRule_.otherCompany || !companyRule_.otherCompany(database(), owner, empresa.toInt()))
            throw DatabaseError(refusal);
    };
    // The stored row's columns, found as the update or delete finds it.
    auto storedColumns = [&](const DeltaRow &d, const QStringList &names) {
        std::vector<Value> args;
        const QString where = whereOriginal(d, args, {});
        QStringList select;
        for (const QString &n : names)
            select << sql::quoteIdentifier(n, backend);
        return database().query(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(select.join(QStringLiteral(", ")), quoted(table), where), {}, args).rows;
    };
    auto guardCompany = [&](const DeltaRow &d) {
        if (companyColumn) {
            if (d.action != DeltaAction::Insert)
                for (const Row &r : storedColumns(d, {companyColumn->name}))
                    inCompany(table, r[0], OtherCompanyRow);
            // A new row names its company; a change may not move a row out of it.
            const Value *v = d.action == DeltaAction::Delete ? nullptr : originalOf(d.values, *companyColumn);
            if (v || d.action == DeltaAction::Insert) {
                const Value empresa = v ? wholeNumberFor(*companyColumn, companyColumn->name, *v) : Value();
                inCompany(table, empresa, QStringLiteral("O registro deve ser da empresa %1 desta sessão.").arg(session.empresa));
            }
            return;
        }
        for (const DeclaredReference *r : companyParents) {
            std::vector<Row> keys;
            if (d.action != DeltaAction::Insert)
                keys = storedColumns(d, r->columns);
            if (d.action != DeltaAction::Delete) {
                Row key;
                for (qsizetype i = 0; i < r->columns.size(); ++i) {
                    const Value *v = nullptr;
                    for (const auto &[name, value] : d.values)
                        if (name.compare(r->columns[i], Qt::CaseInsensitive) == 0)
                            v = &value;
                    key.push_back(v ? *v : keys.empty() ? Value() : keys.front()[size_t(i)]);
                }
                keys.push_back(key);
            }
            QStringList terms;
            for (const QString &c : r->referredColumns)
                terms << sql::quoteIdentifier(c, backend) + QStringLiteral(" = ?");
            const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                    .arg(sql::quoteIdentifier(companyRule_.column, backend),
                                         sql::quoteIdentifier(database().tableName(r->referred), backend), terms.join(QStringLiteral(" AND ")));
            for (const Row &key : keys)
                for (const Row &parent : database().query(sql, {}, key).rows)
                    inCompany(r->referred, parent[0], OtherCompanyRow);
        }
    };

    const std::vector<RowCheck> checks = rowChecks_.value(table.toLower());
    const std::vector<RowFix> fixes = rowFixes_.value(table.toLower());
    ApplyResult result;
    database().begin();
    try {
        for (size_t i = 0; i < req.delta.size(); ++i) {
            DeltaRow d = req.delta[i];
            database().beginRow();
            try {
                for (const RowFix &fix : fixes)
                    fix(database(), d);
                guardCompany(d);
                for (const RowCheck &check : checks)
                    check(database(), d);
                if (d.action == DeltaAction::Insert) {
                    QStringList names;
                    std::vector<Value> values;
                    for (const auto &[name, v] : d.values) {
                        const Resolved r = resolve(name);
                        const TableColumn *c = r.column;
                        if (!c || (c->autoIncrement && v.isNull()))
                            continue;
                        Value value = fittedValue(*c, storedForm(*c, wholeNumberFor(*c, name, v), backend, name), name);
                        if (secretForm(r, v, value))
                            continue;
                        names << c->name;
                        values.push_back(value);
                    }
                    NamedValues stored = database().insertReturning(table, names, values);
                    for (auto &[name, v] : stored)
                        if (isSecretName(name)) {
                            const TableColumn *c = byName.value(name.toLower());
                            v = maskedValue(c ? c->type : FieldType::Unknown, v);
                        }
                    result.refreshed.push_back({int(i), std::move(stored)});
                } else if (d.action == DeltaAction::Update) {
                    QStringList sets, setNames;
                    std::vector<Value> args;
                    std::vector<const TableColumn *> changed;
                    for (const auto &[name, v] : d.values) {
                        const Resolved r = resolve(name);
                        const TableColumn *c = r.column;
                        if (!c)
                            continue;
                        Value value = fittedValue(*c, storedForm(*c, wholeNumberFor(*c, name, v), backend, name), name);
                        if (secretForm(r, v, value))
                            continue;
                        sets << quoted(c->name) + QStringLiteral(" = ?");
                        setNames << c->name;
                        args.push_back(value);
                        if (comparable(*c))
                            changed.push_back(c);
                    }
                    if (!sets.isEmpty()) {
                        std::vector<Value> whereArgs;
                        const QString where = whereOriginal(d, whereArgs, changed);
                        // A referred code that changes must leave nothing referring to its old value.
                        const ReferenceGuard::Touched touched = references_.before(database(), table, where, whereArgs, &setNames);
                        args.insert(args.end(), whereArgs.begin(), whereArgs.end());
                        const qint64 n = database().execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                                          .arg(quoted(table), sets.join(QStringLiteral(", ")), where),
                                                      args);
                        if (n == 0)
                            throw DatabaseError(StaleRow);
                        references_.after(database(), touched, false);
                    }
                } else {
                    if (const auto rule = deleteRules_.constFind(table.toLower()); rule != deleteRules_.constEnd())
                        (*rule)(database(), d);
                    // Its key finds the row, and the columns the client read from the table as stored
                    // must still hold what it read: a row gone or changed meanwhile is refused. Only
                    // those: a column read through IsNull(…) As …, joined or renamed shows no stored
                    // value. Large values are left out, as a row without a key leaves them.
                    std::vector<const TableColumn *> read;
                    for (const QString &name : d.fromTable)
                        if (const TableColumn *c = resolve(name).column;
                            c && comparable(*c) && c->type != FieldType::Blob && c->type != FieldType::Memo)
                            read.push_back(c);
                    std::vector<Value> args;
                    const QString where = whereOriginal(d, args, read);
                    // A code still referred is refused; the rows of a cascading reference go with it.
                    const ReferenceGuard::Touched touched = references_.before(database(), table, where, args);
                    const qint64 n = database().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(table), where), args);
                    if (n == 0)
                        throw DatabaseError(StaleRow);
                    references_.after(database(), touched, true);
                }
                database().endRow();
            } catch (const DatabaseError &e) {
                database().failRow();
                result.errors.push_back({int(i), e.message()});
                if (req.maxErrors >= 0 && int(result.errors.size()) > req.maxErrors)
                    break;
            }
        }
        if (req.maxErrors >= 0 && int(result.errors.size()) > req.maxErrors) {
            database().rollback();
            result.refreshed.clear();
        } else {
            database().commit();
        }
    } catch (...) {
        database().rollback();
        throw;
    }
    if (onApply)
        onApply(req, result);
    return result;
}

QString ServerCore::executeMethod(const QString &method, const QString &input, const SessionUser &session,
                                  const std::function<void(const QString &piece)> &writer)
{
    const QString module = moduleOfMethod(method);
    if (module.isEmpty())
        throw ServerError(QStringLiteral("O servidor não oferece o método \"%1\".").arg(method));
    if (const QString refusal = xmlShapeRefusal(input); !refusal.isEmpty())
        throw ServerError(refusal);

    // The command is read before a database connection is taken: parsing holds none.
    QString reply;
    QDomDocument doc;
    QString parseError;
    if (!doc.setContent(input, &parseError)) {
        // Qt's message is a sentence already; the refusal ends with one full stop.
        while (parseError.endsWith(QLatin1Char('.')))
            parseError.chop(1);
        reply = rejection(QString(), QStringLiteral("Comando XML inválido: %1.").arg(parseError));
    } else {
        QDomElement root = doc.documentElement();
        const QString command = root.tagName();
        if (const CommandHandler *h = commands_.find(module, command)) {
            std::lock_guard lock(pool_);
            CommandContext ctx(*this, database(), module, root);
            ctx.setSession(session);
            if (writer)
                ctx.setReplyWriter(writer);
            try {
                reply = (*h)(ctx);
            } catch (const CommandRefusal &refusal) {
                // Once pieces of the reply left, a refusal can no longer replace it: it ends it.
                if (ctx.replyWritten())
                    throw ServerError(refusal.message());
                reply = rejection(command, refusal.message());
            } catch (...) {
                if (onCommand)
                    onCommand(method, input, QString());
                throw;
            }
        } else {
            reply = rejection(command, QStringLiteral("O comando \"%1\" não é atendido pelo módulo %2 do servidor.")
                                           .arg(command, module));
        }
    }
    // Whatever a handler built its reply with, it leaves as well-formed XML.
    reply = withoutXmlInvalidCharacters(reply);
    if (onCommand)
        onCommand(method, input, reply);
    return reply;
}

} // namespace vx::server
