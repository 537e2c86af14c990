#pragma once
// What the client must never read: tables only the server itself uses (its settings, its
// sessions) and secret columns (passwords). Each command module declares its own, in its
// registerCommands_ function beside the handlers that use them:
//
//     core.serverOnly().addTable(QStringLiteral("VX_Sessao_Entidade"));
//     core.serverOnly().addSecretColumn(QStringLiteral("CA_Entidade"), QStringLiteral("Senha_Entidade"), hashOf);
//
// No client select, provider open or apply may name a server-only table. A secret column's
// values come back masked from every select that lists it (in any table), and a select may
// only list it or test it for null; a text written to it through an apply is stored as the
// column's stored form makes it. Names compare case-insensitively.

#include "platform/connection/Wire.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace vx::server {

class Database;

class ServerOnlyData {
public:
    // The form a client-written secret is kept in (a hash, a keyed digest).
    using StoredForm = std::function<Value(Database &, const QString &text)>;

    void addTable(const QString &table);
    void addSecretColumn(const QString &table, const QString &column, StoredForm form);

    bool isServerOnlyTable(const QString &table) const;
    // Whether a column of this name is secret in some table.
    bool isSecretColumn(const QString &column) const;
    // The stored form of the table's secret column; null when that column is not secret there.
    const StoredForm *storedForm(const QString &table, const QString &column) const;

private:
    QSet<QString> tables_;                 // lower case
    QSet<QString> secretNames_;            // lower case column names
    QHash<QString, StoredForm> forms_;     // "table.column", lower case
};

} // namespace vx::server
