-- The shop floor's process work on the on-line slitter 2 (the demo user's resource): process 1
-- of order 12850 cuts its 1,50 x 600 strips into three child lots: A013100 for the delivery of
-- 01/08/2024 of sales order 9701 item 1 on pallets (cut tolerances 0,05 / 0,10 on the
-- thickness, 1,0 / 2,0 on the width), A013101 for the next process, a cross cut on the
-- guillotine 2 (process 2, pending) that serves the same item, and A013102 to stock. The
-- operator has weighed the first lot already. The cutting machine's return file for the
-- process waits in the import folder that scripts/demo sets up.
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Espessura_Lote, Largura_Lote,
                     Comprimento_Lote, Data_Entrada_Lote)
VALUES (1, 'A', 13100, 12501, 'A013100 TIRA SAE 1008 1,50 X 600,00', 3001, 1.50, 600, 0, '2024-04-10 08:00:00'),
       (1, 'A', 13101, 12501, 'A013101 TIRA SAE 1008 1,50 X 600,00', 3001, 1.50, 600, 0, '2024-04-10 08:00:00'),
       (1, 'A', 13102, 12501, 'A013102 TIRA SAE 1008 1,50 X 600,00', 3001, 1.50, 600, 0, '2024-04-10 08:00:00');

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
                                        Serie_Lote_Pai, ID_Lote_Pai, ID_Almoxarifado_Pai, ID_Terceiro_Pai, Codigo_Unidade,
                                        Qtde_Processo_Prod_Lote_Pai, ID_Recurso, ID_Status_Processo, Prioridade_Producao_Processo,
                                        Observacao_Processo)
VALUES (12850, 2, 1, 'S', 12302, 'A', 13101, 1, 3001, 'TON', 3.000, 13000, 1, 0, 'Chapas de 2000 mm');

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                                                 ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Serie_Lote_Filho, ID_Lote_Filho,
                                                 ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino,
                                                 Qtde_Pecas_OP_ProcItem_Destino, ID_Embalagem, Peso_Max_OP_Proc_Item_Destino,
                                                 Qtde_Estrados_Necessarios, ID_Tipo_Processo, Espessura_Lote_Filho, Largura_Lote_Filho,
                                                 Compr_Lote_Filho, Descricao_Destino, ID_Almoxarifado_Filho, ID_Terceiro_Filho,
                                                 Tolerancia_para_Produto_Final, Tolerancia_Espessura_Min, Tolerancia_Espessura_Max,
                                                 Tolerancia_Largura_Min, Tolerancia_Largura_Max, Proximo_Processo_ID_PV,
                                                 Proximo_Processo_ID_PV_Item, Producao_Peso_Liquido, Producao_Peso_Bruto,
                                                 Producao_Qtde_Fardos, Producao_Qtde_Pecas)
VALUES (13100, 1, 12850, 1, 1, 1, 'A', 13100, 9701, 1, '2024-08-01 00:00:00', 4.000, 1, 9701, 2.000, 2, NULL, 1.50, 600, 0,
        'Estamparia Delta (PV: 009701/01 - 01/08/2024)', 6, 3001, 'N', 0.05, 0.10, 1.00, 2.00, 9701, 1, 3.950, 4.010, 2, 1),
       (13101, 1, 12850, 1, 1, 2, 'A', 13101, NULL, NULL, NULL, 3.000, 0, NULL, NULL, 1, 12302, 1.50, 600, 0,
        'Corte Transversal', 1, 3001, 'N', NULL, NULL, NULL, NULL, 9701, 1, NULL, NULL, NULL, NULL),
       (13102, 1, 12850, 1, 1, 3, 'A', 13102, NULL, NULL, NULL, 2.800, 0, NULL, NULL, 1, NULL, 1.50, 600, 0,
        'Produção para Estoque', 3, 3001, 'N', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
