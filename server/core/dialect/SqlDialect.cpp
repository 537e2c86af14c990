// Entry points of the dialect layer: the read-only check, the translation and the catalog.
#include "server/core/dialect/SqlDialect.h"

#include "server/core/dialect/DialectInternal.h"

namespace vx::sql {

// Offers the layer's public calls as thin wrappers over the parser and the translator: the text
// becomes a tree, and the tree is written out for the chosen backend with the help of the catalog
// and the row filter. Translation does not run the single-select check, so a caller that needs it
// must call requireSingleSelect itself. The in-memory catalog stores and looks up names in lower
// case.
TranslatedQuery translateQuery(const QString &sql, Backend backend, const Catalog &catalog, const RowFilter &rows)
{
    const detail::QueryPtr tree = detail::parseStatement(sql);
    return detail::translateTree(*tree, backend, catalog, rows);
}

QString translate(const QString &sql, Backend backend, const Catalog &catalog)
{
    return translateQuery(sql, backend, catalog).sql;
}

void requireSingleSelect(const QString &sql)
{
    const std::vector<detail::Token> tokens = detail::tokenize(sql);
    // The token list ends with an end mark, so a single token means there was no text to read.
    if (tokens.size() == 1)
        throw DialectError(QStringLiteral("Comando SQL vazio."));
    // A select may open with parentheses; the end mark stops the loop when nothing else follows
    // them.
    size_t i = 0;
    while (tokens[i].sym(QLatin1StringView("(")))
        ++i;
    if (!tokens[i].is(QLatin1StringView("select")) && !tokens[i].is(QLatin1StringView("with")))
        throw DialectError(QStringLiteral("Apenas comandos SELECT são aceitos."));
    // "Select 1;" has 4 tokens with the end mark and its ';' at k = 2, so k + 2 equals the size
    // and it passes; "Select 1;;" has 5 and is refused.
    for (size_t k = 0; k + 1 < tokens.size(); ++k) {
        // One ';' may close the statement; anything after it, even another ';', is a second one.
        if (tokens[k].sym(QLatin1StringView(";")) && k + 2 != tokens.size())
            throw DialectError(QStringLiteral("Apenas um comando SELECT é aceito; o texto contém mais de um comando."));
    }
    detail::parseStatement(sql); // a full read: SELECT ... INTO and malformed texts are refused here
}

QString canonicalDateTime(const QString &text)
{
    detail::DateTimeParts p;
    if (!detail::parseDateText(text, 0, p))
        throw DialectError(QStringLiteral("Data inválida: '%1'.").arg(text));
    return detail::formatCanonical(p);
}

QString quoteIdentifier(const QString &name, Backend backend) { return detail::quoteNameFor(name, backend); }

void InMemoryCatalog::addColumn(const QString &table, const QString &column, ColumnKind kind, int scale)
{
    // Adding the same column again replaces its kind and scale.
    tables_[table.toLower()].insert(column.toLower(), Column{kind, scale});
}

bool InMemoryCatalog::hasTable(const QString &table) const { return tables_.contains(table.toLower()); }

ColumnKind InMemoryCatalog::columnKind(const QString &table, const QString &column) const
{
    const auto t = tables_.constFind(table.toLower());
    if (t == tables_.constEnd())
        return ColumnKind::Unknown;
    // A column missing from a known table gives the kind of a default Column, not an error.
    return t->value(column.toLower()).kind;
}

int InMemoryCatalog::decimalScale(const QString &table, const QString &column) const
{
    const auto t = tables_.constFind(table.toLower());
    if (t == tables_.constEnd())
        return -1;
    return t->value(column.toLower()).scale;
}

} // namespace vx::sql
