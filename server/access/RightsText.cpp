/*
 * Puts rows of the rights tables into one line of English each. For every kind of rule, `targetOf`
 * says what the row is about and `describe` what it asks, so a full account of a row takes both.
 * The overloads share the small helpers of the unnamed namespace and read nothing but the rule
 * passed in, so they can be called in any order.
 */
#include "server/access/RightsText.h"

namespace vx::server {

namespace {

QString needName(RightRule::Need need)
{
    // Without a default, a compiler with switch warnings on can point out a Need added without a
    // name here. Such a value would come out empty, and a description with further parts would
    // begin with "; ".
    switch (need) {
    case RightRule::Need::Grant: return QStringLiteral("Grant");
    case RightRule::Need::OwnUser: return QStringLiteral("OwnUser");
    case RightRule::Need::Never: return QStringLiteral("Never");
    case RightRule::Need::ReadOnly: return QStringLiteral("ReadOnly");
    case RightRule::Need::AnySession: return QStringLiteral("AnySession");
    case RightRule::Need::Unwritten: return QStringLiteral("Unwritten");
    }
    return QString();
}

// Within one right "and" binds tighter than "or" between rights, with no brackets: the two rights
// of `separationItem()` read "menu `PR_Ordem_Separacao` and behaviour 23 or menu
// `PR_Ordem_Separacao` and behaviour 24".
QString rightsText(const std::vector<Right> &anyOf)
{
    QStringList out;
    for (const Right &r : anyOf) {
        QStringList one;
        if (!r.menu.isEmpty())
            one << (r.orBelow ? QStringLiteral("any item of `%1`") : QStringLiteral("menu `%1`")).arg(r.menu);
        if (r.behaviour)
            one << QStringLiteral("behaviour %1").arg(r.behaviour);
        // A right with neither menu nor behaviour still gets a word, or the joined text would show
        // a bare " or ".
        out << (one.isEmpty() ? QStringLiteral("nothing") : one.join(QStringLiteral(" and ")));
    }
    return out.join(QStringLiteral(" or "));
}

QString quoted(const QString &text) { return QStringLiteral("`%1`").arg(text); }

} // namespace

QString targetOf(const RightRule &rule)
{
    // Both values go into one `arg` call, so a "%2" inside the name would not be taken for the
    // module's place.
    return rule.target == RightRule::Target::Table ? QStringLiteral("table %1").arg(quoted(rule.name))
                                                   : QStringLiteral("command %1 (%2)").arg(quoted(rule.name), rule.module);
}

QString targetOf(const CrossCompanyRule &rule)
{
    return rule.target == RightRule::Target::Table ? QStringLiteral("table %1").arg(quoted(rule.name))
                                                   : QStringLiteral("command %1 (%2)").arg(quoted(rule.name), rule.module);
}

QString targetOf(const ReadRule &rule) { return QStringLiteral("table %1").arg(quoted(rule.table)); }

QString describe(const RightRule &rule)
{
    QStringList parts{needName(rule.need)};
    if (!rule.anyOf.empty())
        parts << rightsText(rule.anyOf);
    if (!rule.child.isEmpty())
        parts << QStringLiteral("own user in %1").arg(quoted(rule.child));
    if (!rule.column.isEmpty())
        parts << QStringLiteral("when writing %1").arg(quoted(rule.column));
    if (!rule.freeOnInsert.isEmpty())
        parts << QStringLiteral("a new row may carry \"%1\"").arg(rule.freeOnInsert);
    return parts.join(QStringLiteral("; "));
}

QString describe(const CrossCompanyRule &rule)
{
    return (rule.ownRightsSuffice ? QStringLiteral("own company's rights; ") : QStringLiteral("the rights in each company; "))
        + rule.reason;
}

QString describe(const ReadRule &rule)
{
    QStringList parts{needName(rule.need)};
    if (!rule.anyOf.empty())
        parts << rightsText(rule.anyOf);
    // The condition is shown as written, with ":usuario" still in it.
    if (!rule.ownRows.isEmpty())
        parts << QStringLiteral("every session the rows where %1").arg(quoted(rule.ownRows));
    if (!rule.companyTable.isEmpty())
        parts << QStringLiteral("company of its row in %1 by %2").arg(quoted(rule.companyTable), rule.companyKey.join(QStringLiteral(", ")));
    // `partners` is a sum of flags, so each is tested by itself: 5 (1 + 4) lists the paired
    // companies and the stock companies.
    QStringList partners;
    if (rule.partners & ReadRule::PairedWithSession)
        partners << QStringLiteral("the companies paired with the session's");
    if (rule.partners & ReadRule::SessionPair)
        partners << QStringLiteral("the session company's pair");
    if (rule.partners & ReadRule::StockCompany)
        partners << QStringLiteral("the stock companies of the fiscal ones");
    if (!partners.isEmpty())
        parts << QStringLiteral("also %1").arg(partners.join(QStringLiteral(", ")));
    for (const QString &whole : rule.wholeReads)
        parts << QStringLiteral("whole read %1").arg(quoted(whole));
    return parts.join(QStringLiteral("; "));
}

} // namespace vx::server
