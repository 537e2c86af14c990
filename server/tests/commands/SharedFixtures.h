/*
 * Supplies database seed rows as SQL text, plus a count query and an XML rejection text. Nothing
 * runs here: each seed ends in a semicolon, and the macros expand to string literals, so adjacent
 * ones join into one script at compile time. Order matters in such a script: CONCLUIDA updates
 * rows that SEPARACAO inserts, and LIQ_CARREGAMENTO refers to the order from LIQ_PEDIDO. The seeds
 * reuse IDs, so SEPARACAO, EXPEDICAO and GNF_FIXTURE together would insert company 1 into
 * PG_Empresa three times. GNF_FIXTURE splices its arguments between literals, so they must be
 * string literals themselves, such as "4" for tipo.
 */
#pragma once
// The fixtures and request macros the rows of several areas use (server/tests/commands/).
// An area's own fixtures stay in its file.

#include <string>

namespace {

// Ana has both a password and a fingerprint value, while Bia has NULL in both columns and so
// covers the user without credentials. The {hash:...} markers are plain text in this literal, and
// nothing in this header replaces them. Keep Ana's ID at 2: LIQ_PEDIDO names entity 2 as
// responsible for issuing order 527 and grants behaviours 55, 58, 59 and 75 to that same ID; Bia's
// ID 3 gets no grant there. Unlike the macros, this is a pointer, so it cannot be joined to a
// neighbouring literal by adjacency; build a std::string first, as in std::string(Users) +
// LIQ_PEDIDO.
const char *const Users = "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Senha_Entidade, "
                          "Senha_Impressao_Digital) VALUES (2, 'Ana', 'ana', '{hash:SEGREDO}', '{hash:DEDO}'), (3, 'Bia', 'bia', NULL, NULL);";
// Separation orders of company 1 (own third party 7): 7 open with an active item of A000100
// (30 in warehouse 3, 4,5 of it reserved for order 20's delivery 2016-01-06), 8 finalised and
// separated (4,5 into A000200), 9 open without items; order 20 is released for expedition and
// CFOP "101" is exit operation 3.
#define SEPARACAO                                                                                                           \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7);"                                        \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (1, 3, '101', 'S');" \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, Liberado_para_Expedicao) VALUES (20, 1, 'S');"                   \
    "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Data_Para_Entrega)"  \
    " VALUES (20, 1, '2016-01-06', '2016-01-05');"                                                                          \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote) VALUES (1, 'A', 100, 7), (1, 'A', 200, 7);"    \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)"          \
    " VALUES (1, 'A', 100, 3, 7, 30);"                                                                                      \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"  \
    " Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm)"          \
    " VALUES (1, 20, 1, '2016-01-06', 'A', 100, 3, 7, 4.5, 'S', 'N');"                                                      \
    "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao,"          \
    " ID_Resp_Inclusao) VALUES (7, 1, 20, 1, 1), (8, 1, 20, 2, 1), (9, 1, 20, 1, 1);"                                       \
    "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda,"       \
    " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Separada," \
    " Quantidade_Bruta_Separada, Qtde_Fardos_Separada, Serie_Lote_Filho, ID_Lote_Filho, ID_Status_OS_Item) VALUES"         \
    " (7, 1, 1, 20, 1, '2016-01-06', 'A', 100, 3, 7, NULL, NULL, NULL, 'A', 200, 1),"                                       \
    " (8, 1, 1, 20, 1, '2016-01-06', 'A', 100, 3, 7, 4.5, 4.6, 2, 'A', 200, 1);"
// Order 8 concluded: 4,5 of A000100 in A000200 in warehouse 6, its reservation there, confirmed.
#define CONCLUIDA                                                                                                           \
    "UPDATE PR_Ordem_Separacao SET ID_Status_Ordem_Separacao = 3 WHERE ID_Ordem_Separacao = 8;"                              \
    "UPDATE CE_Lote_Saldo SET Saldo_Atual_Lote = 25.5 WHERE ID_Lote = 100;"                                                 \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)"          \
    " VALUES (1, 'A', 200, 6, 7, 4.5);"                                                                                     \
    "UPDATE VD_Pedido_Item_Entrega_Reserva SET ID_Lote = 200, ID_Almoxarifado = 6, Reserva_Confirm = 'S';"
// ---- Expedition orders: cancellation (the lot back from warehouse 6 by the label rule), the
// credit hand-over and the scrap deliveries still to expedite. Order 5 holds 2,5 of the own lot
// A000300 (product type of subgroup 2) in warehouse 6 with its confirmed reservation; order 6
// 2 of the customer's A000301; 7 is expedited; 9 is in warehouse 5; 10 is in a live loading;
// 11 waits for the credit release.
#define EXPEDICAO                                                                                                           \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 7);"                                        \
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (60, 1, 6, 2);" \
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (600, 60);"                                                \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Proprietario_Lote, ID_Produto) VALUES (1, 'A', 300, 7, 600),"    \
    " (1, 'A', 301, 9, 600);"                                                                                               \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"   \
    " (1, 'A', 300, 6, 7, 3), (1, 'A', 301, 6, 9, 2);"                                                                      \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"  \
    " Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm)"          \
    " VALUES (1, 30, 1, '2016-01-06 00:00:00', 'A', 300, 6, 7, 2.5, 'S', 'S');"                                             \
    "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"     \
    " Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada) VALUES"                  \
    " (5, 1, 30, 1, '2016-01-06', 'A', 300, 6, 7, 1, 2.5), (6, 1, 30, 1, '2016-01-06', 'A', 301, 6, 9, 1, 2),"              \
    " (7, 1, 30, 1, '2016-01-06', 'A', 300, 6, 7, 2, 1), (9, 1, 30, 1, '2016-01-06', 'A', 302, 5, 7, 1, 1),"               \
    " (10, 1, 30, 1, '2016-01-06', NULL, 0, NULL, NULL, 1, 1), (11, 1, 30, 1, '2016-01-06', NULL, 0, NULL, NULL, 4, 1);"    \
    "INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (1, 1, 2);"                 \
    "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Expedicao, ID_Status_Carregamento_Item)"  \
    " VALUES (1, 1, 10, 1);"
// ---- Separation order items: the lengths of a new item, their removal, the cancellation of an
// item and the withdrawal of a generated lot. Order 30 is finalised (its item generated B000088,
// empty, with its creation movement), 31 open (generated = parent A000300), 32 concluded;
// the delivery of 01/02/2016 asks 3000 mm (6 pieces), 2500 mm (4, 1 served) and 2000 mm (served).
#define OS_ITEM                                                                                                             \
    "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao,"          \
    " ID_Resp_Inclusao) VALUES (30, 1, 40, 2, 1), (31, 1, 40, 1, 1), (32, 1, 40, 3, 1);"                                    \
    "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda,"       \
    " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Serie_Lote_Filho,"    \
    " ID_Lote_Filho, ID_Status_OS_Item) VALUES (30, 1, 1, 40, 1, '2016-02-01', 'A', 300, 3, 7, 'B', 88, 1),"              \
    " (31, 1, 1, 40, 1, '2016-02-01', 'A', 300, 3, 7, 'A', 300, 1), (32, 1, 1, 40, 1, '2016-02-01', 'A', 300, 3, 7, 'A', 300, 1);" \
    "INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa,"     \
    " Comprimento_Pedido_Item, Qtde_Pedido_Item_Compr, Qtde_Atendida_Item_Compr, Cod_Mat_Clien_Ped_Item_Compr) VALUES"     \
    " (40, 1, '2016-02-01', 1, 3000, 6, 0, 'X-3000'), (40, 1, '2016-02-01', 1, 2500, 4, 1, NULL),"                        \
    " (40, 1, '2016-02-01', 1, 2000, 2, 2, 'X-2000'), (40, 1, '2016-02-02', 1, 1000, 9, 0, NULL);"                        \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote) VALUES (1, 'A', 300), (1, 'B', 88), (1, 'B', 89);"              \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"    \
    " (1, 'A', 300, 3, 7, 30), (1, 'B', 88, 6, 7, 0), (1, 'B', 89, 6, 7, 2);"                                             \
    "INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, Qtde_Movto_Lote) VALUES (1, 'B', 88, 0);"
// Three scalar subqueries give one row with the counts of lot, balance and movement rows, so a
// partial removal shows which table still holds something. Directly after OS_ITEM the row is 1, 1,
// 1; once lot 88 is gone from all three tables it is 0, 0, 0, because COUNT yields zero instead of
// no row. The filter uses ID_Lote alone, without series or company, so a lot 88 added to the seed
// in another series would be counted too. B000089 has its own number and does not affect the
// result. This is a query, not a seed, and has no closing semicolon.
#define LOTE_B88 "SELECT (SELECT COUNT(*) FROM CE_Lote WHERE ID_Lote = 88), (SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Lote = 88)," \
    " (SELECT COUNT(*) FROM CE_Movimento_Lote WHERE ID_Lote = 88)"
    // ---- Invoice generation: loading 5 (concluded, plate ABC1D23) with items 1-3 of order 10
    // (customer 500, representative 3) and item 4 of order 11 (customer 501); loading 6 only
    // finalised; invoice 100 already in series 1; two lines per invoice at most.
#define GNF_FIXTURE(tipo, item4)                                                                                                    \
    "INSERT INTO PG_Serie (ID_Serie, ID_Empresa, Descricao_Serie, Data_Inicio_Serie) VALUES (1, 1, 'Série 1', '2016-01-01'),"      \
    " (2, 2, 'Série 2', '2016-01-01');"                                                                                            \
    "INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51) VALUES (1, 2);"                                                          \
    "INSERT INTO FA_Parametro (ID_Empresa, Qtde_Max_de_Linhas_por_NF) VALUES (1, 2);"                                              \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado, ID_Terceiro_Empresa_Atual) VALUES (1, 55, 35, 900);"              \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (900, 1, 'VANDRELUX', 55, 35)," \
    " (500, 1, 'ACME LTDA', 55, 35), (501, 1, 'BETA SA', 55, 31);"                                                                \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (1, 1, '101', 'S');" \
    "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto) VALUES (9, 1, '30/60 DIAS');" \
    "INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete) VALUES (1, 'Emitente');"                 \
    "INSERT INTO VD_Tipo_Pedido (ID_Tipo_Pedido_Venda, Descricao_Tipo_Pedido_Venda, Tipo_Pedido_Venda_Disponivel) VALUES"          \
    " (1, 'Venda', 'S'), (4, 'Venda Triangular', 'S');"                                                                            \
    "INSERT INTO PG_Caminhao (ID_Caminhao, Placa, Descricao_Geral) VALUES (3, 'ABC1D23', 'Truck');"                                \
    "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao) VALUES (8, 3);"                                               \
    "INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, ID_PT_Entrada_Saida) VALUES (5, 1, 3, 8),"  \
    " (6, 1, 2, NULL);"                                                                                                            \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Tipo_Pedido_Venda,"                \
    " ID_Responsavel_Frete, ID_Representante) VALUES (10, 1, 500, 9, " tipo ", 1, 3), (11, 1, 501, 9, 1, 1, NULL);"                \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Codigo_Unidade_PV, Descricao_Material_PV,"     \
    " Valor_Unitario_Item_PV, Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Faturamento_por_Pecas) VALUES"                          \
    " (10, 1, 1, 'TON', 'BOBINA', 1000, 18, 5, 'N'), (10, 2, 1, 'TON', 'CHAPA', 2000, 18, 0, 'N'), (11, 1, 1, 'TON', 'BOBINA', 1000, 12, 0, 'N');" \
    "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,"  \
    " ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Entrada_Saida) VALUES (1, 1, 10, 1, '2026-12-20', 'A', 7, 6, 3001, 1),"           \
    " (2, 1, 10, 2, '2026-12-20', 'A', 8, 6, 3001, 1), (3, 1, 10, 1, '2026-12-20', 'A', 9, 6, 3001, 1),"                           \
    " (4, 1, 11, 1, '2026-12-21', 'B', 10, 6, 3001, 1), (5, 1, 10, 1, '2026-12-20', 'A', 11, 6, 3001, 1);"                         \
    "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada,"     \
    " Quantidade_Bruta_Carregada, Codigo_Unidade, ID_Status_Carregamento_Item) VALUES (5, 1, 1, 1, 2.5, 2.6, 'TON', 1),"          \
    " (5, 2, 1, 2, 1.5, 1.55, 'TON', 1), (5, 3, 1, 3, 1, 1.1, 'TON', 1), (5, 4, 1, 4, 3, 3.1, 'TON', " item4 "),"                \
    " (6, 1, 1, 5, 1, 1, 'TON', 1);"                                                                                               \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Status_Faturamento) VALUES (1, 100, 1, 2);"
    // ---- The end and the moves of a delivery date. Order 527 (approved, company 1), item 3:
    // 05/02/2016 served 2 of 5 and confirmed, with an active reservation of A000123 and an
    // inactive one of A000124; 01/03/2016 not served. User 2 liquidates (59), cancels (58),
    // moves the date for delivery (75) and writes the situation (55).
#define LIQ_PEDIDO                                                                                                         \
    "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Responsavel_Emissao_PV, ID_Status_Pedido_Venda) VALUES (527, 1, 2, 9);" \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item) VALUES (527, 3, 1, 1);" \
    "INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,"   \
    " Quantidade_Atendida_Item_PV, Entrega_Confirmada, ID_Status_PV_Item_Entrega, Data_Para_Entrega) VALUES"                    \
    " (527, 3, '2016-02-05 00:00:00', 5, 2, 'S', 1, '2016-02-05 00:00:00'), (527, 3, '2016-03-01 00:00:00', 5, NULL, 'N', 1, NULL);" \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote," \
    " ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"                     \
    " (1, 527, 3, '2016-02-05 00:00:00', 'A', 123, 6, 300, 1, 'S', 'S'), (1, 527, 3, '2016-02-05 00:00:00', 'A', 124, 6, 300, 1, 'N', 'N');" \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES"                  \
    " (1, 2, 55, 'S'), (1, 2, 58, 'S'), (1, 2, 59, 'S'), (1, 2, 75, 'S');"
// The date of 05/02/2016 also in open separation order 7 and on expedition order 5, expedited
// on loading 8 (status 2, not invoiced).
#define LIQ_CARREGAMENTO                                                                                                   \
    "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao) VALUES (7, 1, 527, 1);" \
    "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item," \
    " Data_Entrega_Item_PV, ID_Status_OS_Item) VALUES (7, 1, 1, 527, 3, '2016-02-05 00:00:00', 1);"                         \
    "INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Status_Expedicao," \
    " Data_para_Entrega) VALUES (5, 1, 527, 3, '2016-02-05 00:00:00', 2, '2016-02-05 00:00:00');"                               \
    "INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento) VALUES (8, 1, 2);"                        \
    "INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, ID_Status_Carregamento_Item)" \
    " VALUES (8, 1, 1, 5, 1);"
// Both arguments must be string literals, since the text is built by joining adjacent literals.
// comando is used twice, as the opening and the closing tag, so it has to be a bare element name:
// an attribute passed with it would be repeated in the closing tag. For example, LIQ_RECUSA("cmd",
// "No") gives <cmd><mensagem_rejeicao>No</mensagem_rejeicao></cmd>. No spaces or line breaks are
// put between the elements, which matters when the result is compared as exact text. texto is
// inserted unchanged, so characters special to XML, such as & and <, must be passed already
// escaped.
#define LIQ_RECUSA(comando, texto) "<" comando "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" comando ">"
    // ---- The save of a separation item and the LCG plate swap.
#define SC_FIXTURE                                                                                                              \
    "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'B');"                                                        \
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto) VALUES (1, 1, 1), (2, 1, 10);"                  \
    "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto) VALUES (10, 1, 1), (20, 1, 2);"                            \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Qualid_Material, Espessura_Lote, Descricao_Lote) VALUES" \
    " (1, 'A', 123, 10, 7, 2.5, 'TIRA'), (1, 'B', 87, 10, 7, 2.5, 'TIRA'), (1, 'C', 200, 20, 7, 25, 'CHAPA'),"                  \
    " (1, 'C', 201, 20, 7, 25, 'CHAPA'), (1, 'A', 300, 10, 7, 2.5, 'TIRA');"                                                     \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"        \
    " (1, 'A', 123, 3, 12, 30), (1, 'C', 200, 3, 12, 10), (1, 'C', 201, 3, 12, 10.4), (1, 'A', 300, 3, 12, 10.4);"              \
    "INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,"      \
    " Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa, Reserva_Confirm) VALUES"       \
    " (1, 60, 3, '2016-03-01', 'C', 200, 3, 12, 10, 'S', 'N');"                                                                 \
    "INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao) VALUES"       \
    " (50, 1, 60, 2), (52, 1, 60, 1);"                                                                                          \
    "INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda,"           \
    " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Solicitada,"    \
    " Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho, ID_Terceiro_Filho, ID_Status_OS_Item) VALUES"                    \
    " (50, 1, 1, 60, 3, '2016-03-01', 'C', 200, 3, 12, 10, 'C', 200, 6, 12, 1),"                                                 \
    " (50, 2, 1, 60, 1, '2016-03-01', 'A', 123, 3, 12, 5, 'B', 87, 6, 12, 1),"                                                   \
    " (50, 3, 1, 60, 1, '2016-03-01', 'A', 123, 3, 12, 5, 'B', 87, 6, 12, 2),"                                                   \
    " (52, 1, 1, 60, 3, '2016-03-01', 'C', 200, 3, 12, 10, 'C', 200, 6, 12, 1);"
    // ---- The confirmation of a production order's destination: order 123 (company 1) cuts parent lot
    // A45 (owner 3001, first parent A40) on resource 4; destination 1 (delivery 60/1, lot B5),
    // 2 (next process, lot B7, the parent of process 2, whose destination 3 serves 61/2 with B8),
    // 4 (stock, 2,5 t in 5 pieces, lot B9) and 5 (cancelled, B10). B6 is another parent's child.
#define CDC_FIXTURE                                                                                                             \
    "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'B');"                                                        \
    "INSERT INTO CE_Produto (ID_Produto, ID_Empresa) VALUES (10, 1);"                                                            \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote, Primeiro_Lote_Pai_Serie_Lote,"        \
    " Primeiro_Lote_Pai_ID_Lote, Serie_Lote_Pai, ID_Lote_Pai, Quantidade_Lote) VALUES (1, 'A', 45, 10, 3001, 'A', 40, NULL, NULL, 30)," \
    " (1, 'B', 5, 10, 3001, 'A', 40, 'A', 45, 2), (1, 'B', 6, 10, 3001, 'C', 1, 'C', 1, 2), (1, 'B', 7, 10, 3001, 'A', 40, 'A', 45, 1)," \
    " (1, 'B', 8, 10, 3001, 'A', 40, 'B', 7, 1), (1, 'B', 9, 10, 3001, 'A', 40, 'A', 45, 2.5), (1, 'B', 10, 10, 3001, 'A', 40, 'A', 45, 1);" \
    "INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, ID_Status_Ordem_Producao) VALUES (123, 1, 2);"               \
    "INSERT INTO PR_Recurso (ID_Recurso, ID_Empresa, Normal_Tol_Larg_Min, Normal_Tol_Larg_Max, Normal_Tol_Compr_Min,"          \
    " Normal_Tol_Compr_Max) VALUES (4, 1, 1, 2, 5, 10);"                                                                        \
    "INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Serie_Lote_Pai, ID_Lote_Pai," \
    " ID_Almoxarifado_Pai, ID_Recurso) VALUES (123, 1, 1, 'A', 45, 3, 4), (123, 2, 1, 'B', 7, 3, 4);"                           \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,"                  \
    " ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho, ID_Pedido_Venda," \
    " ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino, Qtde_Pecas_OP_ProcItem_Destino, ID_Resp_Cancelamento)" \
    " VALUES (1, 1, 123, 1, 1, 1, 'B', 5, 60, 1, '2024-03-15', 2, 4, NULL), (2, 1, 123, 1, 1, 2, 'B', 7, NULL, NULL, NULL, 1, 1, NULL)," \
    " (3, 1, 123, 2, 1, 1, 'B', 8, 61, 2, '2024-03-20', 1, 1, NULL), (4, 1, 123, 1, 1, 3, 'B', 9, NULL, NULL, NULL, 2.5, 5, NULL)," \
    " (5, 1, 123, 1, 1, 1, 'B', 10, 60, 1, '2024-03-15', 1, 1, 1);"                                                              \
    "INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, Espessura_Minimo_PV, Espessura_Maximo_PV,"              \
    " Largura_Minimo_PV, Largura_Maximo_PV, Comprimento_Minimo_PV, Comprimento_Maximo_PV) VALUES"                               \
    " (60, 1, 1.9, 2.1, 505, 515, 2950, 3050), (61, 2, 2.9, 3.1, 995, 1005, 0, 0);"                                             \
    "INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa,"          \
    " Comprimento_Pedido_Item, Qtde_Pedido_Item_Compr, Codigo_Unidade, Cod_Mat_Clien_Ped_Item_Compr) VALUES"                    \
    " (60, 1, '2024-03-15 00:00:00', 1, 3000, 1.5, 'TON', 'ACM-77'), (60, 1, '2024-03-15 00:00:00', 1, 2000, 1, 'TON', NULL),"  \
    " (60, 1, '2024-04-15 00:00:00', 1, 1000, 1, 'TON', NULL);"                                                                 \
    "INSERT INTO CQ_Certificado_Pendente (ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item)"             \
    " VALUES (1, 'B', 8, 61, 2);"

} // namespace
