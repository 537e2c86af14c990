-- The production order print of the demo: order 13600 cuts coil A013600 (raw material, box
-- A-01, supplier's volume US-240611) on Tesoura 1 into sheets (process 1: a stock destination
-- with two lengths and the delivery of 01/07/2024 of sales order 9701 item 1 with the
-- customer's tolerances) and a coil for pickling, which process 2 sends to Decapagem Ômega
-- under purchase order 13600; that process's external processing order lists one rolled coil.
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor, Observacao_Lote,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Numero_Lote_Fornecedor, Espessura_Lote, Largura_Lote,
                     Comprimento_Lote)
VALUES (1, 'A', 13600, 4, 'A013600 BOBINA SAE 1008 1,50 X 1200,00', 3001, 3003, 'Bordas oleadas', 'A', 13600, 'US-240611', 1.50, 1200, 0),
       (1, 'A', 13601, 1, 'A013601 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3001, NULL, NULL, 'A', 13600, NULL, 1.50, 1200, 3000),
       (1, 'A', 13602, 1, 'A013602 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3001, NULL, NULL, 'A', 13600, NULL, 1.50, 1200, 3000),
       (1, 'A', 13603, 4, 'A013603 BOBINA SAE 1008 1,50 X 1200,00', 3001, NULL, NULL, 'A', 13600, NULL, 1.50, 1200, 0),
       (1, 'A', 13604, 4, 'A013604 BOBINA SAE 1008 1,50 X 1200,00 DECAPADA', 3001, NULL, NULL, 'A', 13600, NULL, 1.50, 1200, 0);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote)
VALUES (1, 'A', 13600, 1, 3001, 3701, 9.000);

INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Serie_Lote_Inicial, ID_Lote_Inicial, ID_Almoxarifado_Inicial,
                               ID_Terceiro_Inicial, Qtde_Produto_Lote_Inicial, Codigo_Unidade, Data_Ordem_Producao,
                               ID_Resp_Ordem_Producao, ID_Status_Ordem_Producao)
VALUES (13600, 1, 'A', 13600, 1, 3001, 9.000, 'TON', '2024-06-17 08:00:00', 1, 2);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Terceiro_Processo,
                                        ID_Condicao_Pagamento, ID_Tipo_Processo, Observacao_Processo, Serie_Lote_Pai, ID_Lote_Pai,
                                        ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade, Qtde_Processo_Prod_Lote_Pai, ID_Recurso,
                                        ID_Status_Processo, Prioridade_Producao_Processo, ID_Pedido_Compra, Data_Previsao_Processo,
                                        Qtde_Puxadas_Processo, Diametro_Interno_Processo, Altura_Processo)
VALUES (13600, 1, 1, 'S', NULL, NULL, 12302, 'Conferir o esquadro a cada fardo', 'A', 13600, 1, 3001, 'TON', 9.000, 12401, 2, 1,
        NULL, NULL, 2, 508.00, NULL),
       (13600, 2, 1, 'N', 12400, 1, 12303, 'Devolver em rolos cintados', 'A', 13603, 1, 3001, 'TON', 4.000, 12400, 2, 1,
        13600, '2024-06-28 00:00:00', NULL, NULL, NULL);

INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
                                         ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade,
                                         Qtde_Pecas_Proc_Item, Preco_Unit_Proc_Item, Observacao_Proc_Item, Cuidados_Proc_Item)
VALUES (13600, 1, 1, 1, 1, 'CHAPAS 1,50 X 1200 X 3000', 5.000, 'TON', 140, NULL, 'Separar por comprimento', NULL),
       (13600, 1, 2, 1, 4, 'BOBINA PARA DECAPAGEM', 4.000, 'TON', 1, NULL, NULL, NULL),
       (13600, 2, 1, 1, 4, 'BOBINA DECAPADA 1,50 X 1200', 4.000, 'TON', 1, 85.000000, 'Olear as duas faces', 'Não amassar as bordas');

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                                                 ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho,
                                                 ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Tipo_Processo,
                                                 Qtde_OP_Proc_Item_Destino, Qtde_Pecas_OP_ProcItem_Destino,
                                                 Peso_Max_OP_Proc_Item_Destino, Qtde_Estrados_Necessarios, ID_Embalagem,
                                                 Espessura_Lote_Filho, Largura_Lote_Filho, Compr_Lote_Filho,
                                                 Tolerancia_para_Produto_Final, Tolerancia_Espessura_Min, Tolerancia_Espessura_Max,
                                                 Tolerancia_Largura_Min, Tolerancia_Largura_Max, Tolerancia_Comprimento_Min,
                                                 Tolerancia_Comprimento_Max, Tolerancia_Aplainamento, ID_Almoxarifado_Filho,
                                                 ID_Terceiro_Filho, Descricao_Destino)
VALUES (13600, 1, 13600, 1, 1, 3, 'A', 13601, NULL, NULL, NULL, NULL, 2.000, 56, 1.000, 2, 9701, 1.50, 1200, 3000, 'N', 0.05, 0.08,
        0, 3, 0, 5, 3, 3, 3001, 'Estoque'),
       (13601, 1, 13600, 1, 1, 1, 'A', 13602, 9701, 1, '2024-07-01 00:00:00', NULL, 3.000, 84, 1.500, 2, 9701, 1.50, 1200, 3000, 'S',
        0.07, 0.07, 0, 2, 0, 3, NULL, 6, 3001, 'Estamparia Delta (PV: 009701/01 - 01/07/2024)'),
       (13602, 1, 13600, 1, 2, 2, 'A', 13603, NULL, NULL, NULL, 12303, 4.000, 1, NULL, NULL, NULL, 1.50, 1200, 0, 'N', 0.05, 0.08,
        0, 3, 0, 0, NULL, 1, 3001, 'Próximo Processo: Decapagem'),
       (13603, 1, 13600, 2, 1, 3, 'A', 13604, NULL, NULL, NULL, NULL, 4.000, 1, 4.000, 1, 9705, 1.50, 1200, 0, 'N', 0.05, 0.05,
        0, 2, 0, 0, NULL, 3, 3001, 'Estoque');

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino_Compr (ID_Ordem_Producao, ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item,
                                                      ID_OP_Proc_Item_Destino, Ordem_Prod_Proc_Item_Compr, ID_Empresa,
                                                      Qtde_Proc_Item_Compr, Codigo_Unidade, Codigo_Material_Cliente)
VALUES (13600, 1, 1, 13600, 3000, 1, 1.200, 'TON', NULL), (13600, 1, 1, 13600, 2500, 1, 0.800, 'TON', NULL),
       (13600, 1, 1, 13601, 3000, 1, 3.000, 'TON', 'DT-85-150');

INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Ordem_Producao, ID_OrdProd_Processo,
                       Data_Incl_Pedido_Compra, ID_Status_Pedido_Compra, ID_Resp_Incl_Pedido_Compra, ID_Origem_Compra, ID_CO_Tipo_Pedido, ID_Terceiro_Entrega, ID_Tipo_Transporte)
VALUES (13600, 1, 12400, 1, 13600, 2, '2024-06-18 10:00:00', 1, 1, 1, 11, 3001, 1);

INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Ordem_Producao, ID_OrdProd_Processo, ID_OrdProd_Proc_Item,
                            ID_Produto, Quantidade_Pedido, Codigo_Unidade, Preco_Pedido, Descr_Compl_Item_PedCompra,
                            ID_CO_Status_Pedido_Item)
VALUES (13600, 1, 13600, 2, 1, 4, 4.000, 'TON', 85.000000, 'BOBINA DECAPADA 1,50 X 1200', 1);
