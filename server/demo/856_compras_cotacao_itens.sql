-- Requisition items for the demo user's quotation 17501 of A4 paper (10 reams, not finalised,
-- priced by Papelaria Beta and Metalúrgica Alfa). Bruno Lima's approved requisition 17501 asks
-- for 6 reams (nothing assigned yet), a forklift service and 10 more reams, 8 of which quotation
-- 17502 (waiting for Ana Souza's approval) already serves, leaving 2 pending.
INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, Data_Inclusao, ID_Resp_Requisicao, ID_Resp_Aprovacao_Requisicao,
                           ID_Status_Requisicao, Data_Aprovacao_Requisicao, Descricao_Geral_Requisicao)
VALUES (17501, 1, '2025-03-12 08:10:00', 3, 2, 3, '2025-03-12 15:30:00', 'Papel e manutenção da empilhadeira');

INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Centro_Custo, ID_Produto, Prazo_Requisicao_Item,
                                Quantidade_Necessaria, Observacao_Aplicacao_Item, Descricao_Requisicao_Item, ID_Status_Requisicao_Item)
VALUES (17501, 1, 1, 202, 8, '2025-03-24 00:00:00', 6.000, 'Etiquetas da expedição', NULL, 1),
       (17501, 2, 1, 202, NULL, '2025-03-26 00:00:00', 1.000, 'Empilhadeira da expedição', 'REVISÃO DA EMPILHADEIRA', 1),
       (17501, 3, 1, 101, 8, '2025-03-28 00:00:00', 10.000, 'Relatórios mensais', NULL, 1);

INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, Data_Inclusao_Cotacao, ID_Resp_Inclusao, Descricao_Geral_Cotacao, ID_Status_Cotacao,
                        Data_Aprovacao_Cotacao, ID_Resp_Aprovacao_Cotacao)
VALUES (17501, 1, '2025-03-13 09:00:00', 1, 'Papel sulfite da expedição', 1, NULL, 2),
       (17502, 1, '2025-03-13 10:00:00', 1, 'Papel sulfite dos relatórios', 2, NULL, 2);

INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item, Quantidade_Cotacao_Item,
                             Data_Inclusao_Cotacao_Item, ID_Status_Cotacao_Item)
VALUES (17501, 1, 1, 8, NULL, 10.000, '2025-03-13 09:05:00', 1),
       (17502, 1, 1, 8, NULL, 8.000, '2025-03-13 10:05:00', 1);

INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Data_Cotacao, Preco_Unitario_Cotacao,
                                      Aliquota_IPI_Cotacao, Aliquota_ICMS_Cotacao, ID_Condicao_Pagamento, Prazo_de_Entrega,
                                      Cotacao_Item_Aprovado, Reducao_ICMS_Cotacao, Data_Aprovacao_Item)
VALUES (17501, 1, 7, 1, '2025-03-14 00:00:00', 24.90, 0, 18, 2, '2025-03-21 00:00:00', 'N', 0, NULL),
       (17501, 1, 3002, 1, '2025-03-14 00:00:00', 25.40, 0, 18, 1, '2025-03-20 00:00:00', 'N', 0, NULL),
       (17502, 1, 7, 1, '2025-03-14 00:00:00', 24.90, 0, 18, 2, '2025-03-21 00:00:00', 'N', 0, NULL);

INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item, Qtde_Cotacao_Requisicao)
VALUES (1, 17502, 1, 17501, 3, 8.000);
