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
    secretNames_.insert(column.toLower());
    forms_.insert(key(table, column), std::move(form));
}

void ServerOnlyData::addReadableSecret(const QString &table, const QString &column, const QStringList &dedicatedReads)
{
    QStringList reads;
    for (const QString &read : dedicatedReads)
        reads << read.simplified().toLower();
    secretNames_.insert(column.toLower());
    readable_[key(table, column)] << reads;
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

bool ServerOnlyData::isReadableSecret(const QString &table, const QString &column) const
{
    return readable_.contains(key(table, column));
}

bool ServerOnlyData::readsInClear(const QString &column, const QString &select) const
{
    const QString suffix = QLatin1Char('.') + column.toLower();
    for (auto it = forms_.constBegin(); it != forms_.constEnd(); ++it)
        if (it.key().endsWith(suffix))
            return false;
    const QString text = select.simplified().toLower();
    for (auto it = readable_.constBegin(); it != readable_.constEnd(); ++it)
        if (it.key().endsWith(suffix) && it.value().contains(text))
            return true;
    return false;
}

} // namespace vx::server
