// The command table's rows of the sales area (module SVD): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

// Orders 527 and 528 of ACME (company 1) and 529 of company 2; 527 has a cancelled item 1 and
// a pending item 3 with a pending and a served delivery.
#define ARVORE_PEDIDOS                                                                                                      \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (500, 1, 'ACME');"                             \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Data_Emissao_PV) VALUES (527, 1, 500,"                \
    " '2016-02-01 10:30:00'), (528, 1, 500, '2016-02-03 00:00:00'), (529, 2, 500, '2016-02-03 00:00:00');"                 \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, Qtde_Total_Pedida_Item_PV,"   \
    " Codigo_Unidade_PV, Valor_Unitario_Item_PV, ID_Status_Pedido_Item) VALUES (527, 3, 'CHAPA & CIA', 10.5, 'TON', 1234.5, 1),"\
    " (527, 1, 'BOBINA', 2, 'TON', 1000, 2);"                                                                              \
    "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"                      \
    " Quantidade_Pedida_Item_PV, Quantidade_Atendida_Item_PV) VALUES (527, 3, '2016-02-10', 5, 5), (527, 3, '2016-02-05', 5.5, 0);"
// Sales orders awaiting their decisions: 601 not finalised, 602 at management, 603 at credit
// after management, 604 approved, 605 a transfer at management, 606 of a type not available.
// User 8 approves management, 7 the board; 9 holds behaviour 163; the parameters name 12 for
// the board and 13 for supplies, and customer 500 is a scheduled-supply customer.
#define PV_APROVACAO                                                                                                          \
    "INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES"       \
    " (1, 'Venda', 'S'), (4, 'Entrega', 'N'), (8, 'Transferência', 'S');"                                                      \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Cliente_de_Programacao) VALUES (500, 1, 'ACME', 'S');"      \
    "INSERT INTO VD_Parametro (ID_Empresa, ID_Responsavel_Diretoria, ID_Responsavel_Suprimentos) VALUES (1, 12, 13);"           \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 9, 163, 'S');" \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV,"         \
    " ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria, ID_Tipo_Pedido_Venda, Data_Aprovacao_Gerencia,"                   \
    " Data_Aprovacao_Credito, Data_Aprovacao_Diretoria) VALUES"                                                                 \
    " (601, 1, 500, 1, 3, 8, 7, 1, '2024-01-02 10:00:00', NULL, NULL), (602, 1, 500, 2, 3, 8, 7, 1, NULL, NULL, NULL),"         \
    " (603, 1, 500, 3, 3, 8, 7, 1, '2024-01-02 10:00:00', NULL, NULL),"                                                          \
    " (604, 1, 500, 9, 3, 8, 7, 1, '2024-01-02 10:00:00', '2024-01-03 10:00:00', '2024-01-04 10:00:00'),"                        \
    " (605, 1, 500, 2, 3, 8, 7, 8, NULL, NULL, NULL), (606, 1, 500, 1, 3, 8, 7, 4, NULL, NULL, NULL);"                           \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Qtde_Total_Atendida_Item_PV) VALUES (604, 1, 0);"
// The request names the status the client expects, and the order's type decides whether that is
// right. Order 601, of type 1, goes to status 2, while 606, of type 4, goes straight to 4. Asking
// for 4 on order 601 is refused, and so is order 602, which has already left status 1. Order 601
// starts with a management approval date on purpose: finalising it must clear that date, so the
// check reads "2|-|-|-", whereas the refused request leaves "1|d|-|-".
#define PV_FINALIZAR(pedido, status)                                                                                         \
    "<alterar_status_pedido_venda><id_pedido_venda>" pedido "</id_pedido_venda><id_status_pedido_venda>" status              \
    "</id_status_pedido_venda></alterar_status_pedido_venda>"
// The level is G for management, C for credit or D for the board, and the action is A to approve
// or R to reprove. The status sent must match the one the decision leads to: management approval
// takes 602 to 3, so sending 4 is refused, while the transfer 605 goes to 4 and skips credit.
// Reproval ends at 6 from management and at 8 from the board, and it stamps that level's date as
// well. The board may still reprove the approved order 604, but not once an item has a served
// quantity. The operation date is the same in every request.
#define PV_DECISAO(pedido, status, nivel, acao, entidade)                                                                    \
    "<aprov_repr_canc_pedido_venda><id_pedido_venda>" pedido "</id_pedido_venda><id_status_pedido_venda>" status             \
    "</id_status_pedido_venda><nivel_hierarquico>" nivel "</nivel_hierarquico><aprov_repr_canc>" acao "</aprov_repr_canc>"   \
    "<id_entidade>" entidade "</id_entidade><data_operacao>05/03/2024 14:30:00</data_operacao></aprov_repr_canc_pedido_venda>"
// Sends the same command as PV_DECISAO, but with action D, which returns the order to its issuer,
// and with no level or target status; the D of PV_DECISAO's level argument is the board instead. A
// return puts the order back to status 1 and clears its three approval dates, so 604 goes from
// "9|d|d|d" to "1|-|-|-". The reason is stored trimmed. Order 601 is refused because it is at
// status 1 already, user 5 is refused until given behaviour 98, and a link to a separation or
// production order blocks the return.
#define PV_DEVOLVER(pedido, entidade, motivo)                                                                          \
    "<aprov_repr_canc_pedido_venda><id_pedido_venda>" pedido "</id_pedido_venda><aprov_repr_canc>D</aprov_repr_canc><id_entidade>" \
    entidade "</id_entidade><data_operacao>05/03/2024</data_operacao><motivo_da_devolucao>" motivo                                \
    "</motivo_da_devolucao></aprov_repr_canc_pedido_venda>"
// The approval command puts its refusals in mensagem_de_retorno, while the other commands here use
// mensagem_rejeicao. An unreadable value is the exception: the row with level "X" expects
// mensagem_rejeicao and so writes its reply out in full. An accepted decision has an empty reply,
// which is why the successful rows don't use this macro. The text goes into the XML as it stands,
// so a message with an ampersand or an angle bracket would have to be passed already escaped.
#define PV_RETORNO(texto) \
    "<aprov_repr_canc_pedido_venda><mensagem_de_retorno>" texto "</mensagem_de_retorno></aprov_repr_canc_pedido_venda>"
// The argument qual is pasted into both the opening and the closing tag, so it has to be the tail
// of an element name: "pv" or "fat". Each form has its own column and its own allowed statuses.
// The "pv" release is accepted on order 601 at status 1 and refused on 602 at status 2; the "fat"
// release is accepted on 604 at status 9 and refused once that order is moved to 6. The check on
// 601 reads both columns and expects "S|-", so that one release is seen not to set the other.
#define PV_LIBERAR(pedido, qual)                                                                                             \
    "<permitir_ou_bloquear_valor_min_dupl_liberado><id_pedido_venda>" pedido "</id_pedido_venda><valor_min_dupl_liberado_" qual \
    ">S</valor_min_dupl_liberado_" qual "></permitir_ou_bloquear_valor_min_dupl_liberado>"
// The order's status and whether its three approval dates are set ("d") or not ("-").
#define PV_STATUS(pedido)                                                                                                    \
    "SELECT ID_Status_Pedido_Venda, CASE WHEN Data_Aprovacao_Gerencia IS NULL THEN '-' ELSE 'd' END, "                        \
    "CASE WHEN Data_Aprovacao_Credito IS NULL THEN '-' ELSE 'd' END, "                                                        \
    "CASE WHEN Data_Aprovacao_Diretoria IS NULL THEN '-' ELSE 'd' END FROM VD_Pedido WHERE ID_Pedido_Venda = " pedido
// Quotation pricing of company 1: group 1 (types 10 and 11) with every register, group 4
// (type 12) with its parameters and the Z275 coating only, group 6 (type 30) without parameters.
#define COTACAO_CALCULO                                                                                                        \
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES"                  \
    " (10, 1, 1, 1), (12, 1, 4, 1), (30, 1, 6, 9);"                                                                            \
    "INSERT INTO VD_Cotacao_Parametro (ID_Empresa, ID_Grupo_Produto, Preco_Base_de_Venda, Custo_Frete_Compra,"                 \
    " Perc_Extra_Decapagem, Taxa_Financeira_Compra, Taxa_Financeira_Venda, Perc_PIS_Cofins_CPMF_Compra) VALUES"               \
    " (1, 1, 5200, 85, 4.5, 1.8, 2.1, 9.65), (1, 4, 6100, 90, 0, 1.8, 2.1, 9.65);"                                             \
    "INSERT INTO VD_Cotacao_Lucratividade_Comissao (ID_Empresa, ID_Grupo_Produto, Perc_Lucratividade_Inicial,"                 \
    " Perc_Lucratividade_Final, Perc_de_Comissao) VALUES (1, 1, 10, 14.99, 1.5), (1, 1, 15, 30, 2);"                           \
    "INSERT INTO VD_Cotacao_Extras_Qualidade (ID_Empresa, ID_Grupo_Produto, ID_Qualidade_Material, Percentual_Extra_Qualidade)" \
    " VALUES (1, 1, 1, 2.5);"                                                                                                  \
    "INSERT INTO VD_Cotacao_Extras_Espessura_Largura (ID_Empresa, ID_Grupo_Produto, Espessura_Inicial, Espessura_Final,"       \
    " Largura_Inicial, Largura_Final, Perc_Extra_Espessura_Largura) VALUES (1, 1, 1.5, 2.5, 1000, 1300, 3),"                  \
    " (1, 1, 2.51, 4, 1000, 1300, 6);"                                                                                         \
    "INSERT INTO VD_Cotacao_Espessura_Padrao (ID_Empresa, ID_Grupo_Produto, Espessura) VALUES (1, 1, 2), (1, 1, 3);"           \
    "INSERT INTO VD_Cotacao_Largura_Padrao (ID_Empresa, ID_Grupo_Produto, Largura) VALUES (1, 1, 1200);"                       \
    "INSERT INTO VD_Cotacao_Dimensao_Fora_Padrao (ID_Empresa, ID_Grupo_Produto, Perc_Extra_Espessura, Perc_Extra_Largura)"     \
    " VALUES (1, 1, 1.5, 2);"                                                                                                  \
    "INSERT INTO VD_Cotacao_Custo_Fabricacao (ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Perc_Extra_Custo_Fabricacao)" \
    " VALUES (1, 1, 1, 4);"                                                                                                    \
    "INSERT INTO VD_Cotacao_Extras_Revestimento (ID_Empresa, Cod_Tipo_Revestimento, Espessura_Inicial, Espessura_Final,"       \
    " Perc_Extra_Revestimento) VALUES (1, 'Z275', 0.4, 3, 5);"                                                                 \
    "INSERT INTO PG_Condicao_Pagamento_Item (ID_Condicao_Pagamento, ID_Condicao_Pagamento_Item, Qtde_Dias_Pagamento,"          \
    " Percentual_Pagamento) VALUES (4, 1, 30, 50), (4, 2, 60, 50);"
// Numbers are sent with a decimal comma, and "2.5" is refused. In the first row the extras add up:
// 3 + 4,5 + 2,5 = 10 percent on 5200 gives 5720; the rates 1,8 and 9,65 raise it by 11,45 percent
// to 6374,94, and purchase freight 85 makes 6459,94. ICMS is 18 percent of that, 1162,79.
// Manufacturing at 4 percent, then 45 days at 2,1 percent a month (3,15), plus delivery freight 35
// give 6964,97, and 12 percent profitability gives 7800,77. Payment halves at 30 and 60 days make
// the 45. Commission is 1,5, as 12 lies in 10 to 14,99.
#define CALCULO_COTACAO(espessura, largura, tipo, revestimento, qualidade, frete, decapado, condicao, icms, lucratividade)       \
    "<retornar_calculo_item_vd_cotacao><id_empresa>1</id_empresa><espessura>" espessura "</espessura><largura>" largura         \
    "</largura><id_tipo_produto>" tipo "</id_tipo_produto><cod_tipo_revestimento>" revestimento "</cod_tipo_revestimento>"      \
    "<id_qualidade_material>" qualidade "</id_qualidade_material><custo_cotacao_venda_tipo_frete>" frete                          \
    "</custo_cotacao_venda_tipo_frete><id_embalagem>2</id_embalagem><id_cotacao_venda_tipo_frete>1</id_cotacao_venda_tipo_frete>" \
    "<material_decapado>" decapado "</material_decapado><id_condicao_pagamento>" condicao "</id_condicao_pagamento>"             \
    "<aliquota_icms>" icms "</aliquota_icms><percentual_lucratividade>" lucratividade                                            \
    "</percentual_lucratividade></retornar_calculo_item_vd_cotacao>"
// Quotation 41 open and 42 cancelled, of company 1; reason 3 is company 1's, reason 4 company 2's.
#define COTACAO_CANCELAMENTO                                                                                                   \
    "INSERT INTO VD_Motivo_Cancelamento (ID_Empresa, ID_Motivo_Cancelamento, Descr_Motivo_Cancelamento) VALUES (1, 3, 'Preço'),"\
    " (2, 4, 'Outro');"                                                                                                        \
    "INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Status_Cotacao_Venda) VALUES (41, 1, 1), (42, 1, 2);"
// User 5 is the canceller in each request and must appear in the cancelled row. The justification
// is trimmed before it is judged and stored: " Preço alto " is saved without its spaces, and three
// spaces count as no justification. The reason must belong to the quotation's company, so reason
// 4, which exists for company 2, is refused as not registered. Success moves quotation 41 from
// status 1 to 2 with reason, user and date, and the check lists 42 too, to show that it is left
// alone. Refusals leave 41 at status 1.
#define CANCELAR_COTACAO(cotacao, motivo, justificativa)                                                                       \
    "<cancelar_vd_cotacao><id_cotacao_venda>" cotacao "</id_cotacao_venda><id_motivo_cancelamento>" motivo                    \
    "</id_motivo_cancelamento><justificativa_cancelamento>" justificativa "</justificativa_cancelamento><id_resp_cancelamento>5" \
    "</id_resp_cancelamento></cancelar_vd_cotacao>"
// Customer 500 free and 501 blocked for sales; order type 1 available, 2 not; the approvers of company 1.
#define PEDIDO_DA_COTACAO                                                                                                      \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Bloqueado_Venda) VALUES (500, 1, 'ACME', 'N'),"           \
    " (501, 1, 'Bloqueada', 'S');"                                                                                             \
    "INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES"      \
    " (1, 'Venda', 'S'), (2, 'Antigo', 'N');"                                                                                  \
    "INSERT INTO VD_Parametro (ID_Empresa, ID_Responsavel_Gerencia, ID_Responsavel_Diretoria) VALUES (1, 2, 3);"
// The argument cliente fills both the buyer and the delivery customer, so the rows with 501 and
// 999 change the two together. The purchase order text is sent with spaces around it and must be
// stored as "OC-77". The values not in the request come from the server: status 1, purchase origin
// 1, the release for expedition "S", the issue date, and approvers 2 and 3, which are those of the
// VD_Parametro row in the fixture. The reply's order number 1 holds because the fixture inserts no
// order. A refused request must leave VD_Pedido empty.
#define CRIAR_PEDIDO(tipo, cliente, faturamento)                                                                               \
    "<criar_pedido_de_venda><id_empresa>1</id_empresa><id_tipo_pedido_venda>" tipo "</id_tipo_pedido_venda><id_terceiro>"     \
    cliente "</id_terceiro><id_terceiro_entrega>" cliente "</id_terceiro_entrega><id_representante>7</id_representante>"       \
    "<id_destino_venda>1</id_destino_venda><id_responsavel_emissao_pv>5</id_responsavel_emissao_pv><id_condicao_pagamento>4"   \
    "</id_condicao_pagamento><id_responsavel_frete>2</id_responsavel_frete><id_tipo_distribuicao>1</id_tipo_distribuicao>"     \
    "<pedido_compra_cliente> OC-77 </pedido_compra_cliente><id_empresa_fat_transferencia>" faturamento                         \
    "</id_empresa_fat_transferencia></criar_pedido_de_venda>"
// Order 527 (not finalised, issued by user 2) with the active item 1 and the cancelled item 2;
// the approved order 528 with item 3 invoiced by quantity (4 t, 3 pieces) and item 4 by
// pieces (3); the quotation 41 not yet linked.
#define ITEM_PRECO \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda, ID_Responsavel_Emissao_PV) VALUES (527, 1, 1, 2), " \
    "(528, 1, 9, 2);" \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, Qtde_Total_Pedida_Item_PV, " \
    "Qtde_Pecas_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV, Valor_Total_PV, Percentual_Comissao_Venda) VALUES " \
    "(527, 1, 1, 1, 10, NULL, 'N', 2.5, 25, 1.5), (527, 2, 1, 2, 10, NULL, 'N', 2.5, 25, 1.5), (528, 3, 1, 1, 4, 3, 'N', 10, 40, 0), " \
    "(528, 4, 1, 1, 4, 3, 'S', 10, 30, 0);" \
    "INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa) VALUES (41, 1);"
// The percentage is sent with a decimal comma and read back with a point: "4,75" becomes 4.75,
// saved with user 5 and a date. Values outside 0 to 100 are refused, so "100,5" leaves the item at
// 1.5. Item 2 is refused because it is cancelled, and that row also checks that no copy was
// written to SnapShot_VD_Pedido_Item. Item 9 is not in the fixture and gets the not found message,
// which names both the item and the order.
#define COMISSAO_ITEM(pedido, item, percentual) \
    "<alterar_percentual_comissao_vd_pedido_item><id_pedido_venda>" pedido "</id_pedido_venda><id_pedido_venda_item>" item \
    "</id_pedido_venda_item><percentual_comissao_venda>" percentual "</percentual_comissao_venda><id_resp_alt_comissao_venda>5" \
    "</id_resp_alt_comissao_venda></alterar_percentual_comissao_vd_pedido_item>"
// The total is recalculated from the new price by the item's way of invoicing. Item 3 goes by
// quantity, 4 x 12,5 = 50, and item 4 by pieces, 3 x 12,5 = 37,5, although both hold the same
// quantity and pieces. The snapshot must keep item 3 as it was before the change, with price 10,
// total 40 and 3 pieces, so the copy has to be taken before the item is updated. In each row the
// former price sent equals the one stored. Order 527 is refused as not approved, and a new price
// of 0 is refused with no snapshot written.
#define ALTERAR_PRECO_ITEM(pedido, item, anterior, novo) \
    "<inserir_pedido_item_alteracao_preco><id_pedido_venda>" pedido "</id_pedido_venda><id_pedido_venda_item>" item \
    "</id_pedido_venda_item><id_resp_alteracao_preco>5</id_resp_alteracao_preco><preco_unitario_anterior>" anterior \
    "</preco_unitario_anterior><preco_unitario_novo>" novo "</preco_unitario_novo></inserir_pedido_item_alteracao_preco>"
// Order 527 (issued by user 2) with item 3 dated 01/03/2016, awaiting the final confirmation,
// with a length on that date.
#define ENTREGA_PEDIDO                                                                                                     \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda) VALUES (527, 1, 2, 1);" \
    "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,"   \
    " Entrega_Confirmada, Aguardando_Confirmacao_Final, ID_Status_PV_Item_Entrega, Data_Para_Entrega) VALUES"                    \
    " (527, 3, '2016-03-01 00:00:00', 5, 'N', 'S', 1, '2016-02-28 00:00:00');"                                                  \
    "INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Comprimento_Pedido_Item)" \
    " VALUES (527, 3, '2016-03-01 00:00:00', 1000);"
// Goes after ENTREGA_PEDIDO and uses the same order, item and date, so the reservation falls on
// that delivery. It is active whatever the argument, which sets just the confirmation flag. Moving
// the date is refused even with "N", since an active reservation is enough, while the row that
// cancels the confirmation uses "S" because its refusal speaks of confirmed reservations. The
// quotes around the value are in the macro, so the argument is a bare letter.
#define ENTREGA_RESERVA(confirmada)                                                                                        \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote," \
    " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"                     \
    " (1, 527, 3, '2016-03-01 00:00:00', 'A', 1, 1, 300, 2, 'S', '" confirmada "');"
// Gives user 2 behaviour 31 in company 1. That user is also the issuer of order 527, and this is
// what the rows tell apart: the final confirmation goes through without this grant, but the
// factory's confirmation is refused without it, although the user is the same. Joined after
// ENTREGA_PEDIDO in the rows that need it.
#define ENTREGA_31 "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 31, 'S');"
// The delivery is found by its present date, 01/03/2016, and nova is the date it moves to. The
// waiting flag "N" with a final confirmation date is what sets this request apart from the
// factory's. Moving to 01/04/2016 must carry the dependent data along: the check looks up the row
// by the new date and expects "S|N|1|1", which is confirmed, no longer waiting, one length now on
// the new date, and Data_Para_Entrega, which started as 28/02/2016, equal to the new date. If the
// length stayed on the old date, the third column would be 0.
#define ENTREGA_CONFIRMACAO_FINAL(nova)                                                                                    \
    "<update_vd_pedido_item_entrega><id_empresa>1</id_empresa><id_pedido_venda>527</id_pedido_venda>"                      \
    "<id_pedido_venda_item>3</id_pedido_venda_item><data_entrega_item_pv>01/03/2016</data_entrega_item_pv>"               \
    "<nova_data_de_entrega>" nova "</nova_data_de_entrega><entrega_confirmada>S</entrega_confirmada>"                     \
    "<aguardando_confirmacao_final>N</aguardando_confirmacao_final><data_confirmacao_final>10/01/2016 09:00:00"             \
    "</data_confirmacao_final></update_vd_pedido_item_entrega>"
// Keeps the date as it is, leaves the final confirmation date empty and sends the waiting flag
// "S", so the delivery becomes confirmed but still waits for the final step. It also names the
// confirming user, 2, who is stored with it. With ENTREGA_31 the row ends as "S|S|2"; without it
// the request is refused and the delivery stays unconfirmed.
#define ENTREGA_CONFIRMACAO_FABRICA                                                                                        \
    "<update_vd_pedido_item_entrega><id_empresa>1</id_empresa><id_pedido_venda>527</id_pedido_venda>"                      \
    "<id_pedido_venda_item>3</id_pedido_venda_item><data_entrega_item_pv>01/03/2016</data_entrega_item_pv>"               \
    "<nova_data_de_entrega>01/03/2016</nova_data_de_entrega><entrega_confirmada>S</entrega_confirmada>"                   \
    "<aguardando_confirmacao_final>S</aguardando_confirmacao_final><data_confirmacao_final></data_confirmacao_final>"      \
    "<data_confirmacao>09/01/2016 17:00:00</data_confirmacao><id_resp_confirmacao>2</id_resp_confirmacao>"                 \
    "</update_vd_pedido_item_entrega>"
// Works on a confirmed delivery, but ENTREGA_PEDIDO inserts it unconfirmed, so the rows that need
// a confirmed one join an UPDATE after the inserts; without that UPDATE the reply is that the date
// is not confirmed. A cancellation clears the waiting flag as well as the confirmation and records
// the user, which turns the fixture's waiting "S" into "N|N|2". A confirmed reservation on the
// date blocks it and the delivery stays at "S".
#define ENTREGA_CANCELAR_CONFIRMACAO                                                                                       \
    "<cancelar_confirmacao_da_data_entrega><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item>" \
    "<data_entrega_item_pv>01/03/2016</data_entrega_item_pv><data_confirmacao>10/01/2016 09:00:00</data_confirmacao>"        \
    "<id_resp_confirmacao>2</id_resp_confirmacao></cancelar_confirmacao_da_data_entrega>"

// Fixtures are joined from literals and run in that order, so an UPDATE must follow the inserts it
// changes. "~" is a NULL column, "…" stands for a stretch of the reply that is not spelled out,
// and "{days:-1}" is a date counted from today, which keeps the contact rows from going stale.
// Pending quantities are worked out: the linked order's item has 1500 - 265,5 = 1234,500, and the
// separation row 12 ordered - 2 served - 4,5 reserved = 5,500. Macros defined between rows must
// come before their first use, and an #undef after their last.
const CommandRow SalesRows[] = {
    {"SVD", "INSERT INTO VD_Pedido (ID_Empresa, ID_Status_Pedido_Venda) VALUES (4, 3);"
            "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 163, 'S');",
     "<verificar_pedidos_venda_pendentes><id_entidade>2</id_entidade></verificar_pedidos_venda_pendentes>",
     "<verificar_pedidos_venda_pendentes><pedidos_venda_pendentes>S</pedidos_venda_pendentes></verificar_pedidos_venda_pendentes>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, Perc_Comissao_Comprador_PV) VALUES (527, 1, 0.5);",
     "<alterar_percentual_comissao_comprador_vd_pedido><id_pedido_venda>527</id_pedido_venda><percentual_comissao_venda>1,25"
     "</percentual_comissao_venda></alterar_percentual_comissao_comprador_vd_pedido>",
     "", "SELECT ID_Pedido_Venda, Perc_Comissao_Comprador_PV FROM VD_Pedido", "527|1.25"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, Perc_Comissao_Comprador_PV) VALUES (527, 1, 0.5);",
     "<alterar_percentual_comissao_comprador_vd_pedido><id_pedido_venda>527</id_pedido_venda><percentual_comissao_venda>100,5"
     "</percentual_comissao_venda></alterar_percentual_comissao_comprador_vd_pedido>",
     "<alterar_percentual_comissao_comprador_vd_pedido><mensagem_rejeicao>O Percentual de Comissão do Comprador deve estar entre 0 e "
     "100!</mensagem_rejeicao></alterar_percentual_comissao_comprador_vd_pedido>",
     "SELECT ID_Pedido_Venda, Perc_Comissao_Comprador_PV FROM VD_Pedido", "527|0.5"},
    {"SVD", "",
     "<alterar_percentual_comissao_comprador_vd_pedido><id_pedido_venda>528</id_pedido_venda><percentual_comissao_venda>1"
     "</percentual_comissao_venda></alterar_percentual_comissao_comprador_vd_pedido>",
     "<alterar_percentual_comissao_comprador_vd_pedido><mensagem_rejeicao>Pedido de Venda 528 não encontrado nesta empresa.</mensagem_rejeicao>"
     "</alterar_percentual_comissao_comprador_vd_pedido>"},
    {"SVD", "",
     "<alterar_percentual_comissao_comprador_vd_pedido><id_pedido_venda>527</id_pedido_venda><percentual_comissao_venda>x"
     "</percentual_comissao_venda></alterar_percentual_comissao_comprador_vd_pedido>",
     "<alterar_percentual_comissao_comprador_vd_pedido><mensagem_rejeicao>Valor inválido em \"percentual_comissao_venda\": \"x\"."
     "</mensagem_rejeicao></alterar_percentual_comissao_comprador_vd_pedido>"},
    // The header editing's commands: the technical sheet of a customer in the company, the
    // change record of an approved order (held, nothing written by itself), the transfer rates
    // without a billing company, the expedition of an existing order.
    {"SVD", "INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro) VALUES (1, 3);",
     "<verificar_existencia_ft_cliente><id_terceiro>3</id_terceiro><id_empresa>1</id_empresa></verificar_existencia_ft_cliente>",
     "<verificar_existencia_ft_cliente><existe_ficha_tecnica>S</existe_ficha_tecnica></verificar_existencia_ft_cliente>"},
    {"SVD", "INSERT INTO VD_Ficha_Tecnica_Cliente (ID_Empresa, ID_Terceiro) VALUES (2, 3);",
     "<verificar_existencia_ft_cliente><id_terceiro>3</id_terceiro><id_empresa>1</id_empresa></verificar_existencia_ft_cliente>",
     "<verificar_existencia_ft_cliente><existe_ficha_tecnica>N</existe_ficha_tecnica></verificar_existencia_ft_cliente>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 9);",
     "<gravar_alteracao_pedido_venda><id_pedido_venda>527</id_pedido_venda><id_resp_alteracao_pv>2</id_resp_alteracao_pv>"
     "<data_alteracao_pv>01/06/2024 10:00:00</data_alteracao_pv><motivo_alteracao_pv>Prazo</motivo_alteracao_pv>"
     "<sera_necessario_refazer_aprovacao_do_nivel_gerencia>-1</sera_necessario_refazer_aprovacao_do_nivel_gerencia>"
     "</gravar_alteracao_pedido_venda>",
     "", "SELECT ID_Status_Pedido_Venda, Motivo_Alteracao_PV FROM VD_Pedido", "9|~"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 9);",
     "<gravar_alteracao_pedido_venda><id_pedido_venda>527</id_pedido_venda><id_resp_alteracao_pv>2</id_resp_alteracao_pv>"
     "<motivo_alteracao_pv>  </motivo_alteracao_pv></gravar_alteracao_pedido_venda>",
     "<gravar_alteracao_pedido_venda><mensagem_rejeicao>É obrigatório informar um motivo para a Alteração de um PV Aprovado!"
     "</mensagem_rejeicao></gravar_alteracao_pedido_venda>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 1);",
     "<gravar_alteracao_pedido_venda><id_pedido_venda>527</id_pedido_venda><id_resp_alteracao_pv>2</id_resp_alteracao_pv>"
     "<motivo_alteracao_pv>Prazo</motivo_alteracao_pv></gravar_alteracao_pedido_venda>",
     "<gravar_alteracao_pedido_venda><mensagem_rejeicao>Somente a alteração de um Pedido de Venda Aprovado tem seu motivo registrado."
     "</mensagem_rejeicao></gravar_alteracao_pedido_venda>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (527, 1, 3);"
            "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item, Aliquota_ICMS_Item_PV) VALUES "
            "(527, 1, 1, 18);",
     "<alterar_aliquotas_transferencia><id_pedido_venda>527</id_pedido_venda></alterar_aliquotas_transferencia>", "",
     "SELECT ID_Pedido_Venda_Item, Aliquota_ICMS_Item_PV FROM VD_Pedido_Item", "1|18"},
    {"SVD", "",
     "<alterar_aliquotas_transferencia><id_pedido_venda>529</id_pedido_venda></alterar_aliquotas_transferencia>",
     "<alterar_aliquotas_transferencia><mensagem_rejeicao>Pedido de Venda 529 não encontrado nesta empresa.</mensagem_rejeicao>"
     "</alterar_aliquotas_transferencia>"},
    // Order 527 of company 1: item 1 pending below its quotation's price, item 2 served below
    // it, item 3 pending above it; order 528 of company 2 alike.
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (527, 1), (528, 2);"
            "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item, Valor_Unitario_Item_PV) VALUES "
            "(527, 1, 1, 9.5), (527, 2, 3, 9.5), (527, 3, 1, 12), (528, 1, 1, 9.5);"
            "INSERT INTO VD_Cotacao (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_CT) VALUES "
            "(1, 527, 1, 10), (1, 527, 2, 10), (1, 527, 3, 10), (1, 528, 1, 10);",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><id_empresa>1</id_empresa><id_pedido_venda>527"
     "</id_pedido_venda></verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><existem_itens>S</existem_itens>"
     "</verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (527, 1), (528, 2);"
            "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item, Valor_Unitario_Item_PV) VALUES "
            "(527, 2, 3, 9.5), (527, 3, 1, 12), (528, 1, 1, 9.5);"
            "INSERT INTO VD_Cotacao (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_CT) VALUES "
            "(1, 527, 2, 10), (1, 527, 3, 10), (1, 528, 1, 10);",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><id_empresa>1</id_empresa><id_pedido_venda>528"
     "</id_pedido_venda></verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><existem_itens>N</existem_itens>"
     "</verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa) VALUES (527, 1);"
            "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Status_Pedido_Item, Valor_Unitario_Item_PV) VALUES "
            "(527, 2, 3, 9.5), (527, 3, 1, 12);"
            "INSERT INTO VD_Cotacao (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Valor_Unitario_Item_CT) VALUES "
            "(1, 527, 2, 10), (1, 527, 3, 10);",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><id_empresa>1</id_empresa><id_pedido_venda>527"
     "</id_pedido_venda></verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><existem_itens>N</existem_itens>"
     "</verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>"},
    {"SVD", "",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><id_empresa>1</id_empresa><id_pedido_venda>5x"
     "</id_pedido_venda></verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>",
     "<verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada><mensagem_rejeicao>Valor inválido em \"id_pedido_venda\": "
     "\"5x\".</mensagem_rejeicao></verificar_se_existem_itens_de_pv_abaixo_da_lucratividade_esperada>"},
    {"SVD", "INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto, "
            "ID_Resp_Aprovacao_Diretoria_FT) VALUES (1, 1, 1, 'X', 3, 2);",
     "<verificar_ficha_tecnica_produto_pendente><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_ficha_tecnica_produto_pendente>",
     "<verificar_ficha_tecnica_produto_pendente><fichas_tecnicas_pendentes>S</fichas_tecnicas_pendentes></verificar_ficha_tecnica_produto_pendente>"},
    {"SVD", "INSERT INTO VD_Contato (ID_Empresa, ID_Resp_Inclusao, ID_Status_Contato, Data_Para_Futuro_Retorno) VALUES (1, 2, 3, '{days:-1}'), "
            "(1, 2, 3, '{days:2}');",
     "<verificar_contatos_retorno_futuro><id_entidade>2</id_entidade><id_empresa>1</id_empresa></verificar_contatos_retorno_futuro>",
     "<verificar_contatos_retorno_futuro><contatos_para_retornar_hoje>S</contatos_para_retornar_hoje></verificar_contatos_retorno_futuro>"},
    {"SVD", "INSERT INTO VD_Contato (ID_Empresa, ID_Resp_Inclusao, ID_Status_Contato, Data_Para_Futuro_Retorno) VALUES (1, 2, 3, '{days:2}');",
     "<verificar_contatos_retorno_futuro><id_entidade>2</id_entidade><id_empresa>1</id_empresa></verificar_contatos_retorno_futuro>",
     "<verificar_contatos_retorno_futuro><contatos_para_retornar_hoje>N</contatos_para_retornar_hoje></verificar_contatos_retorno_futuro>"},
    {"SVD", "", "<select_generico_svd><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_svd>",
     "<select_generico_svd><item><um>1</um></item></select_generico_svd>"},
// Linked sales orders: ACME (500) has 527 (status 1) linked to 529, the approved 528 and 529,
// the approved 530 of another company and 531 reproved; 532 is Beta's (501), approved.
#define VINCULADOS                                                                                                           \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (500, 1, 'ACME'), (501, 1, 'Beta');"             \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, Data_Emissao_PV) VALUES"        \
    " (527, 1, 500, 1, '2016-01-20 10:00:00'), (528, 1, 500, 9, '2016-02-01 09:30:00'), (529, 1, 500, 9, '2016-02-03 00:00:00'),"\
    " (530, 2, 500, 9, '2016-02-04 00:00:00'), (531, 1, 500, 6, '2016-02-05 00:00:00'), (532, 1, 501, 9, '2016-02-06 00:00:00');" \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, Qtde_Total_Pedida_Item_PV,"      \
    " Qtde_Total_Atendida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, ID_Status_Pedido_Item) VALUES"                   \
    " (528, 1, 'CHAPA 2,00', 1500, 265.5, 'TON', 5.5, 1), (528, 2, 'BOBINA 3,00', 4, 4, 'TON', 4100, 1),"                      \
    " (528, 3, 'TIRA 1,50', 2, 0, 'TON', 4800, 2), (528, 4, 'DISCO 3,00', 2.25, NULL, 'PCS', NULL, 1);"                         \
    "INSERT INTO VD_Pedido_Vinculado (ID_Pedido_Venda, ID_Pedido_Venda_Vinculo) VALUES (527, 529);"
    {"SVD", VINCULADOS, "<retornar_pedidos_vinculados><id_pedido_venda>527</id_pedido_venda></retornar_pedidos_vinculados>",
     "<retornar_pedidos_vinculados><item><id_pedido_venda>529</id_pedido_venda><data_emissao_pv>03/02/2016</data_emissao_pv>"
     "<nome_fantasia>ACME</nome_fantasia></item></retornar_pedidos_vinculados>"},
    {"SVD", VINCULADOS, "<retornar_pedidos_vinculados><id_pedido_venda>528</id_pedido_venda></retornar_pedidos_vinculados>",
     "<retornar_pedidos_vinculados/>"},
    {"SVD", VINCULADOS,
     "<retornar_arvore_pedidos_vinculados><id_terceiro>500</id_terceiro><id_status_pedido_venda>9</id_status_pedido_venda>"
     "<id_pedido_venda>527</id_pedido_venda><id_empresa>1</id_empresa></retornar_arvore_pedidos_vinculados>",
     "<retornar_arvore_pedidos_vinculados><pedido_vinculado><descricao_pedido>528 - 01/02/2016</descricao_pedido>"
     "<id_pedido_venda>528</id_pedido_venda><item><descricao_material_pv>CHAPA 2,00</descricao_material_pv>"
     "<qtde_pendente>1234,500</qtde_pendente><codigo_unidade_pv>TON</codigo_unidade_pv>"
     "<valor_unitario_item_pv>5,500</valor_unitario_item_pv></item><item><descricao_material_pv>DISCO 3,00</descricao_material_pv>"
     "<qtde_pendente>2,250</qtde_pendente><codigo_unidade_pv>PCS</codigo_unidade_pv>"
     "<valor_unitario_item_pv>0,000</valor_unitario_item_pv></item></pedido_vinculado></retornar_arvore_pedidos_vinculados>"},
    {"SVD", VINCULADOS,
     "<retornar_arvore_pedidos_vinculados><id_terceiro>501</id_terceiro><id_status_pedido_venda>9</id_status_pedido_venda>"
     "<id_pedido_venda>532</id_pedido_venda><id_empresa>1</id_empresa></retornar_arvore_pedidos_vinculados>",
     "<retornar_arvore_pedidos_vinculados/>"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>528</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><ok>S</ok></inserir_pedido_vinculado>",
     "SELECT ID_Pedido_Venda, ID_Pedido_Venda_Vinculo FROM VD_Pedido_Vinculado ORDER BY 2", "527|528;527|529"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>529</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>O Pedido de Venda 529 já está vinculado.</mensagem_rejeicao></inserir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "1"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>527</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>Um Pedido de Venda não pode ser vinculado a ele mesmo.</mensagem_rejeicao>"
     "</inserir_pedido_vinculado>"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>530</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>O Pedido de Venda 530 não é um pedido aprovado do mesmo cliente.</mensagem_rejeicao>"
     "</inserir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "1"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>532</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>O Pedido de Venda 532 não é um pedido aprovado do mesmo cliente.</mensagem_rejeicao>"
     "</inserir_pedido_vinculado>"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>531</id_pedido_venda><id_pedido_venda_vinculo>528</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>Os vínculos do Pedido de Venda 531 não podem ser alterados no status atual."
     "</mensagem_rejeicao></inserir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "1"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>529</id_pedido_venda><id_pedido_venda_vinculo>528</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>Os vínculos do Pedido de Venda 529 não podem ser alterados no status atual."
     "</mensagem_rejeicao></inserir_pedido_vinculado>"},
    {"SVD", VINCULADOS,
     "<inserir_pedido_vinculado><id_pedido_venda>999</id_pedido_venda><id_pedido_venda_vinculo>528</id_pedido_venda_vinculo>"
     "</inserir_pedido_vinculado>",
     "<inserir_pedido_vinculado><mensagem_rejeicao>Pedido de Venda 999 não encontrado nesta empresa.</mensagem_rejeicao></inserir_pedido_vinculado>"},
    {"SVD", VINCULADOS,
     "<excluir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>529</id_pedido_venda_vinculo>"
     "</excluir_pedido_vinculado>",
     "<excluir_pedido_vinculado><ok>S</ok></excluir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "0"},
    {"SVD", VINCULADOS,
     "<excluir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>528</id_pedido_venda_vinculo>"
     "</excluir_pedido_vinculado>",
     "<excluir_pedido_vinculado><mensagem_rejeicao>O Pedido de Venda 528 não está vinculado.</mensagem_rejeicao></excluir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "1"},
    {"SVD", VINCULADOS "UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 10 WHERE ID_Pedido_Venda = 527;",
     "<excluir_pedido_vinculado><id_pedido_venda>527</id_pedido_venda><id_pedido_venda_vinculo>529</id_pedido_venda_vinculo>"
     "</excluir_pedido_vinculado>",
     "<excluir_pedido_vinculado><mensagem_rejeicao>Os vínculos do Pedido de Venda 527 não podem ser alterados no status atual."
     "</mensagem_rejeicao></excluir_pedido_vinculado>",
     "SELECT COUNT(*) FROM VD_Pedido_Vinculado", "1"},
#undef VINCULADOS
    // The item window's sheet check: approved (status 4) sheets of the customer, company,
    // product and trimmed code only.
#define FICHA_PRODUTO                                                                                                                     \
    "INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto) " \
    "VALUES (1, 12, 45, 'X1', 4), (1, 12, 46, 'X1', 3), (2, 12, 47, 'X1', 4);"
    {"SVD", FICHA_PRODUTO,
     "<verificar_existencia_ft_cliente_produto><id_terceiro>12</id_terceiro><id_empresa>1</id_empresa><id_produto>45</id_produto>"
     "<codigo_material_cliente>X1</codigo_material_cliente></verificar_existencia_ft_cliente_produto>",
     "<verificar_existencia_ft_cliente_produto><existe_ficha_tecnica>S</existe_ficha_tecnica></verificar_existencia_ft_cliente_produto>"},
    {"SVD", FICHA_PRODUTO,
     "<verificar_existencia_ft_cliente_produto><id_terceiro>12</id_terceiro><id_empresa>1</id_empresa><id_produto>46</id_produto>"
     "<codigo_material_cliente>X1</codigo_material_cliente></verificar_existencia_ft_cliente_produto>",
     "<verificar_existencia_ft_cliente_produto><existe_ficha_tecnica>N</existe_ficha_tecnica></verificar_existencia_ft_cliente_produto>"},
    {"SVD", FICHA_PRODUTO,
     "<verificar_existencia_ft_cliente_produto><id_terceiro>12</id_terceiro><id_empresa>1</id_empresa><id_produto>47</id_produto>"
     "<codigo_material_cliente>X1</codigo_material_cliente></verificar_existencia_ft_cliente_produto>",
     "<verificar_existencia_ft_cliente_produto><existe_ficha_tecnica>N</existe_ficha_tecnica></verificar_existencia_ft_cliente_produto>"},
#undef FICHA_PRODUTO
    // The sales order's finalisation, decisions and minimum duplicate releases.
    {"SVD", PV_APROVACAO, PV_FINALIZAR("601", "2"), "", PV_STATUS("601"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_FINALIZAR("606", "4"), "", PV_STATUS("606"), "4|-|-|-"},
    {"SVD", PV_APROVACAO, PV_FINALIZAR("601", "4"),
     "<alterar_status_pedido_venda><mensagem_rejeicao>O Pedido de Venda finalizado passa ao Status 2.</mensagem_rejeicao>"
     "</alterar_status_pedido_venda>", PV_STATUS("601"), "1|d|-|-"},
    {"SVD", PV_APROVACAO, PV_FINALIZAR("602", "2"),
     "<alterar_status_pedido_venda><mensagem_rejeicao>Somente um Pedido de Venda Não Finalizado pode ser finalizado!"
     "</mensagem_rejeicao></alterar_status_pedido_venda>", PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "3", "G", "A", "8"), "", PV_STATUS("602"), "3|d|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "3", "G", "A", "9"),
     PV_RETORNO("Usuário sem permissão para esta decisão neste nível de aprovação do Pedido de Venda!"), PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "4", "G", "A", "8"), PV_RETORNO("Esta decisão leva o Pedido de Venda ao Status 3."),
     PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("605", "4", "G", "A", "8"), "", PV_STATUS("605"), "4|d|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "6", "G", "R", "8"), "", PV_STATUS("602"), "6|d|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("603", "4", "C", "A", "9"), "",
     "SELECT ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Credito FROM VD_Pedido WHERE ID_Pedido_Venda = 603", "4|9"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "4", "C", "A", "9"), PV_RETORNO("Status atual do Pedido de Venda não permite esta operação!"),
     PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("603", "4", "C", "A", "8"),
     PV_RETORNO("Usuário sem permissão para esta decisão neste nível de aprovação do Pedido de Venda!"), PV_STATUS("603"), "3|d|-|-"},
    // The board approves after credit, except the types that need no credit approval.
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "9", "D", "A", "13"), PV_RETORNO("Pedido de Venda Aguarda Aprovação do Crédito!!!"),
     PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO "UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 4, Data_Aprovacao_Credito = '2024-01-03 10:00:00' "
                         "WHERE ID_Pedido_Venda = 603;",
     PV_DECISAO("603", "9", "D", "A", "13"), "", PV_STATUS("603"), "9|d|d|d"},
    {"SVD", PV_APROVACAO, PV_DECISAO("605", "9", "D", "A", "12"), "", PV_STATUS("605"), "9|-|-|d"},
    {"SVD", PV_APROVACAO, PV_DECISAO("603", "8", "D", "R", "7"), "", PV_STATUS("603"), "8|d|-|d"},
    {"SVD", PV_APROVACAO, PV_DECISAO("604", "8", "D", "R", "7"), "", PV_STATUS("604"), "8|d|d|d"},
    {"SVD", PV_APROVACAO "UPDATE VD_Pedido_Item SET Qtde_Total_Atendida_Item_PV = 2 WHERE ID_Pedido_Venda = 604;",
     PV_DECISAO("604", "8", "D", "R", "7"), PV_RETORNO("Status atual do Pedido de Venda não permite esta operação!"), PV_STATUS("604"),
     "9|d|d|d"},
    {"SVD", PV_APROVACAO, PV_DECISAO("602", "9", "X", "A", "7"),
     "<aprov_repr_canc_pedido_venda><mensagem_rejeicao>Valor inválido em \"nivel_hierarquico\": \"X\".</mensagem_rejeicao>"
     "</aprov_repr_canc_pedido_venda>", PV_STATUS("602"), "2|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DECISAO("999", "9", "D", "A", "7"), PV_RETORNO("Pedido de Venda 999 não encontrado nesta empresa.")},
    {"SVD", PV_APROVACAO, PV_LIBERAR("601", "pv"), "",
     "SELECT COALESCE(Valor_Min_Dupl_Liberado_PV, '-'), COALESCE(Valor_Min_Dupl_Liberado_Fat, '-') FROM VD_Pedido WHERE ID_Pedido_Venda = 601",
     "S|-"},
    {"SVD", PV_APROVACAO, PV_LIBERAR("602", "pv"),
     "<permitir_ou_bloquear_valor_min_dupl_liberado><mensagem_rejeicao>Pedido de Venda em Status que impede alteração da Liberação do "
     "Valor Minimo da Duplicata</mensagem_rejeicao></permitir_ou_bloquear_valor_min_dupl_liberado>"},
    {"SVD", PV_APROVACAO "UPDATE VD_Pedido SET ID_Status_Pedido_Venda = 6 WHERE ID_Pedido_Venda = 604;", PV_LIBERAR("604", "fat"),
     "<permitir_ou_bloquear_valor_min_dupl_liberado><mensagem_rejeicao>Pedido de Venda em Status que impede alteração da Liberação do "
     "Valor Minimo da Duplicata</mensagem_rejeicao></permitir_ou_bloquear_valor_min_dupl_liberado>",
     "SELECT COALESCE(Valor_Min_Dupl_Liberado_Fat, '-') FROM VD_Pedido WHERE ID_Pedido_Venda = 604", "-"},
    {"SVD", PV_APROVACAO, PV_LIBERAR("604", "fat"), "",
     "SELECT COALESCE(Valor_Min_Dupl_Liberado_Fat, '-') FROM VD_Pedido WHERE ID_Pedido_Venda = 604", "S"},
    {"SVD", PV_APROVACAO, PV_DEVOLVER("602", "8", "  Rever o preço  "), "",
     "SELECT ID_Status_Pedido_Venda, ID_Resp_Devolucao_PV, Motivo_Devolucao_PV, CASE WHEN Data_Devolucao_PV IS NULL THEN '-' ELSE 'd' END "
     "FROM VD_Pedido WHERE ID_Pedido_Venda = 602", "1|8|Rever o preço|d"},
    {"SVD", PV_APROVACAO, PV_DEVOLVER("604", "7", "Cliente pediu nova data"), "", PV_STATUS("604"), "1|-|-|-"},
    {"SVD", PV_APROVACAO, PV_DEVOLVER("601", "8", "x"), PV_RETORNO("Status não permite a renegociação deste Pedido de Venda!"),
     PV_STATUS("601"), "1|d|-|-"},
    {"SVD", PV_APROVACAO, PV_DEVOLVER("604", "5", "x"), PV_RETORNO("Usuário sem permissão para devolver este Pedido de Venda!"),
     PV_STATUS("604"), "9|d|d|d"},
    {"SVD", PV_APROVACAO "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                         "VALUES (1, 5, 98, 'S');",
     PV_DEVOLVER("604", "5", "x"), "", PV_STATUS("604"), "1|-|-|-"},
    {"SVD", PV_APROVACAO "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Pedido_Venda) "
                         "VALUES (1, 1, 604);",
     PV_DEVOLVER("604", "7", "x"),
     PV_RETORNO("Um Pedido de Venda já vinculado a alguma Ordem de Separação ou Produção não pode ser devolvido!"), PV_STATUS("604"),
     "9|d|d|d"},
    {"SVD", PV_APROVACAO "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Pedido_Venda) VALUES (1, 604);",
     PV_DEVOLVER("604", "7", "x"),
     PV_RETORNO("Um Pedido de Venda já vinculado a alguma Ordem de Separação ou Produção não pode ser devolvido!"), PV_STATUS("604"),
     "9|d|d|d"},
    // ---- The sales order search's tree: the orders of the client's select in its order, each
    // with its items by number and, asked for, their deliveries by date.
    {"SVD", ARVORE_PEDIDOS,
     "<retornar_arvore_pedidos_itens_entregas><listar_entrega_na_arvore>-1</listar_entrega_na_arvore><sentenca_sql>Select"
     " A.ID_Pedido_Venda From VD_Pedido A Where A.ID_Empresa = 1 and A.Data_Emissao_PV &gt;= '20160101' Order By A.ID_Pedido_Venda Desc"
     "</sentenca_sql></retornar_arvore_pedidos_itens_entregas>",
     "<retornar_arvore_pedidos_itens_entregas><pedido><id_pedido_venda>528</id_pedido_venda><data_emissao_pv>03/02/2016"
     "</data_emissao_pv><razao_social>ACME</razao_social></pedido><pedido><id_pedido_venda>527</id_pedido_venda>"
     "<data_emissao_pv>01/02/2016</data_emissao_pv><razao_social>ACME</razao_social><item><id_pedido_venda_item>1"
     "</id_pedido_venda_item><valor_unitario_item_pv>1000</valor_unitario_item_pv><qtde_total_pedida_item_pv>2"
     "</qtde_total_pedida_item_pv><descricao_material_pv>BOBINA</descricao_material_pv><codigo_unidade_pv>TON</codigo_unidade_pv>"
     "<id_status_pedido_item>2</id_status_pedido_item></item><item><id_pedido_venda_item>3</id_pedido_venda_item>"
     "<valor_unitario_item_pv>1234,5</valor_unitario_item_pv><qtde_total_pedida_item_pv>10,5</qtde_total_pedida_item_pv>"
     "<descricao_material_pv>CHAPA &amp; CIA</descricao_material_pv><codigo_unidade_pv>TON</codigo_unidade_pv>"
     "<id_status_pedido_item>1</id_status_pedido_item><entrega><data_entrega_item_pv>05/02/2016</data_entrega_item_pv>"
     "<quantidade_pedida_item_pv>5,5</quantidade_pedida_item_pv><quantidade_atendida_item_pv>0</quantidade_atendida_item_pv>"
     "</entrega><entrega><data_entrega_item_pv>10/02/2016</data_entrega_item_pv><quantidade_pedida_item_pv>5"
     "</quantidade_pedida_item_pv><quantidade_atendida_item_pv>5</quantidade_atendida_item_pv></entrega></item></pedido>"
     "</retornar_arvore_pedidos_itens_entregas>"},
    {"SVD", ARVORE_PEDIDOS,
     "<retornar_arvore_pedidos_itens_entregas><listar_entrega_na_arvore>0</listar_entrega_na_arvore><sentenca_sql>Select"
     " A.ID_Pedido_Venda, B.Razao_Social From VD_Pedido A Inner Join PG_Terceiro B on B.ID_Terceiro = A.ID_Terceiro"
     " Where A.ID_Pedido_Venda = 527</sentenca_sql></retornar_arvore_pedidos_itens_entregas>",
     "<retornar_arvore_pedidos_itens_entregas><pedido><id_pedido_venda>527</id_pedido_venda>"
     "<data_emissao_pv>01/02/2016</data_emissao_pv><razao_social>ACME</razao_social><item><id_pedido_venda_item>1"
     "</id_pedido_venda_item><valor_unitario_item_pv>1000</valor_unitario_item_pv><qtde_total_pedida_item_pv>2"
     "</qtde_total_pedida_item_pv><descricao_material_pv>BOBINA</descricao_material_pv><codigo_unidade_pv>TON</codigo_unidade_pv>"
     "<id_status_pedido_item>2</id_status_pedido_item></item><item><id_pedido_venda_item>3</id_pedido_venda_item>"
     "<valor_unitario_item_pv>1234,5</valor_unitario_item_pv><qtde_total_pedida_item_pv>10,5</qtde_total_pedida_item_pv>"
     "<descricao_material_pv>CHAPA &amp; CIA</descricao_material_pv><codigo_unidade_pv>TON</codigo_unidade_pv>"
     "<id_status_pedido_item>1</id_status_pedido_item></item></pedido></retornar_arvore_pedidos_itens_entregas>"},
    {"SVD", ARVORE_PEDIDOS,
     "<retornar_arvore_pedidos_itens_entregas><listar_entrega_na_arvore>-1</listar_entrega_na_arvore><sentenca_sql>Select"
     " ID_Pedido_Venda From VD_Pedido Where ID_Pedido_Venda = 999</sentenca_sql></retornar_arvore_pedidos_itens_entregas>",
     ""},
    {"SVD", ARVORE_PEDIDOS,
     "<retornar_arvore_pedidos_itens_entregas><listar_entrega_na_arvore>-1</listar_entrega_na_arvore><sentenca_sql>Select"
     " ID_Pedido_Venda From VD_Pedido; Delete From VD_Pedido</sentenca_sql></retornar_arvore_pedidos_itens_entregas>",
     "<retornar_arvore_pedidos_itens_entregas><mensagem_rejeicao>Seleção de pedidos recusada: …</mensagem_rejeicao>"
     "</retornar_arvore_pedidos_itens_entregas>",
     "SELECT COUNT(*) FROM VD_Pedido", "3"},
    {"SVD", ARVORE_PEDIDOS,
     "<retornar_arvore_pedidos_itens_entregas><listar_entrega_na_arvore>-1</listar_entrega_na_arvore><sentenca_sql>Select"
     " ID_Terceiro From VD_Pedido</sentenca_sql></retornar_arvore_pedidos_itens_entregas>",
     "<retornar_arvore_pedidos_itens_entregas><mensagem_rejeicao>A sentença de seleção dos Pedidos de Venda deve trazer a coluna"
     " ID_Pedido_Venda.</mensagem_rejeicao></retornar_arvore_pedidos_itens_entregas>"},
    // ---- The order confirmation's record: approved orders of the company named only.
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 9), (528, 1, 1), (529, 2, 9);",
     "<update_vd_pedido_data_emissao_confirmacao><id_pedido_venda>527</id_pedido_venda><id_empresa>1</id_empresa>"
     "<id_resp_emissao_confirmacao_pv>5</id_resp_emissao_confirmacao_pv></update_vd_pedido_data_emissao_confirmacao>",
     "",
     "SELECT ID_Pedido_Venda, ID_Resp_Emissao_Confirmacao_PV, CASE WHEN Data_Emissao_Confirmacao_PV IS NULL THEN 'N' ELSE 'S' END"
     " FROM VD_Pedido ORDER BY ID_Pedido_Venda",
     "527|5|S;528|~|N;529|~|N"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 9), (528, 1, 1), (529, 2, 9);",
     "<update_vd_pedido_data_emissao_confirmacao><id_pedido_venda>528</id_pedido_venda><id_empresa>1</id_empresa>"
     "<id_resp_emissao_confirmacao_pv>5</id_resp_emissao_confirmacao_pv></update_vd_pedido_data_emissao_confirmacao>",
     "<update_vd_pedido_data_emissao_confirmacao><mensagem_rejeicao>Pedido de Venda 528 não está aprovado nesta empresa."
     "</mensagem_rejeicao></update_vd_pedido_data_emissao_confirmacao>",
     "SELECT COUNT(*) FROM VD_Pedido WHERE Data_Emissao_Confirmacao_PV IS NOT NULL", "0"},
    {"SVD", "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Status_Pedido_Venda) VALUES (527, 1, 9), (528, 1, 1), (529, 2, 9);",
     "<update_vd_pedido_data_emissao_confirmacao><id_pedido_venda>529</id_pedido_venda><id_empresa>1</id_empresa>"
     "<id_resp_emissao_confirmacao_pv>5</id_resp_emissao_confirmacao_pv></update_vd_pedido_data_emissao_confirmacao>",
     "<update_vd_pedido_data_emissao_confirmacao><mensagem_rejeicao>Pedido de Venda 529 não está aprovado nesta empresa."
     "</mensagem_rejeicao></update_vd_pedido_data_emissao_confirmacao>",
     "SELECT COUNT(*) FROM VD_Pedido WHERE Data_Emissao_Confirmacao_PV IS NOT NULL", "0"},
    // Sales contacts: the status moves and their refusals.
#define CONTATOS "INSERT INTO VD_Contato (ID_Contato, ID_Empresa, ID_Status_Contato, Data_Para_Futuro_Retorno) VALUES " \
                 "(11, 1, 1, NULL), (12, 1, 2, NULL), (13, 1, 3, '2024-05-10 00:00:00'), (14, 1, 4, NULL);"
#define STATUS_CONTATO(id, status, data) \
    "<update_vd_status_contato><id_contato>" id "</id_contato><id_status_contato>" status "</id_status_contato>" data \
    "</update_vd_status_contato>"
#define CHECK_CONTATO(id) \
    "SELECT ID_Status_Contato, CASE WHEN Data_Para_Futuro_Retorno IS NULL THEN 'sem data' WHEN Data_Para_Futuro_Retorno = " \
    "'2024-05-11 14:30:00' THEN '11/05 14:30' WHEN Data_Para_Futuro_Retorno = '2024-05-11 00:00:00' THEN '11/05' ELSE 'outra' END " \
    "FROM VD_Contato WHERE ID_Contato = " id
    {"SVD", CONTATOS, STATUS_CONTATO("11", "3", "<data_para_futuro_retorno>11/05/2024 14:30:00</data_para_futuro_retorno>"),
     "<update_vd_status_contato><ok>S</ok></update_vd_status_contato>", CHECK_CONTATO("11"), "3|11/05 14:30"},
    {"SVD", CONTATOS, STATUS_CONTATO("13", "3", "<data_para_futuro_retorno>11/05/2024</data_para_futuro_retorno>"),
     "<update_vd_status_contato><ok>S</ok></update_vd_status_contato>", CHECK_CONTATO("13"), "3|11/05"},
    {"SVD", CONTATOS, STATUS_CONTATO("13", "4", ""), "<update_vd_status_contato><ok>S</ok></update_vd_status_contato>",
     CHECK_CONTATO("13"), "4|outra"},
    {"SVD", CONTATOS, STATUS_CONTATO("11", "4", ""), "<update_vd_status_contato><ok>S</ok></update_vd_status_contato>",
     CHECK_CONTATO("11"), "4|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("14", "2", ""), "<update_vd_status_contato><ok>S</ok></update_vd_status_contato>",
     CHECK_CONTATO("14"), "2|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("12", "4", ""),
     "<update_vd_status_contato><mensagem_rejeicao>Status que Impede Alteração!!!</mensagem_rejeicao></update_vd_status_contato>",
     CHECK_CONTATO("12"), "2|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("14", "3", "<data_para_futuro_retorno>11/05/2024</data_para_futuro_retorno>"),
     "<update_vd_status_contato><mensagem_rejeicao>Status que Impede Alteração!!!</mensagem_rejeicao></update_vd_status_contato>",
     CHECK_CONTATO("14"), "4|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("11", "3", ""),
     "<update_vd_status_contato><mensagem_rejeicao>Informe a Data para Retornar o Contato.</mensagem_rejeicao></update_vd_status_contato>",
     CHECK_CONTATO("11"), "1|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("11", "1", ""),
     "<update_vd_status_contato><mensagem_rejeicao>Status de Contato 1 não pode ser informado.</mensagem_rejeicao></update_vd_status_contato>",
     CHECK_CONTATO("11"), "1|sem data"},
    {"SVD", CONTATOS, STATUS_CONTATO("99", "4", ""),
     "<update_vd_status_contato><mensagem_rejeicao>Contato 99 não encontrado nesta empresa.</mensagem_rejeicao></update_vd_status_contato>"},
    {"SVD", CONTATOS, STATUS_CONTATO("11", "3", "<data_para_futuro_retorno>31/02/2024</data_para_futuro_retorno>"),
     "<update_vd_status_contato><mensagem_rejeicao>Valor inválido em \"data_para_futuro_retorno\": \"31/02/2024\".</mensagem_rejeicao>"
     "</update_vd_status_contato>",
     CHECK_CONTATO("11"), "1|sem data"},
#undef CONTATOS
#undef STATUS_CONTATO
#undef CHECK_CONTATO
    // ---- Quotation pricing: a pickled item of standard dimensions, a coated group-4 item of a
    // quality without extra, an out-of-standard thickness, a group without parameters.
    {"SVD", COTACAO_CALCULO, CALCULO_COTACAO("2", "1200", "10", "", "1", "35", "S", "4", "18", "12"),
     "<retornar_calculo_item_vd_cotacao><preco_base_de_venda>5200</preco_base_de_venda><perc_extra_espessura_largura>3"
     "</perc_extra_espessura_largura><perc_extra_espessura>0</perc_extra_espessura><perc_extra_largura>0</perc_extra_largura>"
     "<perc_extra_decapagem>4,5</perc_extra_decapagem><perc_extra_qualidade>2,5</perc_extra_qualidade><perc_extra_revestimento>0"
     "</perc_extra_revestimento><taxa_financeira_usina>1,8</taxa_financeira_usina><valor_icms>1162,79</valor_icms>"
     "<valor_frete_compra>85</valor_frete_compra><pis_cofins_cpmf>9,65</pis_cofins_cpmf><valor_de_custo>6459,94</valor_de_custo>"
     "<perc_custo_fabricacao>4</perc_custo_fabricacao><custo_embalagem>0</custo_embalagem><prazo_de_pagamento>45</prazo_de_pagamento>"
     "<taxa_financeira_venda>2,1</taxa_financeira_venda><valor_custo_unitario>6964,97</valor_custo_unitario><valor_unitario_venda>"
     "7800,77</valor_unitario_venda><percentual_de_comissao>1,5</percentual_de_comissao><custo_frete_para_entrega>35"
     "</custo_frete_para_entrega></retornar_calculo_item_vd_cotacao>"},
    {"SVD", COTACAO_CALCULO, CALCULO_COTACAO("0,5", "1200", "12", "Z275", "3", "0", "N", "0", "12", "15"),
     "<retornar_calculo_item_vd_cotacao><preco_base_de_venda>6100</preco_base_de_venda><perc_extra_espessura_largura>0"
     "</perc_extra_espessura_largura><perc_extra_espessura>0</perc_extra_espessura><perc_extra_largura>0</perc_extra_largura>"
     "<perc_extra_decapagem>0</perc_extra_decapagem><perc_extra_qualidade></perc_extra_qualidade><perc_extra_revestimento>5</perc_extra_revestimento>"
     "<taxa_financeira_usina>1,8</taxa_financeira_usina><valor_icms>867,4</valor_icms><valor_frete_compra>90</valor_frete_compra>"
     "<pis_cofins_cpmf>9,65</pis_cofins_cpmf><valor_de_custo>7228,37</valor_de_custo><perc_custo_fabricacao>0</perc_custo_fabricacao>"
     "<custo_embalagem>0</custo_embalagem><prazo_de_pagamento>0</prazo_de_pagamento><taxa_financeira_venda>2,1</taxa_financeira_venda>"
     "<valor_custo_unitario>7228,37</valor_custo_unitario><valor_unitario_venda>8312,63</valor_unitario_venda>"
     "<percentual_de_comissao>0</percentual_de_comissao><custo_frete_para_entrega>0</custo_frete_para_entrega>"
     "</retornar_calculo_item_vd_cotacao>"},
    {"SVD", COTACAO_CALCULO, CALCULO_COTACAO("2,25", "1200", "10", "", "1", "0", "N", "0", "18", "40"),
     "<retornar_calculo_item_vd_cotacao><preco_base_de_venda>5200</preco_base_de_venda><perc_extra_espessura_largura>3"
     "</perc_extra_espessura_largura><perc_extra_espessura>1,5</perc_extra_espessura><perc_extra_largura>0</perc_extra_largura>"
     "<perc_extra_decapagem>0</perc_extra_decapagem><perc_extra_qualidade>2,5</perc_extra_qualidade><perc_extra_revestimento>0"
     "</perc_extra_revestimento><taxa_financeira_usina>1,8</taxa_financeira_usina><valor_icms>1131,49</valor_icms>"
     "<valor_frete_compra>85</valor_frete_compra><pis_cofins_cpmf>9,65</pis_cofins_cpmf><valor_de_custo>6286,08</valor_de_custo>"
     "<perc_custo_fabricacao>4</perc_custo_fabricacao><custo_embalagem>0</custo_embalagem><prazo_de_pagamento>0</prazo_de_pagamento>"
     "<taxa_financeira_venda>2,1</taxa_financeira_venda><valor_custo_unitario>6537,52</valor_custo_unitario><valor_unitario_venda>"
     "9152,53</valor_unitario_venda><percentual_de_comissao>0</percentual_de_comissao><custo_frete_para_entrega>0"
     "</custo_frete_para_entrega></retornar_calculo_item_vd_cotacao>"},
    {"SVD", COTACAO_CALCULO, CALCULO_COTACAO("2", "1200", "30", "", "1", "0", "N", "0", "18", "12"),
     "<retornar_calculo_item_vd_cotacao><mensagem_rejeicao>Parâmetros de Cotação não cadastrados para o Grupo do Produto!"
     "</mensagem_rejeicao></retornar_calculo_item_vd_cotacao>"},
    {"SVD", COTACAO_CALCULO, CALCULO_COTACAO("2.5", "1200", "10", "", "1", "0", "N", "0", "18", "12"),
     "<retornar_calculo_item_vd_cotacao><mensagem_rejeicao>Valor inválido em \"espessura\": \"2.5\".</mensagem_rejeicao>"
     "</retornar_calculo_item_vd_cotacao>"},
    // ---- Quotation cancellation: an open quotation with a reason of its company and a justification.
    {"SVD", COTACAO_CANCELAMENTO, CANCELAR_COTACAO("41", "3", " Preço alto "),
     "<cancelar_vd_cotacao><ok>S</ok></cancelar_vd_cotacao>",
     "SELECT ID_Cotacao_Venda, ID_Status_Cotacao_Venda, ID_Motivo_Cancelamento, Justificativa_Cancelamento, ID_Resp_Cancelamento,"
     " CASE WHEN Data_Cancelamento IS NULL THEN 'N' ELSE 'S' END FROM VD_Cotacao ORDER BY ID_Cotacao_Venda",
     "41|2|3|Preço alto|5|S;42|2|~|~|~|N"},
    {"SVD", COTACAO_CANCELAMENTO, CANCELAR_COTACAO("42", "3", "Preço alto"),
     "<cancelar_vd_cotacao><mensagem_rejeicao>Cotação 42 não está em aberto nesta empresa.</mensagem_rejeicao></cancelar_vd_cotacao>",
     "SELECT ID_Cotacao_Venda, ID_Status_Cotacao_Venda, ID_Motivo_Cancelamento FROM VD_Cotacao ORDER BY ID_Cotacao_Venda", "41|1|~;42|2|~"},
    {"SVD", COTACAO_CANCELAMENTO, CANCELAR_COTACAO("41", "3", "   "),
     "<cancelar_vd_cotacao><mensagem_rejeicao>Deve ser informado o motivo e justificativa!</mensagem_rejeicao></cancelar_vd_cotacao>",
     "SELECT ID_Status_Cotacao_Venda FROM VD_Cotacao WHERE ID_Cotacao_Venda = 41", "1"},
    {"SVD", COTACAO_CANCELAMENTO, CANCELAR_COTACAO("41", "4", "Preço alto"),
     "<cancelar_vd_cotacao><mensagem_rejeicao>Motivo de cancelamento 4 não cadastrado nesta empresa.</mensagem_rejeicao>"
     "</cancelar_vd_cotacao>",
     "SELECT ID_Status_Cotacao_Venda FROM VD_Cotacao WHERE ID_Cotacao_Venda = 41", "1"},
    // ---- Sales order from a quotation: the header with the defaults of a new order; the refusals.
    {"SVD", PEDIDO_DA_COTACAO, CRIAR_PEDIDO("1", "500", "0"),
     "<criar_pedido_de_venda><id_pedido_venda>1</id_pedido_venda></criar_pedido_de_venda>",
     "SELECT ID_Empresa, ID_Tipo_Pedido_Venda, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,"
     " ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao, Pedido_Compra_Cliente,"
     " ID_Empresa_Fat_Transferencia, ID_Status_Pedido_Venda, ID_Origem_Compra, ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria,"
     " Liberado_para_Expedicao, CASE WHEN Data_Emissao_PV IS NULL THEN 'N' ELSE 'S' END FROM VD_Pedido",
     "1|1|500|500|7|1|5|4|2|1|OC-77|0|1|1|2|3|S|S"},
    {"SVD", PEDIDO_DA_COTACAO, CRIAR_PEDIDO("1", "501", "0"),
     "<criar_pedido_de_venda><mensagem_rejeicao>Cliente bloqueado para vendas!</mensagem_rejeicao></criar_pedido_de_venda>",
     "SELECT COUNT(*) FROM VD_Pedido", "0"},
    {"SVD", PEDIDO_DA_COTACAO, CRIAR_PEDIDO("1", "999", "0"),
     "<criar_pedido_de_venda><mensagem_rejeicao>Cliente 999 não cadastrado.</mensagem_rejeicao></criar_pedido_de_venda>",
     "SELECT COUNT(*) FROM VD_Pedido", "0"},
    {"SVD", PEDIDO_DA_COTACAO, CRIAR_PEDIDO("2", "500", "0"),
     "<criar_pedido_de_venda><mensagem_rejeicao>Tipo de Pedido de Venda 2 não disponível!</mensagem_rejeicao></criar_pedido_de_venda>",
     "SELECT COUNT(*) FROM VD_Pedido", "0"},
    // ---- Quotations without profitability: the contact takes the customer of its quotation;
    // a quotation records the order item it became.
#define CONTATO_CLIENTE                                                                                                        \
    "INSERT INTO VD_Contato (ID_Contato, ID_Empresa, ID_Terceiro, Razao_Social_do_Cliente, Telefone_do_Cliente) VALUES "      \
    "(121, 1, NULL, 'ACME', '1133334444'), (122, 2, NULL, 'Outra', '4133001100');"
#define ALTERAR_CLIENTE(contato, terceiro, razao, telefone)                                                                    \
    "<alterar_cliente_do_contato><id_contato>" contato "</id_contato><id_terceiro>" terceiro "</id_terceiro>"                  \
    "<razao_social_do_cliente>" razao "</razao_social_do_cliente><municipio_do_cliente>Diadema</municipio_do_cliente>"         \
    "<estado_do_cliente>SP</estado_do_cliente><telefone_do_cliente>" telefone "</telefone_do_cliente>"                         \
    "<contato_no_cliente>Márcio</contato_no_cliente></alterar_cliente_do_contato>"
#define CHECK_CONTATO_CLIENTE                                                                                                  \
    "SELECT ID_Contato, ID_Terceiro, Razao_Social_do_Cliente, Municipio_do_Cliente, Estado_do_Cliente, Telefone_do_Cliente,"  \
    " Contato_no_Cliente FROM VD_Contato ORDER BY ID_Contato"
    {"SVD", CONTATO_CLIENTE, ALTERAR_CLIENTE("121", "0", " ACME Ltda ", "1144445555"),
     "<alterar_cliente_do_contato><ok>S</ok></alterar_cliente_do_contato>", CHECK_CONTATO_CLIENTE,
     "121|~|ACME Ltda|Diadema|SP|1144445555|Márcio;122|~|Outra|~|~|4133001100|~"},
    {"SVD", CONTATO_CLIENTE, ALTERAR_CLIENTE("121", "40", "", ""),
     "<alterar_cliente_do_contato><ok>S</ok></alterar_cliente_do_contato>", CHECK_CONTATO_CLIENTE,
     "121|40|~|Diadema|SP|~|Márcio;122|~|Outra|~|~|4133001100|~"},
    {"SVD", CONTATO_CLIENTE, ALTERAR_CLIENTE("99", "0", "ACME", "1"),
     "<alterar_cliente_do_contato><mensagem_rejeicao>Contato 99 não encontrado nesta empresa.</mensagem_rejeicao></alterar_cliente_do_contato>"},
    {"SVD", CONTATO_CLIENTE, ALTERAR_CLIENTE("121", "x", "ACME", "1"),
     "<alterar_cliente_do_contato><mensagem_rejeicao>Valor inválido em \"id_terceiro\": \"x\".</mensagem_rejeicao>"
     "</alterar_cliente_do_contato>",
     CHECK_CONTATO_CLIENTE, "121|~|ACME|~|~|1133334444|~;122|~|Outra|~|~|4133001100|~"},
#undef CONTATO_CLIENTE
#undef ALTERAR_CLIENTE
#undef CHECK_CONTATO_CLIENTE
// Quotation 61 open and 62 cancelled of company 1, 63 open of company 2; item 1 of order 700 (of company 2).
// Without a session the quotation's own company counts; the session's company is checked by the client tests.
#define COTACAO_VINCULO                                                                                                        \
    "INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Status_Cotacao_Venda) VALUES (61, 1, 1), (62, 1, 2), (63, 2, 1);" \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa) VALUES (700, 1, 2);"
#define VINCULAR_COTACAO(pedido, item, cotacao)                                                                                \
    "<vincular_vd_pedido_item_a_vd_cotacao><id_pedido_venda>" pedido "</id_pedido_venda><id_pedido_venda_item>" item          \
    "</id_pedido_venda_item><id_cotacao_venda>" cotacao "</id_cotacao_venda></vincular_vd_pedido_item_a_vd_cotacao>"
#define CHECK_VINCULO                                                                                                          \
    "SELECT ID_Cotacao_Venda, ID_Status_Cotacao_Venda, ID_Pedido_Venda, ID_Pedido_Venda_Item FROM VD_Cotacao ORDER BY ID_Cotacao_Venda"
    {"SVD", COTACAO_VINCULO, VINCULAR_COTACAO("700", "1", "61"),
     "<vincular_vd_pedido_item_a_vd_cotacao><ok>S</ok></vincular_vd_pedido_item_a_vd_cotacao>", CHECK_VINCULO,
     "61|3|700|1;62|2|~|~;63|1|~|~"},
    {"SVD", COTACAO_VINCULO, VINCULAR_COTACAO("700", "1", "62"),
     "<vincular_vd_pedido_item_a_vd_cotacao><mensagem_rejeicao>Cotação 62 não está em aberto nesta empresa.</mensagem_rejeicao>"
     "</vincular_vd_pedido_item_a_vd_cotacao>",
     CHECK_VINCULO, "61|1|~|~;62|2|~|~;63|1|~|~"},
    {"SVD", COTACAO_VINCULO, VINCULAR_COTACAO("700", "2", "61"),
     "<vincular_vd_pedido_item_a_vd_cotacao><mensagem_rejeicao>Item 2 do Pedido de Venda 700 não encontrado.</mensagem_rejeicao>"
     "</vincular_vd_pedido_item_a_vd_cotacao>",
     CHECK_VINCULO, "61|1|~|~;62|2|~|~;63|1|~|~"},
    // A contact's quotation: the quotation moves on, its contact stays as it was.
    {"SVD",
     "INSERT INTO VD_Contato (ID_Contato, ID_Empresa, ID_Status_Contato) VALUES (121, 1, 2);"
     "INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Contato, ID_Terceiro, ID_Status_Cotacao_Venda) VALUES (64, 1, 121, 40, 1);"
     "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa) VALUES (701, 2, 1);",
     VINCULAR_COTACAO("701", "2", "64"), "<vincular_vd_pedido_item_a_vd_cotacao><ok>S</ok></vincular_vd_pedido_item_a_vd_cotacao>",
     "SELECT C.ID_Status_Cotacao_Venda, C.ID_Pedido_Venda, C.ID_Pedido_Venda_Item, C.ID_Contato, T.ID_Status_Contato FROM VD_Cotacao C, "
     "VD_Contato T WHERE T.ID_Contato = C.ID_Contato",
     "3|701|2|121|2"},
#undef COTACAO_VINCULO
#undef VINCULAR_COTACAO
#undef CHECK_VINCULO
    // ---- Sales order items: the manual commission of an active item, the link to a quotation
    // of an unfinished order, the special price change of an approved order (the item kept
    // as it was).
    {"SVD", ITEM_PRECO, COMISSAO_ITEM("527", "1", "4,75"), "",
     "SELECT Percentual_Comissao_Venda, ID_Resp_Alt_Comissao_Venda, CASE WHEN Data_Alteracao_Comissao_Venda IS NULL THEN 'N' ELSE 'S' END"
     " FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 527 AND ID_Pedido_Venda_Item = 1",
     "4.75|5|S"},
    {"SVD", ITEM_PRECO, COMISSAO_ITEM("527", "1", "100,5"),
     "<alterar_percentual_comissao_vd_pedido_item><mensagem_rejeicao>O Percentual de Comissão deve estar entre 0 e 100!"
     "</mensagem_rejeicao></alterar_percentual_comissao_vd_pedido_item>",
     "SELECT Percentual_Comissao_Venda FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 527 AND ID_Pedido_Venda_Item = 1", "1.5"},
    {"SVD", ITEM_PRECO, COMISSAO_ITEM("527", "2", "1"),
     "<alterar_percentual_comissao_vd_pedido_item><mensagem_rejeicao>Somente itens ativos de PV podem ter o Percentual de Comissão "
     "alterado!</mensagem_rejeicao></alterar_percentual_comissao_vd_pedido_item>",
     "SELECT COUNT(*) FROM SnapShot_VD_Pedido_Item", "0"},
    {"SVD", ITEM_PRECO, COMISSAO_ITEM("527", "9", "1"),
     "<alterar_percentual_comissao_vd_pedido_item><mensagem_rejeicao>Item 9 do Pedido de Venda 527 não encontrado nesta empresa.</mensagem_rejeicao>"
     "</alterar_percentual_comissao_vd_pedido_item>"},
    {"SVD", ITEM_PRECO, ALTERAR_PRECO_ITEM("528", "3", "10", "12,5"), "",
     "SELECT I.Valor_Unitario_Item_PV, I.Valor_Total_PV, S.Valor_Unitario_Item_PV, S.Valor_Total_PV, S.Qtde_Pecas_Item_PV,"
     " CASE WHEN S.Incl_SS_VD_Pedido_Item IS NULL THEN 'N' ELSE 'S' END FROM VD_Pedido_Item I, SnapShot_VD_Pedido_Item S"
     " WHERE I.ID_Pedido_Venda = 528 AND I.ID_Pedido_Venda_Item = 3 AND S.ID_Pedido_Venda = 528 AND S.ID_Pedido_Venda_Item = 3",
     "12.5|50|10|40|3|S"},
    {"SVD", ITEM_PRECO, ALTERAR_PRECO_ITEM("528", "4", "10", "12,5"), "",
     "SELECT Valor_Unitario_Item_PV, Valor_Total_PV FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 528 AND ID_Pedido_Venda_Item = 4",
     "12.5|37.5"},
    {"SVD", ITEM_PRECO, ALTERAR_PRECO_ITEM("527", "1", "2,5", "3"),
     "<inserir_pedido_item_alteracao_preco><mensagem_rejeicao>A Alteração Especial de Preço é feita somente em Pedidos de Venda "
     "Aprovados!</mensagem_rejeicao></inserir_pedido_item_alteracao_preco>",
     "SELECT Valor_Unitario_Item_PV FROM VD_Pedido_Item WHERE ID_Pedido_Venda = 527 AND ID_Pedido_Venda_Item = 1", "2.5"},
    {"SVD", ITEM_PRECO, ALTERAR_PRECO_ITEM("528", "3", "10", "0"),
     "<inserir_pedido_item_alteracao_preco><mensagem_rejeicao>O Valor Unitário deve ser Informado!</mensagem_rejeicao>"
     "</inserir_pedido_item_alteracao_preco>",
     "SELECT COUNT(*) FROM SnapShot_VD_Pedido_Item", "0"},
    // Delivery dates: the seller's final confirmation moving the date (its lengths and date for
    // delivery follow), refused while the old date holds a reservation; the factory's
    // confirmation and its cancellation with behaviour 31 (user 2 holds it in ENTREGA_31).
    {"SVD", ENTREGA_PEDIDO, ENTREGA_CONFIRMACAO_FINAL("01/04/2016"), "",
     "SELECT E.Entrega_Confirmada, E.Aguardando_Confirmacao_Final, (SELECT COUNT(*) FROM VD_Pedido_Item_Comprimento C"
     " WHERE C.Data_Entrega_Item_PV = E.Data_Entrega_Item_PV), CASE WHEN E.Data_Para_Entrega = E.Data_Entrega_Item_PV THEN 1 ELSE 0 END"
     " FROM VD_Pedido_Item_Entrega E WHERE E.Data_Entrega_Item_PV = '2016-04-01 00:00:00'",
     "S|N|1|1"},
    {"SVD", ENTREGA_PEDIDO ENTREGA_RESERVA("N"), ENTREGA_CONFIRMACAO_FINAL("01/04/2016"),
     "<update_vd_pedido_item_entrega><mensagem_rejeicao>A Data de Entrega possui Reservas de Lotes e não pode ser modificada!"
     "</mensagem_rejeicao></update_vd_pedido_item_entrega>",
     "SELECT Entrega_Confirmada FROM VD_Pedido_Item_Entrega WHERE Data_Entrega_Item_PV = '2016-03-01 00:00:00'", "N"},
    {"SVD", ENTREGA_PEDIDO, ENTREGA_CONFIRMACAO_FABRICA,
     "<update_vd_pedido_item_entrega><mensagem_rejeicao>Alteração de datas de entrega não permitida para o usuário atual."
     "</mensagem_rejeicao></update_vd_pedido_item_entrega>",
     "SELECT Entrega_Confirmada FROM VD_Pedido_Item_Entrega", "N"},
    {"SVD", ENTREGA_PEDIDO ENTREGA_31, ENTREGA_CONFIRMACAO_FABRICA, "",
     "SELECT Entrega_Confirmada, Aguardando_Confirmacao_Final, ID_Resp_Confirmacao FROM VD_Pedido_Item_Entrega", "S|S|2"},
    {"SVD", ENTREGA_PEDIDO ENTREGA_31 "UPDATE VD_Pedido_Item_Entrega SET Entrega_Confirmada = 'S';", ENTREGA_CANCELAR_CONFIRMACAO, "",
     "SELECT Entrega_Confirmada, Aguardando_Confirmacao_Final, ID_Resp_Confirmacao FROM VD_Pedido_Item_Entrega", "N|N|2"},
    {"SVD", ENTREGA_PEDIDO ENTREGA_31, ENTREGA_CANCELAR_CONFIRMACAO,
     "<cancelar_confirmacao_da_data_entrega><mensagem_rejeicao>Data não está confirmada!</mensagem_rejeicao>"
     "</cancelar_confirmacao_da_data_entrega>"},
    {"SVD", ENTREGA_PEDIDO ENTREGA_31 ENTREGA_RESERVA("S") "UPDATE VD_Pedido_Item_Entrega SET Entrega_Confirmada = 'S';",
     ENTREGA_CANCELAR_CONFIRMACAO,
     "<cancelar_confirmacao_da_data_entrega><mensagem_rejeicao>A Data de Entrega possui Reservas confirmadas: a Confirmação não pode "
     "ser cancelada!</mensagem_rejeicao></cancelar_confirmacao_da_data_entrega>",
     "SELECT Entrega_Confirmada FROM VD_Pedido_Item_Entrega", "S"},
    // ---- Customer product technical sheets: each status move, by the right and the wrong user.
#define FT_FICHA(status, datas)                                                                                            \
    "INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente,"              \
    " ID_Status_FT_ClienteProduto, ID_Resp_Aprovacao_Gerencia_FT, ID_Resp_Aprovacao_Diretoria_FT, Data_Aprovacao_Gerencia_FT," \
    " Data_Aprovacao_Diretoria_FT) VALUES (1, 5, 7, 'X1   ', " status ", 2, 3, " datas ");"
#define FT_SEM_DATAS "NULL, NULL"
#define FT_MOVER(entidade, pedido)                                                                                         \
    "<update_vd_ft_cliente_produto><id_empresa>1</id_empresa><id_entidade>" entidade "</id_entidade><id_terceiro>5</id_terceiro>" \
    "<id_produto>7</id_produto><codigo_material_cliente>X1</codigo_material_cliente>" pedido "</update_vd_ft_cliente_produto>"
#define FT_STATUS(n) "<id_status_ft_clienteproduto>" n "</id_status_ft_clienteproduto>"
#define FT_DESFAZER "<desfazer_aprovacao>-1</desfazer_aprovacao>"
#define FT_OK "<update_vd_ft_cliente_produto><ok>S</ok></update_vd_ft_cliente_produto>"
#define FT_RECUSA(status)                                                                                                  \
    "<update_vd_ft_cliente_produto><mensagem_rejeicao>Ficha Técnica no status " status ": operação não permitida para este usuário."\
    "</mensagem_rejeicao></update_vd_ft_cliente_produto>"
#define FT_CONFERE                                                                                                         \
    "SELECT ID_Status_FT_ClienteProduto, CASE WHEN Data_Aprovacao_Gerencia_FT IS NULL THEN 'N' ELSE 'S' END,"           \
    " CASE WHEN Data_Aprovacao_Diretoria_FT IS NULL THEN 'N' ELSE 'S' END FROM VD_Ficha_Tec_Cliente_Produto"
    {"SVD", FT_FICHA("1", FT_SEM_DATAS), FT_MOVER("9", FT_STATUS("1")), FT_OK, FT_CONFERE, "2|N|N"},
    {"SVD", FT_FICHA("2", FT_SEM_DATAS), FT_MOVER("2", FT_STATUS("2")), FT_OK, FT_CONFERE, "3|S|N"},
    {"SVD", FT_FICHA("2", FT_SEM_DATAS), FT_MOVER("3", FT_STATUS("2")), FT_RECUSA("2"), FT_CONFERE, "2|N|N"},
    {"SVD", FT_FICHA("3", FT_SEM_DATAS), FT_MOVER("3", FT_STATUS("3")), FT_OK, FT_CONFERE, "4|N|S"},
    {"SVD", FT_FICHA("3", FT_SEM_DATAS), FT_MOVER("2", FT_STATUS("3")), FT_RECUSA("3"), FT_CONFERE, "3|N|N"},
    {"SVD", FT_FICHA("2", FT_SEM_DATAS), FT_MOVER("2", FT_STATUS("5")), FT_OK, FT_CONFERE, "5|N|N"},
    {"SVD", FT_FICHA("3", FT_SEM_DATAS), FT_MOVER("3", FT_STATUS("6")), FT_OK, FT_CONFERE, "6|N|N"},
    {"SVD", FT_FICHA("4", FT_SEM_DATAS), FT_MOVER("3", FT_STATUS("6")), FT_OK, FT_CONFERE, "6|N|N"},
    {"SVD", FT_FICHA("4", FT_SEM_DATAS), FT_MOVER("2", FT_STATUS("6")), FT_RECUSA("4"), FT_CONFERE, "4|N|N"},
    {"SVD", FT_FICHA("1", FT_SEM_DATAS), FT_MOVER("2", FT_STATUS("2")), FT_RECUSA("1"), FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("2", FT_SEM_DATAS), FT_MOVER("2", FT_DESFAZER), FT_OK, FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("3", "'2024-01-01 00:00:00', NULL"), FT_MOVER("3", FT_DESFAZER), FT_OK, FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("3", "'2024-01-01 00:00:00', NULL"), FT_MOVER("2", FT_DESFAZER), FT_RECUSA("3"), FT_CONFERE, "3|S|N"},
    {"SVD", FT_FICHA("4", "'2024-01-01 00:00:00', '2024-01-02 00:00:00'"), FT_MOVER("9", FT_DESFAZER), FT_OK, FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("5", FT_SEM_DATAS), FT_MOVER("9", FT_DESFAZER), FT_OK, FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("1", FT_SEM_DATAS), FT_MOVER("9", FT_DESFAZER), FT_RECUSA("1"), FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("1", FT_SEM_DATAS),
     "<update_vd_ft_cliente_produto><id_empresa>1</id_empresa><id_entidade>9</id_entidade><id_terceiro>5</id_terceiro>"
     "<id_produto>8</id_produto><codigo_material_cliente>X1</codigo_material_cliente>" FT_STATUS("1") "</update_vd_ft_cliente_produto>",
     "<update_vd_ft_cliente_produto><mensagem_rejeicao>Ficha Técnica não cadastrada.</mensagem_rejeicao></update_vd_ft_cliente_produto>",
     FT_CONFERE, "1|N|N"},
    {"SVD", FT_FICHA("4", FT_SEM_DATAS),
     "<gravar_alteracao_ficha_tec_cliente_produto><id_empresa>1</id_empresa><id_terceiro>5</id_terceiro><id_produto>7</id_produto>"
     "<codigo_material_cliente>X1</codigo_material_cliente><motivo_alteracao_ft>Preço alterado de R$ 5,12345 para R$ 5,5 - Reajuste"
     "</motivo_alteracao_ft></gravar_alteracao_ficha_tec_cliente_produto>",
     "<gravar_alteracao_ficha_tec_cliente_produto><ok>S</ok></gravar_alteracao_ficha_tec_cliente_produto>",
     "SELECT Motivo_Alteracao_FT FROM VD_Ficha_Tec_Cliente_Produto", "Preço alterado de R$ 5,12345 para R$ 5,5 - Reajuste"},
    {"SVD", FT_FICHA("4", FT_SEM_DATAS),
     "<gravar_alteracao_ficha_tec_cliente_produto><id_empresa>2</id_empresa><id_terceiro>5</id_terceiro><id_produto>7</id_produto>"
     "<codigo_material_cliente>X1</codigo_material_cliente><motivo_alteracao_ft>Reajuste</motivo_alteracao_ft>"
     "</gravar_alteracao_ficha_tec_cliente_produto>",
     "<gravar_alteracao_ficha_tec_cliente_produto><mensagem_rejeicao>Ficha Técnica não cadastrada.</mensagem_rejeicao>"
     "</gravar_alteracao_ficha_tec_cliente_produto>",
     "SELECT Motivo_Alteracao_FT FROM VD_Ficha_Tec_Cliente_Produto", "~"},
#undef FT_FICHA
#undef FT_SEM_DATAS
#undef FT_MOVER
#undef FT_STATUS
#undef FT_DESFAZER
#undef FT_OK
#undef FT_RECUSA
#undef FT_CONFERE
    // Order 20's item 1: the delivery of 06/01 (12 ordered, 2 served, 4,5 reserved and confirmed
    // at A000200) and one of 08/01 served whole; item 2 is cancelled.
    {"SVD", SEPARACAO CONCLUIDA
     "UPDATE VD_Pedido_Item_Entrega SET Quantidade_Pedida_Item_PV = 12, Quantidade_Atendida_Item_PV = 2, ID_Status_PV_Item_Entrega = 1;"
     "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,"
     " Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES (20, 1, '2016-01-08', 5, 5, 1), (20, 2, '2016-01-06', 5, 0, 1);"
     "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Material_PV, ID_Status_Pedido_Item) VALUES"
     " (20, 1, 'TIRA 0,60 X 50', 1), (20, 2, 'CHAPA', 2);",
     "<retornar_itens_pv_ordem_separacao><id_empresa>1</id_empresa><id_pedido>20</id_pedido></retornar_itens_pv_ordem_separacao>",
     "<retornar_itens_pv_ordem_separacao><item><id_pedido_venda_item>1</id_pedido_venda_item><descr_pedido_venda_item>01 - TIRA 0,60 X 50"
     "</descr_pedido_venda_item><entrega><data_entrega>06/01/2016</data_entrega><qtde_pendente_pv_item_entrega>5,500"
     "</qtde_pendente_pv_item_entrega><descricao_entrega>06/01/2016 - Pendente: 5,500</descricao_entrega></entrega></item>"
     "</retornar_itens_pv_ordem_separacao>"},
    {"SVD", SEPARACAO,
     "<retornar_itens_pv_ordem_separacao><id_empresa>1</id_empresa><id_pedido>21</id_pedido></retornar_itens_pv_ordem_separacao>", ""},
    {"SVD", EXPEDICAO
     "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (8, 1, 'Beta');"
     "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (61, 1, 1, 1);"
     "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (601, 61);"
     "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda) VALUES (30, 1, 8, 9), (31, 1, 8, 1);"
     "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Descricao_Material_PV, ID_Status_Pedido_Item) VALUES"
     " (30, 1, 600, 'SUCATA', 1), (30, 2, 601, 'CHAPA', 1), (31, 1, 600, 'SUCATA', 1);"
     "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,"
     " Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega) VALUES (30, 1, '2016-01-06', 10, 1, 1), (30, 1, '2016-01-08', 2, 0, 1),"
     " (30, 2, '2016-01-06', 5, 0, 1), (31, 1, '2016-01-06', 5, 0, 1);"
     "UPDATE PR_Expedicao SET Data_Entrega_Item_PV = '2016-01-08', Quantidade_Liberada = 2 WHERE ID_Expedicao = 6;",
     "<retornar_itens_pv_ordem_expedicao><id_empresa>1</id_empresa></retornar_itens_pv_ordem_expedicao>",
     "<retornar_itens_pv_ordem_expedicao><pedido><id_pedido_venda>30</id_pedido_venda><cliente>Beta</cliente><item>"
     "<id_pedido_venda_item>1</id_pedido_venda_item><descr_pedido_venda_item>01 - SUCATA</descr_pedido_venda_item><entrega>"
     "<data_entrega>06/01/2016</data_entrega><qtde_pendente_pv_item_entrega>2,500</qtde_pendente_pv_item_entrega>"
     "<serie_lote>A</serie_lote><id_lote>300</id_lote><id_almoxarifado>6</id_almoxarifado><id_terceiro>7</id_terceiro>"
     "<descricao_entrega>06/01/2016 - Pendente: 2,500</descricao_entrega></entrega></item></pedido></retornar_itens_pv_ordem_expedicao>"},
    {"SVD", "", "<retornar_itens_pv_ordem_expedicao><id_empresa>1</id_empresa></retornar_itens_pv_ordem_expedicao>", ""},
    {"SVD", GNF_FIXTURE("1", "1"), "<retornar_itens_pv_nota_fiscal><id_empresa>1</id_empresa><id_entidade>1</id_entidade></retornar_itens_pv_nota_fiscal>",
     "<retornar_itens_pv_nota_fiscal><carregamento><id_carregamento>5</id_carregamento><placa>ABC1D23</placa><descricao_geral>Truck"
     "</descricao_geral><grupo_carregamento><id_cliente>500</id_cliente><id_cliente_entrega>500</id_cliente_entrega>"
     "<id_condicao_pagamento>9</id_condicao_pagamento><id_tipo_pedido_venda>1</id_tipo_pedido_venda><id_responsavel_frete>1"
     "</id_responsavel_frete><id_tipo_distribuicao>0</id_tipo_distribuicao><id_troca>0</id_troca><id_representante>3</id_representante>"
     "<id_pt_entrada_saida>8</id_pt_entrada_saida><id_transportadora></id_transportadora><id_cliente_pv>500</id_cliente_pv><id_entrada_saida>1"
     "</id_entrada_saida><cliente>ACME LTDA</cliente><descricao_responsavel_frete>Emitente</descricao_responsavel_frete>"
     "<descricao_resu_cond_pagto>30/60 DIAS</descricao_resu_cond_pagto><descricao_tipo_pedido_venda>Venda</descricao_tipo_pedido_venda>"
     "<descricao_tipo_distribuicao></descricao_tipo_distribuicao><descricao_resu_troca></descricao_resu_troca><carregamento_item><id_pedido_venda>10</id_pedido_venda>"
     "<id_pedido_venda_item>1</id_pedido_venda_item><data_entrega>20/12/2026</data_entrega><quantidade_carregada>2,5"
     "</quantidade_carregada><serie_lote>A</serie_lote><id_lote>7</id_lote><id_almoxarifado>6</id_almoxarifado><id_terceiro>3001"
     "</id_terceiro><descr_carregamento_item>PV 000010/01 - Lote A000007 - BOBINA - 2,5 TON</descr_carregamento_item>"
     "</carregamento_item><carregamento_item>…<id_lote>8</id_lote>…</carregamento_item><carregamento_item>…<id_lote>9</id_lote>…"
     "</carregamento_item></grupo_carregamento><grupo_carregamento><id_cliente>501</id_cliente>…<id_representante></id_representante>…<cliente>BETA SA"
     "</cliente>…<id_lote>10</id_lote>…</grupo_carregamento></carregamento></retornar_itens_pv_nota_fiscal>"},
    {"SVD", GNF_FIXTURE("1", "1"), "<retornar_itens_pv_nota_fiscal><id_empresa>2</id_empresa><id_entidade>1</id_entidade></retornar_itens_pv_nota_fiscal>", ""},
#define LIQ_CMD(comando, data, resp, extra)                                                                                \
    "<" comando "><id_empresa_atual>1</id_empresa_atual><id_pedido_venda>527</id_pedido_venda>"                            \
    "<id_pedido_venda_item>3</id_pedido_venda_item><data_entrega_item_pv>" data "</data_entrega_item_pv>"                  \
    "<" resp ">2</" resp ">" extra "</" comando ">"
#define LIQ_LIQUIDAR(data, extra) LIQ_CMD("liquidar_data_entrega", data, "id_resp_liquidacao", extra)
#define LIQ_CANCELAR(data, extra) LIQ_CMD("cancelar_data_entrega", data, "id_resp_cancelamento", extra)
#define LIQ_IGNORAR "<ignorar_pendencias_pv>S</ignorar_pendencias_pv>"
#define LIQ_ENTREGAS                                                                                                       \
    "SELECT ID_Status_PV_Item_Entrega, ID_Resp_Liquid_Cancelamento, CASE WHEN Data_Liquidacao_Cancelamento IS NULL THEN 0 ELSE 1 END" \
    " FROM VD_Pedido_Item_Entrega ORDER BY Data_Entrega_Item_PV"
#define LIQ_ITEM                                                                                                           \
    "SELECT I.ID_Status_Pedido_Item, I.ID_Resp_Cancelamento_Item_PV, CASE WHEN I.Data_Cancelamento_Item_PV IS NULL THEN 0 ELSE 1 END," \
    " (SELECT COUNT(*) FROM VD_Pedido_Item_Entrega_Reserva R WHERE R.Reserva_Ativa = 'S') FROM VD_Pedido_Item I"
    // Pending items: the reservation alone may be overridden ("S"); a loading blocks ("N").
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("05/02/2016", ""),
     "<liquidar_data_entrega><mensagem_rejeicao>Reserva ativa do Lote A000123 no Almoxarifado 6</mensagem_rejeicao>"
     "<pendencias_pv_devem_ser_ignoradas>S</pendencias_pv_devem_ser_ignoradas></liquidar_data_entrega>",
     LIQ_ENTREGAS, "1|~|0;1|~|0"},
    {"SVD", LIQ_PEDIDO LIQ_CARREGAMENTO, LIQ_LIQUIDAR("05/02/2016", LIQ_IGNORAR),
     "<liquidar_data_entrega><mensagem_rejeicao>Reserva ativa do Lote A000123 no Almoxarifado 6&#13;Item 1 da Ordem de Separação 7 "
     "não concluída&#13;Ordem de Expedição 5 no Carregamento 8</mensagem_rejeicao>"
     "<pendencias_pv_devem_ser_ignoradas>N</pendencias_pv_devem_ser_ignoradas></liquidar_data_entrega>",
     LIQ_ITEM, "1|~|0|1"},
    // Overridden: the date ends, its reservations are deactivated; the item stays while a date is active.
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("05/02/2016", LIQ_IGNORAR), "", LIQ_ENTREGAS, "2|2|1;1|~|0"},
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("05/02/2016", LIQ_IGNORAR), "",
     "SELECT ID_Lote, Reserva_Ativa, ID_Resp_Desativacao_Reserva, CASE WHEN Data_Desativacao_Reserva IS NULL THEN 0 ELSE 1 END"
     " FROM VD_Pedido_Item_Entrega_Reserva ORDER BY ID_Lote",
     "123|N|2|1;124|N|~|0"},
    // The last active date ends the item: served when a date was liquidated, else cancelled.
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 2 WHERE Quantidade_Atendida_Item_PV = 2;",
     LIQ_CANCELAR("01/03/2016", ""), "", LIQ_ITEM, "3|2|1|1"},
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 3 WHERE Quantidade_Atendida_Item_PV = 2;",
     LIQ_CANCELAR("01/03/2016", ""), "", LIQ_ENTREGAS, "3|~|0;3|2|1"},
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 3 WHERE Quantidade_Atendida_Item_PV = 2;",
     LIQ_CANCELAR("01/03/2016", ""), "", LIQ_ITEM, "2|2|1|1"},
    // Refusals.
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("01/03/2016", ""),
     LIQ_RECUSA("liquidar_data_entrega",
                "Impossível liquidar uma Data de Entrega que não foi parcialmente atendida! A mesma deve ser Cancelada!"),
     LIQ_ENTREGAS, "1|~|0;1|~|0"},
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET Quantidade_Atendida_Item_PV = 0.001;", LIQ_CANCELAR("01/03/2016", ""),
     LIQ_RECUSA("cancelar_data_entrega", "Impossível cancelar esta data de entrega! Existe quantidade já atendida!")},
    {"SVD", LIQ_PEDIDO "DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 59;", LIQ_LIQUIDAR("05/02/2016", ""),
     LIQ_RECUSA("liquidar_data_entrega", "Usuário não tem permissão para liquidar um Item de um Pedido de Venda")},
    {"SVD", LIQ_PEDIDO "DELETE FROM CA_Entidade_Comportamento WHERE ID_Comportamento = 58;", LIQ_CANCELAR("01/03/2016", ""),
     LIQ_RECUSA("cancelar_data_entrega", "Usuário não tem permissão para cancelar um Item de um Pedido de Venda")},
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 2;", LIQ_LIQUIDAR("05/02/2016", ""),
     LIQ_RECUSA("liquidar_data_entrega", "Data de entrega já liquidada!")},
    {"SVD", LIQ_PEDIDO "UPDATE VD_Pedido_Item_Entrega SET ID_Status_PV_Item_Entrega = 3;", LIQ_CANCELAR("01/03/2016", ""),
     LIQ_RECUSA("cancelar_data_entrega", "Data de entrega já cancelada!")},
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("06/02/2016", ""),
     LIQ_RECUSA("liquidar_data_entrega", "Data de Entrega 06/02/2016 não encontrada no Item 3 do Pedido de Venda 527.")},
    {"SVD", LIQ_PEDIDO, LIQ_LIQUIDAR("31/02/2016", ""),
     LIQ_RECUSA("liquidar_data_entrega", "Valor inválido em \"data_entrega_item_pv\": \"31/02/2016\".")},
};
#undef PEDIDO_DA_COTACAO
#undef CRIAR_PEDIDO
#undef COTACAO_CANCELAMENTO
#undef CANCELAR_COTACAO
#undef COTACAO_CALCULO
#undef CALCULO_COTACAO
#undef PV_APROVACAO
#undef PV_FINALIZAR
#undef PV_DECISAO
#undef PV_RETORNO
#undef PV_DEVOLVER
#undef PV_LIBERAR
#undef PV_STATUS
#undef LIQ_CMD
#undef LIQ_LIQUIDAR
#undef LIQ_CANCELAR
#undef LIQ_IGNORAR
#undef LIQ_ENTREGAS
#undef LIQ_ITEM

} // namespace

// Passes the sales table on in the same way as the quality one. It is the single use of the array,
// whose name is local to this file, so rows added above take part through this line and need no
// entry of their own elsewhere in this file. The #undef lines before it don't affect the rows,
// whose macros were expanded where they were written.
VX_COMMAND_ROWS(SalesRows)
