/*
 * Decides which rows of which tables a session's select may read. grant() gathers what the user
 * holds through held() and wraps it in a SessionReads, whose plan() looks up the rule of each
 * table, tests the rights and answers with a refusal or with a condition per table that keeps
 * other companies' rows away. A grant goes on with the rights it was made with, so changed rights
 * need a new grant. The rule index, company flags, held rights and logged names are shared between
 * sessions behind one mutex, which is not held while the database is queried.
 */
#include "server/access/ReadRights.h"

#include "server/core/Schema.h"
#include "server/core/ServerCore.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>

namespace vx::server {

namespace {

const QString NoRight = QStringLiteral("Você não tem Habilitação para acessar este Recurso do Sistema!");

// Every item of the main menu's catalogue with the menus above it (lower-case names), from the
// caption paths the catalogue gives each item ("Vendas > Pedidos > Pedido de Venda").
const QHash<QString, QStringList> &menusAbove()
{
    // Built on the first call and kept, so the schema text is scanned once. Both maps must be
    // complete before the chains are made, as a menu may be listed after its items.
    static const QHash<QString, QStringList> above = [] {
        QHash<QString, QString> pathOf;    // lower-case name -> caption path
        QHash<QString, QString> nameOfPath; // caption path -> lower-case name
        // Matches a quoted pair, name then caption path. In the path a doubled quote does not end
        // the text; it is turned back into a single one below.
        static const QRegularExpression item(QStringLiteral("\\('([^']*)',\\s*'((?:[^']|'')*)'\\)"));
        for (const SchemaFile &file : schemaFiles()) {
            if (!file.name.contains(QLatin1String("menu_itens")))
                continue;
            for (auto it = item.globalMatch(file.text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QString name = m.captured(1).toLower();
                const QString path = m.captured(2).replace(QLatin1String("''"), QLatin1String("'"));
                pathOf.insert(name, path);
                nameOfPath.insert(path, name);
            }
        }
        QHash<QString, QStringList> out;
        for (auto it = pathOf.constBegin(); it != pathOf.constEnd(); ++it) {
            QStringList chain;
            QString path = it.value();
            // Cuts off the last caption until none is left, nearest menu first: "Vendas > Pedidos
            // > Pedido de Venda" looks up "Vendas > Pedidos", then "Vendas". A path that no item
            // has is passed over and the climb goes on.
            for (qsizetype cut = path.lastIndexOf(QLatin1String(" > ")); cut > 0; cut = path.lastIndexOf(QLatin1String(" > "))) {
                path.truncate(cut);
                if (const QString parent = nameOfPath.value(path); !parent.isEmpty())
                    chain << parent;
            }
            out.insert(it.key(), chain);
        }
        return out;
    }();
    return above;
}

// "1, 2, 5": the companies, once each; empty when there is none.
QString companyList(QList<qint64> companies)
{
    // unique() drops equal neighbours only, hence the sort: 5, 1, 2, 1 gives "1, 2, 5". Repeats
    // occur when the session's company is also in the user's list.
    std::sort(companies.begin(), companies.end());
    companies.erase(std::unique(companies.begin(), companies.end()), companies.end());
    QStringList ids;
    for (qint64 id : companies)
        ids << QString::number(id);
    return ids.join(QStringLiteral(", "));
}

// Whether a select (simplified, lower case) is the whole read written: its text, blanks and
// case aside, each "#" standing for one whole number.
bool sameRead(const QString &whole, const QString &text)
{
    // Splitting at "#" leaves the fixed parts, with a run of digits due between them. "Where ID =
    // #" gives "where id = " and an empty part, so "where id = 42" matches, while "where id = -42"
    // fails for want of a digit.
    const QStringList parts = whole.simplified().toLower().split(QLatin1Char('#'));
    qsizetype at = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            const qsizetype digits = at;
            while (at < text.size() && text[at].isDigit())
                ++at;
            if (at == digits)
                return false;
        }
        if (!QStringView(text).mid(at).startsWith(parts[i]))
            return false;
        at += parts[i].size();
    }
    // Text left over after the last part, such as a further condition, makes it a different read.
    return at == text.size();
}

} // namespace

bool ReadRights::Held::holds(const std::vector<Right> &anyOf) const
{
    // One right of the list is enough, but within a right the menu and the behaviour must both
    // hold when both are given.
    for (const Right &right : anyOf) {
        // A right that names neither would be met by every session, so it is passed over.
        if (right.menu.isEmpty() && !right.behaviour)
            continue;
        bool menu = right.menu.isEmpty();
        // With orBelow, holding any item beneath a menu meets a right on that menu, since under
        // has the menus above each item. Without it the item itself must be held, and "A|B" is met
        // by either A or B.
        if (!menu && right.orBelow)
            menu = under.contains(right.menu.toLower());
        else if (!menu)
            for (const QString &item : right.menu.split(QLatin1Char('|')))
                menu = menu || items.contains(item.toLower());
        if (menu && (!right.behaviour || behaviours.contains(right.behaviour)))
            return true;
    }
    return false;
}

// The plan of each select of one session.
class SessionReads final : public ReadGrant {
public:
    SessionReads(ReadRights &rights, std::shared_ptr<const ReadRights::Held> held) : rights_(rights), held_(std::move(held)) {}

    ReadPlan plan(const QStringList &tables, const QString &clientSql) const override
    {
        ReadPlan out;
        QString text; // the select as the whole reads are compared, made once when asked
        for (const QString &table : tables) {
            const ReadRule *rule = rights_.rule(table);
            if (!rule) {
                rights_.logUnlisted(table);
                out.refusal = NoRight;
                return out;
            }
            if (!rule->wholeReads.isEmpty()) {
                if (text.isEmpty())
                    text = clientSql.simplified().toLower();
                // A match lets this table through with no right asked and no row condition,
                // whatever its need. The other tables of the select still face their own rules.
                if (std::any_of(rule->wholeReads.cbegin(), rule->wholeReads.cend(), [&](const QString &whole) { return sameRead(whole, text); }))
                    continue;
            }
            QString rows;
            switch (rule->need) {
            case RightRule::Need::AnySession:
                continue;
            case RightRule::Need::Grant:
                if (!held_->holds(rule->anyOf)) {
                    out.refusal = NoRight;
                    return out;
                }
                rows = companyRows(table, *rule);
                break;
            case RightRule::Need::OwnUser: {
                // Its own rows every session reads, in every company.
                const QString own = QString(rule->ownRows).replace(QLatin1String(":usuario"), QString::number(held_->entidade));
                rows = own;
                // With the right as well, the company's rows join the user's own. An empty company
                // condition means every row, so the own-rows condition must then go too, or it
                // would narrow the read.
                if (held_->holds(rule->anyOf)) {
                    const QString company = companyRows(table, *rule);
                    rows = company.isEmpty() ? QString() : QStringLiteral("(%1) Or (%2)").arg(company, own);
                }
                break;
            }
            // A need without a case above is refused whatever the session holds, so a new kind
            // stays closed until it is handled here.
            default:
                out.refusal = QStringLiteral("A tabela %1 não pode ser lida pelo cliente.").arg(table);
                return out;
            }
            // A table missing from out.rows is read without a row condition.
            if (!rows.isEmpty())
                out.rows.insert(table.toLower(), rows);
        }
        return out;
    }

    QList<qint64> companiesRead(const QString &table) const override
    {
        // The list is unsorted and may repeat a company. A table without a rule gets the user's
        // companies alone.
        const ReadRule *rule = rights_.rule(table);
        return rule ? companiesOf(*rule) : held_->companies;
    }

private:
    // The companies the user may enter, and those the table's windows show besides: of the
    // table and of the row it belongs to.
    QList<qint64> companiesOf(const ReadRule &rule) const
    {
        QList<qint64> companies = held_->companies;
        // The flags of the table and of its company table add up, so a detail table need not
        // repeat those of its parent.
        int partners = rule.partners;
        if (const ReadRule *parent = rule.companyTable.isEmpty() ? nullptr : rights_.rule(rule.companyTable))
            partners |= parent->partners;
        if (partners & ReadRule::PairedWithSession)
            companies << held_->pairedWithSession;
        if ((partners & ReadRule::SessionPair) && held_->sessionPair)
            companies << held_->sessionPair;
        // The session's company decides: in 97 company 3 is added, and outside these four nothing
        // is.
        if (partners & ReadRule::StockCompany)
            for (const auto &[fiscal, stock] : {std::pair{95, 5}, std::pair{97, 3}, std::pair{98, 2}, std::pair{99, 1}})
                if (held_->empresa == fiscal)
                    companies << stock;
        return companies;
    }

    // The rows of the companies the user may enter, and of those the table's windows show.
    QString companyRows(const QString &table, const ReadRule &rule) const
    {
        const QString owner = rule.companyTable.isEmpty() ? table : rule.companyTable;
        if (!rights_.hasCompany(owner))
            return {};
        const QList<qint64> companies = companiesOf(rule);
        // A user who may enter every company reads every row.
        if (std::all_of(held_->everyCompany.cbegin(), held_->everyCompany.cend(), [&](qint64 c) { return companies.contains(c); }))
            return {};
        // A row is kept away when it is of another company; one without a company is of none.
        const QString list = companyList(companies);
        // Companies 1 and 2 give "(ID_Empresa In (1, 2) Or ID_Empresa Is Null)". An empty list
        // would make "In ()", which is not valid SQL, so it has its own form.
        if (rule.companyTable.isEmpty())
            return list.isEmpty() ? QStringLiteral("ID_Empresa Is Null") : QStringLiteral("(ID_Empresa In (%1) Or ID_Empresa Is Null)").arg(list);
        // The row's company is its parent's: the parent named by the same key columns.
        const QString self = table.section(QLatin1Char('.'), -1);
        // For table T with key column K and companies 1 and 2, the condition looks for a parent
        // where vx_empresa.K = T.K and vx_empresa.ID_Empresa Not In (1, 2), and keeps the row if
        // there is none. Not In is not true for a null company, so a row whose parent has no
        // company, or that has no parent, stays readable.
        QStringList match;
        for (const QString &column : rule.companyKey)
            match << QStringLiteral("vx_empresa.%1 = %2.%1").arg(column, self);
        const QString other = list.isEmpty() ? QStringLiteral("vx_empresa.ID_Empresa Is Not Null")
                                             : QStringLiteral("vx_empresa.ID_Empresa Not In (%1)").arg(list);
        return QStringLiteral("Not Exists (Select 1 From %1 vx_empresa Where %2 And %3)")
            .arg(rule.companyTable, match.join(QStringLiteral(" And ")), other);
    }

    // Kept by reference, so the ReadRights must outlive the grants it gives.
    ReadRights &rights_;
    std::shared_ptr<const ReadRights::Held> held_;
};

void ReadRights::addRules(std::vector<ReadRule> extra)
{
    std::lock_guard lock(mutex_);
    for (ReadRule &r : extra)
        extra_.push_back(std::move(r));
    // The index holds addresses of rules in extra_, which may move as it grows. Emptied here, it
    // is built again by the next rule().
    byTable_.clear();
}

const ReadRule *ReadRights::rule(const QString &table) const
{
    std::lock_guard lock(mutex_);
    // Empty means not built yet. The extra rules go in second, so one for a table already listed
    // replaces the built-in rule. Callers get a pointer to the rule itself, or null for an
    // unlisted table.
    if (byTable_.isEmpty()) {
        for (const ReadRule &r : readRules())
            byTable_.insert(r.table.toLower(), &r);
        for (const ReadRule &r : extra_)
            byTable_.insert(r.table.toLower(), &r);
    }
    return byTable_.value(table.toLower());
}

void ReadRights::logUnlisted(const QString &table)
{
    std::lock_guard lock(mutex_);
    // One warning per table, letter case aside, so a client repeating a refused select does not
    // fill the log.
    if (logged_.contains(table.toLower()))
        return;
    logged_.insert(table.toLower());
    qWarning().noquote() << QStringLiteral("Recusado: a tabela %1 não tem regra de leitura na tabela de direitos do servidor.").arg(table);
}

bool ReadRights::hasCompany(const QString &table)
{
    const QString key = table.toLower();
    {
        // The lock is let go while the columns are read. Two threads may then both read them, and
        // each stores its own result under the same key.
        std::lock_guard lock(mutex_);
        if (auto it = company_.constFind(key); it != company_.constEnd())
            return *it;
    }
    bool has = false;
    for (const TableColumn &c : core_.database().tableColumns(table))
        has = has || c.name.compare(QLatin1String("ID_Empresa"), Qt::CaseInsensitive) == 0;
    std::lock_guard lock(mutex_);
    company_.insert(key, has);
    return has;
}

std::shared_ptr<const ReadRights::Held> ReadRights::held(Database &db, qint64 entidade, qint64 empresa)
{
    // Taken before the queries: if the number moves while they run, the entry keeps the older one
    // and the next call builds it again.
    const quint64 changes = databaseChanges();
    {
        std::lock_guard lock(mutex_);
        if (auto it = held_.constFind({entidade, empresa}); it != held_.constEnd() && (*it)->changes == changes)
            return *it;
    }
    auto h = std::make_shared<Held>();
    h->changes = changes;
    h->entidade = entidade;
    h->empresa = empresa;
    // Without a user there are no companies and no rights. With a user but no session company, the
    // permitted companies are still read, but no rights or pairs.
    if (entidade) {
        if (empresa) {
            h->companies << empresa;
            // Rights are held in the session's company only.
            const OpenResult menus = db.query(QStringLiteral("SELECT M.Nome_Menu FROM CA_Modulo_Menu_Entidade G, CA_Menu M "
                                                             "WHERE G.ID_Empresa = ? AND G.ID_Entidade = ? AND G.Acesso_Permitido = 'S' "
                                                             "AND M.ID_Menu = G.ID_Menu"),
                                              {}, {Value(empresa), Value(entidade)});
            for (const Row &row : menus.rows) {
                const QString item = row[0].toString().trimmed().toLower();
                h->items.insert(item);
                h->under.insert(item);
                for (const QString &above : menusAbove().value(item))
                    h->under.insert(above);
            }
            const OpenResult behaviours = db.query(QStringLiteral("SELECT ID_Comportamento FROM CA_Entidade_Comportamento "
                                                                  "WHERE ID_Empresa = ? AND ID_Entidade = ? AND Acesso_Permitido = 'S'"),
                                                   {}, {Value(empresa), Value(entidade)});
            for (const Row &row : behaviours.rows)
                h->behaviours.insert(int(row[0].toInt()));
            const OpenResult pairs = db.query(QStringLiteral("SELECT ID_Empresa, ID_Empresa_51 FROM PG_Parametro WHERE ID_Empresa = ? OR ID_Empresa_51 = ?"),
                                              {}, {Value(empresa), Value(empresa)});
            // A row pairing 1 with 51 works both ways: a session in 1 gets 51 as sessionPair, and
            // a session in 51 gets 1 in pairedWithSession. A null second column pairs nothing.
            for (const Row &row : pairs.rows) {
                if (row[0].toInt() == empresa && !row[1].isNull())
                    h->sessionPair = row[1].toInt();
                if (!row[1].isNull() && row[1].toInt() == empresa && row[0].toInt() != empresa)
                    h->pairedWithSession << row[0].toInt();
            }
        }
        const OpenResult companies = db.query(QStringLiteral("SELECT ID_Empresa FROM CA_Entidade_Empresa WHERE ID_Entidade = ? AND Acesso_Permitido = 'S'"),
                                              {}, {Value(entidade)});
        for (const Row &row : companies.rows)
            if (!row[0].isNull())
                h->companies << row[0].toInt();
    }
    // Read whoever the user is: companyRows() drops its condition when the session's companies
    // cover this whole list.
    for (const Row &row : db.query(QStringLiteral("SELECT ID_Empresa FROM PG_Empresa")).rows)
        h->everyCompany << row[0].toInt();
    std::lock_guard lock(mutex_);
    // Replaces an outdated entry of the same user and company. Grants still using the old one keep
    // it alive through their shared pointer.
    held_.insert({entidade, empresa}, h);
    return h;
}

std::shared_ptr<const ReadGrant> ReadRights::grant(qint64 entidade, qint64 empresa)
{
    return std::make_shared<SessionReads>(*this, held(core_.database(), entidade, empresa));
}

} // namespace vx::server
