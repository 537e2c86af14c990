// The purchase order window's approval workflow (finalisation, approval buttons and the notice
// of a change to an approved order): until it is in place the buttons stay hidden and the
// notice is not sent, so an approved order's header is not changed.

#include "client/purchasing/UfrmCO_Pedido.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QPushButton>

void TfrmCO_Pedido::Habilitar_Botoes_Aprovacao() {}

void TfrmCO_Pedido::Exibir_Botao_Finalizar()
{
    btnFinalizar->setVisible(false);
}

bool TfrmCO_Pedido::Enviar_Aviso_Alteracao_Aprovada()
{
    vx::information(vx::WindowRegistry::notAvailableText());
    return false;
}
