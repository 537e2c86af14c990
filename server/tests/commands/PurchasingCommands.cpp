// The command table's rows of the purchasing area (module SCO): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

// The last two strings of a row, a SELECT and its expected result, may be left out when only the
// reply matters. Results are written with | between columns, ; between rows and ~ for NULL; an
// empty string means no row, so a SELECT returning several rows needs an ORDER BY. Worked case,
// PC_TOTAIS("1", "0"): item 1 gives 10 x 5,00 - 5,00 = 45, item 3 gives 3 x 3,333333 = 10, and
// rejected item 2 is skipped. ICMS is 8,10 + 0,80 (18 % of 45, 12 % of 10 less 33,33 %) = 8.9; the
// total is 55 + IPI 4,50 = 59.5.
const CommandRow PurchasingRows[] = {
    {"SCO", "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, Descricao_Geral_Cotacao, ID_Status_Cotacao) VALUES "
            "(1, 1, 2, 'Chapas', 1), (2, 1, 2, 'Fechada', 2), (3, 1, 2, 'Outra', NULL);"
            "INSERT INTO CE_Produto (ID_Produto, Descricao_Produto, Codigo_Unidade) VALUES (5, 'Chapa de aço', 'KG');"
            "INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Produto, Descricao_Cotacao_Item, Quantidade_Cotacao_Item, "
            "ID_Status_Cotacao_Item) VALUES (1, 1, 5, NULL, 10.5, NULL), (1, 2, NULL, 'Parafuso', 3, 1), (1, 3, NULL, 'Cancelado', 1, 2);"
            "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, EMail) VALUES (10, 1, 'Forn B', 'b@x '), (11, 1, 'Forn A', NULL);"
            "INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro) VALUES (1, 1, 10), (1, 2, 11), (1, 1, 11);",
     "<retornar_solicitacao_cotacao><id_empresa>1</id_empresa><id_resp_inclusao>2</id_resp_inclusao><id_cotacao>1</id_cotacao>"
     "</retornar_solicitacao_cotacao>",
     "<retornar_solicitacao_cotacao><cotacao><id_cotacao>1</id_cotacao><descricao_geral_cotacao>Chapas</descricao_geral_cotacao>"
     "<item><quantidade_cotacao_item>10,5</quantidade_cotacao_item><id_cotacao_item>1</id_cotacao_item>"
     "<descricao_produto>Chapa de aço</descricao_produto><codigo_unidade>KG</codigo_unidade></item>"
     "<item><quantidade_cotacao_item>3</quantidade_cotacao_item><id_cotacao_item>2</id_cotacao_item>"
     "<descricao_produto>Parafuso</descricao_produto><codigo_unidade></codigo_unidade></item>"
     "<fornecedor><razao_social>Forn A</razao_social><email></email></fornecedor>"
     "<fornecedor><razao_social>Forn B</razao_social><email>b@x</email></fornecedor></cotacao></retornar_solicitacao_cotacao>"},
    {"SCO", "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, Descricao_Geral_Cotacao, ID_Status_Cotacao) VALUES "
            "(1, 1, 2, 'Chapas', 1), (2, 1, 2, 'Fechada', 2), (3, 1, 2, 'Outra', NULL);",
     "<retornar_solicitacao_cotacao><id_empresa>1</id_empresa><id_resp_inclusao>2</id_resp_inclusao></retornar_solicitacao_cotacao>",
     "<retornar_solicitacao_cotacao><cotacao><id_cotacao>1</id_cotacao><descricao_geral_cotacao>Chapas</descricao_geral_cotacao></cotacao>"
     "<cotacao><id_cotacao>3</id_cotacao><descricao_geral_cotacao>Outra</descricao_geral_cotacao></cotacao></retornar_solicitacao_cotacao>"},
    {"SCO", "", "<retornar_solicitacao_cotacao><id_empresa>1</id_empresa><id_resp_inclusao>2</id_resp_inclusao><id_cotacao>x</id_cotacao>"
                "</retornar_solicitacao_cotacao>",
     "<retornar_solicitacao_cotacao><mensagem_rejeicao>Valor inválido em \"id_cotacao\": \"x\".</mensagem_rejeicao></retornar_solicitacao_cotacao>"},
    {"SCO", "", "<retornar_solicitacao_cotacao><id_empresa>1</id_empresa><id_resp_inclusao>2</id_resp_inclusao></retornar_solicitacao_cotacao>", ""},

    // ---- Pending-approval polls (user 2, company 1)
    {"SCO", "INSERT INTO CO_Requisicao (ID_Empresa, ID_Resp_Aprovacao_Requisicao, ID_Status_Requisicao) VALUES (1, 2, 2);",
     "<verificar_requisicoes_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_requisicoes_pendentes>",
     "<verificar_requisicoes_pendentes><requisicoes_pendentes>S</requisicoes_pendentes></verificar_requisicoes_pendentes>"},
    {"SCO", "", "<verificar_requisicoes_pendentes><id_empresa>x</id_empresa><id_entidade>2</id_entidade></verificar_requisicoes_pendentes>",
     "<verificar_requisicoes_pendentes><mensagem_rejeicao>Valor inválido em \"id_empresa\": \"x\".</mensagem_rejeicao></verificar_requisicoes_pendentes>"},
    {"SCO", "INSERT INTO CO_Cotacao (ID_Empresa, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao) VALUES (1, 2, 2);",
     "<verificar_cotacoes_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_cotacoes_pendentes>",
     "<verificar_cotacoes_pendentes><cotacoes_pendentes>S</cotacoes_pendentes></verificar_cotacoes_pendentes>"},
    {"SCO", "INSERT INTO CO_Pedido (ID_Empresa, ID_Responsavel_Aquisicao, ID_Status_Pedido_Compra) VALUES (1, 2, 1);",
     "<verificar_pedidos_compra_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_pedidos_compra_pendentes>",
     "<verificar_pedidos_compra_pendentes><pedidos_compra_pendentes>N</pedidos_compra_pendentes></verificar_pedidos_compra_pendentes>"},
    {"SCO", "INSERT INTO CO_Contrato (ID_Empresa, ID_Resp_Aprovacao_Contrato, ID_Status_Contrato) VALUES (1, 2, 2);",
     "<verificar_contratos_pendentes><id_empresa>1</id_empresa><id_entidade>2</id_entidade></verificar_contratos_pendentes>",
     "<verificar_contratos_pendentes><contratos_pendentes>S</contratos_pendentes></verificar_contratos_pendentes>"},
    {"SCO", "", "<select_generico_sco><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_sco>",
     "<select_generico_sco><item><um>1</um></item></select_generico_sco>"},
// ---- Purchase orders: totals, deletion of the orders of a quotation, return to the creator.
// Order 12 (type 1) with a pending item 10 x 5,00 (discount 5,00, IPI 10 %, ICMS 18 %) and a
// rejected one that does not count; order 13 of type 8 with its complementary totals.
#define PC_TOTAIS(tipo, despesa)                                                                                           \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra, Perc_Despesa_Financeira,"   \
    " Vlr_Tot_ICMS_Complementar, Vlr_Tot_IPI_Complementar) VALUES (12, 1, " tipo ", 1, " despesa ", 30.00, 12.00);"              \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, Quantidade_Pedido, Preco_Pedido, Vlr_Desconto_Pedido,"   \
    " Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Reducao_ICMS_CO_Pedido, ID_CO_Status_Pedido_Item) VALUES"                 \
    " (12, 1, 10, 5.00, 5.00, 10, 18, 0, 1), (12, 2, 100, 100, 0, 10, 18, 0, 3), (12, 3, 3, 3.333333, 0, 0, 12, 33.33, 2);"
#define PC_CMD(comando, pedido) "<" comando "><id_pedido_compra>" pedido "</id_pedido_compra></" comando ">"
#define PC_TOTAIS_SELECT                                                                                                   \
    "SELECT Valor_Total_Desconto, Valor_Total_IPI, Valor_Total_ICMS, Valor_Total_Acrescimo, Valor_Total_Pedido_Compra FROM CO_Pedido"
    {"SCO", PC_TOTAIS("1", "0"), PC_CMD("atualizar_totais_co_pedido", "12"),
     "<atualizar_totais_co_pedido><ok>S</ok></atualizar_totais_co_pedido>", PC_TOTAIS_SELECT, "5|4.5|8.9|0|59.5"},
    {"SCO", PC_TOTAIS("1", "2.5"), PC_CMD("atualizar_totais_co_pedido", "12"),
     "<atualizar_totais_co_pedido><ok>S</ok></atualizar_totais_co_pedido>", PC_TOTAIS_SELECT, "5|4.5|8.9|1.38|60.88"},
    {"SCO", PC_TOTAIS("8", "0"), PC_CMD("atualizar_totais_co_pedido", "12"),
     "<atualizar_totais_co_pedido><ok>S</ok></atualizar_totais_co_pedido>", PC_TOTAIS_SELECT, "5|12|30|0|42"},
    {"SCO", "", PC_CMD("atualizar_totais_co_pedido", "99"),
     "<atualizar_totais_co_pedido><mensagem_rejeicao>Pedido de Compra 99 não encontrado nesta empresa.</mensagem_rejeicao></atualizar_totais_co_pedido>"},
// Quotation 7 approved, generating orders 12 and 14 (order 14 from its item 2); order 15 of
// another quotation stays; orders 14 and 15 serve a sales order each.
#define PC_COTACAO(status14, recebido)                                                                                     \
    "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Status_Cotacao, Data_Aprovacao_Cotacao, ID_Resp_Aprovacao_Cotacao) VALUES" \
    " (7, 1, 3, '2024-05-02 10:00:00', 5), (8, 1, 3, '2024-05-02 10:00:00', 5);"                                                  \
    "INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Cotacao_Item_Aprovado,"           \
    " Data_Aprovacao_Item) VALUES (7, 1, 40, 1, 'S', '2024-05-02 10:00:00'), (7, 2, 41, 1, 'S', '2024-05-02 10:00:00'),"          \
    " (8, 1, 40, 1, 'S', '2024-05-02 10:00:00');"                                                                              \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra) VALUES (12, 1, 3, 1),"       \
    " (14, 1, 3, " status14 "), (15, 1, 3, 1);"                                                                                 \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Cotacao, ID_Cotacao_Item, Qtde_Recebida_Pedido,"      \
    " ID_CO_Status_Pedido_Item) VALUES (12, 1, 0, 0, 0, 1), (12, 2, 7, 1, 0, 1), (14, 1, 7, 2, " recebido ", 1), (15, 1, 8, 1, 0, 1);" \
    "INSERT INTO CO_Relacionamento_PC_PV (ID_Pedido_Compra, ID_Pedido_Venda) VALUES (14, 501), (15, 502);"
#define PC_COTACAO_SELECT                                                                                                  \
    "SELECT 'P' || CAST(ID_Pedido_Compra AS VARCHAR(10)) FROM CO_Pedido UNION ALL SELECT 'I' || CAST(ID_Pedido_Compra AS VARCHAR(10))" \
    " FROM CO_Pedido_Item UNION ALL SELECT 'C' || CAST(ID_Status_Cotacao AS VARCHAR(10)) || COALESCE(CAST(ID_Resp_Aprovacao_Cotacao AS VARCHAR(10)), '~')" \
    " FROM CO_Cotacao UNION ALL SELECT 'T' || Cotacao_Item_Aprovado || CASE WHEN Data_Aprovacao_Item IS NULL THEN '~' ELSE 'D' END" \
    " FROM CO_Cotacao_Item_Terceiro UNION ALL SELECT 'L' || CAST(ID_Pedido_Compra AS VARCHAR(10)) FROM CO_Relacionamento_PC_PV"       \
    " ORDER BY 1"
    {"SCO", PC_COTACAO("1", "0"), PC_CMD("excluir_co_pedido_proveniente_de_cotacao", "12"),
     "<excluir_co_pedido_proveniente_de_cotacao><ok>S</ok></excluir_co_pedido_proveniente_de_cotacao>", PC_COTACAO_SELECT,
     "C1~;C35;I15;L15;P15;TN~;TN~;TSD"},
    {"SCO", PC_COTACAO("1", "2.5"), PC_CMD("excluir_co_pedido_proveniente_de_cotacao", "12"),
     "<excluir_co_pedido_proveniente_de_cotacao><mensagem_rejeicao>Exclusão não permitida, existem itens do Pedido de Compra que já "
     "foram recebidos</mensagem_rejeicao></excluir_co_pedido_proveniente_de_cotacao>",
     "SELECT COUNT(*) FROM CO_Pedido", "3"},
    {"SCO", PC_COTACAO("4", "0"), PC_CMD("excluir_co_pedido_proveniente_de_cotacao", "12"),
     "<excluir_co_pedido_proveniente_de_cotacao><mensagem_rejeicao>Status do Pedido de Compra não permite a sua exclusão"
     "</mensagem_rejeicao></excluir_co_pedido_proveniente_de_cotacao>",
     "SELECT COUNT(*) FROM CO_Pedido_Item", "4"},
    {"SCO", "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra) VALUES (12, 1, 3, 1);",
     PC_CMD("excluir_co_pedido_proveniente_de_cotacao", "12"),
     "<excluir_co_pedido_proveniente_de_cotacao><mensagem_rejeicao>O Pedido de Compra 12 não provém de uma cotação.</mensagem_rejeicao>"
     "</excluir_co_pedido_proveniente_de_cotacao>",
     "SELECT COUNT(*) FROM CO_Pedido", "1"},
// Orders 12 (approved), 13 (waiting) and 14 (not finalised).
#define PC_DEVOLVER                                                                                                        \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra, Data_Aprovacao_Aquisicao)"    \
    " VALUES (12, 1, 1, 3, '2024-05-02 10:00:00'), (13, 1, 1, 2, NULL), (14, 1, 1, 1, NULL);"
    {"SCO", PC_DEVOLVER, PC_CMD("devolver_pedido_ao_remetente", "12"),
     "<devolver_pedido_ao_remetente><ok>S</ok></devolver_pedido_ao_remetente>",
     "SELECT ID_Pedido_Compra, ID_Status_Pedido_Compra, CASE WHEN Data_Aprovacao_Aquisicao IS NULL THEN 'N' ELSE 'S' END FROM CO_Pedido"
     " ORDER BY 1", "12|1|N;13|2|N;14|1|N"},
    {"SCO", PC_DEVOLVER, PC_CMD("devolver_pedido_ao_remetente", "13"),
     "<devolver_pedido_ao_remetente><ok>S</ok></devolver_pedido_ao_remetente>",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 13", "1"},
    {"SCO", PC_DEVOLVER, PC_CMD("devolver_pedido_ao_remetente", "14"),
     "<devolver_pedido_ao_remetente><mensagem_rejeicao>Pedido de Compra em status que não permite a devolução ao remetente!"
     "</mensagem_rejeicao></devolver_pedido_ao_remetente>",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 14", "1"},
    // ---- Purchase requisitions: 12 being entered by 5 (approver 2) with an active item, 13
    // waiting for 2 without items, 14 approved by 2 with an active and a cancelled item, one of
    // them in quotation 7 (status RQ_COTACAO).
#define REQUISICOES(status_cotacao)                                                                                        \
    "INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, ID_Resp_Requisicao, ID_Resp_Aprovacao_Requisicao, ID_Status_Requisicao,"  \
    " Data_Aprovacao_Requisicao) VALUES (12, 1, 5, 2, 1, NULL), (13, 1, 5, 2, 2, NULL), (14, 1, 5, 2, 3, '2025-03-01 10:00:00');"  \
    "INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Status_Requisicao_Item) VALUES"          \
    " (12, 1, 1, 1), (14, 1, 1, 1), (14, 2, 1, 2);"                                                                        \
    "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Status_Cotacao) VALUES (7, 1, " status_cotacao ");"                  \
    "INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item)"         \
    " VALUES (1, 7, 1, 14, 1);"
#define RQ_CMD(comando, requisicao, filho, usuario)                                                                         \
    "<" comando "><id_requisicao>" requisicao "</id_requisicao><" filho ">" usuario "</" filho "></" comando ">"
#define RQ_STATUS "SELECT ID_Requisicao, ID_Status_Requisicao, CASE WHEN Data_Aprovacao_Requisicao IS NULL THEN 'N' ELSE 'S' END" \
    " FROM CO_Requisicao ORDER BY 1"
    {"SCO", REQUISICOES("5"), "<finalizar_co_requisicao><id_requisicao>12</id_requisicao></finalizar_co_requisicao>",
     "<finalizar_co_requisicao><ok>S</ok></finalizar_co_requisicao>", RQ_STATUS, "12|2|N;13|2|N;14|3|S"},
    {"SCO", REQUISICOES("5"), "<finalizar_co_requisicao><id_requisicao>13</id_requisicao></finalizar_co_requisicao>",
     "<finalizar_co_requisicao><mensagem_rejeicao>Requisição em status que impede sua finalização!</mensagem_rejeicao>"
     "</finalizar_co_requisicao>"},
    {"SCO", REQUISICOES("5"), RQ_CMD("aprovar_co_requisicao", "13", "id_resp_aprovacao", "2"),
     "<aprovar_co_requisicao><ok>S</ok></aprovar_co_requisicao>", RQ_STATUS, "12|1|N;13|3|S;14|3|S"},
    {"SCO", REQUISICOES("5"), RQ_CMD("aprovar_co_requisicao", "13", "id_resp_aprovacao", "5"),
     "<aprovar_co_requisicao><mensagem_rejeicao>Somente o responsável pela aprovação pode aprovar, reprovar ou devolver a Requisição!"
     "</mensagem_rejeicao></aprovar_co_requisicao>",
     RQ_STATUS, "12|1|N;13|2|N;14|3|S"},
    {"SCO", REQUISICOES("5"), RQ_CMD("aprovar_co_requisicao", "12", "id_resp_aprovacao", "2"),
     "<aprovar_co_requisicao><mensagem_rejeicao>Requisição em status que impede sua aprovação!</mensagem_rejeicao>"
     "</aprovar_co_requisicao>"},
    {"SCO", REQUISICOES("5"), RQ_CMD("reprovar_co_requisicao", "14", "id_resp_reprovacao", "2"),
     "<reprovar_co_requisicao><ok>S</ok></reprovar_co_requisicao>", RQ_STATUS, "12|1|N;13|2|N;14|4|N"},
    {"SCO", REQUISICOES("1"), RQ_CMD("reprovar_co_requisicao", "14", "id_resp_reprovacao", "2"),
     "<reprovar_co_requisicao><mensagem_rejeicao>Existem itens desta Requisição em cotação! Operação não permitida."
     "</mensagem_rejeicao></reprovar_co_requisicao>",
     RQ_STATUS, "12|1|N;13|2|N;14|3|S"},
    {"SCO", REQUISICOES("5"), RQ_CMD("devolver_co_requisicao", "13", "id_resp_devolucao", "2"),
     "<devolver_co_requisicao><ok>S</ok></devolver_co_requisicao>", RQ_STATUS, "12|1|N;13|1|N;14|3|S"},
    {"SCO", REQUISICOES("5"), RQ_CMD("devolver_co_requisicao", "12", "id_resp_devolucao", "2"),
     "<devolver_co_requisicao><mensagem_rejeicao>Requisição em status que impede esta operação!</mensagem_rejeicao>"
     "</devolver_co_requisicao>"},
    {"SCO", REQUISICOES("5"),
     "<cancelar_co_requisicao_item><id_requisicao>14</id_requisicao><id_requisicao_item>1</id_requisicao_item></cancelar_co_requisicao_item>",
     "<cancelar_co_requisicao_item><ok>S</ok></cancelar_co_requisicao_item>",
     "SELECT ID_Requisicao, ID_Requisicao_Item, ID_Status_Requisicao_Item FROM CO_Requisicao_Item ORDER BY 1, 2", "12|1|1;14|1|2;14|2|2"},
    {"SCO", REQUISICOES("5"),
     "<cancelar_co_requisicao_item><id_requisicao>14</id_requisicao><id_requisicao_item>2</id_requisicao_item></cancelar_co_requisicao_item>",
     "<cancelar_co_requisicao_item><mensagem_rejeicao>Somente itens ativos podem ser cancelados!</mensagem_rejeicao>"
     "</cancelar_co_requisicao_item>"},
    {"SCO", REQUISICOES("5"),
     "<cancelar_co_requisicao_item><id_requisicao>12</id_requisicao><id_requisicao_item>1</id_requisicao_item></cancelar_co_requisicao_item>",
     "<cancelar_co_requisicao_item><mensagem_rejeicao>Somente itens de Requisições aprovadas podem ser cancelados!</mensagem_rejeicao>"
     "</cancelar_co_requisicao_item>"},
    // ---- Purchase order approval: finalise (status 1 with items), approve (its approver, status
    // 2), reject (status 2, or 3 with nothing received; pending items rejected with it).
#define APC_FIXTURE                                                                                                        \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra, ID_Resp_Incl_Pedido_Compra,"  \
    " ID_Responsavel_Aquisicao) VALUES (12, 1, 1, 1, 5, 2), (13, 1, 1, 2, 5, 2), (14, 1, 1, 1, 5, 2), (15, 1, 11, 2, 5, 2),"         \
    " (16, 1, 1, 3, 5, 2);"                                                                                                   \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item, Qtde_Recebida_Pedido) VALUES"      \
    " (12, 1, 1, 0), (13, 1, 1, 0), (13, 2, 2, 0), (15, 1, 1, 0), (16, 1, 1, 1);"
#define APC_APROVAR(pedido, aprovador)                                                                                     \
    "<aprovar_co_pedido><id_pedido_compra>" pedido "</id_pedido_compra><id_responsavel_aquisicao>" aprovador                 \
    "</id_responsavel_aquisicao></aprovar_co_pedido>"
    {"SCO", APC_FIXTURE, PC_CMD("finalizar_co_pedido", "12"), "",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 12", "2"},
    {"SCO", APC_FIXTURE, PC_CMD("finalizar_co_pedido", "14"),
     "<finalizar_co_pedido><mensagem>Pedido de Compra sem itens não pode ser finalizado!</mensagem></finalizar_co_pedido>",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 14", "1"},
    {"SCO", APC_FIXTURE, PC_CMD("finalizar_co_pedido", "13"),
     "<finalizar_co_pedido><mensagem>Somente Pedidos de Compra Não Finalizados podem ser finalizados!</mensagem></finalizar_co_pedido>"},
    {"SCO", APC_FIXTURE, APC_APROVAR("13", "2"), "<aprovar_co_pedido><ok>S</ok></aprovar_co_pedido>",
     "SELECT ID_Status_Pedido_Compra, CASE WHEN Data_Aprovacao_Aquisicao IS NULL THEN 'N' ELSE 'S' END FROM CO_Pedido"
     " WHERE ID_Pedido_Compra = 13", "3|S"},
    {"SCO", APC_FIXTURE, APC_APROVAR("13", "5"),
     "<aprovar_co_pedido><mensagem_rejeicao>Somente o Responsável pela Aquisição pode aprovar este Pedido de Compra!"
     "</mensagem_rejeicao></aprovar_co_pedido>",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 13", "2"},
    {"SCO", APC_FIXTURE, APC_APROVAR("12", "2"),
     "<aprovar_co_pedido><mensagem_rejeicao>Somente Pedidos de Compra Aguardando Aprovação podem ser aprovados!"
     "</mensagem_rejeicao></aprovar_co_pedido>"},
    {"SCO", APC_FIXTURE, PC_CMD("reprovar_co_pedido", "13"), "<reprovar_co_pedido><ok>S</ok></reprovar_co_pedido>",
     "SELECT P.ID_Status_Pedido_Compra, I.ID_CO_Status_Pedido_Item FROM CO_Pedido P, CO_Pedido_Item I"
     " WHERE I.ID_Pedido_Compra = P.ID_Pedido_Compra AND P.ID_Pedido_Compra = 13 ORDER BY I.ID_Pedido_Compra_Item", "4|3;4|2"},
    {"SCO", APC_FIXTURE, PC_CMD("reprovar_co_pedido", "15"),
     "<reprovar_co_pedido><mensagem_rejeicao>Tipo de Pedido de Compra não permite Reprovação</mensagem_rejeicao></reprovar_co_pedido>"},
    {"SCO", APC_FIXTURE, PC_CMD("reprovar_co_pedido", "16"),
     "<reprovar_co_pedido><mensagem_rejeicao>Pedido de Compra em status que não permite a reprovação!</mensagem_rejeicao>"
     "</reprovar_co_pedido>",
     "SELECT ID_Status_Pedido_Compra FROM CO_Pedido WHERE ID_Pedido_Compra = 16", "3"},
    // ---- Purchase order items: liquidate (approved order, pending item with something received;
    // the order liquidated once nothing is pending), cancel (nothing received; the order cancelled
    // when nothing was liquidated, else liquidated) and reopen a liquidated item.
#define PCI_FIXTURE                                                                                                        \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Status_Pedido_Compra) VALUES"                  \
    " (20, 1, 1, 3), (21, 1, 6, 5), (22, 1, 1, 3), (23, 1, 9, 3), (24, 1, 1, 3);"                                           \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_CO_Status_Pedido_Item, Qtde_Recebida_Pedido) VALUES"      \
    " (20, 1, 1, 2), (20, 2, 1, 0), (20, 3, 2, 5), (21, 1, 2, 3), (22, 1, 1, 2), (22, 2, 4, 0), (23, 1, 1, 0), (23, 2, 3, 0),"     \
    " (24, 1, 1, NULL), (24, 2, 2, 1);"
#define PCI_CMD(comando, pedido, item)                                                                                     \
    "<" comando "><id_pedido_compra>" pedido "</id_pedido_compra><id_pedido_compra_item>" item "</id_pedido_compra_item></" comando ">"
#define PCI_ESTADO(pedido)                                                                                                 \
    "SELECT P.ID_Status_Pedido_Compra, I.ID_CO_Status_Pedido_Item FROM CO_Pedido P, CO_Pedido_Item I"                         \
    " WHERE I.ID_Pedido_Compra = P.ID_Pedido_Compra AND P.ID_Pedido_Compra = " pedido " ORDER BY I.ID_Pedido_Compra_Item"
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "20", "1"), "<liquidar_item_co_pedido><ok>S</ok></liquidar_item_co_pedido>",
     PCI_ESTADO("20"), "3|2;3|1;3|2"},
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "22", "1"), "<liquidar_item_co_pedido><ok>S</ok></liquidar_item_co_pedido>",
     PCI_ESTADO("22"), "5|2;5|4"},
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "20", "2"),
     "<liquidar_item_co_pedido><mensagem_rejeicao>Somente podem ser liquidados itens de pedidos que possuem quantidade recebida!"
     "</mensagem_rejeicao></liquidar_item_co_pedido>",
     PCI_ESTADO("20"), "3|1;3|1;3|2"},
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "20", "3"),
     "<liquidar_item_co_pedido><mensagem_rejeicao>Status do Item não permite a sua liquidação</mensagem_rejeicao></liquidar_item_co_pedido>"},
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "21", "1"),
     "<liquidar_item_co_pedido><mensagem_rejeicao>Somente itens de Pedidos de Compra Aprovados podem ser liquidados ou cancelados!"
     "</mensagem_rejeicao></liquidar_item_co_pedido>"},
    {"SCO", PCI_FIXTURE, PCI_CMD("liquidar_item_co_pedido", "20", "9"),
     "<liquidar_item_co_pedido><mensagem_rejeicao>Item 9 do Pedido de Compra 20 não encontrado.</mensagem_rejeicao></liquidar_item_co_pedido>"},
    {"SCO", PCI_FIXTURE, PCI_CMD("cancelar_item_co_pedido", "20", "2"), "<cancelar_item_co_pedido><ok>S</ok></cancelar_item_co_pedido>",
     PCI_ESTADO("20"), "3|1;3|4;3|2"},
    {"SCO", PCI_FIXTURE, PCI_CMD("cancelar_item_co_pedido", "23", "1"), "<cancelar_item_co_pedido><ok>S</ok></cancelar_item_co_pedido>",
     PCI_ESTADO("23"), "6|4;6|3"},
    {"SCO", PCI_FIXTURE, PCI_CMD("cancelar_item_co_pedido", "24", "1"), "<cancelar_item_co_pedido><ok>S</ok></cancelar_item_co_pedido>",
     PCI_ESTADO("24"), "5|4;5|2"},
    {"SCO", PCI_FIXTURE, PCI_CMD("cancelar_item_co_pedido", "20", "1"),
     "<cancelar_item_co_pedido><mensagem_rejeicao>Somente podem ser cancelados itens de pedidos que NÃO possuem quantidade recebida!"
     "</mensagem_rejeicao></cancelar_item_co_pedido>",
     PCI_ESTADO("20"), "3|1;3|1;3|2"},
    {"SCO", PCI_FIXTURE, PCI_CMD("cancelar_item_co_pedido", "22", "2"),
     "<cancelar_item_co_pedido><mensagem_rejeicao>Status do Item impede o seu cancelamento</mensagem_rejeicao></cancelar_item_co_pedido>"},
    {"SCO", PCI_FIXTURE, PCI_CMD("alterar_co_pedido_item_liquidado", "21", "1"),
     "<alterar_co_pedido_item_liquidado><ok>S</ok></alterar_co_pedido_item_liquidado>", PCI_ESTADO("21"), "3|1"},
    {"SCO", PCI_FIXTURE, PCI_CMD("alterar_co_pedido_item_liquidado", "20", "3"),
     "<alterar_co_pedido_item_liquidado><ok>S</ok></alterar_co_pedido_item_liquidado>", PCI_ESTADO("20"), "3|1;3|1;3|1"},
    {"SCO", PCI_FIXTURE, PCI_CMD("alterar_co_pedido_item_liquidado", "20", "1"),
     "<alterar_co_pedido_item_liquidado><mensagem_rejeicao>O Item do Pedido de Compra não está liquidado!</mensagem_rejeicao>"
     "</alterar_co_pedido_item_liquidado>"},
#define CQ_FIXTURE(status, extra)                                                                                          \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Terceiro_Empresa_Atual) VALUES (1, 3001);"                                      \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (77, 1, 'BETA'), (78, 1, 'GAMA'), (79, 1, 'DELTA');" \
    "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto, Codigo_Unidade) VALUES (8, 1, 'PARAFUSO', 'UN');"       \
    "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao) VALUES"  \
    " (7, 1, 5, 2, " status "), (8, 1, 5, 2, 1), (9, 1, 5, 2, 1);"                                                           \
    "INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item,"               \
    " Quantidade_Cotacao_Item, ID_Status_Cotacao_Item) VALUES (7, 1, 1, 8, NULL, 10, 1), (7, 2, 1, NULL, 'LUVA', 2, 1),"        \
    " (7, 3, 1, NULL, 'BOTA', 1, 2), (8, 1, 1, 8, NULL, 1, 2), (9, 1, 1, 8, NULL, 1, 1);"                                     \
    "INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Preco_Unitario_Cotacao,"     \
    " Aliquota_IPI_Cotacao, Aliquota_ICMS_Cotacao, Reducao_ICMS_Cotacao, ID_Condicao_Pagamento, Prazo_de_Entrega,"           \
    " Cotacao_Item_Aprovado) VALUES (7, 1, 77, 1, 1.50, 5, 18, 0, 2, '2025-04-01 00:00:00', 'N'),"                            \
    " (7, 2, 77, 1, 30.00, 0, 12, 0, 2, '2025-04-02 00:00:00', 'N'), (7, 1, 78, 1, 1.40, 0, 18, 0, 3, NULL, 'N'),"           \
    " (7, 2, 78, 1, NULL, NULL, NULL, NULL, 3, NULL, 'N'), (9, 1, 77, 1, 0, 0, 0, 0, 2, NULL, 'N');"                        \
    "INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Centro_Custo) VALUES"                 \
    " (40, 1, 1, 301), (41, 1, 1, 302);"                                                                                     \
    "INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item)"         \
    " VALUES (1, 7, 1, 41, 1), (1, 7, 1, 40, 1);" extra
#define CQ_APROVAR(item, terceiro, usuario)                                                                                 \
    "<aprovar_co_cotacao><id_cotacao>7</id_cotacao>" item "<id_terceiro>" terceiro "</id_terceiro><id_empresa>1</id_empresa>" \
    "<id_resp_aprovacao>" usuario "</id_resp_aprovacao></aprovar_co_cotacao>"
#define CQ_STATUS "SELECT ID_Status_Cotacao, CASE WHEN Data_Aprovacao_Cotacao IS NULL THEN 'N' ELSE 'S' END FROM CO_Cotacao WHERE ID_Cotacao = 7"
#define CQ_APROVADOS                                                                                                        \
    "SELECT C.ID_Status_Cotacao, CASE WHEN C.Data_Aprovacao_Cotacao IS NULL THEN 'N' ELSE 'S' END, T.ID_Cotacao_Item, T.ID_Terceiro," \
    " CASE WHEN T.Data_Aprovacao_Item IS NULL THEN 'N' ELSE 'S' END FROM CO_Cotacao C LEFT JOIN CO_Cotacao_Item_Terceiro T"      \
    " ON T.ID_Cotacao = C.ID_Cotacao AND T.Cotacao_Item_Aprovado = 'S' WHERE C.ID_Cotacao = 7 ORDER BY 3, 4"
#define CQ_APROVADO_78 " UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'S' WHERE ID_Cotacao = 7 AND ID_Cotacao_Item = 1 AND ID_Terceiro = 78;"
#define CQ_APROVADO_77 " UPDATE CO_Cotacao_Item_Terceiro SET Cotacao_Item_Aprovado = 'S' WHERE ID_Cotacao = 7 AND ID_Terceiro = 77;"
    {"SCO", CQ_FIXTURE("1", ""), "<finalizar_co_cotacao><id_cotacao>7</id_cotacao></finalizar_co_cotacao>",
     "<finalizar_co_cotacao><ok>S</ok></finalizar_co_cotacao>", CQ_STATUS, "2|N"},
    {"SCO", CQ_FIXTURE("1", ""), "<finalizar_co_cotacao><id_cotacao>8</id_cotacao></finalizar_co_cotacao>",
     "<finalizar_co_cotacao><mensagem_rejeicao>Impossível finalizar cotação! Não existem Itens Ativos!</mensagem_rejeicao></finalizar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("1", ""), "<finalizar_co_cotacao><id_cotacao>9</id_cotacao></finalizar_co_cotacao>",
     "<finalizar_co_cotacao><mensagem_rejeicao>Impossível finalizar cotação! Existe itens que não foram cotados por nenhum fornecedor!"
     "</mensagem_rejeicao></finalizar_co_cotacao>",
     "SELECT ID_Status_Cotacao FROM CO_Cotacao WHERE ID_Cotacao = 9", "1"},
    {"SCO", CQ_FIXTURE("2", ""), "<finalizar_co_cotacao><id_cotacao>7</id_cotacao></finalizar_co_cotacao>",
     "<finalizar_co_cotacao><mensagem_rejeicao>Cotação em status que impede sua finalização!</mensagem_rejeicao></finalizar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("2", ""), CQ_APROVAR("", "77", "2"),
     "<aprovar_co_cotacao><cotacao_finalizada>S</cotacao_finalizada></aprovar_co_cotacao>",
     CQ_APROVADOS, "3|S|1|77|S;3|S|2|77|S"},
    {"SCO", CQ_FIXTURE("2", ""), CQ_APROVAR("", "78", "2"),
     "<aprovar_co_cotacao><item_sem_preco_unitario>S</item_sem_preco_unitario></aprovar_co_cotacao>", CQ_APROVADOS, "2|N|~|~|N"},
    {"SCO", CQ_FIXTURE("2", CQ_APROVADO_78), CQ_APROVAR("", "77", "2"),
     "<aprovar_co_cotacao><item_ja_aprovado>S</item_ja_aprovado></aprovar_co_cotacao>", CQ_APROVADOS, "2|N|1|78|N"},
    {"SCO", CQ_FIXTURE("2", ""), CQ_APROVAR("", "77", "5"),
     "<aprovar_co_cotacao><mensagem_rejeicao>Somente o responsável pela aprovação pode aprovar, reprovar ou renegociar a Cotação!"
     "</mensagem_rejeicao></aprovar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("1", ""), CQ_APROVAR("", "77", "2"),
     "<aprovar_co_cotacao><mensagem_rejeicao>Cotação em status que impede sua aprovação!</mensagem_rejeicao></aprovar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("2", ""), CQ_APROVAR("<id_cotacao_item>1</id_cotacao_item>", "78", "2"),
     "<aprovar_co_cotacao><cotacao_finalizada>N</cotacao_finalizada></aprovar_co_cotacao>", CQ_APROVADOS, "2|N|1|78|S"},
    {"SCO", CQ_FIXTURE("2", CQ_APROVADO_78), CQ_APROVAR("<id_cotacao_item>2</id_cotacao_item>", "77", "2"),
     "<aprovar_co_cotacao><cotacao_finalizada>S</cotacao_finalizada></aprovar_co_cotacao>", CQ_APROVADOS, "3|S|1|78|N;3|S|2|77|S"},
    {"SCO", CQ_FIXTURE("2", CQ_APROVADO_78), CQ_APROVAR("<id_cotacao_item>1</id_cotacao_item>", "77", "2"),
     "<aprovar_co_cotacao><item_ja_aprovado>S</item_ja_aprovado></aprovar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("2", ""), CQ_APROVAR("<id_cotacao_item>3</id_cotacao_item>", "77", "2"),
     "<aprovar_co_cotacao><mensagem_rejeicao>Impossível aprovar um item cancelado!</mensagem_rejeicao></aprovar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("3", CQ_APROVADO_77),
     "<reprovar_co_cotacao><id_cotacao>7</id_cotacao><id_resp_reprovacao>2</id_resp_reprovacao></reprovar_co_cotacao>",
     "<reprovar_co_cotacao><ok>S</ok></reprovar_co_cotacao>", CQ_APROVADOS, "5|N|~|~|N"},
    {"SCO", CQ_FIXTURE("1", ""),
     "<reprovar_co_cotacao><id_cotacao>7</id_cotacao><id_resp_reprovacao>2</id_resp_reprovacao></reprovar_co_cotacao>",
     "<reprovar_co_cotacao><mensagem_rejeicao>Cotação em status que impede esta operação!</mensagem_rejeicao></reprovar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("2", CQ_APROVADO_78), "<renegociar_co_cotacao><id_cotacao>7</id_cotacao></renegociar_co_cotacao>",
     "<renegociar_co_cotacao><ok>S</ok></renegociar_co_cotacao>", CQ_APROVADOS, "1|N|~|~|N"},
    {"SCO", CQ_FIXTURE("3", ""), "<renegociar_co_cotacao><id_cotacao>7</id_cotacao></renegociar_co_cotacao>",
     "<renegociar_co_cotacao><mensagem_rejeicao>Cotação em status que impede esta operação!</mensagem_rejeicao></renegociar_co_cotacao>"},
    {"SCO", CQ_FIXTURE("3", CQ_APROVADO_77),
     "<gerar_pedido_de_compra_material_improdutivo><id_cotacao>7</id_cotacao> <id_resp_incl_pedido_compra>5"
     "</id_resp_incl_pedido_compra></gerar_pedido_de_compra_material_improdutivo>",
     "<gerar_pedido_de_compra_material_improdutivo><insercao_efetuada>S</insercao_efetuada></gerar_pedido_de_compra_material_improdutivo>",
     "SELECT P.ID_CO_Tipo_Pedido, P.ID_Terceiro, P.ID_Terceiro_Entrega, P.ID_Resp_Incl_Pedido_Compra, P.ID_Responsavel_Aquisicao,"
     " P.ID_Condicao_Pagamento, P.ID_Status_Pedido_Compra, I.ID_Pedido_Compra_Item, COALESCE(I.ID_Produto, 0),"
     " COALESCE(I.Descr_Compl_Item_PedCompra, '-'), COALESCE(I.Codigo_Unidade, '-'), CAST(I.Quantidade_Pedido AS INTEGER),"
     " CAST(I.Preco_Pedido * 100 AS INTEGER), CAST(I.Aliquota_ICMS_CO_Pedido AS INTEGER), I.ID_Cotacao_Item,"
     " COALESCE(I.ID_Centro_Custo, 0), I.ID_CO_Status_Pedido_Item, (SELECT ID_Status_Cotacao FROM CO_Cotacao WHERE ID_Cotacao = 7)"
     " FROM CO_Pedido P JOIN CO_Pedido_Item I ON I.ID_Pedido_Compra = P.ID_Pedido_Compra WHERE I.ID_Cotacao = 7 ORDER BY 1",
     "5|77|3001|5|2|2|1|1|8|-|UN|10|150|18|1|301|1|4;6|77|3001|5|2|2|1|1|0|LUVA|-|2|3000|12|2|0|1|4"},
    {"SCO", CQ_FIXTURE("3", CQ_APROVADO_77),
     "<gerar_pedido_de_compra_material_improdutivo><id_cotacao>7</id_cotacao> <id_resp_incl_pedido_compra>2"
     "</id_resp_incl_pedido_compra></gerar_pedido_de_compra_material_improdutivo>",
     "<gerar_pedido_de_compra_material_improdutivo><mensagem_rejeicao>O Pedido de Compra é incluído em nome do responsável pela Cotação."
     "</mensagem_rejeicao></gerar_pedido_de_compra_material_improdutivo>",
     "SELECT COUNT(*) FROM CO_Pedido", "0"},
    {"SCO", CQ_FIXTURE("2", CQ_APROVADO_77),
     "<gerar_pedido_de_compra_material_improdutivo><id_cotacao>7</id_cotacao> <id_resp_incl_pedido_compra>5"
     "</id_resp_incl_pedido_compra></gerar_pedido_de_compra_material_improdutivo>",
     "<gerar_pedido_de_compra_material_improdutivo><mensagem_rejeicao>Cotação em status que impede a geração do Pedido de Compra!"
     "</mensagem_rejeicao></gerar_pedido_de_compra_material_improdutivo>"},
    {"SCO", CQ_FIXTURE("1", ""),
     "<inserir_cotacao_item_terceiro><id_cotacao>7</id_cotacao><id_terceiro>79</id_terceiro><id_empresa>1</id_empresa>"
     "</inserir_cotacao_item_terceiro>",
     "<inserir_cotacao_item_terceiro><ok>S</ok></inserir_cotacao_item_terceiro>",
     "SELECT ID_Cotacao_Item, ID_Empresa, Cotacao_Item_Aprovado FROM CO_Cotacao_Item_Terceiro WHERE ID_Terceiro = 79 ORDER BY 1",
     "1|1|N;2|1|N;3|1|N"},
    {"SCO", CQ_FIXTURE("1", ""),
     "<inserir_cotacao_item_terceiro><id_cotacao>7</id_cotacao><id_terceiro>77</id_terceiro><id_empresa>1</id_empresa>"
     "</inserir_cotacao_item_terceiro>",
     "<inserir_cotacao_item_terceiro><mensagem_rejeicao>Fornecedor já incluído nesta Cotação!</mensagem_rejeicao>"
     "</inserir_cotacao_item_terceiro>"},
    {"SCO", CQ_FIXTURE("1", ""),
     "<inserir_cotacao_item_terceiro><id_empresa>1</id_empresa><id_cotacao>7</id_cotacao><id_cotacao_item>3</id_cotacao_item>"
     "</inserir_cotacao_item_terceiro>",
     "<inserir_cotacao_item_terceiro><ok>S</ok></inserir_cotacao_item_terceiro>",
     "SELECT ID_Terceiro, Cotacao_Item_Aprovado FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao_Item = 3 ORDER BY 1", "77|N;78|N"},
    {"SCO", CQ_FIXTURE("1", ""),
     "<excluir_fornecedor_co_cotacao><id_cotacao>7</id_cotacao><id_terceiro>78</id_terceiro></excluir_fornecedor_co_cotacao>",
     "<excluir_fornecedor_co_cotacao><ok>S</ok></excluir_fornecedor_co_cotacao>",
     "SELECT DISTINCT ID_Terceiro FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = 7", "77"},
    {"SCO", CQ_FIXTURE("2", ""),
     "<excluir_fornecedor_co_cotacao><id_cotacao>7</id_cotacao><id_terceiro>78</id_terceiro></excluir_fornecedor_co_cotacao>",
     "<excluir_fornecedor_co_cotacao><mensagem_rejeicao>Cotação em status que impossibilita inclusão de novos itens!</mensagem_rejeicao>"
     "</excluir_fornecedor_co_cotacao>",
     "SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro WHERE ID_Terceiro = 78", "2"},
    // ---- Quotation items and requisition assignments. Quotation 7 (status given; creator 5,
    // approver 2): item 1 of 10 of product 8, item 2 a service, item 3 of 4 of product 8 and item 4
    // of product 8 cancelled, both suppliers' price rows on item 1, requisition 12/2 assigned to
    // item 1. Approved requisition 12: item 2 of product 8 needing 6, item 3 needing 10 with 8 in
    // quotation 8, item 4 a service; requisition 13 (waiting) item 1 of product 8.
#define CI_FIXTURE(status)                                                                                                  \
    "INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, ID_Resp_Inclusao, ID_Resp_Aprovacao_Cotacao, ID_Status_Cotacao) VALUES"  \
    " (7, 1, 5, 2, " status "), (8, 1, 5, 2, 1);"                                                                           \
    "INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item,"               \
    " Quantidade_Cotacao_Item, ID_Status_Cotacao_Item) VALUES (7, 1, 1, 8, NULL, 10, 1), (7, 2, 1, NULL, 'LUVA', 2, 1),"        \
    " (7, 3, 1, 8, NULL, 4, 1), (7, 4, 1, 8, NULL, 3, 2), (8, 1, 1, 8, NULL, 8, 1);"                                          \
    "INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Cotacao_Item_Aprovado) VALUES" \
    " (7, 1, 77, 1, 'N'), (7, 1, 78, 1, 'N'), (7, 2, 77, 1, 'N');"                                                         \
    "INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, ID_Status_Requisicao) VALUES (12, 1, 3), (13, 1, 2);"             \
    "INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Produto, Quantidade_Necessaria,"        \
    " Descricao_Requisicao_Item, ID_Status_Requisicao_Item) VALUES (12, 2, 1, 8, 6, NULL, 1), (12, 3, 1, 8, 10, NULL, 1),"    \
    " (12, 4, 1, NULL, 1, 'LUVA', 1), (12, 5, 1, 8, 6, NULL, 1), (13, 1, 1, 8, 6, NULL, 1);"                                   \
    "INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item,"          \
    " Qtde_Cotacao_Requisicao) VALUES (1, 7, 1, 12, 5, 1), (1, 8, 1, 12, 3, 8);"
#define CI_ATRIBUIR(item, requisicao, requisicaoItem, qtde)                                                                \
    "<inserir_co_cotacao_requisicao><id_empresa>1</id_empresa><id_cotacao>7</id_cotacao><id_cotacao_item>" item             \
    "</id_cotacao_item><id_requisicao>" requisicao "</id_requisicao><id_requisicao_item>" requisicaoItem                   \
    "</id_requisicao_item><qtde_cotacao_requisicao>" qtde "</qtde_cotacao_requisicao></inserir_co_cotacao_requisicao>"
#define CI_RECUSA(texto) "<inserir_co_cotacao_requisicao><mensagem_rejeicao>" texto "</mensagem_rejeicao></inserir_co_cotacao_requisicao>"
#define CI_ATRIBUIDAS                                                                                                       \
    "SELECT ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item, CAST(Qtde_Cotacao_Requisicao * 1000 AS INTEGER)"   \
    " FROM CO_Cotacao_Requisicao ORDER BY 1, 2, 3, 4"
    {"SCO", CI_FIXTURE("1"),
     "<excluir_cotacao_item_terceiro><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item><id_empresa>1</id_empresa>"
     "</excluir_cotacao_item_terceiro>",
     "<excluir_cotacao_item_terceiro><ok>S</ok></excluir_cotacao_item_terceiro>",
     "SELECT (SELECT COUNT(*) FROM CO_Cotacao_Item WHERE ID_Cotacao = 7), (SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro"
     " WHERE ID_Cotacao = 7), (SELECT COUNT(*) FROM CO_Cotacao_Requisicao WHERE ID_Cotacao = 7)", "3|1|0"},
    {"SCO", CI_FIXTURE("2"),
     "<excluir_cotacao_item_terceiro><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item><id_empresa>1</id_empresa>"
     "</excluir_cotacao_item_terceiro>",
     "<excluir_cotacao_item_terceiro><mensagem_rejeicao>Cotação em Status que não permite exclusão de itens</mensagem_rejeicao>"
     "</excluir_cotacao_item_terceiro>",
     "SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro WHERE ID_Cotacao = 7", "3"},
    {"SCO", CI_FIXTURE("1"), "<cancelar_co_cotacao_item><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item></cancelar_co_cotacao_item>",
     "<cancelar_co_cotacao_item><ok>S</ok></cancelar_co_cotacao_item>",
     "SELECT ID_Cotacao_Item, ID_Status_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = 7 ORDER BY 1", "1|2;2|1;3|1;4|2"},
    {"SCO", CI_FIXTURE("2"), "<cancelar_co_cotacao_item><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item></cancelar_co_cotacao_item>",
     "<cancelar_co_cotacao_item><mensagem_rejeicao>Cotação em status que não permite o cancelamento de itens</mensagem_rejeicao>"
     "</cancelar_co_cotacao_item>",
     "SELECT ID_Status_Cotacao_Item FROM CO_Cotacao_Item WHERE ID_Cotacao = 7 AND ID_Cotacao_Item = 1", "1"},
    {"SCO", CI_FIXTURE("1"), "<cancelar_co_cotacao_item><id_cotacao>7</id_cotacao><id_cotacao_item>4</id_cotacao_item></cancelar_co_cotacao_item>",
     "<cancelar_co_cotacao_item><mensagem_rejeicao>Impossível cancelar um item já cancelado</mensagem_rejeicao></cancelar_co_cotacao_item>"},
    // Assignments: within the item's quantity less its assignments (10 - 1 = 9 on item 1, 4 on
    // item 3) and the requisition item's needed quantity, whatever other quotations took.
    {"SCO", CI_FIXTURE("3"), CI_ATRIBUIR("1", "12", "2", "6"), "<inserir_co_cotacao_requisicao><ok>S</ok></inserir_co_cotacao_requisicao>",
     CI_ATRIBUIDAS, "7|1|12|2|6000;7|1|12|5|1000;8|1|12|3|8000"},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "3", "5"), "<inserir_co_cotacao_requisicao><ok>S</ok></inserir_co_cotacao_requisicao>",
     CI_ATRIBUIDAS, "7|1|12|3|5000;7|1|12|5|1000;8|1|12|3|8000"},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("3", "12", "3", "3,5"), "<inserir_co_cotacao_requisicao><ok>S</ok></inserir_co_cotacao_requisicao>",
     "SELECT CAST(Qtde_Cotacao_Requisicao * 1000 AS INTEGER) FROM CO_Cotacao_Requisicao WHERE ID_Cotacao_Item = 3", "3500"},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("3", "12", "3", "4,5"), CI_RECUSA("Impossível atribuir essa quantidade!"), CI_ATRIBUIDAS,
     "7|1|12|5|1000;8|1|12|3|8000"},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "3", "11"), CI_RECUSA("Impossível atribuir essa quantidade!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "2", "0"), CI_RECUSA("Impossível atribuir essa quantidade!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "2", "7"), CI_RECUSA("Impossível atribuir essa quantidade!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "2", "1.500"), CI_RECUSA("Valor inválido em \"qtde_cotacao_requisicao\": \"1.500\"."),
     CI_ATRIBUIDAS, "7|1|12|5|1000;8|1|12|3|8000"},
    {"SCO", CI_FIXTURE("4"), CI_ATRIBUIR("1", "12", "2", "6"), CI_RECUSA("Status da Cotação não permite alterações")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("4", "12", "2", "1"), CI_RECUSA("Impossível atribuir requisições a um item cancelado!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "13", "1", "1"), CI_RECUSA("Item de requisição não disponível para esta Cotação!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("2", "12", "4", "1"), CI_RECUSA("Item de requisição não disponível para esta Cotação!")},
    {"SCO", CI_FIXTURE("1"), CI_ATRIBUIR("1", "12", "5", "1"), CI_RECUSA("Item de requisição já atribuído a este item da Cotação!")},
    {"SCO", CI_FIXTURE("3"),
     "<excluir_co_cotacao_requisicao><id_empresa>1</id_empresa><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item>"
     "<id_requisicao>12</id_requisicao><id_requisicao_item>5</id_requisicao_item></excluir_co_cotacao_requisicao>",
     "<excluir_co_cotacao_requisicao><ok>S</ok></excluir_co_cotacao_requisicao>", CI_ATRIBUIDAS, "8|1|12|3|8000"},
    {"SCO", CI_FIXTURE("5"),
     "<excluir_co_cotacao_requisicao><id_empresa>1</id_empresa><id_cotacao>7</id_cotacao><id_cotacao_item>1</id_cotacao_item>"
     "<id_requisicao>12</id_requisicao><id_requisicao_item>5</id_requisicao_item></excluir_co_cotacao_requisicao>",
     "<excluir_co_cotacao_requisicao><mensagem_rejeicao>Status da Cotação não permite exclusões</mensagem_rejeicao>"
     "</excluir_co_cotacao_requisicao>",
     CI_ATRIBUIDAS, "7|1|12|5|1000;8|1|12|3|8000"},
    // A freight receipt of 300,00 for invoices whose freight costs are now 200,00 and 150,00.
    {"SCO",
     "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, Valor_Total_NF_Receb) VALUES (30, 1, 300.00);"
     "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, Custo_Frete_NF_Fat) VALUES (1, 101, 1, 200.00),"
     " (1, 102, 1, 150.00), (1, 103, 1, 999.00);"
     "INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento, ID_Serie, ID_Nota_Fiscal) VALUES (30, 1, 101), (30, 1, 102);",
     "<calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido><id_recebimento>30</id_recebimento>"
     "</calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido>",
     "<calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido><diferenca_custo_frete>-50,00</diferenca_custo_frete>"
     "</calcular_co_recebimento_diferenca_custo_frete_atual_e_recebido>"},
    // The purchase order search's tree: the rows grouped by order in their order, an item per
    // row; no row, an empty reply; anything but one select is refused.
#define ARVORE_PC                                                                                                          \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (500, 1, 'ACME');"                             \
    "INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Compra, Data_Aprovacao_Aquisicao)" \
    " VALUES (123, 1, 500, 3, '2024-03-05 14:20:00'), (124, 1, 500, 5, '2024-03-06 08:00:00');"                            \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, Quantidade_Pedido, Preco_Pedido,"               \
    " Descr_Compl_Item_PedCompra) VALUES (123, 1, 1234.5, 5, NULL), (123, 2, 10, 2.25, 'CORTE & DOBRA'), (124, 1, 3, 1, NULL);"
#define ARVORE_PC_SQL(onde)                                                                                                \
    "<retornar_arvore_pedidos_itens><sentenca_sql>Select A.ID_Pedido_Compra, A.Data_Aprovacao_Aquisicao, B.Razao_Social,"  \
    " C.ID_Pedido_Compra_Item, C.Quantidade_Pedido, C.Preco_Pedido, C.Descr_Compl_Item_PedCompra"                         \
    " From CO_Pedido A, PG_Terceiro B, CO_Pedido_Item C Where B.ID_Terceiro = A.ID_Terceiro"                               \
    " and C.ID_Pedido_Compra = A.ID_Pedido_Compra" onde " Order By A.ID_Pedido_Compra, C.ID_Pedido_Compra_Item"           \
    "</sentenca_sql></retornar_arvore_pedidos_itens>"
    {"SCO", ARVORE_PC, ARVORE_PC_SQL(""),
     "<retornar_arvore_pedidos_itens><pedido><id_pedido_compra>123</id_pedido_compra>"
     "<data_aprovacao_aquisicao>05/03/2024 14:20:00</data_aprovacao_aquisicao><razao_social>ACME</razao_social>"
     "<item><id_pedido_compra_item>1</id_pedido_compra_item><id_pedido_compra>123</id_pedido_compra>"
     "<quantidade_pedido>1234,5</quantidade_pedido><preco_pedido>5</preco_pedido>"
     "<descr_compl_item_pedcompra></descr_compl_item_pedcompra><descricao_produto></descricao_produto>"
     "<codigo_unidade></codigo_unidade></item><item><id_pedido_compra_item>2</id_pedido_compra_item>"
     "<id_pedido_compra>123</id_pedido_compra><quantidade_pedido>10</quantidade_pedido><preco_pedido>2,25</preco_pedido>"
     "<descr_compl_item_pedcompra>CORTE &amp; DOBRA</descr_compl_item_pedcompra><descricao_produto></descricao_produto>"
     "<codigo_unidade></codigo_unidade></item></pedido><pedido><id_pedido_compra>124</id_pedido_compra>"
     "<data_aprovacao_aquisicao>06/03/2024 08:00:00</data_aprovacao_aquisicao><razao_social>ACME</razao_social>"
     "<item><id_pedido_compra_item>1</id_pedido_compra_item><id_pedido_compra>124</id_pedido_compra>"
     "<quantidade_pedido>3</quantidade_pedido><preco_pedido>1</preco_pedido>"
     "<descr_compl_item_pedcompra></descr_compl_item_pedcompra><descricao_produto></descricao_produto>"
     "<codigo_unidade></codigo_unidade></item></pedido></retornar_arvore_pedidos_itens>"},
    {"SCO", ARVORE_PC, ARVORE_PC_SQL(" and A.ID_Pedido_Compra = 999"), ""},
    {"SCO", ARVORE_PC,
     "<retornar_arvore_pedidos_itens><sentenca_sql>Select ID_Pedido_Compra From CO_Pedido; Delete From CO_Pedido"
     "</sentenca_sql></retornar_arvore_pedidos_itens>",
     "<retornar_arvore_pedidos_itens><mensagem_rejeicao>Seleção de pedidos de compra recusada: …</mensagem_rejeicao>"
     "</retornar_arvore_pedidos_itens>",
     "SELECT COUNT(*) FROM CO_Pedido", "2"},
    // The supplier invoices awaiting receipt: the lots grouped by invoice in row order, a lot per
    // item; no row, an empty reply; anything but one select is refused.
#define NF_INICIAL                                                                                                         \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (3903, 1, 'Usina Norte');"                    \
    "INSERT INTO CE_Produto (ID_Produto, Descricao_Produto) VALUES (3902, 'BOBINA');"                                     \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Quantidade_Lote, ID_Fornecedor,"   \
    " Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento) VALUES"                                 \
    " (1, 'A', 4001, 3902, 'BOBINA 1,50', 12.5, 3903, '1', 9101, '2024-01-08 00:00:00'),"                                  \
    " (1, 'A', 4002, 3902, 'BOBINA 2,00', NULL, 3903, '1', 9101, '2024-01-08 00:00:00'),"                                  \
    " (1, 'B', 17, 3902, 'CHAPA', 3, 3903, NULL, 9102, '2024-01-09 10:00:00');"
#define NF_INICIAL_SQL(onde)                                                                                               \
    "<retornar_nf_recebimento_inicial><sentenca_sql>Select A.*, RTrim(A.Serie_Lote) + Right('00000' + Cast(A.ID_Lote as"  \
    " VarChar(10)), 6) as Numero_de_Lote From CE_Lote A Where A.ID_Fornecedor = 3903" onde                                 \
    " Order By A.Data_Emissao_NF_Recebimento, A.Serie_NF_Recebimento, A.Nota_Fiscal_Recebimento, A.ID_Lote"               \
    "</sentenca_sql></retornar_nf_recebimento_inicial>"
    {"SCO", NF_INICIAL, NF_INICIAL_SQL(""),
     "<retornar_nf_recebimento_inicial><nota_fiscal><data_emissao_nf_recebimento>08/01/2024</data_emissao_nf_recebimento>"
     "<serie_nf_recebimento>1</serie_nf_recebimento><nota_fiscal_recebimento>9101</nota_fiscal_recebimento>"
     "<item><quantidade_lote>12,5</quantidade_lote><numero_de_lote>A004001</numero_de_lote><descricao_lote>BOBINA 1,50</descricao_lote>"
     "</item><item><quantidade_lote></quantidade_lote><numero_de_lote>A004002</numero_de_lote><descricao_lote>BOBINA 2,00"
     "</descricao_lote></item></nota_fiscal><nota_fiscal><data_emissao_nf_recebimento>09/01/2024 10:00:00"
     "</data_emissao_nf_recebimento><serie_nf_recebimento></serie_nf_recebimento><nota_fiscal_recebimento>9102"
     "</nota_fiscal_recebimento><item><quantidade_lote>3</quantidade_lote><numero_de_lote>B000017</numero_de_lote>"
     "<descricao_lote>CHAPA</descricao_lote></item></nota_fiscal></retornar_nf_recebimento_inicial>"},
    {"SCO", NF_INICIAL, NF_INICIAL_SQL(" and A.ID_Lote = 999"), ""},
    {"SCO", NF_INICIAL,
     "<retornar_nf_recebimento_inicial><sentenca_sql>Select ID_Lote From CE_Lote; Delete From CE_Lote"
     "</sentenca_sql></retornar_nf_recebimento_inicial>",
     "<retornar_nf_recebimento_inicial><mensagem_rejeicao>Seleção de notas fiscais recusada: …</mensagem_rejeicao>"
     "</retornar_nf_recebimento_inicial>",
     "SELECT COUNT(*) FROM CE_Lote", "3"},
    // A pending requisition item becomes quotation 7's item 5 (assigned, one price row per
    // supplier): within what it still needs (12/3: 10 less the 8 of live quotation 8, all 10 once
    // quotation 8 is reproved), of the kind of the quotation's active items (products).
#define CI_INCLUIR(requisicao, requisicaoItem, qtde)                                                                        \
    "<inserir_co_cotacao_item><id_cotacao>7</id_cotacao><id_empresa>1</id_empresa><id_produto>8</id_produto>"                 \
    "<quantidade_cotacao_item>" qtde "</quantidade_cotacao_item><id_requisicao>" requisicao "</id_requisicao>"               \
    "<id_requisicao_item>" requisicaoItem "</id_requisicao_item></inserir_co_cotacao_item>"
#define CI_INCLUIDO                                                                                                         \
    "SELECT I.ID_Cotacao_Item, I.ID_Produto, CAST(I.Quantidade_Cotacao_Item * 1000 AS INTEGER), I.ID_Status_Cotacao_Item,"    \
    " (SELECT COUNT(*) FROM CO_Cotacao_Item_Terceiro T WHERE T.ID_Cotacao = 7 AND T.ID_Cotacao_Item = I.ID_Cotacao_Item),"   \
    " (SELECT CAST(Q.Qtde_Cotacao_Requisicao * 1000 AS INTEGER) FROM CO_Cotacao_Requisicao Q WHERE Q.ID_Cotacao = 7"         \
    " AND Q.ID_Cotacao_Item = I.ID_Cotacao_Item) FROM CO_Cotacao_Item I WHERE I.ID_Cotacao = 7 AND I.ID_Cotacao_Item > 4"
#define CI_INCLUSAO_RECUSA(texto) "<inserir_co_cotacao_item><mensagem_rejeicao>" texto "</mensagem_rejeicao></inserir_co_cotacao_item>"
    {"SCO", CI_FIXTURE("1"), CI_INCLUIR("12", "2", "6"), "<inserir_co_cotacao_item><ok>S</ok></inserir_co_cotacao_item>", CI_INCLUIDO,
     "5|8|6000|1|2|6000"},
    {"SCO", CI_FIXTURE("1"), CI_INCLUIR("12", "3", "2,5"), CI_INCLUSAO_RECUSA("Impossível atribuir essa quantidade!"), CI_INCLUIDO, ""},
    {"SCO", CI_FIXTURE("1") "UPDATE CO_Cotacao SET ID_Status_Cotacao = 5 WHERE ID_Cotacao = 8;", CI_INCLUIR("12", "3", "10"),
     "<inserir_co_cotacao_item><ok>S</ok></inserir_co_cotacao_item>", CI_INCLUIDO, "5|8|10000|1|2|10000"},
    {"SCO", CI_FIXTURE("2"), CI_INCLUIR("12", "2", "6"),
     CI_INCLUSAO_RECUSA("Cotação em Status que impede a inclusão de novos itens de Requisição!"), CI_INCLUIDO, ""},
    {"SCO", CI_FIXTURE("1"), CI_INCLUIR("12", "4", "1"),
     CI_INCLUSAO_RECUSA("A Cotação possui itens de produto: inclua somente itens com produto!"), CI_INCLUIDO, ""},
    {"SCO", CI_FIXTURE("1"), CI_INCLUIR("13", "1", "1"), CI_INCLUSAO_RECUSA("Item de requisição não disponível para esta Cotação!")},
    {"SCO", CI_FIXTURE("1"), CI_INCLUIR("12", "2", "1.500"),
     CI_INCLUSAO_RECUSA("Valor inválido em \"quantidade_cotacao_item\": \"1.500\"."), CI_INCLUIDO, ""},
    {"SCO",
     "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado, ID_Municipio) VALUES (3003, 1, 'USINA', 55, 35, 3548708);"
     "INSERT INTO PG_Caminhao (ID_Caminhao, ID_Transportadora, ID_Tipo_Caminhao) VALUES (1, 4, 2);"
     "INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao) VALUES (20, 1);"
     "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Identificador_CFOP, Tipo_Entrada_Saida, ID_Tipo_Operacao_Transporte) VALUES (1, 31, '101', 'E', 2);"
     "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_SubGrupo_Produto) VALUES (7, 1);"
     "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (2702, 7);"
     "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, ID_Transportadora, ID_PT_Entrada_Saida, Peso_Total_Receb) VALUES (40, 1, 3003, 4, 20, 12.500);"
     "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto) VALUES (40, 1, 1, 31, 2702);"
     "INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto, ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada, Custo_Total_por_Viagem) VALUES (4, 1, 2, 1, 55, 35, 3548708, 2, 40.00, 0);",
     "<calcular_co_recebimento_custo_frete><id_recebimento>40</id_recebimento><id_empresa>1</id_empresa></calcular_co_recebimento_custo_frete>",
     "<calcular_co_recebimento_custo_frete><calcular_co_recebimento_custo_frete>500,00</calcular_co_recebimento_custo_frete></calcular_co_recebimento_custo_frete>"},
    // A receipt being entered takes the company of its saved line: the receipt's own company or
    // its partner 51; another company, or a receipt no longer being entered, is refused.
#define AER_FIXTURE(status)                                                                                               \
    "INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (51, 'Parceira'), (52, 'Outra');"                     \
    "INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51) VALUES (1, 51);"                                                   \
    "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Status_Recebimento) VALUES (12, 1, " status "), (13, 52, 1);"
#define AER_CMD(empresa, recebimento)                                                                                      \
    "<atualizar_empresa_recebimento><id_empresa>" empresa "</id_empresa><id_recebimento>" recebimento "</id_recebimento>"    \
    "</atualizar_empresa_recebimento>"
#define AER_RECUSA(texto) "<atualizar_empresa_recebimento><mensagem_rejeicao>" texto "</mensagem_rejeicao></atualizar_empresa_recebimento>"
#define AER_EMPRESAS "SELECT ID_Recebimento, ID_Empresa FROM CO_Recebimento WHERE ID_Recebimento IN (12, 13) ORDER BY ID_Recebimento"
    {"SCO", AER_FIXTURE("1"), AER_CMD("51", "12"), "<atualizar_empresa_recebimento><ok>S</ok></atualizar_empresa_recebimento>", AER_EMPRESAS,
     "12|51;13|52"},
    {"SCO", AER_FIXTURE("1"), AER_CMD("1", "12"), "<atualizar_empresa_recebimento><ok>S</ok></atualizar_empresa_recebimento>", AER_EMPRESAS,
     "12|1;13|52"},
    {"SCO", AER_FIXTURE("2"), AER_CMD("51", "12"), AER_RECUSA("Recebimento em status que impede a alteração de seus itens!"), AER_EMPRESAS,
     "12|1;13|52"},
    {"SCO", AER_FIXTURE("1"), AER_CMD("52", "12"), AER_RECUSA("A empresa 52 não é a empresa desta sessão."), AER_EMPRESAS, "12|1;13|52"},
    {"SCO", AER_FIXTURE("1"), AER_CMD("1", "99"), AER_RECUSA("Recebimento 99 não encontrado nesta empresa.")},
    {"SCO", AER_FIXTURE("1"), AER_CMD("x", "12"), AER_RECUSA("Valor inválido em \"id_empresa\": \"x\".")},
    // A new line of an order item bought for a production destination takes the pending lengths
    // of the sales delivery the destination serves (not another delivery's); a line of an item
    // without destination, or without order, takes none; a line that keeps lengths takes only
    // the missing ones; outside status 1, or for a line of another item, nothing changes.
#define CRI_FIXTURE(status)                                                                                                   \
    "INSERT INTO PG_Empresa (ID_Empresa, Nome_Fantasia_Empresa) VALUES (51, 'Parceira');"                                       \
    "INSERT INTO PG_Parametro (ID_Empresa, ID_Empresa_51) VALUES (1, 51);"                                                     \
    "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Status_Recebimento) VALUES (12, 51, " status ");"               \
    "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Pedido_Compra, ID_Pedido_Compra_Item) " \
    "VALUES (12, 1, 51, 700, 1), (12, 2, 51, 700, 2), (12, 3, 51, NULL, NULL);"                                                \
    "INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Ordem_Producao, ID_Ordem_Producao_Processo, "      \
    "ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino) VALUES (700, 1, 900, 1, 1, 5), (700, 2, NULL, NULL, NULL, NULL);"   \
    "INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, "                  \
    "ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV) "    \
    "VALUES (5, 1, 900, 1, 1, 800, 1, '2026-03-10');"                                                                          \
    "INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa, "         \
    "Comprimento_Pedido_Item, Qtde_Pedido_Item_Compr, Qtde_Atendida_Item_Compr) VALUES (800, 1, '2026-03-10', 1, 6000.00, 5, NULL), " \
    "(800, 1, '2026-03-10', 1, 3000.00, 10, 4), (800, 1, '2026-03-10', 1, 2500.00, 3, 5), (800, 1, '2026-04-01', 1, 4500.00, 7, 0);"
#define CRI_CMD(item, pedido, pedidoItem)                                                                                      \
    "<inserir_co_recebimento_item_compr><id_recebimento>12</id_recebimento><id_recebimento_item>" item "</id_recebimento_item>"  \
    "<id_pedido_compra>" pedido "</id_pedido_compra><id_pedido_compra_item>" pedidoItem "</id_pedido_compra_item>"               \
    "</inserir_co_recebimento_item_compr>"
#define CRI_OK "<inserir_co_recebimento_item_compr><ok>S</ok></inserir_co_recebimento_item_compr>"
#define CRI_RECUSA(texto) "<inserir_co_recebimento_item_compr><mensagem_rejeicao>" texto "</mensagem_rejeicao></inserir_co_recebimento_item_compr>"
#define CRI_ROWS                                                                                                                \
    "SELECT ID_Recebimento_Item, Comprimento_Item_Receb, Qtde_Receb_Item_Comprimento, Codigo_Unidade, ID_Empresa "             \
    "FROM CO_Recebimento_Item_Compr ORDER BY ID_Recebimento_Item, Comprimento_Item_Receb"
    {"SCO", CRI_FIXTURE("1"), CRI_CMD("1", "700", "1"), CRI_OK, CRI_ROWS, "1|2500|0|PCS|51;1|3000|6|PCS|51;1|6000|5|PCS|51"},
    {"SCO",
     CRI_FIXTURE("1") "INSERT INTO CO_Recebimento_Item_Compr (ID_Recebimento, ID_Recebimento_Item, Comprimento_Item_Receb, "
                      "Qtde_Receb_Item_Comprimento, Codigo_Unidade, ID_Empresa) VALUES (12, 1, 3000.00, 1, 'PCS', 51);",
     CRI_CMD("1", "700", "1"), CRI_OK, CRI_ROWS, "1|2500|0|PCS|51;1|3000|1|PCS|51;1|6000|5|PCS|51"},
    {"SCO", CRI_FIXTURE("1"), CRI_CMD("2", "700", "2"), CRI_OK, CRI_ROWS, ""},
    {"SCO", CRI_FIXTURE("1"), CRI_CMD("3", "0", "0"), CRI_OK, CRI_ROWS, ""},
    {"SCO", CRI_FIXTURE("2"), CRI_CMD("1", "700", "1"), CRI_RECUSA("Recebimento em status que impede a alteração de seus itens!"), CRI_ROWS, ""},
    {"SCO", CRI_FIXTURE("1"), CRI_CMD("2", "700", "1"),
     CRI_RECUSA("O item 2 do recebimento não é do item 1 do pedido de compra 700."), CRI_ROWS, ""},
    {"SCO", CRI_FIXTURE("1"), CRI_CMD("9", "700", "1"), CRI_RECUSA("Item 9 do recebimento 12 não encontrado."), CRI_ROWS, ""},
    // The child lot of a returned parent for a line of a receipt of that supplier invoice still
    // being entered: type 3, the scrap product, no balance; another invoice, a receipt no
    // longer being entered or an unknown parent: refused, no lot made.
#define RLF_FIXTURE(status)                                                                                                    \
    "INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote) VALUES (1, 'B');"                                                      \
    "INSERT INTO CE_Tipo_Lote (ID_Tipo_Lote) VALUES (3);"                                                                      \
    "INSERT INTO CE_Produto (ID_Produto, ID_Empresa, Descricao_Produto) VALUES (2702, 1, 'BOBINA'), (2720, 1, 'SUCATA');"       \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Proprietario_Lote) VALUES (1, 'A', 50, 2702, 3003), "    \
    "(1, 'B', 87, 2702, NULL);"                                                                                                \
    "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Serie_Nota_Fiscal_Receb, "         \
    "ID_Status_Recebimento) VALUES (12, 1, 3003, 456, '1', " status ");"
#define RLF_CMD(nota, pai)                                                                                                     \
    "<update_ce_lote_producao><id_empresa>1</id_empresa><serie_lote_pai>A</serie_lote_pai><id_lote_pai>" pai "</id_lote_pai>"  \
    "<id_produto_inicial>2720</id_produto_inicial><id_fornecedor>3003</id_fornecedor><quantidade_lote>1,5</quantidade_lote>"   \
    "<id_tipo_lote>3</id_tipo_lote><descricao_lote>SUCATA</descricao_lote><certif_qualid_acompanha>N</certif_qualid_acompanha>" \
    "<serie_nf_recebimento>1</serie_nf_recebimento><nota_fiscal_recebimento>" nota "</nota_fiscal_recebimento>"               \
    "<data_emissao_nf_recebimento>05/03/2026</data_emissao_nf_recebimento><id_resp_entrada_lote>7</id_resp_entrada_lote>"     \
    "</update_ce_lote_producao>"
#define RLF_RECUSA(texto) "<update_ce_lote_producao><mensagem_rejeicao>" texto "</mensagem_rejeicao></update_ce_lote_producao>"
#define RLF_LOTES                                                                                                              \
    "SELECT Serie_Lote, ID_Lote, ID_Produto, ID_Tipo_Lote, ID_Fornecedor, Quantidade_Lote, Descricao_Lote, Serie_NF_Recebimento, " \
    "Nota_Fiscal_Recebimento, Serie_Lote_Pai, ID_Lote_Pai, Primeiro_Lote_Pai_ID_Lote, Proprietario_Lote, ID_Resp_Entrada_Lote, "    \
    "(SELECT COUNT(*) FROM CE_Lote_Saldo) FROM CE_Lote WHERE ID_Lote_Pai IS NOT NULL"
    {"SCE", RLF_FIXTURE("1"), RLF_CMD("456", "50"),
     "<update_ce_lote_producao><serie_lote_filho>B</serie_lote_filho><id_lote_filho>88</id_lote_filho></update_ce_lote_producao>", RLF_LOTES,
     "B|88|2720|3|3003|1.5|SUCATA|1|456|A|50|50|3003|7|0"},
    {"SCE", RLF_FIXTURE("1"), RLF_CMD("457", "50"),
     RLF_RECUSA("Não há recebimento em digitação da nota fiscal 457 deste fornecedor."), RLF_LOTES, ""},
    {"SCE", RLF_FIXTURE("2"), RLF_CMD("456", "50"),
     RLF_RECUSA("Não há recebimento em digitação da nota fiscal 456 deste fornecedor."), RLF_LOTES, ""},
    {"SCE", RLF_FIXTURE("1"), RLF_CMD("456", "51"), RLF_RECUSA("Lote A000051 não cadastrado."), RLF_LOTES, ""},
};
#undef RLF_FIXTURE
#undef RLF_CMD
#undef RLF_RECUSA
#undef RLF_LOTES
#undef CRI_FIXTURE
#undef CRI_CMD
#undef CRI_OK
#undef CRI_RECUSA
#undef CRI_ROWS
#undef AER_FIXTURE
#undef AER_CMD
#undef AER_RECUSA
#undef AER_EMPRESAS
#undef CI_INCLUIR
#undef CI_INCLUIDO
#undef CI_INCLUSAO_RECUSA
#undef ARVORE_PC
#undef ARVORE_PC_SQL
#undef CI_FIXTURE
#undef CI_ATRIBUIR
#undef CI_RECUSA
#undef CI_ATRIBUIDAS
#undef PCI_FIXTURE
#undef PCI_CMD
#undef PCI_ESTADO
#undef REQUISICOES
#undef RQ_CMD
#undef RQ_STATUS
#undef APC_FIXTURE
#undef CQ_FIXTURE
#undef CQ_APROVAR
#undef CQ_STATUS
#undef CQ_APROVADOS
#undef CQ_APROVADO_78
#undef CQ_APROVADO_77
#undef APC_APROVAR

} // namespace

// The array sits in an unnamed namespace, so its name is usable to the end of this translation
// unit but from no other one; that is why this line stands in the same file, after the array is
// complete. It is the array's only use here. A row added to PurchasingRows needs nothing more,
// while a further array needs a line of its own, as ContractRows has below. The helper macros
// undefined above are no longer needed at this point, because their text was already expanded
// inside the initialiser.
VX_COMMAND_ROWS(PurchasingRows)

// ---- Purchase contracts: the workflow commands (contract 7 of supplier 40, created by user 5 and
// approved by user 2; item 1; one receipt).
namespace {

// Both arguments must be string literals, since they are joined to the SQL by literal
// concatenation: CT_CONTRATO("2", "1") ends in VALUES (7, 1, 40, 2, 5, 2, 1). The text closes with
// a semicolon so that CT_ITEM, CT_ORIGEM or an UPDATE can follow directly. The approval date is
// not inserted and stays NULL even for status 3, which is why a refused command on an approved
// contract still expects "3|N". Origin "1" finalises here with no CT_ORIGEM row, whereas the rows
// with origin "2" add one and depend on its expiry date.
#define CT_CONTRATO(status, origem)                                                                                        \
    "INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa, ID_Terceiro, ID_Status_Contrato, ID_Resp_Inclusao_Contrato,"           \
    " ID_Resp_Aprovacao_Contrato, ID_Origem_Compra) VALUES (7, 1, 40, " status ", 5, 2, " origem ");"
// Kept apart from CT_CONTRATO so that a row can have the contract without items. Finalising
// depends on it: status 1 with this item goes to "2|N", and the same contract without it is
// refused and stays "1|N". Item number 1 has to agree with the one CT_RECEB_ITEM inserts and with
// the requests that name item 1. It also separates two replies of the history command: item 1
// without snapshots gives an empty root element, while item 3 of a contract without items gives an
// empty reply.
#define CT_ITEM "INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa, Descricao_Contrato_Item) VALUES (7, 1, 1, 'Luvas');"
// The single quotes belong to the macro, so the argument is the bare letter: CT_RECEBIMENTO("S")
// inserts 'S'. Only this flag varies, because it decides whether an approved contract can still be
// taken back. With contract status 3, "S" makes reprovar_co_contrato refuse and leaves "3|N",
// while "N" lets devolver_co_contrato bring the contract to "1|N". The receipt's own status is
// fixed at 2 and its number is 70, not the 15 that CT_RECEB_CMD asks for, so the receipt commands
// need CT_RECEB_ITEM instead.
#define CT_RECEBIMENTO(recebido)                                                                                           \
    "INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item,"      \
    " Receb_Contrato_Item_Efetuado, ID_Status_Contrato_Item_Receb) VALUES (70, 1, 7, 1, '" recebido "', 2);"
// The command name is written once and used for the opening and the closing tag, so the two cannot
// drift apart: CT_CMD("aprovar_co_contrato", "7") becomes
// <aprovar_co_contrato><id_contrato>7</id_contrato></aprovar_co_contrato>. The contract is passed
// as text and not as a number so that a row can also send a malformed value. The rows use "7" for
// the fixture's contract, "9" with no fixture for the not found refusal, and "x" for the invalid
// value refusal. Commands that need a second field, such as the history of an item, write their
// request out in full.
#define CT_CMD(comando, contrato) "<" comando "><id_contrato>" contrato "</id_contrato></" comando ">"
// The success reply says only that the command was accepted: CT_OK("cancelar_co_contrato") is
// <cancelar_co_contrato><ok>S</ok></cancelar_co_contrato>. It tells nothing about what was
// written, so the rows that expect it also carry a SELECT with the new state, for example "5|N"
// after that cancellation. Keep this pairing for a new row; otherwise a command that answers S and
// changes nothing would pass. The name passed here has to be the one given to CT_CMD or
// CT_RECEB_CMD in the same row, because the reply's root element repeats the request's.
#define CT_OK(comando) "<" comando "><ok>S</ok></" comando ">"
// The text is compared as part of the whole reply, so accents, capitals and the final punctuation
// count, and a reworded message in the server has to be changed here too. Quotes inside the
// message are escaped for C++ only: \"id_contrato\" is the plain "id_contrato" in the reply. Where
// a refusal row also has a SELECT, its result equals the fixture's values, which shows that the
// refused command wrote nothing: approving a contract of status 1 is refused and the state stays
// "1|N".
#define CT_RECUSA(comando, texto) "<" comando "><mensagem_rejeicao>" texto "</mensagem_rejeicao></" comando ">"
// There is no WHERE and no ORDER BY, so this works only while the fixture holds a single contract;
// a second one would add another result row in an unspecified order. The approval date is reduced
// to S or N because the moment of approval cannot be written into an expected string. N proves
// that a date was cleared only where the fixture had set one: the
// alterar_contrato_para_nao_finalizado row first runs an UPDATE with a date and then expects
// "1|N". In the other rows N means that no date was written.
#define CT_ESTADO "SELECT ID_Status_Contrato, CASE WHEN Data_Aprovacao_Contrato IS NULL THEN 'N' ELSE 'S' END FROM CO_Contrato"
// The date is given as an offset in days inside a {days:N} marker instead of a calendar date, so
// the expiry rows keep their meaning on whatever day the tests run. The two uses sit on both sides
// of the limit: "-1" is already expired and finalising is refused with the state left at "1|N",
// while "0" is still accepted and gives "2|N", so the expiry day itself counts as valid. Supplier
// 40 and origin 2 must match the contract, which therefore has to be made with CT_CONTRATO("1",
// "2").
#define CT_ORIGEM(dias) "INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Data_Expiracao) VALUES (40, 2, '{days:" dias "}');"
// The status is inserted as a number and the received flag between quotes: CT_RECEB_ITEM("2", "N")
// ends in (15, 1, 7, 1, 2, 'N', 2), where the first 2 is the approver and the last is the status.
// The two arguments are separate because reproval depends on both: status 2 with "N" moves to 3,
// status 2 with "S" is refused. The approval date is left NULL even for status 2, so a refused
// second approval expects "2|N"; an S there would mean that the refused command had written a
// date.
#define CT_RECEB_ITEM(status, recebido)                                                                                    \
    "INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item,"      \
    " ID_RespAprov_Contrato_ItemRec, Receb_Contrato_Item_Efetuado, ID_Status_Contrato_Item_Receb) VALUES (15, 1, 7, 1, 2, '" recebido "', " status ");"
// Contract 7 and receipt 15 are fixed and must stay equal to the numbers in CT_RECEB_ITEM; only
// the item varies, to test the lookup. With item "2" the receipt 15 does exist, but under item 1,
// so the command has to answer that it was not found and leave the state at "1|N"; a search by
// receipt number alone would approve it. With "x" there is no fixture at all and the reply is
// still the invalid value message, not the not found one, so the value is checked before the
// search.
#define CT_RECEB_CMD(comando, item)                                                                                        \
    "<" comando "><id_contrato>7</id_contrato><id_contrato_item>" item "</id_contrato_item>"                                 \
    "<id_contrato_item_recebimento>15</id_contrato_item_recebimento></" comando ">"
// The receipt counterpart of CT_ESTADO, with the same condition: it reads the whole table without
// an order, so a fixture may hold only one receipt. Combining CT_RECEBIMENTO with CT_RECEB_ITEM in
// one row would return both 70 and 15. The first column is the status and the second tells whether
// an approval date is present: approving from status 1 gives "2|S", reproving from 1 or 2 gives
// "3|N". The second column is what shows that approval also stores its date and that reproval
// stores none.
#define CT_RECEB_ESTADO                                                                                                    \
    "SELECT ID_Status_Contrato_Item_Receb, CASE WHEN Data_Aprov_Contrato_ItemRec IS NULL THEN 'N' ELSE 'S' END FROM CO_Contrato_Item_Recebimento"

// Contract status as these rows move it: finalise 1 to 2, approve 2 to 3 with a date, reprove 2 to
// 4, return 3 to 1, cancel 3 to 5, and alterar_contrato_para_nao_finalizado 3 to 1 with the date
// cleared. The history fixture inserts snapshot 2, of 12 March, before snapshot 1, of 10 March, so
// the expected reply holds only if the command sorts them instead of following insertion order. It
// also fixes the formats: 12.50 is returned as 12,5, a midnight date loses its time, and a NULL
// user gives an empty name.
const CommandRow ContractRows[] = {
    {"SCO", CT_CONTRATO("1", "1") CT_ITEM, CT_CMD("finalizar_co_contrato", "7"), CT_OK("finalizar_co_contrato"), CT_ESTADO, "2|N"},
    {"SCO", CT_CONTRATO("1", "1"), CT_CMD("finalizar_co_contrato", "7"),
     CT_RECUSA("finalizar_co_contrato", "Impossível Finalizar o Contrato! Não Existem Itens Cadastrados para o mesmo!"), CT_ESTADO, "1|N"},
    {"SCO", CT_CONTRATO("2", "1") CT_ITEM, CT_CMD("finalizar_co_contrato", "7"),
     CT_RECUSA("finalizar_co_contrato", "Status do Contrato não permite a sua finalização"), CT_ESTADO, "2|N"},
    {"SCO", CT_CONTRATO("1", "2") CT_ITEM CT_ORIGEM("-1"), CT_CMD("finalizar_co_contrato", "7"),
     CT_RECUSA("finalizar_co_contrato", "Origem da Compra não disponível para este Fornecedor. Contatar Depto. Fiscal!"), CT_ESTADO, "1|N"},
    {"SCO", CT_CONTRATO("1", "2") CT_ITEM CT_ORIGEM("0"), CT_CMD("finalizar_co_contrato", "7"), CT_OK("finalizar_co_contrato"),
     CT_ESTADO, "2|N"},
    {"SCO", "", CT_CMD("finalizar_co_contrato", "x"),
     CT_RECUSA("finalizar_co_contrato", "Valor inválido em \"id_contrato\": \"x\".")},
    {"SCO", "", CT_CMD("finalizar_co_contrato", "9"), CT_RECUSA("finalizar_co_contrato", "Contrato 9 não encontrado nesta empresa.")},
    {"SCO", CT_CONTRATO("2", "1") CT_ITEM, CT_CMD("aprovar_co_contrato", "7"), CT_OK("aprovar_co_contrato"), CT_ESTADO, "3|S"},
    {"SCO", CT_CONTRATO("1", "1") CT_ITEM, CT_CMD("aprovar_co_contrato", "7"),
     CT_RECUSA("aprovar_co_contrato", "Status atual do Contrato não permite sua aprovação"), CT_ESTADO, "1|N"},
    {"SCO", CT_CONTRATO("2", "1") CT_ITEM, CT_CMD("reprovar_co_contrato", "7"), CT_OK("reprovar_co_contrato"), CT_ESTADO, "4|N"},
    {"SCO", CT_CONTRATO("3", "1") CT_ITEM CT_RECEBIMENTO("S"), CT_CMD("reprovar_co_contrato", "7"),
     CT_RECUSA("reprovar_co_contrato", "Status atual do Contrato não permite esta operação"), CT_ESTADO, "3|N"},
    {"SCO", CT_CONTRATO("3", "1") CT_ITEM CT_RECEBIMENTO("N"), CT_CMD("devolver_co_contrato", "7"), CT_OK("devolver_co_contrato"),
     CT_ESTADO, "1|N"},
    {"SCO", CT_CONTRATO("5", "1") CT_ITEM, CT_CMD("devolver_co_contrato", "7"),
     CT_RECUSA("devolver_co_contrato", "Status atual do Contrato não permite esta operação"), CT_ESTADO, "5|N"},
    {"SCO", CT_CONTRATO("3", "1") CT_ITEM, CT_CMD("cancelar_co_contrato", "7"), CT_OK("cancelar_co_contrato"), CT_ESTADO, "5|N"},
    {"SCO", CT_CONTRATO("2", "1") CT_ITEM, CT_CMD("cancelar_co_contrato", "7"),
     CT_RECUSA("cancelar_co_contrato", "Status atual do Contrato não permite seu cancelamento"), CT_ESTADO, "2|N"},
    {"SCO", CT_CONTRATO("3", "1"), "<atualizar_responsavel_modificacao_contrato><id_contrato>7</id_contrato>"
                                   "<id_resp_modificacao_contrato>5</id_resp_modificacao_contrato></atualizar_responsavel_modificacao_contrato>",
     CT_OK("atualizar_responsavel_modificacao_contrato"),
     "SELECT ID_Resp_Modificacao_Contrato, CASE WHEN Data_Modificacao_Contrato IS NULL THEN 'N' ELSE 'S' END FROM CO_Contrato", "5|S"},
    {"SCO", CT_CONTRATO("3", "1"), "<atualizar_responsavel_modificacao_contrato><id_contrato>7</id_contrato>"
                                   "<id_resp_modificacao_contrato>x</id_resp_modificacao_contrato></atualizar_responsavel_modificacao_contrato>",
     CT_RECUSA("atualizar_responsavel_modificacao_contrato", "Valor inválido em \"id_resp_modificacao_contrato\": \"x\".")},
    {"SCO", CT_CONTRATO("3", "1") "UPDATE CO_Contrato SET Data_Aprovacao_Contrato = '2025-01-02 10:00:00';",
     CT_CMD("alterar_contrato_para_nao_finalizado", "7"), CT_OK("alterar_contrato_para_nao_finalizado"), CT_ESTADO, "1|N"},
    {"SCO", CT_CONTRATO("2", "1"), CT_CMD("alterar_contrato_para_nao_finalizado", "7"),
     CT_RECUSA("alterar_contrato_para_nao_finalizado", "Status atual do Contrato não permite esta operação"), CT_ESTADO, "2|N"},
    {"SCO", CT_CONTRATO("1", "1") CT_ITEM
     "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade) VALUES (2, 'Ana Souza', 'ana');"
     "INSERT INTO SnapShot_CO_Contrato_Item (ID_SnapShot_CO_Contrato_Item, ID_Contrato, ID_Contrato_Item, ID_Resp_Modif_Contrato_Item,"
     " Data_Modif_Contrato_Item, Preco_Unitario_Contrato_Item, Aliquota_ICMS_Contrato_Item, Aliquota_IPI_Contrato_Item) VALUES"
     " (2, 7, 1, NULL, '2024-03-12 00:00:00', 13.00, 12, 5), (1, 7, 1, 2, '2024-03-10 00:00:00', 12.50, 12, 5);",
     "<retornar_historico_contrato_item><id_contrato>7</id_contrato><id_contrato_item>1</id_contrato_item></retornar_historico_contrato_item>",
     "<retornar_historico_contrato_item><historico_contrato_item><descricao_entidade>Ana Souza</descricao_entidade>"
     "<data_modif_contrato_item>10/03/2024</data_modif_contrato_item><preco_unitario_contrato_item>12,5</preco_unitario_contrato_item>"
     "<aliquota_icms_contrato_item>12</aliquota_icms_contrato_item><aliquota_ipi_contrato_item>5</aliquota_ipi_contrato_item>"
     "</historico_contrato_item><historico_contrato_item><descricao_entidade></descricao_entidade>"
     "<data_modif_contrato_item>12/03/2024</data_modif_contrato_item><preco_unitario_contrato_item>13</preco_unitario_contrato_item>"
     "<aliquota_icms_contrato_item>12</aliquota_icms_contrato_item><aliquota_ipi_contrato_item>5</aliquota_ipi_contrato_item>"
     "</historico_contrato_item></retornar_historico_contrato_item>"},
    {"SCO", CT_CONTRATO("1", "1") CT_ITEM,
     "<retornar_historico_contrato_item><id_contrato>7</id_contrato><id_contrato_item>1</id_contrato_item></retornar_historico_contrato_item>",
     "<retornar_historico_contrato_item/>"},
    {"SCO", CT_CONTRATO("1", "1"),
     "<retornar_historico_contrato_item><id_contrato>7</id_contrato><id_contrato_item>3</id_contrato_item></retornar_historico_contrato_item>", ""},
    // Receipt 15 of item 1, approved by user 2: approval 1 → 2 dated; reproval from 1, or from 2
    // while not received, → 3.
    {"SCO", CT_CONTRATO("3", "1") CT_ITEM CT_RECEB_ITEM("1", "N"), CT_RECEB_CMD("aprovar_co_contrato_item_recebimento", "1"),
     CT_OK("aprovar_co_contrato_item_recebimento"), CT_RECEB_ESTADO, "2|S"},
    {"SCO", CT_CONTRATO("3", "1") CT_ITEM CT_RECEB_ITEM("2", "N"), CT_RECEB_CMD("aprovar_co_contrato_item_recebimento", "1"),
     CT_RECUSA("aprovar_co_contrato_item_recebimento", "Status atual do Recebimento não permite sua aprovação"), CT_RECEB_ESTADO, "2|N"},
    {"SCO", CT_CONTRATO("3", "1") CT_ITEM CT_RECEB_ITEM("1", "N"), CT_RECEB_CMD("reprovar_co_contrato_item_recebimento", "1"),
     CT_OK("reprovar_co_contrato_item_recebimento"), CT_RECEB_ESTADO, "3|N"},
    {"SCO", CT_CONTRATO("3", "1") CT_ITEM CT_RECEB_ITEM("2", "N"), CT_RECEB_CMD("reprovar_co_contrato_item_recebimento", "1"),
     CT_OK("reprovar_co_contrato_item_recebimento"), CT_RECEB_ESTADO, "3|N"},
    {"SCO", CT_CONTRATO("3", "1") CT_ITEM CT_RECEB_ITEM("2", "S"), CT_RECEB_CMD("reprovar_co_contrato_item_recebimento", "1"),
     CT_RECUSA("reprovar_co_contrato_item_recebimento", "Status atual do Recebimento não permite sua reprovação"), CT_RECEB_ESTADO, "2|N"},
    {"SCO", CT_CONTRATO("3", "1") CT_ITEM CT_RECEB_ITEM("3", "N"), CT_RECEB_CMD("reprovar_co_contrato_item_recebimento", "1"),
     CT_RECUSA("reprovar_co_contrato_item_recebimento", "Status atual do Recebimento não permite sua reprovação"), CT_RECEB_ESTADO, "3|N"},
    // The receipt is found by contract, item and number together.
    {"SCO", CT_CONTRATO("3", "1") CT_ITEM CT_RECEB_ITEM("1", "N"), CT_RECEB_CMD("aprovar_co_contrato_item_recebimento", "2"),
     CT_RECUSA("aprovar_co_contrato_item_recebimento", "Recebimento 15 do Item do Contrato não encontrado nesta empresa."), CT_RECEB_ESTADO,
     "1|N"},
    {"SCO", "", CT_RECEB_CMD("aprovar_co_contrato_item_recebimento", "x"),
     CT_RECUSA("aprovar_co_contrato_item_recebimento", "Valor inválido em \"id_contrato_item\": \"x\".")},
};

#undef CT_CONTRATO
#undef CT_ITEM
#undef CT_RECEBIMENTO
#undef CT_CMD
#undef CT_OK
#undef CT_RECUSA
#undef CT_ESTADO
#undef CT_ORIGEM
#undef CT_RECEB_ITEM
#undef CT_RECEB_CMD
#undef CT_RECEB_ESTADO

} // namespace

// The contract rows get a line of their own because they are a separate array, built with its own
// set of CT_ macros. It has to come after the array and in this file, since the unnamed namespace
// hides the name from other translation units. The CT_ macros are already undefined here, which
// does no harm: the preprocessor expanded them while reading the initialiser, so the array holds
// finished strings. A new contract command needs only rows above; a macro added for it should be
// undefined with the others.
VX_COMMAND_ROWS(ContractRows)
