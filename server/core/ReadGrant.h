#pragma once
// What one session may read. The access control hands it over when it admits a request
// (server/core/Access.h); the core asks it about the tables each client select names, once
// the parser has read the select, and reads only the rows it keeps (docs/rights.md, "Reads").

#include <QHash>
#include <QString>
#include <QStringList>

namespace vx::server {

struct ReadPlan {
    QString refusal; // not empty: the select is refused with this text
    // The rows each table may show (lower-case table name -> a condition in the client's
    // dialect over the table's own columns); a table not listed shows every row.
    QHash<QString, QString> rows;
};

class ReadGrant {
public:
    virtual ~ReadGrant() = default;
    // tables: every table the select names (sub-selects, joins and Exists included, views as
    // themselves), as the parser found them.
    virtual ReadPlan plan(const QStringList &tables, const QString &clientSql) const = 0;
    // The companies whose rows of `table` its selects read: the session's, those the user may
    // enter, and the partners the table's windows show.
    virtual QList<qint64> companiesRead(const QString &table) const = 0;
};

} // namespace vx::server
