#pragma once
// The main menu as data: one row per item, in menu order, with the component name the
// server grants it by, its caption and what choosing it does. The main window builds its
// menu bar from this table and runs an item's action from its row.

#include <QString>

#include <functional>
#include <span>

class QMenuBar;
class QAction;

// What choosing an item does.
enum class Acao_Menu {
    Submenu,          // opens its submenu only
    Janela,           // opens Janela through the window registry, modally
    Relatorio,        // opens the report form Janela (its print preview) through the registry
    Exige_NFe,        // Janela, only for a company that issues electronic invoices
    Recurso_Producao, // Janela, only for a user with a valid production resource
    EDI_Zavov,        // Janela with the first EDI customer's values
    EDI_Doruziva,     // Janela with the second EDI customer's values
    Alterar_Empresa,  // the change of company
    Sair,             // the exit command
    Nenhuma,          // nothing
};

struct Item_Menu_Principal {
    const char *Pai;     // component name of the menu holding it; "" for the top-level items
    const char *Nome;    // component name: the text the server's grants use
    const char *Legenda; // caption, UTF-8
    Acao_Menu Acao;
    const char *Janela;  // class name of the window or report form opened; "" when none
    // Public fields set on the window after it is created and before it is shown,
    // "Campo=valor;...": each becomes a property of the window (a declared one such as
    // windowTitle, or a dynamic one the window reads when shown). "true"/"false" are
    // booleans, whole numbers are ints, anything else text.
    const char *Campos;
};

// Every item, top-level items first, then each menu's items in menu order.
std::span<const Item_Menu_Principal> Itens_Menu_Principal();
// The row of a component name; nullptr when no item has it (exact, case-sensitive).
const Item_Menu_Principal *Procurar_Item_Menu_Principal(const QString &Nome);

// Fills the bar with the menu of the table: a QMenu per menu (its objectName and that of
// its menuAction() are the component name) and a QAction per item (objectName = component
// name). Every item but "Sair" starts hidden. Ativar runs when an item with an action is
// chosen, with its row.
void Montar_Menu_Principal(QMenuBar &Barra, const std::function<void(const Item_Menu_Principal &)> &Ativar);

// The action of a component name in the bar (an item's, or a menu's menuAction()); nullptr
// when the bar has none.
QAction *Acao_Item_Menu(QMenuBar &Barra, const QString &Nome);
