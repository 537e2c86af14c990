// The order window's "Consulta de Lotes Reservados": the lots reserved for the shown order.

#include "client/sales/UfrmVD_Consulta_Lotes_Reservados.h"
#include "client/sales/UfrmVD_Pedido_Venda.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

void TfrmVD_Pedido_Venda::btnConsulta_Lotes_ReservadosClick()
{
    const qint64 pedido = cdsVD_Pedido.active() && !cdsVD_Pedido.isEmpty() ? Campo_Pedido("ID_Pedido_Venda") : 0;
    if (pedido <= 0) {
        vx::information(QStringLiteral("Favor selecionar um Pedido de Venda!"));
        return;
    }
    TfrmVD_Consulta_Lotes_Reservados consulta(this);
    consulta.ID_Pedido_Venda_Selecionado = int(pedido);
    vx::showModal(consulta);
}
