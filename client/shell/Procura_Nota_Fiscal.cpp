/*
 * Passes the search options in as properties of the window and reads the chosen ids back the same
 * way.
 */
#include "client/shell/Procura_Nota_Fiscal.h"

#include "platform/widgets/WindowRegistry.h"

#include <QWidget>

bool Procurar_Nota_Fiscal(QWidget *Dono, bool Seleciona_Capa, Nota_Fiscal_Escolhida &Escolha)
{
    bool escolhido = false;
    // Ids left from an earlier choice must not outlive a new search.
    Escolha = {};
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmFA_Procura_Nota_Fiscal"), Dono,
        [&](QWidget &w) {
            w.setProperty("Procura_Com_TreeView", true);
            w.setProperty("Seleciona_Capa", Seleciona_Capa);
            w.setProperty("Exibir_Procura_Cliente", true);
        },
        [&](QWidget &w) {
            escolhido = w.property("Item_Selecionado").toBool();
            // The ids are copied even when nothing was selected, so callers test the result before
            // they use Escolha.
            Escolha.ID_Serie = w.property("ID_Serie_Selecionada").toLongLong();
            Escolha.ID_Nota_Fiscal = w.property("ID_Nota_Fiscal_Selecionada").toLongLong();
            Escolha.ID_Nota_Fiscal_Item = w.property("ID_Nota_Fiscal_Item_Selecionado").toLongLong();
        });
    return escolhido;
}
