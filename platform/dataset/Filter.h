#pragma once
// Internal: the filter expressions of Filter, parsed once and evaluated per row.

#include "platform/connection/Value.h"
#include "platform/dataset/DataSetTypes.h"
#include "platform/dataset/RowStore.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace vx::detail {

struct FilterExpr {
    enum class Kind { And, Or, Not, Compare, Like, IsNull };
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
    Kind kind = Kind::Compare;
    Op op = Op::Eq;
    std::unique_ptr<FilterExpr> left, right;
    QString field;
    Value literal;
    bool negated = false; // IS NOT NULL, NOT LIKE
};

// Throws DataSetError naming the position of a syntax error.
std::shared_ptr<FilterExpr> parseFilter(const QString &text);

// Field names of the expression resolved to columns; columnOf returns nullptr when unknown.
struct FilterContext {
    std::function<const Column *(const QString &field)> columnOf;
    FilterOptions options = 0;
};

// Prepares literals for the columns they meet; throws DataSetError for an unknown field or
// a literal that is no value of its field's type.
class FilterProgram {
public:
    FilterProgram(const FilterExpr &expr, const FilterContext &ctx);
    bool matches(int row) const;

private:
    struct Node {
        FilterExpr::Kind kind;
        FilterExpr::Op op;
        bool negated;
        int left = -1, right = -1;
        const Column *column = nullptr;
        Column literal;   // one cell of the column's type
        QString pattern;  // LIKE, or a partial '=' ending in '*'
        bool partial = false;
    };
    int build(const FilterExpr &e, const FilterContext &ctx);
    bool eval(int node, int row) const;

    std::vector<Node> nodes_;
    int root_ = -1;
    bool caseInsensitive_ = false;
};

// SQL LIKE with % and _, optionally ignoring case.
bool likeMatch(const QString &text, const QString &pattern, bool caseInsensitive);

} // namespace vx::detail
