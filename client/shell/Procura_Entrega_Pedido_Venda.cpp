/*
 * Opens the search by name, hands it its options through properties and copies its answer from
 * properties into a struct.
 */
#include "client/shell/Procura_Entrega_Pedido_Venda.h"

#include "platform/widgets/WindowRegistry.h"

TEntrega_Pedido_Venda Procurar_Entrega_Pedido_Venda(QWidget *Dono, const std::function<void(QWidget &)> &Opcoes)
{
    TEntrega_Pedido_Venda escolhida;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Pedido_Venda"), Dono,
        [&](QWidget &w) {
            w.setProperty("Flag_Grid", true);
            w.setProperty("Flag_Select_Todos_Campos_Pedidos", false);
            w.setProperty("Flag_Listar_Entrega_na_Arvore", true);
            // Opcoes runs after the fixed flags, so a caller can override them. An empty function
            // is skipped, as calling it would throw.
            if (Opcoes)
                Opcoes(w);
        },
        [&](QWidget &w) {
            escolhida.ID_Pedido_Venda = w.property("ID_Pedido_Retorno").toLongLong();
            escolhida.ID_Pedido_Venda_Item = w.property("ID_Pedido_Item_Retorno").toLongLong();
            escolhida.Data_Entrega_Item_PV = w.property("ID_Pedido_Item_Entrega_Retorno").toDateTime();
        });
    return escolhida;
}
