#pragma once
// What an area of the server declares about rights, beside its commands: each file
// server/commands/rights/<Area>.cpp defines
//     void rightsRows_<Area>(vx::server::AreaRights &)
// and the build calls them all (collectAreaRights, generated like registerAllCommands), so
// adding the file is all it takes. An area's file holds the rows of its module's commands and
// of its tables (docs/rights.md says which prefix is whose); the helpers below write them.

#include "server/access/Rights.h"

namespace vx::server {

struct AreaRights {
    QString name;                               // the file's name: "Sales", "Stock", ...
    std::vector<RightRule> writes;              // rightsTable()
    std::vector<CrossCompanyRule> crossCompany; // crossCompanyRules()
    std::vector<ReadRule> reads;                // readRules()
};

// Every area's rows, areas in name order (generated from server/commands/rights).
std::vector<AreaRights> collectAreaRights();
const std::vector<AreaRights> &areaRights();

// Refuses (std::logic_error naming each) a registered command without a rights row of its
// module and a command row of the rights table that no handler serves: registerAllCommands
// calls it, so the server does not start with either.
void requireCommandRights(const QStringList &servedModuleCommands);

namespace rights {

inline QString latin(const char *text) { return QString::fromLatin1(text); }

inline Right menu(const char *name) { return {latin(name), 0}; }
inline Right behaviour(int id) { return {QString(), id}; }

inline RightRule table(const char *name, const char *menuName, int behaviourId = 0)
{
    return {RightRule::Target::Table, QString(), latin(name), RightRule::Need::Grant, {{latin(menuName), behaviourId}}, QString()};
}

// Several windows write the table: any one of their rights admits the change.
inline RightRule tableAny(const char *name, std::vector<Right> anyOf)
{
    return {RightRule::Target::Table, QString(), latin(name), RightRule::Need::Grant, std::move(anyOf), QString()};
}

inline RightRule never(const char *name)
{
    return {RightRule::Target::Table, QString(), latin(name), RightRule::Need::Never, {}, QString()};
}

inline RightRule command(const char *module, const char *name, const char *menuName, int behaviourId = 0)
{
    return {RightRule::Target::Command, latin(module), latin(name), RightRule::Need::Grant, {{latin(menuName), behaviourId}}, QString()};
}

inline RightRule commandAny(const char *module, const char *name, std::vector<Right> anyOf)
{
    return {RightRule::Target::Command, latin(module), latin(name), RightRule::Need::Grant, std::move(anyOf), QString()};
}

// The command names a user in `child`: only the session's own, unless the session holds the
// behaviour that lets a user act for another.
inline RightRule ownUser(const char *module, const char *name, const char *child, int behaviourId = 0)
{
    std::vector<Right> others;
    if (behaviourId)
        others.push_back(behaviour(behaviourId));
    return {RightRule::Target::Command, latin(module), latin(name), RightRule::Need::OwnUser, std::move(others), latin(child)};
}

inline RightRule unwritten(const char *name)
{
    return {RightRule::Target::Table, QString(), latin(name), RightRule::Need::Unwritten, {}, QString()};
}

inline RightRule anySession(const char *module, const char *name)
{
    return {RightRule::Target::Command, latin(module), latin(name), RightRule::Need::AnySession, {}, QString()};
}

// A command that changes nothing (lookups, trees, checks, the pending-approval polls, the
// generic selects): any session may send it.
inline RightRule readOnly(const char *module, const char *name)
{
    return {RightRule::Target::Command, latin(module), latin(name), RightRule::Need::ReadOnly, {}, QString()};
}

inline CrossCompanyRule crossTable(const char *name, bool ownRightsSuffice, const char *reason)
{
    return {RightRule::Target::Table, QString(), latin(name), ownRightsSuffice, latin(reason)};
}

inline CrossCompanyRule crossCommand(const char *module, const char *name, bool ownRightsSuffice, const char *reason)
{
    return {RightRule::Target::Command, latin(module), latin(name), ownRightsSuffice, latin(reason)};
}

// Reads: a menu of the main menu, held through any item under it.
inline Right area(const char *submenu) { return {latin(submenu), 0, true}; }

inline ReadRule anyone(const char *name) { return {latin(name), RightRule::Need::AnySession, {}, {}, {}, {}, 0, {}}; }

inline ReadRule readers(const char *name, std::vector<Right> anyOf)
{
    return {latin(name), RightRule::Need::Grant, std::move(anyOf), {}, {}, {}, 0, {}};
}

inline ReadRule noReader(const char *name) { return {latin(name), RightRule::Need::Never, {}, {}, {}, {}, 0, {}}; }

// Rows belonging to the company of their row in `parent`, found by `key`.
inline ReadRule child(const char *name, std::vector<Right> anyOf, const char *parent, QStringList key)
{
    ReadRule r = readers(name, std::move(anyOf));
    r.companyTable = latin(parent);
    r.companyKey = std::move(key);
    return r;
}

// Rows of other companies the table's windows show in the session's company.
inline ReadRule paired(ReadRule rule, int partners)
{
    rule.partners = partners;
    return rule;
}

// The readers read the rows of their companies; every session the rows `ownRows` names it in
// (`:usuario` stands for the session's user).
inline ReadRule own(const char *name, std::vector<Right> anyOf, const char *ownRows)
{
    ReadRule r = readers(name, std::move(anyOf));
    r.need = RightRule::Need::OwnUser;
    r.ownRows = QString::fromUtf8(ownRows);
    return r;
}

// A select that reads the table whole for every session (ReadRule::wholeReads).
inline ReadRule whole(ReadRule rule, const char *select)
{
    rule.wholeReads << latin(select);
    return rule;
}

inline std::vector<Right> with(std::vector<Right> base, std::initializer_list<Right> more)
{
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// The readers several areas' tables share (server/access/RightsTable.cpp).
// The company's operations: stock, purchasing, production, quality, invoicing, sales, the
// gate, and the third parties, exchanges, transport and management windows; the tax books.
const std::vector<Right> &operations();
// Every menu of the main menu: the names of users show in every area.
const std::vector<Right> &everyArea();
// The access control's menu.
const std::vector<Right> &accessMenus();
// Credit: the third-party register and its analyses, the sales order's credit approval,
// finance, and the analysts and approvers of the stages (165 triage, 166 analysis, 167 the
// readers of restricted notes).
const std::vector<Right> &credit();
// A separation order item's planners (23) and the warehouse (24), under the separation order's menu.
const std::vector<Right> &separationItem();

} // namespace rights

} // namespace vx::server
