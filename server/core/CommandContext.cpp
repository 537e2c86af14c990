/*
 * Gives command handlers their reply builder, argument readers, company checks and database
 * access. Reply gathers XML text and a stack of open elements, so text() can close what a handler
 * left open. CommandContext reads arguments from the request's root element, and a bad one ends in
 * refuse, which throws CommandRefusal. The session decides which companies may be acted in or
 * read, while a call without a session passes those checks. Statements go through db_, which
 * withoutConnection may point at another connection, and the transaction count makes companyRow
 * lock what it reads.
 */
#include "server/core/CommandContext.h"

#include "server/core/Access.h"
#include "server/core/ColumnFit.h"
#include "server/core/ReplyXml.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

// Used both to write date-times (dateTimeValue) and to parse the database clock (databaseNow),
// which cuts its text to the 19 characters of this form. Changing it means changing both.
const QString DateTimeForm = QStringLiteral("yyyy-MM-dd hh:mm:ss");

} // namespace

// ---- Reply

Reply::Reply(const QString &root)
{
    open(root);
}

// The other add overloads end here, so appendElement is the one place where a single named value
// enters the reply.
Reply &Reply::add(const QString &name, const QString &text)
{
    appendElement(out_, name, text);
    return *this;
}

Reply &Reply::add(const QString &name, qint64 number)
{
    return add(name, QString::number(number));
}

Reply &Reply::yesNo(const QString &name, bool yes)
{
    return add(name, yes ? QStringLiteral("S") : QStringLiteral("N"));
}

Reply &Reply::add(const QString &name, const Value &value, const FieldDef &field)
{
    return add(name, replyText(value, field));
}

Reply &Reply::items(const OpenResult &rows)
{
    appendItems(out_, rows);
    return *this;
}

// Stops at the shorter of the row and the field list, so a mismatch drops the surplus rather than
// reading past an end. The position passed on for the name counts from 1.
Reply &Reply::row(const QString &element, const OpenResult &result, const Row &row)
{
    open(element);
    for (size_t i = 0; i < row.size() && i < result.fields.size(); ++i)
        add(replyElementName(result.fields[i].name, int(i) + 1), row[i], result.fields[i]);
    return close();
}

// The name goes into the markup as it is, so it must already be a valid element name. It carries
// no attributes, and closeElement relies on that to recognise an empty element.
Reply &Reply::open(const QString &name)
{
    out_ += QLatin1Char('<') + name + QLatin1Char('>');
    open_.push_back(name);
    return *this;
}

namespace {

// Ends an element; one with nothing in it is written the short way, as an XML writer does.
void closeElement(QString &out, const QString &name)
{
    // An end of exactly "<name>" means nothing was added since the element was opened, as added
    // texts are escaped: opening and closing "itens" gives "<itens/>". If take() has already
    // handed out the start tag, the test fails and the full closing tag is written, which still
    // matches.
    const QString start = QLatin1Char('<') + name + QLatin1Char('>');
    if (out.endsWith(start))
        out.replace(out.size() - start.size(), start.size(), QLatin1Char('<') + name + QStringLiteral("/>"));
    else
        out += QStringLiteral("</") + name + QLatin1Char('>');
}

} // namespace

Reply &Reply::close()
{
    if (!open_.empty()) {
        closeElement(out_, open_.back());
        open_.pop_back();
    }
    return *this;
}

// Closes the open elements on a copy, innermost first, so the reply itself can still be added to
// afterwards.
QString Reply::text() const
{
    QString out = out_;
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        closeElement(out, *it);
    return out;
}

QString rejection(const QString &command, const QString &message)
{
    // The conversion to QString calls text(), which closes the root element.
    return Reply(command.isEmpty() ? QStringLiteral("erro") : command).add(QStringLiteral("mensagem_rejeicao"), message);
}

QString acknowledged(const QString &command)
{
    return Reply(command).add(QStringLiteral("ok"), QStringLiteral("S"));
}

Value dateTimeValue(const QDateTime &when)
{
    return Value(when.toString(DateTimeForm));
}

// ---- CommandContext

CommandContext::CommandContext(ServerCore &core, Database &db, const QString &module, const QDomElement &root)
    : core_(core), db_(&db), module_(module), command_(root.tagName()), root_(root)
{
}

// Company 0 drops the company condition altogether, so a caller must not pass the 0 of a session
// that has not chosen a company yet; holds(behaviour) stops that case before it gets here.
bool holdsBehaviour(Database &db, qint64 entidade, qint64 empresa, qint64 behaviour)
{
    const OpenResult r =
        empresa ? db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade_Comportamento WHERE ID_Empresa = ? AND ID_Entidade = ? "
                                          "AND ID_Comportamento = ? AND Acesso_Permitido = 'S'"),
                           {}, {Value(empresa), Value(entidade), Value(behaviour)})
                : db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade_Comportamento WHERE ID_Entidade = ? "
                                          "AND ID_Comportamento = ? AND Acesso_Permitido = 'S'"),
                           {}, {Value(entidade), Value(behaviour)});
    return !r.rows.empty() && !r.rows[0].empty() && r.rows[0][0].toInt() > 0;
}

// Unlike holdsBehaviour, company 0 has no special meaning here: it is compared like any other
// number.
bool holdsMenu(Database &db, qint64 entidade, qint64 empresa, const QString &menu)
{
    // The item by its name first (an index), then the user's row by its whole key: asked by
    // every command and apply, it must not compare the name with each of the user's items.
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Modulo_Menu_Entidade G WHERE G.ID_Empresa = ? AND G.ID_Entidade = ? "
                                                 "AND G.ID_Menu IN (SELECT M.ID_Menu FROM CA_Menu M WHERE M.Nome_Menu = ?) AND G.Acesso_Permitido = 'S'"),
                                  {}, {Value(empresa), Value(entidade), Value(menu)});
    return !r.rows.empty() && !r.rows[0].empty() && r.rows[0][0].toInt() > 0;
}

qint64 CommandContext::actingUser(const QString &child)
{
    // With a session the child is not even read, so a request cannot name someone else. Without
    // one, the user is kept in acting_ for holds(), which answers false until this has been
    // called.
    if (hasSession())
        return session_.entidade;
    acting_ = whole(child);
    return acting_;
}

bool CommandContext::holds(qint64 behaviour)
{
    // A session holds nothing before it chose a company.
    if (hasSession() && !session_.empresa)
        return false;
    return holds(behaviour, session_.empresa);
}

bool CommandContext::holds(qint64 behaviour, qint64 empresa)
{
    const qint64 who = hasSession() ? session_.entidade : acting_;
    return who != 0 && holdsBehaviour(*db_, who, empresa, behaviour);
}

void CommandContext::requireCompany(const Value &empresa, const QString &notFound) const
{
    if (!inCompany(empresa))
        refuse(notFound);
}

// Table and column names are joined into the statement, so they must come from the handler's own
// code; only the keys are bound. The first row found is the one used, so the key columns should
// identify a single row.
Row CommandContext::companyRow(const QString &table, const QStringList &keyColumns, const std::vector<Value> &keys,
                               const QStringList &columns, const QString &notFound)
{
    const QString empresa = core_.companyRule().column;
    QStringList select = columns, where;
    // The company goes in front of the wanted columns, where it can be checked at index 0 whatever
    // the handler asked for. A table type without a company column selects NULL there to keep the
    // positions the same.
    select.prepend(empresa.isEmpty() ? QStringLiteral("NULL") : empresa);
    for (const QString &k : keyColumns)
        where << k + QStringLiteral(" = ?");
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                            .arg(select.join(QStringLiteral(", ")), db_->tableName(table), where.join(QStringLiteral(" AND ")));
    const OpenResult r = transactions_ ? queryLocking(sql, keys) : query(sql, keys);
    // A missing row and another company's row get the same refusal, so the answer does not reveal
    // that the other row exists.
    if (r.rows.empty() || !inCompany(r.rows[0][0]))
        refuse(notFound);
    // Drops the company again: asking for two columns reads three values and returns the last two,
    // in the order asked.
    return Row(r.rows[0].begin() + 1, r.rows[0].end());
}

void CommandContext::requireCompanyRow(const QString &table, const QStringList &keyColumns, const std::vector<Value> &keys,
                                       const QString &notFound)
{
    // With no wanted columns only the company is selected. Inside a transaction this guard locks
    // the row too, as it goes through companyRow.
    if (hasSession())
        companyRow(table, keyColumns, keys, {}, notFound);
}

qint64 CommandContext::companyArg(const QString &child) const
{
    if (!hasSession())
        return whole(child);
    if (!has(child))
        return session_.empresa;
    // A child that is present must be a valid number and match the session: in company 3, a
    // request naming 4 is refused rather than silently run in 3.
    const qint64 named = whole(child);
    if (named != session_.empresa)
        refuse(QStringLiteral("A empresa %1 não é a empresa desta sessão.").arg(named));
    return named;
}

bool CommandContext::mayActIn(qint64 empresa)
{
    if (inCompany(empresa))
        return true;
    // Only another company gets this far. Access control is asked about this very module and
    // command there, and without an access control object the answer is no.
    AccessControl *access = core_.accessControl();
    return access && access->admitsInCompany(true, module_, command_, empresa);
}

void CommandContext::requireActIn(qint64 empresa)
{
    if (!mayActIn(empresa))
        refuse(QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema na empresa %1!").arg(empresa));
}

namespace {

const QString CompanyNotRead = QStringLiteral("Empresa não permitida para este usuário.");

} // namespace

// No value and an empty list are opposites: the first means every company, the second none.
// Callers must test for the value before looking into the list.
std::optional<QList<qint64>> CommandContext::companiesRead(const QString &table) const
{
    if (!hasSession() || !session_.reads)
        return std::nullopt;
    return session_.reads->companiesRead(table);
}

bool CommandContext::readsCompany(const QString &table, qint64 empresa) const
{
    const std::optional<QList<qint64>> companies = companiesRead(table);
    return !companies || companies->contains(empresa);
}

qint64 CommandContext::readCompany(const QString &child, const QString &table) const
{
    // The session's own company is returned without asking the read grant; a company named in the
    // request is checked, even when it is the session's.
    if (hasSession() && !has(child))
        return session_.empresa;
    const qint64 named = whole(child);
    if (!readsCompany(table, named))
        refuse(CompanyNotRead);
    return named;
}

void CommandContext::requireReadable(const QString &table, const Value &empresa) const
{
    // A row without a company is of none, and shows to every reader, as in a select.
    if (!empresa.isNull() && !readsCompany(table, empresa.toInt()))
        refuse(CompanyNotRead);
}

void CommandContext::requireReadableRow(const QString &table, const QStringList &keyColumns, const std::vector<Value> &keys)
{
    const QString empresa = core_.companyRule().column;
    if (!hasSession() || empresa.isEmpty())
        return;
    QStringList where;
    for (const QString &k : keyColumns)
        where << k + QStringLiteral(" = ?");
    // A plain query, so unlike companyRow it takes no row lock, even inside a transaction.
    const OpenResult r = query(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                   .arg(empresa, db_->tableName(table), where.join(QStringLiteral(" AND "))),
                               keys);
    if (!r.rows.empty())
        requireReadable(table, r.rows[0][0]);
}

// An empty element counts as present. An optional reader therefore refuses an empty number or date
// instead of treating it as left out.
bool CommandContext::has(const QString &name) const
{
    return !root_.firstChildElement(name).isNull();
}

QString CommandContext::text(const QString &name) const
{
    return root_.firstChildElement(name).text();
}

qint64 CommandContext::whole(const QString &name) const
{
    // Absent and malformed both come back without a value, so both are refused here.
    const std::optional<qint64> v = wholeIfValid(name);
    if (!v)
        refuseValue(name);
    return *v;
}

std::optional<qint64> CommandContext::optionalWhole(const QString &name) const
{
    if (!has(name))
        return std::nullopt;
    return whole(name);
}

std::optional<qint64> CommandContext::wholeIfValid(const QString &name) const
{
    if (!has(name))
        return std::nullopt;
    bool ok = false;
    const qint64 v = text(name).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

std::vector<qint64> CommandContext::wholeList(const QString &name) const
{
    std::vector<qint64> out;
    // Only truly empty pieces are skipped: "1,,3" gives 1 and 3, but "1, ,3" is refused, because
    // the blank piece is kept and is no number. An absent child gives an empty list.
    for (const QString &part : text(name).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        out.push_back(part.trimmed().toLongLong(&ok));
        if (!ok)
            refuseValue(name);
    }
    return out;
}

bool CommandContext::flag(const QString &name) const
{
    const QString t = text(name).trimmed();
    // An absent child reads as empty text and is refused too, so a missing flag is never taken for
    // false.
    if (t != QLatin1String("-1") && t != QLatin1String("0"))
        refuseValue(name);
    return t == QLatin1String("-1");
}

Decimal CommandContext::decimal(const QString &name) const
{
    // Every comma becomes a full stop, so "12,5" is parsed as "12.5". Thousands separators are not
    // removed.
    const std::optional<Decimal> v = Decimal::tryParse(text(name).trimmed().replace(QLatin1Char(','), QLatin1Char('.')));
    if (!v)
        refuseValue(name);
    return *v;
}

std::optional<QDateTime> CommandContext::optionalDate(const QString &name) const
{
    if (!has(name))
        return std::nullopt;
    const QString t = text(name).trimmed();
    // Each format must match the whole text, so a time is never dropped by the shorter forms. A
    // date alone gives midnight.
    for (const char *format : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "dd/MM/yyyy"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    // refuseValue does not return, which is why no return statement follows.
    refuseValue(name);
}

QString baseFileName(const QString &name)
{
    // Both separators count, whichever comes last. With neither, both searches give -1 and the
    // whole name is kept from position 0.
    QString n = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    // Control characters go before the leading dots are skipped; otherwise one placed in front of
    // a dot would stop the skipping and leave the dot in the name. For example "a\b/.env" is cut
    // to ".env" and ends as "env".
    n.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control; });
    qsizetype start = 0;
    while (start < n.size() && (n[start] == QLatin1Char('.') || n[start].isSpace()))
        ++start;
    return n.mid(start).trimmed();
}

QString CommandContext::fileName(const QString &name) const
{
    const QString base = baseFileName(text(name));
    if (base.isEmpty())
        refuseValue(name);
    return base;
}

void CommandContext::refuse(const QString &message) const
{
    throw CommandRefusal(message);
}

void CommandContext::refuseValue(const QString &name) const
{
    refuse(QStringLiteral("Valor inválido em \"%1\": \"%2\".").arg(name, text(name).trimmed()));
}

OpenResult CommandContext::query(const QString &sql, const std::vector<Value> &args)
{
    return db_->query(sql, {}, args);
}

std::unique_ptr<RowCursor> CommandContext::cursor(const QString &sql, const std::vector<Value> &args)
{
    return db_->cursor(sql, {}, args);
}

void CommandContext::writeReply(Reply &reply)
{
    if (!writer_ || reply.pendingSize() < ReplyPieceChars)
        return;
    // Set before the writer runs, so replyWritten() is already true if the writer throws partway
    // through a piece.
    written_ = true;
    // take() empties the text but keeps the stack of open elements, so later additions and the
    // final closings continue the same document.
    writer_(withoutXmlInvalidCharacters(reply.take()));
}

void CommandContext::writeReply(QString &text)
{
    if (!writer_ || text.size() < ReplyPieceChars)
        return;
    written_ = true;
    writer_(withoutXmlInvalidCharacters(std::exchange(text, QString())));
}

void CommandContext::withoutConnection(const std::function<void()> &work)
{
    // Given back only when this is the request's one hold (never inside `transaction`, whose
    // connection must stay); taken again afterwards, perhaps another of the pool.
    ConnectionPool &pool = core_.mutex();
    // From here until the lock is taken again db_ must not be used, so work() may not call the
    // context's database methods. A Database reference got from db() earlier must not be kept
    // across this call either.
    pool.unlock();
    try {
        work();
    } catch (...) {
        // The connection is taken back on failure too, so the exception leaves with the request
        // holding its connection as it did on entry.
        pool.lock();
        db_ = &core_.database();
        throw;
    }
    pool.lock();
    db_ = &core_.database();
}

OpenResult CommandContext::queryLocking(const QString &sql, const std::vector<Value> &args)
{
    // The lock clause is appended to the text, so the statement must end where FOR UPDATE may
    // follow, without a closing semicolon.
    if (db_->backend() == sql::Backend::PostgreSQL)
        return db_->query(sql + QStringLiteral(" FOR UPDATE"), {}, args);
    return db_->query(sql, {}, args); // the transaction holds the file's writer lock from its start
}

OpenResult CommandContext::query(const QString &sql, const Params &named)
{
    return db_->query(sql, named, {});
}

qint64 CommandContext::execute(const QString &sql, const std::vector<Value> &args)
{
    return db_->execute(sql, args);
}

Value CommandContext::scalar(const QString &sql, const std::vector<Value> &args)
{
    const OpenResult r = query(sql, args);
    return r.rows.empty() || r.rows[0].empty() ? Value() : r.rows[0][0];
}

Value CommandContext::scalar(const QString &sql, const Params &named)
{
    const OpenResult r = query(sql, named);
    return r.rows.empty() || r.rows[0].empty() ? Value() : r.rows[0][0];
}

// Looks at the value of the first column, not at whether a row came back, so the statement must
// select a count.
bool CommandContext::exists(const QString &sql, const std::vector<Value> &args)
{
    return scalar(sql, args).toInt() > 0;
}

bool CommandContext::exists(const QString &sql, const Params &named)
{
    return scalar(sql, named).toInt() > 0;
}

std::vector<Value> CommandContext::fitted(const QString &table, const QStringList &columns, std::vector<Value> values)
{
    const std::vector<TableColumn> declared = db_->tableColumns(table);
    // Columns are matched without regard to case, and a name the table does not declare keeps its
    // value unchanged.
    for (qsizetype i = 0; i < columns.size() && size_t(i) < values.size(); ++i)
        for (const TableColumn &c : declared)
            if (c.name.compare(columns[i], Qt::CaseInsensitive) == 0) {
                try {
                    values[size_t(i)] = fittedValue(c, values[size_t(i)], columns[i]);
                } catch (const DatabaseError &e) {
                    // Turned into a refusal so that the client is shown the reason, with the
                    // column spelled as the handler wrote it.
                    refuse(e.message());
                }
                break;
            }
    return values;
}

NamedValues CommandContext::insert(const QString &table, const QStringList &columns, const std::vector<Value> &values)
{
    return db_->insertReturning(db_->tableName(table), columns, fitted(table, columns, values));
}

bool CommandContext::upsert(const QString &table, const QStringList &keyColumns, const std::vector<Value> &keys,
                            const QStringList &columns, const std::vector<Value> &values,
                            const QStringList &insertOnlyColumns, const std::vector<Value> &insertOnlyValues)
{
    QStringList where, sets;
    for (const QString &k : keyColumns)
        where << k + QStringLiteral(" = ?");
    for (const QString &c : columns)
        sets << c + QStringLiteral(" = ?");
    // Both value lists are fitted in one pass, so the column definitions are fetched once, and
    // then split again at values.size(). With two columns and one insert-only column, the first
    // two results are the update values and the third is the insert-only one. Each list must be as
    // long as its column list for the split to fall right.
    const std::vector<Value> stored = fitted(table, columns + insertOnlyColumns, [&] {
        std::vector<Value> all = values;
        all.insert(all.end(), insertOnlyValues.begin(), insertOnlyValues.end());
        return all;
    }());
    const std::vector<Value> fittedValues(stored.begin(), stored.begin() + qsizetype(values.size()));
    const std::vector<Value> fittedInsertOnly(stored.begin() + qsizetype(values.size()), stored.end());
    // Binding follows the order of the question marks in the UPDATE: first the SET values, then
    // the keys of the WHERE.
    std::vector<Value> args = fittedValues;
    args.insert(args.end(), keys.begin(), keys.end());
    const QString condition = where.join(QStringLiteral(" AND "));
    const QString name = db_->tableName(table);
    if (exists(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(name, condition), keys)) {
        // With nothing to set, an existing row is left as it is. Insert-only values are ignored
        // for an existing row, which suits values that should stay as first written.
        if (!sets.isEmpty())
            execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(name, sets.join(QStringLiteral(", ")), condition), args);
        return false;
    }
    // Keys, columns, then insert-only values: the same order as the column names passed to
    // insertReturning below.
    std::vector<Value> row = keys;
    row.insert(row.end(), fittedValues.begin(), fittedValues.end());
    row.insert(row.end(), fittedInsertOnly.begin(), fittedInsertOnly.end());
    db_->insertReturning(name, keyColumns + columns + insertOnlyColumns, row);
    return true;
}

qint64 CommandContext::deleteRows(const QString &table, const QStringList &columns, const std::vector<Value> &values)
{
    QStringList terms;
    for (const QString &c : columns)
        terms << sql::quoteIdentifier(c, db_->backend()) + QStringLiteral(" = ?");
    const QString where = terms.join(QStringLiteral(" AND "));
    try {
        // The reference guard runs on both sides of the delete: what it collects while the rows
        // still exist is handed to the second call once they are gone. A refusal from either step
        // reaches the client as a CommandRefusal, and the surrounding transaction is what undoes
        // the work already done.
        const ReferenceGuard::Touched touched = core_.references().before(*db_, table, where, values);
        const qint64 n = db_->execute(
            QStringLiteral("DELETE FROM %1 WHERE %2").arg(sql::quoteIdentifier(db_->tableName(table), db_->backend()), where), values);
        core_.references().after(*db_, touched, true);
        return n;
    } catch (const ReferenceRefusal &e) {
        refuse(e.message());
    }
}

void CommandContext::transaction(const std::function<void()> &work)
{
    // Outside the try block, so a begin that fails does not lead to a rollback of a transaction
    // that never started.
    db_->begin();
    // While this count is above zero, companyRow reads through queryLocking.
    ++transactions_;
    try {
        work();
        --transactions_;
        db_->commit();
    } catch (...) {
        --transactions_;
        db_->rollback();
        throw;
    }
}

QDateTime databaseNow(Database &db)
{
    const sql::InMemoryCatalog none;
    // GetDate() is written in the client's dialect and translated for the backend. The statement
    // names no table, so an empty catalog is enough.
    const OpenResult r = db.query(sql::translate(QStringLiteral("Select GetDate()"), db.backend(), none));
    // Cutting at 19 characters drops fractions of a second and any zone, and the T some forms put
    // between date and time becomes a blank, leaving exactly DateTimeForm.
    QString text = r.rows.empty() || r.rows[0].empty() ? QString() : r.rows[0][0].toString().left(19);
    text.replace(QLatin1Char('T'), QLatin1Char(' '));
    const QDateTime now = QDateTime::fromString(text, DateTimeForm);
    if (!now.isValid())
        throw DatabaseError(QStringLiteral("A data e hora do servidor não puderam ser lidas: \"%1\".").arg(text));
    return now;
}

QDateTime CommandContext::serverNow()
{
    // Takes its own hold on the pool for the read and asks the connection core_ gives under that
    // hold, rather than db_.
    std::lock_guard lock(core_.mutex());
    return databaseNow(core_.database());
}

OpenResult CommandContext::select(const QString &clientSql, const Params &params)
{
    // The grant is passed as a plain pointer; session_ shares its ownership and so keeps it alive
    // during the call.
    return core_.select(clientSql, params, session_.hiddenColumns, session_.reads.get());
}

} // namespace vx::server
