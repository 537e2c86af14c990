/*
 * Holds the names that later checks ask about, lower-cased on the way in and on lookup, so that
 * the spelling of a request makes no difference.
 */
#include "server/core/ServerOnlyData.h"

namespace vx::server {

namespace {

QString key(const QString &table, const QString &column)
{
    return table.toLower() + QLatin1Char('.') + column.toLower();
}

} // namespace

void ServerOnlyData::addTable(const QString &table)
{
    tables_.insert(table.toLower());
}

void ServerOnlyData::addSecretColumn(const QString &table, const QString &column, StoredForm form)
{
    // The bare name makes the column secret in whatever table it turns up; the stored form is kept
    // for this table's column alone.
    secretNames_.insert(column.toLower());
    forms_.insert(key(table, column), std::move(form));
}

bool ServerOnlyData::isServerOnlyTable(const QString &table) const
{
    return tables_.contains(table.toLower());
}

bool ServerOnlyData::isSecretColumn(const QString &column) const
{
    return secretNames_.contains(column.toLower());
}

const ServerOnlyData::StoredForm *ServerOnlyData::storedForm(const QString &table, const QString &column) const
{
    auto it = forms_.constFind(key(table, column));
    return it == forms_.constEnd() ? nullptr : &it.value();
}

} // namespace vx::server
