-- Destinations of the strips plan of order 12303 (process 1, plan 1, 13,800 t): 3,000 t for
-- the delivery of 01/07/2024 of sales order 9701 item 1 on its pallets, with the two lengths
-- the customer asked; 4,000 t for the pickling process; the remaining 6,800 t to stock. The
-- delivery of 02/09/2024 of that item is already liquidated and cannot be chosen.
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, Entrega_Confirmada, ID_Status_PV_Item_Entrega)
VALUES (9701, 1, '2024-09-02 00:00:00', 1.000, 1.000, 'S', 2);

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                                                 ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, Qtde_OP_Proc_Item_Destino,
                                                 Qtde_Pecas_OP_ProcItem_Destino, ID_Embalagem, Peso_Max_OP_Proc_Item_Destino,
                                                 ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Tipo_Processo,
                                                 Espessura_Lote_Filho, Largura_Lote_Filho, Compr_Lote_Filho, Descricao_Destino,
                                                 ID_Almoxarifado_Filho, ID_Terceiro_Filho)
VALUES (12600, 1, 12303, 1, 1, 1, 3.000, 1, 9704, 1.000, 9701, 1, '2024-07-01 00:00:00', NULL, 1.50, 300, 0,
        'Estamparia Delta (PV: 009701/01 - 01/07/2024)', 6, 3001),
       (12601, 1, 12303, 1, 1, 2, 4.000, 1, NULL, NULL, NULL, NULL, NULL, 12303, 1.50, 300, 0, 'Decapagem', 1, 3001),
       (12602, 1, 12303, 1, 1, 3, 6.800, 2, 9704, 2.000, NULL, NULL, NULL, NULL, 1.50, 300, 0, 'Estoque', 3, 3001);

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino_Compr (ID_Ordem_Producao, ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item,
                                                      ID_OP_Proc_Item_Destino, Ordem_Prod_Proc_Item_Compr, ID_Empresa,
                                                      Qtde_Proc_Item_Compr, Codigo_Unidade, Codigo_Material_Cliente)
VALUES (12303, 1, 1, 12600, 1000, 1, 2.000, 'TON', 'DT-85-150'), (12303, 1, 1, 12600, 1500, 1, 1.000, 'TON', 'DT-85-150');
