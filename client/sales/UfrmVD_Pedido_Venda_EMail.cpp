// The e-mails of the sales order window's approvals: the reproval notice the approver writes,
// the notices of a board approval, and their delivery to users of the system by id.

#include "client/sales/UfrmVD_Pedido_Venda.h"

#include "client/shell/EMail.h"

std::optional<TfrmVD_Pedido_Venda::TEMail_Notificacao> TfrmVD_Pedido_Venda::Escrever_EMail_Reprovacao(const QString &)
{
    // No notice can be written yet, so no reproval is recorded.
    return std::nullopt;
}

void TfrmVD_Pedido_Venda::Entregar_EMail(const TEMail_Notificacao &EMail)
{
    Enviar_EMail_Entidades(EMail.Assunto, EMail.Corpo, false, EMail.HTML, EMail.IDs);
}

QString TfrmVD_Pedido_Venda::Montar_Lista_Itens_EMail()
{
    return {};
}

void TfrmVD_Pedido_Venda::Enviar_EMail_Aprovacao_Emissor() {}

void TfrmVD_Pedido_Venda::Enviar_EMail_Aprovacao_sem_Assinatura(const QStringList &) {}

void TfrmVD_Pedido_Venda::Enviar_EMail_Provisao_Impostos() {}
