#pragma once
// Reading a changed row of an apply (DeltaRow) by column name, for the row checks of
// server/commands.

#include "platform/connection/Wire.h"
#include "server/core/CommandContext.h"
#include "server/core/Database.h"
#include "server/core/RequestSession.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace vx::server {

// The value of a column in a delta's list, the name compared without case; nullptr when the
// list does not carry it.
inline const Value *columnValue(const NamedValues &values, const char *column)
{
    for (const auto &[name, value] : values)
        if (name.compare(QLatin1StringView(column), Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

// The columns a row of the apply writes: an insert's non-null values, an update's changed ones.
inline QStringList writtenColumns(const DeltaRow &d)
{
    QStringList colunas;
    for (const auto &[nome, valor] : d.values) {
        if (d.action == DeltaAction::Insert) {
            if (!valor.isNull())
                colunas << nome;
            continue;
        }
        bool igual = false;
        for (const auto &[original, antes] : d.original)
            if (original.compare(nome, Qt::CaseInsensitive) == 0)
                igual = antes == valor;
        if (!igual)
            colunas << nome;
    }
    return colunas;
}

// Whether the columns a row writes (writtenColumns) are all among the given ones.
inline bool writesOnly(const QStringList &gravadas, std::initializer_list<const char *> colunas)
{
    for (const QString &g : gravadas)
        if (std::none_of(colunas.begin(), colunas.end(), [&](const char *c) { return g.compare(QLatin1String(c), Qt::CaseInsensitive) == 0; }))
            return false;
    return true;
}

// Refuses a row of the apply that writes one of the columns only the server writes, naming it
// and its document ("O campo ID_Status da Requisição é gravado somente pelo servidor.").
inline void refuseServerColumns(const DeltaRow &d, std::initializer_list<const char *> colunas, const QString &documento)
{
    const QStringList gravadas = writtenColumns(d);
    for (const char *c : colunas)
        if (gravadas.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
            throw DatabaseError(QStringLiteral("O campo %1 %2 é gravado somente pelo servidor.").arg(QLatin1String(c), documento));
}

// Whether the user of the request's session holds the behaviour in the session's company.
inline bool sessionHoldsBehaviour(Database &db, qint64 comportamento)
{
    const RequestSession &s = requestSession();
    return s.empresa > 0 && holdsBehaviour(db, s.entidade, s.empresa, comportamento);
}

} // namespace vx::server
