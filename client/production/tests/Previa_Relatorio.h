#pragma once
// What the production report tests share: the pages of the report preview a click opens (from
// the shared preview helpers), and the rows a report's select gives when the server runs it on
// either database.

#include "platform/format/Decimal.h"
#include "platform/format/Format.h"
#include "server/core/ServerCore.h"
#include "client/shell/tests/Paginas_Visualizadas.h"
#include "tests/support/Harness.h"

#include <QStringList>

namespace vx::test {

// One "a|b|c" per row of the select, of the columns named (decimals with three places, null
// empty), sorted: the same text on SQLite and on PostgreSQL means the same rows.
inline QStringList Linhas_do_Select(vx::server::ServerCore &core, const QString &sql, const QStringList &colunas)
{
    const vx::OpenResult r = core.select(sql);
    std::vector<int> indices;
    for (const QString &coluna : colunas) {
        int i = 0;
        while (i < int(r.fields.size()) && r.fields[std::size_t(i)].name.compare(coluna, Qt::CaseInsensitive) != 0)
            ++i;
        if (i == int(r.fields.size()))
            fail(QStringLiteral("the select has no column %1").arg(coluna));
        indices.push_back(i);
    }
    QStringList linhas;
    for (const vx::Row &row : r.rows) {
        QStringList valores;
        for (std::size_t k = 0; k < indices.size(); ++k) {
            const vx::FieldDef &campo = r.fields[std::size_t(indices[k])];
            const vx::Value &v = row[std::size_t(indices[k])];
            const bool decimal = campo.type == vx::FieldType::BCD || campo.type == vx::FieldType::Float;
            valores << (v.isNull() ? QString()
                        : decimal  ? vx::formatFloat(QStringLiteral("0.000"), vx::Decimal::fromString(v.toString()))
                                   : v.toString());
        }
        linhas << valores.join(QLatin1Char('|'));
    }
    linhas.sort();
    return linhas;
}

} // namespace vx::test
