#pragma once
// The change of an approved sales order (status 9), shared by the order header and the item
// window's item, delivery and length saves: the reason asked until one is given, and the
// change record ("gravar_alteracao_pedido_venda") the server holds for the next apply of the
// order's rows and writes in its transaction (docs/protocol.md).

#include <QString>

class QWidget;

// The approval levels a change sends the order back to.
struct Reaprovacoes_PV {
    bool Gerencia = false;
    bool Credito = false;
    bool Diretoria = false;
};

// Opens the reason dialog (TfrmVD_Pedido_Venda_Motivo_Alteracao) until it comes back with a
// reason that is not blank; a blank one is answered with the obligation message first.
// Returns the trimmed reason.
QString Pedir_Motivo_Alteracao_PV(QWidget *Dono);

// Sends the change record of the order by the current user, now, with the reason and an
// element "-1" for each level to approve again. Returns the server's refusal, empty when held.
QString Enviar_Registro_Alteracao_PV(int ID_Pedido_Venda, const QString &Motivo, const Reaprovacoes_PV &Niveis);
