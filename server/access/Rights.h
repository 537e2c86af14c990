#pragma once
// The rights the server checks itself, in the session's company, before a change runs: one
// table (server/access/RightsTable.cpp, documented in docs/rights.md) of which provider's
// table or command needs which menu grant or behaviour. Every register that guards access
// adds its rows there.

#include <QString>
#include <QStringList>

#include <vector>

namespace vx::server {

struct RightRule {
    enum class Target { Table, Command };
    enum class Need {
        Grant,        // the menu item and/or the behaviour below (both when both are given)
        OwnUser,      // the command's child `child` names the session's user, or the behaviour
        Never,        // no client may do it (server-side data)
    };
    Target target;
    QString module;    // commands: the module; tables: any module
    QString name;      // the table an apply writes, or the command's root element
    Need need = Need::Grant;
    QString menu;      // CA_Menu.Nome_Menu of the window that offers the action ("a|b": either); empty: none
    int behaviour = 0; // CA_Comportamento id; 0: none
    QString child;     // OwnUser: the child holding the user id ("a|b": the first present)
    // Tables: when set, the rule holds only for an apply that writes this column (an insert
    // giving it a value, an update changing it).
    QString column;
};

const std::vector<RightRule> &rightsTable();

// Columns no apply may write, whatever the rights (release digests and versions).
struct ProtectedColumn {
    QString table;
    QString column;
};
const std::vector<ProtectedColumn> &protectedColumns();

// The behaviour of the system's administrators.
constexpr int AdministratorsBehaviour = 177;

} // namespace vx::server

namespace vx::server {

// Secret columns and the one selects of the system that read them (the others see a mask).
struct SecretColumnRule {
    QString table;
    QString column;
    QStringList dedicatedReads;
};
const std::vector<SecretColumnRule> &secretColumns();

} // namespace vx::server
