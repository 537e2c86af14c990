-- Purchase quotations of company 1. The demo user buys non-productive material: 17401 is his,
-- not finalised, priced by Papelaria Beta and Metalúrgica Alfa; 17402 is Bruno Lima's, waiting
-- for the demo user's approval; 17403 is his, approved by Ana Souza for Papelaria Beta, its
-- orders still to be generated; 17404 had its orders generated: Papelaria Beta's was approved,
-- Metalúrgica Alfa's reproved. The items come from the approved requisitions 17303 and 17304.
INSERT INTO CO_Status_Cotacao (ID_Status_Cotacao, Descricao_Status_Cotacao)
VALUES (1, 'Não Finalizada'), (2, 'Aguardando Aprovação'), (3, 'Aprovada'), (4, 'Pedido Gerado'), (5, 'Reprovada'), (6, 'Cancelada');

INSERT INTO CO_Status_Cotacao_Item (ID_Status_Cotacao_Item, Descricao_Status_Cotacao_Item) VALUES (1, 'Ativo'), (2, 'Cancelado');

INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, Data_Inclusao_Cotacao, ID_Resp_Inclusao, Descricao_Geral_Cotacao, ID_Status_Cotacao,
                        Data_Aprovacao_Cotacao, ID_Resp_Aprovacao_Cotacao)
VALUES (17401, 1, '2025-03-11 09:00:00', 1, 'Discos de corte e afiação', 1, NULL, 2),
       (17402, 1, '2025-03-08 10:30:00', 3, 'Calibração da balança do slitter', 2, NULL, 1),
       (17403, 1, '2025-03-05 14:00:00', 1, 'Papel da contabilidade', 3, '2025-03-07 11:20:00', 2),
       (17404, 1, '2025-02-20 08:45:00', 1, 'Discos de corte e papel', 4, '2025-02-24 16:00:00', 2);

INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item, Quantidade_Cotacao_Item,
                             Data_Inclusao_Cotacao_Item, ID_Status_Cotacao_Item)
VALUES (17401, 1, 1, 9, NULL, 100.000, '2025-03-11 09:05:00', 1),
       (17401, 2, 1, NULL, 'AFIAÇÃO DE LÂMINAS DA TESOURA', 1.000, '2025-03-11 09:06:00', 1),
       (17402, 1, 1, NULL, 'CALIBRAÇÃO DE BALANÇA RODOVIÁRIA', 1.000, '2025-03-08 10:35:00', 1),
       (17403, 1, 1, 8, NULL, 30.000, '2025-03-05 14:05:00', 1),
       (17403, 2, 1, NULL, 'TONER PARA IMPRESSORA LASER', 2.000, '2025-03-05 14:06:00', 2),
       (17404, 1, 1, 9, NULL, 40.000, '2025-02-20 08:50:00', 1),
       (17404, 2, 1, 8, NULL, 10.000, '2025-02-20 08:51:00', 1);

INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Data_Cotacao, Preco_Unitario_Cotacao,
                                      Aliquota_IPI_Cotacao, Aliquota_ICMS_Cotacao, ID_Condicao_Pagamento, Prazo_de_Entrega,
                                      Cotacao_Item_Aprovado, Reducao_ICMS_Cotacao, Data_Aprovacao_Item)
VALUES (17401, 1, 7, 1, '2025-03-12 00:00:00', 12.90, 0, 18, 2, '2025-03-25 00:00:00', 'N', 0, NULL),
       (17401, 2, 7, 1, '2025-03-12 00:00:00', 350.00, 0, 0, 2, '2025-03-25 00:00:00', 'N', 0, NULL),
       (17401, 1, 3002, 1, '2025-03-12 00:00:00', 11.75, 5, 18, 1, '2025-03-28 00:00:00', 'N', 0, NULL),
       (17401, 2, 3002, 1, '2025-03-12 00:00:00', 420.00, 0, 0, 1, '2025-03-28 00:00:00', 'N', 0, NULL),
       (17402, 1, 2, 1, '2025-03-09 00:00:00', 980.00, 0, 0, 2, '2025-03-21 00:00:00', 'N', 0, NULL),
       (17402, 1, 3002, 1, '2025-03-09 00:00:00', 1150.00, 0, 0, 2, '2025-03-18 00:00:00', 'N', 0, NULL),
       (17403, 1, 7, 1, '2025-03-06 00:00:00', 24.50, 0, 18, 2, '2025-03-14 00:00:00', 'S', 0, '2025-03-07 11:20:00'),
       (17403, 2, 7, 1, '2025-03-06 00:00:00', NULL, NULL, NULL, 2, '2025-03-14 00:00:00', 'N', NULL, NULL),
       (17404, 1, 7, 1, '2025-02-21 00:00:00', 12.50, 0, 18, 2, '2025-03-05 00:00:00', 'S', 0, '2025-02-24 16:00:00'),
       (17404, 2, 7, 1, '2025-02-21 00:00:00', 25.00, 0, 18, 2, '2025-03-05 00:00:00', 'N', 0, NULL),
       (17404, 1, 3002, 1, '2025-02-21 00:00:00', 13.00, 0, 18, 1, '2025-03-03 00:00:00', 'N', 0, NULL),
       (17404, 2, 3002, 1, '2025-02-21 00:00:00', 23.90, 0, 18, 1, '2025-03-03 00:00:00', 'S', 0, '2025-02-24 16:00:00');

INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item, Qtde_Cotacao_Requisicao)
VALUES (1, 17401, 1, 17304, 1, 100.000), (1, 17402, 1, 17304, 2, 1.000), (1, 17403, 1, 17303, 1, 30.000);

INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega, Data_Incl_Pedido_Compra,
                       ID_Resp_Incl_Pedido_Compra, ID_Transportadora, ID_Condicao_Pagamento, ID_Status_Pedido_Compra,
                       ID_Responsavel_Aquisicao, Data_Aprovacao_Aquisicao, Perc_Despesa_Financeira, ID_Tipo_Transporte,
                       ID_Origem_Compra, CO_Pedido_Observacao, Valor_Total_ICMS, Valor_Total_IPI, Valor_Total_Desconto,
                       Valor_Total_Acrescimo, Valor_Total_Pedido_Compra)
VALUES (17401, 1, 5, 7, 3001, '2025-02-25 09:00:00', 1, NULL, 2, 3, 2, '2025-02-26 10:00:00', 0, 1, 1, NULL, 90.00, 0, 0, 0, 500.00),
       (17402, 1, 5, 3002, 3001, '2025-02-25 09:00:00', 1, NULL, 1, 4, 2, NULL, 0, 1, 1, NULL, 43.02, 0, 0, 0, 239.00);

INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Codigo_Unidade, Quantidade_Pedido, Preco_Pedido,
                            Data_Previsao_Entrega, Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Perc_Desconto_Pedido,
                            Vlr_Desconto_Pedido, ID_CO_Status_Pedido_Item, Reducao_ICMS_CO_Pedido, Qtde_Recebida_Pedido, ID_Cotacao,
                            ID_Cotacao_Item)
VALUES (17401, 1, 9, 'UN', 40.000, 12.50, '2025-03-05 00:00:00', 0, 18, 0, 0, 1, 0, 0, 17404, 1),
       (17402, 1, 8, 'UN', 10.000, 23.90, '2025-03-03 00:00:00', 0, 18, 0, 0, 3, 0, 0, 17404, 2);
