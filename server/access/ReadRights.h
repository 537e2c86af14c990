#pragma once
// The read rules (server/access/RightsTable.cpp, readRules()) applied to one session: what its
// user holds in its company is read once and kept until the database changes, so the check on
// every select costs a lookup per table.

#include "server/access/Rights.h"
#include "server/core/ReadGrant.h"

#include <QHash>
#include <QSet>

#include <deque>
#include <memory>
#include <mutex>

namespace vx::server {

class Database;
class ServerCore;

class ReadRights {
public:
    explicit ReadRights(ServerCore &core) : core_(core) {}

    // extra: rules beside readRules() for tables a program adds (a test's fixture tables).
    void addRules(std::vector<ReadRule> extra);

    // What a session of the user in the company may read (entidade 0: before login). Runs
    // under the core's lock, on the calling thread's connection.
    std::shared_ptr<const ReadGrant> grant(qint64 entidade, qint64 empresa);

    // The rule of a table (case aside), or null.
    const ReadRule *rule(const QString &table) const;

    // What the user holds in the company, as the rules ask it.
    struct Held {
        quint64 changes = 0;     // databaseChanges() when read
        qint64 entidade = 0, empresa = 0;
        QSet<QString> items;     // the menu items granted, lower case
        QSet<QString> under;     // those and every menu above them
        QSet<int> behaviours;
        QList<qint64> companies; // the session's, and every one the user may enter
        QList<qint64> pairedWithSession; // companies whose ID_Empresa_51 is the session's company
        qint64 sessionPair = 0;          // the session company's ID_Empresa_51
        QList<qint64> everyCompany;      // PG_Empresa's
        bool holds(const std::vector<Right> &anyOf) const;
    };

private:
    std::shared_ptr<const Held> held(Database &db, qint64 entidade, qint64 empresa);
    bool hasCompany(const QString &table);
    void logUnlisted(const QString &table);

    ServerCore &core_;
    std::deque<ReadRule> extra_;
    mutable std::mutex mutex_;
    mutable QHash<QString, const ReadRule *> byTable_; // lower case; made again after addRules
    QHash<QPair<qint64, qint64>, std::shared_ptr<const Held>> held_;
    QHash<QString, bool> company_; // lower-case table -> has ID_Empresa
    QSet<QString> logged_;
    friend class SessionReads;
};

} // namespace vx::server
