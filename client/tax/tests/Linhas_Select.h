#pragma once
// What the tests of the tax selects share: a select's rows on a backend as "|"-joined texts of
// the named columns (null as "~"), one column's text, and a list of texts written inline.

#include "server/core/ServerCore.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace vx::test {

inline std::size_t Indice_Coluna(const vx::OpenResult &r, const QString &coluna)
{
    for (std::size_t i = 0; i < r.fields.size(); ++i)
        if (r.fields[i].name.compare(coluna, Qt::CaseInsensitive) == 0)
            return i;
    ADD_FAILURE() << "no column " << coluna.toStdString();
    return 0;
}

inline QStringList Linhas_do_Select(vx::server::ServerCore &core, const QString &sql, const QStringList &colunas)
{
    const auto r = core.select(sql);
    QStringList saida;
    for (const auto &row : r.rows) {
        QStringList v;
        for (const QString &c : colunas) {
            const vx::Value &valor = row[Indice_Coluna(r, c)];
            v << (valor.isNull() ? QStringLiteral("~") : valor.toString());
        }
        saida << v.join(QLatin1Char('|'));
    }
    return saida;
}

inline QString coluna(const vx::OpenResult &r, std::size_t linha, const char *campo)
{
    return r.rows.at(linha)[Indice_Coluna(r, QString::fromLatin1(campo))].toString();
}

inline QStringList Textos(std::initializer_list<const char *> t)
{
    QStringList l;
    for (const char *s : t)
        l << QString::fromUtf8(s);
    return l;
}

} // namespace vx::test
