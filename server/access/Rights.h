#pragma once
// The rights the server checks itself, in the session's company, before a change runs: one
// table (server/access/RightsTable.cpp, documented in docs/rights.md) of which provider's
// table or command needs which menu grant or behaviour. Nothing is open by default: a table
// an apply writes or a command without a row is refused. Every register adds its rows there.

#include <QString>
#include <QStringList>

#include <vector>

namespace vx::server {

// One way to hold a right: the menu item and/or the behaviour (both when both are given).
struct Right {
    QString menu;      // CA_Menu.Nome_Menu of the window that offers the action; empty: none
    int behaviour = 0; // CA_Comportamento id; 0: none
    // Reads: `menu` names a menu of the main menu, held through any item under it (the
    // catalogue's caption paths, server/schema/091_menu_itens.sql, give the tree).
    bool orBelow = false;
};

struct RightRule {
    enum class Target { Table, Command };
    enum class Need {
        Grant,    // any one of `anyOf`
        OwnUser,  // the command's child `child` names the session's user, or any one of `anyOf` is held
        Never,    // no client may do it (server-side data, or written only by its commands)
        ReadOnly, // a command that changes nothing: any session may send it
        AnySession, // what every logged-in workstation does whatever its user's rights
        Unwritten,  // a table no window writes yet: refused, unless another row of the table admits
    };
    Target target;
    QString module; // commands: the module; tables: any module
    QString name;   // the table an apply writes, or the command's root element
    Need need = Need::Grant;
    std::vector<Right> anyOf;
    QString child; // OwnUser: the child holding the user id ("a|b": the first present)
    // Tables: when set, the rule holds only for an apply that writes this column (an insert
    // giving it a value, an update changing it).
    QString column;
    // Tables with a column: the value a new row may carry without the right (the default the
    // window itself sets); an insert with any other value, or a later change, still needs it.
    QString freeOnInsert;
};

// Every row; a target with several rows needs all of them.
const std::vector<RightRule> &rightsTable();

// The company of a row: a client writes only rows of its session's company (the column below,
// or the row a cascading reference goes with), except through the tables and commands listed
// here, whose rows belong to other companies by design. Through them the user writes another
// company's row when he holds there too the rights the target's rows ask, or, where
// `ownRightsSuffice`, with his own company's rights (every company's row is the register's).
constexpr const char *CompanyColumn = "ID_Empresa";
struct CrossCompanyRule {
    RightRule::Target target;
    QString module; // commands
    QString name;
    bool ownRightsSuffice = false;
    QString reason; // the rule, in a line
};
const std::vector<CrossCompanyRule> &crossCompanyRules();

// A table without the company column whose rows belong to the company of a row of another
// table, named by `columns` (the parent's key columns, in order): a third party's addresses,
// a carrier's freight table, an invoice's note. (Cascading references of the schema say it by
// themselves.)
struct CompanyParent {
    QString table;
    QStringList columns;
    QString parent;
    QStringList parentColumns;
};
const std::vector<CompanyParent> &companyParents();

// Who may read a table, one row per table of the schema (docs/rights.md, "Reads"), checked by
// the server on every table a client select names, with the same needs as the writes:
// AnySession (code and lookup tables), Grant (any one of `anyOf`), OwnUser (the holders of any of
// `anyOf` read the rows of their companies; every session the rows `ownRows` keeps for its own
// user, in every company) and Never.
struct ReadRule {
    QString table;
    RightRule::Need need = RightRule::Need::Grant;
    std::vector<Right> anyOf;
    QString ownRows; // OwnUser: a condition in the client's dialect, ":usuario" standing for the session's user
    // The company of a row of a table without a company column of its own: the company of its
    // row in `companyTable`, found by `companyKey` (columns named alike in both tables). A table
    // with `ID_Empresa` is kept to its own companies.
    QString companyTable;
    QStringList companyKey;
    // Rows of companies besides those the user may enter, which the table's windows show in the
    // session's company (named in docs/rights.md); any of these, or'ed.
    enum Partner {
        PairedWithSession = 1, // the companies whose PG_Parametro.ID_Empresa_51 is the session's company
        SessionPair = 2,       // the company the session company's PG_Parametro.ID_Empresa_51 names
        StockCompany = 4,      // the fiscal companies 95, 97, 98 and 99: the companies 5, 3, 2 and 1 whose stock they invoice
    };
    int partners = 0;
    // Selects, as the client writes them (blanks and case aside, "#" for a whole number), that
    // read the table whole for every session: they show nothing of a row but the highest key or
    // whether one exists, or what the login needs.
    QStringList wholeReads;
};
const std::vector<ReadRule> &readRules();

// Columns no apply may write, whatever the rights (release digests and versions, the finance
// parameters' electronic-payment ceiling).
struct ProtectedColumn {
    QString table;
    QString column;
};
const std::vector<ProtectedColumn> &protectedColumns();

// The behaviour of the system's administrators.
constexpr int AdministratorsBehaviour = 177;

// Secret columns and the one selects of the system that read them (the others see a mask).
struct SecretColumnRule {
    QString table;
    QString column;
    QStringList dedicatedReads;
};
const std::vector<SecretColumnRule> &secretColumns();

// Columns only holders of a behaviour may read (in the session's company); the others see
// the mask, and no select may use them in an expression.
struct RestrictedColumnRule {
    QString table;
    QString column;
    std::vector<int> behaviours; // any one of them lets the user read it
};
const std::vector<RestrictedColumnRule> &restrictedColumns();

} // namespace vx::server
