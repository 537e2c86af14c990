#pragma once
// The withdrawal of a child lot planned by production that never held stock (defined in
// Ordem_Separacao_Item.cpp): the reason it must stay, or empty; and its removal. The child lot
// of a production order's destination ("update_ce_lote_producao" not of a separation order,
// defined in Producao_Confirmacao_Destino.cpp). A child lot that awaits its quality certificate.

#include "platform/connection/Wire.h"

#include <QString>

namespace vx::server {

class CommandContext;

namespace separacao_item {
QString impedimentoLote(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote);
void retirarLote(CommandContext &ctx, qint64 empresa, const QString &serie, qint64 lote);
} // namespace separacao_item

QString loteProducaoOrdemProducao(CommandContext &ctx);
// The child lot of a goods receipt's returned parent (lot type 3; defined in CO_Recebimento.cpp).
QString loteProducaoRecebimento(CommandContext &ctx);

// The child lot of a row (company, lot series, lot, sales order, sales-order item) awaits its
// certificate for that sales-order item in CQ_Certificado_Pendente, once (defined in
// Separacao_Confirmacao.cpp).
void registrarCertificadoPendente(CommandContext &ctx, const Row &loteDoPedido);

} // namespace vx::server
