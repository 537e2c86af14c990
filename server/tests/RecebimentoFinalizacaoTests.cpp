// The finalisation of a goods receipt on the server: the stock it books, what its lines receive
// of their orders and contract deliveries, its payable titles and status, every refusal undone
// (rows of the command table), its divergences from its orders, and the responsible user taken
// from the session whatever the request names, on SQLite and on PostgreSQL.

#include "server/access/Sessions.h"
#include "server/core/Access.h"
#include "server/core/ServerCore.h"
#include "server/tests/Backends.h"
#include "server/tests/commands/CommandRows.h"

#include <gtest/gtest.h>

using namespace vx;
using namespace vx::server;
using namespace vx::test;

namespace {

// Company 1 and its supplier 3003; entry types E-101 (11) and E-933 (13, services); receipt 12
// of user 7 being entered (invoice 9101 of 08/01/2024, condition 3, total 1.280,00): line 1 lot
// A004001 already in stock from the initial receipt (12,500 of order 700 item 1, goods 1.250,00),
// line 2 lot A004005 not yet in stock (2,000 for warehouse 10 of the supplier), line 3 product
// 2703 under stock control without lot (5,000; 10,000 in stock), line 4 product 2704 without
// control on contract delivery 1 (3,000 scheduled). Receipt 13 of user 7 has no line.
#define FRC_BASE                                                                                                                           \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Aço Sul', 55, 43);"                    \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES (3003, 1, 'Usina Norte', 55, 43);"     \
    "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, Descricao_Resu_Cond_Pagto) VALUES (3, '30/60 dias'), (4, 'À vista');"      \
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, NF_de_Servicos) VALUES"           \
    " (1, 11, '101', 'E', 'N'), (1, 13, '933', 'E', 'S');"                                                                                 \
    "INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade, Efetuar_Controle_de_Estoque) VALUES"                           \
    " (2702, 'BOBINA SAE 1008', 'TON', 'N'), (2703, 'PARAFUSO', 'PC', 'S'), (2704, 'LUVA', 'PC', 'N');"                                    \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, Perc_Despesa_Financeira) VALUES"             \
    " (700, 1, 3003, 3, 0);"                                                                                                               \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Quantidade_Pedido, Preco_Pedido) VALUES"             \
    " (700, 1, 2702, 20, 100);"                                                                                                            \
    "INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa, ID_Terceiro) VALUES (5, 1, 3003);"                                                  \
    "INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item) VALUES (5, 1);"                                                          \
    "INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item,"                   \
    " Qtde_Contrato_ItemRec, Receb_Contrato_Item_Efetuado) VALUES (1, 1, 5, 1, 3, 'N');"                                                   \
    "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,"      \
    " Data_Emissao_NF_Receb, ID_Status_Recebimento, ID_Resp_Modificacao_Receb, ID_Condicao_Pagamento, Valor_Total_NF_Receb,"               \
    " Valor_Liquido_Servicos_Receb) VALUES (12, 1, 3003, 3003, '1', 9101, '2024-01-08', 1, 7, 3, 1280, 300),"                              \
    " (13, 1, 3003, 3003, '1', 9102, '2024-01-08', 1, 7, NULL, 0, 0);"                                                                     \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Quantidade_Lote) VALUES (1, 'A', 4001, 2702, 12.5),"                \
    " (1, 'A', 4005, 2702, 2);"                                                                                                            \
    "INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES"                   \
    " (1, 'A', 4001, 1, 3003, 12.5);"                                                                                                      \
    "INSERT INTO CE_Movimento_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Num_Doc_Movto_Lote, Qtde_Movto_Lote)"   \
    " VALUES (1, 'A', 4001, 1, 3003, 9101, 12.5);"                                                                                         \
    "INSERT INTO CE_Produto_Saldo (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, Saldo_Atual_Produto) VALUES (1, 1, 0, 2703, 10);" \
    "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto,"                      \
    " Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, Controle_Lote_ID_Almox, Controle_Lote_ID_Terceiro, Quantidade_Recebida,"            \
    " Preco_Unitario_Recebido, Valor_Mercadoria_Receb_Item, ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Contrato_Item_Receb) VALUES"       \
    " (12, 1, 1, 11, 2702, 'A', 4001, 1, 3003, 12.5, 100, 1250, 700, 1, NULL),"                                                            \
    " (12, 2, 1, 11, 2702, 'A', 4005, 10, 3003, 2, 0, 0, NULL, NULL, NULL),"                                                               \
    " (12, 3, 1, 11, 2703, NULL, NULL, 1, NULL, 5, 2, 10, NULL, NULL, NULL),"                                                              \
    " (12, 4, 1, 11, 2704, NULL, NULL, NULL, NULL, 3, 6, 18, NULL, NULL, 1);"

// Arguments must be string literals, since adjacent literals are joined at compile time. The date
// is day/month/year and the value uses a decimal comma with an optional thousands dot, as in
// "1.280,00".
#define FRC_PARCELA(data, valor) "<vencimento_valor><data_vencimento>" data "</data_vencimento><valor>" valor "</valor></vencimento_valor>"
// The company of the session and the company of the receipt are both fixed at 1, so the case with
// another company writes its request out in full. An empty string for the titles leaves the
// instalment element out entirely, which is how a finalisation without payment terms is asked for.
#define FRC_CMD(recebimento, entidade, titulos)                                                                        \
    "<finalizar_co_recebimento><id_recebimento>" recebimento "</id_recebimento><id_empresa_atual>1</id_empresa_atual>" \
    "<id_empresa_recebimento>1</id_empresa_recebimento><id_entidade>" entidade "</id_entidade>" titulos "</finalizar_co_recebimento>"
// The receipt inside the titles is fixed at 12, so requests for receipt 13 pass no titles.
#define FRC_TITULOS(parcelas) "<gerar_titulos_contas_a_pagar><id_recebimento>12</id_recebimento>" parcelas "</gerar_titulos_contas_a_pagar>"
// The usual valid plan: 640,00 + 640,00 = 1.280,00, the total of receipt 12, due 30 and 60 days
// after its issue on 08/01/2024 (07/02 and 08/03, February having 29 days that year). A change to
// the receipt's total in the base data breaks each case that uses this plan.
#define FRC_DUAS FRC_TITULOS(FRC_PARCELA("07/02/2024", "640,00") FRC_PARCELA("08/03/2024", "640,00"))
// A refused finalisation is an ordinary reply with its text in "mensagem". The release, return and
// fixed asset commands use another element for theirs, so the two refusal macros are not
// interchangeable.
#define FRC_RECUSA(texto) "<finalizar_co_recebimento><mensagem>" texto "</mensagem></finalizar_co_recebimento>"
// What a refusal must leave: the status, the titles, the lot balances, the product movements,
// the order item, the lot movements and the contract delivery.
#define FRC_INTACTO                                                                                                                 \
    "SELECT (SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12), (SELECT COUNT(*) FROM FI_Titulo),"        \
    " (SELECT COUNT(*) FROM CE_Lote_Saldo), (SELECT COUNT(*) FROM CE_Movimento_Produto), (SELECT COALESCE(Qtde_Recebida_Pedido, 0)" \
    " FROM CO_Pedido_Item WHERE ID_Pedido_Compra = 700), (SELECT COUNT(*) FROM CE_Movimento_Lote),"                                 \
    " (SELECT Receb_Contrato_Item_Efetuado FROM CO_Contrato_Item_Recebimento)"
// The answer has one element for each kind of divergence found, and is empty when the lines agree
// with their orders.
#define FRC_DIV "<verificar_divergencias_pedido_recebimento><id_recebimento>12</id_recebimento></verificar_divergencias_pedido_recebimento>"

// Names user 7 as the one answering for divergences in company 1. This row decides where a receipt
// with a divergent price ends: with it in status 4, without it in status 2.
#define FRC_RESP_DIV "INSERT INTO CO_Parametro (ID_Empresa, ID_Resp_Diverg_Recebimento) VALUES (1, 7);"
#define FRC_PRECO_DIV "UPDATE CO_Recebimento_Item SET Preco_Unitario_Recebido = 105 WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 1;"
// Reads the status, the number of titles and the divergence text in one row. With no divergence
// recorded the last subquery is NULL, which the expected results write as "~". It relies on the
// receipt having at most one divergence row.
#define FRC_DIV_ESTADO                                                                                                       \
    "SELECT (SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12), (SELECT COUNT(*) FROM FI_Titulo)," \
    " (SELECT Descricao_Divergencia FROM CO_Recebimento_Divergencia WHERE ID_Recebimento = 12)"
// The release and the return share this request. The extra part carries the supplier, which is
// sent for the return alone; the release passes an empty string.
#define FRC_DECISAO(comando, extra)                                                                                   \
    "<" comando "><id_recebimento>12</id_recebimento><id_empresa_atual>1</id_empresa_atual>"                         \
    "<id_empresa_recebimento>1</id_empresa_recebimento>" extra "</" comando ">"
// The command's name is both the opening and the closing element, so the same macro serves the
// release, the return and the fixed assets.
#define FRC_REJEICAO(comando, texto) "<" comando "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" comando ">"

// Puts receipt 12 in status 2 by a plain update instead of running the finalisation, so no title,
// stock or order quantity is posted here. The entry date set is the one expected as acquisition
// date, and every line moves to entry type 14 because one line of another type is enough to refuse
// the whole receipt. Later updates in a row are appended after this text and so override it.
#define FRC_AF_BASE                                                                                                 \
    FRC_BASE "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida) VALUES (1, 14, '551', 'E');" \
    "INSERT INTO AF_Tipo_Movimento (ID_AF_Tipo_Movimento, Descr_AF_Tipo_Movimento) VALUES (1, 'Inclusão');"                         \
    "UPDATE CO_Recebimento SET ID_Status_Recebimento = 2, Data_Entrada_NF_Receb = '2024-01-09 00:00:00' WHERE ID_Recebimento = 12;" \
    "UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 14;"
// Names the receipt alone, without company or user.
#define FRC_AF_CMD "<criar_ativo_fixo_a_partir_do_recebimento><id_recebimento>12</id_recebimento></criar_ativo_fixo_a_partir_do_recebimento>"
#define FRC_AF_RECUSA(texto) FRC_REJEICAO("criar_ativo_fixo_a_partir_do_recebimento", texto)
#define FRC_AF_ATIVOS                                                                                                                \
    "SELECT A.Identificador, A.ID_Produto, CASE WHEN A.Data_Aquisicao = '2024-01-09 00:00:00' AND M.Data_do_Movimento ="          \
    " A.Data_Aquisicao THEN 'entrada' END, A.Valor_Aquisicao, M.ID_AF_Tipo_Movimento, M.Valor_do_Movimento, M.ID_Recebimento,"      \
    " M.ID_Recebimento_Item FROM AF_Ativo_Fixo A JOIN AF_Ativo_Fixo_Movimento M ON M.ID_Ativo_Fixo = A.ID_Ativo_Fixo ORDER BY 1"

// Each row gives the module, the SQL that prepares the data, the request, the expected reply and,
// where the stored result matters, a query with its expected answer: columns joined by "|", rows
// by ";", NULL as "~". An empty reply means success. Every row brings its own base data, so none
// depends on another. Examples of the sums checked: 640 + 600 = 1240 is refused against 1280,
// while one service line (type 13) makes the net of services, 300, the amount the instalments must
// reach.
const CommandRow RecebimentoFinalizacaoRows[] = {
    // Two instalments: titles "00000012" 01 and 02 of species 5 for the supplier, no collector.
    {"SCO", FRC_BASE, FRC_CMD("12", "7", FRC_DUAS), "",
     "SELECT FI_Numero_Titulo, FI_Parcela_Titulo, ID_Especie_Titulo, ID_Terceiro, ID_Terceiro_Cobranca, CASE WHEN Data_Emissao ="
     " '2024-01-08 00:00:00' THEN 'emissao' END, Data_Vencimento, Titulo_Valor, Titulo_Saldo, ID_Status_Titulo, ID_Empresa, Numero_Documento"
     " FROM FI_Titulo ORDER BY FI_Parcela_Titulo",
     "00000012|01|5|3003|~|emissao|2024-02-07|640|640|1|1|12;00000012|02|5|3003|~|emissao|2024-03-08|640|640|1|1|12"},
    {"SCO", FRC_BASE, FRC_CMD("12", "7", FRC_DUAS), "",
     "SELECT ID_Status_Recebimento, CASE WHEN Data_Finalizacao_Recebimento IS NULL THEN 0 ELSE 1 END FROM CO_Recebimento"
     " WHERE ID_Recebimento = 12",
     "2|1"},
    // The lot not yet in stock gets its balance and entry under the receipt; A004001 stays as it was.
    {"SCO", FRC_BASE, FRC_CMD("12", "7", FRC_DUAS), "",
     "SELECT S.ID_Lote, S.ID_Almoxarifado, S.ID_Terceiro, S.Saldo_Atual_Lote, M.Num_Doc_Movto_Lote, M.Qtde_Movto_Lote FROM CE_Lote_Saldo S"
     " JOIN CE_Movimento_Lote M ON M.ID_Lote = S.ID_Lote ORDER BY S.ID_Lote",
     "4001|1|3003|12.5|9101|12.5;4005|10|3003|2|12|2"},
    // The controlled product without lot enters its balance; the uncontrolled one does not.
    {"SCO", FRC_BASE, FRC_CMD("12", "7", FRC_DUAS), "",
     "SELECT S.ID_Produto, S.Saldo_Atual_Produto, M.Numero_Doc_Movto_Produto, M.Qtde_Movimento_Produto FROM CE_Produto_Saldo S"
     " JOIN CE_Movimento_Produto M ON M.ID_Produto = S.ID_Produto",
     "2703|15|12|5"},
    // The order item grows by the line; the contract delivery is fully received.
    {"SCO", FRC_BASE, FRC_CMD("12", "7", FRC_DUAS), "",
     "SELECT (SELECT Qtde_Recebida_Pedido FROM CO_Pedido_Item WHERE ID_Pedido_Compra = 700), (SELECT Valor_Recebido_Pedido FROM CO_Pedido_Item"
     " WHERE ID_Pedido_Compra = 700), (SELECT Receb_Contrato_Item_Efetuado FROM CO_Contrato_Item_Recebimento)",
     "12.5|1250|S"},
    // Refusals leave everything as it was.
    {"SCO", FRC_BASE, FRC_CMD("12", "7", FRC_TITULOS(FRC_PARCELA("07/02/2024", "640,00") FRC_PARCELA("08/03/2024", "600,00"))),
     FRC_RECUSA("A soma das parcelas difere do valor total do Recebimento!"), FRC_INTACTO, "1|0|1|0|0|1|N"},
    {"SCO", FRC_BASE, FRC_CMD("12", "8", FRC_DUAS),
     FRC_RECUSA("Não é Possível a Finalização de um Recebimento que foi incluído por outro usuário!"), FRC_INTACTO, "1|0|1|0|0|1|N"},
    {"SCO", FRC_BASE "UPDATE CO_Recebimento SET ID_Status_Recebimento = 2 WHERE ID_Recebimento = 12;", FRC_CMD("12", "7", FRC_DUAS),
     FRC_RECUSA("Recebimento em status que impede sua finalização!"), FRC_INTACTO, "2|0|1|0|0|1|N"},
    {"SCO", FRC_BASE, FRC_CMD("12", "7", ""),
     FRC_RECUSA("A Finalização não poderá ser completada &#13;sem a digitação das Condições de Pagamento!!!"), FRC_INTACTO, "1|0|1|0|0|1|N"},
    {"SCO", FRC_BASE, FRC_CMD("12", "7", FRC_TITULOS(FRC_PARCELA("31/02/2024", "1.280,00"))),
     FRC_RECUSA("Parcela com data de vencimento ou valor inválido!"), FRC_INTACTO, "1|0|1|0|0|1|N"},
    {"SCO", FRC_BASE, FRC_CMD("13", "7", ""), FRC_RECUSA("Impossível finalizar o Recebimento! Não existem itens cadastrados para o mesmo!")},
    {"SCO", FRC_BASE, "<finalizar_co_recebimento><id_recebimento>12</id_recebimento><id_empresa_atual>1</id_empresa_atual>"
                      "<id_empresa_recebimento>2</id_empresa_recebimento><id_entidade>7</id_entidade></finalizar_co_recebimento>",
     FRC_RECUSA("Recebimento 12 não encontrado nesta empresa.")},
    // One instalment of the whole total, thousands dot and all.
    {"SCO", FRC_BASE, FRC_CMD("12", "7", FRC_TITULOS(FRC_PARCELA("07/02/2024", "1.280,00"))), "",
     "SELECT FI_Parcela_Titulo, Titulo_Valor FROM FI_Titulo", "01|1280"},
    // A service receipt is paid by its net of services.
    {"SCO", FRC_BASE "UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 13 WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 4;",
     FRC_CMD("12", "7", FRC_TITULOS(FRC_PARCELA("07/02/2024", "300,00"))), "", "SELECT Titulo_Valor FROM FI_Titulo", "300"},
    // A complementary ICMS-only receipt: no condition, no titles.
    {"SCO", FRC_BASE "UPDATE CO_Recebimento SET ID_Condicao_Pagamento = NULL, ID_Pedido_Compra_NF_Compl = 700 WHERE ID_Recebimento = 13;",
     FRC_CMD("13", "7", ""), "",
     "SELECT (SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 13), (SELECT COUNT(*) FROM FI_Titulo)", "2|0"},

    // Divergences: the price of line 1 and the product of line 2 against order 700 item 1.
    {"SCO", FRC_BASE "UPDATE CO_Recebimento_Item SET Preco_Unitario_Recebido = 105 WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 1;"
                     "UPDATE CO_Recebimento_Item SET Preco_Unitario_Recebido = 100, ID_Pedido_Compra = 700, ID_Pedido_Compra_Item = 1"
                     " WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 3;",
     FRC_DIV,
     "<verificar_divergencias_pedido_recebimento><itens_precos_divergentes>Item 01 - PC 700/1: Recebimento 105,00000, Pedido 100,00000"
     "</itens_precos_divergentes><itens_produtos_divergentes>Item 03 - PC 700/1: Recebimento PARAFUSO, Pedido BOBINA SAE 1008"
     "</itens_produtos_divergentes></verificar_divergencias_pedido_recebimento>"},
    {"SCO", FRC_BASE "UPDATE CO_Recebimento SET ID_Condicao_Pagamento = 4, Perc_Despesa_Financeira = 1.5 WHERE ID_Recebimento = 12;"
                     "UPDATE CO_Recebimento_Item SET Preco_Unitario_Recebido = 105, ID_Pedido_Compra = 700, ID_Pedido_Compra_Item = 1"
                     " WHERE ID_Recebimento = 12 AND ID_Recebimento_Item = 1;",
     FRC_DIV,
     "<verificar_divergencias_pedido_recebimento><itens_cond_pagto_divergentes>Item 01 - PC 700/1: Recebimento À vista, Pedido 30/60 dias"
     "</itens_cond_pagto_divergentes><itens_desp_financ_divergentes>Item 01 - PC 700/1: Recebimento 1,500 %, Pedido 0,000 %"
     "</itens_desp_financ_divergentes><itens_precos_divergentes>Item 01 - PC 700/1: Recebimento 105,00000, Pedido 100,00000"
     "</itens_precos_divergentes></verificar_divergencias_pedido_recebimento>"},
    // Two divergent lines: one CR-separated line each.
    {"SCO", FRC_BASE "UPDATE CO_Recebimento_Item SET Preco_Unitario_Recebido = 90, ID_Produto = 2702, ID_Pedido_Compra = 700,"
                     " ID_Pedido_Compra_Item = 1 WHERE ID_Recebimento = 12 AND ID_Recebimento_Item IN (1, 3);",
     FRC_DIV,
     "<verificar_divergencias_pedido_recebimento><itens_precos_divergentes>Item 01 - PC 700/1: Recebimento 90,00000, Pedido 100,00000&#13;"
     "Item 03 - PC 700/1: Recebimento 90,00000, Pedido 100,00000</itens_precos_divergentes></verificar_divergencias_pedido_recebimento>"},
    {"SCO", FRC_BASE, FRC_DIV, ""},

    // Someone answering for divergences: a receipt whose price differs is posted but left in
    // status 4 with its text; without him, or without such a difference, it is active.
    {"SCO", FRC_BASE FRC_RESP_DIV FRC_PRECO_DIV, FRC_CMD("12", "7", FRC_DUAS), "", FRC_DIV_ESTADO,
     "4|2|Preços divergentes do Pedido:\r\nItem 01 - PC 700/1: Recebimento 105,00000, Pedido 100,00000"},
    {"SCO", FRC_BASE FRC_PRECO_DIV, FRC_CMD("12", "7", FRC_DUAS), "", FRC_DIV_ESTADO, "2|2|~"},
    {"SCO", FRC_BASE FRC_RESP_DIV, FRC_CMD("12", "7", FRC_DUAS), "", FRC_DIV_ESTADO, "2|2|~"},
    // Release and return refuse a receipt not waiting in status 4.
    {"SCO", FRC_BASE, FRC_DECISAO("liberar_recebimento_divergente", ""),
     FRC_REJEICAO("liberar_recebimento_divergente", "Recebimento não está em divergência aguardando liberação!"), FRC_DIV_ESTADO, "1|0|~"},
    {"SCO", FRC_BASE, FRC_DECISAO("efetuar_devolucao_recebimento_em_divergencia", "<id_terceiro_recebimento>3003</id_terceiro_recebimento>"),
     FRC_REJEICAO("efetuar_devolucao_recebimento_em_divergencia", "Recebimento não está em divergência aguardando liberação!"), FRC_DIV_ESTADO,
     "1|0|~"},
    // Released: active, the text kept for the record.
    {"SCO", FRC_BASE "UPDATE CO_Recebimento SET ID_Status_Recebimento = 4 WHERE ID_Recebimento = 12;"
                     "INSERT INTO CO_Recebimento_Divergencia (ID_Recebimento, Descricao_Divergencia) VALUES (12, 'Preço');",
     FRC_DECISAO("liberar_recebimento_divergente", ""), "", FRC_DIV_ESTADO, "2|0|Preço"},
    // Cancelled: only a finalised receipt, and nothing changes otherwise.
    {"SCO", FRC_BASE,
     "<cancelar_co_recebimento><id_recebimento>12</id_recebimento><id_empresa_atual>1</id_empresa_atual>"
     "<id_empresa_recebimento>1</id_empresa_recebimento></cancelar_co_recebimento>",
     "<cancelar_co_recebimento><mensagem>Não é possível cancelar um recebimento que não esteja Ativo!!!</mensagem></cancelar_co_recebimento>",
     FRC_INTACTO, "1|0|1|0|0|1|N"},
    // Fixed assets of receipt 12, finalised on 09/01/2024 with every line on E-551 (14): one asset
    // per line, named by the receipt and the line, of its product, entered with the line's total.
    {"SCT", FRC_AF_BASE, FRC_AF_CMD, "<criar_ativo_fixo_a_partir_do_recebimento><ok>S</ok></criar_ativo_fixo_a_partir_do_recebimento>",
     FRC_AF_ATIVOS, "12-1|2702|entrada|1250|1|1250|12|1;12-2|2702|entrada|0|1|0|12|2;12-3|2703|entrada|10|1|10|12|3;"
     "12-4|2704|entrada|18|1|18|12|4"},
    // A line on another entry type, a receipt not finalised or one integrated already creates nothing.
    {"SCT", FRC_AF_BASE "UPDATE CO_Recebimento_Item SET ID_Entrada_Saida = 11 WHERE ID_Recebimento_Item = 3;", FRC_AF_CMD,
     FRC_AF_RECUSA("Impossível a criação de Ativo Fixo para este Recebimento, verifique os Tipos de Entradas dos Itens"),
     "SELECT COUNT(*) FROM AF_Ativo_Fixo", "0"},
    {"SCT", FRC_AF_BASE "UPDATE CO_Recebimento SET ID_Status_Recebimento = 1;", FRC_AF_CMD,
     FRC_AF_RECUSA("Status do Recebimento não permite criar Ativo Fixo"), "SELECT COUNT(*) FROM AF_Ativo_Fixo", "0"},
    {"SCT", FRC_AF_BASE "INSERT INTO AF_Ativo_Fixo (ID_Ativo_Fixo, Identificador, ID_Empresa) VALUES (50, '12-1', 1);"
                        "INSERT INTO AF_Ativo_Fixo_Movimento (ID_Ativo_Fixo, ID_AF_Tipo_Movimento, Valor_do_Movimento, ID_Recebimento)"
                        " VALUES (50, 1, 1250, 12);",
     FRC_AF_CMD, FRC_AF_RECUSA("Ativo Fixo já integrado para este Recebimento"), "SELECT COUNT(*) FROM AF_Ativo_Fixo_Movimento", "1"},
};
// In these rows the user named in the request counts: 7 entered receipt 12 and is accepted, 8 is
// refused. The session tests below show the opposite case, where the name in the request has no
// effect.
VX_COMMAND_ROWS(RecebimentoFinalizacaoRows)

// ---- The responsible user as a session sends the finalisation

class RecebimentoFinalizacaoSessao : public BackendTest {
protected:
    // Runs before each test, so every one starts from receipt 12 in status 1 with nothing posted,
    // and no session or user carries over.
    void SetUp() override
    {
        // The name given here is a local database that hides the method of the same name until the
        // end of this function.
        VX_OPEN_SCHEMA_BACKEND(db);
        // Ownership passes to the core, and the local variable must not be used after this line.
        // From here the data is reached through the core.
        core = servedCore(std::move(db));
        core->applyDdl(QStringLiteral(FRC_BASE));
    }

    // The reference belongs to the core and is valid only as long as the core is. It cannot be
    // used before SetUp has created it.
    Database &db() { return core->database(); }

    // Creates an active user of company 1 with the receipts menu item and the given behaviours,
    // opens a session for him and returns its credential. An empty list gives a user who has the
    // menu item but no behaviour, which separates the two kinds of right. The tests call it once
    // for each id, because it inserts the user anew.
    QString sessao(qint64 id, const std::vector<qint64> &comportamentos)
    {
        // Login and description derive from the id: user 7 becomes "u7" and "Usuário 7".
        db().execute(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa) VALUES (?, ?, ?, 'S')"),
                     {Value(id), Value(QStringLiteral("Usuário %1").arg(id)), Value(QStringLiteral("u%1").arg(id))});
        // Admits the user to company 1, the company his session is opened for.
        db().execute(QStringLiteral("INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, ?, 'S')"), {Value(id)});
        // The menu item's id is looked up by its name, so the test does not fix a number. If the
        // menu table had no such name, the statement would insert nothing and raise no error, and
        // the user would simply lack the right.
        db().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                    "SELECT 1, ?, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'CO_Recebimento'"),
                     {Value(id)});
        // One row for each behaviour, all for company 1. The tests use 66 and 21: 66 is needed to
        // finalise and allows a cancellation on the entry day, 21 allows a cancellation on other
        // days.
        for (const qint64 c : comportamentos)
            db().execute(QStringLiteral("INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) "
                                        "VALUES (1, ?, ?, 'S')"),
                         {Value(id), Value(c)});
        // The core's mutex is held while the session is opened. The guard is released only after
        // the returned credential has been built.
        std::lock_guard lock(core->mutex());
        return sessions::open(db(), id, 1, Value(), databaseNow(db()));
    }

    // Sends a request through the core's public entry for the SCO module, so the session and its
    // rights are checked as for a real caller. Three results must be told apart: an empty string
    // is success, an XML message is a refusal by the command's own rules, and text beginning with
    // "(recusado)" is an error raised by the server.
    QString comando(const QString &credencial, const QString &request)
    {
        try {
            return core->executeMethod(Caller{credencial, QStringLiteral("em-processo")}, QStringLiteral("Executar_SCO_COM"), request);
        } catch (const ServerError &e) {
            // Turning the exception into text lets a test compare every outcome as a string. The
            // prefix cannot be confused with a reply, since those start with an element.
            return QStringLiteral("(recusado) ") + e.message();
        }
    }

    // Answers the first column of the first row as text. No row and a NULL both become "~", the
    // same mark the command table uses.
    QString valor(const QString &sql)
    {
        const OpenResult r = db().query(sql);
        return r.rows.empty() || r.rows[0][0].isNull() ? QStringLiteral("~") : r.rows[0][0].toString();
    }

    // Owns the database as well, so destroying the fixture closes both. It is null until SetUp has
    // run.
    std::unique_ptr<ServerCore> core;
};

// The request and the session name different users on purpose. User 8 names the right user and is
// refused, user 7 names the wrong one and succeeds, so the decision can only come from the
// session.
TEST_P(RecebimentoFinalizacaoSessao, OnlyTheSessionsUserEnteringTheReceiptFinalisesIt_WhateverTheRequestNames)
{
    // User 8 has behaviour 66, so the refusal that follows is about who entered the receipt and
    // not about a missing right.
    const QString outro = sessao(8, {66});
    // The request names 7, who did enter the receipt, and is still refused.
    EXPECT_EQ(comando(outro, QStringLiteral(FRC_CMD("12", "7", FRC_DUAS))),
              QStringLiteral(FRC_RECUSA("Não é Possível a Finalização de um Recebimento que foi incluído por outro usuário!")));
    // Still 1: the refused attempt has not moved the receipt.
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12")), QStringLiteral("1"));
    // User 9 lacks behaviour 66 and did not enter the receipt either. The answer is the server's
    // error and not the message about another user, which shows that the right is checked first.
    const QString sem66 = sessao(9, {});
    EXPECT_TRUE(comando(sem66, QStringLiteral(FRC_CMD("12", "9", FRC_DUAS))).startsWith(QStringLiteral("(recusado)")));
    const QString dono = sessao(7, {66});
    // The owner finalises although the request names user 8. The empty reply is the success.
    EXPECT_EQ(comando(dono, QStringLiteral(FRC_CMD("12", "8", FRC_DUAS))), QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12")), QStringLiteral("2"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo")), QStringLiteral("2"));
    // A second finalisation finds the receipt finalised.
    EXPECT_EQ(comando(dono, QStringLiteral(FRC_CMD("12", "7", FRC_DUAS))), QStringLiteral(FRC_RECUSA("Recebimento em status que impede sua finalização!")));
    // Still two titles and not four: the repeated request posted nothing.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo")), QStringLiteral("2"));
}

// A divergent receipt returned: what its finalisation posted is gone and it is back in entry;
// finalised again it is divergent again, and released it is active.
TEST_P(RecebimentoFinalizacaoSessao, ADivergentReceiptReturnedLosesWhatItsFinalisationPosted_AndReleasedIsActive)
{
    // Both settings are needed for status 4: the price of 105 against 100, and a user answering
    // for divergences. They must be in place before the finalisation, which is when the status is
    // chosen.
    core->applyDdl(QStringLiteral(FRC_RESP_DIV FRC_PRECO_DIV));
    const QString dono = sessao(7, {66});
    // The finalisation of a divergent receipt succeeds with the same empty reply as any other.
    // Only the status tells that it waits for a decision.
    ASSERT_EQ(comando(dono, QStringLiteral(FRC_CMD("12", "7", FRC_DUAS))), QString());
    ASSERT_EQ(valor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12")), QStringLiteral("4"));
    // Without the divergences' menu item neither decision is taken.
    const QString devolucao = QStringLiteral(FRC_DECISAO("efetuar_devolucao_recebimento_em_divergencia", "<id_terceiro_recebimento>3003</id_terceiro_recebimento>"));
    // User 7 is the one named in the parameter as answering for divergences, yet he is refused.
    // The parameter makes the receipt wait; deciding on it takes the menu item.
    EXPECT_TRUE(comando(dono, devolucao).startsWith(QStringLiteral("(recusado)")));
    EXPECT_TRUE(comando(dono, QStringLiteral(FRC_DECISAO("liberar_recebimento_divergente", ""))).startsWith(QStringLiteral("(recusado)")));
    // User 8 starts with the receipts menu item and no behaviour, so the decisions below rest on
    // the menu item added next. That item is granted after his session was opened and still
    // counts, so rights are not fixed at the opening.
    const QString resp = sessao(8, {});
    db().execute(QStringLiteral("INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) "
                                "SELECT 1, 8, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'CO_Recebimento_Divergencia'"));
    // The return undoes the finalisation in one command. The checks that follow go through each
    // thing it had posted.
    EXPECT_EQ(comando(resp, devolucao), QString());
    // Back to 1, in entry, which is what allows the second finalisation further down.
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12")), QStringLiteral("1"));
    // The titles are deleted. A cancelled receipt, by contrast, keeps its titles in a cancelled
    // status.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo")), QStringLiteral("0"));
    // The divergence text goes too, so the next finalisation writes a fresh one.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Divergencia")), QStringLiteral("0"));
    // Lot 4005 had no balance before the finalisation, so its row must be gone and not merely be
    // zero.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Lote = 4005")), QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CE_Movimento_Lote WHERE ID_Lote = 4005")), QStringLiteral("0"));
    // Lot 4001 was in stock from the initial receipt and the finalisation booked nothing for it.
    // Removing it here would take away stock this receipt never added.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Lote = 4001")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Saldo_Atual_Produto FROM CE_Produto_Saldo WHERE ID_Produto = 2703")).toDouble(), 10.0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CE_Movimento_Produto")), QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Qtde_Recebida_Pedido FROM CO_Pedido_Item WHERE ID_Pedido_Compra = 700")).toDouble(), 0.0);
    // The contract delivery is open again and can be received by the next finalisation.
    EXPECT_EQ(valor(QStringLiteral("SELECT Receb_Contrato_Item_Efetuado FROM CO_Contrato_Item_Recebimento")), QStringLiteral("N"));

    ASSERT_EQ(comando(dono, QStringLiteral(FRC_CMD("12", "7", FRC_DUAS))), QString());
    ASSERT_EQ(valor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12")), QStringLiteral("4"));
    // A title already paid in part refuses the return and changes nothing.
    db().execute(QStringLiteral("UPDATE FI_Titulo SET Titulo_Saldo = 100 WHERE FI_Parcela_Titulo = '01'"));
    // Title 01 is worth 640 but has a balance of 100, so it counts as moved. One such title
    // refuses the whole return.
    EXPECT_EQ(comando(resp, devolucao), QStringLiteral(FRC_REJEICAO("efetuar_devolucao_recebimento_em_divergencia",
                                                                    "O Recebimento possui títulos já movimentados no Financeiro!")));
    // Both titles remain, including 02, which nobody had paid.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo")), QStringLiteral("2"));
    // The stock is untouched as well, so the refusal left no half-done return.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Lote = 4005")), QStringLiteral("1"));
    // The release has no objection to the partly paid title, because it keeps what was posted and
    // only changes the status.
    EXPECT_EQ(comando(resp, QStringLiteral(FRC_DECISAO("liberar_recebimento_divergente", ""))), QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12")), QStringLiteral("2"));
    // The release keeps the divergence row, where the return deletes it.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CO_Recebimento_Divergencia")), QStringLiteral("1"));
}

// A finalised receipt cancelled: 66 alone only on its entry day, 21 any day; the accounting
// month, a reservation a user made and a title already moved refuse and change nothing; done,
// its titles are cancelled, its stock gone and it is in status 3.
TEST_P(RecebimentoFinalizacaoSessao, AFinalisedReceiptIsCancelledByTheServersOwnChecks)
{
    // User 7 is needed only to finalise, since he entered the receipt. The cancellations are tried
    // by users 8 and 9, so it is not reserved to the one who entered it.
    const QString dono = sessao(7, {66});
    // No one answers for divergences in this test, so the receipt goes straight to status 2, the
    // one a cancellation requires.
    ASSERT_EQ(comando(dono, QStringLiteral(FRC_CMD("12", "7", FRC_DUAS))), QString());
    // Today comes from the database's clock, the same one the sessions are opened with, so a test
    // machine in another time zone does not shift the entry day.
    const QDate hoje = databaseNow(db()).date();
    // Moves the entry date of receipt 12 to the given day. The hour is fixed, so the cases differ
    // by the day alone.
    const auto entrada = [&](const QDate &d) {
        db().execute(QStringLiteral("UPDATE CO_Recebimento SET Data_Entrada_NF_Receb = ? WHERE ID_Recebimento = 12"),
                     {Value(d.toString(Qt::ISODate) + QStringLiteral(" 08:00:00"))});
    };
    // Yesterday may fall in the previous month, which is why the accounting months of both days
    // are prepared below.
    const QDate ontem = hoje.addDays(-1);
    // On the 1st of a month two rows are needed, on other days one: the second pass then finds the
    // month there and the NOT EXISTS keeps it from being inserted twice. A month already in the
    // table keeps its own availability.
    for (const QDate &d : {hoje, ontem})
        db().execute(QStringLiteral("INSERT INTO CT_Ano_Mes (Ano, Mes, Disponivel) SELECT ?, ?, 'S' WHERE NOT EXISTS"
                                    " (SELECT 1 FROM CT_Ano_Mes WHERE Ano = ? AND Mes = ?)"),
                     {Value(qint64(d.year())), Value(qint64(d.month())), Value(qint64(d.year())), Value(qint64(d.month()))});
    // The same request serves every attempt, so only the data and the session decide the outcome.
    const QString cancelar = QStringLiteral("<cancelar_co_recebimento><id_recebimento>12</id_recebimento><id_empresa_atual>1</id_empresa_atual>"
                                            "<id_empresa_recebimento>1</id_empresa_recebimento></cancelar_co_recebimento>");
    // Builds the expected reply of a refused cancellation. The texts have accents, hence the UTF-8
    // conversion.
    const auto recusa = [](const char *texto) {
        // A carriage return in a message arrives as the character reference "&#13;" in the reply,
        // so the plain text has to be converted the same way before the comparison.
        return QStringLiteral("<cancelar_co_recebimento><mensagem>%1</mensagem></cancelar_co_recebimento>")
            .arg(QString::fromUtf8(texto).replace(QLatin1Char('\r'), QStringLiteral("&#13;")));
    };
    const QString intacto = valor(QStringLiteral(FRC_INTACTO));
    // User 8 has 66 and not 21, so what he may do depends on the entry day.
    const QString so66 = sessao(8, {66});
    // With the entry one day back, 66 alone is no longer enough.
    entrada(ontem);
    EXPECT_EQ(comando(so66, cancelar), recusa("Usuário não possui autorização para efetuar o Cancelamento de um Recebimento!!!"));
    // Closes every month in the table, so it does not matter which one the entry day falls in.
    db().execute(QStringLiteral("UPDATE CT_Ano_Mes SET Disponivel = 'N'"));
    // User 9 has 21 and not 66. The entry is still yesterday's, and he gets as far as the refusal
    // about the accounting month, which shows that 21 lets him past the check on the day.
    const QString com21 = sessao(9, {21});
    EXPECT_EQ(comando(com21, cancelar),
              recusa("Não é possível efetuar o Cancelamento deste recebimento, pois o Ano/Mês Contábil não esta disponível!"));
    // The months must be open again before the next cases, or each of them would stop at this
    // refusal.
    db().execute(QStringLiteral("UPDATE CT_Ano_Mes SET Disponivel = 'S'"));
    // From here user 8 may cancel with 66 alone, so the refusals that follow have other causes.
    entrada(hoje);
    // Two active reservations on lot A004005, the lot this receipt booked: the first made by user
    // 1, the receiving process, the second by user 8.
    core->applyDdl(QStringLiteral("INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (1, 'Recebimento', 'sistema');"
                                "INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (10, 'Terceiros');"
                                "INSERT INTO CE_Lote_Reserva (ID_Lote_Reserva, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Resp_Inclusao,"
                                " Reserva_Ativa) VALUES (1, 1, 'A', 4005, 10, 1, 'S'), (2, 1, 'A', 4005, 10, 8, 'S');"));
    // The second reservation is what blocks. The message names the lot by its series and its
    // number filled to six digits: "A" and 4005 give A004005.
    EXPECT_EQ(comando(so66, cancelar),
              recusa("O Lote: A004005 possui Reserva Ativa, a qual não foi efetuada automaticamente \rpor este processo de Recebimento. "
                     "Favor desativá-la antes do Cancelamento!"));
    // Only the reservation made by user 8 is switched off. The one of user 1 stays active for the
    // rest of the test, so the final cancellation shows that it does not block.
    db().execute(QStringLiteral("UPDATE CE_Lote_Reserva SET Reserva_Ativa = 'N' WHERE ID_Lote_Reserva = 2"));
    // A balance of 100 on a title of 640 makes it a moved one. With the reservation out of the
    // way, this is the only obstacle left.
    db().execute(QStringLiteral("UPDATE FI_Titulo SET Titulo_Saldo = 100 WHERE FI_Parcela_Titulo = '01'"));
    EXPECT_EQ(comando(so66, cancelar), recusa("Existem títulos deste recebimento já movimentados!"));
    EXPECT_EQ(valor(QStringLiteral(FRC_INTACTO)), intacto);
    // Balance equal to value again on both titles, which makes them count as not moved.
    db().execute(QStringLiteral("UPDATE FI_Titulo SET Titulo_Saldo = Titulo_Valor"));

    EXPECT_EQ(comando(so66, cancelar), QString()) << "66 on the entry day; the receiving process's own reservation does not block";
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_Status_Recebimento FROM CO_Recebimento WHERE ID_Recebimento = 12")), QStringLiteral("3"));
    // Both titles are still there, in status 2. A cancellation keeps them for the record, unlike
    // the return of a divergent receipt, which deletes them.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FI_Titulo WHERE ID_Status_Titulo = 2")), QStringLiteral("2"));
    // The balance the receipt created is removed, although user 1's reservation on the lot was
    // still active.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Lote = 4005")), QStringLiteral("0"));
    // As with the return, stock that was there before the finalisation is left in place.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CE_Lote_Saldo WHERE ID_Lote = 4001")), QStringLiteral("1"));
    // Behaviour 21 lifts the limit on the day but not the rule on the status: the receipt is now
    // in 3 and cannot be cancelled twice.
    EXPECT_EQ(comando(com21, cancelar), recusa("Não é possível cancelar um recebimento que não esteja Ativo!!!"));
}

// Each session test runs once on each backend, with the backend's name in the test's name. The
// rows of the command table are registered separately, above.
INSTANTIATE_TEST_SUITE_P(Backends, RecebimentoFinalizacaoSessao, ::testing::Values(sql::Backend::SQLite, sql::Backend::PostgreSQL), backendName);

} // namespace
